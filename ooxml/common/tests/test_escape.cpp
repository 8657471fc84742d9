#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/Unicode.h"

using NSCommon::EncodeTextHHHH;
using NSCommon::EscapeXmlChars;

namespace
{
    std::wstring W(std::initializer_list<wchar_t> chars) { return std::wstring(chars); }

    struct EscapeCase
    {
        const char* name;
        std::wstring in;
        std::wstring out;
    };
}

TEST(CommonEscape, EscapeXmlCharsTable)
{
    const EscapeCase cases[] = {
        {"specials", L"a&b<c>'d", L"a&amp;b&lt;c&gt;&apos;d"},
        {"quote", L"\"", L"&quot;"},
        {"tab lf cr kept", L"\t\n\r", L"\t\n\r"},
        {"control", W({L'x', 0x01, L'y'}), L"x y"},
        {"nul", W({0x00}), L" "},
        {"fffe ffff", W({0xFFFE, 0xFFFF}), L"  "},
        {"astral kept", W({0x1F600}), W({0x1F600})},
        {"utf16 pair joined", W({0xD83D, 0xDE00}), W({0x1F600})},
        {"lone high at end", W({L'a', 0xD83D}), L"a "},
        {"lone low then A", W({0xDC00, L'A'}), L" A"},
        {"high then high", W({0xD800, 0xD800, 0xDC00}), W({L' ', 0x10000})},
        {"beyond unicode", W({0x110000, static_cast<wchar_t>(-1)}), L"  "},
        {"bmp private use", W({0xE000, 0xFFFD}), W({0xE000, 0xFFFD})},
        {"plain", L"plain text", L"plain text"},
        {"empty", L"", L""},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(EscapeXmlChars(c.in), c.out) << c.name;
}

TEST(CommonEscape, OutputIsWellFormedXmlThatReadsBack)
{
    // Every code point class in one text: a conforming reader must accept the
    // document and read the escaped value back.
    std::wstring text = L"<&>\"' ok";
    for (wchar_t c = 0; c < 0x20; ++c)
        text.push_back(c);
    text += W({0xD800, 0xDFFF, 0xDBFF, 0xDFFF, 0xFFFE, 0xFFFF, 0x10FFFF, 0x110000, 0x1F600});
    const std::wstring escaped = EscapeXmlChars(text);
    for (wchar_t c : escaped)
        ASSERT_TRUE(NSCommon::IsXmlChar(static_cast<char32_t>(c))) << std::hex << static_cast<unsigned>(c);

    const std::string doc = NSUnicode::WideToUtf8(L"<r a=\"" + escaped + L"\">" + escaped + L"</r>");
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(doc.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    const std::wstring back = NSUnicode::Utf8ToWide(d.child("r").text().get());
    EXPECT_EQ(back.substr(0, 8), L"<&>\"' ok");
    EXPECT_EQ(back.back(), static_cast<wchar_t>(0x1F600));
}

TEST(CommonEscape, EncodeTextHHHHTable)
{
    const EscapeCase cases[] = {
        {"control", W({0x01}), L"_x0001_"},
        {"ffff", W({0xFFFF}), L"_xFFFF_"},
        {"tab kept", L"\t", L"\t"},
        {"escape look-alike protected", L"_x0041_", L"_x005F_x0041_"},
        {"lower-case digits protected too", L"_x00e9_", L"_x005F_x00e9_"},
        {"short form left", L"_x41_", L"_x41_"},
        {"underscore at end", L"a_", L"a_"},
        {"astral as two escapes", W({0x1F600}), L"_xD83D__xDE00_"},
        {"lone surrogate", W({0xDC00}), L"_xDC00_"},
        {"specials untouched", L"&lt;", L"&lt;"},
        {"beyond unicode", W({0x110000}), L" "},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(EncodeTextHHHH(c.in), c.out) << c.name;
}

#include "ooxml/common/TextHelpers.h"

TEST(CommonText, LowerCasing)
{
    EXPECT_EQ(NSCommon::ToLowerText(L"PNG.Jpeg-ÄZ"), L"png.jpeg-Äz");
    std::wstring s = L"JPEG";
    NSCommon::MakeLowerInPlace(s);
    EXPECT_EQ(s, L"jpeg");
}
