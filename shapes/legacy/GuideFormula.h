#pragma once
// Guides of DrawingML preset and custom geometry: named formulas ("*/ w adj1
// 100000") over the shape's width and height, its adjust values and other
// guides, evaluated on demand.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CGuideFormulaList;

// The value that marks a guide not computed yet (any value at least this).
constexpr double kGuideNotComputed = 27273042316900.0;
// The value that marks an adjust value not computed yet.
constexpr int32_t kAdjustNotComputed = 0xFFFFFF;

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
    struct COperand
    {
        int32_t Kind = OperandConstant;
        int32_t Index = 0;
        double Value = 0;
    };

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

// The guides of one DrawingML definition, bound to the definition's adjust
// values and guide values.
class CGuideFormulaList
{
public:
    CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues);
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
    std::unordered_map<std::wstring, int32_t> AdjustMap;
    std::unordered_map<std::wstring, int32_t> GuideMap;
    std::vector<CGuideFormula> AdjustFormulas;
    std::vector<CGuideFormula> GuideFormulas;
    std::vector<int32_t>& AdjustValues;
    std::vector<double>& GuideValues;

private:
    // A list without the built-in guides.
    CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues, int);
    void Bind(CGuideFormula& formula) const;
    double OperandValue(const CGuideFormula::COperand& o, const std::wstring& text, bool& pending, size_t& pendingNode);
    double SpecialName(int32_t kind) const;
    double Run(size_t node);
    bool IsAdjustComputed(size_t index) const;
    bool IsGuideComputed(size_t index) const;
    std::vector<uint8_t> m_busy;
    std::vector<uint8_t> m_adjustComputed;
    std::vector<uint8_t> m_guideComputed;  // per node: guides first, then adjust values
};
