#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ooxml/common/UnicodeConvert.h"

using namespace NSCommon;

namespace
{
    struct Utf16To8
    {
        EUnicodeResult result;
        size_t consumed;
        std::vector<uint8_t> bytes;
    };

    Utf16To8 Run16To8(std::vector<char16_t> in, bool lenient, size_t room = 64)
    {
        std::vector<uint8_t> out(room);
        const char16_t* s = in.data();
        uint8_t* t = out.data();
        const EUnicodeResult r = ConvertUtf16ToUtf8(s, in.data() + in.size(), t, out.data() + out.size(), lenient);
        out.resize(size_t(t - out.data()));
        return {r, size_t(s - in.data()), out};
    }

    struct To16
    {
        EUnicodeResult result;
        size_t consumed;
        std::vector<char16_t> units;
    };

    To16 Run8To16(std::vector<uint8_t> in, bool lenient, size_t room = 64)
    {
        std::vector<char16_t> out(room);
        const uint8_t* s = in.data();
        char16_t* t = out.data();
        const EUnicodeResult r = ConvertUtf8ToUtf16(s, in.data() + in.size(), t, out.data() + out.size(), lenient);
        out.resize(size_t(t - out.data()));
        return {r, size_t(s - in.data()), out};
    }

    To16 Run32To16(std::vector<char32_t> in, bool lenient, size_t room = 64)
    {
        std::vector<char16_t> out(room);
        const char32_t* s = in.data();
        char16_t* t = out.data();
        const EUnicodeResult r = ConvertUtf32ToUtf16(s, in.data() + in.size(), t, out.data() + out.size(), lenient);
        out.resize(size_t(t - out.data()));
        return {r, size_t(s - in.data()), out};
    }
}

TEST(CommonUnicode, Utf16ToUtf8)
{
    auto r = Run16To8({0x41, 0xD83D, 0xDE00}, false);
    EXPECT_EQ(r.result, UnicodeOk);
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x41, 0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(r.consumed, 3u);

    r = Run16To8({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}, false);
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x7F, 0xC2, 0x80, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF}));

    // High surrogate at the end: source exhausted, left unconsumed.
    r = Run16To8({0x41, 0xD83D}, false);
    EXPECT_EQ(r.result, UnicodeSourceExhausted);
    EXPECT_EQ(r.consumed, 1u);

    // Unpaired surrogates: illegal when strict, three bytes when lenient.
    r = Run16To8({0x41, 0xD800, 0x42}, false);
    EXPECT_EQ(r.result, UnicodeSourceIllegal);
    EXPECT_EQ(r.consumed, 1u);
    r = Run16To8({0xDC00, 0x42}, true);
    EXPECT_EQ(r.result, UnicodeOk);
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0xED, 0xB0, 0x80, 0x42}));

    // Target too small for the next character: nothing of it is written.
    r = Run16To8({0x41, 0x20AC}, false, 3);
    EXPECT_EQ(r.result, UnicodeTargetExhausted);
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x41}));
    EXPECT_EQ(r.consumed, 1u);
}

TEST(CommonUnicode, Utf8ToUtf16)
{
    auto r = Run8To16({0x41, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}, false);
    EXPECT_EQ(r.result, UnicodeOk);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0x41, 0x20AC, 0xD83D, 0xDE00}));

    // The first two bytes of a three-byte sequence at the end.
    r = Run8To16({0x41, 0xE2, 0x82}, false);
    EXPECT_EQ(r.result, UnicodeSourceExhausted);
    EXPECT_EQ(r.consumed, 1u);

    const std::vector<std::vector<uint8_t>> illegal = {
        {0xC0, 0x80},              // overlong
        {0xC1, 0xBF},              // overlong
        {0xE0, 0x80, 0x80},        // overlong three-byte form
        {0xED, 0xA0, 0x80},        // encoded surrogate
        {0xF0, 0x80, 0x80, 0x80},  // overlong four-byte form
        {0xF4, 0x90, 0x80, 0x80},  // above U+10FFFF
        {0xF5, 0x80, 0x80, 0x80},  // lead byte above 0xF4
        {0x80},                    // stray continuation byte
        {0xC3, 0x41},              // bad continuation
    };
    for (const auto& bytes : illegal)
    {
        std::vector<uint8_t> in = {0x5A};
        in.insert(in.end(), bytes.begin(), bytes.end());
        for (bool lenient : {false, true})
        {
            r = Run8To16(in, lenient);
            EXPECT_EQ(r.result, UnicodeSourceIllegal);
            EXPECT_EQ(r.consumed, 1u);
            EXPECT_EQ(r.units, (std::vector<char16_t>{0x5A}));
        }
    }

    // A pair that does not fit.
    r = Run8To16({0x41, 0xF0, 0x9F, 0x98, 0x80}, false, 2);
    EXPECT_EQ(r.result, UnicodeTargetExhausted);
    EXPECT_EQ(r.consumed, 1u);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0x41}));
}

TEST(CommonUnicode, Utf32ToUtf16)
{
    auto r = Run32To16({0x41, 0x1F600, 0x10FFFF}, false);
    EXPECT_EQ(r.result, UnicodeOk);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0x41, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF}));

    // Surrogate values: strict stops on them, lenient replaces them.
    r = Run32To16({0x41, 0xD800, 0x42}, false);
    EXPECT_EQ(r.result, UnicodeSourceIllegal);
    EXPECT_EQ(r.consumed, 1u);
    r = Run32To16({0x41, 0xD800, 0x42}, true);
    EXPECT_EQ(r.result, UnicodeOk);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0x41, 0xFFFD, 0x42}));

    // Beyond U+10FFFF: strict skips it and goes on, lenient replaces it.
    r = Run32To16({0x41, 0x110000, 0x42}, false);
    EXPECT_EQ(r.result, UnicodeSourceIllegal);
    EXPECT_EQ(r.consumed, 3u);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0x41, 0x42}));
    r = Run32To16({0x110000}, true);
    EXPECT_EQ(r.units, (std::vector<char16_t>{0xFFFD}));

    r = Run32To16({0x41, 0x1F600}, false, 2);
    EXPECT_EQ(r.result, UnicodeTargetExhausted);
    EXPECT_EQ(r.consumed, 1u);
}
