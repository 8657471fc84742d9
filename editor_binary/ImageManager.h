#pragma once
// NSBinPptxRW::CImageManager: the pictures, media and embedded objects of the
// package produced from an editor binary. It knows the package folder of the
// document part being produced (the destination folder), the media and
// embeddings folders beside it, the document type that decides relationship
// target prefixes, and the content types of the package, to which a Default
// entry is added for the extension of every file stored.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace OOX
{
    class CContentTypes;
}

namespace NSBinPptxRW
{
    class CImageManager
    {
    public:
        CImageManager();
        ~CImageManager();
        CImageManager(const CImageManager&) = delete;
        CImageManager& operator=(const CImageManager&) = delete;

        // Forgets the stored files and restarts both counters (folders,
        // document type and content types stay).
        void Clear();

        // Destination = folder; media = folder/media; embeddings =
        // folder/embeddings; both subfolders are created (false when one
        // cannot be: nothing could be stored there).
        [[nodiscard]] bool SetDestinationFolder(const std::wstring& sFolder);
        void SetMediaFolder(const std::wstring& sFolder) { m_strMediaFolder = sFolder; }
        void SetEmbeddingsFolder(const std::wstring& sFolder) { m_strEmbeddingsFolder = sFolder; }
        std::wstring GetDestinationFolder() const { return m_strDestinationFolder; }
        std::wstring GetMediaFolder() const { return m_strMediaFolder; }
        std::wstring GetEmbeddingsFolder() const { return m_strEmbeddingsFolder; }

        OOX::CContentTypes& ContentTypes() noexcept { return *m_pContentTypes; }
        const OOX::CContentTypes& ContentTypes() const noexcept { return *m_pContentTypes; }

        // Source key -> (additional-file path, image path).
        std::map<std::wstring, std::pair<std::wstring, std::wstring>> m_mapImages;
        int32_t m_lIndexNextImage = 0;
        int32_t m_lIndexNextOle = 0;
        // 1: parts beside the media folder ("media/"); other values: parts in
        // a sibling folder ("../media/"); 2 also suppresses object and media
        // relationships.
        uint32_t m_nDocumentType = 0;

    private:
        std::wstring m_strMediaFolder;
        std::wstring m_strEmbeddingsFolder;
        std::wstring m_strDestinationFolder;
        std::unique_ptr<OOX::CContentTypes> m_pContentTypes;
    };
}
