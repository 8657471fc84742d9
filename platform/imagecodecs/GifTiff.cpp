// GIF through giflib (first frame), TIFF through libtiff (first page).
#include <algorithm>
#include <cstring>
#include <map>

#include <gif_lib.h>
#include <tiffio.h>

#include "platform/imagecodecs/CodecsInternal.h"
#include "platform/bedrock/LazyLibrary.h"

namespace NSImageCodecs
{
    // ---------------------------------------------------------------- GIF

    namespace
    {
// clang-format off
#define TX_GIF_FUNCTIONS(X) \
    X(DGifCloseFile) \
    X(DGifExtensionToGCB) \
    X(DGifGetExtension) \
    X(DGifGetExtensionNext) \
    X(DGifGetImageDesc) \
    X(DGifGetLine) \
    X(DGifGetRecordType) \
    X(DGifOpen) \
    X(EGifCloseFile) \
    X(EGifOpen) \
    X(EGifPutExtension) \
    X(EGifPutImageDesc) \
    X(EGifPutLine) \
    X(EGifPutScreenDesc) \
    X(EGifSetGifVersion) \
    X(GifFreeMapObject) \
    X(GifMakeMapObject)
        // clang-format on
        TX_LAZY_LIBRARY(CGifApi, GifApi, TX_GIF_SONAME, TX_GIF_FUNCTIONS)
#undef TX_GIF_FUNCTIONS

        // Used only after the caller found the library.
        const CGifApi& Gif() { return *GifApi(); }

        struct CMemoryIn
        {
            const uint8_t* data;
            size_t size;
            size_t pos;
        };

        int GifRead(GifFileType* gif, GifByteType* buffer, int count)
        {
            CMemoryIn* in = static_cast<CMemoryIn*>(gif->UserData);
            if (count <= 0) return 0;
            size_t n = in->size - in->pos;
            if (n > size_t(count)) n = size_t(count);
            std::memcpy(buffer, in->data + in->pos, n);
            in->pos += n;
            return int(n);
        }

        int GifWrite(GifFileType* gif, const GifByteType* buffer, int count)
        {
            auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
            if (count > 0) out->insert(out->end(), buffer, buffer + count);
            return count;
        }

        bool GifFail(GifFileType* gif, CImage& image, const char* what)
        {
            int error = 0;
            Gif().DGifCloseFile(gif, &error);
            image.Destroy();
            image.SetLastError(std::string("GIF: ") + what);
            return false;
        }
    }

    bool DecodeGif(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 6 || std::memcmp(data, "GIF8", 4) != 0)
        {
            image.SetLastError("GIF: no signature");
            return false;
        }
        if (!GifApi())
        {
            image.SetLastError("GIF: the codec library is not available");
            return false;
        }
        CMemoryIn in{data, size, 0};
        int error = 0;
        GifFileType* gif = Gif().DGifOpen(&in, GifRead, &error);
        if (!gif)
        {
            image.SetLastError("GIF: bad header");
            return false;
        }
        int transparent = -1;
        for (;;)
        {
            GifRecordType record;
            if (Gif().DGifGetRecordType(gif, &record) == GIF_ERROR) return GifFail(gif, image, "damaged data");
            if (record == TERMINATE_RECORD_TYPE) return GifFail(gif, image, "no image");
            if (record == EXTENSION_RECORD_TYPE)
            {
                int code = 0;
                GifByteType* ext = nullptr;
                if (Gif().DGifGetExtension(gif, &code, &ext) == GIF_ERROR)
                    return GifFail(gif, image, "damaged extension");
                if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
                {
                    GraphicsControlBlock gcb;
                    if (Gif().DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
                }
                while (ext)
                {
                    if (Gif().DGifGetExtensionNext(gif, &ext) == GIF_ERROR)
                        return GifFail(gif, image, "damaged extension");
                }
                continue;
            }
            if (record != IMAGE_DESC_RECORD_TYPE) continue;
            if (Gif().DGifGetImageDesc(gif) == GIF_ERROR) return GifFail(gif, image, "damaged image descriptor");
            const GifImageDesc& desc = gif->Image;
            uint32_t screenW = gif->SWidth > 0 ? uint32_t(gif->SWidth) : 0;
            uint32_t screenH = gif->SHeight > 0 ? uint32_t(gif->SHeight) : 0;
            if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0)
                return GifFail(gif, image, "bad image size");
            // A frame larger than the declared screen widens the picture.
            if (uint64_t(desc.Left) + uint64_t(desc.Width) > screenW) screenW = uint32_t(desc.Left + desc.Width);
            if (uint64_t(desc.Top) + uint64_t(desc.Height) > screenH) screenH = uint32_t(desc.Top + desc.Height);
            if (!SizeAllowed(screenW, screenH)) return GifFail(gif, image, "image size out of range");
            const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            if (!image.Create(screenW, screenH, 8)) return GifFail(gif, image, "out of memory");
            auto& palette = image.Palette();
            if (map && map->ColorCount > 0 && map->Colors)
            {
                const int count = map->ColorCount > 256 ? 256 : map->ColorCount;
                palette.resize(size_t(count));
                for (int i = 0; i < count; ++i)
                {
                    palette[size_t(i)].r = map->Colors[i].Red;
                    palette[size_t(i)].g = map->Colors[i].Green;
                    palette[size_t(i)].b = map->Colors[i].Blue;
                    palette[size_t(i)].a = 0;
                }
            }
            else
            {
                palette.resize(2);
                palette[1].r = palette[1].g = palette[1].b = 255;
            }
            if (transparent >= 0 && size_t(transparent) < palette.size())
                image.SetTransparentIndex(transparent);
            else
                transparent = -1;
            // Area outside the frame: transparent, else the background colour.
            const int fill = transparent >= 0
                                 ? transparent
                                 : (size_t(gif->SBackGroundColor) < palette.size() ? gif->SBackGroundColor : 0);
            for (uint32_t y = 0; y < screenH; ++y)
                std::memset(image.GetRow(y), fill, screenW);

            std::vector<GifPixelType> line(size_t(desc.Width));
            const int height = desc.Height;
            auto readRow = [&](int row) -> bool
            {
                if (Gif().DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
                const uint32_t y = uint32_t(desc.Top + row);
                uint8_t* dst = image.GetRow(screenH - 1 - y) + desc.Left;
                for (int x = 0; x < desc.Width; ++x)
                    dst[x] = size_t(line[size_t(x)]) < palette.size() ? line[size_t(x)] : 0;
                return true;
            };
            if (desc.Interlace)
            {
                static const int offsets[4] = {0, 4, 2, 1};
                static const int steps[4] = {8, 8, 4, 2};
                for (int pass = 0; pass < 4; ++pass)
                    for (int row = offsets[pass]; row < height; row += steps[pass])
                        if (!readRow(row)) return GifFail(gif, image, "damaged image data");
            }
            else
            {
                for (int row = 0; row < height; ++row)
                    if (!readRow(row)) return GifFail(gif, image, "damaged image data");
            }
            Gif().DGifCloseFile(gif, &error);
            return true;
        }
    }

    namespace
    {
        // Builds an 8-bit palette image for GIF: the source's own palette, its
        // exact colours when there are at most 256 (255 with transparency),
        // else a 6 x 7 x 6 colour cube.
        bool ToIndexed(const CImage& source, std::vector<uint8_t>& indices, std::vector<GifColorType>& colours,
                       int& transparent)
        {
            const uint32_t w = source.GetWidth(), h = source.GetHeight();
            indices.assign(size_t(w) * h, 0);
            transparent = -1;
            if (source.GetBpp() <= 8 && !source.HasAlpha())
            {
                const size_t count =
                    source.Palette().empty() ? (size_t(1) << source.GetBpp()) : source.Palette().size();
                colours.resize(count);
                for (size_t i = 0; i < count; ++i)
                {
                    if (source.Palette().empty())
                        colours[i].Red = colours[i].Green = colours[i].Blue = uint8_t(i * 255 / (count - 1));
                    else
                    {
                        colours[i].Red = source.Palette()[i].r;
                        colours[i].Green = source.Palette()[i].g;
                        colours[i].Blue = source.Palette()[i].b;
                    }
                }
                for (uint32_t y = 0; y < h; ++y)
                    for (uint32_t x = 0; x < w; ++x)
                    {
                        const uint8_t* row = source.GetRow(h - 1 - y);
                        const uint32_t index = PaletteIndexAt(row, source.GetBpp(), x);
                        indices[size_t(y) * w + x] = uint8_t(index < count ? index : 0);
                    }
                if (source.GetTransparentIndex() >= 0) transparent = source.GetTransparentIndex();
                return true;
            }
            // Exact colours first: at most 256, or 255 beside a transparent entry.
            bool anyTransparent = false;
            std::map<uint32_t, uint8_t> exact;
            bool fits = true;
            for (uint32_t y = 0; y < h && fits; ++y)
                for (uint32_t x = 0; x < w && fits; ++x)
                {
                    uint8_t px[4];
                    GetPixel(source, x, y, px);
                    if (px[3] < 128)
                    {
                        anyTransparent = true;
                        fits = exact.size() <= 255;
                        continue;
                    }
                    const uint32_t key = (uint32_t(px[2]) << 16) | (uint32_t(px[1]) << 8) | px[0];
                    if (exact.find(key) == exact.end())
                    {
                        if (exact.size() >= (anyTransparent ? 255u : 256u))
                            fits = false;
                        else
                            exact.emplace(key, uint8_t(exact.size()));
                    }
                }
            colours.clear();
            if (fits)
            {
                colours.resize(exact.size());
                for (const auto& [key, index] : exact)
                {
                    colours[index].Red = uint8_t(key >> 16);
                    colours[index].Green = uint8_t(key >> 8);
                    colours[index].Blue = uint8_t(key);
                }
            }
            else
            {
                for (int r = 0; r < 6; ++r)
                    for (int g = 0; g < 7; ++g)
                        for (int b = 0; b < 6; ++b)
                            colours.push_back(GifColorType{uint8_t(r * 51), uint8_t(g * 255 / 6), uint8_t(b * 51)});
            }
            if (anyTransparent)
            {
                transparent = int(colours.size());
                colours.push_back(GifColorType{0, 0, 0});
            }
            for (uint32_t y = 0; y < h; ++y)
                for (uint32_t x = 0; x < w; ++x)
                {
                    uint8_t px[4];
                    GetPixel(source, x, h - 1 - y, px);
                    uint8_t index;
                    if (px[3] < 128 && anyTransparent)
                        index = uint8_t(transparent);
                    else if (fits)
                        index = exact[(uint32_t(px[2]) << 16) | (uint32_t(px[1]) << 8) | px[0]];
                    else
                        index = uint8_t(((px[2] + 25) / 51) * 42 + ((px[1] * 6 + 127) / 255) * 6 + (px[0] + 25) / 51);
                    indices[size_t(y) * w + x] = index;
                }
            return true;
        }
    }

    bool EncodeGif(const CImage& source, std::vector<uint8_t>& out)
    {
        if (!GifApi())
        {
            source.SetLastError("GIF: the codec library is not available");
            return false;
        }
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        if (w > 65535 || h > 65535)
        {
            source.SetLastError("GIF: image too large");
            return false;
        }
        std::vector<uint8_t> indices;
        std::vector<GifColorType> colours;
        int transparent = -1;
        if (!ToIndexed(source, indices, colours, transparent)) return false;
        if (colours.empty()) colours.push_back(GifColorType{0, 0, 0});
        int mapSize = 2;
        while (size_t(mapSize) < colours.size())
            mapSize *= 2;
        colours.resize(size_t(mapSize), GifColorType{0, 0, 0});
        ColorMapObject* map = Gif().GifMakeMapObject(mapSize, colours.data());
        if (!map) return false;
        int error = 0;
        out.clear();
        GifFileType* gif = Gif().EGifOpen(&out, GifWrite, &error);
        if (!gif)
        {
            Gif().GifFreeMapObject(map);
            return false;
        }
        Gif().EGifSetGifVersion(gif, transparent >= 0);
        bool ok = Gif().EGifPutScreenDesc(gif, int(w), int(h), map->BitsPerPixel, 0, map) != GIF_ERROR;
        if (ok && transparent >= 0)
        {
            const GifByteType gce[4] = {0x01, 0, 0, GifByteType(transparent)};
            ok = Gif().EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce) != GIF_ERROR;
        }
        ok = ok && Gif().EGifPutImageDesc(gif, 0, 0, int(w), int(h), false, nullptr) != GIF_ERROR;
        for (uint32_t y = 0; ok && y < h; ++y)
            ok = Gif().EGifPutLine(gif, indices.data() + size_t(y) * w, int(w)) != GIF_ERROR;
        if (Gif().EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
        Gif().GifFreeMapObject(map);
        if (!ok) source.SetLastError("GIF: cannot encode");
        return ok;
    }

    // ---------------------------------------------------------------- TIFF

    namespace
    {
// clang-format off
#define TX_TIFF_FUNCTIONS(X) \
    X(TIFFClientOpenExt) \
    X(TIFFClose) \
    X(TIFFDefaultStripSize) \
    X(TIFFGetField) \
    X(TIFFGetFieldDefaulted) \
    X(TIFFOpenOptionsAlloc) \
    X(TIFFOpenOptionsFree) \
    X(TIFFOpenOptionsSetErrorHandlerExtR) \
    X(TIFFOpenOptionsSetMaxSingleMemAlloc) \
    X(TIFFOpenOptionsSetWarningHandlerExtR) \
    X(TIFFRGBAImageOK) \
    X(TIFFReadRGBAImageOriented) \
    X(TIFFSetField) \
    X(TIFFWriteScanline)
        // clang-format on
        TX_LAZY_LIBRARY(CTiffApi, TiffApi, TX_TIFF_SONAME, TX_TIFF_FUNCTIONS)
#undef TX_TIFF_FUNCTIONS

        // Used only after the caller found the library.
        const CTiffApi& Tiff() { return *TiffApi(); }

        struct CTiffMemory
        {
            const uint8_t* data = nullptr;        // reading
            std::vector<uint8_t>* out = nullptr;  // writing
            uint64_t size = 0;
            uint64_t pos = 0;
        };

        tmsize_t TiffRead(thandle_t h, void* buffer, tmsize_t count)
        {
            auto* m = static_cast<CTiffMemory*>(h);
            if (!m->data || count <= 0 || m->pos >= m->size) return 0;
            uint64_t n = m->size - m->pos;
            if (n > uint64_t(count)) n = uint64_t(count);
            std::memcpy(buffer, m->data + m->pos, size_t(n));
            m->pos += n;
            return tmsize_t(n);
        }

        tmsize_t TiffWrite(thandle_t h, void* buffer, tmsize_t count)
        {
            auto* m = static_cast<CTiffMemory*>(h);
            if (!m->out || count < 0) return 0;
            const uint64_t end = m->pos + uint64_t(count);
            if (end > m->out->size()) m->out->resize(size_t(end));
            std::memcpy(m->out->data() + m->pos, buffer, size_t(count));
            m->pos = end;
            if (m->pos > m->size) m->size = m->pos;
            return count;
        }

        toff_t TiffSeek(thandle_t h, toff_t offset, int whence)
        {
            auto* m = static_cast<CTiffMemory*>(h);
            uint64_t base = whence == SEEK_CUR ? m->pos : (whence == SEEK_END ? m->size : 0);
            const uint64_t target = base + offset;
            if (m->data && target > m->size) return toff_t(-1);
            if (target > (uint64_t(1) << 32)) return toff_t(-1);
            m->pos = target;
            return target;
        }

        int TiffClose(thandle_t) { return 0; }
        toff_t TiffSize(thandle_t h) { return static_cast<CTiffMemory*>(h)->size; }
        int TiffMap(thandle_t, void**, toff_t*) { return 0; }
        void TiffUnmap(thandle_t, void*, toff_t) {}

        int TiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

        TIFF* OpenTiff(CTiffMemory& memory, const char* mode)
        {
            TIFFOpenOptions* options = Tiff().TIFFOpenOptionsAlloc();
            if (!options) return nullptr;
            Tiff().TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
            Tiff().TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
            Tiff().TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(GetMaxPixels() * 4 + 65536));
            TIFF* tif = Tiff().TIFFClientOpenExt("memory", mode, &memory, TiffRead, TiffWrite, TiffSeek, TiffClose,
                                                 TiffSize, TiffMap, TiffUnmap, options);
            Tiff().TIFFOpenOptionsFree(options);
            return tif;
        }
    }

    bool DecodeTiff(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 8 || !((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M')))
        {
            image.SetLastError("TIFF: no signature");
            return false;
        }
        if (!TiffApi())
        {
            image.SetLastError("TIFF: the codec library is not available");
            return false;
        }
        CTiffMemory memory;
        memory.data = data;
        memory.size = size;
        TIFF* tif = OpenTiff(memory, "rm");
        if (!tif)
        {
            image.SetLastError("TIFF: bad header");
            return false;
        }
        uint32_t w = 0, h = 0;
        uint16_t photometric = 0, samples = 1, extra = 0;
        uint16_t* extraTypes = nullptr;  // filled by libtiff, not used
        Tiff().TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
        Tiff().TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
        Tiff().TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
        Tiff().TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
        Tiff().TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
        if (!SizeAllowed(w, h))
        {
            Tiff().TIFFClose(tif);
            image.SetLastError("TIFF: image size out of range");
            return false;
        }
        std::vector<uint32_t> raster;
        try
        {
            raster.resize(size_t(w) * h);
        }
        catch (const std::bad_alloc&)
        {
            Tiff().TIFFClose(tif);
            image.SetLastError("TIFF: out of memory");
            return false;
        }
        char message[1024] = {0};
        if (!Tiff().TIFFRGBAImageOK(tif, message) ||
            !Tiff().TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_BOTLEFT, 1))
        {
            Tiff().TIFFClose(tif);
            image.SetLastError("TIFF: cannot read image data");
            return false;
        }
        Tiff().TIFFClose(tif);
        const bool grey =
            (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) && samples == 1;
        const bool alpha = extra > 0;
        if (!image.Create(w, h, grey ? 8 : 24)) return false;
        if (alpha && !image.CreateAlpha()) return false;
        if (grey)
        {
            image.Palette().resize(256);
            for (int i = 0; i < 256; ++i)
            {
                auto& e = image.Palette()[size_t(i)];
                e.r = e.g = e.b = uint8_t(i);
            }
        }
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint32_t* src = raster.data() + size_t(y) * w;
            uint8_t* dst = image.GetRow(y);
            uint8_t* a = alpha ? image.GetAlpha() + size_t(y) * w : nullptr;
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint32_t p = src[x];
                if (grey)
                    dst[x] = uint8_t(TIFFGetR(p));
                else
                {
                    uint8_t r = uint8_t(TIFFGetR(p)), g = uint8_t(TIFFGetG(p)), b = uint8_t(TIFFGetB(p));
                    const uint8_t av = uint8_t(TIFFGetA(p));
                    // The RGBA reader hands out premultiplied colour: undo it.
                    if (alpha && av > 0 && av < 255)
                    {
                        r = uint8_t(std::min(255u, (uint32_t(r) * 255 + av / 2) / av));
                        g = uint8_t(std::min(255u, (uint32_t(g) * 255 + av / 2) / av));
                        b = uint8_t(std::min(255u, (uint32_t(b) * 255 + av / 2) / av));
                    }
                    dst[x * 3] = b;
                    dst[x * 3 + 1] = g;
                    dst[x * 3 + 2] = r;
                }
                if (a) a[x] = uint8_t(TIFFGetA(p));
            }
        }
        return true;
    }

    bool EncodeTiff(const CImage& source, std::vector<uint8_t>& out)
    {
        if (!TiffApi())
        {
            source.SetLastError("TIFF: the codec library is not available");
            return false;
        }
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        const bool indexed = source.GetBpp() <= 8 && !source.HasAlpha();
        CImage copy;
        const CImage* image = &source;
        if (!indexed && source.GetBpp() != 24)
        {
            copy = source;
            if (!copy.ExpandTo24()) return false;
            image = &copy;
        }
        const bool alpha = !indexed && image->HasAlpha();
        out.clear();
        CTiffMemory memory;
        memory.out = &out;
        TIFF* tif = OpenTiff(memory, "w");
        if (!tif) return false;
        const uint16_t samples = indexed ? 1 : (alpha ? 4 : 3);
        Tiff().TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
        Tiff().TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
        Tiff().TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
        Tiff().TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        Tiff().TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        Tiff().TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        Tiff().TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        Tiff().TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, Tiff().TIFFDefaultStripSize(tif, 0));
        std::vector<uint16_t> red, green, blue;
        if (indexed)
        {
            Tiff().TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
            red.assign(256, 0);
            green.assign(256, 0);
            blue.assign(256, 0);
            const size_t count = source.Palette().empty() ? (size_t(1) << source.GetBpp()) : source.Palette().size();
            for (size_t i = 0; i < count && i < 256; ++i)
            {
                uint8_t r, g, b;
                if (source.Palette().empty())
                    r = g = b = uint8_t(i * 255 / (count - 1));
                else
                {
                    r = source.Palette()[i].r;
                    g = source.Palette()[i].g;
                    b = source.Palette()[i].b;
                }
                red[i] = uint16_t(r * 257);
                green[i] = uint16_t(g * 257);
                blue[i] = uint16_t(b * 257);
            }
            Tiff().TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        }
        else
        {
            Tiff().TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
            if (alpha)
            {
                const uint16_t types[1] = {EXTRASAMPLE_UNASSALPHA};
                Tiff().TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, types);
            }
        }
        std::vector<uint8_t> row(size_t(w) * samples);
        bool ok = true;
        for (uint32_t y = 0; ok && y < h; ++y)
        {
            const uint32_t sy = h - 1 - y;
            const uint8_t* src = image->GetRow(sy);
            if (indexed)
            {
                for (uint32_t x = 0; x < w; ++x)
                {
                    const uint32_t index = PaletteIndexAt(src, source.GetBpp(), x);
                    row[x] = uint8_t(index);
                }
            }
            else
            {
                const uint8_t* a = alpha ? image->GetAlpha() + size_t(sy) * w : nullptr;
                for (uint32_t x = 0; x < w; ++x)
                {
                    uint8_t* d = row.data() + size_t(x) * samples;
                    d[0] = src[x * 3 + 2];
                    d[1] = src[x * 3 + 1];
                    d[2] = src[x * 3];
                    if (a) d[3] = a[x];
                }
            }
            ok = Tiff().TIFFWriteScanline(tif, row.data(), y, 0) >= 0;
        }
        Tiff().TIFFClose(tif);
        if (!ok)
        {
            out.clear();
            source.SetLastError("TIFF: cannot encode");
        }
        return ok;
    }
}
