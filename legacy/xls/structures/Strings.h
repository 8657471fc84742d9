#pragma once
// The texts of records: strings in their byte forms, rich shared strings with
// their runs and phonetic blocks, strings stored in segments, and the index
// entries of the extended string table. 8-bit characters are decoded with the
// workbook's code page; UTF-16 becomes wide text as it is read (lone
// surrogates are kept for the XML escaping layer).
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Attributes.h"

namespace XLS
{
    // A string read from a record.
    class BiffString : public BiffAttribute
    {
    public:
        XLS_STRUCTURE_IDENTITY(BiffString, "BiffAttribute", StructureKind::XLS_BiffString)

        // Replaces the text with count characters at the read offset (16-bit
        // units when wide, else 8-bit characters in the workbook code page)
        // when all their bytes fit; otherwise text and offset stay.
        void LoadCharacters(CFRecord& record, uint64_t count, bool wide);
        // The forms of the record layouts; each does nothing when the read
        // offset is at the end of the data, and sets storedSize.
        void LoadWithCount16(CFRecord& record);                 // u16 count, option byte, characters
        void LoadWithCount8(CFRecord& record);                  // u8 count, option byte, characters
        void LoadWithPresetCount(CFRecord& record);             // option byte, characters
        void LoadWideWithCount16(CFRecord& record);             // u16 count, 16-bit characters
        void LoadAnsiWithCount8(CFRecord& record);              // u8 count, 8-bit characters
        void LoadWithFlaggedCount16(CFRecord& record);          // u16: bits 0-14 count, bit 15 wide
        void LoadWithCount16FlagsIfNonEmpty(CFRecord& record);  // option byte only when the count is not 0
        void SetPresetCount(uint64_t count)
        {
            presetCount = count;
            countPreset = true;
        }
        // Replaces the text and sets the character count to its length.
        BiffString AssignText(const std::wstring& value);
        std::wstring Value() const { return text; }

        bool dropZeroUnits = false;
        std::wstring text;
        uint64_t storedSize = 0;
        bool countPreset = false;
        uint64_t presetCount = 0;
    };

    // The string attribute classes of the record layouts; all load through
    // the BiffString forms their holders choose.
    template<class CountType, int A, int B>
    class XLUnicodeString_T : public BiffString
    {
    public:
        XLS_STRUCTURE_IDENTITY(XLUnicodeString_T, "BiffAttribute", StructureKind::XLS_BiffAttribute)
        XLUnicodeString_T AssignText(const std::wstring& value)
        {
            BiffString::AssignText(value);
            return *this;
        }
    };

    // A string stored in segments of the count-16 form up to a total.
    class XLUnicodeStringSegmented : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XLUnicodeStringSegmented, "XLUnicodeStringSegmented",
                               StructureKind::XLS_XLUnicodeStringSegmented)
        void Load(CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;

        uint32_t cchTotal = 0;
        std::vector<std::wstring> segments;
        std::wstring text;
    };

    class XLUnicodeStringSegmentedSXADDL : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XLUnicodeStringSegmentedSXADDL, "XLUnicodeStringSegmentedSXADDL",
                               StructureKind::XLS_XLUnicodeStringSegmentedSXADDL)
        void Load(CFRecord& record) override;

        uint32_t cchTotal = 0;
        BiffString string;
    };

    class FormatRun : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FormatRun, "FormatRun", StructureKind::XLS_FormatRun)
        void Load(CFRecord& record) override;

        uint16_t ich = 0;
        FontIndex ifnt;
    };

    // A run of a text object: a FormatRun and 4 reserved bytes.
    class Run : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(Run, "Run", StructureKind::XLS_Run)
        void Load(CFRecord& record) override;
        FormatRun formatRun;
    };

    class TxOLastRun : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(TxOLastRun, "TxOLastRun", StructureKind::XLS_TxOLastRun)
        void Load(CFRecord& record) override;
        uint16_t cchText = 0;
    };

    class TxORuns : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(TxORuns, "TxORuns", StructureKind::XLS_TxORuns)
        // Set the run count and the pending continuation list first.
        void Load(CFRecord& record) override;

        int32_t m_runCount = 0;
        std::vector<std::shared_ptr<Run>> rgTxoRuns;
        TxOLastRun lastRun;
        std::list<CFRecordPtr>* continueQueue = nullptr;  // not owned
    };

    class Phs : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(Phs, "Phs", StructureKind::XLS_Phs)
        void Load(CFRecord& record) override;
        uint16_t ifnt = 0;
        uint16_t ph = 0;
    };

    class RPHSSub : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RPHSSub, "RPHSSub", StructureKind::XLS_RPHSSub)
        void Load(CFRecord& record) override;
        uint16_t crun = 0;
        uint16_t cch = 0;
        XLUnicodeString_T<uint16_t, 1, 0> st;
    };

    class PhRuns : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(PhRuns, "PhRuns", StructureKind::XLS_PhRuns)
        void Load(CFRecord& record) override;
        int16_t ichFirst = 0;
        int16_t ichMom = 0;
        int16_t cchMom = 0;
    };

    // The phonetic block of a rich string.
    class ExtRst : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ExtRst, "ExtRst", StructureKind::XLS_ExtRst)
        void Load(CFRecord& record) override;

        uint16_t cb = 0;
        Phs phs;
        RPHSSub rphssub;
        std::vector<PhRuns> rgphruns;
        std::list<CFRecordPtr>* continueQueue = nullptr;  // not owned
    };

    // One string of the shared string table.
    class XLUnicodeRichExtendedString : public BiffStructure
    {
    public:
        explicit XLUnicodeRichExtendedString(std::list<CFRecordPtr>* queue = nullptr) : continueQueue(queue)
        {
            extRst.continueQueue = queue;
        }
        XLS_STRUCTURE_IDENTITY(XLUnicodeRichExtendedString, "XLUnicodeRichExtendedString",
                               StructureKind::XLS_XLUnicodeRichExtendedString)
        void Load(CFRecord& record) override;
        // Appends the next Continue (or SST) record of the queue to the record
        // being read; with dropWidthByte its first byte sets the character
        // width and is not appended. False for an empty queue.
        bool AppendNextContinue(CFRecord& record, bool dropWidthByte);
        void LoadCharacters(CFRecord& record, uint64_t count, bool wide);
        // The text as SpreadsheetML "r" elements, one per run, each piece
        // escaped for XML and then in the "_xHHHH_" form; run positions count
        // UTF-16 units.
        int WriteXlsx(std::wostream& stream) override;
        // "rPr" with the properties of the workbook font fontIndex (1-based);
        // nothing for 0 or an index beyond the font list.
        void WriteRunProperties(std::wostream& stream, uint16_t fontIndex);

        GlobalWorkbookInfoPtr global_info;
        std::wstring text;
        bool fHighByte = true;
        bool fExtSt = false;
        bool fRichSt = false;
        std::vector<FormatRun> rgRun;
        ExtRst extRst;
        std::list<CFRecordPtr>* continueQueue = nullptr;  // the SST record's, not owned
        uint16_t codePage = 0;
    };

    // The index entry of the extended string table.
    class ISSTInf : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ISSTInf, "ISSTInf", StructureKind::XLS_ISSTInf)
        void Load(CFRecord& record) override;
        uint32_t ib = 0;
        uint16_t cbOffset = 0;
    };
}
