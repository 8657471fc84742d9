#include "legacy/doc/DecodedText.h"

#include <memory>

#include "legacy/doc/BinaryReader.h"
#include "legacy/xls/CodePageCharsets.h"
#include "platform/bedrock/Unicode.h"
#include "platform/charflux/Charflux.h"

namespace DocFileFormat
{
    bool AppendDecodedString(std::wstring& text, const uint8_t* bytes, size_t length, int codePage)
    {
        if (!bytes) return false;
        if (codePage == 65001)
            text += NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(bytes), length);
        else if (codePage == 1200)
        {
            text += NSUnicode::Utf16LeToWideKeepLone(bytes, length);
            if (length % 2) text.push_back(L'\0');
        }
        else if (codePage == 1250)
        {
            text.reserve(text.size() + length);
            for (size_t i = 0; i < length; ++i)
                text.push_back(static_cast<wchar_t>(Windows1252ToUnicode(bytes[i])));
        }
        else
        {
            const std::string* name = XLS::CodePageCharsetName(codePage);
            const NSCharflux::CCharflux converter;
            text += converter.toUnicode(reinterpret_cast<const char*>(bytes), length,
                                        name && !name->empty() ? name->c_str() : "CP1250", false);
        }
        return true;
    }

    namespace
    {
        // Lead bytes of the double-byte code pages whose characters take two
        // bytes (and so two character positions) in 8-bit document text.
        bool IsLeadByte(int codePage, uint8_t b)
        {
            switch (codePage)
            {
                case 932:
                case 10001: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
                case 936:
                case 949:
                case 950:
                case 10002: return b >= 0x81 && b <= 0xFE;
                case 10003:
                case 10008: return b >= 0xA1 && b <= 0xFE;
                case 1361: return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
                default: return false;
            }
        }

        bool IsDoubleByteCodePage(int codePage)
        {
            switch (codePage)
            {
                case 932:
                case 936:
                case 949:
                case 950:
                case 1361:
                case 10001:
                case 10002:
                case 10003:
                case 10008: return true;
                default: return false;
            }
        }

        void AppendUnitsOf(std::u16string& units, wchar_t c)
        {
            const uint32_t v = static_cast<uint32_t>(c);
            if (v > 0xFFFF && v <= 0x10FFFF)
            {
                units.push_back(static_cast<char16_t>(0xD800 + ((v - 0x10000) >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + ((v - 0x10000) & 0x3FF)));
            }
            else
                units.push_back(static_cast<char16_t>(v > 0xFFFF ? 0xFFFD : v));
        }
    }

    bool AppendDecodedUnits(std::u16string& units, const uint8_t* bytes, size_t length, int codePage, bool alignToBytes)
    {
        if (!bytes) return false;
        if (codePage == 1200)
        {
            units.reserve(units.size() + (length + 1) / 2);
            for (size_t i = 0; i + 1 < length; i += 2)
                units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
            if (length % 2) units.push_back(u'\0');
            return true;
        }
        if (codePage == 1250)
        {
            units.reserve(units.size() + length);
            for (size_t i = 0; i < length; ++i)
                units.push_back(static_cast<char16_t>(Windows1252ToUnicode(bytes[i])));
            return true;
        }
        std::wstring text;
        AppendDecodedString(text, bytes, length, codePage);
        const size_t start = units.size();
        if (alignToBytes && IsDoubleByteCodePage(codePage))
        {
            // One decoded character per lead byte and its trail byte, or per
            // single byte; the trail position gets the filler.
            size_t b = 0;
            for (size_t k = 0; k < text.size() && b < length; ++k)
            {
                const size_t before = units.size();
                AppendUnitsOf(units, text[k]);
                const size_t width = IsLeadByte(codePage, bytes[b]) && b + 1 < length ? 2 : 1;
                while (units.size() - before < width)
                    units.push_back(u'\xFFFF');
                b += width;
            }
        }
        else
            for (wchar_t c : text)
                AppendUnitsOf(units, c);
        if (alignToBytes)
        {
            // Whatever the converter made of the bytes, the positions stay
            // those of the bytes.
            if (units.size() - start > length) units.resize(start + length);
            while (units.size() - start < length)
                units.push_back(u'\xFFFF');
        }
        return true;
    }

    bool AppendDecodedChars(std::vector<wchar_t>* chars, const uint8_t* bytes, size_t length, int codePage)
    {
        if (!chars || !bytes) return false;
        std::wstring text;
        AppendDecodedString(text, bytes, length, codePage);
        chars->insert(chars->end(), text.begin(), text.end());
        return true;
    }

    bool ReadTextFromStream(StorageStream* stream, uint32_t offset, uint32_t length, int codePage,
                            std::vector<wchar_t>* chars)
    {
        VirtualStreamReader reader(stream, offset, 0);
        const uint64_t size = reader.GetSize();
        const uint64_t have = offset < size ? size - offset : 0;
        std::unique_ptr<uint8_t[]> bytes(reader.ReadBytes(length, true));
        if (bytes) AppendDecodedChars(chars, bytes.get(), static_cast<size_t>(have < length ? have : length), codePage);
        return true;
    }
}
