#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "ooxml/common/CellReference.h"
#include "ooxml/common/TaskState.h"

using namespace OOX::Spreadsheet;

TEST(CommonCellReference, MakeCellReferenceTable)
{
    struct Case
    {
        int32_t row;
        uint32_t col;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, 0, L"A1"},   {9, 27, L"AB10"},  {0, 16383, L"XFD1"},     {1048575, 16383, L"XFD1048576"}, {0, 25, L"Z1"},
        {0, 26, L"AA1"}, {4, 16384, L"A5"}, {0, 0xFFFFFFFFu, L"A1"}, {2147483647, 0, L"A2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeCellReference(c.row, c.col), c.text);
}

TEST(CommonCellReference, A1AndLetters)
{
    EXPECT_EQ(MakeA1Reference(3, 28, true, false), L"AB$3");
    EXPECT_EQ(MakeA1Reference(1, 1, true, true), L"$A$1");
    EXPECT_EQ(MakeA1ReferenceA(1048576, 16384, false, false), "XFD1048576");
    EXPECT_EQ(ColumnLetters(52), L"AZ");
    EXPECT_EQ(ColumnLetters(53), L"BA");
    EXPECT_EQ(ColumnLetters(702), L"ZZ");
    EXPECT_EQ(ColumnLetters(703), L"AAA");
    EXPECT_EQ(ColumnLettersA(16384), "XFD");
    EXPECT_EQ(ColumnName(16383), L"XFD");
}

TEST(CommonCellReference, ParseCellReferenceTable)
{
    struct Case
    {
        const wchar_t* text;
        int col;
        int row;
        bool ok;
    };
    const Case cases[] = {
        {L"AB12", 28, 12, true},
        {L"12", 0, 12, false},
        {L"AB", 28, 0, false},
        {L"A1", 1, 1, true},
        {L"XFD1048576", 16384, 1048576, true},
        {L"$A$1", 0, 0, false},
        {L"", 0, 0, false},
        {L"a1", 0, 0, false},
    };
    for (const Case& c : cases)
    {
        int col = -1, row = -1;
        EXPECT_EQ(ParseCellReference(c.text, col, row), c.ok) << static_cast<int>(c.text[0]);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, c.row);
    }
}

class CommonR1C1 : public ::testing::Test
{
protected:
    void SetUp() override { NSCommon::ResetTaskState(); }
    void TearDown() override { NSCommon::ResetTaskState(); }
    static void Base(int64_t row, int64_t col)
    {
        NSCommon::TaskState().R1C1BaseRow = row;
        NSCommon::TaskState().R1C1BaseColumn = col;
    }
};

TEST_F(CommonR1C1, ConvertsRelativeAndAbsolute)
{
    Base(5, 3);
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"RC", L"C5"},
        {L"R[-1]C[2]", L"E4"},
        {L"R2C2", L"$B$2"},
        {L"SUM(R1C1:R[1]C)", L"SUM($A$1:C6)"},
        {L"R[-1]C+1", L"C4+1"},
        {L"RC[1]", L"D5"},
        {L"R[1]C[-2]", L"A6"},
        {L"no refs", L"no refs"},
        {L"Sheet1!R1C1:R2C2", L"Sheet1!$A$1:$B$2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertR1C1ToA1(c.in), c.out);
}

TEST_F(CommonR1C1, BaseStartsAtOneAndResets)
{
    EXPECT_EQ(ConvertR1C1ToA1(L"R[2]C[2]"), L"C3");
    Base(10, 10);
    NSCommon::ResetTaskState();
    EXPECT_EQ(ConvertR1C1ToA1(L"RC"), L"A1");
}

TEST_F(CommonR1C1, UnreadableNumberThrows)
{
    EXPECT_THROW(ConvertR1C1ToA1(L"R[1C"), boost::bad_lexical_cast);
    EXPECT_THROW(ConvertR1C1ToA1(L"R99999999999999999999C"), boost::bad_lexical_cast);
    EXPECT_THROW(ConvertR1C1ToA1(L"R1]C"), boost::bad_lexical_cast);
}

namespace
{
    int g_resets = 0;
    void CountReset() { ++g_resets; }
}

TEST(CommonTaskState, RegisteredResetsRunOnce)
{
    const size_t before = NSCommon::RegisteredTaskResetCount();
    NSCommon::RegisterTaskReset(&CountReset);
    NSCommon::RegisterTaskReset(&CountReset);
    EXPECT_EQ(NSCommon::RegisteredTaskResetCount(), before + 1);
    g_resets = 0;
    NSCommon::TaskState().R1C1BaseRow = 7;
    NSCommon::ResetTaskState();
    EXPECT_EQ(g_resets, 1);
    EXPECT_EQ(NSCommon::TaskState().R1C1BaseRow, 1);
}
