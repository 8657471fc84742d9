// The output context and the package: the workbook part assembled from the
// registered sheets, the sheet parts by kind, hyperlinks and their
// relationships, and the internal error of a section asked for too early.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "legacy/xls/xlsx/OutputContext.h"
#include "legacy/xls/xlsx/XlsxPackage.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/TempFolder.h"

namespace
{
    class OutputContext : public txtest::TempFolderTest
    {
    protected:
        void AddSheet(int32_t kind, const std::wstring& name, int32_t id, const std::wstring& cells = L"")
        {
            context.start_sheet();
            context.set_sheet_kind(kind);
            context.set_sheet_name(name);
            context.set_sheet_id(id);
            context.set_sheet_state(L"visible");
            if (!cells.empty()) context.current_sheet().sheet_data() << cells;
            context.end_sheet();
        }
        std::string Written(const std::string& name)
        {
            if (!written)
            {
                context.finish();
                folder = Work(L"package");
                EXPECT_TRUE(document.write(folder));
                written = true;
            }
            return m_folder.Read(L"package/" + NSUnicode::Utf8ToWide(name));
        }

        oox::package::xlsx_document document;
        oox::xlsx_output_context context{document};
        std::wstring folder;
        bool written = false;
    };
}

TEST_F(OutputContext, SheetsAreListedBySheetIdAndFiledByKind)
{
    // Started as worksheet A, worksheet B, chart sheet C with ids 2, 3, 1.
    AddSheet(1, L"A", 2, L"<row r=\"1\"/>");
    AddSheet(1, L"B", 3);
    AddSheet(3, L"C", 1);
    const std::string workbook = Written("xl/workbook.xml");
    const size_t c = workbook.find("<sheet name=\"C\" sheetId=\"1\" state=\"visible\" r:id=\"sId3\"/>");
    const size_t a = workbook.find("<sheet name=\"A\" sheetId=\"2\" state=\"visible\" r:id=\"sId1\"/>");
    const size_t b = workbook.find("<sheet name=\"B\" sheetId=\"3\" state=\"visible\" r:id=\"sId2\"/>");
    ASSERT_NE(std::string::npos, c) << workbook;
    ASSERT_NE(std::string::npos, a) << workbook;
    ASSERT_NE(std::string::npos, b) << workbook;
    EXPECT_LT(c, a);
    EXPECT_LT(a, b);
    EXPECT_NE(std::string::npos, Written("xl/worksheets/sheet1.xml").find("<sheetData><row r=\"1\"/></sheetData>"));
    EXPECT_NE(std::string::npos, Written("xl/worksheets/sheet2.xml").find("<sheetData/>"));
    // A chart sheet has no cells.
    const std::string chart = Written("xl/chartsheets/sheet1.xml");
    EXPECT_EQ(0u, chart.find("<?xml")) << chart;
    EXPECT_NE(std::string::npos, chart.find("<chartsheet ")) << chart;
    EXPECT_EQ(std::string::npos, chart.find("sheetData")) << chart;
    const std::string rels = Written("xl/_rels/workbook.xml.rels");
    EXPECT_NE(std::string::npos, rels.find("Id=\"sId3\"")) << rels;
    EXPECT_NE(std::string::npos, rels.find("Target=\"chartsheets/sheet1.xml\"")) << rels;
    const std::string types = Written("[Content_Types].xml");
    EXPECT_NE(std::string::npos, types.find("/xl/chartsheets/sheet1.xml")) << types;
}

TEST_F(OutputContext, WorkbookPartFrame)
{
    AddSheet(1, L"Only", 1);
    const std::string workbook = Written("xl/workbook.xml");
    EXPECT_NE(std::string::npos,
              workbook.find("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                            "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
                            "mc:Ignorable=\"x15\""))
        << workbook;
    EXPECT_NE(std::string::npos, workbook.find("<definedNames></definedNames>")) << workbook;
    EXPECT_EQ(std::string::npos, workbook.find("externalReferences"));
    EXPECT_EQ(std::string::npos, workbook.find("customWorkbookViews"));
    EXPECT_EQ(std::string::npos, workbook.find("pivotCaches"));
    // The shared strings part is there even when empty.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(NSUnicode::WideToUtf8(folder)) / "xl" / "sharedStrings.xml"));
}

TEST_F(OutputContext, HyperlinksAndTheirRelationships)
{
    context.start_sheet();
    context.set_sheet_kind(1);
    context.set_sheet_name(L"Links");
    context.set_sheet_id(1);
    context.set_sheet_state(L"visible");
    context.sheet_states().add_hyperlink(L"A1", L"http://example.com/?a=1&b=2", L"", true);
    context.sheet_states().add_hyperlink(L"B2", L"Links!C3", L"go", false);
    context.end_sheet();
    const std::string sheet = Written("xl/worksheets/sheet1.xml");
    EXPECT_NE(std::string::npos,
              sheet.find("<hyperlinks><hyperlink ref=\"A1\" display=\"http://example.com/?a=1&amp;b=2\" r:id=\"hId1\"/>"
                         "<hyperlink ref=\"B2\" display=\"go\" location=\"Links!C3\"/></hyperlinks>"))
        << sheet;
    const std::string rels = Written("xl/worksheets/_rels/sheet1.xml.rels");
    EXPECT_NE(std::string::npos, rels.find("Id=\"hId1\"")) << rels;
    EXPECT_NE(std::string::npos, rels.find("TargetMode=\"External\"")) << rels;
    EXPECT_EQ(std::string::npos, rels.find("hId2")) << rels;
}

TEST_F(OutputContext, SectionsBeforeTheFirstSheetAreAnInternalError)
{
    try
    {
        (void)context.current_sheet();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ("internal error", e.what());
    }
}
