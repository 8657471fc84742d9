#pragma once
// Windows locale identifiers: the culture name of each (LocaleNames.def,
// 312 entries) and the ANSI code page of those that have one
// (LocaleCodePages.def, 97 entries).
#include <cstdint>
#include <map>
#include <string>

namespace XLS
{
    struct LocaleTable
    {
        std::map<int32_t, std::wstring> culture_names;
        std::map<int32_t, int32_t> code_pages;
    };

    // Builds both maps from the constant data (every call).
    LocaleTable BuildLocaleTable();
    // The code page of the locale identifier; 0 when the table has none.
    int32_t LcidToCodePage(int32_t lcid);
}
