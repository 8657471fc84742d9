#pragma once
// Small text routines of the legacy spreadsheet model: number and GUID texts,
// sheet-name texts of 3-D references, colour texts, the decoding of 8-bit
// text by code page, and a lower-case copy. Numbers print in the C locale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace XLS
{
    // value in upper-case hexadecimal, zero-padded to 2 * byteCount digits
    // (byteCount 0 to 4; the width never cuts digits); empty above 4.
    std::wstring IntToHexWString(uint32_t value, unsigned byteCount);
    // The 16 bytes of a stored GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
    std::wstring FormatBracedGuid(const uint8_t bytes[16]);
    // value in the radix (2 to 36; 10 when outside), "-" before negative
    // values; any 32-bit value fits.
    std::string IntToString(int32_t value, int radix);
    // The value of a text of hexadecimal digits (other characters count as 0),
    // in 32-bit arithmetic.
    uint32_t HexTextToInt(std::wstring_view text);

    // The name at the index, or "#REF".
    std::wstring SheetNameByIndex(int16_t index, const std::vector<std::wstring>& names);
    // The sheet part of a 3-D reference: "#REF" for a first index of -1, else
    // the prefix and the sheet name (":" and the last name for a range),
    // enclosed in apostrophes (inner ones doubled) when it needs them.
    std::wstring SheetRangeRefText(int16_t first, int16_t last, const std::vector<std::wstring>& names,
                                   const std::wstring& prefix);

    std::wstring FormatRgbHexText(uint32_t r, uint32_t g, uint32_t b);
    // 0x00RRGGBB -> "RRGGBB".
    std::wstring ColorIntToHexText(uint32_t colour);
    std::wstring FormatArgbHexText(uint32_t r, uint32_t g, uint32_t b, uint32_t a);
    // Bytes red, green, blue, alpha from the lowest -> "AARRGGBB".
    std::wstring RgbaIntToArgbHexText(uint32_t colour);
    std::wstring HexDigits4(uint16_t value);

    // 8-bit text in a Windows code page -> wide text: through the charset
    // name the code page table gives, else the number; code page 0 widens
    // every byte to one character.
    std::wstring CodePageToWide(std::string_view bytes, int codePage);
    // Lower-case copy by the Unicode simple case mapping (never the process
    // locale).
    std::wstring ToLowerCopy(std::wstring_view text);
}
