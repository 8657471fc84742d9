#pragma once
// The office file-format checker: tells what a file really is, whatever its
// name says, whether it carries macros and any document identifier stored in
// it. Detection runs in stages, the first that recognises the file wins:
//   1. compound files (legacy Word, Excel, PowerPoint; the encrypted Office
//      Open XML container), by their stream names;
//   2. ZIP packages (Office Open XML by "[Content_Types].xml", OpenDocument
//      and EPUB by "mimetype" or the manifest, packed editor documents, XPS);
//   3. the first bytes (flat XML variants, RTF, editor binaries, PDF, DjVu,
//      HTML, FB2, flat OpenDocument, raw Word binaries);
//   4. the file name's extension.
// Only the bytes a test needs are read.
//
// A checker is constructed, used for one DetectFormat call and dropped;
// callers read the members afterwards.

#include <string>

class CDocumentFormatChecker
{
public:
    int nFileType = 0;           // detected format code (converter/FileFormats.h)
    bool bMacroEnabled = false;  // a macro part or storage was seen
    std::wstring sDocumentID;    // identifier stored in the file, if any

    // True when the file was recognised (nFileType then holds the code); false
    // only when the file cannot be opened.
    [[nodiscard]] bool DetectFormat(const std::wstring& path);

private:
    [[nodiscard]] bool CheckCompoundFile(const std::wstring& path);
    [[nodiscard]] bool CheckArchive(const std::wstring& path);
    [[nodiscard]] bool CheckHeadBytes(const std::wstring& path, bool& opened);
    void CheckExtension(const std::wstring& path);
};
