#pragma once
// Bounded reader of the page-command stream (internal): the byte cursor with
// the stream's value forms. The first read that does not fit fails the
// reader and moves it to the end, so the player's loop stops.
#include <cstdint>
#include <string>

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Unicode.h"

namespace NSWebdeskBinToPdf
{

    class CStreamReader
    {
    public:
        CStreamReader(const uint8_t* data, size_t length) : m_oCursor(data, length) {}

        bool AtEnd() const { return m_oCursor.AtEnd(); }
        size_t Pos() const { return m_oCursor.Position(); }
        size_t Remaining() const { return m_oCursor.Remaining(); }
        bool Failed() const { return m_oCursor.Failed(); }
        void Fail()
        {
            m_oCursor.Fail();
            m_oCursor.Seek(m_oCursor.Size());
        }

        bool Skip(uint64_t n) { return m_oCursor.Skip(n) || Stop(); }
        bool Byte(uint8_t& v) { return m_oCursor.Read(v) || Stop(); }
        bool Int(int32_t& v) { return m_oCursor.Read(v) || Stop(); }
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
            uint16_t n = 0;
            if (!m_oCursor.Read(n)) return Stop();
            const std::span<const uint8_t> units = m_oCursor.TakeBytes(2 * uint64_t(n));
            if (m_oCursor.Failed()) return Stop();
            s = NSUnicode::Utf16LeToWide(units.data(), units.size());
            return true;
        }
        bool SkipString()
        {
            uint16_t n = 0;
            return (m_oCursor.Read(n) && m_oCursor.Skip(2 * uint64_t(n))) || Stop();
        }
        // int32 byte count, then UTF-16LE text.
        bool ByteString(std::wstring& s)
        {
            int32_t n;
            if (!Int(n)) return false;
            if (n < 0) return Stop();
            const std::span<const uint8_t> bytes = m_oCursor.TakeBytes(static_cast<uint64_t>(n));
            if (m_oCursor.Failed()) return Stop();
            s = NSUnicode::Utf16LeToWide(bytes.data(), bytes.size());  // an odd last byte is passed over
            return true;
        }

    private:
        bool Stop()
        {
            Fail();
            return false;
        }

        NSBinary::CByteCursor m_oCursor;
    };

    // Steps over the operands of one record whose opcode byte has been read.
    // False when the record is cut off or carries an impossible count.
    bool SkipRecordOperands(CStreamReader& r, uint8_t opcode);

}  // namespace NSWebdeskBinToPdf
