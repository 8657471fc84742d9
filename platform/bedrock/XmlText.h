#pragma once
// Text helpers shared by the XML reader and writer.
#include <string>
#include <string_view>

namespace NSXmlText
{
    // Replaces `out` with the wide text of a zero-terminated UTF-8 string,
    // reusing its storage. Malformed sequences become U+FFFD.
    void AssignUtf8(std::wstring& out, const char* utf8);
    void AssignUtf8(std::wstring& out, const char* utf8, size_t length);

    // Decodes "_xHHHH_" escapes (four hexadecimal digits, either case) into
    // the character they name; an escaped surrogate pair becomes one
    // character, a lone escaped surrogate U+FFFD.
    std::wstring DecodeHHHH(std::wstring_view text);
}
