#include "legacy/xls/xlsx/XlsxPackage.h"

#include <ostream>

#include "legacy/xls/xlsx/OutputContext.h"
#include "ooxml/package/DocProps.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

namespace oox
{
    namespace
    {
        const wchar_t* const kRelationshipsNamespace = L"http://schemas.openxmlformats.org/package/2006/relationships";
        const wchar_t* const kRelsContentType = L"application/vnd.openxmlformats-package.relationships+xml";
        const char kDeclaration[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

        std::wstring Join(const std::wstring& folder, const std::wstring& name) { return folder + L"/" + name; }

        // Creates the folder (an existing one is fine); a folder that cannot
        // be made shows when its files are written.
        std::wstring MakeFolder(const std::wstring& parent, const std::wstring& name)
        {
            const std::wstring path = Join(parent, name);
            (void)NSDirectory::CreateDirectory(path);  // failure shows at the first file written into it
            return path;
        }

        bool WriteBytes(const std::wstring& path, const char* data, size_t size)
        {
            NSFile::CFileBinary file;
            if (!file.CreateFileW(path)) return false;
            const bool written = size == 0 || file.WriteFile(data, size);
            const bool closed = file.CloseFile();
            if (written && closed) return true;
            (void)NSFile::CFileBinary::Remove(path);  // a part written in part is no part
            return false;
        }

        // The declaration, then the pieces one after the other.
        bool WriteXmlParts(const std::wstring& path, const std::vector<std::string>& parts)
        {
            NSFile::CFileBinary file;
            if (!file.CreateFileW(path)) return false;
            bool written = file.WriteFile(kDeclaration, sizeof(kDeclaration) - 1);
            for (const std::string& part : parts)
                written = written && (part.empty() || file.WriteFile(part.data(), part.size()));
            const bool closed = file.CloseFile();
            if (written && closed) return true;
            (void)NSFile::CFileBinary::Remove(path);  // a part written in part is no part
            return false;
        }

        // The declaration, then the text as UTF-8.
        bool WriteXmlText(const std::wstring& path, const std::wstring& text)
        {
            std::string bytes(kDeclaration);
            bytes += NSUnicode::WideToUtf8(text);
            return WriteBytes(path, bytes.data(), bytes.size());
        }

        bool WriteRels(const package::rels_file_ptr& file, const std::wstring& folder, const std::wstring& name)
        {
            file->file_name = name;
            package::rels_files holder;
            holder.set_rels_file(file);
            return holder.write(folder);
        }
    }

    std::wstring relationship_type_by_kind(int32_t kind)
    {
        switch (kind)
        {
            case typeImage: return L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
            case typeChart: return L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
            case typeExternalLink:
                return L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLinkPath";
            case typeActiveX: return L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/control";
            case typeControlProps:
                return L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/ctrlProp";
            default: return std::wstring();
        }
    }

    void relationship::write(std::wostream& stream) const
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, L"Relationship");
        element.WriteAttribute(L"Id", Id);
        element.WriteAttribute(L"Type", Type);
        element.WriteAttribute(L"Target", Target);
        if (!TargetMode.empty()) element.WriteAttribute(L"TargetMode", TargetMode);
    }

    void rels::write(std::wostream& stream) const
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag root(writer, L"Relationships");
        root.WriteAttribute(L"xmlns", kRelationshipsNamespace);
        for (const relationship& r : relationships)
        {
            writer.ClosePendingStartTag();
            r.write(stream);
        }
    }

    namespace package
    {
        // ---- single parts ----------------------------------------------------------------

        bool simple_element::write(const std::wstring& folder)
        {
            const std::wstring path = Join(folder, file_name);
            if (!bytes.empty()) return WriteBytes(path, bytes.data(), bytes.size());
            return WriteXmlText(path, text);
        }

        bool rels_file::write(const std::wstring& folder)
        {
            lattix::xml::text_stream stream;
            rels_.write(stream);
            return simple_element(file_name, stream.text()).write(folder);
        }

        void rels_files::add(const std::wstring& id, const std::wstring& type, const std::wstring& target,
                             const std::wstring& targetMode)
        {
            if (rels_file_) rels_file_->rels_.add(relationship(id, type, target, targetMode));
        }

        void rels_files::add(const relationship& r)
        {
            if (rels_file_) rels_file_->rels_.add(r);
        }

        bool rels_files::write(const std::wstring& folder)
        {
            const std::wstring path = MakeFolder(folder, L"_rels");
            return !rels_file_ || rels_file_->write(path);
        }

        // The document properties come from the package layer's parts; their
        // texts carry the declaration already.
        bool core_file::write(const std::wstring& folder)
        {
            OOX::CCore core(nullptr);
            core.m_sRevision = std::wstring(L"1");
            const std::string bytes = NSUnicode::WideToUtf8(core.ToXmlText());
            return WriteBytes(Join(folder, L"core.xml"), bytes.data(), bytes.size());
        }

        bool app_file::write(const std::wstring& folder)
        {
            // The application name comes from the environment; the part
            // escapes it like any other text.
            OOX::CApp app(nullptr);
            app.SetApplication();
            const std::string bytes = NSUnicode::WideToUtf8(app.ToXmlText());
            return WriteBytes(Join(folder, L"app.xml"), bytes.data(), bytes.size());
        }

        bool docProps_files::write(const std::wstring& folder)
        {
            const std::wstring path = MakeFolder(folder, L"docProps");
            const bool coreWritten = core.write(path);
            const bool appWritten = app.write(path);
            return coreWritten && appWritten;
        }

        // ---- content types --------------------------------------------------------------

        bool content_types_file::add_default_for_extension(const std::wstring& extension)
        {
            for (const auto& [ext, type] : defaults)
                if (ext == extension) return true;
            static const std::pair<const wchar_t*, const wchar_t*> kTypes[] = {
                {L"eps", L"image/x-eps"},
                {L"wmf", L"image/x-wmf"},
                {L"emf", L"image/x-emf"},
                {L"gif", L"image/x-gif"},
                {L"png", L"image/x-png"},
                {L"jpg", L"image/x-jpeg"},
                {L"jpeg", L"image/x-jpeg"},
                {L"tiff", L"image/x-tiff"},
                {L"bmp", L"image/bmp"},
                {L"pdf", L"application/pdf"},
                {L"wav", L"audio/wav"},
                {L"bin", L"application/vnd.openxmlformats-officedocument.oleObject"},
                {L"xlsx", L"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
                {L"xls", L"application/vnd.ms-excel"},
                {L"doc", L"application/vnd.ms-word"},
                {L"vsd", L"application/vnd.visio"},
                {L"vsdx", L"application/vnd.ms-visio.drawing"}};
            std::wstring contentType;
            for (const auto& [ext, type] : kTypes)
                if (extension == ext)
                {
                    contentType = type;
                    break;
                }
            add_default(extension, contentType);
            return true;
        }

        void content_types_file::add_external_items(const external_items_list& items)
        {
            for (const external_item& item : items.items())
            {
                if (!item.internal) continue;
                const size_t dot = item.target.rfind(L'.');
                const std::wstring extension =
                    dot == std::wstring::npos || dot == 0 ? std::wstring() : item.target.substr(dot + 1);
                switch (item.kind)
                {
                    case typeImage: (void)add_default_for_extension(extension); break;
                    case typeOleObject:
                        if (extension == L"xls" || extension == L"doc")
                            (void)add_default_for_extension(extension);
                        else
                            add_override(L"/xl/embeddings/" + item.target,
                                         L"application/vnd.openxmlformats-officedocument.oleObject");
                        break;
                    case typeActiveX:
                        add_override(L"/xl/activeX/" + item.target, L"application/vnd.ms-office.activeX");
                        break;
                    default: break;
                }
            }
        }

        void content_types_file::write_types(std::wostream& stream) const
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag types(writer, L"Types");
            types.WriteAttribute(L"xmlns", L"http://schemas.openxmlformats.org/package/2006/content-types");
            for (const auto& [extension, type] : defaults)
            {
                lattix::xml::open_tag element(writer, L"Default");
                element.WriteAttribute(L"Extension", extension);
                element.WriteAttribute(L"ContentType", type);
            }
            for (const auto& [part, type] : overrides)
            {
                lattix::xml::open_tag element(writer, L"Override");
                element.WriteAttribute(L"PartName", part);
                element.WriteAttribute(L"ContentType", type);
            }
        }

        bool content_types_file::write(const std::wstring& folder)
        {
            lattix::xml::text_stream stream;
            write_types(stream);
            return simple_element(file_name, stream.text()).write(folder);
        }

        xlsx_content_types_file::xlsx_content_types_file()
        {
            add_default(L"rels", kRelsContentType);
            add_default(L"xml", L"application/xml");
            add_default(L"jpg", L"image/jpeg");
            add_default(L"png", L"image/png");
            add_default(L"vml", L"application/vnd.openxmlformats-officedocument.vmlDrawing");
            add_override(L"/_rels/.rels", kRelsContentType);
            add_override(L"/xl/_rels/workbook.xml.rels", kRelsContentType);
            add_override(L"/xl/styles.xml", L"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
            add_override(L"/docProps/app.xml",
                         L"application/vnd.openxmlformats-officedocument.extended-properties+xml");
            add_override(L"/docProps/core.xml", L"application/vnd.openxmlformats-package.core-properties+xml");
        }

        // ---- part folders ---------------------------------------------------------------

        void sheets_files::add_sheet(int kind, sheet_content_ptr sheet)
        {
            switch (kind)
            {
                case 2: dialogsheets.push_back(std::move(sheet)); break;
                case 3: chartsheets.push_back(std::move(sheet)); break;
                case 4: macrosheets.push_back(std::move(sheet)); break;
                default: worksheets.push_back(std::move(sheet)); break;
            }
        }

        bool sheets_files::write(const std::wstring& folder)
        {
            struct Kind
            {
                const std::vector<sheet_content_ptr>* list;
                const wchar_t* base;
                const wchar_t* prefix;
                const wchar_t* relationshipType;
                const wchar_t* contentType;
            };
            const Kind kinds[] = {{&worksheets, L"worksheet", L"sheet",
                                   L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet",
                                   L"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"},
                                  {&dialogsheets, L"dialogsheet", L"sheet",
                                   L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/dialogsheet",
                                   L"application/vnd.openxmlformats-officedocument.spreadsheetml.dialogsheet+xml"},
                                  {&chartsheets, L"chartsheet", L"sheet",
                                   L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet",
                                   L"application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml"},
                                  {&macrosheets, L"macrosheet", L"intlsheet",
                                   L"http://schemas.microsoft.com/office/2006/relationships/xlIntlMacrosheet",
                                   L"application/vnd.ms-excel.intlmacrosheet+xml"}};
            bool ok = true;
            for (const Kind& kind : kinds)
            {
                if (kind.list->empty()) continue;
                const std::wstring base = std::wstring(kind.base) + L"s";
                const std::wstring path = MakeFolder(folder, base);
                for (size_t k = 0; k < kind.list->size(); ++k)
                {
                    const sheet_content_ptr& sheet = (*kind.list)[k];
                    if (!sheet) continue;
                    const std::wstring name = kind.prefix + std::to_wstring(k + 1) + L".xml";
                    main_document->get_content_types_file().add_override(L"/xl/" + base + L"/" + name,
                                                                         kind.contentType);
                    if (rels_) rels_->add(sheet->id, kind.relationshipType, base + L"/" + name);
                    ok = WriteRels(sheet->get_rels_file(), path, name + L".rels") && ok;
                    if (!sheet->parts.empty())
                        ok = WriteXmlParts(Join(path, name), sheet->parts) && ok;
                    else
                        ok = simple_element(name, sheet->get_text()).write(path) && ok;
                }
            }
            return ok;
        }

        template<class Content>
        bool numbered_files<Content>::write(const std::wstring& folder)
        {
            if (items.empty()) return true;
            const std::wstring path = create_folder ? MakeFolder(folder, folder_name) : Join(folder, folder_name);
            bool ok = true;
            for (size_t k = 0; k < items.size(); ++k)
            {
                const auto& item = items[k];
                if (!item) continue;
                const std::wstring name = prefix + std::to_wstring(k + 1) + L".xml";
                main_document->get_content_types_file().add_override(L"/xl/" + folder_name + L"/" + name, content_type);
                ok = simple_element(name, item->text.text()).write(path) && ok;
                if (!item->rels_file_->rels_.empty()) ok = WriteRels(item->rels_file_, path, name + L".rels") && ok;
                if (external_links && rels_)
                    rels_->add(L"extId" + std::to_wstring(k + 1),
                               L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLink",
                               L"externalLinks/" + name);
            }
            return ok;
        }

        xl_charts_files::xl_charts_files()
            : numbered_files(L"charts", L"chart", L"application/vnd.openxmlformats-officedocument.drawingml.chart+xml")
        {
        }
        xl_activeX_files::xl_activeX_files()
            : numbered_files(L"activeX", L"activeX", L"application/vnd.ms-office.activeX+xml", false)
        {
        }
        xl_pivot_table_files::xl_pivot_table_files()
            : numbered_files(L"pivotTables", L"pivotTable",
                             L"application/vnd.openxmlformats-officedocument.spreadsheetml.pivotTable+xml")
        {
        }
        xl_table_part_files::xl_table_part_files()
            : numbered_files(L"tables", L"table",
                             L"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml")
        {
        }
        xl_externals_files::xl_externals_files()
            : numbered_files(L"externalLinks", L"externalLink",
                             L"application/vnd.openxmlformats-officedocument.spreadsheetml.externalLink+xml", true,
                             true)
        {
        }

        bool named_files::write(const std::wstring& folder)
        {
            if (items.empty()) return true;
            const std::wstring path = MakeFolder(folder, folder_name);
            bool ok = true;
            for (const auto& item : items)
            {
                if (!item) continue;
                main_document->get_content_types_file().add_override(L"/xl/" + folder_name + L"/" + item->file_name,
                                                                     content_type);
                ok = item->write(path) && ok;
            }
            return ok;
        }

        xl_query_table_files::xl_query_table_files()
            : named_files(L"queryTables", L"application/vnd.openxmlformats-officedocument.spreadsheetml.queryTable+xml")
        {
        }
        xl_control_props_files::xl_control_props_files()
            : named_files(L"ctrlProps", L"application/vnd.ms-excel.controlproperties+xml")
        {
        }

        bool xl_theme_files::write(const std::wstring& folder)
        {
            if (themes.empty()) return true;
            const std::wstring path = MakeFolder(folder, L"theme");
            bool ok = true;
            for (size_t k = 0; k < themes.size(); ++k)
            {
                if (!themes[k]) continue;
                const std::wstring name = L"theme" + std::to_wstring(k + 1) + L".xml";
                main_document->get_content_types_file().add_override(
                    L"/xl/theme/" + name, L"application/vnd.openxmlformats-officedocument.theme+xml");
                ok = WriteBytes(Join(path, name), themes[k]->bytes.data(), themes[k]->bytes.size()) && ok;
                if (rels_)
                    rels_->add(L"thmId" + std::to_wstring(k + 1),
                               L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme",
                               L"theme/" + name);
            }
            return ok;
        }

        bool xl_pivot_cache_files::write(const std::wstring& folder)
        {
            if (caches.empty()) return true;
            const std::wstring path = MakeFolder(folder, L"pivotCache");
            bool ok = true;
            for (size_t k = 0; k < caches.size(); ++k)
            {
                const auto& cache = caches[k];
                if (!cache) continue;
                const std::wstring name = L"pivotCacheDefinition" + std::to_wstring(k + 1) + L".xml";
                main_document->get_content_types_file().add_override(
                    L"/xl/pivotCache/" + name,
                    L"application/vnd.openxmlformats-officedocument.spreadsheetml.pivotCacheDefinition+xml");
                ok = simple_element(name, cache->definition.text()).write(path) && ok;
                if (!cache->rels_file_->rels_.empty()) ok = WriteRels(cache->rels_file_, path, name + L".rels") && ok;
                if (rels_)
                    rels_->add(L"pcId" + std::to_wstring(k + 1),
                               L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                               L"pivotCacheDefinition",
                               L"pivotCache/" + name);
                if (!cache->records.empty())
                {
                    const std::wstring records = L"pivotCacheRecords" + std::to_wstring(k + 1) + L".xml";
                    main_document->get_content_types_file().add_override(
                        L"/xl/pivotCache/" + records,
                        L"application/vnd.openxmlformats-officedocument.spreadsheetml.pivotCacheRecords+xml");
                    ok = simple_element(records, cache->records.text()).write(path) && ok;
                }
            }
            return ok;
        }

        bool xl_customXml_files::write(const std::wstring& folder)
        {
            if (items.empty()) return true;
            const std::wstring path = MakeFolder(folder, L"customXml");
            const std::wstring relsPath = MakeFolder(path, L"_rels");
            bool ok = true;
            for (size_t k = 0; k < items.size(); ++k)
            {
                const auto& item = items[k];
                if (!item) continue;
                const std::wstring itemName = L"item" + std::to_wstring(k + 1) + L".xml";
                const std::wstring propsName = L"itemProps" + std::to_wstring(k + 1) + L".xml";
                main_document->get_content_types_file().add_override(
                    L"/customXml/" + propsName,
                    L"application/vnd.openxmlformats-officedocument.customXmlProperties+xml");
                ok = simple_element(itemName, item->item()).write(path) && ok;
                const std::string props = item->props();
                ok = (props.empty() ? simple_element(propsName, std::wstring()).write(path)
                                    : simple_element(propsName, props).write(path)) &&
                     ok;
                rels_file relsFile(itemName + L".rels");
                relsFile.rels_.add(relationship(
                    L"rId1", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXmlProps",
                    propsName, L""));
                ok = relsFile.write(relsPath) && ok;
                if (rels_)
                    rels_->add(L"cstId" + std::to_wstring(k + 1),
                               L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml",
                               L"../customXml/" + itemName);
            }
            return ok;
        }

        bool xl_drawings::write(const std::wstring& folder)
        {
            if (!parts_ || parts_->empty()) return true;
            const std::wstring path = MakeFolder(folder, L"drawings");
            bool ok = true;
            for (const drawing_part& part : *parts_)
            {
                ok = simple_element(part.file_name, part.text).write(path) && ok;
                auto relsFile = rels_file::create(part.file_name + L".rels");
                if (part.rels_) part.rels_->append_to(relsFile->rels_);
                ok = WriteRels(relsFile, path, part.file_name + L".rels") && ok;
                main_document->get_content_types_file().add_override(
                    L"/xl/drawings/" + part.file_name,
                    vml ? L"application/vnd.openxmlformats-officedocument.vmlDrawing"
                        : L"application/vnd.openxmlformats-officedocument.drawing+xml");
            }
            return ok;
        }

        bool xl_comments::write(const std::wstring& folder)
        {
            if (!parts_ || parts_->empty()) return true;
            (void)MakeFolder(folder, L"drawings");
            bool ok = true;
            for (const comments_part& part : *parts_)
            {
                main_document->get_content_types_file().add_override(
                    L"/xl/" + part.file_name,
                    L"application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml");
                ok = simple_element(part.file_name, part.text).write(folder) && ok;
            }
            return ok;
        }

        // ---- the xl folder --------------------------------------------------------------

        xl_files::xl_files() { rels_files_.set_rels_file(rels_file::create(L"workbook.xml.rels")); }

        bool xl_files::write(const std::wstring& folder)
        {
            const std::wstring x = MakeFolder(folder, L"xl");
            content_types_file& types = main_document->get_content_types_file();
            auto bind = [this](element& child, rels_files* workbookRels = nullptr) -> element&
            {
                child.main_document = main_document;
                (void)workbookRels;
                return child;
            };
            bool ok = true;
            pivot_caches_.rels_ = &rels_files_;
            ok = bind(pivot_caches_).write(x) && ok;
            ok = bind(pivot_tables_).write(x) && ok;
            ok = bind(table_parts_).write(x) && ok;
            sheets_.rels_ = &rels_files_;
            ok = bind(sheets_).write(x) && ok;
            ok = bind(control_props_).write(x) && ok;
            ok = bind(query_tables_).write(x) && ok;
            if (sharedStrings_)
            {
                ok = sharedStrings_->write(x) && ok;
                rels_files_.add(L"shId1",
                                L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings",
                                L"sharedStrings.xml");
                types.add_override(L"/xl/sharedStrings.xml",
                                   L"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
            }
            if (connections_)
            {
                ok = connections_->write(x) && ok;
                rels_files_.add(L"cnId1",
                                L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/connections",
                                L"connections.xml");
                types.add_override(L"/xl/connections.xml",
                                   L"application/vnd.openxmlformats-officedocument.spreadsheetml.connections+xml");
            }
            themes_.rels_ = &rels_files_;
            ok = bind(themes_).write(x) && ok;
            if (styles_)
            {
                ok = styles_->write(x) && ok;
                rels_files_.add(L"stId1", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                                L"styles.xml");
            }
            if (workbook_)
            {
                ok = workbook_->write(x) && ok;
                if (has_vba_project)
                {
                    rels_files_.add(L"vbId1", L"http://schemas.microsoft.com/office/2006/relationships/vbaProject",
                                    L"vbaProject.bin");
                    types.add_override(L"/xl/vbaProject.bin", L"application/vnd.ms-office.vbaProject");
                }
                types.add_override(L"/xl/workbook.xml",
                                   is_macro_enabled
                                       ? L"application/vnd.ms-excel.sheet.macroEnabled.main+xml"
                                       : L"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
            }
            if (has_attached_toolbars)
            {
                rels_files_.add(L"vbId2", L"http://schemas.microsoft.com/office/2006/relationships/attachedToolbars",
                                L"attachedToolbars.bin");
                types.add_override(L"/xl/attachedToolbars.bin", L"application/vnd.ms-excel.attachedToolbars");
            }
            if (media_) ok = bind(*media_).write(x) && ok;
            ok = bind(charts_).write(x) && ok;
            ok = bind(activeXs_).write(x) && ok;
            externals_.rels_ = &rels_files_;
            ok = bind(externals_).write(x) && ok;
            if (drawings_) ok = bind(*drawings_).write(x) && ok;
            if (comments_) ok = bind(*comments_).write(x) && ok;
            if (vml_drawings_) ok = bind(*vml_drawings_).write(x) && ok;
            ok = rels_files_.write(x) && ok;
            return ok;
        }

        // ---- the document ---------------------------------------------------------------

        xlsx_document::xlsx_document()
        {
            auto packageRels = rels_file::create(L".rels");
            rels_files_.set_rels_file(packageRels);
            packageRels->rels_.add(relationship(
                L"rId1", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                L"xl/workbook.xml", L""));
            packageRels->rels_.add(relationship(
                L"rId2", L"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                L"docProps/core.xml", L""));
            packageRels->rels_.add(relationship(
                L"rId3", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties",
                L"docProps/app.xml", L""));
            xl_.main_document = this;
            customXml_.main_document = this;
            customXml_.rels_ = &xl_.rels_files_;
        }

        bool xlsx_document::write(const std::wstring& folder)
        {
            bool ok = customXml_.write(folder);
            ok = xl_.write(folder) && ok;
            ok = docProps_.write(folder) && ok;
            ok = content_types_.write(folder) && ok;
            ok = rels_files_.write(folder) && ok;
            return ok;
        }
    }
}
