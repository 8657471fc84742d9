#include "ooxml/simpletypes/SimpleTypes_WordTableValues.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCTblLayoutTypeSpec, ST_LIST_SIMPLETYPES_CTBLLAYOUTTYPE, , 1, L"autofit")
    SIMPLETYPES_SPEC(kCTblOverlapSpec, ST_LIST_SIMPLETYPES_CTBLOVERLAP, , 2, L"overlap")
    SIMPLETYPES_SPEC(kCTblStyleOverrideTypeSpec, ST_LIST_SIMPLETYPES_CTBLSTYLEOVERRIDETYPE, , 12, L"wholeTable")
    SIMPLETYPES_SPEC(kCTblWidthSpec, ST_LIST_SIMPLETYPES_CTBLWIDTH, , 0, L"auto")
}
