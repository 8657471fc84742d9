#pragma once
// Entry-name rules shared by the ZIP services: turning an archive entry name
// into a safe relative path, and matching entry names against a template.
#include <string>
#include <string_view>
#include <vector>

namespace NSZip
{
    // Splits an archive entry name into the path components it names inside
    // the destination folder. "\" counts as a separator like "/" (archives made
    // on Windows use it), empty and "." components are dropped. Returns false
    // for names that would leave the destination: absolute names ("/x", "\\x",
    // "C:..." drive forms) and any ".." component. isDirectory tells whether
    // the name ends with a separator. An accepted name may yield no component
    // ("./").
    [[nodiscard]] bool SplitEntryName(std::string_view name, std::vector<std::string>& components, bool& isDirectory);

    // The entry name in its usual form: "\" read as "/", a leading "/" dropped.
    std::string NormalizeEntryName(std::string_view name);

    // ASCII-case-insensitive wildcard match of a whole name: "*" matches any
    // run of characters ("/" included), "?" exactly one byte. An empty pattern
    // matches everything.
    bool MatchTemplate(std::string_view pattern, std::string_view name);

    // ASCII-case-insensitive equality.
    bool EqualsNoCase(std::string_view a, std::string_view b);
}
