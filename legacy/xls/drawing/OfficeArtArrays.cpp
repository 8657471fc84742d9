#include "legacy/xls/drawing/OfficeArtArrays.h"

#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/StreamHelpers.h"

namespace ODRAW
{
    // ---- points and rectangles ----------------------------------------------------

    void MSOPOINT::Load(XLS::CFRecord& record)
    {
        if (coordSize == 2)
        {
            uint16_t v = 0;
            if (record.Read(v)) x = v;
            if (record.Read(v)) y = v;
        }
        else
        {
            record.Read(x);
            record.Read(y);
        }
    }

    void MSOPOINT::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        if (coordSize == 2)
        {
            x = reader->ReadUInt16();
            y = reader->ReadUInt16();
        }
        else
        {
            x = reader->ReadInt32();
            y = reader->ReadInt32();
        }
    }

    void MSORECT::Load(XLS::CFRecord& record)
    {
        int32_t* fields[] = {&left, &top, &right, &bottom};
        for (int32_t* field : fields)
        {
            if (coordSize == 4)
            {
                uint16_t v = 0;
                if (record.Read(v)) *field = v;
            }
            else
                record.Read(*field);
        }
    }

    void MSORECT::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        int32_t* fields[] = {&left, &top, &right, &bottom};
        for (int32_t* field : fields)
            *field = coordSize == 4 ? reader->ReadUInt16() : reader->ReadInt32();
    }

    // ---- path segments -------------------------------------------------------------

    int32_t MSOPATHINFO::VertexCount(int32_t kind, int32_t count)
    {
        switch (kind)
        {
            case 0:
            case 6:
            case 10:
            case 11:
            case 12:
            case 13:
            case 14:
            case 15:
            case 16:
            case 17:
            case 18: return count;
            case 2:
            case 5:
            case 20:
            case 21: return 1;
            case 3:
            case 4:
            case 8:
            case 9: return 0;
            default: return 3 * count;
        }
    }

    void MSOPATHINFO::Decode(uint16_t v)
    {
        int32_t kind;
        int32_t count;
        if (v > 0x9FFF)
        {
            const int escape = (v >> 8) & 0x1F;
            count = v & 0xFF;
            switch (escape)
            {
                case 1: kind = 10; break;
                case 2: kind = 11; break;
                case 3: kind = 13; break;
                case 4: kind = 12; break;
                case 5: kind = 14; break;
                case 6: kind = 15; break;
                case 7: kind = 16; break;
                case 8: kind = 17; break;
                case 9: kind = 18; break;
                case 10: kind = 8; break;
                case 11: kind = 9; break;
                case 21: kind = 20; break;
                case 22: kind = 21; break;
                case 0:
                case 12:
                case 16: kind = 0; break;
                default: kind = 1; break;
            }
        }
        else
        {
            kind = v >> 13;
            count = v & 0x1FFF;
        }
        segmentKind = static_cast<PathSegmentKind>(kind);
        vertexCount = VertexCount(kind, count);
    }

    void MSOPATHINFO::Load(XLS::CFRecord& record)
    {
        uint16_t v = 0;
        if (record.Read(v)) Decode(v);
    }

    void MSOPATHINFO::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (reader) Decode(reader->ReadUInt16());
    }

    // ---- guides and handles ----------------------------------------------------------

    void MSOSG::SetFlags(uint16_t word)
    {
        sgf = word & 0x1FFF;
        fCalculatedParam3 = static_cast<uint8_t>(word & 4);
        fCalculatedParam2 = static_cast<uint8_t>(word & 2);
        fCalculatedParam1 = static_cast<uint8_t>(word & 1);
    }

    void MSOSG::Load(XLS::CFRecord& record)
    {
        uint16_t word = 0;
        if (record.Read(word)) SetFlags(word);
        record.Read(param1);
        record.Read(param2);
        record.Read(param3);
    }

    void MSOSG::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        SetFlags(reader->ReadUInt16());
        param1 = reader->ReadInt16();
        param2 = reader->ReadInt16();
        param3 = reader->ReadInt16();
    }

    void ADJH::SetFlags(uint32_t flags)
    {
        fahInverseX = (flags >> 31) & 1;
        fahInverseY = (flags >> 30) & 1;
        fahSwitchPosition = (flags >> 29) & 1;
        fahPolar = (flags >> 28) & 1;
        fahPin = (flags >> 27) & 1;
        fahUnused = (flags >> 26) & 1;
        fahxMin = (flags >> 25) & 1;
        fahxMax = (flags >> 24) & 1;
        fahyMin = (flags >> 23) & 1;
        fahyMax = (flags >> 22) & 1;
        fahxRange = (flags >> 21) & 1;
        fahyRange = (flags >> 20) & 1;
        fahPolarPin = (flags >> 19) & 1;
    }

    void ADJH::Load(XLS::CFRecord& record)
    {
        cbElem = arrayElementSize;
        uint32_t flags = 0;
        if (record.Read(flags)) SetFlags(flags);
        cbElem -= 4;
        if (arrayElementSize == 8)
        {
            uint16_t v = 0;
            if (record.Read(v)) apX = v;
            if (record.Read(v)) apY = v;
            cbElem -= 4;
        }
        else
        {
            record.Read(apX);
            record.Read(apY);
            cbElem -= 8;
        }
        if (cbElem <= 0) return;
        if (fahxRange) record.Read(xRange);
        if (fahyRange) record.Read(yRange);
        if (fahxMin) record.Read(xMin);
        if (fahxMax) record.Read(xMax);
        if (fahyMin) record.Read(yMin);
        if (fahyMax) record.Read(yMax);
    }

    void ADJH::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        cbElem = arrayElementSize;
        SetFlags(reader->ReadUInt32());
        cbElem -= 4;
        if (arrayElementSize == 8)
        {
            apX = reader->ReadUInt16();
            apY = reader->ReadUInt16();
            cbElem -= 4;
        }
        else
        {
            apX = reader->ReadInt32();
            apY = reader->ReadInt32();
            cbElem -= 8;
        }
        if (cbElem <= 0) return;
        if (fahxRange) xRange = reader->ReadInt16();
        if (fahyRange) yRange = reader->ReadInt16();
        if (fahxMin) xMin = reader->ReadInt16();
        if (fahxMax) xMax = reader->ReadInt16();
        if (fahyMin) yMin = reader->ReadInt16();
        if (fahyMax) yMax = reader->ReadInt16();
    }

    // ---- shade colours -----------------------------------------------------------------

    void MSOSHADECOLOR::Load(XLS::CFRecord& record)
    {
        uint32_t stored = 0;
        record.Read(stored);
        positionFixed.Load(record);
        color = OfficeArtCOLORREF(stored);
        position = positionFixed.integral + positionFixed.fraction / 65536.0;
    }

    void MSOSHADECOLOR::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        color = OfficeArtCOLORREF(reader->ReadUInt32());
        positionFixed.LoadFromStream(reader);
        position = positionFixed.integral + positionFixed.fraction / 65536.0;
    }

    // ---- arrays ---------------------------------------------------------------------------

    template<class T>
    void IMsoArray<T>::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        const uint16_t nElems = reader->ReadUInt16();
        reader->ReadUInt16();
        const uint16_t cbElem = reader->ReadUInt16();
        T working;
        for (uint16_t i = 0; i < nElems && XLS::RemainingBytes(reader) >= MinimumBytes(cbElem); ++i)
        {
            SetElementSize(working, cbElem);
            working.LoadFromStream(reader);
            elements.push_back(working);
        }
    }

    template class IMsoArray<MSOPOINT>;
    template class IMsoArray<MSORECT>;
    template class IMsoArray<MSOPATHINFO>;
    template class IMsoArray<MSOSG>;
    template class IMsoArray<ADJH>;
    template class IMsoArray<MSOSHADECOLOR>;
    template class IMsoArray<OSHARED::FixedPoint>;

    // ---- hyperlink ------------------------------------------------------------------------

    void IHlink::Load(XLS::CFRecord& record)
    {
        record.ReadBytes(clsid, 16);
        hyperlink.Load(record);
    }

    void IHlink::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        XLS::ReadGuidBytes(reader, clsid);
        hyperlink.LoadFromStream(reader);
    }
}
