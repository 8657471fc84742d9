#include "platform/bedrock/ZipEntryName.h"

#include "platform/bedrock/StringExt.h"

namespace NSZip
{
    namespace
    {
        inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

        inline bool IsSeparator(char c) { return c == '/' || c == '\\'; }

        inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    }

    bool SplitEntryName(std::string_view name, std::vector<std::string>& components, bool& isDirectory)
    {
        components.clear();
        isDirectory = !name.empty() && IsSeparator(name.back());
        if (name.empty()) return true;
        if (IsSeparator(name.front())) return false;                                     // "/etc/x", "\\server\x"
        if (name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':') return false;  // "C:/x", "C:x"
        size_t start = 0;
        while (start <= name.size())
        {
            size_t end = start;
            while (end < name.size() && !IsSeparator(name[end]))
                ++end;
            const std::string_view part = name.substr(start, end - start);
            if (part == "..") return false;
            if (!part.empty() && part != ".") components.emplace_back(part);
            start = end + 1;
        }
        return true;
    }

    std::string NormalizeEntryName(std::string_view name)
    {
        std::string out(name);
        for (char& c : out)
            if (c == '\\') c = '/';
        size_t skip = 0;
        while (skip < out.size() && out[skip] == '/')
            ++skip;
        out.erase(0, skip);
        return out;
    }

    bool EqualsNoCase(std::string_view a, std::string_view b) { return NSStringExt::EqualsIgnoreCaseAscii(a, b); }

    bool MatchTemplate(std::string_view pattern, std::string_view name)
    {
        if (pattern.empty()) return true;
        // Iterative matcher: on a mismatch, retry from the last "*" with one more
        // character swallowed. Worst case O(pattern * name), no recursion.
        size_t p = 0, n = 0;
        size_t starP = std::string_view::npos, starN = 0;
        while (n < name.size())
        {
            if (p < pattern.size() && pattern[p] == '*')
            {
                starP = p++;
                starN = n;
            }
            else if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n])))
            {
                ++p;
                ++n;
            }
            else if (starP != std::string_view::npos)
            {
                p = starP + 1;
                n = ++starN;
            }
            else
            {
                return false;
            }
        }
        while (p < pattern.size() && pattern[p] == '*')
            ++p;
        return p == pattern.size();
    }
}
