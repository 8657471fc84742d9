// WMF and StarView records built in the test: the WMF bounds pass, headers,
// object indexes, state records and text; StarView map modes, colours,
// transparency and text arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/metafile/MetaFileRenderer.h"
#include "graphics/metafile/SvmFile.h"
#include "graphics/metafile/WmfFile.h"
#include "graphics/tests/vector_test_support.h"

using namespace vector_test;

namespace
{
    // A WMF, optionally placeable, with records appended by Rec.
    struct CWmf
    {
        CBytes b;
        explicit CWmf(bool placeable = false, int16_t r = 0, int16_t bt = 0, uint16_t inch = 1440,
                      uint16_t version = 0x0300)
        {
            if (placeable) b.U32(0x9AC6CDD7).U16(0).I16(0).I16(0).I16(r).I16(bt).U16(inch).U32(0).U16(0);
            b.U16(1).U16(9).U16(version).U32(0).U16(0).U32(0).U16(0);
        }
        CWmf& Rec(uint16_t function, const std::vector<int16_t>& params)
        {
            b.U32(static_cast<uint32_t>(3 + params.size())).U16(function);
            for (int16_t p : params)
                b.I16(p);
            return *this;
        }
        CWmf& Raw(uint16_t function, const CBytes& payload)
        {
            b.U32(static_cast<uint32_t>(3 + (payload.Size() + 1) / 2)).U16(function).Raw(payload.b);
            if (payload.Size() & 1) b.U8(0);
            return *this;
        }
        CWmf& Eof() { return Rec(0, {}); }
    };

    struct CWmfPlay : CPlayOnRecorder<MetaFile::CWmfFile>
    {
        using CPlayOnRecorder::CPlayOnRecorder;
        MetaFile::CWmfFile& wmf = file;
    };

    // A StarView file: signature, header (map mode), then the actions.
    struct CSvm
    {
        CBytes b;
        CBytes actions;
        uint32_t count = 0;
        uint16_t unit;
        int32_t width, height;
        CSvm(uint16_t u, int32_t w, int32_t h) : unit(u), width(w), height(h) {}
        static CBytes MapMode(uint16_t unit, int32_t ox = 0, int32_t oy = 0, bool simple = false)
        {
            CBytes m;
            m.U16(1).U32(27).U16(unit).I32(ox).I32(oy).I32(1).I32(1).I32(1).I32(1).U8(simple ? 1 : 0);
            return m;
        }
        CSvm& Action(uint16_t type, uint16_t version, const CBytes& data)
        {
            actions.U16(type).U16(version).U32(static_cast<uint32_t>(data.Size())).Raw(data.b);
            ++count;
            return *this;
        }
        CBytes Bytes() const
        {
            CBytes out;
            out.Str("VCLMTF").U16(1).U32(49).U32(0).Raw(MapMode(unit).b).I32(width).I32(height).U32(count);
            out.Raw(actions.b);
            return out;
        }
        static CBytes Color(uint8_t r, uint8_t g, uint8_t b, uint8_t t = 0) { return CBytes().U8(b).U8(g).U8(r).U8(t); }
    };

    struct CSvmPlay : CPlayOnRecorder<MetaFile::CSvmFile>
    {
        using CPlayOnRecorder::CPlayOnRecorder;
        MetaFile::CSvmFile& svm = file;
    };
}  // namespace

TEST(MetafileWmf, HeaderChecks)
{
    CWmf ok;
    ok.Eof();
    EXPECT_TRUE(CWmfPlay(ok.b, false).loaded);
    CWmf version(false, 0, 0, 1440, 0x0200);
    version.Eof();
    EXPECT_FALSE(CWmfPlay(version.b, false).loaded);
    CWmf noEof;
    noEof.Rec(0x041B, {50, 100, 10, 20});
    EXPECT_FALSE(CWmfPlay(noEof.b, false).loaded);
    CWmf sizeZero;
    sizeZero.b.U32(0).U16(0x041B);
    EXPECT_TRUE(CWmfPlay(sizeZero.b, false).loaded);
}

TEST(MetafileWmf, BoundsPassCollectsThePoints)
{
    {
        CWmf w;
        w.Rec(0x041B, {50, 100, 10, 20}).Eof();  // RECTANGLE bottom, right, top, left
        CWmfPlay p(w.b, false);
        ASSERT_TRUE(p.loaded);
        const MetaFile::TRectL r = p.wmf.GetPictureBounds();
        EXPECT_EQ(r.Left, 20);
        EXPECT_EQ(r.Top, 10);
        EXPECT_EQ(r.Right, 100);
        EXPECT_EQ(r.Bottom, 50);
    }
    {
        SCOPED_TRACE("a line grows the box; a file that draws nothing keeps 0, 0, 1024, 1024");
        CWmf w;
        w.Rec(0x0214, {0, 0}).Rec(0x0213, {50, 100}).Eof();  // MOVETO, LINETO (y, x)
        CWmfPlay p(w.b, false);
        EXPECT_EQ(p.wmf.GetPictureBounds().Right, 100);
        CWmf empty;
        empty.Eof();
        CWmfPlay q(empty.b, false);
        const MetaFile::TRectL r = q.wmf.GetPictureBounds();
        EXPECT_EQ(r.Right - r.Left, 1024);
    }
    {
        SCOPED_TRACE("a degenerate placeable side takes the scanned box");
        CWmf w(true, 2000, 1);
        w.Rec(0x041B, {400, 500, 20, 10}).Eof();
        CWmfPlay p(w.b, false);
        const MetaFile::TRectL r = p.wmf.GetPictureBounds();
        EXPECT_EQ(r.Left, 0);
        EXPECT_EQ(r.Top, 20);
        EXPECT_EQ(r.Right, 2000);
        EXPECT_EQ(r.Bottom, 400);
    }
    {
        SCOPED_TRACE("a plain file that sets its window is framed by it");
        CWmf w;
        w.Rec(0x020B, {-10, 5}).Rec(0x020C, {104, 120});  // SETWINDOWORG, SETWINDOWEXT (y, x)
        w.Rec(0x041B, {40, 80, 0, 40}).Eof();
        CWmfPlay p(w.b, false);
        const MetaFile::TRectL r = p.wmf.GetPictureBounds();
        EXPECT_EQ(r.Left, 5);
        EXPECT_EQ(r.Top, -10);
        EXPECT_EQ(r.Right, 125);
        EXPECT_EQ(r.Bottom, 94);
        // A placeable file keeps its box.
        CWmf q(true, 2000, 1000);
        q.Rec(0x020C, {104, 120}).Eof();
        CWmfPlay pq(q.b, false);
        EXPECT_EQ(pq.wmf.GetPictureBounds().Right, 2000);
    }
    {
        SCOPED_TRACE("units per inch 0 reads as 1440");
        CWmf w(true, 1440, 720, 0);
        w.Eof();
        CWmfPlay p(w.b, false);
        const MetaFile::TRectD r = p.wmf.GetPictureBoundsScaled();
        EXPECT_NEAR(r.Right, 25.4, 1e-9);
        EXPECT_NEAR(r.Bottom, 12.7, 1e-9);
    }
}

TEST(MetafileWmf, ObjectIndexesAndRestore)
{
    CWmf w;
    for (int i = 0; i < 3; ++i)
        w.Rec(0x02FA, {0, 1, 0, 0, 0});  // CREATEPENINDIRECT
    w.Rec(0x01F0, {1});                  // DELETEOBJECT 1
    w.Rec(0x02FA, {0, 1, 0, 0, 0});      // fills 1
    w.Rec(0x02FA, {0, 1, 0, 0, 0});      // fills 3
    w.Eof();
    MetaFile::CWmfFile wmf;
    ASSERT_TRUE(wmf.OpenFromBuffer(w.b.b.data(), w.b.b.size()));
    wmf.PlayMetaFile();
    EXPECT_FALSE(wmf.CheckError());
    EXPECT_EQ(wmf.GetPlayer().GetNextIndex(), 4);
    EXPECT_TRUE(wmf.GetPlayer().GetFreeIndexes().empty());
    EXPECT_NE(wmf.GetPlayer().FindObject(1), nullptr);
    EXPECT_NE(wmf.GetPlayer().FindObject(3), nullptr);

    CWmf restore;
    restore.Rec(0x0127, {-1}).Eof();  // RESTOREDC with one context
    EXPECT_FALSE(CWmfPlay(restore.b, false).loaded);
    CWmf pair;
    pair.Rec(0x001E, {}).Rec(0x0127, {-2}).Eof();
    EXPECT_TRUE(CWmfPlay(pair.b, false).loaded);
}

TEST(MetafileWmf, ScaleExtentsAndMapping)
{
    CWmf w;
    w.Rec(0x0103, {8});           // SETMAPMODE anisotropic
    w.Rec(0x020C, {100, 100});    // SETWINDOWEXT
    w.Rec(0x0410, {2, 1, 4, 3});  // SCALEWINDOWEXT yDenom 2, yNum 1, xDenom 4, xNum 3
    w.Rec(0x0410, {0, 5, 0, 5});  // zero denominators keep the extent
    w.Eof();
    MetaFile::CWmfFile wmf;
    ASSERT_TRUE(wmf.OpenFromBuffer(w.b.b.data(), w.b.b.size()));
    wmf.PlayMetaFile();
    ASSERT_FALSE(wmf.CheckError());
    EXPECT_EQ(wmf.GetDC()->m_oWindowExt.X, 75);
    EXPECT_EQ(wmf.GetDC()->m_oWindowExt.Y, 50);
}

TEST(MetafileWmf, TextAdvancesAndCurrentPosition)
{
    CWmf w;
    CBytes font;
    font.I16(-12).I16(0).I16(0).I16(0).I16(400).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).Str("Arial").U8(0);
    w.Raw(0x02FB, font);      // CREATEFONTINDIRECT -> index 0
    w.Rec(0x012D, {0});       // SELECTOBJECT
    w.Rec(0x012E, {1 | 24});  // update current position, baseline
    w.Rec(0x0214, {20, 10});  // MOVETO y 20, x 10
    CBytes text;
    text.I16(0).I16(0).I16(3).U16(0).Str("abc").U8(0).I16(5).I16(5).I16(5);
    w.Raw(0x0A32, text);  // EXTTEXTOUT with spacing 5, 5, 5
    w.Eof();
    MetaFile::CWmfFile wmf;
    ASSERT_TRUE(wmf.OpenFromBuffer(w.b.b.data(), w.b.b.size()));
    wmf.PlayMetaFile();
    ASSERT_FALSE(wmf.CheckError());
    EXPECT_EQ(wmf.GetCurPos().X, 25);
    EXPECT_EQ(wmf.GetCurPos().Y, 20);
}

TEST(MetafileWmf, ArcsTakeTheShortWayRound)
{
    // META_ARC from the bottom point to the right one: a quarter, not the
    // whole ellipse.
    CWmf w;
    w.Rec(0x0817, {0, 10, 10, 0, 10, 10, -10, -10}).Eof();
    CWmfPlay p(w.b);
    ASSERT_TRUE(p.loaded);
    bool found = false;
    for (const auto& c : p.r->calls)
        if (c.rfind("PathCommandArcTo(", 0) == 0)
        {
            found = true;
            EXPECT_NE(c.find(", 90, -90)"), std::string::npos) << c;
        }
    EXPECT_TRUE(found);
}

TEST(MetafileSvm, SignatureHeaderAndBounds)
{
    {
        CBytes bad;
        bad.Str("VCLMTX").U32(0);
        EXPECT_FALSE(CSvmPlay(bad, false).loaded);
        CBytes tooShort;
        tooShort.Str("VCL");
        EXPECT_FALSE(CSvmPlay(tooShort, false).loaded);
    }
    {
        // Points at 8 (1 point a unit): 10000 x 5000 units, 20000 x 10000 half points.
        CSvm s(8, 10000, 5000);
        CSvmPlay p(s.Bytes(), false);
        ASSERT_TRUE(p.loaded);
        const MetaFile::TRectL& r = p.svm.GetPictureBounds();
        EXPECT_EQ(r.Right, 20000);
        EXPECT_EQ(r.Bottom, 10000);
    }
}

TEST(MetafileSvm, MapModesScaleThePoints)
{
    // Header in 1/100 mm; a later map mode in 1/10 mm makes every unit ten
    // header units.
    CSvm s(0, 10000, 10000);
    s.Action(132, 1, CBytes().Raw(CSvm::Color(255, 0, 0).b).U8(1));  // line colour
    s.Action(137, 1, CSvm::MapMode(1));                              // map mode 0.1 mm
    s.Action(102, 1, CBytes().I32(0).I32(0).I32(100).I32(50));       // line
    CSvmPlay p(s.Bytes());
    ASSERT_TRUE(p.loaded);
    // 1000 x 500 header units of a 10000 x 10000 picture drawn into 100 x 100.
    EXPECT_TRUE(p.r->Has("PathCommandLineTo(10, 5)")) << p.r->Joined();
    EXPECT_TRUE(p.r->Has("put_PenColor(255)"));
}

TEST(MetafileSvm, BrushesAndTransparency)
{
    CSvm s(8, 100, 100);
    s.Action(133, 1, CBytes().Raw(CSvm::Color(0, 0, 255).b).U8(1));  // fill colour blue
    CBytes poly;
    poly.U16(1).U16(3).I32(0).I32(0).I32(10).I32(0).I32(10).I32(10);
    s.Action(142, 1, CBytes().Raw(poly.b).U16(50));  // transparent 50 %
    s.Action(110, 1, CBytes().U16(3).I32(0).I32(0).I32(10).I32(0).I32(10).I32(10));
    CSvmPlay p(s.Bytes());
    ASSERT_TRUE(p.loaded);
    EXPECT_TRUE(p.r->Has("put_BrushAlpha1(128)")) << p.r->Joined();
    EXPECT_EQ(p.r->Count("put_BrushAlpha1(128)"), 2u);  // the transparent brush stays selected
    EXPECT_TRUE(p.r->Has("DrawPath(256)"));

    CSvm g(8, 100, 100);
    CBytes gradient;
    gradient.U16(1).U32(0).U16(7).U16(0).U16(0);
    for (int i = 0; i < 7; ++i)
        gradient.U16(0);
    g.Action(148, 1, CBytes().U16(0).Raw(gradient.b));               // gradient (style 7)
    g.Action(133, 1, CBytes().Raw(CSvm::Color(0, 0, 255).b).U8(1));  // ignored after a gradient
    CSvmPlay q(g.Bytes(), false);
    ASSERT_TRUE(q.loaded);
    auto* brush = dynamic_cast<MetaFile::CSvmBrush*>(q.svm.GetPlayer().FindLastObject(MetaFile::c_nObjectBrush));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Style, 0);
}

TEST(MetafileSvm, TextArrayAdvances)
{
    CSvm s(8, 1000, 1000);
    CBytes font;
    font.U16(1).U32(0).U16(5).Str("Arial").U16(0).I32(0).I32(20);
    for (int i = 0; i < 10; ++i)
        font.U16(i == 3 ? 8 : 0);
    font.U8(0).U8(0).U8(0).U8(0);
    s.Action(138, 1, font);
    CBytes t;
    t.I32(100).I32(200).U16(3).Str("abc").U16(0).U16(3).U32(2).I32(10).I32(30);
    s.Action(113, 1, t);
    CSvmPlay p(s.Bytes());
    ASSERT_TRUE(p.loaded);
    std::vector<std::string> texts;
    for (const auto& c : p.r->calls)
        if (c.rfind("CommandDrawText(", 0) == 0) texts.push_back(c);
    ASSERT_EQ(texts.size(), 3u);
    // Offsets 10 and 30 (units of a 1000-unit picture in 100): advances 1 and
    // 2; the character beyond the list goes back to the start.
    EXPECT_NE(texts[1].find(", 11, "), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find(", 13, "), std::string::npos) << texts[2];
    EXPECT_TRUE(p.r->Has("put_FontStyle(1)"));  // weight class 8 is bold
}
