// The editor-binary records of the DrawingML text model, fills, effects,
// lines, styles and backgrounds: the exact bytes of the small elements, the
// trip back, link targets through a part and into a relationships builder,
// and damaged records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "editor_binary/ImageManager.h"
#include "editor_binary/RelationshipsBuilder.h"
#include "ooxml/package/File.h"
#include "ooxml/package/Media.h"
#include "ooxml/pptx/Logic/Bg.h"
#include "ooxml/pptx/Logic/BodyPr.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Hyperlink.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Media.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/Logic/UniEffect.h"
#include "ooxml/pptx/SectionLst.h"
#include "ooxml/pptx/Theme.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace NSBinPptxRW;
using namespace PPTX::Logic;

namespace
{
    using Bytes = std::vector<uint8_t>;

    const std::wstring kNs = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                             L" xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

    template<class T>
    T FromXml(const std::wstring& xml)
    {
        const size_t end = xml.find_first_of(L" />", 1);
        T element;
        XmlUtils::CXmlNode node;
        if (node.FromXmlString(xml.substr(0, end) + kNs + xml.substr(end))) element.ReadNode(node);
        return element;
    }

    template<class T>
    std::wstring Xml(const T& element)
    {
        NSBinPptxRW::CXmlTextWriter writer;
        element.WriteXmlTo(writer);
        return writer.GetXmlString();
    }

    Bytes Written(const CBinaryFileWriter& writer)
    {
        return Bytes(writer.GetBuffer(), writer.GetBuffer() + writer.GetPosition());
    }

    // The element's record body.
    template<class T>
    Bytes Body(const T& element)
    {
        CBinaryFileWriter writer;
        WriteEditorBinary(element, writer);
        return Written(writer);
    }

    Bytes Length(size_t n) { return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}; }

    Bytes Cat(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // Reads the element from the bytes (the reader on the record's length,
    // as its owner calls it); false when the reader raises.
    template<class T>
    bool ReadInto(T& element, const Bytes& bytes, CBinaryStreamReader* pReader = nullptr)
    {
        CBinaryStreamReader own;
        CBinaryStreamReader& reader = pReader ? *pReader : own;
        reader.AttachBuffer(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
        try
        {
            ReadEditorBinary(element, reader);
        }
        catch (const CBinaryReadError&)
        {
            return false;
        }
        return true;
    }

    // A body framed by its length.
    Bytes Framed(const Bytes& body) { return Cat({Length(body.size()), body}); }

    // The element's body read back into a fresh element made by the maker
    // (named as its owner names it), written as XML.
    template<class T, class Make>
    std::wstring Trip(const T& element, Make make)
    {
        T back = make();
        EXPECT_TRUE(ReadInto(back, Framed(Body(element))));
        return Xml(back);
    }
}

// ---- exact bytes ------------------------------------------------------------------

TEST(DrawingMLRecords, SmallElementsByteForByte)
{
    EXPECT_EQ(Body(BodyPr()), (Bytes{0xFA, 0xFB, 0x01, 0x07, 0, 0, 0, 0xFA, 0x00, 0, 0, 0, 0, 0xFB}));
    EXPECT_EQ(Body(PrstTxWarp()), (Bytes{0xFA, 0x00, 0x1D, 0xFB, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0}));

    TextFit fit;
    EXPECT_EQ(Body(fit), (Bytes{0xFA, 0x00, 0, 0, 0, 0, 0xFB}));
    fit.type = TextFit::FitNo;
    EXPECT_EQ(Body(fit), (Bytes{0xFA, 0x00, 0x01, 0, 0, 0, 0xFB}));
    fit.type = TextFit::FitNormAuto;
    EXPECT_EQ(Body(fit), (Bytes{0xFA, 0x00, 0x03, 0, 0, 0, 0xFB}));

    HF flags;
    EXPECT_EQ(Body(flags), (Bytes{0xFA, 0xFB}));
    flags.sldNum = false;
    EXPECT_EQ(Body(flags), (Bytes{0xFA, 0x03, 0x00, 0xFB}));

    EXPECT_EQ(Body(Highlight()), (Bytes{0xFA, 0xFB, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(Body(Tab()), (Bytes{0xFA, 0xFB}));
    EXPECT_EQ(Body(Rtl()), (Bytes{0xFA, 0xFB}));
    // A style reference without index: no attribute pair; its colour record
    // is still there (empty).
    EXPECT_EQ(Body(StyleRef()), (Bytes{0xFA, 0xFB, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(Body(Ln()), (Bytes{0xFA, 0xFB, 0x00, 0, 0, 0, 0, 0x02, 0x07, 0, 0, 0, 0xFA, 0x00, 0, 0, 0, 0, 0xFB}));
    EXPECT_EQ(Body(RunProperties()), (Bytes{0xFA, 0xFB, 0x01, 0, 0, 0, 0, 0x02, 0, 0, 0, 0}));

    // A soft edge of 1 pt: its whole record, as its holder writes it.
    UniEffect softEdge = FromXml<UniEffect>(L"<a:softEdge rad=\"12700\"/>");
    EXPECT_EQ(Body(softEdge), (Bytes{0x09, 0x07, 0, 0, 0, 0xFA, 0x00, 0x9C, 0x31, 0, 0, 0xFB}));

    Bg bg;
    bg.bwMode.SetFromString(L"white");
    EXPECT_EQ(Body(bg), (Bytes{0xFA, 0x00, 0x0A, 0xFB}));
}

TEST(DrawingMLRecords, DefaultsReadBack)
{
    // A default line comes back without fill, join unset, named a:ln.
    Ln line;
    ASSERT_TRUE(ReadInto(line, Framed(Body(Ln()))));
    EXPECT_FALSE(line.Fill.IsInit());
    EXPECT_EQ(line.join.type, LineJoin::JoinEmpty);
    EXPECT_EQ(Xml(line), L"<a:ln></a:ln>");

    BodyPr body;
    ASSERT_TRUE(ReadInto(body, Framed(Body(BodyPr()))));
    EXPECT_FALSE(body.autofit.IsInit());

    HF flags;
    flags.sldNum = false;
    HF flagsBack;
    ASSERT_TRUE(ReadInto(flagsBack, Framed(Body(flags))));
    EXPECT_FALSE(*flagsBack.sldNum);
    EXPECT_FALSE(flagsBack.dt.IsSet());

    Highlight highlight;
    ASSERT_TRUE(ReadInto(highlight, Framed(Body(Highlight()))));
    EXPECT_FALSE(highlight.Color.IsInit());
}

TEST(DrawingMLRecords, ElementsTripThroughTheirRecords)
{
    const std::wstring cases[] = {
        L"<a:ln w=\"12700\" cap=\"rnd\" cmpd=\"dbl\" algn=\"in\"><a:solidFill><a:schemeClr val=\"accent1\">"
        L"<a:lumMod val=\"75000\"/></a:schemeClr></a:solidFill><a:prstDash val=\"dash\"/><a:miter lim=\"800000\"/>"
        L"<a:headEnd type=\"oval\" w=\"sm\" len=\"lg\"/><a:tailEnd type=\"arrow\"/></a:ln>",
        L"<a:ln><a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"FF0000\"/></a:gs>"
        L"<a:gs pos=\"100000\"><a:srgbClr val=\"0000FF\"/></a:gs></a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/>"
        L"</a:gradFill><a:round/></a:ln>",
        L"<a:ln><a:pattFill prst=\"dkDnDiag\"><a:fgClr><a:prstClr val=\"black\"/></a:fgClr><a:bgClr>"
        L"<a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:bgClr></a:pattFill><a:bevel/></a:ln>",
    };
    for (const std::wstring& xml : cases)
    {
        const Ln line = FromXml<Ln>(xml);
        EXPECT_EQ(Trip(line, [] { return Ln(); }), Xml(line)) << xml;
    }

    // A preset shadow keeps its preset through its code.
    const EffectProperties shadow = FromXml<EffectProperties>(
        L"<a:effectLst><a:prstShdw prst=\"shdw13\" dist=\"100\" dir=\"200\"><a:srgbClr val=\"000000\"/></a:prstShdw>"
        L"<a:outerShdw blurRad=\"40000\" dist=\"23000\" dir=\"5400000\" rotWithShape=\"0\"><a:srgbClr val=\"000000\">"
        L"<a:alpha val=\"35000\"/></a:srgbClr></a:outerShdw></a:effectLst>");
    EffectProperties shadowBack;
    CBinaryFileWriter writer;
    writer.WriteRecordElement(0, shadow);
    const Bytes bytes = Written(writer);
    ASSERT_TRUE(ReadInto(shadowBack, Bytes(bytes.begin() + 1, bytes.end())));
    EXPECT_EQ(Xml(shadowBack), Xml(shadow));
    EXPECT_NE(Xml(shadowBack).find(L"prst=\"shdw13\""), std::wstring::npos);

    // Containers: the effect container with its children, read back whole.
    const EffectProperties dag = FromXml<EffectProperties>(
        L"<a:effectDag name=\"d\" type=\"tree\"><a:cont type=\"sib\"><a:alphaCeiling/><a:glow rad=\"3\">"
        L"<a:srgbClr val=\"FF0000\"/></a:glow></a:cont><a:effect ref=\"x\"/><a:blur rad=\"5\" "
        L"grow=\"0\"/></a:effectDag>");
    CBinaryFileWriter dagWriter;
    dagWriter.WriteRecordElement(0, dag);
    const Bytes dagBytes = Written(dagWriter);
    EffectProperties dagBack;
    ASSERT_TRUE(ReadInto(dagBack, Bytes(dagBytes.begin() + 1, dagBytes.end())));
    EXPECT_EQ(Xml(dagBack), Xml(dag));

    // Text: a body with bullets, tabs, spacing, fonts, highlight and fields.
    const TxBody body = FromXml<TxBody>(
        L"<p:txBody><a:bodyPr wrap=\"none\" rtlCol=\"0\" anchor=\"ctr\"><a:normAutofit fontScale=\"62500\" "
        L"lnSpcReduction=\"20000\"/></a:bodyPr><a:lstStyle/><a:p><a:pPr marL=\"342900\" indent=\"-342900\" "
        L"algn=\"just\"><a:lnSpc><a:spcPct val=\"90000\"/></a:lnSpc><a:spcBef><a:spcPts val=\"600\"/></a:spcBef>"
        L"<a:buClr><a:srgbClr val=\"FF0000\"/></a:buClr><a:buSzPct val=\"75000\"/><a:buFont typeface=\"Wingdings\" "
        L"pitchFamily=\"2\" charset=\"2\"/><a:buChar char=\"&#xA7;\"/><a:tabLst><a:tab pos=\"914400\" algn=\"ctr\"/>"
        L"<a:tab pos=\"1828800\"/></a:tabLst></a:pPr><a:r><a:rPr lang=\"en-US\" sz=\"2400\" b=\"1\" u=\"sng\" "
        L"baseline=\"30000\"><a:highlight><a:srgbClr val=\"FFFF00\"/></a:highlight><a:latin "
        L"typeface=\"Arial\"/></a:rPr>"
        L"<a:t>A&lt;b</a:t></a:r><a:br><a:rPr lang=\"en-US\"/></a:br><a:fld "
        L"id=\"{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}\" "
        L"type=\"slidenum\"><a:rPr lang=\"en-US\"/><a:t>1</a:t></a:fld><a:endParaRPr lang=\"en-US\" dirty=\"0\"/>"
        L"</a:p></p:txBody>");
    EXPECT_EQ(Trip(body, [] { return TxBody(L"p:txBody"); }), Xml(body));

    // Master text styles and header/footer flags.
    const TxStyles styles = FromXml<TxStyles>(
        L"<p:txStyles><p:titleStyle><a:lvl1pPr algn=\"l\"><a:defRPr sz=\"4400\"/></a:lvl1pPr></p:titleStyle>"
        L"<p:bodyStyle><a:lvl2pPr marL=\"742950\"/></p:bodyStyle><p:otherStyle><a:defPPr><a:defRPr lang=\"en-US\"/>"
        L"</a:defPPr></p:otherStyle></p:txStyles>");
    EXPECT_EQ(Trip(styles, [] { return TxStyles(); }), Xml(styles));
}

TEST(DrawingMLRecords, StrayTypeBytesArePassedOverAlone)
{
    // A type byte no child has, between two children: the byte after it is
    // read as the next type, so the children after it are still read.
    struct Case
    {
        const char* what;
        Bytes body;          // the record's body as written
        uint8_t secondType;  // the type of the child the stray byte goes before
        std::function<std::wstring(const Bytes&)> readXml;
        std::wstring expected;
    };
    auto reader = [](auto make)
    {
        return [make](const Bytes& bytes)
        {
            auto element = make();
            return ReadInto(element, bytes) ? Xml(element) : std::wstring(L"(error)");
        };
    };
    const ShapeStyle style = FromXml<ShapeStyle>(
        L"<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"/></a:lnRef><a:fillRef idx=\"1\">"
        L"<a:schemeClr val=\"accent2\"/></a:fillRef><a:effectRef idx=\"0\"/><a:fontRef idx=\"minor\">"
        L"<a:schemeClr val=\"lt1\"/></a:fontRef></p:style>");
    const Bg bg = FromXml<Bg>(L"<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:effectLst/>"
                              L"</p:bgPr></p:bg>");
    const TxBody body =
        FromXml<TxBody>(L"<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody>");
    const Paragraph paragraph = FromXml<Paragraph>(L"<a:p><a:pPr algn=\"r\"/><a:r><a:t>y</a:t></a:r></a:p>");
    LineStyle border;
    border.ln = FromXml<Ln>(L"<a:ln w=\"100\"/>");
    border.lnRef = FromXml<StyleRef>(L"<a:lnRef idx=\"1\"/>");
    border.m_name = L"a:left";
    const PrstTxWarp warp = FromXml<PrstTxWarp>(
        L"<a:prstTxWarp prst=\"textArchUp\"><a:avLst><a:gd name=\"adj\" fmla=\"val 10800000\"/></a:avLst>"
        L"</a:prstTxWarp>");
    const Case cases[] = {
        {"text warp", Body(warp), 0, reader([] { return PrstTxWarp(); }), Xml(warp)},
        {"shape style", Body(style), 1, reader([] { return ShapeStyle(L"p"); }), Xml(style)},
        {"background properties", Body(*bg.bgPr), 1, reader([] { return BgPr(); }), Xml(*bg.bgPr)},
        {"text body", Body(body), 2, reader([] { return TxBody(L"p:txBody"); }), Xml(body)},
        {"paragraph", Body(paragraph), 2, reader([] { return Paragraph(); }), Xml(paragraph)},
        {"table border", Body(border), 1,
         reader(
             []
             {
                 LineStyle l;
                 l.m_name = L"a:left";
                 return l;
             }),
         L"<a:left><a:ln w=\"100\"></a:ln></a:left>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The children are records after the attribute block (if any): find
        // the child of the second type by walking them.
        size_t at = c.body.size() >= 2 && c.body[0] == 0xFA ? c.body.size() : 0;
        if (at != 0)
            for (size_t i = 1; i < c.body.size(); ++i)
                if (c.body[i] == 0xFB)
                {
                    at = i + 1;
                    break;
                }
        while (at + 5 <= c.body.size() && c.body[at] != c.secondType)
            at += 5 + (c.body[at + 1] | c.body[at + 2] << 8 | c.body[at + 3] << 16);
        ASSERT_LT(at, c.body.size());
        Bytes stray = c.body;
        stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(at), 0x0D);
        EXPECT_EQ(c.readXml(Framed(c.body)), c.expected);
        EXPECT_EQ(c.readXml(Framed(stray)), c.expected);
    }
}

// ---- links ----------------------------------------------------------------------------

TEST(DrawingMLRecords, LinkTargetsThroughAPartAndIntoABuilder)
{
    // The writer's current part relates an outside hyperlink.
    auto* pSlide = new PPTX::Slide();
    pSlide->Add(OOX::RId(3u),
                OOX::FilePtr(new OOX::HyperLink(nullptr, OOX::CPartPath(L"https://example.com/a//b", false))));
    CBinaryFileWriter writer;
    writer.m_pCurrentContainer = NSCommon::counted_ptr<OOX::IFileContainer>(pSlide);

    Hyperlink link(L"hlinkClick");
    link.id = std::wstring(L"rId3");
    link.tooltip = std::wstring(L"tip");
    WriteEditorBinary(link, writer);
    const Bytes external = Written(writer);

    // Read back twice into one builder: one relationship, one id.
    CBinaryStreamReader reader;
    Hyperlink first(L"hlinkClick"), second(L"hlinkClick");
    ASSERT_TRUE(ReadInto(first, Framed(external), &reader));
    ASSERT_TRUE(ReadInto(second, Framed(external), &reader));
    EXPECT_EQ(*first.id, L"rId1");
    EXPECT_EQ(*second.id, L"rId1");
    EXPECT_EQ(*first.tooltip, L"tip");
    const std::wstring& rels = reader.GetRelsBuilder()->GetXml();
    EXPECT_NE(rels.find(L"Target=\"https://example.com/a//b\" TargetMode=\"External\""), std::wstring::npos) << rels;
    EXPECT_EQ(rels.find(L"rId2"), std::wstring::npos);

    // A slide jump (action set, target "slide...") is a slide relationship.
    Hyperlink jump(L"hlinkClick");
    jump.action = std::wstring(L"ppaction://hlinksldjump");
    CBinaryFileWriter jumpWriter;
    WriteEditorBinary(jump, jumpWriter);
    Bytes jumpBytes = Written(jumpWriter);
    // Give the record a target the way the editor writes one.
    const std::string target = "slide2.xml";
    Bytes targetItem = {0x00};
    const Bytes count = Length(target.size());
    targetItem.insert(targetItem.end(), count.begin(), count.end());
    for (char c : target)
    {
        targetItem.push_back(static_cast<uint8_t>(c));
        targetItem.push_back(0);
    }
    jumpBytes.insert(jumpBytes.begin() + 1, targetItem.begin(), targetItem.end());
    Hyperlink jumpBack(L"hlinkClick");
    ASSERT_TRUE(ReadInto(jumpBack, Framed(jumpBytes), &reader));
    EXPECT_EQ(*jumpBack.id, L"rId2");
    EXPECT_NE(reader.GetRelsBuilder()->GetXml().find(L"relationships/slide\" Target=\"slide2.xml\"/>"),
              std::wstring::npos)
        << reader.GetRelsBuilder()->GetXml();

    // An empty target gives an empty id and no relationship; without a
    // builder the id stays unset.
    Hyperlink empty(L"hlinkClick");
    empty.id = std::wstring(L"rId77");
    CBinaryFileWriter emptyWriter;
    WriteEditorBinary(empty, emptyWriter);
    Hyperlink emptyBack(L"hlinkClick");
    CBinaryStreamReader emptyReader;
    ASSERT_TRUE(ReadInto(emptyBack, Framed(Written(emptyWriter)), &emptyReader));
    ASSERT_TRUE(emptyBack.id.IsSet());
    EXPECT_EQ(*emptyBack.id, L"");
    EXPECT_EQ(emptyReader.GetRelsBuilder()->NextId(), 1u);

    CBinaryStreamReader noBuilder;
    noBuilder.m_pRels.reset();
    Hyperlink orphan(L"hlinkClick");
    ASSERT_TRUE(ReadInto(orphan, Framed(external), &noBuilder));
    EXPECT_FALSE(orphan.id.IsSet());
    EXPECT_EQ(*orphan.tooltip, L"tip");
}

// ---- damaged records -------------------------------------------------------------------

TEST(DrawingMLRecords, DamagedRecordsAreErrors)
{
    // A negative length.
    BodyPr body;
    EXPECT_FALSE(ReadInto(body, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFA, 0xFB}));
    HF flags;
    EXPECT_FALSE(ReadInto(flags, Bytes{0xF0, 0xFF, 0xFF, 0xFF, 0xFA, 0xFB}));
    Ln line;
    EXPECT_FALSE(ReadInto(line, Bytes{0x00, 0x00, 0x00, 0x80}));

    // A child record ending past its parent.
    const Bytes lineBody = Body(Ln());
    Bytes longChild = lineBody;
    longChild[3] = 0x40;  // the empty fill record now claims 64 bytes
    Ln damaged;
    EXPECT_FALSE(ReadInto(damaged, Framed(longChild)));

    // The text body: a paragraph record past the body's end.
    const TxBody text = FromXml<TxBody>(L"<p:txBody><a:bodyPr/><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody>");
    const Bytes textBody = Body(text);
    for (size_t at = 0; at + 4 <= textBody.size(); ++at)
    {
        Bytes bent = textBody;
        bent[at] = 0xFF;
        bent[at + 1] = 0xFF;
        bent[at + 2] = 0xFF;
        bent[at + 3] = 0x7F;
        TxBody back(L"p:txBody");
        (void)ReadInto(back, Framed(bent));  // error or not, no hang, no crash
    }

    // A tab list announcing 2^32 - 1 tabs holds what its bytes hold.
    const TextParagraphPr tabs =
        FromXml<TextParagraphPr>(L"<a:pPr><a:tabLst><a:tab pos=\"1\"/><a:tab pos=\"2\"/></a:tabLst></a:pPr>");
    Bytes tabBytes = Body(tabs);
    const Bytes tabCount = {0x02, 0, 0, 0, 0x00};
    const auto found = std::search(tabBytes.begin(), tabBytes.end(), tabCount.begin(), tabCount.end());
    ASSERT_NE(found, tabBytes.end());
    std::fill(found, found + 4, 0xFF);
    TextParagraphPr tabsBack;
    EXPECT_FALSE(ReadInto(tabsBack, Framed(tabBytes)));
    EXPECT_LE(tabsBack.tabLst.size(), 2u);
}

namespace
{
    // A length field of a record, where a reader takes it as it stands.
    struct LengthCase
    {
        const char* what;
        Bytes framed;  // a sound record, framed by its length
        size_t at;     // where the length lies
        std::function<bool(const Bytes&)> read;
    };

    template<class T>
    std::function<bool(const Bytes&)> Reader(std::function<T()> make)
    {
        return [make](const Bytes& bytes)
        {
            T element = make();
            return ReadInto(element, bytes);
        };
    }

    Bytes WithLength(Bytes bytes, size_t at, uint32_t value)
    {
        const Bytes length = Length(value);
        std::copy(length.begin(), length.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    }

    // The section list record: its child 0 holds the sections, each a type
    // byte and a record of its own.
    Bytes SectionList(uint32_t count, const std::vector<Bytes>& sections, const Bytes& before = {})
    {
        Bytes list = Length(count);
        for (const Bytes& section : sections)
            list = Cat({list, Bytes{0x00}, Framed(section)});
        return Framed(Cat({before, Bytes{0x00}, Framed(list)}));
    }
}

TEST(DrawingMLRecords, LengthsTheOwnersReadAreChecked)
{
    const UniFill solid = FromXml<UniFill>(L"<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>");
    const EffectProperties list =
        FromXml<EffectProperties>(L"<a:effectLst><a:glow rad=\"5\"><a:srgbClr val=\"FF0000\"/></a:glow></a:effectLst>");
    const EffectProperties dag =
        FromXml<EffectProperties>(L"<a:effectDag><a:cont><a:alphaCeiling/></a:cont><a:blur rad=\"5\"/></a:effectDag>");
    const UniEffect duotone =
        FromXml<UniEffect>(L"<a:duotone><a:srgbClr val=\"FF0000\"/><a:srgbClr val=\"0000FF\"/></a:duotone>");
    const TxStyles styles =
        FromXml<TxStyles>(L"<p:txStyles><p:titleStyle><a:lvl1pPr algn=\"l\"/></p:titleStyle></p:txStyles>");
    const Bytes sections = SectionList(2, {Bytes{0xFA, 0xFB}, Bytes{0xFA, 0xFB}});

    const std::vector<LengthCase> cases = {
        {"fill: the union's length", Framed(Body(solid)), 0, Reader<UniFill>([] { return UniFill(); })},
        {"fill: the fill's own length", Framed(Body(solid)), 5, Reader<UniFill>([] { return UniFill(); })},
        {"effect list: the list's length", Framed(Body(list)), 5,
         Reader<EffectProperties>([] { return EffectProperties(); })},
        {"effect container: its length", Framed(Body(dag)), 5,
         Reader<EffectProperties>([] { return EffectProperties(); })},
        {"duotone: its record's length", Framed(Body(duotone)), 5, Reader<UniEffect>([] { return UniEffect(); })},
        {"duotone: a colour's length", Framed(Body(duotone)), 14, Reader<UniEffect>([] { return UniEffect(); })},
        {"master text styles: a level's length", Framed(Body(styles)), 5, Reader<TxStyles>([] { return TxStyles(); })},
        {"section list: its length", sections, 0,
         Reader<PPTX::nsPresentation::SectionLst>([] { return PPTX::nsPresentation::SectionLst(); })},
        {"section list: the list's length", sections, 5,
         Reader<PPTX::nsPresentation::SectionLst>([] { return PPTX::nsPresentation::SectionLst(); })},
        {"section list: a section's length", sections, 14,
         Reader<PPTX::nsPresentation::SectionLst>([] { return PPTX::nsPresentation::SectionLst(); })},
    };
    for (const LengthCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.at + 4, c.framed.size());
        EXPECT_TRUE(c.read(c.framed));
        // Negative lengths.
        for (uint32_t negative : {0xFFFFFFFFu, 0x80000000u, 0xFFFFFFF0u})
            EXPECT_FALSE(c.read(WithLength(c.framed, c.at, negative))) << negative;
        // An end one byte past the record that holds it (here: past the data).
        const uint32_t past = static_cast<uint32_t>(c.framed.size() - (c.at + 4) + 1);
        EXPECT_FALSE(c.read(WithLength(c.framed, c.at, past)));
    }

    // Counts read plain hold what their bytes hold: a duotone announcing
    // 2^32 - 1 colours keeps its two; a section list announcing more
    // sections than its bytes can hold is an error.
    Bytes manyColours = Framed(Body(duotone));
    const Bytes colourCount = Length(2);
    ASSERT_TRUE(std::equal(colourCount.begin(), colourCount.end(), manyColours.begin() + 9));
    manyColours = WithLength(manyColours, 9, 0xFFFFFFFFu);
    UniEffect manyBack;
    (void)ReadInto(manyBack, manyColours);
    const auto* pDuotone = dynamic_cast<const Duotone*>(manyBack.m_effect.GetPointer());
    ASSERT_NE(pDuotone, nullptr);
    EXPECT_EQ(pDuotone->Colors.size(), 2u);

    PPTX::nsPresentation::SectionLst tooMany;
    EXPECT_FALSE(ReadInto(tooMany, WithLength(sections, 9, 0xFFFFFFFFu)));
    EXPECT_TRUE(tooMany.arSectionLst.empty());
}

TEST(DrawingMLRecords, SectionLists)
{
    // Sections are read one per entry; a block of another type before the
    // list is passed over by its length.
    PPTX::nsPresentation::SectionLst read;
    const Bytes unknownFirst = Cat({Bytes{0x05}, Framed(Bytes{1, 2, 3})});
    ASSERT_TRUE(ReadInto(read, SectionList(3, {Bytes{}, Bytes{0xFA, 0xFB}, Bytes{9, 9, 9, 9}}, unknownFirst)));
    EXPECT_EQ(read.arSectionLst.size(), 3u);

    // An empty record holds no sections.
    PPTX::nsPresentation::SectionLst empty;
    ASSERT_TRUE(ReadInto(empty, Framed(Bytes{})));
    EXPECT_TRUE(empty.arSectionLst.empty());

    // From XML: one section per child element, whatever its name.
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<p14:sectionLst xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/"
                                   L"2010/main\"><p14:section name=\"a\"/><p14:section name=\"b\"/><x/>"
                                   L"</p14:sectionLst>"));
    PPTX::nsPresentation::SectionLst fromXml;
    fromXml.ReadNode(node);
    EXPECT_EQ(fromXml.arSectionLst.size(), 3u);
}

TEST(DrawingMLRecords, NestedContainersStopAtTheLimit)
{
    // Effect containers (type 24) nested far past the limit: an error, not
    // a stack overflow. A container's body: its attribute block, then its
    // list (child 0: a count, then one type-1 entry per effect holding the
    // effect's whole record).
    Bytes body = {0xFA, 0xFB};
    for (int i = 0; i < 5000; ++i)
    {
        const Bytes effect = Cat({Bytes{24}, Length(body.size()), body});
        const Bytes entry = Cat({Bytes{0x01}, Length(effect.size()), effect});
        body = Cat({Bytes{0xFA, 0xFB, 0x00}, Length(4 + entry.size()), Length(1), entry});
    }
    const Bytes deep = Framed(Cat({Bytes{24}, Length(body.size()), body}));
    EffectDag dag;
    EXPECT_FALSE(ReadInto(dag, deep));

    // A few levels read whole.
    Bytes shallow = {0xFA, 0xFB};
    for (int i = 0; i < 5; ++i)
    {
        const Bytes effect = Cat({Bytes{24}, Length(shallow.size()), shallow});
        const Bytes entry = Cat({Bytes{0x01}, Length(effect.size()), effect});
        shallow = Cat({Bytes{0xFA, 0xFB, 0x00}, Length(4 + entry.size()), Length(1), entry});
    }
    EffectDag fine;
    ASSERT_TRUE(ReadInto(fine, Framed(Cat({Bytes{24}, Length(shallow.size()), shallow}))));
    EXPECT_EQ(Xml(fine).find(L"<a:cont"), Xml(fine).find(L"<a:cont"));
    size_t conts = 0;
    for (size_t at = Xml(fine).find(L"<a:cont"); at != std::wstring::npos; at = Xml(fine).find(L"<a:cont", at + 1))
        ++conts;
    EXPECT_EQ(conts, 5u) << Xml(fine);
}

// ---- sounds ------------------------------------------------------------------------------

namespace
{
    class DrawingMLSounds : public txtest::TempFolderTest
    {
    };
}

TEST_F(DrawingMLSounds, StoredInTheMediaFolderAndRelatedAgain)
{
    const std::wstring wav = Write(L"pkg/ppt/media/sound1.wav", "RIFF");
    Work(L"editor");
    Work(L"editor/media");
    auto* pSlide = new PPTX::Slide();
    pSlide->Add(OOX::RId(2u), OOX::FilePtr(new OOX::Audio(nullptr, OOX::CPartPath(wav))));
    pSlide->Add(OOX::RId(3u), OOX::FilePtr(new OOX::HyperLink(nullptr, OOX::CPartPath(L"http://e/x.wav", false))));
    pSlide->Add(OOX::RId(4u), OOX::FilePtr(new OOX::Audio(nullptr, OOX::CPartPath(L"/nowhere/x.wav"), true)));

    CBinaryFileWriter writer;
    writer.m_pCurrentContainer = NSCommon::counted_ptr<OOX::IFileContainer>(pSlide);
    writer.SetMediaFolder(Path(L"editor/media"));

    // A sound of the package: copied once, stored under the manager's name.
    WavAudioFile sound =
        FromXml<WavAudioFile>(L"<a:snd r:embed=\"rId2\" name=\"chime.wav\" "
                              L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"/>");
    ASSERT_EQ(sound.embed.ToString(), L"rId2");
    WriteEditorBinary(sound, writer);
    const Bytes stored = Written(writer);
    const Bytes expected = Cat({Bytes{0xFA, 0x00}, Length(10)});
    ASSERT_GE(stored.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), stored.begin()));
    EXPECT_EQ(txtest::ReadFile(Path(L"editor/media/media1.wav")), "RIFF");
    // Written again by the same writer: the same stored file.
    WriteEditorBinary(sound, writer);
    EXPECT_EQ(Written(writer), Cat({stored, stored}));

    // Read back: an audio relationship to the stored file.
    CImageManager manager;
    ASSERT_TRUE(manager.SetDestinationFolder(Work(L"out")));
    manager.AddSourceFolder(Path(L"editor"));
    CBinaryStreamReader reader;
    reader.SetSourceFolder(Path(L"editor"));
    reader.GetRelsBuilder()->SetImageManager(&manager);
    WavAudioFile back(L"snd");
    ASSERT_TRUE(ReadInto(back, Framed(stored), &reader));
    EXPECT_EQ(back.embed.ToString(), L"rId1");
    EXPECT_EQ(*back.name, L"chime.wav");
    EXPECT_NE(reader.GetRelsBuilder()->GetXml().find(L"relationships/audio\" Target=\"../media/"), std::wstring::npos)
        << reader.GetRelsBuilder()->GetXml();

    // Outside sounds are never opened: an empty stored name, no relationship.
    for (const wchar_t* id : {L"rId3", L"rId4", L"rId9"})
    {
        WavAudioFile outside(L"snd");
        outside.embed = OOX::RId(std::wstring(id));
        const Bytes none = Body(outside);
        EXPECT_EQ(none, (Cat({Bytes{0xFA, 0x00}, Length(0), Bytes{0xFB}}))) << id;
        CBinaryStreamReader outsideReader;
        WavAudioFile outsideBack(L"snd");
        ASSERT_TRUE(ReadInto(outsideBack, Framed(none), &outsideReader));
        EXPECT_TRUE(outsideBack.embed.ToString().empty());
        EXPECT_EQ(outsideReader.GetRelsBuilder()->NextId(), 1u);
    }

    // A stored name with a separator or ".." gets no relationship.
    for (const char* name : {"../x.wav", "a/b.wav", "a\\b.wav", "..", "."})
    {
        Bytes record = {0xFA, 0x00};
        const Bytes count = Length(std::string(name).size());
        record.insert(record.end(), count.begin(), count.end());
        for (const char* c = name; *c; ++c)
        {
            record.push_back(static_cast<uint8_t>(*c));
            record.push_back(0);
        }
        record.push_back(0xFB);
        CBinaryStreamReader badReader;
        badReader.GetRelsBuilder()->SetImageManager(&manager);
        WavAudioFile bad(L"snd");
        ASSERT_TRUE(ReadInto(bad, Framed(record), &badReader)) << name;
        EXPECT_TRUE(bad.embed.ToString().empty()) << name;
        EXPECT_EQ(badReader.GetRelsBuilder()->NextId(), 1u) << name;
    }

    // The linked media files and the media holder pass over their records.
    for (int kind = 0; kind < 3; ++kind)
    {
        const Bytes junk = Framed(Bytes{1, 2, 3, 4, 5});
        CBinaryStreamReader skipper;
        skipper.AttachBuffer(junk.data(), 0, static_cast<int32_t>(junk.size()));
        if (kind == 0)
        {
            MediaFile media;
            ReadEditorBinary(media, skipper);
            EXPECT_TRUE(Body(media).empty());
        }
        else if (kind == 1)
        {
            AudioCD cd;
            ReadEditorBinary(cd, skipper);
            EXPECT_TRUE(Body(cd).empty());
        }
        else
        {
            UniMedia holder;
            ReadEditorBinary(holder, skipper);
            EXPECT_TRUE(Body(holder).empty());
        }
        EXPECT_EQ(skipper.GetPosition(), static_cast<int32_t>(junk.size()));
    }
}
