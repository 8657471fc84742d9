#pragma once
// Path text helpers ("/" separator). Absolute paths stay absolute.
#include <string>

namespace NSSystemPath
{
    // Everything before the last "/" ("/" itself for "/name"; "" when none).
    std::wstring GetDirectoryName(const std::wstring& path);
    // Everything after the last "/".
    std::wstring GetFileName(const std::wstring& path);
    // folder + "/" + name, with exactly one separator between them; an empty
    // side gives the other.
    std::wstring Combine(const std::wstring& folder, const std::wstring& name);
    // Lexical normal form: "\" kept, "//" and "/./" collapsed, "name/.."
    // removed. A leading "/" is kept; ".." that would climb above the start of
    // a relative path is kept as "..", above the root "/" it is dropped.
    std::wstring Normalize(const std::wstring& path);
}
