// The smallest elements of the body: range marks and run-content leaves, read
// and written back with the exact text of their writers (blanks included).
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/properties/Tab.h"
#include "ooxml/docx/sections/PgNum.h"
#include "ooxml/docx/tests/docx_test_support.h"

using namespace OOX::Logic;
using docxtest::Written;

namespace
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* written;
    };

    template<class T, size_t N>
    void ExpectAll(const Case (&cases)[N])
    {
        for (const Case& c : cases)
            EXPECT_EQ(Written<T>(c.xml), c.written) << docxtest::Narrow(c.xml);
    }
}

TEST(DocxRangeMarks, BookmarksAndCommentRanges)
{
    const Case starts[] = {
        {L"<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/>", L"<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\" />"},
        // Attributes in member order whatever the input order; ids are
        // numbers, the name is text (escaped).
        {L"<w:bookmarkStart w:name='a&amp;\"b' w:colLast='3' w:id='12x' w:colFirst='-1'/>",
         L"<w:bookmarkStart w:colFirst=\"-1\" w:colLast=\"3\" w:id=\"12\" w:name=\"a&amp;&quot;b\" />"},
        // The legacy id, a later name winning; the displacement is read with
        // its schema spelling (capital B); other letter cases give next.
        {L"<w:bookmarkStart aml:id='5' w:id='7' w:displacedByCustomXml='prev'/>",
         L"<w:bookmarkStart w:displacedByCustomXml=\"prev\" w:id=\"7\" />"},
        {L"<w:bookmarkStart w:id='7' aml:id='5' w:displacedByCustomXml='PREV'/>",
         L"<w:bookmarkStart w:displacedByCustomXml=\"next\" w:id=\"5\" />"},
        // Children are passed over.
        {L"<w:bookmarkStart w:id='1'><w:r/></w:bookmarkStart>", L"<w:bookmarkStart w:id=\"1\" />"},
    };
    ExpectAll<CBookmarkStart>(starts);

    const Case ends[] = {
        {L"<w:bookmarkEnd w:id=\"0\"/>", L"<w:bookmarkEnd w:id=\"0\"  />"},
        {L"<w:bookmarkEnd/>", L"<w:bookmarkEnd  />"},
        {L"<w:bookmarkEnd aml:id='9'/>", L"<w:bookmarkEnd w:id=\"9\"  />"},
    };
    ExpectAll<CBookmarkEnd>(ends);
    EXPECT_EQ(Written<CCommentRangeStart>(L"<w:commentRangeStart w:id='-3'/>"),
              L"<w:commentRangeStart w:id=\"-3\"  />");
    EXPECT_EQ(Written<CCommentRangeEnd>(L"<w:commentRangeEnd/>"), L"<w:commentRangeEnd  />");

    // The DOM reader takes no legacy id.
    EXPECT_FALSE(docxtest::FromNode<CBookmarkEnd>(L"<w:bookmarkEnd aml:id='9'/>")->m_oId.IsSet());
}

TEST(DocxRangeMarks, PermissionMoveCustomXmlAndProofing)
{
    const Case perm[] = {
        {L"<w:permStart w:id='1' w:edGrp='everyone'/>", L"<w:permStart w:edGrp=\"everyone\" w:id=\"1\" />"},
        {L"<w:permStart w:id='12x&amp;' w:edGrp='Editors' w:ed='me'/>",
         L"<w:permStart w:ed=\"me\" w:edGrp=\"everyone\" w:id=\"12x&amp;\" />"},
    };
    ExpectAll<CPermStart>(perm);
    EXPECT_EQ(Written<CPermEnd>(L"<w:permEnd w:id='1'/>"), L"<w:permEnd w:id=\"1\" />");

    EXPECT_EQ(Written<CMoveFromRangeStart>(
                  L"<w:moveFromRangeStart w:name='m' w:id='4' w:date='yesterday' w:author='A&lt;B' qsuserid='u'/>"),
              L"<w:moveFromRangeStart w:author=\"A&lt;B\" w:date=\"yesterday\" w:id=\"4\" w:name=\"m\" "
              L"qsuserid=\"u\" />");
    EXPECT_EQ(Written<CMoveToRangeEnd>(L"<w:moveToRangeEnd w:id='4' aml:id='5'/>"),
              L"<w:moveToRangeEnd w:id=\"4\"  />");
    EXPECT_EQ(Written<CCustomXmlInsRangeEnd>(L"<w:customXmlInsRangeEnd/>"), L"<w:customXmlInsRangeEnd  />");
    EXPECT_EQ(Written<CCustomXmlInsRangeEnd>(L"<w:customXmlInsRangeEnd w:author='a' w:id='2'/>"),
              L"<w:customXmlInsRangeEnd w:id=\"2\"  />");
    EXPECT_EQ(Written<CCustomXmlDelRangeStart>(
                  L"<w:customXmlDelRangeStart qsuserid='u' w:id='1' w:date='d' w:author='a' w:x='1'/>"),
              L"<w:customXmlDelRangeStart w:author=\"a\" w:date=\"d\" w:id=\"1\" qsuserid=\"u\" />");

    const Case proof[] = {
        {L"<w:proofErr w:type='spellEnd'/>", L"<w:proofErr w:type=\"spellEnd\" />"},
        {L"<w:proofErr w:type='SpellStart'/>", L"<w:proofErr w:type=\"spellStart\" />"},
        {L"<w:proofErr/>", L"<w:proofErr />"},
    };
    ExpectAll<CProofErr>(proof);
}

TEST(DocxLeaves, TextLeavesEscapeOnWriting)
{
    const Case text[] = {
        {L"<w:t></w:t>", L"<w:t></w:t>"},
        {L"<w:t xml:space='preserve'> a &amp; b </w:t>", L"<w:t xml:space=\"preserve\"> a &amp; b </w:t>"},
        {L"<w:t xml:space='Preserve'> x </w:t>", L"<w:t xml:space=\"default\"> x </w:t>"},
        {L"<w:t>&lt;&#x1;&gt;</w:t>", L"<w:t>&lt; &gt;</w:t>"},
    };
    ExpectAll<CText>(text);
    EXPECT_EQ(Written<CInstrText>(L"<w:instrText xml:space='preserve'> HYPERLINK \"a&amp;b\" </w:instrText>"),
              L"<w:instrText xml:space=\"preserve\"> HYPERLINK &quot;a&amp;b&quot; </w:instrText>");
    EXPECT_EQ(Written<CDelText>(L"<w:delText>x</w:delText>"), L"<w:delText>x</w:delText>");
    EXPECT_EQ(Written<CDelInstrText>(L"<w:delInstrText>x</w:delInstrText>"), L"<w:delInstrText>x</w:delInstrText>");

    // Text built by code is held plain and escaped once when written.
    CText oText;
    oText.m_sText = L"a<b&c";
    EXPECT_EQ(oText.ToXmlText(), L"<w:t>a&lt;b&amp;c</w:t>");
}

TEST(DocxLeaves, BreaksSymbolsTabsAndReferences)
{
    const Case br[] = {
        {L"<w:br/>", L"<w:br w:clear=\"none\" w:type=\"textWrapping\" />"},
        {L"<w:br w:type='page' w:clear='all'/>", L"<w:br w:type=\"page\" />"},
        {L"<w:br w:clear='left'/>", L"<w:br w:clear=\"left\" w:type=\"textWrapping\" />"},
    };
    ExpectAll<CBr>(br);

    const Case sym[] = {
        {L"<w:sym w:char='f0b7' w:font='Symbol'/>", L"<w:sym w:char=\"F0B7\" w:font=\"Symbol\" />"},
        {L"<w:sym w:char='2a'/>", L"<w:sym w:char=\"002A\" />"},
        {L"<w:sym w:char='xxF0B7'/>", L"<w:sym w:char=\"F0B7\" />"},
        {L"<w:sym w:char='' w:font='a&quot;b'/>", L"<w:sym w:char=\"0000\" w:font=\"a&quot;b\" />"},
        {L"<w:sym w:char='zz12'/>", L"<w:sym w:char=\"0000\" />"},
    };
    ExpectAll<CSym>(sym);

    EXPECT_EQ(Written<CPTab>(L"<w:ptab w:relativeTo='margin' w:alignment='Center' w:leader='dot'/>"),
              L"<w:ptab w:alignment=\"left\" w:leader=\"dot\" w:relativeTo=\"margin\" />");

    const Case footnotes[] = {
        {L"<w:footnoteReference w:customMarkFollows='on' w:id='3'/>",
         L"<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"3\" />"},
        {L"<w:footnoteReference/>", L"<w:footnoteReference />"},
        {L"<w:footnoteReference w:customMarkFollows='yes'/>", L"<w:footnoteReference w:customMarkFollows=\"0\" />"},
    };
    ExpectAll<CFootnoteReference>(footnotes);
    EXPECT_EQ(Written<CEndnoteReference>(L"<w:endnoteReference w:id='1'/>"), L"<w:endnoteReference w:id=\"1\" />");
    EXPECT_EQ(Written<CCommentReference>(L"<w:commentReference w:id='2' w:id='3'/>"),
              L"<w:commentReference w:id=\"2\" />");
}

TEST(DocxLeaves, EmptyLeavesAndTheirKinds)
{
    struct Leaf
    {
        std::unique_ptr<OOX::WritingElement> element;
        const wchar_t* written;
        OOX::EElementType kind;
    };
    XmlUtils::CXmlLiteReader r;
    ASSERT_TRUE(docxtest::OnRoot(r, L"<w:ruby><w:rubyPr/><w:rt><w:r><w:t>x</w:t></w:r></w:rt></w:ruby>"));
    Leaf leaves[] = {
        {std::make_unique<CRuby>(r), L"<w:ruby />", OOX::et_Logic_CRuby},
        {std::make_unique<CCr>(), L"<w:cr />", OOX::et_Logic_CCr},
        {std::make_unique<CYearShort>(), L"<w:yearShort />", OOX::et_Logic_CYearShort},
        {std::make_unique<CContinuationSeparator>(), L"<w:continuationSeparator />",
         OOX::et_Logic_CContinuationSeparator},
        {std::make_unique<CLastRenderedPageBreak>(), L"<w:lastRenderedPageBreak />",
         OOX::et_Logic_CLastRenderedPageBreak},
        {std::make_unique<CTab>(), L"<w:tab />", OOX::et_Logic_CTab},
        {std::make_unique<CPgNum>(), L"<w:pgNum />", OOX::et_Logic_CPgNum},
    };
    for (const Leaf& leaf : leaves)
    {
        EXPECT_EQ(leaf.element->ToXmlText(), leaf.written);
        EXPECT_EQ(leaf.element->ElementKind(), leaf.kind);
    }
    // The ruby's content was passed over: the reader stands on its end.
    EXPECT_FALSE(r.ReadNextNode());
}
