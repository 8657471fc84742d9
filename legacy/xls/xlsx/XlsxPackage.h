#pragma once
// The XLSX package the legacy workbook conversion writes: relationships,
// the elements of the package tree (single parts, relationship files,
// document properties, content types, the part folders and their content
// items) and the document with its xl folder. The tree is built in memory
// during the conversion and written into a folder in one call; every write
// reports whether all of its files were written.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ooxml/common/TagWriter.h"

namespace oox
{
    class external_items_list;
    class xlsx_drawings_rels;

    // ---- relationships ------------------------------------------------------------------

    // Kinds of the items a drawing or sheet refers to (also the kinds of the
    // external items list).
    enum external_item_kind : int32_t
    {
        typeImage = 1,
        typeChart = 2,
        typeHyperlink = 5,
        typeExternalLink = 9,
        typeOleObject = 10,
        typeActiveX = 11,
        typeControlProps = 13,
    };

    // The relationship type URI of an item kind; empty for kinds without one.
    std::wstring relationship_type_by_kind(int32_t kind);

    class relationship
    {
    public:
        relationship(std::wstring id, std::wstring type, std::wstring target, std::wstring targetMode)
            : Id(std::move(id)), Type(std::move(type)), Target(std::move(target)), TargetMode(std::move(targetMode))
        {
        }
        relationship(const std::wstring& id, int32_t kind, const std::wstring& target, bool external)
            : Id(id), Type(relationship_type_by_kind(kind)), Target(target), TargetMode(external ? L"External" : L"")
        {
        }
        virtual ~relationship() = default;
        relationship(const relationship&) = default;
        relationship& operator=(const relationship&) = default;

        // One "Relationship" element: Id, Type, Target, and TargetMode when
        // there is one.
        virtual void write(std::wostream& stream) const;

        std::wstring Id;
        std::wstring Type;
        std::wstring Target;
        std::wstring TargetMode;
    };

    class rels
    {
    public:
        virtual ~rels() = default;
        void add(const relationship& r) { relationships.push_back(r); }
        bool empty() const noexcept { return relationships.empty(); }
        // The "Relationships" element with every relationship in order.
        virtual void write(std::wostream& stream) const;

        std::vector<relationship> relationships;
    };

    namespace package
    {
        class document;

        // ---- package elements -----------------------------------------------------------

        class element
        {
        public:
            virtual ~element() = default;
            // Writes the element into the existing folder; false when any of
            // its files or folders could not be written.
            [[nodiscard]] virtual bool write(const std::wstring& folder) = 0;
            document* main_document = nullptr;
        };
        using element_ptr = std::shared_ptr<element>;

        // A part whose text (or bytes) is known: written behind the XML
        // declaration as UTF-8, or the bytes unchanged.
        class simple_element : public element
        {
        public:
            simple_element(std::wstring fileName, std::wstring text)
                : file_name(std::move(fileName)), text(std::move(text))
            {
            }
            simple_element(std::wstring fileName, std::string bytes)
                : file_name(std::move(fileName)), bytes(std::move(bytes))
            {
            }
            static std::shared_ptr<simple_element> create(const std::wstring& fileName, const std::wstring& text)
            {
                return std::make_shared<simple_element>(fileName, text);
            }
            [[nodiscard]] bool write(const std::wstring& folder) override;

            std::wstring file_name;
            std::wstring text;
            std::string bytes;
        };
        using simple_element_ptr = std::shared_ptr<simple_element>;

        class rels_file : public element
        {
        public:
            explicit rels_file(std::wstring fileName) : file_name(std::move(fileName)) {}
            static std::shared_ptr<rels_file> create(const std::wstring& fileName)
            {
                return std::make_shared<rels_file>(fileName);
            }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            rels& get_rels() { return rels_; }

            std::wstring file_name;
            rels rels_;
        };
        using rels_file_ptr = std::shared_ptr<rels_file>;

        // The "_rels" folder of the folder it is written into.
        class rels_files : public element
        {
        public:
            void set_rels_file(rels_file_ptr file) { rels_file_ = std::move(file); }
            void add(const std::wstring& id, const std::wstring& type, const std::wstring& target,
                     const std::wstring& targetMode = L"");
            void add(const relationship& r);
            [[nodiscard]] bool write(const std::wstring& folder) override;

            rels_file_ptr rels_file_;
        };

        class core_file : public element
        {
        public:
            [[nodiscard]] bool write(const std::wstring& folder) override;
        };

        class app_file : public element
        {
        public:
            [[nodiscard]] bool write(const std::wstring& folder) override;
        };

        class docProps_files : public element
        {
        public:
            [[nodiscard]] bool write(const std::wstring& folder) override;
            core_file core;
            app_file app;
        };

        class content_types_file : public element
        {
        public:
            content_types_file() : file_name(L"[Content_Types].xml") {}
            void add_default(const std::wstring& extension, const std::wstring& contentType)
            {
                defaults.emplace_back(extension, contentType);
            }
            void add_override(const std::wstring& partName, const std::wstring& contentType)
            {
                overrides.emplace_back(partName, contentType);
            }
            // A default for the extension unless one exists; true.
            bool add_default_for_extension(const std::wstring& extension);
            // Registers the content types of the conversion's external items.
            void add_external_items(const external_items_list& items);
            // The "Types" element.
            void write_types(std::wostream& stream) const;
            [[nodiscard]] bool write(const std::wstring& folder) override;

            std::vector<std::pair<std::wstring, std::wstring>> defaults;
            std::vector<std::pair<std::wstring, std::wstring>> overrides;
            std::wstring file_name;
        };

        class xlsx_content_types_file : public content_types_file
        {
        public:
            xlsx_content_types_file();
        };

        // The pictures and other media are stored by the conversion itself.
        class media : public element
        {
        public:
            explicit media(const external_items_list* items) : items_(items) {}
            [[nodiscard]] bool write(const std::wstring&) override { return true; }
            const external_items_list* items_;
        };

        // ---- content items -------------------------------------------------------------

        // The text of a part and its relationships.
        struct text_content
        {
            lattix::xml::text_stream text;
            rels_file_ptr rels_file_ = rels_file::create(L"");
            rels& get_rels() { return rels_file_->rels_; }
        };

        class sheet_content : public text_content
        {
        public:
            static std::shared_ptr<sheet_content> create() { return std::make_shared<sheet_content>(); }
            void add_rel(const relationship& r) { rels_file_->rels_.add(r); }
            void add_rels(const rels& list)
            {
                for (const relationship& r : list.relationships)
                    add_rel(r);
            }
            rels_file_ptr get_rels_file() { return rels_file_; }
            const std::wstring& get_text() const { return text.str(); }
            std::wstring id;
            // The part as UTF-8 pieces, written one after the other; when
            // there are none the text is written.
            std::vector<std::string> parts;
        };
        using sheet_content_ptr = std::shared_ptr<sheet_content>;

#define OOX_TEXT_CONTENT(Class)                                                                                        \
    class Class : public text_content                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        static std::shared_ptr<Class> create() { return std::make_shared<Class>(); }                                   \
    };                                                                                                                 \
    using Class##_ptr = std::shared_ptr<Class>;
        OOX_TEXT_CONTENT(chart_content)
        OOX_TEXT_CONTENT(activeX_content)
        OOX_TEXT_CONTENT(external_content)
        OOX_TEXT_CONTENT(table_part_content)
        OOX_TEXT_CONTENT(pivot_table_content)
#undef OOX_TEXT_CONTENT

        class pivot_cache_content
        {
        public:
            static std::shared_ptr<pivot_cache_content> create() { return std::make_shared<pivot_cache_content>(); }
            lattix::xml::text_stream records;
            lattix::xml::text_stream definition;
            rels_file_ptr rels_file_ = rels_file::create(L"");
        };
        using pivot_cache_content_ptr = std::shared_ptr<pivot_cache_content>;

        class theme_content
        {
        public:
            theme_content(const char* data, size_t size) : bytes(data, size) {}
            static std::shared_ptr<theme_content> create(const char* data, size_t size)
            {
                return std::make_shared<theme_content>(data, size);
            }
            std::string bytes;
        };
        using theme_content_ptr = std::shared_ptr<theme_content>;

        class customXml_content
        {
        public:
            static std::shared_ptr<customXml_content> create() { return std::make_shared<customXml_content>(); }
            std::string item() const { return item_; }
            std::string props() const { return props_; }
            void set_item(std::string bytes) { item_ = std::move(bytes); }
            void set_props(std::string bytes) { props_ = std::move(bytes); }

        private:
            std::string item_;
            std::string props_;
        };
        using customXml_content_ptr = std::shared_ptr<customXml_content>;

        // A drawing part: its file name, text and relationships.
        struct drawing_part
        {
            std::wstring file_name;
            std::wstring text;
            std::shared_ptr<xlsx_drawings_rels> rels_;
        };

        // A comments part: its file name and text.
        struct comments_part
        {
            std::wstring file_name;
            std::wstring text;
        };

        // ---- part folders ---------------------------------------------------------------

        class sheets_files : public element
        {
        public:
            // 2 dialog sheet, 3 chart sheet, 4 macro sheet, any other worksheet.
            void add_sheet(int kind, sheet_content_ptr sheet);
            [[nodiscard]] bool write(const std::wstring& folder) override;

            std::vector<sheet_content_ptr> worksheets;
            std::vector<sheet_content_ptr> dialogsheets;
            std::vector<sheet_content_ptr> macrosheets;
            std::vector<sheet_content_ptr> chartsheets;
            rels_files* rels_ = nullptr;
        };

        // Numbered parts with relationships of their own.
        template<class Content>
        class numbered_files : public element
        {
        public:
            numbered_files(std::wstring folderName, std::wstring prefix, std::wstring contentType,
                           bool createFolder = true, bool externalLinks = false)
                : folder_name(std::move(folderName)), prefix(std::move(prefix)), content_type(std::move(contentType)),
                  create_folder(createFolder), external_links(externalLinks)
            {
            }
            void add(std::shared_ptr<Content> item) { items.push_back(std::move(item)); }
            [[nodiscard]] bool write(const std::wstring& folder) override;

            std::vector<std::shared_ptr<Content>> items;
            std::wstring folder_name, prefix, content_type;
            bool create_folder;
            bool external_links;
            rels_files* rels_ = nullptr;
        };

        class xl_charts_files : public numbered_files<chart_content>
        {
        public:
            xl_charts_files();
        };
        class xl_activeX_files : public numbered_files<activeX_content>
        {
        public:
            xl_activeX_files();
        };
        class xl_pivot_table_files : public numbered_files<pivot_table_content>
        {
        public:
            xl_pivot_table_files();
        };
        class xl_table_part_files : public numbered_files<table_part_content>
        {
        public:
            xl_table_part_files();
        };
        class xl_externals_files : public numbered_files<external_content>
        {
        public:
            xl_externals_files();
        };

        // Parts named by their creators (query tables, control properties).
        class named_files : public element
        {
        public:
            named_files(std::wstring folderName, std::wstring contentType)
                : folder_name(std::move(folderName)), content_type(std::move(contentType))
            {
            }
            void add(simple_element_ptr item) { items.push_back(std::move(item)); }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            std::vector<simple_element_ptr> items;
            std::wstring folder_name, content_type;
        };

        class xl_query_table_files : public named_files
        {
        public:
            xl_query_table_files();
        };
        class xl_control_props_files : public named_files
        {
        public:
            xl_control_props_files();
        };

        class xl_theme_files : public element
        {
        public:
            void add(theme_content_ptr theme) { themes.push_back(std::move(theme)); }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            std::vector<theme_content_ptr> themes;
            rels_files* rels_ = nullptr;
        };

        class xl_pivot_cache_files : public element
        {
        public:
            void add(pivot_cache_content_ptr cache) { caches.push_back(std::move(cache)); }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            std::vector<pivot_cache_content_ptr> caches;
            rels_files* rels_ = nullptr;
        };

        class xl_customXml_files : public element
        {
        public:
            void add(customXml_content_ptr item) { items.push_back(std::move(item)); }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            std::vector<customXml_content_ptr> items;
            rels_files* rels_ = nullptr;
        };

        class xl_drawings : public element
        {
        public:
            explicit xl_drawings(const std::vector<drawing_part>* parts) : parts_(parts) {}
            static std::shared_ptr<xl_drawings> create(const std::vector<drawing_part>* parts)
            {
                return std::make_shared<xl_drawings>(parts);
            }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            bool vml = false;
            const std::vector<drawing_part>* parts_;
        };

        class xl_comments : public element
        {
        public:
            explicit xl_comments(const std::vector<comments_part>* parts) : parts_(parts) {}
            static std::shared_ptr<xl_comments> create(const std::vector<comments_part>* parts)
            {
                return std::make_shared<xl_comments>(parts);
            }
            [[nodiscard]] bool write(const std::wstring& folder) override;
            const std::vector<comments_part>* parts_;
        };

        // ---- the xl folder and the document ---------------------------------------------

        class xl_files : public element
        {
        public:
            xl_files();
            [[nodiscard]] bool write(const std::wstring& folder) override;

            void add_sheet(int kind, sheet_content_ptr sheet) { sheets_.add_sheet(kind, std::move(sheet)); }
            void add_theme(theme_content_ptr theme) { themes_.add(std::move(theme)); }
            void add_chart(chart_content_ptr chart) { charts_.add(std::move(chart)); }
            void add_activeX(activeX_content_ptr control) { activeXs_.add(std::move(control)); }
            void add_control_props(simple_element_ptr part) { control_props_.add(std::move(part)); }
            void add_external(external_content_ptr link) { externals_.add(std::move(link)); }
            void add_pivot_cache(pivot_cache_content_ptr cache) { pivot_caches_.add(std::move(cache)); }
            void add_pivot_table(pivot_table_content_ptr table) { pivot_tables_.add(std::move(table)); }
            void add_query_table(simple_element_ptr part) { query_tables_.add(std::move(part)); }
            void add_table_part(table_part_content_ptr table) { table_parts_.add(std::move(table)); }
            void set_workbook(element_ptr part) { workbook_ = std::move(part); }
            void set_connections(element_ptr part) { connections_ = std::move(part); }
            void set_styles(element_ptr part) { styles_ = std::move(part); }
            void set_sharedStrings(element_ptr part) { sharedStrings_ = std::move(part); }
            void set_media(const external_items_list* items) { media_ = std::make_shared<media>(items); }
            void set_drawings(std::shared_ptr<xl_drawings> drawings) { drawings_ = std::move(drawings); }
            void set_vml_drawings(std::shared_ptr<xl_drawings> drawings)
            {
                if (drawings) drawings->vml = true;
                vml_drawings_ = std::move(drawings);
            }
            void set_comments(std::shared_ptr<xl_comments> comments) { comments_ = std::move(comments); }
            void set_vba_project() { has_vba_project = is_macro_enabled = true; }
            void set_macros_enabled() { is_macro_enabled = true; }
            void set_attached_toolbars() { has_attached_toolbars = true; }

            rels_files rels_files_;
            sheets_files sheets_;
            xl_theme_files themes_;
            xl_charts_files charts_;
            xl_externals_files externals_;
            xl_pivot_cache_files pivot_caches_;
            xl_pivot_table_files pivot_tables_;
            xl_activeX_files activeXs_;
            xl_query_table_files query_tables_;
            xl_control_props_files control_props_;
            xl_table_part_files table_parts_;
            element_ptr workbook_;
            element_ptr connections_;
            element_ptr styles_;
            element_ptr sharedStrings_;
            std::shared_ptr<media> media_;
            std::shared_ptr<xl_drawings> drawings_;
            std::shared_ptr<xl_drawings> vml_drawings_;
            std::shared_ptr<xl_comments> comments_;
            bool has_vba_project = false;
            bool is_macro_enabled = false;
            bool has_attached_toolbars = false;
        };

        class document : public element
        {
        public:
            virtual content_types_file& get_content_types_file() = 0;
        };

        class xlsx_document : public document
        {
        public:
            xlsx_document();
            // Writes the whole package below the existing folder.
            [[nodiscard]] bool write(const std::wstring& folder) override;
            content_types_file& get_content_types_file() override { return content_types_; }
            void add_customXml(customXml_content_ptr item) { customXml_.add(std::move(item)); }
            xl_files& get_xl_files() { return xl_; }

            xlsx_content_types_file content_types_;
            xl_files xl_;
            xl_customXml_files customXml_;
            docProps_files docProps_;
            rels_files rels_files_;
        };
    }
}
