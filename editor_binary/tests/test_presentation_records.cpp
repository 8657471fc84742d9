// The records of the presentation model's elements and parts in the editor
// binary: the exact bytes the formats give, the trip back into fresh
// elements, and damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "editor_binary/tests/drawingml_test_support.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "platform/bedrock/Xml.h"

using namespace NSBinPptxRW;
using namespace PPTX::Logic;

namespace
{
    using Bytes = std::vector<uint8_t>;

    Bytes Written(const CBinaryFileWriter& writer)
    {
        return Bytes(writer.GetBuffer(), writer.GetBuffer() + writer.GetPosition());
    }

    template<class T>
    Bytes Body(const T& element)
    {
        CBinaryFileWriter writer;
        WriteEditorBinary(element, writer);
        return Written(writer);
    }

    // The element's body in a record of type 0, as an owner writes it.
    template<class T>
    Bytes Owned(const T& element)
    {
        CBinaryFileWriter writer;
        writer.WriteRecordElement(0, element);
        return Written(writer);
    }

    template<class T>
    void ReadOwned(T& element, const Bytes& bytes)
    {
        CBinaryStreamReader reader;
        reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
        (void)reader.ReadUInt8();
        ReadEditorBinary(element, reader);
    }

    template<class T>
    T FromNode(const std::wstring& xml)
    {
        T element;
        XmlUtils::CXmlNode node;
        if (node.FromXmlString(xml)) element.ReadNode(node);
        return element;
    }

    Bytes Utf16(const std::string& ascii)
    {
        Bytes b;
        for (char c : ascii)
        {
            b.push_back(static_cast<uint8_t>(c));
            b.push_back(0);
        }
        return b;
    }

    Bytes Cat(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
}

TEST(PresentationRecords, CoreRecordsByteForByte)
{
    PPTX::Core core;
    CBinaryFileWriter empty;
    WriteEditorBinary(core, empty);
    EXPECT_EQ(Written(empty), (Bytes{0x02, 0x09, 0, 0, 0, 0xFA, 0xFB, 0x00, 0x02, 0, 0, 0, 0xFA, 0xFB}));

    core.title = std::wstring(L"Ab");
    CBinaryFileWriter titled;
    WriteEditorBinary(core, titled);
    EXPECT_EQ(Written(titled), (Bytes{0x02, 0x12, 0, 0,    0,    0xFA, 0x00, 0x02, 0, 0,    0,   0x41,
                                      0,    0x62, 0, 0xFB, 0x00, 0x02, 0,    0,    0, 0xFA, 0xFB}));

    PPTX::Core back;
    CBinaryStreamReader reader;
    const Bytes bytes = Written(titled);
    reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    ReadEditorBinary(back, reader);
    EXPECT_EQ(*back.title, L"Ab");
    EXPECT_FALSE(back.creator.IsSet());
    EXPECT_EQ(reader.GetPosition(), static_cast<int32_t>(bytes.size()));

    // Empty dates are carried (count 0); a set empty category too.
    core.created = std::wstring();
    EXPECT_NE(Body(core).size(), Written(titled).size());
}

TEST(PresentationRecords, AppRecordsByteForByteAndBack)
{
    PPTX::App app;
    EXPECT_EQ(Body(app), (Bytes{0x01, 0x09, 0, 0, 0, 0xFA, 0xFB, 0x00, 0x02, 0, 0, 0, 0xFA, 0xFB}));
    app.Slides = 3;
    app.ScaleCrop = true;
    EXPECT_EQ(Body(app), (Bytes{0x01, 0x10, 0,    0,    0,    0xFA, 0x08, 0x03, 0,    0,   0,
                                0x0C, 0x01, 0xFB, 0x00, 0x02, 0,    0,    0,    0xFA, 0xFB}));

    app.Words = -4;
    app.Company = std::wstring(L"C");
    app.Pages = 9;
    app.HyperlinkBase = std::wstring(L"h");
    app.HeadingPairs.emplace_back();
    PPTX::App back;
    const Bytes bytes = Body(app);
    CBinaryStreamReader reader;
    reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    ReadEditorBinary(back, reader);
    EXPECT_EQ(*back.Slides, 3);
    EXPECT_EQ(*back.Words, -4);
    EXPECT_EQ(*back.Pages, 9);
    EXPECT_EQ(*back.HyperlinkBase, L"h");
    EXPECT_TRUE(*back.ScaleCrop);
    EXPECT_FALSE(back.Template.IsSet());
    EXPECT_TRUE(back.HeadingPairs.empty());
}

TEST(PresentationRecords, PropertiesRecordsWithStrayIndexesAndChildren)
{
    // Index 16 in the main block is a lone byte; a child of type 1 is skipped
    // and the type-0 child after it is read.
    const Bytes record = Cat({{0x01, 0x1A, 0, 0, 0, 0xFA, 0x10, 0x08, 0x02, 0, 0, 0, 0xFB},
                              {0x01, 0x01, 0, 0, 0, 0xAA},
                              {0x00, 0x07, 0, 0, 0, 0xFA, 0x16, 0x05, 0, 0, 0, 0xFB}});
    PPTX::App app;
    CBinaryStreamReader reader;
    reader.AttachBuffer(record.data(), 0, static_cast<int32_t>(record.size()));
    ReadEditorBinary(app, reader);
    EXPECT_EQ(*app.Slides, 2);
    EXPECT_EQ(*app.Pages, 5);
}

TEST(PresentationRecords, DamagedPropertiesRecordsAreTheReadersError)
{
    const Bytes cases[] = {
        // A negative record length.
        {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xFB},
        // A length past the data.
        {0x02, 0x20, 0, 0, 0, 0xFA, 0xFB},
        // A child whose length ends before it starts.
        {0x02, 0x0A, 0, 0, 0, 0xFA, 0xFB, 0x00, 0xFB, 0xFF, 0xFF, 0xFF, 0xFA, 0xFB},
        // A child ending past its record.
        {0x02, 0x09, 0, 0, 0, 0xFA, 0xFB, 0x00, 0x09, 0, 0, 0, 0xFA, 0xFB, 0, 0, 0, 0, 0, 0, 0},
        // A counted text running past the data.
        {0x02, 0x0A, 0, 0, 0, 0xFA, 0x00, 0x40, 0, 0, 0, 0x41},
    };
    for (const Bytes& bytes : cases)
    {
        PPTX::Core core;
        CBinaryStreamReader reader;
        reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
        EXPECT_THROW(ReadEditorBinary(core, reader), CBinaryReadError);
    }
}

TEST(PresentationRecords, GeometryHolderOfARectangleByteForByte)
{
    Geometry geometry;
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<a:prstGeom prst=\"rect\"/>"));
    geometry.ReadNode(node);
    const Bytes expected =
        Cat({{0x01, 0x18, 0, 0, 0, 0xFA, 0x00, 0x04, 0, 0, 0}, Utf16("rect"), {0xFB, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(Body(geometry), expected);

    // Inside an owner's record it reads back as a rectangle without guides.
    Geometry back;
    ReadOwned(back, Owned(geometry));
    ASSERT_TRUE(back.IsInit());
    EXPECT_EQ(back.ToXmlText(), L"<a:prstGeom  prst=\"rect\"><a:avLst></a:avLst></a:prstGeom>");

    // An empty record leaves the holder as it was; an inner type 3 too.
    ReadOwned(back, Bytes{0x00, 0, 0, 0, 0});
    EXPECT_TRUE(back.IsInit());
    ReadOwned(back, Bytes{0x00, 0x06, 0, 0, 0, 0x03, 0x01, 0, 0, 0, 0xAA});
    EXPECT_EQ(back.ElementKind(), OOX::et_PPTX_Logic_PrstGeom);
    Geometry empty;
    ReadOwned(empty, Owned(Geometry()));
    EXPECT_FALSE(empty.IsInit());
}

TEST(PresentationRecords, GuideItems)
{
    auto guide = [](const wchar_t* name, const wchar_t* fmla)
    {
        Gd gd;
        if (name) gd.name = std::wstring(name);
        if (fmla) gd.fmla = std::wstring(fmla);
        return gd;
    };
    EXPECT_EQ(Body(guide(L"adj", L"val 50000")), Cat({{0xFA, 0x00, 0x03, 0, 0, 0},
                                                      Utf16("adj"),
                                                      {0x01, 0x0F, 0, 0, 0, 0x02, 0x05, 0, 0, 0},
                                                      Utf16("50000"),
                                                      {0xFB}}));
    EXPECT_EQ(Body(guide(L"g", L"*/ w adj 100000")), Cat({{0xFA, 0x00, 0x01, 0, 0, 0},
                                                          Utf16("g"),
                                                          {0x01, 0, 0, 0, 0, 0x02, 0x01, 0, 0, 0},
                                                          Utf16("w"),
                                                          {0x03, 0x03, 0, 0, 0},
                                                          Utf16("adj"),
                                                          {0x04, 0x06, 0, 0, 0},
                                                          Utf16("100000"),
                                                          {0xFB}}));
    EXPECT_EQ(Body(guide(L"n", nullptr)), (Bytes{0xFA, 0xFB}));
    EXPECT_EQ(Body(guide(nullptr, L"val 1")), (Bytes{0xFA, 0xFB}));

    struct Trip
    {
        const wchar_t* formula;
        const wchar_t* back;
    };
    for (const Trip& t : {Trip{L"min a b", L"min a b"}, Trip{L"val", L"val"}, Trip{L"val  5", L"val  5"},
                          Trip{L" val 5", L"*/ 5"}, Trip{L"x y", L"*/ y"}})
    {
        Gd back;
        const Bytes bytes = Cat({{0x01, 0, 0, 0, 0}, Body(guide(L"g", t.formula))});
        CBinaryStreamReader reader;
        reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
        (void)reader.ReadUInt8();
        ReadEditorBinary(back, reader);
        EXPECT_EQ(*back.fmla, t.back) << t.formula;
    }
    // Operands before the kind are lost.
    const Bytes reordered = Cat({{0, 0, 0, 0, 0xFA, 0x02, 0x01, 0, 0, 0}, Utf16("5"), {0x01, 0x0F, 0, 0, 0, 0xFB}});
    CBinaryStreamReader reader;
    reader.AttachBuffer(reordered.data(), 0, static_cast<int32_t>(reordered.size()));
    Gd lost;
    ReadEditorBinary(lost, reader);
    EXPECT_EQ(*lost.fmla, L"val");
}

TEST(PresentationRecords, FullColourMapAndOverride)
{
    const ClrMap map = FromNode<ClrMap>(
        L"<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
        L"accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
        L"folHlink=\"folHlink\"/>");
    EXPECT_EQ(Body(map),
              (Bytes{0xFA, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 12, 7, 13, 10, 10, 11, 11, 15, 8, 16, 9, 0xFB}));
    ClrMap back(L"p:clrMap");
    ReadOwned(back, Owned(map));
    EXPECT_EQ(back.ToXmlText(), map.ToXmlText());

    // Values outside the theme colours read as accent1; a role given twice
    // keeps its first value; an index above 16 is the role accent1.
    ClrMap odd(L"p:clrMap");
    ReadOwned(odd, Bytes{0x00, 0x08, 0, 0, 0, 0xFA, 6, 6, 6, 8, 20, 9, 0xFB});
    EXPECT_EQ(odd.MapColorName(L"bg1"), L"accent1");
    EXPECT_EQ(odd.MapColorName(L"accent1"), L"dk2");
    EXPECT_EQ(Body(ClrMap()), (Bytes{0xFA, 0xFB}));

    EXPECT_TRUE(Body(ClrMapOvr()).empty());
    ClrMapOvr ovr;
    ReadOwned(ovr, Bytes{0x00, 0x09, 0, 0, 0, 0x05, 0x04, 0, 0, 0, 0xFA, 6, 9, 0xFB});
    ASSERT_TRUE(ovr.overrideClrMapping.IsSet());
    EXPECT_EQ(ovr.overrideClrMapping->m_name, L"p:clrMap");
    EXPECT_EQ(ovr.overrideClrMapping->MapColorName(L"bg1"), L"dk2");
}

TEST(PresentationRecords, BackdropIsAlwaysFortySevenBytes)
{
    Backdrop backdrop;
    backdrop.normDy = -5;
    const Bytes body = Body(backdrop);
    ASSERT_EQ(body.size(), 47u);
    EXPECT_EQ(body.front(), 0xFA);
    EXPECT_EQ(body.back(), 0xFB);
    EXPECT_EQ(body[1 + 5 * 4], 4);
    EXPECT_EQ(body[2 + 5 * 4], 0xFB);  // -5 in two's complement
    Backdrop back;
    ReadOwned(back, Owned(backdrop));
    EXPECT_EQ(back.normDy, -5);

    // An index above 8 ends the block; the rest of the record is skipped.
    Backdrop partial;
    partial.upDz = 9;
    ReadOwned(partial, Bytes{0x00, 0x0D, 0, 0, 0, 0xFA, 0x02, 0x07, 0, 0, 0, 0x09, 0x03, 1, 0, 0, 0, 0xFB});
    EXPECT_EQ(partial.anchorZ, 7);
    EXPECT_EQ(partial.normDx, 0);
    EXPECT_EQ(partial.upDz, 9);
}

TEST(PresentationRecords, TransformAndThreeDimensionalBodies)
{
    EXPECT_EQ(Body(Xfrm()), (Bytes{0xFA, 0xFB}));
    Xfrm skipped;
    ReadOwned(skipped, Bytes{0x00, 0x05, 0, 0, 0, 0xFA, 0x0B, 0x08, 0x01, 0xFB});
    EXPECT_TRUE(*skipped.flipH);
    EXPECT_EQ(Body(Scene3d()), (Bytes{0xFA, 0xFB}));
    EXPECT_EQ(Body(Sp3d()), (Bytes{0xFA, 0xFB, 0x02, 0, 0, 0, 0, 0x03, 0, 0, 0, 0}));
    Sp3d back;
    ReadOwned(back, Owned(Sp3d()));
    EXPECT_FALSE(back.extrusionClr.IsInit());
    EXPECT_FALSE(back.bevelT.IsSet());

    // Camera and rig presets: every preset comes back; an unknown one reads
    // as the first of its list.
    Camera camera;
    camera.prst.SetFromString(L"custom");
    camera.zoom = 3;
    Camera cameraBack;
    ReadOwned(cameraBack, Owned(camera));
    EXPECT_EQ(cameraBack.prst.get(), L"isometricBottomDown");
    EXPECT_FALSE(cameraBack.fov.IsSet());
    EXPECT_EQ(*cameraBack.zoom, 3);
    Bevel bevel(L"bevelB");
    bevel.prst.SetFromString(L"foo");
    Bevel bevelBack(L"bevelB");
    ReadOwned(bevelBack, Owned(bevel));
    EXPECT_EQ(bevelBack.prst->get(), L"angle");
}

TEST(PresentationRecords, ColoursThroughTheirRecords)
{
    UniColor sys;
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<a:sysClr val=\"windowText\"/>"));
    sys.ReadNode(node);
    UniColor sysBack;
    ReadOwned(sysBack, Owned(sys));
    // The system colour of the name travels with it.
    EXPECT_EQ(sysBack.ToXmlText(), L"<a:sysClr  val=\"windowText\" lastClr=\"000000\"/>");

    ASSERT_TRUE(node.FromXmlString(L"<a:schemeClr val=\"accent1\"><w14:lumMod val=\"75000\"/><a:lumOff "
                                   L"val=\"25000\"/></a:schemeClr>"));
    UniColor scheme;
    scheme.ReadNode(node);
    UniColor schemeBack;
    ReadOwned(schemeBack, Owned(scheme));
    EXPECT_EQ(schemeBack.ToXmlText(),
              L"<a:schemeClr  val=\"accent1\"><a:lumMod  val=\"75000\"/><a:lumOff  val=\"25000\"/></a:schemeClr>");

    // An empty child record leaves the union as it was; an unknown colour
    // type too; a scheme number past the table reads as accent1.
    ReadOwned(schemeBack, Bytes{0x00, 0, 0, 0, 0});
    EXPECT_TRUE(schemeBack.IsInit());
    ReadOwned(schemeBack, Bytes{0x00, 0x06, 0, 0, 0, 0x09, 0x01, 0, 0, 0, 0xAA});
    EXPECT_EQ(schemeBack.ElementKind(), OOX::et_PPTX_Logic_SchemeClr);
    UniColor number;
    ReadOwned(number, Bytes{0x00, 0x09, 0, 0, 0, 0x03, 0x04, 0, 0, 0, 0xFA, 0x00, 0x30, 0xFB});
    EXPECT_EQ(number.ToXmlText(), L"<a:schemeClr  val=\"accent1\"/>");
}

TEST(PresentationRecords, ListCountsAreBoundedByTheBytesLeft)
{
    // A guide list announcing 2^32 - 1 entries at the data's end.
    const Bytes guides = {0x00, 0x0E, 0, 0, 0, 0x01, 0x09, 0, 0, 0, 0x00, 0x04, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    Geometry geometry;
    EXPECT_THROW(ReadOwned(geometry, guides), CBinaryReadError);
    // A path list whose count is past what its bytes hold.
    const Bytes paths = {0x00, 0x1A, 0,    0, 0, 0x02, 0x15, 0,    0, 0, 0x04, 0x10, 0,    0, 0, 0x00, 0x00,
                         0x01, 0x00, 0x01, 0, 0, 0,    0,    0x01, 0, 0, 0,    0,    0x01, 0, 0, 0,    0};
    EXPECT_THROW(ReadOwned(geometry, paths), CBinaryReadError);
    // A modifier list of a colour with a negative length.
    const Bytes modifiers = {0x00, 0x11, 0, 0, 0, 0x01, 0x0C, 0,    0,    0,    0xFA, 0,
                             1,    1,    2, 2, 3, 0xFB, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    UniColor color;
    EXPECT_THROW(ReadOwned(color, modifiers), CBinaryReadError);
    // A rotation child ending before it starts.
    const Bytes camera = {0x00, 0x0C, 0, 0, 0, 0xFA, 0x00, 0x17, 0xFB, 0x00, 0xF6, 0xFF, 0xFF, 0xFF, 0xFA, 0xFB, 0};
    Camera c;
    EXPECT_THROW(ReadOwned(c, camera), CBinaryReadError);
}

TEST(PresentationRecords, FixturesOfWhatTheCorpusLacks)
{
    // Arcs, quadratic curves, both handle kinds, a backdrop, a bottom bevel:
    // through both readers, the writer and the records. Polar handles come
    // first and rotations carry all three angles, as the DOM reader has them.
    const std::string part =
        "<p:sld xmlns:a=\"a\" xmlns:p=\"p\"><a:custGeom><a:avLst><a:gd name=\"adj\" fmla=\"val 25000\"/></a:avLst>"
        "<a:gdLst><a:gd name=\"g1\" fmla=\"*/ w adj 100000\"/></a:gdLst><a:ahLst><a:ahPolar gdRefAng=\"ang\" "
        "minAng=\"0\" "
        "maxAng=\"21599999\"><a:pos x=\"hc\" y=\"vc\"/></a:ahPolar><a:ahXY gdRefX=\"adj\" minX=\"0\" "
        "maxX=\"50000\"><a:pos x=\"g1\" y=\"t\"/></a:ahXY></a:ahLst><a:cxnLst><a:cxn ang=\"0\"><a:pos "
        "x=\"r\" y=\"vc\"/></a:cxn></a:cxnLst><a:rect l=\"l\" t=\"t\" r=\"r\" b=\"b\"/><a:pathLst><a:path w=\"100\" "
        "h=\"100\" fill=\"darken\" stroke=\"0\"><a:moveTo><a:pt x=\"0\" y=\"50\"/></a:moveTo><a:arcTo wR=\"50\" "
        "hR=\"50\" stAng=\"cd2\" swAng=\"-5400000\"/><a:quadBezTo><a:pt x=\"100\" y=\"0\"/><a:pt x=\"100\" "
        "y=\"100\"/></a:quadBezTo><a:cubicBezTo><a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\" y=\"4\"/><a:pt x=\"5\" "
        "y=\"6\"/></a:cubicBezTo><a:lnTo><a:pt x=\"0\" y=\"100\"/></a:lnTo><a:close/></a:path></a:pathLst>"
        "</a:custGeom><a:scene3d><a:camera prst=\"perspectiveFront\" fov=\"2700000\"><a:rot lat=\"1\" lon=\"2\" "
        "rev=\"3\"/></a:camera><a:lightRig rig=\"threePt\" dir=\"t\"><a:rot lat=\"0\" lon=\"0\" "
        "rev=\"1200000\"/></a:lightRig>"
        "<a:backdrop><a:anchor x=\"1\" y=\"-2\" z=\"3\"/><a:norm dx=\"0\" dy=\"0\" dz=\"-1\"/><a:up dx=\"0\" "
        "dy=\"1\" dz=\"0\"/></a:backdrop></a:scene3d><a:sp3d extrusionH=\"76200\" contourW=\"12700\" "
        "prstMaterial=\"metal\"><a:bevelT w=\"1\" h=\"2\" prst=\"slope\"/><a:bevelB w=\"3\" h=\"4\" "
        "prst=\"riblet\"/><a:extrusionClr><a:prstClr val=\"red\"><a:shade val=\"50000\"/></a:prstClr>"
        "</a:extrusionClr><a:contourClr><a:sysClr val=\"btnFace\" lastClr=\"F0F0F0\"/></a:contourClr></a:sp3d>"
        "<p:xfrm rot=\"60000\" flipV=\"1\"><a:off x=\"1\" y=\"2\"/><a:ext cx=\"3\" cy=\"4\"/><a:chOff x=\"5\" "
        "y=\"6\"/><a:chExt cx=\"7\" cy=\"8\"/></p:xfrm></p:sld>";
    txtest::DrawingMLReport report;
    txtest::RoundTripPart(part, "fixture", report);
    const txtest::DrawingMLCounts total = report.Total();
    EXPECT_EQ(total.elements, 6u);
    EXPECT_EQ(total.readerMismatches + total.xmlMismatches + total.notWellFormed + total.recordMismatches +
                  total.recordErrors,
              0u)
        << report.Summary();
}
