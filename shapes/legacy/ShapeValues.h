#pragma once
// Value classes of legacy drawings: colour, pen, brush, shadow, font and text
// outline, with the defaults every owner starts from, and the numeric rules
// that turn computed geometry into integers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace ODRAW
{
    // Writes an integer in decimal (C locale, no formatting machinery: the
    // geometry writers print many thousands of them) at out, which has room
    // for 20 characters; returns the end of what was written.
    inline wchar_t* WriteDecimal(wchar_t* out, int64_t v)
    {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        if (v < 0) *out++ = L'-';
        int length = 1;
        for (uint64_t t = u; t >= 10; t /= 10)
            ++length;
        wchar_t* p = out + length;
        // Two digits a step, from the end.
        while (u >= 100)
        {
            const size_t pair = static_cast<size_t>(u % 100) * 2;
            u /= 100;
            *--p = static_cast<wchar_t>(kPairs[pair + 1]);
            *--p = static_cast<wchar_t>(kPairs[pair]);
        }
        if (u >= 10)
        {
            *--p = static_cast<wchar_t>(kPairs[u * 2 + 1]);
            *--p = static_cast<wchar_t>(kPairs[u * 2]);
        }
        else
            *--p = static_cast<wchar_t>(L'0' + u);
        return out + length;
    }
    // Appends an integer in decimal.
    inline void AppendDecimal(std::wstring& out, int64_t v)
    {
        wchar_t digits[20];
        out.append(digits, static_cast<size_t>(WriteDecimal(digits, v) - digits));
    }
    inline std::wstring DecimalText(int64_t v)
    {
        std::wstring out;
        AppendDecimal(out, v);
        return out;
    }

    // A double as a 32-bit integer, truncated toward zero: NaN gives 0 and
    // values beyond the range clamp to its ends.
    inline int32_t ToInt32Clamped(double v)
    {
        if (std::isnan(v)) return 0;
        if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }

    // A finite double: NaN gives 0, infinities the largest finite values.
    inline double Finite(double v)
    {
        if (std::isnan(v)) return 0.0;
        if (std::isinf(v)) return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
        return v;
    }

    // A colour: red, green, blue, a fourth byte (alpha) and a scheme index
    // (-1 for a plain RGB colour).
    struct CColor
    {
        uint8_t R = 0;
        uint8_t G = 0;
        uint8_t B = 0;
        uint8_t A = 255;
        int32_t Index = -1;

        CColor() = default;
        CColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, int32_t index = -1)
            : R(r), G(g), B(b), A(a), Index(index)
        {
        }
        // Red in bits 0-7, green 8-15, blue 16-23 (the renderer's colour form).
        int32_t GetLONG() const { return R | (G << 8) | (B << 16); }
        bool operator==(const CColor&) const = default;
    };

    // Line settings of a legacy shape.
    class CPen
    {
    public:
        CPen();
        CPen(const CPen& other);
        CPen& operator=(const CPen& other);
        virtual ~CPen();

        // Copies the settings a copied element carries into another pen: not
        // the compound style nor the arrow lengths and widths.
        void CopyPropertiesTo(CPen& target) const;
        // Replaces the dash pattern (none for a null pattern or count 0).
        void SetDashPattern(const double* pattern, int32_t count);

        CColor Color;
        int32_t Alpha = 255;
        int32_t Size = 9524;
        uint8_t DashStyle = 0;
        uint8_t LineStyle = 0;
        uint8_t LineJoin = 2;
        uint8_t LineEndCap = 0;
        uint8_t LineEndLength = 1;
        uint8_t LineEndWidth = 1;
        uint8_t LineStartCap = 0;
        uint8_t LineStartLength = 1;
        uint8_t LineStartWidth = 1;
        double* DashPattern = nullptr;
        int32_t Count = 0;
        double DashOffset = 0.0;
        int32_t Align = 0;
        double MiterLimit = 0.5;
        CColor Color2{255, 255, 255, 255, -1};
    };

    // Fill settings of a legacy shape (type 5001: not set).
    class CBrush
    {
    public:
        CBrush();
        virtual ~CBrush();

        // Every member back to its default.
        void SetDefaults();

        int32_t Type = 5001;
        CColor Color1{255, 255, 255, 255, -1};
        CColor Color2{255, 255, 255, 255, -1};
        int32_t Alpha1 = 255;
        int32_t Alpha2 = 255;
        std::wstring TexturePath;
        int32_t TextureAlpha = 255;
        int32_t TextureMode = 0;
        bool Rectable = false;
        int32_t RectX = 0, RectY = 0, RectWidth = 0, RectHeight = 0;
        double LinearAngle = 0.0;
        std::vector<std::pair<CColor, double>> ColorsPosition;
    };

    class CShadow
    {
    public:
        virtual ~CShadow() = default;

        bool Visible = false;
        double DistanceX = 25400;
        double DistanceY = 25400;
        double OriginX = 0;
        double OriginY = 0;
        int64_t Reserved = 0;
        CColor Color{128, 128, 128, 255, -1};
        int32_t Alpha = 255;
        int32_t Type = -1;
        double ScaleXToX = 1.0, ScaleXToY = 1.0, ScaleYToX = 1.0, ScaleYToY = 1.0;
        int32_t PerspectiveX = 0, PerspectiveY = 0;
    };

    class CFont
    {
    public:
        virtual ~CFont() = default;
        // Bold (bit 0), italic (1), underline (2) and strikeout (7) as one word.
        int32_t GetStyle() const;

        std::wstring Path;
        std::wstring Name = L"Arial";
        double Size = 0;
        bool Bold = false, Italic = false, Underline = false, Strikeout = false;
        bool StringGID = false;
        double CharSpace = 0;
        uint16_t Reserved16 = 0;
        uint8_t Reserved8 = 0;
    };

    // The outline drawn around text glyphs.
    class CEdgeText
    {
    public:
        virtual ~CEdgeText() = default;
        int32_t Kind = 0;
        double Distance = 5.0;
        CColor Color{0, 0, 0, 0, -1};
        int32_t Alpha = 255;
    };
}
