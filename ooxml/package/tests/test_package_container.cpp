// Registering children in a container, numbering of part names, lookups and
// writing children with the container's relationships file.
#include <gtest/gtest.h>

#include "package_test_support.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Media.h"

using namespace OOX;

namespace
{
    // A part kind standing for a catalogue entry: writes a small file.
    class EntryPart : public FileGlobalEnumerated
    {
    public:
        explicit EntryPart(const PartTypeEntry& entry) : FileGlobalEnumerated(nullptr), m_entry(entry) {}
        void ReadPart(const CPartPath&) override {}
        bool WritePart(const CPartPath& path, const CPartPath& folder, CContentTypes& types) const override
        {
            if (!NSFile::CFileBinary::SaveToFile(path.m_strFilename, L"<x/>")) return false;
            types.RegisterPart(m_entry.m_sContentType, folder, CPartPath(path.GetFilename(), true));
            return true;
        }
        PartTypeEntry PartType() const override { return m_entry; }
        CPartPath PartFolder() const override { return m_entry.DefaultFolder(); }
        CPartPath PartFileName() const override { return m_entry.DefaultFileName(); }

        PartTypeEntry m_entry;
    };

    FilePtr Part(const PartTypeEntry& entry) { return FilePtr(new EntryPart(entry)); }

    class PackageNumbering : public ::testing::Test
    {
    protected:
        void SetUp() override { NSCommon::ResetTaskState(); }
        void TearDown() override { NSCommon::ResetTaskState(); }
    };
}

TEST(PackageContainer, IdsAndRegistration)
{
    IFileContainer c;
    EXPECT_EQ(c.Add(Part(FileTypes::Style)).ToString(), L"rId1");
    EXPECT_EQ(c.Add(Part(FileTypes::Style)).ToString(), L"rId2");
    c.Add(RId(L"rId7"), Part(FileTypes::Numbering));
    EXPECT_EQ(c.AddWithNewId(Part(FileTypes::Setting)).ToString(), L"rId8");
    c.Add(RId(L"named"), Part(FileTypes::FontTable));
    EXPECT_EQ(c.GetMaxRId().ToString(), L"rId8");

    // The same id twice: both in the list, the later in the id table.
    const FilePtr later = Part(FileTypes::WebSetting);
    c.Add(RId(L"rId2"), later);
    EXPECT_EQ(c.m_arContainer.size(), 6u);
    EXPECT_EQ(c.FindByRelationshipId(RId(L"rId2")).GetPointer(), later.GetPointer());

    // Misses give a new unknown part, never an empty pointer.
    const FilePtr miss1 = c.FindByRelationshipId(L"rId99");
    const FilePtr miss2 = c.FindByType(FileTypes::Chart);
    ASSERT_TRUE(miss1.IsSet() && miss2.IsSet());
    EXPECT_NE(dynamic_cast<UnknowTypeFile*>(miss1.GetPointer()), nullptr);
    EXPECT_NE(miss1.GetPointer(), miss2.GetPointer());
    EXPECT_EQ(c.FindByType(FileTypes::Numbering)->PartType().m_sContentType, FileTypes::Numbering.m_sContentType);

    // Kept-elsewhere children take new ids but no number.
    EXPECT_EQ(c.AddKeptElsewhere(Part(FileTypes::PivotCacheDefinition), L"../pivotCache").ToString(), L"rId9");
}

TEST(PackageContainer, HyperlinkTargets)
{
    IFileContainer c;
    c.Add(RId(L"rId3"), FilePtr(new HyperLink(nullptr, CPartPath(L"http://a/", false))));
    c.Add(RId(L"rId8"), FilePtr(new HyperLink(nullptr, CPartPath(L"http://a/", false))));
    c.Add(RId(L"rId9"), FilePtr(new HyperLink(nullptr, CPartPath(L"http://A/", false))));
    EXPECT_EQ(c.FindHyperlinkId(L"http://a/"), L"rId3");
    EXPECT_EQ(c.FindHyperlinkId(L"http://A/"), L"rId9");
    EXPECT_EQ(c.FindHyperlinkId(L"http://b/"), L"");
}

TEST_F(PackageNumbering, CatalogueEntriesNumberPerContainerAndPackageWide)
{
    IFileContainer sheet1, sheet2, workbook1, workbook2;
    const FilePtr chartA = Part(FileTypes::Chart), chartB = Part(FileTypes::Chart);
    sheet1.Add(chartA);
    sheet2.Add(chartB);
    EXPECT_EQ(chartA->m_sOwnFileName, L"chart1.xml");
    EXPECT_EQ(chartB->m_sOwnFileName, L"chart2.xml");
    EXPECT_EQ(dynamic_cast<EntryPart&>(*chartB).GetGlobalNumber(), 2);

    // Worksheets count per container.
    const FilePtr s1 = Part(FileTypes::Worksheet), s2 = Part(FileTypes::Worksheet), s3 = Part(FileTypes::Worksheet);
    workbook1.Add(s1);
    workbook1.Add(s2);
    workbook2.Add(s3);
    EXPECT_EQ(s1->m_sOwnFileName, L"sheet1.xml");
    EXPECT_EQ(s2->m_sOwnFileName, L"sheet2.xml");
    EXPECT_EQ(s3->m_sOwnFileName, L"sheet1.xml");

    // Spreadsheet drawings and chart drawings share one counter.
    const FilePtr d1 = Part(FileTypes::Drawings), d2 = Part(FileTypes::ChartDrawing);
    sheet1.Add(d1);
    sheet2.Add(d2);
    EXPECT_EQ(d1->m_sOwnFileName, L"drawing1.xml");
    EXPECT_EQ(d2->m_sOwnFileName, L"drawing2.xml");

    // A part with a name keeps it and takes no number; unnumbered kinds and
    // names without a usable dot get none.
    const FilePtr named = Part(FileTypes::Chart);
    named->m_sOwnFileName = L"mine.xml";
    sheet1.Add(named);
    const FilePtr chartC = Part(FileTypes::Chart);
    sheet1.Add(chartC);
    EXPECT_EQ(named->m_sOwnFileName, L"mine.xml");
    EXPECT_EQ(chartC->m_sOwnFileName, L"chart3.xml");
    const FilePtr styles = Part(FileTypes::Style);
    sheet1.Add(styles);
    EXPECT_EQ(styles->m_sOwnFileName, L"");
    const FilePtr dotless = Part(PartTypeEntry(L"x", L"part", L"", L"T/x", L"x/part", false, true));
    const FilePtr dotFirst = Part(PartTypeEntry(L"x", L".part", L"", L"T/x", L"x/dot", false, true));
    sheet1.Add(dotless);
    sheet1.Add(dotFirst);
    EXPECT_EQ(dotless->m_sOwnFileName, L"part");
    EXPECT_EQ(dotFirst->m_sOwnFileName, L".part");

    // Kept-elsewhere registration does not number.
    const FilePtr kept = Part(FileTypes::Chart);
    sheet1.AddKeptElsewhere(kept, L"../charts");
    EXPECT_EQ(kept->m_sOwnFileName, L"");

    // A new task starts counting again.
    NSCommon::ResetTaskState();
    IFileContainer next;
    const FilePtr again = Part(FileTypes::Chart);
    next.Add(again);
    EXPECT_EQ(again->m_sOwnFileName, L"chart1.xml");

    // Saving, clearing and restoring the package-wide numbering.
    const PartNumbering saved = GetGlobalNumbering();
    ResetGlobalNumbering();
    const FilePtr inner = Part(FileTypes::Chart);
    IFileContainer().Add(inner);
    EXPECT_EQ(inner->m_sOwnFileName, L"chart1.xml");
    SetGlobalNumbering(saved);
    const FilePtr outer = Part(FileTypes::Chart);
    next.Add(outer);
    EXPECT_EQ(outer->m_sOwnFileName, L"chart2.xml");
}

TEST(PackageCatalogue, EntriesOfStatefulKinds)
{
    EXPECT_EQ(FileTypes::DocumentMacro.m_sRelationshipType, FileTypes::Document.m_sRelationshipType);
    EXPECT_NE(FileTypes::DocumentMacro.m_sContentType, FileTypes::Document.m_sContentType);
    EXPECT_EQ(FileTypes::Theme.m_sContentType, FileTypes::ThemeOverride.m_sContentType);
    EXPECT_EQ(FileTypes::Drawings.NumberingKey(), FileTypes::ChartDrawing.NumberingKey());
    EXPECT_TRUE(FileTypes::Unknown.IsUnknown());
    EXPECT_EQ(FileTypes::Drawings.DefaultFolder().m_strFilename, L"../drawings");
    EXPECT_EQ(FileTypes::ContentTypes.m_strFilename, L"[Content_Types].xml");
    EXPECT_EQ(FileTypes::DocumentComments.m_sRelationshipType,
              std::wstring(FileTypes::kOwnHost) + L"/commentsDocument");
    EXPECT_TRUE(FileTypes::Theme.m_bNumberedInContainer && !FileTypes::Theme.m_bNumberedPackageWide);
    EXPECT_TRUE(FileTypes::PivotCacheRecords.m_bNumberedPackageWide);

    std::wstring_view folder;
    ASSERT_TRUE(PPTX::FindPartFolder(FileTypes::CommentAuthors.m_sRelationshipType, folder));
    EXPECT_TRUE(folder.empty());
    ASSERT_TRUE(PPTX::FindPartFolder(FileTypes::Slide.m_sRelationshipType, folder));
    EXPECT_EQ(folder, L"slides");
    EXPECT_FALSE(PPTX::FindPartFolder(FileTypes::Chart.m_sRelationshipType, folder));
}

TEST_F(PackageNumbering, WritingChildrenAndRelationshipsFile)
{
    txtest::TempFolder scratch;
    IFileContainer worksheet;
    worksheet.Add(RId(L"rId1"), Part(FileTypes::Drawings));  // ../drawings/drawing1.xml
    worksheet.Add(RId(L"rId3"), FilePtr(new HyperLink(nullptr, CPartPath(L"http://x/?a=1&b=2", false))));
    Image* image = new Image(nullptr, CPartPath(L"/somewhere/pic 1.png", true), false);
    worksheet.Add(RId(L"rId2"), FilePtr(image));  // ../media/pic_1.png
    worksheet.AddKeptElsewhere(RId(L"rId4"), Part(FileTypes::PivotTable), L"../pivotCache");
    const FilePtr hidden = Part(FileTypes::Table);
    hidden->m_bDoNotAddRels = true;
    worksheet.Add(RId(L"rId10"), hidden);                               // written, not listed
    worksheet.Add(RId(L"rId5"), FilePtr(new UnknowTypeFile(nullptr)));  // neither
    worksheet.Add(RId(L"rId6"), FilePtr(new Image(nullptr, CPartPath(L"http://host//a.png", false), true)));

    CContentTypes types;
    ASSERT_TRUE(NSDirectory::CreateDirectories(scratch.Path(L"xl/worksheets")));
    ASSERT_TRUE(worksheet.WriteRelsAndParts(CPartPath(scratch.Path(L"xl/worksheets/sheet1.xml"), true),
                                            CPartPath(L"xl/worksheets", true), types));

    EXPECT_TRUE(NSFile::CFileBinary::Exists(scratch.Path(L"xl/drawings/drawing1.xml")));
    EXPECT_TRUE(NSFile::CFileBinary::Exists(scratch.Path(L"xl/tables/table1.xml")));
    EXPECT_FALSE(NSDirectory::Exists(scratch.Path(L"xl/pivotCache")));
    EXPECT_EQ(types.m_mapOverrides.count(L"xl/drawings/drawing1.xml"), 1u);

    const std::string R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship  Id=\"rId1\" Type=\"" +
        R +
        "drawing\" Target=\"../drawings/drawing1.xml\"/>"
        "<Relationship  Id=\"rId2\" Type=\"" +
        R +
        "image\" Target=\"../media/pic_1.png\"/>"
        "<Relationship  Id=\"rId3\" Type=\"" +
        R +
        "hyperlink\" Target=\"http://x/?a=1&amp;b=2\" TargetMode=\"External\"/>"
        "<Relationship  Id=\"rId4\" Type=\"" +
        R +
        "pivotTable\" Target=\"../pivotCache/pivotTable.xml\"/>"
        "<Relationship  Id=\"rId6\" Type=\"" +
        R +
        "image\" Target=\"http://host//a.png\" TargetMode=\"External\"/>"
        "</Relationships>";
    const std::string written = scratch.Read(L"xl/worksheets/_rels/sheet1.xml.rels");
    EXPECT_EQ(written, expected);

    // Writing again gives the same names, ids and bytes.
    CContentTypes types2;
    ASSERT_TRUE(worksheet.WriteRelsAndParts(CPartPath(scratch.Path(L"xl/worksheets/sheet1.xml"), true),
                                            CPartPath(L"xl/worksheets", true), types2));
    EXPECT_EQ(scratch.Read(L"xl/worksheets/_rels/sheet1.xml.rels"), written);

    // An empty container writes no relationships file.
    IFileContainer empty;
    EXPECT_TRUE(
        empty.WriteRelsAndParts(CPartPath(scratch.Path(L"word/document.xml"), true), CPartPath(L"word", true), types));
    EXPECT_FALSE(NSDirectory::Exists(scratch.Path(L"word/_rels")));
}
