#pragma once
// The driver's one door to the office file-format checker: what a file
// really is, whatever its name says, and whether it carries macros.
#include <string>

namespace NSConverter
{
    struct DetectedFormat
    {
        bool recognised = false;
        int format = 0;
        bool macroEnabled = false;
        std::wstring documentID;
    };

    DetectedFormat DetectFileFormat(const std::wstring& path);
}
