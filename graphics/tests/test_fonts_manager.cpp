// Font manager, font file, glyph run and face cache over real fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontList.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/FontStreams.h"
#include "graphics/fonts/Fonts.h"
#include "fonts_test_support.h"

using namespace fonts_test;

namespace
{

    struct CManagerFixture
    {
        CFontFixture fx{StandardFonts()};
        NSFonts::IApplicationFonts* fonts = nullptr;
        CFontManager* manager = nullptr;
        CManagerFixture()
        {
            fonts = NSFonts::NSApplication::Create();
            std::vector<std::wstring> files;
            for (const auto& n : fx.linked)
                files.push_back(fx.Path(n));
            std::sort(files.begin(), files.end());
            EXPECT_EQ(0, fonts->InitFromFileList(files, 3));
            manager = static_cast<CFontManager*>(fonts->CreateFontManager());
        }
        ~CManagerFixture()
        {
            manager->Release();
            fonts->Release();
        }
        CFontFile* Font() { return manager->GetCurrentFontFile(); }
    };

    struct CRecordingPath : NSFonts::ISimpleGraphicsPath
    {
        int moves = 0, lines = 0, curves = 0, closes = 0;
        bool _MoveTo(double, double) override { return ++moves; }
        bool _LineTo(double, double) override { return ++lines; }
        bool _CurveTo(double, double, double, double, double, double) override { return ++curves; }
        bool _Close() override { return ++closes; }
    };

}  // namespace

TEST(GraphicsFontsManager, BareManagerOpensOnlyThroughAGivenCache)
{
    CFontFixture fx({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    REQUIRE_FONTS(fx, 1);
    NSFonts::IFontManager* bare = NSFonts::NSFontManager::Create();
    EXPECT_EQ(0, bare->SelectFontByName(L"DejaVu Sans", 12, 0, 96, 96));
    EXPECT_EQ(0, bare->OpenFontFile(fx.Path("DejaVuSans.ttf"), 0, 12, 96, 96));
    EXPECT_EQ(0, bare->LayoutText(L"abc", 0, 0));
    double em = 0, asc = 1, desc = 1;
    bare->GetVerticalMetrics(em, asc, desc);
    EXPECT_EQ(2048, em);
    EXPECT_EQ(0, asc);
    EXPECT_EQ(0, desc);
    EXPECT_EQ(0, bare->SetDeviceMatrix(2, 0, 0, 2, 0, 0));

    NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
    EXPECT_EQ(0, bare->OpenFontFileInCache(cache, fx.Path("DejaVuSans.ttf"), 0, 12, 96, 96));  // no streams yet
    NSFonts::IApplicationFontStreams* streams = NSFonts::NSApplicationFontStream::Create();
    cache->AttachStreams(streams);
    EXPECT_EQ(1, bare->OpenFontFileInCache(cache, fx.Path("DejaVuSans.ttf"), 0, 12, 96, 96));
    EXPECT_EQ(L"DejaVu Sans", bare->GetFamilyName());
    EXPECT_EQ(L"TrueType", bare->GetFormatName());
    EXPECT_EQ(1, bare->LayoutText(L"Hi", 0, 0));
    bare->Release();  // the manager lets go of its font before the cache goes
    cache->Release();
    streams->Release();
}

TEST(GraphicsFontsManager, EmulationFollowsTheRequestAsSelectionLeavesIt)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Mono", 12, 3, 96, 96));
    EXPECT_EQ(1, m.Font()->m_bBoldEmulation);
    EXPECT_EQ(1, m.Font()->m_bItalicEmulation);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Mono", 12, 0, 96, 96));
    EXPECT_EQ(0, m.Font()->m_bBoldEmulation);
    EXPECT_EQ(0, m.Font()->m_bItalicEmulation);
    // "Arial" is in the dictionary: completion clears bold and italic.
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Arial", 12, 3, 96, 96));
    EXPECT_EQ(0, m.Font()->m_bBoldEmulation);
    EXPECT_EQ(0, m.Font()->m_bItalicEmulation);
}

TEST(GraphicsFontsManager, LayoutPlacesGlyphsAlongTheRun)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"DejaVu Sans", 12, 0, 96, 96));
    m.manager->SetLetterSpacing(2);
    ASSERT_EQ(1, m.manager->LayoutText(L"AV", 10, 20));
    CGlyphRun& run = m.manager->GetRun();
    ASSERT_EQ(2, run.GetGlyphCount());
    GlyphEntry a = m.manager->GetGlyphEntry(L'A');
    GlyphEntry v = m.manager->GetGlyphEntry(L'V');
    EXPECT_GT(a.fAdvanceX, 5.f);
    EXPECT_FLOAT_EQ(a.fAdvanceX + 2, run.m_arGlyphs[1].fX);
    EXPECT_FLOAT_EQ(0, run.m_arGlyphs[1].fY);
    EXPECT_FLOAT_EQ(10 + a.fAdvanceX + v.fAdvanceX + 4, run.m_fEndX);
    NSFonts::CRunBox box = m.manager->MeasureRun();
    EXPECT_FLOAT_EQ(10, box.fLeft);
    EXPECT_FLOAT_EQ(run.m_fEndX, box.fRight);
    EXPECT_LT(box.fTop, 20);

    PlacedGlyph* g = nullptr;
    float x = 0, y = 0;
    ASSERT_EQ(1, m.manager->NextPlacedGlyph(g, x, y));
    EXPECT_EQ(0, g->eState);
    ASSERT_NE(nullptr, g->oBitmap.pData);
    EXPECT_FLOAT_EQ(10 + g->oBitmap.nLeft, x);
    EXPECT_FLOAT_EQ(20 - g->oBitmap.nTop, y);
    ASSERT_EQ(1, m.manager->NextPlacedGlyph(g, x, y));
    EXPECT_EQ(0, m.manager->NextPlacedGlyph(g, x, y));

    // Surrogate pairs combine; a lone high surrogate at the end stays.
    ASSERT_EQ(
        1, m.manager->LayoutTextMetrics(std::wstring{L'A', wchar_t(0xD83D), wchar_t(0xDE00), wchar_t(0xD800)}, 0, 0));
    ASSERT_EQ(3, run.GetGlyphCount());
    EXPECT_EQ(0x41, run.m_arGlyphs[0].lCode);
    EXPECT_EQ(0x1F600, run.m_arGlyphs[1].lCode);
    EXPECT_EQ(0xD800, run.m_arGlyphs[2].lCode);

    // Codes outside the code space are laid out but never cached.
    int32_t codes[] = {0x41, 0x7FFFFFFF, -3};
    EXPECT_EQ(1, m.manager->LayoutCodes(codes, 3, 0, 0));
    m.manager->CloseFont();
    EXPECT_EQ(0, m.manager->LayoutText(L"A", 0, 0));
}

TEST(GraphicsFontsManager, BoldEmulationWidensBitmapsAndAdvances)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Mono", 20, 0, 96, 96));
    m.manager->LayoutChar(L'H', 0, 0);
    PlacedGlyph plain = m.manager->GetRun().m_arGlyphs[0];
    GlyphEntry plainEntry = m.manager->GetGlyphEntry(L'H');
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Mono", 20, 1, 96, 96));
    m.manager->LayoutChar(L'H', 0, 0);
    PlacedGlyph bold = m.manager->GetRun().m_arGlyphs[0];
    EXPECT_EQ(plain.oBitmap.nWidth + 1, bold.oBitmap.nWidth);
    EXPECT_FLOAT_EQ(plainEntry.fAdvanceX + 1, m.manager->GetGlyphEntry(L'H').fAdvanceX);
}

TEST(GraphicsFontsManager, AbsurdSizesGetNoGlyphBitmap)
{
    // A damaged document may ask for any font size: a glyph tens of thousands
    // of pixels across is not rasterised (it would take seconds and gigabytes),
    // while its metrics are still laid out. Ordinary sizes keep their bitmaps.
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    struct Case
    {
        double size;
        bool bitmap;
    };
    for (const Case& c : {Case{12, true}, Case{2000, true}, Case{20000, false}})
    {
        for (int style : {0, 1})
        {  // plain and with bold emulation
            ASSERT_EQ(1, m.manager->SelectFontByName(L"DejaVu Sans", c.size, style, 96, 96)) << c.size;
            auto start = std::chrono::steady_clock::now();
            ASSERT_EQ(1, m.manager->LayoutText(L"W@", 0, 0)) << c.size;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.size;
            PlacedGlyph* g = nullptr;
            float x = 0, y = 0;
            ASSERT_EQ(1, m.manager->NextPlacedGlyph(g, x, y));
            EXPECT_EQ(c.bitmap, g->oBitmap.pData != nullptr) << c.size << " style " << style;
            EXPECT_GT(m.manager->GetGlyphEntry(L'W').fAdvanceX, c.size / 2) << c.size;
        }
    }
}

TEST(GraphicsFontsManager, OutlinesCloseAllButTheLastContour)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"DejaVu Sans", 12, 0, 72, 72));
    ASSERT_EQ(1, m.manager->LayoutTextMetrics(L"O", 0, 0));
    CRecordingPath path;
    ASSERT_EQ(1, m.manager->GetRunOutline(&path));
    EXPECT_EQ(2, path.moves);
    EXPECT_EQ(1, path.closes);
    EXPECT_GT(path.curves, 4);
    EXPECT_EQ(0, m.manager->GetRunOutline(nullptr));
}

TEST(GraphicsFontsManager, MissingCharactersUseTheRangeFontThenTheDefaultGlyph)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    const int32_t king = 0x2654;  // in DejaVu Sans, not in Liberation Sans
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Sans", 12, 0, 96, 96));
    GlyphEntry missing = m.manager->GetGlyphEntry(king);
    EXPECT_EQ(1, missing.eState);

    std::vector<uint8_t> table;
    auto put = [&table](int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            table.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    const std::string name = "DejaVu Sans";
    put(1);
    put(static_cast<int32_t>(name.size()));
    table.insert(table.end(), name.begin(), name.end());
    put(0x2600);
    put(0x26FF);
    m.fonts->LoadFontListTail(table.data(), static_cast<int64_t>(table.size()));
    ASSERT_EQ(1, m.manager->SelectFontByName(L"Liberation Sans", 13, 0, 96, 96));
    ASSERT_EQ(1, m.manager->LayoutText(std::wstring(1, wchar_t(king)), 0, 0));
    const PlacedGlyph& g = m.manager->GetRun().m_arGlyphs[0];
    EXPECT_EQ(0, g.eState);
    EXPECT_TRUE(g.bHasBitmap);
    EXPECT_EQ(L"Liberation Sans", m.manager->GetFamilyName());

    // A range that names the current face itself gives no fallback.
    table.clear();
    put(1);
    put(static_cast<int32_t>(name.size()));
    table.insert(table.end(), name.begin(), name.end());
    put(0x4E00);
    put(0x9FFF);
    m.fonts->LoadFontListTail(table.data(), static_cast<int64_t>(table.size()));
    ASSERT_EQ(1, m.manager->SelectFontByName(L"DejaVu Sans", 13, 0, 96, 96));
    CFontFile* current = m.Font();
    ASSERT_EQ(1, m.manager->LayoutText(std::wstring(1, wchar_t(0x4E00)), 0, 0));
    EXPECT_EQ(1, m.manager->GetRun().m_arGlyphs[0].eState);
    EXPECT_EQ(current, m.Font());
}

TEST(GraphicsFontsManager, ScaleSizeForDpiAndSubpixelModes)
{
    NSFonts::IFontManager* bare = NSFonts::NSFontManager::Create();
    struct
    {
        double size, dpi, load, expected;
    } cases[] = {{12, 0, 0, 12}, {12, 96, 0, 16}, {12, 0, 96, 9}, {12, 144, 72, 24}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, bare->ScaleSizeForDpi(c.size, c.dpi, c.load));
    auto* cm = static_cast<CFontManager*>(bare);
    bare->SetSubpixelMode(true, true);
    EXPECT_EQ(3, cm->GetRenderMode());
    bare->SetSubpixelMode(false, true);
    EXPECT_EQ(4, cm->GetRenderMode());
    NSBase::Release(bare);
}

TEST(GraphicsFontsManager, FaceCacheKeysCapacityAndUnreadableFiles)
{
    CFontFixture fx(StandardFonts());
    REQUIRE_FONTS(fx, 12);
    NSFonts::IApplicationFontStreams* streams = NSFonts::NSApplicationFontStream::Create();
    auto* cache = static_cast<CFontsCache*>(NSFonts::NSFontCache::Create());
    NSFonts::CLibrary lib;
    EXPECT_EQ(nullptr, cache->GetOrLoadFont(lib, fx.Path("DejaVuSans.ttf"), 0, 12));
    EXPECT_EQ(0u, static_cast<CApplicationFontStreams*>(streams)->GetCount());  // file untouched
    cache->AttachStreams(streams);
    CFontFile* a = cache->GetOrLoadFont(lib, fx.Path("DejaVuSans.ttf"), 0, 12);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, cache->GetOrLoadFont(lib, fx.Path("DejaVuSans.ttf"), 0, 12.004));
    CFontFile* b = cache->GetOrLoadFont(lib, fx.Path("DejaVuSans.ttf"), 0, 12.01);
    EXPECT_NE(a, b);
    EXPECT_EQ(nullptr, cache->GetOrLoadFont(lib, fx.Path("DejaVuSans.ttf"), 7, 12));  // no such face
    EXPECT_EQ(nullptr, cache->GetOrLoadFont(lib, fx.Path("none.ttf"), 0, 12));
    EXPECT_EQ(nullptr, cache->GetOrLoadFont(lib, fx.Path("none.ttf"), 0, 12));
    EXPECT_EQ(-1, cache->SetCapacity(0));
    EXPECT_EQ(-1, cache->SetCapacity(-4));
    cache->RemoveAll();

    EXPECT_EQ(3, cache->SetCapacity(3));
    const char* files[] = {"DejaVuSans.ttf", "DejaVuSerif.ttf", "Carlito-Regular.ttf", "LiberationMono-Regular.ttf"};
    CFontFile* first = cache->GetOrLoadFont(lib, fx.Path(files[0]), 0, 10);
    first->AddRef();  // kept alive by its user although the cache evicts it
    for (int i = 1; i < 4; ++i)
        ASSERT_NE(nullptr, cache->GetOrLoadFont(lib, fx.Path(files[i]), 0, 10));
    EXPECT_EQ(3u, cache->GetCount());
    EXPECT_EQ("Book", first->GetFaceStyleName());
    first->Release();
    CFontFile* again = cache->GetOrLoadFont(lib, fx.Path(files[0]), 0, 10);
    EXPECT_NE(nullptr, again);
    EXPECT_EQ(3u, cache->GetCount());
    cache->Release();
    streams->Release();
}

TEST(GraphicsFontsManager, DeviceMatrixChangesClearTheGlyphCacheOnlyWhenLinear)
{
    CManagerFixture m;
    REQUIRE_FONTS(m.fx, 12);
    ASSERT_EQ(1, m.manager->SelectFontByName(L"DejaVu Sans", 12, 0, 96, 96));
    CFontFile* f = m.Font();
    EXPECT_FALSE(f->SetDeviceMatrix(1, 0, 0, 1, 0, 0));
    m.manager->LayoutText(L"x", 0, 0);
    EXPECT_FALSE(f->m_arGlyphs.empty());
    EXPECT_TRUE(f->SetDeviceMatrix(1, 0, 0, 1, 5, 5));
    EXPECT_FALSE(f->m_arGlyphs.empty());
    EXPECT_TRUE(f->SetDeviceMatrix(2, 0, 0, 2, 5, 5));
    EXPECT_TRUE(f->m_arGlyphs.empty());
    EXPECT_EQ(1, f->m_bNeedsCombined);
    m.manager->LayoutText(L"x", 0, 0);
    EXPECT_FALSE(f->m_arGlyphs.empty());
}
