#include "legacy/doc/structures/Values.h"

#include <algorithm>
#include <array>

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        constexpr std::array<const wchar_t*, 17> kHighlightNames = {
            L"auto",        L"black",   L"blue",       L"cyan",     L"green",    L"magenta",
            L"red",         L"yellow",  L"white",      L"darkBlue", L"darkCyan", L"darkGreen",
            L"darkMagenta", L"darkRed", L"darkYellow", L"darkGray", L"lightGray"};

        constexpr std::array<uint32_t, 17> kIcoValues = {0x000000, 0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                                                         0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                                                         0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};

        uint32_t LoadLE(const uint8_t* bytes, size_t length, size_t position, size_t width)
        {
            uint32_t value = 0;
            for (size_t i = 0; i < width; ++i)
                if (position + i < length) value |= static_cast<uint32_t>(bytes[position + i]) << (8 * i);
            return value;
        }

        std::wstring TwoDigits(int value)
        {
            std::wstring text = NSNumbers::ToWString(value);
            if (value >= 0 && value < 10) text.insert(text.begin(), L'0');
            return text;
        }
    }

    std::wstring HighlightColorName(uint32_t index)
    {
        return index < kHighlightNames.size() ? kHighlightNames[index] : NSNumbers::ToWStringU(index);
    }

    std::wstring IcoColorText(uint32_t index)
    {
        if (index == 0) return L"auto";
        if (index < kIcoValues.size()) return NSNumbers::ToHexW(kIcoValues[index], 6, true);
        return NSNumbers::ToWStringU(index);
    }

    uint32_t IcoColorValue(uint32_t index) { return index < kIcoValues.size() ? kIcoValues[index] : 0; }

    // ---- BorderCode ---------------------------------------------------------------

    BorderCode::BorderCode(const uint8_t* bytes, size_t length)
    {
        if (!bytes)
        {
            isNil = length == 0;
            return;
        }
        if (std::all_of(bytes, bytes + length, [](uint8_t b) { return b == 0xFF; }))
        {
            isNil = true;
            return;
        }
        if (length == 8)
        {
            colorValue = LoadLE(bytes, length, 0, 4);
            lineWidth = bytes[4];
            borderType = bytes[5];
            space = bytes[6] & 0x1F;
            shadow = (bytes[6] & 0x20) != 0;
            frame = (bytes[6] & 0x40) != 0;
        }
        else if (length == 4)
        {
            lineWidth = bytes[0];
            borderType = bytes[1];
            colorName = HighlightColorName(bytes[2]);
            space = bytes[3] & 0x1F;
        }
        else if (length == 2)
        {
            const uint32_t w = LoadLE(bytes, length, 0, 2);
            lineWidth = static_cast<uint8_t>(w & 7);
            borderType = static_cast<uint8_t>((w >> 3) & 3);
            shadow = ((w >> 5) & 1) != 0;
            colorName = HighlightColorName((w >> 6) & 0x1F);
            space = static_cast<int32_t>((w >> 11) & 0x1F);
        }
    }

    // ---- ShadingDescriptor ---------------------------------------------------------

    ShadingDescriptor::ShadingDescriptor(const uint8_t* bytes, size_t length)
    {
        if (!bytes) return;
        if (length == 10)
        {
            foreColor = (bytes[0] << 16) | (bytes[1] << 8) | bytes[2];
            foreAuto = bytes[3] == 0xFF;
            backColor = (bytes[4] << 16) | (bytes[5] << 8) | bytes[6];
            backAuto = bytes[7] == 0xFF;
            pattern = LoadLE(bytes, length, 8, 2);
            useIco = false;
            if (foreColor == 0 && backColor == 0 && foreAuto && backAuto && pattern == 0)
                shadingKind = 1;
            else if (foreColor == 0xFFFFFF && backColor == 0xFFFFFF && foreAuto && backAuto && pattern == 0)
                shadingKind = 2;
        }
        else if (length == 2)
        {
            const uint32_t w = LoadLE(bytes, length, 0, 2);
            foreIco = w & 0x1F;
            backIco = (w >> 5) & 0x1F;
            pattern = (w >> 10) & 0x3F;
            if (foreIco == 31 && backIco == 31 && pattern == 63)
            {
                shadingKind = 3;
                return;
            }
            useIco = false;
            foreAuto = foreIco == 0;
            foreColor = foreAuto ? 0 : IcoColorValue(foreIco);
            backAuto = backIco == 0;
            backColor = backAuto ? 0xFFFFFF : IcoColorValue(backIco);
        }
    }

    // ---- RGBColor -------------------------------------------------------------------

    RGBColor::RGBColor(uint32_t value, int order)
    {
        const uint8_t b0 = value & 0xFF, b1 = (value >> 8) & 0xFF, b2 = (value >> 16) & 0xFF, b3 = value >> 24;
        if (order == 0)
        {
            red = b0;
            green = b1;
            blue = b2;
        }
        else if (order == 1)
        {
            blue = b0;
            green = b1;
            red = b2;
        }
        else
            return;
        alpha = b3;
        sixDigitHex =
            NSNumbers::ToHexW(red, 2, false) + NSNumbers::ToHexW(green, 2, false) + NSNumbers::ToHexW(blue, 2, false);
        eightDigitHex = sixDigitHex + NSNumbers::ToHexW(alpha, 2, false);
    }

    // ---- DateAndTime ------------------------------------------------------------------

    DateAndTime::DateAndTime(uint32_t d)
        : minutes(static_cast<int16_t>(d & 0x3F)), hour(static_cast<int16_t>((d >> 6) & 0x1F)),
          day(static_cast<int16_t>((d >> 11) & 0x1F)), month(static_cast<int16_t>((d >> 16) & 0xF)),
          year(static_cast<int16_t>(((d >> 20) & 0x1FF) + 1900)), weekday(static_cast<int16_t>((d >> 29) & 7))
    {
    }

    DateAndTime::DateAndTime(const uint8_t* bytes, size_t length)
    {
        if (bytes && length == 4) *this = DateAndTime(LoadLE(bytes, length, 0, 4));
    }

    std::wstring DateAndTime::ToString() const
    {
        return NSNumbers::ToWString(year) + L"-" + TwoDigits(month) + L"-" + TwoDigits(day) + L"T" + TwoDigits(hour) +
               L":" + TwoDigits(minutes) + L":00Z";
    }

    // ---- TableDefinitionOperand -----------------------------------------------------------

    TableDefinitionOperand::TableDefinitionOperand(const uint8_t* bytes, size_t length)
    {
        if (!bytes) length = 0;
        auto u16 = [&](size_t p) { return LoadLE(bytes, length, p, 2); };
        itcMac = length > 0 ? bytes[0] : 0;
        // The boundaries: at most one per operand byte pair (the count of a
        // damaged operand never reaches past it by more than the cells).
        for (size_t i = 0; i <= itcMac; ++i)
            rgdxaCenter.push_back(static_cast<int16_t>(u16(1 + 2 * i)));
        if (itcMac == 0) return;
        size_t p = 1 + 2 * (static_cast<size_t>(itcMac) + 1);
        auto border = [&](size_t at)
        {
            uint8_t b[4] = {};
            for (size_t i = 0; i < 4; ++i)
                b[i] = at + i < length ? bytes[at + i] : 0;
            return std::make_shared<BorderCode>(b, 4);
        };
        while (p < length && rgTc.size() < itcMac)
        {
            TableCellDescriptor tc;
            const uint32_t flags = u16(p);
            tc.horzMerge = static_cast<uint8_t>(flags & 3);
            tc.textFlow = static_cast<int32_t>((flags >> 2) & 7);
            tc.vertMerge = static_cast<int32_t>((flags >> 5) & 3);
            tc.vertAlign = static_cast<int32_t>((flags >> 7) & 3);
            tc.ftsWidth = static_cast<int32_t>((flags >> 9) & 7);
            tc.fFitText = ((flags >> 12) & 1) != 0;
            tc.fNoWrap = ((flags >> 13) & 1) != 0;
            tc.fHideMark = ((flags >> 14) & 1) != 0;
            tc.wWidth = static_cast<int16_t>(u16(p + 2));
            tc.brcTop = border(p + 4);
            tc.brcLeft = border(p + 8);
            tc.brcBottom = border(p + 12);
            tc.brcRight = border(p + 16);
            rgTc.push_back(std::move(tc));
            p += 20;
        }
        while (rgTc.size() < itcMac)
        {
            TableCellDescriptor tc;
            tc.ftsWidth = 3;
            tc.wWidth = 3190;
            tc.brcTop = std::make_shared<BorderCode>();
            tc.brcLeft = std::make_shared<BorderCode>();
            tc.brcBottom = std::make_shared<BorderCode>();
            tc.brcRight = std::make_shared<BorderCode>();
            rgTc.push_back(std::move(tc));
        }
    }

    // ---- RevisionData -------------------------------------------------------------------------

    RevisionData::RevisionData(const CharacterPropertyExceptions* chpx)
    {
        if (!chpx) return;
        bool collecting = true;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
        {
            switch (sprm.opcode)
            {
                case 0x0800: type = Deleted; break;
                case 0x0801: collecting = false; continue;
                case 0x4804: authorIndex = sprm.S16(0); break;
                case 0x6805: dateTime = DateAndTime(sprm.operand.data(), sprm.operand.size()); break;
                case 0x4863: deletionAuthorIndex = sprm.S16(0); break;
                case 0x6864:
                    deletionDateTime = DateAndTime(sprm.operand.data(), sprm.operand.size());
                    hasDeletionDateTime = sprm.operand.size() == 4;
                    break;
                case 0x6815: rsidProperties = sprm.U32(0); break;
                case 0x6816: rsidText = sprm.U32(0); break;
                case 0x6817: rsidDeleted = sprm.U32(0); break;
                case 0xCA89:
                    collecting = false;
                    authorIndex = sprm.operand.size() >= 3 ? sprm.S16(1) : 0;
                    dateTime = sprm.operand.size() >= 7 ? DateAndTime(sprm.operand.data() + 3, 4) : DateAndTime();
                    continue;
                default: break;
            }
            if (collecting) changes.push_back(sprm);
        }
        if (type == Deleted) return;
        if (collecting)
            type = NoRevision;
        else if (!changes.empty())
            type = Changed;
        else
            type = Inserted;
    }

    // ---- FormFieldData --------------------------------------------------------------------------

    FormFieldData::FormFieldData(int32_t kind, const CharacterPropertyExceptions* chpx, DataBytes data)
    {
        if (!chpx) return;
        bool hasData = false;
        int64_t position = -1;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
        {
            if (sprm.opcode == 0x0806)
                hasData = true;
            else if (sprm.opcode == 0x6816)
                rsidText = NSNumbers::ToHexW(sprm.U32(0), 8, true);
            else if (sprm.opcode == 0x6A03)
                position = sprm.S32(0);
        }
        if (!hasData || position < 0) return;
        NSBinary::CByteCursor cursor(data.data(), data.size(), NSBinary::ReadPolicy::ZeroFill);
        cursor.Seek(static_cast<uint64_t>(position));
        const uint32_t lcb = cursor.ReadLE<uint32_t>();
        const uint16_t cbHeader = cursor.ReadLE<uint16_t>();
        if (cbHeader != 68) return;
        cursor.Seek(static_cast<uint64_t>(position) + 68);
        if (kind == 1 || kind == 2)
        {
            body.version = cursor.ReadLE<uint32_t>();
            const uint16_t bits = cursor.ReadLE<uint16_t>();
            body.fieldType = bits & 3;
            body.result = (bits >> 2) & 0x1F;
            body.ownHelp = (bits >> 7) & 1;
            body.ownStatus = (bits >> 8) & 1;
            body.protect = (bits >> 9) & 1;
            body.checkBoxSizeFixed = (bits >> 10) & 1;
            body.textType = (bits >> 11) & 7;
            body.recalc = (bits >> 14) & 1;
            body.hasListBox = (bits >> 15) & 1;
            body.maxLength = cursor.ReadLE<uint16_t>();
            body.halfPointSize = cursor.ReadLE<uint16_t>();
            const int16_t count = cursor.ReadLE<int16_t>();
            if (count > 0 && count < 4095 && cursor.Has(2u * static_cast<uint32_t>(count)))
                for (int16_t i = 0; i < count; ++i)
                    body.name.push_back(static_cast<wchar_t>(cursor.ReadLE<uint16_t>()));
            body.hasBody = true;
            return;
        }
        if (lcb <= 68) return;
        const uint64_t start = static_cast<uint64_t>(position) + 68;
        if (start >= data.size()) return;
        const uint64_t size = std::min<uint64_t>(lcb - 68, data.size() - start);
        binaryData = std::make_shared<std::vector<uint8_t>>(data.begin() + static_cast<ptrdiff_t>(start),
                                                            data.begin() + static_cast<ptrdiff_t>(start + size));
    }
}
