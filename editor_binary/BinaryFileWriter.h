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
        virtual uint32_t GetPosition() const;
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
        void WriteUInt8(uint8_t value) { Put(&value, 1); }
        void WriteInt8(int8_t value) { WriteUInt8(static_cast<uint8_t>(value)); }
        // 1 when the value is true, else 0.
        void WriteBoolean(bool value) { WriteUInt8(value ? 1 : 0); }
        void WriteUInt16(uint16_t value) { PutLittleEndian(value); }
        void WriteUInt32(uint32_t value) { PutLittleEndian(value); }
        void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
        void WriteDouble64(double value)
        {
            uint64_t bits = 0;
            std::memcpy(&bits, &value, 8);
            PutLittleEndian(bits);
        }
        // The double times 100000, truncated toward zero and clamped to
        // [-2147483647, 2147483647]; NaN gives -2147483647.
        void WriteFixedDouble(double value);
        void WriteByteArray(const uint8_t* pData, size_t count);
        // UTF-16LE code units without a length.
        void WriteStringChars(const std::wstring& text);
        void WriteStringChars(const wchar_t* text, size_t count);
        // 32-bit UTF-16 unit count, then the units.
        void WriteString(const std::wstring& text);
        void WriteString(const wchar_t* text, size_t count);
        // 32-bit byte count (2 per unit), then the units.
        void WriteStringWithByteLength(const std::wstring& text);
        // UTF-8 bytes, no length, no byte-order mark.
        void WriteUtf8Text(const std::wstring& text);

        // Items: the type byte, then the value.
        void WriteUInt8Item(uint8_t type, uint8_t value);
        void WriteBooleanItem(uint8_t type, bool value);
        void WriteInt32Item(uint8_t type, int32_t value);
        void WriteIntItem(uint8_t type, int32_t value) { WriteInt32Item(type, value); }
        void WriteStringItem(uint8_t type, const std::wstring& text);
        void WriteStringItem(uint8_t type, const wchar_t* text, size_t count);
        // The double times 10000, truncated toward zero (clamped to 32 bits).
        void WriteScaledDoubleItem(uint8_t type, double value);
        // The same items when the optional value is set; nothing otherwise.
        void WriteNullableBooleanItem(uint8_t type, const NSCommon::nullable<bool>& value);
        void WriteNullableInt32Item(uint8_t type, const NSCommon::nullable<int>& value);
        void WriteNullableIntItem(uint8_t type, const NSCommon::nullable<int>& value)
        {
            WriteNullableInt32Item(type, value);
        }
        void WriteNullableStringItem(uint8_t type, const NSCommon::nullable<std::wstring>& value);
        void WriteNullableScaledDoubleItem(uint8_t type, const NSCommon::nullable<double>& value);

        // An enumeration of the presentation model when set: the index byte
        // and its byte code; nothing when unset.
        template<class L>
        void WriteLimitIfSet(uint8_t type, const NSCommon::nullable_limit<L>& value)
        {
            if (!value.IsSet()) return;
            WriteUInt8(type);
            WriteUInt8(value->GetByteCode());
        }

        // Records: BeginRecord writes the type byte and a length placeholder;
        // EndRecord patches the innermost open record's body length. An
        // EndRecord without an open record does nothing.
        void BeginRecord(uint8_t type);
        void EndRecord();
        size_t OpenRecordCount() const noexcept { return m_arRecordStarts.size(); }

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
        void Fail() noexcept { m_bFailed = true; }
        // Room for n more bytes (false when the writer failed or fails now).
        bool Reserve(uint64_t n);
        // Copies the bytes: at once while the buffer has room to spare (the
        // rules of both writers then agree), else through PutSlow.
        void Put(const void* pData, size_t count)
        {
            if (!m_bFailed && static_cast<size_t>(m_lSize - m_lPosition) > count)
            {
                std::memcpy(m_pBuffer.get() + m_lPosition, pData, count);
                m_lPosition += static_cast<uint32_t>(count);
                return;
            }
            PutSlow(pData, count);
        }
        // Reserves room through the virtual slot and copies the bytes.
        void PutSlow(const void* pData, size_t count);
        template<class U>
        void PutLittleEndian(U value)
        {
            uint8_t bytes[sizeof(U)];
            for (size_t i = 0; i < sizeof(U); ++i)
                bytes[i] = static_cast<uint8_t>(value >> (8 * i));
            Put(bytes, sizeof(U));
        }
        // The text as UTF-16LE units (a character above U+10FFFF as U+FFFD),
        // after its unit count or byte count when asked.
        void WriteUtf16(std::wstring_view text, bool withLength, bool byteLength);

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

        std::vector<uint32_t> m_arRecordStarts;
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
