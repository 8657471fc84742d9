#pragma once
// Cells, cell and range references with their A1 text, range lists, RK
// numbers and the small value structures of cell records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Attributes.h"

namespace XLS
{
    // ---- A1 text ------------------------------------------------------------
    // Legacy sheets have 256 columns and 65536 rows; the last legacy column
    // (low byte 0xFF) is written as the last column of the output grid, XFD.

    // The row modulo 65536 (negative rows wrap).
    int32_t NormalizeRow(int64_t row) noexcept;
    // 16383 when the low byte is 0xFF, else the column modulo 256.
    int32_t NormalizeColumn(int64_t column) noexcept;
    std::wstring RowToA1Text(int64_t row, bool relative);
    std::wstring ColumnToA1Text(int64_t column, bool relative);
    std::wstring CellToA1Text(int64_t row, bool rowRelative, int64_t column, bool columnRelative);
    // Letters of a zero-based column with no normalising: 0 "A", 701 "ZZ".
    std::wstring ColumnToLetters(int64_t column);
    // Zero-based column and row as "A1" text without "$" (column first).
    std::wstring CellToA1Text(int64_t column, int64_t row);
    // The sheet part of a 3-D reference: leading + name, enclosed in
    // apostrophes (inner ones doubled) when it holds white space or )(!'&:-
    // and is not enclosed already.
    std::wstring QuoteSheetReference(const std::wstring& name, const std::wstring& leading);

    class CellRef;

    // Row, column and format index of a cell record.
    class Cell : public BiffStructure
    {
    public:
        Cell() = default;
        Cell(uint16_t row, uint16_t column, uint16_t xf) : rw(row), col(column), ixfe(xf) {}
        XLS_STRUCTURE_IDENTITY(Cell, "Cell", StructureKind::XLS_Cell)
        void Load(CFRecord& record) override;
        CellRef GetCellRef() const;

        uint16_t rw = 0;
        uint16_t col = 0;
        uint16_t ixfe = 0;
    };

    class CellOffsetResender : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(CellOffsetResender, "CellOffsetResender", StructureKind::XLS_CellOffsetResender)
        uint8_t flag = 0;
    };

    class Xnum : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(Xnum, "Xnum", StructureKind::XLS_Xnum)
        void Load(CFRecord& record) override { record.Read(value); }
        double value = 0.0;
    };

    // One entry of a multi-RK record.
    class RkRec : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RkRec, "RkRec", StructureKind::XLS_RkRec)
        void Load(CFRecord& record) override;
        // The number the RK value stands for.
        double Value() const noexcept;

        GlobalWorkbookInfoPtr global_info;
        uint16_t ixfe = 0;
        uint32_t RK = 0;
    };

    // The format indexes of a multi-blank record.
    class IXFCellMulBlankSpecial : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(IXFCellMulBlankSpecial, "IXFCellMulBlankSpecial",
                               StructureKind::XLS_IXFCellMulBlankSpecial)
        // Reads at most expected indexes, leaving the holder's last 2 bytes.
        virtual void LoadEntries(CFRecord& record, int64_t expected);

        uint16_t common_ixfe = 0;
        std::vector<uint16_t> rgixfe;
    };

    // A boolean or error value.
    class Bes : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(Bes, "Bes", StructureKind::XLS_Bes)
        void Load(CFRecord& record) override;
        uint8_t bBoolErr = 0;
        Boolean<uint8_t> fError;
    };

    class FileOffset : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FileOffset, "FileOffset", StructureKind::XLS_FileOffset)
        void Load(CFRecord& record) override { record.Read(offset); }
        uint16_t offset = 0;
    };

    class FilePointer : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FilePointer, "FilePointer", StructureKind::XLS_FilePointer)
        void Load(CFRecord& record) override { record.Read(offset); }
        uint32_t offset = 0xFFFFFFFF;
    };

    // ---- references ---------------------------------------------------------

    class CellRef : public BiffStructure
    {
    public:
        CellRef() = default;
        CellRef(int32_t r, int32_t c, bool rowRel, bool colRel)
            : row(r), column(c), rowRelative(rowRel), colRelative(colRel)
        {
        }
        // Parses A1 text; the text is not kept.
        explicit CellRef(std::wstring_view a1);
        XLS_STRUCTURE_IDENTITY(CellRef, "CellRef", StructureKind::XLS_CellRef)

        // "$" before an absolute part; cached after the first call.
        const std::wstring& ToA1Text();
        std::wstring ToA1TextCopy() { return ToA1Text(); }
        void ParseA1(std::wstring_view a1);
        // This reference moved by the anchor's row and column where relative.
        CellRef OffsetByAnchor(const CellRef& anchor) const;

        int32_t row = 0;
        int32_t column = 0;
        bool rowRelative = true;
        bool colRelative = true;
        bool thirdFlag = false;
        std::wstring text;
    };

    class CellRangeRef : public BiffStructure
    {
    public:
        CellRangeRef() = default;
        // Parses "A1", "A1:B2", "A:C" or "2:5"; the text is not kept.
        explicit CellRangeRef(std::wstring_view a1);
        XLS_STRUCTURE_IDENTITY(CellRangeRef, "CellRangeRef", StructureKind::XLS_CellRangeRef)

        // With wholeForms, whole columns are "A:C" and whole rows "2:5".
        // Cached after the first call, whatever the argument later.
        const std::wstring& ToA1Text(bool wholeForms = true);
        void ParseA1(std::wstring_view a1);
        // Reads one cell at cursor (advanced past it): row/column -1 when
        // missing, capped at 65535/255.
        static void ParseA1Cell(std::wstring_view a1, size_t& cursor, int32_t& row, bool& rowRel, int32_t& column,
                                bool& colRel);
        CellRef GetTopLeftCell() const;
        CellRangeRef OffsetByAnchor(const CellRef& anchor) const;

        int32_t rowFirst = 0;
        int32_t rowLast = 0;
        bool rowFirstRelative = true;
        bool rowLastRelative = true;
        int32_t columnFirst = 0;
        int32_t columnLast = 0;
        bool colFirstRelative = true;
        bool colLastRelative = true;
        std::wstring text;
    };

    // Name tags of the reference forms.
#define XLS_REFERENCE_NAME_TAG(Name)                                                                                   \
    struct Name##_name                                                                                                 \
    {                                                                                                                  \
        static constexpr const char* name = #Name;                                                                     \
    };
    XLS_REFERENCE_NAME_TAG(RgceLoc)
    XLS_REFERENCE_NAME_TAG(RgceLocRel)
    XLS_REFERENCE_NAME_TAG(RgceElfLoc)
    XLS_REFERENCE_NAME_TAG(RgceElfLocExtra)
    XLS_REFERENCE_NAME_TAG(Ref)
    XLS_REFERENCE_NAME_TAG(RefU)
    XLS_REFERENCE_NAME_TAG(Ref8)
    XLS_REFERENCE_NAME_TAG(Ref8U)
    XLS_REFERENCE_NAME_TAG(RFX)
    XLS_REFERENCE_NAME_TAG(RgceArea)
    XLS_REFERENCE_NAME_TAG(RgceAreaRel)
#undef XLS_REFERENCE_NAME_TAG

    // A cell reference in one stored form. Form 0: a row and a column word
    // whose bits 15 and 14 flag a relative row and column (kept in the stored
    // column); form 2: bit 15 flags both, bit 14 is the third flag.
    template<class NameTag, class RowType, class ColumnType, int Form>
    class CellRef_T : public CellRef
    {
    public:
        using CellRef::CellRef;
        CellRef_T() = default;
        explicit CellRef_T(const CellRef& other) : CellRef(other) {}
        XLS_STRUCTURE_IDENTITY(CellRef_T, NameTag::name, StructureKind::XLS_CellRef)

        void Load(CFRecord& record) override
        {
            RowType r{};
            if (record.Read(r)) row = static_cast<int32_t>(r);
            ColumnType c{};
            if (!record.Read(c)) return;
            const uint16_t word = static_cast<uint16_t>(c);
            column = static_cast<int32_t>(c);
            if constexpr (Form == 2)
            {
                rowRelative = colRelative = (word & 0x8000) != 0;
                thirdFlag = (word & 0x4000) != 0;
            }
            else
            {
                rowRelative = (word & 0x8000) != 0;
                colRelative = (word & 0x4000) != 0;
                thirdFlag = false;
            }
        }
    };

    // A range reference in one stored form. Form 1: first row, last row,
    // first column, last column, all relative; form 0: two rows and two
    // column words with the relative flags of each corner in bits 15 and 14.
    template<class NameTag, class RowType, class ColumnType, int Form>
    class CellRangeRef_T : public CellRangeRef
    {
    public:
        CellRangeRef_T() = default;
        explicit CellRangeRef_T(const CellRangeRef& other) : CellRangeRef(other) {}
        XLS_STRUCTURE_IDENTITY(CellRangeRef_T, NameTag::name, StructureKind::XLS_CellRangeRef)

        void Load(CFRecord& record) override
        {
            RowType r1{}, r2{};
            ColumnType c1{}, c2{};
            if (record.Read(r1)) rowFirst = static_cast<int32_t>(r1);
            if (record.Read(r2)) rowLast = static_cast<int32_t>(r2);
            const bool haveC1 = record.Read(c1);
            if (haveC1) columnFirst = static_cast<int32_t>(c1);
            const bool haveC2 = record.Read(c2);
            if (haveC2) columnLast = static_cast<int32_t>(c2);
            if constexpr (Form == 1)
                rowFirstRelative = rowLastRelative = colFirstRelative = colLastRelative = true;
            else
            {
                if (haveC1)
                {
                    rowFirstRelative = (static_cast<uint16_t>(c1) & 0x8000) != 0;
                    colFirstRelative = (static_cast<uint16_t>(c1) & 0x4000) != 0;
                }
                if (haveC2)
                {
                    rowLastRelative = (static_cast<uint16_t>(c2) & 0x8000) != 0;
                    colLastRelative = (static_cast<uint16_t>(c2) & 0x4000) != 0;
                }
            }
            text.clear();
        }
    };

    using RgceLoc = CellRef_T<RgceLoc_name, uint16_t, uint16_t, 0>;
    using RgceLocRel = CellRef_T<RgceLocRel_name, uint16_t, int16_t, 0>;
    using RgceElfLoc = CellRef_T<RgceElfLoc_name, uint16_t, uint16_t, 2>;
    using RgceElfLocExtra = CellRef_T<RgceElfLocExtra_name, uint16_t, uint16_t, 0>;
    using Ref = CellRangeRef_T<Ref_name, uint16_t, uint8_t, 1>;
    using RefU = CellRangeRef_T<RefU_name, uint16_t, uint8_t, 1>;
    using Ref8 = CellRangeRef_T<Ref8_name, uint16_t, uint16_t, 1>;
    using Ref8U = CellRangeRef_T<Ref8U_name, uint16_t, uint16_t, 1>;
    using RFX = CellRangeRef_T<RFX_name, int32_t, int32_t, 1>;
    using RgceArea = CellRangeRef_T<RgceArea_name, uint16_t, uint16_t, 0>;
    using RgceAreaRel = CellRangeRef_T<RgceAreaRel_name, int16_t, int16_t, 0>;

    // A list of ranges in the Ref8U form.
    class SqRef : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(SqRef, "SqRef", StructureKind::XLS_SqRef)
        void Load(CFRecord& record) override;
        std::vector<Ref8U> rgrefs;
    };

    // The same list kept only as text: the ranges' A1 texts joined by spaces.
    class SqRefU : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(SqRefU, "SqRefU", StructureKind::XLS_SqRefU)
        void Load(CFRecord& record) override;
        // Appends one range per space-separated part of the text.
        static void SplitRanges(const std::wstring& text, std::vector<CellRangeRef>& ranges);
        CellRef GetFirstCell() const;

        std::wstring strValue;
    };
}
