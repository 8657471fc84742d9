#include "legacy/doc/BinaryReader.h"

#include <array>
#include <cstring>
#include <memory>

#include "platform/compound/CompoundStorage.h"
#include "platform/bedrock/Unicode.h"

namespace DocFileFormat
{
    // ---------------------------------------------------------------------
    // VirtualStreamReader
    // ---------------------------------------------------------------------

    VirtualStreamReader::VirtualStreamReader(StorageStream* pStream, uint64_t startPosition, int32_t formatGeneration)
        : m_nFormatGeneration(formatGeneration), m_pStream(pStream), m_nSize(pStream ? pStream->Size() : 0),
          m_pBytes(ReadWholeStorageStream(pStream))
    {
        m_oCursor = m_pBytes ? NSBinary::CByteCursor(m_pBytes->data(), m_pBytes->size(), NSBinary::ReadPolicy::ZeroFill)
                             : NSBinary::CByteCursor(nullptr, 0, NSBinary::ReadPolicy::ZeroFill);
        m_oCursor.Seek(startPosition);
        if (m_pStream) m_pStream->Seek(startPosition);
    }

    void VirtualStreamReader::SyncStream()
    {
        if (m_pStream) m_pStream->Seek(m_oCursor.Position());
    }

    uint32_t VirtualStreamReader::ReadFixed(uint32_t width)
    {
        const uint64_t position = m_oCursor.Position();
        // position + width <= size, without overflow for any position.
        if (position > m_nSize || width > m_nSize - position)
        {
            m_oCursor.Skip(width);
            return 0;
        }
        const uint32_t value = static_cast<uint32_t>(m_oCursor.ReadUIntLE(width));
        SyncStream();
        return value;
    }

    uint16_t VirtualStreamReader::ReadUInt16() { return static_cast<uint16_t>(ReadFixed(2)); }

    int16_t VirtualStreamReader::ReadInt16() { return static_cast<int16_t>(ReadFixed(2)); }

    uint32_t VirtualStreamReader::ReadUInt32() { return ReadFixed(4); }

    int32_t VirtualStreamReader::ReadInt32() { return static_cast<int32_t>(ReadFixed(4)); }

    uint8_t VirtualStreamReader::ReadByte() { return static_cast<uint8_t>(ReadFixed(1)); }

    uint8_t* VirtualStreamReader::ReadBytes(uint32_t count, bool keep)
    {
        if (count == 0 || !keep)
        {
            m_oCursor.Skip(count);
            return nullptr;
        }
        const uint64_t position = m_oCursor.Position();
        const uint64_t remaining = position < m_nSize ? m_nSize - position : 0;
        const uint32_t cut = static_cast<uint32_t>(remaining < count ? remaining : count);
        if (cut == 0) return nullptr;
        uint8_t* pBytes = new uint8_t[cut];
        m_oCursor.ReadBytes(pBytes, cut);  // bytes the file does not hold read as zeros
        SyncStream();
        return pBytes;
    }

    uint32_t VirtualStreamReader::GetPosition() const { return static_cast<uint32_t>(m_oCursor.Position()); }

    uint64_t VirtualStreamReader::GetSize() const { return m_nSize; }

    int32_t VirtualStreamReader::Seek(int32_t position, int)
    {
        if (!m_pStream) return 0;
        m_oCursor.Seek(static_cast<uint64_t>(static_cast<int64_t>(position)));
        SyncStream();
        return position;
    }

    std::wstring VirtualStreamReader::ReadXst()
    {
        if (!m_pStream) return std::wstring();
        // Reads n bytes into a zero-filled buffer: bytes beyond the end of
        // the stream count as zeros.
        auto readPadded = [this](uint32_t n)
        {
            std::unique_ptr<uint8_t[]> padded(new uint8_t[n ? n : 1]());
            const uint64_t position = m_oCursor.Position();
            const uint64_t available = position < m_nSize ? m_nSize - position : 0;
            std::unique_ptr<uint8_t[]> got(ReadBytes(n, true));
            if (got) std::memcpy(padded.get(), got.get(), available < n ? static_cast<size_t>(available) : n);
            return padded;
        };

        std::wstring text;
        if (m_nFormatGeneration == 0)
        {
            const auto countBytes = readPadded(2);
            const int16_t count = static_cast<int16_t>(NSBinary::LoadU16(countBytes.get()));
            if (count <= 0) return text;
            const uint32_t byteCount = 2u * static_cast<uint32_t>(count);
            const auto units = readPadded(byteCount);
            return NSUnicode::Utf16LeToWide(units.get(), byteCount);
        }
        const auto countByte = readPadded(1);
        const uint32_t count = countByte[0];
        if (count == 0) return text;
        const auto bytes = readPadded(count);
        for (uint32_t i = 0; i < count; ++i)
            text.push_back(static_cast<wchar_t>(Windows1252ToUnicode(bytes[i])));
        return text;
    }

    // ---------------------------------------------------------------------
    // MemoryStream
    // ---------------------------------------------------------------------

    MemoryStream::~MemoryStream()
    {
        if (m_bOwns) delete[] m_pData;
    }

    uint32_t MemoryStream::ReadFixed(uint32_t width)
    {
        if (!m_pData) return 0;
        if (!m_oCursor.Has(width))
        {
            m_oCursor.Skip(width);
            return 0;
        }
        return static_cast<uint32_t>(m_oCursor.ReadUIntLE(width));
    }

    uint16_t MemoryStream::ReadUInt16() { return static_cast<uint16_t>(ReadFixed(2)); }

    int16_t MemoryStream::ReadInt16() { return static_cast<int16_t>(ReadFixed(2)); }

    uint32_t MemoryStream::ReadUInt32() { return ReadFixed(4); }

    int32_t MemoryStream::ReadInt32() { return static_cast<int32_t>(ReadFixed(4)); }

    uint8_t MemoryStream::ReadByte() { return static_cast<uint8_t>(ReadFixed(1)); }

    uint8_t* MemoryStream::ReadBytes(uint32_t count, bool keep)
    {
        if (!m_pData) return nullptr;
        const uint64_t cut = count < m_oCursor.Remaining() ? count : m_oCursor.Remaining();
        if (cut == 0) return nullptr;
        const std::span<const uint8_t> bytes = m_oCursor.TakeBytes(cut);
        if (!keep) return nullptr;
        uint8_t* pBytes = new uint8_t[bytes.size()];
        std::memcpy(pBytes, bytes.data(), bytes.size());
        return pBytes;
    }

    int32_t MemoryStream::Seek(int32_t position, int)
    {
        if (!m_pData || position < 0 || static_cast<uint32_t>(position) >= m_oCursor.Size()) return 0;
        m_oCursor.Seek(static_cast<uint64_t>(position));
        return position;
    }

    // ---------------------------------------------------------------------
    // Byte helpers
    // ---------------------------------------------------------------------

    uint16_t Windows1252ToUnicode(uint32_t byte) noexcept
    {
        // 0x80 to 0x9F; 0 marks an unassigned position (kept unchanged).
        static constexpr std::array<uint16_t, 32> kHigh = {
            0x0000, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x0000, 0x0000,  // 88-8F
            0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x0000, 0x0178,  // 98-9F
        };
        const uint16_t value = static_cast<uint16_t>(byte & 0xFF);
        if (value >= 0x80 && value <= 0x9F && kHigh[value - 0x80] != 0) return kHigh[value - 0x80];
        return value;
    }

    int32_t GetBitsFromMask(int32_t value, uint32_t mask) noexcept
    {
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1u))
            ++shift;
        // Arithmetic shift of the masked value.
        return static_cast<int32_t>(static_cast<uint32_t>(value) & mask) >> shift;
    }

    int32_t GetBitRange(const uint8_t* pBytes, uint32_t byteCount, uint32_t bitOffset, uint32_t bitCount) noexcept
    {
        const uint64_t totalBits = static_cast<uint64_t>(byteCount) * 8;
        if (!pBytes || bitOffset >= totalBits || static_cast<uint64_t>(bitOffset) + bitCount > totalBits) return 0;
        uint32_t result = 0;
        const uint32_t kept = bitCount < 32 ? bitCount : 32;
        for (uint32_t k = 0; k < kept; ++k)
        {
            const uint64_t bit = static_cast<uint64_t>(bitOffset) + k;
            if ((pBytes[bit / 8] >> (bit % 8)) & 1u) result |= 1u << k;
        }
        return static_cast<int32_t>(result);
    }
}
