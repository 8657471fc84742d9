// Optional holders of simple values.

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_All.h"

#include <gtest/gtest.h>

using namespace SimpleTypes;

TEST(SimpleTypesHolders, CopyMergeInitAndAssign)
{
    NSCommon::nullable<CDecimalNumber<>> a;
    a = CDecimalNumber<>(std::wstring(L"5"));
    NSCommon::nullable<CDecimalNumber<>> b(a);
    b->SetValue(9);
    EXPECT_EQ(a->GetValue(), 5);
    NSCommon::nullable<CDecimalNumber<>> empty, emptyCopy(empty);
    EXPECT_FALSE(emptyCopy.IsSet());

    NSCommon::nullable<COnOff<>> earlier, later;
    earlier = COnOff<>(true);
    NSCommon::nullable<COnOff<>> m1(earlier, later);
    EXPECT_EQ(m1->GetValue(), 1);
    later = COnOff<>(false);
    NSCommon::nullable<COnOff<>> m2(earlier, later);
    EXPECT_EQ(m2->GetValue(), 0);
    NSCommon::nullable<COnOff<>> none1, none2, m3(none1, none2);
    EXPECT_FALSE(m3.IsSet());

    NSCommon::nullable<CVAnchor<>> anchor;
    anchor = CVAnchor<>(std::wstring(L"page"));
    EXPECT_TRUE(anchor.Init());
    EXPECT_EQ(anchor->GetValue(), 2);
    NSCommon::nullable<CBorder<>> border;
    border.Init();
    EXPECT_EQ(border->GetValue(), -1);
    NSCommon::nullable<CHexColor<>> color;
    color.Init();
    EXPECT_EQ(color->GetValue(), 0);
    EXPECT_TRUE(color->GetText().empty());

    // Through a pointer to the frame the whole object (with its text) is freed.
    CSimpleType<EColorType, 0>* p = new CColorType<0>(std::wstring(L"a long colour text that owns memory [12]"));
    delete p;
}
