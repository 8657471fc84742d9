// Matrix, path and path adapter of the drawing API.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/drawing/BaseRefCounter.h"
#include "graphics/drawing/GraphicsPath.h"
#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "graphics/drawing/Matrix.h"
#include "graphics/renderer/GraphicsRenderer.h"

using namespace Aggplus;

namespace
{

    struct Counted : NSBase::CBaseRefCounter
    {
        static int destroyed;
        ~Counted() override { ++destroyed; }
    };
    int Counted::destroyed = 0;

    std::vector<double> Elements(const CMatrix& m)
    {
        double e[6];
        m.GetElements(e);
        return std::vector<double>(e, e + 6);
    }

    struct Vertex
    {
        unsigned cmd;
        double x, y;
    };

    std::vector<Vertex> Vertices(const CGraphicsPath& p)
    {
        std::vector<Vertex> v;
        for (unsigned i = 0; i < p.VertexCount(); ++i)
        {
            Vertex x{};
            x.cmd = p.Vertex(i, &x.x, &x.y);
            v.push_back(x);
        }
        return v;
    }

}  // namespace

TEST(GraphicsDrawingRefCounter, CountsAndDisposes)
{
    Counted::destroyed = 0;
    Counted* a = new Counted();
    EXPECT_EQ(2, a->AddRef());
    EXPECT_EQ(1, a->Release());
    EXPECT_EQ(0, a->Release());
    EXPECT_EQ(1, Counted::destroyed);

    Counted* b = new Counted();
    b->AddRef();
    b->AddRef();
    NSBase::Release(b);  // destroyed whatever its count
    EXPECT_EQ(2, Counted::destroyed);
    NSBase::Release(nullptr);
}

TEST(GraphicsDrawingMatrix, InvertHonoursAbsoluteDeterminantBound)
{
    CMatrix small(0.01, 0, 0, 0.01, 5, 5);
    EXPECT_EQ(2, small.Invert());
    EXPECT_EQ((std::vector<double>{0.01, 0, 0, 0.01, 5, 5}), Elements(small));

    CMatrix m(2, 0, 0, 4, 10, 20);
    EXPECT_EQ(0, m.Invert());
    EXPECT_EQ((std::vector<double>{0.5, 0, 0, 0.25, -5, -5}), Elements(m));
}

TEST(GraphicsDrawingMatrix, RotateShearAndOrder)
{
    CMatrix r;
    r.Rotate(90, MatrixOrderAppend);
    EXPECT_NEAR(0, r.sx(), 1e-15);
    EXPECT_DOUBLE_EQ(1, r.shy());
    EXPECT_DOUBLE_EQ(-1, r.shx());
    EXPECT_NEAR(90, r.z_Rotation(), 1e-12);

    CMatrix s;
    s.Shear(0.5, 0, MatrixOrderAppend);
    EXPECT_NEAR(std::tan(0.5), s.shx(), 1e-15);

    CMatrix a;
    a.Translate(10, 0, MatrixOrderAppend);
    a.Scale(2, 2, MatrixOrderAppend);
    double x = 1, y = 1;
    a.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(22, x);
    EXPECT_DOUBLE_EQ(2, y);

    CMatrix p;
    p.Translate(10, 0, MatrixOrderPrepend);
    p.Scale(2, 2, MatrixOrderPrepend);
    x = 1, y = 1;
    p.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(12, x);
    EXPECT_DOUBLE_EQ(2, y);

    // Rotation about a point keeps that point fixed.
    CMatrix ra;
    ra.RotateAt(37, 5, 7, MatrixOrderAppend);
    x = 5, y = 7;
    ra.TransformPoint(x, y);
    EXPECT_NEAR(5, x, 1e-12);
    EXPECT_NEAR(7, y, 1e-12);
}

TEST(GraphicsDrawingMatrix, TolerancesAndPointForms)
{
    CMatrix id, id2;
    double zero = 0;
    EXPECT_FALSE(CMatrix::IsEqual(&id, &id2, zero));
    EXPECT_TRUE(id.IsIdentity(zero));
    CMatrix off(1, 0, 0, 1, 3, 0);
    double eps = 0.001;
    EXPECT_TRUE(CMatrix::IsEqual(&id, &off, eps, true));
    EXPECT_FALSE(CMatrix::IsEqual(&id, &off, eps, false));
    EXPECT_TRUE(off.IsIdentity2(eps));
    EXPECT_FALSE(off.IsIdentity(eps));

    CMatrix m(2, 0, 0, 3, 10, 20);
    PointF pts[2] = {PointF(1, 1), PointF(2, 2)};
    m.TransformPoints(pts, 0);
    EXPECT_FLOAT_EQ(1, pts[0].X);
    m.TransformVectors(pts, -1);
    EXPECT_FLOAT_EQ(1, pts[0].X);
    m.TransformVectors(pts, 2);
    EXPECT_FLOAT_EQ(2, pts[0].X);
    EXPECT_FLOAT_EQ(3, pts[0].Y);
    m.TransformPoints(pts, 1);
    EXPECT_FLOAT_EQ(14, pts[0].X);
    EXPECT_FLOAT_EQ(29, pts[0].Y);

    CMatrix copy(m);
    copy.Reset();
    EXPECT_TRUE(copy.IsIdentity(zero));
    EXPECT_DOUBLE_EQ(2, m.sx());  // copies never share
}

TEST(GraphicsDrawingPath, AddLinesAndPolygon)
{
    const double pts[] = {0, 0, 5, 5, 10, 0};
    CGraphicsPath a;
    a.MoveTo(0, 0);
    ASSERT_EQ(0, a.AddLines(pts, 6));
    auto v = Vertices(a);
    ASSERT_EQ(3u, v.size());  // the move plus points 1 and 2
    EXPECT_EQ(2u, v[1].cmd);
    EXPECT_EQ(10, v[2].x);

    CGraphicsPath b;
    ASSERT_EQ(0, b.AddLines(pts, 6));
    v = Vertices(b);
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ(1u, v[0].cmd);
    EXPECT_EQ(2, b.AddLines(pts, 3));

    const double square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    CGraphicsPath c;
    ASSERT_EQ(0, c.AddPolygon(square, 8));
    v = Vertices(c);
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(1u, v[0].cmd);
    EXPECT_EQ(10, v[2].y);
    EXPECT_EQ(0x4Fu, v[3].cmd);
    EXPECT_EQ(3, c.GetPointCount());
    EXPECT_TRUE(c.Is_poly_closed());
}

TEST(GraphicsDrawingPath, Arc2AndEllipse)
{
    CGraphicsPath p;
    ASSERT_EQ(0, p.AddArc2(0, 0, 100, 50, 0, 90));
    auto v = Vertices(p);
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(1u, v[0].cmd);
    EXPECT_DOUBLE_EQ(100, v[0].x);
    EXPECT_DOUBLE_EQ(25, v[0].y);
    EXPECT_EQ(2u, v[1].cmd);
    EXPECT_NEAR(100, v[1].x, 1e-3);  // the arc code takes pi as 3.141592
    EXPECT_NEAR(25, v[1].y, 1e-3);
    EXPECT_EQ(4u, v.back().cmd);
    EXPECT_NEAR(50, v.back().x, 1e-4);
    EXPECT_NEAR(0, v.back().y, 1e-4);

    CGraphicsPath full;
    ASSERT_EQ(0, full.AddArc2(0, 0, 100, 50, 0, 360));
    v = Vertices(full);
    ASSERT_EQ(13u, v.size());
    EXPECT_EQ(1u, v[0].cmd);
    EXPECT_DOUBLE_EQ(0, v[0].x);
    EXPECT_DOUBLE_EQ(25, v[0].y);
    EXPECT_FALSE(full.Is_poly_closed());

    CGraphicsPath neg;
    ASSERT_EQ(0, neg.AddArc2(0, 0, 100, 50, 0, -400));
    EXPECT_EQ(14u, neg.VertexCount());

    CGraphicsPath bad;
    EXPECT_EQ(2, bad.AddArc2(0, 0, 0, 50, 0, 90));
    EXPECT_EQ(0u, bad.VertexCount());
}

TEST(GraphicsDrawingPath, CloseBoundsTransformAndHitTest)
{
    CGraphicsPath p;
    p.CloseFigure();
    EXPECT_EQ(0u, p.VertexCount());
    p.MoveTo(1, 1);
    p.LineTo(4, 1);
    p.CloseFigure();
    p.CloseFigure();
    EXPECT_EQ(3u, p.VertexCount());
    double x = -1, y = -1;
    p.GetLastPoint(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);

    CGraphicsPath bez;
    bez.MoveTo(0, 0);
    bez.CurveTo(10, -20, 30, 40, 50, 0);
    double l, t, w, h;
    bez.GetBounds(l, t, w, h);
    EXPECT_EQ(-20, t);
    EXPECT_EQ(60, h);  // control points count
    EXPECT_EQ(50, w);

    CGraphicsPath two;
    two.AddRectangle(0, 0, 10, 10);
    two.StartFigure();
    two.AddRectangle(20, 20, 10, 10);
    CMatrix shift(1, 0, 0, 1, 100, 0);
    two.Transform(&shift);
    EXPECT_EQ(5u, two.VertexCount());  // only the first figure survives
    two.GetBounds(l, t, w, h);
    EXPECT_EQ(100, l);

    CGraphicsPath hit;
    hit.AddRectangle(0, 0, 6, 6);
    EXPECT_TRUE(hit.IsPointInPath(5.9, 5.9));
    EXPECT_FALSE(hit.IsPointInPath(6.5, 3));
    // A self-overlapping figure hits with the non-zero rule, whatever SetRuler says.
    CGraphicsPath twice;
    twice.AddRectangle(0, 0, 10, 10);
    twice.AddRectangle(0, 0, 10, 10);
    twice.SetRuler(true);
    EXPECT_TRUE(twice.IsPointInPath(5, 5));

    CGraphicsPath widen;
    widen.AddRectangle(0, 0, 10, 10);
    widen.Widen(2, LineJoinMiter, nullptr, 1.0f);
    EXPECT_EQ(5u, widen.VertexCount());
    widen.Widen(2, LineJoinMiter, &shift, 1.0f);
    EXPECT_GT(widen.VertexCount(), 5u);

    std::unique_ptr<CGraphicsPath> clone(hit.Clone());
    EXPECT_EQ(hit.VertexCount(), clone->VertexCount());
}

TEST(GraphicsDrawingPath, SinkAppliesCoordinateTransform)
{
    CGraphicsPath p;
    CMatrix scale(2, 0, 0, 2, 1, 1);
    p.SetCoordsTransform(&scale);
    p._MoveTo(1, 1);
    p.LineTo(1, 1);  // the plain operation stores unchanged
    auto v = Vertices(p);
    EXPECT_EQ(3, v[0].x);
    EXPECT_EQ(1, v[1].x);
}

namespace
{

    // Records the simple path commands an adapter forwards.
    class RecordingRenderer : public CGraphicsRenderer
    {
    public:
        std::vector<std::string> calls;
        int BeginCommand(const unsigned int& t) override
        {
            calls.push_back("begin" + std::to_string(t));
            return 0;
        }
        int EndCommand(const unsigned int& t) override
        {
            calls.push_back("end" + std::to_string(t));
            return 0;
        }
        int PathCommandMoveTo(const double& x, const double& y) override
        {
            calls.push_back("move " + std::to_string(int(std::lround(x))) + "," + std::to_string(int(std::lround(y))));
            return 0;
        }
        int PathCommandLineTo(const double& x, const double& y) override
        {
            calls.push_back("line " + std::to_string(int(std::lround(x))) + "," + std::to_string(int(std::lround(y))));
            return 0;
        }
        int PathCommandCurveTo(const double&, const double&, const double&, const double&, const double& x3,
                               const double& y3) override
        {
            calls.push_back("curve " + std::to_string(int(std::lround(x3))) + "," +
                            std::to_string(int(std::lround(y3))));
            return 0;
        }
        int PathCommandEnd() override
        {
            calls.push_back("end");
            return 0;
        }
        int RefCount() const { return m_lRef; }
        std::vector<std::string> Commands() const
        {
            std::vector<std::string> out;
            for (const auto& c : calls)
                if (c.rfind("begin", 0) != 0 && c.rfind("end", 0) != 0) out.push_back(c);
            return out;
        }
    };

}  // namespace

TEST(GraphicsDrawingPathAdapter, RecordsWithoutRenderer)
{
    CGraphicsPathSimpleConverter a;
    a.PathCommandMoveTo(0, 0);
    a.PathCommandLineTo(10, 20);
    double l, t, w, h, x = -1, y = -1;
    a.PathCommandGetBounds(l, t, w, h);
    EXPECT_EQ((std::vector<double>{0, 0, 10, 20}), (std::vector<double>{l, t, w, h}));
    a.PathCommandGetCurrentPoint(&x, &y);
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
    a.PathCommandClose();
    a.PathCommandGetCurrentPoint(&x, &y);
    EXPECT_EQ(0, x);
    EXPECT_TRUE(a.Is_poly_closed());
    EXPECT_FALSE(a.PathCommandArcTo(0, 0, 0, 10, 0, 90));
    const double few[] = {1, 2, 3};
    EXPECT_FALSE(a.PathCommandLinesTo(few, 3));
    EXPECT_FALSE(a.PathCommandCurvesTo(few, 3));
    EXPECT_FALSE(a.AddString(L"x", nullptr, 0, 0));
}

TEST(GraphicsDrawingPathAdapter, ForwardsSimpleCommands)
{
    RecordingRenderer* r = new RecordingRenderer();
    {
        CGraphicsPathSimpleConverter a;
        a.SetRenderer(r);
        EXPECT_EQ(2, r->RefCount());
        a.SetRenderer(r);
        EXPECT_EQ(2, r->RefCount());
        IRenderer* got = a.GetRenderer(1);
        EXPECT_EQ(3, r->RefCount());
        got->Release();

        a.PathCommandEnd();
        r->calls.clear();
        a.PathCommandLineTo(5, 5);
        EXPECT_EQ((std::vector<std::string>{"begin512", "move 5,5", "end512", "begin512", "line 5,5", "end512"}),
                  r->calls);

        r->calls.clear();
        a.PathCommandEnd();
        a.PathCommandArcTo(0, 0, 100, 50, 0, 90);
        auto cmds = r->Commands();
        ASSERT_EQ(6u, cmds.size());
        EXPECT_EQ("move 100,25", cmds[0]);
        EXPECT_EQ("line 100,25", cmds[1]);
        EXPECT_EQ("curve 100,25", cmds[2]);
        EXPECT_EQ("line 100,25", cmds[3]);
        EXPECT_EQ("curve 50,50", cmds[4]);
        EXPECT_EQ("curve 50,50", cmds[5]);

        r->calls.clear();
        const double pts[14] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
        EXPECT_TRUE(a.PathCommandCurvesTo(pts, 14));
        cmds = r->Commands();
        ASSERT_EQ(3u, cmds.size());
        EXPECT_EQ("line 0,0", cmds[0]);
        EXPECT_EQ("curve 3,3", cmds[1]);
        EXPECT_EQ("curve 6,6", cmds[2]);
    }
    EXPECT_EQ(1, r->RefCount());
    r->Release();
}
