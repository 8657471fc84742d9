#include "editor_binary/BinaryStreamReader.h"

#include <algorithm>
#include <climits>

#include "platform/bedrock/Unicode.h"

namespace NSBinPptxRW
{
    CBinaryStreamReader::CBinaryStreamReader() : m_pRels(std::make_unique<CRelationshipsBuilder>()) {}

    CBinaryStreamReader::~CBinaryStreamReader() = default;

    void CBinaryStreamReader::AttachBuffer(const uint8_t* pData, int32_t start, int32_t size)
    {
        if (start < 0 || !pData) start = 0;
        if (size < 0 || !pData) size = 0;
        const int64_t end = std::min<int64_t>(static_cast<int64_t>(start) + size, INT32_MAX);
        m_oCursor = NSBinary::CByteCursor(pData, static_cast<uint64_t>(end));
        m_oCursor.Seek(static_cast<uint64_t>(std::min<int64_t>(start, end)));
    }

    bool CBinaryStreamReader::HasBytes(int64_t n) const noexcept
    {
        return n >= 0 && m_oCursor.Has(static_cast<uint64_t>(n));
    }

    void CBinaryStreamReader::Need(int64_t n) const
    {
        if (!HasBytes(n)) throw CBinaryReadError();
    }

    void CBinaryStreamReader::Raise()
    {
        m_oCursor.ClearError();
        throw CBinaryReadError();
    }

    void CBinaryStreamReader::SeekTo(int64_t position)
    {
        if (position < 0) throw CBinaryReadError();
        m_oCursor.Seek(std::min<uint64_t>(static_cast<uint64_t>(position), m_oCursor.Size()));
    }

    void CBinaryStreamReader::Skip(int64_t n)
    {
        if (n < 0) return;
        SeekTo(static_cast<int64_t>(m_oCursor.Position()) + n);
    }

    void CBinaryStreamReader::SkipCountedBlock()
    {
        // A negative length is no record: the reader's error (a record must
        // not end before it starts). A length past the data stops at its end.
        const int32_t length = ReadInt32();
        if (length < 0) throw CBinaryReadError();
        Skip(length);
    }

    const uint8_t* CBinaryStreamReader::TakeBytes(int64_t n)
    {
        if (n < 0) return nullptr;
        const std::span<const uint8_t> bytes = m_oCursor.TakeBytes(static_cast<uint64_t>(n));
        if (m_oCursor.Failed()) Raise();
        return bytes.data();
    }

    int32_t CBinaryStreamReader::ReadCheckedLength()
    {
        Need(4);
        const int32_t length = static_cast<int32_t>(m_oCursor.PeekU32());
        if (length < 0 || !HasBytes(4 + static_cast<int64_t>(length))) throw CBinaryReadError();
        m_oCursor.Skip(4);
        return length;
    }

    double CBinaryStreamReader::ReadFixedDouble() { return ReadInt32() / 100000.0; }

    std::wstring CBinaryStreamReader::ReadCountedStringSlow()
    {
        Need(4);
        const int32_t count = static_cast<int32_t>(m_oCursor.PeekU32());
        // A negative count cannot be satisfied: raise before moving.
        if (count < 0 || !HasBytes(4 + 2 * static_cast<int64_t>(count))) throw CBinaryReadError();
        const uint8_t* units = Take(4 + 2 * static_cast<uint64_t>(count)) + 4;
        return NSUnicode::Utf16LeToWide(units, 2 * static_cast<size_t>(count));
    }

    std::wstring CBinaryStreamReader::ReadUtf16Chars(int32_t n)
    {
        if (n <= 0)
        {
            if (n < 0) throw CBinaryReadError();
            return std::wstring();
        }
        const std::span<const uint8_t> units = m_oCursor.TakeBytes(2 * static_cast<uint64_t>(n));
        if (m_oCursor.Failed()) Raise();
        return NSUnicode::Utf16LeToWide(units.data(), units.size());
    }

    std::wstring CBinaryStreamReader::ReadUtf16Bytes(int32_t m)
    {
        if (m < 1) return std::wstring();
        Need(m);
        // The odd last byte, when there is one, is passed over.
        return m_oCursor.ReadUtf16Bytes(static_cast<uint64_t>(m));
    }

    std::string CBinaryStreamReader::ReadByteString(int32_t m)
    {
        if (m < 1) return std::string();
        Need(m);
        return m_oCursor.ReadByteString(static_cast<uint64_t>(m));
    }

    std::string CBinaryStreamReader::ReadCountedByteString()
    {
        Need(4);
        const int32_t count = static_cast<int32_t>(m_oCursor.PeekU32());
        if (count > 0 && !HasBytes(4 + static_cast<int64_t>(count))) throw CBinaryReadError();
        m_oCursor.Skip(4);
        return ReadByteString(count);
    }

    bool CBinaryStreamReader::TryReadUInt8(uint8_t* pValue)
    {
        if (!pValue || !HasBytes(1)) return false;
        *pValue = m_oCursor.ReadU8();
        return true;
    }

    uint32_t CBinaryStreamReader::ReadXlsbRecordType()
    {
        const uint64_t start = m_oCursor.Position();
        const uint8_t b1 = ReadUInt8();
        if (!(b1 & 0x80)) return b1;
        uint8_t b2 = 0;
        if (!m_oCursor.Read(b2))
        {
            m_oCursor.Seek(start);
            Raise();
        }
        return (static_cast<uint32_t>(b2 & 0x7F) << 7) | (b1 & 0x7F);
    }

    uint32_t CBinaryStreamReader::ReadXlsbVarUInt()
    {
        const uint64_t start = m_oCursor.Position();
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
        {
            uint8_t b = 0;
            if (!m_oCursor.Read(b))
            {
                m_oCursor.Seek(start);
                Raise();
            }
            value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        return value;
    }

    void CBinaryStreamReader::SkipXlsbRecordBody() { Skip(ReadXlsbVarUInt()); }

    void CBinaryStreamReader::PushRelationships()
    {
        ++m_nCurrentRelsStack;
        CImageManager* pManager = m_pRels ? m_pRels->GetImageManager() : nullptr;
        m_stackRels.push_back(std::move(m_pRels));
        m_pRels = std::make_unique<CRelationshipsBuilder>(pManager);
        m_pRels->StartRelationships();
    }

    bool CBinaryStreamReader::PopRelationships(const std::wstring& path)
    {
        bool saved = true;
        if (m_pRels)
        {
            m_pRels->EndRelationships();
            saved = m_pRels->SaveToFile(path);
        }
        if (m_nCurrentRelsStack > -1) --m_nCurrentRelsStack;
        if (!m_stackRels.empty())
        {
            m_pRels = std::move(m_stackRels.back());
            m_stackRels.pop_back();
        }
        return saved;
    }
}
