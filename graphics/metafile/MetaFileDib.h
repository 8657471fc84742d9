#pragma once
// Device-independent bitmaps of metafile records: decoding into top-down
// 32-bit pixels (bytes blue, green, red, alpha) and the raster-operation pass
// that makes the background of masked bitmaps transparent.
#include <cstdint>
#include <memory>

namespace MetaFile
{

    struct CDibPixels
    {
        std::unique_ptr<uint8_t[]> Data;  // Width x Height x 4 bytes
        uint32_t Width = 0;
        uint32_t Height = 0;
        bool Empty() const { return !Data || Width == 0 || Height == 0; }
    };

    // Header fields after the size field (with the colour table or masks
    // behind them) and the bits. keepAlpha: a 32-bit bitmap keeps its fourth
    // byte as alpha (the source of an alpha blend). False, with no pixels,
    // when the bitmap cannot be decoded.
    bool DecodeDibBits(const uint8_t* header, uint64_t headerSize, uint32_t infoSize, const uint8_t* bits,
                       uint64_t bitsSize, CDibPixels& out, bool keepAlpha = false);
    // A header starting with its size field, and the bits given apart (EMF).
    void ReadImage(const uint8_t* header, uint64_t headerSize, const uint8_t* bits, uint64_t bitsSize, CDibPixels& out,
                   bool keepAlpha = false);
    // Header, colour table and bits one after the other (WMF, StarView). A
    // bitmap of 8 bits or fewer without colour table takes its colours from
    // table (blue, green, red, 0 an entry), the selected palette, if given.
    void ReadPackedImage(const uint8_t* buffer, uint64_t size, uint16_t colorUsage, CDibPixels& out,
                         const uint8_t* table = nullptr, uint32_t tableEntries = 0);
    // Keeps the source rectangle (x, y from the top left, width, height) of a
    // record when it lies inside the bitmap and leaves part of it out; the
    // whole bitmap otherwise.
    void CropPixels(CDibPixels& pixels, int64_t x, int64_t y, int64_t width, int64_t height);
    // SRCAND: white pixels transparent; SRCPAINT and SRCINVERT: black pixels
    // transparent.
    void ApplyRasterOperation(uint32_t rop, uint8_t* pixels, uint32_t width, uint32_t height);

}  // namespace MetaFile
