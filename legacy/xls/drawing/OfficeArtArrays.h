#pragma once
// The value structures of complex shape properties: counted arrays of points,
// rectangles, path segments, guides, adjust handles, shade colours and fixed
// points, and the shape hyperlink. Each reads from a record buffer and from
// the Word reader's byte stream alike.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "legacy/xls/drawing/OfficeArtRecord.h"
#include "legacy/xls/structures/Attributes.h"
#include "legacy/xls/structures/Hyperlinks.h"

namespace ODRAW
{
    // The segment kinds of the legacy path model.
    enum class PathSegmentKind : int32_t
    {
        LineTo = 0,
        CurveTo = 1,
        MoveTo = 2,
        Close = 3,
        End = 4,
        NoFill = 8,
        NoLine = 9,
        AngleEllipseTo = 10,
        AngleEllipse = 11,
        Arc = 12,
        ArcTo = 13,
        ClockwiseArcTo = 14,
        ClockwiseArc = 15,
        EllipticalQuadrantX = 16,
        EllipticalQuadrantY = 17,
        QuadraticBezier = 18,
        FillColor = 20,
        LineColor = 21
    };

    class MSOPOINT : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSOPOINT, "MSOPOINT", XLS::StructureKind::ODRAW_MSOPOINT)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        // The array's element size decides the field width.
        void SetElementSize(uint16_t cbElem) { coordSize = cbElem == 0xFFF0 ? 2 : 4; }
        static constexpr uint64_t MinimumBytes(uint16_t cbElem) { return cbElem == 0xFFF0 ? 4 : 8; }

        int32_t x = 0;
        int32_t y = 0;
        int coordSize = 4;
    };

    class MSORECT : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSORECT, "MSORECT", XLS::StructureKind::ODRAW_MSORECT)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetElementSize(uint16_t cbElem) { coordSize = cbElem == 0xFFF0 ? 4 : 8; }
        static constexpr uint64_t MinimumBytes(uint16_t cbElem) { return cbElem == 0xFFF0 ? 8 : 16; }

        int32_t left = 0, top = 0, right = 0, bottom = 0;
        int coordSize = 8;
    };

    class MSOPATHINFO : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSOPATHINFO, "MSOPATHINFO", XLS::StructureKind::ODRAW_MSOPATHINFO)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetElementSize(uint16_t cbElem) { sizeIndicator = cbElem == 0xFFF0 ? 2 : 4; }
        static constexpr uint64_t MinimumBytes(uint16_t) { return 2; }
        // Kind and count of a 16-bit segment word.
        void Decode(uint16_t value);
        // The path vertices a segment of the kind uses.
        static int32_t VertexCount(int32_t segmentKind, int32_t count);

        PathSegmentKind segmentKind = PathSegmentKind::LineTo;
        int32_t vertexCount = 0;
        int sizeIndicator = 4;
    };

    class MSOSG : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSOSG, "MSOSG", XLS::StructureKind::ODRAW_MSOSG)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetElementSize(uint16_t cbElem) { sizeIndicator = cbElem == 0xFFF0 ? 2 : 4; }
        static constexpr uint64_t MinimumBytes(uint16_t) { return 8; }
        void SetFlags(uint16_t word);

        uint16_t sgf = 0;
        uint8_t fCalculatedParam3 = 0;
        uint8_t fCalculatedParam2 = 0;
        uint8_t fCalculatedParam1 = 0;
        int16_t param1 = 0, param2 = 0, param3 = 0;
        int sizeIndicator = 4;
    };

    class ADJH : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ADJH, "ADJH", XLS::StructureKind::ODRAW_ADJH)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetElementSize(uint16_t size)
        {
            arrayElementSize = size;
            cbElem = size;
        }
        static constexpr uint64_t MinimumBytes(uint16_t) { return 8; }

        int32_t cbElem = 0;
        uint16_t arrayElementSize = 0;
        bool fahInverseX = false, fahInverseY = false, fahSwitchPosition = false, fahPolar = false, fahPin = false,
             fahUnused = false, fahxMin = false, fahxMax = false, fahyMin = false, fahyMax = false, fahxRange = false,
             fahyRange = false, fahPolarPin = false;
        int32_t apX = 0, apY = 0, xRange = 0, yRange = 0, xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    private:
        void SetFlags(uint32_t flags);
    };

    class MSOSHADECOLOR : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSOSHADECOLOR, "MSOSHADECOLOR", XLS::StructureKind::ODRAW_MSOSHADECOLOR)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetElementSize(uint16_t cbElem) { sizeMode = cbElem == 0xFFF0 ? 2 : 0; }
        static constexpr uint64_t MinimumBytes(uint16_t) { return 8; }

        uint16_t sizeMode = 0;
        OfficeArtCOLORREF color;
        OSHARED::FixedPoint positionFixed;
        double position = 0.0;
    };

    // A counted array of T: nElems, nElemsAlloc, cbElem (0xFFF0 selects the
    // short element form), then the elements.
    template<class T>
    class IMsoArray : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(IMsoArray, "IMsoArray", XLS::StructureKind::ODRAW_IMsoArray)

        void Load(XLS::CFRecord& record) override
        {
            uint16_t nElems = 0, cbElem = 0;
            record.Read(nElems);
            record.Skip(2);
            record.Read(cbElem);
            // Every element is read into one working element, so a field cut
            // off keeps the previous element's value; the count never reads
            // more elements than the bytes left can hold.
            T working;
            for (uint16_t i = 0; i < nElems && record.Fits(MinimumBytes(cbElem)); ++i)
            {
                SetElementSize(working, cbElem);
                working.Load(record);
                elements.push_back(working);
            }
        }

        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;

        std::vector<T> elements;
        int32_t dataSize = 0;

    private:
        static uint64_t MinimumBytes(uint16_t cbElem)
        {
            if constexpr (std::is_same_v<T, OSHARED::FixedPoint>)
                return 4;
            else
                return T::MinimumBytes(cbElem);
        }
        static void SetElementSize(T& element, uint16_t cbElem)
        {
            if constexpr (!std::is_same_v<T, OSHARED::FixedPoint>) element.SetElementSize(cbElem);
        }
    };

    // The value of the shape hyperlink property.
    class IHlink : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(IHlink, "IHlink", XLS::StructureKind::ODRAW_IHlink)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;

        uint8_t clsid[16] = {};
        OSHARED::HyperlinkObject hyperlink;
    };
}
