#pragma once
// The fixed table from Windows code page numbers to charset names
// (CodePageCharsets.def), built once and read-only afterwards.
#include <map>
#include <string>

namespace XLS
{
    using CodePageCharsetTable = std::map<int, std::string>;

    // Fills an empty table with the rows of the table.
    void BuildCodePageCharsetTable(CodePageCharsetTable& table);
    // The process-wide table.
    const CodePageCharsetTable& CodePageCharsets();
    // The charset name of a code page, or null when the table has none.
    const std::string* CodePageCharsetName(int codePage);
}
