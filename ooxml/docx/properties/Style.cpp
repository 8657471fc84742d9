#include "ooxml/docx/properties/Style.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/tables/TableProperties.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    namespace
    {
        namespace C = Logic::Children;

        const Attr::Entry<CStyle> kStyleAttrs[] = {
            Attr::Bind<CStyle, &CStyle::m_oCustomStyle>(L"w:customStyle"),
            Attr::Bind<CStyle, &CStyle::m_oDefault>(L"w:default"),
            Attr::Bind<CStyle, &CStyle::m_sStyleId>(L"w:styleId"),
            Attr::Bind<CStyle, &CStyle::m_oType>(L"w:type"),
        };

        const C::Entry<CStyle> kStyle[] = {
            C::Holder<CStyle, &CStyle::m_oAliases>(L"w:aliases"),
            C::Holder<CStyle, &CStyle::m_oAutoRedefine>(L"w:autoRedefine"),
            C::Holder<CStyle, &CStyle::m_oBasedOn>(L"w:basedOn"),
            C::Holder<CStyle, &CStyle::m_oHidden>(L"w:hidden"),
            C::Holder<CStyle, &CStyle::m_oLink>(L"w:link"),
            C::Holder<CStyle, &CStyle::m_oLocked>(L"w:locked"),
            C::Holder<CStyle, &CStyle::m_oName>(L"w:name"),
            C::Holder<CStyle, &CStyle::m_oNext>(L"w:next"),
            C::Holder<CStyle, &CStyle::m_oPersonal>(L"w:personal"),
            C::Holder<CStyle, &CStyle::m_oPersonalCompose>(L"w:personalCompose"),
            C::Holder<CStyle, &CStyle::m_oPersonalReply>(L"w:personalReply"),
            C::Element<CStyle, &CStyle::m_oParPr>(L"w:pPr"),
            C::Holder<CStyle, &CStyle::m_oQFormat>(L"w:qFormat"),
            C::Element<CStyle, &CStyle::m_oRunPr>(L"w:rPr"),
            C::Holder<CStyle, &CStyle::m_oRsid>(L"w:rsid"),
            C::Holder<CStyle, &CStyle::m_oSemiHidden>(L"w:semiHidden"),
            C::Element<CStyle, &CStyle::m_oTblPr>(L"w:tblPr"),
            C::ElementList<CStyle, &CStyle::m_arrTblStylePr>(L"w:tblStylePr"),
            C::Element<CStyle, &CStyle::m_oTcPr>(L"w:tcPr"),
            C::Element<CStyle, &CStyle::m_oTrPr>(L"w:trPr"),
            C::Holder<CStyle, &CStyle::m_oUiPriority>(L"w:uiPriority"),
            C::Holder<CStyle, &CStyle::m_oUnhideWhenUsed>(L"w:unhideWhenUsed"),
        };

        const C::CIndex<CStyle>& StyleIndex()
        {
            static const C::CIndex<CStyle> index(kStyle);
            return index;
        }
    }

    CStyle::CStyle(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CStyle::CStyle(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CStyle::CStyle(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CStyle::CStyle(const CStyle& other) = default;
    CStyle& CStyle::operator=(const CStyle& other) = default;
    CStyle::~CStyle() = default;

    void CStyle::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CStyle>(oReader, *this, kStyleAttrs, false);
    }

    void CStyle::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        C::ReadStream(*this, oReader, StyleIndex());
    }

    void CStyle::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:style") return;
        Attr::ReadNode<CStyle>(oNode, *this, kStyleAttrs);
        C::ReadNode<CStyle>(*this, oNode, kStyle);
    }

    void CStyle::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:style ";
        AppendAttributes<CStyle>(sOut, *this, kStyleAttrs);
        sOut += L'>';
        C::Write<CStyle>(*this, sOut, kStyle);
        sOut += L"</w:style>";
    }
}
