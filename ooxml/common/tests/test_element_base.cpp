#include <gtest/gtest.h>

#include <string>

#include "ooxml/common/ElementKinds.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"

namespace
{
    struct Leaf : OOX::WritingElement
    {
        static inline int live = 0;
        Leaf() { ++live; }
        Leaf(const Leaf& o) : OOX::WritingElement(o) { ++live; }
        ~Leaf() override { --live; }
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return L"<leaf/>"; }
        OOX::EElementType ElementKind() const override { return OOX::et_Logic_CColumns; }
    };

    struct List : OOX::WritingElementWithChilds<Leaf>
    {
        using WritingElementWithChilds::WritingElementWithChilds;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return L""; }
    };

    struct SheetElem : OOX::Spreadsheet::WritingElement
    {
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return L""; }
        void WriteXml(NSStringUtils::CStringBuilder&) const override {}
    };
}

TEST(CommonElementKinds, NumbersAsTheModelsUseThem)
{
    // Spot checks of fixed numbers that dispatch tables and files rely on.
    EXPECT_EQ(OOX::et_Unknown, 0);
    EXPECT_EQ(OOX::et_ct_Default, 1);
    EXPECT_EQ(OOX::et_ct_Override, 2);
    EXPECT_EQ(OOX::et_PPTX_Logic_PrstTxWarp, 156);
    EXPECT_EQ(OOX::et_PPTX_Logic_Paragraph, 250);
    EXPECT_EQ(OOX::et_PPTX_Logic_RunProperties, 253);
    EXPECT_EQ(OOX::et_Vml_CBackground, 446);
    EXPECT_EQ(OOX::et_Vml_CClientData, 468);
    EXPECT_EQ(OOX::et_Logic_CColumns, 488);
    EXPECT_EQ(OOX::et_Logic_CPageBorders, 570);
    EXPECT_EQ(OOX::et_Logic_CProofErr, 576);
    EXPECT_EQ(OOX::et_VmlWord_CWrap, 641);
    EXPECT_EQ(OOX::et_x_WritingElement, 874);
    EXPECT_EQ(OOX::et_Spreadsheet_CRun, 888);
    EXPECT_EQ(OOX::et_Spreadsheet_CText, 891);
    EXPECT_EQ(OOX::et_Spreadsheet_CPivotTableDefinition, 1050);
    EXPECT_EQ(OOX::et_Spreadsheet_CPivotBooleanValue, 1091);
    EXPECT_EQ(OOX::et_Spreadsheet_CSlicerCacheOlapLevelName, 1113);
    EXPECT_EQ(OOX::et_Spreadsheet_CStyle2003, 1129);

    EXPECT_EQ(OOX::ElementKindName(OOX::et_Logic_CColumns), "et_Logic_CColumns");
    EXPECT_EQ(OOX::ElementKindName(static_cast<OOX::EElementType>(123456)), "");
    EXPECT_GT(OOX::ElementKindCount(), 100u);
}

TEST(CommonElementBases, OwnedChildrenAreDeleted)
{
    const int before = Leaf::live;
    {
        List list;
        list.m_arrItems.push_back(new Leaf());
        list.m_arrItems.push_back(nullptr);
        list.m_arrItems.push_back(new Leaf());
        EXPECT_EQ(Leaf::live, before + 2);
        list.ClearItems();
        EXPECT_TRUE(list.m_arrItems.empty());
        EXPECT_EQ(Leaf::live, before);
        list.m_arrItems.push_back(new Leaf());
    }
    EXPECT_EQ(Leaf::live, before);
    EXPECT_FALSE(std::is_copy_constructible_v<List>);
}

TEST(CommonElementBases, DocumentPointerAndKinds)
{
    auto* doc = reinterpret_cast<OOX::Document*>(0x1000);
    Leaf a;
    EXPECT_EQ(a.m_pMainDocument, nullptr);
    a.m_pMainDocument = doc;
    Leaf b(a);
    EXPECT_EQ(b.m_pMainDocument, doc);
    SheetElem s;
    EXPECT_EQ(s.ElementKind(), OOX::et_x_WritingElement);

    // Optional element members copy deeply.
    NSCommon::nullable<Leaf> h;
    h.AttachElement(new Leaf());
    NSCommon::nullable<Leaf> copy(h);
    EXPECT_NE(copy.GetPointer(), h.GetPointer());
    const OOX::WritingElement& base = *copy;
    EXPECT_EQ(base.ElementKind(), 488);
}

TEST(CommonElementKinds, KindsOfTheWordTableAndMathModels)
{
    // Table parts: the table's children are rows (628), a row's are cells
    // (622); the properties have their own kinds.
    EXPECT_EQ(OOX::et_Logic_CTbl, 612);
    EXPECT_EQ(OOX::et_Logic_CTr, 628);
    EXPECT_EQ(OOX::et_Logic_CTc, 622);
    EXPECT_EQ(OOX::et_Logic_CTableRowProperties, 629);
    EXPECT_EQ(OOX::et_Logic_CTableCellProperties, 625);
    EXPECT_EQ(OOX::et_Logic_CTcBorders, 623);
    EXPECT_EQ(OOX::et_Logic_CTcMar, 624);
    EXPECT_EQ(OOX::et_Logic_CTabs, 611);
    // Math elements are numbered in the order of their names.
    EXPECT_EQ(OOX::et_m_acc, 275);
    EXPECT_EQ(OOX::et_m_aln, 277);
    EXPECT_EQ(OOX::et_Logic_COMath, 351);
    EXPECT_EQ(OOX::et_m_oMathPara, 352);
    EXPECT_EQ(OOX::et_m_zeroWid, 398);
    // Parts and their lists.
    EXPECT_EQ(OOX::et_CFontTable, 531);
    EXPECT_EQ(OOX::et_CFont, 532);
    EXPECT_EQ(OOX::et_CPerson, 659);
    EXPECT_EQ(OOX::et_CPresenceInfo, 658);
    EXPECT_EQ(OOX::et_w_endnote, 524);
    EXPECT_EQ(OOX::et_w_footnote, 533);
    EXPECT_EQ(OOX::et_Spreadsheet_ChartEx_CChartSpace, 674);
    EXPECT_EQ(OOX::ElementKindName(OOX::et_m_zeroWid), "et_m_zeroWid");
}
