#include "ooxml/docx/Settings.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/math/MathSettings.h"
#include "ooxml/docx/properties/PropertyHolders.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/docx/settings/Captions.h"
#include "ooxml/docx/settings/Compat.h"
#include "ooxml/docx/settings/NoteDefaults.h"
#include "ooxml/docx/settings/Protection.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/pptx/Logic/ClrMap.h"

namespace OOX
{
    namespace
    {
        namespace C = Logic::Children;

        // w:forceUpgrade: an element without content, written "<name/>".
        template<class H, auto Member>
        void WriteEmpty(const H& h, std::wstring_view name, std::wstring& out)
        {
            if (!(h.*Member).IsSet()) return;
            out += L'<';
            out.append(name);
            out += L"/>";
        }
        template<class H, auto Member>
        constexpr C::Entry<H> EmptyElement(std::wstring_view name)
        {
            return C::Entry<H>{name,
                               &C::StreamAssign<H, Member>,
                               &C::NodeAssign<H, Member>,
                               &WriteEmpty<H, Member>,
                               &C::IsSet<H, Member>,
                               C::kNone};
        }

        // In the order of writing.
        const C::Entry<CSettings> kSettings[] = {
            C::Element<CSettings, &CSettings::m_oWriteProtection>(L"w:writeProtection"),
            C::Element<CSettings, &CSettings::m_oView>(L"w:view"),
            C::Element<CSettings, &CSettings::m_oZoom>(L"w:zoom"),
            C::Holder<CSettings, &CSettings::m_oRemovePersonalInformation>(L"w:removePersonalInformation"),
            C::Holder<CSettings, &CSettings::m_oRemoveDateAndTime>(L"w:removeDateAndTime"),
            C::Holder<CSettings, &CSettings::m_oDoNotDisplayPageBoundaries>(L"w:doNotDisplayPageBoundaries"),
            C::Holder<CSettings, &CSettings::m_oDisplayBackgroundShape>(L"w:displayBackgroundShape"),
            C::Holder<CSettings, &CSettings::m_oPrintPostScriptOverText>(L"w:printPostScriptOverText"),
            C::Holder<CSettings, &CSettings::m_oPrintFractionalCharacterWidth>(L"w:printFractionalCharacterWidth"),
            C::Holder<CSettings, &CSettings::m_oPrintFormsData>(L"w:printFormsData"),
            C::Holder<CSettings, &CSettings::m_oEmbedTrueTypeFonts>(L"w:embedTrueTypeFonts"),
            C::Holder<CSettings, &CSettings::m_oEmbedSystemFonts>(L"w:embedSystemFonts"),
            C::Holder<CSettings, &CSettings::m_oSaveSubsetFonts>(L"w:saveSubsetFonts"),
            C::Holder<CSettings, &CSettings::m_oSaveFormsData>(L"w:saveFormsData"),
            C::Holder<CSettings, &CSettings::m_oMirrorMargins>(L"w:mirrorMargins"),
            C::Holder<CSettings, &CSettings::m_oAlignBordersAndEdges>(L"w:alignBordersAndEdges"),
            C::Holder<CSettings, &CSettings::m_oBordersDoNotSurroundHeader>(L"w:bordersDoNotSurroundHeader"),
            C::Holder<CSettings, &CSettings::m_oBordersDoNotSurroundFooter>(L"w:bordersDoNotSurroundFooter"),
            C::Holder<CSettings, &CSettings::m_oGutterAtTop>(L"w:gutterAtTop"),
            C::Holder<CSettings, &CSettings::m_oHideSpellingErrors>(L"w:hideSpellingErrors"),
            C::Holder<CSettings, &CSettings::m_oHideGrammaticalErrors>(L"w:hideGrammaticalErrors"),
            C::Element<CSettings, &CSettings::m_oActiveWritingStyle>(L"w:activeWritingStyle"),
            C::Element<CSettings, &CSettings::m_oProofState>(L"w:proofState"),
            C::Holder<CSettings, &CSettings::m_oFormsDesign>(L"w:formsDesign"),
            C::Holder<CSettings, &CSettings::m_oAttachedTemplate>(L"w:attachedTemplate"),
            C::Holder<CSettings, &CSettings::m_oLinkStyles>(L"w:linkStyles"),
            C::Element<CSettings, &CSettings::m_oStylePaneFormatFilter>(L"w:stylePaneFormatFilter"),
            C::Element<CSettings, &CSettings::m_oStylePaneSortMethod>(L"w:stylePaneSortMethod"),
            C::Element<CSettings, &CSettings::m_oDocumentType>(L"w:documentType"),
            C::Element<CSettings, &CSettings::m_oRevisionView>(L"w:revisionView"),
            C::Holder<CSettings, &CSettings::m_oTrackRevisions>(L"w:trackRevisions"),
            C::Holder<CSettings, &CSettings::m_oDoNotTrackMoves>(L"w:doNotTrackMoves"),
            C::Holder<CSettings, &CSettings::m_oDoNotTrackFormatting>(L"w:doNotTrackFormatting"),
            C::Element<CSettings, &CSettings::m_oDocumentProtection>(L"w:documentProtection"),
            C::Holder<CSettings, &CSettings::m_oAutoFormatOverride>(L"w:autoFormatOverride"),
            C::Holder<CSettings, &CSettings::m_oStyleLockTheme>(L"w:styleLockTheme"),
            C::Holder<CSettings, &CSettings::m_oStyleLockQFSet>(L"w:styleLockQFSet"),
            C::Holder<CSettings, &CSettings::m_oDefaultTabStop>(L"w:defaultTabStop"),
            C::Holder<CSettings, &CSettings::m_oAutoHyphenation>(L"w:autoHyphenation"),
            C::Holder<CSettings, &CSettings::m_oConsecutiveHyphenLimit>(L"w:consecutiveHyphenLimit"),
            C::Holder<CSettings, &CSettings::m_oHyphenationZone>(L"w:hyphenationZone"),
            C::Holder<CSettings, &CSettings::m_oDoNotHyphenateCaps>(L"w:doNotHyphenateCaps"),
            C::Holder<CSettings, &CSettings::m_oShowEnvelope>(L"w:showEnvelope"),
            C::Holder<CSettings, &CSettings::m_oSummaryLength>(L"w:summaryLength"),
            C::Holder<CSettings, &CSettings::m_oClickAndTypeStyle>(L"w:clickAndTypeStyle"),
            C::Holder<CSettings, &CSettings::m_oDefaultTableStyle>(L"w:defaultTableStyle"),
            C::Holder<CSettings, &CSettings::m_oEvenAndOddHeaders>(L"w:evenAndOddHeaders"),
            C::Holder<CSettings, &CSettings::m_oBookFoldRevPrinting>(L"w:bookFoldRevPrinting"),
            C::Holder<CSettings, &CSettings::m_oBookFoldPrinting>(L"w:bookFoldPrinting"),
            C::Holder<CSettings, &CSettings::m_oBookFoldPrintingSheets>(L"w:bookFoldPrintingSheets"),
            C::Holder<CSettings, &CSettings::m_oDrawingGridHorizontalSpacing>(L"w:drawingGridHorizontalSpacing"),
            C::Holder<CSettings, &CSettings::m_oDrawingGridVerticalSpacing>(L"w:drawingGridVerticalSpacing"),
            C::Holder<CSettings, &CSettings::m_oDisplayHorizontalDrawingGridEvery>(
                L"w:displayHorizontalDrawingGridEvery"),
            C::Holder<CSettings, &CSettings::m_oDisplayVerticalDrawingGridEvery>(L"w:displayVerticalDrawingGridEvery"),
            C::Holder<CSettings, &CSettings::m_oDoNotUseMarginsForDrawingGridOrigin>(
                L"w:doNotUseMarginsForDrawingGridOrigin"),
            C::Holder<CSettings, &CSettings::m_oDrawingGridHorizontalOrigin>(L"w:drawingGridHorizontalOrigin"),
            C::Holder<CSettings, &CSettings::m_oDrawingGridVerticalOrigin>(L"w:drawingGridVerticalOrigin"),
            C::Holder<CSettings, &CSettings::m_oDoNotShadeFormData>(L"w:doNotShadeFormData"),
            C::Holder<CSettings, &CSettings::m_oNoPunctuationKerning>(L"w:noPunctuationKerning"),
            C::Element<CSettings, &CSettings::m_oCharacterSpacingControl>(L"w:characterSpacingControl"),
            C::Holder<CSettings, &CSettings::m_oPrintTwoOnOne>(L"w:printTwoOnOne"),
            C::Holder<CSettings, &CSettings::m_oStrictFirstAndLastChars>(L"w:strictFirstAndLastChars"),
            C::Element<CSettings, &CSettings::m_oNoLineBreaksAfter>(L"w:noLineBreaksAfter"),
            C::Element<CSettings, &CSettings::m_oNoLineBreaksBefore>(L"w:noLineBreaksBefore"),
            C::Holder<CSettings, &CSettings::m_oSavePreviewPicture>(L"w:savePreviewPicture"),
            C::Holder<CSettings, &CSettings::m_oDoNotValidateAgainstSchema>(L"w:doNotValidateAgainstSchema"),
            C::Holder<CSettings, &CSettings::m_oSaveInvalidXml>(L"w:saveInvalidXml"),
            C::Holder<CSettings, &CSettings::m_oIgnoreMixedContent>(L"w:ignoreMixedContent"),
            C::Holder<CSettings, &CSettings::m_oAlwaysShowPlaceholderText>(L"w:alwaysShowPlaceholderText"),
            C::Holder<CSettings, &CSettings::m_oDoNotDemarcateInvalidXml>(L"w:doNotDemarcateInvalidXml"),
            C::Holder<CSettings, &CSettings::m_oSaveXmlDataOnly>(L"w:saveXmlDataOnly"),
            C::Holder<CSettings, &CSettings::m_oUseXSLTWhenSaving>(L"w:useXSLTWhenSaving"),
            C::Element<CSettings, &CSettings::m_oSaveThroughXslt>(L"w:saveThroughXslt"),
            C::Holder<CSettings, &CSettings::m_oShowXMLTags>(L"w:showXMLTags"),
            C::Holder<CSettings, &CSettings::m_oAlwaysMergeEmptyNamespace>(L"w:alwaysMergeEmptyNamespace"),
            C::Holder<CSettings, &CSettings::m_oUpdateFields>(L"w:updateFields"),
            C::Element<CSettings, &CSettings::m_oHdrShapeDefaults>(L"w:hdrShapeDefaults"),
            C::Element<CSettings, &CSettings::m_oFootnotePr>(L"w:footnotePr"),
            C::Element<CSettings, &CSettings::m_oEndnotePr>(L"w:endnotePr"),
            C::Element<CSettings, &CSettings::m_oCompat>(L"w:compat"),
            C::Element<CSettings, &CSettings::m_oDocVars>(L"w:docVars"),
            C::Element<CSettings, &CSettings::m_oRsids>(L"w:rsids"),
            C::Element<CSettings, &CSettings::m_oMathPr>(L"m:mathPr"),
            C::Holder<CSettings, &CSettings::m_oAttachedSchema>(L"w:attachedSchema"),
            C::Holder<CSettings, &CSettings::m_oThemeFontLang>(L"w:themeFontLang"),
            C::Element<CSettings, &CSettings::m_oClrSchemeMapping>(L"w:clrSchemeMapping"),
            C::Holder<CSettings, &CSettings::m_oDoNotIncludeSubdocsInStats>(L"w:doNotIncludeSubdocsInStats"),
            C::Holder<CSettings, &CSettings::m_oDoNotAutoCompressPictures>(L"w:doNotAutoCompressPictures"),
            EmptyElement<CSettings, &CSettings::m_oForceUpgrade>(L"w:forceUpgrade"),
            C::Element<CSettings, &CSettings::m_oCaptions>(L"w:captions"),
            C::Element<CSettings, &CSettings::m_oReadModeInkLockDown>(L"w:readModeInkLockDown"),
            C::ElementList<CSettings, &CSettings::m_arrSmartTagType>(L"w:smartTagType"),
            C::Element<CSettings, &CSettings::m_oSchemaLibrary>(L"sl:schemaLibrary"),
            C::Element<CSettings, &CSettings::m_oShapeDefaults>(L"w:shapeDefaults"),
            C::Holder<CSettings, &CSettings::m_oDoNotEmbedSmartTags>(L"w:doNotEmbedSmartTags"),
            C::Holder<CSettings, &CSettings::m_oDecimalSymbol>(L"w:decimalSymbol"),
            C::Holder<CSettings, &CSettings::m_oListSeparator>(L"w:listSeparator"),
        };
        const C::CIndex<CSettings>& SettingsIndex()
        {
            static const C::CIndex<CSettings> index(kSettings);
            return index;
        }

        const wchar_t kSettingsRoot[] =
            L"<w:settings"
            L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
            L" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
            L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
            L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
            L" xmlns:v=\"urn:schemas-microsoft-com:vml\""
            L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
            L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
            L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
            L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
            L" xmlns:sl=\"http://schemas.openxmlformats.org/schemaLibrary/2006/main\""
            L" mc:Ignorable=\"w14 w15\">";
    }

    CSettings::CSettings(Document* pMainDocument) : File(pMainDocument), WritingElement(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pSettings = this;
    }

    CSettings::CSettings(Document* pMainDocument, const CPartPath& oFilePath) : CSettings(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CSettings::CSettings(XmlUtils::CXmlLiteReader& oReader) : File(nullptr), WritingElement(nullptr)
    {
        ReadStream(oReader);
    }

    CSettings::~CSettings() = default;

    void CSettings::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        ReadStream(oReader);
    }

    void CSettings::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const std::wstring& sName = oReader.GetName();
        if (sName != L"w:settings" && sName != L"w:docPr") return;
        C::ReadStream(*this, oReader, SettingsIndex());
    }

    std::wstring CSettings::ToXmlText() const
    {
        std::wstring sXml;
        AppendXmlText(sXml);
        return sXml;
    }

    void CSettings::AppendXmlText(std::wstring& sOut) const
    {
        sOut += kSettingsRoot;
        C::Write<CSettings>(*this, sOut, kSettings);
        sOut += L"</w:settings>";
    }

    bool CSettings::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                              CContentTypes& oContentTypes) const
    {
        std::wstring sText = kXmlDeclaration;
        AppendXmlText(sText);
        if (!WritePartText(sText, oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return true;
    }

    PartTypeEntry CSettings::PartType() const { return FileTypes::Setting; }
    CPartPath CSettings::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CSettings::PartFileName() const { return PartType().DefaultFileName(); }
}
