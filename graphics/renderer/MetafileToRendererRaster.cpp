#include "graphics/renderer/MetafileToRendererRaster.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "graphics/drawing/RasterCanvas.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/CommandStream.h"
#include "graphics/renderer/PageCommands.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "graphics/renderer/ImageFilesCache.h"
#include "platform/bedrock/Base64.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"

namespace NSWebdeskBinToPdf
{
    namespace
    {

        // Largest page bitmap made: 2^28 pixels (1 GiB of pixels).
        constexpr uint64_t kMaxPagePixels = 1ull << 28;

        using NSStringExt::StartsWith;

        void ReplaceAll(std::wstring& s, const std::wstring& from, const std::wstring& to)
        {
            if (from.empty()) return;
            size_t pos = 0;
            while ((pos = s.find(from, pos)) != std::wstring::npos)
            {
                s.replace(pos, from.size(), to);
                pos += to.size();
            }
        }

        // Lexical normalisation of a "/"-separated path: "." dropped, ".." folded.
        // False when ".." would climb above the start of a relative path or the root.
        bool NormalisePath(const std::wstring& path, std::wstring& out)
        {
            bool absolute = !path.empty() && path[0] == L'/';
            std::vector<std::wstring> parts;
            size_t pos = 0;
            while (pos <= path.size())
            {
                size_t next = path.find(L'/', pos);
                if (next == std::wstring::npos) next = path.size();
                std::wstring part = path.substr(pos, next - pos);
                if (part == L"..")
                {
                    if (parts.empty()) return false;
                    parts.pop_back();
                }
                else if (!part.empty() && part != L".")
                {
                    parts.push_back(part);
                }
                pos = next + 1;
            }
            out = absolute ? L"/" : L"";
            for (size_t i = 0; i < parts.size(); ++i)
                out += (i ? L"/" : L"") + parts[i];
            return true;
        }

        bool IsInside(const std::wstring& path, const std::wstring& rootIn)
        {
            std::wstring root = rootIn, r;
            for (wchar_t& c : root)
                if (c == L'\\') c = L'/';
            if (root.empty() || !NormalisePath(root, r)) return false;
            if (r == L"/") return !path.empty() && path[0] == L'/';
            return path == r || (path.size() > r.size() && path.compare(0, r.size(), r) == 0 && path[r.size()] == L'/');
        }

        int RoundDim(double v)
        {
            double r = v + 0.5;
            if (!(r >= 0)) return 0;
            if (r > 1e9) return 1000000000;
            return static_cast<int>(r);
        }

    }  // namespace

    std::vector<CPageInfo> ScanPages(const uint8_t* data, int32_t length)
    {
        std::vector<CPageInfo> pages;
        CStreamReader r(data, length > 0 ? static_cast<size_t>(length) : 0);
        while (!r.AtEnd())
        {
            uint8_t op;
            r.Byte(op);
            const EPageCommand command = static_cast<EPageCommand>(op);
            if (command == EPageCommand::PageStart)
            {
                CPageInfo p;
                p.Start = r.Pos();
                pages.push_back(p);
            }
            else if (command == EPageCommand::PageWidth || command == EPageCommand::PageHeight)
            {
                double v;
                if (!r.Length(v)) break;
                if (!pages.empty()) (command == EPageCommand::PageWidth ? pages.back().Width : pages.back().Height) = v;
            }
            else if (OperandsOf(op) == EOperands::Points || OperandsOf(op) == EOperands::Blob)
            {
                // The scan ends at the first of these records.
                break;
            }
            else if (!SkipRecordOperands(r, op))
            {
                break;
            }
        }
        return pages;
    }

    CMetafileToRenderterRaster::CMetafileToRenderterRaster(IRenderer* renderer) : IMetafileToRenderter(renderer) {}

    CMetafileToRenderterRaster::~CMetafileToRenderterRaster()
    {
        for (const std::wstring& f : m_arTempFiles)
            if (NSFile::CFileBinary::Exists(f)) (void)NSFile::CFileBinary::Remove(f);  // temporary: nothing is lost
    }

    bool CMetafileToRenderterRaster::ConvertBuffer(const uint8_t* data, int32_t length)
    {
        std::wstring stem = m_sFileName, ext;
        if (!m_bIsOnlyFirst)
        {
            size_t dot = m_sFileName.rfind(L'.');
            if (dot == std::wstring::npos) return false;
            stem = m_sFileName.substr(0, dot);
            ext = m_sFileName.substr(dot);
        }
        std::vector<CPageInfo> pages = ScanPages(data, length);
        if (pages.empty()) return false;
        size_t count = m_bIsOnlyFirst ? 1 : pages.size();

        NSFonts::IFontManager* fm = nullptr;
        if (m_pApplication)
        {
            fm = m_pApplication->CreateFontManager();
            if (fm)
            {
                NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
                cache->AttachStreams(m_pApplication->GetFontStreams());
                fm->SetOwnerCache(cache);
            }
        }
        CImageFilesCache* images = new CImageFilesCache(m_pApplication);

        // A page that cannot be saved fails the whole output: the pages this
        // call wrote before it are removed again, so no partial set of pages
        // looks like a result.
        bool saved = true;
        std::vector<std::wstring> written;
        for (size_t i = 0; i < count && saved; ++i)
        {
            const CPageInfo& page = pages[i];
            int W, H;
            if (m_nSaveType == 1)
            {
                double k = std::min(m_nRasterH / page.Height, m_nRasterW / page.Width);
                W = RoundDim(k * page.Width);
                H = RoundDim(k * page.Height);
            }
            else if (m_nSaveType == 2)
            {
                W = RoundDim(page.Width * m_dDpiX / 25.4);
                H = RoundDim(page.Height * m_dDpiY / 25.4);
            }
            else
            {
                W = m_nRasterW;
                H = m_nRasterH;
            }
            // A page without a usable size, or too large to hold, is skipped.
            if (W <= 0 || H <= 0 || static_cast<uint64_t>(W) * static_cast<uint64_t>(H) > kMaxPagePixels) continue;
            size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 4;
            unsigned char* buffer = new unsigned char[bytes];
            std::memset(buffer, 255, bytes);
            CBgraFrame frame;
            frame.put_Width(W);
            frame.put_Height(H);
            frame.put_Stride(4 * W);
            frame.put_Data(buffer);

            {
                CGraphicsRenderer* renderer = new CGraphicsRenderer();
                if (fm) renderer->AttachFontManager(fm);
                renderer->AttachImageFilesCache(images);
                renderer->BindToFrame(&frame);
                if (renderer->GetCanvas())
                {
                    renderer->put_TileResolution(96);
                    renderer->put_SwapRedBlue(false);
                }
                IRenderer* saved = m_pRenderer;
                m_pRenderer = renderer;
                ConvertBufferToRenderer(data + page.Start, length - static_cast<int32_t>(page.Start), this);
                m_pRenderer = saved;
                renderer->Release();
            }

            std::wstring path = m_bIsOnlyFirst ? stem + ext : stem + std::to_wstring(i + 1) + ext;
            if (frame.SaveFile(path, static_cast<unsigned int>(m_nRasterFormat)))
                written.push_back(path);
            else
                saved = false;
            frame.Destroy();
        }
        if (fm) fm->Release();
        images->Release();
        if (!saved)
            for (const std::wstring& path : written)
                (void)NSFile::CFileBinary::Remove(path);  // best effort: the failure is reported
        return saved;
    }

    std::wstring CMetafileToRenderterRaster::GetImagePath(const std::wstring& reference)
    {
        std::wstring result = reference;
        if (StartsWith(reference, L"data:"))
        {
            size_t comma = reference.find(L',');
            std::wstring kept = comma == std::wstring::npos ? reference : reference.substr(comma + 1);
            std::string narrow;
            narrow.reserve(kept.size());
            for (wchar_t c : kept)
                narrow.push_back(static_cast<char>(static_cast<uint32_t>(c) & 0xFF));
            if (narrow.size() > 0x7FFFFFF0u) return kept;
            int srcLen = static_cast<int>(narrow.size());
            int need = NSBase64::Base64DecodeGetRequiredLength(srcLen);
            std::vector<unsigned char> decoded(static_cast<size_t>(need) + 64);
            int outLen = need + 64;
            if (!NSBase64::Base64Decode(narrow.data(), srcLen, decoded.data(), &outLen)) return kept;
            std::wstring folder = m_sTempDir.empty() ? NSFile::CFileBinary::GetTempPath() : m_sTempDir;
            std::wstring file = NSFile::CFileBinary::CreateTempFileWithUniqueName(folder, L"IMG");
            if (file.empty()) return kept;
            m_arTempFiles.push_back(file);
            // An image that could not be stored completely is left out, as an
            // image that cannot be found is.
            NSFile::CFileBinary out;
            if (!out.CreateFileW(file)) return kept;
            bool ok = out.WriteFile(decoded.data(), static_cast<size_t>(outLen));
            ok = out.CloseFile() && ok;
            return ok ? file : kept;
        }
        bool remote = StartsWith(reference, L"http:") || StartsWith(reference, L"https:") ||
                      StartsWith(reference, L"ftp:") || StartsWith(reference, L"file:");
        if (!remote)
        {
            if (StartsWith(reference, L"theme"))
            {
                if (!m_sThemesPlace.empty()) result = m_sThemesPlace + L"/" + reference;
            }
            else if (!m_sHtmlPlace.empty())
            {
                if (StartsWith(reference, L"media"))
                {
                    result = m_sHtmlPlace + L"/" + reference;
                }
                else
                {
                    std::wstring direct = m_sHtmlPlace + L"/" + reference;
                    result = NSFile::CFileBinary::Exists(direct) ? direct : m_sHtmlPlace + L"/media/" + reference;
                }
            }
            if (result.size() >= 4 && result.compare(result.size() - 4, 4, L".svg") == 0)
            {
                std::wstring base = result.substr(0, result.size() - 4);
                if (NSFile::CFileBinary::Exists(base + L".emf"))
                    result = base + L".emf";
                else if (NSFile::CFileBinary::Exists(base + L".wmf"))
                    result = base + L".wmf";
            }
            ReplaceAll(result, L"\\", L"/");
        }
        if (StartsWith(result, L"file:///"))
        {
            ReplaceAll(result, L"file:///", L"");
            ReplaceAll(result, L"\\", L"/");
            // On this system a file URL names an absolute path: keep its root.
            bool drive = result.size() >= 2 && result[1] == L':';
            if (!drive && (result.empty() || result[0] != L'/')) result = L"/" + result;
        }
        return IsAllowedLocalPath(result) ? result : std::wstring();
    }

    // A document may only make the output read files inside the task's folders
    // (the HTML place, the themes place, the temporary folder): any other local
    // path, or one that climbs out with "..", is refused. Remote references are
    // passed on unchanged (the renderer does not fetch them).
    bool CMetafileToRenderterRaster::IsAllowedLocalPath(const std::wstring& path) const
    {
        if (StartsWith(path, L"http:") || StartsWith(path, L"https:") || StartsWith(path, L"ftp:")) return true;
        std::wstring norm;
        if (!NormalisePath(path, norm)) return false;
        bool absolute = !norm.empty() && (norm[0] == L'/' || (norm.size() >= 2 && norm[1] == L':'));
        if (!absolute) return true;
        std::wstring temp = m_sTempDir.empty() ? NSFile::CFileBinary::GetTempPath() : m_sTempDir;
        return IsInside(norm, m_sHtmlPlace) || IsInside(norm, m_sThemesPlace) || IsInside(norm, temp);
    }

}  // namespace NSWebdeskBinToPdf
