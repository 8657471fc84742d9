#pragma once
// The vertex record behind CGraphicsPath and the path adapter (internal).
#include <agg_path_storage.h>

#include <algorithm>
#include <cmath>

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

        // The whole ellipse as four Bezier curves: move(x, y) to (cx - rx, cy),
        // then curve(c1x, c1y, c2x, c2y, x, y) four times.
        template<class Move, class Curve>
        void EllipseCurves(double cx, double cy, double rx, double ry, Move&& move, Curve&& curve)
        {
            const double k = 0.552;
            move(cx - rx, cy);
            curve(cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry);
            curve(cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy);
            curve(cx + rx, cy - k * ry, cx + k * rx, cy - ry, cx, cy - ry);
            curve(cx - k * rx, cy - ry, cx - rx, cy - k * ry, cx - rx, cy);
        }

        // Brings the angles (degrees) of an elliptic arc into [0, 360] and calls
        // piece(from, to) for the one or two arcs that draw it without passing
        // the 0/360 line, in drawing order.
        template<class Piece>
        void SplitEllipseArc(double a1, double a2, bool clockDirection, Piece&& piece)
        {
            // Bounded normalisation: huge angles are reduced with fmod first.
            if (std::fabs(a1) > 1e6) a1 = std::fmod(a1, 360.0);
            if (std::fabs(a2) > 1e6) a2 = std::fmod(a2, 360.0);
            while (a1 < 0)
                a1 += 360;
            while (a1 > 360)
                a1 -= 360;
            while (a2 < 0)
                a2 += 360;
            while (a2 >= 360)
                a2 -= 360;
            if (clockDirection)
            {
                if (a1 >= a2)
                    piece(a1, a2);
                else
                {
                    piece(a1, 0.0);
                    piece(360.0, a2);
                }
            }
            else if (a2 >= a1)
                piece(a1, a2);
            else
            {
                piece(a1, 360.0);
                piece(0.0, a2);
            }
        }

        // An arc from angle a1 to a2 (degrees, not passing 0/360) quarter by
        // quarter: start(x, y) with its first point, then segment(t1, t2) with
        // the ellipse parameters of each piece, in drawing order.
        template<class Start, class Segment>
        void WalkEllipseArc(double cx, double cy, double rx, double ry, double a1, double a2, bool clockDirection,
                            Start&& start, Segment&& segment)
        {
            const double pi = kArcPi;
            const float fpi = 3.141592f;
            auto quarter = [](double a)
            {
                const int q = static_cast<int>(a) / 90;
                return std::min(q < 1 ? 1 : q + 1, 4);
            };
            auto quarterRad = [&](int k) -> double
            { return static_cast<double>(static_cast<float>(k * 90) * fpi / 180.0f); };
            const int qs = quarter(a1), qe = quarter(a2);
            const double r1 = a1 * pi / 180.0, r2 = a2 * pi / 180.0;
            const double t1 = AngToEllPrm(r1, rx, ry);
            start(cx + rx * std::cos(t1), cy + ry * std::sin(t1));
            if (!clockDirection)
            {
                for (int i = qs; i <= qe; ++i)
                {
                    const double s = (i == qs) ? r1 : quarterRad(i - 1);
                    const double e = (i == qe) ? r2 : quarterRad(i);
                    segment(AngToEllPrm(s, rx, ry), AngToEllPrm(e, rx, ry));
                }
            }
            else
            {
                for (int i = qs; i >= qe; --i)
                {
                    const double s = (i == qs) ? r1 : quarterRad(i);
                    const double e = (i == qe) ? r2 : quarterRad(i - 1);
                    segment(AngToEllPrm(s, rx, ry), AngToEllPrm(e, rx, ry));
                }
            }
        }
    }  // namespace PathGeometry

}  // namespace Aggplus
