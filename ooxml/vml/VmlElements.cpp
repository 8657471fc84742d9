#include "ooxml/vml/VmlElements.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/TxbxContent.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Vml
{
    using namespace OOX::Logic::AttrSupport;

    void SkipVmlElement(XmlUtils::CXmlLiteReader& oReader)
    {
        OOX::Logic::LogNotReadYet(oReader.GetName());
        SkipToEnd(oReader);
    }

    // ---------------------------------------------------------------------
    // v:background
    // ---------------------------------------------------------------------
    void CBackground::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"o:targetscreensize") return true;
                             m_oTargetScreenSize = SimpleTypes::CScreenSize<3>(sValue);
                             return false;
                         });
    }

    void CBackground::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipVmlElement(oReader);
    }

    // ---------------------------------------------------------------------
    // v:textbox
    // ---------------------------------------------------------------------
    CTextbox::CTextbox(OOX::Document* pMainDocument) : OOX::WritingElement(pMainDocument) {}
    CTextbox::CTextbox(XmlUtils::CXmlLiteReader& oReader) : OOX::WritingElement(nullptr) { ReadStream(oReader); }
    CTextbox::CTextbox(XmlUtils::CXmlNode& oNode) : OOX::WritingElement(nullptr) { ReadNode(oNode); }
    CTextbox::~CTextbox() = default;

    void CTextbox::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        OOX::Logic::CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring sLocal = XmlUtils::GetNameNoNS(oReader.GetName());
            if (sLocal == L"txbxContent")
            {
                OOX::Logic::CTxbxContent* pContent = new OOX::Logic::CTxbxContent(m_pMainDocument);
                m_oTxtbxContent.AttachElement(pContent);
                pContent->ReadStream(oReader);
            }
            else if (sLocal == L"div")
                m_sDiv = oReader.GetText3();
        }
    }

    void CTextbox::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<v:textbox>";
        if (m_oTxtbxContent.IsSet()) m_oTxtbxContent->AppendXmlText(sOut);
        if (m_sDiv.IsSet())
        {
            sOut += L"<div>";
            NSCommon::AppendEscapedXmlChars(sOut, *m_sDiv);
            sOut += L"</div>";
        }
        sOut += L"</v:textbox>";
    }
}

namespace OOX::VmlOffice
{
    using namespace OOX::Logic::AttrSupport;

    void CStrokeChild::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring& sName = oReader.GetName();
        if (sName == L"o:bottom")
            m_eType = et_o_bottom;
        else if (sName == L"o:column")
            m_eType = et_o_column;
        else if (sName == L"o:left")
            m_eType = et_o_left;
        else if (sName == L"o:right")
            m_eType = et_o_right;
        else if (sName == L"o:top")
            m_eType = et_o_top;
        OOX::Vml::SkipVmlElement(oReader);
    }

    void CInk::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"annotation")
                                 m_oAnnotation = SimpleTypes::CTrueFalse<0>(sValue);
                             else if (sName == L"contentType")
                                 m_oContentType = SimpleTypes::CContentType(sValue);
                             else if (sName == L"i")
                                 m_sI = sValue;
                             return true;
                         });
    }

    void CInk::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }
}
