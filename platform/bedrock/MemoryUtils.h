#pragma once
// Little-endian byte buffers: a growing writer and a bounded reader. Strings
// are stored as an int32 byte count followed by the UTF-8 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bedrock/ByteCursor.h"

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

    // Reads from a buffer it does not own, through a Strict byte cursor. A
    // value that does not fit in the remaining bytes reads as 0 (empty for
    // strings), sets the failed flag and moves the reader to the end.
    class CByteReader
    {
    public:
        CByteReader(const uint8_t* data, size_t size) : m_cursor(data, size) {}

        uint8_t GetByte() { return m_cursor.ReadU8(); }
        int32_t GetInt() { return m_cursor.ReadI32(); }
        uint32_t GetUInt() { return m_cursor.ReadU32(); }
        double GetDouble() { return m_cursor.ReadF64(); }
        // int32 byte count, then that many UTF-8 bytes.
        std::wstring GetStringUTF8();
        bool Skip(size_t count) { return m_cursor.Ok() && m_cursor.Skip(count); }

        size_t GetPosition() const { return m_cursor.Failed() ? m_cursor.Size() : m_cursor.Position(); }
        size_t GetRemaining() const { return m_cursor.Failed() ? 0 : m_cursor.Remaining(); }
        bool IsFailed() const { return m_cursor.Failed(); }

    private:
        NSBinary::CByteCursor m_cursor;
    };
}
