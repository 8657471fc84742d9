#include "legacy/xls/formulas/FunctionTable.h"

namespace XLS
{
    FunctionTable::FunctionTable()
    {
        static constexpr struct
        {
            uint16_t index;
            const wchar_t* name;
            int32_t count;
        } kEntries[] = {
#define XLS_FUNCTION(index, name, count) {index, name, count},
#include "legacy/xls/formulas/FunctionTable.def"
#undef XLS_FUNCTION
        };
        for (const auto& e : kEntries)
            (void)Insert(FunctionEntry{e.name, e.index, e.count});  // a repeated name is refused by design
    }

    const FunctionTable& FunctionTable::Instance()
    {
        static const FunctionTable table;
        return table;
    }

    const std::wstring& FunctionTable::NameByIndex(uint16_t index) const
    {
        static const std::wstring none;
        const auto it = m_byIndex.find(index);
        return it == m_byIndex.end() ? none : it->second.name;
    }

    int32_t FunctionTable::ArgumentCountByIndex(uint16_t index) const
    {
        const auto it = m_byIndex.find(index);
        return it == m_byIndex.end() ? -1 : it->second.argumentCount;
    }

    bool FunctionTable::Insert(const FunctionEntry& entry)
    {
        if (m_byIndex.count(entry.index) || m_byName.count(entry.name)) return false;
        m_byIndex.emplace(entry.index, entry);
        m_byName.emplace(entry.name, entry.index);
        return true;
    }
}
