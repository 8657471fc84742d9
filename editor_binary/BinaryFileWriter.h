#pragma once
// NSBinPptxRW::CBinaryFileWriter: the writer of every editor binary stream.
// It owns a growable byte buffer and writes little-endian primitives, UTF-16
// and UTF-8 text, items (an index byte and one value) and records (a type
// byte, a 32-bit body length patched when the record is closed, the body).
// Callers write in stream order and read the result through GetBuffer and
// GetPosition.
//
// A stream holds at most 2^31 - 1 bytes and at most 1024 records are open at
// once. A write that would pass these limits, a record header outside the
// binary workbook's ranges and a failed flush of a file-backed writer put the
// writer in a failed state: from then on nothing more is written, and
// Failed() tells the owner that the stream is not complete.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor_binary/WriterContext.h"
#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "platform/bedrock/File.h"

namespace BinDocxRW
{
    class CDocxSerializer;
}

namespace OOX
{
    class IFileContainer;
}

namespace PPTX
{
    class Theme;
}

namespace NSBinPptxRW
{
    class CBinaryFileWriter
    {
    public:
        CBinaryFileWriter();
        virtual ~CBinaryFileWriter();
        CBinaryFileWriter(const CBinaryFileWriter&) = delete;
        CBinaryFileWriter& operator=(const CBinaryFileWriter&) = delete;

        // Number of bytes written (the offset of the next byte).
        uint32_t GetPosition() const noexcept { return m_lPosition; }
        // Makes room for n more bytes. The in-memory writer starts with 1 MiB
        // and doubles; a full buffer always grows before it is filled exactly.
        virtual void EnsureCapacity(uint32_t n);

        // The first byte of the buffer (null before the first write). Valid
        // until the next write that grows the buffer.
        uint8_t* GetBuffer() noexcept { return m_pBuffer.get(); }
        const uint8_t* GetBuffer() const noexcept { return m_pBuffer.get(); }
        uint32_t GetCapacity() const noexcept { return m_lSize; }

        // Moves back over bytes already written (to patch them); reserves
        // nothing. A target beyond the buffer's capacity is ignored.
        void SetPosition(uint32_t position);
        // Reserves n bytes and moves over them; they are zeroed, the caller
        // fills them later through SetPosition.
        void SkipBytes(uint32_t n);
        void WriteZeros(uint32_t n);
        // Starts a new stream in the same buffer.
        void Rewind();
        void SetMainDocument(BinDocxRW::CDocxSerializer* pMainDocument) noexcept { m_pMainDocument = pMainDocument; }
        BinDocxRW::CDocxSerializer* GetMainDocument() const noexcept { return m_pMainDocument; }

        // The folder into which the media files of the binary being written
        // are placed (macro projects copy their file there).
        const std::wstring& MediaFolder() const noexcept { return m_strMediaFolder; }
        void SetMediaFolder(const std::wstring& sFolder) { m_strMediaFolder = sFolder; }

        // The shared writer context (owned).
        CWriterContext& GetContext() noexcept { return *m_pContext; }
        // The package container through which the part being written resolves
        // its relationship ids, and the theme of the document being written.
        NSCommon::counted_ptr<OOX::IFileContainer> m_pCurrentContainer;
        NSCommon::counted_ptr<PPTX::Theme> m_pTheme;

        // True once a write was refused (a limit passed, a flush failed): the
        // stream is then incomplete.
        bool Failed() const noexcept { return m_bFailed; }

        // The largest stream and the most records open at once.
        static constexpr uint32_t kMaxStreamSize = 0x7FFFFFFF;
        static constexpr size_t kMaxOpenRecords = 1024;

        // Primitives.
        void WriteUInt8(uint8_t value) { PutValue(value); }
        void WriteInt8(int8_t value) { WriteUInt8(static_cast<uint8_t>(value)); }
        // 1 when the value is true, else 0.
        void WriteBoolean(bool value) { WriteUInt8(value ? 1 : 0); }
        void WriteUInt16(uint16_t value) { PutValue(value); }
        void WriteUInt32(uint32_t value) { PutValue(value); }
        void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
        void WriteDouble64(double value)
        {
            uint64_t bits = 0;
            std::memcpy(&bits, &value, 8);
            PutValue(bits);
        }
        // The double times 100000, truncated toward zero and clamped to
        // [-2147483647, 2147483647]; NaN gives -2147483647.
        void WriteFixedDouble(double value);
        void WriteByteArray(const uint8_t* pData, size_t count);
        // UTF-16LE code units without a length.
        void WriteStringChars(const std::wstring& text) { WriteUtf16(text, false, false); }
        void WriteStringChars(const wchar_t* text, size_t count);
        // 32-bit UTF-16 unit count, then the units.
        void WriteString(const std::wstring& text) { WriteUtf16(text, true, false); }
        void WriteString(const wchar_t* text, size_t count)
        {
            WriteUtf16(text ? std::wstring_view(text, count) : std::wstring_view(), true, false);
        }
        // 32-bit byte count (2 per unit), then the units.
        void WriteStringWithByteLength(const std::wstring& text) { WriteUtf16(text, true, true); }
        // UTF-8 bytes, no length, no byte-order mark.
        void WriteUtf8Text(const std::wstring& text);

        // Items: the type byte, then the value.
        void WriteUInt8Item(uint8_t type, uint8_t value) { PutItem(type, value); }
        void WriteBooleanItem(uint8_t type, bool value) { WriteUInt8Item(type, value ? 1 : 0); }
        void WriteInt32Item(uint8_t type, int32_t value) { PutItem(type, static_cast<uint32_t>(value)); }
        void WriteIntItem(uint8_t type, int32_t value) { WriteInt32Item(type, value); }
        void WriteStringItem(uint8_t type, const std::wstring& text) { WriteUtf16Item(type, text); }
        void WriteStringItem(uint8_t type, const wchar_t* text, size_t count)
        {
            WriteUtf16Item(type, text ? std::wstring_view(text, count) : std::wstring_view());
        }
        // The double times 10000, truncated toward zero (clamped to 32 bits).
        void WriteScaledDoubleItem(uint8_t type, double value);
        // The same items when the optional value is set; nothing otherwise.
        void WriteNullableBooleanItem(uint8_t type, const NSCommon::nullable<bool>& value)
        {
            if (value.IsSet()) WriteBooleanItem(type, *value);
        }
        void WriteNullableInt32Item(uint8_t type, const NSCommon::nullable<int>& value)
        {
            if (value.IsSet()) WriteInt32Item(type, *value);
        }
        void WriteNullableIntItem(uint8_t type, const NSCommon::nullable<int>& value)
        {
            WriteNullableInt32Item(type, value);
        }
        void WriteNullableStringItem(uint8_t type, const NSCommon::nullable<std::wstring>& value)
        {
            if (value.IsSet()) WriteStringItem(type, *value);
        }
        void WriteNullableScaledDoubleItem(uint8_t type, const NSCommon::nullable<double>& value)
        {
            if (value.IsSet()) WriteScaledDoubleItem(type, *value);
        }

        // An enumeration of the presentation model when set: the index byte
        // and its byte code; nothing when unset.
        template<class L>
        void WriteLimitIfSet(uint8_t type, const NSCommon::nullable_limit<L>& value)
        {
            if (value.IsSet()) WriteUInt8Item(type, value->GetByteCode());
        }

        // Records: BeginRecord writes the type byte and a length placeholder;
        // EndRecord patches the innermost open record's body length. An
        // EndRecord without an open record does nothing.
        void BeginRecord(uint8_t type)
        {
            const uint32_t position = m_lPosition;
            if (m_nOpenRecords < kMaxOpenRecords && HasRoomFor(position, 5))
            {
                m_aRecordStarts[m_nOpenRecords++] = position + 5;
                uint8_t* p = m_pBuffer.get() + position;
                p[0] = type;
                StoreLittleEndian(p + 1, uint32_t(0));
                m_lPosition = position + 5;
                return;
            }
            BeginRecordSlow(type);
        }
        void EndRecord()
        {
            if (m_nOpenRecords == 0 || m_bFailed) return;
            const uint32_t bodyStart = m_aRecordStarts[--m_nOpenRecords];
            const uint32_t position = m_lPosition;
            // A Rewind or SetPosition before the body start leaves nothing to patch.
            if (bodyStart < 4 || bodyStart > position || !m_pBuffer) return;
            StoreLittleEndian(m_pBuffer.get() + bodyStart - 4, position - bodyStart);
        }
        size_t OpenRecordCount() const noexcept { return m_nOpenRecords; }

        // Main table: StartMainRecord notes (type, current position);
        // WriteMainTableEntries stores every entry as 5 bytes (type's low
        // byte, 32-bit position) from the offset on, into an area the caller
        // reserved earlier. Entries that would pass the end of the buffer are
        // not stored.
        // A record of the type holding the element's body (always written).
        // The body is the element's WriteEditorBinary(element, writer), found
        // with the element's type (PresentationBinary.h and the others).
        template<class T>
        void WriteRecordElement(uint8_t type, const T& element)
        {
            BeginRecord(type);
            WriteEditorBinary(element, *this);
            EndRecord();
        }
        // A list: a record of type t holding the 32-bit entry count, then
        // one record of type e per entry holding the entry's body.
        template<class List>
        void WriteRecordArray(uint8_t t, uint8_t e, const List& list)
        {
            BeginRecord(t);
            WriteUInt32(static_cast<uint32_t>(list.size()));
            for (const auto& entry : list)
                WriteRecordElement(e, entry);
            EndRecord();
        }
        // A record of type t holding the part's own body when the pointer
        // holds a part; nothing otherwise.
        template<class P>
        void WritePointerRecordIfSet(uint8_t t, const P& pointer)
        {
            if (!pointer.IsSet()) return;
            BeginRecord(t);
            WriteEditorBinary(*pointer, *this);
            EndRecord();
        }

        void StartMainRecord(int32_t type);
        void WriteMainTableEntries(uint32_t offset);

        // When the context has an embedded-fonts manager with embedding on:
        // main record 44 started, the characters ".)abcdefghijklmnopqrstuvwxyz"
        // and the fonts "Wingdings 3" and "Arial" registered, and an empty
        // record 44 written. Nothing otherwise.
        void WriteEmbeddedFontsRecord();
        const std::vector<std::pair<int32_t, int32_t>>& MainTableEntries() const noexcept { return m_arMainTables; }

        // The frame (EMU) of the legacy shape being converted.
        void ResetShapeFrame() noexcept;
        void SetShapeFrame(int32_t width, int32_t height, int32_t left, int32_t top) noexcept;
        // Width or height / 36000; both -1.0 when the stored height is 0.
        double GetShapeWidthMm() const noexcept;
        double GetShapeHeightMm() const noexcept;
        double GetShapeLeftMm() const noexcept;
        double GetShapeTopMm() const noexcept;

    protected:
        // Grows the buffer so that position + n < capacity (in-memory rule);
        // false (the writer failed) past the stream limit.
        bool GrowBuffer(uint32_t n);
        // Marks the writer failed.
        void Fail() noexcept
        {
            m_bFailed = true;
            m_lLimit = 0;
        }
        // A new capacity (the fast paths' limit follows it).
        void SetCapacity(uint32_t size) noexcept
        {
            m_lSize = size;
            m_lLimit = m_bFailed ? 0 : size;
        }
        // Room for n more bytes (false when the writer failed or fails now).
        bool Reserve(uint64_t n);
        // Whether count bytes fit at the position with room to spare (the
        // rules of both writers then agree: nothing grows, nothing flushes).
        bool HasRoomFor(uint32_t position, size_t count) const noexcept
        {
            return count <= kMaxStreamSize && static_cast<uint64_t>(position) + count < m_lLimit;
        }
        // Copies the bytes: at once while the buffer has room to spare, else
        // through PutSlow. The position is kept in a local so that the copy,
        // which may alias any member, does not force it to be read again.
        void Put(const void* pData, size_t count)
        {
            const uint32_t position = m_lPosition;
            if (HasRoomFor(position, count))
            {
                std::memcpy(m_pBuffer.get() + position, pData, count);
                m_lPosition = position + static_cast<uint32_t>(count);
                return;
            }
            PutSlow(pData, count);
        }
        // Reserves room through the virtual slot and copies the bytes.
        void PutSlow(const void* pData, size_t count);
        template<class U>
        static void StoreLittleEndian(uint8_t* p, U value) noexcept
        {
            for (size_t i = 0; i < sizeof(U); ++i)
                p[i] = static_cast<uint8_t>(value >> (8 * i));
        }
        // A little-endian value, stored in place on the fast path.
        template<class U>
        void PutValue(U value)
        {
            const uint32_t position = m_lPosition;
            if (HasRoomFor(position, sizeof(U)))
            {
                StoreLittleEndian(m_pBuffer.get() + position, value);
                m_lPosition = position + sizeof(U);
                return;
            }
            PutValueSlow(value);
        }
        template<class U>
        [[gnu::noinline]] void PutValueSlow(U value)
        {
            uint8_t bytes[sizeof(U)];
            StoreLittleEndian(bytes, value);
            PutSlow(bytes, sizeof(U));
        }
        // An item: the type byte and the little-endian value, in one request.
        template<class U>
        void PutItem(uint8_t type, U value)
        {
            const uint32_t position = m_lPosition;
            if (HasRoomFor(position, 1 + sizeof(U)))
            {
                uint8_t* p = m_pBuffer.get() + position;
                p[0] = type;
                StoreLittleEndian(p + 1, value);
                m_lPosition = position + 1 + sizeof(U);
                return;
            }
            PutItemSlow(type, value);
        }
        template<class U>
        [[gnu::noinline]] void PutItemSlow(uint8_t type, U value)
        {
            uint8_t bytes[1 + sizeof(U)];
            bytes[0] = type;
            StoreLittleEndian(bytes + 1, value);
            PutSlow(bytes, sizeof(bytes));
        }
        // The text as UTF-16LE units (a character above U+10FFFF as U+FFFD),
        // after its unit count or byte count when asked.
        void WriteUtf16(std::wstring_view text, bool withLength, bool byteLength)
        {
            // Room for the most the text can take (two units a character)
            // makes one pass enough; the count is stored once known.
            const uint32_t position = m_lPosition;
            if (text.size() < kMaxInlineText && HasRoomFor(position, 4 + 4 * text.size()))
            {
                uint8_t* start = m_pBuffer.get() + position;
                uint8_t* end = StoreUtf16(start + (withLength ? 4 : 0), text);
                const uint32_t bodyBytes = static_cast<uint32_t>(end - start) - (withLength ? 4 : 0);
                if (withLength) StoreLittleEndian(start, byteLength ? bodyBytes : bodyBytes / 2);
                m_lPosition = position + static_cast<uint32_t>(end - start);
                return;
            }
            WriteUtf16Slow(text, withLength, byteLength);
        }
        void WriteUtf16Slow(std::wstring_view text, bool withLength, bool byteLength);
        // The type byte and the counted text in one pass.
        void WriteUtf16Item(uint8_t type, std::wstring_view text)
        {
            const uint32_t position = m_lPosition;
            if (text.size() < kMaxInlineText && HasRoomFor(position, 5 + 4 * text.size()))
            {
                uint8_t* start = m_pBuffer.get() + position;
                start[0] = type;
                uint8_t* end = StoreUtf16(start + 5, text);
                StoreLittleEndian(start + 1, static_cast<uint32_t>(end - start - 5) / 2);
                m_lPosition = position + static_cast<uint32_t>(end - start);
                return;
            }
            WriteUInt8(type);
            WriteUtf16Slow(text, true, false);
        }
        // Texts shorter than this take the one-pass path.
        static constexpr size_t kMaxInlineText = 0x1000000;
        // Stores the text's UTF-16LE units at p; the end of what was stored.
        static uint8_t* StoreUtf16(uint8_t* p, std::wstring_view text) noexcept
        {
            for (wchar_t w : text)
            {
                uint32_t c = static_cast<uint32_t>(w);
                if (c < 0x10000)
                {
                    p[0] = static_cast<uint8_t>(c);
                    p[1] = static_cast<uint8_t>(c >> 8);
                    p += 2;
                }
                else if (c <= 0x10FFFF)
                {
                    c -= 0x10000;
                    const uint32_t high = 0xD800 + (c >> 10), low = 0xDC00 + (c & 0x3FF);
                    p[0] = static_cast<uint8_t>(high);
                    p[1] = static_cast<uint8_t>(high >> 8);
                    p[2] = static_cast<uint8_t>(low);
                    p[3] = static_cast<uint8_t>(low >> 8);
                    p += 4;
                }
                else
                {
                    p[0] = 0xFD;
                    p[1] = 0xFF;
                    p += 2;
                }
            }
            return p;
        }
        void BeginRecordSlow(uint8_t type);

        std::unique_ptr<CWriterContext> m_pContext;
        std::wstring m_strMediaFolder;
        BinDocxRW::CDocxSerializer* m_pMainDocument = nullptr;
        bool m_bFailed = false;

        // Zeroed memory from calloc: a large buffer's pages are zeroed by the
        // system as they are first touched, not all at once when it grows.
        struct CFreeBuffer
        {
            void operator()(uint8_t* p) const noexcept { std::free(p); }
        };
        std::unique_ptr<uint8_t, CFreeBuffer> m_pBuffer;
        uint32_t m_lSize = 0;      // capacity
        uint32_t m_lPosition = 0;  // bytes written
        // The capacity while the writer has not failed, 0 once it has: the
        // fast paths test their room against it alone.
        uint32_t m_lLimit = 0;

        // Body starts of the open records, innermost last.
        uint32_t m_aRecordStarts[kMaxOpenRecords];
        size_t m_nOpenRecords = 0;
        std::vector<std::pair<int32_t, int32_t>> m_arMainTables;

        int32_t m_lShapeWidth = 0;
        int32_t m_lShapeHeight = 0;
        int32_t m_lShapeLeft = 0;
        int32_t m_lShapeTop = 0;
    };

    // A writer that flushes its buffer to an open file whenever the buffer
    // fills, so that a large stream is never held in memory whole. The file
    // is opened through the file class's own operations; CloseFile flushes
    // first (destroying the writer does not flush). Positions, records and the
    // main table act on the current buffer only.
    class CStreamBinaryWriter : public NSFile::CFileBinary, public CBinaryFileWriter
    {
    public:
        explicit CStreamBinaryWriter(uint32_t size = 16 * 1024 * 1024);

        // Writes the buffered bytes to the file and empties the buffer; false
        // (the writer failed) when they could not all be written.
        virtual bool Flush();
        // Flushes and closes: true only when every byte reached the file.
        [[nodiscard]] bool CloseFile();
        // Offset in the file of the next byte.
        uint64_t GetTotalPosition() const noexcept { return m_lFlushed + m_lPosition; }

        void EnsureCapacity(uint32_t n) override;

    private:
        uint64_t m_lFlushed = 0;
    };

    // The file-backed writer of the spreadsheet binary, whose sheet data is
    // stored as binary workbook records.
    class CXlsbBinaryWriter : public CStreamBinaryWriter
    {
    public:
        explicit CXlsbBinaryWriter(uint32_t size = 16 * 1024 * 1024) : CStreamBinaryWriter(size) {}

        // A binary workbook record header: the type (0 to 16383) in one or
        // two bytes, the size (0 to 2^28 - 1) in one to four 7-bit groups. A
        // value outside its range writes nothing and fails the writer.
        void WriteRecordHeader(uint32_t type, uint32_t size);
    };
}
