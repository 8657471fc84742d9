#include "ooxml/docx/Styles.h"

#include <algorithm>

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    // ---- w:docDefaults ----
    CDocDefaults::CDocDefaults(Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CDocDefaults::~CDocDefaults() = default;

    void CDocDefaults::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring sName = oReader.GetName();
            const bool bParagraph = sName == L"w:pPrDefault";
            if (!bParagraph && sName != L"w:rPrDefault") continue;
            if (oReader.IsEmptyNode()) continue;
            const int nInner = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nInner))
            {
                const std::wstring& sChild = oReader.GetName();
                if (bParagraph && sChild == L"w:pPr")
                    m_oParPr.AssignFromStream(oReader);
                else if (!bParagraph && sChild == L"w:rPr")
                    m_oRunPr.AssignFromStream(oReader);
            }
        }
    }

    void CDocDefaults::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:docDefaults") return;
        XmlUtils::CXmlNode oDefault, oChild;
        if (oNode.GetNode(L"w:pPrDefault", oDefault) && oDefault.GetNode(L"w:pPr", oChild))
            m_oParPr.AssignFromNode(oChild);
        if (oNode.GetNode(L"w:rPrDefault", oDefault) && oDefault.GetNode(L"w:rPr", oChild))
            m_oRunPr.AssignFromNode(oChild);
    }

    std::wstring CDocDefaults::ToXmlText() const
    {
        std::wstring sXml;
        AppendXmlText(sXml);
        return sXml;
    }

    void CDocDefaults::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:docDefaults>";
        if (m_oParPr.IsSet())
        {
            sOut += L"<w:pPrDefault>";
            m_oParPr->AppendXmlText(sOut);
            sOut += L"</w:pPrDefault>";
        }
        if (m_oRunPr.IsSet())
        {
            sOut += L"<w:rPrDefault>";
            m_oRunPr->AppendXmlText(sOut);
            sOut += L"</w:rPrDefault>";
        }
        sOut += L"</w:docDefaults>";
    }

    // ---- w:latentStyles ----
    namespace
    {
        const Attr::Entry<CLatentStyles> kLatentStylesAttrs[] = {
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oCount>(L"w:count"),
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oDefLockedState>(L"w:defLockedState"),
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oDefQFormat>(L"w:defQFormat"),
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oDefSemiHidden>(L"w:defSemiHidden"),
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oDefUIPriority>(L"w:defUIPriority"),
            Attr::Bind<CLatentStyles, &CLatentStyles::m_oDefUnhideWhenUsed>(L"w:defUnhideWhenUsed"),
        };
    }

    CLatentStyles::CLatentStyles(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CLatentStyles::~CLatentStyles() = default;

    void CLatentStyles::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CLatentStyles>(oReader, *this, kLatentStylesAttrs, false);
    }

    void CLatentStyles::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:lsdException")
                m_arrLsdException.push_back(new ComplexTypes::Word::CLsdException(oReader));
    }

    void CLatentStyles::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:latentStyles") return;
        Attr::ReadNode<CLatentStyles>(oNode, *this, kLatentStylesAttrs);
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"w:lsdException", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (oChildren.GetAt(i, oChild)) m_arrLsdException.push_back(new ComplexTypes::Word::CLsdException(oChild));
        }
    }

    std::wstring CLatentStyles::ToXmlText() const
    {
        std::wstring sXml;
        AppendXmlText(sXml);
        return sXml;
    }

    void CLatentStyles::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:latentStyles w:count=\"";
        sOut += m_oCount.ValueToString();
        sOut += L"\" w:defLockedState=\"";
        sOut += m_oDefLockedState.ValueToString();
        sOut += L"\" w:defQFormat=\"";
        sOut += m_oDefQFormat.ValueToString();
        sOut += L"\" w:defSemiHidden=\"";
        sOut += m_oDefSemiHidden.ValueToString();
        sOut += L"\" w:defUIPriority=\"";
        sOut += m_oDefUIPriority.ValueToString();
        sOut += L"\" w:defUnhideWhenUsed=\"";
        sOut += m_oDefUnhideWhenUsed.ValueToString();
        sOut += L"\">";
        for (const ComplexTypes::Word::CLsdException* pException : m_arrLsdException)
        {
            if (!pException) continue;
            sOut += L"<w:lsdException ";
            sOut += pException->ToXmlText();
            sOut += L"/>";
        }
        sOut += L"</w:latentStyles>";
    }

    // ---- the styles part ----
    CStyles::CStyles(Document* pMainDocument) : File(pMainDocument), WritingElement(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pStyles = this;
    }

    CStyles::CStyles(Document* pMainDocument, const CPartPath& oFilePath) : CStyles(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CStyles::CStyles(XmlUtils::CXmlLiteReader& oReader) : File(nullptr), WritingElement(nullptr)
    {
        ReadStream(oReader);
    }

    CStyles::~CStyles() = default;

    void CStyles::ReadPart(const CPartPath& oFilePath)
    {
        m_oReadPath = oFilePath;
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        if (oReader.GetName() == L"w:styles") ReadStream(oReader);
    }

    void CStyles::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:style")
            {
                CStyle* pStyle = new CStyle(oReader);
                const size_t nPosition = styleList.size();
                if (pStyle->m_sStyleId.IsSet()) styleIndexById.emplace(*pStyle->m_sStyleId, nPosition);
                if (pStyle->m_oType.IsSet() && pStyle->m_oDefault.IsSet() && pStyle->m_oDefault->ToBool())
                    defaultStyleByType.emplace(int(pStyle->m_oType->GetValue()), nPosition);
                styleList.push_back(pStyle);
            }
            else if (sName == L"w:docDefaults")
            {
                m_oDocDefaults.Reset();
                if (oReader.IsValid())
                {
                    m_oDocDefaults.AttachElement(new CDocDefaults());
                    m_oDocDefaults->ReadStream(oReader);
                }
            }
            else if (sName == L"w:latentStyles")
                m_oLatentStyles.AssignFromStream(oReader);
        }
    }

    std::wstring CStyles::ToXmlText() const
    {
        std::wstring sXml;
        AppendXmlText(sXml);
        return sXml;
    }

    void CStyles::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:styles";
        sOut += Logic::Namespaces::kDocumentRoot;
        sOut += Logic::Namespaces::kIgnorable;
        if (m_oDocDefaults.IsSet()) m_oDocDefaults->AppendXmlText(sOut);
        if (m_oLatentStyles.IsSet()) m_oLatentStyles->AppendXmlText(sOut);
        for (const CStyle* pStyle : styleList)
            if (pStyle) pStyle->AppendXmlText(sOut);
        sOut += L"</w:styles>";
    }

    bool CStyles::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                            CContentTypes& oContentTypes) const
    {
        std::wstring sText = kXmlDeclaration;
        AppendXmlText(sText);
        if (!WritePartText(sText, oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return true;
    }

    PartTypeEntry CStyles::PartType() const { return FileTypes::Style; }
    CPartPath CStyles::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CStyles::PartFileName() const { return PartType().DefaultFileName(); }

    // ---- style import ----
    std::wstring CStyles::ImportEmbeddedStyle(const CStyles& oSource, const std::wstring& sStyleId)
    {
        if (embeddedIdMaps.empty()) embeddedIdMaps.emplace_back();
        std::map<std::wstring, std::wstring>& oMap = embeddedIdMaps.back();
        const std::wstring sPrefix = L"EmbeddedStyle" + std::to_wstring(embeddedIdMaps.size()) + L"_";
        // The chain of bases is followed in a loop: each copy's base is the
        // identifier the next step gives (the empty text for a base the
        // source does not hold); a style copied for this document already is
        // reused, which also ends a chain that leads back to itself.
        std::wstring sResult;
        CStyle* pPrevious = nullptr;
        std::wstring sId = sStyleId;
        for (;;)
        {
            std::wstring sNewId;
            CStyle* pCopy = nullptr;
            if (!sId.empty())
            {
                const auto itMapped = oMap.find(sId);
                const auto itSource = oSource.styleIndexById.find(sId);
                if (itMapped != oMap.end())
                    sNewId = itMapped->second;
                else if (itSource != oSource.styleIndexById.end() && itSource->second < oSource.styleList.size() &&
                         oSource.styleList[itSource->second])
                {
                    sNewId = sPrefix + sId;
                    styleIndexById.emplace(sNewId, styleList.size());
                    pCopy = new CStyle(*oSource.styleList[itSource->second]);
                    styleList.push_back(pCopy);
                    pCopy->m_sStyleId = sNewId;
                    oMap.emplace(sId, sNewId);
                }
            }
            if (pPrevious)
                pPrevious->m_oBasedOn->m_oVal = sNewId;
            else
                sResult = sNewId;
            if (!pCopy || !pCopy->m_oBasedOn.IsSet() || !pCopy->m_oBasedOn->m_oVal.IsSet()) break;
            pPrevious = pCopy;
            sId = *pCopy->m_oBasedOn->m_oVal;
        }
        return sResult;
    }
}
