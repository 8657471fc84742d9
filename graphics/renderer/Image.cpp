#include "graphics/renderer/Image.h"

#include <cstring>

#include "graphics/images/BgraFrame.h"

namespace Aggplus
{

    CImage::CImage() = default;

    CImage::CImage(const std::wstring& path) { Create(path); }

    CImage::~CImage() { Destroy(); }

    void CImage::Create(const std::wstring& path)
    {
        Destroy();
        CBgraFrame frame;
        if (frame.OpenFile(path, 0) && frame.get_Data() != nullptr && frame.get_Width() > 0 && frame.get_Height() > 0)
        {
            m_pImgData = frame.get_Data();
            m_dwWidth = static_cast<uint32_t>(frame.get_Width());
            m_dwHeight = static_cast<uint32_t>(frame.get_Height());
            m_nStride = frame.get_Stride();
            m_bExternalBuffer = false;
            m_Status = Ok;
        }
        else if (frame.get_Data() != nullptr)
        {
            // A frame that decoded nothing usable: free what it holds.
            frame.Destroy();
        }
        frame.Clear();
    }

    void CImage::Create(uint8_t* pixels, int width, int height, int stride)
    {
        Destroy();
        if (pixels == nullptr || width <= 0 || height <= 0)
        {
            delete[] pixels;
            return;
        }
        m_pImgData = pixels;
        m_dwWidth = static_cast<uint32_t>(width);
        m_dwHeight = static_cast<uint32_t>(height);
        m_nStride = stride;
        m_bExternalBuffer = false;
        m_Status = Ok;
    }

    void CImage::Destroy()
    {
        if (m_pImgData != nullptr && !m_bExternalBuffer) delete[] m_pImgData;
        m_pImgData = nullptr;
        m_dwWidth = 0;
        m_dwHeight = 0;
        m_nStride = 0;
        m_bExternalBuffer = false;
        m_Status = NoImage;
    }

    bool CImage::SaveFile(const std::wstring& path, unsigned int format)
    {
        if (m_pImgData == nullptr) return false;
        CBgraFrame frame;
        frame.put_Width(static_cast<int>(m_dwWidth));
        frame.put_Height(static_cast<int>(m_dwHeight));
        frame.put_Stride(m_nStride);
        frame.put_Data(m_pImgData);
        bool ok = frame.SaveFile(path, format);
        frame.put_Data(nullptr);
        frame.ClearNoAttack();
        return ok;
    }

    CBitmap::CBitmap(const std::wstring& path) : CImage(path) {}

    CBitmap::CBitmap(int width, int height, int)
    {
        if (width <= 0 || height <= 0)
        {
            m_Status = InvalidParameter;
            return;
        }
        uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u;
        // Refuse blocks past 1 GiB: a corrupt size must not become a huge allocation.
        if (bytes > (1ull << 30) || static_cast<uint64_t>(width) * 4u > 0x7FFFFFFFull)
        {
            m_Status = InvalidParameter;
            return;
        }
        m_pImgData = new uint8_t[bytes];
        std::memset(m_pImgData, 0, bytes);
        m_dwWidth = static_cast<uint32_t>(width);
        m_dwHeight = static_cast<uint32_t>(height);
        m_nStride = 4 * width;
        m_Status = Ok;
    }

    CBitmap::CBitmap(int width, int height, int stride, int, uint8_t* pixels)
    {
        if (width > 0 && height > 0 && stride != 0 && pixels != nullptr)
        {
            m_pImgData = pixels;
            m_dwWidth = static_cast<uint32_t>(width);
            m_dwHeight = static_cast<uint32_t>(height);
            m_nStride = stride;
            m_bExternalBuffer = true;
            m_Status = Ok;
        }
        else
        {
            m_Status = InvalidParameter;
        }
    }

    void CBitmap::LockBits() {}

}  // namespace Aggplus
