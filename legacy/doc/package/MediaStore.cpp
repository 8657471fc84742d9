#include "legacy/doc/package/MediaStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/package/PictureDescriptor.h"

namespace DocFileFormat
{
    namespace
    {
        constexpr int64_t kMaxDibSide = 100000;

        uint32_t U32(const uint8_t* p)
        {
            return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        }
        uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

        struct DibHeader
        {
            uint32_t headerSize = 0;
            int64_t width = 0;
            int64_t height = 0;  // negative: rows from the top
            uint32_t bitCount = 0;
            uint32_t compression = 0;
            uint32_t paletteEntries = 0;
            uint32_t paletteEntrySize = 4;
        };

        bool ReadDibHeader(const uint8_t* bytes, size_t count, DibHeader& h)
        {
            if (!bytes || count < 12) return false;
            h.headerSize = U32(bytes);
            if (h.headerSize == 40 && count >= 40)
            {
                h.width = static_cast<int32_t>(U32(bytes + 4));
                h.height = static_cast<int32_t>(U32(bytes + 8));
                if (h.width > kMaxDibSide || h.height > kMaxDibSide || h.height < -kMaxDibSide) return false;
                h.bitCount = U16(bytes + 14);
                h.compression = U32(bytes + 16);
                const uint32_t used = U32(bytes + 32);
                h.paletteEntries = used != 0 ? used : (h.bitCount <= 8 ? 1u << h.bitCount : 0);
                h.paletteEntries = std::min<uint32_t>(h.paletteEntries, 256);
                h.paletteEntrySize = 4;
                return true;
            }
            if (h.headerSize == 12)
            {
                h.width = U16(bytes + 4);
                h.height = U16(bytes + 6);
                h.bitCount = U16(bytes + 10);
                h.paletteEntries = h.bitCount <= 8 ? 1u << h.bitCount : 0;
                h.paletteEntrySize = 3;
                return true;
            }
            return false;
        }

        // The BMP file of a DIB: a file header, then the DIB as it is.
        std::vector<uint8_t> MakeBmp(const uint8_t* bytes, size_t count, const DibHeader& h)
        {
            std::vector<uint8_t> file(14, 0);
            file[0] = 'B';
            file[1] = 'M';
            auto put32 = [&](size_t at, uint32_t v)
            {
                for (int i = 0; i < 4; ++i)
                    file[at + i] = static_cast<uint8_t>(v >> (8 * i));
            };
            put32(2, static_cast<uint32_t>(14 + count));
            put32(10, 14 + h.headerSize + h.paletteEntries * h.paletteEntrySize);
            file.insert(file.end(), bytes, bytes + count);
            return file;
        }

        // The DIB's pixels as top-down BGRA rows, when the format is one we
        // expand (8, 16, 24 or 32 bits, uncompressed) and the rows are there.
        bool ExpandPixels(const uint8_t* bytes, size_t count, const DibHeader& h, std::unique_ptr<uint8_t[]>& pixels)
        {
            if (h.width <= 0 || h.height == 0 || h.compression != 0) return false;
            if (h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32) return false;
            const uint64_t width = static_cast<uint64_t>(h.width);
            const uint64_t height = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
            const uint64_t offset = h.headerSize + static_cast<uint64_t>(h.paletteEntries) * h.paletteEntrySize;
            const uint64_t stride = (width * h.bitCount + 31) / 32 * 4;
            if (offset > count || stride * height > count - offset) return false;  // pixels past the data
            pixels.reset(new uint8_t[width * height * 4]);
            const uint8_t* palette = bytes + h.headerSize;
            for (uint64_t y = 0; y < height; ++y)
            {
                const uint64_t sourceRow = h.height > 0 ? height - 1 - y : y;
                const uint8_t* row = bytes + offset + sourceRow * stride;
                uint8_t* out = pixels.get() + y * width * 4;
                for (uint64_t x = 0; x < width; ++x, out += 4)
                {
                    switch (h.bitCount)
                    {
                        case 8:
                        {
                            const uint32_t index = row[x];
                            if (index < h.paletteEntries)
                                std::memcpy(out, palette + index * h.paletteEntrySize, 3);
                            else
                                out[0] = out[1] = out[2] = 0;
                            break;
                        }
                        case 16:
                        {
                            const uint16_t v = U16(row + 2 * x);
                            out[0] = static_cast<uint8_t>((v & 0x1F) << 3);
                            out[1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
                            out[2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
                            break;
                        }
                        case 24: std::memcpy(out, row + 3 * x, 3); break;
                        default: std::memcpy(out, row + 4 * x, 3); break;
                    }
                    out[3] = 0xFF;
                }
            }
            return true;
        }

        bool EncodePng(std::unique_ptr<uint8_t[]> pixels, int width, int height, std::vector<uint8_t>& file)
        {
            CBgraFrame frame;
            frame.put_Width(width);
            frame.put_Height(height);
            frame.put_Stride(4 * width);
            frame.put_Data(pixels.release());  // the frame frees it
            unsigned char* encoded = nullptr;
            int size = 0;
            if (!frame.Encode(encoded, size, IMAGE_FORMAT_PNG) || !encoded) return false;
            file.assign(encoded, encoded + size);
            std::free(encoded);
            return true;
        }

        PartKind KindOrOther(PartKind kind) { return kind; }

        // No picture is decoded once the media limit is reached.
        bool MediaLimitReached(const ConversionContext* context)
        {
            const WordprocessingDocument* package = context ? context->Package() : nullptr;
            return package && package->mediaBytes >= package->mediaByteLimit;
        }

        bool Register(ConversionContext* context, PartKind kind, MediaEntry entry, int32_t type, int32_t& relationship)
        {
            if (!context || !context->Package() || !entry.data || entry.size == 0) return false;
            WordprocessingDocument& package = *context->Package();
            if (entry.size > package.mediaByteLimit - std::min(package.mediaBytes, package.mediaByteLimit))
            {
                package.mediaBytes = package.mediaByteLimit;  // nothing more is made
                return false;
            }
            package.mediaBytes += entry.size;
            entry.blipType = type;
            context->Package()->ImagesList.push_back(std::move(entry));
            relationship = context->Package()->AddImagePart(KindOrOther(kind), type);
            return true;
        }

        MediaEntry View(const PictureBytes& bytes, int32_t type)
        {
            MediaEntry entry;
            entry.extension = ImageExtensionOf(type);
            entry.keep = bytes.owner;
            entry.data = bytes.data;
            entry.size = bytes.size;
            entry.blipType = type;
            return entry;
        }

        // The media entry of a picture record by its type.
        bool EntryOfRecord(const Record* record, int32_t& type, bool placeableHeader, MediaEntry& entry)
        {
            if (type >= 2 && type <= 4)
            {
                const auto* metafile = dynamic_cast<const MetafilePictBlip*>(record);
                if (!metafile) return false;
                std::vector<uint8_t> bytes = placeableHeader ? metafile->PictureData() : metafile->Decompress();
                if (bytes.empty()) return false;
                entry = MediaEntry::FromBytes(ImageExtensionOf(type), std::move(bytes), type);
                return true;
            }
            const auto* bitmap = dynamic_cast<const BitmapBlip*>(record);
            if (!bitmap || !bitmap->data.data || bitmap->data.size == 0) return false;
            if (type == 7)
            {
                std::vector<uint8_t> file;
                type = ConvertDib(bitmap->data.data, bitmap->data.size, file);
                entry = MediaEntry::FromBytes(ImageExtensionOf(type), std::move(file), type);
                return true;
            }
            if (type == 5 || type == 6 || type == 17 || type == 18)
            {
                entry = View(bitmap->data, type);
                return true;
            }
            return false;
        }
    }

    int32_t ClassifyPictureData(const uint8_t* bytes, size_t count)
    {
        DibHeader h;
        if (!ReadDibHeader(bytes, count, h)) return 3;
        if (h.height == 0) return 7;
        const uint64_t height = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
        const uint64_t rowBytes = (count - std::min<uint64_t>(count, h.headerSize)) / height;
        return rowBytes < static_cast<uint64_t>(std::max<int64_t>(h.width, 0)) || h.bitCount < 24 ? 7 : 6;
    }

    int32_t ConvertDib(const uint8_t* bytes, size_t count, std::vector<uint8_t>& file)
    {
        file.clear();
        if (!bytes || count == 0) return 0;
        DibHeader h;
        if (!ReadDibHeader(bytes, count, h))
        {
            file.assign(bytes, bytes + count);
            return 3;
        }
        std::unique_ptr<uint8_t[]> pixels;
        if (ExpandPixels(bytes, count, h, pixels))
        {
            const int height = static_cast<int>(h.height < 0 ? -h.height : h.height);
            if (EncodePng(std::move(pixels), static_cast<int>(h.width), height, file)) return 6;
        }
        file = MakeBmp(bytes, count, h);
        return 7;
    }

    bool StorePictureMedia(ConversionContext* context, PartKind kind, PictureDescriptor& picture, int32_t& relationship)
    {
        if (MediaLimitReached(context)) return false;
        if (picture.HasOwnData())
        {
            const int32_t classified = ClassifyPictureData(picture.pictureData.data(), picture.pictureData.size());
            if (classified == 3)
            {
                std::vector<uint8_t> bytes = PlaceableMetafileHeader(0, 0, picture.xExt, picture.yExt);
                bytes.insert(bytes.end(), picture.oldHeaderBytes.begin(), picture.oldHeaderBytes.end());
                bytes.insert(bytes.end(), picture.pictureData.begin(), picture.pictureData.end());
                return Register(context, kind, MediaEntry::FromBytes(L".wmf", std::move(bytes), 3), 3, relationship);
            }
            std::vector<uint8_t> file;
            const int32_t type = ConvertDib(picture.pictureData.data(), picture.pictureData.size(), file);
            return Register(context, kind, MediaEntry::FromBytes(ImageExtensionOf(type), std::move(file), type), type,
                            relationship);
        }
        BlipStoreEntry* entry = picture.blipStoreEntry.get();
        if (!entry || !entry->blip) return false;
        int32_t type = entry->btWin32;
        MediaEntry media;
        if (!EntryOfRecord(entry->blip.get(), type, true, media)) return false;
        entry->btWin32 = static_cast<uint8_t>(type);
        return Register(context, kind, std::move(media), type, relationship);
    }

    bool StoreBlipMedia(ConversionContext* context, PartKind kind, BlipStoreEntry& entry, int32_t& relationship)
    {
        if (!context || !context->Document() || MediaLimitReached(context)) return false;
        WordDocument* document = context->Document();
        std::unique_ptr<Record> record;
        if (StorageStream* main = document->WordDocumentStream(); main && entry.delayOffset < INT32_MAX)
        {
            VirtualStreamReader reader(main, entry.delayOffset, document->formatGeneration);
            if (entry.delayOffset < reader.GetSize()) record = ReadRecord(reader, 0);
        }
        const Record* picture = record ? record.get() : entry.blip.get();
        int32_t type = entry.btWin32;
        MediaEntry media;
        if (!picture || !EntryOfRecord(picture, type, false, media))
        {
            // The picture kept in the entry itself, when the delay stream has none.
            if (!entry.blip || picture == entry.blip.get() || !EntryOfRecord(entry.blip.get(), type, false, media))
                return false;
        }
        entry.btWin32 = static_cast<uint8_t>(type);
        return Register(context, kind, std::move(media), type, relationship);
    }
}
