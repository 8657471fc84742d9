// XML text writer and node-text builders.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/bedrock/XmlWriter.h"

TEST(XmlWriter, NodeBuilders)
{
    using namespace XmlUtils;
    EXPECT_EQ(CreateEmptyNode(L"a:gd", L""), L"<a:gd/>");
    EXPECT_EQ(CreateEmptyNode(L"a:gd", L" name=\"x\""), L"<a:gd  name=\"x\"/>");
    EXPECT_EQ(CreateEmptyNode(L"", L"x=\"1\""), L"");
    EXPECT_EQ(CreateNodeWithText(L"a:t", L"x"), L"<a:t>x</a:t>");
    EXPECT_EQ(CreateNodeWithText(L"a:t", L""), L"<a:t/>");
    EXPECT_EQ(CreateNodeWithText(L"", L"x"), L"");
    EXPECT_EQ(CreateNodeWithValue(L"v", L"1"), L"<v>1</v>");
    EXPECT_EQ(CreateNodeWithValue(L"v", L""), L"<v/>");
    EXPECT_EQ(CreateNodeWithValue(L"", L"1"), L"");
    EXPECT_EQ(CreateNodeWithAttributes(L"p", L"a=\"1\"", L"c"), L"<p a=\"1\">c</p>");
    EXPECT_EQ(CreateNodeWithAttributes(L"p", L"", L"c"), L"<p>c</p>");
    EXPECT_EQ(CreateNodeWithAttributes(L"p", L"a=\"1\"", L""), L"<p a=\"1\"/>");
    EXPECT_EQ(CreateNodeWithAttributes(L"", L"a=\"1\"", L"c"), L"");
    EXPECT_EQ(CreateNodeIfValue(L"p", L"a=\"1\"", L"c"), L"<p a=\"1\">c</p>");
    EXPECT_EQ(CreateNodeIfValue(L"p", L"a=\"1\"", L""), L"<p a=\"1\"/>");
    EXPECT_EQ(CreateNodeIfValue(L"", L"", L"c"), L"");
}

TEST(XmlWriter, TagWriterPatterns)
{
    XmlUtils::CXmlWriter w;
    // element with attributes and no content
    w.WriteNodeBegin(L"w:b", true);
    w.WriteAttribute(L"w:val", L"0");
    w.WriteNodeEnd(L"", true, true);
    // element with attributes and content
    w.WriteNodeBegin(L"w:tr", true);
    w.WriteAttribute(L"n", 12);
    w.WriteNodeEnd(L"w:tr", true, false);
    w.WriteString(L"<w:tc/>");
    w.WriteNodeEnd(L"w:tr");
    // element without attributes
    w.WriteNodeBegin(L"x");
    w.WriteString(L"t");
    w.WriteNodeEnd(L"x");
    w.WriteNodeBegin(L"d", true);
    w.WriteAttribute(L"v", 0.5);
    w.WriteNodeEnd(L"d", true);
    EXPECT_EQ(w.GetXmlString(), L"<w:b w:val=\"0\"/><w:tr n=\"12\"><w:tc/></w:tr><x>t</x><d v=\"0.5\"/>");
    w.Clear();
    EXPECT_EQ(w.GetXmlString(), L"");
}

TEST(XmlWriter, EncodeXmlText)
{
    const std::tuple<std::wstring, std::wstring> cases[] = {
        {L"a<b>&\"'", L"a&lt;b&gt;&amp;&quot;&apos;"},
        {std::wstring(L"t\x01\tx\n\r\xFFFE\xFFFF") + wchar_t(0xD800) + L"y", L"t \tx\n\r   y"},
        {std::wstring(L"\U0001F600\u00E9"), std::wstring(L"\U0001F600\u00E9")},
        {std::wstring(1, wchar_t(0x110000)), L" "},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(XmlUtils::EncodeXmlText(in), out);
}
