#include "ooxml/docx/settings/Protection.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/properties/HolderImpl.h"

namespace OOX::Settings
{
    namespace
    {
        using namespace OOX::Logic::AttrSupport;
        using Attr::Bind;

        // The older password attributes, read and written under their own
        // names after the current ones.
#define DOCX_LEGACY_PASSWORD_ATTRS(H)                                                                                  \
    Bind<H, &H::m_sCryptProviderType>(L"w:cryptProviderType"),                                                         \
        Bind<H, &H::m_sCryptAlgorithmClass>(L"w:cryptAlgorithmClass"),                                                 \
        Bind<H, &H::m_sCryptAlgorithmType>(L"w:cryptAlgorithmType"),                                                   \
        Bind<H, &H::m_sCryptAlgorithmSid>(L"w:cryptAlgorithmSid"),                                                     \
        Bind<H, &H::m_sCryptSpinCount>(L"w:cryptSpinCount"), Bind<H, &H::m_sCryptProvider>(L"w:cryptProvider"),        \
        Bind<H, &H::m_sAlgIdExt>(L"w:algIdExt"), Bind<H, &H::m_sAlgIdExtSource>(L"w:algIdExtSource"),                  \
        Bind<H, &H::m_sCryptProviderTypeExt>(L"w:cryptProviderTypeExt"),                                               \
        Bind<H, &H::m_sCryptProviderTypeExtSource>(L"w:cryptProviderTypeExtSource"), Bind<H, &H::m_sHash>(L"w:hash"),  \
        Bind<H, &H::m_sSalt>(L"w:salt")

        const Attr::Entry<CDocProtect> kDocProtect[] = {
            Bind<CDocProtect, &CDocProtect::m_oEdit>(L"w:edit"),
            Bind<CDocProtect, &CDocProtect::m_oFormatting>(L"w:formatting"),
            Bind<CDocProtect, &CDocProtect::m_oEnforcement>(L"w:enforcement"),
            Bind<CDocProtect, &CDocProtect::m_oAlgorithmName>(L"w:algorithmName"),
            Bind<CDocProtect, &CDocProtect::m_sHashValue>(L"w:hashValue"),
            Bind<CDocProtect, &CDocProtect::m_sSaltValue>(L"w:saltValue"),
            Bind<CDocProtect, &CDocProtect::m_oSpinCount>(L"w:spinCount"),
            DOCX_LEGACY_PASSWORD_ATTRS(CDocProtect),
        };
        const Attr::Entry<CWriteProtection> kWriteProtection[] = {
            Bind<CWriteProtection, &CWriteProtection::m_oRecommended>(L"w:recommended"),
            Bind<CWriteProtection, &CWriteProtection::m_oAlgorithmName>(L"w:algorithmName"),
            Bind<CWriteProtection, &CWriteProtection::m_sHashValue>(L"w:hashValue"),
            Bind<CWriteProtection, &CWriteProtection::m_sSaltValue>(L"w:saltValue"),
            Bind<CWriteProtection, &CWriteProtection::m_oSpinCount>(L"w:spinCount"),
            DOCX_LEGACY_PASSWORD_ATTRS(CWriteProtection),
        };
#undef DOCX_LEGACY_PASSWORD_ATTRS

        const Attr::Entry<CZoom> kZoom[] = {
            Bind<CZoom, &CZoom::m_oVal>(L"w:val"),
            Attr::BindNumberOrPercent<CZoom, &CZoom::m_oPercent>(L"w:percent"),
        };
        const Attr::Entry<CView> kView[] = {
            Bind<CView, &CView::m_oVal>(L"w:val"),
        };
        const Attr::Entry<CProof> kProof[] = {
            Bind<CProof, &CProof::m_oSpelling>(L"w:spelling"),
            Bind<CProof, &CProof::m_oGrammar>(L"w:grammar"),
        };
        const Attr::Entry<CTrackChangesView> kTrackChangesView[] = {
            Bind<CTrackChangesView, &CTrackChangesView::m_oMarkup>(L"w:markup"),
            Bind<CTrackChangesView, &CTrackChangesView::m_oComments>(L"w:comments"),
            Bind<CTrackChangesView, &CTrackChangesView::m_oInsDel>(L"w:insDel"),
            Bind<CTrackChangesView, &CTrackChangesView::m_oFormatting>(L"w:formatting"),
            Bind<CTrackChangesView, &CTrackChangesView::m_oInkAnnotations>(L"w:inkAnnotations"),
        };
        const Attr::Entry<CReadingModeInkLockDown> kReadingMode[] = {
            Bind<CReadingModeInkLockDown, &CReadingModeInkLockDown::m_oW>(L"w:w"),
            Bind<CReadingModeInkLockDown, &CReadingModeInkLockDown::m_oH>(L"w:h"),
            Attr::BindNumberOrPercent<CReadingModeInkLockDown, &CReadingModeInkLockDown::m_oFontSz>(L"w:fontSz"),
            Bind<CReadingModeInkLockDown, &CReadingModeInkLockDown::m_oActualPg>(L"w:actualPg"),
        };
        const Attr::Entry<CDocType> kDocType[] = {
            Bind<CDocType, &CDocType::m_oVal>(L"w:val"),
        };
        const Attr::Entry<CStylePaneFilter> kStylePaneFilter[] = {
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oAllStyles>(L"w:allStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oAlternateStyleNames>(L"w:alternateStyleNames"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oClearFormatting>(L"w:clearFormatting"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oCustomStyles>(L"w:customStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oDirectFormattingOnNumbering>(L"w:directFormattingOnNumbering"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oDirectFormattingOnParagraphs>(
                L"w:directFormattingOnParagraphs"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oDirectFormattingOnRuns>(L"w:directFormattingOnRuns"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oDirectFormattingOnTables>(L"w:directFormattingOnTables"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oHeadingStyles>(L"w:headingStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oLatentStyles>(L"w:latentStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oNumberingStyles>(L"w:numberingStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oStylesInUse>(L"w:stylesInUse"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oTableStyles>(L"w:tableStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oTop3HeadingStyles>(L"w:top3HeadingStyles"),
            Bind<CStylePaneFilter, &CStylePaneFilter::m_oVisibleStyles>(L"w:visibleStyles"),
        };
        const Attr::Entry<CStyleSort> kStyleSort[] = {
            Bind<CStyleSort, &CStyleSort::m_oVal>(L"w:val"),
        };
    }

    DOCX_SETTINGS_ELEMENT_IMPL(CDocProtect, kDocProtect, L"w:documentProtection", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CWriteProtection, kWriteProtection, L"w:writeProtection", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CZoom, kZoom, L"w:zoom", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CView, kView, L"w:view", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CProof, kProof, L"w:proofState", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CTrackChangesView, kTrackChangesView, L"w:revisionView", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CReadingModeInkLockDown, kReadingMode, L"w:readModeInkLockDown", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CDocType, kDocType, L"w:documentType", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CStylePaneFilter, kStylePaneFilter, L"w:stylePaneFormatFilter", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CStyleSort, kStyleSort, L"w:stylePaneSortMethod", false)

    // ---- w:rsids ----
    CDocRsids::~CDocRsids() = default;

    void CDocRsids::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:rsid")
                m_arrRsid.push_back(new ComplexTypes::Word::CLongHexNumber(oReader));
            else if (sName == L"w:rsidRoot")
                m_oRsidRoot.AssignFromStream(oReader);
        }
    }

    std::wstring CDocRsids::ToXmlText() const
    {
        std::wstring sOut = L"<w:rsids>";
        if (m_oRsidRoot.IsSet()) sOut += L"<w:rsidRoot " + m_oRsidRoot->ToXmlText() + L"/>";
        for (const ComplexTypes::Word::CLongHexNumber* pRsid : m_arrRsid)
        {
            sOut += L"<w:rsid ";
            if (pRsid) sOut += pRsid->ToXmlText();
            sOut += L"/>";
        }
        sOut += L"</w:rsids>";
        return sOut;
    }
}
