// PNG writer for 8-bit true colour pictures (RGB, or RGBA when some pixel is
// not opaque), over zlib.
//
// Rendered pages are large (an A4 page at 96 dpi is almost a million pixels)
// and mostly flat colour, so the writer is tuned for speed: zlib's fastest
// level that still searches matches, and one cheap filter decision a row
// instead of trying every filter. A row where at least a quarter of the
// pixels repeat their left neighbour (text, rules, fills) is stored
// unfiltered: deflate finds those runs and the repeated rows above on its
// own, and filtering them only breaks the matches. Other rows (photographs,
// gradients) get the Sub filter, which turns smooth changes into small
// repeating differences. Pixels are converted from the caller's layout one
// row at a time, with no copy of the whole picture. The library starts no
// threads of its own, so the rows are compressed on the caller's thread.
#include <algorithm>
#include <cstring>
#include <new>

#include <zlib.h>

#include "platform/bedrock/ZlibStream.h"
#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
        constexpr uint8_t kFilterNone = 0;
        constexpr uint8_t kFilterSub = 1;
        // Compressed bytes gathered before they are written as one IDAT chunk.
        constexpr size_t kIdatSize = size_t(1) << 18;

        void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size)
        {
            PutBE32(out, uint32_t(size));
            const uint8_t* t = reinterpret_cast<const uint8_t*>(type);
            out.insert(out.end(), t, t + 4);
            uLong crc = crc32(0L, t, 4);
            if (size)
            {
                out.insert(out.end(), data, data + size);
                crc = crc32(crc, data, uInt(size));
            }
            PutBE32(out, uint32_t(crc));
        }

        bool AnyTranslucent(const CPngPixels& p)
        {
            if (!p.alpha) return false;
            for (uint32_t y = 0; y < p.height; ++y)
            {
                const uint8_t* a = p.alpha + ptrdiff_t(y) * p.alphaStride;
                uint8_t all = 255;
                for (uint32_t x = 0; x < p.width; ++x, a += p.alphaStep)
                    all &= *a;
                if (all != 255) return true;
            }
            return false;
        }

        // Row y as R, G, B (and A) bytes into dst; answers how many pixels
        // equal their left neighbour.
        template<uint32_t Channels>
        uint32_t ConvertRow(const CPngPixels& p, uint32_t y, uint8_t* dst)
        {
            const uint8_t* c = p.colour + ptrdiff_t(y) * p.colourStride;
            const uint8_t* a = Channels == 4 ? p.alpha + ptrdiff_t(y) * p.alphaStride : nullptr;
            const uint32_t step = p.colourStep;
            uint32_t previous = 0, repeats = 0;
            for (uint32_t x = 0; x < p.width; ++x, c += step, dst += Channels)
            {
                const uint8_t b = c[0], g = c[1], r = c[2];
                dst[0] = r;
                dst[1] = g;
                dst[2] = b;
                uint32_t v = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
                if constexpr (Channels == 4)
                {
                    dst[3] = *a;
                    v |= uint32_t(*a) << 24;
                    a += p.alphaStep;
                }
                repeats += (x > 0 && v == previous) ? 1 : 0;
                previous = v;
            }
            return repeats;
        }

        // Builds the filtered form of row y (filter byte first) in raw or sub
        // and answers which of the two holds it.
        template<uint32_t Channels>
        const uint8_t* FilterRow(const CPngPixels& p, uint32_t y, std::vector<uint8_t>& raw, std::vector<uint8_t>& sub)
        {
            const size_t rowBytes = size_t(p.width) * Channels;
            raw[0] = kFilterNone;
            const uint32_t repeats = ConvertRow<Channels>(p, y, raw.data() + 1);
            if (uint64_t(repeats) * 4 >= p.width) return raw.data();
            const uint8_t* s = raw.data() + 1;
            uint8_t* d = sub.data() + 1;
            sub[0] = kFilterSub;
            for (size_t i = 0; i < Channels; ++i)
                d[i] = s[i];
            for (size_t i = Channels; i < rowBytes; ++i)
                d[i] = uint8_t(s[i] - s[i - Channels]);
            return sub.data();
        }

        // The zlib stream of all filtered rows: header, deflated rows, checksum.
        template<uint32_t Channels>
        bool CompressRows(const CPngPixels& p, std::vector<uint8_t>& stream) noexcept
        {
            stream.clear();
            NSZip::CZlibStream z(NSZip::CZlibStream::EMode::Deflate, NSZip::CZlibStream::EFormat::Zlib, 1);
            if (!z.IsOpen()) return false;
            try
            {
                const size_t rowBytes = size_t(p.width) * Channels;
                std::vector<uint8_t> raw(rowBytes + 1), sub(rowBytes + 1);
                z.SetOutput(stream);
                for (uint32_t y = 0; y < p.height; ++y)
                {
                    const uint8_t* row = FilterRow<Channels>(p, y, raw, sub);
                    const bool last = y + 1 == p.height;
                    const NSZip::CZlibStream::EStatus status = z.Write(row, rowBytes + 1, last);
                    if (status != (last ? NSZip::CZlibStream::EStatus::End : NSZip::CZlibStream::EStatus::More))
                        return false;
                }
                return true;
            }
            catch (...)
            {
                return false;
            }
        }
    }

    bool WritePngTrueColour(const CPngPixels& pixels, std::vector<uint8_t>& out, std::string& error)
    {
        out.clear();
        if (!pixels.colour || !SizeAllowed(pixels.width, pixels.height) || pixels.width > 0x7FFFFFFFu ||
            pixels.height > 0x7FFFFFFFu || pixels.colourStep < 3 || (pixels.alpha && pixels.alphaStep < 1))
        {
            error = "PNG: image size out of range";
            return false;
        }
        try
        {
            const bool alpha = AnyTranslucent(pixels);
            static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
            out.insert(out.end(), signature, signature + 8);
            uint8_t header[13];
            const uint32_t w = pixels.width, h = pixels.height;
            const uint8_t size[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                     uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
            std::memcpy(header, size, 8);
            header[8] = 8;                             // bits a sample
            header[9] = alpha ? 6 : 2;                 // RGBA or RGB
            header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
            PutChunk(out, "IHDR", header, sizeof(header));
            const uint8_t intent = 0;  // sRGB, perceptual
            PutChunk(out, "sRGB", &intent, 1);

            std::vector<uint8_t> stream;
            const bool ok = alpha ? CompressRows<4>(pixels, stream) : CompressRows<3>(pixels, stream);
            if (!ok)
            {
                error = "PNG: compressor failed";
                out.clear();
                return false;
            }
            out.reserve(out.size() + stream.size() + (stream.size() / kIdatSize + 2) * 12);
            for (size_t at = 0; at < stream.size(); at += kIdatSize)
                PutChunk(out, "IDAT", stream.data() + at, std::min(kIdatSize, stream.size() - at));
            PutChunk(out, "IEND", nullptr, 0);
        }
        catch (const std::bad_alloc&)
        {
            error = "PNG: out of memory";
            out.clear();
            return false;
        }
        return true;
    }

    bool EncodePngBgra(const uint8_t* topRow, uint32_t width, uint32_t height, ptrdiff_t stride,
                       std::vector<uint8_t>& out, std::string* error)
    {
        CPngPixels p;
        p.width = width;
        p.height = height;
        p.colour = topRow;
        p.colourStride = stride;
        p.colourStep = 4;
        p.alpha = topRow ? topRow + 3 : nullptr;
        p.alphaStride = stride;
        p.alphaStep = 4;
        std::string text;
        const bool ok = WritePngTrueColour(p, out, text);
        if (!ok && error) *error = text;
        return ok;
    }
}
