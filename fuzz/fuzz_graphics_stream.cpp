// Plays fuzz bytes as a page-command stream: onto a raster renderer bound to
// a small fixed page, through the page scan, and through the raster page
// output at a fixed small raster size (the page sizes in the stream then only
// scale the drawing). Inline images become temporary files in a folder of
// the run, removed again.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "graphics/renderer/MetafileToRenderer.h"
#include "graphics/renderer/MetafileToRendererRaster.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace
{
    NSFonts::IApplicationFonts* Fonts()
    {
        static NSFonts::IApplicationFonts* fonts = []
        {
            NSFonts::IApplicationFonts* f = NSFonts::NSApplication::Create();
            std::vector<std::wstring> files{L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            L"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
            (void)f->InitFromFileList(files, 3);
            return f;
        }();
        return fonts;
    }

    std::string TempFolder()
    {
        const char* dir = std::getenv("TMPDIR");
        std::string t = std::string(dir && *dir ? dir : "/tmp") + "/fuzz_graphics_stream_XXXXXX";
        if (!mkdtemp(t.data())) return std::string();
        return t;
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    NSImageCodecs::SetMaxPixels(1u << 20);
    const int32_t length = static_cast<int32_t>(size);
    const std::string folder = TempFolder();
    if (folder.empty()) return 0;
    const std::wstring wfolder(folder.begin(), folder.end());

    NSWebdeskBinToPdf::ScanPages(data, length);
    {
        const int W = 48, H = 40;
        std::vector<uint8_t> buf(static_cast<size_t>(W) * H * 4, 255);
        CGraphicsRenderer* r = new CGraphicsRenderer();
        r->put_Width(12.7);
        r->put_Height(10.6);
        r->BindToTopDownBuffer(buf.data(), 0, 0, W, H, W, H);
        {
            NSWebdeskBinToPdf::CMetafileToRenderterRaster conv(r);
            conv.SetTempDir(wfolder);
            conv.SetHtmlPlace(wfolder);
            conv.InitPicker(Fonts());
            NSWebdeskBinToPdf::ConvertBufferToRenderer(data, length, &conv);
        }
        r->Release();
    }
    {
        NSWebdeskBinToPdf::CMetafileToRenderterRaster conv;
        conv.SetApplication(Fonts());
        conv.SetTempDir(wfolder);
        conv.SetHtmlPlace(wfolder);
        conv.SetSaveType(0);
        conv.SetRasterW(40);
        conv.SetRasterH(30);
        conv.SetIsOnlyFirst(NSWebdeskBinToPdf::ScanPages(data, length).size() > 4);
        conv.SetFileName(wfolder + L"/page.png");
        (void)conv.ConvertBuffer(data, length);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
