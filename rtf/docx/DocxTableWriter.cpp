// WordprocessingML of tables, rows, cells and their properties.
#include "rtf/docx/DocxWriterHelpers.h"

using namespace DocxWrite;

std::wstring RtfTable::WriteDocxXml(const RtfWriteState& state)
{
    if (!IsSet(m_oProperty.m_bBidi))
        for (const RtfTableRowPtr& row : m_aArray)
            if (row && row->m_oProperty.m_bRtlRow == 1)
            {
                m_oProperty.m_bBidi = 1;
                break;
            }
    std::wstring out = L"<w:tbl>";
    out += m_oProperty.WriteDocxXml(state);
    out += L"<w:tblGrid>";
    for (int32_t width : m_aTableGrid)
        out += L"<w:gridCol w:w=\"" + Num(width) + L"\"/>";
    out += L"</w:tblGrid>";
    for (const RtfTableRowPtr& row : m_aArray)
        if (row) out += row->WriteDocxXml(state);
    out += L"</w:tbl>";
    return out;
}

std::wstring RtfTableProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    if (IsSet(m_nStyle) && state.m_pDocument && state.m_pDocument->m_oStyleTable.GetStyle(m_nStyle))
        out += L"<w:tblStyle w:val=\"Style_" + Num(m_nStyle) + L"\"/>";
    OnOff(out, L"w:bidiVisual", m_bBidi);
    if (!IsSet(m_nAutoFit) || m_nAutoFit == 0)
        out += L"<w:tblLayout w:type=\"fixed\"/>";
    else if (m_nAutoFit == 1)
        out += L"<w:tblLayout w:type=\"autofit\"/>";
    if (IsSet(m_nInd) && m_nIndUnits == 3) out += L"<w:tblInd w:w=\"" + Num(m_nInd) + L"\" w:type=\"dxa\"/>";
    if (m_bNoOverlap == 1) out += L"<w:tblOverlap w:val=\"never\"/>";
    static const wchar_t* const kJust[] = {nullptr, L"left", L"right", L"center"};
    if (m_eJust >= 1 && m_eJust <= 3) out += std::wstring(L"<w:jc w:val=\"") + kJust[m_eJust] + L"\"/>";

    std::wstring floating;
    AttributeIf(floating, L"w:leftFromText", m_nWrapLeft);
    AttributeIf(floating, L"w:rightFromText", m_nWrapRight);
    AttributeIf(floating, L"w:topFromText", m_nWrapTop);
    AttributeIf(floating, L"w:bottomFromText", m_nWrapBottom);
    static const wchar_t* const kAnchor[] = {nullptr, L"margin", L"page", L"text"};
    if (m_eHRef >= 1 && m_eHRef <= 3) Attribute(floating, L"w:horzAnchor", kAnchor[m_eHRef]);
    AttributeIf(floating, L"w:tblpX", m_nHPos);
    static const wchar_t* const kXSpec[] = {nullptr, L"center", L"inside", L"outside", L"left", L"right"};
    if (m_eHPos >= 1 && m_eHPos <= 5) Attribute(floating, L"w:tblpXSpec", kXSpec[m_eHPos]);
    if (m_eVRef >= 1 && m_eVRef <= 3) Attribute(floating, L"w:vertAnchor", kAnchor[m_eVRef]);
    AttributeIf(floating, L"w:tblpY", m_nVPos);
    static const wchar_t* const kYSpec[] = {nullptr, L"top", L"inline", L"bottom", L"center", L"inside", L"outside"};
    if (m_eVPos >= 1 && m_eVPos <= 6) Attribute(floating, L"w:tblpYSpec", kYSpec[m_eVPos]);
    if (!floating.empty()) out += L"<w:tblpPr" + floating + L"/>";

    // Widths in fiftieths of a percent are written as such.
    if (IsSet(m_nWidth) && m_eWidthUnits == 2)
        out += L"<w:tblW w:w=\"" + Num(m_nWidth) + L"\" w:type=\"pct\"/>";
    else if (IsSet(m_nWidth) && m_eWidthUnits == 3)
        out += L"<w:tblW w:w=\"" + Num(m_nWidth) + L"\" w:type=\"dxa\"/>";
    else
        out += L"<w:tblW w:w=\"0\" w:type=\"auto\"/>";

    out += L"<w:tblCellMar>";
    if (IsSet(m_nDefCellMarBottom) && m_nDefCellMarBottomUnits == 3)
        out += L"<w:bottom w:w=\"" + Num(m_nDefCellMarBottom) + L"\" w:type=\"dxa\"/>";
    out += L"<w:left w:w=\"" + Num(IsSet(m_nDefCellMarLeft) && m_nDefCellMarLeftUnits == 3 ? m_nDefCellMarLeft : 0) +
           L"\" w:type=\"dxa\"/>";
    out += L"<w:right w:w=\"" +
           Num(IsSet(m_nDefCellMarRight) && m_nDefCellMarRightUnits == 3 ? m_nDefCellMarRight : 0) +
           L"\" w:type=\"dxa\"/>";
    if (IsSet(m_nDefCellMarTop) && m_nDefCellMarTopUnits == 3)
        out += L"<w:top w:w=\"" + Num(m_nDefCellMarTop) + L"\" w:type=\"dxa\"/>";
    out += L"</w:tblCellMar>";
    if (IsSet(m_nDefCellSpBottom) && m_nDefCellSpBottomUnits == 3)
        out += L"<w:tblCellSpacing w:w=\"" + Num(m_nDefCellSpBottom) + L"\" w:type=\"dxa\"/>";

    std::wstring borders;
    const RtfWriteState borderState = state.WithType(RT_BorderAttributes);
    auto border = [&](const RtfBorder& b, const wchar_t* name)
    {
        if (b.m_eType == 0) return;
        borders += std::wstring(L"<") + name + b.WriteDocxXml(borderState) + L"/>";
    };
    border(m_oBorderLeft, L"w:left");
    border(m_oBorderRight, L"w:right");
    border(m_oBorderTop, L"w:top");
    border(m_oBorderBottom, L"w:bottom");
    border(m_oBorderVert, L"w:insideV");
    border(m_oBorderHor, L"w:insideH");
    if (!borders.empty()) out += L"<w:tblBorders>" + borders + L"</w:tblBorders>";
    out += m_oShading.WriteDocxXml(state);
    if (out.empty()) return out;
    return L"<w:tblPr>" + out + L"</w:tblPr>";
}

std::wstring RtfTableRow::WriteDocxXml(const RtfWriteState& state)
{
    const RtfWriteState body = state.WithType(RT_Body);
    std::wstring out = L"<w:tr>";
    const std::wstring properties = m_oProperty.WriteDocxXml(body);
    if (!properties.empty()) out += L"<w:trPr>" + properties + L"</w:trPr>";
    for (const RtfTableCellPtr& cell : m_aArray)
        if (cell) out += cell->WriteDocxXml(body);
    out += L"</w:tr>";
    return out;
}

std::wstring RtfRowProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    OnOff(out, L"w:tblHeader", m_bIsHeader);
    OnOff(out, L"w:cantSplit", m_bKeep);
    static const wchar_t* const kJust[] = {nullptr, L"left", L"right", L"center"};
    if (m_eJust >= 1 && m_eJust <= 3) out += std::wstring(L"<w:jc w:val=\"") + kJust[m_eJust] + L"\"/>";
    if (IsSet(m_nHeight) && m_nHeight > 0)
        out += L"<w:trHeight w:val=\"" + Num(m_nHeight) + L"\" w:hRule=\"atLeast\"/>";
    else if (IsSet(m_nHeight) && m_nHeight < 0)
        out += L"<w:trHeight w:val=\"" + Num(-int64_t(m_nHeight)) + L"\" w:hRule=\"exact\"/>";
    if (IsSet(m_nWidthBefore))
    {
        if (m_eWidthBeforeUnits == 2)
            out += L"<w:wBefore w:type=\"pct\" w:w=\"" + Num(m_nWidthBefore) + L"\"/>";
        else if (m_eWidthBeforeUnits == 3)
            out += L"<w:wBefore w:type=\"dxa\" w:w=\"" + Num(m_nWidthBefore) + L"\"/>";
    }
    if (IsSet(m_nWidthAfter))
    {
        if (m_eWidthAfterUnits == 2)
            out += L"<w:wAfter w:type=\"pct\" w:w=\"" + Num(m_nWidthAfter) + L"\"/>";
        else if (m_eWidthAfterUnits == 3)
            out += L"<w:wAfter w:type=\"dxa\" w:w=\"" + Num(m_nWidthAfter) + L"\"/>";
    }
    Value(out, L"w:gridBefore", m_nGridBefore);
    Value(out, L"w:gridAfter", m_nGridAfter);
    if (m_pOldRowProperty)
    {
        RtfRowProperty old = *m_pOldRowProperty;
        old.m_pOldRowProperty.reset();
        const std::wstring oldText = old.WriteDocxXml(state.WithType(RT_Body));
        const std::wstring attributes = RevisionAttributes(state, m_nTrAuth, m_nTrDate);
        if (!oldText.empty())
            out += L"<w:trPrChange" + attributes + L"><w:trPr>" + oldText + L"</w:trPr></w:trPrChange>";
        else
            out += L"<w:ins" + attributes + L"/>";
    }
    return out;
}

std::wstring RtfTableCell::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = L"<w:tc>";
    const std::wstring properties = m_oProperty.WriteDocxXml(state);
    if (!properties.empty()) out += L"<w:tcPr>" + properties + L"</w:tcPr>";
    bool endsWithParagraph = false;
    for (const RtfTextItemPtr& item : m_aArray)
    {
        if (!item) continue;
        out += item->WriteDocxXml(state);
        endsWithParagraph = item->ElementKind() == TYPE_RTF_PARAGRAPH;
    }
    // A cell ends with a paragraph.
    if (!endsWithParagraph) out += L"<w:p/>";
    out += L"</w:tc>";
    return out;
}

std::wstring RtfCellProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    if (m_bMergeFirst == 1) out += L"<w:hMerge w:val=\"restart\"/>";
    if (m_bMerge == 1) out += L"<w:hMerge w:val=\"continue\"/>";
    if (m_bMergeFirstVertical == 1) out += L"<w:vMerge w:val=\"restart\"/>";
    if (m_bMergeVertical == 1) out += L"<w:vMerge w:val=\"continue\"/>";
    OnOff(out, L"w:tcFitText", m_bFitText);
    OnOff(out, L"w:noWrap", m_bNoWrap);
    std::wstring margins;
    auto margin = [&](const wchar_t* name, int32_t value, int32_t units)
    {
        if (IsSet(value) && units == 3)
            margins += std::wstring(L"<") + name + L" w:w=\"" + Num(value) + L"\" w:type=\"dxa\"/>";
    };
    margin(L"w:left", m_nPaddingLeft, m_nPaddingLeftUnits);
    margin(L"w:right", m_nPaddingRight, m_nPaddingRightUnits);
    margin(L"w:top", m_nPaddingTop, m_nPaddingTopUnits);
    margin(L"w:bottom", m_nPaddingBottom, m_nPaddingBottomUnits);
    if (!margins.empty()) out += L"<w:tcMar>" + margins + L"</w:tcMar>";
    if (IsSet(m_nWidth))
    {
        if (m_eWidthUnits == 2)
            out += L"<w:tcW w:type=\"pct\" w:w=\"" + Num(m_nWidth) + L"\"/>";
        else if (m_eWidthUnits == 3)
            out += L"<w:tcW w:type=\"dxa\" w:w=\"" + Num(m_nWidth) + L"\"/>";
    }
    OnOff(out, L"w:hideMark", m_bHideCellEnd);
    std::wstring borders;
    RtfWriteState borderState = state.WithType(RT_NamedBorder);
    auto border = [&](const RtfBorder& b, const wchar_t* name)
    {
        if (b.m_eType == 0) return;
        borderState.m_sValue = name;
        borders += b.WriteDocxXml(borderState);
    };
    border(m_oBorderDiagonalLR, L"w:tl2br");
    border(m_oBorderDiagonalRL, L"w:tr2bl");
    border(m_oBorderLeft, L"w:left");
    border(m_oBorderTop, L"w:top");
    border(m_oBorderRight, L"w:right");
    border(m_oBorderBottom, L"w:bottom");
    border(m_oBorderInsideH, L"w:insideH");
    border(m_oBorderInsideV, L"w:insideV");
    if (!borders.empty()) out += L"<w:tcBorders>" + borders + L"</w:tcBorders>";
    out += m_oShading.WriteDocxXml(state);
    static const wchar_t* const kAlign[] = {nullptr, L"top", L"center", L"bottom"};
    if (m_eAlign >= 1 && m_eAlign <= 3) out += std::wstring(L"<w:vAlign w:val=\"") + kAlign[m_eAlign] + L"\"/>";
    static const wchar_t* const kFlow[] = {nullptr, L"lrTb", L"tbRl", L"btLr", L"lrTbV", L"tbRlV"};
    if (m_eTextFlow >= 1 && m_eTextFlow <= 5)
        out += std::wstring(L"<w:textDirection w:val=\"") + kFlow[m_eTextFlow] + L"\"/>";
    Value(out, L"w:gridSpan", m_nSpan);
    return out;
}
