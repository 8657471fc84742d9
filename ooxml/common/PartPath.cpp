#include "ooxml/common/PartPath.h"

#include <algorithm>
#include <memory>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

namespace OOX
{
    void NormalizeFilePath(std::wstring& path)
    {
        if (path.empty()) return;
        std::replace(path.begin(), path.end(), L'\\', L'/');

        // Rebuild in place: the output never outruns the input. marks[k] is
        // the output length just after the k-th kept separator.
        const size_t n = path.size();
        size_t out = 0;
        size_t segStart = 0;  // input index where the current segment starts
        size_t marksSmall[64];
        size_t* marks = marksSmall;
        std::unique_ptr<size_t[]> marksBig;
        if (n / 2 + 2 > 64)
        {
            marksBig.reset(new size_t[n / 2 + 2]);
            marks = marksBig.get();
        }
        size_t depth = 0;
        for (size_t i = 0; i < n; ++i)
        {
            const wchar_t c = path[i];
            if (c != L'/')
            {
                path[out++] = c;
                continue;
            }
            const size_t segLen = i - segStart;
            segStart = i + 1;
            if (segLen == 0)
            {
                // Empty segment: keep one leading separator (absolute path),
                // drop doubled ones.
                if (i == 0)
                {
                    path[out++] = L'/';
                    marks[depth++] = out;
                }
                continue;
            }
            if (segLen == 2 && path[out - 1] == L'.' && path[out - 2] == L'.' && depth >= 2)
            {
                --depth;
                out = marks[depth - 1];
                continue;
            }
            path[out++] = L'/';
            marks[depth++] = out;
        }
        path.resize(out);
    }

    CPartPath::CPartPath(const std::wstring& text, bool tidy)
        : m_strFilename(text), m_bRooted(!text.empty() && text[0] == L'/')
    {
        if (tidy) NormalizeFilePath(m_strFilename);
    }

    CPartPath::CPartPath(const wchar_t* text, bool tidy) : CPartPath(std::wstring(text ? text : L""), tidy) {}

    CPartPath& CPartPath::operator=(const std::wstring& text)
    {
        m_strFilename = text;
        NormalizeFilePath(m_strFilename);
        return *this;
    }

    CPartPath& CPartPath::operator=(const wchar_t* text) { return *this = std::wstring(text ? text : L""); }

    std::wstring CPartPath::GetFilename() const { return GetFileNameFromPath(m_strFilename); }

    std::wstring CPartPath::GetDirectory() const
    {
        const size_t pos = m_strFilename.rfind(L'/');
        if (pos == std::wstring::npos) return m_strFilename;
        return m_strFilename.substr(0, pos + 1);
    }

    std::wstring CPartPath::GetExtension(bool withDot) const
    {
        const std::wstring name = GetFilename();
        const size_t pos = name.rfind(L'.');
        if (pos == std::wstring::npos) return std::wstring();
        return name.substr(withDot ? pos : pos + 1);
    }

    CPartPath JoinPath(const std::wstring& folder, const std::wstring& name)
    {
        size_t skip = 0;
        while (skip < name.size() && (name[skip] == L'/' || name[skip] == L'\\'))
            ++skip;
        std::wstring joined;
        joined.reserve(folder.size() + 1 + name.size() - skip);
        if (!folder.empty())
        {
            joined.append(folder);
            joined.push_back(L'/');
        }
        joined.append(name, skip, std::wstring::npos);
        return CPartPath(joined, true);
    }

    CPartPath JoinPath(const CPartPath& path, const std::wstring& name) { return JoinPath(path.m_strFilename, name); }

    std::wstring CombineFilePath(const std::wstring& folder, const std::wstring& name)
    {
        std::wstring joined;
        joined.reserve(folder.size() + 1 + name.size());
        joined.append(folder);
        joined.push_back(L'/');
        joined.append(name);
        NormalizeFilePath(joined);
        return joined;
    }

    CPartPath operator+(const CPartPath& path, const std::wstring& text)
    {
        return CPartPath(path.m_strFilename + text, true);
    }

    std::wstring GetFileNameFromPath(const std::wstring& path)
    {
        const size_t pos = path.rfind(L'/');
        if (pos == std::wstring::npos) return path;
        return path.substr(pos + 1);
    }

    bool CreatePartFolder(const CPartPath& path) { return NSDirectory::CreateDirectory(path.m_strFilename); }

    bool FileExists(const CPartPath& path) { return NSFile::CFileBinary::Exists(path.m_strFilename); }
}
