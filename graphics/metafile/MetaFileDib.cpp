#include "graphics/metafile/MetaFileDib.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/imagecodecs/ImageCodecs.h"

namespace MetaFile
{

    namespace
    {
        // Bounded little-endian loads from the header area: a field beyond it
        // reads as 0.
        struct CArea
        {
            const uint8_t* p;
            uint64_t n;
            uint32_t U32(uint64_t at) const
            {
                if (!p || at + 4 > n) return 0;
                return static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
                       (static_cast<uint32_t>(p[at + 2]) << 16) | (static_cast<uint32_t>(p[at + 3]) << 24);
            }
            uint16_t U16(uint64_t at) const
            {
                if (!p || at + 2 > n) return 0;
                return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
            }
        };

        struct CMask
        {
            uint32_t mask = 0;
            int shift = 0;
            double scale = 0;
            explicit CMask(uint32_t m) : mask(m)
            {
                if (m == 0) return;
                while (shift < 31 && !((m >> shift) & 1))
                    ++shift;
                if (shift == 31) shift = 0;
                const uint32_t top = m >> shift;
                scale = top ? 255.0 / top : 0;
            }
            uint8_t Channel(uint32_t pixel) const
            {
                if (!mask) return 0;
                const double v = static_cast<double>((pixel & mask) >> shift) * scale;
                return v >= 255 ? 255 : static_cast<uint8_t>(v);
            }
            bool EightBits() const { return mask && (mask >> shift) == 0xFF; }
        };

        // Expands 8-bit run-length data into index rows of `stride` bytes.
        // Encoded runs, end of line, end of bitmap, deltas and absolute runs
        // are followed; nothing is written outside the buffer.
        void ExpandRle8(const uint8_t* bits, uint64_t size, uint8_t* out, uint64_t stride, uint64_t rows)
        {
            const uint64_t total = stride * rows;
            uint64_t row = 0, col = 0, pos = 0;
            while (pos + 2 <= size)
            {
                const uint8_t count = bits[pos], value = bits[pos + 1];
                pos += 2;
                if (count > 0)
                {
                    for (uint8_t i = 0; i < count && col < stride; ++i)
                        out[row * stride + col++] = value;
                    continue;
                }
                if (value == 0)
                {
                    ++row;
                    col = 0;
                    if (row >= rows) return;
                }
                else if (value == 1)
                {
                    return;
                }
                else if (value == 2)
                {
                    if (pos + 2 > size) return;
                    col += bits[pos];
                    row += bits[pos + 1];
                    pos += 2;
                    if (row >= rows) return;
                }
                else
                {
                    const uint64_t n = value;
                    if (pos + n > size) return;
                    for (uint64_t i = 0; i < n && col < stride; ++i)
                        out[row * stride + col++] = bits[pos + i];
                    pos += (n + 1) & ~1ull;
                }
                if (row * stride + col > total) return;
            }
        }
    }  // namespace

    bool DecodeDibBits(const uint8_t* header, uint64_t headerSize, uint32_t infoSize, const uint8_t* bits,
                       uint64_t bitsSize, CDibPixels& out, bool keepAlpha)
    {
        out = CDibPixels();
        const CArea area{header, headerSize};
        const int32_t width = static_cast<int32_t>(area.U32(0));
        const int32_t height = static_cast<int32_t>(area.U32(4));
        const uint16_t planes = area.U16(8);
        const uint16_t bitCount = area.U16(10);
        const uint32_t compression = area.U32(12);
        const uint32_t colorsUsed = area.U32(28);
        if (planes != 1 || width < 0 || (height < 0 && compression != 0) || !bits) return false;
        const uint64_t w = static_cast<uint64_t>(width);
        const uint64_t rows = height < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(height)) : height;
        if (w == 0 || rows == 0 || w * rows > NSImageCodecs::GetMaxPixels()) return false;
        const bool bottomUp = height >= 0;
        const uint64_t palOffset = infoSize > 4 ? infoSize - 4 : 36;
        const uint64_t stride = ((static_cast<uint64_t>(bitCount) * w + 31) / 32) * 4;

        std::vector<uint8_t> palette;  // BGRA entries
        auto readPalette = [&](uint32_t entries, bool required) -> bool
        {
            palette.assign(static_cast<size_t>(entries) * 4, 0);
            for (uint32_t i = 0; i < entries; ++i)
                palette[i * 4 + 3] = 255;
            if (headerSize < palOffset || headerSize - palOffset < 4ull * entries) return !required;
            for (uint32_t i = 0; i < entries; ++i)
            {
                const uint8_t* e = header + palOffset + 4ull * i;
                palette[i * 4] = e[0];
                palette[i * 4 + 1] = e[1];
                palette[i * 4 + 2] = e[2];
            }
            return true;
        };

        std::vector<uint8_t> expanded;
        const uint8_t* src = bits;
        uint64_t srcSize = bitsSize;
        uint64_t need = stride * rows;
        bool exact = true;
        switch (bitCount)
        {
            case 1:
                if (headerSize >= palOffset + 8)
                    readPalette(2, true);
                else
                    readPalette(2, false);
                exact = false;
                break;
            case 4:
                if (!readPalette((colorsUsed >= 1 && colorsUsed <= 15) ? colorsUsed : 16, true)) return false;
                break;
            case 8:
                if (!readPalette((colorsUsed >= 1 && colorsUsed <= 255) ? colorsUsed : 256, true)) return false;
                exact = false;
                if (compression == 1)
                {
                    expanded.assign(static_cast<size_t>(need), 0);
                    ExpandRle8(bits, bitsSize, expanded.data(), stride, rows);
                    src = expanded.data();
                    srcSize = expanded.size();
                }
                break;
            case 16:
            case 24:
            case 32:
                if (bitCount == 24 && compression != 0) return false;
                if (bitCount != 24 && compression != 0 && compression != 3) return false;
                if (bitCount == 32 && compression == 3 && headerSize < 36 + 12) return false;
                break;
            default: return false;
        }
        if (exact ? srcSize != need : srcSize < need) return false;

        CMask red(0), green(0), blue(0);
        if (bitCount == 16)
        {
            red = CMask(compression == 3 ? area.U32(36) : 0x7C00);
            green = CMask(compression == 3 ? area.U32(40) : 0x03E0);
            blue = CMask(compression == 3 ? area.U32(44) : 0x001F);
        }
        bool byteCopy32 = true;
        if (bitCount == 32 && compression == 3)
        {
            red = CMask(area.U32(36));
            green = CMask(area.U32(40));
            blue = CMask(area.U32(44));
            byteCopy32 = red.EightBits() && green.EightBits() && blue.EightBits();
        }

        const uint64_t outBytes = w * rows * 4;
        std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[outBytes]);
        if (!pixels) return false;
        for (uint64_t r = 0; r < rows; ++r)
        {
            const uint8_t* in = src + r * stride;
            uint8_t* o = pixels.get() + (bottomUp ? rows - 1 - r : r) * w * 4;
            for (uint64_t x = 0; x < w; ++x, o += 4)
            {
                switch (bitCount)
                {
                    case 1:
                    case 4:
                    case 8:
                    {
                        uint32_t index;
                        if (bitCount == 1)
                            index = (in[x >> 3] >> (7 - (x & 7))) & 1;
                        else if (bitCount == 4)
                            index = (x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4);
                        else
                            index = in[x];
                        if (4ull * index + 3 < palette.size())
                            std::memcpy(o, palette.data() + 4 * index, 4);
                        else
                        {
                            o[0] = o[1] = o[2] = 0;
                            o[3] = 255;
                        }
                        break;
                    }
                    case 16:
                    {
                        const uint32_t v = static_cast<uint32_t>(in[2 * x] | (in[2 * x + 1] << 8));
                        o[0] = blue.Channel(v);
                        o[1] = green.Channel(v);
                        o[2] = red.Channel(v);
                        o[3] = 255;
                        break;
                    }
                    case 24:
                        o[0] = in[3 * x];
                        o[1] = in[3 * x + 1];
                        o[2] = in[3 * x + 2];
                        o[3] = 255;
                        break;
                    default:
                    {
                        const uint8_t* p = in + 4 * x;
                        if (byteCopy32)
                        {
                            o[0] = p[0];
                            o[1] = p[1];
                            o[2] = p[2];
                            o[3] = keepAlpha ? p[3] : 255;
                        }
                        else
                        {
                            const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                               (static_cast<uint32_t>(p[2]) << 16) |
                                               (static_cast<uint32_t>(p[3]) << 24);
                            o[0] = blue.Channel(v);
                            o[1] = green.Channel(v);
                            o[2] = red.Channel(v);
                            o[3] = p[3];
                        }
                        break;
                    }
                }
            }
        }
        out.Data = std::move(pixels);
        out.Width = static_cast<uint32_t>(w);
        out.Height = static_cast<uint32_t>(rows);
        return true;
    }

    void ReadImage(const uint8_t* header, uint64_t headerSize, const uint8_t* bits, uint64_t bitsSize, CDibPixels& out,
                   bool keepAlpha)
    {
        out = CDibPixels();
        if (!header || !bits || headerSize < 4) return;
        const uint32_t size = CArea{header, headerSize}.U32(0);
        if (size <= 12) return;
        DecodeDibBits(header + 4, headerSize - 4, size, bits, bitsSize, out, keepAlpha);
    }

    void ReadPackedImage(const uint8_t* buffer, uint64_t size, uint16_t colorUsage, CDibPixels& out,
                         const uint8_t* table, uint32_t tableEntries)
    {
        out = CDibPixels();
        if (!buffer || size < 4) return;
        const CArea area{buffer, size};
        const uint32_t headerSize = area.U32(0);
        if (headerSize <= 12 || headerSize > size) return;
        if (colorUsage != 0) return;
        const int64_t width = static_cast<int32_t>(area.U32(4));
        const int64_t height = static_cast<int32_t>(area.U32(8));
        const uint64_t planes = area.U16(12), bitCount = area.U16(14);
        const uint32_t compression = area.U32(16), colorsUsed = area.U32(32);
        uint64_t entries = colorsUsed;
        if (compression == 0)
        {
            const int64_t rows = height < 0 ? -height : height;
            const int64_t rowBytes = ((static_cast<int64_t>(planes * bitCount) * width + 31) / 32) * 4;
            const int64_t spare = static_cast<int64_t>(size) - headerSize - rows * rowBytes - 4ll * colorsUsed;
            if (spare < 0) return;
            if (colorsUsed == 0)
            {
                if (bitCount == 1 && spare >= 8)
                    entries = 2;
                else if (bitCount == 4 && spare >= 64)
                    entries = 16;
                else if (bitCount == 8 && spare >= 1024)
                    entries = 256;
                else
                    entries = 0;
            }
        }
        if (4 * entries > size - headerSize) return;
        if (entries == 0 && bitCount >= 1 && bitCount <= 8 && table && tableEntries > 0 && headerSize >= 40)
        {
            // No colour table of its own: the selected palette's colours, and
            // the header counts them.
            const uint32_t n = std::min<uint32_t>(tableEntries, 1u << bitCount);
            std::vector<uint8_t> fields(headerSize - 4 + 4ull * n);
            std::memcpy(fields.data(), buffer + 4, headerSize - 4);
            std::memcpy(fields.data() + 28, &n, 4);
            std::memcpy(fields.data() + headerSize - 4, table, 4ull * n);
            DecodeDibBits(fields.data(), fields.size(), headerSize, buffer + headerSize, size - headerSize, out);
            return;
        }
        const uint64_t areaSize = headerSize - 4 + 4 * entries;
        const uint64_t bitsOffset = headerSize + 4 * entries;
        DecodeDibBits(buffer + 4, areaSize, headerSize, buffer + bitsOffset, size - bitsOffset, out);
    }

    void CropPixels(CDibPixels& pixels, int64_t x, int64_t y, int64_t width, int64_t height)
    {
        if (pixels.Empty() || x < 0 || y < 0 || width <= 0 || height <= 0) return;
        if (x + width > pixels.Width || y + height > pixels.Height) return;
        if (width == pixels.Width && height == pixels.Height) return;
        const uint64_t w = static_cast<uint64_t>(width), h = static_cast<uint64_t>(height);
        std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[4 * w * h]);
        if (!data) return;
        for (uint64_t row = 0; row < h; ++row)
            std::memcpy(data.get() + 4 * w * row,
                        pixels.Data.get() + 4 * ((static_cast<uint64_t>(y) + row) * pixels.Width + x), 4 * w);
        pixels.Data = std::move(data);
        pixels.Width = static_cast<uint32_t>(w);
        pixels.Height = static_cast<uint32_t>(h);
    }

    void ApplyRasterOperation(uint32_t rop, uint8_t* pixels, uint32_t width, uint32_t height)
    {
        if (!pixels) return;
        const uint64_t n = static_cast<uint64_t>(width) * height;
        if (rop == 0x008800C6)
        {
            for (uint64_t i = 0; i < n; ++i)
                if (pixels[4 * i] == 255 && pixels[4 * i + 1] == 255 && pixels[4 * i + 2] == 255) pixels[4 * i + 3] = 0;
        }
        else if (rop == 0x00EE0086 || rop == 0x00660046)
        {
            // SRCPAINT (or) and SRCINVERT (exclusive or) leave the destination
            // unchanged under black source pixels: the second half of the
            // and-mask-then-invert way of drawing icons.
            for (uint64_t i = 0; i < n; ++i)
                if (pixels[4 * i] == 0 && pixels[4 * i + 1] == 0 && pixels[4 * i + 2] == 0) pixels[4 * i + 3] = 0;
        }
    }

}  // namespace MetaFile
