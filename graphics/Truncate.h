#pragma once
// The one double-to-int truncation of the graphics code: defined for any value.
#include <cstdint>
#include <limits>

namespace NSGraphics
{

    // v truncated toward zero into 32 bits: a value past either end gives that
    // end, NaN gives 0.
    inline int32_t TruncateToInt32(double v)
    {
        if (!(v == v)) return 0;
        if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }

}  // namespace NSGraphics
