#pragma once
// One record of a legacy workbook stream: its type, its data bytes (decrypted
// when the workbook is encrypted) and a read offset into them. Every parser of
// records, structures and drawing records reads its fields here, each field
// only when its bytes remain ("fits"); a field that does not fit is not read
// and the offset does not move.
#include <cstdint>
#include <memory>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bedrock/ByteCursor.h"

namespace XLS
{
    class CFStream;
    class GlobalWorkbookInfo;
    using GlobalWorkbookInfoPtr = std::shared_ptr<GlobalWorkbookInfo>;

    class CFRecord;
    using CFRecordPtr = std::shared_ptr<CFRecord>;

    class CFRecord
    {
    public:
        // An empty record of the type, not read from a stream.
        CFRecord(uint16_t typeId, const GlobalWorkbookInfoPtr& info);
        // Reads one record at the stream's position: the 16-bit type, the
        // 16-bit size and that many data bytes, decrypted when the workbook
        // information holds a decryptor. Bytes the stream does not have are
        // zero; the record keeps its announced size.
        CFRecord(CFStream& stream, const GlobalWorkbookInfoPtr& info);
        // Makes this record the next one of the stream, as the constructor
        // reads it; the data buffer is kept, so a reader can reuse a record
        // nobody holds any more without allocating.
        void ReadFrom(CFStream& stream, const GlobalWorkbookInfoPtr& info);
        // Bytes the data buffer holds without growing.
        size_t DataCapacity() const noexcept { return m_data.capacity(); }

        // Appends bytes to the data; the read offset does not move.
        void AppendRawData(const uint8_t* data, size_t count);
        // Appends the data of another record (an empty one adds nothing) and
        // releases the pointer.
        void AppendRecordData(CFRecordPtr other);

        // Never null (a record without data gives a pointer to static bytes).
        const uint8_t* DataBytes() const noexcept;
        uint64_t DataSize() const noexcept { return m_data.size(); }
        uint16_t TypeId() const noexcept { return m_typeId; }
        const std::string& TypeName() const;
        // The offset of the record header in the workbook stream; empty for a
        // record that was not read from a stream.
        std::optional<uint32_t> StreamOffset() const noexcept;
        const GlobalWorkbookInfoPtr& GetWorkbookInfo() const noexcept { return m_info; }

        uint64_t ReadOffset() const noexcept { return m_cursor.Position(); }
        void RewindRead() noexcept { (void)m_cursor.Seek(0); }
        // True when count bytes remain from the read offset.
        bool Fits(uint64_t count) const noexcept { return m_cursor.Has(count); }
        uint64_t Remaining() const noexcept { return m_cursor.Remaining(); }
        // Moves forward when the whole count fits; otherwise stays.
        void Skip(uint64_t count) noexcept
        {
            if (Fits(count)) (void)m_cursor.Skip(count);
        }
        // Moves back; never before the start of the data.
        void StepBack(uint64_t count) noexcept
        {
            (void)m_cursor.Back(count <= m_cursor.Position() ? count : m_cursor.Position());
        }
        bool AtEnd() const noexcept { return m_cursor.AtEnd(); }
        bool ReadU16(uint16_t& value) noexcept { return Read(value); }

        // Reads a little-endian value when it fits; otherwise false, value and
        // offset unchanged.
        template<class T>
        bool Read(T& value) noexcept
        {
            static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
            if (!Fits(sizeof(T))) return false;
            if constexpr (std::is_same_v<T, bool>)
                value = m_cursor.ReadU8() != 0;
            else if constexpr (std::is_enum_v<T>)
                value = static_cast<T>(m_cursor.ReadLE<std::underlying_type_t<T>>());
            else
                value = m_cursor.ReadLE<T>();
            return true;
        }
        // The value at the read offset without moving (0 when it does not fit).
        template<class T>
        T Peek(uint64_t ahead = 0) const noexcept
        {
            static_assert(std::is_integral_v<T>);
            T value{};
            if (!m_cursor.Has(ahead) || m_cursor.Remaining() - ahead < sizeof(T)) return value;
            std::memcpy(&value, m_cursor.Current() + ahead, sizeof(T));
            return value;
        }
        // Copies count bytes when they fit.
        bool ReadBytes(void* out, uint64_t count) noexcept;
        // The next count bytes, or what remains of them, without moving.
        const uint8_t* CurrentBytes() const noexcept { return m_cursor.Current(); }

        // Appends bytes up to and including the first zero byte (or to the end
        // of the data) to text; returns the number of bytes read.
        size_t ReadZeroTerminatedString(std::string& text);
        // Appends 16-bit units up to and including the first zero unit (or to
        // the end of the data) to text, surrogate pairs joined; returns the
        // number of units read.
        size_t ReadZeroTerminatedWideString(std::wstring& text);
        // Reads count UTF-16 units when 2 * count bytes fit (pairs joined, lone
        // surrogates kept) and appends them; false and nothing read otherwise.
        bool ReadUtf16(std::wstring& text, uint64_t count);

        // True when the data at the read offset starts an OfficeArt drawing
        // container (0xF002) whose length plus its 8 header bytes is the whole
        // record. Reads the header (the offset moves by 8) when 8 bytes remain.
        bool HoldsWholeDrawing();

    private:
        void Rebind(uint64_t position) noexcept;
        void Decrypt(uint64_t dataOffset);

        int64_t m_streamOffset = -1;
        uint16_t m_typeId = 0;
        std::vector<uint8_t> m_data;
        NSBinary::CByteCursor m_cursor;
        GlobalWorkbookInfoPtr m_info;
    };
}
