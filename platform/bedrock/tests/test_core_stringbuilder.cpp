#include <gtest/gtest.h>

#include "platform/bedrock/File.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/Unicode.h"

namespace
{
    std::wstring Encoded(const std::wstring& in)
    {
        NSStringUtils::CStringBuilder b;
        b.WriteEncodeXmlString(in);
        return b.GetData();
    }

    std::wstring EncodedHHHH(const std::wstring& in)
    {
        NSStringUtils::CStringBuilder b;
        b.WriteEncodeXmlStringHHHH(in);
        return b.GetData();
    }

    std::wstring Chars(std::initializer_list<uint32_t> cps)
    {
        std::wstring s;
        for (uint32_t c : cps)
            s.push_back(static_cast<wchar_t>(c));
        return s;
    }

    TEST(CoreStringBuilder, EscapingTable)
    {
        struct Case
        {
            std::wstring in;
            std::wstring plain;
            std::wstring hhhh;
        };
        const Case cases[] = {
            {L"a&b<c>'d\"", L"a&amp;b&lt;c&gt;&apos;d&quot;", L"a&amp;b&lt;c&gt;&apos;d&quot;"},
            {L"tab\tlf\ncr\r", L"tab\tlf\ncr\r", L"tab\tlf\ncr\r"},
            {Chars({'a', 0x1, 'b'}), L"a b", L"a_x0001_b"},
            {Chars({0x0, 'x'}), L" x", L"_x0000_x"},
            {Chars({0x1F, 0x7F, 0x85}), Chars({' ', 0x7F, 0x85}),
             Chars({'_', 'x', '0', '0', '1', 'F', '_', 0x7F, 0x85})},
            {Chars({0xD800, 'q'}), L" q", L"_xD800_q"},
            {Chars({0xDFFF}), L" ", L"_xDFFF_"},
            {Chars({0xFFFE, 0xFFFF, 0xFFFD}), Chars({' ', ' ', 0xFFFD}),
             Chars({'_', 'x', 'F', 'F', 'F', 'E', '_', '_', 'x', 'F', 'F', 'F', 'F', '_', 0xFFFD})},
            {Chars({0x1F600}), Chars({0x1F600}), L"_xD83D__xDE00_"},
            {Chars({0xD83D, 0xDE00}), Chars({0x1F600}), L"_xD83D__xDE00_"},
            {Chars({0x110000, 'z'}), L" z", L" z"},
            {L"_x0041_", L"_x0041_", L"_x005F_x0041_"},
            {L"_x00e9_", L"_x00e9_", L"_x005F_x00e9_"},
            {L"_x00", L"_x00", L"_x00"},
            {L"", L"", L""},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(Encoded(c.in), c.plain);
            EXPECT_EQ(EncodedHHHH(c.in), c.hhhh);
            EXPECT_EQ(NSStringUtils::EncodeXmlString(c.in), c.plain);
        }
    }

    TEST(CoreStringBuilder, HHHHRoundTripsThroughReader)
    {
        const std::wstring original =
            Chars({'a', 0x1, '_', 'x', '0', '0', '4', '1', '_', 0xFFFF, 0x1F600, 0xD800, '&'});
        const std::wstring escaped = EncodedHHHH(original);
        for (wchar_t c : escaped)
            EXPECT_TRUE(NSStringUtils::IsXmlChar(static_cast<uint32_t>(c)));
        // What a reader delivers after entity decoding.
        std::wstring unescaped = escaped;
        NSStringUtils::string_replace(unescaped, L"&amp;", L"&");
        const std::string utf8 = NSUnicode::WideToUtf8(unescaped);
        EXPECT_EQ(NSFile::CUtf8Converter::GetUnicodeStringFromUTF8WithHHHH(utf8.data(), static_cast<long>(utf8.size())),
                  original);
    }

    TEST(CoreStringBuilder, NumbersAndColours)
    {
        struct Del
        {
            int value;
            const wchar_t* text;
        };
        for (const Del& d : {Del{100, L"1"}, Del{50, L"0.5"}, Del{5, L"0.05"}, Del{0, L"0"}, Del{-5, L"-0.05"},
                             Del{1234, L"12.34"}, Del{-250, L"-2.5"}, Del{INT32_MIN, L"-21474836.48"}})
        {
            NSStringUtils::CStringBuilder b;
            b.AddIntDel100(d.value);
            EXPECT_EQ(b.GetData(), d.text) << d.value;
        }
        NSStringUtils::CStringBuilder b;
        b.AddInt(-42);
        b.AddCharSafe(L' ');
        b.AddInt(INT32_MIN);
        b.AddSpace();
        b.AddUInt(4294967295u);
        b.AddSpace();
        b.AddDouble(0.1);
        b.AddSpace();
        b.AddDouble(0.1, 17);
        b.AddSpace();
        b.WriteHexColor3(0x00332211);  // renderer order: red in the low byte
        b.AddSpace();
        b.WriteHexInt(0xAB, 4);
        EXPECT_EQ(b.GetData(), L"-42 -2147483648 4294967295 0.1 0.10000000000000001 #112233 00AB");
        EXPECT_TRUE(b.IsSpace() == false);
        b.WriteString(L"  \t");
        EXPECT_TRUE(b.IsSpace());
        b.RemoveLastSpaces();
        EXPECT_EQ(b.GetData().back(), L'B');
    }

    TEST(CoreStringBuilder, NodesAttributesAndBuffers)
    {
        NSStringUtils::CStringBuilder b;
        b.StartNode(L"w:t");
        b.StartAttributes();
        b.WriteAttributeEncodeXml(L"name", L"a<\"b\">");
        b.WriteAttribute(L"n", 7u);
        b.WriteAttribute(L"flag", true);
        b.WriteAttribute(L"raw", L"&amp;");
        b.EndAttributes();
        b.WriteEncodeXmlString(L"x&y", 1);  // first character only
        b.EndNode(L"w:t");
        EXPECT_EQ(b.GetData(), L"<w:t name=\"a&lt;&quot;b&quot;&gt;\" n=\"7\" flag=\"1\" raw=\"&amp;\">x</w:t>");

        NSStringUtils::CStringBuilder other;
        other.WriteString(L"abc", 2);
        other.Write(b);
        EXPECT_EQ(other.GetCurSize(), 2 + b.GetCurSize());
        other.SetCurSize(2);
        EXPECT_EQ(other.GetData(), L"ab");
        other.AddSize(1000);
        other.ClearNoAttack();
        EXPECT_EQ(other.GetCurSize(), 0u);
        other.WriteString(L"z");
        other.Clear();
        EXPECT_TRUE(other.GetData().empty());
        EXPECT_STREQ(other.GetBuffer(), L"");
    }

    TEST(CoreStringBuilder, NarrowBuilder)
    {
        NSStringUtils::CStringBuilderA a;
        a.WriteString("<r>");
        a.WriteEncodeXmlString(std::string_view("\xC3\xA9&\x01\xFF"));
        a.WriteEncodeXmlString(std::wstring_view(L"\U0001F600<"));
        a.AddInt(-3);
        a.AddDouble(2.5);
        a.WriteStringW(L"\u00E9");
        EXPECT_EQ(a.GetData(), "<r>\xC3\xA9&amp; \xEF\xBF\xBD\xF0\x9F\x98\x80&lt;-32.5\xC3\xA9");
    }
}
