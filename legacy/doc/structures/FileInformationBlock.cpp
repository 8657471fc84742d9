#include "legacy/doc/structures/FileInformationBlock.h"

#include <cstddef>

#include "legacy/doc/BinaryReader.h"

namespace DocFileFormat
{
    namespace
    {
        using Field = int32_t FileInformationBlock::*;
        struct Pair
        {
            Field fc;
            Field lcb;
            int block;
        };

        constexpr Pair kPairs[] = {
#define FIB_PAIR(block, name) {&FileInformationBlock::fc##name, &FileInformationBlock::lcb##name, block},
#include "legacy/doc/structures/FibPairs.def"
#undef FIB_PAIR
        };
        constexpr size_t kPairCount = sizeof(kPairs) / sizeof(kPairs[0]);
        static_assert(kPairCount == 183, "93 + 15 + 28 + 28 + 19 pairs");

        // Pair positions (1-based, as the 97 block numbers them) of the runs
        // that the Word 6/95 layout stores, and the bytes skipped before each.
        struct OldRun
        {
            size_t skipBefore;  // bytes dropped before the run
            size_t first;       // first pair (1-based) of the 97 block
            size_t count;
        };
        constexpr OldRun kWord6Runs[] = {
            {0, 1, 25},   // 0x58: StshfOrig to Cmds
            {8, 27, 12},  // 0x128: SttbfMcr to SttbfAtnBkmk
            {10, 41, 2},  // 0x192: PlcSpaMom, PlcSpaHdr
            {16, 43, 7},  // 0x1B2: PlcfAtnBkf to PlcfFldEdn
            {16, 52, 4},  // 0x1FA: SttbfRMark to PlcfWkb
            {8, 57, 6},   // 0x222: PlcftxbxTxt to SttbTtmbd
            {8, 64, 10},  // 0x25A: PgdMotherOldOld to SttbFnm
        };
        // Word 2: a 4-byte fc and a 2-byte lcb per pair.
        constexpr OldRun kWord2Runs[] = {
            {0, 1, 25},   // 0x58: StshfOrig to Cmds
            {6, 27, 10},  // 0xF4: SttbfMcr to AutosaveSource
        };
        constexpr size_t kWord2Tail = 12 + 10;  // two pairs and five 16-bit values before the closing group
    }

    int32_t FileInformationBlock::GenerationOf(int32_t nFib, int32_t nFibNew)
    {
        int32_t deciding = 0;
        if (nFib >= 1 && nFib <= 104)
            deciding = nFib;
        else if (nFib == 0 && nFibNew >= 1 && nFibNew <= 104)
            deciding = nFibNew;
        if (deciding == 0) return 0;
        return deciding < 70 ? 2 : 1;
    }

    FileInformationBlock::FileInformationBlock(VirtualStreamReader& reader)
    {
        wIdent = reader.ReadUInt16();
        nFib = reader.ReadUInt16();
        reader.ReadBytes(2, false);
        lid = reader.ReadUInt16();
        pnNext = reader.ReadUInt16();
        const uint16_t flags = reader.ReadUInt16();
        fGlsy = (flags >> 1) & 1;
        fComplex = (flags >> 2) & 1;
        fHasPic = (flags >> 3) & 1;
        cQuickSaves = (flags >> 4) & 0xF;
        fEncrypted = (flags >> 8) & 1;
        fWhichTblStm = (flags >> 9) & 1;
        fReadOnlyRecommended = (flags >> 10) & 1;
        fWriteReservation = (flags >> 11) & 1;
        fExtChar = (flags >> 12) & 1;
        fLoadOverride = (flags >> 13) & 1;
        fFarEast = (flags >> 14) & 1;
        fObfuscated = (flags >> 15) & 1;
        nFibBack = reader.ReadUInt16();
        if (nFib > 68)
        {
            lKey = reader.ReadInt32();
            envr = reader.ReadByte();
            const uint8_t b = reader.ReadByte();
            fMac = b & 1;
            fEmptySpecial = (b >> 1) & 1;
            fLoadOverridePage = (b >> 2) & 1;
            reserved1 = (b >> 3) & 1;
            reserved2 = (b >> 4) & 1;
            reader.ReadBytes(4, false);
        }
        else
            reader.ReadBytes(10, false);  // a 32-bit and three 16-bit values of the older header, not used
        fcMin = reader.ReadInt32();
        fcMac = reader.ReadInt32();
        if (nFib > 104 || nFib == 0)
        {
            csw = reader.ReadUInt16();
            reader.ReadBytes(26, false);
            lidFE = reader.ReadUInt16();
            cslw = reader.ReadUInt16();
        }
        cbMac = reader.ReadInt32();
        ReadRemainder(reader);
    }

    void FileInformationBlock::ReadRemainder(VirtualStreamReader& reader)
    {
        if (nFib >= 1 && nFib <= 104)
            ReadOldRemainder(reader, nFib < 64);
        else
            ReadWord97Remainder(reader);
    }

    void FileInformationBlock::ReadWord97Remainder(VirtualStreamReader& reader)
    {
        reader.Seek(0x44);
        reader.ReadBytes(8, false);  // lProductCreated, lProductRevised
        ccpText = reader.ReadInt32();
        ccpFtn = reader.ReadInt32();
        ccpHdd = reader.ReadInt32();
        reader.ReadBytes(4, false);
        ccpAtn = reader.ReadInt32();
        ccpEdn = reader.ReadInt32();
        ccpTxbx = reader.ReadInt32();
        ccpHdrTxbx = reader.ReadInt32();
        reader.ReadBytes(44, false);
        cbRgFcLcb = reader.ReadUInt16();
        switch (cbRgFcLcb)
        {
            case 0x5D: nFib = 193; break;
            case 0x6C: nFib = 217; break;
            case 0x88: nFib = 257; break;
            case 0xA4: nFib = 268; break;
            case 0xB7: nFib = 274; break;
            default: break;
        }
        for (const Pair& pair : kPairs)
        {
            const bool wanted = pair.block == 97 || (pair.block == 2000 && nFib > 216) ||
                                (pair.block == 2002 && nFib > 256) || (pair.block == 2003 && nFib > 267) ||
                                (pair.block == 2007 && nFib > 273);
            if (!wanted) break;  // the blocks follow one another in this order
            this->*pair.fc = reader.ReadInt32();
            this->*pair.lcb = reader.ReadInt32();
        }
        ReadClosingGroup(reader);
    }

    void FileInformationBlock::ReadOldRemainder(VirtualStreamReader& reader, bool word2)
    {
        reader.Seek(0x24);
        reader.ReadBytes(16, false);
        ccpText = reader.ReadInt32();
        ccpFtn = reader.ReadInt32();
        ccpHdd = reader.ReadInt32();
        reader.ReadBytes(4, false);
        ccpAtn = reader.ReadInt32();
        if (word2)
            reader.ReadBytes(12, false);
        else
        {
            ccpEdn = reader.ReadInt32();
            ccpTxbx = reader.ReadInt32();
            ccpHdrTxbx = reader.ReadInt32();
        }
        reader.ReadBytes(4, false);
        if (word2)
        {
            for (const OldRun& run : kWord2Runs)
            {
                reader.ReadBytes(static_cast<uint32_t>(run.skipBefore), false);
                for (size_t i = 0; i < run.count; ++i)
                {
                    const Pair& pair = kPairs[run.first - 1 + i];
                    this->*pair.fc = reader.ReadInt32();
                    this->*pair.lcb = reader.ReadInt16();  // sign-extended
                }
            }
            reader.ReadBytes(kWord2Tail, false);
        }
        else
        {
            for (const OldRun& run : kWord6Runs)
            {
                reader.ReadBytes(static_cast<uint32_t>(run.skipBefore), false);
                for (size_t i = 0; i < run.count; ++i)
                {
                    const Pair& pair = kPairs[run.first - 1 + i];
                    this->*pair.fc = reader.ReadInt32();
                    this->*pair.lcb = reader.ReadInt32();
                }
            }
        }
        ReadClosingGroup(reader);
    }

    void FileInformationBlock::ReadClosingGroup(VirtualStreamReader& reader)
    {
        cswNew = reader.ReadUInt16();
        if (cswNew == 0) return;
        nFibNew = reader.ReadUInt16();
        if (nFibNew == 0) nFibNew = 193;
        cQuickSavesNew = reader.ReadUInt16();
        if (nFibNew == 274)
        {
            lidThemeOther = reader.ReadUInt16();
            lidThemeFE = reader.ReadUInt16();
            lidThemeCS = reader.ReadUInt16();
        }
    }
}
