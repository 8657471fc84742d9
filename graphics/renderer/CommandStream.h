#pragma once
// Bounded reader of the page-command stream (internal).
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/bedrock/Unicode.h"

namespace NSWebdeskBinToPdf
{

    class CStreamReader
    {
    public:
        CStreamReader(const uint8_t* data, size_t length) : m_p(data), m_len(data ? length : 0) {}

        bool AtEnd() const { return m_pos >= m_len; }
        size_t Pos() const { return m_pos; }
        size_t Remaining() const { return m_len - m_pos; }
        bool Failed() const { return m_failed; }
        void Fail()
        {
            m_failed = true;
            m_pos = m_len;
        }

        bool Skip(uint64_t n)
        {
            if (n > Remaining())
            {
                Fail();
                return false;
            }
            m_pos += static_cast<size_t>(n);
            return true;
        }
        bool Byte(uint8_t& v)
        {
            if (Remaining() < 1)
            {
                Fail();
                return false;
            }
            v = m_p[m_pos++];
            return true;
        }
        bool Int(int32_t& v)
        {
            if (Remaining() < 4)
            {
                Fail();
                return false;
            }
            uint32_t u = static_cast<uint32_t>(m_p[m_pos]) | (static_cast<uint32_t>(m_p[m_pos + 1]) << 8) |
                         (static_cast<uint32_t>(m_p[m_pos + 2]) << 16) | (static_cast<uint32_t>(m_p[m_pos + 3]) << 24);
            std::memcpy(&v, &u, 4);
            m_pos += 4;
            return true;
        }
        // A length: an int32 holding the value x 100000.
        bool Length(double& v)
        {
            int32_t i;
            if (!Int(i)) return false;
            v = i / 100000.0;
            return true;
        }
        // uint16 count of UTF-16 code units, then the UTF-16LE text.
        bool String(std::wstring& s)
        {
            if (Remaining() < 2)
            {
                Fail();
                return false;
            }
            size_t n = static_cast<size_t>(m_p[m_pos]) | (static_cast<size_t>(m_p[m_pos + 1]) << 8);
            m_pos += 2;
            if (n * 2 > Remaining())
            {
                Fail();
                return false;
            }
            s = NSUnicode::Utf16LeToWide(m_p + m_pos, n * 2);
            m_pos += n * 2;
            return true;
        }
        bool SkipString()
        {
            std::wstring s;
            return String(s);
        }
        // int32 byte count, then UTF-16LE text.
        bool ByteString(std::wstring& s)
        {
            int32_t n;
            if (!Int(n)) return false;
            if (n < 0 || static_cast<uint64_t>(n) > Remaining())
            {
                Fail();
                return false;
            }
            s = NSUnicode::Utf16LeToWide(m_p + m_pos, static_cast<size_t>(n));
            m_pos += static_cast<size_t>(n);
            return true;
        }

    private:
        const uint8_t* m_p;
        size_t m_len;
        size_t m_pos = 0;
        bool m_failed = false;
    };

    // Steps over the operands of one record whose opcode byte has been read.
    // False when the record is cut off or carries an impossible count.
    bool SkipRecordOperands(CStreamReader& r, uint8_t opcode);

}  // namespace NSWebdeskBinToPdf
