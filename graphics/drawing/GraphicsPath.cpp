#include "graphics/drawing/GraphicsPath.h"

#include <agg_bezier_arc.h>
#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_curves.h>
#include <agg_rasterizer_scanline_aa.h>

#include <algorithm>
#include <cmath>

#include "graphics/drawing/Matrix.h"
#include "graphics/drawing/PathRecord.h"
#include "graphics/fonts/Fonts.h"

namespace Aggplus
{
    namespace
    {

        constexpr double kPi = 3.141592653589793;

        // First-point rule: a move-to on an empty path or after a close, else a line-to.
        void AddFirstPoint(agg::path_storage& p, double x, double y)
        {
            unsigned last = p.vertices().last_command();
            if (p.total_vertices() == 0 || agg::is_close(last) || (last & agg::path_flags_close))
                p.move_to(x, y);
            else
                p.line_to(x, y);
        }

        bool EndsOpen(const agg::path_storage& p)
        {
            return p.total_vertices() != 0 && !(p.vertices().last_command() & agg::path_flags_close);
        }

        // Copy of the vertices up to the first stop entry.
        void CopyFirstList(const agg::path_storage& src, agg::path_storage& dst)
        {
            dst.remove_all();
            double x, y;
            for (unsigned i = 0; i < src.total_vertices(); ++i)
            {
                unsigned cmd = src.vertex(i, &x, &y);
                if (agg::is_stop(cmd)) break;
                dst.vertices().add_vertex(x, y, cmd);
            }
        }

        // Curve flattening never ends on NaN coordinates: such paths are left alone.
        bool AllFinite(const agg::path_storage& p)
        {
            double x, y;
            for (unsigned i = 0; i < p.total_vertices(); ++i)
            {
                p.vertex(i, &x, &y);
                if (!std::isfinite(x) || !std::isfinite(y)) return false;
            }
            return true;
        }

    }  // namespace

    namespace PathGeometry
    {
        double AngToEllPrm(double angle, double rx, double ry)
        {
            return std::atan2(std::sin(angle) / ry, std::cos(angle) / rx);
        }

        void VertexBounds(const agg::path_storage& p, double& left, double& top, double& width, double& height)
        {
            bool any = false;
            double minX = 0, minY = 0, maxX = 0, maxY = 0, x, y;
            for (unsigned i = 0; i < p.total_vertices(); ++i)
            {
                unsigned cmd = p.vertex(i, &x, &y);
                if (!agg::is_vertex(cmd)) continue;
                if (!any)
                {
                    minX = maxX = x;
                    minY = maxY = y;
                    any = true;
                }
                else
                {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
            left = minX;
            top = minY;
            width = maxX - minX;
            height = maxY - minY;
        }

        bool IsLastFigureClosed(const agg::path_storage& p)
        {
            if (p.total_vertices() == 0) return true;
            return (p.vertices().last_command() & agg::path_flags_close) != 0;
        }

        ArcSegment EllipseArcSegment(double cx, double cy, double rx, double ry, double t1, double t2, bool reverse)
        {
            double d = t2 - t1;
            double tn = std::tan(d / 2);
            double alpha = std::sin(d) * (std::sqrt(4 + 3 * tn * tn) - 1) / 3;
            double p1x = cx + rx * std::cos(t1), p1y = cy + ry * std::sin(t1);
            double p2x = cx + rx * std::cos(t2), p2y = cy + ry * std::sin(t2);
            double q1x = p1x + alpha * (-rx * std::sin(t1)), q1y = p1y + alpha * (ry * std::cos(t1));
            double q2x = p2x - alpha * (-rx * std::sin(t2)), q2y = p2y - alpha * (ry * std::cos(t2));
            if (!reverse) return {q1x, q1y, q2x, q2y, p2x, p2y};
            return {q2x, q2y, q1x, q1y, p1x, p1y};
        }
    }  // namespace PathGeometry

    CGraphicsPath::CGraphicsPath() : m_record(new CGraphicsPathRecord()) {}

    CGraphicsPath::~CGraphicsPath() { delete m_record; }

    Status CGraphicsPath::Reset()
    {
        m_record->storage.remove_all();
        m_record->storage.rewind(0);
        m_record->hasCurrentPoint = false;
        return Ok;
    }

    Status CGraphicsPath::StartFigure()
    {
        m_record->storage.start_new_path();
        return Ok;
    }

    Status CGraphicsPath::MoveTo(double x, double y)
    {
        m_record->hasCurrentPoint = true;
        m_record->storage.move_to(x, y);
        return Ok;
    }

    Status CGraphicsPath::LineTo(double x, double y)
    {
        m_record->storage.line_to(x, y);
        return Ok;
    }

    Status CGraphicsPath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        agg::path_storage& p = m_record->storage;
        p.vertices().add_vertex(x1, y1, agg::path_cmd_curve4);
        p.vertices().add_vertex(x2, y2, agg::path_cmd_curve4);
        p.vertices().add_vertex(x3, y3, agg::path_cmd_curve4);
        return Ok;
    }

    Status CGraphicsPath::CloseFigure()
    {
        m_record->storage.close_polygon();
        return Ok;
    }

    Status CGraphicsPath::AddLine(double x1, double y1, double x2, double y2)
    {
        AddFirstPoint(m_record->storage, x1, y1);
        m_record->storage.line_to(x2, y2);
        return Ok;
    }

    Status CGraphicsPath::AddLines(const double* points, int count)
    {
        if (points == nullptr || count < 4) return InvalidParameter;
        int n = count / 2;
        if (!m_record->hasCurrentPoint)
        {
            m_record->hasCurrentPoint = true;
            m_record->storage.move_to(points[0], points[1]);
        }
        for (int i = 1; i < n; ++i)
            m_record->storage.line_to(points[2 * i], points[2 * i + 1]);
        return Ok;
    }

    Status CGraphicsPath::AddBezier(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4)
    {
        AddFirstPoint(m_record->storage, x1, y1);
        return CurveTo(x2, y2, x3, y3, x4, y4);
    }

    Status CGraphicsPath::AddBeziers(const double* points, int count)
    {
        if (points == nullptr || count < 8) return InvalidParameter;
        agg::path_storage& p = m_record->storage;
        if (!m_record->hasCurrentPoint)
        {
            m_record->hasCurrentPoint = true;
            p.move_to(points[0], points[1]);
        }
        agg::curve4 curve;
        curve.approximation_method(agg::curve_inc);
        curve.approximation_scale(25.0);
        curve.init(points[0], points[1], points[2], points[3], points[4], points[5], points[6], points[7]);
        if (EndsOpen(p))
            p.join_path(curve);
        else
            p.concat_path(curve);
        int groups = (count - 8) / 6;
        for (int g = 0; g < groups; ++g)
        {
            const double* q = points + 8 + 6 * g;
            CurveTo(q[0], q[1], q[2], q[3], q[4], q[5]);
        }
        return Ok;
    }

    Status CGraphicsPath::AddCurve(const double* points, int count) { return AddBeziers(points, count); }

    Status CGraphicsPath::AddPolygon(const double* points, int count)
    {
        if (points == nullptr || count < 2) return InvalidParameter;
        int n = count / 2;
        AddFirstPoint(m_record->storage, points[0], points[1]);
        for (int i = 1; i < n - 1; ++i)
            m_record->storage.line_to(points[2 * i], points[2 * i + 1]);
        m_record->storage.close_polygon();
        return Ok;
    }

    Status CGraphicsPath::AddRectangle(double x, double y, double width, double height)
    {
        agg::path_storage& p = m_record->storage;
        p.move_to(x, y);
        p.line_to(x + width, y);
        p.line_to(x + width, y + height);
        p.line_to(x, y + height);
        p.close_polygon();
        return Ok;
    }

    Status CGraphicsPath::AddEllipse(double x, double y, double width, double height)
    {
        agg::bezier_arc arc(x + width / 2, y + height / 2, width / 2, height / 2, 0, 2 * kPi);
        m_record->storage.join_path(arc);
        return Ok;
    }

    Status CGraphicsPath::AddArc(double x, double y, double width, double height, double startAngle, double sweepAngle)
    {
        agg::bezier_arc arc(x + width / 2, y + height / 2, width / 2, height / 2, startAngle * kPi / 180.0,
                            std::min(sweepAngle, 360.0) * kPi / 180.0);
        agg::path_storage& p = m_record->storage;
        if (EndsOpen(p))
            p.join_path(arc);
        else
            p.concat_path(arc);
        return Ok;
    }

    Status CGraphicsPath::AddArc2(double x, double y, double width, double height, double startAngle, double sweepAngle)
    {
        if (width <= 0 || height <= 0) return InvalidParameter;
        double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
        agg::path_storage& p = m_record->storage;
        if ((p.total_vertices() == 0 || (p.vertices().last_command() & agg::path_flags_close)) && sweepAngle < 360)
        {
            m_record->hasCurrentPoint = true;
            double a = startAngle * kPi / 180.0;
            double t = std::atan2(std::sin(a) / ry, std::cos(a) / rx);
            p.move_to(cx + rx * std::cos(t), cy - ry * std::sin(t));
        }
        if (std::fabs(sweepAngle) >= 360) return Ellipse(cx, cy, rx, ry);
        return EllipseArc(cx, cy, rx, ry, 360 - startAngle, 360 - (startAngle + sweepAngle), sweepAngle > 0);
    }

    Status CGraphicsPath::Ellipse(double cx, double cy, double rx, double ry)
    {
        m_record->hasCurrentPoint = true;
        agg::path_storage& p = m_record->storage;
        PathGeometry::EllipseCurves(
            cx, cy, rx, ry, [&](double x, double y) { p.move_to(x, y); },
            [&](double x1, double y1, double x2, double y2, double x3, double y3) { CurveTo(x1, y1, x2, y2, x3, y3); });
        return Ok;
    }

    Status CGraphicsPath::EllipseArc(double cx, double cy, double rx, double ry, double a1, double a2,
                                     bool clockDirection)
    {
        Status s = 0;
        PathGeometry::SplitEllipseArc(a1, a2, clockDirection,
                                      [&](double from, double to)
                                      { s += EllipseArc2(cx, cy, rx, ry, from, to, clockDirection); });
        return s;
    }

    Status CGraphicsPath::EllipseArc2(double cx, double cy, double rx, double ry, double a1, double a2,
                                      bool clockDirection)
    {
        PathGeometry::WalkEllipseArc(
            cx, cy, rx, ry, a1, a2, clockDirection, [&](double x, double y) { m_record->storage.line_to(x, y); },
            [&](double t1, double t2)
            {
                double x, y;
                EllipseArc3(cx, cy, rx, ry, t1, t2, &x, &y, false);
            });
        return Ok;
    }

    Status CGraphicsPath::EllipseArc3(double cx, double cy, double rx, double ry, double t1, double t2, double* x,
                                      double* y, bool reverse)
    {
        const PathGeometry::ArcSegment a = PathGeometry::EllipseArcSegment(cx, cy, rx, ry, t1, t2, reverse);
        CurveTo(a.c1x, a.c1y, a.c2x, a.c2y, a.ex, a.ey);
        if (x) *x = a.ex;
        if (y) *y = a.ey;
        return Ok;
    }

    double CGraphicsPath::AngToEllPrm(double angle, double rx, double ry)
    {
        return PathGeometry::AngToEllPrm(angle, rx, ry);
    }

    Status CGraphicsPath::AddPath(const CGraphicsPath& other)
    {
        agg::path_storage copy;
        CopyFirstList(other.m_record->storage, copy);
        if (!AllFinite(copy)) return InvalidParameter;
        agg::conv_curve<agg::path_storage> curve(copy);
        m_record->storage.join_path(curve);
        return Ok;
    }

    Status CGraphicsPath::AddString(const std::wstring& text, NSFonts::IFontManager* manager, double x, double y)
    {
        if (manager == nullptr) return InvalidParameter;
        manager->SetDeviceMatrix(1, 0, 0, 1, 0, 0);
        manager->LayoutTextMetrics(text, static_cast<float>(x), static_cast<float>(y));
        return manager->GetRunOutline(this) == 1 ? Ok : InvalidParameter;
    }

    Status CGraphicsPath::AddString(const unsigned int* codes, unsigned int count, NSFonts::IFontManager* manager,
                                    double x, double y)
    {
        if (manager == nullptr || codes == nullptr) return InvalidParameter;
        manager->SetDeviceMatrix(1, 0, 0, 1, 0, 0);
        int32_t n = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(count);
        manager->LayoutCodesMetrics(reinterpret_cast<const int32_t*>(codes), n, static_cast<float>(x),
                                    static_cast<float>(y));
        return manager->GetRunOutline(this) == 1 ? Ok : InvalidParameter;
    }

    Status CGraphicsPath::AddStringC(const int& code, NSFonts::IFontManager* manager, double x, double y)
    {
        if (manager == nullptr) return InvalidParameter;
        int32_t c = code;
        manager->SetDeviceMatrix(1, 0, 0, 1, 0, 0);
        manager->LayoutCodesMetrics(&c, 1, static_cast<float>(x), static_cast<float>(y));
        return manager->GetRunOutline(this) == 1 ? Ok : InvalidParameter;
    }

    Status CGraphicsPath::Transform(const CMatrix* matrix)
    {
        if (matrix == nullptr) return Ok;
        agg::path_storage copy;
        CopyFirstList(m_record->storage, copy);
        agg::path_storage& p = m_record->storage;
        p.remove_all();
        const agg::trans_affine& m = matrix->Agg();
        double x, y;
        for (unsigned i = 0; i < copy.total_vertices(); ++i)
        {
            unsigned cmd = copy.vertex(i, &x, &y);
            if (agg::is_vertex(cmd)) m.transform(&x, &y);
            p.vertices().add_vertex(x, y, cmd);
        }
        p.rewind(0);
        return Ok;
    }

    namespace
    {
        agg::line_join_e AggJoin(int join)
        {
            switch (join)
            {
                case 0: return agg::miter_join;
                case 1: return agg::bevel_join;
                case 3: return agg::miter_join_revert;
                default: return agg::round_join;
            }
        }
    }  // namespace

    Status CGraphicsPath::Widen(double width, LineJoin join, const CMatrix* matrix, float flatness)
    {
        if (matrix == nullptr || flatness == 0) return Ok;
        agg::path_storage copy;
        CopyFirstList(m_record->storage, copy);
        if (!AllFinite(copy) || !std::isfinite(width)) return InvalidParameter;
        agg::conv_curve<agg::path_storage> curve(copy);
        agg::conv_stroke<agg::conv_curve<agg::path_storage>> stroke(curve);
        stroke.width(width);
        stroke.line_join(AggJoin(join));
        stroke.miter_limit(0.5);
        stroke.line_cap(agg::butt_cap);
        stroke.inner_join(agg::inner_miter);
        stroke.inner_miter_limit(1.01);
        stroke.approximation_scale(1.0);
        agg::path_storage& p = m_record->storage;
        p.remove_all();
        p.concat_path(stroke);
        p.rewind(0);
        return Ok;
    }

    Status CGraphicsPath::z_Stroke(double width)
    {
        agg::path_storage copy;
        CopyFirstList(m_record->storage, copy);
        agg::conv_stroke<agg::path_storage> stroke(copy);
        stroke.width(width);
        stroke.line_cap(agg::round_cap);
        stroke.line_join(agg::round_join);
        stroke.approximation_scale(25.0);
        agg::path_storage& p = m_record->storage;
        p.remove_all();
        p.concat_path(stroke);
        p.rewind(0);
        return Ok;
    }

    Status CGraphicsPath::GetBounds(double& left, double& top, double& width, double& height) const
    {
        PathGeometry::VertexBounds(m_record->storage, left, top, width, height);
        return Ok;
    }

    Status CGraphicsPath::GetLastPoint(double& x, double& y) const
    {
        const agg::path_storage& p = m_record->storage;
        if (p.total_vertices() == 0) return Ok;
        p.last_vertex(&x, &y);
        return Ok;
    }

    namespace
    {
        bool IsCountedPoint(unsigned cmd) { return cmd != agg::path_cmd_stop && !(cmd & agg::path_flags_close); }

        // Hands the first capacity counted points of p to store(index, x, y).
        template<class Store>
        void ForCountedPoints(const agg::path_storage& p, int capacity, Store store)
        {
            int n = 0;
            double x, y;
            for (unsigned i = 0; i < p.total_vertices() && n < capacity; ++i)
            {
                unsigned cmd = p.vertex(i, &x, &y);
                if (!IsCountedPoint(cmd)) continue;
                store(n, x, y);
                ++n;
            }
        }
    }  // namespace

    int CGraphicsPath::GetPointCount() const
    {
        const agg::path_storage& p = m_record->storage;
        int n = 0;
        for (unsigned i = 0; i < p.total_vertices(); ++i)
            if (IsCountedPoint(p.command(i))) ++n;
        return n;
    }

    Status CGraphicsPath::GetPathPoints(double* points, int capacity) const
    {
        if (points == nullptr) return InvalidParameter;
        ForCountedPoints(m_record->storage, capacity,
                         [points](int n, double x, double y)
                         {
                             points[2 * n] = x;
                             points[2 * n + 1] = y;
                         });
        return Ok;
    }

    Status CGraphicsPath::GetPathPoints(PointF* points, int capacity) const
    {
        if (points == nullptr) return InvalidParameter;
        ForCountedPoints(m_record->storage, capacity,
                         [points](int n, double x, double y)
                         {
                             points[n].X = static_cast<float>(x);
                             points[n].Y = static_cast<float>(y);
                         });
        return Ok;
    }

    bool CGraphicsPath::Is_poly_closed() const { return PathGeometry::IsLastFigureClosed(m_record->storage); }

    bool CGraphicsPath::IsPointInPath(double x, double y) const
    {
        agg::path_storage copy;
        CopyFirstList(m_record->storage, copy);
        if (!AllFinite(copy)) return false;
        agg::conv_curve<agg::path_storage> curve(copy);
        agg::rasterizer_scanline_aa<> ras;
        ras.filling_rule(agg::fill_non_zero);
        ras.add_path(curve);
        // Cells beyond the integer range cannot be hit.
        if (!(std::fabs(x) < 2e9) || !(std::fabs(y) < 2e9)) return false;
        return ras.hit_test(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y)));
    }

    void CGraphicsPath::SetRuler(bool evenOdd) { m_record->evenOdd = evenOdd; }
    bool CGraphicsPath::GetRuler() const { return m_record->evenOdd; }

    CGraphicsPath* CGraphicsPath::Clone() const
    {
        CGraphicsPath* c = new CGraphicsPath();
        c->m_record->storage = m_record->storage;
        c->m_record->evenOdd = m_record->evenOdd;
        c->m_record->hasCurrentPoint = m_record->hasCurrentPoint;
        return c;
    }

    void CGraphicsPath::SetCoordsTransform(CMatrix* matrix) { m_record->coordsTransform = matrix; }
    CMatrix* CGraphicsPath::GetCoordsTransform() const { return m_record->coordsTransform; }

    bool CGraphicsPath::_MoveTo(double x, double y)
    {
        if (m_record->coordsTransform) m_record->coordsTransform->TransformPoint(x, y);
        MoveTo(x, y);
        return true;
    }

    bool CGraphicsPath::_LineTo(double x, double y)
    {
        if (m_record->coordsTransform) m_record->coordsTransform->TransformPoint(x, y);
        LineTo(x, y);
        return true;
    }

    bool CGraphicsPath::_CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        if (CMatrix* m = m_record->coordsTransform)
        {
            m->TransformPoint(x1, y1);
            m->TransformPoint(x2, y2);
            m->TransformPoint(x3, y3);
        }
        CurveTo(x1, y1, x2, y2, x3, y3);
        return true;
    }

    bool CGraphicsPath::_Close()
    {
        CloseFigure();
        return true;
    }

    unsigned CGraphicsPath::VertexCount() const { return m_record->storage.total_vertices(); }

    unsigned CGraphicsPath::Vertex(unsigned index, double* x, double* y) const
    {
        return m_record->storage.vertex(index, x, y);
    }

}  // namespace Aggplus
