// Legacy (VML) formulas: the operators, the references and what bad input gives.
#include <gtest/gtest.h>

#include <chrono>

#include "shapes/legacy/LegacyFormula.h"

namespace
{
    int32_t Eval(const std::vector<std::wstring>& formulas, std::vector<int32_t> adjusts, int32_t index)
    {
        CLegacyFormulaSet set;
        set.AdjustValues = &adjusts;
        for (const auto& f : formulas)
            set.AddFormula(f);
        set.ResetResults();
        set.EvaluateAll();
        return set.Evaluate(index);
    }
}

TEST(LegacyFormula, Operators)
{
    struct Case
    {
        const wchar_t* text;
        int32_t expected;
    };
    const Case cases[] = {
        {L"sum 10 5 3", 12},
        {L"prod 10 6 4", 15},
        {L"prod 10 6 0", 60},  // a divisor of 0 counts as 1
        {L"product 3 4 2", 6},
        {L"mid 10 21", 15},
        {L"abs -7", 7},
        {L"absolute -7", 7},
        {L"min 3 -4", -4},
        {L"max 3 -4", 3},
        {L"if 0 5 9", 9},  // b when a > 0, else c
        {L"if 1 5 9", 5},
        {L"mod 3 4 0", 5},
        {L"atan2 0 10", 5898240},  // 90 degrees in 1/65536 degree
        {L"sin 100 5898240", 100},
        {L"cos 100 11796480", -100},
        {L"sqrt 49", 7},
        {L"sqrt -49", 0},  // no root of a negative
        {L"sumangle 11796480 0 90", 5898240},
        {L"ellipse 0 0 300", 300},  // b = 0 counts as 1
        {L"ellipse 5 1 300", 0},    // 1 - 25 under the root: 0
        {L"val width", 21600},
        {L"val pixelLineWidth", 1},
        {L"unknown 5", 5},       // an unknown operator reads as val
        {L"sum 10 5 3 ", 12},    // a blank at the end changes nothing
        {L"prod 1e400 1 1", 0},  // "1e400" is no number: the constant 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval({c.text}, {}, 0), c.expected) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(LegacyFormula, ReferencesAndResults)
{
    EXPECT_EQ(Eval({L"val #0", L"sum @0 1 0"}, {41}, 1), 42);
    EXPECT_EQ(Eval({L"val #5"}, {1, 2, 3}, 0), 0);  // adjust out of range
    EXPECT_EQ(Eval({L"val #2147483647"}, {1}, 0), 0);
    EXPECT_EQ(Eval({L"val @-1"}, {}, 0), 0);
    EXPECT_EQ(Eval({L"val @7"}, {}, 0), 0);
    // Results stay "not computed" until evaluated.
    CLegacyFormulaSet set;
    set.AddFormula(L"val 5");
    EXPECT_EQ(set.Results[0], -1);
    EXPECT_EQ(set.Evaluate(3), 0);
}

TEST(LegacyFormula, ForwardReferencesTakeTheirValue)
{
    // A nested first-operand forward reference gets the formula's value, not its index.
    EXPECT_EQ(Eval({L"sum @1 0 0", L"sum @2 0 0", L"val 7"}, {}, 0), 7);
    EXPECT_EQ(Eval({L"prod @1 2 1", L"val 10"}, {}, 0), 20);
}

TEST(LegacyFormula, CyclesAndLongChainsEndWithDefinedValues)
{
    EXPECT_EQ(Eval({L"sum @1 1 0", L"sum @0 1 0"}, {}, 0), 2);  // the reference back into the cycle reads 0
    EXPECT_EQ(Eval({L"sum @0 5 0"}, {}, 0), 5);
    std::vector<std::wstring> chain;
    const int n = 100000;
    for (int i = 0; i < n - 1; ++i)
        chain.push_back(L"sum @" + std::to_wstring(i + 1) + L" 1 0");
    chain.push_back(L"val 0");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Eval(chain, {}, 0), n - 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(LegacyFormula, HugeValuesClampAndStayFinite)
{
    EXPECT_EQ(Eval({L"prod 2147483647 2147483647 1"}, {}, 0), 2147483647);
    EXPECT_EQ(Eval({L"prod -2147483647 2147483647 1"}, {}, 0), -2147483648);
    EXPECT_EQ(Eval({L"tan 1 5898240"}, {}, 0), 2147483647);  // tan 90 degrees: clamped, never garbage
}
