// Path data: parsing of the "d" attribute into point records, the walk that
// turns them into path commands, and the elliptic-arc helpers.
#include <cmath>

#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "graphics/renderer/IRenderer.h"
#include "graphics/svg/SvgPainter.h"

namespace SVG
{

    namespace
    {
        constexpr double kPi = 3.14159265358979323846;
        const wchar_t* const kCommands = L"MmLlCcVvHhQqTtSsAaZz";
        const wchar_t* const kArgumentEnds = L"mMLlCcVvHhCcQqTtSsaAhHvV";

        bool IsCommand(wchar_t c)
        {
            for (const wchar_t* p = kCommands; *p; ++p)
                if (*p == c) return true;
            return false;
        }

        double NormaliseDegrees(double a)
        {
            a = std::fmod(a, 360.0);
            if (a < 0) a += 360;
            return a;
        }
    }  // namespace

    bool PathData::Parse(const std::wstring& text, const UnitContext& units)
    {
        records.clear();
        closed = 0;
        auto add = [&](double x, double y, int command, int source = -1, bool flags = false)
        {
            PathRecord r;
            r.x = x;
            r.y = y;
            r.command = command;
            r.source = source;
            r.arcFlags = flags;
            records.push_back(r);
        };
        for (size_t i = 0; i < text.size(); ++i)
        {
            const wchar_t c = text[i];
            if (!IsCommand(c)) continue;
            if (c == L'Z' || c == L'z')
            {
                add(0, 0, c);
                closed = 1;
                continue;
            }
            long pos = static_cast<long>(i) + 1;
            const std::wstring args = NextToken(text, kArgumentEnds, pos);
            if (pos == -1)
            {
                records.clear();
                return false;
            }
            std::vector<double> n;
            ParseNumberList(args, n);
            switch (c)
            {
                case L'M':
                case L'm':
                    for (size_t k = 0; k + 1 < n.size(); k += 2)
                    {
                        const int command = k == 0 ? c : (c == L'M' ? L'L' : L'l');
                        add(n[k], n[k + 1], command, c);
                    }
                    break;
                case L'L':
                case L'l':
                case L'T':
                case L't':
                    for (size_t k = 0; k + 1 < n.size(); k += 2)
                        add(n[k], n[k + 1], c);
                    break;
                case L'H':
                case L'h':
                    for (double v : n)
                        add(v, 0, c);
                    break;
                case L'V':
                case L'v':
                    for (double v : n)
                        add(0, v, c);
                    break;
                case L'C':
                case L'c':
                    for (size_t k = 0; k + 5 < n.size(); k += 6)
                    {
                        add(n[k], n[k + 1], c);
                        add(n[k + 2], n[k + 3], c);
                        add(n[k + 4], n[k + 5], c);
                    }
                    break;
                case L'Q':
                case L'q':
                case L'S':
                case L's':
                    if (!n.empty())
                    {
                        auto at = [&](size_t k) { return k < n.size() ? n[k] : n[0]; };
                        add(at(0), at(1), c);
                        add(at(2), at(3), c);
                    }
                    break;
                case L'A':
                case L'a':
                    for (size_t k = 0; k + 6 < n.size(); k += 7)
                    {
                        add(n[k], n[k + 1], c);
                        add(n[k + 2], n[k + 3], c, -1, true);
                        add(n[k + 4], n[k + 4], c, -1, true);
                        add(n[k + 5], n[k + 6], c);
                    }
                    break;
                default: break;
            }
        }
        for (PathRecord& r : records)
        {
            if (r.arcFlags) continue;
            r.x = units.Convert(r.x, UnitUser, 1);
            r.y = units.Convert(r.y, UnitUser, -1);
        }
        return true;
    }

    // ---- arcs ----------------------------------------------------------------------------

    double Painter::PointAngle(double cx, double cy, double x, double y)
    {
        const double dx = x - cx, dy = y - cy;
        if (dx == 0 && dy == 0) return 0;
        return NormaliseDegrees(std::atan2(dy, dx) * 180.0 / kPi);
    }

    double Painter::ArcSweep(int largeArc, int sweep, double start, double end)
    {
        if ((largeArc != 0 && largeArc != 1) || (sweep != 0 && sweep != 1)) return 0;
        const double e = std::fabs(end - start);
        double d = largeArc == 1 ? (e > 180 ? e : 360 - e) : (e < 180 ? e : 360 - e);
        return sweep == 1 ? d : -d;
    }

    bool Painter::ArcCenter(bool largeArc, bool sweep, double rx, double ry, double x1, double y1, double x2, double y2,
                            double& cx, double& cy)
    {
        // The centre of the axis-aligned ellipse through both points; radii
        // too small to reach are enlarged in proportion.
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        if (!(rx > 0) || !(ry > 0)) return false;
        const double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2;
        if (hx == 0 && hy == 0) return false;
        const double lambda = (hx * hx) / (rx * rx) + (hy * hy) / (ry * ry);
        if (lambda > 1)
        {
            const double k = std::sqrt(lambda);
            rx *= k;
            ry *= k;
        }
        const double num = rx * rx * ry * ry - rx * rx * hy * hy - ry * ry * hx * hx;
        const double den = rx * rx * hy * hy + ry * ry * hx * hx;
        double f = den > 0 ? std::sqrt(std::fmax(0.0, num / den)) : 0;
        if (largeArc == sweep) f = -f;
        cx = f * rx * hy / ry + (x1 + x2) / 2;
        cy = -f * ry * hx / rx + (y1 + y2) / 2;
        return std::isfinite(cx) && std::isfinite(cy);
    }

    bool Painter::ArcToBeziers(double x, double y, double width, double height, double start, double sweep,
                               std::vector<double>& pieces)
    {
        pieces.clear();
        if (!(width > 0) || !(height > 0) || !std::isfinite(start) || !std::isfinite(sweep)) return false;
        const double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
        if (std::fabs(sweep) > 360) sweep = sweep > 0 ? 360 : -360;
        // Polar angles to the ellipse's parameter, keeping the direction and
        // the number of turns of the sweep.
        auto param = [&](double polar)
        {
            const double a = polar * kPi / 180.0;
            return std::atan2(std::sin(a) / ry, std::cos(a) / rx);
        };
        const double t1 = param(start);
        double t2 = param(start + sweep);
        const double turns = std::floor(std::fabs(sweep) / 360.0);
        if (sweep > 0)
        {
            while (t2 <= t1)
                t2 += 2 * kPi;
            t2 += turns * 2 * kPi;
            if (t2 - t1 > 2 * kPi) t2 = t1 + 2 * kPi;
        }
        else if (sweep < 0)
        {
            while (t2 >= t1)
                t2 -= 2 * kPi;
            t2 -= turns * 2 * kPi;
            if (t1 - t2 > 2 * kPi) t2 = t1 - 2 * kPi;
        }
        else
        {
            return true;
        }
        const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(t2 - t1) / (kPi / 2) - 1e-9)));
        const double step = (t2 - t1) / n;
        double a = t1;
        for (int i = 0; i < n; ++i)
        {
            const double b = a + step;
            const double d = b - a;
            const double tanHalf = std::tan(d / 2);
            const double alpha = std::sin(d) * (std::sqrt(4 + 3 * tanHalf * tanHalf) - 1) / 3;
            const double x1 = cx + rx * std::cos(a), y1 = cy + ry * std::sin(a);
            const double x2 = cx + rx * std::cos(b), y2 = cy + ry * std::sin(b);
            pieces.push_back(x1 - alpha * rx * std::sin(a));
            pieces.push_back(y1 + alpha * ry * std::cos(a));
            pieces.push_back(x2 + alpha * rx * std::sin(b));
            pieces.push_back(y2 - alpha * ry * std::cos(b));
            pieces.push_back(x2);
            pieces.push_back(y2);
            a = b;
        }
        return true;
    }

    // ---- the walk --------------------------------------------------------------------------

    namespace
    {
        // The walk's commands handed to anything with the renderer's path
        // commands (the renderer, the path converter).
        template<class Target>
        struct CommandSink
        {
            Target* t;
            void MoveTo(double x, double y) { t->PathCommandMoveTo(x, y); }
            void LineTo(double x, double y) { t->PathCommandLineTo(x, y); }
            void CurveTo(double a, double b, double c, double d, double e, double f)
            {
                t->PathCommandCurveTo(a, b, c, d, e, f);
            }
            void ArcTo(double x, double y, double w, double h, double s, double sw)
            {
                t->PathCommandArcTo(x, y, w, h, s, sw);
            }
            void Close() { t->PathCommandClose(); }
        };
    }  // namespace

    template<class Sink>
    void Painter::WalkPath(const PathData& data, Sink& sink)
    {
        const std::vector<PathRecord>& r = data.records;
        const size_t n = r.size();
        auto at = [&](size_t k) -> const PathRecord& { return k < n ? r[k] : r[0]; };
        double cx = 0, cy = 0, sx = 0, sy = 0;
        for (size_t i = 0; i < n; ++i)
        {
            const PathRecord& p = r[i];
            // The points of a relative command (lower case) count from the
            // current point.
            const bool relative = p.command >= 'a' && p.command <= 'z';
            auto X = [&](double v) { return relative ? cx + v : v; };
            auto Y = [&](double v) { return relative ? cy + v : v; };
            switch (p.command)
            {
                case 'Z':
                case 'z': sink.Close(); break;
                case 'M':
                    sink.MoveTo(p.x, p.y);
                    cx = sx = p.x;
                    cy = sy = p.y;
                    break;
                case 'm':
                    if (i == 0)
                    {
                        cx = p.x;
                        cy = p.y;
                    }
                    else
                    {
                        cx = sx + p.x;
                        cy = sy + p.y;
                    }
                    sx = cx;
                    sy = cy;
                    sink.MoveTo(cx, cy);
                    break;
                case 'L':
                    sink.LineTo(p.x, p.y);
                    cx = p.x;
                    cy = p.y;
                    break;
                case 'l':
                    cx += p.x;
                    cy += p.y;
                    sink.LineTo(cx, cy);
                    break;
                case 'H':
                    cx = p.x;
                    sink.LineTo(cx, cy);
                    break;
                case 'h':
                    cx += p.x;
                    sink.LineTo(cx, cy);
                    break;
                case 'V':
                    cy = p.y;
                    sink.LineTo(cx, cy);
                    break;
                case 'v':
                    cy += p.y;
                    sink.LineTo(cx, cy);
                    break;
                case 'C':
                case 'c':
                {
                    const PathRecord &a = at(i), &b = at(i + 1), &e = at(i + 2);
                    sink.CurveTo(X(a.x), Y(a.y), X(b.x), Y(b.y), X(e.x), Y(e.y));
                    cx = X(e.x);
                    cy = Y(e.y);
                    i += 2;
                    break;
                }
                case 'Q':
                case 'q':
                {
                    const PathRecord &a = at(i), &e = at(i + 1);
                    sink.CurveTo(X(a.x), Y(a.y), X(e.x), Y(e.y), X(e.x), Y(e.y));
                    cx = X(e.x);
                    cy = Y(e.y);
                    i += 1;
                    break;
                }
                case 'S':
                case 's':
                {
                    const PathRecord &c2 = at(i), &e = at(i + 1);
                    const int prev = i >= 1 ? r[i - 1].command : 0;
                    const double ex = X(e.x), ey = Y(e.y);
                    const double c2x = X(c2.x), c2y = Y(c2.y);
                    bool curve = false;
                    double c1x = 0, c1y = 0;
                    if (i >= 2 && (prev == 'C' || prev == 'S'))
                    {
                        c1x = 2 * r[i - 1].x - r[i - 2].x;
                        c1y = 2 * r[i - 1].y - r[i - 2].y;
                        curve = true;
                    }
                    else if (i >= 2 && (prev == 'c' || prev == 's'))
                    {
                        c1x = cx + r[i - 1].x - r[i - 2].x;
                        c1y = cy + r[i - 1].y - r[i - 2].y;
                        curve = true;
                    }
                    else if (relative && (prev == 'm' || prev == 'l' || prev == 'v' || prev == 'h'))
                    {
                        c1x = cx;
                        c1y = cy;
                        curve = true;
                    }
                    if (curve)
                        sink.CurveTo(c1x, c1y, c2x, c2y, ex, ey);
                    else
                        sink.LineTo(ex, ey);
                    cx = ex;
                    cy = ey;
                    i += 1;
                    break;
                }
                case 'T':
                case 't':
                {
                    const double ex = X(p.x), ey = Y(p.y);
                    const int prev = i >= 1 ? r[i - 1].command : 0;
                    if (i >= 2 && (prev == 'Q' || prev == 'q'))
                    {
                        const double qx = prev == 'Q' ? 2 * r[i - 1].x - r[i - 2].x : cx + r[i - 1].x - r[i - 2].x;
                        const double qy = prev == 'Q' ? 2 * r[i - 1].y - r[i - 2].y : cy + r[i - 1].y - r[i - 2].y;
                        sink.CurveTo(qx, qy, ex, ey, ex, ey);
                    }
                    else
                    {
                        sink.LineTo(ex, ey);
                    }
                    cx = ex;
                    cy = ey;
                    break;
                }
                case 'A':
                case 'a':
                {
                    const PathRecord &radii = at(i), &flags = at(i + 1), &sweepRec = at(i + 2), &end = at(i + 3);
                    const double ex = X(end.x), ey = Y(end.y);
                    const double rotation = flags.x;
                    const int large = static_cast<int>(std::trunc(std::fmax(-2.0, std::fmin(2.0, flags.y))));
                    const int sweep = static_cast<int>(std::trunc(std::fmax(-2.0, std::fmin(2.0, sweepRec.x))));
                    double rx = std::fabs(radii.x), ry = std::fabs(radii.y);
                    i += 3;
                    // Coincident ends: no arc; a zero radius: a straight line.
                    if (ex == cx && ey == cy) break;
                    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry) ||
                        (large != 0 && large != 1) || (sweep != 0 && sweep != 1))
                    {
                        sink.LineTo(ex, ey);
                        cx = ex;
                        cy = ey;
                        break;
                    }
                    // Work in the ellipse's own frame (the x-axis rotation undone).
                    const double phi = rotation * kPi / 180.0;
                    const double cs = std::cos(phi), sn = std::sin(phi);
                    const double x1 = cs * cx + sn * cy, y1 = -sn * cx + cs * cy;
                    const double x2 = cs * ex + sn * ey, y2 = -sn * ex + cs * ey;
                    double ox, oy;
                    const double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2;
                    const double lambda = (hx * hx) / (rx * rx) + (hy * hy) / (ry * ry);
                    if (lambda > 1)
                    {
                        rx *= std::sqrt(lambda);
                        ry *= std::sqrt(lambda);
                    }
                    if (!ArcCenter(large == 1, sweep == 1, rx, ry, x1, y1, x2, y2, ox, oy))
                    {
                        sink.LineTo(ex, ey);
                        cx = ex;
                        cy = ey;
                        break;
                    }
                    const double start = PointAngle(ox, oy, x1, y1), finish = PointAngle(ox, oy, x2, y2);
                    double sweepAngle = finish - start;
                    if (sweep == 1)
                    {
                        while (sweepAngle <= 0)
                            sweepAngle += 360;
                    }
                    else
                    {
                        while (sweepAngle >= 0)
                            sweepAngle -= 360;
                    }
                    if (rotation == 0)
                    {
                        sink.ArcTo(ox - rx, oy - ry, 2 * rx, 2 * ry, start, sweepAngle);
                    }
                    else
                    {
                        std::vector<double> pieces;
                        ArcToBeziers(ox - rx, oy - ry, 2 * rx, 2 * ry, start, sweepAngle, pieces);
                        for (size_t k = 0; k + 5 < pieces.size(); k += 6)
                        {
                            double q[6];
                            for (int j = 0; j < 6; j += 2)
                            {
                                const double px = pieces[k + j], py = pieces[k + j + 1];
                                q[j] = cs * px - sn * py;
                                q[j + 1] = sn * px + cs * py;
                            }
                            sink.CurveTo(q[0], q[1], q[2], q[3], q[4], q[5]);
                        }
                    }
                    cx = ex;
                    cy = ey;
                    break;
                }
                default: break;
            }
        }
    }

    void Painter::BeginPathFrame()
    {
        m_pRenderer->PathCommandStart();
        m_pRenderer->BeginCommand(c_nPathType);
        m_pRenderer->PathCommandStart();
    }

    void Painter::EndPathFrame(int flags)
    {
        m_pRenderer->DrawPath(flags);
        m_pRenderer->EndCommand(c_nPathType);
        m_pRenderer->PathCommandEnd();
    }

    bool Painter::DrawPath(const Path* path, int flags)
    {
        m_pRenderer->PathCommandStart();
        m_pRenderer->BeginCommand(c_nPathType);
        CommandSink<IRenderer> sink{m_pRenderer};
        WalkPath(path->data, sink);
        EndPathFrame(flags);
        return true;
    }

    void Painter::TracePath(const Path* path)
    {
        Aggplus::CGraphicsPathSimpleConverter converter;
        converter.SetRenderer(m_pRenderer);
        CommandSink<Aggplus::CGraphicsPathSimpleConverter> sink{&converter};
        WalkPath(path->data, sink);
        converter.SetRenderer(nullptr);
    }

}  // namespace SVG
