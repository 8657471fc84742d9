#pragma once
// The records that carry OfficeArt drawings: a sheet's drawing, cut into
// MsoDrawing pieces that are joined until the container is complete, and the
// workbook's drawing group.
#include "legacy/xls/drawing/OfficeArtRecord.h"
#include "legacy/xls/records/Records.h"

namespace XLS
{
    class MsoDrawing : public BiffRecordSplit
    {
    public:
        // isChart: the drawing of a chart sheet (client anchors of charts).
        explicit MsoDrawing(bool isChart = false) : rgChildRec(isChart ? ODRAW::CLIENT_CHART : ODRAW::CLIENT_SHEET) {}
        XLS_RECORD_IDENTITY(MsoDrawing)
        // A piece that starts a drawing container loads it whole; any other
        // OfficeArt piece adds its records to the container read so far.
        void ParseFields(CFRecord& record) override;
        // At least 8 bytes that are an OfficeArt header of type 0xF002 (the
        // header is read).
        bool BeginsNewData(CFRecord& record) override;
        // The joined data is one whole drawing container.
        bool IsDataComplete(CFRecord& joinedRecord) override;
        // Appends the data of the record's Continue records to it.
        void MergeContinues(CFRecord& record) override;

        ODRAW::OfficeArtDgContainer rgChildRec;
        bool isReady = false;
    };

    class MsoDrawingGroup : public BiffRecordContinued
    {
    public:
        explicit MsoDrawingGroup(bool isChart = false) : rgChildRec(isChart ? ODRAW::CLIENT_CHART : ODRAW::CLIENT_SHEET)
        {
        }
        XLS_RECORD_IDENTITY(MsoDrawingGroup)
        void ParseFields(CFRecord& record) override;

        ODRAW::OfficeArtDggContainer rgChildRec;
    };
}
