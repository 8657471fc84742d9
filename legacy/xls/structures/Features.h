#pragma once
// Shared-feature structures: sheet protection options, protected ranges,
// ignored formula errors and smart tags with the workbook's smart-tag store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Strings.h"

namespace OSHARED
{
    class SharedProperty : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(SharedProperty, "SharedProperty", XLS::StructureKind::OSHARED_SharedProperty)
        void Load(XLS::CFRecord& record) override;
        uint32_t keyIndex = 0;
        uint32_t valueIndex = 0;
    };

    class PropertyBag : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(PropertyBag, "PropertyBag", XLS::StructureKind::OSHARED_PropertyBag)
        void Load(XLS::CFRecord& record) override;
        uint16_t id = 0;
        uint16_t cProp = 0;
        uint16_t cbUnknown = 0;
        std::vector<SharedProperty> properties;
    };

    class FactoidType : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FactoidType, "FactoidType", XLS::StructureKind::OSHARED_FactoidType)
        void Load(XLS::CFRecord& record) override;
        uint32_t id = 0;
        XLS::XLUnicodeString_T<uint16_t, 3, 0> rgbUri;
        XLS::XLUnicodeString_T<uint16_t, 3, 0> rgbTag;
        XLS::XLUnicodeString_T<uint16_t, 3, 0> rgbDownLoadURL;
    };

    class PropertyBagStore : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(PropertyBagStore, "PropertyBagStore", XLS::StructureKind::OSHARED_PropertyBagStore)
        void Load(XLS::CFRecord& record) override;
        std::vector<FactoidType> factoidTypes;
        uint16_t cbHdr = 0;
        uint16_t sVer = 0;
        std::vector<std::wstring> stringTable;
    };
}

namespace XLS
{
    class EnhancedProtection : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(EnhancedProtection, "EnhancedProtection", StructureKind::XLS_EnhancedProtection)
        void Load(CFRecord& record) override;

        bool iprotObjects = false;
        bool iprotScenarios = false;
        bool iprotFormatCells = false;
        bool iprotFormatColumns = false;
        bool iprotFormatRows = false;
        bool iprotInsertColumns = false;
        bool iprotInsertRows = false;
        bool iprotInsertHyperlinks = false;
        bool iprotDeleteColumns = false;
        bool iprotDeleteRows = false;
        bool iprotSelLockedCells = false;
        bool iprotSort = false;
        bool iprotAutoFilter = false;
        bool iprotPivotTables = false;
        bool iprotSelUnlockedCells = false;
    };

    // 40 bytes kept as stored.
    class SecurityDescriptor : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(SecurityDescriptor, "SecurityDescriptor", StructureKind::XLS_SecurityDescriptor)
        void Load(CFRecord& record) override;
        uint8_t bytes[40] = {};
        bool loaded = false;
    };

    class SDContainer : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(SDContainer, "SDContainer", StructureKind::XLS_SDContainer)
        void Load(CFRecord& record) override;
        SecurityDescriptor sd;
    };

    class FeatProtection : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FeatProtection, "FeatProtection", StructureKind::XLS_FeatProtection)
        void Load(CFRecord& record) override;
        bool fSD = false;
        uint32_t wPassword = 0;
        XLUnicodeString_T<uint16_t, 2, 0> stTitle;
        SDContainer sdContainer;
        bool sdContainerPresent = false;
    };

    class FeatFormulaErr2 : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FeatFormulaErr2, "FeatFormulaErr2", StructureKind::XLS_FeatFormulaErr2)
        void Load(CFRecord& record) override { record.Read(grffecIgnore); }
        uint32_t grffecIgnore = 0;
    };

    class FactoidData : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FactoidData, "FactoidData", StructureKind::XLS_FactoidData)
        void Load(CFRecord& record) override;
        bool fDeleted = false;
        bool fXMLBased = false;
        OSHARED::PropertyBag propertyBag;
    };

    class FeatSmartTag : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FeatSmartTag, "FeatSmartTag", StructureKind::XLS_FeatSmartTag)
        void Load(CFRecord& record) override;
        uint32_t hashValue = 0;
        uint8_t cSmartTags = 0;
        std::vector<FactoidData> rgFactoid;
    };
}
