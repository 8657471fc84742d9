#pragma once
// VML values read from composite attribute texts: the text-box inset and the
// handle position.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes::Vml
{
    // "inset" of v:textbox: left, top, right, bottom in points.
    class CVml_TextBoxInset
    {
    public:
        CVml_TextBoxInset() = default;
        explicit CVml_TextBoxInset(const std::wstring& s) { ParseValue(s.c_str()); }

        // All four become 0; then every "@" is removed and the text is split
        // at each "," and each " " (", " thus gives an empty token); the
        // first four tokens are lengths (a number with an optional unit,
        // bare numbers in points; an empty token is 0).
        void ParseValue(std::wstring_view s);
        void ParseValueChars(const wchar_t* p) { ParseValue(p ? std::wstring_view(p) : std::wstring_view()); }

        double m_dLeft = 0;
        double m_dTop = 0;
        double m_dRight = 0;
        double m_dBottom = 0;
    };

    // "position" of v:h: an x and a y, each a number, a formula reference
    // ("@n"), an adjust value reference ("#n") or a keyword.
    class CVml_Vector2D_Position
    {
    public:
        enum EKind : int
        {
            kindNumber = 0,
            kindFormula = 1,
            kindAdjust = 2,
            kindCenter = 3,
            kindTopLeft = 4,
            kindBottomRight = 5
        };

        CVml_Vector2D_Position() = default;
        explicit CVml_Vector2D_Position(const std::wstring& s) { ParseValue(s.c_str()); }

        // Splits the text at its first comma into x and y; a text without a
        // comma sets nothing.
        void ParseValue(std::wstring_view s);
        void ParseValueChars(const wchar_t* p) { ParseValue(p ? std::wstring_view(p) : std::wstring_view()); }
        // One coordinate (bX: x, else y), spaces removed first.
        void ParseComponent(std::wstring_view s, bool bX);

        int m_nKindX = kindNumber;
        std::wstring m_sRefX;
        double m_dX = 0;
        int m_nKindY = kindNumber;
        std::wstring m_sRefY;
        double m_dY = 0;
    };
}
