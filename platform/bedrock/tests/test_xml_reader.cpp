// Streaming reader: node types, depth, empty elements, attribute walk, child
// loops, skipping, text collection, outer XML, malformed and hostile input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlText.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using XmlUtils::CXmlLiteReader;
using XmlUtils::XmlNodeType;

namespace
{
    struct Seen
    {
        int type;
        std::wstring name;
        int depth;
        bool operator==(const Seen& o) const { return type == o.type && name == o.name && depth == o.depth; }
    };

    std::ostream& operator<<(std::ostream& os, const Seen& s)
    {
        std::string n(s.name.begin(), s.name.end());
        return os << "{" << s.type << "," << n << "," << s.depth << "}";
    }

    std::vector<Seen> ReadAll(CXmlLiteReader& r)
    {
        std::vector<Seen> out;
        XmlNodeType t;
        while (r.Read(t))
            out.push_back({static_cast<int>(t), r.GetName(), r.GetDepth()});
        return out;
    }

    std::wstring W(const std::string& s) { return std::wstring(s.begin(), s.end()); }
}  // namespace

TEST(XmlReader, NodeTypesAndDepthInDocumentOrder)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r xmlns:w=\"u\"><w:p a=\"1\"><w:t xml:space=\"preserve\"> </w:t><w:t> </w:t>text"
                             L"<![CDATA[c<d]]><!--note--><?pi data?><e/><f></f></w:p></r>"));
    EXPECT_TRUE(r.IsValid());
    const std::vector<Seen> expected = {
        {1, L"r", 0},        {1, L"w:p", 1},    {1, L"w:t", 2},  {14, L"#text", 3}, {15, L"w:t", 2},
        {1, L"w:t", 2},      {13, L"#text", 3}, {15, L"w:t", 2}, {3, L"#text", 2},  {4, L"#cdata-section", 2},
        {8, L"#comment", 2}, {7, L"pi", 2},     {1, L"e", 2},    {1, L"f", 2},      {15, L"f", 2},
        {15, L"w:p", 1},     {15, L"r", 0},
    };
    EXPECT_EQ(ReadAll(r), expected);
    XmlNodeType t;
    EXPECT_FALSE(r.Read(t));
    EXPECT_EQ(t, XmlUtils::XmlNodeType_None);
}

TEST(XmlReader, EmptyTagDiffersFromStartEndPair)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r><e/><f></f><g a=\"/>\" b='x/'></g><h a=\">\"/></r>"));
    ASSERT_TRUE(r.ReadNextNode());
    std::vector<std::pair<std::wstring, bool>> seen;
    while (r.ReadNextSiblingNode(0))
        seen.emplace_back(r.GetName(), r.IsEmptyNode());
    const std::vector<std::pair<std::wstring, bool>> expected = {
        {L"e", true}, {L"f", false}, {L"g", false}, {L"h", true}};
    EXPECT_EQ(seen, expected);
}

TEST(XmlReader, TextNodeValuesAndNarrowForms)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromStringA(std::string("<\xC3\xBC a=\"\xD0\xB6\">x &amp; &#x20AC;</\xC3\xBC>")));
    ASSERT_TRUE(r.ReadNextNode());
    EXPECT_EQ(r.GetName(), L"\u00FC");
    EXPECT_STREQ(r.GetNameChar(), "\xC3\xBC");
    ASSERT_TRUE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetText(), L"\u0436");
    EXPECT_STREQ(r.GetTextChar(), "\xD0\xB6");
    EXPECT_EQ(r.GetTextA(), "\xD0\xB6");
    r.MoveToElement();
    XmlNodeType t;
    ASSERT_TRUE(r.Read(t));
    EXPECT_EQ(t, XmlUtils::XmlNodeType_Text);
    EXPECT_EQ(r.GetText(), L"x & \u20AC");
    EXPECT_STREQ(r.GetTextChar(), "x & \xE2\x82\xAC");
}

TEST(XmlReader, AttributeWalkKeepsDocumentOrderAndQualifiedNames)
{
    CXmlLiteReader r;
    ASSERT_TRUE(
        r.FromString(L"<a z=\"1\" xmlns:w=\"urn:w\" w:val=\"x &amp; y\" b='q\"' xml:space=\"preserve\"><c/></a>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_EQ(r.GetAttributesCount(), 5);
    std::vector<std::pair<std::wstring, std::wstring>> attrs;
    ASSERT_TRUE(r.MoveToFirstAttribute());
    do
    {
        EXPECT_EQ(r.GetDepth(), 1);
        EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_Attribute);
        attrs.emplace_back(r.GetName(), r.GetText());
    } while (r.MoveToNextAttribute());
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"z", L"1"}, {L"xmlns:w", L"urn:w"}, {L"w:val", L"x & y"}, {L"b", L"q\""}, {L"xml:space", L"preserve"}};
    EXPECT_EQ(attrs, expected);
    EXPECT_FALSE(r.MoveToNextAttribute());
    EXPECT_EQ(r.GetName(), L"xml:space");  // stays on the last attribute
    EXPECT_TRUE(r.MoveToElement());
    EXPECT_EQ(r.GetName(), L"a");
    EXPECT_EQ(r.GetDepth(), 0);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"c");
    EXPECT_EQ(r.GetAttributesCount(), 0);
    EXPECT_FALSE(r.MoveToFirstAttribute());
}

TEST(XmlReader, PrefixesAreKeptAsWritten)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<w:document xmlns:w=\"a\" xmlns:W=\"a\"><W:p/><w:p/><p/></w:document>"));
    ASSERT_TRUE(r.ReadNextNode());
    EXPECT_EQ(r.GetName(), L"w:document");
    EXPECT_EQ(r.GetNamespacePrefix(), L"w");
    std::vector<std::wstring> names;
    while (r.ReadNextSiblingNode(0))
        names.push_back(r.GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"W:p", L"w:p", L"p"}));
}

TEST(XmlReader, SiblingLoopStopsAtEndOfElementAndSkipsUnreadContent)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<root><a><x/><y>t<z/></y></a>tail<b/><c>text<d/></c></root>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_EQ(r.GetDepth(), 0);
    std::vector<std::wstring> top;
    std::vector<std::wstring> insideA;
    while (r.ReadNextSiblingNode(0))
    {
        top.push_back(r.GetName());
        EXPECT_EQ(r.GetDepth(), 1);
        if (r.GetName() == L"a")
        {
            // read only the first child of a: the rest is passed over
            const int depth = r.GetDepth();
            ASSERT_TRUE(r.ReadNextSiblingNode(depth));
            insideA.push_back(r.GetName());
        }
    }
    EXPECT_EQ(top, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(insideA, (std::vector<std::wstring>{L"x"}));
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    EXPECT_EQ(r.GetName(), L"root");
    EXPECT_FALSE(r.ReadNextSiblingNode(0));
    EXPECT_FALSE(r.ReadNextNode());
}

TEST(XmlReader, SiblingLoopOnEmptyElementReturnsFalseWithoutMoving)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<root><e/><next/></root>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_EQ(r.GetName(), L"e");
    EXPECT_FALSE(r.ReadNextSiblingNode(r.GetDepth()));
    EXPECT_EQ(r.GetName(), L"e");
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"next");
}

TEST(XmlReader, NestedLoopsReadWholeTree)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<a><b><c/><c></c></b><b><c><d/></c></b></a>"));
    ASSERT_TRUE(r.ReadNextNode());
    std::wstring trace;
    const int d0 = r.GetDepth();
    while (r.ReadNextSiblingNode(d0))
    {
        trace += r.GetName() + L"(";
        if (!r.IsEmptyNode())
        {
            const int d1 = r.GetDepth();
            while (r.ReadNextSiblingNode(d1))
            {
                trace += r.GetName() + L" ";
                if (!r.IsEmptyNode()) r.ReadTillEnd();
            }
        }
        trace += L")";
    }
    EXPECT_EQ(trace, L"b(c c )b(c )");
}

TEST(XmlReader, ReadTillEnd)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<root><a><x>1</x><y/></a><b/><c>t</c><d/></root>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_EQ(r.GetName(), L"a");
    EXPECT_TRUE(r.ReadTillEnd(-2));
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    EXPECT_EQ(r.GetName(), L"a");
    EXPECT_EQ(r.GetDepth(), 1);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_EQ(r.GetName(), L"b");
    EXPECT_TRUE(r.ReadTillEnd());  // empty element: nothing to skip
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_Element);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_EQ(r.GetName(), L"c");
    EXPECT_EQ(r.GetText2(), L"t");   // ends on c's end tag
    EXPECT_TRUE(r.ReadTillEnd(-2));  // already there: stays
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"d");

    // With an explicit depth from inside a subtree: skip to that ancestor's end.
    ASSERT_TRUE(r.FromString(L"<root><a><x><y/></x><z/></a><b/></root>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_EQ(r.GetName(), L"y");
    EXPECT_TRUE(r.ReadTillEnd(1));
    EXPECT_EQ(r.GetName(), L"a");
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"b");
}

TEST(XmlReader, ElementText)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* text2;
        const wchar_t* text3;
    };
    const Case cases[] = {
        {L"<t>a<b>b</b><![CDATA[c]]> &amp; </t>",
         L"ab"
         L"c & ",
         L"abc & "},
        {L"<t> <x/> </t>", L"", L"  "},
        {L"<t xml:space=\"preserve\"> <x/>\t</t>", L" \t", L" \t"},
        {L"<t><u xml:space=\"preserve\"> </u><u> </u></t>", L" ", L"  "},
        {L"<t></t>", L"", L""},
        {L"<t>&lt;&#65;&#x42;</t>", L"<AB", L"<AB"},
    };
    for (const Case& c : cases)
    {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromString(c.xml));
        ASSERT_TRUE(r.ReadNextNode());
        EXPECT_EQ(r.GetText2(), c.text2);
        EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
        ASSERT_TRUE(r.FromString(c.xml));
        ASSERT_TRUE(r.ReadNextNode());
        EXPECT_EQ(r.GetText3(), c.text3);
    }
}

TEST(XmlReader, TextOfEmptyElementLeavesReaderInPlace)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r><e/><f>x</f></r>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetText2(), L"");
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_Element);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"f");
    EXPECT_EQ(r.GetText2A(), "x");
}

TEST(XmlReader, TextWithEscapes)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r><v> a_x000D_b_xD83D__xDE00__x00zz_ </v><w k=\"_x0041__xd800_\"/></r>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetTextWithHHHH(true), L" a\rb\U0001F600_x00zz_ ");
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_TRUE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetAttributeTextWithHHHH(), L"A\uFFFD");

    // Buffer form: grows the caller's buffer when the text does not fit.
    ASSERT_TRUE(r.FromString(L"<v>0123456789_x0041_0123456789</v>"));
    ASSERT_TRUE(r.ReadNextNode());
    long capacity = 4;
    long length = 0;
    wchar_t* buffer = new wchar_t[4];
    r.GetTextWithHHHH(false, buffer, capacity, length);
    EXPECT_EQ(std::wstring(buffer, static_cast<size_t>(length)), L"0123456789A0123456789");
    EXPECT_GE(capacity, length + 1);
    EXPECT_EQ(buffer[length], L'\0');
    delete[] buffer;
}

TEST(XmlReader, OuterAndInnerXml)
{
    CXmlLiteReader r;
    ASSERT_TRUE(
        r.FromString(L"<r xmlns:w=\"u\"><w:p a=\"1&amp;2\"><w:r><w:t>x &lt; y</w:t></w:r><w:e/></w:p><n/></r>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    ASSERT_EQ(r.GetName(), L"w:p");
    EXPECT_EQ(r.GetOuterXml(), L"<w:p a=\"1&amp;2\"><w:r><w:t>x &lt; y</w:t></w:r><w:e/></w:p>");
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetName(), L"n");
    EXPECT_EQ(r.GetOuterXml(), L"<n/>");
    EXPECT_FALSE(r.ReadNextSiblingNode(0));

    ASSERT_TRUE(r.FromString(L"<r><p>a<b/>c</p></r>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.ReadNextSiblingNode(0));
    EXPECT_EQ(r.GetInnerXml(), L"a<b/>c");
    EXPECT_FALSE(r.ReadNextSiblingNode(0));
}

TEST(XmlReader, AnyNodeLoopReportsOneLevelDown)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromString(L"<r>a<x>inner<y/></x> <z></z><w/>b</r>"));
    ASSERT_TRUE(r.ReadNextNode());
    const int d0 = r.GetDepth();
    std::vector<Seen> seen;
    while (r.ReadNextSiblingNode2(d0))
        seen.push_back({static_cast<int>(r.GetNodeType()), r.GetName(), r.GetDepth()});
    const std::vector<Seen> expected = {{3, L"#text", 1}, {1, L"x", 1}, {13, L"#text", 1},
                                        {1, L"z", 1},     {1, L"w", 1}, {3, L"#text", 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_EndElement);
    EXPECT_EQ(r.GetName(), L"r");
}

TEST(XmlReader, MalformedInputIsRefused)
{
    const char* inputs[] = {
        "",         "   ", "<a>",      "<a></b>",    "<a><b></a></b>", "text",  "text<a/>",
        "<a/><b/>", "<a",  "<a b=c/>", "<a b=\"1\"", "<a>&</a>x<",     "<1a/>",
    };
    for (const char* in : inputs)
    {
        CXmlLiteReader r;
        EXPECT_FALSE(r.FromStringA(in)) << in;
        EXPECT_FALSE(r.IsValid()) << in;
        EXPECT_FALSE(r.ReadNextNode()) << in;
        EXPECT_EQ(r.GetName(), L"");
        EXPECT_EQ(r.GetText2(), L"");
        EXPECT_FALSE(r.ReadNextSiblingNode(0));
    }
    // An unopened reader behaves as an empty document.
    CXmlLiteReader r;
    EXPECT_FALSE(r.IsValid());
    EXPECT_FALSE(r.ReadNextNode());
    EXPECT_EQ(r.GetAttributesCount(), 0);
    EXPECT_FALSE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetNodeType(), XmlUtils::XmlNodeType_None);
}

TEST(XmlReader, NestingBeyondLimitIsRefused)
{
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    for (int i = 0; i < 5000; ++i)
        deep += "</a>";
    CXmlLiteReader r;
    EXPECT_FALSE(r.FromStringA(deep));
    std::string ok;
    for (int i = 0; i < 1000; ++i)
        ok += "<a>";
    for (int i = 0; i < 1000; ++i)
        ok += "</a>";
    EXPECT_TRUE(r.FromStringA(ok));
}

TEST(XmlReader, EntitiesOfDocumentTypeAreNeverExpanded)
{
    txtest::TempFolder dir;
    ASSERT_TRUE(dir.Valid());
    const std::string secret = dir.Native("secret.txt");
    ASSERT_TRUE(txtest::WriteFile(secret, "TOP-SECRET-CONTENT"));

    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    laughs += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">";
    for (int i = 2; i < 10; ++i)
        laughs += "<!ENTITY lol" + std::to_string(i) + " \"&lol" + std::to_string(i - 1) + ";&lol" +
                  std::to_string(i - 1) + ";&lol" + std::to_string(i - 1) + ";\">";
    laughs += "]><lolz a=\"&lol9;\">&lol9;</lolz>";

    const std::string external =
        "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret + "\"><!ENTITY y SYSTEM \"" + secret + "\">]><a>&x;&y;</a>";
    for (const std::string& xml : {laughs, external})
    {
        CXmlLiteReader r;
        if (!r.FromStringA(xml)) continue;  // refusing is as good as not expanding
        ASSERT_TRUE(r.ReadNextNode());
        if (r.GetAttributesCount() > 0)
        {
            r.MoveToFirstAttribute();
            EXPECT_LT(r.GetText().size(), 64u);
            r.MoveToElement();
        }
        const std::wstring text = r.GetText2();
        EXPECT_LT(text.size(), 64u);
        EXPECT_EQ(text.find(L"TOP-SECRET"), std::wstring::npos);
    }

    // The same through a file and the DOM.
    const std::string file = dir.Native("ext.xml");
    ASSERT_TRUE(txtest::WriteFile(file, external));
    XmlUtils::CXmlNode node;
    if (node.FromXmlFile(W(file)))
    {
        EXPECT_EQ(node.GetText().find(L"TOP-SECRET"), std::wstring::npos);
    }
}

TEST(XmlReader, FromFileEncodingsAndFailures)
{
    txtest::TempFolder dir;
    ASSERT_TRUE(dir.Valid());
    const std::string utf8 = "\xEF\xBB\xBF<a b=\"\xC3\xA9\">x</a>";
    std::string utf16le = "\xFF\xFE";
    std::string utf16be = "\xFE\xFF";
    std::string utf16nobom;
    for (const char16_t c : std::u16string(u"<a b=\"\u00E9\">x</a>"))
    {
        utf16le += static_cast<char>(c & 0xFF);
        utf16le += static_cast<char>(c >> 8);
        utf16nobom += static_cast<char>(c & 0xFF);
        utf16nobom += static_cast<char>(c >> 8);
        utf16be += static_cast<char>(c >> 8);
        utf16be += static_cast<char>(c & 0xFF);
    }
    for (const std::string& bytes : {utf8, utf16le, utf16be, utf16nobom})
    {
        const std::string path = dir.Native("f.xml");
        ASSERT_TRUE(txtest::WriteFile(path, bytes));
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromFile(W(path)));
        ASSERT_TRUE(r.ReadNextNode());
        EXPECT_EQ(r.GetName(), L"a");
        ASSERT_TRUE(r.MoveToFirstAttribute());
        EXPECT_EQ(r.GetText(), L"\u00E9");
        r.MoveToElement();
        EXPECT_EQ(r.GetText2(), L"x");
    }
    CXmlLiteReader r;
    EXPECT_FALSE(r.FromFile(W(dir.Native("missing.xml"))));
    EXPECT_FALSE(r.FromFile(W(dir.Native())));  // a folder
    EXPECT_FALSE(r.FromFile(L""));
    EXPECT_FALSE(r.IsValid());
}

TEST(XmlReader, LineEndsAndAttributeWhitespaceAreNormalised)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromStringA("<a b=\"1\n2\">x\r\ny\rz</a>"));
    ASSERT_TRUE(r.ReadNextNode());
    ASSERT_TRUE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetText(), L"1 2");
    r.MoveToElement();
    EXPECT_EQ(r.GetText2(), L"x\ny\nz");
}

TEST(XmlNames, PrefixHelpers)
{
    const std::tuple<std::wstring, std::wstring, std::wstring> cases[] = {
        {L"w:p", L"p", L"w"}, {L"p", L"p", L""}, {L"a:b:c", L"b:c", L"a"}, {L":x", L"x", L""}, {L"", L"", L""}};
    for (const auto& [name, local, prefix] : cases)
    {
        EXPECT_EQ(XmlUtils::GetNameNoNS(name), local);
        EXPECT_EQ(XmlUtils::GetNamespace(name), prefix);
        const std::string n(name.begin(), name.end());
        EXPECT_EQ(XmlUtils::GetNameNoNS(n), std::string(local.begin(), local.end()));
        EXPECT_EQ(XmlUtils::GetNamespace(n), std::string(prefix.begin(), prefix.end()));
    }
}

TEST(XmlReader, FastTreeAccessIsInUse)
{
    // The reader reads the parser's node records directly when their layout is
    // the expected one; a parser update that changes it falls back to the
    // slower accessor calls and shows up here.
    EXPECT_TRUE(NSXmlText::UsesDirectTreeAccess());
}

TEST(XmlReader, EmptyTagDetectionInEveryPosition)
{
    // Each document holds one element "e"; the flag says whether it was
    // written as an empty tag.
    const std::pair<const char*, bool> cases[] = {
        {"<e/>", true},
        {"<e></e>", false},
        {"<e />", true},
        {"<e></e >\n", false},
        {"<e a=\"1\"/><!--after-->", true},
        {"<e a=\"1\"></e><!--after-->", false},
        {"<r><e/></r>", true},
        {"<r><e></e></r>", false},
        {"<r><x><y><e/></y></x></r>  ", true},
        {"<r><x><y><e></e></y ></x></r>", false},
        {"<r><x><e a=\"x&amp;y&lt;z\"/></x>t</r>", true},
        {"<r><x><e a=\"x&amp;y&lt;z/\"></e></x>t</r>", false},
        {"<r><e a='&quot;/>'/><f/></r>", true},
        {"<r><e a='/'></e>text</r>", false},
        {"<r><e/><![CDATA[x]]></r>", true},
        {"<r><e></e><?pi x?></r>", false},
        {"<r><e\n/></r>", true},
    };
    for (const auto& [xml, empty] : cases)
    {
        CXmlLiteReader r;
        ASSERT_TRUE(r.FromStringA(xml)) << xml;
        bool found = false;
        int endTags = 0;
        XmlNodeType t;
        while (r.Read(t))
        {
            if (r.GetName() != L"e") continue;
            if (t == XmlUtils::XmlNodeType_Element)
            {
                found = true;
                EXPECT_EQ(r.IsEmptyNode(), empty) << xml;
            }
            else if (t == XmlUtils::XmlNodeType_EndElement)
                ++endTags;
        }
        EXPECT_TRUE(found) << xml;
        EXPECT_EQ(endTags, empty ? 0 : 1) << xml;
    }
}
