#include "editor_binary/BinaryStreamReader.h"

#include <cstring>

#include "platform/bedrock/Unicode.h"

namespace NSBinPptxRW
{
    CBinaryStreamReader::CBinaryStreamReader() : m_pRels(std::make_unique<CRelationshipsBuilder>()) {}

    CBinaryStreamReader::~CBinaryStreamReader() = default;

    void CBinaryStreamReader::AttachBuffer(const uint8_t* pData, int32_t start, int32_t size)
    {
        if (start < 0) start = 0;
        if (size < 0 || !pData) size = 0;
        const int64_t end = static_cast<int64_t>(start) + size;
        m_pData = pData;
        m_lSize = end > INT32_MAX ? INT32_MAX : static_cast<int32_t>(end);
        m_lPos = start > m_lSize ? m_lSize : start;
    }

    bool CBinaryStreamReader::HasBytes(int64_t n) const noexcept
    {
        return n >= 0 && m_lPos >= 0 && static_cast<int64_t>(m_lPos) + n <= m_lSize;
    }

    void CBinaryStreamReader::Need(int64_t n) const
    {
        if (!HasBytes(n)) throw CBinaryReadError();
    }

    uint32_t CBinaryStreamReader::PeekUInt32() const noexcept
    {
        const uint8_t* p = m_pData + m_lPos;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
               (static_cast<uint32_t>(p[3]) << 24);
    }

    void CBinaryStreamReader::SeekTo(int64_t position)
    {
        if (position < 0) throw CBinaryReadError();
        m_lPos = position > m_lSize ? m_lSize : static_cast<int32_t>(position);
    }

    void CBinaryStreamReader::Skip(int64_t n)
    {
        if (n < 0) return;
        SeekTo(static_cast<int64_t>(m_lPos) + n);
    }

    void CBinaryStreamReader::SkipCountedBlock()
    {
        // A negative length skips nothing (Skip never moves backwards).
        Skip(ReadInt32());
    }

    const uint8_t* CBinaryStreamReader::TakeBytes(int64_t n)
    {
        if (n < 0) return nullptr;
        Need(n);
        const uint8_t* p = m_pData + m_lPos;
        m_lPos += static_cast<int32_t>(n);
        return p;
    }

    int32_t CBinaryStreamReader::ReadCheckedLength()
    {
        Need(4);
        const int32_t length = static_cast<int32_t>(PeekUInt32());
        if (length < 0 || static_cast<int64_t>(m_lPos) + 4 + length > m_lSize) throw CBinaryReadError();
        m_lPos += 4;
        return length;
    }

    uint8_t CBinaryStreamReader::ReadUInt8()
    {
        Need(1);
        return m_pData[m_lPos++];
    }

    bool CBinaryStreamReader::ReadBool() { return ReadUInt8() != 0; }

    uint16_t CBinaryStreamReader::ReadUInt16()
    {
        Need(2);
        const uint8_t* p = m_pData + m_lPos;
        m_lPos += 2;
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }

    uint32_t CBinaryStreamReader::ReadUInt32()
    {
        Need(4);
        const uint32_t value = PeekUInt32();
        m_lPos += 4;
        return value;
    }

    int32_t CBinaryStreamReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

    double CBinaryStreamReader::ReadDouble64()
    {
        Need(8);
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | m_pData[m_lPos + i];
        m_lPos += 8;
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }

    double CBinaryStreamReader::ReadFixedDouble() { return ReadInt32() / 100000.0; }

    std::wstring CBinaryStreamReader::ReadCountedString()
    {
        Need(4);
        const int32_t count = static_cast<int32_t>(PeekUInt32());
        // A negative count cannot be satisfied: raise before moving.
        if (count < 0 || !HasBytes(4 + 2 * static_cast<int64_t>(count))) throw CBinaryReadError();
        m_lPos += 4;
        return ReadUtf16Chars(count);
    }

    std::wstring CBinaryStreamReader::ReadUtf16Chars(int32_t n)
    {
        if (n <= 0)
        {
            if (n < 0) throw CBinaryReadError();
            return std::wstring();
        }
        const int64_t bytes = 2 * static_cast<int64_t>(n);
        Need(bytes);
        std::wstring text = NSUnicode::Utf16LeToWide(m_pData + m_lPos, static_cast<size_t>(bytes));
        m_lPos += static_cast<int32_t>(bytes);
        return text;
    }

    std::wstring CBinaryStreamReader::ReadUtf16Bytes(int32_t m)
    {
        if (m < 1) return std::wstring();
        Need(m);
        // The odd last byte, when there is one, is passed over.
        std::wstring text = NSUnicode::Utf16LeToWide(m_pData + m_lPos, static_cast<size_t>(m) & ~size_t(1));
        m_lPos += m;
        return text;
    }

    std::string CBinaryStreamReader::ReadByteString(int32_t m)
    {
        if (m < 1) return std::string();
        Need(m);
        std::string text(reinterpret_cast<const char*>(m_pData + m_lPos), static_cast<size_t>(m));
        m_lPos += m;
        return text;
    }

    std::string CBinaryStreamReader::ReadCountedByteString()
    {
        Need(4);
        const int32_t count = static_cast<int32_t>(PeekUInt32());
        if (count > 0 && !HasBytes(4 + static_cast<int64_t>(count))) throw CBinaryReadError();
        m_lPos += 4;
        return ReadByteString(count);
    }

    bool CBinaryStreamReader::TryReadUInt8(uint8_t* pValue)
    {
        if (!pValue || !HasBytes(1)) return false;
        *pValue = m_pData[m_lPos++];
        return true;
    }

    uint8_t CBinaryStreamReader::ReadAttributeType()
    {
        if (!HasBytes(1)) return 0xFB;
        return m_pData[m_lPos++];
    }

    uint32_t CBinaryStreamReader::ReadXlsbRecordType()
    {
        const int32_t start = m_lPos;
        const uint8_t b1 = ReadUInt8();
        if (!(b1 & 0x80)) return b1;
        if (!HasBytes(1))
        {
            m_lPos = start;
            throw CBinaryReadError();
        }
        const uint8_t b2 = ReadUInt8();
        return (static_cast<uint32_t>(b2 & 0x7F) << 7) | (b1 & 0x7F);
    }

    uint32_t CBinaryStreamReader::ReadXlsbVarUInt()
    {
        const int32_t start = m_lPos;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
        {
            if (!HasBytes(1))
            {
                m_lPos = start;
                throw CBinaryReadError();
            }
            const uint8_t b = m_pData[m_lPos++];
            value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        return value;
    }

    void CBinaryStreamReader::SkipXlsbRecordBody() { Skip(ReadXlsbVarUInt()); }
}
