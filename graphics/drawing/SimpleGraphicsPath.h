#pragma once
// The path sink: the four operations through which glyph outlines and other
// generated geometry are written into a path. Objects are never destroyed
// through this interface.

namespace NSFonts
{

    class ISimpleGraphicsPath
    {
    public:
        virtual bool _MoveTo(double x, double y) = 0;
        virtual bool _LineTo(double x, double y) = 0;
        virtual bool _CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
        virtual bool _Close() = 0;

    protected:
        ~ISimpleGraphicsPath() = default;
    };

}  // namespace NSFonts
