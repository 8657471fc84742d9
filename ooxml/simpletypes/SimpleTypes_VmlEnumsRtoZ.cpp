#include "ooxml/simpletypes/SimpleTypes_VmlEnumsRtoZ.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCRTypeSpec, ST_LIST_SIMPLETYPES_CRTYPE, , 0, L"align")
    SIMPLETYPES_SPEC(kCShadowTypeSpec, ST_LIST_SIMPLETYPES_CSHADOWTYPE, , 3, L"single")
    SIMPLETYPES_SPEC(kCStrokeArrowLengthSpec, ST_LIST_SIMPLETYPES_CSTROKEARROWLENGTH, , 1, L"medium")
    SIMPLETYPES_SPEC(kCStrokeArrowTypeSpec, ST_LIST_SIMPLETYPES_CSTROKEARROWTYPE, , 3, L"none")
    SIMPLETYPES_SPEC(kCStrokeArrowWidthSpec, ST_LIST_SIMPLETYPES_CSTROKEARROWWIDTH, , 0, L"medium")
    SIMPLETYPES_SPEC(kCStrokeEndCapSpec, ST_LIST_SIMPLETYPES_CSTROKEENDCAP, , ::SimpleTypes::kParseDefault, L"round")
    SIMPLETYPES_SPEC(kCStrokeJoinStyleSpec, ST_LIST_SIMPLETYPES_CSTROKEJOINSTYLE, , 2, L"round")
    SIMPLETYPES_SPEC(kCStrokeLineStyleSpec, ST_LIST_SIMPLETYPES_CSTROKELINESTYLE, , 0, L"single")
    SIMPLETYPES_SPEC(kCStyleTypeSpec, ST_LIST_SIMPLETYPES_CSTYLETYPE, , 2, L"paragraph")
    SIMPLETYPES_SPEC(kCVmlAngleSpec, ST_LIST_SIMPLETYPES_CVMLANGLE, , 5, L"auto")
    SIMPLETYPES_SPEC(kCScreenSizeSpec, ST_LIST_SIMPLETYPES_CSCREENSIZE, , 3, L"640,480")
    SIMPLETYPES_SPEC(kCSdtAppearanceSpec, ST_LIST_SIMPLETYPES_CSDTAPPEARANCE, , ::SimpleTypes::kParseUnchanged,
                     L"boundingBox")
    SIMPLETYPES_SPEC(kCSdtDateMappingTypeSpec, ST_LIST_SIMPLETYPES_CSDTDATEMAPPINGTYPE, , 2, L"text")
}
