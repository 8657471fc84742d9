#include "graphics/renderer/Structures.h"

namespace NSStructures
{

    CPen::CPen() = default;

    CPen::CPen(const CPen& other) { *this = other; }

    CPen& CPen::operator=(const CPen& other)
    {
        if (this == &other) return *this;
        Color = other.Color;
        Alpha = other.Alpha;
        Size = other.Size;
        DashStyle = other.DashStyle;
        LineStartCap = other.LineStartCap;
        LineEndCap = other.LineEndCap;
        LineJoin = other.LineJoin;
        SetDashPattern(other.DashPattern, other.DashPatternCount);
        DashOffset = other.DashOffset;
        Align = other.Align;
        MiterLimit = other.MiterLimit;
        return *this;
    }

    CPen::~CPen() { delete[] DashPattern; }

    void CPen::SetDashPattern(const double* pattern, int count)
    {
        delete[] DashPattern;
        DashPattern = nullptr;
        DashPatternCount = 0;
        if (count <= 0) return;
        DashPattern = new double[static_cast<size_t>(count)];
        for (int i = 0; i < count; ++i)
            DashPattern[i] = pattern != nullptr ? pattern[i] : 0.0;
        DashPatternCount = count;
    }

    void CPen::SetDefaultParams() { *this = CPen(); }

    CBrush::CBrush() = default;
    CBrush::CBrush(const CBrush& other) = default;
    CBrush& CBrush::operator=(const CBrush& other) = default;
    CBrush::~CBrush() = default;

    void CBrush::SetDefaultParams() { *this = CBrush(); }

    CFont::CFont() = default;
    CFont::CFont(const CFont& other) = default;
    CFont& CFont::operator=(const CFont& other) = default;
    CFont::~CFont() = default;

    bool CFont::IsEqual(const CFont* other) const
    {
        if (other == nullptr) return false;
        return Name == other->Name && Path == other->Path && FaceIndex == other->FaceIndex &&
               StringGID == other->StringGID && Size == other->Size && Bold == other->Bold && Italic == other->Italic &&
               Underline == other->Underline && Strikeout == other->Strikeout;
    }

    int CFont::GetStyle() const { return Bold + 2 * Italic + 4 * (Underline + 32 * Strikeout); }

    void CFont::SetStyle(int style)
    {
        Bold = style & 1;
        Italic = (style >> 1) & 1;
        Underline = static_cast<unsigned char>((style >> 2) & 0x1F);
        Strikeout = static_cast<unsigned char>((style >> 7) & 1);
    }

    void CFont::SetDefaultParams() { *this = CFont(); }

}  // namespace NSStructures
