#include "ooxml/common/CellReference.h"

#include <array>
#include <charconv>
#include <climits>

#include <boost/lexical_cast.hpp>
#include <boost/regex.hpp>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/TaskState.h"

namespace OOX::Spreadsheet
{
    namespace
    {
        constexpr int kColumns = 16384;

        // All column names, three letters at most, packed: 16384 x 4 chars.
        struct ColumnNameTable
        {
            std::array<wchar_t, kColumns * 4> text{};
            std::array<unsigned char, kColumns> length{};
            ColumnNameTable()
            {
                for (int i = 0; i < kColumns; ++i)
                {
                    wchar_t buf[4];
                    int n = 0;
                    for (int v = i + 1; v > 0; v = (v - 1) / 26)
                        buf[n++] = static_cast<wchar_t>(L'A' + (v - 1) % 26);
                    for (int k = 0; k < n; ++k)
                        text[i * 4 + k] = buf[n - 1 - k];
                    length[i] = static_cast<unsigned char>(n);
                }
            }
        };

        const ColumnNameTable& Names()
        {
            static const ColumnNameTable table;
            return table;
        }

        // ColumnLetters as defined recursively: when (n - 1) / 26 is 0 the
        // letter with code 64 + n, else letters((n-1)/26) + letters((n-1)%26+1).
        template<class Char>
        void AppendLetters(std::basic_string<Char>& out, int64_t n)
        {
            // Far beyond any sheet; keeps n - 1 from overflowing.
            constexpr int64_t kLimit = int64_t(1) << 62;
            n = n < -kLimit ? -kLimit : (n > kLimit ? kLimit : n);
            const int64_t q = (n - 1) / 26;
            if (q == 0)
            {
                out.push_back(static_cast<Char>(64 + n));
                return;
            }
            AppendLetters(out, q);
            AppendLetters(out, (n - 1) % 26 + 1);
        }

        template<class Char>
        void AppendDecimal(std::basic_string<Char>& out, int64_t value)
        {
            char buf[24];
            const auto r = std::to_chars(buf, buf + sizeof(buf), value);
            for (const char* p = buf; p < r.ptr; ++p)
                out.push_back(static_cast<Char>(*p));
        }

        template<class Char>
        std::basic_string<Char> A1(int64_t row, int64_t column, bool rowAbsolute, bool columnAbsolute)
        {
            std::basic_string<Char> out;
            out.reserve(16);
            if (columnAbsolute) out.push_back(static_cast<Char>('$'));
            AppendLetters(out, column);
            if (rowAbsolute) out.push_back(static_cast<Char>('$'));
            AppendDecimal(out, row);
            return out;
        }

        // An optional sign and decimal digits, nothing else, in 64 bits.
        int64_t ToInt64(std::wstring_view text)
        {
            std::string narrow;
            narrow.reserve(text.size());
            for (wchar_t c : text)
            {
                if (c != L'-' && c != L'+' && (c < L'0' || c > L'9')) throw boost::bad_lexical_cast();
                narrow.push_back(static_cast<char>(c));
            }
            const char* first = narrow.data();
            const char* last = first + narrow.size();
            if (first < last && *first == '+') ++first;
            int64_t value = 0;
            const auto r = std::from_chars(first, last, value);
            if (r.ec != std::errc() || r.ptr != last || first == last) throw boost::bad_lexical_cast();
            return value;
        }

        int64_t Designator(std::wstring_view part, int64_t base, bool& absolute)
        {
            absolute = false;
            if (part.empty()) return base;
            if (part.front() == L'[')
            {
                if (part.size() < 2 || part.back() != L']') throw boost::bad_lexical_cast();
                int64_t sum;
                if (__builtin_add_overflow(ToInt64(part.substr(1, part.size() - 2)), base, &sum))
                    throw boost::bad_lexical_cast();
                return sum;
            }
            absolute = true;
            return ToInt64(part);
        }
    }

    std::wstring ColumnLetters(int64_t column)
    {
        std::wstring out;
        AppendLetters(out, column);
        return out;
    }

    std::string ColumnLettersA(int64_t column)
    {
        std::string out;
        AppendLetters(out, column);
        return out;
    }

    std::wstring_view ColumnName(uint32_t column) noexcept
    {
        if (column >= static_cast<uint32_t>(kColumns)) column = 0;
        const ColumnNameTable& t = Names();
        return std::wstring_view(t.text.data() + column * 4, t.length[column]);
    }

    std::wstring MakeCellReference(int32_t row, uint32_t column)
    {
        std::wstring out(ColumnName(column));
        AppendDecimal(out, static_cast<int64_t>(row) + 1);
        return out;
    }

    std::wstring MakeA1Reference(int64_t row, int64_t column, bool rowAbsolute, bool columnAbsolute)
    {
        return A1<wchar_t>(row, column, rowAbsolute, columnAbsolute);
    }

    std::string MakeA1ReferenceA(int64_t row, int64_t column, bool rowAbsolute, bool columnAbsolute)
    {
        return A1<char>(row, column, rowAbsolute, columnAbsolute);
    }

    std::wstring FormatR1C1Reference(std::wstring_view rowPart, std::wstring_view columnPart)
    {
        const NSCommon::CTaskState& state = NSCommon::TaskState();
        bool rowAbsolute = false;
        bool columnAbsolute = false;
        const int64_t row = Designator(rowPart, state.R1C1BaseRow, rowAbsolute);
        const int64_t column = Designator(columnPart, state.R1C1BaseColumn, columnAbsolute);
        return MakeA1Reference(row, column, rowAbsolute, columnAbsolute);
    }

    std::wstring ConvertR1C1ToA1(const std::wstring& formula)
    {
        static const boost::wregex pattern(L"(R((\\[?-?\\d+\\]?)?)C((\\[?-?\\d+\\]?)?))");
        std::wstring out;
        out.reserve(formula.size() + 8);
        auto last = formula.cbegin();
        for (boost::wsregex_iterator it(formula.cbegin(), formula.cend(), pattern), end; it != end; ++it)
        {
            const boost::wsmatch& m = *it;
            out.append(last, m[0].first);
            const std::wstring row = m[2].matched ? m[2].str() : std::wstring();
            const std::wstring column = m[4].matched ? m[4].str() : std::wstring();
            out.append(FormatR1C1Reference(row, column));
            last = m[0].second;
        }
        out.append(last, formula.cend());
        return out;
    }

    bool ParseCellReference(std::wstring_view text, int& column, int& row)
    {
        column = 0;
        row = 0;
        int64_t col = 0;
        size_t i = 0;
        for (; i < text.size() && text[i] >= L'A' && text[i] <= L'Z'; ++i)
        {
            col = col * 26 + (text[i] - 64);
            if (col > INT_MAX) col = INT_MAX;
        }
        column = static_cast<int>(col);
        if (i == text.size()) return false;
        row = NSCommon::ParseIntText(text.substr(i));
        return i > 0;
    }
}
