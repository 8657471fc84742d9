#pragma once
// The raster renderer: implements the renderer interface by drawing into a
// 32-bit bitmap through the raster canvas.
#include <string>

#include "graphics/Export.h"
#include "graphics/renderer/IRenderer.h"
#include "graphics/renderer/Structures.h"

class CBgraFrame;
namespace NSFonts
{
    class IFontManager;
}
namespace NSImages
{
    class IImageFilesCache;
}
namespace Aggplus
{
    class CMatrix;
    class CRasterCanvas;
    class CGraphicsPath;
    class CBrush;
}  // namespace Aggplus

namespace NSGraphics
{

    // Slots 104-137, implemented only by the raster renderer.
    class GRAPHICS_EXPORT IGraphicsRenderer : public IRenderer
    {
    public:
        ~IGraphicsRenderer() override;
        virtual void AttachImageFilesCache(NSImages::IImageFilesCache* cache) = 0;
        virtual void AttachFontManager(NSFonts::IFontManager* manager) = 0;
        virtual void EnsureFontManager() = 0;
        virtual NSFonts::IFontManager* QueryFontManager() = 0;
        virtual void DropLoadedFont() = 0;
        virtual void ForgetAppliedFont() = 0;
        virtual void put_SwapRedBlue(bool swap) = 0;
        virtual void put_TileResolution(const double& resolution) = 0;
        virtual void BindToFrame(CBgraFrame* frame) = 0;
        virtual void put_DeviceOffset(const double& dx, const double& dy) = 0;
        virtual void CopyPenTo(NSStructures::CPen& pen) = 0;
        virtual void CopyPenFrom(const NSStructures::CPen& pen) = 0;
        virtual void CopyBrushTo(NSStructures::CBrush& brush) = 0;
        virtual void CopyBrushFrom(const NSStructures::CBrush& brush) = 0;
        virtual void put_GlobalAlpha(const bool& enabled, const double& alpha) = 0;
        virtual void put_DeviceCoordinates(bool device) = 0;
        virtual bool get_DeviceCoordinates() = 0;
        virtual void AddRectangleToPath(const double& x, const double& y, const double& w, const double& h) = 0;
        virtual void ApplyCurrentFont() = 0;
        virtual void BindToBottomUpBuffer(unsigned char* pixels, double left, double top, double right, double bottom,
                                          int width, int height, void* extra = nullptr) = 0;
        virtual void BindToTopDownBuffer(unsigned char* pixels, double left, double top, double right, double bottom,
                                         int width, int height, void* extra = nullptr) = 0;
        virtual Aggplus::CMatrix* QueryFullTransform() = 0;
        virtual Aggplus::CMatrix* QueryUserTransform() = 0;
        virtual void RecomputeFullTransform() = 0;
        virtual int PathCommandRectangle(const double& x, const double& y, const double& w, const double& h) = 0;
        virtual Aggplus::CMatrix* QueryUnitsTransform() = 0;
        virtual int FillCurrentPath() = 0;
        virtual int StrokeCurrentPath() = 0;
        virtual double get_PixelWidth() = 0;
        virtual double get_PixelHeight() = 0;
        virtual void DrawSnappedHorizontalLine(const unsigned char& align, double y, double x1, double x2,
                                               const double& penWidth) = 0;
        virtual void DrawSnappedDoubleLine(const unsigned char& align, double y, double x1, double x2,
                                           const double& penWidth) = 0;
        virtual void DrawSnappedVerticalLine(const unsigned char& align, double x, double y1, double y2,
                                             const double& penWidth) = 0;
        virtual void DrawSnappedHorizontalLineExtended(const unsigned char& align, double y, double x1, double x2,
                                                       const double& penWidth, const double& leftExtension,
                                                       const double& rightExtension) = 0;
    };

}  // namespace NSGraphics

class CGraphicsRenderer : public NSGraphics::IGraphicsRenderer
{
public:
    CGraphicsRenderer();
    ~CGraphicsRenderer() override;
    CGraphicsRenderer(const CGraphicsRenderer&) = delete;
    CGraphicsRenderer& operator=(const CGraphicsRenderer&) = delete;

    int get_Type(int* type) override;
    int NewPage() override;
    int get_Height(double* value) override;
    int put_Height(const double& value) override;
    int get_Width(double* value) override;
    int put_Width(const double& value) override;
    int get_DpiX(double* value) override;
    int get_DpiY(double* value) override;

    int get_PenColor(int* color) override;
    int put_PenColor(const int& color) override;
    int get_PenAlpha(int* alpha) override;
    int put_PenAlpha(const int& alpha) override;
    int get_PenSize(double* size) override;
    int put_PenSize(const double& size) override;
    int get_PenDashStyle(unsigned char* style) override;
    int put_PenDashStyle(const unsigned char& style) override;
    int get_PenLineStartCap(unsigned char* cap) override;
    int put_PenLineStartCap(const unsigned char& cap) override;
    int get_PenLineEndCap(unsigned char* cap) override;
    int put_PenLineEndCap(const unsigned char& cap) override;
    int get_PenLineJoin(unsigned char* join) override;
    int put_PenLineJoin(const unsigned char& join) override;
    int get_PenDashOffset(double* offset) override;
    int put_PenDashOffset(const double& offset) override;
    int get_PenAlign(int* align) override;
    int put_PenAlign(const int& align) override;
    int get_PenMiterLimit(double* limit) override;
    int put_PenMiterLimit(const double& limit) override;
    int PenDashPattern(double* pattern, int count) override;

    int get_BrushType(int* type) override;
    int put_BrushType(const int& type) override;
    int get_BrushColor1(int* color) override;
    int put_BrushColor1(const int& color) override;
    int get_BrushAlpha1(int* alpha) override;
    int put_BrushAlpha1(const int& alpha) override;
    int get_BrushColor2(int* color) override;
    int put_BrushColor2(const int& color) override;
    int get_BrushAlpha2(int* alpha) override;
    int put_BrushAlpha2(const int& alpha) override;
    int get_BrushTexturePath(std::wstring* path) override;
    int put_BrushTexturePath(const std::wstring& path) override;
    int get_BrushTextureMode(int* mode) override;
    int put_BrushTextureMode(const int& mode) override;
    int get_BrushTextureAlpha(int* alpha) override;
    int put_BrushTextureAlpha(const int& alpha) override;
    int get_BrushLinearAngle(double* angle) override;
    int put_BrushLinearAngle(const double& angle) override;
    int BrushRect(const int& enabled, const double& x, const double& y, const double& width,
                  const double& height) override;
    int BrushBounds(const double& left, const double& top, const double& width, const double& height) override;
    int put_BrushGradientColors(int* colors, double* positions, int count) override;

    int get_FontName(std::wstring* name) override;
    int put_FontName(const std::wstring& name) override;
    int get_FontPath(std::wstring* path) override;
    int put_FontPath(const std::wstring& path) override;
    int get_FontSize(double* size) override;
    int put_FontSize(const double& size) override;
    int get_FontStyle(int* style) override;
    int put_FontStyle(const int& style) override;
    int get_FontStringGID(int* gid) override;
    int put_FontStringGID(const int& gid) override;
    int get_FontCharSpace(double* space) override;
    int put_FontCharSpace(const double& space) override;
    int get_FontFaceIndex(int* index) override;
    int put_FontFaceIndex(const int& index) override;

    int CommandDrawTextCHAR(const int& code, const double& x, const double& y, const double& w,
                            const double& h) override;
    int CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                        const double& h) override;
    int CommandDrawTextExCHAR(const int& code, const int& gid, const double& x, const double& y, const double& w,
                              const double& h) override;
    int CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count, const double& x,
                          const double& y, const double& w, const double& h) override;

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
    int PathCommandEnd() override;
    int DrawPath(const int& type) override;
    int PathCommandStart() override;
    int PathCommandGetCurrentPoint(double* x, double* y) override;
    int PathCommandTextCHAR(const int& code, const double& x, const double& y, const double& w,
                            const double& h) override;
    int PathCommandText(const std::wstring& text, const double& x, const double& y, const double& w,
                        const double& h) override;
    int PathCommandTextExCHAR(const int& code, const int& gid, const double& x, const double& y, const double& w,
                              const double& h) override;
    int PathCommandTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count, const double& x,
                          const double& y, const double& w, const double& h) override;

    int DrawImage(IGrObject* image, const double& x, const double& y, const double& w, const double& h) override;
    int DrawImageFromFile(const std::wstring& path, const double& x, const double& y, const double& w, const double& h,
                          const unsigned char& alpha = 255) override;

    int SetTransform(const double& m11, const double& m12, const double& m21, const double& m22, const double& dx,
                     const double& dy) override;
    int GetTransform(double* m11, double* m12, double* m21, double* m22, double* dx, double* dy) override;
    int ResetTransform() override;
    int get_ClipMode(int* mode) override;
    int put_ClipMode(const int& mode) override;
    int CommandLong(const int& type, const int& value) override;
    int CommandDouble(const int& type, const double& value) override;
    int CommandString(const int& type, const std::wstring& value) override;
    int StartConvertCoordsToIdentity() override;
    int EndConvertCoordsToIdentity() override;

    // slots 104-137
    void AttachImageFilesCache(NSImages::IImageFilesCache* cache) override;
    void AttachFontManager(NSFonts::IFontManager* manager) override;
    void EnsureFontManager() override;
    NSFonts::IFontManager* QueryFontManager() override;
    void DropLoadedFont() override;
    void ForgetAppliedFont() override;
    void put_SwapRedBlue(bool swap) override;
    void put_TileResolution(const double& resolution) override;
    void BindToFrame(CBgraFrame* frame) override;
    void put_DeviceOffset(const double& dx, const double& dy) override;
    void CopyPenTo(NSStructures::CPen& pen) override;
    void CopyPenFrom(const NSStructures::CPen& pen) override;
    void CopyBrushTo(NSStructures::CBrush& brush) override;
    void CopyBrushFrom(const NSStructures::CBrush& brush) override;
    void put_GlobalAlpha(const bool& enabled, const double& alpha) override;
    void put_DeviceCoordinates(bool device) override;
    bool get_DeviceCoordinates() override;
    void AddRectangleToPath(const double& x, const double& y, const double& w, const double& h) override;
    void ApplyCurrentFont() override;
    void BindToBottomUpBuffer(unsigned char* pixels, double left, double top, double right, double bottom, int width,
                              int height, void* extra = nullptr) override;
    void BindToTopDownBuffer(unsigned char* pixels, double left, double top, double right, double bottom, int width,
                             int height, void* extra = nullptr) override;
    Aggplus::CMatrix* QueryFullTransform() override;
    Aggplus::CMatrix* QueryUserTransform() override;
    void RecomputeFullTransform() override;
    int PathCommandRectangle(const double& x, const double& y, const double& w, const double& h) override;
    Aggplus::CMatrix* QueryUnitsTransform() override;
    int FillCurrentPath() override;
    int StrokeCurrentPath() override;
    double get_PixelWidth() override;
    double get_PixelHeight() override;
    void DrawSnappedHorizontalLine(const unsigned char& align, double y, double x1, double x2,
                                   const double& penWidth) override;
    void DrawSnappedDoubleLine(const unsigned char& align, double y, double x1, double x2,
                               const double& penWidth) override;
    void DrawSnappedVerticalLine(const unsigned char& align, double x, double y1, double y2,
                                 const double& penWidth) override;
    void DrawSnappedHorizontalLineExtended(const unsigned char& align, double y, double x1, double x2,
                                           const double& penWidth, const double& leftExtension,
                                           const double& rightExtension) override;

    // Access for the raster page output and tests.
    Aggplus::CRasterCanvas* GetCanvas() const { return m_pCanvas; }
    Aggplus::CGraphicsPath* GetPath() const { return m_pPath; }

private:
    void BindToBuffer(unsigned char* pixels, double left, double top, double right, double bottom, int width,
                      int height, void* extra, int stride);
    unsigned int ToCanvasColor(int color, int alpha) const;
    Aggplus::CBrush* CreateCanvasBrush();
    int DrawTextInternal(int kind, const std::wstring* text, int code, const unsigned int* gids, unsigned int count,
                         double x, double y);
    // The code a one-glyph text call draws: the glyph index when it names one
    // (gid >= 0), else the character; the font's glyph-index flag follows.
    int SelectGlyphCode(int code, int gid);
    // Runs a command on the path: 1 (nothing done) without a canvas or path,
    // else 0.
    template<class Command>
    int OnPath(Command command);
    // Runs add (which adds text to the path) with the current font applied:
    // 1 without a canvas or path, 0 otherwise (nothing added without a font
    // manager).
    template<class Add>
    int AddTextToPath(Add add);

    NSFonts::IFontManager* m_pFontManager = nullptr;
    Aggplus::CRasterCanvas* m_pCanvas = nullptr;
    Aggplus::CGraphicsPath* m_pPath = nullptr;
    NSStructures::CPen m_oPen;
    NSStructures::CBrush m_oBrush;
    NSStructures::CFont m_oFont;
    NSStructures::CFont m_oInstalledFont;
    double m_dWidth = 210;
    double m_dHeight = 190;
    double m_dPixelsWidth = 720;
    double m_dPixelsHeight = 576;
    int m_lCurrentCommandType = 0;
    int m_lCurrentClipMode = 0;
    NSImages::IImageFilesCache* m_pCache = nullptr;
    double m_dGlobalAlpha = 1.0;
    double m_dPendingLetterSpacing = 0;
};
