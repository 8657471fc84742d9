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
