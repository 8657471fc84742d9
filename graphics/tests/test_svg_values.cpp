// SVG value grammars: numbers, units, colours, references, transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/svg/SvgValues.h"

using namespace SVG;

TEST(SvgValues, Colors)
{
    struct Case
    {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {
        {L"#f00", 0x0000FF},
        {L"#FF0000", 0x0000FF},
        {L"#00ff00 ", 0x00FF00},
        {L"#zzz", 0},
        {L"red", 0x0000FF},
        {L"blue", 0xFF0000},
        {L"salmon", 0x7280FA},
        {L"Red", -1},
        {L"none", -2},
        {L"none ", -1},
        {L"rgb(255,0,0)", 0x0000FF},
        {L"rgb(100%,0%,0%)", 0x0000FF},
        {L"rgba(0,0,0,0)", -2},
        {L"grey", 0x808080},
        {L"#123456789abcdef0123", 0x2301EF},
        {L"rgb(1,2,3,4,5,6,7)", 0x030201},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColor(c.text), c.value) << std::string(c.text, c.text + std::wcslen(c.text));
    EXPECT_EQ(NamedColors().size(), 147u);
}

TEST(SvgValues, NumbersAndUnits)
{
    std::vector<double> n;
    EXPECT_TRUE(ParseNumberList(L"10-5", n));
    EXPECT_EQ(n, (std::vector<double>{10, -5}));
    n.clear();
    ParseNumberList(L"1e-5", n);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_DOUBLE_EQ(n[0], 0.00001);
    n.clear();
    ParseNumberList(L"1,2 3", n);
    EXPECT_EQ(n, (std::vector<double>{1, 2, 3}));
    n.clear();
    ParseNumberList(L"1.5.5 1e+5", n);
    EXPECT_EQ(n, (std::vector<double>{1.5, 1, 5}));
    // Out of range numbers read as the fallback 0, never as infinities.
    n.clear();
    ParseNumberList(L"1e999 -1e999", n);
    for (double v : n)
        EXPECT_TRUE(std::isfinite(v));

    UnitContext u;
    u.set = true;
    EXPECT_NEAR(u.Convert(ParseLengthNumber(L"10mm"), ParseUnit(L"10mm"), 1), 35.43307, 1e-4);
    EXPECT_DOUBLE_EQ(u.Convert(ParseLengthNumber(L"10px"), ParseUnit(L"10px"), 1), 10);
    u.scaleX = 2;
    EXPECT_DOUBLE_EQ(u.Convert(ParseLengthNumber(L"10"), ParseUnit(L"10"), 1), 20);
    u.set = false;
    EXPECT_DOUBLE_EQ(u.Convert(ParseLengthNumber(L"10mm"), ParseUnit(L"10mm"), 1), 10);
    EXPECT_EQ(ParseUnit(L"-5mm"), UnitUser);
    EXPECT_DOUBLE_EQ(ParseLengthNumber(L"-5mm"), -5);
    EXPECT_DOUBLE_EQ(ParseOpacity(L"50%"), 1.0);
    EXPECT_DOUBLE_EQ(ParseOpacity(L"0.25"), 0.25);
    EXPECT_DOUBLE_EQ(ParseFraction(L"50%"), 0.5);
    EXPECT_DOUBLE_EQ(ParseFraction(L""), 0);
}

TEST(SvgValues, TokensAndReferences)
{
    long pos = 0;
    EXPECT_EQ(NextToken(L"a;b", L";", pos), L"a");
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(NextToken(L"a;b", L";", pos), L"b");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(NextToken(L"a;b", L";", pos), L"");
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(NextToken(L";", L";", pos), L"");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(ParseReference(L"url(#grad)"), L"grad");
    EXPECT_EQ(ParseReference(L"url( #grad )"), L"grad");
    EXPECT_EQ(ParseReference(L"#grad"), L"");
    std::wstring clip = L"url(#c1)";
    EXPECT_TRUE(ResolveReference(clip));
    EXPECT_EQ(clip, L"c1");
}

TEST(SvgValues, Transforms)
{
    UnitContext u;
    auto apply = [&](const wchar_t* text, double x, double y)
    {
        Matrix m;
        ParseTransformList(text, u, m);
        m.Apply(x, y);
        return std::vector<double>{x, y};
    };
    EXPECT_EQ(apply(L"translate(5)", 0, 0), (std::vector<double>{5, 0}));
    EXPECT_EQ(apply(L"translate(1,2,3)", 0, 0), (std::vector<double>{0, 0}));
    auto r = apply(L"rotate(90 10 10)", 10, 0);
    EXPECT_NEAR(r[0], 20, 1e-9);
    EXPECT_NEAR(r[1], 10, 1e-9);
    Matrix m;
    ParseTransformList(L"matrix(2)", u, m);
    EXPECT_EQ(m.m[0][0], 2);
    EXPECT_EQ(m.m[1][0], 2);
    EXPECT_EQ(m.m[0][2], 2);
    EXPECT_EQ(m.m[1][2], 2);
    // The first item is the outermost.
    EXPECT_EQ(apply(L"translate(10,20) scale(2)", 1, 1), (std::vector<double>{12, 22}));
    Matrix unchanged = Matrix::Make(3, 0, 0, 3, 0, 0);
    EXPECT_FALSE(ParseTransformList(L"", u, unchanged));
    EXPECT_EQ(unchanged.m[0][0], 3);
    // Names compare exactly; an unknown name is the identity.
    EXPECT_EQ(apply(L"Scale(2)", 1, 1), (std::vector<double>{1, 1}));
}
