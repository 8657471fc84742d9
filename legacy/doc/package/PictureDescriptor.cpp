#include "legacy/doc/package/PictureDescriptor.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/PropertyExceptions.h"

namespace DocFileFormat
{
    namespace
    {
        std::vector<uint8_t> ReadPadded(VirtualStreamReader& reader, uint32_t n)
        {
            std::vector<uint8_t> bytes(n, 0);
            const uint64_t position = reader.GetPosition();
            const uint64_t size = reader.GetSize();
            const uint64_t have = position < size ? std::min<uint64_t>(n, size - position) : 0;
            std::unique_ptr<uint8_t[]> got(reader.ReadBytes(n, true));
            if (got && have) std::copy(got.get(), got.get() + have, bytes.begin());
            reader.Seek(static_cast<int32_t>(position + n));
            return bytes;
        }
    }

    PictureDescriptor::PictureDescriptor(const CharacterPropertyExceptions* chpx, StorageStream* stream,
                                         int64_t sizeLimit, int32_t formatGeneration)
    {
        const int32_t location = CharacterPropertyExceptions::GetPictureLocation(chpx);
        if (location >= 0) ReadFromStream(stream, location, sizeLimit, formatGeneration);
    }

    PictureDescriptor::~PictureDescriptor() = default;

    void PictureDescriptor::Clear()
    {
        brcTop.reset();
        brcLeft.reset();
        brcBottom.reset();
        brcRight.reset();
        shapeContainer.reset();
        blipStoreEntry.reset();
        oldHeaderBytes.clear();
        pictureData.clear();
    }

    void PictureDescriptor::ReadFromStream(StorageStream* stream, int64_t location, int64_t sizeLimit,
                                           int32_t formatGeneration)
    {
        Clear();
        if (!stream || location < 0 || location > INT32_MAX) return;
        VirtualStreamReader reader(stream, static_cast<uint64_t>(location), formatGeneration);
        const int64_t lcb = reader.ReadInt32();
        if (lcb > 10000000 || lcb > sizeLimit || lcb < 10) return;
        reader.ReadUInt16();  // cbHeader
        mm = reader.ReadInt16();
        xExt = reader.ReadInt16();
        yExt = reader.ReadInt16();
        hMF = reader.ReadInt16();
        windowsMetafileRect = ReadPadded(reader, 14);
        dxaGoal = reader.ReadInt16();
        dyaGoal = reader.ReadInt16();
        mx = reader.ReadUInt16();
        my = reader.ReadUInt16();
        dxaCropLeft = reader.ReadInt16();
        dyaCropTop = reader.ReadInt16();
        dxaCropRight = reader.ReadInt16();
        dyaCropBottom = reader.ReadInt16();
        reader.ReadUInt16();
        const uint32_t borderSize = formatGeneration == 0 ? 4 : 2;
        std::unique_ptr<BorderCode>* borders[] = {&brcTop, &brcLeft, &brcBottom, &brcRight};
        for (std::unique_ptr<BorderCode>* border : borders)
        {
            const std::vector<uint8_t> bytes = ReadPadded(reader, borderSize);
            *border = std::make_unique<BorderCode>(bytes.data(), bytes.size());
        }
        dxaOrigin = reader.ReadInt16();
        dyaOrigin = reader.ReadInt16();
        if (formatGeneration != 0)
        {
            oldHeaderBytes = ReadPadded(reader, 114);
            const int64_t length = lcb - 168;
            if (length > 0)
            {
                const uint64_t position = reader.GetPosition();
                const uint64_t size = reader.GetSize();
                const uint64_t have =
                    position < size ? std::min<uint64_t>(static_cast<uint64_t>(length), size - position) : 0;
                std::unique_ptr<uint8_t[]> bytes(reader.ReadBytes(static_cast<uint32_t>(have), true));
                if (bytes) pictureData.assign(bytes.get(), bytes.get() + have);
            }
            endPosition =
                static_cast<uint64_t>(location) + 4 + 54 + 114 + static_cast<uint64_t>(std::max<int64_t>(length, 0));
            return;
        }
        cProps = reader.ReadUInt16();
        if (mm == 0x66)
        {
            const uint8_t count = reader.ReadByte();
            reader.ReadBytes(count, false);
        }
        std::unique_ptr<Record> record = ReadRecord(reader, 0);
        if (auto* container = dynamic_cast<ShapeContainer*>(record.get()))
        {
            record.release();
            shapeContainer.reset(container);
        }
        if (reader.GetPosition() >= static_cast<uint64_t>(location + lcb)) return;
        record = ReadRecord(reader, 0);
        if (auto* entry = dynamic_cast<BlipStoreEntry*>(record.get()))
        {
            record.release();
            blipStoreEntry.reset(entry);
        }
    }
}
