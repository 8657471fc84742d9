#include "platform/bedrock/Directory.h"

#include "platform/bedrock/File.h"
#include "platform/bedrock/SystemPath.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NSDirectory
{
    namespace
    {
        // Deeper trees than this are not listed (each level holds one descriptor).
        constexpr int kMaxDepth = 512;

        bool IsDots(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

        // Names in an open folder (without "." and ".."), sorted.
        bool ListNames(int dirFd, std::vector<std::string>& names)
        {
            const int dup = ::dup(dirFd);
            if (dup < 0) return false;
            DIR* dir = ::fdopendir(dup);
            if (!dir)
            {
                ::close(dup);
                return false;
            }
            while (const dirent* entry = ::readdir(dir))
            {
                if (!IsDots(entry->d_name)) names.emplace_back(entry->d_name);
            }
            ::closedir(dir);
            std::sort(names.begin(), names.end());
            return true;
        }

        // Removes everything inside the open folder; links are removed, not
        // followed. It goes down one folder at a time holding one descriptor,
        // and comes back up through "..", checking that it arrives in the
        // folder it came from, so no depth of nesting (nor the descriptor
        // limit, nor the length of a path) keeps a tree from being removed.
        bool RemoveContents(int dirFd)
        {
            struct Level
            {
                std::vector<std::string> names;  // what the folder held when it was entered
                size_t next = 0;
                std::string nameInParent;
                dev_t dev = 0;
                ino_t ino = 0;
            };
            int current = ::dup(dirFd);
            if (current < 0) return false;
            struct stat st;
            std::vector<Level> levels(1);
            if (::fstat(current, &st) != 0 || !ListNames(current, levels[0].names))
            {
                ::close(current);
                return false;
            }
            levels[0].dev = st.st_dev;
            levels[0].ino = st.st_ino;
            bool ok = true;
            while (!levels.empty())
            {
                Level& level = levels.back();
                if (level.next < level.names.size())
                {
                    const std::string name = level.names[level.next++];
                    if (::fstatat(current, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                    {
                        ok = false;
                        continue;
                    }
                    if (!S_ISDIR(st.st_mode))
                    {
                        if (::unlinkat(current, name.c_str(), 0) != 0) ok = false;
                        continue;
                    }
                    const int child = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    Level inner;
                    if (child < 0 || ::fstat(child, &st) != 0 || !ListNames(child, inner.names))
                    {
                        if (child >= 0) ::close(child);
                        ok = false;
                        continue;
                    }
                    inner.nameInParent = name;
                    inner.dev = st.st_dev;
                    inner.ino = st.st_ino;
                    ::close(current);
                    current = child;
                    levels.push_back(std::move(inner));
                    continue;
                }
                if (levels.size() == 1) break;
                const std::string name = std::move(level.nameInParent);
                levels.pop_back();
                const int parent = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                ::close(current);
                current = parent;
                if (parent < 0 || ::fstat(parent, &st) != 0 || st.st_dev != levels.back().dev ||
                    st.st_ino != levels.back().ino)
                {
                    // The tree was moved while it was removed: stop rather
                    // than remove anything elsewhere.
                    if (parent >= 0) ::close(parent);
                    return false;
                }
                if (::unlinkat(current, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
            }
            ::close(current);
            return ok;
        }

        void CollectFiles(int dirFd, const std::wstring& folder, bool recursive, int depth,
                          std::vector<std::wstring>& files)
        {
            if (depth > kMaxDepth) return;
            std::vector<std::string> names;
            if (!ListNames(dirFd, names)) return;
            for (const std::string& name : names)
            {
                struct stat st;
                if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                const std::wstring path = NSSystemPath::Combine(folder, NSFile::PathFromNative(name));
                if (S_ISREG(st.st_mode))
                    files.push_back(path);
                else if (recursive && S_ISDIR(st.st_mode))
                {
                    const int child = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (child < 0) continue;
                    CollectFiles(child, path, true, depth + 1, files);
                    ::close(child);
                }
            }
        }

        std::string SafePrefix(const std::wstring& prefix)
        {
            // The prefix names a file inside the folder: no separators, no NUL.
            std::string out = NSFile::PathToNative(prefix);
            for (char& c : out)
                if (c == '/') c = '_';
            return out;
        }

        std::string FolderOrTemp(const std::wstring& folder)
        {
            std::string native = NSFile::PathToNative(folder.empty() ? GetTempPath() : folder);
            while (native.size() > 1 && native.back() == '/')
                native.pop_back();
            return native;
        }
    }

    bool Exists(const std::wstring& path)
    {
        const std::string native = NSFile::PathToNative(path);
        struct stat st;
        return !native.empty() && ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    bool CreateDirectory(const std::wstring& path)
    {
        const std::string native = NSFile::PathToNative(path);
        if (native.empty()) return false;
        if (::mkdir(native.c_str(), 0777) == 0) return true;
        return Exists(path);
    }

    bool CreateDirectories(const std::wstring& path)
    {
        if (path.empty()) return false;
        if (Exists(path)) return true;
        size_t pos = 0;
        while (pos < path.size())
        {
            size_t next = path.find(L'/', pos == 0 && path[0] == L'/' ? 1 : pos);
            if (next == std::wstring::npos) next = path.size();
            const std::wstring prefix = path.substr(0, next);
            if (!prefix.empty() && prefix != L"/" && !Exists(prefix) && !CreateDirectory(prefix)) return false;
            pos = next + 1;
        }
        return Exists(path);
    }

    std::wstring CreateDirectoryWithUniqueName(const std::wstring& parent)
    {
        std::string pattern = FolderOrTemp(parent);
        if (pattern.empty()) return std::wstring();
        if (pattern.back() != '/') pattern.push_back('/');
        pattern += "tmp_XXXXXX";
        if (!::mkdtemp(pattern.data())) return std::wstring();
        return NSFile::PathFromNative(pattern);
    }

    std::wstring CreateTempFileWithUniqueName(const std::wstring& folder, const std::wstring& prefix)
    {
        std::string pattern = FolderOrTemp(folder);
        if (pattern.empty()) return std::wstring();
        if (pattern.back() != '/') pattern.push_back('/');
        pattern += SafePrefix(prefix);
        pattern += "XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return std::wstring();
        ::close(fd);
        return NSFile::PathFromNative(pattern);
    }

    bool DeleteDirectory(const std::wstring& path, bool deleteRoot)
    {
        const std::string native = NSFile::PathToNative(path);
        if (native.empty()) return false;
        struct stat st;
        if (::lstat(native.c_str(), &st) != 0) return false;
        if (S_ISLNK(st.st_mode))
        {
            // The folder named is a link: remove the link only, never what it
            // points to.
            return deleteRoot && ::unlink(native.c_str()) == 0;
        }
        if (!S_ISDIR(st.st_mode)) return false;
        const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return false;
        bool ok = RemoveContents(fd);
        ::close(fd);
        if (deleteRoot && ::rmdir(native.c_str()) != 0) ok = false;
        return ok;
    }

    std::vector<std::wstring> GetFiles(const std::wstring& folder, bool recursive)
    {
        std::vector<std::wstring> files;
        GetFiles2(folder, files, recursive);
        return files;
    }

    void GetFiles2(const std::wstring& folder, std::vector<std::wstring>& files, bool recursive)
    {
        const std::string native = NSFile::PathToNative(folder);
        if (native.empty()) return;
        const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        std::vector<std::wstring> found;
        CollectFiles(fd, folder, recursive, 0, found);
        ::close(fd);
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }

    int GetFilesCount(const std::wstring& folder, bool recursive)
    {
        return static_cast<int>(GetFiles(folder, recursive).size());
    }

    std::vector<std::wstring> GetDirectories(const std::wstring& folder)
    {
        std::vector<std::wstring> out;
        const std::string native = NSFile::PathToNative(folder);
        if (native.empty()) return out;
        const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return out;
        std::vector<std::string> names;
        ListNames(fd, names);
        for (const std::string& name : names)
        {
            struct stat st;
            if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                out.push_back(NSSystemPath::Combine(folder, NSFile::PathFromNative(name)));
        }
        ::close(fd);
        return out;
    }

    std::wstring GetFolderPath(const std::wstring& path) { return NSSystemPath::GetDirectoryName(path); }

    std::wstring GetTempPath()
    {
        const char* env = std::getenv("TMPDIR");
        if (env && env[0] == '/')
        {
            struct stat st;
            if (::stat(env, &st) == 0 && S_ISDIR(st.st_mode))
            {
                std::string dir = env;
                while (dir.size() > 1 && dir.back() == '/')
                    dir.pop_back();
                return NSFile::PathFromNative(dir);
            }
        }
        return L"/tmp";
    }
}
