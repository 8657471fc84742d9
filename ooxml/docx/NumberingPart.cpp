#include "ooxml/docx/NumberingPart.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    CNumbering::CNumbering(Document* pMainDocument)
        : File(pMainDocument), IFileContainer(pMainDocument), WritingElement(nullptr)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pNumbering = this;
    }

    CNumbering::CNumbering(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : CNumbering(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    CNumbering::CNumbering(XmlUtils::CXmlLiteReader& oReader)
        : File(nullptr), IFileContainer(nullptr), WritingElement(nullptr)
    {
        ReadStream(oReader);
    }

    CNumbering::~CNumbering() = default;

    void CNumbering::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CNumbering::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        m_oReadPath = oFilePath;
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        if (oReader.GetName() == L"w:numbering" && !oReader.IsEmptyNode()) ReadStream(oReader);
    }

    void CNumbering::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:abstractNum" || sName == L"w:listDef")
                m_arrAbstractNum.push_back(new Numbering::CAbstractNum(oReader));
            else if (sName == L"w:num" || sName == L"w:list")
            {
                Numbering::CNum* pNum = new Numbering::CNum();
                m_arrNum.push_back(pNum);
                pNum->ReadStream(oReader);
            }
            else if (sName == L"w:numIdMacAtCleanup" || sName == L"w:ilfoMacAtCleanup")
                m_oNumIdMacAtCleanup.AssignFromStream(oReader);
            else if (sName == L"w:numPicBullet" || sName == L"w:listPicBullet")
                m_arrNumPicBullet.push_back(new Numbering::CNumPicBullet(oReader));
        }
    }

    std::wstring CNumbering::ToXmlText() const
    {
        std::wstring sOut = kXmlDeclaration;
        sOut += L"<w:numbering";
        sOut += Logic::Namespaces::kDocumentRoot;
        sOut += Logic::Namespaces::kIgnorable;
        for (const Numbering::CAbstractNum* pItem : m_arrAbstractNum)
            if (pItem) pItem->AppendXmlText(sOut);
        for (const Numbering::CNum* pItem : m_arrNum)
            if (pItem) pItem->AppendXmlText(sOut);
        if (m_oNumIdMacAtCleanup.IsSet())
        {
            sOut += L"<w:numIdMacAtCleanup ";
            sOut += m_oNumIdMacAtCleanup->ToXmlText();
            sOut += L"/>";
        }
        for (const Numbering::CNumPicBullet* pItem : m_arrNumPicBullet)
            if (pItem) pItem->AppendXmlText(sOut);
        sOut += L"</w:numbering>";
        return sOut;
    }

    bool CNumbering::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                               CContentTypes& oContentTypes) const
    {
        if (!WritePartText(ToXmlText(), oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    PartTypeEntry CNumbering::PartType() const { return FileTypes::Numbering; }
    CPartPath CNumbering::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CNumbering::PartFileName() const { return PartType().DefaultFileName(); }
}
