#pragma once
// Formulas of legacy (VML) shape definitions: "sum #0 0 @1" and the like,
// evaluated over the shape's adjust values and the results of other formulas.
#include <cstdint>
#include <string_view>
#include <vector>

class CLegacyFormulaSet;

// One parsed legacy formula: an operator (0 sum ... 17 val) and three
// operands, each a value and a kind (0 formula result, 1 adjust value,
// 2 constant).
class CLegacyFormula
{
public:
    struct COperand
    {
        int32_t Value = 0;
        int32_t Kind = 2;
    };

    explicit CLegacyFormula(int32_t index = 0) : Index(index) {}

    // Parses "name a b c" (split at every blank; missing operands are 0) with
    // the given values of "width" and "height". False when the operator name
    // is not one of the known ones (it then reads as "val").
    bool Parse(std::wstring_view text, int32_t width, int32_t height);
    // Operator code of a name; 17 ("val") with false for an unknown name.
    static int32_t OperatorCode(std::wstring_view name, bool& known);

    // The value of this formula in the set (computed once and kept).
    int32_t Evaluate(CLegacyFormulaSet& set) const;
    // The arithmetic of one operator on three operand values.
    static double Compute(int32_t op, double a, double b, double c);

    int32_t Operator = 0;
    int32_t Index = 0;
    COperand Operands[3];
};

// The formulas of one legacy definition with their results.
class CLegacyFormulaSet
{
public:
    CLegacyFormulaSet() = default;
    CLegacyFormulaSet(const CLegacyFormulaSet& other);
    CLegacyFormulaSet& operator=(const CLegacyFormulaSet& other);

    // Appends a formula parsed from text, with a result not yet computed.
    void AddFormula(std::wstring_view text);
    // No formulas, no results, width and height 21600, guard cleared.
    void Clear();
    // Every result back to "not computed" (-1).
    void ResetResults();
    // Evaluates every formula in order.
    void EvaluateAll();
    // The value of formula n (0 when n names no formula). A formula that
    // refers back to one still being evaluated reads 0 for that reference;
    // references are followed without recursion, so long chains are safe.
    int32_t Evaluate(int32_t index);
    // Adjust value n, 0 when there is none.
    int32_t Adjust(int32_t index) const;

    // The adjust values that "#n" reads (the owning definition's).
    const std::vector<int32_t>* AdjustValues = nullptr;
    std::vector<int32_t> Results;
    std::vector<CLegacyFormula> Formulas;
    int32_t Width = 21600;
    int32_t Height = 21600;
    bool Guard = false;

private:
    bool IsComputed(size_t i) const { return m_state[i] == 2 || (m_state[i] == 0 && Results[i] != -1); }
    // 0 untouched, 1 being evaluated, 2 computed.
    std::vector<uint8_t> m_state;
};
