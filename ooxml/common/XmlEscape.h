#pragma once
// Making document text safe for the XML of an Office Open XML part, and the
// token constants the XML writers assemble tags from. The escaping itself is
// the platform's one escaping layer (platform/bedrock/XmlEscape.h); these are
// the names the models call.
//
// Text is std::wstring holding one code point per element (UTF-32). Text that
// came from UTF-16 unit by unit may still hold surrogate pairs; a high
// surrogate directly followed by a low one is read as the character they
// encode. Nothing XML 1.0 forbids ever leaves these functions.
#include "platform/bedrock/XmlEscape.h"

#include <string>
#include <string_view>

namespace NSCommon
{
    // Replaces " & ' < > by &quot; &amp; &apos; &lt; &gt;, and every character
    // XML 1.0 cannot carry (controls other than tab, LF, CR; lone surrogates;
    // U+FFFE, U+FFFF; values above U+10FFFF) by one space. A surrogate pair
    // becomes the character it encodes.
    inline std::wstring EscapeXmlChars(std::wstring_view text) { return XmlUtils::EncodeXmlText(text); }
    // Appends the escaped text to out (no temporary string).
    inline void AppendEscapedXmlChars(std::wstring& out, std::wstring_view text)
    {
        XmlUtils::AppendEncodedXmlText(out, text);
    }

    // The same for an attribute value: tab, LF and CR are written as
    // character references as well, so that they survive the normalisation a
    // reader applies to attribute values (which turns them into spaces).
    inline std::wstring EscapeXmlAttribute(std::wstring_view text)
    {
        return XmlUtils::EncodeXmlText(text, XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeBreaks);
    }
    inline void AppendEscapedXmlAttribute(std::wstring& out, std::wstring_view text)
    {
        XmlUtils::AppendEncodedXmlText(out, text, XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeBreaks);
    }

    // The Office Open XML escape form: every character XML cannot carry is
    // written as "_x" + four upper-case hexadecimal digits of its UTF-16 unit
    // + "_" (a character above U+FFFF as the two escapes of its surrogates,
    // the high one first); an "_" that starts an escape the reader would
    // decode ("_x", four hexadecimal digits of either case, "_") is written
    // "_x005F_". Values above U+10FFFF become a space. Special characters are
    // left alone: apply EscapeXmlChars first where needed.
    inline std::wstring EncodeTextHHHH(std::wstring_view text)
    {
        return XmlUtils::EncodeXmlText(text, XmlUtils::XmlEscapeHHHH);
    }

    // True when the code point may appear in an XML 1.0 document.
    constexpr bool IsXmlChar(char32_t c) noexcept { return XmlUtils::IsXmlChar(c); }

    // ---- the names the writers of the legacy converters use ------------------
    // All of them run through the one escaping layer: a character XML 1.0
    // forbids becomes one space in every form, a lone surrogate alone (the
    // character after it is examined like any other).

    // Element text: the five entities; strict walks the whole text (a NUL
    // becomes a space), otherwise the text ends at its first NUL.
    std::wstring EscapeXmlChars(std::wstring_view text, bool strict);
    // Names and attribute values of the presentation writers: the five
    // entities; the value ends at its first NUL.
    std::wstring EscapeXmlEntities(std::wstring_view text);
    // As EscapeXmlChars, with tab, LF and CR written as "&#x9;", "&#xA;" and
    // "&#xD;" in both forms.
    std::wstring EscapeXmlCharsAndBreaks(std::wstring_view text, bool strict);
    // Replaces the text by its strict escaping.
    void EscapeXmlCharsInPlace(std::wstring& text);
    // Element text of the spreadsheet writers (the strict form).
    using XmlUtils::EncodeXmlText;
    // Text of shared strings and names: the "_xHHHH_" form (apply after
    // EncodeXmlText).
    inline std::wstring EncodeXlsxCharacterCodes(std::wstring_view text) { return EncodeTextHHHH(text); }
    // The items of an explicit list: a NUL becomes the separator, every other
    // character XML cannot carry, and every control, is dropped.
    std::wstring CleanListText(std::wstring_view text, std::wstring_view separator);
    // Attribute values of the tag writer: the five entities, LF as "&#10;"
    // (a raw one would read back as a space); tab and CR are kept; the value
    // ends at its first NUL.
    void AppendEscapedAttributeValue(std::wstring& out, std::wstring_view value);

    // Tokens the XML writers build tags and attributes from, and the extra
    // tokens of the spreadsheet text export.
    namespace XmlTokens
    {
        inline constexpr std::wstring_view kStartTagOpen = L"<";
        inline constexpr std::wstring_view kEndTagOpen = L"</";
        inline constexpr std::wstring_view kTagClose = L">";
        inline constexpr std::wstring_view kEmptyTagClose = L"/>";
        inline constexpr std::wstring_view kSpace = L" ";
        inline constexpr std::wstring_view kEquals = L"=";
        inline constexpr std::wstring_view kQuote = L"\"";
        inline constexpr std::wstring_view kDigitTrue = L"1";
        inline constexpr std::wstring_view kDigitFalse = L"0";
        inline constexpr std::wstring_view kWordTrue = L"true";
        inline constexpr std::wstring_view kWordFalse = L"false";

        // Row-array output: "[" before the first row, ",[" before each
        // further row, "]" after each row and after the last one.
        inline constexpr std::wstring_view kRowArrayFirst = L"[";
        inline constexpr std::wstring_view kRowArrayNext = L",[";
        inline constexpr std::wstring_view kRowArrayEnd = L"]";
        // An empty cell value, and a doubled quote inside a quoted field.
        inline constexpr std::wstring_view kTwoQuotes = L"\"\"";
        inline constexpr std::wstring_view kLineEnd = L"\n";
    }
}
