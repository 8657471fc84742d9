#include "graphics/renderer/ImageFilesCache.h"

#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/Image.h"

namespace NSImages
{

    ICacheImage::~ICacheImage() = default;
    Aggplus::CImage* ICacheImage::GetImage() { return nullptr; }
    IImageFilesCache::~IImageFilesCache() = default;

}  // namespace NSImages

CCacheImage::CCacheImage() : m_pImage(new Aggplus::CImage()) {}

// Vector pictures (metafiles, SVG) are not rasterised: every path is
// loaded as a raster image; a picture that is not one leaves the entry empty.
CCacheImage::CCacheImage(NSFonts::IApplicationFonts*, const std::wstring& path) : m_pImage(new Aggplus::CImage(path)) {}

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
    if (fonts) fonts->AddRef();
    if (m_pApplicationFonts) m_pApplicationFonts->Release();
    m_pApplicationFonts = fonts;
}
