#include <gtest/gtest.h>

#include <cstring>

#include "platform/bedrock/File.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/Unicode.h"

namespace
{
    TEST(CoreUtf, Utf16RoundTripOutsideBmp)
    {
        const std::wstring text = L"A\u00E9\u20AC\U0001F600\U0010FFFF";
        const std::u16string units = NSFile::CUtf8Converter::GetUtf16StringFromUnicode(text);
        EXPECT_EQ(units, u"A\u00E9\u20AC\xD83D\xDE00\xDBFF\xDFFF");
        EXPECT_EQ(NSFile::CUtf8Converter::GetWStringFromUTF16(units.data(), static_cast<long>(units.size())), text);
        EXPECT_EQ(NSStringExt::CConverter::GetUnicodeFromUTF16(reinterpret_cast<const unsigned short*>(units.data()),
                                                               static_cast<long>(units.size())),
                  text);
        EXPECT_EQ(NSUnicode::Utf16Length(text), units.size());
    }

    TEST(CoreUtf, LoneSurrogatesBecomeReplacement)
    {
        struct Case
        {
            std::u16string in;
            std::wstring out;
        };
        const Case cases[] = {
            {u"a\xD83D"
             u"b",
             L"a\uFFFDb"},  // high without low
            {u"a\xDE00"
             u"b",
             L"a\uFFFDb"},                       // low alone
            {u"\xDE00\xD83D", L"\uFFFD\uFFFD"},  // reversed pair
            {u"x\xD83D", L"x\uFFFD"},            // high at the end
        };
        for (const Case& c : cases)
            EXPECT_EQ(NSFile::CUtf8Converter::GetWStringFromUTF16(c.in.data(), static_cast<long>(c.in.size())), c.out);
        // Lone surrogates in wide text never reach UTF-8.
        EXPECT_EQ(NSFile::CUtf8Converter::GetUtf8StringFromUnicode(std::wstring(1, static_cast<wchar_t>(0xD800))),
                  "\xEF\xBF\xBD");
    }

    TEST(CoreUtf, Utf8Conversions)
    {
        const std::string utf8 = "h\xC3\xA9llo \xF0\x9F\x98\x80";
        const std::wstring wide = L"h\u00E9llo \U0001F600";
        EXPECT_EQ(NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(utf8.data(), static_cast<long>(utf8.size())), wide);
        EXPECT_EQ(NSFile::CUtf8Converter::GetUtf8StringFromUnicode(wide), utf8);
        EXPECT_EQ(NSFile::CUtf8Converter::GetUtf8StringFromUnicode2(wide.data(), static_cast<long>(wide.size()), true),
                  "\xEF\xBB\xBF" + utf8);
        // Malformed input: a stray continuation byte, an overlong form, a cut sequence.
        const std::string bad = "a\x80"
                                "b\xC0\xAF"
                                "c\xE2\x82";
        EXPECT_EQ(NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bad.data(), static_cast<long>(bad.size())),
                  L"a\uFFFDb\uFFFDc\uFFFD");

        unsigned char* block = nullptr;
        long length = 0;
        NSFile::CUtf8Converter::GetUtf8StringFromUnicode(wide.data(), static_cast<long>(wide.size()), block, length);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(block), static_cast<size_t>(length)), utf8);
        EXPECT_EQ(block[length], 0);
        delete[] block;

        EXPECT_EQ(NSFile::CUtf8Converter::GetUnicodeFromCharPtr("\xE9t\xE9", 3, false), L"\u00E9t\u00E9");
        EXPECT_EQ(NSFile::CUtf8Converter::GetUnicodeFromCharPtr("\xC3\xA9", 2, true), L"\u00E9");
    }

    TEST(CoreUtf, BufferFormsFitTheirBufferSize)
    {
        const std::string utf8 = "_x0041_\xC3\xA9\xF0\x9F\x98\x80z";
        const long need = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8BufferSize(static_cast<long>(utf8.size()));
        std::vector<wchar_t> buffer(static_cast<size_t>(need), L'#');
        long written = 0;
        NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(reinterpret_cast<const unsigned char*>(utf8.data()),
                                                         static_cast<long>(utf8.size()), buffer.data(), written);
        EXPECT_EQ(std::wstring(buffer.data(), static_cast<size_t>(written)), L"_x0041_\u00E9\U0001F600z");
        NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(reinterpret_cast<const unsigned char*>(utf8.data()),
                                                                 static_cast<long>(utf8.size()), buffer.data(),
                                                                 written);
        EXPECT_EQ(std::wstring(buffer.data(), static_cast<size_t>(written)), L"A\u00E9\U0001F600z");
        EXPECT_EQ(buffer[static_cast<size_t>(written)], L'\0');
    }

    TEST(CoreUtf, HHHHDecoding)
    {
        struct Case
        {
            const char* in;
            std::wstring out;
        };
        const Case cases[] = {
            {"a_x000D_b", L"a\rb"},
            {"_x005F_x0041_", L"_x0041_"},      // escaped underscore stays literal text
            {"_x00e9_", L"\u00E9"},             // lower-case hexadecimal
            {"_xD83D__xDE00_", L"\U0001F600"},  // escaped pair joins
            {"_x0041", L"_x0041"},              // unterminated: kept
            {"_x00G1_", L"_x00G1_"},            // not hexadecimal: kept
            {"_X0041_", L"_X0041_"},            // only a lower-case x escapes
            {"", L""},
        };
        for (const Case& c : cases)
            EXPECT_EQ(
                NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(c.in, static_cast<long>(std::strlen(c.in))),
                c.out)
                << c.in;
        // A lone escaped surrogate is kept as its value.
        const std::wstring lone = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH("_xD800_", 7);
        ASSERT_EQ(lone.size(), 1u);
        EXPECT_EQ(static_cast<uint32_t>(lone[0]), 0xD800u);
    }

    TEST(CoreUtf, Utf32AndCodePages)
    {
        std::wstring text = L"a\U0001F600";
        text.push_back(static_cast<wchar_t>(0xD83D));  // pair carried unjoined
        text.push_back(static_cast<wchar_t>(0xDE01));
        unsigned int count = 0;
        unsigned int* cps = NSStringExt::CConverter::GetUtf32FromUnicode(text, count);
        ASSERT_NE(cps, nullptr);
        ASSERT_EQ(count, 3u);
        EXPECT_EQ(cps[0], 0x61u);
        EXPECT_EQ(cps[1], 0x1F600u);
        EXPECT_EQ(cps[2], 0x1F601u);
        delete[] cps;
        const unsigned int in[] = {0x41, 0x1F600, 0xD800, 0x110000};
        EXPECT_EQ(NSStringExt::CConverter::GetUnicodeFromUTF32(in, 4), L"A\U0001F600\uFFFD\uFFFD");

        struct Case
        {
            int charset;
            std::string bytes;
            std::wstring out;
        };
        const Case cases[] = {
            {0, "\x80\xE9", L"\u20AC\u00E9"},
            {1, "\x80", L"\u20AC"},
            {77, "\x80", L"\u20AC"},  // unknown charset: the default
            {204, "\xC0\xFF", L"\u0410\u044F"},
            {161, "\xC1", L"\u0391"},
            {238, "\x8A", L"\u0160"},
            {128, "\x82\xA0", L"\u3042"},
            {134, "\xC4\xE3", L"\u4F60"},
            {128, "\x82", L"\uFFFD"},  // a cut double-byte character
        };
        for (const Case& c : cases)
            EXPECT_EQ(NSStringExt::CConverter::GetUnicodeFromSingleByteString(
                          reinterpret_cast<const unsigned char*>(c.bytes.data()), static_cast<long>(c.bytes.size()),
                          c.charset),
                      c.out)
                << c.charset;
    }

    TEST(CoreStringExt, Helpers)
    {
        EXPECT_EQ(NSStringExt::Split(L"a,,b,", L','), (std::vector<std::wstring>{L"a", L"", L"b", L""}));
        EXPECT_EQ(NSStringExt::Split(std::string_view(""), ','), (std::vector<std::string>{""}));
        EXPECT_EQ(NSStringExt::ToLowerAscii(L"ABC\u00C9i"), L"abc\u00C9i");
        EXPECT_EQ(NSStringExt::ToUpperAscii(std::string_view("abc\xC3\xA9")), "ABC\xC3\xA9");
        EXPECT_TRUE(NSStringExt::EqualsIgnoreCaseAscii(L"Content_Types", L"cONTENT_tYPES"));
        EXPECT_FALSE(NSStringExt::EqualsIgnoreCaseAscii(L"\u00C9", L"\u00E9"));
        EXPECT_EQ(NSStringExt::Trim(L" \t x y \r\n"), L"x y");
        EXPECT_TRUE(NSStringExt::StartsWith(L"rId7", L"rId"));
        EXPECT_TRUE(NSStringExt::EndsWith(L"a.xml", L".xml"));
        EXPECT_FALSE(NSStringExt::EndsWith(L"l", L".xml"));

        std::wstring s = L"aaa";
        NSStringUtils::string_replace(s, L"a", L"aa");
        EXPECT_EQ(s, L"aaaaaa");
        NSStringUtils::string_replace(s, L"", L"x");
        EXPECT_EQ(s, L"aaaaaa");
        std::string n = "a\\b\\c";
        NSStringUtils::string_replaceA(n, "\\", "/");
        EXPECT_EQ(n, "a/b/c");
    }
}
