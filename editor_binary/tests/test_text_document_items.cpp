// Items of the editor's text-document binary read into the word-processing
// model (bookmark starts), and the custom XML items written into a package
// produced from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryRunProperties.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/BookmarkStartItem.h"
#include "editor_binary/CustomXmlItemWriter.h"
#include "editor_binary/DrawingTranslator.h"
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/package/CustomXml.h"
#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "platform/bedrock/Log.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/TempFolder.h"

using namespace NSBinPptxRW;

namespace
{
    // Reads the items (type, length, body) of the bytes into a bookmark
    // start as the binary's reader does: an item answered 1 is skipped by its
    // length. The answers in order.
    std::vector<int> ReadItems(const std::vector<uint8_t>& data, OOX::Logic::CBookmarkStart& oStart)
    {
        CBinaryStreamReader r;
        r.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
        std::vector<int> answers;
        while (r.HasBytes(5))
        {
            const uint8_t nType = r.ReadUInt8();
            const int32_t nLength = r.ReadInt32();
            const int32_t nEnd = r.GetPosition() + nLength;
            const int nAnswer = ReadBookmarkStartItem(r, nType, nLength, oStart);
            answers.push_back(nAnswer);
            if (nAnswer == 1)
                r.Skip(nLength);
            else
                EXPECT_EQ(r.GetPosition(), nEnd) << "item " << int(nType);
        }
        return answers;
    }

    std::vector<uint8_t> Bytes(const CBinaryFileWriter& w)
    {
        return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
    }

    void Item(CBinaryFileWriter& w, uint8_t nType, const std::vector<uint8_t>& body)
    {
        w.WriteUInt8(nType);
        w.WriteInt32(static_cast<int32_t>(body.size()));
        w.WriteByteArray(body.data(), body.size());
    }

    std::vector<uint8_t> Int32(int32_t n)
    {
        const uint32_t u = static_cast<uint32_t>(n);
        return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    }

    std::vector<uint8_t> Utf16(const std::u16string& s)
    {
        std::vector<uint8_t> out;
        for (char16_t c : s)
        {
            out.push_back(uint8_t(c));
            out.push_back(uint8_t(c >> 8));
        }
        return out;
    }
}

TEST(TextDocumentItems, BookmarkStartItems)
{
    CBinaryFileWriter w;
    Item(w, 0, Int32(2147483647));
    Item(w, 1, Utf16(u"first"));
    Item(w, 9, {1, 2, 3});  // another type: passed over by its length
    Item(w, 1, Utf16(u"na\u00efve \U0001F600"));
    Item(w, 2, {1});
    Item(w, 3, Int32(-5));
    Item(w, 4, Int32(7));
    OOX::Logic::CBookmarkStart oStart;
    EXPECT_EQ(ReadItems(Bytes(w), oStart), (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(oStart.m_oId.IsSet());
    EXPECT_EQ(oStart.m_oId->GetValue(), 2147483647);
    // The second name replaces the first.
    EXPECT_EQ(*oStart.m_sName, L"na\u00efve \U0001F600");
    EXPECT_EQ(oStart.m_oDisplacedByCustomXml->GetValue(), SimpleTypes::displacedbycustomxmlPrev);
    EXPECT_EQ(oStart.m_oColFirst->GetValue(), -5);
    EXPECT_EQ(oStart.m_oColLast->GetValue(), 7);
    EXPECT_EQ(oStart.ToXmlText(), L"<w:bookmarkStart w:colFirst=\"-5\" w:colLast=\"7\" w:displacedByCustomXml=\"prev\" "
                                  L"w:id=\"2147483647\" w:name=\"na\u00efve \U0001F600\" />");

    // Displacement values other than next and previous set nothing; an empty
    // name is empty.
    CBinaryFileWriter w2;
    Item(w2, 2, {0});
    Item(w2, 2, {200});
    Item(w2, 1, {});
    OOX::Logic::CBookmarkStart oOther;
    EXPECT_EQ(ReadItems(Bytes(w2), oOther), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(oOther.m_oDisplacedByCustomXml->GetValue(), SimpleTypes::displacedbycustomxmlNext);
    EXPECT_EQ(*oOther.m_sName, L"");
}

TEST(TextDocumentItems, BookmarkStartItemPastTheEndRaises)
{
    for (const auto& [nType, nBytes] : std::vector<std::pair<uint8_t, size_t>>{{0, 3}, {2, 0}, {3, 2}, {4, 0}})
    {
        const std::vector<uint8_t> data(nBytes, 0x11);
        CBinaryStreamReader r;
        r.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
        OOX::Logic::CBookmarkStart oStart;
        EXPECT_THROW(ReadBookmarkStartItem(r, nType, 4, oStart), CBinaryReadError) << int(nType);
    }
    // A name longer than the data.
    const std::vector<uint8_t> data = Utf16(u"ab");
    CBinaryStreamReader r;
    r.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
    OOX::Logic::CBookmarkStart oStart;
    EXPECT_THROW(ReadBookmarkStartItem(r, 1, 6, oStart), CBinaryReadError);
}

namespace
{
    class CustomXmlItemWriter : public txtest::TempFolderTest
    {
    };
}

TEST_F(CustomXmlItemWriter, ItemsAreNumberedWithTheirPropertiesAndRelationships)
{
    CDrawingTranslator oTranslator;
    CCustomXmlItemWriter oWriter(m_root, &oTranslator);
    EXPECT_EQ(oWriter.WriteItem(L"urn:first&", L"<a>\u00e9</a>"), L"item1.xml");
    EXPECT_EQ(oWriter.WriteItem(L"urn:second", L"<b/>"), L"item2.xml");
    EXPECT_EQ(oWriter.m_nCount, 2);

    EXPECT_EQ(m_folder.Read(L"customXml/item1.xml"), "<a>\xC3\xA9</a>");
    EXPECT_EQ(m_folder.Read(L"customXml/item2.xml"), "<b/>");
    const std::string sRels = m_folder.Read(L"customXml/_rels/item2.xml.rels");
    EXPECT_NE(sRels.find("Id=\"rId1\""), std::string::npos);
    EXPECT_NE(sRels.find("/customXmlProps\" Target=\"itemProps2.xml\""), std::string::npos);
    const std::string sProps1 = m_folder.Read(L"customXml/itemProps1.xml");
    EXPECT_NE(sProps1.find("ds:uri=\"urn:first&amp;\""), std::string::npos);

    // Both properties parts carry the same item identifier, and read back.
    OOX::CCustomXMLProps oFirst(nullptr, OOX::CPartPath(Path(L"customXml/itemProps1.xml"), true));
    OOX::CCustomXMLProps oSecond(nullptr, OOX::CPartPath(Path(L"customXml/itemProps2.xml"), true));
    EXPECT_EQ(oFirst.itemId.ToString(), L"{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}");
    EXPECT_EQ(oSecond.itemId.ToString(), oFirst.itemId.ToString());
    ASSERT_TRUE(oSecond.schemaRefs.IsSet());
    EXPECT_EQ(oSecond.schemaRefs->m_arrItems.at(0)->uri, L"urn:second");

    // The content types name both properties parts; the items go under the
    // "xml" default.
    const std::wstring sTypes = oTranslator.ContentTypes().ToXmlText();
    EXPECT_NE(sTypes.find(L"PartName=\"/customXml/itemProps1.xml\""), std::wstring::npos);
    EXPECT_NE(sTypes.find(L"PartName=\"/customXml/itemProps2.xml\""), std::wstring::npos);
    EXPECT_EQ(sTypes.find(L"item1.xml"), std::wstring::npos);
}

TEST_F(CustomXmlItemWriter, FailuresAreReportedAndLeaveNothing)
{
    NSLog::SetSink([](NSLog::ELevel, std::string_view, void*) {});
    // No folder can be made under a file.
    Write(L"file", "x");
    CDrawingTranslator oTranslator;
    CCustomXmlItemWriter oBlocked(Path(L"file"), &oTranslator);
    EXPECT_EQ(oBlocked.WriteItem(L"u", L"<a/>"), L"");
    EXPECT_EQ(oBlocked.m_nCount, 0);

    // The item's file cannot be written (a folder of its name): nothing of
    // the item stays, the number goes to the next item.
    (void)Work(L"pkg/customXml/item1.xml");
    CCustomXmlItemWriter oWriter(Path(L"pkg"), &oTranslator);
    EXPECT_EQ(oWriter.WriteItem(L"u", L"<a/>"), L"");
    EXPECT_EQ(oWriter.m_nCount, 0);
    EXPECT_EQ(txtest::ListTree(m_folder.Native("pkg")),
              (std::vector<std::string>{"customXml", "customXml/_rels", "customXml/item1.xml"}));
    EXPECT_EQ(oTranslator.ContentTypes().ToXmlText().find(L"itemProps"), std::wstring::npos);

    // Without a drawing converter nothing is written.
    CCustomXmlItemWriter oNone(Path(L"other"), nullptr);
    EXPECT_EQ(oNone.WriteItem(L"u", L"<a/>"), L"");
    NSLog::SetSink(nullptr);
}

TEST_F(CustomXmlItemWriter, TranslatorRelationshipsNestPerPart)
{
    CDrawingTranslator oTranslator;
    EXPECT_EQ(oTranslator.AddRelationship(L"t", L"x"), 0u);
    EXPECT_FALSE(oTranslator.PopRelationships(Path(L"none.rels")));

    oTranslator.PushRelationships();
    EXPECT_EQ(oTranslator.AddRelationship(L"outer", L"a&b.xml"), 1u);
    oTranslator.PushRelationships();
    EXPECT_EQ(oTranslator.AddRelationship(L"inner", L"http://x", L"External"), 1u);
    EXPECT_TRUE(oTranslator.PopRelationships(Path(L"in/_rels/inner.rels")));
    EXPECT_EQ(oTranslator.AddRelationship(L"outer", L"c.xml"), 2u);
    EXPECT_TRUE(oTranslator.PopRelationships(Path(L"outer.rels")));

    const std::string sInner = m_folder.Read(L"in/_rels/inner.rels");
    EXPECT_NE(sInner.find("Id=\"rId1\" Type=\"inner\" Target=\"http://x\" TargetMode=\"External\""), std::string::npos);
    const std::string sOuter = m_folder.Read(L"outer.rels");
    EXPECT_NE(sOuter.find("Id=\"rId1\" Type=\"outer\" Target=\"a&amp;b.xml\""), std::string::npos);
    EXPECT_NE(sOuter.find("Id=\"rId2\" Type=\"outer\" Target=\"c.xml\""), std::string::npos);
    EXPECT_EQ(sOuter.find("inner"), std::string::npos);
}

TEST(TextDocumentRunColour, ColourFieldsOfARunPropertiesRecord)
{
    using BinDocxRW::CBinaryRunProperties;
    struct Case
    {
        const char* what;
        CBinaryRunProperties record;
        const wchar_t* written;  // the holder's attributes
    };
    auto Record = [](bool rgb, bool theme, bool bAuto, bool color, bool tint, bool shade)
    {
        CBinaryRunProperties r;
        r.ColorSet = rgb;
        r.Color = {0x12, 0xAB, 0x00};
        r.ThemeColorSet = theme;
        r.ThemeColor.Auto = bAuto;
        r.ThemeColor.ColorSet = color;
        r.ThemeColor.Color = 4;  // accent5
        r.ThemeColor.TintSet = tint;
        r.ThemeColor.Tint = 0x99;
        r.ThemeColor.ShadeSet = shade;
        r.ThemeColor.Shade = 0xBF;
        return r;
    };
    const Case cases[] = {
        {"nothing set", Record(false, false, true, true, true, true), L""},
        // Components win over automatic.
        {"components and automatic", Record(true, true, true, false, false, false), L"w:val=\"12ab00\" "},
        // Outside the theme block only the components count.
        {"theme block clear", Record(true, false, true, true, true, true), L"w:val=\"12ab00\" "},
        {"automatic only", Record(false, true, true, false, false, false), L"w:val=\"auto\" "},
        {"theme block without fields", Record(false, true, false, false, false, false), L""},
        {"theme colour, tint and shade", Record(false, true, false, true, true, true),
         L"w:themeColor=\"accent5\" w:themeShade=\"BF\" w:themeTint=\"99\" "},
    };
    for (const Case& c : cases)
    {
        ComplexTypes::Word::CColor oColor;
        BinDocxRW::SetColorFromRecord(c.record, oColor);
        EXPECT_EQ(oColor.ToXmlText(), c.written) << c.what;
    }
    // Fields left clear keep what the holder held.
    ComplexTypes::Word::CColor oColor;
    oColor.m_oThemeTint.Init();
    oColor.m_oThemeTint->SetValue(0x10);
    BinDocxRW::SetColorFromRecord(Record(true, false, false, false, false, false), oColor);
    EXPECT_EQ(oColor.ToXmlText(), L"w:themeTint=\"10\" w:val=\"12ab00\" ");
}
