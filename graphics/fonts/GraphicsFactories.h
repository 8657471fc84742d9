#pragma once
// Exported factories of the renderer and image-cache objects; each returns a
// new object with reference count 1 that the caller owns.
#include <string>

#include "graphics/Export.h"

namespace NSFonts
{
    class IApplicationFonts;
}
namespace NSImages
{
    class ICacheImage;
    class IImageFilesCache;
    namespace NSCacheImage
    {
        GRAPHICS_EXPORT ICacheImage* Create(NSFonts::IApplicationFonts* fonts, const std::wstring& path);
    }
    namespace NSFilesCache
    {
        GRAPHICS_EXPORT IImageFilesCache* Create(NSFonts::IApplicationFonts* fonts);
    }
}  // namespace NSImages

namespace NSGraphics
{
    class IGraphicsRenderer;
    GRAPHICS_EXPORT IGraphicsRenderer* Create();
}  // namespace NSGraphics
