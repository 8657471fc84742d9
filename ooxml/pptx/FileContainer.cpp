#include "ooxml/pptx/FileContainer.h"

#include <map>
#include <mutex>
#include <vector>

#include "ooxml/common/TaskState.h"
#include "ooxml/package/Media.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

namespace PPTX
{
    std::wstring FileContainer::GetPathByRelationshipId(const OOX::RId& rId) const
    {
        const OOX::FilePtr pFile = FindByRelationshipId(rId);
        if (const auto* pImage = dynamic_cast<const OOX::Image*>(pFile.GetPointer()))
            return pImage->filename().GetPath();
        return std::wstring();
    }

    std::wstring FileContainer::GetLinkTargetByRelationshipId(const OOX::RId& rId) const
    {
        const OOX::FilePtr pFile = FindByRelationshipId(rId);
        if (const auto* pExternal = dynamic_cast<const OOX::External*>(pFile.GetPointer()))
            return pExternal->Target().GetPath();
        if (const auto* pMedia = dynamic_cast<const OOX::Media*>(pFile.GetPointer()))
            return pMedia->filename().GetPath();
        return std::wstring();
    }

    std::wstring FileContainer::GetOleFromRelationshipId(const OOX::RId& rId) const
    {
        const OOX::FilePtr pFile = FindByRelationshipId(rId);
        if (const auto* pOle = dynamic_cast<const OOX::OleObject*>(pFile.GetPointer()))
            return pOle->filename().GetPath();
        return std::wstring();
    }

    NSCommon::counted_ptr<OOX::HyperLink> FileContainer::GetHyperlink(const OOX::RId& rId) const
    {
        const auto found = m_mapContainer.find(rId.ToString());
        if (found == m_mapContainer.end()) return NSCommon::counted_ptr<OOX::HyperLink>();
        return found->second.DynamicCast<OOX::HyperLink>();
    }

    OOX::FilePtr FileContainer::FindByType(const OOX::PartTypeEntry& oEntry) const
    {
        for (const OOX::FilePtr& pFile : m_arContainer)
            if (pFile.IsSet() && pFile->PartType() == oEntry) return pFile;
        return OOX::FilePtr(new OOX::UnknowTypeFile(m_pMainDocument));
    }

    namespace
    {
        std::mutex g_listingsMutex;
        std::map<std::wstring, std::vector<std::wstring>> g_listings;

        bool IsPackageRoot(const std::wstring& folder)
        {
            return NSFile::CFileBinary::Exists(folder + L"/[Content_Types].xml");
        }

        // The folder cut before its last whole "ppt" segment, when that is a
        // package root; else the folder itself.
        std::wstring SearchRoot(const std::wstring& folder)
        {
            size_t at = folder.size();
            while (at > 0)
            {
                const size_t found = folder.rfind(L"ppt", at - 1);
                if (found == std::wstring::npos) break;
                const bool starts = found == 0 || folder[found - 1] == L'/';
                const bool ends = found + 3 == folder.size() || folder[found + 3] == L'/';
                if (starts && ends)
                {
                    const std::wstring root = found == 0 ? std::wstring() : folder.substr(0, found - 1);
                    if (!root.empty() && IsPackageRoot(root)) return root;
                    break;
                }
                if (found == 0) break;
                at = found;
            }
            return folder;
        }
    }

    std::wstring FindFileInPackageFolder(std::wstring folder, std::wstring name)
    {
        if (folder.empty() || name.empty()) return std::wstring();
        for (wchar_t& c : folder)
            if (c == L'\\') c = L'/';
        while (folder.size() > 1 && folder.back() == L'/')
            folder.pop_back();
        const std::wstring root = SearchRoot(folder);
        std::lock_guard<std::mutex> lock(g_listingsMutex);
        auto found = g_listings.find(root);
        if (found == g_listings.end()) found = g_listings.emplace(root, NSDirectory::GetFiles(root, true)).first;
        for (const std::wstring& file : found->second)
            if (file.find(name) != std::wstring::npos) return file;
        return std::wstring();
    }

    void ClearPackageFolderListings()
    {
        std::lock_guard<std::mutex> lock(g_listingsMutex);
        g_listings.clear();
    }

    void RegisterPresentationTaskState() { NSCommon::RegisterTaskReset(&ClearPackageFolderListings); }
}
