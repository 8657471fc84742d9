// Thumbnails: every family's name drawn in its own face, one row per family,
// at scale 1 ("fonts_thumbnail.png") and scale 2 ("fonts_thumbnail@2x.png").
#include <cstring>
#include <new>

#include "font_catalogue/FontCatalogueGenerator.h"
#include "graphics/fonts/GraphicsFactories.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"

namespace NSCommon
{

    namespace
    {
        constexpr double kFontSize = 14.0;
        constexpr unsigned int kPng = 4;
        // Largest thumbnail accepted: width x height x 4 stays far below this.
        constexpr int64_t kMaxPixelBytes = int64_t(1) << 31;

        const int32_t* FirstPresentStyle(const CFontFamilyEntry& f)
        {
            for (const int32_t* slot : {f.regular, f.italic, f.bold, f.boldItalic})
                if (slot[0] >= 0) return slot;
            return nullptr;
        }
    }  // namespace

    bool CFontCatalogueGenerator::DrawThumbnails(const std::wstring& folder)
    {
        // No family, no row: a picture of height 0 cannot be stored and there
        // is nothing to show.
        if (m_arFamilies.empty()) return true;

        bool written = true;
        NSFonts::IFontManager* manager = m_pFonts->CreateFontManager();
        NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
        cache->SetCapacity(3);
        cache->AttachStreams(m_pFonts->GetFontStreams());
        manager->SetOwnerCache(cache);

        for (int scale = 1; scale <= 2; ++scale)
        {
            const double dpi = 96.0 * scale;
            const int rowHeight = static_cast<int>(dpi * 7 / 25.4);
            const int width = static_cast<int>(dpi * 80 / 25.4);
            const int64_t height64 = static_cast<int64_t>(rowHeight) * static_cast<int64_t>(m_arFamilies.size());
            const int64_t bytes = static_cast<int64_t>(width) * height64 * 4;
            const std::wstring path = folder + (scale == 1 ? L"/fonts_thumbnail.png" : L"/fonts_thumbnail@2x.png");
            if (bytes > kMaxPixelBytes)
            {
                NSLog::Print(L"glyphroll: too many font families for one picture: " + path + L" is not written");
                written = false;
                continue;
            }
            const int height = static_cast<int>(height64);

            auto* pixels = new (std::nothrow) unsigned char[bytes > 0 ? static_cast<size_t>(bytes) : 4];
            if (!pixels)
            {
                NSLog::Print(L"glyphroll: not enough memory to draw " + path);
                written = false;
                continue;
            }
            for (int64_t i = 0; i < bytes; i += 4)
            {
                pixels[i] = pixels[i + 1] = pixels[i + 2] = 0xFF;
                pixels[i + 3] = 0;
            }
            CBgraFrame frame;
            frame.put_Data(pixels);
            frame.put_Width(width);
            frame.put_Height(height);
            frame.put_Stride(4 * width);

            NSGraphics::IGraphicsRenderer* renderer = NSGraphics::Create();
            renderer->BindToFrame(&frame);
            renderer->AttachFontManager(manager);
            renderer->put_Width(width * 25.4 / dpi);
            renderer->put_Height(height * 25.4 / dpi);

            for (size_t k = 0; k < m_arFamilies.size(); ++k)
            {
                const CFontFamilyEntry& family = m_arFamilies[k];
                const int32_t* slot = FirstPresentStyle(family);
                int32_t fileIndex = slot ? slot[0] : 0, faceIndex = slot ? slot[1] : 0;
                std::wstring path = (fileIndex >= 0 && static_cast<size_t>(fileIndex) < m_arFiles.size())
                                        ? m_arFiles[static_cast<size_t>(fileIndex)]
                                        : std::wstring();
                renderer->put_FontPath(path);
                // A face that does not open is seen below: no current font.
                (void)manager->OpenFontFile(path, faceIndex, kFontSize, dpi, dpi);
                NSFonts::IFontFile* face = manager->GetCurrentFont();
                const wchar_t* substitute = nullptr;
                if (face)
                {
                    if (face->HasSymbolEncoding(false))
                    {
                        substitute = L"Courier New";
                    }
                    else
                    {
                        for (wchar_t unit : NSFile::CUtf8Converter::GetUtf16StringFromUnicode(family.name))
                        {
                            if (face->LookupGlyphIndex(static_cast<int32_t>(unit)) < 1)
                            {
                                substitute = L"Arial";
                                break;
                            }
                        }
                    }
                }
                if (substitute)
                {
                    CFontRequest request;
                    request.m_wsName = substitute;
                    if (CFontFaceRecord* match = manager->FindFontInfo(request, false))
                    {
                        // A substitute that does not open leaves the row in the face above.
                        (void)manager->OpenFontFile(match->m_wsPath, 0, kFontSize, dpi, dpi);
                        renderer->put_FontPath(match->m_wsPath);
                    }
                }
                renderer->put_FontStringGID(0);
                renderer->put_FontCharSpace(0.0);
                renderer->put_FontSize(kFontSize);
                const double y = (static_cast<double>(k) + 1) * rowHeight * 25.4 / dpi - 2.0;
                renderer->CommandDrawText(family.name, 5.0, y, 0, 0);
                m_pFonts->GetFontStreams()->ReleaseAll();
            }
            if (!frame.SaveFile(path, kPng))
            {
                NSLog::Print(L"glyphroll: couldn't write " + path);
                written = false;
            }
            renderer->Release();
            // The frame frees its pixels when it goes.
        }
        manager->Release();
        return written;
    }

}  // namespace NSCommon
