// Content-type entries and the content-type list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "package_test_support.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Xml.h"

using namespace OOX;

TEST(PackageContentTypes, EntryTextAndExtensionTable)
{
    EXPECT_EQ(ContentTypes::CDefault(L"png").ToXmlText(), L"<Default  Extension=\"png\" ContentType=\"image/png\"/>");
    EXPECT_EQ(ContentTypes::CDefault(L"jfif").ToXmlText(),
              L"<Default  Extension=\"jfif\" ContentType=\"image/jpeg\"/>");
    // Keys compare exactly; unknown extensions are left out rather than
    // written with an empty content type.
    EXPECT_EQ(ContentTypes::CDefault(L"PNG").ToXmlText(), L"");
    EXPECT_EQ(ContentTypes::CDefault(L"dat").ToXmlText(), L"");
    EXPECT_EQ(ContentTypes::ContentTypeOfExtension(L"xlsb"), L"application/vnd.ms-excel.sheet.binary.macroEnabled.12");
    EXPECT_EQ(ContentTypes::ContentTypeOfExtension(L"mkv"), L"video/unknown");

    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(
        L"<Types><Override PartName=\"/word/document.xml\" ContentType=\"ct\"><x/></Override><Next/></Types>"));
    ASSERT_TRUE(reader.ReadNextNode());
    ASSERT_TRUE(reader.ReadNextSiblingNode(0));
    ContentTypes::COverride over;
    over.ReadStream(reader);
    EXPECT_EQ(over.m_oPartName.m_strFilename, L"word/document.xml");
    EXPECT_EQ(over.ToXmlText(), L"<Override  PartName=\"/word/document.xml\" ContentType=\"ct\"/>");
    ASSERT_TRUE(reader.ReadNextSiblingNode(0));
    EXPECT_EQ(reader.GetName(), L"Next");
    EXPECT_EQ(over.ElementKind(), et_ct_Override);
}

TEST(PackageContentTypes, RegistrationAndExactFile)
{
    CContentTypes types;
    types.AddDefault(L"JPEG");  // "jpeg" is there already
    types.RegisterPart(FileTypes::Document.m_sContentType, CPartPath(L"word", true), CPartPath(L"document.xml", true));
    types.RegisterPart(FileTypes::Style.m_sContentType, CPartPath(L"word", true), CPartPath(L"styles.xml", true));
    types.RegisterPart(L"second", CPartPath(L"word", true), CPartPath(L"styles.xml", true));  // replaces
    types.RegisterPart(FileTypes::ActiveX_bin.m_sContentType, CPartPath(L"word/activeX", true),
                       CPartPath(L"activeX1.dat", true));  // "dat": no Default written
    types.AddOverride(FileTypes::App.m_sContentType, L"/docProps/app.xml");
    types.AddOverride(L"x", L"/");
    types.RegisterPart(FileTypes::CustomXml.m_sContentType, CPartPath(L"customXml", true),
                       CPartPath(L"item1.xml", true));  // no content type: no Override written

    ASSERT_EQ(types.m_mapOverrides.count(L""), 1u);
    txtest::TempFolder scratch;
    ASSERT_TRUE(types.Write(scratch.Path()));
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default  Extension=\"bin\" ContentType=\"application/vnd.openxmlformats-officedocument.oleObject\"/>"
        "<Default  Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Default  Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default  Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default  Extension=\"wmf\" ContentType=\"image/x-wmf\"/>"
        "<Default  Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override  PartName=\"/\" ContentType=\"x\"/>"
        "<Override  PartName=\"/docProps/app.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
        "<Override  PartName=\"/word/activeX/activeX1.dat\" ContentType=\"application/vnd.ms-office.activeX\"/>"
        "<Override  PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override  PartName=\"/word/styles.xml\" ContentType=\"second\"/>"
        "</Types>";
    EXPECT_EQ(scratch.Read(L"[Content_Types].xml"), expected);
}

TEST(PackageContentTypes, ReadingReportsMissingAndMalformedLists)
{
    txtest::TempFolder scratch;
    std::wstring error;
    CContentTypes types;
    EXPECT_FALSE(types.Read(scratch.Path(), &error));
    EXPECT_NE(error.find(L"no [Content_Types].xml"), std::wstring::npos);

    scratch.Write(L"[Content_Types].xml", "<Types><Default Extension=\"xml\"");
    EXPECT_FALSE(types.Read(scratch.Path(), &error));
    EXPECT_NE(error.find(L"not well-formed"), std::wstring::npos);

    scratch.Write(L"[Content_Types].xml", "<Relationships/>");
    EXPECT_FALSE(types.Read(scratch.Path(), &error));

    EXPECT_TRUE(NSFile::CFileBinary::Remove(scratch.Path(L"[Content_Types].xml")));
    ASSERT_EQ(::mkfifo(NSFile::PathToNative(scratch.Path(L"[Content_Types].xml")).c_str(), 0600), 0);
    EXPECT_FALSE(types.Read(scratch.Path(), &error));  // a FIFO is never opened
    EXPECT_TRUE(NSFile::CFileBinary::Remove(scratch.Path(L"[Content_Types].xml")));

    scratch.Write(L"[Content_Types].xml",
                  "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"XML\" ContentType=\"application/xml\"/>"
                  "<Default Extension=\"emf\" ContentType=\"image/x-emf\"/>"
                  "<Override PartName=\"/word/document.xml\" ContentType=\"main\"/></Types>");
    CContentTypes read;
    ASSERT_TRUE(read.Read(scratch.Path(), &error));
    EXPECT_EQ(read.m_mapDefaults.count(L"emf"), 1u);
    EXPECT_EQ(read.m_mapDefaults.count(L"xml"), 1u);
    ASSERT_EQ(read.m_mapOverrides.count(L"word/document.xml"), 1u);
    EXPECT_EQ(read.m_mapOverrides.at(L"word/document.xml").m_sContentType, L"main");
}
