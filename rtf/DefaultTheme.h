#pragma once
// The theme part every written DOCX package needs.
#include <string>

// Writes the theme part file: the XML declaration and the owner's theme text,
// which is first set to the built-in default theme when it is empty (the
// owner keeps that text). The path is tidied as a part path first. False when
// the file could not be written completely (nothing is left at the path then).
[[nodiscard]] bool WriteDefaultTheme(std::wstring& themeText, const std::wstring& path);

// The built-in default theme ("Office Theme").
const std::wstring& DefaultThemeXml();
