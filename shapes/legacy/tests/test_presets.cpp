// The DrawingML preset catalogue and the preset definition's guides.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <thread>

#include "shapes/legacy/OOXToVMLGeometry.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PresetShapes.h"
#include "shapes/legacy/ShapeValues.h"
#include "shapes/tests/support/outline_test_support.h"

namespace
{
    std::shared_ptr<CPPTXShape> Preset(uint32_t n)
    {
        return std::static_pointer_cast<CPPTXShape>(CPPTXShape::NewShapeForType(n));
    }
    double Guide(CPPTXShape& s, const wchar_t* name) { return s.Guides.EvaluateGuideName(name); }
}

TEST(PresetCatalogue, TextsAndNumbers)
{
    size_t count = 0, total = 0, fromLeftArrow = 0, gdFromLeftArrow = 0;
    for (uint32_t n = 0; n <= 228; ++n)
    {
        size_t length = 0;
        const char* text = OOXMLShapes::PresetText(n, length);
        if (!text) continue;
        ++count;
        total += length;
        if (n >= 109)
        {
            ++fromLeftArrow;
            const std::string t(text, length);
            for (size_t p = t.find("<gd "); p != std::string::npos; p = t.find("<gd ", p + 1))
                ++gdFromLeftArrow;
        }
    }
    EXPECT_EQ(count, 224u);
    EXPECT_EQ(total, 443898u);
    EXPECT_EQ(fromLeftArrow, 117u);
    EXPECT_EQ(gdFromLeftArrow, 2652u);
    size_t len = 0;
    OOXMLShapes::PresetText(171, len);
    EXPECT_EQ(len, 293u);
    OOXMLShapes::PresetText(116, len);
    EXPECT_EQ(len, 10380u);
    EXPECT_STREQ(CPPTXShape::PresetName(130), "nonIsoscelesTrapezoid");
    EXPECT_STREQ(CPPTXShape::PresetName(131), "noSmoking");
    EXPECT_STREQ(CPPTXShape::PresetName(65), "ellipseRibbon");
    EXPECT_STREQ(CPPTXShape::PresetName(176), "textArchDown");
    EXPECT_STREQ(CPPTXShape::PresetName(215), "textWave4");
    for (uint32_t n : {0u, 64u, 121u, 143u, 228u, 4096u, 65535u})
        EXPECT_FALSE(Preset(n)) << n;
    EXPECT_NE(dynamic_cast<OOXMLShapes::CAccentBorderCallout1*>(Preset(65537).get()), nullptr);
    EXPECT_NE(dynamic_cast<OOXMLShapes::CRibbon2*>(Preset(145).get()), nullptr);
    EXPECT_NE(Preset(1).get(), Preset(1).get());
}

TEST(PresetCatalogue, EveryPresetLoadsItsLists)
{
    for (uint32_t n = 1; n <= 227; ++n)
    {
        auto p = Preset(n);
        if (!p) continue;
        EXPECT_FALSE(p->Path.Parts.empty()) << n;
        const std::string name = CPPTXShape::PresetName(n);
        const bool warp = name.rfind("text", 0) == 0;
        EXPECT_EQ(p->TextRectValues.empty(),
                  warp || name == "chartPlus" || name == "chartStar" || name == "chartX" || name == "lineInv")
            << name;
        EXPECT_EQ(p->Guides.GuideFormulas.size() >= 32, true);
        EXPECT_TRUE(p->Handles.empty());
    }
    auto x = Preset(39);  // chartX
    EXPECT_TRUE(x->AdjustValues.empty());
    EXPECT_EQ(x->Guides.GuideFormulas.size(), 32u);
    EXPECT_EQ(x->Path.Parts.size(), 2u);
    EXPECT_EQ(Preset(4)->Path.Parts.size(), 3u);  // accentCallout1
    auto chord = Preset(41);
    EXPECT_EQ(chord->AdjustValues.size(), 2u);
    EXPECT_EQ(chord->Guides.GuideFormulas.size(), 32u + 27u);
}

TEST(PresetGuides, Values)
{
    auto arch = Preset(178);  // textArchUp: "val cd2"
    EXPECT_EQ(static_cast<int32_t>(Guide(*arch, L"adj")), 10800000);
    auto pent = Preset(135);
    pent->Guides.PathWidth = pent->Guides.PathHeight = 100000;
    pent->Guides.ResetGuideValues();
    EXPECT_NEAR(Guide(*pent, L"svc"), 55278.5, 1e-6);
    auto left = Preset(109);
    left->Guides.PathWidth = left->Guides.PathHeight = 100000;
    left->Guides.ResetGuideValues();
    EXPECT_NEAR(Guide(*left, L"x1"), 25000, 1e-6);
    auto trap = Preset(216);  // uses wd3, not defined by the text
    trap->Guides.PathWidth = trap->Guides.PathHeight = 43200;
    EXPECT_NEAR(Guide(*trap, L"wd3"), 14400, 1e-9);
    EXPECT_NEAR(Guide(*trap, L"ssd16"), 2700, 1e-9);
    EXPECT_NEAR(Guide(*trap, L"cd3"), 7200000, 1e-9);
    // A later definition of a name serves the uses after it.
    auto par = Preset(134);  // parallelogram defines il twice
    par->Recalculate();
    EXPECT_NE(par->TextRectValues[0].Left, 0);
}

TEST(PresetGuides, GuideList)
{
    std::vector<int32_t> adj;
    std::vector<double> values;
    CGuideFormulaList g(adj, values);
    EXPECT_EQ(g.GuideFormulas.size(), 32u);
    EXPECT_EQ(g.GuideMap.at(L"ss"), 18);
    EXPECT_EQ(g.GuideMap.at(L"wd32"), 31);
    for (double v : values)
        EXPECT_EQ(v, kGuideNotComputed);
    g.SetAdjustment(L"adj", L"val 100");
    g.SetAdjustment(L"adj", L"val 200");
    EXPECT_EQ(adj.size(), 1u);
    EXPECT_EQ(g.EvaluateGuideName(L"adj"), 200);
    g.AppendGuide(L"x", L"*/  w   adj 100000");  // runs of blanks separate
    EXPECT_NEAR(g.EvaluateGuideName(L"x"), 43200 * 200 / 100000.0, 1e-9);
    g.AppendGuide(L"two", L"+- 1 1 0 99");  // tokens past the third operand are ignored
    EXPECT_EQ(g.EvaluateGuideName(L"two"), 2);
    EXPECT_EQ(g.EvaluateGuideName(L"nonsense"), 0);
    EXPECT_EQ(g.EvaluateGuideName(L"12abc"), 12);
    // Cycles and division by zero give defined, finite values.
    g.AppendGuide(L"c1", L"+- c2 1 0");
    g.AppendGuide(L"c2", L"+- c1 1 0");
    EXPECT_EQ(g.EvaluateGuideName(L"c1"), 2);
    g.AppendGuide(L"d", L"*/ 5 5 0");
    g.AppendGuide(L"r", L"sqrt -4");
    EXPECT_EQ(g.EvaluateGuideName(L"d"), 0);
    EXPECT_EQ(g.EvaluateGuideName(L"r"), 0);
    EXPECT_EQ(g.SetSpace(2000, 1000), 21600);
    EXPECT_EQ(g.PathWidth, 43200);
    EXPECT_EQ(g.PathHeight, 21600);
    EXPECT_EQ(g.SetSpace(1000, 2000), 43200);
    EXPECT_EQ(g.PathWidth, 21600);
    EXPECT_EQ(g.SetSpace(0, 0), 43200);
    EXPECT_EQ(g.SetSpace(-1, 5), 0);
    EXPECT_EQ(g.SetSpace(std::nan(""), 5), 0);
}

TEST(PresetGuides, LongForwardChainHasNoDeepRecursion)
{
    std::vector<int32_t> adj;
    std::vector<double> values;
    CGuideFormulaList g(adj, values);
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        g.AppendGuide(L"g" + std::to_wstring(i), i + 1 < n ? L"+- g" + std::to_wstring(i + 1) + L" 1 0" : L"val 0");
    EXPECT_EQ(g.EvaluateGuideName(L"g0"), n - 1);
}

TEST(PresetDefinition, AdjustmentsAndRectangle)
{
    auto p = Preset(153);  // roundRect
    EXPECT_FALSE(p->SetAdjustValue(-1, 5));
    for (size_t i = 0; i < p->GuideValues.size(); ++i)
        EXPECT_EQ(p->GuideValues[i], kGuideNotComputed);
    EXPECT_TRUE(p->SetAdjustValue(0, 50000));
    p->Recalculate();
    EXPECT_EQ(p->AdjustValues[0], 50000);
    CPPTXShape s;
    ASSERT_TRUE(s.LoadFromXmlText(L"<ooxml-shape><pathLst><path><moveTo><pt x=\"l\" y=\"t\"/></moveTo>"
                                  L"<lnTo><pt x=\"r\" y=\"b\"/></lnTo></path></pathLst><rect l=\"l\" t=\"t\" r=\"r\" "
                                  L"b=\"b\"/></ooxml-shape>"));
    ASSERT_EQ(s.TextRectValues.size(), 1u);
    EXPECT_EQ(s.TextRectValues[0].Right, 43200);
    EXPECT_TRUE(s.SetTextRects(L"<rect l=\"1\" t=\"2\" r=\"3\" b=\"4\"/>"));
    EXPECT_EQ(s.TextRectValues.size(), 1u);
    EXPECT_EQ(s.TextRectValues[0].Left, 1);
    EXPECT_FALSE(s.LoadFromXmlText(L"<ooxml-shape>"));
    CPPTShape legacy;
    EXPECT_FALSE(s.CopyFrom(&legacy));
}

TEST(PresetDefinition, ArcAngleScaling)
{
    // A path twice as wide in its own space as the guide space: angles follow.
    CPPTXShape s;
    s.Guides.PathWidth = 21600;
    s.Guides.PathHeight = 21600;
    ASSERT_TRUE(s.SetPathText(L"<pathLst><path w=\"10800\" h=\"21600\"><moveTo><pt x=\"0\" y=\"0\"/></moveTo>"
                              L"<arcTo wR=\"10\" hR=\"10\" stAng=\"2700000\" swAng=\"5400000\"/></path></pathLst>"));
    const auto& arc = s.Path.Parts[0].Commands[1].Points;
    EXPECT_EQ(arc[1].X, 1593903);
    EXPECT_EQ(arc[1].Y, 7612193);
    ASSERT_TRUE(s.SetPathText(L"<pathLst><path w=\"21600\" h=\"43200\"><lnTo><pt x=\"0\" y=\"43200\"/></lnTo>"
                              L"<arcTo wR=\"1\" hR=\"1\" stAng=\"0\" swAng=\"21600000\"/></path></pathLst>"));
    EXPECT_EQ(s.Path.Parts[0].Commands[0].Points[0].Y, 21600);
    EXPECT_EQ(s.Path.Parts[0].Commands[1].Points[1].Y, 21600000);
}

TEST(PresetDefinition, VmlPathOfEveryPresetDrawsItsOutline)
{
    // Each preset drawn into VML path text, read back as a legacy path, draws
    // the same outline.
    for (uint32_t n = 1; n <= 227; ++n)
    {
        auto p = Preset(n);
        if (!p) continue;
        COOXToVMLGeometry vml;
        vml.NewPath();
        CShapeDrawingRect rect;
        rect.Width = 21600;
        rect.Height = 21600;
        p->DrawToRenderer(&vml, rect, ODRAW::CPen(), ODRAW::CBrush());
        std::wstring text;
        vml.GetPathText(text);
        EXPECT_EQ(text.find(L"nan"), std::wstring::npos);
        CPPTShape legacy;
        ASSERT_TRUE(legacy.SetPathText(text));
        legacy.Path.SetSizes(21600, 21600);
        outline_test::COutlineRecorder a, b;
        CShapeDrawingRect r1;
        r1.Width = r1.Height = 288;
        p->DrawToRenderer(&a, r1, ODRAW::CPen(), ODRAW::CBrush());
        CShapeDrawingRect r2;
        r2.Width = r2.Height = 288;
        legacy.DrawToRenderer(&b, r2, ODRAW::CPen(), ODRAW::CBrush());
        EXPECT_LE(outline_test::OutlineDistance(a.Figures, b.Figures), 1.0) << CPPTXShape::PresetName(n);
    }
}

// A preset shape starts as a copy of its definition read once: it draws
// exactly as a shape that reads the text itself, and the copies are apart
// (changing one leaves the next one as read).
TEST(PresetDefinition, CopiesOfTheReadDefinitionDrawAsTheText)
{
    auto vml = [](CPPTXShape& s, double w, double h)
    {
        COOXToVMLGeometry g;
        CShapeDrawingRect rect;
        rect.Width = w;
        rect.Height = h;
        s.DrawToRenderer(&g, rect, ODRAW::CPen(), ODRAW::CBrush());
        std::wstring text;
        g.GetPathText(text);
        return text;
    };
    for (uint32_t n = 0; n < 240; ++n)
    {
        size_t length = 0;
        const char* text = OOXMLShapes::PresetText(n, length);
        if (!text) continue;
        SCOPED_TRACE(CPPTXShape::PresetName(n));
        auto copy = Preset(n);
        CPPTXShape read;
        ASSERT_TRUE(read.LoadFromXmlTextUtf8(text, length));
        EXPECT_EQ(copy->AdjustValues, read.AdjustValues);
        EXPECT_EQ(vml(*copy, 400, 300), vml(read, 400, 300));
        if (!copy->AdjustValues.empty())
        {
            copy->SetAdjustValue(0, copy->AdjustValues[0] / 2 + 1);
            EXPECT_EQ(Preset(n)->AdjustValues, read.AdjustValues);
        }
    }
}

// Guide lists share their formulas until one of them changes them: the change
// stays in that list, and names that the path and the text rectangle resolved
// before it are resolved again on the next recalculation.
TEST(PresetDefinition, ChangedGuidesStayInTheirShapeAndAreResolvedAgain)
{
    CPPTXShape s;
    ASSERT_TRUE(s.LoadFromXmlText(L"<ooxml-shape><avLst><gd name=\"adj\" fmla=\"val 20000\"/></avLst><gdLst>"
                                  L"<gd name=\"a\" fmla=\"*/ w adj 100000\"/></gdLst><pathLst><path><moveTo>"
                                  L"<pt x=\"a\" y=\"t\"/></moveTo><lnTo><pt x=\"r\" y=\"b\"/></lnTo></path></pathLst>"
                                  L"<rect l=\"a\" t=\"t\" r=\"r\" b=\"b\"/></ooxml-shape>"));
    s.Recalculate();
    auto startX = [](const CPPTXShape& shape) { return shape.Path.Parts.at(0).Commands.at(0).Points[0].X; };
    ASSERT_EQ(startX(s), 8640);
    ASSERT_EQ(s.TextRectValues.at(0).Left, 8640);

    CPPTXShape copy;
    ASSERT_TRUE(copy.CopyFrom(&s));
    copy.Guides.AppendGuide(L"a", L"val 5");  // a later "a" serves every use
    copy.Recalculate();
    EXPECT_EQ(startX(copy), 5);
    EXPECT_EQ(copy.TextRectValues[0].Left, 5);
    copy.Guides.AppendGuide(L"a", L"*/ w adj 100000");
    copy.Guides.SetAdjustment(L"adj", L"val 50000");
    copy.Recalculate();
    EXPECT_EQ(startX(copy), 21600);

    // The shape copied from is as it was.
    s.Recalculate();
    EXPECT_EQ(startX(s), 8640);
    EXPECT_EQ(s.TextRectValues[0].Left, 8640);
    EXPECT_EQ(s.Guides.GuideFormulas.size(), 33u);
    EXPECT_EQ(s.Guides.AdjustFormulas[0].Params[0], L"20000");
    // A change to a definition no other list holds is seen too.
    s.Guides.AppendGuide(L"a", L"val 7");
    s.Recalculate();
    EXPECT_EQ(startX(s), 7);
    EXPECT_EQ(s.TextRectValues[0].Left, 7);

    // A built-in name redefined in one list keeps its meaning in every other.
    std::vector<int32_t> adjA, adjB;
    std::vector<double> valuesA, valuesB;
    CGuideFormulaList a(adjA, valuesA);
    a.AppendGuide(L"hc", L"val 5");
    CGuideFormulaList b(adjB, valuesB);
    EXPECT_EQ(a.EvaluateGuideName(L"hc"), 5);
    EXPECT_EQ(b.EvaluateGuideName(L"hc"), 21600);
    EXPECT_EQ(b.GuideFormulas.size(), 32u);

    // A preset shape changed this way leaves the next shape of the preset as read.
    for (uint32_t n : {134u, 153u})
    {
        auto changed = Preset(n);
        const std::vector<double> before = (changed->Recalculate(), changed->GuideValues);
        changed->Guides.AppendGuide(L"r", L"val 1");
        changed->Guides.SetAdjustment(L"adj", L"val 1");
        changed->Recalculate();
        auto next = Preset(n);
        next->Recalculate();
        EXPECT_EQ(next->GuideValues, before) << n;
        EXPECT_EQ(next->Guides.GuideFormulas.size(), before.size()) << n;
    }
}

// Shapes built on several threads at once, the first of them while the
// definitions are still being read: each thread's shapes, changed on their
// own, draw as shapes built one at a time afterwards.
TEST(PresetDefinition, ShapesBuiltOnSeveralThreadsAtOnce)
{
    auto draw = [](uint32_t n)
    {
        std::wstring out;
        auto vml = [&](ODRAW::CBaseShape& s)
        {
            COOXToVMLGeometry g;
            CShapeDrawingRect rect;
            rect.Width = 400;
            rect.Height = 300;
            s.DrawToRenderer(&g, rect, ODRAW::CPen(), ODRAW::CBrush());
            std::wstring text;
            g.GetPathText(text);
            out += text + L'|';
        };
        if (auto p = Preset(n))
        {
            if (!p->AdjustValues.empty()) p->SetAdjustValue(0, p->AdjustValues[0] / 2);
            p->Guides.AppendGuide(L"r", L"*/ w 2 3");
            vml(*p);
        }
        if (auto l = std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(n)))
        {
            if (!l->AdjustValues.empty()) l->AdjustValues[0] /= 2;
            vml(*l);
        }
        return out;
    };
    constexpr uint32_t kTypes = 240;
    std::vector<std::vector<std::wstring>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back(
            [&, t]
            {
                // Each thread walks the types from its own starting point.
                for (uint32_t i = 0; i < kTypes; ++i)
                    results[t].push_back(draw((i + 60 * static_cast<uint32_t>(t)) % kTypes));
            });
    for (std::thread& t : threads)
        t.join();
    for (size_t t = 0; t < results.size(); ++t)
        for (uint32_t i = 0; i < kTypes; ++i)
        {
            const uint32_t n = (i + 60 * static_cast<uint32_t>(t)) % kTypes;
            ASSERT_EQ(results[t][i], draw(n)) << "type " << n << ", thread " << t;
        }
}
