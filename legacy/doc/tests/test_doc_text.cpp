// Decoding of document text by code page and the picture location of a
// character property exception.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "legacy/doc/DecodedText.h"
#include "legacy/doc/PropertyExceptions.h"

using namespace DocFileFormat;

namespace
{
    std::wstring Decode(const std::vector<uint8_t>& bytes, int codePage)
    {
        std::vector<wchar_t> chars;
        EXPECT_TRUE(AppendDecodedChars(&chars, bytes.data(), bytes.size(), codePage));
        return std::wstring(chars.begin(), chars.end());
    }

    SinglePropertyModifier Sprm(int32_t opcode, std::vector<uint8_t> operand)
    {
        SinglePropertyModifier sprm;
        sprm.opcode = opcode;
        sprm.operandLength = static_cast<int32_t>(operand.size());
        sprm.operand = std::move(operand);
        return sprm;
    }
}

TEST(DocText, DecodesByCodePage)
{
    EXPECT_EQ(L"\x00E9", Decode({0xC3, 0xA9}, 65001));
    EXPECT_EQ(std::wstring(L"A\0", 2), Decode({'A', 0, 'B'}, 1200).substr(0, 2));
    EXPECT_EQ(2u, Decode({'A', 0, 'B'}, 1200).size());  // an odd last byte gives 0
    EXPECT_EQ(0, Decode({'A', 0, 'B'}, 1200)[1]);
    EXPECT_EQ(L"\x201C\x0080", Decode({0x93, 0x80}, 1250));  // the Windows-1252 table
    EXPECT_EQ(L"\x0410", Decode({0xC0}, 1251));
    EXPECT_EQ(L"\x0154", Decode({0xC0}, 12345));  // no name for it: CP1250
    // Surrogate pairs become one character; a lone one is kept.
    EXPECT_EQ(std::wstring(1, wchar_t(0x1F600)), Decode({0x3D, 0xD8, 0x00, 0xDE}, 1200));
    EXPECT_EQ(std::wstring(L"\xD83D"
                           L"x"),
              Decode({0x3D, 0xD8, 'x', 0}, 1200));
    std::vector<wchar_t> chars;
    EXPECT_FALSE(AppendDecodedChars(nullptr, reinterpret_cast<const uint8_t*>("a"), 1, 1252));
    EXPECT_FALSE(AppendDecodedChars(&chars, nullptr, 1, 1252));
    EXPECT_TRUE(ReadTextFromStream(nullptr, 0, 10, 1252, &chars));
    EXPECT_TRUE(chars.empty());
}

TEST(DocText, PictureLocationTakesTheLastModifier)
{
    CharacterPropertyExceptions chpx;
    EXPECT_EQ(-1, CharacterPropertyExceptions::GetPictureLocation(&chpx));
    EXPECT_EQ(-1, CharacterPropertyExceptions::GetPictureLocation(nullptr));
    chpx.modifiers = {Sprm(0x6A03, {0x00, 0x01, 0, 0}), Sprm(0x0800, {1}), Sprm(0x6A03, {0x00, 0x02, 0, 0})};
    EXPECT_EQ(0x200, CharacterPropertyExceptions::GetPictureLocation(&chpx));
    chpx.modifiers = {Sprm(0x6A12, {4, 3, 2, 1}), Sprm(0x0044, {0x34, 0x12})};
    EXPECT_EQ(0, CharacterPropertyExceptions::GetPictureLocation(&chpx));
    chpx.modifiers = {Sprm(0x6A12, {4, 3, 2, 1})};
    EXPECT_EQ(0x01020304, CharacterPropertyExceptions::GetPictureLocation(&chpx));
}
