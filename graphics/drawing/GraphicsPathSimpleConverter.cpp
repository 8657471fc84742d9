#include "graphics/drawing/GraphicsPathSimpleConverter.h"

#include <algorithm>
#include <cmath>

#include "graphics/drawing/PathRecord.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/IRenderer.h"

namespace Aggplus
{
    namespace
    {

        constexpr double kPi = 3.141592653589793;

        // Runs one forwarded command inside its simple-command group.
        template<typename F>
        void Forward(IRenderer* r, F&& f)
        {
            if (r == nullptr) return;
            r->BeginCommand(c_nSimpleGraphicType);
            f(r);
            r->EndCommand(c_nSimpleGraphicType);
        }

        // Lays out count codes at (x, y) (glyph indexes in glyph-index mode 1,
        // characters in mode 0) and takes the run's outline into the sink.
        bool OutlineCodes(NSFonts::ISimpleGraphicsPath* sink, NSFonts::IFontManager* manager, int glyphIndexMode,
                          const int* codes, int count, double x, double y)
        {
            manager->SetGlyphIndexMode(glyphIndexMode);
            manager->LayoutCodesMetrics(codes, count, static_cast<float>(x), static_cast<float>(y));
            return manager->GetRunOutline(sink) == 1;
        }

    }  // namespace

    CGraphicsPathSimpleConverter::CGraphicsPathSimpleConverter() : m_record(new CGraphicsPathRecord()) {}

    CGraphicsPathSimpleConverter::~CGraphicsPathSimpleConverter()
    {
        if (m_pRenderer) m_pRenderer->Release();
        delete m_record;
    }

    void CGraphicsPathSimpleConverter::SetRenderer(IRenderer* renderer) { NSBase::ReplaceRef(m_pRenderer, renderer); }

    IRenderer* CGraphicsPathSimpleConverter::GetRenderer(int addRef)
    {
        if (addRef != 0 && m_pRenderer) m_pRenderer->AddRef();
        return m_pRenderer;
    }

    bool CGraphicsPathSimpleConverter::_MoveTo(double x, double y)
    {
        m_record->hasCurrentPoint = true;
        m_record->storage.move_to(x, y);
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandMoveTo(x, y); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::_LineTo(double x, double y)
    {
        if (!m_record->hasCurrentPoint) _MoveTo(x, y);
        m_record->storage.line_to(x, y);
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandLineTo(x, y); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::_CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        if (!m_record->hasCurrentPoint) _MoveTo(x1, y1);
        agg::vertex_block_storage<double>& v = m_record->storage.vertices();
        v.add_vertex(x1, y1, agg::path_cmd_curve4);
        v.add_vertex(x2, y2, agg::path_cmd_curve4);
        v.add_vertex(x3, y3, agg::path_cmd_curve4);
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandCurveTo(x1, y1, x2, y2, x3, y3); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::_Close()
    {
        m_record->storage.close_polygon();
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandClose(); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::_Reset()
    {
        m_record->hasCurrentPoint = false;
        m_record->storage.remove_all();
        m_record->storage.rewind(0);
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandEnd(); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::_Start()
    {
        m_record->storage.start_new_path();
        Forward(m_pRenderer, [&](IRenderer* r) { r->PathCommandStart(); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::PathCommandMoveTo(double x, double y) { return _MoveTo(x, y); }
    bool CGraphicsPathSimpleConverter::PathCommandLineTo(double x, double y) { return _LineTo(x, y); }
    bool CGraphicsPathSimpleConverter::PathCommandCurveTo(double x1, double y1, double x2, double y2, double x3,
                                                          double y3)
    {
        return _CurveTo(x1, y1, x2, y2, x3, y3);
    }
    bool CGraphicsPathSimpleConverter::PathCommandClose() { return _Close(); }
    bool CGraphicsPathSimpleConverter::PathCommandEnd() { return _Reset(); }
    bool CGraphicsPathSimpleConverter::PathCommandStart() { return _Start(); }

    bool CGraphicsPathSimpleConverter::PathCommandLinesTo(const double* points, int count)
    {
        if (points == nullptr) return false;
        if (count == 2) return _LineTo(points[0], points[1]);
        if (count < 4) return false;
        if (!m_record->hasCurrentPoint) _MoveTo(points[0], points[1]);
        int n = count / 2;
        for (int i = 1; i < n; ++i)
            _LineTo(points[2 * i], points[2 * i + 1]);
        return true;
    }

    bool CGraphicsPathSimpleConverter::PathCommandCurvesTo(const double* points, int count)
    {
        if (points == nullptr || count < 8) return false;
        if (m_record->hasCurrentPoint)
            _LineTo(points[0], points[1]);
        else
            _MoveTo(points[0], points[1]);
        int curves = (count - 2) / 6;
        for (int i = 0; i < curves; ++i)
        {
            const double* p = points + 2 + 6 * i;
            _CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
        }
        return true;
    }

    bool CGraphicsPathSimpleConverter::PathCommandArcTo(double x, double y, double w, double h, double startAngle,
                                                        double sweepAngle)
    {
        return AddArc(x, y, w, h, -startAngle, -sweepAngle);
    }

    bool CGraphicsPathSimpleConverter::AddArc(double x, double y, double w, double h, double startAngle,
                                              double sweepAngle)
    {
        if (!(w > 0) || !(h > 0)) return false;
        double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
        agg::path_storage& p = m_record->storage;
        if ((p.total_vertices() == 0 || (p.vertices().last_command() & agg::path_flags_close)) && sweepAngle < 360)
        {
            double a = startAngle * kPi / 180.0;
            double t = std::atan2(std::sin(a) / ry, std::cos(a) / rx);
            if (!_MoveTo(cx + rx * std::cos(t), cy - ry * std::sin(t))) return false;
        }
        if (std::fabs(sweepAngle) >= 360) return Ellipse(cx, cy, rx, ry);
        return EllipseArc(cx, cy, rx, ry, 360 - startAngle, 360 - (startAngle + sweepAngle), sweepAngle > 0);
    }

    bool CGraphicsPathSimpleConverter::Ellipse(double cx, double cy, double rx, double ry)
    {
        PathGeometry::EllipseCurves(
            cx, cy, rx, ry, [&](double x, double y) { _MoveTo(x, y); },
            [&](double x1, double y1, double x2, double y2, double x3, double y3)
            { _CurveTo(x1, y1, x2, y2, x3, y3); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::EllipseArc(double cx, double cy, double rx, double ry, double a1, double a2,
                                                  bool clockDirection)
    {
        PathGeometry::SplitEllipseArc(a1, a2, clockDirection,
                                      [&](double from, double to)
                                      { EllipseArc2(cx, cy, rx, ry, from, to, clockDirection); });
        return true;
    }

    bool CGraphicsPathSimpleConverter::EllipseArc2(double cx, double cy, double rx, double ry, double a1, double a2,
                                                   bool clockDirection)
    {
        PathGeometry::WalkEllipseArc(
            cx, cy, rx, ry, a1, a2, clockDirection, [&](double x, double y) { _LineTo(x, y); },
            [&](double t1, double t2)
            {
                double x, y;
                EllipseArc3(cx, cy, rx, ry, t1, t2, &x, &y, false);
            });
        return true;
    }

    bool CGraphicsPathSimpleConverter::EllipseArc3(double cx, double cy, double rx, double ry, double t1, double t2,
                                                   double* x, double* y, bool reverse)
    {
        const PathGeometry::ArcSegment a = PathGeometry::EllipseArcSegment(cx, cy, rx, ry, t1, t2, reverse);
        _CurveTo(a.c1x, a.c1y, a.c2x, a.c2y, a.ex, a.ey);
        if (x) *x = a.ex;
        if (y) *y = a.ey;
        return true;
    }

    double CGraphicsPathSimpleConverter::AngToEllPrm(double angle, double rx, double ry)
    {
        return PathGeometry::AngToEllPrm(angle, rx, ry);
    }

    bool CGraphicsPathSimpleConverter::AddString(const std::wstring& text, NSFonts::IFontManager* manager, double x,
                                                 double y)
    {
        if (manager == nullptr) return false;
        manager->LayoutTextMetrics(text, static_cast<float>(x), static_cast<float>(y));
        return manager->GetRunOutline(this) == 1;
    }

    bool CGraphicsPathSimpleConverter::PathCommandText(const std::wstring& text, NSFonts::IFontManager* manager,
                                                       double x, double y, double, double, double baselineOffset)
    {
        return AddString(text, manager, x, y + baselineOffset);
    }

    bool CGraphicsPathSimpleConverter::PathCommandTextEx(const std::wstring& text, const std::wstring& glyphText,
                                                         NSFonts::IFontManager* manager, double x, double y, double,
                                                         double, double baselineOffset, int)
    {
        return AddString(glyphText.empty() ? text : glyphText, manager, x, y + baselineOffset);
    }

    bool CGraphicsPathSimpleConverter::PathCommandText2(const std::wstring& text, const int* glyphs, int count,
                                                        NSFonts::IFontManager* manager, double x, double y, double,
                                                        double)
    {
        if (manager == nullptr) return false;
        if (glyphs != nullptr) return OutlineCodes(this, manager, 1, glyphs, count, x, y);
        manager->SetGlyphIndexMode(0);
        manager->LayoutTextMetrics(text, static_cast<float>(x), static_cast<float>(y));
        return manager->GetRunOutline(this) == 1;
    }

    bool CGraphicsPathSimpleConverter::PathCommandText2(const int* codes, const int* glyphs, int count,
                                                        NSFonts::IFontManager* manager, double x, double y, double,
                                                        double)
    {
        if (manager == nullptr) return false;
        if (glyphs != nullptr) return OutlineCodes(this, manager, 1, glyphs, count, x, y);
        if (codes == nullptr) return false;
        return OutlineCodes(this, manager, 0, codes, count, x, y);
    }

    bool CGraphicsPathSimpleConverter::PathCommandGetCurrentPoint(double* x, double* y)
    {
        const agg::path_storage& p = m_record->storage;
        if (p.total_vertices() == 0 || x == nullptr || y == nullptr) return true;
        p.last_vertex(x, y);
        return true;
    }

    bool CGraphicsPathSimpleConverter::PathCommandGetBounds(double& left, double& top, double& width, double& height)
    {
        PathGeometry::VertexBounds(m_record->storage, left, top, width, height);
        return true;
    }

    bool CGraphicsPathSimpleConverter::Is_poly_closed() { return PathGeometry::IsLastFigureClosed(m_record->storage); }

}  // namespace Aggplus
