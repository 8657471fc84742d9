#pragma once
// Lists and numbering: the list definitions (LSTF with their levels, LVL)
// and the list format overrides (LFO) of Word 97 and later, and the
// auto-numbering descriptors (ANLD) and outline lists (OLST) that Word 6/95
// paragraphs carry in their properties.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/PropertyExceptions.h"

class StorageStream;

namespace DocFileFormat
{
    class FileInformationBlock;
    class VirtualStreamReader;

    // LVL.
    class ListLevel
    {
    public:
        explicit ListLevel(VirtualStreamReader& reader);

        int32_t iStartAt = 0;
        uint8_t nfc = 0;
        uint8_t jc = 0;
        bool fLegal = false, fNoRestart = false, fPrev = false, fPrevSpace = false, fWord6 = false;
        uint8_t rgbxchNums[9] = {};
        int32_t ixchFollow = 0;
        int32_t dxaSpace = 0;
        int32_t dxaIndent = 0;
        uint8_t cbGrpprlChpx = 0, cbGrpprlPapx = 0, ilvlRestartLim = 0, grfhic = 0;
        std::unique_ptr<ParagraphPropertyExceptions> grpprlPapx;
        std::unique_ptr<CharacterPropertyExceptions> grpprlChpx;
        std::wstring xst;  // the number text; units 0 to 8 stand for the numbers of levels 1 to 9
    };

    // LSTF with its levels.
    class ListData
    {
    public:
        int32_t lsid = 0;
        int32_t tplc = 0;
        int16_t rgistdPara[9] = {};
        bool fSimpleList = false, fAutoNum = false, fHybrid = false;
        uint8_t grfhic = 0;
        std::vector<std::unique_ptr<ListLevel>> rglvl;
    };

    // ANLD: the auto-numbering of a Word 6/95 paragraph.
    class NumberingDescriptor : public IVisitable
    {
    public:
        NumberingDescriptor(const uint8_t* bytes, size_t length);
        bool operator==(const NumberingDescriptor& other) const;

        int32_t numId = 0;
        uint8_t nfc = 0, cxchTextBefore = 0, cxchTextAfter = 0, jc = 0;
        bool fPrev = false, fHang = false, fSetBold = false, fSetItalic = false, fSetSmallCaps = false,
             fSetCaps = false, fSetStrike = false, fSetKul = false, fPrevSpace = false, fBold = false, fItalic = false,
             fSmallCaps = false, fCaps = false, fStrike = false;
        bool underline = false, color = false;
        uint16_t ftc = 0, hps = 0;
        int16_t iStartAt = 0;
        uint16_t dxaIndent = 0, dxaSpace = 0;
        uint8_t fNumber1 = 0, fNumberAcross = 0, fRestartHdn = 0, fSpareX = 0;
        std::wstring rgxch;
        std::wstring styleName;
        // The run properties (XML, UTF-8) of the paragraph mark that registered it.
        std::string runPropertiesXml;
    };

    // ANLV: one level of an outline list.
    struct NumberingLevelDescriptor
    {
        void Fill(const uint8_t* bytes, size_t length);
        bool read = false;
        uint8_t nfc = 0, cxchTextBefore = 0, cxchTextAfter = 0, jc = 0;
        uint16_t ftc = 0, hps = 0, iStartAt = 0, dxaIndent = 0, dxaSpace = 0;
    };

    // OLST: the outline list of a Word 6/95 document.
    class OutlineListDescriptor : public IVisitable
    {
    public:
        OutlineListDescriptor(const uint8_t* bytes, size_t length);
        static std::unique_ptr<OutlineListDescriptor> Read(VirtualStreamReader& reader, int32_t length);
        NumberingLevelDescriptor rganlv[9];
        bool fRestartHdr = false;
    };

    class ListTable : public IVisitable
    {
    public:
        ListTable(const FileInformationBlock& fib, StorageStream* tableStream);

        // The numId of an equal descriptor already registered; otherwise the
        // descriptor takes the style name and the run properties and the
        // number (lists) + (descriptors) + 1, and is appended.
        int32_t RegisterNumberingDescriptor(const std::shared_ptr<NumberingDescriptor>& descriptor,
                                            const std::wstring& styleName, const std::string& runPropertiesXml);

        std::vector<std::shared_ptr<ListData>> listData;
        std::vector<std::shared_ptr<NumberingDescriptor>> numberingDescriptors;
    };

    // LFOLVL.
    class ListFormatOverrideLevel
    {
    public:
        int32_t iStartAt = 0;
        uint8_t ilvl = 0;
        bool fStartAt = false;
        bool fFormatting = false;
        uint8_t rest = 0;
        std::unique_ptr<ListLevel> lvl;
    };

    // LFO.
    class ListFormatOverride
    {
    public:
        int32_t lsid = 0;
        uint8_t clfolvl = 0, ibstFltAutoNum = 0, grfhic = 0;
        std::vector<std::unique_ptr<ListFormatOverrideLevel>> rgLfoLvl;
    };

    class ListFormatOverrideTable : public IVisitable
    {
    public:
        ListFormatOverrideTable(const FileInformationBlock& fib, StorageStream* tableStream);
        std::vector<std::unique_ptr<ListFormatOverride>> overrides;
        std::vector<int32_t> cps;
    };
}
