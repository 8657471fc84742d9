#include "legacy/doc/structures/ListTable.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/structures/FileInformationBlock.h"

namespace DocFileFormat
{
    namespace
    {
        // count bytes at the reader's position (cut at the stream end); the
        // position advances past what the file claims.
        std::vector<uint8_t> ReadCut(VirtualStreamReader& reader, uint32_t count)
        {
            const uint64_t position = reader.GetPosition();
            const uint64_t size = reader.GetSize();
            const uint64_t have = position < size ? std::min<uint64_t>(count, size - position) : 0;
            std::unique_ptr<uint8_t[]> bytes(reader.ReadBytes(count, true));
            std::vector<uint8_t> out;
            if (bytes && have) out.assign(bytes.get(), bytes.get() + have);
            if (have < count) reader.Seek(static_cast<int32_t>(position + count));
            return out;
        }

        bool AtEnd(const VirtualStreamReader& reader) { return reader.GetPosition() >= reader.GetSize(); }
    }

    // ---- ListLevel ------------------------------------------------------------------

    ListLevel::ListLevel(VirtualStreamReader& reader)
    {
        const int32_t generation = reader.FormatGeneration();
        iStartAt = reader.ReadInt32();
        nfc = reader.ReadByte();
        const uint8_t flags = reader.ReadByte();
        jc = flags & 3;
        fLegal = (flags >> 2) & 1;
        fNoRestart = (flags >> 3) & 1;
        fPrev = (flags >> 4) & 1;
        fPrevSpace = (flags >> 5) & 1;
        fWord6 = (flags >> 6) & 1;
        for (uint8_t& b : rgbxchNums)
            b = reader.ReadByte();
        ixchFollow = reader.ReadByte();
        dxaSpace = reader.ReadInt32();
        dxaIndent = reader.ReadInt32();
        cbGrpprlChpx = reader.ReadByte();
        cbGrpprlPapx = reader.ReadByte();
        ilvlRestartLim = reader.ReadByte();
        grfhic = reader.ReadByte();
        const std::vector<uint8_t> papx = ReadCut(reader, cbGrpprlPapx);
        grpprlPapx = std::make_unique<ParagraphPropertyExceptions>();
        if (generation < 2) grpprlPapx->ParseGrpprl(papx.data(), papx.size(), generation);
        const std::vector<uint8_t> chpx = ReadCut(reader, cbGrpprlChpx);
        grpprlChpx = std::make_unique<CharacterPropertyExceptions>(chpx.data(), chpx.size(), generation);
        const int16_t count = reader.ReadInt16();
        if (count > 0)
        {
            const std::vector<uint8_t> units = ReadCut(reader, 2u * static_cast<uint32_t>(count));
            for (size_t i = 0; i + 1 < units.size(); i += 2)
                xst.push_back(static_cast<wchar_t>(units[i] | (units[i + 1] << 8)));
        }
    }

    // ---- ListTable ----------------------------------------------------------------------

    ListTable::ListTable(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (fib.lcbPlfLst == 0 || !tableStream) return;
        VirtualStreamReader reader(tableStream, static_cast<uint32_t>(fib.fcPlfLst), fib.formatGeneration);
        const uint64_t size = reader.GetSize();
        if (static_cast<uint32_t>(fib.fcPlfLst) > size) return;
        const int16_t count = reader.ReadInt16();
        if (count <= 0) return;
        // Never more list definitions than their 28-byte records the stream holds.
        const uint64_t fit = (size - reader.GetPosition()) / 28;
        const size_t lists = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(count), fit));
        for (size_t i = 0; i < lists; ++i)
        {
            auto list = std::make_shared<ListData>();
            list->lsid = reader.ReadInt32();
            list->tplc = reader.ReadInt32();
            for (int16_t& istd : list->rgistdPara)
                istd = reader.ReadInt16();
            const uint8_t flags = reader.ReadByte();
            list->fSimpleList = flags & 1;
            list->fAutoNum = (flags >> 2) & 1;
            list->fHybrid = (flags >> 4) & 1;
            list->grfhic = reader.ReadByte();
            list->rglvl.resize(list->fSimpleList ? 1 : 9);
            listData.push_back(std::move(list));
        }
        for (const std::shared_ptr<ListData>& list : listData)
            for (std::unique_ptr<ListLevel>& level : list->rglvl)
                level = std::make_unique<ListLevel>(reader);
    }

    int32_t ListTable::RegisterNumberingDescriptor(const std::shared_ptr<NumberingDescriptor>& descriptor,
                                                   const std::wstring& styleName, const std::string& runPropertiesXml)
    {
        for (const std::shared_ptr<NumberingDescriptor>& known : numberingDescriptors)
            if (*known == *descriptor) return known->numId;
        descriptor->styleName = styleName;
        descriptor->runPropertiesXml = runPropertiesXml;
        descriptor->numId = static_cast<int32_t>(listData.size() + numberingDescriptors.size() + 1);
        numberingDescriptors.push_back(descriptor);
        return descriptor->numId;
    }

    // ---- ListFormatOverrideTable --------------------------------------------------------

    ListFormatOverrideTable::ListFormatOverrideTable(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (fib.lcbPlfLfo == 0 || !tableStream) return;
        VirtualStreamReader reader(tableStream, static_cast<uint32_t>(fib.fcPlfLfo), fib.formatGeneration);
        const uint64_t size = reader.GetSize();
        if (static_cast<uint32_t>(fib.fcPlfLfo) > size) return;
        const int32_t count = reader.ReadInt32();
        if (count <= 0) return;
        const uint64_t fit = (size - reader.GetPosition()) / 16;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(count), fit));
        for (size_t i = 0; i < n; ++i)
        {
            const uint64_t start = reader.GetPosition();
            auto lfo = std::make_unique<ListFormatOverride>();
            lfo->lsid = reader.ReadInt32();
            reader.ReadBytes(8, false);
            lfo->clfolvl = reader.ReadByte();
            lfo->ibstFltAutoNum = reader.ReadByte();
            lfo->grfhic = reader.ReadByte();
            reader.Seek(static_cast<int32_t>(start + 16));
            overrides.push_back(std::move(lfo));
        }
        for (std::unique_ptr<ListFormatOverride>& lfo : overrides)
        {
            // Overrides past the end of the stream get no levels.
            if (AtEnd(reader)) break;
            cps.push_back(reader.ReadInt32());
            for (uint8_t k = 0; k < lfo->clfolvl && !AtEnd(reader); ++k)
            {
                auto level = std::make_unique<ListFormatOverrideLevel>();
                level->iStartAt = reader.ReadInt32();
                const uint32_t flags = reader.ReadUInt32();
                level->ilvl = flags & 0xF;
                level->fStartAt = (flags >> 4) & 1;
                level->fFormatting = (flags >> 5) & 1;
                level->rest = static_cast<uint8_t>((flags >> 6) & 0xFF);
                if (level->fFormatting) level->lvl = std::make_unique<ListLevel>(reader);
                lfo->rgLfoLvl.push_back(std::move(level));
            }
        }
    }

    // ---- NumberingDescriptor ---------------------------------------------------------------

    NumberingDescriptor::NumberingDescriptor(const uint8_t* bytes, size_t length)
    {
        if (!bytes) length = 0;
        auto at = [&](size_t i) -> uint8_t { return i < length ? bytes[i] : 0; };
        auto u16 = [&](size_t i) -> uint16_t
        { return i + 1 < length ? static_cast<uint16_t>(at(i) | (at(i + 1) << 8)) : 0; };
        nfc = at(0);
        cxchTextBefore = at(1);
        cxchTextAfter = at(2);
        const uint8_t b3 = at(3), b4 = at(4), b5 = at(5);
        jc = b3 & 3;
        fPrev = (b3 >> 2) & 1;
        fHang = (b3 >> 3) & 1;
        fSetBold = (b3 >> 4) & 1;
        fSetItalic = (b3 >> 5) & 1;
        fSetSmallCaps = (b3 >> 6) & 1;
        fSetCaps = (b3 >> 7) & 1;
        fSetStrike = b4 & 1;
        fSetKul = (b4 >> 1) & 1;
        fPrevSpace = (b4 >> 2) & 1;
        fBold = (b4 >> 3) & 1;
        fItalic = (b4 >> 4) & 1;
        fSmallCaps = (b4 >> 5) & 1;
        fCaps = (b4 >> 6) & 1;
        fStrike = (b4 >> 7) & 1;
        underline = (b5 & 0x07) == 0x07;
        color = (b5 & 0xF1) == 0xF1;
        ftc = u16(6) & 0x0FFF;
        hps = u16(8);
        iStartAt = static_cast<int16_t>(u16(10));
        dxaIndent = u16(12);
        dxaSpace = u16(14);
        fNumber1 = at(16);
        fNumberAcross = at(17);
        fRestartHdn = at(18);
        fSpareX = at(19);
        size_t end = length;
        while (end > 20 && bytes[end - 1] == 0)
            --end;
        for (size_t i = 20; i < end; ++i)
            rgxch.push_back(static_cast<wchar_t>(Windows1252ToUnicode(bytes[i])));
    }

    bool NumberingDescriptor::operator==(const NumberingDescriptor& o) const
    {
        return nfc == o.nfc && cxchTextBefore == o.cxchTextBefore && cxchTextAfter == o.cxchTextAfter && jc == o.jc &&
               fPrev == o.fPrev && fHang == o.fHang && fSetBold == o.fSetBold && fSetItalic == o.fSetItalic &&
               fSetSmallCaps == o.fSetSmallCaps && fSetCaps == o.fSetCaps && fSetStrike == o.fSetStrike &&
               fSetKul == o.fSetKul && fPrevSpace == o.fPrevSpace && fBold == o.fBold && fItalic == o.fItalic &&
               fSmallCaps == o.fSmallCaps && fCaps == o.fCaps && fStrike == o.fStrike && underline == o.underline &&
               color == o.color && ftc == o.ftc && hps == o.hps && iStartAt == o.iStartAt && dxaIndent == o.dxaIndent &&
               dxaSpace == o.dxaSpace && fNumber1 == o.fNumber1 && fNumberAcross == o.fNumberAcross &&
               fRestartHdn == o.fRestartHdn && fSpareX == o.fSpareX && rgxch == o.rgxch;
    }

    // ---- NumberingLevelDescriptor and OutlineListDescriptor -------------------------------------

    void NumberingLevelDescriptor::Fill(const uint8_t* bytes, size_t length)
    {
        if (!bytes || length < 16) return;
        auto u16 = [&](size_t i) { return static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)); };
        nfc = bytes[0];
        cxchTextBefore = bytes[1];
        cxchTextAfter = bytes[2];
        jc = bytes[3] & 3;
        ftc = u16(6);
        hps = u16(8);
        iStartAt = u16(10);
        dxaIndent = u16(12);
        dxaSpace = u16(14);
        read = true;
    }

    OutlineListDescriptor::OutlineListDescriptor(const uint8_t* bytes, size_t length)
    {
        if (!bytes || length < 212) return;
        for (size_t i = 0; i < 9; ++i)
            rganlv[i].Fill(bytes + 16 * i, length - 16 * i);
        fRestartHdr = bytes[144] != 0;
    }

    std::unique_ptr<OutlineListDescriptor> OutlineListDescriptor::Read(VirtualStreamReader& reader, int32_t)
    {
        const uint32_t n = reader.FormatGeneration() == 2 ? 10 : 212;
        const std::vector<uint8_t> bytes = ReadCut(reader, n);
        return std::make_unique<OutlineListDescriptor>(bytes.data(), bytes.size());
    }
}
