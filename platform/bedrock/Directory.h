#pragma once
// Folders. Paths are wide text with "/" as separator; listings give full
// paths (folder + "/" + name). No operation throws.
#include <string>
#include <vector>

namespace NSDirectory
{
    // True when path names an existing folder (a symbolic link to one counts).
    [[nodiscard]] bool Exists(const std::wstring& path);
    // Creates one folder; true when it exists afterwards (an existing folder
    // is no failure).
    [[nodiscard]] bool CreateDirectory(const std::wstring& path);
    // Creates the folder and every missing parent.
    [[nodiscard]] bool CreateDirectories(const std::wstring& path);
    // Creates a new empty folder (mkdtemp) inside parent (the temporary folder
    // when empty); its path, empty on failure.
    [[nodiscard]] std::wstring CreateDirectoryWithUniqueName(const std::wstring& parent);
    // Creates a new empty file (mkstemp) in folder whose name begins with
    // prefix; its path, empty on failure.
    [[nodiscard]] std::wstring CreateTempFileWithUniqueName(const std::wstring& folder, const std::wstring& prefix);
    // Removes everything inside the folder, and the folder itself when
    // deleteRoot. Symbolic links are removed, never followed, so nothing
    // outside the tree is touched. True when all was removed.
    [[nodiscard]] bool DeleteDirectory(const std::wstring& path, bool deleteRoot = true);

    // Regular files of the folder (symbolic links are not listed), sorted by
    // path; with recursive, those of every subfolder too (links to folders are
    // not followed). GetFiles2 appends to files.
    std::vector<std::wstring> GetFiles(const std::wstring& folder, bool recursive = false);
    void GetFiles2(const std::wstring& folder, std::vector<std::wstring>& files, bool recursive = false);
    int GetFilesCount(const std::wstring& folder, bool recursive = false);
    // Subfolders of the folder (one level, links not included), sorted by name.
    std::vector<std::wstring> GetDirectories(const std::wstring& folder);

    // The folder part of a path (as NSFile::GetDirectoryName).
    std::wstring GetFolderPath(const std::wstring& path);
    // The temporary folder: $TMPDIR when set and a folder, else "/tmp".
    std::wstring GetTempPath();
}
