#pragma once
// Declarations the attribute-only elements of the settings part repeat.
#include <string>

#include "ooxml/common/WritingElement.h"

namespace XmlUtils
{
    class CXmlLiteReader;
    class CXmlNode;
}

// The class pattern of an attribute-only settings element: built empty or
// from the streaming reader (the attributes, then the element's content
// passed over); never read from a DOM node.
#define DOCX_SETTINGS_ELEMENT_MEMBERS(Name)                                                                            \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}                  \
    explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                \
    ~Name() override;                                                                                                  \
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                       \
    void ReadNode(XmlUtils::CXmlNode&) override {}                                                                     \
    std::wstring ToXmlText() const override;                                                                           \
    void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

// The operations of such an element over its attribute table: "<" + tag +
// " ", the attributes in table order, "/>" (with bTrailing false the last
// attribute's quote is followed by "/>" directly). For .cpp files that
// include ooxml/docx/logic/AttrSupport.h.
#define DOCX_SETTINGS_ELEMENT_IMPL(Name, Table, sTag, bTrailing)                                                       \
    Name::~Name() = default;                                                                                           \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        ComplexTypes::Attr::LoadAttributes<Name>(oReader, *this, Table, false);                                        \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        ComplexTypes::Attr::SkipToEnd(oReader);                                                                        \
    }                                                                                                                  \
    std::wstring Name::ToXmlText() const                                                                               \
    {                                                                                                                  \
        return L"<" sTag L" " + ComplexTypes::Attr::Write<Name>(*this, Table, bTrailing) + L"/>";                      \
    }

// A container of one list of entries: built empty (then ReadStream) or from
// the reader.
#define DOCX_SETTINGS_LIST_MEMBERS(Name)                                                                               \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}                  \
    explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                \
    Name(const Name&) = delete;                                                                                        \
    Name& operator=(const Name&) = delete;                                                                             \
    ~Name() override;                                                                                                  \
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                       \
    void ReadNode(XmlUtils::CXmlNode&) override {}                                                                     \
    std::wstring ToXmlText() const override;
