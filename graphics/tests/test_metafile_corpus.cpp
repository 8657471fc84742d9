// The corpus metafiles against LibreOffice: kinds, frame proportions,
// 1000-pixel renderings compared with LibreOffice's (both cropped to their
// drawn area and scaled to 32 x 32), the StarView pictures of two charts, and
// LibreOffice's SVG exports. Also: damaged copies of every metafile.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <regex>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/metafile/MetaFileFacade.h"
#include "graphics/tests/vector_fixtures_test_support.h"
#include "tests/support/Corpus.h"
#include "tests/support/TempFolder.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Files.h"

using namespace vector_test;

namespace
{
    // Mean difference of the 32 x 32 thumbnails (0 to 255 a channel) above
    // which a rendering counts as different from LibreOffice's. The two
    // renderers anti-alias and hint differently and substitute other fonts for
    // the pictures' Windows fonts; shapes and colours agree within about 12.
    constexpr double kTolerance = 18;

    // Renderings compared with an exception: a looser limit (or none, -1)
    // and why. All were viewed side by side with LibreOffice's.
    struct CException
    {
        double limit;
        const char* reason;
    };
    const std::map<std::string, CException>& PixelExceptions()
    {
        static const char* const kAlphaIcon =
            "an alpha-blended icon (AlphaBlend with per-pixel alpha): LibreOffice draws its transparent pixels black";
        static const char* const kBlackBox = "the picture ends with a 1 x 1 black bitmap stretched over it with "
                                             "SRCPAINT, which changes nothing; LibreOffice paints it as a black box";
        static const std::map<std::string, CException> m = {
            {"61338", {-1, "LibreOffice takes the picture as 0 x 0 and draws nothing"}},
            {"63327",
             {50, "a single line of text: LibreOffice draws it a few pixels high, so the glyph shapes of "
                  "the two thumbnails cannot agree"}},
            {"SimpleEMF_windows", {40, kAlphaIcon}},
            {"part2_image1", {65, kAlphaIcon}},
            {"part3_image1", {45, kAlphaIcon}},
            {"part17_image1", {45, kAlphaIcon}},
            {"part17_image2", {45, kAlphaIcon}},
            {"part17_image3", {40, kAlphaIcon}},
            {"part17_image4", {40, kAlphaIcon}},
            {"part12_image5",
             {30, "the caption's font (Microsoft YaHei UI) is absent; LibreOffice's substitute "
                  "is a quarter wider than ours"}},
            {"part16_thumbnail", {-1, kBlackBox}},
            {"part19_thumbnail", {-1, kBlackBox}},
        };
        return m;
    }

    NSFonts::IApplicationFonts* Fonts()
    {
        static NSFonts::IApplicationFonts* fonts = []
        {
            NSFonts::IApplicationFonts* f = NSFonts::NSApplication::Create();
            std::vector<std::wstring> files;
            for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
                                    "/usr/share/fonts/truetype/crosextra"})
            {
                std::error_code ec;
                for (const auto& e : fs::directory_iterator(dir, ec))
                    if (e.path().extension() == ".ttf") files.push_back(e.path().wstring());
            }
            std::sort(files.begin(), files.end());
            f->InitFromFileList(files, 3);
            return f;
        }();
        return fonts;
    }

    // A decoded picture on white: red, green, blue a pixel.
    struct CImage
    {
        int w = 0, h = 0;
        std::vector<std::array<int, 3>> px;
        bool anyOpaque = false;
        bool Load(const fs::path& p)
        {
            CBgraFrame f;
            if (!f.OpenFile(p.wstring())) return false;
            w = f.get_Width();
            h = f.get_Height();
            const int stride = f.get_Stride();
            px.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
            {
                const unsigned char* row = stride < 0 ? f.get_Data() + static_cast<size_t>(h - 1 - y) * (-stride)
                                                      : f.get_Data() + static_cast<size_t>(y) * stride;
                for (int x = 0; x < w; ++x)
                {
                    const unsigned char* q = row + 4 * x;
                    const int a = q[3];
                    anyOpaque = anyOpaque || a > 0;
                    auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
                    px[static_cast<size_t>(y) * w + x] = {mix(q[2]), mix(q[1]), mix(q[0])};
                }
            }
            return true;
        }
        // The box of the pixels darker than near-white; empty when none.
        bool Box(int& x0, int& y0, int& x1, int& y1) const
        {
            x0 = w;
            y0 = h;
            x1 = y1 = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    const auto& p = px[static_cast<size_t>(y) * w + x];
                    if (p[0] < 240 || p[1] < 240 || p[2] < 240)
                    {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
                }
            return x1 >= 0;
        }
        std::vector<double> Thumb() const
        {
            std::vector<double> t;
            int x0, y0, x1, y1;
            if (!Box(x0, y0, x1, y1)) return t;
            const int n = 32;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                {
                    const int sx0 = x0 + (x1 - x0 + 1) * i / n,
                              sx1 = std::max(sx0 + 1, x0 + (x1 - x0 + 1) * (i + 1) / n);
                    const int sy0 = y0 + (y1 - y0 + 1) * j / n,
                              sy1 = std::max(sy0 + 1, y0 + (y1 - y0 + 1) * (j + 1) / n);
                    double s[3] = {0, 0, 0};
                    int c = 0;
                    for (int y = sy0; y < sy1; ++y)
                        for (int x = sx0; x < sx1; ++x)
                        {
                            const auto& p = px[static_cast<size_t>(y) * w + x];
                            for (int k = 0; k < 3; ++k)
                                s[k] += p[k];
                            ++c;
                        }
                    for (int k = 0; k < 3; ++k)
                        t.push_back(s[k] / c);
                }
            return t;
        }
    };

    // -1 when either picture is blank.
    double Difference(const CImage& a, const CImage& b)
    {
        const std::vector<double> ta = a.Thumb(), tb = b.Thumb();
        if (ta.empty() || tb.empty()) return -1;
        double d = 0;
        for (size_t i = 0; i < ta.size(); ++i)
            d += std::fabs(ta[i] - tb[i]);
        return d / ta.size();
    }

    // The aspect (width / height) of the first frame of a LibreOffice drawing.
    double FrameAspect(const fs::path& odg)
    {
        COfficeUtils zip;
        unsigned char* data = nullptr;
        size_t size = 0;
        if (zip.LoadFileFromArchive(odg.wstring(), L"content.xml", &data, size) != 0 || !data) return -1;
        const std::string xml(reinterpret_cast<const char*>(data), size);
        delete[] data;
        std::smatch m;
        if (!std::regex_search(xml, m,
                               std::regex("<draw:frame[^>]*svg:width=\"([0-9.]+)[a-z]*\" svg:height=\"([0-9.]+)")))
            return -1;
        const double w = std::stod(m[1]), h = std::stod(m[2]);
        return h > 0 ? w / h : 0;
    }
}  // namespace

TEST(MetafileCorpus, EveryMetafileLoadsWithItsKind)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.ok);
    EXPECT_GE(f.metafiles.size(), 20u);
    for (const fs::path& p : f.metafiles)
    {
        SCOPED_TRACE(p.filename().string());
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile(p.wstring().c_str()));
        const bool emf = p.extension() == ".emf" || p.extension() == ".EMF";
        EXPECT_EQ(mf.GetType(), emf ? MetaFile::c_lMetaEmf : MetaFile::c_lMetaWmf);
    }
}

TEST(MetafileCorpus, ProportionsAndPixelsMatchLibreOffice)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.office) << kNoOffice;
    txtest::TempFolder folder("gvector");
    const fs::path tdir = folder.Native();
    for (const fs::path& p : f.metafiles)
    {
        const std::string stem = p.stem().string();
        SCOPED_TRACE(stem);
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile(p.wstring().c_str()));
        double x, y, w, h;
        mf.GetBounds(&x, &y, &w, &h);
        const double aspect = FrameAspect(f.Lo(p, "odg"));
        if (stem != "61338")
        {
            ASSERT_GT(aspect, 0);
            EXPECT_NEAR(w / h / aspect, 1.0, 0.02);
        }
        const fs::path png = tdir / (stem + ".png");
        ASSERT_TRUE(mf.ConvertToRaster(png.wstring().c_str(), 4, 1000, -1));
        CImage ours, lo;
        ASSERT_TRUE(ours.Load(png));
        EXPECT_EQ(ours.w, 1000);
        EXPECT_EQ(ours.h, static_cast<int>(1000.0 * h / w));
        const auto exception = PixelExceptions().find(stem);
        if (exception == PixelExceptions().end())
        {
            EXPECT_TRUE(ours.anyOpaque);
        }
        ASSERT_TRUE(lo.Load(f.Lo(p, "png")));
        const double d = Difference(ours, lo);
        double limit = kTolerance;
        if (exception != PixelExceptions().end())
        {
            std::printf("%s: %.1f (exception: %s)\n", stem.c_str(), d, exception->second.reason);
            limit = exception->second.limit;
        }
        else
        {
            std::printf("%s: %.1f\n", stem.c_str(), d);
        }
        if (d >= 0 && limit >= 0)
        {
            EXPECT_LE(d, limit);
        }
    }
}

TEST(MetafileCorpus, StarViewChartsMatchLibreOffice)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.office) << kNoOffice;
    ASSERT_EQ(f.svms.size(), 2u);
    txtest::TempFolder folder("gvector");
    const fs::path tdir = folder.Native();
    for (const fs::path& p : f.svms)
    {
        SCOPED_TRACE(p.filename().string());
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile(p.wstring().c_str()));
        EXPECT_EQ(mf.GetType(), MetaFile::c_lMetaSvm);
        const fs::path png = tdir / (p.stem().string() + ".png");
        ASSERT_TRUE(mf.ConvertToRaster(png.wstring().c_str(), 4, 1000, -1));
        CImage ours, lo;
        ASSERT_TRUE(ours.Load(png));
        ASSERT_TRUE(lo.Load(p.parent_path() / (p.stem().string() + ".png")));
        const double d = Difference(ours, lo);
        std::printf("%s: %.1f\n", p.stem().string().c_str(), d);
        EXPECT_GE(d, 0);
        EXPECT_LE(d, kTolerance);
    }
}

TEST(MetafileCorpus, LibreOfficeSvgExports)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.office) << kNoOffice;
    txtest::TempFolder folder("gvector");
    const fs::path tdir = folder.Native();
    for (const fs::path& p : f.metafiles)
    {
        const fs::path svg = f.Lo(p, "svg");
        if (!fs::exists(svg)) continue;
        SCOPED_TRACE(svg.filename().string());
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile(svg.wstring().c_str()));
        EXPECT_EQ(mf.GetType(), MetaFile::c_lMetaSvg);
        EXPECT_EQ(mf.Svg().get_Width(), 744);
        EXPECT_EQ(mf.Svg().get_Height(), 1052);
        EXPECT_EQ(mf.Svg().get_Metrics(), 6);
    }
    for (const char* stem : TextFreeSvgs())
    {
        SCOPED_TRACE(stem);
        const fs::path svg = f.dir / "lo" / (std::string(stem) + ".svg");
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile(svg.wstring().c_str()));
        const fs::path png = tdir / (std::string(stem) + ".png");
        ASSERT_TRUE(mf.ConvertToRaster(png.wstring().c_str(), 4, 1000, -1));
        CImage ours, lo;
        ASSERT_TRUE(ours.Load(png));
        ASSERT_TRUE(lo.Load(f.dir / "svgpng" / (std::string(stem) + ".png")));
        const double d = Difference(ours, lo);
        std::printf("%s.svg: %.1f\n", stem, d);
        // Both blank (the two pictures LibreOffice draws nothing of) or alike.
        int a, b, c, e;
        EXPECT_EQ(ours.Box(a, b, c, e), lo.Box(a, b, c, e));
        if (d >= 0)
        {
            EXPECT_LE(d, kTolerance);
        }
    }
}

TEST(MetafileCorpus, SamePixelsEveryDraw)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.ok);
    txtest::TempFolder folder("gvector");
    const fs::path tdir = folder.Native();
    for (const char* name : {"wrench.emf", "testException2.doc-2.wmf"})
    {
        MetaFile::CMetaFile mf(Fonts());
        ASSERT_TRUE(mf.LoadFromFile((f.dir / "metafiles" / name).wstring().c_str()));
        const fs::path a = tdir / "a.png", b = tdir / "b.png";
        ASSERT_TRUE(mf.ConvertToRaster(a.wstring().c_str(), 4, 300, -1));
        ASSERT_TRUE(mf.ConvertToRaster(b.wstring().c_str(), 4, 300, -1));
        EXPECT_EQ(Slurp(a), Slurp(b)) << name;
    }
    // One object for many pictures (its fonts stay loaded) draws each as a
    // fresh object does.
    MetaFile::CMetaFile shared(Fonts());
    for (const char* name : {"63327.emf", "testException2.doc-2.wmf", "part12_image5.wmf", "63327.emf"})
    {
        const std::wstring path = (f.dir / "metafiles" / name).wstring();
        MetaFile::CMetaFile fresh(Fonts());
        ASSERT_TRUE(fresh.LoadFromFile(path.c_str()));
        ASSERT_TRUE(shared.LoadFromFile(path.c_str()));
        const fs::path a = tdir / "fresh.png", b = tdir / "shared.png";
        ASSERT_TRUE(fresh.ConvertToRaster(a.wstring().c_str(), 4, 400, -1));
        ASSERT_TRUE(shared.ConvertToRaster(b.wstring().c_str(), 4, 400, -1));
        EXPECT_EQ(Slurp(a), Slurp(b)) << name;
    }
}

TEST(MetafileCorpus, DamagedCopiesStayQuiet)
{
    TX_SKIP_WITHOUT_CORPUS();
    const CVectorFixtures& f = Fixtures();
    ASSERT_TRUE(f.ok);
    txtest::TempFolder folder("gvector");
    const fs::path tdir = folder.Native();
    std::mt19937 random(12345);
    std::vector<fs::path> files = f.metafiles;
    files.insert(files.end(), f.svms.begin(), f.svms.end());
    for (const fs::path& p : files)
    {
        const std::string data = Slurp(p);
        std::vector<std::string> damaged;
        for (size_t cut : {data.size() / 2, data.size() * 3 / 4, data.size() - 1, size_t(120)})
            if (cut < data.size()) damaged.push_back(data.substr(0, cut));
        for (int round = 0; round < 3; ++round)
        {
            std::string flipped = data;
            for (int k = 0; k < 16; ++k)
                flipped[random() % flipped.size()] ^= static_cast<char>(1 + random() % 255);
            damaged.push_back(flipped);
        }
        for (size_t i = 0; i < damaged.size(); ++i)
        {
            SCOPED_TRACE(p.filename().string() + " #" + std::to_string(i));
            std::string name = "d";
            name += p.extension().string();
            const fs::path copy = tdir / name;
            ASSERT_TRUE(txtest::WriteFile(copy.string(), damaged[i]));
            const auto t0 = std::chrono::steady_clock::now();
            MetaFile::CMetaFile mf(Fonts());
            if (mf.LoadFromFile(copy.wstring().c_str()))
            {
                const fs::path png = tdir / "d.png";
                if (mf.ConvertToRaster(png.wstring().c_str(), 4, 200, -1)) fs::remove(png);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
        }
    }
}
