#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/TextHelpers.h"

namespace XLS
{
    // ---- cell table ----------------------------------------------------------------

    void MulRk::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        // The last column is the record's final two bytes.
        if (record.DataSize() >= 2)
        {
            record.Skip(record.DataSize() - 2 - record.ReadOffset());
            record.Read(colLast);
            record.RewindRead();
        }
        record.Read(rw);
        record.Read(colFirst);
        // One 6-byte entry per column while entries remain before the last
        // column: a last column below the first, or beyond the data, reads
        // no more than the record holds.
        for (uint32_t column = colFirst; column <= colLast && record.Remaining() >= 6 + 2; ++column)
        {
            auto rk = std::make_shared<RkRec>();
            rk->Load(record);
            cells.push_back(std::make_shared<Cell>(rw, static_cast<uint16_t>(column), rk->ixfe));
            rgrkrec.push_back(std::move(rk));
        }
        record.Skip(2);
    }

    void DBCell::ParseFields(CFRecord& record)
    {
        dbRtrw.Load(record);
        while (record.Fits(2))
        {
            auto offset = std::make_shared<FileOffset>();
            offset->Load(record);
            rgdb.push_back(std::move(offset));
        }
    }

    void Index::ParseFields(CFRecord& record)
    {
        record.Skip(4);
        rwMic.Load(record);
        rwMac.Load(record);
        ibXF.Load(record);
        while (record.Fits(4))
        {
            auto pointer = std::make_shared<FilePointer>();
            pointer->Load(record);
            rgibRw.push_back(std::move(pointer));
        }
    }

    void LRng::ParseFields(CFRecord& record)
    {
        auto readRanges = [&record](uint16_t& count, std::vector<std::shared_ptr<Ref8U>>& ranges)
        {
            record.Read(count);
            for (uint16_t i = 0; i < count && record.Fits(8); ++i)
            {
                auto range = std::make_shared<Ref8U>();
                range->Load(record);
                ranges.push_back(std::move(range));
            }
        };
        readRanges(crefRw, refRow);
        readRanges(crefCol, refCol);
    }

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
