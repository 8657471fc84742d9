#include "ooxml/package/ActiveX.h"

#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    void COcxPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& sName = oReader.GetName();
                if (sName.empty()) break;
                if (sName == L"ax:name")
                    m_oName = oReader.GetText();
                else if (sName == L"ax:value")
                    m_oValue = oReader.GetText();
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }

    void COcxPr::WriteXml(NSStringUtils::CStringBuilder& oWriter) const
    {
        oWriter.WriteString(L"<ocxPr>");
        oWriter.WriteString(L"</ocxPr>");
    }

    ActiveX_xml::ActiveX_xml(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : File(pMainDocument), IFileContainer(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    ActiveX_xml::~ActiveX_xml() { ClearItems(); }

    void ActiveX_xml::ClearItems()
    {
        for (COcxPr* pItem : m_arrOcxPr)
            delete pItem;
        m_arrOcxPr.clear();
    }

    void ActiveX_xml::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void ActiveX_xml::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        m_oFilePath = oFilePath;
        IFileContainer::ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);

        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromFile(oFilePath.m_strFilename) || !oReader.ReadNextNode()) return;
        if (XmlUtils::GetNameNoNS(oReader.GetName()) != L"ocx") return;

        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& sName = oReader.GetName();
                if (sName.empty()) break;
                if (sName == L"ax:classid")
                    m_oClassId = oReader.GetText();
                else if (sName == L"ax:license")
                    m_oLicense = oReader.GetText();
                else if (sName == L"ax:persistence")
                    m_oPersistence = oReader.GetText();
                else if (sName == L"r:id")
                    m_oId = RId(oReader.GetText());
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (XmlUtils::GetNameNoNS(oReader.GetName()) != L"ocxPr") continue;
            COcxPr* pItem = new COcxPr();
            m_arrOcxPr.push_back(pItem);
            pItem->ReadStream(oReader);
        }
    }

    PartTypeEntry ActiveX_xml::PartType() const { return FileTypes::ActiveX_xml; }

    CPartPath ActiveX_xml::PartFolder() const
    {
        const CPartPath oFolder = FileTypes::ActiveX_xml.DefaultFolder();
        if (m_bDocumentFlat) return oFolder;
        return CPartPath(L"../" + oFolder.m_strFilename, true);
    }

    CPartPath ActiveX_xml::PartFileName() const { return FileTypes::ActiveX_xml.DefaultFileName(); }

    ActiveX_bin::ActiveX_bin(Document* pMainDocument, const CPartPath& oFilePath) : Media(pMainDocument, true)
    {
        ReadPart(oFilePath);
    }

    PartTypeEntry ActiveX_bin::PartType() const { return FileTypes::ActiveX_bin; }
}
