#include "ooxml/simpletypes/SimpleTypes_VmlBorderTextShape.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCBorderTypeSpec, ST_LIST_SIMPLETYPES_CBORDERTYPE, , 11, L"none")
    SIMPLETYPES_SPEC(kCTextShapeTypeSpec, ST_LIST_SIMPLETYPES_CTEXTSHAPETYPE, , 30, L"textPlain")
}
