#pragma once
// w:rPr, the run properties. Declared here with the operations the run and
// the content controls use; its members and their reading and writing come
// with the properties part of the model (until then w:rPr is passed over and
// written as nothing).
#include "ooxml/docx/logic/DeclaredElement.h"

namespace OOX::Logic
{
    class CRun;

    class CRunProperty : public WritingElement
    {
    public:
        CRunProperty() noexcept : WritingElement(nullptr) {}
        explicit CRunProperty(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
        explicit CRunProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        explicit CRunProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        CRunProperty(const CRunProperty& other) = default;
        CRunProperty& operator=(const CRunProperty& other) = default;
        ~CRunProperty() override = default;

        DOCX_DECLARED_ELEMENT_OPERATIONS()
        OOX::EElementType ElementKind() const override { return et_Logic_CRunProperty; }

        // The reading of a run's w:rPr, the run handed over (content inside
        // on/off property elements becomes run content once the properties
        // are read).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader, CRun* pRun)
        {
            (void)pRun;
            ReadStream(oReader);
        }

        // Member by member, the second's value where it has one, else the
        // first's.
        static CRunProperty MergeProperties(const CRunProperty& oFirst, const CRunProperty& oSecond)
        {
            CRunProperty oResult(oFirst.m_pMainDocument);
            (void)oSecond;
            oResult.m_bInChange = oFirst.m_bInChange;
            return oResult;
        }

        // Set on the former properties that a change mark holds.
        bool m_bInChange = false;
    };
}
