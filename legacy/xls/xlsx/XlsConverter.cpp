#include "legacy/xls/xlsx/XlsConverter.h"

#include <algorithm>
#include <cwchar>
#include <exception>
#include <ostream>

#include "crypto/Decryptor.h"
#include "legacy/xls/CFStream.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/RecordStreamReader.h"
#include "legacy/xls/propertyset/PropertySet.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/FormatRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/structures/Hyperlinks.h"
#include "legacy/xls/unions/CellUnions.h"
#include "legacy/xls/unions/GlobalsUnions.h"
#include "legacy/xls/unions/SheetUnions.h"
#include "legacy/xls/xlsx/OutputContext.h"
#include "legacy/xls/xlsx/XlsxPackage.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/compound/CompoundStorage.h"

namespace XLS
{
    // ---- compound files -------------------------------------------------------------------------

    CompoundFile::CompoundFile(const std::wstring& path, int mode) : storage_(OpenCompoundStorage(path)), mode_(mode)
    {
        if (!storage_->Open(mode == 0, mode == 0)) storage_.reset();
    }

    CompoundFile::~CompoundFile()
    {
        // Streams first: they must not outlive their storage.
        streams_.clear();
        if (storage_) storage_->Close();
    }

    bool CompoundFile::IsOpen() const { return storage_ && storage_->IsOpen(); }

    std::shared_ptr<CFStream> CompoundFile::GetStream(const std::wstring& path)
    {
        if (!IsOpen()) return nullptr;
        const auto found = streams_.find(path);
        if (found != streams_.end()) return found->second;
        std::shared_ptr<CFStream> stream = CFStream::Open(*storage_, path);
        if (stream && stream->Size() == 0) stream.reset();  // an empty stream counts as absent
        streams_.emplace(path, stream);
        return stream;
    }

    bool CompoundFile::IsStorage(const std::wstring& path) const
    {
        return IsOpen() && storage_->Exists(path) && storage_->IsDirectory(path);
    }

    std::vector<std::wstring> CompoundFile::Children(const std::wstring& path) const
    {
        if (!IsOpen()) return {};
        return storage_->EntriesWithPrefix(path);
    }

    bool CompoundFile::Commit()
    {
        if (!IsOpen() || mode_ != 0) return false;
        streams_.clear();
        storage_->Close();
        const bool written = storage_->GetResult() == CompoundStorage::kResultOk;
        storage_.reset();
        return written;
    }

    std::shared_ptr<CFStream> FindWorkbookStream(CompoundFile& file)
    {
        for (const wchar_t* name : {L"Workbook", L"WORKBOOK", L"Book", L"BOOK", L"book"})
            if (auto stream = file.GetStream(name)) return stream;
        return nullptr;
    }

    bool CopyStorageStream(CompoundFile& source, const std::wstring& sourcePath, std::wstring destinationPath,
                           CompoundFile& destination, int strip)
    {
        if (!source.IsOpen() || !destination.IsOpen()) return false;
        auto in = OpenStorageStream(source.Storage(), sourcePath);
        if (!in || in->Fail()) return true;  // nothing to copy
        const auto bytes = ReadWholeStorageStream(in.get());
        if (!bytes) return true;
        if (strip == 0)
            if (const size_t slash = destinationPath.find(L'/'); slash != std::wstring::npos)
                destinationPath.erase(0, slash + 1);
        if (destinationPath.empty()) return true;
        auto out = OpenStorageStream(destination.Storage(), destinationPath, true, bytes->size());
        if (!out || out->Fail()) return false;
        out->Seek(0);
        size_t done = 0;
        while (done < bytes->size())
        {
            const size_t chunk = std::min<size_t>(4096, bytes->size() - done);
            if (WriteStorageStream(out.get(), bytes->data() + done, chunk) != chunk) return false;
            done += chunk;
        }
        out->Flush();
        return true;
    }

    bool CopyStorageTree(CompoundFile& source, int depth, const std::wstring& path, CompoundFile& destination,
                         int strip)
    {
        // A damaged directory can nest storages without end.
        if (depth > kMaxStorageDepth) return true;
        std::vector<std::wstring> storages, streams;
        for (const std::wstring& name : source.Children(path))
        {
            if (name.empty()) continue;
            if (name[0] >= 0x20 && source.IsStorage(path + name))
                storages.push_back(name);
            else
                streams.push_back(name);
        }
        bool copied = true;
        for (const std::wstring& name : storages)
            copied = CopyStorageTree(source, depth + 1, path + name + L"/", destination, strip) && copied;
        for (const std::wstring& name : streams)
        {
            // Standard stream names start with a control character that is
            // no part of the name the storage is asked for.
            const std::wstring lookup = name[0] < 0x20 ? path + name.substr(1) : path + name;
            copied = CopyStorageStream(source, lookup, path + name, destination, strip) && copied;
        }
        return copied;
    }

    namespace
    {
        std::wstring WithoutTrailingZeros(std::wstring text)
        {
            while (!text.empty() && text.back() == L'\0')
                text.pop_back();
            return text;
        }
    }

    std::wstring MonikerTarget(const OSHARED::Moniker* moniker)
    {
        if (const auto* url = dynamic_cast<const OSHARED::URLMoniker*>(moniker)) return WithoutTrailingZeros(url->url);
        if (const auto* file = dynamic_cast<const OSHARED::FileMoniker*>(moniker))
        {
            std::wstring unicode = WithoutTrailingZeros(file->unicodePath);
            if (!unicode.empty()) return unicode;
            std::wstring ansi;
            for (const char c : file->ansiPath)
                ansi += static_cast<wchar_t>(static_cast<unsigned char>(c));
            return WithoutTrailingZeros(ansi);
        }
        return std::wstring();
    }
}

// ---- the entry ------------------------------------------------------------------------------------

XLS::ELegacyWorkbookResult ConvertLegacyWorkbook(const std::wstring& sourcePath, const std::wstring& outputFolder,
                                                 const std::wstring& password, const std::wstring& fontsFolder,
                                                 const std::wstring& tempFolder, int32_t lcid, bool& keepMacros)
{
    using XLS::ELegacyWorkbookResult;
    bool encrypted = false;
    try
    {
        XlsWorkbookConverter converter(sourcePath, outputFolder, password, fontsFolder, tempFolder, lcid, keepMacros);
        encrypted = converter.IsEncrypted();
        if (converter.IsFailed())
        {
            if (!encrypted) return ELegacyWorkbookResult::NotReadable;
            return password.empty() ? ELegacyWorkbookResult::PasswordMissing : ELegacyWorkbookResult::PasswordWrong;
        }
        converter.Convert();
        return converter.Write() ? ELegacyWorkbookResult::Ok : ELegacyWorkbookResult::WriteFailed;
    }
    catch (const std::exception& e)
    {
        // A model writer that meets an impossible state (a section asked for
        // before any sheet) or runs out of memory ends the conversion; the
        // package was not written.
        NSLog::Error(std::string("legacy workbook not converted: ") + e.what());
    }
    catch (...)
    {
        NSLog::Error("legacy workbook not converted");
    }
    return ELegacyWorkbookResult::NotReadable;
}

// ---- set-up ----------------------------------------------------------------------------------------

namespace
{
    // Features this converter does not write yet: each is named once per
    // conversion in the log.
    void LogDropped(const char* what) { NSLog::Debug(std::string("legacy workbook: not converted: ") + what); }
}

XlsWorkbookConverter::XlsWorkbookConverter(const std::wstring& sourcePath, const std::wstring& outputFolder,
                                           const std::wstring& password, const std::wstring& fontsFolder,
                                           const std::wstring& tempFolder, int32_t lcid, bool& keepMacros)
    : output_folder_(outputFolder)
{
    package_ = std::make_unique<oox::package::xlsx_document>();
    try
    {
        file_ = std::make_shared<XLS::CompoundFile>(sourcePath, 1);
        if (!file_->IsOpen()) return;

        const uint16_t codePage = OLEPS::SummaryCodePageXlsRule(*file_->Storage());
        info_ = std::make_shared<XLS::GlobalWorkbookInfo>(codePage, this);
        info_->lcid = lcid;
        info_->fonts_folder = fontsFolder;
        info_->password = password;
        info_->temp_folder = tempFolder;
        info_->output_folder = outputFolder;

        auto workbook = XLS::FindWorkbookStream(*file_);
        if (!workbook) return;  // nothing to convert
        {
            XLS::RecordStreamReader reader(workbook, info_);
            auto stream = std::make_shared<XLS::WorkbookStreamObject>(codePage);
            const bool read = stream->ReadRecord(reader, nullptr, true);
            if (info_->decryptor)
            {
                encrypted_ = true;
                if (!info_->decryptor->IsVerified()) return;
            }
            if (!read || !stream->globals) return;
            stream_object_ = std::move(stream);
        }

        ReadSideStreams(keepMacros);

        if (info_->version < 0x0600)
        {
            old_version_ = true;
            wchar_t version[9];
            std::swprintf(version, 9, L"%08X", static_cast<unsigned>(info_->version));
            NSLog::Debug(std::wstring(L"Version xls is old !!! - ") + version);
        }
        output_ = std::make_unique<oox::xlsx_output_context>(*package_);
    }
    catch (const std::exception& e)
    {
        NSLog::Error(std::string("legacy workbook not read: ") + e.what());
        output_.reset();
    }
}

void XlsWorkbookConverter::ReadSideStreams(bool& keepMacros)
{
    if (file_->IsStorage(L"_SX_DB_CUR")) LogDropped("pivot caches");

    if (keepMacros && file_->IsStorage(L"_VBA_PROJECT_CUR"))
    {
        // Copied into "xl/vbaProject.bin" when the package is written.
        copy_vba_project_ = true;
    }
    else
    {
        keepMacros = keepMacros && info_->has_macros;
        if (keepMacros) package_->get_xl_files().set_macros_enabled();
    }

    if (auto controls = file_->GetStream(L"Ctls"))
        info_->controls_data = std::make_shared<const std::vector<uint8_t>>(
            controls->Data(), controls->Data() + static_cast<size_t>(controls->Size()));
    if (auto list = file_->GetStream(L"List Data"))
        info_->list_data = std::make_shared<const std::vector<uint8_t>>(
            list->Data(), list->Data() + static_cast<size_t>(list->Size()));

    if (file_->IsStorage(L"MsoDataStore"))
        for (const std::wstring& child : file_->Storage()->Entries(L"MsoDataStore"))
        {
            auto item = file_->GetStream(L"MsoDataStore/" + child + L"/Item");
            auto properties = file_->GetStream(L"MsoDataStore/" + child + L"/Properties");
            if (!item || !properties) continue;
            auto content = oox::package::customXml_content::create();
            content->set_item(std::string(reinterpret_cast<const char*>(item->Data()), item->Size()));
            content->set_props(std::string(reinterpret_cast<const char*>(properties->Data()), properties->Size()));
            package_->add_customXml(content);
        }

    attached_toolbars_ = file_->GetStream(L"XCB");
}

XlsWorkbookConverter::~XlsWorkbookConverter()
{
    output_.reset();
    package_.reset();
    stream_object_.reset();
    // Records kept by the workbook information point back at it.
    if (info_) info_->ReleaseModel();
    info_.reset();
    file_.reset();
}

bool XlsWorkbookConverter::IsFailed() const { return !output_ || !package_; }

void XlsWorkbookConverter::Convert()
{
    if (!stream_object_ || !package_ || !output_) return;
    ConvertWorkbook(stream_object_.get());
    // Everything of the model is in the output context now: it goes before
    // the parts are assembled.
    stream_object_.reset();
    info_->ReleaseModel();
    output_->finish();
}

bool XlsWorkbookConverter::Write()
{
    if (!package_) return false;
    bool written = true;
    if (copy_vba_project_ || attached_toolbars_)
    {
        const std::wstring xl = output_folder_ + L"/xl";
        (void)NSDirectory::CreateDirectory(xl);  // a folder that is missing shows when its files are written
        if (copy_vba_project_)
        {
            XLS::CompoundFile vba(xl + L"/vbaProject.bin", 0);
            if (vba.IsOpen())
            {
                const bool copied = XLS::CopyStorageTree(*file_, 0, L"_VBA_PROJECT_CUR/", vba, 0);
                if (vba.Commit() && copied)
                    package_->get_xl_files().set_vba_project();
                else
                    written = false;
            }
            else
                written = false;
        }
        if (attached_toolbars_)
        {
            NSFile::CFileBinary toolbars;
            if (toolbars.CreateFileW(xl + L"/attachedToolbars.bin"))
            {
                const bool ok =
                    toolbars.WriteFile(attached_toolbars_->Data(), static_cast<size_t>(attached_toolbars_->Size()));
                if (toolbars.CloseFile() && ok)
                    package_->get_xl_files().set_attached_toolbars();
                else
                    written = false;
            }
            else
                written = false;
        }
    }
    written = package_->write(output_folder_) && written;
    package_.reset();
    return written;
}

// ---- the workbook ------------------------------------------------------------------------------------

void XlsWorkbookConverter::ConvertWorkbook(XLS::WorkbookStreamObject* stream)
{
    if (!stream) return;
    ConvertGlobals(dynamic_cast<XLS::GlobalsSubstream*>(stream->globals.get()));
    for (const auto& sheet : stream->worksheets)
    {
        output_->start_sheet();
        ConvertWorksheet(dynamic_cast<XLS::WorksheetSubstream*>(sheet.get()));
        output_->end_sheet();
    }
    for (const auto& sheet : stream->chart_sheets)
    {
        output_->start_sheet();
        ConvertChartSheet(dynamic_cast<XLS::ChartSheetSubstream*>(sheet.get()));
        output_->end_sheet();
    }
    for (const auto& sheet : stream->macro_sheets)
    {
        output_->start_sheet();
        ConvertMacroSheet(dynamic_cast<XLS::MacroSheetSubstream*>(sheet.get()));
        output_->end_sheet();
    }
}

void XlsWorkbookConverter::WriteTheme()
{
    if (!info_ || info_->theme_xml.empty()) return;
    package_->get_xl_files().add_theme(
        oox::package::theme_content::create(info_->theme_xml.data(), info_->theme_xml.size()));
}

void XlsWorkbookConverter::ConvertGlobals(XLS::GlobalsSubstream* globals)
{
    if (!globals) return;
    WriteTheme();
    WriteStyles(dynamic_cast<XLS::FORMATTING*>(globals->formatting.get()));
    WriteSharedStrings(dynamic_cast<XLS::SHAREDSTRINGS*>(globals->shared_strings.get()));
    for (const auto& name : globals->defined_names)
        if (name) name->WriteXlsx(output_->defined_names);
    if (info_->date1904)
    {
        lattix::xml::tag_writer writer(output_->workbook_pr);
        lattix::xml::open_tag properties(writer, L"workbookPr");
        properties.WriteAttribute(L"date1904", L"1");
    }
    if (!globals->drawing_groups.empty() || !globals->hf_drawings.empty()) LogDropped("drawings");
    if (globals->protection) LogDropped("workbook protection");
    if (!globals->window1s.empty()) LogDropped("workbook views");
    if (!globals->user_views.empty()) LogDropped("custom workbook views");
    for (const auto& book : globals->external_books)
        if (const auto* supbook = dynamic_cast<const XLS::SUPBOOK*>(book.get()); supbook && supbook->IsExternalBook())
        {
            LogDropped("external links");
            break;
        }
    if (!info_->pivot_cache_definitions.empty()) LogDropped("pivot caches");
}

void XlsWorkbookConverter::WriteStyles(XLS::FORMATTING* formatting)
{
    if (!formatting) return;
    lattix::xml::text_stream text;
    {
        lattix::xml::tag_writer writer(text);
        lattix::xml::open_tag root(writer, L"styleSheet");
        root.WriteAttribute(L"xmlns", L"http://schemas.openxmlformats.org/spreadsheetml/2006/main");
        root.WriteAttribute(L"xmlns:mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006");
        root.WriteAttribute(L"mc:Ignorable", L"x14ac x16r2");
        root.WriteAttribute(L"xmlns:x14ac", L"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac");
        root.WriteAttribute(L"xmlns:x16r2", L"http://schemas.microsoft.com/office/spreadsheetml/2015/02/main");
        writer.ClosePendingStartTag();
        formatting->WriteNumberFormats(text);
        {
            lattix::xml::open_tag fonts(writer, L"fonts");
            fonts.WriteAttribute(L"count", static_cast<int64_t>(info_->font_list.size()));
            writer.ClosePendingStartTag();
            for (const XLS::FontDescription& font : info_->font_list)
                XLS::WriteRegistryFont(text, font);
        }
        {
            lattix::xml::open_tag fills(writer, L"fills");
            fills.WriteAttribute(L"count", static_cast<int64_t>(info_->fill_list.size()));
            writer.ClosePendingStartTag();
            for (const XLS::FillDescription& fill : info_->fill_list)
                XLS::WriteRegistryFill(text, fill);
        }
        {
            lattix::xml::open_tag borders(writer, L"borders");
            borders.WriteAttribute(L"count", static_cast<int64_t>(info_->border_list.size()));
            writer.ClosePendingStartTag();
            for (const XLS::BorderDescription& border : info_->border_list)
                XLS::WriteRegistryBorder(text, border);
        }
        formatting->WriteFormatsAndStyles(text);
    }
    auto& xl = package_->get_xl_files();
    xl.set_styles(oox::package::simple_element::create(L"styles.xml", text.text()));
}

void XlsWorkbookConverter::WriteSharedStrings(XLS::SHAREDSTRINGS* strings)
{
    lattix::xml::tag_writer writer(output_->shared_strings);
    lattix::xml::open_tag sst(writer, L"sst");
    sst.WriteAttribute(L"uniqueCount", static_cast<int64_t>(info_->shared_string_count) +
                                           static_cast<int64_t>(info_->extra_strings.size()));
    sst.WriteAttribute(L"xmlns", L"http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    writer.ClosePendingStartTag();
    if (strings) strings->WriteXlsx(output_->shared_strings);
    for (const std::wstring& extra : info_->extra_strings)
    {
        lattix::xml::open_tag si(writer, L"si");
        lattix::xml::open_tag t(writer, L"t");
        t.WriteAttribute(L"xml:space", L"preserve");
        t.WriteRaw(NSCommon::EncodeXlsxCharacterCodes(NSCommon::EncodeXmlText(extra)));
    }
}

// ---- sheets --------------------------------------------------------------------------------------------

void XlsWorkbookConverter::StartSheetNamed(const XLS::CommonSubstream& common, int32_t kind,
                                           const wchar_t* fallbackPrefix)
{
    const int32_t index = common.ws_index;
    std::wstring name, state;
    if (index >= 0 && static_cast<size_t>(index) < info_->sheets.size())
    {
        name = info_->sheets[index].name;
        state = info_->sheets[index].state;
    }
    if (name.empty()) name = fallbackPrefix + std::to_wstring(index + 1);
    // The state attribute takes one of three values; a sheet the table does
    // not know is shown.
    if (state.empty()) state = L"visible";
    output_->set_sheet_kind(kind);
    output_->set_sheet_name(name);
    output_->set_sheet_id(index + 1);
    output_->set_sheet_state(state);
}

void XlsWorkbookConverter::ConvertSheetCommon(XLS::CommonSubstream* common)
{
    if (!common) return;
    info_->current_sheet = common->ws_index + 1;
    oox::xlsx_xml_worksheet& sheet = output_->current_sheet();
    if (common->columns) common->columns->WriteXlsx(sheet.cols());
    if (common->cell_table) common->cell_table->WriteXlsx(sheet.sheet_data());
    if (common->globals) LogDropped("sheet format properties");
    if (!common->windows.empty()) LogDropped("sheet views");
    if (common->protection) LogDropped("sheet protection");
    if (common->sort_and_filter) LogDropped("filters");
    if (common->page_setup) LogDropped("page setup");
    if (!common->custom_views.empty()) LogDropped("custom sheet views");
    if (common->background) LogDropped("sheet background");
    if (!common->hf_drawings.empty() || common->objects) LogDropped("drawings");
    if (!common->feats11.empty()) LogDropped("tables");
}

void XlsWorkbookConverter::ConvertWorksheet(XLS::WorksheetSubstream* sheet)
{
    if (!sheet) return;
    StartSheetNamed(*sheet, 1, L"Sheet_");
    ConvertSheetCommon(sheet);
    oox::xlsx_xml_worksheet& out = output_->current_sheet();
    if (sheet->dimensions) sheet->dimensions->WriteXlsx(out.dimension());
    if (!sheet->merge_cells.empty())
    {
        lattix::xml::tag_writer writer(out.merge_cells());
        lattix::xml::open_tag merged(writer, L"mergeCells");
        writer.ClosePendingStartTag();
        for (const auto& record : sheet->merge_cells)
            if (record) record->WriteXlsx(out.merge_cells());
    }
    for (const auto& link : sheet->hyperlinks)
        ConvertHyperlink(dynamic_cast<XLS::HLINK*>(link.get()));
    if (sheet->conditional_formats) LogDropped("conditional formats");
    if (sheet->data_validations) LogDropped("data validations");
    if (!sheet->notes.empty()) LogDropped("comments");
    if (!sheet->query_tables.empty()) LogDropped("query tables");
    if (!sheet->pivot_views.empty()) LogDropped("pivot tables");
}

void XlsWorkbookConverter::ConvertMacroSheet(XLS::MacroSheetSubstream* sheet)
{
    if (!sheet) return;
    info_->current_sheet = sheet->ws_index + 1;
    StartSheetNamed(*sheet, 4, L"MacroSheet_");
    ConvertSheetCommon(sheet);
    if (sheet->dimensions) sheet->dimensions->WriteXlsx(output_->current_sheet().dimension());
    if (!sheet->notes.empty()) LogDropped("comments");
}

void XlsWorkbookConverter::ConvertChartSheet(XLS::ChartSheetSubstream* sheet)
{
    if (!sheet) return;
    info_->current_sheet = sheet->ws_index + 1;
    StartSheetNamed(*sheet, 3, L"ChartSheet_");
    ConvertSheetCommon(sheet);
    LogDropped("charts");
}

void XlsWorkbookConverter::ConvertHyperlink(XLS::HLINK* link)
{
    if (!link) return;
    auto* record = dynamic_cast<XLS::HLink*>(link->hlink.get());
    if (!record) return;
    const OSHARED::HyperlinkObject& object = record->hyperlink;
    std::wstring target;
    bool external = false;
    if (object.hlstmfHasMoniker)
    {
        target = object.hlstmfMonikerSavedAsStr ? object.moniker : XLS::MonikerTarget(object.oleMoniker.data.get());
        while (!target.empty() && target.back() == L'\0')
            target.pop_back();
        external = true;
    }
    else if (object.hlstmfHasLocationStr)
    {
        target = object.location;
    }
    while (!target.empty() && target.back() == L'\0')
        target.pop_back();
    // An external link needs a target to point at; without one the link
    // stays in the workbook.
    if (target.empty()) external = false;
    std::wstring display = object.displayName;
    while (!display.empty() && display.back() == L'\0')
        display.pop_back();
    if (display.empty()) display = target;
    // A damaged link over columns the target's grid has not is dropped.
    if (record->ref8.columnFirst > 16383 || record->ref8.columnLast > 16383)
    {
        NSLog::Debug("legacy workbook: a hyperlink beyond the last column is dropped");
        return;
    }
    const std::wstring ref = record->ref8.ToA1Text();
    output_->sheet_states().add_hyperlink(ref, target, display, external);
}
