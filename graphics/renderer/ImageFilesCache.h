#pragma once
// Cache of decoded images by file path, shared by the page renderers of a
// conversion; vector pictures are rasterised on the way in.
#include <map>
#include <string>

#include "graphics/Export.h"
#include "graphics/drawing/BaseRefCounter.h"
#include "platform/bedrock/CriticalSection.h"

namespace NSFonts
{
    class IApplicationFonts;
}
namespace Aggplus
{
    class CImage;
}

namespace NSImages
{

    class GRAPHICS_EXPORT ICacheImage : public NSBase::CBaseRefCounter
    {
    public:
        ~ICacheImage() override;
        virtual Aggplus::CImage* GetImage();
    };

    class GRAPHICS_EXPORT IImageFilesCache : public NSBase::CBaseRefCounter
    {
    public:
        ~IImageFilesCache() override;
        virtual void DropAllImages() = 0;
        virtual ICacheImage* AcquireImage(const std::wstring& path) = 0;
        virtual void AttachFontCatalogue(NSFonts::IApplicationFonts* fonts) = 0;
    };

}  // namespace NSImages

class CCacheImage : public NSImages::ICacheImage
{
public:
    CCacheImage();
    CCacheImage(NSFonts::IApplicationFonts* fonts, const std::wstring& path);
    ~CCacheImage() override;
    Aggplus::CImage* GetImage() override;

private:
    Aggplus::CImage* m_pImage;
};

class CImageFilesCache : public NSImages::IImageFilesCache
{
public:
    explicit CImageFilesCache(NSFonts::IApplicationFonts* fonts = nullptr);
    ~CImageFilesCache() override;

    int Release() override;
    void DropAllImages() override;
    NSImages::ICacheImage* AcquireImage(const std::wstring& path) override;
    void AttachFontCatalogue(NSFonts::IApplicationFonts* fonts) override;

    int GetCount() const { return m_lImagesCount; }
    int GetMaxCount() const { return m_lMaxCount; }

private:
    std::map<std::wstring, CCacheImage*> m_mapImages;
    int m_lImagesCount = 0;
    int m_lMaxCount = 10;
    NSFonts::IApplicationFonts* m_pApplicationFonts = nullptr;
    NSCriticalSection::CRITICAL_SECTION m_oCS;
};
