#include "graphics/images/BgraFrame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/images/ImageFileFormatChecker.h"
#include "graphics/renderer/Image.h"
#include "platform/bedrock/File.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace
{
    // Largest image file read into memory for decoding.
    constexpr long long kMaxFileBytes = 1ll << 30;

    bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& data)
    {
        return NSFile::CFileBinary::ReadAllBytes(path, data, kMaxFileBytes) && !data.empty();
    }

    bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& data)
    {
        NSFile::CFileBinary file;
        if (!file.CreateFileW(path)) return false;
        bool ok = file.WriteFile(data.data(), data.size());
        ok = file.CloseFile() && ok;                       // a failed flush shows only here
        if (!ok) (void)NSFile::CFileBinary::Remove(path);  // best effort: the failure is reported
        return ok;
    }

    // Grey ramps used for palette images that carry no palette.
    void DefaultEntry(uint32_t bpp, uint32_t index, uint8_t& b, uint8_t& g, uint8_t& r)
    {
        uint8_t v = 0;
        switch (bpp)
        {
            case 1: v = index ? 255 : 0; break;
            case 2: v = static_cast<uint8_t>(index * 85); break;
            case 4: v = static_cast<uint8_t>(index * 17); break;
            default: v = static_cast<uint8_t>(index); break;
        }
        b = g = r = v;
    }
}

CBgraFrame::CBgraFrame() = default;

CBgraFrame::~CBgraFrame() { Destroy(); }

void CBgraFrame::Destroy()
{
    delete[] m_pData;
    delete[] m_pPalette;
    Clear();
}

void CBgraFrame::Clear()
{
    m_nFileType = 0;
    m_lWidth = 0;
    m_lHeight = 0;
    m_lStride = 0;
    m_pData = nullptr;
    m_pPalette = nullptr;
    m_lPaletteColors = 0;
    m_bIsGrayScale = false;
    m_dJpegQuality = -1.0;
}

void CBgraFrame::ClearNoAttack() { Clear(); }

void CBgraFrame::put_Palette(unsigned char* colors, const int& count)
{
    if (!colors || count <= 0) return;
    delete[] m_pPalette;
    m_pPalette = new (std::nothrow) unsigned char[size_t(count) * 4];
    if (!m_pPalette)
    {
        m_lPaletteColors = 0;
        return;
    }
    m_lPaletteColors = count;
    std::memcpy(m_pPalette, colors, size_t(count) * 4);
}

// Copies a decoded image into the frame as 32-bit pixels, bottom row first.
// The previous buffer is freed only when freeOld is set.
static bool CopyFromKit(const NSImageCodecs::CImage& image, unsigned char*& data, int& width, int& height, int& stride,
                        bool freeOld)
{
    if (!image.IsValid()) return false;
    const uint32_t w = image.GetWidth();
    const uint32_t h = image.GetHeight();
    const uint32_t bpp = image.GetBpp();
    if (!(bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32)) return false;
    if (w > 0x1FFFFFFF || h > 0x7FFFFFFF) return false;
    const uint64_t bytes = uint64_t(w) * h * 4;
    unsigned char* out = new (std::nothrow) unsigned char[bytes];
    if (!out) return false;

    const auto& palette = image.Palette();
    const bool palettised = bpp <= 8;
    for (uint32_t y = 0; y < h; ++y)
    {
        const uint8_t* src = image.GetRow(y);
        uint8_t* dst = out + uint64_t(y) * w * 4;
        for (uint32_t x = 0; x < w; ++x, dst += 4)
        {
            if (palettised)
            {
                const uint32_t index = NSImageCodecs::PaletteIndexAt(src, bpp, x);
                if (!palette.empty())
                {
                    const auto& e = palette[index < palette.size() ? index : 0];
                    dst[0] = e.b;
                    dst[1] = e.g;
                    dst[2] = e.r;
                }
                else
                    DefaultEntry(bpp, index, dst[0], dst[1], dst[2]);
            }
            else
            {
                const uint8_t* p = src + uint64_t(x) * (bpp / 8);
                dst[0] = p[0];
                dst[1] = p[1];
                dst[2] = p[2];
            }
        }
    }

    // Alpha.
    if (image.HasAlpha())
    {
        uint8_t table[256];
        const uint32_t m = image.GetAlphaMax();
        for (uint32_t i = 0; i < 256; ++i)
        {
            if (m == 0 || m == 255)
                table[i] = static_cast<uint8_t>(i);
            else
            {
                const uint32_t v = (m / 2 + 255 * i) / m;
                table[i] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
        }
        const uint8_t* a = image.GetAlpha();
        for (uint64_t i = 0, n = uint64_t(w) * h; i < n; ++i)
            out[i * 4 + 3] = table[a[i]];
    }
    else if ((bpp == 4 || bpp == 8) && !palette.empty() &&
             (image.PaletteHasAlpha() || image.GetTransparentIndex() >= 0))
    {
        const int transparent = image.GetTransparentIndex();
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* src = image.GetRow(y);
            uint8_t* dst = out + uint64_t(y) * w * 4;
            for (uint32_t x = 0; x < w; ++x)
            {
                const uint32_t index = NSImageCodecs::PaletteIndexAt(src, bpp, x);
                const auto& e = palette[index < palette.size() ? index : 0];
                if (image.PaletteHasAlpha())
                    dst[x * 4 + 3] = e.a;
                else
                    dst[x * 4 + 3] = (int(index) == transparent) ? e.a : 255;
            }
        }
    }
    else
    {
        for (uint64_t i = 0, n = uint64_t(w) * h; i < n; ++i)
            out[i * 4 + 3] = 255;
    }

    if (freeOld) delete[] data;
    data = out;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    stride = -static_cast<int>(w * 4);
    return true;
}

static bool DecodeFile(const std::wstring& path, unsigned int type, NSImageCodecs::CImage& image)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    return image.Decode(bytes.data(), bytes.size(), type);
}

bool CBgraFrame::OpenFile(const std::wstring& fileName, unsigned int fileType)
{
    m_nFileType = fileType;
    if (fileType == IMAGE_FORMAT_UNKNOWN)
    {
        CImageFileFormatChecker checker(fileName);
        m_nFileType = checker.eFileType;
    }
    NSImageCodecs::CImage image;
    if (!DecodeFile(fileName, m_nFileType, image)) return false;
    if (!CopyFromKit(image, m_pData, m_lWidth, m_lHeight, m_lStride, true)) return false;
    m_bIsGrayScale = image.IsGrayScale();
    return true;
}

// Builds a codec image from the frame's buffer (bpp bits a pixel, rows
// rowLength bytes apart, bottom-up when the stride is negative).
static bool BuildKitImage(const unsigned char* data, int width, int height, int stride, uint32_t bpp, size_t rowLength,
                          NSImageCodecs::CImage& image)
{
    if (!data || width <= 0 || height <= 0) return false;
    return image.CreateFromArray(data, uint32_t(width), uint32_t(height), bpp, rowLength, stride >= 0);
}

bool CBgraFrame::SaveFile(const std::wstring& fileName, unsigned int fileType)
{
    // A frame needs a positive width to work out its bytes a pixel.
    if (m_lWidth <= 0 || m_lHeight <= 0 || !m_pData) return false;
    size_t rowLength = size_t(m_lWidth) * 4;
    uint32_t bytesPerPixel = 4;
    if (m_lStride != 0)
    {
        rowLength = static_cast<size_t>(m_lStride < 0 ? -int64_t(m_lStride) : int64_t(m_lStride));
        bytesPerPixel = static_cast<uint32_t>(rowLength / size_t(m_lWidth));
    }
    if (fileType == IMAGE_FORMAT_JBIG2) return false;  // no JBIG2 writer in this build

    std::vector<uint8_t> out;
    if (fileType == IMAGE_FORMAT_PNG && bytesPerPixel == 4)
    {
        // Rendered pages go straight from the frame's rows into the PNG
        // writer, without an intermediate image.
        const ptrdiff_t row = ptrdiff_t(rowLength);
        const unsigned char* top = m_lStride >= 0 ? m_pData : m_pData + size_t(m_lHeight - 1) * rowLength;
        if (!NSImageCodecs::EncodePngBgra(top, uint32_t(m_lWidth), uint32_t(m_lHeight), m_lStride >= 0 ? row : -row,
                                          out))
            return false;
        return WriteWholeFile(fileName, out);
    }

    NSImageCodecs::CImage image;
    if (!BuildKitImage(m_pData, m_lWidth, m_lHeight, m_lStride, bytesPerPixel * 8, rowLength, image)) return false;
    if (m_pPalette && m_lPaletteColors > 0) image.SetPalette(m_pPalette, size_t(m_lPaletteColors));
    if (!image.Encode(out, fileType)) return false;
    return WriteWholeFile(fileName, out);
}

bool CBgraFrame::Encode(unsigned char*& buffer, int& size, unsigned int fileType)
{
    if (buffer) return false;
    NSImageCodecs::CImage image;
    if (m_lWidth <= 0 || !BuildKitImage(m_pData, m_lWidth, m_lHeight, m_lStride, 32, size_t(m_lWidth) * 4, image))
        return false;
    if (fileType == IMAGE_FORMAT_JPG && m_dJpegQuality != -1.0)
        image.SetJpegQuality(static_cast<float>(m_dJpegQuality));
    std::vector<uint8_t> out;
    if (!image.Encode(out, fileType) || out.empty() || out.size() > 0x7FFFFFFF) return false;
    unsigned char* block = static_cast<unsigned char*>(std::malloc(out.size()));
    if (!block) return false;
    std::memcpy(block, out.data(), out.size());
    buffer = block;
    size = static_cast<int>(out.size());
    return true;
}

bool CBgraFrame::Resize(const int& width, const int& height, bool destroyData)
{
    if (width <= 0 || height <= 0 || m_lWidth <= 0) return false;
    NSImageCodecs::CImage image;
    if (!BuildKitImage(m_pData, m_lWidth, m_lHeight, m_lStride, 32, size_t(m_lWidth) * 4, image)) return false;
    if (!image.Resample(uint32_t(width), uint32_t(height))) return false;
    if (destroyData) Destroy();
    return CopyFromKit(image, m_pData, m_lWidth, m_lHeight, m_lStride, false);
}

bool CBgraFrame::ReColorPatternImage(const std::wstring& fileName, unsigned int colorBlack, unsigned int colorOther)
{
    if (!OpenFile(fileName, IMAGE_FORMAT_UNKNOWN)) return false;

    const uint64_t count = uint64_t(m_lWidth) * uint64_t(m_lHeight);
    for (uint64_t i = 0; i < count; ++i)
    {
        unsigned char* p = m_pData + i * 4;
        const unsigned int c = (p[0] == 0 && p[1] == 0 && p[2] == 0) ? colorBlack : colorOther;
        p[0] = static_cast<unsigned char>(c & 0xFF);
        p[1] = static_cast<unsigned char>((c >> 8) & 0xFF);
        p[2] = static_cast<unsigned char>((c >> 16) & 0xFF);
    }
    const unsigned int saveType = m_nFileType ? m_nFileType : unsigned(IMAGE_FORMAT_BMP);
    return SaveFile(fileName, saveType);
}

void CBgraFrame::FromImage(IGrObject* object, bool copy)
{
    Aggplus::CImage* image = dynamic_cast<Aggplus::CImage*>(object);
    if (!image) return;
    const uint32_t width = image->GetWidth();
    const uint32_t height = image->GetHeight();
    const int32_t stride = image->GetStride();
    m_lWidth = static_cast<int>(width);
    m_lHeight = static_cast<int>(height);
    m_lStride = stride;
    const int64_t bytes = int64_t(m_lHeight) * int64_t(m_lWidth) * 4;
    if (bytes <= 0) return;
    if (!copy)
    {
        m_pData = image->GetData();
        return;
    }
    unsigned char* block = new (std::nothrow) unsigned char[size_t(bytes)];
    if (!block) return;
    // The image holds height rows of |stride| bytes; never read past them.
    const int64_t available = int64_t(height) * (stride < 0 ? -int64_t(stride) : int64_t(stride));
    const int64_t copyBytes = image->GetData() ? (available < bytes ? available : bytes) : 0;
    if (copyBytes > 0) std::memcpy(block, image->GetData(), size_t(copyBytes));
    if (copyBytes < bytes) std::memset(block + copyBytes, 0, size_t(bytes - copyBytes));
    m_pData = block;
}
