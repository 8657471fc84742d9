#pragma once
// Removing the macro content of an unpacked Office Open XML package, for
// targets that may not carry macros.
#include <cstdint>
#include <string>

namespace NSConverter
{
    // Removes the macro content of an unpacked package, whatever its parts are
    // called and wherever they sit: the parts whose content type is a macro
    // type (VBA projects, their signatures and data, Excel 4 macro sheets), the
    // parts that relationships of a macro type point at, those relationships,
    // the registrations of those parts in the content types, and what points
    // at removed macro sheets in a workbook (its sheet entries, the names
    // local to or referring to them, the calculation chain). Parts are read as
    // parsed XML; every byte that is not removed stays as it was, and a part
    // nothing is removed from is not rewritten. 0, RESULT_STEP_FAILED when the
    // content types are not well-formed XML or a part cannot be written or
    // removed, RESULT_INPUT_LIMIT when a part is larger than the cap on parts
    // read whole.
    [[nodiscard]] int32_t RemoveMacroContent(const std::wstring& folder);
}
