#include "graphics/svg/SvgTransformer.h"

namespace SVG
{
    class Document
    {
    };
}  // namespace SVG

CSVGTransformer::CSVGTransformer() : m_pDocument(new SVG::Document()) {}
CSVGTransformer::~CSVGTransformer() { delete m_pDocument; }
void CSVGTransformer::SetFontManager(NSFonts::IFontManager*) {}
bool CSVGTransformer::OpenFromFile(const std::wstring&) { return false; }
bool CSVGTransformer::Load(const std::wstring&) { return false; }
void CSVGTransformer::Close() {}
bool CSVGTransformer::Draw(IRenderer*, double, double, double, double) { return true; }
int CSVGTransformer::get_Width() const { return 0; }
int CSVGTransformer::get_Height() const { return 0; }
int CSVGTransformer::get_Metrics() const { return 0; }
