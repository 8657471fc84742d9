#include "ooxml/package/DocProps.h"

#include "ooxml/common/Templates.h"
#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Document.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/SystemUtils.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace
    {
        void AppendElement(std::wstring& text, std::wstring_view name, std::wstring_view value,
                           std::wstring_view attributes = {})
        {
            text += L'<';
            text += name;
            text += attributes;
            text += L'>';
            NSCommon::AppendEscapedXmlChars(text, value);
            text += L"</";
            text += name;
            text += L'>';
        }

        // Saves the text and registers the part; false (logged) when the file
        // could not be written whole.
        bool SavePart(const std::wstring& text, const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                      CContentTypes& oContentTypes, const PartTypeEntry& type)
        {
            if (!NSFile::CFileBinary::SaveToFile(oFilePath.GetPath(), text, false))
            {
                NSLog::Error(L"Couldn't write the part " + oFilePath.GetPath());
                return false;
            }
            oContentTypes.RegisterPart(type.m_sContentType, oPackageFolder,
                                       CPartPath(GetFileNameFromPath(oFilePath.GetPath())));
            return true;
        }

        std::wstring Declarations(std::initializer_list<const wchar_t*> prefixes)
        {
            std::wstring text;
            for (const wchar_t* prefix : prefixes)
            {
                text += L" xmlns:";
                text += prefix;
                text += L"=\"";
                text += NSCommon::NamespaceOfPrefix(PPTX::NamespaceTable, 35, prefix);
                text += L'"';
            }
            return text;
        }
    }

    // ---- extended properties --------------------------------------------

    namespace
    {
        struct AppField
        {
            const wchar_t* name;
            NSCommon::nullable_string CApp::*text;
            NSCommon::nullable_int CApp::*number;
            NSCommon::nullable_bool CApp::*flag;
        };
        // In the order the part reads and writes them (Application written
        // with AppVersion, AppVersion read from its own element).
        const AppField kAppFields[] = {
            {L"Application", &CApp::m_sApplication, nullptr, nullptr},
            {L"AppVersion", &CApp::m_sAppVersion, nullptr, nullptr},
            {L"Characters", nullptr, &CApp::m_nCharacters, nullptr},
            {L"CharactersWithSpaces", nullptr, &CApp::m_nCharactersWithSpaces, nullptr},
            {L"Company", &CApp::m_sCompany, nullptr, nullptr},
            {L"DocSecurity", nullptr, &CApp::m_nDocSecurity, nullptr},
            {L"HiddenSlides", nullptr, &CApp::m_nHiddenSlides, nullptr},
            {L"HyperlinkBase", &CApp::m_sHyperlinkBase, nullptr, nullptr},
            {L"HyperlinksChanged", nullptr, nullptr, &CApp::m_bHyperlinksChanged},
            {L"Lines", nullptr, &CApp::m_nLines, nullptr},
            {L"LinksUpToDate", nullptr, nullptr, &CApp::m_bLinksUpToDate},
            {L"Manager", &CApp::m_sManager, nullptr, nullptr},
            {L"MMClips", nullptr, &CApp::m_nMMClips, nullptr},
            {L"Notes", nullptr, &CApp::m_nNotes, nullptr},
            {L"Pages", nullptr, &CApp::m_nPages, nullptr},
            {L"Paragraphs", nullptr, &CApp::m_nParagraphs, nullptr},
            {L"ScaleCrop", nullptr, nullptr, &CApp::m_bScaleCrop},
            {L"SharedDoc", nullptr, nullptr, &CApp::m_bSharedDoc},
            {L"Slides", nullptr, &CApp::m_nSlides, nullptr},
            {L"Template", &CApp::m_sTemplate, nullptr, nullptr},
            {L"TotalTime", nullptr, &CApp::m_nTotalTime, nullptr},
            {L"Words", nullptr, &CApp::m_nWords, nullptr},
        };
    }

    CApp::CApp(Document* pMainDocument) : File(pMainDocument)
    {
        if (auto* pOwner = dynamic_cast<IDocumentPropertiesOwner*>(pMainDocument)) pOwner->SetAppPart(this);
    }

    CApp::CApp(Document* pMainDocument, const CPartPath& oFilePath) : CApp(pMainDocument) { ReadPart(oFilePath); }

    PartTypeEntry CApp::PartType() const { return FileTypes::App; }
    CPartPath CApp::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CApp::PartFileName() const { return PartType().DefaultFileName(); }

    void CApp::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlFile(oFilePath.GetPath(), true) || oRoot.GetName() != L"Properties") return;
        for (const AppField& field : kAppFields)
        {
            XmlUtils::CXmlNode oChild;
            if (!oRoot.GetNode(field.name, oChild)) continue;
            const std::wstring text = oChild.GetText();
            if (field.text)
                this->*(field.text) = text;
            else if (field.number)
                this->*(field.number) = SimpleTypes::CDecimalNumber<>(text).GetValue();
            else
                this->*(field.flag) = SimpleTypes::COnOff<>(text).ToBool();
        }
    }

    std::wstring CApp::ToXmlText() const
    {
        std::wstring text(NSCommon::Templates::kXmlDeclaration);
        text += L"<Properties xmlns=\"";
        text += NSCommon::NamespaceOfPrefix(PPTX::NamespaceTable, 35, L"xmlns");
        text += L"\"";
        text += Declarations({L"vt"});
        text += L'>';
        for (const AppField& field : kAppFields)
        {
            if (field.text == &CApp::m_sAppVersion) continue;
            if (field.text == &CApp::m_sApplication)
            {
                if (!m_sApplication.IsSet()) continue;
                std::wstring value = *m_sApplication;
                // An empty version adds no lone slash to the name.
                if (m_sAppVersion.IsSet() && !m_sAppVersion->empty()) value += L"/" + *m_sAppVersion;
                AppendElement(text, field.name, value);
            }
            else if (field.text && (this->*(field.text)).IsSet())
                AppendElement(text, field.name, *(this->*(field.text)));
            else if (field.number && (this->*(field.number)).IsSet())
                AppendElement(text, field.name, NSNumbers::ToWString(*(this->*(field.number))));
            else if (field.flag && (this->*(field.flag)).IsSet())
                AppendElement(text, field.name, *(this->*(field.flag)) ? L"true" : L"false");
        }
        text += L"</Properties>";
        return text;
    }

    bool CApp::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                         CContentTypes& oContentTypes) const
    {
        return SavePart(ToXmlText(), oFilePath, oPackageFolder, oContentTypes, PartType());
    }

    void CApp::SetApplication()
    {
        m_sAppVersion.Reset();
        std::wstring name = NSSystemUtils::GetEnvVariable(L"APPLICATION_NAME");
        if (name.empty()) name = kApplicationName;
        m_sApplication = name;
        SetAppVersion(std::string(kApplicationVersion));
    }

    void CApp::SetDefaults()
    {
        SetApplication();
        SetDocSecurity(0);
        SetScaleCrop(false);
        SetLinksUpToDate(false);
        SetSharedDoc(false);
        SetHyperlinksChanged(false);
    }

    void CApp::SetAppVersion(const std::string& version)
    {
        std::wstring wide;
        wide.reserve(version.size());
        for (unsigned char c : version)
            wide += static_cast<wchar_t>(c);
        m_sAppVersion = wide;
    }

    // ---- core properties ------------------------------------------------

    namespace
    {
        struct CoreField
        {
            const wchar_t* element;
            NSCommon::nullable_string CCore::*member;
        };
        // In the order of the written part.
        const CoreField kCoreFields[] = {
            {L"dc:title", &CCore::m_sTitle},
            {L"dc:subject", &CCore::m_sSubject},
            {L"dc:creator", &CCore::m_sCreator},
            {L"cp:keywords", &CCore::m_sKeywords},
            {L"dc:description", &CCore::m_sDescription},
            {L"dc:identifier", &CCore::m_sIdentifier},
            {L"dc:language", &CCore::m_sLanguage},
            {L"cp:lastModifiedBy", &CCore::m_sLastModifiedBy},
            {L"cp:revision", &CCore::m_sRevision},
            {L"cp:lastPrinted", &CCore::m_sLastPrinted},
            {L"dcterms:created", &CCore::m_sCreated},
            {L"dcterms:modified", &CCore::m_sModified},
            {L"cp:category", &CCore::m_sCategory},
            {L"cp:contentStatus", &CCore::m_sContentStatus},
            {L"cp:version", &CCore::m_sVersion},
        };
    }

    CCore::CCore(Document* pMainDocument) : File(pMainDocument)
    {
        if (auto* pOwner = dynamic_cast<IDocumentPropertiesOwner*>(pMainDocument)) pOwner->SetCorePart(this);
    }

    CCore::CCore(Document* pMainDocument, const CPartPath& oFilePath) : CCore(pMainDocument) { ReadPart(oFilePath); }

    PartTypeEntry CCore::PartType() const { return FileTypes::Core; }
    CPartPath CCore::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CCore::PartFileName() const { return PartType().DefaultFileName(); }

    void CCore::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlFile(oFilePath.GetPath(), true) || oRoot.GetName() != L"cp:coreProperties") return;
        for (const CoreField& field : kCoreFields)
        {
            XmlUtils::CXmlNode oChild;
            if (oRoot.GetNode(field.element, oChild)) this->*(field.member) = oChild.GetText();
        }
    }

    std::wstring CCore::ToXmlText() const
    {
        std::wstring text(NSCommon::Templates::kXmlDeclaration);
        text += L"<cp:coreProperties";
        text += Declarations({L"cp", L"dc", L"dcterms", L"dcmitype", L"xsi"});
        text += L'>';
        for (const CoreField& field : kCoreFields)
        {
            const NSCommon::nullable_string& value = this->*(field.member);
            if (!value.IsSet()) continue;
            const bool date = field.member == &CCore::m_sCreated || field.member == &CCore::m_sModified;
            if ((date || field.member == &CCore::m_sLastPrinted) && value->empty()) continue;
            AppendElement(text, field.element, *value, date ? L" xsi:type=\"dcterms:W3CDTF\"" : L"");
        }
        text += L"</cp:coreProperties>";
        return text;
    }

    bool CCore::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                          CContentTypes& oContentTypes) const
    {
        return SavePart(ToXmlText(), oFilePath, oPackageFolder, oContentTypes, PartType());
    }
}
