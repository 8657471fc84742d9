#include "ooxml/docx/properties/RunProperty.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        namespace C = Children;
        using namespace ComplexTypes::Word;

        // The run whose w:rPr is being read (null when the properties are read
        // on their own).
        thread_local CRun* t_pRun = nullptr;

        class CRunScope
        {
        public:
            explicit CRunScope(CRun* pRun) : m_pSaved(t_pRun) { t_pRun = pRun; }
            ~CRunScope() { t_pRun = m_pSaved; }
            CRunScope(const CRunScope&) = delete;
            CRunScope& operator=(const CRunScope&) = delete;

        private:
            CRun* m_pSaved;
        };

        // An element of run properties that may hold run content: a new value
        // (an on/off value starts on) reads its attributes; inside a run the
        // child elements are read as run content, otherwise skipped.
        template<auto Member>
        void StreamWithRunContent(CRunProperty& h, XmlUtils::CXmlLiteReader& r)
        {
            using T = typename std::remove_cvref_t<decltype(h.*Member)>::value_type;
            T* pValue = new T();
            (h.*Member).AttachElement(pValue);
            pValue->LoadAttributes(r);
            if (t_pRun)
                t_pRun->ReadContent(r);
            else
                SkipToEnd(r);
        }
        template<auto Member>
        constexpr C::Entry<CRunProperty> WithRunContent(std::wstring_view name)
        {
            return C::Entry<CRunProperty>{name,
                                          &StreamWithRunContent<Member>,
                                          &C::NodeAssign<CRunProperty, Member>,
                                          &C::WriteHolder<CRunProperty, Member>,
                                          &C::IsSet<CRunProperty, Member>,
                                          C::kNone};
        }

        // w:bCs from a DOM node keeps the text of a w:t it holds.
        void NodeBoldCs(CRunProperty& h, XmlUtils::CXmlNode& parent, std::wstring_view name)
        {
            XmlUtils::CXmlNode child;
            if (!parent.GetNode(std::wstring(name), child)) return;
            h.m_oBoldCs.AssignFromNode(child);
            XmlUtils::CXmlNode text;
            if (child.GetNode(L"w:t", text)) h.m_oStrayText.Reset(new CText(text));
        }

        // w:pStyle fills the run style only while it is unset.
        void StreamPStyle(CRunProperty& h, XmlUtils::CXmlLiteReader& r)
        {
            if (!h.m_oRStyle.IsSet()) h.m_oRStyle.AssignFromStream(r);
        }

        // The DrawingML fill and outline of the text: passed over.
        void StreamNotRead(CRunProperty&, XmlUtils::CXmlLiteReader& r) { SkipNotReadYet(r); }

        // The run properties in the order of writing.
        const C::Entry<CRunProperty> kRunProperty[] = {
            WithRunContent<&CRunProperty::m_oBold>(L"w:b"),
            C::Entry<CRunProperty>{L"w:bCs", &StreamWithRunContent<&CRunProperty::m_oBoldCs>, &NodeBoldCs,
                                   &C::WriteHolder<CRunProperty, &CRunProperty::m_oBoldCs>,
                                   &C::IsSet<CRunProperty, &CRunProperty::m_oBoldCs>, C::kNone},
            C::Holder<CRunProperty, &CRunProperty::m_oBdr>(L"w:bdr"),
            WithRunContent<&CRunProperty::m_oCaps>(L"w:caps"),
            C::Holder<CRunProperty, &CRunProperty::m_oColor>(L"w:color"),
            WithRunContent<&CRunProperty::m_oCs>(L"w:cs"),
            C::Holder<CRunProperty, &CRunProperty::m_oDel>(L"w:del"),
            WithRunContent<&CRunProperty::m_oDStrike>(L"w:dstrike"),
            C::Holder<CRunProperty, &CRunProperty::m_oEastAsianLayout>(L"w:eastAsianLayout"),
            C::Holder<CRunProperty, &CRunProperty::m_oEffect>(L"w:effect"),
            C::Holder<CRunProperty, &CRunProperty::m_oEm>(L"w:em"),
            WithRunContent<&CRunProperty::m_oEmboss>(L"w:emboss"),
            C::Holder<CRunProperty, &CRunProperty::m_oFitText>(L"w:fitText"),
            C::Holder<CRunProperty, &CRunProperty::m_oHighlight>(L"w:highlight"),
            C::Holder<CRunProperty, &CRunProperty::m_oIns>(L"w:ins"),
            WithRunContent<&CRunProperty::m_oItalic>(L"w:i"),
            WithRunContent<&CRunProperty::m_oItalicCs>(L"w:iCs"),
            WithRunContent<&CRunProperty::m_oImprint>(L"w:imprint"),
            C::Holder<CRunProperty, &CRunProperty::m_oKern>(L"w:kern"),
            WithRunContent<&CRunProperty::m_oLang>(L"w:lang"),
            WithRunContent<&CRunProperty::m_oNoProof>(L"w:noProof"),
            WithRunContent<&CRunProperty::m_oOMath>(L"m:oMath"),
            C::Holder<CRunProperty, &CRunProperty::m_oMoveFrom>(L"w:moveFrom"),
            C::Holder<CRunProperty, &CRunProperty::m_oMoveTo>(L"w:moveTo"),
            WithRunContent<&CRunProperty::m_oOutline>(L"w:outline"),
            C::Holder<CRunProperty, &CRunProperty::m_oPosition>(L"w:position"),
            C::Holder<CRunProperty, &CRunProperty::m_oRFonts>(L"w:rFonts"),
            C::Element<CRunProperty, &CRunProperty::m_oRPrChange>(L"w:rPrChange", C::kNotInChange),
            C::Holder<CRunProperty, &CRunProperty::m_oRStyle>(L"w:rStyle"),
            C::Entry<CRunProperty>{L"w:pStyle", &StreamPStyle, &C::NodeAssign<CRunProperty, &CRunProperty::m_oRStyle>,
                                   nullptr, &C::IsSet<CRunProperty, &CRunProperty::m_oRStyle>, C::kNodeIfUnset},
            WithRunContent<&CRunProperty::m_oRtL>(L"w:rtl"),
            WithRunContent<&CRunProperty::m_oShadow>(L"w:shadow"),
            C::Holder<CRunProperty, &CRunProperty::m_oShd>(L"w:shd"),
            WithRunContent<&CRunProperty::m_oSmallCaps>(L"w:smallCaps"),
            WithRunContent<&CRunProperty::m_oSnapToGrid>(L"w:snapToGrid"),
            C::Holder<CRunProperty, &CRunProperty::m_oSpacing>(L"w:spacing"),
            WithRunContent<&CRunProperty::m_oSpecVanish>(L"w:specVanish"),
            WithRunContent<&CRunProperty::m_oStrike>(L"w:strike"),
            C::Holder<CRunProperty, &CRunProperty::m_oSz>(L"w:sz"),
            C::Holder<CRunProperty, &CRunProperty::m_oSzCs>(L"w:szCs"),
            C::Holder<CRunProperty, &CRunProperty::m_oU>(L"w:u"),
            WithRunContent<&CRunProperty::m_oVanish>(L"w:vanish"),
            C::Holder<CRunProperty, &CRunProperty::m_oVertAlign>(L"w:vertAlign"),
            C::Holder<CRunProperty, &CRunProperty::m_oW>(L"w:w"),
            WithRunContent<&CRunProperty::m_oWebHidden>(L"w:webHidden"),
            C::Entry<CRunProperty>{L"w14:textFill", &StreamNotRead, nullptr, nullptr, nullptr, C::kNone},
            C::Entry<CRunProperty>{L"w14:textOutline", &StreamNotRead, nullptr, nullptr, nullptr, C::kNone},
        };

        const C::CIndex<CRunProperty>& RunPropertyIndex()
        {
            static const C::CIndex<CRunProperty> index(kRunProperty);
            return index;
        }

        // The revision attributes of the change marks of property sets.
        const Attr::Entry<CRPrChange> kRPrChange[] = {
            Attr::Bind<CRPrChange, &CRPrChange::m_sAuthor>(L"w:author"),
            Attr::Bind<CRPrChange, &CRPrChange::m_oDate>(L"w:date"),
            Attr::Bind<CRPrChange, &CRPrChange::m_oId>(L"w:id"),
            Attr::Bind<CRPrChange, &CRPrChange::m_sUserId>(L"qsuserid"),
        };

        template<class T>
        void MergeMember(NSCommon::nullable<T>& out, const NSCommon::nullable<T>& first,
                         const NSCommon::nullable<T>& second)
        {
            out = NSCommon::nullable<T>(first, second);
        }
    }

    // ---- stray text ----
    CStrayText::CStrayText() noexcept = default;
    CStrayText::CStrayText(const CStrayText& other)
    {
        if (!other.m_pText) return;
        m_pText = std::make_unique<CText>();
        m_pText->m_oSpace = other.m_pText->m_oSpace;
        m_pText->m_sText = other.m_pText->m_sText;
    }
    CStrayText& CStrayText::operator=(const CStrayText& other)
    {
        if (this != &other)
        {
            CStrayText copy(other);
            m_pText.swap(copy.m_pText);
        }
        return *this;
    }
    CStrayText::~CStrayText() = default;
    void CStrayText::Reset(CText* pText) noexcept { m_pText.reset(pText); }

    // ---- w:rPr ----
    CRunProperty::CRunProperty(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CRunProperty::CRunProperty(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CRunProperty::CRunProperty(const CRunProperty& other) = default;
    CRunProperty& CRunProperty::operator=(const CRunProperty& other) = default;
    CRunProperty::~CRunProperty() = default;

    void CRunProperty::ReadStream(XmlUtils::CXmlLiteReader& oReader, CRun* pRun)
    {
        CRunScope oScope(pRun);
        C::ReadStream(*this, oReader, RunPropertyIndex());
    }

    void CRunProperty::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() == L"w:rPr") C::ReadNode<CRunProperty>(*this, oNode, kRunProperty);
    }

    void CRunProperty::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:rPr>";
        C::Write<CRunProperty>(*this, sOut, kRunProperty);
        sOut += L"</w:rPr>";
    }

    CRunProperty CRunProperty::MergeProperties(const CRunProperty& oFirst, const CRunProperty& oSecond)
    {
        CRunProperty r;
        MergeMember(r.m_oBold, oFirst.m_oBold, oSecond.m_oBold);
        MergeMember(r.m_oBoldCs, oFirst.m_oBoldCs, oSecond.m_oBoldCs);
        MergeMember(r.m_oBdr, oFirst.m_oBdr, oSecond.m_oBdr);
        MergeMember(r.m_oCaps, oFirst.m_oCaps, oSecond.m_oCaps);
        MergeMember(r.m_oColor, oFirst.m_oColor, oSecond.m_oColor);
        MergeMember(r.m_oCs, oFirst.m_oCs, oSecond.m_oCs);
        MergeMember(r.m_oDel, oFirst.m_oDel, oSecond.m_oDel);
        MergeMember(r.m_oDStrike, oFirst.m_oDStrike, oSecond.m_oDStrike);
        MergeMember(r.m_oEastAsianLayout, oFirst.m_oEastAsianLayout, oSecond.m_oEastAsianLayout);
        MergeMember(r.m_oEffect, oFirst.m_oEffect, oSecond.m_oEffect);
        MergeMember(r.m_oEm, oFirst.m_oEm, oSecond.m_oEm);
        MergeMember(r.m_oEmboss, oFirst.m_oEmboss, oSecond.m_oEmboss);
        MergeMember(r.m_oFitText, oFirst.m_oFitText, oSecond.m_oFitText);
        MergeMember(r.m_oHighlight, oFirst.m_oHighlight, oSecond.m_oHighlight);
        MergeMember(r.m_oIns, oFirst.m_oIns, oSecond.m_oIns);
        MergeMember(r.m_oItalic, oFirst.m_oItalic, oSecond.m_oItalic);
        MergeMember(r.m_oItalicCs, oFirst.m_oItalicCs, oSecond.m_oItalicCs);
        MergeMember(r.m_oImprint, oFirst.m_oImprint, oSecond.m_oImprint);
        MergeMember(r.m_oKern, oFirst.m_oKern, oSecond.m_oKern);
        MergeMember(r.m_oLang, oFirst.m_oLang, oSecond.m_oLang);
        MergeMember(r.m_oNoProof, oFirst.m_oNoProof, oSecond.m_oNoProof);
        MergeMember(r.m_oOMath, oFirst.m_oOMath, oSecond.m_oOMath);
        MergeMember(r.m_oMoveFrom, oFirst.m_oMoveFrom, oSecond.m_oMoveFrom);
        MergeMember(r.m_oMoveTo, oFirst.m_oMoveTo, oSecond.m_oMoveTo);
        MergeMember(r.m_oOutline, oFirst.m_oOutline, oSecond.m_oOutline);
        MergeMember(r.m_oPosition, oFirst.m_oPosition, oSecond.m_oPosition);
        MergeMember(r.m_oRFonts, oFirst.m_oRFonts, oSecond.m_oRFonts);
        MergeMember(r.m_oRStyle, oFirst.m_oRStyle, oSecond.m_oRStyle);
        MergeMember(r.m_oRtL, oFirst.m_oRtL, oSecond.m_oRtL);
        MergeMember(r.m_oShadow, oFirst.m_oShadow, oSecond.m_oShadow);
        MergeMember(r.m_oShd, oFirst.m_oShd, oSecond.m_oShd);
        MergeMember(r.m_oSmallCaps, oFirst.m_oSmallCaps, oSecond.m_oSmallCaps);
        MergeMember(r.m_oSnapToGrid, oFirst.m_oSnapToGrid, oSecond.m_oSnapToGrid);
        MergeMember(r.m_oSpacing, oFirst.m_oSpacing, oSecond.m_oSpacing);
        MergeMember(r.m_oSpecVanish, oFirst.m_oSpecVanish, oSecond.m_oSpecVanish);
        MergeMember(r.m_oStrike, oFirst.m_oStrike, oSecond.m_oStrike);
        MergeMember(r.m_oSz, oFirst.m_oSz, oSecond.m_oSz);
        MergeMember(r.m_oSzCs, oFirst.m_oSzCs, oSecond.m_oSzCs);
        MergeMember(r.m_oU, oFirst.m_oU, oSecond.m_oU);
        MergeMember(r.m_oVanish, oFirst.m_oVanish, oSecond.m_oVanish);
        MergeMember(r.m_oVertAlign, oFirst.m_oVertAlign, oSecond.m_oVertAlign);
        MergeMember(r.m_oW, oFirst.m_oW, oSecond.m_oW);
        MergeMember(r.m_oWebHidden, oFirst.m_oWebHidden, oSecond.m_oWebHidden);
        return r;
    }

    // ---- w:rPrChange ----
    CRPrChange::CRPrChange(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr)
    {
        PrepareRead();
        ReadNode(oNode);
    }
    CRPrChange::CRPrChange(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr)
    {
        PrepareRead();
        ReadStream(oReader);
    }
    CRPrChange::~CRPrChange() = default;

    void CRPrChange::PrepareRead()
    {
        CRunProperty oPrevious;
        oPrevious.m_bInChange = true;
        m_pRunPr = oPrevious;
    }

    void CRPrChange::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CRPrChange>(oReader, *this, kRPrChange, false);
    }

    void CRPrChange::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:rPr" && m_pRunPr.IsSet()) m_pRunPr->ReadStream(oReader, nullptr);
    }

    void CRPrChange::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (oNode.GetName() != L"w:rPrChange") return;
        Attr::ReadNode<CRPrChange>(oNode, *this, kRPrChange);
        XmlUtils::CXmlNode oChild;
        if (m_pRunPr.IsSet() && oNode.GetNode(L"w:rPr", oChild)) m_pRunPr->ReadNode(oChild);
    }

    void CRPrChange::AppendXmlTextAs(std::wstring& sOut, std::wstring_view sName) const
    {
        sOut += L'<';
        sOut.append(sName);
        sOut += L' ';
        AppendAttributes<CRPrChange>(sOut, *this, kRPrChange);
        sOut += L'>';
        if (m_pRunPr.IsSet()) m_pRunPr->AppendXmlText(sOut);
        sOut += L"</";
        sOut.append(sName);
        sOut += L'>';
    }

    void CRPrChange::AppendXmlText(std::wstring& sOut) const { AppendXmlTextAs(sOut, L"w:rPrChange"); }
}
