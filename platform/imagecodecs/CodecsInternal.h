#pragma once
// Shared helpers and the per-format entry points of the codec layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/imagecodecs/ImageCodecs.h"

namespace NSImageCodecs
{
    // Bounded little/big-endian reader over a memory block. Reads past the end
    // set the failure flag and yield 0.
    class CReader
    {
    public:
        CReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
        size_t Size() const { return m_size; }
        size_t Pos() const { return m_pos; }
        size_t Remaining() const { return m_pos <= m_size ? m_size - m_pos : 0; }
        bool Failed() const { return m_failed; }
        const uint8_t* Data() const { return m_data; }
        const uint8_t* Here() const { return m_data + m_pos; }
        bool Seek(uint64_t pos)
        {
            if (pos > m_size)
            {
                m_failed = true;
                return false;
            }
            m_pos = static_cast<size_t>(pos);
            return true;
        }
        bool Skip(uint64_t count) { return Seek(uint64_t(m_pos) + count); }
        bool Has(uint64_t count) const { return count <= Remaining(); }
        uint8_t U8()
        {
            if (!Has(1))
            {
                m_failed = true;
                return 0;
            }
            return m_data[m_pos++];
        }
        uint16_t LE16()
        {
            uint16_t a = U8();
            return uint16_t(a | (uint16_t(U8()) << 8));
        }
        uint32_t LE32()
        {
            uint32_t a = LE16();
            return a | (uint32_t(LE16()) << 16);
        }
        uint16_t BE16()
        {
            uint16_t a = U8();
            return uint16_t((a << 8) | U8());
        }
        uint32_t BE32()
        {
            uint32_t a = BE16();
            return (a << 16) | BE16();
        }
        bool Bytes(void* out, size_t count);

    private:
        const uint8_t* m_data;
        size_t m_size;
        size_t m_pos = 0;
        bool m_failed = false;
    };

    // True when width x height is within the pixel cap (and neither is 0).
    bool SizeAllowed(uint64_t width, uint64_t height);

    // Decoders: fill image (bottom-up rows) or answer false with an error text.
    bool DecodeBmp(const uint8_t* data, size_t size, CImage& image);
    bool DecodeDib(const uint8_t* data, size_t size, CImage& image, bool iconMask);
    bool DecodeIco(const uint8_t* data, size_t size, CImage& image);
    bool DecodeJpeg(const uint8_t* data, size_t size, CImage& image);
    bool DecodePng(const uint8_t* data, size_t size, CImage& image);
    bool DecodeGif(const uint8_t* data, size_t size, CImage& image);
    bool DecodeTiff(const uint8_t* data, size_t size, CImage& image);
    bool DecodeMng(const uint8_t* data, size_t size, CImage& image);
    bool DecodeTga(const uint8_t* data, size_t size, CImage& image);
    bool DecodePcx(const uint8_t* data, size_t size, CImage& image);
    bool DecodeWbmp(const uint8_t* data, size_t size, CImage& image);
    bool DecodeJpeg2000(const uint8_t* data, size_t size, CImage& image);
    bool DecodePgx(const uint8_t* data, size_t size, CImage& image);
    bool DecodePnm(const uint8_t* data, size_t size, CImage& image);
    bool DecodeRas(const uint8_t* data, size_t size, CImage& image);
    bool DecodeSka(const uint8_t* data, size_t size, CImage& image);
    bool DecodeRaw(const uint8_t* data, size_t size, CImage& image);
    bool DecodePsd(const uint8_t* data, size_t size, CImage& image);

    // Encoders: the image is 1/4/8 bits with palette, 24 or 32 bits, with an
    // optional alpha plane.
    bool EncodeBmp(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeJpeg(const CImage& image, std::vector<uint8_t>& out);
    bool EncodePng(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeGif(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeTiff(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeTga(const CImage& image, std::vector<uint8_t>& out);
    bool EncodePcx(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeWbmp(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeRas(const CImage& image, std::vector<uint8_t>& out);
    bool EncodeJpeg2000(const CImage& image, std::vector<uint8_t>& out, bool codestream);

    // 8-bit true colour pixels for the PNG writer, in any layout: for row y
    // (counted from the top) and column x, blue, green and red are at
    // colour + y * colourStride + x * colourStep, the alpha byte (when alpha is
    // not null) at alpha + y * alphaStride + x * alphaStep.
    struct CPngPixels
    {
        uint32_t width = 0, height = 0;
        const uint8_t* colour = nullptr;
        ptrdiff_t colourStride = 0;
        uint32_t colourStep = 3;
        const uint8_t* alpha = nullptr;
        ptrdiff_t alphaStride = 0;
        uint32_t alphaStep = 1;
    };
    // Writes an RGB PNG, or RGBA when some alpha byte is below 255, into out
    // (replaced). False with an error text when the size is out of range or
    // compression fails.
    bool WritePngTrueColour(const CPngPixels& pixels, std::vector<uint8_t>& out, std::string& error);

    // Fills an 8-bit image's palette with a grey ramp (entry i is grey i).
    void SetGreyPalette(CImage& image);

    // Pixel (x, y from the bottom) as blue, green, red, alpha, whatever the depth.
    void GetPixel(const CImage& image, uint32_t x, uint32_t yFromBottom, uint8_t bgra[4]);

    // Appending little/big-endian values to a byte vector.
    inline void PutLE16(std::vector<uint8_t>& v, uint32_t x)
    {
        v.push_back(uint8_t(x));
        v.push_back(uint8_t(x >> 8));
    }
    inline void PutLE32(std::vector<uint8_t>& v, uint32_t x)
    {
        PutLE16(v, x & 0xFFFF);
        PutLE16(v, x >> 16);
    }
    inline void PutBE16(std::vector<uint8_t>& v, uint32_t x)
    {
        v.push_back(uint8_t(x >> 8));
        v.push_back(uint8_t(x));
    }
    inline void PutBE32(std::vector<uint8_t>& v, uint32_t x)
    {
        PutBE16(v, x >> 16);
        PutBE16(v, x & 0xFFFF);
    }
}
