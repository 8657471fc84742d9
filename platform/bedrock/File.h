#pragma once
// Files: a binary file object over stdio, whole-file helpers, UTF-8/UTF-16
// text conversions and Base64 blocks. Paths are wide text (UTF-32 on Linux)
// and are encoded as UTF-8 for the file system. No operation throws.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace NSFile
{
    // Text conversions between wide text (UTF-32 code points in wchar_t),
    // UTF-8 and UTF-16. Malformed input becomes U+FFFD as NSUnicode does.
    class CUtf8Converter
    {
    public:
        // UTF-8 bytes -> wide text.
        static std::wstring GetUnicodeStringFromUTF8(const unsigned char* data, long length);
        static std::wstring GetUnicodeStringFromUTF8(const char* data, long length);
        // Same, into a caller buffer of at least GetUnicodeStringFromUTF8BufferSize
        // (length) characters; outLength is the number of characters written (a
        // terminating zero follows them).
        static void GetUnicodeStringFromUTF8(const unsigned char* data, long length, wchar_t* buffer, long& outLength);
        // Characters a buffer needs to hold the decoded text of byteLength UTF-8
        // bytes, the terminating zero included.
        static long GetUnicodeStringFromUTF8BufferSize(long byteLength);

        // UTF-8 bytes -> wide text, decoding "_xHHHH_" escapes (four hexadecimal
        // digits) into the character they name. An escaped surrogate pair
        // (_xD83D__xDE00_) becomes one character.
        static std::wstring GetUnicodeStringFromUTF8WithHHHH(const unsigned char* data, long length);
        static std::wstring GetUnicodeStringFromUTF8WithHHHH(const char* data, long length);
        static void GetUnicodeStringFromUTF8WithHHHH(const unsigned char* data, long length, wchar_t* buffer,
                                                     long& outLength);

        // Wide text -> UTF-8 bytes, without a byte-order mark unless asked.
        static std::string GetUtf8StringFromUnicode(const std::wstring& text);
        static std::string GetUtf8StringFromUnicode(const wchar_t* text, long length);
        static std::string GetUtf8StringFromUnicode2(const wchar_t* text, long length, bool addBom = false);
        // Same into a new block the caller frees with delete[]; the block ends
        // with a zero byte that outLength does not count.
        static void GetUtf8StringFromUnicode(const wchar_t* text, long length, unsigned char*& outData, long& outLength,
                                             bool addBom = false);

        // UTF-16 code units -> wide text (pairs joined, lone surrogates U+FFFD).
        static std::wstring GetWStringFromUTF16(const unsigned short* units, long count);
        static std::wstring GetWStringFromUTF16(const char16_t* units, long count);
        // Wide text -> UTF-16 code units (above U+FFFF as surrogate pairs).
        static std::u16string GetUtf16StringFromUnicode(const std::wstring& text);

        // 8-bit text -> wide text: UTF-8 when isUtf8, else every byte widened
        // as Latin-1.
        static std::wstring GetUnicodeFromCharPtr(const char* data, long length, bool isUtf8 = false);
        static std::wstring GetUnicodeFromCharPtr(const std::string& text, bool isUtf8 = false);
    };

    // Base64 blocks. Encode flags as in NSBase64 (2: one line, no breaks).
    class CBase64Converter
    {
    public:
        // outText is a new zero-terminated block the caller frees with delete[].
        [[nodiscard]] static bool Encode(const unsigned char* data, int length, char*& outText, int& outLength,
                                         unsigned int flags = 0);
        // outData is a new block the caller frees with delete[]; false (and
        // outData null) when the text is not Base64.
        [[nodiscard]] static bool Decode(const char* text, int length, unsigned char*& outData, int& outLength);
    };

    class CFileBinary
    {
    public:
        CFileBinary();
        ~CFileBinary();
        CFileBinary(const CFileBinary&) = delete;
        CFileBinary& operator=(const CFileBinary&) = delete;

        // Opens an existing regular file for reading (rewrite: for reading and
        // writing). True when open.
        [[nodiscard]] bool OpenFile(const std::wstring& path, bool rewrite = false);
        // Creates the file, or empties it when it exists, for writing.
        [[nodiscard]] bool CreateFileW(const std::wstring& path);
        [[nodiscard]] bool CreateFile(const std::wstring& path) { return CreateFileW(path); }

        // Reads up to count bytes; read is the number read. True when any byte
        // was read or count was 0.
        [[nodiscard]] bool ReadFile(void* data, size_t count, size_t& read);
        [[nodiscard]] bool ReadFile(void* data, size_t count, uint32_t& read);
        // Reads exactly count bytes.
        [[nodiscard]] bool ReadFile(void* data, size_t count);
        // True when every byte was handed to the stream; whether they reached
        // the file is known only after CloseFile.
        [[nodiscard]] bool WriteFile(const void* data, size_t count);
        [[nodiscard]] bool WriteFile(const std::string& bytes) { return WriteFile(bytes.data(), bytes.size()); }
        // Writes the text as UTF-8, after a byte-order mark when asked.
        [[nodiscard]] bool WriteStringUTF8(const std::wstring& text, bool addBom = false);

        // Moves to position bytes from origin (SEEK_SET, SEEK_CUR, SEEK_END).
        [[nodiscard]] bool SeekFile(long long position, int origin = SEEK_SET);
        long long GetFileSize() const;
        long long GetFilePosition() const;
        bool IsOpen() const { return m_file != nullptr; }
        // The C stream of the open file (owned by this object), or null.
        FILE* GetFileNative() const { return m_file; }
        const std::wstring& GetFilePath() const { return m_path; }
        // Flushes and closes. A written file is complete only when this is
        // true: a full disk often shows first when the buffered bytes go out.
        // Opening another file or destroying the object closes without that
        // check, which suits files that were only read.
        [[nodiscard]] bool CloseFile();

        // Whole-file helpers.
        [[nodiscard]] static bool Exists(const std::wstring& path);  // a regular file
        [[nodiscard]] static bool Remove(const std::wstring& path);
        // A copy that could not be written completely is removed again.
        [[nodiscard]] static bool Copy(const std::wstring& from, const std::wstring& to);
        [[nodiscard]] static bool Move(const std::wstring& from, const std::wstring& to);
        [[nodiscard]] static bool Truncate(const std::wstring& path, long long size);
        // Reading a whole file. Only regular files are read: a FIFO or device is
        // refused without waiting on it. Each call fails (and leaves no data)
        // when the file cannot be read or holds more than maxBytes bytes (0: no
        // limit). Every whole-file read of the tree goes through these.
        //
        // Into a new block the caller frees with delete[].
        [[nodiscard]] static bool ReadAllBytes(const std::wstring& path, unsigned char** data, size_t& size,
                                               uint64_t maxBytes = 0);
        [[nodiscard]] static bool ReadAllBytes(const std::wstring& path, unsigned char** data, uint32_t& size);
        [[nodiscard]] static bool ReadAllBytes(const std::wstring& path, std::vector<unsigned char>& data,
                                               uint64_t maxBytes = 0);
        // Into a string whose capacity keeps spare bytes free after the data
        // (room for a parser's terminator, appended without reallocating).
        [[nodiscard]] static bool ReadAllBytes(const std::wstring& path, std::string& data, uint64_t maxBytes = 0,
                                               size_t spare = 0);
        // Into the caller's buffer of capacity bytes; a larger file fails.
        [[nodiscard]] static bool ReadAllBytes(const std::wstring& path, unsigned char* buffer, size_t capacity,
                                               size_t& size);
        // Reads the whole file as UTF-8 (a leading byte-order mark is skipped).
        [[nodiscard]] static bool ReadAllTextUtf8(const std::wstring& path, std::wstring& text);
        [[nodiscard]] static bool ReadAllTextUtf8A(const std::wstring& path, std::string& text);
        // Writes the text as UTF-8, after a byte-order mark when addBom. False
        // when not every byte reached the file (the file is then removed).
        [[nodiscard]] static bool SaveToFile(const std::wstring& path, const std::wstring& text, bool addBom = false);
        // Writes a file anew: the bytes go to a new file beside it that is then
        // renamed over path. An existing file of that name is replaced in one
        // step, and an existing symbolic link of that name is itself replaced,
        // never written through. On failure nothing new is left and what was
        // there stays. True when written.
        [[nodiscard]] static bool SaveReplacing(const std::wstring& path, const void* data, size_t size);
        // The same with the content of the regular file from.
        [[nodiscard]] static bool CopyReplacing(const std::wstring& from, const std::wstring& to);
        // fopen with a wide path and mode (e.g. L"rb"); null on failure.
        [[nodiscard]] static FILE* OpenFileNative(const std::wstring& path, const std::wstring& mode);

        // The temporary folder: $TMPDIR when set and a folder, else "/tmp".
        static std::wstring GetTempPath();
        // Creates a new empty file (mkstemp) in folder (the temporary folder when
        // empty) whose name begins with prefix; its path, empty on failure.
        [[nodiscard]] static std::wstring CreateTempFileWithUniqueName(const std::wstring& folder,
                                                                       const std::wstring& prefix);

    private:
        FILE* m_file = nullptr;
        std::wstring m_path;
    };

    // Path helpers. The separator is "/".
    std::wstring GetDirectoryName(const std::wstring& path);  // "" when there is no "/"
    std::wstring GetFileName(const std::wstring& path);       // last component
    std::wstring GetFileExtention(const std::wstring& path);  // without the dot, "" when none
    std::wstring GetProcessPath();                            // the running program
    std::wstring GetProcessDirectory();                       // its folder, no trailing "/"

    // Wide path -> the UTF-8 bytes the file system takes, and back.
    std::string PathToNative(const std::wstring& path);
    std::wstring PathFromNative(const std::string& path);
}

// The path in the form used for opening: runs of "/" collapse to one; the
// rest is kept as given ("\" is an ordinary file-name character on Linux).
std::wstring CorrectPathW(const std::wstring& path);
