#include <gtest/gtest.h>

#include <set>

#include "ooxml/common/ColorTables.h"
#include "ooxml/common/Templates.h"

using namespace NSCommon;

TEST(CommonColorTables, Entries)
{
    using namespace NSCommon::Colors;
    EXPECT_EQ(IndexedColorsARGB[0], L"00000000");
    EXPECT_EQ(IndexedColorsARGB[8], L"00000000");
    EXPECT_EQ(IndexedColorsARGB[1], L"00FFFFFF");
    EXPECT_EQ(IndexedColorsARGB[22], L"00C0C0C0");
    EXPECT_EQ(IndexedColorsARGB[63], L"00333333");
    EXPECT_EQ(PaletteColorsRGB[0], L"000000");
    EXPECT_EQ(PaletteColorsRGB[55], L"333333");
    EXPECT_EQ(LineColorsByPosition[0], L"9999FF");
    EXPECT_EQ(LineColorsByPosition[40], L"000000");
    EXPECT_EQ(LineColorsByPosition[55], L"808080");
    EXPECT_EQ(FillColorsByPosition[0], L"000080");
    EXPECT_EQ(FillColorsByPosition[55], L"000080");
    EXPECT_EQ(FillColorsByPosition[31], L"000000");
    EXPECT_EQ(FillColorsByPosition[109], FillColorsByPosition[54]);
    EXPECT_EQ(SchemeColorNames[6], L"bg1");
    EXPECT_EQ(SchemeColorNames[16], L"tx2");
    EXPECT_EQ(SchemeColorNames[17], L"phClr");
    EXPECT_EQ(FixedColorsARGB[3], L"0000FF00");

    EXPECT_EQ(LookupBasicColorKeyword(L"white"), L"#FFFFFF");
    EXPECT_EQ(LookupBasicColorKeyword(L"White"), L"White");
    EXPECT_EQ(LookupBasicColorKeyword(L"silver"), L"#c0c0c0");
    EXPECT_EQ(LookupBasicColorKeyword(L"aqua"), L"#00ffff");
    EXPECT_EQ(LookupBasicColorKeyword(L"yellow"), L"#ffff00");
    EXPECT_EQ(LookupBasicColorKeyword(L"#123456"), L"#123456");

    const auto list = PaletteToIndexedColors({L"00123456"});
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[7], L"0000FFFF");
    EXPECT_EQ(list[8], L"00123456");

    unsigned char r, g, b;
    ASSERT_TRUE(IndexedColorToRgb(22, r, g, b));
    EXPECT_EQ(r, 0xC0);
    EXPECT_EQ(b, 0xC0);
    ASSERT_TRUE(IndexedColorToRgb(65, r, g, b));
    EXPECT_EQ(g, 0xFF);
    EXPECT_FALSE(IndexedColorToRgb(66, r, g, b));
}

TEST(CommonNamespaces, ExactIdentifiers)
{
    const std::wstring_view O = L"http://schemas.openxmlformats.org";
    EXPECT_EQ(PPTX::NamespaceTable[0].prefix, L"a");
    EXPECT_EQ(PPTX::NamespaceTable[0].uri, L"http://schemas.openxmlformats.org/drawingml/2006/main");
    EXPECT_EQ(PPTX::NamespaceTable[34].prefix, L"p14");
    EXPECT_EQ(PPTX::NamespaceTable[34].uri, L"http://schemas.microsoft.com/office/powerpoint/2010/main");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"v"), L"urn:schemas-microsoft-com:vml");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"o"), L"urn:schemas-microsoft-com:office:office");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"dc"), L"http://purl.org/dc/elements/1.1/");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"xsi"), L"http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"xmlns"),
              L"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"ddgrm"),
              NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"dgm"));
    EXPECT_EQ(NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"nope"), L"");
    std::set<std::wstring_view> prefixes;
    for (const NamespacePair& p : PPTX::NamespaceTable)
        prefixes.insert(p.prefix);
    EXPECT_EQ(prefixes.size(), 35u);

    EXPECT_EQ(WordprocessingNamespaces[3].prefix, L"");
    EXPECT_EQ(WordprocessingNamespaces[3].uri, std::wstring(O) + L"/package/2006/relationships");
    EXPECT_EQ(WordprocessingNamespaces[4].uri, std::wstring(O) + L"/package/2006/content-types");
    EXPECT_EQ(NamespaceOfPrefix(TemplateNamespaces, 17, L"w15"),
              L"http://schemas.microsoft.com/office/word/2012/wordml");
    EXPECT_EQ(Templates::DeclareNamespaces(WordprocessingNamespaces, 1),
              L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"");
}

TEST(CommonTemplates, HeadsAndSnippets)
{
    using namespace NSCommon::Templates;
    const std::wstring decl = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    EXPECT_EQ(kXmlDeclaration, decl);
    EXPECT_EQ(kXmlDeclarationSettings, L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>");
    EXPECT_TRUE(
        std::wstring(kSettingsHead).starts_with(std::wstring(kXmlDeclarationSettings) + L"<w:settings xmlns:w="));

    // Comments and footnotes heads differ in the root name and the "a" declaration.
    std::wstring comments(kCommentsHead), footnotes(kFootnotesHead);
    const std::wstring aDecl = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
    ASSERT_NE(footnotes.find(aDecl), std::wstring::npos);
    EXPECT_EQ(comments.find(aDecl), std::wstring::npos);
    footnotes.erase(footnotes.find(aDecl), aDecl.size());
    comments.replace(comments.find(L"<w:comments "), 12, L"<w:footnotes ");
    EXPECT_EQ(comments, footnotes);
    EXPECT_LT(footnotes.find(L"xmlns:wne="), footnotes.find(L"xmlns:wps="));

    EXPECT_EQ(std::wstring(kStylesHead),
              decl + L"<w:styles xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
                     L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                     L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                     L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
                     L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" mc:Ignorable=\"w14 w15\">");
    EXPECT_EQ(kStylesTail, L"</w:styles>");
    EXPECT_EQ(kCommentsIdsHead, L"<w16cid:commentsIds mc:Ignorable=\"w16cid\" "
                                L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
                                L"xmlns:w16cid=\"http://schemas.microsoft.com/office/word/2016/wordml/cid\">");

    const std::wstring& latent = DefaultLatentStyles();
    EXPECT_EQ(latent.size(), 13375u);
    size_t count = 0;
    for (size_t p = latent.find(L"<w:lsdException "); p != std::wstring::npos;
         p = latent.find(L"<w:lsdException ", p + 1))
        ++count;
    EXPECT_EQ(count, 137u);
    EXPECT_NE(latent.find(L"w:count=\"267\""), std::wstring::npos);
    EXPECT_NE(latent.find(L"<w:lsdException w:name=\"Normal\" w:semiHidden=\"0\" w:uiPriority=\"0\" "
                          L"w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/>"),
              std::wstring::npos);
    EXPECT_NE(latent.find(L"<w:lsdException w:name=\"heading 2\" w:uiPriority=\"9\" w:qFormat=\"1\"/>"),
              std::wstring::npos);
    EXPECT_NE(latent.find(L"<w:lsdException w:name=\"Colorful Grid Accent 6\" w:semiHidden=\"0\" "
                          L"w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/>"),
              std::wstring::npos);
    EXPECT_LT(latent.find(L"\"Medium List 1 Accent 1\""), latent.find(L"\"Revision\""));
    EXPECT_LT(latent.find(L"\"Intense Quote\""), latent.find(L"\"Medium List 2 Accent 1\""));
    EXPECT_TRUE(latent.ends_with(L"<w:lsdException w:name=\"TOC Heading\" w:uiPriority=\"39\" "
                                 L"w:qFormat=\"1\"/></w:latentStyles>"));

    EXPECT_EQ(StylesDocDefaults(L"", L"<w:pPr/>"),
              L"<w:docDefaults><w:rPrDefault>" + std::wstring(kDefaultRunProperties) +
                  L"</w:rPrDefault><w:pPrDefault><w:pPr/></w:pPrDefault></w:docDefaults>");
    EXPECT_TRUE(std::wstring(kPresentationRootRels).find(L"Id=\"rId3\"") <
                std::wstring(kPresentationRootRels).find(L"Id=\"rId1\""));
    EXPECT_NE(std::wstring(kPresentationCoreXml).find(L"<dc:title>Slide 1</dc:title><cp:revision>1</cp:revision>"),
              std::wstring::npos);
}
