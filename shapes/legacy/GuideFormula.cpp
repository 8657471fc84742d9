#include "shapes/legacy/GuideFormula.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/ShapeValues.h"

namespace
{
    constexpr double kAngle = std::numbers::pi / 10800000.0;  // radians per 1/60000 degree

    bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

    struct CBuiltIn
    {
        const wchar_t* name;
        const wchar_t* fmla;
    };
    constexpr CBuiltIn kBuiltIns[32] = {
        {L"3cd4", L"val 16200000"}, {L"3cd8", L"val 8100000"}, {L"5cd8", L"val 13500000"}, {L"7cd8", L"val 18900000"},
        {L"b", L"val h"},           {L"cd2", L"val 10800000"}, {L"cd4", L"val 5400000"},   {L"cd8", L"val 2700000"},
        {L"hc", L"*/ w 1 2"},       {L"hd2", L"*/ h 1 2"},     {L"hd3", L"*/ h 1 3"},      {L"hd4", L"*/ h 1 4"},
        {L"hd5", L"*/ h 1 5"},      {L"hd6", L"*/ h 1 6"},     {L"hd8", L"*/ h 1 8"},      {L"l", L"val 0"},
        {L"ls", L"max w h"},        {L"r", L"val w"},          {L"ss", L"min w h"},        {L"ssd2", L"*/ ss 1 2"},
        {L"ssd4", L"*/ ss 1 4"},    {L"ssd6", L"*/ ss 1 6"},   {L"ssd8", L"*/ ss 1 8"},    {L"t", L"val 0"},
        {L"vc", L"*/ h 1 2"},       {L"wd2", L"*/ w 1 2"},     {L"wd4", L"*/ w 1 4"},      {L"wd5", L"*/ w 1 5"},
        {L"wd6", L"*/ w 1 6"},      {L"wd8", L"*/ w 1 8"},     {L"wd10", L"*/ w 1 10"},    {L"wd32", L"*/ w 1 32"}};

    // Names the definition texts use as fractions without defining them.
    int32_t SpecialKind(std::wstring_view n)
    {
        if (n == L"wd3") return CGuideFormula::OperandWidthThird;
        if (n == L"wd12") return CGuideFormula::OperandWidthTwelfth;
        if (n == L"ssd16") return CGuideFormula::OperandShortSide16th;
        if (n == L"ssd32") return CGuideFormula::OperandShortSide32nd;
        if (n == L"hd10") return CGuideFormula::OperandHeightTenth;
        if (n == L"cd3") return CGuideFormula::OperandAngleThird;
        return -1;
    }
}

int32_t GuideFormulaType(std::wstring_view k, bool& recognised)
{
    static constexpr std::wstring_view kWords[] = {L"+-",  L"*/",   L"+/",   L"abs", L"min", L"max",
                                                   L"?:",  L"sqrt", L"mod",  L"sin", L"cos", L"tan",
                                                   L"at2", L"sat2", L"cat2", L"pin", L"val"};
    for (int32_t i = 0; i < 17; ++i)
        if (kWords[i] == k)
        {
            recognised = true;
            return i;
        }
    recognised = false;
    return 16;
}

void ParseGuideFormula(CGuideFormula& formula, std::wstring_view fmla)
{
    size_t i = 0;
    int piece = 0;
    while (piece < 4)
    {
        while (i < fmla.size() && IsBlank(fmla[i]))
            ++i;
        if (i >= fmla.size()) break;
        size_t j = i;
        while (j < fmla.size() && !IsBlank(fmla[j]))
            ++j;
        const std::wstring_view token = fmla.substr(i, j - i);
        if (piece == 0)
        {
            bool recognised = false;
            formula.FormulaType = GuideFormulaType(token, recognised);
        }
        else
            formula.Params[piece - 1].assign(token);
        ++piece;
        i = j;
    }
}

double CGuideFormula::Compute(int32_t type, double a, double b, double c)
{
    double r = 0;
    switch (type)
    {
        case 0: r = a + b - c; break;
        case 1: r = c == 0 ? 0.0 : a * b / c; break;
        case 2: r = c == 0 ? 0.0 : (a + b) / c; break;
        case 3: r = std::fabs(a); break;
        case 4: r = std::min(a, b); break;
        case 5: r = std::max(a, b); break;
        case 6: r = a > 0 ? b : c; break;
        case 7: r = a > 0 ? std::sqrt(a) : 0.0; break;
        case 8: r = std::sqrt(a * a + b * b + c * c); break;
        case 9: r = a * std::sin(b * kAngle); break;
        case 10: r = a * std::cos(b * kAngle); break;
        case 11: r = a * std::tan(b * kAngle); break;
        case 12: r = std::atan2(b, a) / kAngle; break;
        case 13: r = a * std::sin(std::atan2(c, b)); break;
        case 14: r = a * std::cos(std::atan2(c, b)); break;
        case 15: r = a > b ? a : std::min(c, b); break;
        case 16: r = a; break;
        default: r = 0; break;
    }
    return ODRAW::Finite(r);
}

double CGuideFormula::Evaluate(CGuideFormulaList& list) const
{
    if (Number < 0)
    {
        const size_t i = static_cast<size_t>(-(static_cast<int64_t>(Number) + 1));
        if (i < list.GuideFormulas.size()) return list.ComputeGuide(i);
        return 0;
    }
    if (Number > 0)
    {
        const size_t i = static_cast<size_t>(Number - 1);
        if (i < list.AdjustFormulas.size()) return list.ComputeAdjust(i);
        return 0;
    }
    return 0;
}

namespace
{
    uint64_t NewStamp()
    {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
}

const std::shared_ptr<CGuideDefinition>& CGuideFormulaList::BuiltInDefinition()
{
    // The built-in guides are the same for every list: read once, shared.
    static const std::shared_ptr<CGuideDefinition> builtIns = []
    {
        std::vector<int32_t> adjusts;
        std::vector<double> values;
        CGuideFormulaList list(adjusts, values, 0);
        for (const CBuiltIn& g : kBuiltIns)
            list.AppendGuide(g.name, g.fmla);
        return list.m_definition;
    }();
    return builtIns;
}

CGuideFormulaList::CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues)
    : m_definition(BuiltInDefinition()), AdjustValues(adjustValues), GuideValues(guideValues)
{
    const size_t n = m_definition->GuideFormulas.size();
    GuideValues.assign(n, kGuideNotComputed);
    m_guideState.assign(n, 0);
}

CGuideFormulaList::CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues,
                                     const CGuideFormulaList& other)
    : PathWidth(other.PathWidth), PathHeight(other.PathHeight), m_definition(other.m_definition),
      AdjustValues(adjustValues), GuideValues(guideValues), m_guideState(other.m_guideState),
      m_adjustState(other.m_adjustState)
{
}

CGuideFormulaList::CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues, int)
    : m_definition(std::make_shared<CGuideDefinition>()), AdjustValues(adjustValues), GuideValues(guideValues)
{
    m_definition->Stamp = NewStamp();
}

CGuideFormulaList& CGuideFormulaList::operator=(const CGuideFormulaList& other)
{
    if (this == &other) return *this;
    PathWidth = other.PathWidth;
    PathHeight = other.PathHeight;
    m_definition = other.m_definition;
    m_adjustState = other.m_adjustState;
    m_guideState = other.m_guideState;
    return *this;
}

CGuideDefinition& CGuideFormulaList::EditDefinition()
{
    // Shared with another list: this list changes its own copy.
    if (m_definition.use_count() != 1)
        m_definition = std::make_shared<CGuideDefinition>(*m_definition);
    else
        // The last other holder may have let go on another thread: its reads
        // of the definition come before the changes made here.
        std::atomic_thread_fence(std::memory_order_acquire);
    m_definition->Stamp = NewStamp();
    return *m_definition;
}

void CGuideFormulaList::Bind(CGuideFormula& f) const
{
    const CGuideDefinition& d = *m_definition;
    for (int k = 0; k < 3; ++k)
    {
        const std::wstring& p = f.Params[k];
        CGuideFormula::COperand& o = f.Operands[k];
        o = CGuideFormula::COperand();
        if (p == L"w")
            o.Kind = CGuideFormula::OperandWidth;
        else if (p == L"h")
            o.Kind = CGuideFormula::OperandHeight;
        else if (auto g = d.GuideMap.find(p); g != d.GuideMap.end())
        {
            o.Kind = CGuideFormula::OperandGuide;
            o.Index = g->second;
        }
        else if (auto a = d.AdjustMap.find(p); a != d.AdjustMap.end())
        {
            o.Kind = CGuideFormula::OperandAdjust;
            o.Index = a->second;
        }
        else if (const int32_t s = SpecialKind(p); s >= 0)
            o.Kind = s;
        else
        {
            bool number = !p.empty();
            for (size_t i = 0; i < p.size() && number; ++i)
                number = (p[i] >= L'0' && p[i] <= L'9') || (i == 0 && p[i] == L'-' && p.size() > 1);
            if (number)
                o.Value = StringToInt(p);
            else
                o.Kind = CGuideFormula::OperandByName;
        }
    }
}

void CGuideFormulaList::AppendGuide(std::wstring_view name, std::wstring_view fmla)
{
    CGuideDefinition& d = EditDefinition();
    CGuideFormula f(-1 - static_cast<int32_t>(d.GuideFormulas.size()));
    f.Name.assign(name);
    ParseGuideFormula(f, fmla);
    Bind(f);
    d.GuideFormulas.push_back(std::move(f));
    GuideValues.push_back(kGuideNotComputed);
    if (m_guideState.size() < d.GuideFormulas.size()) m_guideState.resize(d.GuideFormulas.size(), 0);
    // A later use of the name takes this guide, also over a built-in name.
    d.GuideMap[std::wstring(name)] = static_cast<int32_t>(d.GuideFormulas.size() - 1);
}

void CGuideFormulaList::SetAdjustment(std::wstring_view name, std::wstring_view fmla)
{
    CGuideDefinition& d = EditDefinition();
    const std::wstring key(name);
    if (auto it = d.AdjustMap.find(key); it != d.AdjustMap.end())
    {
        const size_t index = static_cast<size_t>(it->second);
        CGuideFormula& f = d.AdjustFormulas[index];
        f.FormulaType = 0;
        for (std::wstring& p : f.Params)
            p = L"0";
        ParseGuideFormula(f, fmla);
        Bind(f);
        if (index < AdjustValues.size()) AdjustValues[index] = kAdjustNotComputed;
        if (index < m_adjustState.size()) m_adjustState[index] = 0;
        return;
    }
    CGuideFormula f(static_cast<int32_t>(d.AdjustFormulas.size()) + 1);
    f.Name = key;
    ParseGuideFormula(f, fmla);
    Bind(f);
    d.AdjustFormulas.push_back(std::move(f));
    AdjustValues.push_back(kAdjustNotComputed);
    d.AdjustMap[key] = static_cast<int32_t>(d.AdjustFormulas.size() - 1);
}

double CGuideFormulaList::SpecialName(int32_t kind) const
{
    const double ss = std::min(PathWidth, PathHeight);
    switch (kind)
    {
        case CGuideFormula::OperandWidthThird: return PathWidth / 3;
        case CGuideFormula::OperandWidthTwelfth: return PathWidth / 12;
        case CGuideFormula::OperandShortSide16th: return ss / 16;
        case CGuideFormula::OperandShortSide32nd: return ss / 32;
        case CGuideFormula::OperandHeightTenth: return PathHeight / 10;
        case CGuideFormula::OperandAngleThird: return 7200000;
        default: return 0;
    }
}

void CGuideFormulaList::ResetGuideValues()
{
    std::fill(GuideValues.begin(), GuideValues.end(), kGuideNotComputed);
    std::fill(m_guideState.begin(), m_guideState.end(), 0);
}

bool CGuideFormulaList::IsGuideComputed(size_t index) const
{
    return GuideValues[index] < kGuideNotComputed || (index < m_guideState.size() && m_guideState[index] == 1);
}

void CGuideFormulaList::EvaluateAll()
{
    const CGuideDefinition& d = *m_definition;
    const size_t guides = d.GuideFormulas.size();
    if (m_guideState.size() < guides) m_guideState.resize(guides, 0);
    const size_t n = std::min(guides, GuideValues.size());
    const size_t adjusts = std::min(d.AdjustFormulas.size(), AdjustValues.size());
    // The value of an operand known now: false for one that names a guide or
    // adjust value not computed yet, or a name left to the evaluation.
    auto ready = [&](const CGuideFormula::COperand& o, double& value) -> bool
    {
        switch (o.Kind)
        {
            case CGuideFormula::OperandConstant: value = o.Value; return true;
            case CGuideFormula::OperandWidth: value = PathWidth; return true;
            case CGuideFormula::OperandHeight: value = PathHeight; return true;
            case CGuideFormula::OperandGuide:
            {
                const size_t i = static_cast<size_t>(o.Index);
                if (i >= n)
                    value = 0;
                else if (GuideValues[i] < kGuideNotComputed || m_guideState[i] == 1)
                    value = GuideValues[i];
                else
                    return false;
                return true;
            }
            case CGuideFormula::OperandAdjust:
            {
                const size_t i = static_cast<size_t>(o.Index);
                if (i >= AdjustValues.size())
                    value = 0;
                else if (i >= adjusts || IsAdjustComputed(i))
                    value = AdjustValues[i];
                else
                    return false;
                return true;
            }
            case CGuideFormula::OperandByName: return false;
            default: value = SpecialName(o.Kind); return true;
        }
    };
    for (size_t i = 0; i < n; ++i)
    {
        if (GuideValues[i] < kGuideNotComputed || m_guideState[i] == 1) continue;
        // Most guides name only values known by now: computed in place, as
        // the evaluation below would compute them; the others go through it.
        const CGuideFormula& f = d.GuideFormulas[i];
        double v[3];
        if (ready(f.Operands[0], v[0]) && ready(f.Operands[1], v[1]) && ready(f.Operands[2], v[2]))
        {
            GuideValues[i] = CGuideFormula::Compute(f.FormulaType, v[0], v[1], v[2]);
            m_guideState[i] = 1;
        }
        else
            (void)Run(i);
    }
}

double CGuideFormulaList::SetSpace(double w, double h)
{
    if (!(w >= 0) || !(h >= 0)) return 0;
    ResetGuideValues();
    if (w > h)
    {
        PathWidth = 43200;
        PathHeight = std::max(1.0, h * 43200 / w);
        return PathHeight;
    }
    if (w < h)
    {
        PathHeight = 43200;
        PathWidth = std::max(1.0, w * 43200 / h);
        return 43200;
    }
    PathWidth = PathHeight = 43200;
    return 43200;
}

// Nodes of the evaluation: guide i is node i, adjust value i node G + i.
double CGuideFormulaList::ComputeGuide(size_t index)
{
    if (index >= m_definition->GuideFormulas.size() || index >= GuideValues.size()) return 0;
    if (IsGuideComputed(index)) return GuideValues[index];
    return Run(index);
}

bool CGuideFormulaList::IsAdjustComputed(size_t index) const
{
    return AdjustValues[index] != kAdjustNotComputed || (index < m_adjustState.size() && m_adjustState[index] == 1);
}

void CGuideFormulaList::MarkAdjustComputed(size_t index)
{
    if (m_adjustState.size() <= index) m_adjustState.resize(index + 1, 0);
    m_adjustState[index] = 1;
}

double CGuideFormulaList::ComputeAdjust(size_t index)
{
    if (index >= m_definition->AdjustFormulas.size() || index >= AdjustValues.size())
        return index < AdjustValues.size() ? AdjustValues[index] : 0;
    if (IsAdjustComputed(index)) return AdjustValues[index];
    return Run(m_definition->GuideFormulas.size() + index);
}

double CGuideFormulaList::OperandValue(const CGuideFormula::COperand& o, const std::wstring& text, bool& pending,
                                       size_t& pendingNode)
{
    const CGuideDefinition& d = *m_definition;
    const size_t guides = d.GuideFormulas.size();
    auto guide = [&](size_t i) -> double
    {
        if (i >= guides || i >= GuideValues.size()) return 0;
        if (IsGuideComputed(i)) return GuideValues[i];
        if (m_guideState[i] == 2) return 0;  // a cycle
        pending = true;
        pendingNode = i;
        return 0;
    };
    auto adjust = [&](size_t i) -> double
    {
        if (i >= AdjustValues.size()) return 0;
        if (i >= d.AdjustFormulas.size() || IsAdjustComputed(i)) return AdjustValues[i];
        if (m_adjustState[i] == 2) return 0;
        pending = true;
        pendingNode = guides + i;
        return 0;
    };
    switch (o.Kind)
    {
        case CGuideFormula::OperandConstant: return o.Value;
        case CGuideFormula::OperandWidth: return PathWidth;
        case CGuideFormula::OperandHeight: return PathHeight;
        case CGuideFormula::OperandGuide: return guide(static_cast<size_t>(o.Index));
        case CGuideFormula::OperandAdjust: return adjust(static_cast<size_t>(o.Index));
        case CGuideFormula::OperandByName:
            if (auto g = d.GuideMap.find(text); g != d.GuideMap.end()) return guide(static_cast<size_t>(g->second));
            if (auto a = d.AdjustMap.find(text); a != d.AdjustMap.end()) return adjust(static_cast<size_t>(a->second));
            return StringToInt(text);
        default: return SpecialName(o.Kind);
    }
}

double CGuideFormulaList::Run(size_t start)
{
    const CGuideDefinition& d = *m_definition;
    const size_t guides = d.GuideFormulas.size();
    // Every node marked "being evaluated" here is marked computed when it is
    // done, so no such mark is left between evaluations.
    if (m_guideState.size() < guides) m_guideState.resize(guides, 0);
    if (m_adjustState.size() < d.AdjustFormulas.size()) m_adjustState.resize(d.AdjustFormulas.size(), 0);
    auto state = [&](size_t node) -> uint8_t&
    { return node < guides ? m_guideState[node] : m_adjustState[node - guides]; };
    std::vector<size_t>& stack = m_stack;
    stack.clear();
    stack.push_back(start);
    state(start) = 2;
    while (!stack.empty())
    {
        const size_t node = stack.back();
        const CGuideFormula& f = node < guides ? d.GuideFormulas[node] : d.AdjustFormulas[node - guides];
        double v[3] = {0, 0, 0};
        bool pending = false;
        size_t pendingNode = 0;
        for (int k = 0; k < 3 && !pending; ++k)
            v[k] = OperandValue(f.Operands[k], f.Params[k], pending, pendingNode);
        if (pending)
        {
            state(pendingNode) = 2;
            stack.push_back(pendingNode);
            continue;
        }
        // Computed values are flagged: a value beyond the "not computed" mark
        // (squares of large lengths reach it) is still taken as computed.
        const double r = CGuideFormula::Compute(f.FormulaType, v[0], v[1], v[2]);
        if (node < guides)
            GuideValues[node] = r;
        else
            AdjustValues[node - guides] = ODRAW::ToInt32Clamped(r);
        state(node) = 1;
        stack.pop_back();
    }
    return start < guides ? GuideValues[start] : AdjustValues[start - guides];
}

CGuideFormula::COperand CGuideFormulaList::BindGuideName(std::wstring_view name) const
{
    const CGuideDefinition& d = *m_definition;
    CGuideFormula::COperand o;
    if (name == L"w")
        o.Kind = CGuideFormula::OperandWidth;
    else if (name == L"h")
        o.Kind = CGuideFormula::OperandHeight;
    else if (auto g = d.GuideMap.find(std::wstring(name)); g != d.GuideMap.end())
    {
        o.Kind = CGuideFormula::OperandGuide;
        o.Index = g->second;
    }
    else if (auto a = d.AdjustMap.find(std::wstring(name)); a != d.AdjustMap.end())
    {
        o.Kind = CGuideFormula::OperandAdjust;
        o.Index = a->second;
    }
    else if (const int32_t s = SpecialKind(name); s >= 0)
        o.Kind = s;
    else
        o.Value = StringToInt(name);
    return o;
}

double CGuideFormulaList::EvaluateBoundName(const CGuideFormula::COperand& o)
{
    switch (o.Kind)
    {
        case CGuideFormula::OperandConstant: return o.Value;
        case CGuideFormula::OperandWidth: return PathWidth;
        case CGuideFormula::OperandHeight: return PathHeight;
        case CGuideFormula::OperandGuide: return ComputeGuide(static_cast<size_t>(o.Index));
        case CGuideFormula::OperandAdjust: return ComputeAdjust(static_cast<size_t>(o.Index));
        default: return SpecialName(o.Kind);
    }
}

double CGuideFormulaList::EvaluateGuideName(std::wstring_view name) { return EvaluateBoundName(BindGuideName(name)); }
