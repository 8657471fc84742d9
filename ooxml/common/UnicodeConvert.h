#pragma once
// Conversions between the Unicode encoding forms over caller-given buffers,
// with a result code, for readers and writers that fill fixed buffers.
//
// Each function converts from [source, sourceEnd) into [target, targetEnd)
// and advances both pointers past what it converted. On a result other than
// UnicodeOk the source pointer stands on the offending character (except
// where noted), and nothing of that character has been written.
#include <cstdint>

namespace NSCommon
{
    enum EUnicodeResult : int
    {
        UnicodeOk = 0,               // the whole source was converted
        UnicodeSourceExhausted = 1,  // a sequence is cut off by the end of the source
        UnicodeTargetExhausted = 2,  // the next character does not fit into the target
        UnicodeSourceIllegal = 3     // a malformed sequence or a value Unicode excludes
    };

    // A surrogate pair gives one code point (1 to 4 bytes). A high surrogate
    // at the end of the source: UnicodeSourceExhausted. An unpaired
    // surrogate: UnicodeSourceIllegal when strict; lenient, it is encoded as
    // it is (three bytes).
    EUnicodeResult ConvertUtf16ToUtf8(const char16_t*& source, const char16_t* sourceEnd, uint8_t*& target,
                                      uint8_t* targetEnd, bool lenient);

    // Values from 0x10000 become surrogate pairs. Surrogate values:
    // UnicodeSourceIllegal when strict (conversion stops), U+FFFD when
    // lenient. Values above 0x10FFFF: when strict the result becomes
    // UnicodeSourceIllegal, the value is skipped and conversion goes on;
    // lenient, U+FFFD.
    EUnicodeResult ConvertUtf32ToUtf16(const char32_t*& source, const char32_t* sourceEnd, char16_t*& target,
                                       char16_t* targetEnd, bool lenient);

    // Well-formed UTF-8 only (no overlong forms, no lead bytes 0xC0, 0xC1 or
    // above 0xF4, the restricted second bytes after 0xE0, 0xED, 0xF0 and
    // 0xF4): anything else is UnicodeSourceIllegal. A sequence cut off by
    // the end of the source: UnicodeSourceExhausted. Well-formed UTF-8 holds
    // no surrogate values and nothing above 0x10FFFF, so lenient changes
    // nothing here.
    EUnicodeResult ConvertUtf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd, char16_t*& target,
                                      char16_t* targetEnd, bool lenient);
}
