#include "ooxml/package/PackagePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ooxml/common/PartPath.h"
#include "platform/bedrock/File.h"

namespace OOX
{
    namespace
    {
        constexpr uint64_t kDefaultSizeLimit = 1ull << 30;
        uint64_t g_sizeLimit = kDefaultSizeLimit;

        std::wstring TidyFolder(const std::wstring& folder)
        {
            std::wstring root = folder;
            NormalizeFilePath(root);
            while (root.size() > 1 && root.back() == L'/')
                root.pop_back();
            return root;
        }

        bool HasDotDotSegment(const std::wstring& text, size_t from)
        {
            size_t start = from;
            while (start <= text.size())
            {
                size_t end = text.find(L'/', start);
                if (end == std::wstring::npos) end = text.size();
                if (end - start == 2 && text[start] == L'.' && text[start + 1] == L'.') return true;
                start = end + 1;
            }
            return false;
        }

        // True when path names something below root (text only).
        bool TextuallyInside(const std::wstring& root, const std::wstring& path)
        {
            const size_t rootLength = root == L"/" ? 0 : root.size();
            if (path.size() <= rootLength + 1 || path.compare(0, rootLength, root, 0, rootLength) != 0 ||
                path[rootLength] != L'/')
                return false;
            return !HasDotDotSegment(path, rootLength + 1);
        }

        bool StatPath(const std::wstring& path, struct stat& st)
        {
            const std::string native = NSFile::PathToNative(path);
            return !native.empty() && ::stat(native.c_str(), &st) == 0;
        }

        bool LstatPath(const std::wstring& path)
        {
            struct stat st;
            const std::string native = NSFile::PathToNative(path);
            return !native.empty() && ::lstat(native.c_str(), &st) == 0;
        }

        bool EqualIgnoringAsciiCase(const std::wstring& a, const std::wstring& b)
        {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
            {
                wchar_t x = a[i], y = b[i];
                if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
                if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
                if (x != y) return false;
            }
            return true;
        }

        // The entry of the folder whose name equals name ignoring ASCII case
        // (the smallest such name, so the choice does not depend on the
        // folder's order); false when none.
        bool FindEntryIgnoringCase(const std::wstring& folder, const std::wstring& name, std::wstring& found)
        {
            const std::string native = NSFile::PathToNative(folder.empty() ? std::wstring(L".") : folder);
            std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.c_str()), ::closedir);
            if (!dir) return false;
            bool any = false;
            while (const dirent* entry = ::readdir(dir.get()))
            {
                const std::wstring candidate = NSFile::PathFromNative(entry->d_name);
                if (candidate == L"." || candidate == L"..") continue;
                if (EqualIgnoringAsciiCase(candidate, name) && (!any || candidate < found))
                {
                    found = candidate;
                    any = true;
                }
            }
            return any;
        }

        // Walks the components of path below root, taking each one as it is
        // when it exists and otherwise the entry that matches it ignoring case.
        bool FindIgnoringCase(const std::wstring& root, const std::wstring& path, std::wstring& result)
        {
            std::wstring current;
            size_t pos = 0;
            if (!root.empty())
            {
                current = root;
                pos = root == L"/" ? 1 : root.size() + 1;
            }
            else if (!path.empty() && path[0] == L'/')
            {
                current = L"/";
                pos = 1;
            }
            if (pos > path.size()) return false;
            while (pos < path.size())
            {
                size_t end = path.find(L'/', pos);
                if (end == std::wstring::npos) end = path.size();
                const std::wstring component = path.substr(pos, end - pos);
                pos = end + 1;
                if (component.empty()) continue;
                auto join = [&current](const std::wstring& name)
                {
                    if (current.empty()) return name;
                    return current == L"/" ? L"/" + name : current + L"/" + name;
                };
                std::wstring next = join(component);
                if (!LstatPath(next))
                {
                    if (component == L"." || component == L"..") return false;
                    std::wstring match;
                    if (!FindEntryIgnoringCase(current, component, match)) return false;
                    next = join(match);
                }
                current = next;
            }
            result = current;
            return true;
        }
    }

    std::wstring CanonicalPath(const std::wstring& path)
    {
        const std::string native = NSFile::PathToNative(path.empty() ? std::wstring(L".") : path);
        char* resolved = ::realpath(native.c_str(), nullptr);
        if (!resolved) return std::wstring();
        std::wstring result = NSFile::PathFromNative(resolved);
        std::free(resolved);
        return result;
    }

    namespace
    {
        // The canonical form of the package folder last asked for on this
        // thread, with the folder's identity when it was resolved: a part
        // of the same package needs one stat of the folder instead of
        // resolving it again. A folder that is no longer the same one (other
        // device or inode) is resolved afresh.
        struct RootCache
        {
            std::wstring root, canonical;
            dev_t dev = 0;
            ino_t ino = 0;
        };
        thread_local RootCache t_root;

        // The canonical form of a file below root (textually inside it, no
        // ".." segment) whose canonical form canonicalRoot is known: when no
        // component below root is a symbolic link (each one checked with
        // lstat), it is canonicalRoot with the same components; otherwise
        // the file is resolved whole.
        std::wstring CanonicalBelow(const std::wstring& root, const std::wstring& canonicalRoot,
                                    const std::wstring& file)
        {
            const size_t rootLength = root == L"/" ? 0 : root.size();
            size_t pos = rootLength + 1;
            while (pos <= file.size())
            {
                size_t end = file.find(L'/', pos);
                if (end == std::wstring::npos) end = file.size();
                const std::wstring_view component(file.data() + pos, end - pos);
                if (component.empty() || component == L".") return CanonicalPath(file);
                struct stat st;
                const std::string native = NSFile::PathToNative(file.substr(0, end));
                if (native.empty() || ::lstat(native.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
                    return CanonicalPath(file);
                pos = end + 1;
            }
            return (canonicalRoot == L"/" ? std::wstring() : canonicalRoot) + file.substr(rootLength);
        }

        std::wstring CanonicalRoot(const std::wstring& root)
        {
            struct stat st;
            if (!StatPath(root, st)) return std::wstring();
            if (t_root.root == root && t_root.dev == st.st_dev && t_root.ino == st.st_ino && !t_root.canonical.empty())
                return t_root.canonical;
            std::wstring canonical = CanonicalPath(root);
            struct stat after;
            // Cached only when the folder resolved is the one identified.
            if (!canonical.empty() && StatPath(canonical, after) && after.st_dev == st.st_dev &&
                after.st_ino == st.st_ino)
                t_root = RootCache{root, canonical, st.st_dev, st.st_ino};
            return canonical;
        }
    }

    EPackageFileState ResolvePackageFile(const std::wstring& packageFolder, std::wstring& path, uint64_t maxSize,
                                         std::wstring* pCanonical)
    {
        if (pCanonical) pCanonical->clear();
        const std::wstring root = packageFolder.empty() ? std::wstring() : TidyFolder(packageFolder);
        std::wstring candidate = path;
        NormalizeFilePath(candidate);
        if (candidate.empty()) return EPackageFileState::Missing;
        if (!root.empty() && !TextuallyInside(root, candidate)) return EPackageFileState::Refused;

        struct stat st;
        if (!StatPath(candidate, st))
        {
            if (errno == ELOOP) return EPackageFileState::Refused;
            std::wstring found;
            // Mostly only the file's own name is missing (a part without
            // relationships): with its folder there as named, that name
            // alone is looked up ignoring case.
            const size_t slash = candidate.rfind(L'/');
            struct stat folder;
            const std::wstring parent =
                slash == std::wstring::npos ? std::wstring() : candidate.substr(0, slash == 0 ? 1 : slash);
            const bool parentThere = !parent.empty() && (root.empty() || parent.size() > root.size()) &&
                                     StatPath(parent, folder) && S_ISDIR(folder.st_mode);
            if (parentThere)
            {
                std::wstring name;
                if (!FindEntryIgnoringCase(parent, candidate.substr(slash + 1), name))
                    return EPackageFileState::Missing;
                found = (parent == L"/" ? parent : parent + L"/") + name;
            }
            else if (!FindIgnoringCase(root, candidate, found))
                return EPackageFileState::Missing;
            candidate = found;
            if (!StatPath(candidate, st))
                return errno == ELOOP ? EPackageFileState::Refused : EPackageFileState::Missing;
        }
        if (!S_ISREG(st.st_mode)) return EPackageFileState::Refused;
        if (maxSize != 0 && static_cast<uint64_t>(st.st_size) > maxSize) return EPackageFileState::Refused;
        if (!root.empty())
        {
            // Symbolic links inside the package must not lead out of it.
            const std::wstring canonicalRoot = CanonicalRoot(root);
            std::wstring canonicalFile =
                canonicalRoot.empty() ? std::wstring() : CanonicalBelow(root, canonicalRoot, candidate);
            if (canonicalRoot.empty() || canonicalFile.empty() || !TextuallyInside(canonicalRoot, canonicalFile))
                return EPackageFileState::Refused;
            if (pCanonical) *pCanonical = std::move(canonicalFile);
        }
        path = candidate;
        return EPackageFileState::Regular;
    }

    uint64_t PackageFileSizeLimit() noexcept { return g_sizeLimit; }

    void SetPackageFileSizeLimit(uint64_t maxSize) { g_sizeLimit = maxSize; }

    namespace detail
    {
        void ResetPackageFileSizeLimit() noexcept { g_sizeLimit = kDefaultSizeLimit; }
    }
}
