#pragma once
// OOX::PartTypeEntry: how a part kind is stored in a package: the relationship
// type that names it, the content type registered for it, the folder and file
// name it is written under, and whether its file names carry a running number
// (counted per container or across the whole package under a numbering key).
#include <string>

#include "ooxml/common/PartPath.h"

namespace OOX
{
    class PartTypeEntry
    {
    public:
        PartTypeEntry() = default;
        // Folder and file name texts are tidied into part paths.
        PartTypeEntry(const std::wstring& folder, const std::wstring& fileName, const std::wstring& contentType,
                      const std::wstring& relationshipType, const std::wstring& numberingKey = std::wstring(),
                      bool numberedInContainer = false, bool numberedPackageWide = false);
        PartTypeEntry(const PartTypeEntry&) = default;
        PartTypeEntry& operator=(const PartTypeEntry&) = default;

        CPartPath DefaultFolder() const { return m_oDefaultFolder; }
        CPartPath DefaultFileName() const { return m_oDefaultFileName; }
        std::wstring NumberingKey() const { return m_sNumberingKey; }
        // The unknown entry: no relationship type.
        bool IsUnknown() const noexcept { return m_sRelationshipType.empty(); }
        // Two entries are one kind when their relationship types are equal
        // (exactly, letter case included); nothing else is compared.
        bool operator==(const PartTypeEntry& other) const noexcept
        {
            return m_sRelationshipType == other.m_sRelationshipType;
        }

        std::wstring m_sContentType;
        std::wstring m_sRelationshipType;
        std::wstring m_sNumberingKey;
        CPartPath m_oDefaultFolder;
        CPartPath m_oDefaultFileName;
        bool m_bNumberedInContainer = false;
        bool m_bNumberedPackageWide = false;
    };
}
