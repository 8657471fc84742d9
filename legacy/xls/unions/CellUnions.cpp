#include "legacy/xls/unions/CellUnions.h"

#include <cstring>
#include <ostream>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        // The last column of the output grid.
        constexpr int32_t kMaxColumn = 16383;

        BaseObjectPtr TakeLast(BaseObject& owner)
        {
            if (owner.elements.empty()) return nullptr;
            BaseObjectPtr last = std::move(owner.elements.back());
            owner.elements.pop_back();
            return last;
        }

        SheetInfo* SheetOf(const GlobalWorkbookInfoPtr& info)
        {
            if (!info || info->current_sheet < 1) return nullptr;
            const size_t index = static_cast<size_t>(info->current_sheet - 1);
            while (info->sheets.size() <= index)
            {
                SheetInfo sheet;
                sheet.state = L"visible";
                info->sheets.push_back(std::move(sheet));
            }
            return &info->sheets[index];
        }
    }

    // ---- cell table -----------------------------------------------------------------------------

    bool CELLTABLE::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        sheet_index = global_info ? global_info->current_sheet - 1 : 0;
        (void)SheetOf(global_info);
        if (!shared_formulas) shared_formulas = std::make_shared<std::vector<CellRangeRef>>();
        CELL_GROUP prototype(shared_formulas);
        if (!processor.ReadMandatoryObject(prototype)) return false;
        while (true)
        {
            CELL_GROUP next(shared_formulas);
            const uint64_t before = processor.ConsumedRecords();
            if (!processor.ReadOptionalObject(next) || processor.ConsumedRecords() == before) break;
        }
        elements.clear();
        const int extensions = processor.ReadRepeated<EntExU2>(0, 0);
        for (int i = 0; i < extensions && !elements.empty(); ++i)
        {
            extension_records.push_back(std::move(elements.front()));
            elements.pop_front();
        }
        return true;
    }

    bool CELL_GROUP::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        SheetInfo* sheet = SheetOf(global_info);
        int rows = 0;
        if (processor.ReadMandatory<Row>()) rows = 1 + processor.ReadRepeated<Row>(0, 0);
        for (int i = 0; i < rows && !elements.empty(); ++i)
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            auto row = std::dynamic_pointer_cast<Row>(object);
            if (!row || !sheet) continue;
            if (row->miyRw != 0)
            {
                const double height = row->miyRw / 20.0;
                if (std::abs(height - sheet->defaultRowHeight) > 0.001) sheet->rowHeights.emplace(row->rw, height);
            }
            auto& entry = sheet->cells[row->rw];
            if (!entry.first)
                entry.first = row;
            else if (!entry.first->hasOptions && row->hasOptions)
                entry.first = row;
        }
        int cells = 0;
        while (true)
        {
            // A fresh object for every read: the object read into is copied
            // into the list with everything it holds.
            CELL cellPrototype(shared_formulas);
            const uint64_t before = processor.ConsumedRecords();
            if (!processor.ReadOptionalObject(cellPrototype) || processor.ConsumedRecords() == before) break;
            ++cells;
        }
        for (int i = 0; i < cells && !elements.empty(); ++i)
        {
            BaseObjectPtr object = std::move(elements.front());
            elements.pop_front();
            auto cell = std::dynamic_pointer_cast<CELL>(object);
            if (!cell || !sheet) continue;
            if (cell->ColumnNumber < 0 || cell->ColumnNumber > kMaxColumn || cell->RowNumber < 0)
            {
                if (ReaderLogActive()) ReaderLog("A cell beyond the last column is dropped.");
                continue;
            }
            sheet->cells[cell->RowNumber].second[cell->ColumnNumber] = std::move(cell);
        }
        const int dbCells = processor.ReadRepeated<DBCell>(0, 0);
        for (int i = 0; i < dbCells && !elements.empty(); ++i)
        {
            db_cells.push_back(std::move(elements.front()));
            elements.pop_front();
        }
        return rows > 0 || cells > 0;
    }

    int CELLTABLE::WriteXlsx(std::wostream& stream)
    {
        if (!global_info || sheet_index < 0 || static_cast<size_t>(sheet_index) >= global_info->sheets.size()) return 0;
        const SheetInfo& sheet = global_info->sheets[static_cast<size_t>(sheet_index)];
        lattix::xml::tag_writer writer(stream);
        for (const auto& [rowNumber, entry] : sheet.cells)
        {
            const auto& [row, cells] = entry;
            if (row && cells.empty())
            {
                row->WriteXlsx(stream);
                continue;
            }
            lattix::xml::open_tag element(writer, L"row");
            if (row)
                row->WriteAttributes(element);
            else
                element.WriteAttribute(L"r", static_cast<int64_t>(rowNumber) + 1);
            for (auto it = cells.begin(); it != cells.end(); ++it)
            {
                const std::shared_ptr<CELL>& cell = it->second;
                auto next = std::next(it);
                if (next != cells.end() && !cell->elements.empty())
                {
                    // A run never writes at or after the next stored cell.
                    const int32_t limit = next->first - 1;
                    if (auto* blanks = dynamic_cast<MulBlank*>(cell->elements.front().get()))
                    {
                        if (blanks->colLast > limit) blanks->colLast = static_cast<uint16_t>(limit);
                    }
                    else if (auto* rks = dynamic_cast<MulRk*>(cell->elements.front().get()))
                    {
                        if (rks->colLast > limit) rks->colLast = static_cast<uint16_t>(limit);
                    }
                }
                writer.ClosePendingStartTag();
                cell->WriteXlsx(stream);
            }
        }
        return 0;
    }

    bool CELL::ParseContent(BinProcessor& processor)
    {
        // Each kind of cell is one record type (a formula cell may start with
        // Uncalced): the next record's type chooses the one read to try.
        const uint16_t type = processor.NextRecordType();
        bool read = false;
        auto cellOf = [this](const Cell& cell)
        {
            RowNumber = cell.rw;
            ColumnNumber = cell.col;
        };
        switch (type)
        {
            case RecordType::Formula:
            case RecordType::Uncalced:
            {
                FORMULA prototype(shared_formulas);
                read = processor.ReadOptionalObject(prototype);
                if (read)
                    if (const auto* f = dynamic_cast<const FORMULA*>(elements.back().get()))
                    {
                        RowNumber = f->location.row;
                        ColumnNumber = f->location.column;
                    }
                break;
            }
            case RecordType::Blank:
                read = processor.ReadOptional<Blank>();
                if (read) cellOf(static_cast<const Blank*>(elements.back().get())->cell);
                break;
            case RecordType::MulBlank:
                read = processor.ReadOptional<MulBlank>();
                if (read)
                {
                    const auto* m = static_cast<const MulBlank*>(elements.back().get());
                    RowNumber = m->rw;
                    ColumnNumber = m->colFirst;
                }
                break;
            case RecordType::RK:
                read = processor.ReadOptional<RK>();
                if (read) cellOf(static_cast<const RK*>(elements.back().get())->cell);
                break;
            case RecordType::MulRk:
                read = processor.ReadOptional<MulRk>();
                if (read)
                {
                    const auto* m = static_cast<const MulRk*>(elements.back().get());
                    RowNumber = m->rw;
                    ColumnNumber = m->colFirst;
                }
                break;
            case RecordType::BoolErr:
                read = processor.ReadOptional<BoolErr>();
                if (read) cellOf(static_cast<const BoolErr*>(elements.back().get())->cell);
                break;
            case RecordType::Number:
                read = processor.ReadOptional<Number>();
                if (read) cellOf(static_cast<const Number*>(elements.back().get())->cell);
                break;
            case RecordType::Label:
                read = processor.ReadOptional<Label>();
                if (read) cellOf(static_cast<const Label*>(elements.back().get())->cell);
                break;
            case RecordType::LabelSst:
                read = processor.ReadOptional<LabelSst>();
                if (read) cellOf(static_cast<const LabelSst*>(elements.back().get())->cell);
                break;
            default: break;
        }
        return read;
    }

    int CELL::WriteXlsx(std::wostream& stream)
    {
        if (!elements.empty()) elements.front()->WriteXlsx(stream);
        return 0;
    }

    // ---- formula cells -------------------------------------------------------------------------

    std::wstring FormulaValueText(const uint8_t bytes[8])
    {
        if (bytes[6] != 0xFF || bytes[7] != 0xFF)
        {
            double value = 0;
            std::memcpy(&value, bytes, sizeof(value));
            return CellNumberText(value);
        }
        switch (bytes[0])
        {
            case 1: return bytes[2] ? L"1" : L"0";
            case 2: return BiffErrorCodeToText(bytes[2]);
            default: return std::wstring();
        }
    }

    bool FORMULA::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (!shared_formulas) shared_formulas = std::make_shared<std::vector<CellRangeRef>>();
        processor.ReadOptional<Uncalced>();
        if (!processor.ReadMandatory<Formula>()) return false;
        formula = TakeLast(*this);
        const auto* record = dynamic_cast<const Formula*>(formula.get());
        if (!record) return false;
        location = record->GetCellRef();
        Array arrayPrototype(location);
        if (processor.ReadOptionalObject(arrayPrototype)) array = TakeLast(*this);
        if (processor.ReadOptional<Table>()) table = TakeLast(*this);
        if (!array && !table)
        {
            ShrFmla sharedPrototype(location);
            if (processor.ReadOptionalObject(sharedPrototype))
            {
                shared_formula = TakeLast(*this);
                shared_formula_index = static_cast<int32_t>(shared_formulas->size());
                shared_formulas->push_back(static_cast<const ShrFmla*>(shared_formula.get())->ref);
            }
        }
        // The last range that holds the cell wins: looked for from the end,
        // where the shared formula of the cells that follow it usually is.
        if (record->fShrFmla)
            for (size_t i = shared_formulas->size(); i-- > 0;)
            {
                const CellRangeRef& range = (*shared_formulas)[i];
                if (range.rowFirst <= location.row && location.row <= range.rowLast &&
                    range.columnFirst <= location.column && location.column <= range.columnLast)
                {
                    shared_formula_index = static_cast<int32_t>(i);
                    break;
                }
            }
        if (!processor.ReadOptional<String>()) return true;
        string = TakeLast(*this);
        const int more = processor.ReadRepeated<Continue>(0, 0);
        for (int i = 0; i < more && !elements.empty(); ++i)
        {
            continues.push_back(std::move(elements.front()));
            elements.pop_front();
        }
        return true;
    }

    int FORMULA::WriteXlsx(std::wostream& stream)
    {
        auto* record = dynamic_cast<Formula*>(formula.get());
        if (!record) return 0;
        const uint8_t* bytes = record->val.bytes;
        const bool typed = bytes[6] == 0xFF && bytes[7] == 0xFF;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag c(writer, L"c");
        c.WriteAttribute(L"r", CellToA1Text(record->cell.col, record->cell.rw));
        WriteCellStyle(c, global_info.get(), record->cell.ixfe);
        if (typed)
        {
            // 0 a string result (its text follows in a String record), 3 an
            // empty string.
            if (bytes[0] == 0 || bytes[0] == 3)
                c.WriteAttribute(L"t", L"str");
            else if (bytes[0] == 1)
                c.WriteAttribute(L"t", L"b");
            else if (bytes[0] == 2)
                c.WriteAttribute(L"t", L"e");
        }
        std::wstring text = record->formula.ToFormulaText(false);
        std::wstring value = FormulaValueText(bytes);

        // The attributes of "f": an array formula wins over a shared one, so
        // "t" is written once.
        std::wstring ref, kind;
        int32_t si = -1;
        bool alwaysCalc = false;
        const auto* arrayRecord = dynamic_cast<const Array*>(array.get());
        const auto* sharedRecord = dynamic_cast<const ShrFmla*>(shared_formula.get());
        if (arrayRecord)
        {
            ref = CellRangeRef(arrayRecord->ref).ToA1Text(true);
            kind = L"array";
            alwaysCalc = arrayRecord->fAlwaysCalc;
            text = arrayRecord->formula.ToFormulaText(false);
        }
        else if (sharedRecord)
        {
            text = sharedRecord->formula.ToFormulaText(false);
            ref = CellRangeRef(sharedRecord->ref).ToA1Text(true);
            kind = L"shared";
            si = shared_formula_index;
        }
        else if (record->fShrFmla && shared_formula_index >= 0)
        {
            kind = L"shared";
            si = shared_formula_index;
        }
        if (kind.empty() && !text.empty())
        {
            lattix::xml::open_tag f(writer, L"f");
            f.WriteText(text);
        }
        else if (!kind.empty())
        {
            lattix::xml::open_tag f(writer, L"f");
            if (!ref.empty()) f.WriteAttribute(L"ref", ref);
            f.WriteAttribute(L"t", kind);
            if (kind == L"shared")
                f.WriteAttribute(L"si", si);
            else
            {
                f.WriteAttribute(L"ca", L"true");
                if (alwaysCalc) f.WriteAttribute(L"aca", L"true");
            }
            if (!text.empty()) f.WriteText(text);
        }
        // Without a formula text the cell keeps its cached value only.
        if (value.empty())
            if (const auto* result = dynamic_cast<const String*>(string.get())) value = result->string.text;
        if (!value.empty() || (typed && ((bytes[0] == 0 && string) || bytes[0] == 3)))
        {
            lattix::xml::open_tag v(writer, L"v");
            if (value.empty())
                writer.ClosePendingStartTag();
            else
                v.WriteText(value);
        }
        return 0;
    }

    // ---- columns ------------------------------------------------------------------------------

    bool COLUMNS::ParseContent(BinProcessor& processor)
    {
        global_info = processor.GetWorkbookInfo();
        if (processor.ReadOptional<DefColWidth>()) def_col_width = TakeLast(*this);
        const int count = processor.ReadRepeated<ColInfo>(0, 255);
        if (SheetInfo* sheet = SheetOf(global_info))
            for (const auto& object : elements)
                if (const auto* info = dynamic_cast<const ColInfo*>(object.get()))
                    for (uint32_t c = info->colFirst; c <= info->colLast && c <= static_cast<uint32_t>(kMaxColumn); ++c)
                        sheet->columnWidths.emplace(static_cast<int32_t>(c), info->coldx / 256.0);
        return def_col_width != nullptr || count > 0;
    }

    int COLUMNS::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        std::unique_ptr<lattix::xml::open_tag> cols;
        for (const auto& object : elements)
        {
            const auto* info = dynamic_cast<const ColInfo*>(object.get());
            if (!info) continue;
            // Columns beyond the output grid are dropped.
            if (info->colFirst > kMaxColumn) continue;
            const uint32_t last = std::min<uint32_t>(info->colLast, kMaxColumn);
            if (last < info->colFirst) continue;
            if (!cols) cols = std::make_unique<lattix::xml::open_tag>(writer, L"cols");
            lattix::xml::open_tag col(writer, L"col");
            if (info->coldx != 0)
            {
                col.WriteAttribute(L"width", info->coldx / 256.0);
                col.WriteAttribute(L"customWidth", L"1");
            }
            col.WriteAttribute(L"min", uint32_t(info->colFirst) + 1);
            col.WriteAttribute(L"max", last + 1);
            if (global_info)
            {
                const int32_t style = global_info->CellXfPosition(info->ixfe);
                if (style > 0) col.WriteAttribute(L"style", style);
            }
            if (info->fBestFit) col.WriteAttribute(L"bestFit", L"1");
            if (info->fHidden) col.WriteAttribute(L"hidden", L"1");
            if (info->iOutLevel != 0) col.WriteAttribute(L"outlineLevel", info->iOutLevel);
        }
        return 0;
    }

    // ---- sheet format ------------------------------------------------------------------------

    int GLOBALS::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag format(writer, L"sheetFormatPr");
        if (const auto* height = dynamic_cast<const DefaultRowHeight*>(default_row_height.get()))
        {
            format.WriteAttribute(L"defaultRowHeight", height->miyRw / 20.0);
            if (height->fDyZero)
                format.WriteAttribute(L"zeroHeight", L"1");
            else
                format.WriteAttribute(L"customHeight", L"1");
            if (height->fExAsc) format.WriteAttribute(L"thickTop", L"1");
            if (height->fExDsc) format.WriteAttribute(L"thickBottom", L"1");
        }
        else
            format.WriteAttribute(L"defaultRowHeight", L"14.4");
        if (const auto* base = dynamic_cast<const DefColWidth*>(def_col_width.get()))
            format.WriteAttribute(L"baseColWidth", base->cchdefColWidth);
        if (const auto* width = dynamic_cast<const DxGCol*>(dx_g_col.get()))
            format.WriteAttribute(L"defaultColWidth", width->dxgCol / 256.0);
        return 0;
    }
}
