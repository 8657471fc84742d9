#include "legacy/ppt/shapes/CustomGeometryBuilder.h"

#include <cstring>
#include <limits>

#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/PPTShape.h"

using namespace std::string_view_literals;

namespace
{
    using COperand = CCustomGeometryBuilder::COperand;

    // Adjust values a legacy shape can have: the drawing format keeps ten.
    constexpr int32_t kAdjustCount = 10;

    std::wstring Num(int64_t v) { return ODRAW::DecimalText(v); }
    COperand Const(int32_t v) { return {v, 2}; }
    COperand Guide(int32_t g) { return {g, 0}; }

    bool IsNumberText(const std::wstring& t)
    {
        if (t.empty()) return false;
        for (size_t i = 0; i < t.size(); ++i)
            if (!((t[i] >= L'0' && t[i] <= L'9') || (t[i] == L'-' && i == 0 && t.size() > 1))) return false;
        return true;
    }
}

// A short run of XML text gathered on the stack and appended to its string in
// one step: every append to a string has a fixed cost, and this text is made
// of many short pieces.
class CCustomGeometryBuilder::CPiece
{
public:
    explicit CPiece(std::wstring& out) : m_out(out) {}
    ~CPiece() { Flush(); }
    CPiece(const CPiece&) = delete;
    CPiece& operator=(const CPiece&) = delete;

    template<size_t N>
    CPiece& operator<<(const wchar_t (&text)[N])
    {
        Put(text, N - 1);
        return *this;
    }
    CPiece& operator<<(std::wstring_view text)
    {
        Put(text.data(), text.size());
        return *this;
    }
    CPiece& operator<<(wchar_t c)
    {
        Put(&c, 1);
        return *this;
    }
    CPiece& Number(int64_t v)
    {
        if (kSize - m_size < 20) Flush();
        m_size = static_cast<size_t>(ODRAW::WriteDecimal(m_buffer + m_size, v) - m_buffer);
        return *this;
    }
    void Flush()
    {
        if (m_size > 0) m_out.append(m_buffer, m_size);
        m_size = 0;
    }

private:
    void Put(const wchar_t* text, size_t n)
    {
        if (n > kSize - m_size)
        {
            Flush();
            if (n > kSize)
            {
                m_out.append(text, n);
                return;
            }
        }
        std::memcpy(m_buffer + m_size, text, n * sizeof(wchar_t));
        m_size += n;
    }

    static constexpr size_t kSize = 240;
    std::wstring& m_out;
    size_t m_size = 0;
    wchar_t m_buffer[kSize];
};

void CCustomGeometryBuilder::AppendEntry(int32_t guide)
{
    Entries.push_back(guide);
    Cursor = static_cast<int32_t>(Entries.size()) - 1;
}

void CCustomGeometryBuilder::AppendOperand(std::wstring& out, COperand o, bool direct)
{
    CPiece piece(out);
    PutOperand(piece, o, direct);
}

void CCustomGeometryBuilder::PutOperand(CPiece& out, COperand o, bool direct)
{
    auto adjust = [&](int32_t n)
    {
        // Indexes beyond the drawing format's ten adjust values, and negative
        // ones, have no adjust value to name.
        if (n < 0 || n >= kAdjustCount)
        {
            out << L'0';
            return;
        }
        if (n > MaxAdjust) MaxAdjust = n;
        out << L"adj";
        out.Number(n);
    };
    auto guide = [&](int32_t g)
    {
        out << L"gd";
        out.Number(g);
    };
    switch (o.Kind)
    {
        case 2: out.Number(o.Value); return;
        case 1: adjust(o.Value); return;
        case 0:
            if (direct) return guide(o.Value);
            if (o.Value < 0)
            {
                out << L'0';
                return;
            }
            if (static_cast<size_t>(o.Value) < Entries.size())
            {
                const int32_t g = Entries[static_cast<size_t>(o.Value)];
                // An entry that names a guide not written (yet) names nothing.
                if (g >= 0 && g < NextGuide)
                    guide(g);
                else
                    out << L'0';
                return;
            }
            return adjust(o.Value);
        default: return;
    }
}

std::wstring CCustomGeometryBuilder::OperandText(COperand o, bool direct)
{
    std::wstring out;
    AppendOperand(out, o, direct);
    return out;
}

void CCustomGeometryBuilder::WriteGuide(const wchar_t* op, std::initializer_list<std::pair<COperand, bool>> operands)
{
    CPiece out(Guides);
    out << L"<a:gd name=\"gd";
    out.Number(NextGuide);
    out << L"\" fmla=\"" << std::wstring_view(op) << L' ';
    bool first = true;
    for (const auto& [o, direct] : operands)
    {
        if (!first) out << L' ';
        PutOperand(out, o, direct);
        first = false;
    }
    out << L"\"/>";
    ++NextGuide;
}

void CCustomGeometryBuilder::WriteBaseGuides(const CLegacyGeometryUnits& units)
{
    std::wstring saved;
    saved.swap(Guides);
    WriteGuide(L"val", {{COperand{units.Unit, units.Kind}, false}});
    BaseGuides += Guides;
    Guides.swap(saved);
    UnitGuide = NextGuide - 1;
    UnitKind = 0;
    Unit = units.Unit2;
}

void CCustomGeometryBuilder::ConvertFormulas(const std::vector<CLegacyFormula>& formulas)
{
    const COperand U = Guide(UnitGuide);
    for (const CLegacyFormula& f : formulas)
    {
        ++Cursor;
        const COperand p1{f.Operands[0].Value, f.Operands[0].Kind};
        const COperand p2{f.Operands[1].Value, f.Operands[1].Kind};
        COperand p3{f.Operands[2].Value, f.Operands[2].Kind};
        auto last = [&]() { return Guide(NextGuide - 1); };
        switch (f.Operator)
        {
            case 0: WriteGuide(L"+-", {{p1, false}, {p2, false}, {p3, false}}); break;
            case 1:
                // The legacy product divides by 1 where its divisor is 0.
                if (p3.Kind == 2 && p3.Value == 0) p3.Value = 1;
                WriteGuide(L"*/", {{p1, false}, {p2, false}, {p3, false}});
                break;
            case 2:
                WriteGuide(L"+-", {{p1, false}, {p2, false}, {Const(0), false}});
                WriteGuide(L"*/", {{last(), true}, {Const(1), false}, {Const(2), false}});
                break;
            case 3: WriteGuide(L"abs", {{p1, false}}); break;
            case 4: WriteGuide(L"min", {{p1, false}, {p2, false}}); break;
            case 5: WriteGuide(L"max", {{p1, false}, {p2, false}}); break;
            case 6: WriteGuide(L"?:", {{p1, false}, {p2, false}, {p3, false}}); break;
            case 7: WriteGuide(L"mod", {{p1, false}, {p2, false}, {p3, false}}); break;
            case 8:
                WriteGuide(L"at2", {{p1, false}, {p2, false}});
                WriteGuide(L"*/", {{last(), true}, {U, true}, {Const(60000), false}});
                break;
            case 9:
            case 10:
            case 16:
                WriteGuide(L"*/", {{p2, false}, {Const(60000), false}, {U, true}});
                WriteGuide(f.Operator == 9    ? L"sin"
                           : f.Operator == 10 ? L"cos"
                                              : L"tan",
                           {{p1, false}, {last(), true}});
                break;
            case 11: WriteGuide(L"cat2", {{p1, false}, {p2, false}, {p3, false}}); break;
            case 12: WriteGuide(L"sat2", {{p1, false}, {p2, false}, {p3, false}}); break;
            case 13: WriteGuide(L"sqrt", {{p1, false}}); break;
            case 14:
            {
                const int32_t g1 = NextGuide;
                WriteGuide(L"*/", {{p1, false}, {Const(60000), false}, {U, true}});
                WriteGuide(L"*/", {{Const(60000), false}, {p2, false}, {Const(1), false}});
                WriteGuide(L"*/", {{Const(60000), false}, {p3, false}, {Const(1), false}});
                WriteGuide(L"+-", {{Guide(g1), true}, {Guide(g1 + 1), true}, {Guide(g1 + 2), true}});
                WriteGuide(L"*/", {{Guide(g1 + 3), true}, {U, true}, {Const(60000), false}});
                break;
            }
            case 15:
            {
                const int32_t g1 = NextGuide;
                WriteGuide(L"*/", {{p1, false}, {p1, false}, {Const(1), false}});
                WriteGuide(L"*/", {{p2, false}, {p2, false}, {Const(1), false}});
                WriteGuide(L"*/", {{Const(1), false}, {Guide(g1), true}, {Guide(g1 + 1), true}});
                WriteGuide(L"+-", {{Const(0), false}, {Const(1), false}, {Guide(g1 + 2), true}});
                WriteGuide(L"sqrt", {{Guide(g1 + 3), true}});
                WriteGuide(L"*/", {{p3, false}, {Guide(g1 + 4), true}, {Const(1), false}});
                break;
            }
            case 17: WriteGuide(L"val", {{p1, false}}); break;
            default: break;
        }
        Entries.push_back(NextGuide - 1);
        Cursor = static_cast<int32_t>(Entries.size()) - 1;
    }
}

void CCustomGeometryBuilder::WritePoint(std::wstring& out, const std::wstring& x, const std::wstring& y)
{
    CPiece piece(out);
    piece << L"<a:pt x=\"" << x << L"\" y=\"" << y << L"\"/>";
}

void CCustomGeometryBuilder::WriteOperandPoint(std::wstring& out, COperand x, COperand y)
{
    CPiece piece(out);
    PutOperandPoint(piece, x, y);
}

void CCustomGeometryBuilder::PutOperandPoint(CPiece& out, COperand x, COperand y)
{
    out << L"<a:pt x=\"";
    PutOperand(out, x, false);
    out << L"\" y=\"";
    PutOperand(out, y, false);
    out << L"\"/>";
}

void CCustomGeometryBuilder::WriteGuidePoint(std::wstring& out, int64_t x, int64_t y)
{
    CPiece piece(out);
    PutGuidePoint(piece, x, y);
}

void CCustomGeometryBuilder::PutGuidePoint(CPiece& out, int64_t x, int64_t y)
{
    out << L"<a:pt x=\"gd";
    out.Number(x);
    out << L"\" y=\"gd";
    out.Number(y);
    out << L"\"/>";
}

void CCustomGeometryBuilder::WritePathPoint(bool move, int64_t x, int64_t y)
{
    CPiece out(PathText);
    out << (move ? std::wstring_view(L"<a:moveTo>") : std::wstring_view(L"<a:lnTo>"));
    PutGuidePoint(out, x, y);
    out << (move ? std::wstring_view(L"</a:moveTo>") : std::wstring_view(L"</a:lnTo>"));
}

void CCustomGeometryBuilder::EnsureCurrentPoint()
{
    if (m_hasPoint) return;
    // A command that continues from the pen before any point starts at (0, 0).
    WriteValGuide(Const(0));
    WriteValGuide(Const(0));
    AppendEntry(NextGuide - 1);
    WritePathPoint(true, NextGuide - 2, NextGuide - 1);
    m_hasPoint = true;
}

void CCustomGeometryBuilder::WriteMoveTo(const CPathCommand& c)
{
    for (size_t i = 0; i < c.X.size(); ++i)
    {
        WriteValGuide(c.X[i]);
        WriteValGuide(c.Y[i]);
        AppendEntry(NextGuide - 1);
        WritePathPoint(true, NextGuide - 2, NextGuide - 1);
        m_hasPoint = true;
    }
}

void CCustomGeometryBuilder::WriteLineTo(const CPathCommand& c)
{
    for (size_t i = 0; i < c.X.size(); ++i)
    {
        WriteValGuide(c.X[i]);
        WriteValGuide(c.Y[i]);
        AppendEntry(NextGuide - 1);
        WritePathPoint(false, NextGuide - 2, NextGuide - 1);
        m_hasPoint = true;
    }
}

void CCustomGeometryBuilder::WriteRelMoveTo(const CPathCommand& c)
{
    if (c.X.empty()) return;
    EnsureCurrentPoint();
    for (size_t i = 0; i < c.X.size(); ++i)
    {
        WriteAddSubGuide(Guide(NextGuide - 2), true, c.X[i], false, Const(0), false);
        WriteAddSubGuide(Guide(NextGuide - 2), true, c.Y[i], false, Const(0), false);
        AppendEntry(NextGuide - 1);
        WritePathPoint(true, NextGuide - 2, NextGuide - 1);
    }
}

void CCustomGeometryBuilder::WriteRelLineTo(const CPathCommand& c)
{
    if (c.X.empty()) return;
    EnsureCurrentPoint();
    for (size_t i = 0; i < c.X.size(); ++i)
    {
        WriteAddSubGuide(Guide(NextGuide - 2), true, c.X[i], false, Const(0), false);
        WriteAddSubGuide(Guide(NextGuide - 2), true, c.Y[i], false, Const(0), false);
        AppendEntry(NextGuide - 1);
        WritePathPoint(false, NextGuide - 2, NextGuide - 1);
    }
}

void CCustomGeometryBuilder::WriteRelCurveTo(const CPathCommand& c)
{
    if (c.X.empty()) return;
    EnsureCurrentPoint();
    const size_t n = c.X.size();
    for (size_t g = 0; g < n; g += 3)
    {
        const int32_t d = Entries[static_cast<size_t>(Cursor)];
        const bool curve = g + 3 <= n;
        if (curve) PathText.append(L"<a:cubicBezTo>"sv);
        for (size_t i = g; i < std::min(n, g + 3); ++i)
        {
            WriteAddSubGuide(Guide(d - 1), true, c.X[i], false, Const(0), false);
            WriteAddSubGuide(Guide(d), true, c.Y[i], false, Const(0), false);
            AppendEntry(NextGuide - 1);
            if (!curve)
                WritePathPoint(false, NextGuide - 2, NextGuide - 1);
            else
                WriteGuidePoint(PathText, NextGuide - 2, NextGuide - 1);
        }
        if (curve) PathText.append(L"</a:cubicBezTo>"sv);
        const int32_t e = Entries[static_cast<size_t>(Cursor)];
        WriteValGuide(Guide(e - 1), true);
        WriteValGuide(Guide(e), true);
        AppendEntry(NextGuide - 1);
    }
}

void CCustomGeometryBuilder::WriteQuadBezier(const CPathCommand& c)
{
    if (c.X.empty()) return;
    EnsureCurrentPoint();
    const size_t n = c.X.size();
    for (size_t j = 0; j < n; j += 2)
    {
        size_t lastPoint = j;
        if (j + 2 <= n)
        {
            CPiece out(PathText);
            out << L"<a:quadBezTo>";
            PutOperandPoint(out, c.X[j], c.Y[j]);
            PutOperandPoint(out, c.X[j + 1], c.Y[j + 1]);
            out << L"</a:quadBezTo>";
            lastPoint = j + 1;
        }
        else
        {
            CPiece out(PathText);
            out << L"<a:lnTo>";
            PutOperandPoint(out, c.X[j], c.Y[j]);
            out << L"</a:lnTo>";
        }
        WriteValGuide(c.X[lastPoint]);
        WriteValGuide(c.Y[lastPoint]);
        AppendEntry(NextGuide - 1);
    }
}

void CCustomGeometryBuilder::ConvertCurveTo(const CPathCommand& c)
{
    if (c.X.empty()) return;
    EnsureCurrentPoint();
    const size_t n = c.X.size();
    size_t g = 0;
    for (; g + 3 <= n; g += 3)
    {
        {
            CPiece out(PathText);
            out << L"<a:cubicBezTo>";
            for (size_t i = g; i < g + 3; ++i)
                PutOperandPoint(out, c.X[i], c.Y[i]);
            out << L"</a:cubicBezTo>";
        }
        WriteValGuide(c.X[g + 2]);
        WriteValGuide(c.Y[g + 2]);
        AppendEntry(NextGuide - 1);
    }
    if (g < n)
    {
        {
            CPiece out(PathText);
            for (size_t i = g; i < n; ++i)
            {
                out << L"<a:lnTo>";
                PutOperandPoint(out, c.X[i], c.Y[i]);
                out << L"</a:lnTo>";
            }
        }
        WriteValGuide(c.X[n - 1]);
        WriteValGuide(c.Y[n - 1]);
        AppendEntry(NextGuide - 1);
    }
}

void CCustomGeometryBuilder::WriteArcTo(int32_t wR, int32_t hR, int32_t st, int32_t sw)
{
    CPiece out(PathText);
    out << L"<a:arcTo wR=\"gd";
    out.Number(wR);
    out << L"\" hR=\"gd";
    out.Number(hR);
    out << L"\" stAng=\"gd";
    out.Number(st);
    out << L"\" swAng=\"gd";
    out.Number(sw);
    out << L"\"/>";
}

// Guides g7..g21 of an angle arc for the angle guide theta; returns through the
// builder the point guides (x = NextGuide-3 region); w, h are the radii guides.
void CCustomGeometryBuilder::WriteEllipsePoint(int32_t, int32_t, COperand px, COperand py, int32_t theta, int32_t w,
                                               int32_t h)
{
    const int32_t g7 = NextGuide;
    WriteGuide(L"cos", {{Const(1), false}, {Guide(theta), true}});                          // g7
    WriteGuide(L"*/", {{Guide(g7), true}, {Guide(g7), true}, {Const(1), false}});           // g8
    WriteGuide(L"*/", {{Guide(h), true}, {Guide(h), true}, {Const(1), false}});             // g9
    WriteGuide(L"*/", {{Guide(g7 + 2), true}, {Guide(g7 + 1), true}, {Const(1), false}});   // g10
    WriteGuide(L"sin", {{Const(1), false}, {Guide(theta), true}});                          // g11
    WriteGuide(L"*/", {{Guide(g7 + 4), true}, {Guide(g7 + 4), true}, {Const(1), false}});   // g12
    WriteGuide(L"*/", {{Guide(w), true}, {Guide(w), true}, {Const(1), false}});             // g13
    WriteGuide(L"*/", {{Guide(g7 + 6), true}, {Guide(g7 + 5), true}, {Const(1), false}});   // g14
    WriteGuide(L"+-", {{Guide(g7 + 7), true}, {Guide(g7 + 3), true}, {Const(0), false}});   // g15
    WriteGuide(L"sqrt", {{Guide(g7 + 8), true}});                                           // g16
    WriteGuide(L"*/", {{Guide(h), true}, {Guide(w), true}, {Guide(g7 + 9), true}});         // g17
    WriteGuide(L"*/", {{Guide(g7 + 10), true}, {Guide(g7), true}, {Const(1), false}});      // g18
    WriteGuide(L"+-", {{px, false}, {Guide(g7 + 11), true}, {Const(0), false}});            // g19
    WriteGuide(L"*/", {{Guide(g7 + 10), true}, {Guide(g7 + 4), true}, {Const(1), false}});  // g20
    WriteGuide(L"+-", {{py, false}, {Guide(g7 + 13), true}, {Const(0), false}});            // g21
}

void CCustomGeometryBuilder::ConvertAngleEllipseArcs(const CPathCommand& c)
{
    const COperand U = Guide(UnitGuide);
    const size_t n = c.X.size();
    // Trailing points that make no full group are left out.
    for (size_t g = 0; g + 3 <= n; g += 3)
    {
        const int32_t g0 = NextGuide;
        WriteGuide(L"*/", {{c.X[g + 2], false}, {Const(60000), false}, {U, true}});         // g0 start
        WriteGuide(L"*/", {{c.Y[g + 2], false}, {Const(60000), false}, {U, true}});         // g1 sweep
        WriteValGuide(c.X[g + 1]);                                                          // g2 w
        WriteValGuide(c.Y[g + 1]);                                                          // g3 h
        WriteGuide(L"*/", {{Guide(g0), true}, {Const(-1), false}, {Const(1), false}});      // g4
        WriteGuide(L"+-", {{Guide(g0), true}, {Guide(g0 + 1), true}, {Const(0), false}});   // g5
        WriteGuide(L"*/", {{Guide(g0 + 1), true}, {Const(-1), false}, {Const(1), false}});  // g6
        WriteEllipsePoint(0, 0, c.X[g], c.Y[g], g0 + 4, g0 + 2, g0 + 3);                    // g7..g21
        AppendEntry(g0 + 1);
        AppendEntry(g0 + 3);
        AppendEntry(g0 + 6);
        AppendEntry(g0 + 17);
        AppendEntry(g0 + 21);
        const bool move = g == 0 && c.Kind == LegacyAngleEllipse;
        WritePathPoint(move, g0 + 19, g0 + 21);
        WriteArcTo(g0 + 2, g0 + 3, g0 + 4, g0 + 6);
        // The end point: the same construction at the end angle.
        const int32_t te = NextGuide;
        WriteGuide(L"*/", {{Guide(g0 + 5), true}, {Const(-1), false}, {Const(1), false}});
        WriteEllipsePoint(0, 0, c.X[g], c.Y[g], te, g0 + 2, g0 + 3);
        WriteValGuide(Guide(te + 13), true);
        WriteValGuide(Guide(te + 15), true);
        AppendEntry(NextGuide - 1);
        m_hasPoint = true;
    }
}

void CCustomGeometryBuilder::BoxArcs(const CPathCommand& c, bool clockwise)
{
    const size_t n = c.X.size();
    for (size_t g = 0; g + 4 <= n; g += 4)
    {
        const COperand p0x = c.X[g], p0y = c.Y[g], p1x = c.X[g + 1], p1y = c.Y[g + 1];
        const int32_t b0 = NextGuide;
        auto G = [&](int k) { return Guide(b0 + k); };
        WriteGuide(L"+-", {{p1x, false}, {Const(0), false}, {p0x, false}});       // g0
        WriteGuide(L"+-", {{p1y, false}, {Const(0), false}, {p0y, false}});       // g1
        WriteGuide(L"*/", {{G(0), true}, {Const(1), false}, {Const(2), false}});  // g2
        WriteGuide(L"*/", {{G(1), true}, {Const(1), false}, {Const(2), false}});  // g3
        WriteGuide(L"+-", {{p0x, false}, {G(2), true}, {Const(0), false}});       // g4
        WriteGuide(L"+-", {{p0y, false}, {G(3), true}, {Const(0), false}});       // g5
        auto block = [&](COperand px, COperand py, int b)
        {
            WriteGuide(L"+-", {{px, false}, {Const(0), false}, {G(4), true}});
            WriteGuide(L"+-", {{py, false}, {Const(0), false}, {G(5), true}});
            WriteGuide(L"?:", {{G(b), true}, {Const(1), false}, {Const(-1), false}});
            WriteGuide(L"?:", {{G(b + 1), true}, {Const(1), false}, {Const(-1), false}});
            // The direction of the point from the centre as one angle (at2 of
            // dx and dy): a ray straight up or down divides by nothing.
            WriteGuide(L"+-", {{G(b), true}, {Const(0), false}, {Const(0), false}});
            WriteGuide(L"at2", {{G(b), true}, {G(b + 1), true}});
            WriteGuide(L"cos", {{Const(1), false}, {G(b + 5), true}});
            WriteGuide(L"*/", {{G(b + 6), true}, {G(b + 6), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(3), true}, {G(3), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(b + 8), true}, {G(b + 7), true}, {Const(1), false}});
            WriteGuide(L"sin", {{Const(1), false}, {G(b + 5), true}});
            WriteGuide(L"*/", {{G(b + 10), true}, {G(b + 10), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(2), true}, {G(2), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(b + 12), true}, {G(b + 11), true}, {Const(1), false}});
            WriteGuide(L"+-", {{G(b + 13), true}, {G(b + 9), true}, {Const(0), false}});
            WriteGuide(L"sqrt", {{G(b + 14), true}});
            WriteGuide(L"*/", {{G(2), true}, {G(3), true}, {G(b + 15), true}});
            WriteGuide(L"?:", {{G(b), true}, {Const(0), false}, {Const(10800000), false}});
            WriteGuide(L"*/", {{G(b + 2), true}, {G(b + 3), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(b + 5), true}, {Const(-1), false}, {Const(1), false}});
            WriteGuide(L"?:", {{G(b + 5), true}, {G(b + 5), true}, {G(b + 19), true}});
            WriteGuide(L"*/", {{G(b + 20), true}, {G(b + 18), true}, {Const(1), false}});
            WriteGuide(L"+-", {{G(b + 5), true}, {Const(0), false}, {Const(0), false}});  // the direction
            WriteGuide(L"*/", {{G(b + 16), true}, {G(b + 6), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(b + 23), true}, {Const(1), false}, {Const(1), false}});
            WriteGuide(L"+-", {{G(4), true}, {G(b + 24), true}, {Const(0), false}});
            WriteGuide(L"*/", {{G(b + 10), true}, {Const(-1), false}, {Const(1), false}});
            WriteGuide(L"?:", {{G(b + 10), true}, {G(b + 10), true}, {G(b + 26), true}});
            WriteGuide(L"*/", {{G(b + 16), true}, {G(b + 10), true}, {Const(1), false}});
            WriteGuide(L"*/", {{G(b + 28), true}, {Const(1), false}, {Const(1), false}});
            WriteGuide(L"+-", {{G(5), true}, {G(b + 29), true}, {Const(0), false}});
        };
        block(c.X[g + 2], c.Y[g + 2], 6);
        block(c.X[g + 3], c.Y[g + 3], 37);
        int32_t wR, hR, sw, endX, endY;
        if (!clockwise)
        {
            WriteGuide(L"+-", {{G(28), true}, {Const(0), false}, {G(59), true}});         // g68
            WriteGuide(L"*/", {{G(68), true}, {Const(-1), false}, {Const(1), false}});    // g69
            WriteGuide(L"+-", {{G(28), true}, {Const(21600000), false}, {G(59), true}});  // g70
            WriteGuide(L"*/", {{G(70), true}, {Const(-1), false}, {Const(1), false}});    // g71
            WriteGuide(L"?:", {{G(68), true}, {G(69), true}, {G(71), true}});             // g72
            WriteGuide(L"*/", {{G(0), true}, {Const(1), false}, {Const(2), false}});      // g73
            WriteGuide(L"*/", {{G(1), true}, {Const(1), false}, {Const(2), false}});      // g74
            WriteValGuide(G(62), true);                                                   // g75
            WriteValGuide(G(67), true);                                                   // g76
            wR = b0 + 73, hR = b0 + 74, sw = b0 + 72, endX = b0 + 75, endY = b0 + 76;
        }
        else
        {
            WriteGuide(L"+-", {{G(59), true}, {Const(0), false}, {G(28), true}});             // g68
            WriteGuide(L"+-", {{Const(21600000), false}, {G(68), true}, {Const(0), false}});  // g69
            WriteGuide(L"?:", {{G(68), true}, {G(68), true}, {G(69), true}});                 // g70
            WriteGuide(L"*/", {{G(0), true}, {Const(1), false}, {Const(2), false}});          // g71
            WriteGuide(L"*/", {{G(1), true}, {Const(1), false}, {Const(2), false}});          // g72
            WriteValGuide(G(62), true);                                                       // g73
            WriteValGuide(G(67), true);                                                       // g74
            wR = b0 + 71, hR = b0 + 72, sw = b0 + 70, endX = b0 + 73, endY = b0 + 74;
        }
        for (int k : {1, 5, 9, 11, 22, 23, 28, 36, 40, 42, 53, 54, 59, 67})
            AppendEntry(b0 + k);
        if (!clockwise)
            for (int k : {72, 74})
                AppendEntry(b0 + k);
        else
            for (int k : {70, 72})
                AppendEntry(b0 + k);
        AppendEntry(endY);
        (void)endX;
        const bool move = g == 0 && (c.Kind == LegacyArc || c.Kind == LegacyClockwiseArc);
        WritePathPoint(move, b0 + 31, b0 + 36);
        WriteArcTo(wR, hR, b0 + 28, sw);
        m_hasPoint = true;
    }
}

void CCustomGeometryBuilder::ConvertArcsCounterClockwise(const CPathCommand& c) { BoxArcs(c, false); }

void CCustomGeometryBuilder::ConvertArcsClockwise(const CPathCommand& c) { BoxArcs(c, true); }

void CCustomGeometryBuilder::WriteQuadrant(COperand x, COperand y, bool horizontal)
{
    EnsureCurrentPoint();
    const int32_t Y0 = Entries[static_cast<size_t>(Cursor)];
    const int32_t X0 = Y0 - 1;
    const int32_t g0 = NextGuide;
    auto G = [&](int k) { return Guide(g0 + k); };
    WriteGuide(L"+-", {{x, false}, {Const(0), false}, {Guide(X0), true}});  // g0 dx
    WriteGuide(L"+-", {{y, false}, {Const(0), false}, {Guide(Y0), true}});  // g1 dy
    WriteGuide(L"?:", {{G(0), true}, {Const(1), false}, {Const(-1), false}});
    WriteGuide(L"?:", {{G(1), true}, {Const(1), false}, {Const(-1), false}});
    WriteGuide(L"*/", {{G(2), true}, {G(3), true}, {Const(1), false}});
    if (horizontal)
    {
        WriteGuide(L"?:", {{G(1), true}, {Const(16200000), false}, {Const(5400000), false}});
        WriteGuide(L"?:", {{G(4), true}, {Const(5400000), false}, {Const(-5400000), false}});
    }
    else
    {
        WriteGuide(L"?:", {{G(0), true}, {Const(10800000), false}, {Const(0), false}});
        WriteGuide(L"?:", {{G(4), true}, {Const(-5400000), false}, {Const(5400000), false}});
    }
    WriteGuide(L"*/", {{G(0), true}, {Const(-1), false}, {Const(1), false}});
    WriteGuide(L"*/", {{G(1), true}, {Const(-1), false}, {Const(1), false}});
    WriteGuide(L"?:", {{G(0), true}, {G(0), true}, {G(7), true}});
    WriteGuide(L"?:", {{G(1), true}, {G(1), true}, {G(8), true}});
    WriteValGuide(x);
    WriteValGuide(y);
    WriteArcTo(g0 + 9, g0 + 10, g0 + 5, g0 + 6);
    AppendEntry(g0 + 10);
    AppendEntry(g0 + 12);
}

void CCustomGeometryBuilder::ConvertQuadrantsX(const CPathCommand& c)
{
    for (size_t i = 0; i < c.X.size(); ++i)
        WriteQuadrant(c.X[i], c.Y[i], i % 2 == 0);
}

void CCustomGeometryBuilder::ConvertQuadrantsY(const CPathCommand& c)
{
    for (size_t i = 0; i < c.X.size(); ++i)
        WriteQuadrant(c.X[i], c.Y[i], i % 2 != 0);
}

void CCustomGeometryBuilder::ConvertPaths(const std::wstring& pathText, const std::vector<CPathPart>& records)
{
    ConvertPaths(ReadLegacyPath(pathText), records);
}

void CCustomGeometryBuilder::ConvertPaths(const CLegacyPath& path, const std::vector<CPathPart>& records)
{
    const std::vector<CLegacyPathPart>& pieces = path.Parts;
    const size_t count = std::min(records.size(), pieces.size());
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    for (size_t i = 0; i < count; ++i)
    {
        const CPathPart& rec = records[i];
        // A coordinate size of 0 (or less) counts as 1.
        PathWidth = rec.Width > 0 ? rec.Width : 1;
        PathHeight = rec.Height > 0 ? rec.Height : 1;
        PathValues[0] = rec.OriginX;
        PathValues[1] = rec.OriginY;
        // Parse the piece into commands with their operand kinds.
        std::vector<CPathCommand> commands;
        for (const CLegacyPathItem& item : pieces[i].Items)
        {
            if (!item.IsCommand())
            {
                const int32_t kind = item.Kind;
                int32_t v = item.Value;
                if (commands.empty()) continue;
                // A parse that overflowed reads 0.
                if (v >= kMax - 256 || v <= kMin + 256) v = 0;
                CPathCommand& c = commands.back();
                const bool relative =
                    c.Kind == LegacyRelMoveTo || c.Kind == LegacyRelLineTo || c.Kind == LegacyRelCurveTo;
                if (c.X.size() == c.Y.size())
                    c.X.push_back(
                        {relative || kind != 2 ? v : static_cast<int32_t>(static_cast<int64_t>(v) - PathValues[0]),
                         kind});
                else
                    c.Y.push_back(
                        {relative || kind != 2 ? v : static_cast<int32_t>(static_cast<int64_t>(v) - PathValues[1]),
                         kind});
                continue;
            }
            const int32_t code = item.Value;
            if (code == LegacyNoFill || code == LegacyNoStroke) continue;
            CPathCommand c;
            c.Kind = code;
            c.PathValues[0] = PathValues[0];
            c.PathValues[1] = PathValues[1];
            commands.push_back(std::move(c));
        }
        {
            CPiece out(PathText);
            out << L"<a:path w=\"";
            out.Number(PathWidth);
            out << L"\" h=\"";
            out.Number(PathHeight);
            out << L'"';
            if (!pieces[i].Stroked) out << L" stroke=\"false\"";
            if (!pieces[i].Filled) out << L" fill=\"none\"";
            out << L'>';
        }
        m_hasPoint = false;
        for (CPathCommand& c : commands)
        {
            // A last point without its y is left out.
            if (c.X.size() > c.Y.size()) c.X.pop_back();
            switch (c.Kind)
            {
                case LegacyLineTo: WriteLineTo(c); break;
                case LegacyCurveTo: ConvertCurveTo(c); break;
                case LegacyMoveTo: WriteMoveTo(c); break;
                case LegacyClose: PathText.append(L"<a:close/>"sv); break;
                case LegacyRelMoveTo: WriteRelMoveTo(c); break;
                case LegacyRelLineTo: WriteRelLineTo(c); break;
                case LegacyRelCurveTo: WriteRelCurveTo(c); break;
                case LegacyAngleEllipseTo:
                case LegacyAngleEllipse: ConvertAngleEllipseArcs(c); break;
                case LegacyArc:
                case LegacyArcTo: ConvertArcsCounterClockwise(c); break;
                case LegacyClockwiseArcTo:
                case LegacyClockwiseArc: ConvertArcsClockwise(c); break;
                case LegacyQuadrantX: ConvertQuadrantsX(c); break;
                case LegacyQuadrantY: ConvertQuadrantsY(c); break;
                case LegacyQuadBezier: WriteQuadBezier(c); break;
                default: break;
            }
        }
        PathText.append(L"</a:path>"sv);
    }
}

CCustomGeometryBuilder::COperand CCustomGeometryBuilder::ParseHandleCoordinate(const std::wstring& text, int32_t extent)
{
    if (!text.empty() && text[0] == L'#') return {StringToInt(std::wstring_view(text).substr(1)), 1};
    if (!text.empty() && text[0] == L'@') return {StringToInt(std::wstring_view(text).substr(1)), 0};
    if (IsNumberText(text)) return {StringToInt(text), 2};
    if (text == L"center") return {extent / 2, 2};
    if (text == L"bottomRight") return {extent, 2};
    return {0, 2};
}

int32_t CCustomGeometryBuilder::WriteScaledGuide(const wchar_t* dim, const std::wstring& t, int32_t extent,
                                                 bool appendEntry)
{
    std::wstring operand;
    const std::wstring e = Num(extent);
    if (!t.empty() && (t[0] == L'#' || t[0] == L'@' || t[0] == L'&'))
    {
        const int32_t n = StringToInt(std::wstring_view(t).substr(1));
        if (t[0] == L'#')
            operand = OperandText({n, 1}, false);
        else if (t[0] == L'@')
            operand = OperandText({n, 0}, false);
        else
            operand = L"gd" + Num(n);
        operand += L" " + e;
    }
    else if (IsNumberText(t))
        operand = Num(StringToInt(t)) + L" " + e;
    else if (t == L"center")
        operand = L"1 2";
    else if (t == L"topLeft")
        operand = L"0 1";
    else if (t == L"bottomRight")
        operand = L"1 1";
    else
        operand = L"0 " + e;  // text that is no operand is never copied into the guide
    const int32_t n = NextGuide;
    Guides += L"<a:gd name=\"gd" + Num(n) + L"\" fmla=\"*/ " + dim + L" " + operand + L"\"/>";
    ++NextGuide;
    if (appendEntry) AppendEntry(n);
    return n;
}

void CCustomGeometryBuilder::WriteTextRect(const std::wstring& text)
{
    if (text.empty()) return;
    std::vector<std::wstring> parts;
    size_t s = 0;
    while (parts.size() < 4)
    {
        const size_t e = text.find(L',', s);
        parts.push_back(text.substr(s, e == std::wstring::npos ? std::wstring::npos : e - s));
        if (e == std::wstring::npos) break;
        s = e + 1;
    }
    // Missing sides are 0.
    while (parts.size() < 4)
        parts.push_back(L"0");
    ++Cursor;
    WriteScaledGuide(L"w", parts[0], PathWidth, false);
    WriteScaledGuide(L"h", parts[1], PathHeight, false);
    WriteScaledGuide(L"w", parts[2], PathWidth, false);
    WriteScaledGuide(L"h", parts[3], PathHeight, false);
    const int32_t n = NextGuide;
    Entries.push_back(n);
    Cursor = static_cast<int32_t>(Entries.size()) - 1;
    Rect = L"<a:rect l=\"gd" + Num(n - 4) + L"\" t=\"gd" + Num(n - 3) + L"\" r=\"gd" + Num(n - 2) + L"\" b=\"gd" +
           Num(n - 1) + L"\"/>";
}

void CCustomGeometryBuilder::WriteHandle(const CHandleRecord& h)
{
    const bool polar = h.HasRadiusRef || h.HasAngleRef;
    if (!polar && !h.HasXRef && !h.HasYRef) return;
    std::wstring& o = HandleList;
    auto attr = [&](const wchar_t* name, const std::wstring& value)
    {
        o += L' ';
        o += name;
        o += L"=\"";
        o += value;
        o += L'"';
    };
    o += polar ? L"<a:ahPolar" : L"<a:ahXY";
    if (h.HasXRef) attr(L"gdRefX", OperandText(h.Ref1, false));
    if (h.HasYRef) attr(L"gdRefY", OperandText(h.Ref2, false));
    if (h.HasRadiusRef) attr(L"gdRefR", OperandText(h.Ref1, false));
    if (h.HasAngleRef) attr(L"gdRefAng", OperandText(h.Ref2, h.Ref2.Kind == 0));
    if (h.HasXRange)
    {
        attr(L"minX", OperandText(h.Min1, false));
        attr(L"maxX", OperandText(h.Max1, false));
    }
    else if (h.HasXRef)
    {
        attr(L"minX", L"-21474836");
        attr(L"maxX", L"21474836");
    }
    if (h.HasRadiusRange)
    {
        attr(L"minR", OperandText(h.Min1, false));
        attr(L"maxR", OperandText(h.Max1, false));
    }
    if (h.HasYRange)
    {
        attr(L"minY", OperandText(h.Min2, false));
        attr(L"maxY", OperandText(h.Max2, false));
    }
    else if (h.HasYRef)
    {
        attr(L"minY", L"-21474836");
        attr(L"maxY", L"21474836");
    }
    if (h.HasAngleRange)
    {
        attr(L"minAng", L"0");
        attr(L"maxAng", L"21600000");
    }
    o += L"><a:pos x=\"" + OperandText(h.PosX, h.PosX.Kind == 0) + L"\" y=\"" + OperandText(h.PosY, h.PosY.Kind == 0) +
         L"\"/>";
    o += polar ? L"</a:ahPolar>" : L"</a:ahXY>";
}

void CCustomGeometryBuilder::ConvertHandles(const std::vector<CShapeHandle>& handles, std::vector<int32_t>& adjust,
                                            int32_t shapeType)
{
    auto split = [](const std::wstring& t, std::wstring& a, std::wstring& b)
    {
        const size_t c = t.find(L',');
        a = t.substr(0, c);
        b = c == std::wstring::npos ? std::wstring() : t.substr(c + 1);
    };
    if (shapeType != 19)
        for (const CShapeHandle& handle : handles)
        {
            CHandleRecord h;  // every handle starts from a cleared record
            std::wstring X, Y;
            if (!handle.Position.empty())
            {
                split(handle.Position, X, Y);
                h.Ref1 = ParseHandleCoordinate(X, PathWidth);
                h.Ref2 = ParseHandleCoordinate(Y, PathHeight);
                h.HasXRef = h.Ref1.Kind == 1;
                h.HasYRef = h.Ref2.Kind == 1;
            }
            if (!handle.Polar.empty())
            {
                h.HasYRef = false;
                h.HasAngleRef = true;
                h.HasAngleRange = true;
                std::wstring cx, cy;
                split(handle.Polar, cx, cy);
                h.PolarX = ParseHandleCoordinate(cx, PathWidth);
                h.PolarY = ParseHandleCoordinate(cy, PathHeight);
                const int32_t k = h.Ref2.Value;
                if (h.Ref2.Kind == 1 && k >= 0 && k < kAdjustCount)
                {
                    // Earlier formulas read the angle back in legacy units.
                    const std::wstring from = L"adj" + Num(k);
                    const std::wstring to = L"gd" + Num(NextGuide);
                    for (size_t p = Guides.find(from); p != std::wstring::npos; p = Guides.find(from, p + to.size()))
                        Guides.replace(p, from.size(), to);
                    ++Cursor;
                    std::wstring saved;
                    saved.swap(Guides);
                    WriteGuide(L"*/", {{COperand{k, 1}, false}, {Const(Unit), false}, {Const(60000), false}});
                    saved.insert(0, Guides);
                    Guides.swap(saved);
                    Entries.push_back(NextGuide - 1);
                    Cursor = static_cast<int32_t>(Entries.size()) - 1;
                    if (adjust.size() < static_cast<size_t>(k) + 1) adjust.resize(static_cast<size_t>(k) + 1, 0);
                    adjust[static_cast<size_t>(k)] =
                        static_cast<int32_t>(static_cast<double>(adjust[static_cast<size_t>(k)]) * 60000.0 / 65536.0);
                    ++Cursor;
                    const int32_t gc = NextGuide;
                    WriteGuide(L"cos", {{h.Ref1, false}, {COperand{k, 1}, false}});
                    WriteGuide(L"sin", {{h.Ref1, false}, {COperand{k, 1}, false}});
                    WriteGuide(L"+-", {{h.PolarX, false}, {Guide(gc), true}, {Const(0), false}});
                    WriteGuide(L"+-", {{h.PolarY, false}, {Guide(gc + 1), true}, {Const(0), false}});
                    Entries.push_back(NextGuide - 1);
                    Cursor = static_cast<int32_t>(Entries.size()) - 1;
                    h.PosX = Guide(WriteScaledGuide(L"w", L"&" + Num(gc + 2), PathWidth, true));
                    h.PosY = Guide(WriteScaledGuide(L"h", L"&" + Num(gc + 3), PathHeight, true));
                }
            }
            else if (!handle.Position.empty())
            {
                const bool xAdj = h.Ref1.Kind == 1, yAdj = h.Ref2.Kind == 1;
                const bool swapped =
                    (!handle.XRange.empty() && !xAdj && yAdj) || (!handle.YRange.empty() && xAdj && !yAdj);
                if (!swapped)
                {
                    h.PosX = Guide(WriteScaledGuide(L"w", X, PathWidth, true));
                    h.PosY = Guide(WriteScaledGuide(L"h", Y, PathHeight, true));
                }
                else
                {
                    h.PosX = Guide(WriteScaledGuide(L"w", Y, PathWidth, true));
                    h.PosY = Guide(WriteScaledGuide(L"h", X, PathHeight, true));
                }
            }
            if (!handle.XRange.empty())
            {
                if (h.Ref1.Kind != 1 && h.Ref2.Kind == 1)
                {
                    h.Ref1 = ParseHandleCoordinate(Y, PathWidth);
                    h.Ref2 = ParseHandleCoordinate(X, PathHeight);
                    h.HasXRef = true;
                    h.HasYRef = false;
                }
                std::wstring a, b;
                split(handle.XRange, a, b);
                h.Min1 = ParseHandleCoordinate(a, PathWidth);
                h.Max1 = ParseHandleCoordinate(b, PathWidth);
                if (h.HasXRef) h.HasXRange = h.RangeByte1 = true;
            }
            if (!handle.YRange.empty())
            {
                if (h.Ref1.Kind == 1 && h.Ref2.Kind != 1)
                {
                    h.Ref1 = ParseHandleCoordinate(Y, PathWidth);
                    h.Ref2 = ParseHandleCoordinate(X, PathHeight);
                    h.HasXRef = false;
                    h.HasYRef = true;
                }
                std::wstring a, b;
                split(handle.YRange, a, b);
                h.Min2 = ParseHandleCoordinate(a, PathHeight);
                h.Max2 = ParseHandleCoordinate(b, PathHeight);
                if (h.HasYRef) h.HasYRange = h.RangeByte2 = true;
            }
            if (!handle.RadiusRange.empty())
            {
                std::wstring a, b;
                split(handle.RadiusRange, a, b);
                h.Min1 = ParseHandleCoordinate(a, PathHeight);
                h.Max1 = ParseHandleCoordinate(b, PathHeight);
                h.HasRadiusRange = h.HasAngleRange = true;
                if (h.Ref1.Kind == 1)
                {
                    h.HasRadiusRef = true;
                    h.HasXRef = false;
                }
            }
            WriteHandle(h);
        }
    WriteAdjustList(adjust);
}

void CCustomGeometryBuilder::WriteAdjustList(const std::vector<int32_t>& adjust)
{
    AdjustList.clear();
    const int32_t n = static_cast<int32_t>(std::min<size_t>(adjust.size(), kAdjustCount));
    for (int32_t i = 0; i < n; ++i)
        AdjustList += L"<a:gd name=\"adj" + Num(i) + L"\" fmla=\"val " + Num(adjust[static_cast<size_t>(i)]) + L"\"/>";
    for (int32_t i = n; i <= MaxAdjust && i < kAdjustCount; ++i)
        AdjustList += L"<a:gd name=\"adj" + Num(i) + L"\" fmla=\"val 0\"/>";
}

std::wstring CCustomGeometryBuilder::Assemble(const std::wstring& startTag) const
{
    std::wstring out;
    out.reserve(startTag.size() + AdjustList.size() + BaseGuides.size() + Guides.size() + HandleList.size() +
                Rect.size() + PathText.size() + 160);
    out += startTag;
    if (AdjustList.empty())
        out += L"<a:avLst/>";
    else
    {
        out += L"<a:avLst>";
        out += AdjustList;
        out += L"</a:avLst>";
    }
    out += L"<a:gdLst>";
    out += BaseGuides;
    out += Guides;
    out += L"</a:gdLst>";
    if (HandleList.empty())
        out += L"<a:ahLst/>";
    else
    {
        out += L"<a:ahLst>";
        out += HandleList;
        out += L"</a:ahLst>";
    }
    out += L"<a:cxnLst/>";
    out += Rect;
    out += L"<a:pathLst>";
    out += PathText;
    out += L"</a:pathLst></a:custGeom>";
    return out;
}

std::wstring WriteLegacyGeometry(CPPTShape& shape, const CLegacyGeometryUnits& units, bool declareNamespace)
{
    static const std::wstring kNs = L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
    auto preset = [&](const wchar_t* name, bool ns)
    { return L"<a:prstGeom" + (ns ? kNs : std::wstring()) + L" prst=\"" + name + L"\"><a:avLst/></a:prstGeom>"; };
    switch (shape.ShapeType)
    {
        case 1:
        case 75:
        case 202: return preset(L"rect", declareNamespace);
        case 3: return preset(L"ellipse", declareNamespace);
        case 20: return preset(L"line", declareNamespace);
        default: break;
    }
    // A definition without path is a rectangle; asked for, the namespace is
    // declared here too, so the element stands on its own.
    if (shape.PathText.empty()) return preset(L"rect", declareNamespace);
    // The two texts that grow longest are built in buffers kept by the
    // thread from call to call: they keep their capacity, so they are not
    // moved again and again as they grow.
    thread_local std::wstring guideBuffer, pathBuffer;
    CCustomGeometryBuilder b;
    b.Guides.swap(guideBuffer);
    b.PathText.swap(pathBuffer);
    b.Guides.clear();
    b.PathText.clear();
    b.WriteBaseGuides(units);
    if (!shape.Formulas.Formulas.empty()) b.ConvertFormulas(shape.Formulas.Formulas);
    b.ConvertPaths(shape.ParsedPathText(), shape.Path.Parts);
    if (!shape.TextRects.empty()) b.WriteTextRect(shape.TextRects[0]);
    if (!shape.Handles.empty() || !shape.AdjustValues.empty())
        b.ConvertHandles(shape.Handles, shape.AdjustValues, shape.ShapeType);
    else
        // Every adjust value a formula names is declared, handles or not.
        b.WriteAdjustList(shape.AdjustValues);
    std::wstring xml = b.Assemble(declareNamespace ? L"<a:custGeom" + kNs + L">" : std::wstring(L"<a:custGeom>"));
    b.Guides.swap(guideBuffer);
    b.PathText.swap(pathBuffer);
    return xml;
}
