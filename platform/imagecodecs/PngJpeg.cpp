// PNG through libpng's simplified interface (reading, and writing palette
// pictures; true colour is written by PngWriter.cpp), JPEG through libjpeg.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

#include "platform/bedrock/LazyLibrary.h"
#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
// clang-format off
#define TX_PNG_FUNCTIONS(X) \
    X(png_image_begin_read_from_memory) \
    X(png_image_finish_read) \
    X(png_image_free) \
    X(png_image_write_to_memory)
        // clang-format on
        TX_LAZY_LIBRARY(CPngApi, PngApi, TX_PNG_SONAME, TX_PNG_FUNCTIONS)
#undef TX_PNG_FUNCTIONS
// clang-format off
#define TX_JPEG_FUNCTIONS(X) \
    X(jpeg_CreateCompress) \
    X(jpeg_CreateDecompress) \
    X(jpeg_destroy_compress) \
    X(jpeg_destroy_decompress) \
    X(jpeg_finish_compress) \
    X(jpeg_finish_decompress) \
    X(jpeg_mem_dest) \
    X(jpeg_mem_src) \
    X(jpeg_read_header) \
    X(jpeg_read_scanlines) \
    X(jpeg_set_defaults) \
    X(jpeg_set_quality) \
    X(jpeg_start_compress) \
    X(jpeg_start_decompress) \
    X(jpeg_std_error) \
    X(jpeg_write_scanlines)
        // clang-format on
        TX_LAZY_LIBRARY(CJpegApi, JpegApi, TX_JPEG_SONAME, TX_JPEG_FUNCTIONS)
#undef TX_JPEG_FUNCTIONS

        // Used only after the caller found the library.
        const CPngApi& Png() { return *PngApi(); }
        const CJpegApi& Jpeg() { return *JpegApi(); }

        // Copies top-down rows of `channels` bytes a pixel (BGR or grey, plus an
        // alpha byte when withAlpha) into the bottom-up image.
        void StoreTopDown(CImage& image, const uint8_t* src, size_t srcRow, uint32_t channels, bool withAlpha)
        {
            const uint32_t w = image.GetWidth(), h = image.GetHeight();
            const uint32_t colour = withAlpha ? channels - 1 : channels;
            for (uint32_t y = 0; y < h; ++y)
            {
                const uint8_t* s = src + size_t(y) * srcRow;
                const uint32_t dy = h - 1 - y;
                uint8_t* d = image.GetRow(dy);
                uint8_t* a = withAlpha ? image.GetAlpha() + size_t(dy) * w : nullptr;
                for (uint32_t x = 0; x < w; ++x, s += channels)
                {
                    std::memcpy(d + size_t(x) * colour, s, colour);
                    if (a) a[x] = s[colour];
                }
            }
        }
    }

    // ---------------------------------------------------------------- PNG

    bool DecodePng(const uint8_t* data, size_t size, CImage& image)
    {
        if (!PngApi())
        {
            image.SetLastError("PNG: the codec library is not available");
            return false;
        }
        png_image png;
        std::memset(&png, 0, sizeof(png));
        png.version = PNG_IMAGE_VERSION;
        if (!Png().png_image_begin_read_from_memory(&png, data, size))
        {
            image.SetLastError(std::string("PNG: ") + png.message);
            return false;
        }
        if (!SizeAllowed(png.width, png.height))
        {
            Png().png_image_free(&png);
            image.SetLastError("PNG: image size out of range");
            return false;
        }
        const bool colour = (png.format & PNG_FORMAT_FLAG_COLOR) != 0;
        const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        uint32_t channels = 0;
        if (!colour && !hasAlpha)
        {
            png.format = PNG_FORMAT_GRAY;
            channels = 1;
        }
        else if (hasAlpha)
        {
            png.format = PNG_FORMAT_BGRA;
            channels = 4;
        }
        else
        {
            png.format = PNG_FORMAT_BGR;
            channels = 3;
        }
        const size_t row = size_t(png.width) * channels;
        std::vector<uint8_t> pixels;
        try
        {
            pixels.resize(row * png.height);
        }
        catch (const std::bad_alloc&)
        {
            Png().png_image_free(&png);
            image.SetLastError("PNG: out of memory");
            return false;
        }
        if (!Png().png_image_finish_read(&png, nullptr, pixels.data(), static_cast<png_int_32>(row), nullptr))
        {
            image.SetLastError(std::string("PNG: ") + png.message);
            Png().png_image_free(&png);
            return false;
        }
        if (!image.Create(png.width, png.height, channels == 1 ? 8 : 24)) return false;
        if (channels == 1) SetGreyPalette(image);
        if (hasAlpha && !image.CreateAlpha()) return false;
        StoreTopDown(image, pixels.data(), row, channels, hasAlpha);
        return true;
    }

    bool EncodePng(const CImage& original, std::vector<uint8_t>& out)
    {
        // A palette picture with its own alpha plane is written as true colour.
        CImage expanded;
        if (original.GetBpp() <= 8 && original.HasAlpha())
        {
            expanded = original;
            if (!expanded.ExpandTo24()) return false;
        }
        const CImage& source = expanded.IsValid() ? expanded : original;
        if (source.GetBpp() > 8)
        {
            // True colour: rows bottom-up, blue, green, red first in each pixel.
            CPngPixels p;
            p.width = source.GetWidth();
            p.height = source.GetHeight();
            const ptrdiff_t row = ptrdiff_t(source.GetRowLength());
            p.colour = source.GetRow(p.height - 1);
            p.colourStride = -row;
            p.colourStep = source.GetBpp() / 8;
            if (source.HasAlpha())
            {
                p.alpha = source.GetAlpha() + size_t(p.height - 1) * p.width;
                p.alphaStride = -ptrdiff_t(p.width);
                p.alphaStep = 1;
            }
            std::string error;
            if (!WritePngTrueColour(p, out, error))
            {
                original.SetLastError(error);
                return false;
            }
            return true;
        }
        if (!PngApi())
        {
            original.SetLastError("PNG: the codec library is not available");
            return false;
        }
        png_image png;
        std::memset(&png, 0, sizeof(png));
        png.version = PNG_IMAGE_VERSION;
        png.width = source.GetWidth();
        png.height = source.GetHeight();
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> colormap;
        const uint32_t channels = 1;
        try
        {
            // Indexed PNG with the image's palette (a grey ramp when it has none).
            const uint32_t count =
                source.Palette().empty() ? (1u << source.GetBpp()) : uint32_t(source.Palette().size());
            colormap.resize(size_t(count) * 4);
            for (uint32_t i = 0; i < count; ++i)
            {
                uint8_t* e = colormap.data() + size_t(i) * 4;
                if (!source.Palette().empty())
                {
                    const auto& p = source.Palette()[i];
                    e[0] = p.b;
                    e[1] = p.g;
                    e[2] = p.r;
                    e[3] = source.PaletteHasAlpha() ? p.a : (int(i) == source.GetTransparentIndex() ? 0 : 255);
                }
                else
                {
                    e[0] = e[1] = e[2] = uint8_t(i * 255 / (count - 1));
                    e[3] = 255;
                }
            }
            png.format = PNG_FORMAT_BGRA_COLORMAP;  // tRNS only for entries below 255
            png.colormap_entries = count;
            pixels.resize(size_t(w) * h);
            for (uint32_t y = 0; y < h; ++y)
            {
                const uint8_t* row = source.GetRow(h - 1 - y);
                uint8_t* d = pixels.data() + size_t(y) * w;
                for (uint32_t x = 0; x < w; ++x)
                {
                    const uint32_t index = PaletteIndexAt(row, source.GetBpp(), x);
                    d[x] = uint8_t(index < count ? index : 0);
                }
            }
            png_alloc_size_t bytes = pixels.size() + size_t(h) * 8 + colormap.size() + 4096;
            out.resize(bytes);
            if (!Png().png_image_write_to_memory(&png, out.data(), &bytes, 0, pixels.data(),
                                                 static_cast<png_int_32>(size_t(w) * channels),
                                                 colormap.empty() ? nullptr : colormap.data()))
            {
                if (bytes <= out.size() || png.warning_or_error & PNG_IMAGE_ERROR)
                {
                    original.SetLastError(std::string("PNG: ") + png.message);
                    Png().png_image_free(&png);
                    return false;
                }
                // The first guess was too small: bytes now holds the size needed.
                Png().png_image_free(&png);
                png.opaque = nullptr;
                out.resize(bytes);
                if (!Png().png_image_write_to_memory(&png, out.data(), &bytes, 0, pixels.data(),
                                                     static_cast<png_int_32>(size_t(w) * channels),
                                                     colormap.empty() ? nullptr : colormap.data()))
                {
                    original.SetLastError(std::string("PNG: ") + png.message);
                    Png().png_image_free(&png);
                    return false;
                }
            }
            out.resize(bytes);
        }
        catch (const std::bad_alloc&)
        {
            original.SetLastError("PNG: out of memory");
            return false;
        }
        Png().png_image_free(&png);
        return true;
    }

    // ---------------------------------------------------------------- JPEG

    namespace
    {
        struct CJpegError
        {
            jpeg_error_mgr mgr;
            std::jmp_buf jump;
            bool truncated;
            char message[JMSG_LENGTH_MAX];
        };

        void JpegErrorExit(j_common_ptr info)
        {
            CJpegError* err = reinterpret_cast<CJpegError*>(info->err);
            info->err->format_message(info, err->message);
            std::longjmp(err->jump, 1);
        }

        void JpegEmit(j_common_ptr info, int level)
        {
            CJpegError* err = reinterpret_cast<CJpegError*>(info->err);
            // A picture whose data ends early is damaged: refuse it rather
            // than return a partly grey image.
            if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) err->truncated = true;
        }

        void JpegOutput(j_common_ptr) {}

        void InitError(CJpegError& err)
        {
            Jpeg().jpeg_std_error(&err.mgr);
            err.mgr.error_exit = JpegErrorExit;
            err.mgr.emit_message = JpegEmit;
            err.mgr.output_message = JpegOutput;
            err.truncated = false;
            err.message[0] = 0;
        }

        // Body of the decoder: no objects with destructors live here across
        // the longjmp target.
        bool DecodeJpegInto(jpeg_decompress_struct& cinfo, CJpegError& err, const uint8_t* data, size_t size,
                            CImage& image, std::vector<uint8_t>& rows)
        {
            Jpeg().jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
            Jpeg().jpeg_read_header(&cinfo, TRUE);
            if (!SizeAllowed(cinfo.image_width, cinfo.image_height))
            {
                std::snprintf(err.message, sizeof(err.message), "image size out of range");
                return false;
            }
            const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
            const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
            cinfo.out_color_space = grey ? JCS_GRAYSCALE : (cmyk ? JCS_CMYK : JCS_EXT_BGR);
            Jpeg().jpeg_start_decompress(&cinfo);
            const uint32_t channels = uint32_t(cinfo.output_components);
            const size_t row = size_t(cinfo.output_width) * channels;
            rows.resize(row * cinfo.output_height);
            while (cinfo.output_scanline < cinfo.output_height)
            {
                JSAMPROW line = rows.data() + size_t(cinfo.output_scanline) * row;
                if (Jpeg().jpeg_read_scanlines(&cinfo, &line, 1) != 1) break;
            }
            if (err.truncated || cinfo.output_scanline < cinfo.output_height)
            {
                std::snprintf(err.message, sizeof(err.message), "premature end of JPEG data");
                return false;
            }
            Jpeg().jpeg_finish_decompress(&cinfo);
            if (err.truncated)
            {
                std::snprintf(err.message, sizeof(err.message), "premature end of JPEG data");
                return false;
            }
            const bool adobeInverted = cinfo.saw_Adobe_marker;
            if (!image.Create(cinfo.output_width, cinfo.output_height, grey ? 8 : 24)) return false;
            if (grey)
            {
                SetGreyPalette(image);
                StoreTopDown(image, rows.data(), row, 1, false);
            }
            else if (cmyk)
            {
                const uint32_t w = image.GetWidth(), h = image.GetHeight();
                for (uint32_t y = 0; y < h; ++y)
                {
                    const uint8_t* s = rows.data() + size_t(y) * row;
                    uint8_t* d = image.GetRow(h - 1 - y);
                    for (uint32_t x = 0; x < w; ++x, s += 4, d += 3)
                    {
                        uint32_t c = s[0], m = s[1], yy = s[2], k = s[3];
                        if (!adobeInverted)
                        {
                            c = 255 - c;
                            m = 255 - m;
                            yy = 255 - yy;
                            k = 255 - k;
                        }
                        d[2] = uint8_t(c * k / 255);
                        d[1] = uint8_t(m * k / 255);
                        d[0] = uint8_t(yy * k / 255);
                    }
                }
            }
            else
                StoreTopDown(image, rows.data(), row, 3, false);
            return true;
        }
    }

    bool DecodeJpeg(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 3 || data[0] != 0xFF || data[1] != 0xD8)
        {
            image.SetLastError("JPEG: no start of image");
            return false;
        }
        if (!JpegApi())
        {
            image.SetLastError("JPEG: the codec library is not available");
            return false;
        }
        jpeg_decompress_struct cinfo;
        CJpegError err;
        InitError(err);
        cinfo.err = &err.mgr;
        std::vector<uint8_t> rows;
        if (setjmp(err.jump))
        {
            Jpeg().jpeg_destroy_decompress(&cinfo);
            image.Destroy();
            image.SetLastError(std::string("JPEG: ") + err.message);
            return false;
        }
        Jpeg().jpeg_CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
        const bool ok = DecodeJpegInto(cinfo, err, data, size, image, rows);
        Jpeg().jpeg_destroy_decompress(&cinfo);
        if (!ok)
        {
            image.Destroy();
            image.SetLastError(std::string("JPEG: ") + err.message);
        }
        return ok;
    }

    namespace
    {
        bool EncodeJpegBody(jpeg_compress_struct& cinfo, const CImage& image, bool grey, int quality,
                            std::vector<uint8_t>& row)
        {
            const uint32_t w = image.GetWidth(), h = image.GetHeight();
            cinfo.image_width = w;
            cinfo.image_height = h;
            cinfo.input_components = grey ? 1 : 3;
            cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
            Jpeg().jpeg_set_defaults(&cinfo);
            Jpeg().jpeg_set_quality(&cinfo, quality, TRUE);
            Jpeg().jpeg_start_compress(&cinfo, TRUE);
            while (cinfo.next_scanline < h)
            {
                const uint32_t sy = h - 1 - cinfo.next_scanline;
                const uint8_t* src = image.GetRow(sy);
                if (grey)
                {
                    for (uint32_t x = 0; x < w; ++x)
                        row[x] = image.Palette()[src[x]].r;
                }
                else
                    std::memcpy(row.data(), src, size_t(w) * 3);
                JSAMPROW line = row.data();
                Jpeg().jpeg_write_scanlines(&cinfo, &line, 1);
            }
            Jpeg().jpeg_finish_compress(&cinfo);
            return true;
        }
    }

    namespace
    {
        bool CompressGuarded(jpeg_compress_struct& cinfo, CJpegError& err, const CImage& image, bool grey, int quality,
                             std::vector<uint8_t>& row, unsigned char** buffer, unsigned long* bytes)
        {
            if (setjmp(err.jump))
            {
                Jpeg().jpeg_destroy_compress(&cinfo);
                return false;
            }
            Jpeg().jpeg_CreateCompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
            Jpeg().jpeg_mem_dest(&cinfo, buffer, bytes);
            EncodeJpegBody(cinfo, image, grey, quality, row);
            Jpeg().jpeg_destroy_compress(&cinfo);
            return true;
        }
    }

    bool EncodeJpeg(const CImage& source, std::vector<uint8_t>& out)
    {
        if (!JpegApi())
        {
            source.SetLastError("JPEG: the codec library is not available");
            return false;
        }
        CImage copy;
        const CImage* image = &source;
        const bool grey = source.GetBpp() == 8 && source.IsGrayScale() && source.Palette().size() == 256;
        if (!grey && source.GetBpp() != 24)
        {
            copy = source;
            if (!copy.ExpandTo24()) return false;
            image = &copy;
        }
        int quality = source.GetJpegQuality() > 0 ? int(source.GetJpegQuality() + 0.5f) : 90;
        quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);

        jpeg_compress_struct cinfo;
        CJpegError err;
        InitError(err);
        cinfo.err = &err.mgr;
        unsigned char* buffer = nullptr;
        unsigned long bytes = 0;
        std::vector<uint8_t> row(size_t(image->GetWidth()) * 3);
        if (!CompressGuarded(cinfo, err, *image, grey, quality, row, &buffer, &bytes))
        {
            std::free(buffer);
            source.SetLastError(std::string("JPEG: ") + err.message);
            return false;
        }
        out.assign(buffer, buffer + bytes);
        std::free(buffer);
        return true;
    }
}
