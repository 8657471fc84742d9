#pragma once
// ADAPTER: the services of other subsystems that the RTF converters use,
// behind one small interface. Each function forwards to its owner; see
// RtfExternal.cpp for which owner serves which.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace NSFonts
{
    class IApplicationFonts;
}

namespace RtfUtils
{
    // The character-set name of a Windows code page from the code-page name
    // table; empty when the table has none.
    std::string CodePageCharsetName(int codePage);
    // The ANSI code page of a Windows language identifier (0 when unknown)
    // and its culture name ("en-US"; empty when unknown), from the locale
    // table.
    int LanguageCodePage(int32_t lcid);
    std::wstring LanguageCultureName(int32_t lcid);

    // The bounds of an EMF or WMF file read by the metafile reader of the
    // drawing library: true with the width and height when it reads the file.
    bool MetafileSize(const std::wstring& path, NSFonts::IApplicationFonts* fonts, double& width, double& height);

    // The VML path of a legacy custom shape made from RTF geometry: the shape
    // type, the geometry size, the adjust values (unset ones as INT32_MIN),
    // the path kind (INT32_MIN when unset), the vertices and the segment
    // codes. Empty when no path results.
    std::wstring LegacyShapeVmlPath(int32_t shapeType, int32_t width, int32_t height, const int32_t adjust[10],
                                    int32_t pathKind, const std::vector<std::pair<int32_t, int32_t>>& points,
                                    const std::vector<int32_t>& segments);
}
