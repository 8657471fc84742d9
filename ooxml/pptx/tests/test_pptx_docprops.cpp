// The document-properties parts of the presentation model in XML, and their
// copy into the package's parts.
#include <gtest/gtest.h>

#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "ooxml/pptx/tests/pptx_test_support.h"
#include "tests/support/TempFolder.h"

namespace
{
    const std::wstring kAppRoot =
        L"<Properties "
        L"xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
        L"xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">";
    const std::wstring kCoreRoot =
        L"<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        L"xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        L"xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
}

class PptxDocPropsTest : public txtest::TempFolderTest
{
protected:
    template<class Part>
    void Read(Part& part, const std::string& xml)
    {
        PPTX::FileMap parts;
        part.ReadPart(OOX::CPartPath(Write(L"part.xml", xml)), parts);
    }
};

TEST_F(PptxDocPropsTest, AppReadFillsEveryScalarAndWritesTheFixedOrder)
{
    PPTX::App app;
    Read(app, "<Properties><Slides>3</Slides><Application>P</Application><Words>-4</Words>"
              "<ScaleCrop>ON</ScaleCrop><Company>a&amp;b&lt;&gt;</Company>"
              "<HeadingPairs><vt:vector><vt:variant><vt:lpstr>Theme</vt:lpstr></vt:variant><vt:variant><vt:i4>1"
              "</vt:i4></vt:variant><vt:variant/></vt:vector></HeadingPairs><TitlesOfParts><vt:vector><vt:lpstr>"
              "Office</vt:lpstr><vt:variant>x</vt:variant></vt:vector></TitlesOfParts></Properties>");
    EXPECT_EQ(*app.Words, 0);
    EXPECT_TRUE(*app.ScaleCrop);
    EXPECT_FALSE(app.LinksUpToDate.IsSet());
    EXPECT_EQ(txtest::WriterXml(app),
              kAppRoot +
                  L"<Template></Template><TotalTime>0</TotalTime><Pages>0</Pages><Words>0</Words><Characters>0"
                  L"</Characters><CharactersWithSpaces>0</CharactersWithSpaces><Application>P</Application>"
                  L"<DocSecurity>0</DocSecurity><PresentationFormat></PresentationFormat><Lines>0</Lines>"
                  L"<Paragraphs>0</Paragraphs><Slides>3</Slides><Notes>0</Notes><HiddenSlides>0</HiddenSlides>"
                  L"<MMClips>0</MMClips><ScaleCrop>1</ScaleCrop><HeadingPairs><vt:vector size=\"3\" "
                  L"baseType=\"variant\"><vt:variant><vt:lpstr>Theme</vt:lpstr></vt:variant><vt:variant><vt:i4>1"
                  L"</vt:i4></vt:variant><vt:variant><vt:lpstr></vt:lpstr></vt:variant></vt:vector></HeadingPairs>"
                  L"<TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>Office</vt:lpstr></vt:vector>"
                  L"</TitlesOfParts><Manager></Manager><Company>a&amp;b&lt;&gt;</Company><HyperlinkBase>"
                  L"</HyperlinkBase><AppVersion></AppVersion></Properties>");
}

TEST_F(PptxDocPropsTest, AppBooleansAndEmptyLists)
{
    PPTX::App app;
    for (const char* text : {"true", "1", "T", "On"})
    {
        Read(app, std::string("<Properties><ScaleCrop>") + text + "</ScaleCrop></Properties>");
        EXPECT_TRUE(*app.ScaleCrop) << text;
    }
    for (const char* text : {"yes", "false", "0"})
    {
        Read(app, std::string("<Properties><ScaleCrop>") + text + "</ScaleCrop></Properties>");
        EXPECT_FALSE(*app.ScaleCrop) << text;
    }
    Read(app, "<Properties><ScaleCrop/></Properties>");
    EXPECT_FALSE(app.ScaleCrop.IsSet());

    PPTX::App empty;
    EXPECT_EQ(txtest::WriterXml(empty), kAppRoot +
                                            L"<HeadingPairs><vt:vector size=\"0\" baseType=\"variant\"></vt:vector>"
                                            L"</HeadingPairs><TitlesOfParts><vt:vector size=\"0\" "
                                            L"baseType=\"lpstr\"></vt:vector></TitlesOfParts></Properties>");
}

TEST_F(PptxDocPropsTest, MalformedPartsLeaveThePartEmpty)
{
    PPTX::App app;
    Read(app, "<Properties><Slides>3</Slides>");
    EXPECT_FALSE(app.Slides.IsSet());
    EXPECT_FALSE(app.Template.IsSet());
    PPTX::Core core;
    Read(core, "<cp:coreProperties><dc:title>x</dc:title>");
    EXPECT_FALSE(core.title.IsSet());
    PPTX::FileMap parts;
    core.ReadPart(OOX::CPartPath(Path(L"missing.xml")), parts);
    EXPECT_FALSE(core.category.IsSet());
}

TEST_F(PptxDocPropsTest, CoreReadSetsEveryPropertyAndWritesItsRules)
{
    PPTX::Core core;
    EXPECT_EQ(txtest::WriterXml(core), kCoreRoot + L"</cp:coreProperties>");
    Read(core, "<cp:coreProperties xmlns:cp=\"c\" xmlns:dc=\"d\"><dc:title>&amp;lt;'\"</dc:title>"
               "<dc:creator>\x01 me</dc:creator></cp:coreProperties>");
    EXPECT_EQ(*core.category, L"");
    EXPECT_EQ(*core.title, L"&lt;'\"");
    EXPECT_EQ(txtest::WriterXml(core),
              kCoreRoot + L"<dc:title>&amp;lt;&apos;&quot;</dc:title><dc:subject></dc:subject><dc:creator>  me"
                          L"</dc:creator><cp:keywords></cp:keywords><dc:description></dc:description>"
                          L"<dc:identifier></dc:identifier><dc:language></dc:language><cp:lastModifiedBy>"
                          L"</cp:lastModifiedBy><cp:revision></cp:revision><cp:category></cp:category>"
                          L"<cp:contentStatus></cp:contentStatus><cp:version></cp:version></cp:coreProperties>");
    core.created = std::wstring(L"2020-01-01T00:00:00Z");
    EXPECT_NE(txtest::WriterXml(core).find(
                  L"<dcterms:created xsi:type=\"dcterms:W3CDTF\">2020-01-01T00:00:00Z</dcterms:created>"),
              std::wstring::npos);
}

TEST_F(PptxDocPropsTest, PackagePartsTakeThePresentationValuesThatAreSet)
{
    PPTX::Core core;
    core.title = std::wstring(L"T");
    OOX::CCore target(nullptr);
    target.m_sCreator = std::wstring(L"kept");
    target.FromPptx(core);
    EXPECT_EQ(*target.m_sTitle, L"T");
    EXPECT_EQ(*target.m_sCreator, L"kept");
    EXPECT_FALSE(target.m_sSubject.IsSet());

    PPTX::App app;
    app.PresentationFormat = std::wstring(L"On-screen Show (4:3)");
    app.Slides = 7;
    OOX::CApp appTarget(nullptr);
    appTarget.FromPptx(app);
    EXPECT_EQ(*appTarget.m_nSlides, 7);
    EXPECT_EQ(*appTarget.m_sPresentationFormat, L"On-screen Show (4:3)");
    EXPECT_EQ(appTarget.ToXmlText().find(L"PresentationFormat"), std::wstring::npos);
}

TEST_F(PptxDocPropsTest, PartsWriteThemselvesWithTheirContentType)
{
    PPTX::Core core;
    core.title = std::wstring(L"x");
    OOX::CContentTypes types;
    ASSERT_TRUE(core.WritePart(OOX::CPartPath(Path(L"core.xml")), OOX::CPartPath(L"docProps"), types));
    EXPECT_EQ(core.m_fileName.GetPath(), L"core.xml");
    EXPECT_TRUE(core.m_written);
    EXPECT_EQ(types.m_mapOverrides.count(L"docProps/core.xml"), 1u);
    EXPECT_EQ(core.PartFolder().GetPath(), L"docProps");
    EXPECT_EQ(PPTX::App().PartFileName().GetPath(), L"app.xml");
}
