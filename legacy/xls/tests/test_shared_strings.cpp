// The shared-string table across its Continue records: strings split in
// their characters (with a new width byte), at their header, at a string
// boundary, and rich runs that follow in the next record.
#include <sstream>

#include "legacy/xls/unions/GlobalsUnions.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    constexpr uint16_t kSST = 0x00FC;
    constexpr uint16_t kContinue = 0x003C;
    constexpr uint16_t kEOF = 0x000A;

    Bytes Header(uint16_t cch, uint8_t options)
    {
        Bytes b;
        Put16(b, cch);
        b.push_back(options);
        return b;
    }
    Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }
    Bytes Wide(const std::u16string& s)
    {
        Bytes b;
        PutUtf16(b, s);
        return b;
    }

    // The "si" items the table writes, read from the SST record and its
    // Continue records.
    std::wstring TableXml(const std::vector<Bytes>& pieces, size_t strings)
    {
        Bytes sst;
        Put32(sst, static_cast<uint32_t>(strings));
        Put32(sst, static_cast<uint32_t>(strings));
        PutBytes(sst, pieces.front());
        Bytes stream = Record(kSST, sst);
        for (size_t i = 1; i < pieces.size(); ++i)
            PutBytes(stream, Record(kContinue, pieces[i]));
        PutBytes(stream, Record(kEOF, {}));
        auto reader = ReaderOf(stream);
        XLS::SHAREDSTRINGS table(1252);
        EXPECT_TRUE(table.ReadRecord(*reader, nullptr, true));
        EXPECT_EQ(static_cast<int32_t>(strings), table.string_count);
        std::wostringstream out;
        table.WriteXlsx(out);
        return out.str();
    }

    std::wstring Si(const std::wstring& text) { return L"<si><t xml:space=\"preserve\">" + text + L"</t></si>"; }
}

TEST(SharedStrings, SplitsAtContinueRecords)
{
    const struct
    {
        const char* what;
        std::vector<Bytes> pieces;
        size_t strings;
        std::wstring xml;
    } cases[] = {
        {"whole strings",
         {[]
          {
              Bytes b = Header(3, 0);
              PutBytes(b, Ascii("abc"));
              PutBytes(b, Header(2, 1));
              PutBytes(b, Wide(u"\u00e9z"));
              return b;
          }()},
         2,
         Si(L"abc") + Si(L"\u00e9z")},
        {"characters go on with a new width byte",
         {[]
          {
              Bytes b = Header(6, 0);
              PutBytes(b, Ascii("abc"));
              return b;
          }(),
          []
          {
              Bytes b = {1};
              PutBytes(b, Wide(u"d\u0436f"));
              return b;
          }()},
         1,
         Si(L"abcd\u0436f")},
        {"the header ends a record: the characters start with a width byte",
         {Header(4, 0),
          []
          {
              Bytes b = {0};
              PutBytes(b, Ascii("MYOC"));
              return b;
          }()},
         1,
         Si(L"MYOC")},
        {"a string starts a Continue record (no width byte)",
         {[]
          {
              Bytes b = Header(2, 0);
              PutBytes(b, Ascii("ab"));
              return b;
          }(),
          []
          {
              Bytes b = Header(2, 0);
              PutBytes(b, Ascii("cd"));
              return b;
          }()},
         2,
         Si(L"ab") + Si(L"cd")},
        {"the count ends a record: the options byte starts the next",
         {[]
          {
              Bytes b;
              Put16(b, 2);
              return b;
          }(),
          []
          {
              Bytes b = {0};
              PutBytes(b, Ascii("xy"));
              return b;
          }()},
         1,
         Si(L"xy")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.xml, TableXml(c.pieces, c.strings)) << c.what;
}

TEST(SharedStrings, RichRunsInTheNextRecord)
{
    auto info = NewInfo();
    Bytes first = Header(4, 0x08);  // rich: a run count follows
    Put16(first, 1);
    PutBytes(first, Ascii("abcd"));
    Bytes second;
    Put16(second, 2);  // the run starts at character 2 with font 0
    Put16(second, 0);
    const std::wstring xml = TableXml({first, second}, 1);
    EXPECT_NE(std::wstring::npos, xml.find(L"<r>")) << xml;
    EXPECT_NE(std::wstring::npos, xml.find(L">ab</t>")) << xml;
    EXPECT_NE(std::wstring::npos, xml.find(L">cd</t>")) << xml;
}

TEST(SharedStrings, DamagedTablesStayBounded)
{
    // A count far beyond the bytes present, a string whose Continue record
    // is missing, and an empty Continue record in the middle of a string.
    Bytes truncated = Header(60000, 0);
    PutBytes(truncated, Ascii("short"));
    const std::wstring cut = TableXml({truncated}, 1);
    EXPECT_LT(cut.size(), 200u);

    Bytes start = Header(4, 0);
    PutBytes(start, Ascii("ab"));
    const std::wstring joined = TableXml({start, Bytes{}, Bytes{0, 'c', 'd'}}, 1);
    EXPECT_EQ(Si(L"abcd"), joined);
}
