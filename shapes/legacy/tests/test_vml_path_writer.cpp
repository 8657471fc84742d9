// The renderer that turns what a DrawingML definition draws into VML path
// text: segments only inside simple-segment commands, the close and end
// rules, scaling and rounding.
#include <gtest/gtest.h>

#include "platform/bedrock/Unicode.h"
#include "shapes/legacy/OOXToVMLGeometry.h"

namespace
{
    struct CStep
    {
        char kind;  // m, l, c, x
        double v[6];
    };

    // Draws the steps as the shape drawing does: a path command around
    // simple segments handed over by the converter.
    std::wstring Draw(std::initializer_list<CStep> steps, int brush, int pen, double sx = 1, double sy = 1)
    {
        COOXToVMLGeometry g;
        g.NewPath();
        g.put_Width(sx);
        g.put_Height(sy);
        g.put_BrushAlpha1(brush);
        g.put_PenAlpha(pen);
        g.BeginCommand(c_nPathType);
        for (const CStep& s : steps)
            switch (s.kind)
            {
                case 'm': g.PathCommandMoveTo(s.v[0], s.v[1]); break;
                case 'l': g.PathCommandLineTo(s.v[0], s.v[1]); break;
                case 'c': g.PathCommandCurveTo(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]); break;
                case 'x': g.PathCommandClose(); break;
            }
        g.EndCommand(c_nPathType);
        std::wstring text;
        g.GetPathText(text);
        return text;
    }
}

TEST(VmlPathWriter, SegmentsCloseAndEnd)
{
    EXPECT_EQ(Draw({{'m', {1, 2}}, {'x', {}}}, 255, 255), L"m1,2e");
    EXPECT_EQ(Draw({{'m', {1, 2}}, {'l', {3, 4}}, {'x', {}}}, 255, 255), L"m1,2l3,4xe");
    EXPECT_EQ(Draw({{'m', {0, 0}}, {'c', {1, 2, 3, 4, 5, 6}}, {'l', {7, 8}}}, 0, 0), L"m0,0c1,2,3,4,5,6l7,8nfnse");
    EXPECT_EQ(Draw({{'m', {0, 0}}, {'l', {1, 1}}}, 0, 255), L"m0,0l1,1nfe");
    EXPECT_EQ(Draw({{'m', {0, 0}}, {'l', {1, 1}}}, 255, 0), L"m0,0l1,1nse");
}

TEST(VmlPathWriter, ScalesAndRoundsHalfUp)
{
    EXPECT_EQ(Draw({{'m', {0, 0}}, {'l', {3, 3}}}, 1, 1, 0.5, 2), L"m0,0l2,6e");
    EXPECT_EQ(Draw({{'m', {-0.4, -0.6}}, {'l', {-1.6, 2.5}}}, 1, 1), L"m0,0l-1,3e");
    EXPECT_EQ(Draw({{'m', {-2.7, 0}}}, 1, 1), L"m-2,0e");
    // Values beyond the integer range clamp; nothing non-numeric is written.
    const std::wstring huge = Draw({{'m', {1e300, -1e300}}, {'l', {0.0 / 0.0, 1}}}, 1, 1);
    EXPECT_EQ(huge.find(L"nan"), std::wstring::npos) << huge;
    EXPECT_EQ(huge.find(L"inf"), std::wstring::npos) << huge;
}

TEST(VmlPathWriter, OutsideCommandsGoThroughTheConverter)
{
    COOXToVMLGeometry g;
    g.NewPath();
    // No command begun: the converter hands each segment back as a simple one.
    g.PathCommandMoveTo(0, 0);
    g.PathCommandLineTo(10, 0);
    g.PathCommandArcTo(0, 0, 20, 20, 0, 90);
    std::wstring text;
    g.GetPathText(text);
    EXPECT_EQ(text.rfind(L"m0,0l10,0", 0), 0u) << NSUnicode::WideToUtf8(text);
    EXPECT_NE(text.find(L'c'), std::wstring::npos) << text;
    // A page's end changes nothing; a new path starts empty.
    g.EndCommand(1);
    std::wstring same;
    g.GetPathText(same);
    EXPECT_EQ(same, text);
    g.NewPath();
    g.GetPathText(text);
    EXPECT_EQ(text, L"");
}
