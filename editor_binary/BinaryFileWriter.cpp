#include "editor_binary/BinaryFileWriter.h"

#include "ooxml/package/FileContainer.h"
#include "ooxml/pptx/Theme.h"

#include <cmath>
#include <cstring>

#include "platform/bedrock/Unicode.h"

namespace NSBinPptxRW
{
    namespace
    {
        constexpr uint32_t kInitialCapacity = 0x100000;  // 1 MiB

        // Truncates toward zero and clamps to [-limit, limit]; NaN gives -limit.
        int32_t TruncateClamped(double value, int32_t limit)
        {
            if (std::isnan(value)) return -limit;
            if (value >= static_cast<double>(limit)) return limit;
            if (value <= -static_cast<double>(limit)) return -limit;
            return static_cast<int32_t>(value);
        }

        void StoreUInt32(uint8_t* p, uint32_t value)
        {
            p[0] = static_cast<uint8_t>(value);
            p[1] = static_cast<uint8_t>(value >> 8);
            p[2] = static_cast<uint8_t>(value >> 16);
            p[3] = static_cast<uint8_t>(value >> 24);
        }
    }

    CBinaryFileWriter::CBinaryFileWriter() : m_pContext(std::make_unique<CWriterContext>()) {}
    CBinaryFileWriter::~CBinaryFileWriter() = default;

    void CBinaryFileWriter::EnsureCapacity(uint32_t n)
    {
        if (m_bFailed) return;
        if (!m_pBuffer)
        {
            m_pBuffer.reset(static_cast<uint8_t*>(std::calloc(kInitialCapacity, 1)));
            if (!m_pBuffer)
            {
                SetCapacity(0);
                Fail();
                return;
            }
            SetCapacity(kInitialCapacity);
            m_lPosition = 0;
            // Through the virtual slot again, so a first request of 1 MiB or
            // more grows the new buffer at once.
            EnsureCapacity(n);
            return;
        }
        GrowBuffer(n);
    }

    bool CBinaryFileWriter::GrowBuffer(uint32_t n)
    {
        const uint64_t need = static_cast<uint64_t>(m_lPosition) + n;
        // A stream holds at most 2^31 - 1 bytes: a write past that fails the
        // writer instead of wrapping the 32-bit offsets.
        if (need > kMaxStreamSize)
        {
            Fail();
            return false;
        }
        if (m_pBuffer && need < m_lSize) return true;
        uint64_t capacity = m_lSize ? m_lSize : kInitialCapacity;
        while (need >= capacity)
            capacity *= 2;
        std::unique_ptr<uint8_t, CFreeBuffer> grown(static_cast<uint8_t*>(std::calloc(capacity, 1)));
        if (!grown)
        {
            Fail();
            return false;
        }
        if (m_pBuffer && m_lPosition) std::memcpy(grown.get(), m_pBuffer.get(), m_lPosition);
        m_pBuffer = std::move(grown);
        SetCapacity(static_cast<uint32_t>(capacity));
        return true;
    }

    bool CBinaryFileWriter::Reserve(uint64_t n)
    {
        if (m_bFailed) return false;
        if (n > kMaxStreamSize)
        {
            Fail();
            return false;
        }
        EnsureCapacity(static_cast<uint32_t>(n));
        // The room may be missing when the writer failed (a limit, a flush).
        return !m_bFailed && m_pBuffer && static_cast<uint64_t>(m_lPosition) + n <= m_lSize;
    }

    void CBinaryFileWriter::PutSlow(const void* pData, size_t count)
    {
        if (count == 0) return;
        if (!Reserve(count)) return;
        std::memcpy(m_pBuffer.get() + m_lPosition, pData, count);
        m_lPosition += static_cast<uint32_t>(count);
    }

    void CBinaryFileWriter::SetPosition(uint32_t position)
    {
        if (position > m_lSize) return;
        m_lPosition = position;
    }

    void CBinaryFileWriter::SkipBytes(uint32_t n)
    {
        if (n == 0 || !Reserve(n)) return;
        std::memset(m_pBuffer.get() + m_lPosition, 0, n);
        m_lPosition += n;
    }

    void CBinaryFileWriter::WriteZeros(uint32_t n) { SkipBytes(n); }

    void CBinaryFileWriter::Rewind()
    {
        m_lPosition = 0;
        m_nOpenRecords = 0;
    }

    void CBinaryFileWriter::WriteFixedDouble(double value)
    {
        WriteInt32(TruncateClamped(value * 100000.0, 2147483647));
    }

    void CBinaryFileWriter::WriteByteArray(const uint8_t* pData, size_t count)
    {
        if (!pData) return;
        Put(pData, count);
    }

    void CBinaryFileWriter::WriteUtf16Slow(std::wstring_view text, bool withLength, bool byteLength)
    {
        const uint64_t units = NSUnicode::Utf16Length(text);
        const uint64_t bodyBytes = units * 2;
        const uint64_t total = bodyBytes + (withLength ? 4 : 0);
        if (total == 0) return;
        // One request for length and text, so a file-backed writer never
        // flushes between them.
        if (!Reserve(total)) return;
        uint8_t* p = m_pBuffer.get() + m_lPosition;
        if (withLength)
        {
            StoreUInt32(p, static_cast<uint32_t>(byteLength ? bodyBytes : units));
            p += 4;
        }
        auto store = [&p](uint32_t unit)
        {
            *p++ = static_cast<uint8_t>(unit);
            *p++ = static_cast<uint8_t>(unit >> 8);
        };
        for (wchar_t w : text)
        {
            uint32_t c = static_cast<uint32_t>(w);
            if (c >= 0x10000 && c <= 0x10FFFF)
            {
                c -= 0x10000;
                store(0xD800 + (c >> 10));
                store(0xDC00 + (c & 0x3FF));
            }
            else
                store(c > 0x10FFFF ? 0xFFFD : c);
        }
        m_lPosition += static_cast<uint32_t>(total);
    }

    void CBinaryFileWriter::WriteStringChars(const wchar_t* text, size_t count)
    {
        if (!text) return;
        WriteUtf16(std::wstring_view(text, count), false, false);
    }

    void CBinaryFileWriter::WriteUtf8Text(const std::wstring& text)
    {
        const std::string bytes = NSUnicode::WideToUtf8(text);
        Put(bytes.data(), bytes.size());
    }

    void CBinaryFileWriter::WriteScaledDoubleItem(uint8_t type, double value)
    {
        WriteInt32Item(type, TruncateClamped(value * 10000.0, 2147483647));
    }

    void CBinaryFileWriter::BeginRecordSlow(uint8_t type)
    {
        if (m_nOpenRecords >= kMaxOpenRecords) Fail();
        if (m_bFailed) return;
        const uint8_t header[5] = {type, 0, 0, 0, 0};
        Put(header, 5);
        // Taken after the header: a file-backed writer may flush before it,
        // and the body then starts where the header ended in the new buffer.
        m_aRecordStarts[m_nOpenRecords++] = m_lPosition;
    }

    void CBinaryFileWriter::StartMainRecord(int32_t type)
    {
        m_arMainTables.emplace_back(type, static_cast<int32_t>(m_lPosition));
    }

    void CBinaryFileWriter::WriteMainTableEntries(uint32_t offset)
    {
        if (!m_pBuffer) return;
        uint64_t at = offset;
        for (const auto& [type, position] : m_arMainTables)
        {
            if (at + 5 > m_lSize) return;
            uint8_t* p = m_pBuffer.get() + at;
            p[0] = static_cast<uint8_t>(type);
            StoreUInt32(p + 1, static_cast<uint32_t>(position));
            at += 5;
        }
    }

    void CBinaryFileWriter::ResetShapeFrame() noexcept
    {
        m_lShapeWidth = m_lShapeHeight = m_lShapeLeft = m_lShapeTop = 0;
    }

    void CBinaryFileWriter::SetShapeFrame(int32_t width, int32_t height, int32_t left, int32_t top) noexcept
    {
        m_lShapeWidth = width;
        m_lShapeHeight = height;
        m_lShapeLeft = left;
        m_lShapeTop = top;
    }

    double CBinaryFileWriter::GetShapeWidthMm() const noexcept
    {
        return m_lShapeHeight == 0 ? -1.0 : m_lShapeWidth / 36000.0;
    }

    double CBinaryFileWriter::GetShapeHeightMm() const noexcept
    {
        return m_lShapeHeight == 0 ? -1.0 : m_lShapeHeight / 36000.0;
    }

    void CBinaryFileWriter::WriteEmbeddedFontsRecord()
    {
        CEmbeddedFontsManager* pManager = m_pContext->GetEmbeddedFontsManager();
        if (!pManager || !pManager->m_bIsEmbeddedFonts) return;
        StartMainRecord(44);
        pManager->AddText(L".)abcdefghijklmnopqrstuvwxyz");
        pManager->RegisterFont(L"Wingdings 3");
        pManager->RegisterFont(L"Arial");
        BeginRecord(44);
        EndRecord();
    }

    double CBinaryFileWriter::GetShapeLeftMm() const noexcept { return m_lShapeLeft / 36000.0; }

    double CBinaryFileWriter::GetShapeTopMm() const noexcept { return m_lShapeTop / 36000.0; }
}

namespace NSBinPptxRW
{
    CStreamBinaryWriter::CStreamBinaryWriter(uint32_t size)
    {
        if (size == 0 || size > kMaxStreamSize) size = 16 * 1024 * 1024;
        m_pBuffer.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
        SetCapacity(m_pBuffer ? size : 0);
        if (!m_pBuffer) Fail();
        m_lPosition = 0;
    }

    bool CStreamBinaryWriter::Flush()
    {
        if (m_lPosition == 0) return !m_bFailed;
        if (!IsOpen() || !WriteFile(m_pBuffer.get(), m_lPosition))
        {
            Fail();
            return false;
        }
        m_lFlushed += m_lPosition;
        m_lPosition = 0;
        return !m_bFailed;
    }

    bool CStreamBinaryWriter::CloseFile()
    {
        const bool flushed = Flush();
        const bool closed = NSFile::CFileBinary::CloseFile();
        return flushed && closed && !m_bFailed;
    }

    void CStreamBinaryWriter::EnsureCapacity(uint32_t n)
    {
        if (m_bFailed) return;
        if (static_cast<uint64_t>(m_lPosition) + n <= m_lSize) return;
        if (!Flush()) return;
        // A single write larger than the buffer grows it.
        if (static_cast<uint64_t>(m_lPosition) + n > m_lSize) GrowBuffer(n);
    }

    void CXlsbBinaryWriter::WriteRecordHeader(uint32_t type, uint32_t size)
    {
        if (type > 16383 || size > 268435455)
        {
            Fail();
            return;
        }
        uint8_t bytes[6];
        size_t n = 0;
        if (type < 128)
            bytes[n++] = static_cast<uint8_t>(type);
        else
        {
            bytes[n++] = static_cast<uint8_t>((type & 0x7F) | 0x80);
            bytes[n++] = static_cast<uint8_t>(type >> 7);
        }
        do
        {
            uint8_t group = static_cast<uint8_t>(size & 0x7F);
            size >>= 7;
            if (size) group |= 0x80;
            bytes[n++] = group;
        } while (size);
        Put(bytes, n);
    }
}
