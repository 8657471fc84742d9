#pragma once
// Formula tokens of the legacy workbook model. A stored formula is a run of
// tokens in reverse Polish order, each starting with a one-byte identifier
// (two bytes for the 0x18 and 0x19 families); some tokens carry extra data
// that is stored after the whole run. Every token reads itself from the
// record (both record layouts: BIFF8 and the older BIFF5/BIFF7 one) and
// knows its text: it pushes, pops or rewrites strings on the text stack of a
// formula being assembled.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Attributes.h"
#include "legacy/xls/structures/References.h"

namespace XLS
{
    class Ptg;
    using PtgPtr = std::shared_ptr<Ptg>;
    using GlobalWorkbookInfoPtr = std::shared_ptr<GlobalWorkbookInfo>;

    // The strings of one formula being assembled; the back is the top.
    using FormulaTextStack = std::vector<std::wstring>;

    // The extra data of one formula as one assembly walks it: tokens take
    // their entry from the front. The formula's own list is never changed,
    // so a formula can be assembled any number of times.
    class ExtraDataQueue
    {
    public:
        explicit ExtraDataQueue(const std::vector<PtgPtr>& items) : m_items(&items) {}
        bool Empty() const noexcept { return m_next >= m_items->size(); }
        const PtgPtr& Front() const noexcept { return (*m_items)[m_next]; }
        void PopFront() noexcept
        {
            if (!Empty()) ++m_next;
        }

    private:
        const std::vector<PtgPtr>* m_items;
        size_t m_next = 0;
    };

    // A text one token leaves on the stack for the next: "#" kind name,
    // optionally "(" integers joined by "," ")", then "!".
    struct FormulaTextHint
    {
        enum Kind
        {
            None = 0,
            Cache = 1,
            UndefinedName = 2,
            ElfRadical = 3
        };

        Kind kind = None;
        std::vector<int32_t> values;
        std::wstring text;

        // UNDEFINED_NAME 2, CACHE 1, ELF_RADICAL 3, anything else 0.
        static Kind KindFromName(std::wstring_view name);
        static std::wstring KindName(Kind kind);
        // False when the text is not a hint (does not begin with "#").
        static bool Parse(std::wstring_view text, FormulaTextHint& hint);
        std::wstring ToText() const;
    };

    // The error text of a BIFF error code ("#NULL!" ... "#N/A"); empty for
    // any other byte.
    std::wstring BiffErrorCodeToText(uint8_t code);
    // A double with 17 significant digits as C's "%.17g" ("nan", "-nan",
    // "inf", "-inf" for the special values).
    std::wstring DoubleToFormulaText(double value);
    // The name a user-defined function call is written with: a name with the
    // future-function prefix loses it when the function is one of the
    // target format's own (SUMIFS, IFERROR, ...).
    std::wstring NativeFunctionName(const std::wstring& name);

    class Ptg : public BiffStructure
    {
    public:
        Ptg() = default;
        explicit Ptg(uint16_t id) : ptg_id(id) {}
        int ObjectKind() const override { return StructureKind::XLS_Ptg; }

        // The token frame: start position, identifier (one or two bytes),
        // the fields, the size in bytes.
        void Load(CFRecord& record) override;
        // The fields after the identifier; nothing for tokens without any.
        virtual void LoadFields(CFRecord&) {}
        // The identifier as read (class bits included), 0 before reading.
        virtual uint16_t GetPtgId() const { return ptg_id.value_or(0); }
        // Pushes, pops or rewrites strings of the stack; fullRef makes an
        // empty 3-D sheet prefix "#REF!" and lets external names fall back
        // to their scoped formulas.
        virtual void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef);

        std::optional<uint16_t> ptg_id;
        std::optional<uint64_t> offset_in_record;
        std::optional<uint64_t> size_of_struct;
    };

    class OperandPtg : public Ptg
    {
    public:
        using Ptg::Ptg;
    };

    class OperatorPtg : public Ptg
    {
    public:
        using Ptg::Ptg;
        virtual const std::wstring& Symbol() const = 0;
        virtual int Precedence() const = 0;
        virtual bool IsPostfix() const { return false; }
        virtual bool IsPrefix() const { return false; }
    };

    // The identity of a token class: its copy, kind and name.
#define XLS_PTG_IDENTITY(Class) XLS_STRUCTURE_IDENTITY(Class, #Class, StructureKind::XLS_Ptg)

    // Binary and unary operators: identifier, symbol and precedence are
    // constants of the class.
    template<class Derived, uint16_t Id, int Prec>
    class BOperatorPtg_T : public OperatorPtg
    {
    public:
        BOperatorPtg_T() : OperatorPtg(Id) {}
        uint16_t GetPtgId() const override { return Id; }
        int Precedence() const override { return Prec; }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override
        {
            if (stack.size() < 2) return;
            std::wstring right = std::move(stack.back());
            stack.pop_back();
            stack.back().append(this->Symbol()).append(right);
        }
    };

    template<class Derived, uint16_t Id, int Prec>
    class UOperatorPtg_T : public OperatorPtg
    {
    public:
        UOperatorPtg_T() : OperatorPtg(Id) {}
        uint16_t GetPtgId() const override { return Id; }
        int Precedence() const override { return Prec; }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override
        {
            if (stack.empty()) return;
            if (IsPostfix())
                stack.back().append(Symbol());
            else
                stack.back().insert(0, Symbol());
        }
    };

#define XLS_BINARY_OPERATOR(Class, Id, Prec, Sym)                                                                      \
    class Class : public BOperatorPtg_T<Class, Id, Prec>                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_PTG_IDENTITY(Class)                                                                                        \
        const std::wstring& Symbol() const override                                                                    \
        {                                                                                                              \
            static const std::wstring symbol(Sym);                                                                     \
            return symbol;                                                                                             \
        }                                                                                                              \
    };
    XLS_BINARY_OPERATOR(PtgAdd, 0x03, 25, L"+")
    XLS_BINARY_OPERATOR(PtgSub, 0x04, 25, L"-")
    XLS_BINARY_OPERATOR(PtgMul, 0x05, 20, L"*")
    XLS_BINARY_OPERATOR(PtgDiv, 0x06, 20, L"/")
    XLS_BINARY_OPERATOR(PtgPower, 0x07, 15, L"^")
    XLS_BINARY_OPERATOR(PtgConcat, 0x08, 30, L"&")
    XLS_BINARY_OPERATOR(PtgLt, 0x09, 35, L"<")
    XLS_BINARY_OPERATOR(PtgLe, 0x0A, 35, L"<=")
    XLS_BINARY_OPERATOR(PtgEq, 0x0B, 35, L"=")
    XLS_BINARY_OPERATOR(PtgGe, 0x0C, 35, L">=")
    XLS_BINARY_OPERATOR(PtgGt, 0x0D, 35, L">")
    XLS_BINARY_OPERATOR(PtgNe, 0x0E, 35, L"<>")
    XLS_BINARY_OPERATOR(PtgIsect, 0x0F, 5, L" ")
    XLS_BINARY_OPERATOR(PtgUnion, 0x10, 6, L",")
    XLS_BINARY_OPERATOR(PtgRange, 0x11, 4, L":")
#undef XLS_BINARY_OPERATOR

#define XLS_UNARY_OPERATOR(Class, Id, Prec, Sym, Post)                                                                 \
    class Class : public UOperatorPtg_T<Class, Id, Prec>                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_PTG_IDENTITY(Class)                                                                                        \
        const std::wstring& Symbol() const override                                                                    \
        {                                                                                                              \
            static const std::wstring symbol(Sym);                                                                     \
            return symbol;                                                                                             \
        }                                                                                                              \
        bool IsPostfix() const override { return Post; }                                                               \
        bool IsPrefix() const override { return !Post; }                                                               \
    };
    XLS_UNARY_OPERATOR(PtgUplus, 0x12, 10, L"+", false)
    XLS_UNARY_OPERATOR(PtgUminus, 0x13, 10, L"-", false)
    XLS_UNARY_OPERATOR(PtgPercent, 0x14, 11, L"%", true)
#undef XLS_UNARY_OPERATOR

    // ---- control tokens ---------------------------------------------------------

    class PtgParen : public Ptg
    {
    public:
        PtgParen() : Ptg(0x15) {}
        XLS_PTG_IDENTITY(PtgParen)
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
    };

    class PtgMissArg : public OperandPtg
    {
    public:
        PtgMissArg() : OperandPtg(0x16) {}
        XLS_PTG_IDENTITY(PtgMissArg)
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
    };

    // The first cell of the shared formula, array or data table a cell
    // formula belongs to.
    class PtgExp : public Ptg
    {
    public:
        PtgExp() : Ptg(0x01) {}
        XLS_PTG_IDENTITY(PtgExp)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint16_t row = 0;
        uint16_t col = 0;
    };

    class PtgTbl : public Ptg
    {
    public:
        PtgTbl() : Ptg(0x02) {}
        XLS_PTG_IDENTITY(PtgTbl)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint16_t row = 0;
        uint16_t col = 0;
    };

    // ---- constants ----------------------------------------------------------------

    // A string constant; text holds the formula form: in double quotes, inner
    // double quotes doubled.
    class PtgStr : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgStr)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        // The formula form of a plain text.
        static std::wstring QuoteText(const std::wstring& text);
        std::wstring text;
    };

    class PtgErr : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgErr)
        void LoadFields(CFRecord& record) override { record.Read(err); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint8_t err = 0;
    };

    class PtgBool : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgBool)
        void LoadFields(CFRecord& record) override { boolean.Load(record); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        Boolean<uint8_t> boolean;
    };

    class PtgInt : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgInt)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        std::optional<uint16_t> integer;
    };

    class PtgNum : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgNum)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        std::optional<double> value;
    };

    // An array constant; its values follow the token run.
    class PtgArray : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgArray)
        void LoadFields(CFRecord& record) override { record.Skip(7); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
    };

    // ---- functions ---------------------------------------------------------------

    class PtgFunc : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgFunc)
        void LoadFields(CFRecord& record) override { record.Read(iftab); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint16_t iftab = 0;
    };

    class PtgFuncVar : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgFuncVar)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint8_t cparams = 0;
        uint16_t tab = 0;
        bool fCeFunc = false;
        GlobalWorkbookInfoPtr global_info;
    };

    // ---- names ---------------------------------------------------------------------

    class PtgName : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgName)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
        uint16_t nameindex = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    class PtgNameX : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgNameX)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef) override;
        int16_t ixti = 0;
        int32_t nameindex = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    // A name of a pivot-table formula; pivot formulas are not converted, so
    // its text stays empty.
    class PtgSxName : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgSxName)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint32_t sxIndex = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    // ---- references -----------------------------------------------------------------

    class PtgRef : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgRef)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        RgceLoc loc;
    };

    class PtgArea : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgArea)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        RgceArea area;
    };

    class PtgRefN : public OperandPtg
    {
    public:
        PtgRefN() = default;
        explicit PtgRefN(const CellRef& anchor) : cell_base_ref(anchor) {}
        XLS_PTG_IDENTITY(PtgRefN)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        CellRef cell_base_ref;
        RgceLocRel loc;
    };

    class PtgAreaN : public OperandPtg
    {
    public:
        PtgAreaN() = default;
        explicit PtgAreaN(const CellRef& anchor) : cell_base_ref(anchor) {}
        XLS_PTG_IDENTITY(PtgAreaN)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        CellRef cell_base_ref;
        RgceAreaRel area;
    };

    class PtgRefErr : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgRefErr)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
    };

    class PtgAreaErr : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgAreaErr)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
    };

    class PtgRef3d : public OperandPtg
    {
    public:
        PtgRef3d() = default;
        explicit PtgRef3d(const CellRef& anchor) : cell_base_ref(anchor) {}
        XLS_PTG_IDENTITY(PtgRef3d)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef) override;
        uint16_t ixti = 0;
        RgceLocRel rgce_loc_rel;
        RgceLoc rgce_loc;
        CellRef cell_base_ref;
        int16_t ixals = -1;
        uint16_t itabFirst = 0;
        uint16_t itabLast = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    class PtgArea3d : public OperandPtg
    {
    public:
        PtgArea3d() = default;
        explicit PtgArea3d(const CellRef& anchor) : cell_base_ref(anchor) {}
        XLS_PTG_IDENTITY(PtgArea3d)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool fullRef) override;
        GlobalWorkbookInfoPtr global_info;
        uint16_t ixti = 0;
        RgceAreaRel area_rel;
        RgceArea area;
        CellRef cell_base_ref;
        int16_t ixals = -1;
        uint16_t itabFirst = 0;
        uint16_t itabLast = 0;
    };

    class PtgRefErr3d : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgRefErr3d)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
        uint16_t ixti = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    class PtgAreaErr3d : public OperandPtg
    {
    public:
        XLS_PTG_IDENTITY(PtgAreaErr3d)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
        uint16_t ixti = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    // ---- memory tokens (cached reference expressions) ---------------------------------

    class PtgMemArea : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgMemArea)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
        uint16_t cce = 0;
    };

    class PtgMemErr : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgMemErr)
        void LoadFields(CFRecord& record) override;
        uint8_t err = 0;
        uint16_t cce = 0;
    };

    class PtgMemNoMem : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgMemNoMem)
        void LoadFields(CFRecord& record) override;
        uint16_t cce = 0;
    };

    class PtgMemFunc : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgMemFunc)
        void LoadFields(CFRecord& record) override { record.Read(cce); }
        uint16_t cce = 0;
    };

    // ---- attributes --------------------------------------------------------------------

    // Attribute tokens that keep nothing: their two data bytes are skipped.
#define XLS_SKIPPING_ATTRIBUTE(Class)                                                                                  \
    class Class : public Ptg                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_PTG_IDENTITY(Class)                                                                                        \
        void LoadFields(CFRecord& record) override { record.Skip(2); }                                                 \
    };
    XLS_SKIPPING_ATTRIBUTE(PtgAttrSemi)
    XLS_SKIPPING_ATTRIBUTE(PtgAttrSpace)
    XLS_SKIPPING_ATTRIBUTE(PtgAttrSpaceSemi)
#undef XLS_SKIPPING_ATTRIBUTE

    class PtgAttrSum : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgAttrSum)
        void LoadFields(CFRecord& record) override { record.Skip(2); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
    };

    class PtgAttrIf : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgAttrIf)
        void LoadFields(CFRecord& record) override { record.Read(offset); }
        uint16_t offset = 0;
    };

    class PtgAttrGoto : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgAttrGoto)
        void LoadFields(CFRecord& record) override { record.Read(offset); }
        uint16_t offset = 0;
    };

    class PtgAttrChoose : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgAttrChoose)
        void LoadFields(CFRecord& record) override;
        uint16_t cOffset = 0;
        std::vector<uint16_t> rgOffset;
    };

    class PtgAttrBaxcel : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgAttrBaxcel)
        void LoadFields(CFRecord& record) override;
        bool bitSemi = false;
    };

    // ---- label (Elf) tokens ----------------------------------------------------------

    class PtgElfLel : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfLel)
        void LoadFields(CFRecord& record) override;
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        uint16_t ilel = 0;
        bool fQuote = false;
    };

    class PtgElfRadicalLel : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfRadicalLel)
        void LoadFields(CFRecord& record) override;
        uint16_t ilel = 0;
        bool fQuote = false;
    };

    // The tokens of one label cell; column forms name the range below the
    // label, row forms the whole row.
    template<bool Column>
    class PtgElfLoc_T : public Ptg
    {
    public:
        void LoadFields(CFRecord& record) override { loc.Load(record); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        RgceElfLoc loc;
    };

#define XLS_ELF_LOCATION(Class, Column)                                                                                \
    class Class : public PtgElfLoc_T<Column>                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_PTG_IDENTITY(Class)                                                                                        \
    };
    XLS_ELF_LOCATION(PtgElfRw, false)
    XLS_ELF_LOCATION(PtgElfRwV, false)
    XLS_ELF_LOCATION(PtgElfCol, true)
    XLS_ELF_LOCATION(PtgElfColV, true)
#undef XLS_ELF_LOCATION

    class PtgElfRadical : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfRadical)
        void LoadFields(CFRecord& record) override { loc.Load(record); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue&, bool) override;
        RgceElfLoc loc;
    };

    class PtgElfRadicalS : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfRadicalS)
        void LoadFields(CFRecord& record) override { record.Skip(4); }
    };

    class PtgElfColS : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfColS)
        void LoadFields(CFRecord& record) override { record.Skip(4); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
    };

    class PtgElfColSV : public Ptg
    {
    public:
        XLS_PTG_IDENTITY(PtgElfColSV)
        void LoadFields(CFRecord& record) override { record.Skip(4); }
        void AppendFormulaText(FormulaTextStack& stack, ExtraDataQueue& extra, bool) override;
    };

    // ---- factory -----------------------------------------------------------------------

    // A new, unread token of the class the identifier names (the anchor cell
    // is kept by the relative and 3-D reference tokens); empty for an
    // identifier without a class.
    PtgPtr CreatePtg(uint16_t id, const CellRef& anchor);
    // True when the tokens hold a data-table token (identifier 2).
    bool HasTableToken(const std::vector<PtgPtr>& tokens);
}
