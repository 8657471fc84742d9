#include "ooxml/docx/Docx.h"

#include <climits>
#include <set>

#include "ooxml/docx/Comments.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    CDocx::CDocx() : IFileContainer(this) {}

    CDocx::CDocx(const CPartPath& oFolder) : CDocx() { Read(oFolder); }

    CDocx::~CDocx() = default;

    bool CDocx::Read(const CPartPath& oFolder)
    {
        ReadPackageRelsAndParts(oFolder.m_strFilename);
        RenumberDocumentComments();
        return true;
    }

    File* CDocx::FindHeaderFooter(const RId& rId) const
    {
        if (!m_pDocument) return nullptr;
        const FilePtr pFile = m_pDocument->FindByRelationshipId(rId);
        if (!pFile.IsSet()) return nullptr;
        const std::wstring sType = pFile->PartType().m_sRelationshipType;
        if (sType != FileTypes::Header.m_sRelationshipType && sType != FileTypes::Footer.m_sRelationshipType)
            return nullptr;
        // The part lives on in the document's own container.
        return pFile.GetPointer();
    }

    void CDocx::RenumberDocumentComments()
    {
        if (!m_pComments || !m_pDocumentComments) return;
        if (m_pComments->m_arrComments.empty() || m_pDocumentComments->m_arrComments.empty()) return;

        int64_t nHighest = INT32_MIN;
        std::set<int> used;
        for (const CComment* pComment : m_pComments->m_arrComments)
        {
            if (!pComment || !pComment->m_oId.IsSet()) continue;
            const int nId = pComment->m_oId->GetValue();
            used.insert(nId);
            if (nId > nHighest) nHighest = nId;
        }
        const int64_t nCount = int64_t(m_pDocumentComments->m_arrComments.size());
        // The ids after the highest one, as long as they fit in 32 bits;
        // otherwise the smallest non-negative ids no comment has, so every id
        // stays distinct.
        const bool bAfter = nHighest + nCount <= int64_t(INT32_MAX);
        int nNext = 0;
        m_pDocumentComments->m_mapComments.clear();
        for (int64_t i = 0; i < nCount; ++i)
        {
            int nId;
            if (bAfter)
                nId = int(nHighest + 1 + i);
            else
            {
                while (used.count(nNext))
                    ++nNext;
                nId = nNext++;
            }
            CComment* pComment = m_pDocumentComments->m_arrComments[size_t(i)];
            if (!pComment) continue;
            SimpleTypes::CDecimalNumber<0> oId;
            oId.SetValue(nId);
            pComment->m_oId = oId;
            m_pDocumentComments->m_mapComments.emplace(nId, int(i));
        }
    }
}
