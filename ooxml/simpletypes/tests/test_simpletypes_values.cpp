// Numbers, measures, percentages, booleans and texts.

#include "ooxml/simpletypes/SimpleTypes_All.h"
#include "ooxml/simpletypes/tests/simpletypes_test_support.h"

#include <cmath>
#include <cstring>

using namespace SimpleTypes;

TEST(SimpleTypesIntegers, ParseClampAndPrint)
{
    SimpleTypesTest::Run({
        ST_PARSE(CDecimalNumber<0>, L"  42abc", 42, L"42"),
        ST_PARSE(CDecimalNumber<0>, L"999999999999", 2147483647, L"2147483647"),
        ST_PARSE(CDecimalNumber<0>, L"-999999999999", -2147483648LL, L"-2147483648"),
        ST_PARSE(CDecimalNumber<90>, L"", 0, L"0"),
        ST_PARSE(CUnsignedDecimalNumber<0>, L"-1", 4294967295LL, L"4294967295"),
        ST_PARSE(CUnsignedDecimalNumber<0>, L"3000000000", 2147483647, L"2147483647"),
        ST_PARSE(CUnsignedDecimalNumber<0>, L"12abc", 12, L"12"),
        ST_PARSE(CUnSignedInteger<0>, L"-1", 4294967295LL, L"4294967295"),
        ST_PARSE(CEighthPointMeasure<0>, L"12pt", 12, L"12"),
        ST_PARSE(CEighthPointMeasure<0>, L"", 0, L"0"),
        ST_PARSE(CPointMeasure<0>, L"-7x", -7, L"-7"),
        ST_PARSE(CInteger255<1>, L"0", 1, L"1"),
        ST_PARSE(CInteger255<1>, L"300", 255, L"255"),
        ST_PARSE(CInteger255<1>, L"12abc", 12, L"12"),
        ST_PARSE(CInteger255<1>, L"", 1, L"1"),
        ST_PARSE(CInteger2<0>, L"-7", -2, L"-2"),
        ST_PARSE(CInteger2<0>, L"3", 2, L"2"),
        ST_PARSE(CInteger2<0>, L"x", 0, L"0"),
        ST_PARSE(CSpacingRule<0>, L"-1", 0, L"0"),
        ST_PARSE(CSpacingRule<0>, L"9", 4, L"4"),
        ST_PARSE(CSpacingRule<0>, L"3x", 3, L"3"),
        ST_PARSE(CTextScale<100>, L"150", 150, L"150"),
        ST_PARSE(CTextScale<100>, L"-20", 0, L"0"),
        ST_PARSE(CTextScale<100>, L"1000", 600, L"600"),
        ST_PARSE(CLongHexNumber<0>, L"000000ff", 255, L"000000FF"),
        ST_PARSE(CLongHexNumber<0>, L"12345", 0, L"00000000"),
        ST_PARSE(CLongHexNumber<0>, L"0000000G", 0, L"00000000"),
        ST_PARSE(CLongHexNumber<0>, L"0000000Fxyz", 15, L"0000000F"),
        ST_PARSE(CLongHexNumber<0>, L"FFFFFFFF", -1, L"FFFFFFFF"),
        ST_PARSE(CShortHexNumber<0>, L"F0A1B2", 0xA1B2, L"A1B2"),
        ST_PARSE(CShortHexNumber<0>, L"x00A1", 0xA1, L"00A1"),
        ST_PARSE(CShortHexNumber<0>, L"7", 7, L"0007"),
        ST_PARSE(CShortHexNumber<0>, L"12G4", 0, L"0000"),
        ST_PARSE(CShortHexNumber<0>, L"", 0, L"0000"),
        ST_PARSE(CUcharHexNumber<0>, L"ff", 255, L"FF"),
        ST_PARSE(CUcharHexNumber<0>, L"0a", 10, L"0A"),
        ST_PARSE(CUcharHexNumber<0>, L"A", 0, L"00"),
        ST_PARSE(CUcharHexNumber<0>, L"G0", 0, L"00"),
        ST_PARSE(CUcharHexNumber<0>, L"80xyz", 128, L"80"),
        ST_PARSE(CPositionOffset<0>, L"9144000", 9144000, L"9144000"),
        ST_PARSE(CPositionOffset<0>, L"-635", -635, L"-635"),
        ST_PARSE(CPositionOffset<0>, L"12345678901234", 12345678901234LL, L"12345678901234"),
        ST_PARSE(CWrapDistance<0>, L"114300", 114300, L"114300"),
        ST_PARSE(CWrapDistance<0>, L"-1", 4294967295LL, L"4294967295"),
        ST_PARSE(CWrapDistance<0>, L"99999999999", 4294967295LL, L"4294967295"),
        ST_PARSE(CWrapDistance<0>, L"12pt", 12, L"12"),
        ST_PARSE(CWrapDistance<0>, L"", 0, L"0"),
        ST_PARSE(CCnf<0>, L"100000000001", 2049, L"100000000001"),
        ST_PARSE(CCnf<0>, L"1x1", 1, L"100000000000"),
    });
}

TEST(SimpleTypesIntegers, ConstructionAndOddCases)
{
    EXPECT_EQ(CDecimalNumber<8>().GetValue(), 8);
    EXPECT_EQ(CDecimalNumber<8>(std::wstring(L"")).GetValue(), 0);
    EXPECT_EQ(CDecimalNumber<8>(std::wstring(L"12")).GetValue(), 12);

    CEighthPointMeasure<0> eighth;
    eighth.SetValue(16);
    std::wstring autoText(L"auto");
    EXPECT_EQ(eighth.ParseValue(autoText), 16);

    CCnf<0> cnf;
    EXPECT_EQ(cnf.ParseValueChars(L"1"), 1);
    EXPECT_EQ(cnf.ParseValueChars(L"1"), 0);  // "1" inverts the bit

    CTextScale<100> scale;
    scale.SetValue(601);
    EXPECT_EQ(scale.GetValue(), 600);
    scale.SetValue(-3);
    EXPECT_EQ(scale.GetValue(), 0);

    CPositionOffset<0> big;
    big.SetValue(1LL << 40);
    CPositionOffset<0> copy(big);
    EXPECT_EQ(copy.GetValue(), 1LL << 40);

    // The three parse entry points agree.
    CDecimalNumber<0> a, b, c;
    std::wstring t(L" 17 ");
    EXPECT_EQ(a.ParseValue(t), b.ParseValueConst(t));
    EXPECT_EQ(b.GetValue(), c.ParseValueChars(t.c_str()));

    CDouble d;
    EXPECT_EQ(d.ParseValueChars(L"1.5e3"), 1500);
    EXPECT_EQ(d.ValueToString(), L"1500");
    d.SetValue(0.1);
    EXPECT_EQ(d.ToString(), L"0.10000000000000001");
}

TEST(SimpleTypesMeasures, UnitsAndPrintedForms)
{
    struct Case
    {
        const char* cls;
        std::function<std::pair<double, std::wstring>(const std::wstring&)> parse;
        std::wstring text;
        double points;
        bool unit;
        std::wstring printed;
    };
    auto P = []<class T>(T*)
    {
        return [](const std::wstring& s)
        {
            T v;
            std::wstring c(s);
            v.ParseValue(c);
            return std::make_pair(v.GetValue() + (v.IsUnits() ? 1e6 : 0), v.ValueToString());
        };
    };
#define M(T, text, pts, unit, printed)                                                                                 \
    Case { #T, P((T*)nullptr), text, pts, unit, printed }
    const Case cases[] = {
        M(CEmu, L"914400", 72, false, L"72pt"),
        M(CEmu, L"2.54cm", 72, true, L"72pt"),
        M(CEmu, L"10px", 10 / 12700.0, false, L"0.0007874015748031496pt"),
        M(CCoordinate, L"914400", 72, false, L"914400"),
        M(CCoordinate, L"1in", 72, true, L"72pt"),
        M(CHpsMeasure, L"-24", 12, false, L"24"),
        M(CHpsMeasure, L"1in", 72, true, L"72pt"),
        M(CHpsMeasure, L"12pt", 12, true, L"12pt"),
        M(CSignedHpsMeasure, L"24", 12, false, L"12pt"),
        M(CSignedHpsMeasure, L"-3", -1.5, false, L"-1.5pt"),
        M(CTwipsMeasure, L"1440", 72, false, L"1440"),
        M(CTwipsMeasure, L"-1440", 72, false, L"1440"),
        M(CTwipsMeasure, L"1in", 72, true, L"72pt"),
        M(CTwipsMeasure, L"1cm", 72 / 2.54, true, L"28.346456692913385pt"),
        M(CTwipsMeasure, L"10mm", 10 * 72 / 10 / 2.54, true, L"28.346456692913385pt"),
        M(CTwipsMeasure, L"1.5pc", 18, true, L"18pt"),
        M(CTwipsMeasure, L"0.1pt", 0.1, true, L"0.10000000000000001pt"),
        M(CTwipsMeasure, L"12PT", 0.6, false, L"12"),
        M(CTwipsMeasure, L"720tw", 36, false, L"720"),
        M(CTwipsMeasure, L"pt", 0, false, L"0"),
        M(CTwipsMeasure, L"5", 0.25, false, L"5"),
        M(CSignedTwipsMeasure, L"-1440", -72, false, L"-1440"),
        M(CSignedTwipsMeasure, L"1440.7", 72.035, false, L"1440"),
        M(CInch, L"1", 72, false, L"1in"),
        M(CInch, L"0.75", 54, false, L"0.75in"),
        M(CInch, L"2.54cm", 72, true, L"1in"),
        M(CInch, L"36pt", 36, true, L"0.5in"),
        M(CInch, L"1 in", 72, true, L"1in"),
        M(CInch, L"in", 0, false, L"0in"),
        M(CInch, L"0.3", 0.3 / (1.0 / 72), false, L"0.30000000000000004in"),
        M(CInch, L"0.7", 0.7 / (1.0 / 72), false, L"0.69999999999999996in"),
        M(CUniversalMeasureOrPercent, L"50%", 50, false, L"50%"),
        M(CUniversalMeasureOrPercent, L"2.54cm", 72, true, L"72pt"),
        M(CUniversalMeasureOrPercent, L"10", 10, false, L"10pt"),
        M(CUniversalMeasureOrPercent, L"in", 0, false, L"0pt"),
    };
#undef M
    for (const auto& c : cases)
    {
        const auto r = c.parse(c.text);
        EXPECT_EQ(r.first, c.points + (c.unit ? 1e6 : 0)) << c.cls << " " << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(r.second, c.printed) << c.cls << " " << std::string(c.text.begin(), c.text.end());
    }

    CHpsMeasure hps;
    EXPECT_EQ(hps.FromTwips(-240), -12);  // the base conversion keeps the sign
    EXPECT_EQ(hps.SetPoints(-5), 5);
    EXPECT_EQ(hps.FromHps(-5), -2.5);
    CTwipsMeasure tw;
    EXPECT_EQ(tw.FromInches(-1), 72);
    CEmu emu;
    emu.FromPx(96);
    EXPECT_EQ(emu.GetValue(), 72);
    EXPECT_EQ(emu.ToEmu(), 914400);
    EXPECT_EQ(emu.ToPx(), 96);
    CUniversalMeasureOrPercent pct;
    std::wstring percentOnly(L"%");
    EXPECT_EQ(pct.ParseValue(percentOnly), 0);
    EXPECT_TRUE(pct.IsPercent());
    // Huge values print saturated rather than overflowing the integer form.
    CTwipsMeasure huge;
    huge.SetPoints(1e300);
    EXPECT_EQ(huge.ValueToString(), L"2147483647");
}

TEST(SimpleTypesPercent, ThousandthsAndPercentForms)
{
    struct Case
    {
        int cls;  // 0 fixed, 1 positive fixed, 2 plain
        std::wstring text;
        double value;
    };
    const Case cases[] = {
        {0, L"45000", 45}, {0, L"250000", 100}, {0, L"-150%", -100}, {0, L"1%0", 0},
        {0, L"", 0},       {0, L"nan%", -100},  {1, L"-5", 0},       {1, L"150%", 100},
        {1, L"500", 0.5},  {1, L"nan%", 0},     {2, L"1", 1},        {2, L"2", 0.002},
        {2, L"50000", 50}, {2, L"0.5", 0.5},    {2, L"%", 0},        {2, L"250%", 250},
    };
    for (const auto& c : cases)
    {
        std::wstring t(c.text);
        double v = c.cls == 0   ? CFixedPercentage().ParseValue(t)
                   : c.cls == 1 ? CPositiveFixedPercentage().ParseValue(t)
                                : CPercentage().ParseValue(t);
        EXPECT_EQ(v, c.value) << c.cls << " " << std::string(c.text.begin(), c.text.end());
    }
    CFixedPercentage f(std::wstring(L"45000"));
    EXPECT_EQ(f.ValueToString(), L"45%");
    CPercentage p;
    p.SetValue(12.5);
    EXPECT_EQ(p.ValueToString(), L"12.5%");
    EXPECT_EQ(p.ValueToThousandths(), L"12500");

    CDecimalNumberOrPercent dp;
    dp.SetValue(std::wstring_view(L"50%"));
    EXPECT_TRUE(dp.IsPercent());
    EXPECT_EQ(dp.GetValue(), 50);
    dp.SetValue(std::wstring_view(L""));
    EXPECT_TRUE(dp.IsPercent());
    dp.SetValue(std::wstring_view(L"5000"));
    EXPECT_FALSE(dp.IsPercent());
}

TEST(SimpleTypesBooleans, OnOffTrueFalseAndXmlSpace)
{
    SimpleTypesTest::Run({
        ST_PARSE(COnOff<0>, L"True", 1, L"true"),
        ST_PARSE(COnOff<1>, L"True", 1, L"true"),
        ST_PARSE(COnOff<0>, L"on", 1, L"true"),
        ST_PARSE(COnOff<0>, L"TRUE", 0, L"false"),
        ST_PARSE(COnOff<1>, L"TRUE", 1, L"true"),
        ST_PARSE(COnOff<1>, L"yes", 1, L"true"),
        ST_PARSE(COnOff<1>, L"false", 0, L"false"),
        ST_PARSE(COnOff<1>, L"off", 0, L"false"),
        ST_PARSE(COnOff<1>, L" true", 1, L"true"),
        ST_PARSE(COnOff<0>, L" true", 0, L"false"),
        ST_PARSE(COnOff<0>, L"", 0, L"false"),
        ST_PARSE(COnOff<1>, L"", 1, L"true"),
        ST_PARSE(CTrueFalse<0>, L"True", 1, L"t"),
        ST_PARSE(CTrueFalse<1>, L"TRUE", 0, L"f"),
        ST_PARSE(CTrueFalse<1>, L"1", 0, L"f"),
        ST_PARSE(CTrueFalse<1>, L"on", 0, L"f"),
        ST_PARSE(CXmlSpace<0>, L"preserve ", 0, L"default"),
        ST_PARSE(CXmlSpace<0>, L"preserve", 1, L"preserve"),
    });

    COnOff<0> off;
    off.SetValue(EOnOff(2));
    EXPECT_EQ(off.ValueToString(), L"false");
    EXPECT_EQ(off.ValueToStyledString(3), L"0");
    COnOff<1> on;
    EXPECT_EQ(on.ValueToStyledString(0), L"true");
    EXPECT_EQ(on.ValueToStyledString(1), L"t");
    EXPECT_EQ(on.ValueToStyledString(2), L"on");
    EXPECT_EQ(on.ValueToStyledString(3), L"1");
    EXPECT_EQ(on.ValueToStyledString(4), L"false");

    // The narrow form accepts exactly the same ten spellings.
    const char* forms[] = {"1", "0", "true", "True", "t", "on", "f", "false", "False", "off"};
    for (const char* f : forms)
    {
        COnOff<0> a;
        COnOff<1> b;
        std::wstring w(f, f + std::strlen(f));
        COnOff<0> wa;
        EXPECT_EQ(a.ParseValueBytes(f), wa.ParseValue(w)) << f;
        EXPECT_EQ(b.ParseValueBytes(f), a.GetValue()) << f;
    }
    COnOff<1> n;
    EXPECT_EQ(n.ParseValueBytes(""), 1);
    EXPECT_EQ(n.ParseValueBytes("truex"), 1);
    COnOff<0> z;
    EXPECT_EQ(z.ParseValueBytes("on\xC3\xA9"), 0);
    CXmlSpace<0> sp;
    EXPECT_EQ(sp.ParseValueBytes("preserve"), 1);
    EXPECT_EQ(sp.ParseValueBytes("Preserve"), 0);
}

TEST(SimpleTypesText, LimitsAndNulHandling)
{
    const std::wstring long300(300, L'a');
    CFFHelpTextVal help;
    EXPECT_EQ(help.SetValue(long300).size(), 256u);
    CFFStatusTextVal status;
    EXPECT_EQ(status.SetValue(long300).size(), 140u);
    CFFName name;
    EXPECT_EQ(name.SetValue(long300).size(), 65u);
    EXPECT_EQ(CFFStatusTextVal(std::wstring(L"short")).GetValue(), L"short");

    const std::wstring withNul(L"ab\0cd", 5);
    EXPECT_EQ(CDateTime(withNul).GetValue(), L"ab");
    CMChar chr;
    EXPECT_EQ(chr.ParseValueConst(withNul), L"ab");
    EXPECT_EQ(chr.ParseValue(withNul).size(), 5u);
    CRelationshipId rid(std::wstring(L"rId7"));
    EXPECT_EQ(rid.ToString(), L"rId7");

    CGuid g;
    EXPECT_TRUE(g.ParseValue(L"{12345678-9ABC-DEF0-1122-334455667788}"));
    EXPECT_EQ(g.a, 0x12345678u);
    EXPECT_EQ(g.d[7], 0x88);
    EXPECT_EQ(g.ToString(), L"{12345678-9ABC-DEF0-1122-334455667788}");
    EXPECT_FALSE(g.ParseValue(L"{12345678-9ABC-DEF0-1122-33445566778}"));
    EXPECT_TRUE(g.IsZero());
    // Reading stops at the first group that is not hexadecimal.
    EXPECT_FALSE(g.ParseValueChars(L"{12345678-9ABC-XEF0-1122-334455667788}"));
    EXPECT_EQ(g.a, 0x12345678u);
    EXPECT_EQ(g.b, 0x9ABC);
    EXPECT_EQ(g.c, 0);

    EXPECT_EQ(FormatDoubleFullPrecision(2.0), L"2");
    EXPECT_EQ(FormatDoubleFullPrecision(0.1), L"0.10000000000000001");
}

#include "ooxml/common/CellReference.h"
#include "ooxml/common/TaskState.h"

// The R1C1 formatter lives with the common helpers; its examples are checked
// here beside the other text forms.
TEST(SimpleTypesTextForms, R1C1ReferencesBecomeA1)
{
    NSCommon::ResetTaskState();
    auto& state = NSCommon::TaskState();
    state.R1C1BaseRow = 5;
    state.R1C1BaseColumn = 3;
    using OOX::Spreadsheet::FormatR1C1Reference;
    EXPECT_EQ(FormatR1C1Reference(L"[-1]", L""), L"C4");
    EXPECT_EQ(FormatR1C1Reference(L"2", L"3"), L"$C$2");
    EXPECT_EQ(FormatR1C1Reference(L"", L"[1]"), L"D5");
    EXPECT_EQ(FormatR1C1Reference(L"[1]", L"[-2]"), L"A6");
    EXPECT_EQ(FormatR1C1Reference(L"", L""), L"C5");
    EXPECT_EQ(FormatR1C1Reference(L"[1]", L"2"), L"$B6");
    EXPECT_EQ(FormatR1C1Reference(L"10", L"27"), L"$AA$10");
    EXPECT_ANY_THROW(FormatR1C1Reference(L"[5", L"1"));
    NSCommon::ResetTaskState();
}
