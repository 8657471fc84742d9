#pragma once
// How the mappings of the legacy Word reader write XML: an append-only UTF-8
// text writer for whole parts, and an in-memory element for the property and
// VML blocks that are assembled before they are written. Both escape every
// attribute value and text they write through the one escaping layer, which
// drops what XML 1.0 forbids and joins surrogate pairs: callers hand over
// values as stored. Names are ASCII and written as they are.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DocFileFormat
{
    // The text up to its first NUL (the names of legacy structures keep
    // their terminator).
    std::wstring_view CutAtNul(std::wstring_view text);
    // Undoes the entity and character references of a text that was kept in
    // escaped form, so that it is escaped once when written.
    std::wstring UnescapeXmlText(std::wstring_view text);
    // An integer by a printf-style hexadecimal format: "%08X", "%04X",
    // "%04x", "%02x" or "#%06x"; empty for any other format.
    std::wstring FormatNumber(int64_t value, std::wstring_view format);
    // The "w:val" name of a border type; empty for a type without a name.
    std::wstring_view BorderTypeName(uint32_t borderType);

    class XmlStringWriter
    {
    public:
        void WriteDeclaration() { m_text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; }
        // "<" name, then ">" unless attributes follow.
        void WriteNodeBegin(std::string_view name, bool attributes = false);
        // isEmpty: "/>" (selfClose) or ">"; otherwise "</" name ">".
        void WriteNodeEnd(std::string_view name, bool isEmpty = false, bool selfClose = true);
        void WriteAttribute(std::string_view name, std::wstring_view value);
        void WriteAttribute(std::string_view name, int64_t value);
        // A value known to need no escaping (ASCII digits and names).
        void WriteAttributeAscii(std::string_view name, std::string_view value);
        // "<name>" text "</name>", or "<name/>" for an empty text.
        void WriteString(std::string_view name, std::wstring_view text);
        // Escaped element text.
        void WriteText(std::wstring_view text);
        // Markup, written as it is.
        void WriteRaw(std::string_view utf8) { m_text += utf8; }
        void WriteRaw(const std::string& utf8) { m_text += utf8; }
        void WriteRaw(const char* utf8) { m_text += utf8; }

        const std::string& GetXmlString() const { return m_text; }
        std::string TakeXmlString() { return std::move(m_text); }
        void Clear() { m_text.clear(); }
        bool Empty() const { return m_text.empty(); }

    private:
        std::string m_text;
    };

    class XMLElement
    {
    public:
        XMLElement() = default;
        explicit XMLElement(std::string name) : m_name(std::move(name)) {}
        XMLElement(std::string_view prefix, std::string_view localName);

        const std::string& Name() const { return m_name; }
        // Adds the attribute; a name already present keeps its first value.
        void AppendAttribute(std::string_view name, std::wstring value);
        void AppendAttribute(std::string_view name, int64_t value);
        // Appends a copy; with unique, not when a child of that name was
        // appended before.
        void AppendChild(const XMLElement& child, bool unique = false);
        void AppendChild(XMLElement&& child, bool unique = false);
        // Removes the first child of that name.
        void RemoveChildByName(std::string_view name);
        // Removes every child equal to the element.
        void RemoveEqualChildren(const XMLElement& element);
        // The first child of that name, or null.
        XMLElement* FindChild(std::string_view name);

        void SetValue(std::wstring value) { m_value = std::move(value); }
        size_t AttributeCount() const { return m_attributes.size(); }
        size_t ChildCount() const { return m_children.size(); }
        bool HasContent() const { return !m_attributes.empty() || !m_children.empty(); }
        const std::wstring* Attribute(std::string_view name) const;
        const std::vector<XMLElement>& Children() const { return m_children; }

        // Same name, attributes and children (the text is not compared).
        bool operator==(const XMLElement& other) const;

        // The element's XML (UTF-8), values and text escaped.
        void AppendXmlText(std::string& out) const;
        std::string ToXmlText() const
        {
            std::string out;
            AppendXmlText(out);
            return out;
        }

    private:
        std::string m_name;
        std::wstring m_value;
        std::vector<std::pair<std::string, std::wstring>> m_attributes;  // ascending names
        std::vector<XMLElement> m_children;
        std::vector<std::string> m_childNames;
    };

    // The text of a wide string as UTF-8 markup-free text (escaped).
    void AppendEscaped(std::string& out, std::wstring_view text);
}
