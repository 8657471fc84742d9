#pragma once
// The built-in functions of formula tokens: function tokens store an index,
// the table gives the name written in formula text and the fixed argument
// count. One table per process, built on first use and read only afterwards.
#include <cstdint>
#include <map>
#include <string>

namespace XLS
{
    struct FunctionEntry
    {
        std::wstring name;
        uint16_t index = 0;
        int32_t argumentCount = -1;
    };

    class FunctionTable
    {
    public:
        static const FunctionTable& Instance();

        // The name, or empty text when the index has no entry.
        const std::wstring& NameByIndex(uint16_t index) const;
        // The fixed argument count, or -1 (variable, or no entry).
        int32_t ArgumentCountByIndex(uint16_t index) const;
        // Adds an entry unless its index or its name is present already.
        bool Insert(const FunctionEntry& entry);
        size_t Size() const noexcept { return m_byIndex.size(); }

        FunctionTable();

    private:
        std::map<uint16_t, FunctionEntry> m_byIndex;
        std::map<std::wstring, uint16_t> m_byName;
    };
}
