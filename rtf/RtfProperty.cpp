#include "rtf/RtfProperty.h"

#include "rtf/RtfDocument.h"

namespace
{
    // dst takes src when src is set.
    inline void MergeSet(int32_t& dst, int32_t src)
    {
        if (IsSet(src)) dst = src;
    }
    // dst takes src when src is not 0 (enumerations whose default is 0).
    inline void MergeNonZero(int32_t& dst, int32_t src)
    {
        if (src != 0) dst = src;
    }
}

// ---- RtfCharProperty --------------------------------------------------------------

void RtfCharProperty::SetDefault()
{
#define RTF_RESET(name) name = RtfUndefined;
    RTF_CHAR_PROPERTY_INTS(RTF_RESET)
    m_eUnderline = 0;
    m_pOldCharProp.reset();
    m_oBorder.SetDefault();
    m_oShading.SetDefault();
}

void RtfCharProperty::SetDefaultRtf()
{
    SetDefault();
    if (!m_bListLevel) m_nFontSize = 24;
}

void RtfCharProperty::SetDefaultOOX()
{
    SetDefault();
    if (!m_bListLevel) m_nFontSize = 20;
}

void RtfCharProperty::Merge(const RtfCharProperty& src, bool full)
{
    MergeSet(m_nAnimated, src.m_nAnimated);
    MergeSet(m_bBold, src.m_bBold);
    MergeSet(m_bCaps, src.m_bCaps);
    MergeSet(m_nScalex, src.m_nScalex);
    MergeSet(m_nDown, src.m_nDown);
    MergeSet(m_bEmbo, src.m_bEmbo);
    MergeSet(m_nCharacterSpacing, src.m_nCharacterSpacing);
    MergeSet(m_nFitText, src.m_nFitText);
    MergeSet(m_nFont, src.m_nFont);
    MergeSet(m_nSpare1, src.m_nSpare1);
    MergeSet(m_nSpare2, src.m_nSpare2);
    MergeSet(m_nFontSize, src.m_nFontSize);
    MergeSet(m_bItalic, src.m_bItalic);
    MergeSet(m_bImprint, src.m_bImprint);
    MergeSet(m_nKerning, src.m_nKerning);
    MergeSet(m_bRightToLeft, src.m_bRightToLeft);
    MergeSet(m_nLanguage, src.m_nLanguage);
    MergeSet(m_nLanguageAsian, src.m_nLanguageAsian);
    MergeSet(m_bOutline, src.m_bOutline);
    MergeSet(m_bScaps, src.m_bScaps);
    MergeSet(m_bShadow, src.m_bShadow);
    MergeSet(m_bSub, src.m_bSub);
    MergeSet(m_bSuper, src.m_bSuper);
    MergeSet(m_bHidden, src.m_bHidden);
    MergeSet(m_nForeColor, src.m_nForeColor);
    MergeSet(m_nCrAuth, src.m_nCrAuth);
    MergeSet(m_nCrDate, src.m_nCrDate);
    MergeSet(m_bDeleted, src.m_bDeleted);
    MergeSet(m_bRevised, src.m_bRevised);
    MergeSet(m_nRevauth, src.m_nRevauth);
    MergeSet(m_nRevdttm, src.m_nRevdttm);
    MergeSet(m_nRevauthDel, src.m_nRevauthDel);
    MergeSet(m_nRevdttmDel, src.m_nRevdttmDel);
    MergeSet(m_nInsrsid, src.m_nInsrsid);
    if (full)
    {
        MergeSet(m_nCharStyle, src.m_nCharStyle);
        MergeSet(m_bStrike, src.m_bStrike);
        MergeSet(m_bDoubleStrike, src.m_bDoubleStrike);
        MergeSet(m_nHighlight, src.m_nHighlight);
        if (src.m_eUnderline != 0 || IsSet(src.m_nUnderlineColor))
        {
            m_eUnderline = src.m_eUnderline;
            m_nUnderlineColor = src.m_nUnderlineColor;
        }
    }
    MergeSet(m_nUp, src.m_nUp);
    MergeSet(m_bComplexScript, src.m_bComplexScript);
    m_oBorder.Merge(src.m_oBorder);
    m_oShading.Merge(src.m_oShading);
}

bool RtfCharProperty::operator==(const RtfCharProperty& o) const
{
    // Every member a writer puts out takes part: runs that differ in double
    // strike, language or insertion author are kept apart (merging them lost
    // that formatting). The revision save identifier is never written and the
    // list-level flag is not a property.
    return m_nAnimated == o.m_nAnimated && m_bBold == o.m_bBold && m_bCaps == o.m_bCaps && m_nScalex == o.m_nScalex &&
           m_nCharStyle == o.m_nCharStyle && m_nDown == o.m_nDown && m_bEmbo == o.m_bEmbo &&
           m_nCharacterSpacing == o.m_nCharacterSpacing && m_nFitText == o.m_nFitText && m_nFont == o.m_nFont &&
           m_nSpare1 == o.m_nSpare1 && m_nSpare2 == o.m_nSpare2 && m_nFontSize == o.m_nFontSize &&
           m_bItalic == o.m_bItalic && m_bImprint == o.m_bImprint && m_nKerning == o.m_nKerning &&
           m_bRightToLeft == o.m_bRightToLeft && m_nLanguage == o.m_nLanguage &&
           m_nLanguageAsian == o.m_nLanguageAsian && m_bComplexScript == o.m_bComplexScript &&
           m_bOutline == o.m_bOutline && m_bScaps == o.m_bScaps && m_bShadow == o.m_bShadow &&
           m_bStrike == o.m_bStrike && m_bDoubleStrike == o.m_bDoubleStrike && m_bSub == o.m_bSub &&
           m_bSuper == o.m_bSuper && m_bHidden == o.m_bHidden && m_nHighlight == o.m_nHighlight &&
           m_nForeColor == o.m_nForeColor && m_eUnderline == o.m_eUnderline &&
           m_nUnderlineColor == o.m_nUnderlineColor && m_nUp == o.m_nUp && m_oBorder == o.m_oBorder &&
           m_oShading == o.m_oShading && m_bDeleted == o.m_bDeleted && m_bRevised == o.m_bRevised &&
           m_nCrAuth == o.m_nCrAuth && m_nRevauth == o.m_nRevauth && m_nRevauthDel == o.m_nRevauthDel &&
           m_nRevdttm == o.m_nRevdttm && m_nRevdttmDel == o.m_nRevdttmDel && m_nCrDate == o.m_nCrDate &&
           m_pOldCharProp == o.m_pOldCharProp;
}

// ---- RtfFrame ---------------------------------------------------------------------

void RtfFrame::SetDefault()
{
    m_nWidth = m_nHeight = RtfUndefined;
    m_eHRef = m_eVRef = m_eHPos = m_eVPos = 0;
    m_nHPos = m_nVPos = RtfUndefined;
    m_bLockAnchor = RtfUndefined;
    m_eWrap = 0;
    m_nDropcapType = m_nDropcapLines = RtfUndefined;
    m_nHorSpace = m_nVerSpace = m_nAllSpace = RtfUndefined;
}

void RtfFrame::Merge(const RtfFrame& src)
{
    MergeSet(m_nWidth, src.m_nWidth);
    MergeSet(m_nHeight, src.m_nHeight);
    MergeSet(m_nHPos, src.m_nHPos);
    MergeSet(m_nVPos, src.m_nVPos);
    MergeSet(m_bLockAnchor, src.m_bLockAnchor);
    MergeSet(m_nDropcapType, src.m_nDropcapType);
    MergeSet(m_nDropcapLines, src.m_nDropcapLines);
    MergeSet(m_nHorSpace, src.m_nHorSpace);
    MergeSet(m_nVerSpace, src.m_nVerSpace);
    MergeSet(m_nAllSpace, src.m_nAllSpace);
    MergeNonZero(m_eHRef, src.m_eHRef);
    MergeNonZero(m_eVRef, src.m_eVRef);
    MergeNonZero(m_eHPos, src.m_eHPos);
    MergeNonZero(m_eVPos, src.m_eVPos);
    MergeNonZero(m_eWrap, src.m_eWrap);
}

// ---- RtfParagraphProperty -----------------------------------------------------------

void RtfParagraphProperty::SetDefault()
{
    m_bStyleHidden = false;
    m_bOldList = false;
    m_pOldParagraphProp.reset();
    RTF_PARAGRAPH_PROPERTY_INTS(RTF_RESET)
    RTF_STYLE_CONDITION_FLAGS(RTF_RESET)
    m_eFontAlign = 0;
    m_eTextBoxWrap = 0;
    m_eTextFollow = 0;
    m_oShading.SetDefault();
    m_oBorderTop.SetDefault();
    m_oBorderLeft.SetDefault();
    m_oBorderBottom.SetDefault();
    m_oBorderRight.SetDefault();
    m_oBorderBox.SetDefault();
    m_oBorderBar.SetDefault();
    m_oFrame.SetDefault();
    m_oTabs.SetDefault();
    m_oCharProperty.SetDefault();
}

void RtfParagraphProperty::SetDefaultRtf()
{
    SetDefault();
    m_nSpaceAfter = 0;
    m_nSpaceBetween = 240;
}

void RtfParagraphProperty::Merge(const RtfParagraphProperty& src)
{
#define RTF_MERGE_SET(name) MergeSet(name, src.name);
    RTF_PARAGRAPH_PROPERTY_INTS(RTF_MERGE_SET)
    RTF_STYLE_CONDITION_FLAGS(RTF_MERGE_SET)
    MergeNonZero(m_eFontAlign, src.m_eFontAlign);
    MergeNonZero(m_eTextBoxWrap, src.m_eTextBoxWrap);
    MergeNonZero(m_eTextFollow, src.m_eTextFollow);
    m_oShading.Merge(src.m_oShading);
    m_oBorderTop.Merge(src.m_oBorderTop);
    m_oBorderLeft.Merge(src.m_oBorderLeft);
    m_oBorderBottom.Merge(src.m_oBorderBottom);
    m_oBorderRight.Merge(src.m_oBorderRight);
    m_oBorderBox.Merge(src.m_oBorderBox);
    m_oBorderBar.Merge(src.m_oBorderBar);
    m_oFrame.Merge(src.m_oFrame);
    m_oTabs = src.m_oTabs;
}

// ---- tables -------------------------------------------------------------------------

void RtfTableProperty::SetDefault()
{
    RTF_TABLE_PROPERTY_INTS(RTF_RESET)
#define RTF_RESET_ZERO(name) name = 0;
    RTF_TABLE_PROPERTY_ENUMS(RTF_RESET_ZERO)
    m_oBorderLeft = RtfBorder::Nil();
    m_oBorderRight = RtfBorder::Nil();
    m_oBorderTop = RtfBorder::Nil();
    m_oBorderBottom = RtfBorder::Nil();
    m_oBorderVert = RtfBorder::Nil();
    m_oBorderHor = RtfBorder::Nil();
    m_oShading.SetDefault();
}

void RtfTableProperty::Merge(const RtfTableProperty& src)
{
    RTF_TABLE_PROPERTY_INTS(RTF_MERGE_SET)
#define RTF_MERGE_NONZERO(name) MergeNonZero(name, src.name);
    RTF_TABLE_PROPERTY_ENUMS(RTF_MERGE_NONZERO)
    m_oBorderLeft.Merge(src.m_oBorderLeft);
    m_oBorderRight.Merge(src.m_oBorderRight);
    m_oBorderTop.Merge(src.m_oBorderTop);
    m_oBorderBottom.Merge(src.m_oBorderBottom);
    m_oBorderVert.Merge(src.m_oBorderVert);
    m_oBorderHor.Merge(src.m_oBorderHor);
    m_oShading.Merge(src.m_oShading);
}

void RtfRowProperty::SetDefault()
{
    RtfTableProperty::SetDefault();
    m_aCells.clear();
    RTF_ROW_PROPERTY_INTS(RTF_RESET)
    RTF_STYLE_CONDITION_FLAGS(RTF_RESET)
    m_eWidthBeforeUnits = 0;
    m_eWidthAfterUnits = 0;
    m_pOldRowProperty.reset();
}

void RtfRowProperty::SetDefaultOOX()
{
    SetDefault();
    m_oBorderLeft = RtfBorder();
    m_oBorderRight = RtfBorder();
    m_oBorderTop = RtfBorder();
    m_oBorderBottom = RtfBorder();
    m_oBorderVert = RtfBorder();
    m_oBorderHor = RtfBorder();
}

void RtfRowProperty::Merge(const RtfRowProperty& src)
{
    RtfTableProperty::Merge(src);
    MergeSet(m_nIndex, src.m_nIndex);
    MergeSet(m_nBandIndex, src.m_nBandIndex);
    MergeSet(m_bLastRow, src.m_bLastRow);
    MergeSet(m_bRtlRow, src.m_bRtlRow);
    MergeSet(m_bIsHeader, src.m_bIsHeader);
    MergeSet(m_bKeep, src.m_bKeep);
    MergeSet(m_nHeight, src.m_nHeight);
    MergeSet(m_nWidthBefore, src.m_nWidthBefore);
    MergeSet(m_nWidthAfter, src.m_nWidthAfter);
    RTF_STYLE_CONDITION_FLAGS(RTF_MERGE_SET)
    MergeSet(m_nTrAuth, src.m_nTrAuth);
    MergeSet(m_nTrDate, src.m_nTrDate);
    MergeNonZero(m_eWidthBeforeUnits, src.m_eWidthBeforeUnits);
    MergeNonZero(m_eWidthAfterUnits, src.m_eWidthAfterUnits);
    MergeNonZero(m_nGridBefore, src.m_nGridBefore);
    MergeNonZero(m_nGridAfter, src.m_nGridAfter);
}

void RtfCellProperty::SetDefault()
{
    RTF_CELL_PROPERTY_INTS(RTF_RESET)
    RTF_STYLE_CONDITION_FLAGS(RTF_RESET)
    m_eWidthUnits = 0;
    m_eTextFlow = 0;
    m_oBorderDiagonalLR.SetDefault();
    m_oBorderDiagonalRL.SetDefault();
    m_oBorderLeft.SetDefault();
    m_oBorderTop.SetDefault();
    m_oBorderRight.SetDefault();
    m_oBorderBottom.SetDefault();
    m_oBorderInsideH.SetDefault();
    m_oBorderInsideV.SetDefault();
    m_oShading.SetDefault();
}

void RtfCellProperty::SetDefaultOOX()
{
    SetDefault();
    m_nSpan = 1;
}

void RtfCellProperty::Merge(const RtfCellProperty& src)
{
    RTF_CELL_PROPERTY_INTS(RTF_MERGE_SET)
    RTF_STYLE_CONDITION_FLAGS(RTF_MERGE_SET)
    MergeSet(m_eWidthUnits, src.m_eWidthUnits);
    MergeSet(m_eTextFlow, src.m_eTextFlow);
    m_oBorderDiagonalLR.Merge(src.m_oBorderDiagonalLR);
    m_oBorderDiagonalRL.Merge(src.m_oBorderDiagonalRL);
    m_oBorderLeft.Merge(src.m_oBorderLeft);
    m_oBorderTop.Merge(src.m_oBorderTop);
    m_oBorderRight.Merge(src.m_oBorderRight);
    m_oBorderBottom.Merge(src.m_oBorderBottom);
    m_oBorderInsideH.Merge(src.m_oBorderInsideH);
    m_oBorderInsideV.Merge(src.m_oBorderInsideV);
    m_oShading.Merge(src.m_oShading);
}

// ---- sections -----------------------------------------------------------------------

void RtfSectionProperty::SetDefault()
{
    m_bBidi = m_nPaperSourceFirst = m_nPaperSourceOther = m_bRtlGutter = m_bEndnotes = m_nStyle = RtfUndefined;
    m_eBreak = 0;
    m_nColumnNumber = 1;
    m_nColumnSpace = RtfUndefined;
    m_bColumnLineBetween = RtfUndefined;
    m_eFootnoteJust = 0;
    m_nFootnoteStart = RtfUndefined;
    m_eFootnoteRestart = 0;
    m_eFootnoteNumberingFormat = 0;
    m_nEndnoteStart = RtfUndefined;
    m_eEndnoteRestart = 0;
    m_eEndnoteNumberingFormat = 0;
    m_nLineModulus = m_nLineX = m_nLineStart = RtfUndefined;
    m_eLineNumberRestart = 0;
    m_nPageWidth = m_nPageHeight = RtfUndefined;
    m_nMarginLeft = m_nMarginRight = m_nMarginTop = m_nMarginBottom = RtfUndefined;
    m_nGutterMarginWidth = RtfUndefined;
    m_bMirrorMargins = m_bLandscape = m_bTitlePage = RtfUndefined;
    m_nHeaderTop = 720;
    m_nFooterBottom = 720;
    m_nPageNumberStart = RtfUndefined;
    m_bPageNumberContinuous = m_bPageNumberRestart = RtfUndefined;
    m_nPageNumberX = m_nPageNumberY = RtfUndefined;
    m_ePageNumberFormat = 0;
    m_eVerticalAlign = 0;
    m_nTextFollow = RtfUndefined;
    m_oBorderLeft.SetDefault();
    m_oBorderTop.SetDefault();
    m_oBorderRight.SetDefault();
    m_oBorderBottom.SetDefault();
    m_nBorderArt = m_nBorderMeasure = m_nBorderAlign = RtfUndefined;
    m_pHeaderLeft.reset();
    m_pHeaderFirst.reset();
    m_pHeaderRight.reset();
    m_pFooterLeft.reset();
    m_pFooterFirst.reset();
    m_pFooterRight.reset();
    m_sIDHeaderLeft.clear();
    m_sIDHeaderFirst.clear();
    m_sIDHeaderRight.clear();
    m_sIDFooterLeft.clear();
    m_sIDFooterFirst.clear();
    m_sIDFooterRight.clear();
    m_nSrAuth = m_nSrDate = RtfUndefined;
    m_pOldSectionProp.reset();
}

void RtfSectionProperty::SetDefaultRtf()
{
    SetDefault();
    m_eBreak = 3;
    m_nColumnSpace = 720;
}

void RtfSectionProperty::SetDefaultOOX()
{
    SetDefault();
    m_nPageWidth = 11906;
    m_nPageHeight = 16838;
    m_nMarginLeft = 210;
    m_nMarginRight = 215;
    m_nMarginTop = 204;
    m_nMarginBottom = 204;
    m_nGutterMarginWidth = 0;
    m_nHeaderTop = 709;
    m_nFooterBottom = 709;
    m_nColumnSpace = 708;
}
