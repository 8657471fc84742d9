// Fuzzes the zlib buffer services: inflating arbitrary bytes into buffers of
// several capacities, and a deflate/inflate round trip of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/bedrock/OfficeUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    static const size_t kCapacities[] = {0, 1, 17, 4096, 1u << 20};
    for (size_t capacity : kCapacities)
    {
        std::unique_ptr<unsigned char[]> out(new unsigned char[capacity ? capacity : 1]);
        size_t produced = 12345;
        (void)NSZip::Decompress(data, size, capacity ? out.get() : nullptr, capacity, produced);
        if (produced > capacity) std::abort();
        COfficeUtils zip;
        size_t length = capacity;
        (void)zip.Uncompress(out.get(), &length, data, size);
        if (length > capacity) std::abort();
    }

    // Round trip.
    const size_t bound = NSZip::CompressBound(size);
    std::unique_ptr<unsigned char[]> packed(new unsigned char[bound ? bound : 1]);
    size_t packedLength = 0;
    if (!NSZip::Compress(data, size, packed.get(), bound, packedLength, static_cast<int>(size % 11) - 1)) std::abort();
    std::unique_ptr<unsigned char[]> back(new unsigned char[size + 1]);
    size_t backLength = 0;
    if (!NSZip::Decompress(packed.get(), packedLength, back.get(), size + 1, backLength) || backLength != size ||
        (size && std::memcmp(back.get(), data, size) != 0))
        std::abort();
    return 0;
}
