#pragma once
// The program run of glyphroll: options, font collection, generator.
#include <string>
#include <vector>

// args holds every command-line argument, the program's path included.
// Returns the exit code (always 0).
int RunGlyphroll(const std::vector<std::wstring>& args);
