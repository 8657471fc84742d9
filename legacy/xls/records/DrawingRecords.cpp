#include "legacy/xls/records/DrawingRecords.h"

namespace XLS
{
    namespace
    {
        constexpr uint16_t kContinue = 0x003C;
    }

    void MsoDrawing::ParseFields(CFRecord& record)
    {
        ODRAW::OfficeArtRecordHeader header;
        if (!ODRAW::OfficeArtRecordHeader::Peek(record, header)) return;
        if (header.recType == 0xF002)
            rgChildRec.Load(record);
        else if ((header.recType & 0xF000) == 0xF000)
        {
            // A piece that goes on with a drawing whose container header came
            // earlier: its records join the same container.
            rgChildRec.globalInfo = record.GetWorkbookInfo();
            rgChildRec.rh.recLen = static_cast<uint32_t>(record.DataSize());
            rgChildRec.LoadFields(record);
        }
        else
            return;
        isReady = true;
    }

    bool MsoDrawing::BeginsNewData(CFRecord& record)
    {
        if (!record.Fits(8)) return false;
        ODRAW::OfficeArtRecordHeader header;
        header.Load(record);
        return header.recType == 0xF002;
    }

    bool MsoDrawing::IsDataComplete(CFRecord& joinedRecord) { return joinedRecord.HoldsWholeDrawing(); }

    void MsoDrawing::MergeContinues(CFRecord& record)
    {
        auto it = continues.find(kContinue);
        if (it == continues.end()) return;
        for (const CFRecordPtr& piece : it->second)
            record.AppendRecordData(piece);
        it->second.clear();
    }

    void MsoDrawingGroup::ParseFields(CFRecord& record)
    {
        auto it = continues.find(kContinue);
        if (it != continues.end())
        {
            for (const CFRecordPtr& piece : it->second)
                record.AppendRecordData(piece);
            it->second.clear();
        }
        rgChildRec.Load(record);
    }
}
