// DrawingML colours: reading, writing, the computation of a final colour
// and the colour maps.
#include <gtest/gtest.h>

#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Theme.h"
#include "ooxml/pptx/tests/pptx_test_support.h"

using namespace PPTX::Logic;
using txtest::FromNode;
using txtest::FromStream;
using txtest::WriterXml;

namespace
{
    // An sRGB colour with modifiers given as (name, value) pairs.
    SrgbClr Color(uint32_t rgb, std::initializer_list<std::pair<const wchar_t*, int>> modifiers)
    {
        SrgbClr color;
        color.SetRGB(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
        for (const auto& [name, value] : modifiers)
        {
            ColorModifier modifier;
            modifier.name = std::wstring(L"a:") + name;
            modifier.val = value;
            color.Modifiers.push_back(modifier);
        }
        return color;
    }
}

TEST(PptxColors, ModifiersComputeAsSpecified)
{
    struct Case
    {
        uint32_t rgb;
        std::initializer_list<std::pair<const wchar_t*, int>> modifiers;
        uint32_t argb;
    };
    const Case cases[] = {
        {0x4F81BD, {{L"lumMod", 75000}}, 0xFF366191},
        {0x4F81BD, {{L"lumMod", 60000}, {L"lumOff", 40000}}, 0xFF92B2D6},
        {0x4F81BD, {{L"tint", 40000}}, 0xFFB8CCE4},
        {0x4F81BD, {{L"shade", 50000}}, 0xFF27405E},
        {0x4F81BD, {{L"alpha", 50000}}, 0x7F4F81BD},
        {0xFF0000, {{L"hueOff", 5400000}}, 0xFF7FFF00},
        {0xFF0000, {{L"hueOff", -5400000}}, 0xFF7F00FF},
        {0x123456, {{L"inv", 0}}, 0xFFEDCBA9},
        {0x808080, {{L"redMod", 300000}}, 0xFFFF8080},
        {0x808080, {{L"greenOff", -60000}}, 0xFF800080},
        {0x000000, {{L"lumOff", 50000}}, 0xFF7F7F7F},
        {0xFF0000, {{L"satMod", 50000}}, 0xFFBF3F3F},
        {0xFFFFFF, {{L"shade", 95000}, {L"satMod", 105000}}, 0xFFF1F1F1},
        {0xFF0000, {{L"alphaMod", 1000}, {L"gray", 0}}, 0xFFFF0000},
    };
    for (const Case& c : cases)
    {
        const SrgbClr color = Color(c.rgb, c.modifiers);
        EXPECT_EQ(color.ComputeColor(ColorPackingARGB), c.argb) << std::hex << c.rgb;
    }
    // Values far outside DrawingML's ranges are computed without overflow
    // (the sanitizer build checks the arithmetic); alpha is untouched.
    for (const wchar_t* name :
         {L"hueOff", L"lumMod", L"lumOff", L"satMod", L"satOff", L"red", L"redMod", L"redOff", L"shade", L"tint"})
        for (int value : {2147483647, -2147483647 - 1})
            EXPECT_EQ(Color(0x4F81BD, {{name, value}}).ComputeColor(ColorPackingARGB) >> 24, 0xFFu) << name;
}

TEST(PptxColors, PackingsAndDefaults)
{
    SrgbClr color = Color(0x4F81BD, {});
    EXPECT_EQ(color.ComputeColor(ColorPackingRGBA), 0x4F81BDFFu);
    EXPECT_EQ(color.ComputeColor(ColorPackingARGB), 0xFF4F81BDu);
    EXPECT_EQ(color.ComputeColor(ColorPackingBGRA), 0xBD814FFFu);
    EXPECT_EQ(color.ComputeColor(ColorPackingABGR), 0xFFBD814Fu);
    EXPECT_EQ(color.ComputeColor(4), 0u);

    SchemeClr placeholder;
    placeholder.val.SetFromString(L"phClr");
    EXPECT_EQ(placeholder.ResolveRgba(0x11223344), 0x11223344u);
    EXPECT_EQ(placeholder.alpha, 0x44);
    EXPECT_EQ(placeholder.red, 0x11);
    // Without a part to look the name up in, a scheme colour is transparent black.
    SchemeClr orphan;
    EXPECT_EQ(orphan.ResolveArgb(), 0u);
    UniColor empty;
    EXPECT_EQ(empty.ResolveArgb(0xFFFFFFFF), 0u);
}

TEST(PptxColors, SchemeColoursFollowTheColourMapOfTheirPart)
{
    PPTX::SlideMaster master;
    master.clrMap.ColorMap[L"bg1"].SetFromString(L"lt1");
    master.theme.Reset(new PPTX::Theme());
    PPTX::Slide slide;
    slide.Master.Reset(new PPTX::SlideMaster());
    SchemeClr color;
    color.val.SetFromString(L"bg1");
    color.SetParentFile(&master);
    // The colour scheme is not built yet: every theme colour answers 0.
    EXPECT_EQ(color.ResolveArgb(), 0u);
    EXPECT_EQ(color.alpha, 0);
    color.SetParentFile(&slide);
    EXPECT_EQ(color.ResolveArgb(), 0u);
}

TEST(PptxColors, PresetAndSystemTables)
{
    struct Case
    {
        const wchar_t* name;
        uint32_t rgb;
    };
    for (const Case& c : {Case{L"grey", 0x808080}, Case{L"gray", 0x808080}, Case{L"dkGrey", 0xA9A9A9},
                          Case{L"darkGray", 0xA9A9A9}, Case{L"dkSeaGreen", 0x8FBC8B}, Case{L"darkSeaGreen", 0x8FBC8F},
                          Case{L"ltGoldenrodYellow", 0xFAFA78}, Case{L"lightGoldenrodYellow", 0xFAFAD2},
                          Case{L"aqua", 0x00FFFF}, Case{L"cyan", 0x00FFFF}, Case{L"fuchsia", 0xFF00FF}})
    {
        PrstClr color;
        color.val.SetFromString(c.name);
        EXPECT_EQ(color.ResolveArgb(), 0xFF000000u | c.rgb) << c.name;
    }
    uint32_t rgb = 0;
    ASSERT_TRUE(SysClr::SystemColor(L"highlight", rgb));
    EXPECT_EQ(rgb, 0x0078D7u);
    EXPECT_FALSE(SysClr::SystemColor(L"nothing", rgb));
}

TEST(PptxColors, ColourElementsReadAndWrite)
{
    const UniColor srgb = FromStream<UniColor>(L"<a:srgbClr val=\"ff8000\"><a:lumMod val=\"75000\"/></a:srgbClr>");
    EXPECT_EQ(WriterXml(srgb), L"<a:srgbClr val=\"FF8000\"><a:lumMod val=\"75000\"></a:lumMod></a:srgbClr>");
    EXPECT_EQ(WriterXml(srgb, 4), L"<w14:srgbClr w14:val=\"FF8000\"><w14:lumMod w14:val=\"75000\"></w14:lumMod>"
                                  L"</w14:srgbClr>");
    EXPECT_EQ(srgb.ToXmlText(), L"<a:srgbClr  val=\"FF8000\"><a:lumMod  val=\"75000\"/></a:srgbClr>");
    EXPECT_EQ(WriterXml(FromNode<UniColor>(L"<a:srgbClr val=\"F80\"/>")), L"<a:srgbClr val=\"000000\"></a:srgbClr>");

    for (const UniColor& sc : {FromNode<UniColor>(L"<a:scrgbClr r=\"100000\" g=\"50000\" b=\"0\"/>"),
                               FromStream<UniColor>(L"<a:scrgbClr r=\"100000\" g=\"50000\" b=\"0\"/>")})
        EXPECT_EQ(WriterXml(sc), L"<a:srgbClr val=\"FFBB00\"></a:srgbClr>");

    // lastClr is read: the colour the system had stays with the element.
    const UniColor sys = FromNode<UniColor>(L"<a:sysClr val=\"windowText\" lastClr=\"102030\"/>");
    EXPECT_EQ(WriterXml(sys), L"<a:sysClr val=\"windowText\" lastClr=\"102030\"></a:sysClr>");
    const UniColor window = FromStream<UniColor>(L"<a:sysClr val=\"window\"/>");
    EXPECT_EQ(window.ToXmlText(), L"<a:sysClr  val=\"window\" lastClr=\"ffffff\"/>");

    EXPECT_EQ(WriterXml(FromNode<UniColor>(L"<a:prstClr val=\"Red\"/>")), L"<a:prstClr val=\"black\"></a:prstClr>");
    EXPECT_FALSE(FromNode<UniColor>(L"<a:hslClr hue=\"0\"/>").IsInit());

    const UniColor alpha = FromStream<UniColor>(L"<a:schemeClr val=\"tx2\"><a:alpha val=\"50%\"/><a:lumMod "
                                                L"val=\"50%\"/><w14:lumMod val=\"1\"/></a:schemeClr>");
    EXPECT_EQ(WriterXml(alpha), L"<a:schemeClr val=\"tx2\"><a:alpha val=\"50000\"></a:alpha><a:lumMod val=\"50\">"
                                L"</a:lumMod><w14:lumMod val=\"1\"></w14:lumMod></a:schemeClr>");
}

TEST(PptxColors, ChildColourOfAWrapper)
{
    UniColor color;
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(L"<a:solidFill><a:extLst/><a:srgbClr val=\"010203\"/></a:solidFill>") &&
                reader.ReadNextNode());
    color.ReadChildColor(reader);
    EXPECT_EQ(color.ElementKind(), OOX::et_PPTX_Logic_SrgbClr);
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<a:solidFill><a:sysClr val=\"window\"/><a:srgbClr val=\"010203\"/>"
                                   L"</a:solidFill>"));
    color.ReadChildColorNode(node);
    EXPECT_EQ(color.ElementKind(), OOX::et_PPTX_Logic_SrgbClr);
    ASSERT_TRUE(node.FromXmlString(L"<a:solidFill/>"));
    color.ReadChildColorNode(node);
    EXPECT_FALSE(color.IsInit());
}

TEST(PptxColors, ColourMapsInBothForms)
{
    const std::wstring full = L"<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
                              L"accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" "
                              L"accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/>";
    for (const ClrMap& map : {FromNode<ClrMap>(full), FromStream<ClrMap>(full)})
        EXPECT_EQ(map.ToXmlText(), L"<p:clrMap accent1=\"accent1\" accent2=\"accent2\" accent3=\"accent3\" "
                                   L"accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" bg1=\"lt1\" "
                                   L"bg2=\"lt2\" folHlink=\"folHlink\" hlink=\"hlink\" tx1=\"dk1\" tx2=\"dk2\"/>");
    const ClrMap bad = FromNode<ClrMap>(L"<p:clrMap bg1=\"bg2\"/>");
    EXPECT_EQ(bad.MapColorName(L"bg1"), L"accent1");

    const ClrMap word = FromNode<ClrMap>(L"<w:clrSchemeMapping w:bg1=\"light1\" w:t1=\"dark1\"/>");
    EXPECT_EQ(word.MapColorName(L"bg1"), L"lt1");
    EXPECT_EQ(word.MapColorName(L"tx1"), L"dk1");
    const std::wstring written = WriterXml(word);
    EXPECT_NE(written.find(L" w:bg1=\"light1\""), std::wstring::npos);
    EXPECT_NE(written.find(L" w:t1=\"dark1\""), std::wstring::npos);

    const ClrMap none = FromStream<ClrMap>(L"<p:clrMap/>");
    EXPECT_TRUE(none.ColorMap.empty());
    EXPECT_EQ(none.ToXmlText(), L"<p:clrMap/>");
    EXPECT_EQ(none.MapColorName(L"tx1"), L"tx1");
    EXPECT_EQ(FromNode<ClrMap>(L"<p:clrMap/>").ColorMap.size(), 12u);
    EXPECT_EQ(none.MapColorName(L"phClr"), L"phClr");

    EXPECT_EQ(WriterXml(ClrMapOvr()), L"<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>");
    EXPECT_EQ(ClrMapOvr().ToXmlText(), L"<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>");
    const ClrMapOvr ovr = FromStream<ClrMapOvr>(L"<p:clrMapOvr><a:overrideClrMapping bg1=\"dk1\"/></p:clrMapOvr>");
    ASSERT_TRUE(ovr.overrideClrMapping.IsSet());
    EXPECT_EQ(ovr.overrideClrMapping->MapColorName(L"bg1"), L"dk1");
    EXPECT_EQ(WriterXml(ovr).rfind(L"<p:clrMapOvr><a:overrideClrMapping ", 0), 0u);
}
