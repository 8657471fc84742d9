#pragma once
// Little-endian byte buffers: a growing writer and a bounded reader. Strings
// are stored as an int32 byte count followed by the UTF-8 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace NSMemoryUtils
{
    class CByteBuilder
    {
    public:
        void WriteByte(uint8_t value) { m_data.push_back(value); }
        void WriteInt(int32_t value);
        void WriteUInt(uint32_t value);
        void WriteDouble(double value);
        void WriteBytes(const uint8_t* data, size_t count);
        // int32 byte count, then the text as UTF-8.
        void WriteStringUTF8(const std::wstring& text);

        size_t GetCurSize() const { return m_data.size(); }
        // Shortens or lengthens (with zero bytes) to size.
        void SetCurSize(size_t size) { m_data.resize(size); }
        const uint8_t* GetData() const { return m_data.data(); }
        uint8_t* GetData() { return m_data.data(); }
        const std::vector<uint8_t>& GetBytes() const { return m_data; }
        void Clear() { m_data.clear(); }

    private:
        std::vector<uint8_t> m_data;
    };

    // Reads from a buffer it does not own. A value that does not fit in the
    // remaining bytes reads as 0 (empty for strings), sets the failed flag and
    // moves the cursor to the end.
    class CByteReader
    {
    public:
        CByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}

        uint8_t GetByte();
        int32_t GetInt();
        uint32_t GetUInt();
        double GetDouble();
        // int32 byte count, then that many UTF-8 bytes.
        std::wstring GetStringUTF8();
        bool Skip(size_t count);

        size_t GetPosition() const { return m_pos; }
        size_t GetRemaining() const { return m_size - m_pos; }
        bool IsFailed() const { return m_failed; }

    private:
        bool Take(size_t count);
        const uint8_t* m_data;
        size_t m_size;
        size_t m_pos = 0;
        bool m_failed = false;
    };
}
