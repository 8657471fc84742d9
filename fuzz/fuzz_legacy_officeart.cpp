// OfficeArt records on hostile bytes: the bytes are read as a drawing group,
// a sheet drawing, a header/footer drawing and a chart drawing through record
// buffers, and as a shape property table through the Word reader's stream.
#include <cstdint>
#include <memory>
#include <vector>

#include "legacy/doc/BinaryReader.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "legacy/xls/records/DrawingRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto info = std::make_shared<XLS::GlobalWorkbookInfo>(1252, nullptr);
    if (size && (data[0] & 1)) info->version = 0x0500;
    auto load = [&](ODRAW::OfficeArtRecord& record)
    {
        XLS::CFRecord buffer(0x00EC, info);
        buffer.AppendRawData(data, size);
        record.Load(buffer);
    };
    {
        ODRAW::OfficeArtDggContainer group;
        load(group);
    }
    for (uint32_t kind : {0u, 1u, 2u, 7u})
    {
        ODRAW::OfficeArtDgContainer drawing(kind);
        load(drawing);
    }
    {
        XLS::CFRecord buffer(0x00EC, info);
        buffer.AppendRawData(data, size);
        XLS::MsoDrawing piece;
        piece.ParseFields(buffer);
    }
    {
        ODRAW::OfficeArtFOPT table;
        load(table);
    }
    {
        // The Word reader's procedure for a property table.
        std::vector<uint8_t> copy(data, data + size);
        DocFileFormat::MemoryStream stream(copy.data(), static_cast<uint32_t>(copy.size()));
        std::vector<ODRAW::OfficeArtFOPTEPtr> entries;
        for (int i = 0; i < 64 && stream.GetPosition() < stream.GetSize(); ++i)
            entries.push_back(ODRAW::OfficeArtFOPTE::LoadNewFromStream(&stream));
        for (const auto& entry : entries)
            if (entry->fComplex && entry->op > 0) entry->LoadComplexFromStream(&stream);
    }
    return 0;
}
