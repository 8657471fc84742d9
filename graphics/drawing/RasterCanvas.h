#pragma once
// Drawing context of the drawing API: a view of one 32-bit pixel buffer, the
// transforms from page coordinates to device pixels, the clip and the
// painting machinery (paths with brushes, strokes with pens, images and
// glyph bitmaps). Colours are in the canvas layout: red bits 0-7, green 8-15,
// blue 16-23, alpha 24-31, written to pixels as blue, green, red, alpha.
#include <cstdint>
#include <string>

#include "graphics/Export.h"
#include "graphics/drawing/AggplusTypes.h"
#include "graphics/drawing/Matrix.h"

namespace NSFonts
{
    class IFontManager;
}
namespace NSStructures
{
    class CPen;
}

namespace Aggplus
{

    class CBrush;
    class CGraphicsPath;
    class CImage;

    enum Unit : int32_t
    {
        UnitPixel = 2,
        UnitPoint = 3,
        UnitInch = 4,
        UnitMillimeter = 6
    };

    class GRAPHICS_EXPORT CRasterCanvas
    {
    public:
        CRasterCanvas();
        ~CRasterCanvas();
        CRasterCanvas(const CRasterCanvas&) = delete;
        CRasterCanvas& operator=(const CRasterCanvas&) = delete;

        Status AttachBuffer(uint8_t* pixels, int width, int height, int stride, int unused, int clipLeft, int clipTop,
                            int clipWidth, int clipHeight, double pageWidthPx, double pageHeightPx,
                            void* extra = nullptr);

        Status SetPhysicalWidth(double length, int unit);
        Status SetPhysicalHeight(double length, int unit);
        Status SetUnit(int unit);
        void RebuildUnitsTransform();
        void RebuildFullTransform();
        Status SetPlacementTransform(const CMatrix& matrix);
        Status SetUserTransform(const CMatrix& matrix);

        CMatrix& UserTransform() { return m_oUserTransform; }
        CMatrix& UnitsTransform() { return m_oUnitsTransform; }
        CMatrix& FullTransform() { return m_oFullTransform; }
        CMatrix& PlacementTransform() { return m_oPlacementTransform; }
        double GetResolutionX() const { return m_dDpiX; }
        double GetResolutionY() const { return m_dDpiY; }
        double GetPixelWidth() const { return m_dWidthPix; }
        double GetPixelHeight() const { return m_dHeightPix; }
        int GetUnit() const { return m_nUnit; }

        Status PaintPath(CBrush* brush, const CGraphicsPath* path);
        Status StrokePath(const NSStructures::CPen* pen, const CGraphicsPath* path, const double* threshold = nullptr);
        Status DrawImageRect(CImage* image, double x, double y, double width, double height);
        Status AddClip(const CGraphicsPath* path, int operation);
        Status ClearClip();

        int DrawGlyphString(const std::wstring& text, NSFonts::IFontManager* manager, const CBrush* brush, double x,
                            double y);
        int DrawGlyphCodes(const unsigned int* codes, unsigned int count, NSFonts::IFontManager* manager,
                           const CBrush* brush, double x, double y);
        int DrawGlyphChar(unsigned int code, NSFonts::IFontManager* manager, const CBrush* brush, double x, double y);
        // Blends one glyph coverage bitmap (width bytes a row, rows rows) whose
        // top-left pixel is (x, y).
        Status BlitGlyph(int x, int y, int width, int rows, const uint8_t* data, const CBrush* brush);

        // Settings.
        bool m_bSwapRGB = true;
        double m_dTileResolution = -1.0;
        double m_dGlobalAlpha = 1.0;
        bool m_bDeviceCoordinates = false;
        int m_nGlyphMode = 0;

        void put_SwapRedBlue(bool v) { m_bSwapRGB = v; }
        void put_TileResolution(double v) { m_dTileResolution = v; }
        void put_GlobalAlpha(double v) { m_dGlobalAlpha = v; }
        void put_DeviceCoordinates(bool v) { m_bDeviceCoordinates = v; }

        // Target view.
        uint8_t* GetBuffer() const { return m_pPixels; }
        int GetBufferWidth() const { return m_nBufWidth; }
        int GetBufferHeight() const { return m_nBufHeight; }
        int GetBufferStride() const { return m_nBufStride; }
        bool IsClipSet() const;
        bool IsClipCombined() const;
        int ClipCurrentStore() const;

    private:
        struct Impl;
        Status PaintRasterized(CBrush* brush);
        int DrawText(int kind, const std::wstring* text, const unsigned int* codes, unsigned int count,
                     NSFonts::IFontManager* manager, const CBrush* brush, double x, double y);

        double m_dWidthPix = 0;
        double m_dHeightPix = 0;
        double m_dDpiX = 72;
        double m_dDpiY = 72;
        int m_nUnit = UnitPixel;
        CMatrix m_oUnitsTransform;
        CMatrix m_oPlacementTransform;
        CMatrix m_oUserTransform;
        CMatrix m_oFullTransform;
        uint8_t* m_pPixels = nullptr;
        bool m_bOwnPixels = false;
        int m_nBufWidth = 0;
        int m_nBufHeight = 0;
        int m_nBufStride = 0;
        Impl* m_impl;
    };

}  // namespace Aggplus
