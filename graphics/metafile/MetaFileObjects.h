#pragma once
// Graphic objects of the metafile players (brushes, pens, fonts, palettes,
// regions) of the three picture kinds, and the read-only views through which
// the output device reads the current brush, pen and font.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/metafile/MetaFileTypes.h"

namespace MetaFile
{

    class IBrush
    {
    public:
        virtual ~IBrush() = default;
        virtual int GetColor() = 0;
        virtual int GetColor2() = 0;
        virtual unsigned int GetStyle() = 0;
        virtual unsigned int GetGradientAngle() = 0;
        virtual unsigned int GetHatch() = 0;
        virtual unsigned int GetAlpha() = 0;
        virtual unsigned int GetAlpha2() = 0;
        virtual std::wstring GetDibPatternPath() = 0;
        virtual void GetGradientBounds(double& left, double& top, double& width, double& height) = 0;
    };

    class IPen
    {
    public:
        virtual ~IPen() = default;
        virtual int GetColor() = 0;
        virtual unsigned int GetStyle() = 0;
        virtual unsigned int GetWidth() = 0;
    };

    class IFont
    {
    public:
        virtual ~IFont() = default;
        virtual int GetHeight() = 0;
        virtual std::wstring GetFaceName() = 0;
        virtual int GetWeight() = 0;
        virtual bool IsItalic() = 0;
        virtual bool IsStrikeOut() = 0;
        virtual bool IsUnderline() = 0;
        virtual int GetEscapement() = 0;
        virtual int GetCharSet() = 0;
        virtual int GetOrientation() = 0;
    };

    // Pattern image of a DIB pattern brush: the decoded pixels and the
    // temporary PNG file the renderer takes as a texture (removed with the
    // brush).
    struct CPatternImage
    {
        std::unique_ptr<uint8_t[]> Pixels;
        int32_t Width = 0;
        int32_t Height = 0;
        std::wstring Path;
        ~CPatternImage();
        // Takes the pixels; with a non-empty size writes them as PNG into a
        // new temporary file with the suffix ".emf0". True when the file was
        // made (the caller then sets style 5).
        [[nodiscard]] bool Set(uint8_t* pixels, int32_t width, int32_t height);
    };

    // Creates a new file of a unique name in the temporary folder (exclusive
    // creation, mkstemp): prefix + random part + suffix. Its path, or empty.
    std::wstring CreateUniqueTempFile(const std::wstring& prefix, const std::wstring& suffix);

    // The charset whose code page decodes a font's single-byte text: the
    // font's own where it is one of those, 1 otherwise (and without a font).
    int SingleByteTextCharset(IFont* font);

    // A logical brush as EMF and WMF records give it (TValue: the width of
    // its style and hatch fields): a colour, a style, a hatch and, for a DIB
    // pattern brush, the pattern image.
    template<class TValue>
    class CLogBrushBase : public IBrush
    {
    public:
        int GetColor() override { return Color.Packed(); }
        int GetColor2() override { return 0; }
        unsigned int GetStyle() override { return Style; }
        unsigned int GetGradientAngle() override { return 0; }
        unsigned int GetHatch() override { return Hatch; }
        unsigned int GetAlpha() override { return 255; }
        unsigned int GetAlpha2() override { return 255; }
        std::wstring GetDibPatternPath() override { return Pattern.Path; }
        void GetGradientBounds(double&, double&, double&, double&) override {}
        // Takes the pixels as the pattern; the brush becomes a pattern brush
        // (style 5) when its image file was made.
        void SetDibPattern(uint8_t* pixels, int32_t width, int32_t height)
        {
            if (Pattern.Set(pixels, width, height)) Style = 5;
        }

        TValue Style = 0;
        TColor Color{255, 255, 255, 0};
        TValue Hatch = 0;
        CPatternImage Pattern;
    };

    // The fixed part of a logical font as EMF and WMF records give it (TValue:
    // the width of its size, angle and weight fields); the face name differs.
    template<class TValue>
    class CLogFontBase : public IFont
    {
    public:
        int GetHeight() override { return Height; }
        int GetWeight() override { return Weight; }
        bool IsItalic() override { return Italic == 1; }
        bool IsStrikeOut() override { return StrikeOut == 1; }
        bool IsUnderline() override { return Underline == 1; }
        int GetEscapement() override { return Escapement; }
        int GetCharSet() override { return CharSet; }
        int GetOrientation() override { return Orientation; }

        TValue Height = 0, Width = 0, Escapement = 0, Orientation = 0, Weight = 0;
        uint8_t Italic = 0, Underline = 0, StrikeOut = 0, CharSet = 0, OutPrecision = 0, ClipPrecision = 0, Quality = 0,
                PitchAndFamily = 0;
    };

    // ---- EMF -------------------------------------------------------------

    class CEmfObjectBase
    {
    public:
        virtual ~CEmfObjectBase() = default;
        virtual int GetType() { return c_nObjectNone; }
    };

    class CEmfLogBrushEx : public CEmfObjectBase, public CLogBrushBase<uint32_t>
    {
    public:
        int GetType() override { return c_nObjectBrush; }
        unsigned int GetAlpha() override { return static_cast<unsigned int>(Alpha); }

        int32_t Alpha = 255;
    };

    class CEmfLogPen : public CEmfObjectBase, public IPen
    {
    public:
        int GetType() override { return c_nObjectPen; }
        int GetColor() override { return Color.Packed(); }
        unsigned int GetStyle() override { return Style; }
        unsigned int GetWidth() override { return Width; }

        uint32_t Style = 0;
        uint32_t Width = 1;
        TColor Color;
        std::vector<uint32_t> StyleEntries;
    };

    class CEmfLogFont : public CEmfObjectBase, public CLogFontBase<int32_t>
    {
    public:
        int GetType() override { return c_nObjectFont; }
        std::wstring GetFaceName() override;

        uint16_t FaceName[32] = {};
        uint16_t FullName[64] = {};
        uint16_t Style[32] = {};
        uint16_t Script[32] = {};
        uint32_t DvSignature = 0;
        uint32_t DvNumAxes = 0;
        std::vector<int32_t> DvValues;
        bool FixedSize = false;
    };

    class CEmfLogPalette : public CEmfObjectBase
    {
    public:
        int GetType() override { return c_nObjectPalette; }
        uint16_t NumberOfEntries = 0;
        std::vector<TColor> Entries;
    };

    // ---- WMF -------------------------------------------------------------

    class CWmfObjectBase
    {
    public:
        virtual ~CWmfObjectBase() = default;
        virtual int GetType() { return c_nObjectNone; }
    };

    class CWmfBrush : public CWmfObjectBase, public CLogBrushBase<uint16_t>
    {
    public:
        int GetType() override { return c_nObjectBrush; }
    };

    class CWmfPen : public CWmfObjectBase, public IPen
    {
    public:
        int GetType() override { return c_nObjectPen; }
        int GetColor() override { return Color.Packed(); }
        unsigned int GetStyle() override { return Style; }
        unsigned int GetWidth() override { return static_cast<unsigned int>(static_cast<int32_t>(WidthX)); }

        uint16_t Style = 0;
        int16_t WidthX = 1;
        int16_t WidthY = 0;
        TColor Color;
    };

    class CWmfFont : public CWmfObjectBase, public CLogFontBase<int16_t>
    {
    public:
        int GetType() override { return c_nObjectFont; }
        std::wstring GetFaceName() override;

        uint8_t FaceName[32] = {};
    };

    class CWmfPalette : public CWmfObjectBase
    {
    public:
        int GetType() override { return c_nObjectPalette; }
        uint16_t Start = 0;
        uint16_t NumberOfEntries = 0;
        std::vector<TColor> Entries;
    };

    class CWmfRegion : public CWmfObjectBase
    {
    public:
        int GetType() override { return c_nObjectRegion; }
        int16_t NextInChain = 0, ObjectType = 0, ObjectCount = 0, RegionSize = 0, ScanCount = 0;
        TWmfRect BoundingRect;
        std::vector<TWmfScan> Scans;
    };

    // ---- StarView --------------------------------------------------------

    class CSvmObjectBase
    {
    public:
        virtual ~CSvmObjectBase() = default;
        virtual int GetType() { return c_nObjectNone; }
    };

    class CSvmBrush : public CSvmObjectBase, public IBrush
    {
    public:
        int GetType() override { return c_nObjectBrush; }
        int GetColor() override { return Color.Color.Packed(); }
        int GetColor2() override { return Color2.Color.Packed(); }
        unsigned int GetStyle() override { return Style; }
        unsigned int GetGradientAngle() override { return GradientAngle; }
        unsigned int GetHatch() override { return Hatch; }
        unsigned int GetAlpha() override { return 255u - Color.Color.A; }
        unsigned int GetAlpha2() override { return 255u - Color2.Color.A; }
        std::wstring GetDibPatternPath() override { return std::wstring(); }
        void GetGradientBounds(double& left, double& top, double& width, double& height) override
        {
            left = Bounds.Left;
            top = Bounds.Top;
            width = static_cast<double>(Bounds.Right) - Bounds.Left;
            height = static_cast<double>(Bounds.Bottom) - Bounds.Top;
        }

        uint16_t GradientAngle = 0;
        uint16_t Style = 0;
        TSvmColor Color;
        TSvmColor Color2;
        uint16_t Hatch = 0;
        TSvmRect Bounds;
    };

    class CSvmPen : public CSvmObjectBase, public IPen
    {
    public:
        int GetType() override { return c_nObjectPen; }
        int GetColor() override { return Color.Color.Packed(); }
        unsigned int GetStyle() override { return Style; }
        unsigned int GetWidth() override { return static_cast<unsigned int>(Width); }

        uint16_t Style = 5;
        int32_t Width = 1;
        TSvmColor Color;
    };

    class CSvmFont : public CSvmObjectBase, public IFont
    {
    public:
        int GetType() override { return c_nObjectFont; }
        int GetHeight() override { return Height; }
        std::wstring GetFaceName() override { return FamilyName; }
        // StarView weights are classes 0 to 10 (5 normal, 8 bold); they are
        // answered on the 100 to 900 scale of the other fonts.
        int GetWeight() override { return Weight <= 10 ? Weight * 100 : Weight; }
        bool IsItalic() override { return Italic == 1; }
        bool IsStrikeOut() override { return StrikeOut == 1; }
        bool IsUnderline() override { return Underline == 1; }
        int GetEscapement() override { return 0; }
        int GetCharSet() override { return CharSet; }
        int GetOrientation() override { return Orientation; }

        int32_t Width = 0, Height = 0;
        uint16_t CharSet = 0, Family = 0, Pitch = 0, Weight = 0, Underline = 0, StrikeOut = 0, Italic = 0, Language = 0,
                 WidthType = 0, Orientation = 0;
        bool WordLine = false, Outline = false, Shadow = false;
        uint8_t Kerning = 0;
        std::wstring FamilyName;
        std::wstring StyleName;
    };

}  // namespace MetaFile
