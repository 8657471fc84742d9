#include "shapes/legacy/LegacyPathText.h"

#include <array>

#include "platform/bedrock/Numbers.h"

namespace
{
    bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
    bool IsNumberChar(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'-' || c == L'.'; }
    bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

    // Words that a run of letters keeps whole.
    constexpr std::array<std::wstring_view, 13> kWholeWords = {
        L"pixelLineWidth", L"pixelHeight", L"pixelWidth", L"lineDrawn", L"cubicBezTo", L"quadBezTo", L"height",
        L"moveTo",         L"width",       L"arcTo",      L"close",     L"lnTo",       L"end"};
    constexpr std::array<std::wstring_view, 11> kTwoLetterCommands = {L"ae", L"al", L"ar", L"at", L"wa", L"wr",
                                                                      L"qx", L"qy", L"qb", L"nf", L"ns"};

    // Cuts one run of letters into words.
    void SplitLetterRun(std::wstring_view run, std::vector<std::wstring_view>& tokens)
    {
        size_t p = 0;
        while (p < run.size())
        {
            const std::wstring_view rest = run.substr(p);
            bool whole = false;
            for (std::wstring_view w : kWholeWords)
                if (rest == w)
                {
                    tokens.emplace_back(w);
                    whole = true;
                    break;
                }
            if (whole) return;
            // A run that starts with a whole word (longest first).
            for (std::wstring_view w : kWholeWords)
                if (rest.size() > w.size() && rest.substr(0, w.size()) == w)
                {
                    tokens.emplace_back(w);
                    p += w.size();
                    whole = true;
                    break;
                }
            if (whole) continue;
            // A run that ends in a whole word: the word starts where it fits.
            for (std::wstring_view w : kWholeWords)
                if (rest.size() > w.size() && rest.substr(rest.size() - w.size()) == w)
                {
                    SplitLetterRun(rest.substr(0, rest.size() - w.size()), tokens);
                    tokens.emplace_back(w);
                    return;
                }
            const wchar_t c = rest[0];
            if (c == L'h')
            {
                p += (rest.size() > 1 && rest[1] >= L'a' && rest[1] <= L'i') ? 2 : 1;
                continue;
            }
            bool two = false;
            if (rest.size() >= 2)
                for (std::wstring_view w : kTwoLetterCommands)
                    if (rest.substr(0, 2) == w)
                    {
                        tokens.emplace_back(w);
                        p += 2;
                        two = true;
                        break;
                    }
            if (two) continue;
            tokens.push_back(rest.substr(0, 1));
            ++p;
        }
    }

    enum class EItem
    {
        None,
        Letters,
        Value,
        Comma
    };
}

void SplitLegacyPathTokens(std::wstring_view text, std::vector<std::wstring_view>& tokens)
{
    const size_t n = text.size();
    EItem prev = EItem::None;
    size_t i = 0;
    auto nextItem = [&](size_t from)
    {
        while (from < n && IsBlank(text[from]))
            ++from;
        if (from >= n) return EItem::None;
        const wchar_t c = text[from];
        if (c == L',') return EItem::Comma;
        if (IsLetter(c)) return EItem::Letters;
        return EItem::Value;
    };
    while (i < n)
    {
        const wchar_t c = text[i];
        if (IsBlank(c))
        {
            ++i;
            continue;
        }
        if (c == L',')
        {
            if (prev == EItem::Letters || prev == EItem::Comma) tokens.emplace_back(L"0");
            const EItem next = nextItem(i + 1);
            if (next == EItem::Letters || next == EItem::None) tokens.emplace_back(L"0");
            prev = EItem::Comma;
            ++i;
            continue;
        }
        if (IsLetter(c))
        {
            size_t j = i;
            while (j < n && IsLetter(text[j]))
                ++j;
            SplitLetterRun(text.substr(i, j - i), tokens);
            prev = EItem::Letters;
            i = j;
            continue;
        }
        size_t j = i + 1;
        if (c == L'@' || c == L'#' || IsNumberChar(c))
        {
            // "@" or "#" or a first digit or sign, then digits; a "-" after a
            // digit starts the next operand.
            while (j < n && IsNumberChar(text[j]) &&
                   !(text[j] == L'-' && j > i && text[j - 1] != L'@' && text[j - 1] != L'#' && text[j - 1] != L'-'))
                ++j;
        }
        else
        {
            // Any other character runs up to the next separator.
            while (j < n && !IsBlank(text[j]) && text[j] != L',' && !IsLetter(text[j]) && text[j] != L'@' &&
                   text[j] != L'#' && !IsNumberChar(text[j]))
                ++j;
        }
        tokens.emplace_back(text.substr(i, j - i));
        prev = EItem::Value;
        i = j;
    }
}

std::vector<CLegacyPathPiece> SplitLegacyPathPieces(std::wstring_view text)
{
    std::vector<std::wstring_view> tokens;
    SplitLegacyPathTokens(text, tokens);
    std::vector<CLegacyPathPiece> pieces(1);
    for (std::wstring_view t : tokens)
    {
        if (t == L"e")
        {
            pieces.emplace_back();
            continue;
        }
        CLegacyPathPiece& piece = pieces.back();
        if (t == L"nf" || t == L"F")
            piece.Filled = false;
        else if (t == L"ns" || t == L"S")
            piece.Stroked = false;
        else
            piece.Tokens.push_back(t);
    }
    return pieces;
}

CLegacyPath ReadLegacyPath(std::wstring_view text)
{
    CLegacyPath path;
    path.Text.assign(text);
    std::vector<CLegacyPathPiece> pieces = SplitLegacyPathPieces(text);
    path.Parts.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        CLegacyPathPart& part = path.Parts[i];
        part.Filled = pieces[i].Filled;
        part.Stroked = pieces[i].Stroked;
        part.Items.reserve(pieces[i].Tokens.size());
        for (std::wstring_view t : pieces[i].Tokens)
        {
            CLegacyPathItem item;
            bool valid = false;
            item.Value = ParseLegacyPathOperand(t, item.Kind, valid);
            if (!valid)
            {
                bool found = false;
                item.Value = LegacyPathCommandCode(t, found);
                if (!found) continue;
                item.Kind = -1;
            }
            part.Items.push_back(item);
        }
    }
    return path;
}

int32_t LegacyPathCommandCode(std::wstring_view t, bool& found)
{
    struct Entry
    {
        std::wstring_view word;
        int32_t code;
    };
    static constexpr Entry kTable[] = {{L"l", 0},       {L"L", 0},
                                       {L"c", 1},       {L"C", 1},
                                       {L"m", 2},       {L"M", 2},
                                       {L"x", 3},       {L"Z", 3},
                                       {L"e", 4},       {L"N", 4},
                                       {L"t", 5},       {L"r", 6},
                                       {L"v", 7},       {L"nf", 8},
                                       {L"F", 8},       {L"ns", 9},
                                       {L"S", 9},       {L"ae", 10},
                                       {L"T", 10},      {L"al", 11},
                                       {L"U", 11},      {L"ar", 12},
                                       {L"B", 12},      {L"at", 13},
                                       {L"A", 13},      {L"wa", 14},
                                       {L"W", 14},      {L"wr", 15},
                                       {L"V", 15},      {L"qx", 16},
                                       {L"X", 16},      {L"qy", 17},
                                       {L"Y", 17},      {L"qb", 18},
                                       {L"Q", 18},      {L"moveTo", 100},
                                       {L"lnTo", 101},  {L"cubicBezTo", 102},
                                       {L"arcTo", 103}, {L"quadBezTo", 104},
                                       {L"close", 105}, {L"end", 106}};
    for (const Entry& e : kTable)
        if (e.word == t)
        {
            found = true;
            return e.code;
        }
    found = false;
    return 0;
}

int32_t StringToInt(std::wstring_view text) { return text.empty() ? 0 : NSNumbers::ToInt32(text); }

int32_t ParseLegacyPathOperand(std::wstring_view t, int32_t& kind, bool& valid, int32_t width, int32_t height)
{
    valid = true;
    kind = LegacyOperandConstant;
    if (!t.empty() && t[0] == L'#')
    {
        kind = LegacyOperandAdjust;
        return StringToInt(t.substr(1));
    }
    if (!t.empty() && t[0] == L'@')
    {
        kind = LegacyOperandFormula;
        return StringToInt(t.substr(1));
    }
    bool number = true;
    for (wchar_t c : t)
        if (!((c >= L'0' && c <= L'9') || c == L'-'))
        {
            number = false;
            break;
        }
    if (number) return StringToInt(t);
    if (t == L"width" || t == L"pixelWidth") return width;
    if (t == L"height" || t == L"pixelHeight") return height;
    if (t == L"pixelLineWidth" || t == L"lineDrawn") return 1;
    valid = false;
    return 0;
}

void StripFillStrokeFlags(std::wstring& text, bool& filled, bool& stroked)
{
    filled = true;
    stroked = true;
    // One pass with a stack: the pairs "nf" and "ns" cannot overlap, so
    // removing them as they appear leaves none, as removing them one by one
    // until none is left would.
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text)
    {
        if (c == L'F')
        {
            filled = false;
            continue;
        }
        if (c == L'S')
        {
            stroked = false;
            continue;
        }
        if ((c == L'f' || c == L's') && !out.empty() && out.back() == L'n')
        {
            out.pop_back();
            (c == L'f' ? filled : stroked) = false;
            continue;
        }
        out.push_back(c);
    }
    text.swap(out);
}

void RaiseQuadraticToCubic(int32_t& code, std::vector<std::pair<double, double>>& points)
{
    if (code == LegacyQuadBezier)
        code = LegacyCurveTo;
    else if (code == DrawingQuadBezTo)
        code = DrawingCubicBezTo;
    else
        return;
    std::vector<std::pair<double, double>> q;
    q.swap(points);
    const size_t n = q.size();
    size_t i = 0;
    while (n > 0 && i < n - 1)
    {
        const size_t r = n - i;
        if (r == 1 || r == 2 || r == 4)
        {
            points.insert(points.end(), q.begin() + static_cast<std::ptrdiff_t>(i), q.end());
            return;
        }
        const auto& p0 = q[i];
        const auto& p1 = q[i + 1];
        const auto& p2 = q[i + 2];
        points.emplace_back((2 * p1.first + p0.first) / 3.0, (2 * p1.second + p0.second) / 3.0);
        points.emplace_back((2 * p1.first + p2.first) / 3.0, (2 * p1.second + p2.second) / 3.0);
        points.push_back(p2);
        i += 2;
    }
}
