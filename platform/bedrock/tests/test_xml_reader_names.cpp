// Streaming reader: the wide names and values it hands out are kept per
// distinct string. Many distinct and colliding strings, long and non-ASCII
// ones must still come back exactly as decoded from their UTF-8 bytes, and a
// name must stay valid while the value of the same attribute is read.
#include <gtest/gtest.h>

#include <string>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlText.h"

using XmlUtils::CXmlLiteReader;
using XmlUtils::XmlNodeType;

namespace
{
    // Element and attribute names and values: thousands of distinct short ones
    // (far more than fit side by side), some just at and past the length that is
    // kept, multi-byte and malformed UTF-8, empty values; each repeated in
    // shuffled order so that strings displace each other.
    std::string Document()
    {
        std::string x = "<root>";
        const std::string longName40 = "p:" + std::string(38, 'n');
        const std::string longName41 = "p:" + std::string(39, 'n');
        const std::string longName200 = "p:" + std::string(198, 'q');
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 3000; ++i)
            {
                const int k = (i * 7919 + round * 131) % 3000;
                const std::string name = k % 11 == 0 ? "w:\xC3\xBC" + std::to_string(k) : "w:n" + std::to_string(k);
                x += "<" + name + " a" + std::to_string(k % 17) + "=\"" + std::to_string(k * 31 % 1000) + "\"";
                x += " v=\"" + std::string(size_t(k % 45), char('a' + k % 26)) + "\"";
                if (k % 13 == 0) x += " m=\"\xD0\xBF\xD1\x80\xD0\xB8 &amp; " + std::to_string(k) + "\"";
                if (k % 97 == 0)
                    x += " bad=\"a\xFF"
                         "b\"";
                x += ">";
                if (k % 5 == 0) x += "<" + longName40 + " x=\"1\"/><" + longName41 + "/><" + longName200 + "/>";
                x += 't';
                x += std::to_string(k);
                x += "</";
                x += name;
                x += '>';
            }
        x += "<w:a\xFFz/></root>";
        return x;
    }
}

TEST(XmlReaderNames, WideStringsMatchTheirBytesEverywhere)
{
    CXmlLiteReader r;
    ASSERT_TRUE(r.FromStringA(Document()));
    size_t elements = 0, attributes = 0, texts = 0;
    XmlNodeType type;
    while (r.Read(type))
    {
        ASSERT_EQ(r.GetName(), NSUnicode::Utf8ToWide(r.GetNameChar())) << r.GetNameChar();
        if (type == XmlUtils::XmlNodeType_Text)
        {
            ++texts;
            ASSERT_EQ(r.GetText(), NSUnicode::Utf8ToWide(r.GetTextChar()));
        }
        if (type != XmlUtils::XmlNodeType_Element) continue;
        ++elements;
        if (!r.MoveToFirstAttribute()) continue;
        do
        {
            ++attributes;
            const std::wstring& name = r.GetName();
            const std::wstring& value = r.GetText();
            const std::wstring expectName = NSUnicode::Utf8ToWide(r.GetNameChar());
            ASSERT_EQ(name, expectName);
            ASSERT_EQ(value, NSUnicode::Utf8ToWide(r.GetTextChar())) << r.GetNameChar();
        } while (r.MoveToNextAttribute());
        r.MoveToElement();
        // Asked twice, the same answer.
        const std::wstring once = r.GetName();
        EXPECT_EQ(r.GetName(), once);
    }
    EXPECT_EQ(elements, 1u + 9000u + 3u * 1800u + 1u);
    EXPECT_GT(attributes, 18000u);
    EXPECT_EQ(texts, 9000u);
}

TEST(XmlReaderNames, ExactWideForms)
{
    CXmlLiteReader r;
    ASSERT_TRUE(
        r.FromStringA("<w:\xC3\xBC a\xFF=\"x\xE2\x82\xAC\" e=\"\"><x:" + std::string(60, 'n') + "/></w:\xC3\xBC>"));
    ASSERT_TRUE(r.ReadNextNode());
    EXPECT_EQ(r.GetName(), L"w:\u00FC");
    ASSERT_TRUE(r.MoveToFirstAttribute());
    EXPECT_EQ(r.GetName(), std::wstring(L"a") + wchar_t(0xFFFD));
    EXPECT_EQ(r.GetText(), L"x\u20AC");
    ASSERT_TRUE(r.MoveToNextAttribute());
    EXPECT_EQ(r.GetName(), L"e");
    EXPECT_EQ(r.GetText(), L"");
    ASSERT_TRUE(r.ReadNextNode());
    EXPECT_EQ(r.GetName(), L"x:" + std::wstring(60, L'n'));
}

TEST(XmlReaderNames, CacheKeepsLastAnswerAcrossCollisions)
{
    // Direct use: every string comes back right after any other.
    NSXmlText::CWideCache cache;
    std::vector<std::string> keys;
    for (int i = 0; i < 2000; ++i)
        keys.push_back(std::string(1, 'k').append(std::to_string(i * 37)));
    keys.push_back("");
    keys.push_back(std::string(40, 'z'));
    keys.push_back(std::string(41, 'z'));
    keys.push_back("\xE2\x82");  // truncated sequence
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& k : keys)
            ASSERT_EQ(cache.Get(k.c_str()), NSUnicode::Utf8ToWide(k)) << k;
}
