// The tag writer and the escaping names of the legacy converters' writers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace
{
    std::wstring W(std::initializer_list<wchar_t> chars) { return std::wstring(chars); }
}

TEST(TagWriter, ElementsAttributesAndNesting)
{
    std::wstring out;
    {
        lattix::xml::tag_writer writer(out);
        lattix::xml::open_tag x(writer, L"x");
        x.WriteAttribute(L"a", L"1");
        {
            lattix::xml::open_tag y(writer, L"c:y");
            EXPECT_EQ(2u, writer.depth());
        }
    }
    EXPECT_EQ(L"<x a=\"1\"><c:y/></x>", out);

    std::wstring empty;
    {
        lattix::xml::tag_writer writer(empty);
        lattix::xml::open_tag p(writer, L"text:p");
    }
    EXPECT_EQ(L"<text:p/>", empty);

    std::wstring closed;
    {
        lattix::xml::tag_writer writer(closed);
        lattix::xml::open_tag p(writer, L"p");
        writer.ClosePendingStartTag();
    }
    EXPECT_EQ(L"<p></p>", closed);
}

TEST(TagWriter, AttributeValuesAreEscapedInTheOneLayer)
{
    std::wstring out;
    {
        lattix::xml::tag_writer writer(out);
        lattix::xml::open_tag x(writer, L"x");
        x.WriteAttribute(L"v", std::wstring(L"a<b & \"c\"\n"));
        x.WriteAttribute(L"k", W({L'\t', L'\r', 0x01, 0xD800, L'z', L'\'', 0, L'g'}));
    }
    EXPECT_EQ(L"<x v=\"a&lt;b &amp; &quot;c&quot;&#10;\" k=\"\t\r  z&apos;\"/>", out);
}

TEST(TagWriter, TypedValuesInTheCLocale)
{
    std::wstring out;
    {
        lattix::xml::tag_writer writer(out);
        lattix::xml::open_tag x(writer, L"x");
        x.WriteAttribute(L"t", true)
            .WriteAttribute(L"f", false)
            .WriteAttribute(L"i", -42)
            .WriteAttribute(L"u", uint64_t(18446744073709551615ull))
            .WriteAttribute(L"c", int8_t(65))
            .WriteAttribute(L"d1", 0.1)
            .WriteAttribute(L"d2", 12345678.0)
            .WriteAttribute(L"d3", 1.0)
            .WriteAttribute(L"d4", -0.2499771)
            .WriteAttribute(L"d5", 12.75);
    }
    EXPECT_EQ(L"<x t=\"1\" f=\"0\" i=\"-42\" u=\"18446744073709551615\" c=\"65\" d1=\"0.1\" d2=\"1.23457e+07\" "
              L"d3=\"1\" d4=\"-0.249977\" d5=\"12.75\"/>",
              out);
}

TEST(TagWriter, TextIsEscapedRawIsNot)
{
    std::wstringstream stream;
    {
        oox::xml::tag_writer writer(stream);
        oox::xml::open_tag x(writer, L"x");
        x.WriteText(L"1<2\n");
        x.WriteRaw(L"<b/>");
        oox::xml::open_tag e(writer, L"e");
        e.WriteRaw(L"");
    }
    EXPECT_EQ(L"<x>1&lt;2&#10;<b/><e></e></x>", stream.str());
}

TEST(TagWriter, AnElementThatIsNotInnermostWritesNothingWhenItEnds)
{
    std::wstring out;
    lattix::xml::tag_writer writer(out);
    auto* outer = new lattix::xml::open_tag(writer, L"a");
    lattix::xml::open_tag inner(writer, L"b");
    delete outer;  // not the innermost: nothing written
    EXPECT_EQ(L"<a><b", out);
}

TEST(LegacyEscaping, StrictAndNonStrictForms)
{
    struct Case
    {
        std::wstring in;
        std::wstring strict;
        std::wstring nonStrict;
    };
    const Case cases[] = {
        {L"", L"", L""},
        {L"a<b&c>d", L"a&lt;b&amp;c&gt;d", L"a&lt;b&amp;c&gt;d"},
        {W({L'\t', L'\n', L'\r', 0x0C}), W({L'\t', L'\n', L'\r', L' '}), W({L'\t', L'\n', L'\r', L' '})},
        {W({0xD83D, 0xDE00}), W({0x1F600}), W({0x1F600})},
        {W({L'a', 0xD83D}), L"a ", L"a "},
        {W({0xD83D, L'x'}), L" x", L" x"},
        {W({0xDC00, L'x'}), L" x", L" x"},
        {W({0xFFFE, 0xFFFF, 0xFFFD}), W({L' ', L' ', 0xFFFD}), W({L' ', L' ', 0xFFFD})},
        {W({L'a', 0, L'b'}), L"a b", L"a"},
        {L"&amp;", L"&amp;amp;", L"&amp;amp;"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.strict, NSCommon::EscapeXmlChars(c.in, true));
        EXPECT_EQ(c.nonStrict, NSCommon::EscapeXmlChars(c.in, false));
    }
}

TEST(LegacyEscaping, PresentationAndSpreadsheetNames)
{
    EXPECT_EQ(L"a&lt;b &amp; &apos;c&apos;", NSCommon::EscapeXmlEntities(L"a<b & 'c'"));
    EXPECT_EQ(L"a&lt;b &amp; &apos;c&apos;", NSCommon::EscapeXmlCharsAndBreaks(L"a<b & 'c'", true));
    EXPECT_EQ(L"x&#xA;&#x9;", NSCommon::EscapeXmlCharsAndBreaks(L"x\n\t", false));
    EXPECT_EQ(L"x\n", NSCommon::EscapeXmlChars(L"x\n", true));
    EXPECT_EQ(L"a b", NSCommon::EscapeXmlEntities(W({L'a', 0x01, L'b'})));
    EXPECT_EQ(L"a", NSCommon::EscapeXmlEntities(W({L'a', 0, L'b'})));
    std::wstring text = L"<";
    NSCommon::EscapeXmlCharsInPlace(text);
    EXPECT_EQ(L"&lt;", text);

    EXPECT_EQ(L"x ", NSCommon::EncodeXmlText(W({L'x', 0x01})));
    EXPECT_EQ(L"_x005F_x0041_", NSCommon::EncodeXlsxCharacterCodes(L"_x0041_"));
    EXPECT_EQ(L"_x0001_", NSCommon::EncodeXlsxCharacterCodes(W({0x01})));
    EXPECT_EQ(L"_xD83D__xDE00_", NSCommon::EncodeXlsxCharacterCodes(W({0x1F600})));
    EXPECT_EQ(L"a,bc", NSCommon::CleanListText(W({L'a', 0, L'b', L'\t', L'c'}), L","));
    EXPECT_EQ(L"", NSCommon::CleanListText(L"", L","));
}
