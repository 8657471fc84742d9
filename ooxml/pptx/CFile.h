#pragma once
// CFile: the presentation code's small file class: one open C stream with the
// current offset and the file's size taken when it was opened. Sizes and
// offsets are 32-bit; a file of 2 GiB or more cannot be opened.
// Operations answer 0 for success and 1 for failure.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class CFile
{
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens for reading ("rb"), for reading and writing ("rb+"), or creates
    // or truncates ("wb+"). Each closes what is open first. A path ending in
    // "/" and a file of 2 GiB or more are not opened.
    [[nodiscard]] virtual int OpenFile(const std::wstring& path);
    [[nodiscard]] virtual int OpenFileRW(const std::wstring& path);
    [[nodiscard]] int CreateFile(const std::wstring& path);

    // Moves to the offset when it is not past the size (1 when nothing is open).
    int SetPosition(int32_t offset);
    // Reads up to n bytes at the current offset; *read (when given) gets the
    // count. 1 when nothing is open.
    int ReadFile(void* buffer, size_t n, size_t* read = nullptr);
    // Writes n bytes at the stream's place: 0 when all were written, else 1.
    [[nodiscard]] int WriteFile(const void* buffer, size_t n);
    // The text as UTF-8 (no byte-order mark).
    [[nodiscard]] int WriteStringUtf8(const std::wstring& text);
    // Closes the file: 0 when it was closed cleanly (its data flushed), 1
    // when the close failed.
    int CloseFile();

    int32_t GetFileSize() const noexcept { return m_size; }
    int32_t GetPosition() const noexcept { return m_position; }
    bool IsOpen() const noexcept { return m_handle != nullptr; }

private:
    int Open(const std::wstring& path, const wchar_t* mode);

    FILE* m_handle = nullptr;
    int32_t m_position = 0;
    int32_t m_size = 0;
};
