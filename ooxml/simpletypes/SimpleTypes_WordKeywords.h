#pragma once
// Keyword values of WordprocessingML attributes (w:, w14:, w15:): paragraphs,
// runs, breaks, sections, notes, fields, numbering, tables, frames, tabs,
// fonts, content controls, document protection and settings.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CBRCLEAR(X)                                                                                \
    X(brclearAll, 0, L"all")                                                                                           \
    X(brclearLeft, 1, L"left")                                                                                         \
    X(brclearNone, 2, L"none")                                                                                         \
    X(brclearRight, 3, L"right")
    // clang-format on
    enum EBrClear : int
    {
        ST_LIST_SIMPLETYPES_CBRCLEAR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBrClearSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBrClear, EBrClear, 2, kCBrClearSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CBRTYPE(X)                                                                                 \
    X(brtypeColumn, 0, L"column")                                                                                      \
    X(brtypePage, 1, L"page")                                                                                          \
    X(brtypeTextWrapping, 2, L"textWrapping")
    // clang-format on
    enum EBrType : int
    {
        ST_LIST_SIMPLETYPES_CBRTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBrTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBrType, EBrType, 2, kCBrTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCHARACTERSPACING(X)                                                                       \
    X(charspacingCompressPunctuation, 0, L"compressPunctuation")                                                       \
    X(charspacingCompressPunctuationAndJapaneseKana, 1, L"compressPunctuationAndJapaneseKana")                         \
    X(charspacingDoNotCompress, 2, L"doNotCompress")
    // clang-format on
    enum ECharacterSpacing : int
    {
        ST_LIST_SIMPLETYPES_CCHARACTERSPACING(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCharacterSpacingSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CCharacterSpacing, ECharacterSpacing, 2,
                              kCCharacterSpacingSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCOMBINEBRACKETS(X)                                                                        \
    X(combinebracketsAngle, 0, L"angle")                                                                               \
    X(combinebracketsCurly, 1, L"curly")                                                                               \
    X(combinebracketsNone, 2, L"none")                                                                                 \
    X(combinebracketsRound, 3, L"round")                                                                               \
    X(combinebracketsSquare, 4, L"square")
    // clang-format on
    enum ECombineBrackets : int
    {
        ST_LIST_SIMPLETYPES_CCOMBINEBRACKETS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCombineBracketsSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CCombineBrackets, ECombineBrackets, 2, kCCombineBracketsSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDIRVAL(X)                                                                                 \
    X(dirvalLtr, 0, L"ltr")                                                                                            \
    X(dirvalRtl, 1, L"rtl")
    // clang-format on
    enum EDirVal : int
    {
        ST_LIST_SIMPLETYPES_CDIRVAL(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDirValSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDirVal, EDirVal, 0, kCDirValSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDIRECTION(X)                                                                              \
    X(directionLtr, 0, L"ltr")                                                                                         \
    X(directionRtl, 1, L"rtl")
    // clang-format on
    enum EDirection : int
    {
        ST_LIST_SIMPLETYPES_CDIRECTION(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDirectionSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDirection, EDirection, 0, kCDirectionSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDROPCAP(X)                                                                                \
    X(dropcapNone, 0, L"none")                                                                                         \
    X(dropcapDrop, 1, L"drop")                                                                                         \
    X(dropcapMargin, 2, L"margin")
    // clang-format on
    enum EDropCap : int
    {
        ST_LIST_SIMPLETYPES_CDROPCAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDropCapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDropCap, EDropCap, 0, kCDropCapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEM(X)                                                                                     \
    X(emCircle, 0, L"circle")                                                                                          \
    X(emComma, 1, L"comma")                                                                                            \
    X(emDot, 2, L"dot")                                                                                                \
    X(emNone, 3, L"none")                                                                                              \
    X(emUnderDot, 4, L"underDot")
    // clang-format on
    enum EEm : int
    {
        ST_LIST_SIMPLETYPES_CEM(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCEmSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CEm, EEm, 3, kCEmSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCHAPTERSEP(X)                                                                             \
    X(chaptersepColon, 0, L"colon")                                                                                    \
    X(chaptersepEmDash, 1, L"emDash")                                                                                  \
    X(chaptersepEnDash, 2, L"enDash")                                                                                  \
    X(chaptersepHyphen, 3, L"hyphen")                                                                                  \
    X(chaptersepPeriod, 4, L"period")
    // clang-format on
    enum EChapterSep : int
    {
        ST_LIST_SIMPLETYPES_CCHAPTERSEP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCChapterSepSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CChapterSep, EChapterSep, 0, kCChapterSepSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDOCGRID(X)                                                                                \
    X(docgridDefault, 0, L"default")                                                                                   \
    X(docgridLines, 1, L"lines")                                                                                       \
    X(docgridLinesAndChars, 2, L"linesAndChars")                                                                       \
    X(docgridSnapToChars, 3, L"snapToChars")
    // clang-format on
    enum EDocGrid : int
    {
        ST_LIST_SIMPLETYPES_CDOCGRID(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDocGridSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDocGrid, EDocGrid, 0, kCDocGridSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEDNPOS(X)                                                                                 \
    X(ednposDocEnd, 0, L"docEnd")                                                                                      \
    X(ednposSectEnd, 1, L"sectEnd")
    // clang-format on
    enum EEdnPos : int
    {
        ST_LIST_SIMPLETYPES_CEDNPOS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCEdnPosSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CEdnPos, EEdnPos, 1, kCEdnPosSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFTNPOS(X)                                                                                 \
    X(ftnposBeneathText, 0, L"beneathText")                                                                            \
    X(ftnposDocEnd, 1, L"docEnd")                                                                                      \
    X(ftnposPageBottom, 2, L"pageBottom")                                                                              \
    X(ftnposSectEnd, 3, L"sectEnd")
    // clang-format on
    enum EFtnPos : int
    {
        ST_LIST_SIMPLETYPES_CFTNPOS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFtnPosSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFtnPos, EFtnPos, 3, kCFtnPosSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFTNEDN(X)                                                                                 \
    X(ftnednContinuationNotice, 0, L"continuationNotice")                                                              \
    X(ftnednContinuationSeparator, 1, L"continuationSeparator")                                                        \
    X(ftnednNormal, 2, L"normal")                                                                                      \
    X(ftnednSeparator, 3, L"separator")
    // clang-format on
    enum EFtnEdn : int
    {
        ST_LIST_SIMPLETYPES_CFTNEDN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFtnEdnSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFtnEdn, EFtnEdn, 2, kCFtnEdnSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCAPTIONPOS(X)                                                                             \
    X(captionposAbove, 0, L"above")                                                                                    \
    X(captionposBelow, 1, L"below")                                                                                    \
    X(captionposLeft, 2, L"left")                                                                                      \
    X(captionposRight, 3, L"right")
    // clang-format on
    enum ECaptionPos : int
    {
        ST_LIST_SIMPLETYPES_CCAPTIONPOS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCaptionPosSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CCaptionPos, ECaptionPos, 0, kCCaptionPosSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCALENDARTYPE(X)                                                                           \
    X(calendartypeGregorian, 0, L"gregorian")                                                                          \
    X(calendartypeGregorianArabic, 1, L"gregorianArabic")                                                              \
    X(calendartypeGregorianMeFrench, 2, L"gregorianMeFrench")                                                          \
    X(calendartypeGregorianUs, 3, L"gregorianUs")                                                                      \
    X(calendartypeGregorianXlitEnglish, 4, L"gregorianXlitEnglish")                                                    \
    X(calendartypeGregorianXlitFrench, 5, L"gregorianXlitFrench")                                                      \
    X(calendartypeHebrew, 6, L"hebrew")                                                                                \
    X(calendartypeHijri, 7, L"hijri")                                                                                  \
    X(calendartypeJapan, 8, L"japan")                                                                                  \
    X(calendartypeKorea, 9, L"korea")                                                                                  \
    X(calendartypeNone, 10, L"none")                                                                                   \
    X(calendartypeSaka, 11, L"saka")                                                                                   \
    X(calendartypeTaiwan, 12, L"taiwan")                                                                               \
    X(calendartypeThai, 13, L"thai")
    // clang-format on
    enum ECalendarType : int
    {
        ST_LIST_SIMPLETYPES_CCALENDARTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCalendarTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CCalendarType, ECalendarType, 0, kCCalendarTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCONFORMANCECLASS(X)                                                                       \
    X(conformanceclassStrict, 0, L"strict")                                                                            \
    X(conformanceclassTransitional, 1, L"transitional")
    // clang-format on
    enum EConformanceClass : int
    {
        ST_LIST_SIMPLETYPES_CCONFORMANCECLASS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCConformanceClassSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CConformanceClass, EConformanceClass, 1,
                              kCConformanceClassSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDOCPROTECT(X)                                                                             \
    X(docprotectComments, 0, L"comments")                                                                              \
    X(docprotectForms, 1, L"forms")                                                                                    \
    X(docprotectNone, 2, L"none")                                                                                      \
    X(docprotectReadOnly, 3, L"readOnly")                                                                              \
    X(docprotectTrackedChanges, 4, L"trackedChanges")
    // clang-format on
    enum EDocProtect : int
    {
        ST_LIST_SIMPLETYPES_CDOCPROTECT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDocProtectSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDocProtect, EDocProtect, 2, kCDocProtectSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDOCTYPE(X)                                                                                \
    X(doctypeEMail, 0, L"eMail")                                                                                       \
    X(doctypeLetter, 1, L"letter")                                                                                     \
    X(doctypeNotSpecified, 2, L"notSpecified")
    // clang-format on
    enum EDocType : int
    {
        ST_LIST_SIMPLETYPES_CDOCTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDocTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDocType, EDocType, 2, kCDocTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDISPLACEDBYCUSTOMXML(X)                                                                   \
    X(displacedbycustomxmlNext, 0, L"next")                                                                            \
    X(displacedbycustomxmlPrev, 1, L"prev")
    // clang-format on
    enum EDisplacedByCustomXml : int
    {
        ST_LIST_SIMPLETYPES_CDISPLACEDBYCUSTOMXML(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDisplacedByCustomXmlSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDisplacedByCustomXml, EDisplacedByCustomXml, 0,
                              kCDisplacedByCustomXmlSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEDGRP(X)                                                                                  \
    X(edgrpAdministrators, 0, L"administrators")                                                                       \
    X(edgrpContributors, 1, L"contributors")                                                                           \
    X(edgrpCurrent, 2, L"current")                                                                                     \
    X(edgrpEditors, 3, L"editors")                                                                                     \
    X(edgrpEveryone, 4, L"everyone")                                                                                   \
    X(edgrpNone, 5, L"none")                                                                                           \
    X(edgrpOwners, 6, L"owners")
    // clang-format on
    enum EEdGrp : int
    {
        ST_LIST_SIMPLETYPES_CEDGRP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCEdGrpSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CEdGrp, EEdGrp, 4, kCEdGrpSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CANNOTATIONVMERGE(X)                                                                       \
    X(annotationvmergeCont, 0, L"cont")                                                                                \
    X(annotationvmergeRest, 1, L"rest")
    // clang-format on
    enum EAnnotationVMerge : int
    {
        ST_LIST_SIMPLETYPES_CANNOTATIONVMERGE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCAnnotationVMergeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CAnnotationVMerge, EAnnotationVMerge, 0,
                              kCAnnotationVMergeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFLDCHARTYPE(X)                                                                            \
    X(fldchartypeBegin, 0, L"begin")                                                                                   \
    X(fldchartypeSeparate, 1, L"separate")                                                                             \
    X(fldchartypeEnd, 2, L"end")
    // clang-format on
    enum EFldCharType : int
    {
        ST_LIST_SIMPLETYPES_CFLDCHARTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFldCharTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFldCharType, EFldCharType, 0, kCFldCharTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFFTEXTTYPE(X)                                                                             \
    X(fftexttypeCalculated, 0, L"calculated")                                                                          \
    X(fftexttypeCurrentDate, 1, L"currentDate")                                                                        \
    X(fftexttypeCurrentTime, 2, L"currentTime")                                                                        \
    X(fftexttypeDate, 3, L"date")                                                                                      \
    X(fftexttypeNumber, 4, L"number")                                                                                  \
    X(fftexttypeRegular, 5, L"regular")
    // clang-format on
    enum EFFTextType : int
    {
        ST_LIST_SIMPLETYPES_CFFTEXTTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFFTextTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFFTextType, EFFTextType, 5, kCFFTextTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CINFOTEXTTYPE(X)                                                                           \
    X(infotexttypeAutoText, 0, L"autoText")                                                                            \
    X(infotexttypeText, 1, L"text")
    // clang-format on
    // What a form field's help or status text holds: the name of an AutoText
    // entry ("autoText") or the text itself (every other word).
    enum EInfoTextType : int
    {
        ST_LIST_SIMPLETYPES_CINFOTEXTTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCInfoTextTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CInfoTextType, EInfoTextType, 1, kCInfoTextTypeSpec)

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

// clang-format off
#define ST_LIST_SIMPLETYPES_CRESTARTNUMBER(X)                                                                          \
    X(restartnumberContinuous, 0, L"continuous")                                                                       \
    X(restartnumberEachSect, 1, L"eachSect")                                                                           \
    X(restartnumberEachPage, 2, L"eachPage")
    // clang-format on
    enum ERestartNumber : int
    {
        ST_LIST_SIMPLETYPES_CRESTARTNUMBER(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRestartNumberSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRestartNumber, ERestartNumber, 0, kCRestartNumberSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSECTIONMARK(X)                                                                            \
    X(sectionmarkContinuous, 0, L"continuous")                                                                         \
    X(sectionmarkEvenPage, 1, L"evenPage")                                                                             \
    X(sectionmarkNextColumn, 2, L"nextColumn")                                                                         \
    X(sectionmarkNextPage, 3, L"nextPage")                                                                             \
    X(sectionmarkOddPage, 4, L"oddPage")
    // clang-format on
    enum ESectionMark : int
    {
        ST_LIST_SIMPLETYPES_CSECTIONMARK(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCSectionMarkSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CSectionMark, ESectionMark, 3, kCSectionMarkSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTABJC(X)                                                                                  \
    X(tabjcBar, 0, L"bar")                                                                                             \
    X(tabjcCenter, 1, L"center")                                                                                       \
    X(tabjcClear, 2, L"clear")                                                                                         \
    X(tabjcDecimal, 3, L"decimal")                                                                                     \
    X(tabjcEnd, 4, L"end")                                                                                             \
    X(tabjcNum, 5, L"num")                                                                                             \
    X(tabjcStart, 6, L"start")                                                                                         \
    X(tabjcRight, 7, L"right")                                                                                         \
    X(tabjcLeft, 8, L"left")
    // clang-format on
    enum ETabJc : int
    {
        ST_LIST_SIMPLETYPES_CTABJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTabJcSpec;
    SIMPLETYPES_KEYWORD_CLASS_FD(::SimpleTypes::CSimpleType, CTabJc, ETabJc, 8, 2, kCTabJcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTABTLC(X)                                                                                 \
    X(tabtlcDot, 0, L"dot")                                                                                            \
    X(tabtlcHeavy, 1, L"heavy")                                                                                        \
    X(tabtlcHyphen, 2, L"hyphen")                                                                                      \
    X(tabtlcMiddleDot, 3, L"middleDot")                                                                                \
    X(tabtlcNone, 4, L"none")                                                                                          \
    X(tabtlcUnderscore, 5, L"underscore")
    // clang-format on
    enum ETabTlc : int
    {
        ST_LIST_SIMPLETYPES_CTABTLC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTabTlcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTabTlc, ETabTlc, 4, kCTabTlcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTALIGNMENT(X)                                                                          \
    X(textalignmentAuto, 0, L"auto")                                                                                   \
    X(textalignmentBaseline, 1, L"baseline")                                                                           \
    X(textalignmentBottom, 2, L"bottom")                                                                               \
    X(textalignmentCenter, 3, L"center")                                                                               \
    X(textalignmentTop, 4, L"top")
    // clang-format on
    enum ETextAlignment : int
    {
        ST_LIST_SIMPLETYPES_CTEXTALIGNMENT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextAlignmentSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextAlignment, ETextAlignment, 0, kCTextAlignmentSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTDIRECTION(X)                                                                          \
    X(textdirectionLrTb, 0, L"lrTb")                                                                                   \
    X(textdirectionTbRl, 1, L"tbRl")                                                                                   \
    X(textdirectionBtLr, 2, L"btLr")                                                                                   \
    X(textdirectionLrTbV, 3, L"lrTbV")                                                                                 \
    X(textdirectionTbRlV, 4, L"tbRlV")                                                                                 \
    X(textdirectionTbLrV, 5, L"tbLrV")
    // clang-format on
    enum ETextDirection : int
    {
        ST_LIST_SIMPLETYPES_CTEXTDIRECTION(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextDirectionSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextDirection, ETextDirection, 0, kCTextDirectionSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTEFFECT(X)                                                                             \
    X(texteffectAntsBlack, 0, L"antsBlack")                                                                            \
    X(texteffectAntsRed, 1, L"antsRed")                                                                                \
    X(texteffectBlinkBackground, 2, L"blinkBackground")                                                                \
    X(texteffectLights, 3, L"lights")                                                                                  \
    X(texteffectNone, 4, L"none")                                                                                      \
    X(texteffectShimmer, 5, L"shimmer")                                                                                \
    X(texteffectSparkle, 6, L"sparkle")
    // clang-format on
    enum ETextEffect : int
    {
        ST_LIST_SIMPLETYPES_CTEXTEFFECT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextEffectSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextEffect, ETextEffect, 4, kCTextEffectSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTEXTBOXTIGHTWRAP(X)                                                                       \
    X(textboxtightwrapAllLines, 0, L"allLines")                                                                        \
    X(textboxtightwrapFirstAndLastLine, 1, L"firstAndLastLine")                                                        \
    X(textboxtightwrapFirstLineOnly, 2, L"firstLineOnly")                                                              \
    X(textboxtightwrapLastLineOnly, 3, L"lastLineOnly")                                                                \
    X(textboxtightwrapNone, 4, L"none")
    // clang-format on
    enum ETextboxTightWrap : int
    {
        ST_LIST_SIMPLETYPES_CTEXTBOXTIGHTWRAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCTextboxTightWrapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTextboxTightWrap, ETextboxTightWrap, 4,
                              kCTextboxTightWrapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVERTICALALIGNRUN(X)                                                                       \
    X(verticalalignrunBaseline, 0, L"baseline")                                                                        \
    X(verticalalignrunSubscript, 1, L"subscript")                                                                      \
    X(verticalalignrunSuperscript, 2, L"superscript")
    // clang-format on
    enum EVerticalAlignRun : int
    {
        ST_LIST_SIMPLETYPES_CVERTICALALIGNRUN(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVerticalAlignRunSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVerticalAlignRun, EVerticalAlignRun, 0,
                              kCVerticalAlignRunSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSHD(X)                                                                                    \
    X(shdClear, 0, L"clear")                                                                                           \
    X(shdNil, 1, L"nil")                                                                                               \
    X(shdDiagCross, 2, L"diagCross")                                                                                   \
    X(shdDiagStripe, 3, L"diagStripe")                                                                                 \
    X(shdHorzCross, 4, L"horzCross")                                                                                   \
    X(shdHorzStripe, 5, L"horzStripe")                                                                                 \
    X(shdPct10, 6, L"pct10")                                                                                           \
    X(shdPct12, 7, L"pct12")                                                                                           \
    X(shdPct15, 8, L"pct15")                                                                                           \
    X(shdPct20, 9, L"pct20")                                                                                           \
    X(shdPct25, 10, L"pct25")                                                                                          \
    X(shdPct30, 11, L"pct30")                                                                                          \
    X(shdPct35, 12, L"pct35")                                                                                          \
    X(shdPct37, 13, L"pct37")                                                                                          \
    X(shdPct40, 14, L"pct40")                                                                                          \
    X(shdPct45, 15, L"pct45")                                                                                          \
    X(shdPct5, 16, L"pct5")                                                                                            \
    X(shdPct50, 17, L"pct50")                                                                                          \
    X(shdPct55, 18, L"pct55")                                                                                          \
    X(shdPct60, 19, L"pct60")                                                                                          \
    X(shdPct62, 20, L"pct62")                                                                                          \
    X(shdPct65, 21, L"pct65")                                                                                          \
    X(shdPct70, 22, L"pct70")                                                                                          \
    X(shdPct75, 23, L"pct75")                                                                                          \
    X(shdPct80, 24, L"pct80")                                                                                          \
    X(shdPct85, 25, L"pct85")                                                                                          \
    X(shdPct87, 26, L"pct87")                                                                                          \
    X(shdPct90, 27, L"pct90")                                                                                          \
    X(shdPct95, 28, L"pct95")                                                                                          \
    X(shdReverseDiagStripe, 29, L"reverseDiagStripe")                                                                  \
    X(shdSolid, 30, L"solid")                                                                                          \
    X(shdThinDiagCross, 31, L"thinDiagCross")                                                                          \
    X(shdThinDiagStripe, 32, L"thinDiagStripe")                                                                        \
    X(shdThinHorzCross, 33, L"thinHorzCross")                                                                          \
    X(shdThinHorzStripe, 34, L"thinHorzStripe")                                                                        \
    X(shdThinReverseDiagStripe, 35, L"thinReverseDiagStripe")                                                          \
    X(shdThinVertStripe, 36, L"thinVertStripe")                                                                        \
    X(shdVertStripe, 37, L"vertStripe")
    // clang-format on
    enum EShd : int
    {
        ST_LIST_SIMPLETYPES_CSHD(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCShdSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CShd, EShd, 30, kCShdSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTHEME(X)                                                                                  \
    X(themeMajorAscii, 0, L"majorAscii")                                                                               \
    X(themeMajorBidi, 1, L"majorBidi")                                                                                 \
    X(themeMajorEastAsia, 2, L"majorEastAsia")                                                                         \
    X(themeMajorHAnsi, 3, L"majorHAnsi")                                                                               \
    X(themeMinorAscii, 4, L"minorAscii")                                                                               \
    X(themeMinorBidi, 5, L"minorBidi")                                                                                 \
    X(themeMinorEastAsia, 6, L"minorEastAsia")                                                                         \
    X(themeMinorHAnsi, 7, L"minorHAnsi")
    // clang-format on
    enum ETheme : int
    {
        ST_LIST_SIMPLETYPES_CTHEME(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCThemeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CTheme, ETheme, 0, kCThemeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CTHEMECOLOR(X)                                                                             \
    X(themecolorAccent1, 0, L"accent1")                                                                                \
    X(themecolorAccent2, 1, L"accent2")                                                                                \
    X(themecolorAccent3, 2, L"accent3")                                                                                \
    X(themecolorAccent4, 3, L"accent4")                                                                                \
    X(themecolorAccent5, 4, L"accent5")                                                                                \
    X(themecolorAccent6, 5, L"accent6")                                                                                \
    X(themecolorBackground1, 6, L"background1")                                                                        \
    X(themecolorBackground2, 7, L"background2")                                                                        \
    X(themecolorDark1, 8, L"dark1")                                                                                    \
    X(themecolorDark2, 9, L"dark2")                                                                                    \
    X(themecolorFollowedHyperlink, 10, L"followedHyperlink")                                                           \
    X(themecolorHyperlink, 11, L"hyperlink")                                                                           \
    X(themecolorLight1, 12, L"light1")                                                                                 \
    X(themecolorLight2, 13, L"light2")                                                                                 \
    X(themecolorNone, 14, L"none")                                                                                     \
    X(themecolorText1, 15, L"text1")                                                                                   \
    X(themecolorText2, 16, L"text2")
    // clang-format on
    enum EThemeColor : int
    {
        ST_LIST_SIMPLETYPES_CTHEMECOLOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCThemeColorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CThemeColor, EThemeColor, 14, kCThemeColorSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CUNDERLINE(X)                                                                              \
    X(underlineDash, 0, L"dash")                                                                                       \
    X(underlineDashDotDotHeavy, 1, L"dashDotDotHeavy")                                                                 \
    X(underlineDashDotHeavy, 2, L"dashDotHeavy")                                                                       \
    X(underlineDashedHeavy, 3, L"dashedHeavy")                                                                         \
    X(underlineDashLong, 4, L"dashLong")                                                                               \
    X(underlineDashLongHeavy, 5, L"dashLongHeavy")                                                                     \
    X(underlineDotDash, 6, L"dotDash")                                                                                 \
    X(underlineDotDotDash, 7, L"dotDotDash")                                                                           \
    X(underlineDotted, 8, L"dotted")                                                                                   \
    X(underlineDottedHeavy, 9, L"dottedHeavy")                                                                         \
    X(underlineDouble, 10, L"double")                                                                                  \
    X(underlineNone, 11, L"none")                                                                                      \
    X(underlineSingle, 12, L"single")                                                                                  \
    X(underlineThick, 13, L"thick")                                                                                    \
    X(underlineWave, 14, L"wave")                                                                                      \
    X(underlineWavyDouble, 15, L"wavyDouble")                                                                          \
    X(underlineWavyHeavy, 16, L"wavyHeavy")                                                                            \
    X(underlineWords, 17, L"words")
    // clang-format on
    enum EUnderline : int
    {
        ST_LIST_SIMPLETYPES_CUNDERLINE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCUnderlineSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CUnderline, EUnderline, 11, kCUnderlineSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVERTICALJC(X)                                                                             \
    X(verticaljcBoth, 0, L"both")                                                                                      \
    X(verticaljcBottom, 1, L"bottom")                                                                                  \
    X(verticaljcCenter, 2, L"center")                                                                                  \
    X(verticaljcTop, 3, L"top")
    // clang-format on
    enum EVerticalJc : int
    {
        ST_LIST_SIMPLETYPES_CVERTICALJC(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVerticalJcSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVerticalJc, EVerticalJc, 3, kCVerticalJcSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CWRAP(X)                                                                                   \
    X(wrapAround, 0, L"around")                                                                                        \
    X(wrapAuto, 1, L"auto")                                                                                            \
    X(wrapNone, 2, L"none")                                                                                            \
    X(wrapNotBeside, 3, L"notBeside")                                                                                  \
    X(wrapThrough, 4, L"through")                                                                                      \
    X(wrapTight, 5, L"tight")
    // clang-format on
    enum EWrap : int
    {
        ST_LIST_SIMPLETYPES_CWRAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCWrapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CWrap, EWrap, 1, kCWrapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVANCHOR(X)                                                                                \
    X(vanchorMargin, 0, L"margin")                                                                                     \
    X(vanchorPage, 1, L"page")                                                                                         \
    X(vanchorText, 2, L"text")
    // clang-format on
    enum EVAnchor : int
    {
        ST_LIST_SIMPLETYPES_CVANCHOR(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVAnchorSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVAnchor, EVAnchor, 2, kCVAnchorSpec)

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
