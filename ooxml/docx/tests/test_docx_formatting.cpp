// The formatting of the word-processing model: the property holders (borders,
// shading, colours, fonts, underline, spacing, indentation, tabs, numbering
// references) and the run, paragraph and section property sets as they are
// read by both readers, merged and written back; run properties inside a run;
// the revision records of the property sets.
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/properties/Bidi.h"
#include "ooxml/docx/properties/ParagraphPieces.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/PropertyHolders.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/sections/PageSettings.h"
#include "ooxml/docx/sections/SectionHolders.h"
#include "ooxml/docx/sections/SectionProperty.h"
#include "ooxml/docx/tests/docx_test_support.h"

#include <gtest/gtest.h>

using namespace OOX::Logic;
using docxtest::FromNode;
using docxtest::Read;
using docxtest::Written;

namespace
{
    // The attribute text of a holder read from the element.
    template<class T>
    std::wstring HolderText(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(docxtest::OnRoot(oReader, sXml));
        const T holder(oReader);
        const std::wstring sText = holder.ToXmlText();
        // Written into a part, the holder appends the same text after what the
        // part already holds.
        std::wstring sPart = L"<w:x ";
        static_cast<const ComplexTypes::ComplexType&>(holder).AppendXmlText(sPart);
        EXPECT_EQ(sPart, L"<w:x " + sText);
        return sText;
    }
}

TEST(DocxFormatting, HolderTexts)
{
    struct Case
    {
        std::wstring (*text)(const std::wstring&);
        const wchar_t* xml;
        const wchar_t* written;
    };
    using namespace ComplexTypes::Word;
    const Case cases[] = {
        // Borders: table order; a shade of two hexadecimal digits, the rest
        // ignored; an unknown style written "none"; "auto" size 0.
        {&HolderText<CBorder>, L"<w:top w:val='single' w:color='FF0000' w:themeShade='bf' w:sz='4'/>",
         L"w:color=\"ff0000\" w:sz=\"4\" w:themeShade=\"BF\" w:val=\"single\" "},
        {&HolderText<CBorder>, L"<w:top w:themeTint='1F0' w:val='zigzag?' w:sz='auto'/>",
         L"w:sz=\"0\" w:themeTint=\"1F\" w:val=\"none\" "},
        {&HolderText<CBorder>, L"<w:top w:color='f00' x:sz='3'/>", L"w:color=\"ff0000\" "},
        // Fonts: texts escaped; only "w:cstheme" in lower case.
        {&HolderText<CFonts>, L"<w:rFonts w:ascii='A&amp;&quot;B' w:csTheme='majorBidi' w:hAnsi=''/>",
         L"w:ascii=\"A&amp;&quot;B\" w:hAnsi=\"\" "},
        // Underline: colour first.
        {&HolderText<CUnderline>, L"<w:u w:val='words' w:color='00FF00'/>", L"w:color=\"00ff00\" w:val=\"words\" "},
        // Indentation: the older names read as the current ones.
        {&HolderText<CInd>, L"<w:ind w:left='720' w:hanging='360' w:firstLine='10'/>",
         L"w:firstLine=\"10\" w:hanging=\"360\" w:start=\"720\" "},
        // Spacing: a negative length is held as its size.
        {&HolderText<CSpacing>, L"<w:spacing w:after='-240'/>", L"w:after=\"240\" "},
        // Page size: height before width; a negative height held as its size.
        {&HolderText<CPageSz>, L"<w:pgSz w:w='12240' w:h='-15840'/>", L"w:h=\"15840\" w:w=\"12240\" "},
        // The holders that write straight into a part's text, with escaped
        // texts, units converted and nothing set.
        {&HolderText<CShading>, L"<w:shd w:val='clear' w:color='auto' w:fill='D9D9D9'/>",
         L"w:color=\"auto\" w:fill=\"d9d9d9\" w:val=\"clear\" "},
        {&HolderText<CColor>, L"<w:color w:val='1F497D' w:themeColor='text2'/>",
         L"w:themeColor=\"text2\" w:val=\"1f497d\" "},
        {&HolderText<CLanguage>, L"<w:lang w:val='ru-RU' w:eastAsia='&lt;x&gt;' w:bidi='ar-SA'/>",
         L"w:bidi=\"ar-SA\" w:eastAsia=\"&lt;x&gt;\" w:val=\"ru-RU\" "},
        {&HolderText<CTrackChange>, L"<w:ins w:id='7' w:author='A &amp; B' w:date='2010-01-01T00:00:00Z'/>",
         L"w:author=\"A &amp; B\" w:date=\"2010-01-01T00:00:00Z\" w:id=\"7\" "},
        {&HolderText<COnOff2<1>>, L"<w:b w:val='false'/>", L"w:val=\"false\" "},
        {&HolderText<COnOff2<1>>, L"<w:b/>", L"w:val=\"true\" "},
        {&HolderText<CTblWidth>, L"<w:tcW w:w='50%' w:type='pct'/>", L"w:type=\"pct\" w:w=\"50%\" "},
        {&HolderText<CTblWidth>, L"<w:tcW w:w='1in'/>", L"w:type=\"dxa\" w:w=\"1440\" "},
        {&HolderText<CHpsMeasure>, L"<w:sz w:val='10.5pt'/>", L"w:val=\"21\" "},
        {&HolderText<CFonts>, L"<w:rFonts/>", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.xml), c.written) << docxtest::Narrow(c.xml);
}

TEST(DocxFormatting, ParagraphPieces)
{
    // Borders in alphabetical order; children of other names dropped.
    EXPECT_EQ(Written<CPBdr>(L"<w:pBdr><w:top w:val='single'/><w:start w:val='single'/><w:bar w:val='dotted'/>"
                             L"<w:top w:val='double'/></w:pBdr>"),
              L"<w:pBdr><w:bar w:val=\"dotted\" /><w:top w:val=\"double\" /></w:pBdr>");
    // Tab stops in document order; an unknown kind reads as "clear".
    EXPECT_EQ(Written<CTabs>(L"<w:tabs><w:tab w:val='left' w:pos='720'/><w:tab w:val='x' w:pos='1440'/></w:tabs>"),
              L"<w:tabs><w:tab w:pos=\"720\" w:val=\"left\" /><w:tab w:pos=\"1440\" w:val=\"clear\" /></w:tabs>");
    EXPECT_EQ(Written<CTabs>(L"<w:tabs/>"), L"<w:tabs></w:tabs>");
    // The older list reference: level and instance, written as w:numPr.
    EXPECT_EQ(FromNode<CNumPr>(L"<w:listPr><w:ilfo w:val='5'/><w:ilvl w:val='1'/></w:listPr>")->ToXmlText(),
              L"<w:numPr><w:ilvl w:val=\"1\" /><w:numId w:val=\"5\" /></w:numPr>");
    // Of w:numId and w:ilfo the streaming reader keeps the later one.
    EXPECT_EQ(*Read<CNumPr>(L"<w:numPr><w:ilfo w:val='5'/><w:numId w:val='3'/></w:numPr>")->m_oNumID->m_oVal, 3);
    EXPECT_EQ(*FromNode<CNumPr>(L"<w:numPr><w:ilfo w:val='5'/><w:numId w:val='3'/></w:numPr>")->m_oNumID->m_oVal, 5);
}

TEST(DocxFormatting, RunPropertiesReadAndWritten)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"<w:rPr/>", L"<w:rPr></w:rPr>"},
        // An on/off property without a value is on.
        {L"<w:rPr><w:b/><w:i w:val='0'/><w:sz w:val='24'/></w:rPr>",
         L"<w:rPr><w:b w:val=\"true\" /><w:i w:val=\"false\" /><w:sz w:val=\"24\" /></w:rPr>"},
        // An off double strike is written like an off strike: a run can
        // cancel its style's double strike.
        {L"<w:rPr><w:dstrike w:val='0'/><w:strike w:val='false'/></w:rPr>",
         L"<w:rPr><w:dstrike w:val=\"false\" /><w:strike w:val=\"false\" /></w:rPr>"},
        // The character style wins over a paragraph style of either order;
        // a paragraph style alone is the character style.
        {L"<w:rPr><w:pStyle w:val='A'/><w:rStyle w:val='B'/></w:rPr>", L"<w:rPr><w:rStyle w:val=\"B\" /></w:rPr>"},
        {L"<w:rPr><w:rStyle w:val='B'/><w:pStyle w:val='A'/></w:rPr>", L"<w:rPr><w:rStyle w:val=\"B\" /></w:rPr>"},
        {L"<w:rPr><w:pStyle w:val='A'/></w:rPr>", L"<w:rPr><w:rStyle w:val=\"A\" /></w:rPr>"},
        // The character width after the vertical alignment.
        {L"<w:rPr><w:webHidden/><w:w w:val='80'/><w:vertAlign w:val='superscript'/></w:rPr>",
         L"<w:rPr><w:vertAlign w:val=\"superscript\" /><w:w w:val=\"80\" /><w:webHidden w:val=\"true\" /></w:rPr>"},
        // A revision record holds the former properties; one inside it is
        // dropped; the author is escaped.
        {L"<w:rPr><w:rPrChange w:id='3' w:author='A&amp;&quot;B' w:date='2020-01-01T00:00:00Z'><w:rPr><w:b/>"
         L"<w:rPrChange w:id='4'/></w:rPr></w:rPrChange></w:rPr>",
         L"<w:rPr><w:rPrChange w:author=\"A&amp;&quot;B\" w:date=\"2020-01-01T00:00:00Z\" w:id=\"3\" ><w:rPr>"
         L"<w:b w:val=\"true\" /></w:rPr></w:rPrChange></w:rPr>"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Written<CRunProperty>(c.xml), c.written) << docxtest::Narrow(c.xml);
        EXPECT_EQ(FromNode<CRunProperty>(c.xml)->ToXmlText(), c.written) << docxtest::Narrow(c.xml);
    }
    // Of two children of a name the streaming reader keeps the last, the
    // DOM reader the first.
    const wchar_t* sTwice = L"<w:rPr><w:sz w:val='20'/><w:sz w:val='24'/></w:rPr>";
    EXPECT_EQ(Written<CRunProperty>(sTwice), L"<w:rPr><w:sz w:val=\"24\" /></w:rPr>");
    EXPECT_EQ(FromNode<CRunProperty>(sTwice)->ToXmlText(), L"<w:rPr><w:sz w:val=\"20\" /></w:rPr>");
}

TEST(DocxFormatting, RunPropertiesInsideARun)
{
    OOX::CDocxFlat oFlat;
    // A w:t inside a property element of a run's properties is the run's
    // text, before the properties; read on their own the properties ignore
    // it.
    const auto pRun = Read<CRun>(L"<w:r><w:rPr><w:b><w:t>x</w:t></w:b></w:rPr></w:r>", &oFlat);
    ASSERT_EQ(pRun->m_arrItems.size(), 2u);
    EXPECT_EQ(pRun->m_arrItems[0]->ElementKind(), OOX::et_Logic_CText);
    EXPECT_EQ(static_cast<const CText*>(pRun->m_arrItems[0])->m_sText, L"x");
    EXPECT_EQ(pRun->m_arrItems[1]->ElementKind(), OOX::et_Logic_CRunProperty);
    ASSERT_NE(pRun->m_oRunProperty, nullptr);
    EXPECT_TRUE(pRun->m_oRunProperty->m_oBold.IsSet());
    const auto pAlone = Read<CRunProperty>(L"<w:rPr><w:b><w:t>x</w:t></w:b></w:rPr>");
    EXPECT_EQ(pAlone->ToXmlText(), L"<w:rPr><w:b w:val=\"true\" /></w:rPr>");

    // Two sets: the first and the merged one are children, the merged one
    // is in force (the second wins where both are set).
    const auto pTwo = Read<CRun>(
        L"<w:r><w:rPr><w:b/><w:sz w:val='20'/></w:rPr><w:rPr><w:sz w:val='24'/><w:i/></w:rPr><w:t>y</w:t></w:r>",
        &oFlat);
    ASSERT_EQ(pTwo->m_arrItems.size(), 3u);
    ASSERT_EQ(pTwo->m_oRunProperty, pTwo->m_arrItems[1]);
    EXPECT_EQ(pTwo->m_oRunProperty->ToXmlText(),
              L"<w:rPr><w:b w:val=\"true\" /><w:i w:val=\"true\" /><w:sz w:val=\"24\" /></w:rPr>");
    EXPECT_EQ(pTwo->ToXmlText(), L"<w:r ><w:rPr><w:b w:val=\"true\" /><w:i w:val=\"true\" /><w:sz w:val=\"24\" />"
                                 L"</w:rPr><w:t>y</w:t></w:r>");
}

TEST(DocxFormatting, MergedRunProperties)
{
    const auto pFirst = Read<CRunProperty>(L"<w:rPr><w:rFonts w:ascii='A' w:hAnsi='B'/><w:b/>"
                                           L"<w:rPrChange w:id='1'/></w:rPr>");
    const auto pSecond = Read<CRunProperty>(L"<w:rPr><w:rFonts w:cs='C'/><w:b w:val='0'/>"
                                            L"<w:rPrChange w:id='2'/></w:rPr>");
    // The second set's fonts whole; the revision records dropped.
    EXPECT_EQ(CRunProperty::MergeProperties(*pFirst, *pSecond).ToXmlText(),
              L"<w:rPr><w:b w:val=\"false\" /><w:rFonts w:cs=\"C\" /></w:rPr>");
}

TEST(DocxFormatting, ParagraphProperties)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"<w:pPr/>", L"<w:pPr></w:pPr>"},
        // The older list reference is written under the current name.
        {L"<w:pPr><w:listPr><w:ilvl w:val='2'/><w:ilfo w:val='1'/></w:listPr></w:pPr>",
         L"<w:pPr><w:numPr><w:ilvl w:val=\"2\" /><w:numId w:val=\"1\" /></w:numPr></w:pPr>"},
        // Run properties after the style, the section before the shading.
        {L"<w:pPr><w:shd w:val='clear' w:fill='FF0000'/><w:sectPr/><w:rPr><w:b/></w:rPr><w:pStyle w:val='S'/>"
         L"</w:pPr>",
         L"<w:pPr><w:pStyle w:val=\"S\" /><w:rPr><w:b w:val=\"true\" /></w:rPr><w:sectPr ></w:sectPr>"
         L"<w:shd w:fill=\"ff0000\" w:val=\"clear\" /></w:pPr>"},
        // Inside a revision record neither run nor section properties.
        {L"<w:pPr><w:pPrChange w:id='1' w:author='&lt;me&gt;'><w:pPr><w:jc w:val='center'/><w:rPr><w:b/></w:rPr>"
         L"<w:sectPr/></w:pPr></w:pPrChange></w:pPr>",
         L"<w:pPr><w:pPrChange w:author=\"&lt;me&gt;\" w:id=\"1\" ><w:pPr><w:jc w:val=\"center\" /></w:pPr>"
         L"</w:pPrChange></w:pPr>"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Written<CParagraphProperty>(c.xml), c.written) << docxtest::Narrow(c.xml);
        EXPECT_EQ(FromNode<CParagraphProperty>(c.xml)->ToXmlText(), c.written) << docxtest::Narrow(c.xml);
    }

    // Merging: indentations combined (the second's where both set one),
    // run properties the second's whole, a revision record of either side.
    const auto pFirst = Read<CParagraphProperty>(L"<w:pPr><w:ind w:start='720' w:end='10'/><w:rPr><w:b/></w:rPr>"
                                                 L"<w:pPrChange w:id='1'/><w:spacing w:line='240' "
                                                 L"w:lineRule='auto'/></w:pPr>");
    const auto pSecond = Read<CParagraphProperty>(L"<w:pPr><w:ind w:hanging='360' w:end='20'/><w:rPr><w:i/>"
                                                  L"</w:rPr><w:spacing w:line='360'/></w:pPr>");
    EXPECT_EQ(CParagraphProperty::MergeProperties(*pFirst, *pSecond).ToXmlText(),
              L"<w:pPr><w:ind w:end=\"20\" w:hanging=\"360\" w:start=\"720\" /><w:pPrChange w:id=\"1\" ><w:pPr>"
              L"</w:pPr></w:pPrChange><w:rPr><w:i w:val=\"true\" /></w:rPr><w:spacing w:line=\"360\" "
              L"w:lineRule=\"auto\" /></w:pPr>");
}

TEST(DocxFormatting, BidirectionalContainers)
{
    EXPECT_EQ(Written<CBdo>(L"<w:bdo/>"), L"<w:bdo w:val=\"ltr\"></w:bdo>");
    EXPECT_EQ(Written<CDir>(L"<w:dir/>"), L"<w:dir></w:dir>");
    // Nesting of any depth is read and written in order; w:dir takes
    // block content, w:bdo drops it.
    const wchar_t* sNested = L"<w:dir w:val='rtl'><w:bdo w:val='rtl'><w:dir><w:r><w:t>a</w:t></w:r></w:dir>"
                             L"<w:p/></w:bdo><w:p/></w:dir>";
    const wchar_t* sWritten = L"<w:dir w:val=\"rtl\"><w:bdo w:val=\"rtl\"><w:dir><w:r ><w:t>a</w:t></w:r></w:dir>"
                              L"</w:bdo><w:p ></w:p></w:dir>";
    EXPECT_EQ(Written<CDir>(sNested), sWritten);
    // The DOM reader of w:dir reads what the streaming reader reads (less
    // the revision containers, as the other DOM readers).
    EXPECT_EQ(FromNode<CDir>(sNested)->ToXmlText(), sWritten);
    EXPECT_EQ(FromNode<CDir>(L"<w:dir w:val='ltr'><w:ins/><w:r/></w:dir>")->ToXmlText(),
              L"<w:dir w:val=\"ltr\"><w:r ></w:r></w:dir>");
}

TEST(DocxFormatting, SectionProperties)
{
    // Alphabetical order of the children; references in document order.
    EXPECT_EQ(Written<CSectionProperty>(
                  L"<w:sectPr><w:headerReference w:type='default' r:id='rId1'/><w:headerReference w:type='first' "
                  L"r:id='rId2'/><w:footerReference w:type='default' r:id='rId3'/><w:type w:val='nextPage'/>"
                  L"<w:pgSz w:w='12240' w:h='15840'/><w:pgMar w:top='1440' w:left='-1440'/><w:cols w:space='0.5in'/>"
                  L"<w:docGrid w:linePitch='360'/><w:titlePg/></w:sectPr>"),
              L"<w:sectPr ><w:cols w:space=\"720\" ></w:cols><w:docGrid w:linePitch=\"360\" />"
              L"<w:footerReference r:id=\"rId3\" w:type=\"default\" /><w:headerReference r:id=\"rId1\" "
              L"w:type=\"default\" /><w:headerReference r:id=\"rId2\" w:type=\"first\" /><w:pgMar w:left=\"1440\" "
              L"w:top=\"1440\" /><w:pgSz w:h=\"15840\" w:w=\"12240\" /><w:titlePg w:val=\"true\" /><w:type "
              L"w:val=\"nextPage\" /></w:sectPr>");
    EXPECT_EQ(Written<CSectionProperty>(L"<w:sectPr/>"), L"<w:sectPr ></w:sectPr>");
    // A revision record keeps no references and no nested record.
    EXPECT_EQ(Written<CSectionProperty>(L"<w:sectPr><w:sectPrChange w:id='1' w:author='a&amp;b'><w:sectPr>"
                                        L"<w:headerReference w:type='default' r:id='rId1'/><w:sectPrChange/>"
                                        L"<w:titlePg/></w:sectPr></w:sectPrChange></w:sectPr>"),
              L"<w:sectPr ><w:sectPrChange w:author=\"a&amp;b\" w:id=\"1\" ><w:sectPr ><w:titlePg w:val=\"true\" />"
              L"</w:sectPr></w:sectPrChange></w:sectPr>");
    // Page borders: bottom, left, right, top.
    EXPECT_EQ(Written<CPageBorders>(L"<w:pgBorders><w:top w:val='single'/><w:left w:val='single'/>"
                                    L"<w:bottom w:val='single'/><w:right w:val='single'/></w:pgBorders>"),
              L"<w:pgBorders ><w:bottom w:val=\"single\" /><w:left w:val=\"single\" /><w:right w:val=\"single\" />"
              L"<w:top w:val=\"single\" /></w:pgBorders>");
}
