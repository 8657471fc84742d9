#pragma once
// Run properties as the text-document binary reader reads them. Only the
// colour fields are declared so far (the reader fills them from a colour
// property of the binary: content-control colours, a colour of the
// settings); SetColorFromRecord turns them into a "w:color" holder.
#include <cstdint>

namespace ComplexTypes::Word
{
    class CColor;
}

namespace BinDocxRW
{
    // The theme attributes of a colour. Empty when Auto and the three set
    // flags are false; index, tint and shade mean nothing while their flag
    // is false.
    struct CBinaryThemeColor
    {
        bool Auto = false;
        uint8_t Color = 0;
        uint8_t Tint = 0;
        uint8_t Shade = 0;
        bool ShadeSet = false;
        bool TintSet = false;
        bool ColorSet = false;
    };

    struct CBinaryRgb
    {
        uint8_t R = 255;
        uint8_t G = 255;
        uint8_t B = 255;
    };

    class CBinaryRunProperties
    {
    public:
        // The colour ("w:color" "w:val"), meaningful when ColorSet.
        CBinaryRgb Color;
        // The theme attributes of "w:color", meaningful when ThemeColorSet.
        CBinaryThemeColor ThemeColor;
        bool ColorSet = false;
        bool ThemeColorSet = false;
    };

    // Sets the holder from the record's colour fields: the components when
    // the colour is set; within the theme block, "auto" (only without
    // components), the theme colour, tint and shade that are set. Members
    // whose fields are clear keep what the holder held.
    void SetColorFromRecord(const CBinaryRunProperties& oRecord, ComplexTypes::Word::CColor& oColor);
}
