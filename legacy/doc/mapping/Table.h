#pragma once
// Tables rebuilt from the paragraphs of a story: rows of cells whose contents
// are paragraphs (character ranges) and nested tables, found by walking the
// text and asking the paragraph properties at each position whether it lies
// in a table and how deep; and their writing as "w:tbl", "w:tr" and "w:tc".
#include <cstdint>
#include <memory>
#include <vector>

namespace DocFileFormat
{
    class DocumentMapping;

    // What a table cell holds: a paragraph or a nested table.
    class ITableCellElement
    {
    public:
        virtual ~ITableCellElement() = default;
        virtual int32_t GetStart() const = 0;
        virtual int32_t GetEnd() const = 0;
        virtual void Convert(DocumentMapping* mapping) = 0;
    };

    class DocParagraph : public ITableCellElement
    {
    public:
        DocParagraph(int32_t start, int32_t end) : cpStart(start), cpEnd(end) {}
        int32_t GetStart() const override { return cpStart; }
        int32_t GetEnd() const override { return cpEnd; }
        void Convert(DocumentMapping* mapping) override;

        int32_t cpStart = 0;
        int32_t cpEnd = 0;  // the paragraph's closing character
    };

    class TableCell
    {
    public:
        int32_t cp = 0;  // the cell-end character
        int32_t depth = 1;
        std::vector<std::unique_ptr<ITableCellElement>> elements;
    };

    class TableRow
    {
    public:
        int32_t cp = 0;  // the row-end character
        int32_t depth = 1;
        std::vector<TableCell> cells;
    };

    class Table : public ITableCellElement
    {
    public:
        // Builds the table that starts at start for a depth (0 for the
        // tables of files without depths, 1 for a top-level table).
        Table(DocumentMapping* mapping, int32_t start, int32_t depth);

        int32_t GetStart() const override { return cpStart; }
        int32_t GetEnd() const override { return cpEnd; }
        void Convert(DocumentMapping* mapping) override;

        int32_t cpStart = 0;
        // The last position of the table: the first position after its last
        // row end, or cpStart when nothing was found.
        int32_t cpEnd = 0;
        int32_t depth = 1;
        std::vector<TableRow> rows;

    private:
        bool IsCellMark(int32_t cp);
        bool IsRowMark(int32_t cp);
        bool IsParagraphMark(int32_t cp);
        // The grid column widths of the rows found.
        std::vector<int16_t> CollectGrid();
        void ConvertRow(TableRow& row, const std::vector<int16_t>& grid);

        DocumentMapping* m_mapping;
    };
}
