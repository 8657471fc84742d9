#pragma once
// The workbook-wide state of one legacy workbook conversion, shared by every
// record buffer, grammar processor and record that needs it, and read by the
// converter when it writes the package.
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace CRYPT
{
    class Decryptor;
}

namespace XLS
{
    class BaseObject;
    using BaseObjectPtr = std::shared_ptr<BaseObject>;
    class CELL;
    class Row;

    // One sheet of the workbook, in sheet order.
    struct SheetInfo
    {
        std::wstring state;  // "visible", "hidden" or "veryHidden"
        std::wstring name;
        std::map<int32_t, double> columnWidths;  // characters
        std::map<int32_t, double> rowHeights;    // points
        double defaultColumnWidth = 8.0;
        double defaultRowHeight = 14.4;
        // Row index -> the Row record (empty while only cells were read) and
        // the cells of the row by column.
        std::map<int32_t, std::pair<std::shared_ptr<Row>, std::map<int32_t, std::shared_ptr<CELL>>>> cells;

        SheetInfo() = default;
        SheetInfo(const SheetInfo&) = default;
        SheetInfo& operator=(const SheetInfo&) = default;
        SheetInfo(SheetInfo&&) noexcept = default;
        SheetInfo& operator=(SheetInfo&&) noexcept = default;
    };

    // A colour of a format beyond its palette index: set once a property
    // supplied it; its type (0 automatic, 1 indexed, 2 RGB, 3 theme), an
    // index byte, a tint and a value (RGBA bytes red lowest, a palette index
    // or a theme index, by type).
    struct ColorSpec
    {
        uint8_t set = 0;
        uint8_t type = 0;
        uint8_t index = 0;
        int16_t tint = 0;
        uint32_t value = 0;
    };

    // The border part of a cell format. Two descriptions are the same entry
    // when each side has the same line style and colour, or no line on both
    // (the colour of a side without a line does not count); the extended
    // colours take no part.
    struct BorderDescription
    {
        uint8_t dgLeft = 0, dgRight = 0, dgTop = 0, dgBottom = 0, dgDiag = 0, grbitDiag = 0;
        uint8_t icvLeft = 0, icvRight = 0, icvTop = 0, icvBottom = 0, icvDiag = 0;
        ColorSpec left, right, top, bottom;

        bool Equals(const BorderDescription& o) const noexcept;
        bool operator==(const BorderDescription& o) const noexcept { return Equals(o); }
    };

    // The fill part of a cell format: pattern and the two palette colours
    // decide sameness; the extended colours take no part.
    struct FillDescription
    {
        uint8_t fls = 0, icvFore = 0, icvBack = 0;
        ColorSpec fore, back;

        bool operator==(const FillDescription& o) const noexcept
        {
            return fls == o.fls && icvFore == o.icvFore && icvBack == o.icvBack;
        }
    };

    // The font part of a cell format. Two descriptions are the same entry
    // when everything but the colour is equal and, for the colour, the
    // palette indexes when neither has an extended colour, else the extended
    // colours' type, second type byte, tint and value.
    struct FontDescription
    {
        uint16_t dyHeight = 0;
        bool fItalic = false, fStrikeOut = false, fOutline = false, fShadow = false, fCondense = false, fExtend = false;
        uint16_t icv = 0;
        uint16_t bls = 0;
        uint16_t sss = 0;
        uint16_t scheme = 0;
        uint8_t uls = 0;
        uint8_t bFamily = 0;
        uint8_t bCharSet = 0;
        ColorSpec color;  // index holds the second byte of the stored type word
        std::wstring name;

        bool Equals(const FontDescription& o) const noexcept;
        bool operator==(const FontDescription& o) const noexcept { return Equals(o); }
    };

    // Hashes over what the descriptions compare, so equal ones always meet.
    struct BorderDescriptionHash
    {
        size_t operator()(const BorderDescription& b) const noexcept;
    };
    struct FillDescriptionHash
    {
        size_t operator()(const FillDescription& f) const noexcept;
    };
    struct FontDescriptionHash
    {
        size_t operator()(const FontDescription& f) const noexcept;
    };

    // One entry of the tables of external references: the index of the
    // supporting link, the sheet text that stands for the entry in a 3-D
    // reference (no "!"), and the external-name texts of the link.
    struct XtiEntry
    {
        uint16_t iSupBook = 0;
        std::wstring text;
        std::shared_ptr<const std::vector<std::wstring>> names;
    };

    // The major and minor Latin typefaces of the workbook's theme.
    struct ThemeFonts
    {
        std::wstring major;
        std::wstring minor;
    };

    class GlobalWorkbookInfo
    {
    public:
        // codePage: from the document's summary information (1250 when none
        // was found); converter: the owning converter object, not owned.
        GlobalWorkbookInfo(uint16_t codePage, void* converter);
        ~GlobalWorkbookInfo();
        GlobalWorkbookInfo(const GlobalWorkbookInfo&) = delete;
        GlobalWorkbookInfo& operator=(const GlobalWorkbookInfo&) = delete;

        // Registries of the style sheet: the id of an equal entry registered
        // before, else the next free id.
        int32_t RegisterBorder(const BorderDescription& border);
        // A fill with pattern 0 is fill 0 whatever its colours.
        int32_t RegisterFill(const FillDescription& fill);
        int32_t RegisterFont(const FontDescription& font);
        // -1 for an empty text.
        int32_t RegisterDxf(const std::wstring& dxfXml);
        // The first text given for an index is kept.
        void AddPaletteColour(int32_t index, const std::wstring& colour);

        // Records and unions kept in the maps below hold shared pointers back
        // to this object through their record buffers; the converter calls
        // this when it is done with the workbook so those cycles are broken
        // and everything is freed. Also run by the destructor.
        void ReleaseModel();

        bool has_vba_project = false;
        bool has_macros = false;
        bool workbook_protected = false;
        std::string narrowText;
        int32_t lcid = -1;
        uint16_t code_page = 0;
        std::shared_ptr<CRYPT::Decryptor> decryptor;
        uint64_t value64 = 0;
        std::wstring password;

        std::unordered_map<BorderDescription, int32_t, BorderDescriptionHash> border_registry;
        std::unordered_map<FillDescription, int32_t, FillDescriptionHash> fill_registry;
        std::unordered_map<FontDescription, int32_t, FontDescriptionHash> font_registry;
        // The registered descriptions in id order (the style sheet's lists).
        std::vector<BorderDescription> border_list;
        std::vector<FillDescription> fill_list;
        std::vector<FontDescription> font_list;

        std::map<int32_t, int32_t> font_charsets;  // bCharSet -> bFamily; the first font wins
        std::map<int32_t, std::wstring> palette_colours;

        std::vector<BaseObjectPtr> fonts;
        BaseObjectPtr fonts_holder;

        int32_t current_sheet = 0;  // 1-based; 0 while the globals are read
        int32_t axis_id_counter = 0x2000000;
        int32_t value32 = 1;

        std::map<std::wstring, BaseObjectPtr> connections_by_name;
        std::map<uint16_t, BaseObjectPtr> connections_by_stream_id;
        int16_t current_pivot_stream_id = 0;
        std::map<uint16_t, int32_t> pivot_cache_index_by_stream_id;
        std::map<uint16_t, BaseObjectPtr> pivot_caches_by_stream_id;
        std::vector<BaseObjectPtr> pivot_cache_definitions;
        std::vector<bool> pivot_field_all_items;
        std::vector<bool> pivot_field_short_indexes;
        std::vector<std::wstring> pivot_formula_names;
        std::vector<std::wstring> pivot_cache_field_names;
        std::map<std::wstring, BaseObjectPtr> pivot_views_by_name;

        uint32_t shared_string_count = 0;
        std::vector<std::wstring> extra_strings;
        std::vector<SheetInfo> sheets;

        std::wstring temp_folder;
        std::wstring output_folder;

        int32_t version = 0x0600;
        int32_t conditional_format_rule_count = 0;
        int32_t cell_xf_count = 0;
        int32_t style_xf_count = 0;
        int32_t differential_format_count = 0;
        std::map<std::wstring, int32_t> dxf_ids;
        std::vector<std::wstring> dxf_list;

        void* converter = nullptr;

        // ---- formula text --------------------------------------------------
        // The external-reference lists (one per supporting link) and the
        // external sheet table (one per XTI entry, indexed by 3-D references).
        std::vector<XtiEntry> external_book_table;
        std::vector<XtiEntry> external_sheet_table;
        // Every defined name in name-record order (name tokens index it from
        // 1), and each name's formula texts by scope (0 the workbook, i the
        // sheet index of the name record; only the scopes the names have).
        std::vector<std::wstring> defined_names;
        std::map<std::wstring, std::map<uint16_t, std::wstring>> name_scope_formulas;
        // How often each written defined name was written, by name and scope.
        std::map<std::wstring, int32_t> defined_name_counts;
        // The sheet names of the supporting link whose names are rendered.
        std::vector<std::wstring> current_external_sheet_names;
        // A token of a function with a variable argument count was read.
        bool var_arg_function_read = false;
        // The number the next external workbook link gets.
        int32_t external_link_counter = 1;

        // ---- formats -------------------------------------------------------
        // Every XF record's position in its own output list (cellXfs for cell
        // formats, cellStyleXfs for style formats), by its ordinal among all
        // XF records, and whether it is a style format.
        std::vector<int32_t> xf_positions;
        std::vector<bool> xf_is_style;
        // The cellXfs position of a cell's format index; -1 when the index
        // names no cell format.
        int32_t CellXfPosition(uint32_t ixfe) const;
        // The cellStyleXfs position of a style format index; -1 when the
        // index names no style format.
        int32_t StyleXfPosition(uint32_t ixfe) const;

        // The theme part (UTF-8 XML) and its fonts; empty without a theme.
        std::string theme_xml;
        std::shared_ptr<ThemeFonts> theme_fonts;

        // Dates count from 1904.
        bool date1904 = false;
        // Side streams kept for the writers of controls and lists.
        std::shared_ptr<const std::vector<uint8_t>> controls_data;
        std::shared_ptr<const std::vector<uint8_t>> list_data;
        std::wstring fonts_folder;
    };
}
