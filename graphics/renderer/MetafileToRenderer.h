#pragma once
// Page-command stream player: replays the editor's binary drawing commands
// on any renderer, through a converter that resolves image references and
// gradients and may pick fallback fonts for single characters.
#include <cstdint>
#include <string>

#include "graphics/Export.h"

class IRenderer;
namespace NSFonts
{
    class IApplicationFonts;
    class IFontManager;
}  // namespace NSFonts

namespace NSWebdeskBinToPdf
{

    // Picks fallback faces for one-character text runs.
    struct CFontPicker
    {
        NSFonts::IApplicationFonts* m_pFonts = nullptr;  // one reference held
        NSFonts::IFontManager* m_pManager = nullptr;     // owned
        IRenderer* m_pRenderer = nullptr;
    };

}  // namespace NSWebdeskBinToPdf

class GRAPHICS_EXPORT IMetafileToRenderter
{
public:
    explicit IMetafileToRenderter(IRenderer* renderer);
    virtual ~IMetafileToRenderter();
    IMetafileToRenderter(const IMetafileToRenderter&) = delete;
    IMetafileToRenderter& operator=(const IMetafileToRenderter&) = delete;

    virtual std::wstring GetImagePath(const std::wstring& reference) = 0;
    virtual void EnableBrushRect(bool enable);
    virtual void SetLinearGradiant(const double& x0, const double& y0, const double& x1, const double& y1);
    virtual void SetRadialGradiant(const double& x0, const double& y0, const double& r0, const double& x1,
                                   const double& y1, const double& r1);
    virtual void InitPicker(NSFonts::IApplicationFonts* fonts);
    virtual void InitPicker(const std::wstring& fontsFolder);

    IRenderer* m_pRenderer;
    NSWebdeskBinToPdf::CFontPicker* m_pPicker = nullptr;
};

namespace NSWebdeskBinToPdf
{

    // Plays the stream on the converter's renderer. With the raster renderer it
    // stops after the first page end. Answers false for a record cut off by the
    // end of the data or with impossible counts (nothing past the data is read).
    GRAPHICS_EXPORT bool ConvertBufferToRenderer(const uint8_t* data, int32_t length, IMetafileToRenderter* converter);

}  // namespace NSWebdeskBinToPdf
