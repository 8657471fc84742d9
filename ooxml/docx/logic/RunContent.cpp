#include "ooxml/docx/logic/RunContent.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    void ReadXmlSpaceAttribute(XmlUtils::CXmlLiteReader& oReader,
                               NSCommon::nullable<SimpleTypes::CXmlSpace<0>>& oTarget)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"xml:space") return true;
                             SimpleTypes::CXmlSpace<0> oSpace;
                             oSpace.ParseView(sValue);
                             oTarget = oSpace;
                             return false;
                         });
    }

    // ---------------------------------------------------------------------
    // Text leaves
    // ---------------------------------------------------------------------
    CTextElementBase::~CTextElementBase() = default;

    void CTextElementBase::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        m_sText = oReader.GetText2();
    }

    void CTextElementBase::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sSpace;
        if (oNode.GetAttributeIfExist(L"xml:space", sSpace))
        {
            SimpleTypes::CXmlSpace<0> oSpace;
            oSpace.SetValue(sSpace == L"preserve" ? SimpleTypes::xmlspacePreserve : SimpleTypes::xmlspaceDefault);
            m_oSpace = oSpace;
        }
        m_sText = oNode.GetText();
    }

    void CTextElementBase::AppendTagged(std::wstring& sOut, std::wstring_view sName) const
    {
        sOut += L'<';
        sOut += sName;
        if (m_oSpace.IsSet())
            sOut += m_oSpace->GetValue() == SimpleTypes::xmlspacePreserve ? L" xml:space=\"preserve\">"
                                                                          : L" xml:space=\"default\">";
        else
            sOut += L'>';
        NSCommon::AppendEscapedXmlChars(sOut, m_sText);
        sOut += L"</";
        sOut += sName;
        sOut += L'>';
    }

#define DOCX_TEXT_LEAF_IMPL(Name, sTag, eKind)                                                                         \
    void Name::AppendXmlText(std::wstring& sOut) const { AppendTagged(sOut, sTag); }                                   \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_TEXT_LEAF_IMPL(CText, L"w:t", et_Logic_CText)
    DOCX_TEXT_LEAF_IMPL(CDelText, L"w:delText", et_Logic_CDelText)
    DOCX_TEXT_LEAF_IMPL(CInstrText, L"w:instrText", et_Logic_CInstrText)
    DOCX_TEXT_LEAF_IMPL(CDelInstrText, L"w:delInstrText", et_Logic_CDelInstrText)
#undef DOCX_TEXT_LEAF_IMPL

    // The constructors of the classes with attributes.
#define DOCX_LEAF_CONSTRUCTORS(Name)                                                                                   \
    Name::Name(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}                                        \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::~Name() = default;

    // ---------------------------------------------------------------------
    // w:br
    // ---------------------------------------------------------------------
    DOCX_LEAF_CONSTRUCTORS(CBr)

    void CBr::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:type")
                                 m_oType.ParseView(sValue);
                             else if (sName == L"w:clear")
                                 m_oClear.ParseView(sValue);
                             return true;
                         });
    }

    void CBr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }

    void CBr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:type", sValue)) m_oType.ParseView(sValue);
        if (oNode.GetAttributeIfExist(L"w:clear", sValue)) m_oClear.ParseView(sValue);
    }

    void CBr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:br ";
        if (m_oType.GetValue() == SimpleTypes::brtypeTextWrapping)
            AppendAttribute(sOut, L"w:clear", m_oClear.ValueToString());
        AppendAttribute(sOut, L"w:type", m_oType.ValueToString());
        sOut += L"/>";
    }

    OOX::EElementType CBr::ElementKind() const { return et_Logic_CBr; }

    // ---------------------------------------------------------------------
    // w:sym
    // ---------------------------------------------------------------------
    DOCX_LEAF_CONSTRUCTORS(CSym)

    void CSym::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:char")
                                 m_oChar = SimpleTypes::CShortHexNumber<0>(sValue);
                             else if (sName == L"w:font")
                                 m_sFont = sValue;
                             return true;
                         });
    }

    void CSym::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }

    void CSym::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:char", sValue)) m_oChar = SimpleTypes::CShortHexNumber<0>(sValue);
        if (oNode.GetAttributeIfExist(L"w:font", sValue)) m_sFont = sValue;
    }

    void CSym::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sym ";
        if (m_oChar.IsSet()) AppendAttribute(sOut, L"w:char", m_oChar->ValueToString());
        if (m_sFont.IsSet()) AppendEscapedAttribute(sOut, L"w:font", *m_sFont);
        sOut += L"/>";
    }

    OOX::EElementType CSym::ElementKind() const { return et_Logic_CSym; }

    // ---------------------------------------------------------------------
    // w:ptab
    // ---------------------------------------------------------------------
    namespace
    {
        const Attr::Entry<CPTab> kPTab[] = {
            Attr::Bind<CPTab, &CPTab::m_oAlignment>(L"w:alignment"),
            Attr::Bind<CPTab, &CPTab::m_oLeader>(L"w:leader"),
            Attr::Bind<CPTab, &CPTab::m_oRelativeTo>(L"w:relativeTo"),
        };
    }

    DOCX_LEAF_CONSTRUCTORS(CPTab)
    void CPTab::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CPTab>(oReader, *this, kPTab, false);
    }
    void CPTab::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }
    void CPTab::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<CPTab>(oNode, *this, kPTab); }
    void CPTab::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:ptab ";
        AppendAttributes<CPTab>(sOut, *this, kPTab);
        sOut += L"/>";
    }
    OOX::EElementType CPTab::ElementKind() const { return et_Logic_CPTab; }

    // ---------------------------------------------------------------------
    // Note and comment references
    // ---------------------------------------------------------------------
#define DOCX_NOTE_REFERENCE_IMPL(Name, sOpen, eKind)                                                                   \
    namespace                                                                                                          \
    {                                                                                                                  \
        const Attr::Entry<Name> k##Name[] = {                                                                          \
            Attr::Bind<Name, &Name::m_oCustomMarkFollows>(L"w:customMarkFollows"),                                     \
            Attr::Bind<Name, &Name::m_oId>(L"w:id"),                                                                   \
        };                                                                                                             \
    }                                                                                                                  \
    DOCX_LEAF_CONSTRUCTORS(Name)                                                                                       \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, k##Name, false);                                                    \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        SkipToEnd(oReader);                                                                                            \
    }                                                                                                                  \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<Name>(oNode, *this, k##Name); }                    \
    void Name::AppendXmlText(std::wstring& sOut) const                                                                 \
    {                                                                                                                  \
        sOut += sOpen;                                                                                                 \
        if (m_oCustomMarkFollows.IsSet())                                                                              \
            AppendAttribute(sOut, L"w:customMarkFollows", m_oCustomMarkFollows->ToBool() ? L"1" : L"0");               \
        if (m_oId.IsSet()) AppendAttribute(sOut, L"w:id", m_oId->ValueToString());                                     \
        sOut += L"/>";                                                                                                 \
    }                                                                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_NOTE_REFERENCE_IMPL(CFootnoteReference, L"<w:footnoteReference ", et_Logic_CFootnoteReference)
    DOCX_NOTE_REFERENCE_IMPL(CEndnoteReference, L"<w:endnoteReference ", et_Logic_CEndnoteReference)
#undef DOCX_NOTE_REFERENCE_IMPL

    namespace
    {
        const Attr::Entry<CCommentReference> kCommentReference[] = {
            Attr::Bind<CCommentReference, &CCommentReference::m_oId>(L"w:id"),
        };
    }
    DOCX_LEAF_CONSTRUCTORS(CCommentReference)
    void CCommentReference::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CCommentReference>(oReader, *this, kCommentReference, true);
    }
    void CCommentReference::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }
    void CCommentReference::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CCommentReference>(oNode, *this, kCommentReference);
    }
    void CCommentReference::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:commentReference ";
        if (m_oId.IsSet()) AppendAttribute(sOut, L"w:id", m_oId->ValueToString());
        sOut += L"/>";
    }
    OOX::EElementType CCommentReference::ElementKind() const { return et_Logic_CCommentReference; }

    // ---------------------------------------------------------------------
    // Leaves without fields
    // ---------------------------------------------------------------------
#define DOCX_EMPTY_LEAF_IMPL(Name, sText, eKind)                                                                       \
    DOCX_LEAF_CONSTRUCTORS(Name)                                                                                       \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader) { SkipToEnd(oReader); }                                   \
    void Name::ReadNode(XmlUtils::CXmlNode&) {}                                                                        \
    void Name::AppendXmlText(std::wstring& sOut) const { sOut += sText; }                                              \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_EMPTY_LEAF_IMPL(CCr, L"<w:cr />", et_Logic_CCr)
    DOCX_EMPTY_LEAF_IMPL(CNoBreakHyphen, L"<w:noBreakHyphen />", et_Logic_CNoBreakHyphen)
    DOCX_EMPTY_LEAF_IMPL(CSoftHyphen, L"<w:softHyphen />", et_Logic_CSoftHyphen)
    DOCX_EMPTY_LEAF_IMPL(CDayLong, L"<w:dayLong />", et_Logic_CDayLong)
    DOCX_EMPTY_LEAF_IMPL(CDayShort, L"<w:dayShort />", et_Logic_CDayShort)
    DOCX_EMPTY_LEAF_IMPL(CMonthLong, L"<w:monthLong />", et_Logic_CMonthLong)
    DOCX_EMPTY_LEAF_IMPL(CMonthShort, L"<w:monthShort />", et_Logic_CMonthShort)
    DOCX_EMPTY_LEAF_IMPL(CYearLong, L"<w:yearLong />", et_Logic_CYearLong)
    DOCX_EMPTY_LEAF_IMPL(CYearShort, L"<w:yearShort />", et_Logic_CYearShort)
    DOCX_EMPTY_LEAF_IMPL(CFootnoteRef, L"<w:footnoteRef />", et_Logic_CFootnoteRef)
    DOCX_EMPTY_LEAF_IMPL(CEndnoteRef, L"<w:endnoteRef />", et_Logic_CEndnoteRef)
    DOCX_EMPTY_LEAF_IMPL(CAnnotationRef, L"<w:annotationRef />", et_Logic_CAnnotationRef)
    DOCX_EMPTY_LEAF_IMPL(CSeparator, L"<w:separator />", et_Logic_CSeparator)
    DOCX_EMPTY_LEAF_IMPL(CContinuationSeparator, L"<w:continuationSeparator />", et_Logic_CContinuationSeparator)
    DOCX_EMPTY_LEAF_IMPL(CLastRenderedPageBreak, L"<w:lastRenderedPageBreak />", et_Logic_CLastRenderedPageBreak)
    DOCX_EMPTY_LEAF_IMPL(CRuby, L"<w:ruby />", et_Logic_CRuby)
#undef DOCX_EMPTY_LEAF_IMPL
#undef DOCX_LEAF_CONSTRUCTORS
}
