#include "ooxml/common/TagWriter.h"

#include <algorithm>
#include <ostream>

#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/Unicode.h"

namespace lattix::xml
{
    namespace
    {
        // Characters an attribute value holds unchanged: printable ASCII but
        // for " & ' < > (LF, NUL and the other controls take the slow path).
        struct PlainTable
        {
            bool plain[128] = {};
            constexpr PlainTable()
            {
                for (int c = 0x20; c < 0x7F; ++c)
                    plain[c] = c != '"' && c != '&' && c != '\'' && c != '<' && c != '>';
                plain[0x7F] = true;
                plain['\t'] = plain['\r'] = true;
            }
        };
        constexpr PlainTable kPlain;
    }

    void utf8_text_streambuf::AppendEncoded(wchar_t c) { NSUnicode::AppendUtf8(text, static_cast<uint32_t>(c)); }

    void tag_writer::PutToStream(std::wstring_view text)
    {
        if (m_utf8)
            m_utf8->Append(text);
        else
            m_stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    bool tag_writer::IsPlainValue(std::wstring_view value) noexcept
    {
        for (wchar_t c : value)
        {
            const uint32_t u = static_cast<uint32_t>(c);
            if (u >= 128 || !kPlain.plain[u]) return false;
        }
        return true;
    }

    void tag_writer::PutEscaped(std::wstring_view value)
    {
        if (IsPlainValue(value))
            Put(value);
        else
            PutEscapedSlow(value);
    }

    void tag_writer::PutEscapedSlow(std::wstring_view value)
    {
        if (m_text)
        {
            NSCommon::AppendEscapedAttributeValue(*m_text, value);
            return;
        }
        m_scratch.clear();
        NSCommon::AppendEscapedAttributeValue(m_scratch, value);
        PutToStream(m_scratch);
    }

    std::wstring_view tag_writer::TakePendingClose()
    {
        if (m_open.empty() || !m_open.back()->m_startOpen) return std::wstring_view();
        m_open.back()->m_startOpen = false;
        return std::wstring_view(L">", 1);
    }

    void tag_writer::ClosePendingStartTag() { Put(TakePendingClose()); }

    open_tag::open_tag(tag_writer& writer, std::wstring_view name) : m_writer(&writer)
    {
        if (name.size() <= std::size(m_inline))
        {
            std::copy(name.begin(), name.end(), m_inline);
            m_name = std::wstring_view(m_inline, name.size());
        }
        else
        {
            m_long.assign(name);
            m_name = m_long;
        }
        ++writer.m_depth;
        writer.PutAll(writer.TakePendingClose(), std::wstring_view(L"<", 1), m_name);
        writer.m_open.push_back(this);
    }

    open_tag::~open_tag()
    {
        tag_writer& writer = *m_writer;
        if (!writer.m_open.empty() && writer.m_open.back() == this)
        {
            writer.m_open.pop_back();
            if (m_startOpen)
                writer.Put(std::wstring_view(L"/>", 2));
            else
                writer.PutAll(std::wstring_view(L"</", 2), m_name, std::wstring_view(L">", 1));
        }
        if (writer.m_depth) --writer.m_depth;
    }

    open_tag& open_tag::WriteNumber(std::wstring_view name, const char* begin, const char* end)
    {
        wchar_t digits[41];
        size_t n = 0;
        for (const char* p = begin; p != end && n + 1 < std::size(digits); ++p)
            digits[n++] = static_cast<wchar_t>(*p);
        digits[n++] = L'"';
        m_writer->PutAll(std::wstring_view(L" ", 1), name, std::wstring_view(L"=\"", 2), std::wstring_view(digits, n));
        return *this;
    }

    open_tag& open_tag::WriteAttribute(std::wstring_view name, double value)
    {
        char digits[40];
        const auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::general, 6);
        return WriteNumber(name, digits, result.ptr);
    }

    open_tag& open_tag::WriteText(std::wstring_view text)
    {
        if (tag_writer::IsPlainValue(text)) return WriteRaw(text);
        m_writer->ClosePendingStartTag();
        m_writer->PutEscaped(text);
        return *this;
    }

    open_tag& open_tag::WriteRaw(std::wstring_view xml)
    {
        m_writer->PutAll(m_writer->TakePendingClose(), xml);
        return *this;
    }
}
