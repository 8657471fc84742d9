#include "platform/bedrock/MemoryUtils.h"

#include "platform/bedrock/Unicode.h"

#include <cstring>

namespace NSMemoryUtils
{
    void CByteBuilder::WriteUInt(uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_data.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }

    void CByteBuilder::WriteInt(int32_t value) { WriteUInt(static_cast<uint32_t>(value)); }

    void CByteBuilder::WriteDouble(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int i = 0; i < 8; ++i)
            m_data.push_back(static_cast<uint8_t>((bits >> (8 * i)) & 0xFF));
    }

    void CByteBuilder::WriteBytes(const uint8_t* data, size_t count)
    {
        if (data && count) m_data.insert(m_data.end(), data, data + count);
    }

    void CByteBuilder::WriteStringUTF8(const std::wstring& text)
    {
        const std::string bytes = NSUnicode::WideToUtf8(text);
        WriteInt(static_cast<int32_t>(bytes.size()));
        WriteBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }

    bool CByteReader::Take(size_t count)
    {
        if (m_failed || count > m_size - m_pos)
        {
            m_failed = true;
            m_pos = m_size;
            return false;
        }
        return true;
    }

    uint8_t CByteReader::GetByte()
    {
        if (!Take(1)) return 0;
        return m_data[m_pos++];
    }

    uint32_t CByteReader::GetUInt()
    {
        if (!Take(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(m_data[m_pos + i]) << (8 * i);
        m_pos += 4;
        return v;
    }

    int32_t CByteReader::GetInt() { return static_cast<int32_t>(GetUInt()); }

    double CByteReader::GetDouble()
    {
        if (!Take(8)) return 0;
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<uint64_t>(m_data[m_pos + i]) << (8 * i);
        m_pos += 8;
        double v = 0;
        std::memcpy(&v, &bits, sizeof(v));
        return v;
    }

    std::wstring CByteReader::GetStringUTF8()
    {
        const int32_t length = GetInt();
        if (m_failed) return std::wstring();
        if (length < 0 || !Take(static_cast<size_t>(length)))
        {
            m_failed = true;
            m_pos = m_size;
            return std::wstring();
        }
        const std::wstring text =
            NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(m_data + m_pos), static_cast<size_t>(length));
        m_pos += static_cast<size_t>(length);
        return text;
    }

    bool CByteReader::Skip(size_t count)
    {
        if (!Take(count)) return false;
        m_pos += count;
        return true;
    }
}
