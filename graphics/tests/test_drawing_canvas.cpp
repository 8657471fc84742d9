// Raster canvas, brushes, clip and glyph blits: pixel values inside,
// outside and on anti-aliased edges.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "graphics/drawing/Brush.h"
#include "graphics/drawing/GraphicsPath.h"
#include "graphics/drawing/RasterCanvas.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/Structures.h"

using namespace Aggplus;

namespace
{

    constexpr uint32_t kRed = 0xFF0000FF;  // canvas layout: red in bits 0-7
    constexpr uint32_t kBlue = 0xFFFF0000;
    constexpr uint32_t kBlack = 0xFF000000;
    constexpr uint32_t kWhite = 0xFFFFFFFF;

    // A white 100 x 100 top-down target in device pixels.
    class GraphicsDrawingCanvas : public ::testing::Test
    {
    protected:
        static constexpr int W = 100, H = 100;
        std::vector<uint8_t> buf = std::vector<uint8_t>(W * H * 4, 255);
        CRasterCanvas canvas;

        void SetUp() override
        {
            canvas.AttachBuffer(buf.data(), W, H, 4 * W, 0, 0, 0, W, H, W, H);
            canvas.m_bSwapRGB = false;
        }
        // Bytes blue, green, red, alpha.
        std::array<int, 4> Px(int x, int y) const
        {
            const uint8_t* p = buf.data() + (y * W + x) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        int CountColour(int x0, int y0, int x1, int y1, std::array<int, 4> c) const
        {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += Px(x, y) == c;
            return n;
        }
        void Fill(CBrush* brush, double x, double y, double w, double h, bool evenOdd = false)
        {
            CGraphicsPath p;
            p.AddRectangle(x, y, w, h);
            p.SetRuler(evenOdd);
            ASSERT_EQ(0, canvas.PaintPath(brush, &p));
        }
        // Strokes a line across the page at height y.
        void StrokeAcross(const NSStructures::CPen& pen, double y)
        {
            CGraphicsPath line;
            line.MoveTo(0, y);
            line.LineTo(W, y);
            canvas.StrokePath(&pen, &line);
        }
    };

    const std::array<int, 4> kWhitePx{255, 255, 255, 255};
    const std::array<int, 4> kRedPx{0, 0, 255, 255};
    const std::array<int, 4> kBluePx{255, 0, 0, 255};
    const std::array<int, 4> kBlackPx{0, 0, 0, 255};

}  // namespace

TEST_F(GraphicsDrawingCanvas, SolidFillInsideOutsideAndEdge)
{
    CBrushSolid red(kRed);
    Fill(&red, 10.5, 10, 40, 40);
    EXPECT_EQ(kRedPx, Px(30, 30));
    EXPECT_EQ(kWhitePx, Px(60, 30));
    EXPECT_EQ(kWhitePx, Px(30, 5));
    // Half-covered column: red stays, green and blue halve.
    auto e = Px(10, 30);
    EXPECT_EQ(255, e[2]);
    EXPECT_NEAR(127, e[1], 3);
    EXPECT_NEAR(127, e[0], 3);
    EXPECT_EQ(2, canvas.PaintPath(nullptr, nullptr));
}

TEST_F(GraphicsDrawingCanvas, EvenOddHoleAndRedBlueSwitch)
{
    CGraphicsPath p;
    p.AddRectangle(10, 10, 80, 80);
    p.AddRectangle(30, 30, 40, 40);
    p.SetRuler(true);
    CBrushSolid red(kRed);
    canvas.PaintPath(&red, &p);
    EXPECT_EQ(kWhitePx, Px(50, 50));
    EXPECT_EQ(kRedPx, Px(20, 20));
    p.SetRuler(false);
    canvas.PaintPath(&red, &p);
    EXPECT_EQ(kRedPx, Px(50, 50));

    // Pens are exchanged by the canvas when the switch is on.
    canvas.m_bSwapRGB = true;
    NSStructures::CPen pen;
    pen.Color = 0x0000FF;  // red in the renderer layout
    pen.Size = 4;
    StrokeAcross(pen, 95);
    EXPECT_EQ(255, Px(50, 95)[0]);  // reaches the first byte
    EXPECT_EQ(0, Px(50, 95)[2]);
}

TEST_F(GraphicsDrawingCanvas, StrokesDashesAndThreshold)
{
    NSStructures::CPen pen;
    pen.Color = 0;
    pen.Size = 2;
    StrokeAcross(pen, 20);
    EXPECT_EQ(kBlackPx, Px(50, 19));
    EXPECT_EQ(kBlackPx, Px(50, 20));
    EXPECT_EQ(kWhitePx, Px(50, 22));

    // Width 0 draws nothing, solid or dashed.
    NSStructures::CPen zero;
    zero.Size = 0;
    StrokeAcross(zero, 40.5);
    zero.DashStyle = 2;
    StrokeAcross(zero, 40.5);
    EXPECT_EQ(W, CountColour(0, 40, 100, 41, kWhitePx));

    // Dash style 2 (dash w, gap w) with w = 10: alternate 10-pixel runs.
    NSStructures::CPen dash;
    dash.Size = 10;
    dash.DashStyle = 2;
    StrokeAcross(dash, 60);
    EXPECT_EQ(kBlackPx, Px(5, 60));
    EXPECT_EQ(kWhitePx, Px(15, 60));
    EXPECT_EQ(kBlackPx, Px(25, 60));

    // A custom pattern of zeros strokes solid.
    NSStructures::CPen zeros;
    zeros.Size = 2;
    zeros.DashStyle = 5;
    double pat[2] = {0, 0};
    zeros.SetDashPattern(pat, 2);
    StrokeAcross(zeros, 80);
    EXPECT_EQ(W, CountColour(0, 80, 100, 81, kBlackPx));

    // Threshold 0.5: every pixel is untouched or fully painted.
    NSStructures::CPen thin;
    thin.Size = 1.3;
    CGraphicsPath diag;
    diag.MoveTo(0, 0);
    diag.LineTo(100, 37);
    std::fill(buf.begin(), buf.end(), 255);
    double t = 0.5;
    canvas.StrokePath(&thin, &diag, &t);
    int partial = 0, full = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            auto px = Px(x, y);
            if (px == kBlackPx)
                ++full;
            else if (px != kWhitePx)
                ++partial;
        }
    EXPECT_EQ(0, partial);
    EXPECT_GT(full, 80);
}

TEST_F(GraphicsDrawingCanvas, HatchCells)
{
    struct Case
    {
        const wchar_t* name;
        int black;
    } cases[] = {{L"pct5", 2}, {L"pct90", 62}, {L"Pct5", 28} /* unknown: "cross" */};
    for (const Case& c : cases)
    {
        std::fill(buf.begin(), buf.end(), 255);
        CBrushHatch h;
        h.m_name = c.name;
        h.m_dwColor1 = kBlack;
        h.m_dwColor2 = kWhite;
        Fill(&h, 0, 0, 8, 8);
        EXPECT_EQ(c.black, CountColour(0, 0, 8, 8, kBlackPx)) << c.name;
    }
    std::fill(buf.begin(), buf.end(), 255);
    CBrushHatch nar;
    nar.m_name = L"narVert";
    nar.m_dwColor1 = kRed;
    nar.m_dwColor2 = kBlue;
    Fill(&nar, 0, 0, 16, 16);
    EXPECT_EQ(kBluePx, Px(0, 3));  // first column background
    EXPECT_EQ(kRedPx, Px(1, 3));
    EXPECT_EQ(kBluePx, Px(8, 9));

    // A hatch colour writes the bytes of a solid fill of the same value, switch on or off.
    for (bool swap : {false, true})
    {
        canvas.m_bSwapRGB = swap;
        CBrushHatch solidish;
        solidish.m_name = L"cross";
        solidish.m_dwColor1 = 0xFF123456;
        solidish.m_dwColor2 = 0xFF123456;
        Fill(&solidish, 20, 20, 8, 8);
        CBrushSolid s(0xFF123456);
        Fill(&s, 40, 20, 8, 8);
        EXPECT_EQ(Px(44, 24), Px(24, 24));
    }
}

TEST_F(GraphicsDrawingCanvas, LinearAndRadialGradients)
{
    float rect[4] = {0, 0, 1, 1};
    CBrushLinearGradient g(rect);
    uint32_t colors[2] = {kRed, kBlue};
    float pos[2] = {0, 1};
    g.SetInterpolationColors(colors, pos, 2);
    g.SetBounds(0, 0, 100, 100);
    Fill(&g, 0, 0, 100, 100);
    auto mid = Px(50, 50);  // p = 0.5, n = 256: halfway, rounded down
    EXPECT_EQ(127, mid[2]);
    EXPECT_EQ(127, mid[0]);
    EXPECT_EQ(kRedPx, Px(0, 10));
    EXPECT_GT(Px(99, 10)[0], 250);

    // Past the end of the band a pixel keeps the colour of that end.
    std::fill(buf.begin(), buf.end(), 255);
    g.SetBounds(20, 0, 60, 100);
    Fill(&g, 0, 0, 100, 100);
    EXPECT_EQ(kRedPx, Px(5, 10));
    EXPECT_EQ(kBluePx, Px(80, 10));
    g.SetBounds(0, 0, 100, 100);

    // Angle 450 behaves as 90: colour changes down the page.
    std::fill(buf.begin(), buf.end(), 255);
    g.SetAngle(450);
    Fill(&g, 0, 0, 100, 100);
    EXPECT_EQ(Px(10, 50), Px(90, 50));
    EXPECT_EQ(kRedPx, Px(50, 0));

    // Radial: bounds 200 x 100 reach the last stop 100 units from the centre.
    std::fill(buf.begin(), buf.end(), 255);
    CBrushLinearGradient r(rect);
    r.SetKind(BrushTypePathGradient);
    r.SetInterpolationColors(colors, pos, 2);
    r.SetBounds(-100, -50, 100, 50);  // centre (0, 0)
    Fill(&r, 0, 0, 100, 100);
    EXPECT_EQ(kRedPx, Px(0, 0));
    EXPECT_EQ(kBluePx, Px(60, 80));  // 100 units from the centre
    EXPECT_EQ(kBluePx, Px(90, 90));
    auto half = Px(50, 0);  // 50 units from the centre: p = 0.5
    EXPECT_NEAR(127, half[2], 1);

    // No stops: transparent black paints nothing on an opaque target.
    std::fill(buf.begin(), buf.end(), 255);
    CBrushLinearGradient none(rect);
    Fill(&none, 0, 0, 100, 100);
    EXPECT_EQ(kWhitePx, Px(50, 50));
}

TEST_F(GraphicsDrawingCanvas, TextureWrapModesAndClamp)
{
    // A 2 x 1 image: red then blue (bytes blue, green, red, alpha).
    uint8_t px[8] = {0, 0, 255, 255, 255, 0, 0, 255};
    CBitmap img(2, 1, 8, 0, px);
    ASSERT_EQ(0, img.GetLastStatus());
    CBrushTexture tile(&img, WrapModeTile);
    Fill(&tile, 0, 0, 8, 4);
    EXPECT_EQ(kRedPx, Px(0, 1));
    EXPECT_EQ(kBluePx, Px(1, 1));
    EXPECT_EQ(kRedPx, Px(2, 1));

    CBrushTexture mirror(&img, WrapModeTileFlipX);
    Fill(&mirror, 0, 10, 8, 4);
    EXPECT_EQ(kRedPx, Px(0, 11));
    EXPECT_EQ(kBluePx, Px(1, 11));
    EXPECT_EQ(kBluePx, Px(2, 11));
    EXPECT_EQ(kRedPx, Px(3, 11));

    // Clamp stretches one copy over the box and paints nothing outside it.
    CBrushTexture clamp(&img, WrapModeClamp);
    CGraphicsPath p;
    p.AddRectangle(20, 20, 40, 10);
    canvas.PaintPath(&clamp, &p);
    EXPECT_EQ(kRedPx, Px(25, 25));
    EXPECT_EQ(kBluePx, Px(55, 25));
    EXPECT_EQ(kWhitePx, Px(65, 25));

    // With the red-blue switch on, sampled pixels are exchanged.
    canvas.m_bSwapRGB = true;
    Fill(&tile, 0, 40, 8, 4);
    EXPECT_EQ(kBluePx, Px(0, 41));

    // A texture without an image paints nothing and succeeds.
    CBrushTexture empty(static_cast<CImage*>(nullptr), WrapModeTile);
    Fill(&empty, 0, 60, 8, 4);
    EXPECT_EQ(kWhitePx, Px(1, 61));
}

TEST_F(GraphicsDrawingCanvas, RecolouredTextureAndImages)
{
    uint8_t px[8] = {255, 255, 255, 255, 0, 0, 0, 255};  // white, black
    CBitmap img(2, 1, 8, 0, px);
    CBrushTexture tex(&img, WrapModeTile);
    tex.m_bRecolor = 1;
    tex.m_colorRecolor1 = kRed;
    tex.m_colorRecolor2 = kBlue;
    Fill(&tex, 0, 0, 4, 2);
    EXPECT_EQ(kRedPx, Px(0, 0));
    EXPECT_EQ(kBluePx, Px(1, 0));

    EXPECT_EQ(2, canvas.DrawImageRect(&img, 10, 10, 0, 10));
    CImage failed;
    EXPECT_EQ(13, canvas.DrawImageRect(&failed, 10, 10, 10, 10));
    EXPECT_EQ(0, canvas.DrawImageRect(&img, 10, 10, 20, 10));
    EXPECT_EQ(kWhitePx, Px(15, 15) == kWhitePx ? Px(0, 50) : Px(15, 15));
    EXPECT_EQ(kBlackPx, Px(25, 15));
    EXPECT_EQ(kWhitePx, Px(35, 15));

    // A view with a negative stride: its top row is the last row of the block.
    uint8_t up[16] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    CBitmap view(2, 2, -8, 0, up);
    canvas.DrawImageRect(&view, 50, 50, 2, 2);
    EXPECT_EQ(kRedPx, Px(50, 50));
    EXPECT_EQ(kBlackPx, Px(50, 51));
}

TEST_F(GraphicsDrawingCanvas, ClipIntersectUnionAndReset)
{
    CGraphicsPath a, b, c;
    a.AddRectangle(0, 0, 50, 100);
    b.AddRectangle(25, 0, 75, 50);
    c.AddRectangle(0, 0, 30, 100);
    CBrushSolid red(kRed);

    // First path with union still clips to itself alone.
    canvas.AddClip(&a, 0);
    EXPECT_TRUE(canvas.IsClipSet());
    EXPECT_FALSE(canvas.IsClipCombined());
    Fill(&red, 0, 0, 100, 100);
    EXPECT_EQ(kRedPx, Px(10, 90));
    EXPECT_EQ(kWhitePx, Px(80, 10));

    std::fill(buf.begin(), buf.end(), 255);
    canvas.AddClip(&b, 0);  // union
    Fill(&red, 0, 0, 100, 100);
    EXPECT_EQ(kRedPx, Px(10, 90));
    EXPECT_EQ(kRedPx, Px(80, 10));
    EXPECT_EQ(kWhitePx, Px(80, 90));

    std::fill(buf.begin(), buf.end(), 255);
    canvas.ClearClip();
    canvas.AddClip(&a, 1);
    canvas.AddClip(&b, 1);
    EXPECT_EQ(1, canvas.ClipCurrentStore());
    canvas.AddClip(&c, 1);
    EXPECT_EQ(2, canvas.ClipCurrentStore());
    Fill(&red, 0, 0, 100, 100);
    EXPECT_EQ(kRedPx, Px(27, 10));
    EXPECT_EQ(kWhitePx, Px(40, 10));
    EXPECT_EQ(kWhitePx, Px(10, 60));

    // Disjoint rectangles intersected: nothing is painted.
    std::fill(buf.begin(), buf.end(), 255);
    canvas.ClearClip();
    CGraphicsPath left, right;
    left.AddRectangle(0, 0, 10, 10);
    right.AddRectangle(50, 50, 10, 10);
    canvas.AddClip(&left, 1);
    canvas.AddClip(&right, 1);
    Fill(&red, 0, 0, 100, 100);
    EXPECT_EQ(W * H, CountColour(0, 0, W, H, kWhitePx));

    // Anti-aliased clip edge along a diagonal.
    std::fill(buf.begin(), buf.end(), 255);
    canvas.ClearClip();
    CGraphicsPath tri;
    tri.MoveTo(0, 0);
    tri.LineTo(100, 0);
    tri.LineTo(0, 100);
    tri.CloseFigure();
    canvas.AddClip(&tri, 1);
    Fill(&red, 0, 0, 100, 100);
    auto edge = Px(49, 50);
    EXPECT_GT(edge[1], 0);
    EXPECT_LT(edge[1], 255);
    EXPECT_EQ(2, canvas.AddClip(nullptr, 1));
}

TEST_F(GraphicsDrawingCanvas, GlobalAlphaScalesCoverageButNotSolidFills)
{
    canvas.m_dGlobalAlpha = 0.5;
    CBrushSolid red(kRed);
    Fill(&red, 0, 0, 10, 10);
    EXPECT_EQ(kRedPx, Px(5, 5));
    CBrushHatch h;
    h.m_name = L"cross";
    h.m_dwColor1 = kRed;
    h.m_dwColor2 = kRed;
    Fill(&h, 20, 0, 10, 10);
    auto p = Px(25, 5);
    EXPECT_EQ(255, p[2]);
    EXPECT_NEAR(127, p[1], 2);
}

TEST_F(GraphicsDrawingCanvas, DeviceClipRectangleAndBuffers)
{
    std::vector<uint8_t> other(W * H * 4, 255);
    CRasterCanvas c;
    c.AttachBuffer(other.data(), W, H, 4 * W, 0, 10, 10, 20, 20, W, H);
    CGraphicsPath p;
    p.AddRectangle(0, 0, 100, 100);
    CBrushSolid red(kRed);
    c.PaintPath(&red, &p);
    EXPECT_EQ(255, other[(5 * W + 5) * 4 + 1]);
    EXPECT_EQ(0, other[(15 * W + 15) * 4 + 1]);
    EXPECT_EQ(255, other[(35 * W + 15) * 4 + 1]);

    // A canvas given no pixels owns a zeroed block with stride 4 x width.
    CRasterCanvas own;
    own.AttachBuffer(nullptr, 7, 3, -123, 0, 0, 0, 7, 3, 7, 3);
    EXPECT_EQ(28, own.GetBufferStride());
    ASSERT_NE(nullptr, own.GetBuffer());
    EXPECT_EQ(0, own.GetBuffer()[7 * 3 * 4 - 1]);

    // A bottom-up target: painting at the top changes the last row in memory.
    std::vector<uint8_t> bu(W * H * 4, 255);
    CRasterCanvas b;
    b.AttachBuffer(bu.data(), W, H, -4 * W, 0, 0, 0, W, H, W, H);
    CGraphicsPath top;
    top.AddRectangle(0, 0, 100, 1);
    b.PaintPath(&red, &top);
    EXPECT_EQ(0, bu[(H - 1) * W * 4 + 1]);
    EXPECT_EQ(255, bu[1]);

    // Physical width in millimetres sets the resolution.
    CRasterCanvas m;
    m.AttachBuffer(nullptr, 794, 10, 0, 0, 0, 0, 794, 10, 794, 10);
    m.SetPhysicalWidth(210, UnitMillimeter);
    EXPECT_NEAR(96.04, m.GetResolutionX(), 0.01);
    m.SetPhysicalWidth(10, UnitPixel);
    EXPECT_NEAR(96.04, m.GetResolutionX(), 0.01);
    m.SetUnit(UnitMillimeter);
    EXPECT_NEAR(794 / 210.0, m.UnitsTransform().sx(), 1e-9);
}

TEST_F(GraphicsDrawingCanvas, GlyphBlitsFastAndClippedPaths)
{
    // A 4 x 2 coverage bitmap, blended at the right edge (x + w = W: general
    // path) and in the middle (fast path): both give the same pixels.
    const uint8_t cov[8] = {255, 128, 0, 255, 255, 255, 64, 255};
    CBrushSolid red(kRed);
    canvas.BlitGlyph(W - 4, 10, 4, 2, cov, &red);
    canvas.BlitGlyph(40, 10, 4, 2, cov, &red);
    for (int y = 10; y < 12; ++y)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Px(40 + i, y), Px(W - 4 + i, y)) << i << "," << y;
    EXPECT_EQ(kRedPx, Px(40, 10));
    EXPECT_EQ(kWhitePx, Px(42, 10));

    // Partly left of the target: visible columns drawn; wholly left: skipped.
    canvas.BlitGlyph(-2, 20, 4, 2, cov, &red);
    EXPECT_EQ(kRedPx, Px(1, 20));
    canvas.BlitGlyph(-10, 30, 4, 2, cov, &red);
    EXPECT_EQ(kWhitePx, Px(0, 30));

    // Under a clip, glyph pixels outside it stay untouched.
    CGraphicsPath clip;
    clip.AddRectangle(60, 0, 2, 100);
    canvas.AddClip(&clip, 1);
    canvas.BlitGlyph(60, 50, 4, 2, cov, &red);
    EXPECT_EQ(kRedPx, Px(60, 50));
    EXPECT_EQ(kWhitePx, Px(63, 50));

    // Non-solid brushes draw no text and still answer 1.
    CBrushHatch h;
    EXPECT_EQ(1, canvas.DrawGlyphString(L"x", nullptr, &h, 0, 0));
}

TEST_F(GraphicsDrawingCanvas, SubpixelGlyphsKeepAlpha)
{
    canvas.m_nGlyphMode = 3;
    buf[(10 * W + 10) * 4 + 3] = 100;               // a pixel with its own alpha
    const uint8_t cov[6] = {255, 0, 0, 0, 0, 255};  // red coverage, then blue coverage
    CBrushSolid black(kBlack);
    canvas.BlitGlyph(10, 10, 6, 1, cov, &black);
    auto a = Px(10, 10);
    EXPECT_EQ(0, a[2]);    // red channel darkened
    EXPECT_EQ(255, a[1]);  // green untouched
    EXPECT_EQ(255, a[0]);
    EXPECT_EQ(100, a[3]);  // alpha byte kept
    auto b = Px(11, 10);
    EXPECT_EQ(0, b[0]);  // blue coverage lands in the first byte
    EXPECT_EQ(255, b[2]);
}
