#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include "platform/bedrock/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace SimpleTypes
{
    namespace Num
    {
        namespace
        {
            bool EqualsNoCase(std::wstring_view s, std::size_t pos, const char* word)
            {
                for (std::size_t k = 0; word[k]; ++k)
                {
                    if (pos + k >= s.size()) return false;
                    wchar_t c = s[pos + k];
                    if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
                    if (c != wchar_t(word[k])) return false;
                }
                return true;
            }
        }

        int ReadInt32(std::wstring_view s) { return NSNumbers::ToInt32(s); }
        long long ReadInt64(std::wstring_view s) { return NSNumbers::ToInt64(s); }

        double ReadDouble(std::wstring_view s)
        {
            std::size_t consumed;
            return ReadDouble(s, consumed);
        }

        double ReadDouble(std::wstring_view s, std::size_t& consumed)
        {
            consumed = 0;
            std::size_t i = 0, n = s.size();
            while (i < n && IsSpace(s[i]))
                ++i;
            bool neg = false;
            std::size_t start = i;
            if (i < n && (s[i] == L'+' || s[i] == L'-'))
            {
                neg = (s[i] == L'-');
                ++i;
            }
            // Special values, as the C runtime reads them.
            if (i < n && (s[i] == L'i' || s[i] == L'I' || s[i] == L'n' || s[i] == L'N'))
            {
                if (EqualsNoCase(s, i, "infinity"))
                {
                    consumed = i + 8;
                    return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
                }
                if (EqualsNoCase(s, i, "inf"))
                {
                    consumed = i + 3;
                    return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
                }
                if (EqualsNoCase(s, i, "nan"))
                {
                    consumed = i + 3;
                    const double q = std::numeric_limits<double>::quiet_NaN();
                    return neg ? -q : q;
                }
                return 0;
            }
            const std::size_t mantStart = i;
            std::size_t intDigits = 0, fracDigits = 0;
            while (i < n && s[i] >= L'0' && s[i] <= L'9')
                ++i, ++intDigits;
            if (i < n && s[i] == L'.')
            {
                std::size_t j = i + 1;
                while (j < n && s[j] >= L'0' && s[j] <= L'9')
                    ++j, ++fracDigits;
                if (intDigits + fracDigits > 0) i = j;
            }
            if (intDigits + fracDigits == 0) return 0;
            const std::size_t mantEnd = i;
            if (i < n && (s[i] == L'e' || s[i] == L'E'))
            {
                std::size_t j = i + 1;
                if (j < n && (s[j] == L'+' || s[j] == L'-')) ++j;
                if (j < n && s[j] >= L'0' && s[j] <= L'9')
                {
                    while (j < n && s[j] >= L'0' && s[j] <= L'9')
                        ++j;
                    i = j;
                }
            }
            consumed = i;

            // Narrow copy (ASCII only by construction) for from_chars.
            char small[128];
            std::string big;
            char* buf = small;
            const std::size_t len = i - start;
            if (len >= sizeof(small))
            {
                big.resize(len);
                buf = big.data();
            }
            std::size_t k = 0;
            for (std::size_t p = start; p < i; ++p)
                if (s[p] != L'+') buf[k++] = char(s[p]);
            double d = 0;
            auto res = std::from_chars(buf, buf + k, d, std::chars_format::general);
            if (res.ec == std::errc::result_out_of_range)
            {
                // Decide between overflow and underflow from the decimal exponent.
                long long exp10 = 0;
                if (mantEnd < i) exp10 = ReadInt64(s.substr(mantEnd + 1, i - mantEnd - 1));
                long long lead = 0;  // position of the first significant digit
                bool found = false;
                long long pos = 0;
                for (std::size_t p = mantStart; p < mantEnd; ++p)
                {
                    if (s[p] == L'.') continue;
                    if (s[p] != L'0')
                    {
                        lead = (long long)intDigits - pos;
                        found = true;
                        break;
                    }
                    ++pos;
                }
                // A sum beyond 64 bits takes the sign of the (clamped) exponent.
                long long sum = 0;
                const bool beyond = __builtin_add_overflow(lead, exp10, &sum);
                const bool huge = found && (beyond ? exp10 > 0 : sum > 0);
                d = huge ? std::numeric_limits<double>::infinity() : 0.0;
                if (neg) d = -d;
            }
            return d;
        }

        std::wstring DoubleToString(double d)
        {
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::general, 17);
            return std::wstring(buf, res.ptr);
        }

        int TruncToInt32(double d)
        {
            if (!(d == d)) return 0;
            if (d >= 2147483647.0) return 2147483647;
            if (d <= -2147483648.0) return -2147483647 - 1;
            return int(d);
        }

        long long TruncToInt64(double d)
        {
            if (!(d == d)) return 0;
            if (d >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
            if (d <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
            return (long long)d;
        }

        std::wstring IntToString(long long v)
        {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof(buf), v);
            return std::wstring(buf, res.ptr);
        }

        std::wstring UIntToString(unsigned long long v)
        {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof(buf), v);
            return std::wstring(buf, res.ptr);
        }
    }

    bool KeywordFind(const KeywordSpec& spec, std::wstring_view text, int& value)
    {
        const KeywordEntry* first = spec.parse;
        const KeywordEntry* last = spec.parse + spec.nParse;
        const KeywordEntry* it =
            std::lower_bound(first, last, text, [](const KeywordEntry& e, std::wstring_view t) { return e.text < t; });
        if (it != last && it->text == text)
        {
            value = it->value;
            return true;
        }
        return false;
    }

    std::wstring_view KeywordText(const KeywordSpec& spec, int value)
    {
        // Most tables are dense from 0: try the direct slot first.
        if (value >= 0 && std::size_t(value) < spec.nPrint && spec.print[value].value == value)
            return spec.print[value].text;
        for (std::size_t i = 0; i < spec.nPrint; ++i)
            if (spec.print[i].value == value) return spec.print[i].text;
        return spec.printFallback;
    }

    // ---------------------------------------------------------------------------
    CUniversalMeasure::~CUniversalMeasure() = default;

    void CUniversalMeasure::Parse(std::wstring_view sValue, double dFactor)
    {
        m_bUnit = false;
        m_dValue = 0;
        const std::size_t n = sValue.size();
        if (n == 0) return;
        if (n > 2)
        {
            const std::wstring_view suffix = sValue.substr(n - 2);
            const std::wstring_view number = sValue.substr(0, n - 2);
            m_bUnit = true;
            if (suffix == L"cm")
            {
                m_dValue = Num::ReadDouble(number) * 72 / 2.54;
                return;
            }
            if (suffix == L"mm")
            {
                m_dValue = Num::ReadDouble(number) * 72 / 10 / 2.54;
                return;
            }
            if (suffix == L"in")
            {
                m_dValue = Num::ReadDouble(number) * 72;
                return;
            }
            if (suffix == L"pt")
            {
                m_dValue = Num::ReadDouble(number);
                return;
            }
            if (suffix == L"pc" || suffix == L"pi")
            {
                m_dValue = Num::ReadDouble(number) * 12;
                return;
            }
            m_bUnit = false;
        }
        m_dValue = Num::ReadDouble(sValue) / dFactor;
    }

    double CPoint::ParseValue(std::wstring& sValue)
    {
        Parse(sValue, 1);
        return m_dValue;
    }

    std::wstring CPoint::ValueToString() const { return Num::DoubleToString(m_dValue) + L"pt"; }
}
