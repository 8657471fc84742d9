// Decodes fuzz bytes with the image codec layer. The first byte picks the
// image type code (0 tries every decoder); a decoded image is then expanded
// to 24 bits and resampled to a tiny size, which walks its palette and alpha.
#include <cstddef>
#include <cstdint>

#include "platform/imagecodecs/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint32_t kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20};
    if (size < 1) return 0;
    // Keep single decodes quick: 4 Mi pixels is plenty to reach every path.
    NSImageCodecs::SetMaxPixels(1u << 22);
    const uint32_t type = kTypes[data[0] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    NSImageCodecs::CImage image;
    if (!image.Decode(data + 1, size - 1, type)) return 0;
    NSImageCodecs::CImage copy = image;
    (void)copy.ExpandTo24();
    (void)image.Resample(3, 2);
    return 0;
}
