#include "legacy/xls/unions/Catalogue.h"

#include "legacy/xls/unions/CellUnions.h"
#include "legacy/xls/unions/DrawingUnions.h"
#include "legacy/xls/unions/SheetUnions.h"

namespace XLS
{
    std::vector<BaseObjectPtr> MakeUnionPrototypes()
    {
        std::vector<BaseObjectPtr> unions;
#define XLS_UNION(cls, kind, form) unions.push_back(std::make_shared<cls>());
#include "legacy/xls/unions/Unions.def"
#undef XLS_UNION
        return unions;
    }
}
