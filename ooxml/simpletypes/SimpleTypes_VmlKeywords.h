#pragma once
// VML and drawing keyword values A to F: black-and-white modes, extrusion, connections, group layout, extension handling, fill method.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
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
}
