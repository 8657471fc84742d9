#include "editor_binary/DrawingTranslator.h"

#include "editor_binary/RelationshipsBuilder.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

namespace NSBinPptxRW
{
    CDrawingTranslator::CDrawingTranslator() = default;
    CDrawingTranslator::~CDrawingTranslator() = default;

    void CDrawingTranslator::PushRelationships() { m_oReader.PushRelationships(); }

    uint32_t CDrawingTranslator::AddRelationship(const std::wstring& sType, const std::wstring& sTarget,
                                                 const std::wstring& sMode)
    {
        if (m_oReader.m_nCurrentRelsStack < 0 || !m_oReader.m_pRels) return 0;
        return m_oReader.m_pRels->WriteRelationship(sType, sTarget, sMode);
    }

    bool CDrawingTranslator::PopRelationships(const std::wstring& sPath)
    {
        if (m_oReader.m_nCurrentRelsStack < 0) return false;
        const std::wstring sFolder = NSFile::GetDirectoryName(sPath);
        const bool bFolder = sFolder.empty() || NSDirectory::CreateDirectories(sFolder);
        const bool bSaved = m_oReader.PopRelationships(sPath);
        return bFolder && bSaved;
    }
}
