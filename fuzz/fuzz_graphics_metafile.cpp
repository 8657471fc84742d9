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

#include "fuzz/fuzz_graphics_support.h"
#include "graphics/metafile/EmfFile.h"
#include "graphics/metafile/MetaFileRenderer.h"
#include "graphics/metafile/SvmFile.h"
#include "graphics/metafile/WmfFile.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace
{
    void Play(MetaFile::IMetaFileBase& player, const uint8_t* data, size_t size)
    {
        player.SetFontManager(fuzz_graphics::FontManager());
        if (!player.OpenFromBuffer(data, size)) return;
        player.PlayMetaFile();
        const bool loaded = !player.CheckError();
        player.ClearFile();
        if (!loaded) return;

        {
            fuzz_graphics::CSmallPage page;
            player.Rewind();
            MetaFile::CMetaFileRenderer device(&player, page.renderer, 0, 0, page.kWidthMm, page.kHeightMm);
            player.SetOutputDevice(&device);
            player.PlayMetaFile();
            player.SetOutputDevice(nullptr);
        }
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
