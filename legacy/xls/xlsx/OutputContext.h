#pragma once
// The output context of the legacy workbook conversion: it collects the
// sheets with their sections and relationships, the hyperlinks, the charts,
// external links and tables, the numbered part registrations and the
// workbook sections, and at the end hands everything to the package.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "legacy/xls/xlsx/XlsxPackage.h"

namespace oox
{
    // ---- external items (pictures, charts, embedded objects, controls) --------------------

    struct external_item
    {
        int32_t pic_index = -1;
        std::wstring target;
        int32_t kind = 0;
        bool internal = true;
        std::wstring id;
    };

    class external_items_list
    {
    public:
        std::wstring add_picture(const std::wstring& target, int32_t pictureIndex);
        std::wstring add_chart(std::wstring& target);
        std::wstring add_ole_object(const std::wstring& programId, std::wstring& target);
        std::wstring add_activeX(std::wstring& target);
        std::wstring add_ctrl_prop(std::wstring& target);
        std::wstring find_picture_by_target(const std::wstring& target, bool& internal) const;
        std::wstring find_picture_by_index(int32_t index, std::wstring& target, bool& internal) const;
        void create_media_folder(const std::wstring& outputFolder);
        void create_activeX_folder(const std::wstring& outputFolder);
        void create_embeddings_folder(const std::wstring& outputFolder);
        std::wstring media_folder() const { return media_path_; }
        std::wstring activeX_folder() const { return activeX_path_; }
        std::wstring embeddings_folder() const { return embeddings_path_; }
        const std::vector<external_item>& items() const { return items_; }

    private:
        std::wstring add_numbered(int32_t kind, uint64_t& counter, const wchar_t* idPrefix, const std::wstring& stem,
                                  const std::wstring& extension, std::wstring& target);
        uint64_t charts_ = 0, pictures_ = 0, activeXs_ = 0, oleObjects_ = 0, ctrlProps_ = 0;
        std::wstring media_path_, activeX_path_, embeddings_path_;
        std::vector<external_item> items_;
    };

    // ---- drawing relationships -------------------------------------------------------------

    class xlsx_drawings_rels
    {
    public:
        static std::shared_ptr<xlsx_drawings_rels> create() { return std::make_shared<xlsx_drawings_rels>(); }
        // Appends an item unless one with the same id and target exists.
        void add_item(bool internal, const std::wstring& id, const std::wstring& target, int32_t kind);
        // One relationship per item, in order.
        void append_to(rels& list) const;

        struct item
        {
            bool internal;
            std::wstring id;
            std::wstring target;
            int32_t kind;
        };
        std::vector<item> items;
    };

    // ---- charts, external links, table parts ----------------------------------------------

    // The body and relationships of one chart or external-link part.
    class oox_part_context
    {
    public:
        oox_part_context(std::wstring rootName, std::vector<std::pair<std::wstring, std::wstring>> rootAttributes)
            : root_(std::move(rootName)), attributes_(std::move(rootAttributes))
        {
        }
        virtual ~oox_part_context() = default;
        std::wostream& get_stream() { return body_; }
        void add_rels(bool inside, const std::wstring& id, const std::wstring& target, int32_t kind);
        virtual void dump_rels(rels& list) const = 0;
        void write_to(std::wostream& stream) const;

    protected:
        struct item
        {
            bool inside;
            std::wstring id;
            std::wstring target;
            int32_t kind;
        };
        std::vector<item> items_;

    private:
        std::wstring root_;
        std::vector<std::pair<std::wstring, std::wstring>> attributes_;
        lattix::xml::text_stream body_;
    };

    class oox_chart_context : public oox_part_context
    {
    public:
        oox_chart_context();
        static std::shared_ptr<oox_chart_context> create() { return std::make_shared<oox_chart_context>(); }
        void dump_rels(rels& list) const override;
    };

    class oox_external_context : public oox_part_context
    {
    public:
        oox_external_context();
        static std::shared_ptr<oox_external_context> create() { return std::make_shared<oox_external_context>(); }
        void dump_rels(rels& list) const override;
    };

    class xlsx_tables_context
    {
    public:
        void add_table_part(const std::wstring& text)
        {
            if (!text.empty()) tables_.push_back(text);
        }
        size_t count() const noexcept { return tables_.size(); }
        void write_table_part(size_t index, std::wostream& out) const;

    private:
        std::vector<std::wstring> tables_;
    };

    // ---- hyperlinks and comments --------------------------------------------------------------

    class xlsx_hyperlinks
    {
    public:
        // Stores a link and returns its id ("hId" N).
        std::wstring add(const std::wstring& ref, const std::wstring& target, const std::wstring& display,
                         bool external);
        void write_section(std::wostream& stream) const;
        void append_relationships(rels& list) const;
        bool empty() const noexcept { return links_.empty(); }

        struct link
        {
            std::wstring ref, display, location, id, type;
        };
        const std::vector<link>& links() const noexcept { return links_; }

    private:
        std::vector<link> links_;
    };

    struct _xlsx_comment
    {
        std::wstring ref;
        int32_t column = 0;
        int32_t row = 0;
        int32_t flags = 0;
        std::wstring author;
        std::wstring text;
    };

    class xlsx_comments
    {
    public:
        void add(const _xlsx_comment& comment);
        void write_part(std::wostream& stream) const;
        bool empty() const noexcept { return comments_.empty(); }

    private:
        std::vector<std::wstring> authors_;
        std::vector<_xlsx_comment> comments_;
    };

    // ---- sheets ------------------------------------------------------------------------------

    class xlsx_xml_worksheet
    {
    public:
        static std::shared_ptr<xlsx_xml_worksheet> create() { return std::make_shared<xlsx_xml_worksheet>(); }

        std::wostream& sheet_pr() { return sheet_pr_; }
        std::wostream& dimension() { return dimension_; }
        std::wostream& sheet_views() { return sheet_views_; }
        std::wostream& sheet_format_pr() { return sheet_format_pr_; }
        std::wostream& cols() { return cols_; }
        std::wostream& sheet_data() { return sheet_data_; }
        std::wostream& sheet_protection() { return sheet_protection_; }
        std::wostream& auto_filter() { return auto_filter_; }
        std::wostream& custom_sheet_views() { return custom_sheet_views_; }
        std::wostream& merge_cells() { return merge_cells_; }
        std::wostream& conditional_formatting() { return conditional_formatting_; }
        std::wostream& data_validations() { return data_validations_; }
        std::wostream& hyperlinks() { return hyperlinks_; }
        std::wostream& page_setup() { return page_setup_; }
        std::wostream& drawing() { return drawing_; }
        std::wostream& picture() { return picture_; }
        std::wostream& ole_objects() { return ole_objects_; }
        std::wostream& controls() { return controls_; }
        std::wostream& table_parts() { return table_parts_; }
        rels& sheet_rels() { return sheet_rels_; }

        using link = std::pair<std::wstring, std::wstring>;
        void set_drawing_link(const std::wstring& file, const std::wstring& id) { drawing_link_ = {file, id}; }
        void set_comments_link(const std::wstring& file, const std::wstring& id) { comments_link_ = {file, id}; }
        void set_legacy_drawing_link(const std::wstring& file, const std::wstring& id) { vml_link_ = {file, id}; }
        void set_legacy_drawing_hf_link(const std::wstring& file, const std::wstring& id) { vml_hf_link_ = {file, id}; }
        link drawing_link() const { return drawing_link_; }
        link comments_link() const { return comments_link_; }
        link legacy_drawing_link() const { return vml_link_; }
        link legacy_drawing_hf_link() const { return vml_hf_link_; }

        // The sheet part's XML as UTF-8 pieces in order; the sections are
        // moved into them (the sheet is empty afterwards).
        void write_to(std::vector<std::string>& parts);

        std::wstring name;
        std::wstring state;
        int32_t kind = 1;
        int32_t sheet_id = 0;

    private:
        // UTF-8 text: a sheet's cells are most of what a conversion holds.
        lattix::xml::utf8_text_stream sheet_pr_, dimension_, sheet_views_, sheet_format_pr_, cols_, sheet_data_,
            sheet_protection_, auto_filter_, custom_sheet_views_, merge_cells_, conditional_formatting_,
            data_validations_, hyperlinks_, page_setup_, drawing_, picture_, ole_objects_, controls_, table_parts_;
        rels sheet_rels_;
        link drawing_link_, comments_link_, vml_link_, vml_hf_link_;
    };
    using xlsx_xml_worksheet_ptr = std::shared_ptr<xlsx_xml_worksheet>;

    // The drawing parts of the workbook (DrawingML and VML). Drawing objects
    // are not converted yet: the lists stay empty.
    class xlsx_drawing_context_handle
    {
    public:
        std::vector<package::drawing_part> drawings;
        std::vector<package::drawing_part> vml_drawings;
    };

    // The comments parts of the workbook (not converted yet: empty).
    class xlsx_comments_context_handle
    {
    public:
        std::vector<package::comments_part> parts;
    };

    // The drawing objects of one sheet (not converted yet: none).
    class xlsx_sheet_drawing_context
    {
    public:
        void write_ole_objects(std::wostream&) const {}
        void write_controls(std::wostream&) const {}
        void dump_rels_sheet(rels& list) const { sheet_rels_->append_to(list); }
        bool empty() const noexcept { return true; }

    private:
        std::shared_ptr<xlsx_drawings_rels> sheet_rels_ = xlsx_drawings_rels::create();
    };

    // The comments of one sheet (not converted yet: none).
    class xlsx_comments_context
    {
    public:
        bool empty() const noexcept { return comments_.empty(); }
        const xlsx_comments& comments() const { return comments_; }

    private:
        xlsx_comments comments_;
    };

    class table_state
    {
    public:
        xlsx_hyperlinks hyperlinks;
        xlsx_sheet_drawing_context drawing_context;
        xlsx_comments_context comments;
    };
    using table_state_ptr = std::shared_ptr<table_state>;

    class table_state_stack
    {
    public:
        void push() { states_.push_back(std::make_shared<table_state>()); }
        table_state& current();
        xlsx_comments_context& current_comments() { return current().comments; }
        xlsx_sheet_drawing_context& current_drawing() { return current().drawing_context; }
        std::wstring add_hyperlink(const std::wstring& ref, const std::wstring& target, const std::wstring& display,
                                   bool external)
        {
            return current().hyperlinks.add(ref, target, display, external);
        }
        void write_hyperlinks(std::wostream& out) { current().hyperlinks.write_section(out); }
        void dump_hyperlink_rels(rels& list) { current().hyperlinks.append_relationships(list); }
        void write_controls(std::wostream& out) { current().drawing_context.write_controls(out); }
        void write_ole_objects(std::wostream& out) { current().drawing_context.write_ole_objects(out); }
        void dump_drawing_rels(rels& list) { current().drawing_context.dump_rels_sheet(list); }
        // Drawings and comments become parts of their own (none yet).
        void finish_drawings(xlsx_xml_worksheet& sheet);
        size_t size() const noexcept { return states_.size(); }

    private:
        std::vector<table_state_ptr> states_;
    };

    // ---- the output context --------------------------------------------------------------------

    class xlsx_output_context
    {
    public:
        explicit xlsx_output_context(package::xlsx_document& document);
        xlsx_output_context(const xlsx_output_context&) = delete;
        xlsx_output_context& operator=(const xlsx_output_context&) = delete;

        bool start_sheet();
        // The sheet being converted; throws std::runtime_error("internal
        // error") before the first sheet.
        xlsx_xml_worksheet& current_sheet();
        void set_sheet_kind(int32_t kind);
        void set_sheet_name(const std::wstring& name);
        void set_sheet_state(const std::wstring& state);
        void set_sheet_id(int32_t id);
        void end_sheet();

        void start_chart() { charts_.push_back(oox_chart_context::create()); }
        oox_chart_context& current_chart();
        void start_external() { externals_.push_back(oox_external_context::create()); }
        oox_external_context& current_external();

        table_state_stack& sheet_states() { return states_; }
        xlsx_sheet_drawing_context& sheet_drawing_context();
        xlsx_comments_context& sheet_comments_context();
        external_items_list& external_items() { return external_items_; }
        xlsx_tables_context& tables() { return tables_; }

        void add_query_table(const std::wstring& xml);
        void add_table_part();
        void add_control_props(const std::wstring& fileName, const std::wstring& xml);
        void set_connections(const std::wstring& text)
        {
            if (!text.empty()) connections_ = text;
        }

        // Assembles the workbook and hands every part to the package.
        void finish();

        lattix::xml::text_stream shared_strings;
        lattix::xml::text_stream defined_names;
        lattix::xml::text_stream book_views;
        lattix::xml::text_stream custom_views;
        lattix::xml::text_stream workbook_pr;
        lattix::xml::text_stream workbook_protection;

    private:
        package::xlsx_document& document_;
        external_items_list external_items_;
        table_state_stack states_;
        xlsx_tables_context tables_;
        std::vector<std::shared_ptr<oox_chart_context>> charts_;
        std::vector<std::shared_ptr<oox_external_context>> externals_;
        uint64_t drawing_counter_ = 1;
        std::map<int32_t, size_t> sheet_order_;
        std::vector<xlsx_xml_worksheet_ptr> sheets_;
        std::wstring connections_;
        std::map<std::wstring, std::wstring> query_tables_;
        std::map<std::wstring, std::wstring> control_props_;
        std::shared_ptr<xlsx_drawing_context_handle> drawing_handle_ = std::make_shared<xlsx_drawing_context_handle>();
        std::shared_ptr<xlsx_comments_context_handle> comments_handle_ =
            std::make_shared<xlsx_comments_context_handle>();
    };
}
