#include "legacy/doc/structures/DocumentProperties.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/structures/FileInformationBlock.h"

namespace DocFileFormat
{
    namespace
    {
        // A DOP read as a byte block: a field is decoded only when it lies
        // wholly inside the bytes read.
        struct Block
        {
            const uint8_t* bytes = nullptr;
            size_t size = 0;

            bool Has(size_t position, size_t width) const { return position + width <= size; }
            uint32_t U8(size_t p) const { return Has(p, 1) ? bytes[p] : 0; }
            uint32_t U16(size_t p) const
            {
                return Has(p, 2) ? static_cast<uint32_t>(bytes[p] | (bytes[p + 1] << 8)) : 0;
            }
            uint32_t U32(size_t p) const
            {
                return Has(p, 4) ? static_cast<uint32_t>(bytes[p] | (bytes[p + 1] << 8) | (bytes[p + 2] << 16) |
                                                         (static_cast<uint32_t>(bytes[p + 3]) << 24))
                                 : 0;
            }
            bool Bit(size_t p, int bit) const { return (U8(p) >> bit) & 1; }
            uint32_t Bits(uint32_t value, int first, int count) const { return (value >> first) & ((1u << count) - 1); }
        };
    }

    DocumentTypographyInfo::DocumentTypographyInfo(const uint8_t* bytes, size_t size)
    {
        if (!bytes || size != 310) return;
        const uint32_t flags = bytes[0] | (bytes[1] << 8);
        fKerningPunct = flags & 1;
        iJustification = (flags >> 1) & 3;
        iLevelOfKinsoku = (flags >> 3) & 3;
        f2on1 = (flags >> 5) & 1;
        fOldDefineLineBaseOnGrid = (flags >> 6) & 1;
        iCustomKsu = (flags >> 7) & 7;
        fJapaneseUseLevel2 = (flags >> 10) & 1;
        cchFollowingPunct = static_cast<int16_t>(bytes[2] | (bytes[3] << 8));
        cchLeadingPunct = static_cast<int16_t>(bytes[4] | (bytes[5] << 8));
        for (size_t i = 0; i < 101; ++i)
            rgxchFPunct.push_back(static_cast<wchar_t>(bytes[6 + 2 * i] | (bytes[7 + 2 * i] << 8)));
        for (size_t i = 0; i < 51; ++i)
            rgxchLPunct.push_back(static_cast<wchar_t>(bytes[208 + 2 * i] | (bytes[209 + 2 * i] << 8)));
    }

    DrawingObjectGrid::DrawingObjectGrid(const uint8_t* bytes, size_t size)
    {
        if (!bytes || size != 10) return;
        auto s16 = [&](size_t i) { return static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)); };
        xaGrid = s16(0);
        yaGrid = s16(2);
        dxaGrid = s16(4);
        dyaGrid = s16(6);
        dyGridDisplay = bytes[8] & 0x7F;
        fTurnItOff = (bytes[8] >> 7) & 1;
        dxGridDisplay = bytes[9] & 0x7F;
        fFollowMargins = (bytes[9] >> 7) & 1;
    }

    WordDocumentProperties::WordDocumentProperties(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (fib.lcbDop == 0 || !tableStream) return;
        VirtualStreamReader reader(tableStream, 0, fib.formatGeneration);
        const std::shared_ptr<const std::vector<uint8_t>>& all = reader.SharedBytes();
        if (!all) return;
        const uint64_t fc = static_cast<uint32_t>(fib.fcDop);
        if (fc >= all->size()) return;
        Block b{all->data() + fc,
                static_cast<size_t>(std::min<uint64_t>(static_cast<uint32_t>(fib.lcbDop), all->size() - fc))};

        if (fib.formatGeneration == 2)
        {
            fFacingPages = b.Bit(0, 0);
            fWidowControl = b.Bit(0, 1);
            fpc = static_cast<uint8_t>(b.Bits(b.U8(0), 5, 2));
            grpfIhdt = static_cast<uint8_t>(b.U8(1));
            rncFtn = static_cast<uint16_t>(b.Bits(b.U16(2), 0, 1));
            nFtn = static_cast<uint16_t>(b.Bits(b.U16(2), 1, 15));
            fRevMarking = b.Bit(5, 7);
            fMirrorMargins = b.Bit(6, 5);
            dxaTab = static_cast<uint16_t>(b.U16(10));
            dxaHotZ = static_cast<uint16_t>(b.U16(14));
            dttmCreated = DateAndTime(b.U32(20));
            dttmRevised = DateAndTime(b.U32(24));
            dttmLastPrint = DateAndTime(b.U32(28));
            nRevision = static_cast<int16_t>(b.U16(32));
            tmEdited = static_cast<int32_t>(b.U32(34));
            cWords = static_cast<int32_t>(b.U32(38));
            cCh = static_cast<int32_t>(b.U32(42));
            cPg = static_cast<int16_t>(b.U16(46));
            return;
        }

        // The base part (bytes 0-83).
        const uint32_t b0 = b.U8(0);
        fFacingPages = b0 & 1;
        fWidowControl = (b0 >> 1) & 1;
        fPMHMainDoc = (b0 >> 2) & 1;
        grfSuppression = static_cast<uint8_t>(b.Bits(b0, 3, 2));
        fpc = static_cast<uint8_t>(b.Bits(b0, 5, 2));
        grpfIhdt = static_cast<uint8_t>(b.U8(1));
        if (b.Has(2, 2))
        {
            rncFtn = static_cast<uint16_t>(b.Bits(b.U16(2), 0, 2));
            nFtn = static_cast<uint16_t>(b.Bits(b.U16(2), 2, 14));
        }
        fRevMarking = b.Bit(5, 7);
        fMirrorMargins = b.Bit(6, 5);
        fProtEnabled = b.Bit(7, 1);
        fLockRev = b.Bit(7, 6);
        for (int i = 0; i < 8; ++i)
            compat[i] = b.Bit(8, i);
        for (int i = 0; i < 4; ++i)
            compat[8 + i] = b.Bit(9, i);
        dxaTab = static_cast<uint16_t>(b.U16(10));
        dxaHotZ = static_cast<uint16_t>(b.U16(14));
        cConsecHypLim = static_cast<uint16_t>(b.U16(16));
        dttmCreated = DateAndTime(b.U32(20));
        dttmRevised = DateAndTime(b.U32(24));
        dttmLastPrint = DateAndTime(b.U32(28));
        nRevision = static_cast<int16_t>(b.U16(32));
        tmEdited = static_cast<int32_t>(b.U32(34));
        cWords = static_cast<int32_t>(b.U32(38));
        cCh = static_cast<int32_t>(b.U32(42));
        cPg = static_cast<int16_t>(b.U16(46));
        cParas = static_cast<int32_t>(b.U32(48));
        if (b.Has(52, 2))
        {
            rncEdn = static_cast<uint16_t>(b.Bits(b.U16(52), 0, 2));
            nEdn = static_cast<uint16_t>(b.Bits(b.U16(52), 2, 14));
        }
        if (b.Has(54, 2))
        {
            epc = static_cast<uint16_t>(b.Bits(b.U16(54), 0, 2));
            nfcFtnRef = static_cast<uint16_t>(b.Bits(b.U16(54), 2, 4));
            nfcEdnRef = static_cast<uint16_t>(b.Bits(b.U16(54), 6, 4));
        }
        cLines = static_cast<int32_t>(b.U32(56));
        if (b.Has(82, 2))
        {
            const uint32_t v = b.U16(82);
            wvkSaved = static_cast<uint16_t>(b.Bits(v, 0, 3));
            wScaleSaved = static_cast<uint16_t>(b.Bits(v, 3, 9));
            zkSaved = static_cast<uint16_t>(b.Bits(v, 12, 2));
        }
        if (b.size > 84)
        {
            for (int i = 0; i < 8; ++i)
                compat[i] = b.Bit(84, i);
            for (int i = 0; i < 4; ++i)
                compat[8 + i] = b.Bit(85, i);
            for (int i = 0; i < 4; ++i)
                compat[16 + i] = b.Bit(86, i);
            compat[21] = b.Bit(86, 5);
        }
        if (b.size > 88)
        {
            if (b.Has(90, 310)) doptypography = std::make_unique<DocumentTypographyInfo>(b.bytes + 90, 310);
            if (b.Has(400, 10)) dogrid = std::make_unique<DrawingObjectGrid>(b.bytes + 400, 10);
            const uint32_t b410 = b.U8(410);
            lvlDop = static_cast<uint8_t>(b.Bits(b410, 1, 4));
            fGramAllDone = (b410 >> 5) & 1;
            fGramAllClean = (b410 >> 6) & 1;
            fSubsetFonts = (b410 >> 7) & 1;
            if (b.Has(492, 2)) nfcFtnRef = static_cast<uint16_t>(b.U16(492));
            if (b.Has(494, 2)) nfcEdnRef = static_cast<uint16_t>(b.U16(494));
        }
        if (b.size > 500 && b.Has(508, 9))
            for (int i = 0; i < 72; ++i)
                compat[i] = b.Bit(508 + i / 8, i % 8);
        if (b.size > 544)
        {
            fDoNotEmbedSystemFont = b.Bit(548, 0);
            istdTableDflt = static_cast<int16_t>(b.U16(550));
            verCompat = static_cast<int16_t>(b.U16(552));
            grfFmtFilter = static_cast<uint16_t>(b.U16(554));
            iFolioPages = static_cast<int16_t>(b.U16(556));
            cpgText = static_cast<int16_t>(b.U16(558));
        }
    }

    AnnotationReferenceExDescriptors::AnnotationReferenceExDescriptors(size_t annotationCount,
                                                                       StorageStream* tableStream, uint32_t fc,
                                                                       uint32_t lcb)
    {
        if (lcb == 0 || !tableStream) return;
        VirtualStreamReader reader(tableStream, fc, 0);
        if (fc > reader.GetSize()) return;
        const size_t stored = std::min<uint64_t>(lcb, reader.GetSize() - fc) / 18;
        const size_t n = std::min(stored, annotationCount);
        for (size_t i = 0; i < n; ++i)
        {
            AnnotationReferenceExDescriptor e;
            e.dttm = DateAndTime(reader.ReadUInt32());
            reader.ReadBytes(2, false);
            e.cDepth = reader.ReadInt32();
            e.diatrdParent = reader.ReadInt32();
            e.done = (reader.ReadUInt32() >> 1) & 1;
            entries.push_back(e);
        }
    }
}
