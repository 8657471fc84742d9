#pragma once
// Paragraph, table, numbering and section keyword values G to Q of WordprocessingML.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CHANCHOR(X)                                                                                \
    X(hanchorMargin, 0, L"margin")                                                                                     \
    X(hanchorPage, 1, L"page")                                                                                         \
    X(hanchorText, 2, L"text")
    // clang-format on
    enum EHAnchor : int
    {
        ST_LIST_SIMPLETYPES_CHANCHOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHAnchorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHAnchor, EHAnchor, 2, kCHAnchorSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CHEIGHTRULE(X)                                                                             \
    X(heightruleAtLeast, 0, L"atLeast")                                                                                \
    X(heightruleAuto, 1, L"auto")                                                                                      \
    X(heightruleExact, 2, L"exact")
    // clang-format on
    enum EHeightRule : int
    {
        ST_LIST_SIMPLETYPES_CHEIGHTRULE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHeightRuleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHeightRule, EHeightRule, 1, kCHeightRuleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CLINESPACINGRULE(X)                                                                        \
    X(linespacingruleAtLeast, 0, L"atLeast")                                                                           \
    X(linespacingruleAuto, 1, L"auto")                                                                                 \
    X(linespacingruleExact, 2, L"exact")
    // clang-format on
    enum ELineSpacingRule : int
    {
        ST_LIST_SIMPLETYPES_CLINESPACINGRULE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCLineSpacingRuleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CLineSpacingRule, ELineSpacingRule, 1, kCLineSpacingRuleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CHINT(X)                                                                                   \
    X(hintCs, 0, L"cs")                                                                                                \
    X(hintDefault, 1, L"default")                                                                                      \
    X(hintEastAsia, 2, L"eastAsia")
    // clang-format on
    enum EHint : int
    {
        ST_LIST_SIMPLETYPES_CHINT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHintSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHint, EHint, 1, kCHintSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CHRALIGN(X)                                                                                \
    X(hralignCenter, 0, L"center")                                                                                     \
    X(hralignLeft, 1, L"left")                                                                                         \
    X(hralignRight, 2, L"right")
    // clang-format on
    enum EHrAlign : int
    {
        ST_LIST_SIMPLETYPES_CHRALIGN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHrAlignSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHrAlign, EHrAlign, 1, kCHrAlignSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPTABALIGNMENT(X)                                                                          \
    X(ptabalignmentCenter, 0, L"center")                                                                               \
    X(ptabalignmentLeft, 1, L"left")                                                                                   \
    X(ptabalignmentRight, 2, L"right")
    // clang-format on
    enum EPTabAlignment : int
    {
        ST_LIST_SIMPLETYPES_CPTABALIGNMENT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPTabAlignmentSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPTabAlignment, EPTabAlignment, 1, kCPTabAlignmentSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CJC(X)                                                                                     \
    X(jcBoth, 0, L"both")                                                                                              \
    X(jcCenter, 1, L"center")                                                                                          \
    X(jcDistribute, 2, L"distribute")                                                                                  \
    X(jcEnd, 3, L"end")                                                                                                \
    X(jcHighKashida, 4, L"highKashida")                                                                                \
    X(jcLowKashida, 5, L"lowKashida")                                                                                  \
    X(jcMediumKashida, 6, L"mediumKashida")                                                                            \
    X(jcNumTab, 7, L"numTab")                                                                                          \
    X(jcStart, 8, L"start")                                                                                            \
    X(jcThaiDistribute, 9, L"thaiDistribute")                                                                          \
    X(jcLeft, 10, L"left")                                                                                             \
    X(jcRight, 11, L"right")
    // clang-format on
    enum EJc : int
    {
        ST_LIST_SIMPLETYPES_CJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCJcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CJc, EJc, 10, kCJcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CJCTABLE(X)                                                                                \
    X(jctableCenter, 0, L"center")                                                                                     \
    X(jctableEnd, 1, L"end")                                                                                           \
    X(jctableStart, 2, L"start")                                                                                       \
    X(jctableLeft, 3, L"left")                                                                                         \
    X(jctableRight, 4, L"right")
    // clang-format on
    enum EJcTable : int
    {
        ST_LIST_SIMPLETYPES_CJCTABLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCJcTableSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CJcTable, EJcTable, 3, kCJcTableSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CLEVELSUFFIX(X)                                                                            \
    X(levelsuffixNothing, 0, L"nothing")                                                                               \
    X(levelsuffixSpace, 1, L"space")                                                                                   \
    X(levelsuffixTab, 2, L"tab")
    // clang-format on
    enum ELevelSuffix : int
    {
        ST_LIST_SIMPLETYPES_CLEVELSUFFIX(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCLevelSuffixSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CLevelSuffix, ELevelSuffix, 0, kCLevelSuffixSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CLINENUMBERRESTART(X)                                                                      \
    X(linenumberrestartContinuous, 0, L"continuous")                                                                   \
    X(linenumberrestartNewPage, 1, L"newPage")                                                                         \
    X(linenumberrestartNewSection, 2, L"newSection")
    // clang-format on
    enum ELineNumberRestart : int
    {
        ST_LIST_SIMPLETYPES_CLINENUMBERRESTART(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCLineNumberRestartSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CLineNumberRestart, ELineNumberRestart, 1,
                              kCLineNumberRestartSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CLOCK(X)                                                                                   \
    X(lockContentLocked, 0, L"contentLocked")                                                                          \
    X(lockSdtContentLocked, 1, L"sdtContentLocked")                                                                    \
    X(lockSdtLocked, 2, L"sdtLocked")                                                                                  \
    X(lockUnlocked, 3, L"unlocked")
    // clang-format on
    enum ELock : int
    {
        ST_LIST_SIMPLETYPES_CLOCK(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCLockSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CLock, ELock, 3, kCLockSpec)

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
#define ST_LIST_SIMPLETYPES_CMERGE(X)                                                                                  \
    X(mergeContinue, 0, L"continue")                                                                                   \
    X(mergeRestart, 1, L"restart")
    // clang-format on
    enum EMerge : int
    {
        ST_LIST_SIMPLETYPES_CMERGE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCMergeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CMerge, EMerge, 0, kCMergeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CMULTILEVELTYPE(X)                                                                         \
    X(multileveltypeHybridMultilevel, 0, L"hybridMultilevel")                                                          \
    X(multileveltypeMultilevel, 1, L"multilevel")                                                                      \
    X(multileveltypeSingleLevel, 2, L"singleLevel")
    // clang-format on
    enum EMultiLevelType : int
    {
        ST_LIST_SIMPLETYPES_CMULTILEVELTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCMultiLevelTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CMultiLevelType, EMultiLevelType, 2, kCMultiLevelTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPROOFERR(X)                                                                               \
    X(prooferrGramEnd, 0, L"gramEnd")                                                                                  \
    X(prooferrGramStart, 1, L"gramStart")                                                                              \
    X(prooferrSpellEnd, 2, L"spellEnd")                                                                                \
    X(prooferrSpellStart, 3, L"spellStart")
    // clang-format on
    enum EProofErr : int
    {
        ST_LIST_SIMPLETYPES_CPROOFERR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCProofErrSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CProofErr, EProofErr, 3, kCProofErrSpec)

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
#define ST_LIST_SIMPLETYPES_CHDRFTR(X)                                                                                 \
    X(hdrftrDefault, 0, L"default")                                                                                    \
    X(hdrftrEven, 1, L"even")                                                                                          \
    X(hdrftrFirst, 2, L"first")
    // clang-format on
    enum EHdrFtr : int
    {
        ST_LIST_SIMPLETYPES_CHDRFTR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCHdrFtrSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CHdrFtr, EHdrFtr, 0, kCHdrFtrSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPAGEBORDERDISPLAY(X)                                                                      \
    X(pageborderdisplayAllPages, 0, L"allPages")                                                                       \
    X(pageborderdisplayFirstPage, 1, L"firstPage")                                                                     \
    X(pageborderdisplayNotFirstPage, 2, L"notFirstPage")
    // clang-format on
    enum EPageBorderDisplay : int
    {
        ST_LIST_SIMPLETYPES_CPAGEBORDERDISPLAY(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPageBorderDisplaySpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPageBorderDisplay, EPageBorderDisplay, 0,
                              kCPageBorderDisplaySpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPAGEBORDEROFFSET(X)                                                                       \
    X(pageborderoffsetPage, 0, L"page")                                                                                \
    X(pageborderoffsetText, 1, L"text")
    // clang-format on
    enum EPageBorderOffset : int
    {
        ST_LIST_SIMPLETYPES_CPAGEBORDEROFFSET(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPageBorderOffsetSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPageBorderOffset, EPageBorderOffset, 0,
                              kCPageBorderOffsetSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPAGEBORDERZORDER(X)                                                                       \
    X(pageborderzorderBack, 0, L"back")                                                                                \
    X(pageborderzorderFront, 1, L"front")
    // clang-format on
    enum EPageBorderZOrder : int
    {
        ST_LIST_SIMPLETYPES_CPAGEBORDERZORDER(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPageBorderZOrderSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPageBorderZOrder, EPageBorderZOrder, 0,
                              kCPageBorderZOrderSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CPAGEORIENTATION(X)                                                                        \
    X(pageorientationLandscape, 0, L"landscape")                                                                       \
    X(pageorientationPortrait, 1, L"portrait")
    // clang-format on
    enum EPageOrientation : int
    {
        ST_LIST_SIMPLETYPES_CPAGEORIENTATION(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCPageOrientationSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CPageOrientation, EPageOrientation, 1, kCPageOrientationSpec)

}
