#pragma once
// OOX::IFileContainer: the second base of every part that has relationships
// of its own (and of the package roots). It holds the part's children under
// their relationship ids, reads them through the part's relationships file
// and writes them back with a new relationships file.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/package/File.h"
#include "ooxml/package/RId.h"

namespace OOX
{
    class Document;
    class CContentTypes;
    class CPptxRelationships;
    class PartTypeEntry;

    // Process-wide numbering of parts counted across the package: counter
    // key -> last number given. Cleared by every task reset.
    using PartNumbering = std::unordered_map<std::wstring, int32_t>;
    // Clears the process-wide numbering (a new package starts).
    void ResetGlobalNumbering();
    // A copy of the process-wide numbering, and its replacement (for writers
    // that write a package inside another one).
    PartNumbering GetGlobalNumbering();
    void SetGlobalNumbering(const PartNumbering& numbering);
    // Registers the package layer's process-wide state (numbering, file size
    // limit) with the task reset. Called once at start-up (the program's
    // RegisterAll, the package tests' main); a second call adds nothing.
    void RegisterPackageTaskState();

    class IFileContainer
    {
    public:
        explicit IFileContainer(Document* pMainDocument = nullptr);
        // Tables and id number are copied; children and relationships shared.
        IFileContainer(const IFileContainer& other);
        IFileContainer& operator=(const IFileContainer&) = delete;
        virtual ~IFileContainer();

        // Reads the relationships file of the part at partFilePath and makes
        // its children (rootPath: the package folder, possibly empty).
        void ReadRelsAndParts(const std::wstring& rootPath, const std::wstring& partFilePath);
        // Makes a child for every relationship of the table, in file order.
        void ReadChildParts(const CPptxRelationships& oRels, const std::wstring& rootPath,
                            const CPartPath& oPartFolder);
        // What a package root does: reads "_rels/.rels" of the package folder
        // and makes the children, keeping no current relationships.
        void ReadPackageRelsAndParts(const std::wstring& packageFolder);

        // Writes the children and the relationships file of the part at
        // oFilePath (a package root passes its folder followed by "/"). False
        // as soon as a folder, a child part or the relationships file could
        // not be written.
        [[nodiscard]] bool WriteRelsAndParts(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                             CContentTypes& oContentTypes) const;
        [[nodiscard]] bool WriteChildParts(CPptxRelationships& oRels, const CPartPath& oPartFolder,
                                           const CPartPath& oPackageFolder, CContentTypes& oContentTypes) const;

        // The child under the id; a new unknown part when there is none.
        FilePtr FindByRelationshipId(const RId& rId) const;
        FilePtr FindByRelationshipId(const std::wstring& sId) const;
        // The first child (in id order) whose relationship type equals the
        // entry's; a new unknown part when there is none.
        FilePtr FindByType(const PartTypeEntry& oEntry) const;

        // Registers a child under the id: numbers it when its kind is
        // numbered, raises the highest id number, records hyperlink targets.
        void Add(const RId& rId, const FilePtr& pFile);
        // Registers a child under the next free id and returns the id.
        RId Add(const FilePtr& pFile);
        RId AddWithNewId(const FilePtr& pFile) { return Add(pFile); }
        // A child written by another container: this one only refers to it,
        // with the target folder + "/" + the child's file name. No numbering.
        void AddKeptElsewhere(const RId& rId, const FilePtr& pFile, const std::wstring& sFolder);
        RId AddKeptElsewhere(const FilePtr& pFile, const std::wstring& sFolder);
        // The id with the highest registered number.
        RId GetMaxRId() const { return RId(m_lMaxRid); }
        // The id text registered first for an outside hyperlink target.
        std::wstring FindHyperlinkId(const std::wstring& sTarget) const;
        // Gives a part of a numbered kind without a file name its numbered
        // default name (per container or across the package); a number whose
        // name a child of this container already has is passed over.
        void NumberPart(const FilePtr& pFile);
        void AssignNumberedName(const FilePtr& pFile) { NumberPart(pFile); }

        // The registered ids in writing order: numbered ids by number, then
        // text ids by text.
        std::vector<std::wstring> OrderedIds() const;

        bool m_bSpreadsheets = false;
        Document* m_pMainDocument;
        NSCommon::counted_ptr<CPptxRelationships> m_pCurRels;
        std::vector<FilePtr> m_arContainer;
        std::unordered_map<std::wstring, FilePtr> m_mapContainer;
        std::unordered_map<std::wstring, std::wstring> m_mapKeptElsewhere;
        uint32_t m_lMaxRid = 0;
        std::unordered_map<std::wstring, int32_t> m_mapNumbering;
        std::unordered_map<std::wstring, std::wstring> m_mapHyperlinks;
        // The own file names of the children added (numbering avoids them).
        std::unordered_set<std::wstring> m_setOwnFileNames;
    };
}
