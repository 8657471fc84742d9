// The page-command stream player, the raster page output, the image cache
// and the image object.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/ImageFilesCache.h"
#include "graphics/renderer/MetafileToRenderer.h"
#include "graphics/renderer/MetafileToRendererRaster.h"
#include "graphics/renderer/PageCommands.h"
#include "renderer_test_support.h"

using namespace renderer_test;
using NSWebdeskBinToPdf::CMetafileToRenderterRaster;

namespace
{

    // Records the calls the player makes.
    class Recorder : public CGraphicsRenderer
    {
    public:
        std::vector<std::string> calls;
        int typeCode = 16;
        int get_Type(int* t) override
        {
            calls.push_back("type");
            *t = typeCode;
            return 0;
        }
        int BeginCommand(const unsigned int& c) override
        {
            calls.push_back("begin" + std::to_string(c));
            return CGraphicsRenderer::BeginCommand(c);
        }
        int EndCommand(const unsigned int& c) override
        {
            calls.push_back("end" + std::to_string(c));
            return CGraphicsRenderer::EndCommand(c);
        }
        int PathCommandEnd() override
        {
            calls.push_back("pathend");
            return 0;
        }
        int PathCommandStart() override
        {
            calls.push_back("pathstart");
            return 0;
        }
        int PenDashPattern(double* p, int n) override
        {
            calls.push_back("dash" + std::to_string(n));
            return CGraphicsRenderer::PenDashPattern(p, n);
        }
        int put_PenDashStyle(const unsigned char& s) override
        {
            calls.push_back("dashstyle" + std::to_string(s));
            return 0;
        }
        int put_BrushGradientColors(int* c, double*, int n) override
        {
            calls.push_back("gradient" + std::to_string(n) + (c ? "" : "null"));
            return 0;
        }
        int put_BrushType(const int& t) override
        {
            calls.push_back("brushtype" + std::to_string(t));
            return 0;
        }
        int put_PenColor(const int& c) override
        {
            calls.push_back("pencolor" + std::to_string(c));
            return 0;
        }
        int CommandDrawText(const std::wstring&, const double&, const double&, const double&, const double&) override
        {
            calls.push_back("text");
            return 0;
        }
    };

    class Converter : public IMetafileToRenderter
    {
    public:
        explicit Converter(IRenderer* r) : IMetafileToRenderter(r) {}
        std::wstring GetImagePath(const std::wstring& ref) override { return ref; }
    };

    std::vector<std::string> Play(const Stream& s, int type = 16, bool* ok = nullptr)
    {
        Recorder* r = new Recorder();
        r->typeCode = type;
        Converter c(r);
        bool res = NSWebdeskBinToPdf::ConvertBufferToRenderer(s.b.data(), s.Size(), &c);
        if (ok) *ok = res;
        std::vector<std::string> calls = r->calls;
        r->Release();
        return calls;
    }

    using Calls = std::vector<std::string>;

}  // namespace

TEST(GraphicsRendererStream, PlayerRecords)
{
    bool ok = false;
    EXPECT_EQ(Calls{"type"}, Play(Stream(), 16, &ok));
    EXPECT_TRUE(ok);

    EXPECT_EQ((Calls{"type", "dashstyle5"}), Play(Stream().Op(4).U8(5).I32(0)));
    EXPECT_EQ((Calls{"type", "dash2", "dashstyle5"}), Play(Stream().Op(4).U8(5).I32(2).Len(1).Len(2)));
    Stream g;
    g.Op(31).U8(0).U8(251);
    EXPECT_EQ(3, g.Size());
    EXPECT_EQ(Calls{"type"}, Play(g));
    EXPECT_EQ((Calls{"type", "gradient0null"}), Play(Stream().Op(31).U8(0).U8(2).I32(0).U8(251)));
    EXPECT_EQ((Calls{"type", "brushtype2006", "gradient2"}), Play(Stream()
                                                                      .Op(31)
                                                                      .U8(0)
                                                                      .U8(0)
                                                                      .U8(0)
                                                                      .I32(0)
                                                                      .Len(0)
                                                                      .Len(0)
                                                                      .Len(10)
                                                                      .Len(10)
                                                                      .U8(2)
                                                                      .I32(2)
                                                                      .Len(0)
                                                                      .I32(0xFF)
                                                                      .Len(1)
                                                                      .I32(0xFF0000)
                                                                      .U8(251)));

    EXPECT_EQ(Calls{"type"}, Play(Stream().Op(98)));
    EXPECT_EQ((Calls{"type", "begin4", "pathstart", "pathend", "end4", "begin4", "pathstart"}),
              Play(Stream().Op(100).Op(100)));
    EXPECT_EQ((Calls{"type", "begin4", "pathstart", "end4", "end32", "pathend"}),
              Play(Stream().Op(100).Op(122).I32(32)));
    // Unknown opcodes are one byte long.
    EXPECT_EQ((Calls{"type", "pencolor7"}), Play(Stream().Op(5).Op(6).Op(250).Op(1).I32(7)));
}

// Every record kind of the opcode table, followed by a pen colour and a page
// start: the player and the page scan both step exactly past the record.
TEST(GraphicsRendererStream, PlayerAndPageScanAgreeOnEveryRecord)
{
    using NSWebdeskBinToPdf::EOperands;
    using NSWebdeskBinToPdf::EPageCommand;
    for (int op = 0; op < 256; ++op)
    {
        const EOperands layout = NSWebdeskBinToPdf::OperandsOf(static_cast<uint8_t>(op));
        const EPageCommand command = static_cast<EPageCommand>(op);
        // Records the scan itself reads or stops at, or that end playback.
        if (command == EPageCommand::PageStart || command == EPageCommand::PageEnd ||
            command == EPageCommand::PageWidth || command == EPageCommand::PageHeight || layout == EOperands::Points ||
            layout == EOperands::Blob)
            continue;
        Stream s;
        s.Op(static_cast<uint8_t>(op));
        switch (layout)
        {
            case EOperands::None: break;
            case EOperands::U8: s.U8(1); break;
            case EOperands::I32: s.I32(3); break;
            case EOperands::Len: s.Len(1); break;
            case EOperands::Len2: s.Len(1).Len(2); break;
            case EOperands::Len4: s.Len(1).Len(2).Len(3).Len(4); break;
            case EOperands::Len6: s.Len(1).Len(2).Len(3).Len(4).Len(5).Len(6); break;
            case EOperands::Str: s.Str(u"ab"); break;
            case EOperands::StrLen2: s.Str(u"x").Len(1).Len(2); break;
            case EOperands::ByteStrLen4: s.ByteStr(u"img").Len(1).Len(2).Len(3).Len(4); break;
            case EOperands::Len4Str2: s.Len(1).Len(2).Len(3).Len(4).Str(u"a").Str(u"bc"); break;
            case EOperands::Len6I32: s.Len(1).Len(2).Len(3).Len(4).Len(5).Len(6).I32(0); break;
            case EOperands::Dash: s.U8(5).I32(2).Len(1).Len(2); break;
            case EOperands::Gradient: s.U8(0).U8(2).I32(1).Len(0).I32(0xFF).U8(7).U8(251); break;
            default: FAIL() << op;
        }
        const int recordEnd = s.Size();
        s.Op(1).I32(7).Op(202);

        const Calls calls = Play(s, 3);
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "pencolor7")) << op;
        const auto pages = NSWebdeskBinToPdf::ScanPages(s.b.data(), s.Size());
        ASSERT_EQ(pages.size(), 1u) << op;
        EXPECT_EQ(pages[0].Start, static_cast<size_t>(recordEnd + 6)) << op;
    }
}

TEST(GraphicsRendererStream, RasterRendererStopsAtFirstPageEnd)
{
    Stream s;
    s.PageStart(10, 10).Op(1).I32(1).PageEnd().PageStart(10, 10).Op(1).I32(2).PageEnd();
    Calls raster = Play(s, 16);
    EXPECT_EQ(1, std::count(raster.begin(), raster.end(), "pencolor1"));
    EXPECT_EQ(0, std::count(raster.begin(), raster.end(), "pencolor2"));
    Calls other = Play(s, 3);
    EXPECT_EQ(1, std::count(other.begin(), other.end(), "pencolor2"));
}

TEST(GraphicsRendererStream, DamagedStreamsEndWithAnError)
{
    // A valid page, cut at every length: no crash, no read past the end.
    Stream s;
    s.PageStart(20, 20).Op(1).I32(0).Op(3).Len(0.5).Op(4).U8(5).I32(2).Len(1).Len(1);
    s.Op(41).Str(u"DejaVu Sans").Op(42).Len(12).Op(80).Str(u"Hi").Len(2).Len(5);
    s.Rect(1, 1, 5, 5).Op(99).I32(257).Op(130).Len(1).Len(0).Len(0).Len(1).Len(0).Len(0);
    s.Op(111).ByteStr(u"x.png").Len(0).Len(0).Len(1).Len(1);
    s.Op(31).U8(0).U8(2).I32(1).Len(0).I32(0).U8(251).PageEnd();
    for (int32_t n = 0; n <= s.Size(); ++n)
    {
        Stream cut;
        cut.b.assign(s.b.begin(), s.b.begin() + n);
        bool ok = true;
        Play(cut, 3, &ok);
        if (n == s.Size())
        {
            EXPECT_TRUE(ok);
        }
    }
    // Huge counts and sizes are refused before anything is allocated.
    struct Case
    {
        const char* what;
        Stream s;
    };
    std::vector<Case> cases = {
        {"dash count", Stream().Op(4).U8(5).I32(0x7FFFFFFF)},
        {"gradient count", Stream().Op(31).U8(0).U8(2).I32(0x7FFFFFFF)},
        {"image bytes", Stream().Op(111).I32(0x7FFFFFFF)},
        {"negative image bytes", Stream().Op(111).I32(-4)},
        {"string", Stream().Op(41).U8(0xFF).U8(0xFF)},
        {"skipped block", Stream().Op(221).I32(0).I32(0x7FFFFFFF)},
        {"skipped records", Stream().Op(220).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0x7FFFFFFF)},
        {"unterminated gradient", Stream().Op(31).U8(0).U8(7).U8(7)},
    };
    for (const Case& c : cases)
    {
        bool ok = true;
        auto start = std::chrono::steady_clock::now();
        Play(c.s, 3, &ok);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.what;
    }
    // Hostile geometry on a raster page: far-away points, huge transforms,
    // zero page sizes. Drawing ends quickly and stays inside the buffer.
    {
        Page pg(64, 64, 10, 10);
        Converter c(pg.r);
        Stream g;
        g.PageStart(0, 0).Op(130).Len(21000).Len(0).Len(0).Len(21000).Len(-21000).Len(21000);
        g.Rect(-21000, -21000, 42000, 42000).Op(99).I32(257);
        g.Op(94).Len(-21000).Len(21000).Len(21000).Len(-21000).Len(21000).Len(21000).Op(99).I32(257);
        g.Op(4).U8(5).I32(2).Len(0.00001).Len(0.00001).Op(3).Len(1).Op(99).I32(1);
        g.Op(202).Op(200).Len(0).Op(201).Len(-5).Rect(0, 0, 5, 5).Op(99).I32(256).PageEnd();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 2; ++i)
            NSWebdeskBinToPdf::ConvertBufferToRenderer(g.b.data(), g.Size(), &c);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    // A page too large to hold is skipped, not allocated.
    {
        txtest::TempFolder t;
        Stream huge;
        huge.PageStart(21000, 21000).PageEnd();
        CMetafileToRenderterRaster c;
        c.SetFileName(t.Path(L"huge.png"));
        EXPECT_TRUE(c.ConvertBuffer(huge.b.data(), huge.Size()));
        EXPECT_FALSE(std::filesystem::exists(t.Native("huge.png")));
    }
    // The page scan stops at damage too.
    Stream bad;
    bad.PageStart(10, 10).Op(111).I32(1 << 30);
    EXPECT_EQ(1u, NSWebdeskBinToPdf::ScanPages(bad.b.data(), bad.Size()).size());
}

TEST(GraphicsRendererStream, WidePenOnAFarCurveStrokesQuickly)
{
    // A curve thousands of millimetres long, squeezed flat by the transform and
    // stroked with a pen metres wide: the curve is flattened by its size on the
    // device, not by its length in user space (which made hundreds of thousands
    // of page-tall stroke segments per record).
    Page pg(64, 48, 12, 10);
    Converter c(pg.r);
    Stream s;
    s.PageStart(12, 10).Op(130).Len(0.001).Len(0).Len(0).Len(1).Len(0).Len(0);
    s.Op(3).Len(16000).Op(1).I32(0xFF);
    s.Op(100).Op(91).Len(0).Len(0);
    s.Op(94).Len(14000).Len(14000).Len(14000).Len(-11000).Len(-11000).Len(11500);
    for (int i = 0; i < 20; ++i)
        s.Op(99).I32(1);
    s.PageEnd();
    auto start = std::chrono::steady_clock::now();
    bool ok = NSWebdeskBinToPdf::ConvertBufferToRenderer(s.b.data(), s.Size(), &c);
    EXPECT_TRUE(ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_GT(pg.CountNonWhite(0, 0, 64, 48), 0);  // the stroke still covers the page
}

TEST(GraphicsRendererStream, PageScanAndImagePaths)
{
    Stream s;
    s.PageStart(210, 297).PageEnd().Op(220).I32(9).PageStart(100, 100).PageEnd();
    auto pages = NSWebdeskBinToPdf::ScanPages(s.b.data(), s.Size());
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(210, pages[0].Width);
    EXPECT_EQ(297, pages[0].Height);
    EXPECT_EQ(1u, pages[0].Start);

    txtest::TempFolder t;
    std::filesystem::create_directories(t.Native("doc/media"));
    std::ofstream(t.Native("doc/image1.png")) << "x";
    std::ofstream(t.Native("doc/image2.svg")) << "x";
    std::ofstream(t.Native("doc/image2.emf")) << "x";
    std::wstring doc = t.Path(L"doc");
    CMetafileToRenderterRaster c;
    c.SetHtmlPlace(doc);
    EXPECT_EQ(doc + L"/media/image1.png", c.GetImagePath(L"media/image1.png"));
    EXPECT_EQ(doc + L"/image1.png", c.GetImagePath(L"image1.png"));
    EXPECT_EQ(doc + L"/media/image3.png", c.GetImagePath(L"image3.png"));
    EXPECT_EQ(doc + L"/image2.emf", c.GetImagePath(L"image2.svg"));
    EXPECT_EQ(L"https://example.org/a.png", c.GetImagePath(L"https://example.org/a.png"));
    EXPECT_EQ(doc + L"/x.png", c.GetImagePath(L"file:///" + doc.substr(1) + L"/x.png"));
    // Local files outside the task's folders are refused.
    EXPECT_EQ(L"", c.GetImagePath(L"file:///etc/passwd"));
    EXPECT_EQ(L"", c.GetImagePath(L"../../../../../../../../etc/passwd"));
    CMetafileToRenderterRaster noThemes;
    EXPECT_EQ(L"theme1/image.png", noThemes.GetImagePath(L"theme1\\image.png"));

    // Inline images become temporary files, removed with the converter.
    std::wstring file;
    {
        CMetafileToRenderterRaster d;
        d.SetTempDir(t.Path(L""));
        file = d.GetImagePath(L"data:image/png;base64,aGVsbG8=");
        EXPECT_EQ(0u, std::filesystem::path(file).filename().string().rfind("IMG", 0));
        std::ifstream in{std::filesystem::path(file)};
        std::string content;
        in >> content;
        EXPECT_EQ("hello", content);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(GraphicsRendererStream, RasterPagesToPng)
{
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(std::filesystem::path(kDejaVuFolder).wstring(), false);
    txtest::TempFolder t;
    Stream s;
    for (int page = 0; page < 2; ++page)
    {
        s.PageStart(210, 297);
        // A blue frame, a red filled box, a hatched box, a gradient and text.
        s.Op(1).I32(0xFF0000).Op(2).U8(255).Op(3).Len(1.0);
        s.Rect(10, 10, 190, 277).Op(99).I32(1);
        s.Op(21).I32(1000).Op(22).I32(0x0000FF).Op(24).U8(255);
        s.Rect(20, 20, 50, 30).Op(99).I32(256);
        s.Op(21).I32(4009).Op(26).Str(u"dkUpDiag").Op(22).I32(0x008000).Op(23).I32(0xFFFFFF);
        s.Rect(80, 20, 50, 30).Op(99).I32(256);
        s.Op(31).U8(0).U8(0).U8(0).I32(0).Len(140).Len(0).Len(190).Len(0);
        s.U8(2)
            .I32(2)
            .Len(0)
            .I32(static_cast<int32_t>(0xFFFF0000))
            .Len(1)
            .I32(static_cast<int32_t>(0xFF00FFFF))
            .U8(251);
        s.Rect(140, 20, 50, 30).Op(99).I32(256);
        s.Op(21).I32(1000).Op(22).I32(0).Op(41).Str(u"DejaVu Sans").Op(42).Len(28).Op(43).I32(0);
        s.Op(80).Str(page == 0 ? u"Page one" : u"Page two").Len(20).Len(80);
        s.Op(130).Len(1).Len(0).Len(0).Len(1).Len(20).Len(150);
        s.Op(22).I32(0x800080).Rect(0, 0, 40, 40).Op(99).I32(256);
        s.PageEnd();
    }
    CMetafileToRenderterRaster c;
    c.SetApplication(fonts);
    c.SetIsOnlyFirst(false);
    std::string base = t.Native("page.png");
    c.SetFileName(t.Path(L"page.png"));
    ASSERT_TRUE(c.ConvertBuffer(s.b.data(), s.Size()));
    for (int i = 1; i <= 2; ++i)
    {
        std::wstring path = t.Path(L"page" + std::to_wstring(i) + L".png");
        CBgraFrame f;
        ASSERT_TRUE(f.OpenFile(path)) << i;
        EXPECT_EQ(794, f.get_Width());
        EXPECT_EQ(1123, f.get_Height());
        // Bottom-up frame: row y of the page is row H - 1 - y in memory.
        auto px = [&](int x, int y)
        {
            const uint8_t* p = f.get_Data() + (static_cast<size_t>(f.get_Height() - 1 - y) * f.get_Width() + x) * 4;
            return std::array<int, 4>{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(kWhite, px(5, 5));
        EXPECT_EQ(kRed, px(170, 130));  // inside the red box (20..70 mm)
        EXPECT_EQ(kBlue, px(38, 500));  // on the frame at x = 10 mm
        int ink = 0;
        for (int y = 260; y < 320; ++y)
            for (int x = 70; x < 300; ++x)
                ink += px(x, y) != kWhite;
        EXPECT_GT(ink, 500) << "page " << i << " has no text";
        EXPECT_NE(kWhite, px(150, 640));  // the transformed purple box
    }
    if (const char* keep = std::getenv("GDRAW_KEEP_PNG"))
    {
        std::filesystem::copy_file(t.Native("page1.png"), keep, std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_FALSE(std::filesystem::exists(t.Native("page3.png")));

    // Only the first page, to exactly the file name; fit into 100 x 100.
    CMetafileToRenderterRaster first;
    first.SetApplication(fonts);
    first.SetFileName(t.Path(L"thumb"));
    first.SetSaveType(1);
    ASSERT_TRUE(first.ConvertBuffer(s.b.data(), s.Size()));
    CBgraFrame f;
    ASSERT_TRUE(f.OpenFile(t.Path(L"thumb")));
    EXPECT_EQ(71, f.get_Width());
    EXPECT_EQ(100, f.get_Height());

    CMetafileToRenderterRaster noDot;
    noDot.SetApplication(fonts);
    noDot.SetIsOnlyFirst(false);
    noDot.SetFileName(t.Path(L"nodot"));
    EXPECT_FALSE(noDot.ConvertBuffer(s.b.data(), s.Size()));
    Stream noPage;
    noPage.Op(1).I32(0);
    EXPECT_FALSE(first.ConvertBuffer(noPage.b.data(), noPage.Size()));
    fonts->Release();
}

TEST(GraphicsRendererImages, CacheSharesAndEvictsByPath)
{
    CImageFilesCache* cache = new CImageFilesCache();
    NSImages::ICacheImage* a = cache->AcquireImage(L"/nonexistent/a.png");
    NSImages::ICacheImage* b = cache->AcquireImage(L"/nonexistent/a.png");
    EXPECT_EQ(a, b);
    ASSERT_NE(nullptr, a->GetImage());
    EXPECT_EQ(nullptr, a->GetImage()->GetData());  // unreadable: an empty image, cached
    b->Release();
    for (int i = 0; i < 11; ++i)
    {
        NSImages::ICacheImage* e = cache->AcquireImage(L"/nonexistent/b" + std::to_wstring(i));
        e->Release();
    }
    EXPECT_EQ(11, cache->GetCount());  // the limit plus one
    // "a" had the smallest path and went first, yet lives on while held.
    NSImages::ICacheImage* again = cache->AcquireImage(L"/nonexistent/a.png");
    EXPECT_NE(a, again);
    again->Release();
    cache->DropAllImages();
    EXPECT_EQ(0, cache->GetCount());
    EXPECT_NE(nullptr, a->GetImage());
    a->Release();
    cache->Release();
}

TEST(GraphicsRendererImages, ImageObjects)
{
    Aggplus::CBitmap bad(0, 10, 0);
    EXPECT_EQ(2, bad.GetLastStatus());
    EXPECT_EQ(nullptr, bad.GetData());
    Aggplus::CBitmap two(2, 2, 0);
    EXPECT_EQ(0, two.GetLastStatus());
    EXPECT_EQ(8, two.GetStride());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(0, two.GetData()[i]);
    uint8_t block[24] = {};
    Aggplus::CBitmap view(2, 3, -8, 0, block);
    EXPECT_EQ(block, view.GetData());
    Aggplus::CImage missing(L"/nonexistent/file.png");
    EXPECT_EQ(8, missing.GetLastStatus());
    EXPECT_EQ(nullptr, missing.GetData());
}
