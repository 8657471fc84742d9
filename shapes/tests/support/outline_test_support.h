#pragma once
// Test helpers: a renderer that records what a shape definition draws as
// polylines (curves and arcs flattened), and the distance between two such
// outlines.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "graphics/renderer/NullRenderer.h"

namespace outline_test
{
    struct Pt
    {
        double x = 0, y = 0;
    };
    using Polyline = std::vector<Pt>;

    // Records figures; everything else is accepted and ignored.
    class COutlineRecorder : public CNullRenderer
    {
    public:
        COutlineRecorder() : m_conv(new Aggplus::CGraphicsPathSimpleConverter()) { m_conv->SetRenderer(this); }
        ~COutlineRecorder() override { delete m_conv; }

        std::vector<Polyline> Figures;
        bool StrokedOnly = false;
        int Paths = 0;
        int LastDrawType = -1;

        int get_Type(int* t) override { return t ? (*t = 0, 0) : 0; }
        int CommandDrawTextCHAR(const int&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int CommandDrawText(const std::wstring&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int CommandDrawTextExCHAR(const int&, const int&, const double&, const double&, const double&,
                                  const double&) override
        {
            return 0;
        }
        int CommandDrawTextEx(const std::wstring&, const unsigned int*, const unsigned int, const double&,
                              const double&, const double&, const double&) override
        {
            return 0;
        }
        int BeginCommand(const unsigned int& t) override
        {
            m_cmd = static_cast<int>(t);
            return 0;
        }
        int EndCommand(const unsigned int& t) override
        {
            m_cmd = -1;
            if (t == c_nPathType)
            {
                ++Paths;
                // Only what is stroked is kept when asked: the oracle draws
                // every shape unfilled.
                if (StrokedOnly && !(LastDrawType & 1)) Figures.resize(m_pathStart);
                m_pathStart = Figures.size();
            }
            return 0;
        }
        int PathCommandMoveTo(const double& x, const double& y) override
        {
            if (m_cmd != 512) return m_conv->PathCommandMoveTo(x, y) ? 0 : 0;
            Figures.push_back({{x, y}});
            m_start = {x, y};
            return 0;
        }
        int PathCommandLineTo(const double& x, const double& y) override
        {
            if (m_cmd != 512) return m_conv->PathCommandLineTo(x, y) ? 0 : 0;
            Current().push_back({x, y});
            return 0;
        }
        int PathCommandLinesTo(double* p, const int& n) override { return m_conv->PathCommandLinesTo(p, n) ? 0 : 0; }
        int PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                               const double& y3) override
        {
            if (m_cmd != 512) return m_conv->PathCommandCurveTo(x1, y1, x2, y2, x3, y3) ? 0 : 0;
            Polyline& f = Current();
            const Pt p0 = f.back();
            for (int i = 1; i <= 16; ++i)
            {
                const double t = i / 16.0, u = 1 - t;
                f.push_back({u * u * u * p0.x + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                             u * u * u * p0.y + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3});
            }
            return 0;
        }
        int PathCommandCurvesTo(double* p, const int& n) override { return m_conv->PathCommandCurvesTo(p, n) ? 0 : 0; }
        int PathCommandArcTo(const double& x, const double& y, const double& w, const double& h, const double& s,
                             const double& sw) override
        {
            m_conv->PathCommandArcTo(x, y, w, h, s, sw);
            return 0;
        }
        int PathCommandClose() override
        {
            if (m_cmd != 512) return m_conv->PathCommandClose() ? 0 : 0;
            if (!Figures.empty()) Figures.back().push_back(m_start);
            return 0;
        }
        int PathCommandEnd() override
        {
            if (m_cmd != 512) m_conv->PathCommandEnd();
            return 0;
        }
        int DrawPath(const int& t) override
        {
            LastDrawType = t;
            return 0;
        }
        int PathCommandStart() override
        {
            if (m_cmd != 512) m_conv->PathCommandStart();
            return 0;
        }
        int PathCommandGetCurrentPoint(double* x, double* y) override
        {
            m_conv->PathCommandGetCurrentPoint(x, y);
            return 0;
        }
        int PathCommandTextCHAR(const int&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int PathCommandText(const std::wstring&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int PathCommandTextExCHAR(const int&, const int&, const double&, const double&, const double&,
                                  const double&) override
        {
            return 0;
        }
        int PathCommandTextEx(const std::wstring&, const unsigned int*, const unsigned int, const double&,
                              const double&, const double&, const double&) override
        {
            return 0;
        }
        int DrawImageFromFile(const std::wstring&, const double&, const double&, const double&, const double&,
                              const unsigned char&) override
        {
            return 0;
        }
        int SetTransform(const double&, const double&, const double&, const double&, const double&,
                         const double&) override
        {
            return 0;
        }

    private:
        Polyline& Current()
        {
            if (Figures.empty()) Figures.push_back({{0, 0}});
            return Figures.back();
        }
        Aggplus::CGraphicsPathSimpleConverter* m_conv;
        int m_cmd = -1;
        size_t m_pathStart = 0;
        Pt m_start;
    };

    inline double SegmentDistance(const Pt& p, const Pt& a, const Pt& b)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = dx * dx + dy * dy;
        double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
        t = std::max(0.0, std::min(1.0, t));
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        return std::sqrt(ex * ex + ey * ey);
    }

    // Largest distance from a point of "from" (its vertices and segment
    // midpoints) to the nearest segment or point of "to".
    inline double DirectedDistance(const std::vector<Polyline>& from, const std::vector<Polyline>& to)
    {
        double worst = 0;
        auto nearest = [&](const Pt& p)
        {
            double best = 1e300;
            for (const Polyline& f : to)
            {
                if (f.size() == 1) best = std::min(best, std::hypot(p.x - f[0].x, p.y - f[0].y));
                for (size_t i = 1; i < f.size(); ++i)
                    best = std::min(best, SegmentDistance(p, f[i - 1], f[i]));
            }
            return best;
        };
        for (const Polyline& f : from)
            for (size_t i = 0; i < f.size(); ++i)
            {
                worst = std::max(worst, nearest(f[i]));
                if (i > 0) worst = std::max(worst, nearest({(f[i - 1].x + f[i].x) / 2, (f[i - 1].y + f[i].y) / 2}));
            }
        return worst;
    }
    inline double OutlineDistance(const std::vector<Polyline>& a, const std::vector<Polyline>& b)
    {
        return std::max(DirectedDistance(a, b), DirectedDistance(b, a));
    }
}
