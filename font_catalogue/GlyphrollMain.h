#pragma once
// The program run of glyphroll: options, font collection, generator.
#include <string>
#include <vector>

// args holds every command-line argument, the program's path included.
// Returns the exit code: 0, or 1 (with a message on stderr and nothing
// written) when an option value is malformed.
int RunGlyphroll(const std::vector<std::wstring>& args);
