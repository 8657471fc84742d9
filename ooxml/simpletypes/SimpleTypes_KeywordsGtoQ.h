#pragma once
// Keyword values G to Q of drawings, math, settings and tabs: horizontal anchor, limit location, browser target, tab leader and reference, proofing state, font pitch.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CHORIZONTALANCHOR(X)                                                                       \
    X(horizontalanchorChar, 0, L"char")                                                                                \
    X(horizontalanchorMargin, 1, L"margin")                                                                            \
    X(horizontalanchorPage, 2, L"page")                                                                                \
    X(horizontalanchorText, 3, L"text")
    // clang-format on
    enum EHorizontalAnchor : int
    {
        ST_LIST_SIMPLETYPES_CHORIZONTALANCHOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHorizontalAnchorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHorizontalAnchor, EHorizontalAnchor, 0,
                              kCHorizontalAnchorSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CLIMLOC(X)                                                                                 \
    X(limlocSubSup, 0, L"subSup")                                                                                      \
    X(limlocUndOvr, 1, L"undOvr")
    // clang-format on
    enum ELimLoc : int
    {
        ST_LIST_SIMPLETYPES_CLIMLOC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCLimLocSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CLimLoc, ELimLoc, 0, kCLimLocSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_COPTIMIZEFORBROWSERTARGET(X)                                                               \
    X(optimizeforbrowsertargetW3CXHTMLCSS1, 0, L"W3C XHTML+CSS1")                                                      \
    X(optimizeforbrowsertargetW3CHTML4CSS1, 1, L"W3C HTML4+CSS1")                                                      \
    X(optimizeforbrowsertargetW3CXHTMLCSS2, 2, L"W3C XHTML+CSS2")                                                      \
    X(optimizeforbrowsertargetW3CHTML4CSS2, 3, L"W3C HTML4+CSS2")
    // clang-format on
    enum EOptimizeForBrowserTarget : int
    {
        ST_LIST_SIMPLETYPES_COPTIMIZEFORBROWSERTARGET(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCOptimizeForBrowserTargetSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, COptimizeForBrowserTarget, EOptimizeForBrowserTarget, 3,
                              kCOptimizeForBrowserTargetSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPTABLEADER(X)                                                                             \
    X(ptableaderDot, 0, L"dot")                                                                                        \
    X(ptableaderHyphen, 1, L"hyphen")                                                                                  \
    X(ptableaderMiddleDot, 2, L"middleDot")                                                                            \
    X(ptableaderNone, 3, L"none")                                                                                      \
    X(ptableaderUnderscore, 4, L"underscore")
    // clang-format on
    enum EPTabLeader : int
    {
        ST_LIST_SIMPLETYPES_CPTABLEADER(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPTabLeaderSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPTabLeader, EPTabLeader, 3, kCPTabLeaderSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPTABRELATIVETO(X)                                                                         \
    X(ptabrelativetoIndent, 0, L"indent")                                                                              \
    X(ptabrelativetoMargin, 1, L"margin")
    // clang-format on
    enum EPTabRelativeTo : int
    {
        ST_LIST_SIMPLETYPES_CPTABRELATIVETO(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPTabRelativeToSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPTabRelativeTo, EPTabRelativeTo, 0, kCPTabRelativeToSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPROOF(X)                                                                                  \
    X(proofClean, 0, L"clean")                                                                                         \
    X(proofDirty, 1, L"dirty")
    // clang-format on
    enum EProof : int
    {
        ST_LIST_SIMPLETYPES_CPROOF(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCProofSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CProof, EProof, 1, kCProofSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPITCH(X)                                                                                  \
    X(pitchDefault, 0, L"default")                                                                                     \
    X(pitchFixed, 1, L"fixed")                                                                                         \
    X(pitchVariable, 2, L"variable")
    // clang-format on
    enum EPitch : int
    {
        ST_LIST_SIMPLETYPES_CPITCH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPitchSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPitch, EPitch, 0, kCPitchSpec)

}
