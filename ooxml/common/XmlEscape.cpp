#include "ooxml/common/XmlEscape.h"

#include <array>

namespace NSCommon
{
    namespace
    {
        // ASCII classification: 0 copy, 1 special (entity), 2 invalid.
        constexpr std::array<unsigned char, 128> MakeAsciiClass()
        {
            std::array<unsigned char, 128> t{};
            for (int c = 0; c < 0x20; ++c)
                t[c] = 2;
            t['\t'] = t['\n'] = t['\r'] = 0;
            t['"'] = t['&'] = t['\''] = t['<'] = t['>'] = 1;
            return t;
        }
        constexpr auto kAsciiClass = MakeAsciiClass();

        constexpr bool IsHigh(wchar_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
        constexpr bool IsLow(wchar_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

        // True when the character is copied unchanged by EscapeXmlChars.
        inline bool IsPlain(wchar_t c) noexcept
        {
            const char32_t u = static_cast<char32_t>(c);
            if (u < 128) return kAsciiClass[u] == 0;
            return IsXmlChar(u);
        }

        std::wstring_view Entity(wchar_t c) noexcept
        {
            switch (c)
            {
                case L'"': return L"&quot;";
                case L'&': return L"&amp;";
                case L'\'': return L"&apos;";
                case L'<': return L"&lt;";
                default: return L"&gt;";
            }
        }

        constexpr wchar_t kHex[] = L"0123456789ABCDEF";

        void AppendEscapeUnit(std::wstring& out, unsigned unit)
        {
            const wchar_t buf[7] = {L'_',
                                    L'x',
                                    kHex[(unit >> 12) & 0xF],
                                    kHex[(unit >> 8) & 0xF],
                                    kHex[(unit >> 4) & 0xF],
                                    kHex[unit & 0xF],
                                    L'_'};
            out.append(buf, 7);
        }

        constexpr bool IsUpperHex(wchar_t c) noexcept { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F'); }
    }

    void AppendEscapedXmlChars(std::wstring& out, std::wstring_view text)
    {
        const size_t n = text.size();
        size_t i = 0;
        while (i < n)
        {
            // Copy the longest run of plain characters at once.
            size_t j = i;
            while (j < n && IsPlain(text[j]))
                ++j;
            if (j > i)
            {
                out.append(text.data() + i, j - i);
                i = j;
                if (i == n) break;
            }
            const wchar_t c = text[i];
            if (static_cast<char32_t>(c) < 128 && kAsciiClass[c] == 1)
                out.append(Entity(c));
            else if (IsHigh(c) && i + 1 < n && IsLow(text[i + 1]))
            {
                const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                    (static_cast<char32_t>(text[i + 1]) - 0xDC00);
                out.push_back(static_cast<wchar_t>(cp));
                ++i;
            }
            else
                out.push_back(L' ');
            ++i;
        }
    }

    std::wstring EscapeXmlChars(std::wstring_view text)
    {
        // Most texts need no change: one scan, one copy.
        size_t k = 0;
        while (k < text.size() && IsPlain(text[k]))
            ++k;
        if (k == text.size()) return std::wstring(text);
        std::wstring out;
        out.reserve(text.size() + 16);
        out.append(text.data(), k);
        AppendEscapedXmlChars(out, text.substr(k));
        return out;
    }

    std::wstring EncodeTextHHHH(std::wstring_view text)
    {
        std::wstring out;
        out.reserve(text.size());
        const size_t n = text.size();
        for (size_t i = 0; i < n; ++i)
        {
            const wchar_t c = text[i];
            const char32_t u = static_cast<char32_t>(c);
            if (c == L'_')
            {
                if (i + 6 < n && text[i + 1] == L'x' && IsUpperHex(text[i + 2]) && IsUpperHex(text[i + 3]) &&
                    IsUpperHex(text[i + 4]) && IsUpperHex(text[i + 5]) && text[i + 6] == L'_')
                    out.append(L"_x005F_");
                else
                    out.push_back(c);
            }
            else if (u > 0x10FFFF)
                out.push_back(static_cast<wchar_t>(0xFFFD));
            else if (u >= 0x10000)
            {
                const char32_t v = u - 0x10000;
                AppendEscapeUnit(out, 0xD800 + (v >> 10));
                AppendEscapeUnit(out, 0xDC00 + (v & 0x3FF));
            }
            else if (!IsXmlChar(u))
                AppendEscapeUnit(out, u);
            else
                out.push_back(c);
        }
        return out;
    }
}
