// Relationship ids, relationship entries and relationships files.
#include <gtest/gtest.h>

#include "package_test_support.h"
#include "ooxml/package/File.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Rels.h"
#include "platform/bedrock/Xml.h"

using namespace OOX;

namespace
{
    const std::wstring kDecl = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    const std::wstring kRelsStart =
        L"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

    Rels::CRelationShip ReadEntry(const std::wstring& xml)
    {
        XmlUtils::CXmlLiteReader reader;
        EXPECT_TRUE(reader.FromString(xml));
        EXPECT_TRUE(reader.ReadNextNode());
        return Rels::CRelationShip(reader);
    }
}

TEST(PackageRId, TextFormsAndNumbers)
{
    struct Case
    {
        const wchar_t* text;
        bool hasNumber;
        uint32_t number;
        const wchar_t* written;
    } cases[] = {
        {L"rId5", true, 5, L"rId5"},
        {L"rId05", true, 5, L"rId5"},
        {L"rId12abc", true, 12, L"rId12"},
        {L"rIdx", false, 0, L"rIdx"},
        {L"rId", false, 0, L"rId"},
        {L"RID3", false, 0, L"RID3"},
        {L"hdrId1", false, 0, L"hdrId1"},
        {L"rId99999999999", true, 2147483647u, L"rId2147483647"},
        {L"", false, 0, L""},
    };
    for (const Case& c : cases)
    {
        const RId id(c.text);
        EXPECT_EQ(id.HasNumber(), c.hasNumber) << c.text;
        EXPECT_EQ(id.GetNumber(), c.number) << c.text;
        EXPECT_EQ(id.ToString(), c.written) << c.text;
    }
    EXPECT_EQ(RId(L"rId4").Next().ToString(), L"rId5");
    EXPECT_EQ(RId(L"abc").Next().ToString(), L"rId1");
}

TEST(PackageRelationshipEntry, ReadsTargetsAsTheyWereMeant)
{
    const Rels::CRelationShip inner =
        ReadEntry(L"<Relationship Id=\"rId3\" Type=\"T\" Target=\"../media/image1.png\"/>");
    EXPECT_EQ(inner.Target().m_strFilename, L"../media/image1.png");
    EXPECT_FALSE(inner.Target().m_bRooted);
    EXPECT_FALSE(inner.IsExternal());
    EXPECT_EQ(inner.rId().ToString(), L"rId3");

    const Rels::CRelationShip rooted =
        ReadEntry(L"<Relationship Id=\"rId1\" Type=\"T\" Target=\"/ppt//slides/slide1.xml\"/>");
    EXPECT_TRUE(rooted.Target().m_bRooted);
    EXPECT_EQ(rooted.Target().m_strFilename, L"/ppt/slides/slide1.xml");

    // Outside addresses are kept exactly, blanks and "//" included.
    const Rels::CRelationShip outside = ReadEntry(L"<Relationship Id=\"x\" Type=\"T\" Target=\"../docs//a b.html\" "
                                                  L"TargetMode=\"External\"><junk/></Relationship>");
    EXPECT_TRUE(outside.IsExternal());
    EXPECT_EQ(outside.Target().m_strFilename, L"../docs//a b.html");

    const Rels::CRelationShip internalMode =
        ReadEntry(L"<Relationship Id=\"rId2\" Type=\"T\" Target=\"a//b.xml\" TargetMode=\"Internal\"/>");
    EXPECT_FALSE(internalMode.IsExternal());
    EXPECT_EQ(internalMode.Target().m_strFilename, L"a/b.xml");

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(
        L"<Relationship Id=\"rId7\" Type=\"T\" Target=\"../docs//a b.html\" TargetMode=\"External\"/>"));
    Rels::CRelationShip fromNode(RId(L"rId1"), L"", CPartPath());
    fromNode.ReadNode(node);
    EXPECT_EQ(fromNode.rId().ToString(), L"rId7");
    EXPECT_EQ(fromNode.Target().m_strFilename, L"../docs/a b.html");
    EXPECT_EQ(fromNode.ElementKind(), et_rels_Relationship);
}

TEST(PackageRelationshipEntry, WritesExactText)
{
    const Rels::CRelationShip plain(RId(5u), L"T", CPartPath(L"media\\image 1.png", false));
    EXPECT_EQ(plain.ToXmlText(), L"<Relationship  Id=\"rId5\" Type=\"T\" Target=\"media/image_1.png\"/>");

    const Rels::CRelationShip outside(RId(2u), L"T", CPartPath(L"http://a.b/?x=1&y=<2>", false), true);
    EXPECT_EQ(
        outside.ToXmlText(),
        L"<Relationship  Id=\"rId2\" Type=\"T\" Target=\"http://a.b/?x=1&amp;y=&lt;2&gt;\" TargetMode=\"External\"/>");

    std::wstring control = L"a";
    control += wchar_t(0x01);
    control += L"b.xml";
    const Rels::CRelationShip withControl(RId(1u), L"T", CPartPath(control, false));
    EXPECT_EQ(withControl.ToXmlText(), L"<Relationship  Id=\"rId1\" Type=\"T\" Target=\"a b.xml\"/>");

    // From an outside part, also an empty one: always TargetMode="External".
    NSCommon::counted_ptr<External> link(new HyperLink(nullptr, CPartPath(L"http://x/", false)));
    EXPECT_EQ(Rels::CRelationShip(RId(4u), link).ToXmlText(), L"<Relationship  Id=\"rId4\" Type=\"" +
                                                                  FileTypes::HyperLink.m_sRelationshipType +
                                                                  L"\" Target=\"http://x/\" TargetMode=\"External\"/>");
    EXPECT_EQ(Rels::CRelationShip(RId(4u), NSCommon::counted_ptr<External>()).ToXmlText(),
              L"<Relationship  Id=\"rId4\" Type=\"\" Target=\"\" TargetMode=\"External\"/>");
}

TEST(PackageRelationshipsFile, RelsPathBesideThePart)
{
    EXPECT_EQ(GetRelsPath(L"/p/word/document.xml"), L"/p/word/_rels/document.xml.rels");
    EXPECT_EQ(GetRelsPath(L"/p/"), L"/p/_rels/.rels");
    EXPECT_EQ(GetRelsPath(L"document.xml"), L"_rels/document.xml.rels");
}

TEST(PackageRelationshipsFile, RegisterRulesAndExactFile)
{
    txtest::TempFolder scratch;
    CPptxRelationships rels;
    rels.Register(RId(1u), FileTypes::Workbook, CPartPath(L"xl/workbook.xml", true), false);
    rels.Register(RId(2u), FileTypes::Unknown, CPartPath(L"x.xml", true), false);             // unknown: nothing
    rels.Register(RId(3u), FileTypes::Image, CPartPath(L"media/image1", true), false);        // gets .wmf
    rels.Register(RId(4u), FileTypes::OleObject, CPartPath(L"embeddings/ole", true), false);  // gets .bin
    rels.Register(RId(5u), FileTypes::Style, CPartPath(L"styles", true), false);              // no extension: nothing
    ASSERT_TRUE(rels.WriteForFile(scratch.Path() + L"/"));

    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship  Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/>"
        "<Relationship  Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
        "Target=\"media/image1.wmf\"/>"
        "<Relationship  Id=\"rId4\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject\" "
        "Target=\"embeddings/ole.bin\"/>"
        "</Relationships>";
    EXPECT_EQ(scratch.Read(L"_rels/.rels"), expected);

    // An empty table writes nothing and makes no folder.
    CPptxRelationships empty;
    EXPECT_TRUE(empty.WriteForFile(scratch.Path(L"word/document.xml")));
    EXPECT_FALSE(NSDirectory::Exists(scratch.Path(L"word/_rels")));
}

TEST(PackageRelationshipsFile, ReadingKeepsFileOrderAndFirstOfDuplicateIds)
{
    txtest::TempFolder scratch;
    scratch.Write(L"_rels/.rels",
                  PackageTest::RelsFile({PackageTest::Rel("rId2", "/styles", "b.xml"),
                                         PackageTest::Rel("rId1", "/styles", "a.xml"),
                                         PackageTest::Rel("rId2", "/styles", "c.xml"), "<Other Id=\"rId9\"/>"}));
    CPptxRelationships rels;
    ASSERT_TRUE(rels.ReadForFile(scratch.Path() + L"/"));
    ASSERT_EQ(rels.m_arRelations.size(), 3u);
    EXPECT_EQ(rels.m_arRelations[0]->Target().m_strFilename, L"b.xml");
    EXPECT_EQ(rels.m_arRelations[2]->Target().m_strFilename, L"c.xml");
    EXPECT_EQ(rels.Find(L"rId2")->Target().m_strFilename, L"b.xml");

    scratch.Write(L"bad/_rels/x.xml.rels", "<Relationships><Relationship Id=\"rId1\"");
    CPptxRelationships bad;
    EXPECT_FALSE(bad.ReadForFile(scratch.Path(L"bad/x.xml")));
    EXPECT_TRUE(bad.IsEmpty());

    scratch.Write(L"other/_rels/x.xml.rels", "<Types><Relationship Id=\"rId1\" Target=\"a\"/></Types>");
    CPptxRelationships otherRoot;
    EXPECT_TRUE(otherRoot.ReadForFile(scratch.Path(L"other/x.xml")));
    EXPECT_TRUE(otherRoot.IsEmpty());
}
