#include "platform/bedrock/OfficeUtils.h"

#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/ZlibStream.h"
#include "platform/bedrock/ZipEntryName.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Limits and zlib buffers
// ---------------------------------------------------------------------------
namespace NSZip
{
    namespace
    {
        // The process-wide limits new objects start with.
        std::mutex g_limitsMutex;
        CLimits& DefaultLimits()
        {
            static CLimits limits;
            return limits;
        }
    }

    void SetDefaultLimits(const CLimits& limits)
    {
        const std::lock_guard<std::mutex> lock(g_limitsMutex);
        DefaultLimits() = limits;
    }

    CLimits GetDefaultLimits()
    {
        const std::lock_guard<std::mutex> lock(g_limitsMutex);
        return DefaultLimits();
    }

    void ResetDefaultLimits() { SetDefaultLimits(CLimits()); }

    bool Decompress(const unsigned char* src, size_t srcLength, unsigned char* dst, size_t capacity, size_t& outLength)
    {
        outLength = 0;
        if ((!src && srcLength) || (!dst && capacity)) return false;
        CZlibStream stream(CZlibStream::EMode::Inflate);
        stream.SetOutput(dst, capacity);
        const bool ok = stream.Write(src, srcLength, true) == CZlibStream::EStatus::End;
        outLength = stream.Produced();
        return ok;
    }

    bool Compress(const unsigned char* src, size_t srcLength, unsigned char* dst, size_t capacity, size_t& outLength,
                  int level)
    {
        outLength = 0;
        if ((!src && srcLength) || (!dst && capacity)) return false;
        CZlibStream stream(CZlibStream::EMode::Deflate, CZlibStream::EFormat::Zlib, level);
        stream.SetOutput(dst, capacity);
        const bool ok = stream.Write(src, srcLength, true) == CZlibStream::EStatus::End;
        outLength = stream.Produced();
        return ok;
    }

    size_t CompressBound(size_t srcLength)
    {
        // compressBound() for sizes beyond uLong's reach: stored blocks cost 5
        // bytes per 16 KB block plus the zlib header and trailer.
        return srcLength + (srcLength >> 12) + (srcLength >> 14) + (srcLength >> 25) + 13 + 5;
    }
}

// ---------------------------------------------------------------------------
// Archive helpers
// ---------------------------------------------------------------------------
namespace
{
    using namespace NSZip;

    struct ZipDiscard
    {
        void operator()(zip_t* archive) const
        {
            if (archive) zip_discard(archive);
        }
    };
    using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

    struct ZipFileClose
    {
        void operator()(zip_file_t* file) const
        {
            if (file) zip_fclose(file);
        }
    };

    constexpr size_t kReadChunk = 1 << 20;
    constexpr uint64_t kNoLimit = UINT64_MAX;

    inline uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return (a > UINT64_MAX - b) ? UINT64_MAX : a + b; }

    inline uint64_t EffectiveLimit(uint64_t limit) { return limit == 0 ? kNoLimit : limit; }

    ZipResult MapZipError(int code)
    {
        switch (code)
        {
            case ZIP_ER_NOPASSWD:
            case ZIP_ER_WRONGPASSWD: return ZIP_ENCRYPTED;
            case ZIP_ER_MEMORY:
            case ZIP_ER_INVAL:
            case ZIP_ER_INTERNAL: return ZIP_ERROR;
            case ZIP_ER_OPEN:
            case ZIP_ER_WRITE:
            case ZIP_ER_TMPOPEN:
            case ZIP_ER_RENAME:
            case ZIP_ER_CLOSE:
            case ZIP_ER_REMOVE: return ZIP_IO;
            default: return ZIP_CORRUPT;  // CRC, zlib, premature end, inconsistent, unsupported method
        }
    }

    // Opens an existing archive for reading. Only regular files are opened, so a
    // FIFO or device named as an archive cannot block or be read. identity
    // (optional) receives the file's device and inode.
    ZipResult OpenArchive(const std::wstring& path, ZipPtr& archive, struct stat* identity = nullptr)
    {
        const std::string native = NSFile::PathToNative(path);  // empty for a path holding NUL
        if (native.empty()) return ZIP_NOT_FOUND;
        struct stat st;
        if (::stat(native.c_str(), &st) != 0) return ZIP_NOT_FOUND;
        if (!S_ISREG(st.st_mode) || st.st_size < 22)  // 22: the end-of-directory record alone
            return ZIP_NOT_ARCHIVE;
        int error = 0;
        zip_t* opened = zip_open(native.c_str(), ZIP_RDONLY, &error);
        if (!opened)
        {
            switch (error)
            {
                case ZIP_ER_NOENT: return ZIP_NOT_FOUND;
                case ZIP_ER_OPEN:
                case ZIP_ER_MEMORY: return ZIP_IO;
                default: return ZIP_NOT_ARCHIVE;
            }
        }
        archive.reset(opened);
        if (identity) *identity = st;
        return ZIP_OK;
    }

    // What inflating may still produce in one call: the call's total and the
    // bound of every entry template. Taking more than is left fails.
    class CInflateBudget
    {
    public:
        explicit CInflateBudget(const CLimits& limits) : m_total(EffectiveLimit(limits.nMaxUncompressedSize))
        {
            for (const CEntryLimit& limit : limits.entryLimits)
            {
                if (limit.nMaxUncompressed == 0) continue;
                m_patterns.push_back(NormalizeEntryName(limit.pattern));
                m_left.push_back(limit.nMaxUncompressed);
            }
        }

        // The templates an entry name matches.
        std::vector<size_t> Matching(const char* name) const
        {
            std::vector<size_t> matching;
            if (m_patterns.empty()) return matching;
            const std::string normal = NormalizeEntryName(name);
            for (size_t i = 0; i < m_patterns.size(); ++i)
                if (MatchTemplate(m_patterns[i], normal)) matching.push_back(i);
            return matching;
        }

        bool Take(uint64_t bytes, const std::vector<size_t>& templates)
        {
            if (bytes > m_total) return false;
            for (size_t t : templates)
                if (bytes > m_left[t]) return false;
            m_total -= bytes;
            for (size_t t : templates)
                m_left[t] -= bytes;
            return true;
        }

    private:
        uint64_t m_total;
        std::vector<std::string> m_patterns;
        std::vector<uint64_t> m_left;
    };

    // Streams one entry through sink(bytes, count). Every inflated byte is taken
    // from budget, counted against the entry's templates too (the header's
    // sizes are never trusted); running out is ZIP_LIMIT.
    template<class Sink>
    ZipResult ReadEntry(zip_t* archive, zip_uint64_t index, CInflateBudget& budget,
                        const std::vector<size_t>& templates, unsigned char* buffer, size_t bufferSize, Sink&& sink)
    {
        // An entry encrypted with a method the library cannot decrypt (strong
        // encryption, unknown method numbers) is refused here: opening it while a
        // password is set makes the library leak the half-built reader.
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, index, 0, &st) != 0) return MapZipError(zip_error_code_zip(zip_get_error(archive)));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE &&
            !zip_encryption_method_supported(st.encryption_method, 0))
            return ZIP_ENCRYPTED;
        std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
        if (!file) return MapZipError(zip_error_code_zip(zip_get_error(archive)));
        for (;;)
        {
            const zip_int64_t n = zip_fread(file.get(), buffer, bufferSize);
            if (n < 0) return MapZipError(zip_error_code_zip(zip_file_get_error(file.get())));
            if (n == 0) return ZIP_OK;
            if (!budget.Take(static_cast<uint64_t>(n), templates)) return ZIP_LIMIT;
            const ZipResult result = sink(buffer, static_cast<size_t>(n));
            if (result != ZIP_OK) return result;
        }
    }

    // The file an entry name stands for, in one form for every spelling of it
    // ("\" or "/", "./", doubled separators); empty for names that are not
    // files inside the destination.
    std::string FileKey(const char* name)
    {
        std::vector<std::string> parts;
        bool isFolder = false;
        if (!name || !SplitEntryName(name, parts, isFolder) || isFolder || parts.empty()) return std::string();
        std::string key;
        for (const std::string& part : parts)
        {
            if (!key.empty()) key += '/';
            key += part;
        }
        return key;
    }

    // ZIP_DUPLICATE when two entries name the same file: readers disagree on
    // which of them counts, so one archive would be two documents.
    ZipResult CheckDuplicateNames(zip_t* archive)
    {
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        std::unordered_set<std::string> seen;
        for (zip_int64_t i = 0; i < count; ++i)
        {
            const std::string key = FileKey(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
            if (!key.empty() && !seen.insert(key).second) return ZIP_DUPLICATE;
        }
        return ZIP_OK;
    }

    // Finds an entry by name: exact, then in normal form ("\" as "/", no leading
    // "/"), then ignoring ASCII case.
    ZipResult FindEntry(zip_t* archive, const std::wstring& entryName, zip_uint64_t& index)
    {
        const std::string wanted = NSUnicode::WideToUtf8(entryName);
        if (wanted.empty()) return ZIP_NOT_FOUND;
        const zip_int64_t exact = zip_name_locate(archive, wanted.c_str(), 0);
        if (exact >= 0)
        {
            index = static_cast<zip_uint64_t>(exact);
            return ZIP_OK;
        }
        const std::string normal = NormalizeEntryName(wanted);
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (int pass = 0; pass < 2; ++pass)
        {
            for (zip_int64_t i = 0; i < count; ++i)
            {
                const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
                if (!name) continue;
                const std::string candidate = NormalizeEntryName(name);
                if (pass == 0 ? candidate == normal : EqualsNoCase(candidate, normal))
                {
                    index = static_cast<zip_uint64_t>(i);
                    return ZIP_OK;
                }
            }
        }
        return ZIP_NOT_FOUND;
    }

    bool WriteAll(int fd, const unsigned char* data, size_t size)
    {
        while (size > 0)
        {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0)
            {
                if (errno == EINTR) continue;
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    // Writes entries below one destination folder through directory descriptors:
    // every component is opened with O_NOFOLLOW, so neither a link that already
    // sits in the destination nor any name can lead the output elsewhere, and
    // the archive being read is never opened for writing. What it creates is
    // recorded and removed again by Rollback, also through descriptors.
    class CDestination
    {
    public:
        explicit CDestination(const struct stat& archive) : m_archive(archive) {}
        ~CDestination()
        {
            CloseCached();
            if (m_root >= 0) ::close(m_root);
        }
        CDestination(const CDestination&) = delete;
        CDestination& operator=(const CDestination&) = delete;

        ZipResult Open(const std::string& folder)
        {
            std::error_code ec;
            m_rootCreated = fs::create_directories(fs::path(folder), ec);
            m_rootPath = folder;
            m_root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            return m_root >= 0 ? ZIP_OK : ZIP_IO;
        }

        // Descriptor of the folder formed by the first count components, created
        // as needed. The descriptor stays owned by this object.
        ZipResult Folder(const std::vector<std::string>& parts, size_t count, int& fd)
        {
            std::string key;
            for (size_t i = 0; i < count; ++i)
            {
                key += parts[i];
                key += '/';
            }
            if (count == 0)
            {
                fd = m_root;
                return ZIP_OK;
            }
            if (m_cachedFd >= 0 && key == m_cachedKey)
            {
                fd = m_cachedFd;
                return ZIP_OK;
            }
            CloseCached();
            int current = m_root;
            for (size_t i = 0; i < count; ++i)
            {
                if (::mkdirat(current, parts[i].c_str(), 0755) == 0)
                    m_createdFolders.emplace_back(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i + 1));
                else if (errno != EEXIST)
                    return CloseAndFail(current, ZIP_IO);
                const int next = ::openat(current, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (next < 0) return CloseAndFail(current, IsLink(current, parts[i]) ? ZIP_UNSAFE_ENTRY : ZIP_IO);
                if (current != m_root) ::close(current);
                current = next;
            }
            m_cachedFd = current;
            m_cachedKey = std::move(key);
            fd = current;
            return ZIP_OK;
        }

        // Creates (or empties) the regular file of the entry (its last
        // component) in folder fd.
        ZipResult CreateFile(int folder, const std::vector<std::string>& parts, int& fd)
        {
            const std::string& name = parts.back();
            fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0)
            {
                m_createdFiles.push_back(parts);
                return ZIP_OK;
            }
            if (errno != EEXIST) return ZIP_IO;
            // An earlier entry of the same name, or a file that was there: never
            // the archive itself (unpacking an archive into its own folder).
            struct stat st;
            if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return ZIP_IO;
            if (S_ISLNK(st.st_mode)) return ZIP_UNSAFE_ENTRY;
            if (st.st_dev == m_archive.st_dev && st.st_ino == m_archive.st_ino) return ZIP_OVERWRITES_ARCHIVE;
            fd = ::openat(folder, name.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) return ZIP_OK;
            return IsLink(folder, name) ? ZIP_UNSAFE_ENTRY : ZIP_IO;
        }

        void Rollback()
        {
            CloseCached();
            if (m_root < 0) return;
            for (const std::vector<std::string>& file : m_createdFiles)
                RemoveBelowRoot(file, 0);
            for (auto it = m_createdFolders.rbegin(); it != m_createdFolders.rend(); ++it)
                RemoveBelowRoot(*it, AT_REMOVEDIR);
            m_createdFiles.clear();
            m_createdFolders.clear();
            if (m_rootCreated) ::rmdir(m_rootPath.c_str());  // only when it is empty again
        }

    private:
        static bool IsLink(int folder, const std::string& name)
        {
            struct stat st;
            return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
        }

        // Removes what parts names below the root, opening each folder level
        // relative to the one above: no path is ever built, so the depth of
        // the tree does not matter.
        void RemoveBelowRoot(const std::vector<std::string>& parts, int flags)
        {
            if (parts.empty()) return;
            int current = m_root;
            for (size_t i = 0; i + 1 < parts.size(); ++i)
            {
                const int next = ::openat(current, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (current != m_root) ::close(current);
                if (next < 0) return;
                current = next;
            }
            ::unlinkat(current, parts.back().c_str(), flags);
            if (current != m_root) ::close(current);
        }

        ZipResult CloseAndFail(int current, ZipResult code)
        {
            if (current != m_root) ::close(current);
            return code;
        }

        void CloseCached()
        {
            if (m_cachedFd >= 0) ::close(m_cachedFd);
            m_cachedFd = -1;
            m_cachedKey.clear();
        }

        struct stat m_archive;
        int m_root = -1;
        bool m_rootCreated = false;
        std::string m_rootPath;
        int m_cachedFd = -1;
        std::string m_cachedKey;
        std::vector<std::vector<std::string>> m_createdFiles;
        std::vector<std::vector<std::string>> m_createdFolders;
    };

    struct PlannedEntry
    {
        zip_uint64_t index;
        std::vector<std::string> parts;
        bool isFolder;
        std::vector<size_t> templates;  // the entry templates its name matches
    };

    // A growing byte block handed to the caller as new[] memory.
    class CByteBlock
    {
    public:
        ~CByteBlock() { delete[] m_data; }

        bool Reserve(size_t capacity)
        {
            if (capacity <= m_capacity) return true;
            unsigned char* grown = new (std::nothrow) unsigned char[capacity];
            if (!grown) return false;
            if (m_size) std::memcpy(grown, m_data, m_size);
            delete[] m_data;
            m_data = grown;
            m_capacity = capacity;
            return true;
        }

        bool Append(const unsigned char* bytes, size_t count)
        {
            if (count > m_capacity - m_size)
            {
                size_t wanted = std::max(m_size + count, m_capacity < (SIZE_MAX / 2) ? m_capacity * 2 : SIZE_MAX);
                if (!Reserve(std::max<size_t>(wanted, 4096))) return false;
            }
            std::memcpy(m_data + m_size, bytes, count);
            m_size += count;
            return true;
        }

        unsigned char* Release(size_t& size)
        {
            if (!m_data && !Reserve(1)) return nullptr;
            unsigned char* data = m_data;
            size = m_size;
            m_data = nullptr;
            m_size = m_capacity = 0;
            return data;
        }

    private:
        unsigned char* m_data = nullptr;
        size_t m_size = 0;
        size_t m_capacity = 0;
    };

    // The smallest valid archive: an end-of-central-directory record alone.
    bool WriteEmptyArchive(const std::string& path)
    {
        static const unsigned char kEmpty[22] = {0x50, 0x4B, 0x05, 0x06};
        const std::string temp = path + ".tmpXXXXXX";
        std::vector<char> name(temp.begin(), temp.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return false;
        const bool written = WriteAll(fd, kEmpty, sizeof(kEmpty));
        const bool closed = ::close(fd) == 0;
        if (written && closed && ::fchmodat(AT_FDCWD, name.data(), 0644, 0) == 0 &&
            ::rename(name.data(), path.c_str()) == 0)
            return true;
        ::unlink(name.data());
        return false;
    }

    // Where CompressFileOrDirectory writes, as a libzip source. libzip's own
    // file source draws the name of its temporary file from the crypto
    // library's random generator, whose set-up (configuration file, providers,
    // seeding) costs every process that writes an archive a few milliseconds;
    // this source does the same with the C library. The archive goes to a
    // temporary file beside the target, created exclusively (the target's
    // permissions when it exists, 0666 less the umask otherwise), renamed over
    // the target when libzip commits and removed when it rolls back or the
    // archive is discarded. The old target is never read: archives are always
    // written anew.
    class CArchiveOutput
    {
    public:
        // A new source for the archive at path, or null (error holds why).
        static zip_source_t* Create(const std::string& path, zip_error_t* error)
        {
            CArchiveOutput* output = new (std::nothrow) CArchiveOutput(path);
            if (!output)
            {
                zip_error_set(error, ZIP_ER_MEMORY, 0);
                return nullptr;
            }
            zip_source_t* source = zip_source_function_create(&CArchiveOutput::Command, output, error);
            if (!source) delete output;
            return source;
        }

    private:
        explicit CArchiveOutput(const std::string& path) : m_path(path) { zip_error_init(&m_error); }

        ~CArchiveOutput()
        {
            Discard();
            zip_error_fini(&m_error);
        }

        static zip_int64_t Command(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
        {
            CArchiveOutput* self = static_cast<CArchiveOutput*>(state);
            switch (command)
            {
                case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
                // No archive to read: libzip starts a new one.
                case ZIP_SOURCE_STAT: return self->Fail(ZIP_ER_READ, ENOENT);
                case ZIP_SOURCE_ERROR: return zip_error_to_data(&self->m_error, data, length);
                case ZIP_SOURCE_BEGIN_WRITE: return self->BeginWrite();
                case ZIP_SOURCE_WRITE: return self->Write(data, length);
                case ZIP_SOURCE_SEEK_WRITE:
                {
                    const zip_source_args_seek_t* args =
                        ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &self->m_error);
                    if (!args) return -1;
                    return self->SeekWrite(args->offset, args->whence);
                }
                case ZIP_SOURCE_TELL_WRITE: return self->TellWrite();
                case ZIP_SOURCE_COMMIT_WRITE: return self->CommitWrite();
                case ZIP_SOURCE_ROLLBACK_WRITE: self->Discard(); return 0;
                case ZIP_SOURCE_REMOVE:
                    if (::unlink(self->m_path.c_str()) != 0) return self->Fail(ZIP_ER_REMOVE, errno);
                    return 0;
                case ZIP_SOURCE_FREE: delete self; return 0;
                default: return self->Fail(ZIP_ER_OPNOTSUPP, 0);
            }
        }

        zip_int64_t Fail(int zipError, int systemError)
        {
            zip_error_set(&m_error, zipError, systemError);
            return -1;
        }

        zip_int64_t BeginWrite()
        {
            Discard();
            struct stat st;
            const bool exists = ::stat(m_path.c_str(), &st) == 0;
            const mode_t mode = exists ? (st.st_mode & 07777) : 0666;
            static const char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
            int fd = -1;
            for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
            {
                unsigned char random[6] = {};
                if (::getrandom(random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random)))
                    return Fail(ZIP_ER_TMPOPEN, errno);
                std::string name = m_path + '.';
                for (unsigned char r : random)
                    name += kLetters[r % (sizeof(kLetters) - 1)];
                fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                if (fd >= 0)
                    m_tempPath = std::move(name);
                else if (errno != EEXIST)
                    return Fail(ZIP_ER_TMPOPEN, errno);
            }
            if (fd < 0) return Fail(ZIP_ER_TMPOPEN, EEXIST);
            // open() applies the umask; an existing target's permissions are kept whole.
            if (exists) (void)::fchmod(fd, mode);  // best effort: the archive is whole without it
            m_file = ::fdopen(fd, "r+b");
            if (!m_file)
            {
                const int failure = errno;
                ::close(fd);
                Discard();
                return Fail(ZIP_ER_TMPOPEN, failure);
            }
            return 0;
        }

        zip_int64_t Write(const void* data, zip_uint64_t length)
        {
            if (!m_file) return Fail(ZIP_ER_INTERNAL, 0);
            if (length > static_cast<zip_uint64_t>(INT64_MAX)) return Fail(ZIP_ER_INVAL, 0);
            if (length != 0 && std::fwrite(data, 1, length, m_file) != length) return Fail(ZIP_ER_WRITE, errno);
            return static_cast<zip_int64_t>(length);
        }

        zip_int64_t SeekWrite(zip_int64_t offset, int whence)
        {
            if (!m_file) return Fail(ZIP_ER_INTERNAL, 0);
            if (::fseeko(m_file, static_cast<off_t>(offset), whence) != 0) return Fail(ZIP_ER_SEEK, errno);
            return 0;
        }

        zip_int64_t TellWrite()
        {
            if (!m_file) return Fail(ZIP_ER_INTERNAL, 0);
            const off_t at = ::ftello(m_file);
            if (at < 0) return Fail(ZIP_ER_TELL, errno);
            return static_cast<zip_int64_t>(at);
        }

        // The archive is complete only once every byte reached the file and
        // it closed cleanly (a full disk often shows only at the last flush).
        zip_int64_t CommitWrite()
        {
            if (!m_file) return Fail(ZIP_ER_INTERNAL, 0);
            FILE* file = m_file;
            m_file = nullptr;
            if (std::fclose(file) != 0)
            {
                const int failure = errno;
                Discard();
                return Fail(ZIP_ER_WRITE, failure);
            }
            if (::rename(m_tempPath.c_str(), m_path.c_str()) != 0)
            {
                const int failure = errno;
                Discard();
                return Fail(ZIP_ER_RENAME, failure);
            }
            m_tempPath.clear();
            return 0;
        }

        // Drops a write in progress: closes and removes the temporary file.
        void Discard()
        {
            if (m_file)
            {
                (void)std::fclose(m_file);  // the file is removed next; nothing of it is kept
                m_file = nullptr;
            }
            if (!m_tempPath.empty())
            {
                (void)::unlink(m_tempPath.c_str());  // best-effort removal of a write that failed
                m_tempPath.clear();
            }
        }

        std::string m_path;
        std::string m_tempPath;
        FILE* m_file = nullptr;
        zip_error_t m_error;
    };

    struct PackEntry
    {
        std::string name;  // entry name, "/" separated, folders end with "/"
        std::string path;  // file-system path
        bool isFolder;
        time_t mtime;
    };
}

// ---------------------------------------------------------------------------
// COfficeUtils
// ---------------------------------------------------------------------------
COfficeUtils::COfficeUtils(OnProgressCallback*) : m_limits(NSZip::GetDefaultLimits()) {}

ZipResult COfficeUtils::ExtractToDirectory(const std::wstring& zipFile, const std::wstring& unzipDir,
                                           const wchar_t* password, short extractWithoutPath)
{
    if (unzipDir.empty()) return ZIP_ERROR;
    ZipPtr archive;
    struct stat identity;
    ZipResult result = OpenArchive(zipFile, archive, &identity);
    if (result != ZIP_OK) return result;
    if (password && *password) zip_set_default_password(archive.get(), NSUnicode::WideToUtf8(password).c_str());

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) return ZIP_CORRUPT;
    if (static_cast<uint64_t>(count) > EffectiveLimit(m_limits.nMaxEntries)) return ZIP_LIMIT;
    CInflateBudget budget(m_limits);
    const uint64_t maxNameBytes = EffectiveLimit(m_limits.nMaxEntryNameBytes);
    const uint64_t maxDepth = EffectiveLimit(m_limits.nMaxEntryDepth);

    // Check every name before anything is written: one entry that would leave
    // the destination, nest too deep or name a file another entry names too
    // refuses the whole archive.
    std::vector<PlannedEntry> plan;
    plan.reserve(static_cast<size_t>(count));
    std::unordered_set<std::string> files;
    CInflateBudget declared = budget;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return ZIP_CORRUPT;
        if (std::strlen(st.name) > maxNameBytes) return ZIP_DEEP_ENTRY;
        PlannedEntry entry{index, {}, false, {}};
        if (!SplitEntryName(st.name, entry.parts, entry.isFolder)) return ZIP_UNSAFE_ENTRY;
        if (entry.parts.size() > maxDepth) return ZIP_DEEP_ENTRY;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
        {
            const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
            if (type == S_IFLNK) return ZIP_UNSAFE_ENTRY;
            if (type == S_IFDIR) entry.isFolder = true;
        }
        if (entry.parts.empty()) continue;
        if (!entry.isFolder && !files.insert(FileKey(st.name)).second) return ZIP_DUPLICATE;
        if (extractWithoutPath)
        {
            if (entry.isFolder) continue;
            entry.parts.erase(entry.parts.begin(), entry.parts.end() - 1);
        }
        entry.templates = budget.Matching(st.name);
        // The directory already admitting too much ends here; the bytes
        // actually inflated are counted below too.
        if ((st.valid & ZIP_STAT_SIZE) && !declared.Take(st.size, entry.templates)) return ZIP_LIMIT;
        plan.push_back(std::move(entry));
    }

    CDestination destination(identity);
    result = destination.Open(NSFile::PathToNative(unzipDir));
    if (result != ZIP_OK) return result;

    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadChunk]);
    if (!buffer) return ZIP_ERROR;
    for (const PlannedEntry& entry : plan)
    {
        int folder = -1;
        const size_t folderDepth = entry.isFolder ? entry.parts.size() : entry.parts.size() - 1;
        result = destination.Folder(entry.parts, folderDepth, folder);
        if (result != ZIP_OK || entry.isFolder)
        {
            if (result != ZIP_OK) break;
            continue;
        }
        int fd = -1;
        result = destination.CreateFile(folder, entry.parts, fd);
        if (result != ZIP_OK) break;
        result =
            ReadEntry(archive.get(), entry.index, budget, entry.templates, buffer.get(), kReadChunk,
                      [fd](const unsigned char* bytes, size_t n) { return WriteAll(fd, bytes, n) ? ZIP_OK : ZIP_IO; });
        if (::close(fd) != 0 && result == ZIP_OK) result = ZIP_IO;
        if (result != ZIP_OK) break;
    }
    if (result != ZIP_OK) destination.Rollback();
    return result;
}

ZipResult COfficeUtils::CompressFileOrDirectory(const std::wstring& name, const std::wstring& outputFile,
                                                bool /*sorted*/, int method, short level, bool dateTime)
{
    if (name.empty() || outputFile.empty() || (method != 0 && method != 8) || level < -1 || level > 9) return ZIP_ERROR;
    const std::string source = NSFile::PathToNative(name);
    const std::string output = NSFile::PathToNative(outputFile);
    if (source.empty() || output.empty()) return ZIP_ERROR;

    std::error_code ec;
    const fs::path sourcePath(source);
    const fs::file_status status = fs::status(sourcePath, ec);
    std::vector<PackEntry> entries;
    struct stat outputStat;
    const bool outputExists = ::stat(output.c_str(), &outputStat) == 0;

    if (fs::is_directory(status))
    {
        fs::recursive_directory_iterator it(sourcePath, fs::directory_options::none, ec);
        if (ec) return ZIP_IO;
        for (; it != fs::recursive_directory_iterator(); it.increment(ec))
        {
            if (ec) return ZIP_IO;
            struct stat st;
            const std::string path = it->path().string();
            if (::lstat(path.c_str(), &st) != 0) return ZIP_IO;
            if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;  // links and special files are not packed
            if (outputExists && st.st_dev == outputStat.st_dev && st.st_ino == outputStat.st_ino)
                continue;  // the archive being replaced, when it sits inside the folder
            // The iterator builds paths as source + "/" + names below it.
            std::string entryName = path.substr(std::min(path.size(), source.size()));
            entryName.erase(0, entryName.find_first_not_of('/'));
            if (S_ISDIR(st.st_mode)) entryName += '/';
            entries.push_back(PackEntry{std::move(entryName), path, S_ISDIR(st.st_mode), st.st_mtime});
        }
        if (ec) return ZIP_IO;
    }
    else if (fs::is_regular_file(status))
    {
        struct stat st;
        if (::stat(source.c_str(), &st) != 0) return ZIP_IO;
        entries.push_back(PackEntry{sourcePath.filename().string(), source, false, st.st_mtime});
    }
    else
    {
        return ZIP_NOT_FOUND;
    }

    // Sorted order, byte-wise on the UTF-8 names. A folder's own name sorts
    // just before its content, so a folder entry is kept only when nothing
    // follows inside it (empty folders survive a round trip).
    std::sort(entries.begin(), entries.end(), [](const PackEntry& a, const PackEntry& b) { return a.name < b.name; });
    std::vector<PackEntry> ordered;
    ordered.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].isFolder && i + 1 < entries.size() &&
            entries[i + 1].name.compare(0, entries[i].name.size(), entries[i].name) == 0)
            continue;
        ordered.push_back(std::move(entries[i]));
    }
    // OpenDocument and EPUB: "mimetype" first.
    auto mimetype = std::find_if(ordered.begin(), ordered.end(),
                                 [](const PackEntry& e) { return !e.isFolder && e.name == "mimetype"; });
    const bool hasMimetype = fs::is_directory(status) && mimetype != ordered.end();
    if (hasMimetype) std::rotate(ordered.begin(), mimetype, mimetype + 1);

    if (ordered.empty()) return WriteEmptyArchive(output) ? ZIP_OK : ZIP_IO;

    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* target = CArchiveOutput::Create(output, &openError);
    ZipPtr archive(target ? zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &openError) : nullptr);
    zip_error_fini(&openError);
    if (!archive)
    {
        if (target) zip_source_free(target);
        return ZIP_IO;
    }
    const zip_uint32_t deflateLevel = level < 0 ? 6 : static_cast<zip_uint32_t>(level);
    constexpr zip_uint16_t kDosDate1980 = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

    for (size_t i = 0; i < ordered.size(); ++i)
    {
        const PackEntry& entry = ordered[i];
        zip_int64_t index;
        if (entry.isFolder)
        {
            index = zip_dir_add(archive.get(), entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        }
        else
        {
            zip_source_t* data = zip_source_file(archive.get(), entry.path.c_str(), 0, 0);
            if (!data) return ZIP_IO;
            index = zip_file_add(archive.get(), entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            if (index < 0) zip_source_free(data);
        }
        if (index < 0) return ZIP_ERROR;
        const zip_uint64_t at = static_cast<zip_uint64_t>(index);
        const bool store = entry.isFolder || method == 0 || level == 0 || (hasMimetype && i == 0);
        if (zip_set_file_compression(archive.get(), at, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     store ? 0 : deflateLevel) != 0)
            return ZIP_ERROR;
        const int timeSet = dateTime ? zip_file_set_mtime(archive.get(), at, entry.mtime, 0)
                                     : zip_file_set_dostime(archive.get(), at, 0, kDosDate1980, 0);
        if (timeSet != 0) return ZIP_ERROR;
        if (zip_file_set_external_attributes(archive.get(), at, 0, ZIP_OPSYS_DOS, entry.isFolder ? 0x10 : 0) != 0)
            return ZIP_ERROR;
    }
    if (zip_close(archive.get()) != 0) return MapZipError(zip_error_code_zip(zip_get_error(archive.get())));
    archive.release();  // zip_close freed it
    return ZIP_OK;
}

ZipResult COfficeUtils::IsArchive(const std::wstring& fileName)
{
    ZipPtr archive;
    return OpenArchive(fileName, archive);
}

ZipResult COfficeUtils::IsFileExistInArchive(const std::wstring& zipFile, const std::wstring& filePath)
{
    ZipPtr archive;
    ZipResult result = OpenArchive(zipFile, archive);
    if (result == ZIP_OK) result = CheckDuplicateNames(archive.get());
    if (result != ZIP_OK) return result;
    zip_uint64_t index = 0;
    return FindEntry(archive.get(), filePath, index);
}

ZipResult COfficeUtils::LoadFileFromArchive(const std::wstring& zipFile, const std::wstring& filePath,
                                            unsigned char** data, size_t& size)
{
    if (!data) return ZIP_ERROR;
    *data = nullptr;
    size = 0;
    ZipPtr archive;
    ZipResult result = OpenArchive(zipFile, archive);
    if (result == ZIP_OK) result = CheckDuplicateNames(archive.get());
    if (result != ZIP_OK) return result;
    zip_uint64_t index = 0;
    result = FindEntry(archive.get(), filePath, index);
    if (result != ZIP_OK) return result;

    CInflateBudget budget(m_limits);
    CByteBlock block;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return ZIP_CORRUPT;
    const std::vector<size_t> templates = budget.Matching(st.name);
    if (st.valid & ZIP_STAT_SIZE)
    {
        // The recorded size is only a hint for the first allocation, capped.
        const uint64_t hint =
            std::min<uint64_t>({st.size + 1, EffectiveLimit(m_limits.nMaxUncompressedSize), uint64_t(64) << 20});
        if (!block.Reserve(static_cast<size_t>(hint))) return ZIP_ERROR;
    }
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadChunk]);
    if (!buffer) return ZIP_ERROR;
    result = ReadEntry(archive.get(), index, budget, templates, buffer.get(), kReadChunk,
                       [&block](const unsigned char* bytes, size_t n)
                       { return block.Append(bytes, n) ? ZIP_OK : ZIP_ERROR; });
    if (result != ZIP_OK) return result;
    *data = block.Release(size);
    return *data ? ZIP_OK : ZIP_ERROR;
}

ZipResult COfficeUtils::LoadFileFromArchive(const std::wstring& zipFile, const std::wstring& filePath,
                                            unsigned char** data, uint32_t& size)
{
    size = 0;
    size_t length = 0;
    const ZipResult result = LoadFileFromArchive(zipFile, filePath, data, length);
    if (result != ZIP_OK) return result;
    if (length > UINT32_MAX)
    {
        delete[] * data;
        *data = nullptr;
        return ZIP_LIMIT;
    }
    size = static_cast<uint32_t>(length);
    return ZIP_OK;
}

ZipResult COfficeUtils::LoadFileFromArchiveBuffer(const unsigned char* archiveBytes, size_t archiveSize,
                                                  const std::wstring& filePath, std::vector<unsigned char>& data)
{
    data.clear();
    if (!archiveBytes || archiveSize < 22) return ZIP_NOT_ARCHIVE;
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the caller's bytes in place (freep 0: not taken over).
    zip_source_t* source = zip_source_buffer_create(archiveBytes, archiveSize, 0, &error);
    if (!source)
    {
        zip_error_fini(&error);
        return ZIP_ERROR;
    }
    zip_t* opened = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!opened)
    {
        zip_source_free(source);
        return ZIP_NOT_ARCHIVE;
    }
    ZipPtr archive(opened);
    zip_uint64_t index = 0;
    ZipResult result = CheckDuplicateNames(archive.get());
    if (result == ZIP_OK) result = FindEntry(archive.get(), filePath, index);
    if (result != ZIP_OK) return result;
    CInflateBudget budget(m_limits);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return ZIP_CORRUPT;
    const std::vector<size_t> templates = budget.Matching(st.name);
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadChunk]);
    if (!buffer) return ZIP_ERROR;
    result = ReadEntry(archive.get(), index, budget, templates, buffer.get(), kReadChunk,
                       [&data](const unsigned char* bytes, size_t n)
                       {
                           data.insert(data.end(), bytes, bytes + n);
                           return ZIP_OK;
                       });
    if (result != ZIP_OK) data.clear();
    return result;
}

ZipResult COfficeUtils::GetFilesSize(const std::wstring& zipFile, const std::wstring& searchPattern,
                                     uint64_t& compressedSize, uint64_t& uncompressedSize)
{
    compressedSize = 0;
    uncompressedSize = 0;
    ZipPtr archive;
    const ZipResult result = OpenArchive(zipFile, archive);
    if (result != ZIP_OK) return result;
    const std::string pattern = NormalizeEntryName(NSUnicode::WideToUtf8(searchPattern));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return ZIP_CORRUPT;
        if (!MatchTemplate(pattern, NormalizeEntryName(st.name))) continue;
        if (st.valid & ZIP_STAT_COMP_SIZE) compressedSize = SaturatingAdd(compressedSize, st.comp_size);
        if (st.valid & ZIP_STAT_SIZE) uncompressedSize = SaturatingAdd(uncompressedSize, st.size);
    }
    return ZIP_OK;
}

ZipResult COfficeUtils::Uncompress(unsigned char* dest, size_t* destLength, const unsigned char* src, size_t srcLength)
{
    if (!destLength) return ZIP_ERROR;
    size_t produced = 0;
    const bool ok = NSZip::Decompress(src, srcLength, dest, *destLength, produced);
    *destLength = produced;
    return ok ? ZIP_OK : ZIP_CORRUPT;
}

ZipResult COfficeUtils::Compress(unsigned char* dest, size_t* destLength, const unsigned char* src, size_t srcLength,
                                 short level)
{
    if (!destLength) return ZIP_ERROR;
    size_t produced = 0;
    const bool ok = NSZip::Compress(src, srcLength, dest, *destLength, produced, level);
    *destLength = produced;
    return ok ? ZIP_OK : ZIP_ERROR;
}
