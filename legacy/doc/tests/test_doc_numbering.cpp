// Number format codes of list levels, ANLD descriptors and note settings to
// their "w:numFmt" names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy/doc/mapping/PropertiesMapping.h"

using DocFileFormat::NumberFormatName;

TEST(DocNumbering, NumberFormatNames)
{
    struct Case
    {
        int code;
        bool oldFormat;
        const wchar_t* name;
    };
    const std::vector<Case> cases = {
        {0, false, L"decimal"},
        {4, false, L"lowerLetter"},
        {23, false, L"bullet"},
        {47, false, L"none"},
        {59, false, L"thaiCounting"},
        // A level that shows no number (outline numbering of headings
        // without numbers): showing "1" there adds text to every heading.
        {255, false, L"none"},
        {60, false, L"decimal"},
        {-1, false, L"decimal"},
        // The old (ANLD) form: 0-5 as above, 255 a bullet, the rest none.
        {3, true, L"upperLetter"},
        {255, true, L"bullet"},
        {7, true, L"none"},
        {23, true, L"none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatName(c.code, c.oldFormat), c.name) << c.code << (c.oldFormat ? " old" : "");
}
