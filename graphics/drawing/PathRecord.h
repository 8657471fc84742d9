#pragma once
// The vertex record behind CGraphicsPath and the path adapter (internal).
#include <agg_path_storage.h>

namespace Aggplus
{

    class CMatrix;

    struct CGraphicsPathRecord
    {
        agg::path_storage storage;  // also holds the iteration position
        bool evenOdd = false;
        bool hasCurrentPoint = false;
        CMatrix* coordsTransform = nullptr;  // borrowed
    };

    // Geometry shared by the path and the path adapter: both emit it through a
    // sink with move/line/curve operations.
    namespace PathGeometry
    {
        constexpr double kArcPi = 3.141592;
        double AngToEllPrm(double angle, double rx, double ry);
        // The box around p's vertices (all 0 when it has none).
        void VertexBounds(const agg::path_storage& p, double& left, double& top, double& width, double& height);
        // True when p is empty or its last command closes a figure.
        bool IsLastFigureClosed(const agg::path_storage& p);
        // The cubic Bezier segment approximating the elliptic arc from parameter t1
        // to t2 (centre cx, cy; radii rx, ry): control points c1, c2 and end point e.
        // With reverse the segment runs from t2 back to t1.
        struct ArcSegment
        {
            double c1x, c1y, c2x, c2y, ex, ey;
        };
        ArcSegment EllipseArcSegment(double cx, double cy, double rx, double ry, double t1, double t2, bool reverse);
    }  // namespace PathGeometry

}  // namespace Aggplus
