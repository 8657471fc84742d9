#pragma once
// Relationships: one entry of a relationships file (OOX::Rels::CRelationShip)
// and the relationships table of one part (CPptxRelationships), read from and
// written to the part's ".rels" file in the "_rels" folder beside it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/RId.h"

namespace OOX
{
    class External;
    class PartTypeEntry;

    namespace Rels
    {
        class CRelationShip : public WritingElement
        {
        public:
            // Reads the "Relationship" element the reader stands on.
            explicit CRelationShip(XmlUtils::CXmlLiteReader& oReader);
            // For writing: every blank of the target becomes "_"; the target
            // mode is "External" when bExternal.
            CRelationShip(const RId& rId, const std::wstring& sType, const CPartPath& oTarget, bool bExternal = false);
            // For an outside resource: the part's stored target and its
            // catalogue relationship type; target mode "External".
            CRelationShip(const RId& rId, const NSCommon::counted_ptr<External>& pExternal);

            void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            // <Relationship  Id="" Type="" Target="" TargetMode=""/>
            std::wstring ToXmlText() const override;
            EElementType ElementKind() const override { return et_rels_Relationship; }

            // True when the target mode is exactly "External".
            bool IsExternal() const;

            const RId& rId() const noexcept { return m_rId; }
            const CPartPath& Target() const noexcept { return m_oTarget; }
            const std::wstring& Type() const noexcept { return m_sType; }

            RId m_rId;
            CPartPath m_oTarget;
            std::wstring m_sType;
            NSCommon::nullable<std::wstring> m_oTargetMode;
        };
    }

    // The ".rels" file of the part whose file is at partFilePath: the part's
    // folder, "_rels", and the part's file name + ".rels" (".rels" alone for
    // an empty file name).
    std::wstring GetRelsPath(const std::wstring& partFilePath);

    class PartTypeEntry;

    class CPptxRelationships
    {
    public:
        CPptxRelationships() = default;
        CPptxRelationships(const CPptxRelationships&) = delete;
        CPptxRelationships& operator=(const CPptxRelationships&) = delete;
        ~CPptxRelationships() = default;

        // Reads the relationships file of the part at partFilePath.
        [[nodiscard]] bool ReadForFile(const std::wstring& partFilePath);
        // Reads a relationships file by its own path. Each "Relationship"
        // child of a non-empty "Relationships" root becomes an entry, in file
        // order; an id already in the hash table keeps its first entry. False
        // when the file cannot be read or is not well-formed XML (the table is
        // then left as it was).
        [[nodiscard]] bool ReadRelsFile(const std::wstring& relsFilePath);

        // Adds a relationship for writing (nothing for the unknown entry; a
        // target without extension only for OLE objects, with ".bin", and
        // images, with ".wmf").
        void Register(const RId& rId, const PartTypeEntry& oEntry, const CPartPath& oTarget, bool bExternal);
        // Adds the relationship of an outside resource.
        void RegisterExternal(const RId& rId, const NSCommon::counted_ptr<External>& pExternal);

        // The whole relationships file text.
        std::wstring ToXmlText() const;
        // Writes the table as the relationships file of the part at
        // partFilePath (creating its "_rels" folder); nothing, and no failure,
        // when empty. False when the folder or the file could not be written.
        [[nodiscard]] bool WriteForFile(const std::wstring& partFilePath) const;
        void Clear();

        bool IsEmpty() const noexcept { return m_mapRelations.empty(); }
        // The entry registered under the id text, or null.
        const Rels::CRelationShip* Find(const std::wstring& sId) const;

        std::vector<std::unique_ptr<Rels::CRelationShip>> m_arRelations;
        std::unordered_map<std::wstring, Rels::CRelationShip*> m_mapRelations;

    private:
        void Append(std::unique_ptr<Rels::CRelationShip> pRelation);
    };
}
