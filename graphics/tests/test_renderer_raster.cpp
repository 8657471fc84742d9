// The raster renderer: every brush kind, clipping, transforms, images and
// text on a page of known size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/drawing/Matrix.h"
#include "graphics/drawing/RasterCanvas.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/ImageFilesCache.h"
#include "graphics/renderer/Structures.h"
#include "renderer_test_support.h"

using namespace renderer_test;

namespace
{

    // 200 x 200 pixels over 50 x 50 mm: 4 pixels a millimetre.
    struct RendererPage : Page
    {
        RendererPage() : Page(200, 200, 50, 50) {}
    };

    // Writes a 2 x 2 PNG: red, blue / blue, red.
    std::wstring WriteChecker(const txtest::TempFolder& t)
    {
        auto* px = new uint8_t[16]{0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255};
        Aggplus::CImage img;
        img.Create(px, 2, 2, 8);
        std::wstring path = t.Path(L"checker.png");
        EXPECT_TRUE(img.SaveFile(path, 4));
        EXPECT_NE(nullptr, img.GetData());  // the image keeps its pixels
        return path;
    }

}  // namespace

TEST(GraphicsRendererState, DefaultsAndSlots)
{
    CGraphicsRenderer* r = new CGraphicsRenderer();
    int type = 0;
    EXPECT_EQ(0, r->get_Type(&type));
    EXPECT_EQ(16, type);
    EXPECT_EQ(1, r->get_Type(nullptr));
    double dpi = 0;
    r->get_DpiX(&dpi);
    EXPECT_DOUBLE_EQ(720 * 25.4 / 210, dpi);
    // Without a canvas, drawing slots report 1 and draw nothing.
    EXPECT_EQ(1, r->PathCommandMoveTo(1, 1));
    EXPECT_EQ(1, r->DrawPath(256));
    EXPECT_EQ(0, r->ResetTransform());
    EXPECT_EQ(0, r->ReservedCommand());
    EXPECT_EQ(0, r->AddLink(0, 0, 1, 1, 0, 0, 1));

    r->put_FontStyle(1 | 2 | (5 << 2) | 128 | 0x100);
    int style = 0;
    r->get_FontStyle(&style);
    EXPECT_EQ(1 | 2 | (5 << 2) | 128, style);

    int colors[2] = {0x0000FF, 0x7F00FF00};
    double pos[2] = {0, 0.5};
    r->put_BrushGradientColors(colors, pos, 2);
    NSStructures::CBrush b;
    r->CopyBrushTo(b);
    ASSERT_EQ(2u, b.GradientColors.size());
    EXPECT_EQ(32768, b.GradientColors[1].Position);
    r->put_BrushGradientColors(nullptr, nullptr, 0);
    r->CopyBrushTo(b);
    EXPECT_TRUE(b.GradientColors.empty());
    r->Release();
}

TEST(GraphicsRendererState, PenBrushFontValues)
{
    NSStructures::CFont a, b;
    b.CharSpace = 3;
    EXPECT_TRUE(a.IsEqual(&b));
    b.Path = L"/x.ttf";
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));

    NSStructures::CPen p, q;
    double pat[3] = {1, 2, 3};
    q.SetDashPattern(pat, 3);
    q = p;  // count 0: no array left behind
    EXPECT_EQ(nullptr, q.DashPattern);
    p.SetDashPattern(pat, 3);
    NSStructures::CPen c(p);
    ASSERT_NE(p.DashPattern, c.DashPattern);
    EXPECT_EQ(3, c.DashPattern[2]);

    NSStructures::CBrush br;
    EXPECT_EQ(1000, br.Type);
    EXPECT_EQ(0, br.Color1);
    EXPECT_EQ(255, br.Alpha1);
    EXPECT_EQ(255, br.TextureAlpha);
}

TEST(GraphicsRendererDraw, SolidFillStrokeAndDrawPathModes)
{
    RendererPage pg;
    pg.r->put_BrushColor1(0x0000FF);  // red
    pg.Rect(10, 10, 20, 20);          // pixels 40..120
    EXPECT_EQ(0, pg.r->DrawPath(256));
    EXPECT_EQ(kRed, pg.Px(80, 80));
    EXPECT_EQ(kWhite, pg.Px(130, 80));
    EXPECT_EQ(kWhite, pg.Px(80, 35));

    // 0x301: no fill rule, stroke only.
    pg.r->put_PenColor(0xFF0000);  // blue
    pg.r->put_PenSize(1);          // 4 pixels
    pg.Rect(5, 40, 40, 5);
    EXPECT_EQ(0, pg.r->DrawPath(0x301));
    EXPECT_EQ(kBlue, pg.Px(100, 160));
    EXPECT_EQ(kWhite, pg.Px(100, 170));

    // Half-transparent brush: blended halfway towards red.
    pg.r->put_BrushAlpha1(128);
    pg.Rect(40, 0, 10, 5);
    pg.r->DrawPath(256);
    auto half = pg.Px(180, 10);
    EXPECT_EQ(255, half[2]);
    EXPECT_NEAR(127, half[1], 2);

    // The renderer layout with the switch on writes red, green, blue, alpha.
    Page sw(40, 40, 10, 10, true);
    sw.r->put_BrushColor1(0x0000FF);
    sw.Rect(0, 0, 10, 10);
    sw.r->DrawPath(256);
    EXPECT_EQ(255, sw.Px(20, 20)[0]);
}

TEST(GraphicsRendererDraw, HatchAndGradientBrushes)
{
    RendererPage pg;
    pg.r->put_BrushType(4009);
    pg.r->put_BrushTexturePath(L"narVert");
    pg.r->put_BrushColor1(0x000000);
    pg.r->put_BrushColor2(0xFFFFFF);
    pg.Rect(0, 0, 10, 10);
    pg.r->DrawPath(256);
    EXPECT_EQ(kWhite, pg.Px(0, 5));
    EXPECT_EQ(kBlack, pg.Px(1, 5));
    EXPECT_EQ(kWhite, pg.Px(2, 5));

    // Linear gradient red -> blue over a 40 mm band from x = 0.
    int colors[2] = {static_cast<int>(0xFF0000FF), static_cast<int>(0xFFFF0000)};
    double pos[2] = {0, 1};
    pg.r->put_BrushType(2006);
    pg.r->put_BrushLinearAngle(0);
    pg.r->put_BrushGradientColors(colors, pos, 2);
    pg.r->BrushBounds(0, 20, 40, 10);
    pg.Rect(0, 20, 50, 10);
    pg.r->DrawPath(256);
    EXPECT_EQ(kRed, pg.Px(0, 100));
    auto mid = pg.Px(80, 100);
    EXPECT_NEAR(127, mid[0], 2);
    EXPECT_NEAR(127, mid[2], 2);
    EXPECT_EQ(kBlue, pg.Px(190, 100));

    // Radial gradient: red in the centre, blue on and beyond the circle.
    pg.r->put_BrushType(2007);
    pg.r->BrushBounds(10, 35, 10, 10);
    pg.Rect(0, 30, 50, 20);
    pg.r->DrawPath(256);
    EXPECT_EQ(kRed, pg.Px(60, 160));
    EXPECT_EQ(kBlue, pg.Px(150, 160));

    // Global alpha 0.5 attenuates a gradient twice (colours and coverage).
    Page ga(40, 40, 10, 10);
    ga.r->put_GlobalAlpha(true, 0.5);
    int opaque[1] = {static_cast<int>(0xFF000000)};
    double p0[1] = {0};
    ga.r->put_BrushType(2006);
    ga.r->put_BrushGradientColors(opaque, p0, 1);
    ga.Rect(0, 0, 10, 10);
    ga.r->DrawPath(256);
    EXPECT_NEAR(255 * 3 / 4, ga.Px(20, 20)[1], 3);
    ga.r->put_GlobalAlpha(false, 0.3);  // disabled: back to 1
    ga.r->put_BrushType(1000);
    ga.r->put_BrushColor1(0);
    ga.r->DrawPath(256);
    EXPECT_EQ(kBlack, ga.Px(20, 20));
}

TEST(GraphicsRendererDraw, TextureBrushesAndImages)
{
    txtest::TempFolder t;
    std::wstring png = WriteChecker(t);
    RendererPage pg;
    // Stretched (mode 0): one copy over the box, 2 x 2 cells of 20 pixels.
    pg.r->put_BrushType(3008);
    pg.r->put_BrushTexturePath(png);
    pg.Rect(0, 0, 10, 10);
    pg.r->DrawPath(256);
    EXPECT_EQ(kRed, pg.Px(5, 5));
    EXPECT_EQ(kBlue, pg.Px(35, 5));
    EXPECT_EQ(kBlue, pg.Px(5, 35));
    EXPECT_EQ(kRed, pg.Px(35, 35));

    // Tiled (mode 1) at the image's own size from the box's corner (no tile
    // resolution: one texture pixel a device pixel).
    pg.r->put_BrushTextureMode(1);
    pg.Rect(20, 0, 10, 10);
    pg.r->DrawPath(512);  // texture alpha applies with the even-odd rule as well
    EXPECT_EQ(kRed, pg.Px(80, 0));
    EXPECT_EQ(kBlue, pg.Px(81, 0));
    EXPECT_EQ(kRed, pg.Px(82, 0));

    // Recoloured: the bright pixels take colour 1.
    pg.r->put_BrushType(3009);
    pg.r->put_BrushTextureMode(0);
    pg.r->put_BrushColor1(0x00FF00);
    pg.r->put_BrushColor2(0x000000);
    pg.Rect(0, 20, 10, 10);
    pg.r->DrawPath(256);
    EXPECT_NE(kWhite, pg.Px(5, 85));

    // Images from files, through a cache, and image objects.
    CImageFilesCache* cache = new CImageFilesCache();
    pg.r->AttachImageFilesCache(cache);
    EXPECT_EQ(0, pg.r->DrawImageFromFile(png, 40, 40, 10, 10));
    EXPECT_EQ(kRed, pg.Px(165, 165));
    EXPECT_EQ(kBlue, pg.Px(195, 165));
    EXPECT_EQ(0, pg.r->DrawImageFromFile(t.Path(L"missing.png"), 0, 40, 10, 10));
    EXPECT_EQ(kWhite, pg.Px(5, 165));
    cache->Release();

    Aggplus::CImage obj(png);
    ASSERT_EQ(0, obj.GetLastStatus());
    EXPECT_EQ(0, pg.r->DrawImage(&obj, 30, 40, 5, 5));
    EXPECT_EQ(kRed, pg.Px(122, 162));
    EXPECT_EQ(1, pg.r->DrawImage(nullptr, 0, 0, 1, 1));
}

TEST(GraphicsRendererDraw, ClipIntersectAndUnion)
{
    RendererPage pg;
    // Clips with a tall and a wide bar, then fills the square they share.
    auto clipBarsAndFill = [&]
    {
        pg.r->BeginCommand(32);
        pg.Rect(0, 0, 25, 50);
        pg.r->EndCommand(32);
        pg.r->BeginCommand(32);
        pg.Rect(0, 0, 50, 25);
        pg.r->EndCommand(32);
        pg.Rect(0, 0, 50, 50);
        pg.r->DrawPath(256);
    };
    pg.r->put_BrushColor1(0);
    // Intersect two rectangles (clip mode 0).
    clipBarsAndFill();
    EXPECT_EQ(kBlack, pg.Px(50, 50));
    EXPECT_EQ(kWhite, pg.Px(150, 50));
    EXPECT_EQ(kWhite, pg.Px(50, 150));

    // Reset, then unite (clip mode 0x100).
    pg.r->BeginCommand(64);
    pg.r->EndCommand(64);
    pg.r->put_BrushColor1(0xFF0000);
    pg.r->put_ClipMode(0x100);
    clipBarsAndFill();
    EXPECT_EQ(kBlue, pg.Px(50, 150));
    EXPECT_EQ(kBlue, pg.Px(150, 50));
    EXPECT_EQ(kWhite, pg.Px(150, 150));
}

TEST(GraphicsRendererDraw, TransformsAndArcs)
{
    RendererPage pg;
    pg.r->put_BrushColor1(0);
    // Rotate 90 degrees about (25, 25): a wide bar becomes a tall one.
    pg.r->SetRectRotationTransform(90, 0, 0, 50, 50, 0);
    pg.Rect(5, 22.5, 40, 5);
    pg.r->DrawPath(256);
    EXPECT_EQ(kBlack, pg.Px(100, 30));
    EXPECT_EQ(kWhite, pg.Px(30, 100));
    double m[6];
    pg.r->GetTransform(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    EXPECT_NEAR(1, m[1], 1e-12);
    EXPECT_NEAR(50, m[4], 1e-9);

    // Scale 2 with a shift.
    pg.r->SetTransform(2, 0, 0, 2, 10, 0);
    pg.Rect(0, 40, 5, 2);  // device x 40..80, y 320.. off page
    pg.Rect(0, 20, 5, 2);  // device x 40..80, y 160..176
    pg.r->put_BrushColor1(0x0000FF);
    pg.r->DrawPath(256);
    EXPECT_EQ(kRed, pg.Px(60, 168));
    EXPECT_EQ(kWhite, pg.Px(85, 168));
    pg.r->ResetTransform();

    // Arc: a pie from 0 to 90 degrees, clockwise on the page.
    pg.r->PathCommandEnd();
    pg.r->PathCommandMoveTo(25, 25);
    pg.r->PathCommandArcTo(5, 5, 40, 40, 0, 90);
    pg.r->PathCommandClose();
    pg.r->put_BrushColor1(0xFF0000);
    pg.r->DrawPath(256);
    EXPECT_EQ(kBlue, pg.Px(130, 130));  // lower right quarter
    EXPECT_NE(kBlue, pg.Px(70, 70));    // upper left quarter untouched
}

TEST(GraphicsRendererText, DrawsGlyphsThroughTheFontManager)
{
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(std::filesystem::path(kDejaVuFolder).wstring(), false);
    NSFonts::IFontManager* fm = fonts->CreateFontManager();
    ASSERT_NE(nullptr, fm);
    NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
    cache->AttachStreams(fonts->GetFontStreams());
    fm->SetOwnerCache(cache);
    {
        RendererPage pg;
        pg.r->AttachFontManager(fm);
        pg.r->put_FontName(L"DejaVu Sans");
        pg.r->put_FontSize(36);
        pg.r->put_BrushType(2006);
        pg.r->put_BrushColor1(0);
        EXPECT_EQ(0, pg.r->CommandDrawText(L"HH", 5, 15, 0, 0));
        int type = 0;
        pg.r->get_BrushType(&type);
        EXPECT_EQ(1000, type);
        int inked = pg.CountNonWhite(0, 0, 200, 70);
        EXPECT_GT(inked, 300) << "text was not drawn";
        EXPECT_EQ(0, pg.CountNonWhite(0, 80, 200, 200));
        // Black stems and anti-aliased edges.
        int black = 0, grey = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 200; ++x)
            {
                auto p = pg.Px(x, y);
                if (p == kBlack)
                    ++black;
                else if (p != kWhite)
                    ++grey;
            }
        EXPECT_GT(black, 100);
        EXPECT_GT(grey, 10);

        // Command group 8 suppresses text; any end command brings it back.
        pg.r->BeginCommand(8);
        pg.r->CommandDrawText(L"HH", 5, 35, 0, 0);
        EXPECT_EQ(0, pg.CountNonWhite(0, 100, 200, 150));
        pg.r->EndCommand(4);
        pg.r->CommandDrawText(L"HH", 5, 35, 0, 0);
        EXPECT_GT(pg.CountNonWhite(0, 100, 200, 150), 300);

        // Text as outlines, filled like any path (drawn while group 8 is open).
        pg.r->BeginCommand(8);
        pg.r->PathCommandEnd();
        pg.r->PathCommandText(L"H", 30, 48, 0, 0);
        pg.r->put_BrushColor1(0xFF0000);
        pg.r->DrawPath(256);
        EXPECT_GT(pg.CountNonWhite(110, 150, 200, 200), 100);
        pg.r->EndCommand(8);
    }
    {
        // The user transform scales the glyphs; a clip cuts them.
        RendererPage a, b;
        for (RendererPage* p : {&a, &b})
        {
            p->r->AttachFontManager(fm);
            p->r->put_FontName(L"DejaVu Sans");
            p->r->put_FontSize(20);
        }
        a.r->CommandDrawText(L"H", 5, 20, 0, 0);
        b.r->SetTransform(2, 0, 0, 2, 0, 0);
        b.r->CommandDrawText(L"H", 2.5, 10, 0, 0);
        int inkA = a.CountNonWhite(0, 0, 200, 200), inkB = b.CountNonWhite(0, 0, 200, 200);
        EXPECT_GT(inkB, inkA * 3);
        EXPECT_LT(inkB, inkA * 5);

        RendererPage c;
        c.r->AttachFontManager(fm);
        c.r->put_FontName(L"DejaVu Sans");
        c.r->put_FontSize(20);
        c.r->BeginCommand(32);
        c.Rect(0, 0, 50, 18);  // the upper part of the glyph only (it spans about 15 to 20 mm)
        c.r->EndCommand(32);
        c.r->CommandDrawText(L"H", 5, 20, 0, 0);
        EXPECT_GT(c.CountNonWhite(0, 0, 200, 72), 20);
        EXPECT_EQ(0, c.CountNonWhite(0, 72, 200, 200));
        EXPECT_LT(c.CountNonWhite(0, 0, 200, 200), inkA);
    }
    fm->Release();
    fonts->Release();
}

TEST(GraphicsRendererDraw, SnappedLinesLandOnWholePixels)
{
    Page pg(96, 96, 25.4, 25.4);  // 96 dpi
    pg.r->put_DeviceCoordinates(true);
    const double mm = 25.4 / 96;  // one pixel
    const double y = 10.2 * mm;
    // n = 2: on the pixel boundary, two full rows.
    pg.r->DrawSnappedHorizontalLine(1, y, 10 * mm, 40 * mm, 2 * mm);
    EXPECT_EQ(kBlack, pg.Px(20, 9));
    EXPECT_EQ(kBlack, pg.Px(20, 10));
    EXPECT_EQ(kWhite, pg.Px(20, 8));
    EXPECT_EQ(kWhite, pg.Px(20, 11));
    // n = 3: centred on the pixel, three full rows.
    pg.r->DrawSnappedHorizontalLine(1, y + 20 * mm, 10 * mm, 40 * mm, 3 * mm);
    EXPECT_EQ(kBlack, pg.Px(20, 29));
    EXPECT_EQ(kBlack, pg.Px(20, 31));
    EXPECT_EQ(kWhite, pg.Px(20, 32));
    EXPECT_EQ(kWhite, pg.Px(20, 28));
    // Align 3 draws nothing but still sets the pen size.
    pg.r->DrawSnappedHorizontalLine(3, y + 50 * mm, 10 * mm, 40 * mm, 5 * mm);
    EXPECT_EQ(0, pg.CountNonWhite(0, 50, 96, 96));
    double size = 0;
    pg.r->get_PenSize(&size);
    EXPECT_EQ(5, size);
    // A vertical one.
    pg.r->DrawSnappedVerticalLine(1, 70.2 * mm, 40 * mm, 80 * mm, 2 * mm);
    EXPECT_EQ(kBlack, pg.Px(69, 60));
    EXPECT_EQ(kBlack, pg.Px(70, 60));
    EXPECT_EQ(kWhite, pg.Px(71, 60));
}
