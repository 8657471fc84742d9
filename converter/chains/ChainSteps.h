#pragma once
// Small steps shared by the direction step, the dispatcher and the
// conversion chains: the "origin" copy of a source, packing a folder with one
// of the packing profiles, loading the task's fonts and adopting the format
// the format checker found.
#include <cstdint>
#include <string>

namespace NSFonts
{
    class IApplicationFonts;
}

namespace NSConverter
{
    class CTaskParams;

    // Copies the source beside the target as "origin" + the source's
    // extension, replacing a file or symbolic link of that name in one step
    // (never writing through a link). True when written.
    [[nodiscard]] bool CopySourceAsOrigin(const std::wstring& sourcePath, const std::wstring& targetPath);
    // The path CopySourceAsOrigin writes to.
    std::wstring OriginCopyPath(const std::wstring& sourcePath, const std::wstring& targetPath);

    // Packs a folder into a ZIP archive; 0, or RESULT_STEP_FAILED on any failure.
    [[nodiscard]] int32_t PackFolder(const std::wstring& folder, const std::wstring& zipPath, bool flag1, int method,
                                     int level, bool flag2);

    // The packing profiles.
    [[nodiscard]] int32_t PackPackage(const std::wstring& folder, const std::wstring& zipPath);  // OOXML packages
    [[nodiscard]] int32_t PackContainer(const std::wstring& folder,
                                        const std::wstring& zipPath);  // packed editor documents, "tomscrypt"
    [[nodiscard]] int32_t PackOpenDocument(const std::wstring& folder, const std::wstring& zipPath,
                                           const CTaskParams& params);

    // Loads the task's font catalogue: from m_sFontDir when it is present and
    // not empty, else from the program's own folder.
    void InitTaskFonts(NSFonts::IApplicationFonts& fonts, const CTaskParams& params);

    // Takes the detected format as the task's source format and makes a target
    // format that names only a kind (8192 editor binary, 2055 OOXML package)
    // concrete; for 2055 the target path gets the new extension.
    void AdoptDetectedSourceFormat(CTaskParams& params, int detectedFormat);
    // The path with its extension (from the last "." of its file name)
    // replaced, or the extension appended when it has none.
    std::wstring ReplaceExtension(const std::wstring& path, const std::wstring& extension);
}
