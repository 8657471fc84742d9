#pragma once
// What the graphics harnesses share: a scratch file for the fuzz bytes, the
// DejaVu fonts with one font manager for the whole run, and a small raster
// page to draw on.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/GraphicsRenderer.h"

namespace fuzz_graphics
{

    // A path in the temporary folder, private to this process: name, the
    // process id, then the suffix.
    inline std::string TempPath(const std::string& name, const std::string& suffix = std::string())
    {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/" + name + "_" + std::to_string(getpid()) + suffix;
    }

    // The bytes as the whole content of the file; false when it cannot be opened.
    inline bool WriteBytes(const std::string& path, const uint8_t* data, size_t size)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
        return true;
    }

    // A font manager over the DejaVu fonts, made once for the run.
    inline NSFonts::IFontManager* FontManager()
    {
        static NSFonts::IApplicationFonts* fonts = []
        {
            NSFonts::IApplicationFonts* f = NSFonts::NSApplication::Create();
            f->InitFromFolder(L"/usr/share/fonts/truetype/dejavu", false);
            return f;
        }();
        static NSFonts::IFontManager* manager = []
        {
            NSFonts::IFontManager* m = fonts->CreateFontManager();
            NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
            cache->AttachStreams(fonts->GetFontStreams());
            m->SetOwnerCache(cache);
            return m;
        }();
        return manager;
    }

    // A white 64 x 48 page at 96 dpi and a renderer bound to it, with the fonts.
    struct CSmallPage
    {
        static constexpr int kWidth = 64;
        static constexpr int kHeight = 48;
        static constexpr double kWidthMm = kWidth * 25.4 / 96;
        static constexpr double kHeightMm = kHeight * 25.4 / 96;

        CSmallPage()
        {
            unsigned char* pixels = new unsigned char[kWidth * kHeight * 4];
            std::memset(pixels, 255, kWidth * kHeight * 4);
            frame.put_Data(pixels);
            frame.put_Width(kWidth);
            frame.put_Height(kHeight);
            frame.put_Stride(-4 * kWidth);
            renderer = new CGraphicsRenderer();
            renderer->AttachFontManager(FontManager());
            renderer->BindToFrame(&frame);
            renderer->put_Width(kWidthMm);
            renderer->put_Height(kHeightMm);
        }
        ~CSmallPage() { renderer->Release(); }
        CSmallPage(const CSmallPage&) = delete;
        CSmallPage& operator=(const CSmallPage&) = delete;

        CBgraFrame frame;
        CGraphicsRenderer* renderer = nullptr;
    };

}  // namespace fuzz_graphics
