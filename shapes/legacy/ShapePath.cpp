#include "shapes/legacy/ShapePath.h"

#include <cmath>
#include <numbers>

#include "platform/bedrock/Xml.h"
#include "shapes/legacy/GraphicPath.h"
#include "shapes/legacy/GuideFormula.h"
#include "shapes/legacy/LegacyFormula.h"
#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/ShapeValues.h"

namespace
{
    constexpr double kAngle = std::numbers::pi / 10800000.0;  // radians per 1/60000 degree

    void AddValue(CPathCommand& c, int32_t v)
    {
        const bool relative = c.Code == LegacyRelMoveTo || c.Code == LegacyRelLineTo || c.Code == LegacyRelCurveTo;
        if (c.ValueCount % 2 == 0)
            c.Points.push_back({relative ? v : static_cast<int32_t>(static_cast<int64_t>(v) - c.OriginX), 0});
        else
            c.Points.back().Y = relative ? v : static_cast<int32_t>(static_cast<int64_t>(v) - c.OriginY);
        ++c.ValueCount;
    }
}

void CShapePathList::ParseLegacyPath(const std::wstring& text, const CLegacyFormulaSet& formulas,
                                     const std::vector<int32_t>& adjustValues)
{
    ParseLegacyPath(ReadLegacyPath(text), formulas, adjustValues);
}

void CShapePathList::ParseLegacyPath(const CLegacyPath& path, const CLegacyFormulaSet& formulas,
                                     const std::vector<int32_t>& adjustValues)
{
    // The parts and commands already there are reused: parsing the same
    // path again allocates nothing.
    Parts.resize(path.Parts.size());
    for (size_t i = 0; i < path.Parts.size(); ++i)
    {
        const CLegacyPathPart& from = path.Parts[i];
        CPathPart& part = Parts[i];
        part.Width = CPathPart().Width;
        part.Height = CPathPart().Height;
        part.OriginX = OriginX;
        part.OriginY = OriginY;
        part.Filled = from.Filled;
        part.Stroked = from.Stroked;
        size_t commands = 0;
        for (const CLegacyPathItem& item : from.Items)
        {
            if (!item.IsCommand())
            {
                if (commands == 0) continue;
                const int32_t v = item.Value;
                int32_t value = v;
                if (item.Kind == LegacyOperandFormula)
                    value = (v >= 0 && static_cast<size_t>(v) < formulas.Results.size()) ? formulas.Results[v] : 0;
                else if (item.Kind == LegacyOperandAdjust)
                    value = (v >= 0 && static_cast<size_t>(v) < adjustValues.size()) ? adjustValues[v] : 0;
                AddValue(part.Commands[commands - 1], value);
                continue;
            }
            const int32_t code = item.Value;
            if (code == LegacyNoFill)
                part.Filled = false;
            else if (code == LegacyNoStroke)
                part.Stroked = false;
            else
            {
                if (commands == part.Commands.size()) part.Commands.emplace_back();
                CPathCommand& c = part.Commands[commands++];
                c.ValueCount = 0;
                c.Code = code;
                c.Points.clear();
                c.OriginX = part.OriginX;
                c.OriginY = part.OriginY;
            }
        }
        part.Commands.resize(commands);
    }
}

void CShapePathList::ReadPathList(const XmlUtils::CXmlNode& pathLst, CGuideFormulaList& guides)
{
    EvaluatePathSource(ReadPathSource(pathLst), guides);
}

CPathSource CShapePathList::ReadPathSource(const XmlUtils::CXmlNode& pathLst)
{
    CPathSource source;
    XmlUtils::CXmlNodes paths;
    pathLst.GetNodes(L"path", paths);
    const int count = paths.GetCount();
    for (int i = 0; i < count; ++i)
    {
        XmlUtils::CXmlNode node = paths.GetAt(i);
        CPathSourcePart part;
        part.Filled = node.GetAttribute(L"fill") != L"none";
        std::wstring stroke;
        part.Stroked = !node.GetAttributeIfExist(L"stroke", stroke) || stroke == L"true" || stroke == L"1";
        part.Width = StringToInt(node.GetAttribute(L"w", L"0"));
        part.Height = StringToInt(node.GetAttribute(L"h", L"0"));
        XmlUtils::CXmlNodes children;
        node.GetChilds(children);
        const int n = children.GetCount();
        for (int k = 0; k < n; ++k)
        {
            XmlUtils::CXmlNode child = children.GetAt(k);
            bool found = false;
            CPathSourceCommand c;
            c.Code = LegacyPathCommandCode(child.GetName(), found);
            if (!found || c.Code < DrawingMoveTo) continue;
            if (c.Code == DrawingArcTo)
            {
                for (const wchar_t* name : {L"wR", L"hR", L"stAng", L"swAng"})
                    c.Operands.push_back(child.GetAttribute(name));
            }
            else
            {
                const int points = c.Code == DrawingMoveTo || c.Code == DrawingLineTo ? 1
                                   : c.Code == DrawingCubicBezTo                      ? 3
                                   : c.Code == DrawingQuadBezTo                       ? 2
                                                                                      : 0;
                XmlUtils::CXmlNodes pts;
                if (points > 0) child.GetNodes(L"pt", pts);
                for (int p = 0; p < points; ++p)
                {
                    // A missing point is (0, 0).
                    XmlUtils::CXmlNode pt;
                    const bool present = pts.GetAt(p, pt);
                    if (!present) c.MissingPoints |= 1u << p;
                    c.Operands.push_back(present ? pt.GetAttribute(L"x") : std::wstring());
                    c.Operands.push_back(present ? pt.GetAttribute(L"y") : std::wstring());
                }
            }
            part.Commands.push_back(std::move(c));
        }
        source.push_back(std::move(part));
    }
    return source;
}

namespace
{
    // Evaluates a path source into parts; value(n, name) gives operand n of
    // the source (counted over all commands) in guide space. The parts and
    // commands already there are reused, so evaluating the same source again
    // allocates nothing.
    template<class FValue>
    void EvaluateSource(std::vector<CPathPart>& parts, int32_t originX, int32_t originY, const CPathSource& source,
                        const CGuideFormulaList& guides, FValue&& value)
    {
        parts.resize(source.size());
        size_t operand = 0;
        for (size_t i = 0; i < source.size(); ++i)
        {
            const CPathSourcePart& from = source[i];
            CPathPart& part = parts[i];
            part.OriginX = originX;
            part.OriginY = originY;
            part.Filled = from.Filled;
            part.Stroked = from.Stroked;
            part.Width = from.Width;
            part.Height = from.Height;
            if (part.Width == 0) part.Width = ODRAW::ToInt32Clamped(guides.PathWidth);
            if (part.Height == 0) part.Height = ODRAW::ToInt32Clamped(guides.PathHeight);
            // A path size that cannot scale counts as 1.
            const double xs = guides.PathWidth / (part.Width > 0 ? part.Width : 1);
            const double ys = guides.PathHeight / (part.Height > 0 ? part.Height : 1);
            part.Commands.resize(from.Commands.size());
            for (size_t k = 0; k < from.Commands.size(); ++k)
            {
                const CPathSourceCommand& command = from.Commands[k];
                CPathCommand& c = part.Commands[k];
                c.ValueCount = 0;
                c.Code = command.Code;
                c.OriginX = part.OriginX;
                c.OriginY = part.OriginY;
                c.Points.clear();
                const std::vector<std::wstring>& o = command.Operands;
                if (c.Code == DrawingArcTo)
                {
                    const double wR = value(operand, o[0]);
                    const double hR = value(operand + 1, o[1]);
                    const double st = value(operand + 2, o[2]);
                    const double sw = value(operand + 3, o[3]);
                    c.Points.push_back({ODRAW::ToInt32Clamped(wR * xs), ODRAW::ToInt32Clamped(hR * ys)});
                    // The angles as they look after the unequal scaling.
                    const double a = st * kAngle;
                    const double s = std::atan2(std::sin(a) * ys, std::cos(a) * xs);
                    const double e = (st + sw) * kAngle;
                    const double en = std::atan2(std::sin(e) * ys, std::cos(e) * xs);
                    double g = std::trunc((en - s) / kAngle);
                    if (g > 0 && sw < 0) g -= 21600000;
                    if (g < 0 && sw > 0) g += 21600000;
                    int32_t gi = ODRAW::ToInt32Clamped(g);
                    if (gi == 0) gi = 21600000;
                    c.Points.push_back({ODRAW::ToInt32Clamped(std::trunc(s / kAngle)), gi});
                }
                else
                {
                    for (size_t p = 0; p + 1 < o.size(); p += 2)
                    {
                        if (command.MissingPoints & (1u << (p / 2)))
                        {
                            c.Points.push_back({0, 0});
                            continue;
                        }
                        const double x = value(operand + p, o[p]);
                        const double y = value(operand + p + 1, o[p + 1]);
                        c.Points.push_back({ODRAW::ToInt32Clamped(x * xs), ODRAW::ToInt32Clamped(y * ys)});
                    }
                }
                operand += o.size();
            }
        }
    }
}

void CShapePathList::EvaluatePathSource(const CPathSource& source, CGuideFormulaList& guides)
{
    EvaluateSource(Parts, OriginX, OriginY, source, guides,
                   [&](size_t, const std::wstring& name) { return guides.EvaluateGuideName(name); });
}

void CShapePathList::EvaluateBoundPathSource(const CPathSource& source, const std::vector<CGuideOperand>& operands,
                                             CGuideFormulaList& guides)
{
    EvaluateSource(Parts, OriginX, OriginY, source, guides,
                   [&](size_t n, const std::wstring& name) {
                       return n < operands.size() ? guides.EvaluateBoundName(operands[n])
                                                  : guides.EvaluateGuideName(name);
                   });
}

void CShapePathList::SetSizes(int32_t width, int32_t height)
{
    for (CPathPart& p : Parts)
    {
        p.Width = width;
        p.Height = height;
    }
}

void CShapePathList::Draw(IRenderer* renderer, CShapeDrawingRect& rect, const ODRAW::CPen& pen,
                          const ODRAW::CBrush& brush, int32_t kind) const
{
    ODRAW::CGraphicPath path;
    path.Pen = pen;
    path.Brush = brush;
    double& cx = rect.CurrentX;
    double& cy = rect.CurrentY;
    // Each part's commands as flat lists, reused from part to part.
    std::vector<int32_t> codes;
    std::vector<uint32_t> counts;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<double, double>> q;
    auto addCommand = [&](int32_t code)
    {
        codes.push_back(code);
        counts.push_back(0);
    };
    auto addPoint = [&](double x, double y)
    {
        if (codes.empty()) return;
        points.emplace_back(x, y);
        ++counts.back();
    };
    for (const CPathPart& part : Parts)
    {
        codes.clear();
        counts.clear();
        points.clear();
        path.Fill = part.Filled;
        path.Stroke = part.Stroked;
        if (kind == 1)
        {
            const double s = std::max(rect.Width, rect.Height) / 43200.0;
            auto map = [&](const CPathPoint& p, double& x, double& y)
            {
                x = rect.Left + p.X * s;
                y = rect.Top + p.Y * s;
            };
            for (const CPathCommand& c : part.Commands)
            {
                double x = 0, y = 0;
                switch (c.Code)
                {
                    case DrawingClose: addCommand(LegacyClose); break;
                    case DrawingEnd: addCommand(LegacyEnd); break;
                    case DrawingMoveTo:
                    case DrawingLineTo:
                    case DrawingCubicBezTo:
                        addCommand(c.Code == DrawingMoveTo   ? LegacyMoveTo
                                   : c.Code == DrawingLineTo ? LegacyLineTo
                                                             : LegacyCurveTo);
                        if (c.Code == DrawingMoveTo) cx = cy = 0;
                        for (const CPathPoint& p : c.Points)
                        {
                            map(p, x, y);
                            addPoint(x, y);
                            cx = x;
                            cy = y;
                        }
                        break;
                    case DrawingArcTo:
                    {
                        if (c.Points.size() < 2) break;
                        const double wR = c.Points[0].X, hR = c.Points[0].Y;
                        const double st = c.Points[1].X * kAngle, sw = c.Points[1].Y * kAngle;
                        const double t0 = std::atan2(wR * std::sin(st), hR * std::cos(st));
                        const double ccx = cx - std::cos(t0) * wR * s, ccy = cy - std::sin(t0) * hR * s;
                        addCommand(LegacyAngleEllipseTo);
                        addPoint(ccx, ccy);
                        addPoint(2 * wR * s, 2 * hR * s);
                        addPoint(c.Points[1].X / 60000.0, c.Points[1].Y / 60000.0);
                        const double t1 = std::atan2(wR * std::sin(st + sw), hR * std::cos(st + sw));
                        cx = ccx + std::cos(t1) * wR * s;
                        cy = ccy + std::sin(t1) * hR * s;
                        break;
                    }
                    case DrawingQuadBezTo:
                    {
                        q.assign(1, {cx, cy});
                        for (const CPathPoint& p : c.Points)
                        {
                            map(p, x, y);
                            q.emplace_back(x, y);
                        }
                        int32_t code = DrawingQuadBezTo;
                        RaiseQuadraticToCubic(code, q);
                        addCommand(LegacyCurveTo);
                        for (const auto& [qx, qy] : q)
                            addPoint(qx, qy);
                        if (!q.empty())
                        {
                            cx = q.back().first;
                            cy = q.back().second;
                        }
                        break;
                    }
                    default: break;
                }
            }
        }
        else
        {
            // A coordinate size of 0 counts as 1.
            const double fx = rect.Width / (part.Width != 0 ? part.Width : 1);
            const double fy = rect.Height / (part.Height != 0 ? part.Height : 1);
            auto mapX = [&](int32_t v) { return rect.Left + v * fx; };
            auto mapY = [&](int32_t v) { return rect.Top + v * fy; };
            for (const CPathCommand& c : part.Commands)
            {
                const int32_t code = c.Code;
                if (code > LegacyQuadBezier) continue;
                switch (code)
                {
                    case LegacyClose:
                    case LegacyEnd:
                    case LegacyNoFill:
                    case LegacyNoStroke: addCommand(code); break;
                    case LegacyRelMoveTo:
                    case LegacyRelLineTo:
                    case LegacyRelCurveTo:
                        addCommand(code);
                        for (const CPathPoint& p : c.Points)
                        {
                            addPoint(p.X * fx, p.Y * fy);
                            cx += p.X * fx;
                            cy += p.Y * fy;
                        }
                        break;
                    case LegacyAngleEllipseTo:
                    case LegacyAngleEllipse:
                        addCommand(code);
                        for (size_t g = 0; g + 3 <= c.Points.size(); g += 3)
                        {
                            const double ex = mapX(c.Points[g].X), ey = mapY(c.Points[g].Y);
                            const double rx = c.Points[g + 1].X * fx, ry = c.Points[g + 1].Y * fy;
                            const double start = c.Points[g + 2].X / 65536.0, sweep = c.Points[g + 2].Y / 65536.0;
                            addPoint(ex, ey);
                            addPoint(2 * rx, 2 * ry);
                            addPoint(-start, -sweep);
                            // The end of the arc on its ellipse.
                            const double a = (start + sweep) * std::numbers::pi / 180.0;
                            const double t = std::atan2(std::sin(a) * std::fabs(rx), std::cos(a) * std::fabs(ry));
                            cx = ex + std::fabs(rx) * std::cos(t);
                            cy = ey - std::fabs(ry) * std::sin(t);
                        }
                        break;
                    case LegacyQuadBezier:
                    {
                        q.assign(1, {cx, cy});
                        for (const CPathPoint& p : c.Points)
                            q.emplace_back(mapX(p.X), mapY(p.Y));
                        int32_t cubic = LegacyQuadBezier;
                        RaiseQuadraticToCubic(cubic, q);
                        addCommand(LegacyCurveTo);
                        for (const auto& [qx, qy] : q)
                            addPoint(qx, qy);
                        if (!q.empty())
                        {
                            cx = q.back().first;
                            cy = q.back().second;
                        }
                        break;
                    }
                    default:
                        // Lines, curves, moves, box arcs and quadrants.
                        addCommand(code);
                        if (code == LegacyMoveTo) cx = cy = 0;
                        for (const CPathPoint& p : c.Points)
                        {
                            cx = mapX(p.X);
                            cy = mapY(p.Y);
                            addPoint(cx, cy);
                        }
                        break;
                }
            }
        }
        path.DrawCommands(renderer, codes, counts, points);
    }
}
