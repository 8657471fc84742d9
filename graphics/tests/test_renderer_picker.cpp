// The page-command player's font picker: a one-character text whose character
// the chosen font lacks is drawn in the face that the catalogue's range table
// names for that character, and the renderer's font is put back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/MetafileToRenderer.h"
#include "platform/bedrock/MemoryUtils.h"
#include "fonts_test_support.h"
#include "renderer_test_support.h"

using namespace renderer_test;

namespace
{

    const char16_t kKing = 0x2654;  // in DejaVu Sans, not in Liberation Sans

    // Records the font in force at every text drawn (and draws it).
    class TextRecorder : public CGraphicsRenderer
    {
    public:
        struct Drawn
        {
            std::wstring text, font;
            int style;
        };
        std::vector<Drawn> drawn;
        int CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                            const double& h) override
        {
            Drawn d{text, L"", -1};
            get_FontName(&d.font);
            get_FontStyle(&d.style);
            drawn.push_back(d);
            return CGraphicsRenderer::CommandDrawText(text, x, y, w, h);
        }
    };

    class Converter : public IMetafileToRenderter
    {
    public:
        explicit Converter(IRenderer* r) : IMetafileToRenderter(r) {}
        std::wstring GetImagePath(const std::wstring& ref) override { return ref; }
    };

    // A catalogue scanned from Liberation Sans and DejaVu Sans (regular and bold),
    // with a range table that sends the Miscellaneous Symbols to DejaVu Sans and
    // the Dingbats (which neither face of Liberation Sans has) to Liberation Sans.
    struct PickerFixture
    {
        fonts_test::CFontFixture fx{{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                     "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}};
        NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
        // The same faces without a range table: the pages draw through a manager of
        // this catalogue, so that only the picker can bring in another face.
        NSFonts::IApplicationFonts* plain = NSFonts::NSApplication::Create();
        NSFonts::IFontManager* manager = nullptr;

        PickerFixture()
        {
            fonts->InitFromFolder(fx.Folder(), false);
            plain->InitFromFolder(fx.Folder(), false);
            NSMemoryUtils::CByteBuilder table;
            table.WriteInt(2);
            table.WriteStringUTF8(L"DejaVu Sans");
            table.WriteInt(0x2600);
            table.WriteInt(0x26FF);
            table.WriteStringUTF8(L"Liberation Sans");
            table.WriteInt(0x2700);
            table.WriteInt(0x27BF);
            fonts->LoadFontListTail(table.GetData(), static_cast<int64_t>(table.GetCurSize()));
            manager = plain->CreateFontManager();
            NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
            cache->AttachStreams(plain->GetFontStreams());
            manager->SetOwnerCache(cache);
        }
        ~PickerFixture()
        {
            if (manager) manager->Release();
            plain->Release();
            fonts->Release();
        }
        PickerFixture(const PickerFixture&) = delete;
        PickerFixture& operator=(const PickerFixture&) = delete;
    };

    Stream TextRecord(const std::u16string& font, int style, const std::u16string& text)
    {
        Stream s;
        s.Op(41).Str(font).Op(42).Len(36).Op(43).I32(style).Op(80).Str(text).Len(5).Len(30);
        return s;
    }

}  // namespace

TEST(GraphicsRendererPicker, OneMissingCharacterIsDrawnInTheRangeFont)
{
    PickerFixture f;
    REQUIRE_FONTS(f.fx, 4);
    struct
    {
        std::u16string font;
        int style;
        std::u16string text;
        const wchar_t* drawnIn;
        int drawnStyle;
    } cases[] = {
        {u"Liberation Sans", 0, std::u16string(1, kKing), L"DejaVu Sans", 0},
        // The style follows the face that the catalogue gives for the request.
        {u"Liberation Sans", 1, std::u16string(1, kKing), L"DejaVu Sans", 1},
        // The chosen font has the character.
        {u"Liberation Sans", 0, u"A", L"Liberation Sans", 0},
        // Not one character: no picking.
        {u"Liberation Sans", 0, std::u16string(2, kKing), L"Liberation Sans", 0},
        // No range holds the character.
        {u"Liberation Sans", 0, u"\u2B1B", L"Liberation Sans", 0},
        // The range names the font itself.
        {u"Liberation Sans", 0, u"\u2701", L"Liberation Sans", 0},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index++);
        TextRecorder* r = new TextRecorder();
        r->AttachFontManager(f.manager);
        {
            Converter conv(r);
            conv.InitPicker(f.fonts);
            Stream s = TextRecord(c.font, c.style, c.text);
            EXPECT_TRUE(NSWebdeskBinToPdf::ConvertBufferToRenderer(s.b.data(), s.Size(), &conv));
        }
        ASSERT_EQ(1u, r->drawn.size());
        EXPECT_EQ(c.drawnIn, r->drawn[0].font);
        EXPECT_EQ(c.drawnStyle, r->drawn[0].style);
        // The renderer's font is the stream's again after the record.
        std::wstring name;
        int style = -1;
        r->get_FontName(&name);
        r->get_FontStyle(&style);
        EXPECT_EQ(std::wstring(c.font.begin(), c.font.end()), name);
        EXPECT_EQ(c.style, style);
        r->Release();
    }
}

TEST(GraphicsRendererPicker, FallbackGlyphMatchesTheRangeFontsOwnDrawing)
{
    PickerFixture f;
    REQUIRE_FONTS(f.fx, 4);
    // Plays one text record on a white 50 x 50 mm page of 200 x 200 pixels.
    auto render = [&f](const std::u16string& font, bool picker)
    {
        Page pg(200, 200, 50, 50);
        pg.r->AttachFontManager(f.manager);
        Converter conv(pg.r);
        if (picker) conv.InitPicker(f.fonts);
        Stream s = TextRecord(font, 0, std::u16string(1, kKing));
        EXPECT_TRUE(NSWebdeskBinToPdf::ConvertBufferToRenderer(s.b.data(), s.Size(), &conv));
        return pg.buf;
    };
    std::vector<uint8_t> picked = render(u"Liberation Sans", true);
    std::vector<uint8_t> direct = render(u"DejaVu Sans", false);
    std::vector<uint8_t> missing = render(u"Liberation Sans", false);
    std::vector<uint8_t> white(picked.size(), 255);
    EXPECT_NE(white, direct) << "the glyph was not drawn";
    EXPECT_EQ(direct, picked);
    EXPECT_NE(missing, picked) << "Liberation Sans drew the character itself";
}
