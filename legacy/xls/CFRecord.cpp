#include "legacy/xls/CFRecord.h"

#include <cstring>

#include "crypto/Decryptor.h"
#include "legacy/xls/CFStream.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/RecordTypeNames.h"
#include "platform/bedrock/Unicode.h"

namespace XLS
{
    namespace
    {
        constexpr uint8_t kNoBytes[8] = {};
        constexpr uint16_t kBOF = 0x0809, kFilePass = 0x002F, kInterfaceHdr = 0x00E1, kRRDHead = 0x0138,
                           kUsrExcl = 0x0194, kFileLock = 0x0195, kRRDInfo = 0x0196, kBoundSheet8 = 0x0085;
    }

    CFRecord::CFRecord(uint16_t typeId, const GlobalWorkbookInfoPtr& info) : m_typeId(typeId), m_info(info)
    {
        Rebind(0);
    }

    CFRecord::CFRecord(CFStream& stream, const GlobalWorkbookInfoPtr& info) { ReadFrom(stream, info); }

    void CFRecord::ReadFrom(CFStream& stream, const GlobalWorkbookInfoPtr& info)
    {
        if (m_info != info) m_info = info;
        m_streamOffset = static_cast<int64_t>(stream.Position());
        m_typeId = stream.ReadU16();
        const uint16_t size = stream.ReadU16();
        // Some writers store formula cells under the formula record number of
        // the oldest file versions; the record itself has today's layout.
        if (m_typeId == 0x0406) m_typeId = 0x0006;
        const uint64_t dataOffset = stream.Position();
        // At most 0xFFFF bytes; the ones the stream lacks are zero (a reused
        // buffer still holds the bytes of an earlier record there).
        const size_t have = static_cast<size_t>(stream.Remaining() < size ? stream.Remaining() : size);
        m_data.resize(size);
        if (have) std::memcpy(m_data.data(), stream.Current(), have);
        if (have < size) std::memset(m_data.data() + have, 0, size - have);
        stream.Skip(size);
        Rebind(0);
        if (size && m_info && m_info->decryptor) Decrypt(dataOffset);
    }

    void CFRecord::Decrypt(uint64_t dataOffset)
    {
        switch (m_typeId)
        {
            case kBOF:
            case kFilePass:
            case kInterfaceHdr:
            case kRRDHead:
            case kUsrExcl:
            case kFileLock:
            case kRRDInfo: return;
            default: break;
        }
        const size_t blockSize = m_info->version == 0x0500 ? 16 : 1024;
        if (m_typeId == kBoundSheet8 && m_info->version != 0x0500)
        {
            // The substream offset stays plain; the rest is encrypted. The
            // whole record is decrypted and its first 4 bytes put back: the
            // XOR obfuscation's key position counts from the record's start
            // and size, so decrypting only the tail would shift it by 4.
            uint8_t plain[4];
            const size_t keep = m_data.size() < 4 ? m_data.size() : 4;
            std::memcpy(plain, m_data.data(), keep);
            m_info->decryptor->DecryptStream(m_data.data(), m_data.size(), dataOffset, blockSize);
            std::memcpy(m_data.data(), plain, keep);
            return;
        }
        m_info->decryptor->DecryptStream(m_data.data(), m_data.size(), dataOffset, blockSize);
    }

    void CFRecord::Rebind(uint64_t position) noexcept
    {
        m_cursor = NSBinary::CByteCursor(m_data.data(), m_data.size());
        (void)m_cursor.Seek(position <= m_data.size() ? position : m_data.size());
    }

    void CFRecord::AppendRawData(const uint8_t* data, size_t count)
    {
        if (!count || !data) return;
        const uint64_t position = m_cursor.Position();
        m_data.insert(m_data.end(), data, data + count);
        Rebind(position);
    }

    void CFRecord::AppendRecordData(CFRecordPtr other)
    {
        if (!other || other.get() == this) return;
        AppendRawData(other->m_data.data(), other->m_data.size());
    }

    const uint8_t* CFRecord::DataBytes() const noexcept { return m_data.empty() ? kNoBytes : m_data.data(); }

    const std::string& CFRecord::TypeName() const { return GetBiffRecordTypeName(m_typeId); }

    std::optional<uint32_t> CFRecord::StreamOffset() const noexcept
    {
        if (m_streamOffset < 0) return std::nullopt;
        return static_cast<uint32_t>(m_streamOffset);
    }

    bool CFRecord::ReadBytes(void* out, uint64_t count) noexcept
    {
        if (!Fits(count)) return false;
        return m_cursor.ReadBytes(out, count);
    }

    size_t CFRecord::ReadZeroTerminatedString(std::string& text)
    {
        size_t n = 0;
        while (Fits(1))
        {
            const uint8_t b = m_cursor.ReadU8();
            text.push_back(static_cast<char>(b));
            ++n;
            if (!b) break;
        }
        return n;
    }

    size_t CFRecord::ReadZeroTerminatedWideString(std::wstring& text)
    {
        size_t n = 0;
        while (Fits(2))
        {
            const uint16_t u = m_cursor.ReadU16();
            NSUnicode::AppendUtf16Unit(text, u);
            ++n;
            if (!u) break;
        }
        return n;
    }

    bool CFRecord::ReadUtf16(std::wstring& text, uint64_t count)
    {
        if (count > Remaining() / 2) return false;
        text.reserve(text.size() + static_cast<size_t>(count));
        for (uint64_t i = 0; i < count; ++i)
            NSUnicode::AppendUtf16Unit(text, m_cursor.ReadU16());
        return true;
    }

    bool CFRecord::HoldsWholeDrawing()
    {
        if (!Fits(8)) return false;
        (void)m_cursor.ReadU16();
        const uint16_t recType = m_cursor.ReadU16();
        const uint32_t recLen = m_cursor.ReadU32();
        return recType == 0xF002 && DataSize() == uint64_t(recLen) + 8;
    }
}
