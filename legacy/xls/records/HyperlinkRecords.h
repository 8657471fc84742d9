#pragma once
// The hyperlink of a cell range and its tooltip.
#include <string>

#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/Hyperlinks.h"
#include "legacy/xls/structures/References.h"

namespace XLS
{
    class HLink : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(HLink)
        void ParseFields(CFRecord& record) override;

        Ref8U ref8;
        ForwardOnlyParam<std::wstring> hlinkClsid;
        OSHARED::HyperlinkObject hyperlink;
    };

    class HLinkTooltip : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(HLinkTooltip)
        void ParseFields(CFRecord& record) override;

        // The text before its first zero unit.
        BackwardOnlyParam<std::wstring> wzTooltip;
    };
}
