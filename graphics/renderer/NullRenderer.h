#pragma once

#include "IRenderer.h"

// A renderer that accepts every command and does nothing with it: getters
// leave their outputs untouched and every call answers 0. Renderers that use
// only part of the interface (a recorder, a path collector) derive from it and
// override what they need.
class CNullRenderer : public IRenderer
{
public:
    int get_Type(int*) override { return 0; }
    int NewPage() override { return 0; }
    int get_Height(double*) override { return 0; }
    int put_Height(const double&) override { return 0; }
    int get_Width(double*) override { return 0; }
    int put_Width(const double&) override { return 0; }
    int get_DpiX(double*) override { return 0; }
    int get_DpiY(double*) override { return 0; }
    int get_PenColor(int*) override { return 0; }
    int put_PenColor(const int&) override { return 0; }
    int get_PenAlpha(int*) override { return 0; }
    int put_PenAlpha(const int&) override { return 0; }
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
    int put_BrushAlpha1(const int&) override { return 0; }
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
    int BeginCommand(const unsigned int&) override { return 0; }
    int EndCommand(const unsigned int&) override { return 0; }
    int PathCommandMoveTo(const double&, const double&) override { return 0; }
    int PathCommandLineTo(const double&, const double&) override { return 0; }
    int PathCommandLinesTo(double*, const int&) override { return 0; }
    int PathCommandCurveTo(const double&, const double&, const double&, const double&, const double&,
                           const double&) override
    {
        return 0;
    }
    int PathCommandCurvesTo(double*, const int&) override { return 0; }
    int PathCommandArcTo(const double&, const double&, const double&, const double&, const double&,
                         const double&) override
    {
        return 0;
    }
    int PathCommandClose() override { return 0; }
    int PathCommandEnd() override { return 0; }
    int DrawPath(const int&) override { return 0; }
    int PathCommandStart() override { return 0; }
    int PathCommandGetCurrentPoint(double*, double*) override { return 0; }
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
};
