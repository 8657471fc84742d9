#pragma once
// Number parsing and printing in the C locale, independent of the process
// locale. The *Prefix parsers behave like the C library's atoi/wcstod: leading
// blanks skipped, an optional sign, the longest number that follows, 0 when
// there is none. The Try* parsers accept only a whole text that is a number.
#include <cstdint>
#include <string>
#include <string_view>

namespace NSNumbers
{
    // The value of a hexadecimal digit (either case), -1 for any other character.
    constexpr int HexDigitValue(char32_t c)
    {
        return (c >= '0' && c <= '9')   ? static_cast<int>(c - '0')
               : (c >= 'a' && c <= 'f') ? static_cast<int>(c - 'a' + 10)
               : (c >= 'A' && c <= 'F') ? static_cast<int>(c - 'A' + 10)
                                        : -1;
    }

    // 32-bit integer like _wtoi, clamped to [INT32_MIN, INT32_MAX] on overflow.
    int32_t ToInt32(std::wstring_view text);
    int32_t ToInt32(std::string_view text);
    // 64-bit integer, clamped.
    int64_t ToInt64(std::wstring_view text);
    int64_t ToInt64(std::string_view text);
    // Unsigned 32-bit: negative gives 0, overflow gives UINT32_MAX.
    uint32_t ToUInt32(std::wstring_view text);
    uint32_t ToUInt32(std::string_view text);
    // Double like wcstod in the C locale (decimal, exponent, "inf", "nan");
    // out-of-range values become +-HUGE_VAL or 0.
    double ToDouble(std::wstring_view text);
    double ToDouble(std::string_view text);
    // The same, also giving the characters the number took, leading blanks
    // included (0 when the text does not start with a number).
    double ToDouble(std::wstring_view text, size_t& consumed);

    // Whole-text parsers (no blanks, optional leading "-" or "+"); false on
    // anything else or on overflow (value then untouched).
    [[nodiscard]] bool TryParseInt32(std::wstring_view text, int32_t& value);
    [[nodiscard]] bool TryParseInt32(std::string_view text, int32_t& value);
    [[nodiscard]] bool TryParseInt64(std::wstring_view text, int64_t& value);
    [[nodiscard]] bool TryParseInt64(std::string_view text, int64_t& value);
    [[nodiscard]] bool TryParseUInt32(std::wstring_view text, uint32_t& value);
    [[nodiscard]] bool TryParseUInt32(std::string_view text, uint32_t& value);
    [[nodiscard]] bool TryParseDouble(std::wstring_view text, double& value);
    [[nodiscard]] bool TryParseDouble(std::string_view text, double& value);
    // Hexadecimal digits only (no prefix, no sign); false past 32 bits.
    [[nodiscard]] bool TryParseHex(std::wstring_view text, uint32_t& value);
    [[nodiscard]] bool TryParseHex(std::string_view text, uint32_t& value);
    // Leading hexadecimal digits, 0 when none; clamped to UINT32_MAX.
    uint32_t HexToUInt32(std::wstring_view text);

    // Decimal text.
    std::wstring ToWString(int64_t value);
    std::string ToString(int64_t value);
    std::wstring ToWStringU(uint64_t value);
    // Shortest text that reads back to the same value when significantDigits
    // is 0; otherwise at most that many significant digits (1..17), trailing
    // zeros dropped. Plain notation where the exponent is between -5 and 16,
    // else "1e+20" style. NaN gives "nan", infinities "inf"/"-inf".
    std::wstring DoubleToWString(double value, int significantDigits = 0);
    std::string DoubleToString(double value, int significantDigits = 0);
    // Fixed notation with exactly decimals digits after the point.
    std::wstring DoubleToWStringFixed(double value, int decimals);
    // Upper-case (or lower-case) hexadecimal, zero-padded to at least digits.
    std::wstring ToHexW(uint64_t value, int digits = 0, bool upper = true);
    std::string ToHex(uint64_t value, int digits = 0, bool upper = true);
}
