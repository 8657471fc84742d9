// The document-level reader, the document-property keywords and the section
// keywords.
#include "rtf/reader/RtfReaders.h"

#include <algorithm>

// ---- RtfNormalReader --------------------------------------------------------------------

RtfNormalReader::RtfNormalReader(RtfDocument& document, RtfReader& reader)
{
    ResetSection(document, reader);
    if (document.m_aSections.GetCount() > 0)
    {
        RtfSectionPtr last = document.m_aSections.m_aArray.back().m_pSection;
        m_oParagraphDestination.m_oTextItems = last;
        last->m_oProperty = reader.m_oSectionBeingRead;
    }
    m_nDepth = 0;
}

void RtfNormalReader::ResetSection(RtfDocument& document, RtfReader& reader)
{
    RtfSectionProperty& section = reader.m_oSectionBeingRead;
    section.SetDefaultRtf();
    const RtfDocumentProperty& doc = document.m_oProperty;
    section.m_nPageWidth = doc.m_nPaperWidth;
    section.m_nPageHeight = doc.m_nPaperHeight;
    section.m_nMarginLeft = doc.m_nMarginLeft;
    section.m_nMarginRight = doc.m_nMarginRight;
    section.m_nMarginTop = doc.m_nMarginTop;
    section.m_nMarginBottom = doc.m_nMarginBottom;
    section.m_nGutterMarginWidth = doc.m_nGutterWidth;
    section.m_bMirrorMargins = doc.m_bFacingPages;
    section.m_bLandscape = doc.m_bLandscape;
}

void RtfNormalReader::ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text)
{
    m_oParagraphDestination.AddText(document, reader, text);
}

bool RtfNormalReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    switch (keyword.id)
    {
        case kw_colortbl:
        {
            RtfColorTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_fonttbl:
        {
            RtfFontTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_stylesheet:
        {
            RtfStyleTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_listtable:
        {
            RtfListTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_listoverridetable:
        {
            RtfListOverrideTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_revtbl:
        {
            RtfRevisionTableReader table;
            return StartSubReader(table, document, reader);
        }
        case kw_rsidtable: return true;
        case kw_info:
        {
            RtfInfoReader info;
            return StartSubReader(info, document, reader);
        }
        case kw_background:
        {
            auto shape = std::make_shared<RtfShape>();
            shape->m_bIsBackground = 1;
            document.m_pBackground = shape;
            RtfBackgroundReader background(*shape);
            return StartSubReader(background, document, reader);
        }
        case kw_mmathPr:
        {
            RtfMathReader math(document.m_oMathProp);
            return StartSubReader(math, document, reader);
        }
        case kw_ftnsep:
        case kw_ftnsepc:
        case kw_aftnsep:
        case kw_aftnsepc:
        {
            const RtfKeywordId id = keyword.id;
            RtfParagraphReader separator(std::string(keyword.name), reader);
            (void)StartSubReader(separator, document, reader);  // the slot is filled either way
            TextItemContainerPtr content = separator.m_oParPropDest.m_oTextItems;
            switch (id)
            {
                case kw_ftnsep:
                    document.m_oFootnoteSep = content;
                    document.m_oProperty.m_aFootnoteSeparators.push_back(0);
                    break;
                case kw_ftnsepc:
                    document.m_oFootnoteCon = content;
                    document.m_oProperty.m_aFootnoteSeparators.push_back(1);
                    break;
                case kw_aftnsep:
                    document.m_oEndnoteSep = content;
                    document.m_oProperty.m_aEndnoteSeparators.push_back(0);
                    break;
                default:
                    document.m_oEndnoteCon = content;
                    document.m_oProperty.m_aEndnoteSeparators.push_back(1);
                    break;
            }
            return true;
        }
        case kw_sect:
        {
            m_oParagraphDestination.Finalize(reader);
            if (document.m_aSections.GetCount() > 0)
            {
                RtfSectionPtr last = document.m_aSections.m_aArray.back().m_pSection;
                last->m_bFinalize = 1;
                last->m_oProperty = reader.m_oSectionBeingRead;
            }
            _section next;
            next.m_pSection = std::make_shared<RtfSection>();
            document.m_aSections.AddItem(next);
            m_oParagraphDestination.m_oTextItems = next.m_pSection;
            RtfSectionProperty& section = reader.m_oSectionBeingRead;
            section.m_pHeaderLeft.reset();
            section.m_pHeaderFirst.reset();
            section.m_pHeaderRight.reset();
            section.m_pFooterLeft.reset();
            section.m_pFooterFirst.reset();
            section.m_pFooterRight.reset();
            return true;
        }
        case kw_sectd: ResetSection(document, reader); return true;
        default: break;
    }
    if (m_oParagraphDestination.ExecuteCommand(document, reader, *this, keyword)) return true;
    if (ExecuteDocumentCommand(document, reader, keyword)) return true;
    return m_oSectionDestination.ExecuteCommand(document, reader, *this, keyword);
}

void RtfNormalReader::ExitReader(RtfDocument& document, RtfReader& reader) { FinishDocument(document, reader); }

void RtfNormalReader::FinishDocument(RtfDocument& document, RtfReader& reader)
{
    if (m_bFinished) return;
    m_bFinished = true;
    // A paragraph with content that no "par" ended is kept; an empty one is
    // not added (the destination then only closes a pending table).
    m_oParagraphDestination.m_bPar =
        !m_oParagraphDestination.m_oCurParagraph || m_oParagraphDestination.m_oCurParagraph->GetCount() == 0;
    m_oParagraphDestination.Finalize(reader);
    if (document.m_aSections.GetCount() > 0)
        document.m_aSections.m_aArray.back().m_pSection->m_oProperty = reader.m_oSectionBeingRead;

    auto separator = [](int32_t kind)
    {
        auto container = std::make_shared<TextItemContainer>();
        auto paragraph = std::make_shared<RtfParagraph>();
        auto special = std::make_shared<RtfCharSpecial>();
        special->m_eType = kind;
        paragraph->AddItem(special);
        container->AddItem(paragraph);
        return container;
    };
    if (!document.m_oFootnoteCon)
    {
        document.m_oFootnoteCon = separator(RtfCharSpecial::rsc_chftnsepc);
        document.m_oProperty.m_aFootnoteSeparators.push_back(1);
    }
    if (!document.m_oFootnoteSep)
    {
        document.m_oFootnoteSep = separator(RtfCharSpecial::rsc_chftnsep);
        document.m_oProperty.m_aFootnoteSeparators.push_back(0);
    }
    if (!document.m_oEndnoteCon)
    {
        document.m_oEndnoteCon = separator(RtfCharSpecial::rsc_chftnsepc);
        document.m_oProperty.m_aEndnoteSeparators.push_back(1);
    }
    if (!document.m_oEndnoteSep)
    {
        document.m_oEndnoteSep = separator(RtfCharSpecial::rsc_chftnsep);
        document.m_oProperty.m_aEndnoteSeparators.push_back(0);
    }
}

// ---- document properties ------------------------------------------------------------------

namespace
{
    struct NumberingKeyword
    {
        RtfKeywordId footnote;
        RtfKeywordId endnote;
        int32_t value;
    };
    constexpr NumberingKeyword kNumberingKeywords[] = {
        {kw_ftnnar, kw_aftnnar, 0},
        {kw_ftnnruc, kw_aftnnruc, 1},
        {kw_ftnnrlc, kw_aftnnrlc, 2},
        {kw_ftnnauc, kw_aftnnauc, 3},
        {kw_ftnnalc, kw_aftnnalc, 4},
        {kw_ftnnchi, kw_aftnnchi, 70},
        {kw_ftnncnum, kw_aftnncnum, 18},
        {kw_ftnndbnum, kw_aftnndbnum, 10},
        {kw_ftnndbnumd, kw_aftnndbnumd, 11},
        {kw_ftnndbnumt, kw_aftnndbnumt, 16},
        {kw_ftnndbnumk, kw_aftnndbnumk, 17},
        {kw_ftnndbar, kw_aftnndbar, 20},
        {kw_ftnnganada, kw_aftnnganada, 24},
        {kw_ftnngbnum, kw_aftnngbnum, 26},
        {kw_ftnngbnumd, kw_aftnngbnumd, 27},
        {kw_ftnngbnuml, kw_aftnngbnuml, 28},
        {kw_ftnngbnumk, kw_aftnngbnumk, 29},
        {kw_ftnnzodiac, kw_aftnnzodiac, 30},
        {kw_ftnnzodiacd, kw_aftnnzodiacd, 31},
        {kw_ftnnzodiacl, kw_aftnnzodiacl, 32},
    };
}

std::wstring GetFootnoteNumberingKeyword(int32_t format, bool endnotes)
{
    const RtfKeywordId fallback = endnotes ? kw_aftnnar : kw_ftnnar;
    if (!IsSet(format)) return std::wstring(RtfKeywordText(fallback).begin(), RtfKeywordText(fallback).end());
    if (format == 25) format = 70;
    for (const NumberingKeyword& row : kNumberingKeywords)
        if (row.value == format)
        {
            const std::string_view text = RtfKeywordText(endnotes ? row.endnote : row.footnote);
            return std::wstring(text.begin(), text.end());
        }
    const std::string_view text = RtfKeywordText(fallback);
    return std::wstring(text.begin(), text.end());
}

bool ExecuteDocumentCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    RtfDocumentProperty& p = document.m_oProperty;
    RtfSectionProperty& section = reader.m_oSectionBeingRead;
    auto value = [&](int32_t& field)
    {
        if (keyword.hasParameter) field = keyword.parameter;
        return true;
    };
    auto toggle = [&](int32_t& field)
    {
        field = keyword.Toggle();
        return true;
    };
    switch (keyword.id)
    {
        case kw_ansi: p.m_eCodePage = 1; return true;
        case kw_mac: p.m_eCodePage = 2; return true;
        case kw_pc: p.m_eCodePage = 3; return true;
        case kw_pca: p.m_eCodePage = 4; return true;
        case kw_ansicpg:
            p.m_eCodePage = 1;
            if (keyword.hasParameter) p.m_nAnsiCodePage = keyword.parameter;
            return true;
        case kw_deff:
            if (keyword.hasParameter)
            {
                p.m_nDeffFont = keyword.parameter;
                reader.m_nGroupDefaultFont = keyword.parameter;
            }
            return true;
        case kw_themelang: return value(p.m_nThemelang);
        case kw_themelangfe: return value(p.m_nThemelangfe);
        case kw_themelangcs: return value(p.m_nThemelangcs);
        case kw_hyphconsec: return value(p.m_nConsecutiveHyphenLimit);
        case kw_hyphhotz: return value(p.m_nHyphenationZone);
        case kw_deftab: return value(p.m_nTabWidth);
        case kw_dghspace: return value(p.m_nDrawingGridHorizontalSpacing);
        case kw_dgvspace: return value(p.m_nDrawingGridVerticalSpacing);
        case kw_dghorigin: return value(p.m_nDrawingGridHorizontalOrigin);
        case kw_dgvorigin: return value(p.m_nDrawingGridVerticalOrigin);
        case kw_dghshow: return value(p.m_nDisplayHorizontalDrawingGridEvery);
        case kw_dgvshow: return value(p.m_nDisplayVerticalDrawingGridEvery);
        case kw_viewscale: return value(p.m_nZoom);
        case kw_paperw:
            if (keyword.hasParameter) p.m_nPaperWidth = section.m_nPageWidth = keyword.parameter;
            return true;
        case kw_paperh:
            if (keyword.hasParameter) p.m_nPaperHeight = section.m_nPageHeight = keyword.parameter;
            return true;
        case kw_margl:
            if (keyword.hasParameter) p.m_nMarginLeft = section.m_nMarginLeft = keyword.parameter;
            return true;
        case kw_margr:
            if (keyword.hasParameter) p.m_nMarginRight = section.m_nMarginRight = keyword.parameter;
            return true;
        case kw_margt:
            if (keyword.hasParameter) p.m_nMarginTop = section.m_nMarginTop = keyword.parameter;
            return true;
        case kw_margb:
            if (keyword.hasParameter) p.m_nMarginBottom = section.m_nMarginBottom = keyword.parameter;
            return true;
        case kw_gutter:
            if (keyword.hasParameter) p.m_nGutterWidth = section.m_nGutterMarginWidth = keyword.parameter;
            return true;
        case kw_ogutter: return value(p.m_nGutterWidthOutside);
        case kw_ftnstart: return value(p.m_nFootnoteStart);
        case kw_aftnstart: return value(p.m_nEndnoteStart);
        case kw_rtlgutter: return toggle(p.m_bRtlGutter);
        case kw_rtldoc: return toggle(p.m_bRtlDocument);
        case kw_hyphcaps: return toggle(p.m_bHypCaps);
        case kw_hyphauto: return toggle(p.m_bAutoHyphenation);
        case kw_pgbrdrhead: return toggle(p.m_bPageBorderSurroundHeader);
        case kw_pgbrdrfoot: return toggle(p.m_bPageBorderSurroundFooter);
        case kw_pgbrdrsnap: return toggle(p.m_bAlignBordersAndEdges);
        case kw_facingp:
            p.m_bFacingPages = keyword.Toggle();
            section.m_bMirrorMargins = p.m_bFacingPages;
            return true;
        case kw_gutterprl: return toggle(p.m_bGutterAtTop);
        case kw_margmirror: return toggle(p.m_bMirrorMargins);
        case kw_landscape: return toggle(p.m_bLandscape);
        case kw_viewbksp: return toggle(p.m_bDisplayBackgroundShape);
        case kw_htmautsp: return toggle(p.m_bHtmlAutoSpace);
        case kw_useltbaln: return toggle(p.m_bUseLtbaln);
        case kw_dgmargin:
        case kw_dgsnap: return true;
        case kw_ftnrstpg: p.m_eFootnoteRestart = 1; return true;
        case kw_ftnrestart: p.m_eFootnoteRestart = 2; return true;
        case kw_ftnrstcont: p.m_eFootnoteRestart = 3; return true;
        case kw_endnotes: p.m_eFootnotePlacement = 1; return true;
        case kw_enddoc: p.m_eFootnotePlacement = 2; return true;
        case kw_ftntj: p.m_eFootnotePlacement = 3; return true;
        case kw_ftnbj: p.m_eFootnotePlacement = 4; return true;
        case kw_aftnrestart: p.m_eEndnoteRestart = 1; return true;
        case kw_aftnrstcont: p.m_eEndnoteRestart = 2; return true;
        case kw_aendnotes: p.m_eEndnotePlacement = 1; return true;
        case kw_aenddoc: p.m_eEndnotePlacement = 2; return true;
        case kw_aftntj: p.m_eEndnotePlacement = 3; return true;
        case kw_aftnbj: p.m_eEndnotePlacement = 4; return true;
        default: break;
    }
    for (const NumberingKeyword& row : kNumberingKeywords)
    {
        if (keyword.id == row.footnote)
        {
            p.m_eFootnoteNumberingFormat = row.value;
            return true;
        }
        if (keyword.id == row.endnote)
        {
            p.m_eEndnoteNumberingFormat = row.value;
            return true;
        }
    }
    return false;
}

// ---- section properties ---------------------------------------------------------------------

namespace
{
    constexpr RtfKeywordId kSectionFootnoteFormats[] = {
        kw_sftnnar,      kw_sftnnalc,     kw_sftnnauc,    kw_sftnnrlc,    kw_sftnnruc,    kw_sftnnchi,
        kw_sftnnchosung, kw_sftnncnum,    kw_sftnndbnum,  kw_sftnndbnumd, kw_sftnndbnumt, kw_sftnndbnumk,
        kw_sftnndbar,    kw_sftnnganada,  kw_sftnngbnum,  kw_sftnngbnumd, kw_sftnngbnuml, kw_sftnngbnumk,
        kw_sftnnzodiac,  kw_sftnnzodiacd, kw_sftnnzodiacl};
    constexpr RtfKeywordId kSectionEndnoteFormats[] = {
        kw_saftnnar,      kw_saftnnalc,     kw_saftnnauc,    kw_saftnnrlc,    kw_saftnnruc,    kw_saftnnchi,
        kw_saftnnchosung, kw_saftnncnum,    kw_saftnndbnum,  kw_saftnndbnumd, kw_saftnndbnumt, kw_saftnndbnumk,
        kw_saftnndbar,    kw_saftnnganada,  kw_saftnngbnum,  kw_saftnngbnumd, kw_saftnngbnuml, kw_saftnngbnumk,
        kw_saftnnzodiac,  kw_saftnnzodiacd, kw_saftnnzodiacl};
}

bool RtfSectionPropDestination::ExecuteCommand(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller,
                                               const RtfKeyword& keyword)
{
    RtfSectionProperty& s = reader.m_oSectionBeingRead;
    auto value = [&](int32_t& field)
    {
        if (keyword.hasParameter) field = keyword.parameter;
        return true;
    };
    auto toggle = [&](int32_t& field)
    {
        field = keyword.Toggle();
        return true;
    };
    auto set = [](int32_t& field, int32_t v)
    {
        field = v;
        return true;
    };
    switch (keyword.id)
    {
        case kw_binfsxn: return value(s.m_nPaperSourceFirst);
        case kw_binsxn: return value(s.m_nPaperSourceOther);
        case kw_ds: return value(s.m_nStyle);
        case kw_colsx: return value(s.m_nColumnSpace);
        case kw_sftnstart: return value(s.m_nFootnoteStart);
        case kw_saftnstart: return value(s.m_nEndnoteStart);
        case kw_linemod: return value(s.m_nLineModulus);
        case kw_linex: return value(s.m_nLineX);
        case kw_linestarts: return value(s.m_nLineStart);
        case kw_pgwsxn: return value(s.m_nPageWidth);
        case kw_pghsxn: return value(s.m_nPageHeight);
        case kw_marglsxn: return value(s.m_nMarginLeft);
        case kw_margrsxn: return value(s.m_nMarginRight);
        case kw_margtsxn: return value(s.m_nMarginTop);
        case kw_margbsxn: return value(s.m_nMarginBottom);
        case kw_guttersxn: return value(s.m_nGutterMarginWidth);
        case kw_headery: return value(s.m_nHeaderTop);
        case kw_footery: return value(s.m_nFooterBottom);
        case kw_pgnstarts: return value(s.m_nPageNumberStart);
        case kw_pgnx: return value(s.m_nPageNumberX);
        case kw_pgny: return value(s.m_nPageNumberY);
        case kw_stextflow: return value(s.m_nTextFollow);
        case kw_brdrart: return value(s.m_nBorderArt);
        case kw_pgbrdropt: return value(s.m_nBorderMeasure);
        case kw_srauth: return value(s.m_nSrAuth);
        case kw_srdate: return value(s.m_nSrDate);
        case kw_rtlsect: return toggle(s.m_bBidi);
        case kw_rtlgutter: return toggle(s.m_bRtlGutter);
        case kw_endnhere: return toggle(s.m_bEndnotes);
        case kw_linebetcol: return toggle(s.m_bColumnLineBetween);
        case kw_margmirsxn: return toggle(s.m_bMirrorMargins);
        case kw_lndscpsxn: return toggle(s.m_bLandscape);
        case kw_titlepg: return toggle(s.m_bTitlePage);
        case kw_pgncont: return toggle(s.m_bPageNumberContinuous);
        case kw_pgnrestart: return toggle(s.m_bPageNumberRestart);
        case kw_pgbrdrsnap: return toggle(s.m_nBorderAlign);
        case kw_sbknone: return set(s.m_eBreak, 1);
        case kw_sbkcol: return set(s.m_eBreak, 2);
        case kw_sbkpage: return set(s.m_eBreak, 3);
        case kw_sbkeven: return set(s.m_eBreak, 4);
        case kw_sbkodd: return set(s.m_eBreak, 5);
        case kw_sftntj: return set(s.m_eFootnoteJust, 1);
        case kw_sftnbj: return set(s.m_eFootnoteJust, 2);
        case kw_sftnrstpg: return set(s.m_eFootnoteRestart, 1);
        case kw_sftnrestart: return set(s.m_eFootnoteRestart, 2);
        case kw_sftnrstcont: return set(s.m_eFootnoteRestart, 3);
        case kw_saftnrestart: return set(s.m_eEndnoteRestart, 1);
        case kw_saftnrstcont: return set(s.m_eEndnoteRestart, 2);
        case kw_linerestart: return set(s.m_eLineNumberRestart, 1);
        case kw_lineppage: return set(s.m_eLineNumberRestart, 2);
        case kw_linecont: return set(s.m_eLineNumberRestart, 3);
        case kw_pgndec: return set(s.m_ePageNumberFormat, 1);
        case kw_pgnucrm: return set(s.m_ePageNumberFormat, 2);
        case kw_pgnlcrm: return set(s.m_ePageNumberFormat, 3);
        case kw_vertalt: return set(s.m_eVerticalAlign, 1);
        case kw_vertalb: return set(s.m_eVerticalAlign, 2);
        case kw_vertalc: return set(s.m_eVerticalAlign, 3);
        case kw_vertalj: return set(s.m_eVerticalAlign, 4);
        case kw_pgbrdrl: return set(m_nPageBorderTarget, 1);
        case kw_pgbrdrt: return set(m_nPageBorderTarget, 2);
        case kw_pgbrdrr: return set(m_nPageBorderTarget, 3);
        case kw_pgbrdrb: return set(m_nPageBorderTarget, 4);
        case kw_cols:
            if (keyword.hasParameter)
            {
                s.m_nColumnNumber = keyword.parameter;
                // A negative count keeps no column; the list never grows
                // past what a page can hold.
                const int32_t count = std::clamp<int32_t>(keyword.parameter, 0, 1000);
                s.m_aCols.resize(static_cast<size_t>(count));
            }
            return true;
        case kw_colno:
            if (keyword.hasParameter)
                m_nCurrentColumn = keyword.parameter == INT32_MIN ? RtfUndefined : keyword.parameter - 1;
            return true;
        case kw_colsr:
        case kw_colw:
            if (keyword.hasParameter && IsSet(m_nCurrentColumn) && m_nCurrentColumn >= 0 &&
                m_nCurrentColumn < static_cast<int32_t>(s.m_aCols.size()))
            {
                RtfColumn& column = s.m_aCols[static_cast<size_t>(m_nCurrentColumn)];
                if (keyword.id == kw_colsr)
                    column.m_nColumnSpaceToRightOfCol = keyword.parameter;
                else
                    column.m_nColumnWidth = keyword.parameter;
            }
            return true;
        case kw_header:
        case kw_footer:
        case kw_headerl:
        case kw_headerr:
        case kw_headerf:
        case kw_footerl:
        case kw_footerr:
        case kw_footerf:
        {
            const RtfKeywordId id = keyword.id;
            RtfParagraphReader part(std::string(keyword.name), reader);
            (void)caller.StartSubReader(part, document, reader);  // an unread group gives an empty part
            TextItemContainerPtr content = part.m_oParPropDest.m_oTextItems;
            switch (id)
            {
                case kw_header:
                case kw_headerr: s.m_pHeaderRight = content; break;
                case kw_headerl: s.m_pHeaderLeft = content; break;
                case kw_headerf: s.m_pHeaderFirst = content; break;
                case kw_footer:
                case kw_footerr: s.m_pFooterRight = content; break;
                case kw_footerl: s.m_pFooterLeft = content; break;
                default: s.m_pFooterFirst = content; break;
            }
            return true;
        }
        default: break;
    }
    for (size_t i = 0; i < std::size(kSectionFootnoteFormats); ++i)
    {
        if (keyword.id == kSectionFootnoteFormats[i]) return set(s.m_eFootnoteNumberingFormat, int32_t(i + 1));
        if (keyword.id == kSectionEndnoteFormats[i]) return set(s.m_eEndnoteNumberingFormat, int32_t(i + 1));
    }
    switch (m_nPageBorderTarget)
    {
        case 1: return ExecuteBorderCommand(keyword, s.m_oBorderLeft);
        case 2: return ExecuteBorderCommand(keyword, s.m_oBorderTop);
        case 3: return ExecuteBorderCommand(keyword, s.m_oBorderRight);
        case 4: return ExecuteBorderCommand(keyword, s.m_oBorderBottom);
        default: return false;
    }
}
