#include "platform/bedrock/XmlEscape.h"

#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"

#include <array>

namespace XmlUtils
{
    namespace
    {
        // Classes of the ASCII characters.
        enum : unsigned char
        {
            kPlain,       // copied in every form
            kSpecial,     // " & ' < >
            kBreak,       // tab, LF, CR
            kControl,     // the other controls: forbidden
            kUnderscore,  // may start an escape of the escape form
        };

        constexpr std::array<unsigned char, 128> MakeClasses()
        {
            std::array<unsigned char, 128> t{};
            for (int c = 0; c < 0x20; ++c)
                t[c] = kControl;
            t['\t'] = t['\n'] = t['\r'] = kBreak;
            t['"'] = t['&'] = t['\''] = t['<'] = t['>'] = kSpecial;
            t['_'] = kUnderscore;
            return t;
        }
        constexpr auto kClass = MakeClasses();

        constexpr unsigned kFlagCombinations = 16;

        // For each combination of flags, whether an ASCII character is copied
        // unchanged: the scan for runs of such characters is the hot loop.
        constexpr std::array<std::array<bool, 128>, kFlagCombinations> MakePlainAscii()
        {
            std::array<std::array<bool, 128>, kFlagCombinations> t{};
            for (unsigned f = 0; f < kFlagCombinations; ++f)
                for (unsigned c = 0; c < 128; ++c)
                {
                    const unsigned char k = kClass[c];
                    t[f][c] = k == kPlain || (k == kSpecial && !(f & XmlEscapeEntities)) ||
                              (k == kBreak && !(f & XmlEscapeBreaks)) || (k == kUnderscore && !(f & XmlEscapeHHHH));
                }
            return t;
        }
        constexpr auto kPlainAscii = MakePlainAscii();

        inline bool IsPlain(wchar_t c, unsigned flags) noexcept
        {
            const uint32_t u = static_cast<uint32_t>(c);
            if (u < 128) return kPlainAscii[flags % kFlagCombinations][u];
            // The escape form writes characters above U+FFFF as their surrogates.
            return IsXmlChar(u) && (u < 0x10000 || !(flags & XmlEscapeHHHH));
        }

        constexpr bool IsHigh(uint32_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
        constexpr bool IsLow(uint32_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

        void AppendUnitEscape(std::wstring& out, uint32_t unit)
        {
            static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
            const wchar_t escape[7] = {L'_',
                                       L'x',
                                       kHex[(unit >> 12) & 0xF],
                                       kHex[(unit >> 8) & 0xF],
                                       kHex[(unit >> 4) & 0xF],
                                       kHex[unit & 0xF],
                                       L'_'};
            out.append(escape, 7);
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

        std::wstring_view BreakReference(wchar_t c) noexcept
        {
            switch (c)
            {
                case L'\t': return L"&#x9;";
                case L'\n': return L"&#xA;";
                default: return L"&#xD;";
            }
        }

        // Writes the character at text[i], which IsPlain refused; returns how
        // many characters it took (two for a surrogate pair).
        size_t AppendOne(std::wstring& out, std::wstring_view text, size_t i, unsigned flags)
        {
            const wchar_t c = text[i];
            uint32_t cp = static_cast<uint32_t>(c);
            if (cp < 128)
            {
                switch (kClass[cp])
                {
                    case kSpecial: out.append(Entity(c)); return 1;
                    case kBreak: out.append(BreakReference(c)); return 1;
                    case kUnderscore:
                        if (HHHHEscapeAt(text, i) >= 0)
                            out.append(L"_x005F_");
                        else
                            out.push_back(c);
                        return 1;
                    default: break;  // a forbidden control
                }
            }
            size_t used = 1;
            if (IsHigh(cp) && i + 1 < text.size() && IsLow(static_cast<uint32_t>(text[i + 1])))
            {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
                used = 2;
            }
            if (IsXmlChar(cp))
            {
                if ((flags & XmlEscapeHHHH) && cp >= 0x10000)
                {
                    AppendUnitEscape(out, 0xD800 + ((cp - 0x10000) >> 10));
                    AppendUnitEscape(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
                }
                else
                    out.push_back(static_cast<wchar_t>(cp));
                return used;
            }
            // Forbidden: escaped when the form can, else a space or nothing.
            if ((flags & XmlEscapeHHHH) && cp <= 0xFFFF)
                AppendUnitEscape(out, cp);
            else if (!(flags & XmlEscapeDrop))
                out.push_back(L' ');
            return used;
        }
    }

    long HHHHEscapeAt(std::wstring_view text, size_t i) noexcept
    {
        if (i + 7 > text.size() || text[i] != L'_' || text[i + 1] != L'x' || text[i + 6] != L'_') return -1;
        long unit = 0;
        for (size_t k = 2; k < 6; ++k)
        {
            const int h = NSNumbers::HexDigitValue(static_cast<char32_t>(text[i + k]));
            if (h < 0) return -1;
            unit = unit * 16 + h;
        }
        return unit;
    }

    void AppendEncodedXmlText(std::wstring& out, std::wstring_view text, unsigned flags)
    {
        const size_t n = text.size();
        size_t i = 0;
        while (i < n)
        {
            // Copy the longest run of plain characters at once.
            size_t j = i;
            while (j < n && IsPlain(text[j], flags))
                ++j;
            if (j > i)
            {
                out.append(text.data() + i, j - i);
                i = j;
                if (i == n) break;
            }
            i += AppendOne(out, text, i, flags);
        }
    }

    std::wstring EncodeXmlText(std::wstring_view text, unsigned flags)
    {
        // Most texts need no change: one scan, one copy.
        size_t k = 0;
        while (k < text.size() && IsPlain(text[k], flags))
            ++k;
        if (k == text.size()) return std::wstring(text);
        std::wstring out;
        out.reserve(text.size() + 16);
        out.append(text.data(), k);
        AppendEncodedXmlText(out, text.substr(k), flags);
        return out;
    }

    void AppendEncodedXmlTextUtf8(std::string& out, std::wstring_view text, unsigned flags)
    {
        out += NSUnicode::WideToUtf8(EncodeXmlText(text, flags));
    }

    void AppendEncodedXmlTextUtf8(std::string& out, std::string_view utf8, unsigned flags)
    {
        AppendEncodedXmlTextUtf8(out, std::wstring_view(NSUnicode::Utf8ToWide(utf8)), flags);
    }
}
