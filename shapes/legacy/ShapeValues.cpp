#include "shapes/legacy/ShapeValues.h"

#include <algorithm>

namespace ODRAW
{
    CPen::CPen() = default;

    CPen::CPen(const CPen& other)
        : Color(other.Color), Alpha(other.Alpha), Size(other.Size), DashStyle(other.DashStyle),
          LineStyle(other.LineStyle), LineJoin(other.LineJoin), LineEndCap(other.LineEndCap),
          LineEndLength(other.LineEndLength), LineEndWidth(other.LineEndWidth), LineStartCap(other.LineStartCap),
          LineStartLength(other.LineStartLength), LineStartWidth(other.LineStartWidth), DashOffset(other.DashOffset),
          Align(other.Align), MiterLimit(other.MiterLimit), Color2(other.Color2)
    {
        SetDashPattern(other.DashPattern, other.Count);
    }

    CPen& CPen::operator=(const CPen& other)
    {
        if (this == &other) return *this;
        Color = other.Color;
        Alpha = other.Alpha;
        Size = other.Size;
        DashStyle = other.DashStyle;
        LineStyle = other.LineStyle;
        LineJoin = other.LineJoin;
        LineEndCap = other.LineEndCap;
        LineEndLength = other.LineEndLength;
        LineEndWidth = other.LineEndWidth;
        LineStartCap = other.LineStartCap;
        LineStartLength = other.LineStartLength;
        LineStartWidth = other.LineStartWidth;
        DashOffset = other.DashOffset;
        Align = other.Align;
        MiterLimit = other.MiterLimit;
        Color2 = other.Color2;
        SetDashPattern(other.DashPattern, other.Count);
        return *this;
    }

    CPen::~CPen() { delete[] DashPattern; }

    void CPen::SetDashPattern(const double* pattern, int32_t count)
    {
        if (pattern == nullptr || count <= 0)
        {
            delete[] DashPattern;
            DashPattern = nullptr;
            Count = 0;
            return;
        }
        if (count != Count || DashPattern == nullptr)
        {
            delete[] DashPattern;
            DashPattern = nullptr;
            DashPattern = new double[static_cast<size_t>(count)];
            Count = count;
        }
        std::copy(pattern, pattern + count, DashPattern);
    }

    void CPen::CopyPropertiesTo(CPen& target) const
    {
        target.Color = Color;
        target.Color2 = Color2;
        target.Alpha = Alpha;
        target.Size = Size;
        target.DashStyle = DashStyle;
        target.LineJoin = LineJoin;
        target.LineEndCap = LineEndCap;
        target.LineStartCap = LineStartCap;
        target.DashOffset = DashOffset;
        target.Align = Align;
        target.MiterLimit = MiterLimit;
        target.SetDashPattern(DashPattern, Count);
    }

    CBrush::CBrush() { SetDefaults(); }

    CBrush::~CBrush() = default;

    void CBrush::SetDefaults()
    {
        Type = 5001;
        Color1 = CColor(255, 255, 255, 255, -1);
        Color2 = CColor(255, 255, 255, 255, -1);
        Alpha1 = Alpha2 = TextureAlpha = 255;
        LinearAngle = 0;
        TexturePath.clear();
        TextureMode = 0;
        Rectable = false;
        RectX = RectY = RectWidth = RectHeight = 0;
        ColorsPosition.clear();
    }

    int32_t CFont::GetStyle() const
    {
        return (Bold ? 1 : 0) | (Italic ? 2 : 0) | (Underline ? 4 : 0) | (Strikeout ? 128 : 0);
    }
}
