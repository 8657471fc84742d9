#include "legacy/xls/CodePageCharsets.h"

namespace XLS
{
    void BuildCodePageCharsetTable(CodePageCharsetTable& table)
    {
#define XLS_CODE_PAGE_CHARSET(number, name) table.emplace(number, name);
#include "legacy/xls/CodePageCharsets.def"
#undef XLS_CODE_PAGE_CHARSET
    }

    const CodePageCharsetTable& CodePageCharsets()
    {
        static const CodePageCharsetTable table = []
        {
            CodePageCharsetTable t;
            BuildCodePageCharsetTable(t);
            return t;
        }();
        return table;
    }

    const std::string* CodePageCharsetName(int codePage)
    {
        const CodePageCharsetTable& table = CodePageCharsets();
        const auto it = table.find(codePage);
        return it == table.end() ? nullptr : &it->second;
    }
}
