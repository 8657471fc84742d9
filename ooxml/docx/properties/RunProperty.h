#pragma once
// w:rPr, the run properties, and w:rPrChange, the tracked change of them.
//
// Every member is optional and holds one property element. Reading: the
// streaming reader takes the last of repeated children and, given a run,
// moves run content that a document nests inside on/off property elements
// into that run; the DOM reader takes the first child of each name. Writing
// gives "<w:rPr>", the set members in member order (each on/off member with
// its value written out) and "</w:rPr>". A set held by a change mark
// (m_bInChange) neither reads nor writes a nested w:rPrChange.
//
// w14:textFill and w14:textOutline belong to the DrawingML fills and lines,
// which this model does not read yet: they are passed over (logged once per
// part) and not written.
#include <memory>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/properties/PropertyHolders.h"

namespace OOX::Logic
{
    class CRun;
    class CText;
    class CRPrChange;

    // The text of a w:t that a DOM-read w:bCs holds (kept, copied and freed
    // with its run properties; never written).
    class CStrayText
    {
    public:
        CStrayText() noexcept;
        CStrayText(const CStrayText& other);
        CStrayText& operator=(const CStrayText& other);
        ~CStrayText();

        bool IsSet() const noexcept { return m_pText != nullptr; }
        const CText* Get() const noexcept { return m_pText.get(); }
        // Takes the text (null empties the holder).
        void Reset(CText* pText) noexcept;

    private:
        std::unique_ptr<CText> m_pText;
    };

    class CRunProperty : public WritingElement
    {
    public:
        CRunProperty() noexcept : WritingElement(nullptr) {}
        explicit CRunProperty(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
        explicit CRunProperty(XmlUtils::CXmlNode& oNode);
        explicit CRunProperty(XmlUtils::CXmlLiteReader& oReader);
        CRunProperty(const CRunProperty& other);
        CRunProperty& operator=(const CRunProperty& other);
        ~CRunProperty() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { ReadStream(oReader, nullptr); }
        // The reading of a run's w:rPr, the run given: element content found
        // inside on/off property elements (and w:lang) is read into the run.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader, CRun* pRun);
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CRunProperty; }

        // Member by member, the second's value where it has one, else the
        // first's; the revision, the DrawingML fill and outline and the stray
        // text are not carried. The result has no document.
        static CRunProperty MergeProperties(const CRunProperty& oFirst, const CRunProperty& oSecond);

        // Set on the former properties that a change mark holds.
        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBold;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBoldCs;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBdr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oCaps;
        NSCommon::nullable<ComplexTypes::Word::CColor> m_oColor;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oCs;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oDel;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDStrike;
        NSCommon::nullable<ComplexTypes::Word::CEastAsianLayout> m_oEastAsianLayout;
        NSCommon::nullable<ComplexTypes::Word::CTextEffect> m_oEffect;
        NSCommon::nullable<ComplexTypes::Word::CEm> m_oEm;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oEmboss;
        NSCommon::nullable<ComplexTypes::Word::CFitText> m_oFitText;
        NSCommon::nullable<ComplexTypes::Word::CHighlight> m_oHighlight;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oItalic;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oItalicCs;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oImprint;
        NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oKern;
        NSCommon::nullable<ComplexTypes::Word::CLanguage> m_oLang;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oNoProof;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oOMath;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oMoveFrom;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oMoveTo;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oOutline;
        NSCommon::nullable<ComplexTypes::Word::CSignedHpsMeasure> m_oPosition;
        NSCommon::nullable<ComplexTypes::Word::CFonts> m_oRFonts;
        NSCommon::nullable<CRPrChange> m_oRPrChange;
        // w:rStyle, also filled from w:pStyle while unset.
        NSCommon::nullable<ComplexTypes::Word::String> m_oRStyle;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oRtL;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oShadow;
        NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSmallCaps;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSnapToGrid;
        NSCommon::nullable<ComplexTypes::Word::CSignedTwipsMeasure> m_oSpacing;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSpecVanish;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oStrike;
        NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSz;
        NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSzCs;
        NSCommon::nullable<ComplexTypes::Word::CUnderline> m_oU;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oVanish;
        NSCommon::nullable<ComplexTypes::Word::CVerticalAlignRun> m_oVertAlign;
        NSCommon::nullable<ComplexTypes::Word::CTextScale> m_oW;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oWebHidden;
        CStrayText m_oStrayText;
    };

    // w:rPrChange: the revision attributes and the run properties before the
    // change (always held after reading, with m_bInChange set).
    class CRPrChange : public WritingElement
    {
    public:
        CRPrChange() noexcept : WritingElement(nullptr) {}
        explicit CRPrChange(XmlUtils::CXmlNode& oNode);
        explicit CRPrChange(XmlUtils::CXmlLiteReader& oReader);
        CRPrChange(const CRPrChange&) = default;
        CRPrChange& operator=(const CRPrChange&) = default;
        ~CRPrChange() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CRPrChange; }
        // "w:author", "w:date", "w:id" and "qsuserid".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);
        // The same element written under another name (the tracked insertion
        // and deletion of a math control character, w:ins and w:del).
        void AppendXmlTextAs(std::wstring& sOut, std::wstring_view sName) const;

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
        NSCommon::nullable<CRunProperty> m_pRunPr;

    private:
        void PrepareRead();
    };
}
