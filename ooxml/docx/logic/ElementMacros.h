#pragma once
// Declarations every element class of the body model repeats.
#include <string>

#include "ooxml/common/WritingElement.h"

namespace XmlUtils
{
    class CXmlLiteReader;
    class CXmlNode;
}

// The three construction forms: from the owning document (an empty element
// bound to it), from the streaming reader standing on the element (no
// document, then ReadStream) and from a DOM node (no document, then
// ReadNode).
#define DOCX_ELEMENT_CONSTRUCTORS(Name)                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr);                                                             \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    Name(const Name&) = delete;                                                                                        \
    Name& operator=(const Name&) = delete;

// The virtual operations: ToXmlText answers what AppendXmlText appends.
#define DOCX_ELEMENT_OPERATIONS()                                                                                      \
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                       \
    void ReadNode(XmlUtils::CXmlNode& oNode) override;                                                                 \
    std::wstring ToXmlText() const override                                                                            \
    {                                                                                                                  \
        std::wstring sXml;                                                                                             \
        AppendXmlText(sXml);                                                                                           \
        return sXml;                                                                                                   \
    }                                                                                                                  \
    void AppendXmlText(std::wstring& sOut) const override;                                                             \
    OOX::EElementType ElementKind() const override;
