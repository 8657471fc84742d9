#include "graphics/renderer/GraphicsRenderer.h"

#include <cmath>
#include <memory>

#include "graphics/Truncate.h"
#include "graphics/drawing/Brush.h"
#include "graphics/drawing/GraphicsPath.h"
#include "graphics/drawing/Matrix.h"
#include "graphics/drawing/RasterCanvas.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/ImageFilesCache.h"

namespace NSGraphics
{
    IGraphicsRenderer::~IGraphicsRenderer() = default;
}

namespace
{

    // A property read: 1 without a place to write it to, else the value and 0.
    template<class T>
    int Answer(T* out, const T& value)
    {
        if (out == nullptr) return 1;
        *out = value;
        return 0;
    }

    // A page side in millimetres also gives the canvas its resolution along it
    // (setSide: SetPhysicalWidth or SetPhysicalHeight); the canvas works in
    // millimetres from then on.
    void SetPageSide(Aggplus::CRasterCanvas* canvas, Aggplus::Status (Aggplus::CRasterCanvas::*setSide)(double, int),
                     double mm)
    {
        if (!canvas) return;
        (canvas->*setSide)(mm, Aggplus::UnitMillimeter);
        canvas->SetUnit(Aggplus::UnitMillimeter);
    }

}  // namespace

CGraphicsRenderer::CGraphicsRenderer() { m_oInstalledFont.Name.clear(); }

CGraphicsRenderer::~CGraphicsRenderer()
{
    delete m_pPath;
    delete m_pCanvas;
    if (m_pFontManager) m_pFontManager->Release();
    if (m_pCache) m_pCache->Release();
}

int CGraphicsRenderer::get_Type(int* type) { return Answer<int>(type, c_nGrRenderer); }

int CGraphicsRenderer::NewPage() { return 0; }

int CGraphicsRenderer::get_Height(double* value) { return Answer<double>(value, m_dHeight); }

int CGraphicsRenderer::put_Height(const double& value)
{
    m_dHeight = value;
    SetPageSide(m_pCanvas, &Aggplus::CRasterCanvas::SetPhysicalHeight, value);
    return 0;
}

int CGraphicsRenderer::get_Width(double* value) { return Answer<double>(value, m_dWidth); }

int CGraphicsRenderer::put_Width(const double& value)
{
    m_dWidth = value;
    SetPageSide(m_pCanvas, &Aggplus::CRasterCanvas::SetPhysicalWidth, value);
    return 0;
}

int CGraphicsRenderer::get_DpiX(double* value) { return Answer<double>(value, m_dPixelsWidth * 25.4 / m_dWidth); }

int CGraphicsRenderer::get_DpiY(double* value) { return Answer<double>(value, m_dPixelsHeight * 25.4 / m_dHeight); }

#define TX_GETSET(Name, Type, Field)                                                                                   \
    int CGraphicsRenderer::get_##Name(Type* value) { return Answer<Type>(value, Field); }                              \
    int CGraphicsRenderer::put_##Name(const Type& value)                                                               \
    {                                                                                                                  \
        Field = value;                                                                                                 \
        return 0;                                                                                                      \
    }

TX_GETSET(PenColor, int, m_oPen.Color)
TX_GETSET(PenAlpha, int, m_oPen.Alpha)
TX_GETSET(PenSize, double, m_oPen.Size)
TX_GETSET(PenDashStyle, unsigned char, m_oPen.DashStyle)
TX_GETSET(PenLineStartCap, unsigned char, m_oPen.LineStartCap)
TX_GETSET(PenLineEndCap, unsigned char, m_oPen.LineEndCap)
TX_GETSET(PenLineJoin, unsigned char, m_oPen.LineJoin)
TX_GETSET(PenDashOffset, double, m_oPen.DashOffset)
TX_GETSET(PenAlign, int, m_oPen.Align)
TX_GETSET(PenMiterLimit, double, m_oPen.MiterLimit)
TX_GETSET(BrushType, int, m_oBrush.Type)
TX_GETSET(BrushColor1, int, m_oBrush.Color1)
TX_GETSET(BrushAlpha1, int, m_oBrush.Alpha1)
TX_GETSET(BrushColor2, int, m_oBrush.Color2)
TX_GETSET(BrushAlpha2, int, m_oBrush.Alpha2)
TX_GETSET(BrushTexturePath, std::wstring, m_oBrush.TexturePath)
TX_GETSET(BrushTextureMode, int, m_oBrush.TextureMode)
TX_GETSET(BrushTextureAlpha, int, m_oBrush.TextureAlpha)
TX_GETSET(BrushLinearAngle, double, m_oBrush.LinearAngle)
TX_GETSET(FontName, std::wstring, m_oFont.Name)
TX_GETSET(FontPath, std::wstring, m_oFont.Path)
TX_GETSET(FontSize, double, m_oFont.Size)
TX_GETSET(FontStringGID, int, m_oFont.StringGID)
TX_GETSET(FontCharSpace, double, m_oFont.CharSpace)
TX_GETSET(FontFaceIndex, int, m_oFont.FaceIndex)
#undef TX_GETSET

int CGraphicsRenderer::PenDashPattern(double* pattern, int count)
{
    m_oPen.SetDashPattern(pattern, pattern != nullptr ? count : 0);
    return 0;
}

int CGraphicsRenderer::BrushRect(const int& enabled, const double& x, const double& y, const double& width,
                                 const double& height)
{
    m_oBrush.RectEnabled = enabled;
    m_oBrush.Rect[0] = static_cast<float>(x);
    m_oBrush.Rect[1] = static_cast<float>(y);
    m_oBrush.Rect[2] = static_cast<float>(width);
    m_oBrush.Rect[3] = static_cast<float>(height);
    return 0;
}

int CGraphicsRenderer::BrushBounds(const double& left, const double& top, const double& width, const double& height)
{
    m_oBrush.Bounds[0] = left;
    m_oBrush.Bounds[1] = top;
    m_oBrush.Bounds[2] = left + width;
    m_oBrush.Bounds[3] = top + height;
    return 0;
}

int CGraphicsRenderer::put_BrushGradientColors(int* colors, double* positions, int count)
{
    m_oBrush.GradientColors.clear();
    if (colors == nullptr || positions == nullptr) return 0;
    for (int i = 0; i < count; ++i)
    {
        double p = positions[i] * 65536.0;
        m_oBrush.GradientColors.push_back({colors[i], NSGraphics::TruncateToInt32(p)});
    }
    return 0;
}

int CGraphicsRenderer::get_FontStyle(int* style) { return Answer<int>(style, m_oFont.GetStyle()); }

int CGraphicsRenderer::put_FontStyle(const int& style)
{
    m_oFont.SetStyle(style);
    return 0;
}

// Colour of the renderer interface (alpha apart) in the canvas layout, the
// alpha scaled by the global alpha and red and blue exchanged when the
// canvas swaps them.
unsigned int CGraphicsRenderer::ToCanvasColor(int color, int alpha) const
{
    uint32_t a = static_cast<uint32_t>(static_cast<int64_t>(alpha * m_dGlobalAlpha)) & 0xFF;
    uint32_t c = static_cast<uint32_t>(color);
    if (m_pCanvas != nullptr && m_pCanvas->m_bSwapRGB)
        return (a << 24) | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return c | (a << 24);
}

Aggplus::CBrush* CGraphicsRenderer::CreateCanvasBrush()
{
    int type = m_oBrush.Type;
    if (type == 0 || type == c_BrushTypeSolid)
        return new Aggplus::CBrushSolid(ToCanvasColor(m_oBrush.Color1, m_oBrush.Alpha1));
    if (type >= 2001 && type <= 2009)
    {
        float rect[4] = {0, 0, 1, 1};
        auto* g = new Aggplus::CBrushLinearGradient(rect, ToCanvasColor(m_oBrush.Color1, m_oBrush.Alpha1),
                                                    ToCanvasColor(m_oBrush.Color2, m_oBrush.Alpha2),
                                                    static_cast<float>(m_oBrush.LinearAngle));
        std::vector<uint32_t> colors;
        std::vector<float> positions;
        for (const NSStructures::GradientStop& s : m_oBrush.GradientColors)
        {
            // A stop keeps its alpha in its top byte.
            const uint32_t c = static_cast<uint32_t>(s.Color);
            colors.push_back(ToCanvasColor(static_cast<int>(c & 0xFFFFFF), static_cast<int>((c >> 24) & 0xFF)));
            positions.push_back(static_cast<float>(s.Position / 65536.0));
        }
        g->SetInterpolationColors(colors.data(), positions.data(), static_cast<int>(colors.size()));
        g->SetBounds(m_oBrush.Bounds[0], m_oBrush.Bounds[1], m_oBrush.Bounds[2], m_oBrush.Bounds[3]);
        if (type == c_BrushTypePathGradient2) g->SetKind(Aggplus::BrushTypePathGradient);
        return g;
    }
    if (type == c_BrushTypeHatch1)
    {
        auto* h = new Aggplus::CBrushHatch();
        h->m_name = m_oBrush.TexturePath;
        h->m_dwColor1 = ToCanvasColor(m_oBrush.Color1, m_oBrush.Alpha1);
        h->m_dwColor2 = ToCanvasColor(m_oBrush.Color2, m_oBrush.Alpha2);
        for (int i = 0; i < 4; ++i)
            h->Bounds[i] = m_oBrush.Bounds[i];
        return h;
    }
    return new Aggplus::CBrushTexture(m_oBrush.TexturePath, Aggplus::WrapModeClamp);
}

// Text ----------------------------------------------------------------------

int CGraphicsRenderer::DrawTextInternal(int kind, const std::wstring* text, int code, const unsigned int* gids,
                                        unsigned int count, double x, double y)
{
    if (m_lCurrentCommandType == static_cast<int>(c_nTextGraphicType)) return 0;
    m_oBrush.Type = c_BrushTypeSolid;
    if (m_pCanvas == nullptr || m_pFontManager == nullptr) return 0;
    ApplyCurrentFont();
    Aggplus::CBrushSolid brush(ToCanvasColor(m_oBrush.Color1, m_oBrush.Alpha1));
    if (kind == 0)
        m_pCanvas->DrawGlyphString(*text, m_pFontManager, &brush, x, y);
    else if (kind == 1)
        m_pCanvas->DrawGlyphChar(static_cast<unsigned int>(code), m_pFontManager, &brush, x, y);
    else
        m_pCanvas->DrawGlyphCodes(gids, count, m_pFontManager, &brush, x, y);
    return 0;
}

int CGraphicsRenderer::CommandDrawTextCHAR(const int& code, const double& x, const double& y, const double&,
                                           const double&)
{
    return DrawTextInternal(1, nullptr, code, nullptr, 0, x, y);
}

int CGraphicsRenderer::CommandDrawText(const std::wstring& text, const double& x, const double& y, const double&,
                                       const double&)
{
    return DrawTextInternal(0, &text, 0, nullptr, 0, x, y);
}

int CGraphicsRenderer::CommandDrawTextExCHAR(const int& code, const int& gid, const double& x, const double& y,
                                             const double& w, const double& h)
{
    return CommandDrawTextCHAR(SelectGlyphCode(code, gid), x, y, w, h);
}

int CGraphicsRenderer::CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                                         const double& x, const double& y, const double& w, const double& h)
{
    if (gids == nullptr || count == 0 || (count == 1 && gids[0] == 0))
    {
        m_oFont.StringGID = 0;
        return CommandDrawText(text, x, y, w, h);
    }
    m_oFont.StringGID = 1;
    return DrawTextInternal(2, nullptr, 0, gids, count, x, y);
}

int CGraphicsRenderer::SelectGlyphCode(int code, int gid)
{
    m_oFont.StringGID = gid < 0 ? 0 : 1;
    return gid < 0 ? code : gid;
}

void CGraphicsRenderer::ApplyCurrentFont()
{
    if (m_pFontManager == nullptr) return;
    bool hasWidth = m_dWidth > 1;
    double spacing = hasWidth ? m_dPixelsWidth * m_oFont.CharSpace / m_dWidth : 0;
    if (m_oInstalledFont.IsEqual(&m_oFont))
    {
        if (hasWidth) m_pFontManager->SetLetterSpacing(spacing);
        return;
    }
    if (hasWidth) m_dPendingLetterSpacing = spacing;
    double dpiX = 72, dpiY = 72;
    if (m_pCanvas)
    {
        dpiX = m_pCanvas->GetResolutionX();
        dpiY = m_pCanvas->GetResolutionY();
    }
    else
    {
        get_DpiX(&dpiX);
        get_DpiY(&dpiY);
    }
    // A face that does not open draws no text, as a missing font does.
    if (m_oFont.Path.empty())
        (void)m_pFontManager->SelectFontByName(m_oFont.Name, m_oFont.Size, m_oFont.GetStyle(), dpiX, dpiY);
    else
        (void)m_pFontManager->OpenFontFile(m_oFont.Path, m_oFont.FaceIndex, m_oFont.Size, dpiX, dpiY);
    if (CFontManager* fm = dynamic_cast<CFontManager*>(m_pFontManager)) fm->GetRun().ResetRunMatrix();
    m_pFontManager->SetGlyphIndexMode(m_oFont.StringGID);
    m_pFontManager->SetLetterSpacing(m_dPendingLetterSpacing);
    m_oInstalledFont = m_oFont;
}

// Command groups ------------------------------------------------------------

int CGraphicsRenderer::BeginCommand(const unsigned int& type)
{
    m_lCurrentCommandType = static_cast<int>(type);
    if (type == c_nPageType) NewPage();
    return 0;
}

int CGraphicsRenderer::EndCommand(const unsigned int& type)
{
    if (m_pCanvas && m_pPath)
    {
        if (type == c_nClipType)
        {
            m_pPath->SetRuler((m_lCurrentClipMode & c_nClipRegionTypeEvenOdd) != 0);
            m_pCanvas->AddClip(m_pPath, (m_lCurrentClipMode & c_nClipRegionUnion) ? 0 : 1);
        }
        else if (type == c_nResetClipType)
        {
            m_pCanvas->ClearClip();
        }
    }
    m_lCurrentCommandType = 0;
    return 0;
}

// Path ----------------------------------------------------------------------

template<class Command>
int CGraphicsRenderer::OnPath(Command command)
{
    if (!m_pCanvas || !m_pPath) return 1;
    command();
    return 0;
}

int CGraphicsRenderer::PathCommandMoveTo(const double& x, const double& y)
{
    return OnPath([&] { m_pPath->MoveTo(x, y); });
}

int CGraphicsRenderer::PathCommandLineTo(const double& x, const double& y)
{
    return OnPath([&] { m_pPath->LineTo(x, y); });
}

int CGraphicsRenderer::PathCommandLinesTo(double* points, const int& count)
{
    return OnPath([&] { m_pPath->AddLines(points, count); });
}

int CGraphicsRenderer::PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2,
                                          const double& x3, const double& y3)
{
    return OnPath([&] { m_pPath->CurveTo(x1, y1, x2, y2, x3, y3); });
}

int CGraphicsRenderer::PathCommandCurvesTo(double* points, const int& count)
{
    return OnPath([&] { m_pPath->AddBeziers(points, count); });
}

int CGraphicsRenderer::PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                                        const double& startAngle, const double& sweepAngle)
{
    return OnPath([&] { m_pPath->AddArc2(x, y, w, h, -startAngle, -sweepAngle); });
}

int CGraphicsRenderer::PathCommandClose()
{
    return OnPath([&] { m_pPath->CloseFigure(); });
}

int CGraphicsRenderer::PathCommandEnd()
{
    return OnPath([&] { m_pPath->Reset(); });
}

int CGraphicsRenderer::PathCommandStart()
{
    return OnPath([&] { m_pPath->StartFigure(); });
}

int CGraphicsRenderer::PathCommandGetCurrentPoint(double* x, double* y)
{
    if (!m_pCanvas || !m_pPath || x == nullptr || y == nullptr) return 1;
    m_pPath->GetLastPoint(*x, *y);
    return 0;
}

int CGraphicsRenderer::DrawPath(const int& type)
{
    if (!m_pCanvas || !m_pPath) return 1;
    int fill = type & 0xFF00;
    bool doFill = false;
    if (fill == c_nWindingFillMode)
    {
        m_pPath->SetRuler(false);
        doFill = true;
    }
    else if (fill == c_nEvenOddFillMode)
    {
        m_pPath->SetRuler(true);
        doFill = true;
    }
    if (doFill)
    {
        if (m_oBrush.Type == c_BrushTypeTexture || m_oBrush.Type == c_BrushTypeTextureRecolor)
        {
            Aggplus::WrapMode wrap = (m_oBrush.TextureMode == 1 || m_oBrush.TextureMode == 2) ? Aggplus::WrapModeTile
                                                                                              : Aggplus::WrapModeClamp;
            NSImages::ICacheImage* entry = nullptr;
            std::unique_ptr<Aggplus::CBrushTexture> brush;
            if (m_pCache != nullptr)
            {
                entry = m_pCache->AcquireImage(m_oBrush.TexturePath);
                brush.reset(new Aggplus::CBrushTexture(entry ? entry->GetImage() : nullptr, wrap));
            }
            else
            {
                brush.reset(new Aggplus::CBrushTexture(m_oBrush.TexturePath, wrap));
            }
            if (m_oBrush.Type == c_BrushTypeTextureRecolor)
            {
                brush->m_bRecolor = 1;
                brush->m_colorRecolor1 =
                    static_cast<uint32_t>(m_oBrush.Color1) | (static_cast<uint32_t>(m_oBrush.Alpha1) << 24);
                brush->m_colorRecolor2 =
                    static_cast<uint32_t>(m_oBrush.Color2) | (static_cast<uint32_t>(m_oBrush.Alpha2) << 24);
            }
            brush->Alpha = static_cast<uint8_t>(m_oBrush.TextureAlpha & 0xFF);
            m_pCanvas->PaintPath(brush.get(), m_pPath);
            brush.reset();
            if (entry) entry->Release();
        }
        else
        {
            std::unique_ptr<Aggplus::CBrush> brush(CreateCanvasBrush());
            m_pCanvas->PaintPath(brush.get(), m_pPath);
        }
    }
    if (type & c_nStroke)
    {
        double threshold = -1;
        m_pCanvas->StrokePath(&m_oPen, m_pPath, &threshold);
    }
    return 0;
}

template<class Add>
int CGraphicsRenderer::AddTextToPath(Add add)
{
    return OnPath(
        [&]
        {
            if (m_pFontManager == nullptr) return;
            ApplyCurrentFont();
            add();
        });
}

int CGraphicsRenderer::PathCommandTextCHAR(const int& code, const double& x, const double& y, const double&,
                                           const double&)
{
    return AddTextToPath([&] { m_pPath->AddStringC(code, m_pFontManager, x, y); });
}

int CGraphicsRenderer::PathCommandText(const std::wstring& text, const double& x, const double& y, const double&,
                                       const double&)
{
    return AddTextToPath([&] { m_pPath->AddString(text, m_pFontManager, x, y); });
}

int CGraphicsRenderer::PathCommandTextExCHAR(const int& code, const int& gid, const double& x, const double& y,
                                             const double& w, const double& h)
{
    return PathCommandTextCHAR(SelectGlyphCode(code, gid), x, y, w, h);
}

int CGraphicsRenderer::PathCommandTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                                         const double& x, const double& y, const double& w, const double& h)
{
    if (gids == nullptr)
    {
        m_oFont.StringGID = 0;
        return PathCommandText(text, x, y, w, h);
    }
    if (!m_pCanvas || !m_pPath) return 1;
    m_oFont.StringGID = 1;
    return AddTextToPath([&] { m_pPath->AddString(gids, count, m_pFontManager, x, y); });
}

// Images --------------------------------------------------------------------

int CGraphicsRenderer::DrawImage(IGrObject* image, const double& x, const double& y, const double& w, const double& h)
{
    Aggplus::CImage* img = dynamic_cast<Aggplus::CImage*>(image);
    if (!m_pCanvas || img == nullptr) return 1;
    m_pCanvas->DrawImageRect(img, x, y, w, h);
    return 0;
}

int CGraphicsRenderer::DrawImageFromFile(const std::wstring& path, const double& x, const double& y, const double& w,
                                         const double& h, const unsigned char&)
{
    if (!m_pCanvas) return 1;
    NSImages::ICacheImage* entry = m_pCache ? m_pCache->AcquireImage(path) : new CCacheImage(nullptr, path);
    if (entry)
    {
        if (Aggplus::CImage* img = entry->GetImage()) m_pCanvas->DrawImageRect(img, x, y, w, h);
        entry->Release();
    }
    return 0;
}

// Transforms ----------------------------------------------------------------

int CGraphicsRenderer::SetTransform(const double& m11, const double& m12, const double& m21, const double& m22,
                                    const double& dx, const double& dy)
{
    if (!m_pCanvas) return 1;
    m_pCanvas->SetUserTransform(Aggplus::CMatrix(m11, m12, m21, m22, dx, dy));
    m_pCanvas->RebuildFullTransform();
    return 0;
}

int CGraphicsRenderer::GetTransform(double* m11, double* m12, double* m21, double* m22, double* dx, double* dy)
{
    if (!m_pCanvas || !m11 || !m12 || !m21 || !m22 || !dx || !dy) return 1;
    double e[6];
    m_pCanvas->UserTransform().GetElements(e);
    *m11 = e[0];
    *m12 = e[1];
    *m21 = e[2];
    *m22 = e[3];
    *dx = e[4];
    *dy = e[5];
    return 0;
}

int CGraphicsRenderer::ResetTransform()
{
    if (m_pCanvas && m_pPath)
    {
        m_pCanvas->SetUserTransform(Aggplus::CMatrix());
        m_pCanvas->RebuildFullTransform();
    }
    return 0;
}

int CGraphicsRenderer::get_ClipMode(int* mode) { return Answer<int>(mode, m_lCurrentClipMode); }

int CGraphicsRenderer::put_ClipMode(const int& mode)
{
    if (!m_pCanvas) return 1;
    m_lCurrentClipMode = mode;
    return 0;
}

int CGraphicsRenderer::CommandLong(const int&, const int&) { return 0; }
int CGraphicsRenderer::CommandDouble(const int&, const double&) { return 0; }
int CGraphicsRenderer::CommandString(const int&, const std::wstring&) { return 0; }

int CGraphicsRenderer::StartConvertCoordsToIdentity()
{
    m_bUseTransformCoordsToIdentity = true;
    if (m_pCanvas && m_pPath) m_pPath->SetCoordsTransform(&m_pCanvas->FullTransform());
    return 0;
}

int CGraphicsRenderer::EndConvertCoordsToIdentity()
{
    m_bUseTransformCoordsToIdentity = false;
    if (m_pPath) m_pPath->SetCoordsTransform(nullptr);
    return 0;
}

// Slots 104-137 ---------------------------------------------------------------

void CGraphicsRenderer::AttachImageFilesCache(NSImages::IImageFilesCache* cache)
{
    NSBase::ReplaceRef(m_pCache, cache);
}

void CGraphicsRenderer::AttachFontManager(NSFonts::IFontManager* manager)
{
    NSBase::ReplaceRef(m_pFontManager, manager);
    if (m_pFontManager == nullptr)
    {
        m_pFontManager = NSFonts::NSFontManager::Create();
        m_pFontManager->Initialize();
    }
}

void CGraphicsRenderer::EnsureFontManager()
{
    if (m_pFontManager == nullptr) AttachFontManager(nullptr);
}

NSFonts::IFontManager* CGraphicsRenderer::QueryFontManager() { return m_pFontManager; }

void CGraphicsRenderer::DropLoadedFont()
{
    if (m_pFontManager) m_pFontManager->CloseFont();
    m_oInstalledFont.SetDefaultParams();
    m_oInstalledFont.Name.clear();
}

void CGraphicsRenderer::ForgetAppliedFont()
{
    m_oInstalledFont.Name.clear();
    m_oInstalledFont.Path.clear();
}

void CGraphicsRenderer::put_SwapRedBlue(bool swap)
{
    if (m_pCanvas) m_pCanvas->m_bSwapRGB = swap;
}

void CGraphicsRenderer::put_TileResolution(const double& resolution)
{
    if (m_pCanvas) m_pCanvas->m_dTileResolution = resolution;
}

void CGraphicsRenderer::BindToFrame(CBgraFrame* frame)
{
    if (frame == nullptr) return;
    int w = frame->get_Width(), h = frame->get_Height();
    if (frame->get_Stride() <= 0)
        BindToBottomUpBuffer(frame->get_Data(), 0, 0, w, h, w, h);
    else
        BindToTopDownBuffer(frame->get_Data(), 0, 0, w, h, w, h);
}

void CGraphicsRenderer::put_DeviceOffset(const double& dx, const double& dy)
{
    if (!m_pCanvas) return;
    Aggplus::CMatrix& u = m_pCanvas->UnitsTransform();
    u.SetElements(u.sx(), u.shy(), u.shx(), u.sy(), dx, dy);
    m_pCanvas->RebuildFullTransform();
}

void CGraphicsRenderer::CopyPenTo(NSStructures::CPen& pen) { pen = m_oPen; }
void CGraphicsRenderer::CopyPenFrom(const NSStructures::CPen& pen) { m_oPen = pen; }
void CGraphicsRenderer::CopyBrushTo(NSStructures::CBrush& brush) { brush = m_oBrush; }
void CGraphicsRenderer::CopyBrushFrom(const NSStructures::CBrush& brush) { m_oBrush = brush; }

void CGraphicsRenderer::put_GlobalAlpha(const bool& enabled, const double& alpha)
{
    m_dGlobalAlpha = enabled ? alpha : 1.0;
    if (m_pCanvas) m_pCanvas->m_dGlobalAlpha = m_dGlobalAlpha;
}

void CGraphicsRenderer::put_DeviceCoordinates(bool device)
{
    if (m_pCanvas) m_pCanvas->m_bDeviceCoordinates = device;
}

bool CGraphicsRenderer::get_DeviceCoordinates() { return m_pCanvas ? m_pCanvas->m_bDeviceCoordinates : false; }

void CGraphicsRenderer::AddRectangleToPath(const double& x, const double& y, const double& w, const double& h)
{
    if (!m_pCanvas || !m_pPath) return;
    m_pPath->MoveTo(x, y);
    m_pPath->LineTo(x + w, y);
    m_pPath->LineTo(x + w, y + h);
    m_pPath->LineTo(x, y + h);
    m_pPath->CloseFigure();
}

void CGraphicsRenderer::BindToBuffer(unsigned char* pixels, double l, double t, double r, double b, int width,
                                     int height, void* extra, int stride)
{
    m_dPixelsWidth = static_cast<double>(NSGraphics::TruncateToInt32(r - l));
    m_dPixelsHeight = static_cast<double>(NSGraphics::TruncateToInt32(b - t));
    delete m_pCanvas;
    delete m_pPath;
    m_pCanvas = new Aggplus::CRasterCanvas();
    m_pPath = new Aggplus::CGraphicsPath();
    int left = NSGraphics::TruncateToInt32(l);
    if (left < 1) left = 0;
    int top = NSGraphics::TruncateToInt32(t);
    if (top < 1) top = 0;
    int right = std::min(width, NSGraphics::TruncateToInt32(r));
    int bottom = std::min(height, NSGraphics::TruncateToInt32(b));
    m_pCanvas->AttachBuffer(pixels, width, height, stride, 0, left, top, right - left, bottom - top, r - l, b - t,
                            extra);
    m_pCanvas->SetPlacementTransform(Aggplus::CMatrix(1, 0, 0, 1, l, t));
    m_pCanvas->SetPhysicalWidth(m_dWidth, Aggplus::UnitMillimeter);
    m_pCanvas->SetPhysicalHeight(m_dHeight, Aggplus::UnitMillimeter);
    m_pCanvas->SetUnit(Aggplus::UnitMillimeter);
}

void CGraphicsRenderer::BindToBottomUpBuffer(unsigned char* pixels, double left, double top, double right,
                                             double bottom, int width, int height, void* extra)
{
    BindToBuffer(pixels, left, top, right, bottom, width, height, extra, -4 * width);
}

void CGraphicsRenderer::BindToTopDownBuffer(unsigned char* pixels, double left, double top, double right, double bottom,
                                            int width, int height, void* extra)
{
    BindToBuffer(pixels, left, top, right, bottom, width, height, extra, 4 * width);
}

Aggplus::CMatrix* CGraphicsRenderer::QueryFullTransform() { return m_pCanvas ? &m_pCanvas->FullTransform() : nullptr; }

Aggplus::CMatrix* CGraphicsRenderer::QueryUserTransform() { return m_pCanvas ? &m_pCanvas->UserTransform() : nullptr; }

void CGraphicsRenderer::RecomputeFullTransform()
{
    if (m_pCanvas) m_pCanvas->RebuildFullTransform();
}

int CGraphicsRenderer::PathCommandRectangle(const double& x, const double& y, const double& w, const double& h)
{
    PathCommandMoveTo(x, y);
    PathCommandLineTo(x + w, y);
    PathCommandLineTo(x + w, y + h);
    PathCommandLineTo(x, y + h);
    return PathCommandClose();
}

Aggplus::CMatrix* CGraphicsRenderer::QueryUnitsTransform()
{
    return m_pCanvas ? &m_pCanvas->UnitsTransform() : nullptr;
}

int CGraphicsRenderer::FillCurrentPath() { return DrawPath(c_nWindingFillMode); }
int CGraphicsRenderer::StrokeCurrentPath() { return DrawPath(c_nStroke); }

double CGraphicsRenderer::get_PixelWidth() { return m_pCanvas ? m_pCanvas->GetPixelWidth() : 0; }
double CGraphicsRenderer::get_PixelHeight() { return m_pCanvas ? m_pCanvas->GetPixelHeight() : 0; }

// Snapped lines -------------------------------------------------------------

namespace
{
    // Row (or column) of a snapped line from the truncated transformed position t.
    bool SnapPosition(unsigned char align, int t, int n, double& pos)
    {
        switch (align)
        {
            case 0: pos = t + n / 2; return true;
            case 1: pos = (n % 2 == 1) ? t + 0.5 : t; return true;
            case 2: pos = t + 1 - n / 2; return true;
            default: return false;
        }
    }
}  // namespace

void CGraphicsRenderer::DrawSnappedHorizontalLine(const unsigned char& align, double y, double x1, double x2,
                                                  const double& penWidth)
{
    if (!m_pCanvas || !m_pPath) return;
    int n = NSGraphics::TruncateToInt32(m_pCanvas->GetResolutionX() * penWidth / 25.4 + 0.5);
    if (n == 0) n = 1;
    double ax = x1, ay = y, bx = x2, by = y;
    m_pCanvas->FullTransform().TransformPoint(ax, ay);
    m_pCanvas->FullTransform().TransformPoint(bx, by);
    m_oPen.Size = n;
    double Y;
    if (!SnapPosition(align, NSGraphics::TruncateToInt32(ay), n, Y)) return;
    m_pPath->Reset();
    m_pPath->MoveTo(NSGraphics::TruncateToInt32(ax), Y);
    m_pPath->LineTo(static_cast<double>(NSGraphics::TruncateToInt32(bx)) + 1, Y);
    StrokeCurrentPath();
}

void CGraphicsRenderer::DrawSnappedDoubleLine(const unsigned char& align, double y, double x1, double x2,
                                              const double& penWidth)
{
    if (!m_pCanvas || !m_pPath || align != 0) return;
    int n = NSGraphics::TruncateToInt32(m_pCanvas->GetResolutionX() * penWidth / 25.4 + 0.5);
    if (n == 0) n = 1;
    double ax = x1, ay = y, bx = x2, by = y;
    m_pCanvas->FullTransform().TransformPoint(ax, ay);
    m_pCanvas->FullTransform().TransformPoint(bx, by);
    int t = NSGraphics::TruncateToInt32(ay);
    double Y = t - n / 2;
    double X1 = NSGraphics::TruncateToInt32(ax), X2 = static_cast<double>(NSGraphics::TruncateToInt32(bx)) + 1;
    m_pPath->Reset();
    m_pPath->MoveTo(X1, Y);
    m_pPath->LineTo(X2, Y);
    StrokeCurrentPath();
    m_pPath->Reset();
    m_pPath->MoveTo(X1, Y + 2 * n);
    m_pPath->LineTo(X2, Y + 2 * n);
    StrokeCurrentPath();
}

void CGraphicsRenderer::DrawSnappedVerticalLine(const unsigned char& align, double x, double y1, double y2,
                                                const double& penWidth)
{
    if (!m_pCanvas || !m_pPath) return;
    int n = NSGraphics::TruncateToInt32(m_pCanvas->GetResolutionX() * penWidth / 25.4 + 0.5);
    if (n == 0) n = 1;
    double ax = x, ay = y1, bx = x, by = y2;
    m_pCanvas->FullTransform().TransformPoint(ax, ay);
    m_pCanvas->FullTransform().TransformPoint(bx, by);
    m_oPen.Size = n;
    double X;
    if (!SnapPosition(align, NSGraphics::TruncateToInt32(ax), n, X)) return;
    m_pPath->Reset();
    m_pPath->MoveTo(X, NSGraphics::TruncateToInt32(ay));
    m_pPath->LineTo(X, static_cast<double>(NSGraphics::TruncateToInt32(by)) + 1);
    StrokeCurrentPath();
}

void CGraphicsRenderer::DrawSnappedHorizontalLineExtended(const unsigned char& align, double y, double x1, double x2,
                                                          const double& penWidth, const double& leftExtension,
                                                          const double& rightExtension)
{
    if (!m_pCanvas || !m_pPath) return;
    double dpi = m_pCanvas->GetResolutionX();
    int n = NSGraphics::TruncateToInt32(dpi * penWidth / 25.4 + 0.5);
    if (n == 0) n = 1;
    double ax = x1, ay = y, bx = x2, by = y;
    m_pCanvas->FullTransform().TransformPoint(ax, ay);
    m_pCanvas->FullTransform().TransformPoint(bx, by);
    m_oPen.Size = n;
    double Y;
    if (!SnapPosition(align, NSGraphics::TruncateToInt32(ay), n, Y)) return;
    double L = NSGraphics::TruncateToInt32(ax + 0.5), R = NSGraphics::TruncateToInt32(bx + 0.5);
    auto extend = [&](double e, double& end)
    {
        if (e == 0) return;
        int k = NSGraphics::TruncateToInt32(dpi * std::fabs(e) * 2 / 25.4 + 0.5);
        if (k == 0) k = 1;
        if (e < 0)
            end -= k / 2;
        else
            end += (k - 1) / 2;
    };
    extend(leftExtension, L);
    extend(rightExtension, R);
    m_pPath->Reset();
    m_pPath->MoveTo(L - 0.5, Y);
    m_pPath->LineTo(R + 0.5, Y);
    StrokeCurrentPath();
}
