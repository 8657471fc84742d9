// The RTF reader on small documents: text, code pages, Unicode fallbacks,
// paragraphs that end with the data, and the limits that hostile input meets.
#include "rtf/RtfElements.h"
#include "rtf/reader/RtfLexer.h"
#include "rtf_test_util.h"
#include "tests/support/Corpus.h"

#include <gtest/gtest.h>

#include <chrono>

using rtftest::BodyText;
using rtftest::Read;

namespace
{
    std::wstring TextOf(std::string_view rtf, int32_t locale = -1)
    {
        RtfDocument document;
        EXPECT_TRUE(Read(document, rtf, locale));
        return BodyText(document);
    }

    double Seconds(const std::chrono::steady_clock::time_point& start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

TEST(RtfLexer, TokensOfKeywordsSymbolsTextAndGroups)
{
    RtfLexer lexer;
    lexer.LoadBytes("{\\b1\\fs-24 ab\\'e9\\~}");
    struct Expected
    {
        RtfTokenKind kind;
        const char* key;
        bool hasParameter;
        int32_t parameter;
    } expected[] = {
        {RtfTokenKind::GroupStart, "", false, 0},  {RtfTokenKind::Keyword, "b", true, 1},
        {RtfTokenKind::Keyword, "fs", true, -24},  {RtfTokenKind::Text, "ab", false, 0},
        {RtfTokenKind::Control, "39", true, 0xE9}, {RtfTokenKind::Keyword, "~", false, 0},
        {RtfTokenKind::GroupEnd, "", false, 0},    {RtfTokenKind::Eof, "", false, 0},
    };
    for (const Expected& e : expected)
    {
        const RtfToken& token = lexer.NextToken();
        SCOPED_TRACE(e.key);
        EXPECT_EQ(token.m_eType, e.kind);
        if (e.kind == RtfTokenKind::Keyword || e.kind == RtfTokenKind::Text)
        {
            EXPECT_EQ(token.m_sKey, e.key);
        }
        if (e.kind != RtfTokenKind::Text)
        {
            EXPECT_EQ(token.m_bHasParameter, e.hasParameter);
        }
        if (e.hasParameter)
        {
            EXPECT_EQ(token.m_nParameter, e.parameter);
        }
    }
}

TEST(RtfLexer, HexSinkDecodesPairsAndDropsAnOddDigit)
{
    RtfLexer lexer;
    lexer.LoadBytes("89 50\r\n4e4 }");
    std::vector<uint8_t> sink;
    lexer.SetHexSink(&sink);
    // The digits give an empty text token; the bytes go to the sink.
    EXPECT_EQ(lexer.NextToken().m_eType, RtfTokenKind::Text);
    EXPECT_TRUE(lexer.CurrentToken().m_sKey.empty());
    EXPECT_EQ(lexer.NextToken().m_eType, RtfTokenKind::GroupEnd);
    lexer.SetHexSink(nullptr);
    EXPECT_EQ(sink, (std::vector<uint8_t>{0x89, 0x50, 0x4E}));
}

TEST(RtfLexer, BinaryDataOnlyWhenAllBytesArePresent)
{
    RtfLexer lexer;
    lexer.LoadBytes("abc");
    std::vector<uint8_t> out;
    EXPECT_FALSE(lexer.ReadBinary(4, out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(lexer.ReadBinary(3, out));
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(lexer.NextToken().m_eType, RtfTokenKind::Eof);
}

TEST(RtfReader, TextAfterTheLastParagraphMarkAndWithoutClosingBracesIsKept)
{
    EXPECT_EQ(TextOf("{\\rtf1 one\\par two}"), L"one\ntwo");
    // The data ends inside the outermost group: finished as at its closing.
    EXPECT_EQ(TextOf("{\\rtf1 one\\par two"), L"one\ntwo");
    EXPECT_EQ(TextOf("{\\rtf1 {\\b one\\par tw"), L"one\ntw");
}

TEST(RtfReader, RunsThatDifferInLanguageOrDoubleStrikeStayApart)
{
    RtfDocument document;
    ASSERT_TRUE(Read(document, "{\\rtf1 {\\lang1033 a}{\\lang1049 b}{\\striked1 c}{\\striked1 d}\\par}"));
    auto paragraph = std::dynamic_pointer_cast<RtfParagraph>(document.m_aSections[0].m_pSection->m_aArray.at(0));
    ASSERT_TRUE(paragraph);
    std::vector<std::wstring> runs;
    for (const RtfElementPtr& element : paragraph->m_aArray)
        if (auto run = std::dynamic_pointer_cast<RtfChar>(element)) runs.push_back(run->m_sText);
    EXPECT_EQ(runs, (std::vector<std::wstring>{L"a", L"b", L"cd"}));
}

TEST(RtfReader, CorpusAccentKeepsItsOnlyParagraph)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder folder("rtfaccent");
    const std::string rtf = txtest::ReadFile(txtest::CorpusFile("pandoc/rtf/accent.rtf"));
    ASSERT_EQ(rtftest::ToDocx(folder, rtf), 0);
    EXPECT_NE(rtftest::TextOf(rtftest::Part(folder, "word/document.xml")).find("le café où on ne fume pas"),
              std::string::npos);
}

TEST(RtfReader, CodePageOfTheTaskLanguage)
{
    // Without a code page in the file the task's language decides: 1049
    // (Russian) reads the bytes as Cyrillic, no language as Windows-1252.
    EXPECT_EQ(TextOf("{\\rtf1 \\'c0\\'c1\\par}", 1049), L"\u0410\u0411");
    EXPECT_EQ(TextOf("{\\rtf1 \\'c0\\'c1\\par}"), L"\u00C0\u00C1");
    // The "\mac" character set is Mac Roman.
    EXPECT_EQ(TextOf("{\\rtf1\\mac \\'8e\\par}"), L"\u00E9");
    // A symbol font maps byte b to U+F000 + b.
    EXPECT_EQ(TextOf("{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0 \\'b7}"), L"\uF0B7");
}

TEST(RtfReader, UnicodeFallbacksAreSkippedByBytes)
{
    const struct
    {
        const char* rtf;
        const wchar_t* text;
    } cases[] = {
        {"{\\rtf1 \\u8220?x\\u8221?}", L"\u201Cx\u201D"},
        // A double-byte fallback of two "\'hh" is two bytes.
        {"{\\rtf1\\ansi\\ansicpg936 \\uc2\\u8220\\'a1\\'b0the}", L"\u201Cthe"},
        {"{\\rtf1 \\uc0\\u233 x}", L"\u00E9x"},
        // A skip count larger than what follows ends with the text.
        {"{\\rtf1 \\uc5\\u233 ab}", L"\u00E9"},
        // Negative parameters are the units above 0x7FFF.
        {"{\\rtf1 \\u-4064?}", L"\uF020"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(TextOf(c.rtf), c.text);
    }
}

TEST(RtfReader, NulEndsARunAndLoneSurrogatesDoNotBreakThePackage)
{
    txtest::TempFolder folder("rtfnul");
    const std::string rtf = std::string("{\\rtf1 ab") + '\0' + "cd\\u-10240?\\u-9216?x\\u-10240?}";
    ASSERT_EQ(rtftest::ToDocx(folder, rtf), 0);
    const std::string document = rtftest::Part(folder, "word/document.xml");
    EXPECT_EQ(document.find('\0'), std::string::npos);
    EXPECT_NE(document.find("ab"), std::string::npos);
    // Every byte of the part is valid UTF-8 and no character reference
    // names a surrogate.
    EXPECT_EQ(document.find("&#xD8"), std::string::npos);
    EXPECT_EQ(NSUnicode::WideToUtf8(NSUnicode::Utf8ToWide(document)), document);
}

TEST(RtfReader, HostileInputEndsQuicklyWithAWellFormedResult)
{
    std::string deep = "{\\rtf1 ";
    deep.append(1000000, '{');
    std::string cells = "{\\rtf1 \\trowd";
    for (int i = 0; i < 100000; ++i)
        cells += "\\cellx" + std::to_string(100 + i);
    cells += " a\\cell\\row}";
    const struct
    {
        const char* name;
        std::string rtf;
    } cases[] = {
        {"deep groups", deep},
        {"many cell edges", cells},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}"},
        {"binary past the end", "{\\rtf1 a{\\pict\\pngblip\\bin99999 xyz}}"},
        {"huge column count", "{\\rtf1\\cols2147483647 a\\par}"},
        {"odd hexadecimal picture", "{\\rtf1 {\\pict\\pngblip 89504}}"},
        {"cut inside a keyword", "{\\rtf1 {\\b text\\u12"},
        {"cut inside a hex escape", "{\\rtf1 x\\'4"},
        // Text like an embedded-file reference is only text.
        {"filename text", "{\\rtf1 {\\*filename /etc/passwd\\*end} x}"},
        {"object data shorter than its header says",
         "{\\rtf1 {\\object\\objemb\\objw100\\objh100{\\*\\objdata 0105000002000000ffffff7f41414100}}}"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        txtest::TempFolder folder("rtfhostile");
        const auto start = std::chrono::steady_clock::now();
        const int32_t result = rtftest::ToDocx(folder, c.rtf);
        EXPECT_LT(Seconds(start), 20.0);
        EXPECT_TRUE(result == 0 || result == kRtfConversionFailed);
        if (result == 0)
        {
            EXPECT_FALSE(rtftest::Part(folder, "word/document.xml").empty());
            EXPECT_EQ(rtftest::Part(folder, "word/document.xml").find("root:"), std::string::npos);
        }
        // The conversion's temporary folders are gone.
        EXPECT_TRUE(txtest::ListTree(folder.Native("work")).empty());
    }
}

TEST(RtfReader, DeepGroupsFailWithoutRecursion)
{
    RtfDocument document;
    std::string deep = "{\\rtf1 ";
    deep.append(1000000, '{');
    deep.append(1000000, '}');
    EXPECT_FALSE(Read(document, deep));
}

TEST(RtfReader, AShapePropertyIsAppliedOnce)
{
    RtfDocument document;
    ASSERT_TRUE(Read(document, "{\\rtf1 {\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright100\\shpbottom100"
                               "{\\sp{\\sn shapeType}{\\sv 0}}"
                               "{\\sp{\\sn pVerticies}{\\sv 8;2;(0,0);(10,10)}}"
                               "{\\sp{\\sn pSegmentInfo}{\\sv 2;2;16384;1}}}}}"));
    std::shared_ptr<RtfShape> shape;
    for (const _section& entry : document.m_aSections.m_aArray)
        for (const RtfTextItemPtr& item : entry.m_pSection->m_aArray)
            if (auto paragraph = std::dynamic_pointer_cast<RtfParagraph>(item))
                for (const RtfElementPtr& element : paragraph->m_aArray)
                    if (auto found = std::dynamic_pointer_cast<RtfShape>(element)) shape = found;
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->m_aPoints.size(), 2u);
    EXPECT_EQ(shape->m_aSegments.size(), 2u);
}

TEST(RtfReader, UnreadableSourceFails)
{
    txtest::TempFolder folder("rtfmissing");
    RtfConversionContext context;
    context.m_sTempFolder = folder.Subfolder(L"work");
    EXPECT_EQ(ConvertRtfToDocx(context, folder.Path(L"missing.rtf"), folder.Subfolder(L"docx")), kRtfConversionFailed);
    EXPECT_EQ(ConvertRtfToDocx(context, folder.Subfolder(L"a folder"), folder.Subfolder(L"docx2")),
              kRtfConversionFailed);
    EXPECT_TRUE(txtest::ListTree(folder.Native("work")).empty());
}

TEST(RtfReader, CorpusDocumentsOfPandoc)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct
    {
        const char* file;
        const char* part;
        const char* expected;
        size_t count;
    } cases[] = {
        {"link.rtf", "word/_rels/document.xml.rels", "Target=\"http://pandoc.org\"", 1},
        {"footnote.rtf", "word/document.xml", "<w:footnoteReference", 2},
        {"table_nested.rtf", "word/document.xml", "<w:tbl>", 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        txtest::TempFolder folder("rtfpandoc");
        const std::string rtf = txtest::ReadFile(txtest::CorpusFile(std::string("pandoc/rtf/") + c.file));
        ASSERT_EQ(rtftest::ToDocx(folder, rtf), 0);
        EXPECT_EQ(rtftest::Count(rtftest::Part(folder, c.part), c.expected), c.count);
    }
    // Three levels: a table inside a table inside a table.
    txtest::TempFolder folder("rtfnested");
    ASSERT_EQ(rtftest::ToDocx(folder, txtest::ReadFile(txtest::CorpusFile("pandoc/rtf/table_nested.rtf"))), 0);
    const std::string document = rtftest::Part(folder, "word/document.xml");
    int depth = 0, deepest = 0;
    for (size_t at = 0; at < document.size(); ++at)
    {
        if (document.compare(at, 7, "<w:tbl>") == 0)
            deepest = std::max(deepest, ++depth);
        else if (document.compare(at, 8, "</w:tbl>") == 0)
            --depth;
    }
    EXPECT_EQ(deepest, 3);
}
