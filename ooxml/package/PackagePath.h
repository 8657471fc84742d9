#pragma once
// Turning a part path into a file of the unpacked package, safely: a path
// must stay inside the package folder (also through symbolic links), only
// regular files within the size limit are accepted, and a name that does not
// exist exactly is looked up again ignoring letter case (packages come from
// case-insensitive systems).
#include <cstdint>
#include <string>

namespace OOX
{
    enum class EPackageFileState
    {
        Regular,  // a regular file inside the package (path may have been corrected)
        Missing,  // nothing there, not even ignoring case
        Refused,  // outside the package, not a regular file, or too large
    };

    // Classifies the file at `path` (a tidied file-system path). When
    // packageFolder is not empty the path must lie inside it; an empty
    // packageFolder checks the file alone. On Regular, `path` is the path of
    // the file found (its letter case corrected when the exact name was
    // missing). maxSize 0 means no size limit. pCanonical, when given, gets
    // the canonical form of the file found inside a package folder (empty
    // otherwise), as CanonicalPath gives it.
    EPackageFileState ResolvePackageFile(const std::wstring& packageFolder, std::wstring& path, uint64_t maxSize,
                                         std::wstring* pCanonical = nullptr);

    // Largest part file the package layer reads (default 1 GiB); 0 disables
    // the limit. Reset with the task state.
    uint64_t PackageFileSizeLimit() noexcept;
    void SetPackageFileSizeLimit(uint64_t maxSize);

    // The canonical form of an existing path (symbolic links and "."/".."
    // resolved), or empty when it cannot be resolved.
    std::wstring CanonicalPath(const std::wstring& path);
}
