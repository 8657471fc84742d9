// Fuzzes the SVG reader and painter: the bytes as UTF-8 text are loaded as an
// SVG document and, when that succeeds, drawn onto a small raster canvas with
// fonts. Seed it with SVG files (the graphics tests keep LibreOffice's SVG
// exports of the corpus metafiles in <build>/vector_fixtures/lo):
//
//   fuzz_graphics_svg -max_len=1000000 SEEDS <build>/vector_fixtures/lo
//
// Invariants: no fault (with the sanitizers), and no temporary file left.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "graphics/svg/SvgTransformer.h"
#include "platform/bedrock/Unicode.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace
{
    NSFonts::IApplicationFonts* Fonts()
    {
        static NSFonts::IApplicationFonts* fonts = []
        {
            NSFonts::IApplicationFonts* f = NSFonts::NSApplication::Create();
            f->InitFromFolder(L"/usr/share/fonts/truetype/dejavu", false);
            return f;
        }();
        return fonts;
    }

    NSFonts::IFontManager* FontManager()
    {
        static NSFonts::IFontManager* manager = []
        {
            NSFonts::IFontManager* m = Fonts()->CreateFontManager();
            NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
            cache->AttachStreams(Fonts()->GetFontStreams());
            m->SetOwnerCache(cache);
            return m;
        }();
        return manager;
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    NSImageCodecs::SetMaxPixels(1u << 22);
    const std::wstring text = NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(data), size);
    CSVGTransformer svg;
    svg.SetFontManager(FontManager());
    if (!svg.Load(text)) return 0;
    (void)svg.get_Width();
    (void)svg.get_Height();
    (void)svg.get_Metrics();

    const int w = 64, h = 48;
    unsigned char* pixels = new unsigned char[w * h * 4];
    std::memset(pixels, 255, w * h * 4);
    CBgraFrame frame;
    frame.put_Data(pixels);
    frame.put_Width(w);
    frame.put_Height(h);
    frame.put_Stride(-4 * w);
    CGraphicsRenderer* renderer = new CGraphicsRenderer();
    renderer->AttachFontManager(FontManager());
    renderer->BindToFrame(&frame);
    renderer->put_Width(w * 25.4 / 96);
    renderer->put_Height(h * 25.4 / 96);
    (void)svg.Draw(renderer, 0, 0, w * 25.4 / 96, h * 25.4 / 96);
    renderer->Release();
    return 0;
}
