#include "ooxml/docx/logic/Background.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/vml/VmlElements.h"

namespace OOX::Logic
{
    namespace
    {
        namespace Attr = ComplexTypes::Attr;
        const Attr::Entry<CBackground> kBackground[] = {
            Attr::Bind<CBackground, &CBackground::m_oColor>(L"w:color"),
            Attr::Bind<CBackground, &CBackground::m_oThemeColor>(L"w:themeColor"),
            Attr::Bind<CBackground, &CBackground::m_oThemeShade>(L"w:themeShade"),
            Attr::Bind<CBackground, &CBackground::m_oThemeTint>(L"w:themeTint"),
        };
    }

    CBackground::CBackground(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CBackground::CBackground(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CBackground::CBackground(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CBackground::~CBackground() = default;

    void CBackground::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CBackground>(oReader, *this, kBackground, false);
    }

    void CBackground::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:drawing")
                m_oDrawing.AssignFromStream(oReader);
            else if (sName == L"v:background")
                m_oBackground.AssignFromStream(oReader);
        }
    }

    void CBackground::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<CBackground>(oNode, *this, kBackground); }

    void CBackground::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:background ";
        AttrSupport::AppendAttributes<CBackground>(sOut, *this, kBackground);
        // The drawing, or without one the VML background; an element whose
        // content writes nothing (a class read by a model not built here) is
        // written empty, so that writing again gives the same text.
        std::wstring sContent;
        if (m_oDrawing.IsSet())
            m_oDrawing->AppendXmlText(sContent);
        else if (m_oBackground.IsSet())
            m_oBackground->AppendXmlText(sContent);
        if (sContent.empty())
            sOut += L"/>";
        else
        {
            sOut += L'>';
            sOut += sContent;
            sOut += L"</w:background>";
        }
    }
}
