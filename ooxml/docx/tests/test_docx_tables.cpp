// Tables of the word-processing model: the grid columns the cells take, the
// merges, widths, the look mask and the floating position, and the table,
// row and cell properties with their revision records.
#include <climits>

#include "ooxml/docx/tables/Table.h"
#include "ooxml/docx/tables/TableHolders.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/docx/tests/docx_test_support.h"

#include <gtest/gtest.h>

using namespace OOX::Logic;
using docxtest::FromNode;
using docxtest::Read;
using docxtest::Written;

namespace
{
    template<class T>
    std::wstring HolderText(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(docxtest::OnRoot(oReader, sXml));
        return T(oReader).ToXmlText();
    }

    std::vector<int> GridColumns(const CTr& oRow)
    {
        std::vector<int> columns;
        for (const OOX::WritingElement* p : oRow.m_arrItems)
            if (p && p->ElementKind() == OOX::et_Logic_CTc)
                columns.push_back(static_cast<const CTc*>(p)->m_nGridColumn);
        return columns;
    }
}

TEST(DocxTables, CellsTakeTheirGridColumns)
{
    // Spans 2, 1 (no properties) and 3: columns 0, 2 and 3, six in all; the
    // same from both readers.
    const wchar_t* sRow = L"<w:tr><w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc>"
                          L"<w:tc><w:tcPr><w:gridSpan w:val='3'/></w:tcPr><w:p/></w:tc></w:tr>";
    for (const auto& pRow : {Read<CTr>(sRow), FromNode<CTr>(sRow)})
    {
        EXPECT_EQ(GridColumns(*pRow), (std::vector<int>{0, 2, 3}));
        EXPECT_EQ(pRow->m_nCellSpanTotal, 6);
    }
    // Hostile spans: the sums stay within 32 bits.
    struct Case
    {
        const wchar_t* row;
        std::vector<int> columns;
        int total;
    };
    const Case cases[] = {
        {L"<w:tr><w:tc><w:tcPr><w:gridSpan w:val='2147483647'/></w:tcPr></w:tc><w:tc><w:tcPr>"
         L"<w:gridSpan w:val='2147483647'/></w:tcPr></w:tc><w:tc/></w:tr>",
         {0, INT_MAX, INT_MAX},
         INT_MAX},
        {L"<w:tr><w:tc><w:tcPr><w:gridSpan w:val='-5'/></w:tcPr></w:tc><w:tc/></w:tr>", {0, -5}, -4},
        {L"<w:tr><w:tc><w:tcPr><w:gridSpan w:val='-2147483648'/></w:tcPr></w:tc><w:tc><w:tcPr>"
         L"<w:gridSpan w:val='-2147483648'/></w:tcPr></w:tc></w:tr>",
         {0, INT_MIN},
         INT_MIN},
        {L"<w:tr><w:tc><w:tcPr><w:gridSpan w:val='99999999999'/></w:tcPr></w:tc></w:tr>", {0}, INT_MAX},
    };
    for (const Case& c : cases)
    {
        const auto pRow = Read<CTr>(c.row);
        EXPECT_EQ(GridColumns(*pRow), c.columns) << docxtest::Narrow(c.row);
        EXPECT_EQ(pRow->m_nCellSpanTotal, c.total) << docxtest::Narrow(c.row);
    }
}

TEST(DocxTables, TableWrittenWithGridPropertiesAndRows)
{
    const wchar_t* sTable = L"<w:tbl><w:tblPr><w:tblW w:w='0' w:type='auto'/></w:tblPr><w:tblGrid>"
                            L"<w:gridCol w:w='100'/></w:tblGrid><w:tr/><w:tr/></w:tbl>";
    for (const auto& pTable : {Read<CTbl>(sTable), FromNode<CTbl>(sTable)})
    {
        EXPECT_EQ(pTable->m_nCountRow, 2);
        EXPECT_EQ(pTable->ToXmlText(), L"<w:tbl><w:tblGrid><w:gridCol w:w=\"100\" /></w:tblGrid><w:tblPr>"
                                       L"<w:tblW w:type=\"auto\" w:w=\"0\" /></w:tblPr><w:tr ></w:tr><w:tr ></w:tr>"
                                       L"</w:tbl>");
    }
    // Two grids: the streaming reader joins their columns, the DOM reader
    // keeps the second.
    const wchar_t* sTwoGrids = L"<w:tbl><w:tblGrid><w:gridCol w:w='1'/></w:tblGrid><w:tblGrid><w:gridCol w:w='2'/>"
                               L"</w:tblGrid></w:tbl>";
    EXPECT_EQ(Read<CTbl>(sTwoGrids)->m_oTblGrid->m_arrGridCol.size(), 2u);
    EXPECT_EQ(FromNode<CTbl>(sTwoGrids)->m_oTblGrid->m_arrGridCol.size(), 1u);
    // A cell's id escaped; a row's identifiers as eight digits.
    EXPECT_EQ(Written<CTr>(L"<w:tr w:rsidR='12'><w:tc w:id='a&quot;&amp;'/></w:tr>"),
              L"<w:tr w:rsidR=\"00000000\" ><w:tc w:id=\"a&quot;&amp;\"></w:tc></w:tr>");
    // Cleared, a table writes nothing inside.
    const auto pTable = Read<CTbl>(sTable);
    pTable->ClearItems();
    EXPECT_EQ(pTable->ToXmlText(), L"<w:tbl></w:tbl>");
    EXPECT_EQ(pTable->m_nCountRow, 0);
}

TEST(DocxTables, Merges)
{
    struct Case
    {
        const wchar_t* tcPr;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"<w:tcPr><w:vmerge/></w:tcPr>", L"<w:tcPr><w:vMerge /></w:tcPr>"},
        {L"<w:tcPr><w:vMerge w:val='restart'/></w:tcPr>", L"<w:tcPr><w:vMerge w:val=\"restart\" /></w:tcPr>"},
        {L"<w:tcPr><w:vMerge w:val='bogus'/></w:tcPr>", L"<w:tcPr><w:vMerge w:val=\"continue\" /></w:tcPr>"},
        {L"<w:tcPr><w:hmerge w:val='restart'/></w:tcPr>", L"<w:tcPr><w:hMerge w:val=\"restart\" /></w:tcPr>"},
        // Borders under their current names; of w:left and w:start the one
        // read first counts.
        {L"<w:tcPr><w:tcBorders><w:left w:val='single'/><w:right w:val='double'/></w:tcBorders></w:tcPr>",
         L"<w:tcPr><w:tcBorders><w:end w:val=\"double\" /><w:start w:val=\"single\" /></w:tcBorders></w:tcPr>"},
        {L"<w:tcPr><w:tcBorders><w:start w:val='single'/><w:left w:val='double'/></w:tcBorders></w:tcPr>",
         L"<w:tcPr><w:tcBorders><w:start w:val=\"single\" /></w:tcBorders></w:tcPr>"},
        // A revision record inside a revision record is dropped.
        {L"<w:tcPr><w:tcPrChange w:id='1'><w:tcPr><w:tcPrChange w:id='2'/><w:noWrap/></w:tcPr></w:tcPrChange>"
         L"</w:tcPr>",
         L"<w:tcPr><w:tcPrChange w:id=\"1\" ><w:tcPr><w:noWrap w:val=\"true\" /></w:tcPr></w:tcPrChange></w:tcPr>"},
        {L"<w:tcPr><w:tcPrChange w:id='1'/></w:tcPr>",
         L"<w:tcPr><w:tcPrChange w:id=\"1\" ><w:tcPr></w:tcPr></w:tcPrChange></w:tcPr>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written<CTableCellProperties>(c.tcPr), c.written) << docxtest::Narrow(c.tcPr);
}

TEST(DocxTables, WidthsLookAndPosition)
{
    using namespace ComplexTypes::Word;
    struct Case
    {
        std::wstring (*text)(const std::wstring&);
        const wchar_t* xml;
        const wchar_t* written;
    };
    const Case cases[] = {
        // Widths: a percentage keeps its sign, a measure with a unit is
        // twips; hostile numbers saturate.
        {&HolderText<CTblWidth>, L"<w:tblW w:w='50%' w:type='dxa'/>", L"w:type=\"pct\" w:w=\"50%\" "},
        {&HolderText<CTblWidth>, L"<w:tblW w:w='1in'/>", L"w:type=\"dxa\" w:w=\"1440\" "},
        {&HolderText<CTblWidth>, L"<w:tblW w:w='1e309%' w:type='pct'/>", L"w:type=\"pct\" w:w=\"2147483647%\" "},
        {&HolderText<CTblWidth>, L"<w:tblW w:w='1e400' w:type='dxa'/>", L"w:type=\"dxa\" w:w=\"2147483647\" "},
        {&HolderText<CTblWidth>, L"<w:tblW w:w='nan' w:type='dxa'/>", L"w:type=\"dxa\" w:w=\"0\" "},
        {&HolderText<CTblWidth>, L"<w:tblW w:w='-inf' w:type='dxa'/>", L"w:type=\"dxa\" w:w=\"-2147483648\" "},
        // The look: the mask as four upper-case digits, flags as true/false.
        {&HolderText<CTblLook>, L"<w:tblLook w:val='4a0'/>", L"w:val=\"04A0\" "},
        {&HolderText<CTblLook>, L"<w:tblLook w:val='xyz'/>", L"w:val=\"0000\" "},
        {&HolderText<CTblLook>, L"<w:tblLook w:firstRow='1' w:noVBand='true'/>",
         L"w:firstRow=\"true\" w:noVBand=\"true\" "},
        // The floating position: anchors and named alignments.
        {&HolderText<CTblPPr>, L"<w:tblpPr/>",
         L"w:horzAnchor=\"text\" w:tblpXSpec=\"left\" w:tblpY=\"0\" w:vertAnchor=\"text\" "},
        {&HolderText<CTblPPr>, L"<w:tblpPr w:tblpX='-8' w:vertAnchor='page' w:tblpY='-4'/>",
         L"w:horzAnchor=\"text\" w:tblpXSpec=\"right\" w:tblpYSpec=\"top\" w:vertAnchor=\"page\" "},
        {&HolderText<CTblPPr>, L"<w:tblpPr w:tblpX='-8' w:tblpXSpec='center' w:tblpY='200'/>",
         L"w:horzAnchor=\"text\" w:tblpX=\"-8\" w:tblpXSpec=\"center\" w:tblpY=\"200\" w:vertAnchor=\"margin\" "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.xml), c.written) << docxtest::Narrow(c.xml);

    struct LookCase
    {
        const wchar_t* xml;
        int mask;
    };
    const LookCase looks[] = {
        {L"<w:tblLook w:val='04a0'/>", 0x04A0},
        {L"<w:tblLook w:firstRow='1' w:noVBand='true'/>", 0x0420},
        {L"<w:tblLook w:firstRow='1' w:noVBand='true' w:val='0000'/>", 0},
        {L"<w:tblLook w:firstColumn='1' w:lastRow='on' w:lastColumn='0' w:noHBand='t'/>", 0x0080 | 0x0040 | 0x0200},
    };
    for (const LookCase& c : looks)
    {
        XmlUtils::CXmlLiteReader oReader;
        ASSERT_TRUE(docxtest::OnRoot(oReader, c.xml));
        EXPECT_EQ(CTblLook(oReader).GetValue(), c.mask) << docxtest::Narrow(c.xml);
    }
}

TEST(DocxTables, TableAndRowProperties)
{
    // Written in member order (the floating position first, the style
    // after it and before the width); a revision record in a revision
    // record dropped; authors escaped.
    EXPECT_EQ(Written<CTableProperty>(L"<w:tblPr><w:tblW w:w='0' w:type='auto'/><w:tblStyle w:val='T'/>"
                                      L"<w:tblpPr w:tblpY='10'/><w:tblPrChange w:id='1' w:author='a&amp;b'>"
                                      L"<w:tblPr><w:tblPrChange/><w:jc w:val='center'/></w:tblPr></w:tblPrChange>"
                                      L"</w:tblPr>"),
              L"<w:tblPr><w:tblpPr w:horzAnchor=\"text\" w:tblpXSpec=\"left\" w:tblpY=\"10\" w:vertAnchor=\"margin\" />"
              L"<w:tblPrChange w:author=\"a&amp;b\" w:id=\"1\" ><w:tblPr><w:jc w:val=\"center\" /></w:tblPr>"
              L"</w:tblPrChange><w:tblStyle w:val=\"T\" /><w:tblW w:type=\"auto\" w:w=\"0\" /></w:tblPr>");
    EXPECT_EQ(Written<CTableProperty>(L"<w:tblPr/>"), L"<w:tblPr></w:tblPr>");
    EXPECT_EQ(Written<CTableRowProperties>(L"<w:trPr><w:trHeight w:val='-360' w:hRule='odd'/>"
                                           L"<w:trPrChange w:id='1'/></w:trPr>"),
              L"<w:trPr><w:trHeight w:hRule=\"auto\" w:val=\"360\" /><w:trPrChange w:id=\"1\" ><w:trPr></w:trPr>"
              L"</w:trPrChange></w:trPr>");
}
