#pragma once
// Pictures to media files: the bytes of an inline picture (its descriptor)
// or of a drawing's picture store entry become one media entry of the
// package and one image relationship of the part that shows them. Bitmaps
// (DIB) become PNG files, or BMP files when they cannot; Word 6/95 metafiles
// get a placeable header; compressed metafiles are inflated (with a limit).
#include <cstdint>
#include <vector>

#include "legacy/doc/package/WordprocessingDocument.h"

namespace DocFileFormat
{
    class ConversionContext;
    class PictureDescriptor;
    class BlipStoreEntry;

    // True when a media entry was made and registered; relationship then
    // holds its number. An entry whose picture has no bytes is not made.
    [[nodiscard]] bool StorePictureMedia(ConversionContext* context, PartKind kind, PictureDescriptor& picture,
                                         int32_t& relationship);
    [[nodiscard]] bool StoreBlipMedia(ConversionContext* context, PartKind kind, BlipStoreEntry& entry,
                                      int32_t& relationship);

    // 3 for a metafile, 6 or 7 for a bitmap (by its header).
    int32_t ClassifyPictureData(const uint8_t* bytes, size_t count);
    // A device-independent bitmap as an image file: 6 and a PNG file, or 7
    // and a BMP file, or 3 and the bytes as they are (not a bitmap). Sizes
    // from the header are checked against the bytes there are.
    int32_t ConvertDib(const uint8_t* bytes, size_t count, std::vector<uint8_t>& file);
}
