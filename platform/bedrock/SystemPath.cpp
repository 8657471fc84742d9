#include "platform/bedrock/SystemPath.h"

#include <vector>

namespace NSSystemPath
{
    std::wstring GetDirectoryName(const std::wstring& path)
    {
        const size_t slash = path.rfind(L'/');
        if (slash == std::wstring::npos) return std::wstring();
        if (slash == 0) return L"/";
        return path.substr(0, slash);
    }

    std::wstring GetFileName(const std::wstring& path)
    {
        const size_t slash = path.rfind(L'/');
        return slash == std::wstring::npos ? path : path.substr(slash + 1);
    }

    std::wstring Combine(const std::wstring& folder, const std::wstring& name)
    {
        if (folder.empty()) return name;
        if (name.empty()) return folder;
        std::wstring out = folder;
        while (out.size() > 1 && out.back() == L'/')
            out.pop_back();
        size_t start = 0;
        while (start < name.size() && name[start] == L'/')
            ++start;
        if (out.back() != L'/') out.push_back(L'/');
        out.append(name, start, std::wstring::npos);
        return out;
    }

    std::wstring Normalize(const std::wstring& path)
    {
        if (path.empty()) return path;
        const bool absolute = path[0] == L'/';
        std::vector<std::wstring> parts;
        size_t i = 0;
        while (i <= path.size())
        {
            size_t next = path.find(L'/', i);
            if (next == std::wstring::npos) next = path.size();
            const std::wstring part = path.substr(i, next - i);
            i = next + 1;
            if (part.empty() || part == L".") continue;
            if (part == L"..")
            {
                if (!parts.empty() && parts.back() != L"..")
                    parts.pop_back();
                else if (!absolute)
                    parts.push_back(part);
                continue;
            }
            parts.push_back(part);
        }
        std::wstring out = absolute ? L"/" : L"";
        for (size_t k = 0; k < parts.size(); ++k)
        {
            if (k > 0) out.push_back(L'/');
            out += parts[k];
        }
        if (out.empty()) out = L".";
        return out;
    }
}
