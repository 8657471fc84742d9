// Legacy shape types drawn by this code against LibreOffice's drawing of the
// same type numbers (an RTF page per type): the outlines lie within 1% of the
// box of each other, for the presentation and spreadsheet trees.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shapes/tests/support/oracle_test_support.h"
#include "shapes/legacy/CustomShapes.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/ShapeValues.h"

namespace
{
    using outline_test::COutlineRecorder;
    using outline_test::Polyline;

    // Type numbers whose drawing differs from LibreOffice's, and why.
    const std::map<int, const char*>& Exceptions()
    {
        static const char* kDocumentedFrame =
            "documented action-button frame: the symbol stays 2700 inside the inner square; LibreOffice's symbol "
            "is about 1% larger";
        static const std::map<int, const char*> k = {
            {2, "documented rounded rectangle: corner radius #0 of each side; LibreOffice keeps 1/6 of the side"},
            {19, "documented arc: a literal quarter of the circle about (0,21600); LibreOffice draws the quarter "
                 "of the inscribed circle from the top to the right"},
            {33, "one documented three-segment connector serves 33 to 36; LibreOffice draws each number's own"},
            {35, "one documented three-segment connector serves 33 to 36; LibreOffice draws each number's own"},
            {37, "one documented curved connector serves 37 to 40; LibreOffice draws each number's own"},
            {39, "one documented curved connector serves 37 to 40; LibreOffice draws each number's own"},
            {40, "one documented curved connector serves 37 to 40; LibreOffice draws each number's own"},
            {41, "documented first adjust value +8280 (Word's and LibreOffice's is -8280)"},
            {50, "documented first adjust value +8280 (Word's and LibreOffice's is -8280)"},
            {53, "written from the standard's ribbon figure; LibreOffice's middle band starts higher"},
            {54, "written from the standard's ribbon figure; LibreOffice's middle band starts lower"},
            {64, "documented wave formulas (control points 41/9 and 23/9 of the amplitude); LibreOffice's wave "
                 "is flatter"},
            {90, "documented bent-up arrow: the bar's top at 21600*@5/#1; LibreOffice keeps the bar as thick as "
                 "the shaft"},
            {96, "documented smiley: round eyes and the mouth at 33030-#0; LibreOffice's eyes are taller and its "
                 "mouth higher"},
            {100, "the spreadsheet tree draws 100 as a rectangle; LibreOffice draws nothing of its own for it"},
            {103, "written as the mirror of the documented curved right arrow; LibreOffice's left arrow is not "
                  "its mirror"},
            {104, "written as the mirror of the documented curved down arrow; LibreOffice's up arrow is not its "
                  "mirror"},
            {106, "written cloud: the trailing circles follow the standard's cloud callout; LibreOffice places "
                  "them about 2% nearer the cloud"},
            {133, "written from the standard's magnetic drum (ends 1/6 of the width); LibreOffice's ends are "
                  "narrower"},
            {182, "documented left-right-up arrow (arms centred at 15429); LibreOffice centres them at 10800"},
            {190, kDocumentedFrame},
            {192, kDocumentedFrame},
            {193, kDocumentedFrame},
            {194, kDocumentedFrame},
            {195, kDocumentedFrame},
            {196, kDocumentedFrame},
            {197, kDocumentedFrame},
            {198, kDocumentedFrame},
            {199, kDocumentedFrame},
            {200, kDocumentedFrame}};
        return k;
    }

    std::vector<Polyline> DrawPpt(int type)
    {
        ODRAW::CBaseShapePtr shape = CPPTShape::NewShapeForType(static_cast<uint32_t>(type));
        if (!shape) return {};
        shape->Recalculate();
        shape->Path.SetSizes(21600, 21600);
        COutlineRecorder r;
        r.StrokedOnly = true;
        CShapeDrawingRect rect;
        rect.Width = oracle_test::kLegacyBox;
        rect.Height = oracle_test::kLegacyBox;
        shape->DrawToRenderer(&r, rect, ODRAW::CPen(), ODRAW::CBrush());
        return r.Figures;
    }

    std::vector<Polyline> DrawXls(int type)
    {
        std::unique_ptr<NSCustomShapesConvert::CCustomShape> shape(
            NSCustomShapesConvert::CCustomShape::NewShapeForType(type));
        if (!shape) return {};
        shape->Recalculate();
        COutlineRecorder r;
        r.StrokedOnly = true;
        CShapeDrawingRect rect;
        rect.Width = oracle_test::kLegacyBox;
        rect.Height = oracle_test::kLegacyBox;
        shape->Path.Draw(&r, rect, ODRAW::CPen(), ODRAW::CBrush(), 2);
        return r.Figures;
    }
}

TEST(LegacyShapeOracle, OutlinesMatchLibreOfficeWithinOnePercent)
{
    const auto oracle = oracle_test::ReadOracle("legacy.txt");
    if (oracle.empty()) GTEST_SKIP() << "no LibreOffice drawing in " << oracle_test::OracleDir();
    int compared = 0;
    std::string report;
    for (const auto& [key, lo] : oracle)
    {
        const int type = std::stoi(key);
        if (Exceptions().count(type)) continue;
        for (int tree = 0; tree < 2; ++tree)
        {
            const std::vector<Polyline> ours = tree == 0 ? DrawPpt(type) : DrawXls(type);
            if (ours.empty() && tree == 1 && type == 75) continue;
            if (ours.empty() && lo.empty()) continue;
            const double d = outline_test::OutlineDistance(ours, lo);
            ++compared;
            if (!(d <= oracle_test::kTolerance))
                report += "type " + key + (tree == 0 ? " (presentation)" : " (spreadsheet)") + ": " +
                          std::to_string(d) + "\n";
        }
    }
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_GT(compared, 200);
}

// Prints both outlines of one type (TX_SHAPES_DUMP_TYPE) for inspection.
TEST(LegacyShapeOracle, DumpOneType)
{
    const char* t = std::getenv("TX_SHAPES_DUMP_TYPE");
    if (!t) GTEST_SKIP();
    const auto oracle = oracle_test::ReadOracle("legacy.txt");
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
    const std::vector<Polyline> ours = DrawPpt(std::atoi(t));
    print("ours", ours);
    auto it = oracle.find(t);
    if (it == oracle.end()) return;
    print("libreoffice", it->second);
    // The worst points each way.
    auto worst = [](const std::vector<Polyline>& from, const std::vector<Polyline>& to, const char* what)
    {
        double best = -1;
        outline_test::Pt at;
        for (const Polyline& f : from)
            for (size_t i = 0; i < f.size(); ++i)
            {
                const outline_test::Pt p =
                    i > 0 ? outline_test::Pt{(f[i - 1].x + f[i].x) / 2, (f[i - 1].y + f[i].y) / 2} : f[i];
                const double d = outline_test::DirectedDistance({{p}}, to);
                if (d > best) best = d, at = p;
            }
        std::printf("%s worst %.2f at %.1f,%.1f\n", what, best, at.x, at.y);
    };
    worst(ours, it->second, "ours->lo");
    worst(it->second, ours, "lo->ours");
}
