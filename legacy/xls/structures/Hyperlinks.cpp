#include "legacy/xls/structures/Hyperlinks.h"

#include <algorithm>
#include <cstring>

#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/StreamHelpers.h"
#include "legacy/xls/TextHelpers.h"
#include "platform/bedrock/Unicode.h"

namespace OSHARED
{
    namespace
    {
        // {00000303-0000-0000-C000-000000000046} and its relatives, as stored.
        constexpr uint8_t kFileMoniker[16] = {0x03, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
        constexpr uint8_t kItemMoniker[16] = {0x04, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
        constexpr uint8_t kAntiMoniker[16] = {0x05, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
        constexpr uint8_t kCompositeMoniker[16] = {0x09, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
        // {79EAC9E0-BAF9-11CE-8C82-00AA004BA90B}
        constexpr uint8_t kURLMoniker[16] = {0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                                             0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};

        // Zero-terminated units from the reader (terminator kept); returns
        // the number of units read.
        size_t ReadZeroTerminatedWide(DocFileFormat::IBinaryReader* reader, std::wstring& text)
        {
            size_t n = 0;
            while (XLS::RemainingBytes(reader) >= 2)
            {
                const uint16_t unit = reader->ReadUInt16();
                NSUnicode::AppendUtf16Unit(text, unit);
                ++n;
                if (!unit) break;
            }
            return n;
        }

        size_t ReadZeroTerminatedAnsi(DocFileFormat::IBinaryReader* reader, std::string& text)
        {
            size_t n = 0;
            while (XLS::RemainingBytes(reader) >= 1)
            {
                const uint8_t b = reader->ReadByte();
                text.push_back(static_cast<char>(b));
                ++n;
                if (!b) break;
            }
            return n;
        }
    }

    // ---- URI flags -----------------------------------------------------------------

    void URICreateFlags::SetFlags(uint32_t v)
    {
        bool* flags[] = {&createAllowRelative,
                         &createAllowImplicitWildcardScheme,
                         &createAllowImplicitFileScheme,
                         &createNoFrag,
                         &createNoCanonicalize,
                         &createCanonicalize,
                         &createFileUseDosPath,
                         &createDecodeExtraInfo,
                         &createNoDecodeExtraInfo,
                         &createCrackUnknownSchemes,
                         &createNoCrackUnknownSchemes,
                         &createPreProcessHtmlUri,
                         &createNoPreProcessHtmlUri,
                         &createIESettings,
                         &createNoIESettings,
                         &createNoEncodeForbiddenCharacters};
        for (int i = 0; i < 16; ++i)
            *flags[i] = ((v >> i) & 1) != 0;
    }

    void URICreateFlags::Load(XLS::CFRecord& record)
    {
        uint32_t v = 0;
        if (record.Read(v)) SetFlags(v);
    }

    void URICreateFlags::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (reader) SetFlags(reader->ReadUInt32());
    }

    // ---- monikers ------------------------------------------------------------------

    void Moniker::LoadAtDepth(XLS::CFRecord&, int) {}

    void Moniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader*, int) {}

    std::shared_ptr<Moniker> HyperlinkMoniker::Create(const uint8_t clsid[16])
    {
        if (!std::memcmp(clsid, kFileMoniker, 16)) return std::make_shared<FileMoniker>();
        if (!std::memcmp(clsid, kItemMoniker, 16)) return std::make_shared<ItemMoniker>();
        if (!std::memcmp(clsid, kAntiMoniker, 16)) return std::make_shared<AntiMoniker>();
        if (!std::memcmp(clsid, kCompositeMoniker, 16)) return std::make_shared<CompositeMoniker>();
        if (!std::memcmp(clsid, kURLMoniker, 16)) return std::make_shared<URLMoniker>();
        return nullptr;
    }

    void HyperlinkMoniker::LoadAtDepth(XLS::CFRecord& record, int depth)
    {
        uint8_t clsid[16];
        if (!record.ReadBytes(clsid, 16)) return;
        std::shared_ptr<Moniker> moniker = Create(clsid);
        if (!moniker) return;
        data = moniker;
        data->LoadAtDepth(record, depth);
    }

    void HyperlinkMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth)
    {
        if (!reader) return;
        uint8_t clsid[16];
        XLS::ReadGuidBytes(reader, clsid);
        std::shared_ptr<Moniker> moniker = Create(clsid);
        if (!moniker) return;
        data = moniker;
        data->LoadFromStreamAtDepth(reader, depth);
    }

    void URLMoniker::LoadAtDepth(XLS::CFRecord& record, int)
    {
        record.Read(length);
        const size_t units = record.ReadZeroTerminatedWideString(url);
        if (record.AtEnd()) return;
        const int64_t rest = int64_t(length) - 2 * int64_t(units);
        if (rest != 24) return;
        uint8_t guidBytes[16] = {};
        if (record.ReadBytes(guidBytes, 16)) serialGUID = XLS::FormatBracedGuid(guidBytes);
        record.Read(serialVersion);
        uriFlags.Load(record);
    }

    void URLMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int)
    {
        if (!reader) return;
        length = reader->ReadUInt32();
        const size_t units = ReadZeroTerminatedWide(reader, url);
        if (XLS::RemainingBytes(reader) == 0) return;
        const int64_t rest = int64_t(length) - 2 * int64_t(units);
        if (rest != 24) return;
        uint8_t guidBytes[16];
        XLS::ReadGuidBytes(reader, guidBytes);
        serialGUID = XLS::FormatBracedGuid(guidBytes);
        serialVersion = reader->ReadUInt32();
        uriFlags.LoadFromStream(reader);
    }

    void FileMoniker::LoadAtDepth(XLS::CFRecord& record, int)
    {
        record.Read(cAnti);
        record.Skip(4);
        record.ReadZeroTerminatedString(ansiPath);
        record.Read(endServer);
        record.Read(versionNumber);
        record.Skip(20);
        record.Read(cbUnicodePathSize);
        if (cbUnicodePathSize == 0) return;
        uint32_t cbUnicodePathBytes = 0;
        record.Read(cbUnicodePathBytes);
        record.Read(usKeyValue);
        // At most the units that remain; the offset moves only when all fit.
        const uint64_t units = std::min<uint64_t>(cbUnicodePathBytes / 2, record.Remaining() / 2);
        unicodePath.clear();
        for (uint64_t i = 0; i < units; ++i)
            NSUnicode::AppendUtf16Unit(unicodePath, record.Peek<uint16_t>(2 * i));
        record.Skip(cbUnicodePathBytes);
    }

    void FileMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int)
    {
        if (!reader) return;
        cAnti = reader->ReadUInt16();
        XLS::SkipBytes(reader, 4);
        ReadZeroTerminatedAnsi(reader, ansiPath);
        endServer = reader->ReadUInt16();
        versionNumber = reader->ReadUInt16();
        XLS::SkipBytes(reader, 20);
        cbUnicodePathSize = reader->ReadUInt32();
        if (cbUnicodePathSize == 0) return;
        const uint32_t cbUnicodePathBytes = reader->ReadUInt32();
        usKeyValue = reader->ReadUInt16();
        unicodePath = XLS::ReadUtf16Units(reader, cbUnicodePathBytes / 2);
        if (cbUnicodePathBytes % 2) XLS::SkipBytes(reader, 1);
    }

    void ItemMoniker::LoadAtDepth(XLS::CFRecord& record, int)
    {
        auto part = [&record](std::string& ansi, std::wstring& unicode)
        {
            uint32_t length = 0;
            record.Read(length);
            const size_t ansiBytes = record.ReadZeroTerminatedString(ansi);
            const int64_t rest = int64_t(length) - int64_t(ansiBytes);
            if (rest <= 0) return;
            const uint64_t units = std::min<uint64_t>(uint64_t(rest) / 2, record.Remaining() / 2);
            for (uint64_t i = 0; i < units; ++i)
                NSUnicode::AppendUtf16Unit(unicode, record.Peek<uint16_t>(2 * i));
            record.Skip(uint64_t(rest));
        };
        part(delimiterAnsi, delimiterUnicode);
        part(itemAnsi, itemUnicode);
    }

    void ItemMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int)
    {
        if (!reader) return;
        auto part = [reader](std::string& ansi, std::wstring& unicode)
        {
            const uint32_t length = reader->ReadUInt32();
            const size_t ansiBytes = ReadZeroTerminatedAnsi(reader, ansi);
            const int64_t rest = int64_t(length) - int64_t(ansiBytes);
            if (rest <= 0) return;
            unicode = XLS::ReadUtf16Units(reader, uint64_t(rest) / 2);
            if (rest % 2) XLS::SkipBytes(reader, 1);
        };
        part(delimiterAnsi, delimiterUnicode);
        part(itemAnsi, itemUnicode);
    }

    void AntiMoniker::LoadAtDepth(XLS::CFRecord& record, int) { record.Read(count); }

    void AntiMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int)
    {
        if (reader) count = reader->ReadUInt32();
    }

    void CompositeMoniker::LoadAtDepth(XLS::CFRecord& record, int depth)
    {
        uint32_t count = 0;
        record.Read(count);
        if (depth >= kMaxMonikerDepth) return;
        // Each moniker takes at least its 16-byte identifier: the count never
        // makes more entries than the data can hold.
        for (uint32_t i = 0; i < count && record.Fits(16); ++i)
        {
            monikerArray.emplace_back();
            monikerArray.back().LoadAtDepth(record, depth + 1);
        }
    }

    void CompositeMoniker::LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth)
    {
        if (!reader) return;
        const uint32_t count = reader->ReadUInt32();
        if (depth >= kMaxMonikerDepth) return;
        for (uint32_t i = 0; i < count && XLS::RemainingBytes(reader) >= 16; ++i)
        {
            monikerArray.emplace_back();
            monikerArray.back().LoadFromStreamAtDepth(reader, depth + 1);
        }
    }

    // ---- hyperlink object ----------------------------------------------------------

    void HyperlinkObject::SetFlags(uint32_t flags)
    {
        hlstmfHasMoniker = flags & 0x001;
        hlstmfIsAbsolute = flags & 0x002;
        hlstmfSiteGaveDisplayName = flags & 0x004;
        hlstmfHasLocationStr = flags & 0x008;
        hlstmfHasDisplayName = flags & 0x010;
        hlstmfHasGUID = flags & 0x020;
        hlstmfHasCreationTime = flags & 0x040;
        hlstmfHasFrameName = flags & 0x080;
        hlstmfMonikerSavedAsStr = flags & 0x100;
        hlstmfAbsFromGetdataRel = flags & 0x200;
    }

    std::wstring HyperlinkObject::ReadHyperlinkString(XLS::CFRecord& record)
    {
        int32_t count = 0;
        if (!record.Read(count) || count < 1) return std::wstring();
        // The units that are there; the offset moves only when all of them fit.
        const uint64_t units = std::min<uint64_t>(uint64_t(count), record.Remaining() / 2);
        std::wstring text;
        text.reserve(static_cast<size_t>(units));
        for (uint64_t i = 0; i < units; ++i)
            NSUnicode::AppendUtf16Unit(text, record.Peek<uint16_t>(2 * i));
        record.Skip(2 * uint64_t(count));
        return text;
    }

    std::wstring HyperlinkObject::ReadHyperlinkStringFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return std::wstring();
        const int32_t count = reader->ReadInt32();
        if (count < 1) return std::wstring();
        return XLS::ReadUtf16Units(reader, uint64_t(count));
    }

    void HyperlinkObject::Load(XLS::CFRecord& record)
    {
        record.Read(streamVersion);
        uint32_t flags = 0;
        record.Read(flags);
        SetFlags(flags);
        if (hlstmfHasDisplayName) displayName = ReadHyperlinkString(record);
        if (hlstmfHasFrameName) targetFrameName = ReadHyperlinkString(record);
        if (hlstmfHasMoniker)
        {
            if (hlstmfMonikerSavedAsStr)
                moniker = ReadHyperlinkString(record);
            else
                oleMoniker.Load(record);
        }
        if (hlstmfHasLocationStr) location = ReadHyperlinkString(record);
        if (hlstmfHasGUID)
        {
            // A GUID cut off by the end of the data reads as all zeros.
            uint8_t bytes[16] = {};
            record.ReadBytes(bytes, 16);
            guid = XLS::FormatBracedGuid(bytes);
        }
        if (hlstmfHasCreationTime)
        {
            uint64_t time = 0;
            if (record.Read(time)) fileTime = time;
        }
    }

    void HyperlinkObject::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        streamVersion = reader->ReadUInt32();
        SetFlags(reader->ReadUInt32());
        if (hlstmfHasDisplayName) displayName = ReadHyperlinkStringFromStream(reader);
        if (hlstmfHasFrameName) targetFrameName = ReadHyperlinkStringFromStream(reader);
        if (hlstmfHasMoniker)
        {
            if (hlstmfMonikerSavedAsStr)
                moniker = ReadHyperlinkStringFromStream(reader);
            else
                oleMoniker.LoadFromStream(reader);
        }
        if (hlstmfHasLocationStr) location = ReadHyperlinkStringFromStream(reader);
        if (hlstmfHasGUID)
        {
            uint8_t bytes[16];
            XLS::ReadGuidBytes(reader, bytes);
            guid = XLS::FormatBracedGuid(bytes);
        }
        if (hlstmfHasCreationTime)
        {
            const uint64_t low = reader->ReadUInt32();
            const uint64_t high = reader->ReadUInt32();
            fileTime = low | (high << 32);
        }
    }
}
