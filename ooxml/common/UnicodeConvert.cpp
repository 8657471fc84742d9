#include "ooxml/common/UnicodeConvert.h"

#include "platform/bedrock/Unicode.h"

#include <cstring>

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

            unsigned char bytes[4];
            const size_t count = NSUnicode::EncodeUtf8(c, bytes);
            if (size_t(targetEnd - target) < count)
            {
                source = start;
                result = UnicodeTargetExhausted;
                break;
            }
            std::memcpy(target, bytes, count);
            target += count;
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
                                      char16_t* targetEnd, bool /*lenient*/)
    {
        EUnicodeResult result = UnicodeOk;
        while (source < sourceEnd)
        {
            // Well-formedness is the platform decoder's: a sequence it reads as
            // valid is exactly a well-formed one, so no surrogate value and
            // nothing above U+10FFFF gets through (lenient or not).
            const size_t length = NSUnicode::Utf8SequenceLength(*source);
            if (length == 0)
            {
                result = UnicodeSourceIllegal;
                break;
            }
            if (size_t(sourceEnd - source) < length)
            {
                result = UnicodeSourceExhausted;
                break;
            }
            const NSUnicode::Utf8Step step = NSUnicode::DecodeUtf8Step(source, length, 0);
            if (!step.valid)
            {
                result = UnicodeSourceIllegal;
                break;
            }
            const char32_t c = step.codePoint;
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
