#include "ooxml/simpletypes/SimpleTypes_Borders.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCBorderSpec, ST_LIST_SIMPLETYPES_CBORDER, , -1, L"none")
}
