#include "shapes/legacy/LegacyShapeTable.h"

#include "shapes/legacy/LegacyPathText.h"

namespace
{
    using enum ELegacyRowSource;
    constexpr CLegacyShapeRow kRows[] = {
#define LEGACY_ROW(Key, ...) CLegacyShapeRow __VA_ARGS__,
#include "shapes/legacy/LegacyShapeRows.def"
#undef LEGACY_ROW
    };
    constexpr const char* kNames[] = {
#define LEGACY_ROW(Key, ...) #Key,
#include "shapes/legacy/LegacyShapeRows.def"
#undef LEGACY_ROW
    };
    static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(ELegacyRow::Count));
}

const CLegacyShapeRow& LegacyShapeRow(ELegacyRow row) { return kRows[static_cast<size_t>(row)]; }

const char* LegacyShapeRowName(ELegacyRow row) { return kNames[static_cast<size_t>(row)]; }

std::vector<std::wstring_view> SplitRowText(std::wstring_view text, wchar_t separator)
{
    std::vector<std::wstring_view> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
        if (end == std::wstring_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::vector<int32_t> RowIntegers(std::wstring_view text)
{
    std::vector<int32_t> out;
    for (std::wstring_view v : SplitRowText(text, L','))
        out.push_back(StringToInt(v));
    return out;
}

std::vector<CShapeHandle> RowHandles(std::wstring_view text)
{
    std::vector<CShapeHandle> out;
    for (std::wstring_view h : SplitRowText(text, L'|'))
    {
        const std::vector<std::wstring_view> f = SplitRowText(h, L';');
        CShapeHandle handle;
        std::wstring* fields[6] = {&handle.Position, &handle.XRange, &handle.YRange,
                                   &handle.Switch,   &handle.Polar,  &handle.RadiusRange};
        for (size_t i = 0; i < f.size() && i < 6; ++i)
            fields[i]->assign(f[i]);
        out.push_back(std::move(handle));
    }
    return out;
}
