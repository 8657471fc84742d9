#pragma once
// A renderer that draws nothing: it records the path commands a shape
// definition draws into it and turns them into VML path text ("m", "l", "c",
// "x", "nf", "ns", "e"). Arcs and multi-point commands are reduced to simple
// segments by the drawing library's path converter.
#include <cstdint>
#include <string>

#include "graphics/renderer/NullRenderer.h"

namespace Aggplus
{
    class CGraphicsPathSimpleConverter;
}

class COOXToVMLGeometry : public CNullRenderer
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
    int get_Height(double* value) override;
    int put_Height(const double& value) override;
    int get_Width(double* value) override;
    int put_Width(const double& value) override;
    int put_PenAlpha(const int& alpha) override;
    int put_BrushAlpha1(const int& alpha) override;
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
    int DrawImageFromFile(const std::wstring&, const double&, const double&, const double&, const double&,
                          const unsigned char&) override
    {
        return 0;
    }
    int SetTransform(const double&, const double&, const double&, const double&, const double&, const double&) override
    {
        return 0;
    }

private:
    // Appends a command letter and its points (up to three pairs), scaled
    // and rounded.
    void AppendSegment(wchar_t code, const double* points, int pairs);

    Aggplus::CGraphicsPathSimpleConverter* m_converter = nullptr;
    bool m_filled = false;
    bool m_stroked = false;
    double m_widthScale = 1.0;
    double m_heightScale = 1.0;
    int32_t m_segments = 0;
    std::wstring m_text;
    int32_t m_command = -1;
};
