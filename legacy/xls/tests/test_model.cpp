// Identity, copies and construction defaults of the record and union
// classes, the structure kinds, and the workbook-wide state.
#include <set>

#include "legacy/xls/RecordTypeNames.h"
#include "legacy/xls/records/Catalogue.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/Records.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/structures/Strings.h"
#include "legacy/xls/unions/Catalogue.h"
#include "legacy/xls/unions/DrawingUnions.h"
#include "legacy/xls/unions/GlobalsUnions.h"
#include "legacy/xls/unions/SheetUnions.h"
#include "xls_test_support.h"

using namespace xlstest;

TEST(ModelIdentity, EveryRecordAnswersItsNameTypeAndKind)
{
    const auto records = XLS::MakeRecordPrototypes();
    EXPECT_EQ(207u, records.size());
    std::set<uint16_t> types;
    for (const auto& object : records)
    {
        auto* record = dynamic_cast<XLS::BiffRecord*>(object.get());
        ASSERT_TRUE(record) << object->ClassName();
        EXPECT_TRUE(types.insert(record->TypeId()).second) << object->ClassName();
        EXPECT_NE(0xFFFF, record->TypeId());
        // The record type table names the type as the class.
        EXPECT_EQ(object->ClassName(), XLS::GetBiffRecordTypeName(record->TypeId())) << object->ClassName();
        auto copy = object->Clone();
        if (object->ClassName() == "ClrtClient")
        {
            // Its copy is a Palette.
            EXPECT_EQ("Palette", copy->ClassName());
            EXPECT_EQ(0x0092, static_cast<XLS::BiffRecord*>(copy.get())->TypeId());
            continue;
        }
        EXPECT_EQ(typeid(*object), typeid(*copy)) << object->ClassName();
        EXPECT_EQ(&object->ClassName(), &copy->ClassName());
        EXPECT_EQ(object->ObjectKind(), copy->ObjectKind());
    }
    const std::pair<XLS::BaseObjectPtr, std::tuple<const char*, uint16_t, int>> pins[] = {
        {std::make_shared<XLS::EOF_T>(), {"EOF", 0x000A, 1108}},
        {std::make_shared<XLS::CodePage>(), {"CodePage", 0x0042, 1}},
        {std::make_shared<XLS::CommentText>(), {"CommentText", 0x027D, 1155}},
        {std::make_shared<XLS::Label>(), {"Label", 0x0204, 1155}},
        {std::make_shared<XLS::ClrtClient>(), {"ClrtClient", 0x105C, 1331}},
        {std::make_shared<XLS::Palette>(), {"Palette", 0x0092, 1195}},
        {std::make_shared<XLS::MulRk>(), {"MulRk", 0x00BD, 1}},
        {std::make_shared<XLS::MsoDrawing>(), {"MsoDrawing", 0x00EC, 1177}},
        {std::make_shared<XLS::CalcCount>(), {"CalcCount", 0x000C, 1030}},
        {std::make_shared<XLS::BookExt>(), {"BookExt", 0x0863, 1023}}};
    for (const auto& [object, expected] : pins)
    {
        EXPECT_EQ(std::get<0>(expected), object->ClassName());
        EXPECT_EQ(std::get<1>(expected), static_cast<XLS::BiffRecord*>(object.get())->TypeId());
        EXPECT_EQ(std::get<2>(expected), object->ObjectKind());
    }
}

TEST(ModelIdentity, EveryUnionAnswersItsNameAndKind)
{
    const auto unions = XLS::MakeUnionPrototypes();
    EXPECT_EQ(128u, unions.size());
    for (const auto& object : unions)
    {
        EXPECT_TRUE(dynamic_cast<XLS::CompositeObject*>(object.get())) << object->ClassName();
        const bool group =
            object->ClassName().rfind("Parenthesis_", 0) == 0 && object->ClassName() != "Parenthesis_STYLES_1";
        EXPECT_EQ(group, dynamic_cast<XLS::ABNFParenthesis*>(object.get()) != nullptr) << object->ClassName();
        if (group)
        {
            EXPECT_EQ(1486, object->ObjectKind()) << object->ClassName();
        }
        EXPECT_EQ(&object->ClassName(), &object->Clone()->ClassName());
    }
    EXPECT_EQ(4, XLS::Parenthesis_STYLES_1().ObjectKind());
    EXPECT_EQ(1468, XLS::SXFORMULA().ObjectKind());
    EXPECT_EQ(1469, XLS::SXFMLA().ObjectKind());
    EXPECT_EQ(1387, XLS::OBJECTS().ObjectKind());
    EXPECT_EQ("PROTECTION_COMMON", XLS::PROTECTION_COMMON().ClassName());
    EXPECT_EQ(1411, XLS::PROTECTION_COMMON().ObjectKind());
    EXPECT_EQ(1487, XLS::GlobalsSubstream().ObjectKind());
}

TEST(ModelIdentity, StructureKinds)
{
    EXPECT_EQ("BiffAttribute", XLS::FontIndex().ClassName());
    EXPECT_EQ(2012, XLS::FontIndex().ObjectKind());
    EXPECT_EQ("BiffAttribute", (XLS::XLUnicodeString_T<uint16_t, 2, 0>().ClassName()));
    EXPECT_EQ(2012, (XLS::XLUnicodeString_T<uint8_t, 0, 0>().ObjectKind()));
    EXPECT_EQ(2019, XLS::Ref8U().ObjectKind());
    EXPECT_EQ(2020, XLS::RgceLocRel().ObjectKind());
    EXPECT_EQ("RgceLocRel", XLS::RgceLocRel().ClassName());
    EXPECT_EQ(2011, XLS::Bes().ObjectKind());
    EXPECT_EQ(2154, OSHARED::HyperlinkObject().ObjectKind());
    EXPECT_EQ("AntiMoniker", OSHARED::AntiMoniker().ClassName());
    EXPECT_EQ(2145, OSHARED::AntiMoniker().ObjectKind());
    EXPECT_EQ(2138, XLS::XLUnicodeRichExtendedString().ObjectKind());
}

TEST(ModelCopies, RecordsWithOwnCopies)
{
    XLS::Continue data;
    data.data = {1, 2, 3};
    auto copy = std::static_pointer_cast<XLS::Continue>(data.Clone());
    copy->data[0] = 9;
    EXPECT_EQ(1, data.data[0]);
    EXPECT_TRUE(std::static_pointer_cast<XLS::Continue>(XLS::Continue().Clone())->data.empty());

    LogCapture log;
    {
        XLS::Feature12 feature;
        feature.continues[0x003C].push_back(std::make_shared<XLS::CFRecord>(0x003C, nullptr));
        feature.feature11.continues[0x0812].push_back(std::make_shared<XLS::CFRecord>(0x0812, nullptr));
    }
    // The member's check first, then its own.
    ASSERT_EQ(2u, log.Lines().size());
    EXPECT_EQ("Not all of the 'Continue's processed. Type: ContinueFrt", log.Lines()[0]);
    EXPECT_EQ("Not all of the 'Continue's processed. Type: Continue", log.Lines()[1]);
}

TEST(ModelCopies, UnionsWithOwnCopies)
{
    auto drawing = std::make_shared<XLS::MsoDrawing>();
    XLS::Parenthesis_OBJECTS_1 group(drawing);
    group.elements.push_back(std::make_shared<XLS::Backup>());
    auto copy = std::static_pointer_cast<XLS::Parenthesis_OBJECTS_1>(group.Clone());
    EXPECT_TRUE(copy->elements.empty());
    EXPECT_EQ(drawing, copy->drawing);

    XLS::SERIESFORMAT series;
    series.legend_exceptions.push_back({std::make_shared<XLS::Backup>(), nullptr, nullptr});
    auto seriesCopy = std::static_pointer_cast<XLS::SERIESFORMAT>(series.Clone());
    seriesCopy->legend_exceptions.clear();
    ASSERT_EQ(1u, series.legend_exceptions.size());
    EXPECT_FALSE(series.legend_exceptions[0].textProps);

    XLS::WorksheetSubstream sheet(3);
    sheet.windows.push_back(std::make_shared<XLS::Backup>());
    auto sheetCopy = std::static_pointer_cast<XLS::WorksheetSubstream>(sheet.Clone());
    EXPECT_EQ(3, sheetCopy->ws_index);
    EXPECT_EQ(sheet.windows[0], sheetCopy->windows[0]);
}

TEST(ModelDefaults, PrototypesStartFromTheirDefaults)
{
    EXPECT_EQ(-1, XLS::Label().isst);
    XLS::FeatHdr globals(1);
    EXPECT_EQ(1u, std::static_pointer_cast<XLS::FeatHdr>(globals.Clone())->is_contained_in_globals);
    XLS::Index index;
    EXPECT_FALSE(index.rwMic.HasValue() || index.rwMac.HasValue() || index.ibXF.HasValue() ||
                 index.num_pointers.HasValue());
    EXPECT_TRUE(index.rgibRw.empty());
    XLS::BOF bof;
    EXPECT_TRUE(bof.fWin && bof.fWinAny);
    EXPECT_FALSE(bof.fRisc || bof.fOOM);
    EXPECT_EQ(6, bof.verLowestBiff);
    EXPECT_EQ(22u, XLS::BookExt().cb);
    EXPECT_EQ(2, XLS::DbOrParamQry().typeRecord);
    EXPECT_EQ(-1, XLS::CrtLine().lineStyle);
    EXPECT_EQ(-1, XLS::DefaultRowHeight().miyRw);
    EXPECT_EQ(-1, XLS::PIVOTVIEW().cache_stream_id);
    EXPECT_EQ(-1, XLS::PIVOTVIEW().cache_index);
    XLS::HLink link;
    EXPECT_TRUE(link.ref8.rowFirstRelative && link.ref8.colLastRelative);
    EXPECT_FALSE(link.hlinkClsid.HasValue());
    XLS::Table table;
    EXPECT_TRUE(table.r1.empty() && table.r2.empty());
    XLS::Formula formula;
    formula.cell = XLS::Cell(3, 4, 0);
    EXPECT_EQ(L"E4", formula.GetCellRef().ToA1Text());
}

TEST(WorkbookInfo, InitialStateAndRegistries)
{
    XLS::GlobalWorkbookInfo info(1251, nullptr);
    EXPECT_EQ(0x0600, info.version);
    EXPECT_EQ(-1, info.lcid);
    EXPECT_EQ(0, info.current_sheet);
    EXPECT_EQ(0x2000000, info.axis_id_counter);
    EXPECT_FALSE(info.decryptor);
    EXPECT_TRUE(info.password.empty() && info.sheets.empty());
    EXPECT_EQ(2u, info.fill_registry.size());
    EXPECT_EQ(1251, info.code_page);
    XLS::SheetInfo sheet;
    EXPECT_EQ(8.0, sheet.defaultColumnWidth);
    EXPECT_EQ(14.4, sheet.defaultRowHeight);

    // The descriptions of the style sheet's lists: what decides sameness.
    XLS::FillDescription fill;
    fill.fls = 0;
    fill.icvFore = 9;
    EXPECT_EQ(0, info.RegisterFill(fill));
    fill.fls = 1;
    fill.fore.set = 1;
    fill.fore.type = 2;
    fill.fore.value = 0x112233;
    EXPECT_EQ(2, info.RegisterFill(fill));
    fill.fore.value = 0x445566;  // extended colours take no part
    EXPECT_EQ(2, info.RegisterFill(fill));
    XLS::FillDescription gray;
    gray.fls = 17;
    gray.icvFore = 64;
    gray.icvBack = 65;
    EXPECT_EQ(1, info.RegisterFill(gray));
    EXPECT_EQ(3u, info.fill_list.size());
    EXPECT_EQ(17, info.fill_list[1].fls);

    XLS::FontDescription font;
    font.name = L"Arial";
    EXPECT_EQ(0, info.RegisterFont(font));
    XLS::FontDescription other = font;
    other.icv = 8;
    EXPECT_EQ(1, info.RegisterFont(other));
    // With an extended colour the palette index no longer counts.
    XLS::FontDescription withExt = other;
    withExt.color.set = 1;
    withExt.color.type = 2;
    withExt.color.value = 0xFF0000;
    EXPECT_EQ(2, info.RegisterFont(withExt));
    XLS::FontDescription sameExt = withExt;
    sameExt.icv = 12;
    EXPECT_EQ(2, info.RegisterFont(sameExt));
    sameExt.color.tint = 100;
    EXPECT_EQ(3, info.RegisterFont(sameExt));
    EXPECT_EQ(4u, info.font_list.size());

    XLS::BorderDescription border;
    border.dgLeft = 1;
    EXPECT_EQ(0, info.RegisterBorder(border));
    border.left.set = 1;  // extended colours take no part
    border.left.value = 7;
    EXPECT_EQ(0, info.RegisterBorder(border));
    border.icvRight = 10;  // a side without a line: its colour does not count
    EXPECT_EQ(0, info.RegisterBorder(border));
    border.dgRight = 2;
    EXPECT_EQ(1, info.RegisterBorder(border));
    EXPECT_EQ(2u, info.border_list.size());

    EXPECT_EQ(-1, info.RegisterDxf(L""));
    EXPECT_EQ(0, info.RegisterDxf(L"<dxf/>"));
    EXPECT_EQ(0, info.RegisterDxf(L"<dxf/>"));
    EXPECT_EQ(1u, info.dxf_list.size());
    info.AddPaletteColour(8, L"FF0000");
    info.AddPaletteColour(8, L"00FF00");
    EXPECT_EQ(L"FF0000", info.palette_colours.at(8));
}

TEST(WorkbookInfo, ReleaseBreaksTheCyclesThroughRecords)
{
    std::weak_ptr<XLS::GlobalWorkbookInfo> watched;
    {
        auto info = NewInfo();
        watched = info;
        auto label = std::make_shared<XLS::Label>();
        label->global_info = info;     // a record holding the workbook info ...
        info->fonts.push_back(label);  // ... held by the workbook info
        auto rk = std::make_shared<XLS::MulRk>();
        rk->global_info = info;
        info->connections_by_name[L"c"] = rk;
        info->ReleaseModel();
    }
    EXPECT_TRUE(watched.expired());
}

TEST(ChartGroups, ElementByChartTypeAndThreeDimensions)
{
    // The chart-type record (null for none), 3-D, the up/down bar gaps, the
    // element and the chart kind the group ends with.
    const struct
    {
        XLS::BaseObjectPtr type;
        bool threeD;
        std::vector<int16_t> gaps;
        const wchar_t* element;
        int32_t kind;
    } cases[] = {
        {std::make_shared<XLS::Area>(), false, {}, L"c:areaChart", 0},
        {std::make_shared<XLS::Area>(), true, {}, L"c:area3DChart", 0},
        {std::make_shared<XLS::Bar>(), true, {}, L"c:bar3DChart", 0},
        {std::make_shared<XLS::BopPop>(), true, {}, L"c:ofPieChart", 0},
        {std::make_shared<XLS::Line>(), false, {}, L"c:lineChart", 0},
        {std::make_shared<XLS::Line>(), false, {1, 1}, L"c:lineChart", 0},
        {std::make_shared<XLS::Line>(), false, {1, 150}, L"c:stockChart", 11},
        {std::make_shared<XLS::Line>(), true, {150}, L"c:line3DChart", 0},
        {nullptr, false, {}, L"c:barChart", 0},
    };
    for (const auto& c : cases)
    {
        XLS::CRT group;
        group.chart_type_record = c.type;
        if (c.threeD) group.chart3d = std::make_shared<XLS::Chart3d>();
        group.drop_bar_gaps = c.gaps;
        EXPECT_EQ(c.element, group.ChartTypeElement());
        EXPECT_EQ(c.kind, group.chart_kind) << testing::PrintToString(c.element);
    }
}
