#include "graphics/fonts/FontFile.h"

#include "graphics/fonts/FreeTypeApi.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/FontStreams.h"
#include "platform/bedrock/File.h"

namespace
{
    constexpr double kItalicSlant = 0.3090169943749;
    constexpr int32_t kLoadHinted = 0xA008;
    constexpr int32_t kLoadUnhinted = 0xA00A;
    // Largest glyph bitmap rendered (pixels): 4096 x 4096. A larger glyph comes
    // only from an absurd font size or transform; rendering it would take seconds
    // and gigabytes, so it gets no bitmap (and draws nothing).
    constexpr int64_t kMaxGlyphBitmapPixels = int64_t(1) << 24;

    FT_Fixed ToFixed(double v) { return static_cast<FT_Fixed>(v * 65536.0); }

    // Sets the linear part of a style matrix (a, b, c, d) as the face's transform.
    void SetStyleTransform(FT_Face face, const double* style)
    {
        FT_Matrix m;
        m.xx = ToFixed(style[0]);
        m.xy = ToFixed(style[2]);
        m.yx = ToFixed(style[1]);
        m.yy = ToFixed(style[3]);
        NSFonts::FreeType().FT_Set_Transform(face, &m, nullptr);
    }

    // Outline decomposition into a CFontPath: coordinates divided by 64.
    struct OutlineSink
    {
        CFontPath* path;
        bool open = false;
    };
    int OnMoveTo(const FT_Vector* to, void* user)
    {
        auto* s = static_cast<OutlineSink*>(user);
        if (s->open) s->path->CloseSubpath();
        s->path->MoveTo(to->x / 64.0, to->y / 64.0);
        s->open = false;
        return 0;
    }
    int OnLineTo(const FT_Vector* to, void* user)
    {
        auto* s = static_cast<OutlineSink*>(user);
        s->path->LineTo(to->x / 64.0, to->y / 64.0);
        s->open = true;
        return 0;
    }
    int OnConicTo(const FT_Vector* c, const FT_Vector* to, void* user)
    {
        auto* s = static_cast<OutlineSink*>(user);
        double x0, y0;
        if (!s->path->GetCurrentPoint(x0, y0)) return 0;
        double cx = c->x / 64.0, cy = c->y / 64.0, px = to->x / 64.0, py = to->y / 64.0;
        s->path->CurveTo((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (2 * cx + px) / 3, (2 * cy + py) / 3, px, py);
        s->open = true;
        return 0;
    }
    int OnCubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto* s = static_cast<OutlineSink*>(user);
        s->path->CurveTo(c1->x / 64.0, c1->y / 64.0, c2->x / 64.0, c2->y / 64.0, to->x / 64.0, to->y / 64.0);
        s->open = true;
        return 0;
    }
}  // namespace

// ---------------------------------------------------------------- CFontPath

void CFontPath::Append(double x, double y, uint8_t flags)
{
    if (m_arFlags.size() == m_arFlags.capacity())
    {
        size_t cap = std::max<size_t>(32, m_arFlags.capacity() * 2);
        m_arFlags.reserve(cap);
        m_arPoints.reserve(cap * 2);
    }
    m_arPoints.push_back(x);
    m_arPoints.push_back(y);
    m_arFlags.push_back(flags);
    ++m_nPoints;
}

int32_t CFontPath::MoveTo(double x, double y)
{
    if (m_nPoints - m_nSubpathStart == 1) return -1;
    m_nSubpathStart = m_nPoints;
    Append(x, y, FlagFirst | FlagLast);
    return 0;
}

int32_t CFontPath::LineTo(double x, double y)
{
    if (m_nPoints - m_nSubpathStart <= 0) return -1;
    m_arFlags[static_cast<size_t>(m_nPoints - 1)] &= static_cast<uint8_t>(~FlagLast);
    Append(x, y, FlagLast);
    return 0;
}

int32_t CFontPath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (m_nPoints - m_nSubpathStart <= 0) return -1;
    m_arFlags[static_cast<size_t>(m_nPoints - 1)] &= static_cast<uint8_t>(~FlagLast);
    Append(x1, y1, FlagCurve);
    Append(x2, y2, FlagCurve);
    Append(x3, y3, FlagCurve | FlagLast);
    return 0;
}

int32_t CFontPath::CloseSubpath()
{
    int32_t n = m_nPoints - m_nSubpathStart;
    if (n <= 0) return -1;
    size_t first = static_cast<size_t>(m_nSubpathStart), last = static_cast<size_t>(m_nPoints - 1);
    if (n == 1 || m_arPoints[first * 2] != m_arPoints[last * 2] ||
        m_arPoints[first * 2 + 1] != m_arPoints[last * 2 + 1])
        LineTo(m_arPoints[first * 2], m_arPoints[first * 2 + 1]);
    m_arFlags[first] |= FlagClosed;
    m_arFlags[static_cast<size_t>(m_nPoints - 1)] |= FlagClosed;
    m_nSubpathStart = m_nPoints;
    return 0;
}

bool CFontPath::GetCurrentPoint(double& x, double& y) const
{
    if (m_nPoints - m_nSubpathStart <= 0) return false;
    x = m_arPoints[static_cast<size_t>(m_nPoints - 1) * 2];
    y = m_arPoints[static_cast<size_t>(m_nPoints - 1) * 2 + 1];
    return true;
}

void CFontPath::AppendPath(const CFontPath& other)
{
    int32_t before = m_nPoints;
    for (int32_t i = 0; i < other.m_nPoints; ++i)
        Append(other.m_arPoints[static_cast<size_t>(i) * 2], other.m_arPoints[static_cast<size_t>(i) * 2 + 1],
               other.m_arFlags[static_cast<size_t>(i)]);
    m_nSubpathStart = other.m_nSubpathStart + before;
}

void CFontPath::Offset(double dx, double dy)
{
    for (int32_t i = 0; i < m_nPoints; ++i)
    {
        m_arPoints[static_cast<size_t>(i) * 2] += dx;
        m_arPoints[static_cast<size_t>(i) * 2 + 1] += dy;
    }
}

void CFontPath::FlipY()
{
    for (int32_t i = 0; i < m_nPoints; ++i)
        m_arPoints[static_cast<size_t>(i) * 2 + 1] *= -1;
}

void CFontPath::ScaleToMillimetres(double dpiX, double dpiY)
{
    for (int32_t i = 0; i < m_nPoints; ++i)
    {
        m_arPoints[static_cast<size_t>(i) * 2] *= 25.4 / dpiX;
        m_arPoints[static_cast<size_t>(i) * 2 + 1] *= 25.4 / dpiY;
    }
}

int32_t CFontPath::EmitTo(NSFonts::ISimpleGraphicsPath* sink)
{
    if (!sink) return 0;
    for (int32_t i = 0; i < m_nPoints; ++i)
    {
        const double* p = &m_arPoints[static_cast<size_t>(i) * 2];
        uint8_t f = m_arFlags[static_cast<size_t>(i)];
        uint8_t lastFlags = f;
        if (f & FlagFirst)
        {
            sink->_MoveTo(p[0], p[1]);
        }
        else if ((f & FlagCurve) && i + 2 < m_nPoints)
        {
            sink->_CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
            i += 2;
            lastFlags = m_arFlags[static_cast<size_t>(i)];
        }
        else
        {
            sink->_LineTo(p[0], p[1]);
        }
        if ((lastFlags & FlagLast) && (lastFlags & FlagClosed)) sink->_Close();
    }
    return 1;
}

// ---------------------------------------------------------------- CFontFile

CFontFile::CFontFile() {}

CFontFile::~CFontFile()
{
    ClearGlyphCache();
    if (m_pStream) m_pStream->Release();
    // A face opened through a shared FreeType instance is closed here; faces
    // of an outside instance close with that instance.
    if (m_pLibrary)
    {
        if (m_pFace) NSFonts::FreeType().FT_Done_Face(m_pFace);
        m_pLibrary->Release();
    }
}

void CFontFile::AttachStream(NSFonts::IFontStream* stream) { NSBase::ReplaceRef(m_pStream, stream); }

void CFontFile::AttachLibrary(NSFonts::CFtLibraryHolder* holder) { NSBase::ReplaceRef(m_pLibrary, holder); }

static TT_OS2* Os2(FT_Face face)
{
    if (!face) return nullptr;
    auto* os2 = static_cast<TT_OS2*>(NSFonts::FreeType().FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version == 0xFFFF) return nullptr;
    return os2;
}

std::string CFontFile::GetFaceStyleName()
{
    return (m_pFace && m_pFace->style_name) ? std::string(m_pFace->style_name) : std::string();
}

void CFontFile::ReadPanose(uint8_t* panose10)
{
    if (!panose10) return;
    std::memset(panose10, 0, 10);
    if (TT_OS2* os2 = Os2(m_pFace)) std::memcpy(panose10, os2->panose, 10);
}

bool CFontFile::IsMonospaced() { return m_pFace && (m_pFace->face_flags & FT_FACE_FLAG_FIXED_WIDTH); }

std::wstring CFontFile::GetFormatName()
{
    if (!m_pFace) return std::wstring();
    const char* name = NSFonts::FreeType().FT_Get_Font_Format(m_pFace);
    return name ? NSFile::CUtf8Converter::GetUnicodeFromCharPtr(name, static_cast<long>(std::strlen(name)), false)
                : std::wstring();
}

bool CFontFile::HasItalicStyle() { return m_pFace && (m_pFace->style_flags & FT_STYLE_FLAG_ITALIC); }

bool CFontFile::HasBoldStyle()
{
    if (!m_pFace) return false;
    if (TT_OS2* os2 = Os2(m_pFace))
        if (os2->usWeightClass > 799) return true;
    return (m_pFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

void CFontFile::SetItalicEmulation(const int32_t& value)
{
    if (value == m_bItalicEmulation) return;
    ClearGlyphCache();
    m_bItalicEmulation = value;
    ResetStyleMatrix();
}

void CFontFile::SetBoldEmulation(const int32_t& value)
{
    if (value == m_bBoldEmulation) return;
    ClearGlyphCache();
    m_bBoldEmulation = value;
}

bool CFontFile::HasSymbolEncoding(bool checkCodePages)
{
    if (!m_pFace) return false;
    if (m_nSymbolCharmap != -1) return true;
    if (checkCodePages)
        if (TT_OS2* os2 = Os2(m_pFace)) return (os2->ulCodePageRange1 & 0xF0000000u) == 0;
    return false;
}

int32_t CFontFile::TestOs2RangeBit(uint32_t bit, uint32_t kind)
{
    TT_OS2* os2 = Os2(m_pFace);
    if (!os2) return -1;
    if (bit > 31) return 0;
    uint32_t mask = 1u << bit;
    switch (kind)
    {
        case 0: return (os2->ulUnicodeRange1 & mask) ? 1 : 0;
        case 1: return (os2->ulUnicodeRange2 & mask) ? 1 : 0;
        case 2: return (os2->ulUnicodeRange3 & mask) ? 1 : 0;
        case 3: return (os2->ulUnicodeRange4 & mask) ? 1 : 0;
        case 5: return (os2->ulCodePageRange2 & mask) ? 1 : 0;
        case 4:
        {
            if (os2->ulCodePageRange1 & mask) return 1;
            int encoding = -1;
            switch (bit)
            {
                case 17: encoding = 2; break;
                case 18: encoding = 3; break;
                case 19: encoding = 5; break;
                case 20: encoding = 4; break;
                case 21: encoding = 6; break;
                case 31: encoding = 0; break;
                default: return 0;
            }
            for (int i = 0; i < m_pFace->num_charmaps; ++i)
                if (m_pFace->charmaps[i]->platform_id == 3 && m_pFace->charmaps[i]->encoding_id == encoding) return 1;
            return 0;
        }
        default: return 0;
    }
}

void CFontFile::ApplyStyleTransform()
{
    if (!m_pFace) return;
    if (m_pFace->units_per_EM == 0)
    {
        m_pFace->units_per_EM = 2048;
        m_lUnitsPerEm = 2048;
    }
    SetStyleTransform(m_pFace, m_arStyle);
}

void CFontFile::ResetStyleMatrix()
{
    m_arStyle[0] = 1;
    m_arStyle[1] = 0;
    m_arStyle[2] = m_bItalicEmulation ? kItalicSlant : 0;
    m_arStyle[3] = 1;
    m_arStyle[4] = 0;
    m_arStyle[5] = 0;
    ApplyStyleTransform();
}

void CFontFile::SetStyleMatrix(double a, double b, double c, double d, double e, double f)
{
    m_arStyle[0] = a;
    m_arStyle[1] = b;
    m_arStyle[2] = c;
    m_arStyle[3] = d;
    m_arStyle[4] = e;
    m_arStyle[5] = f;
    if (m_bItalicEmulation)
    {
        m_arStyle[2] = a * kItalicSlant + c;
        m_arStyle[3] = b * kItalicSlant + d;
    }
    ClearGlyphCache();
}

bool CFontFile::SetDeviceMatrix(double a, double b, double c, double d, double e, double f)
{
    double v[6] = {a, -b, -c, d, e, f};
    bool same = true, linearSame = true;
    for (int i = 0; i < 6; ++i)
        if (v[i] != m_arDevice[i])
        {
            same = false;
            if (i < 4) linearSame = false;
        }
    if (same) return false;
    for (int i = 0; i < 6; ++i)
        m_arDevice[i] = v[i];
    if (!linearSame) ClearGlyphCache();
    RefreshTransform();
    return true;
}

void CFontFile::RefreshTransform()
{
    if (m_arDevice[0] == 1 && m_arDevice[1] == 0 && m_arDevice[2] == 0 && m_arDevice[3] == 1)
    {
        m_bNeedsCombined = 0;
        if (!m_pFace) return;
        SetStyleTransform(m_pFace, m_arStyle);
    }
    else
    {
        m_bNeedsCombined = 1;
    }
}

void CFontFile::ApplyCombinedTransform()
{
    if (!m_pFace) return;
    const double* S = m_arStyle;
    const double* D = m_arDevice;
    FT_Matrix m;
    m.xx = ToFixed(S[0] * D[0] + S[1] * D[2]);
    m.xy = ToFixed(S[2] * D[0] + S[3] * D[2]);
    m.yx = ToFixed(S[0] * D[1] + S[1] * D[3]);
    m.yy = ToFixed(S[2] * D[1] + S[3] * D[3]);
    NSFonts::FreeType().FT_Set_Transform(m_pFace, &m, nullptr);
}

void CFontFile::ResetDeviceMatrix()
{
    m_arDevice[0] = 1;
    m_arDevice[1] = 0;
    m_arDevice[2] = 0;
    m_arDevice[3] = 1;
    m_arDevice[4] = 0;
    m_arDevice[5] = 0;
    RefreshTransform();
}

void CFontFile::ReadOs2Defaults()
{
    m_nDefaultGlyph = -1;
    m_nSymbolCharmap = -1;
    TT_OS2* os2 = Os2(m_pFace);
    if (!os2) return;
    m_nDefaultGlyph = os2->usDefaultChar;
    if ((os2->ulCodePageRange1 & 0x80000000u) || (os2->ulCodePageRange1 == 0 && os2->ulCodePageRange2 == 0))
    {
        for (int i = 0; i < m_pFace->num_charmaps; ++i)
            if (m_pFace->charmaps[i]->platform_id == 3 && m_pFace->charmaps[i]->encoding_id == 0)
            {
                m_nSymbolCharmap = i;
                break;
            }
    }
}

void CFontFile::DecideHinting()
{
    m_bHintingAllowed = 1;
    if (!m_pFace) return;
    // Faces served by the TrueType driver are hinted; every other format is not.
    const char* format = NSFonts::FreeType().FT_Get_Font_Format(m_pFace);
    if (format && std::strcmp(format, "TrueType") != 0) m_bHintingAllowed = 0;
    if (m_wsFamilyName == L"MS Mincho" || m_wsFamilyName == L"Castellar") m_bHintingAllowed = 0;
}

void CFontFile::SetSizeAndResolution(double size, uint32_t dpiX, uint32_t dpiY)
{
    double ratio = m_dSize != 0 ? size / m_dSize : 0;
    bool sizeSame = ratio >= 0.999 && ratio <= 1.001;
    if (sizeSame && dpiX == m_unDpiX && dpiY == m_unDpiY) return;
    m_unDpiX = dpiX;
    m_unDpiY = dpiY;
    if (!sizeSame)
    {
        m_dSize = size;
        ApplyStyleTransform();
    }
    m_dPixelSize = dpiX / 72.0 * m_dSize;
    if (m_pFace) NSFonts::FreeType().FT_Set_Char_Size(m_pFace, 0, static_cast<FT_F26Dot6>(m_dSize * 64), dpiX, dpiY);
    ClearGlyphCache();
}

int32_t CFontFile::MapCodeToGlyph(uint32_t code, int32_t& charmapIndex)
{
    charmapIndex = -1;
    if (!m_pFace) return 0;
    if (m_bGlyphIndexMode || m_pFace->num_charmaps == 0) return static_cast<int32_t>(code);
    int32_t kept = 0;
    for (int i = 0; i < m_pFace->num_charmaps; ++i)
    {
        FT_CharMap cm = m_pFace->charmaps[i];
        if (NSFonts::FreeType().FT_Set_Charmap(m_pFace, cm) != 0) continue;
        if (cm->encoding == FT_ENCODING_UNICODE)
        {
            FT_UInt g = NSFonts::FreeType().FT_Get_Char_Index(m_pFace, code);
            if (g != 0)
            {
                charmapIndex = i;
                return static_cast<int32_t>(g);
            }
        }
        else if (cm->encoding == FT_ENCODING_NONE || cm->encoding == FT_ENCODING_MS_SYMBOL ||
                 cm->encoding == FT_ENCODING_APPLE_ROMAN)
        {
            FT_UInt g = NSFonts::FreeType().FT_Get_Char_Index(m_pFace, code);
            if (g != 0)
            {
                kept = static_cast<int32_t>(g);
                charmapIndex = i;
            }
        }
    }
    return kept;
}

int32_t CFontFile::LookupGlyphIndex(int32_t code)
{
    if (m_bGlyphIndexMode) return code;
    int32_t cm = -1;
    int32_t g = MapCodeToGlyph(static_cast<uint32_t>(code), cm);
    if (g <= 0 && m_nSymbolCharmap != -1 && code < 0xF000) g = MapCodeToGlyph(static_cast<uint32_t>(code + 0xF000), cm);
    return g;
}

double CFontFile::GetGlyphAdvance(int32_t glyphIndex)
{
    if (!m_pFace || m_lUnitsPerEm == 0) return 0;
    if (NSFonts::FreeType().FT_Load_Glyph(m_pFace, static_cast<FT_UInt>(glyphIndex), kLoadUnhinted) != 0) return 0;
    FT_Glyph glyph = nullptr;
    if (NSFonts::FreeType().FT_Get_Glyph(m_pFace->glyph, &glyph) != 0) return 0;
    double adv = static_cast<double>(m_pFace->glyph->linearHoriAdvance) * m_dPixelSize / m_lUnitsPerEm;
    NSFonts::FreeType().FT_Done_Glyph(glyph);
    return adv;
}

GlyphEntry CFontFile::ComputeGlyph(int32_t code, bool wantBitmap, CFontPath* outline, bool isSubstituteLookup)
{
    GlyphEntry e;
    e.lCode = code;
    e.eState = 2;
    e.nCharmap = 0;
    e.usGlyphIndex = 0xFFFF;
    if (!m_pFace) return e;

    int32_t charmap = 0;
    int32_t glyph = 0;
    if (m_bGlyphIndexMode)
    {
        glyph = code;
    }
    else
    {
        glyph = MapCodeToGlyph(static_cast<uint32_t>(code), charmap);
        if (glyph <= 0 && m_nSymbolCharmap != -1 && code < 0xF000)
            glyph = MapCodeToGlyph(static_cast<uint32_t>(code + 0xF000), charmap);
    }
    if (glyph > 0)
    {
        e.eState = 0;
    }
    else
    {
        if (isSubstituteLookup) return e;
        if (!m_bGlyphIndexMode && m_pManager)
        {
            if (CFontFile* fallback = m_pManager->LoadFallbackFont(this, code))
            {
                GlyphEntry fe = fallback->ComputeGlyph(code, wantBitmap, outline, true);
                if (fe.eState == 0) return fe;
                if (fe.oBitmap.pData) delete[] fe.oBitmap.pData;
            }
        }
        if (m_nDefaultGlyph == -1)
        {
            float half = m_pFace->size ? static_cast<float>((m_pFace->size->metrics.max_advance >> 6) * 0.5) : 0.f;
            e.fAdvanceX = half;
            e.fAdvanceY = half;
            return e;
        }
        glyph = m_nDefaultGlyph;
        e.eState = 1;
    }
    e.nCharmap = charmap;
    e.usGlyphIndex = static_cast<uint16_t>(glyph);

    if (m_bNeedsCombined) ApplyCombinedTransform();

    int32_t loadFlags = m_bHintingAllowed ? (m_pManager ? m_pManager->GetLoadFlags() : kLoadHinted) : kLoadUnhinted;
    FT_Error err = NSFonts::FreeType().FT_Load_Glyph(m_pFace, static_cast<FT_UInt>(glyph), loadFlags);
    if (err != 0)
    {
        if (m_bHintingAllowed && err >= 0x11 && err <= 0x27 &&
            NSFonts::FreeType().FT_Load_Glyph(m_pFace, static_cast<FT_UInt>(glyph), kLoadUnhinted) == 0)
        {
            m_bHintingAllowed = 0;
        }
        else
        {
            return e;
        }
    }
    FT_Glyph copy = nullptr;
    if (NSFonts::FreeType().FT_Get_Glyph(m_pFace->glyph, &copy) != 0) return e;

    if (outline)
    {
        if (copy->format == FT_GLYPH_FORMAT_OUTLINE)
        {
            FT_Outline_Funcs funcs{};
            funcs.move_to = OnMoveTo;
            funcs.line_to = OnLineTo;
            funcs.conic_to = OnConicTo;
            funcs.cubic_to = OnCubicTo;
            OutlineSink sink{outline};
            NSFonts::FreeType().FT_Outline_Decompose(&reinterpret_cast<FT_OutlineGlyph>(copy)->outline, &funcs, &sink);
        }
        NSFonts::FreeType().FT_Done_Glyph(copy);
        return e;
    }
    FT_BBox box;
    NSFonts::FreeType().FT_Glyph_Get_CBox(copy, FT_GLYPH_BBOX_GRIDFIT, &box);
    NSFonts::FreeType().FT_Done_Glyph(copy);

    TT_OS2* os2 = Os2(m_pFace);
    bool bold = m_bBoldEmulation == 1 && !(os2 && os2->usWeightClass >= 800);
    int32_t upem = m_lUnitsPerEm ? m_lUnitsPerEm : 2048;
    e.fAdvanceX = static_cast<float>(static_cast<double>(m_pFace->glyph->linearHoriAdvance) * m_dPixelSize / upem);
    if (bold) e.fAdvanceX += 1.0f;
    e.fMinX = static_cast<float>(box.xMin >> 6);
    e.fMaxX = static_cast<float>(box.xMax >> 6);
    e.fMinY = static_cast<float>(box.yMin >> 6);
    e.fMaxY = static_cast<float>(box.yMax >> 6);
    const FT_Glyph_Metrics& m = m_pFace->glyph->metrics;
    e.fWidth = static_cast<float>(m.width >> 6);
    e.fHeight = static_cast<float>(m.height >> 6);
    e.fHoriBearingX = static_cast<float>(m.horiBearingX >> 6);
    e.fHoriBearingY = static_cast<float>(m.horiBearingY >> 6);
    e.fHoriAdvance = static_cast<float>(m.horiAdvance >> 6);
    e.fVertBearingX = static_cast<float>(m.vertBearingX >> 6);
    e.fVertBearingY = static_cast<float>(m.vertBearingY >> 6);
    e.fVertAdvance = static_cast<float>(m.vertAdvance >> 6);

    if (isSubstituteLookup && e.fHoriAdvance == 0 && e.fWidth == 0)
    {
        e.eState = 2;
        return e;
    }
    if (wantBitmap)
    {
        e.bHasBitmap = true;
        const int64_t boxWidth = (static_cast<int64_t>(box.xMax) - box.xMin) / 64 + 2;
        const int64_t boxHeight = (static_cast<int64_t>(box.yMax) - box.yMin) / 64 + 2;
        if (boxWidth * boxHeight > kMaxGlyphBitmapPixels) return e;
        int32_t mode = m_pManager ? m_pManager->GetRenderMode() : 0;
        if (NSFonts::FreeType().FT_Render_Glyph(m_pFace->glyph, static_cast<FT_Render_Mode>(mode)) != 0) return e;
        const FT_Bitmap& bm = m_pFace->glyph->bitmap;
        GlyphBitmap& out = e.oBitmap;
        out.nLeft = m_pFace->glyph->bitmap_left;
        out.nTop = m_pFace->glyph->bitmap_top;
        int32_t srcWidth = static_cast<int32_t>(bm.width);
        out.nWidth = srcWidth + (bold ? 1 : 0);
        out.nRows = static_cast<int32_t>(bm.rows);
        out.bCoverage8 = true;
        out.bOwnsData = 0;
        size_t total = static_cast<size_t>(out.nWidth) * static_cast<size_t>(out.nRows);
        if (total > 0 && bm.buffer)
        {
            out.pData = new (std::nothrow) uint8_t[total];
            if (out.pData)
            {
                for (int32_t r = 0; r < out.nRows; ++r)
                {
                    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                    uint8_t* dst = out.pData + static_cast<size_t>(r) * static_cast<size_t>(out.nWidth);
                    if (!bold)
                    {
                        std::memcpy(dst, src, static_cast<size_t>(srcWidth));
                    }
                    else if (srcWidth == 0)
                    {
                        std::memset(dst, 0, static_cast<size_t>(out.nWidth));
                    }
                    else
                    {
                        int32_t w = out.nWidth;
                        dst[0] = src[0];
                        for (int32_t j = 1; j < w - 1; ++j)
                            dst[j] = static_cast<uint8_t>(std::min(255, src[j] + src[j - 1]));
                        dst[w - 1] = src[w - 2];
                    }
                }
            }
        }
    }
    return e;
}

GlyphEntry* CFontFile::FindCachedGlyph(int32_t code)
{
    if (code < 0 || code > 0x10FFFF || m_arIndex.empty()) return nullptr;
    uint16_t slot = m_arIndex[static_cast<size_t>(code)];
    if (slot == 0xFFFF || slot >= m_arGlyphs.size()) return nullptr;
    return &m_arGlyphs[slot];
}

GlyphEntry CFontFile::GetCachedGlyph(int32_t code)
{
    if (GlyphEntry* e = FindCachedGlyph(code)) return *e;
    GlyphEntry e = ComputeGlyph(code, false, nullptr, false);
    StoreGlyph(e);
    return e;
}

bool CFontFile::StoreGlyph(const GlyphEntry& entry)
{
    if (entry.lCode < 0 || entry.lCode > 0x10FFFF) return false;
    // 16-bit positions with 0xFFFF reserved: a full generation stores no more.
    if (m_arGlyphs.size() >= 0xFFFF) return false;
    if (m_arIndex.empty()) m_arIndex.assign(0x110000, 0xFFFF);
    m_arGlyphs.push_back(entry);
    m_arGlyphs.back().oBitmap.bOwnsData = entry.oBitmap.pData ? 0 : 1;
    m_arIndex[static_cast<size_t>(entry.lCode)] = static_cast<uint16_t>(m_arGlyphs.size() - 1);
    return true;
}

void CFontFile::ClearGlyphCache()
{
    for (GlyphEntry& e : m_arGlyphs)
    {
        e.oBitmap.bOwnsData = 1;
        delete[] e.oBitmap.pData;
        e.oBitmap.pData = nullptr;
    }
    m_arGlyphs.clear();
    if (!m_arIndex.empty()) std::fill(m_arIndex.begin(), m_arIndex.end(), static_cast<uint16_t>(0xFFFF));
}

CFontPath* CFontFile::GetGlyphOutline(int32_t code)
{
    auto* path = new CFontPath();
    ComputeGlyph(code, false, path, false);
    return path;
}

int32_t CFontFile::GetPairKerningPixels(int32_t leftGlyph, int32_t rightGlyph)
{
    if (!m_pFace) return 0;
    FT_Vector k{};
    if (NSFonts::FreeType().FT_Get_Kerning(m_pFace, static_cast<FT_UInt>(leftGlyph), static_cast<FT_UInt>(rightGlyph),
                                           FT_KERNING_DEFAULT, &k) != 0)
        return 0;
    return static_cast<int32_t>(k.x >> 6);
}

int32_t CFontFile::FindGlyphByName(const std::wstring& name)
{
    if (!m_pFace) return 0;
    std::string narrow;
    for (wchar_t c : name)
        narrow.push_back(static_cast<char>(static_cast<uint32_t>(c) & 0xFF));
    return static_cast<int32_t>(NSFonts::FreeType().FT_Get_Name_Index(m_pFace, narrow.c_str()));
}

// ---------------------------------------------------------------- layouts

namespace
{
    // Copies the entry into the placed glyph. Entries that could not be cached
    // hand their bitmap to the glyph, which then frees it.
    void PlaceGlyph(PlacedGlyph& g, const GlyphEntry& e, const CGlyphRun& run, float pen, bool cached)
    {
        if (e.eState == 2)
        {
            g.fX = pen;
            g.fY = 0;
            g.fLeft = g.fTop = g.fRight = g.fBottom = 0;
            g.eState = 2;
            if (!cached && e.oBitmap.pData) delete[] e.oBitmap.pData;
            return;
        }
        g.eState = e.eState == 1 ? 1 : 0;
        double sx = run.m_fStartX + pen, sy = run.m_fStartY;
        g.fX = static_cast<float>(sx * run.m_dM11 + sy * run.m_dM21 + run.m_dDx - run.m_fStartX);
        g.fY = static_cast<float>(sx * run.m_dM12 + sy * run.m_dM22 + run.m_dDy - run.m_fStartY);
        g.fWidth = e.fWidth;
        g.fHeight = e.fHeight;
        g.fHoriBearingX = e.fHoriBearingX;
        g.fHoriBearingY = e.fHoriBearingY;
        g.fHoriAdvance = e.fHoriAdvance;
        g.fVertBearingX = e.fVertBearingX;
        g.fVertBearingY = e.fVertBearingY;
        g.fVertAdvance = e.fVertAdvance;
        g.fLeft = e.fMinX;
        g.fTop = e.fMaxY;
        g.fRight = e.fMaxX;
        g.fBottom = e.fMinY;
        g.bHasBitmap = e.bHasBitmap;
        g.oBitmap = e.oBitmap;
        g.oBitmap.bOwnsData = cached ? 0 : 1;
    }
}  // namespace

static int32_t LayoutImpl(CFontFile& font, CGlyphRun& run, bool withBitmaps, bool singleGlyph)
{
    int32_t count = singleGlyph ? std::min<int32_t>(1, run.m_nCount) : run.m_nCount;
    if (count <= 0) return 1;
    float pen = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        PlacedGlyph& g = run.m_arGlyphs[static_cast<size_t>(i)];
        if (g.oBitmap.bOwnsData && g.oBitmap.pData) delete[] g.oBitmap.pData;
        g.oBitmap = GlyphBitmap();
        GlyphEntry* cachedEntry = font.FindCachedGlyph(g.lCode);
        GlyphEntry local;
        bool cached = true;
        bool needCompute = withBitmaps ? (!cachedEntry || !cachedEntry->bHasBitmap) : !cachedEntry;
        if (needCompute)
        {
            local = font.ComputeGlyph(g.lCode, withBitmaps, nullptr, false);
            if (font.StoreGlyph(local))
            {
                cachedEntry = font.FindCachedGlyph(g.lCode);
            }
            else
            {
                cachedEntry = &local;
                cached = false;
            }
        }
        const GlyphEntry& e = *cachedEntry;
        float advance = static_cast<float>(e.fAdvanceX * font.m_arStyle[0] + font.m_dLetterSpacing);
        PlaceGlyph(g, e, run, pen, cached);
        pen += advance;
    }
    run.m_fEndX = run.m_fStartX + pen;
    run.m_fEndY = run.m_fStartY;
    return 1;
}

int32_t CFontFile::LayoutWithBitmaps(CGlyphRun& run) { return LayoutImpl(*this, run, true, false); }
int32_t CFontFile::LayoutMetricsOnly(CGlyphRun& run) { return LayoutImpl(*this, run, false, false); }
int32_t CFontFile::LayoutSingleGlyph(CGlyphRun& run) { return LayoutImpl(*this, run, true, true); }
