#include "ooxml/simpletypes/SimpleTypes_DrawingShapeType.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCShapeTypeSpec, ST_LIST_SIMPLETYPES_CSHAPETYPE, , 142, L"rect")
}
