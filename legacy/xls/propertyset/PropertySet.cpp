#include "legacy/xls/propertyset/PropertySet.h"

#include "platform/compound/CompoundStorage.h"
#include "legacy/xls/TextHelpers.h"

namespace OLEPS
{
    namespace
    {
        enum : uint32_t
        {
            VT_I2 = 2,
            VT_I4 = 3,
            VT_BOOL = 11,
            VT_LPSTR = 30,
            VT_FILETIME = 64
        };
    }

    bool PropertyCodePage::Read(XLS::CFStream& stream)
    {
        if (valueType == VT_I2) value = stream.ReadU16();
        return true;
    }

    bool PropertyInt::Read(XLS::CFStream& stream)
    {
        if (valueType == VT_I4) value = static_cast<int32_t>(stream.ReadU32());
        return true;
    }

    bool PropertyBool::Read(XLS::CFStream& stream)
    {
        if (valueType == VT_BOOL) value = stream.ReadU32() != 0;
        return true;
    }

    bool PropertyDTM::Read(XLS::CFStream& stream)
    {
        if (valueType == VT_FILETIME)
        {
            dwLowDateTime = stream.ReadU32();
            dwHighDateTime = stream.ReadU32();
        }
        return true;
    }

    bool PropertyStr::Read(XLS::CFStream& stream)
    {
        if (valueType != VT_LPSTR) return true;
        const uint32_t size = stream.ReadU32();
        if (size == 0) return true;
        // The count comes from the file: at most the bytes the stream has.
        const uint64_t take = size < stream.Remaining() ? size : stream.Remaining();
        std::string bytes(static_cast<size_t>(take), '\0');
        stream.Read(bytes.data(), take);
        stream.Skip(size - take);
        if (codePage == 1200)
        {
            // UTF-16 text ends with zero units, not single zero bytes.
            if (bytes.size() % 2) bytes.pop_back();
            while (bytes.size() >= 2 && bytes[bytes.size() - 1] == 0 && bytes[bytes.size() - 2] == 0)
                bytes.resize(bytes.size() - 2);
        }
        else
            while (!bytes.empty() && bytes.back() == 0)
                bytes.pop_back();
        value = bytes.empty() ? std::wstring() : XLS::CodePageToWide(bytes, codePage);
        return true;
    }

    PropertyPtr ReadProperty(uint16_t& codePage, int32_t propertyId, XLS::CFStream& stream, uint64_t offset)
    {
        stream.Seek(offset);
        if (stream.Position() != offset || stream.Remaining() < 2) return nullptr;
        const uint32_t type = stream.ReadU16() & 0xFF;
        stream.Skip(2);
        const uint32_t id = static_cast<uint32_t>(propertyId);
        PropertyPtr property;
        if (id == 1)
        {
            auto codePageProperty = std::make_shared<PropertyCodePage>(id, type);
            codePageProperty->Read(stream);
            codePage = codePageProperty->value;
            return codePageProperty;
        }
        switch (type)
        {
            case VT_LPSTR: property = std::make_shared<PropertyStr>(id, type, codePage); break;
            case VT_I4: property = std::make_shared<PropertyInt>(id, type); break;
            case VT_BOOL: property = std::make_shared<PropertyBool>(id, type); break;
            case VT_FILETIME: property = std::make_shared<PropertyDTM>(id, type); break;
            default: return nullptr;
        }
        property->Read(stream);
        return property;
    }

    void PropertySet::Read(XLS::CFStream& stream, uint64_t offset)
    {
        stream.Seek(offset);
        const uint32_t size = stream.ReadU32();
        const uint32_t count = stream.ReadU32();
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        // Each pair takes 8 bytes: the count never outruns the stream.
        for (uint32_t i = 0; i < count; ++i)
        {
            if (stream.Remaining() < 8) break;
            const uint32_t id = stream.ReadU32();
            const uint32_t at = stream.ReadU32();
            if (at > size) break;
            pairs.emplace_back(id, at);
        }
        uint16_t codePage = 0;
        for (const auto& [id, at] : pairs)
        {
            if (stream.Position() > offset + size) break;
            PropertyPtr property = ReadProperty(codePage, static_cast<int32_t>(id), stream, offset + at);
            if (property) properties[id] = property;
        }
        code_page = codePage;
    }

    void PropertySetStream::Read(XLS::CFStream& stream)
    {
        stream.Seek(0);
        const uint16_t byteOrder = stream.ReadU16();
        const uint16_t version = stream.ReadU16();
        stream.Skip(4 + 16);
        uint32_t numSets = stream.ReadU32();
        if (byteOrder != 0xFFFE || version > 1) return;
        if (numSets != 1 && numSets != 2)
        {
            numSets = 1;
            stream.Seek(28);
        }
        std::vector<uint32_t> offsets;
        for (uint32_t i = 0; i < numSets; ++i)
        {
            stream.Skip(16);
            const uint32_t offset = stream.ReadU32();
            if (offset < stream.Size()) offsets.push_back(offset);
        }
        for (uint32_t offset : offsets)
        {
            auto set = std::make_shared<PropertySet>();
            set->Read(stream, offset);
            property_sets.push_back(std::move(set));
        }
    }

    uint16_t PropertySetStream::GetCodePage() const
    {
        return property_sets.empty() ? 0 : property_sets.front()->code_page;
    }

    uint16_t StreamCodePage(CompoundStorage& storage, const std::wstring& name, bool* exists)
    {
        if (exists) *exists = false;
        std::shared_ptr<XLS::CFStream> stream = XLS::CFStream::Open(storage, name);
        if (!stream) return 0;
        if (exists) *exists = true;
        PropertySetStream sets;
        sets.Read(*stream);
        return sets.GetCodePage();
    }

    uint16_t SummaryCodePageDocRule(CompoundStorage& storage)
    {
        uint16_t codePage = 0;
        for (const wchar_t* name : {L"SummaryInformation", L"DocumentSummaryInformation"})
        {
            const uint16_t found = StreamCodePage(storage, name);
            if (found) codePage = found;
        }
        return codePage;
    }

    uint16_t SummaryCodePageXlsRule(CompoundStorage& storage)
    {
        bool exists = false;
        uint16_t codePage = StreamCodePage(storage, L"DocumentSummaryInformation", &exists);
        if (!exists) codePage = StreamCodePage(storage, L"SummaryInformation");
        return codePage ? codePage : 1250;
    }
}
