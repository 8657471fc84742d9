#pragma once
// Table layout, overlap, conditional style block and width unit values of WordprocessingML tables.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CTBLLAYOUTTYPE(X)                                                                          \
    X(tbllayouttypeAutofit, 1, L"autofit")                                                                             \
    X(tbllayouttypeFixed, 2, L"fixed")
    // clang-format on
    enum ETblLayoutType : int
    {
        ST_LIST_SIMPLETYPES_CTBLLAYOUTTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTblLayoutTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTblLayoutType, ETblLayoutType, 1, kCTblLayoutTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTBLOVERLAP(X)                                                                             \
    X(tbloverlapNever, 1, L"never")                                                                                    \
    X(tbloverlapOverlap, 2, L"overlap")
    // clang-format on
    enum ETblOverlap : int
    {
        ST_LIST_SIMPLETYPES_CTBLOVERLAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTblOverlapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTblOverlap, ETblOverlap, 2, kCTblOverlapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTBLSTYLEOVERRIDETYPE(X)                                                                   \
    X(tblstyleoverridetypeBand1Horz, 0, L"band1Horz")                                                                  \
    X(tblstyleoverridetypeBand1Vert, 1, L"band1Vert")                                                                  \
    X(tblstyleoverridetypeBand2Horz, 2, L"band2Horz")                                                                  \
    X(tblstyleoverridetypeBand2Vert, 3, L"band2Vert")                                                                  \
    X(tblstyleoverridetypeFirstCol, 4, L"firstCol")                                                                    \
    X(tblstyleoverridetypeFirstRow, 5, L"firstRow")                                                                    \
    X(tblstyleoverridetypeLastCol, 6, L"lastCol")                                                                      \
    X(tblstyleoverridetypeLastRow, 7, L"lastRow")                                                                      \
    X(tblstyleoverridetypeNeCell, 8, L"neCell")                                                                        \
    X(tblstyleoverridetypeNwCell, 9, L"nwCell")                                                                        \
    X(tblstyleoverridetypeSeCell, 10, L"seCell")                                                                       \
    X(tblstyleoverridetypeSwCell, 11, L"swCell")                                                                       \
    X(tblstyleoverridetypeWholeTable, 12, L"wholeTable")
    // clang-format on
    enum ETblStyleOverrideType : int
    {
        ST_LIST_SIMPLETYPES_CTBLSTYLEOVERRIDETYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTblStyleOverrideTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTblStyleOverrideType, ETblStyleOverrideType, 12,
                              kCTblStyleOverrideTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTBLWIDTH(X)                                                                               \
    X(tblwidthAuto, 0, L"auto")                                                                                        \
    X(tblwidthDxa, 1, L"dxa")                                                                                          \
    X(tblwidthNil, 2, L"nil")                                                                                          \
    X(tblwidthPct, 3, L"pct")
    // clang-format on
    enum ETblWidth : int
    {
        ST_LIST_SIMPLETYPES_CTBLWIDTH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTblWidthSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTblWidth, ETblWidth, 0, kCTblWidthSpec)

}
