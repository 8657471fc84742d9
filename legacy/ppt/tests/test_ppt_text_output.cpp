// The presentation writer's text output: the growable text buffer, its XML
// escaping, the UTF-8 file, and culture names of language identifiers.
#include <gtest/gtest.h>

#include "legacy/ppt/model/Culture.h"
#include "legacy/ppt/writer/TextBuffer.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/TempFolder.h"

TEST(TextBuffer, GrowsFromAThousandByDoubling)
{
    CTextBuffer small;
    small.WriteString(std::wstring(10, L'a'));
    EXPECT_EQ(small.GetCapacity(), 1000u);
    CTextBuffer large;
    large.WriteString(std::wstring(1500, L'a'));
    EXPECT_EQ(large.GetCapacity(), 1500u);

    const struct
    {
        size_t append;
        size_t capacity;
    } cases[] = {{10, 1000}, {20, 2000}, {3100, 8000}};
    for (const auto& c : cases)
    {
        CTextBuffer b;
        b.WriteString(std::wstring(990, L'x'));
        b.WriteString(std::wstring(c.append, L'y'));
        EXPECT_EQ(b.GetCapacity(), c.capacity) << c.append;
        EXPECT_EQ(b.GetCurSize(), 990 + c.append);
        const std::wstring text = b.GetText();
        EXPECT_EQ(text.size(), 990 + c.append);
        EXPECT_EQ(text.back(), L'y');
        EXPECT_EQ(text[989], L'x');
    }

    CTextBuffer other;
    other.WriteString(L"<a:close/>");
    CTextBuffer b;
    EXPECT_EQ(b.GetText(), L"");
    b.WriteBuffer(other);
    b.WriteBuffer(CTextBuffer());
    EXPECT_EQ(b.GetText(), L"<a:close/>");
    b.Clear();
    EXPECT_EQ(b.GetText(), L"");
}

TEST(TextBuffer, EscapesMarkupAndDropsWhatXmlCannotCarry)
{
    const struct
    {
        std::wstring in;
        std::wstring out;
    } cases[] = {
        {L"a<b & 'c'", L"a&lt;b &amp; &apos;c&apos;"},
        {L"\"x\">", L"&quot;x&quot;&gt;"},
        {L"tab\tline\n\u00e9\u4e2d", L"tab\tline\n\u00e9\u4e2d"},
        // Control characters other than tab, line feed and carriage return
        // would make the part unreadable: they are left out.
        {std::wstring(L"a\x01"
                      L"b\x1f"
                      L"c\xfffe",
                      6),
         L"abc"},
    };
    for (const auto& c : cases)
    {
        CTextBuffer b;
        b.WriteEscaped(c.in);
        EXPECT_EQ(b.GetText(), c.out);
    }
}

TEST(TextBuffer, FileWritesUtf8AndReportsFailures)
{
    txtest::TempFolder folder("ppt_text");
    ASSERT_TRUE(folder.Valid());
    {
        CFile file;
        ASSERT_TRUE(file.CreateFile(folder.Path(L"part.xml")));
        ASSERT_TRUE(file.WriteStringUtf8(L"<p>\u00e9\u4e2d</p>"));
        EXPECT_EQ(file.GetPosition(), 12u);
        ASSERT_TRUE(file.CloseFile());
    }
    EXPECT_EQ(folder.Read(L"part.xml"), "<p>\xc3\xa9\xe4\xb8\xad</p>");

    CFile none;
    EXPECT_FALSE(none.CreateFile(folder.Path(L"missing/dir/part.xml")));
    EXPECT_FALSE(none.WriteStringUtf8(L"text"));
    EXPECT_EQ(none.GetPosition(), 0u);

    // A write that the disk refuses fails its caller.
    const std::wstring path = folder.Path(L"big.xml");
    const int code = txtest::RunWithFileSizeLimit(4096,
                                                  [&]
                                                  {
                                                      CFile file;
                                                      if (!file.CreateFile(path)) return 3;
                                                      const bool wrote =
                                                          file.WriteStringUtf8(std::wstring(100000, L'a'));
                                                      const bool closed = file.CloseFile();
                                                      return wrote && closed ? 0 : 1;
                                                  });
    EXPECT_EQ(code, 1);
}

TEST(Culture, NamesOfLanguageIdentifiers)
{
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(1033), L"en-US");
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(1025), L"ar-SA");
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(1049), L"ru-RU");
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(0), L"");
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(-1), L"");
    EXPECT_EQ(PPT_FORMAT::CultureNameOf(0x7fffffff), L"");
}
