#pragma once
// NSBinPptxRW::CBinaryStreamReader: reads the editor binary formats back from
// a byte array the caller owns, through the bounded byte cursor. Every
// primitive checks the bounds first and raises CBinaryReadError when the data
// ends early (the position is then left unchanged and reading may go on after
// a seek); only ReadAttributeType and TryReadUInt8 answer the end of the data
// instead, so attribute loops stop by themselves.
#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "editor_binary/RelationshipsBuilder.h"
#include "platform/bedrock/ByteCursor.h"

namespace NSBinPptxRW
{
    class CImageManager;

    class CBinaryReadError : public std::exception
    {
    public:
        const char* what() const noexcept override { return "editor binary data ended early"; }
    };

    class CBinaryStreamReader
    {
    public:
        CBinaryStreamReader();
        ~CBinaryStreamReader();
        CBinaryStreamReader(const CBinaryStreamReader&) = delete;
        CBinaryStreamReader& operator=(const CBinaryStreamReader&) = delete;

        // Reads data[start, start + size). The data is not copied and must
        // outlive the reading. Negative values are taken as 0; without data
        // there is nothing to read.
        void AttachBuffer(const uint8_t* pData, int32_t start, int32_t size);

        int32_t GetPosition() const noexcept { return static_cast<int32_t>(m_oCursor.Position()); }
        // The end: one past the last readable byte.
        int32_t GetSize() const noexcept { return static_cast<int32_t>(m_oCursor.Size()); }
        void SetMainDocument(void* pMainDocument) noexcept { m_pMainDocument = pMainDocument; }
        void* GetMainDocument() const noexcept { return m_pMainDocument; }

        // True when position + n <= end.
        bool HasBytes(int64_t n) const noexcept;
        // A target past the end stops at the end; a negative one raises.
        void SeekTo(int64_t position);
        // Nothing for a negative count; otherwise SeekTo(position + n).
        void Skip(int64_t n);
        // Reads a 32-bit length and skips that many bytes (to the end of the
        // data at most); a negative length raises the error.
        void SkipCountedBlock();
        // The next n bytes (a pointer into the data), advancing over them;
        // null without moving for a negative n; raises when fewer remain.
        const uint8_t* TakeBytes(int64_t n);
        // A 32-bit length that is not negative and does not run past the
        // data; the position stays after the length.
        int32_t ReadCheckedLength();

        uint8_t ReadUInt8() { return *Take(1); }
        bool ReadBool() { return ReadUInt8() != 0; }
        uint16_t ReadUInt16() { return NSBinary::LoadU16(Take(2)); }
        uint32_t ReadUInt32() { return NSBinary::LoadU32(Take(4)); }
        int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
        double ReadDouble64() { return std::bit_cast<double>(NSBinary::LoadU64(Take(8))); }
        // The signed 32-bit value / 100000.
        double ReadFixedDouble();
        // 32-bit UTF-16 unit count, then the units.
        std::wstring ReadCountedString()
        {
            // A short text without surrogates is decoded in one pass straight
            // into the result: no call leaves the caller's loop.
            const std::span<const uint8_t> rest = m_oCursor.RemainingBytes();
            if (rest.size() >= 4)
            {
                const uint32_t count = NSBinary::LoadU32(rest.data());
                if (count < kShortTexts && 4 + 2 * count <= rest.size())
                {
                    std::wstring text(count, L'\0');
                    const uint8_t* units = rest.data() + 4;
                    uint32_t surrogates = 0;
                    for (uint32_t i = 0; i < count; ++i)
                    {
                        const uint32_t unit = NSBinary::LoadU16(units + 2 * i);
                        surrogates |= (unit - 0xD800) < 0x800;
                        text[i] = static_cast<wchar_t>(unit);
                    }
                    if (!surrogates)
                    {
                        (void)Take(4 + 2 * count);
                        return text;
                    }
                }
            }
            return ReadCountedStringSlow();
        }
        // n UTF-16LE units.
        std::wstring ReadUtf16Chars(int32_t n);
        // m bytes of UTF-16LE (an odd last byte passed over); m < 1 gives the
        // empty text and reads nothing.
        std::wstring ReadUtf16Bytes(int32_t m);
        std::wstring ReadUtf16BytesConverted(int32_t m) { return ReadUtf16Bytes(m); }
        // m bytes unconverted; m < 1 gives the empty text.
        std::string ReadByteString(int32_t m);
        std::string ReadCountedByteString();

        // False (nothing moves) without a destination or at the end.
        bool TryReadUInt8(uint8_t* pValue);
        // The next byte; 0xFB (end of an attribute block) at the end.
        uint8_t ReadAttributeType()
        {
            if (!m_oCursor.Has(1)) return 0xFB;
            return *Take(1);
        }

        // Variable-length integers of binary workbook records.
        uint32_t ReadXlsbRecordType();
        uint32_t ReadXlsbVarUInt();
        void SkipXlsbRecordBody();

        // The folder of the editor document being read; pictures named by
        // file name are in its "media" subfolder.
        const std::wstring& SourceFolder() const noexcept { return m_strFolder; }
        void SetSourceFolder(const std::wstring& sFolder) { m_strFolder = sFolder; }

        // The relationships builder of the part being produced (owned; made
        // at construction without an image manager).
        CRelationshipsBuilder* GetRelsBuilder() const noexcept { return m_pRels.get(); }
        // The image manager attached to the current relationships builder:
        // the package being produced. Null until a format reader attaches one.
        CImageManager* GetImageManager() const noexcept { return m_pRels ? m_pRels->GetImageManager() : nullptr; }

        std::wstring m_strFolder;
        std::wstring m_strFolderExternalThemes;
        std::wstring m_strFolderThemes;
        // Number of the next chart read (from 1).
        int32_t m_nNextChartNumber = 1;
        // Document kind of the drawing being read (1: text document).
        int32_t m_nDocumentType = 0;

        // A nested part begins: the current builder is set aside and a new
        // one, sharing its image manager, starts its relationships text.
        void PushRelationships();
        // The nested part ends: its relationships are closed and saved to the
        // path, and the builder set aside last is current again. False when
        // the file could not be written.
        [[nodiscard]] bool PopRelationships(const std::wstring& path);

        std::unique_ptr<CRelationshipsBuilder> m_pRels;
        std::vector<std::unique_ptr<CRelationshipsBuilder>> m_stackRels;
        int32_t m_nCurrentRelsStack = -1;

    private:
        // The next n bytes (n > 0), advancing over them; raises when the data
        // ends first.
        const uint8_t* Take(uint64_t n)
        {
            const std::span<const uint8_t> bytes = m_oCursor.TakeBytes(n);
            if (bytes.size() != n) Raise();
            return bytes.data();
        }
        std::wstring ReadCountedStringSlow();
        // Raises unless n bytes remain (n >= 0).
        void Need(int64_t n) const;
        // Raises for a read the cursor refused; the cursor forgets the
        // failure, so reading may go on after the caller recovers.
        [[noreturn]] void Raise();

        // Over data[0, end); the error never outlives a call.
        NSBinary::CByteCursor m_oCursor;
        // Texts shorter than this take the inline path of ReadCountedString.
        static constexpr uint32_t kShortTexts = 32;
        void* m_pMainDocument = nullptr;
    };
}
