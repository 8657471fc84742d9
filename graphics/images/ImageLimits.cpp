#include "graphics/images/ImageLimits.h"

#include "platform/imagecodecs/ImageCodecs.h"

namespace NSGraphics
{
    uint64_t GetImagePixelCap() { return NSImageCodecs::GetMaxPixels(); }
    void SetImagePixelCap(uint64_t maxPixels) { NSImageCodecs::SetMaxPixels(maxPixels); }
    void ResetImagePixelCap() { NSImageCodecs::ResetMaxPixels(); }
}
