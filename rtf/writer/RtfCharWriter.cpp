// RTF output of character formatting, inline items, borders, shading, tabs
// and frames.
#include "rtf/RtfElements.h"
#include "rtf/writer/RtfWriterHelpers.h"

using namespace RtfWrite;

// ---- borders and shading ---------------------------------------------------------------------------

std::wstring RtfBorder::WriteRtf() const
{
    std::wstring out;
    Choice(out, m_eType, 1,
           {L"\\brdrs",      L"\\brdrth",     L"\\brdrsh",         L"\\brdrdb",     L"\\brdrdot",     L"\\brdrdash",
            L"\\brdrhair",   L"\\brdrdashsm", L"\\brdrdashd",      L"\\brdrdashdd", L"\\brdrdashdot", L"\\brdrinset",
            L"\\brdrnone",   L"\\brdroutset", L"\\brdrtriple",     L"\\brdrtnthsg", L"\\brdrthtnsg",  L"\\brdrtnthtnsg",
            L"\\brdrtnthmg", L"\\brdrthtnmg", L"\\brdrtnthtnmg",   L"\\brdrtnthlg", L"\\brdrthtnlg",  L"\\brdrtnthtnlg",
            L"\\brdrwavy",   L"\\brdrwavydb", L"\\brdrdashdotstr", L"\\brdremboss", L"\\brdrengrave"});
    if (::IsSet(m_nWidth) && m_nWidth > 0) out += L"\\brdrw" + Num(m_nWidth);
    if (::IsSet(m_nSpace) && m_nSpace > 0) out += L"\\brsp" + Num(m_nSpace);
    // The automatic colour (-1) is no colour-table entry.
    if (::IsSet(m_nColor) && m_nColor >= 0) Valued(out, L"brdrcf", m_nColor);
    return out;
}

std::wstring RtfShading::WriteRtf(Variant variant) const
{
    struct Words
    {
        const wchar_t* value;
        const wchar_t* fore;
        const wchar_t* back;
        const wchar_t* prefix;  // of the pattern words
    };
    static const Words kWords[] = {{L"shading", L"cfpat", L"cbpat", L"\\bg"},
                                   {L"chshdng", L"chcfpat", L"chcbpat", L"\\chbg"},
                                   {L"trshdng", L"trcfpat", L"trcbpat", L"\\trbg"},
                                   {L"clshdng", L"clcfpat", L"clcbpat", L"\\clbg"}};
    const Words& words = kWords[static_cast<int>(variant)];
    const bool table = variant == Variant::Row || variant == Variant::Cell;
    std::wstring out;
    Valued(out, words.value, m_nValue);
    static const wchar_t* const kPatterns[] = {L"horiz",   L"vert",   L"fdiag",   L"bdiag",   L"cross",   L"dcross",
                                               L"dkhoriz", L"dkvert", L"dkfdiag", L"dkbdiag", L"dkcross", L"dkdcross"};
    if (m_eType >= 1 && m_eType <= 12)
    {
        std::wstring pattern = kPatterns[m_eType - 1];
        if (table && pattern == L"dkhoriz") pattern = L"dkhor";
        out += words.prefix + pattern;
    }
    else if (m_eType == 13 && variant == Variant::Cell)
        out += L"\\clshdrawnil";
    Valued(out, words.fore, m_nForeColor);
    Valued(out, words.back, m_nBackColor);
    if (variant == Variant::Cell) Valued(out, L"clcbpatraw", m_nBackColor);
    return out;
}

// ---- tabs and frames ---------------------------------------------------------------------------------

std::wstring RtfTab::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    if (!IsSet(m_nTab)) return out;
    Choice(out, m_eLeader, 1, {L"\\tldot", L"\\tlmdot", L"\\tlhyph", L"\\tlul"});
    if (m_eKind == 5) return out + L"\\tb" + Num(m_nTab);
    Choice(out, m_eKind, 2, {L"\\tqr", L"\\tqc", L"\\tqdec"});
    return out + L"\\tx" + Num(m_nTab);
}

std::wstring RtfTabs::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    for (RtfTab& tab : m_aTabs)
        out += tab.WriteRtf(state);
    return out;
}

std::wstring RtfFrame::WriteRtf(const RtfWriteState&)
{
    std::wstring out;
    Valued(out, L"absw", m_nWidth);
    Valued(out, L"absh", m_nHeight);
    Choice(out, m_eHRef, 1, {L"\\phmrg", L"\\phpg", L"\\phcol"});
    Position(out, L"posx", L"posnegx", m_nHPos);
    Choice(out, m_eHPos, 1, {L"\\posxc", L"\\posxi", L"\\posxo", L"\\posxl", L"\\posxr"});
    Choice(out, m_eVRef, 1, {L"\\pvmrg", L"\\pvpg", L"\\pvpara"});
    Position(out, L"posy", L"posnegy", m_nVPos);
    Choice(out, m_eVPos, 1, {L"\\posyt", L"\\posyil", L"\\posyb", L"\\posyc", L"\\posyin", L"\\posyout"});
    Valued(out, L"abslock", m_bLockAnchor);
    Choice(out, m_eWrap, 1, {L"\\wrapdefault", L"\\wraparound", L"\\wraptight", L"\\wrapthrough"});
    // The drop-cap kind and line count as the reader keeps them.
    Valued(out, L"dropcapt", m_nDropcapType);
    Valued(out, L"dropcapli", m_nDropcapLines);
    Valued(out, L"dfrmtxtx", m_nHorSpace);
    Valued(out, L"dfrmtxty", m_nVerSpace);
    return out;
}

// ---- character properties ------------------------------------------------------------------------

std::wstring RtfCharProperty::WriteRtf(const RtfWriteState& state)
{
    std::wstring out;
    Valued(out, L"animtext", m_nAnimated);
    Flag(out, L"b", m_bBold);
    Flag(out, L"caps", m_bCaps);
    Valued(out, L"charscalex", m_nScalex);
    Valued(out, L"dn", m_nDown);
    Flag(out, L"embo", m_bEmbo);
    Valued(out, L"expndtw", m_nCharacterSpacing);
    if (IsSet(m_nCharacterSpacing)) out += L"\\expnd" + Num(m_nCharacterSpacing / 5);
    // The fit-text width is in twips on both sides.
    Valued(out, L"fittext", m_nFitText);
    Valued(out, L"f", m_nFont);
    Valued(out, L"fs", m_nFontSize);
    Flag(out, L"i", m_bItalic);
    Flag(out, L"impr", m_bImprint);
    Valued(out, L"kerning", m_nKerning);
    if (IsSet(m_bRightToLeft)) out += m_bRightToLeft == 0 ? L"\\ltrch" : L"\\rtlch";
    Valued(out, L"fcs", m_bComplexScript);
    Flag(out, L"outl", m_bOutline);
    Flag(out, L"scaps", m_bScaps);
    Flag(out, L"shad", m_bShadow);
    Flag(out, L"strike", m_bStrike);
    Valued(out, L"striked", m_bDoubleStrike);
    Flag(out, L"sub", m_bSub);
    Flag(out, L"super", m_bSuper);
    Valued(out, L"v", m_bHidden);
    Valued(out, L"highlight", m_nHighlight);
    Valued(out, L"cf", m_nForeColor);
    Valued(out, L"lang", m_nLanguage);
    Valued(out, L"langfe", m_nLanguageAsian);
    Choice(out, m_eUnderline, 1,
           {L"\\ul", L"\\uld", L"\\uldash", L"\\uldashd", L"\\uldashdd", L"\\uldb", L"\\ulhwave", L"\\ulldash",
            L"\\ulnone", L"\\ulth", L"\\ulthd", L"\\ulthdash", L"\\ulthdashd", L"\\ulthdashdd", L"\\ulthldash",
            L"\\ululdbwave", L"\\ulw", L"\\ulwave"});
    Valued(out, L"ulc", m_nUnderlineColor);
    Valued(out, L"up", m_nUp);
    if (m_oBorder.m_eType != 0) out += L"\\chbrdr" + m_oBorder.WriteRtf();
    out += m_oShading.WriteRtf(RtfShading::Variant::Char);
    if (IsSet(m_bDeleted))
    {
        out += L"\\deleted";
        Valued(out, L"revauthdel", m_nRevauthDel);
        Valued(out, L"revdttmdel", m_nRevdttmDel);
    }
    if (IsSet(m_bRevised))
    {
        out += L"\\revised";
        Valued(out, L"revauth", m_nRevauth);
        Valued(out, L"revdttm", m_nRevdttm);
    }
    if (m_pOldCharProp)
    {
        Valued(out, L"crauth", m_nCrAuth);
        Valued(out, L"crdate", m_nCrDate);
        out += L"{\\*\\oldcprops\\plain" + m_pOldCharProp->WriteRtf(state) + L"}";
    }
    return out;
}

// ---- runs and special characters --------------------------------------------------------------------

std::wstring RtfChar::WriteRtf(const RtfWriteState& state)
{
    const std::wstring text = m_bEscapeText ? RunText(state, m_sText, &m_oProperty) : m_sText;
    if (state.m_nType == RT_PlainItems) return text;
    const std::wstring properties = m_oProperty.WriteRtf(state);
    if (properties.empty() && text.empty()) return std::wstring();
    if (state.m_nType == RT_Nested) return properties + L" " + text;
    return L"{" + properties + L" " + text + L"}";
}

std::wstring RtfCharSpecial::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{" + m_oProperty.WriteRtf(state);
    switch (m_eType)
    {
        case rsc_chdate: out += L"\\chdate"; break;
        case rsc_chdpl: out += L"\\chdpl"; break;
        case rsc_chdpa: out += L"\\chdpa"; break;
        case rsc_chtime: out += L"\\chtime"; break;
        case rsc_chpgn: out += L"\\chpgn"; break;
        case rsc_sectnum: out += L"\\sectnum"; break;
        case rsc_chftn:
        case rsc_chftnEnd: out += L"\\chftn"; break;
        case rsc_chatn: out += L"\\chatn"; break;
        case rsc_chftnsep: out += L"\\chftnsep"; break;
        case rsc_chftnsepc: out += L"\\chftnsepc"; break;
        case rsc_page: out += L"\\page"; break;
        case rsc_column: out += L"\\column"; break;
        case rsc_line: out += L"\\line"; break;
        case rsc_softpage: out += L"\\softpage"; break;
        case rsc_softcol: out += L"\\softcol"; break;
        case rsc_softline: out += L"\\softline"; break;
        case rsc_tab: out += L"\\tab"; break;
        case rsc_Formula: out += L"\\|"; break;
        case rsc_OptHyphen: out += L"\\-"; break;
        case rsc_NonBrHyphen: out += L"\\_"; break;
        case rsc_NonBrSpace: out += L"\\~"; break;
        case rsc_zwbo: out += L"\\zwbo"; break;
        case rsc_zwnbo: out += L"\\zwnbo"; break;
        case rsc_zwj: out += L"\\zwj"; break;
        case rsc_zwnj: out += L"\\zwnj"; break;
        default: break;
    }
    Valued(out, L"softlheight", m_nRestart);
    return out + L"}";
}

// ---- fields ----------------------------------------------------------------------------------------

std::wstring RtfFieldInst::WriteRtf(const RtfWriteState&) { return std::wstring(); }

std::wstring RtfField::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{\\field ";
    Choice(out, m_eMode, 1, {L"\\flddirty ", L"\\fldedit ", L"\\fldlock ", L"\\fldpriv "});
    out += L"{\\*\\fldinst ";
    if (m_pInstruction && m_pInstruction->m_pTextItems)
        out += m_pInstruction->m_pTextItems->WriteRtf(state.WithType(RT_FieldInstruction));
    if (m_bResultOnly == 1) out += L"\\fldalt";
    if (!m_sData.empty()) out += L"{\\*\\datafield " + Text(state, m_sData) + L"}";
    out += L"}{\\fldrslt ";
    if (m_pResult && m_pResult->m_pTextItems) out += m_pResult->m_pTextItems->WriteRtf(state);
    return out + L"}}";
}

std::wstring OOXFieldBegin::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{\\field ";
    Flag(out, L"flddirty", m_bDirty);
    Flag(out, L"fldlock", m_bLock);
    return out + L"{\\*\\fldinst" + m_oCharProperty.WriteRtf(state);
}

std::wstring OOXFieldInsertText::WriteRtf(const RtfWriteState& state)
{
    return m_pText ? m_pText->WriteRtf(state) : std::wstring();
}

std::wstring OOXFieldSeparate::WriteRtf(const RtfWriteState&) { return L"}{\\fldrslt"; }

std::wstring OOXFieldEnd::WriteRtf(const RtfWriteState&) { return L"}}"; }

// ---- bookmarks, annotations, notes ------------------------------------------------------------------

std::wstring RtfBookmarkStart::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{\\*\\bkmkstart";
    Valued(out, L"bkmkcolf", m_nFirstColumn);
    Valued(out, L"bkmkcoll", m_nLastColumn);
    return out + L" " + Text(state, m_sName) + L"}";
}

std::wstring RtfBookmarkEnd::WriteRtf(const RtfWriteState& state)
{
    return L"{\\*\\bkmkend " + Text(state, m_sName) + L"}";
}

std::wstring RtfAnnotElem::WriteRtf(const RtfWriteState& state)
{
    static const wchar_t* const kWords[] = {L"atrfstart", L"atrfend", L"atnref",   L"atnauthor",
                                            L"atnid",     L"atndate", L"atnparent"};
    if (m_nType < 1 || m_nType > 7) return std::wstring();
    // The value is escaped like any text: a brace in it cannot close groups.
    return std::wstring(L"{\\*\\") + kWords[m_nType - 1] + L" " + Text(state, m_sValue) + L"}";
}

std::wstring RtfAnnotation::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"\\chatn{\\*\\annotation";
    if (m_oRef) out += m_oRef->WriteRtf(state);
    if (m_oDate) out += m_oDate->WriteRtf(state);
    if (m_oParent) out += m_oParent->WriteRtf(state);
    if (m_oContent) out += m_oContent->WriteRtf(state);
    return out + L"}";
}

std::wstring RtfFootnote::WriteRtf(const RtfWriteState& state)
{
    std::wstring out = L"{" + m_oCharProp.WriteRtf(state) + L"\\chftn{\\footnote";
    if (m_bEndNote == 1) out += L"\\ftnalt";
    if (m_oContent) out += m_oContent->WriteRtf(state);
    return out + L"}}";
}
