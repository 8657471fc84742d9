// The legacy shape definition: construction, the factory, reading VML and
// copying.
#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>

#include "platform/bedrock/Xml.h"
#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/LegacyShapeTable.h"
#include "shapes/legacy/LegacyShapeTypes.h"
#include "shapes/legacy/PPTXShape.h"

namespace
{
    std::shared_ptr<CPPTShape> New(uint32_t type)
    {
        return std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(type));
    }
    XmlUtils::CXmlNode Node(const std::wstring& xml)
    {
        XmlUtils::CXmlNode n;
        EXPECT_TRUE(n.FromXmlString(xml));
        return n;
    }
}

TEST(LegacyShapeFactory, NumbersAndClasses)
{
    for (uint32_t n : {0u, 1u, 75u})
    {
        auto s = New(n);
        ASSERT_TRUE(s);
        EXPECT_NE(dynamic_cast<CRectangleType*>(s.get()), nullptr);
        EXPECT_EQ(s->ShapeType, n);
    }
    EXPECT_NE(dynamic_cast<CBentConnectorType*>(New(34).get()), nullptr);
    EXPECT_EQ(New(34)->ShapeType, 34);
    EXPECT_NE(dynamic_cast<CTextboxType*>(New(150).get()), nullptr);
    for (uint32_t n : {14u, 17u, 18u, 24u, 31u, 100u, 129u, 203u, 4096u})
        EXPECT_FALSE(New(n)) << n;
    auto e = New(65539);  // the low 16 bits count
    ASSERT_TRUE(e);
    EXPECT_NE(dynamic_cast<CEllipseType*>(e.get()), nullptr);
    EXPECT_EQ(e->ShapeType, 3);
    auto bare = New(201);
    ASSERT_TRUE(bare);
    EXPECT_EQ(typeid(*bare), typeid(CPPTShape));
    EXPECT_TRUE(bare->PathText.empty());
    EXPECT_EQ(bare->TextRects, std::vector<std::wstring>{L"0,0,21600,21600"});
    EXPECT_NE(New(1).get(), New(1).get());
    // Every number but the empty ones has a definition with a path.
    int served = 0;
    for (uint32_t n = 0; n <= 202; ++n)
    {
        if (auto s = New(n))
        {
            ++served;
            EXPECT_TRUE(n == 201 || !s->PathText.empty()) << n;
        }
    }
    EXPECT_EQ(served, 190);
}

TEST(LegacyShapeFactory, DocumentedRows)
{
    auto rr = New(2);
    EXPECT_EQ(rr->PathText, L"m0@0qy@0,0l@1,0qx21600@0l21600@1qy@1,21600l@0,21600qx0@1xe");
    EXPECT_EQ(rr->AdjustValues, std::vector<int32_t>{5400});
    ASSERT_EQ(rr->Handles.size(), 1u);
    EXPECT_EQ(rr->Handles[0].Position, L"#0,topLeft");
    EXPECT_EQ(rr->Handles[0].XRange, L"0,10800");
    EXPECT_TRUE(rr->Handles[0].YRange.empty());
    EXPECT_EQ(New(5)->TextRects.size(), 6u);
    EXPECT_EQ(New(55)->TextRects.size(), 3u);
    EXPECT_EQ(New(19)->AdjustValues, (std::vector<int32_t>{-5898240, 0, 0, 43200, 43200}));
    EXPECT_EQ(New(33)->AdjustLimits, std::vector<int32_t>{82000});
    EXPECT_EQ(New(70)->ConnectionAngles, (std::vector<int32_t>{270, 180, 180, 180, 90, 0, 0, 0}));
    EXPECT_EQ(New(101)->ConnectionAngles, (std::vector<int32_t>{270, 90, 90, 90, 0}));
    EXPECT_EQ(New(200)->Formulas.Formulas.size() > 9, true);
    EXPECT_EQ(New(41)->AdjustValues[0], 8280);
    EXPECT_EQ(New(44)->AdjustValues[0], -8280);
    EXPECT_EQ(New(61)->TextRects, std::vector<std::wstring>{L"0,0,21600,21600"});
    EXPECT_EQ(New(62)->TextRects, std::vector<std::wstring>{L"791,791,20809,20809"});
    // Nothing is evaluated or parsed at construction.
    auto a = New(13);
    EXPECT_TRUE(a->Path.Parts.empty());
    for (int32_t r : a->Formulas.Results)
        EXPECT_EQ(r, -1);
    // Every formula names earlier formulas only, and every reference exists.
    for (uint32_t n = 0; n <= 202; ++n)
    {
        auto s = New(n);
        if (!s) continue;
        for (size_t i = 0; i < s->Formulas.Formulas.size(); ++i)
            for (const auto& o : s->Formulas.Formulas[i].Operands)
            {
                EXPECT_TRUE(o.Kind != 0 || o.Value < static_cast<int32_t>(i)) << n;
                EXPECT_TRUE(o.Kind != 1 || o.Value < static_cast<int32_t>(s->AdjustValues.size())) << n;
            }
    }
}

TEST(LegacyShape, PathParsing)
{
    CPPTShape s;
    ASSERT_TRUE(s.SetPathText(L"m10800,l,10800,10800,21600,21600,10800xe"));
    ASSERT_EQ(s.Path.Parts.size(), 2u);
    const CPathPart& p = s.Path.Parts[0];
    ASSERT_EQ(p.Commands.size(), 3u);
    EXPECT_EQ(p.Commands[0].Code, LegacyMoveTo);
    EXPECT_EQ(p.Commands[0].Points[0].X, 10800);
    EXPECT_EQ(p.Commands[1].Points.size(), 3u);
    EXPECT_EQ(p.Commands[2].Code, LegacyClose);
    EXPECT_TRUE(s.Path.Parts[1].Commands.empty());
    EXPECT_EQ(p.Width, 43200);
    ASSERT_TRUE(s.SetPathText(L"m0,0l10,10nfl20,20e"));
    EXPECT_FALSE(s.Path.Parts[0].Filled);
    // An adjust reference beyond the values reads 0; a formula not computed yet reads -1.
    s.AdjustValues = {1, 2, 3};
    s.AddFormulaText(L"val 7");
    ASSERT_TRUE(s.SetPathText(L"m#5,@0e"));
    EXPECT_EQ(s.Path.Parts[0].Commands[0].Points[0].X, 0);
    EXPECT_EQ(s.Path.Parts[0].Commands[0].Points[0].Y, -1);
    s.Recalculate();
    EXPECT_EQ(s.Path.Parts[0].Commands[0].Points[0].Y, 7);
    // With the template flag the text is kept and not parsed.
    CPPTShape t;
    t.KeepAsText = true;
    ASSERT_TRUE(t.SetPathText(L"m0,0l1,1e"));
    EXPECT_EQ(t.PathText, L"m0,0l1,1e");
    EXPECT_TRUE(t.Path.Parts.empty());
}

// Parsing into a path list that holds an earlier path gives what parsing into
// a fresh one gives, whatever was there before.
TEST(LegacyShape, PathParsedAgainIsAsParsedFresh)
{
    auto dump = [](const CShapePathList& path)
    {
        std::wstring out;
        for (const CPathPart& p : path.Parts)
        {
            out += L"part " + std::to_wstring(p.Filled) + std::to_wstring(p.Stroked) + L' ' + std::to_wstring(p.Width) +
                   L' ' + std::to_wstring(p.Height) + L'\n';
            for (const CPathCommand& c : p.Commands)
            {
                out += L' ' + std::to_wstring(c.Code) + L'/' + std::to_wstring(c.ValueCount) + L':';
                for (const CPathPoint& pt : c.Points)
                    out += L' ' + std::to_wstring(pt.X) + L',' + std::to_wstring(pt.Y);
                out += L'\n';
            }
        }
        return out;
    };
    const wchar_t* texts[] = {
        L"m0,0l1,1,2,2,3,3,4,4,5,5xe m5,5c1,2,3,4,5,6,7,8,9,10,11,12nfe",  // lists past the in-place points
        L"m0,0l1,1e",                                                      // fewer parts, commands, points
        L"m7,8nsl9e",                                                      // flags and a lone value
        L"",
        L"m#0,@1qx5,5,6,6e ee",
        L"m0,0l1,1,2,2,3,3,4,4,5,5xe m5,5c1,2,3,4,5,6,7,8,9,10,11,12nfe",
    };
    CPPTShape reused;
    reused.AdjustValues = {3, 4};
    reused.AddFormulaText(L"val 9");
    reused.AddFormulaText(L"sum #0 #1 @0");
    reused.Recalculate();
    for (const wchar_t* text : texts)
    {
        SCOPED_TRACE(std::string(text, text + std::wcslen(text)));
        ASSERT_TRUE(reused.SetPathText(text));
        CPPTShape fresh;
        fresh.AdjustValues = reused.AdjustValues;
        fresh.AddFormulaText(L"val 9");
        fresh.AddFormulaText(L"sum #0 #1 @0");
        fresh.Recalculate();
        ASSERT_TRUE(fresh.SetPathText(text));
        EXPECT_EQ(dump(reused.Path), dump(fresh.Path));
    }
}

// Shapes of a legacy type start as copies of one definition: a change to one
// stays in it, and a path text set after construction is read anew.
TEST(LegacyShape, ShapesOfATypeAreApart)
{
    auto changed = New(3);  // ellipse: one quadrant curve
    changed->AdjustValues.push_back(5);
    changed->PathText = L"m0,0l5,7e";
    changed->Recalculate();
    ASSERT_FALSE(changed->Path.Parts.empty());
    const CPathPart& part = changed->Path.Parts[0];
    ASSERT_EQ(part.Commands.size(), 2u);
    EXPECT_EQ(part.Commands[1].Code, LegacyLineTo);
    EXPECT_EQ(part.Commands[1].Points[0].X, 5);
    EXPECT_EQ(part.Commands[1].Points[0].Y, 7);
    auto next = New(3);
    EXPECT_EQ(next->PathText, L"m,10800qy10800,,21600,10800,10800,21600,,10800xe");
    EXPECT_TRUE(next->AdjustValues.empty());
    next->Recalculate();
    ASSERT_FALSE(next->Path.Parts.empty());
    EXPECT_EQ(next->Path.Parts[0].Commands.at(1).Code, LegacyQuadrantY);
    // A copy keeps reading its own text after the one copied from changes.
    CPPTShape copy;
    ASSERT_TRUE(copy.CopyFrom(next.get()));
    next->PathText = L"m1,1l2,2e";
    next->Recalculate();
    copy.Recalculate();
    EXPECT_EQ(copy.Path.Parts[0].Commands.at(1).Code, LegacyQuadrantY);
}

TEST(LegacyShape, AdjustList)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {{L",5400", {1000, 5400}},
                          {L"100,,200", {100, 2000, 200}},
                          {L"7", {7, 2000}},
                          {L"1,2,3,", {1, 2, 3, 0}},  // a trailing comma is one more default
                          {L"abc", {0, 2000}}};
    for (const Case& c : cases)
    {
        CPPTShape s;
        s.AdjustValues = {1000, 2000};
        ASSERT_TRUE(s.SetAdjustmentsText(c.text));
        EXPECT_EQ(s.AdjustValues, c.expected);
    }
    auto bent = New(33);
    ASSERT_TRUE(bent->SetAdjustmentsText(L"90000"));
    EXPECT_EQ(bent->AdjustValues[0], 0);
    ASSERT_TRUE(bent->SetAdjustmentsText(L"-82000"));
    EXPECT_EQ(bent->AdjustValues[0], -82000);
    // A list of 100000 items reads in bounded time.
    std::wstring big;
    for (int i = 0; i < 100000; ++i)
        big += L"1,";
    CPPTShape s;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(s.SetAdjustmentsText(big));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(s.AdjustValues.size(), 100001u);
    EXPECT_FALSE(s.SetAdjustValue(100001, 1));
    EXPECT_TRUE(s.SetAdjustValue(0, 5));
}

TEST(LegacyShape, TextRectangles)
{
    CPPTShape s;
    ASSERT_TRUE(s.SetTextRects(L"0,0,10800,21600;0,0,16200,21600;0,0,21600,21600"));
    EXPECT_EQ(s.TextRects.size(), 3u);
    ASSERT_TRUE(s.SetTextRects(L"1,2,3,4;"));
    EXPECT_EQ(s.TextRects, (std::vector<std::wstring>{L"1,2,3,4", L""}));
}

TEST(LegacyShape, LoadFromVml)
{
    auto load = [](const std::wstring& xml)
    {
        auto s = std::make_shared<CPPTShape>();
        EXPECT_TRUE(s->LoadFromVml(Node(xml)));
        return s;
    };
    const std::wstring ns =
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\"";
    auto tp = load(L"<v:shapetype " + ns + L" o:spt=\"136\"><v:textpath on=\"t\"/></v:shapetype>");
    EXPECT_EQ(tp->ShapeType, 136);
    auto tp1 = load(L"<v:shapetype " + ns + L" o:spt=\"1\"><v:textpath on=\"t\"/></v:shapetype>");
    EXPECT_EQ(tp1->ShapeType, 136);
    auto f = load(L"<v:shape " + ns + L" o:spt=\"1\" filled=\"False\" stroked=\"f\"/>");
    EXPECT_TRUE(f->Filled);
    EXPECT_FALSE(f->Stroked);
    auto none = load(L"<v:shape " + ns + L" o:spt=\"14\"/>");
    EXPECT_EQ(none->ShapeType, 14);
    auto full = load(L"<v:shapetype " + ns +
                     L" adj=\"10800\" path=\"m,l@0,0@0,21600,21600,21600e\"><v:formulas><v:f eqn=\"val #0\"/>"
                     L"</v:formulas><v:path textboxrect=\"1,2,3,4\"/><v:handles><v:h position=\"#0,center\"/>"
                     L"</v:handles></v:shapetype>");
    EXPECT_EQ(full->Formulas.Results, std::vector<int32_t>{10800});
    EXPECT_EQ(full->TextRects, std::vector<std::wstring>{L"1,2,3,4"});
    ASSERT_EQ(full->Handles.size(), 1u);
    EXPECT_EQ(full->Handles[0].Position, L"#0,center");
    ASSERT_FALSE(full->Path.Parts.empty());
    EXPECT_EQ(full->Path.Parts[0].Commands[1].Points[0].X, 10800);
    EXPECT_FALSE(CPPTShape().LoadFormulasXml(L"<v:formulas>"));
    EXPECT_FALSE(CPPTShape().LoadFormulasXml(L"<other/>"));
}

TEST(LegacyShape, CopyAndSetType)
{
    auto src = New(13);
    src->Filled = false;
    CPPTShape dst;
    dst.Stroked = false;
    ASSERT_TRUE(dst.CopyFrom(src.get()));
    EXPECT_TRUE(dst.Filled);
    EXPECT_FALSE(dst.Stroked);
    EXPECT_EQ(dst.PathText, src->PathText);
    EXPECT_EQ(dst.Formulas.AdjustValues, &dst.AdjustValues);
    CPPTShape dst2;
    ASSERT_TRUE(src->CopyTo(&dst2));
    EXPECT_FALSE(dst2.Filled);
    EXPECT_FALSE(dst.CopyFrom(nullptr));
    CPPTXShape preset;
    EXPECT_FALSE(dst.CopyFrom(&preset));
    EXPECT_FALSE(preset.SetType(2, 13));
    CPPTShape t;
    EXPECT_FALSE(t.SetType(2, 14));
    EXPECT_EQ(t.ShapeType, 4096);
    EXPECT_TRUE(t.SetType(2, 13));
    EXPECT_EQ(t.ShapeType, 13);
    EXPECT_EQ(t.AdjustValues, (std::vector<int32_t>{16200, 5400}));
}

// Every "@n" that a row's path, text rectangles, handles, connection sites and
// limo point name is one of the row's formulas.
TEST(LegacyShapeRows, ReferencesNameRowFormulas)
{
    for (uint16_t k = 0; k < static_cast<uint16_t>(ELegacyRow::Count); ++k)
    {
        const ELegacyRow key = static_cast<ELegacyRow>(k);
        const CLegacyShapeRow& row = LegacyShapeRow(key);
        SCOPED_TRACE(LegacyShapeRowName(key));
        const int count = static_cast<int>(SplitRowText(row.Formulas, L'|').size());
        std::wstring texts = std::wstring(row.Path) + L" " + row.Handles + L" " + row.Sites + L" " + row.Limo;
        if (row.TextRects) texts += std::wstring(L" ") + row.TextRects;
        if (row.DocTextRects) texts += std::wstring(L" ") + row.DocTextRects;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            if (texts[i] != L'@') continue;
            int v = 0;
            size_t j = i + 1;
            while (j < texts.size() && texts[j] >= L'0' && texts[j] <= L'9')
                v = v * 10 + (texts[j++] - L'0');
            EXPECT_LT(v, count) << texts.substr(i, 8);
        }
    }
}
