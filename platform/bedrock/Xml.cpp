#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlText.h"
#include "platform/bedrock/Unicode.h"

#include <pugixml.hpp>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace XmlUtils
{
namespace
{
// Whitespace-only text is content; comments and processing instructions are
// kept so that the reader reports them; the document type declaration is
// skipped without being interpreted (no entity of it is ever expanded).
constexpr unsigned int kParseFlags = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

// Deepest element nesting a document may have: deeper input is refused so that
// every recursive walk over the tree stays within the stack.
constexpr int kMaxDepth = 4096;

inline pugi::xml_node Node(pugi::xml_node_struct* p) { return pugi::xml_node(p); }

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads a whole regular file.
bool ReadFileBytes(const std::wstring& path, std::string& out)
{
    const std::string native = NSUnicode::WideToUtf8(path);
    struct stat st {};
    if (native.empty() || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    FILE* f = std::fopen(native.c_str(), "rb");
    if (!f)
        return false;
    out.clear();
    if (st.st_size > 0)
        out.resize(static_cast<size_t>(st.st_size));
    size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
    // The file may have changed size since stat: read what is there.
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
    {
        out.resize(got);
        out.append(chunk, n);
        got += n;
    }
    out.resize(got);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Brings the bytes of an XML file to UTF-8 without a byte-order mark: UTF-16
// (marked, or recognised by "<" followed or preceded by a zero byte) is
// converted; everything else is taken as UTF-8.
void NormaliseEncoding(std::string& bytes)
{
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
    {
        bytes.erase(0, 3);
        return;
    }
    bool le = false, be = false;
    size_t skip = 0;
    if (n >= 2 && u[0] == 0xFF && u[1] == 0xFE) { le = true; skip = 2; }
    else if (n >= 2 && u[0] == 0xFE && u[1] == 0xFF) { be = true; skip = 2; }
    else if (n >= 4 && u[0] == '<' && u[1] == 0 && u[2] != 0 && u[3] == 0) le = true;
    else if (n >= 4 && u[0] == 0 && u[1] == '<' && u[2] == 0 && u[3] != 0) be = true;
    if (!le && !be)
        return;
    std::u16string units;
    units.reserve((n - skip) / 2);
    for (size_t i = skip; i + 1 < n; i += 2)
        units.push_back(le ? static_cast<char16_t>(u[i] | (u[i + 1] << 8))
                           : static_cast<char16_t>((u[i] << 8) | u[i + 1]));
    bytes = NSUnicode::WideToUtf8(NSUnicode::Utf16ToWide(units));
}

std::atomic<bool> g_domOutput{true};

// Text of an element's subtree: pcdata and CDATA in document order.
void AppendSubtreeText(pugi::xml_node node, std::string& out)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    {
        const pugi::xml_node_type t = child.type();
        if (t == pugi::node_pcdata || t == pugi::node_cdata)
            out += child.value();
        else if (t == pugi::node_element && child.first_child())
            AppendSubtreeText(child, out);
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

bool NameIs(const char* name, const std::string& wanted)
{
    return std::strcmp(name, wanted.c_str()) == 0;
}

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
    if (*s == '+' || *s == '-')
        negative = (*s++ == '-');
    if (*s < '0' || *s > '9')
        return defaultValue;
    long long v = 0;
    while (*s >= '0' && *s <= '9')
    {
        if (v < 10000000000LL)
            v = v * 10 + (*s - '0');
        ++s;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(v);
}
} // namespace

// ---------------------------------------------------------------------------

class CXmlDocument
{
public:
    pugi::xml_document doc;
    std::string source; // the parsed bytes as they were (UTF-8)

    // Parses `bytes` (any supported encoding). False when not well-formed.
    bool Load(std::string&& bytes)
    {
        NormaliseEncoding(bytes);
        source = std::move(bytes);
        size_t i = 0;
        while (i < source.size() && IsXmlSpace(source[i]))
            ++i;
        if (i >= source.size() || source[i] != '<')
            return false;
        const pugi::xml_parse_result r = doc.load_buffer(source.data(), source.size(), kParseFlags, pugi::encoding_utf8);
        if (!r)
            return false;
        int elements = 0;
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element)
                ++elements;
        if (elements != 1)
            return false;
        return MaxDepthOk();
    }

    pugi::xml_node_struct* Root() const
    {
        return doc.document_element().internal_object();
    }

private:
    bool MaxDepthOk() const
    {
        int depth = 0;
        pugi::xml_node n = doc.first_child();
        while (n)
        {
            if (n.first_child())
            {
                n = n.first_child();
                if (++depth > kMaxDepth)
                    return false;
                continue;
            }
            while (n && !n.next_sibling())
            {
                n = n.parent();
                --depth;
                if (n == doc)
                    return true;
            }
            if (n)
                n = n.next_sibling();
        }
        return true;
    }
};

namespace
{
std::shared_ptr<CXmlDocument> LoadDocument(std::string&& bytes)
{
    auto d = std::make_shared<CXmlDocument>();
    if (!d->Load(std::move(bytes)))
        return nullptr;
    return d;
}
} // namespace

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
    if (!ReadFileBytes(path, bytes))
        return false;
    m_document = LoadDocument(std::move(bytes));
    if (m_document)
        m_node = m_document->Root();
    return IsValid();
}

bool CXmlNode::FromXmlString(const std::wstring& text)
{
    Clear();
    m_document = LoadDocument(NSUnicode::WideToUtf8(text));
    if (m_document)
        m_node = m_document->Root();
    return IsValid();
}

bool CXmlNode::FromXmlStringA(const std::string& utf8)
{
    return FromXmlStringA(utf8.data(), utf8.size());
}

bool CXmlNode::FromXmlStringA(const char* utf8, size_t length)
{
    Clear();
    m_document = LoadDocument(std::string(utf8 ? utf8 : "", utf8 ? length : 0));
    if (m_document)
        m_node = m_document->Root();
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

std::string CXmlNode::GetNameA() const
{
    return m_node ? std::string(Node(m_node).name()) : std::string();
}

std::string CXmlNode::GetTextA() const
{
    std::string out;
    if (m_node)
        AppendSubtreeText(Node(m_node), out);
    return out;
}

std::wstring CXmlNode::GetText() const
{
    return NSUnicode::Utf8ToWide(GetTextA());
}

std::wstring CXmlNode::GetTextExt(const std::wstring& defaultValue) const
{
    std::wstring text;
    return GetTextIfExist(text) ? text : defaultValue;
}

bool CXmlNode::GetTextIfExist(std::wstring& text) const
{
    if (!m_node)
        return false;
    std::string out;
    AppendSubtreeText(Node(m_node), out);
    if (out.empty())
        return false;
    text = NSUnicode::Utf8ToWide(out);
    return true;
}

std::wstring CXmlNode::GetXml(const std::wstring& defaultValue) const
{
    return m_node ? NSUnicode::Utf8ToWide(PrintNode(Node(m_node))) : defaultValue;
}

bool CXmlNode::GetAttributeIfExist(const std::wstring& name, std::string& value) const
{
    if (!m_node)
        return false;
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
    if (!GetAttributeIfExist(name, v))
        return false;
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
    if (GetAttributeIfExist(name, v))
        return v;
    CXmlNode child;
    if (GetNode(name, child))
        return child.GetText();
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
    if (!m_node)
        return false;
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
    if (!m_node)
        return CXmlNode();
    const std::string key = NSUnicode::WideToUtf8(name);
    const bool any = key == "*";
    for (pugi::xml_node c = Node(m_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (any || NameIs(c.name(), key)))
            return CXmlNode(m_document, c.internal_object());
    return CXmlNode();
}

CXmlNode CXmlNode::ReadNodeNoNS(const std::wstring& localName) const
{
    if (!m_node)
        return CXmlNode();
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
    if (!m_node)
        return false;
    const std::string key = NSUnicode::WideToUtf8(name);
    const bool any = key == "*";
    for (pugi::xml_node c = Node(m_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (any || NameIs(c.name(), key)))
            nodes.m_nodes.push_back(c.internal_object());
    return !nodes.m_nodes.empty();
}

bool CXmlNode::GetChilds(CXmlNodes& nodes) const
{
    return GetNodes(L"*", nodes);
}

std::wstring CXmlNode::ReadNodeTextBase(const std::wstring& name) const
{
    return ReadNode(name).GetText();
}

std::wstring CXmlNode::ReadNodeText(const std::wstring& name) const
{
    return ReadNode(name).GetText();
}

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
    m_node = nullptr;
    m_attribute = nullptr;
    m_depth = 0;
    m_started = false;
    m_atEnd = false;
    m_finished = false;
    m_empty = -1;
}

bool CXmlLiteReader::IsValid() const { return m_document != nullptr; }

bool CXmlLiteReader::FromFile(const std::wstring& path)
{
    Clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    m_document = LoadDocument(std::move(bytes));
    return IsValid();
}

bool CXmlLiteReader::FromString(const std::wstring& text)
{
    Clear();
    m_document = LoadDocument(NSUnicode::WideToUtf8(text));
    return IsValid();
}

bool CXmlLiteReader::FromStringA(const std::string& utf8)
{
    return FromStringA(utf8.data(), utf8.size());
}

bool CXmlLiteReader::FromStringA(const char* utf8, size_t length)
{
    Clear();
    m_document = LoadDocument(std::string(utf8 ? utf8 : "", utf8 ? length : 0));
    return IsValid();
}

// Whether a childless element was written as an empty tag: the end of its
// start tag in the source is "/>".
bool CXmlLiteReader::CheckEmpty(pugi::xml_node_struct* node) const
{
    const pugi::xml_node n(node);
    if (n.first_child())
        return false;
    const ptrdiff_t offset = n.offset_debug();
    const std::string& src = m_document->source;
    if (offset < 0 || static_cast<size_t>(offset) >= src.size())
        return true;
    const char* s = src.data();
    const size_t size = src.size();
    char quote = 0;
    for (size_t i = static_cast<size_t>(offset); i < size; ++i)
    {
        const char c = s[i];
        if (quote)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return s[i - 1] == '/';
    }
    return true;
}

bool CXmlLiteReader::Step()
{
    if (!m_document || m_finished)
        return false;
    m_attribute = nullptr;
    if (!m_started)
    {
        m_started = true;
        m_node = m_document->doc.first_child().internal_object();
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
    pugi::xml_node n(m_node);
    if (!m_atEnd && n.type() == pugi::node_element)
    {
        if (pugi::xml_node c = n.first_child())
        {
            m_node = c.internal_object();
            ++m_depth;
            m_empty = -1;
            return true;
        }
        if (m_empty < 0)
            m_empty = CheckEmpty(m_node) ? 1 : 0;
        if (m_empty == 0)
        {
            m_atEnd = true;
            return true;
        }
    }
    m_empty = -1;
    if (pugi::xml_node s = n.next_sibling())
    {
        m_node = s.internal_object();
        m_atEnd = false;
        return true;
    }
    pugi::xml_node p = n.parent();
    if (!p || p.type() == pugi::node_document)
    {
        m_finished = true;
        m_atEnd = false;
        return false;
    }
    m_node = p.internal_object();
    --m_depth;
    m_atEnd = true;
    return true;
}

XmlNodeType CXmlLiteReader::ClassifyText() const
{
    const pugi::xml_node n(m_node);
    for (const char* p = n.value(); *p; ++p)
        if (!IsXmlSpace(*p))
            return XmlNodeType_Text;
    for (pugi::xml_node a = n.parent(); a && a.type() == pugi::node_element; a = a.parent())
        if (pugi::xml_attribute s = a.attribute("xml:space"))
            return std::strcmp(s.value(), "preserve") == 0 ? XmlNodeType_SignificantWhitespace : XmlNodeType_Whitespace;
    return XmlNodeType_Whitespace;
}

XmlNodeType CXmlLiteReader::GetNodeType()
{
    if (!m_document || !m_started || m_finished || !m_node)
        return XmlNodeType_None;
    if (m_attribute)
        return XmlNodeType_Attribute;
    if (m_atEnd)
        return XmlNodeType_EndElement;
    switch (pugi::xml_node(m_node).type())
    {
    case pugi::node_element: return XmlNodeType_Element;
    case pugi::node_pcdata: return ClassifyText();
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

bool CXmlLiteReader::Read()
{
    return Step();
}

bool CXmlLiteReader::ReadNextNode()
{
    while (Step())
        if (!m_atEnd && pugi::xml_node(m_node).type() == pugi::node_element)
            return true;
    return false;
}

// Moves past the content of the element the reader is inside at `depth`:
// afterwards the reader stands on a node at `depth` or less, or on an
// element start at depth + 1 whose content is skipped by the next Step.
void CXmlLiteReader::Skip(int depth)
{
    // Inside a child's subtree: jump to that child's end tag.
    if (m_depth > depth + 1)
    {
        // A text node, like an element, is one level below its parent.
        pugi::xml_node n(m_node);
        int d = m_depth;
        while (d > depth + 1)
        {
            n = n.parent();
            --d;
        }
        m_node = n.internal_object();
        m_depth = d;
        m_atEnd = true;
        m_attribute = nullptr;
        m_empty = -1;
    }
    else if (m_depth == depth + 1 && !m_atEnd && pugi::xml_node(m_node).type() == pugi::node_element)
    {
        // On a child's start tag: skip its content to its end tag.
        if (pugi::xml_node(m_node).first_child())
        {
            m_atEnd = true;
            m_attribute = nullptr;
            m_empty = -1;
        }
    }
}

bool CXmlLiteReader::ReadNextSiblingNode(int depth)
{
    if (!m_document || m_finished)
        return false;
    if (m_started && !m_atEnd && m_depth == depth && pugi::xml_node(m_node).type() == pugi::node_element && IsEmptyNode())
        return false;
    Skip(depth);
    while (Step())
    {
        if (m_depth <= depth)
            return false;
        if (m_depth == depth + 1 && !m_atEnd && pugi::xml_node(m_node).type() == pugi::node_element)
            return true;
        Skip(depth);
    }
    return false;
}

bool CXmlLiteReader::ReadNextSiblingNode2(int depth)
{
    if (!m_document || m_finished)
        return false;
    if (m_started && !m_atEnd && m_depth == depth && pugi::xml_node(m_node).type() == pugi::node_element && IsEmptyNode())
        return false;
    Skip(depth);
    // A child left on its start tag with content was moved to its end tag;
    // a childless child written "<a></a>" has an end tag of its own to pass.
    if (m_depth == depth + 1 && !m_atEnd && pugi::xml_node(m_node).type() == pugi::node_element && !IsEmptyNode())
        m_atEnd = true;
    if (!Step())
        return false;
    return m_depth > depth;
}

bool CXmlLiteReader::ReadTillEnd(int depth)
{
    if (!m_document || !m_started || m_finished)
        return false;
    m_attribute = nullptr;
    pugi::xml_node n(m_node);
    int d = m_depth;
    if (!m_atEnd && n.type() != pugi::node_element)
    {
        // On a text-like node: its element is the parent.
        n = n.parent();
        --d;
        if (!n || n.type() != pugi::node_element)
            return false;
    }
    if (depth == -2)
        depth = d;
    if (depth > d || depth < 0)
        return false;
    if (depth == d)
    {
        if (m_atEnd && n.internal_object() == m_node)
            return true;
        if (n.internal_object() == m_node && IsEmptyNode())
            return true;
    }
    while (d > depth)
    {
        n = n.parent();
        --d;
    }
    m_node = n.internal_object();
    m_depth = d;
    m_atEnd = true;
    m_empty = -1;
    return true;
}

int CXmlLiteReader::GetDepth() const
{
    return m_attribute ? m_depth + 1 : m_depth;
}

bool CXmlLiteReader::IsEmptyNode()
{
    if (!m_document || !m_node || m_atEnd || m_finished)
        return false;
    if (pugi::xml_node(m_node).type() != pugi::node_element)
        return false;
    if (m_empty < 0)
        m_empty = CheckEmpty(m_node) ? 1 : 0;
    return m_empty == 1;
}

bool CXmlLiteReader::IsDefaultAttribute() const { return false; }

const char* CXmlLiteReader::GetNameChar()
{
    if (!m_document || !m_started || m_finished || !m_node)
        return "";
    if (m_attribute)
        return pugi::xml_attribute(m_attribute).name();
    const pugi::xml_node n(m_node);
    switch (n.type())
    {
    case pugi::node_element:
    case pugi::node_pi:
        return n.name();
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return "";
    }
}

const std::wstring& CXmlLiteReader::GetName()
{
    NSXmlText::AssignUtf8(m_nameBuffer, GetNameChar());
    return m_nameBuffer;
}

std::string CXmlLiteReader::GetNameA()
{
    return GetNameChar();
}

std::wstring CXmlLiteReader::GetNamespacePrefix()
{
    const char* name = GetNameChar();
    if (name[0] == '#')
        return std::wstring();
    const char* colon = std::strchr(name, ':');
    return colon ? NSUnicode::Utf8ToWide(name, static_cast<size_t>(colon - name)) : std::wstring();
}

const char* CXmlLiteReader::GetTextChar()
{
    if (!m_document || !m_started || m_finished || !m_node)
        return "";
    if (m_attribute)
        return pugi::xml_attribute(m_attribute).value();
    if (m_atEnd)
        return "";
    const pugi::xml_node n(m_node);
    switch (n.type())
    {
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi:
        return n.value();
    default: return "";
    }
}

const std::wstring& CXmlLiteReader::GetText()
{
    NSXmlText::AssignUtf8(m_textBuffer, GetTextChar());
    return m_textBuffer;
}

std::string CXmlLiteReader::GetTextA()
{
    return GetTextChar();
}

std::wstring CXmlLiteReader::GetAttributeTextWithHHHH()
{
    return NSXmlText::DecodeHHHH(NSUnicode::Utf8ToWide(GetTextChar()));
}

// Collects the text of the current element (mode 2: text, CDATA and
// significant whitespace; mode 3: all whitespace as well) and leaves the
// reader on the element's end tag. On a text-like node its own text is taken.
void CXmlLiteReader::CollectText(std::string& out, int mode, bool moveToEnd)
{
    if (!m_document || !m_started || m_finished || !m_node || m_atEnd)
        return;
    m_attribute = nullptr;
    const pugi::xml_node start(m_node);
    if (start.type() != pugi::node_element)
    {
        const pugi::xml_node_type t = start.type();
        if (t == pugi::node_pcdata || t == pugi::node_cdata)
            out += start.value();
        return;
    }
    if (IsEmptyNode())
        return;
    // Walk the subtree keeping the xml:space state of each level.
    bool preserve = false;
    for (pugi::xml_node a = start; a && a.type() == pugi::node_element; a = a.parent())
        if (pugi::xml_attribute s = a.attribute("xml:space"))
        {
            preserve = std::strcmp(s.value(), "preserve") == 0;
            break;
        }
    std::vector<bool> stack;
    pugi::xml_node n = start.first_child();
    while (n)
    {
        const pugi::xml_node_type t = n.type();
        if (t == pugi::node_pcdata)
        {
            const char* v = n.value();
            bool keep = mode == 3 || preserve;
            if (!keep)
                for (const char* p = v; *p; ++p)
                    if (!IsXmlSpace(*p))
                    {
                        keep = true;
                        break;
                    }
            if (keep)
                out += v;
        }
        else if (t == pugi::node_cdata)
            out += n.value();
        else if (t == pugi::node_element && n.first_child())
        {
            stack.push_back(preserve);
            if (pugi::xml_attribute s = n.attribute("xml:space"))
                preserve = std::strcmp(s.value(), "preserve") == 0;
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling())
        {
            n = n.parent();
            if (n == start)
            {
                n = pugi::xml_node();
                break;
            }
            preserve = stack.back();
            stack.pop_back();
        }
        if (n)
            n = n.next_sibling();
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
    if (!m_document || !m_started || m_finished || !m_node || m_atEnd)
        return std::wstring();
    m_attribute = nullptr;
    const pugi::xml_node n(m_node);
    std::wstring xml = NSUnicode::Utf8ToWide(PrintNode(n));
    if (n.type() == pugi::node_element && !IsEmptyNode())
    {
        m_atEnd = true;
        m_empty = -1;
    }
    return xml;
}

std::wstring CXmlLiteReader::GetInnerXml()
{
    if (!m_document || !m_started || m_finished || !m_node || m_atEnd)
        return std::wstring();
    m_attribute = nullptr;
    const pugi::xml_node n(m_node);
    if (n.type() != pugi::node_element)
        return std::wstring();
    std::string xml;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        xml += PrintNode(c);
    if (!IsEmptyNode())
    {
        m_atEnd = true;
        m_empty = -1;
    }
    return NSUnicode::Utf8ToWide(xml);
}

int CXmlLiteReader::GetAttributesCount()
{
    if (!m_document || !m_started || m_finished || !m_node || m_atEnd)
        return 0;
    int count = 0;
    for (pugi::xml_attribute a = pugi::xml_node(m_node).first_attribute(); a; a = a.next_attribute())
        ++count;
    return count;
}

bool CXmlLiteReader::MoveToFirstAttribute()
{
    if (!m_document || !m_started || m_finished || !m_node || m_atEnd)
        return false;
    const pugi::xml_attribute a = pugi::xml_node(m_node).first_attribute();
    if (!a)
        return false;
    m_attribute = a.internal_object();
    return true;
}

bool CXmlLiteReader::MoveToNextAttribute()
{
    if (!m_attribute)
        return MoveToFirstAttribute();
    const pugi::xml_attribute a = pugi::xml_attribute(m_attribute).next_attribute();
    if (!a)
        return false;
    m_attribute = a.internal_object();
    return true;
}

bool CXmlLiteReader::MoveToElement()
{
    if (!m_attribute)
        return false;
    m_attribute = nullptr;
    return true;
}
} // namespace XmlUtils
