#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "font_catalogue/FontCatalogueGenerator.h"
#include "font_catalogue/GlyphrollOptions.h"

TEST(GlyphrollOptions, ParsesTheCommandLine)
{
    CGlyphrollOptions none = ParseGlyphrollOptions({L"/usr/bin/glyphroll"});
    EXPECT_FALSE(none.useSystem);
    EXPECT_TRUE(none.inputs.empty());
    EXPECT_TRUE(none.allFonts.empty());
    EXPECT_EQ(3, none.fontFormat);

    CGlyphrollOptions o = ParseGlyphrollOptions({L"glyphroll", L"--input=a;;b/", L"--input=\"c\\\"", L"stray",
                                                 L"--unknown=1", L"--allfonts=/out/AllFonts.js", L"--images=/img/",
                                                 L"--selection=\"/s/font_selection.bin\"", L"--output-web=/web\\",
                                                 L"--allfonts-web=/w.js", L"--font-format=1x"});
    EXPECT_EQ(std::vector<std::wstring>({L"a", L"b", L"c"}), o.inputs);
    EXPECT_EQ(L"/out/AllFonts.js", o.allFonts);
    EXPECT_EQ(L"/img", o.images);
    EXPECT_EQ(L"/s/font_selection.bin", o.selection);
    EXPECT_EQ(L"/web", o.outputWeb);
    EXPECT_EQ(L"/w.js", o.allFontsWeb);
    EXPECT_EQ(1, o.fontFormat);
}

TEST(GlyphrollOptions, UseSystemAndFontFormatValues)
{
    struct
    {
        const wchar_t* arg;
        bool on;
    } system[] = {{L"--use-system=1", true},    {L"--use-system=true", true}, {L"--use-system=\"true\"", true},
                  {L"--use-system=yes", false}, {L"--use-system", false},     {L"--use-system=TRUE", false}};
    for (const auto& c : system)
        EXPECT_EQ(c.on, ParseGlyphrollOptions({c.arg}).useSystem) << c.arg;

    struct
    {
        const wchar_t* arg;
        int32_t format;
    } formats[] = {{L"--font-format=2", 2},  {L"--font-format=  7", 7}, {L"--font-format=0", 3},
                   {L"--font-format=-4", 3}, {L"--font-format=abc", 3}, {L"--font-format=99999999999", 3},
                   {L"--font-format=", 3}};
    for (const auto& c : formats)
        EXPECT_EQ(c.format, ParseGlyphrollOptions({c.arg}).fontFormat) << c.arg;
    // A later value replaces an earlier one; an unusable one keeps it.
    EXPECT_EQ(2, ParseGlyphrollOptions({L"--font-format=1", L"--font-format=2", L"--font-format=x"}).fontFormat);
}

TEST(GlyphrollOptions, WebKeyIsSettableAndCheckedWhole)
{
    const std::array<uint8_t, 16> builtIn = {0xA0, 0x66, 0xD6, 0x20, 0x14, 0x96, 0x47, 0xFA,
                                             0x95, 0x69, 0xB8, 0x50, 0xB0, 0x41, 0x49, 0x48};
    CGlyphrollOptions none = ParseGlyphrollOptions({L"glyphroll"});
    EXPECT_EQ(builtIn, none.webKey);
    EXPECT_TRUE(none.error.empty());
    EXPECT_EQ(0, std::memcmp(builtIn.data(), NSCommon::CFontCatalogueGenerator::kDefaultWebKey, 16));

    const std::array<uint8_t, 16> custom = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    for (const wchar_t* arg :
         {L"--web-key=00112233445566778899aabbccddeeff", L"--web-key=00112233445566778899AABBCCDDEEFF",
          L"--web-key=\"00112233445566778899AaBbCcDdEeFf\""})
    {
        CGlyphrollOptions o = ParseGlyphrollOptions({arg});
        EXPECT_EQ(custom, o.webKey) << arg;
        EXPECT_TRUE(o.error.empty()) << arg;
    }

    // Anything but exactly 32 hexadecimal digits is refused, not half-used.
    for (const wchar_t* arg :
         {L"--web-key", L"--web-key=", L"--web-key=00112233445566778899aabbccddeef",
          L"--web-key=00112233445566778899aabbccddeeff0", L"--web-key=0x112233445566778899aabbccddeeff",
          L"--web-key=00112233445566778899aabbccddeefg", L"--web-key= 0112233445566778899aabbccddeeff"})
    {
        CGlyphrollOptions o = ParseGlyphrollOptions({L"glyphroll", arg});
        EXPECT_FALSE(o.error.empty()) << arg;
        EXPECT_NE(std::wstring::npos, o.error.find(L"--web-key")) << arg;
        EXPECT_EQ(builtIn, o.webKey) << arg;
    }
}
