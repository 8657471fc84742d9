#pragma once
// Table-driven checks shared by the simple-type tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace SimpleTypesTest
{
    using ParseFn = std::function<std::pair<long long, std::wstring>(const std::wstring&)>;
    using PrintFn = std::function<std::wstring(long long)>;

    // Parses the text into a fresh value; the returned value must equal the
    // stored one. Gives the stored value and its printed text.
    template<class T>
    ParseFn P()
    {
        return [](const std::wstring& s)
        {
            T v;
            std::wstring c(s);
            const long long r = (long long)v.ParseValue(c);
            EXPECT_EQ(r, (long long)v.GetValue());
            return std::make_pair((long long)v.GetValue(), v.ValueToString());
        };
    }

    // Prints a value stored through SetValue.
    template<class T>
    PrintFn S()
    {
        return [](long long n)
        {
            T v;
            v.SetValue(static_cast<decltype(v.GetValue())>(n));
            return v.ValueToString();
        };
    }

    struct ParseCase
    {
        const char* cls;
        ParseFn parse;
        std::wstring text;
        long long value;
        std::wstring printed;
    };
    struct PrintCase
    {
        const char* cls;
        PrintFn print;
        long long value;
        std::wstring printed;
    };

    inline void Run(const std::vector<ParseCase>& cases)
    {
        for (const auto& c : cases)
        {
            const auto r = c.parse(c.text);
            EXPECT_EQ(r.first, c.value) << c.cls << " parsing \"" << std::string(c.text.begin(), c.text.end()) << "\"";
            EXPECT_EQ(r.second, c.printed)
                << c.cls << " parsing \"" << std::string(c.text.begin(), c.text.end()) << "\"";
        }
    }
    inline void Run(const std::vector<PrintCase>& cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ(c.print(c.value), c.printed) << c.cls << " printing " << c.value;
    }
}

#define ST_PARSE(T, text, value, printed)                                                                              \
    SimpleTypesTest::ParseCase { #T, SimpleTypesTest::P < T>(), text, value, printed }
#define ST_PRINT(T, value, printed)                                                                                    \
    SimpleTypesTest::PrintCase { #T, SimpleTypesTest::S < T>(), value, printed }
