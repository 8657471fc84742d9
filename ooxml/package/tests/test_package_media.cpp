// Media, embedded objects, ActiveX controls, macro projects and the small
// file output helpers.
#include <gtest/gtest.h>

#include "package_test_support.h"
#include "ooxml/package/ActiveX.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileOutput.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/VbaProject.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/StringBuilder.h"

using namespace OOX;
using namespace PackageTest;

namespace
{
    class MacroRoot : public OOX::Document, public OOX::IMacroProjectOwner
    {
    public:
        void SetVbaProjectPart(VbaProject* p) override { vba = p; }
        void SetJsaProjectPart(JsaProject* p) override { jsa = p; }
        VbaProject* vba = nullptr;
        JsaProject* jsa = nullptr;
    };
}

TEST(PackageMedia, PathsFoldersAndCopies)
{
    txtest::TempFolder scratch;
    scratch.Write(L"in/pic.png", "PNG");
    Image image(nullptr, CPartPath(scratch.Path(L"in/pic.png"), true));
    EXPECT_TRUE(image.IsExist());
    EXPECT_EQ(image.PartFileName().m_strFilename, L"pic.png");
    EXPECT_EQ(image.PartFolder().m_strFilename, L"../media");
    image.m_bDocumentFlat = true;
    EXPECT_EQ(image.PartFolder().m_strFilename, L"media");
    EXPECT_EQ(Image(nullptr, CPartPath(L"bare", false)).PartFileName().m_strFilename, L"bare");

    ASSERT_TRUE(NSDirectory::CreateDirectories(scratch.Path(L"out")));
    EXPECT_TRUE(image.CopyToFolder(scratch.Path(L"out")));
    EXPECT_EQ(scratch.Read(L"out/pic.png"), "PNG");
    EXPECT_FALSE(image.CopyToFolder(scratch.Path(L"no/such/folder")));  // a copy that cannot be written

    // An outside part is never copied, even when a file is there.
    Image outside(nullptr, CPartPath(scratch.Path(L"in/pic.png"), false), true);
    EXPECT_FALSE(outside.IsExist());
    ASSERT_TRUE(NSDirectory::CreateDirectories(scratch.Path(L"out2")));
    EXPECT_TRUE(outside.CopyToFolder(scratch.Path(L"out2")));  // nothing to do is no failure
    EXPECT_FALSE(NSFile::CFileBinary::Exists(scratch.Path(L"out2/pic.png")));

    Media media(nullptr);
    media.SetMediaPath(scratch.Path(L"in//pic.png"));
    EXPECT_EQ(media.m_sOwnFileName, L"pic.png");
    EXPECT_TRUE(media.IsExist());

    OleObject ole(nullptr, CPartPath(L"x/oleObject3.bin", true), false);
    EXPECT_EQ(ole.PartType().m_sRelationshipType, FileTypes::OleObject.m_sRelationshipType);
    EXPECT_EQ(ole.PartFolder().m_strFilename, L"embeddings");
    OleObject package(nullptr, true, false);
    EXPECT_EQ(package.PartType().DefaultFileName().m_strFilename, L"");
    EXPECT_EQ(package.PartFolder().m_strFilename, L"../embeddings");
}

TEST(PackageActiveX, ReadsControlAndItsBinaryPart)
{
    txtest::TempFolder pkg;
    pkg.Write(L"word/activeX/activeX1.xml",
              "<ax:ocx xmlns:ax=\"http://schemas.microsoft.com/office/2006/activeX\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
              "ax:classid=\"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}\" ax:persistence=\"persistStreamInit\" "
              "r:id=\"rId1\" x:other=\"1\" ax:license=\"L\">"
              "<ax:ocxPr ax:name=\"Caption\" ax:value=\"Go\"><inner/></ax:ocxPr><ax:ocxPr/><other/></ax:ocx>");
    pkg.Write(L"word/activeX/activeX1.bin", "BIN");
    pkg.Write(L"word/activeX/_rels/activeX1.xml.rels",
              RelsFile({Rel("rId1", "http://schemas.microsoft.com/office/2006/relationships/activeXControlBinary",
                            "activeX1.bin")}));
    pkg.Write(L"word/_rels/document.xml.rels", RelsFile({Rel("rId1", "/control", "activeX/activeX1.xml")}));

    IFileContainer document;
    document.ReadRelsAndParts(pkg.Path(), pkg.Path(L"word/document.xml"));
    ASSERT_EQ(document.m_arContainer.size(), 1u);
    ActiveX_xml* control = dynamic_cast<ActiveX_xml*>(document.m_arContainer[0].GetPointer());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(*control->m_oClassId, L"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}");
    EXPECT_EQ(*control->m_oPersistence, L"persistStreamInit");
    EXPECT_EQ(*control->m_oLicense, L"L");
    ASSERT_TRUE(control->m_oId.IsSet());
    ASSERT_EQ(control->m_arrOcxPr.size(), 2u);
    EXPECT_EQ(*control->m_arrOcxPr[0]->m_oName, L"Caption");
    EXPECT_EQ(*control->m_arrOcxPr[0]->m_oValue, L"Go");
    EXPECT_FALSE(control->m_arrOcxPr[1]->m_oName.IsSet());
    EXPECT_EQ(control->PartFolder().m_strFilename, L"../activeX");
    EXPECT_EQ(control->PartFileName().m_strFilename, L"activeX.xml");

    ActiveX_bin* binary = dynamic_cast<ActiveX_bin*>(control->FindByRelationshipId(*control->m_oId).GetPointer());
    ASSERT_NE(binary, nullptr);
    EXPECT_TRUE(binary->IsExist());
    EXPECT_EQ(binary->PartFolder().m_strFilename, L"activeX");

    NSStringUtils::CStringBuilder builder;
    control->m_arrOcxPr[0]->WriteXml(builder);
    EXPECT_EQ(builder.GetData(), L"<ocxPr></ocxPr>");
}

TEST(PackageMacros, ProjectsRegisterWithTheirRootAndWriteTheirRelationships)
{
    txtest::TempFolder pkg;
    pkg.Write(L"word/vbaProject.bin", "VBA");
    pkg.Write(L"word/vbaData.xml", "<wne:vbaSuppData/>");
    pkg.Write(
        L"word/_rels/vbaProject.bin.rels",
        RelsFile({Rel("rId1", "http://schemas.microsoft.com/office/2006/relationships/wordVbaData", "vbaData.xml")}));
    MacroRoot root;
    FilePtr vba(new VbaProject(&root, pkg.Path(), CPartPath(pkg.Path(L"word/vbaProject.bin"), true)));
    EXPECT_EQ(root.vba, vba.GetPointer());
    VbaProject& project = dynamic_cast<VbaProject&>(*vba);
    EXPECT_TRUE(project.IsExist());
    EXPECT_EQ(project.m_arContainer.size(), 1u);  // unknown kind, still a child
    EXPECT_EQ(project.PartFolder().m_strFilename, L"");
    EXPECT_EQ(project.PartFileName().m_strFilename, L"vbaProject.bin");

    FilePtr jsa(new JsaProject(&root, CPartPath(pkg.Path(L"word/x.bin"), true)));
    EXPECT_EQ(root.jsa, jsa.GetPointer());
    EXPECT_EQ(jsa->PartFileName().m_strFilename, L"jsaProject.bin");

    // Written into a package: a content type, a relationship, no bytes.
    txtest::TempFolder out;
    IFileContainer document;
    document.Add(vba);
    document.Add(jsa);
    CContentTypes types;
    ASSERT_TRUE(NSDirectory::CreateDirectories(out.Path(L"word")));
    ASSERT_TRUE(
        document.WriteRelsAndParts(CPartPath(out.Path(L"word/document.xml"), true), CPartPath(L"word", true), types));
    ASSERT_EQ(types.m_mapOverrides.count(L"word/vbaProject.bin"), 1u);
    EXPECT_EQ(types.m_mapOverrides.at(L"word/vbaProject.bin").m_sContentType, L"application/vnd.ms-office.vbaProject");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(out.Path(L"word/vbaProject.bin")));
    const std::string rels = out.Read(L"word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Target=\"vbaProject.bin\""), std::string::npos);
    EXPECT_NE(rels.find("Target=\"jsaProject.bin\""), std::string::npos);
    EXPECT_NE(rels.find("http://schemas.quillstack.org/jsaProject"), std::string::npos);
}

TEST(PackageFileOutput, TextBytesAndPictureBuffers)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(SaveTextFile(L"\u00e9\u20ac", scratch.Path(L"a.txt"), false));
    EXPECT_EQ(scratch.Read(L"a.txt"), std::string("\xE9\xAC"));
    ASSERT_TRUE(SaveTextFile(L"\u00e9", scratch.Path(L"b.txt"), true));
    EXPECT_EQ(scratch.Read(L"b.txt"), std::string("\xC3\xA9"));
    EXPECT_FALSE(SaveTextFile(L"x", scratch.Path(L"missing/c.txt"), true));

    // Nothing to write is no failure; a file that cannot be made is one.
    EXPECT_TRUE(WriteTextToFolder(scratch.Path(), L"empty.xml", L""));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(scratch.Path(L"empty.xml")));
    EXPECT_TRUE(WriteTextToFolder(scratch.Path(), L"part.xml", L"<x/>"));
    EXPECT_EQ(scratch.Read(L"part.xml"), "<x/>");
    EXPECT_FALSE(WriteTextToFolder(scratch.Path(L"missing"), L"part.xml", L"<x/>"));
    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_TRUE(WriteBytesToFolder(scratch.Path(), L"none.bin", nullptr, 3));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(scratch.Path(L"none.bin")));
    EXPECT_TRUE(WriteBytesToFolder(scratch.Path(), L"b.bin", bytes, 3));
    EXPECT_EQ(scratch.Read(L"b.bin"), std::string("\x01\x02\x03"));
    EXPECT_FALSE(WriteBytesToFolder(scratch.Path(L"missing"), L"b.bin", bytes, 3));

    std::vector<unsigned char> buffer;
    const unsigned char raw[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_TRUE(SetBlipData(buffer, raw, 10, 999, false));
    EXPECT_EQ(buffer, std::vector<unsigned char>(raw, raw + 10));

    std::vector<unsigned char> plain(5000, 'a');
    std::vector<unsigned char> packed(NSZip::CompressBound(plain.size()));
    size_t packedLength = 0;
    ASSERT_TRUE(NSZip::Compress(plain.data(), plain.size(), packed.data(), packed.size(), packedLength));
    EXPECT_TRUE(SetBlipData(buffer, packed.data(), packedLength, 5000, true));
    EXPECT_EQ(buffer, plain);
    // A declared size far beyond what the data can hold is not allocated.
    EXPECT_TRUE(SetBlipData(buffer, packed.data(), packedLength, 0xFFFFFFFFu, true));
    EXPECT_EQ(buffer, plain);
    EXPECT_FALSE(SetBlipData(buffer, raw, 10, 0xFFFFFFFFu, true));  // not zlib data
    EXPECT_LE(buffer.size(), 10u * 1032u + 1024u);
}
