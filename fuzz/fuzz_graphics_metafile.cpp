// Fuzzes the metafile players (WMF, EMF, StarView): each takes the bytes, plays
// them silently as a load does, and when that succeeds plays them again onto
// a small raster canvas through the output device, with fonts. Seed it with
// the corpus metafiles (the graphics tests gather them in
// <build>/vector_fixtures/metafiles, with StarView files in .../svm):
//
//   fuzz_graphics_metafile -max_len=1000000 SEEDS <build>/vector_fixtures/metafiles <build>/vector_fixtures/svm
//
// Invariants: no fault (with the sanitizers), and no temporary file left.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/metafile/EmfFile.h"
#include "graphics/metafile/MetaFileRenderer.h"
#include "graphics/metafile/SvmFile.h"
#include "graphics/metafile/WmfFile.h"
#include "graphics/renderer/GraphicsRenderer.h"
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

    void Play(MetaFile::IMetaFileBase& player, const uint8_t* data, size_t size)
    {
        player.SetFontManager(FontManager());
        if (!player.OpenFromBuffer(data, size)) return;
        player.PlayMetaFile();
        const bool loaded = !player.CheckError();
        player.ClearFile();
        if (!loaded) return;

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
        player.Rewind();
        {
            MetaFile::CMetaFileRenderer device(&player, renderer, 0, 0, w * 25.4 / 96, h * 25.4 / 96);
            player.SetOutputDevice(&device);
            player.PlayMetaFile();
            player.SetOutputDevice(nullptr);
        }
        renderer->Release();
        player.CloseFile();
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    NSImageCodecs::SetMaxPixels(1u << 22);
    {
        MetaFile::CWmfFile wmf;
        Play(wmf, data, size);
    }
    {
        MetaFile::CEmfFile emf;
        Play(emf, data, size);
    }
    {
        MetaFile::CSvmFile svm;
        Play(svm, data, size);
    }
    return 0;
}
