#include "legacy/xls/drawing/OfficeArtBlip.h"

#include "platform/bedrock/OfficeUtils.h"

namespace ODRAW
{
    namespace
    {
        enum : uint16_t
        {
            kEMF = 0xF01A,
            kWMF = 0xF01B,
            kPICT = 0xF01C,
            kJPEG = 0xF01D,
            kPNG = 0xF01E,
            kDIB = 0xF01F,
            kTIFF = 0xF020
        };

        bool IsKnownBlip(uint16_t type) { return type >= kEMF && type <= kTIFF; }
        bool IsMetafile(uint16_t type) { return type == kEMF || type == kWMF || type == kPICT; }

        // The extension of a picture kind; PICT is ".pcz" in a file block and
        // ".pic" embedded.
        const wchar_t* ExtensionOf(uint16_t type, bool fileBlock)
        {
            switch (type)
            {
                case kEMF: return L".emf";
                case kWMF: return L".wmf";
                case kPICT: return fileBlock ? L".pcz" : L".pic";
                case kJPEG: return L".jpeg";
                case kPNG: return L".png";
                case kDIB: return L"dib_data";
                case kTIFF: return L".tiff";
                default: return L".jpeg";
            }
        }

        // True when the picture record's instance says it holds one identifier.
        bool HasOneUid(uint16_t type, uint16_t instance)
        {
            switch (type)
            {
                case kEMF: return instance == 0x3D4;
                case kWMF: return instance == 0x216;
                case kPICT: return instance == 0x542;
                case kJPEG: return instance == 0x46A || instance == 0x6E2;
                case kPNG: return instance == 0x6E0;
                case kDIB: return instance == 0x7A8;
                case kTIFF: return instance == 0x6E4;
                default: return true;
            }
        }

        void CopyData(XLS::CFRecord& record, BlipData& blip)
        {
            if (!record.Fits(blip.dataSize)) return;
            blip.data.assign(record.CurrentBytes(), record.CurrentBytes() + blip.dataSize);
            blip.loaded = true;
            record.Skip(blip.dataSize);
        }
    }

    void OfficeArtMetafileHeader::Load(XLS::CFRecord& record)
    {
        record.Read(cbSize);
        if (!record.Fits(16)) return;
        for (int32_t& v : rcBounds)
            record.Read(v);
        if (!record.Fits(8)) return;
        for (int32_t& v : ptSize)
            record.Read(v);
        record.Read(cbSave);
        record.Read(compression);
        record.Read(filter);
    }

    std::wstring BlipData::ReadUidText(XLS::CFRecord& record)
    {
        static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
        std::wstring text;
        text.reserve(32);
        uint8_t b = 0;
        for (int i = 0; i < 16; ++i)
        {
            record.Read(b);
            text.push_back(kDigits[b >> 4]);
            text.push_back(kDigits[b & 0xF]);
        }
        return text;
    }

    void BlipData::DecompressMetafile(XLS::CFRecord& record, const OfficeArtMetafileHeader& header)
    {
        if (!record.Fits(header.cbSave)) return;
        loaded = true;
        // The stored size comes from the file: never allocate more than the
        // stored bytes can inflate to, nor more than the fixed cap.
        const uint64_t inflateBound = uint64_t(header.cbSave) * 1032 + 1024;
        uint64_t capacity = header.cbSize;
        if (capacity > inflateBound) capacity = inflateBound;
        if (capacity > kMaxInflatedMetafile) capacity = kMaxInflatedMetafile;
        data.assign(static_cast<size_t>(capacity), 0);
        size_t produced = 0;
        // A damaged stream keeps what was inflated before the damage.
        if (capacity && !NSZip::Decompress(record.CurrentBytes(), header.cbSave, data.data(), data.size(), produced))
            data.resize(produced);
        data.resize(produced);
        dataSize = produced;
        record.Skip(header.cbSave);
    }

    void OfficeArtBStoreContainerFileBlock::Load(XLS::CFRecord& record)
    {
        OfficeArtRecordHeader header;
        if (!OfficeArtRecordHeader::Peek(record, header) || header.recType != 0xF007) return;
        header.Load(record);
        record.Skip(18);  // btWin32, btMacOS, rgbUid
        record.Skip(2);   // tag
        record.Skip(4);   // size
        record.Skip(4);   // cRef
        record.Skip(4);   // foDelay
        record.Skip(1);
        uint8_t cbName = 0;
        record.Read(cbName);
        record.Skip(2);
        record.Skip(cbName);

        OfficeArtRecordHeader picture;
        picture.Load(record);
        blipType = picture.recType;
        if (!IsKnownBlip(blipType))
        {
            record.StepBack(8);
            return;
        }
        extension = ExtensionOf(blipType, true);
        const bool oneUid = HasOneUid(blipType, picture.recInstance);
        uid = ReadUidText(record);
        if (!oneUid) uid2 = ReadUidText(record);
        const uint64_t uidBytes = oneUid ? 16 : 32;
        if (IsMetafile(blipType))
        {
            OfficeArtMetafileHeader metafile;
            metafile.Load(record);
            if (metafile.compression == 0)
            {
                DecompressMetafile(record, metafile);
                return;
            }
            dataSize = picture.recLen >= uidBytes + 34 ? picture.recLen - uidBytes - 34 : 0;
        }
        else
        {
            record.Skip(1);  // tag
            dataSize = picture.recLen >= uidBytes + 1 ? picture.recLen - uidBytes - 1 : 0;
        }
        CopyData(record, *this);
    }

    OfficeArtBStoreContainer::OfficeArtBStoreContainer(const OfficeArtBStoreContainer& other) : OfficeArtRecord(other)
    {
        for (const auto& block : other.fileBlocks)
            fileBlocks.push_back(block ? std::make_shared<OfficeArtBStoreContainerFileBlock>(*block) : nullptr);
    }

    void OfficeArtBStoreContainer::LoadFields(XLS::CFRecord& record)
    {
        // The counted blocks keep their places (shapes refer to them by
        // position), read or not; each block takes at least its header.
        for (uint16_t i = 0; i < rh.recInstance; ++i)
        {
            auto block = std::make_shared<OfficeArtBStoreContainerFileBlock>();
            const bool more = record.Fits(8);
            if (more) block->Load(record);
            fileBlocks.push_back(std::move(block));
        }
        OfficeArtRecordHeader next;
        while (OfficeArtRecordHeader::Peek(record, next) && next.recType == 0xF007)
        {
            const uint64_t before = record.ReadOffset();
            auto block = std::make_shared<OfficeArtBStoreContainerFileBlock>();
            block->Load(record);
            if (block->loaded && block->blipType != kDIB) fileBlocks.push_back(std::move(block));
            if (record.ReadOffset() == before) break;
        }
    }

    void OfficeArtBlip::LoadFields(XLS::CFRecord& record)
    {
        OfficeArtRecordHeader picture;
        picture.Load(record);
        blipType = picture.recType;
        if (!IsKnownBlip(blipType))
        {
            record.StepBack(8);
            return;
        }
        const bool oneUid = HasOneUid(blipType, picture.recInstance);
        if (IsMetafile(blipType))
        {
            if (blipType != kPICT) extension = ExtensionOf(blipType, false);
            uid = ReadUidText(record);
            if (!oneUid) uid2 = ReadUidText(record);
            OfficeArtMetafileHeader metafile;
            metafile.Load(record);
            if (metafile.compression == 0)
            {
                DecompressMetafile(record, metafile);
                if (blipType == kPICT) extension = L".pic";
                return;
            }
            if (blipType == kPICT) extension = L".pic";
        }
        else
        {
            extension = ExtensionOf(blipType, false);
            uid = ReadUidText(record);
            if (!oneUid) uid2 = ReadUidText(record);
            record.Skip(1);
        }
        dataSize = record.Remaining();
        CopyData(record, *this);
    }
}
