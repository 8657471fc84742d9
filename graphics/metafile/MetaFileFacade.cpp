#include "graphics/metafile/MetaFileFacade.h"

#include <cmath>
#include <cstring>
#include <new>

#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/metafile/MetaFileRenderer.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "platform/bedrock/File.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace MetaFile
{

    IMetaFile::IMetaFile(NSFonts::IApplicationFonts*) {}
    IMetaFile::~IMetaFile() = default;

    IMetaFile* Create(NSFonts::IApplicationFonts* fonts) { return new CMetaFile(fonts); }

    // One font manager measures text for the players and the SVG painter, and
    // another draws it in raster conversions; both live as long as the object,
    // so the fonts and glyphs loaded for one picture serve the next.
    CMetaFile::CMetaFile(NSFonts::IApplicationFonts* fonts) : IMetaFile(fonts), m_pAppFonts(fonts)
    {
        m_pFontManager = CreateFontManager();
        SetPlayersFontManager();
        m_oSvgFile.SetFontManager(m_pFontManager);
    }

    CMetaFile::~CMetaFile()
    {
        Close();
        if (m_pFontManager) m_pFontManager->Release();
        m_pFontManager = nullptr;
        if (m_pRasterFontManager) m_pRasterFontManager->Release();
        m_pRasterFontManager = nullptr;
    }

    NSFonts::IFontManager* CMetaFile::CreateFontManager() const
    {
        if (!m_pAppFonts) return nullptr;
        NSFonts::IFontManager* manager = m_pAppFonts->CreateFontManager();
        if (!manager) return nullptr;
        NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
        cache->AttachStreams(m_pAppFonts->GetFontStreams());
        manager->SetOwnerCache(cache);
        return manager;
    }

    void CMetaFile::SetPlayersFontManager()
    {
        m_oWmfFile.SetFontManager(m_pFontManager);
        m_oEmfFile.SetFontManager(m_pFontManager);
        m_oSvmFile.SetFontManager(m_pFontManager);
    }

    IMetaFileBase* CMetaFile::Player()
    {
        switch (m_lType)
        {
            case c_lMetaWmf: return &m_oWmfFile;
            case c_lMetaEmf: return &m_oEmfFile;
            case c_lMetaSvm: return &m_oSvmFile;
            default: return nullptr;
        }
    }

    bool CMetaFile::LoadFromFile(const wchar_t* path)
    {
        // The previous picture goes first, whatever its kind.
        Close();
        SetPlayersFontManager();
        m_oSvgFile.SetFontManager(m_pFontManager);
        if (!path) return false;

        IMetaFileBase* players[3] = {&m_oWmfFile, &m_oEmfFile, &m_oSvmFile};
        const int kinds[3] = {c_lMetaWmf, c_lMetaEmf, c_lMetaSvm};
        for (int i = 0; i < 3; ++i)
        {
            IMetaFileBase* p = players[i];
            if (!p->OpenFromFile(path)) continue;
            IOutputDevice* device = p->GetOutputDevice();
            p->SetOutputDevice(nullptr);
            p->PlayMetaFile();
            p->SetOutputDevice(device);
            p->ClearFile();
            if (!p->CheckError())
            {
                m_lType = kinds[i];
                return true;
            }
            p->CloseFile();
        }
        if (m_oSvgFile.OpenFromFile(path))
        {
            m_lType = c_lMetaSvg;
            return true;
        }
        m_lType = c_lMetaNone;
        return false;
    }

    bool CMetaFile::DrawOnRenderer(IRenderer* renderer, double x, double y, double width, double height)
    {
        if (!renderer) return false;
        renderer->BeginCommand(c_nImageType);
        if (IMetaFileBase* player = Player())
        {
            // Every draw starts from the state a fresh play has.
            player->Rewind();
            CMetaFileRenderer device(player, renderer, x, y, width, height);
            player->SetOutputDevice(&device);
            player->PlayMetaFile();
            player->SetOutputDevice(nullptr);
        }
        else if (m_lType == c_lMetaSvg)
        {
            m_oSvgFile.Draw(renderer, x, y, width, height);
        }
        renderer->EndCommand(c_nImageType);
        return true;
    }

    void CMetaFile::Close()
    {
        m_oWmfFile.CloseFile();
        m_oEmfFile.CloseFile();
        m_oSvmFile.CloseFile();
        m_oSvgFile.Close();
        m_lType = c_lMetaNone;
    }

    void CMetaFile::GetBounds(double* px, double* py, double* pw, double* ph)
    {
        double x = 0, y = 0, w = 0, h = 0;
        auto take = [&](const TRectD& r)
        {
            x = r.Left;
            y = r.Top;
            w = r.Right - r.Left;
            h = r.Bottom - r.Top;
        };
        switch (m_lType)
        {
            case c_lMetaWmf: take(m_oWmfFile.GetPictureBoundsScaled()); break;
            case c_lMetaEmf: take(ToRectD(m_oEmfFile.GetPictureBounds())); break;
            case c_lMetaSvm:
                take(ToRectD(m_oSvmFile.GetPictureBounds()));
                if (w > 10000 || h > 10000)
                {
                    w /= 10;
                    h /= 10;
                }
                break;
            case c_lMetaSvg:
                w = m_oSvgFile.get_Width();
                h = m_oSvgFile.get_Height();
                break;
            default: break;
        }
        if (px) *px = x;
        if (py) *py = y;
        if (pw) *pw = std::fabs(w);
        if (ph) *ph = std::fabs(h);
    }

    bool CMetaFile::ConvertToRaster(const wchar_t* path, unsigned int type, int width, int height)
    {
        if (!path || !*path) return false;
        if (height == -1)
        {
            double bx, by, bw, bh;
            GetBounds(&bx, &by, &bw, &bh);
            if (!(bw > 0) || !(bh > 0)) return false;
            if (width < 0)
            {
                const double w = bw * 96.0 / 25.4;
                if (!(w < 2147483647.0)) return false;
                width = static_cast<int>(w);
            }
            const double h = static_cast<double>(width) * bh / bw;
            if (!(h < 2147483647.0)) return false;
            height = static_cast<int>(h);
        }
        // A size below one pixel, or beyond the codecs' pixel cap, writes nothing.
        if (width < 1 || height < 1) return false;
        const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        if (pixels > NSImageCodecs::GetMaxPixels()) return false;

        unsigned char* buffer = new (std::nothrow) unsigned char[pixels * 4];
        if (!buffer) return false;
        // Transparent white a pixel.
        static const unsigned char kTransparentWhite[4] = {255, 255, 255, 0};
        for (uint64_t i = 0; i < pixels; ++i)
            std::memcpy(buffer + 4 * i, kTransparentWhite, 4);
        CBgraFrame frame;
        frame.put_Data(buffer);
        frame.put_Width(width);
        frame.put_Height(height);
        frame.put_Stride(-4 * width);

        if (!m_pRasterFontManager) m_pRasterFontManager = CreateFontManager();
        CGraphicsRenderer* renderer = new CGraphicsRenderer();
        if (m_pRasterFontManager) renderer->AttachFontManager(m_pRasterFontManager);
        renderer->BindToFrame(&frame);
        renderer->put_SwapRedBlue(false);
        const double widthMm = width * 25.4 / 96.0, heightMm = height * 25.4 / 96.0;
        renderer->put_Width(widthMm);
        renderer->put_Height(heightMm);
        DrawOnRenderer(renderer, 0, 0, widthMm, heightMm);
        renderer->Release();
        const bool saved = frame.SaveFile(path, type);
        if (!saved) (void)NSFile::CFileBinary::Remove(path);  // best effort
        return saved;
    }

}  // namespace MetaFile
