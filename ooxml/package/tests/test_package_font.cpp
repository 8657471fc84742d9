// The font-table entry: it starts with no values, and reads the font
// signature attributes.
#include "ooxml/package/Font.h"
#include "platform/bedrock/Xml.h"

#include <gtest/gtest.h>

namespace
{
    // A reader standing on the root element of the text.
    bool OnRoot(XmlUtils::CXmlLiteReader& r, const std::wstring& xml) { return r.FromString(xml) && r.ReadNextNode(); }
}

TEST(PackageFont, StartsEmpty)
{
    OOX::CFont font;
    EXPECT_FALSE(font.m_oCharset.IsSet());
    EXPECT_FALSE(font.m_oPitch.IsSet());
    EXPECT_FALSE(font.m_oUsb3.IsSet());
}

TEST(PackageFont, Signature)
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
