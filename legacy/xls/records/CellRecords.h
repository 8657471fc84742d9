#pragma once
// Records of the cell table: cell positions, multi-RK cells, the row-block
// index records, label ranges, the data table and the default row height.
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/References.h"
#include "legacy/xls/structures/Strings.h"

namespace XLS
{
    class Blank : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Blank)
        void ParseFields(CFRecord&) override {}
        CellRef GetCellRef() const { return cell.GetCellRef(); }
        Cell cell;
    };

    class Formula : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Formula)
        void ParseFields(CFRecord&) override {}
        // The cell's row and column, both relative, no name.
        CellRef GetCellRef() const { return cell.GetCellRef(); }
        Cell cell;
    };

    class Label : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Label)
        void ParseFields(CFRecord&) override {}
        Cell cell;
        XLUnicodeString_T<uint16_t, 2, 0> st;
        GlobalWorkbookInfoPtr global_info;
        // The text's position among the workbook's strings; set by the reader.
        int32_t isst = -1;
    };

    class MulRk : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(MulRk)
        void ParseFields(CFRecord& record) override;
        GlobalWorkbookInfoPtr global_info;
        uint16_t colFirst = 0;
        uint16_t colLast = 0;
        uint16_t rw = 0;
        std::vector<std::shared_ptr<RkRec>> rgrkrec;
        std::vector<std::shared_ptr<Cell>> cells;
    };

    class DBCell : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DBCell)
        void ParseFields(CFRecord& record) override;
        ForwardOnlyParam<uint32_t> dbRtrw;
        std::vector<std::shared_ptr<FileOffset>> rgdb;
        BackwardOnlyParam<uint32_t> num_pointers;
    };

    class Index : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Index)
        void ParseFields(CFRecord& record) override;
        BackwardOnlyParam<uint32_t> rwMic;
        BackwardOnlyParam<uint32_t> rwMac;
        ForwardOnlyParam<uint32_t> ibXF;
        BackwardOnlyParam<uint32_t> num_pointers;
        std::vector<std::shared_ptr<FilePointer>> rgibRw;
    };

    class LRng : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(LRng)
        void ParseFields(CFRecord& record) override;
        uint16_t crefRw = 0;
        std::vector<std::shared_ptr<Ref8U>> refRow;
        uint16_t crefCol = 0;
        std::vector<std::shared_ptr<Ref8U>> refCol;
    };

    class Table : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Table)
        void ParseFields(CFRecord&) override {}
        Ref ref;
        std::wstring r1;
        std::wstring r2;
    };

    class DefaultRowHeight : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DefaultRowHeight)
        void ParseFields(CFRecord&) override {}
        bool fUnsynced = false;
        bool fDyZero = false;
        bool fExAsc = false;
        bool fExDsc = false;
        int16_t miyRw = -1;
    };
}
