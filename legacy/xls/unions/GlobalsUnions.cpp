#include "legacy/xls/unions/GlobalsUnions.h"

#include <ostream>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/records/ExternalRecords.h"
#include "legacy/xls/records/FormatRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/unions/SheetUnions.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        // Takes the last object read out of the union's elements.
        BaseObjectPtr TakeLast(BaseObject& owner)
        {
            if (owner.elements.empty()) return nullptr;
            BaseObjectPtr last = std::move(owner.elements.back());
            owner.elements.pop_back();
            return last;
        }

        // Moves the first count elements (in order) to the end of the list.
        void TakeFront(BaseObject& owner, size_t count, std::vector<BaseObjectPtr>& to)
        {
            for (size_t i = 0; i < count && !owner.elements.empty(); ++i)
            {
                to.push_back(std::move(owner.elements.front()));
                owner.elements.pop_front();
            }
        }
    }

    // ---- cell formats ---------------------------------------------------------------------

    bool XFS::ParseContent(BinProcessor& processor)
    {
        size_t read = 0;
        // Each XF is one record; the loop ends at the first other record.
        // A fresh record each time, so nothing of one XF passes to the next.
        for (;;)
        {
            XF prototype;
            if (!processor.ReadOptionalObject(prototype)) break;
            ++read;
        }
        int32_t cellCount = 0, styleCount = 0;
        for (size_t k = 0; k < read && !elements.empty(); ++k)
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            auto* xf = dynamic_cast<XF*>(object.get());
            if (!xf) continue;
            xf->index = static_cast<int32_t>(k);
            if (xf->fStyle)
            {
                style_xfs.push_back(std::move(object));
                ++styleCount;
            }
            else
            {
                cell_xfs.push_back(std::move(object));
                ++cellCount;
            }
        }
        const auto& info = processor.GetWorkbookInfo();
        if (info)
        {
            if (cellCount > 0) info->cell_xf_count = cellCount;
            if (styleCount > 0) info->style_xf_count = styleCount;
        }
        if (processor.ReadOptional<XFCRC>())
        {
            xf_crc = TakeLast(*this);
            const int m = processor.ReadRepeated<XFExt>(0, 4050);
            TakeFront(*this, static_cast<size_t>(m), xf_exts);
        }
        return true;
    }

    void XFS::ApplyExtensions()
    {
        auto walk = [this](XF& xf, size_t& position)
        {
            for (size_t i = position; i < xf_exts.size(); ++i)
            {
                const auto* ext = dynamic_cast<const XFExt*>(xf_exts[i].get());
                if (!ext) continue;
                if (ext->ixfe > xf.index) return;
                if (ext->ixfe == xf.index)
                {
                    xf.extProps = ext->rgExt;
                    position = i + 1;
                    return;
                }
            }
        };
        size_t position = 0;
        for (const auto& object : style_xfs)
            if (auto* xf = dynamic_cast<XF*>(object.get()))
            {
                walk(*xf, position);
                xf->RegisterStyles();
            }
        position = 0;
        for (const auto& object : cell_xfs)
            if (auto* xf = dynamic_cast<XF*>(object.get()))
            {
                if (!xf_exts.empty() && xf->fHasXFExt && position < xf_exts.size()) walk(*xf, position);
                xf->RegisterStyles();
            }
    }

    int XFS::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        {
            lattix::xml::open_tag list(writer, L"cellStyleXfs");
            list.WriteAttribute(L"count", style_xfs.size());
            for (const auto& xf : style_xfs)
            {
                writer.ClosePendingStartTag();
                xf->WriteXlsx(stream);
            }
        }
        lattix::xml::open_tag list(writer, L"cellXfs");
        if (cell_xfs.empty())
        {
            list.WriteAttribute(L"count", 1);
            lattix::xml::open_tag xf(writer, L"xf");
            xf.WriteAttribute(L"xfId", 0);
            xf.WriteAttribute(L"numFmtId", 0);
            xf.WriteAttribute(L"fontId", 0);
            xf.WriteAttribute(L"fillId", 0);
            xf.WriteAttribute(L"borderId", 0);
            return 0;
        }
        list.WriteAttribute(L"count", cell_xfs.size());
        for (const auto& xf : cell_xfs)
        {
            writer.ClosePendingStartTag();
            xf->WriteXlsx(stream);
        }
        return 0;
    }

    // ---- styles ------------------------------------------------------------------------------

    bool Parenthesis_STYLES_1::ParseContent(BinProcessor& processor)
    {
        bool any = false;
        if (processor.ReadOptional<Style>())
        {
            style = TakeLast(*this);
            any = true;
        }
        if (processor.ReadOptional<StyleExt>())
        {
            style_ext = TakeLast(*this);
            any = true;
        }
        return any;
    }

    bool STYLES::ParseContent(BinProcessor& processor)
    {
        count = processor.ReadRepeated<Parenthesis_STYLES_1>(0, 0);
        for (const auto& object : elements)
            if (const auto* pair = dynamic_cast<const Parenthesis_STYLES_1*>(object.get()))
                style_pairs.push_back({pair->style, pair->style_ext});
        elements.clear();
        return count > 0;
    }

    int STYLES::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag list(writer, L"cellStyles");
        const GlobalWorkbookInfo* info = nullptr;
        if (count <= 0)
        {
            list.WriteAttribute(L"count", 1);
            lattix::xml::open_tag style(writer, L"cellStyle");
            style.WriteAttribute(L"xfId", 0);
            style.WriteAttribute(L"builtinId", 0);
            style.WriteAttribute(L"name", L"Common");
            return 0;
        }
        list.WriteAttribute(L"count", static_cast<int64_t>(style_pairs.size()));
        int32_t position = 0;
        for (const StylePair& pair : style_pairs)
        {
            ++position;
            lattix::xml::open_tag element(writer, L"cellStyle");
            const auto* style = dynamic_cast<const Style*>(pair.style.get());
            const auto* ext = dynamic_cast<const StyleExt*>(pair.styleExt.get());
            if (!style && !ext) continue;
            if (!info && style && style->global_info) info = style->global_info.get();
            std::wstring name;
            if (ext)
            {
                name = ext->stName.text;
                if (name.empty() && style) name = style->user.text;
            }
            else
            {
                for (wchar_t c : style->user.text)
                {
                    if (c == 0x0001)
                        name += L"_x0001_";
                    else if (c == L'\r')
                        name += L"_x000d_";
                    else if (c == L'\n')
                        name += L"_x000a_";
                    else
                        name.push_back(c);
                }
            }
            if (name.empty()) name = L"Style " + std::to_wstring(position);
            // Characters XML cannot carry become spaces; the writer escapes.
            std::wstring clean;
            for (wchar_t c : name)
                clean.push_back(NSCommon::IsXmlChar(static_cast<char32_t>(c)) ? c : L' ');
            element.WriteAttribute(L"name", clean);
            if (ext)
            {
                if (ext->fBuiltIn && ext->builtInData.istyBuiltIn != 255)
                {
                    element.WriteAttribute(L"builtinId", ext->builtInData.istyBuiltIn);
                    if (ext->builtInData.iLevel >= 1 && ext->builtInData.iLevel <= 254)
                        element.WriteAttribute(L"iLevel", ext->builtInData.iLevel);
                }
            }
            else if (style->fBuiltIn)
            {
                element.WriteAttribute(L"builtinId", style->builtInData.istyBuiltIn);
                if (style->builtInData.iLevel >= 1 && style->builtInData.iLevel <= 254)
                    element.WriteAttribute(L"iLevel", style->builtInData.iLevel);
            }
            if (style)
            {
                // The style format's position among the style formats.
                const int32_t xfId = info ? info->StyleXfPosition(style->ixfe) : -1;
                element.WriteAttribute(L"xfId", xfId < 0 ? 0 : xfId);
            }
        }
        return 0;
    }

    // ---- table styles and theme -----------------------------------------------------------------

    bool Parenthesis_TABLESTYLES_1::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<TableStyle>()) return false;
        processor.ReadRepeated<TableStyleElement>(0, 28);
        return true;
    }

    bool TABLESTYLES::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<TableStyles>()) return false;
        table_styles = TakeLast(*this);
        processor.ReadRepeated<Parenthesis_TABLESTYLES_1>(0, 0);
        while (!elements.empty())
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            if (object->ObjectKind() == RecordKind::TableStyle)
                entries.push_back({std::move(object), {}});
            else if (!entries.empty())
                entries.back().style_elements.push_back(std::move(object));
        }
        return true;
    }

    int TABLESTYLES::WriteXlsx(std::wostream& stream)
    {
        const auto* styles = dynamic_cast<const TableStyles*>(table_styles.get());
        if (!styles) return 0;
        static const wchar_t* const kTypes[28] = {L"wholeTable",
                                                  L"headerRow",
                                                  L"totalRow",
                                                  L"firstColumn",
                                                  L"lastColumn",
                                                  L"firstRowStripe",
                                                  L"secondRowStripe",
                                                  L"firstColumnStripe",
                                                  L"secondColumnStripe",
                                                  L"firstHeaderCell",
                                                  L"lastHeaderCell",
                                                  L"firstTotalCell",
                                                  L"lastTotalCell",
                                                  L"firstSubtotalColumn",
                                                  L"secondSubtotalColumn",
                                                  L"thirdSubtotalColumn",
                                                  L"firstSubtotalRow",
                                                  L"secondSubtotalRow",
                                                  L"thirdSubtotalRow",
                                                  L"blankRow",
                                                  L"firstColumnSubheading",
                                                  L"secondColumnSubheading",
                                                  L"thirdColumnSubheading",
                                                  L"firstRowSubheading",
                                                  L"secondRowSubheading",
                                                  L"thirdRowSubheading",
                                                  L"pageFieldLabels",
                                                  L"pageFieldValues"};
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag list(writer, L"tableStyles");
        list.WriteAttribute(L"count", entries.size());
        if (!styles->defPivotStyle.text.empty()) list.WriteAttribute(L"defaultPivotStyle", styles->defPivotStyle.text);
        if (!styles->defTableStyle.text.empty()) list.WriteAttribute(L"defaultTableStyle", styles->defTableStyle.text);
        for (const Entry& entry : entries)
        {
            const auto* style = dynamic_cast<const TableStyle*>(entry.table_style.get());
            if (!style) continue;
            lattix::xml::open_tag element(writer, L"tableStyle");
            element.WriteAttribute(L"count", entry.style_elements.size());
            element.WriteAttribute(L"name", style->name.text);
            element.WriteAttribute(L"pivot", style->fIsPivot);
            for (const auto& object : entry.style_elements)
                if (const auto* e = dynamic_cast<const TableStyleElement*>(object.get()))
                {
                    lattix::xml::open_tag child(writer, L"tableStyleElement");
                    child.WriteAttribute(L"dxfId", e->index);
                    if (e->tseType < 28) child.WriteAttribute(L"type", kTypes[e->tseType]);
                }
        }
        return 0;
    }

    bool THEME::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<Theme>()) return false;
        theme_record = TakeLast(*this);
        processor.ReadRepeated<ContinueFrt12>(0, 0);
        // A package longer than one record goes on in the continuation
        // records: join their data before the package is opened.
        auto* theme = dynamic_cast<Theme*>(theme_record.get());
        if (theme && theme->rgb)
        {
            for (const auto& object : elements)
                if (const auto* more = dynamic_cast<const ContinueFrt12*>(object.get()))
                    if (more->rgb) theme->rgb->insert(theme->rgb->end(), more->rgb->begin(), more->rgb->end());
            theme->len = static_cast<uint32_t>(theme->rgb->size());
            theme->ApplyPackage(processor.GetWorkbookInfo());
        }
        return true;
    }

    bool Parenthesis_FONTLIST_1::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<Font>()) return false;
        processor.ReadOptional<Fbi>();
        return true;
    }

    bool FONTLIST::ParseContent(BinProcessor& processor)
    {
        // The chart font list is read by the chart substream, which is not
        // converted; nothing reads this union yet.
        (void)processor;
        return false;
    }

    // ---- formatting ------------------------------------------------------------------------------

    bool FORMATTING::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (processor.ReadOptional<Palette>()) palette = TakeLast(*this);
        const int first = processor.ReadRepeated<Font>(0, 510);
        for (int i = 0; i < first && !elements.empty(); ++i)
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            // Every font keeps its place in the list: formats address fonts
            // by position, so dropping one would move the fonts after it.
            if (global_info) global_info->fonts.push_back(std::move(object));
        }
        const int formats = processor.ReadRepeated<Format>(0, 218);
        TakeFront(*this, static_cast<size_t>(formats), number_formats);
        const int second = processor.ReadRepeated<Font>(0, 510);
        for (int i = 0; i < second && !elements.empty(); ++i)
        {
            if (global_info) global_info->fonts.push_back(std::move(elements.front()));
            elements.pop_front();
        }
        if (processor.ReadMandatory<XFS>()) cell_formats = TakeLast(*this);
        const int dxfs = processor.ReadRepeated<DXF>(0, 0);
        TakeFront(*this, static_cast<size_t>(dxfs), differential_formats);
        if (processor.ReadOptional<STYLES>()) styles = TakeLast(*this);
        if (processor.ReadOptional<TABLESTYLES>()) table_styles = TakeLast(*this);
        if (processor.ReadOptional<THEME>()) theme = TakeLast(*this);
        processor.ReadOptional<Compat12>();
        if (processor.ReadOptional<Palette>()) palette = TakeLast(*this);
        if (processor.ReadOptional<ClrtClient>()) client_colours = TakeLast(*this);
        return true;
    }

    void FORMATTING::Finish()
    {
        auto* xfs = dynamic_cast<XFS*>(cell_formats.get());
        if (!xfs) return;
        if (auto* styleList = dynamic_cast<STYLES*>(styles.get()))
            for (const StylePair& pair : styleList->style_pairs)
            {
                const auto* style = dynamic_cast<const Style*>(pair.style.get());
                const auto* ext = dynamic_cast<const StyleExt*>(pair.styleExt.get());
                if (!style || !ext || !ext->fBuiltIn || ext->xfProps.xfPropArray.empty()) continue;
                for (const auto& object : xfs->style_xfs)
                    if (auto* xf = dynamic_cast<XF*>(object.get()); xf && xf->index == style->ixfe)
                    {
                        xf->xfProps = ext->xfProps.xfPropArray;
                        break;
                    }
            }
        xfs->ApplyExtensions();
        if (!global_info) return;
        // Every format's position in its own list, by its ordinal.
        const size_t total = xfs->style_xfs.size() + xfs->cell_xfs.size();
        global_info->xf_positions.assign(total, -1);
        global_info->xf_is_style.assign(total, false);
        int32_t position = 0;
        for (const auto& object : xfs->style_xfs)
            if (const auto* xf = dynamic_cast<const XF*>(object.get());
                xf && xf->index >= 0 && static_cast<size_t>(xf->index) < total)
            {
                global_info->xf_positions[static_cast<size_t>(xf->index)] = position++;
                global_info->xf_is_style[static_cast<size_t>(xf->index)] = true;
            }
        position = 0;
        for (const auto& object : xfs->cell_xfs)
            if (const auto* xf = dynamic_cast<const XF*>(object.get());
                xf && xf->index >= 0 && static_cast<size_t>(xf->index) < total)
                global_info->xf_positions[static_cast<size_t>(xf->index)] = position++;
    }

    int FORMATTING::WriteNumberFormats(std::wostream& stream)
    {
        if (number_formats.empty()) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag list(writer, L"numFmts");
        list.WriteAttribute(L"count", number_formats.size());
        for (const auto& format : number_formats)
        {
            writer.ClosePendingStartTag();
            format->WriteXlsx(stream);
        }
        return 0;
    }

    int FORMATTING::WriteFormatsAndStyles(std::wostream& stream)
    {
        if (cell_formats) cell_formats->WriteXlsx(stream);
        if (styles) styles->WriteXlsx(stream);
        const int32_t dxfCount = global_info ? global_info->differential_format_count : 0;
        if (dxfCount > 0)
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag list(writer, L"dxfs");
            list.WriteAttribute(L"count", dxfCount);
            for (const auto& dxf : differential_formats)
            {
                writer.ClosePendingStartTag();
                dxf->WriteXlsx(stream);
            }
            for (const std::wstring& text : global_info->dxf_list)
            {
                writer.ClosePendingStartTag();
                writer.WriteRaw(text);
            }
        }
        if (table_styles) table_styles->WriteXlsx(stream);
        if (palette)
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag colours(writer, L"colors");
            writer.ClosePendingStartTag();
            palette->WriteXlsx(stream);
        }
        return 0;
    }

    // ---- shared strings -------------------------------------------------------------------------

    bool SHAREDSTRINGS::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<SST>()) return false;
        processor.ReadRepeated<Continue>(0, 0);
        for (const auto& object : elements)
            if (const auto* sst = dynamic_cast<const SST*>(object.get()))
                string_count = static_cast<int32_t>(sst->rgb.size());
        return true;
    }

    int SHAREDSTRINGS::WriteXlsx(std::wostream& stream)
    {
        for (const auto& object : elements)
            if (dynamic_cast<const SST*>(object.get())) object->WriteXlsx(stream);
        return 0;
    }

    // ---- defined names -----------------------------------------------------------------------------

    bool LBL::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<Lbl>()) return false;
        lbl = TakeLast(*this);
        if (!dynamic_cast<Lbl*>(lbl.get())) return false;
        global_info = processor.GetWorkbookInfo();
        if (processor.ReadOptional<NameCmt>()) name_cmt = TakeLast(*this);
        if (processor.ReadOptional<NameFnGrp12>()) name_fn_grp12 = TakeLast(*this);
        if (processor.ReadOptional<NamePublish>()) name_publish = TakeLast(*this);
        return true;
    }

    int LBL::WriteXlsx(std::wostream& stream)
    {
        auto* record = dynamic_cast<Lbl*>(lbl.get());
        if (!record) return 0;
        const std::wstring name = record->fBuiltin && !record->displayName.empty() ? record->displayName : record->Name;
        std::wstring formula = record->rgce.ToFormulaText(record->itab == 0);
        if (formula.empty()) return 0;
        std::wstring comment;
        bool hasComment = false;
        if (record->itab == 0 && formula.find(L"#REF") != std::wstring::npos)
            for (const PtgPtr& token : record->rgce.rgce.sequence)
                if (dynamic_cast<const PtgRef3d*>(token.get()) || dynamic_cast<const PtgArea3d*>(token.get()))
                {
                    comment = formula;
                    hasComment = true;
                    formula = L"#REF!";
                    break;
                }
        if (formula == L"#REF") formula = L"#REF!";
        std::wstring written;
        for (wchar_t c : name)
            written.push_back(NSCommon::IsXmlChar(static_cast<char32_t>(c)) ? c : L' ');
        if (written.empty()) written = L"_";
        // Names are unique per scope: the same name may stand once for the
        // workbook and once for each sheet.
        if (global_info)
        {
            const std::wstring key = written + L'\x1' + std::to_wstring(record->itab);
            const int32_t count = ++global_info->defined_name_counts[key];
            if (count > 1) written = L"_" + std::to_wstring(count) + L"_" + written;
        }
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, L"definedName");
        element.WriteAttribute(L"name", written);
        if (hasComment)
        {
            std::wstring clean;
            for (wchar_t c : comment)
                clean.push_back(NSCommon::IsXmlChar(static_cast<char32_t>(c)) ? c : L' ');
            if (clean.size() > 255) clean.resize(255);
            element.WriteAttribute(L"comment", clean);
        }
        if (record->itab != 0) element.WriteAttribute(L"localSheetId", static_cast<int32_t>(record->itab) - 1);
        if (record->fHidden) element.WriteAttribute(L"hidden", L"1");
        element.WriteText(formula);
        return 0;
    }

    // ---- supporting links -----------------------------------------------------------------------

    bool Parenthesis_SUPBOOK_1::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<XCT>()) return false;
        processor.ReadRepeated<CRN>(0, 0);
        return true;
    }

    bool SUPBOOK::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (!processor.ReadMandatory<SupBook>()) return false;
        supbook = TakeLast(*this);
        auto* link = dynamic_cast<SupBook*>(supbook.get());
        if (!link) return false;
        if (link->cch != 0x3A01 && link->cch != 0x0401 && global_info)
            book_index = global_info->external_link_counter++;
        for (;;)
        {
            ExternName prototype(link->cch, link->fDde);
            if (!processor.ReadOptionalObject(prototype)) break;
            BaseObjectPtr object = TakeLast(*this);
            std::wstring text;
            if (const auto* name = dynamic_cast<const ExternName*>(object.get()))
            {
                if (const auto* doc = dynamic_cast<const ExternDocName*>(name->body.get()))
                {
                    if (doc->ixals != 0 && doc->ixals < link->rgst.size())
                        text = link->rgst[doc->ixals];
                    else
                        text = doc->extName.text;
                }
                else if (const auto* dde = dynamic_cast<const ExternDdeLinkNoOper*>(name->body.get()))
                    text = dde->linkName.text;
                else if (const auto* ole = dynamic_cast<const ExternOleDdeLink*>(name->body.get()))
                    text = ole->linkName.text;
                else if (const auto* udf = dynamic_cast<const AddinUdf*>(name->body.get()))
                    text = udf->udfName.text;
            }
            if (text.find(L';') != std::wstring::npos) text = L"'" + text + L"'";
            name_texts->push_back(text);
            extern_names.push_back(std::move(object));
        }
        processor.ReadRepeated<Parenthesis_SUPBOOK_1>(0, 0);
        while (!elements.empty())
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            if (dynamic_cast<const XCT*>(object.get()))
                xct_groups.push_back({std::move(object), {}});
            else if (dynamic_cast<const CRN*>(object.get()))
            {
                if (xct_groups.empty())
                {
                    elements.clear();
                    break;
                }
                xct_groups.back().crns.push_back(std::move(object));
            }
        }
        if (processor.ReadOptional<ExternSheet>()) extern_sheet = TakeLast(*this);
        return true;
    }

    bool SUPBOOK::IsExternalBook() const
    {
        const auto* link = dynamic_cast<const SupBook*>(supbook.get());
        return link && link->cch != 0x0401 && link->cch != 0x3A01;
    }

    int SUPBOOK::WriteXlsx(std::wostream& stream)
    {
        const auto* link = dynamic_cast<const SupBook*>(supbook.get());
        if (!link || !IsExternalBook()) return 0;
        return link->fDde ? WriteDdeLink(stream) : WriteExternalBook(stream);
    }

    int SUPBOOK::WriteDdeLink(std::wostream& stream)
    {
        const auto* link = dynamic_cast<const SupBook*>(supbook.get());
        if (!link || link->pathParts.empty()) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag ddeLink(writer, L"ddeLink");
        ddeLink.WriteAttribute(L"xmlns:r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships");
        ddeLink.WriteAttribute(L"ddeService", link->pathParts[0]);
        ddeLink.WriteAttribute(L"ddeTopic", link->pathParts.size() > 1 ? link->pathParts[1] : std::wstring());
        lattix::xml::open_tag items(writer, L"ddeItems");
        for (const auto& object : extern_names)
        {
            const auto* name = dynamic_cast<const ExternName*>(object.get());
            if (!name) continue;
            auto* ole = dynamic_cast<ExternOleDdeLink*>(name->body.get());
            if (!ole || ole->lStgName != 0) continue;
            lattix::xml::open_tag item(writer, L"ddeItem");
            item.WriteAttribute(L"name", ole->linkName.text);
            item.WriteAttribute(L"advise", name->fWantAdvise);
            writer.ClosePendingStartTag();
            ole->moper.WriteXlsx(stream);
        }
        return 0;
    }

    int SUPBOOK::WriteExternalBook(std::wostream& stream)
    {
        const auto* link = dynamic_cast<const SupBook*>(supbook.get());
        if (!link || link->pathParts.empty()) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag book(writer, L"externalBook");
        book.WriteAttribute(L"xmlns:r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships");
        book.WriteAttribute(L"r:id", L"rId1");
        link_target = link->pathParts.back();
        if (!xct_groups.empty() && !link->rgst.empty())
        {
            {
                lattix::xml::open_tag names(writer, L"sheetNames");
                for (const std::wstring& sheet : link->rgst)
                {
                    lattix::xml::open_tag element(writer, L"sheetName");
                    element.WriteAttribute(L"val", sheet);
                }
                for (size_t i = 0; i < xct_groups.size(); ++i)
                {
                    const auto* xct = dynamic_cast<const XCT*>(xct_groups[i].xct.get());
                    if (xct && xct->fHasItab) continue;
                    lattix::xml::open_tag element(writer, L"sheetName");
                    element.WriteAttribute(L"val", L"Sheet " + std::to_wstring(i + 1));
                }
            }
            if (!name_texts->empty())
            {
                lattix::xml::open_tag names(writer, L"definedNames");
                for (const std::wstring& text : *name_texts)
                {
                    lattix::xml::open_tag element(writer, L"definedName");
                    element.WriteAttribute(L"name", text);
                    const auto it = name_map.find(text);
                    if (it != name_map.end()) element.WriteAttribute(L"refersTo", it->second);
                }
            }
            lattix::xml::open_tag dataSet(writer, L"sheetDataSet");
            for (const XctGroup& group : xct_groups)
            {
                const auto* xct = dynamic_cast<const XCT*>(group.xct.get());
                if (!xct) continue;
                lattix::xml::open_tag data(writer, L"sheetData");
                data.WriteAttribute(L"sheetId", xct->itab);
                int32_t lastRow = -1;
                std::unique_ptr<lattix::xml::open_tag> row;
                for (const auto& object : group.crns)
                {
                    const auto* crn = dynamic_cast<const CRN*>(object.get());
                    if (!crn) continue;
                    if (crn->colRow != lastRow)
                    {
                        row.reset();
                        row = std::make_unique<lattix::xml::open_tag>(writer, L"row");
                        row->WriteAttribute(L"r", uint32_t(crn->colRow) + 1);
                        lastRow = crn->colRow;
                    }
                    for (uint32_t column = crn->colFirst; column <= crn->colLast && column < 256; ++column)
                    {
                        const size_t i = column - crn->colFirst;
                        if (i >= crn->crnOper.size()) break;
                        const SerArPtr& value = crn->crnOper[i];
                        lattix::xml::open_tag cell(writer, L"cell");
                        cell.WriteAttribute(L"r", CellToA1Text(column, crn->colRow));
                        switch (value->type)
                        {
                            case SerAr::typeSerNil: cell.WriteAttribute(L"t", L"nil"); break;
                            case SerAr::typeSerNum: cell.WriteAttribute(L"t", L"n"); break;
                            case SerAr::typeSerStr: cell.WriteAttribute(L"t", L"str"); break;
                            case SerAr::typeSerBool: cell.WriteAttribute(L"t", L"b"); break;
                            case SerAr::typeSerErr: cell.WriteAttribute(L"t", L"e"); break;
                            default: break;
                        }
                        // A cached string is its own text, not the quoted
                        // formula form.
                        std::wstring text;
                        if (const auto* string = dynamic_cast<const SerStr*>(value.get()))
                            text = string->string.text;
                        else
                            text = value->ValueText();
                        lattix::xml::open_tag v(writer, L"v");
                        writer.ClosePendingStartTag();
                        writer.WriteRaw(NSCommon::EscapeXmlChars(text, true));
                    }
                }
            }
        }
        else if (!link->rgst.empty())
        {
            {
                lattix::xml::open_tag names(writer, L"sheetNames");
                for (const std::wstring& sheet : link->rgst)
                {
                    lattix::xml::open_tag element(writer, L"sheetName");
                    element.WriteAttribute(L"val", sheet);
                }
            }
            lattix::xml::open_tag dataSet(writer, L"sheetDataSet");
            for (size_t i = 0; i < link->rgst.size(); ++i)
            {
                lattix::xml::open_tag data(writer, L"sheetData");
                data.WriteAttribute(L"sheetId", i);
                data.WriteAttribute(L"refreshError", L"1");
            }
        }
        return 0;
    }

    // ---- small blocks -------------------------------------------------------------------------------

    bool BUNDLESHEET::ParseContent(BinProcessor& processor) { return processor.ReadMandatory<BoundSheet8>(); }

    bool FNGROUPS::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<BuiltInFnGroupCount>()) return false;
        processor.ReadRepeated<FnGroupName>(0, 0);
        processor.ReadRepeated<FnGrp12>(0, 0);
        return true;
    }

    bool DOCROUTE::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<DocRoute>()) return false;
        processor.ReadRepeated<RecipName>(1, 65535);
        return true;
    }

    bool INTERFACE_T::ParseContent(BinProcessor& processor)
    {
        const auto& info = processor.GetWorkbookInfo();
        if (info && info->version < 0x0600)
        {
            processor.ReadOptional<InterfaceHdr>();
            processor.ReadOptional<Mms>();
            processor.ReadOptional<InterfaceEnd>();
            return true;
        }
        if (!processor.ReadMandatory<InterfaceHdr>()) return false;
        processor.ReadMandatory<Mms>();
        processor.ReadMandatory<InterfaceEnd>();
        return true;
    }

    bool BIGNAME::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<BigName>()) return false;
        big_name = TakeLast(*this);
        processor.ReadRepeated<ContinueBigName>(0, 0);
        return true;
    }

    bool BACKGROUND::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (!processor.ReadMandatory<BkHim>()) return false;
        bk_him = TakeLast(*this);
        processor.ReadRepeated<Continue>(0, 0);
        return true;
    }

    bool IMDATAOBJECT::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<IMDATA>()) return false;
        im_data = TakeLast(*this);
        return true;
    }

    bool HLINK::ParseContent(BinProcessor& processor)
    {
        if (!processor.ReadMandatory<HLink>()) return false;
        hlink = TakeLast(*this);
        if (processor.ReadOptional<HLinkTooltip>()) hlink_tooltip = TakeLast(*this);
        return true;
    }

    std::wstring CRT::ChartTypeElement()
    {
        const std::string type = chart_type_record ? chart_type_record->ClassName() : std::string();
        const bool is3d = chart3d != nullptr;
        if (type == "Area") return is3d ? L"c:area3DChart" : L"c:areaChart";
        if (type == "Bar") return is3d ? L"c:bar3DChart" : L"c:barChart";
        if (type == "BopPop") return L"c:ofPieChart";
        if (type == "Line")
        {
            if (is3d) return L"c:line3DChart";
            for (size_t i = 0; i < drop_bar_gaps.size() && i < 2; ++i)
                if (drop_bar_gaps[i] != 1)
                {
                    chart_kind = 11;
                    return L"c:stockChart";
                }
            return L"c:lineChart";
        }
        if (type == "Pie")
        {
            if (pie_donut_size != 0)
            {
                chart_kind = 12;
                return L"c:doughnutChart";
            }
            return is3d ? L"c:pie3DChart" : L"c:pieChart";
        }
        if (type == "Radar" || type == "RadarArea") return L"c:radarChart";
        if (type == "Scatter")
        {
            if (scatter_bubbles)
            {
                chart_kind = 10;
                return L"c:bubbleChart";
            }
            return L"c:scatterChart";
        }
        if (type == "Surf")
        {
            varied_colours = true;
            return is3d && surface_shading ? L"c:surface3DChart" : L"c:surfaceChart";
        }
        return L"c:barChart";
    }
}
