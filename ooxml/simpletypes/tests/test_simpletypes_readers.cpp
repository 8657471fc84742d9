// The few attribute readers that go with the simple-type text forms: font
// signatures, the vertical drawing position and the zoom setting.

#include "ooxml/docx/SettingsZoom.h"
#include "ooxml/package/Font.h"
#include "ooxml/vml/DrawingPosV.h"
#include "platform/bedrock/Xml.h"

#include <gtest/gtest.h>

namespace
{
    // A reader standing on the root element of the text.
    bool OnRoot(XmlUtils::CXmlLiteReader& r, const std::wstring& xml) { return r.FromString(xml) && r.ReadNextNode(); }
}

TEST(SimpleTypesReaders, FontSignature)
{
    XmlUtils::CXmlLiteReader r;
    ASSERT_TRUE(OnRoot(r, L"<w:sig xmlns:w=\"x\" w:usb0=\"E0002AFF\" w:usb1=\"C000247B\" w:usb2=\"00000009\" "
                          L"w:usb3=\"00000000\" w:csb0=\"000001FF\" w:csb1=\"12\" usb0=\"FFFFFFFF\"/>"));
    OOX::CFont font;
    font.LoadSignatureAttributes(r);
    ASSERT_TRUE(font.m_oUsb0.IsSet() && font.m_oCsb1.IsSet());
    EXPECT_EQ(font.m_oUsb0->ValueToString(), L"E0002AFF");  // the unprefixed usb0 is not read
    EXPECT_EQ(font.m_oCsb0->GetValue(), 0x1FF);
    EXPECT_EQ(font.m_oCsb1->GetValue(), 0);  // too short: present, value 0
    EXPECT_EQ(r.GetName(), L"w:sig");

    XmlUtils::CXmlLiteReader r2;
    ASSERT_TRUE(OnRoot(r2, L"<w:sig xmlns:w=\"x\" w:usb0=\"00000001\"/>"));
    OOX::CFont partial;
    partial.LoadSignatureAttributes(r2);
    EXPECT_TRUE(partial.m_oUsb0.IsSet());
    EXPECT_FALSE(partial.m_oUsb1.IsSet());
}

TEST(SimpleTypesReaders, PositionVAndZoom)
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

    struct Case
    {
        const wchar_t* xml;
        double percent;
        bool sign;
        int val;  // -1: not set
    };
    const Case cases[] = {
        {L"<w:zoom xmlns:w=\"x\" w:percent=\"150%\" w:val=\"textFit\"/>", 150, true, 3},
        {L"<w:zoom xmlns:w=\"x\" w:percent=\"150\"/>", 150, false, -1},
        {L"<w:zoom xmlns:w=\"x\" w:percent=\"80%\" w:percent=\"\"/>", 0, true, -1},
        {L"<w:zoom xmlns:w=\"x\" w:val=\"bestFit\" w:val=\"x\"/>", 0, false, 2},
    };
    for (const auto& c : cases)
    {
        XmlUtils::CXmlLiteReader z;
        if (!OnRoot(z, c.xml)) continue;  // a parser that refuses repeated attributes has nothing to read
        OOX::Settings::CZoom zoom;
        zoom.LoadAttributes(z);
        EXPECT_EQ(zoom.m_oPercent.GetValue(), c.percent);
        EXPECT_EQ(zoom.m_oPercent.IsPercent(), c.sign);
        EXPECT_EQ(zoom.m_oVal.IsSet() ? int(zoom.m_oVal->GetValue()) : -1, c.val);
    }
}
