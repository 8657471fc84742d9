#include "ooxml/docx/HeaderFooter.h"

#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Log.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    CHdrFtr::CHdrFtr(Document* pMainDocument)
        : File(pMainDocument), IFileContainer(pMainDocument), WritingElement(pMainDocument)
    {
    }

    CHdrFtr::CHdrFtr(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath,
                     EElementType eKind)
        : CHdrFtr(pMainDocument)
    {
        if (eKind == et_w_hdr || eKind == et_w_ftr) m_eKind = eKind;
        ReadPart(sRootPath, oFilePath);
    }

    CHdrFtr::~CHdrFtr()
    {
        for (WritingElement* pItem : m_arrItems)
            delete pItem;
    }

    void CHdrFtr::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CHdrFtr::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        m_oReadPath = oFilePath;
        m_sOwnFileName = GetFileNameFromPath(oFilePath.m_strFilename);
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        ReadStream(oReader);
    }

    void CHdrFtr::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"w:type") return true;
                             m_oType = SimpleTypes::CHdrFtr<0>(sValue);
                             return false;
                         });
    }

    void CHdrFtr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring& sName = oReader.GetName();
        if (sName == L"w:ftr")
            m_eKind = et_w_ftr;
        else if (sName == L"w:hdr")
            m_eKind = et_w_hdr;
        else
            return;
        LoadAttributes(oReader);
        Logic::ReadContent(oReader, Logic::kContentBlock, WritingElement::m_pMainDocument, m_arrItems);
    }

    void CHdrFtr::AppendXmlText(std::wstring& sOut) const
    {
        const wchar_t* sName = m_eKind == et_w_ftr ? L"w:ftr" : m_eKind == et_w_hdr ? L"w:hdr" : nullptr;
        if (!sName) return;
        sOut += L'<';
        sOut += sName;
        sOut += Logic::Namespaces::kDocumentRoot;
        sOut += Logic::Namespaces::kIgnorable;
        Logic::AppendItems(sOut, m_arrItems);
        sOut += L"</";
        sOut += sName;
        sOut += L'>';
    }

    bool CHdrFtr::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                            CContentTypes& oContentTypes) const
    {
        if (m_eKind != et_w_hdr && m_eKind != et_w_ftr)
        {
            NSLog::Error(L"A part of unknown kind cannot be written as a header or footer: " + oFilePath.m_strFilename);
            return false;
        }
        std::wstring sText = kXmlDeclaration;
        AppendXmlText(sText);
        if (!WritePartText(sText, oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    PartTypeEntry CHdrFtr::PartType() const
    {
        if (m_eKind == et_w_hdr) return FileTypes::Header;
        if (m_eKind == et_w_ftr) return FileTypes::Footer;
        return FileTypes::Unknown;
    }
    CPartPath CHdrFtr::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CHdrFtr::PartFileName() const { return PartType().DefaultFileName(); }
}
