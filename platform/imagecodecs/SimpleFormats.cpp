// Readers and writers of simple raster formats from their published layouts:
// Truevision TGA, ZSoft PCX, Wireless bitmap (WBMP), Sun raster, Photoshop
// (the merged image), SKA, portable anymap (PBM/PGM/PPM) and PGX.
#include <cstring>

#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
        bool Fail(CImage& image, const char* format, const char* text)
        {
            image.Destroy();
            image.SetLastError(std::string(format) + ": " + text);
            return false;
        }

        void BlackWhite(CImage& image, bool zeroIsBlack)
        {
            image.Palette().resize(2);
            const uint8_t v0 = zeroIsBlack ? 0 : 255;
            image.Palette()[0].r = image.Palette()[0].g = image.Palette()[0].b = v0;
            image.Palette()[1].r = image.Palette()[1].g = image.Palette()[1].b = uint8_t(255 - v0);
        }

        uint8_t Luma(const uint8_t bgra[4])
        {
            return uint8_t((uint32_t(bgra[2]) * 299 + uint32_t(bgra[1]) * 587 + uint32_t(bgra[0]) * 114) / 1000);
        }
    }

    // ---------------------------------------------------------------- TGA

    bool DecodeTga(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        if (size < 18) return Fail(image, "TGA", "truncated header");
        const uint8_t idLength = in.U8();
        const uint8_t mapType = in.U8();
        const uint8_t kind = in.U8();
        const uint16_t mapFirst = in.LE16();
        const uint16_t mapLength = in.LE16();
        const uint8_t mapBits = in.U8();
        in.Skip(4);
        const uint32_t w = in.LE16();
        const uint32_t h = in.LE16();
        const uint8_t depth = in.U8();
        const uint8_t descriptor = in.U8();
        const uint8_t base = kind & 7;
        const bool rle = (kind & 8) != 0;
        if (!(base == 1 || base == 2 || base == 3) || kind > 11 || mapType > 1)
            return Fail(image, "TGA", "unsupported image type");
        if (!SizeAllowed(w, h)) return Fail(image, "TGA", "bad image size");
        if ((base == 1 && (depth != 8 || mapType != 1)) || (base == 3 && depth != 8) ||
            (base == 2 && !(depth == 15 || depth == 16 || depth == 24 || depth == 32)))
            return Fail(image, "TGA", "unsupported pixel depth");
        // An identification field running past the end leaves no room for
        // the pixels that follow it.
        if (!in.Skip(idLength)) return Fail(image, "TGA", "truncated header");

        std::vector<CPaletteEntry> palette;
        bool paletteAlpha = false;
        if (mapType == 1)
        {
            const uint32_t entryBytes = (uint32_t(mapBits) + 7) / 8;
            if (!(mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32))
                return Fail(image, "TGA", "unsupported colour map");
            if (!in.Has(uint64_t(mapLength) * entryBytes)) return Fail(image, "TGA", "truncated colour map");
            if (base == 1) palette.resize(256);
            for (uint32_t i = 0; i < mapLength; ++i)
            {
                CPaletteEntry e;
                if (entryBytes == 2)
                {
                    const uint16_t v = in.LE16();
                    e.r = uint8_t(((v >> 10) & 31) * 255 / 31);
                    e.g = uint8_t(((v >> 5) & 31) * 255 / 31);
                    e.b = uint8_t((v & 31) * 255 / 31);
                }
                else
                {
                    e.b = in.U8();
                    e.g = in.U8();
                    e.r = in.U8();
                    if (entryBytes == 4)
                    {
                        e.a = in.U8();
                        paletteAlpha = true;
                    }
                }
                const uint32_t index = uint32_t(mapFirst) + i;
                if (base == 1 && index < 256) palette[index] = e;
            }
        }

        const uint32_t pixelBytes = (uint32_t(depth) + 7) / 8;
        const uint64_t total = uint64_t(w) * h * pixelBytes;
        std::vector<uint8_t> pixels;
        if (!rle)
        {
            if (!in.Has(total)) return Fail(image, "TGA", "truncated pixel data");
            pixels.assign(in.Here(), in.Here() + total);
        }
        else
        {
            // A run packet of 1 + pixelBytes bytes gives at most 128 pixels.
            if (total > uint64_t(in.Remaining()) * 128) return Fail(image, "TGA", "truncated pixel data");
            pixels.resize(size_t(total));
            uint64_t pos = 0;
            while (pos < total)
            {
                if (!in.Has(1)) return Fail(image, "TGA", "truncated pixel data");
                const uint8_t head = in.U8();
                const uint32_t count = (head & 0x7F) + 1u;
                const uint64_t bytes = uint64_t(count) * pixelBytes;
                if (pos + bytes > total) return Fail(image, "TGA", "damaged run-length data");
                if (head & 0x80)
                {
                    if (!in.Has(pixelBytes)) return Fail(image, "TGA", "truncated pixel data");
                    for (uint32_t i = 0; i < count; ++i)
                        std::memcpy(pixels.data() + pos + uint64_t(i) * pixelBytes, in.Here(), pixelBytes);
                    in.Skip(pixelBytes);
                }
                else
                {
                    if (!in.Has(bytes)) return Fail(image, "TGA", "truncated pixel data");
                    std::memcpy(pixels.data() + pos, in.Here(), size_t(bytes));
                    in.Skip(bytes);
                }
                pos += bytes;
            }
        }

        const bool alpha = depth == 32 && (descriptor & 0x0F) != 0;
        const bool topDown = (descriptor & 0x20) != 0;
        const bool rightToLeft = (descriptor & 0x10) != 0;
        if (!image.Create(w, h, depth == 8 ? 8 : 24) || (alpha && !image.CreateAlpha())) return false;
        if (base == 1)
        {
            image.Palette() = palette;
            image.SetPaletteHasAlpha(paletteAlpha && (descriptor & 0x0F) != 0);
        }
        else if (base == 3)
            SetGreyPalette(image);
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint32_t dy = topDown ? h - 1 - y : y;
            const uint8_t* src = pixels.data() + size_t(y) * w * pixelBytes;
            uint8_t* dst = image.GetRow(dy);
            uint8_t* a = alpha ? image.GetAlpha() + size_t(dy) * w : nullptr;
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint32_t dx = rightToLeft ? w - 1 - x : x;
                const uint8_t* p = src + size_t(x) * pixelBytes;
                if (pixelBytes == 1)
                    dst[dx] = p[0];
                else if (pixelBytes == 2)
                {
                    const uint16_t v = NSBinary::LoadU16(p);
                    dst[dx * 3 + 2] = uint8_t(((v >> 10) & 31) * 255 / 31);
                    dst[dx * 3 + 1] = uint8_t(((v >> 5) & 31) * 255 / 31);
                    dst[dx * 3] = uint8_t((v & 31) * 255 / 31);
                }
                else
                {
                    std::memcpy(dst + dx * 3, p, 3);
                    if (a) a[dx] = p[3];
                }
            }
        }
        return true;
    }

    bool EncodeTga(const CImage& source, std::vector<uint8_t>& out)
    {
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        if (w > 65535 || h > 65535)
        {
            source.SetLastError("TGA: image too large");
            return false;
        }
        const bool alpha = source.HasAlpha() || (source.GetBpp() <= 8 && source.GetTransparentIndex() >= 0);
        out.clear();
        out.push_back(0);
        out.push_back(0);
        out.push_back(2);
        for (int i = 0; i < 9; ++i)
            out.push_back(0);
        PutLE16(out, w);
        PutLE16(out, h);
        out.push_back(alpha ? 32 : 24);
        out.push_back(alpha ? 8 : 0);  // bottom-up rows
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
            {
                uint8_t px[4];
                GetPixel(source, x, y, px);
                out.insert(out.end(), px, px + (alpha ? 4 : 3));
            }
        return true;
    }

    // ---------------------------------------------------------------- PCX

    bool DecodePcx(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 128 || data[0] != 0x0A || data[2] != 1) return Fail(image, "PCX", "no header");
        CReader in(data, size);
        in.Skip(3);
        const uint32_t bits = in.U8();
        const uint32_t xmin = in.LE16(), ymin = in.LE16(), xmax = in.LE16(), ymax = in.LE16();
        if (xmax < xmin || ymax < ymin) return Fail(image, "PCX", "bad image size");
        const uint32_t w = xmax - xmin + 1, h = ymax - ymin + 1;
        const uint8_t* egaPalette = data + 16;
        in.Seek(65);
        const uint32_t planes = in.U8();
        const uint32_t bytesPerLine = in.LE16();
        if (!SizeAllowed(w, h)) return Fail(image, "PCX", "bad image size");
        const bool supported = (bits == 1 && planes >= 1 && planes <= 4) || (bits == 2 && planes == 1) ||
                               (bits == 4 && planes == 1) || (bits == 8 && (planes == 1 || planes == 3 || planes == 4));
        if (!supported) return Fail(image, "PCX", "unsupported pixel layout");
        if (uint64_t(bytesPerLine) * 8 < uint64_t(w) * bits) return Fail(image, "PCX", "bad line length");
        const uint64_t lineBytes = uint64_t(bytesPerLine) * planes;
        const uint64_t total = lineBytes * h;
        // One two-byte run gives at most 63 bytes.
        if (total > uint64_t(size - 128) * 63) return Fail(image, "PCX", "truncated pixel data");
        std::vector<uint8_t> plain(static_cast<size_t>(total));
        in.Seek(128);
        uint64_t pos = 0;
        while (pos < total)
        {
            if (!in.Has(1)) return Fail(image, "PCX", "truncated pixel data");
            uint8_t c = in.U8();
            uint32_t count = 1;
            if ((c & 0xC0) == 0xC0)
            {
                count = c & 0x3F;
                if (!in.Has(1)) return Fail(image, "PCX", "truncated pixel data");
                c = in.U8();
            }
            for (uint32_t i = 0; i < count && pos < total; ++i)
                plain[size_t(pos++)] = c;
        }

        const uint32_t outBpp =
            (bits == 8 && planes >= 3) ? 24 : (bits * planes <= 1 ? 1 : (bits * planes <= 4 ? 4 : 8));
        const bool alpha = bits == 8 && planes == 4;
        if (!image.Create(w, h, outBpp) || (alpha && !image.CreateAlpha())) return false;
        if (bits == 8 && planes == 1)
        {
            // 256-colour palette after a 0x0C marker at the end of the file.
            image.Palette().resize(256);
            if (size >= 128 + 769 && data[size - 769] == 0x0C)
            {
                const uint8_t* p = data + size - 768;
                for (int i = 0; i < 256; ++i)
                {
                    auto& e = image.Palette()[size_t(i)];
                    e.r = p[i * 3];
                    e.g = p[i * 3 + 1];
                    e.b = p[i * 3 + 2];
                }
            }
            else
                SetGreyPalette(image);
        }
        else if (outBpp == 1)
            BlackWhite(image, true);
        else if (outBpp == 4)
        {
            image.Palette().resize(16);
            for (int i = 0; i < 16; ++i)
            {
                auto& e = image.Palette()[size_t(i)];
                e.r = egaPalette[i * 3];
                e.g = egaPalette[i * 3 + 1];
                e.b = egaPalette[i * 3 + 2];
            }
        }
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* line = plain.data() + size_t(lineBytes) * y;
            const uint32_t dy = h - 1 - y;
            uint8_t* dst = image.GetRow(dy);
            for (uint32_t x = 0; x < w; ++x)
            {
                if (outBpp == 24)
                {
                    dst[x * 3 + 2] = line[x];
                    dst[x * 3 + 1] = line[bytesPerLine + x];
                    dst[x * 3] = line[2 * bytesPerLine + x];
                    if (alpha) image.GetAlpha()[size_t(dy) * w + x] = line[3 * bytesPerLine + x];
                    continue;
                }
                uint32_t index = 0;
                if (planes == 1)
                {
                    if (bits == 8)
                        index = line[x];
                    else if (bits == 4)
                        index = (x & 1) ? (line[x >> 1] & 15) : (line[x >> 1] >> 4);
                    else if (bits == 2)
                        index = (line[x >> 2] >> (6 - 2 * (x & 3))) & 3;
                    else
                        index = (line[x >> 3] >> (7 - (x & 7))) & 1;
                }
                else
                {
                    for (uint32_t p = 0; p < planes; ++p)
                        index |= uint32_t((line[p * bytesPerLine + (x >> 3)] >> (7 - (x & 7))) & 1) << p;
                }
                if (outBpp == 1)
                    dst[x >> 3] = uint8_t(dst[x >> 3] | (index << (7 - (x & 7))));
                else if (outBpp == 4)
                    dst[x >> 1] = uint8_t(dst[x >> 1] | ((x & 1) ? index : (index << 4)));
                else
                    dst[x] = uint8_t(index);
            }
        }
        return true;
    }

    bool EncodePcx(const CImage& source, std::vector<uint8_t>& out)
    {
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        if (w > 65535 || h > 65535)
        {
            source.SetLastError("PCX: image too large");
            return false;
        }
        const bool indexed = source.GetBpp() == 8 && !source.HasAlpha();
        const uint32_t planes = indexed ? 1 : 3;
        const uint32_t bytesPerLine = (w + 1) & ~1u;
        out.assign(128, 0);
        out[0] = 0x0A;
        out[1] = 5;
        out[2] = 1;
        out[3] = 8;
        out[8] = uint8_t((w - 1) & 0xFF);
        out[9] = uint8_t((w - 1) >> 8);
        out[10] = uint8_t((h - 1) & 0xFF);
        out[11] = uint8_t((h - 1) >> 8);
        out[12] = out[14] = 96;
        out[65] = uint8_t(planes);
        out[66] = uint8_t(bytesPerLine & 0xFF);
        out[67] = uint8_t(bytesPerLine >> 8);
        out[68] = 1;
        std::vector<uint8_t> line(size_t(bytesPerLine) * planes);
        for (uint32_t y = 0; y < h; ++y)
        {
            std::fill(line.begin(), line.end(), 0);
            const uint32_t sy = h - 1 - y;
            for (uint32_t x = 0; x < w; ++x)
            {
                if (indexed)
                {
                    line[x] = source.GetRow(sy)[x];
                    continue;
                }
                uint8_t px[4];
                GetPixel(source, x, sy, px);
                line[x] = px[2];
                line[bytesPerLine + x] = px[1];
                line[2 * bytesPerLine + x] = px[0];
            }
            // Runs never cross a plane line.
            for (uint32_t p = 0; p < planes; ++p)
            {
                const uint8_t* s = line.data() + size_t(p) * bytesPerLine;
                uint32_t i = 0;
                while (i < bytesPerLine)
                {
                    uint32_t run = 1;
                    while (i + run < bytesPerLine && run < 63 && s[i + run] == s[i])
                        ++run;
                    if (run > 1 || (s[i] & 0xC0) == 0xC0) out.push_back(uint8_t(0xC0 | run));
                    out.push_back(s[i]);
                    i += run;
                }
            }
        }
        if (indexed)
        {
            out.push_back(0x0C);
            for (uint32_t i = 0; i < 256; ++i)
            {
                CPaletteEntry e;
                if (i < source.Palette().size())
                    e = source.Palette()[i];
                else if (source.Palette().empty())
                    e.r = e.g = e.b = uint8_t(i);
                out.push_back(e.r);
                out.push_back(e.g);
                out.push_back(e.b);
            }
        }
        return true;
    }

    // ---------------------------------------------------------------- WBMP

    namespace
    {
        // Multi-byte integer: 7 bits a byte, high bit = more follows.
        bool ReadMultiByte(CReader& in, uint32_t& value)
        {
            value = 0;
            for (int i = 0; i < 5; ++i)
            {
                if (!in.Has(1)) return false;
                const uint8_t b = in.U8();
                value = (value << 7) | (b & 0x7F);
                if (!(b & 0x80)) return true;
            }
            return false;
        }

        void PutMultiByte(std::vector<uint8_t>& out, uint32_t value)
        {
            uint8_t bytes[5];
            int n = 0;
            do
            {
                bytes[n++] = uint8_t(value & 0x7F);
                value >>= 7;
            } while (value);
            while (n > 0)
            {
                --n;
                out.push_back(uint8_t(bytes[n] | (n ? 0x80 : 0)));
            }
        }
    }

    bool DecodeWbmp(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        uint32_t type = 0, w = 0, h = 0;
        if (!ReadMultiByte(in, type) || type != 0 || !in.Has(1)) return Fail(image, "WBMP", "unsupported type");
        const uint8_t fixed = in.U8();
        if (fixed & 0x9F) return Fail(image, "WBMP", "unsupported header");
        if (!ReadMultiByte(in, w) || !ReadMultiByte(in, h) || !SizeAllowed(w, h))
            return Fail(image, "WBMP", "bad image size");
        const uint64_t row = (uint64_t(w) + 7) / 8;
        if (!in.Has(row * h)) return Fail(image, "WBMP", "truncated pixel data");
        if (!image.Create(w, h, 1)) return false;
        BlackWhite(image, true);
        for (uint32_t y = 0; y < h; ++y)
            std::memcpy(image.GetRow(h - 1 - y), in.Here() + row * y, size_t(row));
        return true;
    }

    bool EncodeWbmp(const CImage& source, std::vector<uint8_t>& out)
    {
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        out.clear();
        out.push_back(0);
        out.push_back(0);
        PutMultiByte(out, w);
        PutMultiByte(out, h);
        const size_t row = (size_t(w) + 7) / 8;
        for (uint32_t y = 0; y < h; ++y)
        {
            const size_t start = out.size();
            out.resize(start + row, 0);
            for (uint32_t x = 0; x < w; ++x)
            {
                uint8_t px[4];
                GetPixel(source, x, h - 1 - y, px);
                if (Luma(px) >= 128) out[start + x / 8] = uint8_t(out[start + x / 8] | (0x80 >> (x & 7)));
            }
        }
        return true;
    }

    // ---------------------------------------------------------------- Sun raster

    bool DecodeRas(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        if (size < 32 || in.BE32() != 0x59A66A95) return Fail(image, "RAS", "no signature");
        const uint32_t w = in.BE32(), h = in.BE32(), depth = in.BE32();
        in.BE32();
        const uint32_t kind = in.BE32(), mapType = in.BE32(), mapLength = in.BE32();
        if (!SizeAllowed(w, h)) return Fail(image, "RAS", "bad image size");
        if (!(depth == 1 || depth == 8 || depth == 24 || depth == 32) || kind > 3 || mapType > 1)
            return Fail(image, "RAS", "unsupported layout");
        if (!in.Has(mapLength)) return Fail(image, "RAS", "truncated colour map");
        std::vector<CPaletteEntry> palette;
        if (mapType == 1 && mapLength >= 3)
        {
            const uint32_t count = mapLength / 3 > 256 ? 256 : mapLength / 3;
            const uint8_t* map = in.Here();
            palette.resize(count);
            for (uint32_t i = 0; i < count; ++i)
            {
                palette[i].r = map[i];
                palette[i].g = map[mapLength / 3 + i];
                palette[i].b = map[2 * (mapLength / 3) + i];
            }
        }
        in.Skip(mapLength);
        // Rows are padded to 16 bits.
        const uint64_t rowBytes = ((uint64_t(w) * depth + 15) / 16) * 2;
        const uint64_t total = rowBytes * h;
        std::vector<uint8_t> plain;
        if (kind == 2)
        {
            if (total > uint64_t(in.Remaining()) * 128) return Fail(image, "RAS", "truncated pixel data");
            plain.resize(size_t(total));
            uint64_t pos = 0;
            while (pos < total)
            {
                if (!in.Has(1)) return Fail(image, "RAS", "truncated pixel data");
                const uint8_t b = in.U8();
                if (b != 0x80)
                {
                    plain[size_t(pos++)] = b;
                    continue;
                }
                if (!in.Has(1)) return Fail(image, "RAS", "truncated pixel data");
                const uint8_t count = in.U8();
                if (count == 0)
                {
                    plain[size_t(pos++)] = 0x80;
                    continue;
                }
                if (!in.Has(1)) return Fail(image, "RAS", "truncated pixel data");
                const uint8_t value = in.U8();
                for (uint32_t i = 0; i <= count && pos < total; ++i)
                    plain[size_t(pos++)] = value;
            }
        }
        else
        {
            if (!in.Has(total)) return Fail(image, "RAS", "truncated pixel data");
            plain.assign(in.Here(), in.Here() + total);
        }
        const uint32_t outBpp = depth <= 8 ? depth : 24;
        if (!image.Create(w, h, outBpp)) return false;
        if (depth == 1)
        {
            if (palette.size() >= 2)
                image.Palette() = palette;
            else
                BlackWhite(image, false);  // 1 = black
        }
        else if (depth == 8)
        {
            if (!palette.empty())
            {
                palette.resize(256);
                image.Palette() = palette;
            }
            else
                SetGreyPalette(image);
        }
        const bool rgbOrder = kind == 3;
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* src = plain.data() + size_t(rowBytes) * y;
            uint8_t* dst = image.GetRow(h - 1 - y);
            if (depth <= 8)
            {
                std::memcpy(dst, src, size_t((uint64_t(w) * depth + 7) / 8));
                continue;
            }
            const uint32_t step = depth / 8;
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint8_t* p = src + size_t(x) * step + (depth == 32 ? 1 : 0);
                dst[x * 3] = rgbOrder ? p[2] : p[0];
                dst[x * 3 + 1] = p[1];
                dst[x * 3 + 2] = rgbOrder ? p[0] : p[2];
            }
        }
        return true;
    }

    bool EncodeRas(const CImage& source, std::vector<uint8_t>& out)
    {
        const uint32_t w = source.GetWidth(), h = source.GetHeight();
        const uint64_t rowBytes = ((uint64_t(w) * 24 + 15) / 16) * 2;
        if (rowBytes * h > 0xFFFFFFFFull) return false;
        out.clear();
        PutBE32(out, 0x59A66A95);
        PutBE32(out, w);
        PutBE32(out, h);
        PutBE32(out, 24);
        PutBE32(out, uint32_t(rowBytes * h));
        PutBE32(out, 1);
        PutBE32(out, 0);
        PutBE32(out, 0);
        for (uint32_t y = 0; y < h; ++y)
        {
            const size_t start = out.size();
            for (uint32_t x = 0; x < w; ++x)
            {
                uint8_t px[4];
                GetPixel(source, x, h - 1 - y, px);
                out.push_back(px[0]);
                out.push_back(px[1]);
                out.push_back(px[2]);
            }
            out.resize(start + size_t(rowBytes), 0);
        }
        return true;
    }

    // ---------------------------------------------------------------- PSD

    bool DecodePsd(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        if (size < 26 || std::memcmp(data, "8BPS", 4) != 0) return Fail(image, "PSD", "no signature");
        in.Skip(4);
        const uint16_t version = in.BE16();
        in.Skip(6);
        const uint32_t channels = in.BE16();
        const uint32_t h = in.BE32(), w = in.BE32();
        const uint32_t depth = in.BE16(), mode = in.BE16();
        if ((version != 1 && version != 2) || channels == 0 || channels > 56) return Fail(image, "PSD", "bad header");
        if (!SizeAllowed(w, h)) return Fail(image, "PSD", "bad image size");
        if (!(depth == 1 || depth == 8 || depth == 16) || (depth == 1 && mode != 0))
            return Fail(image, "PSD", "unsupported depth");
        const bool big = version == 2;
        // Colour mode data (the palette of indexed pictures).
        const uint32_t modeLength = in.BE32();
        if (!in.Has(modeLength)) return Fail(image, "PSD", "truncated colour data");
        std::vector<CPaletteEntry> palette;
        if (mode == 2)
        {
            if (modeLength < 768) return Fail(image, "PSD", "missing palette");
            palette.resize(256);
            for (int i = 0; i < 256; ++i)
            {
                palette[size_t(i)].r = in.Here()[i];
                palette[size_t(i)].g = in.Here()[256 + i];
                palette[size_t(i)].b = in.Here()[512 + i];
            }
        }
        in.Skip(modeLength);
        const uint32_t resources = in.BE32();
        if (!in.Skip(resources)) return Fail(image, "PSD", "truncated resources");
        const uint64_t layers = big ? (uint64_t(in.BE32()) << 32 | in.BE32()) : in.BE32();
        if (in.Failed() || !in.Skip(layers)) return Fail(image, "PSD", "truncated layer data");
        if (!in.Has(2)) return Fail(image, "PSD", "no merged image");
        const uint16_t compression = in.BE16();
        if (compression > 1) return Fail(image, "PSD", "unsupported compression");

        // Channels kept: the first (grey, index, bitmap), three (RGB), four
        // (CMYK, or RGB plus transparency).
        uint32_t used = 1;
        if (mode == 3)
            used = channels >= 4 ? 4 : (channels >= 3 ? 3 : 1);
        else if (mode == 4)
            used = channels >= 4 ? 4 : 1;
        else if (mode == 1 && channels >= 2)
            used = 2;
        const uint64_t rowBytes = depth == 1 ? (uint64_t(w) + 7) / 8 : uint64_t(w) * (depth / 8);
        const uint64_t planeBytes = rowBytes * h;
        std::vector<std::vector<uint8_t>> planes(used);
        if (compression == 0)
        {
            if (!in.Has(planeBytes * used)) return Fail(image, "PSD", "truncated pixel data");
            for (uint32_t c = 0; c < used; ++c)
                planes[c].assign(in.Here() + planeBytes * c, in.Here() + planeBytes * (c + 1));
        }
        else
        {
            const uint32_t countBytes = big ? 4 : 2;
            const uint64_t rows = uint64_t(channels) * h;
            if (!in.Has(rows * countBytes)) return Fail(image, "PSD", "truncated row table");
            std::vector<uint32_t> counts(static_cast<size_t>(rows));
            for (auto& c : counts)
                c = big ? in.BE32() : in.BE16();
            // Packed rows expand at most 128 / 2 = 64 times.
            if (planeBytes * used > uint64_t(in.Remaining()) * 64 + 64)
                return Fail(image, "PSD", "truncated pixel data");
            for (uint32_t c = 0; c < used; ++c)
            {
                planes[c].resize(size_t(planeBytes));
                for (uint32_t y = 0; y < h; ++y)
                {
                    const uint32_t packed = counts[size_t(c) * h + y];
                    if (!in.Has(packed)) return Fail(image, "PSD", "truncated pixel data");
                    CReader row(in.Here(), packed);
                    uint8_t* dst = planes[c].data() + rowBytes * y;
                    uint64_t pos = 0;
                    while (pos < rowBytes && row.Has(1))
                    {
                        const int8_t n = int8_t(row.U8());
                        if (n >= 0)
                        {
                            const uint32_t count = uint32_t(n) + 1;
                            if (!row.Has(count) || pos + count > rowBytes)
                                return Fail(image, "PSD", "damaged packed row");
                            std::memcpy(dst + pos, row.Here(), count);
                            row.Skip(count);
                            pos += count;
                        }
                        else if (n != -128)
                        {
                            const uint32_t count = uint32_t(1 - n);
                            if (!row.Has(1) || pos + count > rowBytes) return Fail(image, "PSD", "damaged packed row");
                            std::memset(dst + pos, row.U8(), count);
                            pos += count;
                        }
                    }
                    if (pos < rowBytes) return Fail(image, "PSD", "damaged packed row");
                    in.Skip(packed);
                }
            }
        }

        const uint32_t step = depth == 16 ? 2 : 1;  // 16-bit samples: the high byte
        auto sample = [&](uint32_t c, uint32_t x, uint32_t y) -> uint8_t
        { return planes[c][size_t(rowBytes * y + uint64_t(x) * step)]; };
        const bool colour = (mode == 3 && used >= 3) || (mode == 4 && used == 4);
        const bool alpha = (mode == 3 && used == 4) || (mode == 1 && used == 2);
        if (!image.Create(w, h, depth == 1 ? 1 : (colour ? 24 : 8)) || (alpha && !image.CreateAlpha())) return false;
        if (depth == 1)
            BlackWhite(image, false);  // bitmap mode: 1 = black
        else if (mode == 2)
            image.Palette() = palette;
        else if (!colour)
            SetGreyPalette(image);
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint32_t dy = h - 1 - y;
            uint8_t* dst = image.GetRow(dy);
            if (depth == 1)
            {
                std::memcpy(dst, planes[0].data() + rowBytes * y, size_t(rowBytes));
                continue;
            }
            for (uint32_t x = 0; x < w; ++x)
            {
                if (mode == 3 && colour)
                {
                    dst[x * 3 + 2] = sample(0, x, y);
                    dst[x * 3 + 1] = sample(1, x, y);
                    dst[x * 3] = sample(2, x, y);
                }
                else if (mode == 4 && colour)
                {
                    // Stored inverted: 255 means no ink.
                    const uint32_t k = sample(3, x, y);
                    dst[x * 3 + 2] = uint8_t(uint32_t(sample(0, x, y)) * k / 255);
                    dst[x * 3 + 1] = uint8_t(uint32_t(sample(1, x, y)) * k / 255);
                    dst[x * 3] = uint8_t(uint32_t(sample(2, x, y)) * k / 255);
                }
                else
                    dst[x] = sample(0, x, y);
                if (alpha) image.GetAlpha()[size_t(dy) * w + x] = sample(used - 1, x, y);
            }
        }
        return true;
    }

    // ---------------------------------------------------------------- SKA

    // Header: width and height (16-bit little-endian), the bit depth as a
    // power of two (3: 8 bits a pixel), four unused bytes; then 256 palette
    // entries (blue, green, red, unused) and the rows top-down, one byte a pixel.
    bool DecodeSka(const uint8_t* data, size_t size, CImage& image)
    {
        CReader in(data, size);
        if (size < 9) return Fail(image, "SKA", "truncated header");
        const uint32_t w = in.LE16(), h = in.LE16();
        const uint8_t bppExp = in.U8();
        in.LE32();
        if (bppExp != 3) return Fail(image, "SKA", "unsupported depth");
        if (!SizeAllowed(w, h)) return Fail(image, "SKA", "bad image size");
        if (!in.Has(1024 + uint64_t(w) * h)) return Fail(image, "SKA", "truncated data");
        if (!image.Create(w, h, 8)) return false;
        image.Palette().resize(256);
        for (auto& e : image.Palette())
        {
            e.b = in.U8();
            e.g = in.U8();
            e.r = in.U8();
            e.a = 0;
            in.U8();
        }
        for (uint32_t y = 0; y < h; ++y)
            std::memcpy(image.GetRow(h - 1 - y), in.Here() + size_t(w) * y, w);
        return true;
    }

    // ---------------------------------------------------------------- PNM, PGX

    namespace
    {
        // Next decimal number of an anymap header (comments from '#' to the
        // end of the line are skipped).
        bool PnmNumber(CReader& in, uint32_t& value)
        {
            for (;;)
            {
                if (!in.Has(1)) return false;
                const uint8_t c = *in.Here();
                if (c == '#')
                {
                    while (in.Has(1) && *in.Here() != '\n')
                        in.Skip(1);
                }
                else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                    in.Skip(1);
                else
                    break;
            }
            uint64_t v = 0;
            int digits = 0;
            while (in.Has(1) && *in.Here() >= '0' && *in.Here() <= '9')
            {
                v = v * 10 + uint64_t(*in.Here() - '0');
                if (v > 0xFFFFFFFFull) return false;
                in.Skip(1);
                ++digits;
            }
            value = uint32_t(v);
            return digits > 0;
        }
    }

    bool DecodePnm(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 3 || data[0] != 'P' || data[1] < '1' || data[1] > '6') return Fail(image, "PNM", "no signature");
        const int kind = data[1] - '0';
        const bool ascii = kind <= 3;
        const bool bitmap = kind == 1 || kind == 4;
        const bool rgb = kind == 3 || kind == 6;
        CReader in(data, size);
        in.Skip(2);
        uint32_t w = 0, h = 0, maxValue = 1;
        if (!PnmNumber(in, w) || !PnmNumber(in, h) || (!bitmap && !PnmNumber(in, maxValue)))
            return Fail(image, "PNM", "bad header");
        if (!SizeAllowed(w, h) || maxValue == 0 || maxValue > 65535) return Fail(image, "PNM", "bad header");
        if (!ascii) in.Skip(1);  // one whitespace byte ends the header
        const uint32_t samples = rgb ? 3 : 1;
        const uint32_t sampleBytes = maxValue > 255 ? 2 : 1;
        const uint64_t needed = bitmap ? ((uint64_t(w) + 7) / 8) * h : uint64_t(w) * h * samples * sampleBytes;
        if (!ascii && !in.Has(needed)) return Fail(image, "PNM", "truncated pixel data");
        if (ascii && uint64_t(w) * h * samples > in.Remaining())  // every ASCII sample takes a byte at least
            return Fail(image, "PNM", "truncated pixel data");
        if (!image.Create(w, h, bitmap ? 1 : (rgb ? 24 : 8))) return false;
        if (bitmap)
            BlackWhite(image, false);  // 1 = black
        else if (!rgb)
            SetGreyPalette(image);
        for (uint32_t y = 0; y < h; ++y)
        {
            uint8_t* dst = image.GetRow(h - 1 - y);
            if (bitmap && !ascii)
            {
                const uint64_t row = (uint64_t(w) + 7) / 8;
                std::memcpy(dst, in.Here(), size_t(row));
                in.Skip(row);
                continue;
            }
            for (uint32_t x = 0; x < w; ++x)
            {
                uint32_t v[3] = {0, 0, 0};
                for (uint32_t s = 0; s < samples; ++s)
                {
                    if (ascii)
                    {
                        if (bitmap)
                        {
                            while (in.Has(1) && *in.Here() != '0' && *in.Here() != '1')
                                in.Skip(1);
                            if (!in.Has(1)) return Fail(image, "PNM", "truncated pixel data");
                            v[s] = uint32_t(in.U8() - '0');
                        }
                        else if (!PnmNumber(in, v[s]))
                            return Fail(image, "PNM", "truncated pixel data");
                    }
                    else
                        v[s] = sampleBytes == 2 ? in.BE16() : in.U8();
                    if (!bitmap) v[s] = (v[s] > maxValue ? maxValue : v[s]) * 255 / maxValue;
                }
                if (bitmap)
                {
                    if (v[0]) dst[x >> 3] = uint8_t(dst[x >> 3] | (0x80 >> (x & 7)));
                }
                else if (rgb)
                {
                    dst[x * 3] = uint8_t(v[2]);
                    dst[x * 3 + 1] = uint8_t(v[1]);
                    dst[x * 3 + 2] = uint8_t(v[0]);
                }
                else
                    dst[x] = uint8_t(v[0]);
            }
        }
        return true;
    }

    // "PG ML +8 width height\n" (ML big-endian, LM little-endian; sign; bit
    // depth 1..16), then the samples, one byte each up to 8 bits, else two.
    bool DecodePgx(const uint8_t* data, size_t size, CImage& image)
    {
        if (size < 8 || data[0] != 'P' || data[1] != 'G') return Fail(image, "PGX", "no signature");
        CReader in(data, size);
        in.Skip(2);
        while (in.Has(1) && *in.Here() == ' ')
            in.Skip(1);
        if (!in.Has(2)) return Fail(image, "PGX", "bad header");
        const bool bigEndian = in.Here()[0] == 'M';
        in.Skip(2);
        while (in.Has(1) && *in.Here() == ' ')
            in.Skip(1);
        bool sign = false;
        if (in.Has(1) && (*in.Here() == '+' || *in.Here() == '-'))
        {
            sign = *in.Here() == '-';
            in.Skip(1);
        }
        uint32_t depth = 0, w = 0, h = 0;
        if (!PnmNumber(in, depth) || !PnmNumber(in, w) || !PnmNumber(in, h) || depth == 0 || depth > 16)
            return Fail(image, "PGX", "bad header");
        if (!SizeAllowed(w, h)) return Fail(image, "PGX", "bad image size");
        in.Skip(1);
        const uint32_t bytes = depth > 8 ? 2 : 1;
        if (!in.Has(uint64_t(w) * h * bytes)) return Fail(image, "PGX", "truncated pixel data");
        if (!image.Create(w, h, 8)) return false;
        SetGreyPalette(image);
        const int64_t maxValue = (int64_t(1) << depth) - 1;
        for (uint32_t y = 0; y < h; ++y)
        {
            uint8_t* dst = image.GetRow(h - 1 - y);
            for (uint32_t x = 0; x < w; ++x)
            {
                int64_t v = bytes == 1 ? in.U8() : (bigEndian ? in.BE16() : in.LE16());
                if (sign)
                {
                    if (v & (int64_t(1) << (depth - 1))) v -= int64_t(1) << depth;
                    v += int64_t(1) << (depth - 1);
                }
                v = v < 0 ? 0 : (v > maxValue ? maxValue : v);
                dst[x] = uint8_t(v * 255 / maxValue);
            }
        }
        return true;
    }
}
