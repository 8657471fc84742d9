#include "ooxml/simpletypes/SimpleTypes_NumberFormat.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCNumberFormatSpec, ST_LIST_SIMPLETYPES_CNUMBERFORMAT, , 48, L"none")
}
