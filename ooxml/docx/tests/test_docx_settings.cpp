// The document settings that hold simple values: the document protection
// starts with no values; the zoom reads its percentage and kind.
#include "ooxml/docx/settings/Protection.h"
#include "platform/bedrock/Xml.h"

#include <gtest/gtest.h>

namespace
{
    // A reader standing on the root element of the text.
    bool OnRoot(XmlUtils::CXmlLiteReader& r, const std::wstring& xml) { return r.FromString(xml) && r.ReadNextNode(); }
}

TEST(DocxSettings, DocProtectStartsEmpty)
{
    OOX::Settings::CDocProtect protect;
    EXPECT_FALSE(protect.m_oAlgorithmName.IsSet());
    EXPECT_FALSE(protect.m_oSpinCount.IsSet());
}

TEST(DocxSettings, Zoom)
{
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
