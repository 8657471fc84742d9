#pragma once
// Turns the rich path commands of the renderer vocabulary (arcs, point
// lists, text outlines) into move/line/curve/close commands sent one by one
// to an attached renderer, recording them to answer current-point and bounds
// questions.
#include <string>

#include "graphics/Export.h"
#include "graphics/drawing/SimpleGraphicsPath.h"

class IRenderer;
namespace NSFonts
{
    class IFontManager;
}

namespace Aggplus
{

    struct CGraphicsPathRecord;

    class GRAPHICS_EXPORT CGraphicsPathSimpleConverter final : public NSFonts::ISimpleGraphicsPath
    {
    public:
        CGraphicsPathSimpleConverter();
        ~CGraphicsPathSimpleConverter();
        CGraphicsPathSimpleConverter(const CGraphicsPathSimpleConverter&) = delete;
        CGraphicsPathSimpleConverter& operator=(const CGraphicsPathSimpleConverter&) = delete;

        void SetRenderer(IRenderer* renderer);
        IRenderer* GetRenderer(int addRef = 0);

        bool _MoveTo(double x, double y) override;
        bool _LineTo(double x, double y) override;
        bool _CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
        bool _Close() override;
        bool _Reset();
        bool _Start();

        bool PathCommandMoveTo(double x, double y);
        bool PathCommandLineTo(double x, double y);
        bool PathCommandLinesTo(const double* points, int count);
        bool PathCommandCurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
        bool PathCommandCurvesTo(const double* points, int count);
        bool PathCommandArcTo(double x, double y, double w, double h, double startAngle, double sweepAngle);
        bool PathCommandClose();
        bool PathCommandEnd();
        bool PathCommandStart();
        bool PathCommandGetCurrentPoint(double* x, double* y);
        bool PathCommandGetBounds(double& left, double& top, double& width, double& height);

        bool PathCommandText(const std::wstring& text, NSFonts::IFontManager* manager, double x, double y, double w,
                             double h, double baselineOffset);
        bool PathCommandTextEx(const std::wstring& text, const std::wstring& glyphText, NSFonts::IFontManager* manager,
                               double x, double y, double w, double h, double baselineOffset, int flags);
        bool PathCommandText2(const std::wstring& text, const int* glyphs, int count, NSFonts::IFontManager* manager,
                              double x, double y, double w, double h);
        bool PathCommandText2(const int* codes, const int* glyphs, int count, NSFonts::IFontManager* manager, double x,
                              double y, double w, double h);
        bool AddString(const std::wstring& text, NSFonts::IFontManager* manager, double x, double y);

        bool AddArc(double x, double y, double w, double h, double startAngle, double sweepAngle);
        bool Ellipse(double cx, double cy, double rx, double ry);
        bool EllipseArc(double cx, double cy, double rx, double ry, double angle1, double angle2, bool clockDirection);
        bool EllipseArc2(double cx, double cy, double rx, double ry, double angle1, double angle2, bool clockDirection);
        bool EllipseArc3(double cx, double cy, double rx, double ry, double t1, double t2, double* x, double* y,
                         bool reverse);
        static double AngToEllPrm(double angle, double rx, double ry);

        bool Is_poly_closed();

    private:
        IRenderer* m_pRenderer = nullptr;
        CGraphicsPathRecord* m_record;
    };

}  // namespace Aggplus
