#include <memory>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/doc/structures/Values.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        XMLElement WordElement(std::string_view localName) { return XMLElement("w", localName); }
        std::wstring Decimal(int64_t v) { return NSNumbers::ToWString(v); }

        const wchar_t* const kAlignment[10] = {L"start",      L"center",        L"end",    L"both",
                                               L"distribute", L"mediumKashida", L"numTab", L"highKashida",
                                               L"lowKashida", L"thaiDistribute"};
        const wchar_t* const kVerticalAnchor[4] = {L"margin", L"page", L"text", L"none"};
        const wchar_t* const kHorizontalAnchor[4] = {L"text", L"margin", L"page", L"none"};
        const wchar_t* const kWidthType[4] = {L"nil", L"auto", L"pct", L"dxa"};
        const wchar_t* const kTextDirection[6] = {L"lrTb", L"tbRl", L"lrTb", L"btLr", L"lrTbV", L"tbRlV"};
        const wchar_t* const kCellVerticalAlignment[3] = {L"top", L"center", L"bottom"};

        std::unique_ptr<BorderCode> BorderAt(const SinglePropertyModifier& sprm, size_t offset, size_t width)
        {
            uint8_t bytes[8] = {};
            for (size_t i = 0; i < width; ++i)
                bytes[i] = sprm.Byte(offset + i);
            return std::make_unique<BorderCode>(bytes, width);
        }
    }

    // ---- table -----------------------------------------------------------------------------------

    TablePropertiesMapping::TablePropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                                   std::vector<int16_t> grid, bool writeStyleReference)
        : m_writer(writer), m_context(context), m_grid(std::move(grid)), m_writeStyleReference(writeStyleReference)
    {
    }

    void TablePropertiesMapping::Apply(const TablePropertyExceptions* tapx)
    {
        static const TablePropertyExceptions kEmpty;
        if (!tapx) tapx = &kEmpty;
        XMLElement tblPr = WordElement("tblPr");
        XMLElement borders = WordElement("tblBorders");
        XMLElement cellMargins = WordElement("tblCellMar");
        XMLElement position = WordElement("tblpPr");
        std::unique_ptr<BorderCode> brc[6];
        bool layoutFixed = true, indentPresent = false, widthWritten = false;
        int32_t indent = 0;
        int16_t gapHalf = 0, marginLeft = 0, marginRight = 0;
        WordDocument* document = m_context ? m_context->Document() : nullptr;

        for (const SinglePropertyModifier& sprm : tapx->modifiers)
        {
            switch (sprm.opcode)
            {
                case 0x548A:
                case 0x5400:
                case 182: AppendValueElement(tblPr, "jc", LookupTableText(sprm.Byte(0), kAlignment, 10), true); break;
                case 0x9602:
                case 184: gapHalf = sprm.S16(0); break;
                case 0xD608:
                case 190:
                    indent = sprm.S16(1) + gapHalf;
                    indentPresent = true;
                    break;
                case 0xF661:
                    indent = sprm.Byte(0) == 3 ? sprm.S16(1) : 0;
                    indentPresent = true;
                    break;
                case 0xF614:
                {
                    XMLElement width = WordElement("tblW");
                    width.AppendAttribute("w:w", Decimal(sprm.S16(1)));
                    width.AppendAttribute("w:type", LookupTableText(sprm.Byte(0), kWidthType, 4));
                    tblPr.AppendChild(std::move(width));
                    widthWritten = true;
                    break;
                }
                case 0x740A:
                case 192: AppendValueElement(tblPr, "tblLook", FormatNumber(sprm.U16(2), L"%04x"), true); break;
                case 0xD660:
                case 200: AppendShading(tblPr, ShadingDescriptor(sprm.operand.data(), sprm.operand.size())); break;
                case 0x3465:
                    AppendValueElement(tblPr, "tblOverlap", sprm.Byte(0) != 0 ? L"never" : L"overlap", true);
                    break;
                case 0x3488: AppendValueElement(tblPr, "tblStyleRowBandSize", Decimal(sprm.Byte(0)), true); break;
                case 0x3489: AppendValueElement(tblPr, "tblStyleColBandSize", Decimal(sprm.Byte(0)), true); break;
                case 0x560B:
                case 0x5664: AppendValueElement(tblPr, "bidiVisual", Decimal(sprm.S16(0)), true); break;
                case 0x563A:
                case 0xD63D:
                    if (m_writeStyleReference && document && document->styles)
                    {
                        const std::wstring id = MakeStyleId(m_context, document->styles->At(sprm.U16(0)));
                        if (!id.empty() && id != L"TableNormal") AppendValueElement(tblPr, "tblStyle", id, true);
                    }
                    break;
                case 0x360D:
                    position.AppendAttribute("w:vertAnchor",
                                             LookupTableText((sprm.Byte(0) >> 4) & 3, kVerticalAnchor, 4));
                    position.AppendAttribute("w:horzAnchor",
                                             LookupTableText((sprm.Byte(0) >> 6) & 3, kHorizontalAnchor, 4));
                    break;
                case 0x940E: position.AppendAttribute("w:tblpX", Decimal(sprm.S16(0))); break;
                case 0x940F: position.AppendAttribute("w:tblpY", Decimal(sprm.S16(0))); break;
                case 0x9410: position.AppendAttribute("w:leftFromText", Decimal(sprm.S16(0))); break;
                case 0x9411: position.AppendAttribute("w:topFromText", Decimal(sprm.S16(0))); break;
                case 0x941E: position.AppendAttribute("w:rightFromText", Decimal(sprm.S16(0))); break;
                case 0x941F: position.AppendAttribute("w:bottomFromText", Decimal(sprm.S16(0))); break;
                case 0x3615:
                    if (sprm.Byte(0) == 1) layoutFixed = false;
                    break;
                case 0xD632:
                case 0xD634:
                case 0xD638:
                {
                    const uint8_t sides = sprm.Byte(2);
                    const int16_t width = sprm.S16(4);
                    auto margin = [&](const char* name)
                    {
                        XMLElement element = WordElement(name);
                        element.AppendAttribute("w:w", Decimal(width));
                        element.AppendAttribute("w:type", L"dxa");
                        cellMargins.RemoveEqualChildren(element);
                        cellMargins.AppendChild(std::move(element));
                    };
                    if (sides & 0x01) margin("top");
                    if (sides & 0x04) margin("bottom");
                    if (sides & 0x02) marginLeft = width;
                    if (sides & 0x08) marginRight = width;
                    break;
                }
                case 0xD613:
                case 187:
                    for (size_t i = 0; i < 6; ++i)
                        brc[i] = BorderAt(sprm, 8 * i, 8);
                    break;
                case 0xD605:
                    for (size_t i = 0; i < 6; ++i)
                        brc[i] = BorderAt(sprm, 4 * i, 4);
                    break;
                default: break;
            }
        }
        if (!widthWritten)
        {
            XMLElement width = WordElement("tblW");
            width.AppendAttribute("w:w", L"0");
            width.AppendAttribute("w:type", L"auto");
            tblPr.AppendChild(std::move(width));
        }
        if (indentPresent)
        {
            XMLElement element = WordElement("tblInd");
            element.AppendAttribute("w:w", Decimal(indent));
            element.AppendAttribute("w:type", L"dxa");
            tblPr.AppendChild(std::move(element));
        }
        if (position.AttributeCount() > 0) tblPr.AppendChild(std::move(position));
        static const char* const kSides[6] = {"top", "left", "bottom", "right", "insideH", "insideV"};
        for (size_t i = 0; i < 6; ++i)
            if (brc[i])
            {
                XMLElement border = WordElement(kSides[i]);
                AppendBorderAttributes(*brc[i], border);
                ReplaceChildByName(borders, std::move(border));
            }
        if (borders.ChildCount() > 0) tblPr.AppendChild(std::move(borders));
        XMLElement layout = WordElement("tblLayout");
        layout.AppendAttribute("w:type", layoutFixed ? L"fixed" : L"auto");
        tblPr.AppendChild(std::move(layout));
        auto sideMargin = [&](const char* name, int16_t width)
        {
            XMLElement element = WordElement(name);
            element.AppendAttribute("w:w", Decimal(width == 0 ? gapHalf : width));
            element.AppendAttribute("w:type", L"dxa");
            cellMargins.RemoveEqualChildren(element);
            cellMargins.AppendChild(std::move(element));
        };
        sideMargin("left", marginLeft);
        sideMargin("right", marginRight);
        tblPr.AppendChild(std::move(cellMargins));
        if (m_writer && tblPr.HasContent()) m_writer->WriteRaw(tblPr.ToXmlText());

        XMLElement grid = WordElement("tblGrid");
        bool notMultiple = false;
        for (int16_t width : m_grid)
            if (width % 222 != 0) notMultiple = true;
        if (layoutFixed || notMultiple)
            for (int16_t width : m_grid)
            {
                XMLElement column = WordElement("gridCol");
                column.AppendAttribute("w:w", Decimal(width));
                grid.AppendChild(std::move(column));
            }
        if (m_writer)
        {
            // An empty grid is written as a start and an end tag.
            if (grid.ChildCount() == 0)
                m_writer->WriteRaw("<w:tblGrid></w:tblGrid>");
            else
                m_writer->WriteRaw(grid.ToXmlText());
        }
    }

    // ---- row -------------------------------------------------------------------------------------

    TableRowPropertiesMapping::TableRowPropertiesMapping(XmlStringWriter* writer,
                                                         const CharacterPropertyExceptions* rowMark)
        : m_writer(writer), m_rowMark(rowMark)
    {
    }

    void TableRowPropertiesMapping::Apply(const TablePropertyExceptions* tapx)
    {
        XMLElement trPr = WordElement("trPr");
        if (m_rowMark && RevisionData(m_rowMark).type == RevisionData::Deleted) trPr.AppendChild(WordElement("del"));
        if (tapx)
            for (const SinglePropertyModifier& sprm : tapx->modifiers)
            {
                switch (sprm.opcode)
                {
                    case 0x3466:
                    case 0x3403:
                    case 185: AppendFlagElement(trPr, sprm, "cantSplit", true); break;
                    case 0x3404:
                    case 186:
                        if (sprm.Byte(0) != 0) trPr.AppendChild(WordElement("tblHeader"));
                        break;
                    case 0x9407:
                    case 189:
                    {
                        const int16_t height = sprm.S16(0);
                        XMLElement element = WordElement("trHeight");
                        if (height == 0)
                            element.AppendAttribute("w:hRule", L"auto");
                        else
                        {
                            element.AppendAttribute("w:hRule", height < 0 ? L"exact" : L"atLeast");
                            element.AppendAttribute("w:val",
                                                    Decimal(height < 0 ? -static_cast<int32_t>(height) : height));
                        }
                        trPr.AppendChild(std::move(element));
                        break;
                    }
                    case 0xF617:
                    case 0xF618:
                    {
                        const int16_t width = sprm.S16(1);
                        const bool before = sprm.opcode == 0xF617;
                        if (before && width == 0) break;
                        XMLElement element = WordElement(before ? "wBefore" : "wAfter");
                        element.AppendAttribute("w:w", Decimal(width));
                        element.AppendAttribute("w:type", L"dxa");
                        trPr.AppendChild(std::move(element), true);
                        break;
                    }
                    default: break;
                }
            }
        if (m_writer && trPr.HasContent()) m_writer->WriteRaw(trPr.ToXmlText());
    }

    // ---- cell --------------------------------------------------------------------------------------

    TableCellPropertiesMapping::TableCellPropertiesMapping(XmlStringWriter* writer, const std::vector<int16_t>& grid,
                                                           int32_t gridIndex, int32_t cellIndex)
        : m_writer(writer), m_grid(grid), m_gridIndex(gridIndex), m_cellIndex(cellIndex)
    {
    }

    void TableCellPropertiesMapping::AppendCellShading(XMLElement& tcPr, const SinglePropertyModifier& sprm,
                                                       int32_t index)
    {
        if (index < 0 || sprm.operand.empty()) return;
        const size_t width = sprm.operand.size() % 10 == 0 ? 10 : 2;
        const size_t offset = width * static_cast<size_t>(index);
        if (offset >= sprm.operand.size()) return;
        uint8_t bytes[10] = {};
        for (size_t i = 0; i < width; ++i)
            bytes[i] = sprm.Byte(offset + i);
        AppendShading(tcPr, ShadingDescriptor(bytes, width));
    }

    void TableCellPropertiesMapping::Apply(const TablePropertyExceptions* tapx)
    {
        static const TablePropertyExceptions kEmpty;
        if (!tapx) tapx = &kEmpty;
        XMLElement tcPr = WordElement("tcPr");
        XMLElement margins = WordElement("tcMar");
        XMLElement borders = WordElement("tcBorders");
        std::shared_ptr<BorderCode> brc[4];
        int32_t rightEdge = 0, totalWidth = 0, preferredWidth = 0, preferredType = 0;
        bool haveDefinition = false;
        bool tableBorders = false;
        for (const SinglePropertyModifier& sprm : tapx->modifiers)
            if (sprm.opcode == 0xD605 || sprm.opcode == 0xD613 || sprm.opcode == 0xD62F) tableBorders = true;

        for (const SinglePropertyModifier& sprm : tapx->modifiers)
        {
            switch (sprm.opcode)
            {
                case 0xD608:
                case 190:
                {
                    if (haveDefinition) break;
                    haveDefinition = true;
                    const TableDefinitionOperand definition(sprm);
                    if (definition.rgTc.empty()) break;
                    const size_t cells = definition.rgTc.size();
                    const size_t index = m_cellIndex >= 0 && static_cast<size_t>(m_cellIndex) < cells
                                             ? static_cast<size_t>(m_cellIndex)
                                             : cells - 1;
                    const TableCellDescriptor& tc = definition.rgTc[index];
                    const std::vector<int16_t>& b = definition.rgdxaCenter;
                    tcPr.AppendChild(
                        [&]
                        {
                            XMLElement e = WordElement("textDirection");
                            e.AppendAttribute("w:val",
                                              LookupTableText(static_cast<uint32_t>(tc.textFlow), kTextDirection, 6));
                            return e;
                        }());
                    if (tc.vertMerge == 1 || tc.vertMerge == 3)
                        AppendValueElement(tcPr, "vMerge", tc.vertMerge == 1 ? L"continue" : L"restart", false);
                    AppendValueElement(tcPr, "vAlign",
                                       LookupTableText(static_cast<uint32_t>(tc.vertAlign), kCellVerticalAlignment, 3),
                                       false);
                    if (tc.fFitText) tcPr.AppendChild(WordElement("tcFitText"));
                    if (tc.fNoWrap) AppendValueElement(tcPr, "noWrap", L"", true);
                    // Width and merge; cells beyond the definition take the last one's.
                    if (tc.horzMerge == 1)
                    {
                        for (size_t i = index; i < cells && definition.rgTc[i].horzMerge != 0; ++i)
                        {
                            ++m_gridSpan;
                            if (i + 1 < b.size()) totalWidth += b[i + 1] - b[i];
                        }
                    }
                    else if (tc.horzMerge == 2)
                    {
                        m_merged = true;
                        m_gridSpan = 0;
                        totalWidth = 0;
                    }
                    else
                    {
                        m_gridSpan = 1;
                        if (index + 1 < b.size())
                        {
                            rightEdge = b[index + 1] - b[0];
                            totalWidth += tc.wWidth > 1 ? tc.wWidth : b[index + 1] - b[index];
                        }
                    }
                    if (!tableBorders)
                    {
                        brc[0] = tc.brcTop;
                        brc[1] = tc.brcLeft;
                        brc[2] = tc.brcBottom;
                        brc[3] = tc.brcRight;
                    }
                    break;
                }
                case 0xD62F:
                case 193:
                {
                    const int32_t first = sprm.Byte(0), limit = sprm.Byte(1);
                    if (m_cellIndex < first || m_cellIndex >= limit) break;
                    uint8_t bytes[8] = {};
                    for (size_t i = 0; i < 8; ++i)
                        bytes[i] = sprm.Byte(3 + i);
                    auto border = std::make_shared<BorderCode>(bytes, 8);
                    const uint8_t sides = sprm.Byte(2);
                    if (sides & 0x01) brc[0] = border;
                    if (sides & 0x02) brc[1] = border;
                    if (sides & 0x04) brc[2] = border;
                    if (sides & 0x08) brc[3] = border;
                    break;
                }
                case 0xD612:
                case 191: AppendCellShading(tcPr, sprm, m_cellIndex); break;
                case 0xD616: AppendCellShading(tcPr, sprm, m_cellIndex - 22); break;
                case 0xD60C: AppendCellShading(tcPr, sprm, m_cellIndex - 44); break;
                case 0xD609:
                    if (!tapx->hasExtendedCellShading) AppendCellShading(tcPr, sprm, m_cellIndex);
                    break;
                case 0xD62C:
                    if (m_cellIndex >= sprm.Byte(0) && m_cellIndex < sprm.Byte(1))
                        AppendValueElement(tcPr, "vAlign", LookupTableText(sprm.Byte(2), kCellVerticalAlignment, 3),
                                           true);
                    break;
                case 0xD632:
                    if (m_cellIndex >= sprm.Byte(0) && m_cellIndex < sprm.Byte(1))
                    {
                        const uint8_t sides = sprm.Byte(2);
                        const int16_t width = sprm.S16(4);
                        static const char* const kSideNames[4] = {"top", "left", "bottom", "right"};
                        for (int k = 0; k < 4; ++k)
                            if (sides & (1 << k))
                            {
                                XMLElement element = WordElement(kSideNames[k]);
                                element.AppendAttribute("w:w", Decimal(width));
                                element.AppendAttribute("w:type", L"dxa");
                                margins.RemoveEqualChildren(element);
                                margins.AppendChild(std::move(element));
                            }
                    }
                    break;
                case 0xD635:
                    if (m_cellIndex >= sprm.Byte(0) && m_cellIndex < sprm.Byte(1))
                    {
                        preferredType = sprm.Byte(2);
                        preferredWidth = sprm.S16(3);
                    }
                    break;
                case 0xF636:
                    if (m_cellIndex >= sprm.Byte(0) && m_cellIndex < sprm.Byte(1))
                        AppendValueElement(tcPr, "tcFitText", Decimal(sprm.Byte(2)), true);
                    break;
                default: break;
            }
        }

        if (m_gridSpan == 1 && preferredWidth > 1 && preferredWidth < totalWidth)
        {
            int32_t sum = 0;
            for (size_t i = static_cast<size_t>(std::max(0, m_gridIndex)); i < m_grid.size(); ++i)
            {
                sum += m_grid[i];
                if (sum >= totalWidth) break;
                ++m_gridSpan;
            }
            preferredWidth = totalWidth;
        }
        XMLElement width = WordElement("tcW");
        width.AppendAttribute("w:w", Decimal(preferredWidth > 1 ? preferredWidth : totalWidth));
        width.AppendAttribute("w:type", preferredWidth > 1
                                            ? LookupTableText(static_cast<uint32_t>(preferredType), kWidthType, 4)
                                            : (totalWidth < 1 ? L"auto" : L"dxa"));
        tcPr.AppendChild(std::move(width));
        if (m_gridSpan == 1 && m_gridIndex >= 0)
        {
            int32_t edge = 0;
            for (size_t i = 0; i <= static_cast<size_t>(m_gridIndex) && i < m_grid.size(); ++i)
                edge += m_grid[i];
            size_t next = static_cast<size_t>(m_gridIndex) + 1;
            while (edge < rightEdge && next < m_grid.size())
            {
                ++m_gridSpan;
                edge += m_grid[next++];
            }
        }
        if (m_gridSpan > 1) AppendValueElement(tcPr, "gridSpan", Decimal(m_gridSpan), true);
        if (margins.ChildCount() > 0) tcPr.AppendChild(std::move(margins));
        static const char* const kSides[4] = {"top", "left", "bottom", "right"};
        for (size_t i = 0; i < 4; ++i)
            if (brc[i])
            {
                XMLElement border = WordElement(kSides[i]);
                AppendBorderAttributes(*brc[i], border);
                ReplaceChildByName(borders, std::move(border));
            }
        if (borders.ChildCount() > 0) tcPr.AppendChild(std::move(borders));
        if (m_writer && tcPr.HasContent()) m_writer->WriteRaw(tcPr.ToXmlText());
    }
}
