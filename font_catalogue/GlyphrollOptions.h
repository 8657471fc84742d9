#pragma once
// Command line of the font catalogue generator.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CGlyphrollOptions
{
    bool useSystem = false;
    std::vector<std::wstring> inputs;  // folders whose files are catalogued
    std::wstring allFonts;             // native "AllFonts.js"
    std::wstring allFontsWeb;          // web "AllFonts.js"
    std::wstring outputWeb;            // folder of the numbered web copies
    std::wstring images;               // folder of the thumbnails
    std::wstring selection;            // "font_selection.bin"
    int32_t fontFormat = 3;
    // "--web-key=<32 hexadecimal digits>": the 16 bytes that scramble the
    // start of each web font copy; the catalogue's built-in key when absent.
    std::array<uint8_t, 16> webKey;
    // The message for a malformed option value that cannot be ignored (empty
    // when the command line is usable).
    std::wstring error;

    CGlyphrollOptions();
};

// Parses every "--name=value" argument; others and unknown names are ignored.
// A malformed "--web-key" value sets `error`.
CGlyphrollOptions ParseGlyphrollOptions(const std::vector<std::wstring>& args);

// Removes a trailing double quote, then one trailing "\" or "/", then a
// leading double quote.
std::wstring CleanPathValue(std::wstring value);
