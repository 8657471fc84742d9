#pragma once
// The culture name ("en-US") that text writers give for a Windows language
// identifier.
#include <cstdint>
#include <string>

namespace PPT_FORMAT
{
    // Empty when the identifier is not a known locale.
    std::wstring CultureNameOf(int32_t languageId);
}
