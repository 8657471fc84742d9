#pragma once
// Editing package parts in place: the elements of a well-formed XML part
// with the byte ranges they take, so that a step can drop elements or change
// attribute values and keep every other byte of the part as it was (a
// re-serialised document would change quoting, spacing, declarations and
// prefixes the producer chose).
//
// Parts are UTF-8. The text is parsed by the XML parser, which decides what
// the elements, attribute values and texts are (what any reader sees); the
// walk over the bytes only finds where each element and attribute value lies,
// and must agree with the parser element by element. A part with a document
// type declaration is refused.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace NSConverter
{
    struct CXmlSpanAttribute
    {
        std::string_view name;  // qualified name as written
        size_t valueBegin = 0;  // the raw value, between its quotes
        size_t valueEnd = 0;
        std::string value;  // as the parser gives it (entities decoded)
    };

    struct CXmlSpanElement
    {
        std::string_view name;    // qualified name as written
        size_t begin = 0;         // at its "<"
        size_t contentBegin = 0;  // after the start tag's ">"
        size_t contentEnd = 0;    // at the end tag's "<" (== contentBegin for an empty element)
        size_t end = 0;           // after its last ">"
        int parent = -1;          // index of the parent element, -1 for the root
        std::vector<CXmlSpanAttribute> attributes;

        std::string_view LocalName() const;
        std::string_view Prefix() const;
        // The attribute of that qualified name, or null.
        const CXmlSpanAttribute* Attribute(std::string_view qualifiedName) const;
    };

    class CXmlSpans
    {
    public:
        // False when the text is not well-formed XML (or declares a document
        // type); the elements are then empty.
        bool Parse(std::string_view text);

        // Every element in document order.
        const std::vector<CXmlSpanElement>& Elements() const { return m_elements; }
        // The namespace a prefix ("" for the default namespace) stands for at
        // an element, from the declarations on it and its ancestors.
        std::string NamespaceOf(size_t element, std::string_view prefix) const;
        // The value of the attribute with that local name in that namespace,
        // or null.
        const CXmlSpanAttribute* AttributeNS(size_t element, std::string_view namespaceUri,
                                             std::string_view localName) const;
        // The character data of an element's own text and CDATA children, as
        // the parser gives it.
        const std::string& TextOf(size_t element) const { return m_texts[element]; }

    private:
        std::vector<CXmlSpanElement> m_elements;
        std::vector<std::string> m_texts;
    };

    // Byte edits of one text: ranges replaced, applied together.
    class CXmlEdits
    {
    public:
        void Remove(size_t begin, size_t end) { Replace(begin, end, std::string()); }
        void Replace(size_t begin, size_t end, std::string replacement);
        bool Empty() const { return m_edits.empty(); }
        // The text with every edit made; an edit inside a range an earlier
        // (wider) edit replaces is dropped.
        std::string Apply(std::string_view text) const;

    private:
        struct Edit
        {
            size_t begin;
            size_t end;
            std::string replacement;
        };
        std::vector<Edit> m_edits;
    };
}
