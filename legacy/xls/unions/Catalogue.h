#pragma once
// One default-constructed object of every union class of Unions.def, in table
// order (for checks over the whole catalogue).
#include <vector>

#include "legacy/xls/BaseObject.h"

namespace XLS
{
    std::vector<BaseObjectPtr> MakeUnionPrototypes();
}
