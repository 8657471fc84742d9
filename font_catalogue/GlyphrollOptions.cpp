#include "font_catalogue/GlyphrollOptions.h"

#include <climits>
#include <cstring>

#include "font_catalogue/FontCatalogueGenerator.h"
#include "platform/bedrock/Numbers.h"

std::wstring CleanPathValue(std::wstring value)
{
    if (!value.empty() && value.back() == L'"') value.pop_back();
    if (!value.empty() && (value.back() == L'\\' || value.back() == L'/')) value.pop_back();
    if (!value.empty() && value.front() == L'"') value.erase(0, 1);
    return value;
}

namespace
{
    // Decimal integer from the start (leading blanks skipped, stops at the first
    // non-digit). False when there is no digit or the value leaves 32 bits.
    bool ReadDecimal(const std::wstring& s, int32_t& out)
    {
        size_t i = 0;
        while (i < s.size() && (s[i] == L' ' || s[i] == L'\t'))
            ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) negative = s[i++] == L'-';
        int64_t v = 0;
        size_t digits = 0;
        for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i, ++digits)
        {
            v = v * 10 + (s[i] - L'0');
            if (v > static_cast<int64_t>(INT32_MAX) + 1) return false;
        }
        if (digits == 0) return false;
        if (negative) v = -v;
        if (v > INT32_MAX || v < INT32_MIN) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    // Exactly 32 hexadecimal digits (either case) -> 16 bytes.
    bool ReadKey(const std::wstring& s, std::array<uint8_t, 16>& key)
    {
        if (s.size() != 32) return false;
        std::array<uint8_t, 16> bytes{};
        for (size_t i = 0; i < 16; ++i)
        {
            const int high = NSNumbers::HexDigitValue(static_cast<char32_t>(s[2 * i]));
            const int low = NSNumbers::HexDigitValue(static_cast<char32_t>(s[2 * i + 1]));
            if (high < 0 || low < 0) return false;
            bytes[i] = static_cast<uint8_t>(high * 16 + low);
        }
        key = bytes;
        return true;
    }
}  // namespace

CGlyphrollOptions::CGlyphrollOptions()
{
    std::memcpy(webKey.data(), NSCommon::CFontCatalogueGenerator::kDefaultWebKey, webKey.size());
}

CGlyphrollOptions ParseGlyphrollOptions(const std::vector<std::wstring>& args)
{
    CGlyphrollOptions o;
    for (const std::wstring& arg : args)
    {
        if (arg.compare(0, 2, L"--") != 0) continue;
        size_t eq = arg.find(L'=');
        std::wstring name = eq == std::wstring::npos ? arg : arg.substr(0, eq);
        std::wstring value = eq == std::wstring::npos ? std::wstring() : arg.substr(eq + 1);
        if (name == L"--use-system")
        {
            std::wstring v = value;
            if (!v.empty() && v.front() == L'"') v.erase(0, 1);
            if (!v.empty() && v.back() == L'"') v.pop_back();
            o.useSystem = v == L"1" || v == L"true";
        }
        else if (name == L"--input")
        {
            size_t start = 0;
            while (start <= value.size())
            {
                size_t end = value.find(L';', start);
                if (end == std::wstring::npos) end = value.size();
                std::wstring piece = value.substr(start, end - start);
                if (!piece.empty())
                {
                    piece = CleanPathValue(piece);
                    if (!piece.empty()) o.inputs.push_back(piece);
                }
                start = end + 1;
            }
        }
        else if (name == L"--allfonts")
        {
            o.allFonts = CleanPathValue(value);
        }
        else if (name == L"--allfonts-web")
        {
            o.allFontsWeb = CleanPathValue(value);
        }
        else if (name == L"--output-web")
        {
            o.outputWeb = CleanPathValue(value);
        }
        else if (name == L"--images")
        {
            o.images = CleanPathValue(value);
        }
        else if (name == L"--selection")
        {
            o.selection = CleanPathValue(value);
        }
        else if (name == L"--font-format")
        {
            // A value that is no decimal number, or below 1, keeps the previous one.
            int32_t v = 0;
            if (ReadDecimal(value, v) && v >= 1) o.fontFormat = v;
        }
        else if (name == L"--web-key")
        {
            std::wstring v = value;
            if (!v.empty() && v.front() == L'"') v.erase(0, 1);
            if (!v.empty() && v.back() == L'"') v.pop_back();
            if (!ReadKey(v, o.webKey) && o.error.empty())
                o.error = L"--web-key needs 32 hexadecimal digits (16 bytes), got \"" + value + L"\"";
        }
    }
    return o;
}
