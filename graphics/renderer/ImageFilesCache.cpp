#include "graphics/renderer/ImageFilesCache.h"

#include <memory>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "graphics/metafile/MetaFile.h"
#include "graphics/renderer/Image.h"
#include "platform/bedrock/File.h"

namespace NSImages
{

    ICacheImage::~ICacheImage() = default;
    Aggplus::CImage* ICacheImage::GetImage() { return nullptr; }
    IImageFilesCache::~IImageFilesCache() = default;

}  // namespace NSImages

CCacheImage::CCacheImage() : m_pImage(new Aggplus::CImage()) {}

namespace
{
    // Files the format checker names as raster pictures skip the vector readers.
    bool MayBeVector(const std::wstring& path)
    {
        CImageFileFormatChecker checker;
        if (!checker.isImageFile(path)) return true;
        switch (checker.eFileType)
        {
            case IMAGE_FORMAT_WMF:
            case IMAGE_FORMAT_EMF:
            case IMAGE_FORMAT_SVM:
            case IMAGE_FORMAT_SVG: return true;
            default: return false;
        }
    }
}  // namespace

// With a font catalogue, a vector picture (EMF, WMF, StarView, SVG) is
// rasterised 1000 pixels wide into a temporary PNG file, which is loaded and
// removed again; a picture that loads but cannot be rasterised leaves the
// entry empty. Anything else is loaded as a raster image.
CCacheImage::CCacheImage(NSFonts::IApplicationFonts* fonts, const std::wstring& path) : m_pImage(nullptr)
{
    if (fonts && !path.empty() && MayBeVector(path))
    {
        std::unique_ptr<MetaFile::IMetaFile> metafile(MetaFile::Create(fonts));
        if (metafile->LoadFromFile(path.c_str()))
        {
            m_pImage = new Aggplus::CImage();
            const std::wstring temp =
                NSFile::CFileBinary::CreateTempFileWithUniqueName(NSFile::CFileBinary::GetTempPath(), L"VyrMetafile_");
            if (temp.empty()) return;
            if (metafile->ConvertToRaster(temp.c_str(), 4, 1000, -1)) m_pImage->Create(temp);
            (void)NSFile::CFileBinary::Remove(temp);  // best effort
            return;
        }
    }
    m_pImage = new Aggplus::CImage(path);
}

CCacheImage::~CCacheImage() { delete m_pImage; }

Aggplus::CImage* CCacheImage::GetImage() { return m_pImage; }

CImageFilesCache::CImageFilesCache(NSFonts::IApplicationFonts* fonts) : m_pApplicationFonts(fonts)
{
    if (m_pApplicationFonts) m_pApplicationFonts->AddRef();
}

CImageFilesCache::~CImageFilesCache()
{
    DropAllImages();
    if (m_pApplicationFonts) m_pApplicationFonts->Release();
}

int CImageFilesCache::Release()
{
    CTemporaryCS lock(&m_oCS);
    int ret = --m_lRef;
    if (ret == 0)
    {
        lock.LeaveCS();
        delete this;
    }
    return ret;
}

void CImageFilesCache::DropAllImages()
{
    CTemporaryCS lock(&m_oCS);
    for (auto& entry : m_mapImages)
        entry.second->Release();
    m_mapImages.clear();
    m_lImagesCount = 0;
}

NSImages::ICacheImage* CImageFilesCache::AcquireImage(const std::wstring& path)
{
    CTemporaryCS lock(&m_oCS);
    auto it = m_mapImages.find(path);
    if (it != m_mapImages.end())
    {
        it->second->AddRef();
        return it->second;
    }
    if (m_lImagesCount >= m_lMaxCount)
    {
        int remove = m_lImagesCount - m_lMaxCount;
        for (int i = 0; i < remove && !m_mapImages.empty(); ++i)
        {
            auto first = m_mapImages.begin();
            first->second->Release();
            m_mapImages.erase(first);
            --m_lImagesCount;
        }
    }
    CCacheImage* image = new CCacheImage(m_pApplicationFonts, path);
    m_mapImages.emplace(path, image);
    ++m_lImagesCount;
    image->AddRef();
    return image;
}

void CImageFilesCache::AttachFontCatalogue(NSFonts::IApplicationFonts* fonts)
{
    NSBase::ReplaceRef(m_pApplicationFonts, fonts);
}
