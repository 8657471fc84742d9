#pragma once
// The unions of a sheet's cell table and columns: the table, its blocks of
// rows and cells, one cell, one formula cell, the column definitions and the
// sheet-level calculation and format settings.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "legacy/xls/structures/References.h"
#include "legacy/xls/unions/Unions.h"

namespace XLS
{
    // The ranges of the shared formulas met in one sheet's cell table; every
    // copy of the unions that read the table refers to the same list.
    using SharedFormulaRanges = std::shared_ptr<std::vector<CellRangeRef>>;

    // The whole cell table: its rows and cells go into the sheet's entry of
    // the workbook information, where the writer walks them in order.
    class CELLTABLE : public CompositeObject
    {
    public:
        explicit CELLTABLE(SharedFormulaRanges ranges = nullptr) : shared_formulas(std::move(ranges)) {}
        XLS_UNION_IDENTITY(CELLTABLE)
        bool ParseContent(BinProcessor& processor) override;
        // The rows of the sheet ("row" elements with their cells).
        int WriteXlsx(std::wostream& stream) override;

        SharedFormulaRanges shared_formulas;
        std::vector<BaseObjectPtr> extension_records;
        GlobalWorkbookInfoPtr global_info;
        int32_t sheet_index = 0;
        uint8_t is_continuation = 0;
    };

    // One block: row records, then the cells of those rows.
    class CELL_GROUP : public CompositeObject
    {
    public:
        explicit CELL_GROUP(SharedFormulaRanges ranges = nullptr) : shared_formulas(std::move(ranges)) {}
        XLS_UNION_IDENTITY(CELL_GROUP)
        bool ParseContent(BinProcessor& processor) override;
        int WriteXlsx(std::wostream&) override { return 0; }

        std::vector<BaseObjectPtr> db_cells;
        SharedFormulaRanges shared_formulas;
        GlobalWorkbookInfoPtr global_info;
    };

    // One cell record, or one formula cell.
    class CELL : public CompositeObject
    {
    public:
        explicit CELL(SharedFormulaRanges ranges = nullptr) : shared_formulas(std::move(ranges)) {}
        XLS_UNION_IDENTITY(CELL)
        bool ParseContent(BinProcessor& processor) override;
        // The "c" element (or elements) of the cell.
        int WriteXlsx(std::wostream& stream) override;

        int32_t RowNumber = -1;
        int32_t ColumnNumber = -1;
        SharedFormulaRanges shared_formulas;
    };

    // A formula cell: the Formula record and the array, data-table, shared
    // formula and string records that go with it.
    class FORMULA : public CompositeObject
    {
    public:
        explicit FORMULA(SharedFormulaRanges ranges = nullptr) : shared_formulas(std::move(ranges)) {}
        XLS_UNION_IDENTITY(FORMULA)
        bool ParseContent(BinProcessor& processor) override;
        int WriteXlsx(std::wostream& stream) override;

        BaseObjectPtr formula;
        BaseObjectPtr table;
        BaseObjectPtr array;
        BaseObjectPtr shared_formula;
        BaseObjectPtr string;
        std::vector<BaseObjectPtr> continues;
        CellRef location;
        SharedFormulaRanges shared_formulas;
        int32_t shared_formula_index = -1;
        GlobalWorkbookInfoPtr global_info;
    };

    // The text of a formula's cached result: a number with 17 significant
    // digits, "1"/"0" for a boolean, the error text, or empty (a text result
    // is in the String record; an empty result has no text).
    std::wstring FormulaValueText(const uint8_t bytes[8]);

    class COLUMNS : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(COLUMNS)
        bool ParseContent(BinProcessor& processor) override;
        // "cols", when there is a column record.
        int WriteXlsx(std::wostream& stream) override;
        BaseObjectPtr def_col_width;
        GlobalWorkbookInfoPtr global_info;
    };

    // The sheet's calculation and print settings at the head of a worksheet.
    // Reading them is not part of this reader yet (the settings records are
    // passed over); the writer gives the sheet format from what is set.
    class GLOBALS : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(GLOBALS)
        bool ParseContent(BinProcessor&) override { return false; }
        // "sheetFormatPr".
        int WriteXlsx(std::wostream& stream) override;

        bool is_dialog = false;
        BaseObjectPtr default_row_height;
        BaseObjectPtr guts;
        BaseObjectPtr ws_bool;
        GlobalWorkbookInfoPtr global_info;
        BaseObjectPtr dx_g_col;
        BaseObjectPtr def_col_width;
    };
}
