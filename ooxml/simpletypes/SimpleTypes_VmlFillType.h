#pragma once
// Fill types of VML fills and strokes and of the office fill element.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CFILLTYPE(X)                                                                               \
    X(filltypeBackground, 0, L"background")                                                                            \
    X(filltypeFrame, 1, L"frame")                                                                                      \
    X(filltypeGradient, 2, L"gradient")                                                                                \
    X(filltypeGradientCenter, 3, L"gradientCenter")                                                                    \
    X(filltypeGradientRadial, 4, L"gradientRadial")                                                                    \
    X(filltypeGradientUnscaled, 5, L"gradientUnscaled")                                                                \
    X(filltypePattern, 6, L"pattern")                                                                                  \
    X(filltypeSolid, 7, L"solid")                                                                                      \
    X(filltypeTile, 8, L"tile")
    // clang-format on
    enum EFillType : int
    {
        ST_LIST_SIMPLETYPES_CFILLTYPE(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFillTypeFullSpec;
    extern const ::SimpleTypes::KeywordSpec kCFillTypeRestrictedSpec;

    // Fill types. Full = 1: all nine (office fill element). Full = 0: the
    // VML fill and stroke set without background, gradientCenter and
    // gradientUnscaled, which SetValue also keeps out.
    template<int Full>
    class CFillTypeBase;
    template<>
    class CFillTypeBase<0>
        : public ::SimpleTypes::CKeywordValue<::SimpleTypes::CSimpleType<EFillType, 7>, kCFillTypeRestrictedSpec, 7>
    {
    };
    template<>
    class CFillTypeBase<1>
        : public ::SimpleTypes::CKeywordValue<::SimpleTypes::CSimpleType<EFillType, 7>, kCFillTypeFullSpec, 7>
    {
    };

    template<int D = 7, int Full = 0>
    class CFillType : public CFillTypeBase<Full ? 1 : 0>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CFillType)
        void SetValue(EFillType e) override
        {
            if (!Full && (e > filltypeTile || e < 0 || e == filltypeBackground || e == filltypeGradientCenter ||
                          e == filltypeGradientUnscaled))
                e = filltypeSolid;
            this->m_eValue = e;
        }
    };
}
