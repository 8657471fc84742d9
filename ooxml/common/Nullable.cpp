#include "ooxml/common/Nullable.h"

#include "platform/bedrock/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace NSCommon
{
    int ParseIntText(std::wstring_view text) noexcept { return NSNumbers::ToInt32(text); }

    long long ParseInt64Text(std::wstring_view text) noexcept { return NSNumbers::ToInt64(text); }

    double ParseDoubleText(std::wstring_view text) noexcept { return NSNumbers::ToDouble(text); }

    bool ParseBoolText(std::wstring_view text) noexcept
    {
        // Longest accepted word is "true".
        if (text.empty() || text.size() > 4) return false;
        wchar_t lower[4];
        for (size_t i = 0; i < text.size(); ++i)
        {
            const wchar_t c = text[i];
            lower[i] = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
        }
        const std::wstring_view w(lower, text.size());
        return w == L"true" || w == L"1" || w == L"t" || w == L"on";
    }
}
