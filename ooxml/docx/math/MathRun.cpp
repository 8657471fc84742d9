#include "ooxml/docx/math/MathRun.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/docx/logic/FldChar.h"
#include "ooxml/docx/logic/Pict.h"
#include "ooxml/docx/math/MathStructures.h"
#include "ooxml/docx/math/MathTable.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/properties/Tab.h"
#include "ooxml/docx/sections/PgNum.h"

namespace OOX::Logic
{
    namespace
    {
        namespace M = MathTable;
        namespace Attr = ComplexTypes::Attr;

        // In the order of writing (the tracked insertion and deletion after
        // the properties).
        const M::Entry<CMRun> kMRun[] = {
            M::Member<CMRun, &CMRun::m_oMRPr>(L"m:rPr"),
            M::Member<CMRun, &CMRun::m_oRPr>(L"w:rPr"),
            M::Member<CMRun, &CMRun::m_oIns>(L"w:ins"),
            M::Member<CMRun, &CMRun::m_oDel>(L"w:del"),
            M::Member<CMRun, &CMRun::m_oAnnotationRef>(L"w:annotationRef"),
            M::Member<CMRun, &CMRun::m_oBr>(L"w:br"),
            M::Member<CMRun, &CMRun::m_oCommentReference>(L"w:commentReference"),
            M::Member<CMRun, &CMRun::m_oContentPart>(L"w:contentPart"),
            M::Member<CMRun, &CMRun::m_oContinuationSeparator>(L"w:continuationSeparator"),
            M::Member<CMRun, &CMRun::m_oCr>(L"w:cr"),
            M::Member<CMRun, &CMRun::m_oDayLong>(L"w:dayLong"),
            M::Member<CMRun, &CMRun::m_oDayShort>(L"w:dayShort"),
            M::Member<CMRun, &CMRun::m_oDelInstrText>(L"w:delInstrText"),
            M::Member<CMRun, &CMRun::m_oDelText>(L"w:delText"),
            M::Member<CMRun, &CMRun::m_oDrawing>(L"w:drawing"),
            M::Member<CMRun, &CMRun::m_oEndnoteRef>(L"w:endnoteRef"),
            M::Member<CMRun, &CMRun::m_oEndnoteReference>(L"w:endnoteReference"),
            M::Member<CMRun, &CMRun::m_oFldChar>(L"w:fldChar"),
            M::Member<CMRun, &CMRun::m_oFootnoteRef>(L"w:footnoteRef"),
            M::Member<CMRun, &CMRun::m_oFootnoteReference>(L"w:footnoteReference"),
            M::Member<CMRun, &CMRun::m_oInstrText>(L"w:instrText"),
            M::Member<CMRun, &CMRun::m_oLastRenderedPageBreak>(L"w:lastRenderedPageBreak"),
            M::Member<CMRun, &CMRun::m_oMonthLong>(L"w:monthLong"),
            M::Member<CMRun, &CMRun::m_oMonthShort>(L"w:monthShort"),
            M::Member<CMRun, &CMRun::m_oNoBreakHyphen>(L"w:noBreakHyphen"),
            M::Member<CMRun, &CMRun::m_oObject>(L"w:object"),
            M::Member<CMRun, &CMRun::m_oPgNum>(L"w:pgNum"),
            M::Member<CMRun, &CMRun::m_oPtab>(L"w:ptab"),
            M::Member<CMRun, &CMRun::m_oRuby>(L"w:ruby"),
            M::Member<CMRun, &CMRun::m_oSeparator>(L"w:separator"),
            M::Member<CMRun, &CMRun::m_oSoftHyphen>(L"w:softHyphen"),
            M::Member<CMRun, &CMRun::m_oSym>(L"w:sym"),
            M::Member<CMRun, &CMRun::m_oMText>(L"m:t"),
            M::Member<CMRun, &CMRun::m_oText>(L"w:t"),
            M::Member<CMRun, &CMRun::m_oTab>(L"w:tab"),
            M::Member<CMRun, &CMRun::m_oYearLong>(L"w:yearLong"),
            M::Member<CMRun, &CMRun::m_oYearShort>(L"w:yearShort"),
        };

        // The DrawingML run properties: read with the presentation model's
        // text classes.
        constexpr std::wstring_view kDrawingRunProperties = L"a:rPr";

        const Attr::Entry<CMRevision> kMRevision[] = {
            Attr::Bind<CMRevision, &CMRevision::m_sAuthor>(L"w:author"),
            Attr::Bind<CMRevision, &CMRevision::m_oDate>(L"w:date"),
            Attr::Bind<CMRevision, &CMRevision::m_oId>(L"w:id"),
            Attr::Bind<CMRevision, &CMRevision::m_sUserId>(L"qsuserid"),
        };

        // m:alnAt: 1 to 255.
        void ReadAlignAt(CBrk& oBrk, const std::wstring& sValue) { Attr::ReadValue(oBrk.m_alnAt, sValue); }
    }

    // ---- m:t ----
    void CMText::AppendXmlText(std::wstring& sOut) const { AppendTagged(sOut, L"m:t"); }

    // ---- m:brk ----
    CBrk::CBrk(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CBrk::CBrk(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CBrk::~CBrk() = default;
    void CBrk::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        AttrSupport::ForEachAttribute(oReader,
                                      [&](const std::wstring& sName, const std::wstring& sValue)
                                      {
                                          if (sName != L"m:alnAt") return true;
                                          ReadAlignAt(*this, sValue);
                                          return false;
                                      });
        AttrSupport::SkipToEnd(oReader);
    }
    void CBrk::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"m:alnAt", sValue)) ReadAlignAt(*this, sValue);
    }
    void CBrk::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<m:brk";
        if (m_alnAt.IsSet())
        {
            sOut += L" m:alnAt=\"";
            sOut += m_alnAt->ValueToString();
            sOut += L'"';
        }
        sOut += L" />";
    }
    OOX::EElementType CBrk::ElementKind() const { return et_m_brk; }

    // ---- m:ctrlPr ----
    CCtrlPr::CCtrlPr() noexcept : WritingElement(nullptr) {}
    CCtrlPr::CCtrlPr(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CCtrlPr::CCtrlPr(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CCtrlPr::~CCtrlPr() = default;

    void CCtrlPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, XmlUtils::CXmlLiteReader& oChild)
                     {
                         if (sName == L"w:rPr")
                             m_oRPr.AssignFromStream(oChild);
                         else if (sName == L"w:ins")
                             m_oIns.AssignFromStream(oChild);
                         else if (sName == L"w:del")
                             m_oDel.AssignFromStream(oChild);
                         else if (sName == kDrawingRunProperties)
                             SkipNotReadYet(oChild);
                         else
                             return false;
                         return true;
                     });
    }

    void CCtrlPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        M::ReadItemNodes(oNode,
                         [this](const std::wstring& sName, XmlUtils::CXmlNode& oChild)
                         {
                             if (sName == L"w:rPr")
                                 m_oRPr.AssignFromNode(oChild);
                             else if (sName == L"w:ins")
                                 m_oIns.AssignFromNode(oChild);
                             else if (sName == L"w:del")
                                 m_oDel.AssignFromNode(oChild);
                             else
                                 return false;
                             return true;
                         });
    }

    void CCtrlPr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<m:ctrlPr>";
        if (m_oRPr.IsSet()) m_oRPr->AppendXmlText(sOut);
        if (m_oIns.IsSet()) m_oIns->AppendXmlTextAs(sOut, L"w:ins");
        if (m_oDel.IsSet()) m_oDel->AppendXmlTextAs(sOut, L"w:del");
        sOut += L"</m:ctrlPr>";
    }
    OOX::EElementType CCtrlPr::ElementKind() const { return et_m_ctrlPr; }

    // ---- m:r ----
    CMRun::CMRun(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CMRun::CMRun(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CMRun::CMRun(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CMRun::~CMRun() = default;

    void CMRun::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, XmlUtils::CXmlLiteReader& oChild)
                     {
                         if (const M::Entry<CMRun>* e = M::Find<CMRun>(kMRun, sName))
                             e->stream(*this, oChild);
                         else if (sName == kDrawingRunProperties)
                             SkipNotReadYet(oChild);
                         else
                             return false;
                         return true;
                     });
    }

    void CMRun::ReadNode(XmlUtils::CXmlNode& oNode) { M::ReadNode<CMRun>(*this, oNode, kMRun); }

    void CMRun::AppendXmlContent(std::wstring& sOut) const
    {
        for (const M::Entry<CMRun>& e : kMRun)
            e.write(*this, sOut);
    }

    void CMRun::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<m:r>";
        AppendXmlContent(sOut);
        sOut += L"</m:r>";
    }
    OOX::EElementType CMRun::ElementKind() const { return et_m_r; }

    // ---- w:ins, w:del in a math run ----
    CMRevision::CMRevision(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
    CMRevision::~CMRevision() = default;

    void CMRevision::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CMRevision>(oReader, *this, kMRevision, false);
    }

    void CMRevision::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        m_oRun.AssignFromStream(oReader);
    }

    void CMRevision::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CMRevision>(oNode, *this, kMRevision);
        m_oRun.AssignFromNode(oNode);
    }

    void CMRevision::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L'<';
        sOut += XmlName();
        std::wstring sValue;
        for (const Attr::Entry<CMRevision>& e : kMRevision)
        {
            if (!e.write(*this, sValue)) continue;
            sOut += L' ';
            AttrSupport::AppendAttribute(sOut, e.name, sValue);
        }
        sOut += L'>';
        if (m_oRun.IsSet()) m_oRun->AppendXmlContent(sOut);
        sOut += L"</";
        sOut += XmlName();
        sOut += L'>';
    }

    const wchar_t* CMIns::XmlName() const { return L"w:ins"; }
    const wchar_t* CMDel::XmlName() const { return L"w:del"; }
}
