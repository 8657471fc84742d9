#include "ooxml/docx/properties/PropertyHolders.h"

#include "ooxml/docx/properties/HolderImpl.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes::Word
{
    template class CValueHolder<SimpleTypes::CRelationshipId>;
    template class CValueHolder<SimpleTypes::CHighlightColor<13>>;
    template class CValueHolder<SimpleTypes::CTextAlignment<0>>;
    template class CValueHolder<SimpleTypes::CTextboxTightWrap<4>>;
    template class CValueHolder<SimpleTypes::CTextScale<100>>;
    template class CValueHolder<SimpleTypes::CTextEffect<4>>;
    template class CValueHolder<SimpleTypes::CVerticalAlignRun<0>>;
    template class CValueHolder<SimpleTypes::CEm<3>>;

    namespace
    {
        using Attr::Bind;

        const Attr::Entry<CShading> kShading[] = {
            Bind<CShading, &CShading::m_oColor>(L"w:color"),
            Bind<CShading, &CShading::m_oFill>(L"w:fill"),
            Bind<CShading, &CShading::m_oThemeColor>(L"w:themeColor"),
            Bind<CShading, &CShading::m_oThemeFill>(L"w:themeFill"),
            Bind<CShading, &CShading::m_oThemeFillShade>(L"w:themeFillShade"),
            Bind<CShading, &CShading::m_oThemeFillTint>(L"w:themeFillTint"),
            Bind<CShading, &CShading::m_oThemeShade>(L"w:themeShade"),
            Bind<CShading, &CShading::m_oThemeTint>(L"w:themeTint"),
            Bind<CShading, &CShading::m_oVal>(L"w:val"),
        };

        const Attr::Entry<CFonts> kFonts[] = {
            Bind<CFonts, &CFonts::m_sAscii>(L"w:ascii"),
            Bind<CFonts, &CFonts::m_oAsciiTheme>(L"w:asciiTheme"),
            Bind<CFonts, &CFonts::m_sCs>(L"w:cs"),
            Bind<CFonts, &CFonts::m_oCsTheme>(L"w:cstheme"),
            Bind<CFonts, &CFonts::m_sEastAsia>(L"w:eastAsia"),
            Bind<CFonts, &CFonts::m_oEastAsiaTheme>(L"w:eastAsiaTheme"),
            Bind<CFonts, &CFonts::m_sHAnsi>(L"w:hAnsi"),
            Bind<CFonts, &CFonts::m_oHAnsiTheme>(L"w:hAnsiTheme"),
            Bind<CFonts, &CFonts::m_oHint>(L"w:hint"),
        };

        const Attr::Entry<CUnderline> kUnderline[] = {
            Bind<CUnderline, &CUnderline::m_oColor>(L"w:color"),
            Bind<CUnderline, &CUnderline::m_oThemeColor>(L"w:themeColor"),
            Bind<CUnderline, &CUnderline::m_oThemeShade>(L"w:themeShade"),
            Bind<CUnderline, &CUnderline::m_oThemeTint>(L"w:themeTint"),
            Bind<CUnderline, &CUnderline::m_oVal>(L"w:val"),
        };

        const Attr::Entry<CEastAsianLayout> kEastAsianLayout[] = {
            Bind<CEastAsianLayout, &CEastAsianLayout::m_oCombine>(L"w:combine"),
            Bind<CEastAsianLayout, &CEastAsianLayout::m_oCombineBrackets>(L"w:combineBrackets"),
            Bind<CEastAsianLayout, &CEastAsianLayout::m_oID>(L"w:id"),
            Bind<CEastAsianLayout, &CEastAsianLayout::m_oVert>(L"w:vert"),
            Bind<CEastAsianLayout, &CEastAsianLayout::m_oVertCompress>(L"w:vertCompress"),
        };

        const Attr::Entry<CFramePr> kFramePr[] = {
            Bind<CFramePr, &CFramePr::m_oAnchorLock>(L"w:anchorLock"),
            Bind<CFramePr, &CFramePr::m_oDropCap>(L"w:dropCap"),
            Bind<CFramePr, &CFramePr::m_oH>(L"w:h"),
            Bind<CFramePr, &CFramePr::m_oHAnchor>(L"w:hAnchor"),
            Bind<CFramePr, &CFramePr::m_oHRule>(L"w:hRule"),
            Bind<CFramePr, &CFramePr::m_oHSpace>(L"w:hSpace"),
            Bind<CFramePr, &CFramePr::m_oLines>(L"w:lines"),
            Bind<CFramePr, &CFramePr::m_oVAnchor>(L"w:vAnchor"),
            Bind<CFramePr, &CFramePr::m_oVSpace>(L"w:vSpace"),
            Bind<CFramePr, &CFramePr::m_oW>(L"w:w"),
            Bind<CFramePr, &CFramePr::m_oWrap>(L"w:wrap"),
            Bind<CFramePr, &CFramePr::m_oX>(L"w:x"),
            Bind<CFramePr, &CFramePr::m_oXAlign>(L"w:xAlign"),
            Bind<CFramePr, &CFramePr::m_oY>(L"w:y"),
            Bind<CFramePr, &CFramePr::m_oYAlign>(L"w:yAlign"),
        };

        const Attr::Entry<CSpacing> kSpacing[] = {
            Bind<CSpacing, &CSpacing::m_oAfter>(L"w:after"),
            Bind<CSpacing, &CSpacing::m_oAfterAutospacing>(L"w:afterAutospacing"),
            Bind<CSpacing, &CSpacing::m_oAfterLines>(L"w:afterLines"),
            Bind<CSpacing, &CSpacing::m_oBefore>(L"w:before"),
            Bind<CSpacing, &CSpacing::m_oBeforeAutospacing>(L"w:beforeAutospacing"),
            Bind<CSpacing, &CSpacing::m_oBeforeLines>(L"w:beforeLines"),
            Bind<CSpacing, &CSpacing::m_oLine>(L"w:line"),
            Bind<CSpacing, &CSpacing::m_oLineRule>(L"w:lineRule"),
        };

        // The written names, then the physical ones (read only).
        const Attr::Entry<CInd> kInd[] = {
            Bind<CInd, &CInd::m_oEnd>(L"w:end"),
            Bind<CInd, &CInd::m_oEndChars>(L"w:endChars"),
            Bind<CInd, &CInd::m_oFirstLine>(L"w:firstLine"),
            Bind<CInd, &CInd::m_oFirstLineChars>(L"w:firstLineChars"),
            Bind<CInd, &CInd::m_oHanging>(L"w:hanging"),
            Bind<CInd, &CInd::m_oHangingChars>(L"w:hangingChars"),
            Bind<CInd, &CInd::m_oStart>(L"w:start"),
            Bind<CInd, &CInd::m_oStartChars>(L"w:startChars"),
            Attr::BindReadOnly<CInd, &CInd::m_oStart>(L"w:left"),
            Attr::BindReadOnly<CInd, &CInd::m_oStartChars>(L"w:leftChars"),
            Attr::BindReadOnly<CInd, &CInd::m_oEnd>(L"w:right"),
            Attr::BindReadOnly<CInd, &CInd::m_oEndChars>(L"w:rightChars"),
        };
        const std::span<const Attr::Entry<CInd>> kIndLogical(kInd, 8);

        const Attr::Entry<CTabStop> kTabStop[] = {
            Bind<CTabStop, &CTabStop::m_oLeader>(L"w:leader"),
            Bind<CTabStop, &CTabStop::m_oPos>(L"w:pos"),
            Bind<CTabStop, &CTabStop::m_oVal>(L"w:val"),
        };

        const Attr::Entry<CNumFmt> kNumFmt[] = {
            Bind<CNumFmt, &CNumFmt::m_sFormat>(L"w:format"),
            Bind<CNumFmt, &CNumFmt::m_oVal>(L"w:val"),
        };

        const Attr::Entry<CFitText> kFitText[] = {
            Bind<CFitText, &CFitText::m_oID>(L"w:id"),
            Bind<CFitText, &CFitText::m_oVal>(L"w:val"),
        };

        const Attr::Entry<COptimizeForBrowser> kOptimizeForBrowser[] = {
            Bind<COptimizeForBrowser, &COptimizeForBrowser::m_oVal>(L"w:val"),
            Bind<COptimizeForBrowser, &COptimizeForBrowser::m_oTarget>(L"w:target"),
        };

        const Attr::Entry<CDecimalNumberOrPrecent> kDecimalNumberOrPrecent[] = {
            Attr::BindNumberOrPercent<CDecimalNumberOrPrecent, &CDecimalNumberOrPrecent::m_oVal>(L"w:val"),
        };

        const std::span<const Attr::Entry<CEmpty>> kEmpty;

        // The member-wise merge of two holders: the current side's value
        // where it has one, else the previous side's.
        template<class H>
        void MergeMember(NSCommon::nullable<H>& out, const NSCommon::nullable<H>& prev,
                         const NSCommon::nullable<H>& current)
        {
            out = NSCommon::nullable<H>(prev, current);
        }
    }

    DOCX_TABLE_HOLDER_IMPL(CShading, kShading, false, true)
    DOCX_TABLE_HOLDER_IMPL(CFonts, kFonts, false, true)
    DOCX_TABLE_HOLDER_IMPL(CUnderline, kUnderline, false, true)
    DOCX_TABLE_HOLDER_IMPL(CEastAsianLayout, kEastAsianLayout, false, true)
    DOCX_TABLE_HOLDER_IMPL(CFramePr, kFramePr, false, true)
    DOCX_TABLE_HOLDER_IMPL(CSpacing, kSpacing, false, true)

    // Written straight into the destination (the same text as ToXmlText).
    void CShading::AppendXmlText(std::wstring& sOut) const
    {
        ComplexTypes::Attr::AppendTo<CShading>(sOut, *this, kShading);
    }
    void CFonts::AppendXmlText(std::wstring& sOut) const { ComplexTypes::Attr::AppendTo<CFonts>(sOut, *this, kFonts); }
    void CUnderline::AppendXmlText(std::wstring& sOut) const
    {
        ComplexTypes::Attr::AppendTo<CUnderline>(sOut, *this, kUnderline);
    }
    void CSpacing::AppendXmlText(std::wstring& sOut) const
    {
        ComplexTypes::Attr::AppendTo<CSpacing>(sOut, *this, kSpacing);
    }
    DOCX_TABLE_HOLDER_IMPL(CTabStop, kTabStop, false, true)
    DOCX_TABLE_HOLDER_IMPL(CNumFmt, kNumFmt, false, true)
    DOCX_TABLE_HOLDER_IMPL(CFitText, kFitText, false, true)
    DOCX_TABLE_HOLDER_IMPL(COptimizeForBrowser, kOptimizeForBrowser, false, true)
    DOCX_TABLE_HOLDER_IMPL(CDecimalNumberOrPrecent, kDecimalNumberOrPrecent, true, true)
    DOCX_TABLE_HOLDER_IMPL(CEmpty, kEmpty, true, true)

    // ---- indentation ----
    CInd::CInd(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    CInd::CInd(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    CInd::~CInd() = default;

    void CInd::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CInd>(oNode, *this, kIndLogical);
        // The physical names only where the logical name is absent.
        std::wstring sText;
        if (!m_oStart.IsSet() && oNode.GetAttributeIfExist(L"w:left", sText)) Attr::ReadValue(m_oStart, sText);
        if (!m_oStartChars.IsSet() && oNode.GetAttributeIfExist(L"w:leftChars", sText))
            Attr::ReadValue(m_oStartChars, sText);
        if (!m_oEnd.IsSet() && oNode.GetAttributeIfExist(L"w:right", sText)) Attr::ReadValue(m_oEnd, sText);
        if (!m_oEndChars.IsSet() && oNode.GetAttributeIfExist(L"w:rightChars", sText))
            Attr::ReadValue(m_oEndChars, sText);
    }
    std::wstring CInd::ToXmlText() const { return Attr::Write<CInd>(*this, kIndLogical); }
    void CInd::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CInd>(oReader, *this, kInd, false);
    }
    void CInd::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        Attr::SkipToEnd(oReader);
    }

    // ---- merges ----
    CSpacing CSpacing::Merge(const CSpacing& oPrev, const CSpacing& oCurrent)
    {
        CSpacing oResult;
        MergeMember(oResult.m_oAfter, oPrev.m_oAfter, oCurrent.m_oAfter);
        MergeMember(oResult.m_oAfterAutospacing, oPrev.m_oAfterAutospacing, oCurrent.m_oAfterAutospacing);
        MergeMember(oResult.m_oAfterLines, oPrev.m_oAfterLines, oCurrent.m_oAfterLines);
        MergeMember(oResult.m_oBefore, oPrev.m_oBefore, oCurrent.m_oBefore);
        MergeMember(oResult.m_oBeforeAutospacing, oPrev.m_oBeforeAutospacing, oCurrent.m_oBeforeAutospacing);
        MergeMember(oResult.m_oBeforeLines, oPrev.m_oBeforeLines, oCurrent.m_oBeforeLines);
        MergeMember(oResult.m_oLine, oPrev.m_oLine, oCurrent.m_oLine);
        MergeMember(oResult.m_oLineRule, oPrev.m_oLineRule, oCurrent.m_oLineRule);
        return oResult;
    }

    CInd CInd::Merge(const CInd& oPrev, const CInd& oCurrent)
    {
        CInd oResult;
        MergeMember(oResult.m_oEnd, oPrev.m_oEnd, oCurrent.m_oEnd);
        MergeMember(oResult.m_oEndChars, oPrev.m_oEndChars, oCurrent.m_oEndChars);
        MergeMember(oResult.m_oFirstLine, oPrev.m_oFirstLine, oCurrent.m_oFirstLine);
        MergeMember(oResult.m_oFirstLineChars, oPrev.m_oFirstLineChars, oCurrent.m_oFirstLineChars);
        MergeMember(oResult.m_oHanging, oPrev.m_oHanging, oCurrent.m_oHanging);
        MergeMember(oResult.m_oHangingChars, oPrev.m_oHangingChars, oCurrent.m_oHangingChars);
        MergeMember(oResult.m_oStart, oPrev.m_oStart, oCurrent.m_oStart);
        MergeMember(oResult.m_oStartChars, oPrev.m_oStartChars, oCurrent.m_oStartChars);
        return oResult;
    }
}
