#include "ooxml/docx/properties/ParagraphProperty.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/sections/SectionProperty.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        namespace C = Children;
        using P = CParagraphProperty;

        // w:sectPr of the streaming reader: bound to the set's document.
        void StreamSectPr(P& h, XmlUtils::CXmlLiteReader& r)
        {
            CSectionProperty* pSection = new CSectionProperty(h.m_pMainDocument);
            h.m_oSectPr.AttachElement(pSection);
            pSection->ReadStream(r);
        }

        const C::Entry<P> kParagraphProperty[] = {
            C::Holder<P, &P::m_oAdjustRightInd>(L"w:adjustRightInd"),
            C::Holder<P, &P::m_oAutoSpaceDE>(L"w:autoSpaceDE"),
            C::Holder<P, &P::m_oAutoSpaceDN>(L"w:autoSpaceDN"),
            C::Holder<P, &P::m_oBidi>(L"w:bidi"),
            C::Holder<P, &P::m_oCnfStyle>(L"w:cnfStyle"),
            C::Holder<P, &P::m_oContextualSpacing>(L"w:contextualSpacing"),
            C::Holder<P, &P::m_oDivID>(L"w:divId"),
            C::Holder<P, &P::m_oFramePr>(L"w:framePr"),
            C::Holder<P, &P::m_oInd>(L"w:ind"),
            C::Holder<P, &P::m_oJc>(L"w:jc"),
            C::Holder<P, &P::m_oKeepLines>(L"w:keepLines"),
            C::Holder<P, &P::m_oKeepNext>(L"w:keepNext"),
            C::Holder<P, &P::m_oKinsoku>(L"w:kinsoku"),
            C::Holder<P, &P::m_oMirrorIndents>(L"w:mirrorIndents"),
            C::Element<P, &P::m_oNumPr>(L"w:numPr"),
            C::Alias<P, &P::m_oNumPr>(L"w:listPr"),
            C::Holder<P, &P::m_oOutlineLvl>(L"w:outlineLvl"),
            C::Holder<P, &P::m_oOverflowPunct>(L"w:overflowPunct"),
            C::Holder<P, &P::m_oPageBreakBefore>(L"w:pageBreakBefore"),
            C::Element<P, &P::m_oPBdr>(L"w:pBdr"),
            C::Element<P, &P::m_oPPrChange>(L"w:pPrChange", C::kNotInChange),
            C::Holder<P, &P::m_oPStyle>(L"w:pStyle"),
            C::Element<P, &P::m_oRPr>(L"w:rPr", C::kNotInChange),
            C::Entry<P>{L"w:sectPr", &StreamSectPr, &C::NodeAssign<P, &P::m_oSectPr>,
                        &C::WriteElement<P, &P::m_oSectPr>, &C::IsSet<P, &P::m_oSectPr>, C::kNotInChange},
            C::Holder<P, &P::m_oShd>(L"w:shd"),
            C::Holder<P, &P::m_oSnapToGrid>(L"w:snapToGrid"),
            C::Holder<P, &P::m_oSpacing>(L"w:spacing"),
            C::Holder<P, &P::m_oSuppressAutoHyphens>(L"w:suppressAutoHyphens"),
            C::Holder<P, &P::m_oSuppressLineNumbers>(L"w:suppressLineNumbers"),
            C::Holder<P, &P::m_oSuppressOverlap>(L"w:suppressOverlap"),
            C::Element<P, &P::m_oTabs>(L"w:tabs"),
            C::Holder<P, &P::m_oTextAlignment>(L"w:textAlignment"),
            C::Holder<P, &P::m_oTextboxTightWrap>(L"w:textboxTightWrap"),
            C::Holder<P, &P::m_oTextDirection>(L"w:textDirection"),
            C::Holder<P, &P::m_oTopLinePunct>(L"w:topLinePunct"),
            C::Holder<P, &P::m_oWidowControl>(L"w:widowControl"),
            C::Holder<P, &P::m_oWordWrap>(L"w:wordWrap"),
        };

        const C::CIndex<P>& ParagraphPropertyIndex()
        {
            static const C::CIndex<P> index(kParagraphProperty);
            return index;
        }

        const Attr::Entry<CPPrChange> kPPrChange[] = {
            Attr::Bind<CPPrChange, &CPPrChange::m_sAuthor>(L"w:author"),
            Attr::Bind<CPPrChange, &CPPrChange::m_oDate>(L"w:date"),
            Attr::Bind<CPPrChange, &CPPrChange::m_oId>(L"w:id"),
            Attr::Bind<CPPrChange, &CPPrChange::m_sUserId>(L"qsuserid"),
        };

        template<class T>
        void MergeMember(NSCommon::nullable<T>& out, const NSCommon::nullable<T>& first,
                         const NSCommon::nullable<T>& second)
        {
            out = NSCommon::nullable<T>(first, second);
        }

        // A member held by both sides merged by the class's own merge.
        template<class T>
        void MergeDeep(NSCommon::nullable<T>& out, const NSCommon::nullable<T>& first,
                       const NSCommon::nullable<T>& second)
        {
            if (first.IsSet() && second.IsSet())
                out = T::Merge(*first, *second);
            else
                MergeMember(out, first, second);
        }
    }

    // ---- w:pPr ----
    CParagraphProperty::CParagraphProperty(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CParagraphProperty::CParagraphProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CParagraphProperty::CParagraphProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        ReadStream(oReader);
    }
    CParagraphProperty::CParagraphProperty(const CParagraphProperty& other) = default;
    CParagraphProperty& CParagraphProperty::operator=(const CParagraphProperty& other) = default;
    CParagraphProperty::~CParagraphProperty() = default;

    void CParagraphProperty::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        C::ReadStream(*this, oReader, ParagraphPropertyIndex());
    }

    void CParagraphProperty::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() == L"w:pPr") C::ReadNode<P>(*this, oNode, kParagraphProperty);
    }

    void CParagraphProperty::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:pPr>";
        C::Write<P>(*this, sOut, kParagraphProperty);
        sOut += L"</w:pPr>";
    }

    CParagraphProperty CParagraphProperty::MergeProperties(const CParagraphProperty& oFirst,
                                                           const CParagraphProperty& oSecond)
    {
        CParagraphProperty r;
        MergeMember(r.m_oAdjustRightInd, oFirst.m_oAdjustRightInd, oSecond.m_oAdjustRightInd);
        MergeMember(r.m_oAutoSpaceDE, oFirst.m_oAutoSpaceDE, oSecond.m_oAutoSpaceDE);
        MergeMember(r.m_oAutoSpaceDN, oFirst.m_oAutoSpaceDN, oSecond.m_oAutoSpaceDN);
        MergeMember(r.m_oBidi, oFirst.m_oBidi, oSecond.m_oBidi);
        MergeMember(r.m_oCnfStyle, oFirst.m_oCnfStyle, oSecond.m_oCnfStyle);
        MergeMember(r.m_oContextualSpacing, oFirst.m_oContextualSpacing, oSecond.m_oContextualSpacing);
        MergeMember(r.m_oDivID, oFirst.m_oDivID, oSecond.m_oDivID);
        MergeMember(r.m_oFramePr, oFirst.m_oFramePr, oSecond.m_oFramePr);
        MergeDeep(r.m_oInd, oFirst.m_oInd, oSecond.m_oInd);
        MergeMember(r.m_oJc, oFirst.m_oJc, oSecond.m_oJc);
        MergeMember(r.m_oKeepLines, oFirst.m_oKeepLines, oSecond.m_oKeepLines);
        MergeMember(r.m_oKeepNext, oFirst.m_oKeepNext, oSecond.m_oKeepNext);
        MergeMember(r.m_oKinsoku, oFirst.m_oKinsoku, oSecond.m_oKinsoku);
        MergeMember(r.m_oMirrorIndents, oFirst.m_oMirrorIndents, oSecond.m_oMirrorIndents);
        MergeMember(r.m_oNumPr, oFirst.m_oNumPr, oSecond.m_oNumPr);
        MergeMember(r.m_oOutlineLvl, oFirst.m_oOutlineLvl, oSecond.m_oOutlineLvl);
        MergeMember(r.m_oOverflowPunct, oFirst.m_oOverflowPunct, oSecond.m_oOverflowPunct);
        MergeMember(r.m_oPageBreakBefore, oFirst.m_oPageBreakBefore, oSecond.m_oPageBreakBefore);
        MergeDeep(r.m_oPBdr, oFirst.m_oPBdr, oSecond.m_oPBdr);
        MergeMember(r.m_oPPrChange, oFirst.m_oPPrChange, oSecond.m_oPPrChange);
        MergeMember(r.m_oPStyle, oFirst.m_oPStyle, oSecond.m_oPStyle);
        MergeMember(r.m_oRPr, oFirst.m_oRPr, oSecond.m_oRPr);
        MergeMember(r.m_oSectPr, oFirst.m_oSectPr, oSecond.m_oSectPr);
        MergeMember(r.m_oShd, oFirst.m_oShd, oSecond.m_oShd);
        MergeMember(r.m_oSnapToGrid, oFirst.m_oSnapToGrid, oSecond.m_oSnapToGrid);
        MergeDeep(r.m_oSpacing, oFirst.m_oSpacing, oSecond.m_oSpacing);
        MergeMember(r.m_oSuppressAutoHyphens, oFirst.m_oSuppressAutoHyphens, oSecond.m_oSuppressAutoHyphens);
        MergeMember(r.m_oSuppressLineNumbers, oFirst.m_oSuppressLineNumbers, oSecond.m_oSuppressLineNumbers);
        MergeMember(r.m_oSuppressOverlap, oFirst.m_oSuppressOverlap, oSecond.m_oSuppressOverlap);
        MergeMember(r.m_oTabs, oFirst.m_oTabs, oSecond.m_oTabs);
        MergeMember(r.m_oTextAlignment, oFirst.m_oTextAlignment, oSecond.m_oTextAlignment);
        MergeMember(r.m_oTextboxTightWrap, oFirst.m_oTextboxTightWrap, oSecond.m_oTextboxTightWrap);
        MergeMember(r.m_oTextDirection, oFirst.m_oTextDirection, oSecond.m_oTextDirection);
        MergeMember(r.m_oTopLinePunct, oFirst.m_oTopLinePunct, oSecond.m_oTopLinePunct);
        MergeMember(r.m_oWidowControl, oFirst.m_oWidowControl, oSecond.m_oWidowControl);
        MergeMember(r.m_oWordWrap, oFirst.m_oWordWrap, oSecond.m_oWordWrap);
        return r;
    }

    // ---- w:pPrChange ----
    namespace
    {
        void MakePrevious(NSCommon::nullable<CParagraphProperty>& oHolder)
        {
            CParagraphProperty* pPrevious = new CParagraphProperty(nullptr);
            pPrevious->m_bInChange = true;
            oHolder.AttachElement(pPrevious);
        }
    }

    CPPrChange::CPPrChange(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)
    {
        MakePrevious(m_pParPr);
        ReadNode(oNode);
    }
    CPPrChange::CPPrChange(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        MakePrevious(m_pParPr);
        ReadStream(oReader);
    }
    CPPrChange::~CPPrChange() = default;

    void CPPrChange::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CPPrChange>(oReader, *this, kPPrChange, false);
    }

    void CPPrChange::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:pPr" && m_pParPr.IsSet()) m_pParPr->ReadStream(oReader);
    }

    void CPPrChange::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:pPrChange") return;
        Attr::ReadNode<CPPrChange>(oNode, *this, kPPrChange);
        XmlUtils::CXmlNode oChild;
        if (m_pParPr.IsSet() && oNode.GetNode(L"w:pPr", oChild)) m_pParPr->ReadNode(oChild);
    }

    void CPPrChange::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:pPrChange ";
        AppendAttributes<CPPrChange>(sOut, *this, kPPrChange);
        sOut += L'>';
        if (m_pParPr.IsSet()) m_pParPr->AppendXmlText(sOut);
        sOut += L"</w:pPrChange>";
    }
}
