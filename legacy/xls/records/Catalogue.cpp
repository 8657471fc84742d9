#include "legacy/xls/records/Catalogue.h"

#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/records/ExternalRecords.h"
#include "legacy/xls/records/FormatRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"

namespace XLS
{
    std::vector<BaseObjectPtr> MakeRecordPrototypes()
    {
        std::vector<BaseObjectPtr> records;
#define XLS_RECORD(cls, type, kind, base, form) records.push_back(std::make_shared<cls>());
#include "legacy/xls/records/Records.def"
#undef XLS_RECORD
        return records;
    }
}
