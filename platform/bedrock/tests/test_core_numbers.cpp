#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"

namespace
{
    TEST(CoreNumbers, Int32PrefixParsingClamps)
    {
        struct Case
        {
            const wchar_t* text;
            int32_t value;
        };
        const Case cases[] = {
            {L"42", 42},
            {L"  -17abc", -17},
            {L"+8", 8},
            {L"2147483647", INT32_MAX},
            {L"2147483648", INT32_MAX},
            {L"-2147483648", INT32_MIN},
            {L"-2147483649", INT32_MIN},
            {L"99999999999999999999999", INT32_MAX},
            {L"-99999999999999999999999", INT32_MIN},
            {L"4294967296", INT32_MAX},  // a 64-bit parse would wrap this to 0
            {L"", 0},
            {L"abc", 0},
            {L"- 5", 0},
            {L"12.9", 12},
            {L"0x10", 0},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(NSNumbers::ToInt32(std::wstring_view(c.text)), c.value) << c.text;
            const std::wstring w(c.text);
            EXPECT_EQ(NSNumbers::ToInt32(std::string(w.begin(), w.end())), c.value) << c.text;
        }
        EXPECT_EQ(NSNumbers::ToInt64(L"-9223372036854775808"), INT64_MIN);
        EXPECT_EQ(NSNumbers::ToInt64(L"9223372036854775808"), INT64_MAX);
        EXPECT_EQ(NSNumbers::ToUInt32(L"-5"), 0u);
        EXPECT_EQ(NSNumbers::ToUInt32(L"4294967296"), UINT32_MAX);
        EXPECT_EQ(NSNumbers::ToUInt32(L"4294967295"), UINT32_MAX);
    }

    TEST(CoreNumbers, DoublePrefixParsing)
    {
        struct Case
        {
            const char* text;
            double value;
        };
        const Case cases[] = {
            {"1.5", 1.5},        {" -2.25e2xyz", -225.0},
            {".5", 0.5},         {"5.", 5.0},
            {"1e", 1.0},         {"1e+", 1.0},
            {"1,5", 1.0},        {"abc", 0.0},
            {"", 0.0},           {"-0", -0.0},
            {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL},
            {"1e-400", 0},       {"+3", 3.0},
            {"2.5E-1", 0.25},
        };
        for (const Case& c : cases)
            EXPECT_EQ(NSNumbers::ToDouble(std::string_view(c.text)), c.value) << c.text;
        EXPECT_TRUE(std::isinf(NSNumbers::ToDouble(L"INF")));
        EXPECT_TRUE(std::isnan(NSNumbers::ToDouble(L"nan")));
    }

    // The one reader of a leading double (the attribute holders and the simple
    // types forward to it): value and characters taken.
    TEST(CoreNumbers, DoublePrefixValueAndLength)
    {
        struct Case
        {
            std::wstring text;
            double value;
            size_t consumed;
        };
        const Case cases[] = {
            {L" \t-2.25e2xyz", -225.0, 9},
            {L"5.", 5.0, 2},
            {L"1e+", 1.0, 1},
            {L"1.5e3pt", 1500.0, 5},
            {L"+.5", 0.5, 3},
            {L"-.", 0.0, 0},
            {L"+-1", 0.0, 0},
            {L"e5", 0.0, 0},
            {L"-Infinity!", -HUGE_VAL, 9},
            {L"infinit", HUGE_VAL, 3},
            {L"0x1A", 0.0, 1},
            {L"1e-310", 1e-310, 6},
            {L"1e99999999999999999999", HUGE_VAL, 22},
            {L"-9.5e+99999999999999999999", -HUGE_VAL, 26},
            {L"1e-99999999999999999999", 0.0, 23},
            // Out of range without an exponent: decided by the digits.
            {L"0." + std::wstring(400, L'0') + L"1", 0.0, 403},
            {L"1" + std::wstring(400, L'0'), HUGE_VAL, 401},
        };
        for (const Case& c : cases)
        {
            size_t consumed = 99;
            EXPECT_EQ(NSNumbers::ToDouble(c.text, consumed), c.value) << NSUnicode::WideToUtf8(c.text);
            EXPECT_EQ(consumed, c.consumed) << NSUnicode::WideToUtf8(c.text);
        }
        size_t consumed = 99;
        EXPECT_TRUE(std::isnan(NSNumbers::ToDouble(L" NaN(1)", consumed)));
        EXPECT_EQ(consumed, 4u);
        EXPECT_TRUE(std::signbit(NSNumbers::ToDouble(L"-0")));
    }

    TEST(CoreNumbers, StrictParsing)
    {
        int32_t i = 7;
        EXPECT_TRUE(NSNumbers::TryParseInt32(L"-12", i));
        EXPECT_EQ(i, -12);
        EXPECT_TRUE(NSNumbers::TryParseInt32(L"+12", i));
        EXPECT_EQ(i, 12);
        for (const wchar_t* bad : {L"", L" 1", L"1 ", L"1x", L"2147483648", L"+-1", L"-", L"+", L"1.0"})
        {
            i = 7;
            EXPECT_FALSE(NSNumbers::TryParseInt32(bad, i)) << bad;
            EXPECT_EQ(i, 7);
        }
        uint32_t u = 0;
        EXPECT_TRUE(NSNumbers::TryParseUInt32("4294967295", u));
        EXPECT_FALSE(NSNumbers::TryParseUInt32("-1", u));
        int64_t l = 0;
        EXPECT_TRUE(NSNumbers::TryParseInt64(L"-9223372036854775808", l));
        EXPECT_EQ(l, INT64_MIN);
        double d = 0;
        EXPECT_TRUE(NSNumbers::TryParseDouble(L"1.25e3", d));
        EXPECT_EQ(d, 1250.0);
        EXPECT_TRUE(NSNumbers::TryParseDouble("+0.5", d));
        EXPECT_EQ(d, 0.5);
        for (const char* bad : {"", "1,5", " 1", "1e", "--1", "+-1", "0x1p3"})
            EXPECT_FALSE(NSNumbers::TryParseDouble(bad, d)) << bad;
        uint32_t h = 0;
        EXPECT_TRUE(NSNumbers::TryParseHex(L"FFffFFff", h));
        EXPECT_EQ(h, 0xFFFFFFFFu);
        EXPECT_FALSE(NSNumbers::TryParseHex(L"100000000", h));
        EXPECT_FALSE(NSNumbers::TryParseHex(L"0x1", h));
        EXPECT_EQ(NSNumbers::HexToUInt32(L"1aZ"), 0x1Au);
        EXPECT_EQ(NSNumbers::HexToUInt32(L"123456789"), UINT32_MAX);
    }

    TEST(CoreNumbers, DoublePrinting)
    {
        struct Case
        {
            double value;
            int digits;
            const char* text;
        };
        const Case cases[] = {
            {0.1, 0, "0.1"},
            {0.1, 17, "0.10000000000000001"},
            {1.0 / 3, 0, "0.3333333333333333"},
            {1.0 / 3, 5, "0.33333"},
            {100.0, 0, "100"},
            {-2.5, 0, "-2.5"},
            {0.0, 0, "0"},
            {-0.0, 0, "0"},
            {1e20, 0, "1e+20"},
            {1e16, 0, "10000000000000000"},
            {123456789012.0, 0, "123456789012"},
            {0.00001, 0, "0.00001"},
            {0.000001, 0, "1e-06"},
            {1.5e-300, 0, "1.5e-300"},
            {2.0, 17, "2"},
            {123.456, 2, "120"},
            {std::numeric_limits<double>::infinity(), 0, "inf"},
            {-std::numeric_limits<double>::infinity(), 0, "-inf"},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(NSNumbers::DoubleToString(c.value, c.digits), c.text) << c.text;
            const std::string expected(c.text);
            EXPECT_EQ(NSNumbers::DoubleToWString(c.value, c.digits), std::wstring(expected.begin(), expected.end()));
        }
        EXPECT_EQ(NSNumbers::DoubleToString(std::nan("")), "nan");
        // Shortest form always reads back to the same value.
        for (double v : {0.1 + 0.2, 1e-310, 1.7976931348623157e308, 123.456, -4.9e-324})
        {
            double back = 0;
            ASSERT_TRUE(NSNumbers::TryParseDouble(NSNumbers::DoubleToString(v), back));
            EXPECT_EQ(back, v);
        }
        EXPECT_EQ(NSNumbers::DoubleToWStringFixed(2.0, 3), L"2.000");
        EXPECT_EQ(NSNumbers::DoubleToWStringFixed(-1.25, 1), L"-1.2");
    }

    TEST(CoreNumbers, IntegersAndHexPrinting)
    {
        EXPECT_EQ(NSNumbers::ToWString(INT64_MIN), L"-9223372036854775808");
        EXPECT_EQ(NSNumbers::ToString(-1), "-1");
        EXPECT_EQ(NSNumbers::ToWStringU(UINT64_MAX), L"18446744073709551615");
        EXPECT_EQ(NSNumbers::ToHex(0xAB, 4), "00AB");
        EXPECT_EQ(NSNumbers::ToHex(0xABCDEF, 2, false), "abcdef");
        EXPECT_EQ(NSNumbers::ToHexW(0, 0), L"0");
        EXPECT_EQ(NSNumbers::ToHexW(UINT64_MAX), L"FFFFFFFFFFFFFFFF");
    }
}
