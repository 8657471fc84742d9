#include "legacy/xls/structures/Attributes.h"

#include "legacy/doc/IBinaryReader.h"

namespace OSHARED
{
    void FixedPoint::Load(XLS::CFRecord& record)
    {
        record.Read(fraction);
        record.Read(integral);
        value = integral + fraction / 65536.0;
    }

    void FixedPoint::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        fraction = reader->ReadUInt16();
        integral = reader->ReadInt16();
        value = integral + fraction / 65536.0;
    }
}
