#pragma once
// XML reading: a DOM node (CXmlNode / CXmlNodes) and a streaming reader
// (CXmlLiteReader), both over one parsed tree.
//
// Names are kept exactly as written ("w:p", "xml:space"): no namespace
// resolution is done anywhere. Whitespace-only text is kept as content, so
// runs under xml:space="preserve" survive. No DTD and no external entity is
// ever loaded; only the five predefined entities and character references
// are expanded, any other entity reference stays in the text as written.
//
// Text is handed out as wide strings (UTF-32 on Linux) or as UTF-8.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
    struct xml_node_struct;
    struct xml_attribute_struct;
}

namespace NSXmlText
{
    class CWideCache;
}

namespace XmlUtils
{
    // Reader node types (the numbering of the classic XML text reader).
    enum XmlNodeType
    {
        XmlNodeType_None = 0,
        XmlNodeType_Element = 1,
        XmlNodeType_Attribute = 2,
        XmlNodeType_Text = 3,
        XmlNodeType_CDATA = 4,
        XmlNodeType_EntityReference = 5,
        XmlNodeType_Entity = 6,
        XmlNodeType_ProcessingInstruction = 7,
        XmlNodeType_Comment = 8,
        XmlNodeType_Document = 9,
        XmlNodeType_DocumentType = 10,
        XmlNodeType_DocumentFragment = 11,
        XmlNodeType_Notation = 12,
        XmlNodeType_Whitespace = 13,
        XmlNodeType_SignificantWhitespace = 14,
        XmlNodeType_EndElement = 15,
        XmlNodeType_EndEntity = 16,
        XmlNodeType_XmlDeclaration = 17
    };

    // The local part of a qualified name: the text after the first colon, the
    // whole name when there is none.
    std::wstring GetNameNoNS(const std::wstring& name);
    std::string GetNameNoNS(const std::string& name);
    std::wstring GetNameNoNS(const wchar_t* name);
    std::string GetNameNoNS(const char* name);
    // The prefix of a qualified name without the colon; empty when there is none.
    std::wstring GetNamespace(const std::wstring& name);
    std::string GetNamespace(const std::string& name);
    std::wstring GetNamespace(const wchar_t* name);
    std::string GetNamespace(const char* name);

    // One parsed document, shared by every node taken from it.
    class CXmlDocument;

    class CXmlNodes;

    // A DOM element. Empty (invalid) until filled; copies share the document.
    class CXmlNode
    {
    public:
        CXmlNode();
        CXmlNode(const CXmlNode& other);
        CXmlNode(CXmlNode&& other) noexcept;
        CXmlNode& operator=(const CXmlNode& other);
        CXmlNode& operator=(CXmlNode&& other) noexcept;
        ~CXmlNode();

        // Parse a file (any encoding the file declares by its byte-order mark;
        // UTF-8 otherwise) or a text; the node becomes the root element. False
        // (and an invalid node) when the input is missing or not well-formed.
        // The flag is accepted for callers that pass one; it changes nothing.
        [[nodiscard]] bool FromXmlFile(const std::wstring& path, bool removeRootNode = false);
        [[nodiscard]] bool FromXmlString(const std::wstring& text);
        [[nodiscard]] bool FromXmlStringA(const std::string& utf8);
        [[nodiscard]] bool FromXmlStringA(const char* utf8, size_t length);

        void Clear();
        bool IsValid() const;

        // Qualified name as written; empty for an invalid node.
        std::wstring GetName() const;
        std::string GetNameA() const;

        // Text content: the text, CDATA and whitespace of the whole element
        // in document order (child element texts included).
        std::wstring GetText() const;
        std::string GetTextA() const;
        // The text content, or the default when the node is invalid or has none.
        std::wstring GetTextExt(const std::wstring& defaultValue = std::wstring()) const;
        // True and the text when the element holds any text.
        bool GetTextIfExist(std::wstring& text) const;

        // The element as XML text (start tag, content, end tag), or the default
        // when the node is invalid.
        std::wstring GetXml(const std::wstring& defaultValue = std::wstring()) const;

        // Attributes, looked up by their qualified name as written.
        bool GetAttributeIfExist(const std::wstring& name, std::wstring& value) const;
        bool GetAttributeIfExist(const std::wstring& name, std::string& value) const;
        std::wstring GetAttribute(const std::wstring& name, const std::wstring& defaultValue = std::wstring()) const;
        std::string GetAttributeA(const std::wstring& name, const std::string& defaultValue = std::string()) const;
        std::wstring GetAttributeBase(const std::wstring& name,
                                      const std::wstring& defaultValue = std::wstring()) const;
        std::wstring ReadAttributeBase(const std::wstring& name) const;
        std::wstring ReadAttribute(const std::wstring& name) const;
        // The attribute's leading decimal integer (blanks and a sign allowed,
        // clamped to 32 bits); the default when the attribute or node is
        // missing or holds no digit.
        int GetAttributeInt(const std::wstring& name, int defaultValue = 0) const;
        int ReadAttributeInt(const std::wstring& name, int defaultValue = 0) const;
        // The attribute when present, else the text of the first child element
        // of that name, else the default.
        std::wstring GetAttributeOrValue(const std::wstring& name,
                                         const std::wstring& defaultValue = std::wstring()) const;
        // Number of attributes and the walk over them in document order.
        int GetAttributesCount() const;
        bool GetAllAttributes(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const;

        // Children. Names are matched whole as written; "*" matches every element.
        bool GetNode(const std::wstring& name, CXmlNode& node) const;
        CXmlNode ReadNode(const std::wstring& name) const;
        // First child element whose local name (prefix ignored) matches.
        CXmlNode ReadNodeNoNS(const std::wstring& localName) const;
        bool GetNodes(const std::wstring& name, CXmlNodes& nodes) const;
        bool GetChilds(CXmlNodes& nodes) const;
        // Text of the first child element of that name; empty when there is none.
        std::wstring ReadNodeTextBase(const std::wstring& name) const;
        std::wstring ReadNodeText(const std::wstring& name) const;
        // Text of the first child of that name, or the default when absent.
        std::wstring ReadValueString(const std::wstring& name, const std::wstring& defaultValue = std::wstring()) const;
        int ReadValueInt(const std::wstring& name, int defaultValue = 0) const;

    private:
        friend class CXmlNodes;
        friend class CXmlLiteReader;
        CXmlNode(const std::shared_ptr<CXmlDocument>& document, pugi::xml_node_struct* node);

        std::shared_ptr<CXmlDocument> m_document;
        pugi::xml_node_struct* m_node = nullptr;
    };

    // An ordered list of element nodes.
    class CXmlNodes
    {
    public:
        CXmlNodes();
        ~CXmlNodes();
        CXmlNodes(const CXmlNodes&);
        CXmlNodes& operator=(const CXmlNodes&);

        bool IsValid() const;
        int GetCount() const;
        // False (node left empty) for an index outside the list.
        bool GetAt(int index, CXmlNode& node) const;
        CXmlNode GetAt(int index) const;

    private:
        friend class CXmlNode;
        std::shared_ptr<CXmlDocument> m_document;
        std::vector<pugi::xml_node_struct*> m_nodes;
    };

    // Process-wide switch of the DOM's diagnostic output. The parser writes no
    // diagnostics, so the switch only records its state.
    class IXmlDOMDocument
    {
    public:
        static void DisableOutput();
        static void EnableOutput();
        static bool IsOutputEnabled();
    };

    // Streaming reader: a forward cursor over the parsed document that reports
    // nodes as an XML text reader does.
    //  - Node types: 1 element start, 3 text, 4 CDATA, 7 processing
    //    instruction, 8 comment, 10 document type, 13 whitespace-only text,
    //    14 whitespace-only text under xml:space="preserve", 15 end tag.
    //  - Depth: the root element is 0; the children and text of an element are
    //    one deeper than it; its end tag is as deep as the element; an
    //    attribute is one deeper than its element.
    //  - An element written as an empty tag ("<a/>") has no end tag node and
    //    IsEmptyNode is true; "<a></a>" has an end tag node and is not empty.
    // Strings returned by reference stay valid until the reader next moves or
    // is asked for the same kind of text again.
    class CXmlLiteReader
    {
    public:
        CXmlLiteReader();
        ~CXmlLiteReader();
        CXmlLiteReader(const CXmlLiteReader&) = delete;
        CXmlLiteReader& operator=(const CXmlLiteReader&) = delete;

        void Clear();
        bool IsValid() const;

        // Open a file, a wide text or UTF-8 bytes. False when the input cannot
        // be read or is not well-formed XML; the reader is then not valid. The
        // reader stands before the first node.
        [[nodiscard]] bool FromFile(const std::wstring& path);
        [[nodiscard]] bool FromString(const std::wstring& text);
        [[nodiscard]] bool FromStringA(const std::string& utf8);
        [[nodiscard]] bool FromStringA(const char* utf8, size_t length);

        // Next node of any kind; false at the end of input.
        bool Read(XmlNodeType& type);
        bool Read();
        // Next element start; false at the end of input.
        bool ReadNextNode();
        // Next child element of the element at `depth` (the caller is on that
        // element or inside it). Passes over whatever is left of the previous
        // child. False, standing on the end tag, when that element ends (also
        // when it is an empty element, which has no children).
        bool ReadNextSiblingNode(int depth);
        // Next node of any kind inside the element at `depth`; false once the
        // element ends (on its end tag) or at the end of input.
        bool ReadNextSiblingNode2(int depth);
        // Skip to the end tag of the element at `depth`; -2 stands for the
        // current element. Nothing happens on an empty element or when already
        // on the end tag.
        bool ReadTillEnd(int depth = -2);

        XmlNodeType GetNodeType();
        int GetDepth() const;
        // True for an element written as an empty tag.
        bool IsEmptyNode();
        bool IsEmptyElement() { return IsEmptyNode(); }
        // Always false: no DTD is read, so no attribute comes from a default.
        bool IsDefaultAttribute() const;

        // Qualified name of the current element or attribute ("#text" etc. for
        // other nodes).
        const std::wstring& GetName();
        // The same as UTF-8, valid until the reader moves.
        const char* GetNameChar();
        std::string GetNameA();
        // Prefix of the current name without the colon ("" when none).
        std::wstring GetNamespacePrefix();

        // Value of the current attribute, or text of the current text-like node.
        const std::wstring& GetText();
        std::string GetTextA();
        // The same as UTF-8, valid until the reader moves ("" when none).
        const char* GetTextChar();
        // The value of the current attribute with "_xHHHH_" escapes decoded.
        std::wstring GetAttributeTextWithHHHH();

        // Text content of the current element: text, CDATA and significant
        // whitespace of the whole element in document order. On a non-empty
        // element the reader ends on its end tag; on an empty one it stays.
        std::wstring GetText2();
        std::string GetText2A();
        // As GetText2, also keeping whitespace-only text outside
        // xml:space="preserve".
        std::wstring GetText3();
        // As GetText2 (as GetText3 with preserve) with "_xHHHH_" escapes
        // decoded.
        std::wstring GetTextWithHHHH(bool preserve);
        // The same into a caller buffer allocated with new[]: when the text
        // and its terminating zero do not fit in `capacity` characters the
        // buffer is replaced by a larger one (old one delete[]d). `length`
        // gets the number of characters written.
        void GetTextWithHHHH(bool preserve, wchar_t*& buffer, long& capacity, long& length);

        // The current element as XML text with its tags; the reader ends on its
        // end tag (stays on an empty element).
        std::wstring GetOuterXml();
        // The content of the current element as XML text; the reader moves as
        // for GetOuterXml.
        std::wstring GetInnerXml();

        // Attribute walk in document order (namespace declarations included).
        int GetAttributesCount();
        bool MoveToFirstAttribute();
        bool MoveToNextAttribute();
        bool MoveToElement();

    private:
        bool Open(std::string&& bytes);
        const char* NameBytes() const;
        const char* TextBytes() const;
        bool Step();
        void Skip(int depth);
        bool OnEmptyElementAt(int depth);
        bool CheckEmpty(pugi::xml_node_struct* node) const;
        XmlNodeType ClassifyText() const;
        void CollectText(std::string& out, int mode, bool moveToEnd);

        std::shared_ptr<CXmlDocument> m_document;
        pugi::xml_node_struct* m_node = nullptr;            // current node
        pugi::xml_attribute_struct* m_attribute = nullptr;  // current attribute
        int m_depth = 0;
        bool m_started = false;
        bool m_atEnd = false;      // on the end tag of m_node
        bool m_finished = false;   // past the last node
        signed char m_empty = -1;  // cache for m_node: -1 unknown, 0, 1
        // Wide forms of names and of values, made once for each distinct
        // string (allocated at first use).
        std::unique_ptr<NSXmlText::CWideCache> m_names;
        std::unique_ptr<NSXmlText::CWideCache> m_values;
        const char* m_bufferBegin = nullptr;  // the parsed buffer of m_document
        const char* m_bufferEnd = nullptr;
    };
}
