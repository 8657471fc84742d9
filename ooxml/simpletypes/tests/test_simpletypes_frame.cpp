#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace SimpleTypes;

TEST(SimpleTypesNumbers, ReadInt32ClampsToThirtyTwoBits)
{
    struct
    {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"  42abc", 42},
        {L"+7", 7},
        {L"999999999999", 2147483647},
        {L"-999999999999", -2147483647 - 1},
        {L"abc", 0},
        {L"", 0},
        {L"-", 0},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"2147483648", 2147483647},
        {L"\t\n 12", 12},
        {L"1 2", 1},
        {L"0x10", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(Num::ReadInt32(c.text), c.value) << c.text;
}

TEST(SimpleTypesNumbers, ReadDoubleLikeTheCRuntime)
{
    struct
    {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"1.5e3", 1500},
        {L" -2.25x", -2.25},
        {L".5", 0.5},
        {L"5.", 5},
        {L"1e", 1},
        {L"1e+", 1},
        {L"abc", 0},
        {L"", 0},
        {L"+3", 3},
        {L"1e400", std::numeric_limits<double>::infinity()},
        {L"-1e400", -std::numeric_limits<double>::infinity()},
        {L"1e-400", 0},
        {L"INF", std::numeric_limits<double>::infinity()},
        {L"0.1", 0.1},
        {L"12pt", 12},
        // Exponents beyond 64 bits (clamped) still decide overflow and
        // underflow by their sign.
        {L"1e99999999999999999999", std::numeric_limits<double>::infinity()},
        {L"-9.5e+99999999999999999999", -std::numeric_limits<double>::infinity()},
        {L"1e-99999999999999999999", 0},
        {L"0.00001e-99999999999999999999", 0},
        {L"123e9223372036854775807", std::numeric_limits<double>::infinity()},
        {L"0.001e-9223372036854775808", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(Num::ReadDouble(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isnan(Num::ReadDouble(L"nan")));
}

TEST(SimpleTypesNumbers, DoublesPrintWithSeventeenDigits)
{
    struct
    {
        double value;
        const wchar_t* text;
    } cases[] = {
        {0.5, L"0.5"},
        {0.1, L"0.10000000000000001"},
        {1e20, L"1e+20"},
        {100, L"100"},
        {1e21, L"1e+21"},
        {-0.0, L"-0"},
        {72, L"72"},
        {std::numeric_limits<double>::infinity(), L"inf"},
        {-std::numeric_limits<double>::infinity(), L"-inf"},
        {std::numeric_limits<double>::quiet_NaN(), L"nan"},
        {-std::numeric_limits<double>::quiet_NaN(), L"-nan"},
        {1e-5, L"1.0000000000000001e-05"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Num::DoubleToString(c.value), c.text);
}

TEST(SimpleTypesMeasure, UniversalMeasureReadsUnitsAndBareNumbers)
{
    struct
    {
        const wchar_t* text;
        double factor;
        double points;
        bool unit;
    } cases[] = {
        {L"", 1, 0, false},
        {L"5", 20, 0.25, false},
        {L"pt", 1, 0, false},
        {L"2.54cm", 1, 72, true},
        {L"25.4mm", 1, 72, true},
        {L"1in", 1, 72, true},
        {L"72pt", 1, 72, true},
        {L"1pc", 1, 12, true},
        {L"1pi", 1, 12, true},
        {L"-10mm", 1, -10 * 72 / 10 / 2.54, true},
        {L" 7pt", 1, 7, true},
        {L"10px", 1, 10, false},
        {L"abc", 1, 0, false},
        {L"12PT", 1, 12, false},
        {L"914400", 12700, 72, false},
        {L"1440", 20, 72, false},
        {L"24", 2, 12, false},
        {L"1", 1.0 / 72, 72, false},
    };
    for (auto& c : cases)
    {
        CPoint p;
        p.Parse(c.text, c.factor);
        EXPECT_EQ(p.GetValue(), c.points) << c.text;
        EXPECT_EQ(p.IsUnits(), c.unit) << c.text;
    }
}

TEST(SimpleTypesMeasure, ConversionsIntoPoints)
{
    CPoint p;
    EXPECT_EQ(p.FromEmu(12700), 1);
    EXPECT_EQ(p.FromTwips(20), 1);
    EXPECT_EQ(p.FromInches(1), 72);
    EXPECT_EQ(p.FromMm(25.4), 72);
    EXPECT_EQ(p.GetValue(), 72);
    EXPECT_EQ(p.SetPoints(3.5), 3.5);
}

TEST(SimpleTypesMeasure, PointPrintsPointsAndParsesOnlyBeforeNul)
{
    CPoint p;
    p.SetPoints(12);
    EXPECT_EQ(p.ValueToString(), L"12pt");
    p.SetPoints(0.5);
    EXPECT_EQ(p.ValueToString(), L"0.5pt");
    std::wstring withNul(L"3pt\0"
                         L"5",
                         5);
    EXPECT_EQ(p.ParseValueConst(withNul), 3);
    EXPECT_TRUE(p.IsUnits());
    EXPECT_EQ(p.ParseValueChars(L"2in"), 144);
    CPoint q(std::wstring(L"10"));
    EXPECT_EQ(q.GetValue(), 10);
    EXPECT_FALSE(q.IsUnits());
}
