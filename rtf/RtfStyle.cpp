#include "rtf/RtfStyle.h"

#include "rtf/RtfText.h"

namespace
{
    inline void MergeSet(int32_t& dst, int32_t src)
    {
        if (IsSet(src)) dst = src;
    }
}

// ---- styles ----------------------------------------------------------------------------

void RtfStyle::SetDefault()
{
    m_eType = st_none;
    m_sName.clear();
    m_nID = RtfUndefined;
    m_sID.clear();
    m_nStyleSpare = m_nBasedOn = m_nNext = m_bHidden = m_nLink = m_bLocked = m_bPersonal = m_bCompose = m_bReply =
        m_bSemiHidden = m_bQFormat = m_nPriority = m_bUnhideWhenUsed = RtfUndefined;
}

void RtfStyle::SetDefaultRtf()
{
    SetDefault();
    m_eType = st_paragraph;
    m_nID = 0;
}

void RtfStyle::Merge(const RtfStylePtr& other)
{
    if (!other) return;
    const RtfStyle& o = *other;
    if (o.m_eType != st_none) m_eType = o.m_eType;
    if (!o.m_sName.empty() && &o != this) m_sName = o.m_sName;
    MergeSet(m_nID, o.m_nID);
    if (!o.m_sID.empty() && &o != this) m_sID = o.m_sID;
    MergeSet(m_nStyleSpare, o.m_nStyleSpare);
    MergeSet(m_nBasedOn, o.m_nBasedOn);
    MergeSet(m_nNext, o.m_nNext);
    MergeSet(m_bHidden, o.m_bHidden);
    MergeSet(m_nLink, o.m_nLink);
    MergeSet(m_bLocked, o.m_bLocked);
    MergeSet(m_bPersonal, o.m_bPersonal);
    MergeSet(m_bCompose, o.m_bCompose);
    MergeSet(m_bReply, o.m_bReply);
    MergeSet(m_bSemiHidden, o.m_bSemiHidden);
    MergeSet(m_bQFormat, o.m_bQFormat);
    MergeSet(m_nPriority, o.m_nPriority);
    MergeSet(m_bUnhideWhenUsed, o.m_bUnhideWhenUsed);
}

void RtfCharStyle::Merge(const RtfStylePtr& other)
{
    RtfStyle::Merge(other);
    if (!other) return;
    const int32_t kind = other->ElementKind();
    if (kind == TYPE_RTF_PROPERTY_STYLE_CHAR || kind == TYPE_RTF_PROPERTY_STYLE_PARAGRAPH)
        m_oCharProp.Merge(static_cast<const RtfCharStyle&>(*other).m_oCharProp, true);
}

void RtfParagraphStyle::Merge(const RtfStylePtr& other)
{
    RtfStyle::Merge(other);
    if (!other) return;
    const int32_t kind = other->ElementKind();
    if (kind == TYPE_RTF_PROPERTY_STYLE_CHAR)
        m_oCharProp.Merge(static_cast<const RtfCharStyle&>(*other).m_oCharProp, true);
    else if (kind == TYPE_RTF_PROPERTY_STYLE_PARAGRAPH)
    {
        const auto& o = static_cast<const RtfParagraphStyle&>(*other);
        m_oParProp.Merge(o.m_oParProp);
        m_oCharProp.Merge(o.m_oCharProp, true);
    }
}

void RtfTableStyle::SetDefault()
{
    RtfStyle::SetDefault();
    for (auto& condition : m_aConditions)
        condition.reset();
}

void RtfTableStyle::Merge(const RtfStylePtr& other)
{
    RtfParagraphStyle::Merge(other);
    auto table = std::dynamic_pointer_cast<RtfTableStyle>(other);
    if (!table) return;
    m_oTableProp.Merge(table->m_oTableProp);
    m_oRowProp.Merge(table->m_oRowProp);
    m_oCellProp.Merge(table->m_oCellProp);
    m_oParProp.Merge(table->m_oParProp);
    m_oCharProp.Merge(table->m_oCharProp, true);
    for (int i = 0; i < kConditionCount; ++i)
    {
        if (!table->m_aConditions[i] || table->m_aConditions[i].get() == this) continue;
        auto condition = std::make_shared<RtfTableStyle>();
        condition->Merge(table->m_aConditions[i]);
        m_aConditions[i] = condition;
    }
}

const wchar_t* RtfTableStyle::ConditionName(int index)
{
    static const wchar_t* const kNames[kConditionCount] = {L"firstRow",  L"lastRow",   L"firstCol",  L"lastCol",
                                                           L"band2Horz", L"band2Vert", L"band1Horz", L"band1Vert",
                                                           L"nwCell",    L"neCell",    L"swCell",    L"seCell"};
    return index >= 0 && index < kConditionCount ? kNames[index] : L"";
}

// ---- lists ---------------------------------------------------------------------------------

void RtfListLevelProperty::SetDefault()
{
    m_nLevel = m_nNumberType = m_bTentative = m_nJustification = m_nFollow = m_nStart = RtfUndefined;
    m_sText.clear();
    m_sNumber.clear();
    m_nNoRestart = m_nLegal = m_nPictureIndex = RtfUndefined;
    m_oTabs.SetDefault();
    m_nFirstIndent = m_nIndent = m_nIndentStart = m_nLevelSpace = RtfUndefined;
    m_oCharProp.SetDefault();
}

std::wstring RtfListLevelProperty::GetLevelTextDocx() const
{
    // The level text holds its length first, then the number text in which
    // the characters 0 to 8 stand for the numbers of levels 1 to 9; the level
    // numbers hold the positions of those placeholders (index 0 being the
    // length).
    std::wstring text = m_sText;
    if (text.empty()) return std::wstring();
    int64_t length = static_cast<uint32_t>(text[0]);
    for (size_t n = m_sNumber.size(); n-- > 0;)
    {
        const uint32_t p = static_cast<uint32_t>(m_sNumber[n]);
        if (p == 0 || p >= text.size()) continue;
        const uint32_t placeholder = static_cast<uint32_t>(text[p]);
        if (placeholder > 8) continue;
        const std::wstring insertion = L"%" + std::to_wstring(placeholder + 1);
        text.replace(p, 1, insertion);
        length += static_cast<int64_t>(insertion.size()) - 1;
    }
    text.erase(0, 1);
    if (length < 0) length = 0;
    if (static_cast<int64_t>(text.size()) > length) text.resize(static_cast<size_t>(length));
    return EscapeXmlText(text);
}

void RtfListLevelProperty::ConvertLevelTextToRtf(const std::wstring& docxText)
{
    m_sText.clear();
    m_sNumber.clear();
    for (size_t i = 0; i < docxText.size(); ++i)
    {
        if (docxText[i] == L'%' && i + 1 < docxText.size() && docxText[i + 1] >= L'0' && docxText[i + 1] <= L'9')
        {
            m_sText += static_cast<wchar_t>(docxText[i + 1] - L'0' - 1);
            m_sNumber += static_cast<wchar_t>(m_sText.size());
            ++i;
        }
        else
            m_sText += docxText[i];
    }
    m_sText.insert(m_sText.begin(), static_cast<wchar_t>(m_sText.size()));
}

void RtfListProperty::SetDefault()
{
    m_nID = m_nTemplateId = m_bListSimple = m_bListHybrid = RtfUndefined;
    m_sName.clear();
    clear();
}

bool RtfListProperty::GetLevel(RtfListLevelProperty& out, int index) const
{
    if (GetCount() == 0) return false;
    if (index == -1)
        out = m_aArray.back();
    else if (index >= 0 && index < GetCount())
        out = m_aArray[index];
    else
        out = m_aArray.front();
    return true;
}
