#pragma once
// OOX::CSettings, the document-settings part ("settings.xml"): one optional
// value per setting (and the list of smart tag types), read from the part's
// children and written back in a fixed order. Nothing here interprets the
// settings. Also what a flat document's w:docPr is read into.
//
// Children of names the part does not hold (those of the extension
// namespaces among them) are passed over and not written.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/package/File.h"

namespace ComplexTypes::Word
{
    template<int D>
    class COnOff2;
    class String;
    class CDecimalNumber;
    class CTwipsMeasure;
    class CDecimalNumberOrPrecent;
    class CLanguage;
    class CRel;
    class CEmpty;
}

namespace PPTX::Logic
{
    class ClrMap;
}

namespace OOX
{
    namespace Logic
    {
        class CMathPr;
    }
    namespace Settings
    {
        class CWriteProtection;
        class CView;
        class CZoom;
        class CWritingStyle;
        class CProof;
        class CStylePaneFilter;
        class CStyleSort;
        class CDocType;
        class CTrackChangesView;
        class CDocProtect;
        class CCharacterSpacing;
        class CKinsoku;
        class CSaveThroughXslt;
        class CShapeDefaults;
        class CFtnDocProps;
        class CEdnDocProps;
        class CCompat;
        class CDocVars;
        class CDocRsids;
        class CCaptions;
        class CReadingModeInkLockDown;
        class CSmartTagType;
        class CSchemaLibrary;
    }

    class CSettings : public File, public WritingElement
    {
    public:
        // Registered with a package root (when the document is one), then
        // ReadPart.
        CSettings(Document* pMainDocument, const CPartPath& oFilePath);
        // Without a document, then ReadStream (the w:docPr of a flat
        // document).
        explicit CSettings(XmlUtils::CXmlLiteReader& oReader);
        // Empty, registered with a package root.
        explicit CSettings(Document* pMainDocument = nullptr);
        CSettings(const CSettings&) = delete;
        CSettings& operator=(const CSettings&) = delete;
        ~CSettings() override;

        void ReadPart(const CPartPath& oFilePath) override;
        // The declaration and the settings; registers the part's content
        // type.
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The children of a "w:settings" or "w:docPr" element; any other
        // element, or an empty one, reads nothing.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        // The w:settings element with every held setting in the fixed order.
        std::wstring ToXmlText() const override;
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CSettings; }

        // In the alphabetical order of the element names.
        NSCommon::nullable<Settings::CWritingStyle> m_oActiveWritingStyle;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAlignBordersAndEdges;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAlwaysMergeEmptyNamespace;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAlwaysShowPlaceholderText;
        NSCommon::nullable<ComplexTypes::Word::String> m_oAttachedSchema;
        NSCommon::nullable<ComplexTypes::Word::CRel> m_oAttachedTemplate;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAutoFormatOverride;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAutoHyphenation;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBookFoldPrinting;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oBookFoldPrintingSheets;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBookFoldRevPrinting;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBordersDoNotSurroundFooter;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBordersDoNotSurroundHeader;
        NSCommon::nullable<Settings::CCaptions> m_oCaptions;
        NSCommon::nullable<Settings::CCharacterSpacing> m_oCharacterSpacingControl;
        NSCommon::nullable<ComplexTypes::Word::String> m_oClickAndTypeStyle;
        NSCommon::nullable<PPTX::Logic::ClrMap> m_oClrSchemeMapping;
        NSCommon::nullable<Settings::CCompat> m_oCompat;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oConsecutiveHyphenLimit;
        NSCommon::nullable<ComplexTypes::Word::String> m_oDecimalSymbol;
        NSCommon::nullable<ComplexTypes::Word::String> m_oDefaultTableStyle;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oDefaultTabStop;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDisplayBackgroundShape;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDisplayHorizontalDrawingGridEvery;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDisplayVerticalDrawingGridEvery;
        NSCommon::nullable<Settings::CDocProtect> m_oDocumentProtection;
        NSCommon::nullable<Settings::CDocType> m_oDocumentType;
        NSCommon::nullable<Settings::CDocVars> m_oDocVars;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotAutoCompressPictures;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotDemarcateInvalidXml;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotDisplayPageBoundaries;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotEmbedSmartTags;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotHyphenateCaps;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotIncludeSubdocsInStats;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotShadeFormData;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotTrackFormatting;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotTrackMoves;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotUseMarginsForDrawingGridOrigin;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDoNotValidateAgainstSchema;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oDrawingGridHorizontalOrigin;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oDrawingGridHorizontalSpacing;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oDrawingGridVerticalOrigin;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oDrawingGridVerticalSpacing;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oEmbedSystemFonts;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oEmbedTrueTypeFonts;
        NSCommon::nullable<Settings::CEdnDocProps> m_oEndnotePr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oEvenAndOddHeaders;
        NSCommon::nullable<Settings::CFtnDocProps> m_oFootnotePr;
        NSCommon::nullable<ComplexTypes::Word::CEmpty> m_oForceUpgrade;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oFormsDesign;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oGutterAtTop;
        NSCommon::nullable<Settings::CShapeDefaults> m_oHdrShapeDefaults;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oHideGrammaticalErrors;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oHideSpellingErrors;
        NSCommon::nullable<ComplexTypes::Word::CTwipsMeasure> m_oHyphenationZone;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oIgnoreMixedContent;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oLinkStyles;
        NSCommon::nullable<ComplexTypes::Word::String> m_oListSeparator;
        NSCommon::nullable<Logic::CMathPr> m_oMathPr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oMirrorMargins;
        NSCommon::nullable<Settings::CKinsoku> m_oNoLineBreaksAfter;
        NSCommon::nullable<Settings::CKinsoku> m_oNoLineBreaksBefore;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oNoPunctuationKerning;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPrintFormsData;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPrintFractionalCharacterWidth;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPrintPostScriptOverText;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPrintTwoOnOne;
        NSCommon::nullable<Settings::CProof> m_oProofState;
        NSCommon::nullable<Settings::CReadingModeInkLockDown> m_oReadModeInkLockDown;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oRemoveDateAndTime;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oRemovePersonalInformation;
        NSCommon::nullable<Settings::CTrackChangesView> m_oRevisionView;
        NSCommon::nullable<Settings::CDocRsids> m_oRsids;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSaveFormsData;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSaveInvalidXml;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSavePreviewPicture;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSaveSubsetFonts;
        NSCommon::nullable<Settings::CSaveThroughXslt> m_oSaveThroughXslt;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSaveXmlDataOnly;
        NSCommon::nullable<Settings::CSchemaLibrary> m_oSchemaLibrary;
        NSCommon::nullable<Settings::CShapeDefaults> m_oShapeDefaults;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oShowEnvelope;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oShowXMLTags;
        Logic::COwnedList<Settings::CSmartTagType> m_arrSmartTagType;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oStrictFirstAndLastChars;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oStyleLockQFSet;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oStyleLockTheme;
        NSCommon::nullable<Settings::CStylePaneFilter> m_oStylePaneFormatFilter;
        NSCommon::nullable<Settings::CStyleSort> m_oStylePaneSortMethod;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumberOrPrecent> m_oSummaryLength;
        NSCommon::nullable<ComplexTypes::Word::CLanguage> m_oThemeFontLang;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTrackRevisions;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oUpdateFields;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oUseXSLTWhenSaving;
        NSCommon::nullable<Settings::CView> m_oView;
        NSCommon::nullable<Settings::CWriteProtection> m_oWriteProtection;
        NSCommon::nullable<Settings::CZoom> m_oZoom;
    };
}
