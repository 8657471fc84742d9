#pragma once
// Parts whose bytes stay in a file and are never parsed: images, sounds,
// videos, other media, OLE objects and embedded packages. Reading records the
// file's path; writing only records the relationship (the code that builds a
// target package places the files).
#include <string>

#include "ooxml/package/File.h"

namespace OOX
{
    class Media : public File
    {
    public:
        Media(Document* pMainDocument, bool bDocumentFlat = false);
        Media(Document* pMainDocument, const CPartPath& oFilePath, bool bExternal = false);

        // Stores the path (text and rooted flag) and whether a regular file
        // exists there (never looked at for an outside target).
        void ReadPart(const CPartPath& oFilePath) override;
        // Writes nothing and registers no content type.
        bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                       CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        // Flat: the entry's folder; otherwise "../" + the entry's folder.
        CPartPath PartFolder() const override;
        // The stored file's name.
        CPartPath PartFileName() const override;
        // Copies the stored file into the folder under its own name (nothing,
        // and no failure, for an outside target or a file that was not
        // there). False when the copy could not be written.
        [[nodiscard]] virtual bool CopyToFolder(const std::wstring& sFolder) const;

        // Points the part at a file (tidied) and takes its name as the part's
        // own file name.
        void SetMediaPath(const std::wstring& sPath, bool bExternal = false);

        const CPartPath& filename() const noexcept { return m_oFilename; }
        bool IsExist() const noexcept { return m_bExist; }
        bool IsExternal() const noexcept { return m_bExternal; }

        CPartPath m_oFilename;
        bool m_bExist = false;
        bool m_bExternal = false;
        bool m_bDocumentFlat = false;

    protected:
        CPartPath FolderFor(const PartTypeEntry& oEntry) const;
    };

    class Image : public Media
    {
    public:
        using Media::Media;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return FolderFor(PartType()); }
    };

    class Audio : public Media
    {
    public:
        using Media::Media;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return FolderFor(PartType()); }
    };

    class Video : public Media
    {
    public:
        using Media::Media;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return FolderFor(PartType()); }
    };

    // An OLE object, or (package flag) an embedded OOXML package.
    class OleObject : public Media
    {
    public:
        OleObject(Document* pMainDocument, const CPartPath& oFilePath, bool bMsPackage);
        OleObject(Document* pMainDocument, bool bMsPackage = false, bool bDocumentFlat = false);

        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return FolderFor(PartType()); }

        bool isMsPackage() const noexcept { return m_bMsPackage; }

        bool m_bMsPackage = false;
    };
}
