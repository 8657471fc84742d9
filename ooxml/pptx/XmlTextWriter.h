#pragma once
// NSBinPptxRW::CXmlTextWriter: the text buffer every presentation element
// writes its XML into (WriteXmlTo), with node and attribute helpers; and the
// small text helpers the presentation model shares: attribute strings,
// relationship ids, identifiers.
//
// Text values that come from a document are always escaped on the way out
// (NSCommon::EscapeXmlChars: the five entities, and a space for every
// character XML 1.0 cannot carry), so no writer here can produce a part a
// real reader would reject.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ooxml/common/Nullable.h"

namespace NSBinPptxRW
{
    class CXmlTextWriter
    {
    public:
        // Document types (which prefixes elements choose): 0 presentation,
        // 1 word-processing drawing, 2 spreadsheet drawing, 3 chart, 4 Word
        // text effects ("w14:"), 5 graphic content, 6 chart drawing.
        // A new writer takes over the storage the last writer destroyed on
        // this thread left behind (see the destructor).
        explicit CXmlTextWriter(int32_t documentType = 0);
        // Leaves the storage, emptied, to the next writer of this thread
        // when it is the largest kept so far and at most kMaxKeptBytes: part
        // after part is then written without growing a buffer from nothing.
        ~CXmlTextWriter();
        CXmlTextWriter(const CXmlTextWriter&) = default;
        CXmlTextWriter& operator=(const CXmlTextWriter&) = default;

        static constexpr size_t kMaxKeptBytes = 64u << 20;

        void WriteString(std::wstring_view text) { m_text.append(text); }
        void WriteChars(const wchar_t* text, size_t count)
        {
            if (text) m_text.append(text, count);
        }
        // Element names are written as qualified names: a name read from a
        // document that is none (":x", "a:b:c", "a:") is written as its last
        // non-empty part (WritableName).
        void StartNode(std::wstring_view name) { AppendJoined(std::wstring_view(L"<", 1), WritableName(name), {}); }
        void EndAttributes() { m_text.push_back(L'>'); }
        void EndNode(std::wstring_view name)
        {
            AppendJoined(std::wstring_view(L"</", 2), WritableName(name), std::wstring_view(L">", 1));
        }
        // The name when it is a local name or a prefix and a local name
        // joined by one colon; otherwise its last colon-separated part that
        // is not empty ("_" when every part is).
        static std::wstring_view WritableName(std::wstring_view name) noexcept;
        // For an empty node "/>" (closeEmpty) or ">"; otherwise the end tag.
        void WriteNodeEnd(std::wstring_view name, bool isEmpty = false, bool closeEmpty = true);

        // ' name="value"' with the value escaped.
        void WriteAttribute(std::wstring_view name, std::wstring_view value);
        void WriteAttributeEscaped(std::wstring_view name, std::wstring_view value) { WriteAttribute(name, value); }
        void WriteAttributeInt(std::wstring_view name, int64_t value);
        void WriteAttributeBool(std::wstring_view name, bool value) { WriteAttribute(name, value ? L"1" : L"0"); }
        void WriteBool(bool value) { m_text.push_back(value ? L'1' : L'0'); }
        void WriteNullableAttributeEscaped(std::wstring_view name, const NSCommon::nullable_string& value)
        {
            if (value.IsSet()) WriteAttribute(name, *value);
        }
        void WriteNullableAttributeString(std::wstring_view name, const NSCommon::nullable_string& value)
        {
            if (value.IsSet()) WriteAttribute(name, *value);
        }
        void WriteNullableAttributeInt(std::wstring_view name, const NSCommon::nullable_int& value)
        {
            if (value.IsSet()) WriteAttributeInt(name, *value);
        }
        void WriteNullableAttributeBool(std::wstring_view name, const NSCommon::nullable_bool& value)
        {
            if (value.IsSet()) WriteAttributeBool(name, *value);
        }
        // The unsigned decimal of the value's low 32 bits when set.
        void WriteNullableAttributeSize(std::wstring_view name, const NSCommon::nullable_sizet& value)
        {
            if (value.IsSet()) WriteAttributeInt(name, static_cast<uint32_t>(*value));
        }
        // The attribute with the held word of an enumeration when set.
        template<class L>
        void WriteNullableAttributeLimit(std::wstring_view name, const NSCommon::nullable_limit<L>& value)
        {
            if (value.IsSet()) WriteAttribute(name, value->get());
        }
        // The text escaped.
        void WriteStringXml(std::wstring_view text);

        // Lists and optional children (any element class with WriteXmlTo).
        template<class T>
        void WriteNullableElement(const NSCommon::nullable<T>& element)
        {
            if (element.IsSet()) element->WriteXmlTo(*this);
        }
        template<class List>
        void WriteElements(const List& list)
        {
            for (const auto& entry : list)
                entry.WriteXmlTo(*this);
        }
        // Nothing for an empty list; otherwise <name>entries</name>.
        template<class List>
        void WriteElementList(std::wstring_view name, const List& list)
        {
            if (list.empty()) return;
            StartNode(name);
            EndAttributes();
            WriteElements(list);
            EndNode(name);
        }

        void Clear() { m_text.clear(); }
        const std::wstring& GetXmlString() const noexcept { return m_text; }
        size_t GetSize() const noexcept { return m_text.size(); }

        // Writes the text as UTF-8 to the file (replaced), after the XML
        // declaration when asked, and empties the writer when asked. False
        // when the file cannot be written whole; no partial file is left.
        [[nodiscard]] bool SaveToFile(const std::wstring& path, bool withDeclaration = true, bool clearAfter = true);

        int32_t m_lDocType;

    private:
        // The three texts one after the other, in one append when they are
        // short.
        void AppendJoined(std::wstring_view a, std::wstring_view b, std::wstring_view c);

        std::wstring m_text;
    };

    // "<?xml version="1.0" encoding="UTF-8" standalone="yes"?>"
    extern const std::wstring_view kXmlDeclaration;
}

// A relationship id: "rId" and a number, or any other text kept as it is.
class CRelationshipRef
{
public:
    CRelationshipRef() = default;
    explicit CRelationshipRef(int32_t number) : m_number(number), m_hasNumber(true) {}

    // "rId" followed by a digit: the number of the rest (leading decimal
    // integer); any other text is kept as text.
    void FromString(const std::wstring& text);
    // The text when there is one, else "rId" and the number when there is
    // one, else empty.
    std::wstring ToString() const;

    int32_t m_number = 0;
    std::wstring m_text;
    bool m_hasNumber = false;
};

// The text escaped for XML (NSCommon::EscapeXmlChars). Without the check the
// text ends at its first NUL.
std::wstring EncodeXmlString(std::wstring_view text, bool checkCharacters = true);

// A new identifier of 36 upper-case hexadecimal digits in groups of 8-4-4-4-12,
// a version-4 layout ("4" first in the third group, 8..B first in the fourth),
// drawn from the program's injectable generator.
std::wstring CreateGuidText();

// Attribute strings of the text forms: ' name="value"' appended to the text.
// Values are escaped.
void AppendXmlAttribute(std::wstring& text, std::wstring_view name, std::wstring_view value);
void AppendXmlAttributeInt(std::wstring& text, std::wstring_view name, int64_t value);
void AppendXmlAttributeBoolIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_bool& value);
void AppendXmlAttributeIntIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_int& value);
void AppendXmlAttributeStringIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_string& value);
template<class L>
void AppendXmlAttributeLimitIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_limit<L>& value)
{
    if (value.IsSet()) AppendXmlAttribute(text, name, value->get());
}

void AppendXmlAttributeSizeIfSet(std::wstring& text, std::wstring_view name, const NSCommon::nullable_sizet& value);

// Text-form children: the element's ToXmlText, the held one's when set, and a
// list wrapped in <name>...</name> (also when empty).
template<class T>
void AppendXmlText(std::wstring& text, const T& element)
{
    text += element.ToXmlText();
}
template<class T>
void AppendXmlTextIfSet(std::wstring& text, const NSCommon::nullable<T>& element)
{
    if (element.IsSet()) text += element->ToXmlText();
}
template<class List>
void AppendXmlChildList(std::wstring& text, std::wstring_view name, const List& list)
{
    text += L'<';
    text += name;
    text += L'>';
    for (const auto& entry : list)
        text += entry.ToXmlText();
    text += L"</";
    text += name;
    text += L'>';
}
