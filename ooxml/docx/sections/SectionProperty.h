#pragma once
// w:sectPr, the section properties, and w:sectPrChange, the tracked change of
// them.
//
// The children are held, read and written in the alphabetical order of their
// names (header and footer references in two lists, in document order).
// Written: "<w:sectPr ", the set revision ids, ">", the set children,
// "</w:sectPr>". A set held by a change mark (m_bInChange) neither reads nor
// writes references or a nested w:sectPrChange.
//
// Inline headers and footers (w:hdr, w:ftr of a flat document) are read by
// the streaming reader into header and footer parts: the reference gets the
// id "hdrId" or "ftrId" with a number counted across the document, and a flat
// document keeps the part under that id.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/sections/PageSettings.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    class CSectPrChange;

    class CSectionProperty : public WritingElement
    {
    public:
        explicit CSectionProperty(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CSectionProperty(XmlUtils::CXmlLiteReader& oReader);
        explicit CSectionProperty(XmlUtils::CXmlNode& oNode);
        CSectionProperty(const CSectionProperty& other);
        CSectionProperty& operator=(const CSectionProperty& other);
        ~CSectionProperty() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CSectionProperty; }
        // Deletes every header and footer reference.
        void ClearItems();
        // "w:rsidDel", "w:rsidR", "w:rsidRPr" and "w:rsidSect" as eight
        // hexadecimal digits.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // Set on the former section properties that a change mark holds.
        bool m_bInChange = false;

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidSect;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBidi;
        NSCommon::nullable<CColumns> m_oCols;
        NSCommon::nullable<ComplexTypes::Word::CDocGrid> m_oDocGrid;
        NSCommon::nullable<CEdnProps> m_oEndnotePr;
        COwnedList<ComplexTypes::Word::CHdrFtrRef> m_arrFooterReference;
        NSCommon::nullable<CFtnProps> m_oFootnotePr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oFormProt;
        COwnedList<ComplexTypes::Word::CHdrFtrRef> m_arrHeaderReference;
        NSCommon::nullable<ComplexTypes::Word::CLineNumber> m_oLnNumType;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oNoEndnote;
        NSCommon::nullable<ComplexTypes::Word::CPaperSource> m_oPaperSrc;
        NSCommon::nullable<CPageBorders> m_oPgBorders;
        NSCommon::nullable<ComplexTypes::Word::CPageMar> m_oPgMar;
        NSCommon::nullable<ComplexTypes::Word::CPageNumber> m_oPgNumType;
        NSCommon::nullable<ComplexTypes::Word::CPageSz> m_oPgSz;
        NSCommon::nullable<ComplexTypes::Word::CRel> m_oPrinterSettings;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oRtlGutter;
        NSCommon::nullable<CSectPrChange> m_oSectPrChange;
        NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTitlePg;
        NSCommon::nullable<ComplexTypes::Word::CSectType> m_oType;
        NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
    };

    // w:sectPrChange: the revision attributes and the section properties
    // before the change (always held after reading, with m_bInChange set).
    class CSectPrChange : public WritingElement
    {
    public:
        CSectPrChange() noexcept : WritingElement(nullptr) {}
        explicit CSectPrChange(XmlUtils::CXmlNode& oNode);
        explicit CSectPrChange(XmlUtils::CXmlLiteReader& oReader);
        CSectPrChange(const CSectPrChange&) = default;
        CSectPrChange& operator=(const CSectPrChange&) = default;
        ~CSectPrChange() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CSectPrChange; }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
        NSCommon::nullable<CSectionProperty> m_pSecPr;
    };
}
