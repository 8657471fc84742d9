#include "legacy/doc/drawing/OfficeArtRecords.h"

#include <algorithm>
#include <typeinfo>

#include "legacy/doc/ShapeType.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/OfficeUtils.h"

namespace DocFileFormat
{
    namespace
    {
        // A ZeroFill cursor over a record's body.
        NSBinary::CByteCursor BodyCursor(const uint8_t* body, uint32_t length)
        {
            return NSBinary::CByteCursor(body, length, NSBinary::ReadPolicy::ZeroFill);
        }

        std::unique_ptr<Record> CreateRecord(uint16_t type)
        {
            switch (type)
            {
                case 0xF000: return std::make_unique<DrawingGroup>();
                case 0xF001: return std::make_unique<BlipStoreContainer>();
                case 0xF002: return std::make_unique<DrawingContainer>();
                case 0xF003: return std::make_unique<GroupContainer>();
                case 0xF004: return std::make_unique<ShapeContainer>();
                case 0xF006: return std::make_unique<DrawingGroupRecord>();
                case 0xF007: return std::make_unique<BlipStoreEntry>();
                case 0xF008: return std::make_unique<DrawingRecord>();
                case 0xF009: return std::make_unique<GroupShapeRecord>();
                case 0xF00A: return std::make_unique<Shape>();
                case 0xF00B:
                case 0xF121:
                case 0xF122: return std::make_unique<ShapeOptions>();
                case 0xF00D: return std::make_unique<OfficeArtClientTextbox>();
                case 0xF00F: return std::make_unique<ChildAnchor>();
                case 0xF010: return std::make_unique<ClientAnchor>();
                case 0xF011: return std::make_unique<ClientData>();
                case 0xF01A:
                case 0xF01B:
                case 0xF01C: return std::make_unique<MetafilePictBlip>();
                case 0xF01D:
                case 0xF01E:
                case 0xF01F:
                case 0xF020:
                case 0xF021:
                case 0xF029:
                case 0xF02A: return std::make_unique<BitmapBlip>();
                case 0xF118: return std::make_unique<OfficeArtFRITContainer>();
                case 0xF11E: return std::make_unique<SplitMenuColorContainer>();
                default: return nullptr;
            }
        }

        void ReadRectangle(const uint8_t* body, uint32_t length, AnchorRectangle& rect)
        {
            NSBinary::CByteCursor c = BodyCursor(body, length);
            rect.left = c.ReadLE<int32_t>();
            rect.top = c.ReadLE<int32_t>();
            rect.right = c.ReadLE<int32_t>();
            rect.bottom = c.ReadLE<int32_t>();
        }
    }

    std::unique_ptr<Record> ReadRecord(const RecordSource& source, uint64_t& position, uint32_t index, int depth)
    {
        if (!source.data || position + 8 > source.size)
        {
            position += 8;
            return nullptr;
        }
        NSBinary::CByteCursor header(source.data + position, 8);
        const uint16_t word = header.ReadLE<uint16_t>();
        const uint16_t type = header.ReadLE<uint16_t>();
        const uint32_t length = header.ReadLE<uint32_t>();
        position += 8;
        if (type == 0x01F6 || depth > kMaxRecordDepth) return nullptr;
        std::unique_ptr<Record> record = CreateRecord(type);
        if (!record) return nullptr;
        record->typeCode = type;
        record->version = word & 0xF;
        record->instance = word >> 4;
        const uint64_t remaining = source.size - position;
        record->length = static_cast<uint32_t>(std::min<uint64_t>(length, remaining));
        record->owner = source.owner;
        record->body = source.data + position;
        record->index = index;
        position += record->length;
        record->ReadBody(depth);
        return record;
    }

    std::unique_ptr<Record> ReadRecord(VirtualStreamReader& reader, uint32_t index)
    {
        const std::shared_ptr<const std::vector<uint8_t>>& bytes = reader.SharedBytes();
        if (!bytes) return nullptr;
        RecordSource source{bytes, bytes->data(), bytes->size()};
        uint64_t position = reader.GetPosition();
        std::unique_ptr<Record> record = ReadRecord(source, position, index, 0);
        reader.Seek(static_cast<int32_t>(std::min<uint64_t>(position, INT32_MAX)));
        return record;
    }

    // ---- containers ---------------------------------------------------------------

    void RegularContainer::ReadBody(int depth)
    {
        const RecordSource source = BodySource();
        uint64_t position = 0;
        uint32_t childIndex = 0;
        while (position < length)
        {
            std::unique_ptr<Record> child = ReadRecord(source, position, childIndex, depth + 1);
            if (!child) break;  // an unlisted record ends the list
            child->parent = this;
            children.push_back(std::move(child));
            ++childIndex;
        }
    }

    void GroupContainer::ReadBody(int depth)
    {
        RegularContainer::ReadBody(depth);
        for (size_t i = 0; i < children.size(); ++i)
        {
            if (auto* group = dynamic_cast<GroupContainer*>(children[i].get()))
                group->Index = static_cast<uint32_t>(i);
            else if (auto* shape = dynamic_cast<ShapeContainer*>(children[i].get()))
                shape->Index = static_cast<uint32_t>(i);
        }
    }

    void ShapeContainer::ReadBody(int depth)
    {
        RegularContainer::ReadBody(depth);
        for (const std::unique_ptr<Record>& child : children)
        {
            const Shape* shape = dynamic_cast<const Shape*>(child.get());
            if (!shape) continue;
            isBackground = shape->fBackground;
            isOleShape = shape->fOleShape;
            if (shape->shapeTypeNumber != 0)
                ShapeTypeNumber = shape->shapeTypeNumber;
            else
                for (const std::unique_ptr<Record>& other : children)
                    if (const auto* options = dynamic_cast<const ShapeOptions*>(other.get()))
                        if (options->optionsById.count(0x0104)) ShapeTypeNumber = 75;
        }
    }

    std::shared_ptr<ODRAW::OfficeArtFOPTE> ShapeContainer::FindOption(int32_t propertyId) const
    {
        std::shared_ptr<ODRAW::OfficeArtFOPTE> found;
        for (const std::unique_ptr<Record>& child : children)
            if (const auto* options = dynamic_cast<const ShapeOptions*>(child.get()))
            {
                const auto it = options->optionsById.find(propertyId);
                if (it != options->optionsById.end()) found = it->second;
            }
        return found;
    }

    std::vector<std::shared_ptr<ODRAW::OfficeArtFOPTE>> ShapeContainer::CollectOptions() const
    {
        std::vector<std::shared_ptr<ODRAW::OfficeArtFOPTE>> all;
        for (const std::unique_ptr<Record>& child : children)
            if (const auto* options = dynamic_cast<const ShapeOptions*>(child.get()))
                all.insert(all.end(), options->options.begin(), options->options.end());
        return all;
    }

    Shape* ShapeContainer::FirstShape() const
    {
        for (const std::unique_ptr<Record>& child : children)
            if (auto* shape = dynamic_cast<Shape*>(child.get())) return shape;
        return nullptr;
    }

    // ---- atoms ----------------------------------------------------------------------

    void DrawingGroupRecord::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        maxShapeId = c.ReadLE<uint32_t>();
        const uint32_t word = c.ReadLE<uint32_t>();
        clusterCount = word > 0 ? word - 1 : 0;
        savedShapeCount = c.ReadLE<uint32_t>();
        savedDrawingCount = c.ReadLE<uint32_t>();
        for (uint32_t i = 0; i < clusterCount && c.Has(8); ++i)
        {
            const uint32_t drawing = c.ReadLE<uint32_t>();
            clusters.emplace_back(drawing, c.ReadLE<uint32_t>());
        }
    }

    void DrawingRecord::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        shapeCount = c.ReadLE<uint32_t>();
        lastShapeId = c.ReadLE<int32_t>();
    }

    void GroupShapeRecord::ReadBody(int) { ReadRectangle(body, length, rect); }

    void ChildAnchor::ReadBody(int) { ReadRectangle(body, length, rect); }

    Shape::~Shape() = default;

    void Shape::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        shapeId = c.ReadLE<uint32_t>();
        const uint32_t flags = c.ReadLE<uint32_t>();
        bool* bits[] = {&fGroup, &fChild, &fPatriarch, &fDeleted,    &fOleShape,   &fHaveMaster,
                        &fFlipH, &fFlipV, &fConnector, &fHaveAnchor, &fBackground, &fHaveSpt};
        for (size_t i = 0; i < 12; ++i)
            *bits[i] = (flags >> i) & 1;
        if (instance != 0 || !fHaveSpt) shapeType = NewShapeType(instance);
        if (shapeType) shapeTypeNumber = instance;
    }

    void ShapeOptions::ReadBody(int)
    {
        MemoryStream reader = BodyReader();
        const uint32_t count = static_cast<uint32_t>(instance);
        for (uint32_t i = 0; i < count; ++i)
        {
            std::shared_ptr<ODRAW::OfficeArtFOPTE> entry = ODRAW::OfficeArtFOPTE::LoadNewFromStream(&reader);
            if (entry) options.push_back(entry);
        }
        for (const std::shared_ptr<ODRAW::OfficeArtFOPTE>& entry : options)
        {
            if (entry->fComplex && entry->op > 0) entry->LoadComplexFromStream(&reader);
            optionsById.emplace(entry->opid, entry);
        }
    }

    void OfficeArtClientTextbox::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        c.Skip(2);
        textboxId = c.ReadLE<uint16_t>();
    }

    void ClientAnchor::ReadBody(int) { value = BodyCursor(body, length).ReadLE<int32_t>(); }

    void ClientData::ReadBody(int) { value = BodyCursor(body, length).ReadLE<int32_t>(); }

    void SplitMenuColorContainer::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        for (uint32_t& color : colors)
            color = c.ReadLE<uint32_t>();
    }

    // ---- pictures -------------------------------------------------------------------------

    std::vector<uint8_t> PlaceableMetafileHeader(int16_t left, int16_t top, int16_t right, int16_t bottom)
    {
        std::vector<uint8_t> h(22, 0);
        auto put16 = [&](size_t at, uint16_t v)
        {
            h[at] = static_cast<uint8_t>(v);
            h[at + 1] = static_cast<uint8_t>(v >> 8);
        };
        put16(0, 0xCDD7);
        put16(2, 0x9AC6);
        put16(6, static_cast<uint16_t>(left));
        put16(8, static_cast<uint16_t>(top));
        put16(10, static_cast<uint16_t>(right));
        put16(12, static_cast<uint16_t>(bottom));
        put16(14, 1440);
        uint16_t checksum = 0;
        for (size_t i = 0; i < 20; i += 2)
            checksum ^= static_cast<uint16_t>(h[i] | (h[i + 1] << 8));
        put16(20, checksum);
        return h;
    }

    void MetafilePictBlip::ReadBody(int)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        c.Skip(16);
        if (instance == 0x217 || instance == 0x3D5 || instance == 0x543) c.Skip(16);
        uncompressedSize = c.ReadLE<int32_t>();
        const int32_t w1 = c.ReadLE<int32_t>(), w2 = c.ReadLE<int32_t>(), w3 = c.ReadLE<int32_t>(),
                      w4 = c.ReadLE<int32_t>();
        boundsLeft = w1;
        boundsTop = w2;
        boundsRight = static_cast<int32_t>(static_cast<uint32_t>(w1) + static_cast<uint32_t>(w3));
        boundsBottom = static_cast<int32_t>(static_cast<uint32_t>(w2) + static_cast<uint32_t>(w4));
        sizeX = c.ReadLE<int32_t>();
        sizeY = c.ReadLE<int32_t>();
        savedSize = c.ReadLE<int32_t>();
        compression = c.ReadLE<uint8_t>();
        filterIsOne = c.ReadLE<uint8_t>() == 1;
        const uint64_t at = std::min<uint64_t>(c.Position(), length);
        raw = PictureBytes{owner, body + at, static_cast<size_t>(length - at)};
        if (typeCode == 0xF01B)
            extension = L".wmf";
        else if (typeCode == 0xF01C)
            extension = L".pcz";
    }

    std::vector<uint8_t> MetafilePictBlip::Decompress() const
    {
        std::vector<uint8_t> out;
        if (compression == 0)
        {
            const uint64_t wanted = uncompressedSize > 0 ? static_cast<uint64_t>(uncompressedSize) : 0;
            const size_t stored = static_cast<size_t>(
                std::min<uint64_t>(raw.size, savedSize > 0 ? static_cast<uint64_t>(savedSize) : raw.size));
            // Deflate makes at most 1032 bytes of each byte it stores: a
            // stated size beyond that is no reason to allocate it.
            const uint64_t possible = static_cast<uint64_t>(stored) * 1032 + 64;
            const size_t capacity = static_cast<size_t>(std::min<uint64_t>({wanted, possible, kMaxInflatedMetafile}));
            if (capacity == 0 || stored == 0) return out;
            out.resize(capacity);
            size_t produced = 0;
            (void)NSZip::Decompress(raw.data, stored, out.data(), capacity, produced);  // what inflated counts
            out.resize(produced);
        }
        else if (compression == 0xFE)
        {
            const size_t n =
                static_cast<size_t>(std::min<uint64_t>(raw.size, savedSize > 0 ? static_cast<uint64_t>(savedSize) : 0));
            out.assign(raw.data, raw.data + n);
        }
        return out;
    }

    std::vector<uint8_t> MetafilePictBlip::PictureData() const
    {
        std::vector<uint8_t> metafile = Decompress();
        if (typeCode != 0xF01B) return metafile;
        std::vector<uint8_t> data =
            PlaceableMetafileHeader(static_cast<int16_t>(boundsLeft), static_cast<int16_t>(boundsTop),
                                    static_cast<int16_t>(boundsRight), static_cast<int16_t>(boundsBottom));
        data.insert(data.end(), metafile.begin(), metafile.end());
        return data;
    }

    void BitmapBlip::ReadBody(int)
    {
        const bool secondUid =
            instance == 0x46B || instance == 0x6E1 || instance == 0x6E3 || instance == 0x6E5 || instance == 0x7A9;
        const uint32_t skip = secondUid ? 33 : 17;
        if (length <= skip) return;
        data = PictureBytes{owner, body + skip, static_cast<size_t>(length - skip)};
    }

    void BlipStoreEntry::ReadBody(int depth)
    {
        NSBinary::CByteCursor c = BodyCursor(body, length);
        btWin32 = c.ReadLE<uint8_t>();
        btMacOS = c.ReadLE<uint8_t>();
        c.Skip(16);
        tag = c.ReadLE<uint16_t>();
        c.Skip(4);
        refCount = c.ReadLE<uint32_t>();
        delayOffset = c.ReadLE<uint32_t>();
        usage = c.ReadLE<uint8_t>();
        nameLength = c.ReadLE<uint8_t>();
        if (btWin32 != btMacOS) btWin32 = btMacOS = static_cast<uint8_t>(instance);
        if (length > 36)
        {
            uint64_t position = 36;
            blip = DocFileFormat::ReadRecord(BodySource(), position, 0, depth + 1);
        }
    }

    // ---- OfficeArtContent --------------------------------------------------------------------

    OfficeArtContent::OfficeArtContent(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (!tableStream) return;
        VirtualStreamReader reader(tableStream, 0, fib.formatGeneration);
        const std::shared_ptr<const std::vector<uint8_t>>& bytes = reader.SharedBytes();
        const uint64_t fc = static_cast<uint32_t>(fib.fcDggInfo);
        const uint64_t lcb = static_cast<uint32_t>(fib.lcbDggInfo);
        if (!bytes || fc > bytes->size() || lcb == 0) return;
        const RecordSource source{bytes, bytes->data(), bytes->size()};
        const uint64_t end = std::min<uint64_t>(fc + lcb, bytes->size());
        uint64_t position = fc;
        drawingGroup = ReadRecord(source, position, 0, 0);
        while (position < end)
        {
            const uint8_t kind = (*bytes)[static_cast<size_t>(position)];
            ++position;
            std::unique_ptr<Record> record = ReadRecord(source, position, 0, 0);
            auto* container = dynamic_cast<DrawingContainer*>(record.get());
            if (!container) break;
            record.release();
            std::unique_ptr<DrawingContainer> drawing(container);
            for (size_t i = 0; i < drawing->children.size(); ++i)
            {
                Record* child = drawing->children[i].get();
                if (auto* group = dynamic_cast<GroupContainer*>(child))
                    group->Index = static_cast<uint32_t>(i);
                else if (auto* shape = dynamic_cast<ShapeContainer*>(child))
                {
                    shape->Index = static_cast<uint32_t>(i);
                    if (const Shape* fsp = shape->FirstShape(); fsp && fsp->fBackground) backgroundShape = shape;
                }
                else if (auto* dg = dynamic_cast<DrawingRecord*>(child))
                    lastShapeId = dg->lastShapeId;
            }
            // The shapes of the drawing's first group, by shape id: shapes by
            // their own record, groups by the shape record of their own
            // container.
            if (auto* group = drawing->FirstChildOfClass<GroupContainer>())
                for (size_t i = 1; i < group->children.size(); ++i)
                {
                    Record* child = group->children[i].get();
                    ShapeContainer* target = nullptr;
                    if (auto* shape = dynamic_cast<ShapeContainer*>(child))
                        target = shape;
                    else if (auto* nested = dynamic_cast<GroupContainer*>(child); nested && !nested->children.empty())
                        target = dynamic_cast<ShapeContainer*>(nested->children[0].get());
                    if (!target) continue;
                    const Shape* fsp = nullptr;
                    if (target == child)
                        fsp =
                            target->children.empty() ? nullptr : dynamic_cast<const Shape*>(target->children[0].get());
                    else
                        fsp = target->children.size() > 1 ? dynamic_cast<const Shape*>(target->children[1].get())
                                                          : nullptr;
                    if (fsp) m_shapesById.emplace(fsp->shapeId, target);
                }
            drawings.emplace_back(kind, std::move(drawing));
        }
    }

    ShapeContainer* OfficeArtContent::FindShapeContainer(uint32_t shapeId) const
    {
        const auto it = m_shapesById.find(shapeId);
        return it == m_shapesById.end() ? nullptr : it->second;
    }

    std::vector<BlipStoreEntry*> OfficeArtContent::BlipStore() const
    {
        std::vector<BlipStoreEntry*> entries;
        const auto* group = dynamic_cast<const RegularContainer*>(drawingGroup.get());
        if (!group) return entries;
        const auto* store = group->FirstChildOfClass<BlipStoreContainer>();
        if (!store) return entries;
        for (const std::unique_ptr<Record>& child : store->children)
            if (auto* entry = dynamic_cast<BlipStoreEntry*>(child.get())) entries.push_back(entry);
        return entries;
    }
}
