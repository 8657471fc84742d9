#pragma once
// One face of one font file over FreeType, with its glyph cache, and the
// outline path that glyph outlines are written into.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/fonts/Fonts.h"
#include "graphics/fonts/GlyphRun.h"

struct FT_FaceRec_;
class CFontManager;
namespace NSFonts
{
    struct CFtLibraryHolder;
}

class CFontPath : public NSFonts::IFontPath
{
public:
    CFontPath() = default;
    int32_t EmitTo(NSFonts::ISimpleGraphicsPath* sink) override;

    int32_t MoveTo(double x, double y);
    int32_t LineTo(double x, double y);
    int32_t CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    int32_t CloseSubpath();
    bool GetCurrentPoint(double& x, double& y) const;
    void AppendPath(const CFontPath& other);
    void Offset(double dx, double dy);
    void FlipY();
    void ScaleToMillimetres(double dpiX, double dpiY);

    enum : uint8_t
    {
        FlagFirst = 1,
        FlagLast = 2,
        FlagClosed = 4,
        FlagCurve = 8
    };
    std::vector<double> m_arPoints;  // x, y pairs
    std::vector<uint8_t> m_arFlags;
    int32_t m_nPoints = 0;
    int32_t m_nSubpathStart = 0;

private:
    void Append(double x, double y, uint8_t flags);
};

class CFontFile : public NSFonts::IFontFile
{
public:
    CFontFile();
    ~CFontFile() override;

    std::string GetFaceStyleName() override;
    void ReadPanose(uint8_t* panose10) override;
    bool IsMonospaced() override;
    int32_t GetFaceAscent() override { return m_lAscender; }
    int32_t GetFaceDescent() override { return m_lDescender; }
    int32_t GetFaceLineSpacing() override { return m_lLineSpacing; }
    int32_t GetEmSize() override { return m_lUnitsPerEm; }
    std::wstring GetFormatName() override;
    bool HasItalicStyle() override;
    bool HasBoldStyle() override;
    void SetItalicEmulation(const int32_t& value) override;
    void SetBoldEmulation(const int32_t& value) override;
    bool HasSymbolEncoding(bool checkCodePages) override;
    int32_t TestOs2RangeBit(uint32_t bit, uint32_t kind) override;
    void RefreshTransform() override;
    bool SetDeviceMatrix(double a, double b, double c, double d, double e, double f) override;
    void SetStyleMatrix(double a, double b, double c, double d, double e, double f) override;
    int32_t MapCodeToGlyph(uint32_t code, int32_t& charmapIndex) override;
    double GetGlyphAdvance(int32_t glyphIndex) override;
    int32_t LookupGlyphIndex(int32_t code) override;

    GlyphEntry ComputeGlyph(int32_t code, bool wantBitmap, CFontPath* outline, bool isSubstituteLookup);
    GlyphEntry GetCachedGlyph(int32_t code);
    // Pointer to the cached entry of code, or null.
    GlyphEntry* FindCachedGlyph(int32_t code);
    bool StoreGlyph(const GlyphEntry& entry);
    void ClearGlyphCache();
    CFontPath* GetGlyphOutline(int32_t code);
    int32_t GetPairKerningPixels(int32_t leftGlyph, int32_t rightGlyph);
    int32_t FindGlyphByName(const std::wstring& name);
    void SetSizeAndResolution(double size, uint32_t dpiX, uint32_t dpiY);
    void ResetStyleMatrix();
    void ApplyStyleTransform();
    void ApplyCombinedTransform();
    void DecideHinting();
    void SetLetterSpacing(double value) { m_dLetterSpacing = value; }
    void SetGlyphIndexMode(int32_t value) { m_bGlyphIndexMode = value; }
    void ReadOs2Defaults();
    void ResetDeviceMatrix();

    // Layouts of a glyph run (each returns 1).
    int32_t LayoutWithBitmaps(CGlyphRun& run);
    int32_t LayoutMetricsOnly(CGlyphRun& run);
    int32_t LayoutSingleGlyph(CGlyphRun& run);

    // Attaches the stream (one reference taken) and the FreeType instance that
    // owns the face (one reference taken).
    void AttachStream(NSFonts::IFontStream* stream);
    void AttachLibrary(NSFonts::CFtLibraryHolder* holder);

    double m_arStyle[6] = {0, 0, 0, 0, 0, 0};
    double m_arDevice[6] = {0, 0, 0, 0, 0, 0};
    double m_dSize = 0;
    uint32_t m_unDpiX = 0, m_unDpiY = 0;
    int32_t m_bItalicEmulation = 0, m_bBoldEmulation = 0;
    double m_dLetterSpacing = 0;
    NSFonts::IFontStream* m_pStream = nullptr;
    int32_t m_lFaceIndex = 0;
    FT_FaceRec_* m_pFace = nullptr;
    double m_dPixelSize = 0;
    int32_t m_nDefaultGlyph = -1;
    int32_t m_nSymbolCharmap = -1;
    int32_t m_bGlyphIndexMode = 0;
    int32_t m_lAscender = 0, m_lDescender = 0, m_lLineSpacing = 0, m_lUnitsPerEm = 0;
    std::vector<GlyphEntry> m_arGlyphs;
    std::vector<uint16_t> m_arIndex;  // 0x110000 slots, 0xFFFF = not cached
    int32_t m_bNeedsCombined = 0;
    CFontManager* m_pManager = nullptr;
    int32_t m_bHintingAllowed = 1;
    std::wstring m_wsFamilyName;
    std::wstring m_wsPath;  // file the face was opened from (set by the manager)
    NSFonts::CFtLibraryHolder* m_pLibrary = nullptr;
};
