#pragma once
// VML stroke, shadow, rule and callout angle values, the style type, the screen size, content-control and true/false and xml:space values.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CRTYPE(X)                                                                                  \
    X(rtypeAlign, 0, L"align")                                                                                         \
    X(rtypeArc, 1, L"arc")                                                                                             \
    X(rtypeCallout, 2, L"callout")                                                                                     \
    X(rtypeConnector, 3, L"connector")
    // clang-format on
    enum ERType : int
    {
        ST_LIST_SIMPLETYPES_CRTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRType, ERType, 0, kCRTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSHADOWTYPE(X)                                                                             \
    X(shadowtypeDouble, 0, L"double")                                                                                  \
    X(shadowtypeEmboss, 1, L"emboss")                                                                                  \
    X(shadowtypePerspective, 2, L"perspective")                                                                        \
    X(shadowtypeSingle, 3, L"single")
    // clang-format on
    enum EShadowType : int
    {
        ST_LIST_SIMPLETYPES_CSHADOWTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCShadowTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CShadowType, EShadowType, 3, kCShadowTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWLENGTH(X)                                                                      \
    X(strokearrowlengthLong, 0, L"long")                                                                               \
    X(strokearrowlengthMedium, 1, L"medium")                                                                           \
    X(strokearrowlengthShort, 2, L"short")
    // clang-format on
    enum EStrokeArrowLength : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWLENGTH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowLengthSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowLength, EStrokeArrowLength, 1,
                              kCStrokeArrowLengthSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWTYPE(X)                                                                        \
    X(strokearrowtypeBlock, 0, L"block")                                                                               \
    X(strokearrowtypeClassic, 1, L"classic")                                                                           \
    X(strokearrowtypeDiamond, 2, L"diamond")                                                                           \
    X(strokearrowtypeNone, 3, L"none")                                                                                 \
    X(strokearrowtypeOpen, 4, L"open")                                                                                 \
    X(strokearrowtypeOval, 5, L"oval")
    // clang-format on
    enum EStrokeArrowType : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowType, EStrokeArrowType, 3, kCStrokeArrowTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWWIDTH(X)                                                                       \
    X(strokearrowwidthMedium, 0, L"medium")                                                                            \
    X(strokearrowwidthNarrow, 1, L"narrow")                                                                            \
    X(strokearrowwidthWide, 2, L"wide")
    // clang-format on
    enum EStrokeArrowWidth : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWWIDTH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowWidthSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowWidth, EStrokeArrowWidth, 0,
                              kCStrokeArrowWidthSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEENDCAP(X)                                                                           \
    X(strokeendcapFlat, 0, L"flat")                                                                                    \
    X(strokeendcapRound, 1, L"round")                                                                                  \
    X(strokeendcapSquare, 2, L"square")
    // clang-format on
    enum EStrokeEndCap : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEENDCAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeEndCapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeEndCap, EStrokeEndCap, 0, kCStrokeEndCapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEJOINSTYLE(X)                                                                        \
    X(strokejoinstyleBevel, 0, L"bevel")                                                                               \
    X(strokejoinstyleMiter, 1, L"miter")                                                                               \
    X(strokejoinstyleRound, 2, L"round")
    // clang-format on
    enum EStrokeJoinStyle : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEJOINSTYLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeJoinStyleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeJoinStyle, EStrokeJoinStyle, 2, kCStrokeJoinStyleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKELINESTYLE(X)                                                                        \
    X(strokelinestyleSingle, 0, L"single")                                                                             \
    X(strokelinestyleThickBetweenThin, 1, L"thickBetweenThin")                                                         \
    X(strokelinestyleThickThin, 2, L"thickThin")                                                                       \
    X(strokelinestyleThinThick, 3, L"thinThick")                                                                       \
    X(strokelinestyleThinThin, 4, L"thinThin")
    // clang-format on
    enum EStrokeLineStyle : int
    {
        ST_LIST_SIMPLETYPES_CSTROKELINESTYLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeLineStyleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeLineStyle, EStrokeLineStyle, 0, kCStrokeLineStyleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTYLETYPE(X)                                                                              \
    X(styletypeCharacter, 0, L"character")                                                                             \
    X(styletypeNumbering, 1, L"numbering")                                                                             \
    X(styletypeParagraph, 2, L"paragraph")                                                                             \
    X(styletypeTable, 3, L"table")
    // clang-format on
    enum EStyleType : int
    {
        ST_LIST_SIMPLETYPES_CSTYLETYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStyleTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStyleType, EStyleType, 2, kCStyleTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVMLANGLE(X)                                                                               \
    X(vmlangle30, 0, L"30")                                                                                            \
    X(vmlangle45, 1, L"45")                                                                                            \
    X(vmlangle60, 2, L"60")                                                                                            \
    X(vmlangle90, 3, L"90")                                                                                            \
    X(vmlangleAny, 4, L"any")                                                                                          \
    X(vmlangleAuto, 5, L"auto")
    // clang-format on
    enum EVmlAngle : int
    {
        ST_LIST_SIMPLETYPES_CVMLANGLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVmlAngleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVmlAngle, EVmlAngle, 5, kCVmlAngleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSCREENSIZE(X)                                                                             \
    X(screensize1024768, 0, L"1024,768")                                                                               \
    X(screensize1152862, 1, L"1152,862")                                                                               \
    X(screensize544376, 2, L"544,376")                                                                                 \
    X(screensize640480, 3, L"640,480")                                                                                 \
    X(screensize720512, 4, L"720,512")                                                                                 \
    X(screensize800600, 5, L"800,600")
    // clang-format on
    enum EScreenSize : int
    {
        ST_LIST_SIMPLETYPES_CSCREENSIZE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCScreenSizeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CScreenSize, EScreenSize, 3, kCScreenSizeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSDTAPPEARANCE(X)                                                                          \
    X(sdtappearanceTags, 0, L"tags")                                                                                   \
    X(sdtappearanceBoundingBox, 1, L"boundingBox")                                                                     \
    X(sdtappearanceHidden, 2, L"hidden")
    // clang-format on
    enum ESdtAppearance : int
    {
        ST_LIST_SIMPLETYPES_CSDTAPPEARANCE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCSdtAppearanceSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CSdtAppearance, ESdtAppearance, 1, kCSdtAppearanceSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSDTDATEMAPPINGTYPE(X)                                                                     \
    X(sdtdatemappingtypeDate, 0, L"date")                                                                              \
    X(sdtdatemappingtypeDateTime, 1, L"dateTime")                                                                      \
    X(sdtdatemappingtypeText, 2, L"text")
    // clang-format on
    enum ESdtDateMappingType : int
    {
        ST_LIST_SIMPLETYPES_CSDTDATEMAPPINGTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCSdtDateMappingTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CSdtDateMappingType, ESdtDateMappingType, 2,
                              kCSdtDateMappingTypeSpec)

}
