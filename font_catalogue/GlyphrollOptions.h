#pragma once
// Command line of the font catalogue generator.
#include <cstdint>
#include <string>
#include <vector>

struct CGlyphrollOptions {
  bool useSystem = false;
  std::vector<std::wstring> inputs;  // folders whose files are catalogued
  std::wstring allFonts;             // native "AllFonts.js"
  std::wstring allFontsWeb;          // web "AllFonts.js"
  std::wstring outputWeb;            // folder of the numbered web copies
  std::wstring images;               // folder of the thumbnails
  std::wstring selection;            // "font_selection.bin"
  int32_t fontFormat = 3;
};

// Parses every "--name=value" argument; others and unknown names are ignored.
CGlyphrollOptions ParseGlyphrollOptions(const std::vector<std::wstring>& args);

// Removes a trailing double quote, then one trailing "\" or "/", then a
// leading double quote.
std::wstring CleanPathValue(std::wstring value);
