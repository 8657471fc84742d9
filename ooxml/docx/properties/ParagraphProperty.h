#pragma once
// w:pPr, the paragraph properties, and w:pPrChange, the tracked change of
// them.
//
// Every member is optional. Reading: the streaming reader takes the last of
// repeated children, the DOM reader the first of each name; w:listPr fills
// the numbering reference as w:numPr does. Writing gives "<w:pPr>", the set
// members in member order and "</w:pPr>". A set held by a change mark
// (m_bInChange) neither reads nor writes w:pPrChange, w:rPr or w:sectPr.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/properties/ParagraphPieces.h"
#include "ooxml/docx/properties/RunProperty.h"

namespace OOX::Logic
{
    class CPPrChange;
    class CSectionProperty;

    class CParagraphProperty : public WritingElement
    {
    public:
        explicit CParagraphProperty(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CParagraphProperty(XmlUtils::CXmlNode& oNode);
        explicit CParagraphProperty(XmlUtils::CXmlLiteReader& oReader);
        CParagraphProperty(const CParagraphProperty& other);
        CParagraphProperty& operator=(const CParagraphProperty& other);
        ~CParagraphProperty() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CParagraphProperty; }

        // Member by member, the second's value where it has one, else the
        // first's; indentation, spacing and paragraph borders held by both
        // are merged (the first as the previous side). The result has no
        // document.
        static CParagraphProperty MergeProperties(const CParagraphProperty& oFirst, const CParagraphProperty& oSecond);

        // Set on the former properties that a change mark holds.
        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAdjustRightInd;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAutoSpaceDE;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAutoSpaceDN;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBidi;
        NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oContextualSpacing;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDivID;
        NSCommon::nullable<ComplexTypes::Word::CFramePr> m_oFramePr;
        NSCommon::nullable<ComplexTypes::Word::CInd> m_oInd;
        NSCommon::nullable<ComplexTypes::Word::CJc> m_oJc;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oKeepLines;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oKeepNext;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oKinsoku;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oMirrorIndents;
        // w:numPr, also filled from w:listPr.
        NSCommon::nullable<CNumPr> m_oNumPr;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oOutlineLvl;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oOverflowPunct;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPageBreakBefore;
        NSCommon::nullable<CPBdr> m_oPBdr;
        NSCommon::nullable<CPPrChange> m_oPPrChange;
        NSCommon::nullable<ComplexTypes::Word::String> m_oPStyle;
        NSCommon::nullable<CRunProperty> m_oRPr;
        NSCommon::nullable<CSectionProperty> m_oSectPr;
        NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSnapToGrid;
        NSCommon::nullable<ComplexTypes::Word::CSpacing> m_oSpacing;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSuppressAutoHyphens;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSuppressLineNumbers;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSuppressOverlap;
        NSCommon::nullable<CTabs> m_oTabs;
        NSCommon::nullable<ComplexTypes::Word::CTextAlignment> m_oTextAlignment;
        NSCommon::nullable<ComplexTypes::Word::CTextboxTightWrap> m_oTextboxTightWrap;
        NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTopLinePunct;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oWidowControl;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oWordWrap;
    };

    // w:pPrChange: the revision attributes and the paragraph properties
    // before the change (always held after reading, with m_bInChange set).
    class CPPrChange : public WritingElement
    {
    public:
        CPPrChange() noexcept : WritingElement(nullptr) {}
        explicit CPPrChange(XmlUtils::CXmlNode& oNode);
        explicit CPPrChange(XmlUtils::CXmlLiteReader& oReader);
        CPPrChange(const CPPrChange&) = default;
        CPPrChange& operator=(const CPPrChange&) = default;
        ~CPPrChange() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CPPrChange; }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
        NSCommon::nullable<CParagraphProperty> m_pParPr;
    };
}
