// Attribute holders: XML fragment -> values read -> attribute text written,
// through both the streaming reader and the DOM node.
#include <gtest/gtest.h>

#include <string>

#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "platform/bedrock/Xml.h"

namespace
{
    // Reads the first child of <root> with the holder's streaming
    // constructor, then checks that the reader was left at the element's end
    // (the next element is the sibling <next/>).
    template<class H>
    std::wstring StreamText(const std::wstring& fragment, bool* leftAtEnd = nullptr)
    {
        XmlUtils::CXmlLiteReader reader;
        EXPECT_TRUE(reader.FromString(L"<root>" + fragment + L"<next/></root>"));
        EXPECT_TRUE(reader.ReadNextNode());  // root
        const int depth = reader.GetDepth();
        EXPECT_TRUE(reader.ReadNextSiblingNode(depth));
        H holder(reader);
        if (leftAtEnd) *leftAtEnd = reader.ReadNextSiblingNode(depth) && reader.GetName() == L"next";
        return holder.ToXmlText();
    }

    template<class H>
    std::wstring NodeText(const std::wstring& fragment)
    {
        XmlUtils::CXmlNode node;
        EXPECT_TRUE(node.FromXmlString(fragment));
        H holder(node);
        return holder.ToXmlText();
    }

    struct Case
    {
        const wchar_t* xml;
        const wchar_t* written;
    };

    // Both readers give the same text for every case of the table.
    template<class H, size_t N>
    void CheckBoth(const Case (&cases)[N])
    {
        for (const Case& c : cases)
        {
            bool atEnd = false;
            EXPECT_EQ(StreamText<H>(c.xml, &atEnd), c.written)
                << "stream: " << std::string(c.xml, c.xml + wcslen(c.xml));
            EXPECT_TRUE(atEnd) << "reader not at the element's end";
            EXPECT_EQ(NodeText<H>(c.xml), c.written) << "node: " << std::string(c.xml, c.xml + wcslen(c.xml));
        }
    }
}

TEST(AttributeHolders, BorderFamily)
{
    const Case cases[] = {
        {L"<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>",
         L"w:color=\"auto\" w:space=\"0\" w:sz=\"4\" w:val=\"single\" "},
        {L"<w:bdr w:themeShade=\"bf\" w:themeTint=\"1F0\" w:themeColor=\"accent1\" w:color=\"FF0000\"/>",
         L"w:color=\"ff0000\" w:themeColor=\"accent1\" w:themeShade=\"BF\" w:themeTint=\"1F\" "},
        {L"<w:bdr w:themeTint=\"x\" w:color=\"f00\" w:frame=\"1\" w:shadow=\"off\" w:sz=\"auto\"/>",
         L"w:color=\"ff0000\" w:frame=\"true\" w:shadow=\"false\" w:sz=\"0\" w:themeTint=\"00\" "},
        {L"<w:left w:val=\"noSuchStyle\"/>", L"w:val=\"none\" "},
        {L"<w:left/>", L""},
        {L"<w:left x:val=\"single\" w:Val=\"single\"/>", L""},
        {L"<w:left w:val=\"double\"><w:child w:val=\"single\"/>text</w:left>", L"w:val=\"double\" "},
    };
    CheckBoth<ComplexTypes::Word::CBorder>(cases);

    const Case colors[] = {
        {L"<w:color w:val=\"FF0000\" w:themeTint=\"99\" w:themeColor=\"text1\"/>",
         L"w:themeColor=\"text1\" w:themeTint=\"99\" w:val=\"ff0000\" "},
        {L"<w:color w:val=\"auto\"/>", L"w:val=\"auto\" "},
        {L"<w15:color w:val=\"00ff00\" w:themeShade=\"80\"/>", L"w:themeShade=\"80\" w:val=\"00ff00\" "},
    };
    CheckBoth<ComplexTypes::Word::CColor>(colors);
}

TEST(AttributeHolders, BorderCopyIsDeep)
{
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<w:top w:color=\"112233\" w:sz=\"8\"/>"));
    ComplexTypes::Word::CBorder source(node);
    ComplexTypes::Word::CBorder copy(source);
    EXPECT_EQ(copy.ToXmlText(), L"w:color=\"112233\" w:sz=\"8\" ");
    EXPECT_FALSE(copy.m_oThemeColor.IsSet());
    EXPECT_FALSE(copy.m_oThemeShade.IsSet());
    copy.m_oSz->SetValue(24);
    copy.m_oColor.Reset();
    EXPECT_EQ(source.ToXmlText(), L"w:color=\"112233\" w:sz=\"8\" ");

    // Reading a second element replaces only what it carries.
    ASSERT_TRUE(node.FromXmlString(L"<w:top w:val=\"single\" w:sz=\"2\"/>"));
    source.ReadNode(node);
    EXPECT_EQ(source.ToXmlText(), L"w:color=\"112233\" w:sz=\"2\" w:val=\"single\" ");

    NSCommon::nullable<ComplexTypes::Word::CBorder> held;
    held = source;
    NSCommon::nullable<ComplexTypes::Word::CBorder> heldCopy(held);
    EXPECT_NE(held.GetPointer(), heldCopy.GetPointer());
    EXPECT_EQ(heldCopy->ToXmlText(), source.ToXmlText());
}

TEST(AttributeHolders, CnfFlagsAndMask)
{
    const Case cases[] = {
        {L"<w:cnfStyle w:val=\"100000000001\"/>", L"w:val=\"100000000001\" "},
        {L"<w:cnfStyle w:val=\"10x1\"/>", L"w:val=\"100000000000\" "},
        {L"<w:cnfStyle w:val=\"0000000000001\"/>", L"w:val=\"000000000000\" "},
        {L"<w:cnfStyle w:val=\"1010\"/>", L"w:val=\"101000000000\" "},
        {L"<w:cnfStyle w:val=\"11111111111111\"/>", L"w:val=\"111111111111\" "},
        // Flags and mask are independent; output order is the member order.
        {L"<w:cnfStyle w:oddVBand=\"1\" w:firstRow=\"true\" w:val=\"000100000000\" w:evenHBand=\"0\"/>",
         L"w:evenHBand=\"false\" w:firstRow=\"true\" w:oddVBand=\"true\" w:val=\"000100000000\" "},
        {L"<w:cnfStyle w:firstRow=\"1\"/>", L"w:firstRow=\"true\" "},
    };
    CheckBoth<ComplexTypes::Word::CCnf>(cases);

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<w:cnfStyle w:val=\"100000000001\"/>"));
    ComplexTypes::Word::CCnf cnf(node);
    ASSERT_TRUE(cnf.m_oVal.IsSet());
    EXPECT_EQ(cnf.m_oVal->GetValue(), (1u << 0) | (1u << 11));
    EXPECT_FALSE(cnf.m_oFirstRow.IsSet());
}

TEST(AttributeHolders, LanguageAndLock)
{
    const Case languages[] = {
        {L"<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/>",
         L"w:bidi=\"ar-SA\" w:eastAsia=\"zh-CN\" w:val=\"en-US\" "},
        {L"<w:lang w:val=\"xx-Nowhere\"/>", L"w:val=\"xx-Nowhere\" "},
        {L"<w:lang w:val=\"a&amp;b&quot;\"/>", L"w:val=\"a&amp;b&quot;\" "},
        {L"<w:lang w:val=\"\"/>", L"w:val=\"\" "},
    };
    CheckBoth<ComplexTypes::Word::CLanguage>(languages);

    const Case locks[] = {
        {L"<w:lock/>", L"w:val=\"unlocked\""},
        {L"<w:lock w:val=\"sdtLocked\"/>", L"w:val=\"sdtLocked\""},
        {L"<w:lock w:val=\"contentLocked\" w:other=\"1\"/>", L"w:val=\"contentLocked\""},
    };
    CheckBoth<ComplexTypes::Word::CLock>(locks);
    EXPECT_EQ(ComplexTypes::Word::CLock().m_oVal.GetValue(), SimpleTypes::lockUnlocked);
}

TEST(AttributeHolders, OneValueHolders)
{
    using namespace ComplexTypes::Word;
    CheckBoth<CJc>({{L"<w:jc w:val=\"center\"/>", L"w:val=\"center\" "},
                    {L"<w:jc w:val=\"bogus\"/>", L"w:val=\"left\" "},
                    {L"<w:jc/>", L""}});
    CheckBoth<CJcTable>({{L"<w:jc w:val=\"center\"/>", L"w:val=\"center\" "}});
    CheckBoth<CEdnPos>({{L"<w:pos w:val=\"docEnd\"/>", L"w:val=\"docEnd\" "}});
    CheckBoth<CFtnPos>({{L"<w:pos w:val=\"beneathText\"/>", L"w:val=\"beneathText\" "}});
    CheckBoth<CLevelSuffix>({{L"<w:suff w:val=\"space\"/>", L"w:val=\"space\" "}});
    CheckBoth<CTextDirection>({{L"<w:textDirection w:val=\"tbRl\"/>", L"w:val=\"tbRl\" "}});
    CheckBoth<CVerticalJc>({{L"<w:vAlign w:val=\"bottom\"/>", L"w:val=\"bottom\" "}});
    CheckBoth<CFFTextType>({{L"<w:type w:val=\"date\"/>", L"w:val=\"date\" "}});
    CheckBoth<CLongHexNumber>({{L"<w:nsid w:val=\"00ab12cd\"/>", L"w:val=\"00AB12CD\" "},
                               {L"<w:nsid w:val=\"abcdef\"/>", L"w:val=\"00000000\" "}});
    CheckBoth<CTblLayoutType>(
        {{L"<w:tblLayout w:type=\"fixed\"/>", L"w:type=\"fixed\" "}, {L"<w:tblLayout w:val=\"fixed\"/>", L""}});
}

TEST(AttributeHolders, MeasureHolders)
{
    using namespace ComplexTypes::Word;
    CheckBoth<CHpsMeasure>({{L"<w:sz w:val=\"23.5pt\"/>", L"w:val=\"47\" "},
                            {L"<w:sz w:val=\"-24\"/>", L"w:val=\"24\" "},
                            {L"<w:sz w:val=\"7\"/>", L"w:val=\"7\" "}});
    CheckBoth<CSignedHpsMeasure>({{L"<w:position w:val=\"-4\"/>", L"w:val=\"-2pt\" "}});
    CheckBoth<CTwipsMeasure>({{L"<w:ind w:val=\"1440\"/>", L"w:val=\"1440\" "},
                              {L"<w:ind w:val=\"1in\"/>", L"w:val=\"72pt\" "},
                              {L"<w:ind w:val=\"12\"/>", L"w:val=\"12\" "}});
    CheckBoth<CSignedTwipsMeasure>({{L"<w:spacing w:val=\"-240\"/>", L"w:val=\"-240\" "}});

    // A one-attribute holder stops at the first attribute it reads: with
    // "w:val" first, nothing after it is looked at.
    EXPECT_EQ(StreamText<CHpsMeasure>(L"<w:sz w:val=\"20\" w:val=\"30\"/>"), L"w:val=\"20\" ");
}

TEST(AttributeHolders, DecimalNumbers)
{
    using Plain = ComplexTypes::CDecimalNumber;
    using WordDecimal = ComplexTypes::Word::CDecimalNumber;

    CheckBoth<Plain>({{L"<c val=\"-3\"/>", L"val=\"-3\""},
                      {L"<c val=\"abc\"/>", L"val=\"0\""},
                      {L"<c val=\"\"/>", L"val=\"0\""},
                      {L"<c/>", L""}});

    // The streaming reader compares the local name; the DOM reader the
    // exact name.
    EXPECT_EQ(StreamText<Plain>(L"<c x:val=\"7\"/>"), L"val=\"7\"");
    EXPECT_EQ(NodeText<Plain>(L"<c w:val=\"7\"/>"), L"");
    EXPECT_EQ(StreamText<WordDecimal>(L"<w:id val=\"5\"/>"), L"w:val=\"5\" ");
    EXPECT_EQ(StreamText<WordDecimal>(L"<w:id x:val=\"6\" w:val=\"9\"/>"), L"w:val=\"6\" ");
    EXPECT_EQ(NodeText<WordDecimal>(L"<w:id val=\"5\"/>"), L"");
    EXPECT_EQ(NodeText<WordDecimal>(L"<w:id w:val=\"-12x\"/>"), L"w:val=\"-12\" ");
    EXPECT_EQ(StreamText<WordDecimal>(L"<w:id w:val=\"99999999999\"/>"), L"w:val=\"2147483647\" ");

    Plain source;
    source.m_oVal = 4;
    Plain copy(source);
    *copy.m_oVal = 8;
    EXPECT_EQ(source.ToXmlText(), L"val=\"4\"");
}

TEST(AttributeHolders, SpreadsheetDouble)
{
    using ComplexTypes::Spreadsheet::CDouble;
    CheckBoth<CDouble>({{L"<sz val=\"11\"/>", L"val=\"11\" "},
                        {L"<sz val=\"10.5\"/>", L"val=\"10.5\" "},
                        {L"<sz val=\"x\"/>", L"val=\"0\" "},
                        {L"<sz x14:val=\"3\"/>", L""}});

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<sz val=\"12\"/>"));
    CDouble source(node);
    CDouble copy(source);
    copy.m_oVal->SetValue(20);
    EXPECT_EQ(source.m_oVal->GetValue(), 12);
    EXPECT_EQ(copy.m_oVal->GetValue(), 20);
}

TEST(AttributeHolders, TableWidths)
{
    using ComplexTypes::Word::CTblWidth;
    // Same result through both readers.
    CheckBoth<CTblWidth>({{L"<w:tblW w:type=\"pct\" w:w=\"5000\"/>", L"w:type=\"pct\" w:w=\"5000\" "},
                          {L"<w:tblW w:w=\"\"/>", L"w:w=\"0\" "},
                          {L"<w:tblW w:type=\"auto\"/>", L"w:type=\"auto\" "},
                          {L"<w:tblW w:w=\"12.7\" w:type=\"dxa\"/>", L"w:type=\"dxa\" w:w=\"12\" "}});

    // Streaming: a percentage or a unit decides the type and ends the walk.
    const Case streamed[] = {
        {L"<w:tblW w:type=\"dxa\" w:w=\"50%\"/>", L"w:type=\"pct\" w:w=\"50%\" "},
        {L"<w:tblW w:w=\"50%\" w:type=\"dxa\"/>", L"w:type=\"pct\" w:w=\"50%\" "},
        {L"<w:tblW w:w=\"5000\" w:type=\"pct\"/>", L"w:type=\"pct\" w:w=\"5000\" "},
        {L"<w:tblW w:w=\"1in\"/>", L"w:type=\"dxa\" w:w=\"1440\" "},
        {L"<w:tblW w:w=\"0.5mm\"/>", L"w:type=\"dxa\" w:w=\"28\" "},
    };
    for (const Case& c : streamed)
        EXPECT_EQ(StreamText<CTblWidth>(c.xml), c.written);

    // DOM: the number before any unit, the type as written.
    EXPECT_EQ(NodeText<CTblWidth>(L"<w:tblW w:w=\"1in\"/>"), L"w:w=\"1\" ");
    EXPECT_EQ(NodeText<CTblWidth>(L"<w:tblW w:w=\"0.5mm\" w:type=\"nil\"/>"), L"w:type=\"nil\" w:w=\"0\" ");
    EXPECT_EQ(NodeText<CTblWidth>(L"<w:tblW w:w=\"50%\"/>"), L"w:w=\"50%\" ");

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<w:tblW w:type=\"pct\" w:w=\"25%\"/>"));
    CTblWidth source(node);
    CTblWidth copy(source);
    copy.m_oW->SetValue(75, true);
    EXPECT_EQ(source.ToXmlText(), L"w:type=\"pct\" w:w=\"25%\" ");
}

TEST(AttributeHolders, OptionalHolderAssignment)
{
    // Through the optional holder: a valid reader gives a new holder read
    // from it, an invalid one leaves the holder empty.
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(L"<w:color w:val=\"0000FF\"/>"));
    ASSERT_TRUE(reader.ReadNextNode());
    NSCommon::nullable<ComplexTypes::Word::CColor> color;
    color.AssignFromStream(reader);
    ASSERT_TRUE(color.IsSet());
    EXPECT_EQ(color->ToXmlText(), L"w:val=\"0000ff\" ");

    XmlUtils::CXmlNode invalid;
    color.AssignFromNode(invalid);
    EXPECT_FALSE(color.IsSet());
}
