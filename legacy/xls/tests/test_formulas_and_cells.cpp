// Formula texts from token runs, the values of the cell records as they are
// written, the future-function names, counts bounded by the bytes present
// and the stored theme package.
#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

#include "legacy/xls/formulas/FunctionTable.h"
#include "legacy/xls/formulas/ParsedFormula.h"
#include "legacy/xls/formulas/Ptg.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/ExternalRecords.h"
#include "legacy/xls/records/FormatRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/structures/FormatProperties.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    // Token builders (BIFF8 layouts).
    Bytes Int(uint16_t v)
    {
        Bytes b = {0x1E};
        Put16(b, v);
        return b;
    }
    Bytes Num(double v)
    {
        Bytes b = {0x1F};
        uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        b.insert(b.end(), raw, raw + 8);
        return b;
    }
    // A relative reference (no "$").
    Bytes Ref(uint16_t row, uint16_t col)
    {
        Bytes b = {0x24};
        Put16(b, row);
        Put16(b, static_cast<uint16_t>(col | 0xC000));
        return b;
    }
    Bytes Area(uint16_t r1, uint16_t r2, uint16_t c1, uint16_t c2, uint16_t flags = 0xC000)
    {
        Bytes b = {0x25};
        Put16(b, r1);
        Put16(b, r2);
        Put16(b, static_cast<uint16_t>(c1 | flags));
        Put16(b, static_cast<uint16_t>(c2 | flags));
        return b;
    }
    Bytes Func(uint16_t index)
    {
        Bytes b = {0x21};
        Put16(b, index);
        return b;
    }
    Bytes FuncVar(uint8_t count, uint16_t index)
    {
        Bytes b = {0x22, count};
        Put16(b, index);
        return b;
    }
    Bytes Str(const std::string& s)
    {
        Bytes b = {0x17, static_cast<uint8_t>(s.size()), 0};
        for (char c : s)
            b.push_back(static_cast<uint8_t>(c));
        return b;
    }
    Bytes Name(uint32_t index)
    {
        Bytes b = {0x23};
        Put32(b, index);
        return b;
    }
    Bytes Ref3d(uint16_t ixti, uint16_t row, uint16_t col)
    {
        Bytes b = {0x3A};
        Put16(b, ixti);
        Put16(b, row);
        Put16(b, static_cast<uint16_t>(col | 0xC000));
        return b;
    }
    Bytes RefErr3d(uint16_t ixti)
    {
        Bytes b = {0x3C};
        Put16(b, ixti);
        Put32(b, 0);
        return b;
    }
    Bytes Op(uint8_t ptg) { return Bytes{ptg}; }

    Bytes Join(std::initializer_list<Bytes> tokens)
    {
        Bytes b;
        for (const Bytes& t : tokens)
            PutBytes(b, t);
        return b;
    }

    // The text of a cell formula with the tokens and extra data.
    std::wstring FormulaText(const Bytes& tokens, const Bytes& extra = {},
                             const XLS::GlobalWorkbookInfoPtr& info = NewInfo(), bool fullRef = false)
    {
        Bytes data;
        Put16(data, static_cast<uint16_t>(tokens.size()));
        PutBytes(data, tokens);
        PutBytes(data, extra);
        auto record = RecordOf(data, info);
        XLS::CellParsedFormula formula;
        formula.Load(*record);
        return formula.ToFormulaText(fullRef);
    }
}

TEST(FormulaText, TokenRuns)
{
    const struct
    {
        Bytes tokens;
        const wchar_t* text;
    } cases[] = {
        {{}, L""},
        {Join({Int(1), Int(2)}), L""},  // two operands left: no single text
        {Join({Int(1), Int(2), Op(0x03)}), L"1+2"},
        {Join({Int(1), Int(2), Op(0x03), Op(0x15), Int(3), Op(0x05)}), L"(1+2)*3"},
        {Join({Ref(0, 0), Op(0x13)}), L"-A1"},
        {Join({Int(50), Op(0x14)}), L"50%"},
        {Join({Ref(0, 0), Ref(1, 1), Op(0x11)}), L"A1:B2"},
        {Join({Area(0, 2, 0, 0), Area(0, 2, 2, 2), Op(0x0F)}), L"A1:A3 C1:C3"},
        {Func(19), L"PI()"},
        {Join({Ref(0, 0), Int(2), Func(27)}), L"ROUND(A1,2)"},
        {Join({Ref(0, 0), Op(0x16), Ref(0, 1), FuncVar(3, 1)}), L"IF(A1,,B1)"},
        {Join({Area(0, 2, 0, 0), Bytes{0x19, 0x10, 0, 0}}), L"SUM(A1:A3)"},
        {Num(0.1), L"0.10000000000000001"},
        {Num(1e20), L"1e+20"},
        {Num(100), L"100"},
        {Num(-2.5), L"-2.5"},
        {Num(1e-7), L"9.9999999999999995e-08"},
        {Int(65535), L"65535"},
        {Area(0, 4, 0, 1, 0), L"$A$1:$B$5"},
        // Strings are always quoted, inner quotes doubled.
        {Str("abc"), L"\"abc\""},
        {Str("a\"b"), L"\"a\"\"b\""},
        {Str(""), L"\"\""},
        {Str("\""), L"\"\"\"\""},
        {Join({Str("x"), Str("y"), Op(0x08)}), L"\"x\"&\"y\""},
        {Bytes{0x1D, 2}, L"FALSE"},
        {Bytes{0x1D, 1}, L"TRUE"},
        {Bytes{0x1C, 0x2A}, L"#N/A"},
        {Bytes{0x1C, 0x07}, L"#DIV/0!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormulaText(c.tokens)) << ::testing::PrintToString(c.tokens);
}

TEST(FormulaText, NamesSheetsAndArrays)
{
    auto info = NewInfo();
    info->defined_names = {L"One", L"Two", L"Three"};
    EXPECT_EQ(L"Two", FormulaText(Name(2), {}, info));
    EXPECT_EQ(L"#UNDEFINED_NAME(5)!", FormulaText(Name(5), {}, info));

    info->external_sheet_table.push_back({0, L"", nullptr});
    info->external_sheet_table.push_back({0, L"Sheet1", nullptr});
    EXPECT_EQ(L"#REF!A1", FormulaText(Ref3d(0, 0, 0), {}, info, true));
    EXPECT_EQ(L"A1", FormulaText(Ref3d(0, 0, 0), {}, info, false));
    EXPECT_EQ(L"Sheet1!A1", FormulaText(Ref3d(1, 0, 0), {}, info));
    EXPECT_EQ(L"Sheet1!#REF!", FormulaText(RefErr3d(1), {}, info));

    // A 2 x 2 array constant: columns - 1, rows - 1, then the values.
    Bytes array = {0x60, 0, 0, 0, 0, 0, 0, 0};
    Bytes values = {1};
    Put16(values, 1);
    for (double v : {1.0, 2.0, 3.0, 4.0})
    {
        values.push_back(0x01);
        uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        values.insert(values.end(), raw, raw + 8);
    }
    EXPECT_EQ(L"{1,2;3,4}", FormulaText(array, values, info));
    // An array whose stated size needs more values than the bytes hold gives
    // what is there, never more.
    Bytes huge = {0xFF, 0xFF, 0xFF};
    const std::wstring cut = FormulaText(array, huge, info);
    EXPECT_LT(cut.size(), 64u);
}

TEST(FormulaText, UserDefinedCallsAndFutureFunctions)
{
    auto info = NewInfo();
    info->defined_names = {L"WEEKS", L"weeks", L"_xlfn.SUMIFS", L"_xlfn.STDEV.S", L"_xlfn.iferror"};
    const Bytes args = Join({Ref(0, 0), Ref(0, 1)});
    EXPECT_EQ(L"_xll.WEEKS(A1,B1)", FormulaText(Join({Name(1), args, FuncVar(3, 255)}), {}, info));
    EXPECT_EQ(L"weeks(A1,B1)", FormulaText(Join({Name(2), args, FuncVar(3, 255)}), {}, info));
    // Functions the target format has as its own lose the prefix; newer
    // ones keep it.
    EXPECT_EQ(L"SUMIFS(A1,B1)", FormulaText(Join({Name(3), args, FuncVar(3, 255)}), {}, info));
    EXPECT_EQ(L"_xlfn.STDEV.S(A1,B1)", FormulaText(Join({Name(4), args, FuncVar(3, 255)}), {}, info));
    EXPECT_EQ(L"IFERROR(A1,B1)", FormulaText(Join({Name(5), args, FuncVar(3, 255)}), {}, info));
    EXPECT_EQ(L"_xlfn.", XLS::NativeFunctionName(L"_xlfn."));
    EXPECT_EQ(L"COUNTIFS", XLS::NativeFunctionName(L"_xlfn.COUNTIFS"));
    EXPECT_EQ(L"MYSUMIFS", XLS::NativeFunctionName(L"MYSUMIFS"));
}

TEST(FormulaText, DamagedTokenRunsStayBounded)
{
    // A choose attribute whose count needs more bytes than there are, a
    // token cut short and an unknown token: no read beyond the formula.
    const Bytes cases[] = {
        {0x19, 0x04, 0xFF, 0xFF}, {0x1F, 0x00, 0x00}, {0x24, 0x01},
        {0xFF, 0xFF, 0xFF},       Join({Op(0x03)}),  // an operator with no operands
    };
    for (const Bytes& tokens : cases)
    {
        const std::wstring text = FormulaText(tokens);
        EXPECT_LT(text.size(), 64u) << ::testing::PrintToString(tokens);
    }
}

namespace
{
    template<class Record>
    std::wstring CellXml(const Bytes& data, const XLS::GlobalWorkbookInfoPtr& info = NewInfo())
    {
        auto record = RecordOf(data, info);
        Record cell;
        cell.ParseFields(*record);
        std::wostringstream out;
        cell.WriteXlsx(out);
        return out.str();
    }

    Bytes CellHeader(uint16_t row, uint16_t col, uint16_t ixfe = 15)
    {
        Bytes b;
        Put16(b, row);
        Put16(b, col);
        Put16(b, ixfe);
        return b;
    }
}

TEST(CellRecords, NumbersKeepSeventeenDigits)
{
    const struct
    {
        double value;
        const wchar_t* text;
    } cases[] = {{1e-7, L"9.9999999999999995e-08"},
                 {0.1, L"0.10000000000000001"},
                 {42, L"42"},
                 {-1234.5, L"-1234.5"},
                 {1e300, L"1.0000000000000001e+300"}};
    for (const auto& c : cases)
    {
        Bytes data = CellHeader(1, 2);
        uint8_t raw[8];
        std::memcpy(raw, &c.value, 8);
        data.insert(data.end(), raw, raw + 8);
        EXPECT_EQ(std::wstring(L"<c r=\"C2\"><v>") + c.text + L"</v></c>", CellXml<XLS::Number>(data));
    }
    // Values XML has its own words for.
    for (const auto& [value, text] :
         {std::pair{std::nan(""), L"NaN"}, std::pair{HUGE_VAL, L"INF"}, std::pair{-HUGE_VAL, L"-INF"}})
    {
        Bytes data = CellHeader(0, 0);
        uint8_t raw[8];
        std::memcpy(raw, &value, 8);
        data.insert(data.end(), raw, raw + 8);
        EXPECT_EQ(std::wstring(L"<c r=\"A1\"><v>") + text + L"</v></c>", CellXml<XLS::Number>(data));
    }
}

TEST(CellRecords, RkValues)
{
    const struct
    {
        uint32_t rk;
        const wchar_t* text;
    } cases[] = {
        {0x3FF00000, L"1"},                     // the high bits of 1.0
        {0x3FF00001, L"0.01"},                  // the same, divided by 100
        {(100u << 2) | 2, L"100"},              // an integer
        {(12345u << 2) | 3, L"123.45"},         // an integer divided by 100
        {0xFFFFFFFEu, L"-1"},                   // a negative integer
        {(1u << 2) | 3, L"0.01"},               // 1 / 100
        {0x3FB99998, L"0.099999904632568359"},  // the low bits of 0.1 are lost
    };
    for (const auto& c : cases)
    {
        Bytes data;
        Put16(data, 4);
        Put16(data, 1);
        Put16(data, 15);
        Put32(data, c.rk);
        const std::wstring xml = CellXml<XLS::RK>(data);
        EXPECT_NE(std::wstring::npos, xml.find(L"r=\"B5\"")) << xml;
        const size_t at = xml.find(L"<v>");
        ASSERT_NE(std::wstring::npos, at) << xml;
        const double written = std::stod(xml.substr(at + 3));
        EXPECT_DOUBLE_EQ(std::stod(c.text), written) << std::hex << c.rk;
    }
}

TEST(CellRecords, RunsEndAtTheirBytesAndAtTheGrid)
{
    // Row 1; a first and last column; the XF indexes (MulBlank) or RK
    // entries (MulRk) the record holds.
    const struct
    {
        uint16_t type;
        uint16_t first, last;
        int entries;
        const wchar_t* firstCell;  // the first and last "r" written, or null
        const wchar_t* lastCell;
    } cases[] = {
        {0x00BE, 1, 3, 3, L"B1", L"D1"},
        // A run that states 65535 columns with two indexes: two cells.
        {0x00BE, 0, 0xFFFF, 2, L"A1", L"B1"},
        // No index at all: nothing.
        {0x00BE, 0, 0xFFFF, 0, nullptr, nullptr},
        // Columns past the last one of the grid (XFD) are dropped.
        {0x00BE, 16382, 16385, 4, L"XFC1", L"XFD1"},
        {0x00BD, 16382, 16385, 4, L"XFC1", L"XFD1"},
        {0x00BD, 0, 0xFFFF, 2, L"A1", L"B1"},
    };
    for (const auto& c : cases)
    {
        Bytes data;
        Put16(data, 0);
        Put16(data, c.first);
        for (int i = 0; i < c.entries; ++i)
        {
            Put16(data, 15);
            if (c.type == 0x00BD) Put32(data, (7u << 2) | 2);
        }
        Put16(data, c.last);
        const std::wstring xml = c.type == 0x00BE ? CellXml<XLS::MulBlank>(data) : CellXml<XLS::MulRk>(data);
        const std::wstring what =
            std::to_wstring(c.type) + L" " + std::to_wstring(c.first) + L"-" + std::to_wstring(c.last) + L": " + xml;
        if (!c.firstCell)
        {
            EXPECT_EQ(L"", xml) << what;
            continue;
        }
        const size_t firstAt = xml.find(L"r=\"");
        const size_t lastAt = xml.rfind(L"r=\"");
        ASSERT_NE(std::wstring::npos, firstAt) << what;
        EXPECT_EQ(std::wstring(L"r=\"") + c.firstCell + L"\"",
                  xml.substr(firstAt, xml.find(L'"', firstAt + 3) - firstAt + 1))
            << what;
        EXPECT_EQ(std::wstring(L"r=\"") + c.lastCell + L"\"",
                  xml.substr(lastAt, xml.find(L'"', lastAt + 3) - lastAt + 1))
            << what;
    }
}

TEST(CellRecords, UsedRangeWithinTheGrid)
{
    const struct
    {
        uint32_t rowFirst, rowPastLast;
        uint16_t columnFirst, columnPastLast;
        const wchar_t* xml;
    } cases[] = {
        {0, 10, 0, 3, L"<dimension ref=\"A1:C10\"/>"},
        {0, 0, 0, 0, L"<dimension ref=\"A1\"/>"},
        {5, 1, 2, 1, L"<dimension ref=\"C6\"/>"},  // ends before the start: one cell
        {0, 65536, 0, 256, L"<dimension ref=\"A1:IV65536\"/>"},
        // Beyond the grid, with values that overflow a signed row.
        {0, 0x80000000u, 0, 1, L""},
        {0xFFFFFFFFu, 0, 0, 1, L""},
        {0, 1, 0, 16385, L""},
    };
    for (const auto& c : cases)
    {
        Bytes data;
        Put32(data, c.rowFirst);
        Put32(data, c.rowPastLast);
        Put16(data, c.columnFirst);
        Put16(data, c.columnPastLast);
        Put16(data, 0);
        EXPECT_EQ(c.xml, CellXml<XLS::Dimensions>(data)) << c.rowFirst << " " << c.rowPastLast;
    }
}

TEST(CellRecords, BooleansAndErrors)
{
    const struct
    {
        uint8_t value;
        uint8_t isError;
        const wchar_t* xml;
    } cases[] = {
        {1, 0, L"<c r=\"A1\" t=\"b\"><v>1</v></c>"},          {0, 0, L"<c r=\"A1\" t=\"b\"><v>0</v></c>"},
        {0x07, 1, L"<c r=\"A1\" t=\"e\"><v>#DIV/0!</v></c>"}, {0x2A, 1, L"<c r=\"A1\" t=\"e\"><v>#N/A</v></c>"},
        {0x17, 1, L"<c r=\"A1\" t=\"e\"><v>#REF!</v></c>"},
    };
    for (const auto& c : cases)
    {
        Bytes data = CellHeader(0, 0);
        data.push_back(c.value);
        data.push_back(c.isError);
        EXPECT_EQ(c.xml, CellXml<XLS::BoolErr>(data));
    }
}

TEST(CellRecords, StyleIndexesGoThroughTheFormatMap)
{
    // Style formats first (0, 1), then cell formats (2, 3), then a style
    // format (4) that follows a cell format, then a cell format (5).
    auto info = NewInfo();
    info->xf_positions = {0, 1, 0, 1, 2, 2};
    info->xf_is_style = {true, true, false, false, true, false};
    const struct
    {
        uint16_t ixfe;
        const wchar_t* xml;
    } cases[] = {
        {2, L"<c r=\"A1\"><v>1</v></c>"},  // the first cell format: no "s"
        {3, L"<c r=\"A1\" s=\"1\"><v>1</v></c>"},
        {5, L"<c r=\"A1\" s=\"2\"><v>1</v></c>"},  // not ixfe minus the style count
        {4, L"<c r=\"A1\"><v>1</v></c>"},          // a style format is no cell format
        {99, L"<c r=\"A1\"><v>1</v></c>"},         // beyond the list
    };
    for (const auto& c : cases)
    {
        Bytes data = CellHeader(0, 0, c.ixfe);
        const double one = 1;
        uint8_t raw[8];
        std::memcpy(raw, &one, 8);
        data.insert(data.end(), raw, raw + 8);
        EXPECT_EQ(c.xml, CellXml<XLS::Number>(data, info)) << c.ixfe;
    }
    EXPECT_EQ(1, info->StyleXfPosition(1));
    EXPECT_EQ(2, info->StyleXfPosition(4));
    EXPECT_EQ(-1, info->StyleXfPosition(3));
}

TEST(BoundedCounts, CountsNeverGoPastTheBytesPresent)
{
    // Each record states far more entries than its bytes hold: what is read
    // is what is there, and reading ends.
    {
        Bytes data;
        Put16(data, 0xFFFF);  // cmcs
        for (int i = 0; i < 2; ++i)
            for (uint16_t v : {1, 2, 3, 4})
                Put16(data, v);
        XLS::MergeCells merged;
        merged.ParseFields(*RecordOf(data));
        EXPECT_EQ(2u, merged.rgref.size());
    }
    {
        Bytes data;
        Put16(data, 0xFFFF);  // cXTI
        for (int i = 0; i < 3; ++i)
            for (uint16_t v : {0, 1, 1})
                Put16(data, v);
        XLS::ExternSheet sheets;
        sheets.ParseFields(*RecordOf(data));
        EXPECT_EQ(3u, sheets.rgXTI.size());
    }
    {
        Bytes data;
        Put16(data, 0xFFFF);  // ccv
        Put32(data, 0x00FF0000);
        XLS::Palette palette;
        palette.ParseFields(*RecordOf(data));
        EXPECT_EQ(1u, palette.rgColor.size());
    }
    {
        Bytes data = {255, 0};  // 256 columns of cached values
        Put16(data, 0);
        data.push_back(0x01);  // one number
        for (int i = 0; i < 8; ++i)
            data.push_back(0);
        XLS::CRN values;
        values.ParseFields(*RecordOf(data));
        EXPECT_EQ(1u, values.crnOper.size());
    }
    {
        Bytes data = {255};  // a 256 x 65536 table of cached values
        Put16(data, 0xFFFF);
        data.push_back(0x02);  // one string
        Put16(data, 1);
        data.push_back(0);
        data.push_back('x');
        XLS::MOper table;
        table.Load(*RecordOf(data));
        EXPECT_EQ(1u, table.extOper.size());
    }
    {
        // Format properties advance by their own size: one whose size is too
        // small to move on ends the list.
        Bytes data;
        Put16(data, 0);       // reserved
        Put16(data, 0xFFFF);  // cprops
        Put16(data, 0x0018);  // font height
        Put16(data, 8);
        Put32(data, 220);
        Put16(data, 0x0005);  // a fill pattern with a size of 0
        Put16(data, 0);
        Put16(data, 0x0005);
        Put16(data, 0);
        XLS::XFProps props;
        props.Load(*RecordOf(data));
        EXPECT_LE(props.xfPropArray.size(), 2u);
    }
}

TEST(Theme, StoredPackageIsReadInMemory)
{
    // Not an archive, an empty one and a cut one give no theme part.
    const Bytes notZip = {'t', 'h', 'e', 'm', 'e'};
    EXPECT_TRUE(XLS::ThemePartFromPackage(notZip.data(), notZip.size()).empty());
    EXPECT_TRUE(XLS::ThemePartFromPackage(nullptr, 0).empty());
    const Bytes cut = {'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0};
    EXPECT_TRUE(XLS::ThemePartFromPackage(cut.data(), cut.size()).empty());
}
