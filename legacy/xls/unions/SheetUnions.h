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

#define XLS_SUBSTREAM_UNION(Class)                                                                                     \
    class Class : public CompositeObject, public CommonSubstream                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Class(int32_t index = 0) : CommonSubstream(index) {}                                                  \
        XLS_UNION_IDENTITY(Class)                                                                                      \
        bool ParseContent(BinProcessor&) override { return false; }                                                    \
    };
    XLS_SUBSTREAM_UNION(WorksheetSubstream)
    XLS_SUBSTREAM_UNION(MacroSheetSubstream)
    XLS_SUBSTREAM_UNION(ChartSheetSubstream)
#undef XLS_SUBSTREAM_UNION

    class GlobalsSubstream : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(GlobalsSubstream)
        bool ParseContent(BinProcessor&) override { return false; }
        // The header/footer drawings of the workbook's pictures.
        void LoadHeaderFooterDrawings();
        // The workbook protection as SpreadsheetML, when the globals hold one.
        int WriteProtection(std::wostream& stream);

        GlobalWorkbookInfoPtr global_info;
        BaseObjectPtr protection;  // PROTECTION
        std::vector<BaseObjectPtr> hf_pictures;
        std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>> hf_drawings;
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

    class STYLES : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(STYLES)
        bool ParseContent(BinProcessor&) override { return false; }
        std::vector<StylePair> styles;
    };
}
