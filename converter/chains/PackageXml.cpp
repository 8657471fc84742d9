#include "converter/chains/PackageXml.h"

#include "platform/bedrock/Unicode.h"

#include <pugixml.hpp>

#include <algorithm>

namespace NSConverter
{
    namespace
    {
        constexpr std::string_view kXmlnsPrefix = "xmlns";
        constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

        bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

        bool StartsWith(std::string_view text, size_t at, std::string_view what)
        {
            return at <= text.size() && text.size() - at >= what.size() && text.compare(at, what.size(), what) == 0;
        }

        // What the parser found: every element in document order with its
        // attributes and its own character data.
        struct ParsedElement
        {
            std::string name;
            std::vector<std::pair<std::string, std::string>> attributes;
            std::string text;
        };

        class CCollector : public pugi::xml_tree_walker
        {
        public:
            explicit CCollector(std::vector<ParsedElement>& out) : m_out(out) {}
            bool for_each(pugi::xml_node& node) override
            {
                if (node.type() != pugi::node_element) return true;
                ParsedElement element;
                element.name = node.name();
                for (const pugi::xml_attribute& attribute : node.attributes())
                    element.attributes.emplace_back(attribute.name(), attribute.value());
                for (const pugi::xml_node& child : node.children())
                    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
                        element.text += child.value();
                m_out.push_back(std::move(element));
                return true;
            }

        private:
            std::vector<ParsedElement>& m_out;
        };
    }

    std::string_view CXmlSpanElement::LocalName() const
    {
        const size_t colon = name.find(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    std::string_view CXmlSpanElement::Prefix() const
    {
        const size_t colon = name.find(':');
        return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    }

    const CXmlSpanAttribute* CXmlSpanElement::Attribute(std::string_view qualifiedName) const
    {
        for (const CXmlSpanAttribute& attribute : attributes)
            if (attribute.name == qualifiedName) return &attribute;
        return nullptr;
    }

    bool CXmlSpans::Parse(std::string_view text)
    {
        m_elements.clear();
        m_texts.clear();
        auto fail = [this]()
        {
            m_elements.clear();
            m_texts.clear();
            return false;
        };
        if (!NSUnicode::IsValidUtf8(text)) return false;
        std::vector<ParsedElement> parsed;
        {
            pugi::xml_document document;
            const pugi::xml_parse_result result =
                document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
            if (!result || !document.document_element()) return false;
            CCollector collector(parsed);
            document.traverse(collector);
        }

        // Where each element lies: the walk meets the elements in the order
        // the parser gave them and must agree on names and attributes.
        std::vector<int> open;
        size_t i = 0;
        const size_t n = text.size();
        while (i < n)
        {
            const size_t lt = text.find('<', i);
            if (lt == std::string_view::npos) break;
            if (StartsWith(text, lt, "<!--"))
            {
                const size_t close = text.find("-->", lt + 4);
                if (close == std::string_view::npos) return fail();
                i = close + 3;
                continue;
            }
            if (StartsWith(text, lt, "<![CDATA["))
            {
                const size_t close = text.find("]]>", lt + 9);
                if (close == std::string_view::npos) return fail();
                i = close + 3;
                continue;
            }
            if (StartsWith(text, lt, "<?"))
            {
                const size_t close = text.find("?>", lt + 2);
                if (close == std::string_view::npos) return fail();
                i = close + 2;
                continue;
            }
            if (StartsWith(text, lt, "<!")) return fail();  // a document type: never edited
            if (StartsWith(text, lt, "</"))
            {
                const size_t close = text.find('>', lt + 2);
                if (close == std::string_view::npos || open.empty()) return fail();
                CXmlSpanElement& element = m_elements[static_cast<size_t>(open.back())];
                open.pop_back();
                element.contentEnd = lt;
                element.end = close + 1;
                i = close + 1;
                continue;
            }

            // A start tag: its name, then its attributes.
            const size_t index = m_elements.size();
            if (index >= parsed.size()) return fail();
            const ParsedElement& expected = parsed[index];
            CXmlSpanElement element;
            element.begin = lt;
            element.parent = open.empty() ? -1 : open.back();
            size_t p = lt + 1;
            while (p < n && !IsXmlSpace(text[p]) && text[p] != '/' && text[p] != '>')
                ++p;
            element.name = text.substr(lt + 1, p - lt - 1);
            if (element.name != expected.name) return fail();
            bool empty = false;
            for (;;)
            {
                while (p < n && IsXmlSpace(text[p]))
                    ++p;
                if (p >= n) return fail();
                if (text[p] == '>')
                {
                    ++p;
                    break;
                }
                if (text[p] == '/')
                {
                    if (p + 1 >= n || text[p + 1] != '>') return fail();
                    p += 2;
                    empty = true;
                    break;
                }
                const size_t nameBegin = p;
                while (p < n && !IsXmlSpace(text[p]) && text[p] != '=')
                    ++p;
                CXmlSpanAttribute attribute;
                attribute.name = text.substr(nameBegin, p - nameBegin);
                while (p < n && IsXmlSpace(text[p]))
                    ++p;
                if (p >= n || text[p] != '=') return fail();
                ++p;
                while (p < n && IsXmlSpace(text[p]))
                    ++p;
                if (p >= n || (text[p] != '"' && text[p] != '\'')) return fail();
                const char quote = text[p++];
                const size_t close = text.find(quote, p);
                if (close == std::string_view::npos) return fail();
                const size_t at = element.attributes.size();
                if (at >= expected.attributes.size() || expected.attributes[at].first != attribute.name) return fail();
                attribute.valueBegin = p;
                attribute.valueEnd = close;
                attribute.value = expected.attributes[at].second;
                element.attributes.push_back(std::move(attribute));
                p = close + 1;
            }
            if (element.attributes.size() != expected.attributes.size()) return fail();
            // An attribute given twice is not well-formed: readers differ on
            // which of the two counts.
            std::vector<std::string_view> names;
            names.reserve(element.attributes.size());
            for (const CXmlSpanAttribute& attribute : element.attributes)
                names.push_back(attribute.name);
            std::sort(names.begin(), names.end());
            if (std::adjacent_find(names.begin(), names.end()) != names.end()) return fail();
            // One root element.
            if (element.parent < 0 && !m_elements.empty()) return fail();
            element.contentBegin = p;
            if (empty)
            {
                element.contentEnd = p;
                element.end = p;
            }
            m_elements.push_back(std::move(element));
            m_texts.push_back(expected.text);
            if (!empty) open.push_back(static_cast<int>(index));
            i = p;
        }
        if (!open.empty() || m_elements.size() != parsed.size() || m_elements.empty()) return fail();
        return true;
    }

    std::string CXmlSpans::NamespaceOf(size_t element, std::string_view prefix) const
    {
        if (prefix == "xml") return std::string(kXmlNamespace);
        for (int at = static_cast<int>(element); at >= 0; at = m_elements[static_cast<size_t>(at)].parent)
        {
            for (const CXmlSpanAttribute& attribute : m_elements[static_cast<size_t>(at)].attributes)
            {
                const std::string_view name = attribute.name;
                const bool declares = prefix.empty()
                                          ? name == kXmlnsPrefix
                                          : (name.size() == kXmlnsPrefix.size() + 1 + prefix.size() &&
                                             StartsWith(name, 0, kXmlnsPrefix) && name[kXmlnsPrefix.size()] == ':' &&
                                             name.substr(kXmlnsPrefix.size() + 1) == prefix);
                if (declares) return attribute.value;
            }
        }
        return std::string();
    }

    const CXmlSpanAttribute* CXmlSpans::AttributeNS(size_t element, std::string_view namespaceUri,
                                                    std::string_view localName) const
    {
        for (const CXmlSpanAttribute& attribute : m_elements[element].attributes)
        {
            const size_t colon = attribute.name.find(':');
            if (colon == std::string_view::npos) continue;  // unprefixed attributes have no namespace
            const std::string_view prefix = attribute.name.substr(0, colon);
            if (attribute.name.substr(colon + 1) != localName || prefix == kXmlnsPrefix) continue;
            if (NamespaceOf(element, prefix) == namespaceUri) return &attribute;
        }
        return nullptr;
    }

    void CXmlEdits::Replace(size_t begin, size_t end, std::string replacement)
    {
        m_edits.push_back(Edit{begin, end, std::move(replacement)});
    }

    std::string CXmlEdits::Apply(std::string_view text) const
    {
        std::vector<const Edit*> order;
        order.reserve(m_edits.size());
        for (const Edit& edit : m_edits)
            order.push_back(&edit);
        std::stable_sort(order.begin(), order.end(),
                         [](const Edit* a, const Edit* b)
                         { return a->begin != b->begin ? a->begin < b->begin : a->end > b->end; });
        std::string out;
        out.reserve(text.size());
        size_t at = 0;
        for (const Edit* edit : order)
        {
            if (edit->begin < at || edit->end > text.size() || edit->end < edit->begin)
                continue;  // inside a wider edit already made
            out.append(text.substr(at, edit->begin - at));
            out += edit->replacement;
            at = edit->end;
        }
        out.append(text.substr(at));
        return out;
    }
}
