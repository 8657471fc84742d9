#include "ooxml/common/ColorTables.h"

#include <algorithm>

// Generated from the default indexed palette of SpreadsheetML (64 entries).
namespace NSCommon::Colors
{
    const std::wstring_view IndexedColorsARGB[64] = {
        L"00000000", L"00FFFFFF", L"00FF0000", L"0000FF00", L"000000FF", L"00FFFF00", L"00FF00FF", L"0000FFFF",
        L"00000000", L"00FFFFFF", L"00FF0000", L"0000FF00", L"000000FF", L"00FFFF00", L"00FF00FF", L"0000FFFF",
        L"00800000", L"00008000", L"00000080", L"00808000", L"00800080", L"00008080", L"00C0C0C0", L"00808080",
        L"009999FF", L"00993366", L"00FFFFCC", L"00CCFFFF", L"00660066", L"00FF8080", L"000066CC", L"00CCCCFF",
        L"00000080", L"00FF00FF", L"00FFFF00", L"0000FFFF", L"00800080", L"00800000", L"00008080", L"000000FF",
        L"0000CCFF", L"00CCFFFF", L"00CCFFCC", L"00FFFF99", L"0099CCFF", L"00FF99CC", L"00CC99FF", L"00FFCC99",
        L"003366FF", L"0033CCCC", L"0099CC00", L"00FFCC00", L"00FF9900", L"00FF6600", L"00666699", L"00969696",
        L"00003366", L"00339966", L"00003300", L"00333300", L"00993300", L"00993366", L"00333399", L"00333333",
    };
    const std::wstring_view PaletteColorsRGB[56] = {
        L"000000", L"FFFFFF", L"FF0000", L"00FF00", L"0000FF", L"FFFF00", L"FF00FF", L"00FFFF", L"800000", L"008000",
        L"000080", L"808000", L"800080", L"008080", L"C0C0C0", L"808080", L"9999FF", L"993366", L"FFFFCC", L"CCFFFF",
        L"660066", L"FF8080", L"0066CC", L"CCCCFF", L"000080", L"FF00FF", L"FFFF00", L"00FFFF", L"800080", L"800000",
        L"008080", L"0000FF", L"00CCFF", L"CCFFFF", L"CCFFCC", L"FFFF99", L"99CCFF", L"FF99CC", L"CC99FF", L"FFCC99",
        L"3366FF", L"33CCCC", L"99CC00", L"FFCC00", L"FF9900", L"FF6600", L"666699", L"969696", L"003366", L"339966",
        L"003300", L"333300", L"993300", L"993366", L"333399", L"333333",
    };
    const std::wstring_view FixedColorsARGB[8] = {
        L"00000000", L"00FFFFFF", L"00FF0000", L"0000FF00", L"000000FF", L"00FFFF00", L"00FF00FF", L"0000FFFF",
    };
    const std::wstring_view LineColorsByPosition[56] = {
        L"9999FF", L"993366", L"FFFFCC", L"CCFFFF", L"660066", L"FF8080", L"0066CC", L"CCCCFF", L"000080", L"FF00FF",
        L"FFFF00", L"00FFFF", L"800080", L"800000", L"008080", L"0000FF", L"00CCFF", L"CCFFFF", L"CCFFCC", L"FFFF99",
        L"99CCFF", L"FF99CC", L"CC99FF", L"FFCC99", L"3366FF", L"33CCCC", L"99CC00", L"FFCC00", L"FF9900", L"FF6600",
        L"666699", L"969696", L"003366", L"339966", L"003300", L"333300", L"993300", L"993366", L"333399", L"333333",
        L"000000", L"FFFFFF", L"FF0000", L"00FF00", L"0000FF", L"FFFF00", L"FF00FF", L"00FFFF", L"800000", L"008000",
        L"000080", L"808000", L"800080", L"008080", L"C0C0C0", L"808080",
    };
    const std::wstring_view FillColorsByPosition[110] = {
        L"000080", L"FF00FF", L"FFFF00", L"00FFFF", L"800080", L"800000", L"008080", L"0000FF", L"00CCFF", L"CCFFFF",
        L"CCFFCC", L"FFFF99", L"99CCFF", L"FF99CC", L"CC99FF", L"FFCC99", L"3366FF", L"33CCCC", L"99CC00", L"FFCC00",
        L"FF9900", L"FF6600", L"666699", L"969696", L"003366", L"339966", L"003300", L"333300", L"993300", L"993366",
        L"333399", L"000000", L"FFFFFF", L"FF0000", L"00FF00", L"0000FF", L"FFFF00", L"FF00FF", L"00FFFF", L"800000",
        L"008000", L"000080", L"808000", L"800080", L"008080", L"C0C0C0", L"808080", L"9999FF", L"993366", L"FFFFCC",
        L"CCFFFF", L"660066", L"FF8080", L"0066CC", L"CCCCFF", L"000080", L"FF00FF", L"FFFF00", L"00FFFF", L"800080",
        L"800000", L"008080", L"0000FF", L"00CCFF", L"CCFFFF", L"CCFFCC", L"FFFF99", L"99CCFF", L"FF99CC", L"CC99FF",
        L"FFCC99", L"3366FF", L"33CCCC", L"99CC00", L"FFCC00", L"FF9900", L"FF6600", L"666699", L"969696", L"003366",
        L"339966", L"003300", L"333300", L"993300", L"993366", L"333399", L"000000", L"FFFFFF", L"FF0000", L"00FF00",
        L"0000FF", L"FFFF00", L"FF00FF", L"00FFFF", L"800000", L"008000", L"000080", L"808000", L"800080", L"008080",
        L"C0C0C0", L"808080", L"9999FF", L"993366", L"FFFFCC", L"CCFFFF", L"660066", L"FF8080", L"0066CC", L"CCCCFF",
    };
    const std::wstring_view SchemeColorNames[18] = {
        L"accent1", L"accent2",  L"accent3", L"accent4", L"accent5", L"accent6", L"bg1", L"bg2", L"dk1",
        L"dk2",     L"folHlink", L"hlink",   L"lt1",     L"lt2",     L"none",    L"tx1", L"tx2", L"phClr",
    };

    const uint32_t PaletteRgb[64] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
        0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
        0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
        0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
        0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
        0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

    namespace
    {
        struct Keyword
        {
            std::wstring_view name;
            std::wstring_view value;
        };
        // Sorted by name for binary search.
        constexpr Keyword kKeywords[16] = {
            {L"aqua", L"#00ffff"},   {L"black", L"#000000"}, {L"blue", L"#0000ff"},   {L"fuchsia", L"#ff00ff"},
            {L"gray", L"#808080"},   {L"green", L"#008000"}, {L"lime", L"#00ff00"},   {L"maroon", L"#800000"},
            {L"navy", L"#000080"},   {L"olive", L"#808000"}, {L"purple", L"#800080"}, {L"red", L"#ff0000"},
            {L"silver", L"#c0c0c0"}, {L"teal", L"#008080"},  {L"white", L"#FFFFFF"},  {L"yellow", L"#ffff00"},
        };
    }

    const std::wstring_view* BasicColorKeywordNames() noexcept
    {
        static const std::wstring_view names[16] = {
            kKeywords[0].name,  kKeywords[1].name,  kKeywords[2].name,  kKeywords[3].name,
            kKeywords[4].name,  kKeywords[5].name,  kKeywords[6].name,  kKeywords[7].name,
            kKeywords[8].name,  kKeywords[9].name,  kKeywords[10].name, kKeywords[11].name,
            kKeywords[12].name, kKeywords[13].name, kKeywords[14].name, kKeywords[15].name,
        };
        return names;
    }

    std::wstring_view LookupBasicColorKeyword(std::wstring_view text) noexcept
    {
        const auto it = std::lower_bound(std::begin(kKeywords), std::end(kKeywords), text,
                                         [](const Keyword& k, std::wstring_view t) { return k.name < t; });
        if (it != std::end(kKeywords) && it->name == text) return it->value;
        return text;
    }

    std::vector<std::wstring> PaletteToIndexedColors(const std::vector<std::wstring>& recordColors)
    {
        std::vector<std::wstring> result;
        result.reserve(8 + recordColors.size());
        for (const std::wstring_view c : FixedColorsARGB)
            result.emplace_back(c);
        result.insert(result.end(), recordColors.begin(), recordColors.end());
        return result;
    }

    bool IndexedColorToRgb(int index, unsigned char& red, unsigned char& green, unsigned char& blue) noexcept
    {
        uint32_t rgb;
        if (index >= 0 && index < 64)
            rgb = PaletteRgb[index];
        else if (index == 64)
            rgb = 0x000000;
        else if (index == 65)
            rgb = 0xFFFFFF;
        else
            return false;
        red = static_cast<unsigned char>(rgb >> 16);
        green = static_cast<unsigned char>(rgb >> 8);
        blue = static_cast<unsigned char>(rgb);
        return true;
    }
}
