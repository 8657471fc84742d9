#pragma once
// The settings of how a document is protected, shown and how its revisions
// are tracked: w:documentProtection, w:writeProtection, w:zoom, w:view,
// w:proofState, w:revisionView, w:readModeInkLockDown, w:documentType,
// w:stylePaneFormatFilter, w:stylePaneSortMethod and w:rsids.
//
// The hashes and salts are data of the document, carried from input to
// output: nothing here computes or checks them. The attributes of the older
// password form ("w:cryptProviderType", "w:cryptAlgorithmSid",
// "w:cryptSpinCount", "w:hash", "w:salt" ...) are kept and written under
// their own names, so that a password set by an older application still
// opens the document.
//
// All but w:rsids consist of attributes only; none is read from a DOM node.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/settings/SettingsMacros.h"
#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_WordStyleSort.h"

namespace OOX::Settings
{
    // The attributes of the older password form, under their own names.
    struct CLegacyPassword
    {
        NSCommon::nullable<std::wstring> m_sCryptProviderType;
        NSCommon::nullable<std::wstring> m_sCryptAlgorithmClass;
        NSCommon::nullable<std::wstring> m_sCryptAlgorithmType;
        NSCommon::nullable<std::wstring> m_sCryptAlgorithmSid;
        NSCommon::nullable<std::wstring> m_sCryptSpinCount;
        NSCommon::nullable<std::wstring> m_sCryptProvider;
        NSCommon::nullable<std::wstring> m_sAlgIdExt;
        NSCommon::nullable<std::wstring> m_sAlgIdExtSource;
        NSCommon::nullable<std::wstring> m_sCryptProviderTypeExt;
        NSCommon::nullable<std::wstring> m_sCryptProviderTypeExtSource;
        NSCommon::nullable<std::wstring> m_sHash;
        NSCommon::nullable<std::wstring> m_sSalt;
    };

    // w:documentProtection: written "w:edit", "w:formatting",
    // "w:enforcement", "w:algorithmName", "w:hashValue", "w:saltValue",
    // "w:spinCount", then the older attributes.
    class CDocProtect : public WritingElement, public CLegacyPassword
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CDocProtect)
        EElementType ElementKind() const override { return et_Settings_CDocProtect; }

        NSCommon::nullable<SimpleTypes::CCryptAlgoritmName<0>> m_oAlgorithmName;
        NSCommon::nullable<SimpleTypes::CDocProtect<2>> m_oEdit;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oEnforcement;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFormatting;
        NSCommon::nullable<std::wstring> m_sHashValue;
        NSCommon::nullable<std::wstring> m_sSaltValue;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oSpinCount;
    };

    // w:writeProtection: written "w:recommended", "w:algorithmName",
    // "w:hashValue", "w:saltValue", "w:spinCount", then the older
    // attributes.
    class CWriteProtection : public WritingElement, public CLegacyPassword
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CWriteProtection)
        EElementType ElementKind() const override { return et_Settings_CWriteProtection; }

        NSCommon::nullable<SimpleTypes::CCryptAlgoritmName<0>> m_oAlgorithmName;
        NSCommon::nullable<std::wstring> m_sHashValue;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oRecommended;
        NSCommon::nullable<std::wstring> m_sSaltValue;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oSpinCount;
    };

    // w:zoom: written with the kind when set, then always the percentage.
    class CZoom : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CZoom)
        EElementType ElementKind() const override { return et_Settings_CZoom; }

        SimpleTypes::CDecimalNumberOrPercent m_oPercent;  // w:percent: number and "%" flag
        NSCommon::nullable<SimpleTypes::CZoom<>> m_oVal;  // w:val
    };

    // w:view: the view is always written.
    class CView : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CView)
        // No kind of its own: that of w:stylePaneSortMethod.
        EElementType ElementKind() const override { return et_Settings_CStyleSort; }

        SimpleTypes::CView<1> m_oVal;
    };

    // w:proofState: written "w:spelling", then "w:grammar".
    class CProof : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CProof)
        EElementType ElementKind() const override { return et_Settings_CProof; }

        NSCommon::nullable<SimpleTypes::CProof<1>> m_oGrammar;
        NSCommon::nullable<SimpleTypes::CProof<1>> m_oSpelling;
    };

    // w:revisionView: written "w:markup", "w:comments", "w:insDel",
    // "w:formatting", "w:inkAnnotations".
    class CTrackChangesView : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CTrackChangesView)
        EElementType ElementKind() const override { return et_Settings_CTrackChangesView; }

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oComments;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFormatting;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oInkAnnotations;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oInsDel;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oMarkup;
    };

    // w:readModeInkLockDown: all four attributes always written, "w:w",
    // "w:h", "w:fontSz", "w:actualPg".
    class CReadingModeInkLockDown : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CReadingModeInkLockDown)
        EElementType ElementKind() const override { return et_Settings_CReadingModeInkLockDown; }

        SimpleTypes::COnOff<0> m_oActualPg;
        SimpleTypes::CDecimalNumberOrPercent m_oFontSz;
        SimpleTypes::CPixelsMeasure<0> m_oH;
        SimpleTypes::CPixelsMeasure<0> m_oW;
    };

    // w:documentType: always written.
    class CDocType : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CDocType)
        EElementType ElementKind() const override { return et_Settings_CDocType; }

        SimpleTypes::CDocType<2> m_oVal;
    };

    // w:stylePaneFormatFilter: fifteen flags.
    class CStylePaneFilter : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CStylePaneFilter)
        EElementType ElementKind() const override { return et_Settings_CStylePaneFilter; }

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oAllStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oAlternateStyleNames;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oClearFormatting;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oCustomStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDirectFormattingOnNumbering;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDirectFormattingOnParagraphs;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDirectFormattingOnRuns;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDirectFormattingOnTables;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oHeadingStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLatentStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNumberingStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oStylesInUse;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oTableStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oTop3HeadingStyles;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oVisibleStyles;
    };

    // w:stylePaneSortMethod: always written, in the four-digit form.
    class CStyleSort : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CStyleSort)
        EElementType ElementKind() const override { return et_Settings_CStyleSort; }

        SimpleTypes::CStyleSort<0> m_oVal;
    };

    // w:rsids: the root and the revision-save identifiers in document order.
    class CDocRsids : public WritingElement
    {
    public:
        explicit CDocRsids(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CDocRsids(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        ~CDocRsids() override;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return et_Settings_CDocRsids; }

        NSCommon::nullable<ComplexTypes::Word::CLongHexNumber> m_oRsidRoot;
        Logic::COwnedList<ComplexTypes::Word::CLongHexNumber> m_arrRsid;
    };
}
