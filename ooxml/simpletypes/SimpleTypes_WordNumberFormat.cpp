#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCNumberFormatSpec, ST_LIST_SIMPLETYPES_CNUMBERFORMAT, , 48, L"none")
}
