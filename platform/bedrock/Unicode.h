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
    // One step of UTF-8 decoding: the sequence starting at s[i] (i < length).
    // For a valid sequence, `codePoint` is its value and `size` its length.
    // For an invalid one (a stray or unknown lead byte, a truncated sequence,
    // an overlong form, a surrogate code point or a value above U+10FFFF),
    // `valid` is false and `size` covers the lead byte and the continuation
    // bytes that follow it, up to the count the lead byte announces. Every
    // UTF-8 reader of the platform decodes through this, and each chooses what
    // an invalid sequence becomes.
    struct Utf8Step
    {
        uint32_t codePoint;
        size_t size;
        bool valid;
    };

    // Bytes of the sequence that a byte starts in well-formed UTF-8: 1 for
    // ASCII, 2 to 4 for the lead bytes 0xC2 to 0xF4; 0 for a byte that starts
    // no well-formed sequence (a continuation byte, 0xC0, 0xC1, 0xF5 and up).
    constexpr size_t Utf8SequenceLength(unsigned char lead)
    {
        return lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    }

    inline Utf8Step DecodeUtf8Step(const unsigned char* s, size_t length, size_t i)
    {
        const unsigned char b = s[i];
        if (b < 0x80) return {b, 1, true};
        int extra;
        uint32_t cp;
        uint32_t min;
        if ((b & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = b & 0x1F;
            min = 0x80;
        }
        else if ((b & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = b & 0x0F;
            min = 0x800;
        }
        else if ((b & 0xF8) == 0xF0)
        {
            extra = 3;
            cp = b & 0x07;
            min = 0x10000;
        }
        else
            return {b, 1, false};
        size_t j = i + 1;
        int got = 0;
        while (got < extra && j < length && (s[j] & 0xC0) == 0x80)
        {
            cp = (cp << 6) | (s[j] & 0x3F);
            ++j;
            ++got;
        }
        const bool valid = got == extra && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        return {cp, j - i, valid};
    }

    // Writes the UTF-8 form of a value up to 0x1FFFFF into out (surrogate
    // values included: callers that must not write them replace them first);
    // returns the number of bytes (1 to 4).
    inline size_t EncodeUtf8(uint32_t c, unsigned char out[4])
    {
        if (c < 0x80)
        {
            out[0] = static_cast<unsigned char>(c);
            return 1;
        }
        const size_t n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        static constexpr unsigned char kLead[5] = {0, 0, 0xC0, 0xE0, 0xF0};
        for (size_t i = n - 1; i > 0; --i)
        {
            out[i] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            c >>= 6;
        }
        out[0] = static_cast<unsigned char>(kLead[n] | c);
        return n;
    }
    // True when the bytes are well-formed UTF-8 (no malformed or truncated
    // sequence, overlong form, surrogate code point or value above U+10FFFF).
    bool IsValidUtf8(std::string_view text);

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
    // The same into out, replacing its text and reusing its storage.
    void Utf16LeToWide(const uint8_t* data, size_t byteLength, std::wstring& out);
    // UTF-16 code units -> wide text (same rules).
    std::wstring Utf16ToWide(const char16_t* units, size_t count);
    std::wstring Utf16ToWide(std::u16string_view units);

    // Wide text -> UTF-16 code units / little-endian bytes; characters above
    // U+FFFF become surrogate pairs.
    std::u16string WideToUtf16(std::wstring_view text);
    std::string WideToUtf16Le(std::wstring_view text);

    // Number of UTF-16 code units the text takes (what binary formats count).
    size_t Utf16Length(std::wstring_view text);

    // UTF-16 for the legacy binary formats, whose texts may hold unpaired
    // surrogates: pairs are joined, and a lone surrogate is kept as its own
    // value, so that the one XML escaping layer decides what it becomes.
    // AppendUtf16Unit joins a low surrogate to a high one that ends out.
    void AppendUtf16Unit(std::wstring& out, uint16_t unit);
    std::wstring Utf16LeToWideKeepLone(const uint8_t* data, size_t byteLength);
}
