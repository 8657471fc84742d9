#pragma once
// The child dispatches of the body model: which element names a container
// accepts and which class each name creates.
//  - inline content (the paragraph-content dispatch): what a paragraph,
//    revision container, hyperlink, smart tag, simple field or inline content
//    control holds; its DOM form lacks the four revision containers;
//  - block content: what a body, header, footer, note, comment or text box
//    holds;
//  - content-control content: inline content and paragraphs, tables, rows and
//    cells;
//  - run content: what a run holds (text, breaks, fields, drawings ...);
//  - table marks: what tables and rows hold beside their own children.
//
// w:customXml is a wrapper whose content is read in place: its children join
// the container's list (the wrapper and its w:customXmlPr are not kept).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace XmlUtils
{
    class CXmlLiteReader;
    class CXmlNode;
}

namespace OOX
{
    class Document;
    class WritingElement;
}

namespace OOX::Logic
{
    enum EContentSet : uint32_t
    {
        kContentInline = 1u << 0,
        kContentInlineNode = 1u << 1,
        kContentBlock = 1u << 2,
        kContentSdt = 1u << 3,
        kContentSdtNode = 1u << 4,
        kContentRun = 1u << 5,
        // Block content on the DOM route: without the revision containers.
        kContentBlockNode = 1u << 6,
        // What tables and rows hold beside their rows, cells and properties:
        // range marks, content controls, math and (streaming only) revision
        // containers.
        kContentTableMarks = 1u << 7,
        kContentTableMarksNode = 1u << 8,
    };

    // A new element of the class the set gives the name, bound to the
    // document (which may be null); null when the set does not hold the name.
    WritingElement* CreateContentElement(std::wstring_view sName, uint32_t nSet, Document* pDocument);

    // Called for a child whose name the set does not hold; answers true when
    // it read the child (the reader may stand anywhere inside it afterwards).
    using FContentHook = bool (*)(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                                  std::vector<WritingElement*>& arrItems);

    // Reads the children of the element the reader stands on: each child of
    // the set is created bound to pDocument, appended to arrItems and read
    // from the reader; w:customXml is read through in place; the hook (when
    // given) sees the other names; the rest is passed over. The nesting
    // guard counts this level: too deep content is skipped.
    void ReadContent(XmlUtils::CXmlLiteReader& oReader, uint32_t nSet, Document* pDocument,
                     std::vector<WritingElement*>& arrItems, FContentHook pHook = nullptr,
                     void* pHookContext = nullptr);

    // Appends the XML text of every item (null entries are passed over).
    void AppendItems(std::wstring& sOut, const std::vector<WritingElement*>& arrItems);

    // The DOM form: every child element node of the set is created without a
    // document and read from its node; w:customXml is read through.
    void ReadContentNode(XmlUtils::CXmlNode& oNode, uint32_t nSet, std::vector<WritingElement*>& arrItems);
    // One child node of the DOM form.
    void ReadContentNodeChild(XmlUtils::CXmlNode& oChild, uint32_t nSet, std::vector<WritingElement*>& arrItems);
}
