#pragma once
// Keyword values read by attributes of more than one schema: the horizontal
// and vertical alignment of frames and floating tables (w:) and of math
// (m:).

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CXALIGN(X)                                                                                 \
    X(xalignCenter, 0, L"center")                                                                                      \
    X(xalignInside, 1, L"inside")                                                                                      \
    X(xalignLeft, 2, L"left")                                                                                          \
    X(xalignOutside, 3, L"outside")                                                                                    \
    X(xalignRight, 4, L"right")
    // clang-format on
    enum EXAlign : int
    {
        ST_LIST_SIMPLETYPES_CXALIGN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCXAlignSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CXAlign, EXAlign, 2, kCXAlignSpec)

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
}
