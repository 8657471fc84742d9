#include "legacy/xls/RecordTypeNames.h"

#include <array>
#include <vector>

namespace XLS
{
    namespace
    {
        struct TypeRow
        {
            const char* name;
            uint16_t type;
        };

        constexpr TypeRow kBiffRecordTypeTable[] = {
#define XLS_RECORD_TYPE(name, type) {#name, type},
#include "legacy/xls/RecordTypes.def"
#undef XLS_RECORD_TYPE
        };

        // Type number -> index into the names; -1 for a number without a row.
        // A flat index: every record of a stream is looked up.
        struct Registry
        {
            std::vector<int16_t> index = std::vector<int16_t>(65536, -1);
            std::vector<std::string> names;

            Registry()
            {
                names.reserve(std::size(kBiffRecordTypeTable));
                for (const TypeRow& row : kBiffRecordTypeTable)
                {
                    names.emplace_back(row.name);
                    if (index[row.type] < 0) index[row.type] = static_cast<int16_t>(names.size() - 1);
                }
            }
        };

        const Registry& GetRegistry()
        {
            static const Registry registry;
            return registry;
        }
    }

    const std::string& GetBiffRecordTypeName(uint16_t type)
    {
        static const std::string empty;
        const Registry& registry = GetRegistry();
        const int16_t i = registry.index[type];
        return i < 0 ? empty : registry.names[static_cast<size_t>(i)];
    }

    size_t BiffRecordTypeTableSize() noexcept { return std::size(kBiffRecordTypeTable); }
}
