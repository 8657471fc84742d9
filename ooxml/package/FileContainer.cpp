#include "ooxml/package/FileContainer.h"

#include <algorithm>
#include <climits>

#include "ooxml/common/TaskState.h"
#include "ooxml/package/FileFactory.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/PackagePath.h"
#include "ooxml/package/Rels.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Log.h"

namespace OOX
{
    namespace detail
    {
        void ResetPackageFileSizeLimit() noexcept;
    }

    namespace
    {
        PartNumbering& GlobalNumbering()
        {
            static PartNumbering numbering;
            return numbering;
        }

        void ResetPackageTaskState()
        {
            GlobalNumbering().clear();
            detail::ResetPackageFileSizeLimit();
        }

        // Reads a relationships file that lies inside the package into rels.
        void ReadRelsInside(const std::wstring& rootPath, std::wstring relsPath, CPptxRelationships& rels)
        {
            switch (ResolvePackageFile(rootPath, relsPath, PackageFileSizeLimit()))
            {
                case EPackageFileState::Missing: return;
                case EPackageFileState::Refused:
                    NSLog::Warning(L"Relationships file \"" + relsPath +
                                   L"\" is outside the package, not a regular file or too large; it is ignored");
                    return;
                case EPackageFileState::Regular:
                    if (!rels.ReadRelsFile(relsPath))
                        NSLog::Warning(L"Relationships file \"" + relsPath +
                                       L"\" is not well-formed XML; it is ignored");
                    return;
            }
        }
    }

    void ResetGlobalNumbering() { GlobalNumbering().clear(); }

    PartNumbering GetGlobalNumbering() { return GlobalNumbering(); }

    void SetGlobalNumbering(const PartNumbering& numbering) { GlobalNumbering() = numbering; }

    void RegisterPackageTaskState() { NSCommon::RegisterTaskReset(&ResetPackageTaskState); }

    IFileContainer::IFileContainer(Document* pMainDocument) : m_pMainDocument(pMainDocument) {}

    IFileContainer::IFileContainer(const IFileContainer& other) = default;

    IFileContainer::~IFileContainer() = default;

    void IFileContainer::ReadRelsAndParts(const std::wstring& rootPath, const std::wstring& partFilePath)
    {
        NSCommon::counted_ptr<CPptxRelationships> pRels(new CPptxRelationships());
        // A part without a path has no relationships file (an empty path
        // would name "_rels/.rels" of the working folder).
        if (!partFilePath.empty()) ReadRelsInside(rootPath, GetRelsPath(partFilePath), *pRels);
        m_pCurRels = pRels;

        const size_t pos = partFilePath.find_last_of(L"/\\");
        const std::wstring sFolder = pos == std::wstring::npos ? partFilePath : partFilePath.substr(0, pos + 1);
        ReadChildParts(*pRels, rootPath, CPartPath(sFolder, true));
    }

    void IFileContainer::ReadChildParts(const CPptxRelationships& oRels, const std::wstring& rootPath,
                                        const CPartPath& oPartFolder)
    {
        for (const auto& pRelation : oRels.m_arRelations)
        {
            if (!pRelation) continue;
            FilePtr pFile;
            if (m_bSpreadsheets)
                pFile = Spreadsheet::CreatePart(rootPath, oPartFolder, pRelation.get(), m_pMainDocument);
            if (!pFile.IsSet() || pFile->PartType().IsUnknown())
                pFile = CreatePart(rootPath, oPartFolder, pRelation.get(), m_pMainDocument);
            Add(pRelation->m_rId, pFile);
        }
    }

    void IFileContainer::ReadPackageRelsAndParts(const std::wstring& packageFolder)
    {
        CPptxRelationships oRels;
        ReadRelsInside(packageFolder, GetRelsPath(packageFolder + L"/"), oRels);
        ReadChildParts(oRels, packageFolder, CPartPath(packageFolder, true));
    }

    bool IFileContainer::WriteRelsAndParts(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                           CContentTypes& oContentTypes) const
    {
        const CPartPath oPartFolder(oFilePath.GetDirectory(), true);
        CPptxRelationships oRels;
        if (!WriteChildParts(oRels, oPartFolder, oPackageFolder, oContentTypes)) return false;
        return oRels.WriteForFile(oFilePath.m_strFilename);
    }

    bool IFileContainer::WriteChildParts(CPptxRelationships& oRels, const CPartPath& oPartFolder,
                                         const CPartPath& oPackageFolder, CContentTypes& oContentTypes) const
    {
        for (const std::wstring& sId : OrderedIds())
        {
            const FilePtr& pFile = m_mapContainer.at(sId);
            if (!pFile.IsSet()) continue;
            const RId rId(sId);
            if (NSCommon::counted_ptr<External> pExternal = pFile.DynamicCast<External>(); pExternal.IsSet())
            {
                oRels.RegisterExternal(rId, pExternal);
                continue;
            }
            if (const Media* pMedia = dynamic_cast<const Media*>(pFile.GetPointer()); pMedia && pMedia->IsExternal())
            {
                // The outside address is kept as it is (tidying would damage
                // the "//" of a URL).
                oRels.Register(rId, pMedia->PartType(), pMedia->filename(), true);
                continue;
            }

            CPartPath oFolder = pFile->PartFolder();
            const CPartPath oName =
                pFile->m_sOwnFileName.empty() ? pFile->PartFileName() : CPartPath(pFile->m_sOwnFileName, true);
            const auto itKept = m_mapKeptElsewhere.find(sId);
            if (itKept != m_mapKeptElsewhere.end())
            {
                if (!itKept->second.empty()) oFolder = CPartPath(itKept->second, true);
            }
            else
            {
                const CPartPath oDirectory = JoinPath(oPartFolder, oFolder.m_strFilename);
                // An empty folder is the current one: nothing to create.
                if (!oDirectory.m_strFilename.empty() && !NSDirectory::CreateDirectories(oDirectory.m_strFilename))
                    return false;
                if (!pFile->WritePart(JoinPath(oDirectory, oName.m_strFilename),
                                      JoinPath(oPackageFolder, oFolder.m_strFilename), oContentTypes))
                    return false;
            }
            if (!pFile->m_bDoNotAddRels)
            {
                const CPartPath oTarget =
                    oFolder.m_strFilename.empty() ? oName : JoinPath(oFolder, oName.m_strFilename);
                oRels.Register(rId, pFile->PartType(), oTarget, false);
            }
        }
        return true;
    }

    FilePtr IFileContainer::FindByRelationshipId(const RId& rId) const { return FindByRelationshipId(rId.ToString()); }

    FilePtr IFileContainer::FindByRelationshipId(const std::wstring& sId) const
    {
        const auto it = m_mapContainer.find(sId);
        if (it != m_mapContainer.end()) return it->second;
        return FilePtr(new UnknowTypeFile(m_pMainDocument));
    }

    FilePtr IFileContainer::FindByType(const PartTypeEntry& oEntry) const
    {
        for (const std::wstring& sId : OrderedIds())
        {
            const FilePtr& pFile = m_mapContainer.at(sId);
            if (pFile.IsSet() && pFile->PartType().m_sRelationshipType == oEntry.m_sRelationshipType) return pFile;
        }
        return FilePtr(new UnknowTypeFile(m_pMainDocument));
    }

    void IFileContainer::Add(const RId& rId, const FilePtr& pFile)
    {
        NumberPart(pFile);
        if (pFile.IsSet() && !pFile->m_sOwnFileName.empty()) m_setOwnFileNames.insert(pFile->m_sOwnFileName);
        m_lMaxRid = std::max(m_lMaxRid, rId.GetNumber());
        m_arContainer.push_back(pFile);
        const std::wstring sId = rId.ToString();
        m_mapContainer.insert_or_assign(sId, pFile);
        if (const HyperLink* pLink = dynamic_cast<const HyperLink*>(pFile.GetPointer()))
            m_mapHyperlinks.emplace(pLink->Target().m_strFilename, sId);
    }

    RId IFileContainer::Add(const FilePtr& pFile)
    {
        const RId rId = GetMaxRId().Next();
        Add(rId, pFile);
        return rId;
    }

    void IFileContainer::AddKeptElsewhere(const RId& rId, const FilePtr& pFile, const std::wstring& sFolder)
    {
        m_lMaxRid = std::max(m_lMaxRid, rId.GetNumber());
        m_arContainer.push_back(pFile);
        const std::wstring sId = rId.ToString();
        m_mapContainer.insert_or_assign(sId, pFile);
        m_mapKeptElsewhere.insert_or_assign(sId, sFolder);
    }

    RId IFileContainer::AddKeptElsewhere(const FilePtr& pFile, const std::wstring& sFolder)
    {
        const RId rId = GetMaxRId().Next();
        AddKeptElsewhere(rId, pFile, sFolder);
        return rId;
    }

    std::wstring IFileContainer::FindHyperlinkId(const std::wstring& sTarget) const
    {
        const auto it = m_mapHyperlinks.find(sTarget);
        return it == m_mapHyperlinks.end() ? std::wstring() : it->second;
    }

    void IFileContainer::NumberPart(const FilePtr& pFile)
    {
        if (!pFile.IsSet()) return;
        const PartTypeEntry oEntry = pFile->PartType();
        if (!oEntry.m_bNumberedInContainer && !oEntry.m_bNumberedPackageWide) return;
        if (!pFile->m_sOwnFileName.empty()) return;

        PartNumbering& table = oEntry.m_bNumberedPackageWide ? GlobalNumbering() : m_mapNumbering;
        const auto it = table.find(oEntry.m_sNumberingKey);
        const int32_t nLast = it == table.end() ? 0 : it->second;
        int32_t n = nLast == INT32_MAX ? nLast : nLast + 1;
        const std::wstring sDefault = pFile->PartFileName().m_strFilename;
        const size_t pos = sDefault.rfind(L'.');
        const auto nameOf = [&](int32_t number)
        {
            std::wstring sName = sDefault;
            if (pos != std::wstring::npos && pos != 0) sName.insert(pos, std::to_wstring(number));
            return sName;
        };
        std::wstring sName = nameOf(n);
        while (n < INT32_MAX && m_setOwnFileNames.count(sName))
            sName = nameOf(++n);
        if (oEntry.m_bNumberedPackageWide)
        {
            if (FileGlobalEnumerated* pGlobal = dynamic_cast<FileGlobalEnumerated*>(pFile.GetPointer()))
                pGlobal->SetGlobalNumber(n);
        }
        pFile->m_sOwnFileName = sName;
        table[oEntry.m_sNumberingKey] = n;
    }

    std::vector<std::wstring> IFileContainer::OrderedIds() const
    {
        std::vector<std::pair<RId, std::wstring>> ids;
        ids.reserve(m_mapContainer.size());
        for (const auto& [sId, pFile] : m_mapContainer)
            ids.emplace_back(RId(sId), sId);
        std::sort(ids.begin(), ids.end(),
                  [](const auto& a, const auto& b)
                  {
                      const bool an = a.first.GetText().empty() && a.first.HasNumber();
                      const bool bn = b.first.GetText().empty() && b.first.HasNumber();
                      if (an != bn) return an;
                      if (an && a.first.GetNumber() != b.first.GetNumber())
                          return a.first.GetNumber() < b.first.GetNumber();
                      return a.second < b.second;
                  });
        std::vector<std::wstring> result;
        result.reserve(ids.size());
        for (auto& entry : ids)
            result.push_back(std::move(entry.second));
        return result;
    }
}
