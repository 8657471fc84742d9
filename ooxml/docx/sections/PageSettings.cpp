#include "ooxml/docx/sections/PageSettings.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/properties/HolderImpl.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        namespace C = Children;

        const Attr::Entry<CPageBorders> kPageBordersAttrs[] = {
            Attr::Bind<CPageBorders, &CPageBorders::m_oDisplay>(L"w:display"),
            Attr::Bind<CPageBorders, &CPageBorders::m_oOffsetFrom>(L"w:offsetFrom"),
            Attr::Bind<CPageBorders, &CPageBorders::m_oZOrder>(L"w:zOrder"),
        };
        const C::Entry<CPageBorders> kPageBorders[] = {
            C::Holder<CPageBorders, &CPageBorders::m_oBottom>(L"w:bottom"),
            C::Holder<CPageBorders, &CPageBorders::m_oLeft>(L"w:left"),
            C::Holder<CPageBorders, &CPageBorders::m_oRight>(L"w:right"),
            C::Holder<CPageBorders, &CPageBorders::m_oTop>(L"w:top"),
        };
        const C::CIndex<CPageBorders>& PageBordersIndex()
        {
            static const C::CIndex<CPageBorders> index(kPageBorders);
            return index;
        }

        // Read in any order, written in this one.
        const Attr::Entry<CColumns> kColumnsAttrs[] = {
            Attr::Bind<CColumns, &CColumns::m_oNum>(L"w:num"),
            Attr::BindOnOffDigit<CColumns, &CColumns::m_oSep>(L"w:sep"),
            Attr::BindWholeTwips<CColumns, &CColumns::m_oSpace>(L"w:space"),
            Attr::BindOnOffDigit<CColumns, &CColumns::m_oEqualWidth>(L"w:equalWidth"),
        };
        const C::Entry<CColumns> kColumns[] = {
            C::HolderList<CColumns, &CColumns::m_arrColumns>(L"w:col"),
        };
        const C::CIndex<CColumns>& ColumnsIndex()
        {
            static const C::CIndex<CColumns> index(kColumns);
            return index;
        }

        template<class H>
        constexpr C::Entry<H> kNoteProps[] = {
            C::Holder<H, &H::m_oNumFmt>(L"w:numFmt"),
            C::Holder<H, &H::m_oNumRestart>(L"w:numRestart"),
            C::Holder<H, &H::m_oNumStart>(L"w:numStart"),
            C::Holder<H, &H::m_oPos>(L"w:pos"),
        };
        template<class H>
        const C::CIndex<H>& NotePropsIndex()
        {
            static const C::CIndex<H> index(kNoteProps<H>);
            return index;
        }
    }

    // ---- w:pgBorders ----
    CPageBorders::CPageBorders(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CPageBorders::CPageBorders(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CPageBorders::~CPageBorders() = default;
    void CPageBorders::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CPageBorders>(oReader, *this, kPageBordersAttrs, false);
    }
    void CPageBorders::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        C::ReadStream(*this, oReader, PageBordersIndex());
    }
    void CPageBorders::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CPageBorders>(oNode, *this, kPageBordersAttrs);
        C::ReadNode<CPageBorders>(*this, oNode, kPageBorders);
    }
    void CPageBorders::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:pgBorders ";
        AppendAttributes<CPageBorders>(sOut, *this, kPageBordersAttrs);
        sOut += L'>';
        C::Write<CPageBorders>(*this, sOut, kPageBorders);
        sOut += L"</w:pgBorders>";
    }
    OOX::EElementType CPageBorders::ElementKind() const { return et_Logic_CPageBorders; }

    // ---- w:cols ----
    CColumns::CColumns(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CColumns::CColumns(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CColumns::~CColumns() = default;
    void CColumns::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CColumns>(oReader, *this, kColumnsAttrs, false);
    }
    void CColumns::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        C::ReadStream(*this, oReader, ColumnsIndex());
    }
    void CColumns::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CColumns>(oNode, *this, kColumnsAttrs);
        C::ReadNode<CColumns>(*this, oNode, kColumns);
    }
    void CColumns::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:cols ";
        AppendAttributes<CColumns>(sOut, *this, kColumnsAttrs);
        sOut += L'>';
        C::Write<CColumns>(*this, sOut, kColumns);
        sOut += L"</w:cols>";
    }
    OOX::EElementType CColumns::ElementKind() const { return et_Logic_CColumns; }

    // ---- note properties ----
#define DOCX_NOTE_PROPS_IMPL(Name, sTag, eKind)                                                                        \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }                                             \
    Name::Name(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }                                                         \
    Name::~Name() = default;                                                                                           \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        C::ReadStream(*this, oReader, NotePropsIndex<Name>());                                                         \
    }                                                                                                                  \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { C::ReadNode<Name>(*this, oNode, kNoteProps<Name>); }              \
    void Name::AppendXmlText(std::wstring& sOut) const                                                                 \
    {                                                                                                                  \
        sOut += L"<" sTag L">";                                                                                        \
        C::Write<Name>(*this, sOut, kNoteProps<Name>);                                                                 \
        sOut += L"</" sTag L">";                                                                                       \
    }                                                                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_NOTE_PROPS_IMPL(CFtnProps, L"w:footnotePr", et_w_footnotePr)
    DOCX_NOTE_PROPS_IMPL(CEdnProps, L"w:endnotePr", et_w_endnotePr)
#undef DOCX_NOTE_PROPS_IMPL
}
