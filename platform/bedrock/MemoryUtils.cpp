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

    std::wstring CByteReader::GetStringUTF8()
    {
        const int32_t length = m_cursor.ReadI32();
        if (length < 0) m_cursor.Fail();
        if (m_cursor.Failed()) return std::wstring();
        const std::span<const uint8_t> bytes = m_cursor.TakeBytes(static_cast<uint64_t>(length));
        if (m_cursor.Failed()) return std::wstring();
        return NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
}
