#include "shapes/legacy/GraphicPath.h"

#include <algorithm>
#include <cmath>

#include "graphics/renderer/IRenderer.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Xml.h"
#include "shapes/legacy/LegacyPathText.h"

namespace ODRAW
{
    namespace
    {
        // The current point followed by the points (each increased by the
        // current point when relative); the current point becomes the last.
        void AbsolutePoints(const std::pair<double, double>* points, size_t count, std::vector<double>& out,
                            double& curX, double& curY, bool relative)
        {
            out.clear();
            out.reserve(2 * count + 2);
            const double x0 = curX, y0 = curY;
            out.push_back(x0);
            out.push_back(y0);
            for (size_t i = 0; i < count; ++i)
            {
                out.push_back(relative ? points[i].first + x0 : points[i].first);
                out.push_back(relative ? points[i].second + y0 : points[i].second);
            }
            if (count > 0)
            {
                curX = out[out.size() - 2];
                curY = out[out.size() - 1];
            }
        }
    }

    void CGraphicPath::CPart::GetAbsolutePoints(std::vector<double>& out, double& curX, double& curY,
                                                bool relative) const
    {
        AbsolutePoints(Points.data(), Points.size(), out, curX, curY, relative);
    }

    void CGraphicPath::AddCommand(int32_t code)
    {
        CPart p;
        p.Code = code;
        Parts.push_back(std::move(p));
    }

    void CGraphicPath::AddPoint(double x, double y)
    {
        if (Parts.empty()) return;
        Parts.back().Points.emplace_back(x, y);
    }

    int CGraphicPath::ResetGraphicPathState()
    {
        Fill = false;
        Stroke = true;
        Angle = 0;
        Flags = 0;
        return 0;
    }

    bool CGraphicPath::ReadGraphicPath(const XmlUtils::CXmlNode& node)
    {
        auto value = [&](const wchar_t* name) { return node.GetAttributeOrValue(name, L"0"); };
        Metric = StringToInt(value(L"metric"));
        Stroke = StringToInt(value(L"stroke")) == 1;
        Fill = StringToInt(value(L"fill")) == 1;
        Angle = NSNumbers::ToDouble(value(L"angle"));
        Flags = StringToInt(value(L"flags"));
        Left = NSNumbers::ToDouble(value(L"bounds-left"));
        Top = NSNumbers::ToDouble(value(L"bounds-top"));
        Right = NSNumbers::ToDouble(value(L"bounds-right"));
        Bottom = NSNumbers::ToDouble(value(L"bounds-bottom"));
        if (!std::isfinite(Angle)) Angle = 0;

        struct Entry
        {
            const wchar_t* name;
            int32_t code;
        };
        static constexpr Entry kNames[] = {{L"lineto", 0},       {L"curveto", 1},         {L"moveto", 2},
                                           {L"rmoveto", 5},      {L"rlineto", 6},         {L"rcurveto", 7},
                                           {L"ellipseto", 10},   {L"ellipse", 11},        {L"arc", 12},
                                           {L"arcto", 13},       {L"clockwisearcto", 14}, {L"clockwisearc", 15},
                                           {L"ellipticalx", 16}, {L"ellipticaly", 17},    {L"qbesier", 18}};
        XmlUtils::CXmlNodes parts;
        node.GetNodes(L"part", parts);
        for (int i = 0; i < parts.GetCount(); ++i)
        {
            XmlUtils::CXmlNode part = parts.GetAt(i);
            const std::wstring name = part.GetAttribute(L"name");
            CPart p;
            p.Code = 3;
            for (const Entry& e : kNames)
                if (name == e.name) p.Code = e.code;
            const std::wstring path = part.GetAttribute(L"path");
            size_t s = 0;
            bool x = true;
            while (s <= path.size() && !path.empty())
            {
                size_t e = path.find(L' ', s);
                if (e == std::wstring::npos) e = path.size();
                const double v = NSNumbers::ToDouble(std::wstring_view(path).substr(s, e - s));
                if (x)
                    p.Points.emplace_back(std::isfinite(v) ? v : 0.0, 0.0);
                else
                    p.Points.back().second = std::isfinite(v) ? v : 0.0;
                x = !x;
                s = e + 1;
            }
            Parts.push_back(std::move(p));
        }
        return true;
    }

    double CGraphicPath::DirectionAngle(double x1, double y1, double x2, double y2)
    {
        const double dx = x2 - x1, dy = y2 - y1;
        if (std::fabs(dx) < 0.01)
        {
            if (std::fabs(dy) < 0.01) return 0;
            return dy < 0 ? -90 : 90;
        }
        if (std::fabs(dy) < 0.01) return dx < 0 ? 180 : 0;
        double a = std::atan(dy / dx) * 57.29577951308232;
        if (dx < 0) a += dy > 0 ? 180 : -180;
        return a;
    }

    template<class FDraw>
    void CGraphicPath::Replay(IRenderer* r, FDraw&& draw)
    {
        if (r == nullptr) return;
        // The switches of this path reach the renderer as pen and brush alpha.
        r->put_PenAlpha(Stroke ? Pen.Alpha : 0);
        r->put_BrushAlpha1(Fill ? Brush.Alpha1 : 0);
        r->SetRectRotationTransform(Angle, Left, Top, Right - Left, Bottom - Top, Flags);
        r->BeginCommand(c_nPathType);
        double curX = 0, curY = 0;
        draw(curX, curY);
        r->DrawPath((Stroke ? 1 : 0) + (Fill ? 256 : 0));
        r->SetRectRotationTransform(0, -1, -1, -1, -1, 0);
        r->PathCommandEnd();
        r->EndCommand(c_nPathType);
    }

    void CGraphicPath::DrawOnRenderer(IRenderer* r)
    {
        Replay(r,
               [&](double& curX, double& curY)
               {
                   std::vector<double> scratch;
                   for (const CPart& p : Parts)
                       DrawPart(r, p.Code, p.Points.data(), p.Points.size(), curX, curY, scratch);
               });
    }

    void CGraphicPath::DrawCommands(IRenderer* r, const std::vector<int32_t>& codes,
                                    const std::vector<uint32_t>& counts,
                                    const std::vector<std::pair<double, double>>& points)
    {
        Replay(r,
               [&](double& curX, double& curY)
               {
                   std::vector<double> scratch;
                   size_t first = 0;
                   for (size_t n = 0; n < codes.size() && n < counts.size(); ++n)
                   {
                       const size_t count = std::min<size_t>(counts[n], points.size() - first);
                       DrawPart(r, codes[n], points.data() + first, count, curX, curY, scratch);
                       first += count;
                   }
               });
    }

    void CGraphicPath::DrawPart(IRenderer* r, int32_t code, const std::pair<double, double>* points, size_t count,
                                double& curX, double& curY, std::vector<double>& pts)
    {
        auto readBack = [&]() { r->PathCommandGetCurrentPoint(&curX, &curY); };
        // A new figure at the start of an arc: the point of the ellipse in
        // the direction of the start angle.
        auto moveToArcStart = [&](double cx, double cy, double rx, double ry, double angle)
        {
            const double a = angle * 3.14159265358979323846 / 180.0;
            const double c = std::cos(a), s = std::sin(a);
            const double d = std::sqrt(ry * ry * c * c + rx * rx * s * s);
            const double k = d > 0 ? rx * ry / d : 0;
            r->PathCommandMoveTo(cx + k * c, cy + k * s);
        };
        auto boxArc = [&](bool clockwise, bool newFigure)
        {
            for (size_t g = 0; g + 4 <= count; g += 4)
            {
                const double x0 = std::min(points[g].first, points[g + 1].first);
                const double x1 = std::max(points[g].first, points[g + 1].first);
                const double y0 = std::min(points[g].second, points[g + 1].second);
                const double y1 = std::max(points[g].second, points[g + 1].second);
                const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
                const double a1 = DirectionAngle(cx, cy, points[g + 2].first, points[g + 2].second);
                const double a2 = DirectionAngle(cx, cy, points[g + 3].first, points[g + 3].second);
                double sweep = a1 >= a2 ? a2 - a1 : a2 - a1 - 360;
                if (clockwise) sweep += 360;
                if (newFigure && g == 0) moveToArcStart(cx, cy, (x1 - x0) / 2, (y1 - y0) / 2, a1);
                r->PathCommandArcTo(x0, y0, x1 - x0, y1 - y0, a1, sweep);
            }
        };
        auto ellipseArc = [&](bool newFigure)
        {
            for (size_t g = 0; g + 3 <= count; g += 3)
            {
                const auto [cx, cy] = points[g];
                const double w = std::fabs(points[g + 1].first), h = std::fabs(points[g + 1].second);
                if (newFigure && g == 0 && std::fabs(points[g + 2].second) < 360)
                    moveToArcStart(cx, cy, w / 2, h / 2, points[g + 2].first);
                r->PathCommandArcTo(cx - w / 2, cy - h / 2, w, h, points[g + 2].first, points[g + 2].second);
            }
        };
        switch (code)
        {
            case 0:
                AbsolutePoints(points, count, pts, curX, curY, false);
                r->PathCommandLinesTo(pts.data(), static_cast<int>(pts.size()));
                break;
            case 1:
                AbsolutePoints(points, count, pts, curX, curY, false);
                r->PathCommandCurvesTo(pts.data(), static_cast<int>(pts.size()));
                break;
            case 2:
                if (count > 0)
                {
                    curX = points[0].first;
                    curY = points[0].second;
                    r->PathCommandMoveTo(curX, curY);
                }
                break;
            case 3: r->PathCommandClose(); break;
            case 5:
                if (count > 0)
                {
                    curX += points[0].first;
                    curY += points[0].second;
                    r->PathCommandMoveTo(curX, curY);
                }
                break;
            case 6:
                AbsolutePoints(points, count, pts, curX, curY, true);
                r->PathCommandLinesTo(pts.data(), static_cast<int>(pts.size()));
                break;
            case 7:
                AbsolutePoints(points, count, pts, curX, curY, true);
                r->PathCommandCurvesTo(pts.data(), static_cast<int>(pts.size()));
                break;
            case 10:
                ellipseArc(false);
                readBack();
                break;
            case 11:
                r->PathCommandStart();
                ellipseArc(true);
                readBack();
                break;
            case 12:
                r->PathCommandStart();
                boxArc(false, true);
                readBack();
                break;
            case 13:
                boxArc(false, false);
                readBack();
                break;
            case 14:
                boxArc(true, false);
                readBack();
                break;
            case 15:
                r->PathCommandStart();
                boxArc(true, true);
                readBack();
                break;
            case 16:
            case 17:
            {
                readBack();
                bool horizontal = code == 16;
                for (size_t i = 0; i < count; ++i)
                {
                    const auto [x, y] = points[i];
                    PlayQuadrantArc(r, horizontal, curX, curY, x, y, std::fabs(x - curX), std::fabs(y - curY));
                    curX = x;
                    curY = y;
                }
                break;
            }
            case 18:
                // Quadratic curve: its points relative to the current point,
                // drawn through as lines.
                AbsolutePoints(points, count, pts, curX, curY, true);
                r->PathCommandLinesTo(pts.data(), static_cast<int>(pts.size()));
                readBack();
                break;
            default: break;
        }
    }
}

void PlayQuadrantArc(IRenderer* r, bool& horizontalFirst, double x0, double y0, double x1, double y1, double dx,
                     double dy)
{
    const bool comparable = !std::isnan(x0) && !std::isnan(y0) && !std::isnan(x1) && !std::isnan(y1);
    if (r != nullptr && comparable)
    {
        const bool same = (x0 <= x1) == (y0 <= y1);
        if (!(dx > 0) || !(dy > 0))
            r->PathCommandLineTo(x1, y1);  // a quarter of a flat ellipse is a straight line
        else if (horizontalFirst)
            r->PathCommandArcTo(x0 - dx, y1 - dy, 2 * dx, 2 * dy, y0 <= y1 ? -90 : 90, same ? 90 : -90);
        else
            r->PathCommandArcTo(x1 - dx, y0 - dy, 2 * dx, 2 * dy, x0 <= x1 ? 180 : 0, same ? -90 : 90);
    }
    horizontalFirst = !horizontalFirst;
}
