// A font file from fuzz bytes: the catalogue scan of the file (every face),
// then the font manager opening face 0, laying text out with outlines,
// bitmaps and metrics, kerning and the face's own table reads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_graphics_support.h"
#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontList.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/Fonts.h"

namespace
{
    struct CNullPath : NSFonts::ISimpleGraphicsPath
    {
        int n = 0;
        bool _MoveTo(double, double) override { return ++n; }
        bool _LineTo(double, double) override { return ++n; }
        bool _CurveTo(double, double, double, double, double, double) override { return ++n; }
        bool _Close() override { return ++n; }
    };
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz_graphics::TempPath("fuzz_graphics_font", ".ttf");
    if (!fuzz_graphics::WriteBytes(path, data, size)) return 0;
    const std::wstring wpath(path.begin(), path.end());

    auto* fonts = static_cast<CApplicationFonts*>(NSFonts::NSApplication::Create());
    std::vector<std::wstring> files{wpath};
    (void)fonts->InitFromFileList(files, 3);
    size_t faces = fonts->List().GetFaceRecords().size();
    auto* manager = static_cast<CFontManager*>(fonts->CreateFontManager());
    if (faces > 0 && manager->SelectFontByName(fonts->List().GetFaceRecords()[0]->m_wsName, 11, 3, 96, 96))
    {
        manager->LayoutText(L"Wa\u00e9\u0416\u4e2d\U0001F600 fi", 0, 0);
        CNullPath sink;
        manager->GetRunOutline(&sink);
        manager->MeasureRun();
        manager->MeasureGlyphBoxes();
        manager->SetDeviceMatrix(1, 0.3, -0.2, 1, 0, 0);
        manager->LayoutText(L"Ag", 1, 1);
        PlacedGlyph* g = nullptr;
        float x = 0, y = 0;
        while (manager->NextPlacedGlyph(g, x, y))
        {
        }
        manager->GetPairKerning(1, 2);
        float ux1, uy1, ux2, uy2, ut;
        manager->GetUnderlineLine(ux1, uy1, ux2, uy2, ut);
        manager->FindGlyphByName(L"A");
        if (CFontFile* font = manager->GetCurrentFontFile())
        {
            uint8_t panose[10];
            font->ReadPanose(panose);
            font->IsMonospaced();
            font->HasSymbolEncoding(true);
            font->TestOs2RangeBit(5, 0);
            font->GetFaceStyleName();
            int32_t cm = 0;
            font->MapCodeToGlyph(0xF041, cm);
            font->GetGlyphAdvance(3);
        }
        manager->LayoutGlyphIndex(7, 0, 0);
        manager->GetRunOutline(&sink);
    }
    manager->Release();
    fonts->Release();
    std::remove(path.c_str());
    return 0;
}
