#include "legacy/xls/structures/FormatProperties.h"

#include <ostream>

#include "legacy/xls/TextHelpers.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        // The names of the fill patterns 2 to 18 (0 and 1 have none here).
        const wchar_t* PatternName(uint32_t pattern)
        {
            static const wchar_t* const kNames[] = {L"pct50",          L"pct75",          L"pct25",
                                                    L"horzStripe",     L"vertStripe",     L"reverseDiagStripe",
                                                    L"diagStripe",     L"diagCross",      L"trellis",
                                                    L"thinHorzStripe", L"thinVertStripe", L"thinReverseDiagStripe",
                                                    L"thinDiagStripe", L"thinHorzCross",  L"thinDiagCross",
                                                    L"gray125",        L"gray0625"};
            return pattern >= 2 && pattern <= 18 ? kNames[pattern - 2] : nullptr;
        }

        const wchar_t* BorderStyleName(uint32_t style)
        {
            static const wchar_t* const kNames[] = {
                L"thin",        L"medium",       L"dashed",  L"dotted",        L"thick",      L"double",
                L"hair",        L"mediumDashed", L"dashDot", L"mediumDashDot", L"dashDotDot", L"mediumDashDotDot",
                L"slantDashDot"};
            return style >= 1 && style <= 13 ? kNames[style - 1] : nullptr;
        }

        // Moves the read offset to end (at most to the end of the record).
        void SkipTo(CFRecord& record, uint64_t end)
        {
            if (record.ReadOffset() < end)
            {
                const uint64_t left = end - record.ReadOffset();
                record.Skip(left <= record.Remaining() ? left : record.Remaining());
            }
        }

        // The value of a text property: the text escaped once (characters
        // XML forbids become spaces).
        bool ValueText(const BiffStructurePtr& value, std::wstring& text)
        {
            if (auto* v8 = dynamic_cast<BiffAttributeSimple<uint8_t>*>(value.get()))
                text = std::to_wstring(v8->Get(0));
            else if (auto* v16 = dynamic_cast<BiffAttributeSimple<uint16_t>*>(value.get()))
                text = std::to_wstring(v16->Get(0));
            else if (auto* v32 = dynamic_cast<BiffAttributeSimple<uint32_t>*>(value.get()))
                text = std::to_wstring(v32->Get(0));
            else if (auto* string = dynamic_cast<BiffString*>(value.get()))
                text = string->text;
            else
                return false;
            return true;
        }
    }

    // ---- colours -----------------------------------------------------------------

    void LongRGBA::Load(CFRecord& record)
    {
        record.Read(red);
        record.Read(green);
        record.Read(blue);
        if (hasAlpha)
            record.Read(alpha);
        else
        {
            alpha = 0;
            record.Skip(1);
        }
        rgbText = FormatRgbHexText(red, green, blue);
        argbText = FormatArgbHexText(red, green, blue, alpha);
    }

    void FullColorExt::Load(CFRecord& record)
    {
        record.Read(xclrType);
        record.Read(xclrTypeHigh);
        record.Read(nTintShade);
        record.Read(xclrValue);
        record.Skip(8);
    }

    void XFPropColor::Load(CFRecord& record)
    {
        uint8_t flags = 0;
        record.Read(flags);
        fValidRGBA = (flags & 1) != 0;
        xclrType = static_cast<uint8_t>(flags >> 1);
        record.Read(icv);
        record.Read(nTintShade);
        rgba.Load(record);
    }

    void XFPropColor::WriteNamed(std::wostream& stream, const std::wstring& name) const
    {
        if (xclrType > 3) return;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, name);
        switch (xclrType)
        {
            case 0: element.WriteAttribute(L"auto", 1); break;
            case 1: element.WriteAttribute(L"indexed", icv); break;
            case 3: element.WriteAttribute(L"theme", icv); break;
            default: element.WriteAttribute(L"rgb", rgba.rgbText); break;
        }
        if (nTintShade != 0) element.WriteAttribute(L"tint", nTintShade / 32767.0);
    }

    void XFPropGradient::Load(CFRecord& record)
    {
        uint32_t kind = 0;
        record.Read(kind);
        type = kind != 0;
        record.Read(numDegree);
        record.Read(numFillToLeft);
        record.Read(numFillToRight);
        record.Read(numFillToTop);
        record.Read(numFillToBottom);
    }

    void XFPropGradientStop::Load(CFRecord& record)
    {
        record.Skip(2);
        record.Read(numPosition);
        color.Load(record);
    }

    int XFPropGradientStop::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag stop(writer, L"stop");
        stop.WriteAttribute(L"position", numPosition);
        writer.ClosePendingStartTag();
        color.WriteNamed(stream, L"color");
        return 0;
    }

    void XFPropBorder::Load(CFRecord& record)
    {
        color.Load(record);
        record.Read(dgBorder);
    }

    void GradStop::Load(CFRecord& record)
    {
        record.Read(xclrType);
        if (xclrType == 2)
            rgba.Load(record);
        else
            record.Read(xclrValue);
        record.Read(numPosition);
        record.Read(numTint);
    }

    void XFExtGradient::Load(CFRecord& record)
    {
        gradient.Load(record);
        record.Read(cGradStops);
        if (cGradStops > 256) cGradStops = 256;
        for (uint32_t i = 0; i < cGradStops && record.Fits(22); ++i)
        {
            GradStop stop;
            stop.Load(record);
            rgGradStops.push_back(stop);
        }
    }

    void ExtProp::Load(CFRecord& record)
    {
        const uint64_t start = record.ReadOffset();
        record.Read(extType);
        if (!record.Read(cb)) return;
        if (cb < 4 || record.Remaining() < uint64_t(cb) - 4)
        {
            // A size that does not fit: only type and size are read.
            if (cb >= 4) SkipTo(record, start + cb);
            return;
        }
        switch (extType)
        {
            case 4:
            case 5:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
            case 13: color.Load(record); break;
            case 6: gradient.Load(record); break;
            case 14: record.Read(fontScheme); break;
            case 15: record.Read(indent); break;
            default: break;
        }
        SkipTo(record, start + cb);
    }

    void XFExtNoFRT::Load(CFRecord& record)
    {
        if (record.AtEnd()) return;
        record.Skip(6);
        uint16_t count = 0;
        record.Read(count);
        for (uint32_t i = 0; i < count && record.Fits(4); ++i)
        {
            const uint64_t before = record.ReadOffset();
            auto property = std::make_shared<ExtProp>();
            property->Load(record);
            rgExt.push_back(property);
            if (record.ReadOffset() == before) break;
        }
    }

    // ---- typed properties --------------------------------------------------------------

    void XFProp::Load(CFRecord& record)
    {
        const uint64_t start = record.ReadOffset();
        record.Read(xfPropType);
        record.Read(cb);
        switch (xfPropType)
        {
            case 0:
            case 13:
            case 14:
            case 15:
            case 16:
            case 17:
            case 19:
            case 20:
            case 21:
            case 22:
            case 23:
            case 28:
            case 29:
            case 30:
            case 31:
            case 32:
            case 33:
            case 34:
            case 35:
            case 37:
            case 43:
            case 44: xfPropDataBlob = std::make_shared<BiffAttributeSimple<uint8_t>>(); break;
            case 1:
            case 2:
            case 5: xfPropDataBlob = std::make_shared<XFPropColor>(); break;
            case 3: xfPropDataBlob = std::make_shared<XFPropGradient>(); break;
            case 4: xfPropDataBlob = std::make_shared<XFPropGradientStop>(); break;
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12: xfPropDataBlob = std::make_shared<XFPropBorder>(); break;
            case 25:
            case 26:
            case 27:
            case 41:
            case 42: xfPropDataBlob = std::make_shared<BiffAttributeSimple<uint16_t>>(); break;
            case 36: xfPropDataBlob = std::make_shared<BiffAttributeSimple<uint32_t>>(); break;
            case 24:
            case 38:
            {
                auto text = std::make_shared<XLUnicodeString_T<uint16_t, 1, 0>>();
                text->name = L"value";
                text->LoadWideWithCount16(record);
                xfPropDataBlob = text;
                break;
            }
            default: break;
        }
        if (xfPropDataBlob && xfPropType != 24 && xfPropType != 38) xfPropDataBlob->Load(record);
        // The stated size places the next property: a value form shorter or
        // longer than its property never shifts the rest of the list.
        if (cb >= 4) SkipTo(record, start + cb);
    }

    int32_t XFProp::GetIntegerValue(const BiffStructurePtr& value)
    {
        if (auto* v8 = dynamic_cast<BiffAttributeSimple<uint8_t>*>(value.get())) return v8->Get(0);
        if (auto* v16 = dynamic_cast<BiffAttributeSimple<uint16_t>*>(value.get())) return v16->Get(0);
        if (auto* v32 = dynamic_cast<BiffAttributeSimple<uint32_t>*>(value.get()))
            return static_cast<int32_t>(v32->Get(0));
        return -1;
    }

    void XFProp::WriteBorderElement(std::wostream& stream, const std::wstring& name, const BiffStructurePtr& value)
    {
        const auto* border = dynamic_cast<const XFPropBorder*>(value.get());
        if (name.empty() || !border) return;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, name);
        if (const wchar_t* style = BorderStyleName(border->dgBorder)) element.WriteAttribute(L"style", style);
        if (border->dgBorder != 0)
        {
            writer.ClosePendingStartTag();
            border->color.WriteNamed(stream, L"color");
        }
    }

    int XFProp::WriteXlsx(std::wostream& stream)
    {
        auto colour = [&](const wchar_t* name)
        {
            if (auto* c = dynamic_cast<const XFPropColor*>(xfPropDataBlob.get())) c->WriteNamed(stream, name);
        };
        auto valElement = [&](const wchar_t* name)
        {
            std::wstring text;
            if (!xfPropDataBlob || !ValueText(xfPropDataBlob, text)) return;
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag element(writer, name);
            element.WriteAttribute(L"val", text);
        };
        switch (xfPropType)
        {
            case 1: colour(L"fgColor"); break;
            case 2: colour(L"bgColor"); break;
            case 5: colour(L"color"); break;
            case 6: WriteBorderElement(stream, L"top", xfPropDataBlob); break;
            case 7: WriteBorderElement(stream, L"bottom", xfPropDataBlob); break;
            case 8: WriteBorderElement(stream, L"left", xfPropDataBlob); break;
            case 9: WriteBorderElement(stream, L"right", xfPropDataBlob); break;
            case 10: WriteBorderElement(stream, L"diagonal", xfPropDataBlob); break;
            case 11: WriteBorderElement(stream, L"vertical", xfPropDataBlob); break;
            case 12: WriteBorderElement(stream, L"horizontal", xfPropDataBlob); break;
            case 13: valElement(L"diagonalDown"); break;
            case 14: valElement(L"diagonalUp"); break;
            case 15: valElement(L"horizontal"); break;
            case 16: valElement(L"vertical"); break;
            case 17: valElement(L"textRotation"); break;
            case 19: valElement(L"readingOrder"); break;
            case 20: valElement(L"wrapText"); break;
            case 21: valElement(L"justifyLastLine"); break;
            case 22: valElement(L"shrinkToFit"); break;
            case 24: valElement(L"name"); break;
            case 25: valElement(L"b"); break;
            case 26: valElement(L"u"); break;
            case 27:
            {
                const int32_t v = GetIntegerValue(xfPropDataBlob);
                if (v < 0) break;
                lattix::xml::tag_writer writer(stream);
                lattix::xml::open_tag element(writer, L"vertAlign");
                if (v == 0)
                    element.WriteAttribute(L"val", L"baseline");
                else if (v == 1)
                    element.WriteAttribute(L"val", L"superscript");
                else if (v == 2)
                    element.WriteAttribute(L"val", L"subscript");
                break;
            }
            case 28: valElement(L"i"); break;
            case 29: valElement(L"strike"); break;
            case 30: valElement(L"outline"); break;
            case 31: valElement(L"shadow"); break;
            case 32: valElement(L"condense"); break;
            case 33: valElement(L"extend"); break;
            case 34: valElement(L"charset"); break;
            case 35: valElement(L"family"); break;
            case 36: valElement(L"sz"); break;
            case 38: valElement(L"formatCode"); break;
            case 41: valElement(L"numFmtId"); break;
            case 42: valElement(L"relativeIndent"); break;
            case 43: valElement(L"locked"); break;
            case 44: valElement(L"hidden"); break;
            default: break;
        }
        return 0;
    }

    void XFProp::WriteAsAttributes(lattix::xml::open_tag& element) const
    {
        std::wstring text;
        switch (xfPropType)
        {
            case 0:
                if (auto* v = dynamic_cast<const BiffAttributeSimple<uint8_t>*>(xfPropDataBlob.get()))
                    if (const wchar_t* name = PatternName(v->Get(0))) element.WriteAttribute(L"patternType", name);
                break;
            case 38:
                if (ValueText(xfPropDataBlob, text)) element.WriteAttribute(L"formatCode", text);
                break;
            case 41:
                if (ValueText(xfPropDataBlob, text)) element.WriteAttribute(L"numFmtId", text);
                break;
            default: break;
        }
    }

    void XFProps::Load(CFRecord& record)
    {
        border_present = false;
        record.Skip(2);
        record.Read(cprops);
        for (uint32_t i = 0; i < cprops && record.Fits(4); ++i)
        {
            const uint64_t before = record.ReadOffset();
            auto property = std::make_shared<XFProp>();
            property->Load(record);
            xfPropArray.push_back(property);
            const uint16_t type = property->xfPropType;
            if (type <= 3)
                arXFPropFill.push_back(property);
            else if (type == 4)
                arXFPropGradient.push_back(property);
            else if (type == 5 || (type >= 24 && type <= 37))
                arXFPropFont.push_back(property);
            else if (type >= 6 && type <= 14)
            {
                border_present = true;
                if (type == 6)
                    border_top = property;
                else if (type == 7)
                    border_bottom = property;
                else if (type == 8)
                    border_left = property;
                else if (type == 9)
                    border_right = property;
                else
                    arXFPropBorder.push_back(property);
            }
            else if ((type >= 15 && type <= 22) || type == 42)
                arXFPropAlignment.push_back(property);
            else if (type >= 38 && type <= 40)
                arXFPropNumFmt.push_back(property);
            else if (type == 41)
            {
                auto* v = dynamic_cast<BiffAttributeSimple<uint16_t>*>(property->xfPropDataBlob.get());
                if (!(v && v->HasValue() && v->Get(0) == 30)) arXFPropNumFmt.push_back(property);
            }
            else if (type == 43 || type == 44)
                arXFPropProtection.push_back(property);
            // Every property advances by at least its header.
            if (record.ReadOffset() == before) break;
        }
    }

    int XFProps::WriteXlsx(std::wostream& stream)
    {
        WriteFormatting(stream, false);
        return 0;
    }

    void XFProps::WriteFormatting(std::wostream& stream, bool numberFormatAsAttributes)
    {
        if (!arXFPropFont.empty())
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag font(writer, L"font");
            writer.ClosePendingStartTag();
            for (const auto& p : arXFPropFont)
                p->WriteXlsx(stream);
        }
        if (!arXFPropNumFmt.empty())
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag numFmt(writer, L"numFmt");
            for (const auto& p : arXFPropNumFmt)
            {
                if (numberFormatAsAttributes)
                    p->WriteAsAttributes(numFmt);
                else
                {
                    writer.ClosePendingStartTag();
                    p->WriteXlsx(stream);
                }
            }
        }
        WriteFill(stream);
        if (!arXFPropAlignment.empty())
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag alignment(writer, L"alignment");
            writer.ClosePendingStartTag();
            for (const auto& p : arXFPropAlignment)
                p->WriteXlsx(stream);
        }
        if (border_present)
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag border(writer, L"border");
            writer.ClosePendingStartTag();
            for (const XFPropPtr& side : {border_left, border_right, border_top, border_bottom})
                if (side) side->WriteXlsx(stream);
            for (const auto& p : arXFPropBorder)
                p->WriteXlsx(stream);
        }
    }

    void XFProps::WriteFill(std::wostream& stream)
    {
        if (arXFPropFill.empty()) return;
        XFPropPtr pattern;
        const XFPropGradient* gradient = nullptr;
        for (const auto& p : arXFPropFill)
        {
            if (p->xfPropType == 0) pattern = p;
            if (p->xfPropType == 3)
                if (auto* g = dynamic_cast<const XFPropGradient*>(p->xfPropDataBlob.get())) gradient = g;
        }
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag fill(writer, L"fill");
        writer.ClosePendingStartTag();
        if (gradient || !arXFPropGradient.empty())
        {
            lattix::xml::open_tag gradientFill(writer, L"gradientFill");
            for (const auto& p : arXFPropGradient)
                if (p->xfPropDataBlob)
                {
                    writer.ClosePendingStartTag();
                    p->xfPropDataBlob->WriteXlsx(stream);
                }
            return;
        }
        lattix::xml::open_tag patternFill(writer, L"patternFill");
        if (pattern) pattern->WriteAsAttributes(patternFill);
        for (const auto& p : arXFPropFill)
            if (auto* c = dynamic_cast<const XFPropColor*>(p->xfPropDataBlob.get()))
            {
                writer.ClosePendingStartTag();
                c->WriteNamed(stream, p->xfPropType == 1 ? L"fgColor" : p->xfPropType == 2 ? L"bgColor" : L"color");
            }
    }
}
