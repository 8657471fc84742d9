#include "ooxml/simpletypes/SimpleTypes_WordBorders.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCBorderSpec, ST_LIST_SIMPLETYPES_CBORDER, , -1, L"none")
}
