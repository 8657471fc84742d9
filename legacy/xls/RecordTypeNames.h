#pragma once
// Names of the record types of a legacy workbook stream (RecordTypes.def).
#include <cstddef>
#include <cstdint>
#include <string>

namespace XLS
{
    // The name of the record type; an empty name for a number without a row.
    // The reference stays valid for the life of the program.
    const std::string& GetBiffRecordTypeName(uint16_t type);

    // Number of rows of the table (the "ANY_TYPE" row included).
    size_t BiffRecordTypeTableSize() noexcept;

    // The continuation record types: Continue, ContinueBigName, ContinueFrt,
    // ContinueFrt11, ContinueFrt12.
    constexpr bool IsContinueRecordType(uint16_t type) noexcept
    {
        return type == 0x003C || type == 0x043C || type == 0x0812 || type == 0x0875 || type == 0x087F;
    }
}
