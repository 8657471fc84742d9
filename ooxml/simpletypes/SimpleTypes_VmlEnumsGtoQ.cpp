#include "ooxml/simpletypes/SimpleTypes_VmlEnumsGtoQ.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCHowSpec, ST_LIST_SIMPLETYPES_CHOW, , 5, L"top")
    SIMPLETYPES_SPEC(kCImageAspectSpec, ST_LIST_SIMPLETYPES_CIMAGEASPECT, , 2, L"ignore")
    SIMPLETYPES_SPEC(kCInsetModeSpec, ST_LIST_SIMPLETYPES_CINSETMODE, , ::SimpleTypes::kParseDefault, L"auto")
    SIMPLETYPES_SPEC(kCOLEDrawAspectSpec, ST_LIST_SIMPLETYPES_COLEDRAWASPECT, , 1, L"Content")
    SIMPLETYPES_SPEC(kCOLELinkTypeSpec, ST_LIST_SIMPLETYPES_COLELINKTYPE, , 0, L"Bitmap")
    SIMPLETYPES_SPEC(kCOLETypeSpec, ST_LIST_SIMPLETYPES_COLETYPE, , 0, L"embed")
    SIMPLETYPES_SPEC(kCOLEUpdateModeSpec, ST_LIST_SIMPLETYPES_COLEUPDATEMODE, , 0, L"Always")
}
