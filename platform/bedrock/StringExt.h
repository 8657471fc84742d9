#pragma once
// Text conversions between wide text and UTF-16, UTF-32 and single-byte code
// pages, and small string helpers (ASCII-only case handling).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSStringExt
{
    class CConverter
    {
    public:
        // UTF-16 code units -> wide text (pairs joined, lone surrogates U+FFFD).
        static std::wstring GetUnicodeFromUTF16(const unsigned short* units, long count);
        static std::wstring GetUnicodeFromUTF16(const char16_t* units, long count);
        // Wide text -> a new array of its code points, which the caller frees
        // with delete[]; count is the number of code points. Surrogate pairs
        // stored in wide text are joined.
        static unsigned int* GetUtf32FromUnicode(const std::wstring& text, unsigned int& count);
        // Code points -> wide text; values that are no Unicode scalar become U+FFFD.
        static std::wstring GetUnicodeFromUTF32(const unsigned int* codePoints, long count);
        // Bytes in the code page that a font charset number selects -> wide
        // text: 0 and 1 Windows-1252, 128 Shift-JIS (932), 129 Korean (949),
        // 130 Johab, 134 GBK (936), 136 Big5 (950), 161 Greek (1253), 162
        // Turkish (1254), 163 Vietnamese (1258), 177 Hebrew (1255), 178 Arabic
        // (1256), 186 Baltic (1257), 204 Cyrillic (1251), 222 Thai (874), 238
        // Central European (1250); any other code as 1. Bytes that do not
        // decode become U+FFFD.
        static std::wstring GetUnicodeFromSingleByteString(const unsigned char* data, long length, int charset = 1);
    };

    // Splits at every separator; empty pieces are kept.
    std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
    std::vector<std::string> Split(std::string_view text, char separator);

    // ASCII-only case mapping; other characters are kept.
    std::wstring ToLowerAscii(std::wstring_view text);
    std::wstring ToUpperAscii(std::wstring_view text);
    std::string ToLowerAscii(std::string_view text);
    std::string ToUpperAscii(std::string_view text);
    bool EqualsIgnoreCaseAscii(std::wstring_view a, std::wstring_view b);
    bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

    // Drops leading and trailing blanks (space, tab, LF, CR).
    std::wstring Trim(std::wstring_view text);
    std::string Trim(std::string_view text);

    bool StartsWith(std::wstring_view text, std::wstring_view prefix);
    bool EndsWith(std::wstring_view text, std::wstring_view suffix);
}
