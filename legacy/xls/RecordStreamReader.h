#pragma once
// Turns a workbook stream into records on demand. Records read ahead wait in
// a cache; Continue records are glued to the record they continue while both
// are in the cache; records whose type has no name and the records that open
// and close future-record blocks never reach the grammar.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/CFRecord.h"
#include "legacy/xls/CFStream.h"

namespace XLS
{
    class RecordStreamReader
    {
    public:
        static constexpr uint16_t kAnyType = 0xFFFF;

        RecordStreamReader(CFStreamPtr stream, GlobalWorkbookInfoPtr info);

        // Reads records until the cache holds count (or the stream ends),
        // glues Continue records, and returns the cache size.
        size_t ReadAhead(size_t count);
        // The next record when it has the type (0xFFFF: any type), else empty;
        // a mandatory request that finds another type is logged.
        CFRecordPtr GetNextRecord(uint16_t type, bool mandatory);
        // True when a record of the type (0xFFFF: any record) is among the
        // records read ahead, after reading ahead at least count.
        bool CheckNextRecord(uint16_t type, size_t count);
        CFRecordPtr PeekNextRecord();
        // 0 when no record is left.
        uint16_t NextRecordType();
        // Drops records until an EOF record is next (it stays); true.
        bool SeekToEOF();
        // Drops the next record with a log line.
        void SkipRecord();
        const GlobalWorkbookInfoPtr& GetWorkbookInfo() const noexcept { return m_info; }

        // Counts every record taken out of the cache (handed out, dropped or
        // glued), so callers can tell whether a read consumed anything.
        uint64_t ConsumedCount() const noexcept { return m_consumed; }

        // Nesting of union reads under this reader, for the depth limit.
        int depth = 0;

    private:
        void ReadOne();
        void GlueContinues(size_t from);
        void GlueDrawingGroups();
        void PopFront();
        // Keeps a record that left the cache for reuse once no one else holds it.
        void KeepSpare(CFRecordPtr record);

        CFStreamPtr m_stream;
        std::deque<CFRecordPtr> m_cache;
        GlobalWorkbookInfoPtr m_info;
        // Types whose names are the skip names: "StartBlock", "EndBlock",
        // "ChartFrtInfo", "FrtWrapper".
        std::vector<std::string> m_skipNames;
        std::vector<uint16_t> m_skipTypes;
        uint64_t m_consumed = 0;
        // Records handed out or dropped, reused by ReadOne once they are held
        // nowhere else: most consumers drop a record before asking for the
        // next, so the walk makes no allocation per record.
        static constexpr size_t kSpares = 4;
        CFRecordPtr m_spares[kSpares];
        size_t m_nextSpare = 0;
    };
}
