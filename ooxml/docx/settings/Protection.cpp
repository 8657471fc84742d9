#include "ooxml/docx/settings/Protection.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

namespace OOX::Settings
{
    namespace
    {
        using namespace OOX::Logic::AttrSupport;
        using Attr::Bind;

        const Attr::Entry<CDocProtect> kDocProtect[] = {
            Bind<CDocProtect, &CDocProtect::m_oAlgorithmName>(L"w:algorithmName"),
            Bind<CDocProtect, &CDocProtect::m_oEdit>(L"w:edit"),
            Bind<CDocProtect, &CDocProtect::m_oEnforcement>(L"w:enforcement"),
            Bind<CDocProtect, &CDocProtect::m_oFormatting>(L"w:formatting"),
            Bind<CDocProtect, &CDocProtect::m_sHashValue>(L"w:hashValue"),
            Bind<CDocProtect, &CDocProtect::m_sSaltValue>(L"w:saltValue"),
            Bind<CDocProtect, &CDocProtect::m_oSpinCount>(L"w:spinCount"),
        };
        const Attr::Entry<CWriteProtection> kWriteProtection[] = {
            Bind<CWriteProtection, &CWriteProtection::m_sCryptProviderType>(L"w:cryptProviderType"),
            Bind<CWriteProtection, &CWriteProtection::m_sCryptAlgorithmType>(L"w:cryptAlgorithmType"),
            Bind<CWriteProtection, &CWriteProtection::m_sCryptAlgorithmClass>(L"w:cryptAlgorithmClass"),
            Bind<CWriteProtection, &CWriteProtection::m_oAlgorithmName>(L"w:algorithmName"),
            Bind<CWriteProtection, &CWriteProtection::m_oAlgorithmName>(L"w:cryptAlgorithmSid"),
            Bind<CWriteProtection, &CWriteProtection::m_sHashValue>(L"w:hashValue"),
            Bind<CWriteProtection, &CWriteProtection::m_sHashValue>(L"w:hash"),
            Bind<CWriteProtection, &CWriteProtection::m_oRecommended>(L"w:recommended"),
            Bind<CWriteProtection, &CWriteProtection::m_sSaltValue>(L"w:saltValue"),
            Bind<CWriteProtection, &CWriteProtection::m_sSaltValue>(L"w:salt"),
            Bind<CWriteProtection, &CWriteProtection::m_oSpinCount>(L"w:spinCount"),
            Bind<CWriteProtection, &CWriteProtection::m_oSpinCount>(L"w:cryptSpinCount"),
        };
        const Attr::Entry<CCaption> kCaption[] = {
            Bind<CCaption, &CCaption::m_oChapNum>(L"w:chapNum"), Bind<CCaption, &CCaption::m_oHeading>(L"w:heading"),
            Bind<CCaption, &CCaption::m_sName>(L"w:name"),       Bind<CCaption, &CCaption::m_oNoLabel>(L"w:noLabel"),
            Bind<CCaption, &CCaption::m_oNumFmt>(L"w:numFmt"),   Bind<CCaption, &CCaption::m_oPos>(L"w:pos"),
            Bind<CCaption, &CCaption::m_oSep>(L"w:sep"),
        };
    }

#define DOCX_SETTINGS_ELEMENT_IMPL(Name, Table)                                                                        \
    Name::~Name() = default;                                                                                           \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, Table, false);                                                      \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        SkipToEnd(oReader);                                                                                            \
    }
    DOCX_SETTINGS_ELEMENT_IMPL(CDocProtect, kDocProtect)
    DOCX_SETTINGS_ELEMENT_IMPL(CWriteProtection, kWriteProtection)
    DOCX_SETTINGS_ELEMENT_IMPL(CCaption, kCaption)
#undef DOCX_SETTINGS_ELEMENT_IMPL
}
