// Colours, VML vectors and the VML style text.

#include "ooxml/simpletypes/SimpleTypes_All.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace SimpleTypes;
using namespace SimpleTypes::Vml;

namespace
{
    template<class T>
    std::tuple<int, int, int> Rgb(const T& c)
    {
        return {c.Get_R(), c.Get_G(), c.Get_B()};
    }
    using RGB = std::tuple<int, int, int>;
}

TEST(SimpleTypesColors, PresetNamesExactAndAnyCase)
{
    CPresetColorVal<7> p;
    EXPECT_EQ(p.ParseValueChars(L"red"), 162);
    EXPECT_EQ(Rgb(p), RGB(0xFF, 0, 0));
    EXPECT_EQ(p.Get_A(), 0xFF);
    EXPECT_EQ(p.ParseValueChars(L"Red"), 7);
    EXPECT_EQ(Rgb(p), RGB(0, 0, 0));
    EXPECT_TRUE(p.ParseValueAnyCase(L"RED"));
    EXPECT_EQ(p.GetValue(), 162);
    EXPECT_TRUE(p.ParseValueAnyCase(L"DkSeaGreen"));
    EXPECT_EQ(p.GetValue(), 57);
    EXPECT_EQ(Rgb(p), RGB(0x8F, 0xBC, 0x8B));
    EXPECT_TRUE(p.ParseValueAnyCase(L"Black"));
    EXPECT_FALSE(p.ParseValueAnyCase(L" black"));
    EXPECT_FALSE(p.ParseValueAnyCase(L"blacks"));
    EXPECT_FALSE(p.ParseValueAnyCase(L""));
    EXPECT_EQ(p.GetValue(), 7);
    EXPECT_EQ(p.ParseValueChars(L"ltGoldenrodYellow"), 107);
    EXPECT_EQ(Rgb(p), RGB(0xFA, 0xFA, 0x78));
    EXPECT_EQ(p.ParseValueChars(L"grey"), 75);
    EXPECT_EQ(p.ValueToString(), L"grey");
    EXPECT_EQ(p.ParseValueChars(L"dkBlue"), 44);
    EXPECT_EQ(p.ValueToString(), L"dkBlue");
    for (int v : {190, 1000, -1})
    {
        p.SetValue(EPresetColorVal(v));
        EXPECT_EQ(p.ValueToString(), L"black");
    }
    // Every name reads back as itself.
    for (int v = 0; v < 190; ++v)
    {
        p.SetValue(EPresetColorVal(v));
        std::wstring name = p.ValueToString();
        CPresetColorVal<7> q;
        EXPECT_EQ(q.ParseValue(name), v) << v;
    }
}

TEST(SimpleTypesColors, HexColor)
{
    struct Case
    {
        std::wstring text;
        int kind;
        RGB rgb;
        std::wstring kept;  // the caller's string afterwards
        std::wstring printed;
    };
    const Case cases[] = {
        {L"auto", 0, {0, 0, 0}, L"auto", L"auto"},
        {L"AUTO", 0, {0, 0, 0}, L"AUTO", L"auto"},
        {L"FF0000", 1, {0xFF, 0, 0}, L"FF0000", L"00ff0000"},
        {L"00FF00ab", 1, {0, 0xFF, 0}, L"00FF00ab", L"0000ff00"},
        {L"abc", 1, {0xAA, 0xBB, 0xCC}, L"abc", L"00aabbcc"},
        {L"f0a", 1, {0xFF, 0x00, 0xAA}, L"f0a", L"00ff00aa"},
        {L"#FF0000", 1, {0x0F, 0xF0, 0x00}, L"#FF0000", L"000ff000"},
        {L"GGHHII", 1, {0, 0, 0}, L"GGHHII", L"00000000"},
        {L"1234", 0, {0, 0, 0}, L"1234", L"auto"},
        {L"Red", 1, {0xFF, 0, 0}, L"Red", L"00ff0000"},
        {L"ff0000 [10]", 1, {0xFF, 0, 0}, L"ff0000", L"00ff0000"},
        {L"black", 1, {0, 0, 0}, L"black", L"00000000"},
        {L"tan", 1, {0xD2, 0xB4, 0x8C}, L"tan", L"00d2b48c"},
        {L"teal", 1, {0, 0x80, 0x80}, L"teal", L"00008080"},
    };
    for (const auto& c : cases)
    {
        CHexColor<0> h;
        std::wstring s(c.text);
        EXPECT_EQ(h.ParseValue(s), c.kind) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(Rgb(h), c.rgb) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(s, c.kept);
        EXPECT_EQ(h.ValueToString(), c.printed);
    }
    // Short texts leave the previous colour and text in place.
    CHexColor<0> h(std::wstring(L"FF0000"));
    EXPECT_EQ(h.ParseValueChars(L"12345"), 0);
    EXPECT_EQ(Rgb(h), RGB(0xFF, 0, 0));
    EXPECT_EQ(h.GetText(), L"FF0000");
    EXPECT_EQ(h.ValueToHexString(), L"auto");
    h.ParseValueChars(L"ABCDEF");
    EXPECT_EQ(h.ValueToHexString(), L"abcdef");
}

TEST(SimpleTypesColors, VmlColorType)
{
    struct Case
    {
        std::wstring text;
        int kind;
        RGB rgb;
    };
    const Case cases[] = {
        {L"red", 13, {255, 0, 0}},
        {L"#00ff00", 1, {0, 255, 0}},
        {L"yellow", 17, {255, 255, 0}},
        {L"buttonFace [67]", 1, {255, 255, 255}},
        {L"[22]", 1, {0xC0, 0xC0, 0xC0}},
        {L"[64]", 1, {0, 0, 0}},
        {L"[200]", 1, {0, 0, 0}},
        {L"[]", 0, {0, 0, 0}},
        {L"red [10]", 13, {255, 0, 0}},
        {L"darkred", 13, {255, 0, 0}},
        {L"blueviolet", 4, {0, 0, 255}},
        {L"redblack", 3, {0, 0, 0}},
        {L"fill darken(128)", 0, {0, 0, 0}},
        {L"#", 1, {0, 0, 0}},
        {L"x ] [5", 0, {0, 0, 0}},
        {L"[-3]", 1, {0, 0, 0}},
        {L"[80]", 1, {0xFB, 0xFC, 0xC5}},
    };
    for (const auto& c : cases)
    {
        CColorType<0> t;
        std::wstring s(c.text);
        EXPECT_EQ(t.ParseValue(s), c.kind) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(Rgb(t), c.rgb) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(t.ValueToString(), c.text);
    }
    CColorType<1> one;
    EXPECT_EQ(one.GetValue(), 1);
    EXPECT_EQ(one.ValueToString(), L"000000");
    CColorType<3> three;
    EXPECT_EQ(three.GetValue(), 3);
    EXPECT_EQ(three.ValueToString(), L"000000");
}

TEST(SimpleTypesColors, HighlightComponents)
{
    CHighlightColor<13> h;
    EXPECT_EQ(h.ParseValueChars(L"darkYellow"), 9);
    EXPECT_EQ(std::make_tuple(h.Get_R(), h.Get_G(), h.Get_B(), h.Get_A()), std::make_tuple(0x80, 0x80, 0x00, 0xFF));
    h.SetValue(highlightcolorRed);
    EXPECT_EQ(h.ValueToString(), L"red");
    EXPECT_EQ(h.Get_R(), 0x80);  // components belong to the last parse
    EXPECT_EQ(h.ParseValueChars(L"Yellow"), 13);
    EXPECT_EQ(std::make_tuple(h.Get_R(), h.Get_G(), h.Get_B(), h.Get_A()), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(h.ParseValueChars(L"lightGray"), 11);
    EXPECT_EQ(h.Get_R(), 0xD3);
}

TEST(SimpleTypesVml, VectorsReadAndPrint)
{
    EXPECT_EQ(CVml_Vector2D(std::wstring(L"@1,-2x")).ValueToString(), L"1,-2");
    EXPECT_EQ(CVml_Vector2D(std::wstring(L"5")).ValueToString(), L"5,0");
    EXPECT_EQ(CVml_Vector3D(std::wstring(L"1,2,3")).ValueToString(), L"1,2,3");
    EXPECT_EQ(CVml_Vector3D_65536(std::wstring(L"7")).ValueToString(), L"0,0,0");
    EXPECT_EQ(CVml_Vector3D_65536(std::wstring(L"7,8")).ValueToString(), L"7,0,0");
    EXPECT_EQ(CVml_Vector3D_65536(std::wstring(L"1,2,3")).ValueToString(), L"1,2,3");
    EXPECT_EQ(CVml_Vector2D_F(std::wstring(L"0.5,-1.25")).ValueToString(), L"0.5,-1.25");
    EXPECT_EQ(CVml_Vector2D_Units(std::wstring(L"1in,3pt")).ValueToString(), L"72,3");
    EXPECT_EQ(CVml_Vector2D_1_65536(std::wstring(L"32768f,0.25")).ValueToString(), L"0.5,0.25");

    CVml_Vector2D_Percentage pct(std::wstring(L"30%"));
    EXPECT_EQ(pct.GetX(), 30);
    EXPECT_EQ(pct.GetY(), 0);
    EXPECT_EQ(pct.ValueToString(), L"30%,0%");

    CVml_Vector2D_Units_Or_Percentage up(std::wstring(L"10,50%"));
    EXPECT_TRUE(up.IsXinPoints());
    EXPECT_FALSE(up.IsYinPoints());
    EXPECT_EQ(up.ValueToString(), L"10pt,50%");
    CVml_Vector2D_Units_Or_Percentage alone(std::wstring(L"10"));
    EXPECT_EQ(alone.ValueToString(), L"0pt,0pt");

    EXPECT_EQ(CVml_Matrix().ValueToString(), L"1,0,0,1,0,0");
    EXPECT_EQ(CVml_Matrix(std::wstring(L"0.5,0,0,2")).ValueToString(), L"0.5,0,0,2,0,0");

    CVml_Polygon2D poly(std::wstring(L"0,0,10,5"));
    EXPECT_EQ(poly.m_arrPoints.size(), 2u);
    EXPECT_EQ(poly.ValueToString(), L"0,0,10,5");
    EXPECT_EQ(CVml_Polygon2D().ValueToString(), L"");
    CVml_Polygon2D_Units line(std::wstring(L"0,0 10,5"));
    EXPECT_EQ(line.ValueToString(), L"0,0 10,5");

    CVml_TableLimits limits(std::wstring(L"  1in  36pt 10 "));
    ASSERT_EQ(limits.m_arrLimits.size(), 3u);
    EXPECT_EQ(limits.m_arrLimits[0], 72);
    EXPECT_EQ(limits.m_arrLimits[2], 10);
    EXPECT_TRUE(CVml_TableLimits(std::wstring(L"   ")).m_arrLimits.empty());

    CVml_1_65536 f;
    EXPECT_EQ(f.ParseValue(L"70000f"), 1);
    EXPECT_EQ(f.ParseValue(L""), 1);  // empty text keeps the value
    EXPECT_EQ(f.ParseValue(L"-3"), 0);
}

TEST(SimpleTypesVml, StyleTextProperties)
{
    CCssStyle style(std::wstring(L"position:absolute;left:10pt;top:5pt"));
    ASSERT_EQ(style.m_arrProperties.size(), 3u);
    EXPECT_EQ(style.m_arrProperties[0]->GetType(), cssptPosition);
    EXPECT_EQ(style.m_arrProperties[1]->GetType(), cssptLeft);
    EXPECT_EQ(style.m_arrProperties[2]->GetType(), cssptTop);
    EXPECT_EQ(style.m_arrProperties[0]->GetEnum(), 1);
    EXPECT_EQ(style.m_arrProperties[1]->GetLength().value, 10);

    // Blanks around the name are dropped; after the colon they stay in the value.
    style.SetValue(L" width :1in;visibility: hidden;Width:3pt;;nocolon;ab:5;flip:x;flip:z;mso-layout-flow-alt:x;");
    ASSERT_EQ(style.m_arrProperties.size(), 4u);
    EXPECT_EQ(style.m_arrProperties[0]->GetType(), cssptWidth);
    EXPECT_EQ(style.m_arrProperties[0]->GetLength().value, 72);
    EXPECT_EQ(style.m_arrProperties[1]->GetEnum(), 1);  // " hidden" is not "hidden"
    EXPECT_EQ(style.m_arrProperties[2]->GetType(), cssptFlip);
    EXPECT_EQ(style.m_arrProperties[3]->GetType(), cssptMsoLayoutFlowAlt);
    EXPECT_EQ(style.m_arrProperties[3]->GetEnum(), 0);
    EXPECT_EQ(CCssStyle(std::wstring(L";")).m_arrProperties.size(), 0u);

    struct LengthCase
    {
        const wchar_t* text;
        int unit;
        double value;
    };
    const LengthCase lengths[] = {
        {L"1.5in", cssunitsAbsolute, 108}, {L"2.54cm", cssunitsAbsolute, 72},  {L"12pt", cssunitsAbsolute, 12},
        {L"1pc", cssunitsAbsolute, 12},    {L"100px", cssunitsAbsolute, 75},   {L"50%", cssunitsPercent, 50},
        {L"300", cssunitsNone, 300},       {L"-0.5in", cssunitsAbsolute, -36},
    };
    for (const auto& l : lengths)
    {
        CCssProperty p(std::wstring(L"width:") + l.text);
        EXPECT_EQ(p.GetLength().unit, l.unit) << l.text;
        EXPECT_EQ(p.GetLength().value, l.value) << l.text;
    }
    EXPECT_NEAR(CCssProperty(L"width:10mm").GetLength().value, 28.35, 0.005);
    EXPECT_EQ(CCssProperty(L"width:auto").GetLength().unit, cssunitsAuto);
    EXPECT_EQ(CCssProperty(L"width:2em").GetLength().unit, 0);  // nothing stored: still cleared

    EXPECT_EQ(CCssProperty(L"rotation:45").GetNumber(), 45);
    EXPECT_EQ(CCssProperty(L"rotation:5898240fd").GetNumber(), 983.04);
    EXPECT_EQ(CCssProperty(L"rotation:2949120f").GetNumber(), 45);
    EXPECT_EQ(CCssProperty(L"z-index:auto").GetZIndex().type, 0);
    EXPECT_EQ(CCssProperty(L"z-index:-2048").GetZIndex().value, -2048);
    EXPECT_EQ(CCssProperty(L"z-index:abc").GetZIndex().type, 1);
    EXPECT_EQ(CCssProperty(L"font-weight:bold").GetEnum(), 550);
    EXPECT_EQ(CCssProperty(L"font-weight:bolder").GetEnum(), 750);
    EXPECT_EQ(CCssProperty(L"font-weight:450").GetEnum(), 0);
    EXPECT_EQ(CCssProperty(L"mso-position-horizontal-relative:column").GetEnum(), 2);
    EXPECT_EQ(CCssProperty(L"position:fixed").GetEnum(), 1);
    EXPECT_EQ(CCssProperty(L"mso-rotate:270").GetEnum(), 0);
    EXPECT_EQ(CCssProperty(L"mso-rotate:-90").GetEnum(), -90);
    EXPECT_TRUE(CCssProperty(L"mso-fit-shape-to-text:t").GetFlag());
    EXPECT_FALSE(CCssProperty(L"mso-fit-shape-to-text: t").GetFlag());
    EXPECT_FALSE(CCssProperty(L"mso-fit-shape-to-text:True").GetFlag());
    EXPECT_EQ(CCssProperty(L"flip:yx").GetEnum(), 3);
    EXPECT_EQ(CCssProperty(L"flip:X").GetType(), 0);

    const std::wstring n127(127, L'a'), n128(128, L'a');
    EXPECT_EQ(CCssProperty(L"font-family:" + n127).GetText(), n127);
    EXPECT_EQ(CCssProperty(L"font-family:" + n128).GetText(), L"");
    EXPECT_EQ(StripBlanksAndInvalidChars(L" a\tb\x1F600 c\xFFFE"), L"abc");
}
