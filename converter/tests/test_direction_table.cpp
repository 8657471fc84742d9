// Conversion direction: the (source, target) table, folder paths, the text
// pre-check and the adoption of a detected source format.
#include "converter/Direction.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/chains/ChainSteps.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace NSConverter;

namespace
{
    using DirectionFolder = txtest::TempFolderTest;

    std::string ReadText(const std::wstring& path)
    {
        std::string text;
        (void)NSFile::CFileBinary::ReadAllTextUtf8A(path, text);  // a missing file reads as empty
        return text;
    }
}

TEST(DirectionTable, DetectedFormatAndExtension)
{
    struct Case
    {
        int source;
        const wchar_t* ext;
        int direction;
    };
    const Case cases[] = {
        {65, L".textry", 2},    {75, L".bin", 6},       {76, L".rtf", 66},      {77, L".odt", 82},
        {65, L".docm", 11},     {76, L".docx", 8},      {75, L".docx", 9},      {77, L".docx", 10},
        {65, L".docx", 0},      {66, L".docx", 56},     {80, L".docm", 57},     {66, L".textry", 54},
        {80, L".bin", 55},      {67, L".bin", 76},      {259, L".slidry", 75},  {131, L".xlsm", 74},
        {79, L".odt", 77},      {265, L".ods", 77},     {138, L".odp", 77},     {67, L".odt", 0},
        {79, L".ods", 0},       {68, L".docm", 62},     {68, L".textry", 63},   {68, L".bin", 64},
        {69, L".docx", 68},     {69, L".textry", 69},   {69, L".bin", 70},      {70, L".docx", 100},
        {73, L".bin", 108},     {72, L".textry", 110},  {82, L".bin", 105},     {78, L".pptm", 78},
        {137, L".gridry", 79},  {264, L".bin", 80},     {81, L".textry", 12},   {81, L".bin", 13},
        {81, L".docx", 0},      {129, L".bin", 30},     {132, L".slidry", 26},  {133, L".odp", 88},
        {132, L".pptx", 32},    {135, L".pptx", 33},    {133, L".pptx", 34},    {136, L".pptx", 35},
        {134, L".pptx", 36},    {129, L".pptx", 0},     {136, L".pptm", 37},    {134, L".pptm", 38},
        {133, L".pptm", 0},     {129, L".pptm", 0},     {130, L".pptx", 50},    {130, L".slidry", 51},
        {130, L".bin", 52},     {130, L".pptm", 53},    {257, L".gridry", 16},  {261, L".bin", 20},
        {262, L".csv", 42},     {263, L".ods", 85},     {257, L".xlsm", 25},    {262, L".xlsx", 22},
        {261, L".xlsx", 23},    {263, L".xlsx", 24},    {257, L".xlsx", 0},     {258, L".xlsx", 60},
        {258, L".xlsm", 61},    {258, L".gridry", 58},  {258, L".bin", 59},     {260, L".xlsx", 41},
        {260, L".xlsm", 41},    {260, L".gridry", 43},  {260, L".bin", 45},     {266, L".gridry", 14},
        {266, L".bin", 15},     {2050, L".textry", 94}, {2050, L".gridry", 95}, {2050, L".slidry", 96},
        {2050, L".bin", 97},    {2050, L".docx", 0},    {4097, L".docx", 3},    {4097, L".dotx", 4},
        {4097, L".docm", 5},    {4097, L".bin", 48},    {4097, L".rtf", 65},    {4098, L".xlsx", 17},
        {4098, L".xlsm", 18},   {4098, L".xltx", 19},   {4098, L".bin", 48},    {4098, L".csv", 44},
        {4099, L".pptx", 27},   {4099, L".potx", 28},   {4099, L".pptm", 29},   {4099, L".bin", 48},
        {8193, L".dotx", 7},    {8193, L".textry", 49}, {8193, L".rtf", 67},    {8194, L".xltx", 21},
        {8194, L".gridry", 49}, {8194, L".csv", 46},    {8195, L".potx", 31},   {8195, L".slidry", 49},
        {8196, L".pdf", 47},    {8196, L".png", 0},     {513, L".docx", 0},     {0, L".docx", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionFromFormatAndExtension(c.source, c.ext), c.direction)
            << c.source << " " << std::string(c.ext, c.ext + wcslen(c.ext));
}

TEST(DirectionTable, EncryptedSourcesAreDecryptedFirst)
{
    for (int d = 0; d < 130; ++d)
        EXPECT_EQ(DirectionDecryptsSource(d), d >= DIRECTION_DECRYPT_FIRST && d <= DIRECTION_ENCRYPTED_TO_BINARY) << d;
    EXPECT_EQ(DIRECTION_DECRYPT_FIRST, 93);
    EXPECT_EQ(DIRECTION_ENCRYPTED_TO_BINARY, 97);
}

TEST_F(DirectionFolder, FolderPathsPackAndUnpack)
{
    const std::wstring folder = Path(L"a.b/folder");
    ASSERT_TRUE(NSDirectory::CreateDirectories(folder));
    EXPECT_EQ(GetDirectionFromPaths(folder, Path(L"out/x.zip")), 39);
    EXPECT_EQ(GetDirectionFromPaths(folder, Path(L"a.b/other")), 0);            // both folder paths
    EXPECT_EQ(GetDirectionFromPaths(Path(L"a.b/missing"), Path(L"x.zip")), 0);  // no such folder, no extension
    EXPECT_EQ(GetDirectionFromPaths(Path(L"x.zip"), Path(L"a.b/out")), 40);
    // A path without any "." is never a folder path.
    EXPECT_EQ(GetDirectionFromPaths(L"/nodots/folder", L"/nodots/x.zip"), 0);
}

TEST_F(DirectionFolder, UnreadableSourceGivesNoDirection)
{
    EXPECT_EQ(GetDirectionFromPaths(Path(L"missing.dotx"), Path(L"out.docx")), 0);
}

TEST_F(DirectionFolder, TextEncodingFromByteOrderMark)
{
    EXPECT_EQ(DetectTextEncoding(Write(L"empty.txt", "")), 46);
    EXPECT_EQ(DetectTextEncoding(Write(L"one.txt", "a")), -1);
    EXPECT_EQ(DetectTextEncoding(Write(L"le.txt", "\xFF\xFE"
                                                  "a")),
              48);
    EXPECT_EQ(DetectTextEncoding(Write(L"be.txt", "\xFE\xFF")), 49);
    EXPECT_EQ(DetectTextEncoding(Write(L"u8.txt", "\xEF\xBB\xBF"
                                                  "abc")),
              46);
    EXPECT_EQ(DetectTextEncoding(Write(L"plain.txt", "abc")), -1);
    EXPECT_EQ(DetectTextEncoding(Path(L"missing.txt")), -1);
}

TEST_F(DirectionFolder, CsvDelimiterOfTheFirstLine)
{
    EXPECT_EQ(DetectCsvDelimiter(Write(L"a.csv", "a;b;c\n1,2,3,4,5,6")), 2);
    EXPECT_EQ(DetectCsvDelimiter(Write(L"b.csv", "a\tb;c\td;e")), 1);  // tie: earlier code wins
    EXPECT_EQ(DetectCsvDelimiter(Write(L"c.csv", "a b:c:d\r\n")), 3);
    EXPECT_EQ(DetectCsvDelimiter(Write(L"d.csv", "abc")), 0);
    EXPECT_EQ(DetectCsvDelimiter(Write(L"e.csv", "\n,,,")), 0);
    EXPECT_EQ(DetectCsvDelimiter(Path(L"missing.csv")), 0);
}

TEST_F(DirectionFolder, CsvWithoutOptionsWritesSettingsAndOrigin)
{
    CTaskParams p;
    ASSERT_TRUE(NSDirectory::CreateDirectory(Path(L"in")));
    ASSERT_TRUE(NSDirectory::CreateDirectory(Path(L"out")));
    p.m_sFileFrom = Write(L"in/data.csv", "a;b;c\n1;2;3\n");
    p.m_sFileTo = Path(L"out/data.xlsx");
    p.m_nFormatFrom = 260;
    p.m_nFormatTo = 257;
    EXPECT_EQ(CheckTextSourceOptions(p), 0);
    EXPECT_EQ(ReadText(Path(L"out/settings.json")), "{\"codepage\":46,\"delimiter\":2}");
    EXPECT_EQ(ReadText(Path(L"out/origin.csv")), "a;b;c\n1;2;3\n");

    // Told not to leave extras: stops without writing anything.
    ASSERT_TRUE(NSFile::CFileBinary::Remove(Path(L"out/settings.json")));
    ASSERT_TRUE(NSFile::CFileBinary::Remove(Path(L"out/origin.csv")));
    p.m_bDontSaveAdditional = true;
    EXPECT_EQ(CheckTextSourceOptions(p), 0);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/settings.json")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/origin.csv")));
}

// The caller asks the user for text options with "settings.json" and the
// origin copy beside the target: when they cannot be written the task fails
// rather than asking with files that are not there.
TEST_F(DirectionFolder, TextOptionFilesThatCannotBeWrittenFailTheTask)
{
    Write(L"blocker", "a file where a folder should be");
    struct Case
    {
        const char* name;
        std::wstring source;
        int format;
        std::wstring target;
    };
    const Case cases[] = {
        {"CSV, no folder for the settings", Write(L"data.csv", "a;b\n"), 260, Path(L"blocker/data.xlsx")},
        {"text, no folder for the origin copy", Write(L"plain.txt", "abc"), 69, Path(L"blocker/plain.docx")},
        // The settings are written, the copy of a source that cannot be read
        // is not: the settings go again.
        {"CSV whose origin copy fails", Path(L"missing.csv"), 260, Path(L"data.xlsx")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTaskParams p;
        p.m_sFileFrom = c.source;
        p.m_sFileTo = c.target;
        p.m_nFormatFrom = c.format;
        p.m_nFormatTo = c.format == 260 ? 257 : 65;
        EXPECT_EQ(CheckTextSourceOptions(p), -1);
        EXPECT_EQ(GetConversionDirection(p), DIRECTION_WRITE_FAILED);
        EXPECT_EQ(RunTask(p), RESULT_STEP_FAILED);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"settings.json")));
    }
}

// A parameters file may name no target: the pre-check still stops the task,
// but has no folder to write beside, so the current folder stays untouched.
TEST_F(DirectionFolder, TextSourceWithoutTargetWritesNothing)
{
    const std::filesystem::path before = std::filesystem::current_path();
    const std::wstring cwd = Work(L"cwd");
    std::filesystem::current_path(NSFile::PathToNative(cwd));
    struct Restore
    {
        std::filesystem::path path;
        ~Restore() { std::filesystem::current_path(path); }
    } restore{before};

    CTaskParams csv;
    csv.m_sFileFrom = Write(L"data.csv", "a;b\n");
    csv.m_nFormatFrom = 260;
    csv.m_nFormatTo = 257;
    EXPECT_EQ(CheckTextSourceOptions(csv), 0);

    CTaskParams txt;
    txt.m_sFileFrom = Write(L"plain.txt", "abc");
    txt.m_nFormatFrom = 69;
    EXPECT_EQ(CheckTextSourceOptions(txt), 0);

    EXPECT_EQ(GetConversionDirection(csv), DIRECTION_NONE);
    EXPECT_FALSE(CopySourceAsOrigin(Path(L"plain.txt"), L""));
    EXPECT_TRUE(std::filesystem::is_empty(NSFile::PathToNative(cwd)));
}

TEST_F(DirectionFolder, EmptyCsvGoesOnWithDefaults)
{
    CTaskParams p;
    p.m_sFileFrom = Write(L"empty.csv", "");
    p.m_sFileTo = Path(L"out.xlsx");
    p.m_nFormatFrom = 260;
    EXPECT_EQ(CheckTextSourceOptions(p), 1);
    EXPECT_EQ(p.m_nCsvTxtEncoding.value_or(0), 46);
    EXPECT_EQ(p.m_nCsvDelimiterChar.value_or(L"x"), L",");
}

TEST_F(DirectionFolder, PlainTextWithAndWithoutByteOrderMark)
{
    CTaskParams p;
    p.m_sFileFrom = Write(L"u16.txt", std::string("\xFF\xFE"
                                                  "a\0",
                                                  4));
    p.m_sFileTo = Path(L"out.docx");
    p.m_nFormatFrom = 69;
    EXPECT_EQ(CheckTextSourceOptions(p), 1);
    EXPECT_EQ(p.m_nCsvTxtEncoding.value_or(0), 48);

    CTaskParams q;
    q.m_sFileFrom = Write(L"one.txt", "x");
    q.m_sFileTo = Path(L"out.docx");
    q.m_nFormatFrom = 69;
    EXPECT_EQ(CheckTextSourceOptions(q), 0);
    EXPECT_EQ(ReadText(Path(L"origin.txt")), "x");
}

TEST(DirectionFormats, GivenFormatsChooseTheFamilyChain)
{
    struct Case
    {
        int from;
        int to;
        bool mailMerge;
        int direction;
    };
    const Case cases[] = {
        {65, 8192, false, 117},  {257, 513, false, 118},  {129, 65, false, 119},   {4098, 257, false, 113},
        {8193, 65, false, 114},  {8194, 257, false, 115}, {8195, 129, false, 116}, {513, 8193, false, 120},
        {8196, 513, false, 121}, {2050, 65, false, 93},   {2057, 0, false, 40},    {2057, 65, false, 1},
        {0, 2057, false, 39},    {0, 65, false, 1},       {65, 65, true, 112},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        p.m_nFormatFrom = c.from;
        p.m_nFormatTo = c.to;
        if (c.mailMerge) p.m_oMailMergeSend = CMailMergeSend();
        EXPECT_EQ(GetConversionDirection(p), c.direction) << c.from << " -> " << c.to;
    }
}

TEST(DirectionFormats, WithoutTargetFormatDecideFromPaths)
{
    CTaskParams p;
    EXPECT_EQ(GetConversionDirection(p), 0);
    p.m_sFileFrom = L"a.docx";
    EXPECT_EQ(GetConversionDirection(p), 0);
    p.m_sFileTo = L"";
    EXPECT_EQ(GetConversionDirection(p), 1);
}

TEST(DirectionAdopt, KindTargetsBecomeConcrete)
{
    struct Case
    {
        int detected;
        int to;
        const wchar_t* fileTo;
        int newTo;
        const wchar_t* newFileTo;
    };
    const Case cases[] = {
        {257, 8192, L"/o/out.bin", 8194, L"/o/out.bin"},
        {4099, 8192, L"/o/out.bin", 8195, L"/o/out.bin"},
        {75, 8192, L"/o/out.bin", 8193, L"/o/out.bin"},
        {8194, 8192, L"/o/out.bin", 8192, L"/o/out.bin"},
        {8194, 2055, L"/o/out.xlsx.tmp", 257, L"/o/out.xlsx.xlsx"},
        {8194, 2055, L"/o/out", 257, L"/o/out.xlsx"},
        {136, 2055, L"/o.d/out", 129, L"/o.d/out.pptx"},
        {4097, 2055, L"out.x", 65, L"out.docx"},
        {513, 2055, L"/o/out.x", 2055, L"/o/out"},
        {65, 129, L"/o/out.pptx", 129, L"/o/out.pptx"},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        p.m_nFormatTo = c.to;
        p.m_sFileTo = c.fileTo;
        AdoptDetectedSourceFormat(p, c.detected);
        EXPECT_EQ(p.m_nFormatFrom.value_or(0), c.detected);
        EXPECT_EQ(p.m_nFormatTo.value_or(0), c.newTo) << c.detected << " " << c.to;
        EXPECT_EQ(p.m_sFileTo.value_or(L""), c.newFileTo) << c.detected << " " << c.to;
    }
}

TEST(DirectionOrigin, CopyPathUsesTheFileNameExtensionOnly)
{
    EXPECT_EQ(OriginCopyPath(L"/in/doc", L"/out/t.docx"), L"/out/origin");
    EXPECT_EQ(OriginCopyPath(L"/in/a.csv", L"/out/t.xlsx"), L"/out/origin.csv");
    // A dot in a folder name is not an extension: the copy stays beside the target.
    EXPECT_EQ(OriginCopyPath(L"/in.d/data", L"/out/t.xlsx"), L"/out/origin");
    EXPECT_EQ(OriginCopyPath(L"a.txt", L"t.docx"), L"origin.txt");
}
