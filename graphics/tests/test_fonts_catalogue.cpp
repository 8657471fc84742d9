// Font catalogue: scan, catalogue file round trip, damaged catalogue files,
// range table, selection and the built-in dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"
#include "fonts_test_support.h"
#include "platform/bedrock/ByteCursor.h"
#include "tests/support/Files.h"

using namespace fonts_test;

namespace
{

    struct CatalogueDeleter
    {
        void operator()(NSFonts::IApplicationFonts* p) const { p->Release(); }
    };
    using CataloguePtr = std::unique_ptr<NSFonts::IApplicationFonts, CatalogueDeleter>;

    CataloguePtr ScanFixture(const CFontFixture& fx, int32_t flags = 3)
    {
        CataloguePtr fonts(NSFonts::NSApplication::Create());
        std::vector<std::wstring> files;
        for (const auto& n : fx.linked)
            files.push_back(fx.Path(n));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(0, fonts->InitFromFileList(files, flags));
        return fonts;
    }

    CFontList& ListOf(NSFonts::IApplicationFonts* fonts) { return *static_cast<CFontList*>(fonts->GetFontList()); }

    std::vector<uint8_t> Serialize(NSFonts::IFontList* list, const std::wstring& prefix, bool namesOnly, int32_t utf8)
    {
        uint8_t* buffer = nullptr;
        int32_t size = 0;
        EXPECT_EQ(0, list->SerializeToBuffer(&buffer, &size, prefix, namesOnly, utf8));
        std::vector<uint8_t> out(buffer, buffer + size);
        delete[] buffer;
        return out;
    }

    void ExpectSameRecord(const CFontFaceRecord& a, const CFontFaceRecord& b)
    {
        EXPECT_EQ(a.m_wsName, b.m_wsName);
        EXPECT_EQ(a.m_wsPath, b.m_wsPath);
        EXPECT_EQ(a.m_lIndex, b.m_lIndex);
        EXPECT_EQ(a.m_bBold, b.m_bBold);
        EXPECT_EQ(a.m_bItalic, b.m_bItalic);
        EXPECT_EQ(a.m_bIsFixed, b.m_bIsFixed);
        EXPECT_EQ(a.m_aPanose, b.m_aPanose);
        EXPECT_EQ(a.m_ulUnicodeRange1, b.m_ulUnicodeRange1);
        EXPECT_EQ(a.m_ulUnicodeRange4, b.m_ulUnicodeRange4);
        EXPECT_EQ(a.m_ulCodePageRange1, b.m_ulCodePageRange1);
        EXPECT_EQ(a.m_ulCodePageRange2, b.m_ulCodePageRange2);
        EXPECT_EQ(a.m_usWeigth, b.m_usWeigth);
        EXPECT_EQ(a.m_usWidth, b.m_usWidth);
        EXPECT_EQ(a.m_sFamilyClass, b.m_sFamilyClass);
        EXPECT_EQ(a.m_eFontFormat, b.m_eFontFormat);
        EXPECT_EQ(a.m_shAvgCharWidth, b.m_shAvgCharWidth);
        EXPECT_EQ(a.m_shAscent, b.m_shAscent);
        EXPECT_EQ(a.m_shDescent, b.m_shDescent);
        EXPECT_EQ(a.m_shLineGap, b.m_shLineGap);
        EXPECT_EQ(a.m_shXHeight, b.m_shXHeight);
        EXPECT_EQ(a.m_shCapHeight, b.m_shCapHeight);
        EXPECT_EQ(a.m_arNamesAdditional, b.m_arNamesAdditional);
    }

    void PutBytes(std::vector<uint8_t>& b, const void* data, size_t n)
    {
        size_t at = b.size();
        b.resize(at + n);
        std::memcpy(b.data() + at, data, n);
    }
    void PutInt(std::vector<uint8_t>& b, int32_t v) { PutBytes(b, &v, 4); }
    void PutStr(std::vector<uint8_t>& b, const std::string& s)
    {
        PutInt(b, static_cast<int32_t>(s.size()));
        PutBytes(b, s.data(), s.size());
    }
    // One record in the file's UTF-8 form.
    std::vector<uint8_t> MakeRecord(const std::string& name, const std::string& path, int32_t bold, int32_t italic,
                                    int32_t panoseLength = 10)
    {
        std::vector<uint8_t> b;
        PutStr(b, name);
        PutInt(b, 0);
        PutStr(b, path);
        PutInt(b, 0);
        PutInt(b, italic);
        PutInt(b, bold);
        PutInt(b, 0);
        PutInt(b, panoseLength);
        b.insert(b.end(), 10, 2);
        b.insert(b.end(), 24, 0);
        b.insert(b.end(), 20, 1);
        return b;
    }

}  // namespace

TEST(GraphicsFontsCatalogue, EmptyListSerialisesToZeroCount)
{
    CataloguePtr fonts(NSFonts::NSApplication::Create());
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0}), Serialize(fonts->GetFontList(), L"", false, 1));
}

TEST(GraphicsFontsCatalogue, ScanRecordsFacesWithScaledMetrics)
{
    CFontFixture fx(StandardFonts());
    REQUIRE_FONTS(fx, 12);
    CataloguePtr fonts = ScanFixture(fx);
    auto& records = fonts->GetFontList()->GetFaceRecords();
    ASSERT_EQ(12u, records.size());
    auto sans = ListOf(fonts.get()).FacesNamed(L"Liberation Sans");
    ASSERT_EQ(4u, sans.size());
    EXPECT_EQ(1, sans[0]->m_bBold);  // scanned in path order: Bold, BoldItalic, Italic, Regular
    const CFontFaceRecord* regular = nullptr;
    for (auto* r : sans)
        if (!r->m_bBold && !r->m_bItalic) regular = r;
    ASSERT_NE(nullptr, regular);
    EXPECT_EQ(L"Regular", regular->m_wsStyle);
    EXPECT_EQ(400, regular->m_usWeigth);
    EXPECT_EQ(5, regular->m_usWidth);
    EXPECT_EQ(1, regular->m_eFontFormat);
    // Liberation Sans is metric-compatible with Arial: typographic ascender
    // 1491 of 2048 units gives 728 thousandths.
    EXPECT_EQ(728, regular->m_shAscent);
    EXPECT_EQ(0, regular->m_bIsFixed);
    EXPECT_TRUE(regular->m_ulCodePageRange1 & 1u);
    auto mono = ListOf(fonts.get()).FacesNamed(L"DejaVu Sans Mono");
    ASSERT_EQ(1u, mono.size());
    EXPECT_EQ(4, mono[0]->m_bIsFixed);
    EXPECT_TRUE(ListOf(fonts.get()).FacesNamed(L"liberation sans").empty());
}

TEST(GraphicsFontsCatalogue, AddFaceDropsEqualRecords)
{
    CFontList list;
    auto make = [](int32_t index)
    {
        auto* r = new CFontFaceRecord();
        r->m_wsName = L"A";
        r->m_wsPath = L"/f.ttf";
        r->m_lIndex = index;
        return r;
    };
    list.AddFace(make(0));
    list.AddFace(make(5));  // differs only in face index: dropped
    auto* other = make(0);
    other->m_bBold = 1;
    list.AddFace(other);
    EXPECT_EQ(2u, list.GetFaceRecords().size());
}

TEST(GraphicsFontsCatalogue, SelectionFileRoundTripsThroughFolderStartUp)
{
    CFontFixture fx(StandardFonts());
    REQUIRE_FONTS(fx, 12);
    CataloguePtr fonts = ScanFixture(fx);
    std::vector<uint8_t> bytes = Serialize(fonts->GetFontList(), L"", false, -1);
    CFontFixture out({});
    ASSERT_TRUE(txtest::WriteFile((out.dir / "font_selection.bin").string(), bytes));
    // A font file in the folder too: with the catalogue flag only the file's
    // records are loaded.
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", out.dir / "Extra.ttf");

    CataloguePtr loaded(NSFonts::NSApplication::Create());
    loaded->InitFromFolder(out.Folder(), true);
    auto& a = fonts->GetFontList()->GetFaceRecords();
    auto& b = loaded->GetFontList()->GetFaceRecords();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
    {
        ExpectSameRecord(*a[i], *b[i]);
        EXPECT_TRUE(b[i]->m_wsStyle.empty());
    }
    CataloguePtr scanned(NSFonts::NSApplication::Create());
    scanned->InitFromFolder(out.Folder(), false);
    ASSERT_EQ(1u, scanned->GetFontList()->GetFaceRecords().size());
    EXPECT_EQ(L"DejaVu Serif", scanned->GetFontList()->GetFaceRecords()[0]->m_wsName);
}

TEST(GraphicsFontsCatalogue, WriterReducesPaths)
{
    CFontList list;
    auto* r = new CFontFaceRecord();
    r->m_wsName = L"N";
    r->m_wsPath = L"/base/sub/font.ttf";
    list.AddFace(r);
    struct Case
    {
        std::wstring prefix;
        bool namesOnly;
        std::string stored;
    } cases[] = {{L"", false, "/base/sub/font.ttf"},
                 {L"", true, "font.ttf"},
                 {L"/base/", true, "sub/font.ttf"},
                 {L"/other", true, "font.ttf"}};
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = Serialize(&list, c.prefix, c.namesOnly, 1);
        // count, name (4 + 1), alt count, path length at offset 13.
        ASSERT_GE(bytes.size(), 17u + c.stored.size());
        const int32_t len = static_cast<int32_t>(NSBinary::LoadU32(&bytes[13]));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(&bytes[17]), static_cast<size_t>(len)), c.stored);
        EXPECT_EQ(bytes.size(), 4u + 5 + 4 + 4 + c.stored.size() + 74);
    }
    // The wide form: 2 x characters + 2 per string, no alternative names.
    std::vector<uint8_t> wide = Serialize(&list, L"", false, 0);
    EXPECT_EQ(wide.size(), 4u + (4 + 2 * 1 + 2) + (4 + 2 * 18 + 2) + 74);
}

TEST(GraphicsFontsCatalogue, ReaderFixesSeparatorsAndBareNames)
{
    std::vector<uint8_t> file;
    PutInt(file, 2);
    std::vector<uint8_t> r1 = MakeRecord("A", "C:\\fonts\\a.ttf", 0, 0);
    std::vector<uint8_t> r2 = MakeRecord("B", "b.ttf", 1, 0);
    PutBytes(file, r1.data(), r1.size());
    PutBytes(file, r2.data(), r2.size());
    CFontList list;
    ASSERT_TRUE(list.LoadSelectionBuffer(file.data(), file.size(), L"/cat"));
    ASSERT_EQ(2u, list.GetFaceRecords().size());
    EXPECT_EQ(L"C:/fonts/a.ttf", list.GetFaceRecords()[0]->m_wsPath);
    EXPECT_EQ(L"/cat/b.ttf", list.GetFaceRecords()[1]->m_wsPath);
    EXPECT_EQ(1, list.GetFaceRecords()[1]->m_bBold);
    EXPECT_EQ(0, list.GetFaceRecords()[1]->m_bItalic);
}

TEST(GraphicsFontsCatalogue, DamagedSelectionFilesAreRejectedWhole)
{
    std::vector<uint8_t> good;
    PutInt(good, 2);
    for (const char* n : {"A", "B"})
    {
        std::vector<uint8_t> r = MakeRecord(n, "/x.ttf", 0, 0);
        PutBytes(good, r.data(), r.size());
    }
    {
        CFontList list;
        ASSERT_TRUE(list.LoadSelectionBuffer(good.data(), good.size(), L"/f"));
        EXPECT_EQ(2u, list.GetFaceRecords().size());
    }
    // Every truncation inside the records: nothing is loaded, nothing read past the end.
    for (size_t cut = 0; cut < good.size(); ++cut)
    {
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut));
        CFontList list;
        EXPECT_FALSE(list.LoadSelectionBuffer(part.data(), part.size(), L"/f")) << cut;
        EXPECT_TRUE(list.GetFaceRecords().empty());
    }
    auto patched = [&](size_t offset, int32_t value)
    {
        std::vector<uint8_t> b = good;
        NSBinary::StoreU32(&b[offset], static_cast<uint32_t>(value));
        return b;
    };
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"record count 0x7FFFFFFF", patched(0, 0x7FFFFFFF)},
        {"negative record count", patched(0, -1)},
        {"name length past the end", patched(4, 0x7FFFFFF0)},
        {"negative name length", patched(4, -5)},
        {"alternative name count 0x40000000", patched(9, 0x40000000)},
        {"path length past the end", patched(13, 1000000)},
        {"PANOSE length 11", patched(4 + 5 + 4 + 10 + 16, 11)},
    };
    for (const Case& c : cases)
    {
        CFontList list;
        EXPECT_FALSE(list.LoadSelectionBuffer(c.bytes.data(), c.bytes.size(), L"/f")) << c.what;
        EXPECT_TRUE(list.GetFaceRecords().empty()) << c.what;
    }
}

TEST(GraphicsFontsCatalogue, DamagedSelectionFileFallsBackToScan)
{
    CFontFixture fx({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    REQUIRE_FONTS(fx, 1);
    std::vector<uint8_t> bad;
    PutInt(bad, 1000000);
    bad.resize(100, 0xEE);
    ASSERT_TRUE(txtest::WriteFile((fx.dir / "font_selection.bin").string(), bad));
    CataloguePtr fonts(NSFonts::NSApplication::Create());
    fonts->InitFromFolder(fx.Folder(), true);
    ASSERT_EQ(1u, fonts->GetFontList()->GetFaceRecords().size());
    EXPECT_EQ(L"DejaVu Sans", fonts->GetFontList()->GetFaceRecords()[0]->m_wsName);

    // A catalogue file of zero records: the list stays empty, no scan.
    ASSERT_TRUE(txtest::WriteFile((fx.dir / "font_selection.bin").string(), {0, 0, 0, 0}));
    CataloguePtr empty(NSFonts::NSApplication::Create());
    empty->InitFromFolder(fx.Folder(), true);
    EXPECT_TRUE(empty->GetFontList()->GetFaceRecords().empty());
}

TEST(GraphicsFontsCatalogue, RangeTableLookupAndCache)
{
    std::vector<uint8_t> table;
    PutInt(table, 3);
    for (auto [name, first, last] :
         {std::tuple{"Latin", 32, 126}, std::tuple{"Greek", 0x370, 0x3FF}, std::tuple{"CJK", 0x4E00, 0x9FFF}})
    {
        PutStr(table, name);
        PutInt(table, first);
        PutInt(table, last);
    }
    CataloguePtr fonts(NSFonts::NSApplication::Create());
    CFontList& list = ListOf(fonts.get());
    EXPECT_EQ(L"", list.RangeFontName(65));
    fonts->LoadFontListTail(table.data(), static_cast<int64_t>(table.size()));
    struct
    {
        int32_t code;
        const wchar_t* name;
    } cases[] = {{32, L"Latin"},   {126, L"Latin"},  {127, L""},    {0x370, L"Greek"}, {0x3FF, L"Greek"},
                 {0x4E00, L"CJK"}, {0x9FFF, L"CJK"}, {0xA000, L""}, {-5, L""},         {0x10FFFF, L""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.name, list.RangeFontName(c.code)) << c.code;
    size_t cached = list.GetRangeCacheSize();
    EXPECT_EQ(L"Greek", list.RangeFontName(0x380));
    EXPECT_EQ(cached, list.GetRangeCacheSize());  // answered from the cache

    // A tail appended to a catalogue file is read with it.
    std::vector<uint8_t> file;
    PutInt(file, 0);
    PutBytes(file, table.data(), table.size());
    CFontList withTail;
    ASSERT_TRUE(withTail.LoadSelectionBuffer(file.data(), file.size(), L"/f"));
    EXPECT_EQ(L"CJK", withTail.RangeFontName(0x5000));

    // Overlong entry count: refused, table empty.
    std::vector<uint8_t> bad = table;
    int32_t huge = 0x7FFFFFFF;
    std::memcpy(bad.data(), &huge, 4);
    CFontList damaged;
    EXPECT_FALSE(damaged.LoadTrailingTable(bad.data(), bad.size()));
    EXPECT_EQ(L"", damaged.RangeFontName(65));
    bad.resize(table.size() - 3);
    std::memcpy(bad.data(), &table[0], 4);
    EXPECT_FALSE(damaged.LoadTrailingTable(bad.data(), bad.size()));
}
