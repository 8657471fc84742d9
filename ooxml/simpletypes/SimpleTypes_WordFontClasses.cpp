#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCFontCharsetSpec, ST_LIST_SIMPLETYPES_CFONTCHARSET, , 0, L"00")
    SIMPLETYPES_SPEC(kCFontFamilySpec, ST_LIST_SIMPLETYPES_CFONTFAMILY, , 0, L"auto")
    SIMPLETYPES_SPEC(kCCryptAlgoritmNameSpec, ST_LIST_SIMPLETYPES_CCRYPTALGORITMNAME,
                     SIMPLETYPES_ALIAS(1, L"1") SIMPLETYPES_ALIAS(2, L"2") SIMPLETYPES_ALIAS(3, L"3")
                         SIMPLETYPES_ALIAS(4, L"6") SIMPLETYPES_ALIAS(5, L"7") SIMPLETYPES_ALIAS(6, L"4")
                             SIMPLETYPES_ALIAS(7, L"12") SIMPLETYPES_ALIAS(8, L"13") SIMPLETYPES_ALIAS(9, L"14"),
                     0, L"")
}
