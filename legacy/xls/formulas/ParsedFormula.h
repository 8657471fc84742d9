#pragma once
// Parsed formulas: the token run of one formula with the anchor cell it
// belongs to, the extra data some tokens carry after the run, and the
// formula kinds of the records that hold them (each stores its byte count
// its own way). Formula text assembly runs the tokens over a text stack.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy/xls/formulas/Ptg.h"
#include "legacy/xls/structures/SerAr.h"
#include "legacy/xls/structures/Strings.h"

namespace XLS
{
    // ---- token sequence and extra data ----------------------------------------------

    class Rgce : public BiffStructure
    {
    public:
        Rgce() = default;
        explicit Rgce(const CellRef& anchor) : cell(anchor) {}
        XLS_STRUCTURE_IDENTITY(Rgce, "Rgce", StructureKind::XLS_Rgce)

        // Records the byte count and reads tokens until that many bytes are
        // used, the record ends or an identifier has no class; returns the
        // read offset reached.
        uint64_t LoadTokens(CFRecord& record, uint64_t byteCount);
        // The same with the byte count recorded earlier; nothing without one.
        void Load(CFRecord& record) override;

        CellRef cell;
        std::optional<uint64_t> cce;
        std::vector<PtgPtr> sequence;
    };

    // One token at the read offset; empty (nothing consumed) for an
    // identifier without a class or a missing second identifier byte.
    PtgPtr ReadFormulaToken(CFRecord& record, const CellRef& anchor);

    // The extra data of a formula, in the order of the tokens it belongs to.
    class RgbExtra : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RgbExtra, "RgbExtra", StructureKind::XLS_RgbExtra)
        // Reads the extra structure of a token with the identifier (if it has
        // one) and appends it.
        void LoadTokenExtra(CFRecord& record, uint16_t ptgId, bool revision);

        std::vector<PtgPtr> items;
    };

    // The values of an array constant, row by row.
    class PtgExtraArray : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgExtraArray)
        void Load(CFRecord& record) override;
        // Values joined by "," within a row and ";" between rows.
        std::wstring ToText() const;
        uint8_t cols = 0;   // columns - 1
        uint16_t rows = 0;  // rows - 1
        std::vector<SerArPtr> array_;
    };

    class PtgExtraMem : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgExtraMem)
        void Load(CFRecord& record) override;
        std::vector<Ref8U> array_;
    };

    class PtgExtraElf : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgExtraElf)
        void Load(CFRecord& record) override;
        // For each label cell the range below it to the last row, joined by ";".
        std::wstring ToText() const;
        bool fRel = false;
        std::vector<RgceElfLocExtra> array_;
    };

    // ---- revision-log structures (read only for formulas of revision records) ----------

    class RevItab : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RevItab, "RevItab", StructureKind::XLS_RevItab)
        void Load(CFRecord& record) override { record.Read(type); }
        uint8_t type = 0;
        uint16_t tab = 0;
        XLUnicodeString_T<uint16_t, 2, 0> stSheet;
    };

    class RevLblName : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RevLblName, "RevLblName", StructureKind::XLS_RevLblName)
        void Load(CFRecord& record) override;
        std::wstring GetName() const { return name; }
        std::wstring name;
    };

    class RevNamePly : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(RevNamePly, "RevNamePly", StructureKind::XLS_RevNamePly)
        void Load(CFRecord& record) override;
        XLUnicodeString_T<uint16_t, 2, 0> book;
        RevLblName name;
    };

    class RevNameTabid : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(RevNameTabid)
        void Load(CFRecord& record) override;
        std::wstring GetName() const { return name.GetName(); }
        uint16_t tabid = 0;
        RevLblName name;
    };

    class RevName : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(RevName)
        void Load(CFRecord& record) override;
        XLUnicodeString_T<uint16_t, 2, 0> book;
        bool fExtern = false;
        RevNameTabid nameTabid;
        RevNamePly namePly;
    };

    class RevExtern : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(RevExtern)
        void Load(CFRecord& record) override;
        XLUnicodeString_T<uint16_t, 2, 0> book;
        RevItab itabFirst;
        RevItab itabLast;
    };

    // ---- the single token of an external name's formula -----------------------------

    class ExtPtgErr : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(ExtPtgErr)
        void Load(CFRecord& record) override { record.Read(err); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint8_t err = 0;
    };

    class ExtPtgRef3D : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(ExtPtgRef3D)
        void Load(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        int16_t itabFirst = 0;
        int16_t itabLast = 0;
        RgceLocRel loc;
        CellRef cell_base_ref;
        GlobalWorkbookInfoPtr global_info;
    };

    class ExtPtgArea3D : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(ExtPtgArea3D)
        void Load(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        int16_t itabFirst = 0;
        int16_t itabLast = 0;
        RgceAreaRel area;
        CellRef cell_base_ref;
        GlobalWorkbookInfoPtr global_info;
    };

    class ExtPtgRefErr3D : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(ExtPtgRefErr3D)
        void Load(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        int16_t itabFirst = 0;
        int16_t itabLast = 0;
    };

    class ExtPtgAreaErr3D : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(ExtPtgAreaErr3D)
        void Load(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        int16_t itabFirst = 0;
        int16_t itabLast = 0;
    };

    // ---- parsed formulas ---------------------------------------------------------------

    class ParsedFormula : public BiffStructure
    {
    public:
        explicit ParsedFormula(const CellRef& anchor) : rgce(anchor) {}
        int ObjectKind() const override { return StructureKind::XLS_ParsedFormula; }

        // The formula as A1 text without "="; empty for no tokens or a token
        // run that does not come out as one text.
        std::wstring ToFormulaText(bool fullRef = false) const;
        bool IsEmpty() const noexcept { return rgce.sequence.empty(); }
        // Gives the tokens that keep the anchor a new one.
        void SetAnchor(const CellRef& anchor);

        Rgce rgce;
        RgbExtra rgcb;

    protected:
        // Reads a 16-bit byte count, the tokens and their extra data.
        void LoadWithExtra(CFRecord& record, bool revision);
    };

#define XLS_FORMULA_IDENTITY(Class) XLS_STRUCTURE_IDENTITY(Class, #Class, StructureKind::XLS_ParsedFormula)

    class CellParsedFormula : public ParsedFormula
    {
    public:
        explicit CellParsedFormula(bool revision = false) : ParsedFormula(CellRef()), rgce_revision(revision) {}
        XLS_FORMULA_IDENTITY(CellParsedFormula)
        void Load(CFRecord& record) override { LoadWithExtra(record, rgce_revision); }
        bool rgce_revision;
    };

    class SharedParsedFormula : public ParsedFormula
    {
    public:
        explicit SharedParsedFormula(const CellRef& anchor = CellRef()) : ParsedFormula(anchor) {}
        XLS_FORMULA_IDENTITY(SharedParsedFormula)
        void Load(CFRecord& record) override { LoadWithExtra(record, false); }
    };

    class ArrayParsedFormula : public ParsedFormula
    {
    public:
        explicit ArrayParsedFormula(const CellRef& anchor = CellRef()) : ParsedFormula(anchor) {}
        XLS_FORMULA_IDENTITY(ArrayParsedFormula)
        void Load(CFRecord& record) override { LoadWithExtra(record, false); }
    };

    class NameParsedFormula : public ParsedFormula
    {
    public:
        explicit NameParsedFormula(bool revision = false) : ParsedFormula(CellRef()), rgce_revision(revision) {}
        XLS_FORMULA_IDENTITY(NameParsedFormula)
        void Load(CFRecord&) override {}
        // Reads byteCount bytes of tokens, then their extra data.
        void LoadWithCount(CFRecord& record, uint64_t byteCount);
        bool rgce_revision;
    };

    // The formula of an external name: at most one token.
    class ExtNameParsedFormula : public ParsedFormula
    {
    public:
        ExtNameParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(ExtNameParsedFormula)
        void Load(CFRecord& record) override;
        PtgPtr ptg;
    };

    // Formulas of drawing objects and lists: a 15-bit byte count.
    class ObjectParsedFormula : public ParsedFormula
    {
    public:
        ObjectParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(ObjectParsedFormula)
        void Load(CFRecord& record) override;
    };

    class ListParsedArrayFormula : public ArrayParsedFormula
    {
    public:
        XLS_FORMULA_IDENTITY(ListParsedArrayFormula)
    };

    // Conditional-format formulas: with a 16-bit count, or read by their
    // record with the count of its header.
    class CFParsedFormula : public ParsedFormula
    {
    public:
        CFParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(CFParsedFormula)
        void Load(CFRecord& record) override;
    };

    class CFVOParsedFormula : public CFParsedFormula
    {
    public:
        XLS_FORMULA_IDENTITY(CFVOParsedFormula)
    };

    class CFParsedFormulaNoCCE : public ParsedFormula
    {
    public:
        CFParsedFormulaNoCCE() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(CFParsedFormulaNoCCE)
        void Load(CFRecord&) override {}
    };

    // A validation formula: its byte count is set by the record first.
    class DVParsedFormula : public ParsedFormula
    {
    public:
        DVParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(DVParsedFormula)
        void Load(CFRecord& record) override { rgce.LoadTokens(record, cce); }
        uint16_t cce = 0;
    };

    class ListParsedFormula : public ParsedFormula
    {
    public:
        ListParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(ListParsedFormula)
        void Load(CFRecord& record) override;
    };

    class PivotParsedFormula : public ParsedFormula
    {
    public:
        PivotParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(PivotParsedFormula)
        void Load(CFRecord& record) override;
        int16_t cSxName = 0;
    };

    // A chart reference formula: also the cell areas its text names.
    class ChartParsedFormula : public ParsedFormula
    {
    public:
        ChartParsedFormula() : ParsedFormula(CellRef()) {}
        XLS_FORMULA_IDENTITY(ChartParsedFormula)
        void Load(CFRecord& record) override;
        std::vector<CellRangeRef> cell_ranges;
    };
}
