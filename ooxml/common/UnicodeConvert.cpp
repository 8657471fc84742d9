#include "ooxml/common/UnicodeConvert.h"

namespace NSCommon
{
    namespace
    {
        constexpr char32_t kReplacement = 0xFFFD;

        constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
        constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
        constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

        // Writes one code point below 0x110000 as UTF-16; false when it does
        // not fit (nothing written).
        bool PutUtf16(char32_t c, char16_t*& target, char16_t* targetEnd)
        {
            if (c < 0x10000)
            {
                if (target >= targetEnd) return false;
                *target++ = char16_t(c);
                return true;
            }
            if (targetEnd - target < 2) return false;
            c -= 0x10000;
            *target++ = char16_t(0xD800 + (c >> 10));
            *target++ = char16_t(0xDC00 + (c & 0x3FF));
            return true;
        }
    }

    EUnicodeResult ConvertUtf16ToUtf8(const char16_t*& source, const char16_t* sourceEnd, uint8_t*& target,
                                      uint8_t* targetEnd, bool lenient)
    {
        EUnicodeResult result = UnicodeOk;
        while (source < sourceEnd)
        {
            const char16_t* start = source;
            char32_t c = *source++;
            if (IsHighSurrogate(c))
            {
                if (source >= sourceEnd)
                {
                    source = start;
                    result = UnicodeSourceExhausted;
                    break;
                }
                if (IsLowSurrogate(*source))
                    c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*source++) - 0xDC00);
                else if (!lenient)
                {
                    source = start;
                    result = UnicodeSourceIllegal;
                    break;
                }
            }
            else if (IsLowSurrogate(c) && !lenient)
            {
                source = start;
                result = UnicodeSourceIllegal;
                break;
            }

            const int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            if (targetEnd - target < bytes)
            {
                source = start;
                result = UnicodeTargetExhausted;
                break;
            }
            static constexpr uint8_t kLead[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
            for (int i = bytes - 1; i > 0; --i)
            {
                target[i] = uint8_t(0x80 | (c & 0x3F));
                c >>= 6;
            }
            target[0] = uint8_t(kLead[bytes] | c);
            target += bytes;
        }
        return result;
    }

    EUnicodeResult ConvertUtf32ToUtf16(const char32_t*& source, const char32_t* sourceEnd, char16_t*& target,
                                       char16_t* targetEnd, bool lenient)
    {
        EUnicodeResult result = UnicodeOk;
        while (source < sourceEnd)
        {
            const char32_t* start = source;
            char32_t c = *source++;
            if (IsSurrogate(c))
            {
                if (!lenient)
                {
                    source = start;
                    result = UnicodeSourceIllegal;
                    break;
                }
                c = kReplacement;
            }
            else if (c > 0x10FFFF)
            {
                if (!lenient)
                {
                    result = UnicodeSourceIllegal;
                    continue;
                }
                c = kReplacement;
            }
            if (!PutUtf16(c, target, targetEnd))
            {
                source = start;
                result = UnicodeTargetExhausted;
                break;
            }
        }
        return result;
    }

    EUnicodeResult ConvertUtf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd, char16_t*& target,
                                      char16_t* targetEnd, bool lenient)
    {
        EUnicodeResult result = UnicodeOk;
        while (source < sourceEnd)
        {
            const uint8_t lead = *source;
            int length;
            if (lead < 0x80)
                length = 1;
            else if (lead >= 0xC2 && lead <= 0xDF)
                length = 2;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4;
            else
            {
                result = UnicodeSourceIllegal;
                break;
            }
            if (sourceEnd - source < length)
            {
                result = UnicodeSourceExhausted;
                break;
            }

            // The second byte's range depends on the lead byte.
            bool wellFormed = true;
            if (length > 1)
            {
                const uint8_t second = source[1];
                uint8_t low = 0x80, high = 0xBF;
                if (lead == 0xE0)
                    low = 0xA0;
                else if (lead == 0xED)
                    high = 0x9F;
                else if (lead == 0xF0)
                    low = 0x90;
                else if (lead == 0xF4)
                    high = 0x8F;
                wellFormed = second >= low && second <= high;
                for (int i = 2; wellFormed && i < length; ++i)
                    wellFormed = source[i] >= 0x80 && source[i] <= 0xBF;
            }
            if (!wellFormed)
            {
                result = UnicodeSourceIllegal;
                break;
            }

            static constexpr uint8_t kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
            char32_t c = lead & kLeadMask[length];
            for (int i = 1; i < length; ++i)
                c = (c << 6) | (source[i] & 0x3F);

            if (IsSurrogate(c) || c > 0x10FFFF)
            {
                if (!lenient)
                {
                    result = UnicodeSourceIllegal;
                    break;
                }
                c = kReplacement;
            }
            if (!PutUtf16(c, target, targetEnd))
            {
                result = UnicodeTargetExhausted;
                break;
            }
            source += length;
        }
        return result;
    }
}
