// The relationships builder's files and the image manager's stored pictures,
// media and embedded objects (the compound file of an object text is checked
// with olefile, an independent reader).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor_binary/ImageManager.h"
#include "editor_binary/RelationshipsBuilder.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Media.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/Files.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

using namespace NSBinPptxRW;

namespace
{
    const NSCommon::counted_ptr<OOX::File> kNone;
    const std::wstring kRels = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

    size_t Count(const std::wstring& text, const std::wstring& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }

    // A package part folder with its media and embeddings folders and a
    // source folder of pictures beside it.
    class MediaTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(scratch.Valid());
            ASSERT_TRUE(NSDirectory::CreateDirectory(scratch.Path(L"out")));
            ASSERT_TRUE(NSDirectory::CreateDirectory(scratch.Path(L"out/ppt")));
            ASSERT_TRUE(NSDirectory::CreateDirectory(scratch.Path(L"src")));
            ASSERT_TRUE(manager.SetDestinationFolder(scratch.Path(L"out/ppt")));
            manager.AddSourceFolder(scratch.Path(L"src"));
            builder.SetImageManager(&manager);
            builder.StartRelationships();
        }

        std::wstring Source(const std::wstring& name, std::string_view bytes = "bytes")
        {
            const std::wstring path = scratch.Path(L"src/" + name);
            EXPECT_TRUE(txtest::WriteFile(path, bytes));
            return path;
        }

        // A small picture in a real format.
        std::wstring Picture(const std::wstring& name, unsigned type)
        {
            CBgraFrame frame;
            frame.put_Width(2);
            frame.put_Height(2);
            frame.put_Stride(8);
            frame.put_Data(new unsigned char[16]{0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 9, 9, 9, 255});
            const std::wstring path = scratch.Path(L"src/" + name);
            EXPECT_TRUE(frame.SaveFile(path, type));
            return path;
        }

        txtest::TempFolder scratch{"relsmedia"};
        CImageManager manager;
        CRelationshipsBuilder builder;
    };
}

TEST(RelationshipsBuilder, IdsAndFixedPartRelationships)
{
    CRelationshipsBuilder first;
    EXPECT_EQ(first.NextId(), 1u);
    first.StartRelationships();
    EXPECT_EQ(first.WriteRelationship(kRels + L"x", L"x.xml", L""), 1u);
    EXPECT_NE(first.GetXml().find(L"<Relationship Id=\"rId1\" Type=\"" + kRels + L"x\" Target=\"x.xml\" />"),
              std::wstring::npos);
    EXPECT_EQ(first.WriteRelationship(kRels + L"y", L"http://e/", L"External"), 2u);
    EXPECT_NE(first.GetXml().find(L"Target=\"http://e/\" TargetMode=\"External\"/>"), std::wstring::npos);

    CRelationshipsBuilder notes;
    notes.StartNotesSlideRels(4);
    EXPECT_EQ(notes.WriteRelationship(kRels + L"z", L"z.xml", L""), 3u);
    notes.EndRelationships();
    EXPECT_EQ(notes.GetXml(),
              L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><Relationships "
              L"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId2\" "
              L"Type=\"" +
                  kRels + L"slide\" Target=\"../slides/slide5.xml\"/><Relationship Id=\"rId1\" Type=\"" + kRels +
                  L"notesMaster\" Target=\"../notesMasters/notesMaster1.xml\"/><Relationship Id=\"rId3\" Type=\"" +
                  kRels + L"z\" Target=\"z.xml\" /></Relationships>");

    CRelationshipsBuilder presentation;
    presentation.StartRelationships();
    presentation.WritePresentationPropertiesRels(false, true, false);
    EXPECT_EQ(presentation.GetXml(),
              L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
              L"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
              L"Type=\"" +
                  kRels + L"presProps\" Target=\"presProps.xml\" /><Relationship Id=\"rId2\" Type=\"" + kRels +
                  L"tableStyles\" Target=\"tableStyles.xml\" /><Relationship Id=\"rId3\" Type=\"" + kRels +
                  L"viewProps\" Target=\"viewProps.xml\" /><Relationship Id=\"rId4\" "
                  L"Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
                  L"Target=\"vbaProject.bin\"/>");

    CRelationshipsBuilder master;
    master.StartMasterRels(0, {2, 0});
    const std::wstring xml = master.GetXml();
    const size_t l3 =
        xml.find(L"rId1\" Type=\"" + kRels + L"slideLayout\" Target=\"../slideLayouts/slideLayout3.xml\"");
    const size_t l1 =
        xml.find(L"rId2\" Type=\"" + kRels + L"slideLayout\" Target=\"../slideLayouts/slideLayout1.xml\"");
    const size_t t1 = xml.find(L"rId3\" Type=\"" + kRels + L"theme\" Target=\"../theme/theme1.xml\"");
    EXPECT_TRUE(l3 != std::wstring::npos && l1 != std::wstring::npos && t1 != std::wstring::npos) << xml;
    EXPECT_LT(l3, l1);
    EXPECT_LT(l1, t1);
}

TEST(RelationshipsBuilder, HyperlinksOncePerTargetAndEscaped)
{
    CRelationshipsBuilder b;
    b.StartRelationships();
    EXPECT_EQ(b.WriteHyperlinkRelationship(L"http://a/?x=1&y=\"2\"\f<", false), 1u);
    EXPECT_EQ(b.WriteHyperlinkRelationship(L"http://a/?x=1&y=\"2\"\f<", false), 1u);
    EXPECT_EQ(b.WriteHyperlinkRelationship(L"slide3.xml", true), 2u);
    EXPECT_EQ(b.WriteHyperlinkRelationship(L"slides.html", false), 3u);
    b.EndRelationships();
    const std::wstring xml = b.GetXml();
    EXPECT_NE(xml.find(L"Target=\"http://a/?x=1&amp;y=&quot;2&quot; &lt;\" TargetMode=\"External\"/>"),
              std::wstring::npos)
        << xml;
    EXPECT_NE(xml.find(L"Type=\"" + kRels + L"slide\" Target=\"slide3.xml\"/>"), std::wstring::npos);
    EXPECT_NE(xml.find(L"Target=\"slides.html\" TargetMode=\"External\"/>"), std::wstring::npos);
    EXPECT_EQ(Count(xml, L"<Relationship "), 3u);

    // What is saved is what was built; a folder that is not there fails.
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    EXPECT_TRUE(b.SaveToFile(scratch.Path(L"a.rels")));
    EXPECT_EQ(txtest::ReadFile(scratch.Path(L"a.rels")), NSUnicode::WideToUtf8(xml));
    EXPECT_FALSE(b.SaveToFile(scratch.Path(L"missing/a.rels")));
}

TEST_F(MediaTest, OnePictureOneRelationshipAndOneCopy)
{
    const std::wstring png = Source(L"pic.png");
    const CImageRelationshipInfo a = builder.AddImageRelationship(png, kNone, L"", L"");
    const CImageRelationshipInfo b = builder.AddImageRelationship(png, kNone, L"", L"");
    EXPECT_EQ(a.m_nImageRId, 1);
    EXPECT_EQ(b.m_nImageRId, 1);
    EXPECT_EQ(a.m_sImagePath, scratch.Path(L"out/ppt/media/image1.png"));
    EXPECT_EQ(Count(builder.GetXml(), L"Target=\"../media/image1.png\""), 1u);
    EXPECT_EQ(manager.m_lIndexNextImage, 1);
    EXPECT_EQ(txtest::ReadFile(a.m_sImagePath), "bytes");

    // Pictures and media share one counter.
    const auto media = manager.GenerateMedia(Source(L"clip.wav"));
    EXPECT_EQ(media.second, scratch.Path(L"out/ppt/media/media2.wav"));
    const auto jpeg = manager.GenerateImage(Source(L"b.jpeg"), kNone, L"", L"");
    EXPECT_EQ(jpeg.second, scratch.Path(L"out/ppt/media/image3.jpeg"));
    for (const wchar_t* ext : {L"png", L"wav", L"jpeg"})
        EXPECT_EQ(manager.ContentTypes().m_mapDefaults.count(ext), 1u) << ext;
}

TEST_F(MediaTest, NamesAndAlternativeForms)
{
    EXPECT_EQ(CImageManager::DisplayFlags(L"/x/display0image.png"), 0);
    EXPECT_EQ(CImageManager::DisplayFlags(L"/x/displayimage.png"), 0);
    EXPECT_EQ(CImageManager::DisplayFlags(L"/x/display12image.png"), 12);
    EXPECT_EQ(CImageManager::DisplayFlags(L"/x/display3image5.png"), 3);
    EXPECT_EQ(CImageManager::DisplayFlags(L"/x/display3.png"), 0);

    // Both metafiles beside the picture: the enhanced one is stored.
    const std::wstring png = Source(L"display3image5.png", "png");
    Source(L"display3image5.wmf", "wmf");
    Source(L"display3image5.emf", "emf");
    const auto stored = manager.GenerateImage(png, kNone, L"", L"");
    EXPECT_EQ(stored.second, scratch.Path(L"out/ppt/media/image1.emf"));
    EXPECT_EQ(txtest::ReadFile(stored.second), "emf");

    // No dot: a JPEG name.
    const auto plain = manager.GenerateImage(Source(L"picture"), kNone, L"", L"");
    EXPECT_EQ(plain.second, scratch.Path(L"out/ppt/media/image2.jpg"));

    // An upper-case extension is converted: a PNG file, and its content type.
    const std::wstring upper = Picture(L"photo.JPG", IMAGE_FORMAT_JPG);
    const auto converted = manager.GenerateImage(upper, kNone, L"", L"");
    EXPECT_EQ(converted.second, scratch.Path(L"out/ppt/media/image3.png"));
    CImageFileFormatChecker checker;
    EXPECT_TRUE(checker.isImageFile(converted.second));
    EXPECT_EQ(checker.eFileType, IMAGE_FORMAT_PNG);
    EXPECT_EQ(manager.ContentTypes().m_mapDefaults.count(L"png"), 1u);
    EXPECT_EQ(manager.ContentTypes().m_mapDefaults.count(L"jpg"), 1u);
}

TEST_F(MediaTest, OnlyFilesOfTheTaskAreStored)
{
    // A picture outside the task's folders, a folder, a link, an extension
    // that is not plain: nothing stored, nothing reported, no relationship.
    txtest::TempFolder elsewhere;
    ASSERT_TRUE(elsewhere.Valid());
    ASSERT_TRUE(txtest::WriteFile(elsewhere.Path(L"secret.png"), "secret"));
    ASSERT_TRUE(NSDirectory::CreateDirectory(scratch.Path(L"src/dir.png")));
    const std::wstring cases[] = {elsewhere.Path(L"secret.png"), scratch.Path(L"src/../../secret.png"),
                                  scratch.Path(L"src/dir.png"), scratch.Path(L"src/missing.png"),
                                  Source(L"odd.p/../../x")};
    for (const std::wstring& source : cases)
    {
        const CImageRelationshipInfo info = builder.AddImageRelationship(source, kNone, L"", L"");
        EXPECT_EQ(info.m_nImageRId, 0) << NSUnicode::WideToUtf8(source);
        EXPECT_TRUE(info.m_sImagePath.empty());
    }
    EXPECT_EQ(Count(builder.GetXml(), L"<Relationship "), 0u);
    EXPECT_TRUE(txtest::ListTree(scratch.Native("out/ppt/media")).empty());

    // A link is fetched only when downloads are allowed.
    const auto link = manager.GenerateImage(L"http://127.0.0.1:9/pic.png", kNone, L"", L"");
    EXPECT_TRUE(link.second.empty());
}

TEST_F(MediaTest, ObjectTextBecomesAnOlePackage)
{
    manager.m_nDocumentType = 2;
    NSCommon::counted_ptr<OOX::File> object(new OOX::OleObject(nullptr));
    const CImageRelationshipInfo info =
        builder.AddImageRelationship(Source(L"preview.png"), object, L"Grüße, \"object\"", L"");
    // Document type 2 writes the picture's relationship only; the object's id
    // is still given.
    EXPECT_EQ(info.m_nImageRId, 1);
    EXPECT_EQ(info.m_nOleRId, 2);
    EXPECT_EQ(Count(builder.GetXml(), L"<Relationship "), 1u);
    EXPECT_EQ(builder.NextId(), 3u);

    const std::wstring ole = scratch.Path(L"out/ppt/embeddings/oleObject1.bin");
    ASSERT_TRUE(NSFile::CFileBinary::Exists(ole));
    EXPECT_EQ(manager.m_mapImages.begin()->second.first, ole);

    const std::string script = "import sys, olefile\n"
                               "o = olefile.OleFileIO(sys.argv[1])\n"
                               "c = o.openstream('\\x01CompObj').read()\n"
                               "i = o.openstream('\\x03ObjInfo').read()\n"
                               "n = o.openstream('\\x01Ole10Native').read()\n"
                               "assert len(c) == 76 and c[32:44] == b'OLE Package\\0', c\n"
                               "assert i == bytes([0, 0, 3, 0, 13, 0]), i\n"
                               "t = 'Grüße, \"object\"'.encode('utf-8')\n"
                               "assert n == len(t).to_bytes(4, 'little') + t, n\n";
    int code = -1;
    const std::string said = txtest::RunProgram({"/usr/bin/python3", "-c", script, NSUnicode::WideToUtf8(ole)}, &code);
    EXPECT_EQ(code, 0) << "olefile (python3-olefile) does not read the object as written: " << said;

    // A file that cannot be written leaves nothing behind.
    EXPECT_FALSE(CImageManager::WriteOlePackageFile(scratch.Path(L"missing/o.bin"), L"x"));
}
