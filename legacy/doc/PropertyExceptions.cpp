#include "legacy/doc/PropertyExceptions.h"

namespace DocFileFormat
{
    int32_t CharacterPropertyExceptions::GetPictureLocation(const CharacterPropertyExceptions* chpx)
    {
        int32_t location = -1;
        if (!chpx) return location;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
        {
            if (sprm.opcode != 0x6A03 && sprm.opcode != 0x6A12 && sprm.opcode != 0x0044) continue;
            const std::vector<uint8_t>& o = sprm.operand;
            location =
                o.size() >= 4
                    ? static_cast<int32_t>(o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<uint32_t>(o[3]) << 24))
                    : 0;
        }
        return location;
    }
}
