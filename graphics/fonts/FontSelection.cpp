// Font selection: scores every catalogue record against a request and takes
// the one with the lowest penalty.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "graphics/fonts/FontList.h"

namespace
{

    struct CSubstitutionGroups
    {
        std::map<std::wstring, int> keys;
        std::vector<std::vector<std::wstring>> groups;
        CSubstitutionGroups()
        {
            const std::vector<std::vector<std::wstring>> table = {
                {L"Cambria Math", L"Asana Math", L"XITS Math", L"Latin Modern"},
                {L"OpenSymbol"},
                {L"Arial", L"Liberation Sans", L"Helvetica", L"Nimbus Sans L"},
                {L"Times New Roman", L"Liberation Serif"},
                {L"Courier New", L"Liberation Mono"},
                {L"Segoe", L"Segoe UI"},
                {L"Cambria", L"Caladea"},
            };
            groups = table;
            for (int g = 0; g < static_cast<int>(table.size()); ++g)
                if (g != 1)
                    for (const std::wstring& n : table[static_cast<size_t>(g)])
                        keys[n] = g;
            keys[L"Symbol"] = 1;
            keys[L"Wingdings"] = 1;
        }
    };

    const CSubstitutionGroups& Groups()
    {
        static const CSubstitutionGroups groups;
        return groups;
    }

    int CharsetBit(uint8_t charset)
    {
        switch (charset)
        {
            case 0:
            case 1: return 0;
            case 238: return 1;
            case 204: return 2;
            case 161: return 3;
            case 162: return 4;
            case 177: return 5;
            case 178: return 6;
            case 186: return 7;
            case 163: return 8;
            case 222: return 16;
            case 128: return 17;
            case 134: return 18;
            case 129: return 19;
            case 136: return 20;
            case 130: return 21;
            case 77: return 29;
            case 255: return 30;
            case 2: return 31;
            default: return 0;
        }
    }

    std::wstring Fold(const std::wstring& s)
    {
        std::wstring out;
        for (wchar_t c : s)
        {
            if (c == L' ' || c == L',' || c == L'-') continue;
            out.push_back((c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c);
        }
        return out;
    }

    int NamePenalty(const std::wstring& recordName, const std::wstring& requested)
    {
        if (requested.empty()) return 0;
        if (recordName.empty()) return 10000;
        if (recordName == requested) return 0;
        if (Fold(recordName) == Fold(requested)) return 100;
        bool same = CFontList::SameGroup(recordName, requested);
        if (recordName.find(requested) != std::wstring::npos || requested.find(recordName) != std::wstring::npos)
            return same ? 700 : 1000;
        return same ? 1000 : 10000;
    }

    int MinNamePenalty(const CFontFaceRecord& r, const std::wstring& requested)
    {
        int best = NamePenalty(r.m_wsName, requested);
        for (const std::wstring& alt : r.m_arNamesAdditional)
            best = std::min(best, NamePenalty(alt, requested));
        return best;
    }

    int FamilyClassNamePenalty(const std::wstring& name, int8_t classByte)
    {
        if (name == L"any" || name == L"unknown") return 0;
        if (classByte == 0) return 50;
        if (name == L"swiss" || name == L"roman" || name == L"modern") return classByte > 8 ? 50 : 0;
        if (name == L"decorative" || name == L"script") return classByte <= 8 ? 50 : 0;
        return 0;
    }

}  // namespace

bool CFontList::SameGroup(const std::wstring& recordName, const std::wstring& requestedName)
{
    const CSubstitutionGroups& g = Groups();
    auto it = g.keys.find(requestedName);
    if (it == g.keys.end()) return false;
    const auto& names = g.groups[static_cast<size_t>(it->second)];
    return std::find(names.begin(), names.end(), recordName) != names.end();
}

int32_t CFontList::GetPenalty(const CFontFaceRecord& r, const CFontRequest& q)
{
    int64_t penalty = 0;
    int64_t panosePenalty = 0;
    if (q.m_aPanose)
    {
        for (int i = 0; i < 10; ++i)
        {
            int a = (*q.m_aPanose)[static_cast<size_t>(i)], b = r.m_aPanose[static_cast<size_t>(i)];
            if (a != 0 && a != b) panosePenalty += std::abs(a - b) * (i == 0 ? 1000 : 100);
        }
        penalty += panosePenalty;
    }
    bool allRanges = true, anyBit = false;
    for (const auto& w : q.m_ulRange)
    {
        if (!w)
            allRanges = false;
        else if (*w)
            anyBit = true;
    }
    if (allRanges && anyBit)
    {
        const uint32_t rec[6] = {r.m_ulUnicodeRange1, r.m_ulUnicodeRange2,  r.m_ulUnicodeRange3,
                                 r.m_ulUnicodeRange4, r.m_ulCodePageRange1, r.m_ulCodePageRange2};
        double sum = 0;
        double missing = panosePenalty < 1000 ? 10 : 50;
        for (int w = 0; w < 6; ++w)
        {
            uint32_t want = *q.m_ulRange[w], have = rec[w];
            for (int b = 0; b < 32; ++b)
            {
                uint32_t m = 1u << b;
                if ((want & m) && !(have & m))
                    sum += missing;
                else if (!(want & m) && (have & m))
                    sum += 10;
            }
        }
        penalty += static_cast<int64_t>(sum);
    }
    if (q.m_bFixedWidth)
    {
        if (*q.m_bFixedWidth != 0 && r.m_bIsFixed == 0)
            penalty += 15000;
        else if (*q.m_bFixedWidth == 0 && r.m_bIsFixed != 0)
            penalty += 350;
    }
    if (q.m_wsName || q.m_wsAltName)
    {
        int best = -1;
        if (q.m_wsName) best = MinNamePenalty(r, *q.m_wsName);
        if (q.m_wsAltName)
        {
            int alt = MinNamePenalty(r, *q.m_wsAltName);
            best = best < 0 ? alt : std::min(best, alt);
        }
        penalty += best;
    }
    if (q.m_usWidth) penalty += std::abs(static_cast<int>(*q.m_usWidth) - static_cast<int>(r.m_usWidth)) * 50;
    if (q.m_usWeight) penalty += std::abs(static_cast<int>(*q.m_usWeight) - static_cast<int>(r.m_usWeigth)) / 10 * 3;
    if ((q.m_bBold ? *q.m_bBold : 0) != r.m_bBold) penalty += 1;
    if ((q.m_bItalic ? *q.m_bItalic : 0) != r.m_bItalic) penalty += 4;
    int8_t recordClass = static_cast<int8_t>(static_cast<uint16_t>(r.m_sFamilyClass) >> 8);
    if (q.m_wsFamilyClass)
    {
        penalty += FamilyClassNamePenalty(*q.m_wsFamilyClass, recordClass);
    }
    else if (q.m_sFamilyClass)
    {
        int8_t wanted = static_cast<int8_t>(static_cast<uint16_t>(*q.m_sFamilyClass) >> 8);
        if (wanted != 0 && (recordClass == 0 || ((wanted > 8) != (recordClass > 8)))) penalty += 50;
    }
    if (q.m_nCharset && *q.m_nCharset != 3)
    {
        if (!(r.m_ulCodePageRange1 & (1u << CharsetBit(*q.m_nCharset)))) penalty += 65000;
    }
    auto metric = [&](const std::optional<int16_t>& want, int16_t have, int zeroPenalty, int divisor, int factor)
    {
        if (!want) return;
        if (have == 0 && *want != 0)
            penalty += zeroPenalty;
        else
            penalty += std::abs(static_cast<int>(*want) - static_cast<int>(have)) / divisor * factor;
    };
    metric(q.m_shAvgCharWidth, r.m_shAvgCharWidth, 4000, 1, 4);
    metric(q.m_shAscent, r.m_shAscent, 100, 10, 1);
    metric(q.m_shDescent, r.m_shDescent, 100, 10, 1);
    metric(q.m_shLineGap, r.m_shLineGap, 100, 10, 1);
    metric(q.m_shXHeight, r.m_shXHeight, 50, 20, 1);
    metric(q.m_shCapHeight, r.m_shCapHeight, 50, 20, 1);
    return static_cast<int32_t>(std::min<int64_t>(penalty, INT32_MAX));
}

void CFontRequest::Clear() { *this = CFontRequest(); }

bool CFontRequest::StripStyleWords()
{
    if (!m_wsName) return false;
    std::wstring lower = *m_wsName;
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    bool hasBold = false, hasItalic = false;
    auto removeAll = [&lower](const std::wstring& word)
    {
        bool found = false;
        size_t pos;
        while ((pos = lower.find(word)) != std::wstring::npos)
        {
            lower.erase(pos, word.size());
            found = true;
        }
        return found;
    };
    if (lower.find(L"bold") == std::wstring::npos && lower.find(L"italic") == std::wstring::npos &&
        lower.find(L"oblique") == std::wstring::npos)
        return false;
    hasBold = removeAll(L"bold");
    bool it1 = removeAll(L"italic");
    bool it2 = removeAll(L"oblique");
    hasItalic = it1 || it2;
    m_wsName = lower;
    if (hasBold && !m_bBold) m_bBold = 1;
    if (hasItalic && !m_bItalic) m_bItalic = 1;
    return true;
}

CFontFaceRecord* CFontList::FindBestFont(CFontRequest* request, bool useDictionary)
{
    if (m_arRecords.empty() || !request) return nullptr;
    if (useDictionary) request->CompleteFromDictionary();
    CFontFaceRecord* best = nullptr;
    int32_t bestPenalty = 0;
    auto pass = [&]()
    {
        for (CFontFaceRecord* r : m_arRecords)
        {
            int32_t p = GetPenalty(*r, *request);
            if (!best || p < bestPenalty)
            {
                best = r;
                bestPenalty = p;
            }
            if (p == 0) break;
        }
    };
    pass();
    if (bestPenalty == 0 || !request->m_wsName) return best;
    auto savedName = request->m_wsName;
    auto savedBold = request->m_bBold;
    auto savedItalic = request->m_bItalic;
    if (!request->StripStyleWords()) return best;
    pass();
    request->m_wsName = savedName;
    request->m_bBold = savedBold;
    request->m_bItalic = savedItalic;
    return best;
}
