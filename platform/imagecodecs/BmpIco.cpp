// Windows bitmaps (BMP files and the device-independent bitmaps inside icons)
// and icon files, read and written from their published layouts.
#include <cstring>

#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
        enum : uint32_t
        {
            BI_RGB = 0,
            BI_RLE8 = 1,
            BI_RLE4 = 2,
            BI_BITFIELDS = 3,
            BI_JPEG = 4,
            BI_PNG = 5,
            BI_ALPHABITFIELDS = 6,
        };

        bool Fail(CImage& image, const char* text)
        {
            image.Destroy();
            image.SetLastError(std::string("BMP: ") + text);
            return false;
        }

        // Value of one masked channel scaled to 0..255.
        uint8_t MaskValue(uint32_t pixel, uint32_t mask)
        {
            if (!mask) return 0;
            int shift = 0;
            while (!((mask >> shift) & 1))
                ++shift;
            const uint32_t m = mask >> shift;
            const uint32_t v = (pixel >> shift) & m;
            return uint8_t(uint64_t(v) * 255 / m);
        }

        void SetIndex(uint8_t* row, uint32_t bpp, uint32_t x, uint32_t value)
        {
            if (bpp == 8)
                row[x] = uint8_t(value);
            else if (x & 1)
                row[x >> 1] = uint8_t((row[x >> 1] & 0xF0) | (value & 0x0F));
            else
                row[x >> 1] = uint8_t((row[x >> 1] & 0x0F) | ((value & 0x0F) << 4));
        }

        // Run-length coded 8- or 4-bit rows, bottom-up, into the image.
        bool DecodeRle(CReader& in, CImage& image, uint32_t bpp)
        {
            const uint32_t w = image.GetWidth(), h = image.GetHeight();
            uint32_t x = 0, y = 0;
            while (y < h)
            {
                if (!in.Has(2)) return false;
                const uint8_t count = in.U8();
                const uint8_t code = in.U8();
                if (count > 0)
                {
                    for (uint32_t i = 0; i < count && x < w; ++i, ++x)
                    {
                        const uint32_t v = bpp == 8 ? code : ((i & 1) ? (code & 0x0F) : (code >> 4));
                        SetIndex(image.GetRow(y), bpp, x, v);
                    }
                    continue;
                }
                if (code == 0)  // end of line
                {
                    x = 0;
                    ++y;
                }
                else if (code == 1)  // end of bitmap
                    return true;
                else if (code == 2)  // delta
                {
                    if (!in.Has(2)) return false;
                    x += in.U8();
                    y += in.U8();
                }
                else  // absolute run of `code` pixels, padded to 16 bits
                {
                    const uint32_t bytes = bpp == 8 ? code : (uint32_t(code) + 1) / 2;
                    if (!in.Has(bytes + (bytes & 1))) return false;
                    const uint8_t* p = in.Here();
                    for (uint32_t i = 0; i < code; ++i, ++x)
                    {
                        if (x >= w || y >= h) continue;
                        const uint32_t v = bpp == 8 ? p[i] : ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4));
                        SetIndex(image.GetRow(y), bpp, x, v);
                    }
                    in.Skip(bytes + (bytes & 1));
                }
            }
            return true;
        }

        // Reads a device-independent bitmap whose header starts at headerOffset.
        // bitsOffset 0 means the pixels follow the palette (icons).
        bool DecodeDibAt(const uint8_t* data, size_t size, size_t headerOffset, uint64_t bitsOffset, bool icon,
                         CImage& image)
        {
            CReader in(data, size);
            if (!in.Seek(headerOffset) || !in.Has(12)) return Fail(image, "truncated header");
            const uint32_t headerSize = in.LE32();
            int64_t width = 0, height = 0;
            uint32_t bpp = 0, compression = BI_RGB, colorsUsed = 0;
            uint32_t masks[4] = {0, 0, 0, 0};
            bool core = false;
            if (headerSize == 12)
            {
                core = true;
                width = in.LE16();
                height = in.LE16();
                in.LE16();
                bpp = in.LE16();
            }
            else if (headerSize >= 40 && headerSize <= 124)
            {
                if (!in.Has(headerSize - 4)) return Fail(image, "truncated header");
                width = int32_t(in.LE32());
                height = int32_t(in.LE32());
                in.LE16();
                bpp = in.LE16();
                compression = in.LE32();
                in.Skip(12);
                colorsUsed = in.LE32();
                in.LE32();
                if (headerSize >= 52)
                    for (int i = 0; i < (headerSize >= 56 ? 4 : 3); ++i)
                        masks[i] = in.LE32();
                in.Seek(headerOffset + headerSize);
                if (headerSize == 40 && (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS))
                    for (int i = 0; i < (compression == BI_ALPHABITFIELDS ? 4 : 3); ++i)
                        masks[i] = in.LE32();
            }
            else
                return Fail(image, "unknown header");
            if (in.Failed()) return Fail(image, "truncated header");

            // Embedded JPEG or PNG data.
            if (compression == BI_JPEG || compression == BI_PNG)
            {
                if (bitsOffset == 0 || bitsOffset >= size) return Fail(image, "no embedded data");
                const uint8_t* p = data + bitsOffset;
                const size_t n = size_t(size - bitsOffset);
                return compression == BI_JPEG ? DecodeJpeg(p, n, image) : DecodePng(p, n, image);
            }

            const bool topDown = height < 0;
            if (topDown) height = -height;
            if (icon) height /= 2;  // colour bitmap plus the transparency mask
            if (width <= 0 || height <= 0 || !SizeAllowed(uint64_t(width), uint64_t(height)))
                return Fail(image, "bad image size");
            if (!(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32))
                return Fail(image, "unsupported bit depth");
            const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
            if ((compression == BI_RLE8 && bpp != 8) || (compression == BI_RLE4 && bpp != 4) || (rle && topDown) ||
                compression > BI_ALPHABITFIELDS)
                return Fail(image, "unsupported compression");

            // Palette.
            std::vector<CPaletteEntry> palette;
            if (bpp <= 8)
            {
                uint32_t count = colorsUsed ? colorsUsed : (1u << bpp);
                if (count > (1u << bpp)) count = 1u << bpp;
                const uint32_t entry = core ? 3 : 4;
                if (!in.Has(uint64_t(count) * entry)) return Fail(image, "truncated palette");
                palette.resize(count);
                for (auto& e : palette)
                {
                    e.b = in.U8();
                    e.g = in.U8();
                    e.r = in.U8();
                    e.a = core ? 0 : in.U8();
                }
            }
            if (bitsOffset != 0 && !in.Seek(bitsOffset)) return Fail(image, "pixel data outside the file");

            const uint32_t w = uint32_t(width), h = uint32_t(height);
            const uint64_t row = RowLength(w, bpp);
            if (bpp <= 8)
            {
                if (!image.Create(w, h, bpp)) return false;
                image.Palette() = palette;
                if (rle)
                {
                    if (!DecodeRle(in, image, bpp)) return Fail(image, "damaged run-length data");
                }
                else
                {
                    if (!in.Has(row * h)) return Fail(image, "truncated pixel data");
                    for (uint32_t y = 0; y < h; ++y)
                        std::memcpy(image.GetRow(topDown ? h - 1 - y : y), in.Here() + row * y, size_t(row));
                    in.Skip(row * h);
                }
            }
            else
            {
                if (!in.Has(row * h)) return Fail(image, "truncated pixel data");
                const uint8_t* bits = in.Here();
                const bool useMasks = compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
                if (!useMasks && bpp == 16)
                {
                    masks[0] = 0x7C00;
                    masks[1] = 0x03E0;
                    masks[2] = 0x001F;
                }
                const bool alpha =
                    (bpp == 32 && (useMasks ? masks[3] != 0 : icon)) || (bpp == 16 && useMasks && masks[3]);
                if (bpp == 32 && !useMasks && !icon)
                {
                    // Plain 32-bit pixels: blue, green, red and an unused byte.
                    if (!image.Create(w, h, 32)) return false;
                    for (uint32_t y = 0; y < h; ++y)
                        std::memcpy(image.GetRow(topDown ? h - 1 - y : y), bits + row * y, size_t(w) * 4);
                }
                else
                {
                    if (!image.Create(w, h, 24) || (alpha && !image.CreateAlpha())) return false;
                    for (uint32_t y = 0; y < h; ++y)
                    {
                        const uint8_t* src = bits + row * y;
                        const uint32_t dy = topDown ? h - 1 - y : y;
                        uint8_t* dst = image.GetRow(dy);
                        uint8_t* a = alpha ? image.GetAlpha() + size_t(dy) * w : nullptr;
                        for (uint32_t x = 0; x < w; ++x)
                        {
                            if (bpp == 24)
                            {
                                std::memcpy(dst + x * 3, src + x * 3, 3);
                                continue;
                            }
                            if (bpp == 32 && !useMasks)
                            {
                                std::memcpy(dst + x * 3, src + x * 4, 3);
                                a[x] = src[x * 4 + 3];
                                continue;
                            }
                            // Inside the rows checked above.
                            const uint32_t p =
                                bpp == 16 ? NSBinary::LoadU16(src + x * 2) : NSBinary::LoadU32(src + x * 4);
                            dst[x * 3 + 2] = MaskValue(p, masks[0]);
                            dst[x * 3 + 1] = MaskValue(p, masks[1]);
                            dst[x * 3] = MaskValue(p, masks[2]);
                            if (a) a[x] = MaskValue(p, masks[3]);
                        }
                    }
                }
                in.Skip(row * h);
            }

            if (icon)
            {
                // 32-bit icons carry alpha; an all-zero alpha means "use the mask".
                bool alphaUsed = false;
                if (image.HasAlpha())
                {
                    const uint8_t* a = image.GetAlpha();
                    for (size_t i = 0, n = size_t(w) * h; i < n && !alphaUsed; ++i)
                        alphaUsed = a[i] != 0;
                }
                const uint64_t maskRow = RowLength(w, 1);
                if (!alphaUsed)
                {
                    if (!image.HasAlpha() && !image.CreateAlpha()) return false;
                    uint8_t* a = image.GetAlpha();
                    if (in.Has(maskRow * h))
                    {
                        for (uint32_t y = 0; y < h; ++y)
                        {
                            const uint8_t* m = in.Here() + maskRow * y;
                            for (uint32_t x = 0; x < w; ++x)
                                a[size_t(y) * w + x] = ((m[x >> 3] >> (7 - (x & 7))) & 1) ? 0 : 255;
                        }
                    }
                    else
                        std::memset(a, 255, size_t(w) * h);
                }
            }
            return true;
        }
    }

    bool DecodeDib(const uint8_t* data, size_t size, CImage& image, bool iconMask)
    {
        return DecodeDibAt(data, size, 0, 0, iconMask, image);
    }

    bool DecodeBmp(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 26 || data[0] != 'B' || data[1] != 'M') return Fail(image, "no signature");
        CReader in(data, size);
        in.Skip(10);
        const uint32_t bitsOffset = in.LE32();
        if (bitsOffset >= size) return Fail(image, "pixel data outside the file");
        return DecodeDibAt(data, size, 14, bitsOffset ? bitsOffset : 0, false, image);
    }

    bool DecodeIco(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        if (size < 22 || in.LE16() != 0)
        {
            image.SetLastError("ICO: no header");
            return false;
        }
        const uint16_t kind = in.LE16();
        const uint16_t count = in.LE16();
        if ((kind != 1 && kind != 2) || count == 0)
        {
            image.SetLastError("ICO: no header");
            return false;
        }
        // The first entry is the picture.
        in.Skip(8);
        const uint32_t bytes = in.LE32();
        const uint32_t offset = in.LE32();
        if (in.Failed() || offset >= size || bytes == 0 || uint64_t(offset) + bytes > size)
        {
            image.SetLastError("ICO: entry outside the file");
            return false;
        }
        const uint8_t* p = data + offset;
        if (bytes >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return DecodePng(p, bytes, image);
        return DecodeDibAt(p, bytes, 0, 0, true, image);
    }

    bool EncodeBmp(const CImage& source, std::vector<uint8_t>& out)
    {
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        CImage copy;
        const CImage* image = &source;
        uint32_t bpp = source.GetBpp();
        bool alpha = false;
        if (source.HasAlpha())
        {
            const uint8_t* a = source.GetAlpha();
            for (size_t i = 0, n = size_t(w) * h; i < n && !alpha; ++i)
                alpha = a[i] != 255;
        }
        if (bpp == 2 || (bpp <= 8 && alpha))
        {
            copy = source;
            if (!copy.ExpandTo24()) return false;
            image = &copy;
            bpp = 24;
        }
        if (alpha)
            bpp = 32;
        else if (bpp == 32)
            bpp = 24;
        const uint32_t colours = image->GetBpp() <= 8 ? (1u << image->GetBpp()) : 0;
        const uint64_t row = RowLength(w, bpp);
        const uint64_t offset = 14 + 40 + uint64_t(colours) * 4;
        const uint64_t total = offset + row * h;
        if (total > 0xFFFFFFFFull)
        {
            source.SetLastError("BMP: image too large");
            return false;
        }
        out.clear();
        out.reserve(size_t(total));
        out.push_back('B');
        out.push_back('M');
        PutLE32(out, uint32_t(total));
        PutLE32(out, 0);
        PutLE32(out, uint32_t(offset));
        PutLE32(out, 40);
        PutLE32(out, w);
        PutLE32(out, h);
        PutLE16(out, 1);
        PutLE16(out, bpp);
        PutLE32(out, BI_RGB);
        PutLE32(out, uint32_t(row * h));
        PutLE32(out, 3780);  // 96 dpi
        PutLE32(out, 3780);
        PutLE32(out, colours);
        PutLE32(out, 0);
        for (uint32_t i = 0; i < colours; ++i)
        {
            CPaletteEntry e;
            if (i < image->Palette().size())
                e = image->Palette()[i];
            else if (image->Palette().empty())
                e.b = e.g = e.r = uint8_t(i * 255 / (colours - 1));
            out.push_back(e.b);
            out.push_back(e.g);
            out.push_back(e.r);
            out.push_back(0);
        }
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* src = image->GetRow(y);
            const size_t start = out.size();
            if (bpp == 32)
            {
                const uint8_t* a = image->GetAlpha() + size_t(y) * w;
                const uint32_t step = image->GetBpp() / 8;
                for (uint32_t x = 0; x < w; ++x)
                {
                    out.push_back(src[x * step]);
                    out.push_back(src[x * step + 1]);
                    out.push_back(src[x * step + 2]);
                    out.push_back(a[x]);
                }
            }
            else if (bpp == 24 && image->GetBpp() == 32)
            {
                for (uint32_t x = 0; x < w; ++x)
                    out.insert(out.end(), src + x * 4, src + x * 4 + 3);
            }
            else
                out.insert(out.end(), src, src + RowLength(w, bpp));
            out.resize(start + size_t(row), 0);
        }
        return true;
    }
}
