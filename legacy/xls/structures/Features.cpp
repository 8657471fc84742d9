#include "legacy/xls/structures/Features.h"

#include <cstring>

namespace OSHARED
{
    void SharedProperty::Load(XLS::CFRecord& record)
    {
        record.Read(keyIndex);
        record.Read(valueIndex);
    }

    void PropertyBag::Load(XLS::CFRecord& record)
    {
        record.Read(id);
        record.Read(cProp);
        record.Read(cbUnknown);
        // Each property takes 8 bytes: the count never outruns the data.
        for (uint16_t i = 0; i < cProp && record.Fits(8); ++i)
        {
            properties.emplace_back();
            properties.back().Load(record);
        }
    }

    void FactoidType::Load(XLS::CFRecord& record)
    {
        record.Skip(4);
        record.Read(id);
        rgbUri.LoadWithFlaggedCount16(record);
        rgbTag.LoadWithFlaggedCount16(record);
        rgbDownLoadURL.LoadWithFlaggedCount16(record);
    }

    void PropertyBagStore::Load(XLS::CFRecord& record)
    {
        uint32_t cFactoidType = 0;
        record.Read(cFactoidType);
        for (uint32_t i = 0; i < cFactoidType && record.Fits(8); ++i)
        {
            factoidTypes.emplace_back();
            factoidTypes.back().Load(record);
        }
        record.Read(cbHdr);
        record.Read(sVer);
        record.Skip(4);
        uint32_t cstr = 0;
        record.Read(cstr);
        // Strings are read while data remains; the count alone never makes
        // entries.
        for (uint32_t i = 0; i < cstr && !record.AtEnd(); ++i)
        {
            const uint64_t before = record.ReadOffset();
            XLS::BiffString string;
            string.LoadWithFlaggedCount16(record);
            // A string whose count cannot be read takes nothing: the end.
            if (record.ReadOffset() == before) break;
            stringTable.push_back(string.text);
        }
    }
}

namespace XLS
{
    void EnhancedProtection::Load(CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        bool* members[] = {&iprotObjects,       &iprotScenarios,     &iprotFormatCells,     &iprotFormatColumns,
                           &iprotFormatRows,    &iprotInsertColumns, &iprotInsertRows,      &iprotInsertHyperlinks,
                           &iprotDeleteColumns, &iprotDeleteRows,    &iprotSelLockedCells,  &iprotSort,
                           &iprotAutoFilter,    &iprotPivotTables,   &iprotSelUnlockedCells};
        for (int i = 0; i < 15; ++i)
            *members[i] = ((flags >> i) & 1) != 0;
        record.Skip(2);
    }

    void SecurityDescriptor::Load(CFRecord& record) { loaded = record.ReadBytes(bytes, 40); }

    void SDContainer::Load(CFRecord& record)
    {
        record.Skip(4);
        sd.Load(record);
    }

    void FeatProtection::Load(CFRecord& record)
    {
        uint32_t flags = 0;
        if (record.Read(flags)) fSD = (flags & 1) != 0;
        record.Read(wPassword);
        stTitle.LoadWithCount16(record);
        if (!record.AtEnd())
        {
            sdContainer.Load(record);
            sdContainerPresent = true;
        }
    }

    void FactoidData::Load(CFRecord& record)
    {
        uint16_t flags = 0;
        if (record.Read(flags))
        {
            fDeleted = (flags & 1) != 0;
            fXMLBased = (flags & 2) != 0;
        }
        propertyBag.Load(record);
    }

    void FeatSmartTag::Load(CFRecord& record)
    {
        record.Read(hashValue);
        record.Read(cSmartTags);
        for (uint8_t i = 0; i < cSmartTags && record.Fits(2); ++i)
        {
            rgFactoid.emplace_back();
            rgFactoid.back().Load(record);
        }
    }
}
