#pragma once
// Records of the cell table: the cell records and their SpreadsheetML
// ("c" elements inside an open "row"), the formula companions, the row and
// merged-cell records, the column records, the used range, the row-block
// index records and the label ranges.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/formulas/ParsedFormula.h"
#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/References.h"
#include "legacy/xls/structures/Strings.h"

namespace lattix::xml
{
    class open_tag;
}

namespace XLS
{
    // The cell text of a number: the double with 17 significant digits
    // (the form of an RK number), "nan"/"inf" for the special values.
    std::wstring CellNumberText(double value);
    // Writes "s" on the open "c" element: the position of the cell's format
    // among the cell formats, when that is above 0.
    void WriteCellStyle(lattix::xml::open_tag& cell, const GlobalWorkbookInfo* info, uint16_t ixfe);

    class Blank : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Blank)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        CellRef GetCellRef() const { return cell.GetCellRef(); }
        GlobalWorkbookInfoPtr global_info;
        CellOffsetResender resender;
        Cell cell;
    };

    class BoolErr : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(BoolErr)
        void ParseFields(CFRecord& record) override;
        // "t" = "b" with 1 or 0, or "t" = "e" with the error text.
        int WriteXlsx(std::wostream& stream) override;
        GlobalWorkbookInfoPtr global_info;
        CellOffsetResender resender;
        Cell cell;
        Bes bes;
    };

    class Number : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Number)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        CellOffsetResender resender;
        Cell cell;
        Xnum num;
        GlobalWorkbookInfoPtr global_info;
    };

    class RK : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(RK)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        GlobalWorkbookInfoPtr global_info;
        RkRec rkrec;
        Cell cell;
    };

    class MulRk : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(MulRk)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        GlobalWorkbookInfoPtr global_info;
        uint16_t colFirst = 0;
        uint16_t colLast = 0;
        uint16_t rw = 0;
        std::vector<std::shared_ptr<RkRec>> rgrkrec;
        std::vector<std::shared_ptr<Cell>> cells;
    };

    class MulBlank : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(MulBlank)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        GlobalWorkbookInfoPtr global_info;
        uint16_t rw = 0;
        uint16_t colFirst = 0;
        IXFCellMulBlankSpecial rgixfe;
        uint16_t colLast = 0;
        // The columns whose XF indexes the record holds: a damaged run that
        // states more columns than that writes no more.
        uint32_t columnsPresent = 0;
    };

    class Label : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Label)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        Cell cell;
        XLUnicodeString_T<uint16_t, 2, 0> st;
        GlobalWorkbookInfoPtr global_info;
        // The text's position among the workbook's strings: after the shared
        // string table, in the order the labels were read.
        int32_t isst = -1;
    };

    class LabelSst : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(LabelSst)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        GlobalWorkbookInfoPtr global_info;
        Cell cell;
        uint32_t isst = 0;
    };

    class Formula : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Formula)
        void ParseFields(CFRecord& record) override;
        // The cell's row and column, both relative, no name.
        CellRef GetCellRef() const { return cell.GetCellRef(); }
        Cell cell;
        FormulaValue val;
        bool fAlwaysCalc = false;
        BackwardOnlyParam<bool> fFill;
        bool fShrFmla = false;
        BackwardOnlyParam<bool> fClearErrors;
        CellParsedFormula formula;
    };

    class Array : public BiffRecord
    {
    public:
        explicit Array(const CellRef& anchor = CellRef()) : formula(anchor) {}
        XLS_RECORD_IDENTITY(Array)
        void ParseFields(CFRecord& record) override;
        RefU ref;
        bool fAlwaysCalc = false;
        ArrayParsedFormula formula;
    };

    class ShrFmla : public BiffRecord
    {
    public:
        explicit ShrFmla(const CellRef& anchor = CellRef()) : formula(anchor) {}
        XLS_RECORD_IDENTITY(ShrFmla)
        void ParseFields(CFRecord& record) override;
        RefU ref;
        BackwardOnlyParam<uint8_t> cUse;
        SharedParsedFormula formula;
    };

    // A what-if data table: its cells and input cells.
    class Table : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Table)
        void ParseFields(CFRecord& record) override;
        Ref ref;
        bool fAlwaysCalc = false;
        bool fRw = false;
        bool fTbl2 = false;
        bool fDeleteIn1 = false;
        bool fDeleteIn2 = false;
        std::wstring r1;
        std::wstring r2;
    };

    // The text result of the formula before it; the Continue records that
    // follow it carry the rest of a long text.
    class String : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(String)
        void ParseFields(CFRecord& record) override;
        XLUnicodeString_T<uint16_t, 2, 0> string;
    };

    class PhoneticInfo : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(PhoneticInfo)
        void ParseFields(CFRecord& record) override;
        Phs phs;
        SqRef sqref;
    };

    class Row : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Row)
        void ParseFields(CFRecord& record) override;
        // A row without cells: the "row" element with its attributes.
        int WriteXlsx(std::wostream& stream) override;
        // The attributes of the row's "row" element.
        void WriteAttributes(lattix::xml::open_tag& row) const;

        GlobalWorkbookInfoPtr global_info;
        uint16_t rw = 0;
        uint16_t colMic = 0;
        uint16_t colMac = 0;
        uint16_t miyRw = 0;
        uint8_t iOutLevel = 0;
        bool fCollapsed = false;
        bool fDyZero = false;
        bool fUnsynced = false;
        bool fGhostDirty = false;
        uint16_t ixfe_val = 0;
        bool fExAsc = false;
        bool fExDes = false;
        bool fPhonetic = false;
        bool hasOptions = false;
    };

    class MergeCells : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(MergeCells)
        void ParseFields(CFRecord& record) override;
        // One "mergeCell" per range inside the XLSX grid.
        int WriteXlsx(std::wostream& stream) override;
        uint16_t cmcs = 0;
        std::vector<std::shared_ptr<Ref8>> rgref;
    };

    class Dimensions : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Dimensions)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        uint32_t rwMic = 0;
        uint32_t rwMac = 0;
        uint16_t colMic = 0;
        uint16_t colMac = 0;
        std::wstring ref;
    };

    class ColInfo : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ColInfo)
        void ParseFields(CFRecord& record) override;
        uint16_t colFirst = 0;
        uint16_t colLast = 0;
        uint16_t coldx = 0;
        uint16_t ixfe = 0;
        bool fHidden = false;
        bool fUserSet = false;
        bool fBestFit = false;
        bool fPhonetic = false;
        uint8_t iOutLevel = 0;
        bool fCollapsed = false;
    };

    class DefColWidth : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DefColWidth)
        void ParseFields(CFRecord& record) override;
        uint16_t cchdefColWidth = 0;
    };

    class DxGCol : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DxGCol)
        void ParseFields(CFRecord& record) override { record.Read(dxgCol); }
        uint16_t dxgCol = 0;
    };

    class DefaultRowHeight : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DefaultRowHeight)
        void ParseFields(CFRecord& record) override;
        bool fUnsynced = false;
        bool fDyZero = false;
        bool fExAsc = false;
        bool fExDsc = false;
        int16_t miyRw = -1;
    };

    class WsBool : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(WsBool)
        void ParseFields(CFRecord& record) override;
        bool fShowAutoBreaks = false;
        bool fDialog = false;
        bool fApplyStyles = false;
        bool fRowSumsBelow = false;
        bool fColSumsRight = false;
        bool fFitToPage = false;
        bool fDspGuts = false;
        bool fSyncHoriz = false;
        bool fSyncVert = false;
        bool fAltExprEval = false;
        bool fAltFormulaEntry = false;
    };

    class CellWatch : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CellWatch)
        void ParseFields(CFRecord& record) override;
        uint16_t rt = 0;
        uint16_t grbitFrt = 0;
        Ref8U ref8;
    };

    class MulRk;

    class DBCell : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DBCell)
        void ParseFields(CFRecord& record) override;
        ForwardOnlyParam<uint32_t> dbRtrw;
        std::vector<std::shared_ptr<FileOffset>> rgdb;
        BackwardOnlyParam<uint32_t> num_pointers;
    };

    class Index : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Index)
        void ParseFields(CFRecord& record) override;
        BackwardOnlyParam<uint32_t> rwMic;
        BackwardOnlyParam<uint32_t> rwMac;
        ForwardOnlyParam<uint32_t> ibXF;
        BackwardOnlyParam<uint32_t> num_pointers;
        std::vector<std::shared_ptr<FilePointer>> rgibRw;
    };

    class LRng : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(LRng)
        void ParseFields(CFRecord& record) override;
        uint16_t crefRw = 0;
        std::vector<std::shared_ptr<Ref8U>> refRow;
        uint16_t crefCol = 0;
        std::vector<std::shared_ptr<Ref8U>> refCol;
    };
}
