#pragma once
// One stream of a compound file as the legacy readers see it: the bytes in
// memory with a read position. A read that finds fewer bytes than asked
// delivers what is there and leaves the position at the end of the stream.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bedrock/ByteCursor.h"

class StorageStream;
class CompoundStorage;

namespace XLS
{
    class CFStream
    {
    public:
        CFStream() = default;
        explicit CFStream(std::vector<uint8_t> bytes);
        CFStream(const CFStream&) = delete;
        CFStream& operator=(const CFStream&) = delete;

        // The whole content of a compound-file stream (empty when the stream
        // object is empty or unreadable).
        static std::shared_ptr<CFStream> FromStorageStream(StorageStream* stream);
        // The stream at the path of an open storage; null when there is none.
        static std::shared_ptr<CFStream> Open(CompoundStorage& storage, const std::wstring& path);

        uint64_t Position() const noexcept { return m_cursor.Position(); }
        uint64_t Size() const noexcept { return m_cursor.Size(); }
        uint64_t Remaining() const noexcept { return m_cursor.Remaining(); }
        bool AtEnd() const noexcept { return m_cursor.AtEnd(); }

        // Moves to an absolute offset; beyond the end means the end.
        void Seek(uint64_t offset) noexcept;
        // Moves forward; past the end means the end.
        void Skip(uint64_t count) noexcept
        {
            if (!m_cursor.Skip(count)) Seek(Size());
            m_cursor.ClearError();
        }
        // Copies up to count bytes into out and advances by count (at most to
        // the end); returns the number of bytes copied. Bytes of out that the
        // stream could not fill are left as they were.
        uint64_t Read(void* out, uint64_t count) noexcept;
        // Reads a little-endian value; 0 when it does not fit (the position
        // then goes to the end).
        uint16_t ReadU16() noexcept
        {
            if (m_cursor.Has(2)) return m_cursor.ReadU16();
            Seek(Size());
            return 0;
        }
        uint32_t ReadU32() noexcept;

        const uint8_t* Data() const noexcept { return m_bytes.data(); }
        // The bytes at the position (null at the end).
        const uint8_t* Current() const noexcept { return m_cursor.Current(); }

    private:
        std::vector<uint8_t> m_bytes;
        NSBinary::CByteCursor m_cursor;
    };

    using CFStreamPtr = std::shared_ptr<CFStream>;
}
