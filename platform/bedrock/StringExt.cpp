#include "platform/bedrock/StringExt.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Unicode.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <new>

namespace NSStringExt
{
    namespace
    {
        const char* CodePageOfCharset(int charset)
        {
            switch (charset)
            {
                case 128: return "CP932";
                case 129: return "CP949";
                case 130: return "JOHAB";
                case 134: return "GBK";
                case 136: return "BIG5";
                case 161: return "CP1253";
                case 162: return "CP1254";
                case 163: return "CP1258";
                case 177: return "CP1255";
                case 178: return "CP1256";
                case 186: return "CP1257";
                case 204: return "CP1251";
                case 222: return "CP874";
                case 238: return "CP1250";
                default: return "CP1252";
            }
        }

        // Decodes with iconv into UTF-32LE; a byte that does not decode becomes
        // U+FFFD and decoding goes on after it.
        bool DecodeWithIconv(const char* codePage, const unsigned char* data, size_t length, std::wstring& out)
        {
            iconv_t cd = iconv_open("UTF-32LE", codePage);
            if (cd == reinterpret_cast<iconv_t>(-1)) return false;
            char* in = const_cast<char*>(reinterpret_cast<const char*>(data));
            size_t inLeft = length;
            char buffer[4096];
            while (inLeft > 0)
            {
                char* outPtr = buffer;
                size_t outLeft = sizeof(buffer);
                const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
                const size_t produced = sizeof(buffer) - outLeft;
                for (size_t k = 0; k + 4 <= produced; k += 4)
                    out.push_back(
                        static_cast<wchar_t>(NSBinary::LoadU32(reinterpret_cast<const uint8_t*>(buffer + k))));
                if (rc == static_cast<size_t>(-1))
                {
                    if (errno == E2BIG) continue;
                    // EILSEQ (invalid) or EINVAL (incomplete at the end): skip one byte.
                    out.push_back(static_cast<wchar_t>(0xFFFD));
                    ++in;
                    --inLeft;
                    iconv(cd, nullptr, nullptr, nullptr, nullptr);
                }
            }
            iconv_close(cd);
            return true;
        }

        template<typename Str, typename View, typename Ch>
        std::vector<Str> SplitImpl(View text, Ch separator)
        {
            std::vector<Str> out;
            size_t start = 0;
            for (;;)
            {
                const size_t pos = text.find(separator, start);
                if (pos == View::npos)
                {
                    out.emplace_back(text.substr(start));
                    return out;
                }
                out.emplace_back(text.substr(start, pos - start));
                start = pos + 1;
            }
        }

        template<typename Ch>
        Ch LowerAscii(Ch c)
        {
            return (c >= 'A' && c <= 'Z') ? static_cast<Ch>(c - 'A' + 'a') : c;
        }

        template<typename Ch>
        Ch UpperAscii(Ch c)
        {
            return (c >= 'a' && c <= 'z') ? static_cast<Ch>(c - 'a' + 'A') : c;
        }

        template<typename Ch>
        bool IsBlank(Ch c)
        {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r';
        }

        template<typename Str, typename View>
        Str TrimImpl(View text)
        {
            size_t b = 0;
            size_t e = text.size();
            while (b < e && IsBlank(text[b]))
                ++b;
            while (e > b && IsBlank(text[e - 1]))
                --e;
            return Str(text.substr(b, e - b));
        }

        template<typename View>
        bool EqualsNoCase(View a, View b)
        {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
            return true;
        }
    }

    std::wstring CConverter::GetUnicodeFromUTF16(const unsigned short* units, long count)
    {
        return GetUnicodeFromUTF16(reinterpret_cast<const char16_t*>(units), count);
    }

    std::wstring CConverter::GetUnicodeFromUTF16(const char16_t* units, long count)
    {
        if (!units || count <= 0) return std::wstring();
        return NSUnicode::Utf16ToWide(units, static_cast<size_t>(count));
    }

    unsigned int* CConverter::GetUtf32FromUnicode(const std::wstring& text, unsigned int& count)
    {
        count = 0;
        unsigned int* out = new (std::nothrow) unsigned int[text.size() + 1];
        if (!out) return nullptr;
        size_t n = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            uint32_t c = static_cast<uint32_t>(text[i]);
            // Wide text may carry UTF-16 pairs taken over unjoined: join them.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            {
                const uint32_t low = static_cast<uint32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF)
                {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            out[n++] = c;
        }
        out[n] = 0;
        count = static_cast<unsigned int>(n);
        return out;
    }

    std::wstring CConverter::GetUnicodeFromUTF32(const unsigned int* codePoints, long count)
    {
        std::wstring out;
        if (!codePoints || count <= 0) return out;
        out.reserve(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i)
        {
            const uint32_t c = codePoints[i];
            const bool scalar = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
            out.push_back(static_cast<wchar_t>(scalar ? c : 0xFFFD));
        }
        return out;
    }

    std::wstring CConverter::GetUnicodeFromSingleByteString(const unsigned char* data, long length, int charset)
    {
        std::wstring out;
        if (!data || length <= 0) return out;
        if (DecodeWithIconv(CodePageOfCharset(charset), data, static_cast<size_t>(length), out)) return out;
        // No converter for the code page: Latin-1.
        out.clear();
        for (long i = 0; i < length; ++i)
            out.push_back(static_cast<wchar_t>(data[i]));
        return out;
    }

    std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator)
    {
        return SplitImpl<std::wstring>(text, separator);
    }
    std::vector<std::string> Split(std::string_view text, char separator)
    {
        return SplitImpl<std::string>(text, separator);
    }

    std::wstring ToLowerAscii(std::wstring_view text)
    {
        std::wstring out(text);
        for (wchar_t& c : out)
            c = LowerAscii(c);
        return out;
    }

    std::wstring ToUpperAscii(std::wstring_view text)
    {
        std::wstring out(text);
        for (wchar_t& c : out)
            c = UpperAscii(c);
        return out;
    }

    std::string ToLowerAscii(std::string_view text)
    {
        std::string out(text);
        for (char& c : out)
            c = LowerAscii(c);
        return out;
    }

    std::string ToUpperAscii(std::string_view text)
    {
        std::string out(text);
        for (char& c : out)
            c = UpperAscii(c);
        return out;
    }

    bool EqualsIgnoreCaseAscii(std::wstring_view a, std::wstring_view b) { return EqualsNoCase(a, b); }
    bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) { return EqualsNoCase(a, b); }

    std::wstring Trim(std::wstring_view text) { return TrimImpl<std::wstring>(text); }
    std::string Trim(std::string_view text) { return TrimImpl<std::string>(text); }

    bool StartsWith(std::wstring_view text, std::wstring_view prefix)
    {
        return text.substr(0, prefix.size()) == prefix;
    }

    bool EndsWith(std::wstring_view text, std::wstring_view suffix)
    {
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
}
