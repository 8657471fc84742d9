// Shape engine speed. (a) Every DrawingML preset is built from its stored
// definition text, recalculated at a 4:3 size and drawn into the VML path
// writer; compared with a bare pugixml parse of the same 224 texts, the two
// timed in turn round by round (the target is at most 2.5 times the parse).
// (b) Every legacy shape type is built by number, recalculated and written as
// DrawingML custom geometry (the target is under 20 microseconds a shape).
// Prints medians and best rounds.
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "shapes/legacy/OOXToVMLGeometry.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PresetShapes.h"

namespace
{
    using Clock = std::chrono::steady_clock;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    struct Rounds
    {
        std::vector<double> seconds;
        double Median()
        {
            std::sort(seconds.begin(), seconds.end());
            return seconds[seconds.size() / 2];
        }
        double Best() const { return *std::min_element(seconds.begin(), seconds.end()); }
    };

    template<class Work>
    Rounds Measure(int rounds, int repeat, Work work)
    {
        Rounds r;
        work();  // warm-up
        for (int i = 0; i < rounds; ++i)
        {
            const auto a = Clock::now();
            for (int k = 0; k < repeat; ++k)
                work();
            r.seconds.push_back(Seconds(a, Clock::now()) / repeat);
        }
        return r;
    }

    // Two pieces of work timed in turn, round by round, so that both see the
    // same state of the machine (a clock that speeds up or slows down during
    // the run moves both); "ratio" holds each round's b / a.
    template<class WorkA, class WorkB>
    void MeasurePair(int rounds, int repeat, WorkA a, WorkB b, Rounds& ra, Rounds& rb, Rounds& ratio)
    {
        a();  // warm-up
        b();
        for (int i = 0; i < rounds; ++i)
        {
            const auto t0 = Clock::now();
            for (int k = 0; k < repeat; ++k)
                a();
            const auto t1 = Clock::now();
            for (int k = 0; k < repeat; ++k)
                b();
            const auto t2 = Clock::now();
            ra.seconds.push_back(Seconds(t0, t1) / repeat);
            rb.seconds.push_back(Seconds(t1, t2) / repeat);
            ratio.seconds.push_back(Seconds(t1, t2) / Seconds(t0, t1));
        }
    }

    volatile size_t g_sink = 0;
}

int main(int argc, char** argv)
{
    const int rounds = 15;
    // "presets" or "legacy" runs that part alone.
    const std::string only = argc > 1 ? argv[1] : "";

    // (a) presets.
    if (only != "legacy")
    {
        std::vector<uint32_t> presets;
        std::vector<std::pair<const char*, size_t>> texts;
        size_t characters = 0;
        for (uint32_t n = 0; n < 400; ++n)
        {
            size_t length = 0;
            const char* text = OOXMLShapes::PresetText(n, length);
            if (!text) continue;
            presets.push_back(n);
            texts.emplace_back(text, length);
            characters += length;
        }
        auto parseAll = [&]
        {
            for (const auto& [text, length] : texts)
            {
                pugi::xml_document doc;
                (void)doc.load_buffer(text, length);
                g_sink = g_sink + (doc.first_child() ? 1 : 0);
            }
        };
        auto buildAll = [&]
        {
            for (uint32_t n : presets)
            {
                ODRAW::CBaseShapePtr shape = CPPTXShape::NewShapeForType(n);
                COOXToVMLGeometry writer;
                CShapeDrawingRect rect;
                rect.Width = 4000;
                rect.Height = 3000;
                shape->DrawToRenderer(&writer, rect, ODRAW::CPen(), ODRAW::CBrush());
                std::wstring path;
                writer.GetPathText(path);
                g_sink = g_sink + path.size();
            }
        };
        Rounds parse, build, ratio;
        MeasurePair(rounds, 5, parseAll, buildAll, parse, build, ratio);
        std::printf("presets: %zu texts, %zu characters\n", presets.size(), characters);
        std::printf("  pugixml parse of the texts:        median %8.3f ms  best %8.3f ms\n", parse.Median() * 1e3,
                    parse.Best() * 1e3);
        std::printf("  build, recalculate, draw:          median %8.3f ms  best %8.3f ms\n", build.Median() * 1e3,
                    build.Best() * 1e3);
        std::printf("  ratio (median of the rounds):      %.2f (target at most 2.5; of the medians %.2f)\n",
                    ratio.Median(), build.Median() / parse.Median());
    }
    if (only == "presets") return 0;

    // (b) legacy types.
    std::vector<uint32_t> legacy;
    for (uint32_t n = 0; n <= 202; ++n)
        if (CPPTShape::NewShapeForType(n)) legacy.push_back(n);
    size_t written = 0;
    Rounds geometry = Measure(rounds, 20,
                              [&]
                              {
                                  for (uint32_t n : legacy)
                                  {
                                      auto shape = std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(n));
                                      (void)shape->Recalculate();
                                      const std::wstring xml =
                                          WriteLegacyGeometry(*shape, CLegacyGeometryUnits{}, true);
                                      written = xml.size();
                                      g_sink = g_sink + written;
                                  }
                              });
    std::printf("legacy types: %zu\n", legacy.size());
    std::printf("  build, recalculate, write geometry: median %7.2f us a shape  best %7.2f us (target under 20)\n",
                geometry.Median() * 1e6 / legacy.size(), geometry.Best() * 1e6 / legacy.size());
    return 0;
}
