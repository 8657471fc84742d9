#include "ooxml/docx/logic/Drawing.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Pict.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/vml/VmlElements.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    // ---------------------------------------------------------------------
    // w:drawing
    // ---------------------------------------------------------------------
    CDrawing::CDrawing(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CDrawing::CDrawing(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CDrawing::CDrawing(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CDrawing::~CDrawing() = default;

    void CDrawing::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"wp:inline")
            {
                m_oInline.AssignFromStream(oReader);
                m_bAnchor = false;
            }
            else if (sName == L"wp:anchor")
            {
                m_oAnchor.AssignFromStream(oReader);
                m_bAnchor = true;
            }
        }
    }

    void CDrawing::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oChildren.GetAt(i, oChild)) continue;
            const std::wstring sLocal = XmlUtils::GetNameNoNS(oChild.GetName());
            if (sLocal == L"inline")
            {
                m_oInline.AssignFromNode(oChild);
                m_bAnchor = false;
            }
            else if (sLocal == L"anchor")
            {
                m_oAnchor.AssignFromNode(oChild);
                m_bAnchor = true;
            }
        }
    }

    void CDrawing::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:drawing>";
        if (m_bAnchor)
        {
            if (m_oAnchor.IsSet()) m_oAnchor->AppendXmlText(sOut);
        }
        else if (m_oInline.IsSet())
            m_oInline->AppendXmlText(sOut);
        sOut += L"</w:drawing>";
    }

    OOX::EElementType CDrawing::ElementKind() const { return et_Logic_CDrawing; }

    // ---------------------------------------------------------------------
    // w:contentPart
    // ---------------------------------------------------------------------
    CContentPart::CContentPart(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CContentPart::CContentPart(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CContentPart::CContentPart(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CContentPart::~CContentPart() = default;

    void CContentPart::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"r:id") m_oId = SimpleTypes::CRelationshipId(sValue);
                             return true;
                         });
    }

    void CContentPart::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_sNamespace = XmlUtils::GetNamespace(oReader.GetName());
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (XmlUtils::GetNameNoNS(oReader.GetName()) == L"xfrm") m_oXfrm = PPTX::Logic::Xfrm(oReader);
    }

    void CContentPart::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"r:id", sValue)) m_oId = SimpleTypes::CRelationshipId(sValue);
    }

    void CContentPart::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:contentPart ";
        if (m_oId.IsSet()) AppendEscapedAttribute(sOut, L"r:id", m_oId->GetValue());
        if (!m_oXfrm.IsSet())
        {
            sOut += L" />";
            return;
        }
        sOut += L'>';
        sOut += m_oXfrm->ToXmlText();
        sOut += L"</w:contentPart>";
    }

    OOX::EElementType CContentPart::ElementKind() const { return et_Logic_CContentPart; }

    // ---------------------------------------------------------------------
    // w:bgPict
    // ---------------------------------------------------------------------
    CBgPict::CBgPict(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CBgPict::~CBgPict() = default;

    void CBgPict::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:bgcolor")
                                 m_oBgColor = SimpleTypes::CHexColor<0>(sValue);
                             else if (sName == L"w:background")
                                 m_sBackground = sValue;
                             return true;
                         });
    }

    void CBgPict::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:background")
                LoadAttributes(oReader);
            else if (sName == L"v:background")
                m_oBackground.AssignFromStream(oReader);
            else if (sName == L"w:binData")
            {
                m_oBinData.Reset();
                if (!oReader.IsValid()) continue;
                CBinData* pData = new CBinData(static_cast<OOX::Document*>(nullptr));
                m_oBinData.AttachElement(pData);
                pData->ReadStream(oReader);
            }
        }
    }
}
