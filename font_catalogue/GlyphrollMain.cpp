#include "font_catalogue/GlyphrollMain.h"

#include "font_catalogue/FontCatalogueGenerator.h"
#include "font_catalogue/GlyphrollOptions.h"
#include "graphics/fonts/Fonts.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Log.h"

int RunGlyphroll(const std::vector<std::wstring>& args)
{
    CGlyphrollOptions options = ParseGlyphrollOptions(args);
    if (!options.error.empty())
    {
        NSLog::Print(L"glyphroll: " + options.error);
        return 1;
    }

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    std::vector<std::wstring> files;
    if (options.useSystem) files = fonts->GetSystemFontFiles();
    for (const std::wstring& folder : options.inputs)
        NSDirectory::GetFiles2(folder, files, true);
    if (const int32_t error = fonts->InitFromFileList(files, options.fontFormat); error != 0)
    {
        // Without the font library no catalogue can be made: writing an empty
        // one would pass for a machine without fonts.
        NSLog::Print(L"glyphroll: couldn't read the fonts (font library error " + std::to_wstring(error) + L")");
        fonts->Release();
        return 2;
    }

    NSCommon::CFontCatalogueGenerator generator(fonts);
    generator.m_webKey = options.webKey;
    NSCommon::CGeneratorPaths paths;
    paths.allFonts = options.allFonts;
    paths.allFontsWeb = options.allFontsWeb;
    paths.images = options.images;
    paths.selection = options.selection;
    paths.outputWeb = options.outputWeb;
    const bool written = generator.Run(paths);
    fonts->Release();
    return written ? 0 : 2;
}
