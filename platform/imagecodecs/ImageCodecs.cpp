#include "platform/imagecodecs/ImageCodecs.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/imagecodecs/CodecsInternal.h"

namespace NSImageCodecs
{
    namespace
    {
        std::atomic<uint64_t> g_maxPixels{kDefaultMaxPixels};
    }

    uint64_t GetMaxPixels() { return g_maxPixels.load(); }
    void SetMaxPixels(uint64_t maxPixels) { g_maxPixels.store(maxPixels); }
    void ResetMaxPixels() { g_maxPixels.store(kDefaultMaxPixels); }

    uint64_t RowLength(uint64_t width, uint32_t bpp) { return ((width * bpp + 31) / 32) * 4; }

    bool SizeAllowed(uint64_t width, uint64_t height)
    {
        if (width == 0 || height == 0 || width > 0xFFFFFFFFu || height > 0xFFFFFFFFu) return false;
        return width * height <= GetMaxPixels();
    }

    bool CImage::Create(uint32_t width, uint32_t height, uint32_t bpp)
    {
        Destroy();
        if (!(bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32))
        {
            SetLastError("unsupported bit depth");
            return false;
        }
        if (!SizeAllowed(width, height))
        {
            SetLastError("image size out of range");
            return false;
        }
        const uint64_t row = RowLength(width, bpp);
        const uint64_t total = row * height;
        try
        {
            m_bits.assign(static_cast<size_t>(total), 0);
        }
        catch (const std::bad_alloc&)
        {
            SetLastError("out of memory");
            return false;
        }
        m_width = width;
        m_height = height;
        m_bpp = bpp;
        m_rowLength = static_cast<size_t>(row);
        return true;
    }

    void CImage::Destroy()
    {
        m_width = m_height = m_bpp = 0;
        m_rowLength = 0;
        std::vector<uint8_t>().swap(m_bits);
        m_palette.clear();
        m_paletteHasAlpha = false;
        m_transparentIndex = -1;
        std::vector<uint8_t>().swap(m_alpha);
        m_alphaMax = 255;
    }

    bool CImage::CreateAlpha(uint8_t fill)
    {
        if (!IsValid()) return false;
        try
        {
            m_alpha.assign(size_t(m_width) * m_height, fill);
        }
        catch (const std::bad_alloc&)
        {
            SetLastError("out of memory");
            return false;
        }
        m_alphaMax = 255;
        return true;
    }

    void CImage::SetPalette(const uint8_t* entries, size_t count)
    {
        m_palette.clear();
        if (!entries) return;
        if (count > 256) count = 256;
        m_palette.resize(count);
        for (size_t i = 0; i < count; ++i)
        {
            m_palette[i].b = entries[i * 4];
            m_palette[i].g = entries[i * 4 + 1];
            m_palette[i].r = entries[i * 4 + 2];
            m_palette[i].a = entries[i * 4 + 3];
        }
    }

    bool CImage::IsGrayScale() const
    {
        if (!IsValid() || m_bpp > 8 || m_palette.empty()) return false;
        for (const auto& e : m_palette)
        {
            if (e.r != e.g || e.g != e.b) return false;
        }
        return true;
    }

    void SetGreyPalette(CImage& image)
    {
        image.Palette().resize(256);
        for (int i = 0; i < 256; ++i)
        {
            auto& e = image.Palette()[size_t(i)];
            e.b = e.g = e.r = uint8_t(i);
            e.a = 0;
        }
    }

    void GetPixel(const CImage& image, uint32_t x, uint32_t y, uint8_t bgra[4])
    {
        const uint8_t* row = image.GetRow(y);
        const uint32_t bpp = image.GetBpp();
        if (bpp <= 8)
        {
            const uint32_t index = PaletteIndexAt(row, bpp, x);
            const auto& pal = image.Palette();
            if (index < pal.size())
            {
                bgra[0] = pal[index].b;
                bgra[1] = pal[index].g;
                bgra[2] = pal[index].r;
                if (image.PaletteHasAlpha())
                    bgra[3] = pal[index].a;
                else if (int(index) == image.GetTransparentIndex())
                    bgra[3] = 0;
                else
                    bgra[3] = 255;
            }
            else
            {
                const uint32_t maxIndex = (1u << bpp) - 1;
                const uint8_t v = static_cast<uint8_t>(index * 255 / maxIndex);
                bgra[0] = bgra[1] = bgra[2] = v;
                bgra[3] = 255;
            }
        }
        else
        {
            const uint8_t* p = row + size_t(x) * (bpp / 8);
            bgra[0] = p[0];
            bgra[1] = p[1];
            bgra[2] = p[2];
            bgra[3] = 255;
        }
        if (image.HasAlpha()) bgra[3] = image.GetAlpha()[size_t(y) * image.GetWidth() + x];
    }

    bool CImage::CreateFromArray(const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t bpp, size_t rowLength,
                                 bool flipVertical)
    {
        Destroy();
        if (!pixels || !(bpp == 8 || bpp == 24 || bpp == 32))
        {
            SetLastError("unsupported source pixels");
            return false;
        }
        if (uint64_t(rowLength) < uint64_t(width) * (bpp / 8))
        {
            SetLastError("row length too short");
            return false;
        }
        if (!Create(width, height, bpp == 32 ? 24 : bpp)) return false;
        if (bpp == 32 && !CreateAlpha()) return false;
        for (uint32_t y = 0; y < height; ++y)
        {
            const uint32_t srcRow = flipVertical ? height - 1 - y : y;
            const uint8_t* src = pixels + uint64_t(srcRow) * rowLength;
            uint8_t* dst = GetRow(y);
            if (bpp != 32)
            {
                std::memcpy(dst, src, size_t(width) * (bpp / 8));
                continue;
            }
            uint8_t* alpha = m_alpha.data() + size_t(y) * width;
            for (uint32_t x = 0; x < width; ++x)
            {
                dst[x * 3] = src[x * 4];
                dst[x * 3 + 1] = src[x * 4 + 1];
                dst[x * 3 + 2] = src[x * 4 + 2];
                alpha[x] = src[x * 4 + 3];
            }
        }
        return true;
    }

    bool CImage::ExpandTo24()
    {
        if (!IsValid()) return false;
        if (m_bpp == 24) return true;
        CImage out;
        if (!out.Create(m_width, m_height, 24))
        {
            SetLastError(out.GetLastError());
            return false;
        }
        const bool alpha = HasAlpha() || (m_bpp <= 8 && (m_paletteHasAlpha || m_transparentIndex >= 0));
        if (alpha && !out.CreateAlpha()) return false;
        for (uint32_t y = 0; y < m_height; ++y)
        {
            uint8_t* dst = out.GetRow(y);
            for (uint32_t x = 0; x < m_width; ++x)
            {
                uint8_t px[4];
                GetPixel(*this, x, y, px);
                dst[x * 3] = px[0];
                dst[x * 3 + 1] = px[1];
                dst[x * 3 + 2] = px[2];
                if (alpha) out.GetAlpha()[size_t(y) * m_width + x] = px[3];
            }
        }
        out.m_jpegQuality = m_jpegQuality;
        *this = std::move(out);
        return true;
    }

    namespace
    {
        // Cubic B-spline kernel.
        double BSpline(double x)
        {
            x = std::fabs(x);
            if (x < 1.0) return (4.0 - 6.0 * x * x + 3.0 * x * x * x) / 6.0;
            if (x < 2.0)
            {
                const double t = 2.0 - x;
                return t * t * t / 6.0;
            }
            return 0.0;
        }

        struct CTaps
        {
            int index[4];
            double weight[4];
        };

        std::vector<CTaps> MakeTaps(uint32_t srcSize, uint32_t dstSize)
        {
            std::vector<CTaps> taps(dstSize);
            const double scale = double(srcSize) / double(dstSize);
            for (uint32_t i = 0; i < dstSize; ++i)
            {
                const double s = (i + 0.5) * scale - 0.5;
                const int base = static_cast<int>(std::floor(s));
                double sum = 0.0;
                for (int k = 0; k < 4; ++k)
                {
                    int idx = base - 1 + k;
                    const double w = BSpline(s - idx);
                    if (idx < 0) idx = 0;
                    if (idx >= int(srcSize)) idx = int(srcSize) - 1;
                    taps[i].index[k] = idx;
                    taps[i].weight[k] = w;
                    sum += w;
                }
                if (sum > 0)
                    for (double& w : taps[i].weight)
                        w /= sum;
            }
            return taps;
        }
    }

    bool CImage::Resample(uint32_t width, uint32_t height)
    {
        if (!IsValid() || width == 0 || height == 0)
        {
            SetLastError("bad resample size");
            return false;
        }
        if (!SizeAllowed(width, height))
        {
            SetLastError("image size out of range");
            return false;
        }
        CImage src(*this);
        if (!src.ExpandTo24()) return false;
        const bool alpha = src.HasAlpha();
        CImage out;
        if (!out.Create(width, height, 24) || (alpha && !out.CreateAlpha()))
        {
            SetLastError(out.GetLastError());
            return false;
        }
        const std::vector<CTaps> tx = MakeTaps(src.m_width, width);
        const std::vector<CTaps> ty = MakeTaps(src.m_height, height);
        const int channels = alpha ? 4 : 3;
        for (uint32_t y = 0; y < height; ++y)
        {
            uint8_t* dst = out.GetRow(y);
            for (uint32_t x = 0; x < width; ++x)
            {
                double acc[4] = {0, 0, 0, 0};
                for (int j = 0; j < 4; ++j)
                {
                    const uint32_t sy = uint32_t(ty[y].index[j]);
                    const uint8_t* row = src.GetRow(sy);
                    const uint8_t* arow = alpha ? src.GetAlpha() + size_t(sy) * src.m_width : nullptr;
                    for (int i = 0; i < 4; ++i)
                    {
                        const double w = ty[y].weight[j] * tx[x].weight[i];
                        const uint32_t sx = uint32_t(tx[x].index[i]);
                        acc[0] += w * row[sx * 3];
                        acc[1] += w * row[sx * 3 + 1];
                        acc[2] += w * row[sx * 3 + 2];
                        if (arow) acc[3] += w * arow[sx];
                    }
                }
                for (int c = 0; c < channels; ++c)
                {
                    double v = std::floor(acc[c] + 0.5);
                    v = v < 0 ? 0 : (v > 255 ? 255 : v);
                    if (c < 3)
                        dst[x * 3 + c] = static_cast<uint8_t>(v);
                    else
                        out.GetAlpha()[size_t(y) * width + x] = static_cast<uint8_t>(v);
                }
            }
        }
        out.m_jpegQuality = m_jpegQuality;
        *this = std::move(out);
        return true;
    }

    bool CImage::Decode(const uint8_t* data, size_t size, uint32_t type)
    {
        Destroy();
        if (!data || size == 0)
        {
            SetLastError("no data");
            return false;
        }
        using Decoder = bool (*)(const uint8_t*, size_t, CImage&);
        struct CEntry
        {
            uint32_t type;
            Decoder decode;
        };
        static const CEntry decoders[] = {
            {IMAGE_TYPE_BMP, DecodeBmp},   {IMAGE_TYPE_JPG, DecodeJpeg},     {IMAGE_TYPE_ICO, DecodeIco},
            {IMAGE_TYPE_GIF, DecodeGif},   {IMAGE_TYPE_PNG, DecodePng},      {IMAGE_TYPE_TIF, DecodeTiff},
            {IMAGE_TYPE_MNG, DecodeMng},   {IMAGE_TYPE_TGA, DecodeTga},      {IMAGE_TYPE_PCX, DecodePcx},
            {IMAGE_TYPE_WBMP, DecodeWbmp}, {IMAGE_TYPE_JP2, DecodeJpeg2000}, {IMAGE_TYPE_JPC, DecodeJpeg2000},
            {IMAGE_TYPE_PGX, DecodePgx},   {IMAGE_TYPE_PNM, DecodePnm},      {IMAGE_TYPE_RAS, DecodeRas},
            {IMAGE_TYPE_SKA, DecodeSka},   {IMAGE_TYPE_RAW, DecodeRaw},      {IMAGE_TYPE_PSD, DecodePsd},
        };
        for (const CEntry& entry : decoders)
        {
            if (type != IMAGE_TYPE_UNKNOWN && entry.type != type) continue;
            if (type == IMAGE_TYPE_UNKNOWN && entry.type == IMAGE_TYPE_JPC)
                continue;  // the JPEG 2000 decoder already ran for both forms
            const float quality = m_jpegQuality;
            const bool ok = entry.decode(data, size, *this);
            if (ok && IsValid())
            {
                m_jpegQuality = quality;
                return true;
            }
            const std::string error = m_error;
            Destroy();
            m_error = error.empty() ? "cannot decode" : error;
            m_jpegQuality = quality;
            if (type != IMAGE_TYPE_UNKNOWN) return false;
        }
        if (type == IMAGE_TYPE_UNKNOWN)
            SetLastError("unknown image format");
        else if (m_error.empty())
            SetLastError("no decoder for this image type");
        return false;
    }

    bool CImage::Encode(std::vector<uint8_t>& out, uint32_t type) const
    {
        out.clear();
        if (!IsValid())
        {
            SetLastError("no image");
            return false;
        }
        bool ok = false;
        switch (type)
        {
            case IMAGE_TYPE_BMP: ok = EncodeBmp(*this, out); break;
            case IMAGE_TYPE_GIF: ok = EncodeGif(*this, out); break;
            case IMAGE_TYPE_JPG: ok = EncodeJpeg(*this, out); break;
            case IMAGE_TYPE_PNG: ok = EncodePng(*this, out); break;
            case IMAGE_TYPE_ICO:
            {
                // An icon with one PNG-compressed entry.
                std::vector<uint8_t> png;
                if (m_width > 256 || m_height > 256 || !EncodePng(*this, png)) break;
                PutLE16(out, 0);
                PutLE16(out, 1);
                PutLE16(out, 1);
                out.push_back(uint8_t(m_width == 256 ? 0 : m_width));
                out.push_back(uint8_t(m_height == 256 ? 0 : m_height));
                out.push_back(0);
                out.push_back(0);
                PutLE16(out, 1);
                PutLE16(out, 32);
                PutLE32(out, uint32_t(png.size()));
                PutLE32(out, 22);
                out.insert(out.end(), png.begin(), png.end());
                ok = true;
                break;
            }
            case IMAGE_TYPE_TIF: ok = EncodeTiff(*this, out); break;
            case IMAGE_TYPE_TGA: ok = EncodeTga(*this, out); break;
            case IMAGE_TYPE_PCX: ok = EncodePcx(*this, out); break;
            case IMAGE_TYPE_WBMP: ok = EncodeWbmp(*this, out); break;
            case IMAGE_TYPE_JP2: ok = EncodeJpeg2000(*this, out, false); break;
            case IMAGE_TYPE_JPC: ok = EncodeJpeg2000(*this, out, true); break;
            case IMAGE_TYPE_RAS: ok = EncodeRas(*this, out); break;
            default: SetLastError("no encoder for this image type"); break;
        }
        if (!ok) out.clear();
        return ok;
    }
}
