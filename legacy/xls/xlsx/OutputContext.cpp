#include "legacy/xls/xlsx/OutputContext.h"

#include <ostream>

#include "legacy/xls/TextHelpers.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Unicode.h"

namespace oox
{
    namespace
    {
        const wchar_t* const kMainNamespace = L"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        const wchar_t* const kRelationshipsNamespace =
            L"http://schemas.openxmlformats.org/officeDocument/2006/relationships";

        [[noreturn]] void InternalError() { throw std::runtime_error("internal error"); }
    }

    // ---- external items ----------------------------------------------------------------

    std::wstring external_items_list::add_picture(const std::wstring& target, int32_t pictureIndex)
    {
        const std::wstring id = L"picId" + std::to_wstring(pictures_ + 1);
        ++pictures_;
        items_.push_back({pictureIndex, target, typeImage, true, id});
        return id;
    }

    std::wstring external_items_list::add_numbered(int32_t kind, uint64_t& counter, const wchar_t* idPrefix,
                                                   const std::wstring& stem, const std::wstring& extension,
                                                   std::wstring& target)
    {
        ++counter;
        const std::wstring id = idPrefix + std::to_wstring(counter);
        target = stem + std::to_wstring(counter) + extension;
        items_.push_back({-1, target, kind, true, id});
        return id;
    }

    std::wstring external_items_list::add_chart(std::wstring& target)
    {
        return add_numbered(typeChart, charts_, L"chartId", L"charts/chart", L".xml", target);
    }

    std::wstring external_items_list::add_ole_object(const std::wstring& programId, std::wstring& target)
    {
        const std::wstring lower = XLS::ToLowerCopy(programId);
        std::wstring extension = L".bin";
        if (lower.find(L"excel") != std::wstring::npos) extension = L".xls";
        if (lower.find(L"word") != std::wstring::npos) extension = L".doc";
        return add_numbered(typeOleObject, oleObjects_, L"objId", L"oleObject", extension, target);
    }

    std::wstring external_items_list::add_activeX(std::wstring& target)
    {
        return add_numbered(typeActiveX, activeXs_, L"ocxId", L"activeX", L".bin", target);
    }

    std::wstring external_items_list::add_ctrl_prop(std::wstring& target)
    {
        return add_numbered(typeControlProps, ctrlProps_, L"ctrlId", L"ctrlProp", L".xml", target);
    }

    std::wstring external_items_list::find_picture_by_target(const std::wstring& target, bool& internal) const
    {
        for (const external_item& item : items_)
            if (item.kind == typeImage && item.target == target)
            {
                internal = item.internal;
                return item.id;
            }
        return std::wstring();
    }

    std::wstring external_items_list::find_picture_by_index(int32_t index, std::wstring& target, bool& internal) const
    {
        for (const external_item& item : items_)
            if (item.kind == typeImage && item.pic_index == index)
            {
                target = item.target;
                internal = item.internal;
                return item.id;
            }
        return std::wstring();
    }

    namespace
    {
        void CreateXlFolder(std::wstring& remembered, const std::wstring& outputFolder, const wchar_t* name)
        {
            if (!remembered.empty()) return;
            const std::wstring xl = outputFolder + L"/xl";
            (void)NSDirectory::CreateDirectory(xl);  // failure shows when files are written into it
            const std::wstring path = xl + L"/" + name;
            (void)NSDirectory::CreateDirectory(path);
            remembered = path + L"/";
        }
    }

    void external_items_list::create_media_folder(const std::wstring& outputFolder)
    {
        CreateXlFolder(media_path_, outputFolder, L"media");
    }
    void external_items_list::create_activeX_folder(const std::wstring& outputFolder)
    {
        CreateXlFolder(activeX_path_, outputFolder, L"activeX");
    }
    void external_items_list::create_embeddings_folder(const std::wstring& outputFolder)
    {
        CreateXlFolder(embeddings_path_, outputFolder, L"embeddings");
    }

    // ---- drawing relationships -----------------------------------------------------------

    void xlsx_drawings_rels::add_item(bool internal, const std::wstring& id, const std::wstring& target, int32_t kind)
    {
        for (const item& existing : items)
            if (existing.id == id && existing.target == target) return;
        items.push_back({internal, id, target, kind});
    }

    void xlsx_drawings_rels::append_to(rels& list) const
    {
        for (const item& i : items)
        {
            const std::wstring mode = i.internal ? L"" : L"External";
            if (i.kind == typeHyperlink)
                list.add(relationship(i.id,
                                      L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                                      i.target, mode));
            else
                list.add(relationship(i.id, relationship_type_by_kind(i.kind),
                                      i.internal ? L"../" + i.target : i.target, mode));
        }
    }

    // ---- chart and external-link contexts ------------------------------------------------

    void oox_part_context::add_rels(bool inside, const std::wstring& id, const std::wstring& target, int32_t kind)
    {
        for (const item& existing : items_)
            if (existing.id == id && existing.target == target) return;
        items_.push_back({inside, id, target, kind});
    }

    void oox_part_context::write_to(std::wostream& stream) const
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag root(writer, root_);
        for (const auto& [name, value] : attributes_)
            root.WriteAttribute(name, value);
        writer.ClosePendingStartTag();
        writer.WriteRaw(body_.str());
    }

    oox_chart_context::oox_chart_context()
        : oox_part_context(L"c:chartSpace", {{L"xmlns:r", kRelationshipsNamespace},
                                             {L"xmlns:a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
                                             {L"xmlns:c", L"http://schemas.openxmlformats.org/drawingml/2006/chart"}})
    {
    }

    void oox_chart_context::dump_rels(rels& list) const
    {
        for (const item& i : items_)
        {
            if (i.kind == typeHyperlink)
                list.add(relationship(i.id,
                                      L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                                      i.target, L"External"));
            else
                list.add(relationship(i.id, relationship_type_by_kind(i.kind), i.inside ? L"../" + i.target : i.target,
                                      i.inside ? L"" : L"External"));
        }
    }

    oox_external_context::oox_external_context()
        : oox_part_context(L"externalLink",
                           {{L"xmlns:x14", L"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"},
                            {L"xmlns", kMainNamespace},
                            {L"mc:Ignorable", L"x14"},
                            {L"xmlns:mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"}})
    {
    }

    void oox_external_context::dump_rels(rels& list) const
    {
        for (const item& i : items_)
        {
            if (i.kind == typeImage || i.kind == typeExternalLink)
                list.add(relationship(i.id, relationship_type_by_kind(i.kind), i.inside ? L"../" + i.target : i.target,
                                      i.inside ? L"" : L"External"));
            else if (i.kind == typeHyperlink)
                list.add(relationship(i.id,
                                      L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                                      i.target, L"External"));
        }
    }

    void xlsx_tables_context::write_table_part(size_t index, std::wostream& out) const
    {
        if (index < tables_.size()) out << tables_[index];
    }

    // ---- hyperlinks and comments -------------------------------------------------------------

    std::wstring xlsx_hyperlinks::add(const std::wstring& ref, const std::wstring& target, const std::wstring& display,
                                      bool external)
    {
        link l;
        l.ref = ref;
        l.location = target;
        if (!l.location.empty() && l.location.back() == L'/') l.location.pop_back();
        l.display = display.empty() ? l.location : display;
        l.id = L"hId" + std::to_wstring(links_.size() + 1);
        l.type = external ? L"External" : L"Internal";
        links_.push_back(l);
        return l.id;
    }

    void xlsx_hyperlinks::write_section(std::wostream& stream) const
    {
        if (links_.empty()) return;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag list(writer, L"hyperlinks");
        for (const link& l : links_)
        {
            lattix::xml::open_tag element(writer, L"hyperlink");
            element.WriteAttribute(L"ref", l.ref);
            element.WriteAttribute(L"display", l.display);
            if (!l.location.empty() && l.type == L"Internal") element.WriteAttribute(L"location", l.location);
            if (!l.id.empty() && l.type == L"External") element.WriteAttribute(L"r:id", l.id);
        }
    }

    void xlsx_hyperlinks::append_relationships(rels& list) const
    {
        for (const link& l : links_)
            if (l.type == L"External")
                list.add(relationship(l.id,
                                      L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                                      l.location, L"External"));
    }

    void xlsx_comments::add(const _xlsx_comment& comment)
    {
        size_t id = 0;
        while (id < authors_.size() && authors_[id] != comment.author)
            ++id;
        if (id == authors_.size()) authors_.push_back(comment.author);
        _xlsx_comment copy = comment;
        copy.author = std::to_wstring(id);
        comments_.push_back(std::move(copy));
    }

    void xlsx_comments::write_part(std::wostream& stream) const
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag root(writer, L"comments");
        root.WriteAttribute(L"xmlns", kMainNamespace);
        {
            lattix::xml::open_tag authors(writer, L"authors");
            for (const std::wstring& author : authors_)
            {
                lattix::xml::open_tag element(writer, L"author");
                if (!author.empty()) element.WriteText(author);
            }
        }
        lattix::xml::open_tag list(writer, L"commentList");
        for (const _xlsx_comment& comment : comments_)
        {
            lattix::xml::open_tag element(writer, L"comment");
            element.WriteAttribute(L"ref", comment.ref);
            element.WriteAttribute(L"authorId", comment.author);
            lattix::xml::open_tag text(writer, L"text");
            text.WriteRaw(comment.text);
        }
    }

    // ---- sheets ------------------------------------------------------------------------------

    void xlsx_xml_worksheet::write_to(std::vector<std::string>& parts)
    {
        static const wchar_t* const kRoots[] = {L"worksheet", L"worksheet", L"dialogsheet", L"chartsheet",
                                                L"xm:macrosheet"};
        const wchar_t* root = kind >= 1 && kind <= 4 ? kRoots[kind] : kRoots[1];
        std::string text;
        // Small pieces are gathered in text; a section is moved in whole.
        auto section = [&](lattix::xml::utf8_text_stream& stream)
        {
            if (stream.empty()) return;
            if (!text.empty()) parts.push_back(std::move(text));
            text.clear();
            parts.push_back(std::move(stream.text()));
            stream.text().clear();
            stream.text().shrink_to_fit();
        };
        auto wide = [&](std::wstring_view piece) { text += NSUnicode::WideToUtf8(piece); };
        {
            std::wstring start;
            lattix::xml::tag_writer writer(start);
            lattix::xml::open_tag element(writer, root);
            element.WriteAttribute(L"xmlns", kMainNamespace);
            element.WriteAttribute(L"xmlns:r", kRelationshipsNamespace);
            if (kind == 4) element.WriteAttribute(L"xmlns:xm", L"http://schemas.microsoft.com/office/excel/2006/main");
            element.WriteAttribute(L"xmlns:mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006");
            element.WriteAttribute(L"xmlns:xdr",
                                   L"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
            element.WriteAttribute(L"xmlns:x14", L"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main");
            element.WriteAttribute(L"mc:Ignorable", L"x14ac");
            element.WriteAttribute(L"xmlns:x14ac", L"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac");
            writer.ClosePendingStartTag();
            wide(start);  // the start tag only: the end tag is written last
        }
        for (lattix::xml::utf8_text_stream* s : {&sheet_pr_, &dimension_, &sheet_views_, &sheet_format_pr_, &cols_})
            section(*s);
        // A chart sheet has no cells (its schema has no sheetData).
        if (kind != 3)
        {
            if (sheet_data_.empty())
                text += "<sheetData/>";
            else
            {
                text += "<sheetData>";
                section(sheet_data_);
                text += "</sheetData>";
            }
        }
        for (lattix::xml::utf8_text_stream* s :
             {&sheet_protection_, &auto_filter_, &custom_sheet_views_, &merge_cells_, &conditional_formatting_,
              &data_validations_, &hyperlinks_, &page_setup_, &drawing_})
            section(*s);
        auto element = [&](const wchar_t* name, const std::wstring& id)
        {
            if (id.empty()) return;
            std::wstring xml;
            {
                lattix::xml::tag_writer writer(xml);
                lattix::xml::open_tag legacy(writer, name);
                legacy.WriteAttribute(L"r:id", id);
            }
            wide(xml);
        };
        element(L"legacyDrawing", vml_link_.second);
        element(L"legacyDrawingHF", vml_hf_link_.second);
        section(picture_);
        auto wrapped = [&](const char* name, lattix::xml::utf8_text_stream& s)
        {
            if (s.empty()) return;
            text += std::string("<") + name + ">";
            section(s);
            text += std::string("</") + name + ">";
        };
        wrapped("oleObjects", ole_objects_);
        wrapped("controls", controls_);
        wrapped("tableParts", table_parts_);
        wide(std::wstring(L"</") + root + L">");
        parts.push_back(std::move(text));
    }

    table_state& table_state_stack::current()
    {
        if (states_.empty()) InternalError();
        return *states_.back();
    }

    void table_state_stack::finish_drawings(xlsx_xml_worksheet& sheet)
    {
        // Drawing objects and comments are not converted yet: a sheet gets no
        // drawing, VML or comments part, and no links to them.
        (void)sheet;
    }

    // ---- the output context ----------------------------------------------------------------------

    xlsx_output_context::xlsx_output_context(package::xlsx_document& document) : document_(document) {}

    bool xlsx_output_context::start_sheet()
    {
        sheets_.push_back(xlsx_xml_worksheet::create());
        states_.push();
        return true;
    }

    xlsx_xml_worksheet& xlsx_output_context::current_sheet()
    {
        if (sheets_.empty()) InternalError();
        return *sheets_.back();
    }

    void xlsx_output_context::set_sheet_kind(int32_t kind)
    {
        if (!sheets_.empty()) sheets_.back()->kind = kind;
    }

    void xlsx_output_context::set_sheet_name(const std::wstring& name)
    {
        if (!sheets_.empty() && !name.empty()) sheets_.back()->name = name;
    }

    void xlsx_output_context::set_sheet_state(const std::wstring& state)
    {
        if (!sheets_.empty() && !state.empty()) sheets_.back()->state = state;
    }

    void xlsx_output_context::set_sheet_id(int32_t id)
    {
        if (sheets_.empty() || id < 0) return;
        sheets_.back()->sheet_id = id;
        sheet_order_.emplace(id, sheets_.size() - 1);
    }

    void xlsx_output_context::end_sheet()
    {
        xlsx_xml_worksheet& sheet = current_sheet();
        states_.write_ole_objects(sheet.ole_objects());
        states_.write_controls(sheet.controls());
        states_.dump_drawing_rels(sheet.sheet_rels());
        states_.write_hyperlinks(sheet.hyperlinks());
        states_.dump_hyperlink_rels(sheet.sheet_rels());
        states_.finish_drawings(sheet);
    }

    oox_chart_context& xlsx_output_context::current_chart()
    {
        if (charts_.empty()) InternalError();
        return *charts_.back();
    }

    oox_external_context& xlsx_output_context::current_external()
    {
        if (externals_.empty()) InternalError();
        return *externals_.back();
    }

    xlsx_sheet_drawing_context& xlsx_output_context::sheet_drawing_context() { return states_.current_drawing(); }

    xlsx_comments_context& xlsx_output_context::sheet_comments_context() { return states_.current_comments(); }

    void xlsx_output_context::add_query_table(const std::wstring& xml)
    {
        if (xml.empty()) return;
        xlsx_xml_worksheet& sheet = current_sheet();
        const std::wstring number = std::to_wstring(query_tables_.size() + 1);
        const std::wstring fileName = L"queryTable" + number + L".xml";
        query_tables_.emplace(fileName, xml);
        sheet.sheet_rels().add(relationship(
            L"qtId" + number, L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/queryTable",
            L"../queryTables/" + fileName, L""));
    }

    void xlsx_output_context::add_table_part()
    {
        xlsx_xml_worksheet& sheet = current_sheet();
        const std::wstring number = std::to_wstring(tables_.count());
        const std::wstring id = L"tpId" + number;
        sheet.sheet_rels().add(
            relationship(id, L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/table",
                         L"../tables/table" + number + L".xml", L""));
        lattix::xml::tag_writer writer(sheet.table_parts());
        lattix::xml::open_tag part(writer, L"tablePart");
        part.WriteAttribute(L"r:id", id);
    }

    void xlsx_output_context::add_control_props(const std::wstring& fileName, const std::wstring& xml)
    {
        if (xml.empty()) return;
        control_props_.emplace(fileName, xml);
    }

    void xlsx_output_context::finish()
    {
        package::xl_files& xl = document_.get_xl_files();

        // Sheets, in ascending sheet id.
        lattix::xml::text_stream sheetList;
        for (const auto& [id, index] : sheet_order_)
        {
            const xlsx_xml_worksheet& sheet = *sheets_[index];
            auto content = package::sheet_content::create();
            content->id = L"sId" + std::to_wstring(index + 1);
            const auto drawing = sheet.drawing_link();
            if (!drawing.first.empty())
                content->add_rel(relationship(
                    drawing.second, L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing",
                    L"../drawings/" + drawing.first, L""));
            content->add_rels(sheets_[index]->sheet_rels());
            const auto comments = sheet.comments_link();
            if (!comments.first.empty())
                content->add_rel(relationship(
                    comments.second, L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments",
                    L"../" + comments.first, L""));
            for (const auto& vml : {sheet.legacy_drawing_link(), sheet.legacy_drawing_hf_link()})
                if (!vml.first.empty())
                    content->add_rel(relationship(
                        vml.second, L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing",
                        L"../drawings/" + vml.first, L""));
            sheets_[index]->write_to(content->parts);
            xl.add_sheet(sheet.kind, content);
            lattix::xml::tag_writer writer(sheetList);
            lattix::xml::open_tag element(writer, L"sheet");
            element.WriteAttribute(L"name", sheet.name);
            element.WriteAttribute(L"sheetId", sheet.sheet_id);
            element.WriteAttribute(L"state", sheet.state);
            element.WriteAttribute(L"r:id", content->id);
        }

        for (const auto& chart : charts_)
        {
            auto content = package::chart_content::create();
            chart->dump_rels(content->get_rels());
            chart->write_to(content->text);
            xl.add_chart(content);
        }

        if (!connections_.empty())
        {
            lattix::xml::text_stream stream;
            {
                lattix::xml::tag_writer writer(stream);
                lattix::xml::open_tag root(writer, L"connections");
                root.WriteAttribute(L"xmlns", kMainNamespace);
                root.WriteRaw(connections_);
            }
            xl.set_connections(package::simple_element::create(L"connections.xml", stream.text()));
        }
        for (const auto& [name, xml] : query_tables_)
            xl.add_query_table(package::simple_element::create(name, xml));
        for (const auto& [name, xml] : control_props_)
            xl.add_control_props(package::simple_element::create(name, xml));
        xl.set_sharedStrings(package::simple_element::create(L"sharedStrings.xml", shared_strings.str()));

        lattix::xml::text_stream workbook;
        {
            lattix::xml::tag_writer writer(workbook);
            lattix::xml::open_tag root(writer, L"workbook");
            root.WriteAttribute(L"xmlns", kMainNamespace);
            root.WriteAttribute(L"xmlns:r", kRelationshipsNamespace);
            root.WriteAttribute(L"xmlns:mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006");
            root.WriteAttribute(L"mc:Ignorable", L"x15");
            root.WriteAttribute(L"xmlns:x15", L"http://schemas.microsoft.com/office/spreadsheetml/2010/11/main");
            writer.ClosePendingStartTag();
            writer.WriteRaw(workbook_pr.str());
            writer.WriteRaw(workbook_protection.str());
            {
                lattix::xml::open_tag views(writer, L"bookViews");
                // The list holds at least one view: without the workbook's
                // own views, one with every default.
                if (book_views.empty())
                {
                    lattix::xml::open_tag view(writer, L"workbookView");
                }
                else
                {
                    views.WriteRaw(book_views.str());
                }
            }
            {
                lattix::xml::open_tag sheets(writer, L"sheets");
                sheets.WriteRaw(sheetList.str());
            }
            if (!externals_.empty())
            {
                lattix::xml::open_tag references(writer, L"externalReferences");
                for (size_t i = 0; i < externals_.size(); ++i)
                {
                    lattix::xml::open_tag reference(writer, L"externalReference");
                    reference.WriteAttribute(L"r:id", L"extId" + std::to_wstring(i + 1));
                    auto content = package::external_content::create();
                    externals_[i]->dump_rels(content->get_rels());
                    externals_[i]->write_to(content->text);
                    xl.add_external(content);
                }
            }
            {
                lattix::xml::open_tag names(writer, L"definedNames");
                names.WriteRaw(defined_names.str());
            }
            if (!custom_views.empty())
            {
                lattix::xml::open_tag views(writer, L"customWorkbookViews");
                views.WriteRaw(custom_views.str());
            }
        }
        for (size_t i = 0; i < tables_.count(); ++i)
        {
            auto content = package::table_part_content::create();
            tables_.write_table_part(i, content->text);
            xl.add_table_part(content);
        }
        xl.set_workbook(package::simple_element::create(L"workbook.xml", workbook.text()));
        document_.get_content_types_file().add_external_items(external_items_);
        xl.set_media(&external_items_);
        xl.set_drawings(package::xl_drawings::create(&drawing_handle_->drawings));
        xl.set_vml_drawings(package::xl_drawings::create(&drawing_handle_->vml_drawings));
        xl.set_comments(package::xl_comments::create(&comments_handle_->parts));
    }
}
