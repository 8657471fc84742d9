#pragma once
// The pixel cap of this library's image decoders, for programs that link the
// library: an image larger than the cap (width x height) is refused before
// anything is allocated. Process-wide task state: a task may lower it, and the
// task reset (ResetImagePixelCap, registered at start-up) puts the default
// back.
#include <cstdint>

#include "graphics/Export.h"

namespace NSGraphics
{
    GRAPHICS_EXPORT uint64_t GetImagePixelCap();
    GRAPHICS_EXPORT void SetImagePixelCap(uint64_t maxPixels);
    GRAPHICS_EXPORT void ResetImagePixelCap();
}
