#include "ooxml/package/CustomXml.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileOutput.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace
    {
        // The bytes of a regular file within the part size limit.
        bool ReadPartBytes(const std::wstring& sPath, std::string& sBytes)
        {
            std::wstring sFile = sPath;
            if (ResolvePackageFile(std::wstring(), sFile, PackageFileSizeLimit()) != EPackageFileState::Regular)
                return false;
            return NSFile::CFileBinary::ReadAllBytes(sFile, sBytes, PackageFileSizeLimit());
        }

        // Registers a written part: with a content type its Override entry and
        // a Default for its extension; without one (an XML item) the Default
        // of its extension alone, since an empty Override is not valid.
        void RegisterWritten(CContentTypes& oContentTypes, const std::wstring& sContentType,
                             const CPartPath& oPackageFolder, const CPartPath& oFilePath)
        {
            const CPartPath oName(GetFileNameFromPath(oFilePath.m_strFilename), true);
            if (sContentType.empty())
                oContentTypes.AddDefault(oName.GetExtension(false));
            else
                oContentTypes.RegisterPart(sContentType, oPackageFolder, oName);
        }
    }

    // ---------------------------------------------------------------------
    // Properties
    // ---------------------------------------------------------------------
    void CCustomXMLProps::CShemaRef::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sUri;
        if (oNode.GetAttributeIfExist(L"ds:uri", sUri)) uri = sUri;
    }

    std::wstring CCustomXMLProps::CShemaRef::ToXmlText() const
    {
        return L"<ds:schemaRef ds:uri=\"" + NSCommon::EscapeXmlAttribute(uri) + L"\" />";
    }

    void CCustomXMLProps::CShemaRefs::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNodes oRefs;
        if (!oNode.GetNodes(L"ds:schemaRef", oRefs)) return;
        for (int i = 0; i < oRefs.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oRef;
            if (!oRefs.GetAt(i, oRef)) continue;
            CShemaRef* pRef = new CShemaRef();
            m_arrItems.push_back(pRef);
            pRef->ReadNode(oRef);
        }
    }

    std::wstring CCustomXMLProps::CShemaRefs::ToXmlText() const
    {
        std::wstring sXml = L"<ds:schemaRefs>";
        for (const CShemaRef* pRef : m_arrItems)
            if (pRef) sXml += pRef->ToXmlText();
        sXml += L"</ds:schemaRefs>";
        return sXml;
    }

    CCustomXMLProps::CCustomXMLProps(Document* pMainDocument) : File(pMainDocument) {}

    CCustomXMLProps::CCustomXMLProps(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CCustomXMLProps::~CCustomXMLProps() = default;

    void CCustomXMLProps::ReadPart(const CPartPath& oFilePath)
    {
        // The part is written back under the name it was read from.
        m_sOwnFileName = GetFileNameFromPath(oFilePath.m_strFilename);
        std::string sBytes;
        if (!ReadPartBytes(oFilePath.m_strFilename, sBytes)) return;
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlStringA(sBytes) || oRoot.GetName() != L"ds:datastoreItem") return;
        itemId = SimpleTypes::CGuid();
        std::wstring sId;
        if (oRoot.GetAttributeIfExist(L"ds:itemID", sId)) (void)itemId.ParseValue(sId);
        XmlUtils::CXmlNode oRefs;
        if (oRoot.GetNode(L"ds:schemaRefs", oRefs)) schemaRefs.AttachElement(new CShemaRefs(oRefs));
    }

    std::wstring CCustomXMLProps::ToXmlText() const
    {
        std::wstring sXml =
            L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><ds:datastoreItem ds:itemID=\"";
        sXml += itemId.ToString();
        sXml += L"\" xmlns:ds=\"http://schemas.openxmlformats.org/officeDocument/2006/customXml\">";
        if (schemaRefs.IsSet()) sXml += schemaRefs->ToXmlText();
        sXml += L"</ds:datastoreItem>";
        return sXml;
    }

    bool CCustomXMLProps::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                    CContentTypes& oContentTypes) const
    {
        if (!SaveTextFile(ToXmlText(), oFilePath.m_strFilename, true)) return false;
        RegisterWritten(oContentTypes, PartType().m_sContentType, oPackageFolder, oFilePath);
        return true;
    }

    PartTypeEntry CCustomXMLProps::PartType() const { return FileTypes::CustomXmlProps; }
    // The properties sit beside the item they describe (the item relates them
    // from its own folder).
    CPartPath CCustomXMLProps::PartFolder() const { return CPartPath(std::wstring(), true); }
    CPartPath CCustomXMLProps::PartFileName() const { return FileTypes::CustomXmlProps.DefaultFileName(); }

    // ---------------------------------------------------------------------
    // Item
    // ---------------------------------------------------------------------
    CCustomXML::CCustomXML(Document* pMainDocument) : File(pMainDocument), IFileContainer(pMainDocument) {}

    CCustomXML::CCustomXML(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : CCustomXML(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    CCustomXML::~CCustomXML() = default;

    void CCustomXML::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CCustomXML::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        m_sOwnFileName = GetFileNameFromPath(oFilePath.m_strFilename);
        m_oReadPath = oFilePath;
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        std::string sBytes;
        if (ReadPartBytes(oFilePath.m_strFilename, sBytes)) itemBytes = std::move(sBytes);
    }

    bool CCustomXML::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                               CContentTypes& oContentTypes) const
    {
        if (!SaveBytesFile(itemBytes, oFilePath.m_strFilename)) return false;
        RegisterWritten(oContentTypes, PartType().m_sContentType, oPackageFolder, oFilePath);
        return WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    PartTypeEntry CCustomXML::PartType() const { return FileTypes::CustomXml; }
    CPartPath CCustomXML::PartFolder() const { return FileTypes::CustomXml.DefaultFolder(); }
    CPartPath CCustomXML::PartFileName() const { return FileTypes::CustomXml.DefaultFileName(); }

    std::wstring CCustomXML::FirstSchemaReference() const
    {
        const std::wstring& sPropsType = FileTypes::CustomXmlProps.m_sRelationshipType;
        for (const FilePtr& pFile : m_arContainer)
        {
            if (!pFile.IsSet() || pFile->PartType().m_sRelationshipType != sPropsType) continue;
            const CCustomXMLProps* pProps = dynamic_cast<const CCustomXMLProps*>(pFile.GetPointer());
            if (pProps && pProps->schemaRefs.IsSet() && !pProps->schemaRefs->m_arrItems.empty() &&
                pProps->schemaRefs->m_arrItems.front())
                return pProps->schemaRefs->m_arrItems.front()->uri;
        }
        return std::wstring();
    }

    std::wstring CCustomXML::GetItemText() const
    {
        std::string_view sBytes(itemBytes);
        if (sBytes.size() >= 3 && sBytes.substr(0, 3) == "\xEF\xBB\xBF") sBytes.remove_prefix(3);
        return NSUnicode::Utf8ToWide(sBytes.data(), sBytes.size());
    }

    void CCustomXML::SetItemText(const std::wstring& sText) { itemBytes = NSUnicode::WideToUtf8(sText); }
}
