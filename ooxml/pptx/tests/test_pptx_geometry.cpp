// DrawingML geometry, transforms and 3-D elements: their two readers and
// their XML and text forms.
#include <gtest/gtest.h>

#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/pptx/tests/pptx_test_support.h"

using namespace PPTX::Logic;
using txtest::FromNode;
using txtest::FromStream;
using txtest::WriterXml;

TEST(PptxGeometry, GuidesInTheirThreeForms)
{
    Gd empty;
    EXPECT_EQ(empty.ToXmlText(), L"<a:gd/>");
    EXPECT_EQ(empty.GetGeometryText(), L"<gd/>");
    EXPECT_EQ(WriterXml(empty), L"<a:gd></a:gd>");
    const Gd gd = FromStream<Gd>(L"<a:gd name=\"a&amp;b\" fmla=\"val 50000\" other=\"x\"/>");
    EXPECT_EQ(gd.ToXmlText(), L"<a:gd  name=\"a&amp;b\" fmla=\"val 50000\"/>");
    EXPECT_EQ(WriterXml(gd), L"<a:gd name=\"a&amp;b\" fmla=\"val 50000\"></a:gd>");
    EXPECT_EQ(Gd::GetFormulaKind(L"min"), 16);
    EXPECT_EQ(Gd::GetFormulaKind(L"*/"), 0);
    EXPECT_EQ(Gd::GetFormulaKind(L"m"), 0);
    EXPECT_EQ(Gd::GetFormulaOperator(17), L"*/");
    EXPECT_EQ(Gd::GetFormulaOperator(-1), L"*/");
    EXPECT_EQ(Gd::GetFormulaOperator(13), L"sqrt");
}

TEST(PptxGeometry, PresetGeometryForms)
{
    const std::wstring xml =
        L"<a:prstGeom prst=\"roundRect\"><a:avLst><a:gd name=\"adj\" fmla=\"val 16667\"/></a:avLst></a:prstGeom>";
    PrstGeom fromNode, fromStream;
    txtest::ReadNodeInto(fromNode, xml);
    txtest::ReadStreamInto(fromStream, xml);
    for (const PrstGeom* pGeom : {&fromNode, &fromStream})
    {
        const PrstGeom& geom = *pGeom;
        EXPECT_EQ(WriterXml(geom), L"<a:prstGeom prst=\"roundRect\"><a:avLst><a:gd name=\"adj\" fmla=\"val "
                                   L"16667\"></a:gd></a:avLst></a:prstGeom>");
        EXPECT_EQ(geom.GetGeometryText(),
                  L"<prstGeom  prst=\"roundRect\"><gd  name=\"adj\" fmla=\"val 16667\"/></prstGeom>");
    }
    PrstGeom rect;
    txtest::ReadNodeInto(rect, L"<a:prstGeom prst=\"notAShape\"/>");
    EXPECT_EQ(WriterXml(rect), L"<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
    EXPECT_EQ(rect.ToXmlText(), L"<a:prstGeom  prst=\"rect\"><a:avLst></a:avLst></a:prstGeom>");
    EXPECT_EQ(rect.GetGeometryText(), L"<prstGeom  prst=\"rect\"/>");
    // The streaming reader takes only "a:" lists and guides.
    PrstGeom other;
    txtest::ReadStreamInto(other, L"<a:prstGeom><x:avLst><x:gd name=\"a\"/></x:avLst></a:prstGeom>");
    EXPECT_TRUE(other.avLst.empty());
}

TEST(PptxGeometry, PathCommandsAndTheirHolder)
{
    const std::wstring cubic2 = L"<a:cubicBezTo><a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\" y=\"4\"/></a:cubicBezTo>";
    UniPath2D fromStream = FromStream<UniPath2D>(cubic2);
    UniPath2D fromNode = FromNode<UniPath2D>(cubic2);
    EXPECT_EQ(WriterXml(fromStream), L"<a:cubicBezTo><a:pt x=\"1\" y=\"2\"></a:pt><a:pt x=\"3\" y=\"4\"></a:pt><a:pt "
                                     L"x=\"\" y=\"\"></a:pt></a:cubicBezTo>");
    // The DOM reader reads no point of a curve with too few points.
    EXPECT_EQ(fromNode.GetGeometryText(), L"<cubicBezTo><pt x=\"\" y=\"\"/><pt x=\"\" y=\"\"/><pt x=\"\" "
                                          L"y=\"\"/></cubicBezTo>");

    const std::wstring twoPoints = L"<a:moveTo><a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\"/></a:moveTo>";
    EXPECT_EQ(FromStream<UniPath2D>(twoPoints).GetGeometryText(), L"<moveTo><pt x=\"3\" y=\"2\" /></moveTo>");
    EXPECT_EQ(FromNode<UniPath2D>(twoPoints).GetGeometryText(), L"<moveTo><pt x=\"1\" y=\"2\" /></moveTo>");

    const UniPath2D arc = FromNode<UniPath2D>(L"<q:arcTo wR=\"r\" hR=\"-05\"/>");
    EXPECT_EQ(arc.ElementKind(), OOX::et_PPTX_Logic_ArcTo);
    EXPECT_EQ(WriterXml(arc), L"<a:arcTo wR=\"r\" hR=\"-05\" stAng=\"\" swAng=\"\"></a:arcTo>");
    EXPECT_EQ(arc.GetGeometryText(), L"<arcTo  wR=\"r\" hR=\"-05\" stAng=\"\" swAng=\"\"/>");

    const UniPath2D close = FromStream<UniPath2D>(L"<a:close><a:pt/></a:close>");
    EXPECT_EQ(WriterXml(close), L"<a:close/>");
    EXPECT_EQ(close.GetGeometryText(), L"<close/>");
    EXPECT_EQ(close.ElementKind(), OOX::et_PPTX_Logic_Close);

    const UniPath2D none = FromStream<UniPath2D>(L"<a:extLst/>");
    EXPECT_FALSE(none.IsInit());
    EXPECT_EQ(none.ElementKind(), OOX::et_Unknown);
    EXPECT_EQ(none.ToXmlText(), L"");

    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<a:path><a:lnTo><a:pt x=\"1\" y=\"1\"/></a:lnTo><a:moveTo/></a:path>"));
    UniPath2D variant;
    variant.ReadVariant(node);
    EXPECT_EQ(variant.ElementKind(), OOX::et_PPTX_Logic_MoveTo);
}

TEST(PptxGeometry, PathAttributesInTheirFixedOrderAndForms)
{
    const std::wstring xml = L"<a:path stroke=\"On\" extrusionOk=\"yes\" fill=\"bogus\" h=\"12px\" w=\"\">"
                             L"<a:close/><a:extLst/></a:path>";
    for (const Path2D& path : {FromNode<Path2D>(xml), FromStream<Path2D>(xml)})
    {
        EXPECT_EQ(WriterXml(path),
                  L"<a:path w=\"0\" h=\"12\" fill=\"none\" stroke=\"1\" extrusionOk=\"0\"><a:close/></a:path>");
        EXPECT_EQ(path.ToXmlText(),
                  L"<a:path  w=\"0\" h=\"12\" fill=\"none\" stroke=\"true\" extrusionOk=\"false\"><a:close/></a:path>");
        ASSERT_EQ(path.Paths.size(), 2u);
        EXPECT_FALSE(path.Paths[1].IsInit());
    }
    EXPECT_FALSE(FromNode<Path2D>(L"<a:path stroke=\"\"/>").stroke.IsSet());
    EXPECT_EQ(Path2D().GetGeometryText(), L"<path/>");
}

TEST(PptxGeometry, HandlesInTheirTwoOrders)
{
    const std::wstring xml = L"<a:ahXY gdRefX=\"adj1\" minX=\"0\" maxX=\"100\" gdRefY=\"adj2\" minY=\"1\" "
                             L"maxY=\"2\"><a:pos x=\"l\" y=\"t\"/></a:ahXY>";
    const AhBase handle = FromStream<AhBase>(xml);
    EXPECT_EQ(handle.ElementKind(), OOX::et_PPTX_Logic_AhXY);
    EXPECT_EQ(handle.ToXmlText(), L"<a:ahXY  gdRefX=\"adj1\" minX=\"0\" maxX=\"100\" gdRefY=\"adj2\" minY=\"1\" "
                                  L"maxY=\"2\"><a:pos  x=\"l\" y=\"t\"/></a:ahXY>");
    EXPECT_EQ(FromNode<AhBase>(L"<a:ahPolar><a:pos/></a:ahPolar>").GetGeometryText(),
              L"<ahPolar><pos  x=\"\" y=\"\"/></ahPolar>");
    // Under another prefix the holder accepts the handle, which reads only
    // "a:pos".
    const AhBase other = FromStream<AhBase>(L"<z:ahPolar gdRefR=\"r\"><z:pos x=\"1\" y=\"2\"/></z:ahPolar>");
    EXPECT_EQ(WriterXml(other), L"<a:ahPolar gdRefR=\"r\"><a:pos x=\"\" y=\"\"></a:pos></a:ahPolar>");
}

TEST(PptxGeometry, RectanglesKeepTheirNames)
{
    const Rect src = FromNode<Rect>(L"<a:srcRect r=\"5\"/>");
    EXPECT_EQ(WriterXml(src), L"<a:srcRect r=\"5\"></a:srcRect>");
    EXPECT_EQ(FromNode<Rect>(L"<a:fillRect/>").ToXmlText(), L"<a:fillRect/>");
    const Rect fill = FromStream<Rect>(L"<a:fillToRect w14:l=\"1\" t=\"2\" r=\"3\" b=\"4\"/>");
    EXPECT_EQ(WriterXml(fill, 4), L"<w14:fillToRect w14:l=\"1\" w14:t=\"2\" w14:r=\"3\" w14:b=\"4\"></w14:fillToRect>");
    EXPECT_FALSE(FromNode<Rect>(L"<a:fillToRect w14:l=\"1\"/>").l.IsSet());
    EXPECT_EQ(FromNode<Rect>(L"<a:rect l=\"0\"/>").GetGeometryText(), L"<rect  l=\"0\"/>");
}

TEST(PptxGeometry, CustomGeometryForms)
{
    CustGeom empty;
    EXPECT_EQ(WriterXml(empty), L"<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" "
                                L"r=\"r\" b=\"b\"/><a:pathLst/></a:custGeom>");
    EXPECT_EQ(empty.ToXmlText(), L"<a:custGeom><a:avLst></a:avLst><a:gdLst></a:gdLst><a:ahLst></a:ahLst><a:cxnLst>"
                                 L"</a:cxnLst><a:pathLst></a:pathLst></a:custGeom>");
    EXPECT_EQ(empty.GetGeometryText(), L"<ooxml-shape><avLst></avLst><gdLst></gdLst><ahLst></ahLst><cxnLst></cxnLst>"
                                       L"<pathLst></pathLst></ooxml-shape>");

    const std::wstring xml = L"<a:custGeom><a:ahLst><a:ahXY><a:pos x=\"1\" y=\"1\"/></a:ahXY><a:ahPolar><a:pos "
                             L"x=\"2\" y=\"2\"/></a:ahPolar></a:ahLst><a:cxnLst><a:cxn ang=\"hd2\"><a:pos x=\"hc\" "
                             L"y=\"t\"/></a:cxn></a:cxnLst><b:rect l=\"0\"/></a:custGeom>";
    CustGeom stream, node;
    txtest::ReadStreamInto(stream, xml);
    txtest::ReadNodeInto(node, xml);
    // Document order by the streaming reader, polar handles first by the DOM
    // reader; the DOM reader takes a rectangle under any prefix.
    EXPECT_EQ(stream.ahLst[0].ElementKind(), OOX::et_PPTX_Logic_AhXY);
    EXPECT_EQ(node.ahLst[0].ElementKind(), OOX::et_PPTX_Logic_AhPolar);
    EXPECT_FALSE(stream.rect.IsSet());
    ASSERT_TRUE(node.rect.IsSet());
    EXPECT_NE(node.GetGeometryText().find(L"<cxnLst><cxn ang=\"hd2\"><pos x=\"hc\" y=\"t\"/></cxn></cxnLst>"),
              std::wstring::npos);
    EXPECT_EQ(node.ElementKind(), OOX::et_PPTX_Logic_CustGeom);
}

TEST(PptxGeometry, GeometryHolderChoosesByName)
{
    XmlUtils::CXmlNode spPr;
    ASSERT_TRUE(spPr.FromXmlString(L"<p:spPr><a:custGeom/><a:prstGeom prst=\"ellipse\"/></p:spPr>"));
    Geometry holder;
    holder.ReadVariant(spPr);
    EXPECT_EQ(holder.ElementKind(), OOX::et_PPTX_Logic_PrstGeom);
    const Geometry copy = holder;
    EXPECT_EQ(copy.GetElem(), holder.GetElem());
    holder.ReadNode(spPr);  // an element of another name empties the holder
    EXPECT_FALSE(holder.IsInit());
    EXPECT_EQ(copy.ElementKind(), OOX::et_PPTX_Logic_PrstGeom);
}

TEST(PptxGeometry, TransformReadersWritersAndPrefixes)
{
    const Xfrm defaults;
    EXPECT_EQ(WriterXml(defaults), L"<a:xfrm></a:xfrm>");
    EXPECT_EQ(defaults.ToXmlText(), L"<a:xfrm/>");
    const std::wstring xml = L"<xdr:xfrm rot=\" -120000abc\" flipH=\"T\"><a:off y=\"5\"/><a:ext cx=\"-5\"/>"
                             L"<p:off x=\"9\"/></xdr:xfrm>";
    const Xfrm stream = FromStream<Xfrm>(xml);
    const Xfrm node = FromNode<Xfrm>(xml);
    EXPECT_EQ(*stream.rot, -120000);
    EXPECT_EQ(*stream.extX, -5);
    EXPECT_EQ(*node.extX, 0);
    EXPECT_EQ(WriterXml(stream), L"<xdr:xfrm rot=\"-120000\" flipH=\"1\"><a:ext cx=\"-5\"></a:ext></xdr:xfrm>");
    EXPECT_EQ(stream.ToXmlText(), L"<xdr:xfrm  rot=\"-120000\" flipH=\"true\"><a:off  y=\"5\"/><a:ext  "
                                  L"cx=\"-5\"/></xdr:xfrm>");
    // An unprefixed element is written with the DrawingML prefix.
    EXPECT_EQ(WriterXml(FromNode<Xfrm>(L"<xfrm/>")), L"<a:xfrm></a:xfrm>");
    EXPECT_FALSE(FromNode<Xfrm>(L"<a:xfrm flipV=\"\"/>").flipV.IsSet());
    EXPECT_FALSE(*FromNode<Xfrm>(L"<a:xfrm flipV=\"yes\"/>").flipV);
}

TEST(PptxGeometry, SceneCameraLightRigAndBackdrop)
{
    EXPECT_EQ(WriterXml(Scene3d()), L"<a:scene3d></a:scene3d>");
    EXPECT_EQ(Scene3d().ToXmlText(), L"<a:scene3d/>");
    const std::wstring xml = L"<a:scene3d><a:camera><a:rot/></a:camera><a:lightRig/><a:backdrop><a:anchor dx=\"3\"/>"
                             L"<a:norm dy=\"5\" dz=\"7\"/></a:backdrop></a:scene3d>";
    const Scene3d stream = FromStream<Scene3d>(xml);
    const Scene3d node = FromNode<Scene3d>(xml);
    EXPECT_EQ(WriterXml(stream), L"<a:scene3d><a:camera prst=\"legacyObliqueFront\"><a:rot></a:rot></a:camera>"
                                 L"<a:lightRig dir=\"tl\" rig=\"balanced\"></a:lightRig><a:backdrop><a:anchor x=\"3\" "
                                 L"y=\"0\" z=\"0\"></a:anchor><a:norm dx=\"0\" dy=\"5\" dz=\"7\"></a:norm><a:up "
                                 L"dx=\"0\" dy=\"0\" dz=\"0\"></a:up></a:backdrop></a:scene3d>");
    // The DOM reader: all rotation values, empty presets, "x" only on anchor.
    EXPECT_EQ(WriterXml(node), L"<a:scene3d><a:camera prst=\"\"><a:rot lat=\"0\" lon=\"0\" rev=\"0\"></a:rot>"
                               L"</a:camera><a:lightRig dir=\"tl\" rig=\"\"></a:lightRig><a:backdrop><a:anchor "
                               L"x=\"0\" y=\"0\" z=\"0\"></a:anchor><a:norm dx=\"0\" dy=\"5\" dz=\"7\"></a:norm>"
                               L"<a:up dx=\"0\" dy=\"0\" dz=\"0\"></a:up></a:backdrop></a:scene3d>");
    EXPECT_EQ(stream.camera->ToXmlText(), L"<a:camera  prst=\"legacyObliqueFront\"><a:rot/></a:camera>");
    EXPECT_EQ(stream.backdrop->ToXmlText(), L"<a:backdrop><a:anchor x=\"3\" y=\"0\" z=\"0\"/><a:norm dx=\"0\" "
                                            L"dy=\"5\" dz=\"7\"/><a:up dx=\"0\" dy=\"0\" dz=\"0\"/></a:backdrop>");
    // Copies are deep.
    Scene3d copy = stream;
    copy.backdrop->normDy = 1;
    EXPECT_EQ(stream.backdrop->normDy, 5);
}

TEST(PptxGeometry, BevelsAndShape3D)
{
    const std::wstring xml = L"<a:sp3d z=\"1\" prstMaterial=\"softmetal\" contourW=\"12.7\"><b:bevelT "
                             L"prst=\"foo\" w=\"\"/><a:extrusionClr><a:srgbClr val=\"FF0000\"/></a:extrusionClr>"
                             L"<a:contourClr/></a:sp3d>";
    for (const Sp3d& sp3d : {FromNode<Sp3d>(xml), FromStream<Sp3d>(xml)})
        EXPECT_EQ(WriterXml(sp3d), L"<a:sp3d contourW=\"12\" prstMaterial=\"softmetal\" z=\"1\"><a:bevelT w=\"0\" "
                                   L"prst=\"foo\"></a:bevelT><a:extrusionClr><a:srgbClr val=\"FF0000\"></a:srgbClr>"
                                   L"</a:extrusionClr></a:sp3d>");
    EXPECT_EQ(WriterXml(Sp3d()), L"<a:sp3d></a:sp3d>");
    EXPECT_EQ(FromNode<Bevel>(L"<a:bevel h=\"3\"/>").ToXmlText(), L"<a:bevel  h=\"3\"/>");
    const Sp3d original = FromNode<Sp3d>(xml);
    Sp3d copy = original;
    copy.bevelT.Reset();
    EXPECT_TRUE(original.bevelT.IsSet());
    EXPECT_EQ(copy.extrusionClr.m_color.GetPointer(), original.extrusionClr.m_color.GetPointer());
    EXPECT_EQ(original.bevelT->GetParentElement(), &original);
}
