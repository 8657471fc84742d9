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
// repeating differences. Pixels are converted from the caller's layout a few
// rows at a time, with no copy of the whole picture; the frame's packed
// blue-green-red-alpha words are converted a word at a time.
//
// zlib deflates the rows as raw data and the writer frames them itself (the
// two header bytes zlib writes at this level, and the Adler-32 checksum), so
// that the checksum and the chunk CRCs come from libdeflate's vectorised
// routines: zlib's own checksum took about an eighth of the writer's time.
// The bytes are the same as zlib's framing would give. libdeflate's
// compressor is not used: it is faster here, but it matches the nearest
// repeat of a flat colour, and zlib's decoder copies such short-distance
// matches byte by byte, so those files read back markedly slower.
//
// The library starts no threads of its own, so the rows are compressed on
// the caller's thread.
#include <algorithm>
#include <cstring>
#include <new>

#include <libdeflate.h>

#include "platform/bedrock/ZlibStream.h"
#include "platform/bedrock/LazyLibrary.h"
#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
// clang-format off
#define TX_DEFLATE_FUNCTIONS(X) \
    X(libdeflate_adler32) \
    X(libdeflate_crc32)
        // clang-format on
        TX_LAZY_LIBRARY(CDeflateApi, DeflateApi, TX_DEFLATE_SONAME, TX_DEFLATE_FUNCTIONS)
#undef TX_DEFLATE_FUNCTIONS

        // Used only after WritePngTrueColour found the library.
        const CDeflateApi& Deflate() { return *DeflateApi(); }

        constexpr uint8_t kFilterNone = 0;
        constexpr uint8_t kFilterSub = 1;
        // Compressed bytes gathered before they are written as one IDAT chunk.
        constexpr size_t kIdatSize = size_t(1) << 18;
        // Filtered bytes handed to the compressor at a time (at least a row).
        constexpr size_t kBatchSize = size_t(1) << 16;
        // The zlib header deflate writes at its fastest level: deflate with a
        // 32 KB window, no preset dictionary, the "fastest" level flag.
        constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};

        void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size)
        {
            PutBE32(out, uint32_t(size));
            const uint8_t* t = reinterpret_cast<const uint8_t*>(type);
            out.insert(out.end(), t, t + 4);
            uint32_t crc = Deflate().libdeflate_crc32(0, t, 4);
            if (size)
            {
                out.insert(out.end(), data, data + size);
                crc = Deflate().libdeflate_crc32(crc, data, size);
            }
            PutBE32(out, crc);
        }

        // True when the pixels are packed blue, green, red, alpha words (the
        // frame layout): the fast conversion reads them a word at a time.
        bool Packed(const CPngPixels& p)
        {
            return p.colourStep == 4 && p.alpha == p.colour + 3 && p.alphaStep == 4 && p.alphaStride == p.colourStride;
        }

        inline uint32_t LoadLE32(const uint8_t* b)
        {
            return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
        }

        bool AnyTranslucent(const CPngPixels& p)
        {
            if (!p.alpha) return false;
            const bool packed = Packed(p);
            for (uint32_t y = 0; y < p.height; ++y)
            {
                uint32_t all = 0xFFFFFFFFu;
                if (packed)
                {
                    const uint8_t* c = p.colour + ptrdiff_t(y) * p.colourStride;
                    for (uint32_t x = 0; x < p.width; ++x)
                        all &= LoadLE32(c + size_t(x) * 4);
                    all >>= 24;
                }
                else
                {
                    const uint8_t* a = p.alpha + ptrdiff_t(y) * p.alphaStride;
                    for (uint32_t x = 0; x < p.width; ++x, a += p.alphaStep)
                        all &= *a;
                }
                if ((all & 0xFF) != 255) return true;
            }
            return false;
        }

        inline void StoreLE32(uint8_t* b, uint32_t v)
        {
            b[0] = uint8_t(v);
            b[1] = uint8_t(v >> 8);
            b[2] = uint8_t(v >> 16);
            b[3] = uint8_t(v >> 24);
        }

        // How many packed pixels of row c equal their left neighbour (alpha
        // left out for an RGB file). A loop of its own, so that it
        // vectorises.
        template<uint32_t Channels>
        uint32_t CountPackedRepeats(const uint8_t* c, uint32_t width)
        {
            constexpr uint32_t mask = Channels == 4 ? 0xFFFFFFFFu : 0x00FFFFFFu;
            uint32_t repeats = 0;
            for (uint32_t x = 1; x < width; ++x)
                repeats += ((LoadLE32(c + size_t(x) * 4) ^ LoadLE32(c + size_t(x - 1) * 4)) & mask) == 0 ? 1 : 0;
            return repeats;
        }

        // Packed pixels of row c as R, G, B (and A) bytes into dst.
        template<uint32_t Channels>
        void ConvertPackedRow(const uint8_t* c, uint32_t width, uint8_t* dst)
        {
            for (uint32_t x = 0; x < width; ++x)
            {
                const uint8_t* s = c + size_t(x) * 4;
                if constexpr (Channels == 4)
                {
                    const uint32_t v = LoadLE32(s);
                    StoreLE32(dst + size_t(x) * 4, (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16));
                }
                else
                {
                    uint8_t* d = dst + size_t(x) * 3;
                    d[0] = s[2];
                    d[1] = s[1];
                    d[2] = s[0];
                }
            }
        }

        // Row y in any layout as R, G, B (and A) bytes into dst; answers how
        // many pixels equal their left neighbour.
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

        // Writes the filtered form of row y to dst: the filter byte, then the
        // row's bytes. scratch holds a row's bytes.
        template<uint32_t Channels>
        void FilterRow(const CPngPixels& p, bool packed, uint32_t y, uint8_t* dst, uint8_t* scratch)
        {
            const size_t rowBytes = size_t(p.width) * Channels;
            const uint8_t* c = p.colour + ptrdiff_t(y) * p.colourStride;
            const uint32_t repeats =
                packed ? CountPackedRepeats<Channels>(c, p.width) : ConvertRow<Channels>(p, y, scratch);
            if (uint64_t(repeats) * 4 >= p.width)
            {
                dst[0] = kFilterNone;
                if (packed)
                    ConvertPackedRow<Channels>(c, p.width, dst + 1);
                else
                    std::memcpy(dst + 1, scratch, rowBytes);
                return;
            }
            if (packed) ConvertPackedRow<Channels>(c, p.width, scratch);
            dst[0] = kFilterSub;
            uint8_t* d = dst + 1;
            for (size_t i = 0; i < Channels; ++i)
                d[i] = scratch[i];
            for (size_t i = Channels; i < rowBytes; ++i)
                d[i] = uint8_t(scratch[i] - scratch[i - Channels]);
        }

        // The zlib stream of all filtered rows: header, deflated rows, checksum.
        template<uint32_t Channels>
        bool CompressRows(const CPngPixels& p, std::vector<uint8_t>& stream) noexcept
        {
            stream.clear();
            NSZip::CZlibStream z(NSZip::CZlibStream::EMode::Deflate, NSZip::CZlibStream::EFormat::Raw, 1);
            if (!z.IsOpen()) return false;
            try
            {
                const bool packed = Packed(p);
                const size_t rowBytes = size_t(p.width) * Channels;
                const size_t batchRows = std::min<size_t>(std::max<size_t>(1, kBatchSize / (rowBytes + 1)), p.height);
                std::vector<uint8_t> batch((rowBytes + 1) * batchRows), scratch(rowBytes);
                stream.assign(kZlibHeader, kZlibHeader + sizeof(kZlibHeader));
                z.SetOutput(stream);
                uint32_t adler = 1;
                for (uint32_t y = 0; y < p.height;)
                {
                    size_t filled = 0;
                    for (size_t n = 0; n < batchRows && y < p.height; ++n, ++y, filled += rowBytes + 1)
                        FilterRow<Channels>(p, packed, y, batch.data() + filled, scratch.data());
                    adler = Deflate().libdeflate_adler32(adler, batch.data(), filled);
                    const bool last = y == p.height;
                    const NSZip::CZlibStream::EStatus status = z.Write(batch.data(), filled, last);
                    if (status != (last ? NSZip::CZlibStream::EStatus::End : NSZip::CZlibStream::EStatus::More))
                        return false;
                }
                PutBE32(stream, adler);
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
        if (!DeflateApi())
        {
            error = "PNG: the checksum library is not available";
            return false;
        }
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
