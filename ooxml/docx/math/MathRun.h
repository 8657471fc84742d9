#pragma once
// The text-bearing leaves of an equation: the math run m:r (math text or any
// Word run content, with math and Word run properties), the math text m:t,
// the break m:brk, the control properties m:ctrlPr of the math structures,
// and the tracked insertion and deletion of math run content (w:ins, w:del
// inside a math run).
//
// DrawingML run properties (a:rPr) of a math run or control properties are
// read by the presentation model's text classes; until they come they are
// passed over (logged) and not written.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    class CAnnotationRef;
    class CBr;
    class CCommentReference;
    class CContentPart;
    class CContinuationSeparator;
    class CCr;
    class CDayLong;
    class CDayShort;
    class CDelInstrText;
    class CDelText;
    class CDrawing;
    class CEndnoteRef;
    class CEndnoteReference;
    class CFldChar;
    class CFootnoteRef;
    class CFootnoteReference;
    class CInstrText;
    class CLastRenderedPageBreak;
    class CMonthLong;
    class CMonthShort;
    class CNoBreakHyphen;
    class CObject;
    class CPgNum;
    class CPTab;
    class CRunProperty;
    class CRPrChange;
    class CRuby;
    class CSeparator;
    class CSoftHyphen;
    class CSym;
    class CText;
    class CTab;
    class CYearLong;
    class CYearShort;
    class CMRPr;
    class CMIns;
    class CMDel;

    // m:t: xml:space and the characters, written escaped.
    class CMText : public CTextElementBase
    {
    public:
        CMText() noexcept : CTextElementBase(nullptr) {}
        explicit CMText(XmlUtils::CXmlLiteReader& oReader) : CTextElementBase(nullptr) { ReadStream(oReader); }
        explicit CMText(XmlUtils::CXmlNode& oNode) : CTextElementBase(nullptr) { ReadNode(oNode); }
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_m_t; }
    };

    // m:brk: the alignment position "m:alnAt" (1 to 255), written only when
    // it was read; always in the empty-element form with a blank before the
    // slash.
    class CBrk : public WritingElement
    {
    public:
        CBrk() noexcept : WritingElement(nullptr) {}
        explicit CBrk(XmlUtils::CXmlLiteReader& oReader);
        explicit CBrk(XmlUtils::CXmlNode& oNode);
        CBrk(const CBrk&) = delete;
        CBrk& operator=(const CBrk&) = delete;
        ~CBrk() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<SimpleTypes::CInteger255<1>> m_alnAt;
    };

    // m:ctrlPr: the Word run properties and the tracked insertion and
    // deletion of the control character, written w:rPr, w:ins, w:del.
    class CCtrlPr : public WritingElement
    {
    public:
        CCtrlPr() noexcept;
        explicit CCtrlPr(XmlUtils::CXmlLiteReader& oReader);
        explicit CCtrlPr(XmlUtils::CXmlNode& oNode);
        CCtrlPr(const CCtrlPr&) = delete;
        CCtrlPr& operator=(const CCtrlPr&) = delete;
        ~CCtrlPr() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<CRunProperty> m_oRPr;
        NSCommon::nullable<CRPrChange> m_oIns;
        NSCommon::nullable<CRPrChange> m_oDel;
    };

    // m:r: one piece of math text with its properties. Each child name is
    // kept once (a later child replaces the earlier one). Written: the math,
    // then the Word run properties, the tracked insertion and deletion, then
    // the content in a fixed order.
    class CMRun : public WritingElement
    {
    public:
        explicit CMRun(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CMRun(XmlUtils::CXmlLiteReader& oReader);
        explicit CMRun(XmlUtils::CXmlNode& oNode);
        CMRun(const CMRun&) = delete;
        CMRun& operator=(const CMRun&) = delete;
        ~CMRun() override;
        DOCX_ELEMENT_OPERATIONS()
        // The members' text without the enclosing m:r tags.
        void AppendXmlContent(std::wstring& sOut) const;
        std::wstring ToXmlContent() const
        {
            std::wstring sXml;
            AppendXmlContent(sXml);
            return sXml;
        }

        NSCommon::nullable<CAnnotationRef> m_oAnnotationRef;
        NSCommon::nullable<CBr> m_oBr;
        NSCommon::nullable<CCommentReference> m_oCommentReference;
        NSCommon::nullable<CContentPart> m_oContentPart;
        NSCommon::nullable<CContinuationSeparator> m_oContinuationSeparator;
        NSCommon::nullable<CCr> m_oCr;
        NSCommon::nullable<CDayLong> m_oDayLong;
        NSCommon::nullable<CDayShort> m_oDayShort;
        NSCommon::nullable<CMDel> m_oDel;
        NSCommon::nullable<CDelInstrText> m_oDelInstrText;
        NSCommon::nullable<CDelText> m_oDelText;
        NSCommon::nullable<CDrawing> m_oDrawing;
        NSCommon::nullable<CEndnoteRef> m_oEndnoteRef;
        NSCommon::nullable<CEndnoteReference> m_oEndnoteReference;
        NSCommon::nullable<CFldChar> m_oFldChar;
        NSCommon::nullable<CFootnoteRef> m_oFootnoteRef;
        NSCommon::nullable<CFootnoteReference> m_oFootnoteReference;
        NSCommon::nullable<CMIns> m_oIns;
        NSCommon::nullable<CInstrText> m_oInstrText;
        NSCommon::nullable<CLastRenderedPageBreak> m_oLastRenderedPageBreak;
        NSCommon::nullable<CMonthLong> m_oMonthLong;
        NSCommon::nullable<CMonthShort> m_oMonthShort;
        NSCommon::nullable<CNoBreakHyphen> m_oNoBreakHyphen;
        NSCommon::nullable<CObject> m_oObject;
        NSCommon::nullable<CPgNum> m_oPgNum;
        NSCommon::nullable<CPTab> m_oPtab;
        NSCommon::nullable<CRunProperty> m_oRPr;
        NSCommon::nullable<CMRPr> m_oMRPr;
        NSCommon::nullable<CRuby> m_oRuby;
        NSCommon::nullable<CSeparator> m_oSeparator;
        NSCommon::nullable<CSoftHyphen> m_oSoftHyphen;
        NSCommon::nullable<CSym> m_oSym;
        NSCommon::nullable<CMText> m_oMText;
        NSCommon::nullable<CText> m_oText;
        NSCommon::nullable<CTab> m_oTab;
        NSCommon::nullable<CYearLong> m_oYearLong;
        NSCommon::nullable<CYearShort> m_oYearShort;
    };

    // w:ins and w:del inside a math run: the revision attributes and the run
    // content they mark (the children of the mark itself). Both answer the
    // kind of w:ins (they are members of a math run, never list items).
    class CMRevision : public WritingElement
    {
    public:
        CMRevision(const CMRevision&) = delete;
        CMRevision& operator=(const CMRevision&) = delete;
        ~CMRevision() override;

        // The attributes, then the marked run content.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // The attributes, then the math run read from this same node.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        // "<" + name, each set attribute (w:author, w:date, w:id, qsuserid)
        // as a blank, name="value" and a blank, ">", the run content, the end
        // tag.
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CIns; }
        // "w:author", "w:date", "w:id" and "qsuserid".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
        NSCommon::nullable<CMRun> m_oRun;

    protected:
        explicit CMRevision(OOX::Document* pMainDocument) noexcept;
        virtual const wchar_t* XmlName() const = 0;
    };

#define DOCX_MATH_REVISION_CLASS(Name)                                                                                 \
    class Name : public CMRevision                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CMRevision(pMainDocument) {}                  \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CMRevision(nullptr) { ReadStream(oReader); }                \
        explicit Name(XmlUtils::CXmlNode& oNode) : CMRevision(nullptr) { ReadNode(oNode); }                            \
                                                                                                                       \
    protected:                                                                                                         \
        const wchar_t* XmlName() const override;                                                                       \
    };
    DOCX_MATH_REVISION_CLASS(CMIns)
    DOCX_MATH_REVISION_CLASS(CMDel)
#undef DOCX_MATH_REVISION_CLASS
}
