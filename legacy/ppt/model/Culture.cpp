#include "legacy/ppt/model/Culture.h"

#include "legacy/xls/LocaleTable.h"

namespace PPT_FORMAT
{
    std::wstring CultureNameOf(int32_t languageId)
    {
        // The table is constant data: built once, not per lookup.
        static const XLS::LocaleTable table = XLS::BuildLocaleTable();
        const auto found = table.culture_names.find(languageId);
        return found == table.culture_names.end() ? std::wstring() : found->second;
    }
}
