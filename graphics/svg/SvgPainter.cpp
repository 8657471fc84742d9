#include "graphics/svg/SvgPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/renderer/GraphicsRenderer.h"
#include "graphics/renderer/IRenderer.h"
#include "platform/bedrock/File.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace SVG
{

    namespace
    {
        constexpr double kPi = 3.141592653589793;
        // Nesting of use references drawn one through another.
        constexpr int kMaxUseDepth = 32;
        // Largest pattern tile side, in pixels.
        constexpr int kMaxTileSide = 4096;

        int Alpha(double v)
        {
            const double a = v * 255;
            if (!(a > -2147483648.0) || !(a < 2147483647.0)) return a > 0 ? 2147483647 : 0;
            return static_cast<int>(a);
        }

        bool ContainsFill(const std::wstring& s) { return s.find(L"fill") != std::wstring::npos; }
    }  // namespace

    Painter::Painter() = default;

    Painter::~Painter()
    {
        m_mPatterns.clear();
        if (!m_bExternalFonts)
        {
            if (m_pFontManager) m_pFontManager->Release();
            if (m_pAppFonts) m_pAppFonts->Release();
        }
    }

    void Painter::SetFontManager(NSFonts::IFontManager* manager)
    {
        if (!m_bExternalFonts)
        {
            if (m_pFontManager) m_pFontManager->Release();
            if (m_pAppFonts) m_pAppFonts->Release();
            m_pAppFonts = nullptr;
        }
        m_pFontManager = manager;
        m_bExternalFonts = true;
    }

    bool Painter::EnsureFontManager()
    {
        if (m_pFontManager) return true;
        if (m_bExternalFonts) return false;
        m_pAppFonts = NSFonts::NSApplication::Create();
        if (!m_pAppFonts) return false;
        m_pAppFonts->InitFromProcessFolder(true);
        m_pFontManager = m_pAppFonts->CreateFontManager();
        return m_pFontManager != nullptr;
    }

    // ---- drawing a document ------------------------------------------------------------

    bool Painter::Draw(IRefStorage* storage, IRenderer* renderer, const UnitContext& units, double x, double y,
                       double width, double height)
    {
        if (!storage || !renderer) return false;
        m_pStorage = storage;
        m_pRenderer = renderer;
        m_oUnits = units;
        if (storage->GetCount() == 0) return false;
        m_pRenderer->get_DpiX(&m_dDpiX);
        m_pRenderer->get_DpiY(&m_dDpiY);
        m_pRenderer->get_Width(&m_dWidthMm);
        m_pRenderer->get_Height(&m_dHeightMm);
        if (std::fabs(m_dDpiX) < 1e-6 || std::fabs(m_dDpiY) < 1e-6)
        {
            m_dDpiX = m_dWidthMm != 0 ? units.width / m_dWidthMm * 25.4 : 96;
            m_dDpiY = m_dHeightMm != 0 ? units.height / m_dHeightMm * 25.4 : 96;
        }
        double e[6] = {1, 0, 0, 1, 0, 0};
        m_pRenderer->GetTransform(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
        m_oBase.SetElements(e[0], e[1], e[2], e[3], e[4], e[5]);
        const double kx = units.width != 0 ? width / units.width : 1,
                     ky = units.height != 0 ? height / units.height : 1;
        Aggplus::CMatrix placement(kx, 0, 0, ky, x, y);
        m_oBase.Multiply(&placement, Aggplus::MatrixOrderAppend);
        m_dScaleX = m_dScaleY = 1.0;
        SendTransform(m_oBase.sx(), m_oBase.shy(), m_oBase.shx(), m_oBase.sy(), m_oBase.tx(), m_oBase.ty());
        m_oStack.stack.clear();
        m_arActive.clear();
        m_nDepth = 0;
        const bool result = DrawGroup(storage, Matrix(), 0, 0);
        m_pRenderer->SetTransform(e[0], e[1], e[2], e[3], e[4], e[5]);
        return result;
    }

    void Painter::SendTransform(double a, double b, double c, double d, double e, double f)
    {
        m_pRenderer->SetTransform(a, b, c, d, e, f);
    }

    void Painter::SetElementTransform(const Matrix& m)
    {
        const double e = (m.m[0][2] + m_oUnits.offsetX) * m_dScaleX;
        const double f = (m.m[1][2] + m_oUnits.offsetY) * m_dScaleY;
        Aggplus::CMatrix t(m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], e, f);
        t.Multiply(&m_oBase, Aggplus::MatrixOrderAppend);
        SendTransform(t.sx(), t.shy(), t.shx(), t.sy(), t.tx(), t.ty());
    }

    bool Painter::DrawGroup(IRefStorage* container, const Matrix& parent, double ox, double oy)
    {
        if (!container) return true;
        if (container->GetCount() == 0) return false;
        if (++m_nDepth > kMaxDepth)
        {
            --m_nDepth;
            return false;
        }
        Matrix pushed = parent;
        pushed.m[0][2] += ox;
        pushed.m[1][2] += oy;
        m_oStack.Push(pushed, false);
        const int n = container->GetCount();
        for (int i = 0; i < n; ++i)
        {
            IRef* child = container->GetAt(i);
            if (!child || child->kind == KindClipPath) continue;
            SVG::DrawElement* e = dynamic_cast<SVG::DrawElement*>(child);
            if (!e) continue;
            const Style style = ResolveStyle(e, e->style);
            Dispatch(child, style, parent, ox, oy);
        }
        m_oStack.Pop();
        --m_nDepth;
        return true;
    }

    bool Painter::Dispatch(IRef* child, const Style& style, const Matrix& parent, double ox, double oy)
    {
        SVG::DrawElement* e = static_cast<SVG::DrawElement*>(child);
        Matrix m = parent;
        m.Multiply(Matrix::Make(1, 0, 0, 1, ox, oy));
        m.Multiply(e->transform);
        SetElementTransform(m);
        switch (child->kind)
        {
            case KindCircle:
            case KindEllipse:
            case KindPath:
            case KindPolygon:
            case KindPolyline:
            case KindRectangle: return DrawShape(e, style);
            case KindLine: return DrawLine(static_cast<Line*>(e), style);
            case KindText: return DrawText(static_cast<Text*>(e), style);
            case KindImage: return DrawImage(static_cast<Image*>(e));
            case KindUse: return DrawUse(static_cast<Use*>(e));
            case KindGroup:
            {
                auto* g = static_cast<GraphicsContainer*>(e);
                const bool clipped = ApplyClip(g->clipPath);
                const bool r = DrawGroup(g, parent, ox, oy);
                if (g->clipPath && g->clipPath->kind == KindClipPath) ResetClip();
                (void)clipped;
                return r;
            }
            default: return false;
        }
    }

    bool Painter::DrawElement(IRef* element, const Matrix& parent, double ox, double oy, const Style& overrides)
    {
        SVG::DrawElement* e = dynamic_cast<SVG::DrawElement*>(element);
        if (!e) return false;
        switch (element->kind)
        {
            case KindCircle:
            case KindEllipse:
            case KindLine:
            case KindPath:
            case KindPolygon:
            case KindPolyline:
            case KindRectangle:
            case KindText:
            case KindImage:
            case KindUse: break;
            default: return false;
        }
        Style style = e->style;
        OverlayStyle(style, overrides);
        style = ResolveStyle(e, style);
        Dispatch(element, style, parent, ox, oy);
        return true;
    }

    Style Painter::ResolveStyle(const SVG::DrawElement* element, Style style) const
    {
        if (!m_pStyleSheet) return style;
        if (element->kind >= 0 && element->kind <= 20 && m_pStyleSheet->kindRules[element->kind].specified)
            OverlayStyle(style, m_pStyleSheet->kindRules[element->kind]);
        auto it = m_pStyleSheet->classRules.find(element->className);
        if (it != m_pStyleSheet->classRules.end()) OverlayStyle(style, it->second);
        return style;
    }

    // ---- fill and stroke ----------------------------------------------------------------

    bool Painter::SetFill(const Style& s, const std::wstring& className)
    {
        const double o = s.opacity;
        const int alpha = Alpha(s.fillOpacity * o);
        m_pRenderer->put_BrushType(c_BrushTypeSolid);
        int type = 0;
        m_pRenderer->get_Type(&type);
        if (s.fillServer)
        {
            IRef* server = s.fillServer;
            if (server->kind == KindLinearGradient && !static_cast<LinearGradient*>(server)->stops.empty())
                ApplyLinearGradient(static_cast<LinearGradient*>(server));
            else if (server->kind == KindRadialGradient && !static_cast<RadialGradient*>(server)->stops.empty())
                ApplyRadialGradient(static_cast<RadialGradient*>(server));
            else if (server->kind == KindPattern)
                ApplyPatternBrush(static_cast<Pattern*>(server));
            return true;
        }
        if (s.fill == kColorGroupUnset)
        {
            if (!(type == 5 && ContainsFill(className))) m_pRenderer->put_BrushColor1(0);
            m_pRenderer->put_BrushAlpha1(alpha);
            return true;
        }
        if (s.fill == kColorNone) return false;
        if (s.fillOpacity > 0 && s.fill != kColorNotSet && o > 0)
        {
            if (s.fillSet || type != 5)
            {
                m_pRenderer->put_BrushColor1(s.fill);
                m_pRenderer->put_BrushAlpha1(alpha);
            }
            else if (ContainsFill(className))
            {
                m_pRenderer->put_BrushAlpha1(alpha);
            }
            else
            {
                m_pRenderer->put_BrushColor1(0);
                m_pRenderer->put_BrushAlpha1(alpha);
            }
            return true;
        }
        if (s.fill == kColorNotSet && o > 0 && className.size() >= 2)
        {
            m_pRenderer->put_BrushColor1(0);
            m_pRenderer->put_BrushAlpha1(alpha);
            return true;
        }
        return false;
    }

    void Painter::SetStartCap(const Style& s)
    {
        if (s.lineCap != -1)
        {
            m_pRenderer->put_PenLineStartCap(static_cast<unsigned char>(s.lineCap));
            return;
        }
        switch (s.lineJoin)
        {
            case 2: m_pRenderer->put_PenLineStartCap(18); break;
            case 1: m_pRenderer->put_PenLineStartCap(3); break;
            case 0: m_pRenderer->put_PenLineStartCap(1); break;
            default: break;
        }
    }

    bool Painter::SetStroke(const Style& s, const std::wstring& className)
    {
        const double o = s.opacity;
        const double w = s.strokeWidth * m_dScaleX;
        if (s.strokeServer && s.strokeWidth > 0)
        {
            m_pRenderer->put_PenSize(w);
            m_pRenderer->put_PenLineJoin(static_cast<unsigned char>(s.lineJoin));
            SetStartCap(s);
            const std::vector<GradientStop>* stops = nullptr;
            if (s.strokeServer->kind == KindLinearGradient)
                stops = &static_cast<LinearGradient*>(s.strokeServer)->stops;
            else if (s.strokeServer->kind == KindRadialGradient)
                stops = &static_cast<RadialGradient*>(s.strokeServer)->stops;
            if (stops && !stops->empty())
            {
                m_pRenderer->put_PenColor(stops->front().color);
                m_pRenderer->put_PenAlpha(Alpha(stops->front().opacity * o));
            }
            return true;
        }
        if (s.strokeOpacity > 0 && s.strokeWidth > 0 && s.stroke >= 0 && o > 0)
        {
            m_pRenderer->put_PenColor(s.stroke);
            m_pRenderer->put_PenSize(w);
            m_pRenderer->put_PenAlpha(Alpha(s.strokeOpacity * o));
            m_pRenderer->put_PenLineJoin(static_cast<unsigned char>(s.lineJoin));
            SetStartCap(s);
            return true;
        }
        if (s.stroke == kColorNone) return false;
        if (s.stroke == kColorNotSet && className.size() >= 2)
        {
            m_pRenderer->put_PenColor(0);
            m_pRenderer->put_PenSize(s.strokeWidth);
            m_pRenderer->put_PenAlpha(Alpha(s.strokeOpacity * o));
            return true;
        }
        return false;
    }

    // ---- shapes -------------------------------------------------------------------------------

    bool Painter::DrawShape(SVG::DrawElement* e, const Style& style)
    {
        const bool clipped = ApplyClip(e->clipPath);
        (void)clipped;
        const bool fill = SetFill(style, e->className);
        const bool stroke = SetStroke(style, e->className);
        const int flags = (fill ? c_nWindingFillMode : 0) | (stroke ? c_nStroke : 0);
        if (flags)
        {
            switch (e->kind)
            {
                case KindCircle:
                case KindEllipse:
                {
                    auto* c = static_cast<Ellipse*>(e);
                    EmitEllipse(c->cx, c->cy, c->rx, c->ry, flags, false);
                    break;
                }
                case KindPath: DrawPath(static_cast<Path*>(e), flags); break;
                case KindPolygon:
                case KindPolyline: EmitPolyline(static_cast<Polyline*>(e)->points, flags, false); break;
                case KindRectangle: EmitRect(static_cast<Rectangle*>(e), flags, false); break;
                default: break;
            }
        }
        if (e->clipPath && e->clipPath->kind == KindClipPath) ResetClip();
        return true;
    }

    bool Painter::DrawLine(Line* l, const Style& style)
    {
        if (!SetStroke(style, l->className)) return true;
        BeginPathFrame();
        m_pRenderer->PathCommandMoveTo(l->x1, l->y1);
        m_pRenderer->PathCommandLineTo(l->x2, l->y2);
        EndPathFrame(c_nStroke);
        return true;
    }

    void Painter::EmitEllipse(double cx, double cy, double rx, double ry, int flags, bool clip)
    {
        if (clip)
        {
            Aggplus::CGraphicsPathSimpleConverter converter;
            converter.SetRenderer(m_pRenderer);
            converter.PathCommandMoveTo(cx + rx, cy);
            converter.PathCommandArcTo(cx - rx, cy - ry, 2 * rx, 2 * ry, 0, 359.9999);
            converter.SetRenderer(nullptr);
            return;
        }
        BeginPathFrame();
        m_pRenderer->PathCommandMoveTo(cx + rx, cy);
        m_pRenderer->PathCommandArcTo(cx - rx, cy - ry, 2 * rx, 2 * ry, 0, 359.9999);
        EndPathFrame(flags);
    }

    void Painter::EmitPolyline(const std::vector<double>& p, int flags, bool clip)
    {
        if (p.size() < 2) return;
        if (!clip) BeginPathFrame();
        m_pRenderer->PathCommandMoveTo(p[0], p[1]);
        for (size_t i = 2; i + 1 < p.size(); i += 2)
            m_pRenderer->PathCommandLineTo(p[i], p[i + 1]);
        m_pRenderer->PathCommandLineTo(p[0], p[1]);
        if (!clip) EndPathFrame(flags);
    }

    void Painter::EmitRect(const Rectangle* r, int flags, bool clip)
    {
        const double x = r->left, y = r->top, right = r->right, bottom = r->bottom, rx = r->rx, ry = r->ry;
        if (!clip) BeginPathFrame();
        if (std::fabs(rx) < 1e-6 && std::fabs(ry) < 1e-6)
        {
            m_pRenderer->PathCommandMoveTo(x, y);
            m_pRenderer->PathCommandLineTo(right, y);
            m_pRenderer->PathCommandLineTo(right, bottom);
            m_pRenderer->PathCommandLineTo(x, bottom);
            m_pRenderer->PathCommandLineTo(x, y);
        }
        else
        {
            auto arc = [&](double ax, double ay, double start)
            {
                if (clip)
                {
                    Aggplus::CGraphicsPathSimpleConverter converter;
                    converter.SetRenderer(m_pRenderer);
                    converter.PathCommandArcTo(ax, ay, 2 * rx, 2 * ry, start, 90);
                    converter.SetRenderer(nullptr);
                }
                else
                {
                    m_pRenderer->PathCommandArcTo(ax, ay, 2 * rx, 2 * ry, start, 90);
                }
            };
            m_pRenderer->PathCommandMoveTo(x + rx, y);
            m_pRenderer->PathCommandLineTo(right - rx, y);
            arc(right - 2 * rx, y, 270);
            m_pRenderer->PathCommandLineTo(right, bottom - ry);
            arc(right - 2 * rx, bottom - 2 * ry, 0);
            m_pRenderer->PathCommandLineTo(x + rx, bottom);
            arc(x, bottom - 2 * ry, 90);
            m_pRenderer->PathCommandLineTo(x, y + ry);
            arc(x, y, 180);
        }
        if (!clip) EndPathFrame(flags);
    }

    bool Painter::DrawImage(Image* image)
    {
        // No file is resolved for an image reference: nothing is drawn.
        if (image->path.empty()) return true;
        ApplyClip(image->clipPath);
        m_pRenderer->put_BrushType(c_BrushTypeTexture);
        m_pRenderer->put_BrushTexturePath(image->path);
        m_pRenderer->put_BrushTextureMode(0);
        BeginPathFrame();
        m_pRenderer->PathCommandMoveTo(image->x, image->y);
        m_pRenderer->PathCommandLineTo(image->x + image->width, image->y);
        m_pRenderer->PathCommandLineTo(image->x + image->width, image->y + image->height);
        m_pRenderer->PathCommandLineTo(image->x, image->y + image->height);
        m_pRenderer->PathCommandLineTo(image->x, image->y);
        EndPathFrame(c_nWindingFillMode);
        if (image->clipPath && image->clipPath->kind == KindClipPath) ResetClip();
        return true;
    }

    // ---- clip paths and use ---------------------------------------------------------------

    void Painter::ResetClip()
    {
        m_pRenderer->BeginCommand(c_nResetClipType);
        m_pRenderer->EndCommand(c_nResetClipType);
    }

    IRef* Painter::ResolveUseChain(Use* use)
    {
        std::vector<const IRef*> seen;
        IRef* current = use;
        while (current && current->kind == KindUse)
        {
            if (std::find(seen.begin(), seen.end(), current) != seen.end() || seen.size() > kMaxUseDepth)
                return nullptr;
            seen.push_back(current);
            Use* u = static_cast<Use*>(current);
            u->ResolveLinks(m_pStorage);
            current = u->target;
        }
        return current;
    }

    bool Painter::ApplyClip(IRef* clip)
    {
        if (!clip || clip->kind != KindClipPath) return false;
        ClipPath* c = static_cast<ClipPath*>(clip);
        if (c->shapes.empty()) return false;
        m_pRenderer->BeginCommand(c_nClipType);
        m_pRenderer->BeginCommand(c_nPathType);
        for (auto& s : c->shapes)
        {
            IRef* shape = s.get();
            if (shape->kind == KindUse)
            {
                shape = ResolveUseChain(static_cast<Use*>(shape));
                if (!shape) continue;
            }
            switch (shape->kind)
            {
                case KindCircle:
                case KindEllipse:
                {
                    auto* e = static_cast<Ellipse*>(shape);
                    EmitEllipse(e->cx, e->cy, e->rx, e->ry, 0, true);
                    break;
                }
                case KindPath: TracePath(static_cast<Path*>(shape)); break;
                case KindPolygon:
                case KindPolyline: EmitPolyline(static_cast<Polyline*>(shape)->points, 0, true); break;
                case KindRectangle: EmitRect(static_cast<Rectangle*>(shape), 0, true); break;
                default: break;
            }
            m_pRenderer->PathCommandClose();
        }
        m_pRenderer->EndCommand(c_nPathType);
        m_pRenderer->EndCommand(c_nClipType);
        m_pRenderer->PathCommandEnd();
        return true;
    }

    bool Painter::DrawUse(Use* use)
    {
        use->ResolveLinks(m_pStorage);
        IRef* target = use->target;
        if (!target) return false;
        // A reference cycle (directly, through uses, groups or symbols) or a
        // chain too deep draws nothing more.
        if (std::find(m_arActive.begin(), m_arActive.end(), use) != m_arActive.end() ||
            m_arActive.size() >= static_cast<size_t>(kMaxUseDepth))
            return false;
        m_arActive.push_back(use);
        bool result = false;
        if (target->kind == KindGroup)
        {
            result = DrawGroup(static_cast<GraphicsContainer*>(target), use->transform, use->x, use->y);
        }
        else if (target->kind == KindSymbol)
        {
            Symbol* symbol = static_cast<Symbol*>(target);
            for (auto& child : symbol->children)
                if (child) result = DrawElement(child.get(), use->transform, 0, 0, use->style);
        }
        else
        {
            m_oStack.Push(use->transform, false);
            result = DrawElement(target, m_oStack.Product(), use->x, use->y, Style());
            m_oStack.Pop();
        }
        m_arActive.pop_back();
        return result;
    }

    // ---- paint servers -----------------------------------------------------------------------

    void Painter::PutGradientStops(const std::vector<GradientStop>& stops)
    {
        std::vector<int> colors;
        std::vector<double> positions;
        for (const GradientStop& s : stops)
        {
            const int a = std::max(0, std::min(255, Alpha(s.opacity)));
            colors.push_back(
                static_cast<int>((static_cast<uint32_t>(s.color) & 0xFFFFFF) | (static_cast<uint32_t>(a) << 24)));
            positions.push_back(s.offset);
        }
        m_pRenderer->put_BrushGradientColors(colors.data(), positions.data(), static_cast<int>(colors.size()));
    }

    void Painter::ApplyLinearGradient(const LinearGradient* g)
    {
        double angle = 0;
        if (std::fabs(g->x2 - g->x1) >= 1e-5 || std::fabs(g->y2 - g->y1) >= 1e-5)
            angle = std::atan2(g->y2 - g->y1, g->x2 - g->x1) * 180 / kPi;
        m_pRenderer->put_BrushType(c_BrushTypePathGradient1);
        m_pRenderer->put_BrushLinearAngle(angle);
        PutGradientStops(g->stops);
    }

    void Painter::ApplyRadialGradient(const RadialGradient* g)
    {
        m_pRenderer->put_BrushType(c_BrushTypePathGradient2);
        PutGradientStops(g->stops);
    }

    bool Painter::ApplyPatternBrush(Pattern* pattern)
    {
        if (!pattern || pattern->GetCount() == 0 || pattern->id.empty()) return false;
        auto it = m_mPatterns.find(pattern->id);
        if (it == m_mPatterns.end())
        {
            auto texture = std::make_unique<PatternTexture>();
            texture->pattern = pattern;
            texture->painter = this;
            it = m_mPatterns.emplace(pattern->id, std::move(texture)).first;
        }
        m_pRenderer->put_BrushType(c_BrushTypeTexture);
        if (it->second->path.empty()) it->second->Render();
        m_pRenderer->put_BrushTexturePath(it->second->path);
        m_pRenderer->put_BrushTextureMode(1);
        return true;
    }

    PatternTexture::~PatternTexture()
    {
        if (!path.empty()) (void)NSFile::CFileBinary::Remove(path);  // best effort
    }

    bool PatternTexture::Render()
    {
        if (!pattern || !painter) return false;
        // One pixel a user unit of the pattern's tile, which the renderer
        // repeats in the user space of the element it fills.
        const double w = std::trunc(pattern->width), h = std::trunc(pattern->height);
        if (!(w >= 1) || !(h >= 1) || w > kMaxTileSide || h > kMaxTileSide) return false;
        const int W = static_cast<int>(w), H = static_cast<int>(h);
        if (static_cast<uint64_t>(W) * static_cast<uint64_t>(H) > NSImageCodecs::GetMaxPixels()) return false;
        const ViewBox& box = pattern->viewBox;
        UnitContext units;
        if (box.set && box.width > 0 && box.height > 0)
        {
            units.width = box.width;
            units.height = box.height;
            units.offsetX = -static_cast<double>(box.minX);
            units.offsetY = -static_cast<double>(box.minY);
        }
        else
        {
            units.width = W;
            units.height = H;
        }
        const size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 4;
        unsigned char* pixels = new (std::nothrow) unsigned char[bytes];
        if (!pixels) return false;
        std::memset(pixels, 0, bytes);
        CBgraFrame frame;
        frame.put_Data(pixels);
        frame.put_Width(W);
        frame.put_Height(H);
        frame.put_Stride(4 * W);
        {
            CGraphicsRenderer* tile = new CGraphicsRenderer();
            if (painter->m_pFontManager) tile->AttachFontManager(painter->m_pFontManager);
            tile->BindToFrame(&frame);
            tile->put_SwapRedBlue(false);
            tile->put_Width(W * 25.4 / 96.0);
            tile->put_Height(H * 25.4 / 96.0);
            Painter inner;
            inner.SetFontManager(painter->m_pFontManager);
            inner.SetWorkingFolder(painter->m_wsWorkingFolder);
            inner.Draw(pattern, tile, units, 0, 0, W * 25.4 / 96.0, H * 25.4 / 96.0);
            tile->Release();
        }
        // The file name is made here (never from the document), exclusively.
        const std::wstring file = MetaFile::CreateUniqueTempFile(L"svgpattern_", L".png");
        if (file.empty()) return false;
        if (!frame.SaveFile(file, 4))
        {
            (void)NSFile::CFileBinary::Remove(file);  // best effort
            return false;
        }
        path = file;
        return true;
    }

    // ---- text -----------------------------------------------------------------------------------

    bool Painter::DrawText(Text* t, const Style& style)
    {
        if (m_nTextSwitch == 0) return false;
        if (!EnsureFontManager()) return false;
        const bool clipped = ApplyClip(t->clipPath);
        (void)clipped;
        SetFill(style, t->className);
        // The font size in user units, as points of the renderer's space (one
        // user unit is one renderer unit before the transform).
        const double s = t->font.size * 72.0 / 25.4 * t->units.diagonalScale;
        if (!(s > 0) || !std::isfinite(s) || s > 1e6)
        {
            if (t->clipPath && t->clipPath->kind == KindClipPath) ResetClip();
            return false;
        }
        const int styleBits = (t->font.fontWeight == 22 ? 1 : 0) | (t->font.fontStyle == 24 ? 2 : 0);
        m_pRenderer->put_FontSize(s);
        m_pRenderer->put_FontName(t->font.family);
        m_pRenderer->put_FontStyle(styleBits);
        double w = 0, h = s * 25.4 / 72.0;
        // Without a font the text keeps width 0 and the nominal height.
        const bool selected = m_pFontManager->SelectFontByName(t->font.family, s, 0, 72, 72);
        if (selected)
        {
            m_pFontManager->LayoutTextMetrics(t->content, 0, 0);
            const NSFonts::CRunBox box = m_pFontManager->MeasureGlyphBoxes();
            if (box.fRight >= box.fLeft) w = (box.fRight - box.fLeft) * 25.4 / 72.0;
        }
        if (NSFonts::IFontFile* file = selected ? m_pFontManager->GetCurrentFont() : nullptr)
        {
            const double upem = file->GetEmSize();
            if (upem > 0)
                h = ((static_cast<float>(file->GetFaceLineSpacing()) - file->GetFaceDescent()) * 3 -
                     file->GetFaceAscent()) *
                    0.5 * s / upem * 0.35277777777777775;
        }
        double x = t->x;
        if (t->font.anchor == 19)
            x -= w * 0.5;
        else if (t->font.anchor == 20)
            x -= w;
        m_pRenderer->CommandDrawText(t->content, x, t->y, w, h);
        if (t->clipPath && t->clipPath->kind == KindClipPath) ResetClip();
        return true;
    }

}  // namespace SVG
