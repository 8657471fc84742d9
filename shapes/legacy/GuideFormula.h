#pragma once
// Guides of DrawingML preset and custom geometry: named formulas ("*/ w adj1
// 100000") over the shape's width and height, its adjust values and other
// guides, evaluated on demand.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CGuideFormulaList;

// The value that marks a guide not computed yet (any value at least this).
constexpr double kGuideNotComputed = 27273042316900.0;
// The value that marks an adjust value not computed yet.
constexpr int32_t kAdjustNotComputed = 0xFFFFFF;

// An operand of a formula, or a name, as resolved against a guide list: its
// kind (CGuideFormula::EOperand), the guide or adjust index, or the constant.
struct CGuideOperand
{
    int32_t Kind = 0;
    int32_t Index = 0;
    double Value = 0;
};

// One guide or adjust formula.
class CGuideFormula
{
public:
    // How an operand was resolved when the formula was added.
    enum EOperand : int32_t
    {
        OperandConstant = 0,
        OperandWidth,
        OperandHeight,
        OperandGuide,
        OperandAdjust,
        OperandByName,  // not known yet: looked up when evaluated
        OperandWidthThird,
        OperandWidthTwelfth,
        OperandShortSide16th,
        OperandShortSide32nd,
        OperandHeightTenth,
        OperandAngleThird
    };
    using COperand = CGuideOperand;

    explicit CGuideFormula(int32_t number = 0) : Number(number) {}

    // The value of this formula in the list: its slot's value when computed,
    // otherwise computed now and stored (positive Number n: adjust value n-1;
    // negative n: guide value -n-1; 0: no slot, the value is not kept).
    double Evaluate(CGuideFormulaList& list) const;
    // The arithmetic of one formula type on three operand values (angles in
    // 1/60000 degree); every result is a finite number.
    static double Compute(int32_t type, double a, double b, double c);

    int32_t FormulaType = 0;
    std::wstring Name;
    int32_t Number = 0;
    std::wstring Params[3] = {L"0", L"0", L"0"};
    COperand Operands[3];
};

// The type of a formula keyword ("+-" 0 ... "val" 16); 16 with false for an
// unknown keyword.
int32_t GuideFormulaType(std::wstring_view keyword, bool& recognised);
// Splits a formula at runs of blanks: type and up to three operand texts.
void ParseGuideFormula(CGuideFormula& formula, std::wstring_view fmla);

// The formulas of a guide list and the names that find them. Lists share one
// definition until one of them changes it (copied on the first change), so a
// copy of a shape copies a pointer, not the formulas.
struct CGuideDefinition
{
    std::unordered_map<std::wstring, int32_t> AdjustMap;
    std::unordered_map<std::wstring, int32_t> GuideMap;
    std::vector<CGuideFormula> AdjustFormulas;
    std::vector<CGuideFormula> GuideFormulas;
    // Different for every state of every definition: names bound against a
    // state stay valid while the definition carries its stamp.
    uint64_t Stamp = 0;
};

// A read-only view of one member of a list's current definition, with the
// reading operations of the container.
template<class T>
class CGuideDefinitionView
{
public:
    CGuideDefinitionView(const std::shared_ptr<CGuideDefinition>& definition, T CGuideDefinition::*member)
        : m_definition(definition), m_member(member)
    {
    }
    CGuideDefinitionView(const CGuideDefinitionView&) = delete;
    CGuideDefinitionView& operator=(const CGuideDefinitionView&) = delete;

    const T& Get() const { return (*m_definition).*m_member; }
    operator const T&() const { return Get(); }
    size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }
    template<class K>
    decltype(auto) operator[](const K& key) const
    {
        return Get()[key];
    }
    template<class K>
    decltype(auto) at(const K& key) const
    {
        return Get().at(key);
    }
    template<class K>
    auto find(const K& key) const
    {
        return Get().find(key);
    }
    template<class K>
    size_t count(const K& key) const
    {
        return Get().count(key);
    }

private:
    const std::shared_ptr<CGuideDefinition>& m_definition;
    T CGuideDefinition::*m_member;
};

// The guides of one DrawingML definition, bound to the definition's adjust
// values and guide values.
class CGuideFormulaList
{
public:
    CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues);
    // Shares the other list's formulas and copies its space and computed
    // marks; stays bound to its own value lists.
    CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues,
                      const CGuideFormulaList& other);
    // Copies the formulas and space; stays bound to its own lists.
    CGuideFormulaList& operator=(const CGuideFormulaList& other);
    CGuideFormulaList(const CGuideFormulaList&) = delete;

    // Appends a guide ("gd" of "gdLst"); a later use of its name finds it.
    void AppendGuide(std::wstring_view name, std::wstring_view fmla);
    // Adds or replaces an adjust value's formula ("gd" of "avLst"); its value
    // becomes "not computed".
    void SetAdjustment(std::wstring_view name, std::wstring_view fmla);
    // The value of a name or number: "w", "h", a guide, an adjust value, one
    // of the fractions the texts use without defining them, else the text's
    // leading integer.
    double EvaluateGuideName(std::wstring_view name);
    // A name resolved now as EvaluateGuideName resolves it; its value is
    // EvaluateBoundName's while the definition keeps DefinitionStamp().
    CGuideFormula::COperand BindGuideName(std::wstring_view name) const;
    double EvaluateBoundName(const CGuideFormula::COperand& name);
    uint64_t DefinitionStamp() const { return m_definition->Stamp; }
    // Every guide value back to "not computed".
    void ResetGuideValues();
    // Evaluates every guide in order.
    void EvaluateAll();
    // Sets the space so that its longer side is 43200 with the proportions of
    // width by height; the space height when wider than high, else 43200;
    // 0 (and no change) for a negative or invalid size.
    double SetSpace(double width, double height);

    double ComputeGuide(size_t index);
    double ComputeAdjust(size_t index);
    // An adjust value set from outside counts as computed.
    void MarkAdjustComputed(size_t index);

    double PathWidth = 43200;
    double PathHeight = 43200;

private:
    std::shared_ptr<CGuideDefinition> m_definition;

public:
    // The definition's names and formulas (read only: the list changes them
    // through AppendGuide and SetAdjustment).
    const CGuideDefinitionView<std::unordered_map<std::wstring, int32_t>> AdjustMap{m_definition,
                                                                                    &CGuideDefinition::AdjustMap};
    const CGuideDefinitionView<std::unordered_map<std::wstring, int32_t>> GuideMap{m_definition,
                                                                                   &CGuideDefinition::GuideMap};
    const CGuideDefinitionView<std::vector<CGuideFormula>> AdjustFormulas{m_definition,
                                                                          &CGuideDefinition::AdjustFormulas};
    const CGuideDefinitionView<std::vector<CGuideFormula>> GuideFormulas{m_definition,
                                                                         &CGuideDefinition::GuideFormulas};
    std::vector<int32_t>& AdjustValues;
    std::vector<double>& GuideValues;

private:
    // A list without the built-in guides.
    CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues, int);
    // The definition of the built-in guides alone, shared by every new list.
    static const std::shared_ptr<CGuideDefinition>& BuiltInDefinition();
    // The definition, made this list's own before a change.
    CGuideDefinition& EditDefinition();
    void Bind(CGuideFormula& formula) const;
    double OperandValue(const CGuideFormula::COperand& o, const std::wstring& text, bool& pending, size_t& pendingNode);
    double SpecialName(int32_t kind) const;
    double Run(size_t node);
    bool IsAdjustComputed(size_t index) const;
    bool IsGuideComputed(size_t index) const;
    // Per guide and per adjust value: 0 not marked, 1 computed, 2 being
    // evaluated (a node seen again while it is evaluated is a cycle).
    std::vector<uint8_t> m_guideState;
    std::vector<uint8_t> m_adjustState;
    // The evaluation stack, kept between evaluations.
    std::vector<size_t> m_stack;
};
