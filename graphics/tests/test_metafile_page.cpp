// Vector pictures on pages: a page-command stream that names an EMF, a WMF
// and an SVG renders through the raster page output with the three pictures
// drawn, and the image cache's vector branch leaves no temporary file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/ImageFilesCache.h"
#include "graphics/renderer/MetafileToRendererRaster.h"
#include "graphics/tests/renderer_test_support.h"
#include "graphics/tests/vector_test_support.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using renderer_test::Stream;
using vector_test::CBytes;

namespace
{
    // TMPDIR points into the test's folder while the object lives.
    class CPrivateTemp
    {
    public:
        explicit CPrivateTemp(const std::string& dir)
        {
            if (const char* old = std::getenv("TMPDIR"))
            {
                m_old = old;
                m_had = true;
            }
            fs::create_directories(dir);
            setenv("TMPDIR", dir.c_str(), 1);
        }
        ~CPrivateTemp()
        {
            if (m_had)
                setenv("TMPDIR", m_old.c_str(), 1);
            else
                unsetenv("TMPDIR");
        }

    private:
        std::string m_old;
        bool m_had = false;
    };

    std::string Bytes(const CBytes& b) { return std::string(b.b.begin(), b.b.end()); }

    // 100 x 100 device pixels: a rectangle filled with a red 2 x 2 bitmap
    // pattern (the pattern goes through a temporary ".emf0" file).
    std::string Emf()
    {
        CBytes b;
        b.U32(1).U32(88).I32(0).I32(0).I32(99).I32(99);
        b.I32(0).I32(0).I32(2646).I32(2646);
        b.U32(0x464D4520).U32(0x10000).U32(0).U32(0).U16(0).U16(0).U32(0).U32(0).U32(0);
        b.I32(1000).I32(1000).I32(264).I32(264);
        b.U32(94).U32(8 + 24 + 40 + 16).U32(1).U32(0).U32(32).U32(40).U32(72).U32(16);
        b.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(16).U32(0).U32(0).U32(0).U32(0);
        for (int i = 0; i < 2; ++i)
            b.U8(0).U8(0).U8(255).U8(0).U8(0).U8(255).U16(0);
        b.U32(37).U32(12).U32(1);                         // SELECTOBJECT
        b.U32(43).U32(24).I32(0).I32(0).I32(99).I32(99);  // RECTANGLE
        b.U32(14).U32(20).U32(0).U32(16).U32(20);         // EOF
        return Bytes(b);
    }

    // A placeable WMF: a rectangle filled green.
    std::string Wmf()
    {
        CBytes b;
        b.U32(0x9AC6CDD7).U16(0).I16(0).I16(0).I16(1000).I16(1000).U16(1440).U32(0).U16(0);
        b.U16(1).U16(9).U16(0x0300).U32(0).U16(0).U32(0).U16(0);
        b.U32(7).U16(0x02FC).U16(0).U32(0x00008000).U16(0);  // CREATEBRUSHINDIRECT solid green
        b.U32(4).U16(0x012D).U16(0);                         // SELECTOBJECT 0
        b.U32(7).U16(0x041B).I16(1000).I16(1000).I16(0).I16(0);
        b.U32(3).U16(0);
        return Bytes(b);
    }

    // An SVG filled with a blue pattern (drawn through a temporary tile).
    const char* const kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                             "<defs><pattern id='p' width='10' height='10' patternUnits='userSpaceOnUse'>"
                             "<rect width='10' height='10' fill='blue'/></pattern></defs>"
                             "<rect width='100' height='100' fill='url(#p)'/></svg>";

    using Pixel = std::array<int, 4>;  // blue, green, red, alpha
}  // namespace

TEST(MetafilePage, PictureCommandsDrawEveryKind)
{
    txtest::TempFolder t("gpage");
    // Named relative to the document's folder, which the output may read.
    t.Write(L"media/one.emf", Emf());
    t.Write(L"media/two.wmf", Wmf());
    t.Write(L"media/three.svg", kSvg);
    const std::string temp = t.Native("tmp");
    CPrivateTemp privateTemp(temp);

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(fs::path(renderer_test::kDejaVuFolder).wstring(), false);
    Stream s;
    s.PageStart(210, 100);
    const char16_t* const names[] = {u"media/one.emf", u"media/two.wmf", u"media/three.svg"};
    for (int i = 0; i < 3; ++i)
        s.Op(111).ByteStr(names[i]).Len(10 + 70.0 * i).Len(10).Len(50).Len(50);
    s.PageEnd();
    NSWebdeskBinToPdf::CMetafileToRenderterRaster c;
    c.SetApplication(fonts);
    c.SetHtmlPlace(t.Path());
    c.SetFileName(t.Path(L"page.png"));
    ASSERT_TRUE(c.ConvertBuffer(s.b.data(), s.Size()));
    fonts->Release();

    CBgraFrame f;
    ASSERT_TRUE(f.OpenFile(t.Path(L"page.png")));
    ASSERT_EQ(f.get_Width(), 794);
    auto px = [&](double xMm, double yMm)
    {
        const int x = static_cast<int>(xMm * 96 / 25.4), y = static_cast<int>(yMm * 96 / 25.4);
        const uint8_t* p = f.get_Data() + (static_cast<size_t>(f.get_Height() - 1 - y) * f.get_Width() + x) * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    // The middle of each picture has its colour; between them the page is white.
    EXPECT_EQ(px(35, 35), (Pixel{0, 0, 255, 255}));
    const Pixel green = px(105, 35);
    EXPECT_LT(green[2], 40);
    EXPECT_GT(green[1], 100);
    EXPECT_EQ(px(175, 35), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(px(70, 35), (Pixel{255, 255, 255, 255}));
    // No temporary file of the players, the painter or the cache is left.
    EXPECT_TRUE(fs::is_empty(temp)) << txtest::ListTree(temp).size();
}

TEST(MetafilePage, CacheRasterisesVectorPicturesAndLeavesNothing)
{
    txtest::TempFolder t("gcache");
    const std::string temp = t.Native("tmp");
    CPrivateTemp privateTemp(temp);
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(fs::path(renderer_test::kDejaVuFolder).wstring(), false);
    CImageFilesCache* cache = new CImageFilesCache(fonts);
    {
        SCOPED_TRACE("an EMF becomes a 1000-pixel-wide image");
        NSImages::ICacheImage* image = cache->AcquireImage(t.Write(L"a.emf", Emf()));
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->GetImage(), nullptr);
        EXPECT_EQ(image->GetImage()->GetWidth(), 1000u);
        EXPECT_EQ(image->GetImage()->GetHeight(), 1000u);
        image->Release();
    }
    {
        SCOPED_TRACE("a picture too tall to rasterise leaves the entry empty");
        NSImages::ICacheImage* image = cache->AcquireImage(
            t.Write(L"tall.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='100000000'/>"));
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->GetImage(), nullptr);
        EXPECT_EQ(image->GetImage()->GetWidth(), 0u);
        image->Release();
    }
    {
        SCOPED_TRACE("a raster picture is loaded as it is");
        CBgraFrame frame;
        uint8_t* data = new uint8_t[4 * 6];
        for (int i = 0; i < 24; ++i)
            data[i] = 200;
        frame.put_Data(data);
        frame.put_Width(3);
        frame.put_Height(2);
        frame.put_Stride(12);
        const std::wstring png = t.Path(L"r.png");
        ASSERT_TRUE(frame.SaveFile(png, 4));
        NSImages::ICacheImage* image = cache->AcquireImage(png);
        ASSERT_NE(image->GetImage(), nullptr);
        EXPECT_EQ(image->GetImage()->GetWidth(), 3u);
        image->Release();
    }
    cache->Release();
    fonts->Release();
    EXPECT_TRUE(fs::is_empty(temp));
}
