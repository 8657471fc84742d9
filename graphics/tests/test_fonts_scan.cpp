// Font file scan and coverage walk, including damaged and oversized files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"
#include "fonts_test_support.h"
#include "tests/support/Files.h"

using namespace fonts_test;

namespace
{

    const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    std::vector<char> ReadAll(const char* path)
    {
        const std::string bytes = txtest::ReadFile(std::string(path));
        return std::vector<char>(bytes.begin(), bytes.end());
    }

    struct CCounter : NSFonts::CApplicationFontsSymbolsChecker
    {
        std::vector<int32_t> codes;
        void OnCodePoint(const int32_t& code, const uint32_t& glyph) override
        {
            EXPECT_NE(0u, glyph);
            codes.push_back(code);
        }
    };

}  // namespace

TEST(GraphicsFontsScan, DamagedFontFilesAreSkipped)
{
    CFontFixture fx({kSans});
    REQUIRE_FONTS(fx, 1);
    std::vector<char> sans = ReadAll(kSans);
    ASSERT_GT(sans.size(), 4096u);
    std::vector<std::wstring> files = {fx.Path("DejaVuSans.ttf")};
    auto add = [&](const std::string& name, const std::vector<char>& bytes)
    {
        ASSERT_TRUE(txtest::WriteFile((fx.dir / name).string(), std::string_view(bytes.data(), bytes.size())));
        files.push_back(fx.Path(name));
    };
    add("empty.ttf", {});
    add("head.ttf", std::vector<char>(sans.begin(), sans.begin() + 12));
    add("dir.ttf", std::vector<char>(sans.begin(), sans.begin() + 300));
    add("half.ttf", std::vector<char>(sans.begin(), sans.begin() + static_cast<ptrdiff_t>(sans.size() / 2)));
    std::mt19937 rng(7);
    std::vector<char> noise(20000);
    for (char& c : noise)
        c = static_cast<char>(rng());
    add("noise.ttf", noise);
    // A table directory whose offsets and lengths point far past the end.
    std::vector<char> bad = std::vector<char>(sans.begin(), sans.begin() + 2048);
    for (size_t i = 12; i + 16 <= 12 + 16 * 8; i += 16)
        for (size_t k = 8; k < 16; ++k)
            bad[i + k] = static_cast<char>(0x7F);
    add("offsets.ttf", bad);
    files.push_back(fx.Path("missing.ttf"));

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    EXPECT_EQ(0, fonts->InitFromFileList(files, 3));
    auto& records = fonts->GetFontList()->GetFaceRecords();
    // The intact font is catalogued; a truncated copy may still open in FreeType
    // but never crashes the scan.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(L"DejaVu Sans", records[0]->m_wsName);
    for (auto* r : records)
        EXPECT_EQ(L"DejaVu Sans", r->m_wsName);
    EXPECT_EQ(files.size(), 8u);  // unreadable files stay in the caller's list
    // Opening a damaged file by path fails cleanly too.
    NSFonts::IFontManager* manager = fonts->CreateFontManager();
    for (const char* name : {"empty.ttf", "noise.ttf", "offsets.ttf", "missing.ttf"})
    {
        EXPECT_EQ(0, manager->OpenFontFile(fx.Path(name), 0, 12, 96, 96)) << name;
        EXPECT_EQ(0, manager->LayoutText(L"abc", 0, 0));
    }
    manager->Release();
    fonts->Release();
}

TEST(GraphicsFontsScan, FilesOverTheSizeLimitAreDropped)
{
    CFontFixture fx({});
    ASSERT_FALSE(fx.dir.empty());
    auto sparse = [&](const std::string& name, uintmax_t size)
    {
        {
            std::ofstream(fx.dir / name, std::ios::binary);
        }
        fs::resize_file(fx.dir / name, size);
        return fx.Path(name);
    };
    std::wstring over = sparse("over.ttf", 100000001);
    std::wstring exact = sparse("exact.ttf", 100000000);
    std::vector<std::wstring> files = {over, exact};
    CFontList list;
    EXPECT_EQ(0, list.ScanFontFiles(files, 3));
    EXPECT_EQ(std::vector<std::wstring>({exact}), files);
    EXPECT_TRUE(list.GetFaceRecords().empty());

    // The coverage walk's fixed buffer is never overrun by a larger file.
    CCounter counter;
    NSFonts::CApplicationFontsSymbols walker;
    walker.CheckSymbols(over, 0, &counter);
    EXPECT_TRUE(counter.codes.empty());
}

TEST(GraphicsFontsScan, DfontFlagSkipsOnlyNamesEndingInDfont)
{
    CFontFixture fx({});
    ASSERT_FALSE(fx.dir.empty());
    std::error_code ec;
    fs::copy_file(kSans, fx.dir / "a.dfont", ec);
    ASSERT_FALSE(ec) << fonts_test::kFontsMissing;
    fs::copy_file(kSans, fx.dir / "b.dfont.ttf");
    for (int flags : {0, 2})
    {
        std::vector<std::wstring> files = {fx.Path("a.dfont"), fx.Path("b.dfont.ttf")};
        CFontList list;
        EXPECT_EQ(0, list.ScanFontFiles(files, flags));
        ASSERT_EQ(flags ? 1u : 2u, list.GetFaceRecords().size()) << flags;
        EXPECT_EQ(fx.Path("b.dfont.ttf"), list.GetFaceRecords().back()->m_wsPath);
    }
}

TEST(GraphicsFontsScan, CoverageWalkReportsEveryMappedCode)
{
    CFontFixture fx({kSans});
    REQUIRE_FONTS(fx, 1);
    NSFonts::CApplicationFontsSymbols walker;
    CCounter all;
    walker.CheckSymbols(fx.Path("DejaVuSans.ttf"), 0, &all);
    ASSERT_GT(all.codes.size(), 3000u);
    EXPECT_NE(all.codes.end(), std::find(all.codes.begin(), all.codes.end(), 0x41));
    EXPECT_NE(all.codes.end(), std::find(all.codes.begin(), all.codes.end(), 0x3A9));
    EXPECT_EQ(all.codes.end(), std::find(all.codes.begin(), all.codes.end(), 0x4E00));
    // Ascending within the first (Unicode) map.
    EXPECT_LT(all.codes[0], all.codes[1]);

    for (auto [path, index] : {std::pair{fx.Path("DejaVuSans.ttf"), 3}, std::pair{fx.Path("nothing.ttf"), 0}})
    {
        CCounter none;
        walker.CheckSymbols(path, index, &none);
        EXPECT_TRUE(none.codes.empty());
    }
}
