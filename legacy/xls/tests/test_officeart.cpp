// OfficeArt records: the container loop and its realignment, the containers'
// members, atoms, colours, shape property tables with their complex data,
// arrays, pictures and header/footer drawings, on synthetic bytes.
#include <zip.h>

#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/unions/SheetUnions.h"
#include "platform/bedrock/OfficeUtils.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    // An OfficeArt record: header (version, instance, type, length) and body.
    Bytes Art(uint16_t type, const Bytes& body, uint16_t instance = 0, uint8_t version = 0)
    {
        Bytes b;
        Put16(b, static_cast<uint16_t>(version | (instance << 4)));
        Put16(b, type);
        Put32(b, static_cast<uint32_t>(body.size()));
        PutBytes(b, body);
        return b;
    }
    Bytes Container(uint16_t type, std::initializer_list<Bytes> children)
    {
        Bytes body;
        for (const Bytes& c : children)
            PutBytes(body, c);
        return Art(type, body, 0, 0xF);
    }
    Bytes Concat(std::initializer_list<Bytes> parts)
    {
        Bytes b;
        for (const Bytes& p : parts)
            PutBytes(b, p);
        return b;
    }
    Bytes Fsp(uint32_t spid, uint32_t flags, uint16_t shapeType = 1)
    {
        Bytes body;
        Put32(body, spid);
        Put32(body, flags);
        return Art(0xF00A, body, shapeType, 2);
    }
    Bytes Entry(uint16_t word, int32_t op)
    {
        Bytes b;
        Put16(b, word);
        Put32(b, static_cast<uint32_t>(op));
        return b;
    }
    Bytes Fopt(std::initializer_list<Bytes> entries, const Bytes& complex = {}, uint16_t count = 0xFFFF)
    {
        Bytes body;
        uint16_t n = 0;
        for (const Bytes& e : entries)
        {
            PutBytes(body, e);
            ++n;
        }
        PutBytes(body, complex);
        return Art(0xF00B, body, count == 0xFFFF ? n : count, 3);
    }
    Bytes Anchor(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        Bytes body;
        for (int32_t v : {l, t, r, b})
            Put32(body, static_cast<uint32_t>(v));
        return Art(0xF00F, body);
    }

    template<class T>
    std::shared_ptr<T> LoadRecord(const Bytes& bytes, std::shared_ptr<T> object,
                                  const XLS::GlobalWorkbookInfoPtr& info = NewInfo())
    {
        auto record = RecordOf(bytes, info);
        object->Load(*record);
        return object;
    }
}

TEST(OfficeArt, FactoryChoosesTheClientAnchorByTheDrawingsKind)
{
    const std::pair<uint32_t, const char*> kinds[] = {
        {0, "OfficeArtClientAnchorSheet"}, {1, "OfficeArtClientAnchorChart"}, {2, "OfficeArtClientAnchorHF"}};
    for (const auto& [kind, name] : kinds)
    {
        ODRAW::OfficeArtDgContainer container(kind);
        auto child = container.CreateChild(0xF010);
        ASSERT_TRUE(child);
        EXPECT_EQ(name, child->ClassName());
    }
    ODRAW::OfficeArtDgContainer other(3);
    EXPECT_FALSE(other.CreateChild(0xF010));
    EXPECT_FALSE(other.CreateChild(0xF007));
    EXPECT_FALSE(other.CreateChild(0xF01D));
    EXPECT_EQ("OfficeArtTertiaryFOPT", other.CreateChild(0xF122)->ClassName());
}

TEST(OfficeArt, WholeDrawingTest)
{
    const Bytes drawing = Container(0xF002, {Art(0xF008, Bytes(8, 0))});
    EXPECT_TRUE(RecordOf(drawing)->HoldsWholeDrawing());
    Bytes shorter(drawing.begin(), drawing.end() - 1);
    EXPECT_FALSE(RecordOf(shorter)->HoldsWholeDrawing());
    Bytes longer = drawing;
    longer.push_back(0);
    EXPECT_FALSE(RecordOf(longer)->HoldsWholeDrawing());
    EXPECT_FALSE(RecordOf(Container(0xF004, {}))->HoldsWholeDrawing());
}

TEST(OfficeArt, ShapeContainerSortsItsChildrenAndEndsBeforeATrailingHeader)
{
    LogCapture log;
    const Bytes shape = Container(
        0xF004, {Fsp(1025, 0xA00, 75), Fopt({Entry(0x0181, 0x0000FF)}), Anchor(100, 0, 40, 30), Art(0xF011, {})});
    auto container = LoadRecord(shape, std::make_shared<ODRAW::OfficeArtSpContainer>());
    ASSERT_TRUE(container->shapeProp);
    EXPECT_EQ(75, container->shapeProp->shapeType);
    EXPECT_TRUE(container->shapeProp->fHaveAnchor && container->shapeProp->fHaveSpt);
    EXPECT_FALSE(container->shapeProp->fGroup);
    auto anchor = std::dynamic_pointer_cast<ODRAW::OfficeArtChildAnchor>(container->anchor);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(40, anchor->x);
    EXPECT_EQ(60, anchor->width);
    EXPECT_EQ(30, anchor->height);
    ASSERT_EQ(1u, container->childRecords.size());  // the property table; no client data
    EXPECT_EQ(0xF00B, container->childRecords[0]->rh.recType);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(OfficeArt, RectangleExtentsBeyond32BitsAreCapped)
{
    Bytes corners;
    Put32(corners, 0x80000000u);  // xLeft = INT32_MIN
    Put32(corners, 5);
    Put32(corners, 0x7FFFFFFFu);  // xRight = INT32_MAX
    Put32(corners, 0);
    ODRAW::OfficeArtFSPGR group;
    group.LoadFields(*RecordOf(corners));
    EXPECT_EQ(INT32_MIN, group.x);
    EXPECT_EQ(INT32_MAX, group.width);
    EXPECT_EQ(0, group.y);
    EXPECT_EQ(5, group.height);
}

TEST(OfficeArt, ChildrenReadShortOrLongAreRealignedOnTheirDeclaredLength)
{
    LogCapture log;
    // A property table declaring 20 body bytes whose entry takes 6: 14 left.
    Bytes shortTable = Art(0xF00B, Concat({Entry(0x0004, 0), Bytes(14, 0)}), 1, 3);
    auto container =
        LoadRecord(Container(0xF004, {shortTable, Fsp(7, 0)}), std::make_shared<ODRAW::OfficeArtSpContainer>());
    EXPECT_TRUE(
        log.Contains("14 unsigned chars were not processed while reading from OfficeArt record of type 0xF00B"));
    ASSERT_TRUE(container->shapeProp);
    EXPECT_EQ(7u, container->shapeProp->spid);
    log.Clear();
    // 6 bytes left: within one header, corrected silently.
    Bytes almost = Art(0xF00B, Concat({Entry(0x0004, 0), Bytes(6, 0)}), 1, 3);
    container = LoadRecord(Container(0xF004, {almost, Fsp(8, 0)}), std::make_shared<ODRAW::OfficeArtSpContainer>());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(8u, container->shapeProp->spid);
    // A table that announces more entries than its length: read past its end,
    // then reading resumes at its declared end.
    Bytes overRead = Art(0xF00B, Entry(0x0004, 0), 2, 3);
    container = LoadRecord(Container(0xF004, {overRead, Fsp(9, 0)}), std::make_shared<ODRAW::OfficeArtSpContainer>());
    EXPECT_TRUE(log.Contains("Wrong data parsed in OfficeArt record of type 0xF00B"));
    ASSERT_TRUE(container->shapeProp);
    EXPECT_EQ(9u, container->shapeProp->spid);
}

TEST(OfficeArt, UnsupportedRecordsAreSteppedIntoAnd0xF150EndsTheLoop)
{
    LogCapture log;
    // An unsupported record whose 8-byte body is a whole record.
    Bytes unknown = Art(0xF00C, Art(0xF008, Bytes(8, 1)));
    auto dg = LoadRecord(Container(0xF002, {unknown}), std::make_shared<ODRAW::OfficeArtDgContainer>());
    EXPECT_TRUE(log.Contains("Unsupported OfficeArtRecord skipped (recType=0xF00C)"));
    ASSERT_TRUE(dg->drawingData);
    EXPECT_EQ(0x01010101u, dg->drawingData->csp);

    auto stop = LoadRecord(Container(0xF002, {Art(0xF150, {}), Art(0xF008, Bytes(8, 1))}),
                           std::make_shared<ODRAW::OfficeArtDgContainer>());
    EXPECT_FALSE(stop->drawingData);

    // A body that does not start with an OfficeArt record yields nothing.
    auto none = LoadRecord(Art(0xF002, Bytes(16, 0), 0, 0xF), std::make_shared<ODRAW::OfficeArtDgContainer>());
    EXPECT_TRUE(none->childRecords.empty());

    // An anchor in a tree of an unknown kind is an unsupported record.
    log.Clear();
    auto odd = std::make_shared<ODRAW::OfficeArtSpContainer>(3);
    LoadRecord(Container(0xF004, {Art(0xF010, Bytes(8, 0)), Fsp(1, 0)}), odd);
    EXPECT_TRUE(log.Contains("recType=0xF010"));
}

TEST(OfficeArt, ContainerNestingIsBounded)
{
    Bytes nested = Art(0xF008, Bytes(8, 0));
    for (int i = 0; i < 200; ++i)
        nested = Container(0xF003, {nested});
    auto dg = LoadRecord(Container(0xF002, {nested}), std::make_shared<ODRAW::OfficeArtDgContainer>());
    int depth = 0;
    for (ODRAW::OfficeArtRecordPtr node = dg->groupShape; node;)
    {
        auto container = std::dynamic_pointer_cast<ODRAW::OfficeArtContainer>(node);
        if (!container || container->childRecords.empty()) break;
        node = container->childRecords[0];
        ++depth;
    }
    EXPECT_LT(depth, ODRAW::kMaxOfficeArtDepth);
}

TEST(OfficeArt, DrawingRecordsGatherTheirPieces)
{
    // A piece that continues a drawing: its shape containers join the drawing.
    const Bytes pieces = Concat({Container(0xF004, {Fsp(1, 0)}), Container(0xF004, {Fsp(2, 0)})});
    XLS::MsoDrawing drawing;
    auto record = RecordOf(pieces, NewInfo(), 0x00EC);
    drawing.ParseFields(*record);
    EXPECT_TRUE(drawing.isReady);
    EXPECT_EQ(2u, drawing.rgChildRec.shapes.size());
    EXPECT_FALSE(drawing.rgChildRec.drawingData);
    EXPECT_FALSE(drawing.rgChildRec.groupShape);
    // A nested drawing container hands over its members.
    const Bytes whole = Container(
        0xF002, {Container(0xF002, {Art(0xF008, Bytes(8, 0)), Container(0xF003, {Container(0xF004, {Fsp(1, 5)})})})});
    auto dg = LoadRecord(whole, std::make_shared<ODRAW::OfficeArtDgContainer>());
    EXPECT_TRUE(dg->drawingData);
    EXPECT_TRUE(dg->groupShape);
    EXPECT_TRUE(dg->childRecords.empty());
}

TEST(OfficeArt, Atoms)
{
    auto sheet = NewInfo();
    Bytes sheetAnchor;
    Put16(sheetAnchor, 3);
    for (uint16_t v = 1; v <= 8; ++v)
        Put16(sheetAnchor, v);
    auto record = RecordOf(sheetAnchor, sheet);
    ODRAW::OfficeArtClientAnchorSheet biff8;
    biff8.LoadFields(*record);
    EXPECT_TRUE(biff8.fMove && biff8.fSize);
    EXPECT_EQ(8, biff8.dyB);
    EXPECT_EQ(18u, record->ReadOffset());
    auto biff5 = NewInfo();
    biff5->version = 0x0500;
    auto old = RecordOf(sheetAnchor, biff5);
    ODRAW::OfficeArtClientAnchorSheet older;
    older.LoadFields(*old);
    EXPECT_EQ(17u, old->ReadOffset());

    for (uint16_t flags : {3, 1})
    {
        Bytes chart;
        Put16(chart, flags);
        PutBytes(chart, Bytes(16, 0));
        ODRAW::OfficeArtClientAnchorChart c;
        auto r = RecordOf(chart);
        c.LoadFields(*r);
        EXPECT_EQ(flags == 3, c.fSize);
    }

    ODRAW::OfficeArtFSP fsp;
    auto f = RecordOf({1, 0, 0, 0, 0x05, 0x00, 0x01, 0x00});
    fsp.LoadFields(*f);
    EXPECT_TRUE(fsp.fGroup && fsp.fPatriarch);
    EXPECT_FALSE(fsp.fChild);

    Bytes dgg;
    Put32(dgg, 2050);
    Put32(dgg, 3);  // cidcl: two clusters
    Put32(dgg, 5);
    Put32(dgg, 1);
    PutBytes(dgg, Bytes(16, 1));
    ODRAW::OfficeArtFDGGBlock block;
    auto d = RecordOf(dgg);
    block.LoadFields(*d);
    EXPECT_EQ(2u, block.idcls.size());
    Bytes noClusters = dgg;
    noClusters[4] = 0;  // cidcl 0 holds none
    ODRAW::OfficeArtFDGGBlock empty;
    auto n = RecordOf(noClusters);
    empty.LoadFields(*n);
    EXPECT_TRUE(empty.idcls.empty());

    auto mru = LoadRecord(Art(0xF11A, Bytes(16, 8), 4), std::make_shared<ODRAW::OfficeArtColorMRUContainer>());
    EXPECT_EQ(4u, mru->colors.size());
    EXPECT_TRUE(mru->colors[0].fSchemeIndex);
    auto frits = LoadRecord(Art(0xF118, Bytes(12, 1)), std::make_shared<ODRAW::OfficeArtFRITContainer>());
    EXPECT_EQ(3u, frits->frits.size());
}

TEST(OfficeArt, Colours)
{
    const ODRAW::OfficeArtCOLORREF scheme(0x08000005);
    EXPECT_EQ(5, scheme.index);
    EXPECT_EQ(-1, scheme.nColorRGB);
    EXPECT_EQ(L"", scheme.sColorRGB);
    EXPECT_EQ(255, ODRAW::OfficeArtCOLORREF(0x010000FF).index);
    const ODRAW::OfficeArtCOLORREF rgb(0x00FF8000);
    EXPECT_EQ(0xFF8000, rgb.nColorRGB);
    EXPECT_EQ(L"0080FF", rgb.sColorRGB);
    EXPECT_EQ(3, ODRAW::OfficeArtCOLORREF(0x09000003).index);  // scheme wins over palette
}

TEST(OfficeArt, PropertyTablesReadEntriesThenTheirComplexData)
{
    Bytes complex = {'A', 0, '<', 0, 'B', 0, 0x22, 0, '&', 0};
    PutBytes(complex, {'x', 0, 'y', 0});
    auto fopt = LoadRecord(Fopt({Entry(0x8380, 10), Entry(0x0181, 0x123), Entry(0x8381, 4)}, complex),
                           std::make_shared<ODRAW::OfficeArtFOPT>());
    ASSERT_EQ(2u, fopt->fopt.groupShape.size());
    auto name = std::dynamic_pointer_cast<ODRAW::AnyString>(fopt->fopt.groupShape[0]);
    ASSERT_TRUE(name);
    EXPECT_EQ(L"A&lt;B&quot;&amp;", name->text);
    EXPECT_EQ(L"xy", std::dynamic_pointer_cast<ODRAW::AnyString>(fopt->fopt.groupShape[1])->text);
    ASSERT_EQ(1u, fopt->fopt.fillStyle.size());
    EXPECT_EQ("FillColor", fopt->fopt.fillStyle[0]->ClassName());
    EXPECT_EQ(3u, fopt->InstanceValue());

    // A copy of any property is a plain entry with the same fields.
    auto copy = fopt->fopt.fillStyle[0]->Clone();
    EXPECT_EQ(typeid(ODRAW::OfficeArtFOPTE), typeid(*copy));
    EXPECT_EQ(0x123, std::static_pointer_cast<ODRAW::OfficeArtFOPTE>(copy)->op);

    // Complex entries with op 0 own no bytes.
    auto zero =
        LoadRecord(Fopt({Entry(0x8380, 0), Entry(0x8381, 2)}, {'z', 0}), std::make_shared<ODRAW::OfficeArtFOPT>());
    EXPECT_EQ(L"z", std::dynamic_pointer_cast<ODRAW::AnyString>(zero->fopt.groupShape[1])->text);
}

TEST(OfficeArt, PropertyClassesAndGroups)
{
    const std::pair<uint16_t, const char*> classes[] = {{0x0181, "FillColor"},      {0x019D, "OfficeArtFOPTE"},
                                                        {0x0153, "OfficeArtFOPTE"}, {0x03A9, "MetroBlob"},
                                                        {0x0004, "Rotation"},       {0x0104, "Pib"},
                                                        {0x01C5, "FillBlip"},       {0x0210, "FixedPoint"}};
    for (const auto& [id, name] : classes)
        EXPECT_EQ(name, ODRAW::OfficeArtFOPTE::Create(id)->ClassName()) << std::hex << id;
    ODRAW::OfficeArtRGFOPTE table;
    EXPECT_EQ(&table.groupShape, &table.GroupOf(0x07C5));
    EXPECT_EQ(&table.other, &table.GroupOf(0x07C6));
    EXPECT_EQ(&table.other, &table.GroupOf(0x0250));
    EXPECT_EQ(&table.other, &table.GroupOf(0x0345));
    EXPECT_EQ(&table.shape, &table.GroupOf(0x0303));
    EXPECT_EQ(&table.transform, &table.GroupOf(0x007F));

    auto pib = LoadRecord(Entry(0x4104, 3), ODRAW::OfficeArtFOPTE::Create(0x104));
    EXPECT_TRUE(pib->fBid);
    EXPECT_EQ(3, pib->op);
    auto opacity = std::static_pointer_cast<ODRAW::FixedPoint>(
        LoadRecord(Entry(0x0182, 32768), ODRAW::OfficeArtFOPTE::Create(0x182)));
    EXPECT_DOUBLE_EQ(0.5, opacity->value);
    auto rotation = std::static_pointer_cast<ODRAW::FixedPoint>(
        LoadRecord(Entry(0x0004, static_cast<int32_t>(0xFFFF8000u)), ODRAW::OfficeArtFOPTE::Create(0x004)));
    EXPECT_DOUBLE_EQ(-0.5, rotation->value);
    auto fill = std::static_pointer_cast<ODRAW::FillStyleBooleanProperties>(
        LoadRecord(Entry(0x01BF, 1 << 20), ODRAW::OfficeArtFOPTE::Create(0x1BF)));
    EXPECT_TRUE(fill->fUsefFilled);
    EXPECT_FALSE(fill->fFilled);
}

TEST(OfficeArt, TextPropertiesNeverHoldWhatXmlCannotCarry)
{
    std::wstring units = {L'a', L'\t', L'\n', L'\r', 0x01, 0x0B, 0x0C, 0x1F, L'"', 0xD800, L'b', 0xFFFE, 0, L'c'};
    EXPECT_EQ(L"a&#x9;&#xA;&#xD;    &quot; b ", ODRAW::AnyString::EscapeUnits(units));
}

TEST(OfficeArt, ArraysReadTheirElementsAndStopAtTheEndOfTheData)
{
    Bytes points;
    Put16(points, 2);
    Put16(points, 2);
    Put16(points, 0xFFF0);
    PutBytes(points, {0xFF, 0xFF, 1, 0, 2, 0, 3, 0});
    auto vertices = std::static_pointer_cast<ODRAW::PVertices>(ODRAW::OfficeArtFOPTE::Create(0x145));
    vertices->op = static_cast<int32_t>(points.size());
    vertices->LoadComplex(*RecordOf(points));
    ASSERT_EQ(2u, vertices->array.elements.size());
    EXPECT_EQ(65535, vertices->array.elements[0].x);

    Bytes huge;
    Put16(huge, 0xFFFF);
    Put16(huge, 0);
    Put16(huge, 8);
    PutBytes(huge, Bytes(20, 0));
    ODRAW::IMsoArray<ODRAW::MSOPOINT> bounded;
    bounded.Load(*RecordOf(huge));
    EXPECT_EQ(2u, bounded.elements.size());
    BufferReader stream(huge);
    ODRAW::IMsoArray<ODRAW::MSOPOINT> fromStream;
    fromStream.LoadFromStream(&stream);
    EXPECT_EQ(2u, fromStream.elements.size());

    const std::tuple<uint16_t, ODRAW::PathSegmentKind, int> segments[] = {
        {0x4003, ODRAW::PathSegmentKind::MoveTo, 1}, {0x2002, ODRAW::PathSegmentKind::CurveTo, 6},
        {0x0005, ODRAW::PathSegmentKind::LineTo, 5}, {0x8000, ODRAW::PathSegmentKind::End, 0},
        {0xA304, ODRAW::PathSegmentKind::ArcTo, 4},  {0xA100, ODRAW::PathSegmentKind::AngleEllipseTo, 0},
        {0xAC01, ODRAW::PathSegmentKind::LineTo, 1}, {0xAD02, ODRAW::PathSegmentKind::CurveTo, 6}};
    for (const auto& [word, kind, vertices2] : segments)
    {
        ODRAW::MSOPATHINFO info;
        info.Decode(word);
        EXPECT_EQ(kind, info.segmentKind) << std::hex << word;
        EXPECT_EQ(vertices2, info.vertexCount) << std::hex << word;
    }
    EXPECT_EQ(9, ODRAW::MSOPATHINFO::VertexCount(1, 3));

    ODRAW::MSOSG guide;
    guide.Load(*RecordOf({0x07, 0x20, 1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(7, guide.sgf);
    EXPECT_EQ(4, guide.fCalculatedParam3);
    EXPECT_EQ(1, guide.fCalculatedParam1);

    for (uint16_t size : {12, 36})
    {
        Bytes handle;
        Put32(handle, (1u << 25) | (1u << 22));
        Put32(handle, 10);
        Put32(handle, 20);
        Put32(handle, 30);
        Put32(handle, 40);
        ODRAW::ADJH adjh;
        adjh.SetElementSize(size);
        auto r = RecordOf(handle);
        adjh.Load(*r);
        EXPECT_EQ(size == 36 ? 30 : 0, adjh.xMin) << size;
        EXPECT_EQ(size == 36 ? 40 : 0, adjh.yMax) << size;
    }

    ODRAW::MSOSHADECOLOR stop;
    stop.Load(*RecordOf({0x00, 0x00, 0xFF, 0x00, 0x00, 0x80, 0x00, 0x00}));
    EXPECT_DOUBLE_EQ(0.5, stop.position);
    EXPECT_EQ(L"0000FF", stop.color.sColorRGB);
    OSHARED::FixedPoint point;
    point.Load(*RecordOf({0x00, 0x40, 0xFE, 0xFF}));
    EXPECT_DOUBLE_EQ(-1.75, point.value);
}

namespace
{
    Bytes Blip(uint16_t type, uint16_t instance, const Bytes& payload, bool metafile)
    {
        Bytes body(16, 0xAB);
        if (metafile)
        {
            Put32(body, static_cast<uint32_t>(payload.size()));
            PutBytes(body, Bytes(24, 0));
            Put32(body, static_cast<uint32_t>(payload.size()));
            body.push_back(0xFE);
            body.push_back(0);
        }
        else
            body.push_back(0xFF);
        PutBytes(body, payload);
        return Art(type, body, instance);
    }
    Bytes FileBlock(const Bytes& blip)
    {
        Bytes body(33, 0);
        body.push_back(0);  // cbName
        PutBytes(body, {0, 0});
        PutBytes(body, blip);
        return Art(0xF007, body, 0, 2);
    }
    Bytes Zlib(const Bytes& data)
    {
        Bytes out(NSZip::CompressBound(data.size()));
        size_t n = 0;
        EXPECT_TRUE(NSZip::Compress(data.data(), data.size(), out.data(), out.size(), n));
        out.resize(n);
        return out;
    }
}

TEST(OfficeArt, PictureStoreKeepsItsCountedBlocks)
{
    const Bytes png = Blip(0xF01E, 0x6E0, Bytes(1000, 7), false);
    const Bytes delayed = Art(0xF007, Bytes(36, 0), 0, 2);  // no picture record inside
    auto store = LoadRecord(Art(0xF001, Concat({FileBlock(png), delayed}), 2, 0xF),
                            std::make_shared<ODRAW::OfficeArtBStoreContainer>());
    ASSERT_EQ(2u, store->fileBlocks.size());
    EXPECT_TRUE(store->fileBlocks[0]->loaded);
    EXPECT_EQ(1000u, store->fileBlocks[0]->dataSize);
    EXPECT_EQ(L".png", store->fileBlocks[0]->extension);
    EXPECT_EQ(32u, store->fileBlocks[0]->uid.size());
    EXPECT_FALSE(store->fileBlocks[1]->loaded);

    const Bytes dib = Blip(0xF01F, 0x7A8, Bytes(10, 1), false);
    auto extraPng = LoadRecord(Art(0xF001, Concat({FileBlock(png), FileBlock(png)}), 1, 0xF),
                               std::make_shared<ODRAW::OfficeArtBStoreContainer>());
    EXPECT_EQ(2u, extraPng->fileBlocks.size());
    auto extraDib = LoadRecord(Art(0xF001, Concat({FileBlock(png), FileBlock(dib)}), 1, 0xF),
                               std::make_shared<ODRAW::OfficeArtBStoreContainer>());
    EXPECT_EQ(1u, extraDib->fileBlocks.size());

    const Bytes jpeg = Blip(0xF01D, 0x46B, Bytes(50, 3), false);  // two identifiers
    ODRAW::OfficeArtBStoreContainerFileBlock twoIds;
    twoIds.Load(*RecordOf(FileBlock(Art(0xF01D, Concat({Bytes(32, 1), {0xFF}, Bytes(50, 3)}), 0x46B))));
    EXPECT_EQ(50u, twoIds.dataSize);
    EXPECT_EQ(32u, twoIds.uid2.size());
    const Bytes wmf = Blip(0xF01B, 0x216, Bytes(1000, 2), true);
    ODRAW::OfficeArtBStoreContainerFileBlock plainWmf;
    plainWmf.Load(*RecordOf(FileBlock(wmf)));
    EXPECT_EQ(1000u, plainWmf.dataSize);
    EXPECT_EQ(L".wmf", plainWmf.extension);
}

TEST(OfficeArt, CompressedMetafilesInflateToTheirStoredSizeAtMost)
{
    Bytes metafile(2000);
    for (size_t i = 0; i < metafile.size(); ++i)
        metafile[i] = static_cast<uint8_t>(i * 7);
    const Bytes packed = Zlib(metafile);
    auto emf = [&](uint32_t cbSize)
    {
        Bytes body(16, 0x12);
        Put32(body, cbSize);
        PutBytes(body, Bytes(24, 0));
        Put32(body, static_cast<uint32_t>(packed.size()));
        body.push_back(0);  // compressed
        body.push_back(0);
        PutBytes(body, packed);
        return FileBlock(Art(0xF01A, body, 0x3D4));
    };
    ODRAW::OfficeArtBStoreContainerFileBlock block;
    auto record = RecordOf(emf(2000));
    block.Load(*record);
    EXPECT_TRUE(block.loaded);
    EXPECT_EQ(metafile, block.data);
    EXPECT_TRUE(record->AtEnd());
    // A stored size far beyond what the bytes can inflate to allocates no
    // more than they can produce.
    ODRAW::OfficeArtBStoreContainerFileBlock lying;
    lying.Load(*RecordOf(emf(0xFFFFFFF0)));
    EXPECT_EQ(2000u, lying.dataSize);
    EXPECT_LE(lying.data.capacity(), packed.size() * 1032 + 1024);

    // An embedded picture's copy has its type only.
    ODRAW::OfficeArtBlip blip(0xF01E);
    blip.LoadFields(*RecordOf(Blip(0xF01E, 0x6E0, Bytes(20, 1), false)));
    EXPECT_TRUE(blip.loaded);
    auto copy = std::static_pointer_cast<ODRAW::OfficeArtBlip>(blip.Clone());
    EXPECT_EQ(0xF01E, copy->blipType);
    EXPECT_EQ(L".jpeg", copy->extension);
    EXPECT_FALSE(copy->loaded);
    EXPECT_TRUE(copy->data.empty());
}

TEST(OfficeArt, HeaderFooterPicturesJoinByTheirContinueFlag)
{
    auto info = NewInfo();
    const Bytes drawing = Container(0xF002, {Art(0xF008, Bytes(8, 0))});
    auto picture = [&](const Bytes& bytes, bool continues)
    {
        auto p = std::make_shared<XLS::HFPicture>();
        p->fContinue = continues;
        p->recordDrawingGroup = RecordOf(bytes, info);
        return p;
    };
    const Bytes firstHalf(drawing.begin(), drawing.begin() + 10), secondHalf(drawing.begin() + 10, drawing.end());
    std::vector<XLS::BaseObjectPtr> pictures = {picture(firstHalf, false), picture(secondHalf, true),
                                                picture(drawing, false)};
    std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>> drawings;
    XLS::LoadHeaderFooterDrawings(info, pictures, drawings);
    ASSERT_EQ(2u, drawings.size());
    EXPECT_TRUE(drawings[0]->drawingData);
    EXPECT_TRUE(drawings[1]->drawingData);
    EXPECT_EQ(2u, drawings[0]->clientKind);

    drawings.clear();
    XLS::LoadHeaderFooterDrawings(info, {picture(drawing, true)}, drawings);
    EXPECT_EQ(1u, drawings.size());
    drawings.clear();
    XLS::LoadHeaderFooterDrawings(info, {}, drawings);
    EXPECT_TRUE(drawings.empty());
}

namespace
{
    // A ZIP package in memory with the given entries.
    Bytes ZipOf(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        zip_source_keep(buffer);
        std::vector<std::string> contents;
        contents.reserve(entries.size());
        for (const auto& [name, text] : entries)
        {
            contents.push_back(text);
            zip_source_t* data = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
            zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE);
        }
        zip_close(archive);
        zip_source_open(buffer);
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        Bytes out(static_cast<size_t>(size));
        zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return out;
    }
}

TEST(OfficeArt, PackedDrawingMLIsUnzippedInMemory)
{
    EXPECT_EQ(L"<g/>", ODRAW::MetroBlob::UnpackXml(ZipOf({{"drs/groupshapexml.xml", "<g/>"}})));
    EXPECT_EQ(L"<s/>",
              ODRAW::MetroBlob::UnpackXml(ZipOf({{"drs/connectorxml.xml", "<c/>"}, {"drs/shapexml.xml", "<s/>"}})));
    EXPECT_EQ(L"", ODRAW::MetroBlob::UnpackXml(ZipOf({{"other.xml", "<o/>"}})));
    EXPECT_EQ(L"", ODRAW::MetroBlob::UnpackXml(Bytes(100, 0x50)));
    // An entry larger than the cap is not unpacked.
    const std::string big(ODRAW::kMaxMetroBlobEntry + 1, 'x');
    EXPECT_EQ(L"", ODRAW::MetroBlob::UnpackXml(ZipOf({{"drs/shapexml.xml", big}})));

    const Bytes package = ZipOf({{"drs/shapexml.xml", "<sp>\xC3\xA9</sp>"}});
    auto blob = std::static_pointer_cast<ODRAW::MetroBlob>(ODRAW::OfficeArtFOPTE::Create(0x3A9));
    blob->op = static_cast<int32_t>(package.size());
    auto record = RecordOf(package);
    blob->LoadComplex(*record);
    EXPECT_EQ(L"<sp>\xE9</sp>", blob->xmlString);
    EXPECT_EQ(package.size(), blob->blobSize);
}

TEST(OfficeArt, StreamFormReadsTheSameProperties)
{
    Bytes complex;
    PutUtf16(complex, u"Pic");
    Put16(complex, 0);
    Put16(complex, 1);  // one point
    Put16(complex, 1);
    Put16(complex, 8);
    Put32(complex, 11);
    Put32(complex, 22);
    const Bytes entries = Concat({Entry(0x8380, 8), Entry(0x0004, 0x18000), Entry(0x8145, 14)});
    const Bytes all = Concat({entries, complex});
    auto record = RecordOf(all);
    ODRAW::OfficeArtRGFOPTE table;
    table.count = 3;
    table.Load(*record);

    BufferReader stream(all);
    std::vector<ODRAW::OfficeArtFOPTEPtr> read;
    for (int i = 0; i < 3; ++i)
        read.push_back(ODRAW::OfficeArtFOPTE::LoadNewFromStream(&stream));
    for (const auto& entry : read)
        if (entry->fComplex && entry->op > 0) entry->LoadComplexFromStream(&stream);
    EXPECT_FALSE(ODRAW::OfficeArtFOPTE::LoadNewFromStream(nullptr));

    EXPECT_EQ(L"Pic", std::static_pointer_cast<ODRAW::AnyString>(read[0])->text);
    EXPECT_EQ(std::static_pointer_cast<ODRAW::AnyString>(table.groupShape[0])->text,
              std::static_pointer_cast<ODRAW::AnyString>(read[0])->text);
    EXPECT_DOUBLE_EQ(1.5, std::static_pointer_cast<ODRAW::FixedPoint>(read[1])->value);
    auto points = std::static_pointer_cast<ODRAW::PVertices>(read[2]);
    ASSERT_EQ(1u, points->array.elements.size());
    EXPECT_EQ(22, points->array.elements[0].y);
    EXPECT_EQ(all.size(), stream.GetPosition());
}
