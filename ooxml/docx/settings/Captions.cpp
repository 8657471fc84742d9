#include "ooxml/docx/settings/Captions.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Settings
{
    namespace
    {
        using namespace OOX::Logic::AttrSupport;
        using Attr::Bind;

        const Attr::Entry<CCaption> kCaption[] = {
            Bind<CCaption, &CCaption::m_sName>(L"w:name"),       Bind<CCaption, &CCaption::m_oPos>(L"w:pos"),
            Bind<CCaption, &CCaption::m_oChapNum>(L"w:chapNum"), Bind<CCaption, &CCaption::m_oHeading>(L"w:heading"),
            Bind<CCaption, &CCaption::m_oNoLabel>(L"w:noLabel"), Bind<CCaption, &CCaption::m_oNumFmt>(L"w:numFmt"),
            Bind<CCaption, &CCaption::m_oSep>(L"w:sep"),
        };
        const Attr::Entry<CAutoCaption> kAutoCaption[] = {
            Bind<CAutoCaption, &CAutoCaption::m_sName>(L"w:name"),
            Bind<CAutoCaption, &CAutoCaption::m_sCaption>(L"w:caption"),
        };
        const Attr::Entry<CDocVar> kDocVar[] = {
            Bind<CDocVar, &CDocVar::m_sName>(L"w:name"),
            Bind<CDocVar, &CDocVar::m_sVal>(L"w:val"),
        };
        const Attr::Entry<CSchema> kSchema[] = {
            Bind<CSchema, &CSchema::m_sUri>(L"sl:uri"),
            Bind<CSchema, &CSchema::m_sManifestLocation>(L"sl:manifestLocation"),
            Bind<CSchema, &CSchema::m_sSchemaLocation>(L"sl:schemaLocation"),
            Bind<CSchema, &CSchema::m_sSchemaLanguage>(L"sl:schemaLanguage"),
        };
        const Attr::Entry<CSmartTagType> kSmartTagType[] = {
            Bind<CSmartTagType, &CSmartTagType::m_sNameSpaceUri>(L"w:namespaceuri"),
            Bind<CSmartTagType, &CSmartTagType::m_sName>(L"w:name"),
            Bind<CSmartTagType, &CSmartTagType::m_sUrl>(L"w:url"),
        };
        const Attr::Entry<CSaveThroughXslt> kSaveThroughXslt[] = {
            Bind<CSaveThroughXslt, &CSaveThroughXslt::m_rId>(L"r:id"),
            Bind<CSaveThroughXslt, &CSaveThroughXslt::m_sSolutionID>(L"w:solutionID"),
        };
        const Attr::Entry<CWritingStyle> kWritingStyle[] = {
            Bind<CWritingStyle, &CWritingStyle::m_oLang>(L"w:lang"),
            Bind<CWritingStyle, &CWritingStyle::m_sVendorID>(L"w:vendorID"),
            Bind<CWritingStyle, &CWritingStyle::m_sDllVersion>(L"w:dllVersion"),
            Bind<CWritingStyle, &CWritingStyle::m_oNlCheck>(L"w:nlCheck"),
            Bind<CWritingStyle, &CWritingStyle::m_oCheckStyle>(L"w:checkStyle"),
            Bind<CWritingStyle, &CWritingStyle::m_sAppName>(L"w:appName"),
        };
        const Attr::Entry<CCharacterSpacing> kCharacterSpacing[] = {
            Bind<CCharacterSpacing, &CCharacterSpacing::m_oVal>(L"w:val"),
        };
        const Attr::Entry<CKinsoku> kKinsoku[] = {
            Bind<CKinsoku, &CKinsoku::m_oLang>(L"w:lang"),
            Bind<CKinsoku, &CKinsoku::m_sVal>(L"w:val"),
        };

        // The entries of a list container: every child of the entry name is
        // appended; other children are passed over.
        template<class T>
        void ReadEntries(XmlUtils::CXmlLiteReader& oReader, std::wstring_view sEntry, Logic::COwnedList<T>& arrEntries)
        {
            if (oReader.IsEmptyNode()) return;
            const int nDepth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nDepth))
                if (oReader.GetName() == sEntry) arrEntries.push_back(new T(oReader));
        }

        template<class T>
        std::wstring EntriesText(std::wstring_view sTag, const Logic::COwnedList<T>& arrEntries)
        {
            std::wstring sOut = L"<";
            sOut.append(sTag);
            sOut += L'>';
            for (const T* pEntry : arrEntries)
                if (pEntry) sOut += pEntry->ToXmlText();
            sOut += L"</";
            sOut.append(sTag);
            sOut += L'>';
            return sOut;
        }
    }

    DOCX_SETTINGS_ELEMENT_IMPL(CCaption, kCaption, L"w:caption", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CAutoCaption, kAutoCaption, L"w:autoCaption", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CDocVar, kDocVar, L"w:docVar", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CSchema, kSchema, L"sl:schema", false)
    DOCX_SETTINGS_ELEMENT_IMPL(CSmartTagType, kSmartTagType, L"w:smartTagType", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CSaveThroughXslt, kSaveThroughXslt, L"w:saveThroughXslt", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CWritingStyle, kWritingStyle, L"w:activeWritingStyle", true)
    DOCX_SETTINGS_ELEMENT_IMPL(CCharacterSpacing, kCharacterSpacing, L"w:characterSpacingControl", false)

    // ---- w:noLineBreaksAfter, w:noLineBreaksBefore ----
    CKinsoku::~CKinsoku() = default;
    void CKinsoku::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CKinsoku>(oReader, *this, kKinsoku, false);
    }
    void CKinsoku::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_eType = et_Unknown;
        const std::wstring& sName = oReader.GetName();
        if (sName == L"w:noLineBreaksAfter")
            m_eType = et_w_noLineBreaksAfter;
        else if (sName == L"w:noLineBreaksBefore")
            m_eType = et_w_noLineBreaksBefore;
        else
            return;
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }
    std::wstring CKinsoku::ToXmlText() const
    {
        const wchar_t* sTag = m_eType == et_w_noLineBreaksAfter    ? L"<w:noLineBreaksAfter "
                              : m_eType == et_w_noLineBreaksBefore ? L"<w:noLineBreaksBefore "
                                                                   : nullptr;
        if (!sTag) return std::wstring();
        return sTag + Attr::Write<CKinsoku>(*this, kKinsoku, false) + L"/>";
    }

    // ---- containers ----
    CAutoCaptions::~CAutoCaptions() = default;
    void CAutoCaptions::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadEntries(oReader, L"w:autoCaption", m_arrAutoCaption);
    }
    std::wstring CAutoCaptions::ToXmlText() const { return EntriesText(L"w:autoCaptions", m_arrAutoCaption); }

    CCaptions::~CCaptions() = default;
    void CCaptions::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:caption")
                m_arrCaption.push_back(new CCaption(oReader));
            else if (sName == L"w:autoCaptions")
                m_oAutoCaptions.AssignFromStream(oReader);
        }
    }
    std::wstring CCaptions::ToXmlText() const
    {
        std::wstring sOut = L"<w:captions>";
        for (const CCaption* pCaption : m_arrCaption)
            if (pCaption) sOut += pCaption->ToXmlText();
        if (m_oAutoCaptions.IsSet()) sOut += m_oAutoCaptions->ToXmlText();
        sOut += L"</w:captions>";
        return sOut;
    }

    CDocVars::~CDocVars() = default;
    void CDocVars::ReadStream(XmlUtils::CXmlLiteReader& oReader) { ReadEntries(oReader, L"w:docVar", m_arrDocVar); }
    std::wstring CDocVars::ToXmlText() const { return EntriesText(L"w:docVars", m_arrDocVar); }

    CSchemaLibrary::~CSchemaLibrary() = default;
    void CSchemaLibrary::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadEntries(oReader, L"sl:schema", m_arrSchema);
    }
    std::wstring CSchemaLibrary::ToXmlText() const { return EntriesText(L"sl:schemaLibrary", m_arrSchema); }
}
