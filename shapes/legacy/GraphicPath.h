#pragma once
// A drawable path of legacy geometry: parts with legacy command codes and
// points in renderer units, bounds, rotation, flips, fill and stroke switches,
// a pen and a brush. It replays itself on any renderer.
#include <cstdint>
#include <utility>
#include <vector>

#include "shapes/legacy/ShapeValues.h"

class IRenderer;
namespace XmlUtils
{
    class CXmlNode;
}

namespace ODRAW
{
    class CGraphicPath
    {
    public:
        struct CPart
        {
            int32_t Code = 0;
            std::vector<std::pair<double, double>> Points;

            // The current point followed by the points (each increased by the
            // current point when relative); the current point becomes the last.
            void GetAbsolutePoints(std::vector<double>& out, double& curX, double& curY, bool relative) const;
        };

        virtual ~CGraphicPath() = default;
        // Reads the settings and one part per "part" child of a description node.
        virtual bool ReadGraphicPath(const XmlUtils::CXmlNode& node);
        // Fill off, stroke on, angle 0, flags 0; returns 0.
        virtual int ResetGraphicPathState();
        // Replays the path on the renderer (nothing for a null renderer).
        virtual void DrawOnRenderer(IRenderer* renderer);
        // Replays commands given as flat lists, with this path's settings, as
        // DrawOnRenderer replays its parts: command n has code codes[n] and the
        // next counts[n] points.
        void DrawCommands(IRenderer* renderer, const std::vector<int32_t>& codes, const std::vector<uint32_t>& counts,
                          const std::vector<std::pair<double, double>>& points);

        // Appends an empty part of a command code; a point to the last part.
        void AddCommand(int32_t code);
        void AddPoint(double x, double y);

        // Direction from the first point to the second in degrees (y down).
        static double DirectionAngle(double x1, double y1, double x2, double y2);

        std::vector<CPart> Parts;
        int32_t Metric = 0;
        bool Fill = false;
        bool Stroke = true;
        double Angle = 0;
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
        int32_t Flags = 0;
        CPen Pen;
        CBrush Brush;

    private:
        // The frame of a replay around draw(curX, curY).
        template<class FDraw>
        void Replay(IRenderer* r, FDraw&& draw);
        // One command: its code and count points; scratch holds point lists.
        static void DrawPart(IRenderer* r, int32_t code, const std::pair<double, double>* points, size_t count,
                             double& curX, double& curY, std::vector<double>& scratch);
    };
}

// One quarter ellipse from (x0, y0) to (x1, y1) drawn with the renderer's arc,
// leaving horizontally when the flag is set, vertically otherwise; the flag
// flips for the next quarter.
void PlayQuadrantArc(IRenderer* renderer, bool& horizontalFirst, double x0, double y0, double x1, double y1, double dx,
                     double dy);
