#include "legacy/xls/unions/SheetUnions.h"

#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/LocaleTable.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/ExternalRecords.h"
#include "legacy/xls/records/FormatRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/unions/CellUnions.h"
#include "legacy/xls/unions/DrawingUnions.h"
#include "crypto/Decryptor.h"
#include "crypto/ECMADecryptor.h"
#include "legacy/xls/TextHelpers.h"

namespace XLS
{
    namespace
    {
        // One drawing from the pictures [first, last): their bytes joined and
        // read as the children of a header/footer container.
        std::shared_ptr<ODRAW::OfficeArtDgContainer> ReadDrawing(const GlobalWorkbookInfoPtr& info,
                                                                 const std::vector<BaseObjectPtr>& pictures,
                                                                 size_t first, size_t last)
        {
            CFRecord joined(0xFFFF, info);
            for (size_t i = first; i < last; ++i)
            {
                const auto* picture = dynamic_cast<const HFPicture*>(pictures[i].get());
                if (picture && picture->recordDrawingGroup) joined.AppendRecordData(picture->recordDrawingGroup);
            }
            auto drawing = std::make_shared<ODRAW::OfficeArtDgContainer>(ODRAW::CLIENT_HEADER_FOOTER);
            drawing->globalInfo = info;
            drawing->rh.recLen = static_cast<uint32_t>(joined.DataSize() + 8);
            joined.RewindRead();
            drawing->LoadFields(joined);
            return drawing;
        }
    }

    void LoadHeaderFooterDrawings(const GlobalWorkbookInfoPtr& info, const std::vector<BaseObjectPtr>& pictures,
                                  std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>>& drawings)
    {
        if (pictures.empty()) return;
        size_t groupStart = 0;
        uint64_t total = 0;
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            const auto* picture = dynamic_cast<const HFPicture*>(pictures[i].get());
            if (!picture || !picture->recordDrawingGroup) continue;
            if (!picture->fContinue && total != 0)
            {
                drawings.push_back(ReadDrawing(info, pictures, groupStart, i));
                total = 0;
                groupStart = i;
            }
            total += picture->recordDrawingGroup->DataSize();
        }
        if (total != 0) drawings.push_back(ReadDrawing(info, pictures, groupStart, pictures.size()));
    }

    void CommonSubstream::LoadHeaderFooterDrawings()
    {
        XLS::LoadHeaderFooterDrawings(global_info, hf_pictures, hf_drawings);
    }

    void GlobalsSubstream::LoadHeaderFooterDrawings()
    {
        XLS::LoadHeaderFooterDrawings(global_info, hf_pictures, hf_drawings);
    }

    int GlobalsSubstream::WriteProtection(std::wostream& stream)
    {
        return protection ? protection->WriteXlsx(stream) : 0;
    }
}

// ---- substream grammars ---------------------------------------------------------------------

namespace XLS
{
    namespace
    {
        BaseObjectPtr TakeLast(BaseObject& owner)
        {
            if (owner.elements.empty()) return nullptr;
            BaseObjectPtr last = std::move(owner.elements.back());
            owner.elements.pop_back();
            return last;
        }

        // Moves the last count elements, in order, to the front of the list.
        void TakeToFront(BaseObject& owner, int count, std::vector<BaseObjectPtr>& to)
        {
            for (int i = 0; i < count && !owner.elements.empty(); ++i)
            {
                to.insert(to.begin(), std::move(owner.elements.back()));
                owner.elements.pop_back();
            }
        }

        // Moves the last count elements, in order, to the end of the list.
        void TakeToEnd(BaseObject& owner, int count, std::vector<BaseObjectPtr>& to)
        {
            const size_t at = to.size();
            for (int i = 0; i < count && !owner.elements.empty(); ++i)
            {
                to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), std::move(owner.elements.back()));
                owner.elements.pop_back();
            }
        }

        // The code page of a font character set (the first row that has it).
        int32_t CodePageOfCharset(int32_t charset)
        {
            static constexpr std::pair<int32_t, int32_t> kTable[] = {
                {0, 1252},   {1, 0},      {2, 42},     {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {128, 932},
                {81, 10002}, {83, 10005}, {84, 10004}, {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029}, {89, 10007},
                {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {238, 1250}, {161, 1253}, {162, 1254}, {163, 1258},
                {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850}};
            for (const auto& [set, page] : kTable)
                if (set == charset) return page;
            return 0;
        }

        // Sheets whose list entry has no name are named by their position,
        // each name unique in the workbook.
        void NameUnnamedSheets(GlobalWorkbookInfo& info)
        {
            auto taken = [&info](const std::wstring& name)
            {
                const std::wstring lower = ToLowerCopy(name);
                for (const SheetInfo& sheet : info.sheets)
                    if (ToLowerCopy(sheet.name) == lower) return true;
                return false;
            };
            for (size_t i = 0; i < info.sheets.size(); ++i)
            {
                if (!info.sheets[i].name.empty()) continue;
                size_t number = i + 1;
                std::wstring name = L"Sheet_" + std::to_wstring(number);
                while (taken(name))
                    name = L"Sheet_" + std::to_wstring(++number);
                info.sheets[i].name = name;
            }
        }

        // The default password of workbooks saved without a user password.
        bool TryDefaultPassword(GlobalWorkbookInfo& info)
        {
            if (!info.decryptor) return false;
            if (!info.decryptor->SetPassword(CRYPT::kDefaultPassword)) return false;
            info.workbook_protected = true;
            return true;
        }
    }

    // ---- globals -----------------------------------------------------------------------------

    bool GlobalsSubstream::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        for (;;)
        {
            const uint16_t type = processor.NextRecordType();
            if (type == 0) break;
            const uint64_t before = processor.ConsumedRecords();
            switch (type)
            {
                case RecordType::EOF_T: processor.ReadMandatory<EOF_T>(); break;
                case RecordType::CalcPrecision: processor.ReadOptional<CalcPrecision>(); break;
                case RecordType::ExternSheet: processor.ReadOptional<ExternSheet>(); break;
                case RecordType::Lbl:
                {
                    const int n = processor.ReadRepeated<LBL>(0, 0);
                    TakeToEnd(*this, n, defined_names);
                    break;
                }
                case RecordType::WinProtect:
                    if (processor.ReadOptional<PROTECTION>())
                    {
                        if (global_info) global_info->workbook_protected = true;
                        protection = TakeLast(*this);
                    }
                    break;
                case RecordType::Date1904: processor.ReadOptional<Date1904>(); break;
                case RecordType::FilePass:
                    if (processor.ReadOptional<FilePass>() && global_info && global_info->decryptor &&
                        !global_info->decryptor->IsVerified())
                    {
                        // Workbooks protected without a user password open
                        // with the default one; any other stops here.
                        const std::wstring password = global_info->password;
                        if (!TryDefaultPassword(*global_info))
                        {
                            if (!password.empty()) (void)global_info->decryptor->SetPassword(password);
                            return false;
                        }
                    }
                    break;
                case RecordType::Font:
                case RecordType::Format:
                case RecordType::Palette:
                case RecordType::XFCRC:
                    if (processor.ReadMandatory<FORMATTING>())
                    {
                        auto* current = dynamic_cast<FORMATTING*>(formatting.get());
                        const auto* xfs = current ? dynamic_cast<const XFS*>(current->cell_formats.get()) : nullptr;
                        if (current && xfs && (!xfs->cell_xfs.empty() || !xfs->style_xfs.empty()))
                        {
                            // Formats outside the usual run (a number format
                            // or palette written after the cell formats)
                            // join the formats already read.
                            BaseObjectPtr later = TakeLast(*this);
                            if (auto* extra = dynamic_cast<FORMATTING*>(later.get()))
                            {
                                for (auto& format : extra->number_formats)
                                    current->number_formats.push_back(std::move(format));
                                if (!current->palette) current->palette = std::move(extra->palette);
                            }
                            break;
                        }
                        if (current)
                        {
                            // Formats read before the cell formats stay.
                            BaseObjectPtr later = TakeLast(*this);
                            if (auto* next = dynamic_cast<FORMATTING*>(later.get()))
                            {
                                for (auto it = current->number_formats.rbegin(); it != current->number_formats.rend();
                                     ++it)
                                    next->number_formats.insert(next->number_formats.begin(), *it);
                                if (!next->palette) next->palette = current->palette;
                            }
                            elements.push_back(std::move(later));
                            formatting.reset();
                        }
                        if (!formatting)
                        {
                            formatting = TakeLast(*this);
                            if (auto* f = dynamic_cast<FORMATTING*>(formatting.get()); f && global_info)
                                global_info->differential_format_count =
                                    static_cast<int32_t>(f->differential_formats.size());
                        }
                    }
                    break;
                case RecordType::Window1:
                {
                    const int n = processor.ReadRepeated<Window1>(0, 0);
                    TakeToFront(*this, n, window1s);
                    break;
                }
                case RecordType::Backup: processor.ReadOptional<Backup>(); break;
                case RecordType::CodePage:
                    if (processor.ReadOptional<CodePage>())
                    {
                        code_page_record = TakeLast(*this);
                        if (const auto* cp = dynamic_cast<const CodePage*>(code_page_record.get()); cp && cp->cv)
                            code_page = cp->cv;
                        if (global_info) global_info->code_page = code_page;
                    }
                    break;
                case RecordType::FileSharing: processor.ReadOptional<FileSharing>(); break;
                case RecordType::WriteAccess: processor.ReadOptional<WriteAccess>(); break;
                case RecordType::Template:
                    if (processor.ReadOptional<Template>()) template_record = TakeLast(*this);
                    break;
                case RecordType::BoundSheet8:
                {
                    const int n = processor.ReadRepeated<BUNDLESHEET>(1, 0);
                    // In stream order: the sheet list of the workbook
                    // information follows the records as they come.
                    TakeToEnd(*this, n, bound_sheets);
                    break;
                }
                case RecordType::WriteProtect:
                    if (processor.ReadOptional<WriteProtect>()) write_protect = TakeLast(*this);
                    break;
                case RecordType::Country:
                    if (processor.ReadOptional<Country>()) country = TakeLast(*this);
                    break;
                case RecordType::HideObj: processor.ReadOptional<HideObj>(); break;
                case RecordType::BuiltInFnGroupCount:
                    if (processor.ReadOptional<FNGROUPS>()) fn_groups = TakeLast(*this);
                    break;
                case RecordType::DocRoute: processor.ReadRepeated<DOCROUTE>(0, 0); break;
                case RecordType::ObProj:
                    if (processor.ReadOptional<ObProj>() && global_info)
                        global_info->has_vba_project = global_info->has_macros = true;
                    break;
                case RecordType::BookBool: processor.ReadOptional<BookBool>(); break;
                case RecordType::OleObjectSize: processor.ReadOptional<OleObjectSize>(); break;
                case RecordType::InterfaceHdr: processor.ReadOptional<INTERFACE_T>(); break;
                case RecordType::SST:
                {
                    SHAREDSTRINGS prototype(code_page);
                    if (processor.ReadOptionalObject(prototype))
                    {
                        shared_strings = TakeLast(*this);
                        if (const auto* strings = dynamic_cast<const SHAREDSTRINGS*>(shared_strings.get());
                            strings && global_info)
                            global_info->shared_string_count = static_cast<uint32_t>(strings->string_count);
                    }
                    break;
                }
                case RecordType::ExtSST:
                    if (processor.ReadOptional<ExtSST>()) ext_sst = TakeLast(*this);
                    break;
                case RecordType::RRTabId:
                    if (processor.ReadOptional<RRTabId>()) rr_tab_id = TakeLast(*this);
                    break;
                case RecordType::UsesELFs: processor.ReadOptional<UsesELFs>(); break;
                case RecordType::DSF: processor.ReadOptional<DSF>(); break;
                case RecordType::UserBView:
                {
                    const int n = processor.ReadRepeated<UserBView>(0, 0);
                    TakeToFront(*this, n, user_views);
                    break;
                }
                case RecordType::SupBook:
                {
                    const int n = processor.ReadRepeated<SUPBOOK>(0, 0);
                    // External references index the supporting links in
                    // stream order.
                    TakeToEnd(*this, n, external_books);
                    break;
                }
                case RecordType::RefreshAll: processor.ReadOptional<RefreshAll>(); break;
                case RecordType::Lel: processor.ReadRepeated<Lel>(0, 2047); break;
                case RecordType::CodeName:
                    if (processor.ReadOptional<CodeName>()) code_name = TakeLast(*this);
                    break;
                case RecordType::ObNoMacros:
                    if (processor.ReadOptional<ObNoMacros>() && global_info) global_info->has_macros = false;
                    break;
                case RecordType::Excel9File: processor.ReadOptional<Excel9File>(); break;
                case RecordType::RecalcId: processor.ReadOptional<RecalcId>(); break;
                case RecordType::WebPub: processor.ReadRepeated<WebPub>(0, 0); break;
                case RecordType::BOF:
                    if (processor.ReadOptional<BOF>() && global_info)
                        if (const auto* bof = dynamic_cast<const BOF*>(elements.back().get()))
                        {
                            global_info->version = bof->vers;
                            if (bof->vers < 0x0600) global_info->code_page = 0;
                        }
                    break;
                case RecordType::WOpt: processor.ReadRepeated<WOpt>(0, 0); break;
                case RecordType::BookExt:
                    if (processor.ReadOptional<BookExt>()) book_ext = TakeLast(*this);
                    break;
                case RecordType::CrErr: processor.ReadOptional<CrErr>(); break;
                case RecordType::HFPicture:
                {
                    const int n = processor.ReadRepeated<HFPicture>(0, 0);
                    TakeToFront(*this, n, hf_pictures);
                    break;
                }
                case RecordType::FeatHdr:
                {
                    FeatHdr prototype(1);
                    processor.ReadRepeatedObjects(prototype, 0, 0);
                    break;
                }
                case RecordType::Compat12: processor.ReadOptional<Compat12>(); break;
                case RecordType::Theme:
                    if (processor.ReadOptional<THEME>()) theme = TakeLast(*this);
                    break;
                case RecordType::GUIDTypeLib: processor.ReadOptional<GUIDTypeLib>(); break;
                case RecordType::MTRSettings:
                    if (processor.ReadOptional<MTRSettings>()) mtr_settings = TakeLast(*this);
                    break;
                case RecordType::CompressPictures: processor.ReadOptional<CompressPictures>(); break;
                case RecordType::ForceFullCalculation: processor.ReadOptional<ForceFullCalculation>(); break;
                default: processor.SkipRecord(); break;
            }
            if (type == RecordType::EOF_T && processor.ConsumedRecords() != before) break;
            // A read that takes nothing (a feature this reader does not
            // convert) leaves its record behind: pass it over.
            if (processor.ConsumedRecords() == before) processor.SkipRecord();
        }

        if (!global_info) return true;
        if (global_info->code_page == 0)
            for (const auto& [charset, family] : global_info->font_charsets)
                if (const int32_t page = CodePageOfCharset(charset))
                {
                    global_info->code_page = static_cast<uint16_t>(page);
                    break;
                }
        if (global_info->code_page == 0 && global_info->lcid > 0)
            global_info->code_page = static_cast<uint16_t>(LcidToCodePage(global_info->lcid));
        NameUnnamedSheets(*global_info);
        if (auto* f = dynamic_cast<FORMATTING*>(formatting.get())) f->Finish();
        LoadHeaderFooterDrawings();
        UpdateXtiTable();
        UpdateDefineNames();
        UpdateExternalDefineNames();
        return true;
    }

    void GlobalsSubstream::UpdateXtiTable()
    {
        if (!global_info) return;
        global_info->external_sheet_table.clear();
        global_info->external_book_table.clear();
        std::vector<std::wstring> sheetNames;
        for (const SheetInfo& sheet : global_info->sheets)
            sheetNames.push_back(sheet.name);
        for (size_t i = 0; i < external_books.size(); ++i)
        {
            const auto* book = dynamic_cast<const SUPBOOK*>(external_books[i].get());
            if (!book) continue;
            if (const auto* externSheet = dynamic_cast<const ExternSheet*>(book->extern_sheet.get()))
                for (const auto& xti : externSheet->rgXTI)
                {
                    if (xti->iSupBook >= external_books.size()) continue;
                    const auto* target = dynamic_cast<const SUPBOOK*>(external_books[xti->iSupBook].get());
                    const auto* link = target ? dynamic_cast<const SupBook*>(target->supbook.get()) : nullptr;
                    if (!link) continue;
                    XtiEntry entry;
                    entry.iSupBook = xti->iSupBook;
                    entry.names = target->name_texts;
                    if (target->book_index > 0) entry.text = L"[" + std::to_wstring(target->book_index) + L"]";
                    if (xti->itabFirst >= 0)
                    {
                        if (link->rgst.empty() && target->book_index < 0)
                        {
                            if (static_cast<size_t>(xti->itabFirst) < sheetNames.size())
                            {
                                entry.text = QuoteSheetReference(sheetNames[static_cast<size_t>(xti->itabFirst)], L"");
                                if (xti->itabLast != xti->itabFirst && xti->itabLast >= 0 &&
                                    static_cast<size_t>(xti->itabLast) < sheetNames.size())
                                    entry.text +=
                                        L":" + QuoteSheetReference(sheetNames[static_cast<size_t>(xti->itabLast)], L"");
                            }
                            else
                                entry.text.clear();
                        }
                        else
                            entry.text = SheetRangeRefText(xti->itabFirst, xti->itabLast, link->rgst, entry.text);
                    }
                    global_info->external_sheet_table.push_back(std::move(entry));
                }
            XtiEntry list;
            list.iSupBook = static_cast<uint16_t>(i);
            list.names = book->name_texts;
            global_info->external_book_table.push_back(std::move(list));
        }
    }

    void GlobalsSubstream::UpdateDefineNames()
    {
        if (!global_info) return;
        global_info->defined_names.clear();
        global_info->name_scope_formulas.clear();
        for (const auto& object : defined_names)
        {
            const auto* union_ = dynamic_cast<const LBL*>(object.get());
            const auto* record = union_ ? dynamic_cast<const Lbl*>(union_->lbl.get()) : nullptr;
            if (!record) continue;
            std::wstring name = record->fBuiltin && !record->displayName.empty() ? record->displayName : record->Name;
            if (name.empty())
                if (const auto* comment = dynamic_cast<const NameCmt*>(union_->name_cmt.get()))
                    name = comment->name.text;
            global_info->defined_names.push_back(name);
        }
        // The formula texts need the whole name list: a name may refer to a
        // later one.
        size_t position = 0;
        for (const auto& object : defined_names)
        {
            const auto* union_ = dynamic_cast<const LBL*>(object.get());
            const auto* record = union_ ? dynamic_cast<const Lbl*>(union_->lbl.get()) : nullptr;
            if (!record) continue;
            std::wstring& name = global_info->defined_names[position++];
            const std::wstring formula = record->rgce.ToFormulaText(record->fWorkbookParam);
            if (!formula.empty() && !name.empty())
            {
                global_info->name_scope_formulas[name][record->itab] = formula;
            }
            else if (record->fFunc && name == L"FORMULA")
                name = L"_xludf." + name;
        }
    }

    void GlobalsSubstream::UpdateExternalDefineNames()
    {
        if (!global_info) return;
        for (const auto& object : external_books)
        {
            auto* book = dynamic_cast<SUPBOOK*>(object.get());
            const auto* link = book ? dynamic_cast<const SupBook*>(book->supbook.get()) : nullptr;
            if (!link) continue;
            global_info->current_external_sheet_names = link->rgst;
            for (const auto& nameObject : book->extern_names)
            {
                const auto* name = dynamic_cast<const ExternName*>(nameObject.get());
                const auto* doc = name ? dynamic_cast<const ExternDocName*>(name->body.get()) : nullptr;
                if (!doc) continue;
                if (doc->ixals != 0 && doc->ixals < link->rgst.size()) continue;
                const std::wstring formula = doc->nameDefinition.ToFormulaText(false);
                if (!formula.empty()) book->name_map.emplace(doc->extName.text, formula);
            }
        }
        global_info->current_external_sheet_names.clear();
    }

    // ---- worksheets -------------------------------------------------------------------------

    bool WorksheetSubstream::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (global_info)
        {
            global_info->current_sheet = ws_index + 1;
            global_info->conditional_format_rule_count = 0;
        }
        if (!processor.ReadMandatory<BOF>()) return false;
        auto sharedFormulas = std::make_shared<std::vector<CellRangeRef>>();
        for (;;)
        {
            const uint16_t type = processor.NextRecordType();
            if (type == 0) break;
            if (type == RecordType::BOF)
            {
                // A chart embedded in the sheet brings a substream of its own
                // (charts are not converted): passed over through its EOF.
                // Any other BOF starts the next sheet.
                uint16_t kind = 0;
                if (!processor.NextSubstreamType(kind) || kind != 0x0020) break;
                processor.SkipRecord();
                processor.SeekToEOF();
                processor.ReadOptional<EOF_T>();
                continue;
            }
            if (type == RecordType::EOF_T)
            {
                processor.ReadMandatory<EOF_T>();
                break;
            }
            const uint64_t before = processor.ConsumedRecords();
            switch (type)
            {
                case RecordType::CalcMode:
                case RecordType::CalcRefMode:
                case 0x002A:  // PrintRowCol
                    if (processor.ReadMandatory<GLOBALS>()) globals = TakeLast(*this);
                    break;
                case 0x0012:  // Protect
                case 0x0013:  // Password
                case 0x0063:  // ObjProtect
                case 0x00DD:  // ScenarioProtect
                    if (processor.ReadOptional<PROTECTION_COMMON>()) protection = TakeLast(*this);
                    break;
                case RecordType::Header:
                case RecordType::Footer:
                case RecordType::LeftMargin:
                case 0x0027:  // RightMargin
                case 0x0028:  // TopMargin
                case RecordType::BottomMargin:
                case 0x00A1:  // Setup
                    if (processor.ReadMandatory<PAGESETUP>())
                    {
                        BaseObjectPtr read = TakeLast(*this);
                        if (!page_setup) page_setup = std::move(read);
                    }
                    break;
                case RecordType::ExternSheet:
                    if (processor.ReadOptional<ExternSheet>()) TakeLast(*this);
                    break;
                case RecordType::Note: TakeToFront(*this, processor.ReadRepeated<Note>(0, 0), notes); break;
                case RecordType::Window1:
                {
                    const int n = processor.ReadRepeated<Window1>(0, 0);
                    for (int i = 0; i < n; ++i)
                        TakeLast(*this);
                    break;
                }
                case RecordType::DCon:
                    if (processor.ReadOptional<DCON>()) dcon = TakeLast(*this);
                    break;
                case RecordType::DefColWidth:
                case RecordType::ColInfo:
                    if (processor.ReadOptional<COLUMNS>())
                    {
                        BaseObjectPtr read = TakeLast(*this);
                        if (!columns) columns = std::move(read);
                    }
                    break;
                case 0x005D:  // Obj
                case RecordType::MsoDrawing:
                {
                    OBJECTS prototype(false);
                    if (processor.ReadOptionalObject(prototype))
                    {
                        BaseObjectPtr read = TakeLast(*this);
                        if (!objects)
                            objects = std::move(read);
                        else
                        {
                            if (ReaderLogActive()) ReaderLog(L"Double set OBJECTS!!!");
                            for (auto& element : read->elements)
                                objects->elements.push_back(element);
                        }
                    }
                    break;
                }
                case RecordType::Uncalced: processor.ReadOptional<Uncalced>(); break;
                case RecordType::WsBool:
                    if (processor.ReadOptional<WsBool>()) TakeLast(*this);
                    break;
                case RecordType::Country:
                    if (processor.ReadOptional<Country>()) TakeLast(*this);
                    break;
                case 0x0090:  // Sort
                case RecordType::FilterMode:
                case RecordType::AutoFilterInfo:
                case RecordType::DropDownObjIds:
                case 0x0895:  // SortData
                    if (processor.ReadOptional<SORTANDFILTER>()) sort_and_filter = TakeLast(*this);
                    break;
                case RecordType::DxGCol:
                    if (processor.ReadOptional<DxGCol>())
                    {
                        dx_g_col = TakeLast(*this);
                        const auto* width = dynamic_cast<const DxGCol*>(dx_g_col.get());
                        if (width && global_info && global_info->current_sheet >= 1 &&
                            static_cast<size_t>(global_info->current_sheet) <= global_info->sheets.size())
                            global_info->sheets[static_cast<size_t>(global_info->current_sheet - 1)]
                                .defaultColumnWidth = width->dxgCol / 256.0;
                    }
                    break;
                case 0x00AE:  // ScenMan
                    processor.ReadOptional<SCENARIOS>();
                    break;
                case 0x00B0:  // SxView
                {
                    const int n = processor.ReadRepeated<PIVOTVIEW>(0, 0);
                    TakeToFront(*this, n, pivot_views);
                    break;
                }
                case RecordType::MergeCells:
                {
                    const int n = processor.ReadRepeated<MergeCells>(0, 0);
                    for (int i = 0; i < n && !elements.empty(); ++i)
                    {
                        BaseObjectPtr read = TakeLast(*this);
                        if (const auto* merge = dynamic_cast<const MergeCells*>(read.get());
                            merge && !merge->rgref.empty())
                            merge_cells.insert(merge_cells.begin(), std::move(read));
                    }
                    break;
                }
                case RecordType::BkHim:
                    if (processor.ReadOptional<BACKGROUND>()) background = TakeLast(*this);
                    break;
                case RecordType::PhoneticInfo: processor.ReadOptional<PHONETICINFO>(); break;
                // Every cell record starts (or resumes) the cell table: a
                // table cut by another record goes on after it.
                case RecordType::Row:
                case RecordType::LabelSst:
                case RecordType::Label:
                case RecordType::Number:
                case RecordType::RK:
                case RecordType::MulRk:
                case RecordType::Blank:
                case RecordType::MulBlank:
                case RecordType::BoolErr:
                case RecordType::Formula:
                {
                    CELLTABLE prototype(sharedFormulas);
                    if (processor.ReadOptionalObject(prototype))
                    {
                        BaseObjectPtr read = TakeLast(*this);
                        if (!cell_table)
                            cell_table = std::move(read);
                        else
                            static_cast<CELLTABLE*>(read.get())->is_continuation = 1;
                    }
                    if (!sharedFormulas->empty())
                    {
                        SHFMLA_SET set;
                        if (processor.ReadOptionalObject(set)) shared_formulas = TakeLast(*this);
                    }
                    break;
                }
                case 0x013F:  // RRSort
                    TakeToFront(*this, processor.ReadRepeated<SORT>(0, 2), sorts);
                    break;
                case RecordType::LRng:
                    if (processor.ReadOptional<LRng>()) lrng = TakeLast(*this);
                    break;
                case 0x01AA:  // UserSViewBegin
                    TakeToFront(*this, processor.ReadRepeated<CUSTOMVIEW>(0, 0), custom_views);
                    break;
                case 0x01AD:  // Qsi
                    TakeToFront(*this, processor.ReadRepeated<QUERYTABLE>(0, 0), query_tables);
                    break;
                case RecordType::CondFmt:
                case RecordType::CondFmt12:
                    if (processor.ReadOptional<CONDFMTS>()) conditional_formats = TakeLast(*this);
                    break;
                case RecordType::DVal:
                    if (processor.ReadOptional<DVAL>()) data_validations = TakeLast(*this);
                    break;
                case RecordType::HLink: TakeToFront(*this, processor.ReadRepeated<HLINK>(0, 0), hyperlinks); break;
                case RecordType::CodeName:
                    if (processor.ReadOptional<CodeName>()) code_name = TakeLast(*this);
                    break;
                case RecordType::Dimensions:
                    if (processor.ReadOptional<Dimensions>()) dimensions = TakeLast(*this);
                    break;
                case RecordType::Index: processor.ReadOptional<Index>(); break;
                case RecordType::DefaultRowHeight:
                    if (processor.ReadOptional<DefaultRowHeight>()) default_row_height = TakeLast(*this);
                    break;
                case 0x023E:  // Window2
                    TakeToFront(*this, processor.ReadRepeated<WINDOW>(0, 0), windows);
                    break;
                case RecordType::CommentText:
                    TakeToFront(*this, processor.ReadRepeated<CommentText>(0, 0), notes);
                    break;
                case RecordType::BigName: TakeToFront(*this, processor.ReadRepeated<BIGNAME>(0, 0), big_names); break;
                case RecordType::WebPub: processor.ReadRepeated<WebPub>(0, 0); break;
                case RecordType::SheetExt:
                    if (processor.ReadOptional<SheetExt>()) sheet_ext = TakeLast(*this);
                    break;
                case RecordType::HFPicture:
                    TakeToFront(*this, processor.ReadRepeated<HFPicture>(0, 0), hf_pictures);
                    break;
                case RecordType::FeatHdr: TakeToFront(*this, processor.ReadRepeated<FEAT>(0, 0), feats); break;
                case RecordType::CellWatch: processor.ReadRepeated<CellWatch>(0, 0); break;
                case RecordType::FeatHdr11: TakeToFront(*this, processor.ReadRepeated<FEAT11>(0, 0), feats11); break;
                case RecordType::List12: processor.ReadRepeated<List12>(0, 0); break;
                case RecordType::CFEx: processor.ReadRepeated<CFEx>(0, 0); break;
                case RecordType::PLV:
                    if (processor.ReadOptional<PLV>()) plv = TakeLast(*this);
                    break;
                case RecordType::HeaderFooter:
                    TakeToFront(*this, processor.ReadRepeated<RECORD12>(0, 0), records12);
                    break;
                default: processor.SkipRecord(); break;
            }
            // A read that takes nothing (a feature this reader does not
            // convert) leaves its record behind: pass it over.
            if (processor.ConsumedRecords() == before) processor.SkipRecord();
        }
        LoadHeaderFooterDrawings();
        return true;
    }

    // ---- macro sheets --------------------------------------------------------------------------

    bool MacroSheetSubstream::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<BOF>()) return false;
        global_info = processor.GetWorkbookInfo();
        if (global_info) global_info->current_sheet = ws_index + 1;
        processor.ReadOptional<Uncalced>();
        processor.ReadMandatory<Index>();
        processor.ReadOptional<Intl>();
        if (processor.ReadMandatory<GLOBALS>()) globals = TakeLast(*this);
        if (processor.ReadMandatory<PAGESETUP>()) page_setup = TakeLast(*this);
        processor.ReadOptional<HeaderFooter>();
        if (processor.ReadOptional<BACKGROUND>()) background = TakeLast(*this);
        processor.ReadRepeated<BIGNAME>(0, 0);
        if (processor.ReadOptional<PROTECTION_COMMON>()) protection = TakeLast(*this);
        if (processor.ReadMandatory<COLUMNS>()) columns = TakeLast(*this);
        if (processor.ReadMandatory<MACROSORTANDFILTER>()) macro_sort_and_filter = TakeLast(*this);
        if (processor.ReadMandatory<Dimensions>()) dimensions = TakeLast(*this);
        CELLTABLE table(std::make_shared<std::vector<CellRangeRef>>());
        if (processor.ReadOptionalObject(table)) cell_table = TakeLast(*this);
        OBJECTS objectsPrototype(false);
        if (processor.ReadMandatoryObject(objectsPrototype)) objects = TakeLast(*this);
        TakeToFront(*this, processor.ReadRepeated<HFPicture>(0, 0), hf_pictures);
        TakeToFront(*this, processor.ReadRepeated<Note>(0, 0), notes);
        if (processor.ReadOptional<DCON>()) dcon = TakeLast(*this);
        TakeToFront(*this, processor.ReadRepeated<WINDOW>(0, 0), windows);
        TakeToFront(*this, processor.ReadRepeated<CUSTOMVIEW>(0, 0), custom_views);
        TakeToFront(*this, processor.ReadRepeated<SORT>(0, 2), sorts);
        if (processor.ReadOptional<DxGCol>())
        {
            dx_g_col = TakeLast(*this);
            const auto* width = dynamic_cast<const DxGCol*>(dx_g_col.get());
            if (width && global_info && global_info->current_sheet >= 1 &&
                static_cast<size_t>(global_info->current_sheet) <= global_info->sheets.size())
                global_info->sheets[static_cast<size_t>(global_info->current_sheet - 1)].defaultColumnWidth =
                    width->dxgCol / 256.0;
        }
        processor.ReadOptional<PHONETICINFO>();
        if (processor.ReadOptional<CodeName>()) code_name = TakeLast(*this);
        processor.ReadRepeated<CellWatch>(0, 0);
        if (processor.ReadOptional<SheetExt>()) sheet_ext = TakeLast(*this);
        TakeToFront(*this, processor.ReadRepeated<FEAT>(0, 0), feats);
        TakeToFront(*this, processor.ReadRepeated<RECORD12>(0, 0), records12);
        // Records the fixed sequence did not expect are passed over up to
        // the sheet's EOF, so the sheets after this one are still read.
        if (processor.NextRecordType() != RecordType::EOF_T)
        {
            uint16_t type = 0;
            if (!processor.NextSubstreamType(type)) processor.SeekToEOF();
        }
        processor.ReadMandatory<EOF_T>();
        LoadHeaderFooterDrawings();
        return true;
    }

    // ---- chart sheets --------------------------------------------------------------------------

    bool ChartSheetSubstream::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<BOF>()) return false;
        global_info = processor.GetWorkbookInfo();
        if (global_info) global_info->current_sheet = ws_index + 1;
        // The chart is not converted: the sheet stays an empty chart sheet.
        processor.SeekToEOF();
        processor.ReadOptional<EOF_T>();
        return true;
    }

    // ---- the workbook stream -----------------------------------------------------------------

    bool WorkbookStreamObject::ParseContent(BinProcessor& processor)
    {
        const auto& info = processor.GetWorkbookInfo();
        bool foundGlobals = false, foundSheet = false;
        int32_t index = 0;
        uint16_t type = 0;
        auto skipSubstream = [&processor]()
        {
            processor.SeekToEOF();
            processor.ReadOptional<EOF_T>();
        };
        for (;;)
        {
            if (!processor.NextSubstreamType(type))
            {
                // Records between substreams (left behind by a damaged or
                // embedded substream) are passed over up to the next BOF.
                const uint64_t before = processor.ConsumedRecords();
                if (processor.NextRecordType() != 0) processor.SkipRecord();
                if (processor.ConsumedRecords() == before) break;
                continue;
            }
            const uint16_t current = type;
            type = 0;
            if (current == 0x0005)
            {
                if (foundGlobals)
                {
                    if (ReaderLogActive()) ReaderLog("Multiple GLOBALS substreams found in intermediate XML.");
                    return false;
                }
                if (ReaderLogActive()) ReaderLog("Globals substream detected");
                GlobalsSubstream prototype(code_page);
                if (!processor.ReadMandatoryObject(prototype) || elements.empty()) return false;
                globals = TakeLast(*this);
                foundGlobals = true;
                continue;
            }
            if (current == 0x0010 || current == 0x0020 || current == 0x0040)
            {
                if (!foundGlobals)
                {
                    if (ReaderLogActive())
                        ReaderLog("GLOBALS substream is not the first substream in intermediate XML.");
                    return false;
                }
                if (info && info->sheets.size() <= static_cast<size_t>(index))
                {
                    SheetInfo sheet;
                    sheet.state = L"visible";
                    info->sheets.push_back(std::move(sheet));
                }
                const uint64_t before = processor.ConsumedRecords();
                bool read = false;
                std::vector<BaseObjectPtr>* list = nullptr;
                if (current == 0x0010)
                {
                    if (ReaderLogActive()) ReaderLog("Worksheet or Dialog substream detected");
                    WorksheetSubstream prototype(index);
                    read = processor.ReadOptionalObject(prototype);
                    list = &worksheets;
                }
                else if (current == 0x0020)
                {
                    if (ReaderLogActive()) ReaderLog("Chart substream detected");
                    ChartSheetSubstream prototype(index);
                    read = processor.ReadOptionalObject(prototype);
                    list = &chart_sheets;
                }
                else
                {
                    if (ReaderLogActive()) ReaderLog("Macro substream detected");
                    MacroSheetSubstream prototype(index);
                    read = processor.ReadOptionalObject(prototype);
                    list = &macro_sheets;
                }
                if (read && !elements.empty())
                {
                    list->push_back(TakeLast(*this));
                    foundSheet = true;
                }
                else
                {
                    // A sheet that does not read is passed over to its EOF.
                    if (processor.ConsumedRecords() == before) processor.SkipRecord();
                    skipSubstream();
                }
                ++index;
                continue;
            }
            if (current != 0 && ReaderLogActive())
                ReaderLog("WARNING: Substream of unsupported type " + std::to_string(current) +
                          "  The substream is skipped!");
            // The BOF itself goes too, so an empty substream cannot stop us.
            processor.SkipRecord();
            skipSubstream();
            // A macro module is a sheet of the sheet list all the same: the
            // sheets after it keep their own names.
            if (current == 0x0006 && foundGlobals) ++index;
        }
        if (foundGlobals && foundSheet) return true;
        if (ReaderLogActive())
            ReaderLog(foundGlobals ? "There is no any sheet substream found in intermediate XML."
                                   : "GLOBALS substream hasn't been found in intermediate XML.");
        return false;
    }
}
