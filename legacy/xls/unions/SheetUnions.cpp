#include "legacy/xls/unions/SheetUnions.h"

#include "legacy/xls/records/WorkbookRecords.h"

namespace XLS
{
    namespace
    {
        // One drawing from the pictures [first, last): their bytes joined and
        // read as the children of a header/footer container.
        std::shared_ptr<ODRAW::OfficeArtDgContainer> ReadDrawing(const GlobalWorkbookInfoPtr& info,
                                                                 const std::vector<BaseObjectPtr>& pictures,
                                                                 size_t first, size_t last)
        {
            CFRecord joined(0xFFFF, info);
            for (size_t i = first; i < last; ++i)
            {
                const auto* picture = dynamic_cast<const HFPicture*>(pictures[i].get());
                if (picture && picture->recordDrawingGroup) joined.AppendRecordData(picture->recordDrawingGroup);
            }
            auto drawing = std::make_shared<ODRAW::OfficeArtDgContainer>(ODRAW::CLIENT_HEADER_FOOTER);
            drawing->globalInfo = info;
            drawing->rh.recLen = static_cast<uint32_t>(joined.DataSize() + 8);
            joined.RewindRead();
            drawing->LoadFields(joined);
            return drawing;
        }
    }

    void LoadHeaderFooterDrawings(const GlobalWorkbookInfoPtr& info, const std::vector<BaseObjectPtr>& pictures,
                                  std::vector<std::shared_ptr<ODRAW::OfficeArtDgContainer>>& drawings)
    {
        if (pictures.empty()) return;
        size_t groupStart = 0;
        uint64_t total = 0;
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            const auto* picture = dynamic_cast<const HFPicture*>(pictures[i].get());
            if (!picture || !picture->recordDrawingGroup) continue;
            if (!picture->fContinue && total != 0)
            {
                drawings.push_back(ReadDrawing(info, pictures, groupStart, i));
                total = 0;
                groupStart = i;
            }
            total += picture->recordDrawingGroup->DataSize();
        }
        if (total != 0) drawings.push_back(ReadDrawing(info, pictures, groupStart, pictures.size()));
    }

    void CommonSubstream::LoadHeaderFooterDrawings()
    {
        XLS::LoadHeaderFooterDrawings(global_info, hf_pictures, hf_drawings);
    }

    void GlobalsSubstream::LoadHeaderFooterDrawings()
    {
        XLS::LoadHeaderFooterDrawings(global_info, hf_pictures, hf_drawings);
    }

    int GlobalsSubstream::WriteProtection(std::wostream& stream)
    {
        return protection ? protection->WriteXlsx(stream) : 0;
    }
}
