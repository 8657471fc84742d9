#include "platform/bedrock/Base64.h"

#include <cstdint>

namespace NSBase64
{
    namespace
    {
        constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        constexpr int kLineLength = 76;

        // 6-bit value of a Base64 character, -1 for anything else.
        inline int Value(uint32_t c)
        {
            if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
            if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 26);
            if (c >= '0' && c <= '9') return static_cast<int>(c - '0' + 52);
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        }

        inline bool IsBlank(uint32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

        int64_t EncodedLength(int64_t srcLength, unsigned int flags)
        {
            int64_t chars = (flags & B64_BASE64_FLAG_NOPAD) ? (srcLength * 4 + 2) / 3 : (srcLength + 2) / 3 * 4;
            if (!(flags & B64_BASE64_FLAG_NOCRLF) && chars > 0) chars += (chars - 1) / kLineLength * 2;
            return chars;
        }

        template<typename Ch>
        bool Decode(const Ch* src, int srcLength, unsigned char* dest, int* destLength)
        {
            if (!destLength || srcLength < 0 || (srcLength > 0 && !src)) return false;
            const int capacity = *destLength;
            int written = 0;
            uint32_t bits = 0;
            int bitCount = 0;
            int dataChars = 0;
            bool padding = false;
            for (int i = 0; i < srcLength; ++i)
            {
                const uint32_t c = static_cast<uint32_t>(src[i]);
                if (IsBlank(c)) continue;
                if (c == '=')
                {
                    padding = true;
                    continue;
                }
                const int v = Value(c);
                if (v < 0 || padding) return false;
                ++dataChars;
                bits = (bits << 6) | static_cast<uint32_t>(v);
                bitCount += 6;
                if (bitCount >= 8)
                {
                    bitCount -= 8;
                    if (written >= capacity || !dest) return false;
                    dest[written++] = static_cast<unsigned char>((bits >> bitCount) & 0xFF);
                }
            }
            // One character alone cannot carry a byte.
            if (dataChars % 4 == 1) return false;
            *destLength = written;
            return true;
        }
    }

    int Base64EncodeGetRequiredLength(int srcLength, unsigned int flags)
    {
        if (srcLength < 0) return -1;
        const int64_t n = EncodedLength(srcLength, flags);
        return n > INT32_MAX ? -1 : static_cast<int>(n);
    }

    bool Base64Encode(const unsigned char* src, int srcLength, unsigned char* dest, int* destLength, unsigned int flags)
    {
        if (!destLength || srcLength < 0 || (srcLength > 0 && !src)) return false;
        const int64_t required = EncodedLength(srcLength, flags);
        if (required > *destLength || (required > 0 && !dest)) return false;
        const bool pad = !(flags & B64_BASE64_FLAG_NOPAD);
        const bool breaks = !(flags & B64_BASE64_FLAG_NOCRLF);
        int written = 0;
        int lineChars = 0;
        auto put = [&](char c)
        {
            if (breaks && lineChars == kLineLength)
            {
                dest[written++] = '\r';
                dest[written++] = '\n';
                lineChars = 0;
            }
            dest[written++] = static_cast<unsigned char>(c);
            ++lineChars;
        };
        int i = 0;
        for (; i + 2 < srcLength; i += 3)
        {
            const uint32_t v =
                (static_cast<uint32_t>(src[i]) << 16) | (static_cast<uint32_t>(src[i + 1]) << 8) | src[i + 2];
            put(kAlphabet[(v >> 18) & 63]);
            put(kAlphabet[(v >> 12) & 63]);
            put(kAlphabet[(v >> 6) & 63]);
            put(kAlphabet[v & 63]);
        }
        const int rest = srcLength - i;
        if (rest == 1)
        {
            const uint32_t v = static_cast<uint32_t>(src[i]) << 16;
            put(kAlphabet[(v >> 18) & 63]);
            put(kAlphabet[(v >> 12) & 63]);
            if (pad)
            {
                put('=');
                put('=');
            }
        }
        else if (rest == 2)
        {
            const uint32_t v = (static_cast<uint32_t>(src[i]) << 16) | (static_cast<uint32_t>(src[i + 1]) << 8);
            put(kAlphabet[(v >> 18) & 63]);
            put(kAlphabet[(v >> 12) & 63]);
            put(kAlphabet[(v >> 6) & 63]);
            if (pad) put('=');
        }
        *destLength = written;
        return true;
    }

    int Base64DecodeGetRequiredLength(int srcLength)
    {
        if (srcLength <= 0) return 0;
        return static_cast<int>((static_cast<int64_t>(srcLength) + 3) / 4 * 3);
    }

    bool Base64Decode(const char* src, int srcLength, unsigned char* dest, int* destLength)
    {
        return Decode(reinterpret_cast<const unsigned char*>(src), srcLength, dest, destLength);
    }

    bool Base64Decode(const wchar_t* src, int srcLength, unsigned char* dest, int* destLength)
    {
        return Decode(src, srcLength, dest, destLength);
    }
}
