#include "legacy/xls/CFStream.h"

#include <cstring>

#include "platform/compound/CompoundStorage.h"

namespace XLS
{
    CFStream::CFStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)), m_cursor(m_bytes.data(), m_bytes.size())
    {
    }

    std::shared_ptr<CFStream> CFStream::FromStorageStream(StorageStream* stream)
    {
        std::vector<uint8_t> bytes;
        if (stream && !stream->Fail())
        {
            // Size() is already bounded by what the stream's sector chain holds.
            const uint64_t size = stream->Size();
            bytes.resize(static_cast<size_t>(size));
            stream->Seek(0);
            const uint64_t got = size ? ReadStorageStream(stream, bytes.data(), size) : 0;
            bytes.resize(static_cast<size_t>(got));
        }
        return std::make_shared<CFStream>(std::move(bytes));
    }

    std::shared_ptr<CFStream> CFStream::Open(CompoundStorage& storage, const std::wstring& path)
    {
        auto stream = OpenStorageStream(&storage, path);
        if (!stream || stream->Fail()) return nullptr;
        return FromStorageStream(stream.get());
    }

    void CFStream::Seek(uint64_t offset) noexcept { (void)m_cursor.Seek(offset < Size() ? offset : Size()); }

    uint64_t CFStream::Read(void* out, uint64_t count) noexcept
    {
        const uint64_t have = Remaining() < count ? Remaining() : count;
        if (have && out) std::memcpy(out, m_cursor.Current(), static_cast<size_t>(have));
        Skip(count);
        return have;
    }

    uint32_t CFStream::ReadU32() noexcept
    {
        uint8_t b[4] = {0, 0, 0, 0};
        if (Read(b, 4) != 4) return 0;
        return NSBinary::LoadU32(b);
    }
}
