#include "platform/bedrock/Random.h"

#include <mutex>
#include <random>

namespace NSRandom
{
    namespace
    {
        // xoshiro256** seeded through splitmix64: fast and well distributed; not for
        // secrets.
        struct Generator
        {
            uint64_t s[4] = {0, 0, 0, 0};

            static uint64_t SplitMix(uint64_t& x)
            {
                uint64_t z = (x += 0x9E3779B97F4A7C15ull);
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                return z ^ (z >> 31);
            }

            void Seed(uint64_t seed)
            {
                for (uint64_t& v : s)
                    v = SplitMix(seed);
            }

            static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

            uint64_t Next()
            {
                const uint64_t result = Rotl(s[1] * 5, 7) * 9;
                const uint64_t t = s[1] << 17;
                s[2] ^= s[0];
                s[3] ^= s[1];
                s[1] ^= s[2];
                s[0] ^= s[3];
                s[2] ^= t;
                s[3] = Rotl(s[3], 45);
                return result;
            }
        };

        std::mutex g_mutex;
        Generator g_generator;
        bool g_seeded = false;
        IRandomSource* g_source = nullptr;

        uint64_t SystemSeed()
        {
            std::random_device device;
            return (static_cast<uint64_t>(device()) << 32) ^ device();
        }

        uint64_t NextLocked()
        {
            if (g_source) return g_source->Next();
            if (!g_seeded)
            {
                g_generator.Seed(SystemSeed());
                g_seeded = true;
            }
            return g_generator.Next();
        }
    }

    void SetSeed(uint64_t seed)
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_source = nullptr;
        g_generator.Seed(seed);
        g_seeded = true;
    }

    void SetSource(IRandomSource* source)
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_source = source;
        if (!source) g_seeded = false;
    }

    void Reset()
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_source = nullptr;
        g_seeded = false;
    }

    uint64_t NextUInt64()
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        return NextLocked();
    }

    uint32_t NextUInt32() { return static_cast<uint32_t>(NextUInt64() >> 32); }

    uint32_t NextBelow(uint32_t bound)
    {
        if (bound == 0) return 0;
        // Multiply-shift; the tiny bias of a 64-bit source does not matter for ids.
        return static_cast<uint32_t>((static_cast<unsigned __int128>(NextUInt64()) * bound) >> 64);
    }

    void Fill(unsigned char* data, size_t count)
    {
        if (!data) return;
        std::lock_guard<std::mutex> lock(g_mutex);
        for (size_t i = 0; i < count; i += 8)
        {
            uint64_t v = NextLocked();
            for (size_t k = i; k < count && k < i + 8; ++k)
            {
                data[k] = static_cast<unsigned char>(v & 0xFF);
                v >>= 8;
            }
        }
    }

    std::string CreateGuidStringA(bool braces, bool upperCase)
    {
        unsigned char b[16];
        Fill(b, sizeof(b));
        b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
        b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
        const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string out;
        if (braces) out.push_back('{');
        for (int i = 0; i < 16; ++i)
        {
            if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
            out.push_back(digits[b[i] >> 4]);
            out.push_back(digits[b[i] & 0xF]);
        }
        if (braces) out.push_back('}');
        return out;
    }

    std::wstring CreateGuidString(bool braces, bool upperCase)
    {
        const std::string s = CreateGuidStringA(braces, upperCase);
        return std::wstring(s.begin(), s.end());
    }
}
