#pragma once
// Keyword values of DrawingML attributes: the alignment, reference frame and
// text wrapping of anchored drawings (wp:).

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CALIGNH(X)                                                                                 \
    X(alignhCenter, 0, L"center")                                                                                      \
    X(alignhInside, 1, L"inside")                                                                                      \
    X(alignhLeft, 2, L"left")                                                                                          \
    X(alignhOutside, 3, L"outside")                                                                                    \
    X(alignhRight, 4, L"right")
    // clang-format on
    enum EAlignH : int
    {
        ST_LIST_SIMPLETYPES_CALIGNH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCAlignHSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CAlignH, EAlignH, 2, kCAlignHSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CALIGNV(X)                                                                                 \
    X(alignvBottom, 0, L"bottom")                                                                                      \
    X(alignvCenter, 1, L"center")                                                                                      \
    X(alignvInside, 2, L"inside")                                                                                      \
    X(alignvOutside, 3, L"outside")                                                                                    \
    X(alignvTop, 4, L"top")
    // clang-format on
    enum EAlignV : int
    {
        ST_LIST_SIMPLETYPES_CALIGNV(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCAlignVSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CAlignV, EAlignV, 4, kCAlignVSpec)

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
}
