#pragma once
// Drawing position and wrap values, Office Math style values and the settings view values.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CRELFROMH(X)                                                                               \
    X(relfromhCharacter, 0, L"character")                                                                              \
    X(relfromhColumn, 1, L"column")                                                                                    \
    X(relfromhInsideMargin, 2, L"insideMargin")                                                                        \
    X(relfromhLeftMargin, 3, L"leftMargin")                                                                            \
    X(relfromhMargin, 4, L"margin")                                                                                    \
    X(relfromhOutsideMargin, 5, L"outsideMargin")                                                                      \
    X(relfromhPage, 6, L"page")                                                                                        \
    X(relfromhRightMargin, 7, L"rightMargin")
    // clang-format on
    enum ERelFromH : int
    {
        ST_LIST_SIMPLETYPES_CRELFROMH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRelFromHSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRelFromH, ERelFromH, 6, kCRelFromHSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CRELFROMV(X)                                                                               \
    X(relfromvBottomMargin, 0, L"bottomMargin")                                                                        \
    X(relfromvInsideMargin, 1, L"insideMargin")                                                                        \
    X(relfromvLine, 2, L"line")                                                                                        \
    X(relfromvMargin, 3, L"margin")                                                                                    \
    X(relfromvOutsideMargin, 4, L"outsideMargin")                                                                      \
    X(relfromvPage, 5, L"page")                                                                                        \
    X(relfromvParagraph, 6, L"paragraph")                                                                              \
    X(relfromvTopMargin, 7, L"topMargin")
    // clang-format on
    enum ERelFromV : int
    {
        ST_LIST_SIMPLETYPES_CRELFROMV(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRelFromVSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRelFromV, ERelFromV, 5, kCRelFromVSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVERTICALANCHOR(X)                                                                         \
    X(verticalanchorLine, 0, L"line")                                                                                  \
    X(verticalanchorMargin, 1, L"margin")                                                                              \
    X(verticalanchorPage, 2, L"page")                                                                                  \
    X(verticalanchorText, 3, L"text")
    // clang-format on
    enum EVerticalAnchor : int
    {
        ST_LIST_SIMPLETYPES_CVERTICALANCHOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVerticalAnchorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVerticalAnchor, EVerticalAnchor, 0, kCVerticalAnchorSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CWRAPSIDE(X)                                                                               \
    X(wrapsideBoth, 0, L"both")                                                                                        \
    X(wrapsideLargest, 1, L"largest")                                                                                  \
    X(wrapsideLeft, 2, L"left")                                                                                        \
    X(wrapsideRight, 3, L"right")
    // clang-format on
    enum EWrapSide : int
    {
        ST_LIST_SIMPLETYPES_CWRAPSIDE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCWrapSideSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CWrapSide, EWrapSide, 0, kCWrapSideSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CWRAPTEXT(X)                                                                               \
    X(wraptextBothSides, 0, L"bothSides")                                                                              \
    X(wraptextLargest, 1, L"largest")                                                                                  \
    X(wraptextLeft, 2, L"left")                                                                                        \
    X(wraptextRight, 3, L"right")
    // clang-format on
    enum EWrapText : int
    {
        ST_LIST_SIMPLETYPES_CWRAPTEXT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCWrapTextSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CWrapText, EWrapText, 2, kCWrapTextSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CWRAPTYPE(X)                                                                               \
    X(wraptypeNone, 0, L"none")                                                                                        \
    X(wraptypeSquare, 1, L"square")                                                                                    \
    X(wraptypeThrough, 2, L"through")                                                                                  \
    X(wraptypeTight, 3, L"tight")                                                                                      \
    X(wraptypeTopAndBottom, 4, L"topAndBottom")
    // clang-format on
    enum EWrapType : int
    {
        ST_LIST_SIMPLETYPES_CWRAPTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCWrapTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CWrapType, EWrapType, 0, kCWrapTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSCRIPT(X)                                                                                 \
    X(scriptDoubleStruck, 0, L"double-struck")                                                                         \
    X(scriptFraktur, 1, L"fraktur")                                                                                    \
    X(scriptMonospace, 2, L"monospace")                                                                                \
    X(scriptRoman, 3, L"roman")                                                                                        \
    X(scriptSansSerif, 4, L"sans-serif")                                                                               \
    X(scriptScript, 5, L"script")
    // clang-format on
    enum EScript : int
    {
        ST_LIST_SIMPLETYPES_CSCRIPT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCScriptSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CScript, EScript, 3, kCScriptSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSHP(X)                                                                                    \
    X(shpCentered, 0, L"centered")                                                                                     \
    X(shpMatch, 1, L"match")
    // clang-format on
    enum EShp : int
    {
        ST_LIST_SIMPLETYPES_CSHP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCShpSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CShp, EShp, 0, kCShpSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTYLE(X)                                                                                  \
    X(styleB, 0, L"b")                                                                                                 \
    X(styleBi, 1, L"bi")                                                                                               \
    X(styleI, 2, L"i")                                                                                                 \
    X(styleP, 3, L"p")
    // clang-format on
    enum EStyle : int
    {
        ST_LIST_SIMPLETYPES_CSTYLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStyleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStyle, EStyle, 1, kCStyleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTOPBOT(X)                                                                                 \
    X(topbotBot, 0, L"bot")                                                                                            \
    X(topbotTop, 1, L"top")
    // clang-format on
    enum ETopBot : int
    {
        ST_LIST_SIMPLETYPES_CTOPBOT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTopBotSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTopBot, ETopBot, 0, kCTopBotSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVIEW(X)                                                                                   \
    X(viewMasterPages, 0, L"masterPages")                                                                              \
    X(viewNone, 1, L"none")                                                                                            \
    X(viewNormal, 2, L"normal")                                                                                        \
    X(viewOutline, 3, L"outline")                                                                                      \
    X(viewPrint, 4, L"print")                                                                                          \
    X(viewWeb, 5, L"web")
    // clang-format on
    enum EView : int
    {
        ST_LIST_SIMPLETYPES_CVIEW(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCViewSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CView, EView, 1, kCViewSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CZOOM(X)                                                                                   \
    X(zoomBestFit, 0, L"bestFit")                                                                                      \
    X(zoomFullPage, 1, L"fullPage")                                                                                    \
    X(zoomNone, 2, L"none")                                                                                            \
    X(zoomTextFit, 3, L"textFit")
    // clang-format on
    enum EZoom : int
    {
        ST_LIST_SIMPLETYPES_CZOOM(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCZoomSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CZoom, EZoom, 2, kCZoomSpec)

}
