#include "graphics/metafile/MetaFileClip.h"

#include <algorithm>

#include "graphics/metafile/OutputDevice.h"

namespace MetaFile
{

    namespace
    {
        void RectFigure(IOutputDevice* device, const TRectD& r)
        {
            device->PathMoveTo(r.Left, r.Top);
            device->PathLineTo(r.Right, r.Top);
            device->PathLineTo(r.Right, r.Bottom);
            device->PathLineTo(r.Left, r.Bottom);
            device->PathClose();
        }

        // The even-odd clip of the area inside the bounds and outside the rectangle.
        void ExcludeOnDevice(IOutputDevice* device, const TRectD& rect, const TRectD& bounds)
        {
            device->ClipPathStart(1, 1);
            RectFigure(device, rect);
            RectFigure(device, bounds);
            device->ClipPathEnd();
        }
    }  // namespace

    TRectD IntersectRects(const TRectD& a, const TRectD& b)
    {
        TRectD r;
        r.Left = std::max(std::min(a.Left, a.Right), std::min(b.Left, b.Right));
        r.Right = std::min(std::max(a.Left, a.Right), std::max(b.Left, b.Right));
        r.Top = std::max(std::min(a.Top, a.Bottom), std::min(b.Top, b.Bottom));
        r.Bottom = std::min(std::max(a.Top, a.Bottom), std::max(b.Top, b.Bottom));
        if (r.Right < r.Left) r.Right = r.Left;
        if (r.Bottom < r.Top) r.Bottom = r.Top;
        return r;
    }

    CEmfClip& CEmfClip::operator=(const CEmfClip& other)
    {
        if (this == &other) return *this;
        Reset();
        for (const auto& c : other.m_arCommands)
        {
            switch (c->GetType())
            {
                case 1:
                    m_arCommands.emplace_back(
                        new CEmfClipCommandIntersect(static_cast<CEmfClipCommandIntersect*>(c.get())->Rect));
                    break;
                case 2:
                {
                    auto* p = static_cast<CEmfClipCommandPath*>(c.get());
                    m_arCommands.emplace_back(new CEmfClipCommandPath(&p->Path, p->Mode, p->Transform));
                    break;
                }
                case 3:
                {
                    auto* e = static_cast<CEmfClipCommandExclude*>(c.get());
                    m_arCommands.emplace_back(new CEmfClipCommandExclude(e->Rect, e->Bounds));
                    break;
                }
                default: break;
            }
        }
        return *this;
    }

    bool CEmfClip::Intersect(const TRectD& rect)
    {
        if (!m_arCommands.empty() && m_arCommands.back()->GetType() == 1)
        {
            auto* last = static_cast<CEmfClipCommandIntersect*>(m_arCommands.back().get());
            last->Rect = IntersectRects(last->Rect, rect);
            return true;
        }
        m_arCommands.emplace_back(new CEmfClipCommandIntersect(rect));
        return true;
    }

    bool CEmfClip::Exclude(const TRectD& rect, const TRectD& bounds)
    {
        m_arCommands.emplace_back(new CEmfClipCommandExclude(rect, bounds));
        return true;
    }

    bool CEmfClip::SetPath(const CEmfPath* path, int mode, const TXForm& transform)
    {
        m_arCommands.emplace_back(new CEmfClipCommandPath(path, mode, transform));
        return true;
    }

    void CEmfClip::ClipOnDevice(IOutputDevice* device)
    {
        if (!device) return;
        device->ClipReset();
        for (const auto& c : m_arCommands)
        {
            switch (c->GetType())
            {
                case 1:
                {
                    const TRectD& r = static_cast<CEmfClipCommandIntersect*>(c.get())->Rect;
                    device->ClipIntersectRect(r.Left, r.Top, r.Right, r.Bottom);
                    break;
                }
                case 2:
                {
                    auto* p = static_cast<CEmfClipCommandPath*>(c.get());
                    double s[6];
                    device->GetPictureTransform(s[0], s[1], s[2], s[3], s[4], s[5]);
                    TXForm t = p->Transform;
                    device->SetPictureTransform(t.M11, t.M12, t.M21, t.M22, t.Dx, t.Dy);
                    p->Path.DrawOnDevice(device, false, false, p->Mode);
                    device->SetPictureTransform(s[0], s[1], s[2], s[3], s[4], s[5]);
                    break;
                }
                case 3:
                {
                    auto* e = static_cast<CEmfClipCommandExclude*>(c.get());
                    ExcludeOnDevice(device, e->Rect, e->Bounds);
                    break;
                }
                default: break;
            }
        }
    }

    CWmfClip& CWmfClip::operator=(const CWmfClip& other)
    {
        if (this == &other) return *this;
        Reset();
        for (const auto& c : other.m_arCommands)
        {
            if (c->GetType() == 1)
            {
                m_arCommands.emplace_back(
                    new CWmfClipCommandIntersect(static_cast<CWmfClipCommandIntersect*>(c.get())->Rect));
            }
            else if (c->GetType() == 2)
            {
                auto* e = static_cast<CWmfClipCommandExclude*>(c.get());
                m_arCommands.emplace_back(new CWmfClipCommandExclude(e->Rect, e->Bounds));
            }
        }
        return *this;
    }

    bool CWmfClip::Intersect(double left, double top, double right, double bottom)
    {
        TRectD rect{left, top, right, bottom};
        if (!m_arCommands.empty() && m_arCommands.back()->GetType() == 1)
        {
            auto* last = static_cast<CWmfClipCommandIntersect*>(m_arCommands.back().get());
            last->Rect = IntersectRects(last->Rect, rect);
            return true;
        }
        m_arCommands.emplace_back(new CWmfClipCommandIntersect(rect));
        return true;
    }

    bool CWmfClip::Exclude(double left, double top, double right, double bottom, double bLeft, double bTop,
                           double bRight, double bBottom)
    {
        m_arCommands.emplace_back(
            new CWmfClipCommandExclude(TRectD{left, top, right, bottom}, TRectD{bLeft, bTop, bRight, bBottom}));
        return true;
    }

    void CWmfClip::ClipOnDevice(IOutputDevice* device)
    {
        if (!device) return;
        device->ClipReset();
        for (const auto& c : m_arCommands)
        {
            if (c->GetType() == 1)
            {
                const TRectD& r = static_cast<CWmfClipCommandIntersect*>(c.get())->Rect;
                device->ClipPathStart(1, 1);
                RectFigure(device, r);
                device->ClipPathEnd();
            }
            else if (c->GetType() == 2)
            {
                auto* e = static_cast<CWmfClipCommandExclude*>(c.get());
                ExcludeOnDevice(device, e->Rect, e->Bounds);
            }
        }
    }

}  // namespace MetaFile
