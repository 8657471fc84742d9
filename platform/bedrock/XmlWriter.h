#pragma once
// XML text writing: a small tag writer and the node-text builders.
// Nothing here escapes names or values: callers hand in text that is already
// XML (or escape it with EncodeXmlText of XmlEscape.h first).
#include "platform/bedrock/XmlEscape.h"

#include <string>
#include <string_view>

namespace XmlUtils
{
    // "<name/>" or "<name attributes/>" (attributes after one blank when not
    // empty); empty text when the name is empty.
    std::wstring CreateEmptyNode(const std::wstring& name, const std::wstring& attributes = std::wstring());
    // "<name>text</name>", or "<name/>" when the text is empty; empty text
    // when the name is empty.
    std::wstring CreateNodeWithText(const std::wstring& name, const std::wstring& text);
    // Same as CreateNodeWithText.
    std::wstring CreateNodeWithValue(const std::wstring& name, const std::wstring& value);
    // "<name attributes>content</name>" (attributes after one blank when not
    // empty), or CreateEmptyNode(name, attributes) when the content is empty;
    // empty text when the name is empty.
    std::wstring CreateNodeWithAttributes(const std::wstring& name, const std::wstring& attributes,
                                          const std::wstring& content);
    // Same as CreateNodeWithAttributes.
    std::wstring CreateNodeIfValue(const std::wstring& name, const std::wstring& attributes,
                                   const std::wstring& content);

    // Appends tags and text to one growing wide string.
    class CXmlWriter
    {
    public:
        CXmlWriter();
        ~CXmlWriter();

        // Text appended as it is.
        void WriteString(const std::wstring& text);
        void WriteString(const wchar_t* text);
        // "<" and the name, then ">" unless attributes follow.
        void WriteNodeBegin(const std::wstring& name, bool attributes = false);
        // With `empty`: "/>" when `end` is set, else ">" (closes a start tag
        // after its attributes; the name is not used). Without: "</name>".
        void WriteNodeEnd(const std::wstring& name, bool empty = false, bool end = true);
        // ' name="value"', the value as it is.
        void WriteAttribute(const std::wstring& name, const std::wstring& value);
        void WriteAttribute(const std::wstring& name, int value);
        void WriteAttribute(const std::wstring& name, double value);

        const std::wstring& GetXmlString() const;
        void SetXmlString(const std::wstring& text);
        void Clear();

    private:
        std::wstring m_text;
    };
}
