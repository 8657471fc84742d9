// Text-valued simple types and the value forms read from composite texts.
#include <gtest/gtest.h>

#include <string>

#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_VmlValueForms.h"
#include "ooxml/simpletypes/SimpleTypes_Vml.h"
#include "ooxml/simpletypes/SimpleTypes_SpreadsheetKeywords.h"

TEST(SimpleTypesTextValues, PanoseIsTwentyCharacters)
{
    const struct
    {
        std::wstring in, stored;
    } cases[] = {
        {L"020B0604020202", L"020B0604020202000000"},            // 14: padded
        {L"0123456789AB", L"0123456789AB00000000"},              // 12: eight zeros
        {L"020B06040202020204030000", L"020B0604020202020403"},  // 24: cut
        {L"020B0604020202020204", L"020B0604020202020204"},      // exactly 20
        {L"", L"00000000000000000000"},
        {L"not hex at all", L"not hex at all000000"},  // unchecked
    };
    for (const auto& c : cases)
    {
        SimpleTypes::CPanose panose;
        EXPECT_EQ(panose.SetValue(c.in), c.stored);
        EXPECT_EQ(panose.GetValue(), c.stored);
        EXPECT_EQ(SimpleTypes::CPanose(c.in).ToString(), c.stored);
    }
}

TEST(SimpleTypesTextValues, TextsKeptUnchanged)
{
    const std::wstring texts[] = {L"", L"en-US", L"xx-Nowhere", L"2024-02-30T99:00:00Z", L"m0,0l10,10x@1e"};
    for (const std::wstring& t : texts)
    {
        SimpleTypes::CLang lang;
        EXPECT_EQ(lang.SetValue(t), t);
        SimpleTypes::CDateTime date(t);
        EXPECT_EQ(date.GetValue(), t);
        SimpleTypes::Vml::CVmlPath path(t);
        EXPECT_EQ(path.GetValue(), t);
        EXPECT_EQ(path.SetValue(t + L"e"), t + L"e");
    }
}

TEST(SimpleTypesValueForms, DecimalNumberOrPercent)
{
    SimpleTypes::CDecimalNumberOrPercent v;
    EXPECT_EQ(v.ParseValue(L"50%", 7), 50);
    EXPECT_TRUE(v.IsPercent());
    EXPECT_EQ(v.ToString(), L"50%");
    // The empty text gives the default and keeps the flag.
    EXPECT_EQ(v.ParseValue(L"", 7), 7);
    EXPECT_TRUE(v.IsPercent());
    EXPECT_EQ(v.ParseValue(L"50", 7), 50);
    EXPECT_FALSE(v.IsPercent());
    EXPECT_EQ(v.ParseValueChars(nullptr), 0);
    EXPECT_EQ(v.ParseValueChars(L"12.5%"), 12.5);
    EXPECT_EQ(v.ToString(), L"12.5%");
    v.SetValue(2.9, false);
    EXPECT_EQ(v.ToString(), L"2");
    v.SetValue(-2.9, false);
    EXPECT_EQ(v.ToString(), L"-2");
    EXPECT_EQ(v.ParseValue(L"abc", 1), 0);
}

TEST(SimpleTypesValueForms, VmlTableLimitsAndInset)
{
    SimpleTypes::Vml::CVml_TableLimits limits;
    limits.ParseValue(L"10.5pt  20pt");
    ASSERT_EQ(limits.m_arrLimits.size(), 2u);
    EXPECT_DOUBLE_EQ(limits.m_arrLimits[0], 10.5);
    EXPECT_DOUBLE_EQ(limits.m_arrLimits[1], 20);

    const struct
    {
        const wchar_t* text;
        double l, t, r, b;
    } insets[] = {
        {L"0.1in,0.05in,0.1in,0.05in", 7.2, 3.6, 7.2, 3.6},
        {L"1pt, 2pt", 1, 0, 2, 0},
        {L"", 0, 0, 0, 0},
        {L"@1pt,@2pt,3pt,4pt,5pt", 1, 2, 3, 4},
        {L"2mm", 2 * 72 / 25.4, 0, 0, 0},
    };
    for (const auto& c : insets)
    {
        SimpleTypes::Vml::CVml_TextBoxInset inset;
        inset.m_dLeft = 99;
        inset.ParseValueChars(c.text);
        EXPECT_NEAR(inset.m_dLeft, c.l, 1e-9);
        EXPECT_NEAR(inset.m_dTop, c.t, 1e-9);
        EXPECT_NEAR(inset.m_dRight, c.r, 1e-9);
        EXPECT_NEAR(inset.m_dBottom, c.b, 1e-9);
    }
}

TEST(SimpleTypesValueForms, VmlHandlePosition)
{
    using P = SimpleTypes::Vml::CVml_Vector2D_Position;
    P a(L"#0,topleft");
    EXPECT_EQ(a.m_nKindX, P::kindAdjust);
    EXPECT_EQ(a.m_sRefX, L"0");
    EXPECT_EQ(a.m_nKindY, P::kindTopLeft);

    P b(L"@3, center");
    EXPECT_EQ(b.m_nKindX, P::kindFormula);
    EXPECT_EQ(b.m_sRefX, L"3");
    EXPECT_EQ(b.m_nKindY, P::kindCenter);

    P c(L"-5,10");
    EXPECT_EQ(c.m_nKindX, P::kindNumber);
    EXPECT_EQ(c.m_dX, 0);
    EXPECT_EQ(c.m_nKindY, P::kindNumber);
    EXPECT_EQ(c.m_dY, 10);

    P d(L"bottomright,.5");
    EXPECT_EQ(d.m_nKindX, P::kindBottomRight);
    EXPECT_EQ(d.m_dY, 0.5);

    P e(L"bottom,c");
    EXPECT_EQ(e.m_nKindX, P::kindNumber);
    EXPECT_EQ(e.m_nKindY, P::kindNumber);

    P none;
    none.m_dX = 4;
    none.ParseValue(L"12");  // no comma: nothing set
    EXPECT_EQ(none.m_dX, 4);
}

TEST(SimpleTypesValueForms, ColorTypeSetRgb)
{
    SimpleTypes::CColorType<> color;
    color.SetRGB(255, 128, 0);
    EXPECT_EQ(color.GetValue(), SimpleTypes::colortypeRGB);
    EXPECT_EQ(color.ValueToString(), L"ff8000");
    EXPECT_EQ(color.Get_G(), 128);

    // A form control's 32-bit colour: red in bits 16..23.
    const unsigned int packed = 0x0A0B0C;
    color.SetRGB((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
    EXPECT_EQ(color.ValueToString(), L"0a0b0c");
}

TEST(SimpleTypesValueForms, SpreadsheetCellTypesFromBytes)
{
    using namespace SimpleTypes::Spreadsheet;
    const struct
    {
        const char* text;
        int value;
    } cellTypes[] = {{"s", 5},
                     {"str", 6},
                     {"e", 2},
                     {"b", 0},
                     {"inlineStr", 3},
                     {"d", 1},
                     {"n", 4},
                     {"x", 4},
                     {"", 4},
                     {"S", 4},
                     {"inlineStrings-that-are-too-long", 4}};
    for (const auto& c : cellTypes)
    {
        CCellTypeType<> t;
        t.SetValue(celltypeBool);
        EXPECT_EQ(t.ParseValueBytes(c.text), c.value) << c.text;
    }
    const struct
    {
        const char* text;
        int value;
    } formulaTypes[] = {{"array", 0}, {"dataTable", 1}, {"normal", 2}, {"shared", 3}, {"", 2}, {"Shared", 2}};
    for (const auto& c : formulaTypes)
    {
        CCellFormulaType<> t;
        t.SetValue(cellformulatypeArray);
        EXPECT_EQ(t.ParseValueBytes(c.text), c.value) << c.text;
    }
    CCellTypeType<> t(std::wstring(L"inlineStr"));
    EXPECT_EQ(t.ValueToString(), L"inlineStr");
}
