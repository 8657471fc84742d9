#include "ooxml/simpletypes/SimpleTypes_VmlFillType.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCFillTypeFullSpec, ST_LIST_SIMPLETYPES_CFILLTYPE, , 7, L"solid")
// clang-format off
#define ST_PRINT_FILLTYPE_RESTRICTED(X)                                                                                \
    X(filltypeFrame, 1, L"frame")                                                                                      \
    X(filltypeGradient, 2, L"gradient")                                                                                \
    X(filltypeGradientRadial, 4, L"gradientRadial")                                                                    \
    X(filltypePattern, 6, L"pattern")                                                                                  \
    X(filltypeSolid, 7, L"solid")                                                                                      \
    X(filltypeTile, 8, L"tile")
    // clang-format on
    SIMPLETYPES_SPEC(kCFillTypeRestrictedSpec, ST_PRINT_FILLTYPE_RESTRICTED, , 7, L"solid")
}
