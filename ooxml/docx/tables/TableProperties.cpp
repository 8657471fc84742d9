#include "ooxml/docx/tables/TableProperties.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        namespace C = Children;

        // The side names of cell borders and margins: taken only while the
        // logical side is unset.
        template<class H, auto Member>
        void StreamIfUnset(H& h, XmlUtils::CXmlLiteReader& r)
        {
            if (!(h.*Member).IsSet()) (h.*Member).AssignFromStream(r);
        }
        template<class H, auto Member>
        constexpr C::Entry<H> SideAlias(std::wstring_view name)
        {
            return C::Entry<H>{name,    &StreamIfUnset<H, Member>, &C::NodeAssign<H, Member>,
                               nullptr, &C::IsSet<H, Member>,      C::kNodeIfUnset};
        }

        template<class H>
        const C::CIndex<H>& IndexOf(std::span<const C::Entry<H>> table)
        {
            static const C::CIndex<H> index(table);
            return index;
        }

        // ---- tables of children, in the order of writing ----
        using TB = CTblBorders;
        const C::Entry<TB> kTblBorders[] = {
            C::Holder<TB, &TB::m_oBottom>(L"w:bottom"),
            C::Holder<TB, &TB::m_oEnd>(L"w:end"),
            C::Holder<TB, &TB::m_oInsideH>(L"w:insideH"),
            C::Holder<TB, &TB::m_oInsideV>(L"w:insideV"),
            C::Holder<TB, &TB::m_oStart>(L"w:start"),
            C::Holder<TB, &TB::m_oTop>(L"w:top"),
            C::Alias<TB, &TB::m_oEnd>(L"w:right", C::kNodeIfUnset),
            C::Alias<TB, &TB::m_oStart>(L"w:left", C::kNodeIfUnset),
        };

        using TM = CTblCellMar;
        const C::Entry<TM> kTblCellMar[] = {
            C::Holder<TM, &TM::m_oBottom>(L"w:bottom"),
            C::Holder<TM, &TM::m_oEnd>(L"w:end"),
            C::Holder<TM, &TM::m_oStart>(L"w:start"),
            C::Holder<TM, &TM::m_oTop>(L"w:top"),
            C::Alias<TM, &TM::m_oEnd>(L"w:right", C::kNodeIfUnset),
            C::Alias<TM, &TM::m_oStart>(L"w:left", C::kNodeIfUnset),
        };

        using TP = CTableProperty;
        const C::Entry<TP> kTableProperty[] = {
            C::Holder<TP, &TP::m_oBidiVisual>(L"w:bidiVisual"),
            C::Holder<TP, &TP::m_oJc>(L"w:jc"),
            C::Holder<TP, &TP::m_oShade>(L"w:shd"),
            C::Element<TP, &TP::m_oTblBorders>(L"w:tblBorders"),
            C::Holder<TP, &TP::m_oTblCaption>(L"w:tblCaption"),
            C::Element<TP, &TP::m_oTblCellMar>(L"w:tblCellMar"),
            C::Holder<TP, &TP::m_oTblCellSpacing>(L"w:tblCellSpacing"),
            C::Holder<TP, &TP::m_oTblDescription>(L"w:tblDescription"),
            C::Holder<TP, &TP::m_oTblInd>(L"w:tblInd"),
            C::Holder<TP, &TP::m_oTblLayout>(L"w:tblLayout"),
            C::Holder<TP, &TP::m_oTblLook>(L"w:tblLook"),
            C::Holder<TP, &TP::m_oTblOverlap>(L"w:tblOverlap"),
            C::Holder<TP, &TP::m_oTblpPr>(L"w:tblpPr"),
            C::Element<TP, &TP::m_oTblPrChange>(L"w:tblPrChange", C::kNotInChange),
            C::Holder<TP, &TP::m_oTblStyle>(L"w:tblStyle"),
            C::Holder<TP, &TP::m_oTblStyleColBandSize>(L"w:tblStyleColBandSize"),
            C::Holder<TP, &TP::m_oTblStyleRowBandSize>(L"w:tblStyleRowBandSize"),
            C::Holder<TP, &TP::m_oTblW>(L"w:tblW"),
        };

        const C::Entry<CTblGrid> kTblGrid[] = {
            C::Element<CTblGrid, &CTblGrid::m_oTblGridChange>(L"w:tblGridChange", C::kNotInChange),
            C::HolderList<CTblGrid, &CTblGrid::m_arrGridCol>(L"w:gridCol"),
        };

        using TX = CTblPrEx;
        const C::Entry<TX> kTblPrEx[] = {
            C::Holder<TX, &TX::m_oJc>(L"w:jc"),
            C::Holder<TX, &TX::m_oShd>(L"w:shd"),
            C::Element<TX, &TX::m_oTblBorders>(L"w:tblBorders"),
            C::Element<TX, &TX::m_oTblCellMar>(L"w:tblCellMar"),
            C::Holder<TX, &TX::m_oTblCellSpacing>(L"w:tblCellSpacing"),
            C::Holder<TX, &TX::m_oTblInd>(L"w:tblInd"),
            C::Holder<TX, &TX::m_oTblLayout>(L"w:tblLayout"),
            C::Holder<TX, &TX::m_oTblLook>(L"w:tblLook"),
            C::Element<TX, &TX::m_oTblPrExChange>(L"w:tblPrExChange", C::kNotInChange),
            C::Holder<TX, &TX::m_oTblW>(L"w:tblW"),
        };

        using TR = CTableRowProperties;
        const C::Entry<TR> kRowProperties[] = {
            C::Holder<TR, &TR::m_oCantSplit>(L"w:cantSplit"),
            C::Holder<TR, &TR::m_oCnfStyle>(L"w:cnfStyle"),
            C::Holder<TR, &TR::m_oDel>(L"w:del"),
            C::Holder<TR, &TR::m_oDivId>(L"w:divId"),
            C::Holder<TR, &TR::m_oGridAfter>(L"w:gridAfter"),
            C::Holder<TR, &TR::m_oGridBefore>(L"w:gridBefore"),
            C::Holder<TR, &TR::m_oHidden>(L"w:hidden"),
            C::Holder<TR, &TR::m_oIns>(L"w:ins"),
            C::Holder<TR, &TR::m_oJc>(L"w:jc"),
            C::Holder<TR, &TR::m_oTblCellSpacing>(L"w:tblCellSpacing"),
            C::Holder<TR, &TR::m_oTblHeader>(L"w:tblHeader"),
            C::Holder<TR, &TR::m_oTrHeight>(L"w:trHeight"),
            C::Element<TR, &TR::m_oTrPrChange>(L"w:trPrChange", C::kNotInChange),
            C::Holder<TR, &TR::m_oWAfter>(L"w:wAfter"),
            C::Holder<TR, &TR::m_oWBefore>(L"w:wBefore"),
        };

        using CB = CTcBorders;
        const C::Entry<CB> kTcBorders[] = {
            C::Holder<CB, &CB::m_oBottom>(L"w:bottom"),   C::Holder<CB, &CB::m_oEnd>(L"w:end"),
            C::Holder<CB, &CB::m_oInsideH>(L"w:insideH"), C::Holder<CB, &CB::m_oInsideV>(L"w:insideV"),
            C::Holder<CB, &CB::m_oStart>(L"w:start"),     C::Holder<CB, &CB::m_oTL2BR>(L"w:tl2br"),
            C::Holder<CB, &CB::m_oTop>(L"w:top"),         C::Holder<CB, &CB::m_oTR2BL>(L"w:tr2bl"),
            SideAlias<CB, &CB::m_oEnd>(L"w:right"),       SideAlias<CB, &CB::m_oStart>(L"w:left"),
        };

        using CM = CTcMar;
        const C::Entry<CM> kTcMar[] = {
            C::Holder<CM, &CM::m_oBottom>(L"w:bottom"), C::Holder<CM, &CM::m_oEnd>(L"w:end"),
            C::Holder<CM, &CM::m_oStart>(L"w:start"),   C::Holder<CM, &CM::m_oTop>(L"w:top"),
            SideAlias<CM, &CM::m_oEnd>(L"w:right"),     SideAlias<CM, &CM::m_oStart>(L"w:left"),
        };

        const C::Entry<CHeaders> kHeaders[] = {
            C::HolderList<CHeaders, &CHeaders::m_arrHeaders>(L"w:header"),
        };

        // The older lower-case merge names come first, so that the DOM
        // reader prefers them.
        using TC = CTableCellProperties;
        const C::Entry<TC> kCellProperties[] = {
            C::Holder<TC, &TC::m_oCellDel>(L"w:cellDel"),
            C::Holder<TC, &TC::m_oCellIns>(L"w:cellIns"),
            C::Holder<TC, &TC::m_oCellMerge>(L"w:cellMerge"),
            C::Holder<TC, &TC::m_oCnfStyle>(L"w:cnfStyle"),
            C::Holder<TC, &TC::m_oGridSpan>(L"w:gridSpan"),
            C::Element<TC, &TC::m_oHeaders>(L"w:headers"),
            C::Holder<TC, &TC::m_oHideMark>(L"w:hideMark"),
            C::Alias<TC, &TC::m_oHMerge>(L"w:hmerge"),
            C::Holder<TC, &TC::m_oHMerge>(L"w:hMerge", C::kNodeIfUnset),
            C::Holder<TC, &TC::m_oNoWrap>(L"w:noWrap"),
            C::Holder<TC, &TC::m_oShd>(L"w:shd"),
            C::Element<TC, &TC::m_oTcBorders>(L"w:tcBorders"),
            C::Holder<TC, &TC::m_oTcFitText>(L"w:tcFitText"),
            C::Element<TC, &TC::m_oTcMar>(L"w:tcMar"),
            C::Element<TC, &TC::m_oTcPrChange>(L"w:tcPrChange", C::kNotInChange),
            C::Holder<TC, &TC::m_oTcW>(L"w:tcW"),
            C::Holder<TC, &TC::m_oTextDirection>(L"w:textDirection"),
            C::Holder<TC, &TC::m_oVAlign>(L"w:vAlign"),
            C::Alias<TC, &TC::m_oVMerge>(L"w:vmerge"),
            C::Holder<TC, &TC::m_oVMerge>(L"w:vMerge", C::kNodeIfUnset),
        };

        using SP = CTableStyleProperties;
        const C::Entry<SP> kStyleProperties[] = {
            C::Element<SP, &SP::m_oParPr>(L"w:pPr"),   C::Element<SP, &SP::m_oRunPr>(L"w:rPr"),
            C::Element<SP, &SP::m_oTblPr>(L"w:tblPr"), C::Element<SP, &SP::m_oTcPr>(L"w:tcPr"),
            C::Element<SP, &SP::m_oTrPr>(L"w:trPr"),
        };
        const Attr::Entry<SP> kStylePropertiesAttrs[] = {
            Attr::Bind<SP, &SP::m_oType>(L"w:type"),
        };

        const Attr::Entry<CTblGridChange> kTblGridChangeAttrs[] = {
            Attr::Bind<CTblGridChange, &CTblGridChange::m_oId>(L"w:id"),
        };

        // The DOM reading of an element whose node must carry its name.
        template<class H>
        void ReadNamedNode(H& h, XmlUtils::CXmlNode& oNode, const wchar_t* sName, std::span<const C::Entry<H>> table)
        {
            if (oNode.GetName() == sName) C::ReadNode<H>(h, oNode, table);
        }

        template<class H>
        void WriteWrapped(const H& h, std::wstring& sOut, std::wstring_view sTag, std::span<const C::Entry<H>> table)
        {
            sOut += L'<';
            sOut.append(sTag);
            sOut += L'>';
            C::Write<H>(h, sOut, table);
            sOut += L"</";
            sOut.append(sTag);
            sOut += L'>';
        }
    }

    // ---- the property elements: constructors and operations ----
#define DOCX_PROPERTY_ELEMENT_IMPL(Name, sTag, Table, eKind)                                                           \
    Name::Name(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}                               \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::Name(const Name& other) = default;                                                                           \
    Name& Name::operator=(const Name& other) = default;                                                                \
    Name::~Name() = default;                                                                                           \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader) { C::ReadStream(*this, oReader, IndexOf<Name>(Table)); }  \
    void Name::AppendXmlText(std::wstring& sOut) const { WriteWrapped<Name>(*this, sOut, sTag, Table); }               \
    OOX::EElementType Name::ElementKind() const { return eKind; }

    DOCX_PROPERTY_ELEMENT_IMPL(CTblBorders, L"w:tblBorders", kTblBorders, et_Logic_CTblBorders)
    void CTblBorders::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tblBorders", kTblBorders);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTblCellMar, L"w:tblCellMar", kTblCellMar, et_Logic_CTblCellMar)
    void CTblCellMar::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tblCellMar", kTblCellMar);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTableProperty, L"w:tblPr", kTableProperty, et_Logic_CTableProperty)
    void CTableProperty::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tblPr", kTableProperty);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTblGrid, L"w:tblGrid", kTblGrid, et_Logic_CTblGrid)
    void CTblGrid::ReadNode(XmlUtils::CXmlNode& oNode) { C::ReadNode<CTblGrid>(*this, oNode, kTblGrid); }

    DOCX_PROPERTY_ELEMENT_IMPL(CTblPrEx, L"w:tblPrEx", kTblPrEx, et_Logic_CTblPrEx)
    void CTblPrEx::ReadNode(XmlUtils::CXmlNode& oNode) { C::ReadNode<CTblPrEx>(*this, oNode, kTblPrEx); }

    DOCX_PROPERTY_ELEMENT_IMPL(CTableRowProperties, L"w:trPr", kRowProperties, et_Logic_CTableRowProperties)
    void CTableRowProperties::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:trPr", kRowProperties);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTcBorders, L"w:tcBorders", kTcBorders, et_Logic_CTcBorders)
    void CTcBorders::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tcBorders", kTcBorders);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTcMar, L"w:tcMar", kTcMar, et_Logic_CTcMar)
    void CTcMar::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tcMar", kTcMar);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CHeaders, L"w:headers", kHeaders, et_Logic_CHeaders)
    void CHeaders::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:headers", kHeaders);
    }

    DOCX_PROPERTY_ELEMENT_IMPL(CTableCellProperties, L"w:tcPr", kCellProperties, et_Logic_CTableCellProperties)
    void CTableCellProperties::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNamedNode<std::remove_reference_t<decltype(*this)>>(*this, oNode, L"w:tcPr", kCellProperties);
    }
#undef DOCX_PROPERTY_ELEMENT_IMPL

    // ---- w:tblStylePr ----
    CTableStyleProperties::CTableStyleProperties(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument)
    {
    }
    CTableStyleProperties::CTableStyleProperties(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        ReadStream(oReader);
    }
    CTableStyleProperties::CTableStyleProperties(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)
    {
        ReadNode(oNode);
    }
    CTableStyleProperties::CTableStyleProperties(const CTableStyleProperties& other) = default;
    CTableStyleProperties& CTableStyleProperties::operator=(const CTableStyleProperties& other) = default;
    CTableStyleProperties::~CTableStyleProperties() = default;

    void CTableStyleProperties::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<SP>(oReader, *this, kStylePropertiesAttrs, true);
    }
    void CTableStyleProperties::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        C::ReadStream(*this, oReader, IndexOf<SP>(kStyleProperties));
    }
    void CTableStyleProperties::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:tblStylePr") return;
        Attr::ReadNode<SP>(oNode, *this, kStylePropertiesAttrs);
        C::ReadNode<SP>(*this, oNode, kStyleProperties);
    }
    void CTableStyleProperties::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:tblStylePr";
        if (m_oType.IsSet())
        {
            sOut += L" w:type=\"";
            sOut += m_oType->ValueToString();
            sOut += L'"';
        }
        sOut += L'>';
        C::Write<SP>(*this, sOut, kStyleProperties);
        sOut += L"</w:tblStylePr>";
    }
    OOX::EElementType CTableStyleProperties::ElementKind() const { return et_Logic_CTableStyleProperties; }

    // ---- the change marks ----
    namespace
    {
        template<class T>
        void MakePrevious(NSCommon::nullable<T>& oHolder)
        {
            T* pPrevious = new T(nullptr);
            pPrevious->m_bInChange = true;
            oHolder.AttachElement(pPrevious);
        }
    }

#define DOCX_PROPERTY_CHANGE_IMPL(Name, Member, sTag, sChild, bCheckName, eKind)                                       \
    namespace                                                                                                          \
    {                                                                                                                  \
        const Attr::Entry<Name> k##Name##Attrs[] = {                                                                   \
            Attr::Bind<Name, &Name::m_sAuthor>(L"w:author"),                                                           \
            Attr::Bind<Name, &Name::m_oDate>(L"w:date"),                                                               \
            Attr::Bind<Name, &Name::m_oId>(L"w:id"),                                                                   \
            Attr::Bind<Name, &Name::m_sUserId>(L"qsuserid"),                                                           \
        };                                                                                                             \
    }                                                                                                                  \
    Name::Name(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}                               \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)                                            \
    {                                                                                                                  \
        MakePrevious(Member);                                                                                          \
        ReadStream(oReader);                                                                                           \
    }                                                                                                                  \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)                                                    \
    {                                                                                                                  \
        MakePrevious(Member);                                                                                          \
        ReadNode(oNode);                                                                                               \
    }                                                                                                                  \
    Name::Name(const Name& other) = default;                                                                           \
    Name& Name::operator=(const Name& other) = default;                                                                \
    Name::~Name() = default;                                                                                           \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, k##Name##Attrs, false);                                             \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        if (oReader.IsEmptyNode()) return;                                                                             \
        const int nDepth = oReader.GetDepth();                                                                         \
        while (oReader.ReadNextSiblingNode(nDepth))                                                                    \
            if (oReader.GetName() == sChild && Member.IsSet()) Member->ReadStream(oReader);                            \
    }                                                                                                                  \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode)                                                                     \
    {                                                                                                                  \
        if (bCheckName && oNode.GetName() != sTag) return;                                                             \
        Attr::ReadNode<Name>(oNode, *this, k##Name##Attrs);                                                            \
        XmlUtils::CXmlNode oChild;                                                                                     \
        if (Member.IsSet() && oNode.GetNode(sChild, oChild)) Member->ReadNode(oChild);                                 \
    }                                                                                                                  \
    void Name::AppendXmlText(std::wstring& sOut) const                                                                 \
    {                                                                                                                  \
        sOut += L"<" sTag L" ";                                                                                        \
        AppendAttributes<Name>(sOut, *this, k##Name##Attrs);                                                           \
        sOut += L'>';                                                                                                  \
        if (Member.IsSet()) Member->AppendXmlText(sOut);                                                               \
        sOut += L"</" sTag L">";                                                                                       \
    }                                                                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }

    DOCX_PROPERTY_CHANGE_IMPL(CTblPrChange, m_pTblPr, L"w:tblPrChange", L"w:tblPr", true, et_Logic_CTblPrChange)
    DOCX_PROPERTY_CHANGE_IMPL(CTblPrExChange, m_pTblPrEx, L"w:tblPrExChange", L"w:tblPrEx", false,
                              et_Logic_CTblPrExChange)
    DOCX_PROPERTY_CHANGE_IMPL(CTrPrChange, m_pTrPr, L"w:trPrChange", L"w:trPr", true, et_Logic_CTrPrChange)
    DOCX_PROPERTY_CHANGE_IMPL(CTcPrChange, m_pTcPr, L"w:tcPrChange", L"w:tcPr", true, et_Logic_CTcPrChange)
#undef DOCX_PROPERTY_CHANGE_IMPL

    // ---- w:tblGridChange ----
    CTblGridChange::CTblGridChange(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CTblGridChange::CTblGridChange(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        MakePrevious(m_oTblGrid);
        ReadStream(oReader);
    }
    CTblGridChange::CTblGridChange(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)
    {
        MakePrevious(m_oTblGrid);
        ReadNode(oNode);
    }
    CTblGridChange::CTblGridChange(const CTblGridChange& other) = default;
    CTblGridChange& CTblGridChange::operator=(const CTblGridChange& other) = default;
    CTblGridChange::~CTblGridChange() = default;

    void CTblGridChange::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CTblGridChange>(oReader, *this, kTblGridChangeAttrs, true);
    }
    void CTblGridChange::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        // The record always holds the former grid, however it was made.
        if (!m_oTblGrid.IsSet()) MakePrevious(m_oTblGrid);
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:tblGrid" && m_oTblGrid.IsSet()) m_oTblGrid->ReadStream(oReader);
    }
    void CTblGridChange::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!m_oTblGrid.IsSet()) MakePrevious(m_oTblGrid);
        Attr::ReadNode<CTblGridChange>(oNode, *this, kTblGridChangeAttrs);
        XmlUtils::CXmlNode oChild;
        if (m_oTblGrid.IsSet() && oNode.GetNode(L"w:tblGrid", oChild)) m_oTblGrid->ReadNode(oChild);
    }
    void CTblGridChange::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:tblGridChange ";
        AppendAttributes<CTblGridChange>(sOut, *this, kTblGridChangeAttrs);
        sOut += L'>';
        if (m_oTblGrid.IsSet()) m_oTblGrid->AppendXmlText(sOut);
        sOut += L"</w:tblGridChange>";
    }
    OOX::EElementType CTblGridChange::ElementKind() const { return et_Logic_CTblGridChange; }
}
