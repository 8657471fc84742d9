#include "graphics/fonts/GraphicsFactories.h"

#include "graphics/renderer/GraphicsRenderer.h"
#include "graphics/renderer/ImageFilesCache.h"

namespace NSImages
{
    ICacheImage* NSCacheImage::Create(NSFonts::IApplicationFonts* fonts, const std::wstring& path)
    {
        return path.empty() ? new CCacheImage() : new CCacheImage(fonts, path);
    }
    IImageFilesCache* NSFilesCache::Create(NSFonts::IApplicationFonts* fonts) { return new CImageFilesCache(fonts); }
}  // namespace NSImages

NSGraphics::IGraphicsRenderer* NSGraphics::Create() { return new CGraphicsRenderer(); }
