// The keyword dispatchers of character, paragraph, border, shading, row and
// cell properties.
#include "rtf/reader/RtfReader.h"

#include <algorithm>

namespace
{
    inline bool Value(const RtfKeyword& keyword, int32_t& field)
    {
        if (keyword.hasParameter) field = keyword.parameter;
        return true;
    }
    inline bool Toggle(const RtfKeyword& keyword, int32_t& field)
    {
        field = keyword.Toggle();
        return true;
    }
    inline bool Set(int32_t& field, int32_t value)
    {
        field = value;
        return true;
    }
}

// ---- characters -------------------------------------------------------------------------

bool ExecuteCharShadingCommand(const RtfKeyword& keyword, RtfShading& shading)
{
    switch (keyword.id)
    {
        case kw_chbghoriz: return Set(shading.m_eType, 1);
        case kw_chbgvert: return Set(shading.m_eType, 2);
        case kw_chbgfdiag: return Set(shading.m_eType, 3);
        case kw_chbgbdiag: return Set(shading.m_eType, 4);
        case kw_chbgcross: return Set(shading.m_eType, 5);
        case kw_chbgdcross: return Set(shading.m_eType, 6);
        case kw_chbgdkhoriz: return Set(shading.m_eType, 7);
        case kw_chbgdkvert: return Set(shading.m_eType, 8);
        case kw_chbgdkfdiag: return Set(shading.m_eType, 9);
        case kw_chbgdkbdiag: return Set(shading.m_eType, 10);
        case kw_chbgdkcross: return Set(shading.m_eType, 11);
        case kw_chbgdkdcross: return Set(shading.m_eType, 12);
        case kw_chcfpat: return Value(keyword, shading.m_nForeColor);
        case kw_chcbpat: return Value(keyword, shading.m_nBackColor);
        case kw_chshdng: return Value(keyword, shading.m_nValue);
        default: return false;
    }
}

bool ExecuteCharPropertyCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword, RtfCharProperty* target,
                                bool borderFallback)
{
    if (!target) return false;
    RtfCharProperty& p = *target;
    switch (keyword.id)
    {
        case kw_plain: p.SetDefaultRtf(); return true;
        case kw_animtext: return Value(keyword, p.m_nAnimated);
        case kw_charscalex: return Value(keyword, p.m_nScalex);
        case kw_cs: return Value(keyword, p.m_nCharStyle);
        case kw_dn: return Value(keyword, p.m_nDown);
        case kw_fittext: return Value(keyword, p.m_nFitText);
        case kw_f: return Value(keyword, p.m_nFont);
        case kw_fs: return Value(keyword, p.m_nFontSize);
        case kw_kerning: return Value(keyword, p.m_nKerning);
        case kw_lang: return Value(keyword, p.m_nLanguage);
        case kw_langfe: return Value(keyword, p.m_nLanguageAsian);
        case kw_highlight: return Value(keyword, p.m_nHighlight);
        case kw_ulc: return Value(keyword, p.m_nUnderlineColor);
        case kw_up: return Value(keyword, p.m_nUp);
        case kw_crauth: return Value(keyword, p.m_nCrAuth);
        case kw_crdate: return Value(keyword, p.m_nCrDate);
        case kw_insrsid: return Value(keyword, p.m_nInsrsid);
        case kw_revauth: return Value(keyword, p.m_nRevauth);
        case kw_revdttm: return Value(keyword, p.m_nRevdttm);
        case kw_revauthdel: return Value(keyword, p.m_nRevauthDel);
        case kw_revdttmdel: return Value(keyword, p.m_nRevdttmDel);
        case kw_expndtw: return Value(keyword, p.m_nCharacterSpacing);
        case kw_expnd:
            if (keyword.hasParameter)
                p.m_nCharacterSpacing =
                    static_cast<int32_t>(std::clamp<int64_t>(int64_t(keyword.parameter) * 5, INT32_MIN + 1, INT32_MAX));
            return true;
        case kw_b: return Toggle(keyword, p.m_bBold);
        case kw_caps: return Toggle(keyword, p.m_bCaps);
        case kw_embo: return Toggle(keyword, p.m_bEmbo);
        case kw_i: return Toggle(keyword, p.m_bItalic);
        case kw_impr: return Toggle(keyword, p.m_bImprint);
        case kw_fcs: return Toggle(keyword, p.m_bComplexScript);
        case kw_outl: return Toggle(keyword, p.m_bOutline);
        case kw_scaps: return Toggle(keyword, p.m_bScaps);
        case kw_shad: return Toggle(keyword, p.m_bShadow);
        case kw_strike: return Toggle(keyword, p.m_bStrike);
        case kw_striked: return Toggle(keyword, p.m_bDoubleStrike);
        case kw_sub: return Toggle(keyword, p.m_bSub);
        case kw_super: return Toggle(keyword, p.m_bSuper);
        case kw_v: return Toggle(keyword, p.m_bHidden);
        case kw_rtlch: return Set(p.m_bRightToLeft, keyword.hasParameter && keyword.parameter == 0 ? 0 : 1);
        case kw_ltrch: return Set(p.m_bRightToLeft, keyword.hasParameter && keyword.parameter == 0 ? 1 : 0);
        case kw_cf: return Set(p.m_nForeColor, keyword.hasParameter ? keyword.parameter : RtfUndefined);
        case kw_ul: return Set(p.m_eUnderline, keyword.hasParameter && keyword.parameter == 0 ? 0 : 1);
        case kw_ulnone: return Set(p.m_eUnderline, 0);
        case kw_uld: return Set(p.m_eUnderline, 2);
        case kw_uldash: return Set(p.m_eUnderline, 3);
        case kw_uldashd: return Set(p.m_eUnderline, 4);
        case kw_uldashdd: return Set(p.m_eUnderline, 5);
        case kw_uldb: return Set(p.m_eUnderline, 6);
        case kw_ulhwave: return Set(p.m_eUnderline, 7);
        case kw_ulldash: return Set(p.m_eUnderline, 8);
        case kw_ulth: return Set(p.m_eUnderline, 10);
        case kw_ulthd: return Set(p.m_eUnderline, 11);
        case kw_ulthdash: return Set(p.m_eUnderline, 12);
        case kw_ulthdashd: return Set(p.m_eUnderline, 13);
        case kw_ulthdashdd: return Set(p.m_eUnderline, 14);
        case kw_ulthldash: return Set(p.m_eUnderline, 15);
        case kw_ululdbwave: return Set(p.m_eUnderline, 16);
        case kw_ulw: return Set(p.m_eUnderline, 17);
        case kw_ulwave: return Set(p.m_eUnderline, 18);
        case kw_revised: return Set(p.m_bRevised, 1);
        case kw_deleted: return Set(p.m_bDeleted, 1);
        case kw_nosupersub:
            p.m_bSub = 0;
            p.m_bSuper = 0;
            return true;
        case kw_nosectexpand: return Set(p.m_nCharacterSpacing, RtfUndefined);
        default: break;
    }
    if (ExecuteCharShadingCommand(keyword, p.m_oShading)) return true;
    if (borderFallback) return ExecuteBorderCommand(keyword, p.m_oBorder);
    return false;
}

// ---- paragraphs ---------------------------------------------------------------------------

bool ExecuteParagraphShadingCommand(const RtfKeyword& keyword, RtfShading& shading)
{
    switch (keyword.id)
    {
        case kw_bghoriz: return Set(shading.m_eType, 1);
        case kw_bgvert: return Set(shading.m_eType, 2);
        case kw_bgfdiag: return Set(shading.m_eType, 3);
        case kw_bgbdiag: return Set(shading.m_eType, 4);
        case kw_bgcross: return Set(shading.m_eType, 5);
        case kw_bgdcross: return Set(shading.m_eType, 6);
        case kw_bgdkhoriz: return Set(shading.m_eType, 7);
        case kw_bgdkvert: return Set(shading.m_eType, 8);
        case kw_bgdkfdiag: return Set(shading.m_eType, 9);
        case kw_bgdkbdiag: return Set(shading.m_eType, 10);
        case kw_bgdkcross: return Set(shading.m_eType, 11);
        case kw_bgdkdcross: return Set(shading.m_eType, 12);
        case kw_cfpat: return Value(keyword, shading.m_nForeColor);
        case kw_cbpat: return Value(keyword, shading.m_nBackColor);
        case kw_shading: return Value(keyword, shading.m_nValue);
        default: return false;
    }
}

bool ExecuteParagraphPropertyCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword, RtfParagraphProperty* target)
{
    if (!target) return false;
    RtfParagraphProperty& p = *target;
    RtfFrame& frame = p.m_oFrame;
    switch (keyword.id)
    {
        case kw_pard: p.SetDefaultRtf(); return true;
        case kw_outlinelevel: return Value(keyword, p.m_nOutlinelevel);
        case kw_s: return Value(keyword, p.m_nStyle);
        case kw_fi: return Value(keyword, p.m_nIndFirstLine);
        case kw_li: return Value(keyword, p.m_nIndLeft);
        case kw_ri: return Value(keyword, p.m_nIndRight);
        case kw_lin: return Value(keyword, p.m_nIndStart);
        case kw_rin: return Value(keyword, p.m_nIndEnd);
        case kw_sb: return Value(keyword, p.m_nSpaceBefore);
        case kw_sa: return Value(keyword, p.m_nSpaceAfter);
        case kw_sbauto: return Value(keyword, p.m_nSpaceBeforeAuto);
        case kw_saauto: return Value(keyword, p.m_nSpaceAfterAuto);
        case kw_lisb: return Value(keyword, p.m_nSpaceBeforeLine);
        case kw_lisa: return Value(keyword, p.m_nSpaceAfterLine);
        case kw_slmult: return Value(keyword, p.m_nSpaceMultiLine);
        case kw_ilvl: return Value(keyword, p.m_nListLevel);
        case kw_prdate: return Value(keyword, p.m_nPrDate);
        case kw_prauth: return Value(keyword, p.m_nPrAuth);
        case kw_absw: return Value(keyword, frame.m_nWidth);
        case kw_absh: return Value(keyword, frame.m_nHeight);
        case kw_posx:
        case kw_posnegx: return Value(keyword, frame.m_nHPos);
        case kw_posy:
        case kw_posnegy: return Value(keyword, frame.m_nVPos);
        case kw_dropcapt: return Value(keyword, frame.m_nDropcapType);
        case kw_dropcapli: return Value(keyword, frame.m_nDropcapLines);
        case kw_dxfrtext: return Value(keyword, frame.m_nAllSpace);
        case kw_dfrmtxtx: return Value(keyword, frame.m_nHorSpace);
        case kw_dfrmtxty: return Value(keyword, frame.m_nVerSpace);
        case kw_itap:
            if (!keyword.hasParameter) break;
            // Nesting deeper than the reader builds tables for counts as the
            // deepest level.
            p.m_nItap = std::clamp<int32_t>(keyword.parameter, 0, RtfReader::kMaxTableLevel);
            return true;
        case kw_hyphpar: return Toggle(keyword, p.m_bHyphenation);
        case kw_contextualspace: return Toggle(keyword, p.m_bContextualSpacing);
        case kw_keep: return Toggle(keyword, p.m_bKeep);
        case kw_keepn: return Toggle(keyword, p.m_bKeepNext);
        case kw_pagebb: return Toggle(keyword, p.m_bPageBreakBefore);
        case kw_adjustright: return Toggle(keyword, p.m_bIndRightAuto);
        case kw_indmirror: return Toggle(keyword, p.m_bIndMirror);
        case kw_absnoovrlp: return Toggle(keyword, p.m_bNoOverlap);
        case kw_nowwrap: return Toggle(keyword, p.m_bNoWordWrap);
        case kw_abslock: return Toggle(keyword, frame.m_bLockAnchor);
        case kw_intbl:
            if (keyword.hasParameter && keyword.parameter == 0)
            {
                p.m_bInTable = 0;
                if (!IsSet(p.m_nItap)) p.m_nItap = 0;
            }
            else
            {
                p.m_bInTable = 1;
                if (!IsSet(p.m_nItap)) p.m_nItap = 1;
            }
            return true;
        case kw_sl:
            if (keyword.hasParameter)
            {
                p.m_nSpaceBetween = keyword.parameter;
                if (!IsSet(p.m_nSpaceMultiLine)) p.m_nSpaceMultiLine = 0;
            }
            return true;
        case kw_ls:
            if (keyword.hasParameter)
            {
                p.m_nListId = keyword.parameter;
                if (!IsSet(p.m_nListLevel)) p.m_nListLevel = 0;
            }
            return true;
        case kw_rtlpar: return Set(p.m_bRtl, 1);
        case kw_ltrpar: return Set(p.m_bRtl, 0);
        case kw_nosnaplinegrid: return Set(p.m_bSnapToGrid, keyword.hasParameter && keyword.parameter == 0 ? 1 : 0);
        case kw_qc: return Set(p.m_eAlign, 1);
        case kw_qj: return Set(p.m_eAlign, 2);
        case kw_ql: return Set(p.m_eAlign, 3);
        case kw_qr: return Set(p.m_eAlign, 4);
        case kw_qd: return Set(p.m_eAlign, 5);
        case kw_qk:
        {
            const int32_t n = keyword.hasParameter ? keyword.parameter : 0;
            if (n == 0) p.m_eAlign = 6;
            if (n == 10) p.m_eAlign = 7;
            if (n == 20) p.m_eAlign = 8;
            return true;
        }
        case kw_faauto: return Set(p.m_eFontAlign, 1);
        case kw_fahang: return Set(p.m_eFontAlign, 2);
        case kw_facenter: return Set(p.m_eFontAlign, 3);
        case kw_faroman: return Set(p.m_eFontAlign, 4);
        case kw_favar: return Set(p.m_eFontAlign, 5);
        case kw_fafixed: return Set(p.m_eFontAlign, 6);
        case kw_phmrg: return Set(frame.m_eHRef, 1);
        case kw_phpg: return Set(frame.m_eHRef, 2);
        case kw_phcol: return Set(frame.m_eHRef, 3);
        case kw_posxc: return Set(frame.m_eHPos, 1);
        case kw_posxi: return Set(frame.m_eHPos, 2);
        case kw_posxo: return Set(frame.m_eHPos, 3);
        case kw_posxl: return Set(frame.m_eHPos, 4);
        case kw_posxr: return Set(frame.m_eHPos, 5);
        case kw_pvmrg: return Set(frame.m_eVRef, 1);
        case kw_pvpg: return Set(frame.m_eVRef, 2);
        case kw_pvpara: return Set(frame.m_eVRef, 3);
        case kw_posyt: return Set(frame.m_eVPos, 1);
        case kw_posyil: return Set(frame.m_eVPos, 2);
        case kw_posyb: return Set(frame.m_eVPos, 3);
        case kw_posyc: return Set(frame.m_eVPos, 4);
        case kw_posyin: return Set(frame.m_eVPos, 5);
        case kw_posyout: return Set(frame.m_eVPos, 6);
        case kw_wrapdefault: return Set(frame.m_eWrap, 1);
        case kw_wraparound: return Set(frame.m_eWrap, 2);
        case kw_wraptight: return Set(frame.m_eWrap, 3);
        case kw_wrapthrough: return Set(frame.m_eWrap, 4);
        case kw_frmtxlrtb: return Set(p.m_eTextFollow, 1);
        case kw_frmtxtbrl: return Set(p.m_eTextFollow, 2);
        case kw_frmtxbtlr: return Set(p.m_eTextFollow, 3);
        case kw_frmtxlrtbv: return Set(p.m_eTextFollow, 4);
        case kw_frmtxtbrlv: return Set(p.m_eTextFollow, 5);
        default: break;
    }
    return ExecuteParagraphShadingCommand(keyword, p.m_oShading);
}

// ---- borders and table shading ----------------------------------------------------------------

bool ExecuteBorderCommand(const RtfKeyword& keyword, RtfBorder& border)
{
    switch (keyword.id)
    {
        case kw_brdrnil: return Set(border.m_eType, 0);
        case kw_brdrs: return Set(border.m_eType, 1);
        case kw_brdrth: return Set(border.m_eType, 2);
        case kw_brdrsh: return Set(border.m_eType, 3);
        case kw_brdrdb: return Set(border.m_eType, 4);
        case kw_brdrdot: return Set(border.m_eType, 5);
        case kw_brdrdash: return Set(border.m_eType, 6);
        case kw_brdrhair: return Set(border.m_eType, 7);
        case kw_brdrdashsm: return Set(border.m_eType, 8);
        case kw_brdrdashd: return Set(border.m_eType, 9);
        case kw_brdrdashdd: return Set(border.m_eType, 10);
        case kw_brdrdashdot:
        case kw_brdrdashdotdot: return Set(border.m_eType, 11);
        case kw_brdrinset: return Set(border.m_eType, 12);
        case kw_brdrnone:
        case kw_brdrn: return Set(border.m_eType, 13);
        case kw_brdroutset: return Set(border.m_eType, 14);
        case kw_brdrtriple: return Set(border.m_eType, 15);
        case kw_brdrtnthsg: return Set(border.m_eType, 16);
        case kw_brdrthtnsg: return Set(border.m_eType, 17);
        case kw_brdrtnthtnsg: return Set(border.m_eType, 18);
        case kw_brdrtnthmg: return Set(border.m_eType, 19);
        case kw_brdrthtnmg: return Set(border.m_eType, 20);
        case kw_brdrtnthtnmg: return Set(border.m_eType, 21);
        case kw_brdrtnthlg: return Set(border.m_eType, 22);
        case kw_brdrthtnlg: return Set(border.m_eType, 23);
        case kw_brdrtnthtnlg: return Set(border.m_eType, 24);
        case kw_brdrwavy: return Set(border.m_eType, 25);
        case kw_brdrwavydb: return Set(border.m_eType, 26);
        case kw_brdrdashdotstr: return Set(border.m_eType, 27);
        case kw_brdremboss: return Set(border.m_eType, 28);
        case kw_brdrengrave: return Set(border.m_eType, 29);
        case kw_brdrw:
        case kw_brsp:
        case kw_brdrcf:
            if (keyword.hasParameter)
            {
                if (keyword.id == kw_brdrw)
                    border.m_nWidth = keyword.parameter;
                else if (keyword.id == kw_brsp)
                    border.m_nSpace = keyword.parameter;
                else
                    border.m_nColor = keyword.parameter;
                if (border.m_eType == 0) border.m_eType = 1;
            }
            return true;
        default: return false;
    }
}

bool ExecuteRowShadingCommand(const RtfKeyword& keyword, RtfShading& shading)
{
    switch (keyword.id)
    {
        case kw_trbghoriz: return Set(shading.m_eType, 1);
        case kw_trbgvert: return Set(shading.m_eType, 2);
        case kw_trbgfdiag: return Set(shading.m_eType, 3);
        case kw_trbgbdiag: return Set(shading.m_eType, 4);
        case kw_trbgcross: return Set(shading.m_eType, 5);
        case kw_trbgdcross: return Set(shading.m_eType, 6);
        case kw_trbgdkhor: return Set(shading.m_eType, 7);
        case kw_trbgdkvert: return Set(shading.m_eType, 8);
        case kw_trbgdkfdiag: return Set(shading.m_eType, 9);
        case kw_trbgdkbdiag: return Set(shading.m_eType, 10);
        case kw_trbgdkcross: return Set(shading.m_eType, 11);
        case kw_trbgdkdcross: return Set(shading.m_eType, 12);
        case kw_trcfpat: return Value(keyword, shading.m_nForeColor);
        case kw_trcbpat: return Value(keyword, shading.m_nBackColor);
        case kw_trshdng: return Value(keyword, shading.m_nValue);
        default: return false;
    }
}

bool ExecuteCellShadingCommand(RtfReader& reader, const RtfKeyword& keyword, RtfShading& shading)
{
    switch (keyword.id)
    {
        case kw_clshdrawnil: return Set(shading.m_eType, 13);
        // The horizontal pattern is read as well, so that what the RTF writer
        // writes for it comes back.
        case kw_rawclbghoriz:
        case kw_clbghoriz:
        case kw_tsbghoriz: return Set(shading.m_eType, 1);
        case kw_rawclbgvert:
        case kw_clbgvert:
        case kw_tsbgvert: return Set(shading.m_eType, 2);
        case kw_rawclbgfdiag:
        case kw_clbgfdiag:
        case kw_tsbgfdiag: return Set(shading.m_eType, 3);
        case kw_rawclbgbdiag:
        case kw_clbgbdiag:
        case kw_tsbgbdiag: return Set(shading.m_eType, 4);
        case kw_rawclbgcross:
        case kw_clbgcross:
        case kw_tsbgcross: return Set(shading.m_eType, 5);
        case kw_rawclbgdcross:
        case kw_clbgdcross:
        case kw_tsbgdcross: return Set(shading.m_eType, 6);
        case kw_rawclbgdkhor:
        case kw_clbgdkhor:
        case kw_tsbgdkhor: return Set(shading.m_eType, 7);
        case kw_rawclbgdkvert:
        case kw_clbgdkvert:
        case kw_tsbgdkvert: return Set(shading.m_eType, 8);
        case kw_rawclbgdkfdiag:
        case kw_clbgdkfdiag:
        case kw_tsbgdkfdiag: return Set(shading.m_eType, 9);
        case kw_rawclbgdkbdiag:
        case kw_clbgdkbdiag:
        case kw_tsbgdkbdiag: return Set(shading.m_eType, 10);
        case kw_rawclbgdkcross:
        case kw_clbgdkcross:
        case kw_tsbgdkcross: return Set(shading.m_eType, 11);
        case kw_rawclbgdkdcross:
        case kw_clbgdkdcross:
        case kw_tsbgdkdcross: return Set(shading.m_eType, 12);
        case kw_clcfpat:
        case kw_clcfpatraw:
        case kw_tscellcfpat: return Value(keyword, shading.m_nForeColor);
        case kw_clcbpat:
        case kw_clcbpatraw:
        case kw_tscellcbpat: return Value(keyword, shading.m_nBackColor);
        case kw_clshdng:
            (void)Value(keyword, shading.m_nValue);
            reader.State().m_oCellProp.m_nShadingSource = 1;
            return true;
        case kw_clshdngraw:
            (void)Value(keyword, shading.m_nValue);
            reader.State().m_oCellProp.m_nShadingSource = 2;
            return true;
        case kw_tscellpct: return Value(keyword, shading.m_nValue);
        default: return false;
    }
}

// ---- rows and cells -----------------------------------------------------------------------------

bool ExecuteCellPropertyCommand(RtfDocument&, RtfReader& reader, const RtfKeyword& keyword, RtfCellProperty* target)
{
    if (!target) return false;
    RtfCellProperty& c = *target;
    switch (keyword.id)
    {
        case kw_clmgf: return Toggle(keyword, c.m_bMergeFirst);
        case kw_clmrg: return Toggle(keyword, c.m_bMerge);
        case kw_clvmgf: return Toggle(keyword, c.m_bMergeFirstVertical);
        case kw_clvmrg: return Toggle(keyword, c.m_bMergeVertical);
        case kw_clFitText: return Toggle(keyword, c.m_bFitText);
        case kw_clNoWrap: return Toggle(keyword, c.m_bNoWrap);
        // The cell padding keywords exchange left and top.
        case kw_clpadft: return Value(keyword, c.m_nPaddingLeftUnits);
        case kw_clpadt: return Value(keyword, c.m_nPaddingLeft);
        case kw_clpadfl: return Value(keyword, c.m_nPaddingTopUnits);
        case kw_clpadl: return Value(keyword, c.m_nPaddingTop);
        case kw_clpadfr: return Value(keyword, c.m_nPaddingRightUnits);
        case kw_clpadr: return Value(keyword, c.m_nPaddingRight);
        case kw_clpadfb: return Value(keyword, c.m_nPaddingBottomUnits);
        case kw_clpadb: return Value(keyword, c.m_nPaddingBottom);
        case kw_clspfl: return Value(keyword, c.m_nSpacingLeftUnits);
        case kw_clspl: return Value(keyword, c.m_nSpacingLeft);
        case kw_clspft: return Value(keyword, c.m_nSpacingTopUnits);
        case kw_clspt: return Value(keyword, c.m_nSpacingTop);
        case kw_clspfr: return Value(keyword, c.m_nSpacingRightUnits);
        case kw_clspr: return Value(keyword, c.m_nSpacingRight);
        case kw_clspfb: return Value(keyword, c.m_nSpacingBottomUnits);
        case kw_clspb: return Value(keyword, c.m_nSpacingBottom);
        case kw_clftsWidth:
            if (keyword.hasParameter && keyword.parameter >= 0 && keyword.parameter <= 3)
                c.m_eWidthUnits = keyword.parameter;
            return true;
        case kw_clwWidth: return Value(keyword, c.m_nWidth);
        case kw_clhidemark: return Toggle(keyword, c.m_bHideCellEnd);
        case kw_clvertalt:
        case kw_tsvertalt: return Set(c.m_eAlign, 1);
        case kw_clvertalc:
        case kw_tsvertalc: return Set(c.m_eAlign, 2);
        case kw_clvertalb:
        case kw_tsvertalb: return Set(c.m_eAlign, 3);
        case kw_cltxlrtb: return Set(c.m_eTextFlow, 1);
        case kw_cltxtbrl: return Set(c.m_eTextFlow, 2);
        case kw_cltxbtlr: return Set(c.m_eTextFlow, 3);
        case kw_cltxlrtbv: return Set(c.m_eTextFlow, 4);
        case kw_cltxtbrlv: return Set(c.m_eTextFlow, 5);
        case kw_tscellpaddfl: return Value(keyword, c.m_nPaddingLeftUnits);
        case kw_tscellpaddl: return Value(keyword, c.m_nPaddingLeft);
        case kw_tscellpaddft: return Value(keyword, c.m_nPaddingTopUnits);
        case kw_tscellpaddt: return Value(keyword, c.m_nPaddingTop);
        case kw_tscellpaddfr: return Value(keyword, c.m_nPaddingRightUnits);
        case kw_tscellpaddr: return Value(keyword, c.m_nPaddingRight);
        case kw_tscellpaddfb: return Value(keyword, c.m_nPaddingBottomUnits);
        case kw_tscellpaddb: return Value(keyword, c.m_nPaddingBottom);
        case kw_tsnowrap: return Toggle(keyword, c.m_bNoWrap);
        default: break;
    }
    return ExecuteCellShadingCommand(reader, keyword, c.m_oShading);
}

bool ExecuteRowPropertyCommand(RtfDocument&, RtfReader&, const RtfKeyword& keyword, RtfRowProperty* target)
{
    if (!target) return false;
    RtfRowProperty& r = *target;
    switch (keyword.id)
    {
        case kw_trowd:
        case kw_nesttableprops: r.SetDefault(); return true;
        case kw_irow: return Value(keyword, r.m_nIndex);
        case kw_irowband: return Value(keyword, r.m_nBandIndex);
        case kw_lastrow: return Toggle(keyword, r.m_bLastRow);
        case kw_trhdr: return Toggle(keyword, r.m_bIsHeader);
        case kw_trkeep:
        case kw_trkeepfollow: return Toggle(keyword, r.m_bKeep);
        case kw_trql: return Set(r.m_eJust, 1);
        case kw_trqr: return Set(r.m_eJust, 2);
        case kw_trqc: return Set(r.m_eJust, 3);
        case kw_trrh: return Value(keyword, r.m_nHeight);
        case kw_trftsWidth: return Value(keyword, r.m_eWidthUnits);
        case kw_trwWidth: return Value(keyword, r.m_nWidth);
        case kw_trftsWidthB: return Value(keyword, r.m_eWidthBeforeUnits);
        case kw_trwWidthB: return Value(keyword, r.m_nWidthBefore);
        case kw_trftsWidthA: return Value(keyword, r.m_eWidthAfterUnits);
        case kw_trwWidthA: return Value(keyword, r.m_nWidthAfter);
        case kw_taprtl: return Toggle(keyword, r.m_bBidi);
        case kw_trautofit: return Value(keyword, r.m_nAutoFit);
        case kw_trgaph: return Value(keyword, r.m_nSpaceBetweenCells);
        case kw_tblind: return Value(keyword, r.m_nInd);
        case kw_tblindtype: return Value(keyword, r.m_nIndUnits);
        case kw_tdfrmtxtLeft: return Value(keyword, r.m_nWrapLeft);
        case kw_tdfrmtxtRight: return Value(keyword, r.m_nWrapRight);
        case kw_tdfrmtxtTop: return Value(keyword, r.m_nWrapTop);
        case kw_tdfrmtxtBottom: return Value(keyword, r.m_nWrapBottom);
        case kw_tabsnoovrlp: return Toggle(keyword, r.m_bNoOverlap);
        case kw_tphmrg: return Set(r.m_eHRef, 1);
        case kw_tphpg: return Set(r.m_eHRef, 2);
        case kw_tphcol: return Set(r.m_eHRef, 3);
        case kw_tposx:
        case kw_tposnegx: return Value(keyword, r.m_nHPos);
        case kw_tposxc: return Set(r.m_eHPos, 1);
        case kw_tposxi: return Set(r.m_eHPos, 2);
        case kw_tposxo: return Set(r.m_eHPos, 3);
        case kw_tposxl: return Set(r.m_eHPos, 4);
        case kw_tposxr: return Set(r.m_eHPos, 5);
        case kw_tpvmrg: return Set(r.m_eVRef, 1);
        case kw_tpvpg: return Set(r.m_eVRef, 2);
        case kw_tpvpara: return Set(r.m_eVRef, 3);
        case kw_tposy:
        case kw_tposnegy: return Value(keyword, r.m_nVPos);
        case kw_tposyt: return Set(r.m_eVPos, 1);
        case kw_tposyil: return Set(r.m_eVPos, 2);
        case kw_tposyb: return Set(r.m_eVPos, 3);
        case kw_tposyc: return Set(r.m_eVPos, 4);
        case kw_tposyin: return Set(r.m_eVPos, 5);
        case kw_tposyout: return Set(r.m_eVPos, 6);
        case kw_trleft:
            if (keyword.hasParameter)
            {
                r.m_nLeft = keyword.parameter;
                if (!IsSet(r.m_nInd))
                {
                    r.m_nInd = keyword.parameter;
                    if (!IsSet(r.m_nIndUnits)) r.m_nIndUnits = 3;
                }
            }
            return true;
        case kw_trpaddb: return Value(keyword, r.m_nDefCellMarBottom);
        case kw_trpaddl: return Value(keyword, r.m_nDefCellMarLeft);
        case kw_trpaddr: return Value(keyword, r.m_nDefCellMarRight);
        case kw_trpaddt: return Value(keyword, r.m_nDefCellMarTop);
        case kw_trpaddfb: return Value(keyword, r.m_nDefCellMarBottomUnits);
        case kw_trpaddfl: return Value(keyword, r.m_nDefCellMarLeftUnits);
        case kw_trpaddfr: return Value(keyword, r.m_nDefCellMarRightUnits);
        case kw_trpaddft: return Value(keyword, r.m_nDefCellMarTopUnits);
        case kw_trspdb: return Value(keyword, r.m_nDefCellSpBottom);
        case kw_trspdl: return Value(keyword, r.m_nDefCellSpLeft);
        case kw_trspdr: return Value(keyword, r.m_nDefCellSpRight);
        case kw_trspdt: return Value(keyword, r.m_nDefCellSpTop);
        case kw_trspdfb: return Value(keyword, r.m_nDefCellSpBottomUnits);
        case kw_trspdfl: return Value(keyword, r.m_nDefCellSpLeftUnits);
        case kw_trspdfr: return Value(keyword, r.m_nDefCellSpRightUnits);
        case kw_trspdft: return Value(keyword, r.m_nDefCellSpTopUnits);
        case kw_ts: return Value(keyword, r.m_nStyle);
        case kw_tbllkhdrrows: return Toggle(keyword, r.m_bAutoFirstRow);
        case kw_tbllklastrow: return Toggle(keyword, r.m_bAutoLastRow);
        case kw_tbllkhdrcols: return Toggle(keyword, r.m_bAutoFirstCol);
        case kw_tbllklastcol: return Toggle(keyword, r.m_bAutoLastCol);
        case kw_tbllknorowband: return Toggle(keyword, r.m_bAutoNoRowBand);
        case kw_tbllknocolband: return Toggle(keyword, r.m_bAutoNoColBand);
        case kw_tscbandsh: return Value(keyword, r.m_nRowBandSize);
        case kw_tscbandsv: return Value(keyword, r.m_nColBandSize);
        case kw_trdate: return Value(keyword, r.m_nTrDate);
        case kw_trauth: return Value(keyword, r.m_nTrAuth);
        case kw_rtlrow: return Set(r.m_bRtlRow, 1);
        case kw_ltrrow: return Set(r.m_bRtlRow, 0);
        default: return false;
    }
}
