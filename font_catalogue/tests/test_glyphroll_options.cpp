#include <gtest/gtest.h>

#include "font_catalogue/GlyphrollOptions.h"

TEST(GlyphrollOptions, ParsesTheCommandLine) {
  CGlyphrollOptions none = ParseGlyphrollOptions({L"/usr/bin/glyphroll"});
  EXPECT_FALSE(none.useSystem);
  EXPECT_TRUE(none.inputs.empty());
  EXPECT_TRUE(none.allFonts.empty());
  EXPECT_EQ(3, none.fontFormat);

  CGlyphrollOptions o = ParseGlyphrollOptions(
      {L"glyphroll", L"--input=a;;b/", L"--input=\"c\\\"", L"stray", L"--unknown=1",
       L"--allfonts=/out/AllFonts.js", L"--images=/img/", L"--selection=\"/s/font_selection.bin\"",
       L"--output-web=/web\\", L"--allfonts-web=/w.js", L"--font-format=1x"});
  EXPECT_EQ(std::vector<std::wstring>({L"a", L"b", L"c"}), o.inputs);
  EXPECT_EQ(L"/out/AllFonts.js", o.allFonts);
  EXPECT_EQ(L"/img", o.images);
  EXPECT_EQ(L"/s/font_selection.bin", o.selection);
  EXPECT_EQ(L"/web", o.outputWeb);
  EXPECT_EQ(L"/w.js", o.allFontsWeb);
  EXPECT_EQ(1, o.fontFormat);
}

TEST(GlyphrollOptions, UseSystemAndFontFormatValues) {
  struct {
    const wchar_t* arg;
    bool on;
  } system[] = {{L"--use-system=1", true}, {L"--use-system=true", true}, {L"--use-system=\"true\"", true},
                {L"--use-system=yes", false}, {L"--use-system", false}, {L"--use-system=TRUE", false}};
  for (const auto& c : system) EXPECT_EQ(c.on, ParseGlyphrollOptions({c.arg}).useSystem) << c.arg;

  struct {
    const wchar_t* arg;
    int32_t format;
  } formats[] = {{L"--font-format=2", 2}, {L"--font-format=  7", 7}, {L"--font-format=0", 3},
                 {L"--font-format=-4", 3}, {L"--font-format=abc", 3}, {L"--font-format=99999999999", 3},
                 {L"--font-format=", 3}};
  for (const auto& c : formats) EXPECT_EQ(c.format, ParseGlyphrollOptions({c.arg}).fontFormat) << c.arg;
  // A later value replaces an earlier one; an unusable one keeps it.
  EXPECT_EQ(2, ParseGlyphrollOptions({L"--font-format=1", L"--font-format=2", L"--font-format=x"}).fontFormat);
}
