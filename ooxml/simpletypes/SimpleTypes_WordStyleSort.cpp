#include "ooxml/simpletypes/SimpleTypes_WordStyleSort.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
// clang-format off
#define ST_STYLESORT_NAMES(X)                                                                                          \
    X(stylesortName, 0, L"name")                                                                                       \
    X(stylesortPriority, 1, L"priority")                                                                               \
    X(stylesortDefault, 2, L"default")                                                                                 \
    X(stylesortFont, 3, L"font")                                                                                       \
    X(stylesortBasedOn, 4, L"basedOn")                                                                                 \
    X(stylesortType, 5, L"type")
// clang-format on
// clang-format off
#define ST_STYLESORT_CODES(X)                                                                                          \
    X(stylesortName, 0, L"0000")                                                                                       \
    X(stylesortPriority, 1, L"0001")                                                                                   \
    X(stylesortDefault, 2, L"0002")                                                                                    \
    X(stylesortFont, 3, L"0003")                                                                                       \
    X(stylesortBasedOn, 4, L"0004")                                                                                    \
    X(stylesortType, 5, L"0005")
    // clang-format on
    SIMPLETYPES_SPEC(kCStyleSortNameSpec, ST_STYLESORT_NAMES, , 0, L"default")
    SIMPLETYPES_SPEC(kCStyleSortCodeSpec, ST_STYLESORT_CODES, , 0, L"0000")
}
