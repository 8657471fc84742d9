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
#include <string>

#include "fuzz/fuzz_graphics_support.h"
#include "graphics/svg/SvgTransformer.h"
#include "platform/bedrock/Unicode.h"
#include "platform/imagecodecs/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    NSImageCodecs::SetMaxPixels(1u << 22);
    const std::wstring text = NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(data), size);
    CSVGTransformer svg;
    svg.SetFontManager(fuzz_graphics::FontManager());
    if (!svg.Load(text)) return 0;
    (void)svg.get_Width();
    (void)svg.get_Height();
    (void)svg.get_Metrics();

    fuzz_graphics::CSmallPage page;
    (void)svg.Draw(page.renderer, 0, 0, page.kWidthMm, page.kHeightMm);
    return 0;
}
