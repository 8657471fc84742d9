#pragma once
// w:bdo and w:dir, the bidirectional containers of paragraph content.
// Declared here as containers; their direction and the reading and writing
// of their content come with the properties part of the model (until then
// they are passed over and written as nothing).
#include "ooxml/docx/logic/DeclaredElement.h"

namespace OOX::Logic
{
#define DOCX_BIDI_CLASS(Name, eKind)                                                                                   \
    class Name : public WritingElementWithChilds<>                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}  \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)                         \
        {                                                                                                              \
            ReadStream(oReader);                                                                                       \
        }                                                                                                              \
        explicit Name(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }            \
        DOCX_DECLARED_ELEMENT_OPERATIONS()                                                                             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    DOCX_BIDI_CLASS(CBdo, et_Logic_CBdo)
    DOCX_BIDI_CLASS(CDir, et_Logic_CDir)
#undef DOCX_BIDI_CLASS
}
