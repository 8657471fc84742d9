// RTF output of the model's elements, byte for byte, and the document writer.
#include "platform/bedrock/SystemUtils.h"
#include "rtf/RtfElements.h"
#include "rtf/RtfStyle.h"
#include "rtf/writer/RtfDocumentWriter.h"
#include "rtf_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    class RtfWriterTest : public ::testing::Test
    {
    protected:
        RtfWriterTest() : m_oWriter(m_oDocument, L"", L"")
        {
            m_oState.m_pDocument = &m_oDocument;
            m_oState.m_pRtfWriter = &m_oWriter;
        }
        RtfWriteState State(int32_t type = RT_Body) const { return m_oState.WithType(type); }

        RtfDocument m_oDocument;
        RtfDocumentWriter m_oWriter;
        RtfWriteState m_oState;
    };

    RtfTextItemPtr Paragraph(const std::wstring& text)
    {
        auto paragraph = std::make_shared<RtfParagraph>();
        auto run = std::make_shared<RtfChar>();
        run->m_sText = text;
        paragraph->AddItem(run);
        return paragraph;
    }

    // Unsets APPLICATION_NAME for the scope, or sets it.
    struct ApplicationName
    {
        explicit ApplicationName(const char* value)
        {
            const char* old = std::getenv("APPLICATION_NAME");
            if (old) saved = old, had = true;
            if (value)
                setenv("APPLICATION_NAME", value, 1);
            else
                unsetenv("APPLICATION_NAME");
        }
        ~ApplicationName()
        {
            if (had)
                setenv("APPLICATION_NAME", saved.c_str(), 1);
            else
                unsetenv("APPLICATION_NAME");
        }
        std::string saved;
        bool had = false;
    };
}

TEST_F(RtfWriterTest, DocumentPropertiesAndTimes)
{
    RtfDocumentProperty properties;
    EXPECT_EQ(properties.WriteRtf(State()), L"\\ansi\\deftab720\\viewscale100\\spltpgpar1\\htmautsp");
    properties.m_eFootnoteRestart = 2;
    properties.m_eFootnotePlacement = 3;
    properties.m_nAnsiCodePage = 1251;
    properties.m_bMirrorMargins = 0;
    EXPECT_EQ(properties.WriteRtf(State()),
              L"\\ansi\\ansicpg1251\\deftab720\\viewscale100\\margmirror0\\ftnrestart\\ftntj\\spltpgpar1\\htmautsp");
    properties.m_eCodePage = 2;
    properties.m_bMirrorMargins = 5;
    properties.m_eFootnoteRestart = 1;
    properties.m_eFootnotePlacement = 0;
    properties.m_bHtmlAutoSpace = 0;
    EXPECT_EQ(properties.WriteRtf(State()), L"\\mac\\deftab720\\viewscale100\\margmirror\\ftnrstpg\\spltpgpar1");

    RtfTime time;
    EXPECT_EQ(time.WriteRtf(State()), L"");
    time.m_nYear = 2024;
    time.m_nMonth = 3;
    EXPECT_EQ(time.WriteRtf(State()), L"\\yr2024\\mo3");
}

TEST_F(RtfWriterTest, InformationCarriesTheApplication)
{
    RtfInformation information;
    information.m_sTitle = L"Report";
    {
        ApplicationName unset(nullptr);
        EXPECT_EQ(information.WriteRtf(State()), L"{\\info{\\title Report}{\\*\\userprops {\\propname "
                                                 L"Application}\\proptype30{\\staticval Quillstack/6.0.1.37}}}");
    }
    {
        ApplicationName set("Editor");
        information.m_oCreateTime.m_nYear = 2024;
        information.m_oCreateTime.m_nMonth = 3;
        EXPECT_EQ(information.WriteRtf(State()), L"{\\info{\\title Report}{\\creatim\\yr2024\\mo3}{\\*\\userprops "
                                                 L"{\\propname Application}\\proptype30{\\staticval "
                                                 L"Editor/6.0.1.37}}}");
    }
}

TEST_F(RtfWriterTest, FontColourAndRevisionTables)
{
    RtfFontTable fonts;
    EXPECT_EQ(fonts.WriteRtf(State()), L"");
    RtfFont font;
    fonts.AddItem(font);
    EXPECT_EQ(fonts.WriteRtf(State()), L"{\\fonttbl}");
    font.m_nID = 2;
    font.m_eFontFamily = 2;
    font.m_nCharset = 0;
    font.m_sFontName = L"Times New Roman";
    EXPECT_EQ(font.WriteRtf(State(RT_FontTable)), L"{\\f2\\froman\\fcharset0\\fprq2 Times New Roman;}");
    EXPECT_EQ(font.WriteRtf(State()), L"\\f2");

    m_oDocument.m_oColorTable.AddItem(RtfColor(255, 0, 0));
    m_oDocument.m_oColorTable.AddItem(RtfColor(0, 0, 255));
    EXPECT_EQ(m_oDocument.m_oColorTable.WriteRtf(State()),
              L"{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
    EXPECT_EQ(RtfColor(0, 0, 255).WriteRtf(State()), L"\\c2");

    RtfRevisionTable authors;
    EXPECT_EQ(authors.WriteRtf(State()), L"");
    authors.AddItem(L"Ann");
    authors.AddItem(L"Bob");
    EXPECT_EQ(authors.WriteRtf(State()), L"{\\*\\revtbl {Unknown;}{Ann;}{Bob;}}");
}

TEST_F(RtfWriterTest, TablesReadFromRtfAreNotDoubled)
{
    // A model read from RTF keeps the automatic colour and the first author
    // "Unknown" as the first entries of its tables.
    ASSERT_TRUE(
        rtftest::Read(m_oDocument, "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}{\\*\\revtbl {Unknown;}{Ann;}} x}"));
    EXPECT_EQ(m_oDocument.m_oColorTable.WriteRtf(State()), L"{\\colortbl;\\red1\\green2\\blue3;}");
    EXPECT_EQ(m_oDocument.m_oRevisionTable.WriteRtf(State()), L"{\\*\\revtbl {Unknown;}{Ann;}}");
}

TEST_F(RtfWriterTest, StylesAndLists)
{
    auto normal = std::make_shared<RtfParagraphStyle>();
    normal->m_nID = 0;
    normal->m_sName = L"Normal";
    EXPECT_EQ(normal->WriteRtf(State()), L"{\\s0 Normal;}");
    auto bold = std::make_shared<RtfCharStyle>();
    bold->m_nID = 10;
    bold->m_nBasedOn = 0;
    bold->m_sName = L"Normal Bold";
    bold->m_oCharProp.m_bBold = 1;
    EXPECT_EQ(bold->WriteRtf(State()), L"{\\*\\cs10\\b\\sbasedon0 Normal Bold;}");
    bold->m_bHidden = 0;
    EXPECT_NE(bold->WriteRtf(State()).find(L"\\shidden0"), std::wstring::npos);

    auto a = std::make_shared<RtfParagraphStyle>();
    a->m_nID = 0;
    a->m_sName = L"A";
    auto b = std::make_shared<RtfParagraphStyle>();
    b->m_nID = 1;
    b->m_sName = L"B";
    RtfStyleTable styles;
    styles.AddItem(a);
    styles.AddItem(b);
    EXPECT_EQ(styles.WriteRtf(State()), L"{\\stylesheet{\\s0 A;}\n\n{\\s1 B;}\n\n}");

    auto table = std::make_shared<RtfTableStyle>();
    table->m_nID = 11;
    table->m_sName = L"T";
    table->m_aConditions[0] = std::make_shared<RtfTableStyle>();
    table->m_aConditions[0]->m_nID = 12;
    table->m_aConditions[0]->m_sName = L"T1";
    const std::wstring written = table->WriteRtf(State());
    EXPECT_EQ(written.rfind(L"{\\*\\ts11\\tsrowd", 0), 0u);
    EXPECT_EQ(written.find(L"\\trowd"), std::wstring::npos);  // the table-style mode leaves it out
    EXPECT_NE(written.find(L" T;}{\\*\\ts12\\tsrowd"), std::wstring::npos);

    RtfListLevelProperty level;
    level.m_nNumberType = 0;
    level.m_nJustification = 0;
    level.m_sText = std::wstring{L'\x02', L'\x00', L'.'};
    level.m_sNumber = std::wstring{L'\x01'};
    EXPECT_EQ(level.WriteRtf(State()), L"{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0{\\leveltext "
                                       L"\\'02\\'00.;}{\\levelnumbers \\'01;}}");
    RtfListProperty list;
    list.m_nID = 7;
    list.m_nTemplateId = 100;
    list.m_bListSimple = 1;
    list.m_sName = L"L";
    EXPECT_EQ(list.WriteRtf(State()), L"\\list\\listtemplateid100\\listsimple1{\\listname L;}\\listid7");
    list.m_bListHybrid = 1;
    EXPECT_EQ(list.WriteRtf(State()), L"\\list\\listtemplateid100\\listhybrid{\\listname L;}\\listid7");

    RtfListOverrideTable overrides;
    RtfListOverrideProperty item;
    item.m_nListID = 7;
    item.m_nIndex = 1;
    overrides.AddItem(item);
    overrides.AddItem(RtfListOverrideProperty());
    EXPECT_EQ(overrides.WriteRtf(State()),
              L"{\\*\\listoverridetable{\\listoverride\\listid7\\ls1\\listoverridecount0}{}}");

    RtfListOverrideProperty::ListOverrideLevels levels;
    levels.m_aOverrideLevels.resize(3);
    levels.m_aOverrideLevels[1].m_nLevelIndex = 0;
    levels.m_aOverrideLevels[2].m_nLevelIndex = 2;
    levels.m_aOverrideLevels[2].m_nStart = 5;
    EXPECT_EQ(levels.WriteRtf(State()),
              L"\\listoverridecount2{\\lfolevel\\listoverrideformat0{\\listlevel{\\leveltext ;}{\\levelnumbers ;}}}"
              L"{\\lfolevel\\listoverrideformat2\\listoverridestartat5{\\listlevel{\\leveltext ;}{\\levelnumbers ;}}}");

    RtfListTable lists;
    lists.m_aPictureList.push_back(std::make_shared<RtfShape>());
    EXPECT_EQ(lists.WriteRtf(State()), L"");
}

TEST_F(RtfWriterTest, CharacterPropertiesAndRuns)
{
    RtfCharProperty properties;
    properties.m_bBold = 1;
    properties.m_bItalic = 0;
    properties.m_nFontSize = 24;
    properties.m_nFont = 2;
    EXPECT_EQ(properties.WriteRtf(State()), L"\\b\\f2\\fs24\\i0");
    RtfCharProperty spacing;
    spacing.m_nCharacterSpacing = -12;
    EXPECT_EQ(spacing.WriteRtf(State()), L"\\expndtw-12\\expnd-2");
    const struct
    {
        int32_t kind;
        const wchar_t* word;
    } underlines[] = {{6, L"\\uldb"}, {9, L"\\ulnone"}, {0, L""}, {19, L""}};
    for (const auto& u : underlines)
    {
        RtfCharProperty underline;
        underline.m_eUnderline = u.kind;
        EXPECT_EQ(underline.WriteRtf(State()), u.word);
    }

    RtfChar run;
    run.m_sText = L"A{B}";
    run.m_oProperty.m_bBold = 1;
    EXPECT_EQ(run.WriteRtf(State()), L"{\\b A\\'7bB\\'7d}");
    EXPECT_EQ(run.WriteRtf(State(RT_Nested)), L"\\b A\\'7bB\\'7d");
    EXPECT_EQ(run.WriteRtf(State(RT_PlainItems)), L"A\\'7bB\\'7d");
    RtfChar plain;
    plain.m_sText = L"x";
    EXPECT_EQ(plain.WriteRtf(State()), L"{ x}");
    plain.m_sText.clear();
    EXPECT_EQ(plain.WriteRtf(State()), L"");
    plain.m_sText = L"\\tab";
    plain.m_bEscapeText = 0;
    EXPECT_EQ(plain.WriteRtf(State()), L"{ \\tab}");

    RtfCharSpecial tab;
    tab.m_eType = RtfCharSpecial::rsc_tab;
    EXPECT_EQ(tab.WriteRtf(State()), L"{\\tab}");
    tab.m_eType = RtfCharSpecial::rsc_Formula;
    EXPECT_EQ(tab.WriteRtf(State()), L"{\\|}");
}

TEST_F(RtfWriterTest, FieldsBookmarksAnnotationsAndNotes)
{
    RtfField field;
    field.m_eMode = 1;
    field.m_pInstruction->m_pTextItems->AddItem(Paragraph(L"PAGE"));
    field.m_pResult->m_pTextItems->AddItem(Paragraph(L"3"));
    EXPECT_EQ(field.WriteRtf(State()),
              L"{\\field \\flddirty {\\*\\fldinst \\pard\\plain{ PAGE}}{\\fldrslt \\pard\\plain{ 3}}}");
    RtfField empty;
    EXPECT_EQ(empty.WriteRtf(State()), L"{\\field {\\*\\fldinst }{\\fldrslt }}");

    OOXFieldBegin begin;
    begin.m_bDirty = 1;
    begin.m_bLock = 0;
    EXPECT_EQ(begin.WriteRtf(State()), L"{\\field \\flddirty\\fldlock0{\\*\\fldinst");
    EXPECT_EQ(OOXFieldBegin().WriteRtf(State()), L"{\\field {\\*\\fldinst");
    EXPECT_EQ(OOXFieldSeparate().WriteRtf(State()), L"}{\\fldrslt");
    EXPECT_EQ(OOXFieldEnd().WriteRtf(State()), L"}}");

    RtfBookmarkStart start;
    start.m_sName = L"b1";
    start.m_nFirstColumn = 0;
    start.m_nLastColumn = 2;
    EXPECT_EQ(start.WriteRtf(State()), L"{\\*\\bkmkstart\\bkmkcolf0\\bkmkcoll2 b1}");
    RtfBookmarkEnd end;
    end.m_sName = L"b1";
    EXPECT_EQ(end.WriteRtf(State()), L"{\\*\\bkmkend b1}");

    RtfAnnotElem reference(3);
    reference.m_sValue = L"7";
    EXPECT_EQ(reference.WriteRtf(State()), L"{\\*\\atnref 7}");
    EXPECT_EQ(RtfAnnotElem(9).WriteRtf(State()), L"");

    RtfFootnote note;
    note.m_oContent->AddItem(Paragraph(L"a"));
    note.m_oContent->AddItem(Paragraph(L"b"));
    EXPECT_EQ(note.WriteRtf(State()), L"{\\chftn{\\footnote\\pard\\plain{ a}\\par\\pard\\plain{ b}}}");
    note.m_bEndNote = 1;
    EXPECT_EQ(note.WriteRtf(State()).rfind(L"{\\chftn{\\footnote\\ftnalt\\pard", 0), 0u);
}

TEST_F(RtfWriterTest, BordersShadingTabsAndFrames)
{
    RtfBorder border{1, 10, RtfUndefined, 2};
    EXPECT_EQ(border.WriteRtf(), L"\\brdrs\\brdrw10\\brdrcf2");
    RtfBorder outside{40, 0, 0, 0};
    EXPECT_EQ(outside.WriteRtf(), L"\\brdrcf0");

    RtfShading cell{13, 2000, RtfUndefined, 5};
    EXPECT_EQ(cell.WriteRtf(RtfShading::Variant::Cell), L"\\clshdng2000\\clshdrawnil\\clcbpat5\\clcbpatraw5");
    EXPECT_EQ(cell.WriteRtf(RtfShading::Variant::Paragraph), L"\\shading2000\\cbpat5");
    EXPECT_EQ(RtfShading().WriteRtf(RtfShading::Variant::Row), L"");
    RtfShading dark{7, RtfUndefined, RtfUndefined, RtfUndefined};
    EXPECT_EQ(dark.WriteRtf(RtfShading::Variant::Row), L"\\trbgdkhor");
    EXPECT_EQ(dark.WriteRtf(RtfShading::Variant::Char), L"\\chbgdkhoriz");

    RtfTab tab;
    tab.m_eLeader = 1;
    tab.m_eKind = 3;
    EXPECT_EQ(tab.WriteRtf(State()), L"");
    tab.m_nTab = 720;
    EXPECT_EQ(tab.WriteRtf(State()), L"\\tldot\\tqc\\tx720");
    tab.m_eKind = 5;
    EXPECT_EQ(tab.WriteRtf(State()), L"\\tldot\\tb720");

    RtfFrame frame;
    EXPECT_EQ(frame.WriteRtf(State()), L"");
    frame.m_nHPos = -120;
    frame.m_nVPos = 0;
    EXPECT_EQ(frame.WriteRtf(State()), L"\\posnegx-120\\posnegy0");
}

TEST_F(RtfWriterTest, ParagraphsAndContainers)
{
    RtfParagraph paragraph;
    paragraph.AddItem(
        std::static_pointer_cast<RtfChar>(std::static_pointer_cast<RtfParagraph>(Paragraph(L"x"))->m_aArray[0]));
    EXPECT_EQ(paragraph.WriteRtf(State(RT_PlainItems)), L"x");
    EXPECT_EQ(paragraph.WriteRtf(State()), L"\\pard\\plain{ x}");

    const struct
    {
        void (*set)(RtfParagraphProperty&);
        const wchar_t* expected;
    } cases[] = {
        {[](RtfParagraphProperty& p) { p.m_nItap = 1; }, L""},
        {[](RtfParagraphProperty& p) { p.m_nItap = 2; }, L"\\itap2"},
        {[](RtfParagraphProperty& p) { p.m_eAlign = 7; }, L"\\qk10"},
        {[](RtfParagraphProperty& p) { p.m_eAlign = 9; }, L""},
        {[](RtfParagraphProperty& p) { p.m_bSnapToGrid = 0; }, L"\\nosnaplinegrid"},
        {[](RtfParagraphProperty& p) { p.m_bSnapToGrid = 1; }, L"\\nosnaplinegrid0"},
        {[](RtfParagraphProperty& p) { p.m_nListId = 3; }, L""},
        {[](RtfParagraphProperty& p) { p.m_nListId = 3, p.m_nListLevel = 0; }, L"\\ls3\\ilvl0"},
        {[](RtfParagraphProperty& p) {
             p.m_oBorderBox = RtfBorder{1, 10, RtfUndefined, RtfUndefined};
         },
         L"\\box\\brdrs\\brdrw10"},
        {[](RtfParagraphProperty& p)
         {
             p.m_oBorderBox = RtfBorder{1, 10, RtfUndefined, RtfUndefined};
             p.m_oBorderTop = RtfBorder{4, RtfUndefined, RtfUndefined, RtfUndefined};
             p.m_oBorderBar = RtfBorder{1, RtfUndefined, RtfUndefined, RtfUndefined};
         },
         L"\\brdrt\\brdrdb\\brdrbar\\brdrs"},
    };
    for (const auto& c : cases)
    {
        RtfParagraphProperty properties;
        c.set(properties);
        EXPECT_EQ(properties.WriteRtf(State()), c.expected);
    }

    TextItemContainer container;
    container.AddItem(Paragraph(L"a"));
    container.AddItem(std::make_shared<RtfTable>());
    container.AddItem(Paragraph(L"b"));
    container.AddItem(Paragraph(L"c"));
    EXPECT_EQ(container.WriteRtf(State()), L"\\pard\\plain{ a}\\par\n\n\\pard\\plain{ b}\\par\\pard\\plain{ c}");
}

TEST_F(RtfWriterTest, ListNumberTextIsABullet)
{
    RtfListLevelProperty level;
    level.m_nNumberType = 0;
    level.m_nFollow = 0;
    RtfListProperty list;
    list.m_nID = 5;
    list.AddItem(level);
    m_oDocument.m_oListTable.AddItem(list);
    RtfListOverrideProperty item;
    item.m_nListID = 5;
    item.m_nIndex = 1;
    m_oDocument.m_oListOverrideTable.AddItem(item);
    RtfParagraphProperty properties;
    properties.m_nListId = 1;
    properties.m_nListLevel = 0;
    EXPECT_EQ(properties.WriteRtf(State()), L"\\ls1\\ilvl0{\\listtext\\pard\\plain\\'95\\tab}");
    properties.m_nListId = 2;
    EXPECT_EQ(properties.WriteRtf(State()), L"\\ls2\\ilvl0");
}

TEST_F(RtfWriterTest, SectionProperties)
{
    RtfSectionProperty section;
    section.SetDefault();
    section.m_nPageWidth = 12240;
    const std::wstring first = section.WriteRtf(State(RT_FirstSection));
    EXPECT_EQ(first.rfind(L"\\paperw12240", 0), 0u);
    EXPECT_NE(first.find(L"\\sectd"), std::wstring::npos);
    for (const wchar_t* word : {L"\\pgwsxn", L"\\pghsxn", L"\\marglsxn", L"\\margrsxn", L"\\guttersxn"})
        EXPECT_EQ(first.find(word), std::wstring::npos) << word;
    const std::wstring body = section.WriteRtf(State());
    EXPECT_EQ(body.rfind(L"\\sectd", 0), 0u);
    EXPECT_EQ(body.find(L"\\paperw"), std::wstring::npos);

    RtfSectionProperty columns;
    columns.m_nColumnNumber = 1;
    columns.m_aCols.resize(2);
    EXPECT_EQ(columns.WriteRtf(State()).find(L"\\colno"), std::wstring::npos);
    columns.m_nColumnNumber = 2;
    columns.m_aCols[0].m_nColumnWidth = 100;
    columns.m_aCols[1].m_nColumnSpaceToRightOfCol = 5;
    EXPECT_NE(columns.WriteRtf(State()).find(L"\\cols2\\colno1\\colw100\\colno2\\colsr5"), std::wstring::npos);

    RtfSectionProperty headers;
    headers.m_pHeaderFirst = std::make_shared<TextItemContainer>();
    headers.m_pHeaderFirst->AddItem(Paragraph(L"h"));
    headers.m_eFootnoteNumberingFormat = 22;
    const std::wstring withHeader = headers.WriteRtf(State());
    EXPECT_NE(withHeader.find(L"{\\headerf\\pard\\plain{ h}\\par}"), std::wstring::npos);
    EXPECT_EQ(withHeader.find(L"{\\headerr"), std::wstring::npos);
    EXPECT_EQ(withHeader.find(L"\\sftnn"), std::wstring::npos);

    headers.m_pOldSectionProp = std::make_shared<RtfSectionProperty>();
    EXPECT_NE(headers.WriteRtf(State()).find(L"{\\*\\oldsprops\\sectd"), std::wstring::npos);
}

TEST_F(RtfWriterTest, TablesRowsAndCells)
{
    auto row = std::make_shared<RtfTableRow>();
    for (int i = 0; i < 2; ++i)
    {
        auto cell = std::make_shared<RtfTableCell>();
        cell->AddItem(Paragraph(i == 0 ? L"a" : L"b"));
        row->AddItem(cell);
        RtfCellProperty definition;
        definition.m_nCellx = 1000 * (i + 1);
        row->m_oProperty.m_aCells.AddItem(definition);
    }
    // Table borders the RTF did not set are "none".
    const std::wstring none = L"\\trbrdrt\\brdrnone\\trbrdrl\\brdrnone\\trbrdrb\\brdrnone\\trbrdrr\\brdrnone"
                              L"\\trbrdrh\\brdrnone\\trbrdrv\\brdrnone";
    RtfTable table;
    table.AddItem(row);
    EXPECT_EQ(table.WriteRtf(State()), L"\n\n\\trowd\\trautofit1" + none +
                                           L"\\clftsWidth0\\cellx1000\\clftsWidth0\\cellx2000"
                                           L"\\pard\\plain{ a}\\cell\\pard\\plain{ b}\\cell\\row\n");
    const std::wstring nested = row->WriteRtf(State(RT_Nested));
    EXPECT_NE(nested.find(L"\\nestcell{\\nonesttables  }{\\*\\nesttableprops\\trowd"), std::wstring::npos);
    EXPECT_NE(nested.find(L"\\nestrow}{\\nonesttables \\par}"), std::wstring::npos);
    EXPECT_EQ(RtfTable().WriteRtf(State()), L"\n\n");

    RtfRowProperty style;
    EXPECT_EQ(style.WriteRtf(State(RT_TableStyle)), L"\\trautofit1" + none);
    RtfTableProperty position;
    position.m_nHPos = 0;
    position.m_nAutoFit = 0;
    EXPECT_EQ(position.WriteRtf(State()), L"\\trautofit0\\trautofit0\\tposnegx0" + none);

    // A cell definition without a right edge gets one behind the previous.
    RtfRowProperty edges;
    edges.m_aCells.AddItem(RtfCellProperty());
    RtfCellProperty wide;
    wide.m_eWidthUnits = 3;
    wide.m_nWidth = 500;
    edges.m_aCells.AddItem(wide);
    const std::wstring written = edges.WriteRtf(State());
    EXPECT_NE(written.find(L"\\cellx1440"), std::wstring::npos);
    EXPECT_NE(written.find(L"\\cellx1940"), std::wstring::npos);
    EXPECT_EQ(written.find(L"-2147483648"), std::wstring::npos);
}

TEST_F(RtfWriterTest, ShapePropertiesInOrderAndForm)
{
    RtfShape shape;
    EXPECT_EQ(shape.WriteRtfProperties(State()), L"");
    shape.Prop(ShapeProp::fFilled) = 0;
    EXPECT_EQ(shape.WriteRtfProperties(State()), L"{\\sp{\\sn fFilled}{\\sv 0}}");
    shape.Prop(ShapeProp::fFilled) = 1;
    shape.Prop(ShapeProp::fLine) = 0;
    EXPECT_EQ(shape.WriteRtfProperties(State()), L"{\\sp{\\sn fLine}{\\sv 0}}");
    shape.Prop(ShapeProp::fLine) = RtfUndefined;

    const struct
    {
        ShapeProp prop;
        int32_t value;
        const wchar_t* expected;
    } values[] = {
        {ShapeProp::dxWrapDistLeft, 114, L"{\\sp{\\sn dxWrapDistLeft}{\\sv 72390}}"},
        {ShapeProp::fillOpacity, 50, L"{\\sp{\\sn fillOpacity}{\\sv 32768}}"},
        {ShapeProp::fillOpacity, 33, L"{\\sp{\\sn fillOpacity}{\\sv 21626}}"},
        // A product past 32 bits is computed in 64.
        {ShapeProp::fillOpacity, 100000, L"{\\sp{\\sn fillOpacity}{\\sv 65536000}}"},
        {ShapeProp::fillAngle, 90, L"{\\sp{\\sn fillAngle}{\\sv 5898240}}"},
        {ShapeProp::fillAngle, -90, L"{\\sp{\\sn fillAngle}{\\sv -5898240}}"},
    };
    for (const auto& v : values)
    {
        RtfShape one;
        one.Prop(v.prop) = v.value;
        EXPECT_EQ(one.WriteRtfProperties(State()), v.expected);
    }

    RtfShape lists;
    lists.m_aFillShadeColors = {{255, 100}, {0, 0}};
    lists.m_aPoints = {{0, 0}, {21600, 21600}};
    lists.m_aSegments = {16384, 1, 32768};
    EXPECT_EQ(lists.WriteRtfProperties(State()),
              L"{\\sp{\\sn pVerticies}{\\sv 8;2;(0,0);(21600,21600)}}{\\sp{\\sn pSegmentInfo}{\\sv "
              L"2;3;16384;1;32768}}{\\sp{\\sn fillShadeColors}{\\sv 8;2;(0,0);(255,65536)}}");
    EXPECT_EQ(lists.m_aFillShadeColors.front().first, 0);

    RtfShape gtext;
    gtext.m_sGtextUNICODE = L"x";
    gtext.Prop(ShapeProp::gtextSize) = 36;
    gtext.m_sSigSetupId = L"id";
    EXPECT_EQ(gtext.WriteRtfProperties(State()), L"");
    gtext.Prop(ShapeProp::fGtext) = 1;
    gtext.m_sGtextFont = L"Missing";
    EXPECT_EQ(gtext.WriteRtfProperties(State()), L"{\\sp{\\sn fGtext}{\\sv 1}}{\\sp{\\sn gtextFont}{\\sv \\u77*\\u105*"
                                                 L"\\u115*\\u115*\\u105*\\u110*\\u103*}}{\\sp{\\sn "
                                                 L"gtextUNICODE}{\\sv \\u120*}}{\\sp{\\sn gtextSize}{\\sv 36}}");
}

TEST_F(RtfWriterTest, ShapeForms)
{
    auto picture = std::make_shared<RtfPicture>();
    picture->m_eDataType = RtfPicture::dt_png;
    picture->m_sDataFile = L"/nonexistent/picture.png";
    RtfShape frame;
    frame.Prop(ShapeProp::shapeType) = 75;
    frame.m_eAnchorTypeShape = 1;
    frame.m_oPicture = picture;
    frame.Prop(ShapeProp::shpright) = 200;
    frame.Prop(ShapeProp::shpbottom) = 100;
    const std::wstring inlinePicture = frame.WriteRtf(State());
    EXPECT_EQ(inlinePicture.rfind(L"{\\*\\shppict{\\pict", 0), 0u);
    EXPECT_NE(inlinePicture.find(L"}{\\nonshppict{\\pict\\picscalex100\\picscaley100\\picw200\\pich100\\picwgoal200"
                                 L"\\pichgoal100\\wmetafile8 }}"),
              std::wstring::npos);
    picture->m_eDataType = RtfPicture::dt_wmf;
    EXPECT_EQ(frame.WriteRtf(State()).rfind(L"{\\pict", 0), 0u);

    RtfShape floating;
    floating.Prop(ShapeProp::shapeType) = 1;
    floating.Prop(ShapeProp::shpleft) = 0;
    floating.Prop(ShapeProp::shptop) = 0;
    floating.Prop(ShapeProp::shpright) = 200;
    floating.Prop(ShapeProp::shpbottom) = 100;
    floating.Prop(ShapeProp::rotation) = 5898240;
    const std::wstring rotated = floating.WriteRtf(State());
    EXPECT_NE(rotated.find(L"\\shpleft50\\shptop-50\\shpbottom150\\shpright150"), std::wstring::npos);
    EXPECT_EQ(floating.Prop(ShapeProp::shpleft), 0);
    EXPECT_EQ(floating.Prop(ShapeProp::shpright), 200);
    floating.Prop(ShapeProp::rotation) = 30 * 65536;
    EXPECT_NE(floating.WriteRtf(State()).find(L"\\shpleft0\\shptop0\\shpbottom100\\shpright200"), std::wstring::npos);

    RtfShape pseudo;
    pseudo.Prop(ShapeProp::shapeType) = 1;
    pseudo.m_eAnchorTypeShape = 0;
    pseudo.Prop(ShapeProp::fillType) = 2;
    const std::wstring written = pseudo.WriteRtf(State());
    EXPECT_NE(written.find(L"\\shpleft0\\shptop0"), std::wstring::npos);
    EXPECT_EQ(written.find(L"fillBlip"), std::wstring::npos);

    RtfShape untyped;
    untyped.m_oCharProperty.m_bBold = 1;
    EXPECT_EQ(untyped.WriteRtf(State()), L"");
}

TEST_F(RtfWriterTest, PicturesObjectsAndMath)
{
    RtfPicture picture;
    EXPECT_EQ(picture.WriteRtf(State()), L"");
    picture.m_eDataType = RtfPicture::dt_png;
    picture.m_sDataFile = L"/nonexistent/a.png";
    picture.m_nWidth = 200;
    picture.m_nHeight = 100;
    EXPECT_EQ(picture.WriteRtf(State()),
              L"{\\pict\\picscalex100\\picscaley100\\picw200\\pich100\\pngblip " + RtfDocumentWriter::Marker(0) + L"}");
    picture.m_dScaleX = 1e12;
    EXPECT_EQ(picture.WriteRtf(State()).find(L"\\picscalex"), std::wstring::npos);

    RtfOle object;
    object.m_eObjectKind = 1;
    object.m_nWidth = 10;
    object.m_nHeight = 20;
    object.m_sDataFile = L"/nonexistent/object.bin";
    EXPECT_EQ(object.WriteRtf(State()),
              L"{\\object\\objemb\\objsetsize\\objw10\\objh20{\\*\\objdata " + RtfDocumentWriter::Marker(2) + L"}}");

    RtfMath math;
    EXPECT_EQ(math.WriteRtf(State()), L"");
    math.SetRtfName("mrad");
    auto child = std::make_shared<RtfMath>();
    child->SetRtfName("mdeg");
    math.AddItem(child);
    EXPECT_EQ(math.WriteRtf(State()), L"{\\mmath{\\mrad{\\mdeg}}}");
}

TEST_F(RtfWriterTest, WrittenTextIsSevenBitAndNamesNoFile)
{
    // Text that looks like an embedded-file reference, in every place where
    // a text reaches the output, stays text: the writer reads only files it
    // registered itself.
    const std::wstring forged = L"{\\*filename /etc/passwd\\*end}\x01"
                                L"0\x02\u00e9";
    txtest::TempFolder folder("rtfforge");
    RtfDocument document;
    document.m_oRevisionTable.AddItem(forged);
    auto paragraph = std::make_shared<RtfParagraph>();
    auto run = std::make_shared<RtfChar>();
    run->m_sText = forged;
    paragraph->AddItem(run);
    auto shape = std::make_shared<RtfShape>();
    shape->Prop(ShapeProp::shapeType) = 136;
    shape->Prop(ShapeProp::fGtext) = 1;
    shape->m_sGtextFont = forged;
    paragraph->AddItem(shape);
    auto object = std::make_shared<RtfOle>();
    object->m_nWidth = object->m_nHeight = 10;
    object->m_sObjectClass = forged;
    object->m_sDataFile = L"/nonexistent";
    paragraph->AddItem(object);
    auto annotation = std::make_shared<RtfAnnotElem>(4);
    annotation->m_sValue = forged;
    paragraph->AddItem(annotation);
    document.m_aSections[0].m_pSection->AddItem(paragraph);
    const std::wstring output = folder.Path(L"out.rtf");
    RtfDocumentWriter writer(document, output, folder.Subfolder(L"work"));
    ASSERT_TRUE(writer.Save());
    const std::string bytes = folder.Read(L"out.rtf");
    EXPECT_EQ(bytes.find("root:"), std::string::npos);
    EXPECT_EQ(bytes.find("726f6f74"), std::string::npos);  // "root" in hexadecimal
    for (unsigned char c : bytes.substr(0, bytes.size() - 1))
        ASSERT_LT(c, 0x80);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\n}\n") + '\0');
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(txtest::ListTree(folder.Native("work")).empty());
}

TEST_F(RtfWriterTest, DocumentWriterSectionsAndEmbeddedFiles)
{
    txtest::TempFolder folder("rtfwrite");
    const std::wstring png = folder.Write(L"a.png", std::string("\x89PNG\r\n\x1a\n", 8));
    RtfDocument document;
    auto first = std::make_shared<RtfSection>();
    first->m_oProperty.m_nPageWidth = 12240;
    first->AddItem(Paragraph(L"one"));
    auto empty = std::make_shared<RtfSection>();
    auto last = std::make_shared<RtfSection>();
    auto paragraph = std::make_shared<RtfParagraph>();
    auto picture = std::make_shared<RtfPicture>();
    picture->m_eDataType = RtfPicture::dt_png;
    picture->m_sDataFile = png;
    paragraph->AddItem(picture);
    last->AddItem(paragraph);
    last->AddItem(Paragraph(L"two"));
    // A new document holds one empty section: it becomes the first.
    ASSERT_EQ(document.m_aSections.GetCount(), 1);
    document.m_aSections[0].m_pSection = first;
    document.m_aSections.AddItem(_section{empty});
    document.m_aSections.AddItem(_section{last});
    RtfDocumentWriter writer(document, folder.Path(L"out.rtf"), L"");
    ASSERT_TRUE(writer.Save());
    const std::string bytes = folder.Read(L"out.rtf");
    // Items after an empty section are written; every section but the
    // last ends with "\sect"; the first carries the document page setup.
    EXPECT_NE(bytes.find("{ one}\\par\\sect\\sectd"), std::string::npos);
    EXPECT_EQ(rtftest::Count(bytes, "\\sect\\sectd"), 2u) << bytes;
    EXPECT_EQ(rtftest::Count(bytes, "\\paperw"), 1u);
    EXPECT_NE(bytes.find("\\pngblip 89504e470d0a1a0a}"), std::string::npos);
    EXPECT_NE(bytes.find("{ two}\\par\n}\n"), std::string::npos);
    EXPECT_TRUE(document.m_aSections.m_aArray.empty());

    // No body item: header and trailer only.
    RtfDocument nothing;
    RtfDocumentWriter bare(nothing, folder.Path(L"bare.rtf"), L"");
    ASSERT_TRUE(bare.Save());
    const std::string bareBytes = folder.Read(L"bare.rtf");
    EXPECT_EQ(bareBytes.find("\\sectd"), std::string::npos);
    EXPECT_EQ(bareBytes.substr(bareBytes.size() - 6), std::string("\n\n\n}\n") + '\0');

    // An output that cannot be created fails and leaves nothing.
    RtfDocument third;
    RtfDocumentWriter failing(third, folder.Path(L"missing/folder/out.rtf"), L"");
    EXPECT_FALSE(failing.Save());
}

TEST(RtfConversion, DocxToRtfIsNotAvailableYet)
{
    txtest::TempFolder folder("docx2rtf");
    RtfConversionContext context;
    context.m_sTempFolder = folder.Subfolder(L"work");
    EXPECT_EQ(ConvertDocxToRtf(context, folder.Path(L"out.rtf"), folder.Subfolder(L"package")), kRtfConversionFailed);
    EXPECT_TRUE(folder.Read(L"out.rtf").empty());
    EXPECT_TRUE(txtest::ListTree(folder.Native("work")).empty());
}
