#include "ooxml/pptx/XmlTextWriter.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/pptx/CFile.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Random.h"

#include <charconv>
#include <string>

namespace NSBinPptxRW
{
    const std::wstring_view kXmlDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

    namespace
    {
        // The storage the last writer destroyed on this thread left.
        thread_local std::wstring t_keptText;

        // Texts assembled on the stack before one append: most names and
        // values are far shorter.
        constexpr size_t kJoinedChars = 128;

        wchar_t* Copy(wchar_t* out, std::wstring_view text)
        {
            std::char_traits<wchar_t>::copy(out, text.data(), text.size());
            return out + text.size();
        }

        // Whether the text goes into an attribute value as it is: printable
        // ASCII without the five characters the escaper replaces. Any other
        // text is left to the escaper.
        bool IsPlainAscii(std::wstring_view text)
        {
            for (wchar_t c : text)
            {
                const uint32_t u = static_cast<uint32_t>(c);
                if (u < 0x20 || u >= 0x7F || c == L'"' || c == L'&' || c == L'\'' || c == L'<' || c == L'>')
                    return false;
            }
            return true;
        }
    }

    CXmlTextWriter::CXmlTextWriter(int32_t documentType) : m_lDocType(documentType) { m_text.swap(t_keptText); }

    CXmlTextWriter::~CXmlTextWriter()
    {
        const size_t capacity = m_text.capacity();
        if (capacity > t_keptText.capacity() && capacity <= kMaxKeptBytes / sizeof(wchar_t))
        {
            m_text.clear();
            t_keptText.swap(m_text);
        }
    }

    void CXmlTextWriter::AppendJoined(std::wstring_view a, std::wstring_view b, std::wstring_view c)
    {
        const size_t total = a.size() + b.size() + c.size();
        if (total > kJoinedChars)
        {
            m_text.append(a);
            m_text.append(b);
            m_text.append(c);
            return;
        }
        wchar_t joined[kJoinedChars];
        Copy(Copy(Copy(joined, a), b), c);
        m_text.append(joined, total);
    }

    std::wstring_view CXmlTextWriter::WritableName(std::wstring_view name) noexcept
    {
        const size_t colon = name.find(L':');
        if (colon == std::wstring_view::npos) return name;
        if (colon > 0 && colon + 1 < name.size() && name.find(L':', colon + 1) == std::wstring_view::npos) return name;
        // The last part that is not empty.
        size_t end = name.size();
        while (end > 0)
        {
            const size_t start = name.rfind(L':', end - 1);
            const size_t from = start == std::wstring_view::npos ? 0 : start + 1;
            if (from < end) return name.substr(from, end - from);
            if (start == std::wstring_view::npos) break;
            end = start;
        }
        return L"_";
    }

    void CXmlTextWriter::WriteNodeEnd(std::wstring_view name, bool isEmpty, bool closeEmpty)
    {
        if (isEmpty)
            m_text.append(closeEmpty ? L"/>" : L">");
        else
            EndNode(name);
    }

    void CXmlTextWriter::WriteAttribute(std::wstring_view name, std::wstring_view value)
    {
        const size_t total = name.size() + value.size() + 4;
        if (total <= kJoinedChars && IsPlainAscii(value))
        {
            wchar_t joined[kJoinedChars];
            wchar_t* p = joined;
            *p++ = L' ';
            p = Copy(p, name);
            *p++ = L'=';
            *p++ = L'"';
            p = Copy(p, value);
            *p = L'"';
            m_text.append(joined, total);
            return;
        }
        m_text.push_back(L' ');
        m_text.append(name);
        m_text.append(L"=\"");
        NSCommon::AppendEscapedXmlChars(m_text, value);
        m_text.push_back(L'"');
    }

    void CXmlTextWriter::WriteAttributeInt(std::wstring_view name, int64_t value)
    {
        char digits[24];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof(digits), value);
        const size_t count = static_cast<size_t>(r.ptr - digits);
        const size_t total = name.size() + count + 4;
        if (total > kJoinedChars)
        {
            m_text.push_back(L' ');
            m_text.append(name);
            m_text.append(L"=\"");
            m_text.append(NSNumbers::ToWString(value));
            m_text.push_back(L'"');
            return;
        }
        wchar_t joined[kJoinedChars];
        wchar_t* p = joined;
        *p++ = L' ';
        p = Copy(p, name);
        *p++ = L'=';
        *p++ = L'"';
        for (size_t i = 0; i < count; ++i)
            *p++ = static_cast<wchar_t>(digits[i]);
        *p = L'"';
        m_text.append(joined, total);
    }

    void CXmlTextWriter::WriteStringXml(std::wstring_view text) { NSCommon::AppendEscapedXmlChars(m_text, text); }

    bool CXmlTextWriter::SaveToFile(const std::wstring& path, bool withDeclaration, bool clearAfter)
    {
        CFile file;
        bool ok = file.CreateFile(path) == 0;
        if (ok && withDeclaration) ok = file.WriteStringUtf8(std::wstring(kXmlDeclaration)) == 0;
        if (ok) ok = file.WriteStringUtf8(m_text) == 0;
        if (file.CloseFile() != 0) ok = false;
        // A file that was not written whole is not left behind.
        if (!ok) (void)NSFile::CFileBinary::Remove(path);
        if (clearAfter) m_text.clear();
        return ok;
    }
}

void CRelationshipRef::FromString(const std::wstring& text)
{
    if (text.size() > 3 && text.compare(0, 3, L"rId") == 0 && text[3] >= L'0' && text[3] <= L'9')
    {
        m_hasNumber = true;
        m_number = NSNumbers::ToInt32(std::wstring_view(text).substr(3));
        m_text.clear();
        return;
    }
    m_hasNumber = false;
    m_number = 0;
    m_text = text;
}

std::wstring CRelationshipRef::ToString() const
{
    if (!m_text.empty()) return m_text;
    if (m_hasNumber) return L"rId" + NSNumbers::ToWString(m_number);
    return std::wstring();
}

std::wstring EncodeXmlString(std::wstring_view text, bool checkCharacters)
{
    if (!checkCharacters)
    {
        const size_t nul = text.find(L'\0');
        if (nul != std::wstring_view::npos) text = text.substr(0, nul);
    }
    return NSCommon::EscapeXmlChars(text);
}

std::wstring CreateGuidText()
{
    // Eight draws of 31 bits, as a C library generator gives them: three
    // bytes, the variant field, the version field, three bytes; printed
    // last drawn first.
    uint32_t values[8];
    for (int i = 0; i < 8; ++i)
        values[i] = NSRandom::NextUInt32() & 0x7FFFFFFFu;
    for (int i : {0, 1, 2, 5, 6, 7})
        values[i] &= 0xFFu;
    values[3] = values[3] % 0x3FFFu + 0x8000u;
    values[4] = (values[4] & 0x0FFFu) | 0x4000u;
    std::wstring text;
    text.reserve(36);
    const int groups[] = {2, 1, 1, 1, 3};
    int next = 7;
    for (int g = 0; g < 5; ++g)
    {
        if (g) text += L'-';
        for (int k = 0; k < groups[g]; ++k)
            text += NSNumbers::ToHexW(values[next--], 4, true);
    }
    return text;
}

void AppendXmlAttribute(std::wstring& text, std::wstring_view name, std::wstring_view value)
{
    text += L' ';
    text += name;
    text += L"=\"";
    NSCommon::AppendEscapedXmlChars(text, value);
    text += L'"';
}

void AppendXmlAttributeInt(std::wstring& text, std::wstring_view name, int64_t value)
{
    text += L' ';
    text += name;
    text += L"=\"";
    text += NSNumbers::ToWString(value);
    text += L'"';
}

void AppendXmlAttributeBoolIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_bool& value)
{
    if (value.IsSet()) AppendXmlAttribute(text, name, *value ? L"true" : L"false");
}

void AppendXmlAttributeIntIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_int& value)
{
    if (value.IsSet()) AppendXmlAttributeInt(text, name, *value);
}

void AppendXmlAttributeStringIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_string& value)
{
    if (value.IsSet()) AppendXmlAttribute(text, name, *value);
}

void AppendXmlAttributeSizeIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_sizet& value)
{
    if (value.IsSet()) AppendXmlAttributeInt(text, name, static_cast<uint32_t>(*value));
}
