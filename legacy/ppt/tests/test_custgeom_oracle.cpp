// Each legacy shape type's custom geometry ("a:custGeom", as the presentation
// writer writes it), drawn by LibreOffice from a PPTX, against this code's own
// drawing of the type: within 1% of the box of each other.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "platform/bedrock/Unicode.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PPTXShape.h"
#include "shapes/tests/support/oracle_test_support.h"

namespace
{
    using outline_test::Polyline;

    std::shared_ptr<CPPTShape> Legacy(int type)
    {
        auto s = std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(static_cast<uint32_t>(type)));
        if (!s) return nullptr;
        s->Recalculate();
        s->Path.SetSizes(21600, 21600);
        return s;
    }

    std::vector<Polyline> Draw(int type)
    {
        auto s = Legacy(type);
        outline_test::COutlineRecorder r;
        r.StrokedOnly = true;
        CShapeDrawingRect rect;
        rect.Width = oracle_test::kBoxWidth;
        rect.Height = oracle_test::kBoxHeight;
        s->DrawToRenderer(&r, rect, ODRAW::CPen(), ODRAW::CBrush());
        return r.Figures;
    }

    bool Custom(int type)
    {
        static const std::set<int> kPresetTypes = {1, 3, 20, 75, 201, 202};
        return type > 0 && type <= 202 && !kPresetTypes.count(type) && CPPTShape::NewShapeForType(type) &&
               !(type >= 136 && type <= 175);
    }

    // Types whose custom geometry LibreOffice draws differently, and why.
    const std::map<int, const char*>& Exceptions()
    {
        static const std::map<int, const char*> k = {};
        return k;
    }
}

// Writes every type's custom geometry to TX_CUSTGEOM_DIR (the oracle's input).
TEST(CustomGeometryOracle, WriteGeometries)
{
    const char* dir = std::getenv("TX_CUSTGEOM_DIR");
    if (!dir) GTEST_SKIP();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int t = 0; t <= 202; ++t)
    {
        if (!Custom(t)) continue;
        auto s = Legacy(t);
        char name[32];
        std::snprintf(name, sizeof name, "/%03d.xml", t);
        std::ofstream out(std::string(dir) + name);
        out << NSUnicode::WideToUtf8(WriteLegacyGeometry(*s, {}, true));
        ASSERT_TRUE(out.good());
    }
}

TEST(CustomGeometryOracle, OutlinesMatchOwnDrawingWithinOnePercent)
{
    const auto oracle = oracle_test::ReadOracle("custgeom.txt");
    if (oracle.empty()) GTEST_SKIP() << "no LibreOffice drawing in " << oracle_test::OracleDir();
    std::string report;
    int compared = 0;
    for (const auto& [key, lo] : oracle)
    {
        const int type = std::stoi(key);
        if (Exceptions().count(type)) continue;
        const double d = outline_test::OutlineDistance(Draw(type), lo);
        ++compared;
        if (!(d <= oracle_test::kTolerance)) report += "type " + key + ": " + std::to_string(d) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_GT(compared, 100);
}

// The written custom geometry, read back as a DrawingML definition, draws the
// legacy outline at three aspect ratios (within 1% of the box).
TEST(CustomGeometryOracle, WrittenGeometryDrawsTheLegacyOutline)
{
    const double sizes[][2] = {{216, 216}, {432, 216}, {216, 432}};
    int compared = 0;
    for (int type = 1; type <= 202; ++type)
    {
        if (!Custom(type)) continue;
        SCOPED_TRACE(type);
        auto legacy = Legacy(type);
        std::wstring xml = WriteLegacyGeometry(*legacy, CLegacyGeometryUnits{}, true);
        for (const auto& [from, to] : {std::pair<std::wstring, std::wstring>{L"<a:", L"<"}, {L"</a:", L"</"}})
            for (size_t p = xml.find(from); p != std::wstring::npos; p = xml.find(from, p + to.size()))
                xml.replace(p, from.size(), to);
        CPPTXShape custom;
        ASSERT_TRUE(custom.LoadFromXmlText(xml));
        for (const auto& size : sizes)
        {
            CShapeDrawingRect rect;
            rect.Width = size[0];
            rect.Height = size[1];
            outline_test::COutlineRecorder ours;
            ours.StrokedOnly = true;
            CShapeDrawingRect r1 = rect;
            legacy->DrawToRenderer(&ours, r1, ODRAW::CPen(), ODRAW::CBrush());
            outline_test::COutlineRecorder written;
            written.StrokedOnly = true;
            CShapeDrawingRect r2 = rect;
            custom.DrawToRenderer(&written, r2, ODRAW::CPen(), ODRAW::CBrush());
            const double tolerance = std::max(size[0], size[1]) / 100;
            EXPECT_LE(outline_test::OutlineDistance(ours.Figures, written.Figures), tolerance)
                << size[0] << "x" << size[1];
        }
        ++compared;
    }
    EXPECT_GE(compared, 143);
}
