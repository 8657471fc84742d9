#pragma once
// Constant colour tables shared by the converters of older formats: the
// default indexed palette of SpreadsheetML in several arrangements, scheme
// colour names by index, and the basic colour keywords. Hexadecimal text is
// upper case except in the keyword values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSCommon::Colors
{
    // The default indexed palette: entry n is the RGB (0xRRGGBB) of index n.
    extern const uint32_t PaletteRgb[64];
    // Entry n: "00" + RGB of palette index n (0..63); "00000000", "00FFFFFF", ...
    extern const std::wstring_view IndexedColorsARGB[64];
    // Entry n: RGB of palette index n + 8 (a colour index 8..63 is entry index - 8).
    extern const std::wstring_view PaletteColorsRGB[56];
    // Indexed colours 0..7 as ARGB.
    extern const std::wstring_view FixedColorsARGB[8];
    // Automatic chart line colour for colour position n: indexes 24..63, then 8..23.
    extern const std::wstring_view LineColorsByPosition[56];
    // Automatic chart fill and marker colour for colour position n: indexes
    // 32..62, 0..7, 16..31; entries 55..109 repeat 0..54.
    extern const std::wstring_view FillColorsByPosition[110];
    // Scheme colour names by index: accent1..accent6, bg1, bg2, dk1, dk2,
    // folHlink, hlink, lt1, lt2, none, tx1, tx2, phClr.
    extern const std::wstring_view SchemeColorNames[18];

    // The sixteen basic colour keywords in name order ("aqua" .. "yellow").
    const std::wstring_view* BasicColorKeywordNames() noexcept;
    // The keyword's value ("white" -> "#FFFFFF") on an exact, case-sensitive
    // match of the whole text; otherwise the text unchanged.
    std::wstring_view LookupBasicColorKeyword(std::wstring_view text) noexcept;

    // The colours of a legacy palette record as the list of the indexedColors
    // element: the eight fixed colours, then the record's colours.
    std::vector<std::wstring> PaletteToIndexedColors(const std::vector<std::wstring>& recordColors);

    // RGB of a default indexed colour: 0..63 the palette, 64 black, 65 white;
    // false for any other index.
    bool IndexedColorToRgb(int index, unsigned char& red, unsigned char& green, unsigned char& blue) noexcept;
}
