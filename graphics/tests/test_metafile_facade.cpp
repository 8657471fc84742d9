// The metafile object: kinds, bounds, drawing and raster conversion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <string>
#include <vector>

#include "graphics/images/BgraFrame.h"
#include "graphics/metafile/MetaFile.h"
#include "graphics/metafile/MetaFileFacade.h"
#include "graphics/metafile/MetaFileTypes.h"
#include "graphics/tests/vector_test_support.h"
#include "tests/support/TempFolder.h"

using namespace vector_test;
namespace fs = std::filesystem;

// Prints the renderer calls of the picture in VECTOR_DUMP (a debugging aid).
TEST(MetafileFacade, DISABLED_Dump)
{
    const char* path = std::getenv("VECTOR_DUMP");
    if (!path) GTEST_SKIP();
    MetaFile::CMetaFile mf(nullptr);
    const std::wstring w(path, path + std::strlen(path));
    ASSERT_TRUE(mf.LoadFromFile(w.c_str()));
    double x, y, cx, cy;
    mf.GetBounds(&x, &y, &cx, &cy);
    std::printf("kind %d bounds %g %g %g %g\n", mf.GetType(), x, y, cx, cy);
    CRecordingRenderer* r = new CRecordingRenderer();
    mf.DrawOnRenderer(r, 0, 0, 100, 100);
    for (const auto& c : r->calls)
        std::printf("%s\n", c.c_str());
    r->Release();
}

namespace
{
    // A private folder with the pictures of a test.
    struct CDir
    {
        txtest::TempFolder folder{"gfacade"};
        fs::path dir{folder.Native()};
        std::wstring Write(const char* name, const std::vector<uint8_t>& bytes) const
        {
            return folder.Write(W(name), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        std::wstring Write(const char* name, const std::string& text) const { return folder.Write(W(name), text); }
        std::wstring Path(const char* name) const { return folder.Path(W(name)); }
        static std::wstring W(const char* s) { return std::wstring(s, s + std::strlen(s)); }
    };

    // An EMF of 200 x 100 device pixels (the bounds) with a red rectangle.
    std::vector<uint8_t> Emf()
    {
        CBytes b;
        b.U32(1).U32(88).I32(0).I32(0).I32(199).I32(99);
        b.I32(0).I32(0).I32(5292).I32(2646);
        b.U32(0x464D4520).U32(0x10000).U32(0).U32(0).U16(0).U16(0).U32(0).U32(0).U32(0);
        b.I32(1000).I32(1000).I32(264).I32(264);
        b.U32(39).U32(24).U32(1).U32(0).U32(0x000000FF).U32(0);  // CREATEBRUSHINDIRECT 1, solid red
        b.U32(37).U32(12).U32(1);                                // SELECTOBJECT 1
        b.U32(43).U32(24).I32(10).I32(10).I32(190).I32(90);      // RECTANGLE
        b.U32(14).U32(20).U32(0).U32(16).U32(20);                // EOF
        return b.b;
    }

    // A placeable WMF of 2 x 1 inches (1440 units an inch).
    std::vector<uint8_t> Wmf()
    {
        CBytes b;
        b.U32(0x9AC6CDD7).U16(0).I16(0).I16(0).I16(2880).I16(1440).U16(1440).U32(0).U16(0);
        b.U16(1).U16(9).U16(0x0300).U32(0).U16(0).U32(0).U16(0);
        b.U32(7).U16(0x041B).I16(1000).I16(2000).I16(100).I16(100);  // RECTANGLE
        b.U32(3).U16(0);
        return b.b;
    }

    // A StarView file of 30 x 20 mm (3000 x 2000 hundredths) with a rectangle.
    std::vector<uint8_t> Svm()
    {
        CBytes b;
        b.Str("VCLMTF").U16(1).U32(49).U32(0);
        b.U16(1).U32(27).U16(0).I32(0).I32(0).I32(1).I32(1).I32(1).I32(1).U8(0);
        b.I32(3000).I32(2000).U32(2);
        b.U16(133).U16(1).U32(5).U8(0).U8(0).U8(255).U8(0).U8(1);         // META_FILLCOLOR_ACTION red
        b.U16(103).U16(1).U32(16).I32(100).I32(100).I32(2900).I32(1900);  // META_RECT_ACTION
        return b.b;
    }

    const char* const kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'>"
                             "<rect x='10' y='10' width='280' height='130' fill='blue'/></svg>";

    int PngSize(const fs::path& p, int& w, int& h)
    {
        CBgraFrame f;
        if (!f.OpenFile(p.wstring())) return 0;
        w = f.get_Width();
        h = f.get_Height();
        return 1;
    }
}  // namespace

TEST(MetafileFacade, KindsAndBounds)
{
    CDir d;
    struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
        int kind;
        double w, h;
    } cases[] = {
        {"a.emf", Emf(), MetaFile::c_lMetaEmf, 200, 100},
        {"a.wmf", Wmf(), MetaFile::c_lMetaWmf, 50.8, 25.4},
        {"a.svm", Svm(), MetaFile::c_lMetaSvm, 30 / 25.4 * 144, 20 / 25.4 * 144},  // half points
        {"a.svg", std::vector<uint8_t>(kSvg, kSvg + std::strlen(kSvg)), MetaFile::c_lMetaSvg, 300, 150},
    };
    MetaFile::IMetaFile* mf = MetaFile::Create(nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mf->LoadFromFile(d.Write(c.name, c.bytes).c_str()));
        EXPECT_EQ(mf->GetType(), c.kind);
        double x, y, w, h;
        mf->GetBounds(&x, &y, &w, &h);
        EXPECT_NEAR(w, c.w, 0.5);
        EXPECT_NEAR(h, c.h, 0.5);
    }
    // Not a picture: nothing loaded, bounds all 0, and a draw brackets nothing.
    EXPECT_FALSE(mf->LoadFromFile(d.Write("b.emf", std::string("not a picture at all")).c_str()));
    EXPECT_FALSE(mf->LoadFromFile(d.Path("missing.emf").c_str()));
    EXPECT_EQ(mf->GetType(), 0);
    double x = 1, y = 1, w = 1, h = 1;
    mf->GetBounds(&x, &y, &w, &h);
    EXPECT_EQ(x + y + w + h, 0);
    CRecordingRenderer* r = new CRecordingRenderer();
    EXPECT_TRUE(mf->DrawOnRenderer(r, 0, 0, 10, 10));
    EXPECT_EQ(r->calls, (std::vector<std::string>{"BeginCommand(3)", "EndCommand(3)"}));
    EXPECT_FALSE(mf->DrawOnRenderer(nullptr, 0, 0, 10, 10));
    r->Release();
    mf->Release();
}

TEST(MetafileFacade, EveryDrawStartsAfresh)
{
    CDir d;
    MetaFile::CMetaFile mf(nullptr);
    // SAVEDC without restore and a world transform that doubles: a second
    // draw must not inherit either.
    std::vector<uint8_t> e = Emf();
    CBytes extra;
    extra.U32(33).U32(8);                                                    // SAVEDC
    extra.U32(36).U32(36).F32(2).F32(0).F32(0).F32(2).F32(0).F32(0).U32(2);  // MODIFYWORLDTRANSFORM multiply
    e.insert(e.end() - 20, extra.b.begin(), extra.b.end());
    ASSERT_TRUE(mf.LoadFromFile(d.Write("a.emf", e).c_str()));
    CRecordingRenderer* a = new CRecordingRenderer();
    CRecordingRenderer* b = new CRecordingRenderer();
    mf.DrawOnRenderer(a, 0, 0, 100, 50);
    mf.DrawOnRenderer(b, 0, 0, 100, 50);
    EXPECT_GT(a->calls.size(), 4u);
    EXPECT_EQ(a->calls, b->calls);
    a->Release();
    b->Release();
}

TEST(MetafileFacade, ConvertToRasterSizesAndFailures)
{
    CDir d;
    MetaFile::CMetaFile mf(nullptr);
    ASSERT_TRUE(mf.LoadFromFile(d.Write("a.wmf", Wmf()).c_str()));
    int w = 0, h = 0;
    {
        SCOPED_TRACE("a width, the height from the proportions");
        ASSERT_TRUE(mf.ConvertToRaster(d.Path("1.png").c_str(), 4, 480, -1));
        ASSERT_TRUE(PngSize(d.dir / "1.png", w, h));
        EXPECT_EQ(w, 480);
        EXPECT_EQ(h, 240);
    }
    {
        SCOPED_TRACE("no width: 96 pixels an inch of the 2-inch picture");
        ASSERT_TRUE(mf.ConvertToRaster(d.Path("2.png").c_str(), 4, -1, -1));
        ASSERT_TRUE(PngSize(d.dir / "2.png", w, h));
        EXPECT_NEAR(w, 192, 1);
        EXPECT_NEAR(h, 96, 1);
    }
    {
        SCOPED_TRACE("both given");
        ASSERT_TRUE(mf.ConvertToRaster(d.Path("3.png").c_str(), 4, 1000, 500));
        ASSERT_TRUE(PngSize(d.dir / "3.png", w, h));
        EXPECT_EQ(w, 1000);
        EXPECT_EQ(h, 500);
    }
    {
        SCOPED_TRACE("below one pixel, beyond the pixel cap, or no folder: false and no file");
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("4.png").c_str(), 4, 0, -1));
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("5.png").c_str(), 4, 100, 0));
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("6.png").c_str(), 4, 1, -1));  // 1 x 0.5
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("7.png").c_str(), 4, 2000000000, -1));
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("no/8.png").c_str(), 4, 100, -1));
        EXPECT_FALSE(mf.ConvertToRaster(nullptr, 4, 100, -1));
        for (const char* n : {"4.png", "5.png", "6.png", "7.png", "no"})
            EXPECT_FALSE(fs::exists(d.dir / n)) << n;
    }
    {
        SCOPED_TRACE("an unsaveable type leaves nothing");
        EXPECT_FALSE(mf.ConvertToRaster(d.Path("9.xyz").c_str(), 9999, 100, -1));
        EXPECT_FALSE(fs::exists(d.dir / "9.xyz"));
    }
    {
        SCOPED_TRACE("nothing loaded: no proportions, no file");
        MetaFile::CMetaFile empty(nullptr);
        EXPECT_FALSE(empty.ConvertToRaster(d.Path("10.png").c_str(), 4, 100, -1));
        EXPECT_FALSE(fs::exists(d.dir / "10.png"));
    }
}

TEST(MetafileFacade, EveryKindRendersIntoPixels)
{
    CDir d;
    MetaFile::CMetaFile mf(nullptr);
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
        {"a.emf", Emf()},
        {"a.wmf", Wmf()},
        {"a.svm", Svm()},
        {"a.svg", std::vector<uint8_t>(kSvg, kSvg + std::strlen(kSvg))}};
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.first);
        ASSERT_TRUE(mf.LoadFromFile(d.Write(f.first, f.second).c_str()));
        const fs::path png = d.dir / (std::string(f.first) + ".png");
        ASSERT_TRUE(mf.ConvertToRaster(png.wstring().c_str(), 4, 200, -1));
        CBgraFrame frame;
        ASSERT_TRUE(frame.OpenFile(png.wstring()));
        // The middle pixel is covered by the picture's rectangle.
        const int stride = std::abs(frame.get_Stride());
        const unsigned char* px =
            frame.get_Data() + static_cast<size_t>(frame.get_Height() / 2) * stride + 4 * (frame.get_Width() / 2);
        EXPECT_GT(px[3], 200);
    }
}
