// The small tables and text helpers of the legacy readers: locale
// identifiers, code-page charset names, style value names, number, GUID,
// colour and sheet-name texts, 8-bit decoding and lower-casing.
#include <climits>

#include "legacy/xls/CodePageCharsets.h"
#include "legacy/xls/LocaleTable.h"
#include "legacy/xls/StyleNames.h"
#include "legacy/xls/TextHelpers.h"
#include "platform/charflux/Charflux.h"
#include "xls_test_support.h"

TEST(LocaleTable, CultureNamesAndCodePages)
{
    const XLS::LocaleTable table = XLS::BuildLocaleTable();
    EXPECT_EQ(312u, table.culture_names.size());
    EXPECT_EQ(97u, table.code_pages.size());
    const std::pair<int32_t, const wchar_t*> names[] = {{1033, L"en-US"}, {1034, L"es-ES_tradnl"}, {3082, L"es-ES"},
                                                        {2052, L"zh-CN"}, {9225, L"en-029"},       {31890, L"ku-Arab"}};
    for (const auto& [lcid, name] : names)
        EXPECT_EQ(name, table.culture_names.at(lcid)) << lcid;
    for (const auto& [lcid, codePage] : table.code_pages)
        EXPECT_TRUE(table.culture_names.count(lcid)) << lcid;
    const std::pair<int32_t, int32_t> codePages[] = {{1049, 1251}, {1066, 1258}, {1041, 0},    {0, 0},
                                                     {-1, 0},      {1033, 1252}, {1037, 1255}, {2049, 1256}};
    for (const auto& [lcid, codePage] : codePages)
        EXPECT_EQ(codePage, XLS::LcidToCodePage(lcid)) << lcid;
}

TEST(CodePageCharsets, NamesAreExactAndKnownToTheConverter)
{
    EXPECT_EQ("windows-1250", *XLS::CodePageCharsetName(1250));
    EXPECT_EQ("UTF-8", *XLS::CodePageCharsetName(65001));
    EXPECT_EQ("cp866", *XLS::CodePageCharsetName(866));
    EXPECT_EQ("Big5", *XLS::CodePageCharsetName(950));
    EXPECT_EQ(nullptr, XLS::CodePageCharsetName(1361));
    EXPECT_EQ(nullptr, XLS::CodePageCharsetName(0));
    XLS::CodePageCharsetTable table;
    XLS::BuildCodePageCharsetTable(table);
    EXPECT_EQ(53u, table.size());
    for (const auto& [codePage, name] : table)
        EXPECT_TRUE(NSCharflux::CCharflux::IsSupported(name)) << name;
}

TEST(StyleNames, Tables)
{
    EXPECT_EQ(L"centerContinuous", XLS::HorizontalAlignmentNames[6]);
    EXPECT_EQ(L"center", XLS::VerticalAlignmentNames[1]);
    EXPECT_EQ(L"gray125", XLS::FillPatternNames[17]);
    EXPECT_EQ(L"gray0625", XLS::FillPatternNames[18]);
    EXPECT_EQ(L"slantDashDot", XLS::BorderStyleNames[13]);
    EXPECT_EQ(L"none", XLS::BorderStyleNames[0]);
}

TEST(TextHelpers, NumbersAndGuids)
{
    EXPECT_EQ(L"003C", XLS::IntToHexWString(0x3C, 2));
    EXPECT_EQ(L"ABCD", XLS::IntToHexWString(0xABCD, 1));
    EXPECT_EQ(L"0000", XLS::IntToHexWString(0, 2));
    EXPECT_EQ(L"", XLS::IntToHexWString(1, 5));
    EXPECT_EQ(L"FFFFFFFF", XLS::IntToHexWString(0xFFFFFFFF, 0));
    const uint8_t guid[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
    EXPECT_EQ(L"{03020100-0504-0706-0809-0A0B0C0D0E0F}", XLS::FormatBracedGuid(guid));
    EXPECT_EQ("-5", XLS::IntToString(-5, 10));
    EXPECT_EQ("8224", XLS::IntToString(8224, 10));
    // Values that need more than 8 characters fit (no fixed small buffer).
    EXPECT_EQ("-2147483648", XLS::IntToString(INT_MIN, 10));
    EXPECT_EQ("-10000000000000000000000000000000", XLS::IntToString(INT_MIN, 2));
    EXPECT_EQ(26u, XLS::HexTextToInt(L"1A"));
    EXPECT_EQ(255u, XLS::HexTextToInt(L"ff"));
    EXPECT_EQ(16u, XLS::HexTextToInt(L"1G"));
    EXPECT_EQ(0u, XLS::HexTextToInt(L""));
}

TEST(TextHelpers, ColourTexts)
{
    EXPECT_EQ(L"123456", XLS::ColorIntToHexText(0x123456));
    EXPECT_EQ(L"00000000", XLS::RgbaIntToArgbHexText(0));
    // Bytes from the lowest: red, green, blue, alpha.
    EXPECT_EQ(L"80FF0000", XLS::RgbaIntToArgbHexText(0x800000FF));
    EXPECT_EQ(L"001F", XLS::HexDigits4(0x001F));
    EXPECT_EQ(L"0A0B0C", XLS::FormatRgbHexText(0x10A, 0x20B, 0x30C));
}

TEST(TextHelpers, SheetNamesOfThreeDimensionalReferences)
{
    const std::vector<std::wstring> names = {L"Sheet1", L"My Sheet", L"O'Brien", L"'Data'", L"Sheet3"};
    EXPECT_EQ(L"Sheet1", XLS::SheetRangeRefText(0, 0, names, L""));
    EXPECT_EQ(L"'My Sheet'", XLS::SheetRangeRefText(1, 1, names, L""));
    EXPECT_EQ(L"'O''Brien'", XLS::SheetRangeRefText(2, 2, names, L""));
    EXPECT_EQ(L"'Data'", XLS::SheetRangeRefText(3, 3, names, L""));
    EXPECT_EQ(L"'[1]Sheet1'", XLS::SheetRangeRefText(0, 0, names, L"[1]"));
    EXPECT_EQ(L"#REF", XLS::SheetRangeRefText(-1, -1, names, L""));
    EXPECT_EQ(L"'[1]#REF'", XLS::SheetRangeRefText(9, 9, names, L"[1]"));
    EXPECT_EQ(L"Sheet1:Sheet3", XLS::SheetRangeRefText(0, 4, names, L""));
    EXPECT_EQ(L"'Sheet1:My Sheet'", XLS::SheetRangeRefText(0, 1, names, L""));
}

TEST(TextHelpers, DecodingAndLowerCaseNeverUseTheProcessLocale)
{
    EXPECT_EQ(L"\x0410\x0411", XLS::CodePageToWide("\xC0\xC1", 1251));
    EXPECT_EQ(L"\xC0\xC1", XLS::CodePageToWide("\xC0\xC1", 0));
    EXPECT_EQ(L"\x20AC", XLS::CodePageToWide("\x80", 1252));
    EXPECT_EQ(L"\x0439", XLS::CodePageToWide("\xE9", 10007));  // by number: not in the name table
    EXPECT_EQ(L"abc\x00E9\x0430i", XLS::ToLowerCopy(L"ABC\x00C9\x0410I"));
}
