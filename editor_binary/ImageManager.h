#pragma once
// NSBinPptxRW::CImageManager: the pictures, media and embedded objects of the
// package produced from an editor binary. It knows the package folder of the
// document part being produced (the destination folder), the media and
// embeddings folders beside it, the document type that decides relationship
// target prefixes, and the content types of the package, to which a Default
// entry is added for the extension of every file stored.
//
// It stores the file a record names under a new name (image1.png, media2.wav,
// oleObject1.bin ...), once per source. Only regular files inside the
// folders the task reads from (AddSourceFolder) or writes to are taken; a URL
// is fetched only when downloads are allowed (off by default). A file that
// could not be stored is never reported as stored.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ooxml/common/CountedPtr.h"

namespace OOX
{
    class CContentTypes;
    class File;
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

        // A folder the task reads from: sources inside it may be stored.
        void AddSourceFolder(const std::wstring& sFolder) { m_arSourceFolders.push_back(sFolder); }
        // Whether pictures named by URL are fetched (off by default).
        void SetAllowDownloads(bool allow) noexcept { m_bAllowDownloads = allow; }

        OOX::CContentTypes& ContentTypes() noexcept { return *m_pContentTypes; }
        const OOX::CContentTypes& ContentTypes() const noexcept { return *m_pContentTypes; }

        // Stores a picture (converted to PNG unless it is JPEG, PNG, EMF or
        // WMF) with the alternative forms the editor saved beside it, and an
        // embedded object (from the attached part's file or the object data
        // text) or attached media file. The pair is (additional-file path,
        // image path); each is empty when nothing was stored. The key (the
        // source when empty) makes a second call give the first result.
        std::pair<std::wstring, std::wstring> GenerateImage(const std::wstring& source,
                                                            const NSCommon::counted_ptr<OOX::File>& attached,
                                                            const std::wstring& objectData, const std::wstring& key);
        // Stores a media file as "media" + number + its extension; the pair's
        // second path is the stored file or empty.
        std::pair<std::wstring, std::wstring> GenerateMedia(const std::wstring& source);

        // Writes an OLE compound file holding an embedded "Package" object
        // whose native data is the text as UTF-8; false when it could not be
        // written whole (no file is then left).
        [[nodiscard]] static bool WriteOlePackageFile(const std::wstring& path, const std::wstring& text);

        // The display flags of a path: the number after "display" (1 to 99)
        // when "image" follows it; 0 otherwise. 1 WMF, 2 EMF, 4 embedded
        // object, 8 media, saved beside the picture.
        static int DisplayFlags(const std::wstring& path);

        // Source key -> (additional-file path, image path).
        std::map<std::wstring, std::pair<std::wstring, std::wstring>> m_mapImages;
        int32_t m_lIndexNextImage = 0;
        int32_t m_lIndexNextOle = 0;
        // 1: parts beside the media folder ("media/"); other values: parts in
        // a sibling folder ("../media/"); 2 also suppresses object and media
        // relationships.
        uint32_t m_nDocumentType = 0;

    private:
        // The kinds of additional file of GenerateImageExec.
        enum class EAdditional
        {
            None,
            Object,
            Media
        };
        std::pair<std::wstring, std::wstring> GenerateImageExec(const std::wstring& picture, const std::wstring& ext,
                                                                const std::wstring& additional, EAdditional kind,
                                                                const std::wstring& objectData);
        std::pair<std::wstring, std::wstring> DownloadImage(const std::wstring& url);
        // The path of a regular file inside an allowed folder, or empty.
        std::wstring LocalFile(const std::wstring& path) const;
        // Copies a regular file of an allowed folder; false when nothing was
        // copied.
        bool CopyIn(const std::wstring& source, const std::wstring& target) const;

        std::wstring m_strMediaFolder;
        std::wstring m_strEmbeddingsFolder;
        std::wstring m_strDestinationFolder;
        std::vector<std::wstring> m_arSourceFolders;
        bool m_bAllowDownloads = false;
        std::unique_ptr<OOX::CContentTypes> m_pContentTypes;
    };
}
