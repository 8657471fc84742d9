// DOM node: parsing, names, attributes, child lookup, text and XML output.
#include <gtest/gtest.h>

#include <string>

#include "platform/bedrock/Xml.h"

using XmlUtils::CXmlNode;
using XmlUtils::CXmlNodes;

namespace
{
    const wchar_t* kDoc =
        L"<p:sld xmlns:p=\"urn:p\" xmlns:a=\"urn:a\" id=\" -42x\" big=\"99999999999\" name=\"A &amp; B\">"
        L"<a:off x=\"1\"/><p:cSld><a:t>one</a:t></p:cSld>text<a:t>two<b>three</b></a:t><n>17</n><a:off "
        L"x=\"2\"/></p:sld>";
}

TEST(XmlDom, ParsesAndNamesRoot)
{
    CXmlNode node;
    EXPECT_FALSE(node.IsValid());
    EXPECT_EQ(node.GetName(), L"");
    ASSERT_TRUE(node.FromXmlString(kDoc));
    EXPECT_TRUE(node.IsValid());
    EXPECT_EQ(node.GetName(), L"p:sld");
    EXPECT_EQ(XmlUtils::GetNameNoNS(node.GetName()), L"sld");

    for (const wchar_t* bad : {L"", L"<a>", L"<a></b>", L"<a/><b/>", L"no xml"})
    {
        CXmlNode n;
        EXPECT_FALSE(n.FromXmlString(bad));
        EXPECT_FALSE(n.IsValid());
    }
    // A failed parse empties a node that held a document.
    EXPECT_FALSE(node.FromXmlString(L"<x>"));
    EXPECT_FALSE(node.IsValid());
}

TEST(XmlDom, Attributes)
{
    CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(kDoc));
    std::wstring value = L"unchanged";
    EXPECT_FALSE(node.GetAttributeIfExist(L"missing", value));
    EXPECT_EQ(value, L"unchanged");
    EXPECT_TRUE(node.GetAttributeIfExist(L"name", value));
    EXPECT_EQ(value, L"A & B");
    EXPECT_TRUE(node.GetAttributeIfExist(L"xmlns:a", value));
    EXPECT_EQ(value, L"urn:a");
    EXPECT_FALSE(node.GetAttributeIfExist(L"Name", value));  // case-sensitive
    EXPECT_EQ(node.GetAttribute(L"missing", L"def"), L"def");
    EXPECT_EQ(node.GetAttribute(L"name"), L"A & B");
    EXPECT_EQ(node.GetAttributeBase(L"missing", L"d"), L"d");
    EXPECT_EQ(node.ReadAttributeBase(L"missing"), L"");
    EXPECT_EQ(node.ReadAttribute(L"name"), L"A & B");
    EXPECT_EQ(node.GetAttributeInt(L"id", 5), -42);
    EXPECT_EQ(node.ReadAttributeInt(L"big", 5), 2147483647);
    EXPECT_EQ(node.ReadAttributeInt(L"name", 5), 5);
    EXPECT_EQ(node.ReadAttributeInt(L"missing", 7), 7);
    EXPECT_EQ(CXmlNode().ReadAttributeInt(L"id", 3), 3);
    EXPECT_EQ(node.GetAttributesCount(), 5);
    EXPECT_EQ(node.GetAttributeOrValue(L"name", L"d"), L"A & B");
    EXPECT_EQ(node.GetAttributeOrValue(L"n", L"d"), L"17");
    EXPECT_EQ(node.GetAttributeOrValue(L"zz", L"d"), L"d");
}

TEST(XmlDom, Children)
{
    CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(kDoc));
    CXmlNodes all;
    ASSERT_TRUE(node.GetNodes(L"*", all));
    ASSERT_EQ(all.GetCount(), 5);
    const wchar_t* names[] = {L"a:off", L"p:cSld", L"a:t", L"n", L"a:off"};
    for (int i = 0; i < all.GetCount(); ++i)
    {
        CXmlNode child;
        ASSERT_TRUE(all.GetAt(i, child));
        EXPECT_EQ(child.GetName(), names[i]);
    }
    CXmlNode out;
    EXPECT_FALSE(all.GetAt(5, out));
    EXPECT_FALSE(all.GetAt(-1, out));
    EXPECT_FALSE(out.IsValid());

    CXmlNodes offs;
    ASSERT_TRUE(node.GetNodes(L"a:off", offs));
    ASSERT_EQ(offs.GetCount(), 2);
    EXPECT_EQ(offs.GetAt(1).GetAttribute(L"x"), L"2");
    CXmlNodes none;
    EXPECT_FALSE(node.GetNodes(L"off", none));  // the prefix is part of the name
    EXPECT_EQ(none.GetCount(), 0);
    CXmlNodes childs;
    EXPECT_TRUE(node.GetChilds(childs));
    EXPECT_EQ(childs.GetCount(), 5);

    CXmlNode first;
    ASSERT_TRUE(node.GetNode(L"a:off", first));
    EXPECT_EQ(first.GetAttribute(L"x"), L"1");
    EXPECT_FALSE(node.GetNode(L"a:none", first));
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(node.ReadNode(L"p:cSld").IsValid());
    EXPECT_FALSE(node.ReadNode(L"cSld").IsValid());
    EXPECT_EQ(node.ReadNodeNoNS(L"cSld").GetName(), L"p:cSld");
    EXPECT_EQ(node.ReadNodeNoNS(L"n").GetName(), L"n");
    EXPECT_FALSE(node.ReadNodeNoNS(L"zz").IsValid());
    EXPECT_EQ(node.ReadNodeTextBase(L"a:t"), L"twothree");
    EXPECT_EQ(node.ReadNodeTextBase(L"zz"), L"");
    EXPECT_EQ(node.ReadValueString(L"n", L"d"), L"17");
    EXPECT_EQ(node.ReadValueString(L"zz", L"d"), L"d");
    EXPECT_EQ(node.ReadValueInt(L"n", 1), 17);
    EXPECT_EQ(node.ReadValueInt(L"zz", 1), 1);
}

TEST(XmlDom, TextAndXml)
{
    CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<r><a> x <![CDATA[<y>]]></a><b/><c>1<d>2</d>3</c></r>"));
    EXPECT_EQ(node.ReadNode(L"a").GetText(), L" x <y>");
    EXPECT_EQ(node.ReadNode(L"c").GetText(), L"123");
    std::wstring text = L"keep";
    EXPECT_FALSE(node.ReadNode(L"b").GetTextIfExist(text));
    EXPECT_EQ(text, L"keep");
    EXPECT_TRUE(node.ReadNode(L"a").GetTextIfExist(text));
    EXPECT_EQ(node.ReadNode(L"b").GetTextExt(L"def"), L"def");
    EXPECT_EQ(node.ReadNode(L"zz").GetTextExt(L"def"), L"def");
    EXPECT_EQ(node.ReadNode(L"c").GetXml(), L"<c>1<d>2</d>3</c>");
    EXPECT_EQ(node.ReadNode(L"a").GetXml(), L"<a> x <![CDATA[<y>]]></a>");
    EXPECT_EQ(CXmlNode().GetXml(L"none"), L"none");
    // The XML text parses back to the same tree.
    CXmlNode again;
    ASSERT_TRUE(again.FromXmlString(node.GetXml()));
    EXPECT_EQ(again.GetXml(), node.GetXml());
}

TEST(XmlDom, NodesOutliveTheirParentObject)
{
    CXmlNode child;
    CXmlNodes list;
    {
        CXmlNode root;
        ASSERT_TRUE(root.FromXmlStringA(std::string("<r><k v=\"\xE2\x82\xAC\">t</k></r>")));
        child = root.ReadNode(L"k");
        root.GetNodes(L"*", list);
    }
    EXPECT_EQ(child.GetAttribute(L"v"), L"\u20AC");
    EXPECT_EQ(child.GetText(), L"t");
    EXPECT_EQ(list.GetAt(0).GetName(), L"k");
}

TEST(XmlDom, OutputSwitch)
{
    XmlUtils::IXmlDOMDocument::DisableOutput();
    EXPECT_FALSE(XmlUtils::IXmlDOMDocument::IsOutputEnabled());
    XmlUtils::IXmlDOMDocument::EnableOutput();
    EXPECT_TRUE(XmlUtils::IXmlDOMDocument::IsOutputEnabled());
}
