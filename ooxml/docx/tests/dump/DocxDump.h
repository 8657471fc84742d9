#pragma once
// A plain-text dump of what the word-processing model reads from an unpacked
// package, story by story (body, headers and footers, notes, comments):
// paragraph texts, bookmarks, field instructions, form fields, content
// controls, revisions, comment ranges, hyperlinks, note references and ids,
// comment texts. docx_dump.py prints the same from the raw XML, so the two
// can be compared.
#include <set>
#include <string>

namespace OOX
{
    class CDocx;
    class CDocxFlat;
}

namespace DocxDump
{
    // The names of the shared list of left-out elements (one per line,
    // "#" starts a comment).
    std::set<std::wstring> ReadExcludedList(const std::wstring& sPath);
    // The dump (UTF-8) of the package in the folder.
    std::string DumpPackage(const std::wstring& sFolder, const std::set<std::wstring>& excluded);
    std::string DumpPackage(const OOX::CDocx& oDocx, const std::set<std::wstring>& excluded);
    // Writes the package's main document with its child parts, a package
    // relationships file naming it and the content types into the folder;
    // false when something could not be written (or there is no document).
    [[nodiscard]] bool WritePackage(const OOX::CDocx& oDocx, const std::wstring& sFolder);
    // The same with the document properties parts when the package has
    // them.
    [[nodiscard]] bool WriteWholePackage(const OOX::CDocx& oDocx, const std::wstring& sFolder);
    // Writes a flat document as a package: its body as the main document,
    // and its styles, numbering, settings, fonts, notes and the headers and
    // footers its sections name (under the ids the sections use).
    [[nodiscard]] bool WriteFlatPackage(const OOX::CDocxFlat& oFlat, const std::wstring& sFolder);
}
