#pragma once
// VML value types: the vectors, matrix and polygons of VML attributes with
// their text forms, fixed-point fractions, table limits, and the parsed
// "style" attribute (CCssStyle with its CCssProperty list), and the path
// text (CVmlPath).

#include "ooxml/simpletypes/SimpleTypes_Base.h"

#include <memory>
#include <vector>

namespace SimpleTypes::Vml
{
    // A fraction written as a decimal (0..1) or as an integer with "f"
    // (65536ths).
    class CVml_1_65536
    {
    public:
        CVml_1_65536() = default;
        explicit CVml_1_65536(const std::wstring& s) { ParseValue(s); }
        double ParseValue(std::wstring_view s);
        std::wstring ValueToString() const;
        double GetValue() const { return m_dValue; }
        void SetValue(double d) { m_dValue = d; }

    protected:
        double m_dValue = 0;
    };

    class CVml_Vector2D
    {
    public:
        CVml_Vector2D() = default;
        CVml_Vector2D(int x, int y) : m_nX(x), m_nY(y) {}
        explicit CVml_Vector2D(const std::wstring& s) { ParseValue(s); }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        int GetX() const { return m_nX; }
        int GetY() const { return m_nY; }
        void SetValue(int x, int y) { m_nX = x, m_nY = y; }

    protected:
        int m_nX = 0;
        int m_nY = 0;
    };

    class CVml_Vector2D_F
    {
    public:
        CVml_Vector2D_F() = default;
        explicit CVml_Vector2D_F(const std::wstring& s) { ParseValue(s); }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        double GetX() const { return m_dX; }
        double GetY() const { return m_dY; }
        void SetValue(double x, double y) { m_dX = x, m_dY = y; }

    protected:
        double m_dX = 0;
        double m_dY = 0;
    };

    // Each component a length (bare numbers are points); prints the points.
    class CVml_Vector2D_Units : public CVml_Vector2D_F
    {
    public:
        CVml_Vector2D_Units() = default;
        explicit CVml_Vector2D_Units(const std::wstring& s) { ParseValue(s); }
        void ParseValue(std::wstring_view s) override;
    };

    // Two fractions (CVml_1_65536) separated by ",".
    class CVml_Vector2D_1_65536 : public CVml_Vector2D_F
    {
    public:
        CVml_Vector2D_1_65536() = default;
        explicit CVml_Vector2D_1_65536(const std::wstring& s) { ParseValue(s); }
        void ParseValue(std::wstring_view s) override;
    };

    // Two percentages "x%,y%".
    class CVml_Vector2D_Percentage : public CVml_Vector2D_F
    {
    public:
        CVml_Vector2D_Percentage() = default;
        explicit CVml_Vector2D_Percentage(const std::wstring& s) { ParseValue(s); }
        void ParseValue(std::wstring_view s) override;
        std::wstring ValueToString() const override;
    };

    // Two components, each a length in points or a percentage.
    class CVml_Vector2D_Units_Or_Percentage : public CVml_Vector2D_F
    {
    public:
        CVml_Vector2D_Units_Or_Percentage() = default;
        explicit CVml_Vector2D_Units_Or_Percentage(const std::wstring& s) { ParseValue(s); }
        void ParseValue(std::wstring_view s) override;
        std::wstring ValueToString() const override;
        bool IsXinPoints() const { return m_bUnitsX; }
        bool IsYinPoints() const { return m_bUnitsY; }

    protected:
        bool m_bUnitsX = true;
        bool m_bUnitsY = true;
    };

    class CVml_Vector3D
    {
    public:
        CVml_Vector3D() = default;
        explicit CVml_Vector3D(const std::wstring& s) { ParseValue(s); }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        int GetX() const { return m_nX; }
        int GetY() const { return m_nY; }
        int GetZ() const { return m_nZ; }
        void SetValue(int x, int y, int z) { m_nX = x, m_nY = y, m_nZ = z; }

    protected:
        int m_nX = 0;
        int m_nY = 0;
        int m_nZ = 0;
    };

    // As CVml_Vector3D, but nothing is read unless the text holds a ",".
    class CVml_Vector3D_65536 : public CVml_Vector3D
    {
    public:
        CVml_Vector3D_65536() = default;
        explicit CVml_Vector3D_65536(const std::wstring& s) { ParseValue(s); }
        void ParseValue(std::wstring_view s) override;
    };

    // sxx, sxy, syx, syy, px, py.
    class CVml_Matrix
    {
    public:
        CVml_Matrix() = default;
        explicit CVml_Matrix(const std::wstring& s) { ParseValue(s); }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        double m_dSxx = 1, m_dSxy = 0, m_dSyx = 0, m_dSyy = 1, m_dPx = 0, m_dPy = 0;
    };

    // Integer points written "x,y,x,y,...".
    class CVml_Polygon2D
    {
    public:
        CVml_Polygon2D() = default;
        explicit CVml_Polygon2D(const std::wstring& s) { ParseValue(s); }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        std::vector<std::pair<int, int>> m_arrPoints;
    };

    // Points with lengths; printed with a separator between points.
    class CVml_Polygon2D_Units
    {
    public:
        CVml_Polygon2D_Units() = default;
        explicit CVml_Polygon2D_Units(const std::wstring& s, wchar_t separator = L' ') : m_wcSeparator(separator)
        {
            ParseValue(s);
        }
        virtual void ParseValue(std::wstring_view s);
        virtual std::wstring ValueToString() const;
        std::vector<std::pair<double, double>> m_arrPoints;
        wchar_t m_wcSeparator = L' ';
    };

    // Lengths separated by spaces (bare numbers are points).
    class CVml_TableLimits
    {
    public:
        CVml_TableLimits() = default;
        explicit CVml_TableLimits(const std::wstring& s) { ParseList(s); }
        int ParseList(std::wstring_view s);
        // The limits of "o:tablelimits", appended to the list.
        void ParseValue(std::wstring_view s) { ParseList(s); }
        void ParseValueChars(const wchar_t* p) { ParseList(p ? std::wstring_view(p) : std::wstring_view()); }
        std::wstring ValueToString() const;
        std::vector<double> m_arrLimits;
    };

    template<int D = 0>
    class CVml_TableProperties : public CSimpleType<int, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CVml_TableProperties)
        int ParseValue(std::wstring& s) override { return this->m_eValue = Num::ReadInt32(s); }
        std::wstring ValueToString() const override { return Num::IntToString(this->m_eValue); }
    };

    // ------------------------------------------------------------------
    // The "style" attribute.
    // ------------------------------------------------------------------
    enum ECssPropertyKind : int
    {
        cssptUnknownProperty = 0,
        cssptFlip = 1000,
        cssptHeight = 1001,
        cssptLeft = 1002,
        cssptMarginBottom = 1003,
        cssptMarginLeft = 1004,
        cssptMarginRight = 1005,
        cssptMarginTop = 1006,
        cssptMsoPositionHorizontal = 1007,
        cssptMsoPositionHorizontalRelative = 1008,
        cssptMsoPositionVertical = 1009,
        cssptMsoPositionVerticalRelative = 1010,
        cssptMsoWrapDistanceBottom = 1011,
        cssptMsoWrapDistanceLeft = 1012,
        cssptMsoWrapDistanceRight = 1013,
        cssptMsoWrapDistanceTop = 1014,
        cssptMsoWrapEdited = 1015,
        cssptMsoWrapStyle = 1016,
        cssptPosition = 1017,
        cssptRotation = 1018,
        cssptTop = 1019,
        cssptVisibility = 1020,
        cssptWidth = 1021,
        cssptZIndex = 1022,
        cssptMsoWidthPercent = 1023,
        cssptMsoHeightPercent = 1024,
        cssptDirection = 1100,
        cssptLayoutFlow = 1101,
        cssptMsoDirectionAlt = 1102,
        cssptMsoFitShapeToText = 1103,
        cssptMsoFitTextToShape = 1104,
        cssptMsoLayoutFlowAlt = 1105,
        cssptMsoNextTextbox = 1106,
        cssptMsoRotate = 1107,
        cssptMsoTextScale = 1108,
        cssptVTextAnchor = 1109,
        cssptFont = 1200,
        cssptFontFamily = 1201,
        cssptFontSize = 1202,
        cssptFontStyle = 1203,
        cssptFontVariant = 1204,
        cssptFontWeight = 1205,
        cssptMsoTextShadow = 1206,
        cssptTextDecoration = 1207,
        cssptVRotateLetters = 1208,
        cssptVSameLetterHeights = 1209,
        cssptVTextAlign = 1210,
        cssptVTextKern = 1211,
        cssptVTextReverse = 1212,
        cssptVTextSpacingMode = 1213,
        cssptVTextSpacing = 1214,
        cssptHTextAlign = 1215
    };

    enum ECssLengthUnit : int
    {
        cssunitsAuto = 0,
        cssunitsAbsolute = 1,  // points
        cssunitsPercent = 2,
        cssunitsNone = 3  // plain number
    };

    struct CCssLength
    {
        int unit;
        double value;
    };
    struct CCssZIndex
    {
        int type;  // 0 auto, 1 number
        int value;
    };

    class CCssProperty
    {
    public:
        CCssProperty();
        explicit CCssProperty(std::wstring_view sDeclaration) : CCssProperty() { ParseProperty(sDeclaration); }

        // name:value; sets the kind (0 when not recognised) and the value.
        void ParseProperty(std::wstring_view sDeclaration);
        int GetType() const { return m_eType; }

        // The value forms; which one is valid follows from the kind.
        bool GetFlag() const { return m_oValue.flag != 0; }
        int GetEnum() const { return m_oValue.eValue; }
        const CCssLength& GetLength() const { return m_oValue.length; }
        double GetNumber() const { return m_oValue.number; }
        const CCssZIndex& GetZIndex() const { return m_oValue.zindex; }
        std::wstring GetText() const { return std::wstring(m_oValue.text); }

        // Value readers, one per value form.
        void ParseFlip(std::wstring_view s);
        void ParseLength(std::wstring_view s);
        void ParseNumber(std::wstring_view s);
        void ParseFlag(std::wstring_view s);
        void ParseRotation(std::wstring_view s);
        void ParseZIndex(std::wstring_view s);
        void ParseText(std::wstring_view s);
        void ParseEnum(std::wstring_view s);  // the keyword table of the kind

    private:
        int m_eType = 0;
        union
        {
            unsigned char flag;
            int eValue;
            CCssLength length;
            double number;
            CCssZIndex zindex;
            wchar_t text[128];
        } m_oValue;
    };

    // Drops spaces, control characters, surrogates and U+FFFE/U+FFFF.
    std::wstring StripBlanksAndInvalidChars(std::wstring_view s);

    class CCssStyle
    {
    public:
        CCssStyle() = default;
        explicit CCssStyle(const std::wstring& s) { SetValue(s); }
        CCssStyle& operator=(const std::wstring& s)
        {
            SetValue(s);
            return *this;
        }

        // Drops the properties, keeps the text, parses it; returns the text.
        std::wstring SetValue(const std::wstring& s);
        std::wstring ParseValueChars(const wchar_t* p) { return SetValue(std::wstring(p ? p : L"")); }
        std::wstring ValueToString() const { return m_sCss; }
        bool ParseStyles();

        std::wstring m_sCss;
        std::vector<std::shared_ptr<CCssProperty>> m_arrProperties;
    };

    // A VML path text ("m0,0l10,10e"), kept unchanged.
    class CVmlPath : public CStringValue
    {
    public:
        CVmlPath() = default;
        explicit CVmlPath(const std::wstring& s) : CStringValue(s) {}
        CVmlPath& operator=(const std::wstring& s)
        {
            SetValue(s);
            return *this;
        }
    };
}
