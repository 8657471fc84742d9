// The enumerations of the presentation model: the mechanism through the
// optional holder, and each class's words, codes and fallbacks.
#include <gtest/gtest.h>

#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"

using namespace PPTX::Limit;

namespace
{
    struct SpecCase
    {
        const char* name;
        const Detail::LimitSpec* spec;
        size_t count;
    };

    // Every class of the table with the number of words its format lists.
    const SpecCase kCounts[] = {
        {"Orient", &Orient::Spec(), 2},
        {"PlaceholderType", &PlaceholderType::Spec(), 16},
        {"SlideLayoutType", &SlideLayoutType::Spec(), 36},
        {"SlideSize", &SlideSize::Spec(), 16},
        {"TLTriggerEvent", &TLTriggerEvent::Spec(), 11},
        {"DgmBuildType", &DgmBuildType::Spec(), 17},
        {"EightDirectionVal", &EightDirectionVal::Spec(), 8},
        {"TextUnderline", &TextUnderline::Spec(), 18},
        {"TextAutonumberScheme", &TextAutonumberScheme::Spec(), 41},
        {"TextShapeType", &TextShapeType::Spec(), 41},
        {"ShapeType", &ShapeType::Spec(), 187},
        {"CameraType", &CameraType::Spec(), 62},
        {"LightRigType", &LightRigType::Spec(), 27},
        {"Material", &Material::Spec(), 15},
        {"BevelType", &BevelType::Spec(), 12},
        {"SchemeClrVal", &SchemeClrVal::Spec(), 17},
        {"SysClrVal", &SysClrVal::Spec(), 30},
        {"BWMode", &BWMode::Spec(), 11},
        {"PattFillVal", &PattFillVal::Spec(), 54},
        {"PresetShadowVal", &PresetShadowVal::Spec(), 20},
    };
}

TEST(PptxLimits, TablesHoldTheListedNumberOfWordsEachOnce)
{
    for (const SpecCase& c : kCounts)
    {
        EXPECT_EQ(c.spec->count, c.count) << c.name;
        for (size_t i = 0; i < c.spec->count; ++i)
            EXPECT_EQ(Detail::FindWord(*c.spec, c.spec->words[i]), static_cast<int>(i)) << c.name;
    }
}

TEST(PptxLimits, EveryWordOfEveryCodedClassComesBackFromItsCode)
{
    size_t checked = 0;
#define TX_LIMIT(Name, ...)                                                                                            \
    {                                                                                                                  \
        const Detail::LimitSpec& spec = Name::Spec();                                                                  \
        if (spec.codes == Detail::ECodes::Both)                                                                        \
            for (size_t i = 0; i < spec.count; ++i)                                                                    \
            {                                                                                                          \
                Name value;                                                                                            \
                value.SetFromString(std::wstring(spec.words[i]));                                                      \
                const unsigned char code = value.GetByteCode();                                                        \
                EXPECT_EQ(code, i) << #Name;                                                                           \
                Name back;                                                                                             \
                back.SetFromByteCode(code);                                                                            \
                EXPECT_EQ(back.get(), value.get()) << #Name;                                                           \
                ++checked;                                                                                             \
            }                                                                                                          \
    }
#include "ooxml/pptx/Limit/Limits.def"
#undef TX_LIMIT
    EXPECT_GT(checked, 450u);
}

TEST(PptxLimits, HolderKeepsDefaultForUnacceptedTextAndIsUnsetWhenAbsent)
{
    NSCommon::nullable_limit<Orient> orient;
    EXPECT_FALSE(orient.IsSet());
    orient.SetFromString(L"Horz");  // wrong case
    ASSERT_TRUE(orient.IsSet());
    EXPECT_EQ(orient->get(), L"vert");
    orient.SetFromString(L"");
    EXPECT_EQ(orient->get(), L"vert");

    NSCommon::nullable_limit<Orient> copy;
    copy = orient;
    EXPECT_EQ(copy->get(), L"vert");
    NSCommon::nullable_limit<Orient> unset;
    copy = unset;
    EXPECT_FALSE(copy.IsSet());

    TextAlign align;
    align.SetFromString(L"r");
    align.SetFromString(L"R");
    EXPECT_EQ(align.get(), L"r");  // an unaccepted text keeps a valid word
}

TEST(PptxLimits, PresentationClassesCodesAndFallbacks)
{
    PlaceholderType type;
    type.SetFromString(L"ClipArt");
    EXPECT_EQ(type.get(), L"obj");
    EXPECT_EQ(type.GetByteCode(), 9);

    SlideSize size;
    size.SetFromByteCode(16);
    EXPECT_EQ(size.get(), L"screen4x3");
    SlideLayoutType layout;
    layout.SetFromByteCode(36);
    EXPECT_EQ(layout.get(), L"blank");

    Flip flip;
    flip.SetFromByteCode(4);
    EXPECT_EQ(flip.get(), L"none");
    OLEDrawAspectType aspect;
    aspect.SetFromByteCode(2);
    EXPECT_EQ(aspect.get(), L"Content");

    OnOff onOff;
    EXPECT_EQ(onOff.GetByteCode(), 2);
    onOff.SetFromByteCode(7);
    EXPECT_EQ(onOff.get(), L"def");

    Conformance conformance;
    conformance.SetFromString(L"strict");
    EXPECT_EQ(conformance.GetByteCode(), 0);
    EXPECT_EQ(Conformance().GetByteCode(), 1);

    // Write-only classes give codes and take none back.
    LastView view;
    view.SetFromString(L"notesView");
    EXPECT_EQ(view.GetByteCode(), 2);
    view.SetFromByteCode(0);
    EXPECT_EQ(view.get(), L"notesView");

    // Classes without codes answer 0 and take nothing from a code.
    VariantType variant;
    variant.SetFromString(L"i4");
    EXPECT_EQ(variant.GetByteCode(), 0);
    variant.SetFromByteCode(0);
    EXPECT_EQ(variant.get(), L"i4");
}

TEST(PptxLimits, TimingAndBuildClassesAreTextOnly)
{
    NSCommon::nullable_limit<TLNodeType> node;
    node.SetFromString(L"MainSeq");
    EXPECT_EQ(node->get(), L"tmRoot");
    node.SetFromString(L"mainSeq");
    EXPECT_EQ(node->get(), L"mainSeq");
    EXPECT_EQ(node->GetByteCode(), 0);

    TLTriggerEvent event;
    event.SetFromString(L"onStopAudio");
    EXPECT_EQ(event.get(), L"onStopAudio");
    event.SetFromByteCode(3);
    EXPECT_EQ(event.get(), L"onStopAudio");

    NSCommon::nullable_limit<SideDirectionVal> side;
    side.SetFromString(L"ru");
    EXPECT_EQ(side->get(), L"l");
    NSCommon::nullable_limit<CornerDirectionVal> corner;
    corner.SetFromString(L"u");
    EXPECT_EQ(corner->get(), L"lu");
    DgmBuildType build;
    build.SetFromString(L"OutByRing");
    EXPECT_EQ(build.get(), L"whole");
    build.SetFromString(L"outByRing");
    EXPECT_EQ(build.get(), L"outByRing");
}

TEST(PptxLimits, TextClassesCodesAndFallbacks)
{
    TextAutonumberScheme scheme;
    scheme.SetFromString(L"hindiNumParenR");
    EXPECT_EQ(scheme.GetByteCode(), 27);
    for (unsigned char code : {13, 41, 255})
    {
        scheme.SetFromByteCode(code);
        EXPECT_EQ(scheme.get(), L"arabicPlain");
    }
    TextTabAlignType tab;
    EXPECT_EQ(tab.get(), L"r");
    tab.SetFromByteCode(4);
    EXPECT_EQ(tab.get(), L"l");
    TextCaps caps;
    EXPECT_EQ(caps.GetByteCode(), 2);
    caps.SetFromString(L"all");
    EXPECT_EQ(caps.GetByteCode(), 0);
    TextUnderline underline;
    EXPECT_EQ(underline.get(), L"sng");
    EXPECT_EQ(underline.GetByteCode(), 13);
    TextAlign align;
    for (const wchar_t* rejected : {L"L", L"l ", L""})
    {
        align.SetFromString(L"justLow");
        align.SetFromString(rejected);
        EXPECT_EQ(align.get(), L"justLow");
    }
    TextShapeType warp;
    warp.SetFromByteCode(19);
    EXPECT_EQ(warp.get(), L"textDeflateInflateDeflate");
    FontAlign font;
    font.SetFromString(L"t");
    TextAnchor anchor;
    anchor.SetFromString(L"t");
    EXPECT_EQ(font.GetByteCode(), 4);
    EXPECT_EQ(anchor.GetByteCode(), 4);
}

TEST(PptxLimits, GeometryAnd3DClassesIncludingTheUncheckedOnes)
{
    CameraType camera;
    EXPECT_EQ(camera.GetByteCode(), 23);
    camera.SetFromString(L"perspectiveHeroicExtremeRightFacing");
    EXPECT_EQ(camera.GetByteCode(), 55);
    camera.SetFromString(L"PerspectiveFront");  // stored unchecked
    EXPECT_EQ(camera.get(), L"PerspectiveFront");
    EXPECT_EQ(camera.GetByteCode(), 0);
    camera.SetFromString(L"");
    EXPECT_EQ(camera.get(), L"");
    camera.SetFromByteCode(62);
    EXPECT_EQ(camera.get(), L"isometricBottomDown");

    BevelType bevel;
    EXPECT_EQ(bevel.get(), L"circle");
    EXPECT_EQ(bevel.GetByteCode(), 2);
    bevel.SetFromByteCode(12);
    EXPECT_EQ(bevel.get(), L"angle");
    Material material;
    material.SetFromByteCode(12);
    EXPECT_EQ(material.get(), L"softmetal");
    material.SetFromString(L"softMetal");
    EXPECT_EQ(material.GetByteCode(), 0);
    LightRigType rig;
    rig.SetFromByteCode(27);
    EXPECT_EQ(rig.get(), L"balanced");

    RectAlign align;
    align.SetFromString(L"b");
    align.SetFromByteCode(9);
    align.SetFromString(L"x");
    EXPECT_EQ(align.get(), L"b");
    EXPECT_EQ(RectAlign().GetByteCode(), 7);
    PathFillMode fill;
    fill.SetFromString(L"norm");
    fill.SetFromByteCode(200);
    EXPECT_EQ(fill.get(), L"none");
    FillPath path;
    path.SetFromString(L"rect");
    path.SetFromByteCode(3);
    EXPECT_EQ(path.get(), L"rect");

    ShapeType shape;
    for (const wchar_t* accepted : {L"nonIsoscelesTrapezoid", L"noSmoking", L"wedgeRoundRectCallout"})
    {
        shape.SetFromString(accepted);
        EXPECT_EQ(shape.get(), accepted);
    }
    for (const wchar_t* rejected : {L"Rect", L"rect ", L"textPlain"})
    {
        shape.SetFromString(L"star32");
        shape.SetFromString(rejected);
        EXPECT_EQ(shape.get(), L"star32");
    }
    EXPECT_EQ(shape.GetByteCode(), 0);
}

TEST(PptxLimits, ColourClasses)
{
    ColorSchemeIndex index;
    index.SetFromString(L"dark2");
    EXPECT_EQ(index.get(), L"dk2");
    EXPECT_EQ(index.GetByteCode(), 9);
    index.SetFromString(L"followedHyperlink");
    EXPECT_EQ(index.get(), L"folHlink");
    EXPECT_EQ(index.GetByteCode(), 10);
    index.SetFromString(L"tx1");
    index.SetFromString(L"Light1");
    EXPECT_EQ(index.get(), L"folHlink");

    SchemeClrVal scheme;
    scheme.SetFromString(L"phClr");
    EXPECT_EQ(scheme.GetByteCode(), 14);
    scheme.SetFromString(L"tx2");
    EXPECT_EQ(scheme.GetByteCode(), 16);
    scheme.SetFromByteCode(3);
    EXPECT_EQ(scheme.get(), L"tx2");  // codes set nothing
    EXPECT_EQ(SchemeColorName(17), L"accent1");
    EXPECT_EQ(SchemeColorNumber(L"unknown"), 0);

    PrstClrVal preset;
    for (const wchar_t* accepted : {L"darkGrey", L"dkGrey", L"medSeaGreen"})
    {
        preset.SetFromString(accepted);
        EXPECT_EQ(preset.get(), accepted);
        EXPECT_EQ(preset.GetByteCode(), 0);
    }
    preset.SetFromString(L"DarkGrey");
    preset.SetFromString(L"darkgrey");
    EXPECT_EQ(preset.get(), L"medSeaGreen");

    SysClrVal system;
    EXPECT_EQ(system.get(), L"window");
    system.SetFromString(L"3dDkShadow");
    EXPECT_EQ(system.get(), L"3dDkShadow");

    BWMode mode;
    mode.SetFromString(L"ltGray");
    EXPECT_EQ(mode.GetByteCode(), 9);
    mode.SetFromByteCode(11);
    EXPECT_EQ(mode.get(), L"auto");
}

TEST(PptxLimits, LineFillAndEffectClasses)
{
    LineEndType end;
    EXPECT_EQ(end.GetByteCode(), 0);
    end.SetFromString(L"arrow");
    EXPECT_EQ(end.GetByteCode(), 1);
    end.SetFromString(L"oval");
    end.SetFromByteCode(6);
    EXPECT_EQ(end.get(), L"oval");
    LineEndSize size;
    EXPECT_EQ(size.GetByteCode(), 1);
    size.SetFromString(L"sm");
    size.SetFromByteCode(3);
    EXPECT_EQ(size.get(), L"sm");
    PrstDashVal dash;
    dash.SetFromByteCode(11);
    EXPECT_EQ(dash.get(), L"solid");
    dash.SetFromString(L"sysDashDotDot");
    EXPECT_EQ(dash.GetByteCode(), 9);
    EXPECT_EQ(CompoundLine().GetByteCode(), 1);
    EffectContainerType container;
    container.SetFromByteCode(2);
    EXPECT_EQ(container.get(), L"tree");
    container.SetFromByteCode(0);
    EXPECT_EQ(container.get(), L"sib");
    BlendMode blend;
    blend.SetFromString(L"mult");
    blend.SetFromByteCode(5);
    EXPECT_EQ(blend.get(), L"mult");
    PattFillVal pattern;
    pattern.SetFromString(L"pct5");
    EXPECT_EQ(pattern.GetByteCode(), 32);
    pattern.SetFromByteCode(54);
    EXPECT_EQ(pattern.get(), L"cross");
    PresetShadowVal shadow;
    shadow.SetFromString(L"shdw13");
    EXPECT_EQ(shadow.GetByteCode(), 12);
    for (const wchar_t* rejected : {L"shdw0", L"shdw21", L"shdw"})
    {
        shadow.SetFromString(rejected);
        EXPECT_EQ(shadow.get(), L"shdw13");
    }
    shadow.SetFromByteCode(20);
    EXPECT_EQ(shadow.get(), L"shdw13");
    PenAlign pen;
    pen.SetFromByteCode(1);
    EXPECT_EQ(pen.get(), L"in");
    pen.SetFromByteCode(2);
    EXPECT_EQ(pen.get(), L"ctr");
}
