// The DrawingML text model, fills, effects, lines, styles and backgrounds of
// the presentation model: default XML forms, the clamps of both readers,
// merges, the children copies share, link targets, and the part container's
// lookups and package file search.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ooxml/package/File.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Media.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/Bg.h"
#include "ooxml/pptx/Logic/BodyPr.h"
#include "ooxml/pptx/Logic/Bullets.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Hyperlink.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Media.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/Logic/Runs.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/Logic/SpTree.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/Theme.h"
#include "ooxml/pptx/tests/pptx_test_support.h"
#include "tests/support/TempFolder.h"

using namespace PPTX::Logic;
using txtest::FromNode;
using txtest::FromStream;
using txtest::WriterXml;

namespace
{
    const std::wstring kNs = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                             L" xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

    // The element's XML with the namespaces declared on its root.
    std::wstring Declared(const std::wstring& xml)
    {
        const size_t end = xml.find_first_of(L" />", 1);
        return xml.substr(0, end) + kNs + xml.substr(end);
    }

    // The text with runs of blanks as one (the text forms put the
    // attributes after a blank of their own).
    std::wstring OneBlank(std::wstring text)
    {
        for (size_t at = text.find(L"  "); at != std::wstring::npos; at = text.find(L"  "))
            text.erase(at, 1);
        return text;
    }

    // Both readers of the element give the same written XML; that XML.
    template<class T>
    std::wstring BothReaders(const std::wstring& xml)
    {
        const std::wstring dom = WriterXml(FromNode<T>(Declared(xml)));
        const std::wstring stream = WriterXml(FromStream<T>(Declared(xml)));
        EXPECT_EQ(dom, stream) << xml;
        return dom;
    }
}

// ---- default XML forms ------------------------------------------------------------

TEST(PptxDmlText, DefaultXmlForms)
{
    EXPECT_EQ(WriterXml(RunProperties()), L"<a:rPr></a:rPr>");
    EXPECT_EQ(WriterXml(Tab()), L"<a:tab></a:tab>");
    EXPECT_EQ(WriterXml(Highlight()), L"<a:highlight></a:highlight>");
    EXPECT_EQ(WriterXml(Rtl()), L"<a:rtl/>");
    EXPECT_EQ(WriterXml(TextFit()), L"");
    TextFit no;
    no.type = TextFit::FitNo;
    EXPECT_EQ(WriterXml(no), L"<a:noAutofit/>");
    TextFit sp;
    sp.type = TextFit::FitSpAuto;
    EXPECT_EQ(WriterXml(sp), L"<a:spAutoFit/>");
    TextFit norm;
    norm.type = TextFit::FitNormAuto;
    EXPECT_EQ(WriterXml(norm), L"<a:normAutofit></a:normAutofit>");

    HF flags;
    EXPECT_EQ(flags.ToXmlText(), L"<p:hf/>");
    flags.sldNum = false;
    EXPECT_EQ(OneBlank(flags.ToXmlText()), L"<p:hf sldNum=\"false\"/>");
    EXPECT_EQ(WriterXml(flags), L"<p:hf sldNum=\"0\"></p:hf>");

    // A line without anything is "a:ln"; an effect list without effects is
    // written as the empty list (it cancels the style's effects).
    EXPECT_EQ(WriterXml(Ln()), L"<a:ln></a:ln>");
    EXPECT_EQ(BothReaders<EffectProperties>(L"<a:effectLst/>"), L"<a:effectLst/>");

    // The background with only its black-and-white mode.
    Bg bg;
    bg.bwMode.SetFromString(L"white");
    EXPECT_EQ(bg.ToXmlText(), L"");
    EXPECT_EQ(WriterXml(bg), L"<p:bg bwMode=\"white\"></p:bg>");

    // An empty list style and body.
    TextListStyle list;
    list.m_name = L"a:lstStyle";
    EXPECT_EQ(list.ToXmlText(), L"<a:lstStyle/>");
    EXPECT_EQ(WriterXml(list), L"<a:lstStyle></a:lstStyle>");

    // A run with a set but empty text and one without text.
    EXPECT_EQ(BothReaders<Paragraph>(L"<a:p><a:r><a:t></a:t></a:r><a:r/></a:p>"),
              L"<a:p><a:r><a:t></a:t></a:r><a:r></a:r></a:p>");
    // Whitespace-only run text is kept by both readers.
    EXPECT_EQ(BothReaders<Paragraph>(L"<a:p><a:r><a:t> </a:t></a:r></a:p>"), L"<a:p><a:r><a:t> </a:t></a:r></a:p>");
}

TEST(PptxDmlText, TextEscapesAndReadsBack)
{
    Paragraph p;
    auto* run = new PPTX::Logic::Run();
    run->text = std::wstring(L"<&'\"\x0B>");
    p.RunElems.emplace_back();
    p.RunElems.back().InitRun(run);
    const std::wstring xml = WriterXml(p);
    EXPECT_EQ(xml, L"<a:p><a:r><a:t>&lt;&amp;&apos;&quot; &gt;</a:t></a:r></a:p>");
    const Paragraph back = FromNode<Paragraph>(Declared(xml));
    ASSERT_EQ(back.RunElems.size(), 1u);
    EXPECT_EQ(back.RunElems[0].GetText(), L"<&'\" >");
}

TEST(PptxDmlText, RunPropertyChildrenInSchemaOrder)
{
    const std::wstring xml = L"<a:rPr lang=\"en-US\" b=\"1\"><a:rtl/><a:latin typeface=\"A\"/>"
                             L"<a:highlight><a:srgbClr val=\"FFFF00\"/></a:highlight>"
                             L"<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:ln w=\"12700\"/></a:rPr>";
    const std::wstring out = BothReaders<RunProperties>(xml);
    const size_t ln = out.find(L"<a:ln"), fill = out.find(L"<a:solidFill"), hl = out.find(L"<a:highlight"),
                 latin = out.find(L"<a:latin"), rtl = out.find(L"<a:rtl");
    ASSERT_NE(rtl, std::wstring::npos);
    EXPECT_LT(ln, fill);
    EXPECT_LT(fill, hl);
    EXPECT_LT(hl, latin);
    EXPECT_LT(latin, rtl);
}

// ---- clamps ---------------------------------------------------------------------------

TEST(PptxDmlText, ClampsOfBothReaders)
{
    struct Case
    {
        std::wstring xml;
        std::function<std::wstring(const std::wstring&)> read;
        std::wstring expected;
    };
    auto rPr = [](auto member)
    {
        return [member](const std::wstring& xml)
        {
            const RunProperties dom = FromNode<RunProperties>(Declared(xml));
            const RunProperties stream = FromStream<RunProperties>(Declared(xml));
            const int a = *(dom.*member), b = *(stream.*member);
            EXPECT_EQ(a, b) << xml;
            return std::to_wstring(a);
        };
    };
    auto body = [](auto member)
    {
        return [member](const std::wstring& xml)
        {
            const BodyPr dom = FromNode<BodyPr>(Declared(xml));
            const BodyPr stream = FromStream<BodyPr>(Declared(xml));
            EXPECT_EQ(*(dom.*member), *(stream.*member)) << xml;
            return std::to_wstring(*(dom.*member));
        };
    };
    // The line width: the streaming reader clamps (the DOM reader keeps
    // what is written).
    auto line = [](const std::wstring& xml) { return std::to_wstring(*FromStream<Ln>(Declared(xml)).w); };
    auto spacing = [](const std::wstring& xml)
    {
        const TextSpacing dom = FromNode<TextSpacing>(Declared(xml));
        EXPECT_EQ(*dom.spcPts, *FromStream<TextSpacing>(Declared(xml)).spcPts) << xml;
        return std::to_wstring(*dom.spcPts);
    };
    auto gradientAngle = [](const std::wstring& xml)
    {
        const Lin dom = FromNode<Lin>(Declared(xml));
        EXPECT_EQ(*dom.ang, *FromStream<Lin>(Declared(xml)).ang) << xml;
        return std::to_wstring(*dom.ang);
    };
    const Case cases[] = {
        {L"<a:rPr sz=\"1\"/>", rPr(&RunProperties::sz), L"10"},
        {L"<a:rPr sz=\"999999\"/>", rPr(&RunProperties::sz), L"400000"},
        {L"<a:rPr kern=\"-5\"/>", rPr(&RunProperties::kern), L"0"},
        {L"<a:rPr spc=\"-500000\"/>", rPr(&RunProperties::spc), L"-400000"},
        {L"<a:rPr spc=\"500000\"/>", rPr(&RunProperties::spc), L"400000"},
        {L"<a:rPr smtId=\"-3\"/>", rPr(&RunProperties::smtId), L"0"},
        {L"<a:bodyPr numCol=\"0\"/>", body(&BodyPr::numCol), L"1"},
        {L"<a:bodyPr numCol=\"99\"/>", body(&BodyPr::numCol), L"16"},
        {L"<a:bodyPr spcCol=\"-7\"/>", body(&BodyPr::spcCol), L"0"},
        {L"<a:ln w=\"-1\"/>", line, L"0"},
        {L"<a:ln w=\"99999999\"/>", line, L"20116800"},
        {L"<a:spcBef><a:spcPts val=\"-1\"/></a:spcBef>", spacing, L"0"},
        {L"<a:spcBef><a:spcPts val=\"200000\"/></a:spcBef>", spacing, L"158400"},
        {L"<a:lin ang=\"-1\"/>", gradientAngle, L"0"},
        {L"<a:lin ang=\"30000000\"/>", gradientAngle, L"21600000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(c.xml), c.expected) << c.xml;

    // The paragraph properties' margins and level: the DOM reader clamps,
    // the streaming reader keeps the text's value.
    const std::wstring pPr = L"<a:pPr lvl=\"12\" marL=\"-5\" marR=\"99999999\" indent=\"-99999999\"/>";
    const TextParagraphPr dom = FromNode<TextParagraphPr>(Declared(pPr));
    EXPECT_EQ(*dom.lvl, 8);
    EXPECT_EQ(*dom.marL, 0);
    EXPECT_EQ(*dom.marR, 51206400);
    EXPECT_EQ(*dom.indent, -51206400);
    const TextParagraphPr stream = FromStream<TextParagraphPr>(Declared(pPr));
    EXPECT_EQ(*stream.lvl, 12);
    EXPECT_EQ(*FromNode<Ln>(Declared(L"<a:ln w=\"-5\"/>")).w, -5);

    // Effects: negative radii read as 0, a transform effect's shifts stay
    // signed, skews are held within a quarter turn.
    const EffectProperties effects = FromNode<EffectProperties>(
        Declared(L"<a:effectLst><a:blur rad=\"-5\"/><a:softEdge rad=\"-1\"/></a:effectLst>"));
    EXPECT_NE(WriterXml(effects).find(L"<a:blur rad=\"0\""), std::wstring::npos) << WriterXml(effects);
    const XfrmEffect xfrm = FromNode<XfrmEffect>(Declared(L"<a:xfrm kx=\"9000000\" tx=\"-12\" ty=\"-3\"/>"));
    EXPECT_EQ(*xfrm.kx, 5400000);
    EXPECT_EQ(*xfrm.tx, -12);
    EXPECT_EQ(*xfrm.ty, -3);

    // The autofit percents saturate within 32 bits; a text without "%" is
    // the leading integer.
    TextFit fit;
    const std::wstring huge = L"99999999999%", plain = L"62500";
    fit.SetValuesFromText(&huge, &plain);
    EXPECT_EQ(*fit.fontScale, 2147483647);
    EXPECT_EQ(*fit.lnSpcReduction, 62500);
    const std::wstring percent = L"62.5%";
    fit.SetValuesFromText(&percent, nullptr);
    EXPECT_EQ(*fit.fontScale, 62500);
}

TEST(PptxDmlText, AlphaPercentOfTheStrictForm)
{
    // An alpha written in percent ("50%") is in thousandths like the
    // transitional form; other modifiers read their leading integer.
    const SrgbClr color = FromNode<SrgbClr>(
        Declared(L"<a:srgbClr val=\"FF0000\"><a:alpha val=\"50%\"/><a:lumMod val=\"75%\"/></a:srgbClr>"));
    ASSERT_EQ(color.Modifiers.size(), 2u);
    EXPECT_EQ(*color.Modifiers[0].val, 50000);
    EXPECT_EQ(*color.Modifiers[1].val, 75);
    const SrgbClr streamed =
        FromStream<SrgbClr>(Declared(L"<a:srgbClr val=\"FF0000\"><a:alpha val=\"50%\"/></a:srgbClr>"));
    ASSERT_EQ(streamed.Modifiers.size(), 1u);
    EXPECT_EQ(*streamed.Modifiers[0].val, 50000);
    EXPECT_EQ(streamed.ComputeColor(ColorPackingARGB) >> 24, 0x7Fu);
}

// ---- merges --------------------------------------------------------------------------

TEST(PptxDmlText, Merges)
{
    // Run properties: set values lay over the target; an empty target gets
    // a default a:rPr first.
    const RunProperties top = FromNode<RunProperties>(Declared(L"<a:rPr b=\"1\" sz=\"2400\"/>"));
    NSCommon::nullable<RunProperties> target;
    target = FromNode<RunProperties>(Declared(L"<a:rPr i=\"1\" sz=\"1200\"/>"));
    top.Merge(target);
    EXPECT_TRUE(*target->b);
    EXPECT_TRUE(*target->i);
    EXPECT_EQ(*target->sz, 2400);
    NSCommon::nullable<RunProperties> none;
    top.Merge(none);
    ASSERT_TRUE(none.IsSet());
    EXPECT_EQ(*none->sz, 2400);

    // Paragraph properties: the default run properties of a new target are
    // named a:defRPr; bullet groups share their element.
    const TextParagraphPr para =
        FromNode<TextParagraphPr>(Declared(L"<a:pPr algn=\"ctr\"><a:buChar char=\"-\"/><a:defRPr b=\"1\"/></a:pPr>"));
    NSCommon::nullable<TextParagraphPr> paraTarget;
    para.Merge(paraTarget);
    ASSERT_TRUE(paraTarget.IsSet());
    ASSERT_TRUE(paraTarget->defRPr.IsSet());
    EXPECT_NE(WriterXml(*paraTarget).find(L"<a:defRPr b=\"1\""), std::wstring::npos) << WriterXml(*paraTarget);
    EXPECT_EQ(paraTarget->ParagraphBullet.held.GetPointer(), para.ParagraphBullet.held.GetPointer());

    // Highlight: the colour is taken when set.
    const Highlight yellow = FromNode<Highlight>(Declared(L"<a:highlight><a:srgbClr val=\"FFFF00\"/></a:highlight>"));
    NSCommon::nullable<Highlight> hl;
    yellow.Merge(hl);
    ASSERT_TRUE(hl.IsSet());
    EXPECT_EQ(WriterXml(*hl), L"<a:highlight><a:srgbClr val=\"FFFF00\"></a:srgbClr></a:highlight>");
    Highlight().Merge(hl);
    EXPECT_EQ(WriterXml(*hl), L"<a:highlight><a:srgbClr val=\"FFFF00\"></a:srgbClr></a:highlight>");

    // Lines: set attributes over the target's; a merged line end created
    // empty gets the slot's name.
    const Ln over = FromNode<Ln>(Declared(L"<a:ln w=\"25400\"><a:tailEnd type=\"triangle\"/></a:ln>"));
    Ln under = FromNode<Ln>(Declared(L"<a:ln w=\"12700\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"00FF00\"/>"
                                     L"</a:solidFill></a:ln>"));
    over.Merge(under);
    EXPECT_EQ(WriterXml(under), L"<a:ln w=\"25400\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"00FF00\"></a:srgbClr>"
                                L"</a:solidFill><a:tailEnd type=\"triangle\"></a:tailEnd></a:ln>");

    // Gradient over gradient and solid over solid merge; another kind is
    // replaced.
    const UniFill solidRed = FromNode<UniFill>(Declared(L"<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"));
    UniFill noFill = FromNode<UniFill>(Declared(L"<a:noFill/>"));
    solidRed.Merge(noFill);
    EXPECT_EQ(WriterXml(noFill), L"<a:solidFill><a:srgbClr val=\"FF0000\"></a:srgbClr></a:solidFill>");

    // A list style merges level by level.
    const TextListStyle levels =
        FromNode<TextListStyle>(Declared(L"<a:lstStyle><a:lvl2pPr marL=\"100\"/></a:lstStyle>"));
    NSCommon::nullable<TextListStyle> levelsTarget;
    levels.Merge(levelsTarget);
    ASSERT_TRUE(levelsTarget.IsSet());
    ASSERT_TRUE(levelsTarget->levels[1].IsSet());
    EXPECT_EQ(*levelsTarget->levels[1]->marL, 100);
    EXPECT_NE(WriterXml(*levelsTarget).find(L"<a:lvl2pPr marL=\"100\""), std::wstring::npos);
}

// ---- shared children -----------------------------------------------------------------

TEST(PptxDmlText, CopiesShareRunsFillsColoursAndBullets)
{
    Paragraph source = FromNode<Paragraph>(Declared(L"<a:p><a:r><a:t>one</a:t></a:r></a:p>"));
    Paragraph copy = source;
    ASSERT_EQ(copy.RunElems.size(), 1u);
    static_cast<PPTX::Logic::Run*>(copy.RunElems[0].Elem.GetPointer())->text = std::wstring(L"two");
    EXPECT_EQ(source.RunElems[0].GetText(), L"two");

    const UniFill fill = FromNode<UniFill>(Declared(L"<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"));
    const UniFill fillCopy = fill;
    EXPECT_EQ(fillCopy.Fill.GetPointer(), fill.Fill.GetPointer());

    const UniColor color = FromNode<UniColor>(Declared(L"<a:schemeClr val=\"accent1\"/>"));
    const UniColor colorCopy = color;
    EXPECT_EQ(colorCopy.m_color.GetPointer(), color.m_color.GetPointer());

    const TextParagraphPr bullets =
        FromNode<TextParagraphPr>(Declared(L"<a:pPr><a:buAutoNum type=\"arabicPeriod\"/></a:pPr>"));
    const TextParagraphPr bulletsCopy = bullets;
    EXPECT_EQ(bulletsCopy.ParagraphBullet.held.GetPointer(), bullets.ParagraphBullet.held.GetPointer());

    // Effects are copied deeply: the copy keeps them when the source goes.
    std::unique_ptr<RunProperties> withEffects = std::make_unique<RunProperties>(
        FromNode<RunProperties>(Declared(L"<a:rPr><a:effectLst><a:glow rad=\"5\"><a:srgbClr val=\"FF0000\"/></a:glow>"
                                         L"</a:effectLst></a:rPr>")));
    const RunProperties effectsCopy = *withEffects;
    EXPECT_NE(effectsCopy.EffectList.List.get(), withEffects->EffectList.List.get());
    withEffects.reset();
    EXPECT_NE(WriterXml(effectsCopy).find(L"<a:glow rad=\"5\">"), std::wstring::npos);
}

// ---- links -----------------------------------------------------------------------------

TEST(PptxDmlText, LinkTargetNormalisation)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"a\\b\\c.wav", L"a/b/c.wav"},
        {L"http://example.com/a//b", L"http://example.com/a//b"},
        {L"https://example.com", L"https://example.com"},
        {L"file:///C:/x.wav", L"file:///C:/x.wav"},
        {L"\\\\srv\\share\\a.wav", L"//srv/share/a.wav"},
        {L"media//a.wav", L"media/a.wav"},
        {L"../media///a.wav", L"../media/a.wav"},
        {L"", L""},
        {L"mailto:a@b.c", L"mailto:a@b.c"},
        {L"media\\audio1.wav", L"media/audio1.wav"},
        {L"ftp:\\\\x\\y", L"ftp://x/y"},
        {L"a//b", L"a/b"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Hyperlink::NormalizeTarget(in), out) << in;
}

TEST(PptxDmlText, LinkTargetsThroughTheContainers)
{
    // A slide relating an outside hyperlink (kept as written, as the
    // relationships reader keeps outside targets) and a sound.
    PPTX::Slide slide;
    slide.Add(OOX::RId(3u),
              OOX::FilePtr(new OOX::HyperLink(nullptr, OOX::CPartPath(L"http://example.com/x//y", false))));
    slide.Add(OOX::RId(4u), OOX::FilePtr(new OOX::Audio(nullptr, OOX::CPartPath(L"/pkg/ppt/media/a.wav"))));

    Hyperlink link(L"hlinkClick");
    // Through the current container.
    EXPECT_EQ(link.ResolveTarget(&slide, L"rId3"), L"http://example.com/x//y");
    EXPECT_EQ(link.ResolveTarget(&slide, L"rId003"), L"http://example.com/x//y");
    EXPECT_EQ(link.ResolveTarget(&slide, L""), L"");
    // Through the parent part when the container gives none.
    EXPECT_EQ(link.ResolveTarget(nullptr, L"rId4"), L"");
    link.SetParentFile(&slide);
    EXPECT_TRUE(link.IsInFileContainer());
    EXPECT_TRUE(link.IsInSlide());
    EXPECT_FALSE(link.IsInSlideLayout());
    EXPECT_EQ(link.GetParentFileContainer(), static_cast<PPTX::FileContainer*>(&slide));
    EXPECT_EQ(link.ResolveTarget(nullptr, L"rId4"), L"/pkg/ppt/media/a.wav");
    EXPECT_EQ(link.ResolveTarget(nullptr, L"rId9"), L"");

    EXPECT_EQ(slide.GetLinkTargetByRelationshipId(OOX::RId(3u)), L"http://example.com/x//y");
    EXPECT_TRUE(slide.GetHyperlink(OOX::RId(3u)).IsSet());
    EXPECT_FALSE(slide.GetHyperlink(OOX::RId(4u)).IsSet());
    EXPECT_EQ(slide.GetPathByRelationshipId(OOX::RId(4u)), L"");
}

TEST(PptxDmlText, FindByTypeInListOrderAndEntryEquality)
{
    EXPECT_TRUE(OOX::FileTypes::Audio == OOX::FileTypes::Audio);
    EXPECT_FALSE(OOX::FileTypes::Audio == OOX::FileTypes::Video);
    OOX::PartTypeEntry sameType(L"other", L"x.bin", L"", OOX::FileTypes::Audio.m_sRelationshipType);
    EXPECT_TRUE(sameType == OOX::FileTypes::Audio);

    PPTX::FileContainer container;
    OOX::FilePtr first(new OOX::Audio(nullptr, OOX::CPartPath(L"/pkg/ppt/media/b.wav")));
    OOX::FilePtr second(new OOX::Audio(nullptr, OOX::CPartPath(L"/pkg/ppt/media/a.wav")));
    container.Add(OOX::RId(9u), first);
    container.Add(OOX::RId(2u), second);
    EXPECT_EQ(container.FindByType(OOX::FileTypes::Audio).GetPointer(), first.GetPointer());
    const OOX::FilePtr none = container.FindByType(OOX::FileTypes::Video);
    ASSERT_TRUE(none.IsSet());
    EXPECT_TRUE(none->PartType().IsUnknown());
}

class PptxPackageSearch : public txtest::TempFolderTest
{
};

TEST_F(PptxPackageSearch, FindFileInPackageFolder)
{
    namespace fs = std::filesystem;
    const std::wstring root = Work(L"pkg");
    Write(L"pkg/[Content_Types].xml", "<Types/>");
    Work(L"pkg/ppt");
    Work(L"pkg/ppt/media");
    Work(L"pkg/ppt/slides");
    Write(L"pkg/ppt/media/image1.png", "x");
    Write(L"outside.png", "x");
    PPTX::ClearPackageFolderListings();

    const std::wstring found = PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L"image1.png");
    EXPECT_EQ(fs::path(found), fs::path(root) / "ppt" / "media" / "image1.png");
    EXPECT_EQ(PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L""), L"");
    EXPECT_EQ(PPTX::FindFileInPackageFolder(L"", L"image1.png"), L"");
    // Nothing outside the package is found.
    EXPECT_EQ(PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L"outside.png"), L"");

    // A folder whose last "ppt" cut would leave the package (no content
    // types there) is searched itself.
    const std::wstring loose = Work(L"loose");
    Work(L"loose/ppt");
    Write(L"loose/ppt/in.png", "x");
    Write(L"loose/sibling.png", "x");
    EXPECT_EQ(PPTX::FindFileInPackageFolder(loose + L"/ppt", L"sibling.png"), L"");
    EXPECT_NE(PPTX::FindFileInPackageFolder(loose + L"/ppt", L"in.png"), L"");

    // Links are not followed; only regular files are listed.
    std::error_code ec;
    fs::create_symlink(fs::path(Path(L"outside.png")), fs::path(root) / "ppt" / "media" / "link.png", ec);
    PPTX::ClearPackageFolderListings();
    ASSERT_FALSE(ec);
    EXPECT_EQ(PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L"link.png"), L"");

    // The listing is kept for the task: a file added later is found after
    // the reset only.
    Write(L"pkg/ppt/media/later.png", "x");
    EXPECT_EQ(PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L"later.png"), L"");
    PPTX::ClearPackageFolderListings();
    EXPECT_NE(PPTX::FindFileInPackageFolder(root + L"/ppt/slides", L"later.png"), L"");
    PPTX::ClearPackageFolderListings();
}

// ---- bad input ------------------------------------------------------------------------

namespace
{
    size_t Count(const std::wstring& text, const std::wstring& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    std::wstring Nested(const std::wstring& open, const std::wstring& inner, const std::wstring& close, int depth)
    {
        std::wstring text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += inner;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    }
}

TEST(PptxDmlText, DeepNestingStopsAtTheLimit)
{
    // Effect containers within effect containers: both readers stop at the
    // depth limit and agree (the XML parser's own limit lies further out).
    const std::wstring dag = L"<a:effectDag>" + Nested(L"<a:cont>", L"", L"</a:cont>", 200) + L"</a:effectDag>";
    const std::wstring domDag = WriterXml(FromNode<EffectProperties>(Declared(dag)));
    EXPECT_EQ(domDag, WriterXml(FromStream<EffectProperties>(Declared(dag))));
    EXPECT_GT(Count(domDag, L"<a:cont"), 10u);
    EXPECT_LE(Count(domDag, L"<a:cont"), size_t(PPTX::XmlRead::CDepthGuard::kMaxDepth));
    const std::wstring shallow = L"<a:effectDag>" + Nested(L"<a:cont>", L"", L"</a:cont>", 10) + L"</a:effectDag>";
    EXPECT_EQ(Count(WriterXml(FromStream<EffectProperties>(Declared(shallow))), L"<a:cont"), 10u);

    // Paragraph runs within alternate content.
    const std::wstring mc = L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";
    const auto paragraph = [&](int depth)
    {
        return L"<a:p" + mc + L">" +
               Nested(L"<mc:AlternateContent><mc:Choice Requires=\"a14\">", L"<a:r><a:t>x</a:t></a:r>",
                      L"</mc:Choice></mc:AlternateContent>", depth) +
               L"</a:p>";
    };
    EXPECT_EQ(FromNode<Paragraph>(Declared(paragraph(5))).RunElems.size(), 1u);
    EXPECT_EQ(FromStream<Paragraph>(Declared(paragraph(5))).RunElems.size(), 1u);
    EXPECT_TRUE(FromNode<Paragraph>(Declared(paragraph(100))).RunElems.empty());
    EXPECT_TRUE(FromStream<Paragraph>(Declared(paragraph(100))).RunElems.empty());

    // Fill overlays holding picture fills whose pictures hold overlays.
    const std::wstring overlay = L"<a:effectLst>" +
                                 Nested(L"<a:fillOverlay blend=\"over\"><a:blipFill><a:blip>", L"",
                                        L"</a:blip></a:blipFill></a:fillOverlay>", 80) +
                                 L"</a:effectLst>";
    const EffectProperties overlaysDom = FromNode<EffectProperties>(Declared(overlay));
    const EffectProperties overlaysStream = FromStream<EffectProperties>(Declared(overlay));
    ASSERT_TRUE(overlaysStream.IsInit());
    EXPECT_EQ(WriterXml(overlaysDom), WriterXml(overlaysStream));
    EXPECT_LT(Count(WriterXml(overlaysStream), L"<a:fillOverlay"), 80u);
}

TEST(PptxDmlText, NamesWithoutALocalPartAreNotDispatched)
{
    EXPECT_EQ(PPTX::XmlRead::LocalName(L":solidFill"), L":solidFill");
    EXPECT_EQ(PPTX::XmlRead::LocalName(L"a:solidFill"), L"solidFill");
    EXPECT_EQ(PPTX::XmlRead::LocalName(L"solidFill"), L"solidFill");
    EXPECT_FALSE(PPTX::XmlRead::IsQualifiedName(L"a:"));
    EXPECT_FALSE(PPTX::XmlRead::IsQualifiedName(L":a"));
    EXPECT_FALSE(PPTX::XmlRead::IsQualifiedName(L"a:b:c"));
    EXPECT_TRUE(PPTX::XmlRead::IsQualifiedName(L"a:b"));
}

TEST(PptxDmlText, ElementNamesAreWrittenAsQualifiedNames)
{
    using NSBinPptxRW::CXmlTextWriter;
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"a:ln", L"a:ln"}, {L"ln", L"ln"}, {L":tailEnd", L"tailEnd"}, {L"a:b:c", L"c"}, {L"a:", L"a"}, {L"a:b:", L"b"},
        {L":", L"_"},       {L"::", L"_"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CXmlTextWriter::WritableName(in), out) << in;
    // A line end read from a name without prefix text.
    const Ln line = FromNode<Ln>(L"<a:ln xmlns:a=\"x\"><:tailEnd type=\"arrow\"/></a:ln>");
    EXPECT_EQ(WriterXml(line), L"<a:ln><tailEnd type=\"arrow\"></tailEnd></a:ln>");
}

TEST(PptxDmlText, XmlNamesWithoutColon)
{
    for (const wchar_t* good : {L"lumMod", L"_x", L"a-b.c1", L"\u00e9t\u00e9", L"x\u00b7y"})
        EXPECT_TRUE(PPTX::XmlRead::IsNcName(good)) << good;
    for (const wchar_t* bad : {L"", L",umMod", L"1a", L"-a", L"a:b", L"a b", L"a<", L"\u00d7"})
        EXPECT_FALSE(PPTX::XmlRead::IsNcName(bad)) << bad;
}

// ---- shape styles and backgrounds ---------------------------------------------------

TEST(PptxDmlText, StyleFormsOfBothWriters)
{
    struct Case
    {
        const char* what;
        std::wstring text;    // ToXmlText
        std::wstring writer;  // WriteXmlTo
        std::wstring expectedText, expectedWriter;
    };
    auto forms = [](const PPTX::WrapperWritingElement& e) { return std::make_pair(e.ToXmlText(), WriterXml(e)); };

    // The references in fixed order, whatever order they were read in.
    const ShapeStyle style = FromNode<ShapeStyle>(
        Declared(L"<p:style><a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef><a:lnRef idx=\"2\">"
                 L"<a:schemeClr val=\"accent1\"/></a:lnRef><a:effectRef idx=\"0\"/><a:fillRef idx=\"1\">"
                 L"<a:schemeClr val=\"accent2\"/></a:fillRef></p:style>"));
    const auto [styleText, styleWriter] = forms(style);

    // Renamed into a word-processing drawing: namespaces for p then a.
    ShapeStyle wps = style;
    wps.m_namespace = L"wps";
    const std::wstring wpsText = wps.ToXmlText();

    // A reference without index; one without colour.
    const StyleRef noIdx = FromNode<StyleRef>(Declared(L"<a:lnRef><a:schemeClr val=\"accent1\"/></a:lnRef>"));
    const StyleRef noColor = FromNode<StyleRef>(Declared(L"<a:fillRef idx=\"3\"/>"));

    // A table border holding a line and a reference writes the line only;
    // one holding neither is an empty element.
    const LineStyle both = FromNode<LineStyle>(
        Declared(L"<a:left><a:ln w=\"12700\"/><a:lnRef idx=\"1\"><a:schemeClr val=\"tx1\"/></a:lnRef></a:left>"));
    const LineStyle neither = FromNode<LineStyle>(Declared(L"<a:top/>"));
    const FillStyle emptyFill = FromNode<FillStyle>(Declared(L"<a:fill/>"));

    const Case cases[] = {
        {"shape style", styleText, styleWriter, std::wstring(),
         L"<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"></a:schemeClr></a:lnRef><a:fillRef "
         L"idx=\"1\"><a:schemeClr val=\"accent2\"></a:schemeClr></a:fillRef><a:effectRef idx=\"0\"></a:effectRef>"
         L"<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"></a:schemeClr></a:fontRef></p:style>"},
        {"reference without index", OneBlank(noIdx.ToXmlText()), WriterXml(noIdx),
         L"<a:lnRef><a:schemeClr val=\"accent1\"/></a:lnRef>",
         L"<a:lnRef><a:schemeClr val=\"accent1\"></a:schemeClr></a:lnRef>"},
        {"reference without colour", OneBlank(noColor.ToXmlText()), WriterXml(noColor), L"<a:fillRef idx=\"3\"/>",
         L"<a:fillRef idx=\"3\"></a:fillRef>"},
        {"border with line and reference", std::wstring(), WriterXml(both), std::wstring(),
         L"<a:left><a:ln w=\"12700\"></a:ln></a:left>"},
        {"border with neither", OneBlank(neither.ToXmlText()), WriterXml(neither), L"<a:top/>", L"<a:top></a:top>"},
        {"table fill without fill", emptyFill.ToXmlText(), WriterXml(emptyFill), L"<a:fill></a:fill>",
         L"<a:fill></a:fill>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (!c.expectedText.empty())
        {
            EXPECT_EQ(c.text, c.expectedText);
        }
        EXPECT_EQ(c.writer, c.expectedWriter);
    }
    EXPECT_NE(styleText.find(L"<a:lnRef"), std::wstring::npos);
    EXPECT_LT(styleText.find(L"<a:lnRef"), styleText.find(L"<a:fontRef"));
    const size_t p = wpsText.find(L"xmlns:p="), a = wpsText.find(L"xmlns:a=");
    EXPECT_EQ(wpsText.rfind(L"<wps:style", 0), 0u) << wpsText;
    ASSERT_NE(p, std::wstring::npos);
    ASSERT_NE(a, std::wstring::npos);
    EXPECT_LT(p, a);
}

TEST(PptxDmlText, BackgroundFromPropertiesOrReference)
{
    // Properties are copied; the colour is left as it was.
    const Bg withProperties = FromNode<Bg>(Declared(
        L"<p:bg><p:bgPr shadeToTitle=\"1\"><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></p:bgPr></p:bg>"));
    BgPr target;
    uint32_t argb = 0x12345678;
    withProperties.GetBackground(target, argb);
    EXPECT_EQ(argb, 0x12345678u);
    EXPECT_EQ(WriterXml(target), L"<p:bgPr shadeToTitle=\"1\"><a:solidFill><a:srgbClr val=\"00FF00\"></a:srgbClr>"
                                 L"</a:solidFill></p:bgPr>");
    EXPECT_NE(withProperties.ToXmlText().find(L"shadeToTitle=\"true\""), std::wstring::npos);

    // A reference gives its colour (the fill stays as it was without a
    // theme to take it from).
    const Bg withReference =
        FromNode<Bg>(Declared(L"<p:bg><p:bgRef idx=\"1001\"><a:srgbClr val=\"FF8000\"/></p:bgRef></p:bg>"));
    BgPr untouched;
    argb = 0;
    withReference.GetBackground(untouched, argb);
    EXPECT_EQ(argb, 0xFFFF8000u);
    EXPECT_FALSE(untouched.Fill.IsInit());

    // A mode outside the list reads as "auto".
    EXPECT_EQ(WriterXml(FromNode<Bg>(Declared(L"<p:bg bwMode=\"dark\"/>"))), L"<p:bg bwMode=\"auto\"></p:bg>");
}

TEST(PptxDmlText, LinkAttributesOfBothReaders)
{
    const std::wstring r = L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const std::pair<std::wstring, std::wstring> cases[] = {
        // Any prefix is written back as "a:", start and end tag.
        {L"<x:hlinkClick xmlns:x=\"http://schemas.openxmlformats.org/drawingml/2006/main\" history=\"TRUE\"/>",
         L"<a:hlinkClick history=\"1\"></a:hlinkClick>"},
        {L"<a:hlinkClick history=\"On\"/>", L"<a:hlinkClick history=\"1\"></a:hlinkClick>"},
        {L"<a:hlinkClick history=\"no\"/>", L"<a:hlinkClick history=\"0\"></a:hlinkClick>"},
        {L"<a:hlinkClick history=\"\"/>", L"<a:hlinkClick></a:hlinkClick>"},
        // Texts are escaped; a form feed of a tooltip becomes a blank.
        {L"<a:hlinkClick invalidUrl=\"a&quot;b&amp;c\" tooltip=\"x&#12;y\"/>",
         L"<a:hlinkClick invalidUrl=\"a&quot;b&amp;c\" tooltip=\"x y\"></a:hlinkClick>"},
        // Of two sounds after an extension list, the first is kept.
        {L"<a:hlinkClick" + r +
             L"><a:extLst/><a:snd r:embed=\"rId1\" name=\"a\"/><a:snd r:embed=\"rId2\" name=\"b\"/></a:hlinkClick>",
         L"<a:hlinkClick><a:snd r:embed=\"rId1\" name=\"a\"></a:snd></a:hlinkClick>"},
    };
    for (const auto& [in, out] : cases)
    {
        const Hyperlink dom = FromNode<Hyperlink>(in.find(L"xmlns:x") == std::wstring::npos ? Declared(in) : in);
        const Hyperlink stream = FromStream<Hyperlink>(in.find(L"xmlns:x") == std::wstring::npos ? Declared(in) : in);
        EXPECT_EQ(WriterXml(dom), out) << in;
        EXPECT_EQ(WriterXml(stream), out) << in;
    }
}

TEST(PptxDmlText, AutofitTabAndSpacingForms)
{
    // Autofit scales: percent texts in thousandths, truncated; both readers.
    const std::pair<std::wstring, int> scales[] = {
        {L"62.5%", 62500}, {L"100%", 100000}, {L"%", 0}, {L"12.34567%", 12345}, {L"62500", 62500}};
    for (const auto& [text, value] : scales)
    {
        const std::wstring xml = L"<a:bodyPr><a:normAutofit fontScale=\"" + text + L"\"/></a:bodyPr>";
        const BodyPr dom = FromNode<BodyPr>(Declared(xml));
        const BodyPr stream = FromStream<BodyPr>(Declared(xml));
        ASSERT_TRUE(dom.autofit.fontScale.IsSet()) << text;
        ASSERT_TRUE(stream.autofit.fontScale.IsSet()) << text;
        EXPECT_EQ(*dom.autofit.fontScale, value) << text;
        EXPECT_EQ(*stream.autofit.fontScale, value) << text;
    }
    EXPECT_EQ(
        BothReaders<BodyPr>(L"<a:bodyPr><a:normAutofit fontScale=\"62500\" lnSpcReduction=\"20000\"/></a:bodyPr>"),
        L"<a:bodyPr><a:normAutofit fontScale=\"62500\" lnSpcReduction=\"20000\"></a:normAutofit></a:bodyPr>");
    // A kind no element has is held but writes nothing.
    TextFit odd;
    odd.type = 7;
    EXPECT_TRUE(odd.IsInit());
    EXPECT_EQ(WriterXml(odd), L"");

    // Tabs: "pos" before "algn"; an unknown alignment reads as "r"; no clamp.
    EXPECT_EQ(BothReaders<Tab>(L"<a:tab algn=\"ctr\" pos=\"-5\"/>"), L"<a:tab pos=\"-5\" algn=\"ctr\"></a:tab>");
    EXPECT_EQ(BothReaders<Tab>(L"<a:tab algn=\"middle\"/>"), L"<a:tab algn=\"r\"></a:tab>");

    // Spacing: a percentage wins over points; neither writes zero points.
    TextSpacing both;
    both.m_name = L"a:lnSpc";
    both.spcPct = 150000;
    both.spcPts = 600;
    EXPECT_EQ(WriterXml(both), L"<a:lnSpc><a:spcPct val=\"150000\"></a:spcPct></a:lnSpc>");
    TextSpacing neither;
    neither.m_name = L"a:spcBef";
    EXPECT_EQ(WriterXml(neither), L"<a:spcBef><a:spcPts val=\"0\"></a:spcPts></a:spcBef>");
    // Percentages are not clamped.
    EXPECT_EQ(BothReaders<TextSpacing>(L"<a:lnSpc><a:spcPct val=\"-7\"/></a:lnSpc>"),
              L"<a:lnSpc><a:spcPct val=\"-7\"></a:spcPct></a:lnSpc>");
}

TEST(PptxDmlText, LineAndFillForms)
{
    // Written XML of both readers, in the common document and as text.
    struct Case
    {
        std::wstring xml;
        std::wstring written;
    };
    const Case lines[] = {
        {L"<a:ln cap=\"odd\" cmpd=\"odd\" algn=\"odd\"/>", L"<a:ln cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"></a:ln>"},
        {L"<a:ln><a:custDash><a:ds d=\"1\" sp=\"1\"/></a:custDash></a:ln>", L"<a:ln></a:ln>"},
        {L"<a:ln><a:miter lim=\"800000\"/><a:round/></a:ln>", L"<a:ln><a:round/></a:ln>"},
        {L"<a:ln><a:headEnd w=\"huge\"/></a:ln>", L"<a:ln><a:headEnd w=\"med\"></a:headEnd></a:ln>"},
        {L"<a:ln><a:miter lim=\"-4\"/></a:ln>", L"<a:ln><a:miter lim=\"0\"></a:miter></a:ln>"},
    };
    for (const Case& c : lines)
        EXPECT_EQ(BothReaders<Ln>(c.xml), c.written) << c.xml;
    EXPECT_EQ(Ln().ToXmlText(), L"<a:ln/>");
    // Of two fills, the DOM reader keeps the first, the streaming reader the
    // last.
    const std::wstring twoFills =
        Declared(L"<a:ln><a:noFill/><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></a:ln>");
    EXPECT_EQ(WriterXml(FromNode<Ln>(twoFills)), L"<a:ln><a:noFill/></a:ln>");
    EXPECT_EQ(WriterXml(FromStream<Ln>(twoFills)),
              L"<a:ln><a:solidFill><a:srgbClr val=\"FF0000\"></a:srgbClr></a:solidFill></a:ln>");

    const Case fills[] = {
        {L"<a:solidFill/>", L"<a:solidFill></a:solidFill>"},
        {L"<p:noFill/>", L"<a:noFill/>"},
        // A colour followed by an extension keeps the colour.
        {L"<a:solidFill><a:srgbClr val=\"FF0000\"/><a:extLst/></a:solidFill>",
         L"<a:solidFill><a:srgbClr val=\"FF0000\"></a:srgbClr></a:solidFill>"},
        {L"<a:gradFill rotWithShape=\"on\"><a:gsLst/><a:path path=\"circle\"/><a:lin ang=\"5\" scaled=\"t\"/>"
         L"</a:gradFill>",
         L"<a:gradFill rotWithShape=\"1\"><a:path path=\"circle\"></a:path><a:lin ang=\"5\" scaled=\"1\"></a:lin>"
         L"</a:gradFill>"},
    };
    for (const Case& c : fills)
        EXPECT_EQ(BothReaders<UniFill>(c.xml), c.written) << c.xml;
    // The text form keeps the prefix it was read with.
    EXPECT_EQ(FromNode<UniFill>(Declared(L"<p:noFill/>")).ToXmlText(), L"<p:noFill/>");
}

TEST(PptxDmlText, EffectForms)
{
    struct Case
    {
        std::wstring xml;
        std::wstring written;
    };
    const Case cases[] = {
        // A preset shadow without preset takes "shdw1"; alignments outside
        // the list read as "tl".
        {L"<a:effectLst><a:prstShdw dist=\"1\"><a:srgbClr val=\"000000\"/></a:prstShdw></a:effectLst>",
         L"<a:effectLst><a:prstShdw dist=\"1\" prst=\"shdw1\"><a:srgbClr val=\"000000\"></a:srgbClr></a:prstShdw>"
         L"</a:effectLst>"},
        {L"<a:effectLst><a:outerShdw algn=\"middle\"/></a:effectLst>",
         L"<a:effectLst><a:outerShdw algn=\"tl\"></a:outerShdw></a:effectLst>"},
        {L"<a:effectLst><a:glow rad=\"-3\"/></a:effectLst>", L"<a:effectLst><a:glow rad=\"0\"></a:glow></a:effectLst>"},
        {L"<a:effectLst><a:blur grow=\"0\"/></a:effectLst>",
         L"<a:effectLst><a:blur grow=\"0\"></a:blur></a:effectLst>"},
        // Containers: an unknown type is written "sib"; amounts with "%"
        // read their number; useA in any case; a blend's default mode.
        {L"<a:effectDag type=\"odd\"><a:alphaCeiling/><a:alphaModFix amt=\"50%\"/><a:alphaRepl/>"
         L"<a:xfrm kx=\"6000000\" tx=\"-7\"/></a:effectDag>",
         L"<a:effectDag type=\"sib\"><a:alphaCeiling/><a:alphaModFix amt=\"50\"></a:alphaModFix><a:alphaRepl>"
         L"</a:alphaRepl><a:xfrm kx=\"5400000\" tx=\"-7\"></a:xfrm></a:effectDag>"},
        {L"<a:effectDag><a:blend><a:cont/></a:blend><a:fillOverlay blend=\"odd\"/></a:effectDag>",
         L"<a:effectDag><a:blend blend=\"screen\"><a:cont></a:cont></a:blend><a:fillOverlay blend=\"screen\">"
         L"</a:fillOverlay></a:effectDag>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BothReaders<EffectProperties>(c.xml), c.written) << c.xml;
}

TEST(PptxDmlText, PartQueriesOfAnElement)
{
    PPTX::Slide slide;
    PPTX::SlideLayout layout;
    PPTX::SlideMaster master;
    PPTX::Theme theme;
    struct Case
    {
        PPTX::WrapperFile* pFile;
        bool container, inSlide, inLayout, inMaster;
    };
    const Case cases[] = {
        {nullptr, false, false, false, false}, {&slide, true, true, false, false},  {&layout, true, false, true, false},
        {&master, true, false, false, true},   {&theme, true, false, false, false},
    };
    for (const Case& c : cases)
    {
        WavAudioFile sound(L"snd");
        if (c.pFile) sound.SetParentFile(c.pFile);
        EXPECT_EQ(sound.IsInFileContainer(), c.container);
        EXPECT_EQ(sound.GetParentFileContainer() != nullptr, c.container);
        EXPECT_EQ(sound.IsInSlide(), c.inSlide);
        EXPECT_EQ(sound.IsInSlideLayout(), c.inLayout);
        EXPECT_EQ(sound.IsInSlideMaster(), c.inMaster);
        EXPECT_EQ(sound.GetParentSlideMaster(), c.inMaster ? &master : nullptr);
    }

    // The parent element is a shape tree, or not.
    SpTree tree;
    Bg background;
    WavAudioFile underTree(L"snd"), underBackground(L"snd"), alone(L"snd");
    underTree.SetParent(&tree);
    underBackground.SetParent(&background);
    EXPECT_TRUE(underTree.IsParentSpTree());
    EXPECT_FALSE(underBackground.IsParentSpTree());
    EXPECT_FALSE(alone.IsParentSpTree());
}

TEST(PptxDmlText, BulletForms)
{
    struct Case
    {
        std::wstring xml;
        std::wstring written;
    };
    const Case cases[] = {
        {L"<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"0\"/></a:pPr>",
         L"<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"1\"></a:buAutoNum></a:pPr>"},
        {L"<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"x\"/></a:pPr>",
         L"<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"1\"></a:buAutoNum></a:pPr>"},
        {L"<a:pPr><a:buAutoNum type=\"roman\"/></a:pPr>",
         L"<a:pPr><a:buAutoNum type=\"arabicPlain\"></a:buAutoNum></a:pPr>"},
        {L"<a:pPr><a:buChar/></a:pPr>", L"<a:pPr><a:buChar char=\"\"></a:buChar></a:pPr>"},
        {L"<a:pPr><a:buChar char=\"&lt;\"/></a:pPr>", L"<a:pPr><a:buChar char=\"&lt;\"></a:buChar></a:pPr>"},
        {L"<a:pPr><a:buSzPts val=\"50\"/><a:buClr/></a:pPr>",
         L"<a:pPr><a:buClr></a:buClr><a:buSzPts val=\"50\"></a:buSzPts></a:pPr>"},
    };
    for (const Case& c : cases)
    {
        const std::wstring dom = WriterXml(FromNode<TextParagraphPr>(Declared(c.xml)));
        const std::wstring stream = WriterXml(FromStream<TextParagraphPr>(Declared(c.xml)));
        EXPECT_EQ(dom, c.written) << c.xml;
        EXPECT_EQ(stream, c.written) << c.xml;
    }
}

TEST(PptxDmlText, RunPropertyAttributeForms)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        // Attribute order is fixed; booleans in any case; texts escaped.
        {L"<a:defRPr b=\"On\" sz=\"1200\"/>", L"<a:defRPr sz=\"1200\" b=\"1\"></a:defRPr>"},
        {L"<a:rPr i=\"false\" lang=\"a&amp;b\"/>", L"<a:rPr lang=\"a&amp;b\" i=\"0\"></a:rPr>"},
        {L"<a:rPr b=\"\"/>", L"<a:rPr></a:rPr>"},
        // Enumeration texts outside their lists take the list's default.
        {L"<a:rPr u=\"wiggly\" cap=\"ALL\" strike=\"odd\"/>",
         L"<a:rPr u=\"sng\" strike=\"noStrike\" cap=\"none\"></a:rPr>"},
        {L"<a:rPr baseline=\"-500000\"/>", L"<a:rPr baseline=\"-500000\"></a:rPr>"},
    };
    for (const auto& [in, out] : cases)
    {
        const std::wstring dom = WriterXml(FromNode<RunProperties>(Declared(in)));
        const std::wstring stream = WriterXml(FromStream<RunProperties>(Declared(in)));
        EXPECT_EQ(dom, out) << in;
        EXPECT_EQ(stream, out) << in;
    }
}
