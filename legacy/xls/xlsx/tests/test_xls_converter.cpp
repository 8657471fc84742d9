// The legacy workbook conversion on small workbooks made here: what the
// package holds, the answers for files that cannot be converted, the side
// streams (VBA project, custom XML, attached toolbars) and the moniker
// targets of hyperlinks.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "legacy/xls/structures/Hyperlinks.h"
#include "legacy/xls/xlsx/XlsConverter.h"
#include "platform/bedrock/Unicode.h"
#include "platform/compound/CompoundStorage.h"
#include "tests/support/TempFolder.h"

namespace
{
    using Bytes = std::vector<uint8_t>;

    void Put16(Bytes& b, uint16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    void Put32(Bytes& b, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    Bytes Record(uint16_t type, const Bytes& data)
    {
        Bytes b;
        Put16(b, type);
        Put16(b, static_cast<uint16_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        return b;
    }
    Bytes Bof(uint16_t kind)
    {
        Bytes b;
        Put16(b, 0x0600);
        Put16(b, kind);
        Put16(b, 0x0DBB);
        Put16(b, 0x07CC);
        Put32(b, 0);
        Put32(b, 0x0206);
        return Record(0x0809, b);
    }
    Bytes Eof() { return Record(0x000A, {}); }
    Bytes Number(uint16_t row, uint16_t col, double value)
    {
        Bytes b;
        Put16(b, row);
        Put16(b, col);
        Put16(b, 15);
        uint8_t raw[8];
        std::memcpy(raw, &value, 8);
        b.insert(b.end(), raw, raw + 8);
        return Record(0x0203, b);
    }
    Bytes LabelSst(uint16_t row, uint16_t col, uint32_t index)
    {
        Bytes b;
        Put16(b, row);
        Put16(b, col);
        Put16(b, 15);
        Put32(b, index);
        return Record(0x00FD, b);
    }
    Bytes Sst(const std::vector<std::string>& strings)
    {
        Bytes b;
        Put32(b, static_cast<uint32_t>(strings.size()));
        Put32(b, static_cast<uint32_t>(strings.size()));
        for (const std::string& s : strings)
        {
            Put16(b, static_cast<uint16_t>(s.size()));
            b.push_back(0);
            b.insert(b.end(), s.begin(), s.end());
        }
        return Record(0x00FC, b);
    }

    struct Sheet
    {
        std::string name;
        Bytes cells;             // the records between BOF and EOF
        uint8_t state = 0;       // 0 visible, 1 hidden, 2 very hidden
        uint16_t kind = 0x0010;  // BOF type
    };

    // A workbook stream: globals (the extra records, the sheet list, EOF),
    // then each sheet.
    Bytes WorkbookStream(const std::vector<Sheet>& sheets, const Bytes& globals = {})
    {
        // The sheet list holds each sheet's stream position: the globals are
        // laid out first with zeros there, then patched.
        Bytes stream = Bof(0x0005);
        stream.insert(stream.end(), globals.begin(), globals.end());
        std::vector<size_t> patches;
        for (const Sheet& sheet : sheets)
        {
            Bytes b;
            Put32(b, 0);
            b.push_back(sheet.state);
            b.push_back(sheet.kind == 0x0020 ? 2 : 0);
            b.push_back(static_cast<uint8_t>(sheet.name.size()));
            b.push_back(0);
            b.insert(b.end(), sheet.name.begin(), sheet.name.end());
            patches.push_back(stream.size() + 4);
            const Bytes record = Record(0x0085, b);
            stream.insert(stream.end(), record.begin(), record.end());
        }
        const Bytes eof = Eof();
        stream.insert(stream.end(), eof.begin(), eof.end());
        for (size_t i = 0; i < sheets.size(); ++i)
        {
            const uint32_t at = static_cast<uint32_t>(stream.size());
            std::memcpy(stream.data() + patches[i], &at, 4);
            const Bytes bof = Bof(sheets[i].kind);
            stream.insert(stream.end(), bof.begin(), bof.end());
            stream.insert(stream.end(), sheets[i].cells.begin(), sheets[i].cells.end());
            stream.insert(stream.end(), eof.begin(), eof.end());
        }
        return stream;
    }

    // A compound file with the streams (paths with "/").
    bool WriteCompound(const std::wstring& path, const std::map<std::wstring, Bytes>& streams)
    {
        CompoundStorage storage(path);
        if (!storage.Open(true, true)) return false;
        for (const auto& [name, bytes] : streams)
        {
            auto stream = OpenStorageStream(&storage, name, true, bytes.size());
            if (!stream || stream->Fail()) return false;
            if (!bytes.empty() && WriteStorageStream(stream.get(), bytes.data(), bytes.size()) != bytes.size())
                return false;
            stream->Flush();
        }
        storage.Close();
        return storage.GetResult() == CompoundStorage::kResultOk;
    }

    class XlsConversion : public txtest::TempFolderTest
    {
    protected:
        XLS::ELegacyWorkbookResult Convert(const std::map<std::wstring, Bytes>& streams, bool& macros,
                                           const std::wstring& password = L"")
        {
            const std::wstring source = Path(L"source.xls");
            EXPECT_TRUE(WriteCompound(source, streams));
            out = Work(L"out" + std::to_wstring(++runs));
            return ConvertLegacyWorkbook(source, out, password, L"", Path(L""), -1, macros);
        }
        XLS::ELegacyWorkbookResult Convert(const std::map<std::wstring, Bytes>& streams)
        {
            bool macros = false;
            return Convert(streams, macros);
        }
        std::string Part(const std::string& name) const
        {
            return m_folder.Read(out.substr(m_folder.Path().size() + 1) + L"/" + NSUnicode::Utf8ToWide(name));
        }
        bool Exists(const std::string& name) const
        {
            return std::filesystem::exists(std::filesystem::path(NSUnicode::WideToUtf8(out)) / name);
        }
        size_t FileCount() const
        {
            size_t n = 0;
            for (const auto& e :
                 std::filesystem::recursive_directory_iterator(std::filesystem::path(NSUnicode::WideToUtf8(out))))
                n += e.is_regular_file();
            return n;
        }

        std::wstring out;
        int runs = 0;
    };

    const Sheet kOneCell = {"Data", Number(0, 0, 1.5)};
}

TEST_F(XlsConversion, MinimalWorkbookGivesACompletePackage)
{
    const Bytes stream = WorkbookStream({{"Data & More",
                                          []
                                          {
                                              Bytes c = Number(0, 0, 1.5);
                                              const Bytes s = LabelSst(1, 1, 0);
                                              c.insert(c.end(), s.begin(), s.end());
                                              return c;
                                          }()}},
                                        Sst({"hello"}));
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", stream}}));
    for (const char* part :
         {"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml", "xl/workbook.xml",
          "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"})
        EXPECT_TRUE(Exists(part)) << part;
    const std::string workbook = Part("xl/workbook.xml");
    EXPECT_NE(std::string::npos,
              workbook.find("<sheet name=\"Data &amp; More\" sheetId=\"1\" state=\"visible\" r:id=\"sId1\"/>"))
        << workbook;
    EXPECT_NE(std::string::npos, workbook.find("<bookViews><workbookView/></bookViews>")) << workbook;
    EXPECT_NE(std::string::npos, workbook.find("<definedNames></definedNames>")) << workbook;
    const std::string sheet = Part("xl/worksheets/sheet1.xml");
    EXPECT_NE(std::string::npos, sheet.find("<c r=\"A1\"><v>1.5</v></c>")) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("<c r=\"B2\" t=\"s\"><v>0</v></c>")) << sheet;
    const std::string strings = Part("xl/sharedStrings.xml");
    EXPECT_NE(std::string::npos, strings.find("<sst uniqueCount=\"1\"")) << strings;
    EXPECT_NE(std::string::npos, strings.find(">hello</t>")) << strings;
    EXPECT_EQ(std::string::npos, workbook.find("date1904"));
}

namespace
{
    // A Formula record: the cached result's 8 bytes, the option flags and
    // the tokens.
    Bytes Formula(uint16_t row, uint16_t col, const Bytes& value, uint16_t flags, const Bytes& tokens)
    {
        Bytes b;
        Put16(b, row);
        Put16(b, col);
        Put16(b, 15);
        b.insert(b.end(), value.begin(), value.end());
        Put16(b, flags);
        Put32(b, 0);
        Put16(b, static_cast<uint16_t>(tokens.size()));
        b.insert(b.end(), tokens.begin(), tokens.end());
        return Record(0x0006, b);
    }
    Bytes Cached(double value)
    {
        Bytes b(8);
        std::memcpy(b.data(), &value, 8);
        return b;
    }
    // A result that is not a number: its kind and value byte.
    Bytes Cached(uint8_t kind, uint8_t value) { return {kind, 0, value, 0, 0, 0, 0xFF, 0xFF}; }
    // The range of a shared or array formula, the tokens after its header.
    Bytes RangeFormula(uint16_t type, uint16_t r1, uint16_t r2, uint8_t c1, uint8_t c2, const Bytes& tokens)
    {
        Bytes b;
        Put16(b, r1);
        Put16(b, r2);
        b.push_back(c1);
        b.push_back(c2);
        if (type == 0x04BC)  // ShrFmla: reserved byte, use count
        {
            b.push_back(0);
            b.push_back(1);
        }
        else  // Array: flags, chn
        {
            Put16(b, 0);
            Put32(b, 0);
        }
        Put16(b, static_cast<uint16_t>(tokens.size()));
        b.insert(b.end(), tokens.begin(), tokens.end());
        return Record(type, b);
    }
    Bytes StringResult(const std::string& text)
    {
        Bytes b;
        Put16(b, static_cast<uint16_t>(text.size()));
        b.push_back(0);
        b.insert(b.end(), text.begin(), text.end());
        return Record(0x0207, b);
    }
    const Bytes kOnePlusTwo = {0x1E, 1, 0, 0x1E, 2, 0, 0x03};
    Bytes Exp(uint16_t row, uint16_t col)
    {
        return {0x01, uint8_t(row), uint8_t(row >> 8), uint8_t(col), uint8_t(col >> 8)};
    }
}

TEST_F(XlsConversion, FormulaCellsKeepTheirCachedResults)
{
    const uint16_t shared = 0x0008;
    const struct
    {
        Bytes records;
        const char* cell;
    } cases[] = {
        {Formula(0, 0, Cached(0.1), 0, kOnePlusTwo), "<c r=\"A1\"><f>1+2</f><v>0.10000000000000001</v></c>"},
        {Formula(1, 0, Cached(1e-7), 0, kOnePlusTwo), "<c r=\"A2\"><f>1+2</f><v>9.9999999999999995e-08</v></c>"},
        // Booleans as 1 and 0; errors by their text.
        {Formula(2, 0, Cached(1, 1), 0, kOnePlusTwo), "<c r=\"A3\" t=\"b\"><f>1+2</f><v>1</v></c>"},
        {Formula(3, 0, Cached(1, 0), 0, kOnePlusTwo), "<c r=\"A4\" t=\"b\"><f>1+2</f><v>0</v></c>"},
        {Formula(4, 0, Cached(2, 0x07), 0, kOnePlusTwo), "<c r=\"A5\" t=\"e\"><f>1+2</f><v>#DIV/0!</v></c>"},
        // A text result in the String record that follows; without one no
        // value; an empty text stays an empty text.
        {[]
         {
             Bytes b = Formula(5, 0, Cached(0, 0), 0, kOnePlusTwo);
             const Bytes s = StringResult("a<b");
             b.insert(b.end(), s.begin(), s.end());
             return b;
         }(),
         "<c r=\"A6\" t=\"str\"><f>1+2</f><v>a&lt;b</v></c>"},
        {Formula(6, 0, Cached(0, 0), 0, kOnePlusTwo), "<c r=\"A7\" t=\"str\"><f>1+2</f></c>"},
        // A text result whose characters go on in Continue records, the
        // second one in two-byte characters.
        {[]
         {
             Bytes b = Formula(10, 0, Cached(0, 0), 0, kOnePlusTwo);
             Bytes text;
             Put16(text, 7);
             text.push_back(0);
             text.insert(text.end(), {'a', 'b', 'c'});
             for (const Bytes& r :
                  {Record(0x0207, text), Record(0x003C, {0, 'd', 'e'}), Record(0x003C, {1, 'f', 0, 'g', 0})})
                 b.insert(b.end(), r.begin(), r.end());
             return b;
         }(),
         "<c r=\"A11\" t=\"str\"><f>1+2</f><v>abcdefg</v></c>"},
        {Formula(7, 0, Cached(3, 0), 0, kOnePlusTwo), "<c r=\"A8\" t=\"str\"><f>1+2</f><v></v></c>"},
        // No formula text: the cached value alone (an empty "f" is an error
        // for readers).
        {Formula(8, 0, Cached(5.0), 0, {}), "<c r=\"A9\"><v>5</v></c>"},
        {Formula(9, 0, Cached(5.0), 0, {0x17, 3, 0, 'a', '<', '"'}),
         "<c r=\"A10\"><f>&quot;a&lt;&quot;&quot;&quot;</f><v>5</v></c>"},
        // A shared formula: its anchor, a member, and a member of the range
        // that is also an array formula (the array wins, "t" once).
        {[]
         {
             Bytes b = Formula(0, 1, Cached(3.0), shared, Exp(0, 1));
             const Bytes s = RangeFormula(0x04BC, 0, 2, 1, 1, kOnePlusTwo);
             b.insert(b.end(), s.begin(), s.end());
             return b;
         }(),
         "<c r=\"B1\"><f ref=\"B1:B3\" t=\"shared\" si=\"0\">1+2</f><v>3</v></c>"},
        {Formula(1, 1, Cached(3.0), shared, Exp(0, 1)), "<c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>3</v></c>"},
        {[]
         {
             Bytes b = Formula(2, 1, Cached(3.0), shared, Exp(2, 1));
             const Bytes a = RangeFormula(0x0221, 2, 2, 1, 1, kOnePlusTwo);
             b.insert(b.end(), a.begin(), a.end());
             return b;
         }(),
         "<c r=\"B3\"><f ref=\"B3\" t=\"array\" ca=\"true\">1+2</f><v>3</v></c>"},
        // Overlapping shared ranges: the later one holds the cells of both.
        {[]
         {
             Bytes b = Formula(0, 3, Cached(3.0), shared, Exp(0, 3));
             const Bytes s = RangeFormula(0x04BC, 0, 2, 3, 3, kOnePlusTwo);
             b.insert(b.end(), s.begin(), s.end());
             return b;
         }(),
         "<c r=\"D1\"><f ref=\"D1:D3\" t=\"shared\" si=\"1\">1+2</f><v>3</v></c>"},
        {[]
         {
             Bytes b = Formula(1, 3, Cached(3.0), shared, Exp(1, 3));
             const Bytes s = RangeFormula(0x04BC, 1, 2, 3, 3, kOnePlusTwo);
             b.insert(b.end(), s.begin(), s.end());
             return b;
         }(),
         "<c r=\"D2\"><f ref=\"D2:D3\" t=\"shared\" si=\"2\">1+2</f><v>3</v></c>"},
        {Formula(2, 3, Cached(3.0), shared, Exp(1, 3)), "<c r=\"D3\"><f t=\"shared\" si=\"2\"/><v>3</v></c>"},
        // A member whose shared formula never came: its value alone.
        {Formula(0, 2, Cached(4.0), shared, Exp(0, 7)), "<c r=\"C1\"><v>4</v></c>"},
    };
    Bytes cells;
    for (const auto& c : cases)
        cells.insert(cells.end(), c.records.begin(), c.records.end());
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", WorkbookStream({{"F", cells}})}}));
    const std::string sheet = Part("xl/worksheets/sheet1.xml");
    for (const auto& c : cases)
        EXPECT_NE(std::string::npos, sheet.find(c.cell)) << c.cell << "\n" << sheet;
}

TEST_F(XlsConversion, NamelessSheetsGetUniqueNamesByPosition)
{
    const Bytes stream = WorkbookStream({{"", Number(0, 0, 1)}, {"Second", Number(0, 0, 2)}, {"", Number(0, 0, 3)}});
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", stream}}));
    const std::string workbook = Part("xl/workbook.xml");
    EXPECT_NE(std::string::npos, workbook.find("name=\"Sheet_1\"")) << workbook;
    EXPECT_NE(std::string::npos, workbook.find("name=\"Second\"")) << workbook;
    EXPECT_NE(std::string::npos, workbook.find("name=\"Sheet_3\"")) << workbook;
}

namespace
{
    // An Lbl record: built-in code or name, the sheet it belongs to (0 for
    // the workbook), the formula tokens.
    Bytes NameRecord(bool builtIn, const std::string& text, uint16_t sheet, const Bytes& tokens)
    {
        Bytes b;
        Put16(b, builtIn ? 0x0020 : 0);
        b.push_back(0);  // shortcut key
        b.push_back(static_cast<uint8_t>(text.size()));
        Put16(b, static_cast<uint16_t>(tokens.size()));
        Put16(b, 0);
        Put16(b, sheet);
        Put32(b, 0);
        b.push_back(0);  // one-byte characters
        b.insert(b.end(), text.begin(), text.end());
        b.insert(b.end(), tokens.begin(), tokens.end());
        return Record(0x0018, b);
    }
}

TEST_F(XlsConversion, DefinedNamesByNameAndScope)
{
    const Bytes five = {0x1E, 5, 0};
    Bytes globals;
    for (const Bytes& r :
         {NameRecord(true, "\x06", 1, five), NameRecord(true, "\x06", 2, five), NameRecord(false, "Rate", 0, five),
          NameRecord(false, "Rate", 1, five), NameRecord(false, "Empty", 0, {})})
        globals.insert(globals.end(), r.begin(), r.end());
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok,
              Convert({{L"Workbook", WorkbookStream({{"One", Number(0, 0, 1)}, {"Two", Number(0, 0, 2)}}, globals)}}));
    const std::string workbook = Part("xl/workbook.xml");
    for (const char* element : {"<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">5</definedName>",
                                "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"1\">5</definedName>",
                                "<definedName name=\"Rate\">5</definedName>",
                                "<definedName name=\"Rate\" localSheetId=\"0\">5</definedName>"})
        EXPECT_NE(std::string::npos, workbook.find(element)) << element << "\n" << workbook;
    EXPECT_EQ(std::string::npos, workbook.find("_2_")) << workbook;
    EXPECT_EQ(std::string::npos, workbook.find("Empty")) << workbook;
}

TEST_F(XlsConversion, NamesOnFarSheetsCostNoMoreThanTheirRecords)
{
    // Two thousand names, each on sheet 65535 of a workbook that has one:
    // what the reader keeps grows with the names, not with the sheet number.
    Bytes globals;
    for (int i = 0; i < 2000; ++i)
    {
        std::string text = "N";
        text += std::to_string(i);
        const Bytes r = NameRecord(false, text, 0xFFFF, {0x1E, 5, 0});
        globals.insert(globals.end(), r.begin(), r.end());
    }
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", WorkbookStream({kOneCell}, globals)}}));
    rusage usage{};
    ASSERT_EQ(0, getrusage(RUSAGE_SELF, &usage));
    EXPECT_LT(usage.ru_maxrss, 512L * 1024) << "peak resident memory in KB";
}

TEST_F(XlsConversion, SheetStatesAndDateSystem)
{
    const Bytes date1904 = Record(0x0022, {1, 0});
    const Bytes stream = WorkbookStream(
        {{"Shown", Number(0, 0, 1)}, {"Gone", Number(0, 0, 1), 1}, {"Deep", Number(0, 0, 1), 2}}, date1904);
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", stream}}));
    const std::string workbook = Part("xl/workbook.xml");
    EXPECT_NE(std::string::npos, workbook.find("<workbookPr date1904=\"1\"/>")) << workbook;
    EXPECT_NE(std::string::npos, workbook.find("name=\"Gone\" sheetId=\"2\" state=\"hidden\"")) << workbook;
    EXPECT_NE(std::string::npos, workbook.find("name=\"Deep\" sheetId=\"3\" state=\"veryHidden\"")) << workbook;
}

TEST_F(XlsConversion, WorkbookStreamNames)
{
    // "Book" is found when "Workbook" and "WORKBOOK" are absent; with both
    // present "Workbook" is read.
    const Bytes first = WorkbookStream({{"FromWorkbook", Number(0, 0, 1)}});
    const Bytes second = WorkbookStream({{"FromBook", Number(0, 0, 1)}});
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Book", second}}));
    EXPECT_NE(std::string::npos, Part("xl/workbook.xml").find("FromBook"));
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Book", second}, {L"Workbook", first}}));
    EXPECT_NE(std::string::npos, Part("xl/workbook.xml").find("FromWorkbook"));
}

TEST_F(XlsConversion, UnreadableFilesWriteNothing)
{
    const struct
    {
        const char* what;
        std::map<std::wstring, Bytes> streams;
    } cases[] = {
        {"no workbook stream", {{L"Other", WorkbookStream({kOneCell})}}},
        {"globals without a sheet", {{L"Workbook", WorkbookStream({})}}},
        {"no globals",
         {{L"Workbook",
           []
           {
               Bytes b = Bof(0x0010);
               const Bytes n = Number(0, 0, 1), e = Eof();
               b.insert(b.end(), n.begin(), n.end());
               b.insert(b.end(), e.begin(), e.end());
               return b;
           }()}}},
        {"a few bytes", {{L"Workbook", Bytes{0x09, 0x08, 0x10}}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(XLS::ELegacyWorkbookResult::NotReadable, Convert(c.streams)) << c.what;
        EXPECT_EQ(0u, FileCount()) << c.what;
    }
    // Not a compound file at all.
    const std::wstring text = Write(L"plain.xls", "just text");
    bool macros = false;
    EXPECT_EQ(XLS::ELegacyWorkbookResult::NotReadable,
              ConvertLegacyWorkbook(text, Work(L"plain"), L"", L"", L"", -1, macros));
}

TEST_F(XlsConversion, CellsAfterOtherSheetRecordsAreKept)
{
    // Cells, merged ranges, more cells without a row record before them,
    // a column record, and cells again.
    Bytes merged;
    Put16(merged, 1);
    for (uint16_t v : {0, 0, 1, 2})
        Put16(merged, v);
    Bytes column;
    for (uint16_t v : {0, 0, 2560, 15, 0, 0})
        Put16(column, v);
    Bytes cells;
    for (const Bytes& r : {Number(0, 0, 1), Record(0x00E5, merged), Number(4, 3, 2), LabelSst(5, 0, 0),
                           Record(0x007D, column), Number(9, 1, 3)})
        cells.insert(cells.end(), r.begin(), r.end());
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", WorkbookStream({{"S", cells}}, Sst({"text"}))}}));
    const std::string sheet = Part("xl/worksheets/sheet1.xml");
    for (const char* cell : {"<c r=\"A1\"><v>1</v></c>", "<c r=\"D5\"><v>2</v></c>", "<c r=\"A6\" t=\"s\"><v>0</v></c>",
                             "<c r=\"B10\"><v>3</v></c>", "<mergeCell ref=\"B1:C1\"/>"})
        EXPECT_NE(std::string::npos, sheet.find(cell)) << cell << "\n" << sheet;
}

TEST_F(XlsConversion, CellsBeyondTheGridAreDropped)
{
    Bytes cells = Number(0, 255, 1);
    const Bytes beyond = Number(1, 0x4000, 2);  // column 16385
    cells.insert(cells.end(), beyond.begin(), beyond.end());
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", WorkbookStream({{"S", cells}})}}));
    const std::string sheet = Part("xl/worksheets/sheet1.xml");
    EXPECT_NE(std::string::npos, sheet.find("r=\"IV1\"")) << sheet;
    EXPECT_EQ(std::string::npos, sheet.find("<v>2</v>")) << sheet;
}

TEST_F(XlsConversion, HyperlinksBeyondTheGridAreDropped)
{
    // An HLink record to a place in the workbook over the columns given.
    auto link = [](uint16_t firstColumn, uint16_t lastColumn)
    {
        Bytes b;
        Put16(b, 1);
        Put16(b, 1);
        Put16(b, firstColumn);
        Put16(b, lastColumn);
        b.insert(b.end(), 16, 0);  // class id
        Put32(b, 2);               // stream version
        Put32(b, 0x08);            // a location text
        const std::u16string place = u"S!A1";
        Put32(b, static_cast<uint32_t>(place.size() + 1));
        for (char16_t unit : place + u'\0')
            Put16(b, unit);
        return Record(0x01B8, b);
    };
    Bytes cells = Number(0, 0, 1);
    for (const Bytes& r : {link(1, 1), link(16383, 16384), link(20000, 20000), link(2, 3)})
        cells.insert(cells.end(), r.begin(), r.end());
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert({{L"Workbook", WorkbookStream({{"S", cells}})}}));
    const std::string sheet = Part("xl/worksheets/sheet1.xml");
    EXPECT_NE(std::string::npos, sheet.find("<hyperlink ref=\"B2\"")) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("<hyperlink ref=\"C2:D2\"")) << sheet;
    EXPECT_EQ(std::string::npos, sheet.find("XFD")) << sheet;
    // Two links are left.
    EXPECT_EQ(std::string::npos, sheet.find("<hyperlink ", sheet.find("<hyperlink ref=\"C2:D2\"") + 1)) << sheet;
    EXPECT_LT(sheet.find("<hyperlink ref=\"B2\""), sheet.find("<hyperlink ref=\"C2:D2\"")) << sheet;
}

TEST_F(XlsConversion, VbaProjectOnlyWhenMacrosAreKept)
{
    const std::map<std::wstring, Bytes> streams = {
        {L"Workbook", WorkbookStream({kOneCell})},
        {L"_VBA_PROJECT_CUR/PROJECT", Bytes{'I', 'D', '='}},
        {L"_VBA_PROJECT_CUR/VBA/dir", Bytes{1, 2, 3, 4}},
        {L"_VBA_PROJECT_CUR/VBA/Module1", Bytes(5000, 7)},
    };
    bool macros = false;
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert(streams, macros));
    EXPECT_FALSE(macros);
    EXPECT_FALSE(Exists("xl/vbaProject.bin"));

    macros = true;
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert(streams, macros));
    EXPECT_TRUE(macros);
    ASSERT_TRUE(Exists("xl/vbaProject.bin"));
    CompoundStorage project(out + L"/xl/vbaProject.bin");
    ASSERT_TRUE(project.Open(false, false));
    // The children of the storage land in the root under their own names.
    EXPECT_TRUE(project.Exists(L"PROJECT"));
    EXPECT_TRUE(project.Exists(L"VBA/dir"));
    auto module = OpenStorageStream(&project, L"VBA/Module1");
    EXPECT_EQ(5000u, module->Size());
    EXPECT_NE(std::string::npos, Part("[Content_Types].xml").find("application/vnd.ms-office.vbaProject"));
    EXPECT_NE(std::string::npos, Part("[Content_Types].xml").find("sheet.macroEnabled.main+xml"));
    EXPECT_NE(std::string::npos, Part("xl/_rels/workbook.xml.rels").find("vbaProject.bin"));
}

TEST_F(XlsConversion, CopyStorageTreeHasADepthLimit)
{
    std::wstring deep = L"_VBA_PROJECT_CUR";
    for (int i = 0; i < XLS::kMaxStorageDepth + 4; ++i)
        deep += L"/s" + std::to_wstring(i);
    const std::map<std::wstring, Bytes> streams = {
        {L"Workbook", WorkbookStream({kOneCell})}, {L"_VBA_PROJECT_CUR/top", Bytes{1}}, {deep + L"/bottom", Bytes{2}}};
    bool macros = true;
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert(streams, macros));
    CompoundStorage project(out + L"/xl/vbaProject.bin");
    ASSERT_TRUE(project.Open(false, false));
    EXPECT_TRUE(project.Exists(L"top"));
    const std::wstring copied = deep.substr(std::wstring(L"_VBA_PROJECT_CUR/").size()) + L"/bottom";
    EXPECT_FALSE(project.Exists(copied));
}

TEST_F(XlsConversion, CustomXmlAndAttachedToolbars)
{
    const std::map<std::wstring, Bytes> streams = {
        {L"Workbook", WorkbookStream({kOneCell})},
        {L"MsoDataStore/A/Item", Bytes{'<', 'a', '/', '>'}},
        {L"MsoDataStore/A/Properties", Bytes{'<', 'p', '/', '>'}},
        {L"MsoDataStore/B/Item", Bytes{'<', 'b', '/', '>'}},  // no Properties: no part
        {L"XCB", Bytes{9, 8, 7}},
    };
    ASSERT_EQ(XLS::ELegacyWorkbookResult::Ok, Convert(streams));
    EXPECT_EQ("<a/>", Part("customXml/item1.xml"));
    EXPECT_TRUE(Exists("customXml/itemProps1.xml"));
    EXPECT_FALSE(Exists("customXml/item2.xml"));
    EXPECT_EQ(std::string("\x09\x08\x07"), Part("xl/attachedToolbars.bin"));
    EXPECT_NE(std::string::npos, Part("xl/_rels/workbook.xml.rels").find("attachedToolbars.bin"));
}

TEST_F(XlsConversion, FailedWritesAreReported)
{
    const std::wstring source = Path(L"source.xls");
    ASSERT_TRUE(WriteCompound(source, {{L"Workbook", WorkbookStream({kOneCell})}}));
    // The package's folder is a file: nothing can be written into it.
    const std::wstring blocked = Write(L"blocked", "x");
    bool macros = false;
    EXPECT_EQ(XLS::ELegacyWorkbookResult::WriteFailed,
              ConvertLegacyWorkbook(source, blocked, L"", L"", L"", -1, macros));
}

TEST_F(XlsConversion, SideStreamsThatCannotBeWrittenFailTheConversion)
{
    // The VBA project or the toolbars cannot be written (a folder holds
    // their place): the conversion fails instead of leaving them out.
    const std::wstring source = Path(L"sides.xls");
    ASSERT_TRUE(WriteCompound(source, {{L"Workbook", WorkbookStream({kOneCell})},
                                       {L"_VBA_PROJECT_CUR/VBA/dir", Bytes{1, 2, 3}},
                                       {L"XCB", Bytes{9, 8, 7}}}));
    for (const wchar_t* blocked : {L"vbaProject.bin", L"attachedToolbars.bin"})
    {
        const std::wstring folder = Work(std::wstring(L"blocked-") + blocked);
        std::filesystem::create_directories(std::filesystem::path(NSUnicode::WideToUtf8(folder + L"/xl/" + blocked)) /
                                            "inside");
        bool macros = true;
        EXPECT_EQ(XLS::ELegacyWorkbookResult::WriteFailed,
                  ConvertLegacyWorkbook(source, folder, L"", L"", L"", -1, macros))
            << NSUnicode::WideToUtf8(blocked);
    }
}

TEST(MonikerTarget, ByMonikerKind)
{
    OSHARED::URLMoniker url;
    url.url = std::wstring(L"http://example.com/a") + L'\0';
    EXPECT_EQ(L"http://example.com/a", XLS::MonikerTarget(&url));
    OSHARED::FileMoniker file;
    file.ansiPath = std::string("C:\\dir\\\xe9.xls") + '\0';
    EXPECT_EQ(L"C:\\dir\\\u00e9.xls", XLS::MonikerTarget(&file));
    file.unicodePath = L"D:\\wide.xls";
    EXPECT_EQ(L"D:\\wide.xls", XLS::MonikerTarget(&file));
    OSHARED::ItemMoniker item;
    EXPECT_EQ(L"", XLS::MonikerTarget(&item));
    EXPECT_EQ(L"", XLS::MonikerTarget(nullptr));
}
