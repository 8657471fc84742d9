#pragma once
// The font manager: selects a current font, lays text out with it and hands
// out placed glyphs, measures, outlines and metrics.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/fonts/GlyphRun.h"

class CFontFile;
class CApplicationFonts;

class CFontManager : public NSFonts::IFontManager
{
public:
    CFontManager();
    ~CFontManager() override;

    NSFonts::IFontsCache* GetBoundCache() override { return m_pOwnerCache; }
    NSFonts::IApplicationFonts* GetCatalogue() override;
    NSFonts::IFontFile* GetCurrentFont() override;
    double GetLetterSpacing() override { return m_dLetterSpacing; }
    void SetLetterSpacing(const double& value) override;
    int32_t GetGlyphIndexMode() override { return m_bGlyphIndexMode; }
    void SetGlyphIndexMode(const int32_t& value) override;
    int32_t GetEmSize() override { return m_lEmSize; }
    int32_t GetAscent() override { return m_lAscent; }
    int32_t GetDescent() override { return m_lDescent; }
    int32_t GetLineSpacing() override { return m_lLineSpacing; }
    std::wstring GetFamilyName() override { return m_wsFamilyName; }
    void Initialize() override {}
    void SetOwnerCache(NSFonts::IFontsCache* cache) override;
    void AdoptFontMetrics() override;
    double ScaleSizeForDpi(const double& size, const double& dpi, const double& loadDpi) override;
    int32_t LayoutCodesMetrics(const int32_t* codes, const int32_t& count, const float& x, const float& y) override;
    int32_t LayoutTextMetrics(const std::wstring& text, const float& x, const float& y) override;
    int32_t LayoutCodes(const int32_t* codes, const int32_t& count, const float& x, const float& y) override;
    int32_t LayoutText(const std::wstring& text, const float& x, const float& y) override;
    int32_t LayoutGlyphIndex(const int32_t& glyph, const float& x, const float& y) override;
    int32_t LayoutGlyphIndexChar(const int32_t& glyph, const float& x, const float& y) override;
    int32_t LayoutChar(const int32_t& code, const float& x, const float& y) override;
    NSFonts::CCharMetrics MeasureChar(const int32_t& code) override;
    NSFonts::CRunBox MeasureGlyphBoxes() override;
    NSFonts::CRunBox MeasureRun() override;
    int32_t SetDeviceMatrix(const double& m11, const double& m12, const double& m21, const double& m22,
                            const double& dx, const double& dy) override;
    int32_t SetDeviceMatrixEx(const double& m11, const double& m12, const double& m21, const double& m22,
                              const double& dx, const double& dy) override;
    int32_t GetRunOutline(NSFonts::ISimpleGraphicsPath* sink) override;
    CFontFaceRecord* FindFontInfo(CFontRequest& request, const bool& useDictionary) override;
    std::vector<CFontFaceRecord*> ListFontInfosByName(const std::wstring& name) override;
    [[nodiscard]] int32_t SelectFontByName(const std::wstring& name, const double& size, const int32_t& style,
                                           const double& dpiX, const double& dpiY) override;
    [[nodiscard]] int32_t OpenFontFile(const std::wstring& path, const int32_t& faceIndex, const double& size,
                                       const double& dpiX, const double& dpiY) override;
    [[nodiscard]] int32_t OpenFontFileInCache(NSFonts::IFontsCache* cache, const std::wstring& path,
                                              const int32_t& faceIndex, const double& size, const double& dpiX,
                                              const double& dpiY) override;
    void CloseFont() override;
    std::wstring GetFormatName() override;
    void SetSubpixelMode(const bool& horizontal, const bool& vertical) override;
    int32_t FindGlyphByName(const std::wstring& name) override;
    void GetVerticalMetrics(double& emSize, double& ascent, double& descent) override;

    // The manager's own operations.
    virtual int32_t GetPairKerning(const int32_t& leftGlyph, const int32_t& rightGlyph);
    virtual int32_t GetUnderlineLine(float& x1, float& y1, float& x2, float& y2, float& thickness);
    virtual GlyphEntry GetGlyphEntry(const int32_t& code);
    virtual int32_t NextPlacedGlyph(PlacedGlyph*& glyph, float& x, float& y);

    CFontFile* LoadFallbackFont(CFontFile* font, int32_t code);
    CFontFile* GetCurrentFontFile() { return m_pFont; }
    CGlyphRun& GetRun() { return m_oRun; }
    int32_t GetLoadFlags() const { return m_lLoadFlags; }
    int32_t GetRenderMode() const { return m_lRenderMode; }
    void SetCatalogue(CApplicationFonts* catalogue) { m_pCatalogue = catalogue; }

private:
    int32_t OpenInCache(NSFonts::IFontsCache* cache, const std::wstring& path, const int32_t& faceIndex,
                        const double& size, const double& dpiX, const double& dpiY);
    void SetCurrentFont(CFontFile* font);
    // Lays out one glyph given by its index (the font in glyph-index mode
    // meanwhile), with its bitmap or as a single glyph.
    int32_t LayoutOneGlyphIndex(int32_t glyph, float x, float y, bool withBitmaps);

    FT_LibraryRec_* m_pLibrary = nullptr;
    CFontFile* m_pFont = nullptr;  // one reference held while current
    CGlyphRun m_oRun;
    std::wstring m_wsFamilyName;
    double m_dLetterSpacing = 0;
    int32_t m_bGlyphIndexMode = 0;
    int32_t m_lEmSize = 0, m_lAscent = 0, m_lDescent = 0, m_lLineSpacing = 0;
    int32_t m_lLoadFlags = 0xA008;
    int32_t m_lRenderMode = 0;
    CApplicationFonts* m_pCatalogue = nullptr;
    NSFonts::IFontsCache* m_pOwnerCache = nullptr;
};
