// AGG's scan-line boolean algebra trips a false maybe-uninitialized warning.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "graphics/drawing/RasterCanvas.h"

#include <agg_conv_curve.h>
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_gamma_functions.h>
#include <agg_image_accessors.h>
#include <agg_path_length.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_boolean_algebra.h>
#include <agg_scanline_storage_aa.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_image_filter_rgba.h>
#include <agg_span_interpolator_linear.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "graphics/drawing/Brush.h"
#include "graphics/drawing/ClipRegion.h"
#include "graphics/drawing/GraphicsPath.h"
#include "graphics/drawing/PathRecord.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/renderer/Image.h"
#include "graphics/renderer/Structures.h"

namespace Aggplus
{
    namespace
    {

        // Plain (not premultiplied) blending in blue, green, red, alpha byte order:
        // a = colour alpha x (coverage + 1) >> 8; each colour byte moves by
        // (colour - pixel) x a >> 8; alpha becomes a + pa - ((pa x a + 255) >> 8).
        struct BlenderBgra
        {
            typedef agg::rgba8 color_type;
            typedef agg::order_bgra order_type;
            typedef agg::int8u value_type;

            static AGG_INLINE void blend_pix(value_type* p, unsigned cr, unsigned cg, unsigned cb, unsigned alpha,
                                             unsigned cover)
            {
                blend_pix(p, cr, cg, cb, (alpha * (cover + 1)) >> 8);
            }
            static AGG_INLINE void blend_pix(value_type* p, unsigned cr, unsigned cg, unsigned cb, unsigned alpha)
            {
                if (alpha >= 255)
                {
                    p[order_type::R] = static_cast<value_type>(cr);
                    p[order_type::G] = static_cast<value_type>(cg);
                    p[order_type::B] = static_cast<value_type>(cb);
                    p[order_type::A] = 255;
                    return;
                }
                int a = static_cast<int>(alpha);
                int r = p[order_type::R], g = p[order_type::G], b = p[order_type::B];
                p[order_type::R] = static_cast<value_type>(((static_cast<int>(cr) - r) * a + (r << 8)) >> 8);
                p[order_type::G] = static_cast<value_type>(((static_cast<int>(cg) - g) * a + (g << 8)) >> 8);
                p[order_type::B] = static_cast<value_type>(((static_cast<int>(cb) - b) * a + (b << 8)) >> 8);
                unsigned pa = p[order_type::A];
                p[order_type::A] = static_cast<value_type>(alpha + pa - ((pa * alpha + 255) >> 8));
            }
        };

        typedef agg::pixfmt_alpha_blend_rgba<BlenderBgra, agg::rendering_buffer> PixFmt;
        typedef agg::renderer_base<PixFmt> RendererBase;
        typedef CClipRegion::Rasterizer Rasterizer;

        agg::rgba8 ToRgba(uint32_t c)
        {
            return agg::rgba8(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF);
        }

        struct GammaFactor
        {
            double factor;
            double operator()(double x) const { return std::min(1.0, x * factor); }
        };

        constexpr double kEps23 = 1.0 / 8388608.0;  // 2^-23
        constexpr uint64_t kMaxOwnedPixels = 1ull << 28;
        constexpr double kMaxDashPeriods = 2e6;
        // Most points the stroker's curve flattening makes for one curve and for one
        // path: incremental flattening takes a step count proportional to a curve's
        // length, so curves far off the page (hostile sizes) would become hundreds of
        // thousands of points each. 1024 steps keep the chord error of even a curve
        // many pages across well below a pixel.
        constexpr double kMaxStepsPerCurve = 1024;
        constexpr double kMaxCurveSteps = 2e5;

        // Colour source of the two gradient kinds, with a lazily filled table of 513
        // quantised positions.
        class GradientSpan
        {
        public:
            GradientSpan(const CBrushLinearGradient& brush, bool radial, const agg::trans_affine& m, double l, double t,
                         double r, double b)
                : m_brush(brush), m_radial(radial), m_m(m), m_filled(513, false), m_table(513)
            {
                if (radial)
                {
                    m_cx = (l + r) / 2;
                    m_cy = (t + b) / 2;
                    double d = std::max(std::fabs(r - l), std::fabs(b - t));
                    m_k = d > kEps23 ? 2.0 / d : 0.0;
                }
                else
                {
                    double a = brush.GetAngle() / 360.0;
                    a -= std::floor(a);
                    double theta = a * 6.283185307179586;
                    m_ux = std::cos(theta);
                    m_uy = std::sin(theta);
                    double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
                    m_tmin = m_tmax = m_ux * xs[0] + m_uy * ys[0];
                    for (int i = 1; i < 4; ++i)
                    {
                        double v = m_ux * xs[i] + m_uy * ys[i];
                        m_tmin = std::min(m_tmin, v);
                        m_tmax = std::max(m_tmax, v);
                    }
                    m_h = m_tmax - m_tmin;
                }
            }

            void prepare() {}

            void generate(agg::rgba8* span, int x, int y, unsigned len)
            {
                for (unsigned i = 0; i < len; ++i)
                {
                    double px = static_cast<double>(x) + i, py = y;
                    m_m.transform(&px, &py);
                    double p;
                    if (m_radial)
                    {
                        p = std::min(1.0, m_k * std::sqrt((px - m_cx) * (px - m_cx) + (py - m_cy) * (py - m_cy)));
                    }
                    else if (m_h <= kEps23)
                    {
                        p = 0;
                    }
                    else
                    {
                        p = (m_ux * px + m_uy * py - m_tmin) / m_h;
                    }
                    if (!(p >= 0)) p = 0;  // also NaN
                    if (p > 1) p = 1;
                    int n = static_cast<int>(p * 512 + 0.5);
                    span[i] = ToRgba(Color(n));
                }
            }

        private:
            uint32_t Color(int n)
            {
                if (m_filled[static_cast<size_t>(n)]) return m_table[static_cast<size_t>(n)];
                m_filled[static_cast<size_t>(n)] = true;
                uint32_t c = Compute(n / 512.0);
                m_table[static_cast<size_t>(n)] = c;
                return c;
            }

            uint32_t Compute(double t) const
            {
                const std::vector<GradientStopItem>& s = m_brush.m_stops;
                if (s.empty()) return 0;
                for (size_t i = 1; i < s.size(); ++i)
                {
                    if (t < s[i].position)
                    {
                        if (i == 1 && t < s[0].position) return s[0].color;
                        double d = static_cast<double>(s[i].position) - s[i - 1].position;
                        double fr = d != 0 ? (t - s[i - 1].position) / d * 256 + 0.5 : 0;
                        if (!(fr > -1e6)) fr = -1e6;
                        if (fr > 1e6) fr = 1e6;
                        int64_t f = static_cast<int64_t>(fr);
                        uint32_t out = 0;
                        for (int k = 0; k < 32; k += 8)
                        {
                            int64_t c0 = (s[i - 1].color >> k) & 0xFF, c1 = (s[i].color >> k) & 0xFF;
                            int64_t v = c0 + ((f * (c1 - c0)) >> 8);
                            out |= static_cast<uint32_t>(v & 0xFF) << k;
                        }
                        return out;
                    }
                }
                return s.back().color;
            }

            const CBrushLinearGradient& m_brush;
            bool m_radial;
            agg::trans_affine m_m;
            double m_cx = 0, m_cy = 0, m_k = 0;
            double m_ux = 1, m_uy = 0, m_tmin = 0, m_tmax = 0, m_h = 0;
            std::vector<bool> m_filled;
            std::vector<uint32_t> m_table;
        };

        bool FiniteMatrix(const agg::trans_affine& m)
        {
            return std::isfinite(m.sx) && std::isfinite(m.shy) && std::isfinite(m.shx) && std::isfinite(m.sy) &&
                   std::isfinite(m.tx) && std::isfinite(m.ty);
        }

        // Curve flattening never ends on NaN coordinates: paths holding any
        // non-finite point, or drawn through a non-finite transform, are not drawn.
        bool Drawable(const CGraphicsPath* path, const agg::trans_affine& m)
        {
            if (!FiniteMatrix(m)) return false;
            double x, y;
            for (unsigned i = 0, n = path->VertexCount(); i < n; ++i)
            {
                path->Vertex(i, &x, &y);
                if (!std::isfinite(x) || !std::isfinite(y)) return false;
            }
            return true;
        }

        bool Invertible(const agg::trans_affine& m)
        {
            double det = m.sx * m.sy - m.shy * m.shx;
            return std::isfinite(det) && std::fabs(det) > 1e-12;
        }

    }  // namespace

    struct CRasterCanvas::Impl
    {
        agg::rendering_buffer rbuf;
        PixFmt pixf;
        RendererBase rbase;
        Rasterizer ras;
        agg::scanline_u8 sl;
        CClipRegion clip;

        Impl() : pixf(rbuf), rbase(pixf) {}

        // Renders a scan-line source with a renderer, intersected with the clip.
        template<class Source, class Ren>
        void Render(Source& source, Ren& ren)
        {
            if (!clip.IsSet())
            {
                agg::render_scanlines(source, sl, ren);
            }
            else if (!clip.IsCombined())
            {
                agg::scanline_u8 sl1, sl2;
                agg::sbool_intersect_shapes_aa(source, clip.PathRasterizer(), sl1, sl2, sl, ren);
            }
            else
            {
                agg::scanline_u8 sl1, sl2;
                agg::sbool_intersect_shapes_aa(source, clip.CurrentStore(), sl1, sl2, sl, ren);
            }
        }

        void RenderSolid(uint32_t color)
        {
            agg::renderer_scanline_aa_solid<RendererBase> ren(rbase);
            ren.color(ToRgba(color));
            Render(ras, ren);
        }

        template<class SpanGen>
        void RenderSpans(SpanGen& sg)
        {
            agg::span_allocator<agg::rgba8> alloc;
            agg::renderer_scanline_aa<RendererBase, agg::span_allocator<agg::rgba8>, SpanGen> ren(rbase, alloc, sg);
            Render(ras, ren);
        }

        template<class SrcPixFmt, class WrapX, class WrapY>
        void RenderWrapped(SrcPixFmt& src, agg::span_interpolator_linear<>& interp)
        {
            typedef agg::image_accessor_wrap<SrcPixFmt, WrapX, WrapY> Accessor;
            Accessor acc(src);
            agg::span_image_filter_rgba_bilinear<Accessor, agg::span_interpolator_linear<>> sg(acc, interp);
            RenderSpans(sg);
        }

        // Paints an image (bytes blue, green, red, alpha; swapped: read as red,
        // green, blue, alpha) mapped to the device by imageToDevice.
        template<class SrcPixFmt>
        void RenderImage(uint8_t* data, int w, int h, int stride, int mode, const agg::trans_affine& imageToDevice)
        {
            if (!Invertible(imageToDevice)) return;
            agg::rendering_buffer srcBuf(data, static_cast<unsigned>(w), static_cast<unsigned>(h), stride);
            SrcPixFmt src(srcBuf);
            agg::trans_affine inv = imageToDevice;
            inv.invert();
            agg::span_interpolator_linear<> interp(inv);
            switch (mode)
            {
                case WrapModeClamp:
                {
                    typedef agg::image_accessor_clip<SrcPixFmt> Accessor;
                    Accessor acc(src, agg::rgba8(0, 0, 0, 0));
                    agg::span_image_filter_rgba_nn<Accessor, agg::span_interpolator_linear<>> sg(acc, interp);
                    RenderSpans(sg);
                    break;
                }
                case WrapModeTileFlipX:
                    RenderWrapped<SrcPixFmt, agg::wrap_mode_reflect, agg::wrap_mode_repeat>(src, interp);
                    break;
                case WrapModeTileFlipY:
                    RenderWrapped<SrcPixFmt, agg::wrap_mode_repeat, agg::wrap_mode_reflect>(src, interp);
                    break;
                case WrapModeTileFlipXY:
                    RenderWrapped<SrcPixFmt, agg::wrap_mode_reflect, agg::wrap_mode_reflect>(src, interp);
                    break;
                default: RenderWrapped<SrcPixFmt, agg::wrap_mode_repeat, agg::wrap_mode_repeat>(src, interp); break;
            }
        }

        void SetCoverageFactor(double factor)
        {
            if (std::fabs(factor - 1.0) >= kEps23) ras.gamma(GammaFactor{factor});
        }
        void ResetCoverage() { ras.gamma(agg::gamma_none()); }
    };

    CRasterCanvas::CRasterCanvas() : m_impl(new Impl()) {}

    CRasterCanvas::~CRasterCanvas()
    {
        if (m_bOwnPixels) delete[] m_pPixels;
        delete m_impl;
    }

    Status CRasterCanvas::AttachBuffer(uint8_t* pixels, int width, int height, int stride, int, int clipLeft,
                                       int clipTop, int clipWidth, int clipHeight, double pageWidthPx,
                                       double pageHeightPx, void*)
    {
        if (m_bOwnPixels) delete[] m_pPixels;
        m_pPixels = nullptr;
        m_bOwnPixels = false;
        if (width < 0) width = 0;
        if (height < 0) height = 0;
        if (pixels != nullptr)
        {
            m_pPixels = pixels;
        }
        else
        {
            uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
            if (count > 0 && count <= kMaxOwnedPixels)
            {
                m_pPixels = new uint8_t[count * 4];
                std::memset(m_pPixels, 0, count * 4);
                m_bOwnPixels = true;
            }
            else
            {
                width = height = 0;
            }
            stride = 4 * width;
        }
        if (m_pPixels == nullptr) width = height = 0;
        m_nBufWidth = width;
        m_nBufHeight = height;
        m_nBufStride = stride;
        m_impl->rbuf.attach(m_pPixels, static_cast<unsigned>(width), static_cast<unsigned>(height), stride);
        m_impl->pixf.attach(m_impl->rbuf);
        m_impl->rbase.reset_clipping(true);
        m_dWidthPix = pageWidthPx;
        m_dHeightPix = pageHeightPx;
        m_impl->ras.reset();
        m_impl->ras.clip_box(clipLeft, clipTop, static_cast<double>(clipLeft) + clipWidth,
                             static_cast<double>(clipTop) + clipHeight);
        m_impl->ResetCoverage();
        m_impl->clip.ResetToSize(width, height);
        RebuildUnitsTransform();
        return Ok;
    }

    namespace
    {
        // The resolution at which pixels span a physical length (points, inches or
        // millimetres; other units leave dpi alone). A zero, negative or unusable
        // length keeps the resolution: it would otherwise become infinite and
        // poison every transform.
        void SetDpiFromLength(double pixels, double length, int unit, double& dpi)
        {
            double inches;
            switch (unit)
            {
                case UnitPoint: inches = length / 72.0; break;
                case UnitInch: inches = length; break;
                case UnitMillimeter: inches = length / 25.4; break;
                default: return;
            }
            double value = pixels / inches;
            if (std::isfinite(value) && value > 0) dpi = value;
        }
    }  // namespace

    Status CRasterCanvas::SetPhysicalWidth(double length, int unit)
    {
        SetDpiFromLength(m_dWidthPix, length, unit, m_dDpiX);
        return Ok;
    }

    Status CRasterCanvas::SetPhysicalHeight(double length, int unit)
    {
        SetDpiFromLength(m_dHeightPix, length, unit, m_dDpiY);
        return Ok;
    }

    Status CRasterCanvas::SetUnit(int unit)
    {
        m_nUnit = unit;
        RebuildUnitsTransform();
        return Ok;
    }

    void CRasterCanvas::RebuildUnitsTransform()
    {
        double sx = 1, sy = 1;
        switch (m_nUnit)
        {
            case UnitPoint:
                sx = m_dDpiX / 72.0;
                sy = m_dDpiY / 72.0;
                break;
            case UnitInch:
                sx = m_dDpiX;
                sy = m_dDpiY;
                break;
            case UnitMillimeter:
                sx = m_dDpiX / 25.4;
                sy = m_dDpiY / 25.4;
                break;
            default: break;
        }
        m_oUnitsTransform.SetElements(sx, 0, 0, sy, 0, 0);
        RebuildFullTransform();
    }

    void CRasterCanvas::RebuildFullTransform()
    {
        m_oFullTransform = m_oUnitsTransform;
        m_oFullTransform.Multiply(&m_oPlacementTransform, MatrixOrderAppend);
        m_oFullTransform.Multiply(&m_oUserTransform, MatrixOrderPrepend);
    }

    Status CRasterCanvas::SetPlacementTransform(const CMatrix& matrix)
    {
        m_oPlacementTransform = matrix;
        return Ok;
    }

    Status CRasterCanvas::SetUserTransform(const CMatrix& matrix)
    {
        m_oUserTransform = matrix;
        return Ok;
    }

    bool CRasterCanvas::IsClipSet() const { return m_impl->clip.IsSet(); }
    bool CRasterCanvas::IsClipCombined() const { return m_impl->clip.IsCombined(); }
    int CRasterCanvas::ClipCurrentStore() const { return m_impl->clip.CurrentStoreIndex(); }

    Status CRasterCanvas::PaintPath(CBrush* brush, const CGraphicsPath* path)
    {
        if (brush == nullptr || path == nullptr) return InvalidParameter;
        if (m_pPixels == nullptr) return Ok;
        Impl& d = *m_impl;
        d.ras.reset();
        agg::trans_affine m;
        if (!m_bDeviceCoordinates) m = m_oFullTransform.Agg();
        if (!Drawable(path, m)) return Ok;
        agg::path_storage& src = path->Record()->storage;
        agg::conv_transform<agg::path_storage> tr(src, m);
        agg::conv_curve<agg::conv_transform<agg::path_storage>> curve(tr);
        d.ras.filling_rule(path->GetRuler() ? agg::fill_even_odd : agg::fill_non_zero);
        d.ras.add_path(curve);

        if (brush->GetType() == BrushTypeTextureFill)
        {
            CBrushTexture* tex = static_cast<CBrushTexture*>(brush);
            CImage* img = tex->GetImage();
            if (img == nullptr || img->GetWidth() == 0 || img->GetHeight() == 0) return Ok;
            double bx, by, bw, bh;
            path->GetBounds(bx, by, bw, bh);
            CMatrix t;
            if (tex->GetWrapMode() == WrapModeClamp)
                t.Scale(bw / img->GetWidth(), bh / img->GetHeight(), MatrixOrderAppend);
            else if (m_dTileResolution > 1)
                t.Scale(m_dDpiX / m_dTileResolution, m_dDpiY / m_dTileResolution, MatrixOrderAppend);
            t.Translate(bx, by, MatrixOrderAppend);
            if (!m_bDeviceCoordinates) t.Multiply(&m_oFullTransform, MatrixOrderAppend);
            tex->SetTransform(&t);
        }
        return PaintRasterized(brush);
    }

    Status CRasterCanvas::PaintRasterized(CBrush* brush)
    {
        Impl& d = *m_impl;
        switch (brush->GetType())
        {
            case BrushTypeSolidColor: d.RenderSolid(static_cast<CBrushSolid*>(brush)->GetColor()); break;
            case BrushTypeHatchFill:
            {
                CBrushHatch* h = static_cast<CBrushHatch*>(brush);
                uint8_t cell[256];
                BuildHatchCell(h->m_name, h->m_dwColor1, h->m_dwColor2, cell);
                d.SetCoverageFactor(m_dGlobalAlpha);
                d.RenderImage<agg::pixfmt_bgra32>(cell, 8, 8, 32, WrapModeTile, m_oUserTransform.Agg());
                d.ResetCoverage();
                break;
            }
            case BrushTypeTextureFill:
            {
                CBrushTexture* tex = static_cast<CBrushTexture*>(brush);
                CImage* img = tex->GetImage();
                if (img == nullptr || img->GetData() == nullptr || img->GetWidth() == 0 || img->GetHeight() == 0) break;
                int w = static_cast<int>(img->GetWidth()), h = static_cast<int>(img->GetHeight());
                d.SetCoverageFactor(tex->Alpha * m_dGlobalAlpha / 255.0);
                CMatrix invUnits = m_oUnitsTransform;
                invUnits.Invert();
                if (tex->m_bRecolor)
                {
                    std::vector<uint8_t> re(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
                    agg::rendering_buffer srcBuf(img->GetData(), static_cast<unsigned>(w), static_cast<unsigned>(h),
                                                 img->GetStride());
                    uint32_t c1 = tex->m_colorRecolor1, c2 = tex->m_colorRecolor2;
                    auto mix = [](uint32_t a, uint32_t b, uint32_t y) -> uint8_t
                    { return static_cast<uint8_t>(((a * y + b * (255 - y) + 128) * 32897u) >> 23); };
                    for (int row = 0; row < h; ++row)
                    {
                        const uint8_t* s = srcBuf.row_ptr(row);
                        uint8_t* o = re.data() + static_cast<size_t>(row) * static_cast<size_t>(w) * 4;
                        for (int col = 0; col < w; ++col, s += 4, o += 4)
                        {
                            uint32_t Y = (77u * s[2] + 150u * s[1] + 29u * s[0] + 128u) >> 8;
                            o[0] = mix((c1 >> 16) & 0xFF, (c2 >> 16) & 0xFF, Y);
                            o[1] = mix((c1 >> 8) & 0xFF, (c2 >> 8) & 0xFF, Y);
                            o[2] = mix(c1 & 0xFF, c2 & 0xFF, Y);
                            o[3] = mix((c1 >> 24) & 0xFF, (c2 >> 24) & 0xFF, s[3]);
                        }
                    }
                    agg::trans_affine m = invUnits.Agg();
                    if (m_bSwapRGB)
                        d.RenderImage<agg::pixfmt_rgba32>(re.data(), w, h, 4 * w, WrapModeTile, m);
                    else
                        d.RenderImage<agg::pixfmt_bgra32>(re.data(), w, h, 4 * w, WrapModeTile, m);
                }
                else
                {
                    int mode = tex->GetWrapMode();
                    agg::trans_affine m;
                    if (mode == WrapModeClamp)
                    {
                        m = tex->GetTransform().Agg();
                    }
                    else
                    {
                        CMatrix t = invUnits;
                        t.Multiply(&tex->GetTransform(), MatrixOrderAppend);
                        m = t.Agg();
                    }
                    if (m_bSwapRGB)
                        d.RenderImage<agg::pixfmt_rgba32>(img->GetData(), w, h, img->GetStride(), mode, m);
                    else
                        d.RenderImage<agg::pixfmt_bgra32>(img->GetData(), w, h, img->GetStride(), mode, m);
                }
                d.ResetCoverage();
                break;
            }
            case BrushTypePathGradient:
            case BrushTypeLinearGradient:
            {
                CBrushLinearGradient* g = static_cast<CBrushLinearGradient*>(brush);
                double l, t, r, b;
                agg::trans_affine m;
                if (g->Bounds[2] - g->Bounds[0] > kEps23 || g->Bounds[3] - g->Bounds[1] > kEps23)
                {
                    l = g->Bounds[0];
                    t = g->Bounds[1];
                    r = g->Bounds[2];
                    b = g->Bounds[3];
                    m = m_oFullTransform.Agg();
                    if (!Invertible(m)) break;
                    m.invert();
                }
                else
                {
                    l = d.ras.min_x();
                    t = d.ras.min_y();
                    r = d.ras.max_x();
                    b = d.ras.max_y();
                }
                GradientSpan sg(*g, brush->GetType() == BrushTypePathGradient, m, l, t, r, b);
                d.SetCoverageFactor(m_dGlobalAlpha);
                d.RenderSpans(sg);
                d.ResetCoverage();
                break;
            }
            default: break;
        }
        return Ok;
    }

    namespace
    {

        template<class Source>
        void AddStroke(Rasterizer& ras, Source& src, agg::trans_affine m)
        {
            agg::conv_transform<Source> tr(src, m);
            ras.add_path(tr);
        }

        agg::line_join_e StrokeJoin(int join)
        {
            switch (join)
            {
                case 0:
                case 3: return agg::miter_join_revert;
                case 1: return agg::bevel_join;
                default: return agg::round_join;
            }
        }

        agg::line_cap_e StrokeCap(int cap)
        {
            switch (cap)
            {
                case 0: return agg::butt_cap;
                case 1: return agg::square_cap;
                default: return agg::round_cap;
            }
        }

        // The approximation scale for incremental flattening of the curves of src
        // (drawn through m): wanted, or less when that would take more steps than
        // one for each device pixel of the curves' control polygons (a curve long in
        // user space but squeezed by the transform), more than kMaxStepsPerCurve a
        // curve (a curve far off the page), or more than kMaxCurveSteps in all.
        double CurveStepScale(agg::path_storage& src, const agg::trans_affine& m, double wanted)
        {
            double userLength = 0, deviceLength = 0, curveVertices = 0;
            double px = 0, py = 0, dx = 0, dy = 0;
            src.rewind(0);
            double x, y;
            unsigned cmd;
            while (!agg::is_stop(cmd = src.vertex(&x, &y)))
            {
                double tx = x, ty = y;
                m.transform(&tx, &ty);
                if (agg::is_curve(cmd))
                {
                    userLength += std::hypot(x - px, y - py);
                    deviceLength += std::hypot(tx - dx, ty - dy);
                    curveVertices += 1;
                }
                if (agg::is_vertex(cmd))
                {
                    px = x;
                    py = y;
                    dx = tx;
                    dy = ty;
                }
            }
            // curve_inc makes about length / 4 x scale steps.
            const double steps = userLength * 0.25 * wanted;
            // Each curve has two or three curve vertices.
            const double perCurve = kMaxStepsPerCurve * std::max(1.0, curveVertices / 2);
            const double limit = std::min({kMaxCurveSteps, perCurve, std::max(256.0, deviceLength)});
            if (!(steps > limit)) return wanted;
            return limit / (userLength * 0.25);
        }

        bool AllTiny(const double* v, int n)
        {
            for (int i = 0; i < n; ++i)
                if (std::fabs(v[i]) > 0.0001) return false;
            return true;
        }

    }  // namespace

    Status CRasterCanvas::StrokePath(const NSStructures::CPen* pen, const CGraphicsPath* path, const double* threshold)
    {
        if (pen == nullptr || path == nullptr) return InvalidParameter;
        if (m_pPixels == nullptr) return Ok;
        Impl& d = *m_impl;
        d.ras.reset();
        agg::line_join_e join = StrokeJoin(pen->LineJoin);
        agg::line_cap_e cap = StrokeCap(pen->LineStartCap);
        double w = pen->Size;
        const agg::trans_affine& u = m_oUnitsTransform.Agg();
        double det = u.sx * u.sy - u.shx * u.shy;
        double minW = det > 0 ? 1.0 / std::sqrt(det) : 0.0;

        int style = pen->DashStyle;
        std::vector<double> dashes;
        double dashStart = 0;
        if (style >= 1 && style <= 4)
        {
            if (w == 0 || !(w > 0)) style = 0;  // no pattern length (a negative width draws solid too)
        }
        else if (style == 5)
        {
            if (pen->DashPattern == nullptr || pen->DashPatternCount <= 0 ||
                AllTiny(pen->DashPattern, pen->DashPatternCount))
                style = 0;
        }
        else if (style > 5)
        {
            if (pen->DashPattern != nullptr && pen->DashPatternCount > 0 &&
                AllTiny(pen->DashPattern, pen->DashPatternCount))
                style = 0;
        }
        if (style != 0)
        {
            switch (style)
            {
                case 1: dashes = {3 * w, w}; break;
                case 2: dashes = {w, w}; break;
                case 3: dashes = {3 * w, w, w, w}; break;
                case 4: dashes = {3 * w, w, w, w, w, w}; break;
                default:
                {
                    double f = m_bDeviceCoordinates ? 1.0 : (m_dDpiX > 1 ? 25.4 / m_dDpiX : 0.352777778);
                    int n = pen->DashPattern != nullptr ? pen->DashPatternCount : 0;
                    for (int i = 0; i + 1 < n && dashes.size() < 32; i += 2)
                    {
                        dashes.push_back(f * pen->DashPattern[i]);
                        dashes.push_back(f * pen->DashPattern[i + 1]);
                    }
                    if (n % 2 == 1 && dashes.size() < 32)
                    {
                        dashes.push_back(f * pen->DashPattern[n - 1]);
                        dashes.push_back(0);
                    }
                    dashStart = f * pen->DashOffset;
                    break;
                }
            }
        }

        agg::trans_affine m;
        if (!m_bDeviceCoordinates) m = m_oFullTransform.Agg();
        if (!Drawable(path, m) || !std::isfinite(w)) return Ok;
        agg::path_storage& src = path->Record()->storage;
        typedef agg::conv_curve<agg::path_storage> Curve;
        Curve curve(src);
        curve.approximation_method(agg::curve_inc);
        curve.approximation_scale(CurveStepScale(src, m, 25.0));

        if (style != 0)
        {
            double total = 0;
            bool negative = false;
            for (double v : dashes)
            {
                total += v;
                if (v < 0 || !std::isfinite(v)) negative = true;
            }
            if (dashes.size() < 2)
            {
                return Ok;  // a dash generator without two dashes draws nothing
            }
            // A pattern without positive length, with negative parts, or so fine
            // that the path would need millions of dashes is stroked solid.
            if (negative || !(total > 0))
            {
                style = 0;
            }
            else
            {
                double len = agg::path_length(curve);
                if (!(len / total < kMaxDashPeriods)) style = 0;
            }
        }

        if (style == 0)
        {
            agg::conv_stroke<Curve> stroke(curve);
            stroke.width(w);
            stroke.line_cap(cap);
            stroke.line_join(join);
            stroke.miter_limit(pen->MiterLimit);
            stroke.inner_join(agg::inner_round);
            stroke.approximation_scale(25.0);
            AddStroke(d.ras, stroke, m);
        }
        else
        {
            typedef agg::conv_dash<Curve> Dash;
            Dash dash(curve);
            for (size_t i = 0; i + 1 < dashes.size(); i += 2)
                dash.add_dash(dashes[i], dashes[i + 1]);
            dash.dash_start(dashStart);
            agg::conv_stroke<Dash> stroke(dash);
            stroke.width(std::max(w, minW));
            stroke.line_cap(cap);
            stroke.line_join(join);
            stroke.miter_limit(pen->MiterLimit);
            AddStroke(d.ras, stroke, m);
        }
        d.ras.filling_rule(agg::fill_non_zero);

        uint32_t a = static_cast<uint32_t>(static_cast<int64_t>(pen->Alpha * m_dGlobalAlpha)) & 0xFF;
        uint32_t pc = static_cast<uint32_t>(pen->Color);
        uint32_t color;
        if (!m_bSwapRGB)
            color = pc | (a << 24);
        else
            color = (a << 24) | ((pc & 0xFF) << 16) | (pc & 0xFF00) | ((pc >> 16) & 0xFF);

        bool thresholded = threshold != nullptr && *threshold >= 0;
        if (thresholded) d.ras.gamma(agg::gamma_threshold(*threshold));
        CBrushSolid solid(color);
        PaintRasterized(&solid);
        if (thresholded) d.ResetCoverage();
        return Ok;
    }

    Status CRasterCanvas::DrawImageRect(CImage* image, double x, double y, double width, double height)
    {
        if (image == nullptr || image->GetLastStatus() != Ok) return UnusableImage;
        if (width == 0 || height == 0) return InvalidParameter;
        CGraphicsPath path;
        path.MoveTo(x, y);
        path.LineTo(x + width, y);
        path.LineTo(x + width, y + height);
        path.LineTo(x, y + height);
        path.CloseFigure();
        CBrushTexture brush(image, WrapModeClamp);
        return PaintPath(&brush, &path) == Ok ? Ok : InvalidParameter;
    }

    Status CRasterCanvas::AddClip(const CGraphicsPath* path, int operation)
    {
        if (path == nullptr) return InvalidParameter;
        CMatrix identity;
        const CMatrix& m =
            (m_bDeviceCoordinates || path->GetCoordsTransform() != nullptr) ? identity : m_oFullTransform;
        if (!Drawable(path, m.Agg()))
        {
            CGraphicsPath empty;  // an unusable clip path covers nothing
            m_impl->clip.CombinePath(&empty, m, operation);
            return Ok;
        }
        m_impl->clip.CombinePath(path, m, operation);
        return Ok;
    }

    Status CRasterCanvas::ClearClip()
    {
        m_impl->clip.MakeEmpty();
        return Ok;
    }

    int CRasterCanvas::DrawGlyphString(const std::wstring& text, NSFonts::IFontManager* manager, const CBrush* brush,
                                       double x, double y)
    {
        return DrawText(0, &text, nullptr, 0, manager, brush, x, y);
    }

    int CRasterCanvas::DrawGlyphCodes(const unsigned int* codes, unsigned int count, NSFonts::IFontManager* manager,
                                      const CBrush* brush, double x, double y)
    {
        return DrawText(1, nullptr, codes, count, manager, brush, x, y);
    }

    int CRasterCanvas::DrawGlyphChar(unsigned int code, NSFonts::IFontManager* manager, const CBrush* brush, double x,
                                     double y)
    {
        return DrawText(2, nullptr, &code, 1, manager, brush, x, y);
    }

    int CRasterCanvas::DrawText(int kind, const std::wstring* text, const unsigned int* codes, unsigned int count,
                                NSFonts::IFontManager* manager, const CBrush* brush, double x, double y)
    {
        if (brush == nullptr || manager == nullptr || brush->GetType() != BrushTypeSolidColor) return 1;
        CFontManager* fm = dynamic_cast<CFontManager*>(manager);
        if (fm == nullptr) return 1;
        CMatrix t = m_oUserTransform;
        t.Multiply(&m_oPlacementTransform, MatrixOrderAppend);
        double e[6];
        t.GetElements(e);
        for (double& v : e)
            v = static_cast<float>(v);
        fm->SetDeviceMatrix(e[0], e[1], e[2], e[3], e[4], e[5]);
        double px = x, py = y;
        m_oFullTransform.TransformPoint(px, py);
        CMatrix inv = t;
        if (inv.Invert() == Ok) inv.TransformPoint(px, py);
        m_nGlyphMode = fm->GetRenderMode();
        float fx = static_cast<float>(px), fy = static_cast<float>(py);
        int laid = 0;
        if (kind == 0 && text != nullptr)
        {
            laid = fm->LayoutText(*text, fx, fy);
        }
        else if (kind == 1 && codes != nullptr)
        {
            int32_t n = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(count);
            laid = fm->LayoutCodes(reinterpret_cast<const int32_t*>(codes), n, fx, fy);
        }
        else if (kind == 2 && codes != nullptr)
        {
            laid = fm->LayoutChar(static_cast<int32_t>(codes[0]), fx, fy);
        }
        if (!laid) return 1;
        PlacedGlyph* g = nullptr;
        float gx = 0, gy = 0;
        while (fm->NextPlacedGlyph(g, gx, gy))
        {
            if (g == nullptr || g->oBitmap.pData == nullptr) continue;
            if (!(std::fabs(gx) < 1e9f) || !(std::fabs(gy) < 1e9f)) continue;
            BlitGlyph(static_cast<int>(gx), static_cast<int>(gy), g->oBitmap.nWidth, g->oBitmap.nRows, g->oBitmap.pData,
                      brush);
        }
        return 1;
    }

    Status CRasterCanvas::BlitGlyph(int x, int y, int width, int rows, const uint8_t* data, const CBrush* brush)
    {
        if (data == nullptr || width <= 0 || rows <= 0 || brush == nullptr || brush->GetType() != BrushTypeSolidColor ||
            m_pPixels == nullptr)
            return Ok;
        int64_t W = m_nBufWidth, H = m_nBufHeight;
        int64_t x64 = x, y64 = y, w = width, h = rows;
        if (x64 + w < 0 || x64 >= W || y64 + h < 0) return Ok;
        uint32_t color = static_cast<const CBrushSolid*>(brush)->GetColor();
        agg::rgba8 c = ToRgba(color);
        Impl& d = *m_impl;
        bool subpixel = m_nGlyphMode == 3;

        if (!d.clip.IsSet() && x64 >= 0 && y64 >= 0 && x64 + w < W && y64 + h < H)
        {
            if (c.a == 0) return Ok;
            for (int i = 0; i < rows; ++i)
            {
                const uint8_t* src = data + static_cast<size_t>(i) * static_cast<size_t>(width);
                if (subpixel)
                {
                    uint8_t* p = d.rbuf.row_ptr(y + i) + static_cast<size_t>(x) * 4;
                    int n = width / 3;
                    for (int k = 0; k < n; ++k, p += 4, src += 3)
                    {
                        // Red coverage first: it lands in the third byte; blue in the first.
                        unsigned covers[3] = {src[0], src[1], src[2]};
                        unsigned chans[3] = {c.r, c.g, c.b};
                        int bytes[3] = {2, 1, 0};
                        for (int j = 0; j < 3; ++j)
                        {
                            unsigned f = ((covers[j] + 1) * c.a) >> 8;
                            int pb = p[bytes[j]];
                            p[bytes[j]] = static_cast<uint8_t>(
                                (static_cast<int>(f) * (static_cast<int>(chans[j]) - pb) + pb * 256) >> 8);
                        }
                    }
                }
                else
                {
                    d.pixf.blend_solid_hspan(x, y + i, static_cast<unsigned>(width), c, src);
                }
            }
            return Ok;
        }

        // General path: a coverage store built from the bitmap, rendered through the clip.
        int cells = subpixel ? width / 3 : width;
        if (cells <= 0) return Ok;
        agg::scanline_storage_aa8 store;
        store.prepare();
        agg::scanline_u8 sl;
        sl.reset(x, x + cells);
        std::vector<uint8_t> grey;
        if (subpixel) grey.resize(static_cast<size_t>(cells));
        for (int i = 0; i < rows; ++i)
        {
            int64_t row = y64 + i;
            if (row < 0 || row >= H) continue;
            const uint8_t* src = data + static_cast<size_t>(i) * static_cast<size_t>(width);
            if (subpixel)
            {
                // Sub-pixel coverages are averaged to one grey coverage per pixel here.
                for (int k = 0; k < cells; ++k)
                    grey[static_cast<size_t>(k)] =
                        static_cast<uint8_t>((src[3 * k] + src[3 * k + 1] + src[3 * k + 2]) / 3);
                src = grey.data();
            }
            sl.reset_spans();
            sl.add_cells(x, static_cast<unsigned>(cells), src);
            sl.finalize(static_cast<int>(row));
            store.render(sl);
        }
        agg::renderer_scanline_aa_solid<RendererBase> ren(d.rbase);
        ren.color(c);
        d.Render(store, ren);
        return Ok;
    }

}  // namespace Aggplus
