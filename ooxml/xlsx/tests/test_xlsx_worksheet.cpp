// The worksheet part: its catalogue entry and the registration of outside
// hyperlink targets.
#include <gtest/gtest.h>

#include "ooxml/package/Document.h"
#include "ooxml/package/File.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/xlsx/Worksheet.h"

using OOX::Spreadsheet::CWorksheet;

namespace
{
    // CWorksheet leaves reading and writing the sheet part to the class that
    // derives from it; the test sheet does neither.
    class TestSheet : public CWorksheet
    {
    public:
        using CWorksheet::CWorksheet;
        void ReadPart(const OOX::CPartPath&) override {}
        bool WritePart(const OOX::CPartPath&, const OOX::CPartPath&, OOX::CContentTypes&) const override
        {
            return true;
        }
    };
}

TEST(XlsxWorksheet, CatalogueEntry)
{
    OOX::Document document;
    TestSheet sheet(&document);
    EXPECT_TRUE(sheet.m_bSpreadsheets);
    EXPECT_EQ(sheet.PartType().m_sContentType,
              L"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    EXPECT_EQ(sheet.PartFolder().m_strFilename, L"worksheets");
    EXPECT_EQ(sheet.PartFileName().m_strFilename, L"sheet.xml");
}

TEST(XlsxWorksheet, OneRelationshipPerDistinctHyperlinkTarget)
{
    OOX::Document document;
    TestSheet sheet(&document);
    sheet.Add(OOX::RId(7u), OOX::FilePtr(new OOX::UnknowTypeFile(&document)));

    const OOX::RId first = sheet.GetOrAddHyperlinkId(L"http://example.com/a?b=1&c");
    EXPECT_EQ(first.ToString(), L"rId8");
    EXPECT_EQ(sheet.GetOrAddHyperlinkId(L"http://example.com/a?b=1&c").ToString(), L"rId8");
    // Letter case counts: a second relationship.
    EXPECT_EQ(sheet.GetOrAddHyperlinkId(L"HTTP://example.com/a?b=1&c").ToString(), L"rId9");
    EXPECT_EQ(sheet.m_arContainer.size(), 3u);

    // The part keeps the target as given, rooted when it starts with "/".
    EXPECT_EQ(sheet.GetOrAddHyperlinkId(L"/a\\..\\b").ToString(), L"rId10");
    auto* link = dynamic_cast<OOX::HyperLink*>(sheet.FindByRelationshipId(L"rId10").GetPointer());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Target().m_strFilename, L"/a\\..\\b");
    EXPECT_TRUE(link->Target().m_bRooted);
    EXPECT_EQ(link->m_pMainDocument, &document);
}

TEST(XlsxWorksheet, HyperlinkTargetsReadFromRelationshipsAreReused)
{
    TestSheet sheet(nullptr);
    sheet.Add(OOX::RId(L"rIdLink"), OOX::FilePtr(new OOX::HyperLink(nullptr, OOX::CPartPath(L"mailto:x@y", false))));
    const OOX::RId id = sheet.GetOrAddHyperlinkId(L"mailto:x@y");
    EXPECT_FALSE(id.HasNumber());
    EXPECT_EQ(id.ToString(), L"rIdLink");
    // A text id leaves the largest number at 0: the next new one is rId1.
    EXPECT_EQ(sheet.GetOrAddHyperlinkId(L"mailto:z@y").ToString(), L"rId1");
}
