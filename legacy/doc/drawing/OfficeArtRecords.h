#pragma once
// OfficeArt drawing records of a Word document: the record header, the
// containers that read their children, the atoms (shape, shape options,
// anchors, drawing and drawing-group records), the picture store entries and
// the pictures. A record reads its body through a view into the bytes it was
// read from (the stream's bytes, kept alive by a shared owner): nesting never
// copies a body, and reading carries a depth limit.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/IVisitable.h"

namespace ODRAW
{
    class OfficeArtFOPTE;
}

namespace DocFileFormat
{
    class FileInformationBlock;
    class RegularContainer;
    class ShapeType;

    // Where records are read from: bytes kept alive by their owner.
    struct RecordSource
    {
        std::shared_ptr<const std::vector<uint8_t>> owner;
        const uint8_t* data = nullptr;
        size_t size = 0;
    };

    // Containers nested deeper than this are read without children.
    constexpr int kMaxRecordDepth = 48;

    class Record : public IVisitable
    {
    public:
        ~Record() override = default;

        // A reader over the body (it reads nothing past the body).
        MemoryStream BodyReader() const { return MemoryStream(const_cast<uint8_t*>(body), length); }
        RecordSource BodySource() const { return RecordSource{owner, body, length}; }

        uint32_t headerSize = 8;
        int32_t typeCode = 0;
        int32_t version = 0;
        int32_t instance = 0;
        uint32_t length = 0;  // the body length, cut to the bytes that were there
        uint32_t index = 0;   // position among the parent's children
        RegularContainer* parent = nullptr;

    protected:
        friend std::unique_ptr<Record> ReadRecord(const RecordSource&, uint64_t&, uint32_t, int);
        // Reads the fields of the body; depth is the record's nesting level.
        virtual void ReadBody(int depth) { (void)depth; }

        std::shared_ptr<const std::vector<uint8_t>> owner;
        const uint8_t* body = nullptr;
    };

    // Reads the record whose header lies at position (advanced past the
    // header and the body); null for type 0x01F6, a type without a class, or
    // a record nested deeper than kMaxRecordDepth.
    std::unique_ptr<Record> ReadRecord(const RecordSource& source, uint64_t& position, uint32_t index, int depth = 0);
    // The same at a reader's position, which is advanced; a MemoryStream
    // reader must be a record body's (owner the record's source).
    std::unique_ptr<Record> ReadRecord(VirtualStreamReader& reader, uint32_t index);

    class RegularContainer : public Record
    {
    public:
        std::vector<std::unique_ptr<Record>> children;

        // The first child whose exact class is T.
        template<class T>
        T* FirstChildOfClass() const
        {
            for (const std::unique_ptr<Record>& child : children)
            {
                const Record* record = child.get();
                if (record && typeid(*record) == typeid(T)) return static_cast<T*>(child.get());
            }
            return nullptr;
        }

    protected:
        void ReadBody(int depth) override;
    };

    class DrawingGroup : public RegularContainer
    {
    };
    class BlipStoreContainer : public RegularContainer
    {
    };
    class DrawingContainer : public RegularContainer
    {
    };
    class OfficeArtFRITContainer : public RegularContainer
    {
    };

    class GroupContainer : public RegularContainer
    {
    public:
        uint32_t Index = 0;

    protected:
        void ReadBody(int depth) override;
    };

    class Shape;
    class ShapeOptions;
    class ChildAnchor;
    class ClientAnchor;
    class OfficeArtClientTextbox;

    class ShapeContainer : public RegularContainer
    {
    public:
        uint32_t Index = 0;
        int32_t ShapeTypeNumber = 0;
        bool isBackground = false;
        bool isOleShape = false;

        // The last options record's entry of the property (a later options
        // record wins), or none.
        std::shared_ptr<ODRAW::OfficeArtFOPTE> FindOption(int32_t propertyId) const;
        // Every entry of every options record, in record and file order.
        std::vector<std::shared_ptr<ODRAW::OfficeArtFOPTE>> CollectOptions() const;
        Shape* FirstShape() const;

    protected:
        void ReadBody(int depth) override;
    };

    class DrawingGroupRecord : public Record
    {
    public:
        uint32_t maxShapeId = 0;
        uint32_t clusterCount = 0;
        uint32_t savedShapeCount = 0;
        uint32_t savedDrawingCount = 0;
        std::vector<std::pair<uint32_t, uint32_t>> clusters;

    protected:
        void ReadBody(int depth) override;
    };

    class DrawingRecord : public Record
    {
    public:
        uint32_t shapeCount = 0;
        int32_t lastShapeId = 0;

    protected:
        void ReadBody(int depth) override;
    };

    struct AnchorRectangle
    {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        int64_t Width() const { return static_cast<int64_t>(right) - left; }
        int64_t Height() const { return static_cast<int64_t>(bottom) - top; }
    };

    class GroupShapeRecord : public Record
    {
    public:
        AnchorRectangle rect;

    protected:
        void ReadBody(int depth) override;
    };

    class ChildAnchor : public Record
    {
    public:
        AnchorRectangle rect;

    protected:
        void ReadBody(int depth) override;
    };

    class Shape : public Record
    {
    public:
        uint32_t shapeId = 0;
        bool fGroup = false, fChild = false, fPatriarch = false, fDeleted = false, fOleShape = false,
             fHaveMaster = false, fFlipH = false, fFlipV = false, fConnector = false, fHaveAnchor = false,
             fBackground = false, fHaveSpt = false;
        // The legacy shape type (its geometry) and its number; none and 0 for
        // a number without a type.
        std::unique_ptr<ShapeType> shapeType;
        int32_t shapeTypeNumber = 0;
        ~Shape() override;

    protected:
        void ReadBody(int depth) override;
    };

    class ShapeOptions : public Record
    {
    public:
        std::vector<std::shared_ptr<ODRAW::OfficeArtFOPTE>> options;
        std::map<int32_t, std::shared_ptr<ODRAW::OfficeArtFOPTE>> optionsById;

    protected:
        void ReadBody(int depth) override;
    };

    class OfficeArtClientTextbox : public Record
    {
    public:
        uint32_t textboxId = 0;

    protected:
        void ReadBody(int depth) override;
    };

    class ClientAnchor : public Record
    {
    public:
        int32_t value = 0;

    protected:
        void ReadBody(int depth) override;
    };

    class ClientData : public Record
    {
    public:
        int32_t value = 0;

    protected:
        void ReadBody(int depth) override;
    };

    class SplitMenuColorContainer : public Record
    {
    public:
        uint32_t colors[4] = {};

    protected:
        void ReadBody(int depth) override;
    };

    // A view of picture bytes inside the bytes a record was read from.
    struct PictureBytes
    {
        std::shared_ptr<const std::vector<uint8_t>> owner;
        const uint8_t* data = nullptr;
        size_t size = 0;
    };

    // The largest metafile a compressed picture record inflates to.
    constexpr uint64_t kMaxInflatedMetafile = 128ull << 20;

    class MetafilePictBlip : public Record
    {
    public:
        int32_t uncompressedSize = 0;
        int32_t boundsLeft = 0, boundsTop = 0, boundsRight = 0, boundsBottom = 0;
        int32_t sizeX = 0, sizeY = 0;
        int32_t savedSize = 0;
        uint8_t compression = 0xFE;
        bool filterIsOne = false;
        PictureBytes raw;
        std::wstring extension = L".emf";

        // The metafile bytes: inflated (never more than the stated size, what
        // the stored bytes can inflate to, nor kMaxInflatedMetafile) for
        // compression 0, the stored bytes (at most
        // savedSize) for 0xFE, nothing otherwise.
        std::vector<uint8_t> Decompress() const;
        // For WMF the 22-byte placeable header built from the bounds, then
        // the metafile; for EMF and PICT the metafile alone.
        std::vector<uint8_t> PictureData() const;

    protected:
        void ReadBody(int depth) override;
    };

    class BitmapBlip : public Record
    {
    public:
        PictureBytes data;

    protected:
        void ReadBody(int depth) override;
    };

    class BlipStoreEntry : public Record
    {
    public:
        uint8_t btWin32 = 0;
        uint8_t btMacOS = 0;
        uint16_t tag = 0;
        uint32_t refCount = 0;
        uint32_t delayOffset = 0;  // foDelay
        uint8_t usage = 0;
        uint8_t nameLength = 0;
        std::unique_ptr<Record> blip;

    protected:
        void ReadBody(int depth) override;
    };

    // The WMF placeable header (22 bytes) of a picture of the given bounds.
    std::vector<uint8_t> PlaceableMetafileHeader(int16_t left, int16_t top, int16_t right, int16_t bottom);

    // The drawing data of the document: the drawing group and the drawings
    // of the main document and of the header stories.
    class OfficeArtContent
    {
    public:
        OfficeArtContent(const FileInformationBlock& fib, StorageStream* tableStream);

        // The shape container (or a group's own shape container) of a shape
        // id at the first level of a drawing's first group.
        ShapeContainer* FindShapeContainer(uint32_t shapeId) const;
        // The picture store entries, in file order (empty without a store).
        std::vector<BlipStoreEntry*> BlipStore() const;

        // The running shape counter of the VML writers (the drawings' last
        // shape id; 1024 without drawings).
        int32_t lastShapeId = 1024;
        ShapeContainer* backgroundShape = nullptr;
        std::unique_ptr<Record> drawingGroup;
        std::vector<std::pair<uint8_t, std::unique_ptr<DrawingContainer>>> drawings;

    private:
        std::map<uint32_t, ShapeContainer*> m_shapesById;
    };
}
