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

    // The border part of a cell format (one byte per field).
    struct BorderInfo
    {
        uint8_t dgLeft = 0, dgRight = 0, dgTop = 0, dgBottom = 0, dgDiag = 0, grbitDiag = 0;
        uint8_t icvLeft = 0, icvRight = 0, icvTop = 0, icvBottom = 0, icvDiag = 0;
        // Extended line colours: not part of sameness.
        std::wstring leftColorExt, rightColorExt, topColorExt, bottomColorExt;

        bool operator==(const BorderInfo& o) const noexcept;
    };

    // The fill part of a cell format.
    struct FillInfo
    {
        uint8_t fls = 0, icvFore = 0, icvBack = 0;
        // Extended colours: not part of sameness.
        std::wstring foreColorExt, backColorExt;

        bool operator==(const FillInfo& o) const noexcept
        {
            return fls == o.fls && icvFore == o.icvFore && icvBack == o.icvBack;
        }
    };

    // The extended text colour of a font.
    struct FontColorExt
    {
        bool present = false;  // not part of sameness
        uint8_t xclrType = 0;
        uint8_t reserved = 0;  // the second byte stored with the type
        double tint = 0.0;
        uint32_t value = 0;
    };

    // The font part of a cell format.
    struct FontInfo
    {
        uint16_t dyHeight = 0;
        bool fItalic = false, fStrikeOut = false, fOutline = false, fShadow = false, fCondense = false, fExtend = false;
        uint16_t icv = 0;
        uint16_t bls = 0;
        uint16_t sss = 0;
        uint8_t scheme = 0;
        uint8_t uls = 0;
        uint8_t bFamily = 0;
        uint8_t bCharSet = 0;
        FontColorExt colorExt;
        std::wstring name;

        bool operator==(const FontInfo& o) const noexcept;
    };

    struct BorderInfoHash
    {
        size_t operator()(const BorderInfo& b) const noexcept;
    };
    struct FillInfoHash
    {
        size_t operator()(const FillInfo& f) const noexcept;
    };
    struct FontInfoHash
    {
        size_t operator()(const FontInfo& f) const noexcept;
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
        int32_t RegisterBorder(const BorderInfo& border);
        // A fill with pattern 0 is fill 0 whatever its colours.
        int32_t RegisterFill(const FillInfo& fill);
        int32_t RegisterFont(const FontInfo& font);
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

        std::unordered_map<BorderInfo, int32_t, BorderInfoHash> border_registry;
        std::unordered_map<FillInfo, int32_t, FillInfoHash> fill_registry;
        std::unordered_map<FontInfo, int32_t, FontInfoHash> font_registry;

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
    };
}
