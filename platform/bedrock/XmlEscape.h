#pragma once
// The one XML escaping layer. Every writer that places text into XML (element
// content or an attribute value) escapes it here, so characters XML 1.0
// forbids never reach an output file and every entry point treats them alike.
//
// Text is std::wstring holding one code point per element (UTF-32). Text that
// came from UTF-16 unit by unit may still hold surrogate pairs: a high
// surrogate directly followed by a low one is read as the character they
// encode. A forbidden character is a control other than tab, LF and CR, a
// surrogate that is not part of such a pair, U+FFFE, U+FFFF or a value above
// U+10FFFF. One rule holds for all of them: a forbidden character the chosen
// form does not escape becomes one space (or nothing, with XmlEscapeDrop).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace XmlUtils
{
    // True for a character XML 1.0 can hold (tab, LF, CR, U+0020-U+D7FF,
    // U+E000-U+FFFD, U+10000-U+10FFFF).
    constexpr bool IsXmlChar(uint32_t c) noexcept
    {
        return c >= 0x20 ? (c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF))
                         : (c == 0x9 || c == 0xA || c == 0xD);
    }

    // What an escaping call does besides keeping forbidden characters out.
    enum EXmlEscape : unsigned
    {
        // " & ' < > become &quot; &amp; &apos; &lt; &gt;.
        XmlEscapeEntities = 1,
        // Tab, LF and CR become "&#x9;", "&#xA;" and "&#xD;" (attribute
        // values that must keep them through a reader's normalisation).
        XmlEscapeBreaks = 2,
        // The escape form of Office Open XML: every character XML cannot carry
        // is written as "_x", four upper-case hexadecimal digits of its UTF-16
        // code unit and "_"; a character above U+FFFF (or a surrogate pair) as
        // the two escapes of its surrogates, the high one first. An "_" that
        // would read back as an escape (see HHHHEscapeAt) becomes "_x005F_".
        XmlEscapeHHHH = 4,
        // Forbidden characters that are not escaped are dropped rather than
        // written as a space.
        XmlEscapeDrop = 8,
    };

    // Appends text escaped as flags say (a combination of EXmlEscape).
    void AppendEncodedXmlText(std::wstring& out, std::wstring_view text, unsigned flags = XmlEscapeEntities);
    std::wstring EncodeXmlText(std::wstring_view text, unsigned flags = XmlEscapeEntities);
    // The same, appended as UTF-8.
    void AppendEncodedXmlTextUtf8(std::string& out, std::wstring_view text, unsigned flags = XmlEscapeEntities);
    // The same for UTF-8 text (a malformed sequence reads as U+FFFD).
    void AppendEncodedXmlTextUtf8(std::string& out, std::string_view utf8, unsigned flags = XmlEscapeEntities);

    // The UTF-16 code unit named by an escape "_x" + four hexadecimal digits
    // (either case) + "_" that starts at text[i], or -1 when none starts there.
    // The reader decodes exactly these; the writer protects them.
    long HHHHEscapeAt(std::wstring_view text, size_t i) noexcept;
}
