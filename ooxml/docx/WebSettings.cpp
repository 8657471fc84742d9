#include "ooxml/docx/WebSettings.h"

#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/properties/PropertyHolders.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    CWebSettings::CWebSettings(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CWebSettings::~CWebSettings() = default;

    void CWebSettings::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        if (oReader.GetName() != L"w:webSettings" || oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:allowPNG")
                m_oAllowPNG.AssignFromStream(oReader);
            else if (sName == L"w:optimizeForBrowser")
                m_oOptimizeForBrowser.AssignFromStream(oReader);
        }
    }

    std::wstring CWebSettings::ToXmlText() const
    {
        std::wstring sOut = kXmlDeclaration;
        sOut += L"<w:webSettings"
                L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
                L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
                L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
                L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
                L" mc:Ignorable=\"w14 w15\">";
        if (m_oAllowPNG.IsSet()) sOut += L"<w:allowPNG " + m_oAllowPNG->ToXmlText() + L"/>";
        if (m_oOptimizeForBrowser.IsSet())
            sOut += L"<w:optimizeForBrowser " + m_oOptimizeForBrowser->ToXmlText() + L"/>";
        sOut += L"</w:webSettings>";
        return sOut;
    }

    bool CWebSettings::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                 CContentTypes& oContentTypes) const
    {
        if (!WritePartText(ToXmlText(), oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return true;
    }

    PartTypeEntry CWebSettings::PartType() const { return FileTypes::WebSetting; }
    CPartPath CWebSettings::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CWebSettings::PartFileName() const { return PartType().DefaultFileName(); }
}
