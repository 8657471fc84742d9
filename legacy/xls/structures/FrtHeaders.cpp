#include "legacy/xls/structures/FrtHeaders.h"

namespace XLS
{
    void FrtHeaderOld::Load(CFRecord& record)
    {
        record.Read(rt);
        record.Read(grbitFrt);
    }

    void FrtHeader::Load(CFRecord& record)
    {
        record.Read(rt);
        record.Read(grbitFrt);
        record.Skip(8);
    }

    void FrtRefHeader::Load(CFRecord& record)
    {
        record.Read(rt);
        record.Read(grbitFrt);
        ref8.Load(record);
    }

    void FrtRefHeaderNoGrbit::Load(CFRecord& record)
    {
        record.Read(rt);
        ref8.Load(record);
    }

    void BookExt_Conditional11::Load(CFRecord& record)
    {
        uint8_t flags = 0;
        record.Read(flags);
        fBuggedUserAboutSolution = flags & 0x01;
        fShowInkAnnotation = flags & 0x02;
    }

    void BookExt_Conditional12::Load(CFRecord& record)
    {
        uint8_t flags = 0;
        record.Read(flags);
        fPublishedBookItems = flags & 0x02;
        fShowPivotChartFilter = flags & 0x04;
    }
}
