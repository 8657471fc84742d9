#include "ooxml/package/Bibliography.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileOutput.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace
    {
        constexpr const wchar_t* kBibliographyNamespace =
            L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography";
    }

    CBibliography::CBibliography(Document* pMainDocument) : File(pMainDocument) {}

    CBibliography::CBibliography(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CBibliography::~CBibliography() = default;

    void CBibliography::ReadPart(const CPartPath& oFilePath)
    {
        m_sOwnFileName = GetFileNameFromPath(oFilePath.m_strFilename);
        std::wstring sFile = oFilePath.m_strFilename;
        if (ResolvePackageFile(std::wstring(), sFile, PackageFileSizeLimit()) != EPackageFileState::Regular) return;
        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromFile(sFile) || !oReader.ReadNextNode()) return;
        if (oReader.GetName() != L"b:Sources") return;
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring sName = oReader.GetName();
                if (sName.empty()) break;
                const std::wstring& sValue = oReader.GetText();
                if (sName == L"SelectedStyle")
                    selectedStyle = sValue;
                else if (sName == L"StyleName")
                    styleName = sValue;
                else if (sName == L"URI")
                    uri = sValue;
                else if (sName.starts_with(L"xmlns:") && sName != L"xmlns:b")
                    otherNamespaces.emplace_back(sName, sValue);
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        if (!oReader.IsEmptyNode()) sourcesXml = oReader.GetInnerXml();
    }

    std::wstring CBibliography::ToXmlText() const
    {
        std::wstring sXml = L"<b:Sources";
        const auto attribute = [&](const wchar_t* sName, const NSCommon::nullable_string& oValue)
        {
            if (!oValue.IsSet()) return;
            sXml += L' ';
            sXml += sName;
            sXml += L"=\"";
            NSCommon::AppendEscapedXmlAttribute(sXml, *oValue);
            sXml += L'"';
        };
        attribute(L"SelectedStyle", selectedStyle);
        attribute(L"StyleName", styleName);
        attribute(L"URI", uri);
        sXml += L" xmlns:b=\"";
        sXml += kBibliographyNamespace;
        sXml += L"\" xmlns=\"";
        sXml += kBibliographyNamespace;
        sXml += L'"';
        for (const auto& [sName, sValue] : otherNamespaces)
        {
            sXml += L' ';
            sXml += sName;
            sXml += L"=\"";
            NSCommon::AppendEscapedXmlAttribute(sXml, sValue);
            sXml += L'"';
        }
        sXml += L'>';
        sXml += sourcesXml;
        sXml += L"</b:Sources>";
        return sXml;
    }

    bool CBibliography::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                  CContentTypes& oContentTypes) const
    {
        if (!SaveTextFile(ToXmlText(), oFilePath.m_strFilename, true)) return false;
        const CPartPath oName(GetFileNameFromPath(oFilePath.m_strFilename), true);
        const std::wstring sContentType = PartType().m_sContentType;
        if (sContentType.empty())
            oContentTypes.AddDefault(oName.GetExtension(false));
        else
            oContentTypes.RegisterPart(sContentType, oPackageFolder, oName);
        return true;
    }

    PartTypeEntry CBibliography::PartType() const { return FileTypes::Bibliography; }
    CPartPath CBibliography::PartFolder() const { return FileTypes::Bibliography.DefaultFolder(); }
    CPartPath CBibliography::PartFileName() const { return FileTypes::Bibliography.DefaultFileName(); }
}
