// RTF output of the style sheet, the list tables and list overrides.
#include "rtf/RtfElements.h"
#include "rtf/RtfStyle.h"
#include "rtf/writer/RtfWriterHelpers.h"

using namespace RtfWrite;

// ---- styles ------------------------------------------------------------------------------------

std::wstring RtfStyle::WriteRtfBegin(const RtfWriteState&)
{
    if (!IsValid()) return std::wstring();
    switch (m_eType)
    {
        case st_paragraph: return L"{\\s" + Num(m_nID);
        case st_char: return L"{\\*\\cs" + Num(m_nID);
        case st_section: return L"{\\*\\ds" + Num(m_nID);
        case st_table: return L"{\\*\\ts" + Num(m_nID) + L"\\tsrowd";
        default: return std::wstring();
    }
}

std::wstring RtfStyle::WriteRtfEnd(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    std::wstring out;
    Valued(out, L"sbasedon", m_nBasedOn);
    Valued(out, L"snext", m_nNext);
    Flag(out, L"shidden", m_bHidden);
    Valued(out, L"slink", m_nLink);
    Flag(out, L"slocked", m_bLocked);
    Flag(out, L"spersonal", m_bPersonal);
    Flag(out, L"scompose", m_bCompose);
    Flag(out, L"sreply", m_bReply);
    Flag(out, L"ssemihidden", m_bSemiHidden);
    Flag(out, L"sqformat", m_bQFormat);
    Valued(out, L"spriority", m_nPriority);
    Flag(out, L"sunhideused", m_bUnhideWhenUsed);
    return out + L" " + Text(state, m_sName) + L";}";
}

std::wstring RtfStyle::WriteRtf(const RtfWriteState&) { return std::wstring(); }

std::wstring RtfCharStyle::WriteRtf(const RtfWriteState& state)
{
    return WriteRtfBegin(state) + m_oCharProp.WriteRtf(state) + WriteRtfEnd(state);
}

std::wstring RtfParagraphStyle::WriteRtf(const RtfWriteState& state)
{
    return WriteRtfBegin(state) + m_oParProp.WriteRtf(state) + m_oCharProp.WriteRtf(state) + WriteRtfEnd(state);
}

std::wstring RtfTableStyle::WriteRtf(const RtfWriteState& state)
{
    const RtfWriteState inStyle = state.WithType(RT_TableStyle);
    std::wstring out = WriteRtfBegin(state) + m_oTableProp.WriteRtf(inStyle) + m_oRowProp.WriteRtf(inStyle) +
                       m_oParProp.WriteRtf(state) + m_oCharProp.WriteRtf(state) + WriteRtfEnd(state);
    for (const RtfTableStylePtr& condition : m_aConditions)
        if (condition) out += condition->WriteRtf(state);
    return out;
}

std::wstring RtfStyleTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    std::wstring out = L"{\\stylesheet";
    for (const RtfStylePtr& style : m_aArray)
        if (style) out += style->WriteRtf(state) + L"\n\n";
    return out + L"}";
}

// ---- lists -------------------------------------------------------------------------------------

std::wstring RtfListTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    std::wstring out = L"{\\*\\listtable ";
    if (!m_aPictureList.empty())
    {
        out += L"{\\*\\listpicture";
        for (const RtfShapePtr& picture : m_aPictureList)
            if (picture) out += picture->WriteRtf(state);
        out += L"}";
    }
    for (RtfListProperty& list : m_aArray)
        out += L"{" + list.WriteRtf(state) + L"}";
    return out + L"}";
}

std::wstring RtfListProperty::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"\\list";
    Valued(out, L"listtemplateid", m_nTemplateId);
    if (m_bListHybrid == 1)
        out += L"\\listhybrid";
    else if (m_bListSimple == 1)
        out += L"\\listsimple1";
    for (RtfListLevelProperty& level : m_aArray)
        out += level.WriteRtf(state);
    out += L"{\\listname " + Text(state, m_sName) + L";}";
    Valued(out, L"listid", m_nID);
    return out;
}

std::wstring RtfListLevelProperty::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{\\listlevel";
    if (IsSet(m_nNumberType)) out += L"\\levelnfc" + Num(m_nNumberType) + L"\\levelnfcn" + Num(m_nNumberType);
    Flag(out, L"lvltentative", m_bTentative);
    if (IsSet(m_nJustification)) out += L"\\leveljc" + Num(m_nJustification) + L"\\leveljcn" + Num(m_nJustification);
    Valued(out, L"levelfollow", m_nFollow);
    Valued(out, L"levelstartat", m_nStart);
    Valued(out, L"levelnorestart", m_nNoRestart);
    Valued(out, L"levelpicture", m_nPictureIndex);
    out += m_oCharProp.WriteRtf(state);
    out += L"{\\leveltext " + RunText(state, m_sText, &m_oCharProp) + L";}";
    out += L"{\\levelnumbers " + RunText(state, m_sNumber, &m_oCharProp) + L";}";
    Valued(out, L"fi", m_nFirstIndent);
    Valued(out, L"li", m_nIndent);
    Valued(out, L"lin", m_nIndentStart);
    for (RtfTab& tab : m_oTabs.m_aTabs)
        out += L"\\jclisttab" + tab.WriteRtf(state);
    return out + L"}";
}

std::wstring RtfListOverrideTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    std::wstring out = L"{\\*\\listoverridetable";
    for (RtfListOverrideProperty& item : m_aArray)
        out += L"{" + item.WriteRtf(state) + L"}";
    return out + L"}";
}

std::wstring RtfListOverrideProperty::WriteRtf(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    std::wstring out = L"\\listoverride";
    Valued(out, L"listid", m_nListID);
    Valued(out, L"ls", m_nIndex);
    return out + m_oOverrideLevels.WriteRtf(state);
}

std::wstring RtfListOverrideProperty::ListOverrideLevels::WriteRtf(const RtfWriteState& state)
{
    int64_t count = 0;
    for (const ListOverrideLevel& level : m_aOverrideLevels)
        if (IsSet(level.m_nLevelIndex)) ++count;
    std::wstring out = L"\\listoverridecount" + Num(count);
    for (ListOverrideLevel& level : m_aOverrideLevels)
    {
        if (!IsSet(level.m_nLevelIndex)) continue;
        out += L"{\\lfolevel\\listoverrideformat" + Num(level.m_nLevelIndex);
        Valued(out, L"listoverridestartat", level.m_nStart);
        out += level.m_oLevel.WriteRtf(state) + L"}";
    }
    return out;
}
