#pragma once
// VML keyword values G to Q: rule alignment, image aspect, inset mode and the OLE object settings.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CHOW(X)                                                                                    \
    X(howBottom, 0, L"bottom")                                                                                         \
    X(howCenter, 1, L"center")                                                                                         \
    X(howLeft, 2, L"left")                                                                                             \
    X(howMiddle, 3, L"middle")                                                                                         \
    X(howRight, 4, L"right")                                                                                           \
    X(howTop, 5, L"top")
    // clang-format on
    enum EHow : int
    {
        ST_LIST_SIMPLETYPES_CHOW(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHowSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHow, EHow, 5, kCHowSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CIMAGEASPECT(X)                                                                            \
    X(imageaspectAtLeast, 0, L"atLeast")                                                                               \
    X(imageaspectAtMost, 1, L"atMost")                                                                                 \
    X(imageaspectIgnore, 2, L"ignore")
    // clang-format on
    enum EImageAspect : int
    {
        ST_LIST_SIMPLETYPES_CIMAGEASPECT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCImageAspectSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CImageAspect, EImageAspect, 2, kCImageAspectSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CINSETMODE(X)                                                                              \
    X(insetmodeAuto, 0, L"auto")                                                                                       \
    X(insetmodeCustom, 1, L"custom")
    // clang-format on
    enum EInsetMode : int
    {
        ST_LIST_SIMPLETYPES_CINSETMODE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCInsetModeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CInsetMode, EInsetMode, 0, kCInsetModeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_COLEDRAWASPECT(X)                                                                          \
    X(oledrawaspectContent, 0, L"Content")                                                                             \
    X(oledrawaspectIcon, 1, L"Icon")
    // clang-format on
    enum EOLEDrawAspect : int
    {
        ST_LIST_SIMPLETYPES_COLEDRAWASPECT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCOLEDrawAspectSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, COLEDrawAspect, EOLEDrawAspect, 1, kCOLEDrawAspectSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_COLELINKTYPE(X)                                                                            \
    X(olelinktypeBitmap, 0, L"Bitmap")                                                                                 \
    X(olelinktypeEnhancedMetaFile, 1, L"EnhancedMetaFile")                                                             \
    X(olelinktypeJpeg, 2, L"Jpeg")                                                                                     \
    X(olelinktypePicture, 3, L"Picture")                                                                               \
    X(olelinktypePng, 4, L"Png")
    // clang-format on
    enum EOLELinkType : int
    {
        ST_LIST_SIMPLETYPES_COLELINKTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCOLELinkTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, COLELinkType, EOLELinkType, 0, kCOLELinkTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_COLETYPE(X)                                                                                \
    X(oletypeEmbed, 0, L"embed")                                                                                       \
    X(oletypeLink, 1, L"link")
    // clang-format on
    enum EOLEType : int
    {
        ST_LIST_SIMPLETYPES_COLETYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCOLETypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, COLEType, EOLEType, 0, kCOLETypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_COLEUPDATEMODE(X)                                                                          \
    X(oleupdatemodeAlways, 0, L"Always")                                                                               \
    X(oleupdatemodeOnCall, 1, L"OnCall")
    // clang-format on
    enum EOLEUpdateMode : int
    {
        ST_LIST_SIMPLETYPES_COLEUPDATEMODE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCOLEUpdateModeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, COLEUpdateMode, EOLEUpdateMode, 0, kCOLEUpdateModeSpec)

}
