#pragma once
// The headers at the start of the records that later versions added to the
// format (future records), and the extension parts of BookExt.
#include <cstdint>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/References.h"

namespace XLS
{
    // Record type and flags (4 bytes).
    class FrtHeaderOld : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FrtHeaderOld, "FrtHeaderOld", StructureKind::XLS_FrtHeaderOld)
        void Load(CFRecord& record) override;
        uint16_t rt = 0;
        uint16_t grbitFrt = 0;
    };

    // Record type, flags and 8 reserved bytes (12 bytes).
    class FrtHeader : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FrtHeader, "FrtHeader", StructureKind::XLS_FrtHeader)
        void Load(CFRecord& record) override;
        uint16_t rt = 0;
        uint16_t grbitFrt = 0;
    };

    // Record type, flags and the range the record applies to (12 bytes).
    class FrtRefHeader : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FrtRefHeader, "FrtRefHeader", StructureKind::XLS_FrtRefHeader)
        void Load(CFRecord& record) override;
        uint16_t rt = 0;
        uint16_t grbitFrt = 0;
        Ref8U ref8;
    };

    class FrtRefHeaderU : public FrtRefHeader
    {
    public:
        XLS_STRUCTURE_IDENTITY(FrtRefHeaderU, "FrtRefHeaderU", StructureKind::XLS_FrtRefHeaderU)
    };

    // Record type and range, without flags (10 bytes).
    class FrtRefHeaderNoGrbit : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FrtRefHeaderNoGrbit, "FrtRefHeaderNoGrbit", StructureKind::XLS_FrtRefHeaderNoGrbit)
        void Load(CFRecord& record) override;
        uint16_t rt = 0;
        Ref8U ref8;
    };

    class BookExt_Conditional11 : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(BookExt_Conditional11, "BookExt_Conditional11", StructureKind::XLS_BookExt_Conditional11)
        void Load(CFRecord& record) override;
        bool fBuggedUserAboutSolution = false;
        bool fShowInkAnnotation = false;
    };

    class BookExt_Conditional12 : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(BookExt_Conditional12, "BookExt_Conditional12", StructureKind::XLS_BookExt_Conditional12)
        void Load(CFRecord& record) override;
        bool fPublishedBookItems = false;
        bool fShowPivotChartFilter = false;
    };
}
