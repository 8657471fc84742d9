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

    TRectD ExcludedClipRect(double l, double t, double r, double b)
    {
        if (l < r)
        {
            l -= 1;
            r += 1;
        }
        else
        {
            l += 1;
            r -= 1;
        }
        if (t < b)
        {
            t -= 1;
            b += 1;
        }
        else
        {
            t += 1;
            b -= 1;
        }
        return TRectD{l, t, r, b};
    }

    CMetaFileClip& CMetaFileClip::operator=(const CMetaFileClip& other)
    {
        if (this == &other) return *this;
        Reset();
        for (const auto& c : other.m_arCommands)
        {
            switch (c->GetType())
            {
                case 1:
                    m_arCommands.emplace_back(
                        new CClipCommandIntersect(static_cast<CClipCommandIntersect*>(c.get())->Rect));
                    break;
                case 2:
                {
                    auto* p = static_cast<CClipCommandPath*>(c.get());
                    m_arCommands.emplace_back(new CClipCommandPath(&p->Path, p->Mode, p->Transform));
                    break;
                }
                case 3:
                {
                    auto* e = static_cast<CClipCommandExclude*>(c.get());
                    m_arCommands.emplace_back(new CClipCommandExclude(e->Rect, e->Bounds));
                    break;
                }
                default: break;
            }
        }
        return *this;
    }

    bool CMetaFileClip::Intersect(const TRectD& rect)
    {
        if (!m_arCommands.empty() && m_arCommands.back()->GetType() == 1)
        {
            auto* last = static_cast<CClipCommandIntersect*>(m_arCommands.back().get());
            last->Rect = IntersectRects(last->Rect, rect);
            return true;
        }
        m_arCommands.emplace_back(new CClipCommandIntersect(rect));
        return true;
    }

    bool CMetaFileClip::Exclude(const TRectD& rect, const TRectD& bounds)
    {
        m_arCommands.emplace_back(new CClipCommandExclude(rect, bounds));
        return true;
    }

    bool CEmfClip::SetPath(const CEmfPath* path, int mode, const TXForm& transform)
    {
        m_arCommands.emplace_back(new CClipCommandPath(path, mode, transform));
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
                    const TRectD& r = static_cast<CClipCommandIntersect*>(c.get())->Rect;
                    device->ClipIntersectRect(r.Left, r.Top, r.Right, r.Bottom);
                    break;
                }
                case 2:
                {
                    auto* p = static_cast<CClipCommandPath*>(c.get());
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
                    auto* e = static_cast<CClipCommandExclude*>(c.get());
                    ExcludeOnDevice(device, e->Rect, e->Bounds);
                    break;
                }
                default: break;
            }
        }
    }

    void CWmfClip::ClipOnDevice(IOutputDevice* device)
    {
        if (!device) return;
        device->ClipReset();
        for (const auto& c : m_arCommands)
        {
            if (c->GetType() == 1)
            {
                const TRectD& r = static_cast<CClipCommandIntersect*>(c.get())->Rect;
                device->ClipPathStart(1, 1);
                RectFigure(device, r);
                device->ClipPathEnd();
            }
            else if (c->GetType() == 3)
            {
                auto* e = static_cast<CClipCommandExclude*>(c.get());
                ExcludeOnDevice(device, e->Rect, e->Bounds);
            }
        }
    }

}  // namespace MetaFile
