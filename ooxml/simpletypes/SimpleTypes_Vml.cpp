#include "ooxml/simpletypes/SimpleTypes_Vml.h"

#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"
#include "ooxml/simpletypes/SimpleTypes_Tables.h"
#include "platform/bedrock/XmlEscape.h"

#include <cstdint>
#include <cstring>

namespace SimpleTypes::Vml
{
    namespace
    {
        // Text before and after the first ","; the whole text and nothing when
        // there is none.
        void SplitComma(std::wstring_view s, std::wstring_view& a, std::wstring_view& b, bool& hasComma)
        {
            const std::size_t p = s.find(L',');
            hasComma = (p != std::wstring_view::npos);
            a = hasComma ? s.substr(0, p) : s;
            b = hasComma ? s.substr(p + 1) : std::wstring_view();
        }

        // Decimal integer of a part with every at sign removed.
        int IntNoAt(std::wstring_view s)
        {
            wchar_t buf[64];
            std::size_t n = 0;
            for (wchar_t c : s)
            {
                if (c == L'@') continue;
                if (n == std::size(buf))
                    break;  // digits beyond this never change a clamped 32-bit value's sign or limit
                buf[n++] = c;
            }
            return Num::ReadInt32(std::wstring_view(buf, n));
        }

        double Points(std::wstring_view s)
        {
            CPoint p;
            p.Parse(s, 1);
            return p.GetValue();
        }

        double Percent(std::wstring_view s)
        {
            CPercentage p;
            std::wstring c(s);
            return p.ParseValue(c);
        }

        std::wstring D(double d) { return Num::DoubleToString(d); }
        std::wstring I(long long v) { return Num::IntToString(v); }

        // Reads "x,y" with read (each part: before the first comma, and after
        // it); both are 0 for the empty text. Where yAfterCommaOnly, a text
        // without a comma leaves y at 0.
        template<class T, class Read>
        void ParsePair(std::wstring_view s, T& x, T& y, Read read, bool yAfterCommaOnly = false)
        {
            x = y = 0;
            if (s.empty()) return;
            std::wstring_view a, b;
            bool comma;
            SplitComma(s, a, b, comma);
            x = read(a);
            if (comma || !yAfterCommaOnly) y = read(b);
        }

        double ReadDouble(std::wstring_view s) { return Num::ReadDouble(s); }
    }

    double CVml_1_65536::ParseValue(std::wstring_view s)
    {
        if (s.empty()) return m_dValue;
        if (s.back() == L'f')
        {
            int v = Num::ReadInt32(s.substr(0, s.size() - 1));
            v = v < 0 ? 0 : (v > 65536 ? 65536 : v);
            m_dValue = v / 65536.0;
        }
        else
        {
            const double v = Num::ReadDouble(s);
            m_dValue = v < 0 ? 0 : (v > 1 ? 1 : v);
        }
        return m_dValue;
    }

    std::wstring CVml_1_65536::ValueToString() const { return D(m_dValue); }

    void CVml_Vector2D::ParseValue(std::wstring_view s) { ParsePair(s, m_nX, m_nY, IntNoAt); }

    std::wstring CVml_Vector2D::ValueToString() const { return I(m_nX) + L"," + I(m_nY); }

    void CVml_Vector2D_F::ParseValue(std::wstring_view s) { ParsePair(s, m_dX, m_dY, ReadDouble); }

    std::wstring CVml_Vector2D_F::ValueToString() const { return D(m_dX) + L"," + D(m_dY); }

    void CVml_Vector2D_Units::ParseValue(std::wstring_view s) { ParsePair(s, m_dX, m_dY, Points); }

    void CVml_Vector2D_1_65536::ParseValue(std::wstring_view s)
    {
        ParsePair(s, m_dX, m_dY, [](std::wstring_view p) { return CVml_1_65536().ParseValue(p); });
    }

    void CVml_Vector2D_Percentage::ParseValue(std::wstring_view s) { ParsePair(s, m_dX, m_dY, Percent, true); }

    std::wstring CVml_Vector2D_Percentage::ValueToString() const { return D(m_dX) + L"%," + D(m_dY) + L"%"; }

    void CVml_Vector2D_Units_Or_Percentage::ParseValue(std::wstring_view s)
    {
        m_dX = m_dY = 0;
        m_bUnitsX = m_bUnitsY = true;
        std::wstring_view a, b;
        bool comma;
        SplitComma(s, a, b, comma);
        if (s.empty() || !comma) return;
        auto part = [](std::wstring_view p, double& v, bool& units)
        {
            units = p.find(L'%') == std::wstring_view::npos;
            v = units ? Points(p) : Percent(p);
        };
        part(a, m_dX, m_bUnitsX);
        part(b, m_dY, m_bUnitsY);
    }

    std::wstring CVml_Vector2D_Units_Or_Percentage::ValueToString() const
    {
        return D(m_dX) + (m_bUnitsX ? L"pt," : L"%,") + D(m_dY) + (m_bUnitsY ? L"pt" : L"%");
    }

    void CVml_Vector3D::ParseValue(std::wstring_view s)
    {
        m_nX = m_nY = m_nZ = 0;
        if (s.empty()) return;
        std::wstring_view a, rest, b, c;
        bool comma, comma2;
        SplitComma(s, a, rest, comma);
        SplitComma(rest, b, c, comma2);
        m_nX = IntNoAt(a);
        m_nY = IntNoAt(b);
        m_nZ = IntNoAt(c);
    }

    std::wstring CVml_Vector3D::ValueToString() const { return I(m_nX) + L"," + I(m_nY) + L"," + I(m_nZ); }

    void CVml_Vector3D_65536::ParseValue(std::wstring_view s)
    {
        m_nX = m_nY = m_nZ = 0;
        std::wstring_view a, rest, b, c;
        bool comma, comma2;
        SplitComma(s, a, rest, comma);
        if (!comma) return;
        m_nX = IntNoAt(a);
        SplitComma(rest, b, c, comma2);
        if (!comma2) return;
        m_nY = IntNoAt(b);
        m_nZ = IntNoAt(c);
    }

    void CVml_Matrix::ParseValue(std::wstring_view s)
    {
        double* fields[6] = {&m_dSxx, &m_dSxy, &m_dSyx, &m_dSyy, &m_dPx, &m_dPy};
        const double defaults[6] = {1, 0, 0, 1, 0, 0};
        for (int i = 0; i < 6; ++i)
            *fields[i] = defaults[i];
        for (int i = 0; i < 6 && !s.empty(); ++i)
        {
            std::wstring_view a, b;
            bool comma;
            SplitComma(s, a, b, comma);
            if (!a.empty()) *fields[i] = Num::ReadDouble(a);
            if (!comma) break;
            s = b;
        }
    }

    std::wstring CVml_Matrix::ValueToString() const
    {
        return D(m_dSxx) + L"," + D(m_dSxy) + L"," + D(m_dSyx) + L"," + D(m_dSyy) + L"," + D(m_dPx) + L"," + D(m_dPy);
    }

    void CVml_Polygon2D::ParseValue(std::wstring_view s)
    {
        m_arrPoints.clear();
        while (!s.empty())
        {
            std::wstring_view x, rest, y, after;
            bool comma, comma2;
            SplitComma(s, x, rest, comma);
            if (!comma) break;
            SplitComma(rest, y, after, comma2);
            m_arrPoints.emplace_back(IntNoAt(x), IntNoAt(y));
            if (!comma2) break;
            s = after;
        }
    }

    std::wstring CVml_Polygon2D::ValueToString() const
    {
        std::wstring out;
        for (std::size_t i = 0; i < m_arrPoints.size(); ++i)
        {
            if (i) out += L",";
            out += I(m_arrPoints[i].first) + L"," + I(m_arrPoints[i].second);
        }
        return out;
    }

    void CVml_Polygon2D_Units::ParseValue(std::wstring_view s)
    {
        // Numbers separated by commas or blanks, taken two by two.
        m_arrPoints.clear();
        std::vector<double> numbers;
        std::size_t i = 0;
        while (i < s.size())
        {
            while (i < s.size() && (s[i] == L',' || Num::IsSpace(s[i])))
                ++i;
            std::size_t j = i;
            while (j < s.size() && s[j] != L',' && !Num::IsSpace(s[j]))
                ++j;
            if (j > i)
            {
                std::wstring part;
                for (wchar_t c : s.substr(i, j - i))
                    if (c != L'@') part.push_back(c);
                numbers.push_back(Points(part));
            }
            i = j;
        }
        for (std::size_t k = 0; k + 1 < numbers.size(); k += 2)
            m_arrPoints.emplace_back(numbers[k], numbers[k + 1]);
    }

    std::wstring CVml_Polygon2D_Units::ValueToString() const
    {
        std::wstring out;
        for (std::size_t i = 0; i < m_arrPoints.size(); ++i)
        {
            if (i) out.push_back(m_wcSeparator);
            out += D(m_arrPoints[i].first) + L"," + D(m_arrPoints[i].second);
        }
        return out;
    }

    int CVml_TableLimits::ParseList(std::wstring_view s)
    {
        std::size_t i = 0;
        while (i < s.size())
        {
            while (i < s.size() && s[i] == L' ')
                ++i;
            std::size_t j = i;
            while (j < s.size() && s[j] != L' ')
                ++j;
            if (j > i) m_arrLimits.push_back(Points(s.substr(i, j - i)));
            i = j;
        }
        return 0;
    }

    std::wstring CVml_TableLimits::ValueToString() const
    {
        std::wstring out;
        for (std::size_t i = 0; i < m_arrLimits.size(); ++i)
        {
            if (i) out.push_back(L' ');
            out += D(m_arrLimits[i]) + L"pt";
        }
        return out;
    }

    // ---------------------------------------------------------------------------
    // The "style" attribute.
    // ---------------------------------------------------------------------------
    namespace
    {
// clang-format off
#define ST_CSS_NAMES(X)                                                                                                \
    X(cssptFlip, 1000, L"flip")                                                                                        \
    X(cssptHeight, 1001, L"height")                                                                                    \
    X(cssptLeft, 1002, L"left")                                                                                        \
    X(cssptMarginBottom, 1003, L"margin-bottom")                                                                       \
    X(                 cssptMarginLeft, 1004, L"margin-left")                                                          \
    X(cssptMarginRight, 1005, L"margin-right")                                                                         \
    X(cssptMarginTop, 1006, L"margin-top")                                                                             \
    X(cssptMsoPositionHorizontal, 1007, L"mso-position-horizontal")                                                    \
    X(                   cssptMsoPositionHorizontalRelative, 1008,                                                                               L"mso-position-horizontal-relative")\
    X(cssptMsoPositionVertical, 1009, L"mso-position-vertical")                                                        \
    X(cssptMsoPositionVerticalRelative, 1010,                                                                                 L"mso-position-vertical-relative")\
    X(cssptMsoWrapDistanceBottom, 1011, L"mso-wrap-distance-bottom")                                                   \
    X(cssptMsoWrapDistanceLeft, 1012, L"mso-wrap-distance-left")                                                       \
    X(cssptMsoWrapDistanceRight, 1013,                                                                                        L"mso-wrap-distance-right")\
    X(cssptMsoWrapDistanceTop, 1014, L"mso-wrap-distance-top")                                                         \
    X(                                                               cssptMsoWrapEdited, 1015, L"mso-wrap-edited")     \
    X(cssptMsoWrapStyle, 1016, L"mso-wrap-style")                                                                      \
    X(cssptPosition, 1017, L"position")                                                                                \
    X(cssptRotation, 1018, L"rotation")                                                                                \
    X(                                                  cssptTop, 1019,                                                                                                         L"top")\
    X(cssptVisibility, 1020, L"visibility")                                                                            \
    X(cssptWidth, 1021, L"width")                                                                                      \
    X(cssptZIndex, 1022, L"z-index")                                                                                   \
    X(cssptMsoWidthPercent, 1023, L"mso-width-percent")                                                                \
    X(                                     cssptMsoHeightPercent, 1024, L"mso-height-percent")                         \
    X(cssptDirection, 1100, L"direction")                                                                              \
    X(cssptLayoutFlow, 1101, L"layout-flow")                                                                           \
    X(cssptMsoDirectionAlt, 1102,                                                                                             L"mso-direction-alt")\
    X(cssptMsoFitShapeToText, 1103, L"mso-fit-shape-to-text")                                                          \
    X(cssptMsoFitTextToShape, 1104, L"mso-fit-text-to-shape")                                                          \
    X(                                                                cssptMsoLayoutFlowAlt, 1105,                                                                                            L"mso-layout-flow-alt")\
    X(cssptMsoNextTextbox, 1106, L"mso-next-textbox")                                                                  \
    X(cssptMsoRotate, 1107,                                                                                                   L"mso-rotate")\
    X(cssptMsoTextScale, 1108, L"mso-text-scale")                                                                      \
    X(cssptVTextAnchor, 1109, L"v-text-anchor")                                                                        \
    X(                                                                              cssptFont, 1200, L"font")          \
    X(cssptFontFamily, 1201, L"font-family")                                                                           \
    X(cssptFontSize, 1202, L"font-size")                                                                               \
    X(cssptFontStyle, 1203,                                                                                                   L"font-style")\
    X(cssptFontVariant, 1204,                                                                                                 L"font-variant")\
    X(cssptFontWeight, 1205, L"font-weight")                                                                           \
    X(cssptMsoTextShadow, 1206, L"mso-text-shadow")                                                                    \
    X(cssptTextDecoration, 1207, L"text-decoration")                                                                   \
    X(                                                                         cssptVRotateLetters, 1208, L"v-rotate-letters")\
    X(cssptVSameLetterHeights, 1209,                                                                                          L"v-same-letter-heights")\
    X(cssptVTextAlign, 1210, L"v-text-align")                                                                          \
    X(cssptVTextKern, 1211, L"v-text-kern")                                                                            \
    X(cssptVTextReverse, 1212,                                                                                                L"v-text-reverse")\
    X(cssptVTextSpacingMode, 1213,                                                                                            L"v-text-spacing-mode")\
    X(cssptVTextSpacing, 1214,                                                                                                L"v-text-spacing")\
    X(cssptHTextAlign, 1215,                                                                                                  L"text-align")
        // clang-format on
        SIMPLETYPES_SPEC(kCssNames, ST_CSS_NAMES, , 0, L"")

#define ST_CSS_FLIP(X) X(a, 0, L"x") X(b, 1, L"y") X(c, 2, L"xy") X(d, 3, L"yx")
        SIMPLETYPES_SPEC(kCssFlip, ST_CSS_FLIP, , -1, L"")
// clang-format off
#define ST_CSS_POSH(X)                                                                                                 \
    X(a, 0, L"absolute")                                                                                               \
    X(b, 1, L"left")                                                                                                   \
    X(c, 2, L"center")                                                                                                 \
    X(d, 3, L"right")                                                                                                  \
    X(e, 4, L"inside")                                                                                                 \
    X(f, 5, L"outside")
        // clang-format on
        SIMPLETYPES_SPEC(kCssPosH, ST_CSS_POSH, , 0, L"")
// clang-format off
#define ST_CSS_POSHREL(X)                                                                                              \
    X(a, 0, L"margin")                                                                                                 \
    X(b, 1, L"page")                                                                                                   \
    X(c, 2, L"text")                                                                                                   \
    X(d, 3, L"char")                                                                                                   \
    X(e, 4, L"left-margin-area")                                                                                       \
    X(f, 5, L"right-margin-area")
        // clang-format on
        SIMPLETYPES_SPEC(kCssPosHRel, ST_CSS_POSHREL, , 2, L"")
// clang-format off
#define ST_CSS_POSV(X)                                                                                                 \
    X(a, 0, L"absolute")                                                                                               \
    X(b, 1, L"top")                                                                                                    \
    X(c, 2, L"center")                                                                                                 \
    X(d, 3, L"bottom")                                                                                                 \
    X(e, 4, L"inside")                                                                                                 \
    X(f, 5, L"outside")
        // clang-format on
        SIMPLETYPES_SPEC(kCssPosV, ST_CSS_POSV, , 0, L"")
// clang-format off
#define ST_CSS_POSVREL(X)                                                                                              \
    X(a, 0, L"margin")                                                                                                 \
    X(b, 1, L"page")                                                                                                   \
    X(c, 2, L"text")                                                                                                   \
    X(d, 3, L"line")                                                                                                   \
    X(e, 4, L"top-margin-area")                                                                                        \
    X(f, 5, L"bottom-margin-area")
        // clang-format on
        SIMPLETYPES_SPEC(kCssPosVRel, ST_CSS_POSVREL, , 2, L"")
#define ST_CSS_WRAPSTYLE(X) X(a, 0, L"square") X(b, 1, L"none")
        SIMPLETYPES_SPEC(kCssWrapStyle, ST_CSS_WRAPSTYLE, , 0, L"")
#define ST_CSS_POSITION(X) X(a, 0, L"static") X(b, 1, L"absolute") X(c, 2, L"relative")
        SIMPLETYPES_SPEC(kCssPosition, ST_CSS_POSITION, , 1, L"")
#define ST_CSS_VISIBILITY(X) X(a, 0, L"hidden") X(b, 1, L"inherit")
        SIMPLETYPES_SPEC(kCssVisibility, ST_CSS_VISIBILITY, , 1, L"")
#define ST_CSS_DIRECTION(X) X(a, 0, L"ltr") X(b, 1, L"rtl")
        SIMPLETYPES_SPEC(kCssDirection, ST_CSS_DIRECTION, , 0, L"")
// clang-format off
#define ST_CSS_LAYOUTFLOW(X)                                                                                           \
    X(a, 0, L"horizontal")                                                                                             \
    X(b, 1, L"vertical")                                                                                               \
    X(c, 2, L"vertical-ideographic")                                                                                   \
    X(d, 3, L"horizontal-ideographic")
        // clang-format on
        SIMPLETYPES_SPEC(kCssLayoutFlow, ST_CSS_LAYOUTFLOW, , 0, L"")
#define ST_CSS_ROTATE(X) X(a, 0, L"0") X(b, 90, L"90") X(c, 180, L"180") X(d, -90, L"-90")
        SIMPLETYPES_SPEC(kCssRotate, ST_CSS_ROTATE, , 0, L"")
// clang-format off
#define ST_CSS_TEXTANCHOR(X)                                                                                           \
    X(a, 0, L"top")                                                                                                    \
    X(b, 1, L"middle")                                                                                                 \
    X(c, 2, L"bottom")                                                                                                 \
    X(d, 3, L"top-center")                                                                                             \
    X(e, 4, L"middle-center")                                                                                          \
    X(f, 5, L"bottom-center")                                                                                          \
    X(g, 6, L"top-baseline")                                                                                           \
    X(h, 7, L"bottom-baseline")                                                                                        \
    X(i, 8, L"top-center-baseline")                                                                                    \
    X(j, 9, L"bottom-center-baseline")
        // clang-format on
        SIMPLETYPES_SPEC(kCssTextAnchor, ST_CSS_TEXTANCHOR, , 0, L"")
#define ST_CSS_FONTSTYLE(X) X(a, 0, L"normal") X(b, 1, L"italic") X(c, 2, L"oblique")
        SIMPLETYPES_SPEC(kCssFontStyle, ST_CSS_FONTSTYLE, , 0, L"")
#define ST_CSS_FONTVARIANT(X) X(a, 0, L"normal") X(b, 1, L"small-caps")
        SIMPLETYPES_SPEC(kCssFontVariant, ST_CSS_FONTVARIANT, , 0, L"")
// clang-format off
#define ST_CSS_FONTWEIGHT(X)                                                                                           \
    X(a, 0, L"normal")                                                                                                 \
    X(b, 1, L"lighter")                                                                                                \
    X(c, 100, L"100")                                                                                                  \
    X(d, 200, L"200")                                                                                                  \
    X(e, 300, L"300")                                                                                                  \
    X(f, 400, L"400")                                                                                                  \
    X(g, 500, L"500")                                                                                                  \
    X(h, 550, L"bold")                                                                                                 \
    X(i, 600, L"600")                                                                                                  \
    X(j, 700, L"700")                                                                                                  \
    X(k, 750, L"bolder")                                                                                               \
    X(l, 800, L"800")                                                                                                  \
    X(m, 900, L"900")
        // clang-format on
        SIMPLETYPES_SPEC(kCssFontWeight, ST_CSS_FONTWEIGHT, , 0, L"")
// clang-format off
#define ST_CSS_TEXTDECORATION(X)                                                                                       \
    X(a, 0, L"none")                                                                                                   \
    X(b, 1, L"underline")                                                                                              \
    X(c, 2, L"overline")                                                                                               \
    X(d, 3, L"line-through")                                                                                           \
    X(e, 4, L"blink")
        // clang-format on
        SIMPLETYPES_SPEC(kCssTextDecoration, ST_CSS_TEXTDECORATION, , 0, L"")
// clang-format off
#define ST_CSS_TEXTALIGN(X)                                                                                            \
    X(a, 0, L"left")                                                                                                   \
    X(b, 1, L"right")                                                                                                  \
    X(c, 2, L"center")                                                                                                 \
    X(d, 3, L"justify")                                                                                                \
    X(e, 4, L"letter-justify")                                                                                         \
    X(f, 5, L"stretch-justify")
        // clang-format on
        SIMPLETYPES_SPEC(kCssTextAlign, ST_CSS_TEXTALIGN, , 0, L"")
#define ST_CSS_SPACINGMODE(X) X(a, 0, L"tightening") X(b, 1, L"tracking")
        SIMPLETYPES_SPEC(kCssSpacingMode, ST_CSS_SPACINGMODE, , 0, L"")

        const KeywordSpec* EnumSpecOf(int kind)
        {
            switch (kind)
            {
                case cssptMsoPositionHorizontal: return &kCssPosH;
                case cssptMsoPositionHorizontalRelative: return &kCssPosHRel;
                case cssptMsoPositionVertical: return &kCssPosV;
                case cssptMsoPositionVerticalRelative: return &kCssPosVRel;
                case cssptMsoWrapStyle: return &kCssWrapStyle;
                case cssptPosition: return &kCssPosition;
                case cssptVisibility: return &kCssVisibility;
                case cssptDirection: return &kCssDirection;
                case cssptLayoutFlow: return &kCssLayoutFlow;
                case cssptMsoRotate: return &kCssRotate;
                case cssptVTextAnchor: return &kCssTextAnchor;
                case cssptFontStyle: return &kCssFontStyle;
                case cssptFontVariant: return &kCssFontVariant;
                case cssptFontWeight: return &kCssFontWeight;
                case cssptTextDecoration: return &kCssTextDecoration;
                case cssptVTextAlign:
                case cssptHTextAlign: return &kCssTextAlign;
                case cssptVTextSpacingMode: return &kCssSpacingMode;
                default: return nullptr;
            }
        }
    }

    std::wstring StripBlanksAndInvalidChars(std::wstring_view s)
    {
        std::wstring out;
        out.reserve(s.size());
        for (wchar_t c : s)
        {
            // Blanks, and what XML cannot hold or UTF-16 holds as two units, go.
            const uint32_t u = static_cast<uint32_t>(c);
            if (u > 0x20 && u <= 0xFFFF && XmlUtils::IsXmlChar(u)) out.push_back(c);
        }
        return out;
    }

    CCssProperty::CCssProperty() { std::memset(&m_oValue, 0, sizeof(m_oValue)); }

    void CCssProperty::ParseProperty(std::wstring_view decl)
    {
        m_eType = cssptUnknownProperty;
        const std::size_t colon = decl.find(L':');
        if (colon == std::wstring_view::npos) return;
        const std::wstring name = StripBlanksAndInvalidChars(decl.substr(0, colon));
        const std::wstring_view value = decl.substr(colon + 1);
        if (name.size() <= 2) return;
        int kind;
        if (!KeywordFind(kCssNames, name, kind)) return;
        m_eType = kind;
        switch (kind)
        {
            case cssptFlip: ParseFlip(value); break;
            case cssptHeight:
            case cssptLeft:
            case cssptMarginBottom:
            case cssptMarginLeft:
            case cssptMarginRight:
            case cssptMarginTop:
            case cssptTop:
            case cssptWidth: ParseLength(value); break;
            case cssptMsoWrapDistanceBottom:
            case cssptMsoWrapDistanceLeft:
            case cssptMsoWrapDistanceRight:
            case cssptMsoWrapDistanceTop:
            case cssptMsoWidthPercent:
            case cssptMsoHeightPercent:
            case cssptMsoTextScale:
            case cssptFontSize:
            case cssptVTextSpacing: ParseNumber(value); break;
            case cssptMsoWrapEdited:
            case cssptMsoFitShapeToText:
            case cssptMsoFitTextToShape:
            case cssptMsoTextShadow:
            case cssptVRotateLetters:
            case cssptVSameLetterHeights:
            case cssptVTextKern:
            case cssptVTextReverse: ParseFlag(value); break;
            case cssptRotation: ParseRotation(value); break;
            case cssptZIndex: ParseZIndex(value); break;
            case cssptMsoDirectionAlt:
            case cssptMsoLayoutFlowAlt: m_oValue.eValue = 0; break;
            case cssptMsoNextTextbox:
            case cssptFont:
            case cssptFontFamily: ParseText(value); break;
            default: ParseEnum(value); break;
        }
    }

    void CCssProperty::ParseEnum(std::wstring_view s)
    {
        if (const KeywordSpec* spec = EnumSpecOf(m_eType)) m_oValue.eValue = KeywordParse(*spec, s, m_oValue.eValue, 0);
    }

    void CCssProperty::ParseFlip(std::wstring_view s)
    {
        int v;
        if (KeywordFind(kCssFlip, s, v))
            m_oValue.eValue = v;
        else
            m_eType = cssptUnknownProperty;
    }

    void CCssProperty::ParseFlag(std::wstring_view s)
    {
        m_oValue.flag = (s == L"true" || s == L"t" || s == L"1") ? 1 : 0;
    }

    void CCssProperty::ParseNumber(std::wstring_view s) { m_oValue.number = Num::ReadDouble(s); }

    void CCssProperty::ParseRotation(std::wstring_view s)
    {
        double v = Num::ReadDouble(s);
        if (s.find(L"fd") != std::wstring_view::npos)
            v /= 6000;
        else
        {
            const std::size_t f = s.find(L'f');
            if (f != std::wstring_view::npos && f == s.size() - 1) v *= 1.0 / 65536;
        }
        m_oValue.number = v;
    }

    void CCssProperty::ParseLength(std::wstring_view s)
    {
        auto before = [&](std::size_t p) { return Num::ReadDouble(s.substr(0, p)); };
        std::size_t p;
        if (s.find(L"auto") != std::wstring_view::npos)
        {
            m_oValue.length.unit = cssunitsAuto;
            return;
        }
        if ((p = s.find(L"in")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p) * 72};
            return;
        }
        if ((p = s.find(L"cm")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p) * 72 / 2.54};
            return;
        }
        if ((p = s.find(L"mm")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p) * 72 / 10 / 2.54};
            return;
        }
        if (s.find(L"em") != std::wstring_view::npos || s.find(L"ex") != std::wstring_view::npos) return;
        if ((p = s.find(L"pt")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p)};
            return;
        }
        if ((p = s.find(L"pc")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p) * 12};
            return;
        }
        if ((p = s.find(L'%')) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsPercent, before(p)};
            return;
        }
        if ((p = s.find(L"px")) != std::wstring_view::npos)
        {
            m_oValue.length = {cssunitsAbsolute, before(p) * 3 * 0.25};
            return;
        }
        m_oValue.length = {cssunitsNone, Num::ReadDouble(s)};
    }

    void CCssProperty::ParseZIndex(std::wstring_view s)
    {
        if (s == L"auto")
        {
            m_oValue.zindex.type = 0;
            return;
        }
        m_oValue.zindex.type = 1;
        m_oValue.zindex.value = Num::ReadInt32(s);
    }

    void CCssProperty::ParseText(std::wstring_view s)
    {
        // At most 127 UTF-16 code units are kept.
        std::size_t units = 0;
        for (wchar_t c : s)
            units += ((unsigned long)c > 0xFFFF) ? 2 : 1;
        if (units > 127) return;
        std::size_t i = 0;
        for (; i < s.size(); ++i)
            m_oValue.text[i] = s[i];
        m_oValue.text[i] = 0;
    }

    std::wstring CCssStyle::SetValue(const std::wstring& s)
    {
        m_arrProperties.clear();
        m_sCss = s;
        ParseStyles();
        return m_sCss;
    }

    bool CCssStyle::ParseStyles()
    {
        std::wstring_view rest(m_sCss);
        while (!rest.empty())
        {
            const std::size_t semi = rest.find(L';');
            const std::wstring_view decl = semi == std::wstring_view::npos ? rest : rest.substr(0, semi);
            rest = semi == std::wstring_view::npos ? std::wstring_view() : rest.substr(semi + 1);
            auto prop = std::make_shared<CCssProperty>(decl);
            if (prop->GetType() != cssptUnknownProperty) m_arrProperties.push_back(std::move(prop));
        }
        return true;
    }
}
