#pragma once
// Looking into ZIP packages that a test produced.
#include <string>

namespace txtest
{
    class TempFolder;

    // The bytes of one entry of a ZIP package; empty when it is missing.
    std::string EntryBytes(const std::wstring& zipPath, const std::wstring& entry);
    bool HasEntry(const std::wstring& zipPath, const std::wstring& entry);

    // Both packages hold the same entries with the same bytes (unpacked into
    // two subfolders of scratch, removed afterwards).
    void ExpectSameEntries(const std::wstring& a, const std::wstring& b, const TempFolder& scratch);
}
