#pragma once
// Keyword values of Office Math attributes (m:): breaks on binary operators,
// fraction types, justification, limit location, script and style, shape
// and top/bottom placement.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CBREAKBIN(X)                                                                               \
    X(breakbinAfter, 0, L"after")                                                                                      \
    X(breakbinBefore, 1, L"before")                                                                                    \
    X(breakbinRepeat, 2, L"repeat")
    // clang-format on
    enum EBreakBin : int
    {
        ST_LIST_SIMPLETYPES_CBREAKBIN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBreakBinSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBreakBin, EBreakBin, 2, kCBreakBinSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CBREAKBINSUB(X)                                                                            \
    X(breakbinsubPlusMinus, 0, L"+-")                                                                                  \
    X(breakbinsubMinusPlus, 1, L"-+")                                                                                  \
    X(breakbinsubMinusMinus, 2, L"--")
    // clang-format on
    enum EBreakBinSub : int
    {
        ST_LIST_SIMPLETYPES_CBREAKBINSUB(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBreakBinSubSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBreakBinSub, EBreakBinSub, 2, kCBreakBinSubSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFTYPE(X)                                                                                  \
    X(ftypeBar, 0, L"bar")                                                                                             \
    X(ftypeLin, 1, L"lin")                                                                                             \
    X(ftypeNoBar, 2, L"noBar")                                                                                         \
    X(ftypeSkw, 3, L"skw")
    // clang-format on
    enum EFType : int
    {
        ST_LIST_SIMPLETYPES_CFTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFType, EFType, 0, kCFTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CMJC(X)                                                                                    \
    X(mjcCenter, 0, L"center")                                                                                         \
    X(mjcCenterGroup, 1, L"centerGroup")                                                                               \
    X(mjcLeft, 2, L"left")                                                                                             \
    X(mjcRight, 3, L"right")
    // clang-format on
    enum EMJc : int
    {
        ST_LIST_SIMPLETYPES_CMJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCMJcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CMJc, EMJc, 1, kCMJcSpec)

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
}
