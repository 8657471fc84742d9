#pragma once
// The substream unions and their shared members, with the header/footer
// drawing loaders, and the unions whose members other parts of the model
// rely on before their grammar exists.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/drawing/OfficeArtRecord.h"
#include "legacy/xls/unions/GlobalsUnions.h"
#include "legacy/xls/unions/Unions.h"

namespace XLS
{
    // Turns the header/footer picture records into drawings: a picture whose
    // continue flag is clear starts a new drawing, one whose flag is set
    // joins the drawing before it. Appends one container (kind 2) per drawing.
    void LoadHeaderFooterDrawings(const GlobalWorkbookInfoPtr& info, const std::vector<BaseObjectPtr>& pictures,
                                  std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>>& drawings);

    // The members the sheet substreams share (a second base of the worksheet,
    // chart-sheet and macro-sheet unions).
    class CommonSubstream
    {
    public:
        explicit CommonSubstream(int32_t index = 0) : ws_index(index) {}

        // Builds the header/footer drawings from the picture records.
        void LoadHeaderFooterDrawings();

        GlobalWorkbookInfoPtr global_info;
        int32_t ws_index = 0;  // 0-based position among the sheet substreams
        std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>> hf_drawings;
        BaseObjectPtr page_setup;       // PAGESETUP
        BaseObjectPtr protection;       // PROTECTION_COMMON
        BaseObjectPtr background;       // BACKGROUND
        BaseObjectPtr globals;          // GLOBALS (worksheets)
        BaseObjectPtr columns;          // COLUMNS (worksheets)
        BaseObjectPtr cell_table;       // CELLTABLE (worksheets)
        BaseObjectPtr sort_and_filter;  // SORTANDFILTER (worksheets)
        BaseObjectPtr objects;          // OBJECTS
        BaseObjectPtr dcon;             // DCON (worksheets)
        BaseObjectPtr code_name;        // CodeName
        BaseObjectPtr sheet_ext;        // SheetExt
        BaseObjectPtr unnamed;
        BaseObjectPtr crt_ml_frt;                 // CRTMLFRT (chart sheets)
        std::vector<BaseObjectPtr> hf_pictures;   // HFPicture
        std::vector<BaseObjectPtr> windows;       // WINDOW
        std::vector<BaseObjectPtr> custom_views;  // CUSTOMVIEW
        std::vector<BaseObjectPtr> feats;         // FEAT (worksheets)
        std::vector<BaseObjectPtr> records12;     // RECORD12
        std::vector<BaseObjectPtr> feats11;       // FEAT11 (worksheets)
        std::vector<BaseObjectPtr> sorts;         // SORT (worksheets)
    };

    class CellRangeRef;

    // A worksheet or dialog sheet: the records of its substream, dispatched
    // by type until its EOF (or the next BOF, or the end of the stream).
    class WorksheetSubstream : public CompositeObject, public CommonSubstream
    {
    public:
        explicit WorksheetSubstream(int32_t index = 0) : CommonSubstream(index) {}
        XLS_UNION_IDENTITY(WorksheetSubstream)
        bool ParseContent(BinProcessor& processor) override;

        BaseObjectPtr default_row_height;
        BaseObjectPtr shared_formulas;
        BaseObjectPtr dimensions;
        BaseObjectPtr conditional_formats;
        BaseObjectPtr dx_g_col;
        BaseObjectPtr data_validations;
        BaseObjectPtr lrng;
        BaseObjectPtr plv;
        std::vector<BaseObjectPtr> merge_cells;
        std::vector<BaseObjectPtr> pivot_views;
        std::vector<BaseObjectPtr> query_tables;
        std::vector<BaseObjectPtr> notes;
        std::vector<BaseObjectPtr> hyperlinks;
        std::vector<BaseObjectPtr> big_names;
    };

    // A macro sheet: its parts in the order of the macro-sheet content.
    class MacroSheetSubstream : public CompositeObject, public CommonSubstream
    {
    public:
        explicit MacroSheetSubstream(int32_t index = 0) : CommonSubstream(index) {}
        XLS_UNION_IDENTITY(MacroSheetSubstream)
        bool ParseContent(BinProcessor& processor) override;

        BaseObjectPtr dx_g_col;
        BaseObjectPtr dimensions;
        BaseObjectPtr macro_sort_and_filter;
        std::vector<BaseObjectPtr> notes;
    };

    // A chart sheet. The chart itself is not converted: the substream is
    // read to its EOF and the sheet becomes an empty chart sheet.
    class ChartSheetSubstream : public CompositeObject, public CommonSubstream
    {
    public:
        explicit ChartSheetSubstream(int32_t index = 0) : CommonSubstream(index) {}
        XLS_UNION_IDENTITY(ChartSheetSubstream)
        bool ParseContent(BinProcessor& processor) override;
    };

    class GlobalsSubstream : public CompositeObject
    {
    public:
        explicit GlobalsSubstream(uint16_t codePage = 0) : code_page(codePage) {}
        XLS_UNION_IDENTITY(GlobalsSubstream)
        // The workbook-wide records in any order until the EOF record, then
        // the finishing steps (code page, formats, tables of names and
        // external references). False only for a password that does not
        // open the workbook.
        bool ParseContent(BinProcessor& processor) override;
        // The header/footer drawings of the workbook's pictures.
        void LoadHeaderFooterDrawings();
        // The workbook protection as SpreadsheetML, when the globals hold one.
        int WriteProtection(std::wostream& stream);

        // The table of external sheet references (one entry per XTI).
        void UpdateXtiTable();
        // The table of defined names and their formula texts by scope.
        void UpdateDefineNames();
        // The formula texts of the external names of each supporting link.
        void UpdateExternalDefineNames();

        BaseObjectPtr theme;
        BaseObjectPtr formatting;
        BaseObjectPtr template_record;
        BaseObjectPtr shared_strings;
        BaseObjectPtr ext_sst;
        BaseObjectPtr code_page_record;
        BaseObjectPtr country;
        BaseObjectPtr write_protect;
        BaseObjectPtr protection;  // PROTECTION
        BaseObjectPtr rr_tab_id;
        BaseObjectPtr fn_groups;
        BaseObjectPtr book_ext;
        BaseObjectPtr code_name;
        BaseObjectPtr metadata;
        BaseObjectPtr mtr_settings;
        std::vector<BaseObjectPtr> hf_pictures;
        std::vector<BaseObjectPtr> defined_names;
        std::vector<BaseObjectPtr> drawing_groups;
        std::vector<BaseObjectPtr> window1s;
        std::vector<BaseObjectPtr> user_views;
        std::vector<BaseObjectPtr> bound_sheets;
        std::vector<BaseObjectPtr> external_books;
        std::vector<BaseObjectPtr> data_connections;
        std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>> hf_drawings;
        uint16_t code_page;
        GlobalWorkbookInfoPtr global_info;
    };

    // The whole workbook stream: the globals, then every sheet substream.
    class WorkbookStreamObject : public CompositeObject
    {
    public:
        explicit WorkbookStreamObject(uint16_t codePage = 0) : code_page(codePage) {}
        XLS_UNION_IDENTITY(WorkbookStreamObject)
        bool ParseContent(BinProcessor& processor) override;

        BaseObjectPtr globals;
        std::vector<BaseObjectPtr> worksheets;
        std::vector<BaseObjectPtr> macro_sheets;
        std::vector<BaseObjectPtr> chart_sheets;
        uint16_t code_page;
    };

    class PIVOTVIEW : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(PIVOTVIEW)
        bool ParseContent(BinProcessor&) override { return false; }

        BaseObjectPtr core;  // PIVOTCORE
        BaseObjectPtr frt;   // PIVOTFRT
        int32_t cache_stream_id = -1;
        int32_t cache_index = -1;
        std::wstring name;
        GlobalWorkbookInfoPtr global_info;
    };

    // One legend exception of a series: the record, its label and its text
    // properties (empty pointers for parts that are absent).
    struct LegendExceptionGroup
    {
        BaseObjectPtr legendException;
        BaseObjectPtr attachedLabel;
        BaseObjectPtr textProps;
    };

    class SERIESFORMAT : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(SERIESFORMAT)
        bool ParseContent(BinProcessor&) override { return false; }
        std::vector<LegendExceptionGroup> legend_exceptions;
    };

    struct StylePair
    {
        BaseObjectPtr style;
        BaseObjectPtr styleExt;
    };

    // The cell styles: pairs of a Style and its StyleExt record.
    class STYLES : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(STYLES)
        bool ParseContent(BinProcessor& processor) override;
        // "cellStyles".
        int WriteXlsx(std::wostream& stream) override;
        std::vector<StylePair> style_pairs;
        int32_t count = 0;
    };
}
