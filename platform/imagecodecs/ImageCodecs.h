#pragma once
// Raster image codec layer: an in-memory image in device-independent-bitmap
// layout (rows bottom-up, each row padded to 4 bytes, 1/2/4/8/24/32 bits a
// pixel, optional palette and a separate 8-bit alpha plane) with decoders and
// encoders selected by image type code.
//
// Type codes (shared with the image format checker of the drawing library):
//   1 BMP, 2 GIF, 3 JPEG, 4 PNG, 5 ICO, 6 TIFF, 7 TGA, 8 PCX, 9 WBMP,
//   11 JPEG 2000 (JP2 file or raw codestream), 12 JPEG 2000 codestream,
//   13 PGX, 14 PNM, 15 Sun raster, 17 MNG (and JNG), 18 SKA, 19 camera raw,
//   20 PSD. Code 0 tries every decoder in a fixed order.
//
// Every decoder treats its input as hostile: sizes, offsets and counts are
// checked against the bytes present in 64-bit arithmetic, and an image larger
// than the pixel cap (GetMaxPixels) is refused before anything is allocated.
// Nothing throws; failures answer false and leave a text in GetLastError().
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace NSImageCodecs
{
    enum EImageType : uint32_t
    {
        IMAGE_TYPE_UNKNOWN = 0,
        IMAGE_TYPE_BMP = 1,
        IMAGE_TYPE_GIF = 2,
        IMAGE_TYPE_JPG = 3,
        IMAGE_TYPE_PNG = 4,
        IMAGE_TYPE_ICO = 5,
        IMAGE_TYPE_TIF = 6,
        IMAGE_TYPE_TGA = 7,
        IMAGE_TYPE_PCX = 8,
        IMAGE_TYPE_WBMP = 9,
        IMAGE_TYPE_WMF = 10,
        IMAGE_TYPE_JP2 = 11,
        IMAGE_TYPE_JPC = 12,
        IMAGE_TYPE_PGX = 13,
        IMAGE_TYPE_PNM = 14,
        IMAGE_TYPE_RAS = 15,
        IMAGE_TYPE_MNG = 17,
        IMAGE_TYPE_SKA = 18,
        IMAGE_TYPE_RAW = 19,
        IMAGE_TYPE_PSD = 20,
    };

    // Largest number of pixels (width x height) any decoder or Create accepts.
    // Default 1 << 26 (64 Mi pixels, 256 MiB as 32-bit pixels). Process-wide
    // task state: put back to the default with every task reset.
    constexpr uint64_t kDefaultMaxPixels = uint64_t(1) << 26;
    uint64_t GetMaxPixels();
    void SetMaxPixels(uint64_t maxPixels);
    void ResetMaxPixels();

    // Bytes of one stored row: width x bpp bits rounded up to 4 bytes, in
    // 64-bit arithmetic.
    uint64_t RowLength(uint64_t width, uint32_t bpp);

    // The palette index of pixel x in a row of a 1, 2, 4 or 8 bit image
    // (pixels packed from the high bits of each byte).
    inline uint32_t PaletteIndexAt(const uint8_t* row, uint32_t bpp, uint32_t x)
    {
        switch (bpp)
        {
            case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
            case 2: return (row[x >> 2] >> (6 - 2 * (x & 3))) & 3;
            case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
            default: return row[x];
        }
    }

    // Encodes 32-bit pixels (blue, green, red, alpha) as a PNG into out
    // (replaced) without building an image first: RGB when every alpha is 255,
    // RGBA otherwise. topRow points at the top row; stride is the byte step
    // from a row to the one below it (negative for a bottom-up buffer). False
    // (and the reason in *error when given) for a zero or too large size.
    [[nodiscard]] bool EncodePngBgra(const uint8_t* topRow, uint32_t width, uint32_t height, ptrdiff_t stride,
                                     std::vector<uint8_t>& out, std::string* error = nullptr);

    struct CPaletteEntry
    {
        uint8_t b = 0, g = 0, r = 0, a = 0;  // a: the reserved byte (alpha where a format gives one)
    };

    class CImage
    {
    public:
        CImage() = default;

        // Empties the image and makes a new one filled with zero bytes; bpp is
        // 1, 2, 4, 8, 24 or 32. False for a zero or too large size.
        [[nodiscard]] bool Create(uint32_t width, uint32_t height, uint32_t bpp);
        void Destroy();
        bool IsValid() const { return !m_bits.empty(); }

        uint32_t GetWidth() const { return m_width; }
        uint32_t GetHeight() const { return m_height; }
        uint32_t GetBpp() const { return m_bpp; }
        size_t GetRowLength() const { return m_rowLength; }
        // Row y counted from the bottom of the picture (DIB order).
        uint8_t* GetBits() { return m_bits.data(); }
        const uint8_t* GetBits() const { return m_bits.data(); }
        uint8_t* GetRow(uint32_t yFromBottom) { return m_bits.data() + size_t(yFromBottom) * m_rowLength; }
        const uint8_t* GetRow(uint32_t yFromBottom) const { return m_bits.data() + size_t(yFromBottom) * m_rowLength; }

        // Palette (images of 8 bits a pixel or fewer; may be empty).
        std::vector<CPaletteEntry>& Palette() { return m_palette; }
        const std::vector<CPaletteEntry>& Palette() const { return m_palette; }
        void SetPalette(const uint8_t* entries, size_t count);  // 4-byte entries b, g, r, reserved
        bool PaletteHasAlpha() const { return m_paletteHasAlpha; }
        void SetPaletteHasAlpha(bool value) { m_paletteHasAlpha = value; }
        int GetTransparentIndex() const { return m_transparentIndex; }  // -1: none
        void SetTransparentIndex(int index) { m_transparentIndex = index; }

        // Alpha plane: width x height bytes, rows bottom-up, no padding.
        bool HasAlpha() const { return !m_alpha.empty(); }
        [[nodiscard]] bool CreateAlpha(uint8_t fill = 255);
        void DestroyAlpha()
        {
            m_alpha.clear();
            m_alphaMax = 255;
        }
        uint8_t* GetAlpha() { return m_alpha.data(); }
        const uint8_t* GetAlpha() const { return m_alpha.data(); }
        uint8_t GetAlphaMax() const { return m_alphaMax; }
        void SetAlphaMax(uint8_t value) { m_alphaMax = value; }

        // True for a palette image whose entries are all grey (r = g = b).
        bool IsGrayScale() const;

        // Quality for JPEG encoding, 1..100; 0 means the encoder's default (90).
        void SetJpegQuality(float quality) { m_jpegQuality = quality; }
        float GetJpegQuality() const { return m_jpegQuality; }

        // Builds the image from a caller's pixel rows: bpp 8, 24 or 32 (32-bit
        // pixels are blue, green, red, alpha: the alpha becomes the alpha plane);
        // rowLength bytes apart in the source. flipVertical: the source rows are
        // top-down. False for unsupported depths, zero sizes, a too short row
        // length or a size above the cap.
        [[nodiscard]] bool CreateFromArray(const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t bpp,
                                           size_t rowLength, bool flipVertical);

        // Decodes a whole file held in memory. type 0 tries the decoders in turn
        // (BMP, JPEG, ICO, GIF, PNG, TIFF, MNG, TGA, PCX, WBMP, the JPEG 2000
        // family, SKA, RAW, PSD). On failure the image is left empty.
        [[nodiscard]] bool Decode(const uint8_t* data, size_t size, uint32_t type);
        // Encodes into out (replaced). Types with an encoder: BMP, GIF, JPEG,
        // PNG, TIFF, TGA, PCX, WBMP, Sun raster, JPEG 2000 (11, 12).
        [[nodiscard]] bool Encode(std::vector<uint8_t>& out, uint32_t type) const;

        // Resamples to width x height with cubic B-spline interpolation over
        // 4 x 4 source pixels; the result is 24 bits a pixel (plus alpha when
        // the source has alpha). False for a zero size or above the cap.
        [[nodiscard]] bool Resample(uint32_t width, uint32_t height);

        // Converts any depth to 24 bits a pixel in place (palette expanded;
        // palette alpha or the transparent index becomes the alpha plane).
        [[nodiscard]] bool ExpandTo24();

        const std::string& GetLastError() const { return m_error; }
        void SetLastError(const std::string& text) const { m_error = text; }

    private:
        uint32_t m_width = 0, m_height = 0, m_bpp = 0;
        size_t m_rowLength = 0;
        std::vector<uint8_t> m_bits;
        std::vector<CPaletteEntry> m_palette;
        bool m_paletteHasAlpha = false;
        int m_transparentIndex = -1;
        std::vector<uint8_t> m_alpha;
        uint8_t m_alphaMax = 255;
        float m_jpegQuality = 0.0f;
        mutable std::string m_error;
    };
}
