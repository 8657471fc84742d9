#pragma once
// Brushes of the drawing API: solid, hatch, gradient (linear or radial) and
// texture. Colours are in the canvas layout: red bits 0-7, green 8-15,
// blue 16-23, alpha 24-31.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Export.h"
#include "graphics/drawing/AggplusTypes.h"
#include "graphics/drawing/Matrix.h"

namespace Aggplus
{

    class CImage;

    enum BrushType : int32_t
    {
        BrushTypeSolidColor = 0,
        BrushTypeHatchFill = 1,
        BrushTypeTextureFill = 2,
        BrushTypePathGradient = 3,
        BrushTypeLinearGradient = 4
    };

    enum WrapMode : int32_t
    {
        WrapModeTile = 0,
        WrapModeTileFlipX = 1,
        WrapModeTileFlipY = 2,
        WrapModeTileFlipXY = 3,
        WrapModeClamp = 4
    };

    class GRAPHICS_EXPORT CBrush
    {
    public:
        virtual ~CBrush();
        virtual CBrush* Clone() const = 0;
        BrushType GetType() const { return m_bType; }

    protected:
        explicit CBrush(BrushType type) : m_bType(type) {}

    public:
        BrushType m_bType;
    };

    class GRAPHICS_EXPORT CBrushSolid : public CBrush
    {
    public:
        explicit CBrushSolid(uint32_t color);
        CBrush* Clone() const override;
        uint32_t GetColor() const { return m_dwColor; }
        void SetColor(uint32_t color) { m_dwColor = color; }

    private:
        uint32_t m_dwColor;
    };

    // Hatch style names, in table order, and their 8 x 8 cells (0 foreground, 1 background).
    constexpr int kHatchStyleCount = 54;
    GRAPHICS_EXPORT const wchar_t* HatchStyleName(int index);
    // Fills 64 pixels (256 bytes), row after row, in the byte order in which the
    // canvas writes a solid colour: bits 16-23, 8-15, 0-7, 24-31.
    GRAPHICS_EXPORT void BuildHatchCell(const std::wstring& name, uint32_t foreground, uint32_t background,
                                        uint8_t* cell);
    // Index of a style name in the table; unknown names give 0 ("cross").
    GRAPHICS_EXPORT int HatchStyleIndex(const std::wstring& name);

    class GRAPHICS_EXPORT CBrushHatch : public CBrush
    {
    public:
        CBrushHatch();
        CBrush* Clone() const override;

        std::wstring m_name;
        uint32_t m_dwColor1 = 0xFF000000;
        uint32_t m_dwColor2 = 0xFF000000;
        double Bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom
    };

    struct GradientStopItem
    {
        uint32_t color;
        float position;
    };

    class GRAPHICS_EXPORT CBrushLinearGradient : public CBrush
    {
    public:
        CBrushLinearGradient(const float rect[4], const uint32_t& color1 = 0xFF000000,
                             const uint32_t& color2 = 0xFF000000, float angle = 0);
        CBrush* Clone() const override;

        int GetInterpolationColorsCount() const { return static_cast<int>(m_stops.size()); }
        void GetSubColor(int index, uint32_t* color, float* position) const;
        Status SetInterpolationColors(const uint32_t* colors, const float* positions, int count);
        float GetAngle() const { return m_angle; }
        void SetAngle(float angle) { m_angle = angle; }
        void SetBounds(double left, double top, double right, double bottom);
        const CMatrix& GetTransform() const { return m_matrix; }
        void SetKind(BrushType kind) { m_bType = kind; }

        uint32_t m_colors[2];
        float m_points[4];  // start x, start y, end x, end y
        std::vector<GradientStopItem> m_stops;
        CMatrix m_matrix;
        float m_angle;
        double Bounds[4] = {0, 0, 0, 0};
    };

    class GRAPHICS_EXPORT CBrushTexture : public CBrush
    {
    public:
        CBrushTexture(const std::wstring& path, WrapMode mode = WrapModeTile);
        CBrushTexture(CImage* image, WrapMode mode = WrapModeTile);
        ~CBrushTexture() override;
        CBrushTexture(const CBrushTexture&) = delete;
        CBrushTexture& operator=(const CBrushTexture&) = delete;
        CBrush* Clone() const override;

        void SetTransform(const CMatrix* matrix);
        const CMatrix& GetTransform() const { return m_mtx; }
        WrapMode GetWrapMode() const { return m_wrapMode; }
        CImage* GetImage() const { return m_pImage; }
        int PatternGetWidth() const;
        int PatternGetHeight() const;
        int PatternGetStride() const;
        uint8_t* PatternFirstRow() const;

        CImage* m_pImage = nullptr;
        int m_bReleaseImage = 0;
        WrapMode m_wrapMode;
        CMatrix m_mtx;
        int m_bRecolor = 0;  // paint as a duotone of the two recolour colours
        uint32_t m_colorRecolor1 = 0xFF000000;
        uint32_t m_colorRecolor2 = 0xFF000000;
        uint8_t Alpha = 255;
    };

}  // namespace Aggplus
