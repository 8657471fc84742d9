#pragma once
// Tables: w:tbl, w:tr and w:tc. A table holds its properties, rows and the
// range marks, revisions, content controls and math between them, and keeps
// its grid apart; a row holds its properties, exceptions and cells; a cell
// its properties and block content. Each keeps a link to its properties (one
// of its children). Reading counts a table's rows, gives each cell the first
// grid column it occupies and each row the columns its cells cover.
//
// Written: "<w:tbl>", the grid, the children, "</w:tbl>"; "<w:tr ", the set
// revision ids, ">", the children, "</w:tr>"; "<w:tc>" (with "w:id" when
// set), the children, "</w:tc>".
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    class CTbl : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CTbl)
        ~CTbl() override;
        DOCX_ELEMENT_OPERATIONS()
        // Deletes the grid, drops the properties link, sets the row count to
        // 0 and deletes every child.
        void ClearItems() override;

        // The number of w:tr children read.
        int m_nCountRow = 0;
        NSCommon::nullable<CTblGrid> m_oTblGrid;
        // The last w:tblPr read; the object itself is one of the children.
        CTableProperty* m_oTableProperties = nullptr;
    };

    class CTr : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CTr)
        ~CTr() override;
        DOCX_ELEMENT_OPERATIONS()
        // Drops the properties link and the revision ids and deletes every
        // child (the column total stays).
        void ClearItems() override;
        // "w:rsidDel", "w:rsidR", "w:rsidRPr" and "w:rsidTr" as eight
        // hexadecimal digits.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // The grid columns the row's cells cover together (the sum of their
        // spans, kept within 32 bits).
        int m_nCellSpanTotal = 0;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidTr;
        // The row properties (one of the children).
        CTableRowProperties* m_pTableRowProperties = nullptr;
    };

    class CTc : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CTc)
        ~CTc() override;
        DOCX_ELEMENT_OPERATIONS()
        // Drops the properties link, the grid column and the id, and deletes
        // every child.
        void ClearItems() override;
        // "w:id".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);
        // The cell's span: its w:gridSpan as read, or 1.
        int GridSpan() const;

        // The first grid column the cell occupies, set by its row.
        int m_nGridColumn = 0;
        NSCommon::nullable<std::wstring> m_sId;
        // The cell properties (one of the children).
        CTableCellProperties* m_pTableCellProperties = nullptr;
    };
}
