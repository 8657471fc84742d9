#include "ooxml/docx/logic/AlternateContent.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Run.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        // Reads one branch as run content and moves its items to the list.
        void ReadBranch(XmlUtils::CXmlLiteReader& oReader, std::vector<WritingElement*>& arrItems)
        {
            CRun oRun;
            oRun.LoadAttributes(oReader);
            if (!oReader.IsEmptyNode()) oRun.ReadContent(oReader);
            for (WritingElement*& pItem : oRun.m_arrItems)
            {
                if (pItem) arrItems.push_back(pItem);
                pItem = nullptr;
            }
            oRun.m_arrItems.clear();
            oRun.m_oRunProperty = nullptr;
        }
    }

    CAlternateContent::~CAlternateContent()
    {
        for (WritingElement* pItem : m_arrChoiceItems)
            delete pItem;
        for (WritingElement* pItem : m_arrFallbackItems)
            delete pItem;
    }

    void CAlternateContent::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"mc:Choice")
            {
                ForEachAttribute(oReader,
                                 [&](const std::wstring& sAttr, const std::wstring& sValue)
                                 {
                                     if (sAttr != L"Requires") return true;
                                     m_sRequires = sValue;
                                     return false;
                                 });
                ReadBranch(oReader, m_arrChoiceItems);
            }
            else if (sName == L"mc:Fallback")
                ReadBranch(oReader, m_arrFallbackItems);
        }
    }

    // ---------------------------------------------------------------------
    // w:altChunkPr
    // ---------------------------------------------------------------------
    CAltChunkPr::~CAltChunkPr() = default;

    void CAltChunkPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:matchSrc") m_oMatchSrc.AssignFromStream(oReader);
    }

    void CAltChunkPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"w:matchSrc", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (oChildren.GetAt(i, oChild)) m_oMatchSrc.AssignFromNode(oChild);
        }
    }

    void CAltChunkPr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:altChunkPr>";
        if (m_oMatchSrc.IsSet())
        {
            sOut += L"<w:matchSrc ";
            sOut += m_oMatchSrc->ToXmlText();
            sOut += L"/>";
        }
        sOut += L"</w:altChunkPr>";
    }

    OOX::EElementType CAltChunkPr::ElementKind() const { return et_Logic_CAltChunkPr; }

    // ---------------------------------------------------------------------
    // w:altChunk
    // ---------------------------------------------------------------------
    CAltChunk::CAltChunk(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CAltChunk::CAltChunk(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CAltChunk::CAltChunk(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CAltChunk::~CAltChunk() = default;

    void CAltChunk::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"r:id") return true;
                             m_oId = SimpleTypes::CRelationshipId(sValue);
                             return false;
                         });
    }

    void CAltChunk::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (oReader.GetName() != L"w:altChunkPr") continue;
            m_oAltChunkPr.Reset();
            CAltChunkPr* pProperties = new CAltChunkPr();
            m_oAltChunkPr.AttachElement(pProperties);
            pProperties->ReadStream(oReader);
        }
    }

    void CAltChunk::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"r:id", sValue)) m_oId = SimpleTypes::CRelationshipId(sValue);
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"w:altChunkPr", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oChildren.GetAt(i, oChild)) continue;
            CAltChunkPr* pProperties = new CAltChunkPr();
            m_oAltChunkPr.AttachElement(pProperties);
            pProperties->ReadNode(oChild);
        }
    }

    void CAltChunk::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:altChunk ";
        if (m_oId.IsSet()) AppendEscapedAttribute(sOut, L"r:id", m_oId->GetValue());
        sOut += L'>';
        if (m_oAltChunkPr.IsSet()) m_oAltChunkPr->AppendXmlText(sOut);
        sOut += L"</w:altChunk>";
    }

    OOX::EElementType CAltChunk::ElementKind() const { return et_Logic_CAltChunk; }
}
