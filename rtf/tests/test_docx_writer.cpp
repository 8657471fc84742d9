// The WordprocessingML the DOCX writer makes of the model: element writers
// on their own, and whole small documents through the conversion.
#include "rtf/RtfElements.h"
#include "rtf/RtfStyle.h"
#include "rtf/docx/OOXWriter.h"
#include "rtf_test_util.h"

#include <gtest/gtest.h>

using rtftest::Count;
using rtftest::Part;
using rtftest::ToDocx;

namespace
{
    class DocxWriterTest : public ::testing::Test
    {
    protected:
        DocxWriterTest() : m_oFolder("docxwriter"), m_oWriter(m_oDocument, m_oFolder.Subfolder(L"package")) {}
        RtfWriteState State(int32_t type = RT_Body)
        {
            RtfWriteState state = m_oWriter.MakeState();
            state.m_nType = type;
            return state;
        }

        txtest::TempFolder m_oFolder;
        RtfDocument m_oDocument;
        OOXPackageWriter m_oWriter;
    };

    // The document part of a small RTF document (UTF-8).
    std::string DocumentOf(const std::string& rtf, std::string* rels = nullptr, std::string* numbering = nullptr)
    {
        txtest::TempFolder folder("docxdoc");
        EXPECT_EQ(ToDocx(folder, rtf), 0);
        if (rels) *rels = Part(folder, "word/_rels/document.xml.rels");
        if (numbering) *numbering = Part(folder, "word/numbering.xml");
        return Part(folder, "word/document.xml");
    }
}

TEST_F(DocxWriterTest, BordersAndShading)
{
    RtfBorder single{1, 15, RtfUndefined, -1};
    EXPECT_EQ(single.WriteDocxXml(State()), L"<w:bdr w:val=\"single\" w:color=\"auto\" w:sz=\"6\"/>");
    EXPECT_EQ((RtfBorder{1, 7, 30, RtfUndefined}).WriteDocxXml(State()),
              L"<w:bdr w:val=\"single\" w:sz=\"2\" w:space=\"1\"/>");
    EXPECT_EQ((RtfBorder{11, 20, RtfUndefined, RtfUndefined}).WriteDocxXml(State()), L"<w:bdr w:sz=\"8\"/>");
    EXPECT_EQ(RtfBorder().WriteDocxXml(State()), L"");

    // The percentage is held in hundredths of a percent, as RTF gives it.
    RtfShading shading{7, 5000, RtfUndefined, RtfUndefined};
    EXPECT_EQ(shading.WriteDocxXml(State()), L"<w:shd w:val=\"pct50\"/>");
    RtfShading over{0, 10100, RtfUndefined, RtfUndefined};
    EXPECT_EQ(over.WriteDocxXml(State()), L"");
    m_oDocument.m_oColorTable.AddItem(RtfColor(0x12, 0x34, 0x56));
    RtfShading fill{0, RtfUndefined, RtfUndefined, 0};
    EXPECT_EQ(fill.WriteDocxXml(State()), L"<w:shd w:fill=\"123456\" w:val=\"clear\"/>");
    RtfShading outside{0, RtfUndefined, 5, 6};
    EXPECT_EQ(outside.WriteDocxXml(State()), L"<w:shd w:val=\"clear\"/>");
}

TEST_F(DocxWriterTest, RunPropertiesAndLanguages)
{
    const struct
    {
        void (*set)(RtfCharProperty&);
        const wchar_t* expected;
    } cases[] = {
        {[](RtfCharProperty& p) { p.m_bBold = 0; }, L"<w:b w:val=\"false\"/>"},
        {[](RtfCharProperty& p) { p.m_bBold = 5; }, L"<w:b w:val=\"true\"/>"},
        {[](RtfCharProperty& p) { p.m_eUnderline = 9; }, L"<w:u w:val=\"single\"/>"},
        {[](RtfCharProperty& p) { p.m_nLanguage = 1033; }, L"<w:lang w:val=\"en-US\"/>"},
        // The East Asian language goes to "w:eastAsia".
        {[](RtfCharProperty& p) { p.m_nLanguageAsian = 2052; }, L"<w:lang w:eastAsia=\"zh-CN\"/>"},
    };
    for (const auto& c : cases)
    {
        RtfCharProperty properties;
        c.set(properties);
        EXPECT_NE(properties.WriteDocxXml(State()).find(c.expected), std::wstring::npos)
            << properties.WriteDocxXml(State());
    }
    RtfCharProperty hidden;
    hidden.m_bHidden = 0;
    EXPECT_EQ(hidden.WriteDocxXml(State()).find(L"w:vanish"), std::wstring::npos);
    RtfCharProperty none;
    EXPECT_EQ(none.WriteDocxXml(State()), L"");

    // Author names are escaped in revision marks.
    m_oDocument.m_oRevisionTable.AddItem(L"Unknown");
    m_oDocument.m_oRevisionTable.AddItem(L"A&B \"C\"");
    RtfChar run;
    run.m_sText = L"x";
    run.m_oProperty.m_bRevised = 1;
    run.m_oProperty.m_nRevauth = 1;
    EXPECT_NE(run.WriteDocxXml(State(RT_ParagraphContent)).find(L"w:author=\"A&amp;B &quot;C&quot;\""),
              std::wstring::npos);
    RtfChar deleted;
    deleted.m_sText = L" spaced ";
    deleted.m_oProperty.m_bDeleted = 1;
    EXPECT_NE(deleted.WriteDocxXml(State(RT_ParagraphContent))
                  .find(L"<w:delText xml:space=\"preserve\"> spaced </w:delText>"),
              std::wstring::npos);
}

TEST_F(DocxWriterTest, TableWidthsInFiftiethsOfAPercent)
{
    // Percentage widths are written as RTF gives them, in fiftieths of a
    // percent, without a percent sign.
    RtfCellProperty cell;
    cell.m_nWidth = 2500;
    cell.m_eWidthUnits = 2;
    EXPECT_NE(cell.WriteDocxXml(State()).find(L"<w:tcW w:type=\"pct\" w:w=\"2500\"/>"), std::wstring::npos);
    const std::string document = DocumentOf("{\\rtf1 \\trowd\\trftsWidthA2\\trwWidthA2500\\cellx1000 b\\cell\\row}");
    EXPECT_NE(document.find("<w:wAfter w:type=\"pct\" w:w=\"2500\"/>"), std::string::npos);
    EXPECT_EQ(document.find("2500%"), std::string::npos);
}

TEST_F(DocxWriterTest, APictureThatCannotBeCopiedIsNotReferenced)
{
    RtfPicture picture;
    picture.m_eDataType = RtfPicture::dt_png;
    picture.m_sDataFile = m_oFolder.Path(L"missing.png");
    EXPECT_EQ(picture.WriteDocxXml(State()), L"");
    // The package is incomplete: saving it fails.
    EXPECT_FALSE(m_oWriter.Save());
    EXPECT_EQ(m_oFolder.Read(L"package/word/_rels/document.xml.rels").find("media/"), std::string::npos);
}

TEST_F(DocxWriterTest, SectionProperties)
{
    RtfSectionProperty section;
    section.SetDefault();
    const std::wstring written = section.WriteDocxXml(State());
    EXPECT_EQ(written.rfind(L"<w:sectPr>", 0), 0u);
    EXPECT_NE(written.find(L"<w:cols w:num=\"1\""), std::wstring::npos);
    EXPECT_NE(written.find(L"w:header=\"720\" w:footer=\"720\""), std::wstring::npos);
    // Text directions take schema values.
    const struct
    {
        int32_t flow;
        const wchar_t* direction;
    } flows[] = {{2, L"<w:textDirection w:val=\"btLr\""}, {1, L"<w:textDirection w:val=\"tbRl\""}};
    for (const auto& f : flows)
    {
        RtfSectionProperty flow;
        flow.m_nTextFollow = f.flow;
        EXPECT_NE(flow.WriteDocxXml(State()).find(f.direction), std::wstring::npos);
    }
    RtfSectionProperty none;
    none.m_nTextFollow = 3;
    EXPECT_EQ(none.WriteDocxXml(State()).find(L"textDirection"), std::wstring::npos);
    EXPECT_EQ(none.WriteDocxXml(State()).find(L"lrBt"), std::wstring::npos);
}

TEST_F(DocxWriterTest, MathElements)
{
    RtfMath unnamed;
    unnamed.AddItem(std::make_shared<RtfMath>());
    EXPECT_EQ(unnamed.WriteDocxXml(State()), L"");

    const struct
    {
        const char* keyword;
        bool onOff;
        const wchar_t* value;
        const wchar_t* expected;
    } values[] = {
        {"mdegHide", true, L"on", L"<m:degHide m:val=\"1\"></m:degHide>"},
        // The reader keeps the parameter "1" of an on/off keyword.
        {"mdegHide", true, L"1", L"<m:degHide m:val=\"1\"></m:degHide>"},
        {"mdegHide", true, L"off", L"<m:degHide m:val=\"0\"></m:degHide>"},
        {"mchr", false, L"\"", L"<m:chr m:val=\"&quot;\"></m:chr>"},
        {"mchr", false, L"", L"<m:chr></m:chr>"},
    };
    for (const auto& v : values)
    {
        RtfMath math;
        math.SetRtfName(v.keyword);
        (v.onOff ? math.m_bIsBool : math.m_bIsVal) = 1;
        if (*v.value)
        {
            auto run = std::make_shared<RtfChar>();
            run->m_sText = v.value;
            math.m_oVal.AddItem(run);
        }
        EXPECT_EQ(math.WriteDocxXml(State()), v.expected);
    }
    RtfMath fraction;
    fraction.SetRtfName("mf");
    for (const char* child : {"mfPr", "mnum", "mden"})
    {
        auto element = std::make_shared<RtfMath>();
        element->SetRtfName(child);
        fraction.AddItem(element);
    }
    EXPECT_EQ(fraction.WriteDocxXml(State()), L"<m:f><m:fPr></m:fPr><m:num></m:num><m:den></m:den></m:f>");
}

TEST(DocxWriter, ListsAndBullets)
{
    std::string numbering;
    const std::string rtf =
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}"
        "{\\*\\listtable{\\list\\listtemplateid255"
        "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext \\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li720"
        "\\jclisttab\\tx720}"
        "{\\listlevel\\levelnfc23{\\leveltext \\'01\\u-3929 ?;}{\\levelnumbers;}}"
        "{\\listlevel\\levelnfc23{\\leveltext \\'00;}{\\levelnumbers;}}"
        "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\ilvl0 a\\par}";
    const std::string document = DocumentOf(rtf, nullptr, &numbering);
    EXPECT_NE(document.find("<w:numId w:val=\"1\"/>"), std::string::npos);
    EXPECT_NE(numbering.find("<w:tmpl w:val=\"ff\"/>"), std::string::npos);
    // The bullet stays a bullet and the level's list tab is kept.
    EXPECT_NE(numbering.find("<w:lvlText w:val=\"\xE2\x80\xA2\"/>"), std::string::npos) << numbering;
    EXPECT_NE(numbering.find("<w:tab w:val=\"left\" w:pos=\"720\"/>"), std::string::npos);
    EXPECT_NE(numbering.find("<w:ind w:hanging=\"360\" w:left=\"720\"/>"), std::string::npos);

    // Old-style bullets: a symbol-font character loses its U+F000 offset,
    // any other stays; an empty bullet text gives U+F0B7.
    const struct
    {
        const char* text;
        const char* expected;
    } bullets[] = {{"\\u-3929 ?", "\xC2\xA7"}, {"\\u8226 ?", "\xE2\x80\xA2"}, {"", "\xEF\x82\xB7"}};
    for (const auto& b : bullets)
    {
        SCOPED_TRACE(b.text);
        DocumentOf(std::string("{\\rtf1 {\\*\\pn\\pnlvlblt{\\pntxtb ") + b.text + "}}a\\par}", nullptr, &numbering);
        EXPECT_NE(numbering.find(std::string("<w:lvlText w:val=\"") + b.expected + "\"/>"), std::string::npos)
            << numbering;
    }
}

TEST(DocxWriter, HyperlinksFieldsAndComments)
{
    std::string rels;
    std::string document = DocumentOf(
        "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"files/a b.htm\" \\\\o \"tip\"}{\\fldrslt link}}\\par}", &rels);
    EXPECT_NE(rels.find("Target=\"files/a%20b.htm\""), std::string::npos);
    EXPECT_NE(document.find("<w:hyperlink"), std::string::npos);
    EXPECT_EQ(document.find("w:fldChar"), std::string::npos);

    // A link to a bookmark stays a field: its target is kept.
    document = DocumentOf("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt up}}\\par}", &rels);
    EXPECT_EQ(document.find("<w:hyperlink"), std::string::npos);
    EXPECT_EQ(Count(document, "<w:fldChar "), 3u);
    EXPECT_NE(document.find("HYPERLINK \\l &quot;top&quot;"), std::string::npos);
    EXPECT_EQ(rels.find("TargetMode=\"External\""), std::string::npos);

    // A comment with its range and key, and one without (the form
    // LibreOffice writes): both are kept.
    txtest::TempFolder folder("docxcomments");
    ASSERT_EQ(ToDocx(folder, "{\\rtf1 {\\*\\atrfstart 5}text{\\*\\atrfend 5}{\\*\\atnid A&B}{\\*\\atnauthor "
                             "Ann <x>}\\chatn{\\*\\annotation{\\*\\atnref 5}one}"
                             " more{\\*\\atnid R}{\\*\\atnauthor Ryan}\\chatn{\\*\\annotation two}\\par}"),
              0);
    const std::string comments = Part(folder, "word/comments.xml");
    EXPECT_EQ(Count(comments, "<w:comment "), 2u);
    EXPECT_NE(comments.find("w:author=\"Ann &lt;x&gt;\""), std::string::npos);
    EXPECT_NE(comments.find("w:initials=\"A&amp;B\""), std::string::npos);
    EXPECT_NE(comments.find("w:author=\"Ryan\""), std::string::npos);
    EXPECT_EQ(Count(Part(folder, "word/document.xml"), "<w:commentReference"), 2u);
}

TEST(DocxWriter, NotesSpecialCharactersAndHyphens)
{
    const std::string document = DocumentOf("{\\rtf1 a\\-b\\_c\\~d{\\footnote n}\\par}");
    EXPECT_NE(document.find("<w:softHyphen/>"), std::string::npos);
    EXPECT_NE(document.find("<w:noBreakHyphen/>"), std::string::npos);
    EXPECT_NE(document.find("\xC2\xA0"), std::string::npos);
    EXPECT_NE(document.find("<w:footnoteReference w:id=\"2\"/>"), std::string::npos);
}

TEST(DocxWriter, PicturesAndObjects)
{
    txtest::TempFolder folder("docxpictures");
    // A placeable metafile (detected from its data) is stored as WMF.
    const std::string placeable = "d7cdc69a0000000000000a000a00a00800000000d14e"
                                  "010009000003";
    ASSERT_EQ(ToDocx(folder, "{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000000d49484452}"
                             "{\\pict\\picwgoal100\\pichgoal100 " +
                                 placeable + "}\\par}"),
              0);
    const std::string rels = Part(folder, "word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("media/Image1.png"), std::string::npos);
    EXPECT_NE(rels.find(".wmf\""), std::string::npos) << rels;
    EXPECT_EQ(rels.find("Image2.\""), std::string::npos);
    EXPECT_EQ(Part(folder, "word/media/Image1.png").substr(0, 4), "\x89PNG");

    // The class name of an object is escaped in its ProgID.
    txtest::TempFolder object("docxobject");
    ASSERT_EQ(ToDocx(object, "{\\rtf1 {\\object\\objemb\\objw100\\objh100{\\*\\objclass A\"&B}"
                             "{\\*\\objdata 0105000002000000040000004100000000000000000000000400000001020304"
                             "0105000000000000}{\\result {\\pict\\pngblip 89504e470d0a1a0a0000000d49484452}}}\\par}"),
              0);
    const std::string document = Part(object, "word/document.xml");
    EXPECT_NE(document.find("ProgID=\"A&quot;&amp;B\""), std::string::npos) << document;
}

TEST(DocxWriter, ShapesAndBackground)
{
    const std::string document =
        DocumentOf("{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fillColor}"
                   "{\\sv 255}}}}}{\\shp{\\*\\shpinst\\shpleft1440\\shptop720\\shpright2880\\shpbottom1440"
                   "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn wzName}{\\sv a<b}}}} x\\par}");
    // Shape colours hold red in the low byte: 255 is red.
    EXPECT_NE(document.find("<w:background w:color=\"FF0000\""), std::string::npos);
    EXPECT_NE(document.find("style=\"position:absolute;margin-left:72.00pt;margin-top:36.00pt;margin-bottom:72.00pt;"
                            "margin-right:144.00pt;width:72.00pt;height:36.00pt;"),
              std::string::npos)
        << document;
    EXPECT_NE(document.find("title=\"a&lt;b\""), std::string::npos);
}
