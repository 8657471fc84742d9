#pragma once
// Text helpers shared by the XML reader and writer.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace NSXmlText
{
    // Replaces `out` with the wide text of a zero-terminated UTF-8 string,
    // reusing its storage. Malformed sequences become U+FFFD.
    void AssignUtf8(std::wstring& out, const char* utf8, size_t length);
    inline void AssignUtf8(std::wstring& out, const char* utf8)
    {
        AssignUtf8(out, utf8, std::strlen(utf8));
    }

    // Decodes "_xHHHH_" escapes (four hexadecimal digits, either case) into
    // the character they name; an escaped surrogate pair becomes one
    // character, a lone escaped surrogate U+FFFD, or its own value when
    // keepLoneSurrogates is set (so that escaping the text again restores it).
    std::wstring DecodeHHHH(std::wstring_view text, bool keepLoneSurrogates = false);

    // Whether the reader reads the parser's node records directly (their
    // layout was confirmed at the first parse) rather than through the
    // parser's slower accessor calls.
    bool UsesDirectTreeAccess();
}
