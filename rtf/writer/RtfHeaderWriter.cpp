// RTF output of the document-level groups: document properties, information,
// times, fonts, colours and revision authors.
#include "ooxml/package/DocProps.h"
#include "rtf/writer/RtfWriterHelpers.h"

using namespace RtfWrite;

namespace
{
    // The footnote (or endnote) numbering word of a list numbering format.
    std::wstring FootnoteNumberingWord(int32_t format, bool endnotes)
    {
        const wchar_t* suffix = L"ar";
        switch (format)
        {
            case 1: suffix = L"ruc"; break;
            case 2: suffix = L"rlc"; break;
            case 3: suffix = L"auc"; break;
            case 4: suffix = L"alc"; break;
            case 10: suffix = L"dbnum"; break;
            case 11: suffix = L"dbnumd"; break;
            case 16: suffix = L"dbnumt"; break;
            case 17: suffix = L"dbnumk"; break;
            case 18: suffix = L"cnum"; break;
            case 20: suffix = L"dbar"; break;
            case 24: suffix = L"ganada"; break;
            case 25:
            case 70: suffix = L"chi"; break;
            case 26: suffix = L"gbnum"; break;
            case 27: suffix = L"gbnumd"; break;
            case 28: suffix = L"gbnuml"; break;
            case 29: suffix = L"gbnumk"; break;
            case 30: suffix = L"zodiac"; break;
            case 31: suffix = L"zodiacd"; break;
            case 32: suffix = L"zodiacl"; break;
            default: break;
        }
        return std::wstring(endnotes ? L"aftnn" : L"ftnn") + suffix;
    }
}

std::wstring RtfDocumentProperty::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    switch (m_eCodePage)
    {
        case 1:
            out += L"\\ansi";
            // Code page 0 names no code page: readers take their default.
            if (IsSet(m_nAnsiCodePage) && m_nAnsiCodePage != 0) Valued(out, L"ansicpg", m_nAnsiCodePage);
            break;
        case 2: out += L"\\mac"; break;
        case 3: out += L"\\pc"; break;
        case 4: out += L"\\pca"; break;
        default: break;
    }
    Flag(out, L"hyphcaps", m_bHypCaps);
    Flag(out, L"hyphauto", m_bAutoHyphenation);
    Valued(out, L"hyphconsec", m_nConsecutiveHyphenLimit);
    Valued(out, L"hyphhotz", m_nHyphenationZone);
    Valued(out, L"deftab", m_nTabWidth);
    Valued(out, L"viewscale", m_nZoom);
    Flag(out, L"pgbrdrhead", m_bPageBorderSurroundHeader);
    Flag(out, L"pgbrdrfoot", m_bPageBorderSurroundFooter);
    Flag(out, L"pgbrdrsnap", m_bAlignBordersAndEdges);
    Flag(out, L"gutterprl", m_bGutterAtTop);
    Flag(out, L"margmirror", m_bMirrorMargins);
    Flag(out, L"facingp", m_bFacingPages);
    Valued(out, L"viewbksp", m_bDisplayBackgroundShape);
    Flag(out, L"useltbaln", m_bUseLtbaln);
    if (IsSet(m_eFootnoteNumberingFormat)) out += L"\\" + FootnoteNumberingWord(m_eFootnoteNumberingFormat, false);
    Valued(out, L"ftnstart", m_nFootnoteStart);
    Choice(out, m_eFootnoteRestart, 1, {L"\\ftnrstpg", L"\\ftnrestart", L"\\ftnrstcont"});
    Choice(out, m_eFootnotePlacement, 1, {L"\\endnotes", L"\\enddoc", L"\\ftntj", L"\\ftnbj"});
    if (IsSet(m_eEndnoteNumberingFormat)) out += L"\\" + FootnoteNumberingWord(m_eEndnoteNumberingFormat, true);
    Valued(out, L"aftnstart", m_nEndnoteStart);
    Choice(out, m_eEndnoteRestart, 1, {L"\\aftnrestart", L"\\aftnrstcont"});
    Choice(out, m_eEndnotePlacement, 1, {L"\\aendnotes", L"\\aenddoc", L"\\aftntj", L"\\aftnbj"});
    Valued(out, L"spltpgpar", m_nSplitPageParagraph);
    if (m_bHtmlAutoSpace != 0) out += L"\\htmautsp";
    return out;
}

std::wstring RtfTime::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    Valued(out, L"yr", m_nYear);
    Valued(out, L"mo", m_nMonth);
    Valued(out, L"dy", m_nDay);
    Valued(out, L"hr", m_nHour);
    Valued(out, L"min", m_nMin);
    Valued(out, L"sec", m_nSecond);
    return out;
}

std::wstring RtfInformation::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    auto text = [&](const wchar_t* word, const std::wstring& value)
    {
        if (value.empty()) return;
        out += L"{\\";
        out += word;
        out += L" " + Text(state, value) + L"}";
    };
    text(L"title", m_sTitle);
    text(L"subject", m_sSubject);
    text(L"author", m_sAuthor);
    text(L"manager", m_sManager);
    text(L"company", m_sCompany);
    text(L"operator", m_sOperator);
    text(L"category", m_sCategory);
    text(L"keywords", m_sKeywords);
    text(L"comment", m_sComment);
    text(L"doccomm", m_sDocCom);
    if (IsSet(m_nVersion)) out += L"{\\vern" + Num(m_nVersion) + L"}";
    text(L"hlinkbase", m_sLinkBase);
    auto time = [&](const wchar_t* word, RtfTime& value)
    {
        const std::wstring written = value.WriteRtf(state);
        if (!written.empty()) out += std::wstring(L"{\\") + word + written + L"}";
    };
    time(L"creatim", m_oCreateTime);
    time(L"revtim", m_oRevTime);
    time(L"printim", m_oPrintTime);
    time(L"buptim", m_oBackupTime);
    auto number = [&](const wchar_t* word, int32_t value)
    {
        if (IsSet(value)) out += std::wstring(L"{\\") + word + Num(value) + L"}";
    };
    number(L"edmins", m_nEditingMinutes);
    number(L"nofpages", m_nPageCount);
    number(L"nofwords", m_nWordCount);
    number(L"nofchars", m_nCharCount);
    number(L"nofcharsws", m_nCharCountWithSpaces);
    number(L"id", m_nDocumentId);

    // The application that wrote the file, as the extended properties name it.
    OOX::CApp app(nullptr);
    app.SetApplication();
    std::wstring application = app.m_sApplication.IsSet() ? *app.m_sApplication : std::wstring();
    if (app.m_sAppVersion.IsSet() && !app.m_sAppVersion->empty()) application += L"/" + *app.m_sAppVersion;
    out += L"{\\*\\userprops {\\propname Application}\\proptype30{\\staticval " + Text(state, application) + L"}}";
    return L"{\\info" + out + L"}";
}

std::wstring RtfFontTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    const RtfWriteState table = state.WithType(RT_FontTable);
    std::wstring out = L"{\\fonttbl";
    for (RtfFont& font : m_aArray)
        out += font.WriteRtf(table);
    return out + L"}";
}

std::wstring RtfFont::WriteRtf(const RtfWriteState& state)
{
    if (!IsValid()) return std::wstring();
    if (state.m_nType != RT_FontTable) return L"\\f" + Num(m_nID);
    std::wstring out = L"{";
    Choice(out, m_eFontTheme, 1,
           {L"\\flomajor", L"\\fhimajor", L"\\fdbmajor", L"\\fbimajor", L"\\flominor", L"\\fhiminor", L"\\fdbminor",
            L"\\fbiminor"});
    out += L"\\f" + Num(m_nID);
    Choice(out, m_eFontFamily, 1,
           {L"\\fnil", L"\\froman", L"\\fswiss", L"\\fmodern", L"\\fscript", L"\\fdecor", L"\\ftech", L"\\fbidi"});
    Valued(out, L"fcharset", m_nCharset);
    Valued(out, L"fprq", m_nPitch);
    // The PANOSE text is hexadecimal; escaping keeps anything else harmless.
    if (!m_sPanose.empty()) out += L"{\\*\\panose " + Text(state, m_sPanose) + L"}";
    Valued(out, L"cpg", m_nCodePage);
    out += L" " + Text(state, m_sFontName) + L";}";
    return out;
}

std::wstring RtfColorTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    const RtfWriteState table = state.WithType(RT_ColorTable);
    std::wstring out = L"{\\colortbl;";
    // A table read from RTF keeps the automatic colour as its first entry,
    // which the ";" above already stands for.
    const size_t first = m_aArray.front().m_bAuto ? 1 : 0;
    for (size_t i = first; i < m_aArray.size(); ++i)
        out += m_aArray[i].WriteRtf(table);
    return out + L"}";
}

std::wstring RtfColor::WriteRtf(const RtfWriteState& state)
{
    if (state.m_nType == RT_ColorTable)
        return L"\\red" + Num(m_byteRed) + L"\\green" + Num(m_byteGreen) + L"\\blue" + Num(m_byteBlue) + L";";
    if (!state.m_pDocument) return std::wstring();
    const int index = state.m_pDocument->m_oColorTable.FindColor(*this);
    return index > 0 ? L"\\c" + Num(index) : std::wstring();
}

std::wstring RtfRevisionTable::WriteRtf(const RtfWriteState& state)
{
    if (GetCount() == 0) return std::wstring();
    std::wstring out = L"{\\*\\revtbl {Unknown;}";
    // A table read from RTF keeps the first author "Unknown" as its first
    // entry, which the group above already stands for. Author names are
    // document text: escaped, so that a brace or a non-ASCII letter in a
    // name cannot break the table.
    const size_t first = m_aArray.front() == L"Unknown" ? 1 : 0;
    for (size_t i = first; i < m_aArray.size(); ++i)
        out += L"{" + Text(state, m_aArray[i]) + L";}";
    return out + L"}";
}
