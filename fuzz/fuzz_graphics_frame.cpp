// Image format detection on fuzz bytes (every buffer test and the extension
// guess), then the drawing core's frame decoding the same bytes from a file
// with the detected type, and a small resize of what it decoded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_graphics_support.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "platform/imagecodecs/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NSImageCodecs::SetMaxPixels(1u << 22);
    const unsigned long n = static_cast<unsigned long>(size);
    {
        CImageFileFormatChecker c;
        c.isBmpFile(data, n);
        c.eFileType = 0;
        c.isEmfFile(data, n);
        c.eFileType = 0;
        c.isGifFile(data, n);
        c.eFileType = 0;
        c.isIcoFile(data, n);
        c.eFileType = 0;
        c.isJ2kFile(data, n);
        c.eFileType = 0;
        c.isJp2File(data, n);
        c.eFileType = 0;
        c.isJpgFile(data, n);
        c.eFileType = 0;
        c.isMj2File(data, n);
        c.eFileType = 0;
        c.isPcxFile(data, n);
        c.eFileType = 0;
        c.isPgxFile(data, n);
        c.eFileType = 0;
        c.isPngFile(data, n);
        c.eFileType = 0;
        c.isPsdFile(data, n);
        c.eFileType = 0;
        c.isRasFile(data, n);
        c.eFileType = 0;
        c.isSfwFile(data, n);
        c.eFileType = 0;
        c.isSvgFile(data, n);
        c.eFileType = 0;
        c.isSvmFile(data, n);
        c.eFileType = 0;
        c.isSwfFile(data, n);
        c.eFileType = 0;
        c.isTgaFile(data, n);
        c.eFileType = 0;
        c.isTiffFile(data, n);
        c.eFileType = 0;
        c.isWbFile(data, n);
        c.eFileType = 0;
        c.isWmfFile(data, n);
        c.eFileType = 0;
        c.DetectFormatByData(data, static_cast<int>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size));
    }
    static const std::string path = fuzz_graphics::TempPath("fuzz_graphics_frame");
    if (!fuzz_graphics::WriteBytes(path, data, size)) return 0;
    const std::wstring wpath(path.begin(), path.end());
    {
        CImageFileFormatChecker checker(wpath);
        CBgraFrame frame;
        if (frame.OpenFile(wpath, 0)) (void)frame.Resize(5, 3);
    }
    std::remove(path.c_str());
    return 0;
}
