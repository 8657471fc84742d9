#include "platform/bedrock/File.h"

#include "platform/bedrock/Base64.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/SystemPath.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace NSFile
{
    namespace
    {
        long ClampLength(long length) { return length < 0 ? 0 : length; }

        void CopyToBuffer(const std::wstring& text, wchar_t* buffer, long& outLength)
        {
            outLength = 0;
            if (!buffer) return;
            std::memcpy(buffer, text.data(), text.size() * sizeof(wchar_t));
            buffer[text.size()] = 0;
            outLength = static_cast<long>(text.size());
        }
    }

    // ---------------------------------------------------------------- CUtf8Converter

    std::wstring CUtf8Converter::GetUnicodeStringFromUTF8(const unsigned char* data, long length)
    {
        if (!data) return std::wstring();
        return NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(data), static_cast<size_t>(ClampLength(length)));
    }

    std::wstring CUtf8Converter::GetUnicodeStringFromUTF8(const char* data, long length)
    {
        return GetUnicodeStringFromUTF8(reinterpret_cast<const unsigned char*>(data), length);
    }

    void CUtf8Converter::GetUnicodeStringFromUTF8(const unsigned char* data, long length, wchar_t* buffer,
                                                  long& outLength)
    {
        CopyToBuffer(GetUnicodeStringFromUTF8(data, length), buffer, outLength);
    }

    long CUtf8Converter::GetUnicodeStringFromUTF8BufferSize(long byteLength)
    {
        // Every UTF-8 byte yields at most one character.
        return ClampLength(byteLength) + 1;
    }

    std::wstring CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(const unsigned char* data, long length)
    {
        // A lone escaped surrogate keeps its value here: writing the text back
        // with the same escapes restores it.
        return NSXmlText::DecodeHHHH(GetUnicodeStringFromUTF8(data, length), true);
    }

    std::wstring CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(const char* data, long length)
    {
        return GetUnicodeStringFromUTF8WithHHHH(reinterpret_cast<const unsigned char*>(data), length);
    }

    void CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(const unsigned char* data, long length, wchar_t* buffer,
                                                          long& outLength)
    {
        CopyToBuffer(GetUnicodeStringFromUTF8WithHHHH(data, length), buffer, outLength);
    }

    std::string CUtf8Converter::GetUtf8StringFromUnicode(const std::wstring& text)
    {
        return NSUnicode::WideToUtf8(text);
    }

    std::string CUtf8Converter::GetUtf8StringFromUnicode(const wchar_t* text, long length)
    {
        if (!text) return std::string();
        return NSUnicode::WideToUtf8(std::wstring_view(text, static_cast<size_t>(ClampLength(length))));
    }

    std::string CUtf8Converter::GetUtf8StringFromUnicode2(const wchar_t* text, long length, bool addBom)
    {
        std::string out = addBom ? std::string("\xEF\xBB\xBF") : std::string();
        out += GetUtf8StringFromUnicode(text, length);
        return out;
    }

    void CUtf8Converter::GetUtf8StringFromUnicode(const wchar_t* text, long length, unsigned char*& outData,
                                                  long& outLength, bool addBom)
    {
        const std::string bytes = GetUtf8StringFromUnicode2(text, length, addBom);
        outData = new (std::nothrow) unsigned char[bytes.size() + 1];
        if (!outData)
        {
            outLength = 0;
            return;
        }
        std::memcpy(outData, bytes.data(), bytes.size());
        outData[bytes.size()] = 0;
        outLength = static_cast<long>(bytes.size());
    }

    std::wstring CUtf8Converter::GetWStringFromUTF16(const unsigned short* units, long count)
    {
        return GetWStringFromUTF16(reinterpret_cast<const char16_t*>(units), count);
    }

    std::wstring CUtf8Converter::GetWStringFromUTF16(const char16_t* units, long count)
    {
        if (!units) return std::wstring();
        return NSUnicode::Utf16ToWide(units, static_cast<size_t>(ClampLength(count)));
    }

    std::u16string CUtf8Converter::GetUtf16StringFromUnicode(const std::wstring& text)
    {
        return NSUnicode::WideToUtf16(text);
    }

    std::wstring CUtf8Converter::GetUnicodeFromCharPtr(const char* data, long length, bool isUtf8)
    {
        if (!data) return std::wstring();
        const size_t n = static_cast<size_t>(ClampLength(length));
        if (isUtf8) return NSUnicode::Utf8ToWide(data, n);
        std::wstring out(n, L'\0');
        for (size_t i = 0; i < n; ++i)
            out[i] = static_cast<wchar_t>(static_cast<unsigned char>(data[i]));
        return out;
    }

    std::wstring CUtf8Converter::GetUnicodeFromCharPtr(const std::string& text, bool isUtf8)
    {
        return GetUnicodeFromCharPtr(text.data(), static_cast<long>(text.size()), isUtf8);
    }

    // ---------------------------------------------------------------- CBase64Converter

    bool CBase64Converter::Encode(const unsigned char* data, int length, char*& outText, int& outLength,
                                  unsigned int flags)
    {
        outText = nullptr;
        outLength = 0;
        if (length < 0 || (length > 0 && !data)) return false;
        const int required = NSBase64::Base64EncodeGetRequiredLength(length, flags);
        if (required < 0) return false;
        char* buffer = new (std::nothrow) char[static_cast<size_t>(required) + 1];
        if (!buffer) return false;
        int written = required;
        if (!NSBase64::Base64Encode(data, length, reinterpret_cast<unsigned char*>(buffer), &written, flags))
        {
            delete[] buffer;
            return false;
        }
        buffer[written] = 0;
        outText = buffer;
        outLength = written;
        return true;
    }

    bool CBase64Converter::Decode(const char* text, int length, unsigned char*& outData, int& outLength)
    {
        outData = nullptr;
        outLength = 0;
        if (length < 0 || (length > 0 && !text)) return false;
        const int required = NSBase64::Base64DecodeGetRequiredLength(length);
        unsigned char* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(required) + 1];
        if (!buffer) return false;
        int written = required;
        if (!NSBase64::Base64Decode(text, length, buffer, &written))
        {
            delete[] buffer;
            return false;
        }
        outData = buffer;
        outLength = written;
        return true;
    }

    // ---------------------------------------------------------------- CFileBinary

    CFileBinary::CFileBinary() = default;

    // A file still open here was only read, or its writer gave up on it: a
    // writer that wants to know whether everything arrived calls CloseFile.
    CFileBinary::~CFileBinary() { (void)CloseFile(); }

    bool CFileBinary::OpenFile(const std::wstring& path, bool rewrite)
    {
        (void)CloseFile();  // as the destructor
        const std::string native = PathToNative(path);
        if (native.empty()) return false;
        // Opened without blocking and kept only when it is a regular file: a
        // FIFO or a device named as a file never stalls the caller.
        const int fd = ::open(native.c_str(), (rewrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st;
        const int flags = ::fcntl(fd, F_GETFL);
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        {
            ::close(fd);
            return false;
        }
        m_file = ::fdopen(fd, rewrite ? "r+b" : "rb");
        if (!m_file)
        {
            ::close(fd);
            return false;
        }
        m_path = path;
        return true;
    }

    bool CFileBinary::CreateFileW(const std::wstring& path)
    {
        (void)CloseFile();  // as the destructor
        const std::string native = PathToNative(path);
        if (native.empty()) return false;
        m_file = std::fopen(native.c_str(), "wbe");
        if (!m_file) return false;
        m_path = path;
        return true;
    }

    bool CFileBinary::ReadFile(void* data, size_t count, size_t& read)
    {
        read = 0;
        if (!m_file || (count > 0 && !data)) return false;
        if (count == 0) return true;
        read = std::fread(data, 1, count, m_file);
        return read > 0;
    }

    bool CFileBinary::ReadFile(void* data, size_t count, uint32_t& read)
    {
        size_t n = 0;
        const bool ok = ReadFile(data, count, n);
        read = static_cast<uint32_t>(n);
        return ok;
    }

    bool CFileBinary::ReadFile(void* data, size_t count)
    {
        size_t n = 0;
        return ReadFile(data, count, n) && n == count;
    }

    bool CFileBinary::WriteFile(const void* data, size_t count)
    {
        if (!m_file || (count > 0 && !data)) return false;
        if (count == 0) return true;
        return std::fwrite(data, 1, count, m_file) == count;
    }

    bool CFileBinary::WriteStringUTF8(const std::wstring& text, bool addBom)
    {
        if (addBom && !WriteFile("\xEF\xBB\xBF", 3)) return false;
        const std::string bytes = NSUnicode::WideToUtf8(text);
        return WriteFile(bytes.data(), bytes.size());
    }

    bool CFileBinary::SeekFile(long long position, int origin)
    {
        if (!m_file) return false;
        return fseeko(m_file, static_cast<off_t>(position), origin) == 0;
    }

    long long CFileBinary::GetFileSize() const
    {
        if (!m_file) return 0;
        std::fflush(m_file);
        struct stat st;
        if (::fstat(fileno(m_file), &st) != 0) return 0;
        return static_cast<long long>(st.st_size);
    }

    long long CFileBinary::GetFilePosition() const
    {
        if (!m_file) return 0;
        const off_t pos = ftello(m_file);
        return pos < 0 ? 0 : static_cast<long long>(pos);
    }

    bool CFileBinary::CloseFile()
    {
        if (!m_file) return false;
        const bool ok = std::fclose(m_file) == 0;
        m_file = nullptr;
        m_path.clear();
        return ok;
    }

    bool CFileBinary::Exists(const std::wstring& path)
    {
        const std::string native = PathToNative(path);
        struct stat st;
        return !native.empty() && ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }

    bool CFileBinary::Remove(const std::wstring& path)
    {
        const std::string native = PathToNative(path);
        return !native.empty() && ::unlink(native.c_str()) == 0;
    }

    bool CFileBinary::Copy(const std::wstring& from, const std::wstring& to)
    {
        const std::string src = PathToNative(from);
        const std::string dst = PathToNative(to);
        if (src.empty() || dst.empty()) return false;
        const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return false;
        struct stat srcStat;
        if (::fstat(in, &srcStat) != 0 || !S_ISREG(srcStat.st_mode))
        {
            ::close(in);
            return false;
        }
        // Copying a file onto itself would empty it first: it is already there.
        struct stat dstStat;
        if (::stat(dst.c_str(), &dstStat) == 0 && dstStat.st_dev == srcStat.st_dev && dstStat.st_ino == srcStat.st_ino)
        {
            ::close(in);
            return true;
        }
        const int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (out < 0)
        {
            ::close(in);
            return false;
        }
        bool ok = true;
        char buffer[1 << 16];
        for (;;)
        {
            const ssize_t n = ::read(in, buffer, sizeof(buffer));
            if (n == 0) break;
            if (n < 0)
            {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            ssize_t done = 0;
            while (done < n)
            {
                const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
                if (w < 0)
                {
                    if (errno == EINTR) continue;
                    ok = false;
                    break;
                }
                done += w;
            }
            if (!ok) break;
        }
        ::close(in);
        if (::close(out) != 0) ok = false;
        if (!ok) ::unlink(dst.c_str());  // no half-written copy
        return ok;
    }

    bool CFileBinary::Move(const std::wstring& from, const std::wstring& to)
    {
        const std::string src = PathToNative(from);
        const std::string dst = PathToNative(to);
        if (src.empty() || dst.empty()) return false;
        if (::rename(src.c_str(), dst.c_str()) == 0) return true;
        if (errno != EXDEV) return false;
        if (!Copy(from, to)) return false;
        return ::unlink(src.c_str()) == 0;
    }

    bool CFileBinary::Truncate(const std::wstring& path, long long size)
    {
        const std::string native = PathToNative(path);
        return !native.empty() && size >= 0 && ::truncate(native.c_str(), static_cast<off_t>(size)) == 0;
    }

    namespace
    {
        // The one whole-file reader. room(needed, capacity) returns storage for
        // at least needed bytes that keeps the bytes already read, and sets
        // capacity to what it holds (null: refused). size receives the bytes
        // read. The file's size at opening sizes the storage once; a file that
        // grows meanwhile is read on in chunks, within maxBytes.
        template<class Room>
        bool ReadRegularFile(const std::wstring& path, uint64_t maxBytes, Room&& room, size_t& size)
        {
            size = 0;
            const std::string native = PathToNative(path);
            if (native.empty()) return false;
            // Non-blocking, so that opening a FIFO does not wait for a writer;
            // it is refused below. Regular files ignore the flag.
            const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) return false;
            const uint64_t limit = std::min<uint64_t>(maxBytes == 0 ? UINT64_MAX : maxBytes, SIZE_MAX);
            struct stat st;
            bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= limit;
            unsigned char* data = nullptr;
            size_t capacity = 0;
            if (ok && st.st_size > 0)
            {
                data = room(static_cast<size_t>(st.st_size), capacity);
                ok = data != nullptr;
            }
            while (ok)
            {
                unsigned char chunk[1 << 16];
                const bool full = size == capacity;
                const ssize_t n = full ? ::read(fd, chunk, sizeof(chunk)) : ::read(fd, data + size, capacity - size);
                if (n < 0)
                {
                    if (errno == EINTR) continue;
                    ok = false;
                    break;
                }
                if (n == 0) break;
                const size_t got = static_cast<size_t>(n);
                if (got > limit - size)
                {
                    ok = false;
                    break;
                }
                if (full)
                {
                    data = room(size + got, capacity);
                    if (!data)
                    {
                        ok = false;
                        break;
                    }
                    std::memcpy(data + size, chunk, got);
                }
                size += got;
            }
            ::close(fd);
            if (!ok) size = 0;
            return ok;
        }

        // Storage in a growing container (std::vector or std::string) whose
        // capacity keeps spare bytes after the data.
        template<class Container>
        bool ReadIntoContainer(const std::wstring& path, uint64_t maxBytes, size_t spare, Container& data)
        {
            data.clear();
            auto room = [&](size_t needed, size_t& capacity) -> unsigned char*
            {
                try
                {
                    // Growth adds half again, so a growing file is not copied
                    // for every chunk.
                    const size_t want = data.empty() ? needed : std::max(needed, data.size() + data.size() / 2);
                    if (want > data.max_size() - spare) return nullptr;
                    if (want + spare > data.capacity()) data.reserve(want + spare);
                    data.resize(want);
                }
                catch (const std::exception&)
                {
                    return nullptr;
                }
                capacity = data.size();
                return reinterpret_cast<unsigned char*>(data.data());
            };
            size_t size = 0;
            const bool ok = ReadRegularFile(path, maxBytes, room, size);
            data.resize(size);
            return ok;
        }
    }

    bool CFileBinary::ReadAllBytes(const std::wstring& path, std::vector<unsigned char>& data, uint64_t maxBytes)
    {
        return ReadIntoContainer(path, maxBytes, 0, data);
    }

    bool CFileBinary::ReadAllBytes(const std::wstring& path, std::string& data, uint64_t maxBytes, size_t spare)
    {
        return ReadIntoContainer(path, maxBytes, spare, data);
    }

    bool CFileBinary::ReadAllBytes(const std::wstring& path, unsigned char* buffer, size_t capacity, size_t& size)
    {
        size = 0;
        if (!buffer && capacity > 0) return false;
        auto room = [&](size_t needed, size_t& available) -> unsigned char*
        {
            available = capacity;
            return needed <= capacity ? buffer : nullptr;
        };
        // A zero limit means none: an empty buffer takes only empty files.
        return ReadRegularFile(path, capacity == 0 ? 1 : capacity, room, size);
    }

    bool CFileBinary::ReadAllBytes(const std::wstring& path, unsigned char** data, size_t& size, uint64_t maxBytes)
    {
        size = 0;
        if (!data) return false;
        *data = nullptr;
        std::unique_ptr<unsigned char[]> block;
        auto room = [&](size_t needed, size_t& capacity) -> unsigned char*
        {
            const size_t want = block ? std::max(needed, capacity + capacity / 2) : needed;
            std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[want]);
            if (!grown) return nullptr;
            if (block) std::memcpy(grown.get(), block.get(), capacity);
            block = std::move(grown);
            capacity = want;
            return block.get();
        };
        size_t read = 0;
        if (!ReadRegularFile(path, maxBytes, room, read)) return false;
        if (!block) block.reset(new (std::nothrow) unsigned char[1]);  // an empty file still gives a block
        if (!block) return false;
        *data = block.release();
        size = read;
        return true;
    }

    bool CFileBinary::ReadAllBytes(const std::wstring& path, unsigned char** data, uint32_t& size)
    {
        size = 0;
        size_t n = 0;
        if (!ReadAllBytes(path, data, n)) return false;
        if (n > std::numeric_limits<uint32_t>::max())
        {
            delete[] * data;
            *data = nullptr;
            return false;
        }
        size = static_cast<uint32_t>(n);
        return true;
    }

    bool CFileBinary::ReadAllTextUtf8A(const std::wstring& path, std::string& text)
    {
        if (!ReadAllBytes(path, text)) return false;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        return true;
    }

    bool CFileBinary::ReadAllTextUtf8(const std::wstring& path, std::wstring& text)
    {
        text.clear();
        std::string bytes;
        if (!ReadAllTextUtf8A(path, bytes)) return false;
        text = NSUnicode::Utf8ToWide(bytes);
        return true;
    }

    bool CFileBinary::SaveToFile(const std::wstring& path, const std::wstring& text, bool addBom)
    {
        CFileBinary file;
        if (!file.CreateFileW(path)) return false;
        const bool written = file.WriteStringUTF8(text, addBom);
        const bool closed = file.CloseFile();
        if (!(written && closed))
        {
            (void)Remove(path);  // best effort: the failure is reported
            return false;
        }
        return true;
    }

    namespace
    {
        // Creates path's new content through fill(fd) in a temporary file of
        // the same folder and renames it over path.
        template<class Fill>
        bool ReplaceFile(const std::wstring& path, Fill&& fill)
        {
            const std::string native = PathToNative(path);
            if (native.empty() || native.back() == '/') return false;
            const size_t slash = native.rfind('/');
            const std::string folder = slash == std::string::npos ? std::string(".") : native.substr(0, slash + 1);
            const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
            std::string temp = folder + (folder.back() == '/' ? "" : "/") + "." + name.substr(0, 200) + ".XXXXXX";
            const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
            if (fd < 0) return false;
            // The mode a newly created file gets (mkostemp makes it private).
            const mode_t mask = ::umask(0);
            ::umask(mask);
            bool ok = fill(fd) && ::fchmod(fd, 0666 & ~mask) == 0;
            if (::close(fd) != 0) ok = false;
            if (ok && ::rename(temp.c_str(), native.c_str()) == 0) return true;
            ::unlink(temp.c_str());
            return false;
        }

        bool WriteAllTo(int fd, const unsigned char* data, size_t size)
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
    }

    bool CFileBinary::SaveReplacing(const std::wstring& path, const void* data, size_t size)
    {
        if (!data && size) return false;
        return ReplaceFile(path, [&](int fd) { return WriteAllTo(fd, static_cast<const unsigned char*>(data), size); });
    }

    bool CFileBinary::CopyReplacing(const std::wstring& from, const std::wstring& to)
    {
        const std::string src = PathToNative(from);
        if (src.empty()) return false;
        const int in = ::open(src.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (in < 0) return false;
        struct stat st;
        if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
        {
            ::close(in);
            return false;
        }
        const bool ok = ReplaceFile(to,
                                    [in](int out)
                                    {
                                        unsigned char buffer[1 << 16];
                                        for (;;)
                                        {
                                            const ssize_t n = ::read(in, buffer, sizeof(buffer));
                                            if (n == 0) return true;
                                            if (n < 0)
                                            {
                                                if (errno == EINTR || errno == EAGAIN) continue;
                                                return false;
                                            }
                                            if (!WriteAllTo(out, buffer, static_cast<size_t>(n))) return false;
                                        }
                                    });
        ::close(in);
        return ok;
    }

    FILE* CFileBinary::OpenFileNative(const std::wstring& path, const std::wstring& mode)
    {
        const std::string native = PathToNative(path);
        const std::string narrowMode = NSUnicode::WideToUtf8(mode);
        if (native.empty() || narrowMode.empty()) return nullptr;
        return std::fopen(native.c_str(), narrowMode.c_str());
    }

    std::wstring CFileBinary::GetTempPath() { return NSDirectory::GetTempPath(); }

    std::wstring CFileBinary::CreateTempFileWithUniqueName(const std::wstring& folder, const std::wstring& prefix)
    {
        return NSDirectory::CreateTempFileWithUniqueName(folder, prefix);
    }

    // ---------------------------------------------------------------- path helpers

    std::wstring GetDirectoryName(const std::wstring& path) { return NSSystemPath::GetDirectoryName(path); }

    std::wstring GetFileName(const std::wstring& path) { return NSSystemPath::GetFileName(path); }

    std::wstring GetFileExtention(const std::wstring& path)
    {
        const std::wstring name = GetFileName(path);
        const size_t dot = name.rfind(L'.');
        if (dot == std::wstring::npos) return std::wstring();
        return name.substr(dot + 1);
    }

    std::wstring GetProcessPath()
    {
        std::string buffer(4096, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return std::wstring();
        buffer.resize(static_cast<size_t>(n));
        return PathFromNative(buffer);
    }

    std::wstring GetProcessDirectory() { return GetDirectoryName(GetProcessPath()); }

    // Names on Linux are bytes. Valid UTF-8 maps to characters; every byte that is
    // not part of valid UTF-8 maps to U+DC80 + byte (a lone low surrogate, which
    // no valid text holds), so any name read from the file system round-trips.
    std::wstring PathFromNative(const std::string& path)
    {
        std::wstring out;
        out.reserve(path.size());
        const auto* s = reinterpret_cast<const unsigned char*>(path.data());
        const size_t n = path.size();
        size_t i = 0;
        while (i < n)
        {
            const NSUnicode::Utf8Step step = NSUnicode::DecodeUtf8Step(s, n, i);
            if (!step.valid)
            {
                out.push_back(static_cast<wchar_t>(0xDC00 + s[i]));
                ++i;
                continue;
            }
            out.push_back(static_cast<wchar_t>(step.codePoint));
            i += step.size;
        }
        return out;
    }

    std::string PathToNative(const std::wstring& path)
    {
        std::string out;
        out.reserve(path.size());
        for (const wchar_t wc : path)
        {
            const uint32_t c = static_cast<uint32_t>(wc);
            if (c >= 0xDC80 && c <= 0xDCFF)
                out.push_back(static_cast<char>(c - 0xDC00));
            else if (c == 0)
                return std::string();  // a NUL would cut the path short
            else
                NSUnicode::AppendUtf8(out, c);
        }
        return out;
    }
}

std::wstring CorrectPathW(const std::wstring& path)
{
    std::wstring out;
    out.reserve(path.size());
    for (const wchar_t c : path)
    {
        if (c == L'/' && !out.empty() && out.back() == L'/') continue;
        out.push_back(c);
    }
    return out;
}
