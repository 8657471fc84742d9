// SVG loading and painting: sizes, entities, definitions, styles, paint
// servers, clip paths, use and symbol, text, and hostile documents, checked
// against a call-recording renderer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "graphics/fonts/Fonts.h"
#include "graphics/svg/SvgDocument.h"
#include "graphics/svg/SvgTransformer.h"
#include "graphics/tests/vector_test_support.h"
#include "platform/bedrock/File.h"

using namespace vector_test;

namespace
{
    std::wstring W(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    struct CDrawn
    {
        CSVGTransformer svg;
        CRecordingRenderer* r = new CRecordingRenderer();
        bool loaded = false;
        explicit CDrawn(const std::string& text, bool draw = true)
        {
            loaded = svg.Load(W(text));
            svg.SetFontManager(nullptr);
            if (draw) svg.Draw(r, 0, 0, 100, 100);
        }
        ~CDrawn() { r->Release(); }
    };

    std::string Svg(const std::string& body, const std::string& attrs = "width=\"100\" height=\"100\"")
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + attrs + ">" +
               body + "</svg>";
    }
}  // namespace

TEST(SvgLoad, SizesAndMetrics)
{
    struct Case
    {
        const char* attrs;
        bool ok;
        int width, height, metrics;
    };
    const Case cases[] = {
        {"width=\"100\" height=\"50\"", true, 100, 50, 9},
        {"width=\"10cm\" height=\"5cm\"", true, 354, 177, 5},
        {"width=\"10cm\" height=\"5\"", true, 354, 177, 5},
        {"width=\"72pt\" height=\"36pt\"", true, 90, 45, 3},
        {"width=\"1in\" height=\"2in\"", true, 90, 180, 7},
        {"width=\"100%\" height=\"100%\" viewBox=\"0 0 300 200\"", true, 300, 200, 8},
        {"width=\"100%\" viewBox=\"0 0 0 0\"", false, 0, 0, 0},
        {"width=\"100%\" height=\"100%\"", true, 100, 100, 8},
        {"", true, 800, 600, 2},
        {"viewBox=\"0 0 40 30\"", true, 40, 30, 2},
        {"width=\"50\" viewBox=\"0 0 40 30\"", true, 40, 30, 2},
        {"width=\"1e999\" height=\"1e999\"", true, 800, 600, 2},
        {"width=\"99999999999999\" height=\"5\"", true, 2147483647, 5, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.attrs);
        CSVGTransformer svg;
        EXPECT_EQ(svg.Load(W(Svg("<rect width=\"1\" height=\"1\"/>", c.attrs))), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(svg.get_Width(), c.width);
        EXPECT_EQ(svg.get_Height(), c.height);
        EXPECT_EQ(svg.get_Metrics(), c.metrics);
    }
    CSVGTransformer fresh;
    EXPECT_EQ(fresh.get_Width(), 0);
    EXPECT_FALSE(fresh.Load(L""));
    EXPECT_FALSE(fresh.Load(L"<html/>"));
    EXPECT_FALSE(fresh.OpenFromFile(L"/nonexistent/file.svg"));
    CRecordingRenderer* r = new CRecordingRenderer();
    EXPECT_TRUE(fresh.Draw(r, 0, 0, 10, 10));
    EXPECT_TRUE(fresh.Draw(nullptr, 0, 0, 10, 10));
    r->Release();
}

TEST(SvgLoad, CircleFillStrokeCalls)
{
    CDrawn d(Svg("<circle cx=\"50\" cy=\"50\" r=\"10\" fill=\"red\" stroke=\"blue\" stroke-width=\"2\"/>"));
    ASSERT_TRUE(d.loaded);
    const std::string s = d.r->Joined();
    EXPECT_NE(s.find("put_BrushType(1000); put_BrushColor1(255); put_BrushAlpha1(255); put_PenColor(16711680); "
                     "put_PenSize(2); put_PenAlpha(255); put_PenLineJoin(0); put_PenLineStartCap(1); "
                     "PathCommandStart(); BeginCommand(4); PathCommandStart(); PathCommandMoveTo(60, 50); "
                     "PathCommandArcTo(40, 40, 20, 20, 0, 360); DrawPath(257); EndCommand(4); PathCommandEnd()"),
              std::string::npos)
        << s;
}

TEST(SvgLoad, StylesAndStyleSheet)
{
    {
        SCOPED_TRACE("a class rule wins over a type rule");
        CDrawn d(Svg("<style type=\"text/css\">rect{fill:green} .a{fill:red}</style>"
                     "<rect class=\"a\" width=\"10\" height=\"10\"/>"));
        EXPECT_TRUE(d.r->Has("put_BrushColor1(255)")) << d.r->Joined();
    }
    {
        SCOPED_TRACE("fill none and no stroke: nothing drawn");
        CDrawn d(Svg("<rect fill=\"none\" width=\"10\" height=\"10\"/>"));
        EXPECT_EQ(d.r->Count("DrawPath"), 0u);
    }
    {
        SCOPED_TRACE("opacities multiply");
        CDrawn d(Svg("<rect fill=\"red\" fill-opacity=\"0.5\" opacity=\"0.5\" width=\"10\" height=\"10\"/>"));
        EXPECT_TRUE(d.r->Has("put_BrushAlpha1(63)")) << d.r->Joined();
    }
    {
        SCOPED_TRACE("a polyline is stroked as a closed figure");
        CDrawn d(Svg("<polyline points=\"0,0 10,0 10,10\" fill=\"none\" stroke=\"black\"/>"));
        EXPECT_EQ(d.r->Count("PathCommandLineTo"), 3u);
        EXPECT_TRUE(d.r->Has("DrawPath(1)"));
    }
}

TEST(SvgLoad, EntitiesAndComments)
{
    {
        CDrawn d("<!DOCTYPE svg [<!ENTITY c \"blue\">]><!-- first -->" +
                 Svg("<!-- x --><rect fill=\"&c;\" width=\"10\" height=\"10\"/>"));
        ASSERT_TRUE(d.loaded);
        EXPECT_TRUE(d.r->Has("put_BrushColor1(16711680)")) << d.r->Joined();
    }
    {
        SVG::Document doc;
        std::wstring text = L"ab<!--x-->cd";
        SVG::Document::RemoveSections(text, L"<!--", L"-->");
        EXPECT_EQ(text, L"abcd");
        doc.ReadEntities(L"<!ENTITY two \"a b\">");
        ASSERT_EQ(doc.entities.size(), 1u);
        EXPECT_EQ(doc.entities[0].second, L"ab");
    }
    {
        SCOPED_TRACE("an entity bomb fails the load quickly");
        std::string dtd = "<!DOCTYPE svg [<!ENTITY a0 \"xxxxxxxxxx\">";
        for (int i = 1; i < 12; ++i)
        {
            std::string v;
            for (int k = 0; k < 10; ++k)
                v += "&a" + std::to_string(i - 1) + ";";
            dtd += "<!ENTITY a" + std::to_string(i) + " \"" + v + "\">";
        }
        dtd += "]>";
        const auto t0 = std::chrono::steady_clock::now();
        CSVGTransformer svg;
        EXPECT_FALSE(svg.Load(W(dtd + Svg("<text>&a11;</text>"))));
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    }
}

TEST(SvgLoad, DefinitionsUseAndSymbol)
{
    {
        SCOPED_TRACE("a symbol drawn through a use");
        CDrawn d(Svg("<defs><symbol id=\"s\"><rect width=\"10\" height=\"10\" fill=\"red\"/></symbol></defs>"
                     "<use xlink:href=\" #s\" x=\"10\"/>"));
        EXPECT_EQ(d.r->Count("DrawPath"), 1u) << d.r->Joined();
    }
    {
        SCOPED_TRACE("a rectangle in defs is drawn only through a use, shifted by x");
        CDrawn d(Svg("<defs><rect id=\"r\" width=\"10\" height=\"10\"/><rect width=\"5\" height=\"5\"/></defs>"
                     "<use xlink:href=\"#r\" x=\"10\"/>"));
        EXPECT_EQ(d.r->Count("DrawPath"), 1u);
        EXPECT_TRUE(d.r->Has("SetTransform(1, 0, 0, 1, 10, 0)")) << d.r->Joined();
    }
    {
        SCOPED_TRACE("inside a group, defs and the children of clip paths, patterns and symbols are not drawn");
        CDrawn d(Svg("<g><defs><clipPath id=\"c\"><rect width=\"90\" height=\"90\"/></clipPath>"
                     "<rect id=\"r\" width=\"3\" height=\"3\"/></defs>"
                     "<pattern id=\"p\" width=\"5\" height=\"5\"><rect width=\"5\" height=\"5\"/></pattern>"
                     "<symbol id=\"s\"><rect width=\"7\" height=\"7\"/></symbol>"
                     "<g clip-path=\"url(#c)\"><rect width=\"10\" height=\"10\"/></g>"
                     "<use xlink:href=\"#r\"/></g>"));
        // The clipped rectangle and the one used: two fills, and the clip
        // path's rectangle once, as the clip of the inner group (a clip path
        // named inside a group is found too).
        EXPECT_EQ(d.r->Count("DrawPath(256)"), 2u) << d.r->Joined();
        EXPECT_EQ(d.r->Count("BeginCommand(32)"), 1u) << d.r->Joined();
        EXPECT_EQ(d.r->Count("PathCommandLineTo(90, 90)"), 1u) << d.r->Joined();
    }
    for (const char* body :
         {"<use id=\"u\" xlink:href=\"#u\"/>", "<use id=\"a\" xlink:href=\"#b\"/><use id=\"b\" xlink:href=\"#a\"/>",
          "<defs><symbol id=\"s\"><use xlink:href=\"#s2\"/></symbol><symbol id=\"s2\"><use xlink:href=\"#s\"/>"
          "</symbol></defs><use xlink:href=\"#s\"/>",
          "<defs><g id=\"g\"><rect width=\"1\" height=\"1\"/><use xlink:href=\"#g\"/></g></defs>"
          "<use xlink:href=\"#g\"/>",
          "<g id=\"top\"><use xlink:href=\"#top\"/></g>"})
    {
        SCOPED_TRACE(body);
        CDrawn d(Svg(body));
        EXPECT_TRUE(d.loaded);
        EXPECT_LT(d.r->calls.size(), 10000u);
    }
}

TEST(SvgLoad, GradientsPatternsAndClips)
{
    {
        CDrawn d(Svg("<linearGradient id=\"g\" x2=\"0\" y2=\"100%\"><stop offset=\"50%\" stop-color=\"red\" "
                     "stop-opacity=\"2\"/></linearGradient><rect fill=\"url(#g)\" width=\"10\" height=\"10\"/>"));
        EXPECT_TRUE(d.r->Has("put_BrushType(2006)"));
        EXPECT_TRUE(d.r->Has("put_BrushLinearAngle(90)")) << d.r->Joined();
        EXPECT_TRUE(d.r->Has("put_BrushGradientColors(1)"));
    }
    {
        SCOPED_TRACE("a radial gradient takes the stops of the linear one it names");
        CDrawn d(Svg("<linearGradient id=\"a\"><stop offset=\"0\"/><stop offset=\"1\"/></linearGradient>"
                     "<radialGradient id=\"b\" xlink:href=\"#a\"/><rect fill=\"url(#b)\" width=\"1\" height=\"1\"/>"));
        EXPECT_TRUE(d.r->Has("put_BrushGradientColors(2)")) << d.r->Joined();
    }
    {
        SCOPED_TRACE("a clip path brackets the clipped shape and is reset after it");
        CDrawn d(Svg("<clipPath id=\"c\"><rect width=\"50%\" height=\"5\"/></clipPath>"
                     "<rect clip-path=\"url(#c)\" width=\"10\" height=\"10\"/>"));
        const std::string s = d.r->Joined();
        EXPECT_NE(s.find("BeginCommand(32); BeginCommand(4); PathCommandMoveTo(0, 0); PathCommandLineTo(50, 0)"),
                  std::string::npos)
            << s;
        EXPECT_TRUE(d.r->Has("BeginCommand(64)"));
    }
    {
        SCOPED_TRACE("pattern tiles: a file made exclusively, removed with the painter");
        std::wstring path;
        {
            CDrawn d(Svg("<pattern id=\"../../p\" width=\"4\" height=\"4\"><rect width=\"2\" height=\"2\"/></pattern>"
                         "<rect fill=\"url(#../../p)\" width=\"10\" height=\"10\"/>"
                         "<rect fill=\"url(#../../p)\" width=\"10\" height=\"10\"/>"));
            for (const auto& c : d.r->calls)
                if (c.rfind("put_BrushTexturePath(", 0) == 0) path = W(c.substr(21, c.size() - 22));
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.find(L".."), std::wstring::npos);
            EXPECT_TRUE(NSFile::CFileBinary::Exists(path));
        }
        EXPECT_FALSE(NSFile::CFileBinary::Exists(path));
    }
    for (const char* size : {"0", "-5", "1e999", "100000"})
    {
        SCOPED_TRACE(size);
        CDrawn d(Svg(std::string("<pattern id=\"p\" width=\"") + size + "\" height=\"" + size + "\" viewBox=\"0 0 " +
                     size + " " + size +
                     "\"><rect width=\"2\" height=\"2\"/></pattern>"
                     "<rect fill=\"url(#p)\" width=\"10\" height=\"10\"/>"));
        for (const auto& c : d.r->calls)
        {
            if (c.rfind("put_BrushTexturePath(", 0) == 0)
            {
                EXPECT_EQ(c, "put_BrushTexturePath()");
            }
        }
    }
}

TEST(SvgLoad, PathsAndArcs)
{
    auto draw = [](const std::string& d)
    {
        CDrawn p(Svg("<path fill=\"none\" stroke=\"black\" d=\"" + d + "\"/>"));
        std::string s;
        for (const auto& c : p.r->calls)
        {
            if (c.rfind("PathCommand", 0) == 0 && c != "PathCommandStart()" && c != "PathCommandEnd()")
                s += (s.empty() ? "" : "; ") + c.substr(11);
        }
        return s;
    };
    EXPECT_EQ(draw("M 10 10 20 20 30 30"), "MoveTo(10, 10); LineTo(20, 20); LineTo(30, 30)");
    EXPECT_EQ(draw("m 10 10 20 20"), "MoveTo(10, 10); LineTo(30, 30)");
    EXPECT_EQ(draw("M 0 0 L 10 0 L 10 10 Z l 5 5"),
              "MoveTo(0, 0); LineTo(10, 0); LineTo(10, 10); Close(); LineTo(15, 15)");
    EXPECT_EQ(draw("M 0 0 L 10 10 m 5 5"), "MoveTo(0, 0); LineTo(10, 10); MoveTo(5, 5)");
    EXPECT_EQ(draw("Q 0 10 10 10 20 0 30 0"), "CurveTo(0, 10, 10, 10, 10, 10)");
    EXPECT_EQ(draw("M 0 0 C 0 10 10 10 10 0 S 20 -10 20 0"),
              "MoveTo(0, 0); CurveTo(0, 10, 10, 10, 10, 0); CurveTo(10, -10, 20, -10, 20, 0)");
    EXPECT_EQ(draw("M 0 0 L 10 0 S 20 10 20 0"), "MoveTo(0, 0); LineTo(10, 0); LineTo(20, 0)");
    EXPECT_EQ(draw("M 0 0 L 10 0 T 20 0 t 10 0"), "MoveTo(0, 0); LineTo(10, 0); LineTo(20, 0); LineTo(30, 0)");
    EXPECT_EQ(draw("M 0 0 A 10 10 0 0 1 20 0"), "MoveTo(0, 0); ArcTo(0, -10, 20, 20, 180, 180)");
    EXPECT_EQ(draw("M 0 0 A 10 10 0 0 0 20 0"), "MoveTo(0, 0); ArcTo(0, -10, 20, 20, 180, -180)");
    EXPECT_EQ(draw("M 0 0 L 10 10 H"), "");
    EXPECT_EQ(draw("M 0 0 L 10 10 z"), "MoveTo(0, 0); LineTo(10, 10); Close()");
    // Coincident ends draw no arc; a zero radius draws a line; radii too small
    // are enlarged: every value stays finite.
    EXPECT_EQ(draw("M 5 5 A 10 10 0 0 1 5 5"), "MoveTo(5, 5)");
    EXPECT_EQ(draw("M 0 0 A 0 10 0 0 1 20 0"), "MoveTo(0, 0); LineTo(20, 0)");
    EXPECT_EQ(draw("M 0 0 A 1 1 0 0 1 20 0"), "MoveTo(0, 0); ArcTo(0, -10, 20, 20, 180, 180)");
    const std::string rotated = draw("M 0 0 A 10 5 30 1 1 20 0 A 1e300 1e300 45 0 0 40 1e-300");
    EXPECT_EQ(rotated.find("nan"), std::string::npos) << rotated;
    EXPECT_EQ(rotated.find("inf"), std::string::npos) << rotated;

    CDrawn scaled(
        Svg("<path stroke=\"black\" d=\"M 1 1 l 1 0\"/>", "width=\"200\" height=\"200\" viewBox=\"0 0 100 100\""));
    EXPECT_TRUE(scaled.r->Has("PathCommandMoveTo(2, 2)"));
    EXPECT_TRUE(scaled.r->Has("PathCommandLineTo(4, 2)"));
}

TEST(SvgLoad, TextNeedsASize)
{
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    std::vector<std::wstring> files{L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    fonts->InitFromFileList(files, 3);
    NSFonts::IFontManager* fm = fonts->CreateFontManager();
    {
        CSVGTransformer svg;
        svg.SetFontManager(fm);
        ASSERT_TRUE(svg.Load(W(Svg("<text x=\"50\" y=\"20\" font-size=\"10\" text-anchor=\"end\" "
                                   "font-weight=\"bold\" font-style=\"oblique\">Hi</text><text>none</text>"))));
        CRecordingRenderer* r = new CRecordingRenderer();
        svg.Draw(r, 0, 0, 100, 100);
        EXPECT_EQ(r->Count("CommandDrawText"), 1u);
        EXPECT_TRUE(r->Has("put_FontName(Arial)"));
        EXPECT_TRUE(r->Has("put_FontStyle(3)"));
        // Right-anchored: the run ends at x = 50.
        for (const auto& c : r->calls)
        {
            if (c.rfind("CommandDrawText(Hi, ", 0) == 0)
            {
                EXPECT_LT(std::stod(c.substr(20)), 50.0) << c;
            }
        }
        r->Release();
    }
    fm->Release();
    fonts->Release();
}

TEST(SvgLoad, HostileDocuments)
{
    {
        SCOPED_TRACE("100000 nested groups fail the load");
        std::string body;
        for (int i = 0; i < 100000; ++i)
            body += "<g>";
        body += "<rect width=\"1\" height=\"1\"/>";
        for (int i = 0; i < 100000; ++i)
            body += "</g>";
        const auto t0 = std::chrono::steady_clock::now();
        CDrawn d(Svg(body));
        EXPECT_FALSE(d.loaded);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    }
    {
        SCOPED_TRACE("100000 nested wrappers inside a clip path and a pattern");
        std::string inner;
        for (int i = 0; i < 100000; ++i)
            inner += "<a>";
        inner += "<rect width=\"1\" height=\"1\"/>";
        for (int i = 0; i < 100000; ++i)
            inner += "</a>";
        CDrawn d(Svg("<clipPath id=\"c\">" + inner + "</clipPath><pattern id=\"p\" width=\"2\" height=\"2\">" + inner +
                     "</pattern><rect clip-path=\"url(#c)\" fill=\"url(#p)\" width=\"1\" height=\"1\"/>"));
        SUCCEED();
    }
    {
        SCOPED_TRACE("numbers out of range stay finite");
        CDrawn d(Svg("<rect x=\"1e999\" width=\"-1e999\" height=\"1e308\" transform=\"scale(1e999)\"/>"
                     "<circle r=\"1e308\" cx=\"1e308\"/><polygon points=\"1e999,1 2,3\"/>",
                     "width=\"1e999\" viewBox=\"0 0 1e999 1e999\""));
        for (const auto& c : d.r->calls)
        {
            EXPECT_EQ(c.find("nan"), std::string::npos) << c;
        }
    }
    {
        SCOPED_TRACE("a defs group without an id is dropped with the ids below it");
        CDrawn d(Svg("<defs><g><g id=\"inner\"><rect width=\"1\" height=\"1\"/></g></g></defs>"
                     "<use xlink:href=\"#inner\"/>"));
        EXPECT_EQ(d.r->Count("DrawPath"), 0u);
    }
    {
        SCOPED_TRACE("a chain of gradients that inherit keeps a bounded stop list");
        std::string body;
        for (int i = 0; i < 3000; ++i)
            body += "<linearGradient id=\"g" + std::to_string(100000 + i) + "\" xlink:href=\"#g" +
                    std::to_string(100000 + i - 1) + "\"><stop/></linearGradient>";
        CDrawn d(Svg(body + "<rect fill=\"url(#g102999)\" width=\"1\" height=\"1\"/>"));
        EXPECT_TRUE(d.r->Has("put_BrushGradientColors(256)")) << d.r->Joined();
    }
}
