// WordprocessingML of styles, list definitions, list overrides and old-style
// numbering.
#include "rtf/docx/DocxWriterHelpers.h"

#include "rtf/RtfUtils.h"

#include <cstdio>

using namespace DocxWrite;

// ---- styles ---------------------------------------------------------------------------------

std::wstring RtfStyleTable::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    for (const RtfStylePtr& style : m_aArray)
        if (style) out += style->WriteDocxXml(state);
    return out;
}

std::wstring RtfStyle::WriteDocxXml(const RtfWriteState&) { return std::wstring(); }

std::wstring RtfStyle::WriteDocxBegin(const RtfWriteState& state)
{
    static const wchar_t* const kTypes[] = {L"", L"paragraph", L"character", L"numbering", L"table"};
    const wchar_t* type = m_eType >= 1 && m_eType <= 4 ? kTypes[m_eType] : L"";
    if (m_sID.empty()) m_sID = L"Style_" + Num(m_nID);
    std::wstring out = std::wstring(L"<w:style w:type=\"") + type + L"\" w:styleId=\"" + EscapeXmlText(m_sID) + L"\"";
    if (m_nID == 0 && !IsSet(m_nBasedOn)) out += L" w:default=\"1\"";
    out += L">";
    out += L"<w:name w:val=\"" + EscapeXmlText(m_sName) + L"\"/>";
    if (IsSet(m_nBasedOn) && state.m_pDocument && state.m_pDocument->m_oStyleTable.GetStyle(m_nBasedOn))
        out += L"<w:basedOn w:val=\"Style_" + Num(m_nBasedOn) + L"\"/>";
    if (m_bHidden == 1) out += L"<w:hidden/>";
    if (m_bLocked == 1) out += L"<w:locked/>";
    if (m_bPersonal == 1) out += L"<w:personal w:val=\"true\" />";
    if (m_bCompose == 1) out += L"<w:personalCompose w:val=\"true\" />";
    if (m_bReply == 1) out += L"<w:personalReply w:val=\"true\" />";
    if (m_bSemiHidden == 1) out += L"<w:semiHidden/>";
    if (m_bQFormat == 1) out += L"<w:qFormat/>";
    if (m_bUnhideWhenUsed == 1) out += L"<w:unhideWhenUsed/>";
    Value(out, L"w:uiPriority", m_nPriority);
    return out;
}

std::wstring RtfCharStyle::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = WriteDocxBegin(state);
    const std::wstring props = m_oCharProp.WriteDocxXml(state);
    if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    out += L"</w:style>";
    return out;
}

std::wstring RtfParagraphStyle::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = WriteDocxBegin(state);
    const std::wstring paragraph = m_oParProp.WriteDocxXml(state);
    if (!paragraph.empty()) out += L"<w:pPr>" + paragraph + L"</w:pPr>";
    const std::wstring props = m_oCharProp.WriteDocxXml(state);
    if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    out += L"</w:style>";
    return out;
}

std::wstring RtfTableStyle::WriteDocxXml(const RtfWriteState& state)
{
    auto groups = [&](std::wstring& out)
    {
        const std::wstring table = m_oTableProp.WriteDocxXml(state);
        if (!table.empty()) out += table;  // already "w:tblPr"
        const std::wstring row = m_oRowProp.WriteDocxXml(state);
        if (!row.empty()) out += L"<w:trPr>" + row + L"</w:trPr>";
        const std::wstring cell = m_oCellProp.WriteDocxXml(state);
        if (!cell.empty()) out += L"<w:tcPr>" + cell + L"</w:tcPr>";
        const std::wstring paragraph = m_oParProp.WriteDocxXml(state);
        if (!paragraph.empty()) out += L"<w:pPr>" + paragraph + L"</w:pPr>";
        const std::wstring props = m_oCharProp.WriteDocxXml(state);
        if (!props.empty()) out += L"<w:rPr>" + props + L"</w:rPr>";
    };
    if (state.m_nType == RT_TableStyleCondition)
    {
        std::wstring out = L"<w:tblStylePr w:type=\"" + state.m_sValue + L"\">";
        groups(out);
        out += L"</w:tblStylePr>";
        return out;
    }
    std::wstring out = WriteDocxBegin(state);
    groups(out);
    RtfWriteState condition = state.WithType(RT_TableStyleCondition);
    for (int i = 0; i < kConditionCount; ++i)
    {
        if (!m_aConditions[i] || m_aConditions[i].get() == this) continue;
        condition.m_sValue = ConditionName(i);
        out += m_aConditions[i]->WriteDocxXml(condition);
    }
    out += L"</w:style>";
    return out;
}

// ---- lists ---------------------------------------------------------------------------------------

std::wstring RtfListTable::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    if (GetCount() > 0)
    {
        RtfWriteState pictureState = state.WithType(RT_PictureBullet);
        for (size_t i = 0; i < m_aPictureList.size(); ++i)
        {
            out += L"<w:numPicBullet w:numPicBulletId=\"" + Num(static_cast<int64_t>(i)) + L"\">";
            if (m_aPictureList[i]) out += m_aPictureList[i]->WriteDocxXml(pictureState);
            out += L"</w:numPicBullet>";
        }
        for (RtfListProperty& list : m_aArray)
            out += list.WriteDocxXml(state);
    }
    else if (state.m_pDocument)
    {
        for (const RtfOldListPtr& list : state.m_pDocument->m_aOldLists)
            if (list) out += list->WriteDocxXml(state.WithType(RT_OldListAbstract));
    }
    return out;
}

std::wstring RtfListOverrideTable::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    if (GetCount() > 0)
    {
        for (RtfListOverrideProperty& item : m_aArray)
            out += item.WriteDocxXml(state.WithType(RT_Body));
    }
    else if (state.m_pDocument)
    {
        for (const RtfOldListPtr& list : state.m_pDocument->m_aOldLists)
            if (list) out += list->WriteDocxXml(state.WithType(RT_OldListNumbering));
    }
    return out;
}

std::wstring RtfListProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out = L"<w:abstractNum w:abstractNumId=\"" + Num(m_nID) + L"\">";
    if (m_bListHybrid == 1)
        out += L"<w:multiLevelType w:val=\"hybridMultilevel\"/>";
    else if (m_bListSimple == 1)
        out += L"<w:multiLevelType w:val=\"singleLevel\"/>";
    else
        out += L"<w:multiLevelType w:val=\"multilevel\"/>";
    if (!m_sName.empty()) out += L"<w:name w:val=\"" + EscapeXmlText(m_sName) + L"\"/>";
    if (IsSet(m_nTemplateId))
    {
        wchar_t hex[16];
        std::swprintf(hex, 16, L"%x", static_cast<unsigned>(m_nTemplateId));
        out += std::wstring(L"<w:tmpl w:val=\"") + hex + L"\"/>";
    }
    const RtfWriteState body = state.WithType(RT_Body);
    for (RtfListLevelProperty& level : m_aArray)
        out += level.WriteLevel(body, RtfUndefined);
    out += L"</w:abstractNum>";
    return out;
}

std::wstring RtfListLevelProperty::WriteDocxXml(const RtfWriteState& state) { return WriteLevel(state, RtfUndefined); }

std::wstring RtfListLevelProperty::WriteLevel(const RtfWriteState& state, int32_t levelNumber)
{
    const int32_t number = IsSet(levelNumber) ? levelNumber : m_nLevel;
    if (!IsSet(number)) return std::wstring();
    std::wstring out = L"<w:lvl w:ilvl=\"" + Num(number) + L"\"";
    if (IsSet(m_bTentative)) out += m_bTentative == 0 ? L" w:tentative=\"0\"" : L" w:tentative=\"1\"";
    out += L">";
    static const wchar_t* const kJust[] = {L"left", L"center", L"right"};
    if (m_nJustification >= 0 && m_nJustification <= 2)
        out += std::wstring(L"<w:lvlJc w:val=\"") + kJust[m_nJustification] + L"\"/>";
    if (m_nNoRestart == 1) out += L"<w:lvlRestart w:val=\"0\"/>";
    if (m_nLegal == 1) out += L"<w:isLgl/>";
    const std::wstring text = GetLevelTextDocx();
    if (!text.empty()) out += L"<w:lvlText w:val=\"" + text + L"\"/>";
    out += L"<w:numFmt w:val=\"" + RtfUtils::GetNumberFormatName(m_nNumberType) + L"\"/>";
    Value(out, L"w:lvlPicBulletId", m_nPictureIndex);
    Value(out, L"w:start", m_nStart);
    static const wchar_t* const kFollow[] = {L"tab", L"space", L"nothing"};
    if (m_nFollow >= 0 && m_nFollow <= 2) out += std::wstring(L"<w:suff w:val=\"") + kFollow[m_nFollow] + L"\"/>";
    std::wstring indent;
    if (IsSet(m_nFirstIndent))
    {
        if (m_nFirstIndent < 0)
            Attribute(indent, L"w:hanging", Num(-int64_t(m_nFirstIndent)));
        else
            Attribute(indent, L"w:firstLine", Num(m_nFirstIndent));
    }
    AttributeIf(indent, L"w:left", m_nIndent);
    AttributeIf(indent, L"w:start", m_nIndentStart);
    std::wstring paragraph;
    if (!indent.empty()) paragraph += L"<w:ind" + indent + L"/>";
    paragraph += m_oTabs.WriteDocxXml(state);
    if (!paragraph.empty()) out += L"<w:pPr>" + paragraph + L"</w:pPr>";
    RtfCharProperty props = m_oCharProp;
    const std::wstring run = props.WriteDocxXml(state.WithType(RT_Body));
    if (!run.empty()) out += L"<w:rPr>" + run + L"</w:rPr>";
    out += L"</w:lvl>";
    return out;
}

std::wstring RtfListOverrideProperty::WriteDocxXml(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    std::wstring out =
        L"<w:num w:numId=\"" + Num(m_nIndex) + L"\"><w:abstractNumId w:val=\"" + Num(m_nListID) + L"\" />";
    out += m_oOverrideLevels.WriteDocxXml(state);
    out += L"</w:num>";
    return out;
}

std::wstring RtfListOverrideProperty::ListOverrideLevels::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    int64_t previous = -1;
    for (ListOverrideLevel& level : m_aOverrideLevels)
    {
        const int64_t number = IsSet(level.m_nLevelIndex) ? level.m_nLevelIndex : previous + 1;
        out += L"<w:lvlOverride w:ilvl=\"" + Num(number) + L"\">";
        Value(out, L"w:startOverride", level.m_nStart);
        out += level.m_oLevel.WriteLevel(state, level.m_nLevelIndex);
        out += L"</w:lvlOverride>";
        previous = number;
    }
    return out;
}

// ---- old-style numbering ------------------------------------------------------------------------

std::wstring RtfOldList::WriteDocxXml(const RtfWriteState& state)
{
    if (m_eLevelType != 1) return std::wstring();
    switch (state.m_nType)
    {
        case RT_OldListAbstract:
        {
            std::wstring runProps, paragraphProps, bullet;
            if (m_oLevelText)
            {
                runProps = m_oLevelText->m_oProperty.m_oCharProperty.WriteDocxXml(state);
                paragraphProps = m_oLevelText->m_oProperty.WriteDocxXml(state);
                bullet = m_oLevelText->WriteDocxXml(state.WithType(RT_FieldInstruction));
            }
            std::wstring out = L"<w:abstractNum w:abstractNumId=\"" + Num(m_nLs) +
                               L"\"><w:multiLevelType w:val=\"singleLevel\" /><w:lvl w:ilvl=\"0\">"
                               L"<w:numFmt w:val=\"bullet\"/>";
            if (!bullet.empty())
            {
                // Symbol-font characters (U+F000-U+F0FF) become their byte.
                const uint32_t first = static_cast<uint32_t>(bullet[0]);
                if (first >= 0xF000 && first <= 0xF0FF) bullet[0] = static_cast<wchar_t>(first & 0xFF);
                out += L"<w:lvlText w:val=\"" + EscapeXmlText(bullet) + L"\"/>";
            }
            else
                out += L"<w:lvlText w:val=\"\xF0B7\"/>";
            if (!paragraphProps.empty()) out += L"<w:pPr>" + paragraphProps + L"</w:pPr>";
            if (!runProps.empty()) out += L"<w:rPr>" + runProps + L"</w:rPr>";
            if (m_eLevelJust == 0 || m_eLevelJust == 1)
                out += L"<w:lvlJc w:val=\"left\"/>";
            else if (m_eLevelJust == 2)
                out += L"<w:lvlJc w:val=\"center\"/>";
            else if (m_eLevelJust == 3)
                out += L"<w:lvlJc w:val=\"right\"/>";
            out += L"</w:lvl></w:abstractNum>";
            return out;
        }
        case RT_OldListNumbering:
            return L"<w:num w:numId=\"" + Num(m_nLs) + L"\"><w:abstractNumId w:val=\"" + Num(m_nLs) + L"\"/></w:num>";
        default:
            if (IsSet(m_nLs) && IsSet(m_nIlvl))
                return L"<w:numPr><w:ilvl w:val=\"" + Num(m_nIlvl) + L"\"/><w:numId w:val=\"" + Num(m_nLs) +
                       L"\"/></w:numPr>";
            return std::wstring();
    }
}
