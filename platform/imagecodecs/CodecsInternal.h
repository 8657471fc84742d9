#pragma once
// Shared helpers and the per-format entry points of the codec layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bedrock/ByteCursor.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace NSImageCodecs
{
    // The codecs' reader of header fields: the bounded byte cursor (Strict:
    // a read past the end yields 0 and fails the reader) under the short
    // names the decoders use.
    class CReader : public NSBinary::CByteCursor
    {
    public:
        CReader(const uint8_t* data, size_t size) : CByteCursor(data, size) {}
        size_t Pos() const { return Position(); }
        // The bytes from the position on (the position never passes the end).
        const uint8_t* Here() const { return Data() + Position(); }
        uint8_t U8() { return ReadU8(); }
        uint16_t LE16() { return ReadU16(); }
        uint32_t LE32() { return ReadU32(); }
        uint16_t BE16() { return ReadU16BE(); }
        uint32_t BE32() { return ReadU32BE(); }
        bool Bytes(void* out, size_t count) { return ReadBytes(out, count); }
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
