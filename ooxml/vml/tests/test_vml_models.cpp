// Drawing and VML elements that hold simple values: the VML border starts
// with no values; the vertical drawing position reads where it is measured
// from.
#include "ooxml/vml/DrawingPosV.h"
#include "ooxml/vml/VmlWordBorder.h"
#include "platform/bedrock/Xml.h"

#include <gtest/gtest.h>

namespace
{
    // A reader standing on the root element of the text.
    bool OnRoot(XmlUtils::CXmlLiteReader& r, const std::wstring& xml) { return r.FromString(xml) && r.ReadNextNode(); }
}

TEST(VmlModels, WordBorderStartsEmpty)
{
    OOX::VmlWord::CBorder vmlBorder;
    EXPECT_EQ(vmlBorder.m_eType, 0);
    EXPECT_FALSE(vmlBorder.m_oType.IsSet());
}

TEST(VmlModels, PositionV)
{
    XmlUtils::CXmlLiteReader r;
    ASSERT_TRUE(OnRoot(r, L"<wp:positionV xmlns:wp=\"x\" relativeFrom=\"paragraph\" wp:relativeFrom=\"line\"/>"));
    OOX::Drawing::CPosV pos;
    pos.LoadAttributes(r);
    ASSERT_TRUE(pos.m_oRelativeFrom.IsSet());
    EXPECT_EQ(pos.m_oRelativeFrom->GetValue(), 6);

    XmlUtils::CXmlLiteReader r2;
    ASSERT_TRUE(OnRoot(r2, L"<wp:positionV relativeFrom=\"somewhere\"/>"));
    OOX::Drawing::CPosV other;
    other.LoadAttributes(r2);
    EXPECT_EQ(other.m_oRelativeFrom->ValueToString(), L"page");
}
