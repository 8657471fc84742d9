#include "legacy/doc/drawing/Spa.h"

#include "legacy/doc/BinaryReader.h"

namespace DocFileFormat
{
    namespace
    {
        uint32_t ReadColor(VirtualStreamReader& reader)
        {
            const uint32_t r = reader.ReadByte(), g = reader.ReadByte(), b = reader.ReadByte();
            reader.ReadByte();
            return (r << 16) | (g << 8) | b;
        }
    }

    void DrawingPrimitive::ReadGeometry(VirtualStreamReader& reader)
    {
        xa = reader.ReadInt16();
        ya = reader.ReadInt16();
        dxa = reader.ReadInt16();
        dya = reader.ReadInt16();
    }

    void DrawingPrimitive::ReadLineBlock(VirtualStreamReader& reader)
    {
        lineColor = ReadColor(reader);
        lineWeight = reader.ReadInt16();
        lineStyle = reader.ReadInt16();
    }

    void DrawingPrimitive::ReadFillBlock(VirtualStreamReader& reader)
    {
        fillFore = ReadColor(reader);
        fillBack = ReadColor(reader);
        fillPattern = reader.ReadInt16();
    }

    void DrawingPrimitive::ReadShadowBlock(VirtualStreamReader& reader)
    {
        shadow = reader.ReadInt16();
        shadowX = reader.ReadInt16();
        shadowY = reader.ReadInt16();
    }

    void DrawingPrimitiveGroup::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        value = reader.ReadInt16();
    }

    void DrawingPrimitiveLine::ReadArrowheads(VirtualStreamReader& reader)
    {
        const uint16_t start = reader.ReadUInt16();
        const uint16_t end = reader.ReadUInt16();
        startArrowStyle = start & 3;
        startArrowWeight = (start >> 2) & 3;
        startArrowLength = (start >> 4) & 3;
        endArrowStyle = end & 3;
        endArrowWeight = (end >> 2) & 3;
        endArrowLength = (end >> 4) & 3;
    }

    void DrawingPrimitiveLine::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        xaStart = reader.ReadInt16();
        yaStart = reader.ReadInt16();
        xaEnd = reader.ReadInt16();
        yaEnd = reader.ReadInt16();
        ReadLineBlock(reader);
        ReadArrowheads(reader);
        ReadShadowBlock(reader);
    }

    void DrawingPrimitiveRect::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        ReadLineBlock(reader);
        ReadFillBlock(reader);
        ReadShadowBlock(reader);
        const uint16_t flags = reader.ReadUInt16();
        roundCorners = flags & 1;
        zaShape = (flags >> 1) & 7;
    }

    void DrawingPrimitiveElipse::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        ReadLineBlock(reader);
        ReadFillBlock(reader);
        ReadShadowBlock(reader);
    }

    void DrawingPrimitiveArc::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        ReadLineBlock(reader);
        ReadFillBlock(reader);
        ReadShadowBlock(reader);
        const uint16_t flags = reader.ReadUInt16();
        fLeft = (flags & 0xFF) != 0;
        fUp = (flags >> 8) != 0;
    }

    void DrawingPrimitivePolyline::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        ReadLineBlock(reader);
        ReadFillBlock(reader);
        ReadArrowheads(reader);
        ReadShadowBlock(reader);
        const uint16_t flags = reader.ReadUInt16();
        fPolygon = flags & 1;
        count = (flags >> 1) & 0x7F;
        xaStart = reader.ReadInt16();
        yaStart = reader.ReadInt16();
        xaEnd = reader.ReadInt16();
        yaEnd = reader.ReadInt16();
        for (int32_t i = 0; i < count; ++i)
        {
            const int16_t x = reader.ReadInt16();
            points.emplace_back(x, reader.ReadInt16());
        }
    }

    void DrawingPrimitiveCTextBox::ReadBody(VirtualStreamReader& reader)
    {
        ReadGeometry(reader);
        reader.ReadUInt16();
        dzaOffset = reader.ReadUInt16();
        dzaDescent = reader.ReadUInt16();
        dzaLength = reader.ReadUInt16();
        reader.ReadBytes(4, false);
        textBox = std::make_unique<DrawingPrimitiveTextBox>();
        textBox->ReadBody(reader);
        textBox->kind = 2;
        textBox->elementName = L"v:rect";
        reader.ReadBytes(4, false);
        polyline = std::make_unique<DrawingPrimitivePolyline>();
        polyline->ReadBody(reader);
        polyline->kind = 6;
        polyline->elementName = L"v:shape";
    }

    std::unique_ptr<DrawingPrimitive> DrawingPrimitive::Create(VirtualStreamReader& reader, int32_t bodyLength,
                                                               int32_t kind)
    {
        const uint64_t start = reader.GetPosition();
        std::unique_ptr<DrawingPrimitive> primitive;
        switch (kind)
        {
            case 0:
            case 8:
            {
                auto group = std::make_unique<DrawingPrimitiveGroup>();
                group->start = kind == 0;
                group->elementName = L"v:group";
                primitive = std::move(group);
                break;
            }
            case 1:
                primitive = std::make_unique<DrawingPrimitiveLine>();
                primitive->elementName = L"v:line";
                break;
            case 2:
                primitive = std::make_unique<DrawingPrimitiveTextBox>();
                primitive->elementName = L"v:rect";
                break;
            case 3:
                primitive = std::make_unique<DrawingPrimitiveRect>();
                primitive->elementName = L"v:rect";
                break;
            case 4:
                primitive = std::make_unique<DrawingPrimitiveElipse>();
                primitive->elementName = L"v:oval";
                break;
            case 5:
                primitive = std::make_unique<DrawingPrimitiveArc>();
                primitive->elementName = L"v:oval";
                break;
            case 6:
                primitive = std::make_unique<DrawingPrimitivePolyline>();
                primitive->elementName = L"v:shape";
                break;
            case 7:
                primitive = std::make_unique<DrawingPrimitiveCTextBox>();
                primitive->elementName = L"v:rect";
                break;
            default: primitive = std::make_unique<DrawingPrimitive>(); break;
        }
        primitive->ReadBody(reader);
        primitive->kind = static_cast<int16_t>(kind);
        const uint64_t read = reader.GetPosition() - start;
        if ((kind & 0xFFF7) != 0 && bodyLength > 0 && read < static_cast<uint64_t>(bodyLength))
            reader.Seek(static_cast<int32_t>(start + static_cast<uint64_t>(bodyLength)));
        return primitive;
    }
    std::unique_ptr<Spa> Spa::Read(VirtualStreamReader& reader, int32_t)
    {
        auto spa = std::make_unique<Spa>();
        if (reader.FormatGeneration() == 0)
        {
            spa->spid = reader.ReadInt32();
            spa->xaLeft = reader.ReadInt32();
            spa->yaTop = reader.ReadInt32();
            spa->xaRight = reader.ReadInt32();
            spa->yaBottom = reader.ReadInt32();
            const uint16_t flags = reader.ReadUInt16();
            spa->fHdr = flags & 1;
            spa->bx = (flags >> 1) & 3;
            spa->by = (flags >> 3) & 3;
            spa->wr = (flags >> 5) & 0xF;
            spa->wrk = (flags >> 9) & 0xF;
            spa->fRcaSimple = (flags >> 13) & 1;
            spa->fBelowText = (flags >> 14) & 1;
            spa->fAnchorLock = (flags >> 15) & 1;
            spa->cTxbx = reader.ReadInt32();
            return spa;
        }
        const uint32_t offset = reader.ReadUInt32();
        spa->cTxbx = reader.ReadUInt16();
        const uint32_t back = reader.GetPosition();
        if (offset < reader.GetSize())
        {
            reader.Seek(static_cast<int32_t>(offset));
            reader.ReadUInt16();
            const int16_t size = reader.ReadInt16();
            spa->bx = reader.ReadByte();
            spa->by = reader.ReadByte();
            reader.ReadUInt16();
            spa->fAnchorLock = reader.ReadUInt16() != 0;
            spa->ReadPrimitives(reader, size - 10);
        }
        reader.Seek(static_cast<int32_t>(back));
        return spa;
    }

    void Spa::ReadPrimitives(VirtualStreamReader& reader, int32_t length, int depth)
    {
        if (length <= 0 || depth > kMaxPrimitiveGroupDepth) return;
        const uint64_t start = reader.GetPosition();
        int64_t sum = 0;
        while (sum < length)
        {
            reader.Seek(static_cast<int32_t>(start + static_cast<uint64_t>(sum)));
            const int32_t kind = reader.ReadUInt16() & 0xFF;
            const int16_t size = reader.ReadInt16();
            if (size < 1 || sum + size > length)
            {
                reader.Seek(static_cast<int32_t>(start + static_cast<uint64_t>(sum)));
                return;
            }
            sum += size;
            primitives.items.push_back(DrawingPrimitive::Create(reader, size - 4, kind));
            if (kind == 0)
                ReadPrimitives(reader, size - 4, depth + 1);
            else if (kind == 8)
                return;
        }
    }
}
