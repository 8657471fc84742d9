#pragma once
// The Office Math structures (accent, bar, box, border box, delimiter,
// equation array, fraction, function, group character, n-ary, phantom,
// radical, scripts, matrix, limits) and their property elements, the math
// paragraph properties, the argument properties and the math run properties.
//
// Every single child is kept in an optional member (a later child of a name
// replaces the earlier one); the delimiter, equation array, matrix, matrix
// row and column list keep their children in document order and count their
// arguments (rows, columns). Children of other names are passed over. Each
// element is written with its start and end tags and its members in the
// sequence of the math schema (which may differ from the order they were
// read in), never in the empty-element form.
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/math/MathBottomNodes.h"
#include "ooxml/simpletypes/SimpleTypes_MathKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    class CBrk;
    class CCtrlPr;
    class CDeg;
    class CDen;
    class CElement;
    class CFName;
    class CLim;
    class CNum;
    class CSub;
    class CSup;
    class CAcc;
    class CAccPr;
    class CBar;
    class CBarPr;
    class CBorderBox;
    class CBorderBoxPr;
    class CBox;
    class CBoxPr;
    class CDelimiterPr;
    class CEqArrPr;
    class CFraction;
    class CFPr;
    class CFunc;
    class CFuncPr;
    class CGroupChr;
    class CGroupChrPr;
    class CNary;
    class CNaryPr;
    class CPhant;
    class CPhantPr;
    class CRad;
    class CRadPr;
    class CSSub;
    class CSSubPr;
    class CSSup;
    class CSSupPr;
    class CSSubSup;
    class CSSubSupPr;
    class CSPre;
    class CSPrePr;
    class CMPr;
    class CMc;
    class CMcPr;
    class CLimLow;
    class CLimLowPr;
    class CLimUpp;
    class CLimUppPr;
    class COMathParaPr;
    class CArgPr;
    class CMRPr;
    class CDelimiter;
    class CEqArr;
    class CMatrix;
    class CMr;
    class CMcs;

    // The construction forms and operations of a math element.
#define DOCX_MATH_ELEMENT(Name)                                                                                        \
public:                                                                                                                \
    Name() noexcept;                                                                                                   \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    Name(const Name&) = delete;                                                                                        \
    Name& operator=(const Name&) = delete;                                                                             \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()

    // m:acc: An accent character over a base. Written: m:accPr, m:e.
    class CAcc : public WritingElement
    {
        DOCX_MATH_ELEMENT(CAcc)

        NSCommon::nullable<CAccPr> m_oAccPr;
        NSCommon::nullable<CElement> m_oElement;
    };

    // m:accPr: written m:chr, m:ctrlPr.
    class CAccPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CAccPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 294>> m_oChr;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:bar: A bar above or below a base. Written: m:barPr, m:e.
    class CBar : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBar)

        NSCommon::nullable<CBarPr> m_oBarPr;
        NSCommon::nullable<CElement> m_oElement;
    };

    // m:barPr: written m:pos, m:ctrlPr.
    class CBarPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBarPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CTopBot<0>, 358>> m_oPos;
    };

    // m:borderBox: A base with a border and strike-through lines. Written: m:borderBoxPr, m:e.
    class CBorderBox : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBorderBox)

        NSCommon::nullable<CBorderBoxPr> m_oBorderBoxPr;
        NSCommon::nullable<CElement> m_oElement;
    };

    // m:borderBoxPr: written m:hideTop, m:hideBot, m:hideLeft, m:hideRight, m:strikeH, m:strikeV, m:strikeBLTR, m:strikeTLBR, m:ctrlPr.
    class CBorderBoxPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBorderBoxPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 318>> m_oHideBot;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 319>> m_oHideLeft;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 320>> m_oHideRight;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 321>> m_oHideTop;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 381>> m_oStrikeBLTR;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 382>> m_oStrikeH;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 383>> m_oStrikeTLBR;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 384>> m_oStrikeV;
    };

    // m:box: A base treated as one unit. Written: m:boxPr, m:e.
    class CBox : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBox)

        NSCommon::nullable<CBoxPr> m_oBoxPr;
        NSCommon::nullable<CElement> m_oElement;
    };

    // m:boxPr: written m:opEmu, m:noBreak, m:diff, m:brk, m:aln, m:ctrlPr.
    class CBoxPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CBoxPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 277>> m_oAln;
        NSCommon::nullable<CBrk> m_oBrk;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 303>> m_oDiff;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 347>> m_oNoBreak;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 354>> m_oOpEmu;
    };

    // m:dPr: written m:begChr, m:sepChr, m:endChr, m:grow, m:shp, m:ctrlPr.
    class CDelimiterPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CDelimiterPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 284>> m_oBegChr;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 307>> m_oEndChr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 317>> m_oGrow;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 369>> m_oSepChr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CShp<0>, 371>> m_oShp;
    };

    // m:eqArrPr: written m:baseJc, m:maxDist, m:objDist, m:rSpRule, m:rSp, m:ctrlPr.
    class CEqArrPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CEqArrPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CYAlign<5>, 283>> m_oBaseJc;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 337>> m_oMaxDist;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 350>> m_oObjDist;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CUnSignedInteger<0>, 366>> m_oRSp;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CSpacingRule<0>, 367>> m_oRSpRule;
    };

    // m:f: A fraction. Written: m:fPr, m:num, m:den.
    class CFraction : public WritingElement
    {
        DOCX_MATH_ELEMENT(CFraction)

        NSCommon::nullable<CDen> m_oDen;
        NSCommon::nullable<CFPr> m_oFPr;
        NSCommon::nullable<CNum> m_oNum;
    };

    // m:fPr: written m:type, m:ctrlPr.
    class CFPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CFPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CFType<0>, 392>> m_oType;
    };

    // m:func: A function applied to an argument. Written: m:funcPr, m:fName, m:e.
    class CFunc : public WritingElement
    {
        DOCX_MATH_ELEMENT(CFunc)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CFName> m_oFName;
        NSCommon::nullable<CFuncPr> m_oFuncPr;
    };

    // m:funcPr: written m:ctrlPr.
    class CFuncPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CFuncPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:groupChr: A grouping character above or below a base. Written: m:groupChrPr, m:e.
    class CGroupChr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CGroupChr)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CGroupChrPr> m_oGroupChrPr;
    };

    // m:groupChrPr: written m:chr, m:pos, m:vertJc, m:ctrlPr.
    class CGroupChrPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CGroupChrPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 294>> m_oChr;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CTopBot<0>, 358>> m_oPos;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CTopBot<0>, 393>> m_oVertJc;
    };

    // m:nary: An n-ary operator with its limits and base. Written: m:naryPr, m:sub, m:sup, m:e.
    class CNary : public WritingElement
    {
        DOCX_MATH_ELEMENT(CNary)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CNaryPr> m_oNaryPr;
        NSCommon::nullable<CSub> m_oSub;
        NSCommon::nullable<CSup> m_oSup;
    };

    // m:naryPr: written m:chr, m:limLoc, m:grow, m:subHide, m:supHide, m:ctrlPr.
    class CNaryPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CNaryPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMChar, 294>> m_oChr;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 317>> m_oGrow;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CLimLoc<0>, 327>> m_oLimLoc;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 387>> m_oSubHide;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 389>> m_oSupHide;
    };

    // m:phant: A phantom. Written: m:phantPr, m:e.
    class CPhant : public WritingElement
    {
        DOCX_MATH_ELEMENT(CPhant)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CPhantPr> m_oPhantPr;
    };

    // m:phantPr: written m:show, m:zeroWid, m:zeroAsc, m:zeroDesc, m:transp, m:ctrlPr.
    class CPhantPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CPhantPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 370>> m_oShow;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 391>> m_oTransp;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 396>> m_oZeroAsc;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 397>> m_oZeroDesc;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 398>> m_oZeroWid;
    };

    // m:rad: A radical. Written: m:radPr, m:deg, m:e.
    class CRad : public WritingElement
    {
        DOCX_MATH_ELEMENT(CRad)

        NSCommon::nullable<CDeg> m_oDeg;
        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CRadPr> m_oRadPr;
    };

    // m:radPr: written m:degHide, m:ctrlPr.
    class CRadPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CRadPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 301>> m_oDegHide;
    };

    // m:sSub: A base with a subscript. Written: m:sSubPr, m:e, m:sub.
    class CSSub : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSub)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CSSubPr> m_oSSubPr;
        NSCommon::nullable<CSub> m_oSub;
    };

    // m:sSubPr: written m:ctrlPr.
    class CSSubPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSubPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:sSup: A base with a superscript. Written: m:sSupPr, m:e, m:sup.
    class CSSup : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSup)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CSSupPr> m_oSSupPr;
        NSCommon::nullable<CSup> m_oSup;
    };

    // m:sSupPr: written m:ctrlPr.
    class CSSupPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSupPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:sSubSup: A base with a subscript and a superscript. Written: m:sSubSupPr, m:e, m:sub, m:sup.
    class CSSubSup : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSubSup)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CSSubSupPr> m_oSSubSupPr;
        NSCommon::nullable<CSub> m_oSub;
        NSCommon::nullable<CSup> m_oSup;
    };

    // m:sSubSupPr: written m:alnScr, m:ctrlPr.
    class CSSubSupPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSSubSupPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 278>> m_oAlnScr;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:sPre: Scripts placed before a base (the base is written last). Written: m:sPrePr, m:sub, m:sup, m:e.
    class CSPre : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSPre)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CSPrePr> m_oSPrePr;
        NSCommon::nullable<CSub> m_oSub;
        NSCommon::nullable<CSup> m_oSup;
    };

    // m:sPrePr: written m:ctrlPr.
    class CSPrePr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CSPrePr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:mPr: written m:baseJc, m:plcHide, m:rSpRule, m:cGpRule, m:rSp, m:cSp, m:cGp, m:mcs, m:ctrlPr.
    class CMPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CMPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CYAlign<5>, 283>> m_oBaseJc;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CUnSignedInteger<0>, 292>> m_oCGp;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CSpacingRule<0>, 293>> m_oCGpRule;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CUnSignedInteger<0>, 296>> m_oCSp;
        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
        NSCommon::nullable<CMcs> m_oMcs;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 357>> m_oPlcHide;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CUnSignedInteger<0>, 366>> m_oRSp;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CSpacingRule<0>, 367>> m_oRSpRule;
    };

    // m:mc: One matrix column description. Written: m:mcPr.
    class CMc : public WritingElement
    {
        DOCX_MATH_ELEMENT(CMc)

        NSCommon::nullable<CMcPr> m_oMcPr;
    };

    // m:mcPr: written m:count, m:mcJc.
    class CMcPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CMcPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CInteger255<1>, 295>> m_oCount;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CXAlign<2>, 339>> m_oMcJc;
    };

    // m:limLow: A lower limit. Written: m:limLowPr, m:e, m:lim.
    class CLimLow : public WritingElement
    {
        DOCX_MATH_ELEMENT(CLimLow)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CLim> m_oLim;
        NSCommon::nullable<CLimLowPr> m_oLimLowPr;
    };

    // m:limLowPr: written m:ctrlPr.
    class CLimLowPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CLimLowPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:limUpp: An upper limit. Written: m:limUppPr, m:e, m:lim.
    class CLimUpp : public WritingElement
    {
        DOCX_MATH_ELEMENT(CLimUpp)

        NSCommon::nullable<CElement> m_oElement;
        NSCommon::nullable<CLim> m_oLim;
        NSCommon::nullable<CLimUppPr> m_oLimUppPr;
    };

    // m:limUppPr: written m:ctrlPr.
    class CLimUppPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CLimUppPr)

        NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    };

    // m:oMathParaPr: The justification of a math paragraph. Written: m:jc.
    class COMathParaPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(COMathParaPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CMJc<1>, 325>> m_oMJc;
    };

    // m:argPr: The size of an argument. Written: m:argSz.
    class CArgPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CArgPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CInteger2<0>, 280>> m_oArgSz;
    };

    // m:rPr: The math run properties. Written: m:aln, m:brk, m:lit, m:nor, m:scr, m:sty.
    class CMRPr : public WritingElement
    {
        DOCX_MATH_ELEMENT(CMRPr)

        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 277>> m_oAln;
        NSCommon::nullable<CBrk> m_oBrk;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 332>> m_oLit;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::COnOff<0>, 348>> m_oNor;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CScript<3>, 368>> m_oScr;
        NSCommon::nullable<CMathBottomNodesEx<SimpleTypes::CStyle<1>, 385>> m_oSty;
    };

    // m:d: Delimiters around arguments; the properties stay where they stood.
    class CDelimiter : public WritingElementWithChilds<>
    {
    public:
        CDelimiter() noexcept;
        explicit CDelimiter(XmlUtils::CXmlLiteReader& oReader);
        explicit CDelimiter(XmlUtils::CXmlNode& oNode);
        ~CDelimiter() override;
        DOCX_ELEMENT_OPERATIONS()

        // The number of "m:e" children read (saturating).
        int m_lColumn = 0;
    };

    // m:eqArr: A vertical array of equations, one argument per row.
    class CEqArr : public WritingElementWithChilds<>
    {
    public:
        CEqArr() noexcept;
        explicit CEqArr(XmlUtils::CXmlLiteReader& oReader);
        explicit CEqArr(XmlUtils::CXmlNode& oNode);
        ~CEqArr() override;
        DOCX_ELEMENT_OPERATIONS()

        // The number of "m:e" children read (saturating).
        int m_lRow = 0;
    };

    // m:m: A matrix: its properties and rows.
    class CMatrix : public WritingElementWithChilds<>
    {
    public:
        CMatrix() noexcept;
        explicit CMatrix(XmlUtils::CXmlLiteReader& oReader);
        explicit CMatrix(XmlUtils::CXmlNode& oNode);
        ~CMatrix() override;
        DOCX_ELEMENT_OPERATIONS()

        // The number of "m:mr" children read (saturating).
        int m_lRow = 0;
    };

    // m:mr: A matrix row: its cells.
    class CMr : public WritingElementWithChilds<>
    {
    public:
        CMr() noexcept;
        explicit CMr(XmlUtils::CXmlLiteReader& oReader);
        explicit CMr(XmlUtils::CXmlNode& oNode);
        ~CMr() override;
        DOCX_ELEMENT_OPERATIONS()

        // The number of "m:e" children read (saturating).
        int m_lCol = 0;
    };

    // m:mcs: The matrix column descriptions.
    class CMcs : public WritingElementWithChilds<>
    {
    public:
        CMcs() noexcept;
        explicit CMcs(XmlUtils::CXmlLiteReader& oReader);
        explicit CMcs(XmlUtils::CXmlNode& oNode);
        ~CMcs() override;
        DOCX_ELEMENT_OPERATIONS()
    };

#undef DOCX_MATH_ELEMENT
}
