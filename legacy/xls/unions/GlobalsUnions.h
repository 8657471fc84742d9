#pragma once
// The unions of the workbook globals: formatting (fonts, number formats, cell
// formats, styles, table styles, theme), the shared strings, defined names,
// supporting links, the sheet list and the small blocks the globals read.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/unions/Unions.h"

namespace XLS
{
    class Lbl;
    class SupBook;
    class ExternSheet;
    class XF;

    // ---- formatting ---------------------------------------------------------------------

    class XFS : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(XFS)
        bool ParseContent(BinProcessor& processor) override;
        // "cellStyleXfs" and "cellXfs".
        int WriteXlsx(std::wostream& stream) override;
        // Pairs every format with its extension record (by the XF ordinal)
        // and registers its border, fill and font.
        void ApplyExtensions();

        uint64_t xf_counters[2] = {0, 0};
        std::vector<BaseObjectPtr> cell_xfs;
        std::vector<BaseObjectPtr> style_xfs;
        std::vector<BaseObjectPtr> xf_exts;
        BaseObjectPtr xf_crc;
    };

    class Parenthesis_STYLES_1 : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(Parenthesis_STYLES_1)
        bool ParseContent(BinProcessor& processor) override;
        BaseObjectPtr style_ext;
        BaseObjectPtr style;
    };

    class TABLESTYLES : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(TABLESTYLES)
        bool ParseContent(BinProcessor& processor) override;
        int WriteXlsx(std::wostream& stream) override;

        struct Entry
        {
            BaseObjectPtr table_style;
            std::vector<BaseObjectPtr> style_elements;
        };
        BaseObjectPtr table_styles;
        std::vector<Entry> entries;
    };

    class Parenthesis_TABLESTYLES_1 : public CompositeObject, public ABNFParenthesis
    {
    public:
        XLS_UNION_IDENTITY(Parenthesis_TABLESTYLES_1)
        XLS_GROUP_READ()
        bool ParseContent(BinProcessor& processor) override;
    };

    // The theme record and the continuation records of its package.
    class THEME : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(THEME)
        bool ParseContent(BinProcessor& processor) override;
        BaseObjectPtr theme_record;
    };

    class Parenthesis_FONTLIST_1 : public CompositeObject, public ABNFParenthesis
    {
    public:
        XLS_UNION_IDENTITY(Parenthesis_FONTLIST_1)
        XLS_GROUP_READ()
        bool ParseContent(BinProcessor& processor) override;
    };

    class FONTLIST : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(FONTLIST)
        bool ParseContent(BinProcessor& processor) override;
    };

    // Palette, fonts, number formats, cell formats, differential formats,
    // styles, table styles and theme.
    class FORMATTING : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(FORMATTING)
        bool ParseContent(BinProcessor& processor) override;
        // "numFmts".
        int WriteNumberFormats(std::wostream& stream);
        // Cell formats, cell styles, "dxfs", table styles and "colors".
        int WriteFormatsAndStyles(std::wostream& stream);
        // Copies the properties of built-in style extensions onto their style
        // formats, then lets the cell formats take their extensions.
        void Finish();

        BaseObjectPtr styles;
        BaseObjectPtr cell_formats;
        std::vector<BaseObjectPtr> number_formats;
        BaseObjectPtr palette;
        BaseObjectPtr client_colours;
        std::vector<BaseObjectPtr> differential_formats;
        BaseObjectPtr table_styles;
        BaseObjectPtr theme;
        GlobalWorkbookInfoPtr global_info;
    };

    // ---- strings and names ----------------------------------------------------------------

    class SHAREDSTRINGS : public CompositeObject
    {
    public:
        explicit SHAREDSTRINGS(uint16_t codePage = 0) : code_page(codePage) {}
        XLS_UNION_IDENTITY(SHAREDSTRINGS)
        bool ParseContent(BinProcessor& processor) override;
        // The "si" items of the table.
        int WriteXlsx(std::wostream& stream) override;
        uint16_t code_page;
        int32_t string_count = 0;
    };

    // One defined name and its companion records.
    class LBL : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(LBL)
        bool ParseContent(BinProcessor& processor) override;
        // At most one "definedName" element.
        int WriteXlsx(std::wostream& stream) override;

        BaseObjectPtr lbl;
        BaseObjectPtr name_publish;
        BaseObjectPtr name_cmt;
        BaseObjectPtr name_fn_grp12;
        GlobalWorkbookInfoPtr global_info;
    };

    // One supporting link: the link, its external names, its cached sheets
    // and the ExternSheet record after it.
    class SUPBOOK : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(SUPBOOK)
        bool ParseContent(BinProcessor& processor) override;
        // The content of one external-link part ("externalBook" or
        // "ddeLink"); nothing for this workbook's own references and add-ins.
        int WriteXlsx(std::wostream& stream) override;
        int WriteDdeLink(std::wostream& stream);
        int WriteExternalBook(std::wostream& stream);
        // The link refers to another workbook.
        bool IsExternalBook() const;

        struct XctGroup
        {
            BaseObjectPtr xct;
            std::vector<BaseObjectPtr> crns;
        };
        BaseObjectPtr supbook;
        BaseObjectPtr extern_sheet;
        std::vector<BaseObjectPtr> extern_names;
        std::vector<XctGroup> xct_groups;
        GlobalWorkbookInfoPtr global_info;
        std::wstring link_target;
        int32_t book_index = -1;
        // Workbook-level external names and their formula texts.
        std::map<std::wstring, std::wstring> name_map;
        // The text formulas print for each external name, in name order.
        std::shared_ptr<std::vector<std::wstring>> name_texts = std::make_shared<std::vector<std::wstring>>();
    };

    class Parenthesis_SUPBOOK_1 : public CompositeObject, public ABNFParenthesis
    {
    public:
        XLS_UNION_IDENTITY(Parenthesis_SUPBOOK_1)
        XLS_GROUP_READ()
        bool ParseContent(BinProcessor& processor) override;
    };

    // ---- small blocks ---------------------------------------------------------------------

    class BUNDLESHEET : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(BUNDLESHEET)
        bool ParseContent(BinProcessor& processor) override;
    };

    class FNGROUPS : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(FNGROUPS)
        bool ParseContent(BinProcessor& processor) override;
    };

    class DOCROUTE : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(DOCROUTE)
        bool ParseContent(BinProcessor& processor) override;
    };

    class INTERFACE_T : public CompositeObject
    {
    public:
        BaseObjectPtr Clone() override { return std::make_shared<INTERFACE_T>(*this); }
        const std::string& ClassName() const override
        {
            static const std::string name("INTERFACE");
            return name;
        }
        int ObjectKind() const override { return UnionKind::INTERFACE_T; }
        bool ParseContent(BinProcessor& processor) override;
    };

    class BIGNAME : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(BIGNAME)
        bool ParseContent(BinProcessor& processor) override;
        BaseObjectPtr big_name;
    };

    class BACKGROUND : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(BACKGROUND)
        bool ParseContent(BinProcessor& processor) override;
        int WriteXlsx(std::wostream&) override { return 0; }
        GlobalWorkbookInfoPtr global_info;
        BaseObjectPtr bk_him;
    };

    class IMDATAOBJECT : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(IMDATAOBJECT)
        bool ParseContent(BinProcessor& processor) override;
        BaseObjectPtr im_data;
    };

    class HLINK : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(HLINK)
        bool ParseContent(BinProcessor& processor) override;
        BaseObjectPtr hlink;
        BaseObjectPtr hlink_tooltip;
    };

    // A chart group: the members the chart writers choose its element by.
    // The chart substream grammar that fills them is not part of this
    // reader; the members stay empty until it is.
    class CRT : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(CRT)
        bool ParseContent(BinProcessor&) override { return false; }
        // The DrawingML chart element of the group, by its chart-type record
        // and 3-D flag; updates the chart kind for stock, doughnut and bubble
        // charts.
        std::wstring ChartTypeElement();

        BaseObjectPtr chart_type_record;       // Area, Bar, BopPop, Line, Pie, Radar, RadarArea, Scatter, Surf
        BaseObjectPtr chart3d;                 // Chart3d, when the group is 3-D
        std::vector<BaseObjectPtr> drop_bars;  // DROPBAR
        BaseObjectPtr chart_format;            // ChartFormat
        // Doughnut hole size of a pie, bubble flag of a scatter, shading flag
        // of a surface, gap of the first and second up/down bars: the values
        // of the records the chart reader will fill.
        uint16_t pie_donut_size = 0;
        bool scatter_bubbles = false;
        bool surface_shading = false;
        bool varied_colours = false;
        std::vector<int16_t> drop_bar_gaps;
        int32_t chart_kind = 0;
    };
}
