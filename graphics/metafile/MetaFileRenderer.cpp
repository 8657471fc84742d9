#include "graphics/metafile/MetaFileRenderer.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/metafile/MetaFileBase.h"
#include "graphics/metafile/MetaFileClip.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/renderer/IRenderer.h"
#include "graphics/renderer/Image.h"

namespace MetaFile
{

    namespace
    {
        constexpr double kMmPerPoint = 25.4 / 72.0;

        const wchar_t* HatchName(unsigned int hatch)
        {
            switch (hatch)
            {
                case 1: return L"vert";
                case 2: return L"dnDiag";
                case 3: return L"upDiag";
                case 4: return L"cross";
                case 5: return L"diagCross";
                default: return L"horz";
            }
        }
    }  // namespace

    CMetaFileRenderer::CMetaFileRenderer(IMetaFileBase* player, IRenderer* renderer, double x, double y, double width,
                                         double height)
        : m_pRenderer(renderer), m_pPlayer(player), m_dX(x), m_dY(y), m_dW(width), m_dH(height)
    {
        if (m_pRenderer) UpdateScale();
    }

    void CMetaFileRenderer::UpdateScale()
    {
        if (!m_pPlayer) return;
        const TRectL* b = m_pPlayer->GetBounds();
        const double w = static_cast<double>(b->Right) - b->Left, h = static_cast<double>(b->Bottom) - b->Top;
        m_dScaleX = w > 0 ? m_dW / w : 1.0;
        m_dScaleY = h > 0 ? m_dH / h : 1.0;
    }

    void CMetaFileRenderer::BeginPlayback()
    {
        if (!m_pPlayer) return;
        UpdateScale();
    }

    void CMetaFileRenderer::Flush()
    {
        if (!m_bPathOpen) return;
        PathDraw(0);
        PathEnd();
    }

    void CMetaFileRenderer::ApplyTransform(int graphicsMode)
    {
        if (!m_pRenderer || !m_pPlayer) return;
        TXForm* t = m_pPlayer->GetTransform(graphicsMode);
        m_pRenderer->ResetTransform();
        m_pRenderer->SetTransform(t->M11, t->M12 * m_dScaleY / m_dScaleX, t->M21 * m_dScaleX / m_dScaleY, t->M22,
                                  t->Dx * m_dScaleX, t->Dy * m_dScaleY);
    }

    void CMetaFileRenderer::ApplyClip()
    {
        if (IClip* clip = m_pPlayer->GetClip()) clip->ClipOnDevice(this);
    }

    bool CMetaFileRenderer::ApplyBrush()
    {
        IBrush* brush = m_pPlayer->GetBrush();
        if (!brush || !m_pRenderer) return false;
        const unsigned int style = brush->GetStyle();
        switch (style)
        {
            case 1: return false;
            case 5:
                m_pRenderer->put_BrushType(c_BrushTypeTexture);
                m_pRenderer->put_BrushTextureMode(1);
                m_pRenderer->put_BrushTexturePath(brush->GetDibPatternPath());
                return true;
            case 2:
                m_pRenderer->put_BrushType(c_BrushTypeHatch1);
                if (m_pPlayer->GetBgMode() == 1)
                {
                    m_pRenderer->put_BrushAlpha2(0);
                }
                else
                {
                    m_pRenderer->put_BrushAlpha2(255);
                    m_pRenderer->put_BrushColor2(m_pPlayer->GetBgColor() & 0xFFFFFF);
                }
                m_pRenderer->put_BrushTexturePath(HatchName(brush->GetHatch()));
                m_pRenderer->put_BrushAlpha1(255);
                m_pRenderer->put_BrushColor1(brush->GetColor() & 0xFFFFFF);
                return true;
            case 10:
            case 11:
            case 12:
            case 13:
            case 14:
            {
                const bool linear = style == 10 || style == 13 || style == 14;
                m_pRenderer->put_BrushType(linear ? c_BrushTypePathGradient1 : c_BrushTypePathGradient2);
                m_pRenderer->put_BrushColor1(brush->GetColor());
                m_pRenderer->put_BrushColor2(brush->GetColor2());
                m_pRenderer->put_BrushAlpha1(static_cast<int>(brush->GetAlpha()));
                m_pRenderer->put_BrushAlpha2(static_cast<int>(brush->GetAlpha2()));
                if (linear) m_pRenderer->put_BrushLinearAngle(static_cast<double>(brush->GetGradientAngle()));
                int colors[2] = {
                    static_cast<int>((static_cast<unsigned int>(brush->GetColor()) << 8) + (brush->GetAlpha() & 0xFF)),
                    static_cast<int>((static_cast<unsigned int>(brush->GetColor2()) << 8) +
                                     (brush->GetAlpha2() & 0xFF))};
                double positions[2] = {0.0, 1.0};
                m_pRenderer->put_BrushGradientColors(colors, positions, 2);
                return true;
            }
            default:
                m_pRenderer->put_BrushType(c_BrushTypeSolid);
                m_pRenderer->put_BrushColor1(brush->GetColor());
                m_pRenderer->put_BrushAlpha1(static_cast<int>(brush->GetAlpha()));
                return true;
        }
    }

    bool CMetaFileRenderer::ApplyPen()
    {
        IPen* pen = m_pPlayer->GetPen();
        if (!pen || !m_pRenderer) return false;
        const unsigned int penWidth = pen->GetWidth();
        double width = static_cast<double>(penWidth) * m_dScaleX;
        if (!(width > 0.01)) width = 0;
        const unsigned int style = pen->GetStyle();
        const unsigned int dash = style & 0xF, cap = style & 0xF00, join = style & 0xF000;
        const unsigned char capCode = cap == 0 ? 2 : (cap == 0x100 ? 1 : 0);
        const unsigned char joinCode = join == 0 ? 2 : (join == 0x1000 ? 1 : 0);
        const double miter = static_cast<double>(m_pPlayer->GetMiterLimit()) * m_dScaleX;
        unsigned char dashStyle = 0;
        if (penWidth <= 1 && dash != 0)
        {
            double dpi = 0;
            m_pRenderer->get_DpiX(&dpi);
            const double u = dpi > 1 ? 25.4 / dpi : 25.4 / 72.0;
            double pattern[6];
            int count = 0;
            double offset = 0;
            switch (dash)
            {
                case 1:
                    pattern[0] = 18 * u;
                    pattern[1] = 3 * u;
                    count = 2;
                    break;
                case 2:
                    offset = 4 * u;
                    pattern[0] = pattern[1] = 3 * u;
                    count = 2;
                    break;
                case 3:
                    offset = 22 * u;
                    pattern[0] = 9 * u;
                    pattern[1] = 6 * u;
                    pattern[2] = 3 * u;
                    pattern[3] = 6 * u;
                    count = 4;
                    break;
                case 4:
                    offset = 22 * u;
                    pattern[0] = 9 * u;
                    for (int i = 1; i < 6; ++i)
                        pattern[i] = 3 * u;
                    count = 6;
                    break;
                default: break;
            }
            if (count)
            {
                m_pRenderer->put_PenDashOffset(offset);
                m_pRenderer->PenDashPattern(pattern, count);
                dashStyle = 5;
            }
        }
        m_pRenderer->put_PenDashStyle(dashStyle);
        m_pRenderer->put_PenLineJoin(joinCode);
        m_pRenderer->put_PenLineStartCap(capCode);
        m_pRenderer->put_PenLineEndCap(capCode);
        m_pRenderer->put_PenColor(pen->GetColor());
        m_pRenderer->put_PenSize(width);
        m_pRenderer->put_PenAlpha(255);
        m_pRenderer->put_PenMiterLimit(miter);
        switch (m_pPlayer->GetRop2Mode())
        {
            case 1: m_pRenderer->put_PenColor(0); break;
            case 11: m_pRenderer->put_PenAlpha(0); break;
            case 16: m_pRenderer->put_PenColor(0xFFFFFF); break;
            default: break;
        }
        return dash != 5;
    }

    void CMetaFileRenderer::PathStart()
    {
        if (!m_pRenderer) return;
        Flush();
        // The clip is given in the picture's logical units: it is replayed
        // under the transform the shapes are drawn with.
        ApplyTransform(2);
        ApplyClip();
        ApplyTransform(2);
        m_nDrawMode = -1;
        if (ApplyBrush()) m_nDrawMode = m_pPlayer->GetFillMode() == 1 ? c_nEvenOddFillMode : c_nWindingFillMode;
        if (ApplyPen()) m_nDrawMode = m_nDrawMode == -1 ? c_nStroke : (m_nDrawMode | c_nStroke);
        m_pRenderer->BeginCommand(c_nPathType);
        m_pRenderer->PathCommandStart();
        m_bPathOpen = true;
    }

    void CMetaFileRenderer::EnsurePath()
    {
        if (m_bPathOpen) return;
        PathStart();
        const TPointD p = m_pPlayer->GetCurPos();
        PathMoveTo(p.X, p.Y);
    }

    void CMetaFileRenderer::PathMoveTo(double x, double y)
    {
        if (!m_pRenderer) return;
        if (!m_bPathOpen) PathStart();
        m_pRenderer->PathCommandMoveTo(MapX(x), MapY(y));
    }

    void CMetaFileRenderer::PathLineTo(double x, double y)
    {
        if (!m_pRenderer) return;
        EnsurePath();
        m_pRenderer->PathCommandLineTo(MapX(x), MapY(y));
    }

    void CMetaFileRenderer::PathCurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        if (!m_pRenderer) return;
        EnsurePath();
        m_pRenderer->PathCommandCurveTo(MapX(x1), MapY(y1), MapX(x2), MapY(y2), MapX(x3), MapY(y3));
    }

    void CMetaFileRenderer::PathArcTo(double left, double top, double right, double bottom, double start, double sweep)
    {
        if (!m_pRenderer) return;
        EnsurePath();
        const double l = MapX(left), t = MapY(top), r = MapX(right), b = MapY(bottom);
        m_pRenderer->PathCommandArcTo(l, t, r - l, b - t, start, sweep);
    }

    void CMetaFileRenderer::PathClose()
    {
        if (!m_pRenderer) return;
        EnsurePath();
        m_pRenderer->PathCommandClose();
    }

    void CMetaFileRenderer::PathDraw(int kind)
    {
        if (!m_pRenderer || m_nDrawMode == -1) return;
        if (kind <= 0)
        {
            m_pRenderer->DrawPath(m_nDrawMode);
            return;
        }
        int result = 0;
        if ((kind & 1) && (m_nDrawMode & c_nStroke)) result = c_nStroke;
        if (kind & 2)
        {
            if (m_nDrawMode & c_nWindingFillMode)
                result |= c_nWindingFillMode;
            else if (m_nDrawMode & c_nEvenOddFillMode)
                result |= c_nEvenOddFillMode;
        }
        if (result) m_pRenderer->DrawPath(result);
    }

    void CMetaFileRenderer::PathEnd()
    {
        if (!m_pRenderer) return;
        m_pRenderer->EndCommand(c_nPathType);
        m_pRenderer->PathCommandEnd();
        m_bPathOpen = false;
    }

    void CMetaFileRenderer::ClipReset()
    {
        if (!m_pRenderer) return;
        m_pRenderer->BeginCommand(c_nResetClipType);
        m_pRenderer->EndCommand(c_nResetClipType);
    }

    void CMetaFileRenderer::ClipIntersectRect(double left, double top, double right, double bottom)
    {
        if (!m_pRenderer) return;
        const double l = MapX(left), t = MapY(top), r = MapX(right), b = MapY(bottom);
        m_pRenderer->put_ClipMode(0);
        m_pRenderer->BeginCommand(c_nClipType);
        m_pRenderer->BeginCommand(c_nPathType);
        m_pRenderer->PathCommandStart();
        m_pRenderer->PathCommandMoveTo(l, t);
        m_pRenderer->PathCommandLineTo(l, b);
        m_pRenderer->PathCommandLineTo(r, b);
        m_pRenderer->PathCommandLineTo(r, t);
        m_pRenderer->PathCommandLineTo(l, t);
        m_pRenderer->EndCommand(c_nPathType);
        m_pRenderer->EndCommand(c_nClipType);
        m_pRenderer->PathCommandEnd();
    }

    void CMetaFileRenderer::ClipPathStart(int combineMode, int fillMode)
    {
        if (!m_pRenderer) return;
        Flush();
        m_bPathOpen = true;
        int mode = 0;
        switch (combineMode)
        {
            case 2: mode = c_nClipRegionUnion; break;
            case 3: mode = 0x200; break;
            case 4: mode = 0x400; break;
            default: break;
        }
        if (fillMode == -1) fillMode = static_cast<int>(m_pPlayer->GetFillMode());
        if (fillMode == 1) mode |= c_nClipRegionTypeEvenOdd;
        if (combineMode == 5) ClipReset();
        m_pRenderer->put_ClipMode(mode);
        m_pRenderer->BeginCommand(c_nClipType);
        m_pRenderer->BeginCommand(c_nPathType);
        m_pRenderer->PathCommandStart();
    }

    void CMetaFileRenderer::ClipPathEnd()
    {
        if (!m_pRenderer) return;
        m_pRenderer->EndCommand(c_nPathType);
        m_pRenderer->EndCommand(c_nClipType);
        m_pRenderer->PathCommandEnd();
        m_bPathOpen = false;
    }

    void CMetaFileRenderer::SetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx,
                                                double& dy)
    {
        if (!m_pRenderer) return;
        m_pRenderer->ResetTransform();
        m_pRenderer->SetTransform(m11, m12 * m_dScaleY / m_dScaleX, m21 * m_dScaleX / m_dScaleY, m22, dx * m_dScaleX,
                                  dy * m_dScaleY);
    }

    void CMetaFileRenderer::GetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx,
                                                double& dy)
    {
        m11 = 1;
        m12 = m21 = dx = dy = 0;
        m22 = 1;
        if (!m_pRenderer) return;
        m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
        m12 = m12 * m_dScaleX / m_dScaleY;
        m21 = m21 * m_dScaleY / m_dScaleX;
        dx = dx / m_dScaleX;
        dy = dy / m_dScaleY;
    }

    void CMetaFileRenderer::DrawImageBuffer(double x, double y, double w, double h, const uint8_t* pixels,
                                            uint32_t columns, uint32_t rows)
    {
        if (!pixels || columns == 0 || rows == 0 || !m_pRenderer) return;
        Flush();
        ApplyTransform(2);
        ApplyClip();
        ApplyTransform(2);
        const size_t bytes = static_cast<size_t>(columns) * rows * 4;
        uint8_t* copy = new (std::nothrow) uint8_t[bytes];
        if (!copy) return;
        std::memcpy(copy, pixels, bytes);
        Aggplus::CImage image;
        image.Create(copy, static_cast<int>(columns), static_cast<int>(rows), static_cast<int>(columns) * 4);
        double X = MapX(x), Y = MapY(y);
        double W = MapX(x + w) - X, H = MapY(y + h) - Y;
        if (W < 0 || H < 0)
        {
            double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
            m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
            double tx = 0, ty = 0, fx = 1, fy = 1;
            if (W < 0)
            {
                tx = 2 * X + W;
                W = -W;
                X = X - W;
                fx = -1;
            }
            if (H < 0)
            {
                ty = 2 * Y + H;
                H = -H;
                Y = Y - H;
                fy = -1;
            }
            m_pRenderer->SetTransform(fx * m11, fx * m12, fy * m21, fy * m22, dx + tx * m11 + ty * m21,
                                      dy + tx * m12 + ty * m22);
        }
        m_pRenderer->DrawImage(&image, X, Y, W, H);
    }

    void CMetaFileRenderer::DrawText(const std::wstring& text, uint32_t count, double x, double y,
                                     const double* advances, int graphicsMode)
    {
        if (!m_pRenderer) return;
        Flush();
        IFont* font = m_pPlayer->GetFont();
        if (!font) return;
        // The clip is replayed under the shape transform, then the text's own
        // mode applies.
        ApplyTransform(2);
        ApplyClip();
        ApplyTransform(graphicsMode);
        bool changed = false;

        // Glyphs keep their proportions under a mapping that scales the two
        // axes differently: the transform takes the vertical scale on both
        // axes, and horizontal positions and advances take the difference.
        double f = 1;
        {
            double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
            m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
            const double ax = std::fabs(m11), ay = std::fabs(m22);
            if (std::fabs(m12) < 1e-12 && std::fabs(m21) < 1e-12 && ax > 1e-12 && ay > 1e-12 &&
                std::fabs(ax - ay) > 1e-9 * std::max(ax, ay))
            {
                f = ax / ay;
                m_pRenderer->SetTransform(m11 < 0 ? -ay : ay, 0, 0, m22, dx, dy);
                changed = true;
            }
        }

        const int height = font->GetHeight();
        const double h = height == 0 ? 18.0 : std::fabs(static_cast<double>(height));
        const double size = std::fabs(h * m_dScaleY / 25.4 * 72.0);
        if (!std::isfinite(size) || size > 1e6)
        {
            if (changed) m_pRenderer->ResetTransform();
            return;
        }
        const std::wstring face = font->GetFaceName();
        m_pRenderer->put_FontName(face);
        m_pRenderer->put_FontSize(size);
        int style = 0;
        if (font->GetWeight() > 550) style |= 1;
        if (font->IsItalic()) style |= 2;
        const bool underline = font->IsUnderline();
        if (underline) style |= 4;
        if (font->IsStrikeOut()) style |= 128;
        m_pRenderer->put_FontStyle(style);

        const double angle = -(font->GetEscapement() / 10.0) * 3.14159265358979323846 / 180.0;
        const double c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
        const double space = m_pPlayer->GetCharSpace() * m_dScaleX * m_pPlayer->GetPixelWidth();
        m_pRenderer->put_FontCharSpace(space);

        // The code points drawn, each with its advance when advances are given.
        const std::vector<wchar_t> points(text.begin(), text.end());
        const size_t drawn = advances ? std::min<size_t>(points.size(), count) : points.size();

        double L = 0, D = 0;
        float W = 0, G = 0;
        float ux0 = 0, uy0 = 0, ux1 = 0, uy1 = 0, uThickness = 0;
        NSFonts::IFontManager* fm = m_pPlayer->GetFontManager();
        if (fm)
        {
            const int measureStyle = style & 3;
            if (!m_bMeasureFont || face != m_wsMeasureFont || size != m_dMeasureSize || measureStyle != m_nMeasureStyle)
            {
                m_bMeasureFont = fm->SelectFontByName(face, size, measureStyle, 72, 72);
                m_wsMeasureFont = face;
                m_dMeasureSize = size;
                m_nMeasureStyle = measureStyle;
            }
            fm->SetLetterSpacing(space * 72.0 / 25.4);
            // Without a font (none selected) the text has no measures.
            NSFonts::IFontFile* file = m_bMeasureFont ? fm->GetCurrentFont() : nullptr;
            if (file)
            {
                double upem = file->GetEmSize();
                if (upem == 0) upem = 2048;
                L = size * file->GetFaceLineSpacing() / upem * kMmPerPoint;
                D = std::fabs(size * file->GetFaceDescent() / upem * kMmPerPoint);
            }
            else
            {
                L = size;
                D = size;
            }
            if (!m_bMeasureFont)
            {
                // Nothing to measure with: width 0.
            }
            else if (advances && drawn > 1)
            {
                double sum = 0;
                for (size_t i = 0; i + 1 < drawn; ++i)
                    sum += advances[i];
                fm->LayoutTextMetrics(std::wstring(1, points[drawn - 1]), 0, 0);
                const NSFonts::CRunBox box = fm->MeasureRun();
                W = static_cast<float>(f * m_dScaleX * sum + (box.fRight - box.fLeft) * kMmPerPoint);
                G = 0;
                fm->LayoutTextMetrics(text, 0, 0);
            }
            else
            {
                fm->LayoutTextMetrics(text, 0, 0);
                const NSFonts::CRunBox box = fm->MeasureRun();
                G = static_cast<float>(box.fLeft * kMmPerPoint);
                W = static_cast<float>((box.fRight - box.fLeft) * kMmPerPoint);
            }
            if (underline)
            {
                if (auto* manager = dynamic_cast<CFontManager*>(fm))
                {
                    float x0, y0, x1, y1, t;
                    if (manager->GetUnderlineLine(x0, y0, x1, y1, t))
                    {
                        uy0 = static_cast<float>(y0 * kMmPerPoint);
                        uy1 = static_cast<float>(y1 * kMmPerPoint);
                        uThickness = static_cast<float>(t * 25.4 / 144.0);
                    }
                }
                ux0 = G;
                ux1 = G + W;
            }
        }
        const double A = static_cast<float>(L);
        const double B = -(L - D);

        double X = MapX(x) * f, Y = MapY(y);
        const unsigned int align = m_pPlayer->GetTextAlign();
        if (!(align & 8) && !(align & 16))
        {
            X -= (L - D) * s;
            Y += (L - D) * c;
        }
        if ((align & 6) == 6)
        {
            X -= (W / 2) * c;
            Y -= (W / 2) * s;
        }
        else if (align & 2)
        {
            X -= W * c;
            Y -= W * s;
        }
        if (underline)
        {
            ux0 += static_cast<float>(X);
            ux1 += static_cast<float>(X);
            uy0 += static_cast<float>(Y);
            uy1 += static_cast<float>(Y);
        }

        if (graphicsMode == 1)
        {
            double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
            m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
            double fx = 0, fy = 0;
            if (m11 < -0.00001)
            {
                X -= std::fabs(W);
                fx = (m_pPlayer->IsWindowFlippedX() ? 2 * X + std::fabs(W) : 2 * X - std::fabs(W)) * m11;
            }
            if (m22 < -0.00001)
            {
                Y -= std::fabs(A);
                fy = (m_pPlayer->IsWindowFlippedY() ? 2 * Y + std::fabs(A) : 2 * Y - std::fabs(A)) * m22;
            }
            m_pRenderer->ResetTransform();
            m_pRenderer->SetTransform(std::fabs(m11), 0, 0, std::fabs(m22), dx + fx, dy + fy);
            changed = true;
        }
        if (font->GetEscapement() != 0)
        {
            // The run turns about its origin before the picture's transform
            // applies, so rotated text keeps its place under any mapping.
            double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
            m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
            TXForm r(c, s, -s, c, X - X * c + Y * s, Y - X * s - Y * c);
            CombineTransform(r, TXForm(m11, m12, m21, m22, dx, dy), 3);
            m_pRenderer->SetTransform(r.M11, r.M12, r.M21, r.M22, r.Dx, r.Dy);
            changed = true;
        }

        // The raster renderer lays glyphs out poorly under a transform that
        // shrinks or grows a lot (pictures with large logical units): the
        // transform's scale goes into the font size and the coordinates
        // instead, which draws the same text.
        double k = 1;
        {
            double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
            m_pRenderer->GetTransform(&m11, &m12, &m21, &m22, &dx, &dy);
            const double scale = std::sqrt(std::fabs(m11 * m22 - m12 * m21));
            if (std::isfinite(scale) && scale > 1e-12 && std::fabs(scale - 1) > 1e-9)
            {
                k = scale;
                m_pRenderer->SetTransform(m11 / k, m12 / k, m21 / k, m22 / k, dx, dy);
                m_pRenderer->put_FontSize(size * k);
                changed = true;
            }
        }
        X *= k;
        Y *= k;
        if (m_pPlayer->GetBgMode() == 2)
        {
            const double g = G * k, w = W * k, a = A * k, b = B * k;
            m_pRenderer->put_BrushType(c_BrushTypeSolid);
            m_pRenderer->put_BrushAlpha1(255);
            m_pRenderer->put_BrushColor1(m_pPlayer->GetBgColor());
            m_pRenderer->BeginCommand(c_nPathType);
            m_pRenderer->PathCommandStart();
            m_pRenderer->PathCommandMoveTo(X + g, Y + b);
            m_pRenderer->PathCommandLineTo(X + g + w, Y + b);
            m_pRenderer->PathCommandLineTo(X + g + w, Y + b + a);
            m_pRenderer->PathCommandLineTo(X + g, Y + b + a);
            m_pRenderer->PathCommandClose();
            m_pRenderer->DrawPath(c_nWindingFillMode);
            m_pRenderer->EndCommand(c_nPathType);
            m_pRenderer->PathCommandEnd();
        }
        if (underline)
        {
            m_pRenderer->put_PenSize(uThickness * k);
            m_pRenderer->put_PenLineEndCap(0);
            m_pRenderer->put_PenLineStartCap(0);
            m_pRenderer->BeginCommand(c_nPathType);
            m_pRenderer->PathCommandStart();
            m_pRenderer->PathCommandMoveTo(ux0 * k, uy0 * k);
            m_pRenderer->PathCommandLineTo(ux1 * k, uy1 * k);
            m_pRenderer->DrawPath(c_nStroke);
            m_pRenderer->EndCommand(c_nPathType);
            m_pRenderer->PathCommandEnd();
        }
        m_pRenderer->put_BrushType(c_BrushTypeSolid);
        m_pRenderer->put_BrushColor1(m_pPlayer->GetTextColor());
        m_pRenderer->put_BrushAlpha1(255);
        if (!advances)
        {
            m_pRenderer->CommandDrawText(text, X, Y, 0, 0);
        }
        else
        {
            double sum = 0;
            for (size_t i = 0; i < drawn; ++i)
            {
                m_pRenderer->CommandDrawText(std::wstring(1, points[i]), X + sum, Y, 0, 0);
                sum += m_dScaleX * advances[i] * f * k;
            }
        }
        if (changed) m_pRenderer->ResetTransform();
    }

}  // namespace MetaFile
