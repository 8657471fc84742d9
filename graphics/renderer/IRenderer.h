#pragma once
// The one drawing target of the system. Lengths are millimetres of the page
// (origin top-left, y down); colours carry red in bits 0-7, green in 8-15,
// blue in 16-23. The virtual slot order is part of the contract between the
// deliverables: never reorder, insert or remove operations.
#include <cstdint>
#include <string>

#include "graphics/Export.h"

// Reference-counted root of the renderer and of the image objects.
class GRAPHICS_EXPORT IGrObject
{
public:
    IGrObject() = default;
    IGrObject(const IGrObject&) = default;
    IGrObject& operator=(const IGrObject&) = default;
    virtual ~IGrObject();
    virtual int AddRef();
    virtual int Release();

protected:
    int m_lRef = 1;
};

// Renderer type codes (get_Type).
constexpr int c_nGrRenderer = 16;

// Command group codes (BeginCommand / EndCommand).
constexpr unsigned c_nPageType = 1;
constexpr unsigned c_nImageType = 3;
constexpr unsigned c_nPathType = 4;
constexpr unsigned c_nTextGraphicType = 8;
constexpr unsigned c_nClipType = 32;
constexpr unsigned c_nResetClipType = 64;
constexpr unsigned c_nSimpleGraphicType = 512;

// Path drawing modes (DrawPath).
constexpr int c_nStroke = 1;
constexpr int c_nWindingFillMode = 256;
constexpr int c_nEvenOddFillMode = 512;

// Clip mode bits.
constexpr int c_nClipRegionTypeEvenOdd = 1;
constexpr int c_nClipRegionUnion = 256;

// Brush types.
constexpr int c_BrushTypeSolid = 1000;
constexpr int c_BrushTypePathGradient1 = 2006;
constexpr int c_BrushTypePathGradient2 = 2007;
constexpr int c_BrushTypeTexture = 3008;
constexpr int c_BrushTypeTextureRecolor = 3009;
constexpr int c_BrushTypeHatch1 = 4009;

class GRAPHICS_EXPORT IRenderer : public IGrObject
{
public:
    IRenderer() = default;
    ~IRenderer() override;

    // slot 3
    virtual int get_Type(int* type) = 0;
    virtual int NewPage() = 0;
    virtual int get_Height(double* value) = 0;
    virtual int put_Height(const double& value) = 0;
    virtual int get_Width(double* value) = 0;
    virtual int put_Width(const double& value) = 0;
    virtual int get_DpiX(double* value) = 0;
    virtual int get_DpiY(double* value) = 0;
    // pen, slots 11-31
    virtual int get_PenColor(int* color) = 0;
    virtual int put_PenColor(const int& color) = 0;
    virtual int get_PenAlpha(int* alpha) = 0;
    virtual int put_PenAlpha(const int& alpha) = 0;
    virtual int get_PenSize(double* size) = 0;
    virtual int put_PenSize(const double& size) = 0;
    virtual int get_PenDashStyle(unsigned char* style) = 0;
    virtual int put_PenDashStyle(const unsigned char& style) = 0;
    virtual int get_PenLineStartCap(unsigned char* cap) = 0;
    virtual int put_PenLineStartCap(const unsigned char& cap) = 0;
    virtual int get_PenLineEndCap(unsigned char* cap) = 0;
    virtual int put_PenLineEndCap(const unsigned char& cap) = 0;
    virtual int get_PenLineJoin(unsigned char* join) = 0;
    virtual int put_PenLineJoin(const unsigned char& join) = 0;
    virtual int get_PenDashOffset(double* offset) = 0;
    virtual int put_PenDashOffset(const double& offset) = 0;
    virtual int get_PenAlign(int* align) = 0;
    virtual int put_PenAlign(const int& align) = 0;
    virtual int get_PenMiterLimit(double* limit) = 0;
    virtual int put_PenMiterLimit(const double& limit) = 0;
    virtual int PenDashPattern(double* pattern, int count) = 0;
    // brush, slots 32-52
    virtual int get_BrushType(int* type) = 0;
    virtual int put_BrushType(const int& type) = 0;
    virtual int get_BrushColor1(int* color) = 0;
    virtual int put_BrushColor1(const int& color) = 0;
    virtual int get_BrushAlpha1(int* alpha) = 0;
    virtual int put_BrushAlpha1(const int& alpha) = 0;
    virtual int get_BrushColor2(int* color) = 0;
    virtual int put_BrushColor2(const int& color) = 0;
    virtual int get_BrushAlpha2(int* alpha) = 0;
    virtual int put_BrushAlpha2(const int& alpha) = 0;
    virtual int get_BrushTexturePath(std::wstring* path) = 0;
    virtual int put_BrushTexturePath(const std::wstring& path) = 0;
    virtual int get_BrushTextureMode(int* mode) = 0;
    virtual int put_BrushTextureMode(const int& mode) = 0;
    virtual int get_BrushTextureAlpha(int* alpha) = 0;
    virtual int put_BrushTextureAlpha(const int& alpha) = 0;
    virtual int get_BrushLinearAngle(double* angle) = 0;
    virtual int put_BrushLinearAngle(const double& angle) = 0;
    virtual int BrushRect(const int& enabled, const double& x, const double& y, const double& width,
                          const double& height) = 0;
    virtual int BrushBounds(const double& left, const double& top, const double& width, const double& height) = 0;
    virtual int put_BrushGradientColors(int* colors, double* positions, int count) = 0;
    // font, slots 53-66
    virtual int get_FontName(std::wstring* name) = 0;
    virtual int put_FontName(const std::wstring& name) = 0;
    virtual int get_FontPath(std::wstring* path) = 0;
    virtual int put_FontPath(const std::wstring& path) = 0;
    virtual int get_FontSize(double* size) = 0;
    virtual int put_FontSize(const double& size) = 0;
    virtual int get_FontStyle(int* style) = 0;
    virtual int put_FontStyle(const int& style) = 0;
    virtual int get_FontStringGID(int* gid) = 0;
    virtual int put_FontStringGID(const int& gid) = 0;
    virtual int get_FontCharSpace(double* space) = 0;
    virtual int put_FontCharSpace(const double& space) = 0;
    virtual int get_FontFaceIndex(int* index) = 0;
    virtual int put_FontFaceIndex(const int& index) = 0;
    // text, slots 67-70
    virtual int CommandDrawTextCHAR(const int& code, const double& x, const double& y, const double& w,
                                    const double& h) = 0;
    virtual int CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                                const double& h) = 0;
    virtual int CommandDrawTextExCHAR(const int& code, const int& gid, const double& x, const double& y,
                                      const double& w, const double& h) = 0;
    virtual int CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                                  const double& x, const double& y, const double& w, const double& h) = 0;
    // command groups, slots 71-72
    virtual int BeginCommand(const unsigned int& type) = 0;
    virtual int EndCommand(const unsigned int& type) = 0;
    // path, slots 73-87
    virtual int PathCommandMoveTo(const double& x, const double& y) = 0;
    virtual int PathCommandLineTo(const double& x, const double& y) = 0;
    virtual int PathCommandLinesTo(double* points, const int& count) = 0;
    virtual int PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2,
                                   const double& x3, const double& y3) = 0;
    virtual int PathCommandCurvesTo(double* points, const int& count) = 0;
    virtual int PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                                 const double& startAngle, const double& sweepAngle) = 0;
    virtual int PathCommandClose() = 0;
    virtual int PathCommandEnd() = 0;
    virtual int DrawPath(const int& type) = 0;
    virtual int PathCommandStart() = 0;
    virtual int PathCommandGetCurrentPoint(double* x, double* y) = 0;
    virtual int PathCommandTextCHAR(const int& code, const double& x, const double& y, const double& w,
                                    const double& h) = 0;
    virtual int PathCommandText(const std::wstring& text, const double& x, const double& y, const double& w,
                                const double& h) = 0;
    virtual int PathCommandTextExCHAR(const int& code, const int& gid, const double& x, const double& y,
                                      const double& w, const double& h) = 0;
    virtual int PathCommandTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                                  const double& x, const double& y, const double& w, const double& h) = 0;
    // images, slots 88-89
    virtual int DrawImage(IGrObject* image, const double& x, const double& y, const double& w, const double& h) = 0;
    virtual int DrawImageFromFile(const std::wstring& path, const double& x, const double& y, const double& w,
                                  const double& h, const unsigned char& alpha = 255) = 0;
    // slot 90
    virtual int ReservedCommand();
    // transforms, slots 91-94
    virtual int SetRectRotationTransform(const double& angle, const double& left, const double& top,
                                         const double& width, const double& height, int flags);
    virtual int SetTransform(const double& m11, const double& m12, const double& m21, const double& m22,
                             const double& dx, const double& dy) = 0;
    virtual int GetTransform(double* m11, double* m12, double* m21, double* m22, double* dx, double* dy) = 0;
    virtual int ResetTransform() = 0;
    // clip, slots 95-96
    virtual int get_ClipMode(int* mode) = 0;
    virtual int put_ClipMode(const int& mode) = 0;
    // renderer-specific commands, slots 97-99
    virtual int CommandLong(const int& type, const int& value) = 0;
    virtual int CommandDouble(const int& type, const double& value) = 0;
    virtual int CommandString(const int& type, const std::wstring& value) = 0;
    // identity coordinates, slots 100-101
    virtual int StartConvertCoordsToIdentity();
    virtual int EndConvertCoordsToIdentity();
    // links, slots 102-103
    virtual int AddHyperlink(const double& x, const double& y, const double& w, const double& h,
                             const std::wstring& url, const std::wstring& tooltip);
    virtual int AddLink(const double& x, const double& y, const double& w, const double& h, const double& destX,
                        const double& destY, const int& page);

    bool IsConvertCoordsToIdentity() const { return m_bUseTransformCoordsToIdentity; }

protected:
    bool m_bUseTransformCoordsToIdentity = false;
};
