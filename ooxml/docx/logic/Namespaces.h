#pragma once
// The namespace declarations the writers of word-processing parts put on
// their root elements, and the wrapper under which embedded objects and
// pictures are read again.
#include <string_view>

namespace OOX::Logic::Namespaces
{
    // Declarations of the document, header and footer roots (prefixes wpc,
    // mc, o, r, m, v, wp14, wp, w10, w, w14, w15, wpg, wpi, wne, a, wps in
    // that order, each with a leading blank).
    extern const std::wstring_view kDocumentRoot;
    // The notes roots: the same with wps before a.
    extern const std::wstring_view kNotesRoot;
    // The start tag of the wrapper of w:object and w:pict: "<root" and the
    // fifteen declarations (wpc, mc, o, r, m, v, wp14, wp, w10, w, w14, wpg,
    // wpi, wne, wps), ">".
    extern const std::wstring_view kPictureWrapperStart;
    // " mc:Ignorable=\"w14 w15 wp14\"" closing the part roots' start tags.
    inline constexpr std::wstring_view kIgnorable = L" mc:Ignorable=\"w14 w15 wp14\">";
}
