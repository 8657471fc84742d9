#include "ooxml/docx/logic/Background.h"

#include "ooxml/docx/logic/AttrSupport.h"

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

    CBackground::~CBackground() = default;

    void CBackground::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CBackground>(oReader, *this, kBackground, false);
    }

    void CBackground::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (!oReader.IsEmptyNode()) SkipNotReadYet(oReader);
    }

    void CBackground::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<CBackground>(oNode, *this, kBackground); }
}
