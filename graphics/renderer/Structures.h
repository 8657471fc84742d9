#pragma once
// Pen, brush and font state held by a renderer between its property slots
// and its drawing operations. Colours: red bits 0-7, green 8-15, blue 16-23.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Export.h"

namespace NSStructures
{

    class GRAPHICS_EXPORT CPen
    {
    public:
        int Color = 0;
        int Alpha = 255;
        double Size = 1.0;
        unsigned char DashStyle = 0;
        unsigned char LineStartCap = 0;
        unsigned char LineEndCap = 0;
        unsigned char LineJoin = 0;
        double* DashPattern = nullptr;
        int DashPatternCount = 0;
        double DashOffset = 0;
        int Align = 0;
        double MiterLimit = 0.5;

        CPen();
        CPen(const CPen& other);
        CPen& operator=(const CPen& other);
        virtual ~CPen();

        // Replaces the dash array with a copy of count values (none for count <= 0).
        void SetDashPattern(const double* pattern, int count);
        void SetDefaultParams();
    };

    struct GradientStop
    {
        int Color = 0;     // alpha in bits 24-31
        int Position = 0;  // position * 65536, truncated
    };

    class GRAPHICS_EXPORT CBrush
    {
    public:
        int Type = 1000;
        int Color1 = 0;
        int Color2 = 0;
        int Alpha1 = 255;
        int Alpha2 = 255;
        std::wstring TexturePath;
        int TextureAlpha = 255;
        int TextureMode = 0;
        int RectEnabled = 0;
        float Rect[4] = {0, 0, 0, 0};     // x, y, width, height
        double Bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom
        double LinearAngle = 0;
        std::vector<GradientStop> GradientColors;

        CBrush();
        CBrush(const CBrush& other);
        CBrush& operator=(const CBrush& other);
        virtual ~CBrush();

        void SetDefaultParams();
    };

    class GRAPHICS_EXPORT CFont
    {
    public:
        std::wstring Path;
        std::wstring Name = L"Arial";
        double Size = 0;
        int Bold = 0;
        int Italic = 0;
        unsigned char Underline = 0;
        unsigned char Strikeout = 0;
        int StringGID = 0;
        double CharSpace = 0;
        int FaceIndex = 0;

        CFont();
        CFont(const CFont& other);
        CFont& operator=(const CFont& other);
        virtual ~CFont();

        bool IsEqual(const CFont* other) const;
        // Style bits of the renderer interface: bit 0 bold, bit 1 italic,
        // bits 2-6 underline kind, bit 7 strike-out.
        int GetStyle() const;
        void SetStyle(int style);
        void SetDefaultParams();
    };

}  // namespace NSStructures
