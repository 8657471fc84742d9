// The part factories: which kind a relationship becomes, and safe resolution
// of targets in hostile packages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "package_test_support.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/package/ActiveX.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/PackagePath.h"
#include "ooxml/package/VbaProject.h"
#include "platform/bedrock/Xml.h"

using namespace OOX;
using namespace PackageTest;

namespace
{
    template<class T>
    T* As(const FilePtr& p)
    {
        return dynamic_cast<T*>(p.GetPointer());
    }

    bool IsUnknown(const FilePtr& p) { return p.IsSet() && As<UnknowTypeFile>(p) != nullptr; }

    FilePtr MakeFrom(const std::string& relationship, const std::wstring& root, const std::wstring& folder,
                     bool spreadsheet = false)
    {
        XmlUtils::CXmlLiteReader reader;
        EXPECT_TRUE(reader.FromStringA(relationship));
        EXPECT_TRUE(reader.ReadNextNode());
        const Rels::CRelationShip rel(reader);
        return spreadsheet ? Spreadsheet::CreatePart(root, CPartPath(folder, true), &rel, nullptr)
                           : CreatePart(root, CPartPath(folder, true), &rel, nullptr);
    }

    std::string Strict(const std::string& tail)
    {
        return "http://purl.oclc.org/ooxml/officeDocument/relationships" + tail;
    }
}

TEST(PackageFactory, RegistryAndTypeMatching)
{
    EXPECT_EQ(PartFactoryRowCount(EPartFactory::General), 43u);
    EXPECT_EQ(PartFactoryRowCount(EPartFactory::Spreadsheet), 41u);
    // Built here: document properties (two), hyperlink, OLE object, image,
    // audio, video, package, control, control binary, VBA and script
    // projects, alternative chunks.
    EXPECT_EQ(PartCreatorCount(EPartFactory::General), 13u);
    EXPECT_EQ(PartCreatorCount(EPartFactory::Spreadsheet), 5u);
    EXPECT_FALSE(SetPartCreator(EPartFactory::General, L"/nonsense", &TestPart::Create));
    ASSERT_TRUE(SetPartCreator(EPartFactory::General, L"/styles", &TestPart::Create));
    EXPECT_EQ(PartCreatorCount(EPartFactory::General), 14u);
    SetPartCreator(EPartFactory::General, L"/styles", nullptr);
    EXPECT_EQ(PartCreatorCount(EPartFactory::General), 13u);

    EXPECT_TRUE(SameRelationshipType(L"http://purl.oclc.org/ooxml/officeDocument/relationships/styles",
                                     FileTypes::Style.m_sRelationshipType));
    EXPECT_FALSE(SameRelationshipType(L"http://x/Styles", FileTypes::Style.m_sRelationshipType));
    EXPECT_FALSE(SameRelationshipType(L"styles", FileTypes::Style.m_sRelationshipType));
}

TEST(PackageFactory, KindsChosenByTypeTail)
{
    txtest::TempFolder pkg;
    pkg.Write(L"word/media/a.png", "png");
    const std::wstring folder = pkg.Path(L"word");

    FilePtr image = MakeFrom("<Relationship Id=\"rId1\" Type=\"" + Strict("/image") + "\" Target=\"media/a.png\"/>",
                             pkg.Path(), folder);
    ASSERT_NE(As<Image>(image), nullptr);
    EXPECT_TRUE(As<Image>(image)->IsExist());
    EXPECT_EQ(As<Image>(image)->filename().m_strFilename, pkg.Path(L"word/media/a.png"));
    EXPECT_EQ(image->PartFolder().m_strFilename, L"media");  // written back where it was

    FilePtr up = MakeFrom(Rel("rId1", "/image", "../media/a.png"), pkg.Path(), folder);
    ASSERT_NE(As<Image>(up), nullptr);
    EXPECT_FALSE(As<Image>(up)->IsExist());
    EXPECT_EQ(up->PartFolder().m_strFilename, L"../media");

    EXPECT_TRUE(IsUnknown(MakeFrom(Rel("rId1", "http://x/Image", "media/a.png"), pkg.Path(), folder)));
    EXPECT_TRUE(
        IsUnknown(MakeFrom("<Relationship Id=\"rId1\" Type=\"image\" Target=\"media/a.png\"/>", pkg.Path(), folder)));
    EXPECT_TRUE(IsUnknown(CreatePart(pkg.Path(), CPartPath(folder, true), nullptr, nullptr)));

    FilePtr link = MakeFrom(Rel("rId1", "/hyperlink", "http://a.b/c?d=1&amp;e", true), pkg.Path(), folder);
    ASSERT_NE(As<HyperLink>(link), nullptr);
    EXPECT_EQ(As<HyperLink>(link)->Target().m_strFilename, L"http://a.b/c?d=1&e");

    FilePtr package = MakeFrom(Rel("rId1", "/package", "embeddings/x.xlsx"), pkg.Path(), folder);
    ASSERT_NE(As<OleObject>(package), nullptr);
    EXPECT_TRUE(As<OleObject>(package)->isMsPackage());
    EXPECT_EQ(package->PartType().m_sRelationshipType, FileTypes::EmbeddedPackage.m_sRelationshipType);
    EXPECT_EQ(package->PartFileName().m_strFilename, L"x.xlsx");

    // Outside media: kept as text, never looked at.
    FilePtr farImage = MakeFrom(Rel("rId1", "/image", "file:///etc/passwd", true), pkg.Path(), folder);
    ASSERT_NE(As<Image>(farImage), nullptr);
    EXPECT_TRUE(As<Image>(farImage)->IsExternal());
    EXPECT_FALSE(As<Image>(farImage)->IsExist());
    EXPECT_EQ(As<Image>(farImage)->filename().m_strFilename, L"file:///etc/passwd");

    // A kind that reads its file gets nothing for an outside target.
    SetPartCreator(EPartFactory::General, L"/styles", &TestPart::Create);
    EXPECT_TRUE(IsUnknown(MakeFrom(Rel("rId1", "/styles", "http://a/styles.xml", true), pkg.Path(), folder)));
    SetPartCreator(EPartFactory::General, L"/styles", nullptr);

    // The spreadsheet factory falls back to unknown for word-processing kinds;
    // containers then ask the general factory.
    EXPECT_TRUE(IsUnknown(MakeFrom(Rel("rId1", "/hyperlink", "http://a/", true), pkg.Path(), folder, true)));
    FilePtr ole = MakeFrom(Rel("rId1", "/oleObject", "\\\\server\\share\\a.xls", true), pkg.Path(), folder, true);
    ASSERT_NE(As<OleObject>(ole), nullptr);
    EXPECT_EQ(As<OleObject>(ole)->filename().m_strFilename, L"\\\\server\\share\\a.xls");
    EXPECT_TRUE(As<OleObject>(ole)->IsExternal());

    // A theme is only made when its file exists.
    SetPartCreator(EPartFactory::General, L"/theme", &TestPart::Create);
    EXPECT_TRUE(IsUnknown(MakeFrom(Rel("rId1", "/theme", "theme/theme1.xml"), pkg.Path(), folder)));
    pkg.Write(L"word/theme/theme1.xml", "<a:theme/>");
    EXPECT_NE(As<TestPart>(MakeFrom(Rel("rId1", "/theme", "theme/theme1.xml"), pkg.Path(), folder)), nullptr);
    SetPartCreator(EPartFactory::General, L"/theme", nullptr);
}

TEST(PackageFactory, SpreadsheetContainerFallsBackToGeneralFactory)
{
    txtest::TempFolder pkg;
    pkg.Write(L"_rels/.rels",
              RelsFile({Rel("rId1", "/settings", "/xl/settings.xml"), Rel("rId2", "/hyperlink", "http://h/", true),
                        Rel("rId3", "/image", "xl/media/a.png")}));
    pkg.Write(L"xl/settings.xml", "<x/>");
    TestPartsRegistered registered;
    ASSERT_TRUE(registered.ok);
    TestRoot root(true);
    root.ReadPackageRelsAndParts(pkg.Path());
    ASSERT_EQ(root.m_arContainer.size(), 3u);
    ASSERT_NE(As<TestPart>(root.m_arContainer[0]), nullptr);
    EXPECT_EQ(As<TestPart>(root.m_arContainer[0])->m_oPath.m_strFilename, pkg.Path(L"xl/settings.xml"));
    EXPECT_NE(As<HyperLink>(root.m_arContainer[1]), nullptr);
    EXPECT_NE(As<Image>(root.m_arContainer[2]), nullptr);
    EXPECT_EQ(root.FindHyperlinkId(L"http://h/"), L"rId2");
}

TEST(PackageFactory, HostilePackageReadsNothingOutsideAndNeverLoops)
{
    txtest::TempFolder pkg;
    pkg.Write(L"_rels/.rels", RelsFile({Rel("rId1", "/officeDocument", "word/document.xml")}));
    pkg.Write(L"word/document.xml", "<w:document/>");
    pkg.Write(L"word/styles.xml", "<w:styles/>");
    pkg.Write(L"word/settings.xml", "<w:settings/>");
    pkg.Write(L"word/media/keep.txt", "x");
    pkg.Write(L"word/_rels/document.xml.rels", RelsFile({
                                                   Rel("rId1", "/styles", "../../etc/passwd"),
                                                   Rel("rId2", "/styles", "../../../../../../../../../../etc/passwd"),
                                                   Rel("rId3", "/styles", "/../etc/passwd"),
                                                   Rel("rId4", "/styles", "media"),
                                                   Rel("rId5", "/styles", "fifo.xml"),
                                                   Rel("rId6", "/styles", "zero.xml"),
                                                   Rel("rId7", "/styles", "outside.xml"),
                                                   Rel("rId8", "/officeDocument", "document.xml"),
                                                   Rel("rId9", "/settings", "/word/settings.xml"),
                                                   Rel("rId10", "/styles", "STYLES.XML"),
                                                   Rel("rId11", "/image", "../../etc/passwd"),
                                                   Rel("rId12", "/image", "media/missing.png"),
                                                   Rel("rId13", "/styles", "huge.xml"),
                                                   Rel("rId14", "/fontTable", "missing.xml"),
                                                   Rel("rId15", "/vbaProject", "../../etc/passwd"),
                                                   Rel("rId16", "/control", "zero.xml"),
                                                   Rel("rId17", "/image", "zero.xml"),
                                                   Rel("rId17", "/styles", "styles.xml"),
                                               }));
    // settings.xml leads back to the document: a two-step cycle.
    pkg.Write(L"word/_rels/settings.xml.rels",
              RelsFile({Rel("rId1", "/officeDocument", "document.xml"), Rel("rId2", "/settings", "settings.xml")}));
    // A missing part whose relationships lead to itself.
    pkg.Write(L"word/_rels/missing.xml.rels", RelsFile({Rel("rId1", "/fontTable", "missing.xml")}));
    ASSERT_EQ(::mkfifo(NSFile::PathToNative(pkg.Path(L"word/fifo.xml")).c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", NSFile::PathToNative(pkg.Path(L"word/zero.xml")).c_str()), 0);
    ASSERT_EQ(::symlink("/etc/passwd", NSFile::PathToNative(pkg.Path(L"word/outside.xml")).c_str()), 0);
    // A sparse file above the part size limit.
    pkg.Write(L"word/huge.xml", "");
    fs::resize_file(pkg.Native("word/huge.xml"), PackageFileSizeLimit() + 1);

    TestPartsRegistered registered;
    ASSERT_TRUE(registered.ok);
    LogCapture log;
    TestRoot root;
    root.ReadPackageRelsAndParts(pkg.Path());

    ASSERT_EQ(root.m_arContainer.size(), 1u);
    TestPart* document = As<TestPart>(root.m_arContainer[0]);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->m_arContainer.size(), 18u);
    auto child = [document](size_t i) { return document->m_arContainer[i]; };
    for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 14, 15, 16})
        EXPECT_TRUE(IsUnknown(child(i))) << "relationship " << i + 1;

    TestPart* settings = As<TestPart>(child(8));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_oPath.m_strFilename, pkg.Path(L"word/settings.xml"));
    ASSERT_EQ(settings->m_arContainer.size(), 2u);
    EXPECT_TRUE(IsUnknown(settings->m_arContainer[0]));  // back to the document
    EXPECT_TRUE(IsUnknown(settings->m_arContainer[1]));  // itself

    TestPart* styles = As<TestPart>(child(9));
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->m_oPath.m_strFilename, pkg.Path(L"word/styles.xml"));

    ASSERT_NE(As<Image>(child(11)), nullptr);
    EXPECT_FALSE(As<Image>(child(11))->IsExist());

    TestPart* missing = As<TestPart>(child(13));
    ASSERT_NE(missing, nullptr);
    ASSERT_EQ(missing->m_arContainer.size(), 1u);
    EXPECT_TRUE(IsUnknown(missing->m_arContainer[0]));

    // Duplicate ids: both made, the later one kept under the id.
    EXPECT_NE(As<TestPart>(child(17)), nullptr);
    EXPECT_EQ(document->FindByRelationshipId(L"rId17").GetPointer(), child(17).GetPointer());

    // Every path handed to a reading kind lies inside the package and is a
    // regular file or missing.
    const std::wstring inside = CanonicalPath(pkg.Path()) + L"/";
    for (const std::wstring& path : TestPart::Paths())
    {
        EXPECT_EQ(path.rfind(pkg.Path() + L"/", 0), 0u) << NSFile::PathToNative(path);
        const std::wstring canonical = CanonicalPath(path);
        if (!canonical.empty())
        {
            EXPECT_EQ(canonical.rfind(inside, 0), 0u) << NSFile::PathToNative(path);
            EXPECT_TRUE(NSFile::CFileBinary::Exists(canonical));
        }
    }
    EXPECT_FALSE(log.lines.empty());
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("refers back to itself") != std::string::npos; }));
}

TEST(PackageFactory, BrokenRelationshipFilesGiveNoChildren)
{
    txtest::TempFolder pkg;
    pkg.Write(L"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"");
    TestRoot root;
    LogCapture log;
    root.ReadPackageRelsAndParts(pkg.Path());
    EXPECT_TRUE(root.m_arContainer.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not well-formed"), std::string::npos);

    // A missing relationships file is normal: no children, no message.
    txtest::TempFolder empty;
    TestRoot root2;
    LogCapture log2;
    root2.ReadPackageRelsAndParts(empty.Path());
    EXPECT_TRUE(root2.m_arContainer.empty());
    EXPECT_TRUE(log2.lines.empty());

    // A relationships file that is a FIFO is never opened.
    txtest::TempFolder fifo;
    fs::create_directories(fifo.Native("_rels"));
    ASSERT_EQ(::mkfifo(NSFile::PathToNative(fifo.Path(L"_rels/.rels")).c_str(), 0600), 0);
    TestRoot root3;
    root3.ReadPackageRelsAndParts(fifo.Path());
    EXPECT_TRUE(root3.m_arContainer.empty());
}

TEST(PackageFactory, CaseInsensitiveNamesAndDeepChains)
{
    txtest::TempFolder pkg;
    pkg.Write(L"_Rels/.RELS", RelsFile({Rel("rId1", "/officeDocument", "Word/Document.XML")}));
    pkg.Write(L"word/document.xml", "<w:document/>");
    // A chain deeper than the nesting limit: part i refers to part i+1.
    for (int i = 0; i < 40; ++i)
    {
        std::string next = std::to_string(i + 1);
        next.insert(0, 1, 'p');
        next.append(".xml");
        pkg.Write(L"word/_rels/p" + std::to_wstring(i) + L".xml.rels", RelsFile({Rel("rId1", "/styles", next)}));
    }
    pkg.Write(L"word/_rels/document.xml.rels", RelsFile({Rel("rId1", "/styles", "p0.xml")}));

    TestPartsRegistered registered;
    TestRoot root;
    root.ReadPackageRelsAndParts(pkg.Path());
    ASSERT_EQ(root.m_arContainer.size(), 1u);
    TestPart* document = As<TestPart>(root.m_arContainer[0]);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_oPath.m_strFilename, pkg.Path(L"word/document.xml"));
    size_t depth = 0;
    IFileContainer* current = document;
    while (current && current->m_arContainer.size() == 1)
    {
        current = As<TestPart>(current->m_arContainer[0]);
        ++depth;
    }
    EXPECT_EQ(depth, kMaxPartNesting);
}

TEST(PackageFactory, SizeLimitIsTaskStateAndEmptyPathsReadNoRelationships)
{
    txtest::TempFolder pkg;
    pkg.Write(L"word/styles.xml", "<w:styles/>");
    SetPartCreator(EPartFactory::General, L"/styles", &TestPart::Create);
    SetPackageFileSizeLimit(4);
    EXPECT_TRUE(IsUnknown(MakeFrom(Rel("rId1", "/styles", "styles.xml"), pkg.Path(), pkg.Path(L"word"))));
    NSCommon::ResetTaskState();
    EXPECT_EQ(PackageFileSizeLimit(), 1ull << 30);
    EXPECT_NE(As<TestPart>(MakeFrom(Rel("rId1", "/styles", "styles.xml"), pkg.Path(), pkg.Path(L"word"))), nullptr);
    SetPartCreator(EPartFactory::General, L"/styles", nullptr);

    IFileContainer container;
    container.ReadRelsAndParts(L"", L"");
    EXPECT_TRUE(container.m_arContainer.empty());
}

TEST(PackagePath, TheResolvedPackageFolderFollowsTheFolderThatIsThere)
{
    // The package folder is a link; its canonical form is kept between calls
    // only while the link leads to the same folder.
    txtest::TempFolder tmp("package_path");
    ASSERT_TRUE(tmp.Valid());
    tmp.Write(L"a/part.xml", "<a/>");
    tmp.Write(L"b/other.xml", "<b/>");
    const std::string root = tmp.Native("root");
    ASSERT_EQ(::symlink(tmp.Native("a").c_str(), root.c_str()), 0);
    // b's link to a's part leads out of b.
    ASSERT_EQ(::symlink(tmp.Native("a/part.xml").c_str(), tmp.Native("b/link.xml").c_str()), 0);

    const std::wstring sRoot = NSFile::PathFromNative(root);
    std::wstring sPath = sRoot + L"/part.xml";
    std::wstring sCanonical;
    ASSERT_EQ(ResolvePackageFile(sRoot, sPath, 0, &sCanonical), EPackageFileState::Regular);
    EXPECT_EQ(sCanonical, CanonicalPath(tmp.Path(L"a/part.xml")));
    sPath = sRoot + L"/part.xml";
    EXPECT_EQ(ResolvePackageFile(sRoot, sPath, 0), EPackageFileState::Regular);

    // The link now leads to b: a's part is outside the package.
    ASSERT_EQ(::unlink(root.c_str()), 0);
    ASSERT_EQ(::symlink(tmp.Native("b").c_str(), root.c_str()), 0);
    sPath = sRoot + L"/link.xml";
    EXPECT_EQ(ResolvePackageFile(sRoot, sPath, 0, &sCanonical), EPackageFileState::Refused);
    EXPECT_TRUE(sCanonical.empty());
    sPath = sRoot + L"/other.xml";
    ASSERT_EQ(ResolvePackageFile(sRoot, sPath, 0, &sCanonical), EPackageFileState::Regular);
    EXPECT_EQ(sCanonical, CanonicalPath(tmp.Path(L"b/other.xml")));
    // A folder of the package that links out of it, and one that links
    // inside it.
    ASSERT_EQ(::symlink(tmp.Native("a").c_str(), tmp.Native("b/out").c_str()), 0);
    sPath = sRoot + L"/out/part.xml";
    EXPECT_EQ(ResolvePackageFile(sRoot, sPath, 0), EPackageFileState::Refused);
    tmp.Write(L"b/sub/inner.xml", "<c/>");
    ASSERT_EQ(::symlink(tmp.Native("b/sub").c_str(), tmp.Native("b/in").c_str()), 0);
    sPath = sRoot + L"/in/INNER.xml";
    ASSERT_EQ(ResolvePackageFile(sRoot, sPath, 0, &sCanonical), EPackageFileState::Regular);
    EXPECT_EQ(sPath, sRoot + L"/in/inner.xml");
    EXPECT_EQ(sCanonical, CanonicalPath(tmp.Path(L"b/sub/inner.xml")));
    // Without a package folder there is no canonical form to give.
    sPath = sRoot + L"/other.xml";
    ASSERT_EQ(ResolvePackageFile(std::wstring(), sPath, 0, &sCanonical), EPackageFileState::Regular);
    EXPECT_TRUE(sCanonical.empty());
}
