#include "ooxml/common/TagWriter.h"

#include <ostream>

#include "ooxml/common/XmlEscape.h"

namespace lattix::xml
{
    void tag_writer::Put(std::wstring_view text)
    {
        if (m_text)
            m_text->append(text);
        else
            m_stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    void tag_writer::Put(wchar_t c)
    {
        if (m_text)
            m_text->push_back(c);
        else
            m_stream->put(c);
    }

    void tag_writer::PutEscaped(std::wstring_view value)
    {
        if (m_text)
        {
            NSCommon::AppendEscapedAttributeValue(*m_text, value);
            return;
        }
        m_scratch.clear();
        NSCommon::AppendEscapedAttributeValue(m_scratch, value);
        Put(std::wstring_view(m_scratch));
    }

    void tag_writer::ClosePendingStartTag()
    {
        if (m_open.empty() || !m_open.back()->m_startOpen) return;
        Put(L'>');
        m_open.back()->m_startOpen = false;
    }

    void tag_writer::WriteRaw(std::wstring_view xml) { Put(xml); }

    open_tag::open_tag(tag_writer& writer, std::wstring_view name) : m_writer(&writer), m_name(name)
    {
        writer.ClosePendingStartTag();
        ++writer.m_depth;
        writer.Put(L'<');
        writer.Put(std::wstring_view(m_name));
        writer.m_open.push_back(this);
    }

    open_tag::~open_tag()
    {
        tag_writer& writer = *m_writer;
        if (!writer.m_open.empty() && writer.m_open.back() == this)
        {
            writer.m_open.pop_back();
            if (m_startOpen)
                writer.Put(L"/>");
            else
            {
                writer.Put(L"</");
                writer.Put(std::wstring_view(m_name));
                writer.Put(L'>');
            }
        }
        if (writer.m_depth) --writer.m_depth;
    }

    open_tag& open_tag::WriteAttribute(std::wstring_view name, std::wstring_view value)
    {
        tag_writer& writer = *m_writer;
        writer.Put(L' ');
        writer.Put(name);
        writer.Put(L"=\"");
        writer.PutEscaped(value);
        writer.Put(L'"');
        return *this;
    }

    open_tag& open_tag::WriteNumber(std::wstring_view name, const char* begin, const char* end)
    {
        wchar_t digits[40];
        size_t n = 0;
        for (const char* p = begin; p != end && n < std::size(digits); ++p)
            digits[n++] = static_cast<wchar_t>(*p);
        return WriteAttribute(name, std::wstring_view(digits, n));
    }

    open_tag& open_tag::WriteAttribute(std::wstring_view name, double value)
    {
        char digits[40];
        const auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::general, 6);
        return WriteNumber(name, digits, result.ptr);
    }

    open_tag& open_tag::WriteText(std::wstring_view text)
    {
        m_writer->ClosePendingStartTag();
        m_writer->PutEscaped(text);
        return *this;
    }

    open_tag& open_tag::WriteRaw(std::wstring_view xml)
    {
        m_writer->ClosePendingStartTag();
        m_writer->Put(xml);
        return *this;
    }
}
