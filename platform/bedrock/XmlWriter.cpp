#include "platform/bedrock/XmlWriter.h"

#include <charconv>
#include <cstdint>

namespace XmlUtils
{
    std::wstring CreateEmptyNode(const std::wstring& name, const std::wstring& attributes)
    {
        if (name.empty()) return std::wstring();
        std::wstring out;
        out.reserve(name.size() + attributes.size() + 4);
        out += L'<';
        out += name;
        if (!attributes.empty())
        {
            out += L' ';
            out += attributes;
        }
        out += L"/>";
        return out;
    }

    std::wstring CreateNodeWithText(const std::wstring& name, const std::wstring& text)
    {
        return CreateNodeWithAttributes(name, std::wstring(), text);
    }

    std::wstring CreateNodeWithValue(const std::wstring& name, const std::wstring& value)
    {
        return CreateNodeWithAttributes(name, std::wstring(), value);
    }

    std::wstring CreateNodeWithAttributes(const std::wstring& name, const std::wstring& attributes,
                                          const std::wstring& content)
    {
        if (name.empty()) return std::wstring();
        if (content.empty()) return CreateEmptyNode(name, attributes);
        std::wstring out;
        out.reserve(2 * name.size() + attributes.size() + content.size() + 6);
        out += L'<';
        out += name;
        if (!attributes.empty())
        {
            out += L' ';
            out += attributes;
        }
        out += L'>';
        out += content;
        out += L"</";
        out += name;
        out += L'>';
        return out;
    }

    std::wstring CreateNodeIfValue(const std::wstring& name, const std::wstring& attributes,
                                   const std::wstring& content)
    {
        return CreateNodeWithAttributes(name, attributes, content);
    }

    CXmlWriter::CXmlWriter() = default;
    CXmlWriter::~CXmlWriter() = default;

    void CXmlWriter::WriteString(const std::wstring& text) { m_text += text; }
    void CXmlWriter::WriteString(const wchar_t* text)
    {
        if (text) m_text += text;
    }

    void CXmlWriter::WriteNodeBegin(const std::wstring& name, bool attributes)
    {
        m_text += L'<';
        m_text += name;
        if (!attributes) m_text += L'>';
    }

    void CXmlWriter::WriteNodeEnd(const std::wstring& name, bool empty, bool end)
    {
        if (empty)
        {
            m_text += end ? L"/>" : L">";
            return;
        }
        m_text += L"</";
        m_text += name;
        m_text += L'>';
    }

    void CXmlWriter::WriteAttribute(const std::wstring& name, const std::wstring& value)
    {
        m_text += L' ';
        m_text += name;
        m_text += L"=\"";
        m_text += value;
        m_text += L'"';
    }

    void CXmlWriter::WriteAttribute(const std::wstring& name, int value)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof(buf), value);
        WriteAttribute(name, std::wstring(buf, r.ptr));
    }

    void CXmlWriter::WriteAttribute(const std::wstring& name, double value)
    {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof(buf), value);
        WriteAttribute(name, std::wstring(buf, r.ptr));
    }

    const std::wstring& CXmlWriter::GetXmlString() const { return m_text; }
    void CXmlWriter::SetXmlString(const std::wstring& text) { m_text = text; }
    void CXmlWriter::Clear() { m_text.clear(); }
}
