#include "ooxml/docx/math/MathStructures.h"

#include "ooxml/docx/math/MathRun.h"
#include "ooxml/docx/math/MathTable.h"
#include "ooxml/docx/math/OMath.h"

namespace OOX::Logic
{
    namespace
    {
        namespace M = MathTable;
        // In the order of writing.
        const M::Entry<CAcc> kAcc[] = {
            M::Member<CAcc, &CAcc::m_oAccPr>(L"m:accPr"),
            M::Member<CAcc, &CAcc::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CAccPr> kAccPr[] = {
            M::Member<CAccPr, &CAccPr::m_oChr>(L"m:chr"),
            M::Member<CAccPr, &CAccPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CBar> kBar[] = {
            M::Member<CBar, &CBar::m_oBarPr>(L"m:barPr"),
            M::Member<CBar, &CBar::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CBarPr> kBarPr[] = {
            M::Member<CBarPr, &CBarPr::m_oPos>(L"m:pos"),
            M::Member<CBarPr, &CBarPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CBorderBox> kBorderBox[] = {
            M::Member<CBorderBox, &CBorderBox::m_oBorderBoxPr>(L"m:borderBoxPr"),
            M::Member<CBorderBox, &CBorderBox::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CBorderBoxPr> kBorderBoxPr[] = {
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oHideTop>(L"m:hideTop"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oHideBot>(L"m:hideBot"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oHideLeft>(L"m:hideLeft"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oHideRight>(L"m:hideRight"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oStrikeH>(L"m:strikeH"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oStrikeV>(L"m:strikeV"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oStrikeBLTR>(L"m:strikeBLTR"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oStrikeTLBR>(L"m:strikeTLBR"),
            M::Member<CBorderBoxPr, &CBorderBoxPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CBox> kBox[] = {
            M::Member<CBox, &CBox::m_oBoxPr>(L"m:boxPr"),
            M::Member<CBox, &CBox::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CBoxPr> kBoxPr[] = {
            M::Member<CBoxPr, &CBoxPr::m_oOpEmu>(L"m:opEmu"), M::Member<CBoxPr, &CBoxPr::m_oNoBreak>(L"m:noBreak"),
            M::Member<CBoxPr, &CBoxPr::m_oDiff>(L"m:diff"),   M::Member<CBoxPr, &CBoxPr::m_oBrk>(L"m:brk"),
            M::Member<CBoxPr, &CBoxPr::m_oAln>(L"m:aln"),     M::Member<CBoxPr, &CBoxPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CDelimiterPr> kDelimiterPr[] = {
            M::Member<CDelimiterPr, &CDelimiterPr::m_oBegChr>(L"m:begChr"),
            M::Member<CDelimiterPr, &CDelimiterPr::m_oSepChr>(L"m:sepChr"),
            M::Member<CDelimiterPr, &CDelimiterPr::m_oEndChr>(L"m:endChr"),
            M::Member<CDelimiterPr, &CDelimiterPr::m_oGrow>(L"m:grow"),
            M::Member<CDelimiterPr, &CDelimiterPr::m_oShp>(L"m:shp"),
            M::Member<CDelimiterPr, &CDelimiterPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CEqArrPr> kEqArrPr[] = {
            M::Member<CEqArrPr, &CEqArrPr::m_oBaseJc>(L"m:baseJc"),
            M::Member<CEqArrPr, &CEqArrPr::m_oMaxDist>(L"m:maxDist"),
            M::Member<CEqArrPr, &CEqArrPr::m_oObjDist>(L"m:objDist"),
            M::Member<CEqArrPr, &CEqArrPr::m_oRSpRule>(L"m:rSpRule"),
            M::Member<CEqArrPr, &CEqArrPr::m_oRSp>(L"m:rSp"),
            M::Member<CEqArrPr, &CEqArrPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CFraction> kFraction[] = {
            M::Member<CFraction, &CFraction::m_oFPr>(L"m:fPr"),
            M::Member<CFraction, &CFraction::m_oNum>(L"m:num"),
            M::Member<CFraction, &CFraction::m_oDen>(L"m:den"),
        };
        // In the order of writing.
        const M::Entry<CFPr> kFPr[] = {
            M::Member<CFPr, &CFPr::m_oType>(L"m:type"),
            M::Member<CFPr, &CFPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CFunc> kFunc[] = {
            M::Member<CFunc, &CFunc::m_oFuncPr>(L"m:funcPr"),
            M::Member<CFunc, &CFunc::m_oFName>(L"m:fName"),
            M::Member<CFunc, &CFunc::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CFuncPr> kFuncPr[] = {
            M::Member<CFuncPr, &CFuncPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CGroupChr> kGroupChr[] = {
            M::Member<CGroupChr, &CGroupChr::m_oGroupChrPr>(L"m:groupChrPr"),
            M::Member<CGroupChr, &CGroupChr::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CGroupChrPr> kGroupChrPr[] = {
            M::Member<CGroupChrPr, &CGroupChrPr::m_oChr>(L"m:chr"),
            M::Member<CGroupChrPr, &CGroupChrPr::m_oPos>(L"m:pos"),
            M::Member<CGroupChrPr, &CGroupChrPr::m_oVertJc>(L"m:vertJc"),
            M::Member<CGroupChrPr, &CGroupChrPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CNary> kNary[] = {
            M::Member<CNary, &CNary::m_oNaryPr>(L"m:naryPr"),
            M::Member<CNary, &CNary::m_oSub>(L"m:sub"),
            M::Member<CNary, &CNary::m_oSup>(L"m:sup"),
            M::Member<CNary, &CNary::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CNaryPr> kNaryPr[] = {
            M::Member<CNaryPr, &CNaryPr::m_oChr>(L"m:chr"),
            M::Member<CNaryPr, &CNaryPr::m_oLimLoc>(L"m:limLoc"),
            M::Member<CNaryPr, &CNaryPr::m_oGrow>(L"m:grow"),
            M::Member<CNaryPr, &CNaryPr::m_oSubHide>(L"m:subHide"),
            M::Member<CNaryPr, &CNaryPr::m_oSupHide>(L"m:supHide"),
            M::Member<CNaryPr, &CNaryPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CPhant> kPhant[] = {
            M::Member<CPhant, &CPhant::m_oPhantPr>(L"m:phantPr"),
            M::Member<CPhant, &CPhant::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CPhantPr> kPhantPr[] = {
            M::Member<CPhantPr, &CPhantPr::m_oShow>(L"m:show"),
            M::Member<CPhantPr, &CPhantPr::m_oZeroWid>(L"m:zeroWid"),
            M::Member<CPhantPr, &CPhantPr::m_oZeroAsc>(L"m:zeroAsc"),
            M::Member<CPhantPr, &CPhantPr::m_oZeroDesc>(L"m:zeroDesc"),
            M::Member<CPhantPr, &CPhantPr::m_oTransp>(L"m:transp"),
            M::Member<CPhantPr, &CPhantPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CRad> kRad[] = {
            M::Member<CRad, &CRad::m_oRadPr>(L"m:radPr"),
            M::Member<CRad, &CRad::m_oDeg>(L"m:deg"),
            M::Member<CRad, &CRad::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CRadPr> kRadPr[] = {
            M::Member<CRadPr, &CRadPr::m_oDegHide>(L"m:degHide"),
            M::Member<CRadPr, &CRadPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CSSub> kSSub[] = {
            M::Member<CSSub, &CSSub::m_oSSubPr>(L"m:sSubPr"),
            M::Member<CSSub, &CSSub::m_oElement>(L"m:e"),
            M::Member<CSSub, &CSSub::m_oSub>(L"m:sub"),
        };
        // In the order of writing.
        const M::Entry<CSSubPr> kSSubPr[] = {
            M::Member<CSSubPr, &CSSubPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CSSup> kSSup[] = {
            M::Member<CSSup, &CSSup::m_oSSupPr>(L"m:sSupPr"),
            M::Member<CSSup, &CSSup::m_oElement>(L"m:e"),
            M::Member<CSSup, &CSSup::m_oSup>(L"m:sup"),
        };
        // In the order of writing.
        const M::Entry<CSSupPr> kSSupPr[] = {
            M::Member<CSSupPr, &CSSupPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CSSubSup> kSSubSup[] = {
            M::Member<CSSubSup, &CSSubSup::m_oSSubSupPr>(L"m:sSubSupPr"),
            M::Member<CSSubSup, &CSSubSup::m_oElement>(L"m:e"),
            M::Member<CSSubSup, &CSSubSup::m_oSub>(L"m:sub"),
            M::Member<CSSubSup, &CSSubSup::m_oSup>(L"m:sup"),
        };
        // In the order of writing.
        const M::Entry<CSSubSupPr> kSSubSupPr[] = {
            M::Member<CSSubSupPr, &CSSubSupPr::m_oAlnScr>(L"m:alnScr"),
            M::Member<CSSubSupPr, &CSSubSupPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CSPre> kSPre[] = {
            M::Member<CSPre, &CSPre::m_oSPrePr>(L"m:sPrePr"),
            M::Member<CSPre, &CSPre::m_oSub>(L"m:sub"),
            M::Member<CSPre, &CSPre::m_oSup>(L"m:sup"),
            M::Member<CSPre, &CSPre::m_oElement>(L"m:e"),
        };
        // In the order of writing.
        const M::Entry<CSPrePr> kSPrePr[] = {
            M::Member<CSPrePr, &CSPrePr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CMPr> kMPr[] = {
            M::Member<CMPr, &CMPr::m_oBaseJc>(L"m:baseJc"),   M::Member<CMPr, &CMPr::m_oPlcHide>(L"m:plcHide"),
            M::Member<CMPr, &CMPr::m_oRSpRule>(L"m:rSpRule"), M::Member<CMPr, &CMPr::m_oCGpRule>(L"m:cGpRule"),
            M::Member<CMPr, &CMPr::m_oRSp>(L"m:rSp"),         M::Member<CMPr, &CMPr::m_oCSp>(L"m:cSp"),
            M::Member<CMPr, &CMPr::m_oCGp>(L"m:cGp"),         M::Member<CMPr, &CMPr::m_oMcs>(L"m:mcs"),
            M::Member<CMPr, &CMPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CMc> kMc[] = {
            M::Member<CMc, &CMc::m_oMcPr>(L"m:mcPr"),
        };
        // In the order of writing.
        const M::Entry<CMcPr> kMcPr[] = {
            M::Member<CMcPr, &CMcPr::m_oCount>(L"m:count"),
            M::Member<CMcPr, &CMcPr::m_oMcJc>(L"m:mcJc"),
        };
        // In the order of writing.
        const M::Entry<CLimLow> kLimLow[] = {
            M::Member<CLimLow, &CLimLow::m_oLimLowPr>(L"m:limLowPr"),
            M::Member<CLimLow, &CLimLow::m_oElement>(L"m:e"),
            M::Member<CLimLow, &CLimLow::m_oLim>(L"m:lim"),
        };
        // In the order of writing.
        const M::Entry<CLimLowPr> kLimLowPr[] = {
            M::Member<CLimLowPr, &CLimLowPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<CLimUpp> kLimUpp[] = {
            M::Member<CLimUpp, &CLimUpp::m_oLimUppPr>(L"m:limUppPr"),
            M::Member<CLimUpp, &CLimUpp::m_oElement>(L"m:e"),
            M::Member<CLimUpp, &CLimUpp::m_oLim>(L"m:lim"),
        };
        // In the order of writing.
        const M::Entry<CLimUppPr> kLimUppPr[] = {
            M::Member<CLimUppPr, &CLimUppPr::m_oCtrlPr>(L"m:ctrlPr"),
        };
        // In the order of writing.
        const M::Entry<COMathParaPr> kOMathParaPr[] = {
            M::Member<COMathParaPr, &COMathParaPr::m_oMJc>(L"m:jc"),
        };
        // In the order of writing.
        const M::Entry<CArgPr> kArgPr[] = {
            M::Member<CArgPr, &CArgPr::m_oArgSz>(L"m:argSz"),
        };
        // In the order of writing.
        const M::Entry<CMRPr> kMRPr[] = {
            M::Member<CMRPr, &CMRPr::m_oAln>(L"m:aln"), M::Member<CMRPr, &CMRPr::m_oBrk>(L"m:brk"),
            M::Member<CMRPr, &CMRPr::m_oLit>(L"m:lit"), M::Member<CMRPr, &CMRPr::m_oNor>(L"m:nor"),
            M::Member<CMRPr, &CMRPr::m_oScr>(L"m:scr"), M::Member<CMRPr, &CMRPr::m_oSty>(L"m:sty"),
        };
    }

#define DOCX_MATH_ELEMENT_IMPL(Name, Table, sTag, eKind)                                                               \
    Name::Name() noexcept : WritingElement(nullptr) {}                                                                 \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::~Name() = default;                                                                                           \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader) { M::ReadStream<Name>(*this, oReader, Table); }           \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { M::ReadNode<Name>(*this, oNode, Table); }                         \
    void Name::AppendXmlText(std::wstring& sOut) const { M::Write<Name>(*this, sOut, sTag, Table); }                   \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_MATH_ELEMENT_IMPL(CAcc, kAcc, L"m:acc", et_m_acc)
    DOCX_MATH_ELEMENT_IMPL(CAccPr, kAccPr, L"m:accPr", et_m_accPr)
    DOCX_MATH_ELEMENT_IMPL(CBar, kBar, L"m:bar", et_m_bar)
    DOCX_MATH_ELEMENT_IMPL(CBarPr, kBarPr, L"m:barPr", et_m_barPr)
    DOCX_MATH_ELEMENT_IMPL(CBorderBox, kBorderBox, L"m:borderBox", et_m_borderBox)
    DOCX_MATH_ELEMENT_IMPL(CBorderBoxPr, kBorderBoxPr, L"m:borderBoxPr", et_m_borderBoxPr)
    DOCX_MATH_ELEMENT_IMPL(CBox, kBox, L"m:box", et_m_box)
    DOCX_MATH_ELEMENT_IMPL(CBoxPr, kBoxPr, L"m:boxPr", et_m_boxPr)
    DOCX_MATH_ELEMENT_IMPL(CDelimiterPr, kDelimiterPr, L"m:dPr", et_m_dPr)
    DOCX_MATH_ELEMENT_IMPL(CEqArrPr, kEqArrPr, L"m:eqArrPr", et_m_eqArrPr)
    DOCX_MATH_ELEMENT_IMPL(CFraction, kFraction, L"m:f", et_m_f)
    DOCX_MATH_ELEMENT_IMPL(CFPr, kFPr, L"m:fPr", et_m_fPr)
    DOCX_MATH_ELEMENT_IMPL(CFunc, kFunc, L"m:func", et_m_func)
    DOCX_MATH_ELEMENT_IMPL(CFuncPr, kFuncPr, L"m:funcPr", et_m_funcPr)
    DOCX_MATH_ELEMENT_IMPL(CGroupChr, kGroupChr, L"m:groupChr", et_m_groupChr)
    DOCX_MATH_ELEMENT_IMPL(CGroupChrPr, kGroupChrPr, L"m:groupChrPr", et_m_groupChrPr)
    DOCX_MATH_ELEMENT_IMPL(CNary, kNary, L"m:nary", et_m_nary)
    DOCX_MATH_ELEMENT_IMPL(CNaryPr, kNaryPr, L"m:naryPr", et_m_naryPr)
    DOCX_MATH_ELEMENT_IMPL(CPhant, kPhant, L"m:phant", et_m_phant)
    DOCX_MATH_ELEMENT_IMPL(CPhantPr, kPhantPr, L"m:phantPr", et_m_phantPr)
    DOCX_MATH_ELEMENT_IMPL(CRad, kRad, L"m:rad", et_m_rad)
    DOCX_MATH_ELEMENT_IMPL(CRadPr, kRadPr, L"m:radPr", et_m_radPr)
    DOCX_MATH_ELEMENT_IMPL(CSSub, kSSub, L"m:sSub", et_m_sSub)
    DOCX_MATH_ELEMENT_IMPL(CSSubPr, kSSubPr, L"m:sSubPr", et_m_sSubPr)
    DOCX_MATH_ELEMENT_IMPL(CSSup, kSSup, L"m:sSup", et_m_sSup)
    DOCX_MATH_ELEMENT_IMPL(CSSupPr, kSSupPr, L"m:sSupPr", et_m_sSupPr)
    DOCX_MATH_ELEMENT_IMPL(CSSubSup, kSSubSup, L"m:sSubSup", et_m_sSubSup)
    DOCX_MATH_ELEMENT_IMPL(CSSubSupPr, kSSubSupPr, L"m:sSubSupPr", et_m_sSubSupPr)
    DOCX_MATH_ELEMENT_IMPL(CSPre, kSPre, L"m:sPre", et_m_sPre)
    DOCX_MATH_ELEMENT_IMPL(CSPrePr, kSPrePr, L"m:sPrePr", et_m_sPrePr)
    DOCX_MATH_ELEMENT_IMPL(CMPr, kMPr, L"m:mPr", et_m_mPr)
    DOCX_MATH_ELEMENT_IMPL(CMc, kMc, L"m:mc", et_m_mc)
    DOCX_MATH_ELEMENT_IMPL(CMcPr, kMcPr, L"m:mcPr", et_m_mcPr)
    DOCX_MATH_ELEMENT_IMPL(CLimLow, kLimLow, L"m:limLow", et_m_limLow)
    DOCX_MATH_ELEMENT_IMPL(CLimLowPr, kLimLowPr, L"m:limLowPr", et_m_limLowPr)
    DOCX_MATH_ELEMENT_IMPL(CLimUpp, kLimUpp, L"m:limUpp", et_m_limUpp)
    DOCX_MATH_ELEMENT_IMPL(CLimUppPr, kLimUppPr, L"m:limUppPr", et_m_limUppPr)
    DOCX_MATH_ELEMENT_IMPL(COMathParaPr, kOMathParaPr, L"m:oMathParaPr", et_m_oMathParaPr)
    DOCX_MATH_ELEMENT_IMPL(CArgPr, kArgPr, L"m:argPr", et_m_argPr)
    DOCX_MATH_ELEMENT_IMPL(CMRPr, kMRPr, L"m:rPr", et_m_rPr)
#undef DOCX_MATH_ELEMENT_IMPL

    // ---- m:d ----
    CDelimiter::CDelimiter() noexcept : WritingElementWithChilds<>(nullptr) {}
    CDelimiter::CDelimiter(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CDelimiter::CDelimiter(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CDelimiter::~CDelimiter() = default;
    void CDelimiter::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_lColumn = 0;
        M::ReadItems(oReader, M::ListChildren<CDelimiterPr, CElement>(m_arrItems, m_lColumn, L"m:dPr", L"m:e"));
    }
    void CDelimiter::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_lColumn = 0;
        M::ReadItemNodes(oNode, M::ListChildren<CDelimiterPr, CElement>(m_arrItems, m_lColumn, L"m:dPr", L"m:e"));
    }
    void CDelimiter::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:d", m_arrItems); }
    OOX::EElementType CDelimiter::ElementKind() const { return et_m_d; }

    // ---- m:eqArr ----
    CEqArr::CEqArr() noexcept : WritingElementWithChilds<>(nullptr) {}
    CEqArr::CEqArr(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CEqArr::CEqArr(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CEqArr::~CEqArr() = default;
    void CEqArr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_lRow = 0;
        M::ReadItems(oReader, M::ListChildren<CEqArrPr, CElement>(m_arrItems, m_lRow, L"m:eqArrPr", L"m:e"));
    }
    void CEqArr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_lRow = 0;
        M::ReadItemNodes(oNode, M::ListChildren<CEqArrPr, CElement>(m_arrItems, m_lRow, L"m:eqArrPr", L"m:e"));
    }
    void CEqArr::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:eqArr", m_arrItems); }
    OOX::EElementType CEqArr::ElementKind() const { return et_m_eqArr; }

    // ---- m:m ----
    CMatrix::CMatrix() noexcept : WritingElementWithChilds<>(nullptr) {}
    CMatrix::CMatrix(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CMatrix::CMatrix(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CMatrix::~CMatrix() = default;
    void CMatrix::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_lRow = 0;
        M::ReadItems(oReader, M::ListChildren<CMPr, CMr>(m_arrItems, m_lRow, L"m:mPr", L"m:mr"));
    }
    void CMatrix::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_lRow = 0;
        M::ReadItemNodes(oNode, M::ListChildren<CMPr, CMr>(m_arrItems, m_lRow, L"m:mPr", L"m:mr"));
    }
    void CMatrix::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:m", m_arrItems); }
    OOX::EElementType CMatrix::ElementKind() const { return et_m_m; }

    // ---- m:mr ----
    CMr::CMr() noexcept : WritingElementWithChilds<>(nullptr) {}
    CMr::CMr(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CMr::CMr(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CMr::~CMr() = default;
    void CMr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_lCol = 0;
        M::ReadItems(oReader, M::ListChildren<void, CElement>(m_arrItems, m_lCol, L"", L"m:e"));
    }
    void CMr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_lCol = 0;
        M::ReadItemNodes(oNode, M::ListChildren<void, CElement>(m_arrItems, m_lCol, L"", L"m:e"));
    }
    void CMr::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:mr", m_arrItems); }
    OOX::EElementType CMr::ElementKind() const { return et_m_mr; }

    // ---- m:mcs ----
    CMcs::CMcs() noexcept : WritingElementWithChilds<>(nullptr) {}
    CMcs::CMcs(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CMcs::CMcs(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CMcs::~CMcs() = default;
    void CMcs::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        M::ReadItems(oReader,
                     [this](const std::wstring& sName, auto& oChild) -> bool
                     {
                         if (sName == L"m:mc")
                         {
                             m_arrItems.push_back(new CMc(oChild));
                         }
                         else
                             return false;
                         return true;
                     });
    }
    void CMcs::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        M::ReadItemNodes(oNode,
                         [this](const std::wstring& sName, auto& oChild) -> bool
                         {
                             if (sName == L"m:mc")
                             {
                                 m_arrItems.push_back(new CMc(oChild));
                             }
                             else
                                 return false;
                             return true;
                         });
    }
    void CMcs::AppendXmlText(std::wstring& sOut) const { M::WriteItems(sOut, L"m:mcs", m_arrItems); }
    OOX::EElementType CMcs::ElementKind() const { return et_m_mcs; }

}
