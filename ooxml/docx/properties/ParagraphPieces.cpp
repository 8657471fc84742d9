#include "ooxml/docx/properties/ParagraphPieces.h"

#include "ooxml/docx/logic/ChildTable.h"

namespace OOX::Logic
{
    namespace
    {
        namespace C = Children;

        const C::Entry<CPBdr> kPBdr[] = {
            C::Holder<CPBdr, &CPBdr::m_oBar>(L"w:bar"),       C::Holder<CPBdr, &CPBdr::m_oBetween>(L"w:between"),
            C::Holder<CPBdr, &CPBdr::m_oBottom>(L"w:bottom"), C::Holder<CPBdr, &CPBdr::m_oLeft>(L"w:left"),
            C::Holder<CPBdr, &CPBdr::m_oRight>(L"w:right"),   C::Holder<CPBdr, &CPBdr::m_oTop>(L"w:top"),
        };
        const C::CIndex<CPBdr>& PBdrIndex()
        {
            static const C::CIndex<CPBdr> index(kPBdr);
            return index;
        }

        const C::Entry<CTabs> kTabs[] = {
            C::HolderList<CTabs, &CTabs::m_arrTabs>(L"w:tab"),
        };
        const C::CIndex<CTabs>& TabsIndex()
        {
            static const C::CIndex<CTabs> index(kTabs);
            return index;
        }

        // The DOM reader takes "w:ilfo" after "w:numId", so it wins.
        const C::Entry<CNumPr> kNumPr[] = {
            C::Holder<CNumPr, &CNumPr::m_oIlvl>(L"w:ilvl"),
            C::Holder<CNumPr, &CNumPr::m_oIns>(L"w:ins"),
            C::Holder<CNumPr, &CNumPr::m_oNumID>(L"w:numId"),
            C::Alias<CNumPr, &CNumPr::m_oNumID>(L"w:ilfo"),
        };
        const C::CIndex<CNumPr>& NumPrIndex()
        {
            static const C::CIndex<CNumPr> index(kNumPr);
            return index;
        }
    }

    // ---- w:pBdr ----
    CPBdr::CPBdr(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CPBdr::CPBdr(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CPBdr::~CPBdr() = default;
    void CPBdr::ReadStream(XmlUtils::CXmlLiteReader& oReader) { C::ReadStream(*this, oReader, PBdrIndex()); }
    void CPBdr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() == L"w:pBdr") C::ReadNode<CPBdr>(*this, oNode, kPBdr);
    }
    void CPBdr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:pBdr>";
        C::Write<CPBdr>(*this, sOut, kPBdr);
        sOut += L"</w:pBdr>";
    }
    OOX::EElementType CPBdr::ElementKind() const { return et_Logic_CPBdr; }

    CPBdr CPBdr::Merge(const CPBdr& oPrev, const CPBdr& oCurrent)
    {
        CPBdr oResult;
        oResult.m_oBar = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oBar, oCurrent.m_oBar);
        oResult.m_oBetween = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oBetween, oCurrent.m_oBetween);
        oResult.m_oBottom = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oBottom, oCurrent.m_oBottom);
        oResult.m_oLeft = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oLeft, oCurrent.m_oLeft);
        oResult.m_oRight = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oRight, oCurrent.m_oRight);
        oResult.m_oTop = NSCommon::nullable<ComplexTypes::Word::CBorder>(oPrev.m_oTop, oCurrent.m_oTop);
        return oResult;
    }

    // ---- w:tabs ----
    CTabs::CTabs(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CTabs::CTabs(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CTabs::~CTabs() = default;
    void CTabs::ReadStream(XmlUtils::CXmlLiteReader& oReader) { C::ReadStream(*this, oReader, TabsIndex()); }
    void CTabs::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() == L"w:tabs") C::ReadNode<CTabs>(*this, oNode, kTabs);
    }
    void CTabs::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:tabs>";
        C::Write<CTabs>(*this, sOut, kTabs);
        sOut += L"</w:tabs>";
    }
    OOX::EElementType CTabs::ElementKind() const { return et_Logic_CTabs; }

    // ---- w:numPr ----
    CNumPr::CNumPr(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CNumPr::CNumPr(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CNumPr::~CNumPr() = default;
    void CNumPr::ReadStream(XmlUtils::CXmlLiteReader& oReader) { C::ReadStream(*this, oReader, NumPrIndex()); }
    void CNumPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring sName = oNode.GetName();
        if (sName == L"w:numPr" || sName == L"w:listPr") C::ReadNode<CNumPr>(*this, oNode, kNumPr);
    }
    void CNumPr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:numPr>";
        C::Write<CNumPr>(*this, sOut, kNumPr);
        sOut += L"</w:numPr>";
    }
    OOX::EElementType CNumPr::ElementKind() const { return et_Logic_CNumPr; }
}
