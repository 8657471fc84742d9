// The number and Base64 texts of the legacy document mappings: the same
// whatever the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "ooxml/docx/LegacyMappingHelpers.h"

TEST(DocxLegacyHelpers, NumbersPrintLikeTheDefaultStream)
{
    struct Case
    {
        double value;
        const wchar_t* text;
    };
    for (const Case& c : {Case{7.2, L"7.2"}, Case{100, L"100"}, Case{12.5, L"12.5"}, Case{1234567, L"1.23457e+06"},
                          Case{1e-7, L"1e-07"}, Case{-0.5, L"-0.5"}, Case{0, L"0"}, Case{91440 / 12700.0, L"7.2"},
                          Case{1.0 / 3, L"0.333333"}})
        EXPECT_EQ(OOX::FormatDoubleText(c.value), c.text) << c.value;
}

TEST(DocxLegacyHelpers, NumbersByPattern)
{
    EXPECT_EQ(OOX::FormatDoubleByPattern(2.345, L"%.2f"), L"2.35");
    EXPECT_EQ(OOX::FormatDoubleByPattern(2.5, L"%.0fpt"), L"2pt");
    EXPECT_EQ(OOX::FormatDoubleByPattern(0.5, L"%g"), L"0.5");
    EXPECT_EQ(OOX::FormatDoubleByPattern(1500, L"%.1e"), L"1.5e+03");
    EXPECT_EQ(OOX::FormatDoubleByPattern(1, L"%d"), L"");
    EXPECT_EQ(OOX::FormatDoubleByPattern(1, nullptr), L"");
}

TEST(DocxLegacyHelpers, Base64OnOneLine)
{
    EXPECT_EQ(OOX::EncodeBase64WideText(""), L"");
    EXPECT_EQ(OOX::EncodeBase64WideText("f"), L"Zg==");
    EXPECT_EQ(OOX::EncodeBase64WideText("foobar"), L"Zm9vYmFy");
    const std::wstring long64 = OOX::EncodeBase64WideText(std::string(100, 'x'));
    EXPECT_EQ(long64.find(L'\n'), std::wstring::npos);
    EXPECT_EQ(long64.size(), 136u);
}
