// RTF output of paragraphs, text containers, sections and tables.
#include "rtf/RtfElements.h"
#include "rtf/RtfStyle.h"
#include "rtf/writer/RtfWriterHelpers.h"

#include <algorithm>

using namespace RtfWrite;

// ---- paragraphs ----------------------------------------------------------------------------------

std::wstring RtfParagraph::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    if (state.m_nType == RT_PlainItems)
    {
        for (const RtfElementPtr& item : m_aArray)
            if (item) out += item->WriteRtf(state);
        return out;
    }
    out = L"\\pard\\plain" + m_oProperty.WriteRtf(state);
    if (m_pOldList) out += m_pOldList->WriteRtf(state);
    // Runs of a paragraph nested in a cell keep their own groups, so that the
    // formatting of one run does not reach the next.
    const RtfWriteState items = state.m_nType == RT_Nested ? state.WithType(RT_Body) : state;
    for (const RtfElementPtr& item : m_aArray)
        if (item) out += item->WriteRtf(items);
    return out + m_oProperty.m_oCharProperty.WriteRtf(state);
}

namespace
{
    void WriteBorder(std::wstring& out, const wchar_t* word, const RtfBorder& border)
    {
        if (border.m_eType == 0) return;
        out += word;
        out += border.WriteRtf();
    }

    // The number text of a list paragraph for readers without lists.
    std::wstring ListText(const RtfWriteState& state, int32_t overrideIndex, int32_t level)
    {
        if (!state.m_pDocument) return std::wstring();
        RtfDocument& document = *state.m_pDocument;
        const RtfListOverrideProperty* override = document.m_oListOverrideTable.FindById(overrideIndex);
        if (!override) return std::wstring();
        const RtfListProperty* list = document.m_oListTable.FindById(override->m_nListID);
        if (!list) return std::wstring();
        RtfListLevelProperty found;
        if (!list->GetLevel(found, level)) return std::wstring();
        std::wstring out = L"{\\listtext\\pard\\plain" + found.m_oCharProp.WriteRtf(state);
        // One bullet stands for the number.
        out += Text(state, std::wstring(1, RtfUtils::kOldListBullet));
        const auto& pictures = document.m_oListTable.m_aPictureList;
        if (IsSet(found.m_nPictureIndex) && found.m_nPictureIndex >= 1 &&
            found.m_nPictureIndex < static_cast<int32_t>(pictures.size()) && pictures[found.m_nPictureIndex])
            out += pictures[found.m_nPictureIndex]->WriteRtf(state);
        if (found.m_nFollow == 0)
            out += L"\\tab";
        else if (found.m_nFollow == 1)
            out += L" ";
        return out + L"}";
    }
}

std::wstring RtfParagraphProperty::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    Valued(out, L"s", m_nStyle);
    Flag(out, L"hyphpar", m_bHyphenation);
    Flag(out, L"intbl", m_bInTable);
    if (m_nItap != 1) Valued(out, L"itap", m_nItap);
    Flag(out, L"keep", m_bKeep);
    Flag(out, L"keepn", m_bKeepNext);
    Valued(out, L"outlinelevel", m_nOutlinelevel);
    Flag(out, L"pagebb", m_bPageBreakBefore);
    Choice(out, m_eAlign, 1, {L"\\qc", L"\\qj", L"\\ql", L"\\qr", L"\\qd", L"\\qk0", L"\\qk10", L"\\qk20"});
    Choice(out, m_eFontAlign, 1, {L"\\faauto", L"\\fahang", L"\\facenter", L"\\faroman", L"\\favar", L"\\fafixed"});
    Valued(out, L"fi", m_nIndFirstLine);
    Valued(out, L"li", m_nIndLeft);
    Valued(out, L"lin", m_nIndStart);
    Valued(out, L"ri", m_nIndRight);
    Valued(out, L"rin", m_nIndEnd);
    Flag(out, L"adjustright", m_bIndRightAuto);
    Flag(out, L"indmirror", m_bIndMirror);
    Valued(out, L"sb", m_nSpaceBefore);
    Valued(out, L"sa", m_nSpaceAfter);
    Valued(out, L"sbauto", m_nSpaceBeforeAuto);
    Valued(out, L"saauto", m_nSpaceAfterAuto);
    Valued(out, L"lisb", m_nSpaceBeforeLine);
    Valued(out, L"lisa", m_nSpaceAfterLine);
    Valued(out, L"sl", m_nSpaceBetween);
    Valued(out, L"slmult", m_nSpaceMultiLine);
    Flag(out, L"contextualspace", m_bContextualSpacing);
    if (IsSet(m_bRtl)) out += m_bRtl == 0 ? L"\\ltrpar" : L"\\rtlpar";
    Flag(out, L"nowwrap", m_bNoWordWrap);
    if (IsSet(m_bSnapToGrid)) out += m_bSnapToGrid == 0 ? L"\\nosnaplinegrid" : L"\\nosnaplinegrid0";
    Choice(out, m_eTextBoxWrap, 1,
           {L"\\txbxtwno", L"\\txbxtwalways", L"\\txbxtwfirstlast", L"\\txbxtwfirst", L"\\txbxtwlast"});
    const bool inList = IsSet(m_nListId) && IsSet(m_nListLevel);
    if (inList)
    {
        Valued(out, L"ls", m_nListId);
        Valued(out, L"ilvl", m_nListLevel);
    }
    out += m_oShading.WriteRtf(RtfShading::Variant::Paragraph);
    const size_t beforeSides = out.size();
    WriteBorder(out, L"\\brdrt", m_oBorderTop);
    WriteBorder(out, L"\\brdrl", m_oBorderLeft);
    WriteBorder(out, L"\\brdrb", m_oBorderBottom);
    WriteBorder(out, L"\\brdrr", m_oBorderRight);
    const bool sides = out.size() != beforeSides;
    WriteBorder(out, L"\\brdrbar", m_oBorderBar);
    if (!sides) WriteBorder(out, L"\\box", m_oBorderBox);
    out += m_oFrame.WriteRtf(state);
    Flag(out, L"absnoovrlp", m_bNoOverlap);
    Choice(out, m_eTextFollow, 1, {L"\\frmtxlrtb", L"\\frmtxtbrl", L"\\frmtxbtlr", L"\\frmtxlrtbv", L"\\frmtxtbrlv"});
    out += m_oTabs.WriteRtf(state);
    if (inList) out += ListText(state, m_nListId, m_nListLevel);
    if (m_pOldParagraphProp)
    {
        Valued(out, L"prauth", m_nPrAuth);
        Valued(out, L"prdate", m_nPrDate);
        out += L"{\\*\\oldpprops\\pard" + m_pOldParagraphProp->WriteRtf(state) + L"}";
    }
    return out;
}

std::wstring TextItemContainer::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
    {
        const RtfTextItemPtr& item = m_aArray[i];
        if (!item) continue;
        out += item->WriteRtf(state);
        if (item->ElementKind() == TYPE_RTF_PARAGRAPH && i + 1 < count) out += L"\\par";
    }
    return out;
}

std::wstring RtfOldList::WriteRtf(const RtfWriteState& state)
{
    // The number text of old-style numbering, for readers without it. Its
    // runs only: a paragraph reset here would discard the properties of the
    // paragraph that carries the number.
    if (!m_oLevelText) return std::wstring();
    const std::wstring text = m_oLevelText->WriteRtf(state.WithType(RT_PlainItems));
    return text.empty() ? std::wstring() : L"{\\pntext " + text + L"}";
}

// ---- sections ----------------------------------------------------------------------------------

std::wstring RtfSection::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = m_oProperty.WriteRtf(state);
    if (state.m_nType != RT_TableStyleCondition) out += L"\\sectd";
    for (const RtfTextItemPtr& item : m_aArray)
        if (item) out += item->WriteRtf(state);
    return out;
}

namespace
{
    void NoteNumbering(std::wstring& out, const wchar_t* prefix, int32_t format)
    {
        static const wchar_t* const kSuffixes[] = {
            L"nar",    L"nalc",    L"nauc",    L"nrlc",    L"nruc",    L"nchi",     L"nchosung",
            L"ncnum",  L"ndbnum",  L"ndbnumd", L"ndbnumt", L"ndbnumk", L"ndbar",    L"nganada",
            L"ngbnum", L"ngbnumd", L"ngbnuml", L"ngbnumk", L"nzodiac", L"nzodiacd", L"nzodiacl"};
        if (!IsSet(format) || format < 1 || format > 21) return;
        out += L"\\";
        out += prefix;
        out += kSuffixes[format - 1];
    }
}

std::wstring RtfSectionProperty::WriteRtf(const RtfWriteState& state)
{
    const bool first = state.m_nType == RT_FirstSection;
    std::wstring out;
    if (first)
    {
        Valued(out, L"paperw", m_nPageWidth);
        Valued(out, L"paperh", m_nPageHeight);
        Valued(out, L"margl", m_nMarginLeft);
        Valued(out, L"margr", m_nMarginRight);
        Valued(out, L"margt", m_nMarginTop);
        Valued(out, L"margb", m_nMarginBottom);
        Valued(out, L"gutter", m_nGutterMarginWidth);
        Flag(out, L"margmirror", m_bMirrorMargins);
        Flag(out, L"landscape", m_bLandscape);
    }
    out += L"\\sectd";
    Flag(out, L"rtlsect", m_bBidi);
    Valued(out, L"binfsxn", m_nPaperSourceFirst);
    Valued(out, L"binsxn", m_nPaperSourceOther);
    Flag(out, L"rtlgutter", m_bRtlGutter);
    Flag(out, L"endnhere", m_bEndnotes);
    Valued(out, L"ds", m_nStyle);
    Choice(out, m_eBreak, 1, {L"\\sbknone", L"\\sbkcol", L"\\sbkpage", L"\\sbkeven", L"\\sbkodd"});
    Valued(out, L"cols", m_nColumnNumber);
    Valued(out, L"colsx", m_nColumnSpace);
    Flag(out, L"linebetcol", m_bColumnLineBetween);
    if (IsSet(m_nColumnNumber) && m_nColumnNumber > 1)
        for (size_t i = 0; i < m_aCols.size(); ++i)
        {
            out += L"\\colno" + Num(static_cast<int64_t>(i) + 1);
            Valued(out, L"colsr", m_aCols[i].m_nColumnSpaceToRightOfCol);
            Valued(out, L"colw", m_aCols[i].m_nColumnWidth);
        }
    Choice(out, m_eFootnoteJust, 1, {L"\\sftntj", L"\\sftnbj"});
    Valued(out, L"sftnstart", m_nFootnoteStart);
    Choice(out, m_eFootnoteRestart, 1, {L"\\sftnrstpg", L"\\sftnrestart", L"\\sftnrstcont"});
    NoteNumbering(out, L"sftn", m_eFootnoteNumberingFormat);
    Valued(out, L"saftnstart", m_nEndnoteStart);
    Choice(out, m_eEndnoteRestart, 1, {L"\\saftnrestart", L"\\saftnrstcont"});
    NoteNumbering(out, L"saftn", m_eEndnoteNumberingFormat);
    Valued(out, L"linemod", m_nLineModulus);
    Valued(out, L"linex", m_nLineX);
    Valued(out, L"linestarts", m_nLineStart);
    Choice(out, m_eLineNumberRestart, 1, {L"\\linerestart", L"\\lineppage", L"\\linecont"});
    if (!first)
    {
        Valued(out, L"pgwsxn", m_nPageWidth);
        Valued(out, L"pghsxn", m_nPageHeight);
        Valued(out, L"marglsxn", m_nMarginLeft);
        Valued(out, L"margrsxn", m_nMarginRight);
        Valued(out, L"margtsxn", m_nMarginTop);
        Valued(out, L"margbsxn", m_nMarginBottom);
        Valued(out, L"guttersxn", m_nGutterMarginWidth);
        Flag(out, L"margmirsxn", m_bMirrorMargins);
        Flag(out, L"lndscpsxn", m_bLandscape);
    }
    Flag(out, L"titlepg", m_bTitlePage);
    Valued(out, L"headery", m_nHeaderTop);
    Valued(out, L"footery", m_nFooterBottom);
    Valued(out, L"pgnstarts", m_nPageNumberStart);
    Flag(out, L"pgncont", m_bPageNumberContinuous);
    Flag(out, L"pgnrestart", m_bPageNumberRestart);
    Valued(out, L"pgnx", m_nPageNumberX);
    Valued(out, L"pgny", m_nPageNumberY);
    Choice(out, m_ePageNumberFormat, 1, {L"\\pgndec", L"\\pgnucrm", L"\\pgnlcrm"});
    Choice(out, m_eVerticalAlign, 1, {L"\\vertalt", L"\\vertalb", L"\\vertalc", L"\\vertalj"});
    Valued(out, L"stextflow", m_nTextFollow);
    WriteBorder(out, L"\\pgbrdrl", m_oBorderLeft);
    WriteBorder(out, L"\\pgbrdrt", m_oBorderTop);
    WriteBorder(out, L"\\pgbrdrr", m_oBorderRight);
    WriteBorder(out, L"\\pgbrdrb", m_oBorderBottom);
    Valued(out, L"brdrart", m_nBorderArt);
    Valued(out, L"pgbrdropt", m_nBorderMeasure);
    Valued(out, L"pgbrdrsnap", m_nBorderAlign);
    auto part = [&](const wchar_t* word, const std::shared_ptr<TextItemContainer>& content)
    {
        if (!content) return;
        out += std::wstring(L"{\\") + word + content->WriteRtf(state.WithType(RT_Body)) + L"\\par}";
    };
    part(L"headerr", m_pHeaderRight);
    part(L"headerl", m_pHeaderLeft);
    part(L"headerf", m_pHeaderFirst);
    part(L"footerr", m_pFooterRight);
    part(L"footerl", m_pFooterLeft);
    part(L"footerf", m_pFooterFirst);
    Valued(out, L"srauth", m_nSrAuth);
    Valued(out, L"srdate", m_nSrDate);
    if (m_pOldSectionProp) out += L"{\\*\\oldsprops" + m_pOldSectionProp->WriteRtf(state) + L"}";
    return out;
}

// ---- tables ------------------------------------------------------------------------------------

std::wstring RtfTable::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"\n";
    for (const RtfTableRowPtr& row : m_aArray)
        if (row) out += row->WriteRtf(state);
    return out + L"\n";
}

std::wstring RtfTableRow::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"\n";
    std::wstring cells;
    for (const RtfTableCellPtr& cell : m_aArray)
        if (cell) cells += cell->WriteRtf(state);
    if (state.m_nType == RT_Nested)
        return out + cells + L"{\\*\\nesttableprops" + m_oProperty.WriteRtf(state) +
               L"\\nestrow}{\\nonesttables \\par}";
    return out + m_oProperty.WriteRtf(state) + cells + L"\\row";
}

std::wstring RtfTableCell::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
    {
        const RtfTextItemPtr& item = m_aArray[i];
        if (!item) continue;
        if (item->ElementKind() == TYPE_RTF_PARAGRAPH)
        {
            out += item->WriteRtf(state);
            if (i + 1 < count) out += L"\\par";
        }
        else
            out += item->WriteRtf(state.WithType(RT_Nested));
    }
    return out + (state.m_nType == RT_Nested ? L"\\nestcell{\\nonesttables  }" : L"\\cell");
}

std::wstring RtfTableProperty::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    Flag(out, L"taprtl", m_bBidi);
    out += m_nAutoFit == 0 ? L"\\trautofit0" : L"\\trautofit1";
    Valued(out, L"trautofit", m_nAutoFit);
    Valued(out, L"trgaph", m_nSpaceBetweenCells);
    Valued(out, L"tblind", m_nInd);
    Valued(out, L"tblindtype", m_nIndUnits);
    Valued(out, L"tdfrmtxtLeft", m_nWrapLeft);
    Valued(out, L"tdfrmtxtRight", m_nWrapRight);
    Valued(out, L"tdfrmtxtTop", m_nWrapTop);
    Valued(out, L"tdfrmtxtBottom", m_nWrapBottom);
    Flag(out, L"tabsnoovrlp", m_bNoOverlap);
    Choice(out, m_eHRef, 1, {L"\\tphmrg", L"\\tphpg", L"\\tphcol"});
    Position(out, L"tposx", L"tposnegx", m_nHPos);
    Choice(out, m_eHPos, 1, {L"\\tposxc", L"\\tposxi", L"\\tposxo", L"\\tposxl", L"\\tposxr"});
    Choice(out, m_eVRef, 1, {L"\\tpvmrg", L"\\tpvpg", L"\\tpvpara"});
    Position(out, L"tposy", L"tposnegy", m_nVPos);
    Choice(out, m_eVPos, 1, {L"\\tposyt", L"\\tposyil", L"\\tposyb", L"\\tposyc", L"\\tposyin", L"\\tposyout"});
    Valued(out, L"trleft", m_nLeft);
    Valued(out, L"trpaddl", m_nDefCellMarLeft);
    Valued(out, L"trpaddr", m_nDefCellMarRight);
    Valued(out, L"trpaddt", m_nDefCellMarTop);
    Valued(out, L"trpaddb", m_nDefCellMarBottom);
    Valued(out, L"trpaddfl", m_nDefCellMarLeftUnits);
    Valued(out, L"trpaddfr", m_nDefCellMarRightUnits);
    Valued(out, L"trpaddft", m_nDefCellMarTopUnits);
    Valued(out, L"trpaddfb", m_nDefCellMarBottomUnits);
    Valued(out, L"trspdb", m_nDefCellSpBottom);
    Valued(out, L"trspdl", m_nDefCellSpLeft);
    Valued(out, L"trspdr", m_nDefCellSpRight);
    Valued(out, L"trspdt", m_nDefCellSpTop);
    Valued(out, L"trspdfb", m_nDefCellSpBottomUnits);
    Valued(out, L"trspdfl", m_nDefCellSpLeftUnits);
    Valued(out, L"trspdfr", m_nDefCellSpRightUnits);
    Valued(out, L"trspdft", m_nDefCellSpTopUnits);
    WriteBorder(out, L"\\trbrdrt", m_oBorderTop);
    WriteBorder(out, L"\\trbrdrl", m_oBorderLeft);
    WriteBorder(out, L"\\trbrdrb", m_oBorderBottom);
    WriteBorder(out, L"\\trbrdrr", m_oBorderRight);
    WriteBorder(out, L"\\trbrdrh", m_oBorderHor);
    WriteBorder(out, L"\\trbrdrv", m_oBorderVert);
    out += m_oShading.WriteRtf(RtfShading::Variant::Row);
    Flag(out, L"tbllkhdrrows", m_bAutoFirstRow);
    Flag(out, L"tbllklastrow", m_bAutoLastRow);
    Flag(out, L"tbllkhdrcols", m_bAutoFirstCol);
    Flag(out, L"tbllklastcol", m_bAutoLastCol);
    Flag(out, L"tbllknorowband", m_bAutoNoRowBand);
    Flag(out, L"tbllknocolband", m_bAutoNoColBand);
    Valued(out, L"tscbandsh", m_nRowBandSize);
    Valued(out, L"tscbandsv", m_nColBandSize);
    return out;
}

std::wstring RtfRowProperty::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    if (state.m_nType != RT_TableStyle) out += L"\\trowd";
    Valued(out, L"irow", m_nIndex);
    Valued(out, L"irowband", m_nBandIndex);
    Flag(out, L"lastrow", m_bLastRow);
    Valued(out, L"trautofit", m_nAutoFit);
    Flag(out, L"trhdr", m_bIsHeader);
    Flag(out, L"trkeep", m_bKeep);
    if (m_bRtlRow == 1)
        out += L"\\rtlrow";
    else if (m_bRtlRow == 0)
        out += L"\\ltrrow";
    Choice(out, m_eJust, 1, {L"\\trql", L"\\trqr", L"\\trqc"});
    Valued(out, L"trrh", m_nHeight);
    Choice(out, m_eWidthUnits, 1, {L"\\trftsWidth1", L"\\trftsWidth2", L"\\trftsWidth3"});
    Valued(out, L"trwWidth", m_nWidth);
    Choice(out, m_eWidthBeforeUnits, 1, {L"\\trftsWidthB1", L"\\trftsWidthB2", L"\\trftsWidthB3"});
    Valued(out, L"trwWidthB", m_nWidthBefore);
    Choice(out, m_eWidthAfterUnits, 1, {L"\\trftsWidthA1", L"\\trftsWidthA2", L"\\trftsWidthA3"});
    Valued(out, L"trwWidthA", m_nWidthAfter);
    out += RtfTableProperty::WriteRtf(state);
    // Every cell definition ends with its right edge; a definition without
    // one gets an edge behind the previous one (its own width in twips, or
    // an inch), so that the row keeps one definition per cell.
    int64_t edge = IsSet(m_nLeft) ? m_nLeft : 0;
    for (RtfCellProperty& cell : m_aCells.m_aArray)
    {
        if (IsSet(cell.m_nCellx))
        {
            out += cell.WriteRtf(state);
            edge = cell.m_nCellx;
            continue;
        }
        const int64_t width =
            cell.m_eWidthUnits == 3 && IsSet(cell.m_nWidth) && cell.m_nWidth > 0 ? cell.m_nWidth : 1440;
        edge = std::min<int64_t>(edge + width, INT32_MAX);
        RtfCellProperty placed = cell;
        placed.m_nCellx = static_cast<int32_t>(edge);
        out += placed.WriteRtf(state);
    }
    if (m_pOldRowProperty) out += L"{\\*\\oldtprops" + m_pOldRowProperty->WriteRtf(state) + L"}";
    return out;
}

std::wstring RtfCellProperty::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    Flag(out, L"clmgf", m_bMergeFirst);
    Flag(out, L"clmrg", m_bMerge);
    Flag(out, L"clvmgf", m_bMergeFirstVertical);
    Flag(out, L"clvmrg", m_bMergeVertical);
    Flag(out, L"clFitText", m_bFitText);
    Flag(out, L"clNoWrap", m_bNoWrap);
    Valued(out, L"clpadt", m_nPaddingTop);
    Valued(out, L"clpadft", m_nPaddingTopUnits);
    Valued(out, L"clpadr", m_nPaddingRight);
    Valued(out, L"clpadfr", m_nPaddingRightUnits);
    Valued(out, L"clpadl", m_nPaddingLeft);
    Valued(out, L"clpadfl", m_nPaddingLeftUnits);
    Valued(out, L"clpadb", m_nPaddingBottom);
    Valued(out, L"clpadfb", m_nPaddingBottomUnits);
    Valued(out, L"clspfl", m_nSpacingLeftUnits);
    Valued(out, L"clspl", m_nSpacingLeft);
    Valued(out, L"clspfr", m_nSpacingRightUnits);
    Valued(out, L"clspr", m_nSpacingRight);
    Valued(out, L"clspft", m_nSpacingTopUnits);
    Valued(out, L"clspt", m_nSpacingTop);
    Valued(out, L"clspfb", m_nSpacingBottomUnits);
    Valued(out, L"clspb", m_nSpacingBottom);
    Flag(out, L"clhidemark", m_bHideCellEnd);
    WriteBorder(out, L"\\cldglu", m_oBorderDiagonalLR);
    WriteBorder(out, L"\\cldgll", m_oBorderDiagonalRL);
    WriteBorder(out, L"\\clbrdrl", m_oBorderLeft);
    WriteBorder(out, L"\\clbrdrt", m_oBorderTop);
    WriteBorder(out, L"\\clbrdrr", m_oBorderRight);
    WriteBorder(out, L"\\clbrdrb", m_oBorderBottom);
    out += m_oShading.WriteRtf(RtfShading::Variant::Cell);
    Choice(out, m_eAlign, 1, {L"\\clvertalt", L"\\clvertalc", L"\\clvertalb"});
    Choice(out, m_eTextFlow, 1, {L"\\cltxlrtb", L"\\cltxtbrl", L"\\cltxbtlr", L"\\cltxlrtbv", L"\\cltxtbrlv"});
    Valued(out, L"clwWidth", m_nWidth);
    Choice(out, m_eWidthUnits, 0, {L"\\clftsWidth0", L"\\clftsWidth1", L"\\clftsWidth2", L"\\clftsWidth3"});
    Valued(out, L"cellx", m_nCellx);
    return out;
}
