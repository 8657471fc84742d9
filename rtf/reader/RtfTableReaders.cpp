// The readers of the document's tables: fonts, colours, information, revision
// authors, styles, lists, list overrides and old-style numbering.
#include "rtf/reader/RtfReaders.h"

#include <algorithm>

namespace
{
    inline bool Value(const RtfKeyword& keyword, int32_t& field)
    {
        if (keyword.hasParameter) field = keyword.parameter;
        return true;
    }

    std::wstring Trim(const std::wstring& text)
    {
        size_t start = 0, end = text.size();
        while (start < end && iswspace(text[start]))
            ++start;
        while (end > start && iswspace(text[end - 1]))
            --end;
        return text.substr(start, end - start);
    }
}

// ---- fonts -----------------------------------------------------------------------------

RtfFontTableReader::RtfFontTableReader()
{
    m_bDocumentCodePageOnly = true;
    m_oFont.SetDefault();
}

bool RtfFontTableReader::ExecuteCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_fonttbl: return true;
        case kw_flomajor: m_oFont.m_eFontTheme = 1; return true;
        case kw_fhimajor: m_oFont.m_eFontTheme = 2; return true;
        case kw_fdbmajor: m_oFont.m_eFontTheme = 3; return true;
        case kw_fbimajor: m_oFont.m_eFontTheme = 4; return true;
        case kw_flominor: m_oFont.m_eFontTheme = 5; return true;
        case kw_fhiminor: m_oFont.m_eFontTheme = 6; return true;
        case kw_fdbminor: m_oFont.m_eFontTheme = 7; return true;
        case kw_fbiminor: m_oFont.m_eFontTheme = 8; return true;
        case kw_fnil: m_oFont.m_eFontFamily = 1; return true;
        case kw_froman: m_oFont.m_eFontFamily = 2; return true;
        case kw_fswiss: m_oFont.m_eFontFamily = 3; return true;
        case kw_fmodern: m_oFont.m_eFontFamily = 4; return true;
        case kw_fscript: m_oFont.m_eFontFamily = 5; return true;
        case kw_fdecor: m_oFont.m_eFontFamily = 6; return true;
        case kw_ftech: m_oFont.m_eFontFamily = 7; return true;
        case kw_fbidi: m_oFont.m_eFontFamily = 8; return true;
        case kw_panose: m_nTextTarget = 1; return true;
        case kw_falt: m_nTextTarget = 2; return true;
        case kw_f: return Value(keyword, m_oFont.m_nID);
        case kw_fcharset: return Value(keyword, m_oFont.m_nCharset);
        case kw_cpg: return Value(keyword, m_oFont.m_nCodePage);
        case kw_fprq: return Value(keyword, m_oFont.m_nPitch);
        default: return false;
    }
}

void RtfFontTableReader::OnGroupClose(RtfDocument& document, RtfReader& reader)
{
    RtfAbstractReader::OnGroupClose(document, reader);
    if (m_nTextTarget == 1 || m_nTextTarget == 2) m_nTextTarget = 0;
}

void RtfFontTableReader::ExecuteText(RtfDocument& document, RtfReader&, std::wstring& text)
{
    if (m_nTextTarget == 1)
    {
        m_oFont.m_sPanose += text;
        return;
    }
    if (m_nTextTarget == 2)
    {
        m_oFont.m_sAltFontName += text;
        return;
    }
    if (text.empty()) return;
    const size_t semicolon = text.find(L';');
    if (semicolon == std::wstring::npos)
    {
        m_oFont.m_sFontName += Trim(text);
        return;
    }
    std::wstring name = text.substr(0, semicolon);
    if (name.find(L'&') != std::wstring::npos)
        while (!name.empty() && static_cast<uint32_t>(name.back()) <= 32)
            name.pop_back();
    m_oFont.m_sFontName += name;
    document.m_oFontTable.AddItem(m_oFont);
    m_oFont.SetDefaultRtf();
}

void RtfFontTableReader::FlushText(RtfDocument& document, RtfReader& reader)
{
    if (reader.State().m_sPendingText.empty()) return;
    const int32_t saved = document.m_oProperty.m_nAnsiCodePage;
    if (IsSet(m_oFont.m_nCodePage) && m_oFont.m_nCodePage > 0)
        document.m_oProperty.m_nAnsiCodePage = m_oFont.m_nCodePage;
    else if (IsSet(m_oFont.m_nCharset) && m_oFont.m_nCharset > 2 &&
             (!IsSet(document.m_oProperty.m_nAnsiCodePage) || document.m_oProperty.m_nAnsiCodePage == 0))
        document.m_oProperty.m_nAnsiCodePage = RtfUtils::CharsetToCodePage(m_oFont.m_nCharset);
    RtfAbstractReader::FlushText(document, reader);
    document.m_oProperty.m_nAnsiCodePage = saved;
}

// ---- colours ------------------------------------------------------------------------------

bool RtfColorTableReader::ExecuteCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword)
{
    auto theme = [&](int32_t value)
    {
        m_oColor.m_eTheme = value;
        m_bHasValues = true;
        return true;
    };
    auto byte = [&](uint8_t& field)
    {
        if (!keyword.hasParameter) return false;
        field = static_cast<uint8_t>(keyword.parameter & 0xFF);
        m_bHasValues = true;
        return true;
    };
    switch (keyword.id)
    {
        case kw_colortbl: return true;
        case kw_cmaindarkone: return theme(1);
        case kw_cmainlightone: return theme(2);
        case kw_cmaindarktwo: return theme(3);
        case kw_cmainlighttwo: return theme(4);
        case kw_caccentone: return theme(5);
        case kw_caccenttwo: return theme(6);
        case kw_caccentthree: return theme(7);
        case kw_caccentfour: return theme(8);
        case kw_caccentfive: return theme(9);
        case kw_caccentsix: return theme(10);
        case kw_chyperlink: return theme(11);
        case kw_cfollowedhyperlink: return theme(12);
        case kw_cbackgroundone: return theme(13);
        case kw_ctextone: return theme(14);
        case kw_cbackgroundtwo: return theme(15);
        case kw_ctexttwo: return theme(16);
        case kw_ctint: return byte(m_oColor.m_byteTint);
        case kw_cshade: return byte(m_oColor.m_byteShade);
        case kw_red: return byte(m_oColor.m_byteRed);
        case kw_green: return byte(m_oColor.m_byteGreen);
        case kw_blue: return byte(m_oColor.m_byteBlue);
        default: return false;
    }
}

void RtfColorTableReader::ExecuteText(RtfDocument& document, RtfReader&, std::wstring& text)
{
    if (text.find(L';') == std::wstring::npos) return;
    if (!m_bHasValues) m_oColor.m_bAuto = true;
    document.m_oColorTable.AddItem(m_oColor);
    m_oColor.SetDefault();
    m_bHasValues = false;
}

// ---- revision authors ---------------------------------------------------------------------------

void RtfRevisionTableReader::ExecuteText(RtfDocument& document, RtfReader&, std::wstring& text)
{
    std::wstring author;
    for (wchar_t c : text)
        if (c != L';') author += c;
    document.m_oRevisionTable.AddItem(author);
}

// ---- information ---------------------------------------------------------------------------------

bool RtfInfoReader::ExecuteCommand(RtfDocument& document, RtfReader&, const RtfKeyword& keyword)
{
    RtfInformation& info = document.m_oInformation;
    auto target = [&](int32_t value)
    {
        m_nTarget = value;
        return true;
    };
    RtfTime* time = nullptr;
    switch (m_nTarget)
    {
        case 12: time = &info.m_oCreateTime; break;
        case 13: time = &info.m_oRevTime; break;
        case 14: time = &info.m_oPrintTime; break;
        case 15: time = &info.m_oBackupTime; break;
        default: break;
    }
    auto timePart = [&](int32_t RtfTime::*field)
    {
        if (keyword.hasParameter && time) time->*field = keyword.parameter;
        return true;
    };
    switch (keyword.id)
    {
        case kw_info: return true;
        case kw_title: return target(1);
        case kw_subject: return target(2);
        case kw_author: return target(3);
        case kw_manager: return target(4);
        case kw_company: return target(5);
        case kw_operator: return target(6);
        case kw_category: return target(7);
        case kw_keywords: return target(8);
        case kw_comment: return target(9);
        case kw_doccomm: return target(10);
        case kw_hlinkbase: return target(11);
        case kw_creatim: return target(12);
        case kw_revtim: return target(13);
        case kw_printim: return target(14);
        case kw_buptim: return target(15);
        case kw_version: return Value(keyword, info.m_nVersion);
        case kw_vern: return Value(keyword, info.m_nInternalVersion);
        case kw_edmins: return Value(keyword, info.m_nEditingMinutes);
        case kw_nofpages: return Value(keyword, info.m_nPageCount);
        case kw_nofwords: return Value(keyword, info.m_nWordCount);
        case kw_nofchars: return Value(keyword, info.m_nCharCount);
        case kw_nofcharsws: return Value(keyword, info.m_nCharCountWithSpaces);
        case kw_id: return Value(keyword, info.m_nDocumentId);
        case kw_yr: return timePart(&RtfTime::m_nYear);
        case kw_mo: return timePart(&RtfTime::m_nMonth);
        case kw_dy: return timePart(&RtfTime::m_nDay);
        case kw_hr: return timePart(&RtfTime::m_nHour);
        case kw_min: return timePart(&RtfTime::m_nMin);
        case kw_sec: return timePart(&RtfTime::m_nSecond);
        default: return false;
    }
}

void RtfInfoReader::ExecuteText(RtfDocument& document, RtfReader&, std::wstring& text)
{
    RtfInformation& info = document.m_oInformation;
    const std::wstring piece = text.substr(0, text.find(L'\0'));
    switch (m_nTarget)
    {
        case 1: info.m_sTitle += piece; break;
        case 2: info.m_sSubject += piece; break;
        case 3: info.m_sAuthor += piece; break;
        case 4: info.m_sManager += piece; break;
        case 5: info.m_sCompany += piece; break;
        case 6: info.m_sOperator += piece; break;
        case 7: info.m_sCategory += piece; break;
        case 8: info.m_sKeywords += piece; break;
        case 9: info.m_sComment += piece; break;
        case 10: info.m_sDocCom += piece; break;
        case 11: info.m_sLinkBase += piece; break;
        default: break;
    }
}

// ---- styles ----------------------------------------------------------------------------------------

bool RtfStyleTableReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.id == kw_stylesheet) return true;
    if (!m_bGroupJustOpened) return false;
    RtfStyleReader style;
    return StartSubReader(style, document, reader);
}

RtfStyleReader::RtfStyleReader()
{
    auto style = std::make_shared<RtfParagraphStyle>();
    style->m_nID = 0;
    m_oCurStyle = style;
}

bool RtfStyleReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    auto makeStyle = [&](RtfStylePtr style)
    {
        if (!keyword.hasParameter) return true;
        style->m_nID = keyword.parameter;
        m_oCurStyle = style;
        return true;
    };
    auto flag = [&](int32_t RtfStyle::*field)
    {
        m_oCurStyle.get()->*field = keyword.Toggle();
        return true;
    };
    auto value = [&](int32_t RtfStyle::*field)
    {
        if (keyword.hasParameter) m_oCurStyle.get()->*field = keyword.parameter;
        return true;
    };
    switch (keyword.id)
    {
        case kw_s: return makeStyle(std::make_shared<RtfParagraphStyle>());
        case kw_cs: return makeStyle(std::make_shared<RtfCharStyle>());
        case kw_ts: return makeStyle(std::make_shared<RtfTableStyle>());
        case kw_sbasedon: return value(&RtfStyle::m_nBasedOn);
        case kw_snext: return value(&RtfStyle::m_nNext);
        case kw_slink: return value(&RtfStyle::m_nLink);
        case kw_sqformat: return flag(&RtfStyle::m_bQFormat);
        case kw_spriority: return value(&RtfStyle::m_nPriority);
        case kw_sunhideused: return flag(&RtfStyle::m_bUnhideWhenUsed);
        case kw_slocked: return flag(&RtfStyle::m_bLocked);
        case kw_shidden: return flag(&RtfStyle::m_bHidden);
        case kw_ssemihidden: return flag(&RtfStyle::m_bSemiHidden);
        case kw_spersonal: return flag(&RtfStyle::m_bPersonal);
        case kw_scompose: return flag(&RtfStyle::m_bCompose);
        case kw_sreply: return flag(&RtfStyle::m_bReply);
        default: break;
    }
    if (m_oParDest.ExecuteCommand(document, reader, *this, keyword)) return true;
    return ExecuteCharPropertyCommand(document, reader, keyword, &reader.State().m_oCharProp, true);
}

void RtfStyleReader::ExecuteText(RtfDocument&, RtfReader&, std::wstring& text)
{
    for (wchar_t c : text)
        if (c != L';') m_oCurStyle->m_sName += c;
}

void RtfStyleReader::ExitReader(RtfDocument& document, RtfReader& reader)
{
    RtfReader::ReaderState& state = reader.State();
    switch (m_oCurStyle->m_eType)
    {
        case RtfStyle::st_paragraph:
        {
            auto* style = static_cast<RtfParagraphStyle*>(m_oCurStyle.get());
            style->m_oCharProp = state.m_oCharProp;
            style->m_oParProp = state.m_oParagraphProp;
            document.m_oStyleTable.AddItem(m_oCurStyle);
            break;
        }
        case RtfStyle::st_char:
            static_cast<RtfCharStyle*>(m_oCurStyle.get())->m_oCharProp = state.m_oCharProp;
            document.m_oStyleTable.AddItem(m_oCurStyle);
            break;
        case RtfStyle::st_table:
        {
            auto table = std::static_pointer_cast<RtfTableStyle>(m_oCurStyle);
            table->m_oCharProp = state.m_oCharProp;
            table->m_oParProp = state.m_oParagraphProp;
            if (!IsSet(table->m_oParProp.m_nSpaceBetween)) table->m_oParProp.m_nSpaceBetween = 240;
            table->m_oTableProp = static_cast<const RtfTableProperty&>(state.m_oRowProp);
            table->m_oRowProp = state.m_oRowProp;
            RtfStylePtr existing;
            for (const RtfStylePtr& style : document.m_oStyleTable.m_aArray)
                if (style && style->m_nID == table->m_nID)
                {
                    existing = style;
                    break;
                }
            if (!existing)
            {
                document.m_oStyleTable.AddItem(m_oCurStyle);
                break;
            }
            auto owner = std::dynamic_pointer_cast<RtfTableStyle>(existing);
            if (!owner || owner == table) break;
            const RtfParagraphProperty& p = table->m_oParProp;
            const int32_t flags[RtfTableStyle::kConditionCount] = {
                p.m_bStyleFirstRow,   p.m_bStyleLastRow,     p.m_bStyleFirstCol,   p.m_bStyleLastCol,
                p.m_bStyleOddRowBand, p.m_bStyleEvenRowBand, p.m_bStyleOddColBand, p.m_bStyleEvenColBand,
                p.m_bStyleNWCell,     p.m_bStyleNECell,      p.m_bStyleSWCell,     p.m_bStyleSECell};
            // The conditional slot of each flag (in the order of the flags).
            static const int kSlots[RtfTableStyle::kConditionCount] = {0, 1, 2, 3, 6, 4, 7, 5, 8, 9, 10, 11};
            for (int i = 0; i < RtfTableStyle::kConditionCount; ++i)
                if (flags[i] == 1)
                {
                    owner->m_aConditions[kSlots[i]] = table;
                    break;
                }
            break;
        }
        default: break;
    }
}

// ---- lists -------------------------------------------------------------------------------------------

bool RtfListTableReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_listtable: return true;
        case kw_list:
        {
            RtfListProperty list;
            reader.State().m_oCharProp.m_bListLevel = 1;
            RtfListReader listReader(list);
            const bool ran = StartSubReader(listReader, document, reader);
            reader.State().m_oCharProp.m_bListLevel = 0;
            if (!ran) return false;
            document.m_oListTable.AddItem(list);
            return true;
        }
        case kw_listpicture:
        {
            RtfListPictureReader pictures;
            (void)StartSubReader(pictures, document, reader);  // consumed whatever the outcome
            return true;
        }
        default: return false;
    }
}

bool RtfListReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_list: return true;
        case kw_listid: return Value(keyword, m_oList.m_nID);
        case kw_listtemplateid: return Value(keyword, m_oList.m_nTemplateId);
        case kw_listsimple: m_oList.m_bListSimple = keyword.Toggle(); return true;
        case kw_listhybrid: m_oList.m_bListHybrid = keyword.Toggle(); return true;
        case kw_listname:
        {
            TextReader name(m_oList.m_sName, true);
            return StartSubReader(name, document, reader);
        }
        case kw_listlevel:
        {
            RtfListLevelProperty level;
            reader.State().m_oCharProp.SetDefaultRtf();
            reader.State().m_oCharProp.m_bListLevel = 1;
            RtfListLevelReader levelReader(level);
            const bool ran = StartSubReader(levelReader, document, reader);
            reader.State().m_oCharProp.m_bListLevel = 0;
            if (ran)
            {
                level.m_nLevel = m_oList.GetCount();
                m_oList.AddItem(level);
            }
            return true;
        }
        default: return false;
    }
}

bool RtfListLevelReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_listlevel: return true;
        case kw_levelnfc:
        case kw_levelnfcn: return Value(keyword, m_oLevel.m_nNumberType);
        case kw_lvltentative: m_oLevel.m_bTentative = keyword.Toggle(); return true;
        case kw_leveljc:
        case kw_leveljcn: return Value(keyword, m_oLevel.m_nJustification);
        case kw_levelfollow: return Value(keyword, m_oLevel.m_nFollow);
        case kw_levelstartat: return Value(keyword, m_oLevel.m_nStart);
        case kw_levelnorestart: return Value(keyword, m_oLevel.m_nNoRestart);
        case kw_levellegal: return Value(keyword, m_oLevel.m_nLegal);
        case kw_levelpicture: return Value(keyword, m_oLevel.m_nPictureIndex);
        case kw_levelspace: return Value(keyword, m_oLevel.m_nLevelSpace);
        case kw_levelindent:
        case kw_li: return Value(keyword, m_oLevel.m_nIndent);
        case kw_lin: return Value(keyword, m_oLevel.m_nIndentStart);
        case kw_fi: return Value(keyword, m_oLevel.m_nFirstIndent);
        case kw_tx:
            if (keyword.hasParameter && m_oLevel.m_oTabs.m_aTabs.size() < 64)
            {
                RtfTab tab;
                tab.m_nTab = keyword.parameter;
                tab.m_eKind = 1;
                tab.m_eLeader = 0;
                m_oLevel.m_oTabs.m_aTabs.push_back(tab);
            }
            return true;
        case kw_leveltext:
        {
            TextReader text(m_oLevel.m_sText, true);
            text.m_bDocumentCodePageOnly = true;
            return StartSubReader(text, document, reader);
        }
        case kw_levelnumbers:
        {
            TextReader text(m_oLevel.m_sNumber, true);
            return StartSubReader(text, document, reader);
        }
        default: break;
    }
    return ExecuteCharPropertyCommand(document, reader, keyword, &reader.State().m_oCharProp, true);
}

void RtfListLevelReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    m_oLevel.m_oCharProp = reader.State().m_oCharProp;
    m_oLevel.m_oCharProp.m_oBorder.SetDefault();
    m_oLevel.m_oCharProp.m_oShading.SetDefault();
}

bool RtfListPictureReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_listpicture: return true;
        case kw_shppict:
        {
            auto shape = std::make_shared<RtfShape>();
            RtfShppictReader picture(*shape);
            (void)StartSubReader(picture, document, reader);  // the shape is kept either way
            document.m_oListTable.m_aPictureList.push_back(shape);
            return true;
        }
        default: return false;
    }
}

bool RtfListOverrideTableReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_listoverridetable: return true;
        case kw_listoverride:
        {
            RtfListOverrideProperty item;
            RtfListOverrideReader overrideReader(item);
            if (!StartSubReader(overrideReader, document, reader)) return false;
            document.m_oListOverrideTable.AddItem(item);
            return true;
        }
        default: return false;
    }
}

bool RtfListOverrideReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_listoverride: return true;
        case kw_listid: return Value(keyword, m_oProperty.m_nListID);
        case kw_ls: return Value(keyword, m_oProperty.m_nIndex);
        case kw_lfolevel:
        {
            RtfListOverrideProperty::ListOverrideLevels::ListOverrideLevel level;
            RtfLfoLevelReader levelReader(level);
            (void)StartSubReader(levelReader, document, reader);  // added whatever the outcome
            if (m_oProperty.m_oOverrideLevels.m_aOverrideLevels.size() < 9)
                m_oProperty.m_oOverrideLevels.m_aOverrideLevels.push_back(level);
            return true;
        }
        default: return false;
    }
}

bool RtfLfoLevelReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_lfolevel: return true;
        case kw_listoverrideformat:
        case kw_ls: return Value(keyword, m_oLevel.m_nLevelIndex);
        case kw_listoverridestartat: m_oLevel.m_nStart = 0; return Value(keyword, m_oLevel.m_nStart);
        case kw_levelstartat:
            if (m_oLevel.m_nStart == 0 && keyword.hasParameter)
            {
                m_oLevel.m_nStart = keyword.parameter;
                return true;
            }
            return false;
        case kw_listlevel:
        {
            m_oLevel.m_oLevel.m_nLevel = m_oLevel.m_nLevelIndex;
            RtfListLevelReader levelReader(m_oLevel.m_oLevel);
            (void)StartSubReader(levelReader, document, reader);
            return true;
        }
        default: return false;
    }
}

// ---- old-style numbering ----------------------------------------------------------------------------

bool RtfOldListReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    RtfCharProperty& chars = reader.State().m_oCharProp;
    auto underline = [&](int32_t kind)
    {
        chars.m_eUnderline = kind;
        return true;
    };
    auto indent = [&]()
    {
        if (keyword.hasParameter && m_oTarget.m_oLevelText)
            m_oTarget.m_oLevelText->m_oProperty.m_nIndLeft = keyword.parameter;
        return true;
    };
    switch (keyword.id)
    {
        case kw_pn: return true;
        case kw_pnlvlblt:
            m_oTarget.m_eLevelType = 1;
            m_oTarget.m_nIlvl = 0;
            return true;
        case kw_pnf: return Value(keyword, chars.m_nFont);
        case kw_pnfs: return Value(keyword, chars.m_nFontSize);
        case kw_pnb: chars.m_bBold = keyword.Toggle(); return true;
        case kw_pni: chars.m_bItalic = keyword.Toggle(); return true;
        case kw_pncaps: chars.m_bCaps = keyword.Toggle(); return true;
        case kw_pnstrike: chars.m_bStrike = keyword.Toggle(); return true;
        case kw_pnul: return underline(1);
        case kw_pnuld: return underline(2);
        case kw_pnuldash: return underline(3);
        case kw_pnuldashdd: return underline(5);
        case kw_pnuldb: return underline(6);
        case kw_pnulth: return underline(10);
        case kw_pnulwave: return underline(18);
        case kw_pnulnone: return underline(0);
        case kw_pnulw: return underline(17);
        case kw_pnindent:
        case kw_pnsp:
        case kw_pnstart:
        case kw_pnhang: return indent();
        case kw_pnqc: m_oTarget.m_eLevelJust = 2; return true;
        case kw_pnql: m_oTarget.m_eLevelJust = 1; return true;
        case kw_pnqr: m_oTarget.m_eLevelJust = 3; return true;
        case kw_pntxtb:
        {
            std::wstring text;
            TextReader textReader(text, false);
            (void)StartSubReader(textReader, document, reader);
            if (!text.empty() && m_oTarget.m_oLevelText)
            {
                auto run = std::make_shared<RtfChar>();
                run->m_sText = text;
                m_oTarget.m_oLevelText->AddItem(run);
            }
            return true;
        }
        default: return false;
    }
}

void RtfOldListReader::ExitReader(RtfDocument&, RtfReader& reader)
{
    if (m_oTarget.m_oLevelText) m_oTarget.m_oLevelText->m_oProperty.m_oCharProperty = reader.State().m_oCharProp;
}
