// DrawingML presets drawn by this code against LibreOffice's drawing of the
// same presets (a PPTX slide each, at the defaults and with the first adjust
// value changed): the outlines lie within 1% of the box of each other.
#include <gtest/gtest.h>

#include <map>

#include "shapes/tests/support/oracle_test_support.h"
#include "shapes/legacy/PPTXShape.h"
#include "shapes/legacy/ShapeValues.h"

namespace
{
    using outline_test::COutlineRecorder;
    using outline_test::Polyline;

    // "number" or "number:adjust=value" as the oracle names its pages.
    std::vector<Polyline> DrawPreset(const std::string& key)
    {
        const size_t colon = key.find(':');
        ODRAW::CBaseShapePtr shape =
            CPPTXShape::NewShapeForType(static_cast<uint32_t>(std::stoi(key.substr(0, colon))));
        if (!shape) return {};
        if (colon != std::string::npos)
        {
            const size_t eq = key.find('=', colon);
            const std::string name = key.substr(colon + 1, eq - colon - 1);
            auto* p = static_cast<CPPTXShape*>(shape.get());
            auto it = p->Guides.AdjustMap.find(std::wstring(name.begin(), name.end()));
            if (it == p->Guides.AdjustMap.end()) return {};
            p->SetAdjustValue(it->second, std::stoi(key.substr(eq + 1)));
        }
        COutlineRecorder r;
        r.StrokedOnly = true;
        CShapeDrawingRect rect;
        rect.Width = oracle_test::kBoxWidth;
        rect.Height = oracle_test::kBoxHeight;
        shape->DrawToRenderer(&r, rect, ODRAW::CPen(), ODRAW::CBrush());
        return r.Figures;
    }

    // Presets whose drawing differs from LibreOffice's, and why.
    const std::map<std::string, const char*>& Exceptions()
    {
        static const std::map<std::string, const char*> k = {
            {"98", "funnel: the bottom arc follows the standard's guides (it ends at 0.946 of the height); "
                   "LibreOffice ends it higher, at 0.93"}};
        return k;
    }
}

TEST(PresetShapeOracle, OutlinesMatchLibreOfficeWithinOnePercent)
{
    const auto oracle = oracle_test::ReadOracle("presets.txt");
    if (oracle.empty()) GTEST_SKIP() << "no LibreOffice drawing in " << oracle_test::OracleDir();
    int compared = 0;
    std::string report;
    for (const auto& [key, lo] : oracle)
    {
        const std::string number = key.substr(0, key.find(':'));
        if (Exceptions().count(key) || Exceptions().count(number)) continue;
        const std::vector<Polyline> ours = DrawPreset(key);
        const double d = outline_test::OutlineDistance(ours, lo);
        ++compared;
        if (!(d <= oracle_test::kTolerance))
            report += key + " " + CPPTXShape::PresetName(std::stoi(number)) + ": " + std::to_string(d) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_GT(compared, 250);
}

// Prints both outlines of one oracle page (TX_SHAPES_DUMP_PRESET) for inspection.
TEST(PresetShapeOracle, DumpOne)
{
    const char* k = std::getenv("TX_SHAPES_DUMP_PRESET");
    if (!k) GTEST_SKIP();
    const auto oracle = oracle_test::ReadOracle("presets.txt");
    auto print = [](const char* what, const std::vector<Polyline>& figs)
    {
        std::printf("%s: %zu figures\n", what, figs.size());
        for (const Polyline& f : figs)
        {
            std::printf(" ");
            for (size_t i = 0; i < f.size(); i += (f.size() > 40 ? 8 : 1))
                std::printf(" %.0f,%.0f", f[i].x, f[i].y);
            std::printf("\n");
        }
    };
    print("ours", DrawPreset(k));
    auto it = oracle.find(k);
    if (it != oracle.end()) print("libreoffice", it->second);
}
