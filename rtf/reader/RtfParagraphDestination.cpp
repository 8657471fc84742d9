// The paragraph-content destination: text, paragraphs, table assembly by
// nesting levels, special characters and inline objects.
#include "rtf/reader/RtfReaders.h"

namespace
{
    // Cell definitions of one row and tab stops of one paragraph the reader
    // keeps; more are ignored (group states copy them on every "{").
    constexpr int kMaxCellDefinitions = 256;
    constexpr size_t kMaxTabs = 256;

    // Whether an old-style list carries numbering at all.
    bool HasNumbering(const RtfOldList& list)
    {
        return list.m_eLevelType != 0 || IsSet(list.m_nLs) || IsSet(list.m_nIlvl) ||
               (list.m_oLevelText && list.m_oLevelText->GetCount() > 0) ||
               (list.m_oText && list.m_oText->GetCount() > 0);
    }
}

RtfParagraphPropDestination::RtfParagraphPropDestination()
    : m_oCurParagraph(std::make_shared<RtfParagraph>()), m_oTextItems(std::make_shared<TextItemContainer>())
{
}

void RtfParagraphPropDestination::AddText(RtfDocument&, RtfReader& reader, const std::wstring& text)
{
    m_bPar = false;
    auto run = std::make_shared<RtfChar>();
    run->m_sText = text;
    run->m_oProperty = reader.State().m_oCharProp;
    run->m_bEscapeText = 1;
    m_oCurParagraph->AddItem(run);
}

void RtfParagraphPropDestination::EndParagraph(RtfReader& reader, bool cellEnd, bool rowEnd)
{
    RtfReader::ReaderState& state = reader.State();
    m_oCurParagraph->m_oProperty = state.m_oParagraphProp;
    if (HasNumbering(state.m_oOldListBeingRead))
        m_oCurParagraph->m_pOldList = std::make_shared<RtfOldList>(state.m_oOldListBeingRead);
    m_oCurParagraph->m_oProperty.m_oCharProperty = state.m_oCharProp;
    AddItem(m_oCurParagraph, reader, cellEnd, rowEnd);
    m_oCurParagraph = std::make_shared<RtfParagraph>();
}

void RtfParagraphPropDestination::Finalize(RtfReader& reader)
{
    if (m_bPar)
    {
        if (!m_aRows.empty() || !m_aCells.empty()) AddItem(m_oCurParagraph, reader, false, false);
        return;
    }
    RtfReader::ReaderState& state = reader.State();
    m_oCurParagraph->m_oProperty = state.m_oParagraphProp;
    if (HasNumbering(state.m_oOldListBeingRead))
        m_oCurParagraph->m_pOldList = std::make_shared<RtfOldList>(state.m_oOldListBeingRead);
    m_oCurParagraph->m_oProperty.m_oCharProperty = state.m_oCharProp;
    m_oCurParagraph->m_oProperty.m_bInTable = RtfUndefined;
    AddItem(m_oCurParagraph, reader, false, false);
    m_oCurParagraph = std::make_shared<RtfParagraph>();
}

RtfTablePtr RtfParagraphPropDestination::CloseTable(int32_t level)
{
    auto table = std::make_shared<RtfTable>();
    table->m_oProperty = static_cast<const RtfTableProperty&>(m_oCurRowProperty);
    while (!m_aRows.empty() && m_aRowItaps.back() == level)
    {
        table->InsertItem(m_aRows.back(), 0);
        m_aRows.pop_back();
        m_aRowItaps.pop_back();
    }
    table->CalculateGrid();
    return table;
}

void RtfParagraphPropDestination::AddItem(const RtfParagraphPtr& paragraph, RtfReader& reader, bool cellEnd,
                                          bool rowEnd)
{
    const RtfParagraphProperty& props = paragraph->m_oProperty;
    int32_t level = props.m_nItap;
    if (props.m_bInTable == 1 && !IsSet(level)) level = 1;
    const bool tableParagraph = props.m_bInTable == 1 && level != 0 && (!IsSet(m_nTargetItap) || level > m_nTargetItap);

    if (!tableParagraph)
    {
        if (m_nCurItap > 0)
        {
            if (rowEnd) EndRow(reader);
            RtfTablePtr table = CloseTable(m_nCurItap);
            m_aCellItems.clear();
            m_aItaps.clear();
            m_aCells.clear();
            m_aCellItaps.clear();
            m_aRows.clear();
            m_aRowItaps.clear();
            // A table without rows is not kept.
            if (table->GetCount() > 0) m_oTextItems->AddItem(table);
        }
        m_oTextItems->AddItem(paragraph);
        m_nCurItap = IsSet(level) ? level : 0;
        return;
    }

    if (m_nCurItap > level)
    {
        RtfTablePtr table = CloseTable(m_nCurItap);
        if (table->GetCount() > 0)
        {
            m_aCellItems.push_back(table);
            m_aItaps.push_back(level);
        }
    }
    m_nCurItap = level;
    if (rowEnd)
        EndRow(reader);
    else
    {
        m_aCellItems.push_back(paragraph);
        m_aItaps.push_back(m_nCurItap);
        if (cellEnd)
        {
            auto cell = std::make_shared<RtfTableCell>();
            while (!m_aCellItems.empty() && m_aItaps.back() == m_nCurItap)
            {
                cell->InsertItem(m_aCellItems.back(), 0);
                m_aCellItems.pop_back();
                m_aItaps.pop_back();
            }
            m_aCells.push_back(cell);
            m_aCellItaps.push_back(m_nCurItap);
        }
    }
    m_oCurRowProperty = reader.State().m_oRowProp;
}

void RtfParagraphPropDestination::EndRow(RtfReader& reader)
{
    auto row = std::make_shared<RtfTableRow>();
    row->m_oProperty = reader.State().m_oRowProp;
    while (!m_aCells.empty() && m_aCellItaps.back() == m_nCurItap)
    {
        row->InsertItem(m_aCells.back(), 0);
        m_aCells.pop_back();
        m_aCellItaps.pop_back();
    }
    const int count = std::min(row->GetCount(), row->m_oProperty.m_aCells.GetCount());
    for (int i = 0; i < count; ++i)
        (*row)[i]->m_oProperty = row->m_oProperty.m_aCells[i];
    m_aRows.push_back(row);
    m_aRowItaps.push_back(m_nCurItap);
}

RtfBorder* RtfParagraphPropDestination::BorderOfTarget(RtfReader& reader)
{
    RtfReader::ReaderState& state = reader.State();
    switch (m_nBorderTarget)
    {
        case bt_par_top: return &state.m_oParagraphProp.m_oBorderTop;
        case bt_par_left: return &state.m_oParagraphProp.m_oBorderLeft;
        case bt_par_bottom: return &state.m_oParagraphProp.m_oBorderBottom;
        case bt_par_right: return &state.m_oParagraphProp.m_oBorderRight;
        case bt_par_box: return &state.m_oParagraphProp.m_oBorderBox;
        case bt_par_bar: return &state.m_oParagraphProp.m_oBorderBar;
        case bt_cell_left: return &state.m_oCellProp.m_oBorderLeft;
        case bt_cell_top: return &state.m_oCellProp.m_oBorderTop;
        case bt_cell_right: return &state.m_oCellProp.m_oBorderRight;
        case bt_cell_bottom: return &state.m_oCellProp.m_oBorderBottom;
        case bt_cell_diag_lr: return &state.m_oCellProp.m_oBorderDiagonalLR;
        case bt_cell_diag_rl: return &state.m_oCellProp.m_oBorderDiagonalRL;
        case bt_row_left: return &state.m_oRowProp.m_oBorderLeft;
        case bt_row_top: return &state.m_oRowProp.m_oBorderTop;
        case bt_row_right: return &state.m_oRowProp.m_oBorderRight;
        case bt_row_bottom: return &state.m_oRowProp.m_oBorderBottom;
        case bt_row_vert: return &state.m_oRowProp.m_oBorderVert;
        case bt_row_hor: return &state.m_oRowProp.m_oBorderHor;
        default: return nullptr;
    }
}

void RtfParagraphPropDestination::AddCodePageCharacter(RtfDocument& document, RtfReader& reader,
                                                       RtfAbstractReader& caller, uint8_t ansiByte, uint8_t macByte)
{
    // A font missing from the font table takes the ANSI byte (the character
    // is not dropped).
    bool mac = false;
    if (const RtfFont* font = document.m_oFontTable.FindById(reader.State().m_oCharProp.m_nFont))
    {
        if (IsSet(font->m_nCharset))
            mac = (font->m_nCharset >= 77 && font->m_nCharset <= 81) ||
                  (font->m_nCharset >= 83 && font->m_nCharset <= 89);
        else if (IsSet(font->m_nCodePage))
        {
            const int32_t cp = font->m_nCodePage;
            mac = (cp >= 10000 && cp <= 10008) || cp == 10021 || cp == 10029 || cp == 10081;
        }
    }
    const char byte = static_cast<char>(mac ? macByte : ansiByte);
    const std::wstring text = caller.DecodeText(document, reader, std::string_view(&byte, 1));
    if (!text.empty()) AddText(document, reader, text);
}

bool RtfParagraphPropDestination::ExecuteInlineObject(RtfDocument& document, RtfReader& reader,
                                                      RtfAbstractReader& caller, const RtfKeyword& keyword,
                                                      bool& consumed)
{
    consumed = true;
    RtfReader::ReaderState& state = reader.State();
    switch (keyword.id)
    {
        case kw_mmath:
        {
            auto math = std::make_shared<RtfMath>();
            RtfMathReader mathReader(*math);
            (void)caller.StartSubReader(mathReader, document, reader);
            m_oCurParagraph->AddItem(math);
            return true;
        }
        case kw_shp:
        case kw_do:
        case kw_shppict:
        case kw_pict:
        case kw_shpgrp:
        {
            const RtfKeywordId id = keyword.id;
            auto shape = std::make_shared<RtfShape>();
            shape->m_oCharProperty = state.m_oCharProp;
            if (id == kw_shp)
            {
                RtfShapeReader shapeReader(*shape);
                (void)caller.StartSubReader(shapeReader, document, reader);
            }
            else if (id == kw_do)
            {
                RtfOldShapeReader shapeReader(*shape);
                (void)caller.StartSubReader(shapeReader, document, reader);
            }
            else if (id == kw_shppict)
            {
                RtfShppictReader shapeReader(*shape);
                (void)caller.StartSubReader(shapeReader, document, reader);
            }
            else if (id == kw_pict)
            {
                shape->m_eAnchorTypeShape = 1;
                shape->Prop(ShapeProp::shapeType) = 75;
                shape->Prop(ShapeProp::shpwr) = 3;
                shape->Prop(ShapeProp::posrelh) = 3;
                shape->Prop(ShapeProp::posrelv) = 3;
                shape->Prop(ShapeProp::posh) = 0;
                shape->Prop(ShapeProp::posv) = 0;
                shape->m_oPicture = std::make_shared<RtfPicture>();
                RtfPictureReader pictureReader(reader, *shape);
                (void)caller.StartSubReader(pictureReader, document, reader);
            }
            else
            {
                shape->m_bIsGroup = 1;
                shape->Prop(ShapeProp::shapeType) = 1;
                RtfShapeGroupReader groupReader(*shape);
                (void)caller.StartSubReader(groupReader, document, reader);
            }
            if (shape->IsValid()) m_oCurParagraph->AddItem(shape);
            return true;
        }
        case kw_field:
        {
            auto field = std::make_shared<RtfField>();
            RtfFieldReader fieldReader(*field);
            (void)caller.StartSubReader(fieldReader, document, reader);
            if (field->IsValid()) m_oCurParagraph->AddItem(field);
            return true;
        }
        case kw_object:
        {
            auto ole = std::make_shared<RtfOle>();
            ole->m_oCharProperty = state.m_oCharProp;
            RtfOleReader oleReader(*ole);
            (void)caller.StartSubReader(oleReader, document, reader);
            if (ole->IsValid()) m_oCurParagraph->AddItem(ole);
            return true;
        }
        case kw_bkmkstart:
        {
            auto bookmark = std::make_shared<RtfBookmarkStart>();
            RtfBookmarkStartReader bookmarkReader(*bookmark);
            (void)caller.StartSubReader(bookmarkReader, document, reader);
            m_oCurParagraph->AddItem(bookmark);
            return true;
        }
        case kw_bkmkend:
        {
            auto bookmark = std::make_shared<RtfBookmarkEnd>();
            RtfBookmarkEndReader bookmarkReader(*bookmark);
            (void)caller.StartSubReader(bookmarkReader, document, reader);
            m_oCurParagraph->AddItem(bookmark);
            return true;
        }
        case kw_atrfstart:
        case kw_atrfend:
        case kw_atnref:
        case kw_atnauthor:
        case kw_atnid:
        {
            int32_t kind = 1;
            switch (keyword.id)
            {
                case kw_atrfend: kind = 2; break;
                case kw_atnref: kind = 3; break;
                case kw_atnauthor: kind = 4; break;
                case kw_atnid: kind = 5; break;
                default: break;
            }
            auto element = std::make_shared<RtfAnnotElem>(kind);
            RtfAnnotElemReader elementReader(*element);
            (void)caller.StartSubReader(elementReader, document, reader);
            m_oCurParagraph->AddItem(element);
            return true;
        }
        case kw_annotation:
        {
            auto annotation = std::make_shared<RtfAnnotation>();
            RtfAnnotationReader annotationReader(*annotation);
            (void)caller.StartSubReader(annotationReader, document, reader);
            if (annotation->IsValid()) m_oCurParagraph->AddItem(annotation);
            return true;
        }
        case kw_footnote:
        {
            auto note = std::make_shared<RtfFootnote>();
            note->m_oCharProp = state.m_oCharProp;
            RtfFootnoteReader noteReader(*note);
            (void)caller.StartSubReader(noteReader, document, reader);
            if (note->IsValid()) m_oCurParagraph->AddItem(note);
            return true;
        }
        default: break;
    }
    consumed = false;
    return false;
}

bool RtfParagraphPropDestination::ExecuteCommand(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller,
                                                 const RtfKeyword& keyword)
{
    m_oReader = &reader;
    m_bPar = false;
    RtfReader::ReaderState& state = reader.State();

    if (keyword.id == kw_pard)
        state.m_oOldListBeingRead.SetDefault();
    else if (keyword.id == kw_tcelld)
        state.m_oCellProp.SetDefaultRtf();

    auto special = [&](int32_t kind)
    {
        auto character = std::make_shared<RtfCharSpecial>();
        character->m_eType = kind;
        character->m_oProperty = state.m_oCharProp;
        m_oCurParagraph->AddItem(character);
        return true;
    };
    auto setCondition = [&](int32_t RtfParagraphProperty::*paragraphFlag, int32_t RtfCellProperty::*cellFlag,
                            int32_t RtfRowProperty::*rowFlag)
    {
        const int32_t value = keyword.Toggle();
        state.m_oParagraphProp.*paragraphFlag = value;
        state.m_oCellProp.*cellFlag = value;
        state.m_oRowProp.*rowFlag = value;
        return true;
    };
    auto setTarget = [&](int32_t target)
    {
        m_nBorderTarget = target;
        return true;
    };

    switch (keyword.id)
    {
        case kw_par:
            m_bPar = true;
            EndParagraph(reader, false, false);
            return true;
        case kw_cell:
        case kw_nestcell:
        {
            RtfParagraphProperty& p = state.m_oParagraphProp;
            if (!IsSet(p.m_bInTable) && !IsSet(p.m_nItap))
            {
                p.m_bInTable = 1;
                p.m_nItap = 1;
            }
            if (p.m_bInTable == 1 && p.m_nItap == 0) p.m_nItap = 1;
            EndParagraph(reader, true, false);
            return true;
        }
        case kw_row:
        case kw_nestrow: EndParagraph(reader, false, true); return true;
        case kw_cellx:
            if (keyword.hasParameter)
            {
                state.m_oCellProp.m_nCellx = keyword.parameter;
                if (state.m_oRowProp.m_aCells.GetCount() < kMaxCellDefinitions)
                    state.m_oRowProp.m_aCells.AddItem(state.m_oCellProp);
                state.m_oCellProp.SetDefaultRtf();
            }
            return true;
        case kw_tldot: m_oCurTab.m_eLeader = 1; return true;
        case kw_tlmdot: m_oCurTab.m_eLeader = 2; return true;
        case kw_tlhyph: m_oCurTab.m_eLeader = 3; return true;
        case kw_tlul:
        case kw_tlth: m_oCurTab.m_eLeader = 4; return true;
        case kw_tqr: m_oCurTab.m_eKind = 2; return true;
        case kw_tqc: m_oCurTab.m_eKind = 3; return true;
        case kw_tqdec: m_oCurTab.m_eKind = 4; return true;
        case kw_tb:
        case kw_tx:
            if (keyword.hasParameter)
            {
                if (keyword.id == kw_tb) m_oCurTab.m_eKind = 5;
                m_oCurTab.m_nTab = keyword.parameter;
                std::vector<RtfTab>& tabs = state.m_oParagraphProp.m_oTabs.m_aTabs;
                if (!tabs.empty() && tabs.back().m_nTab > keyword.parameter) tabs.clear();
                if (tabs.size() < kMaxTabs) tabs.push_back(m_oCurTab);
                m_oCurTab.SetDefault();
            }
            return true;
        case kw_uc:
            if (keyword.hasParameter) state.m_nUnicodeSkipCount = keyword.parameter;
            return true;
        case kw_yts:
            if (keyword.hasParameter) state.m_oParagraphProp.m_nTableStyle = keyword.parameter;
            return true;
        case kw_tscfirstrow:
            return setCondition(&RtfParagraphProperty::m_bStyleFirstRow, &RtfCellProperty::m_bStyleFirstRow,
                                &RtfRowProperty::m_bStyleFirstRow);
        case kw_tsclastrow:
            return setCondition(&RtfParagraphProperty::m_bStyleLastRow, &RtfCellProperty::m_bStyleLastRow,
                                &RtfRowProperty::m_bStyleLastRow);
        case kw_tscfirstcol:
            return setCondition(&RtfParagraphProperty::m_bStyleFirstCol, &RtfCellProperty::m_bStyleFirstCol,
                                &RtfRowProperty::m_bStyleFirstCol);
        case kw_tsclastcol:
            return setCondition(&RtfParagraphProperty::m_bStyleLastCol, &RtfCellProperty::m_bStyleLastCol,
                                &RtfRowProperty::m_bStyleLastCol);
        case kw_tscbandhorzodd:
            return setCondition(&RtfParagraphProperty::m_bStyleOddRowBand, &RtfCellProperty::m_bStyleOddRowBand,
                                &RtfRowProperty::m_bStyleOddRowBand);
        case kw_tscbandhorzeven:
            return setCondition(&RtfParagraphProperty::m_bStyleEvenRowBand, &RtfCellProperty::m_bStyleEvenRowBand,
                                &RtfRowProperty::m_bStyleEvenRowBand);
        case kw_tscbandvertodd:
            return setCondition(&RtfParagraphProperty::m_bStyleOddColBand, &RtfCellProperty::m_bStyleOddColBand,
                                &RtfRowProperty::m_bStyleOddColBand);
        case kw_tscbandverteven:
            return setCondition(&RtfParagraphProperty::m_bStyleEvenColBand, &RtfCellProperty::m_bStyleEvenColBand,
                                &RtfRowProperty::m_bStyleEvenColBand);
        case kw_tscnwcell:
            return setCondition(&RtfParagraphProperty::m_bStyleNWCell, &RtfCellProperty::m_bStyleNWCell,
                                &RtfRowProperty::m_bStyleNWCell);
        case kw_tscnecell:
            return setCondition(&RtfParagraphProperty::m_bStyleNECell, &RtfCellProperty::m_bStyleNECell,
                                &RtfRowProperty::m_bStyleNECell);
        case kw_tscswcell:
            return setCondition(&RtfParagraphProperty::m_bStyleSWCell, &RtfCellProperty::m_bStyleSWCell,
                                &RtfRowProperty::m_bStyleSWCell);
        case kw_tscsecell:
            return setCondition(&RtfParagraphProperty::m_bStyleSECell, &RtfCellProperty::m_bStyleSECell,
                                &RtfRowProperty::m_bStyleSECell);
        case kw_nonesttables:
        case kw_listtext:
        case kw_nonshppict: caller.SkipGroup(document, reader); return true;
        case kw_pntext:
            if (document.m_oListTable.GetCount() > 0)
            {
                caller.SkipGroup(document, reader);
                return true;
            }
            else
            {
                RtfParagraphReader textReader("pntext", reader);
                (void)caller.StartSubReader(textReader, document, reader);
                const TextItemContainerPtr& items = textReader.m_oParPropDest.m_oTextItems;
                if (items->GetCount() > 0 && (*items)[0] && (*items)[0]->ElementKind() == TYPE_RTF_PARAGRAPH)
                    reader.State().m_oOldListBeingRead.m_oText = std::static_pointer_cast<RtfParagraph>((*items)[0]);
                return true;
            }
        case kw_pn:
            if (document.m_oListTable.GetCount() > 0)
            {
                caller.SkipGroup(document, reader);
                return true;
            }
            else
            {
                RtfOldList list;
                RtfOldListReader listReader(list);
                (void)caller.StartSubReader(listReader, document, reader);
                RtfOldList& current = reader.State().m_oOldListBeingRead;
                current = list;
                for (const RtfOldListPtr& known : document.m_aOldLists)
                {
                    if (known->IsSameAs(current))
                    {
                        current.m_nLs = known->m_nLs;
                        current.m_nIlvl = known->m_nIlvl;
                        return true;
                    }
                }
                current.m_nLs = document.m_oIdCounters.m_nOldListId++;
                document.m_aOldLists.push_back(std::make_shared<RtfOldList>(current));
                return true;
            }
        // Special characters.
        case kw_chpgn: return special(RtfCharSpecial::rsc_chpgn);
        case kw_chftn:
            if (reader.m_nNoteKind == 1) return special(RtfCharSpecial::rsc_chftn);
            if (reader.m_nNoteKind == 2) return special(RtfCharSpecial::rsc_chftnEnd);
            return true;
        case kw_chftnsep: return special(RtfCharSpecial::rsc_chftnsep);
        case kw_chftnsepc: return special(RtfCharSpecial::rsc_chftnsepc);
        case kw_page: return special(RtfCharSpecial::rsc_page);
        case kw_column: return special(RtfCharSpecial::rsc_column);
        case kw_line: return special(RtfCharSpecial::rsc_line);
        case kw_softpage: return special(RtfCharSpecial::rsc_softpage);
        case kw_softcol: return special(RtfCharSpecial::rsc_softcol);
        case kw_softline: return special(RtfCharSpecial::rsc_softline);
        case kw_tab: return special(RtfCharSpecial::rsc_tab);
        case kw_emspace: return special(RtfCharSpecial::rsc_emspace);
        case kw_enspace: return special(RtfCharSpecial::rsc_enspace);
        case kw_qmspace: return special(RtfCharSpecial::rsc_qmspace);
        case kw_zwbo: return special(RtfCharSpecial::rsc_zwbo);
        case kw_zwnbo: return special(RtfCharSpecial::rsc_zwnbo);
        case kw_zwj: return special(RtfCharSpecial::rsc_zwj);
        case kw_zwnj: return special(RtfCharSpecial::rsc_zwnj);
        case kw_optHyphen: return special(RtfCharSpecial::rsc_OptHyphen);
        case kw_nbHyphen: return special(RtfCharSpecial::rsc_NonBrHyphen);
        case kw_nbSpace: return special(RtfCharSpecial::rsc_NonBrSpace);
        case kw_subEntry: return special(RtfCharSpecial::rsc_SubEntry);
        case kw_formula: return special(RtfCharSpecial::rsc_Formula);
        case kw_lbr:
            if (keyword.hasParameter)
            {
                auto character = std::make_shared<RtfCharSpecial>();
                character->m_nBreakClear = keyword.parameter;
                character->m_oProperty = state.m_oCharProp;
                m_oCurParagraph->AddItem(character);
            }
            return true;
        case kw_softlheight:
            if (keyword.hasParameter)
            {
                auto character = std::make_shared<RtfCharSpecial>();
                character->m_nRestart = keyword.parameter;
                character->m_oProperty = state.m_oCharProp;
                m_oCurParagraph->AddItem(character);
            }
            return true;
        case kw_emdash: AddCodePageCharacter(document, reader, caller, 0x97, 0xD0); return true;
        case kw_endash: AddCodePageCharacter(document, reader, caller, 0x96, 0xD1); return true;
        case kw_bullet: AddCodePageCharacter(document, reader, caller, 0x95, 0xA5); return true;
        case kw_lquote: AddCodePageCharacter(document, reader, caller, 0x91, 0xD4); return true;
        case kw_rquote: AddCodePageCharacter(document, reader, caller, 0x92, 0xD5); return true;
        case kw_ldblquote: AddCodePageCharacter(document, reader, caller, 0x93, 0xD2); return true;
        case kw_rdblquote: AddCodePageCharacter(document, reader, caller, 0x94, 0xD3); return true;
        // Tracked-change groups.
        case kw_oldcprops:
        {
            auto old = std::make_shared<RtfCharProperty>();
            RtfTrackerChangesReader changes(old);
            if (caller.StartSubReader(changes, document, reader)) reader.State().m_oCharProp.m_pOldCharProp = old;
            return true;
        }
        case kw_oldpprops:
        {
            auto old = std::make_shared<RtfParagraphProperty>();
            RtfTrackerChangesReader changes(old);
            if (caller.StartSubReader(changes, document, reader))
                reader.State().m_oParagraphProp.m_pOldParagraphProp = old;
            return true;
        }
        case kw_oldsprops:
        {
            auto old = std::make_shared<RtfSectionProperty>();
            RtfTrackerChangesReader changes(old);
            if (caller.StartSubReader(changes, document, reader)) reader.m_oSectionBeingRead.m_pOldSectionProp = old;
            return true;
        }
        case kw_oldtprops:
        {
            auto old = std::make_shared<RtfRowProperty>();
            RtfTrackerChangesReader changes(old);
            if (caller.StartSubReader(changes, document, reader)) reader.State().m_oRowProp.m_pOldRowProperty = old;
            return true;
        }
        // Border targets.
        case kw_chbrdr: return setTarget(bt_char);
        case kw_brdrt: return setTarget(bt_par_top);
        case kw_brdrl: return setTarget(bt_par_left);
        case kw_brdrb: return setTarget(bt_par_bottom);
        case kw_brdrr: return setTarget(bt_par_right);
        case kw_box: return setTarget(bt_par_box);
        case kw_brdrbar: return setTarget(bt_par_bar);
        case kw_clbrdrl: return setTarget(bt_cell_left);
        case kw_clbrdrt: return setTarget(bt_cell_top);
        case kw_clbrdrr: return setTarget(bt_cell_right);
        case kw_clbrdrb: return setTarget(bt_cell_bottom);
        case kw_cldglu:
        case kw_tsbrdrdgl: return setTarget(bt_cell_diag_lr);
        case kw_cldgll:
        case kw_tsbrdrdgr: return setTarget(bt_cell_diag_rl);
        case kw_trbrdrl:
        case kw_tsbrdrl: return setTarget(bt_row_left);
        case kw_trbrdrt:
        case kw_tsbrdrt: return setTarget(bt_row_top);
        case kw_trbrdrr:
        case kw_tsbrdrr: return setTarget(bt_row_right);
        case kw_trbrdrb:
        case kw_tsbrdrb: return setTarget(bt_row_bottom);
        case kw_trbrdrv:
        case kw_tsbrdrv: return setTarget(bt_row_vert);
        case kw_trbrdrh:
        case kw_tsbrdrh: return setTarget(bt_row_hor);
        default: break;
    }

    bool consumed = false;
    if (ExecuteInlineObject(document, reader, caller, keyword, consumed) || consumed) return true;

    RtfReader::ReaderState& current = reader.State();
    if (m_nBorderTarget >= bt_par_top)
        if (RtfBorder* border = BorderOfTarget(reader))
            if (ExecuteBorderCommand(keyword, *border)) return true;
    if (ExecuteRowShadingCommand(keyword, current.m_oRowProp.m_oShading)) return true;
    if (m_nBorderTarget == bt_char && ExecuteBorderCommand(keyword, current.m_oCharProp.m_oBorder)) return true;
    if (ExecuteRowPropertyCommand(document, reader, keyword, &current.m_oRowProp)) return true;
    if (ExecuteCellPropertyCommand(document, reader, keyword, &current.m_oCellProp)) return true;
    if (ExecuteParagraphPropertyCommand(document, reader, keyword, &current.m_oParagraphProp)) return true;
    return ExecuteCharPropertyCommand(document, reader, keyword, &current.m_oCharProp, true);
}

// ---- RtfParagraphReader --------------------------------------------------------------------

RtfParagraphReader::RtfParagraphReader(std::string keyword, RtfReader& reader) : m_sHeader(std::move(keyword))
{
    const int32_t itap = reader.State().m_oParagraphProp.m_nItap;
    if (IsSet(itap)) m_oParPropDest.m_nTargetItap = itap;
}

bool RtfParagraphReader::ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword)
{
    if (keyword.name == m_sHeader) return true;
    return m_oParPropDest.ExecuteCommand(document, reader, *this, keyword);
}

void RtfParagraphReader::ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text)
{
    m_oParPropDest.AddText(document, reader, text);
}

void RtfParagraphReader::ExitReader(RtfDocument&, RtfReader& reader) { m_oParPropDest.Finalize(reader); }
