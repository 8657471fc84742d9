#include "ooxml/simpletypes/SimpleTypes_MathKeywords.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCBreakBinSpec, ST_LIST_SIMPLETYPES_CBREAKBIN, , 2, L"repeat")
    SIMPLETYPES_SPEC(kCBreakBinSubSpec, ST_LIST_SIMPLETYPES_CBREAKBINSUB, , 2, L"--")
    SIMPLETYPES_SPEC(kCFTypeSpec, ST_LIST_SIMPLETYPES_CFTYPE, , 3, L"bar")
    SIMPLETYPES_SPEC(kCMJcSpec, ST_LIST_SIMPLETYPES_CMJC, , 3, L"centerGroup")
    SIMPLETYPES_SPEC(kCLimLocSpec, ST_LIST_SIMPLETYPES_CLIMLOC, , 1, L"subSup")
    SIMPLETYPES_SPEC(kCScriptSpec, ST_LIST_SIMPLETYPES_CSCRIPT, , 5, L"roman")
    SIMPLETYPES_SPEC(kCShpSpec, ST_LIST_SIMPLETYPES_CSHP, , 1, L"centered")
    SIMPLETYPES_SPEC(kCStyleSpec, ST_LIST_SIMPLETYPES_CSTYLE, , 3, L"i")
    SIMPLETYPES_SPEC(kCTopBotSpec, ST_LIST_SIMPLETYPES_CTOPBOT, SIMPLETYPES_ALIAS(0, L"bottom"), 1, L"bot")
}
