#pragma once
// ADAPTER: the path of a legacy custom shape built from RTF geometry belongs
// to the shape catalogue (the legacy shape of a type and its path builder);
// this stand-in answers until the catalogue serves it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace RtfUtils
{
    // The VML path of a legacy custom shape made from RTF geometry: the shape
    // type, the geometry size, the adjust values (unset ones as INT32_MIN),
    // the path kind (INT32_MIN when unset), the vertices and the segment
    // codes. Empty when no path results.
    std::wstring LegacyShapeVmlPath(int32_t shapeType, int32_t width, int32_t height, const int32_t adjust[10],
                                    int32_t pathKind, const std::vector<std::pair<int32_t, int32_t>>& points,
                                    const std::vector<int32_t>& segments);
}
