// The font catalogue file "font_selection.bin" from fuzz bytes: read from a
// buffer, and (for every fourth input) through the start-up path that reads
// it from a folder; then the range table on its own, selection over what was
// read, and writing the list out again.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_graphics_support.h"
#include "graphics/fonts/FontList.h"
#include "graphics/fonts/Fonts.h"

namespace
{
    std::string TempFolder()
    {
        const char* dir = std::getenv("TMPDIR");
        std::string t = std::string(dir && *dir ? dir : "/tmp") + "/fuzz_graphics_catalogue_XXXXXX";
        if (!mkdtemp(t.data())) return std::string();
        return t;
    }

    void Exercise(CApplicationFonts& fonts)
    {
        CFontRequest q;
        q.m_wsName = std::wstring(L"Arial Bold");
        q.m_nCharset = 204;
        fonts.List().FindBestFont(&q, true);
        for (int32_t code : {0x41, 0x416, 0x4E2D, 0x1F600, -1, 0x7FFFFFFF})
            fonts.RangeFontName(code);
        uint8_t* out = nullptr;
        int32_t outSize = 0;
        fonts.List().SerializeToBuffer(&out, &outSize, L"/x", true, 1);
        delete[] out;
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CApplicationFonts fonts;
        (void)fonts.List().LoadSelectionBuffer(data, size, L"/fonts");
        Exercise(fonts);
    }
    {
        CApplicationFonts fonts;
        fonts.LoadFontListTail(data, static_cast<int64_t>(size));
        Exercise(fonts);
    }
    if (size > 0 && (data[0] & 3) == 0)
    {
        const std::string folder = TempFolder();
        if (folder.empty()) return 0;
        const std::string file = folder + "/font_selection.bin";
        if (!fuzz_graphics::WriteBytes(file, data, size)) return 0;
        {
            CApplicationFonts fonts;
            // A damaged catalogue falls back to scanning the folder (which holds
            // only the catalogue itself).
            fonts.InitFromFolder(std::wstring(folder.begin(), folder.end()), true);
            Exercise(fonts);
        }
        std::remove(file.c_str());
        rmdir(folder.c_str());
    }
    return 0;
}
