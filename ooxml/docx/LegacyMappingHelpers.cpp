#include "ooxml/docx/LegacyMappingHelpers.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/bedrock/Base64.h"

namespace OOX
{
    namespace
    {
        std::wstring Widen(const char* begin, const char* end) { return std::wstring(begin, end); }

        std::wstring Format(double value, std::chars_format form, int precision)
        {
            if (std::isnan(value)) return L"nan";
            if (std::isinf(value)) return value < 0 ? L"-inf" : L"inf";
            char buffer[400];
            const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, form, precision);
            if (r.ec != std::errc()) return std::wstring();
            return Widen(buffer, r.ptr);
        }
    }

    std::wstring FormatDoubleText(double value)
    {
        std::wstring text = Format(value, std::chars_format::general, 6);
        // The stream writes exponents with at least two digits (1e-07).
        const size_t e = text.find(L'e');
        if (e != std::wstring::npos && e + 2 < text.size() + 1)
        {
            const size_t digits = text.size() - (e + 2);
            if (digits == 1) text.insert(e + 2, L"0");
        }
        return text;
    }

    std::wstring FormatDoubleByPattern(double value, const wchar_t* format)
    {
        if (!format) return std::wstring();
        const std::wstring_view f(format);
        const size_t percent = f.find(L'%');
        if (percent == std::wstring_view::npos) return std::wstring(f);
        size_t i = percent + 1;
        int precision = 6;
        if (i < f.size() && f[i] == L'.')
        {
            ++i;
            precision = 0;
            while (i < f.size() && f[i] >= L'0' && f[i] <= L'9')
                precision = precision * 10 + static_cast<int>(f[i++] - L'0');
        }
        if (i >= f.size()) return std::wstring();
        std::wstring number;
        switch (f[i])
        {
            case L'f': number = Format(value, std::chars_format::fixed, precision); break;
            case L'e': number = Format(value, std::chars_format::scientific, precision); break;
            case L'g': number = Format(value, std::chars_format::general, precision == 0 ? 1 : precision); break;
            default: return std::wstring();
        }
        return std::wstring(f.substr(0, percent)) + number + std::wstring(f.substr(i + 1));
    }

    std::wstring EncodeBase64WideText(std::string_view bytes)
    {
        if (bytes.empty()) return std::wstring();
        const int length =
            NSBase64::Base64EncodeGetRequiredLength(static_cast<int>(bytes.size()), NSBase64::B64_BASE64_FLAG_NOCRLF);
        std::vector<unsigned char> out(static_cast<size_t>(length) + 1);
        int written = length + 1;
        if (!NSBase64::Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size()), out.data(), &written,
                                    NSBase64::B64_BASE64_FLAG_NOCRLF))
            return std::wstring();
        return std::wstring(out.begin(), out.begin() + written);
    }
}
