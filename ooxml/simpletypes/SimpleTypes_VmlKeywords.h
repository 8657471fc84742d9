#pragma once
// Keyword values of VML attributes (v:, o:, w10:, wd:): black-and-white and
// colour modes, extrusion, connections, group layout, extension handling,
// fills, rules, OLE objects, strokes, shadows, callouts, Word borders and
// wrapping of VML shapes.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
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
#define ST_LIST_SIMPLETYPES_CBWMODE(X)                                                                                 \
    X(bwmodeAuto, 0, L"auto")                                                                                          \
    X(bwmodeBlack, 1, L"black")                                                                                        \
    X(bwmodeBlackTextAndLines, 2, L"blackTextAndLines")                                                                \
    X(bwmodeColor, 3, L"color")                                                                                        \
    X(bwmodeGrayOutline, 4, L"grayOutline")                                                                            \
    X(bwmodeGrayScale, 5, L"grayScale")                                                                                \
    X(bwmodeHide, 6, L"hide")                                                                                          \
    X(bwmodeHighContrast, 7, L"highContrast")                                                                          \
    X(bwmodeInverseGray, 8, L"inverseGray")                                                                            \
    X(bwmodeLightGrayscale, 9, L"lightGrayscale")                                                                      \
    X(bwmodeUndrawn, 10, L"undrawn")                                                                                   \
    X(bwmodeWhite, 11, L"white")
    // clang-format on
    enum EBWMode : int
    {
        ST_LIST_SIMPLETYPES_CBWMODE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCBWModeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CBWMode, EBWMode, 0, kCBWModeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCOLORMODE(X)                                                                              \
    X(colormodeAuto, 0, L"auto")                                                                                       \
    X(colormodeCustom, 1, L"custom")
    // clang-format on
    enum EColorMode : int
    {
        ST_LIST_SIMPLETYPES_CCOLORMODE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCColorModeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CColorMode, EColorMode, 0, kCColorModeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCONNECTTYPE(X)                                                                            \
    X(connecttypeCustom, 0, L"custom")                                                                                 \
    X(connecttypeNone, 1, L"none")                                                                                     \
    X(connecttypeRect, 2, L"rect")                                                                                     \
    X(connecttypeSegments, 3, L"segments")
    // clang-format on
    enum EConnectType : int
    {
        ST_LIST_SIMPLETYPES_CCONNECTTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCConnectTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CConnectType, EConnectType, 1, kCConnectTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCONNECTORTYPE(X)                                                                          \
    X(connectortypeCurved, 0, L"curved")                                                                               \
    X(connectortypeElbow, 1, L"elbow")                                                                                 \
    X(connectortypeNone, 2, L"none")                                                                                   \
    X(connectortypeStraight, 3, L"straight")
    // clang-format on
    enum EConnectorType : int
    {
        ST_LIST_SIMPLETYPES_CCONNECTORTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCConnectorTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CConnectorType, EConnectorType, 2, kCConnectorTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CDIAGRAMLAYOUT(X)                                                                          \
    X(diagramlayout0, 0, L"0")                                                                                         \
    X(diagramlayout1, 1, L"1")                                                                                         \
    X(diagramlayout2, 2, L"2")                                                                                         \
    X(diagramlayout3, 3, L"3")
    // clang-format on
    enum EDiagramLayout : int
    {
        ST_LIST_SIMPLETYPES_CDIAGRAMLAYOUT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCDiagramLayoutSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CDiagramLayout, EDiagramLayout, 0, kCDiagramLayoutSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEDITAS(X)                                                                                 \
    X(editasBullseye, 0, L"bullseye")                                                                                  \
    X(editasCanvas, 1, L"canvas")                                                                                      \
    X(editasCycle, 2, L"cycle")                                                                                        \
    X(editasOrgchart, 3, L"orgchart")                                                                                  \
    X(editasRadial, 4, L"radial")                                                                                      \
    X(editasStacked, 5, L"stacked")                                                                                    \
    X(editasVenn, 6, L"venn")
    // clang-format on
    enum EEditAs : int
    {
        ST_LIST_SIMPLETYPES_CEDITAS(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCEditAsSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CEditAs, EEditAs, 1, kCEditAsSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEXT(X)                                                                                    \
    X(extBackwardCompatible, 0, L"backwardCompatible")                                                                 \
    X(extEdit, 1, L"edit")                                                                                             \
    X(extView, 2, L"view")
    // clang-format on
    enum EExt : int
    {
        ST_LIST_SIMPLETYPES_CEXT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCExtSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CExt, EExt, 2, kCExtSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEXTRUSIONPLANE(X)                                                                         \
    X(extrusionplaneXY, 0, L"XY")                                                                                      \
    X(extrusionplaneYZ, 1, L"YZ")                                                                                      \
    X(extrusionplaneZX, 2, L"ZX")
    // clang-format on
    enum EExtrusionPlane : int
    {
        ST_LIST_SIMPLETYPES_CEXTRUSIONPLANE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCExtrusionPlaneSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CExtrusionPlane, EExtrusionPlane, 0, kCExtrusionPlaneSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEXTRUSIONRENDER(X)                                                                        \
    X(extrusionrenderBoundingCube, 0, L"boundingCube")                                                                 \
    X(extrusionrenderSolid, 1, L"solid")                                                                               \
    X(extrusionrenderWireFrame, 2, L"wireFrame")
    // clang-format on
    enum EExtrusionRender : int
    {
        ST_LIST_SIMPLETYPES_CEXTRUSIONRENDER(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCExtrusionRenderSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CExtrusionRender, EExtrusionRender, 1, kCExtrusionRenderSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CEXTRUSIONTYPE(X)                                                                          \
    X(extrusiontypeParallel, 0, L"parallel")                                                                           \
    X(extrusiontypePerspective, 1, L"perspective")
    // clang-format on
    enum EExtrusionType : int
    {
        ST_LIST_SIMPLETYPES_CEXTRUSIONTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCExtrusionTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CExtrusionType, EExtrusionType, 0, kCExtrusionTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFILLMETHOD(X)                                                                             \
    X(fillmethodAny, 0, L"any")                                                                                        \
    X(fillmethodLinear, 1, L"linear")                                                                                  \
    X(fillmethodLinearSigma, 2, L"linear sigma")                                                                       \
    X(fillmethodSigma, 3, L"sigma")                                                                                    \
    X(fillmethodNone, 4, L"none")
    // clang-format on
    enum EFillMethod : int
    {
        ST_LIST_SIMPLETYPES_CFILLMETHOD(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFillMethodSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFillMethod, EFillMethod, 3, kCFillMethodSpec)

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

// clang-format off
#define ST_LIST_SIMPLETYPES_CRTYPE(X)                                                                                  \
    X(rtypeAlign, 0, L"align")                                                                                         \
    X(rtypeArc, 1, L"arc")                                                                                             \
    X(rtypeCallout, 2, L"callout")                                                                                     \
    X(rtypeConnector, 3, L"connector")
    // clang-format on
    enum ERType : int
    {
        ST_LIST_SIMPLETYPES_CRTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCRTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CRType, ERType, 0, kCRTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSHADOWTYPE(X)                                                                             \
    X(shadowtypeDouble, 0, L"double")                                                                                  \
    X(shadowtypeEmboss, 1, L"emboss")                                                                                  \
    X(shadowtypePerspective, 2, L"perspective")                                                                        \
    X(shadowtypeSingle, 3, L"single")
    // clang-format on
    enum EShadowType : int
    {
        ST_LIST_SIMPLETYPES_CSHADOWTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCShadowTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CShadowType, EShadowType, 3, kCShadowTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWLENGTH(X)                                                                      \
    X(strokearrowlengthLong, 0, L"long")                                                                               \
    X(strokearrowlengthMedium, 1, L"medium")                                                                           \
    X(strokearrowlengthShort, 2, L"short")
    // clang-format on
    enum EStrokeArrowLength : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWLENGTH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowLengthSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowLength, EStrokeArrowLength, 1,
                              kCStrokeArrowLengthSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWTYPE(X)                                                                        \
    X(strokearrowtypeBlock, 0, L"block")                                                                               \
    X(strokearrowtypeClassic, 1, L"classic")                                                                           \
    X(strokearrowtypeDiamond, 2, L"diamond")                                                                           \
    X(strokearrowtypeNone, 3, L"none")                                                                                 \
    X(strokearrowtypeOpen, 4, L"open")                                                                                 \
    X(strokearrowtypeOval, 5, L"oval")
    // clang-format on
    enum EStrokeArrowType : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowTypeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowType, EStrokeArrowType, 3, kCStrokeArrowTypeSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEARROWWIDTH(X)                                                                       \
    X(strokearrowwidthMedium, 0, L"medium")                                                                            \
    X(strokearrowwidthNarrow, 1, L"narrow")                                                                            \
    X(strokearrowwidthWide, 2, L"wide")
    // clang-format on
    enum EStrokeArrowWidth : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEARROWWIDTH(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeArrowWidthSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeArrowWidth, EStrokeArrowWidth, 0,
                              kCStrokeArrowWidthSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEENDCAP(X)                                                                           \
    X(strokeendcapFlat, 0, L"flat")                                                                                    \
    X(strokeendcapRound, 1, L"round")                                                                                  \
    X(strokeendcapSquare, 2, L"square")
    // clang-format on
    enum EStrokeEndCap : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEENDCAP(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeEndCapSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeEndCap, EStrokeEndCap, 0, kCStrokeEndCapSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKEJOINSTYLE(X)                                                                        \
    X(strokejoinstyleBevel, 0, L"bevel")                                                                               \
    X(strokejoinstyleMiter, 1, L"miter")                                                                               \
    X(strokejoinstyleRound, 2, L"round")
    // clang-format on
    enum EStrokeJoinStyle : int
    {
        ST_LIST_SIMPLETYPES_CSTROKEJOINSTYLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeJoinStyleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeJoinStyle, EStrokeJoinStyle, 2, kCStrokeJoinStyleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSTROKELINESTYLE(X)                                                                        \
    X(strokelinestyleSingle, 0, L"single")                                                                             \
    X(strokelinestyleThickBetweenThin, 1, L"thickBetweenThin")                                                         \
    X(strokelinestyleThickThin, 2, L"thickThin")                                                                       \
    X(strokelinestyleThinThick, 3, L"thinThick")                                                                       \
    X(strokelinestyleThinThin, 4, L"thinThin")
    // clang-format on
    enum EStrokeLineStyle : int
    {
        ST_LIST_SIMPLETYPES_CSTROKELINESTYLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCStrokeLineStyleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CStrokeLineStyle, EStrokeLineStyle, 0, kCStrokeLineStyleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CVMLANGLE(X)                                                                               \
    X(vmlangle30, 0, L"30")                                                                                            \
    X(vmlangle45, 1, L"45")                                                                                            \
    X(vmlangle60, 2, L"60")                                                                                            \
    X(vmlangle90, 3, L"90")                                                                                            \
    X(vmlangleAny, 4, L"any")                                                                                          \
    X(vmlangleAuto, 5, L"auto")
    // clang-format on
    enum EVmlAngle : int
    {
        ST_LIST_SIMPLETYPES_CVMLANGLE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCVmlAngleSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CVmlAngle, EVmlAngle, 5, kCVmlAngleSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CSCREENSIZE(X)                                                                             \
    X(screensize1024768, 0, L"1024,768")                                                                               \
    X(screensize1152862, 1, L"1152,862")                                                                               \
    X(screensize544376, 2, L"544,376")                                                                                 \
    X(screensize640480, 3, L"640,480")                                                                                 \
    X(screensize720512, 4, L"720,512")                                                                                 \
    X(screensize800600, 5, L"800,600")
    // clang-format on
    enum EScreenSize : int
    {
        ST_LIST_SIMPLETYPES_CSCREENSIZE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCScreenSizeSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CScreenSize, EScreenSize, 3, kCScreenSizeSpec)
}
