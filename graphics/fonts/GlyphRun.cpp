#include "graphics/fonts/GlyphRun.h"

#include <algorithm>

CGlyphRun::~CGlyphRun() { FreeGlyphs(); }

void CGlyphRun::FreeGlyphs()
{
    for (PlacedGlyph& g : m_arGlyphs)
    {
        if (g.oBitmap.bOwnsData && g.oBitmap.pData) delete[] g.oBitmap.pData;
        g.oBitmap.pData = nullptr;
    }
    m_arGlyphs.clear();
    m_nCount = 0;
}

static std::vector<int32_t> DecodeUtf16Units(const std::wstring& text)
{
    // Text arrives as wide characters; a 32-bit wchar_t above 0xFFFF is a whole
    // code point already. Surrogate units (as UTF-16 text stored unit by unit)
    // combine with the unit that follows them.
    std::vector<int32_t> codes;
    codes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t unit = static_cast<uint32_t>(text[i]);
        if (unit >= 0xD800 && unit <= 0xDFFF && i + 1 < text.size())
        {
            uint32_t next = static_cast<uint32_t>(text[i + 1]);
            codes.push_back(static_cast<int32_t>((((unit << 10) & 0xFFFFF) | (next & 0x3FF)) + 0x10000));
            ++i;
        }
        else
        {
            codes.push_back(static_cast<int32_t>(unit));
        }
    }
    return codes;
}

void CGlyphRun::SetText(const std::wstring& text, float x, float y)
{
    std::vector<int32_t> codes = DecodeUtf16Units(text);
    int32_t count = static_cast<int32_t>(codes.size());
    SetCodes(codes.data(), count, x, y);
}

void CGlyphRun::SetCodes(const int32_t* codes, const int32_t& count, float x, float y)
{
    m_fStartX = x + m_fOriginX;
    m_fStartY = y + m_fOriginY;
    FreeGlyphs();
    m_nCursor = 0;
    if (!codes || count <= 0) return;
    m_arGlyphs.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        m_arGlyphs[static_cast<size_t>(i)].lCode = codes[i];
    m_nCount = count;
}

void CGlyphRun::InitRunFromText(CGlyphRun& run, const std::wstring& text, float x, float y)
{
    run.ResetRunMatrix();
    run.m_fOriginX = run.m_fOriginY = 0;
    run.SetText(text, x, y);
    run.m_fStartX = x;
    run.m_fStartY = y;
}

void CGlyphRun::SetSingleCode(const int32_t& code, float x, float y)
{
    m_fStartX = x + m_fOriginX;
    m_fStartY = y + m_fOriginY;
    if (m_arGlyphs.empty())
    {
        m_arGlyphs.resize(1);
    }
    else
    {
        for (size_t i = 1; i < m_arGlyphs.size(); ++i)
            if (m_arGlyphs[i].oBitmap.bOwnsData && m_arGlyphs[i].oBitmap.pData) delete[] m_arGlyphs[i].oBitmap.pData;
        m_arGlyphs.resize(1);
    }
    PlacedGlyph& g = m_arGlyphs[0];
    if (g.oBitmap.bOwnsData && g.oBitmap.pData) delete[] g.oBitmap.pData;
    g = PlacedGlyph();
    g.lCode = code;
    g.bHasBitmap = false;
    m_nCount = 1;
    m_nCursor = 0;
}

void CGlyphRun::SetRunMatrix(float a, float b, float c, float d, float dx, float dy)
{
    m_dM11 = a;
    m_dM12 = b;
    m_dM21 = c;
    m_dM22 = d;
    m_dDx = dx;
    m_dDy = dy;
    double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    if (det >= 0 && det < 0.001)
        det = 0.001;
    else if (det < 0 && det > -0.001)
        det = -0.001;
    m_dInvDet = 1.0 / det;
}

void CGlyphRun::ResetRunMatrix()
{
    m_dM11 = 1;
    m_dM12 = 0;
    m_dM21 = 0;
    m_dM22 = 1;
    m_dDx = 0;
    m_dDy = 0;
    m_dInvDet = 1;
}

void CGlyphRun::SetRunOrigin(float x, float y)
{
    m_fOriginX = static_cast<float>((x * m_dM22 - y * m_dM21) * m_dInvDet);
    m_fOriginY = static_cast<float>((y * m_dM11 - x * m_dM12) * m_dInvDet);
}

void CGlyphRun::TransformPoint(float& x, float& y) const
{
    double nx = x * m_dM11 + y * m_dM21 + m_dDx;
    double ny = x * m_dM12 + y * m_dM22 + m_dDy;
    x = static_cast<float>(nx);
    y = static_cast<float>(ny);
}

PlacedGlyph* CGlyphRun::GetGlyph(int32_t i)
{
    if (m_nCount <= 0) return nullptr;
    i = std::clamp(i, 0, m_nCount - 1);
    return &m_arGlyphs[static_cast<size_t>(i)];
}

void CGlyphRun::SetGlyphPosition(int32_t i, float x, float y)
{
    if (PlacedGlyph* g = GetGlyph(i))
    {
        g->fX = x;
        g->fY = y;
    }
}

void CGlyphRun::SetGlyphBox(int32_t i, float left, float top, float right, float bottom)
{
    if (PlacedGlyph* g = GetGlyph(i))
    {
        g->fLeft = left;
        g->fTop = top;
        g->fRight = right;
        g->fBottom = bottom;
    }
}

void CGlyphRun::SetGlyphState(int32_t i, int32_t state)
{
    if (PlacedGlyph* g = GetGlyph(i)) g->eState = state;
}

bool CGlyphRun::NextGlyph(PlacedGlyph*& glyph)
{
    if (m_nCursor >= 0 && m_nCursor < m_nCount)
    {
        glyph = &m_arGlyphs[static_cast<size_t>(m_nCursor++)];
        return true;
    }
    glyph = nullptr;
    return false;
}

bool CGlyphRun::IsIdentity() const
{
    return m_dM11 == 1 && m_dM12 == 0 && m_dM21 == 0 && m_dM22 == 1 && m_dDx == 0 && m_dDy == 0;
}

void CGlyphRun::GetRunBox(float& left, float& top, float& right, float& bottom) const
{
    double low = 0, high = 0;
    for (int32_t i = 0; i < m_nCount; ++i)
    {
        const PlacedGlyph& g = m_arGlyphs[static_cast<size_t>(i)];
        low = std::max(low, static_cast<double>(-g.fBottom));
        high = std::min(high, static_cast<double>(-g.fTop));
    }
    double xLow = 0, xHigh = 0;
    if (!IsIdentity())
    {
        xLow = std::min(high * m_dM21, low * m_dM21);
        xHigh = std::max(high * m_dM21, low * m_dM21);
        double h = high * m_dM22, l = low * m_dM22;
        high = std::min(h, l);
        low = std::max(h, l);
    }
    left =
        static_cast<float>(std::min({m_fStartX + xLow, static_cast<double>(m_fStartX), static_cast<double>(m_fEndX)}));
    right =
        static_cast<float>(std::max({m_fStartX + xHigh, static_cast<double>(m_fStartX), static_cast<double>(m_fEndX)}));
    top =
        static_cast<float>(std::min({m_fStartY + high, static_cast<double>(m_fStartY), static_cast<double>(m_fEndY)}));
    bottom =
        static_cast<float>(std::max({m_fStartY + low, static_cast<double>(m_fStartY), static_cast<double>(m_fEndY)}));
}

void CGlyphRun::GetGlyphBox(float& left, float& top, float& right, float& bottom, int32_t index, bool untransformed)
{
    if (m_nCount <= 0) return;
    if (index == -1)
    {
        if (m_nCursor < 1 || m_nCursor > m_nCount) return;
        index = m_nCursor - 1;
    }
    else
    {
        index = std::clamp(index, 0, m_nCount - 1);
    }
    const PlacedGlyph& g = m_arGlyphs[static_cast<size_t>(index)];
    double x0 = g.fLeft, x1 = g.fRight, y0 = -g.fTop, y1 = -g.fBottom;
    if (!untransformed && !IsIdentity())
    {
        double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (int k = 0; k < 4; ++k)
        {
            double tx = xs[k] * m_dM11 + ys[k] * m_dM21, ty = xs[k] * m_dM12 + ys[k] * m_dM22;
            if (k == 0)
            {
                minX = maxX = tx;
                minY = maxY = ty;
            }
            minX = std::min(minX, tx);
            maxX = std::max(maxX, tx);
            minY = std::min(minY, ty);
            maxY = std::max(maxY, ty);
        }
        x0 = minX;
        x1 = maxX;
        y0 = minY;
        y1 = maxY;
    }
    double ox = g.fX + m_fStartX, oy = g.fY + m_fStartY;
    left = static_cast<float>(x0 + ox);
    right = static_cast<float>(x1 + ox);
    top = static_cast<float>(y0 + oy);
    bottom = static_cast<float>(y1 + oy);
}
