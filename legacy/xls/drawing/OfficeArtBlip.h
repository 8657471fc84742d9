#pragma once
// The picture store of a drawing group and the pictures ("blips") in it:
// metafiles (EMF, WMF, PICT; compressed ones are inflated) and bitmaps (JPEG,
// PNG, DIB, TIFF), with their identifiers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/drawing/OfficeArtRecord.h"

namespace ODRAW
{
    class OfficeArtMetafileHeader : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtMetafileHeader, "OfficeArtMetafileHeader",
                               XLS::StructureKind::ODRAW_OfficeArtMetafileHeader)
        void Load(XLS::CFRecord& record) override;

        uint32_t cbSize = 0;
        int32_t rcBounds[4] = {0, 0, 0, 0};
        int32_t ptSize[2] = {0, 0};
        uint32_t cbSave = 0;
        uint8_t compression = 0xFE;
        uint8_t filter = 0;
    };

    // The largest metafile inflated from a picture: a stored size above it
    // (or above what zlib can produce from the stored bytes) is cut to it.
    constexpr uint64_t kMaxInflatedMetafile = 256ull << 20;

    // The fields a file block and an embedded picture share.
    struct BlipData
    {
        uint64_t dataSize = 0;
        std::wstring extension = L".jpeg";
        std::vector<uint8_t> data;
        uint16_t blipType = 0;
        std::wstring uid;
        std::wstring uid2;
        bool loaded = false;

        // 16 bytes as 32 upper-case hexadecimal digits; a byte cut off by the
        // end of the record repeats the one before it.
        static std::wstring ReadUidText(XLS::CFRecord& record);
        // Inflates the cbSave bytes at the read offset (when they are all
        // there) into at most cbSize bytes.
        void DecompressMetafile(XLS::CFRecord& record, const OfficeArtMetafileHeader& header);
    };

    // One entry of the picture store, with its embedded picture.
    class OfficeArtBStoreContainerFileBlock : public XLS::BiffStructure, public BlipData
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtBStoreContainerFileBlock, "OfficeArtBStoreContainerFileBlock",
                               XLS::StructureKind::ODRAW_OfficeArtBStoreContainerFileBlock)
        void Load(XLS::CFRecord& record) override;
        std::wstring ReadUidText(XLS::CFRecord& record) { return BlipData::ReadUidText(record); }
    };

    class OfficeArtBStoreContainer : public OfficeArtRecord
    {
    public:
        OfficeArtBStoreContainer() : OfficeArtRecord(0xF001, 0xF) {}
        // A copy copies each file block.
        OfficeArtBStoreContainer(const OfficeArtBStoreContainer& other);
        OfficeArtBStoreContainer& operator=(const OfficeArtBStoreContainer&) = delete;
        XLS_STRUCTURE_IDENTITY(OfficeArtBStoreContainer, "OfficeArtBStoreContainer",
                               XLS::StructureKind::ODRAW_OfficeArtBStoreContainer)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return static_cast<uint32_t>(fileBlocks.size()); }

        std::vector<std::shared_ptr<OfficeArtBStoreContainerFileBlock>> fileBlocks;
    };

    // A picture embedded in a fill property.
    class OfficeArtBlip : public OfficeArtRecord, public BlipData
    {
    public:
        explicit OfficeArtBlip(uint16_t type) : OfficeArtRecord(type, 0) { blipType = type; }
        // A copy of a blip is a new blip of the same type, without data.
        XLS::BiffStructurePtr Clone() override { return std::make_shared<OfficeArtBlip>(blipType); }
        int ObjectKind() const override { return XLS::StructureKind::ODRAW_OfficeArtBlip; }
        const std::string& ClassName() const override
        {
            static const std::string name("OfficeArtBlip");
            return name;
        }
        // Reads one picture record starting at its header.
        void LoadFields(XLS::CFRecord& record) override;
        std::wstring ReadUidText(XLS::CFRecord& record) { return BlipData::ReadUidText(record); }
    };
}
