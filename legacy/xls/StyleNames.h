#pragma once
// SpreadsheetML names of the small numbers a legacy cell format stores:
// horizontal and vertical alignment, fill pattern and border line style.
// Users check the index against the table size first.
#include <array>
#include <string_view>

namespace XLS
{
    inline constexpr std::array<std::wstring_view, 8> HorizontalAlignmentNames = {
        L"general", L"left", L"center", L"right", L"fill", L"justify", L"centerContinuous", L"distributed"};

    inline constexpr std::array<std::wstring_view, 5> VerticalAlignmentNames = {L"top", L"center", L"bottom",
                                                                                L"justify", L"distributed"};

    inline constexpr std::array<std::wstring_view, 19> FillPatternNames = {
        L"none",           L"solid",           L"mediumGray",    L"darkGray",  L"lightGray",
        L"darkHorizontal", L"darkVertical",    L"darkDown",      L"darkUp",    L"darkGrid",
        L"darkTrellis",    L"lightHorizontal", L"lightVertical", L"lightDown", L"lightUp",
        L"lightGrid",      L"lightTrellis",    L"gray125",       L"gray0625"};

    inline constexpr std::array<std::wstring_view, 14> BorderStyleNames = {L"none",
                                                                           L"thin",
                                                                           L"medium",
                                                                           L"dashed",
                                                                           L"dotted",
                                                                           L"thick",
                                                                           L"double",
                                                                           L"hair",
                                                                           L"mediumDashed",
                                                                           L"dashDot",
                                                                           L"mediumDashDot",
                                                                           L"dashDotDot",
                                                                           L"mediumDashDotDot",
                                                                           L"slantDashDot"};
}
