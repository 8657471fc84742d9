#pragma once
// The program run of glyphroll: options, font collection, generator.
#include <string>
#include <vector>

// args holds every command-line argument, the program's path included.
// Returns the exit code: 0 when everything asked for was written; 1 (with a
// message on stderr and nothing written) when an option value is malformed;
// 2 when an output could not be written completely (each failure is reported
// on stderr; the other outputs are still made), or when the font library could
// not read any font (then nothing is written).
[[nodiscard]] int RunGlyphroll(const std::vector<std::wstring>& args);
