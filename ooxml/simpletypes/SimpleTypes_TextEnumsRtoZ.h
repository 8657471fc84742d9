#pragma once
// Section, tab stop, text, shading, theme, underline, frame and vertical alignment keyword values R to Z of WordprocessingML.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CRESTARTNUMBER(X)                                                                          \
    X(restartnumberContinuous, 0, L"continuous")                                                                       \
    X(restartnumberEachSect, 1, L"eachSect")                                                                           \
    X(restartnumberEachPage, 2, L"eachPage")
    // clang-format on
    enum ERestartNumber : int
    {
        ST_LIST_SIMPLETYPES_CRESTARTNUMBER(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRestartNumberSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRestartNumber, ERestartNumber, 0, kCRestartNumberSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSECTIONMARK(X)                                                                            \
    X(sectionmarkContinuous, 0, L"continuous")                                                                         \
    X(sectionmarkEvenPage, 1, L"evenPage")                                                                             \
    X(sectionmarkNextColumn, 2, L"nextColumn")                                                                         \
    X(sectionmarkNextPage, 3, L"nextPage")                                                                             \
    X(sectionmarkOddPage, 4, L"oddPage")
    // clang-format on
    enum ESectionMark : int
    {
        ST_LIST_SIMPLETYPES_CSECTIONMARK(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCSectionMarkSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CSectionMark, ESectionMark, 3, kCSectionMarkSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTABJC(X)                                                                                  \
    X(tabjcBar, 0, L"bar")                                                                                             \
    X(tabjcCenter, 1, L"center")                                                                                       \
    X(tabjcClear, 2, L"clear")                                                                                         \
    X(tabjcDecimal, 3, L"decimal")                                                                                     \
    X(tabjcEnd, 4, L"end")                                                                                             \
    X(tabjcNum, 5, L"num")                                                                                             \
    X(tabjcStart, 6, L"start")                                                                                         \
    X(tabjcRight, 7, L"right")                                                                                         \
    X(tabjcLeft, 8, L"left")
    // clang-format on
    enum ETabJc : int
    {
        ST_LIST_SIMPLETYPES_CTABJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTabJcSpec;
    SIMPLETYPES_KEYWORD_CLASS_FD(::SimpleTypes::CSimpleType, CTabJc, ETabJc, 8, 2, kCTabJcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTABTLC(X)                                                                                 \
    X(tabtlcDot, 0, L"dot")                                                                                            \
    X(tabtlcHeavy, 1, L"heavy")                                                                                        \
    X(tabtlcHyphen, 2, L"hyphen")                                                                                      \
    X(tabtlcMiddleDot, 3, L"middleDot")                                                                                \
    X(tabtlcNone, 4, L"none")                                                                                          \
    X(tabtlcUnderscore, 5, L"underscore")
    // clang-format on
    enum ETabTlc : int
    {
        ST_LIST_SIMPLETYPES_CTABTLC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTabTlcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTabTlc, ETabTlc, 4, kCTabTlcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTALIGNMENT(X)                                                                          \
    X(textalignmentAuto, 0, L"auto")                                                                                   \
    X(textalignmentBaseline, 1, L"baseline")                                                                           \
    X(textalignmentBottom, 2, L"bottom")                                                                               \
    X(textalignmentCenter, 3, L"center")                                                                               \
    X(textalignmentTop, 4, L"top")
    // clang-format on
    enum ETextAlignment : int
    {
        ST_LIST_SIMPLETYPES_CTEXTALIGNMENT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextAlignmentSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextAlignment, ETextAlignment, 0, kCTextAlignmentSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTDIRECTION(X)                                                                          \
    X(textdirectionLrTb, 0, L"lrTb")                                                                                   \
    X(textdirectionTbRl, 1, L"tbRl")                                                                                   \
    X(textdirectionBtLr, 2, L"btLr")                                                                                   \
    X(textdirectionLrTbV, 3, L"lrTbV")                                                                                 \
    X(textdirectionTbRlV, 4, L"tbRlV")                                                                                 \
    X(textdirectionTbLrV, 5, L"tbLrV")
    // clang-format on
    enum ETextDirection : int
    {
        ST_LIST_SIMPLETYPES_CTEXTDIRECTION(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextDirectionSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextDirection, ETextDirection, 0, kCTextDirectionSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTEFFECT(X)                                                                             \
    X(texteffectAntsBlack, 0, L"antsBlack")                                                                            \
    X(texteffectAntsRed, 1, L"antsRed")                                                                                \
    X(texteffectBlinkBackground, 2, L"blinkBackground")                                                                \
    X(texteffectLights, 3, L"lights")                                                                                  \
    X(texteffectNone, 4, L"none")                                                                                      \
    X(texteffectShimmer, 5, L"shimmer")                                                                                \
    X(texteffectSparkle, 6, L"sparkle")
    // clang-format on
    enum ETextEffect : int
    {
        ST_LIST_SIMPLETYPES_CTEXTEFFECT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextEffectSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextEffect, ETextEffect, 4, kCTextEffectSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTBOXTIGHTWRAP(X)                                                                       \
    X(textboxtightwrapAllLines, 0, L"allLines")                                                                        \
    X(textboxtightwrapFirstAndLastLine, 1, L"firstAndLastLine")                                                        \
    X(textboxtightwrapFirstLineOnly, 2, L"firstLineOnly")                                                              \
    X(textboxtightwrapLastLineOnly, 3, L"lastLineOnly")                                                                \
    X(textboxtightwrapNone, 4, L"none")
    // clang-format on
    enum ETextboxTightWrap : int
    {
        ST_LIST_SIMPLETYPES_CTEXTBOXTIGHTWRAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextboxTightWrapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextboxTightWrap, ETextboxTightWrap, 4,
                              kCTextboxTightWrapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVERTICALALIGNRUN(X)                                                                       \
    X(verticalalignrunBaseline, 0, L"baseline")                                                                        \
    X(verticalalignrunSubscript, 1, L"subscript")                                                                      \
    X(verticalalignrunSuperscript, 2, L"superscript")
    // clang-format on
    enum EVerticalAlignRun : int
    {
        ST_LIST_SIMPLETYPES_CVERTICALALIGNRUN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVerticalAlignRunSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVerticalAlignRun, EVerticalAlignRun, 0,
                              kCVerticalAlignRunSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSHD(X)                                                                                    \
    X(shdClear, 0, L"clear")                                                                                           \
    X(shdNil, 1, L"nil")                                                                                               \
    X(shdDiagCross, 2, L"diagCross")                                                                                   \
    X(shdDiagStripe, 3, L"diagStripe")                                                                                 \
    X(shdHorzCross, 4, L"horzCross")                                                                                   \
    X(shdHorzStripe, 5, L"horzStripe")                                                                                 \
    X(shdPct10, 6, L"pct10")                                                                                           \
    X(shdPct12, 7, L"pct12")                                                                                           \
    X(shdPct15, 8, L"pct15")                                                                                           \
    X(shdPct20, 9, L"pct20")                                                                                           \
    X(shdPct25, 10, L"pct25")                                                                                          \
    X(shdPct30, 11, L"pct30")                                                                                          \
    X(shdPct35, 12, L"pct35")                                                                                          \
    X(shdPct37, 13, L"pct37")                                                                                          \
    X(shdPct40, 14, L"pct40")                                                                                          \
    X(shdPct45, 15, L"pct45")                                                                                          \
    X(shdPct5, 16, L"pct5")                                                                                            \
    X(shdPct50, 17, L"pct50")                                                                                          \
    X(shdPct55, 18, L"pct55")                                                                                          \
    X(shdPct60, 19, L"pct60")                                                                                          \
    X(shdPct62, 20, L"pct62")                                                                                          \
    X(shdPct65, 21, L"pct65")                                                                                          \
    X(shdPct70, 22, L"pct70")                                                                                          \
    X(shdPct75, 23, L"pct75")                                                                                          \
    X(shdPct80, 24, L"pct80")                                                                                          \
    X(shdPct85, 25, L"pct85")                                                                                          \
    X(shdPct87, 26, L"pct87")                                                                                          \
    X(shdPct90, 27, L"pct90")                                                                                          \
    X(shdPct95, 28, L"pct95")                                                                                          \
    X(shdReverseDiagStripe, 29, L"reverseDiagStripe")                                                                  \
    X(shdSolid, 30, L"solid")                                                                                          \
    X(shdThinDiagCross, 31, L"thinDiagCross")                                                                          \
    X(shdThinDiagStripe, 32, L"thinDiagStripe")                                                                        \
    X(shdThinHorzCross, 33, L"thinHorzCross")                                                                          \
    X(shdThinHorzStripe, 34, L"thinHorzStripe")                                                                        \
    X(shdThinReverseDiagStripe, 35, L"thinReverseDiagStripe")                                                          \
    X(shdThinVertStripe, 36, L"thinVertStripe")                                                                        \
    X(shdVertStripe, 37, L"vertStripe")
    // clang-format on
    enum EShd : int
    {
        ST_LIST_SIMPLETYPES_CSHD(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCShdSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CShd, EShd, 30, kCShdSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTHEME(X)                                                                                  \
    X(themeMajorAscii, 0, L"majorAscii")                                                                               \
    X(themeMajorBidi, 1, L"majorBidi")                                                                                 \
    X(themeMajorEastAsia, 2, L"majorEastAsia")                                                                         \
    X(themeMajorHAnsi, 3, L"majorHAnsi")                                                                               \
    X(themeMinorAscii, 4, L"minorAscii")                                                                               \
    X(themeMinorBidi, 5, L"minorBidi")                                                                                 \
    X(themeMinorEastAsia, 6, L"minorEastAsia")                                                                         \
    X(themeMinorHAnsi, 7, L"minorHAnsi")
    // clang-format on
    enum ETheme : int
    {
        ST_LIST_SIMPLETYPES_CTHEME(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCThemeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTheme, ETheme, 0, kCThemeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTHEMECOLOR(X)                                                                             \
    X(themecolorAccent1, 0, L"accent1")                                                                                \
    X(themecolorAccent2, 1, L"accent2")                                                                                \
    X(themecolorAccent3, 2, L"accent3")                                                                                \
    X(themecolorAccent4, 3, L"accent4")                                                                                \
    X(themecolorAccent5, 4, L"accent5")                                                                                \
    X(themecolorAccent6, 5, L"accent6")                                                                                \
    X(themecolorBackground1, 6, L"background1")                                                                        \
    X(themecolorBackground2, 7, L"background2")                                                                        \
    X(themecolorDark1, 8, L"dark1")                                                                                    \
    X(themecolorDark2, 9, L"dark2")                                                                                    \
    X(themecolorFollowedHyperlink, 10, L"followedHyperlink")                                                           \
    X(themecolorHyperlink, 11, L"hyperlink")                                                                           \
    X(themecolorLight1, 12, L"light1")                                                                                 \
    X(themecolorLight2, 13, L"light2")                                                                                 \
    X(themecolorNone, 14, L"none")                                                                                     \
    X(themecolorText1, 15, L"text1")                                                                                   \
    X(themecolorText2, 16, L"text2")
    // clang-format on
    enum EThemeColor : int
    {
        ST_LIST_SIMPLETYPES_CTHEMECOLOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCThemeColorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CThemeColor, EThemeColor, 14, kCThemeColorSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CUNDERLINE(X)                                                                              \
    X(underlineDash, 0, L"dash")                                                                                       \
    X(underlineDashDotDotHeavy, 1, L"dashDotDotHeavy")                                                                 \
    X(underlineDashDotHeavy, 2, L"dashDotHeavy")                                                                       \
    X(underlineDashedHeavy, 3, L"dashedHeavy")                                                                         \
    X(underlineDashLong, 4, L"dashLong")                                                                               \
    X(underlineDashLongHeavy, 5, L"dashLongHeavy")                                                                     \
    X(underlineDotDash, 6, L"dotDash")                                                                                 \
    X(underlineDotDotDash, 7, L"dotDotDash")                                                                           \
    X(underlineDotted, 8, L"dotted")                                                                                   \
    X(underlineDottedHeavy, 9, L"dottedHeavy")                                                                         \
    X(underlineDouble, 10, L"double")                                                                                  \
    X(underlineNone, 11, L"none")                                                                                      \
    X(underlineSingle, 12, L"single")                                                                                  \
    X(underlineThick, 13, L"thick")                                                                                    \
    X(underlineWave, 14, L"wave")                                                                                      \
    X(underlineWavyDouble, 15, L"wavyDouble")                                                                          \
    X(underlineWavyHeavy, 16, L"wavyHeavy")                                                                            \
    X(underlineWords, 17, L"words")
    // clang-format on
    enum EUnderline : int
    {
        ST_LIST_SIMPLETYPES_CUNDERLINE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCUnderlineSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CUnderline, EUnderline, 11, kCUnderlineSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVERTICALJC(X)                                                                             \
    X(verticaljcBoth, 0, L"both")                                                                                      \
    X(verticaljcBottom, 1, L"bottom")                                                                                  \
    X(verticaljcCenter, 2, L"center")                                                                                  \
    X(verticaljcTop, 3, L"top")
    // clang-format on
    enum EVerticalJc : int
    {
        ST_LIST_SIMPLETYPES_CVERTICALJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVerticalJcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVerticalJc, EVerticalJc, 3, kCVerticalJcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CWRAP(X)                                                                                   \
    X(wrapAround, 0, L"around")                                                                                        \
    X(wrapAuto, 1, L"auto")                                                                                            \
    X(wrapNone, 2, L"none")                                                                                            \
    X(wrapNotBeside, 3, L"notBeside")                                                                                  \
    X(wrapThrough, 4, L"through")                                                                                      \
    X(wrapTight, 5, L"tight")
    // clang-format on
    enum EWrap : int
    {
        ST_LIST_SIMPLETYPES_CWRAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCWrapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CWrap, EWrap, 1, kCWrapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CYALIGN(X)                                                                                 \
    X(yalignBottom, 0, L"bottom")                                                                                      \
    X(yalignCenter, 1, L"center")                                                                                      \
    X(yalignInline, 2, L"inline")                                                                                      \
    X(yalignInside, 3, L"inside")                                                                                      \
    X(yalignOutside, 4, L"outside")                                                                                    \
    X(yalignTop, 5, L"top")
    // clang-format on
    enum EYAlign : int
    {
        ST_LIST_SIMPLETYPES_CYALIGN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCYAlignSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CYAlign, EYAlign, 5, kCYAlignSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVANCHOR(X)                                                                                \
    X(vanchorMargin, 0, L"margin")                                                                                     \
    X(vanchorPage, 1, L"page")                                                                                         \
    X(vanchorText, 2, L"text")
    // clang-format on
    enum EVAnchor : int
    {
        ST_LIST_SIMPLETYPES_CVANCHOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVAnchorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVAnchor, EVAnchor, 2, kCVAnchorSpec)

}
