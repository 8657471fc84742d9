#pragma once
// Small number and Base64 helpers of the legacy document mapping. They print
// in the C locale whatever the process locale is.
#include <string>
#include <string_view>

namespace OOX
{
    // The number as a default-formatted wide stream prints it: general
    // notation, at most six significant digits, no trailing zeros, a full
    // stop as decimal point (12.5, 100, 1.23457e+06, 1e-07).
    std::wstring FormatDoubleText(double value);
    // The number formatted by one printf-style directive ("%.2f", "%g",
    // "%e", with an optional precision); empty for a null format or a
    // directive of another kind.
    std::wstring FormatDoubleByPattern(double value, const wchar_t* format);
    // Standard Base64 (with padding) on one line; empty for no bytes.
    std::wstring EncodeBase64WideText(std::string_view bytes);
}
