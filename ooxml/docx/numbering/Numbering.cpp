#include "ooxml/docx/numbering/Numbering.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/docx/logic/Pict.h"
#include "ooxml/docx/properties/HolderImpl.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes::Word
{
    template class CValueHolder<SimpleTypes::CMultiLevelType<2>>;

    namespace
    {
        using Attr::Bind;
        const Attr::Entry<CLevelText> kLevelText[] = {
            Bind<CLevelText, &CLevelText::m_oNull>(L"w:null"),
            Bind<CLevelText, &CLevelText::m_sVal>(L"w:val"),
        };
        const Attr::Entry<CLvlLegacy> kLvlLegacy[] = {
            Bind<CLvlLegacy, &CLvlLegacy::m_oLegacy>(L"w:legacy"),
            Bind<CLvlLegacy, &CLvlLegacy::m_oLegacyIndent>(L"w:legacyIndent"),
            Bind<CLvlLegacy, &CLvlLegacy::m_oLegacySpace>(L"w:legacySpace"),
        };
    }

    DOCX_TABLE_HOLDER_IMPL(CLevelText, kLevelText, false, true)
    DOCX_TABLE_HOLDER_IMPL(CLvlLegacy, kLvlLegacy, false, true)
}

namespace OOX::Numbering
{
    using namespace Logic::AttrSupport;

    namespace
    {
        namespace C = Logic::Children;

        template<class H>
        const C::CIndex<H>& IndexOf(std::span<const C::Entry<H>> table)
        {
            static const C::CIndex<H> index(table);
            return index;
        }

        // ---- w:lvl ----
        const Attr::Entry<CLvl> kLvlAttrs[] = {
            Attr::Bind<CLvl, &CLvl::m_oIlvl>(L"w:ilvl"),
            Attr::Bind<CLvl, &CLvl::m_oTentative>(L"w:tentative"),
            Attr::Bind<CLvl, &CLvl::m_oTplc>(L"w:tplc"),
        };
        const C::Entry<CLvl> kLvl[] = {
            C::Holder<CLvl, &CLvl::m_oIsLgl>(L"w:isLgl"),
            C::Holder<CLvl, &CLvl::m_oLegacy>(L"w:legacy"),
            C::Holder<CLvl, &CLvl::m_oLvlJc>(L"w:lvlJc"),
            C::Holder<CLvl, &CLvl::m_oLvlPicBulletId>(L"w:lvlPicBulletId"),
            C::Holder<CLvl, &CLvl::m_oLvlRestart>(L"w:lvlRestart"),
            C::Holder<CLvl, &CLvl::m_oLvlText>(L"w:lvlText"),
            C::Holder<CLvl, &CLvl::m_oNumFmt>(L"w:numFmt"),
            C::Element<CLvl, &CLvl::m_oPPr>(L"w:pPr"),
            C::Holder<CLvl, &CLvl::m_oPStyle>(L"w:pStyle"),
            C::Element<CLvl, &CLvl::m_oRPr>(L"w:rPr"),
            C::Holder<CLvl, &CLvl::m_oStart>(L"w:start"),
            C::Holder<CLvl, &CLvl::m_oSuffix>(L"w:suff"),
        };

        // ---- w:abstractNum ----
        const Attr::Entry<CAbstractNum> kAbstractNumAttrs[] = {
            Attr::Bind<CAbstractNum, &CAbstractNum::m_oAbstractNumId>(L"w:abstractNumId"),
            Attr::BindReadOnly<CAbstractNum, &CAbstractNum::m_oAbstractNumId>(L"w:listDefId"),
        };
        const C::Entry<CAbstractNum> kAbstractNum[] = {
            C::Holder<CAbstractNum, &CAbstractNum::m_oMultiLevelType>(L"w:multiLevelType"),
            C::StreamAlias<CAbstractNum, &CAbstractNum::m_oMultiLevelType>(L"w:plt"),
            C::Holder<CAbstractNum, &CAbstractNum::m_oName>(L"w:name"),
            C::Holder<CAbstractNum, &CAbstractNum::m_oNsid>(L"w:nsid"),
            C::Holder<CAbstractNum, &CAbstractNum::m_oNumStyleLink>(L"w:numStyleLink"),
            C::Holder<CAbstractNum, &CAbstractNum::m_oStyleLink>(L"w:styleLink"),
            C::Holder<CAbstractNum, &CAbstractNum::m_oTmpl>(L"w:tmpl"),
            C::ElementList<CAbstractNum, &CAbstractNum::m_arrLvl>(L"w:lvl"),
        };

        // ---- w:lvlOverride ----
        const Attr::Entry<CNumLvl> kNumLvlAttrs[] = {
            Attr::Bind<CNumLvl, &CNumLvl::m_oIlvl>(L"w:ilvl"),
        };
        const C::Entry<CNumLvl> kNumLvl[] = {
            C::Element<CNumLvl, &CNumLvl::m_oLvl>(L"w:lvl"),
            C::Holder<CNumLvl, &CNumLvl::m_oStartOverride>(L"w:startOverride"),
        };

        // ---- w:num ----
        const Attr::Entry<CNum> kNumAttrs[] = {
            Attr::Bind<CNum, &CNum::m_oNumId>(L"w:numId"),
            Attr::BindReadOnly<CNum, &CNum::m_oNumId>(L"w:ilfo"),
        };
        const C::Entry<CNum> kNum[] = {
            C::Holder<CNum, &CNum::m_oAbstractNumId>(L"w:abstractNumId"),
            C::Alias<CNum, &CNum::m_oAbstractNumId>(L"w:ilst"),
            C::ElementList<CNum, &CNum::m_arrLvlOverride>(L"w:lvlOverride"),
        };

        // ---- w:numPicBullet ----
        const Attr::Entry<CNumPicBullet> kNumPicBulletAttrs[] = {
            Attr::Bind<CNumPicBullet, &CNumPicBullet::m_oNumPicBulletId>(L"w:numPicBulletId"),
            // The Word 2003 name of the identifier: without it a flat
            // document's picture bullets would be left out.
            Attr::BindReadOnly<CNumPicBullet, &CNumPicBullet::m_oNumPicBulletId>(L"w:listPicBulletId"),
        };
        const C::Entry<CNumPicBullet> kNumPicBullet[] = {
            C::Element<CNumPicBullet, &CNumPicBullet::m_oDrawing>(L"w:drawing"),
            C::Element<CNumPicBullet, &CNumPicBullet::m_oVmlDrawing>(L"w:pict"),
        };

        // "<" + tag + " " + the attributes + ">" + the children + "</" + tag
        // + ">".
        template<class H>
        void WriteElement(const H& h, std::wstring& sOut, std::wstring_view sTag, std::span<const Attr::Entry<H>> attrs,
                          std::span<const C::Entry<H>> children)
        {
            sOut += L'<';
            sOut.append(sTag);
            sOut += L' ';
            AppendAttributes<H>(sOut, h, attrs);
            sOut += L'>';
            C::Write<H>(h, sOut, children);
            sOut += L"</";
            sOut.append(sTag);
            sOut += L'>';
        }

        template<class H>
        bool NameIs(XmlUtils::CXmlNode& oNode, const wchar_t* sFirst, const wchar_t* sSecond = nullptr)
        {
            const std::wstring sName = oNode.GetName();
            return sName == sFirst || (sSecond && sName == sSecond);
        }
    }

#define DOCX_NUMBERING_ELEMENT_IMPL(Name, Attrs, Children)                                                             \
    Name::Name(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}                               \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::~Name() = default;                                                                                           \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, Attrs, false);                                                      \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        C::ReadStream(*this, oReader, IndexOf<Name>(Children));                                                        \
    }

    DOCX_NUMBERING_ELEMENT_IMPL(CLvl, kLvlAttrs, kLvl)
    CLvl::CLvl(const CLvl& other) = default;
    CLvl& CLvl::operator=(const CLvl& other) = default;
    void CLvl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!NameIs<CLvl>(oNode, L"w:lvl")) return;
        Attr::ReadNode<CLvl>(oNode, *this, kLvlAttrs);
        C::ReadNode<CLvl>(*this, oNode, kLvl);
    }
    void CLvl::AppendXmlText(std::wstring& sOut) const { WriteElement<CLvl>(*this, sOut, L"w:lvl", kLvlAttrs, kLvl); }
    OOX::EElementType CLvl::ElementKind() const { return et_Numbering_CLvl; }

    DOCX_NUMBERING_ELEMENT_IMPL(CAbstractNum, kAbstractNumAttrs, kAbstractNum)
    CAbstractNum::CAbstractNum(const CAbstractNum& other) = default;
    CAbstractNum& CAbstractNum::operator=(const CAbstractNum& other) = default;
    void CAbstractNum::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!NameIs<CAbstractNum>(oNode, L"w:abstractNum", L"w:listDef")) return;
        Attr::ReadNode<CAbstractNum>(oNode, *this, kAbstractNumAttrs);
        C::ReadNode<CAbstractNum>(*this, oNode, kAbstractNum);
    }
    void CAbstractNum::AppendXmlText(std::wstring& sOut) const
    {
        WriteElement<CAbstractNum>(*this, sOut, L"w:abstractNum", kAbstractNumAttrs, kAbstractNum);
    }
    OOX::EElementType CAbstractNum::ElementKind() const { return et_Numbering_CAbstractNum; }

    void CAbstractNum::CopyTo(CAbstractNum* pTarget) const
    {
        if (!pTarget) return;
        pTarget->m_oAbstractNumId = m_oAbstractNumId;
        pTarget->m_oMultiLevelType = m_oMultiLevelType;
        pTarget->m_oName = m_oName;
        pTarget->m_oNsid = m_oNsid;
        pTarget->m_oNumStyleLink = m_oNumStyleLink;
        pTarget->m_oStyleLink = m_oStyleLink;
        pTarget->m_oTmpl = m_oTmpl;
        for (const CLvl* pLevel : m_arrLvl)
            pTarget->m_arrLvl.push_back(pLevel ? new CLvl(*pLevel) : nullptr);
    }

    DOCX_NUMBERING_ELEMENT_IMPL(CNumLvl, kNumLvlAttrs, kNumLvl)
    CNumLvl::CNumLvl(const CNumLvl& other) = default;
    CNumLvl& CNumLvl::operator=(const CNumLvl& other) = default;
    void CNumLvl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!NameIs<CNumLvl>(oNode, L"w:lvlOverride")) return;
        Attr::ReadNode<CNumLvl>(oNode, *this, kNumLvlAttrs);
        C::ReadNode<CNumLvl>(*this, oNode, kNumLvl);
    }
    void CNumLvl::AppendXmlText(std::wstring& sOut) const
    {
        WriteElement<CNumLvl>(*this, sOut, L"w:lvlOverride", kNumLvlAttrs, kNumLvl);
    }
    OOX::EElementType CNumLvl::ElementKind() const { return et_Numbering_CNumLvl; }

    DOCX_NUMBERING_ELEMENT_IMPL(CNum, kNumAttrs, kNum)
    CNum::CNum(const CNum& other) = default;
    CNum& CNum::operator=(const CNum& other) = default;
    void CNum::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!NameIs<CNum>(oNode, L"w:num", L"w:list")) return;
        Attr::ReadNode<CNum>(oNode, *this, kNumAttrs);
        C::ReadNode<CNum>(*this, oNode, kNum);
    }
    void CNum::AppendXmlText(std::wstring& sOut) const { WriteElement<CNum>(*this, sOut, L"w:num", kNumAttrs, kNum); }
    OOX::EElementType CNum::ElementKind() const { return et_Numbering_CNum; }

    DOCX_NUMBERING_ELEMENT_IMPL(CNumPicBullet, kNumPicBulletAttrs, kNumPicBullet)
    void CNumPicBullet::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CNumPicBullet>(oNode, *this, kNumPicBulletAttrs);
        C::ReadNode<CNumPicBullet>(*this, oNode, kNumPicBullet);
    }
    void CNumPicBullet::AppendXmlText(std::wstring& sOut) const
    {
        if (!m_oNumPicBulletId.IsSet()) return;
        sOut += L"<w:numPicBullet w:numPicBulletId=\"";
        sOut += std::to_wstring(*m_oNumPicBulletId);
        sOut += L"\">";
        C::Write<CNumPicBullet>(*this, sOut, kNumPicBullet);
        sOut += L"</w:numPicBullet>";
    }
    OOX::EElementType CNumPicBullet::ElementKind() const { return et_Numbering_CNumPicBullet; }

#undef DOCX_NUMBERING_ELEMENT_IMPL
}
