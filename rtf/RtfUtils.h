#pragma once
// Conversion helpers the RTF reader and both writers share: text through
// Windows code pages, packed date-times, GUID and hexadecimal text, the
// bounds of rotated shapes, conversion tables between RTF and DOCX values and
// the OLE1 embedded-object record.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RtfUtils
{
    // ---- code pages --------------------------------------------------------------
    // Code pages are Windows code page numbers. 0 (no code page: the
    // environment's default) decodes and encodes as 1252, 2 (the "mac" kind)
    // as 10000, 42 maps byte b to U+F000 + b, and 48 carries no character (all
    // text is written as Unicode escapes).
    constexpr int kCodePageSymbol = 42;
    constexpr int kCodePageUnicodeOnly = 48;

    std::wstring DecodeCodePageText(std::string_view bytes, int codePage);
    std::string EncodeCodePageText(std::wstring_view text, int codePage);
    // The ANSI code page of a Windows language identifier; 0 when unknown.
    int CodePageOfLanguage(int32_t lcid);
    // The culture name of a Windows language identifier ("en-US"); empty when
    // unknown.
    std::wstring CultureNameOfLanguage(int32_t lcid);
    // The code page of an RTF character set (the fixed table; 1252 for a set
    // it lacks).
    int CharsetToCodePage(int32_t charset);

    // Decodes code-page bytes with cached single-byte tables: one decoder per
    // conversion. The results equal DecodeCodePageText.
    class CodePageDecoder
    {
    public:
        std::wstring Decode(std::string_view bytes, int codePage);
        void Append(std::wstring& out, std::string_view bytes, int codePage);

    private:
        const std::vector<wchar_t>* Table(int codePage);
        std::unordered_map<int, std::unique_ptr<std::vector<wchar_t>>> m_tables;
    };

    // Encodes single characters with cached single-byte tables. Bytes empty
    // when the code page cannot carry the character unchanged (the round trip
    // through the code page gives it back).
    class CodePageEncoder
    {
    public:
        // The RTF text of the text in that code page (see EncodeRtfText).
        void AppendRtf(std::wstring& out, std::wstring_view text, int codePage);

    private:
        struct Table
        {
            bool singleByte = false;
            std::unordered_map<wchar_t, uint8_t> bytes;
        };
        Table* Get(int codePage);
        std::unordered_map<int, std::unique_ptr<Table>> m_tables;
    };
    // True for the code pages whose characters take one byte each.
    bool IsSingleByteCodePage(int codePage);

    // ---- dates ---------------------------------------------------------------------
    // Packed date-time: minute bits 0-5, hour 6-10, day 11-15, month 16-19,
    // year - 1900 20-28. RtfUndefined is not set.
    std::wstring FormatPackedDateTime(int32_t packed);
    int32_t ParsePackedDateTime(const std::wstring& text);

    // ---- text helpers ----------------------------------------------------------------
    struct Guid
    {
        uint32_t data1 = 0;
        uint16_t data2 = 0;
        uint16_t data3 = 0;
        uint8_t data4[8] = {};
    };
    std::wstring FormatGuid(const Guid& guid);
    std::wstring FormatHexPadded(int32_t value, int32_t width);
    // Upper-case hexadecimal digits of the bytes, first to last or last to first.
    std::wstring BytesToHex(const uint8_t* bytes, size_t count, bool forward = true);
    // The digit rule of RTF hexadecimal data: c > 'F' gives c - 87, c < ':'
    // c - 48, else c - 55 (no validation).
    inline uint8_t HexDigitValue(uint32_t c)
    {
        if (c > 'F') return static_cast<uint8_t>(c - 87);
        if (c < ':') return static_cast<uint8_t>(c - 48);
        return static_cast<uint8_t>(c - 55);
    }
    // Decimal text to a 32-bit number (leading blanks, sign, digits; clamped).
    int32_t TextToInt(std::wstring_view text);
    int32_t TextToInt(std::string_view text);
    std::wstring IntToWString(int64_t value);

    // ---- shapes ----------------------------------------------------------------------
    // Exchanges width and height about the centre when the rotation (1/65536
    // degree) is nearer to 90 or 270 degrees than to 0 or 180.
    void SwapRotatedBounds(int32_t rotation, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);

    // ---- tables ----------------------------------------------------------------------
    std::wstring GetNumberFormatName(int32_t code);
    int32_t GetNumberFormatCode(const std::wstring& name);
    int32_t GetRtfThemeColor(int32_t docxValue);
    // The bullet of old-style bullet lists: U+2022.
    inline constexpr wchar_t kOldListBullet = 0x2022;

    // ---- OLE1 ------------------------------------------------------------------------
    // One OLE1 embedded-object record. The native data is a view into the
    // bytes read, bounded by them.
    class Ole1FormatReaderWriter
    {
    public:
        Ole1FormatReaderWriter() = default;
        // Reads the record from the bytes (see the OLE1 layout); a record that
        // is too short or not embedded leaves the native data size 0. Sizes
        // are clamped to the bytes present.
        Ole1FormatReaderWriter(const uint8_t* data, size_t size);
        // Writes the record into a buffer; an empty result when there is no
        // native data.
        std::vector<uint8_t> Write() const;

        uint32_t m_nOleVersion = 0x00000501;
        uint32_t m_nFormatId = 2;
        std::string m_sClassName;  // stored bytes, a counted terminating zero included
        uint32_t m_nTopicLength = 0;
        uint32_t m_nItemLength = 0;
        const uint8_t* m_pNativeData = nullptr;
        uint32_t m_nNativeDataSize = 0;
        std::vector<uint8_t> m_aPresentation;
    };

    // "_1330071130" with its tail replaced by the counter's decimal digits;
    // the counter is incremented.
    std::wstring MakeOleStorageName(int32_t& counter);
}
