// WordprocessingML of paragraphs, paragraph properties, tabs, frames, text
// containers and sections.
#include "rtf/docx/DocxWriterHelpers.h"

#include <algorithm>
#include <cstdio>

using namespace DocxWrite;

// ---- containers -------------------------------------------------------------------------------

std::wstring TextItemContainer::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    for (const RtfTextItemPtr& item : m_aArray)
        if (item) out += item->WriteDocxXml(state);
    return out;
}

std::wstring RtfSection::WriteDocxXml(const RtfWriteState& state)
{
    if (!m_bFinalize) return std::wstring();
    m_bFinalize = 0;
    return m_oProperty.WriteDocxXml(state.WithType(RT_Body));
}

// ---- paragraphs ---------------------------------------------------------------------------------

std::wstring RtfParagraph::WriteDocxXml(const RtfWriteState& state)
{
    const RtfWriteState content = state.WithType(RT_ParagraphContent);
    switch (state.m_nType)
    {
        case RT_ParagraphContent:
        case RT_FieldInstruction:
        {
            std::wstring out;
            for (const RtfElementPtr& item : m_aArray)
                if (item) out += item->WriteDocxXml(state);
            return out;
        }
        case RT_Math:
        {
            if (GetCount() > 0)
            {
                std::wstring out;
                for (const RtfElementPtr& item : m_aArray)
                    if (item) out += item->WriteDocxXml(content);
                return out;
            }
            return m_oProperty.m_oCharProperty.WriteDocxXml(state);
        }
        default: break;
    }

    std::wstring out = L"<w:p";
    if (state.m_nType == RT_CommentContent && state.m_pWriter)
    {
        wchar_t id[16];
        std::swprintf(id, 16, L"%08X", static_cast<unsigned>(++state.m_pWriter->m_nParagraphId));
        out += std::wstring(L" w14:paraId=\"") + id + L"\" w14:textId=\"" + id + L"\"";
    }
    out += L"><w:pPr>";
    m_oProperty.m_bOldList = static_cast<bool>(m_pOldList);

    bool written = false;
    if (IsSet(m_oProperty.m_nTableStyle) && IsSet(m_oProperty.m_bInTable) && m_oProperty.m_bInTable > 0 &&
        state.m_pDocument)
    {
        RtfStylePtr style = state.m_pDocument->m_oStyleTable.GetStyle(m_oProperty.m_nTableStyle);
        if (style && style->ElementKind() == TYPE_RTF_PROPERTY_STYLE_PARAGRAPH)
        {
            RtfParagraphProperty combined;
            combined.Merge(static_cast<RtfParagraphStyle&>(*style).m_oParProp);
            combined.Merge(m_oProperty);
            combined.m_oCharProperty = m_oProperty.m_oCharProperty;
            combined.m_bOldList = m_oProperty.m_bOldList;
            combined.m_pOldParagraphProp = m_oProperty.m_pOldParagraphProp;
            out += combined.WriteDocxXml(state);
            written = true;
        }
    }
    if (!written) out += m_oProperty.WriteDocxXml(state);
    if (m_pOldList && m_pOldList->m_eLevelType == 1) out += m_pOldList->WriteDocxXml(state.WithType(RT_Body));
    out += L"</w:pPr>";

    if (m_pOldList && m_pOldList->m_eLevelType != 1 && m_pOldList->m_oLevelText)
    {
        RtfParagraph& before = *m_pOldList->m_oLevelText;
        for (const RtfElementPtr& item : before.m_aArray)
        {
            if (!item) continue;
            RtfCharProperty props = m_oProperty.m_oCharProperty;
            props.m_nFont = before.m_oProperty.m_oCharProperty.m_nFont;
            out += L"<w:r><w:rPr>" + props.WriteDocxXml(state) + L"</w:rPr>";
            out += item->WriteDocxXml(state.WithType(RT_RunContent));
            out += L"</w:r>";
        }
    }
    if (state.m_nType == RT_CommentContent)
        out += L"<w:r><w:rPr>" + m_oProperty.m_oCharProperty.WriteDocxXml(state) + L"</w:rPr><w:annotationRef/></w:r>";
    for (const RtfElementPtr& item : m_aArray)
        if (item) out += item->WriteDocxXml(content);
    out += L"</w:p>";
    return out;
}

// ---- paragraph properties -------------------------------------------------------------------------

std::wstring RtfParagraphProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    RtfDocument* document = state.m_pDocument;
    const RtfTabs* styleTabs = nullptr;
    if (IsSet(m_nStyle) && document)
    {
        RtfStylePtr style = document->m_oStyleTable.GetStyle(m_nStyle);
        if (style)
        {
            if (style->ElementKind() == TYPE_RTF_PROPERTY_STYLE_PARAGRAPH)
            {
                const RtfParagraphProperty& styleProps = static_cast<RtfParagraphStyle&>(*style).m_oParProp;
                if (IsSet(styleProps.m_nListId) && IsSet(styleProps.m_nListLevel))
                {
                    if (!IsSet(m_nListId)) m_nListId = 0;
                    if (!IsSet(m_nListLevel)) m_nListLevel = 0;
                }
                styleTabs = &styleProps.m_oTabs;
                if (styleProps.m_nSpaceBeforeAuto == 1 && IsSet(m_nSpaceBefore)) m_nSpaceBeforeAuto = 0;
                if (styleProps.m_nSpaceAfterAuto == 1 && IsSet(m_nSpaceAfter)) m_nSpaceAfterAuto = 0;
            }
            out += L"<w:pStyle w:val=\"Style_" + Num(m_nStyle) + L"\"/>";
        }
    }
    if (m_bHyphenation == 0)
        out += L"<w:suppressAutoHyphens/>";
    else if (m_bHyphenation == 1)
        out += L"<w:suppressAutoHyphens w:val=\"false\"/>";
    OnOff(out, L"w:keepLines", m_bKeep);
    OnOff(out, L"w:keepNext", m_bKeepNext);
    Value(out, L"w:outlineLvl", m_nOutlinelevel);
    OnOff(out, L"w:pageBreakBefore", m_bPageBreakBefore);

    if (!IsSet(m_nStyle) && !IsSet(m_eAlign)) m_eAlign = 3;
    if (m_bRtl == 1)
    {
        if (m_eAlign == 3)
            m_eAlign = 4;
        else if (m_eAlign == 4)
            m_eAlign = 3;
    }
    static const wchar_t* const kAlign[] = {nullptr,       L"center",     L"both",          L"left",       L"right",
                                            L"distribute", L"lowKashida", L"mediumKashida", L"highKashida"};
    if (m_eAlign >= 1 && m_eAlign <= 8) out += std::wstring(L"<w:jc w:val=\"") + kAlign[m_eAlign] + L"\"/>";
    static const wchar_t* const kFontAlign[] = {nullptr, L"auto", L"top", L"center", L"baseline", L"bottom", L"bottom"};
    if (m_eFontAlign >= 1 && m_eFontAlign <= 6)
        out += std::wstring(L"<w:textAlignment w:val=\"") + kFontAlign[m_eFontAlign] + L"\"/>";

    std::wstring indent;
    if (IsSet(m_nIndRight))
    {
        Attribute(indent, L"w:right", Num(m_nIndRight));
        if (!IsSet(m_nIndLeft)) m_nIndLeft = 0;
    }
    AttributeIf(indent, L"w:left", m_nIndLeft);
    if (IsSet(m_nIndFirstLine))
    {
        if (m_nIndFirstLine < 0)
            Attribute(indent, L"w:hanging", Num(-int64_t(m_nIndFirstLine)));
        else
            Attribute(indent, L"w:firstLine", Num(m_nIndFirstLine));
    }
    else if (m_bOldList && IsSet(m_nIndLeft))
        Attribute(indent, L"w:firstLine", L"0");
    if (!indent.empty()) out += L"<w:ind" + indent + L"/>";
    OnOff(out, L"w:adjustRightInd", m_bIndRightAuto);
    OnOff(out, L"w:mirrorIndents", m_bIndMirror);

    if (m_bKeepNext == 1)
    {
        if (!IsSet(m_nSpaceAfter)) m_nSpaceAfter = 0;
        if (!IsSet(m_nSpaceBefore)) m_nSpaceBefore = 0;
    }
    std::wstring spacing;
    AttributeIf(spacing, L"w:before", m_nSpaceBefore);
    AttributeIf(spacing, L"w:after", m_nSpaceAfter);
    if (m_nSpaceBeforeAuto == 1) Attribute(spacing, L"w:beforeAutospacing", L"on");
    if (m_nSpaceAfterAuto == 1) Attribute(spacing, L"w:afterAutospacing", L"on");
    AttributeIf(spacing, L"w:beforeLines", m_nSpaceBeforeLine);
    AttributeIf(spacing, L"w:afterLines", m_nSpaceAfterLine);
    if (IsSet(m_nSpaceBetween) && m_nSpaceBetween != 0)
    {
        Attribute(spacing, L"w:line", Num(m_nSpaceBetween < 0 ? -int64_t(m_nSpaceBetween) : m_nSpaceBetween));
        if (m_nSpaceMultiLine != 0)
            Attribute(spacing, L"w:lineRule", L"auto");
        else
            Attribute(spacing, L"w:lineRule", m_nSpaceBetween > 0 ? L"atLeast" : L"exact");
    }
    if (!spacing.empty()) out += L"<w:spacing" + spacing + L"/>";

    OnOff(out, L"w:snapToGrid", m_bSnapToGrid);
    OnOff(out, L"w:contextualSpacing", m_bContextualSpacing);
    OnOff(out, L"w:bidi", m_bRtl);
    if (IsSet(m_bNoWordWrap))
        out += m_bNoWordWrap != 0 ? L"<w:wordWrap w:val=\"false\"/>" : L"<w:wordWrap w:val=\"true\"/>";
    static const wchar_t* const kTextBoxWrap[] = {nullptr,          L"none",        L"allLines", L"firstAndLastLine",
                                                  L"firstLineOnly", L"lastLineOnly"};
    if (m_eTextBoxWrap >= 1 && m_eTextBoxWrap <= 5)
        out += std::wstring(L"<w:textboxTightWrap w:val=\"") + kTextBoxWrap[m_eTextBoxWrap] + L"\"/>";
    if (IsSet(m_nListId) && IsSet(m_nListLevel))
        out += L"<w:numPr><w:ilvl w:val=\"" + Num(m_nListLevel) + L"\"/><w:numId w:val=\"" + Num(m_nListId) +
               L"\"/></w:numPr>";
    out += m_oShading.WriteDocxXml(state);

    std::wstring borders;
    const RtfWriteState borderState = state.WithType(RT_BorderAttributes);
    auto side = [&](const wchar_t* name, const RtfBorder& border, const wchar_t* close)
    {
        const std::wstring attributes = border.WriteDocxXml(borderState);
        borders += std::wstring(L"<") + name + attributes + close;
    };
    if (m_oBorderBox.m_eType != 0)
    {
        side(L"w:left", m_oBorderBox, L" />");
        side(L"w:top", m_oBorderBox, L" />");
        side(L"w:right", m_oBorderBox, L" />");
        side(L"w:bottom", m_oBorderBox, L" />");
    }
    else
    {
        if (m_oBorderTop.m_eType != 0) side(L"w:top", m_oBorderTop, L" />");
        if (m_oBorderLeft.m_eType != 0) side(L"w:left", m_oBorderLeft, L" />");
        if (m_oBorderBottom.m_eType != 0) side(L"w:bottom", m_oBorderBottom, L" />");
        if (m_oBorderRight.m_eType != 0) side(L"w:right", m_oBorderRight, L" />");
    }
    if (m_oBorderBar.m_eType != 0) side(L"w:bar", m_oBorderBar, L"/>");
    if (!borders.empty()) out += L"<w:pBdr>" + borders + L"</w:pBdr>";

    out += m_oFrame.WriteDocxXml(state);
    OnOff(out, L"w:suppressOverlap", m_bNoOverlap);
    static const wchar_t* const kTextFlow[] = {nullptr, L"lrtb", L"tbrl", L"btlr", L"lrtbV", L"tbrlV"};
    if (m_eTextFollow >= 1 && m_eTextFollow <= 5)
        out += std::wstring(L"<w:textFlow w:val=\"") + kTextFlow[m_eTextFollow] + L"\"/>";

    if (styleTabs && !m_oTabs.m_aTabs.empty() && styleTabs->m_aTabs.size() != m_oTabs.m_aTabs.size())
    {
        std::vector<RtfTab> clearing;
        for (auto it = styleTabs->m_aTabs.rbegin(); it != styleTabs->m_aTabs.rend(); ++it)
        {
            const bool own = std::any_of(m_oTabs.m_aTabs.begin(), m_oTabs.m_aTabs.end(),
                                         [&](const RtfTab& tab) { return tab.m_nTab == it->m_nTab; });
            if (own) continue;
            RtfTab clear;
            clear.m_eKind = 6;
            clear.m_eLeader = it->m_eLeader;
            clear.m_nTab = it->m_nTab;
            clearing.insert(clearing.begin(), clear);
        }
        m_oTabs.m_aTabs.insert(m_oTabs.m_aTabs.begin(), clearing.begin(), clearing.end());
    }
    out += m_oTabs.WriteDocxXml(state);

    const std::wstring runProperties = m_oCharProperty.WriteDocxXml(state);
    if (!runProperties.empty()) out += L"<w:rPr>" + runProperties + L"</w:rPr>";
    if (m_pOldParagraphProp)
    {
        out += L"<w:pPrChange" + RevisionAttributes(state, m_nPrAuth, m_nPrDate) + L"><w:pPr>";
        RtfParagraphProperty old = *m_pOldParagraphProp;
        old.m_pOldParagraphProp.reset();
        old.m_oCharProperty.SetDefault();
        out += old.WriteDocxXml(state.WithType(RT_Body));
        out += L"</w:pPr></w:pPrChange>";
    }
    return out;
}

std::wstring RtfTab::WriteDocxXml(const RtfWriteState&)
{
    std::wstring attributes;
    static const wchar_t* const kLeaders[] = {nullptr, L"dot", L"middleDot", L"hyphen", L"underscore"};
    if (m_eLeader >= 1 && m_eLeader <= 4) Attribute(attributes, L"w:leader", kLeaders[m_eLeader]);
    static const wchar_t* const kKinds[] = {nullptr, L"left", L"right", L"center", L"decimal", L"bar", L"clear"};
    if (m_eKind >= 1 && m_eKind <= 6) Attribute(attributes, L"w:val", kKinds[m_eKind]);
    AttributeIf(attributes, L"w:pos", m_nTab);
    if (attributes.empty()) return std::wstring();
    return L"<w:tab" + attributes + L"/>";
}

std::wstring RtfTabs::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    for (RtfTab& tab : m_aTabs)
        out += tab.WriteDocxXml(state);
    if (out.empty()) return out;
    return L"<w:tabs>" + out + L"</w:tabs>";
}

std::wstring RtfFrame::WriteDocxXml(const RtfWriteState&)
{
    std::wstring attributes;
    AttributeIf(attributes, L"w:w", m_nWidth);
    if (IsSet(m_nHeight))
    {
        if (m_nHeight > 0)
        {
            Attribute(attributes, L"w:h", Num(m_nHeight));
            Attribute(attributes, L"w:hRule", L"atLeast");
        }
        else if (m_nHeight < 0)
        {
            m_nHeight = m_nHeight == INT32_MIN ? INT32_MAX : -m_nHeight;
            Attribute(attributes, L"w:h", Num(m_nHeight));
            Attribute(attributes, L"w:hRule", L"exact");
        }
        else
            Attribute(attributes, L"w:hRule", L"auto");
    }
    static const wchar_t* const kAnchor[] = {nullptr, L"margin", L"page", L"text"};
    if (m_eHRef >= 1 && m_eHRef <= 3) Attribute(attributes, L"w:hAnchor", kAnchor[m_eHRef]);
    AttributeIf(attributes, L"w:x", m_nHPos);
    static const wchar_t* const kXAlign[] = {nullptr, L"center", L"inside", L"outside", L"left", L"right"};
    if (m_eHPos >= 1 && m_eHPos <= 5) Attribute(attributes, L"w:xAlign", kXAlign[m_eHPos]);
    if (m_eVRef >= 1 && m_eVRef <= 3) Attribute(attributes, L"w:vAnchor", kAnchor[m_eVRef]);
    AttributeIf(attributes, L"w:y", m_nVPos);
    static const wchar_t* const kYAlign[] = {nullptr, L"top", L"inline", L"bottom", L"center", L"inside", L"outside"};
    if (m_eVPos >= 1 && m_eVPos <= 6) Attribute(attributes, L"w:yAlign", kYAlign[m_eVPos]);
    if (IsSet(m_bLockAnchor)) Attribute(attributes, L"w:anchorLock", m_bLockAnchor == 0 ? L"0" : L"1");
    static const wchar_t* const kWrap[] = {nullptr, nullptr, L"around", L"tight", L"through"};
    if (m_eWrap >= 2 && m_eWrap <= 4) Attribute(attributes, L"w:wrap", kWrap[m_eWrap]);
    if (m_nDropcapType == 1)
        Attribute(attributes, L"w:dropCap", L"drop");
    else if (m_nDropcapType == 2)
        Attribute(attributes, L"w:dropCap", L"margin");
    AttributeIf(attributes, L"w:lines", m_nDropcapLines);
    AttributeIf(attributes, L"w:hSpace", IsSet(m_nHorSpace) ? m_nHorSpace : m_nAllSpace);
    AttributeIf(attributes, L"w:vSpace", IsSet(m_nVerSpace) ? m_nVerSpace : m_nAllSpace);
    if (attributes.empty()) return std::wstring();
    return L"<w:framePr" + attributes + L"/><w:widowControl w:val=\"0\"/>";
}

// ---- section properties ------------------------------------------------------------------------------

std::wstring RtfSectionProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = L"<w:sectPr>";
    if (m_bBidi == 1) out += L"<w:bidi/>";
    std::wstring paper;
    AttributeIf(paper, L"w:first", m_nPaperSourceFirst);
    AttributeIf(paper, L"w:other", m_nPaperSourceOther);
    if (!paper.empty()) out += L"<w:paperSrc" + paper + L"/>";
    if (m_bRtlGutter == 1) out += L"<w:rtlGutter/>";
    static const wchar_t* const kBreaks[] = {nullptr, nullptr, L"nextColumn", L"nextPage", L"evenPage", L"oddPage"};
    out += std::wstring(L"<w:type w:val=\"") + (m_eBreak >= 2 && m_eBreak <= 5 ? kBreaks[m_eBreak] : L"continuous") +
           L"\"/>";
    if (IsSet(m_nColumnNumber))
    {
        out += L"<w:cols w:num=\"" + Num(m_nColumnNumber) + L"\"";
        AttributeIf(out, L"w:space", m_nColumnSpace);
        if (m_nColumnNumber < 2)
            out += L"/>";
        else
        {
            if (IsSet(m_bColumnLineBetween)) Attribute(out, L"w:sep", m_bColumnLineBetween != 0 ? L"1" : L"0");
            const bool unequal =
                static_cast<int64_t>(m_aCols.size()) == m_nColumnNumber &&
                std::all_of(m_aCols.begin(), m_aCols.end(), [](const RtfColumn& c) { return IsSet(c.m_nColumnWidth); });
            if (!unequal)
                out += L" w:equalWidth=\"true\"/>";
            else
            {
                out += L" w:equalWidth=\"false\">";
                for (const RtfColumn& column : m_aCols)
                {
                    out += L"<w:col";
                    AttributeIf(out, L"w:w", column.m_nColumnWidth);
                    AttributeIf(out, L"w:space", column.m_nColumnSpaceToRightOfCol);
                    out += L"/>";
                }
                out += L"</w:cols>";
            }
        }
    }
    std::wstring footnotes;
    if (m_eFootnoteJust == 1) footnotes += L"<w:pos w:val=\"beneathText\"/>";
    if (m_eFootnoteJust == 2) footnotes += L"<w:pos w:val=\"pageBottom\"/>";
    Value(footnotes, L"w:numStart", m_nFootnoteStart);
    static const wchar_t* const kRestart[] = {nullptr, L"eachPage", L"eachSect", L"continuous"};
    if (m_eFootnoteRestart >= 1 && m_eFootnoteRestart <= 3)
        footnotes += std::wstring(L"<w:numRestart w:val=\"") + kRestart[m_eFootnoteRestart] + L"\"/>";
    if (!footnotes.empty()) out += L"<w:footnotePr>" + footnotes + L"</w:footnotePr>";
    std::wstring endnotes;
    Value(endnotes, L"w:numStart", m_nEndnoteStart);
    if (m_eEndnoteRestart == 1) endnotes += L"<w:numRestart w:val=\"eachPage\"/>";
    if (m_eEndnoteRestart == 2) endnotes += L"<w:numRestart w:val=\"continuous\"/>";
    if (!endnotes.empty()) out += L"<w:endnotePr>" + endnotes + L"</w:endnotePr>";

    std::wstring lines;
    AttributeIf(lines, L"w:countBy", m_nLineModulus);
    if (IsSet(m_nLineX) && m_nLineX != 0) Attribute(lines, L"w:distance", Num(m_nLineX));
    AttributeIf(lines, L"w:start", m_nLineStart);
    static const wchar_t* const kLineRestart[] = {nullptr, L"newSection", L"newPage", L"continuous"};
    if (m_eLineNumberRestart >= 1 && m_eLineNumberRestart <= 3)
        Attribute(lines, L"w:restart", kLineRestart[m_eLineNumberRestart]);
    if (!lines.empty()) out += L"<w:lnNumType" + lines + L"/>";

    std::wstring size;
    AttributeIf(size, L"w:w", m_nPageWidth);
    AttributeIf(size, L"w:h", m_nPageHeight);
    if (m_bLandscape == 1) Attribute(size, L"w:orient", L"landscape");
    if (!size.empty()) out += L"<w:pgSz" + size + L"/>";

    std::wstring margins;
    AttributeIf(margins, L"w:left", m_nMarginLeft);
    AttributeIf(margins, L"w:right", m_nMarginRight);
    AttributeIf(margins, L"w:top", m_nMarginTop);
    AttributeIf(margins, L"w:bottom", m_nMarginBottom);
    AttributeIf(margins, L"w:gutter", m_nGutterMarginWidth);
    AttributeIf(margins, L"w:header", m_nHeaderTop);
    AttributeIf(margins, L"w:footer", m_nFooterBottom);
    if (!margins.empty()) out += L"<w:pgMar" + margins + L"/>";
    if (m_bTitlePage == 1) out += L"<w:titlePg/>";
    if (IsSet(m_nPageNumberStart)) out += L"<w:pgNumType w:start=\"" + Num(m_nPageNumberStart) + L"\"/>";
    static const wchar_t* const kVAlign[] = {nullptr, L"top", L"bottom", L"center", L"both"};
    if (m_eVerticalAlign >= 1 && m_eVerticalAlign <= 4)
        out += std::wstring(L"<w:vAlign w:val=\"") + kVAlign[m_eVerticalAlign] + L"\" />";
    // Text flows 3 (right to left, top to bottom) has no value in the schema.
    static const wchar_t* const kTextFlow[] = {L"lrTb", L"tbRl", L"btLr", nullptr, L"lrTbV", L"tbLrV"};
    if (m_nTextFollow >= 0 && m_nTextFollow <= 5 && kTextFlow[m_nTextFollow])
        out += std::wstring(L"<w:textDirection w:val=\"") + kTextFlow[m_nTextFollow] + L"\" />";

    std::wstring borders;
    RtfWriteState borderState = state.WithType(RT_NamedBorder);
    auto border = [&](const RtfBorder& b, const wchar_t* name)
    {
        if (b.m_eType == 0) return;
        borderState.m_sValue = name;
        borders += b.WriteDocxXml(borderState);
    };
    border(m_oBorderLeft, L"w:left");
    border(m_oBorderTop, L"w:top");
    border(m_oBorderRight, L"w:right");
    border(m_oBorderBottom, L"w:bottom");
    if (!borders.empty())
    {
        out += L"<w:pgBorders";
        if (IsSet(m_nBorderMeasure))
        {
            static const wchar_t* const kDisplay[] = {L"allPages", L"firstPage", L"notFirstPage", nullptr};
            if (kDisplay[m_nBorderMeasure & 3]) Attribute(out, L"w:display", kDisplay[m_nBorderMeasure & 3]);
            Attribute(out, L"w:zOrder", (m_nBorderMeasure & 8) ? L"back" : L"front");
            Attribute(out, L"w:offsetFrom", (m_nBorderMeasure & 32) ? L"page" : L"text");
        }
        out += L">" + borders + L"</w:pgBorders>";
    }

    if (state.m_pWriter)
    {
        auto reference = [&](const TextItemContainerPtr& content, bool header, const wchar_t* type)
        {
            if (!content) return;
            const std::wstring id = state.m_pWriter->WriteHeaderFooter(content, state.WithType(RT_Body), header);
            out += std::wstring(header ? L"<w:headerReference w:type=\"" : L"<w:footerReference w:type=\"") + type +
                   L"\" r:id=\"" + id + L"\"/>";
        };
        reference(m_pHeaderLeft, true, L"even");
        reference(m_pHeaderFirst, true, L"first");
        reference(m_pHeaderRight, true, L"default");
        reference(m_pFooterLeft, false, L"even");
        reference(m_pFooterFirst, false, L"first");
        reference(m_pFooterRight, false, L"default");
    }
    if (m_pOldSectionProp)
    {
        out += L"<w:sectPrChange" + RevisionAttributes(state, m_nSrAuth, m_nSrDate) + L">";
        RtfSectionProperty old = *m_pOldSectionProp;
        old.m_pOldSectionProp.reset();
        old.m_pHeaderLeft.reset();
        old.m_pHeaderFirst.reset();
        old.m_pHeaderRight.reset();
        old.m_pFooterLeft.reset();
        old.m_pFooterFirst.reset();
        old.m_pFooterRight.reset();
        out += old.WriteDocxXml(state.WithType(RT_Body));
        out += L"</w:sectPrChange>";
    }
    out += L"</w:sectPr>";
    return out;
}
