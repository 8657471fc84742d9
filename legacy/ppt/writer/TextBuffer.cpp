#include "legacy/ppt/writer/TextBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"

CTextBuffer::~CTextBuffer() { std::free(m_data); }

void CTextBuffer::Reserve(size_t n)
{
    if (m_data == nullptr)
    {
        m_capacity = std::max<size_t>(1000, n);
        m_data = static_cast<wchar_t*>(std::calloc(m_capacity, sizeof(wchar_t)));
        if (m_data == nullptr) throw std::bad_alloc();
        m_length = 0;
        return;
    }
    if (m_capacity >= m_length + n) return;
    size_t cap = m_capacity * 2;
    while (cap < m_length + n)
        cap *= 2;
    wchar_t* grown = static_cast<wchar_t*>(std::realloc(m_data, cap * sizeof(wchar_t)));
    if (grown == nullptr) throw std::bad_alloc();
    m_data = grown;
    m_capacity = cap;
}

void CTextBuffer::WriteString(std::wstring_view text)
{
    Reserve(text.size());
    if (!text.empty()) std::memcpy(m_data + m_length, text.data(), text.size() * sizeof(wchar_t));
    m_length += text.size();
}

void CTextBuffer::WriteBuffer(const CTextBuffer& other)
{
    WriteString(std::wstring_view(other.m_data ? other.m_data : L"", other.m_length));
}

void CTextBuffer::WriteEscaped(std::wstring_view text)
{
    // The one XML escaping layer: control characters and other characters
    // XML cannot carry never reach the part.
    WriteString(XmlUtils::EncodeXmlText(text, XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeDrop));
}

std::wstring CTextBuffer::GetText() const { return m_data ? std::wstring(m_data, m_length) : std::wstring(); }

void CTextBuffer::Clear()
{
    m_length = 0;
    if (m_data) m_data[0] = 0;
}

CFile::~CFile()
{
    if (m_file) std::fclose(m_file);
}

bool CFile::CreateFile(const std::wstring& path)
{
    if (m_file)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_offset = 0;
    m_file = std::fopen(NSUnicode::WideToUtf8(path).c_str(), "wb+");
    return m_file != nullptr;
}

bool CFile::WriteStringUtf8(std::wstring_view text)
{
    if (m_file == nullptr) return false;
    const std::string bytes = NSUnicode::WideToUtf8(std::wstring(text));
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) return false;
    m_offset += bytes.size();
    return true;
}

bool CFile::CloseFile()
{
    if (m_file == nullptr) return false;
    const bool ok = std::fflush(m_file) == 0 && std::ferror(m_file) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok && closed;
}
