#pragma once
// The file information block (FIB) at the start of the "WordDocument" stream:
// the text counts and the offset (fc) and length (lcb) of every table, read in
// the layout of its version: Word 97 and later (nFib above 104, or 0), Word
// 6/95 (64 to 104) and Word 2 (below 64).
#include <cstdint>

namespace DocFileFormat
{
    class VirtualStreamReader;

    class FileInformationBlock
    {
    public:
        FileInformationBlock() = default;
        // Reads the base part from a reader at offset 0, then the rest.
        explicit FileInformationBlock(VirtualStreamReader& reader);
        // Reads the rest of the FIB from a reader at 0x44 (Word 97 and later)
        // or 0x24 (older layouts); every field it reads is replaced.
        void ReadRemainder(VirtualStreamReader& reader);

        // 0 Word 97 and later, 1 Word 6/95, 2 Word 2: from nFib, or from
        // nFibNew when nFib is 0.
        static int32_t GenerationOf(int32_t nFib, int32_t nFibNew);

        int32_t formatGeneration = 0;
        int32_t codePage = 1250;

        uint16_t wIdent = 0;
        int32_t nFib = 193;
        uint16_t lid = 0;
        uint16_t pnNext = 0;
        bool fDot = false, fGlsy = false, fComplex = false, fHasPic = false;
        uint16_t cQuickSaves = 0;
        bool fEncrypted = false, fWhichTblStm = false, fReadOnlyRecommended = false, fWriteReservation = false,
             fExtChar = false, fLoadOverride = false, fFarEast = false, fObfuscated = false;
        uint16_t nFibBack = 0;
        int32_t lKey = 0;
        uint8_t envr = 0;
        bool fMac = false, fEmptySpecial = false, fLoadOverridePage = false, reserved1 = false, reserved2 = false;
        int32_t fcMin = 0, fcMac = 0;
        uint16_t csw = 0, lidFE = 0, cslw = 0;
        int32_t cbMac = 0;
        int32_t ccpText = 0, ccpFtn = 0, ccpHdd = 0, ccpAtn = 0, ccpEdn = 0, ccpTxbx = 0, ccpHdrTxbx = 0;

#define FIB_PAIR(block, name)                                                                                          \
    int32_t fc##name = 0;                                                                                              \
    int32_t lcb##name = 0;
#include "legacy/doc/structures/FibPairs.def"
#undef FIB_PAIR

        uint16_t cbRgFcLcb = 0;
        uint16_t cswNew = 0;
        int32_t nFibNew = 193;
        uint16_t cQuickSavesNew = 0, lidThemeOther = 0, lidThemeFE = 0, lidThemeCS = 0;

    private:
        void ReadWord97Remainder(VirtualStreamReader& reader);
        void ReadOldRemainder(VirtualStreamReader& reader, bool word2);
        void ReadClosingGroup(VirtualStreamReader& reader);
    };
}
