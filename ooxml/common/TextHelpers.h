#pragma once
// Small text helpers shared by the OOXML readers and writers.
#include <string>
#include <string_view>

namespace NSCommon
{
    // Lower-cases A..Z (the C locale's wide lower-casing); the length never
    // changes.
    std::wstring ToLowerText(std::wstring_view text);
    void MakeLowerInPlace(std::wstring& text) noexcept;
}
