#include "platform/bedrock/Xml.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/XmlText.h"
#include "platform/bedrock/XmlTreeAccess.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/ByteCursor.h"

#include <pugixml.hpp>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

namespace XmlUtils
{
    namespace
    {
        // Whitespace-only text is content; comments and processing instructions are
        // kept so that the reader reports them; the document type declaration is
        // skipped without being interpreted (no entity of it is ever expanded).
        constexpr unsigned int kParseFlags =
            pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

        // Zero bytes kept after the parsed text (see CXmlDocument::Load), and the
        // room reserved for them and the terminating zero when the bytes are read.
        constexpr size_t kPadding = NSXmlText::CWideCache::kPadding;
        constexpr size_t kBufferSlack = kPadding + 1;

        // Deepest element nesting a document may have: deeper input is refused so that
        // every recursive walk over the tree stays within the stack.
        constexpr int kMaxDepth = 4096;

        inline pugi::xml_node Node(pugi::xml_node_struct* p) { return pugi::xml_node(p); }

        bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

        // Reads a whole regular file, with room for the terminator and padding.
        bool ReadFileBytes(const std::wstring& path, std::string& out)
        {
            return NSFile::CFileBinary::ReadAllBytes(path, out, 0, kBufferSlack);
        }

        // Brings the bytes of an XML file to UTF-8 without a byte-order mark: UTF-16
        // (marked, or recognised by "<" followed or preceded by a zero byte) is
        // converted; everything else is taken as UTF-8. Returns where the text
        // starts (after a UTF-8 byte-order mark).
        size_t NormaliseEncoding(std::string& bytes)
        {
            const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
            const size_t n = bytes.size();
            if (n >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) return 3;
            bool le = false, be = false;
            size_t skip = 0;
            if (n >= 2 && u[0] == 0xFF && u[1] == 0xFE)
            {
                le = true;
                skip = 2;
            }
            else if (n >= 2 && u[0] == 0xFE && u[1] == 0xFF)
            {
                be = true;
                skip = 2;
            }
            else if (n >= 4 && u[0] == '<' && u[1] == 0 && u[2] != 0 && u[3] == 0)
                le = true;
            else if (n >= 4 && u[0] == 0 && u[1] == '<' && u[2] == 0 && u[3] != 0)
                be = true;
            if (!le && !be) return 0;
            NSBinary::CByteCursor text(u + skip, n - skip);
            const uint64_t units = (n - skip) / 2;  // an odd last byte is dropped
            bytes = NSUnicode::WideToUtf8(le ? text.ReadUtf16(units) : text.ReadUtf16BE(units));
            return 0;
        }

        std::atomic<bool> g_domOutput{true};

        // Text of an element's subtree: pcdata and CDATA in document order.
        void AppendSubtreeText(pugi::xml_node_struct* start, std::string& out)
        {
            tree::Node* n = tree::FirstChild(start);
            while (n)
            {
                const pugi::xml_node_type t = tree::Type(n);
                if (t == pugi::node_pcdata || t == pugi::node_cdata)
                    out += tree::Value(n);
                else if (t == pugi::node_element)
                    if (tree::Node* c = tree::FirstChild(n))
                    {
                        n = c;
                        continue;
                    }
                while (!tree::NextSibling(n))
                {
                    n = tree::Parent(n);
                    if (n == start) return;
                }
                n = tree::NextSibling(n);
            }
        }

        struct StringWriter : pugi::xml_writer
        {
            std::string out;
            void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
        };

        std::string PrintNode(pugi::xml_node node)
        {
            StringWriter w;
            node.print(w, PUGIXML_TEXT(""), pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
            return std::move(w.out);
        }

        bool NameIs(const char* name, const std::string& wanted) { return std::strcmp(name, wanted.c_str()) == 0; }

        bool LocalNameIs(const char* name, const std::string& wanted)
        {
            const char* colon = std::strchr(name, ':');
            return std::strcmp(colon ? colon + 1 : name, wanted.c_str()) == 0;
        }

        int ParseIntClamped(const char* s, int defaultValue)
        {
            while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f')
                ++s;
            bool negative = false;
            if (*s == '+' || *s == '-') negative = (*s++ == '-');
            if (*s < '0' || *s > '9') return defaultValue;
            long long v = 0;
            while (*s >= '0' && *s <= '9')
            {
                if (v < 10000000000LL) v = v * 10 + (*s - '0');
                ++s;
            }
            if (negative) v = -v;
            if (v > 2147483647LL) return 2147483647;
            if (v < -2147483648LL) return -2147483647 - 1;
            return static_cast<int>(v);
        }
    }  // namespace

    // ---------------------------------------------------------------------------

    class CXmlDocument
    {
    public:
        pugi::xml_document doc;

        // Parses `bytes` (any supported encoding) in place. False when not
        // well-formed.
        bool Load(std::string&& bytes)
        {
            tree::EnsureChecked(kParseFlags);
            m_buffer = std::move(bytes);
            size_t start = NormaliseEncoding(m_buffer);
            while (start < m_buffer.size() && IsXmlSpace(m_buffer[start]))
                ++start;
            if (start >= m_buffer.size() || m_buffer[start] != '<') return false;
            // A terminating zero of our own: the parser zeroes the last byte it is
            // given, which must not be the last '>' of the document. Zero bytes
            // after it, never given to the parser, let the reader scan names and
            // values a word at a time.
            const size_t textEnd = m_buffer.size();
            m_buffer.append(1 + kPadding, '\0');
            m_begin = m_buffer.data() + start;
            m_end = m_buffer.data() + textEnd;
            const pugi::xml_parse_result r =
                doc.load_buffer_inplace(m_buffer.data() + start, textEnd + 1 - start, kParseFlags, pugi::encoding_utf8);
            if (!r) return false;
            int elements = 0;
            for (tree::Node* n = tree::FirstChild(doc.internal_object()); n; n = tree::NextSibling(n))
                if (tree::Type(n) == pugi::node_element) ++elements;
            if (elements != 1) return false;
            return MaxDepthOk();
        }

        // The parsed buffer: a string of the tree that starts in [begin, end]
        // has at least kPadding readable bytes after its terminating zero.
        const char* BufferBegin() const { return m_buffer.data(); }
        const char* BufferEnd() const { return m_end; }

        pugi::xml_node_struct* Root() const { return doc.document_element().internal_object(); }

        // Whether a childless element was written as an empty tag ("<a/>") rather
        // than as a start tag and an end tag ("<a></a>"). The parsed buffer keeps
        // every end tag intact, and the "/>" of an empty tag too except that the
        // slash of a tag without attributes ends the name and is zeroed: so the
        // text right before the element's end tells which form it had. That end
        // is found backwards from the start of the node that follows in document
        // order, passing over the end tags of the ancestors closed in between.
        [[gnu::noinline]] bool WrittenEmpty(tree::Node* element) const
        {
            tree::Node* n = element;
            int closed = 0;
            const char* q = nullptr;
            for (;;)
            {
                if (tree::Node* next = tree::NextSibling(n))
                {
                    q = StartOf(next);
                    break;
                }
                tree::Node* parent = tree::Parent(n);
                if (!parent || tree::Type(parent) != pugi::node_element)
                {
                    q = m_end;
                    break;
                }
                n = parent;
                ++closed;
            }
            if (!q || q < m_begin || q > m_end) return true;
            while (q > m_begin && (IsXmlSpace(q[-1]) || q[-1] == 0))
                --q;
            for (int i = 0; i < closed; ++i)
            {
                if (q <= m_begin || q[-1] != '>') return true;
                const char* p = q - 1;
                while (p > m_begin && *p != '<')
                    --p;
                if (*p != '<' || p + 1 >= m_end || p[1] != '/') return true;
                q = p;
            }
            if (q - m_begin < 2 || q[-1] != '>') return true;
            return q[-2] == '/' || q[-2] == 0;
        }

    private:
        // Where a node's markup or text starts in the buffer.
        const char* StartOf(tree::Node* n) const
        {
            switch (tree::Type(n))
            {
                case pugi::node_pcdata: return tree::RawValue(n);
                case pugi::node_element:
                case pugi::node_pi:
                {
                    const char* p = tree::RawName(n);
                    return p ? BackToMarkup(p) : nullptr;
                }
                case pugi::node_comment:
                case pugi::node_cdata:
                {
                    const char* p = tree::RawValue(n);
                    return p ? BackToMarkup(p) : nullptr;
                }
                default: return nullptr;
            }
        }

        const char* BackToMarkup(const char* p) const
        {
            if (p < m_begin || p > m_end) return nullptr;
            while (p > m_begin && *p != '<')
                --p;
            return *p == '<' ? p : nullptr;
        }

        bool MaxDepthOk() const
        {
            int depth = 0;
            tree::Node* top = doc.internal_object();
            tree::Node* n = tree::FirstChild(top);
            while (n)
            {
                if (tree::Node* c = tree::FirstChild(n))
                {
                    n = c;
                    if (++depth > kMaxDepth) return false;
                    continue;
                }
                while (!tree::NextSibling(n))
                {
                    n = tree::Parent(n);
                    --depth;
                    if (!n || n == top) return true;
                }
                n = tree::NextSibling(n);
            }
            return true;
        }

        std::string m_buffer;  // parsed in place: names and values point into it
        const char* m_begin = nullptr;
        const char* m_end = nullptr;
    };

    namespace
    {
        // A copy with room for the terminating zero the parser gets.
        std::string CopyBytes(const char* data, size_t length)
        {
            std::string bytes;
            if (data && length)
            {
                bytes.reserve(length + kBufferSlack);
                bytes.assign(data, length);
            }
            return bytes;
        }

        std::shared_ptr<CXmlDocument> LoadDocument(std::string&& bytes)
        {
            auto d = std::make_shared<CXmlDocument>();
            if (!d->Load(std::move(bytes))) return nullptr;
            return d;
        }
    }  // namespace

    // ---------------------------------------------------------------------------
    // Name helpers

    std::wstring GetNameNoNS(const std::wstring& name)
    {
        const size_t p = name.find(L':');
        return p == std::wstring::npos ? name : name.substr(p + 1);
    }
    std::string GetNameNoNS(const std::string& name)
    {
        const size_t p = name.find(':');
        return p == std::string::npos ? name : name.substr(p + 1);
    }
    std::wstring GetNameNoNS(const wchar_t* name) { return GetNameNoNS(std::wstring(name ? name : L"")); }
    std::string GetNameNoNS(const char* name) { return GetNameNoNS(std::string(name ? name : "")); }

    std::wstring GetNamespace(const std::wstring& name)
    {
        const size_t p = name.find(L':');
        return p == std::wstring::npos ? std::wstring() : name.substr(0, p);
    }
    std::string GetNamespace(const std::string& name)
    {
        const size_t p = name.find(':');
        return p == std::string::npos ? std::string() : name.substr(0, p);
    }
    std::wstring GetNamespace(const wchar_t* name) { return GetNamespace(std::wstring(name ? name : L"")); }
    std::string GetNamespace(const char* name) { return GetNamespace(std::string(name ? name : "")); }

    // ---------------------------------------------------------------------------
    // CXmlNode

    CXmlNode::CXmlNode() = default;
    CXmlNode::CXmlNode(const CXmlNode& other) = default;
    CXmlNode::CXmlNode(CXmlNode&& other) noexcept = default;
    CXmlNode& CXmlNode::operator=(const CXmlNode& other) = default;
    CXmlNode& CXmlNode::operator=(CXmlNode&& other) noexcept = default;
    CXmlNode::~CXmlNode() = default;

    CXmlNode::CXmlNode(const std::shared_ptr<CXmlDocument>& document, pugi::xml_node_struct* node)
        : m_document(document), m_node(node)
    {
    }

    bool CXmlNode::FromXmlFile(const std::wstring& path, bool)
    {
        Clear();
        std::string bytes;
        if (!ReadFileBytes(path, bytes)) return false;
        m_document = LoadDocument(std::move(bytes));
        if (m_document) m_node = m_document->Root();
        return IsValid();
    }

    bool CXmlNode::FromXmlString(const std::wstring& text)
    {
        Clear();
        m_document = LoadDocument(NSUnicode::WideToUtf8(text));
        if (m_document) m_node = m_document->Root();
        return IsValid();
    }

    bool CXmlNode::FromXmlStringA(const std::string& utf8) { return FromXmlStringA(utf8.data(), utf8.size()); }

    bool CXmlNode::FromXmlStringA(const char* utf8, size_t length)
    {
        Clear();
        m_document = LoadDocument(CopyBytes(utf8, length));
        if (m_document) m_node = m_document->Root();
        return IsValid();
    }

    void CXmlNode::Clear()
    {
        m_node = nullptr;
        m_document.reset();
    }

    bool CXmlNode::IsValid() const { return m_node != nullptr; }

    std::wstring CXmlNode::GetName() const
    {
        return m_node ? NSUnicode::Utf8ToWide(Node(m_node).name()) : std::wstring();
    }

    std::string CXmlNode::GetNameA() const { return m_node ? std::string(Node(m_node).name()) : std::string(); }

    std::string CXmlNode::GetTextA() const
    {
        std::string out;
        if (m_node) AppendSubtreeText(m_node, out);
        return out;
    }

    std::wstring CXmlNode::GetText() const { return NSUnicode::Utf8ToWide(GetTextA()); }

    std::wstring CXmlNode::GetTextExt(const std::wstring& defaultValue) const
    {
        std::wstring text;
        return GetTextIfExist(text) ? text : defaultValue;
    }

    bool CXmlNode::GetTextIfExist(std::wstring& text) const
    {
        if (!m_node) return false;
        std::string out;
        AppendSubtreeText(m_node, out);
        if (out.empty()) return false;
        text = NSUnicode::Utf8ToWide(out);
        return true;
    }

    std::wstring CXmlNode::GetXml(const std::wstring& defaultValue) const
    {
        return m_node ? NSUnicode::Utf8ToWide(PrintNode(Node(m_node))) : defaultValue;
    }

    bool CXmlNode::GetAttributeIfExist(const std::wstring& name, std::string& value) const
    {
        if (!m_node) return false;
        const std::string key = NSUnicode::WideToUtf8(name);
        for (pugi::xml_attribute a = Node(m_node).first_attribute(); a; a = a.next_attribute())
            if (NameIs(a.name(), key))
            {
                value = a.value();
                return true;
            }
        return false;
    }

    bool CXmlNode::GetAttributeIfExist(const std::wstring& name, std::wstring& value) const
    {
        std::string v;
        if (!GetAttributeIfExist(name, v)) return false;
        value = NSUnicode::Utf8ToWide(v);
        return true;
    }

    std::wstring CXmlNode::GetAttribute(const std::wstring& name, const std::wstring& defaultValue) const
    {
        std::wstring v;
        return GetAttributeIfExist(name, v) ? v : defaultValue;
    }

    std::string CXmlNode::GetAttributeA(const std::wstring& name, const std::string& defaultValue) const
    {
        std::string v;
        return GetAttributeIfExist(name, v) ? v : defaultValue;
    }

    std::wstring CXmlNode::GetAttributeBase(const std::wstring& name, const std::wstring& defaultValue) const
    {
        return GetAttribute(name, defaultValue);
    }

    std::wstring CXmlNode::ReadAttributeBase(const std::wstring& name) const { return GetAttribute(name); }
    std::wstring CXmlNode::ReadAttribute(const std::wstring& name) const { return GetAttribute(name); }

    int CXmlNode::GetAttributeInt(const std::wstring& name, int defaultValue) const
    {
        std::string v;
        return GetAttributeIfExist(name, v) ? ParseIntClamped(v.c_str(), defaultValue) : defaultValue;
    }

    int CXmlNode::ReadAttributeInt(const std::wstring& name, int defaultValue) const
    {
        return GetAttributeInt(name, defaultValue);
    }

    std::wstring CXmlNode::GetAttributeOrValue(const std::wstring& name, const std::wstring& defaultValue) const
    {
        std::wstring v;
        if (GetAttributeIfExist(name, v)) return v;
        CXmlNode child;
        if (GetNode(name, child)) return child.GetText();
        return defaultValue;
    }

    int CXmlNode::GetAttributesCount() const
    {
        int n = 0;
        if (m_node)
            for (pugi::xml_attribute a = Node(m_node).first_attribute(); a; a = a.next_attribute())
                ++n;
        return n;
    }

    bool CXmlNode::GetAllAttributes(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const
    {
        if (!m_node) return false;
        for (pugi::xml_attribute a = Node(m_node).first_attribute(); a; a = a.next_attribute())
        {
            names.push_back(NSUnicode::Utf8ToWide(a.name()));
            values.push_back(NSUnicode::Utf8ToWide(a.value()));
        }
        return true;
    }

    bool CXmlNode::GetNode(const std::wstring& name, CXmlNode& node) const
    {
        node = ReadNode(name);
        return node.IsValid();
    }

    CXmlNode CXmlNode::ReadNode(const std::wstring& name) const
    {
        if (!m_node) return CXmlNode();
        const std::string key = NSUnicode::WideToUtf8(name);
        const bool any = key == "*";
        for (pugi::xml_node c = Node(m_node).first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && (any || NameIs(c.name(), key)))
                return CXmlNode(m_document, c.internal_object());
        return CXmlNode();
    }

    CXmlNode CXmlNode::ReadNodeNoNS(const std::wstring& localName) const
    {
        if (!m_node) return CXmlNode();
        const std::string key = NSUnicode::WideToUtf8(localName);
        for (pugi::xml_node c = Node(m_node).first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && LocalNameIs(c.name(), key))
                return CXmlNode(m_document, c.internal_object());
        return CXmlNode();
    }

    bool CXmlNode::GetNodes(const std::wstring& name, CXmlNodes& nodes) const
    {
        nodes.m_nodes.clear();
        nodes.m_document = m_document;
        if (!m_node) return false;
        const std::string key = NSUnicode::WideToUtf8(name);
        const bool any = key == "*";
        for (pugi::xml_node c = Node(m_node).first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && (any || NameIs(c.name(), key)))
                nodes.m_nodes.push_back(c.internal_object());
        return !nodes.m_nodes.empty();
    }

    bool CXmlNode::GetChilds(CXmlNodes& nodes) const { return GetNodes(L"*", nodes); }

    std::wstring CXmlNode::ReadNodeTextBase(const std::wstring& name) const { return ReadNode(name).GetText(); }

    std::wstring CXmlNode::ReadNodeText(const std::wstring& name) const { return ReadNode(name).GetText(); }

    std::wstring CXmlNode::ReadValueString(const std::wstring& name, const std::wstring& defaultValue) const
    {
        const CXmlNode child = ReadNode(name);
        return child.IsValid() ? child.GetText() : defaultValue;
    }

    int CXmlNode::ReadValueInt(const std::wstring& name, int defaultValue) const
    {
        const CXmlNode child = ReadNode(name);
        return child.IsValid() ? ParseIntClamped(child.GetTextA().c_str(), defaultValue) : defaultValue;
    }

    // ---------------------------------------------------------------------------
    // CXmlNodes

    CXmlNodes::CXmlNodes() = default;
    CXmlNodes::~CXmlNodes() = default;
    CXmlNodes::CXmlNodes(const CXmlNodes&) = default;
    CXmlNodes& CXmlNodes::operator=(const CXmlNodes&) = default;

    bool CXmlNodes::IsValid() const { return m_document != nullptr; }
    int CXmlNodes::GetCount() const { return static_cast<int>(m_nodes.size()); }

    bool CXmlNodes::GetAt(int index, CXmlNode& node) const
    {
        if (index < 0 || static_cast<size_t>(index) >= m_nodes.size())
        {
            node.Clear();
            return false;
        }
        node = CXmlNode(m_document, m_nodes[static_cast<size_t>(index)]);
        return true;
    }

    CXmlNode CXmlNodes::GetAt(int index) const
    {
        CXmlNode node;
        GetAt(index, node);
        return node;
    }

    // ---------------------------------------------------------------------------

    void IXmlDOMDocument::DisableOutput() { g_domOutput = false; }
    void IXmlDOMDocument::EnableOutput() { g_domOutput = true; }
    bool IXmlDOMDocument::IsOutputEnabled() { return g_domOutput; }

    // ---------------------------------------------------------------------------
    // CXmlLiteReader

    CXmlLiteReader::CXmlLiteReader() = default;
    CXmlLiteReader::~CXmlLiteReader() = default;

    void CXmlLiteReader::Clear()
    {
        m_document.reset();
        m_bufferBegin = nullptr;
        m_bufferEnd = nullptr;
        m_node = nullptr;
        m_attribute = nullptr;
        m_depth = 0;
        m_started = false;
        m_atEnd = false;
        m_finished = false;
        m_empty = -1;
    }

    bool CXmlLiteReader::IsValid() const { return m_document != nullptr; }

    bool CXmlLiteReader::Open(std::string&& bytes)
    {
        m_document = LoadDocument(std::move(bytes));
        if (m_document)
        {
            m_bufferBegin = m_document->BufferBegin();
            m_bufferEnd = m_document->BufferEnd();
        }
        return IsValid();
    }

    bool CXmlLiteReader::FromFile(const std::wstring& path)
    {
        Clear();
        std::string bytes;
        if (!ReadFileBytes(path, bytes)) return false;
        return Open(std::move(bytes));
    }

    bool CXmlLiteReader::FromString(const std::wstring& text)
    {
        Clear();
        return Open(NSUnicode::WideToUtf8(text));
    }

    bool CXmlLiteReader::FromStringA(const std::string& utf8) { return FromStringA(utf8.data(), utf8.size()); }

    bool CXmlLiteReader::FromStringA(const char* utf8, size_t length)
    {
        Clear();
        return Open(CopyBytes(utf8, length));
    }

    bool CXmlLiteReader::CheckEmpty(pugi::xml_node_struct* node) const
    {
        return !tree::FirstChild(node) && m_document->WrittenEmpty(node);
    }

    bool CXmlLiteReader::Step()
    {
        if (!m_document || m_finished) return false;
        m_attribute = nullptr;
        if (!m_started)
        {
            m_started = true;
            m_node = tree::FirstChild(m_document->doc.internal_object());
            m_depth = 0;
            m_atEnd = false;
            m_empty = -1;
            if (!m_node)
            {
                m_finished = true;
                return false;
            }
            return true;
        }
        tree::Node* n = m_node;
        if (!m_atEnd && tree::Type(n) == pugi::node_element)
        {
            if (tree::Node* c = tree::FirstChild(n))
            {
                m_node = c;
                ++m_depth;
                m_empty = -1;
                return true;
            }
            if (m_empty < 0) m_empty = m_document->WrittenEmpty(n) ? 1 : 0;
            if (m_empty == 0)
            {
                m_atEnd = true;
                return true;
            }
        }
        m_empty = -1;
        if (tree::Node* next = tree::NextSibling(n))
        {
            m_node = next;
            m_atEnd = false;
            return true;
        }
        tree::Node* p = tree::Parent(n);
        if (!p || tree::Type(p) != pugi::node_element)
        {
            m_finished = true;
            m_atEnd = false;
            return false;
        }
        m_node = p;
        --m_depth;
        m_atEnd = true;
        return true;
    }

    XmlNodeType CXmlLiteReader::ClassifyText() const
    {
        for (const char* p = tree::Value(m_node); *p; ++p)
            if (!IsXmlSpace(*p)) return XmlNodeType_Text;
        for (tree::Node* a = tree::Parent(m_node); a && tree::Type(a) == pugi::node_element; a = tree::Parent(a))
            for (tree::Attr* at = tree::FirstAttribute(a); at; at = tree::NextAttribute(at))
                if (std::strcmp(tree::AttrName(at), "xml:space") == 0)
                    return std::strcmp(tree::AttrValue(at), "preserve") == 0 ? XmlNodeType_SignificantWhitespace
                                                                             : XmlNodeType_Whitespace;
        return XmlNodeType_Whitespace;
    }

    XmlNodeType CXmlLiteReader::GetNodeType()
    {
        if (!m_document || !m_started || m_finished || !m_node) return XmlNodeType_None;
        if (m_attribute) return XmlNodeType_Attribute;
        if (m_atEnd) return XmlNodeType_EndElement;
        // Tested in order of frequency before the rest: a jump table costs more
        // for the two kinds that make up nearly every document.
        const pugi::xml_node_type type = tree::Type(m_node);
        if (type == pugi::node_element) return XmlNodeType_Element;
        if (type == pugi::node_pcdata) return ClassifyText();
        switch (type)
        {
            case pugi::node_cdata: return XmlNodeType_CDATA;
            case pugi::node_comment: return XmlNodeType_Comment;
            case pugi::node_pi: return XmlNodeType_ProcessingInstruction;
            case pugi::node_declaration: return XmlNodeType_XmlDeclaration;
            case pugi::node_doctype: return XmlNodeType_DocumentType;
            default: return XmlNodeType_None;
        }
    }

    bool CXmlLiteReader::Read(XmlNodeType& type)
    {
        if (!Step())
        {
            type = XmlNodeType_None;
            return false;
        }
        type = GetNodeType();
        return true;
    }

    bool CXmlLiteReader::Read() { return Step(); }

    bool CXmlLiteReader::ReadNextNode()
    {
        while (Step())
            if (!m_atEnd && tree::Type(m_node) == pugi::node_element) return true;
        return false;
    }

    // Passes over what is left of the child the reader is in or on, for a loop
    // over the children of the element at `depth`: from inside a child's subtree
    // the reader jumps to that child's end tag; on a child's start tag, to its
    // end tag as well (for a childless element too, written "<a/>" or not: the
    // loops never report the end tag, so the form need not be found out).
    void CXmlLiteReader::Skip(int depth)
    {
        if (m_depth > depth + 1)
        {
            // A text node, like an element, is one level below its parent.
            tree::Node* n = m_node;
            int d = m_depth;
            while (d > depth + 1)
            {
                n = tree::Parent(n);
                --d;
            }
            m_node = n;
            m_depth = d;
            m_atEnd = true;
            m_attribute = nullptr;
            m_empty = -1;
        }
        else if (m_depth == depth + 1 && !m_atEnd && tree::Type(m_node) == pugi::node_element)
        {
            m_atEnd = true;
            m_attribute = nullptr;
            m_empty = -1;
        }
    }

    bool CXmlLiteReader::OnEmptyElementAt(int depth)
    {
        return m_started && !m_finished && !m_atEnd && m_depth == depth && tree::Type(m_node) == pugi::node_element &&
               IsEmptyNode();
    }

    bool CXmlLiteReader::ReadNextSiblingNode(int depth)
    {
        if (!m_document || m_finished) return false;
        if (OnEmptyElementAt(depth)) return false;
        Skip(depth);
        while (Step())
        {
            if (m_depth <= depth) return false;
            if (m_depth == depth + 1 && !m_atEnd && tree::Type(m_node) == pugi::node_element) return true;
            Skip(depth);
        }
        return false;
    }

    bool CXmlLiteReader::ReadNextSiblingNode2(int depth)
    {
        if (!m_document || m_finished) return false;
        if (OnEmptyElementAt(depth)) return false;
        Skip(depth);
        // A child written "<a></a>" has an end tag of its own to pass as well.
        if (m_depth == depth + 1 && !m_atEnd && tree::Type(m_node) == pugi::node_element && !IsEmptyNode())
            m_atEnd = true;
        if (!Step()) return false;
        return m_depth > depth;
    }

    bool CXmlLiteReader::ReadTillEnd(int depth)
    {
        if (!m_document || !m_started || m_finished) return false;
        m_attribute = nullptr;
        tree::Node* n = m_node;
        int d = m_depth;
        if (!m_atEnd && tree::Type(n) != pugi::node_element)
        {
            // On a text-like node: its element is the parent.
            n = tree::Parent(n);
            --d;
            if (!n || tree::Type(n) != pugi::node_element) return false;
        }
        if (depth == -2) depth = d;
        if (depth > d || depth < 0) return false;
        if (depth == d && n == m_node && (m_atEnd || IsEmptyNode())) return true;
        while (d > depth)
        {
            n = tree::Parent(n);
            --d;
        }
        m_node = n;
        m_depth = d;
        m_atEnd = true;
        m_empty = -1;
        return true;
    }

    int CXmlLiteReader::GetDepth() const { return m_attribute ? m_depth + 1 : m_depth; }

    bool CXmlLiteReader::IsEmptyNode()
    {
        if (!m_document || !m_node || !m_started || m_atEnd || m_finished) return false;
        if (tree::Type(m_node) != pugi::node_element) return false;
        if (m_empty < 0) m_empty = CheckEmpty(m_node) ? 1 : 0;
        return m_empty == 1;
    }

    bool CXmlLiteReader::IsDefaultAttribute() const { return false; }

    inline const char* CXmlLiteReader::NameBytes() const
    {
        if (!m_document || !m_started || m_finished || !m_node) return "";
        if (m_attribute) return tree::AttrName(m_attribute);
        const pugi::xml_node_type type = tree::Type(m_node);
        if (type == pugi::node_element) return tree::Name(m_node);
        switch (type)
        {
            case pugi::node_pi: return tree::Name(m_node);
            case pugi::node_pcdata: return "#text";
            case pugi::node_cdata: return "#cdata-section";
            case pugi::node_comment: return "#comment";
            default: return "";
        }
    }

    const char* CXmlLiteReader::GetNameChar() { return NameBytes(); }

    // First use of a cache, and strings from outside the parsed buffer.
    [[gnu::noinline]] static const std::wstring& WideSlow(std::unique_ptr<NSXmlText::CWideCache>& cache,
                                                          const char* text, bool padded)
    {
        if (!cache) cache = std::make_unique<NSXmlText::CWideCache>();
        return padded ? cache->GetPadded(text) : cache->Get(text);
    }

    const std::wstring& CXmlLiteReader::GetName()
    {
        const char* name = NameBytes();
        // Strings of the parsed buffer have zero bytes to spare after their end.
        const bool padded = name >= m_bufferBegin && name <= m_bufferEnd;
        if (m_names && padded) return m_names->GetPadded(name);
        return WideSlow(m_names, name, padded);
    }

    std::string CXmlLiteReader::GetNameA() { return GetNameChar(); }

    std::wstring CXmlLiteReader::GetNamespacePrefix()
    {
        const char* name = GetNameChar();
        if (name[0] == '#') return std::wstring();
        const char* colon = std::strchr(name, ':');
        return colon ? NSUnicode::Utf8ToWide(name, static_cast<size_t>(colon - name)) : std::wstring();
    }

    inline const char* CXmlLiteReader::TextBytes() const
    {
        if (!m_document || !m_started || m_finished || !m_node) return "";
        if (m_attribute) return tree::AttrValue(m_attribute);
        if (m_atEnd) return "";
        const pugi::xml_node_type type = tree::Type(m_node);
        if (type == pugi::node_pcdata) return tree::Value(m_node);
        switch (type)
        {
            case pugi::node_pcdata:
            case pugi::node_cdata:
            case pugi::node_comment:
            case pugi::node_pi: return tree::Value(m_node);
            default: return "";
        }
    }

    const char* CXmlLiteReader::GetTextChar() { return TextBytes(); }

    const std::wstring& CXmlLiteReader::GetText()
    {
        const char* text = TextBytes();
        const bool padded = text >= m_bufferBegin && text <= m_bufferEnd;
        if (m_values && padded) return m_values->GetPadded(text);
        return WideSlow(m_values, text, padded);
    }

    std::string CXmlLiteReader::GetTextA() { return GetTextChar(); }

    std::wstring CXmlLiteReader::GetAttributeTextWithHHHH()
    {
        return NSXmlText::DecodeHHHH(NSUnicode::Utf8ToWide(GetTextChar()));
    }

    // Collects the text of the current element (mode 2: text, CDATA and
    // significant whitespace; mode 3: all whitespace as well) and leaves the
    // reader on the element's end tag. On a text-like node its own text is taken.
    void CXmlLiteReader::CollectText(std::string& out, int mode, bool moveToEnd)
    {
        if (!m_document || !m_started || m_finished || !m_node || m_atEnd) return;
        m_attribute = nullptr;
        tree::Node* start = m_node;
        const pugi::xml_node_type startType = tree::Type(start);
        if (startType != pugi::node_element)
        {
            if (startType == pugi::node_pcdata || startType == pugi::node_cdata) out += tree::Value(start);
            return;
        }
        if (IsEmptyNode()) return;
        const auto spaceOf = [](tree::Node* e, bool inherited)
        {
            for (tree::Attr* at = tree::FirstAttribute(e); at; at = tree::NextAttribute(at))
                if (std::strcmp(tree::AttrName(at), "xml:space") == 0)
                    return std::strcmp(tree::AttrValue(at), "preserve") == 0;
            return inherited;
        };
        // The xml:space state in force at the element, then per level below it.
        bool preserve = false;
        {
            std::vector<tree::Node*> chain;
            for (tree::Node* e = start; e && tree::Type(e) == pugi::node_element; e = tree::Parent(e))
                chain.push_back(e);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                preserve = spaceOf(*it, preserve);
        }
        std::vector<bool> saved;
        tree::Node* n = tree::FirstChild(start);
        while (n)
        {
            const pugi::xml_node_type t = tree::Type(n);
            if (t == pugi::node_pcdata)
            {
                const char* v = tree::Value(n);
                bool keep = mode == 3 || preserve;
                for (const char* p = v; !keep && *p; ++p)
                    keep = !IsXmlSpace(*p);
                if (keep) out += v;
            }
            else if (t == pugi::node_cdata)
                out += tree::Value(n);
            else if (t == pugi::node_element)
            {
                if (tree::Node* c = tree::FirstChild(n))
                {
                    saved.push_back(preserve);
                    preserve = spaceOf(n, preserve);
                    n = c;
                    continue;
                }
            }
            while (!tree::NextSibling(n))
            {
                n = tree::Parent(n);
                if (n == start) break;
                preserve = saved.back();
                saved.pop_back();
            }
            n = n == start ? nullptr : tree::NextSibling(n);
        }
        if (moveToEnd)
        {
            m_atEnd = true;
            m_empty = -1;
        }
    }

    std::wstring CXmlLiteReader::GetText2()
    {
        std::string s;
        CollectText(s, 2, true);
        return NSUnicode::Utf8ToWide(s);
    }

    std::string CXmlLiteReader::GetText2A()
    {
        std::string s;
        CollectText(s, 2, true);
        return s;
    }

    std::wstring CXmlLiteReader::GetText3()
    {
        std::string s;
        CollectText(s, 3, true);
        return NSUnicode::Utf8ToWide(s);
    }

    std::wstring CXmlLiteReader::GetTextWithHHHH(bool preserve)
    {
        std::string s;
        CollectText(s, preserve ? 3 : 2, true);
        return NSXmlText::DecodeHHHH(NSUnicode::Utf8ToWide(s));
    }

    void CXmlLiteReader::GetTextWithHHHH(bool preserve, wchar_t*& buffer, long& capacity, long& length)
    {
        const std::wstring text = GetTextWithHHHH(preserve);
        const size_t needed = text.size() + 1;
        if (!buffer || capacity < 0 || static_cast<size_t>(capacity) < needed)
        {
            size_t cap = capacity > 0 ? static_cast<size_t>(capacity) : 16;
            while (cap < needed)
                cap *= 2;
            delete[] buffer;
            buffer = new wchar_t[cap];
            capacity = static_cast<long>(cap);
        }
        std::memcpy(buffer, text.data(), text.size() * sizeof(wchar_t));
        buffer[text.size()] = 0;
        length = static_cast<long>(text.size());
    }

    std::wstring CXmlLiteReader::GetOuterXml()
    {
        if (!m_document || !m_started || m_finished || !m_node || m_atEnd) return std::wstring();
        m_attribute = nullptr;
        std::wstring xml = NSUnicode::Utf8ToWide(PrintNode(pugi::xml_node(m_node)));
        if (tree::Type(m_node) == pugi::node_element && !IsEmptyNode())
        {
            m_atEnd = true;
            m_empty = -1;
        }
        return xml;
    }

    std::wstring CXmlLiteReader::GetInnerXml()
    {
        if (!m_document || !m_started || m_finished || !m_node || m_atEnd) return std::wstring();
        m_attribute = nullptr;
        if (tree::Type(m_node) != pugi::node_element) return std::wstring();
        std::string xml;
        for (tree::Node* c = tree::FirstChild(m_node); c; c = tree::NextSibling(c))
            xml += PrintNode(pugi::xml_node(c));
        if (!IsEmptyNode())
        {
            m_atEnd = true;
            m_empty = -1;
        }
        return NSUnicode::Utf8ToWide(xml);
    }

    int CXmlLiteReader::GetAttributesCount()
    {
        if (!m_document || !m_started || m_finished || !m_node || m_atEnd) return 0;
        int count = 0;
        for (tree::Attr* a = tree::FirstAttribute(m_node); a; a = tree::NextAttribute(a))
            ++count;
        return count;
    }

    bool CXmlLiteReader::MoveToFirstAttribute()
    {
        if (!m_document || !m_started || m_finished || !m_node || m_atEnd) return false;
        tree::Attr* a = tree::FirstAttribute(m_node);
        if (!a) return false;
        m_attribute = a;
        return true;
    }

    bool CXmlLiteReader::MoveToNextAttribute()
    {
        if (!m_attribute) return MoveToFirstAttribute();
        tree::Attr* a = tree::NextAttribute(m_attribute);
        if (!a) return false;
        m_attribute = a;
        return true;
    }

    bool CXmlLiteReader::MoveToElement()
    {
        if (!m_attribute) return false;
        m_attribute = nullptr;
        return true;
    }
}  // namespace XmlUtils

bool NSXmlText::UsesDirectTreeAccess()
{
    XmlUtils::tree::EnsureChecked(XmlUtils::kParseFlags);
    return XmlUtils::tree::g_direct;
}
