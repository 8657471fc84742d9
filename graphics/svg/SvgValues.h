#pragma once
// SVG value grammars: tokens, number lists, lengths with their units,
// opacities, colours (with the named-colour table), url(#id) references and
// transform lists, and the 3 x 3 matrix of the SVG code.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/Truncate.h"

namespace XmlUtils
{
    class CXmlNode;
}

namespace SVG
{

    // Unit codes of a length suffix.
    enum Unit : int
    {
        UnitEm = 0,
        UnitPx = 2,
        UnitPt = 3,
        UnitCm = 5,
        UnitMm = 6,
        UnitIn = 7,
        UnitPercent = 8,
        UnitUser = 9
    };

    // Colour values besides 0x00BBGGRR.
    constexpr int kColorNotSet = -1;
    constexpr int kColorNone = -2;
    constexpr int kColorGroupUnset = -3;

    // A 3 x 3 matrix row by row, applied to column vectors:
    // x' = m[0][0] x + m[0][1] y + m[0][2], y' = m[1][0] x + m[1][1] y + m[1][2].
    struct Matrix
    {
        double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        Matrix() = default;
        // The SVG matrix(a, b, c, d, e, f).
        static Matrix Make(double a, double b, double c, double d, double e, double f);
        // this = this x other (the full product).
        void Multiply(const Matrix& other);
        void Apply(double& x, double& y) const;
        // The rotation by angle (radians) about (x, y), in row-vector form:
        // a point maps to (x m00 + y m10 + m20, x m01 + y m11 + m21).
        static Matrix RotationAbout(double x, double y, double angle);
    };

    struct ViewBox
    {
        int width = 0;
        int height = 0;
        int minX = 0;
        int minY = 0;
        bool set = false;
    };

    struct UnitContext
    {
        bool set = false;
        int width = 0;
        int height = 0;
        ViewBox viewBox;
        double scaleX = 1;
        double scaleY = 1;
        double diagonalScale = 1;
        double fontSize = 0;
        double offsetX = 0;
        double offsetY = 0;

        // axis 1 horizontal, -1 vertical; any other value converts nothing.
        double Convert(double value, int unit, int axis) const;
        double ConvertLength(double value, int unit) const;
        void Setup(int w, int h, const ViewBox& box);
    };

    // The text from pos up to the next delimiter; pos moves past it, -1 at the end.
    std::wstring NextToken(const std::wstring& text, const std::wstring& delimiters, long& pos);
    // Appends the numbers of the text; true when the list is not empty.
    bool ParseNumberList(const std::wstring& text, std::vector<double>& list);
    // A real number at the start of the text (blanks before it skipped); 0
    // when there is none or it is out of range.
    double ToNumber(const std::wstring& text);
    double ParseLengthNumber(const std::wstring& text);
    int ParseUnit(const std::wstring& text);
    double ParseOpacity(const std::wstring& text);
    double ParseFraction(const std::wstring& text);

    double ReadLength(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units, int axis);
    double ReadCoordinate(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units, int axis);
    double ReadWidth(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units);
    double ParseWidth(const std::wstring& text, const UnitContext& units);

    int ParseColor(const std::wstring& text);
    int ParseHexColor(const std::wstring& text);
    int ParseRgbColor(const std::wstring& text);
    std::wstring ParseReference(const std::wstring& text);
    bool ResolveReference(std::wstring& text);

    bool ParseTransformList(const std::wstring& text, const UnitContext& units, Matrix& matrix);
    Matrix ParseTransform(const std::wstring& item, const UnitContext& units);

    // The colour keywords (name -> 0x00BBGGRR).
    const std::map<std::wstring, int>& NamedColors();

    // Every space (U+0020) of the text removed.
    std::wstring RemoveSpaces(const std::wstring& text);
    // A double taken to an int with saturation (0 for not-a-number).
    inline int ClampToInt(double value) { return NSGraphics::TruncateToInt32(value); }

}  // namespace SVG
