#pragma once
// The text buffer every part of the presentation writer is built in, and the
// file it is written to as UTF-8.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class CTextBuffer
{
public:
    CTextBuffer() = default;
    ~CTextBuffer();
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;

    // Room for n more characters: at least 1000 at first, then doubling.
    void Reserve(size_t n);
    void WriteString(std::wstring_view text);
    void WriteBuffer(const CTextBuffer& other);
    // The text with the five XML entities escaped; characters XML cannot
    // hold are not written.
    void WriteEscaped(std::wstring_view text);
    std::wstring GetText() const;
    // Empties the buffer, keeping its storage.
    void Clear();
    size_t GetCurSize() const { return m_length; }
    size_t GetCapacity() const { return m_capacity; }

private:
    wchar_t* m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_length = 0;
};

class CFile
{
public:
    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens a path for writing (emptying an existing file); false when it
    // cannot be created.
    [[nodiscard]] bool CreateFile(const std::wstring& path);
    // Writes the text as UTF-8; false when no file is open or the write fails.
    [[nodiscard]] bool WriteStringUtf8(std::wstring_view text);
    // Closes the file; false when what was written could not be flushed.
    [[nodiscard]] bool CloseFile();
    uint64_t GetPosition() const { return m_offset; }

private:
    FILE* m_file = nullptr;
    uint64_t m_offset = 0;
};
