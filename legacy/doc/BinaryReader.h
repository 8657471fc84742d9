#pragma once
// The two kinds of the reader interface (legacy/doc/IBinaryReader.h) through
// which every structure of a legacy Word file is read: VirtualStreamReader
// over a compound-file stream and MemoryStream over a byte buffer, both byte
// cursors with the ZeroFill policy. The readers never throw and never report
// failure: a value that does not lie wholly inside the data reads as zero and
// the position advances as if it had been read. Also the small byte helpers
// the structure readers share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IBinaryReader.h"
#include "platform/bedrock/ByteCursor.h"

class StorageStream;

namespace DocFileFormat
{
    class VirtualStreamReader : public IBinaryReader
    {
    public:
        // The stream is not owned; null makes a reader that reads nothing.
        VirtualStreamReader(StorageStream* pStream, uint64_t startPosition, int32_t formatGeneration);

        uint16_t ReadUInt16() override;
        int16_t ReadInt16() override;
        uint32_t ReadUInt32() override;
        int32_t ReadInt32() override;
        uint8_t ReadByte() override;
        // keep and count != 0: count cut to what remains, the bytes read into
        // a new array, the position advanced by the cut count. Otherwise
        // nothing is returned and the position advances by the full count.
        uint8_t* ReadBytes(uint32_t count, bool keep) override;
        // The low 32 bits of the position.
        uint32_t GetPosition() const override;
        uint64_t GetSize() const override;
        // Without a stream: 0, nothing changes. Otherwise the position
        // becomes the value sign-extended to 64 bits (no range check; reads
        // beyond the end give zeros) and is returned.
        int32_t Seek(int32_t position, int origin = 0) override;

        // A length-prefixed string: generation 0, a signed 16-bit count of
        // UTF-16 units; other generations, a count byte and Windows-1252
        // bytes. Empty without a stream or for a negative count.
        std::wstring ReadXst();

        int32_t FormatGeneration() const noexcept { return m_nFormatGeneration; }
        // The stream's bytes as the reader holds them (null without a
        // stream): record trees read from the stream keep views into them
        // instead of copies.
        const std::shared_ptr<const std::vector<uint8_t>>& SharedBytes() const noexcept { return m_pBytes; }

    private:
        // The little-endian value of width bytes at the position when they
        // lie wholly inside the stream, else 0; the position advances by
        // width always.
        [[nodiscard]] uint32_t ReadFixed(uint32_t width);
        // Keeps the stream's own position with the reader's after a read.
        void SyncStream();

        int32_t m_nFormatGeneration;
        StorageStream* m_pStream;
        uint64_t m_nSize = 0;  // the stream's size when the reader was made
        // The stream's bytes, read once per stream object and shared by
        // copies of the reader; for a damaged stream possibly shorter than
        // m_nSize (the missing rest reads as zeros).
        std::shared_ptr<const std::vector<uint8_t>> m_pBytes;
        NSBinary::CByteCursor m_oCursor;  // ZeroFill over m_pBytes; its position is the reader's
    };

    class MemoryStream : public IBinaryReader
    {
    public:
        // A reader over size bytes; with owns, the buffer (allocated with
        // new[]) is freed with the reader.
        MemoryStream(uint8_t* pData, uint32_t size, bool owns = false) noexcept
            : m_pData(pData), m_bOwns(owns), m_oCursor(pData, size, NSBinary::ReadPolicy::ZeroFill)
        {
        }
        ~MemoryStream() override;
        MemoryStream(const MemoryStream&) = delete;
        MemoryStream& operator=(const MemoryStream&) = delete;

        uint16_t ReadUInt16() override;
        int16_t ReadInt16() override;
        uint32_t ReadUInt32() override;
        int32_t ReadInt32() override;
        uint8_t ReadByte() override;
        // count cut to what remains; a cut count of 0 gives null without
        // moving; otherwise the position advances by it and, with keep, the
        // bytes come back in a new array.
        uint8_t* ReadBytes(uint32_t count, bool keep) override;
        uint32_t GetPosition() const override { return static_cast<uint32_t>(m_oCursor.Position()); }
        uint64_t GetSize() const override { return m_oCursor.Size(); }
        // The buffer read (not owned by the caller).
        const uint8_t* Data() const noexcept { return m_pData; }
        // A negative position or one at or beyond the size: 0, the position
        // is kept. Otherwise the position is set and returned.
        int32_t Seek(int32_t position, int origin = 0) override;

    private:
        // The little-endian value of width bytes when they lie inside the
        // buffer, else 0; the position advances by width (not without data).
        uint32_t ReadFixed(uint32_t width);

        uint8_t* m_pData;
        bool m_bOwns;
        NSBinary::CByteCursor m_oCursor;  // ZeroFill over the buffer
    };

    // The Windows-1252 character of the byte for the positions 0x80-0x9F
    // that are assigned; every other value comes back unchanged (low 8 bits).
    uint16_t Windows1252ToUnicode(uint32_t byte) noexcept;
    // The bits of value under mask, shifted down to the mask's lowest set
    // bit (arithmetic shift); 0 for a mask of 0.
    int32_t GetBitsFromMask(int32_t value, uint32_t mask) noexcept;
    // bitCount bits from bitOffset (bit 0 = lowest bit of the first byte);
    // 0 without bytes, when the offset is not below byteCount * 8 or when
    // fewer bits remain. At most 32 bits are kept.
    int32_t GetBitRange(const uint8_t* pBytes, uint32_t byteCount, uint32_t bitOffset, uint32_t bitCount) noexcept;
}
