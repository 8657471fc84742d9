#pragma once
// Geometric path of the drawing API: vertices with AGG path commands (move,
// line, cubic Bezier, close). It is also the sink into which the font
// manager writes glyph outlines.
#include <cstdint>
#include <string>

#include "graphics/Export.h"
#include "graphics/drawing/AggplusTypes.h"
#include "graphics/drawing/SimpleGraphicsPath.h"

namespace NSFonts
{
    class IFontManager;
}

namespace Aggplus
{

    class CMatrix;
    struct CGraphicsPathRecord;

    class GRAPHICS_EXPORT CGraphicsPath final : public NSFonts::ISimpleGraphicsPath
    {
    public:
        CGraphicsPath();
        ~CGraphicsPath();
        CGraphicsPath(const CGraphicsPath&) = delete;
        CGraphicsPath& operator=(const CGraphicsPath&) = delete;

        Status Reset();
        Status StartFigure();
        Status MoveTo(double x, double y);
        Status LineTo(double x, double y);
        Status CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
        Status CloseFigure();

        Status AddLine(double x1, double y1, double x2, double y2);
        Status AddLines(const double* points, int count);
        Status AddBezier(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
        Status AddBeziers(const double* points, int count);
        Status AddCurve(const double* points, int count);
        Status AddPolygon(const double* points, int count);
        Status AddRectangle(double x, double y, double width, double height);
        Status AddEllipse(double x, double y, double width, double height);
        Status AddArc(double x, double y, double width, double height, double startAngle, double sweepAngle);
        Status AddArc2(double x, double y, double width, double height, double startAngle, double sweepAngle);
        Status Ellipse(double cx, double cy, double rx, double ry);
        Status EllipseArc(double cx, double cy, double rx, double ry, double angle1, double angle2,
                          bool clockDirection);
        Status EllipseArc2(double cx, double cy, double rx, double ry, double angle1, double angle2,
                           bool clockDirection);
        Status EllipseArc3(double cx, double cy, double rx, double ry, double t1, double t2, double* x, double* y,
                           bool reverse);
        static double AngToEllPrm(double angle, double rx, double ry);
        Status AddPath(const CGraphicsPath& other);

        Status AddString(const std::wstring& text, NSFonts::IFontManager* manager, double x, double y);
        Status AddString(const unsigned int* codes, unsigned int count, NSFonts::IFontManager* manager, double x,
                         double y);
        Status AddStringC(const int& code, NSFonts::IFontManager* manager, double x, double y);

        Status Transform(const CMatrix* matrix);
        Status Widen(double width, LineJoin join, const CMatrix* matrix, float flatness);
        Status z_Stroke(double width);

        Status GetBounds(double& left, double& top, double& width, double& height) const;
        Status GetLastPoint(double& x, double& y) const;
        int GetPointCount() const;
        Status GetPathPoints(double* points, int capacity) const;
        Status GetPathPoints(PointF* points, int capacity) const;
        bool Is_poly_closed() const;
        bool IsPointInPath(double x, double y) const;
        void SetRuler(bool evenOdd);
        bool GetRuler() const;
        CGraphicsPath* Clone() const;
        void SetCoordsTransform(CMatrix* matrix);
        CMatrix* GetCoordsTransform() const;

        bool _MoveTo(double x, double y) override;
        bool _LineTo(double x, double y) override;
        bool _CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
        bool _Close() override;

        // Raw access for the drawing code inside the library.
        CGraphicsPathRecord* Record() const { return m_record; }
        unsigned VertexCount() const;
        unsigned Vertex(unsigned index, double* x, double* y) const;

    private:
        CGraphicsPathRecord* m_record;
    };

}  // namespace Aggplus
