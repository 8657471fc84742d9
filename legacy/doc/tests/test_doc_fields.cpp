// The story walk on documents made in memory: fields and the page-reference
// hyperlink, text order around field characters, notes of nesting, and the
// depth limits of fields and tables. Every result must parse as XML.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/package/WordprocessingDocument.h"
#include "legacy/doc/structures/ByteStructures.h"
#include "legacy/doc/structures/FileInformationBlock.h"

using namespace DocFileFormat;

namespace
{
    // A main story of plain text without a piece table: one paragraph
    // property set for all paragraphs (or the given one) and one character
    // run.
    class MemoryDocument
    {
    public:
        explicit MemoryDocument(const std::u16string& text, const std::vector<uint8_t>& paragraphModifiers = {},
                                std::vector<SinglePropertyModifier> characterModifiers = {})
            : document(nullptr, L"", -1), package(L"/nonexistent", &document)
        {
            document.fib = std::make_unique<FileInformationBlock>();
            document.fib->fComplex = false;
            document.fib->fcMin = 0;
            document.fib->fcMac = static_cast<int32_t>(text.size());
            document.fib->ccpText = static_cast<int32_t>(text.size());
            document.text = text;
            std::vector<uint8_t> papxBytes = {0, 0};  // istd 0
            papxBytes.insert(papxBytes.end(), paragraphModifiers.begin(), paragraphModifiers.end());
            m_papx = std::make_unique<ParagraphPropertyExceptions>(papxBytes.data(), papxBytes.size(), DataBytes(), 0);
            m_chpx = std::make_unique<CharacterPropertyExceptions>();
            m_chpx->modifiers = std::move(characterModifiers);
            document.allPapx.emplace_back(0u, m_papx.get());
            document.allChpx.push_back({0u, static_cast<uint32_t>(text.size()), m_chpx.get()});
            document.BuildIndexes();
        }

        // The XML of the walk over the whole text, inside a root with the
        // namespaces it uses.
        std::string Walk()
        {
            ConversionContext context(&package, &document);
            DocumentMapping mapping(&context, StoryKind::MainDocument);
            mapping.WalkRange(0, static_cast<int32_t>(document.text.size()));
            return "<root xmlns:w=\"w\" xmlns:w14=\"w14\">" + mapping.Writer().GetXmlString() + "</root>";
        }

        WordDocument document;
        WordprocessingDocument package;

    private:
        std::unique_ptr<ParagraphPropertyExceptions> m_papx;
        std::unique_ptr<CharacterPropertyExceptions> m_chpx;
    };

    std::u16string U(const char* ascii)
    {
        std::u16string out;
        for (const char* p = ascii; *p; ++p)
            out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
        return out;
    }

    SinglePropertyModifier Sprm(int32_t opcode, std::vector<uint8_t> operand)
    {
        SinglePropertyModifier sprm;
        sprm.opcode = opcode;
        sprm.operandLength = static_cast<int32_t>(operand.size());
        sprm.operand = std::move(operand);
        return sprm;
    }

    constexpr char16_t kBegin = 0x13, kSeparate = 0x14, kEnd = 0x15;

    size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
}

TEST(DocFields, ComplexFieldsKeepTheirOrder)
{
    MemoryDocument doc(U("a") + kBegin + U(" PAGE ") + kSeparate + U("3") + kEnd + U("b\r"));
    const std::string xml = doc.Walk();
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(xml.c_str())) << xml;
    const size_t a = xml.find(">a<");
    const size_t begin = xml.find("w:fldCharType=\"begin\"");
    const size_t code = xml.find("<w:instrText xml:space=\"preserve\"> PAGE </w:instrText>");
    const size_t separate = xml.find("w:fldCharType=\"separate\"");
    const size_t result = xml.find(">3<");
    const size_t end = xml.find("w:fldCharType=\"end\"");
    const size_t b = xml.find(">b<");
    ASSERT_NE(code, std::string::npos) << xml;
    EXPECT_LT(a, begin);
    EXPECT_LT(begin, code);
    EXPECT_LT(code, separate);
    EXPECT_LT(separate, result);
    EXPECT_LT(result, end);
    EXPECT_LT(end, b);
}

TEST(DocFields, PageReferenceHyperlinks)
{
    struct Case
    {
        const char* name;
        std::u16string text;
        size_t hyperlinks;
        const char* anchor;
        size_t fieldBegins;
    };
    const std::u16string pageRef = kBegin + U(" PAGEREF _Toc1 \\h ") + kSeparate + U("5") + kEnd;
    const std::vector<Case> cases = {
        {"closed by its own end",
         kBegin + U(" HYPERLINK \\l \"_Toc1\" ") + kSeparate + U("Title ") + pageRef + kEnd + U("\r"), 1, "_Toc1", 1},
        {"never ended: closed at the paragraph end",
         kBegin + U(" HYPERLINK \\l \"_Toc1\" ") + kSeparate + U("Title ") + pageRef + U("\rnext\r"), 1, "_Toc1", 1},
        {"inside a table of contents: a complex field",
         kBegin + U(" TOC \\o ") + kSeparate + kBegin + U(" HYPERLINK \\l \"_Toc1\" ") + kSeparate + U("Title ") +
             pageRef + kEnd + kEnd + U("\r"),
         0, "", 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryDocument doc(c.text);
        const std::string xml = doc.Walk();
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(xml.c_str())) << xml;
        const pugi::xpath_node_set links = parsed.select_nodes("//w:hyperlink");
        EXPECT_EQ(links.size(), c.hyperlinks) << xml;
        if (!links.empty())
        {
            EXPECT_STREQ(links.first().node().attribute("w:anchor").value(), c.anchor);
            // The link's text is the field's result, not its code.
            EXPECT_EQ(xml.find("HYPERLINK"), std::string::npos) << xml;
            std::string linked;
            for (const pugi::xpath_node& t : links.first().node().select_nodes(".//w:t"))
                linked += t.node().text().get();
            EXPECT_EQ(linked, "Title 5");
        }
        EXPECT_EQ(Count(xml, "w:fldCharType=\"begin\""), c.fieldBegins) << xml;
        EXPECT_EQ(Count(xml, "w:fldCharType=\"begin\""), Count(xml, "w:fldCharType=\"end\""));
    }
}

TEST(DocFields, BrokenAndDeepFieldsStayWellFormed)
{
    std::u16string deep;
    for (int i = 0; i < 200; ++i)
        deep += kBegin + U(" IF ");
    deep += U("x");
    for (int i = 0; i < 200; ++i)
        deep += kEnd;
    deep += U("\r");
    const std::vector<std::pair<const char*, std::u16string>> cases = {
        {"a begin without an end", kBegin + U(" PAGE x\r")},
        {"an end and a separator without a begin", U("a") + kSeparate + kEnd + U("b\r")},
        {"nested far deeper than written", deep},
        {"an object field without its picture",
         kBegin + U(" EMBED Word.Document.8 ") + kSeparate + U("shown") + kEnd + U("\r")},
    };
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        MemoryDocument doc(text);
        const std::string xml = doc.Walk();
        pugi::xml_document parsed;
        EXPECT_TRUE(parsed.load_string(xml.c_str())) << xml;
        EXPECT_LE(Count(xml, "w:fldCharType=\"begin\""), kMaxFieldDepth);
    }
    // The result of an object field whose object cannot be written is kept.
    MemoryDocument object(kBegin + U(" EMBED Word.Document.8 ") + kSeparate + U("shown") + kEnd + U("\r"));
    const std::string xml = object.Walk();
    EXPECT_NE(xml.find(">shown<"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("EMBED"), std::string::npos) << xml;
}

TEST(DocFields, HostileTableDepthsAreBounded)
{
    // Every paragraph claims to be in a table nested a million deep, with
    // cell marks but no row end anywhere.
    const std::vector<std::vector<uint8_t>> cases = {
        {0x16, 0x24, 1, 0x49, 0x66, 0x40, 0x42, 0x0F, 0x00, 0x4B, 0x24, 1},
        // ... and every paragraph mark ending a row of its nesting level.
        {0x16, 0x24, 1, 0x49, 0x66, 0x40, 0x42, 0x0F, 0x00, 0x4C, 0x24, 1},
    };
    for (const std::vector<uint8_t>& modifiers : cases)
    {
        MemoryDocument doc(U("a\rb\x07"
                             "c\rd\x07"),
                           modifiers);
        const std::string xml = doc.Walk();
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(xml.c_str())) << xml;
        for (const char* text : {">a<", ">b<", ">c<", ">d<"})
            EXPECT_NE(xml.find(text), std::string::npos) << text << "\n" << xml;
        EXPECT_LE(Count(xml, "<w:tbl>"), static_cast<size_t>(kMaxTableDepth) * 4);
    }
}

TEST(DocFields, TrackedRunsNameTheirAuthorAndTime)
{
    // DTTM 2021-03-04 05:06: minutes 6, hours 5, day 4, month 3, year 121.
    const uint32_t dttm = 6u | (5u << 6) | (4u << 11) | (3u << 16) | (121u << 20);
    const std::vector<uint8_t> time = {static_cast<uint8_t>(dttm), static_cast<uint8_t>(dttm >> 8),
                                       static_cast<uint8_t>(dttm >> 16), static_cast<uint8_t>(dttm >> 24)};
    struct Case
    {
        const char* name;
        std::vector<SinglePropertyModifier> modifiers;
        const char* element;
        const char* author;
        const char* date;  // null: no date attribute
    };
    const std::vector<Case> cases = {
        {"deleted by the second author",
         {Sprm(0x0800, {1}), Sprm(0x4863, {1, 0}), Sprm(0x6864, time)},
         "w:del",
         "Bea",
         "2021-03-04T05:06:00Z"},
        {"deleted without a recorded author or time",
         {Sprm(0x0800, {1})},
         "w:del",
         "[kel: could not retrieve author]",
         nullptr},
        {"the insertion's author does not name the deletion",
         {Sprm(0x0800, {1}), Sprm(0x4804, {0, 0}), Sprm(0x6805, time)},
         "w:del",
         "[kel: could not retrieve author]",
         nullptr},
        {"inserted by the first author",
         {Sprm(0x0801, {1}), Sprm(0x4804, {0, 0}), Sprm(0x6805, time)},
         "w:ins",
         "Al",
         "2021-03-04T05:06:00Z"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryDocument doc(U("gone\r"), {}, c.modifiers);
        doc.document.revisionAuthors = std::make_unique<StringTable<WideString>>(nullptr, 0, 0, 0, false);
        for (const wchar_t* name : {L"Al", L"Bea"})
        {
            doc.document.revisionAuthors->strings.push_back(std::make_unique<WideString>());
            doc.document.revisionAuthors->strings.back()->text = name;
        }
        const std::string xml = doc.Walk();
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(xml.c_str())) << xml;
        // The run's wrapper (the paragraph mark carries a mark of its own).
        const pugi::xml_node mark = parsed.select_node((std::string("//") + c.element + "[w:r]").c_str()).node();
        ASSERT_TRUE(mark) << xml;
        EXPECT_STREQ(mark.attribute("w:author").value(), c.author);
        if (c.date)
            EXPECT_STREQ(mark.attribute("w:date").value(), c.date);
        else
            EXPECT_FALSE(mark.attribute("w:date")) << xml;
    }
}
