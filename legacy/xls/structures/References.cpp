#include "legacy/xls/structures/References.h"

#include <cstring>

#include "ooxml/common/CellReference.h"

namespace XLS
{
    int32_t NormalizeRow(int64_t row) noexcept { return static_cast<int32_t>(static_cast<uint64_t>(row) & 0xFFFF); }

    int32_t NormalizeColumn(int64_t column) noexcept
    {
        const uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(column) & 0xFF);
        return low == 0xFF ? 16383 : static_cast<int32_t>(low);
    }

    std::wstring RowToA1Text(int64_t row, bool relative)
    {
        std::wstring text = relative ? L"" : L"$";
        text += std::to_wstring(NormalizeRow(row) + 1);
        return text;
    }

    std::wstring ColumnToLetters(int64_t column)
    {
        return column < 0 ? std::wstring() : OOX::Spreadsheet::ColumnLetters(column + 1);
    }

    std::wstring ColumnToA1Text(int64_t column, bool relative)
    {
        std::wstring text = relative ? L"" : L"$";
        text += ColumnToLetters(NormalizeColumn(column));
        return text;
    }

    std::wstring CellToA1Text(int64_t row, bool rowRelative, int64_t column, bool columnRelative)
    {
        return ColumnToA1Text(column, columnRelative) + RowToA1Text(row, rowRelative);
    }

    std::wstring CellToA1Text(int64_t column, int64_t row)
    {
        return ColumnToLetters(column) + std::to_wstring(row + 1);
    }

    std::wstring QuoteSheetReference(const std::wstring& name, const std::wstring& leading)
    {
        const std::wstring s = leading + name;
        if (s.size() >= 3 && s.front() == L'\'' && s.back() == L'\'') return s;
        bool special = false;
        for (wchar_t c : s)
        {
            if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f' || c == L'\v' || c == L')' ||
                c == L'(' || c == L'!' || c == L'\'' || c == L'&' || c == L':' || c == L'-')
            {
                special = true;
                break;
            }
        }
        if (!special) return s;
        std::wstring quoted = L"'";
        for (wchar_t c : s)
        {
            quoted.push_back(c);
            if (c == L'\'') quoted.push_back(c);
        }
        quoted.push_back(L'\'');
        return quoted;
    }

    // ---- cells --------------------------------------------------------------

    void Cell::Load(CFRecord& record)
    {
        record.Read(rw);
        record.Read(col);
        record.Read(ixfe);
    }

    CellRef Cell::GetCellRef() const { return CellRef(rw, col, true, true); }

    void RkRec::Load(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(ixfe);
        record.Read(RK);
    }

    double RkRec::Value() const noexcept
    {
        double value;
        if (RK & 2)
            value = static_cast<double>(static_cast<int32_t>(RK) >> 2);
        else
        {
            const uint64_t bits = static_cast<uint64_t>(RK & 0xFFFFFFFCu) << 32;
            std::memcpy(&value, &bits, sizeof(value));
        }
        return (RK & 1) ? value / 100.0 : value;
    }

    void IXFCellMulBlankSpecial::LoadEntries(CFRecord& record, int64_t expected)
    {
        rgixfe.clear();
        if (record.Remaining() >= 2 && expected > 0)
        {
            const uint64_t fit = (record.Remaining() - 2) / 2;
            const uint64_t count = static_cast<uint64_t>(expected) < fit ? static_cast<uint64_t>(expected) : fit;
            rgixfe.reserve(static_cast<size_t>(count));
            for (uint64_t i = 0; i < count; ++i)
            {
                uint16_t xf = 0;
                record.Read(xf);
                rgixfe.push_back(xf);
            }
        }
        if (rgixfe.empty())
        {
            common_ixfe = 0;
            return;
        }
        common_ixfe = rgixfe.front();
        for (uint16_t xf : rgixfe)
            if (xf != common_ixfe) return;
        rgixfe.clear();
    }

    void Bes::Load(CFRecord& record)
    {
        record.Read(bBoolErr);
        fError.Load(record);
    }

    // ---- cell references ----------------------------------------------------------

    CellRef::CellRef(std::wstring_view a1) { ParseA1(a1); }

    const std::wstring& CellRef::ToA1Text()
    {
        if (text.empty()) text = CellToA1Text(row, rowRelative, column, colRelative);
        return text;
    }

    void CellRef::ParseA1(std::wstring_view a1)
    {
        size_t cursor = 0;
        CellRangeRef::ParseA1Cell(a1, cursor, row, rowRelative, column, colRelative);
        thirdFlag = false;
        text.clear();
    }

    CellRef CellRef::OffsetByAnchor(const CellRef& anchor) const
    {
        CellRef moved(*this);
        if (rowRelative) moved.row += anchor.row;
        if (colRelative) moved.column += anchor.column;
        moved.text.clear();
        return moved;
    }

    CellRangeRef::CellRangeRef(std::wstring_view a1) { ParseA1(a1); }

    void CellRangeRef::ParseA1Cell(std::wstring_view a1, size_t& cursor, int32_t& row, bool& rowRel, int32_t& column,
                                   bool& colRel)
    {
        colRel = true;
        if (cursor < a1.size() && a1[cursor] == L'$')
        {
            colRel = false;
            ++cursor;
        }
        int64_t col = -1;
        if (cursor < a1.size())
        {
            while (cursor < a1.size() && a1[cursor] >= L'A' && a1[cursor] <= L'Z')
            {
                // Bijective base 26 minus one: A 0, Z 25, AA 26.
                col = 26 * col + (a1[cursor] - 39);
                if (col > 255) col = 255;
                ++cursor;
            }
        }
        column = static_cast<int32_t>(col);
        rowRel = true;
        if (cursor < a1.size() && a1[cursor] == L'$')
        {
            rowRel = false;
            ++cursor;
        }
        int64_t number = 0;
        while (cursor < a1.size() && a1[cursor] >= L'0' && a1[cursor] <= L'9')
        {
            number = number * 10 + (a1[cursor] - L'0');
            if (number > 65536) number = 65536;
            ++cursor;
        }
        int64_t r = number - 1;
        if (r > 65535) r = 65535;
        row = static_cast<int32_t>(r);
    }

    void CellRangeRef::ParseA1(std::wstring_view a1)
    {
        size_t cursor = 0;
        ParseA1Cell(a1, cursor, rowFirst, rowFirstRelative, columnFirst, colFirstRelative);
        if (cursor >= a1.size() || a1[cursor] != L':')
        {
            rowLast = rowFirst;
            rowLastRelative = rowFirstRelative;
            columnLast = columnFirst;
            colLastRelative = colFirstRelative;
        }
        else
        {
            ++cursor;
            ParseA1Cell(a1, cursor, rowLast, rowLastRelative, columnLast, colLastRelative);
            if (rowFirst == -1 || rowLast == -1)
            {
                rowFirst = 0;
                rowLast = 65535;
            }
            if (columnFirst == -1 || columnLast == -1)
            {
                columnFirst = 0;
                columnLast = 255;
            }
        }
        text.clear();
    }

    const std::wstring& CellRangeRef::ToA1Text(bool wholeForms)
    {
        if (!text.empty()) return text;
        const int32_t r1 = NormalizeRow(rowFirst), r2 = NormalizeRow(rowLast);
        const int32_t c1 = NormalizeColumn(columnFirst), c2 = NormalizeColumn(columnLast);
        if (wholeForms && r1 == 0 && r2 == 65535)
            text = ColumnToA1Text(c1, colFirstRelative) + L":" + ColumnToA1Text(c2, colLastRelative);
        else if (wholeForms && c1 == 0 && c2 == 16383)
            text = RowToA1Text(r1, rowFirstRelative) + L":" + RowToA1Text(r2, rowLastRelative);
        else if (r1 == r2 && c1 == c2)
            text = CellToA1Text(r1, rowFirstRelative, c1, colFirstRelative);
        else
            text = CellToA1Text(r1, rowFirstRelative, c1, colFirstRelative) + L":" +
                   CellToA1Text(r2, rowLastRelative, c2, colLastRelative);
        return text;
    }

    CellRef CellRangeRef::GetTopLeftCell() const
    {
        return CellRef(rowFirst, columnFirst, rowFirstRelative, colFirstRelative);
    }

    CellRangeRef CellRangeRef::OffsetByAnchor(const CellRef& anchor) const
    {
        CellRangeRef moved(*this);
        if (rowFirstRelative) moved.rowFirst += anchor.row;
        if (rowLastRelative) moved.rowLast += anchor.row;
        if (colFirstRelative) moved.columnFirst += anchor.column;
        if (colLastRelative) moved.columnLast += anchor.column;
        moved.text.clear();
        return moved;
    }

    // ---- range lists --------------------------------------------------------------

    void SqRef::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        // A count beyond the bytes present reads only the ranges that are there.
        for (uint16_t i = 0; i < count && record.Fits(8); ++i)
        {
            Ref8U range;
            range.Load(record);
            rgrefs.push_back(range);
        }
    }

    void SqRefU::Load(CFRecord& record)
    {
        uint16_t count = 0;
        record.Read(count);
        for (uint16_t i = 0; i < count && record.Fits(8); ++i)
        {
            Ref8U range;
            range.Load(record);
            std::wstring rangeText = range.ToA1Text(false);
            const size_t nul = rangeText.find(L'\0');
            if (nul != std::wstring::npos) rangeText.resize(nul);
            if (!strValue.empty()) strValue += L' ';
            strValue += rangeText;
        }
    }

    void SqRefU::SplitRanges(const std::wstring& text, std::vector<CellRangeRef>& ranges)
    {
        std::wstring_view remaining(text);
        for (;;)
        {
            ranges.emplace_back(remaining);
            const size_t space = remaining.find(L' ');
            if (space == std::wstring_view::npos) return;
            remaining.remove_prefix(space + 1);
            if (remaining.empty()) return;
        }
    }

    CellRef SqRefU::GetFirstCell() const
    {
        std::vector<CellRangeRef> ranges;
        SplitRanges(strValue, ranges);
        return ranges.empty() ? CellRef() : ranges.front().GetTopLeftCell();
    }
}
