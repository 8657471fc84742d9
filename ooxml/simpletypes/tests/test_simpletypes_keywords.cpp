// Keyword-valued classes: every table is consistent both ways, and each
// class follows its own fallback rules.

#include "ooxml/simpletypes/SimpleTypes_All.h"
#include "ooxml/simpletypes/tests/simpletypes_test_support.h"

#include <set>

using namespace SimpleTypes;

namespace
{
    struct NamedSpec
    {
        const char* name;
        const KeywordSpec* spec;
        std::size_t texts;  // number of printed texts the class's table lists
    };
#define SPEC(s, n)                                                                                                     \
    NamedSpec { #s, &s, n }
    const NamedSpec kAllSpecs[] = {
        SPEC(kCBorderSpec, 193),
        SPEC(kCHighlightColorSpec, 17),
        SPEC(kCRelFromHSpec, 8),
        SPEC(kCRelFromVSpec, 8),
        SPEC(kCVerticalAnchorSpec, 4),
        SPEC(kCWrapSideSpec, 4),
        SPEC(kCWrapTextSpec, 4),
        SPEC(kCWrapTypeSpec, 5),
        SPEC(kCScriptSpec, 6),
        SPEC(kCShpSpec, 2),
        SPEC(kCStyleSpec, 4),
        SPEC(kCTopBotSpec, 2),
        SPEC(kCViewSpec, 6),
        SPEC(kCZoomSpec, 4),
        SPEC(kCFillTypeFullSpec, 9),
        SPEC(kCFillTypeRestrictedSpec, 6),
        SPEC(kCFontCharsetSpec, 19),
        SPEC(kCFontFamilySpec, 6),
        SPEC(kCCryptAlgoritmNameSpec, 10),
        SPEC(kCHorizontalAnchorSpec, 4),
        SPEC(kCLimLocSpec, 2),
        SPEC(kCOptimizeForBrowserTargetSpec, 4),
        SPEC(kCPTabLeaderSpec, 5),
        SPEC(kCPTabRelativeToSpec, 2),
        SPEC(kCProofSpec, 2),
        SPEC(kCPitchSpec, 3),
        SPEC(kCNumberFormatSpec, 63),
        SPEC(kCOnOffSpec, 2),
        SPEC(kCTrueFalseSpec, 2),
        SPEC(kCXmlSpaceSpec, 2),
        SPEC(kCShapeTypeSpec, 214),
        SPEC(kCStyleSortNameSpec, 6),
        SPEC(kCStyleSortCodeSpec, 6),
        SPEC(kCTblLayoutTypeSpec, 2),
        SPEC(kCTblOverlapSpec, 2),
        SPEC(kCTblStyleOverrideTypeSpec, 13),
        SPEC(kCTblWidthSpec, 4),
        SPEC(kCAlignHSpec, 5),
        SPEC(kCAlignVSpec, 5),
        SPEC(kCBrClearSpec, 4),
        SPEC(kCBrTypeSpec, 3),
        SPEC(kCBreakBinSpec, 3),
        SPEC(kCBreakBinSubSpec, 3),
        SPEC(kCCharacterSpacingSpec, 3),
        SPEC(kCCombineBracketsSpec, 5),
        SPEC(kCDirValSpec, 2),
        SPEC(kCDirectionSpec, 2),
        SPEC(kCDropCapSpec, 3),
        SPEC(kCEmSpec, 5),
        SPEC(kCBorderShadowSpec, 2),
        SPEC(kCAlternateMathContentTypeSpec, 2),
        SPEC(kCChapterSepSpec, 5),
        SPEC(kCDocGridSpec, 4),
        SPEC(kCEdnPosSpec, 2),
        SPEC(kCFtnPosSpec, 4),
        SPEC(kCFtnEdnSpec, 4),
        SPEC(kCCaptionPosSpec, 4),
        SPEC(kCCalendarTypeSpec, 14),
        SPEC(kCConformanceClassSpec, 2),
        SPEC(kCDocProtectSpec, 5),
        SPEC(kCDocTypeSpec, 3),
        SPEC(kCDisplacedByCustomXmlSpec, 2),
        SPEC(kCEdGrpSpec, 7),
        SPEC(kCAnnotationVMergeSpec, 2),
        SPEC(kCFldCharTypeSpec, 3),
        SPEC(kCFFTextTypeSpec, 6),
        SPEC(kCFTypeSpec, 4),
        SPEC(kCHAnchorSpec, 3),
        SPEC(kCHeightRuleSpec, 3),
        SPEC(kCLineSpacingRuleSpec, 3),
        SPEC(kCHintSpec, 3),
        SPEC(kCHrAlignSpec, 3),
        SPEC(kCPTabAlignmentSpec, 3),
        SPEC(kCJcSpec, 12),
        SPEC(kCJcTableSpec, 5),
        SPEC(kCLevelSuffixSpec, 3),
        SPEC(kCLineNumberRestartSpec, 3),
        SPEC(kCLockSpec, 4),
        SPEC(kCMJcSpec, 4),
        SPEC(kCMergeSpec, 2),
        SPEC(kCMultiLevelTypeSpec, 3),
        SPEC(kCProofErrSpec, 4),
        SPEC(kCXAlignSpec, 5),
        SPEC(kCHdrFtrSpec, 3),
        SPEC(kCPageBorderDisplaySpec, 3),
        SPEC(kCPageBorderOffsetSpec, 2),
        SPEC(kCPageBorderZOrderSpec, 2),
        SPEC(kCPageOrientationSpec, 2),
        SPEC(kCRestartNumberSpec, 3),
        SPEC(kCSectionMarkSpec, 5),
        SPEC(kCTabJcSpec, 9),
        SPEC(kCTabTlcSpec, 6),
        SPEC(kCTextAlignmentSpec, 5),
        SPEC(kCTextDirectionSpec, 6),
        SPEC(kCTextEffectSpec, 7),
        SPEC(kCTextboxTightWrapSpec, 5),
        SPEC(kCVerticalAlignRunSpec, 3),
        SPEC(kCShdSpec, 38),
        SPEC(kCThemeSpec, 8),
        SPEC(kCThemeColorSpec, 17),
        SPEC(kCUnderlineSpec, 18),
        SPEC(kCVerticalJcSpec, 4),
        SPEC(kCWrapSpec, 6),
        SPEC(kCYAlignSpec, 6),
        SPEC(kCVAnchorSpec, 3),
        SPEC(kCBorderTypeSpec, 27),
        SPEC(kCTextShapeTypeSpec, 41),
        SPEC(kCBWModeSpec, 12),
        SPEC(kCColorModeSpec, 2),
        SPEC(kCConnectTypeSpec, 4),
        SPEC(kCConnectorTypeSpec, 4),
        SPEC(kCDiagramLayoutSpec, 4),
        SPEC(kCEditAsSpec, 7),
        SPEC(kCExtSpec, 3),
        SPEC(kCExtrusionPlaneSpec, 3),
        SPEC(kCExtrusionRenderSpec, 3),
        SPEC(kCExtrusionTypeSpec, 2),
        SPEC(kCFillMethodSpec, 5),
        SPEC(kCHowSpec, 6),
        SPEC(kCImageAspectSpec, 3),
        SPEC(kCInsetModeSpec, 2),
        SPEC(kCOLEDrawAspectSpec, 2),
        SPEC(kCOLELinkTypeSpec, 5),
        SPEC(kCOLETypeSpec, 2),
        SPEC(kCOLEUpdateModeSpec, 2),
        SPEC(kCRTypeSpec, 4),
        SPEC(kCShadowTypeSpec, 4),
        SPEC(kCStrokeArrowLengthSpec, 3),
        SPEC(kCStrokeArrowTypeSpec, 6),
        SPEC(kCStrokeArrowWidthSpec, 3),
        SPEC(kCStrokeEndCapSpec, 3),
        SPEC(kCStrokeJoinStyleSpec, 3),
        SPEC(kCStrokeLineStyleSpec, 5),
        SPEC(kCStyleTypeSpec, 4),
        SPEC(kCVmlAngleSpec, 6),
        SPEC(kCScreenSizeSpec, 6),
        SPEC(kCSdtAppearanceSpec, 3),
        SPEC(kCSdtDateMappingTypeSpec, 3),
    };
#undef SPEC
}

// Every printed text reads back as its value and every value prints as its
// text; the tables hold as many texts as the classes list.
TEST(SimpleTypesKeywords, EveryTableRoundTrips)
{
    for (const auto& n : kAllSpecs)
    {
        const KeywordSpec& spec = *n.spec;
        EXPECT_EQ(spec.nPrint, n.texts) << n.name;
        std::set<int> values;
        for (std::size_t i = 0; i < spec.nPrint; ++i)
        {
            const KeywordEntry& e = spec.print[i];
            EXPECT_TRUE(values.insert(e.value).second) << n.name << " value printed twice: " << e.value;
            EXPECT_EQ(KeywordText(spec, e.value), e.text) << n.name;
            int v = 0;
            if (KeywordFind(spec, e.text, v))
                EXPECT_EQ(v, e.value) << n.name;
            else  // texts a parser never compares give the fallback, which is their value
                EXPECT_EQ(spec.parseFallback, e.value) << n.name;
        }
        // The parse table is sorted, so lookups by binary search are exact.
        for (std::size_t i = 1; i < spec.nParse; ++i)
            EXPECT_LT(spec.parse[i - 1].text, spec.parse[i].text) << n.name;
    }
}

TEST(SimpleTypesKeywords, ParsesAndFallbacksOfEachFamily)
{
    using CFillTypeVml = CFillType<7, 0>;
    using CFillTypeOffice = CFillType<7, 1>;
    SimpleTypesTest::Run({
        // VML A to F
        ST_PARSE(CFillMethod<3>, L"linear sigma", 2, L"linear sigma"),
        ST_PARSE(CFillMethod<3>, L"bogus", 3, L"sigma"),
        ST_PARSE(CFillTypeVml, L"gradientCenter", 7, L"solid"),
        ST_PARSE(CFillTypeVml, L"tile", 8, L"tile"),
        ST_PARSE(CFillTypeOffice, L"gradientCenter", 3, L"gradientCenter"),
        ST_PARSE(CExtrusionPlane<0>, L"zx", 2, L"ZX"),
        ST_PARSE(CExtrusionPlane<0>, L"Xy", 0, L"XY"),
        ST_PARSE(CBWMode<0>, L"Black", 0, L"auto"),
        ST_PARSE(CBWMode<0>, L"lightGrayscale", 9, L"lightGrayscale"),
        ST_PARSE(CConnectorType<2>, L"", 2, L"none"),
        ST_PARSE(CEditAs<1>, L"Canvas", 1, L"canvas"),
        ST_PARSE(CDiagramLayout<0>, L"00", 0, L"0"),
        ST_PARSE(CColorMode<0>, L"custom", 1, L"custom"),
        // borders
        ST_PARSE(CBorder<-1>, L"single", 1, L"single"),
        ST_PARSE(CBorder<-1>, L"Single", -1, L"none"),
        ST_PARSE(CBorder<-1>, L" single", -1, L"none"),
        ST_PARSE(CBorder<-1>, L"nil", 0, L"nil"),
        ST_PARSE(CBorder<-1>, L"none", -1, L"none"),
        ST_PARSE(CBorder<-1>, L"northwest", 200, L"northwest"),
        ST_PARSE(CBorder<-1>, L"southwest", 236, L"southwest"),
        ST_PARSE(CBorder<-1>, L"seattle", 226, L"seattle"),
        ST_PARSE(CBorder<-1>, L"sharksTeeth", 227, L"sharksTeeth"),
        ST_PARSE(CBorder<-1>, L"shadowedSquares", 228, L"shadowedSquares"),
        ST_PARSE(CBorder<-1>, L"mapPins", 194, L"mapPins"),
        ST_PARSE(CBorder<-1>, L"custom", 151, L"custom"),
        ST_PARSE(CBorder<-1>, L"earth3", 160, L"earth3"),
        ST_PARSE(CBorder<-1>, L"zigZagStitch", 266, L"zigZagStitch"),
        ST_PARSE(CBorder<-1>, L"", -1, L"none"),
        // paragraph and text A to F
        ST_PARSE(CBreakBin<2>, L"Repeat", 2, L"repeat"),
        ST_PARSE(CBreakBin<2>, L"before", 1, L"before"),
        ST_PARSE(CBreakBinSub<2>, L"+", 2, L"--"),
        ST_PARSE(CBreakBinSub<2>, L"-+-", 2, L"--"),
        ST_PARSE(CBreakBinSub<2>, L"-+", 1, L"-+"),
        ST_PARSE(CBorderShadow<0>, L"true", 1, L"t"),
        ST_PARSE(CBorderShadow<0>, L"True", 0, L"f"),
        ST_PARSE(CBorderShadow<0>, L"1", 0, L"f"),
        ST_PARSE(CAlternateMathContentType<0>, L"MathML", 0, L"officeopenxmlmath"),
        ST_PARSE(CAlternateMathContentType<0>, L"mathml", 1, L"mathml"),
        ST_PARSE(CDirVal<0>, L"RTL", 0, L"ltr"),
        ST_PARSE(CAlignV<4>, L"middle", 4, L"top"),
        ST_PARSE(CBrType<2>, L"page", 1, L"page"),
        ST_PARSE(CBrType<2>, L"x", 2, L"textWrapping"),
        ST_PARSE(CCharacterSpacing<2>, L"compressPunctuation", 0, L"compressPunctuation"),
        ST_PARSE(CCharacterSpacing<2>, L"compressPunctuationAndJapaneseKana", 1, L"compressPunctuationAndJapaneseKana"),
        // section, note and document A to F
        ST_PARSE(CFType<0>, L"x", 3, L"skw"),
        ST_PARSE(CCalendarType<0>, L"x", 0, L"gregorian"),
        ST_PARSE(CCalendarType<0>, L"none", 10, L"none"),
        ST_PARSE(CConformanceClass<1>, L"strict", 0, L"strict"),
        ST_PARSE(CConformanceClass<1>, L"x", 1, L"transitional"),
        ST_PARSE(CEdnPos<1>, L"docEnd", 0, L"docEnd"),
        ST_PARSE(CFldCharType<0>, L"end", 2, L"end"),
        ST_PARSE(CFldCharType<0>, L"Begin", 0, L"begin"),
        ST_PARSE(CEdGrp<4>, L"none", 5, L"none"),
        ST_PARSE(CEdGrp<4>, L"x", 4, L"everyone"),
        // fonts and hash names
        ST_PARSE(CFontCharset<0>, L"CC", 204, L"CC"),
        ST_PARSE(CFontCharset<0>, L"cc", 0, L"00"),
        ST_PARSE(CFontCharset<0>, L"0xCC", 0, L"00"),
        ST_PARSE(CCryptAlgoritmName<0>, L"4", 6, L"SHA-1"),
        ST_PARSE(CCryptAlgoritmName<0>, L"14", 9, L"SHA-512"),
        ST_PARSE(CCryptAlgoritmName<0>, L"SHA-512", 9, L"SHA-512"),
        ST_PARSE(CCryptAlgoritmName<0>, L"sha-512", 0, L""),
        ST_PARSE(CCryptAlgoritmName<0>, L"5", 0, L""),
        ST_PARSE(CCryptAlgoritmName<0>, L"WHIRLPOOL", 10, L"WHIRLPOOL"),
        ST_PARSE(CFontFamily<0>, L"Swiss", 0, L"auto"),
        // paragraph, table and numbering G to Q
        ST_PARSE(CJc<10>, L"Center", 10, L"left"),
        ST_PARSE(CJc<10>, L"start", 8, L"start"),
        ST_PARSE(CXAlign<2>, L"Left", 2, L"left"),
        ST_PARSE(CMJc<1>, L"right", 3, L"right"),
        ST_PARSE(CMJc<1>, L"", 3, L"right"),
        ST_PARSE(CMultiLevelType<2>, L"HybridMultilevel", 0, L"hybridMultilevel"),
        ST_PARSE(CHdrFtr<0>, L"odd", 0, L"default"),
        ST_PARSE(CHdrFtr<0>, L"Even", 0, L"default"),
        ST_PARSE(CPageOrientation<1>, L"Landscape", 1, L"portrait"),
        ST_PARSE(CNumberFormat<48>, L"decimal", 13, L"decimal"),
        ST_PARSE(CNumberFormat<48>, L"decimalZero", 21, L"decimalZero"),
        ST_PARSE(CNumberFormat<48>, L"Decimal", 48, L"none"),
        ST_PARSE(CNumberFormat<48>, L"decimalFullWidth2", 19, L"decimalFullWidth2"),
        // VML G to Q
        ST_PARSE(COLEUpdateMode<0>, L"oncall", 0, L"Always"),
        ST_PARSE(COLEDrawAspect<1>, L"content", 1, L"Icon"),
        ST_PARSE(COLEType<0>, L"Link", 0, L"embed"),
        ST_PARSE(COLELinkType<0>, L"JPEG", 0, L"Bitmap"),
        ST_PARSE(CInsetMode<0>, L"custom", 1, L"custom"),
        ST_PARSE(CInsetMode<1>, L"", 1, L"custom"),
        // G to Q keywords
        ST_PARSE(CHorizontalAnchor<0>, L"Page", 0, L"char"),
        ST_PARSE(CLimLoc<0>, L"", 1, L"undOvr"),
        ST_PARSE(COptimizeForBrowserTarget<3>, L"W3C XHTML+CSS1 ", 3, L"W3C HTML4+CSS2"),
        ST_PARSE(CPTabAlignment<1>, L"Right", 1, L"left"),
        ST_PARSE(CProof<1>, L"clean", 0, L"clean"),
        ST_PARSE(CPitch<0>, L"Fixed", 0, L"default"),
        // R to Z
        ST_PARSE(CTabJc<8>, L"left", 8, L"left"),
        ST_PARSE(CTabJc<8>, L"Left", 2, L"clear"),
        ST_PARSE(CTextDirection<0>, L"lr", 2, L"btLr"),
        ST_PARSE(CTextDirection<0>, L"lrV", 5, L"tbLrV"),
        ST_PARSE(CShd<30>, L"pct5", 16, L"pct5"),
        ST_PARSE(CShd<30>, L"pct", 30, L"solid"),
        ST_PARSE(CThemeColor<14>, L"Accent1", 14, L"none"),
        ST_PARSE(CUnderline<11>, L"words", 17, L"words"),
        ST_PARSE(CYAlign<5>, L"bot", 0, L"bottom"),
        ST_PARSE(CYAlign<5>, L"bo", 5, L"top"),
        ST_PARSE(CVAnchor<2>, L"page", 1, L"page"),
        ST_PARSE(CTblLayoutType<1>, L"Fixed", 1, L"autofit"),
        ST_PARSE(CTblStyleOverrideType<12>, L"firstrow", 12, L"wholeTable"),
        ST_PARSE(CTblWidth<0>, L"nil", 2, L"nil"),
        ST_PARSE(CRelFromH<6>, L"Page", 6, L"page"),
        ST_PARSE(CWrapText<2>, L"both", 2, L"left"),
        ST_PARSE(CScript<3>, L"roman", 3, L"roman"),
        ST_PARSE(CScript<3>, L"Roman", 5, L"script"),
        ST_PARSE(CShp<0>, L"match", 1, L"match"),
        ST_PARSE(CStyle<1>, L"ib", 3, L"p"),
        ST_PARSE(CTopBot<0>, L"bottom", 0, L"bot"),
        ST_PARSE(CTopBot<0>, L"Bottom", 1, L"top"),
        ST_PARSE(CZoom<2>, L"percent", 2, L"none"),
        ST_PARSE(CStrokeJoinStyle<2>, L"bevel ", 2, L"round"),
        ST_PARSE(CStrokeArrowType<3>, L"Open", 3, L"none"),
        ST_PARSE(CStrokeEndCap<0>, L"x", 0, L"flat"),
        ST_PARSE(CStrokeEndCap<1>, L"x", 1, L"round"),
        ST_PARSE(CStyleType<2>, L"list", 2, L"paragraph"),
        ST_PARSE(CVmlAngle<5>, L"30.0", 5, L"auto"),
        ST_PARSE(CScreenSize<3>, L"800,6000", 3, L"640,480"),
        ST_PARSE(CSdtDateMappingType<2>, L"Date", 2, L"text"),
        ST_PARSE(CBorderType<11>, L"Dash", 11, L"none"),
        ST_PARSE(CBorderType<11>, L"HTMLInset", 9, L"HTMLInset"),
        ST_PARSE(CTextShapeType<30>, L"text", 30, L"textPlain"),
        ST_PARSE(CShapeType<142>, L"Balloon", 187, L"Balloon"),
        ST_PARSE(CShapeType<142>, L"balloon", 142, L"rect"),
        ST_PARSE(CShapeType<142>, L"rightUpArrow", 188, L"rightUpArrow"),
        ST_PARSE(CShapeType<142>, L"textWave4", 212, L"textWave4"),
        ST_PARSE(CShapeType<142>, L"textPlain", 142, L"rect"),
        ST_PARSE(CShapeType<142>, L"nonIsoscelesTrapezoid", 129, L"nonIsoscelesTrapezoid"),
        ST_PARSE(CShapeType<142>, L"noSmoking", 130, L"noSmoking"),
        ST_PARSE(CHighlightColor<13>, L"Yellow", 13, L"none"),
    });
}

TEST(SimpleTypesKeywords, ValuesOutsideTablesPrintTheirFallback)
{
    SimpleTypesTest::Run({
        ST_PRINT(CBorder<-1>, 50, L"none"),
        ST_PRINT(CBorder<-1>, 267, L"none"),
        ST_PRINT(CBorder<-1>, -5, L"none"),
        ST_PRINT(CDiagramLayout<0>, 7, L"0"),
        ST_PRINT(CFillMethod<3>, 4, L"none"),
        ST_PRINT(CBrClear<2>, 9, L"all"),
        ST_PRINT(CBrType<2>, 9, L"page"),
        ST_PRINT(CCalendarType<0>, 14, L"none"),
        ST_PRINT(CConformanceClass<1>, 2, L"strict"),
        ST_PRINT(CChapterSep<0>, 5, L"colon"),
        ST_PRINT(CFontCharset<0>, 100, L"00"),
        ST_PRINT(CCryptAlgoritmName<0>, 0, L""),
        ST_PRINT(CMJc<1>, 7, L"centerGroup"),
        ST_PRINT(CJc<10>, 12, L"left"),
        ST_PRINT(CLock<3>, 9, L"unlocked"),
        ST_PRINT(CHAnchor<2>, 5, L"text"),
        ST_PRINT(CPageBorderOffset<0>, 3, L"page"),
        ST_PRINT(CPageOrientation<1>, 7, L"portrait"),
        ST_PRINT(CNumberFormat<48>, 63, L"none"),
        ST_PRINT(CNumberFormat<48>, -1, L"none"),
        ST_PRINT(CNumberFormat<48>, 62, L"vietnameseCounting"),
        ST_PRINT(CInsetMode<1>, 5, L"auto"),
        ST_PRINT(CMerge<0>, 7, L"restart"),
        ST_PRINT(COLEDrawAspect<1>, 2, L"Content"),
        ST_PRINT(CJcTable<3>, 9, L"left"),
        ST_PRINT(CLevelSuffix<0>, -1, L"nothing"),
        ST_PRINT(CLimLoc<0>, 5, L"subSup"),
        ST_PRINT(CPTabLeader<3>, 5, L"none"),
        ST_PRINT(CRestartNumber<0>, 99, L"continuous"),
        ST_PRINT(CShd<30>, 99, L"solid"),
        ST_PRINT(CTblOverlap<2>, 0, L"overlap"),
        ST_PRINT(CTblStyleOverrideType<12>, 13, L"wholeTable"),
        ST_PRINT(CWrapSide<0>, 9, L"both"),
        ST_PRINT(CScript<3>, 9, L"roman"),
        ST_PRINT(CScript<3>, 5, L"script"),
        ST_PRINT(CStyle<1>, 7, L"i"),
        ST_PRINT(CStrokeEndCap<0>, 7, L"round"),
        ST_PRINT(CStrokeEndCap<1>, 7, L"round"),
        ST_PRINT(CBorderType<11>, 99, L"none"),
        ST_PRINT(CTextShapeType<30>, 99, L"textPlain"),
        ST_PRINT(CShapeType<142>, 214, L"rect"),
        ST_PRINT(CShapeType<142>, -1, L"rect"),
        ST_PRINT(CHighlightColor<13>, 17, L"none"),
        ST_PRINT(CHighlightColor<13>, -1, L"none"),
        ST_PRINT(CSdtAppearance<1>, 7, L"boundingBox"),
        ST_PRINT(CXmlSpace<0>, 3, L"default"),
    });
}

TEST(SimpleTypesKeywords, DefaultsAndSpecialClasses)
{
    EXPECT_EQ(CTabJc<8>().GetValue(), 2);             // frame default differs from the class number
    EXPECT_EQ(CConformanceClass<1>().GetValue(), 1);  // documents without the attribute stay transitional
    EXPECT_EQ(CFType<0>().ValueToString(), L"bar");
    EXPECT_EQ(CBorder<-1>().GetValue(), -1);

    CFillType<7, 0> fill;
    fill.SetValue(filltypeGradientCenter);
    EXPECT_EQ(fill.GetValue(), filltypeSolid);
    fill.SetValue(EFillType(9));
    EXPECT_EQ(fill.GetValue(), filltypeSolid);
    fill.SetValue(filltypeTile);
    EXPECT_EQ(fill.GetValue(), filltypeTile);

    // An unknown text leaves the content-control appearance as it was.
    CSdtAppearance<1> app;
    std::wstring hidden(L"hidden"), other(L"Hidden");
    app.ParseValue(hidden);
    app.ParseValue(other);
    EXPECT_EQ(app.GetValue(), 2);
    EXPECT_EQ(CSdtAppearance<1>(std::wstring(L"x")).ValueToString(), L"boundingBox");

    // The text constructor stops at an embedded NUL.
    const std::wstring withNul(L"fixed\0x", 7);
    EXPECT_EQ(CTblLayoutType<1>(withNul).GetValue(), 2);
    CTblLayoutType<1> layout;
    EXPECT_EQ(layout.ParseValueConst(withNul), 2);
    std::wstring whole(withNul);
    EXPECT_EQ(layout.ParseValue(whole), 1);

    CStyleSort<0> sort;
    std::wstring basedOn(L"basedOn");
    EXPECT_EQ(sort.ParseValue(basedOn), 4);
    EXPECT_EQ(sort.ValueToString(), L"0004");
    sort.writeNames = true;
    EXPECT_EQ(sort.ValueToString(), L"basedOn");
    sort.SetValue(EStyleSort(9));
    EXPECT_EQ(sort.ValueToString(), L"default");
    sort.writeNames = false;
    EXPECT_EQ(sort.ValueToString(), L"0000");
    EXPECT_EQ(sort.ParseValueChars(L"0004"), 4);
}

TEST(SimpleTypesKeywords, ViewParseAvoidsAllocation)
{
    CShd<30> shd;
    EXPECT_EQ(shd.ParseView(std::wstring_view(L"pct50xx", 5)), 17);
    CJc<10> jc;
    EXPECT_EQ(jc.ParseView(L"both"), 0);
}
