#pragma once
// w:sectPr, the section properties. Declared here with its revision ids;
// the rest of the section and its reading and writing come with the
// sections part of the model (until then the element is passed over after
// its attributes and written as nothing).
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    class CSectionProperty : public WritingElement
    {
    public:
        explicit CSectionProperty(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CSectionProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        explicit CSectionProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        CSectionProperty(const CSectionProperty&) = delete;
        CSectionProperty& operator=(const CSectionProperty&) = delete;
        ~CSectionProperty() override;

        // The revision ids, then the rest passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        void AppendXmlText(std::wstring&) const override {}
        OOX::EElementType ElementKind() const override { return et_Logic_CSectionProperty; }
        // "w:rsidDel", "w:rsidR", "w:rsidRPr" and "w:rsidSect" as eight
        // hexadecimal digits.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidSect;
        // Set on the former section properties that a change mark holds.
        bool m_bInChange = false;
    };
}
