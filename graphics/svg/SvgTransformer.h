#pragma once
// The exported entry to SVG pictures: loads an SVG document from a file or
// from text, reports its size and draws it onto any renderer.
#include <string>

#include "graphics/Export.h"

class IRenderer;
namespace NSFonts
{
    class IFontManager;
}
namespace SVG
{
    class Document;
}

class GRAPHICS_EXPORT CSVGTransformer
{
public:
    CSVGTransformer();
    ~CSVGTransformer();
    CSVGTransformer(const CSVGTransformer&) = delete;
    CSVGTransformer& operator=(const CSVGTransformer&) = delete;

    // The manager measures text; it is borrowed (the caller keeps it alive
    // while the transformer draws).
    void SetFontManager(NSFonts::IFontManager* manager);
    [[nodiscard]] bool OpenFromFile(const std::wstring& path);
    [[nodiscard]] bool Load(const std::wstring& text);
    void Close();
    // Draws the picture into the rectangle of the renderer's space; true.
    bool Draw(IRenderer* renderer, double x, double y, double width, double height);
    // The picture size (user units, 90 a inch) and the unit code of its width.
    int get_Width() const;
    int get_Height() const;
    int get_Metrics() const;

private:
    SVG::Document* m_pDocument;
};
