#pragma once
// The one program-wide enumeration of element kinds. Every model element
// answers its kind through ElementKind(); dispatchers switch on it, so the
// numbers are fixed: they are listed once, as data, in ElementKinds.def.
#include <cstdint>
#include <string_view>

namespace OOX
{
    enum EElementType : int32_t
    {
#define TX_ELEMENT_KIND(name, number) name = number,
#include "ooxml/common/ElementKinds.def"
#undef TX_ELEMENT_KIND
    };

    // The enumerator name of a kind ("et_w_p"), or empty for a number that
    // names no kind. For diagnostics and tests.
    std::string_view ElementKindName(EElementType kind) noexcept;
    // Number of distinct kinds listed.
    size_t ElementKindCount() noexcept;
}
