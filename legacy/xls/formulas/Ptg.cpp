#include "legacy/xls/formulas/Ptg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/formulas/FunctionTable.h"
#include "legacy/xls/formulas/ParsedFormula.h"
#include "legacy/xls/structures/Strings.h"

namespace XLS
{
    namespace
    {
        bool IsBiff8(const CFRecord& record)
        {
            const auto& info = record.GetWorkbookInfo();
            return !info || info->version >= 0x0600;
        }

        // A row word of the older layout: row in bits 0-13, column-relative
        // flag in bit 14, row-relative flag in bit 15. Relative rows of
        // relative forms are 14-bit signed offsets.
        void SplitOldRowWord(uint16_t word, bool offsets, int32_t& row, bool& rowRelative, bool& colRelative)
        {
            rowRelative = (word & 0x8000) != 0;
            colRelative = (word & 0x4000) != 0;
            int32_t value = word & 0x3FFF;
            if (offsets && rowRelative && (value & 0x2000)) value -= 0x4000;
            row = value;
        }

        // A cell of the older layout: row word, column byte.
        void LoadOldCell(CFRecord& record, CellRef& cell, bool offsets)
        {
            uint16_t word = 0;
            uint8_t column = 0;
            if (record.Read(word)) SplitOldRowWord(word, offsets, cell.row, cell.rowRelative, cell.colRelative);
            if (record.Read(column))
                cell.column = offsets && cell.colRelative ? static_cast<int8_t>(column) : static_cast<int32_t>(column);
            cell.thirdFlag = false;
            cell.text.clear();
        }

        // A range of the older layout: two row words, two column bytes.
        void LoadOldArea(CFRecord& record, CellRangeRef& area, bool offsets)
        {
            uint16_t first = 0, last = 0;
            uint8_t c1 = 0, c2 = 0;
            if (record.Read(first))
                SplitOldRowWord(first, offsets, area.rowFirst, area.rowFirstRelative, area.colFirstRelative);
            if (record.Read(last))
                SplitOldRowWord(last, offsets, area.rowLast, area.rowLastRelative, area.colLastRelative);
            if (record.Read(c1))
                area.columnFirst =
                    offsets && area.colFirstRelative ? static_cast<int8_t>(c1) : static_cast<int32_t>(c1);
            if (record.Read(c2))
                area.columnLast = offsets && area.colLastRelative ? static_cast<int8_t>(c2) : static_cast<int32_t>(c2);
            area.text.clear();
        }

        void Push(FormulaTextStack& stack, std::wstring text) { stack.push_back(std::move(text)); }

        // Takes count arguments (at least one when count is -1) from the
        // stack, joined by "," in their order.
        std::wstring TakeArguments(FormulaTextStack& stack, int32_t count)
        {
            std::wstring arguments;
            if (count == 0 || stack.empty()) return arguments;
            arguments = std::move(stack.back());
            stack.pop_back();
            int32_t taken = 1;
            while (taken < count && !stack.empty())
            {
                std::wstring next = std::move(stack.back());
                stack.pop_back();
                next.push_back(L',');
                next.append(arguments);
                arguments = std::move(next);
                ++taken;
            }
            return arguments;
        }

        const GlobalWorkbookInfo* InfoOf(const GlobalWorkbookInfoPtr& info) { return info.get(); }
    }

    // ---- shared texts ------------------------------------------------------------------

    std::wstring BiffErrorCodeToText(uint8_t code)
    {
        switch (code)
        {
            case 0x00: return L"#NULL!";
            case 0x07: return L"#DIV/0!";
            case 0x0F: return L"#VALUE!";
            case 0x17: return L"#REF!";
            case 0x1D: return L"#NAME?";
            case 0x24: return L"#NUM!";
            case 0x2A: return L"#N/A";
            default: return std::wstring();
        }
    }

    std::wstring DoubleToFormulaText(double value)
    {
        if (std::isnan(value)) return std::signbit(value) ? L"-nan" : L"nan";
        if (std::isinf(value)) return value < 0 ? L"-inf" : L"inf";
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 17);
        return std::wstring(buffer, r.ptr);
    }

    FormulaTextHint::Kind FormulaTextHint::KindFromName(std::wstring_view name)
    {
        if (name == L"UNDEFINED_NAME") return UndefinedName;
        if (name == L"CACHE") return Cache;
        if (name == L"ELF_RADICAL") return ElfRadical;
        return None;
    }

    std::wstring FormulaTextHint::KindName(Kind kind)
    {
        switch (kind)
        {
            case Cache: return L"CACHE";
            case UndefinedName: return L"UNDEFINED_NAME";
            case ElfRadical: return L"ELF_RADICAL";
            default: return L"NONE";
        }
    }

    bool FormulaTextHint::Parse(std::wstring_view text, FormulaTextHint& hint)
    {
        hint = FormulaTextHint();
        if (text.empty() || text[0] != L'#') return false;
        const size_t end = text.find_first_of(L"!(", 1);
        hint.kind = KindFromName(text.substr(1, end == std::wstring_view::npos ? std::wstring_view::npos : end - 1));
        size_t position = end;
        if (hint.kind != None && position != std::wstring_view::npos && text[position] == L'(')
        {
            const size_t close = text.find(L')', position);
            std::wstring_view list = text.substr(
                position + 1, close == std::wstring_view::npos ? std::wstring_view::npos : close - position - 1);
            while (!list.empty())
            {
                const size_t comma = list.find(L',');
                const std::wstring_view item = list.substr(0, comma);
                int32_t v = 0;
                bool negative = false;
                size_t i = 0;
                if (i < item.size() && item[i] == L'-')
                {
                    negative = true;
                    ++i;
                }
                for (; i < item.size() && item[i] >= L'0' && item[i] <= L'9'; ++i)
                    v = v * 10 + (item[i] - L'0');
                hint.values.push_back(negative ? -v : v);
                if (comma == std::wstring_view::npos) break;
                list.remove_prefix(comma + 1);
            }
            position = close;
        }
        const size_t bang = text.find(L'!');
        if (bang != std::wstring_view::npos) hint.text = std::wstring(text.substr(bang + 1));
        return true;
    }

    std::wstring FormulaTextHint::ToText() const
    {
        std::wstring text = L"#" + KindName(kind);
        if (!values.empty())
        {
            text += L"(";
            for (size_t i = 0; i < values.size(); ++i)
            {
                if (i) text += L",";
                text += std::to_wstring(values[i]);
            }
            text += L")";
        }
        text += L"!";
        return text;
    }

    // ---- frame -----------------------------------------------------------------------

    void Ptg::Load(CFRecord& record)
    {
        offset_in_record = record.ReadOffset();
        uint8_t first = 0;
        if (!record.Read(first)) return;
        uint16_t id = first;
        if (first == 0x18 || first == 0x19)
        {
            uint8_t second = 0;
            if (record.Read(second)) id = static_cast<uint16_t>(first | (second << 8));
        }
        ptg_id = id;
        LoadFields(record);
        size_of_struct = record.ReadOffset() - *offset_in_record;
    }

    void Ptg::AppendFormulaText(FormulaTextStack&, ExtraDataQueue&, bool) {}

    // ---- control tokens ------------------------------------------------------------------

    void PtgParen::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        if (stack.empty()) return;
        stack.back().insert(0, 1, L'(');
        stack.back().push_back(L')');
    }

    void PtgMissArg::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, std::wstring()); }

    void PtgExp::LoadFields(CFRecord& record)
    {
        record.Read(row);
        if (IsBiff8(record))
            record.Read(col);
        else
        {
            uint8_t c = 0;
            if (record.Read(c)) col = c;
        }
    }

    void PtgExp::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, std::wstring()); }

    void PtgTbl::LoadFields(CFRecord& record)
    {
        record.Read(row);
        if (IsBiff8(record))
            record.Read(col);
        else
        {
            uint8_t c = 0;
            if (record.Read(c)) col = c;
        }
    }

    void PtgTbl::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, std::wstring()); }

    // ---- constants ------------------------------------------------------------------------

    std::wstring PtgStr::QuoteText(const std::wstring& value)
    {
        std::wstring quoted;
        quoted.reserve(value.size() + 2);
        quoted.push_back(L'"');
        for (wchar_t c : value)
        {
            quoted.push_back(c);
            if (c == L'"') quoted.push_back(c);
        }
        quoted.push_back(L'"');
        return quoted;
    }

    void PtgStr::LoadFields(CFRecord& record)
    {
        XLUnicodeString_T<uint8_t, 2, 0> string;
        if (IsBiff8(record))
            string.LoadWithCount8(record);
        else
            string.LoadAnsiWithCount8(record);
        text = QuoteText(string.text);
    }

    void PtgStr::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, text); }

    void PtgErr::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        Push(stack, BiffErrorCodeToText(err));
    }

    void PtgBool::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        Push(stack, boolean.Get(0) == 1 ? L"TRUE" : L"FALSE");
    }

    void PtgInt::LoadFields(CFRecord& record)
    {
        uint16_t v = 0;
        if (record.Read(v)) integer = v;
    }

    void PtgInt::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        Push(stack, integer ? std::to_wstring(*integer) : std::wstring());
    }

    void PtgNum::LoadFields(CFRecord& record)
    {
        double v = 0;
        if (record.Read(v)) value = v;
    }

    void PtgNum::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        Push(stack, value ? DoubleToFormulaText(*value) : std::wstring());
    }

    void PtgArray::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        if (!extra.Empty())
            if (const auto* array = dynamic_cast<const PtgExtraArray*>(extra.Front().get()))
            {
                Push(stack, L"{" + array->ToText() + L"}");
                extra.PopFront();
                return;
            }
        Push(stack, std::wstring());
    }

    // ---- functions ------------------------------------------------------------------------

    void PtgFunc::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        const FunctionTable& table = FunctionTable::Instance();
        const std::wstring arguments = TakeArguments(stack, table.ArgumentCountByIndex(iftab));
        Push(stack, table.NameByIndex(iftab) + L"(" + arguments + L")");
    }

    void PtgFuncVar::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(cparams);
        if (record.Read(tab)) fCeFunc = (tab & 0x8000) != 0;
        if (global_info) global_info->var_arg_function_read = true;
    }

    void PtgFuncVar::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        int32_t count = cparams;
        std::wstring name = FunctionTable::Instance().NameByIndex(tab);
        if (tab == 255 && count != 0) --count;
        std::wstring arguments;
        // A call with no arguments takes none from the stack.
        if (count > 0) arguments = TakeArguments(stack, count);
        if (tab == 255 && !stack.empty())
        {
            name = NativeFunctionName(stack.back());
            stack.pop_back();
            static const wchar_t* const kAnalysisAddIn[] = {L"WEEKS",  L"DAYSINYEAR",  L"DAYSINMONTH", L"ISLEAPYEAR",
                                                            L"MONTHS", L"WEEKSINYEAR", L"YEARS"};
            for (const wchar_t* known : kAnalysisAddIn)
                if (name == known)
                {
                    name = L"_xll." + name;
                    break;
                }
        }
        Push(stack, name + L"(" + arguments + L")");
    }

    // ---- names --------------------------------------------------------------------------

    void PtgName::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(nameindex);
        record.Skip(IsBiff8(record) ? 2 : 12);
    }

    void PtgName::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        if (!extra.Empty())
            if (const auto* revision = dynamic_cast<const RevNameTabid*>(extra.Front().get()))
            {
                if (ReaderLogActive()) ReaderLog("PtgName struct for revisions is not assemble.");
                Push(stack, revision->GetName());
                extra.PopFront();
                return;
            }
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        if (info && nameindex >= 1 && nameindex <= info->defined_names.size() &&
            !info->defined_names[nameindex - 1].empty())
        {
            Push(stack, info->defined_names[nameindex - 1]);
            return;
        }
        Push(stack, L"#UNDEFINED_NAME(" + std::to_wstring(nameindex) + L")!");
    }

    void PtgNameX::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        if (IsBiff8(record))
        {
            record.Read(ixti);
            uint32_t index = 0;
            if (record.Read(index)) nameindex = static_cast<int32_t>(index);
        }
        else
        {
            record.Read(ixti);
            record.Skip(8);
            uint16_t index = 0;
            if (record.Read(index)) nameindex = index;
            record.Skip(12);
        }
    }

    void PtgNameX::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef)
    {
        if (!extra.Empty() && dynamic_cast<const RevName*>(extra.Front().get()))
        {
            if (ReaderLogActive()) ReaderLog("PtgNameX struct for revisions is not assemble.");
            Push(stack, L"#REF!");
            extra.PopFront();
            return;
        }
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        std::wstring prefix, name;
        if (info && ixti >= 0 && static_cast<size_t>(ixti) < info->external_sheet_table.size())
        {
            const XtiEntry& entry = info->external_sheet_table[static_cast<size_t>(ixti)];
            prefix = entry.text;
            if (entry.names && nameindex >= 1 && static_cast<size_t>(nameindex) <= entry.names->size())
                name = (*entry.names)[static_cast<size_t>(nameindex - 1)];
        }
        if (name.empty())
        {
            if (!info || nameindex < 1 || static_cast<size_t>(nameindex) > info->defined_names.size())
            {
                if (ReaderLogActive()) ReaderLog("PtgNameX is not yet assemble!! Waiting end parsing defined names");
            }
            else
            {
                name = info->defined_names[static_cast<size_t>(nameindex - 1)];
                if (prefix.empty() && fullRef)
                {
                    const auto it = info->name_scope_formulas.find(name);
                    if (it != info->name_scope_formulas.end())
                    {
                        // By scope: a scope up to the last one a name has
                        // takes that scope's formula (when there is one);
                        // past it the first scope is named.
                        const auto& scoped = it->second;
                        if (!scoped.empty() && ixti >= 0 && ixti <= int32_t(scoped.rbegin()->first))
                        {
                            const auto found = scoped.find(static_cast<uint16_t>(ixti));
                            if (found != scoped.end() && !found->second.empty()) name = found->second;
                        }
                        else
                        {
                            for (const auto& [scope, text] : scoped)
                                if (!text.empty())
                                {
                                    prefix = L"[" + std::to_wstring(scope) + L"]";
                                    break;
                                }
                        }
                    }
                }
            }
        }
        if (prefix.empty())
            Push(stack, name);
        else if (name.empty())
            Push(stack, prefix);
        else
            Push(stack, prefix + L"!" + name);
    }

    std::wstring NativeFunctionName(const std::wstring& name)
    {
        // Binary workbooks call the functions that came after their function
        // table through names with the future-function prefix; the ones the
        // target format has among its own functions are written plain.
        static const wchar_t* const kNative[] = {
            L"AVERAGEIF",        L"AVERAGEIFS", L"COUNTIFS",     L"CUBEKPIMEMBER", L"CUBEMEMBER", L"CUBEMEMBERPROPERTY",
            L"CUBERANKEDMEMBER", L"CUBESET",    L"CUBESETCOUNT", L"CUBEVALUE",     L"IFERROR",    L"SUMIFS"};
        static const std::wstring_view kPrefix = L"_xlfn.";
        if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return name;
        const std::wstring rest = name.substr(kPrefix.size());
        for (const wchar_t* native : kNative)
            if (rest.size() == std::wcslen(native) &&
                std::equal(rest.begin(), rest.end(), native,
                           [](wchar_t a, wchar_t b)
                           { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(a))) == b; }))
                return native;
        return name;
    }

    void PtgSxName::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(sxIndex);
    }

    void PtgSxName::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        // Pivot formula names are not read (pivot caches are not converted).
        if (ReaderLogActive()) ReaderLog("PtgSxName structure is not assemble.");
        Push(stack, std::wstring());
    }

    // ---- references -----------------------------------------------------------------------

    void PtgRef::LoadFields(CFRecord& record)
    {
        if (IsBiff8(record))
            loc.Load(record);
        else
            LoadOldCell(record, loc, false);
    }

    void PtgRef::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, loc.ToA1Text()); }

    void PtgArea::LoadFields(CFRecord& record)
    {
        if (IsBiff8(record))
            area.Load(record);
        else
            LoadOldArea(record, area, false);
    }

    void PtgArea::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        CellRangeRef copy(area);
        FormulaTextHint hint;
        if (!stack.empty() && FormulaTextHint::Parse(stack.back(), hint) && hint.kind == FormulaTextHint::ElfRadical)
        {
            stack.pop_back();
            const bool relative = !hint.values.empty() && hint.values[0] != 0;
            if (copy.columnFirst == copy.columnLast)
            {
                copy.rowFirstRelative = copy.rowLastRelative = relative;
                copy.text.clear();
            }
            if (copy.rowFirst == copy.rowLast)
            {
                copy.colFirstRelative = copy.colLastRelative = relative;
                copy.text.clear();
            }
        }
        Push(stack, copy.ToA1Text(true));
    }

    void PtgRefN::LoadFields(CFRecord& record)
    {
        if (IsBiff8(record))
            loc.Load(record);
        else
            LoadOldCell(record, loc, true);
    }

    void PtgRefN::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        CellRef moved = loc.OffsetByAnchor(cell_base_ref);
        Push(stack, moved.ToA1Text());
    }

    void PtgAreaN::LoadFields(CFRecord& record)
    {
        if (IsBiff8(record))
            area.Load(record);
        else
            LoadOldArea(record, area, true);
    }

    void PtgAreaN::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        CellRangeRef moved = area.OffsetByAnchor(cell_base_ref);
        Push(stack, moved.ToA1Text(true));
    }

    void PtgRefErr::LoadFields(CFRecord& record) { record.Skip(IsBiff8(record) ? 4 : 3); }

    void PtgRefErr::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, L"#REF!"); }

    void PtgAreaErr::LoadFields(CFRecord& record) { record.Skip(IsBiff8(record) ? 8 : 6); }

    void PtgAreaErr::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        FormulaTextHint hint;
        if (!stack.empty() && FormulaTextHint::Parse(stack.back(), hint) && hint.kind == FormulaTextHint::ElfRadical)
            stack.pop_back();
        Push(stack, L"#REF!");
    }

    namespace
    {
        // The sheet prefix of a 3-D reference of an older workbook: the
        // sheets of this workbook by index ("" for an index outside).
        std::wstring OldInternalPrefix(const GlobalWorkbookInfo* info, uint16_t first, uint16_t last)
        {
            if (!info) return std::wstring();
            auto nameOf = [info](uint16_t index)
            { return index < info->sheets.size() ? info->sheets[index].name : std::wstring(); };
            std::wstring prefix;
            const std::wstring firstName = nameOf(first);
            if (!firstName.empty()) prefix = QuoteSheetReference(firstName, L"");
            if (last != first)
            {
                const std::wstring lastName = nameOf(last);
                if (!lastName.empty()) prefix += L":" + QuoteSheetReference(lastName, L"");
            }
            return prefix;
        }

        // True (and the text pushed) when the front of the queue is the
        // revision entry of a 3-D token.
        bool TakeRevisionExtern(FormulaTextStack& stack, ExtraDataQueue& extra, const char* message)
        {
            if (extra.Empty() || !dynamic_cast<const RevExtern*>(extra.Front().get())) return false;
            if (ReaderLogActive()) ReaderLog(message);
            Push(stack, std::wstring());
            extra.PopFront();
            return true;
        }
    }

    void PtgRef3d::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        if (IsBiff8(record))
        {
            record.Read(ixti);
            rgce_loc.Load(record);
            static_cast<CellRef&>(rgce_loc_rel) = static_cast<const CellRef&>(rgce_loc);
            return;
        }
        record.Read(ixals);
        record.Skip(8);
        record.Read(itabFirst);
        record.Read(itabLast);
        LoadOldCell(record, rgce_loc, false);
    }

    void PtgRef3d::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef)
    {
        if (TakeRevisionExtern(stack, extra, "PtgRef3d struct for revisions is not assemble.")) return;
        const std::wstring text = rgce_loc.ToA1Text();
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        uint16_t index = ixti;
        if (info && info->version < 0x0600)
        {
            index = static_cast<uint16_t>(ixals);
            if (ixals < 0)
            {
                std::wstring prefix = OldInternalPrefix(info, itabFirst, itabLast);
                if (!prefix.empty()) prefix += L"!";
                Push(stack, prefix + text);
                return;
            }
        }
        if (index == 0xFFFF) return;
        std::wstring prefix;
        if (info && index < info->external_sheet_table.size()) prefix = info->external_sheet_table[index].text;
        if (!prefix.empty() && !text.empty()) prefix += L"!";
        if (fullRef && prefix.empty()) prefix = L"#REF!";
        Push(stack, prefix + text);
    }

    void PtgArea3d::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        if (IsBiff8(record))
        {
            record.Read(ixti);
            area.Load(record);
            static_cast<CellRangeRef&>(area_rel) = static_cast<const CellRangeRef&>(area);
            return;
        }
        record.Read(ixals);
        record.Skip(8);
        record.Read(itabFirst);
        record.Read(itabLast);
        LoadOldArea(record, area, false);
    }

    void PtgArea3d::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef)
    {
        if (TakeRevisionExtern(stack, extra, "PtgArea3d struct for revisions is not assemble.")) return;
        const std::wstring text = area.ToA1Text(true);
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        uint16_t index = ixti;
        if (info && info->version < 0x0600)
        {
            index = static_cast<uint16_t>(ixals);
            if (ixals < 0)
            {
                std::wstring prefix = OldInternalPrefix(info, itabFirst, itabLast);
                if (!prefix.empty()) prefix += L"!";
                Push(stack, prefix + text);
                return;
            }
        }
        if (!info || index >= info->external_sheet_table.size()) return;
        std::wstring prefix = info->external_sheet_table[index].text;
        if (!prefix.empty() && !text.empty()) prefix += L"!";
        if (fullRef && prefix.empty()) prefix = L"#REF!";
        Push(stack, prefix + text);
    }

    void PtgRefErr3d::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(ixti);
        // The older layout stores the sheets and the cell as a 3-D reference does.
        record.Skip(IsBiff8(record) ? 4 : 15);
    }

    void PtgRefErr3d::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        if (TakeRevisionExtern(stack, extra, "PtgRefErr3d struct for revisions is not assemble.")) return;
        if (ixti == 0xFFFF) return;
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        std::wstring prefix;
        if (info && ixti < info->external_sheet_table.size()) prefix = info->external_sheet_table[ixti].text;
        if (!prefix.empty()) prefix += L"!";
        Push(stack, prefix + L"#REF!");
    }

    void PtgAreaErr3d::LoadFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(ixti);
        record.Skip(IsBiff8(record) ? 8 : 18);
    }

    void PtgAreaErr3d::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        if (TakeRevisionExtern(stack, extra, "PtgAreaErr3d struct for revisions is not assemble.")) return;
        const GlobalWorkbookInfo* info = InfoOf(global_info);
        std::wstring prefix;
        if (info && ixti < info->external_sheet_table.size()) prefix = info->external_sheet_table[ixti].text;
        if (!prefix.empty()) prefix += L"!";
        Push(stack, prefix + L"#REF!");
    }

    // ---- memory tokens ----------------------------------------------------------------------

    void PtgMemArea::LoadFields(CFRecord& record)
    {
        record.Skip(4);
        record.Read(cce);
    }

    void PtgMemArea::AppendFormulaText(FormulaTextStack&, ExtraDataQueue& extra, bool)
    {
        if (!extra.Empty() && dynamic_cast<const PtgExtraMem*>(extra.Front().get()))
            extra.PopFront();
        else if (ReaderLogActive())
            ReaderLog("PtgExtraMem must follow the corresponding PtgMemArea.");
    }

    void PtgMemErr::LoadFields(CFRecord& record)
    {
        record.Read(err);
        record.Skip(3);
        record.Read(cce);
    }

    void PtgMemNoMem::LoadFields(CFRecord& record)
    {
        record.Skip(4);
        record.Read(cce);
    }

    // ---- attributes --------------------------------------------------------------------------

    void PtgAttrSum::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        if (stack.empty()) return;
        stack.back() = L"SUM(" + stack.back() + L")";
    }

    void PtgAttrChoose::LoadFields(CFRecord& record)
    {
        record.Read(cOffset);
        // One offset per option and one more, each only while its bytes are
        // there: a count larger than the record never drives the loop.
        uint16_t last = 0;
        for (uint32_t i = 0; i <= cOffset; ++i)
        {
            if (!record.Read(last)) break;
            rgOffset.push_back(last);
        }
    }

    void PtgAttrBaxcel::LoadFields(CFRecord& record)
    {
        bitSemi = (GetPtgId() & 0x0100) != 0;
        record.Skip(2);
    }

    // ---- label tokens ------------------------------------------------------------------------

    void PtgElfLel::LoadFields(CFRecord& record)
    {
        record.Read(ilel);
        uint16_t flags = 0;
        if (record.Read(flags)) fQuote = (flags & 1) != 0;
    }

    void PtgElfLel::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) { Push(stack, L"#NAME?"); }

    void PtgElfRadicalLel::LoadFields(CFRecord& record)
    {
        record.Read(ilel);
        uint16_t flags = 0;
        if (record.Read(flags)) fQuote = (flags & 1) != 0;
    }

    template<bool Column>
    void PtgElfLoc_T<Column>::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        CellRangeRef range;
        const int32_t row = NormalizeRow(loc.row);
        const int32_t column = loc.column & 0x3FFF;
        if constexpr (Column)
        {
            range.rowFirst = row + 1;
            range.rowLast = 0xFFFF;
            range.rowFirstRelative = range.rowLastRelative = false;
            range.columnFirst = range.columnLast = column;
            range.colFirstRelative = range.colLastRelative = loc.colRelative;
        }
        else
        {
            range.rowFirst = range.rowLast = row;
            range.rowFirstRelative = range.rowLastRelative = loc.rowRelative;
            range.columnFirst = 0;
            range.columnLast = 255;
            range.colFirstRelative = range.colLastRelative = false;
        }
        Push(stack, range.ToA1Text(true));
    }
    template class PtgElfLoc_T<true>;
    template class PtgElfLoc_T<false>;

    void PtgElfRadical::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool)
    {
        FormulaTextHint hint;
        hint.kind = FormulaTextHint::ElfRadical;
        hint.values.push_back(loc.rowRelative ? 1 : 0);
        Push(stack, hint.ToText());
    }

    namespace
    {
        void AppendExtraElf(FormulaTextStack& stack, ExtraDataQueue& extra, const char* found)
        {
            if (ReaderLogActive())
            {
                std::string text;
                for (int i = 0; i < 4; ++i)
                    text += std::string(i ? " " : "") + found + " found!!!";
                ReaderLog(text);
            }
            if (!extra.Empty())
                if (const auto* elf = dynamic_cast<const PtgExtraElf*>(extra.Front().get()))
                {
                    Push(stack, elf->ToText());
                    extra.PopFront();
                    return;
                }
            if (ReaderLogActive()) ReaderLog("PtgExtraElf must follow the corresponding PtgElfColS.");
            Push(stack, L"#REF!");
        }
    }

    void PtgElfColS::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        AppendExtraElf(stack, extra, "PtgElfColS");
    }

    void PtgElfColSV::AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool)
    {
        AppendExtraElf(stack, extra, "PtgElfColSV");
    }

    // ---- factory -------------------------------------------------------------------------------

    PtgPtr CreatePtg(uint16_t id, const CellRef& anchor)
    {
        switch (id)
        {
            case 0x01: return std::make_shared<PtgExp>();
            case 0x02: return std::make_shared<PtgTbl>();
            case 0x03: return std::make_shared<PtgAdd>();
            case 0x04: return std::make_shared<PtgSub>();
            case 0x05: return std::make_shared<PtgMul>();
            case 0x06: return std::make_shared<PtgDiv>();
            case 0x07: return std::make_shared<PtgPower>();
            case 0x08: return std::make_shared<PtgConcat>();
            case 0x09: return std::make_shared<PtgLt>();
            case 0x0A: return std::make_shared<PtgLe>();
            case 0x0B: return std::make_shared<PtgEq>();
            case 0x0C: return std::make_shared<PtgGe>();
            case 0x0D: return std::make_shared<PtgGt>();
            case 0x0E: return std::make_shared<PtgNe>();
            case 0x0F: return std::make_shared<PtgIsect>();
            case 0x10: return std::make_shared<PtgUnion>();
            case 0x11: return std::make_shared<PtgRange>();
            case 0x12: return std::make_shared<PtgUplus>();
            case 0x13: return std::make_shared<PtgUminus>();
            case 0x14: return std::make_shared<PtgPercent>();
            case 0x15: return std::make_shared<PtgParen>();
            case 0x16: return std::make_shared<PtgMissArg>();
            case 0x17: return std::make_shared<PtgStr>();
            case 0x1C: return std::make_shared<PtgErr>();
            case 0x1D: return std::make_shared<PtgBool>();
            case 0x1E: return std::make_shared<PtgInt>();
            case 0x1F: return std::make_shared<PtgNum>();
            case 0x0118: return std::make_shared<PtgElfLel>();
            case 0x0218: return std::make_shared<PtgElfRw>();
            case 0x0318: return std::make_shared<PtgElfCol>();
            case 0x0618: return std::make_shared<PtgElfRwV>();
            case 0x0718: return std::make_shared<PtgElfColV>();
            case 0x0A18: return std::make_shared<PtgElfRadical>();
            case 0x0B18: return std::make_shared<PtgElfRadicalS>();
            case 0x0D18: return std::make_shared<PtgElfColS>();
            case 0x0F18: return std::make_shared<PtgElfColSV>();
            case 0x1018: return std::make_shared<PtgElfRadicalLel>();
            case 0x1D18: return std::make_shared<PtgSxName>();
            case 0x0119: return std::make_shared<PtgAttrSemi>();
            case 0x0219: return std::make_shared<PtgAttrIf>();
            case 0x0419: return std::make_shared<PtgAttrChoose>();
            case 0x0819: return std::make_shared<PtgAttrGoto>();
            case 0x1019: return std::make_shared<PtgAttrSum>();
            case 0x2019:
            case 0x2119: return std::make_shared<PtgAttrBaxcel>();
            case 0x4019: return std::make_shared<PtgAttrSpace>();
            case 0x4119: return std::make_shared<PtgAttrSpaceSemi>();
            default: break;
        }
        if (id < 0x20 || id > 0x7F) return nullptr;
        switch (id & 0x1F)
        {
            case 0x00: return std::make_shared<PtgArray>();
            case 0x01: return std::make_shared<PtgFunc>();
            case 0x02: return std::make_shared<PtgFuncVar>();
            case 0x03: return std::make_shared<PtgName>();
            case 0x04: return std::make_shared<PtgRef>();
            case 0x05: return std::make_shared<PtgArea>();
            case 0x06: return std::make_shared<PtgMemArea>();
            case 0x07: return std::make_shared<PtgMemErr>();
            case 0x08: return std::make_shared<PtgMemNoMem>();
            case 0x09: return std::make_shared<PtgMemFunc>();
            case 0x0A: return std::make_shared<PtgRefErr>();
            case 0x0B: return std::make_shared<PtgAreaErr>();
            case 0x0C: return std::make_shared<PtgRefN>(anchor);
            case 0x0D: return std::make_shared<PtgAreaN>(anchor);
            case 0x19: return std::make_shared<PtgNameX>();
            case 0x1A: return std::make_shared<PtgRef3d>(anchor);
            case 0x1B: return std::make_shared<PtgArea3d>(anchor);
            case 0x1C: return std::make_shared<PtgRefErr3d>();
            case 0x1D: return std::make_shared<PtgAreaErr3d>();
            default: return nullptr;
        }
    }

    bool HasTableToken(const std::vector<PtgPtr>& tokens)
    {
        for (const PtgPtr& token : tokens)
            if (token && token->GetPtgId() == 0x02) return true;
        return false;
    }
}
