// Font selection and the built-in font dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"
#include "fonts_test_support.h"

using namespace fonts_test;

namespace
{

    CFontFaceRecord* Rec(CFontList& list, const std::wstring& name, int bold = 0, int italic = 0, int fixed = 0)
    {
        auto* r = new CFontFaceRecord();
        r->m_wsName = name;
        r->m_wsPath = L"/f/" + name + std::to_wstring(bold) + std::to_wstring(italic);
        r->m_bBold = bold;
        r->m_bItalic = italic;
        r->m_bIsFixed = fixed;
        list.AddFace(r);
        return r;
    }

    int32_t NamePenaltyOf(const std::wstring& recordName, const std::wstring& requested)
    {
        CFontFaceRecord r;
        r.m_wsName = recordName;
        CFontRequest q;
        q.m_wsName = requested;
        return CFontList::GetPenalty(r, q);
    }

}  // namespace

TEST(GraphicsFontsSelection, NamePenaltiesAndSubstitutionGroups)
{
    struct
    {
        const wchar_t* record;
        const wchar_t* requested;
        int32_t penalty;
    } cases[] = {
        {L"Arial", L"Arial", 0},
        {L"Liberation Sans", L"Arial", 1000},
        {L"Verdana", L"Arial", 10000},
        {L"OpenSymbol", L"Wingdings", 1000},
        {L"Wingdings", L"OpenSymbol", 10000},
        {L"OpenSymbol", L"Symbol", 700},
        {L"Times New Roman", L"times-new,roman", 100},
        {L"Arial Narrow", L"Arial", 1000},
        {L"", L"Arial", 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.penalty, NamePenaltyOf(c.record, c.requested)) << c.record << "/" << c.requested;
}

TEST(GraphicsFontsSelection, PenaltyTerms)
{
    CFontFaceRecord prop, fixed;
    fixed.m_bIsFixed = 4;
    CFontRequest wantFixed;
    wantFixed.m_bFixedWidth = 1;
    EXPECT_EQ(15000, CFontList::GetPenalty(prop, wantFixed));
    CFontRequest wantProp;
    wantProp.m_bFixedWidth = 0;
    EXPECT_EQ(350, CFontList::GetPenalty(fixed, wantProp));

    CFontRequest sjis;
    sjis.m_nCharset = 128;
    CFontFaceRecord japanese;
    japanese.m_ulCodePageRange1 = 1u << 17;
    EXPECT_EQ(65000, CFontList::GetPenalty(prop, sjis));
    EXPECT_EQ(0, CFontList::GetPenalty(japanese, sjis));
    CFontRequest none;
    none.m_nCharset = 3;
    EXPECT_EQ(0, CFontList::GetPenalty(prop, none));

    CFontRequest bolditalic;
    bolditalic.m_bBold = 1;
    bolditalic.m_bItalic = 1;
    EXPECT_EQ(5, CFontList::GetPenalty(prop, bolditalic));

    CFontRequest metrics;
    metrics.m_shAvgCharWidth = 500;
    metrics.m_shAscent = 700;
    metrics.m_shXHeight = 500;
    metrics.m_usWeight = 700;
    metrics.m_usWidth = 3;
    CFontFaceRecord r;
    r.m_shAvgCharWidth = 450;
    r.m_shAscent = 0;
    r.m_shXHeight = 479;
    r.m_usWeigth = 400;
    r.m_usWidth = 5;
    // 50*4 + 100 + 21/20 + 300/10*3 + 2*50
    EXPECT_EQ(200 + 100 + 1 + 90 + 100, CFontList::GetPenalty(r, metrics));

    CFontRequest cls;
    cls.m_wsFamilyClass = L"swiss";
    r.m_sFamilyClass = 0x0805;
    EXPECT_EQ(0, CFontList::GetPenalty(r, CFontRequest()) - 0);
    CFontFaceRecord script;
    script.m_sFamilyClass = 0x0A00;
    EXPECT_EQ(50, CFontList::GetPenalty(script, cls));
    cls.m_wsFamilyClass = L"script";
    EXPECT_EQ(0, CFontList::GetPenalty(script, cls));
}

TEST(GraphicsFontsSelection, StyleWordsAreStrippedForTheSecondPassAndRestored)
{
    CFontList list;
    Rec(list, L"Arial");
    CFontFaceRecord* bold = Rec(list, L"Arial", 1);
    Rec(list, L"Verdana");
    CFontRequest q;
    q.m_wsName = L"Arial Bold";
    EXPECT_EQ(bold, list.FindBestFont(&q, false));
    EXPECT_EQ(L"Arial Bold", *q.m_wsName);
    EXPECT_FALSE(q.m_bBold.has_value());

    CFontRequest it;
    it.m_wsName = L"Something Italic";
    it.m_bBold = 1;
    list.FindBestFont(&it, false);
    EXPECT_EQ(1, *it.m_bBold);
    EXPECT_FALSE(it.m_bItalic.has_value());

    CFontRequest strip;
    strip.m_wsName = L"Times New Roman Oblique";
    ASSERT_TRUE(strip.StripStyleWords());
    EXPECT_EQ(L"times new roman ", *strip.m_wsName);
    EXPECT_EQ(1, *strip.m_bItalic);
    EXPECT_FALSE(strip.m_bBold.has_value());
}

TEST(GraphicsFontsSelection, TiesKeepTheEarlierRecordAndEmptyListGivesNull)
{
    CFontList list;
    CFontRequest q;
    q.m_wsName = L"X";
    EXPECT_EQ(nullptr, list.FindBestFont(&q, true));
    CFontFaceRecord* first = Rec(list, L"A");
    Rec(list, L"B");
    EXPECT_EQ(first, list.FindBestFont(&q, false));
}

TEST(GraphicsFontsSelection, DictionaryCompletion)
{
    auto complete = [](const std::wstring& name, int bold = -1, int italic = -1)
    {
        CFontRequest q;
        q.m_wsName = name;
        if (bold >= 0) q.m_bBold = bold;
        if (italic >= 0) q.m_bItalic = italic;
        bool ok = q.CompleteFromDictionary();
        return std::make_pair(ok, q);
    };
    {
        auto [ok, q] = complete(L"Arial", 1);
        ASSERT_TRUE(ok);
        EXPECT_EQ(700, *q.m_usWeight);
        EXPECT_FALSE(q.m_bBold.has_value());
        EXPECT_EQ(0, *q.m_bFixedWidth);
        EXPECT_EQ(478, *q.m_shAvgCharWidth);
        EXPECT_EQ(0x07, (*q.m_aPanose)[2]);
        EXPECT_FALSE(q.m_shLineGap.has_value());  // the line gap is not put into the request
    }
    {
        auto [ok, q] = complete(L"Lobster 1.4");
        ASSERT_TRUE(ok);
        EXPECT_EQ(L"Lobster", *q.m_wsName);
    }
    {
        auto [ok, q] = complete(L"Bickham Script Pro");
        ASSERT_TRUE(ok);
        EXPECT_EQ(L"Bickham Script Pro Regular", *q.m_wsName);
        EXPECT_EQ(533, *q.m_shAvgCharWidth);
    }
    {
        auto [ok, q] = complete(L"Ari");
        ASSERT_TRUE(ok);
        EXPECT_EQ(L"Arial", *q.m_wsName);
    }
    {
        auto [ok, q] = complete(L"Agency FB", -1, 1);
        ASSERT_TRUE(ok);
        EXPECT_EQ(400, *q.m_usWeight);  // the regular row
    }
    {
        auto [ok, q] = complete(L"Courier New");
        ASSERT_TRUE(ok);
        EXPECT_EQ(1, *q.m_bFixedWidth);
    }
    {
        auto [ok, q] = complete(L"\x5B8B\x4F53");  // SimSun's Chinese name
        ASSERT_TRUE(ok);
        EXPECT_EQ(L"SimSun", *q.m_wsName);
    }
    for (const wchar_t* name : {L"arial", L"Arial Bold", L"", L"Zzz"})
    {
        auto [ok, q] = complete(name, 1);
        EXPECT_FALSE(ok) << name;
        EXPECT_EQ(name, *q.m_wsName);
        EXPECT_EQ(1, *q.m_bBold);
    }
}

// A table of requests against a catalogue of Debian fonts: the same face is
// picked on every run.
TEST(GraphicsFontsSelection, RequestsPickTheSameFacesEveryRun)
{
    CFontFixture fx(StandardFonts());
    REQUIRE_FONTS(fx, 12);
    struct Case
    {
        const wchar_t* name;
        int bold, italic;
        bool dictionary;
        const char* file;
    } cases[] = {
        {L"Liberation Sans", 0, 0, false, "LiberationSans-Regular.ttf"},
        {L"Liberation Sans", 1, 0, false, "LiberationSans-Bold.ttf"},
        {L"Liberation Sans", 1, 1, true, "LiberationSans-BoldItalic.ttf"},
        {L"Liberation Sans Italic", -1, -1, false, "LiberationSans-Italic.ttf"},
        {L"Arial", 0, 0, false, "LiberationSans-Regular.ttf"},
        {L"Arial", 1, 0, true, "LiberationSans-Bold.ttf"},
        {L"Arial", 0, 0, true, "LiberationSans-Regular.ttf"},
        {L"Times New Roman", 0, 0, true, "LiberationSerif-Regular.ttf"},
        {L"Courier New", 0, 0, true, "LiberationMono-Regular.ttf"},
        {L"DejaVu Sans Bold", -1, -1, false, "DejaVuSans-Bold.ttf"},
        {L"DejaVu Sans", 0, 0, true, "DejaVuSans.ttf"},
        {L"dejavu serif", 0, 0, true, "DejaVuSerif.ttf"},
        {L"Carlito", 1, 0, true, "Carlito-Bold.ttf"},
        {L"Calibri", 0, 0, true, "Carlito-Regular.ttf"},
        {L"DejaVu Sans Mono", 1, 0, true, "DejaVuSansMono.ttf"},
    };
    for (int run = 0; run < 2; ++run)
    {
        NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
        std::vector<std::wstring> files;
        for (const auto& n : fx.linked)
            files.push_back(fx.Path(n));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(0, fonts->InitFromFileList(files, 3));
        for (const Case& c : cases)
        {
            CFontRequest q;
            q.m_wsName = c.name;
            if (c.bold >= 0) q.m_bBold = c.bold;
            if (c.italic >= 0) q.m_bItalic = c.italic;
            CFontFaceRecord* r = fonts->GetFontList()->FindBestFont(&q, c.dictionary);
            ASSERT_NE(nullptr, r);
            EXPECT_EQ(fx.Path(c.file), r->m_wsPath) << "run " << run << ": " << c.name;
        }
        fonts->Release();
    }
}
