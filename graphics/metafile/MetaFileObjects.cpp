#include "graphics/metafile/MetaFileObjects.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "graphics/images/BgraFrame.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"

namespace MetaFile
{

    namespace
    {
        std::wstring CutAtZero(std::wstring text)
        {
            const size_t zero = text.find(L'\0');
            if (zero != std::wstring::npos) text.resize(zero);
            return text;
        }
    }  // namespace

    std::wstring CreateUniqueTempFile(const std::wstring& prefix, const std::wstring& suffix)
    {
        std::wstring folder = NSFile::CFileBinary::GetTempPath();
        if (!folder.empty() && folder.back() != L'/') folder += L'/';
        std::string tmpl = NSFile::PathToNative(folder + prefix) + "XXXXXX" + NSFile::PathToNative(suffix);
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const int fd = mkstemps(buf.data(), static_cast<int>(NSFile::PathToNative(suffix).size()));
        if (fd < 0) return std::wstring();
        close(fd);
        return NSFile::PathFromNative(buf.data());
    }

    CPatternImage::~CPatternImage()
    {
        if (!Path.empty()) (void)NSFile::CFileBinary::Remove(Path);  // best effort
    }

    bool CPatternImage::Set(uint8_t* pixels, int32_t width, int32_t height)
    {
        Pixels.reset(pixels);
        Width = width;
        Height = height;
        if (!pixels || width <= 0 || height <= 0) return false;
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        std::wstring path = CreateUniqueTempFile(L"x", L".emf0");
        if (path.empty()) return false;
        CBgraFrame frame;
        uint8_t* copy = new (std::nothrow) uint8_t[bytes];
        if (!copy)
        {
            (void)NSFile::CFileBinary::Remove(path);  // best effort
            return false;
        }
        std::memcpy(copy, pixels, bytes);
        frame.put_Data(copy);
        frame.put_Width(width);
        frame.put_Height(height);
        frame.put_Stride(4 * width);
        // A pattern that cannot be written leaves no file behind and the
        // brush keeps its style.
        if (!frame.SaveFile(path, 4))
        {
            (void)NSFile::CFileBinary::Remove(path);  // best effort
            return false;
        }
        if (!Path.empty()) (void)NSFile::CFileBinary::Remove(Path);  // best effort
        Path = path;
        return true;
    }

    int SingleByteTextCharset(IFont* font)
    {
        if (!font) return 1;
        switch (font->GetCharSet())
        {
            case 0:
            case 128:
            case 129:
            case 130:
            case 134:
            case 136:
            case 161:
            case 162:
            case 163:
            case 177:
            case 178:
            case 186:
            case 204:
            case 222:
            case 238: return font->GetCharSet();
            default: return 1;
        }
    }

    std::wstring CEmfLogFont::GetFaceName()
    {
        return CutAtZero(NSFile::CUtf8Converter::GetWStringFromUTF16(FaceName, 32));
    }

    std::wstring CWmfFont::GetFaceName()
    {
        return CutAtZero(NSStringExt::CConverter::GetUnicodeFromSingleByteString(FaceName, 32, 1));
    }

    void CombineTransform(TXForm& t, const TXForm& o, int mode)
    {
        TXForm r;
        switch (mode)
        {
            case 1: r = TXForm(); break;
            case 2:
                r.M11 = o.M11 * t.M11 + o.M12 * t.M21;
                r.M12 = o.M11 * t.M12 + o.M12 * t.M22;
                r.M21 = o.M21 * t.M11 + o.M22 * t.M21;
                r.M22 = o.M21 * t.M12 + o.M22 * t.M22;
                r.Dx = o.Dx * t.M11 + o.Dy * t.M21 + t.Dx;
                r.Dy = o.Dx * t.M12 + o.Dy * t.M22 + t.Dy;
                break;
            case 3:
                r.M11 = t.M11 * o.M11 + t.M12 * o.M21;
                r.M12 = t.M11 * o.M12 + t.M12 * o.M22;
                r.M21 = t.M21 * o.M11 + t.M22 * o.M21;
                r.M22 = t.M21 * o.M12 + t.M22 * o.M22;
                r.Dx = t.Dx * o.M11 + t.Dy * o.M21 + o.Dx;
                r.Dy = t.Dx * o.M12 + t.Dy * o.M22 + o.Dy;
                break;
            default: r = o; break;
        }
        t = r;
    }

    double ArcAngle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y)
    {
        // Sums in 64 bits: the centre of a box near the 32-bit limits stays exact.
        const double cx = static_cast<double>((static_cast<int64_t>(left) + right) / 2);
        const double cy = static_cast<double>((static_cast<int64_t>(top) + bottom) / 2);
        const double dx = x - cx, dy = y - cy;
        const double dist = std::sqrt(dx * dx + dy * dy);
        // A point on the centre has no direction: it counts as angle 0.
        if (!(dist > 0)) return 0;
        double r = std::asin(std::fabs(dy) / dist) * 180.0 / 3.141592653589793;
        if (x >= cx && y > cy) return r;
        if (x < cx && y > cy) return 180 - r;
        if (x < cx) return 180 + r;
        return 360 - r;
    }

}  // namespace MetaFile
