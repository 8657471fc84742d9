#include "graphics/fonts/FontManager.h"

#include "graphics/fonts/FreeTypeApi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontList.h"
#include "platform/bedrock/File.h"

namespace
{
    // Family names: "<utf8>" followed by UTF-8 text, else 8-bit text.
    std::wstring WidenFamilyName(const char* name)
    {
        if (!name) return std::wstring();
        size_t len = std::strlen(name);
        if (len > 6 && std::strncmp(name, "<utf8>", 6) == 0)
            return NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(name + 6, static_cast<long>(len - 6));
        return NSFile::CUtf8Converter::GetUnicodeFromCharPtr(name, static_cast<long>(len), false);
    }
}  // namespace

CFontManager::CFontManager()
{
    FT_Library lib = nullptr;
    if (NSFonts::InitFreeType(&lib))
    {
        NSFonts::FreeType().FT_Library_SetLcdFilter(lib, FT_LCD_FILTER_DEFAULT);
        m_pLibrary = lib;
    }
}

CFontManager::~CFontManager()
{
    SetCurrentFont(nullptr);
    if (m_pOwnerCache) m_pOwnerCache->Release();
    if (m_pLibrary) NSFonts::FreeType().FT_Done_FreeType(m_pLibrary);
}

void CFontManager::SetCurrentFont(CFontFile* font)
{
    // The manager holds a reference on its current font, so a cache that
    // evicts or clears it cannot destroy it while it is in use.
    if (font) font->AddRef();
    if (m_pFont) m_pFont->Release();
    m_pFont = font;
}

NSFonts::IApplicationFonts* CFontManager::GetCatalogue() { return m_pCatalogue; }
NSFonts::IFontFile* CFontManager::GetCurrentFont() { return m_pFont; }

void CFontManager::SetLetterSpacing(const double& value)
{
    m_dLetterSpacing = value;
    if (m_pFont) m_pFont->SetLetterSpacing(value);
}

void CFontManager::SetGlyphIndexMode(const int32_t& value)
{
    m_bGlyphIndexMode = value;
    if (m_pFont) m_pFont->SetGlyphIndexMode(value);
}

void CFontManager::SetOwnerCache(NSFonts::IFontsCache* cache)
{
    if (cache == m_pOwnerCache) return;
    if (m_pOwnerCache) m_pOwnerCache->Release();
    m_pOwnerCache = cache;
}

void CFontManager::AdoptFontMetrics()
{
    if (!m_pFont)
    {
        m_lEmSize = m_lAscent = m_lDescent = m_lLineSpacing = 0;
        return;
    }
    m_lEmSize = m_pFont->m_lUnitsPerEm;
    m_lAscent = m_pFont->m_lAscender;
    m_lDescent = m_pFont->m_lDescender;
    m_lLineSpacing = m_pFont->m_lLineSpacing;
    m_pFont->DecideHinting();
}

double CFontManager::ScaleSizeForDpi(const double& size, const double& dpi, const double& loadDpi)
{
    if (dpi == 0 && loadDpi == 0) return size;
    double a = dpi == 0 ? 72 : dpi, b = loadDpi == 0 ? 72 : loadDpi;
    return size * a / b;
}

int32_t CFontManager::LayoutCodesMetrics(const int32_t* codes, const int32_t& count, const float& x, const float& y)
{
    if (!m_pFont) return 0;
    m_oRun.SetCodes(codes, count, x, y);
    return m_pFont->LayoutMetricsOnly(m_oRun);
}

int32_t CFontManager::LayoutTextMetrics(const std::wstring& text, const float& x, const float& y)
{
    if (!m_pFont) return 0;
    m_oRun.SetText(text, x, y);
    return m_pFont->LayoutMetricsOnly(m_oRun);
}

int32_t CFontManager::LayoutCodes(const int32_t* codes, const int32_t& count, const float& x, const float& y)
{
    if (!m_pFont) return 0;
    m_oRun.SetCodes(codes, count, x, y);
    return m_pFont->LayoutWithBitmaps(m_oRun);
}

int32_t CFontManager::LayoutText(const std::wstring& text, const float& x, const float& y)
{
    if (!m_pFont) return 0;
    m_oRun.SetText(text, x, y);
    return m_pFont->LayoutWithBitmaps(m_oRun);
}

int32_t CFontManager::LayoutOneGlyphIndex(int32_t glyph, float x, float y, bool withBitmaps)
{
    if (!m_pFont) return 0;
    m_pFont->SetGlyphIndexMode(1);
    m_oRun.SetSingleCode(glyph, x, y);
    int32_t r = withBitmaps ? m_pFont->LayoutWithBitmaps(m_oRun) : m_pFont->LayoutSingleGlyph(m_oRun);
    m_pFont->SetGlyphIndexMode(0);
    return r;
}

int32_t CFontManager::LayoutGlyphIndex(const int32_t& glyph, const float& x, const float& y)
{
    return LayoutOneGlyphIndex(glyph, x, y, true);
}

int32_t CFontManager::LayoutGlyphIndexChar(const int32_t& glyph, const float& x, const float& y)
{
    return LayoutOneGlyphIndex(glyph, x, y, false);
}

int32_t CFontManager::LayoutChar(const int32_t& code, const float& x, const float& y)
{
    if (!m_pFont) return 0;
    m_oRun.SetSingleCode(code, x, y);
    return m_pFont->LayoutSingleGlyph(m_oRun);
}

NSFonts::CCharMetrics CFontManager::MeasureChar(const int32_t& code)
{
    NSFonts::CCharMetrics r;
    if (!m_pFont) return r;
    GlyphEntry e = m_pFont->GetCachedGlyph(code);
    r.fMinX = e.fMinX;
    r.fMaxX = e.fMaxX;
    r.fMinY = e.fMinY;
    r.fMaxY = e.fMaxY;
    r.fAdvanceX = e.fAdvanceX;
    r.fAdvanceY = e.fAdvanceY;
    return r;
}

NSFonts::CRunBox CFontManager::MeasureGlyphBoxes()
{
    NSFonts::CRunBox r{65535, -65535, 65535, -65535};
    for (int32_t i = 0; i < m_oRun.GetGlyphCount(); ++i)
    {
        float l = 0, t = 0, rt = 0, b = 0;
        m_oRun.GetGlyphBox(l, t, rt, b, i, false);
        r.fLeft = std::min(r.fLeft, l);
        r.fTop = std::min(r.fTop, t);
        r.fRight = std::max(r.fRight, rt);
        r.fBottom = std::max(r.fBottom, b);
    }
    return r;
}

NSFonts::CRunBox CFontManager::MeasureRun()
{
    NSFonts::CRunBox r;
    if (m_oRun.GetGlyphCount() == 0) return r;
    m_oRun.GetRunBox(r.fLeft, r.fTop, r.fRight, r.fBottom);
    return r;
}

int32_t CFontManager::SetDeviceMatrix(const double& m11, const double& m12, const double& m21, const double& m22,
                                      const double& dx, const double& dy)
{
    if (!m_pFont) return 0;
    m_pFont->SetDeviceMatrix(m11, m12, m21, m22, 0, 0);
    m_oRun.SetRunMatrix(static_cast<float>(m11), static_cast<float>(m12), static_cast<float>(m21),
                        static_cast<float>(m22), 0, 0);
    m_oRun.SetRunOrigin(static_cast<float>(dx), static_cast<float>(dy));
    return 1;
}

int32_t CFontManager::SetDeviceMatrixEx(const double& m11, const double& m12, const double& m21, const double& m22,
                                        const double& dx, const double& dy)
{
    return SetDeviceMatrix(m11, m12, m21, m22, dx, dy);
}

int32_t CFontManager::GetRunOutline(NSFonts::ISimpleGraphicsPath* sink)
{
    if (!sink || m_oRun.GetGlyphCount() == 0 || !m_pFont) return 0;
    auto* combined = new CFontPath();
    double dpiX = m_pFont->m_unDpiX ? m_pFont->m_unDpiX : 72, dpiY = m_pFont->m_unDpiY ? m_pFont->m_unDpiY : 72;
    for (int32_t i = 0; i < m_oRun.GetGlyphCount(); ++i)
    {
        PlacedGlyph* g = m_oRun.GetGlyph(i);
        if (g->eState != 0) continue;
        CFontPath* p = m_pFont->GetGlyphOutline(g->lCode);
        p->FlipY();
        p->ScaleToMillimetres(dpiX, dpiY);
        p->Offset(g->fX * 25.4 / dpiX + m_oRun.m_fStartX, g->fY + m_oRun.m_fStartY + 25.4 / dpiY);
        combined->AppendPath(*p);
        p->Release();
    }
    combined->EmitTo(sink);
    combined->Release();
    return 1;
}

CFontFaceRecord* CFontManager::FindFontInfo(CFontRequest& request, const bool& useDictionary)
{
    if (!m_pCatalogue) return nullptr;
    return m_pCatalogue->List().FindBestFont(&request, useDictionary);
}

std::vector<CFontFaceRecord*> CFontManager::ListFontInfosByName(const std::wstring& name)
{
    if (!m_pCatalogue) return {};
    return m_pCatalogue->List().FacesNamed(name);
}

int32_t CFontManager::OpenInCache(NSFonts::IFontsCache* cache, const std::wstring& path, const int32_t& faceIndex,
                                  const double& size, const double& dpiX, const double& dpiY)
{
    NSFonts::CLibrary lib;
    *lib.m_pLibrary = m_pLibrary;
    CFontFile* font = cache->GetOrLoadFont(lib, path, faceIndex, size);
    SetCurrentFont(font);
    if (!font) return 0;
    font->m_pManager = this;
    font->m_wsPath = path;
    font->SetSizeAndResolution(size, static_cast<uint32_t>(dpiX), static_cast<uint32_t>(dpiY));
    m_wsFamilyName.clear();
    if (font->m_pFace)
    {
        font->m_wsFamilyName = WidenFamilyName(font->m_pFace->family_name);
        m_wsFamilyName = font->m_wsFamilyName;
    }
    return 1;
}

int32_t CFontManager::OpenFontFile(const std::wstring& path, const int32_t& faceIndex, const double& size,
                                   const double& dpiX, const double& dpiY)
{
    if (!m_pCatalogue) return 0;
    NSFonts::IFontsCache* cache = m_pOwnerCache ? m_pOwnerCache : m_pCatalogue->GetFontsCache();
    return OpenInCache(cache, path, faceIndex, size, dpiX, dpiY);
}

int32_t CFontManager::OpenFontFileInCache(NSFonts::IFontsCache* cache, const std::wstring& path,
                                          const int32_t& faceIndex, const double& size, const double& dpiX,
                                          const double& dpiY)
{
    if (!cache) return 0;
    return OpenInCache(cache, path, faceIndex, size, dpiX, dpiY);
}

int32_t CFontManager::SelectFontByName(const std::wstring& name, const double& size, const int32_t& style,
                                       const double& dpiX, const double& dpiY)
{
    if (!m_pCatalogue) return 0;
    CFontRequest request;
    request.m_wsName = name;
    if (style & 1) request.m_bBold = 1;
    if (style & 2) request.m_bItalic = 1;
    CFontFaceRecord* record = m_pCatalogue->List().FindBestFont(&request, true);
    if (!record) return 0;
    int32_t r = OpenFontFile(record->m_wsPath, record->m_lIndex, size, dpiX, dpiY);
    if (r && m_pFont)
    {
        m_pFont->SetBoldEmulation((request.m_bBold && *request.m_bBold == 1 && !record->m_bBold) ? 1 : 0);
        m_pFont->SetItalicEmulation((request.m_bItalic && *request.m_bItalic == 1 && !record->m_bItalic) ? 1 : 0);
    }
    return r;
}

void CFontManager::CloseFont()
{
    if (m_pFont) m_pFont->ClearGlyphCache();
    SetCurrentFont(nullptr);
}

std::wstring CFontManager::GetFormatName() { return m_pFont ? m_pFont->GetFormatName() : std::wstring(); }

void CFontManager::SetSubpixelMode(const bool& horizontal, const bool& vertical)
{
    m_lRenderMode = horizontal ? 3 : (vertical ? 4 : 0);
}

int32_t CFontManager::FindGlyphByName(const std::wstring& name) { return m_pFont ? m_pFont->FindGlyphByName(name) : 0; }

void CFontManager::GetVerticalMetrics(double& emSize, double& ascent, double& descent)
{
    emSize = 2048;
    ascent = 0;
    descent = 0;
    if (!m_pFont || !m_pFont->m_pFace) return;
    FT_Face face = m_pFont->m_pFace;
    if (auto* head = static_cast<TT_Header*>(NSFonts::FreeType().FT_Get_Sfnt_Table(face, FT_SFNT_HEAD)))
    {
        emSize = head->Units_Per_EM;
        ascent = head->yMax;
        descent = head->yMin;
    }
    auto* os2 = static_cast<TT_OS2*>(NSFonts::FreeType().FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF)
    {
        ascent = os2->usWinAscent;
        descent = -static_cast<double>(os2->usWinDescent);
    }
}

int32_t CFontManager::GetPairKerning(const int32_t& leftGlyph, const int32_t& rightGlyph)
{
    return m_pFont ? m_pFont->GetPairKerningPixels(leftGlyph, rightGlyph) : 0;
}

int32_t CFontManager::GetUnderlineLine(float& x1, float& y1, float& x2, float& y2, float& thickness)
{
    x1 = y1 = x2 = y2 = thickness = 0;
    if (m_oRun.GetGlyphCount() == 0 || !m_pFont || !m_pFont->m_pFace) return 0;
    double scale = m_pFont->m_dSize / 1000.0 * m_pFont->m_unDpiY / 72.0;
    double offset = m_pFont->m_pFace->underline_position * scale;
    x1 = m_oRun.m_fStartX;
    y1 = static_cast<float>(m_oRun.m_fStartY - offset);
    x2 = m_oRun.m_fEndX;
    y2 = static_cast<float>(m_oRun.m_fEndY - offset);
    m_oRun.TransformPoint(x1, y1);
    m_oRun.TransformPoint(x2, y2);
    thickness = static_cast<float>(m_pFont->m_pFace->underline_thickness * scale);
    return 1;
}

GlyphEntry CFontManager::GetGlyphEntry(const int32_t& code)
{
    return m_pFont ? m_pFont->GetCachedGlyph(code) : GlyphEntry();
}

int32_t CFontManager::NextPlacedGlyph(PlacedGlyph*& glyph, float& x, float& y)
{
    if (!m_oRun.NextGlyph(glyph)) return 0;
    if (glyph->eState == 0)
    {
        x = glyph->fX + m_oRun.m_fStartX + glyph->oBitmap.nLeft;
        y = glyph->fY + m_oRun.m_fStartY - glyph->oBitmap.nTop;
    }
    else
    {
        x = glyph->fX + m_oRun.m_fStartX;
        y = glyph->fY + m_oRun.m_fStartY;
    }
    return 1;
}

CFontFile* CFontManager::LoadFallbackFont(CFontFile* font, int32_t code)
{
    if (!m_pCatalogue || !font) return nullptr;
    std::wstring name = m_pCatalogue->RangeFontName(code);
    if (name.empty()) return nullptr;
    // Selecting the face that lacks the code again would change its emulation
    // (and clear the glyph cache it is laying out from) for nothing.
    {
        CFontRequest request;
        request.m_wsName = name;
        if (font->m_bBoldEmulation || font->HasBoldStyle()) request.m_bBold = 1;
        if (font->m_bItalicEmulation || font->HasItalicStyle()) request.m_bItalic = 1;
        CFontFaceRecord* record = m_pCatalogue->List().FindBestFont(&request, true);
        if (!record || (record->m_wsPath == font->m_wsPath && record->m_lIndex == font->m_lFaceIndex)) return nullptr;
    }
    CFontFile* aside = m_pFont;
    if (aside) aside->AddRef();  // keeps the set-aside font alive meanwhile
    SetCurrentFont(nullptr);
    std::wstring family = m_wsFamilyName;
    int32_t style = 0;
    if (font->m_bBoldEmulation || font->HasBoldStyle()) style |= 1;
    if (font->m_bItalicEmulation || font->HasItalicStyle()) style |= 2;
    (void)SelectFontByName(name, font->m_dSize, style, font->m_unDpiX, font->m_unDpiY);  // null when nothing opens
    CFontFile* result = m_pFont;
    SetCurrentFont(aside);
    if (aside) aside->Release();
    if (result == font) result = nullptr;  // the same face cannot cover what it lacks
    if (result)
    {
        m_wsFamilyName = family;
        for (int i = 0; i < 6; ++i)
            result->m_arDevice[i] = font->m_arDevice[i];
        result->ApplyCombinedTransform();
    }
    return result;
}
