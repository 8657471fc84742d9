#pragma once
// 32-bit image of the drawing API: a block of blue, green, red, alpha pixels
// with width, height and a signed row stride (negative = rows stored
// bottom-up; the pixel pointer is always the start of the block).
#include <cstdint>
#include <string>

#include "graphics/Export.h"
#include "graphics/drawing/AggplusTypes.h"
#include "graphics/renderer/IRenderer.h"

namespace Aggplus
{

    class GRAPHICS_EXPORT CImage : public IGrObject
    {
    public:
        CImage();
        explicit CImage(const std::wstring& path);
        ~CImage() override;
        CImage(const CImage&) = delete;
        CImage& operator=(const CImage&) = delete;

        void Create(const std::wstring& path);
        // Takes the pixels as its own: they are freed (delete[]) by the image.
        void Create(uint8_t* pixels, int width, int height, int stride);
        void Destroy();
        [[nodiscard]] bool SaveFile(const std::wstring& path, unsigned int format);

        uint32_t GetWidth() const { return m_dwWidth; }
        uint32_t GetHeight() const { return m_dwHeight; }
        int32_t GetStride() const { return m_nStride; }
        uint8_t* GetData() const { return m_pImgData; }
        Status GetLastStatus() const { return m_Status; }

    protected:
        Status m_Status = NoImage;
        uint32_t m_dwWidth = 0;
        uint32_t m_dwHeight = 0;
        int32_t m_nStride = 0;
        uint8_t* m_pImgData = nullptr;
        bool m_bExternalBuffer = false;
    };

    class GRAPHICS_EXPORT CBitmap : public CImage
    {
    public:
        explicit CBitmap(const std::wstring& path);
        CBitmap(int width, int height, int pixelFormat);
        CBitmap(int width, int height, int stride, int pixelFormat, uint8_t* pixels);
        void LockBits();
    };

}  // namespace Aggplus
