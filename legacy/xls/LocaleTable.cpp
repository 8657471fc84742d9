#include "legacy/xls/LocaleTable.h"

namespace XLS
{
    LocaleTable BuildLocaleTable()
    {
        LocaleTable table;
#define XLS_LOCALE_NAME(lcid, tag) table.culture_names.emplace(lcid, L"" tag);
#include "legacy/xls/LocaleNames.def"
#undef XLS_LOCALE_NAME
#define XLS_LOCALE_CODE_PAGE(lcid, codePage) table.code_pages.emplace(lcid, codePage);
#include "legacy/xls/LocaleCodePages.def"
#undef XLS_LOCALE_CODE_PAGE
        return table;
    }

    int32_t LcidToCodePage(int32_t lcid)
    {
        const LocaleTable table = BuildLocaleTable();
        const auto it = table.code_pages.find(lcid);
        return it == table.code_pages.end() ? 0 : it->second;
    }
}
