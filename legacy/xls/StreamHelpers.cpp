#include "legacy/xls/StreamHelpers.h"

#include <cstring>
#include <memory>

#include "legacy/doc/IBinaryReader.h"
#include "platform/bedrock/Unicode.h"

namespace XLS
{
    uint64_t RemainingBytes(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return 0;
        const uint64_t size = reader->GetSize();
        const uint64_t position = reader->GetPosition();
        return position < size ? size - position : 0;
    }

    void ReadGuidBytes(DocFileFormat::IBinaryReader* reader, uint8_t out[16])
    {
        std::memset(out, 0, 16);
        if (!reader) return;
        const uint32_t data1 = reader->ReadUInt32();
        const uint16_t data2 = reader->ReadUInt16();
        const uint16_t data3 = reader->ReadUInt16();
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<uint8_t>(data1 >> (8 * i));
        out[4] = static_cast<uint8_t>(data2);
        out[5] = static_cast<uint8_t>(data2 >> 8);
        out[6] = static_cast<uint8_t>(data3);
        out[7] = static_cast<uint8_t>(data3 >> 8);
        const uint64_t have = RemainingBytes(reader);
        std::unique_ptr<uint8_t[]> tail(reader->ReadBytes(8, true));
        if (tail) std::memcpy(out + 8, tail.get(), have < 8 ? static_cast<size_t>(have) : 8);
    }

    std::string ReadByteString(DocFileFormat::IBinaryReader* reader, uint64_t count)
    {
        const uint64_t take = count < RemainingBytes(reader) ? count : RemainingBytes(reader);
        if (!take) return std::string();
        std::unique_ptr<uint8_t[]> bytes(reader->ReadBytes(static_cast<uint32_t>(take), true));
        if (!bytes) return std::string();
        return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(take));
    }

    std::wstring ReadUtf16Units(DocFileFormat::IBinaryReader* reader, uint64_t count)
    {
        const uint64_t maxUnits = RemainingBytes(reader) / 2;
        const uint64_t take = count < maxUnits ? count : maxUnits;
        if (!take) return std::wstring();
        std::unique_ptr<uint8_t[]> bytes(reader->ReadBytes(static_cast<uint32_t>(take * 2), true));
        if (!bytes) return std::wstring();
        return NSUnicode::Utf16LeToWideKeepLone(bytes.get(), static_cast<size_t>(take * 2));
    }

    void SkipBytes(DocFileFormat::IBinaryReader* reader, uint64_t count)
    {
        if (!reader || !count) return;
        // Without keeping, the readers move on without copying anything.
        reader->ReadBytes(static_cast<uint32_t>(count > 0xFFFFFFFFu ? 0xFFFFFFFFu : count), false);
    }
}
