#pragma once
// OOX::CPartPath: the name of a package part or folder (also the file-system
// paths the package readers and writers build), kept in one tidy separator
// form ("/"), with a flag telling whether the text was given rooted, that is
// beginning with "/".
//
// Tidying (NormalizeFilePath): "\" becomes "/", runs of separators become
// one, and a ".." segment followed by a separator removes itself and the
// segment before it when at least two separators have been kept before it.
// A leading separator is kept, so absolute paths stay absolute; a ".." that
// cannot be resolved (for example a leading one) stays in the text, visible
// to the package layer, which refuses paths that leave the package.
#include <string>
#include <string_view>

namespace OOX
{
    // Tidies the text in place (see above). An empty text stays empty.
    void NormalizeFilePath(std::wstring& path);

    class CPartPath
    {
    public:
        CPartPath() = default;
        // Copies the text; rooted when it begins with "/" (tested before
        // tidying); tidies it when tidy is true.
        explicit CPartPath(const std::wstring& text, bool tidy = true);
        explicit CPartPath(const wchar_t* text, bool tidy = true);
        CPartPath(const CPartPath&) = default;
        CPartPath(CPartPath&&) noexcept = default;
        CPartPath& operator=(const CPartPath&) = default;
        CPartPath& operator=(CPartPath&&) noexcept = default;
        // Replaces the text and tidies it; the rooted flag is unchanged.
        CPartPath& operator=(const std::wstring& text);
        CPartPath& operator=(const wchar_t* text);

        const std::wstring& GetPath() const noexcept { return m_strFilename; }
        bool IsRooted() const noexcept { return m_bRooted; }
        bool IsEmpty() const noexcept { return m_strFilename.empty(); }

        // The text after the last separator (the whole text when none).
        std::wstring GetFilename() const;
        // The text up to and including the last separator (the whole text
        // when none).
        std::wstring GetDirectory() const;
        // From the last dot of the file name, with or without the dot; empty
        // when there is none.
        std::wstring GetExtension(bool withDot = true) const;

        std::wstring m_strFilename;
        bool m_bRooted = false;
    };

    // path + "/" + name as a tidied part path (rooted when the joined text
    // is). The name is relative to the path: its leading separators are not
    // kept, so joining with an empty path gives the name alone.
    CPartPath JoinPath(const CPartPath& path, const std::wstring& name);
    CPartPath JoinPath(const std::wstring& folder, const std::wstring& name);
    // folder + "/" + name, tidied (a folder with an empty name gives the
    // folder with exactly one trailing separator).
    std::wstring CombineFilePath(const std::wstring& folder, const std::wstring& name);
    // The left path's text followed directly by the text, as a tidied part
    // path (rooted when the joined text begins with "/").
    CPartPath operator+(const CPartPath& path, const std::wstring& text);

    // The text after the last "/" (the whole text when there is none).
    std::wstring GetFileNameFromPath(const std::wstring& path);

    // Creates the folder the path names; false when it cannot be made.
    [[nodiscard]] bool CreatePartFolder(const CPartPath& path);
    // True when a regular file exists at the path's text.
    bool FileExists(const CPartPath& path);
}
