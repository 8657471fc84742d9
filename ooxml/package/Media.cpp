#include "ooxml/package/Media.h"

#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/File.h"

namespace OOX
{
    Media::Media(Document* pMainDocument, bool bDocumentFlat) : File(pMainDocument), m_bDocumentFlat(bDocumentFlat) {}

    Media::Media(Document* pMainDocument, const CPartPath& oFilePath, bool bExternal)
        : File(pMainDocument), m_bExternal(bExternal)
    {
        ReadPart(oFilePath);
    }

    void Media::ReadPart(const CPartPath& oFilePath)
    {
        m_oFilename = oFilePath;
        m_bExist = !m_bExternal && NSFile::CFileBinary::Exists(m_oFilename.m_strFilename);
    }

    bool Media::WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const { return true; }

    PartTypeEntry Media::PartType() const { return FileTypes::Media; }

    CPartPath Media::FolderFor(const PartTypeEntry& oEntry) const
    {
        if (m_bDocumentFlat) return oEntry.DefaultFolder();
        return CPartPath(L"../" + oEntry.DefaultFolder().m_strFilename, true);
    }

    CPartPath Media::PartFolder() const { return FolderFor(PartType()); }

    CPartPath Media::PartFileName() const { return CPartPath(GetFileNameFromPath(m_oFilename.m_strFilename), true); }

    bool Media::CopyToFolder(const std::wstring& sFolder) const
    {
        // Only a file that was found when the path was set: an outside target
        // is never opened.
        if (m_bExternal || !m_bExist) return true;
        return NSFile::CFileBinary::Copy(m_oFilename.m_strFilename,
                                         CombineFilePath(sFolder, GetFileNameFromPath(m_oFilename.m_strFilename)));
    }

    void Media::SetMediaPath(const std::wstring& sPath, bool bExternal)
    {
        m_bExternal = bExternal;
        ReadPart(CPartPath(sPath, true));
        m_sOwnFileName = GetFileNameFromPath(m_oFilename.m_strFilename);
    }

    PartTypeEntry Image::PartType() const { return FileTypes::Image; }
    PartTypeEntry Audio::PartType() const { return FileTypes::Audio; }
    PartTypeEntry Video::PartType() const { return FileTypes::Video; }

    OleObject::OleObject(Document* pMainDocument, const CPartPath& oFilePath, bool bMsPackage)
        : Media(pMainDocument, true), m_bMsPackage(bMsPackage)
    {
        ReadPart(oFilePath);
    }

    OleObject::OleObject(Document* pMainDocument, bool bMsPackage, bool bDocumentFlat)
        : Media(pMainDocument, bDocumentFlat), m_bMsPackage(bMsPackage)
    {
    }

    PartTypeEntry OleObject::PartType() const
    {
        return m_bMsPackage ? FileTypes::EmbeddedPackage : FileTypes::OleObject;
    }
}
