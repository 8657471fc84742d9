#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCXAlignSpec, ST_LIST_SIMPLETYPES_CXALIGN, , 2, L"left")
    SIMPLETYPES_SPEC(kCYAlignSpec, ST_LIST_SIMPLETYPES_CYALIGN, SIMPLETYPES_ALIAS(0, L"bot"), 5, L"top")
}
