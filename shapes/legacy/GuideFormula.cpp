#include "shapes/legacy/GuideFormula.h"

#include <algorithm>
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

CGuideFormulaList::CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues)
    : AdjustValues(adjustValues), GuideValues(guideValues)
{
    // The built-in guides are the same for every list: bound once, copied.
    struct CBuiltIns
    {
        std::vector<int32_t> adjusts;
        std::vector<double> values;
        std::vector<CGuideFormula> formulas;
        std::unordered_map<std::wstring, int32_t> names;
    };
    static const CBuiltIns builtIns = []
    {
        CBuiltIns b;
        CGuideFormulaList list(b.adjusts, b.values, 0);
        for (const CBuiltIn& g : kBuiltIns)
            list.AppendGuide(g.name, g.fmla);
        b.formulas = list.GuideFormulas;
        b.names = list.GuideMap;
        return b;
    }();
    GuideFormulas.reserve(64);
    GuideFormulas = builtIns.formulas;
    GuideMap = builtIns.names;
    GuideValues.assign(GuideFormulas.size(), kGuideNotComputed);
    m_guideComputed.assign(GuideFormulas.size(), 0);
}

CGuideFormulaList::CGuideFormulaList(std::vector<int32_t>& adjustValues, std::vector<double>& guideValues, int)
    : AdjustValues(adjustValues), GuideValues(guideValues)
{
}

CGuideFormulaList& CGuideFormulaList::operator=(const CGuideFormulaList& other)
{
    if (this == &other) return *this;
    PathWidth = other.PathWidth;
    PathHeight = other.PathHeight;
    AdjustMap = other.AdjustMap;
    GuideMap = other.GuideMap;
    AdjustFormulas = other.AdjustFormulas;
    GuideFormulas = other.GuideFormulas;
    m_adjustComputed = other.m_adjustComputed;
    m_guideComputed = other.m_guideComputed;
    m_busy.clear();
    return *this;
}

void CGuideFormulaList::Bind(CGuideFormula& f) const
{
    for (int k = 0; k < 3; ++k)
    {
        const std::wstring& p = f.Params[k];
        CGuideFormula::COperand& o = f.Operands[k];
        o = CGuideFormula::COperand();
        if (p == L"w")
            o.Kind = CGuideFormula::OperandWidth;
        else if (p == L"h")
            o.Kind = CGuideFormula::OperandHeight;
        else if (auto g = GuideMap.find(p); g != GuideMap.end())
        {
            o.Kind = CGuideFormula::OperandGuide;
            o.Index = g->second;
        }
        else if (auto a = AdjustMap.find(p); a != AdjustMap.end())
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
    CGuideFormula f(-1 - static_cast<int32_t>(GuideFormulas.size()));
    f.Name.assign(name);
    ParseGuideFormula(f, fmla);
    Bind(f);
    GuideFormulas.push_back(std::move(f));
    GuideValues.push_back(kGuideNotComputed);
    if (m_guideComputed.size() < GuideFormulas.size()) m_guideComputed.resize(GuideFormulas.size(), 0);
    // A later use of the name takes this guide, also over a built-in name.
    GuideMap[std::wstring(name)] = static_cast<int32_t>(GuideFormulas.size() - 1);
}

void CGuideFormulaList::SetAdjustment(std::wstring_view name, std::wstring_view fmla)
{
    const std::wstring key(name);
    if (auto it = AdjustMap.find(key); it != AdjustMap.end())
    {
        CGuideFormula& f = AdjustFormulas[static_cast<size_t>(it->second)];
        f.FormulaType = 0;
        for (std::wstring& p : f.Params)
            p = L"0";
        ParseGuideFormula(f, fmla);
        Bind(f);
        if (static_cast<size_t>(it->second) < AdjustValues.size())
            AdjustValues[static_cast<size_t>(it->second)] = kAdjustNotComputed;
        if (static_cast<size_t>(it->second) < m_adjustComputed.size())
            m_adjustComputed[static_cast<size_t>(it->second)] = 0;
        return;
    }
    CGuideFormula f(static_cast<int32_t>(AdjustFormulas.size()) + 1);
    f.Name = key;
    ParseGuideFormula(f, fmla);
    Bind(f);
    AdjustFormulas.push_back(std::move(f));
    AdjustValues.push_back(kAdjustNotComputed);
    AdjustMap[key] = static_cast<int32_t>(AdjustFormulas.size() - 1);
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
    std::fill(m_guideComputed.begin(), m_guideComputed.end(), 0);
}

bool CGuideFormulaList::IsGuideComputed(size_t index) const
{
    return GuideValues[index] < kGuideNotComputed || (index < m_guideComputed.size() && m_guideComputed[index]);
}

void CGuideFormulaList::EvaluateAll()
{
    for (size_t i = 0; i < GuideFormulas.size(); ++i)
        ComputeGuide(i);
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
    if (index >= GuideFormulas.size() || index >= GuideValues.size()) return 0;
    if (IsGuideComputed(index)) return GuideValues[index];
    return Run(index);
}

bool CGuideFormulaList::IsAdjustComputed(size_t index) const
{
    return AdjustValues[index] != kAdjustNotComputed || (index < m_adjustComputed.size() && m_adjustComputed[index]);
}

void CGuideFormulaList::MarkAdjustComputed(size_t index)
{
    if (m_adjustComputed.size() <= index) m_adjustComputed.resize(index + 1, 0);
    m_adjustComputed[index] = 1;
}

double CGuideFormulaList::ComputeAdjust(size_t index)
{
    if (index >= AdjustFormulas.size() || index >= AdjustValues.size())
        return index < AdjustValues.size() ? AdjustValues[index] : 0;
    if (IsAdjustComputed(index)) return AdjustValues[index];
    return Run(GuideFormulas.size() + index);
}

double CGuideFormulaList::OperandValue(const CGuideFormula::COperand& o, const std::wstring& text, bool& pending,
                                       size_t& pendingNode)
{
    const size_t guides = GuideFormulas.size();
    auto guide = [&](size_t i) -> double
    {
        if (i >= guides || i >= GuideValues.size()) return 0;
        if (IsGuideComputed(i)) return GuideValues[i];
        if (m_busy[i]) return 0;  // a cycle
        pending = true;
        pendingNode = i;
        return 0;
    };
    auto adjust = [&](size_t i) -> double
    {
        if (i >= AdjustValues.size()) return 0;
        if (i >= AdjustFormulas.size() || IsAdjustComputed(i)) return AdjustValues[i];
        if (m_busy[guides + i]) return 0;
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
            if (auto g = GuideMap.find(text); g != GuideMap.end()) return guide(static_cast<size_t>(g->second));
            if (auto a = AdjustMap.find(text); a != AdjustMap.end()) return adjust(static_cast<size_t>(a->second));
            return StringToInt(text);
        default: return SpecialName(o.Kind);
    }
}

double CGuideFormulaList::Run(size_t start)
{
    const size_t guides = GuideFormulas.size();
    // Every node set busy here is cleared when it is done, so the flags are
    // all clear between evaluations.
    if (m_busy.size() != guides + AdjustFormulas.size()) m_busy.assign(guides + AdjustFormulas.size(), 0);
    std::vector<size_t> stack{start};
    m_busy[start] = 1;
    while (!stack.empty())
    {
        const size_t node = stack.back();
        const CGuideFormula& f = node < guides ? GuideFormulas[node] : AdjustFormulas[node - guides];
        double v[3] = {0, 0, 0};
        bool pending = false;
        size_t pendingNode = 0;
        for (int k = 0; k < 3 && !pending; ++k)
            v[k] = OperandValue(f.Operands[k], f.Params[k], pending, pendingNode);
        if (pending)
        {
            m_busy[pendingNode] = 1;
            stack.push_back(pendingNode);
            continue;
        }
        // Computed values are flagged: a value beyond the "not computed" mark
        // (squares of large lengths reach it) is still taken as computed.
        const double r = CGuideFormula::Compute(f.FormulaType, v[0], v[1], v[2]);
        if (node < guides)
        {
            GuideValues[node] = r;
            if (m_guideComputed.size() < guides) m_guideComputed.resize(guides, 0);
            m_guideComputed[node] = 1;
        }
        else
        {
            AdjustValues[node - guides] = ODRAW::ToInt32Clamped(r);
            MarkAdjustComputed(node - guides);
        }
        m_busy[node] = 0;
        stack.pop_back();
    }
    return start < guides ? GuideValues[start] : AdjustValues[start - guides];
}

double CGuideFormulaList::EvaluateGuideName(std::wstring_view name)
{
    if (name == L"w") return PathWidth;
    if (name == L"h") return PathHeight;
    const std::wstring key(name);
    if (auto g = GuideMap.find(key); g != GuideMap.end()) return ComputeGuide(static_cast<size_t>(g->second));
    if (auto a = AdjustMap.find(key); a != AdjustMap.end()) return ComputeAdjust(static_cast<size_t>(a->second));
    if (const int32_t s = SpecialKind(name); s >= 0) return SpecialName(s);
    return StringToInt(name);
}
