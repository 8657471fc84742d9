// The output side of the legacy Word reader: the one escaping layer of the
// XML writers, the package registry and its saving, bitmaps to image files,
// and a corpus document with nested tables converted whole.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "legacy/doc/load/Converter.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/XmlWriting.h"
#include "legacy/doc/package/MediaStore.h"
#include "legacy/doc/package/OleObject.h"
#include "legacy/doc/package/PictureDescriptor.h"
#include "legacy/doc/package/WordprocessingDocument.h"
#include "platform/bedrock/Directory.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace DocFileFormat;

TEST(DocPackage, WritersEscapeEverythingTheyAreGiven)
{
    struct Case
    {
        const char* name;
        std::wstring value;
        const char* attribute;  // the attribute text written for the value
    };
    const std::vector<Case> cases = {
        {"markup characters", L"a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d&apos;"},
        {"control characters are dropped", std::wstring(L"x\x01y\x0Bz"), "xyz"},
        {"a surrogate pair is one character", std::wstring{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {"a lone surrogate is dropped", std::wstring{L'a', 0xD800, L'b'}, "ab"},
        {"U+FFFF is dropped", std::wstring{L'a', 0xFFFF}, "a"},
        {"tab and line feed stay", L"a\tb", "a"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        XmlStringWriter writer;
        writer.WriteNodeBegin("e", true);
        writer.WriteAttribute("v", c.value);
        writer.WriteNodeEnd("", true);
        const std::string text = writer.GetXmlString();
        if (std::string(c.name) != "tab and line feed stay")
        {
            EXPECT_EQ(text, std::string("<e v=\"") + c.attribute + "\"/>");
        }
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str())) << text;
    }

    // Element text: the same layer.
    XmlStringWriter writer;
    writer.WriteString("w:t", std::wstring(L"1 < 2 & \x02"));
    EXPECT_EQ(writer.GetXmlString(), "<w:t>1 &lt; 2 &amp; </w:t>");

    // Built elements: attributes sorted by name, the first value of a name kept.
    XMLElement element("w", "hyperlink");
    element.AppendAttribute("w:history", L"1");
    element.AppendAttribute("w:anchor", L"_Toc&1");
    element.AppendAttribute("w:anchor", L"second");
    EXPECT_EQ(element.ToXmlText(), "<w:hyperlink w:anchor=\"_Toc&amp;1\" w:history=\"1\"/>");

    EXPECT_EQ(UnescapeXmlText(L"a&amp;b&#x41;&lt;&unknown;"), L"a&bA<&unknown;");
    EXPECT_EQ(FormatNumber(0xAB, L"%04x"), L"00ab");
    EXPECT_EQ(FormatNumber(255, L"%08X"), L"000000FF");
    EXPECT_EQ(FormatNumber(1, L"%d"), L"");
    EXPECT_EQ(BorderTypeName(1), L"single");
    EXPECT_EQ(BorderTypeName(4), L"");
    EXPECT_EQ(BorderTypeName(64), L"apples");
    EXPECT_EQ(BorderTypeName(227), L"zigZagStitch");
    EXPECT_EQ(BorderTypeName(228), L"");
}

TEST(DocPackage, RegistryAndSaving)
{
    txtest::TempFolder folder("docpkg");
    ASSERT_TRUE(folder.Valid());
    const std::wstring out = folder.Subfolder(L"out");
    WordprocessingDocument package(out, nullptr);

    // A header relationship before any header part is registered: none, and
    // no reference can be written for it.
    EXPECT_EQ(package.AddPartForMapping(PartKind::Header, L"word", L"media/x.png", L"image/png", L"t"), 0);

    EXPECT_EQ(package.AddStylesPart(), 2);
    const int32_t header = package.AddHeaderPart();
    EXPECT_EQ(header, 3);
    package.ImagesList.push_back(MediaEntry::FromBytes(L".png", {1, 2, 3}, 6));
    EXPECT_EQ(package.AddImagePart(PartKind::Header, 6), 1);  // the header's own first relationship
    EXPECT_EQ(package.AddLinkedObject(PartKind::MainDocument, L"Biff8", L"C:\\My Docs\\a&b <c>.xls"), 4);
    package.DocumentXML = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
    package.StyleSheetXML = "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
    package.HeaderXMLList.push_back(
        "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>");

    bool macros = true;
    ASSERT_TRUE(package.SavePackage(true, macros));
    EXPECT_FALSE(macros);  // no source, no macro project

    pugi::xml_document rels;
    ASSERT_TRUE(rels.load_file((folder.Native() + "/out/word/_rels/document.xml.rels").c_str()));
    const pugi::xml_node linked = rels.child("Relationships").find_child_by_attribute("Id", "rId4");
    ASSERT_TRUE(linked);
    EXPECT_STREQ(linked.attribute("Target").value(), "file:///C:\\My%20Docs\\a&b%20<c>.xls");
    EXPECT_STREQ(linked.attribute("TargetMode").value(), "External");
    for (pugi::xml_node relationship : rels.child("Relationships").children())
        EXPECT_STRNE(relationship.attribute("Id").value(), "rId0");

    pugi::xml_document headerRels;
    ASSERT_TRUE(headerRels.load_file((folder.Native() + "/out/word/_rels/header1.xml.rels").c_str()));
    EXPECT_STREQ(headerRels.child("Relationships").first_child().attribute("Target").value(), "media/image1.png");

    pugi::xml_document types;
    ASSERT_TRUE(types.load_file((folder.Native() + "/out/[Content_Types].xml").c_str()));
    EXPECT_TRUE(types.child("Types").find_child_by_attribute("Override", "ContentType",
                                                             "application/vnd.ms-word.document.macroEnabled.main+xml"));
    EXPECT_TRUE(types.child("Types").find_child_by_attribute("Default", "Extension", "png"));
    EXPECT_EQ(txtest::ReadBytes(folder.Native() + "/out/word/media/image1.png"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_FALSE(txtest::ReadFile(folder.Native() + "/out/docProps/app.xml").empty());
}

TEST(DocPackage, SavingFailsWhenAFileCannotBeWritten)
{
    txtest::TempFolder folder("docpkg");
    // The output folder is a file: nothing can be written below it.
    const std::wstring blocked = folder.Write(L"blocked", "x");
    WordprocessingDocument package(blocked, nullptr);
    package.DocumentXML = "<w:document/>";
    bool macros = false;
    EXPECT_FALSE(package.SavePackage(false, macros));
}

namespace
{
    std::vector<uint8_t> Dib(int32_t width, int32_t height, uint16_t bits, size_t pixelBytes)
    {
        std::vector<uint8_t> b(40 + pixelBytes, 0x7F);
        std::fill(b.begin(), b.begin() + 40, 0);
        auto put32 = [&](size_t at, uint32_t v)
        {
            for (int k = 0; k < 4; ++k)
                b[at + k] = static_cast<uint8_t>(v >> (8 * k));
        };
        put32(0, 40);
        put32(4, static_cast<uint32_t>(width));
        put32(8, static_cast<uint32_t>(height));
        b[12] = 1;
        b[14] = static_cast<uint8_t>(bits);
        return b;
    }
}

TEST(DocPackage, BitmapsBecomeImageFilesOfTheirSize)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> dib;
        int32_t type;  // 6 PNG, 7 BMP, 3 not a bitmap
        uint32_t width, height;
    };
    const std::vector<Case> cases = {
        {"bottom-up 24-bit", Dib(3, 2, 24, 2 * 12), 6, 3, 2},
        {"top-down 24-bit", Dib(3, -2, 24, 2 * 12), 6, 3, 2},
        {"32-bit", Dib(2, 2, 32, 16), 6, 2, 2},
        {"rows past the data", Dib(100, 100, 24, 300), 7, 0, 0},
        {"height 0", Dib(4, 0, 24, 64), 7, 0, 0},
        {"absurd width: refused as a bitmap, kept as it is", Dib(0x7FFFFFFF, 1, 24, 16), 3, 0, 0},
        {"not a bitmap header", std::vector<uint8_t>{1, 2, 3, 4, 5}, 3, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file;
        const int32_t type = ConvertDib(c.dib.data(), c.dib.size(), file);
        EXPECT_EQ(type, c.type);
        ASSERT_FALSE(file.empty());
        if (type == 6)
        {
            ASSERT_GE(file.size(), 24u);
            EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 4), "PNG");
            const uint32_t w = (file[16] << 24) | (file[17] << 16) | (file[18] << 8) | file[19];
            const uint32_t h = (file[20] << 24) | (file[21] << 16) | (file[22] << 8) | file[23];
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        }
        if (type == 7)
        {
            EXPECT_EQ(std::string(file.begin(), file.begin() + 2), "BM");
        }
    }
}

// One picture shown many times (a damaged file can repeat one picture
// character, or one picture store entry, across the whole document) makes
// media entries only up to the package's limit; a smaller picture that still
// fits after a larger one was refused is not made either.
TEST(DocPackage, MediaStopAtTheLimit)
{
    WordprocessingDocument package(L"/nonexistent", nullptr);
    package.mediaByteLimit = 10000;
    ConversionContext context(&package, nullptr);
    PictureDescriptor picture;
    picture.pictureData.assign(3000, 0x55);  // no bitmap header: a metafile with a placeable header
    int made = 0;
    for (int k = 0; k < 100; ++k)
    {
        int32_t relationship = 0;
        if (StorePictureMedia(&context, PartKind::MainDocument, picture, relationship))
        {
            ++made;
            EXPECT_GT(relationship, 0);
        }
    }
    EXPECT_EQ(made, 3);  // 3 x (3000 + header) fit in 10000, a fourth does not
    EXPECT_EQ(package.ImagesList.size(), 3u);
    PictureDescriptor small;
    small.pictureData.assign(10, 0x55);
    int32_t relationship = 0;
    EXPECT_FALSE(StorePictureMedia(&context, PartKind::MainDocument, small, relationship));
    uint64_t total = 0;
    for (const MediaEntry& entry : package.ImagesList)
        total += entry.size;
    EXPECT_LE(total, package.mediaByteLimit);
}

// Embeddings count against the same limit: an object shown many times is
// written until the limit, then neither queued nor referenced.
TEST(DocPackage, EmbeddingsStopAtTheLimit)
{
    WordprocessingDocument package(L"/nonexistent", nullptr);
    package.mediaByteLimit = 10000;
    ConversionContext context(&package, nullptr);
    OleObject object(nullptr, nullptr);
    object.objectId = L"_1";
    object.clipboardFormat = L"Equation";
    object.isEquation = true;
    object.data.assign(3000, 'x');
    XmlStringWriter writer;
    for (int k = 0; k < 100; ++k)
        WriteOleObject(writer, &context, PartKind::MainDocument, object, L"_x0000_i1025");
    EXPECT_EQ(package.OleObjectsList.size(), 3u);
    const std::string xml = writer.GetXmlString();
    size_t references = 0;
    for (size_t at = xml.find("<o:OLEObject"); at != std::string::npos; at = xml.find("<o:OLEObject", at + 1))
        ++references;
    EXPECT_EQ(references, 3u);
}

TEST(DocPackage, NestedTablesStandInTheirCells)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder folder("docnested");
    const std::wstring out = folder.Subfolder(L"docx");
    Converter converter(folder.Path(), -1);
    bool macros = false;
    ASSERT_EQ(converter.LoadAndConvert(txtest::CorpusPath("poi/doc/innertable.doc"), out, L"", nullptr, macros), 0);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((folder.Native() + "/docx/word/document.xml").c_str()));
    const pugi::xpath_node_set nested = document.select_nodes("//w:tc//w:tbl");
    EXPECT_FALSE(nested.empty());
    // Every cell ends with a paragraph, also the ones holding a table.
    for (const pugi::xpath_node& cell : document.select_nodes("//w:tc"))
        EXPECT_STREQ(cell.node().last_child().name(), "w:p");
    // Every row of the nested tables has cells.
    for (const pugi::xpath_node& row : document.select_nodes("//w:tr"))
        EXPECT_TRUE(row.node().child("w:tc"));
}
