// The legacy path notation: tokens, parts, switches and the quadratic step.
#include <gtest/gtest.h>

#include "shapes/legacy/LegacyPathText.h"

namespace
{
    std::wstring Join(const std::vector<std::wstring_view>& v)
    {
        std::wstring s;
        for (std::wstring_view t : v)
        {
            if (!s.empty()) s += L' ';
            s += t;
        }
        return s;
    }
    std::wstring Tokens(const wchar_t* text)
    {
        std::vector<std::wstring_view> t;
        SplitLegacyPathTokens(text, t);
        return Join(t);
    }
}

TEST(LegacyPathText, Tokens)
{
    EXPECT_EQ(Tokens(L"m10800,l,10800,10800,21600,21600,10800x"), L"m 10800 0 l 0 10800 10800 21600 21600 10800 x");
    EXPECT_EQ(Tokens(L"m@0,l,10800@0,21600@1,21600,21600,10800@1,x"),
              L"m @0 0 l 0 10800 @0 21600 @1 21600 21600 10800 @1 0 x");
    EXPECT_EQ(Tokens(L"m0,0l10,10e"), L"m 0 0 l 10 10 e");
    EXPECT_EQ(Tokens(L"m@0,l0@0,0@2"), L"m @0 0 l 0 @0 0 @2");
    EXPECT_EQ(Tokens(L"m@1,@2l3,4e"), L"m @1 @2 l 3 4 e");
    EXPECT_EQ(Tokens(L"m,10l5,"), L"m 0 10 l 5 0");
    EXPECT_EQ(Tokens(L"hamhb0,0l1,1xe"), L"m 0 0 l 1 1 x e");
    EXPECT_EQ(Tokens(L"r-2970,qy9250,,,8485"), L"r -2970 0 qy 9250 0 0 8485");
    EXPECT_EQ(Tokens(L"l10-5"), L"l 10 -5");  // a sign starts the next operand
    EXPECT_EQ(Tokens(L"nsxe"), L"ns x e");
    EXPECT_EQ(Tokens(L"m0,0 l 5 5"), L"m 0 0 l 5 5");
}

TEST(LegacyPathText, OnlyTheEndCommandSplitsParts)
{
    // "ae" and the operand words keep their "e"; "e" alone ends a part.
    EXPECT_EQ(SplitLegacyPathPieces(L"m0,0ae1,2,3,4,5,6e").size(), 2u);
    EXPECT_EQ(SplitLegacyPathPieces(L"m0,heightl5,lineDrawne").size(), 2u);
    EXPECT_EQ(SplitLegacyPathPieces(L"m10800,l,10800,10800,21600,21600,10800xe").size(), 2u);
    const auto p = SplitLegacyPathPieces(L"m0,0l1,1nfem0,0l2,2nse");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FALSE(p[0].Filled);
    EXPECT_TRUE(p[0].Stroked);
    EXPECT_TRUE(p[1].Filled);
    EXPECT_FALSE(p[1].Stroked);
    EXPECT_TRUE(p[2].Tokens.empty());
}

TEST(LegacyPathText, Operands)
{
    int32_t kind = 0;
    bool valid = false;
    EXPECT_EQ(ParseLegacyPathOperand(L"@3", kind, valid), 3);
    EXPECT_EQ(kind, LegacyOperandFormula);
    EXPECT_EQ(ParseLegacyPathOperand(L"#1", kind, valid), 1);
    EXPECT_EQ(kind, LegacyOperandAdjust);
    EXPECT_EQ(ParseLegacyPathOperand(L"width", kind, valid), 21600);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ParseLegacyPathOperand(L"", kind, valid), 0);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ParseLegacyPathOperand(L"abc", kind, valid), 0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ParseLegacyPathOperand(L"99999999999", kind, valid), 2147483647);
}

TEST(LegacyPathText, FillAndStrokeSwitches)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
        bool filled, stroked;
    };
    const Case cases[] = {{L"m0,0l10,10nfe", L"m0,0l10,10e", false, true},
                          {L"m0,0Fl5,5", L"m0,0l5,5", false, true},
                          {L"m0,0nsl1,1S", L"m0,0l1,1", true, false},
                          {L"nnff", L"", false, true},
                          {L"m0,0l1,1", L"m0,0l1,1", true, true}};
    for (const Case& c : cases)
    {
        std::wstring t = c.in;
        bool f = true, s = true;
        StripFillStrokeFlags(t, f, s);
        EXPECT_EQ(t, c.out);
        EXPECT_EQ(f, c.filled);
        EXPECT_EQ(s, c.stroked);
    }
}

TEST(LegacyPathText, QuadraticToCubic)
{
    int32_t code = LegacyQuadBezier;
    std::vector<std::pair<double, double>> p{{0, 0}, {30, 60}, {60, 0}};
    RaiseQuadraticToCubic(code, p);
    EXPECT_EQ(code, LegacyCurveTo);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[0].first, 20);
    EXPECT_DOUBLE_EQ(p[0].second, 40);
    EXPECT_DOUBLE_EQ(p[1].first, 40);
    EXPECT_DOUBLE_EQ(p[2].first, 60);
    code = DrawingQuadBezTo;
    std::vector<std::pair<double, double>> five{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};
    RaiseQuadraticToCubic(code, five);
    EXPECT_EQ(code, DrawingCubicBezTo);
    EXPECT_EQ(five.size(), 6u);
    std::vector<std::pair<double, double>> four{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    code = LegacyQuadBezier;
    RaiseQuadraticToCubic(code, four);
    EXPECT_EQ(four.size(), 4u);
}
