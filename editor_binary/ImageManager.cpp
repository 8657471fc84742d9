#include "editor_binary/ImageManager.h"

#include "ooxml/common/PartPath.h"
#include "ooxml/package/ContentTypes.h"
#include "platform/bedrock/Directory.h"

namespace NSBinPptxRW
{
    CImageManager::CImageManager() : m_pContentTypes(std::make_unique<OOX::CContentTypes>()) {}

    CImageManager::~CImageManager() = default;

    void CImageManager::Clear()
    {
        m_mapImages.clear();
        m_lIndexNextImage = 0;
        m_lIndexNextOle = 0;
    }

    bool CImageManager::SetDestinationFolder(const std::wstring& sFolder)
    {
        m_strDestinationFolder = sFolder;
        m_strMediaFolder = OOX::CombineFilePath(sFolder, L"media");
        m_strEmbeddingsFolder = OOX::CombineFilePath(sFolder, L"embeddings");
        const bool bMedia = NSDirectory::CreateDirectory(m_strMediaFolder);
        const bool bEmbeddings = NSDirectory::CreateDirectory(m_strEmbeddingsFolder);
        return bMedia && bEmbeddings;
    }
}
