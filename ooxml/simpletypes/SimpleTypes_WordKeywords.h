#pragma once
// Paragraph, text, section, note and document keyword values A to F.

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
#define ST_LIST_SIMPLETYPES_CBORDERSHADOW(X)                                                                           \
    X(bordershadowF, 0, L"f")                                                                                          \
    X(bordershadowT, 1, L"t")
    // clang-format on
    enum EBorderShadow : int
    {
        ST_LIST_SIMPLETYPES_CBORDERSHADOW(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBorderShadowSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBorderShadow, EBorderShadow, 0, kCBorderShadowSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CALTERNATEMATHCONTENTTYPE(X)                                                               \
    X(alternatemathOfficeopenxmlmath, 0, L"officeopenxmlmath")                                                         \
    X(alternatemathMathml, 1, L"mathml")
    // clang-format on
    enum EAlternateMathContentType : int
    {
        ST_LIST_SIMPLETYPES_CALTERNATEMATHCONTENTTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCAlternateMathContentTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CAlternateMathContentType, EAlternateMathContentType, 0,
                              kCAlternateMathContentTypeSpec)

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

}
