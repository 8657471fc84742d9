// Strings, attributes, references and their A1 text, hyperlinks, shared
// features and the future-record headers with the workbook option records.
#include <functional>
#include <sstream>

#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/structures/Features.h"
#include "legacy/xls/structures/Hyperlinks.h"
#include "legacy/xls/structures/References.h"
#include "legacy/xls/structures/Strings.h"
#include "xls_test_support.h"

using namespace xlstest;

// ---- strings ----------------------------------------------------------------------

TEST(Strings, EightBitCharactersFollowTheCodePage)
{
    XLS::BiffString s1200;
    auto r1 = RecordOf({0x41, 0x00, 0x42}, NewInfo(1200));
    s1200.LoadCharacters(*r1, 3, false);
    EXPECT_EQ(std::wstring(L"A\0B", 3), s1200.text);

    XLS::BiffString s1252;
    auto r2 = RecordOf({0x41, 0x00, 0x42}, NewInfo(1252));
    s1252.LoadCharacters(*r2, 3, false);
    EXPECT_EQ(L"A", s1252.text);
    EXPECT_EQ(3u, r2->ReadOffset());

    XLS::BiffString cyrillic;
    auto r3 = RecordOf({0xC0, 0xC1}, NewInfo(1251));
    cyrillic.LoadCharacters(*r3, 2, false);
    EXPECT_EQ(L"\x0410\x0411", cyrillic.text);
}

TEST(Strings, LoaderFormsReadTheirHeadersAndRecordTheStoredSize)
{
    struct Case
    {
        const char* form;
        Bytes bytes;
        std::wstring text;
        uint64_t stored;
        uint64_t consumed;
    };
    const Case cases[] = {
        {"count16 wide", {5, 0, 1, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0}, L"abcde", 13, 13},
        {"count16 narrow", {5, 0, 0, 'a', 'b', 'c', 'd', 'e'}, L"abcde", 8, 8},
        {"count16 zero unit kept", {3, 0, 1, 'a', 0, 0, 0, 'b', 0}, std::wstring(L"a\0b", 3), 9, 9},
        {"count8", {2, 0, 'x', 'y'}, L"xy", 4, 4},
        {"flagged", {3, 0x80, 'a', 0, 'b', 0, 'c', 0}, L"abc", 8, 8},
        {"flags if non-empty, empty", {0, 0, 0x55}, L"", 2, 2},
        {"flags if non-empty", {3, 0, 1, 'a', 0, 'b', 0, 'c', 0}, L"abc", 9, 9},
        {"wide count16", {2, 0, 'h', 0, 'i', 0}, L"hi", 6, 6},
        {"ansi count8", {2, 'h', 'i'}, L"hi", 3, 3},
        {"lone surrogate kept", {2, 0, 1, 0x3D, 0xD8, 'x', 0}, std::wstring(L"\xD83Dx"), 7, 7},
        {"pair joined", {2, 0, 1, 0x3D, 0xD8, 0x00, 0xDE}, std::wstring(1, wchar_t(0x1F600)), 7, 7},
    };
    for (const Case& c : cases)
    {
        auto record = RecordOf(c.bytes);
        XLS::BiffString s;
        const std::string form = c.form;
        if (form.rfind("count16", 0) == 0 || form.rfind("lone", 0) == 0 || form.rfind("pair", 0) == 0)
            s.LoadWithCount16(*record);
        else if (form == "count8")
            s.LoadWithCount8(*record);
        else if (form == "flagged")
            s.LoadWithFlaggedCount16(*record);
        else if (form.rfind("flags if", 0) == 0)
            s.LoadWithCount16FlagsIfNonEmpty(*record);
        else if (form == "wide count16")
            s.LoadWideWithCount16(*record);
        else
            s.LoadAnsiWithCount8(*record);
        EXPECT_EQ(c.text, s.text) << c.form;
        EXPECT_EQ(c.stored, s.storedSize) << c.form;
        EXPECT_EQ(c.consumed, record->ReadOffset()) << c.form;
    }
    XLS::BiffString preset;
    preset.SetPresetCount(5);
    auto record = RecordOf({1, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0});
    preset.LoadWithPresetCount(*record);
    EXPECT_EQ(L"abcde", preset.text);
    EXPECT_EQ(11u, preset.storedSize);
}

TEST(Strings, CharactersThatDoNotFitAreNotRead)
{
    auto record = RecordOf({10, 0, 0, 'a', 'b'});
    XLS::BiffString s;
    s.text = L"before";
    s.LoadWithCount16(*record);
    EXPECT_EQ(L"before", s.text);
    EXPECT_EQ(3u, record->ReadOffset());
}

TEST(Strings, AssignmentsAndCopies)
{
    XLS::BiffString named;
    named.name = L"n";
    XLS::BiffString unnamed;
    named = unnamed;
    EXPECT_FALSE(named.name.has_value());
    XLS::XLUnicodeString_T<uint16_t, 2, 0> st;
    st.AssignText(L"");
    EXPECT_TRUE(st.countPreset);
    EXPECT_EQ(0u, st.presetCount);

    XLS::BiffAttributeSimple<uint16_t> never;
    auto clone = std::dynamic_pointer_cast<XLS::BiffAttributeSimple<uint16_t>>(never.Clone());
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->value.has_value());

    // Parameters copy as plain attributes and assign only their value.
    XLS::ForwardOnlyParam<uint32_t> forward;
    forward.value = 7;
    auto plain = forward.Clone();
    EXPECT_EQ(typeid(XLS::BiffAttributeSimple<uint32_t>), typeid(*plain));
    XLS::ForwardOnlyParam<std::wstring> text, empty;
    text.value = L"x";
    text.name = L"kept";
    text = empty;
    EXPECT_FALSE(text.value.has_value());
    EXPECT_EQ(L"kept", text.name.value_or(L""));
}

TEST(Strings, RichStringReadsFlagsRunsAndPhoneticBlock)
{
    // Option 0x0C with a phonetic size of -1: a misplaced run count, taken
    // from the first two of those four bytes; runs are read only as far as
    // the data goes.
    {
        auto record = RecordOf({2, 0, 0x0C, 9, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 0, 0, 5, 0});
        XLS::XLUnicodeRichExtendedString s;
        s.Load(*record);
        EXPECT_FALSE(s.fExtSt);
        EXPECT_TRUE(s.fRichSt);
        EXPECT_EQ(L"\xFF\xFF", s.text);
        ASSERT_EQ(1u, s.rgRun.size());  // 0xFFFF runs announced, one fits
        EXPECT_EQ(0x6261, s.rgRun[0].ich);
    }
    {
        auto record = RecordOf({2, 0, 0x08, 1, 0, 'a', 'b', 0, 0, 5, 0});
        XLS::XLUnicodeRichExtendedString s;
        s.Load(*record);
        EXPECT_EQ(L"ab", s.text);
        ASSERT_EQ(1u, s.rgRun.size());
        EXPECT_EQ(5, s.rgRun[0].ifnt.Get());
    }
    // 16-bit text is cut at its first zero unit; the offset moves past all.
    {
        auto record = RecordOf({3, 0, 1, 'a', 0, 0, 0, 'b', 0});
        XLS::XLUnicodeRichExtendedString s;
        s.Load(*record);
        EXPECT_EQ(L"a", s.text);
        EXPECT_TRUE(record->AtEnd());
    }
    // A phonetic block that ends 4 bytes before its size is realigned.
    {
        Bytes bytes = {1, 0, 0x04};
        Put32(bytes, 18);  // phonetic size
        bytes.push_back('z');
        Put16(bytes, 0);   // reserved
        Put16(bytes, 14);  // cb: bytes after this field
        Put16(bytes, 1);   // Phs
        Put16(bytes, 2);
        Put16(bytes, 0);  // crun
        Put16(bytes, 0);  // cch
        Put16(bytes, 0);  // text count
        Put32(bytes, 0xAAAAAAAA);
        bytes.push_back(0x77);
        auto record = RecordOf(bytes);
        XLS::XLUnicodeRichExtendedString s;
        s.Load(*record);
        EXPECT_EQ(L"z", s.text);
        EXPECT_EQ(bytes.size() - 1, record->ReadOffset());
    }
}

TEST(Strings, RichStringCharactersContinueInContinueRecords)
{
    // Ten 16-bit characters, six in the SST record, the rest in a Continue
    // record whose first byte 0 switches to 8-bit characters.
    Bytes sst = {10, 0, 1};
    for (char c : std::string("abcdef"))
        PutBytes(sst, {static_cast<uint8_t>(c), 0});
    auto record = RecordOf(sst);
    std::list<XLS::CFRecordPtr> queue;
    queue.push_back(RecordOf({0x01}, NewInfo(), 0x0040));  // another type: dropped
    queue.push_back(RecordOf({0, 'g', 'h', 'i', 'j'}, NewInfo(), 0x003C));
    XLS::XLUnicodeRichExtendedString s(&queue);
    s.Load(*record);
    EXPECT_EQ(L"abcdefghij", s.text);
    EXPECT_FALSE(s.fHighByte);
    EXPECT_TRUE(queue.empty());

    std::list<XLS::CFRecordPtr> others;
    others.push_back(RecordOf({1}, NewInfo(), 0x0040));
    XLS::XLUnicodeRichExtendedString t(&others);
    auto target = RecordOf({});
    EXPECT_TRUE(t.AppendNextContinue(*target, true));
    EXPECT_EQ(0u, target->DataSize());
    EXPECT_FALSE(t.AppendNextContinue(*target, true));
}

TEST(Strings, CopiesOfRichStringsHaveTheirOwnRuns)
{
    XLS::XLUnicodeRichExtendedString s;
    s.rgRun.resize(2);
    auto copy = std::static_pointer_cast<XLS::XLUnicodeRichExtendedString>(s.Clone());
    copy->rgRun.clear();
    EXPECT_EQ(2u, s.rgRun.size());
}

TEST(Strings, SegmentedStringsAndTheStringIndex)
{
    Bytes bytes;
    Put32(bytes, 1280);  // more than the record holds: read as 5
    Put16(bytes, 3);
    bytes.push_back(0);
    PutBytes(bytes, {'a', 'b', 'c'});
    Put16(bytes, 2);
    bytes.push_back(0);
    PutBytes(bytes, {'d', 'e'});
    auto record = RecordOf(bytes);
    XLS::XLUnicodeStringSegmented s;
    s.Load(*record);
    EXPECT_EQ(5u, s.cchTotal);
    EXPECT_EQ(L"abcde", s.text);
    EXPECT_EQ(2u, s.segments.size());

    BufferReader stream(bytes);
    XLS::XLUnicodeStringSegmented fromStream;
    fromStream.LoadFromStream(&stream);
    EXPECT_EQ(L"abcde", fromStream.text);

    XLS::ExtSST onlyCount;
    auto sst = RecordOf({8, 0});
    onlyCount.ParseFields(*sst);
    EXPECT_TRUE(onlyCount.rgISSTInf.empty());
}

// ---- references ----------------------------------------------------------------------

TEST(References, ColumnAndRowTexts)
{
    const std::pair<int64_t, const wchar_t*> columns[] = {{0, L"A"},     {25, L"Z"},    {26, L"AA"},
                                                          {254, L"IU"},  {255, L"XFD"}, {256, L"A"},
                                                          {511, L"XFD"}, {-1, L"XFD"},  {-2, L"IU"}};
    for (const auto& [column, text] : columns)
        EXPECT_EQ(text, XLS::ColumnToA1Text(column, true)) << column;
    const std::pair<int64_t, const wchar_t*> rows[] = {{0, L"1"}, {65535, L"65536"}, {65536, L"1"}, {-1, L"65536"}};
    for (const auto& [row, text] : rows)
        EXPECT_EQ(text, XLS::RowToA1Text(row, true)) << row;
    EXPECT_EQ(L"AZ", XLS::ColumnToLetters(51));
    EXPECT_EQ(L"BA", XLS::ColumnToLetters(52));
    EXPECT_EQ(L"ZZ", XLS::ColumnToLetters(701));
    EXPECT_EQ(L"AAA", XLS::ColumnToLetters(702));
    EXPECT_EQ(L"A1", XLS::CellToA1Text(int64_t(0), int64_t(0)));
    EXPECT_EQ(L"AB10", XLS::CellToA1Text(int64_t(27), int64_t(9)));
}

TEST(References, RangeTexts)
{
    struct Case
    {
        int32_t r1, r2, c1, c2;
        bool rowRel, colRel, whole;
        const wchar_t* text;
    };
    const Case cases[] = {{0, 0, 0, 0, false, false, true, L"$A$1"},
                          {0, 0, 0, 0, true, true, true, L"A1"},
                          {0, 65535, 0, 2, false, false, true, L"$A:$C"},
                          {0, 65535, 0, 2, false, false, false, L"$A$1:$C$65536"},
                          {2, 4, 0, 255, true, true, true, L"3:5"},
                          {2, 4, 0, 255, true, true, false, L"A3:XFD5"},
                          {1, 1, 1, 1, true, true, false, L"B2"},
                          {0, 65535, 0, 255, true, true, true, L"A:XFD"},
                          {0, 65535, 0, 255, true, true, false, L"A1:XFD65536"}};
    for (const Case& c : cases)
    {
        XLS::CellRangeRef r;
        r.rowFirst = c.r1;
        r.rowLast = c.r2;
        r.columnFirst = c.c1;
        r.columnLast = c.c2;
        r.rowFirstRelative = r.rowLastRelative = c.rowRel;
        r.colFirstRelative = r.colLastRelative = c.colRel;
        EXPECT_EQ(c.text, r.ToA1Text(c.whole)) << c.text;
        // Cached: asked again without whole forms, the first text stays.
        EXPECT_EQ(c.text, r.ToA1Text(!c.whole));
    }
    XLS::CellRef onlyColumnAbsolute(0, 0, true, false);
    EXPECT_EQ(L"$A1", onlyColumnAbsolute.ToA1Text());
}

TEST(References, ParsingA1Text)
{
    XLS::CellRef b3(L"$B$3");
    EXPECT_EQ(2, b3.row);
    EXPECT_EQ(1, b3.column);
    EXPECT_FALSE(b3.rowRelative);
    EXPECT_FALSE(b3.colRelative);
    XLS::CellRef lower(L"b3");
    EXPECT_EQ(-1, lower.row);
    EXPECT_EQ(-1, lower.column);
    XLS::CellRef capped(L"XFD1");
    EXPECT_EQ(255, capped.column);
    EXPECT_EQ(0, capped.row);
    EXPECT_EQ(65535, XLS::CellRef(L"A70000").row);
    EXPECT_EQ(65535, XLS::CellRef(L"A99999999999999999999").row);

    XLS::CellRangeRef columns(L"A:C");
    EXPECT_EQ(0, columns.rowFirst);
    EXPECT_EQ(65535, columns.rowLast);
    EXPECT_EQ(2, columns.columnLast);
    XLS::CellRangeRef rows(L"2:5");
    EXPECT_EQ(1, rows.rowFirst);
    EXPECT_EQ(4, rows.rowLast);
    EXPECT_EQ(255, rows.columnLast);
    XLS::CellRangeRef single(L"C");
    EXPECT_EQ(-1, single.rowFirst);
    EXPECT_EQ(-1, single.rowLast);

    std::vector<XLS::CellRangeRef> ranges;
    XLS::SqRefU::SplitRanges(L"A1:B2 C5", ranges);
    ASSERT_EQ(2u, ranges.size());
    EXPECT_EQ(L"C5", ranges[1].ToA1Text());
    ranges.clear();
    XLS::SqRefU::SplitRanges(L"A1  B2", ranges);
    ASSERT_EQ(3u, ranges.size());
    EXPECT_EQ(-1, ranges[1].rowFirst);
    ranges.clear();
    XLS::SqRefU::SplitRanges(L"", ranges);
    EXPECT_EQ(1u, ranges.size());
}

TEST(References, StoredFormsAndMoves)
{
    XLS::RgceArea area;
    auto record = RecordOf({0, 0, 1, 0, 0x02, 0xC0, 0x03, 0x00});
    area.Load(*record);
    EXPECT_EQ(0xC002, area.columnFirst);
    EXPECT_TRUE(area.rowFirstRelative);
    EXPECT_TRUE(area.colFirstRelative);
    EXPECT_FALSE(area.rowLastRelative);
    EXPECT_EQ(L"C1:$D$2", area.ToA1Text());

    XLS::Ref8U fixed;
    auto r8 = RecordOf({1, 0, 2, 0, 3, 0, 4, 0});
    fixed.Load(*r8);
    EXPECT_TRUE(fixed.rowFirstRelative && fixed.colLastRelative);
    EXPECT_EQ("Ref8U", fixed.ClassName());
    EXPECT_EQ(2019, fixed.ObjectKind());

    XLS::CellRef absolute(4, 5, false, false);
    EXPECT_EQ(4, absolute.OffsetByAnchor(XLS::CellRef(10, 10, true, true)).row);
    XLS::CellRef relative(4, 5, true, true);
    relative.ToA1Text();
    auto moved = relative.OffsetByAnchor(XLS::CellRef(10, 1, true, true));
    EXPECT_EQ(L"G15", moved.ToA1Text());
    auto clone = std::static_pointer_cast<XLS::CellRef>(relative.Clone());
    EXPECT_EQ(L"F5", clone->text);

    EXPECT_EQ(L"Sheet1", XLS::QuoteSheetReference(L"Sheet1", L""));
    EXPECT_EQ(L"'My Sheet'", XLS::QuoteSheetReference(L"My Sheet", L""));
    EXPECT_EQ(L"'Bob''s'", XLS::QuoteSheetReference(L"Bob's", L""));
    EXPECT_EQ(L"'A-B'", XLS::QuoteSheetReference(L"A-B", L""));
    EXPECT_EQ(L"'Q1 Data'", XLS::QuoteSheetReference(L"'Q1 Data'", L""));
}

TEST(References, RangeListsAndCellRecords)
{
    Bytes two;
    Put16(two, 2);
    PutBytes(two, {0, 0, 1, 0, 0, 0, 1, 0, 4, 0, 4, 0, 2, 0, 2, 0});
    XLS::SqRefU text;
    auto record = RecordOf(two);
    text.Load(*record);
    EXPECT_EQ(L"A1:B2 C5", text.strValue);
    XLS::SqRefU none;
    auto empty = RecordOf({0, 0});
    none.Load(*empty);
    EXPECT_EQ(L"", none.strValue);

    Bytes mulRk;
    Put16(mulRk, 7);  // row
    Put16(mulRk, 2);  // first column
    for (int i = 0; i < 3; ++i)
    {
        Put16(mulRk, static_cast<uint16_t>(15 + i));
        Put32(mulRk, (static_cast<uint32_t>(i) << 2) | 2);
    }
    Put16(mulRk, 4);  // last column
    XLS::MulRk rk;
    auto r = RecordOf(mulRk);
    rk.ParseFields(*r);
    ASSERT_EQ(3u, rk.rgrkrec.size());
    EXPECT_EQ(4, rk.cells[2]->col);
    EXPECT_EQ(17, rk.cells[2]->ixfe);
    EXPECT_EQ(2.0, rk.rgrkrec[2]->Value());
    EXPECT_TRUE(r->AtEnd());

    // A last column before the first reads no cell, and no count runs on.
    Bytes backwards = {7, 0, 9, 0, 1, 0, 2, 0, 0, 0, 3, 0};
    XLS::MulRk none2;
    auto rb = RecordOf(backwards);
    none2.ParseFields(*rb);
    EXPECT_TRUE(none2.rgrkrec.empty());

    XLS::IXFCellMulBlankSpecial same;
    auto blanks = RecordOf({15, 0, 15, 0, 15, 0, 9, 0});
    same.LoadEntries(*blanks, 3);
    EXPECT_EQ(15, same.common_ixfe);
    EXPECT_TRUE(same.rgixfe.empty());
    XLS::IXFCellMulBlankSpecial mixed;
    auto mixedBlanks = RecordOf({15, 0, 15, 0, 16, 0, 9, 0});
    mixed.LoadEntries(*mixedBlanks, 100);
    EXPECT_EQ(3u, mixed.rgixfe.size());

    XLS::Index index;
    auto noPointers = RecordOf({0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 5, 0, 0, 0});
    index.ParseFields(*noPointers);
    EXPECT_TRUE(index.rgibRw.empty());
    EXPECT_EQ(9u, index.rwMac.Get());
    EXPECT_EQ(0xFFFFFFFFu, XLS::FilePointer().offset);
    XLS::Blank blank;
    blank.cell = XLS::Cell(7, 2, 0);
    const XLS::CellRef where = blank.GetCellRef();
    EXPECT_EQ(7, where.row);
    EXPECT_TRUE(where.rowRelative && where.colRelative);
}

// ---- hyperlinks ------------------------------------------------------------------------------

namespace
{
    void PutHyperlinkString(Bytes& b, const std::u16string& s)
    {
        Put32(b, static_cast<uint32_t>(s.size() + 1));
        PutUtf16(b, s);
        Put16(b, 0);
    }

    const Bytes kUrlClsid = {0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                             0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};
    const Bytes kFileClsid = {0x03, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    const Bytes kCompositeClsid = {0x09, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

    // A hyperlink object with display name and URL moniker.
    Bytes UrlHyperlink(const std::u16string& display, const std::u16string& url, uint32_t extraLength)
    {
        Bytes b;
        Put32(b, 2);
        Put32(b, 0x17);
        PutHyperlinkString(b, display);
        PutBytes(b, kUrlClsid);
        Put32(b, static_cast<uint32_t>(2 * (url.size() + 1) + extraLength));
        PutUtf16(b, url);
        Put16(b, 0);
        return b;
    }
}

TEST(Hyperlinks, ObjectWithUrlMonikerReadsAlikeFromRecordsAndStreams)
{
    Bytes bytes = UrlHyperlink(u"Go", u"http://x", 24);
    PutBytes(bytes, Bytes(16, 0x11));  // serial GUID
    Put32(bytes, 7);                   // serial version
    Put32(bytes, 0x10003);             // URI flags: bit 16 ignored
    auto record = RecordOf(bytes);
    OSHARED::HyperlinkObject fromRecord;
    fromRecord.Load(*record);
    EXPECT_TRUE(record->AtEnd());
    BufferReader stream(bytes);
    OSHARED::HyperlinkObject fromStream;
    fromStream.LoadFromStream(&stream);
    for (const OSHARED::HyperlinkObject* link : {&fromRecord, &fromStream})
    {
        EXPECT_TRUE(link->hlstmfHasMoniker && link->hlstmfHasDisplayName && link->hlstmfSiteGaveDisplayName);
        EXPECT_FALSE(link->hlstmfHasLocationStr || link->hlstmfHasFrameName);
        EXPECT_EQ(std::wstring(L"Go\0", 3), link->displayName);
        auto url = std::dynamic_pointer_cast<OSHARED::URLMoniker>(link->oleMoniker.data);
        ASSERT_TRUE(url);
        EXPECT_EQ("URLMoniker", url->ClassName());
        EXPECT_EQ(std::wstring(L"http://x\0", 9), url->url);
        EXPECT_EQ(L"{11111111-1111-1111-1111-111111111111}", url->serialGUID);
        EXPECT_EQ(7u, url->serialVersion);
        EXPECT_TRUE(url->uriFlags.createAllowRelative && url->uriFlags.createAllowImplicitWildcardScheme);
        EXPECT_FALSE(url->uriFlags.createAllowImplicitFileScheme);
    }
}

TEST(Hyperlinks, UrlMonikerReadsItsSerialPartOnlyWhenTheLengthSaysExactly24)
{
    for (uint32_t extra : {0u, 6u})
    {
        Bytes bytes = UrlHyperlink(u"", u"a", extra);
        PutBytes(bytes, Bytes(24, 0x22));
        auto record = RecordOf(bytes);
        OSHARED::HyperlinkObject link;
        link.Load(*record);
        auto url = std::dynamic_pointer_cast<OSHARED::URLMoniker>(link.oleMoniker.data);
        ASSERT_TRUE(url);
        EXPECT_EQ(L"", url->serialGUID) << extra;
        EXPECT_EQ(24u, record->Remaining()) << extra;
    }
}

TEST(Hyperlinks, StringsFlagsAndMonikerKinds)
{
    {
        // Flags 0x14: display name and location, no moniker.
        Bytes b;
        Put32(b, 2);
        Put32(b, 0x1C);
        PutHyperlinkString(b, u"d");
        PutHyperlinkString(b, u"Sheet2!A1");
        auto record = RecordOf(b);
        OSHARED::HyperlinkObject link;
        link.Load(*record);
        EXPECT_FALSE(link.oleMoniker.data);
        EXPECT_EQ(std::wstring(L"Sheet2!A1\0", 10), link.location);
    }
    {
        // Moniker saved as a string; a count of -5 reads an empty string.
        Bytes b;
        Put32(b, 2);
        Put32(b, 0x111);
        Put32(b, 0xFFFFFFFB);
        PutHyperlinkString(b, u"m");
        auto record = RecordOf(b);
        OSHARED::HyperlinkObject link;
        link.Load(*record);
        EXPECT_EQ(L"", link.displayName);
        EXPECT_FALSE(link.oleMoniker.data);
    }
    {
        // A display name of count 1 is one unit, not empty.
        Bytes b = {1, 0, 0, 0, 0, 0};
        auto record = RecordOf(b);
        EXPECT_EQ(1u, OSHARED::HyperlinkObject::ReadHyperlinkString(*record).size());
    }
    {
        // File moniker with an odd Unicode byte count.
        Bytes b = kFileClsid;
        Put16(b, 1);
        Put32(b, 4);
        PutBytes(b, {'a', ':', 'x', 0});
        Put16(b, 0xFFFF);
        Put16(b, 0xDEAD);
        PutBytes(b, Bytes(20, 0));
        Put32(b, 13);
        Put32(b, 7);
        Put16(b, 3);
        PutUtf16(b, u"xyz");
        b.push_back(0);
        auto record = RecordOf(b);
        OSHARED::HyperlinkMoniker holder;
        holder.Load(*record);
        auto file = std::dynamic_pointer_cast<OSHARED::FileMoniker>(holder.data);
        ASSERT_TRUE(file);
        EXPECT_EQ(std::string("a:x\0", 4), file->ansiPath);
        EXPECT_EQ(L"xyz", file->unicodePath);
        EXPECT_TRUE(record->AtEnd());
    }
    {
        // Item moniker: delimiter length 4 with a one-unit Unicode part, item
        // length 2 without one.
        Bytes b = {0x04, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
        Put32(b, 4);
        PutBytes(b, {'!', 0});
        PutUtf16(b, u"!");
        Put32(b, 2);
        PutBytes(b, {'A', 0});
        auto record = RecordOf(b);
        OSHARED::HyperlinkMoniker holder;
        holder.Load(*record);
        auto item = std::dynamic_pointer_cast<OSHARED::ItemMoniker>(holder.data);
        ASSERT_TRUE(item);
        EXPECT_EQ(L"!", item->delimiterUnicode);
        EXPECT_EQ(L"", item->itemUnicode);
        EXPECT_TRUE(record->AtEnd());
    }
    {
        // An unknown identifier reads only its 16 bytes.
        Bytes b = kFileClsid;
        b[0] = 0x07;
        Put32(b, 1);
        auto record = RecordOf(b);
        OSHARED::HyperlinkMoniker holder;
        holder.Load(*record);
        EXPECT_FALSE(holder.data);
        EXPECT_EQ(16u, record->ReadOffset());
    }
}

TEST(Hyperlinks, CompositeMonikerCountsAndNestingAreBounded)
{
    Bytes b = kCompositeClsid;
    Put32(b, 0x7FFFFFFF);
    for (int depth = 0; depth < 20; ++depth)
    {
        PutBytes(b, kCompositeClsid);
        Put32(b, 0x7FFFFFFF);
    }
    auto record = RecordOf(b);
    OSHARED::HyperlinkMoniker holder;
    holder.Load(*record);
    // Every moniker takes its 16-byte identifier: never more of them than
    // the bytes allow, and no deeper than the limit.
    std::function<size_t(const OSHARED::HyperlinkMoniker&, int)> count =
        [&](const OSHARED::HyperlinkMoniker& m, int depth)
    {
        EXPECT_LE(depth, OSHARED::kMaxMonikerDepth + 1);
        size_t n = 1;
        if (auto composite = std::dynamic_pointer_cast<OSHARED::CompositeMoniker>(m.data))
            for (const auto& child : composite->monikerArray)
                n += count(child, depth + 1);
        return n;
    };
    EXPECT_LE(count(holder, 0), b.size() / 16);
    EXPECT_TRUE(record->AtEnd());

    BufferReader stream(b);
    OSHARED::HyperlinkMoniker fromStream;
    fromStream.LoadFromStream(&stream);
    EXPECT_TRUE(fromStream.data);
}

TEST(Hyperlinks, RecordsOfRangesAndTooltips)
{
    Bytes b;
    PutBytes(b, {1, 0, 1, 0, 2, 0, 2, 0});
    PutBytes(b, Bytes(16, 0xAB));
    Put32(b, 2);
    Put32(b, 0x08);
    PutHyperlinkString(b, u"A1");
    XLS::HLink link;
    auto record = RecordOf(b);
    link.ParseFields(*record);
    EXPECT_TRUE(record->AtEnd());
    EXPECT_EQ(L"{ABABABAB-ABAB-ABAB-ABAB-ABABABABABAB}", link.hlinkClsid.Get());
    EXPECT_EQ(L"C2", link.ref8.ToA1Text());

    Bytes t;
    Put16(t, 0x0800);
    PutBytes(t, Bytes(8, 0));
    PutUtf16(t, u"ab");
    Put16(t, 0);
    PutUtf16(t, u"cd");
    XLS::HLinkTooltip tip;
    auto tipRecord = RecordOf(t);
    tip.ParseFields(*tipRecord);
    EXPECT_EQ(L"ab", tip.wzTooltip.Get());
}

// ---- shared features and option records -------------------------------------------------

namespace
{
    Bytes FrtHeaderBytes(uint16_t type)
    {
        Bytes b;
        Put16(b, type);
        Put16(b, 0);
        PutBytes(b, Bytes(8, 0));
        return b;
    }
}

TEST(Features, FeatureHeadersReadTheirDataByTypeAndPlace)
{
    Bytes smartTags = FrtHeaderBytes(0x0867);
    Put16(smartTags, 4);
    smartTags.push_back(0);
    Put32(smartTags, 0xFFFFFFFF);
    Put32(smartTags, 1);  // one smart-tag type
    Put32(smartTags, 0);
    Put32(smartTags, 9);
    for (int i = 0; i < 3; ++i)
        Put16(smartTags, 0);
    Put16(smartTags, 1);  // cbHdr
    Put16(smartTags, 2);  // sVer
    Put32(smartTags, 0);
    Put32(smartTags, 0xFFFFFFFF);  // strings: read while data remains
    Put16(smartTags, 0x8003);
    PutUtf16(smartTags, u"abc");
    Put16(smartTags, 0x0003);
    PutBytes(smartTags, {'d', 'e', 'f'});
    XLS::FeatHdr globals(1);
    auto record = RecordOf(smartTags);
    globals.ParseFields(*record);
    ASSERT_EQ(1u, globals.prop.factoidTypes.size());
    EXPECT_EQ(9u, globals.prop.factoidTypes[0].id);
    EXPECT_EQ(std::vector<std::wstring>({L"abc", L"def"}), globals.prop.stringTable);
    EXPECT_TRUE(record->AtEnd());
    XLS::FeatHdr sheet(0);
    auto again = RecordOf(smartTags);
    sheet.ParseFields(*again);
    EXPECT_TRUE(sheet.prop.factoidTypes.empty());
    EXPECT_EQ(19u, again->ReadOffset());
    auto copy = std::static_pointer_cast<XLS::FeatHdr>(globals.Clone());
    EXPECT_EQ(1u, copy->is_contained_in_globals);

    Bytes protection = FrtHeaderBytes(0x0867);
    Put16(protection, 2);
    protection.push_back(0);
    Put32(protection, 0);
    Put32(protection, 0x4401);
    XLS::FeatHdr noData;
    auto p = RecordOf(protection);
    noData.ParseFields(*p);
    EXPECT_FALSE(noData.protection.iprotObjects);
    XLS::EnhancedProtection options;
    auto o = RecordOf({0x01, 0x44, 0, 0});
    options.Load(*o);
    EXPECT_TRUE(options.iprotObjects && options.iprotSelLockedCells && options.iprotSelUnlockedCells);
    EXPECT_FALSE(options.iprotSort || options.iprotScenarios);
}

TEST(Features, SmartTagsProtectedRangesAndBoundedCounts)
{
    Bytes tags;
    Put32(tags, 5);
    tags.push_back(2);
    Put16(tags, 0x0002);
    Put16(tags, 7);
    Put16(tags, 0xFFFF);  // property count beyond the data
    Put16(tags, 0);
    Put32(tags, 1);
    Put32(tags, 2);
    XLS::FeatSmartTag smart;
    auto record = RecordOf(tags);
    smart.Load(*record);
    ASSERT_EQ(1u, smart.rgFactoid.size());
    EXPECT_TRUE(smart.rgFactoid[0].fXMLBased);
    EXPECT_FALSE(smart.rgFactoid[0].fDeleted);
    EXPECT_EQ(1u, smart.rgFactoid[0].propertyBag.properties.size());
    XLS::FeatSmartTag none;
    auto zero = RecordOf({0, 0, 0, 0, 0});
    none.Load(*zero);
    EXPECT_TRUE(none.rgFactoid.empty());

    Bytes range;
    Put32(range, 0);
    Put32(range, 0x1234);
    Put16(range, 1);
    range.push_back(0);
    range.push_back('t');
    XLS::FeatProtection ended;
    auto e = RecordOf(range);
    ended.Load(*e);
    EXPECT_FALSE(ended.sdContainerPresent);
    Put32(range, 40);
    PutBytes(range, Bytes(40, 9));
    XLS::FeatProtection withDescriptor;
    auto w = RecordOf(range);
    withDescriptor.Load(*w);
    EXPECT_TRUE(withDescriptor.sdContainerPresent && withDescriptor.sdContainer.sd.loaded);
}

TEST(Features, WorkbookOptionRecords)
{
    for (uint32_t cb : {20u, 21u, 22u})
    {
        Bytes b = FrtHeaderBytes(0x0863);
        Put32(b, cb);
        Put32(b, 0x30);
        PutBytes(b, {0x03, 0x06});
        XLS::BookExt ext;
        auto record = RecordOf(b);
        ext.ParseFields(*record);
        EXPECT_EQ(3, ext.mdFactoidDisplay);
        EXPECT_EQ(cb > 20, ext.grbit1.fShowInkAnnotation) << cb;
        EXPECT_EQ(cb > 21, ext.grbit2.fShowPivotChartFilter) << cb;
    }
    Bytes compat = FrtHeaderBytes(0x088C);
    Put32(compat, 2);
    XLS::Compat12 c;
    auto cr = RecordOf(compat);
    c.ParseFields(*cr);
    EXPECT_TRUE(c.fNoCompatChk);

    Bytes cmt = FrtHeaderBytes(0x0894);
    Put16(cmt, 0);
    Put16(cmt, 0);
    PutBytes(cmt, {0, 0});
    XLS::NameCmt nameCmt;
    auto nr = RecordOf(cmt);
    nameCmt.ParseFields(*nr);
    EXPECT_TRUE(nr->AtEnd());
    EXPECT_EQ(L"", nameCmt.name.text);
}

TEST(Strings, RichStringsAreWrittenAsRuns)
{
    auto info = NewInfo();
    for (int i = 0; i < 6; ++i)
        info->fonts.push_back(std::make_shared<XLS::Font>());
    XLS::XLUnicodeRichExtendedString s;
    s.global_info = info;
    s.text = L"abcdefghij";
    s.rgRun.resize(2);
    s.rgRun[0].ich = 0;
    s.rgRun[0].ifnt.value = 5;
    s.rgRun[1].ich = 5;
    s.rgRun[1].ifnt.value = 6;
    std::wostringstream out;
    s.WriteXlsx(out);
    EXPECT_EQ(L"<r><t xml:space=\"preserve\"></t></r>"
              L"<r><rPr><color indexed=\"0\"/></rPr><t xml:space=\"preserve\">abcde</t></r>"
              L"<r><rPr><color indexed=\"0\"/></rPr><t xml:space=\"preserve\">fghij</t></r>",
              out.str());

    // Fonts beyond the list write no properties; the text is escaped, then
    // written in the "_xHHHH_" form; run positions count UTF-16 units.
    XLS::XLUnicodeRichExtendedString t;
    t.global_info = info;
    t.text = std::wstring(L"<\x0001") + wchar_t(0x1F600) + L"_x0041_";
    t.rgRun.resize(1);
    t.rgRun[0].ich = 4;
    t.rgRun[0].ifnt.value = 99;
    std::wostringstream out2;
    t.WriteXlsx(out2);
    EXPECT_EQ(L"<r><t xml:space=\"preserve\">&lt; _xD83D__xDE00_</t></r>"
              L"<r><t xml:space=\"preserve\">_x005F_x0041_</t></r>",
              out2.str());
}
