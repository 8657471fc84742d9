#include "ooxml/pptx/CFile.h"

#include <sys/stat.h>

#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

CFile::~CFile() { CloseFile(); }

int CFile::Open(const std::wstring& path, const wchar_t* mode)
{
    CloseFile();
    if (path.empty() || path.back() == L'/') return 1;
    m_handle = NSFile::CFileBinary::OpenFileNative(path, mode);
    if (!m_handle) return 1;
    // Only regular files: a folder or a device opens as nothing.
    struct stat info;
    if (fstat(fileno(m_handle), &info) != 0 || !S_ISREG(info.st_mode))
    {
        CloseFile();
        return 1;
    }
    long long end = -1;
    if (std::fseek(m_handle, 0, SEEK_END) == 0) end = ftello(m_handle);
    // Offsets are 32-bit: a file that does not fit (or whose size cannot be
    // taken) is not opened.
    if (end < 0 || end >= 2147483647LL || std::fseek(m_handle, 0, SEEK_SET) != 0)
    {
        CloseFile();
        return 1;
    }
    m_size = static_cast<int32_t>(end);
    m_position = 0;
    return 0;
}

int CFile::OpenFile(const std::wstring& path) { return Open(path, L"rb"); }
int CFile::OpenFileRW(const std::wstring& path) { return Open(path, L"rb+"); }
int CFile::CreateFile(const std::wstring& path) { return Open(path, L"wb+"); }

int CFile::SetPosition(int32_t offset)
{
    if (!m_handle) return 1;
    if (offset < 0 || offset > m_size) return 0;
    if (std::fseek(m_handle, offset, SEEK_SET) == 0) m_position = offset;
    return 0;
}

int CFile::ReadFile(void* buffer, size_t n, size_t* read)
{
    if (read) *read = 0;
    if (!m_handle) return 1;
    SetPosition(m_position);
    const size_t got = buffer ? std::fread(buffer, 1, n, m_handle) : 0;
    m_position += static_cast<int32_t>(got);
    if (read) *read = got;
    return 0;
}

int CFile::WriteFile(const void* buffer, size_t n)
{
    if (!m_handle) return 1;
    if (n == 0) return 0;
    if (!buffer) return 1;
    const size_t written = std::fwrite(buffer, 1, n, m_handle);
    const long long next = static_cast<long long>(m_position) + static_cast<long long>(written);
    m_position = next > 2147483647LL ? 2147483647 : static_cast<int32_t>(next);
    return written == n ? 0 : 1;
}

int CFile::WriteStringUtf8(const std::wstring& text)
{
    const std::string bytes = NSUnicode::WideToUtf8(text);
    return WriteFile(bytes.data(), bytes.size());
}

int CFile::CloseFile()
{
    int result = 0;
    if (m_handle)
    {
        if (std::fclose(m_handle) != 0) result = 1;
        m_handle = nullptr;
    }
    m_position = 0;
    m_size = 0;
    return result;
}
