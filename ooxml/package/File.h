#pragma once
// OOX::File, the base of every package part, and the relationship-only part
// kinds: OOX::External (an outside target kept as text), OOX::HyperLink and
// OOX::UnknowTypeFile (a part of unknown kind, also what failed lookups give).
#include <cstdint>
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/package/PartTypeEntry.h"

namespace OOX
{
    class Document;
    class CContentTypes;

    class File
    {
    public:
        explicit File(Document* pMainDocument) noexcept : m_pMainDocument(pMainDocument) {}
        File(const File& other) = default;
        File& operator=(const File& other) = default;
        virtual ~File() = default;

        // Reads the part from the file at the path.
        virtual void ReadPart(const CPartPath& oFilePath) = 0;
        // Writes the part to oFilePath (on disk) and registers it in the
        // content types under oPackageFolder (its folder in the package).
        // False when anything the part writes could not be written.
        [[nodiscard]] virtual bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                             CContentTypes& oContentTypes) const = 0;
        // A copy of the kind's catalogue entry.
        virtual PartTypeEntry PartType() const = 0;
        // The folder and file name the part is written under by default.
        virtual CPartPath PartFolder() const = 0;
        virtual CPartPath PartFileName() const = 0;

        // The name the part is written under; empty: PartFileName.
        std::wstring m_sOwnFileName;
        // Written but not listed in the container's relationships.
        bool m_bDoNotAddRels = false;
        // Not owned.
        Document* m_pMainDocument;
    };

    using FilePtr = NSCommon::counted_ptr<File>;

    // Kinds numbered across the package keep their number here.
    class FileGlobalEnumerated : public File
    {
    public:
        explicit FileGlobalEnumerated(Document* pMainDocument) noexcept : File(pMainDocument) {}
        int32_t GetGlobalNumber() const noexcept { return m_nGlobalNumber; }
        void SetGlobalNumber(int32_t number) noexcept { m_nGlobalNumber = number; }

    private:
        int32_t m_nGlobalNumber = 0;
    };

    // A relationship to a resource outside the package: only its target text.
    class External : public File
    {
    public:
        explicit External(Document* pMainDocument) noexcept : File(pMainDocument) {}
        // Keeps the path exactly as given (text and rooted flag).
        void ReadPart(const CPartPath& oFilePath) override { m_oTarget = oFilePath; }
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        const CPartPath& Target() const noexcept { return m_oTarget; }

        CPartPath m_oTarget;
    };

    class HyperLink : public External
    {
    public:
        HyperLink(Document* pMainDocument, const CPartPath& oTarget) : External(pMainDocument) { ReadPart(oTarget); }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
    };

    class UnknowTypeFile : public File
    {
    public:
        explicit UnknowTypeFile(Document* pMainDocument) noexcept : File(pMainDocument) {}
        UnknowTypeFile(const UnknowTypeFile& other) = default;
        void ReadPart(const CPartPath&) override {}
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
    };
}
