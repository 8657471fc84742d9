// Paragraphs and runs: their ids, the text of w:t (trimmed or preserved),
// the run-content dispatch, properties in force and the building operations.
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/tests/docx_test_support.h"

using namespace OOX::Logic;

namespace
{
    // The texts of the run's text leaves, and whether each is marked preserve.
    std::vector<std::wstring> Texts(const CRun& oRun)
    {
        std::vector<std::wstring> texts;
        for (const OOX::WritingElement* p : oRun.m_arrItems)
            if (p->ElementKind() == OOX::et_Logic_CText) texts.push_back(static_cast<const CText*>(p)->m_sText);
        return texts;
    }
}

TEST(DocxRun, TextIsTrimmedAtTheEdgesUnlessPreserved)
{
    struct Case
    {
        const wchar_t* xml;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {L"<w:r><w:t> two words </w:t></w:r>", {L"two words"}},
        {L"<w:r><w:t xml:space='preserve'> two words </w:t></w:r>", {L" two words "}},
        {L"<w:r><w:t xml:space='PRESERVE'> x </w:t></w:r>", {L"x"}},
        {L"<w:r><w:t>   </w:t></w:r>", {}},
        {L"<w:r><w:t/></w:r>", {}},
        // Text nodes around CDATA: only the element's edges are trimmed.
        {L"<w:r><w:t> a <![CDATA[b]]> c </w:t></w:r>", {L"a ", L"b", L" c"}},
        // An element inside w:t is run content; the blanks around it stay.
        {L"<w:r><w:t> a <w:br/> b </w:t></w:r>", {L"a ", L" b"}},
        // An element the dispatch does not know is passed over, and the text
        // after it is read on.
        {L"<w:r><w:t>a<w:unknown>hidden</w:unknown>b</w:t></w:r>", {L"a", L"b"}},
        // Blanks alone after a child element are no text.
        {L"<w:r><w:t>a<w:unknown/>  \n</w:t></w:r>", {L"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(*docxtest::Read<CRun>(c.xml)), c.texts) << docxtest::Narrow(c.xml);

    // A text with blanks at its edges is written so that it reads back the same.
    const auto pRun = docxtest::Read<CRun>(L"<w:r><w:t> a <![CDATA[b]]> c </w:t></w:r>");
    const std::wstring sWritten = pRun->ToXmlText();
    EXPECT_EQ(sWritten,
              L"<w:r ><w:t xml:space=\"preserve\">a </w:t><w:t>b</w:t><w:t xml:space=\"preserve\"> c</w:t></w:r>");
    EXPECT_EQ(docxtest::Read<CRun>(sWritten)->ToXmlText(), sWritten);

    // A character XML cannot hold is written as a space: at an edge the text
    // is marked preserve, so that the space reads back.
    const std::wstring sControl = docxtest::Read<CRun>(L"<w:r><w:t>\x3a\x3</w:t></w:r>")->ToXmlText();
    EXPECT_EQ(sControl, L"<w:r ><w:t xml:space=\"preserve\">\x3a </w:t></w:r>");
    EXPECT_EQ(docxtest::Read<CRun>(sControl)->ToXmlText(), sControl);
}

TEST(DocxRun, TheDocumentsSpaceDefaultHoldsForItsRuns)
{
    OOX::CDocx oDocx;
    OOX::CDocument oDocument(&oDocx);
    ASSERT_EQ(oDocx.m_pDocument, &oDocument);
    oDocument.m_oSpace = SimpleTypes::CXmlSpace<0>(std::wstring(L"preserve"));
    EXPECT_EQ(Texts(*docxtest::Read<CRun>(L"<w:r><w:t> x </w:t></w:r>", &oDocx)), std::vector<std::wstring>{L" x "});
    // A run without a document (as in notes) has no default.
    EXPECT_EQ(Texts(*docxtest::Read<CRun>(L"<w:r><w:t> x </w:t></w:r>")), std::vector<std::wstring>{L"x"});

    OOX::CDocxFlat oFlat;
    oFlat.m_oSpace = SimpleTypes::CXmlSpace<0>(std::wstring(L"preserve"));
    EXPECT_EQ(Texts(*docxtest::Read<CRun>(L"<w:r><w:t> y </w:t></w:r>", &oFlat)), std::vector<std::wstring>{L" y "});
}

TEST(DocxRun, ContentPropertiesAndIds)
{
    const auto pRun = docxtest::Read<CRun>(
        L"<w:r w:rsidR='00ab12CD' w:rsidRPr='12'><w:rPr><w:b/></w:rPr><w:rPr/><w:yearShort/><w:tab/>"
        L"<w:fldChar w:fldCharType='begin'/><w:instrText>PAGE</w:instrText><w:unknown/></w:r>");
    ASSERT_TRUE(pRun->m_oRsidR.IsSet());
    EXPECT_EQ(pRun->m_oRsidR->GetValue(), 0x00AB12CD);
    EXPECT_EQ(pRun->m_oRsidRPr->GetValue(), 0);
    // Two w:rPr: both are children, the merged one (the second object) is in
    // force and written once, first.
    ASSERT_EQ(pRun->m_arrItems.size(), 6u);
    EXPECT_EQ(pRun->m_oRunProperty, pRun->m_arrItems[1]);
    EXPECT_EQ(pRun->m_arrItems[2]->ElementKind(), OOX::et_Logic_CYearShort);
    EXPECT_EQ(pRun->ToXmlText(), L"<w:r w:rsidR=\"00AB12CD\" w:rsidRPr=\"00000000\" ><w:rPr><w:b w:val=\"true\" />"
                                 L"</w:rPr><w:yearShort /><w:tab />"
                                 L"<w:fldChar w:fldCharType=\"begin\" /><w:instrText>PAGE</w:instrText></w:r>");

    // The DOM route reads the same content.
    const auto pNode = docxtest::FromNode<CRun>(L"<w:r><w:t>x</w:t><w:yearShort/><w:br w:type='page'/></w:r>");
    EXPECT_EQ(pNode->ToXmlText(), L"<w:r ><w:t>x</w:t><w:yearShort /><w:br w:type=\"page\" /></w:r>");

    // ClearItems keeps nothing.
    CRun oRun;
    oRun.m_arrItems.push_back(new CCr());
    oRun.m_oRsidR = SimpleTypes::CLongHexNumber<0>(std::wstring(L"12345678"));
    oRun.ClearItems();
    EXPECT_EQ(oRun.ToXmlText(), L"<w:r ></w:r>");
}

TEST(DocxParagraph, IdsPropertiesContentAndWriting)
{
    const auto p = docxtest::Read<CParagraph>(
        L"<w:p w14:paraId='0a1b2c3d' w:rsidR='12' w:rsidRDefault='ffffffffff' w14:textId='77777777'>"
        L"<w:pPr/><w:r><w:t>a</w:t></w:r><w:tbl/><mc:AlternateContent/><w:pPr/>"
        L"<w:hlink w:bookmark='b'><w:r><w:t>link</w:t></w:r></w:hlink>"
        L"<w:customXml w:element='x'><w:customXmlPr/><w:r><w:t>inside</w:t></w:r></w:customXml></w:p>");
    EXPECT_EQ(p->ToXmlText(), L"<w:p w:rsidR=\"00000000\" w:rsidRDefault=\"FFFFFFFF\" w14:paraId=\"0A1B2C3D\" "
                              L"w14:textId=\"77777777\" ><w:pPr></w:pPr><w:r ><w:t>a</w:t></w:r>"
                              L"<w:hyperlink w:anchor=\"b\"><w:r ><w:t>link</w:t></w:r></w:hyperlink>"
                              L"<w:r ><w:t>inside</w:t></w:r></w:p>");
    // Both paragraph properties are children; the merged copy is in force.
    size_t nProperties = 0;
    for (const OOX::WritingElement* pItem : p->m_arrItems)
        nProperties += pItem->ElementKind() == OOX::et_Logic_CParagraphProperty;
    EXPECT_EQ(nProperties, 2u);
    ASSERT_NE(p->m_oParagraphProperty, nullptr);
    EXPECT_EQ(p->m_arrItems.back()->ElementKind(), OOX::et_Logic_CRun);

    EXPECT_EQ(docxtest::Written<CParagraph>(L"<w:p/>"), L"<w:p ></w:p>");

    // ClearItems keeps the paragraph and text ids.
    p->ClearItems();
    EXPECT_EQ(p->ToXmlText(), L"<w:p w14:paraId=\"0A1B2C3D\" w14:textId=\"77777777\" ></w:p>");
}

TEST(DocxParagraph, AddTextAndTab)
{
    CParagraph oParagraph;
    oParagraph.AddText(L" one ");
    oParagraph.AddTab();
    oParagraph.AddText(L"", new CRunProperty());
    ASSERT_EQ(oParagraph.m_arrItems.size(), 3u);
    const CRun& first = *static_cast<const CRun*>(oParagraph.m_arrItems[0]);
    ASSERT_EQ(first.m_arrItems.size(), 1u);
    const CRun& last = *static_cast<const CRun*>(oParagraph.m_arrItems[2]);
    ASSERT_EQ(last.m_arrItems.size(), 2u);
    EXPECT_EQ(last.m_oRunProperty, last.m_arrItems[0]);
    EXPECT_EQ(oParagraph.ToXmlText(), L"<w:p ><w:r ><w:t xml:space=\"preserve\"> one </w:t></w:r>"
                                      L"<w:r ><w:tab /></w:r><w:r ><w:rPr></w:rPr><w:t xml:space=\"preserve\"></w:t>"
                                      L"</w:r></w:p>");
}

TEST(DocxParagraph, LegacyAnnotations)
{
    const auto p = docxtest::Read<CParagraph>(
        L"<w:p><aml:annotation aml:id='3' w:type='Word.Bookmark.Start' w:name='b'/>"
        L"<aml:annotation aml:id='3' w:type='Word.Bookmark.End'/>"
        L"<aml:annotation aml:id='4' w:type='Word.Comment'><aml:content><w:p><w:r><w:t>c</w:t></w:r></w:p>"
        L"</aml:content></aml:annotation><aml:annotation w:type='Other'/></w:p>");
    ASSERT_EQ(p->m_arrItems.size(), 3u);
    EXPECT_EQ(p->m_arrItems[0]->ToXmlText(), L"<w:bookmarkStart w:id=\"3\" w:name=\"b\" />");
    EXPECT_EQ(p->m_arrItems[1]->ElementKind(), OOX::et_Logic_CBookmarkEnd);
    EXPECT_EQ(p->m_arrItems[2]->ElementKind(), OOX::et_CComment);

    // In a flat document the comment goes to the document.
    OOX::CDocxFlat oFlat;
    const auto f = docxtest::Read<CParagraph>(
        L"<w:p><aml:annotation aml:id='4' w:type='Word.Comment' aml:author='A'/></w:p>", &oFlat);
    EXPECT_TRUE(f->m_arrItems.empty());
    ASSERT_EQ(oFlat.m_oComments.m_arrComments.size(), 1u);
    EXPECT_EQ(oFlat.m_oComments.m_mapComments.at(4), 0);
}

TEST(DocxRun, InlineNotesOfAFlatDocument)
{
    OOX::CDocxFlat oFlat;
    const auto p = docxtest::Read<CParagraph>(
        L"<w:p><w:r><w:footnote><w:p><w:r><w:t>one</w:t></w:r></w:p></w:footnote><w:t>after</w:t></w:r>"
        L"<w:r><w:footnote><w:p/></w:footnote><w:endnote/></w:r></w:p>",
        &oFlat);
    ASSERT_EQ(oFlat.m_oFootnotes.m_arrNotes.size(), 2u);
    ASSERT_EQ(oFlat.m_oEndnotes.m_arrNotes.size(), 1u);
    EXPECT_EQ(oFlat.m_oFootnotes.m_mapNotes.at(2), oFlat.m_oFootnotes.m_arrNotes[1]);
    EXPECT_EQ(p->ToXmlText(), L"<w:p ><w:r ><w:footnoteReference w:id=\"1\" /><w:t>after</w:t></w:r>"
                              L"<w:r ><w:footnoteReference w:id=\"2\" /><w:endnoteReference w:id=\"1\" /></w:r></w:p>");
    // In a package the note is not kept; the reference stays, without an id.
    OOX::CDocx oDocx;
    EXPECT_EQ(docxtest::Written<CRun>(L"<w:r><w:footnote w:id='5'/></w:r>"), L"<w:r ><w:footnoteReference /></w:r>");
}
