#include "ooxml/common/Nullable.h"

#include "platform/bedrock/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace NSCommon
{
    namespace
    {
        // White space as the C locale's iswspace knows it.
        constexpr bool IsCSpace(wchar_t c) noexcept { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
    }

    int ParseIntText(std::wstring_view text) noexcept { return NSNumbers::ToInt32(text); }

    long long ParseInt64Text(std::wstring_view text) noexcept { return NSNumbers::ToInt64(text); }

    double ParseDoubleText(std::wstring_view text) noexcept
    {
        size_t i = 0;
        const size_t n = text.size();
        while (i < n && IsCSpace(text[i]))
            ++i;
        // Narrow the ASCII prefix that can belong to a number.
        char small[128];
        std::string big;
        char* buf = small;
        size_t len = 0;
        const size_t start = i;
        size_t end = i;
        while (end < n)
        {
            const wchar_t c = text[end];
            if (c >= 0x80 || !(std::isalnum(static_cast<unsigned char>(c)) || c == L'.' || c == L'+' || c == L'-'))
                break;
            ++end;
        }
        len = end - start;
        if (len == 0) return 0.0;
        if (len > sizeof(small))
        {
            big.resize(len);
            buf = big.data();
        }
        for (size_t k = 0; k < len; ++k)
            buf[k] = static_cast<char>(text[start + k]);

        const char* first = buf;
        const char* last = buf + len;
        bool negative = false;
        if (first < last && (*first == '+' || *first == '-'))
        {
            negative = *first == '-';
            ++first;
            // from_chars takes no sign of its own after ours.
            if (first < last && (*first == '+' || *first == '-')) return 0.0;
        }
        double value = 0.0;
        const auto result = std::from_chars(first, last, value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range)
        {
            // Keep what strtod would give: a huge value becomes infinity, a
            // tiny one zero.
            bool tiny = false;
            for (const char* p = first; p < result.ptr; ++p)
            {
                if (*p == 'e' || *p == 'E')
                {
                    tiny = p + 1 < result.ptr && p[1] == '-';
                    break;
                }
            }
            value = tiny ? 0.0 : HUGE_VAL;
        }
        else if (result.ec != std::errc())
            return 0.0;
        return negative ? -value : value;
    }

    bool ParseBoolText(std::wstring_view text) noexcept
    {
        // Longest accepted word is "true".
        if (text.empty() || text.size() > 4) return false;
        wchar_t lower[4];
        for (size_t i = 0; i < text.size(); ++i)
        {
            const wchar_t c = text[i];
            lower[i] = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
        }
        const std::wstring_view w(lower, text.size());
        return w == L"true" || w == L"1" || w == L"t" || w == L"on";
    }
}
