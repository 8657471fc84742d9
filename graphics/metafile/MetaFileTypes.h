#pragma once
// Value types shared by the metafile players: rectangles, points, colours,
// 2 x 3 transforms and the record structures the byte reader fills.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MetaFile
{

    // Object kinds that every metafile object answers with GetType.
    constexpr int c_nObjectNone = 0;
    constexpr int c_nObjectBrush = 1;
    constexpr int c_nObjectFont = 2;
    constexpr int c_nObjectPen = 3;
    constexpr int c_nObjectPalette = 4;
    constexpr int c_nObjectRegion = 5;

    // Picture kinds of the facade.
    constexpr int c_lMetaNone = 0;
    constexpr int c_lMetaWmf = 1;
    constexpr int c_lMetaEmf = 2;
    constexpr int c_lMetaSvg = 4;
    constexpr int c_lMetaSvm = 5;

    struct TRectL
    {
        int32_t Left = 0;
        int32_t Top = 0;
        int32_t Right = 0;
        int32_t Bottom = 0;
    };

    struct TRectD
    {
        double Left = 0;
        double Top = 0;
        double Right = 0;
        double Bottom = 0;
    };

    inline TRectD ToRectD(const TRectL& r)
    {
        return TRectD{static_cast<double>(r.Left), static_cast<double>(r.Top), static_cast<double>(r.Right),
                      static_cast<double>(r.Bottom)};
    }

    struct TPointL
    {
        int32_t X = 0;
        int32_t Y = 0;
    };

    struct TPointS
    {
        int16_t X = 0;
        int16_t Y = 0;
    };

    struct TPointD
    {
        double X = 0;
        double Y = 0;
    };

    using TSizeL = TPointL;

    // Four bytes in the order red, green, blue and a fourth byte (reserved in
    // EMF and WMF, transparency in StarView colours).
    struct TColor
    {
        uint8_t R = 0;
        uint8_t G = 0;
        uint8_t B = 0;
        uint8_t A = 0;
        TColor() = default;
        TColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0) : R(r), G(g), B(b), A(a) {}
        // red | green << 8 | blue << 16
        int32_t Packed() const { return static_cast<int32_t>(R | (G << 8) | (B << 16)); }
    };

    // A 2 x 3 transform: x' = M11 x + M21 y + Dx, y' = M12 x + M22 y + Dy.
    struct TXForm
    {
        double M11 = 1;
        double M12 = 0;
        double M21 = 0;
        double M22 = 1;
        double Dx = 0;
        double Dy = 0;
        TXForm() = default;
        TXForm(double m11, double m12, double m21, double m22, double dx, double dy)
            : M11(m11), M12(m12), M21(m21), M22(m22), Dx(dx), Dy(dy)
        {
        }
        void Apply(double& x, double& y) const
        {
            const double nx = M11 * x + M21 * y + Dx;
            y = M12 * x + M22 * y + Dy;
            x = nx;
        }
        bool IsFinite() const
        {
            return std::isfinite(M11) && std::isfinite(M12) && std::isfinite(M21) && std::isfinite(M22) &&
                   std::isfinite(Dx) && std::isfinite(Dy);
        }
    };

    // A record type with its name: one row of a player's name table (built
    // from its record list).
    struct TRecordName
    {
        uint32_t Number;
        const char* Name;
    };

    // The name of a record type in a name table ("Unknown" outside it).
    template<size_t N>
    const char* FindRecordName(const TRecordName (&table)[N], uint32_t number)
    {
        for (const TRecordName& n : table)
            if (n.Number == number) return n.Name;
        return "Unknown";
    }

    // Combines target T with other O: mode 1 identity, 2 O x T (left
    // multiply), 3 T x O (right multiply), any other mode a copy of O.
    void CombineTransform(TXForm& target, const TXForm& other, int mode);

    // The angle (degrees, clockwise from +x on the y-down page) of a point
    // seen from the centre of a box.
    double ArcAngle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);

    // EMR_EXTTEXTOUT text part with its string and spacing array.
    struct TEmfEmrText
    {
        TPointL Reference;
        uint32_t Chars = 0;
        uint32_t offString = 0;
        uint32_t Options = 0;
        TRectL Rectangle;
        uint32_t offDx = 0;
        bool HasString = false;
        std::vector<uint16_t> String16;  // UTF-16 form
        std::vector<uint8_t> String8;    // 8-bit form
        std::vector<uint32_t> Dx;        // Chars values, or 2 x Chars with option 0x2000
    };

    struct TEmfBitBlt
    {
        TRectL Bounds;
        int32_t xDest = 0, yDest = 0, cxDest = 0, cyDest = 0;
        uint32_t BitBltRasterOperation = 0;
        int32_t xSrc = 0, ySrc = 0;
        TXForm XformSrc;
        TColor BkColorSrc;
        uint32_t UsageSrc = 0, offBmiSrc = 0, cbBmiSrc = 0, offBitsSrc = 0, cbBitsSrc = 0;
    };

    struct TEmfStretchBlt : TEmfBitBlt
    {
        int32_t cxSrc = 0, cySrc = 0;
    };

    struct TEmfAlphaBlend
    {
        TRectL Bounds;
        int32_t xDest = 0, yDest = 0, cxDest = 0, cyDest = 0;
        uint8_t BlendOperation = 0, BlendFlags = 0, SrcConstantAlpha = 0, AlphaFormat = 0;
        int32_t xSrc = 0, ySrc = 0;
        TXForm XformSrc;
        TColor BkColorSrc;
        uint32_t UsageSrc = 0, offBmiSrc = 0, cbBmiSrc = 0, offBitsSrc = 0, cbBitsSrc = 0;
        int32_t cxSrc = 0, cySrc = 0;
    };

    struct TEmfSetDiBitsToDevice
    {
        TRectL Bounds;
        int32_t xDest = 0, yDest = 0, xSrc = 0, ySrc = 0, cxSrc = 0, cySrc = 0;
        uint32_t offBmiSrc = 0, cbBmiSrc = 0, offBitsSrc = 0, cbBitsSrc = 0, UsageSrc = 0, iStartScan = 0, cScans = 0;
    };

    struct TEmfStretchDiBits
    {
        TRectL Bounds;
        int32_t xDest = 0, yDest = 0, xSrc = 0, ySrc = 0, cxSrc = 0, cySrc = 0;
        uint32_t offBmiSrc = 0, cbBmiSrc = 0, offBitsSrc = 0, cbBitsSrc = 0, UsageSrc = 0, BitBltRasterOperation = 0;
        int32_t cxDest = 0, cyDest = 0;
    };

    struct TEmfDibPatternBrush
    {
        uint32_t Usage = 0, offBmi = 0, cbBmi = 0, offBits = 0, cbBits = 0;
    };

    // WMF rectangle, fields in file order.
    struct TWmfRect
    {
        int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    };

    struct TWmfBitmap16
    {
        int16_t Type = 0, Width = 0, Height = 0, WidthBytes = 0;
        uint8_t Planes = 0, BitsPixel = 0;
    };

    struct TWmfBitBlt
    {
        uint32_t RasterOperation = 0;
        int16_t YSrc = 0, XSrc = 0, Height = 0, Width = 0, YDest = 0, XDest = 0;
    };

    struct TWmfStretchBlt
    {
        uint32_t RasterOperation = 0;
        int16_t SrcHeight = 0, SrcWidth = 0, YSrc = 0, XSrc = 0, DestHeight = 0, DestWidth = 0, YDest = 0, XDest = 0;
    };

    struct TWmfSetDibToDev
    {
        uint16_t ColorUsage = 0, ScanCount = 0, StartScan = 0;
        int16_t yDib = 0, xDib = 0, Height = 0, Width = 0, yDest = 0, xDest = 0;
    };

    struct TWmfStretchDib
    {
        uint32_t RasterOperation = 0;
        uint16_t ColorUsage = 0;
        int16_t SrcHeight = 0, SrcWidth = 0, YSrc = 0, XSrc = 0, DestHeight = 0, DestWidth = 0, yDst = 0, xDst = 0;
    };

    struct TWmfScan
    {
        uint16_t Count = 0;
        int16_t Top = 0, Bottom = 0;
        std::vector<int16_t> Pairs;  // left, right, left, right, ...
        int16_t Count2 = 0;
    };

    // StarView structures.
    struct TSvmVersionHeader
    {
        uint16_t Version = 0;
        uint32_t Length = 0;
    };

    struct TSvmMapMode
    {
        TSvmVersionHeader Header;
        uint16_t Unit = 8;
        TPointL Origin;
        int32_t ScaleXNum = 1, ScaleXDen = 1, ScaleYNum = 1, ScaleYDen = 1;
        bool IsSimple = false;
    };

    struct TSvmHeader
    {
        TSvmVersionHeader Header;
        uint32_t CompressionMode = 0;
        TSvmMapMode MapMode;
        int32_t Width = 0, Height = 0;
        uint32_t ActionCount = 0;
    };

    struct TSvmColor
    {
        TColor Color;  // red, green, blue, transparency
        uint32_t Packed = 0;
    };

    struct TSvmNamedColor
    {
        uint16_t Name = 0;
        uint16_t R = 0, G = 0, B = 0;
    };

    struct TSvmGradient
    {
        TSvmVersionHeader Header;
        uint16_t Style = 0;
        TSvmNamedColor Start, End;
        uint16_t Angle = 0, Border = 0, OffX = 0, OffY = 0, IntensityStart = 0, IntensityEnd = 0, StepCount = 0;
    };

    struct TSvmLineInfo
    {
        uint16_t Version = 0;
        uint32_t Style = 0;
        int32_t Width = 0;
    };

    // Left, right, top, bottom (the order the StarView reader stores them).
    struct TSvmRect
    {
        int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    };

    // Bitmap information header of a device-independent bitmap.
    struct TBitmapInfoHeader
    {
        uint32_t Size = 0;
        int32_t Width = 0, Height = 0;
        uint16_t Planes = 0, BitCount = 0;
        uint32_t Compression = 0, ImageSize = 0;
        int32_t XPelsPerMeter = 0, YPelsPerMeter = 0;
        uint32_t ColorUsed = 0, ColorImportant = 0;
    };

}  // namespace MetaFile
