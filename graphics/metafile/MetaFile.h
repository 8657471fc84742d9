#pragma once
// The exported metafile object: loads an EMF, WMF, StarView (SVM) or SVG
// picture, reports its kind and bounds, draws it onto any renderer and
// renders it into a raster image file.
#include "graphics/Export.h"
#include "graphics/drawing/BaseRefCounter.h"

class IRenderer;
namespace NSFonts
{
    class IApplicationFonts;
    class IFontManager;
}

namespace MetaFile
{

    class GRAPHICS_EXPORT IMetaFile : public NSBase::CBaseRefCounter
    {
    public:
        // The fonts are not kept by the interface itself.
        explicit IMetaFile(NSFonts::IApplicationFonts* fonts);
        ~IMetaFile() override;

        // Loads the picture at the path, replacing what was loaded; true when
        // one of the readers (WMF, EMF, StarView, SVG, in that order) took it.
        [[nodiscard]] virtual bool LoadFromFile(const wchar_t* path) = 0;
        // Draws the picture into the rectangle (renderer units); false only
        // without a renderer.
        virtual bool DrawOnRenderer(IRenderer* renderer, double x, double y, double width, double height) = 0;
        virtual void Close() = 0;
        // The picture's rectangle: device pixels (EMF), millimetres
        // (placeable WMF), logical units (other WMF), half points (StarView,
        // divided by 10 above 10000), user units (SVG).
        virtual void GetBounds(double* x, double* y, double* width, double* height) = 0;
        // 0 none, 1 WMF, 2 EMF, 4 SVG, 5 StarView.
        virtual int GetType() = 0;
        // Renders into a new image file of the type (4 PNG); height -1 keeps
        // the proportions, a negative width with height -1 takes 96 pixels an
        // inch. True only when the whole file was written; otherwise no file
        // is left at the path.
        [[nodiscard]] virtual bool ConvertToRaster(const wchar_t* path, unsigned int type, int width,
                                                   int height = -1) = 0;
        // The facade's font manager (borrowed), none without fonts.
        virtual NSFonts::IFontManager* get_FontManager() = 0;
    };

    GRAPHICS_EXPORT IMetaFile* Create(NSFonts::IApplicationFonts* fonts);

}  // namespace MetaFile
