#include "shapes/legacy/LegacyFormula.h"

#include <cmath>
#include <numbers>

#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/ShapeValues.h"

namespace
{
    constexpr double kLegacyAngle = std::numbers::pi / 11796480.0;  // radians per 1/65536 degree
}

int32_t CLegacyFormula::OperatorCode(std::wstring_view n, bool& known)
{
    struct Entry
    {
        std::wstring_view name;
        int32_t code;
    };
    static constexpr Entry kNames[] = {{L"sum", 0},       {L"prod", 1},      {L"product", 1},   {L"mid", 2},
                                       {L"absolute", 3},  {L"abs", 3},       {L"min", 4},       {L"max", 5},
                                       {L"if", 6},        {L"mod", 7},       {L"atan2", 8},     {L"sin", 9},
                                       {L"cos", 10},      {L"cosatan2", 11}, {L"sinatan2", 12}, {L"sqrt", 13},
                                       {L"sumangle", 14}, {L"ellipse", 15},  {L"tan", 16},      {L"val", 17}};
    for (const Entry& e : kNames)
        if (e.name == n)
        {
            known = true;
            return e.code;
        }
    known = false;
    return 17;
}

bool CLegacyFormula::Parse(std::wstring_view text, int32_t width, int32_t height)
{
    Operator = 0;
    for (COperand& o : Operands)
        o = COperand();
    size_t piece = 0;
    size_t start = 0;
    bool known = true;
    for (size_t i = 0; i <= text.size() && piece < 4; ++i)
    {
        if (i < text.size() && text[i] != L' ') continue;
        const std::wstring_view p = text.substr(start, i - start);
        start = i + 1;
        if (piece == 0)
            Operator = OperatorCode(p, known);
        else
        {
            int32_t kind = 2;
            bool valid = true;
            const int32_t v = ParseLegacyPathOperand(p, kind, valid, width, height);
            Operands[piece - 1].Value = v;
            Operands[piece - 1].Kind = kind;
        }
        ++piece;
    }
    return known;
}

double CLegacyFormula::Compute(int32_t op, double a, double b, double c)
{
    double r = 0;
    switch (op)
    {
        case 0: r = a + b - c; break;
        case 1: r = a * b / (c == 0 ? 1.0 : c); break;
        case 2: r = (a + b) / 2; break;
        case 3: r = std::fabs(a); break;
        case 4: r = std::min(a, b); break;
        case 5: r = std::max(a, b); break;
        case 6: r = a > 0 ? b : c; break;
        case 7: r = std::sqrt(a * a + b * b + c * c); break;
        case 8: r = std::atan2(b, a) / kLegacyAngle; break;
        case 9: r = a * std::sin(b * kLegacyAngle); break;
        case 10: r = a * std::cos(b * kLegacyAngle); break;
        case 11: r = a * std::cos(std::atan2(c, b)); break;
        case 12: r = a * std::sin(std::atan2(c, b)); break;
        case 13: r = a > 0 ? std::sqrt(a) : 0.0; break;
        case 14: r = a + b * 65536 - c * 65536; break;
        case 15:
        {
            const double d = (b == 0 ? 1.0 : b);
            const double q = 1 - (a / d) * (a / d);
            r = q > 0 ? c * std::sqrt(q) : 0.0;
            break;
        }
        case 16: r = a * std::tan(b * kLegacyAngle); break;
        case 17: r = a; break;
        default: r = 0; break;
    }
    return std::isfinite(r) ? r : (std::isnan(r) ? 0.0 : r);
}

int32_t CLegacyFormula::Evaluate(CLegacyFormulaSet& set) const { return set.Evaluate(Index); }

CLegacyFormulaSet::CLegacyFormulaSet(const CLegacyFormulaSet& other)
    : AdjustValues(other.AdjustValues), Results(other.Results), Formulas(other.Formulas), Width(other.Width),
      Height(other.Height), Guard(other.Guard), m_state(Results.size(), 0)
{
}

CLegacyFormulaSet& CLegacyFormulaSet::operator=(const CLegacyFormulaSet& other)
{
    if (this == &other) return *this;
    AdjustValues = other.AdjustValues;
    Results = other.Results;
    Formulas = other.Formulas;
    Width = other.Width;
    Height = other.Height;
    Guard = other.Guard;
    m_state.assign(Results.size(), 0);
    return *this;
}

void CLegacyFormulaSet::AddFormula(std::wstring_view text)
{
    CLegacyFormula f(static_cast<int32_t>(Formulas.size()));
    f.Parse(text, Width, Height);
    Formulas.push_back(f);
    Results.push_back(-1);
    m_state.push_back(0);
}

void CLegacyFormulaSet::Clear()
{
    Formulas.clear();
    Results.clear();
    m_state.clear();
    Width = Height = 21600;
    Guard = false;
}

void CLegacyFormulaSet::ResetResults()
{
    Results.assign(Formulas.size(), -1);
    m_state.assign(Formulas.size(), 0);
}

void CLegacyFormulaSet::EvaluateAll()
{
    for (size_t i = 0; i < Formulas.size(); ++i)
        Evaluate(static_cast<int32_t>(i));
}

int32_t CLegacyFormulaSet::Adjust(int32_t index) const
{
    if (AdjustValues == nullptr || index < 0 || static_cast<size_t>(index) >= AdjustValues->size()) return 0;
    return (*AdjustValues)[static_cast<size_t>(index)];
}

int32_t CLegacyFormulaSet::Evaluate(int32_t index)
{
    const size_t count = std::min(Results.size(), Formulas.size());
    if (m_state.size() != Results.size()) m_state.resize(Results.size(), 0);
    if (index < 0 || static_cast<size_t>(index) >= count) return 0;
    if (IsComputed(static_cast<size_t>(index))) return Results[static_cast<size_t>(index)];

    // Depth-first over the references with an explicit stack: a formula is
    // computed once every formula it names is computed or being computed.
    std::vector<size_t> stack{static_cast<size_t>(index)};
    m_state[static_cast<size_t>(index)] = 1;
    while (!stack.empty())
    {
        const size_t f = stack.back();
        const CLegacyFormula& formula = Formulas[f];
        bool pushed = false;
        for (const CLegacyFormula::COperand& o : formula.Operands)
        {
            if (o.Kind != 0 || o.Value < 0 || static_cast<size_t>(o.Value) >= count) continue;
            const size_t j = static_cast<size_t>(o.Value);
            if (IsComputed(j) || m_state[j] == 1) continue;
            m_state[j] = 1;
            stack.push_back(j);
            pushed = true;
            break;
        }
        if (pushed) continue;
        double v[3];
        for (int k = 0; k < 3; ++k)
        {
            const CLegacyFormula::COperand& o = formula.Operands[k];
            if (o.Kind == 0)
            {
                const bool inRange = o.Value >= 0 && static_cast<size_t>(o.Value) < count;
                // A reference to a formula still being evaluated (a cycle) reads 0.
                v[k] =
                    (inRange && IsComputed(static_cast<size_t>(o.Value))) ? Results[static_cast<size_t>(o.Value)] : 0.0;
            }
            else if (o.Kind == 1)
                v[k] = Adjust(o.Value);
            else
                v[k] = o.Value;
        }
        Results[f] = ODRAW::ToInt32Clamped(CLegacyFormula::Compute(formula.Operator, v[0], v[1], v[2]));
        m_state[f] = 2;
        stack.pop_back();
    }
    return Results[static_cast<size_t>(index)];
}
