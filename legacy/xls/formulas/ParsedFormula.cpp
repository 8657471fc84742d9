#include "legacy/xls/formulas/ParsedFormula.h"

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"

namespace XLS
{
    // ---- token run ----------------------------------------------------------------

    PtgPtr ReadFormulaToken(CFRecord& record, const CellRef& anchor)
    {
        if (!record.Fits(1)) return nullptr;
        uint16_t id = record.Peek<uint8_t>();
        if (id == 0x18 || id == 0x19)
        {
            if (!record.Fits(2)) return nullptr;
            id = record.Peek<uint16_t>();
        }
        PtgPtr token = CreatePtg(id, anchor);
        if (!token) return nullptr;
        token->Load(record);
        return token;
    }

    uint64_t Rgce::LoadTokens(CFRecord& record, uint64_t byteCount)
    {
        cce = byteCount;
        const uint64_t end = record.ReadOffset() + byteCount;
        while (record.ReadOffset() < end && record.Fits(1))
        {
            const uint64_t before = record.ReadOffset();
            PtgPtr token = ReadFormulaToken(record, cell);
            if (!token) break;
            sequence.push_back(std::move(token));
            // Every token consumes at least its identifier; this guards the
            // loop should a token ever read nothing.
            if (record.ReadOffset() == before) break;
        }
        return record.ReadOffset();
    }

    void Rgce::Load(CFRecord& record)
    {
        if (cce) LoadTokens(record, *cce);
    }

    void RgbExtra::LoadTokenExtra(CFRecord& record, uint16_t ptgId, bool revision)
    {
        PtgPtr extra;
        switch (ptgId)
        {
            case 0x20:
            case 0x40:
            case 0x60: extra = std::make_shared<PtgExtraArray>(); break;
            case 0x26:
            case 0x46:
            case 0x66: extra = std::make_shared<PtgExtraMem>(); break;
            case 0x0B18:
            case 0x0D18:
            case 0x0F18: extra = std::make_shared<PtgExtraElf>(); break;
            case 0x23:
            case 0x43:
            case 0x63:
                if (revision) extra = std::make_shared<RevNameTabid>();
                break;
            case 0x39:
            case 0x59:
            case 0x79:
                if (revision) extra = std::make_shared<RevName>();
                break;
            case 0x3A:
            case 0x3B:
            case 0x3C:
            case 0x3D:
            case 0x5A:
            case 0x5B:
            case 0x5C:
            case 0x5D:
            case 0x7A:
            case 0x7B:
            case 0x7C:
            case 0x7D:
                if (revision) extra = std::make_shared<RevExtern>();
                break;
            default: break;
        }
        if (!extra) return;
        extra->Load(record);
        items.push_back(std::move(extra));
    }

    // ---- extra data ----------------------------------------------------------------

    void PtgExtraArray::Load(CFRecord& record)
    {
        record.Read(cols);
        record.Read(rows);
        const uint64_t count = (uint64_t(cols) + 1) * (uint64_t(rows) + 1);
        for (uint64_t i = 0; i < count; ++i)
        {
            if (record.AtEnd()) break;
            uint8_t type = 0;
            if (!record.Read(type)) break;
            SerArPtr value = SerAr::MakeByType(type);
            // A type without a value class has no known size: the array ends.
            if (!value) break;
            const uint64_t before = record.ReadOffset();
            value->Load(record);
            array_.push_back(std::move(value));
            if (record.ReadOffset() == before && type != SerAr::typeSerStr) break;
        }
    }

    std::wstring PtgExtraArray::ToText() const
    {
        std::wstring text;
        const size_t columns = size_t(cols) + 1;
        for (size_t i = 0; i < array_.size(); ++i)
        {
            text += array_[i]->ValueText();
            if (i + 1 < array_.size()) text += ((i + 1) % columns == 0) ? L";" : L",";
        }
        return text;
    }

    void PtgExtraMem::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        for (uint32_t i = 0; i < count && record.Fits(8); ++i)
        {
            Ref8U area;
            area.Load(record);
            array_.push_back(area);
        }
    }

    void PtgExtraElf::Load(CFRecord& record)
    {
        uint32_t word = 0;
        if (!record.Read(word)) return;
        fRel = (word & 0x80000000u) != 0;
        const uint32_t count = word & 0x3FFFFFFFu;
        for (uint32_t i = 0; i < count && record.Fits(4); ++i)
        {
            RgceElfLocExtra cell;
            cell.Load(record);
            array_.push_back(cell);
        }
    }

    std::wstring PtgExtraElf::ToText() const
    {
        std::wstring text;
        for (const RgceElfLocExtra& cell : array_)
        {
            CellRangeRef range;
            range.rowFirst = NormalizeRow(cell.row) + 1;
            range.rowLast = 0xFFFF;
            range.rowFirstRelative = range.rowLastRelative = false;
            range.columnFirst = range.columnLast = cell.column & 0x3FFF;
            range.colFirstRelative = range.colLastRelative = cell.colRelative;
            if (!text.empty()) text += L";";
            text += range.ToA1Text(true);
        }
        return text;
    }

    // ---- revision structures ------------------------------------------------------------

    namespace
    {
        void LoadRevisionBook(CFRecord& record, BiffString& book)
        {
            if (record.Fits(1) && record.Peek<uint8_t>() == 0x01)
                record.Skip(2);
            else
                book.LoadWithCount16(record);
        }
    }

    void RevLblName::Load(CFRecord& record)
    {
        uint8_t code = 0;
        record.Read(code);
        XLUnicodeString_T<uint16_t, 2, 0> string;
        string.LoadWithCount16(record);
        static const wchar_t* const kBuiltIn[] = {
            L"_xlnm.Consolidate_Area", L"_xlnm.Auto_Open",      L"_xlnm.Auto_Close",    L"_xlnm.Extract",
            L"_xlnm.Database",         L"_xlnm.Criteria",       L"_xlnm.Print_Area",    L"_xlnm.Print_Titles",
            L"_xlnm.Recorder",         L"_xlnm.Data_Form",      L"_xlnm.Auto_Activate", L"_xlnm.Auto_Deactivate",
            L"_xlnm.Sheet_Title",      L"_xlnm._FilterDatabase"};
        if (code == 0)
            name = string.text;
        else if (code <= std::size(kBuiltIn))
            name = kBuiltIn[code - 1];
    }

    void RevNamePly::Load(CFRecord& record)
    {
        book.LoadWithCount16(record);
        name.Load(record);
    }

    void RevNameTabid::Load(CFRecord& record)
    {
        record.Read(tabid);
        name.Load(record);
    }

    void RevName::Load(CFRecord& record)
    {
        LoadRevisionBook(record, book);
        uint8_t flag = 0;
        if (record.Read(flag)) fExtern = flag != 0;
        if (fExtern)
            namePly.Load(record);
        else
            nameTabid.Load(record);
    }

    void RevExtern::Load(CFRecord& record)
    {
        LoadRevisionBook(record, book);
        itabFirst.Load(record);
        itabLast.Load(record);
    }

    // ---- external-name tokens -------------------------------------------------------------

    namespace
    {
        // The sheet prefix of an external-name reference: "#REF" for -1,
        // else the quoted sheet names of the current supporting link.
        bool ExternalSheetPrefix(const GlobalWorkbookInfoPtr& info, int16_t first, int16_t last, std::wstring& prefix)
        {
            prefix.clear();
            if (first == -1)
            {
                prefix = L"#REF";
                return true;
            }
            if (!info || first < 0 || static_cast<size_t>(first) >= info->current_external_sheet_names.size())
                return false;
            const auto& names = info->current_external_sheet_names;
            prefix = QuoteSheetReference(names[static_cast<size_t>(first)], L"");
            if (last != first && last >= 0 && static_cast<size_t>(last) < names.size())
                prefix += L":" + QuoteSheetReference(names[static_cast<size_t>(last)], L"");
            return true;
        }
    }

    void ExtPtgErr::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        stack.push_back(BiffErrorCodeToText(err));
    }

    void ExtPtgRef3D::Load(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(itabFirst);
        record.Read(itabLast);
        loc.Load(record);
    }

    void ExtPtgRef3D::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        std::wstring prefix;
        if (!ExternalSheetPrefix(global_info, itabFirst, itabLast, prefix)) return;
        if (!prefix.empty()) prefix += L"!";
        stack.push_back(prefix + loc.ToA1Text());
    }

    void ExtPtgArea3D::Load(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(itabFirst);
        record.Read(itabLast);
        area.Load(record);
    }

    void ExtPtgArea3D::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        std::wstring prefix;
        (void)ExternalSheetPrefix(global_info, itabFirst, itabLast, prefix);  // no prefix for an unknown sheet
        if (!prefix.empty()) prefix += L"!";
        stack.push_back(prefix + area.ToA1Text(true));
    }

    void ExtPtgRefErr3D::Load(CFRecord& record)
    {
        record.Read(itabFirst);
        record.Read(itabLast);
        record.Skip(4);
    }

    void ExtPtgRefErr3D::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        if (ReaderLogActive()) ReaderLog("ExtPtgRefErr3D record is not implemented.");
        stack.push_back(L"#REF!");
    }

    void ExtPtgAreaErr3D::Load(CFRecord& record)
    {
        record.Read(itabFirst);
        record.Read(itabLast);
        record.Skip(8);
    }

    void ExtPtgAreaErr3D::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        stack.push_back(L"#REF!");
    }

    // ---- parsed formulas ---------------------------------------------------------------------

    std::wstring ParsedFormula::ToFormulaText(bool fullRef) const
    {
        if (rgce.sequence.empty()) return std::wstring();
        FormulaTextStack stack;
        ExtraDataQueue extra(rgcb.items);
        try
        {
            for (const PtgPtr& token : rgce.sequence)
                token->AppendFormulaText(stack, extra, fullRef);
        }
        catch (...)
        {
            return std::wstring();
        }
        return stack.size() == 1 ? std::move(stack.back()) : std::wstring();
    }

    void ParsedFormula::SetAnchor(const CellRef& anchor)
    {
        rgce.cell = anchor;
        for (const PtgPtr& token : rgce.sequence)
        {
            if (auto* refN = dynamic_cast<PtgRefN*>(token.get()))
                refN->cell_base_ref = anchor;
            else if (auto* areaN = dynamic_cast<PtgAreaN*>(token.get()))
                areaN->cell_base_ref = anchor;
            else if (auto* ref3d = dynamic_cast<PtgRef3d*>(token.get()))
                ref3d->cell_base_ref = anchor;
            else if (auto* area3d = dynamic_cast<PtgArea3d*>(token.get()))
                area3d->cell_base_ref = anchor;
        }
    }

    void ParsedFormula::LoadWithExtra(CFRecord& record, bool revision)
    {
        uint16_t count = 0;
        record.Read(count);
        rgce.LoadTokens(record, count);
        for (const PtgPtr& token : rgce.sequence)
            rgcb.LoadTokenExtra(record, token->GetPtgId(), revision);
    }

    void NameParsedFormula::LoadWithCount(CFRecord& record, uint64_t byteCount)
    {
        rgce.LoadTokens(record, byteCount);
        for (const PtgPtr& token : rgce.sequence)
            rgcb.LoadTokenExtra(record, token->GetPtgId(), rgce_revision);
    }

    void ExtNameParsedFormula::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        if (count != 0 && !record.AtEnd())
        {
            uint8_t id = 0;
            record.Read(id);
            PtgPtr token;
            switch (id)
            {
                case 0x1C: token = std::make_shared<ExtPtgErr>(); break;
                case 0x3A: token = std::make_shared<ExtPtgRef3D>(); break;
                case 0x3B: token = std::make_shared<ExtPtgArea3D>(); break;
                case 0x3C: token = std::make_shared<ExtPtgRefErr3D>(); break;
                case 0x3D: token = std::make_shared<ExtPtgAreaErr3D>(); break;
                default: break;
            }
            if (token)
            {
                token->Load(record);
                rgce.sequence.push_back(token);
                ptg = token;
            }
        }
        if (!record.AtEnd() && record.Remaining() < 100) record.Skip(record.Remaining());
    }

    void ObjectParsedFormula::Load(CFRecord& record)
    {
        uint16_t word = 0;
        record.Read(word);
        const uint16_t count = word & 0x7FFF;
        if (record.ReadOffset() + 4 < record.DataSize()) record.Skip(4);
        if (count != 0) rgce.LoadTokens(record, count);
    }

    void CFParsedFormula::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        rgce.LoadTokens(record, count);
    }

    void ListParsedFormula::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        record.Skip(2);
        rgce.LoadTokens(record, count);
    }

    void PivotParsedFormula::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        record.Read(cSxName);
        rgce.LoadTokens(record, count);
    }

    void ChartParsedFormula::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        rgce.LoadTokens(record, count);
        if (count == 0) return;
        const std::wstring text = ToFormulaText(false);
        size_t start = 0;
        while (start <= text.size())
        {
            size_t comma = text.find(L',', start);
            if (comma == std::wstring::npos) comma = text.size();
            const std::wstring part = text.substr(start, comma - start);
            std::vector<std::wstring> pieces;
            size_t p = 0;
            while (p <= part.size())
            {
                size_t colon = part.find(L':', p);
                if (colon == std::wstring::npos) colon = part.size();
                std::wstring piece = part.substr(p, colon - p);
                const size_t bang = piece.find(L'!');
                if (bang != std::wstring::npos) piece = piece.substr(bang + 1);
                pieces.push_back(piece);
                p = colon + 1;
            }
            const CellRef first(pieces[0]);
            const CellRef second(pieces.size() >= 2 ? pieces[1] : pieces[0]);
            CellRangeRef range;
            range.rowFirst = first.row;
            range.columnFirst = first.column;
            range.rowFirstRelative = first.rowRelative;
            range.colFirstRelative = first.colRelative;
            range.rowLast = second.row;
            range.columnLast = second.column;
            range.rowLastRelative = second.rowRelative;
            range.colLastRelative = second.colRelative;
            cell_ranges.push_back(range);
            start = comma + 1;
        }
    }
}
