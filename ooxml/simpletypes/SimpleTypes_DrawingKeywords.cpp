#include "ooxml/simpletypes/SimpleTypes_DrawingKeywords.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCAlignHSpec, ST_LIST_SIMPLETYPES_CALIGNH, , 2, L"left")
    SIMPLETYPES_SPEC(kCAlignVSpec, ST_LIST_SIMPLETYPES_CALIGNV, , 4, L"top")
    SIMPLETYPES_SPEC(kCRelFromHSpec, ST_LIST_SIMPLETYPES_CRELFROMH, , 6, L"page")
    SIMPLETYPES_SPEC(kCRelFromVSpec, ST_LIST_SIMPLETYPES_CRELFROMV, , 5, L"page")
    SIMPLETYPES_SPEC(kCWrapTextSpec, ST_LIST_SIMPLETYPES_CWRAPTEXT, , 2, L"left")
}
