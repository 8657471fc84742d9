#pragma once
// Conversion between text (std::wstring, UTF-32 on Linux) and bytes in a named
// character set or a Windows code page number.
//
// Character sets are named as documents and Windows name them ("windows-1251",
// "Shift_JIS", "KS_C_5601-1987", "x-mac-cyrillic", "DOS-720", "UTF-16BE",
// "CP1250" ...); names are matched without regard to case. Code page numbers are
// Windows code page numbers (1252, 932, 1361, 10007, 65001 ...).
//
// Rules shared by every operation:
// - Each call converts a complete text: a sequence cut short at the end of the
//   bytes decodes as U+FFFD, and no state is carried from one call to the next.
// - Bytes that are invalid or unassigned in the character set decode as U+FFFD.
// - Characters the character set cannot hold encode as "?" (as U+FFFD in the
//   UTF-8/16/32/7 encodings, which only lack lone surrogates).
// - A name or number this layer does not know, or an empty name, converts to
//   nothing: the result is empty.
// - Encodings named with their byte order ("UTF-16LE", 1200 ...) add and remove
//   no byte-order mark; "UTF-16" and "UTF-32" alone read and write one.
#include <cstddef>
#include <string>
#include <string_view>

namespace NSCharflux
{
    class CCharflux
    {
    public:
        CCharflux() = default;
        ~CCharflux() = default;

        // Bytes in the named character set -> text. The flag is accepted for
        // callers that mark the last block of a text; every call is complete.
        std::wstring toUnicode(const char* data, size_t length, const char* charset, bool final = false) const;
        std::wstring toUnicode(const char* data, size_t length, std::string_view charset, bool final = false) const;
        // Bytes in a Windows code page -> text.
        std::wstring toUnicode(const char* data, size_t length, int codePage, bool final = false) const;
        std::wstring toUnicode(std::string_view data, std::string_view charset) const;
        std::wstring toUnicode(std::string_view data, int codePage) const;

        // Text -> bytes in the named character set / Windows code page.
        std::string fromUnicode(const wchar_t* text, size_t length, const char* charset) const;
        std::string fromUnicode(const wchar_t* text, size_t length, std::string_view charset) const;
        std::string fromUnicode(const wchar_t* text, size_t length, int codePage) const;
        std::string fromUnicode(std::wstring_view text, std::string_view charset) const;
        std::string fromUnicode(std::wstring_view text, int codePage) const;

        // Whether a name or a code page number selects a conversion here.
        static bool IsSupported(std::string_view charset);
        static bool IsSupported(int codePage);
    };
}
