#include "legacy/xls/records/CellRecords.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "ooxml/common/TagWriter.h"
#include "platform/bedrock/Unicode.h"

namespace XLS
{
    namespace
    {
        // The last column of the target's grid (XFD).
        constexpr int32_t kLastGridColumn = 16383;

        bool IsBiff8(const CFRecord& record)
        {
            const auto& info = record.GetWorkbookInfo();
            return !info || info->version >= 0x0600;
        }

        // The "c" element of one value cell: reference, style, value text.
        void WriteValueCell(std::wostream& stream, const GlobalWorkbookInfo* info, uint16_t row, uint16_t column,
                            uint16_t ixfe, const std::wstring& value)
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag c(writer, L"c");
            c.WriteAttribute(L"r", CellToA1Text(column, row));
            WriteCellStyle(c, info, ixfe);
            lattix::xml::open_tag v(writer, L"v");
            v.WriteText(value);
        }

        // The "c" element of a shared-string cell.
        void WriteStringCell(std::wostream& stream, const GlobalWorkbookInfo* info, const Cell& cell, int64_t isst)
        {
            lattix::xml::tag_writer writer(stream);
            lattix::xml::open_tag c(writer, L"c");
            c.WriteAttribute(L"r", CellToA1Text(cell.col, cell.rw));
            WriteCellStyle(c, info, cell.ixfe);
            c.WriteAttribute(L"t", L"s");
            lattix::xml::open_tag v(writer, L"v");
            v.WriteText(std::to_wstring(isst));
        }

        // 8-bit characters of the older layout after a 16-bit count.
        void LoadOldLabelText(CFRecord& record, BiffString& string)
        {
            if (record.AtEnd()) return;
            uint16_t count = 0;
            record.Read(count);
            string.LoadCharacters(record, count, false);
        }
    }

    std::wstring CellNumberText(double value)
    {
        // A cell value is an XML double: its forms for the values that are
        // not numbers.
        if (std::isnan(value)) return L"NaN";
        if (std::isinf(value)) return value < 0 ? L"-INF" : L"INF";
        return DoubleToFormulaText(value);
    }

    void WriteCellStyle(lattix::xml::open_tag& cell, const GlobalWorkbookInfo* info, uint16_t ixfe)
    {
        if (!info) return;
        const int32_t position = info->CellXfPosition(ixfe);
        if (position > 0) cell.WriteAttribute(L"s", position);
    }

    // ---- value cells ----------------------------------------------------------------------

    void Blank::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        cell.Load(record);
    }

    int Blank::WriteXlsx(std::wostream& stream)
    {
        if (!global_info || global_info->CellXfPosition(cell.ixfe) <= 0) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag c(writer, L"c");
        c.WriteAttribute(L"r", CellToA1Text(cell.col, cell.rw));
        WriteCellStyle(c, global_info.get(), cell.ixfe);
        return 0;
    }

    void BoolErr::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        cell.Load(record);
        bes.Load(record);
    }

    int BoolErr::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag c(writer, L"c");
        c.WriteAttribute(L"r", CellToA1Text(cell.col, cell.rw));
        WriteCellStyle(c, global_info.get(), cell.ixfe);
        if (bes.fError.IsTrue())
        {
            const std::wstring text = BiffErrorCodeToText(bes.bBoolErr);
            if (text.empty()) return 0;
            c.WriteAttribute(L"t", L"e");
            lattix::xml::open_tag v(writer, L"v");
            v.WriteText(text);
        }
        else
        {
            c.WriteAttribute(L"t", L"b");
            lattix::xml::open_tag v(writer, L"v");
            v.WriteText(bes.bBoolErr ? L"1" : L"0");
        }
        return 0;
    }

    void Number::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        cell.Load(record);
        num.Load(record);
        if (record.DataSize() >= 18 && record.Fits(4)) record.Skip(4);
    }

    int Number::WriteXlsx(std::wostream& stream)
    {
        WriteValueCell(stream, global_info.get(), cell.rw, cell.col, cell.ixfe, CellNumberText(num.value));
        return 0;
    }

    void RK::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        uint16_t rw = 0, col = 0;
        record.Read(rw);
        record.Read(col);
        rkrec.Load(record);
        cell = Cell(rw, col, rkrec.ixfe);
    }

    int RK::WriteXlsx(std::wostream& stream)
    {
        WriteValueCell(stream, global_info.get(), cell.rw, cell.col, cell.ixfe, CellNumberText(rkrec.Value()));
        return 0;
    }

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

    int MulRk::WriteXlsx(std::wostream& stream)
    {
        for (size_t i = 0; i < cells.size() && i < rgrkrec.size(); ++i)
        {
            const Cell& c = *cells[i];
            // The caller may have shortened the run before the next cell.
            if (c.col > colLast) break;
            if (c.col > kLastGridColumn)
            {
                if (ReaderLogActive()) ReaderLog("Number cells beyond the last column are dropped.");
                break;
            }
            WriteValueCell(stream, global_info.get(), c.rw, c.col, c.ixfe, CellNumberText(rgrkrec[i]->Value()));
        }
        return 0;
    }

    void MulBlank::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        if (record.DataSize() >= 2)
        {
            record.Skip(record.DataSize() - 2 - record.ReadOffset());
            record.Read(colLast);
            record.RewindRead();
        }
        record.Read(rw);
        record.Read(colFirst);
        const int64_t wanted = int64_t(colLast) - int64_t(colFirst) + 1;
        const int64_t present = record.Remaining() >= 2 ? static_cast<int64_t>((record.Remaining() - 2) / 2) : 0;
        columnsPresent = static_cast<uint32_t>(std::max<int64_t>(0, std::min(wanted, present)));
        rgixfe.LoadEntries(record, wanted);
        record.Skip(2);
    }

    int MulBlank::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        const GlobalWorkbookInfo* info = global_info.get();
        // The run ends at the last column the record holds an index for and
        // at the last column of the grid.
        if (columnsPresent == 0) return 0;
        int32_t last = std::min<int32_t>(colLast, int32_t(colFirst) + int32_t(columnsPresent) - 1);
        if (last > kLastGridColumn)
        {
            if (ReaderLogActive()) ReaderLog("Blank cells beyond the last column are dropped.");
            last = kLastGridColumn;
        }
        for (int32_t column = colFirst; column <= last; ++column)
        {
            const size_t i = static_cast<size_t>(column - colFirst);
            uint16_t ixfe = rgixfe.common_ixfe;
            if (i < rgixfe.rgixfe.size() && info && info->CellXfPosition(rgixfe.rgixfe[i]) > 0) ixfe = rgixfe.rgixfe[i];
            lattix::xml::open_tag c(writer, L"c");
            c.WriteAttribute(L"r", CellToA1Text(column, rw));
            WriteCellStyle(c, info, ixfe);
        }
        return 0;
    }

    // ---- strings ----------------------------------------------------------------------------

    void Label::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        cell.Load(record);
        if (IsBiff8(record))
            st.LoadWithCount16(record);
        else
            LoadOldLabelText(record, st);
        if (global_info)
        {
            isst = static_cast<int32_t>(global_info->shared_string_count + global_info->extra_strings.size());
            global_info->extra_strings.push_back(st.text);
        }
    }

    int Label::WriteXlsx(std::wostream& stream)
    {
        WriteStringCell(stream, global_info.get(), cell, isst);
        return 0;
    }

    void LabelSst::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        cell.Load(record);
        record.Read(isst);
    }

    int LabelSst::WriteXlsx(std::wostream& stream)
    {
        WriteStringCell(stream, global_info.get(), cell, isst);
        return 0;
    }

    // ---- formulas --------------------------------------------------------------------------

    void Formula::ParseFields(CFRecord& record)
    {
        cell.Load(record);
        val.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        fAlwaysCalc = (flags & 0x0001) != 0;
        fFill.value = (flags & 0x0004) != 0;
        fShrFmla = (flags & 0x0008) != 0;
        fClearErrors.value = (flags & 0x0020) != 0;
        record.Skip(4);
        formula.SetAnchor(cell.GetCellRef());
        formula.Load(record);
    }

    void Array::ParseFields(CFRecord& record)
    {
        ref.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        fAlwaysCalc = (flags & 1) != 0;
        record.Skip(4);
        formula.Load(record);
    }

    void ShrFmla::ParseFields(CFRecord& record)
    {
        ref.Load(record);
        record.Skip(1);
        cUse.Load(record);
        formula.Load(record);
    }

    void Table::ParseFields(CFRecord& record)
    {
        ref.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        fAlwaysCalc = (flags & 0x01) != 0;
        fRw = (flags & 0x04) != 0;
        fTbl2 = (flags & 0x08) != 0;
        fDeleteIn1 = (flags & 0x10) != 0;
        fDeleteIn2 = (flags & 0x20) != 0;
        uint16_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        record.Read(row1);
        record.Read(col1);
        record.Read(row2);
        record.Read(col2);
        r1 = CellRef(row1, col1, true, true).ToA1TextCopy();
        if (fTbl2) r2 = CellRef(row2, col2, true, true).ToA1TextCopy();
    }

    void String::ParseFields(CFRecord& record)
    {
        if (!IsBiff8(record))
        {
            LoadOldLabelText(record, string);
            return;
        }
        uint16_t count = 0;
        uint8_t options = 0;
        if (!record.Read(count) || !record.Read(options)) return;
        bool wide = (options & 1) != 0;
        std::wstring text;
        uint64_t loaded = 0;
        // The characters of the record, then those of each Continue record
        // that follows it; each continuation starts with the width byte of
        // the characters it holds.
        auto take = [&](CFRecord& source)
        {
            const uint64_t room = source.Remaining() / (wide ? 2 : 1);
            const uint64_t part = std::min<uint64_t>(room, count - loaded);
            BiffString piece;
            piece.LoadCharacters(source, part, wide);
            text += piece.text;
            loaded += part;
        };
        take(record);
        auto it = continues.find(0x003C);
        if (it != continues.end())
        {
            while (loaded < count && !it->second.empty())
            {
                CFRecordPtr next = it->second.front();
                it->second.pop_front();
                uint8_t width = 0;
                if (!next->Read(width)) continue;
                wide = (width & 1) != 0;
                take(*next);
            }
            it->second.clear();
        }
        string.text = std::move(text);
    }

    void PhoneticInfo::ParseFields(CFRecord& record)
    {
        phs.Load(record);
        sqref.Load(record);
    }

    // ---- rows, merged cells, used range ---------------------------------------------------

    void Row::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        record.Read(rw);
        record.Read(colMic);
        record.Read(colMac);
        record.Read(miyRw);
        record.Skip(4);
        uint16_t options1 = 0, options2 = 0;
        record.Read(options1);
        record.Read(options2);
        iOutLevel = static_cast<uint8_t>(options1 & 0x7);
        fCollapsed = (options1 & 0x10) != 0;
        fDyZero = (options1 & 0x20) != 0;
        fUnsynced = (options1 & 0x40) != 0;
        fGhostDirty = (options1 & 0x80) != 0;
        ixfe_val = options2 & 0x0FFF;
        fExAsc = (options2 & 0x1000) != 0;
        fExDes = (options2 & 0x2000) != 0;
        fPhonetic = (options2 & 0x4000) != 0;
        hasOptions = options1 != 0 || options2 != 0;
    }

    void Row::WriteAttributes(lattix::xml::open_tag& row) const
    {
        row.WriteAttribute(L"r", uint32_t(rw) + 1);
        if (colMac > colMic) row.WriteAttribute(L"spans", std::to_wstring(colMic + 1) + L":" + std::to_wstring(colMac));
        if (fGhostDirty && hasOptions && global_info)
        {
            const int32_t position = global_info->CellXfPosition(ixfe_val);
            if (position >= 0)
            {
                row.WriteAttribute(L"s", position);
                row.WriteAttribute(L"customFormat", L"1");
            }
        }
        if (static_cast<int16_t>(miyRw) > 0 && hasOptions && (fUnsynced || !fGhostDirty))
        {
            row.WriteAttribute(L"ht", miyRw / 20.0);
            if (fUnsynced) row.WriteAttribute(L"customHeight", L"1");
        }
        if (iOutLevel != 0) row.WriteAttribute(L"outlineLevel", iOutLevel);
        if (fCollapsed) row.WriteAttribute(L"collapsed", L"1");
        if (fExAsc) row.WriteAttribute(L"thickTop", L"1");
        if (fExDes) row.WriteAttribute(L"thickBot", L"1");
        if (fDyZero) row.WriteAttribute(L"hidden", L"1");
    }

    int Row::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag row(writer, L"row");
        WriteAttributes(row);
        return 0;
    }

    void MergeCells::ParseFields(CFRecord& record)
    {
        record.Read(cmcs);
        // The count never reads past the ranges the record holds.
        for (uint32_t i = 0; i < cmcs && record.Fits(8); ++i)
        {
            auto range = std::make_shared<Ref8>();
            range->Load(record);
            rgref.push_back(std::move(range));
        }
    }

    int MergeCells::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        for (const auto& range : rgref)
        {
            if (range->columnFirst > kLastGridColumn || range->columnLast > kLastGridColumn)
            {
                if (ReaderLogActive()) ReaderLog("A merged range beyond the last column is dropped.");
                continue;
            }
            lattix::xml::open_tag mergeCell(writer, L"mergeCell");
            mergeCell.WriteAttribute(L"ref", range->ToA1Text(true));
        }
        return 0;
    }

    void Dimensions::ParseFields(CFRecord& record)
    {
        if (IsBiff8(record))
        {
            record.Read(rwMic);
            record.Read(rwMac);
        }
        else
        {
            uint16_t first = 0, last = 0;
            if (record.Read(first)) rwMic = first;
            if (record.Read(last)) rwMac = last;
        }
        record.Read(colMic);
        record.Read(colMac);
        record.Skip(2);
        // The last row and column are one past the used ones; a range beyond
        // the grid (rows are 32-bit here) is not written.
        const int64_t rowLast = std::max<int64_t>(rwMic, int64_t(rwMac) - 1);
        const int64_t columnLast = std::max<int64_t>(colMic, int64_t(colMac) - 1);
        ref.clear();
        if (rowLast > 1048575 || columnLast > kLastGridColumn) return;
        // The cells as they are: the used range's last column 255 is column
        // IV (not the end of the row a reference's 255 stands for).
        ref = CellToA1Text(colMic, rwMic);
        if (rowLast != rwMic || columnLast != colMic) ref += L":" + CellToA1Text(columnLast, rowLast);
    }

    int Dimensions::WriteXlsx(std::wostream& stream)
    {
        if (ref.empty()) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag dimension(writer, L"dimension");
        dimension.WriteAttribute(L"ref", ref);
        return 0;
    }

    // ---- columns ----------------------------------------------------------------------------

    void ColInfo::ParseFields(CFRecord& record)
    {
        record.Read(colFirst);
        record.Read(colLast);
        record.Read(coldx);
        record.Read(ixfe);
        uint16_t flags = 0;
        record.Read(flags);
        fHidden = (flags & 0x0001) != 0;
        fUserSet = (flags & 0x0002) != 0;
        fBestFit = (flags & 0x0004) != 0;
        fPhonetic = (flags & 0x0008) != 0;
        iOutLevel = static_cast<uint8_t>((flags >> 8) & 0x7);
        fCollapsed = (flags & 0x1000) != 0;
        record.Skip(record.Remaining());
    }

    void DefColWidth::ParseFields(CFRecord& record)
    {
        record.Read(cchdefColWidth);
        const auto& info = record.GetWorkbookInfo();
        if (info && info->current_sheet >= 1 && static_cast<size_t>(info->current_sheet) <= info->sheets.size())
            info->sheets[static_cast<size_t>(info->current_sheet - 1)].defaultColumnWidth = cchdefColWidth;
    }

    void DefaultRowHeight::ParseFields(CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        fUnsynced = (flags & 1) != 0;
        fDyZero = (flags & 2) != 0;
        fExAsc = (flags & 4) != 0;
        fExDsc = (flags & 8) != 0;
        record.Read(miyRw);
        const auto& info = record.GetWorkbookInfo();
        if (info && info->current_sheet >= 1 && static_cast<size_t>(info->current_sheet) <= info->sheets.size())
            info->sheets[static_cast<size_t>(info->current_sheet - 1)].defaultRowHeight = miyRw / 20.0;
    }

    void WsBool::ParseFields(CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        fShowAutoBreaks = (flags & 0x0001) != 0;
        fDialog = (flags & 0x0010) != 0;
        fApplyStyles = (flags & 0x0020) != 0;
        fRowSumsBelow = (flags & 0x0040) != 0;
        fColSumsRight = (flags & 0x0080) != 0;
        fFitToPage = (flags & 0x0100) != 0;
        fDspGuts = (flags & 0x0600) != 0;
        fSyncHoriz = (flags & 0x1000) != 0;
        fSyncVert = (flags & 0x2000) != 0;
        fAltExprEval = (flags & 0x4000) != 0;
        fAltFormulaEntry = (flags & 0x8000) != 0;
    }

    void CellWatch::ParseFields(CFRecord& record)
    {
        record.Read(rt);
        record.Read(grbitFrt);
        ref8.Load(record);
        record.Skip(4);
    }

    // ---- row blocks and label ranges --------------------------------------------------------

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
}
