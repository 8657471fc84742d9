#include "legacy/doc/mapping/Table.h"

#include <algorithm>
#include <set>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"

namespace DocFileFormat
{
    namespace
    {
        // The nesting depth a paragraph states, capped at the deepest table
        // level that is built (a damaged depth cannot drive the recursion).
        int32_t EffectiveDepth(const ParagraphTableInfo& info)
        {
            const uint32_t depth = static_cast<uint32_t>(info.iTap);
            return depth > static_cast<uint32_t>(kMaxTableDepth) ? kMaxTableDepth : static_cast<int32_t>(depth);
        }

        bool IsDefinitionOpcode(const SinglePropertyModifier& sprm)
        {
            return sprm.opcode == 0xD608 || (sprm.formatVersion > 0 && sprm.opcode == 190);
        }
    }

    void DocParagraph::Convert(DocumentMapping* mapping)
    {
        if (mapping && mapping->ConvertParagraphAt(cpStart) < 0) mapping->Writer().WriteRaw("<w:p/>");
    }

    Table::Table(DocumentMapping* mapping, int32_t start, int32_t tableDepth)
        : cpStart(start), cpEnd(start), depth(tableDepth), m_mapping(mapping)
    {
        if (!mapping || !mapping->Document()) return;
        WordDocument* document = mapping->Document();
        const ParagraphPropertyExceptions* saved = mapping->CurrentPapx();
        const int32_t textLength = static_cast<int32_t>(document->text.size());
        if (start < 0 || start >= textLength || document->FcAtCp(start) < 0) return;

        TableRow row;
        TableCell cell;
        cell.depth = depth;
        int32_t p = start;
        int32_t c = start;
        while (true)
        {
            if (c >= textLength || document->FcAtCp(c) < 0) break;
            ParagraphTableInfo info(mapping->PapxAtCp(c));
            if (EffectiveDepth(info) > depth)
            {
                auto nested = std::make_unique<Table>(mapping, c, depth + 1);
                c = nested->cpEnd;
                cell.elements.push_back(std::move(nested));
                if (c >= textLength || document->FcAtCp(c) < 0) break;
                info = ParagraphTableInfo(mapping->PapxAtCp(c));
                p = c;
            }
            else
            {
                if (IsCellMark(c))
                {
                    cell.cp = c;
                    cell.depth = depth;
                    cell.elements.push_back(std::make_unique<DocParagraph>(p, c));
                    row.cells.push_back(std::move(cell));
                    cell = TableCell();
                    cell.depth = depth;
                    p = c + 1;
                }
                else if (IsRowMark(c))
                {
                    // Paragraphs before a row end that no cell end closed
                    // form a cell of their own (their text stays).
                    if (!cell.elements.empty())
                    {
                        cell.cp = c;
                        cell.depth = depth;
                        row.cells.push_back(std::move(cell));
                        cell = TableCell();
                        cell.depth = depth;
                    }
                    row.cp = c;
                    row.depth = depth;
                    rows.push_back(std::move(row));
                    row = TableRow();
                    p = c + 1;
                }
                else if (IsParagraphMark(c))
                {
                    cell.elements.push_back(std::make_unique<DocParagraph>(p, c));
                    p = c + 1;
                }
                ++c;
            }
            if (!info.fInTable || EffectiveDepth(info) != depth) break;
        }
        cpEnd = std::max(start, c - 1);

        // A row that was begun but has no row end keeps its cells, so that a
        // damaged table loses no text; only contents that begin before the
        // table's end are kept (the walk goes on from there). Paragraphs
        // without any row end make no table.
        std::erase_if(cell.elements, [&](const auto& element) { return element->GetStart() >= cpEnd; });
        if (rows.empty())
        {
            row.cells.clear();
            cell.elements.clear();
        }
        if (!cell.elements.empty())
        {
            cell.cp = cell.elements.back()->GetEnd();
            row.cells.push_back(std::move(cell));
        }
        if (!row.cells.empty())
        {
            row.cp = row.cells.back().cp;
            row.depth = depth;
            rows.push_back(std::move(row));
        }
        mapping->SetCurrentPapx(saved);
    }

    bool Table::IsCellMark(int32_t cp)
    {
        WordDocument* document = m_mapping->Document();
        if (cp < 0 || static_cast<size_t>(cp) >= document->text.size()) return false;
        const ParagraphTableInfo info(m_mapping->PapxAtCp(cp));
        if (!info.fInTable) return false;
        const char16_t c = document->text[static_cast<size_t>(cp)];
        if (depth < 2) return c == 0x07 && !info.fTtp;
        return c == 0x0D && info.fInnerTableCell && !info.fInnerTtp;
    }

    bool Table::IsRowMark(int32_t cp)
    {
        WordDocument* document = m_mapping->Document();
        if (cp < 0 || static_cast<size_t>(cp) >= document->text.size()) return false;
        const ParagraphTableInfo info(m_mapping->PapxAtCp(cp));
        if (!info.fInTable) return false;
        const char16_t c = document->text[static_cast<size_t>(cp)];
        if (depth < 2) return c == 0x07 && info.fTtp;
        return c == 0x0D && info.fInnerTtp;
    }

    bool Table::IsParagraphMark(int32_t cp)
    {
        WordDocument* document = m_mapping->Document();
        if (cp < 0 || static_cast<size_t>(cp) >= document->text.size()) return false;
        if (document->text[static_cast<size_t>(cp)] != 0x0D) return false;
        const ParagraphTableInfo info(m_mapping->PapxAtCp(cp));
        return info.fInTable && !IsCellMark(cp) && !IsRowMark(cp);
    }

    std::vector<int16_t> Table::CollectGrid()
    {
        WordDocument* document = m_mapping->Document();
        const ParagraphPropertyExceptions* saved = m_mapping->CurrentPapx();
        std::set<int16_t> boundaries;
        int32_t maximum = -1;
        for (const TableRow& row : rows)
        {
            const TablePropertyExceptions tapx(m_mapping->PapxAtCp(row.cp), document->DataStreamBytes(),
                                               document->formatGeneration);
            for (const SinglePropertyModifier& sprm : tapx.modifiers)
            {
                if (!IsDefinitionOpcode(sprm)) continue;
                const uint32_t count = sprm.Byte(0);
                if (count == 0) break;
                for (uint32_t i = 0; i < count; ++i)
                {
                    boundaries.insert(sprm.S16(1 + 2 * i));
                    boundaries.insert(sprm.S16(3 + 2 * i));
                }
                const int16_t right = sprm.S16(1 + 2 * count);
                maximum = std::max<int32_t>(maximum, right);
                boundaries.insert(right);
                boundaries.insert(static_cast<int16_t>(maximum));
                break;
            }
        }
        std::vector<int16_t> grid;
        if (!boundaries.empty())
            for (auto it = boundaries.begin(), next = std::next(it); next != boundaries.end(); ++it, ++next)
            {
                const int32_t width = static_cast<int32_t>(*next) - *it;
                if (width > 2) grid.push_back(static_cast<int16_t>(std::min<int32_t>(width, INT16_MAX)));
            }
        m_mapping->SetCurrentPapx(saved);
        return grid;
    }

    void Table::Convert(DocumentMapping* mapping)
    {
        if (mapping) m_mapping = mapping;
        if (!m_mapping) return;
        DocumentMapping& m = *m_mapping;
        WordDocument* document = m.Document();
        XmlStringWriter& writer = m.Writer();
        const ParagraphPropertyExceptions* saved = m.CurrentPapx();

        const std::vector<int16_t> grid = CollectGrid();
        const TablePropertyExceptions tapx(m.PapxAtCp(rows.empty() ? cpStart : rows.front().cp),
                                           document->DataStreamBytes(), document->formatGeneration);
        writer.WriteRaw("<w:tbl>");
        TablePropertiesMapping properties(&writer, m.Context(), grid, true);
        properties.Apply(&tapx);
        m.SetCurrentPapx(saved);
        ++m.m_tableDepth;
        for (TableRow& row : rows)
            ConvertRow(row, grid);
        --m.m_tableDepth;
        writer.WriteRaw("</w:tbl>");
    }

    void Table::ConvertRow(TableRow& row, const std::vector<int16_t>& grid)
    {
        DocumentMapping& m = *m_mapping;
        WordDocument* document = m.Document();
        XmlStringWriter& writer = m.Writer();
        const ParagraphPropertyExceptions* saved = m.CurrentPapx();

        writer.WriteRaw("<w:tr>");
        const TablePropertyExceptions tapx(m.PapxAtCp(row.cp), document->DataStreamBytes(), document->formatGeneration);
        if (const CharacterPropertyExceptions* mark = document->ChpxAtFc(document->FcAtCp(row.cp)))
        {
            TableRowPropertiesMapping rowProperties(&writer, mark);
            rowProperties.Apply(&tapx);
        }
        m.SetCurrentPapx(saved);

        if (row.cells.empty()) writer.WriteRaw("<w:tc><w:p/></w:tc>");
        int32_t gridIndex = 0;
        for (size_t i = 0; i < row.cells.size(); ++i)
        {
            TableCell& cell = row.cells[i];
            const ParagraphPropertyExceptions* cellSaved = m.CurrentPapx();
            m.PapxAtCp(cell.cp);
            XmlStringWriter cellProperties;
            TableCellPropertiesMapping mapping(&cellProperties, grid, gridIndex, static_cast<int32_t>(i));
            mapping.Apply(&tapx);
            gridIndex += mapping.GridSpan();
            if (mapping.IsHorizontallyMerged()) continue;
            writer.WriteRaw("<w:tc>");
            writer.WriteRaw(cellProperties.GetXmlString());
            m.SetCurrentPapx(cellSaved);
            for (const auto& element : cell.elements)
                element->Convert(&m);
            // A cell ends with a paragraph.
            if (cell.elements.empty() || dynamic_cast<Table*>(cell.elements.back().get())) writer.WriteRaw("<w:p/>");
            writer.WriteRaw("</w:tc>");
        }
        writer.WriteRaw("</w:tr>");
    }
}
