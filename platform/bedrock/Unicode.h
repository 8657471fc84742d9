#pragma once
// Text encoding boundaries. The system's text type is std::wstring, which on
// Linux holds UTF-32. Formats defined on UTF-8 or UTF-16 convert here, and only
// here, so surrogate and malformed-input handling is the same everywhere.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NSUnicode
{
    // UTF-8 bytes -> wide text. Malformed sequences, overlong forms, surrogate
    // code points and values above U+10FFFF each become U+FFFD.
    std::wstring Utf8ToWide(const char* data, size_t length);
    std::wstring Utf8ToWide(std::string_view text);

    // Wide text -> UTF-8 bytes. Lone surrogates and values above U+10FFFF are
    // written as U+FFFD.
    std::string WideToUtf8(std::wstring_view text);
    void AppendUtf8(std::string& out, uint32_t codePoint);

    // UTF-16 little-endian bytes -> wide text; pairs are joined, lone surrogates
    // become U+FFFD. An odd trailing byte is ignored.
    std::wstring Utf16LeToWide(const uint8_t* data, size_t byteLength);
    // UTF-16 code units -> wide text (same rules).
    std::wstring Utf16ToWide(const char16_t* units, size_t count);
    std::wstring Utf16ToWide(std::u16string_view units);

    // Wide text -> UTF-16 code units / little-endian bytes; characters above
    // U+FFFF become surrogate pairs.
    std::u16string WideToUtf16(std::wstring_view text);
    std::string WideToUtf16Le(std::wstring_view text);

    // Number of UTF-16 code units the text takes (what binary formats count).
    size_t Utf16Length(std::wstring_view text);
}
