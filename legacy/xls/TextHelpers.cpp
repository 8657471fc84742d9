#include "legacy/xls/TextHelpers.h"

#include <charconv>

#include <boost/regex.hpp>
#include <unicode/uchar.h>

#include "legacy/xls/CodePageCharsets.h"
#include "platform/charflux/Charflux.h"

namespace XLS
{
    std::wstring IntToHexWString(uint32_t value, unsigned byteCount)
    {
        if (byteCount > 4) return std::wstring();
        static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
        wchar_t buffer[8];
        int n = 0;
        do
        {
            buffer[7 - n++] = kDigits[value & 0xF];
            value >>= 4;
        } while (value);
        std::wstring text;
        const int width = static_cast<int>(2 * byteCount);
        if (width > n) text.assign(static_cast<size_t>(width - n), L'0');
        text.append(buffer + 8 - n, static_cast<size_t>(n));
        return text;
    }

    std::wstring FormatBracedGuid(const uint8_t b[16])
    {
        const uint32_t data1 = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        const uint32_t data2 = b[4] | (b[5] << 8);
        const uint32_t data3 = b[6] | (b[7] << 8);
        std::wstring text = L"{" + IntToHexWString(data1, 4) + L"-" + IntToHexWString(data2, 2) + L"-" +
                            IntToHexWString(data3, 2) + L"-" + IntToHexWString(b[8], 1) + IntToHexWString(b[9], 1) +
                            L"-";
        for (int i = 10; i < 16; ++i)
            text += IntToHexWString(b[i], 1);
        text += L"}";
        return text;
    }

    std::string IntToString(int32_t value, int radix)
    {
        if (radix < 2 || radix > 36) radix = 10;
        // Room for 32 binary digits and a sign: no value can overflow it.
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, radix);
        return std::string(buffer, result.ptr);
    }

    uint32_t HexTextToInt(std::wstring_view text)
    {
        uint32_t value = 0;
        for (wchar_t c : text)
        {
            const unsigned char b = static_cast<unsigned char>(static_cast<uint32_t>(c) & 0xFF);
            uint32_t digit = 0;
            if (b >= '0' && b <= '9')
                digit = b - '0';
            else if (b >= 'a' && b <= 'f')
                digit = b - 'a' + 10;
            else if (b >= 'A' && b <= 'F')
                digit = b - 'A' + 10;
            value = value * 16 + digit;
        }
        return value;
    }

    std::wstring SheetNameByIndex(int16_t index, const std::vector<std::wstring>& names)
    {
        if (index >= 0 && static_cast<size_t>(index) < names.size()) return names[static_cast<size_t>(index)];
        return L"#REF";
    }

    namespace
    {
        // Encloses in apostrophes (doubling the inner ones) when the text is
        // not enclosed already and holds white space or one of )(!'&:- , or
        // when forced.
        std::wstring QuoteWhenNeeded(const std::wstring& text, bool force)
        {
            static const boost::wregex enclosed(L"^'.+?'$");
            static const boost::wregex special(L"[\\s)(!'&:-]+");
            if (boost::regex_search(text, enclosed)) return text;
            if (!force && !boost::regex_search(text, special)) return text;
            std::wstring quoted = L"'";
            for (wchar_t c : text)
            {
                quoted.push_back(c);
                if (c == L'\'') quoted.push_back(c);
            }
            quoted.push_back(L'\'');
            return quoted;
        }
    }

    std::wstring SheetRangeRefText(int16_t first, int16_t last, const std::vector<std::wstring>& names,
                                   const std::wstring& prefix)
    {
        if (first == -1) return L"#REF";
        const bool bracket = !prefix.empty() && prefix[0] == L'[';
        const std::wstring firstText = prefix + SheetNameByIndex(first, names);
        if (last == first) return QuoteWhenNeeded(firstText, bracket);
        // A range of sheets: both names behind one pair of apostrophes when
        // either needs them ('[1]Sheet 1:Sheet3'), else plain Sheet1:Sheet3.
        const std::wstring lastText = SheetNameByIndex(last, names);
        static const boost::wregex special(L"[\\s)(!'&-]+");
        const std::wstring joined = firstText + L":" + lastText;
        if (!bracket && !boost::regex_search(firstText, special) && !boost::regex_search(lastText, special))
            return joined;
        std::wstring quoted = L"'";
        for (wchar_t c : joined)
        {
            quoted.push_back(c);
            if (c == L'\'') quoted.push_back(c);
        }
        quoted.push_back(L'\'');
        return quoted;
    }

    std::wstring FormatRgbHexText(uint32_t r, uint32_t g, uint32_t b)
    {
        return IntToHexWString(r & 0xFF, 1) + IntToHexWString(g & 0xFF, 1) + IntToHexWString(b & 0xFF, 1);
    }

    std::wstring ColorIntToHexText(uint32_t colour)
    {
        return FormatRgbHexText((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    }

    std::wstring FormatArgbHexText(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
    {
        return IntToHexWString(a & 0xFF, 1) + FormatRgbHexText(r, g, b);
    }

    std::wstring RgbaIntToArgbHexText(uint32_t colour)
    {
        return FormatArgbHexText(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, (colour >> 24) & 0xFF);
    }

    std::wstring HexDigits4(uint16_t value)
    {
        static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
        const wchar_t text[4] = {kDigits[(value >> 12) & 0xF], kDigits[(value >> 8) & 0xF], kDigits[(value >> 4) & 0xF],
                                 kDigits[value & 0xF]};
        return std::wstring(text, 4);
    }

    std::wstring CodePageToWide(std::string_view bytes, int codePage)
    {
        if (codePage == 0)
        {
            // No code page: each byte is one character (never the process locale).
            std::wstring text;
            text.reserve(bytes.size());
            for (char c : bytes)
                text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
            return text;
        }
        const NSCharflux::CCharflux converter;
        if (const std::string* name = CodePageCharsetName(codePage); name && !name->empty())
            return converter.toUnicode(bytes.data(), bytes.size(), name->c_str(), false);
        return converter.toUnicode(bytes.data(), bytes.size(), codePage, false);
    }

    std::wstring ToLowerCopy(std::wstring_view text)
    {
        std::wstring lower(text);
        for (wchar_t& c : lower)
            c = static_cast<wchar_t>(u_tolower(static_cast<UChar32>(c)));
        return lower;
    }
}
