#pragma once
// Computed glyphs and the glyph run that a font manager lays out.
#include <cstdint>
#include <string>
#include <vector>

class CFontFile;

// 8-bit coverage bitmap of one glyph. Buffers belong to the font's glyph
// cache while owns-data is 0.
struct GlyphBitmap
{
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nWidth = 0;  // bytes per row
    int32_t nRows = 0;
    bool bCoverage8 = false;
    uint8_t* pData = nullptr;
    int32_t bOwnsData = 1;
};

// One computed glyph of a font.
struct GlyphEntry
{
    int32_t lCode = 0;
    int32_t eState = 2;  // 0 found, 1 default glyph, 2 absent
    int32_t nCharmap = 0;
    uint16_t usGlyphIndex = 0xFFFF;
    float fAdvanceX = 0, fAdvanceY = 0;
    float fMinX = 0, fMaxX = 0, fMinY = 0, fMaxY = 0;
    float fWidth = 0, fHeight = 0, fHoriBearingX = 0, fHoriBearingY = 0, fHoriAdvance = 0, fVertBearingX = 0,
          fVertBearingY = 0, fVertAdvance = 0;
    bool bHasBitmap = false;
    GlyphBitmap oBitmap;
};

// One glyph of a laid-out run.
struct PlacedGlyph
{
    int32_t lCode = 0;
    float fX = 0, fY = 0;
    float fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;
    float fWidth = 0, fHeight = 0, fHoriBearingX = 0, fHoriBearingY = 0, fHoriAdvance = 0, fVertBearingX = 0,
          fVertBearingY = 0, fVertAdvance = 0;
    int32_t eState = 0;
    bool bHasBitmap = false;
    GlyphBitmap oBitmap;
};

class CGlyphRun
{
public:
    CGlyphRun() = default;
    ~CGlyphRun();
    CGlyphRun(const CGlyphRun&) = delete;
    CGlyphRun& operator=(const CGlyphRun&) = delete;

    void SetText(const std::wstring& text, float x, float y);
    void SetCodes(const int32_t* codes, const int32_t& count, float x, float y);
    static void InitRunFromText(CGlyphRun& run, const std::wstring& text, float x, float y);
    void SetSingleCode(const int32_t& code, float x, float y);
    void SetRunMatrix(float a, float b, float c, float d, float dx, float dy);
    void ResetRunMatrix();
    void SetRunOrigin(float x, float y);
    void TransformPoint(float& x, float& y) const;

    int32_t GetGlyphCount() const { return m_nCount; }
    PlacedGlyph* GetGlyph(int32_t i);
    void SetGlyphPosition(int32_t i, float x, float y);
    void SetGlyphBox(int32_t i, float left, float top, float right, float bottom);
    void SetGlyphState(int32_t i, int32_t state);
    bool NextGlyph(PlacedGlyph*& glyph);
    void GetRunBox(float& left, float& top, float& right, float& bottom) const;
    void GetGlyphBox(float& left, float& top, float& right, float& bottom, int32_t index, bool untransformed);

    float m_fOriginX = 0, m_fOriginY = 0;
    float m_fStartX = 0, m_fStartY = 0;
    float m_fEndX = 0, m_fEndY = 0;
    double m_dM11 = 1, m_dM12 = 0, m_dM21 = 0, m_dM22 = 1, m_dDx = 0, m_dDy = 0;
    double m_dInvDet = 1;
    std::vector<PlacedGlyph> m_arGlyphs;
    int32_t m_nCount = 0;
    int32_t m_nCursor = -1;

private:
    void FreeGlyphs();
    bool IsIdentity() const;
};
