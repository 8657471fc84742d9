#include <gtest/gtest.h>

#include <string>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"
#include "platform/bedrock/XmlText.h"

namespace
{
    using namespace XmlUtils;

    std::wstring W(std::initializer_list<uint32_t> cps)
    {
        std::wstring s;
        for (uint32_t c : cps)
            s.push_back(static_cast<wchar_t>(c));
        return s;
    }

    // One row per character class and form: the policy every escaping entry
    // point of the tree follows.
    TEST(XmlEscape, OnePolicyForEveryForm)
    {
        constexpr unsigned kEntities = XmlEscapeEntities;
        constexpr unsigned kBreaks = XmlEscapeEntities | XmlEscapeBreaks;
        constexpr unsigned kDrop = XmlEscapeEntities | XmlEscapeDrop;
        constexpr unsigned kHHHH = XmlEscapeHHHH;
        constexpr unsigned kBoth = XmlEscapeEntities | XmlEscapeHHHH;
        struct Case
        {
            const char* name;
            std::wstring in;
            unsigned flags;
            std::wstring out;
        };
        const Case cases[] = {
            {"specials", L"<a&b>'\"", kEntities, L"&lt;a&amp;b&gt;&apos;&quot;"},
            {"specials left alone", L"<a&b>", kHHHH, L"<a&b>"},
            {"breaks kept", L"\t\n\r", kEntities, L"\t\n\r"},
            {"breaks as references", L"\t\n\r", kBreaks, L"&#x9;&#xA;&#xD;"},
            {"control is a space", W({'a', 0x1, 'b'}), kEntities, L"a b"},
            {"nul is a space", W({0x0}), kBreaks, L" "},
            {"control dropped on request", W({'a', 0x1, 'b'}), kDrop, L"ab"},
            {"control escaped", W({'a', 0x1, 'b'}), kHHHH, L"a_x0001_b"},
            {"fffe ffff", W({0xFFFE, 0xFFFF, 0xFFFD}), kEntities, W({' ', ' ', 0xFFFD})},
            {"fffe ffff escaped", W({0xFFFE, 0xFFFF}), kHHHH, L"_xFFFE__xFFFF_"},
            {"astral kept", W({0x1F600}), kEntities, W({0x1F600})},
            {"utf16 pair joined", W({0xD83D, 0xDE00}), kEntities, W({0x1F600})},
            {"astral as two escapes", W({0x1F600}), kHHHH, L"_xD83D__xDE00_"},
            {"utf16 pair as two escapes", W({0xD83D, 0xDE00}), kBoth, L"_xD83D__xDE00_"},
            {"lone high then letter", W({0xD800, 'q'}), kEntities, L" q"},
            {"lone low escaped", W({0xDC00, 'q'}), kHHHH, L"_xDC00_q"},
            {"high then high then low", W({0xD800, 0xD800, 0xDC00}), kEntities, W({' ', 0x10000})},
            {"beyond unicode", W({0x110000, 'z'}), kEntities, L" z"},
            {"beyond unicode in escape form", W({0x110000, 'z'}), kBoth, L" z"},
            {"beyond unicode dropped", W({0x110000, 'z'}), kDrop, L"z"},
            {"escape look-alike protected", L"_x0041_", kHHHH, L"_x005F_x0041_"},
            {"lower-case look-alike protected", L"_x00e9_", kBoth, L"_x005F_x00e9_"},
            {"short look-alike left", L"_x41_ a_", kHHHH, L"_x41_ a_"},
            {"underscore plain without escape form", L"_x0041_", kEntities, L"_x0041_"},
            {"empty", L"", kBoth, L""},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(EncodeXmlText(c.in, c.flags), c.out) << c.name;
            std::wstring appended = L"#";
            AppendEncodedXmlText(appended, c.in, c.flags);
            EXPECT_EQ(appended, L"#" + c.out) << c.name;
        }
    }

    // What the escape form writes, the reader's decoder gives back: also text
    // that looks like an escape in either letter case.
    TEST(XmlEscape, EscapeFormRoundTripsThroughTheDecoder)
    {
        const std::wstring original = W({'a', 0x1, '_', 'x', '0', '0',    'e',     '9',    '_', '_', 'x',
                                         '0', '0', '4', '1', '_', 0xFFFF, 0x1F600, 0xD800, '_', 'x'});
        const std::wstring escaped = EncodeXmlText(original, XmlEscapeHHHH);
        for (wchar_t c : escaped)
            ASSERT_TRUE(IsXmlChar(static_cast<uint32_t>(c)));
        EXPECT_EQ(NSXmlText::DecodeHHHH(escaped, true), original);
    }

    TEST(XmlEscape, Utf8Forms)
    {
        std::string out;
        AppendEncodedXmlTextUtf8(out, std::string_view("\xC3\xA9<\x01\xFF"));
        AppendEncodedXmlTextUtf8(out, std::wstring_view(L"\U0001F600&"));
        EXPECT_EQ(out, "\xC3\xA9&lt; \xEF\xBF\xBD\xF0\x9F\x98\x80&amp;");
    }

    TEST(XmlEscape, EscapeRecogniser)
    {
        EXPECT_EQ(HHHHEscapeAt(L"_x0041_", 0), 0x41);
        EXPECT_EQ(HHHHEscapeAt(L"a_xD83d_", 1), 0xD83D);
        EXPECT_EQ(HHHHEscapeAt(L"_x004G_", 0), -1);
        EXPECT_EQ(HHHHEscapeAt(L"_x0041", 0), -1);
        EXPECT_EQ(HHHHEscapeAt(L"_X0041_", 0), -1);
        EXPECT_EQ(HHHHEscapeAt(L"_x0041_", 1), -1);
    }
}
