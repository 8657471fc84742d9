// ADAPTER (replaced by the shape catalogue's legacy shape of the type and its
// path builder once they are on main): no custom path yet, so a shape with
// vertices keeps the path of its type.
#include "rtf/RtfExternal.h"

namespace RtfUtils
{
    std::wstring LegacyShapeVmlPath(int32_t, int32_t, int32_t, const int32_t*, int32_t,
                                    const std::vector<std::pair<int32_t, int32_t>>&, const std::vector<int32_t>&)
    {
        return std::wstring();
    }
}
