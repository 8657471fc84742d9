// MNG and JNG animations through libmng: the first frame.
#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    bool DecodeMng(const uint8_t*, size_t, CImage& image)
    {
        image.SetLastError("MNG: not supported");
        return false;
    }
}
