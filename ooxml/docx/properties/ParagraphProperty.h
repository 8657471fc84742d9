#pragma once
// w:pPr, the paragraph properties. Declared here with the operations the
// paragraph uses; its members and their reading and writing come with the
// properties part of the model (until then w:pPr is passed over and written
// as nothing).
#include "ooxml/docx/logic/DeclaredElement.h"

namespace OOX::Logic
{
    class CParagraphProperty : public WritingElement
    {
    public:
        explicit CParagraphProperty(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CParagraphProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        explicit CParagraphProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
        {
            ReadStream(oReader);
        }
        CParagraphProperty(const CParagraphProperty& other) = default;
        CParagraphProperty& operator=(const CParagraphProperty& other) = default;
        ~CParagraphProperty() override = default;

        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_Logic_CParagraphProperty; }

        // Member by member, the second's value where it has one, else the
        // first's.
        static CParagraphProperty MergeProperties(const CParagraphProperty& oFirst, const CParagraphProperty& oSecond)
        {
            CParagraphProperty oResult(oFirst.m_pMainDocument);
            (void)oSecond;
            oResult.m_bInChange = oFirst.m_bInChange;
            return oResult;
        }

        // Set on the former properties that a change mark holds.
        bool m_bInChange = false;
    };
}
