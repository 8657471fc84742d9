#pragma once
// Shape anchors: the FSPA of Word 97 and later, which names an OfficeArt
// shape and gives its rectangle, and the drawn-object entry of Word 6/95 and
// Word 2, which points to a flat list of drawing primitives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/IVisitable.h"

namespace DocFileFormat
{
    class VirtualStreamReader;

    class DrawingPrimitive
    {
    public:
        virtual ~DrawingPrimitive() = default;
        // A new primitive of the class of the kind, its body read.
        static std::unique_ptr<DrawingPrimitive> Create(VirtualStreamReader& reader, int32_t bodyLength, int32_t kind);

        int16_t kind = 0;
        int16_t xa = 0, ya = 0, dxa = 0, dya = 0;
        uint32_t lineColor = 0;  // 0xRRGGBB
        int16_t lineWeight = 0, lineStyle = 0;
        uint32_t fillFore = 0, fillBack = 0;
        int16_t fillPattern = 0;
        int16_t shadow = 0, shadowX = 0, shadowY = 0;
        std::wstring elementName;

        // The body of the primitive's kind, the geometry first.
        virtual void ReadBody(VirtualStreamReader& reader) { ReadGeometry(reader); }
        void ReadGeometry(VirtualStreamReader& reader);
        void ReadLineBlock(VirtualStreamReader& reader);
        void ReadFillBlock(VirtualStreamReader& reader);
        void ReadShadowBlock(VirtualStreamReader& reader);
    };

    class DrawingPrimitiveGroup : public DrawingPrimitive
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
        bool start = true;
        int16_t value = 0;
    };

    class DrawingPrimitiveLine : public DrawingPrimitive
    {
    public:
        int16_t xaStart = 0, yaStart = 0, xaEnd = 0, yaEnd = 0;
        int32_t startArrowStyle = 0, startArrowWeight = 0, startArrowLength = 0;
        int32_t endArrowStyle = 0, endArrowWeight = 0, endArrowLength = 0;
        void ReadBody(VirtualStreamReader& reader) override;
        void ReadArrowheads(VirtualStreamReader& reader);
    };

    class DrawingPrimitiveRect : public DrawingPrimitive
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
        bool roundCorners = false;
        int32_t zaShape = 0;
    };

    class DrawingPrimitiveTextBox : public DrawingPrimitiveRect
    {
    };

    class DrawingPrimitiveElipse : public DrawingPrimitive
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
    };

    class DrawingPrimitiveArc : public DrawingPrimitive
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
        bool fLeft = false, fUp = false;
    };

    class DrawingPrimitivePolyline : public DrawingPrimitiveLine
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
        bool fPolygon = false;
        int32_t count = 0;
        std::vector<std::pair<int16_t, int16_t>> points;
    };

    class DrawingPrimitiveCTextBox : public DrawingPrimitive
    {
    public:
        void ReadBody(VirtualStreamReader& reader) override;
        uint16_t dzaOffset = 0, dzaDescent = 0, dzaLength = 0;
        std::unique_ptr<DrawingPrimitiveTextBox> textBox;
        std::unique_ptr<DrawingPrimitivePolyline> polyline;
    };

    // The flat list of one drawn object, group starts and ends included.
    class DrawingPrimitives : public IVisitable
    {
    public:
        std::vector<std::unique_ptr<DrawingPrimitive>> items;
    };

    // Group nesting of drawn objects read no deeper than this.
    constexpr int kMaxPrimitiveGroupDepth = 16;

    class Spa
    {
    public:
        // One plex element: the 26-byte FSPA (generation 0), or the 6-byte
        // drawn-object entry whose primitives are read from its offset.
        static std::unique_ptr<Spa> Read(VirtualStreamReader& reader, int32_t length);
        // Appends the primitives of length bytes from the reader's position.
        void ReadPrimitives(VirtualStreamReader& reader, int32_t length, int depth = 0);

        int32_t spid = 0;
        int32_t xaLeft = 0, yaTop = 0, xaRight = 0, yaBottom = 0;
        bool fHdr = false;
        int32_t bx = 0, by = 0;
        uint16_t wr = 0, wrk = 0;
        bool fRcaSimple = false, fBelowText = false, fAnchorLock = false;
        int32_t cTxbx = 0;
        DrawingPrimitives primitives;
    };
}
