#pragma once
// Pseudo-random values that are not secrets (GUIDs, ids). One process-wide
// generator, seeded from the system at first use; tests fix it with SetSeed or
// replace it with SetSource. Never use it for salts, keys or other key
// material.
#include <cstddef>
#include <cstdint>
#include <string>

namespace NSRandom
{
    // A replacement source of 64-bit values.
    class IRandomSource
    {
    public:
        virtual ~IRandomSource() = default;
        virtual uint64_t Next() = 0;
    };

    // Makes the generator deterministic from seed.
    void SetSeed(uint64_t seed);
    // Uses source (not owned) until Reset or another SetSource; null = Reset.
    void SetSource(IRandomSource* source);
    // Back to a generator seeded from the system.
    void Reset();

    uint64_t NextUInt64();
    uint32_t NextUInt32();
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t NextBelow(uint32_t bound);
    void Fill(unsigned char* data, size_t count);

    // A new random (version 4) GUID, e.g. "{0F8FAD5B-D9CB-469F-A165-70867728950E}"
    // (38 characters) with braces and upper case; without braces 36.
    std::wstring CreateGuidString(bool braces = true, bool upperCase = true);
    std::string CreateGuidStringA(bool braces = true, bool upperCase = true);
}
