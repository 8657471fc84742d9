#pragma once
// The picture descriptor (PICF) of an inline picture: its size, scaling,
// cropping and borders, and what follows it: for Word 97 and later a shape
// container and the picture store entry with the picture; for Word 6/95 and
// Word 2 the picture bytes themselves.
#include <cstdint>
#include <memory>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/structures/Values.h"

class StorageStream;

namespace DocFileFormat
{
    class CharacterPropertyExceptions;

    class PictureDescriptor : public IVisitable
    {
    public:
        PictureDescriptor() = default;
        // Reads the picture that the run's picture location names.
        PictureDescriptor(const CharacterPropertyExceptions* chpx, StorageStream* stream, int64_t sizeLimit,
                          int32_t formatGeneration);
        ~PictureDescriptor() override;

        void Clear();
        void ReadFromStream(StorageStream* stream, int64_t location, int64_t sizeLimit, int32_t formatGeneration);
        // Picture bytes of its own (Word 6/95 and Word 2 pictures, object pictures).
        bool HasOwnData() const { return !pictureData.empty(); }

        int16_t mm = 0, xExt = 0, yExt = 0, hMF = 0;
        std::vector<uint8_t> windowsMetafileRect;
        int16_t dxaGoal = 0, dyaGoal = 0;
        uint16_t mx = 0, my = 0;
        int16_t dxaCropLeft = 0, dyaCropTop = 0, dxaCropRight = 0, dyaCropBottom = 0;
        std::unique_ptr<BorderCode> brcTop, brcLeft, brcBottom, brcRight;
        int16_t dxaOrigin = 0, dyaOrigin = 0;
        uint16_t cProps = 0;
        std::unique_ptr<ShapeContainer> shapeContainer;
        std::unique_ptr<BlipStoreEntry> blipStoreEntry;
        std::vector<uint8_t> oldHeaderBytes;  // 114 bytes of Word 6/95 and Word 2 pictures
        std::vector<uint8_t> pictureData;
        // Where the stored picture ends (Word 6/95 and Word 2: an OLE 1
        // object follows there).
        uint64_t endPosition = 0;
    };
}
