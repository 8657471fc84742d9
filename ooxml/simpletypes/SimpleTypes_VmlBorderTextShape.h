#pragma once
// Word border types attached to VML shapes and the warp shapes of VML WordArt text.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CBORDERTYPE(X)                                                                             \
    X(bordertypeDash, 0, L"dash")                                                                                      \
    X(bordertypeDashDotDot, 1, L"dashDotDot")                                                                          \
    X(bordertypeDashDotStroked, 2, L"dashDotStroked")                                                                  \
    X(bordertypeDashedSmall, 3, L"dashedSmall")                                                                        \
    X(bordertypeDot, 4, L"dot")                                                                                        \
    X(bordertypeDotDash, 5, L"dotDash")                                                                                \
    X(bordertypeDouble, 6, L"double")                                                                                  \
    X(bordertypeDoubleWave, 7, L"doubleWave")                                                                          \
    X(bordertypeHairline, 8, L"hairline")                                                                              \
    X(bordertypeHTMLInset, 9, L"HTMLInset")                                                                            \
    X(bordertypeHTMLOutset, 10, L"HTMLOutset")                                                                         \
    X(bordertypeNone, 11, L"none")                                                                                     \
    X(bordertypeSingle, 12, L"single")                                                                                 \
    X(bordertypeThick, 13, L"thick")                                                                                   \
    X(bordertypeThickBetweenThin, 14, L"thickBetweenThin")                                                             \
    X(bordertypeThickBetweenThinLarge, 15, L"thickBetweenThinLarge")                                                   \
    X(bordertypeThickBetweenThinSmall, 16, L"thickBetweenThinSmall")                                                   \
    X(bordertypeThickThin, 17, L"thickThin")                                                                           \
    X(bordertypeThickThinLarge, 18, L"thickThinLarge")                                                                 \
    X(bordertypeThickThinSmall, 19, L"thickThinSmall")                                                                 \
    X(bordertypeThinThick, 20, L"thinThick")                                                                           \
    X(bordertypeThinThickLarge, 21, L"thinThickLarge")                                                                 \
    X(bordertypeThinThickSmall, 22, L"thinThickSmall")                                                                 \
    X(bordertypeThreeDEmboss, 23, L"threeDEmboss")                                                                     \
    X(bordertypeThreeDEngrave, 24, L"threeDEngrave")                                                                   \
    X(bordertypeTriple, 25, L"triple")                                                                                 \
    X(bordertypeWave, 26, L"wave")
    // clang-format on
    enum EBorderType : int
    {
        ST_LIST_SIMPLETYPES_CBORDERTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBorderTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBorderType, EBorderType, 11, kCBorderTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTSHAPETYPE(X)                                                                          \
    X(textshapetypeTextArchDown, 0, L"textArchDown")                                                                   \
    X(textshapetypeTextArchDownPour, 1, L"textArchDownPour")                                                           \
    X(textshapetypeTextArchUp, 2, L"textArchUp")                                                                       \
    X(textshapetypeTextArchUpPour, 3, L"textArchUpPour")                                                               \
    X(textshapetypeTextButton, 4, L"textButton")                                                                       \
    X(textshapetypeTextButtonPour, 5, L"textButtonPour")                                                               \
    X(textshapetypeTextCanDown, 6, L"textCanDown")                                                                     \
    X(textshapetypeTextCanUp, 7, L"textCanUp")                                                                         \
    X(textshapetypeTextCascadeDown, 8, L"textCascadeDown")                                                             \
    X(textshapetypeTextCascadeUp, 9, L"textCascadeUp")                                                                 \
    X(textshapetypeTextChevron, 10, L"textChevron")                                                                    \
    X(textshapetypeTextChevronInverted, 11, L"textChevronInverted")                                                    \
    X(textshapetypeTextCircle, 12, L"textCircle")                                                                      \
    X(textshapetypeTextCirclePour, 13, L"textCirclePour")                                                              \
    X(textshapetypeTextCurveDown, 14, L"textCurveDown")                                                                \
    X(textshapetypeTextCurveUp, 15, L"textCurveUp")                                                                    \
    X(textshapetypeTextDeflate, 16, L"textDeflate")                                                                    \
    X(textshapetypeTextDeflateBottom, 17, L"textDeflateBottom")                                                        \
    X(textshapetypeTextDeflateInflate, 18, L"textDeflateInflate")                                                      \
    X(textshapetypeTextDeflateInflateDeflate, 19, L"textDeflateInflateDeflate")                                        \
    X(textshapetypeTextDeflateTop, 20, L"textDeflateTop")                                                              \
    X(textshapetypeTextDoubleWave1, 21, L"textDoubleWave1")                                                            \
    X(textshapetypeTextFadeDown, 22, L"textFadeDown")                                                                  \
    X(textshapetypeTextFadeLeft, 23, L"textFadeLeft")                                                                  \
    X(textshapetypeTextFadeRight, 24, L"textFadeRight")                                                                \
    X(textshapetypeTextFadeUp, 25, L"textFadeUp")                                                                      \
    X(textshapetypeTextInflate, 26, L"textInflate")                                                                    \
    X(textshapetypeTextInflateBottom, 27, L"textInflateBottom")                                                        \
    X(textshapetypeTextInflateTop, 28, L"textInflateTop")                                                              \
    X(textshapetypeTextNoShape, 29, L"textNoShape")                                                                    \
    X(textshapetypeTextPlain, 30, L"textPlain")                                                                        \
    X(textshapetypeTextRingInside, 31, L"textRingInside")                                                              \
    X(textshapetypeTextRingOutside, 32, L"textRingOutside")                                                            \
    X(textshapetypeTextSlantDown, 33, L"textSlantDown")                                                                \
    X(textshapetypeTextSlantUp, 34, L"textSlantUp")                                                                    \
    X(textshapetypeTextStop, 35, L"textStop")                                                                          \
    X(textshapetypeTextTriangle, 36, L"textTriangle")                                                                  \
    X(textshapetypeTextTriangleInverted, 37, L"textTriangleInverted")                                                  \
    X(textshapetypeTextWave1, 38, L"textWave1")                                                                        \
    X(textshapetypeTextWave2, 39, L"textWave2")                                                                        \
    X(textshapetypeTextWave4, 40, L"textWave4")
    // clang-format on
    enum ETextShapeType : int
    {
        ST_LIST_SIMPLETYPES_CTEXTSHAPETYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextShapeTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextShapeType, ETextShapeType, 30, kCTextShapeTypeSpec)

}
