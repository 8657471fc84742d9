#pragma once
// A renderer that draws nothing: it records the path commands a shape
// definition draws into it and turns them into VML path text ("m", "l", "c",
// "x", "nf", "ns", "e"). Arcs and multi-point commands are reduced to simple
// segments by the drawing library's path converter.
#include <cstdint>
#include <string>

#include "graphics/renderer/IRenderer.h"

namespace Aggplus
{
    class CGraphicsPathSimpleConverter;
}

class COOXToVMLGeometry : public IRenderer
{
public:
    COOXToVMLGeometry();
    ~COOXToVMLGeometry() override;
    COOXToVMLGeometry(const COOXToVMLGeometry&) = delete;
    COOXToVMLGeometry& operator=(const COOXToVMLGeometry&) = delete;

    // Ends the converter's path and empties the path text.
    void NewPath();
    // The path text built so far.
    void GetPathText(std::wstring& text) const;

    int get_Type(int* type) override;
    int NewPage() override { return 0; }
    int get_Height(double* value) override;
    int put_Height(const double& value) override;
    int get_Width(double* value) override;
    int put_Width(const double& value) override;
    int get_DpiX(double*) override { return 0; }
    int get_DpiY(double*) override { return 0; }
    int get_PenColor(int*) override { return 0; }
    int put_PenColor(const int&) override { return 0; }
    int get_PenAlpha(int*) override { return 0; }
    int put_PenAlpha(const int& alpha) override;
    int get_PenSize(double*) override { return 0; }
    int put_PenSize(const double&) override { return 0; }
    int get_PenDashStyle(unsigned char*) override { return 0; }
    int put_PenDashStyle(const unsigned char&) override { return 0; }
    int get_PenLineStartCap(unsigned char*) override { return 0; }
    int put_PenLineStartCap(const unsigned char&) override { return 0; }
    int get_PenLineEndCap(unsigned char*) override { return 0; }
    int put_PenLineEndCap(const unsigned char&) override { return 0; }
    int get_PenLineJoin(unsigned char*) override { return 0; }
    int put_PenLineJoin(const unsigned char&) override { return 0; }
    int get_PenDashOffset(double*) override { return 0; }
    int put_PenDashOffset(const double&) override { return 0; }
    int get_PenAlign(int*) override { return 0; }
    int put_PenAlign(const int&) override { return 0; }
    int get_PenMiterLimit(double*) override { return 0; }
    int put_PenMiterLimit(const double&) override { return 0; }
    int PenDashPattern(double*, int) override { return 0; }
    int get_BrushType(int*) override { return 0; }
    int put_BrushType(const int&) override { return 0; }
    int get_BrushColor1(int*) override { return 0; }
    int put_BrushColor1(const int&) override { return 0; }
    int get_BrushAlpha1(int*) override { return 0; }
    int put_BrushAlpha1(const int& alpha) override;
    int get_BrushColor2(int*) override { return 0; }
    int put_BrushColor2(const int&) override { return 0; }
    int get_BrushAlpha2(int*) override { return 0; }
    int put_BrushAlpha2(const int&) override { return 0; }
    int get_BrushTexturePath(std::wstring*) override { return 0; }
    int put_BrushTexturePath(const std::wstring&) override { return 0; }
    int get_BrushTextureMode(int*) override { return 0; }
    int put_BrushTextureMode(const int&) override { return 0; }
    int get_BrushTextureAlpha(int*) override { return 0; }
    int put_BrushTextureAlpha(const int&) override { return 0; }
    int get_BrushLinearAngle(double*) override { return 0; }
    int put_BrushLinearAngle(const double&) override { return 0; }
    int BrushRect(const int&, const double&, const double&, const double&, const double&) override { return 0; }
    int BrushBounds(const double&, const double&, const double&, const double&) override { return 0; }
    int put_BrushGradientColors(int*, double*, int) override { return 0; }
    int get_FontName(std::wstring*) override { return 0; }
    int put_FontName(const std::wstring&) override { return 0; }
    int get_FontPath(std::wstring*) override { return 0; }
    int put_FontPath(const std::wstring&) override { return 0; }
    int get_FontSize(double*) override { return 0; }
    int put_FontSize(const double&) override { return 0; }
    int get_FontStyle(int*) override { return 0; }
    int put_FontStyle(const int&) override { return 0; }
    int get_FontStringGID(int*) override { return 0; }
    int put_FontStringGID(const int&) override { return 0; }
    int get_FontCharSpace(double*) override { return 0; }
    int put_FontCharSpace(const double&) override { return 0; }
    int get_FontFaceIndex(int*) override { return 0; }
    int put_FontFaceIndex(const int&) override { return 0; }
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
    int CommandDrawTextEx(const std::wstring&, const unsigned int*, const unsigned int, const double&, const double&,
                          const double&, const double&) override
    {
        return 0;
    }
    int BeginCommand(const unsigned int& type) override;
    int EndCommand(const unsigned int& type) override;
    int PathCommandMoveTo(const double& x, const double& y) override;
    int PathCommandLineTo(const double& x, const double& y) override;
    int PathCommandLinesTo(double* points, const int& count) override;
    int PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                           const double& y3) override;
    int PathCommandCurvesTo(double* points, const int& count) override;
    int PathCommandArcTo(const double& x, const double& y, const double& w, const double& h, const double& startAngle,
                         const double& sweepAngle) override;
    int PathCommandClose() override;
    int PathCommandEnd() override { return 0; }
    int DrawPath(const int&) override { return 0; }
    int PathCommandStart() override { return 0; }
    int PathCommandGetCurrentPoint(double* x, double* y) override;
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
    int PathCommandTextEx(const std::wstring&, const unsigned int*, const unsigned int, const double&, const double&,
                          const double&, const double&) override
    {
        return 0;
    }
    int DrawImage(IGrObject*, const double&, const double&, const double&, const double&) override { return 0; }
    int DrawImageFromFile(const std::wstring&, const double&, const double&, const double&, const double&,
                          const unsigned char&) override
    {
        return 0;
    }
    int SetTransform(const double&, const double&, const double&, const double&, const double&, const double&) override
    {
        return 0;
    }
    int GetTransform(double*, double*, double*, double*, double*, double*) override { return 0; }
    int ResetTransform() override { return 0; }
    int get_ClipMode(int*) override { return 0; }
    int put_ClipMode(const int&) override { return 0; }
    int CommandLong(const int&, const int&) override { return 0; }
    int CommandDouble(const int&, const double&) override { return 0; }
    int CommandString(const int&, const std::wstring&) override { return 0; }

private:
    void AppendNumber(double v, bool y);

    Aggplus::CGraphicsPathSimpleConverter* m_converter = nullptr;
    bool m_filled = false;
    bool m_stroked = false;
    double m_widthScale = 1.0;
    double m_heightScale = 1.0;
    int32_t m_segments = 0;
    std::wstring m_text;
    int32_t m_command = -1;
};
