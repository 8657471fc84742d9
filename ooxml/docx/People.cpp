#include "ooxml/docx/People.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    CPresenceInfo::CPresenceInfo(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }

    void CPresenceInfo::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w15:providerId")
                                 m_oProviderId = sValue;
                             else if (sName == L"w15:userId")
                                 m_oUserId = sValue;
                             return true;
                         });
        SkipToEnd(oReader);
    }

    void CPerson::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w15:author") m_oAuthor = sValue;
                             return true;
                         });
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w15:presenceInfo") m_oPresenceInfo.AssignFromStream(oReader);
    }

    CPeople::CPeople(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pPeople = this;
        ReadPart(oFilePath);
    }

    CPeople::~CPeople()
    {
        for (CPerson* pPerson : m_arrPeople)
            delete pPerson;
    }

    void CPeople::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename) || oReader.GetName() != L"w15:people") return;
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (oReader.GetName() != L"w15:person") continue;
            CPerson* pPerson = new CPerson();
            m_arrPeople.push_back(pPerson);
            pPerson->ReadStream(oReader);
        }
    }

    PartTypeEntry CPeople::PartType() const { return FileTypes::People; }
    CPartPath CPeople::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CPeople::PartFileName() const { return PartType().DefaultFileName(); }

    CDocumentPeople::CDocumentPeople(Document* pMainDocument, const CPartPath& oFilePath) : CPeople(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pDocumentPeople = this;
        ReadPart(oFilePath);
    }

    PartTypeEntry CDocumentPeople::PartType() const { return FileTypes::DocumentPeople; }
    CPartPath CDocumentPeople::PartFileName() const { return PartType().DefaultFileName(); }
}
