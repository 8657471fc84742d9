#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/TextHelpers.h"

namespace XLS
{
    // ---- workbook records -----------------------------------------------------------

    void BookExt::ParseFields(CFRecord& record)
    {
        FrtHeader header;
        header.Load(record);
        record.Read(cb);
        uint32_t options = 0;
        if (!record.Read(options)) return;
        fDontAutoRecover = options & 0x001;
        fHidePivotList = options & 0x002;
        fFilterPrivacy = options & 0x004;
        fEmbedFactoids = options & 0x008;
        mdFactoidDisplay = static_cast<uint8_t>((options >> 4) & 3);
        fSavedDuringRecover = options & 0x040;
        fCreatedViaMinimalSave = options & 0x080;
        fOpenedViaDataRecovery = options & 0x100;
        fOpenedViaSafeLoad = options & 0x200;
        if (cb > 20) grbit1.Load(record);
        if (cb > 21) grbit2.Load(record);
    }

    void Compat12::ParseFields(CFRecord& record)
    {
        FrtHeader header;
        header.Load(record);
        uint32_t value = 0;
        fNoCompatChk = record.Read(value) && value != 0;
    }

    void CompressPictures::ParseFields(CFRecord& record)
    {
        FrtHeader header;
        header.Load(record);
        fAutoCompressPictures.Load(record);
    }

    void NameCmt::ParseFields(CFRecord& record)
    {
        FrtHeader header;
        header.Load(record);
        record.Read(cchName);
        record.Read(cchComment);
        name.SetPresetCount(cchName);
        name.LoadWithPresetCount(record);
        comment.SetPresetCount(cchComment);
        comment.LoadWithPresetCount(record);
    }

    void ExtSST::ParseFields(CFRecord& record)
    {
        record.Read(dsst);
        while (record.Fits(8))
        {
            auto entry = std::make_shared<ISSTInf>();
            entry->Load(record);
            rgISSTInf.push_back(std::move(entry));
        }
    }

    void FeatHdr::ParseFields(CFRecord& record)
    {
        FrtHeader header;
        header.Load(record);
        record.Read(isf);
        record.Skip(1);
        record.Read(cbHdrData);
        if (cbHdrData == 0) return;
        if (isf == 2)
            protection.Load(record);
        else if (isf == 4 && is_contained_in_globals)
            prop.Load(record);
    }

    void Continue::ParseFields(CFRecord& record)
    {
        const uint64_t size = record.Remaining();
        data.assign(record.CurrentBytes(), record.CurrentBytes() + size);
        record.Skip(size);
    }

    // ---- hyperlinks ------------------------------------------------------------------

    void HLink::ParseFields(CFRecord& record)
    {
        ref8.Load(record);
        uint8_t clsid[16] = {};
        record.ReadBytes(clsid, 16);
        hyperlink.Load(record);
        hlinkClsid.value = FormatBracedGuid(clsid);
    }

    void HLinkTooltip::ParseFields(CFRecord& record)
    {
        FrtRefHeaderNoGrbit header;
        header.Load(record);
        std::wstring text;
        record.ReadZeroTerminatedWideString(text);
        const size_t nul = text.find(L'\0');
        if (nul != std::wstring::npos) text.resize(nul);
        wzTooltip.value = text;
    }
}
