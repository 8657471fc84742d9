// The shape writer: a renderer that prints what a shape definition draws as
// DrawingML path elements, through its transform, with the fill and stroke
// switches of the pen and brush.
#include <gtest/gtest.h>

#include "legacy/ppt/shapes/ShapeWriter.h"
#include "shapes/legacy/PPTShape.h"

using PPT_FORMAT::CShapeWriter;

namespace
{
    size_t Count(const std::wstring& text, const std::wstring& what)
    {
        size_t n = 0;
        for (size_t p = text.find(what); p != std::wstring::npos; p = text.find(what, p + what.size()))
            ++n;
        return n;
    }

    // Prints one open triangle with the given path type.
    std::wstring Triangle(int type, int penAlpha, int brushAlpha, const Aggplus::CMatrix* transform = nullptr)
    {
        CShapeWriter w;
        if (transform)
        {
            double m[6];
            transform->GetElements(m);
            w.SetTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
        }
        w.put_PenAlpha(penAlpha);
        w.put_BrushAlpha1(brushAlpha);
        w.BeginCommand(c_nSimpleGraphicType);
        w.PathCommandStart();
        w.PathCommandMoveTo(10, 20);
        w.PathCommandLineTo(30, 20);
        w.PathCommandCurveTo(30, 30, 20, 40, 10, 40);
        w.PathCommandClose();
        w.DrawPath(type);
        w.EndCommand(c_nSimpleGraphicType);
        return w.GetPathList();
    }
}

TEST(ShapeWriter, FixedPresetNames)
{
    const std::pair<int32_t, const wchar_t*> cases[] = {{1, L"rect"},
                                                        {202, L"rect"},
                                                        {3, L"ellipse"},
                                                        {20, L"line"},
                                                        {66, L"leftArrow"},
                                                        {189, L"actionButtonBlank"},
                                                        {192, L"actionButtonInformation"},
                                                        {200, L"actionButtonMovie"},
                                                        {2, L""},
                                                        {0, L""},
                                                        {201, L""},
                                                        {-1, L""}};
    for (const auto& [type, name] : cases)
        EXPECT_EQ(CShapeWriter::FixedPresetName(type), name) << type;
}

TEST(ShapeWriter, PrintsPathsWithFillAndStrokeSwitches)
{
    const std::wstring body = L"<a:moveTo><a:pt x=\"10\" y=\"20\"/></a:moveTo><a:lnTo><a:pt x=\"30\" y=\"20\"/>"
                              L"</a:lnTo><a:cubicBezTo><a:pt x=\"30\" y=\"30\"/><a:pt x=\"20\" y=\"40\"/>"
                              L"<a:pt x=\"10\" y=\"40\"/></a:cubicBezTo><a:close/>";
    EXPECT_EQ(Triangle(c_nStroke | c_nWindingFillMode, 255, 255),
              L"<a:path w=\"43200\" h=\"43200\">" + body + L"</a:path>");
    EXPECT_EQ(Triangle(c_nStroke, 255, 255), L"<a:path w=\"43200\" h=\"43200\" fill=\"none\">" + body + L"</a:path>");
    EXPECT_EQ(Triangle(c_nWindingFillMode, 255, 255),
              L"<a:path w=\"43200\" h=\"43200\" stroke=\"0\">" + body + L"</a:path>");
    // A transparent pen strokes nothing, a transparent brush fills nothing.
    EXPECT_EQ(Triangle(c_nStroke | c_nWindingFillMode, 0, 255),
              L"<a:path w=\"43200\" h=\"43200\" stroke=\"0\">" + body + L"</a:path>");
    EXPECT_EQ(Triangle(c_nStroke, 0, 255), L"");
    EXPECT_EQ(Triangle(c_nWindingFillMode, 255, 0), L"");
}

TEST(ShapeWriter, TransformsPrintedPoints)
{
    // A horizontal flip within a 100 wide box.
    const Aggplus::CMatrix flip(-1, 0, 0, 1, 100, 0);
    const std::wstring flipped = Triangle(c_nStroke, 255, 255, &flip);
    EXPECT_NE(flipped.find(L"<a:moveTo><a:pt x=\"90\" y=\"20\"/></a:moveTo><a:lnTo><a:pt x=\"70\" y=\"20\"/>"),
              std::wstring::npos)
        << flipped;
    // Huge coordinates clamp; they never print as non-numbers.
    const Aggplus::CMatrix huge(1e300, 0, 0, 1e300, 0, 0);
    const std::wstring clamped = Triangle(c_nStroke, 255, 255, &huge);
    EXPECT_NE(clamped.find(L"x=\"2147483647\""), std::wstring::npos) << clamped;
    EXPECT_EQ(clamped.find(L"nan"), std::wstring::npos);
    EXPECT_EQ(clamped.find(L"inf"), std::wstring::npos);
}

TEST(ShapeWriter, DrawsLegacyDefinitions)
{
    auto rect = std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(1));
    (void)rect->Recalculate();
    rect->Path.SetSizes(21600, 21600);
    CShapeWriter w;
    CShapeDrawingRect box;
    box.Width = 100;
    box.Height = 50;
    rect->DrawToRenderer(&w, box, ODRAW::CPen(), ODRAW::CBrush());
    // One path: the empty part after the path's end command writes nothing.
    EXPECT_EQ(w.GetPathList(), L"<a:path w=\"43200\" h=\"43200\"><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo>"
                               L"<a:lnTo><a:pt x=\"0\" y=\"50\"/></a:lnTo><a:lnTo><a:pt x=\"100\" y=\"50\"/>"
                               L"</a:lnTo><a:lnTo><a:pt x=\"100\" y=\"0\"/></a:lnTo><a:close/></a:path>");

    // Arcs reach the writer as curves through the path converter.
    auto oval = std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(3));
    (void)oval->Recalculate();
    oval->Path.SetSizes(21600, 21600);
    CShapeWriter o;
    oval->DrawToRenderer(&o, box, ODRAW::CPen(), ODRAW::CBrush());
    EXPECT_GE(Count(o.GetPathList(), L"<a:cubicBezTo>"), 4u);
    EXPECT_EQ(Count(o.GetPathList(), L"<a:path "), 1u);

    // Binding an element starts afresh; a null element binds nothing.
    EXPECT_FALSE(o.BindElement(nullptr));
    EXPECT_EQ(o.GetPathList(), L"");
}
