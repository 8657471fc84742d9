#include "graphics/metafile/EmfState.h"

#include <new>

#include "graphics/metafile/EmfFile.h"
#include "graphics/metafile/MetaFileObjects.h"

namespace MetaFile
{

    CEmfDC* CEmfDC::Copy() const
    {
        CEmfDC* dc = new (std::nothrow) CEmfDC(m_pOwner);
        if (!dc) return nullptr;
        dc->m_ulMapMode = m_ulMapMode;
        dc->m_pBrush = m_pBrush;
        dc->m_pPen = m_pPen;
        dc->m_pFont = m_pFont;
        dc->m_pPalette = m_pPalette;
        dc->m_oWorldTransform = m_oWorldTransform;
        dc->m_oInverseWorldTransform = m_oInverseWorldTransform;
        dc->m_oFullTransform = m_oFullTransform;
        dc->m_oTextColor = m_oTextColor;
        dc->m_oBgColor = m_oBgColor;
        dc->m_ulTextAlign = m_ulTextAlign;
        dc->m_ulBgMode = m_ulBgMode;
        dc->m_ulMiterLimit = m_ulMiterLimit;
        dc->m_ulFillMode = m_ulFillMode;
        dc->m_ulStretchMode = m_ulStretchMode;
        dc->m_ulRop2Mode = m_ulRop2Mode;
        dc->m_dPixelWidth = m_dPixelWidth;
        dc->m_dPixelHeight = m_dPixelHeight;
        dc->m_oWindowOrigin = m_oWindowOrigin;
        dc->m_oWindowExt = m_oWindowExt;
        dc->m_oViewportOrigin = m_oViewportOrigin;
        dc->m_oViewportExt = m_oViewportExt;
        dc->m_oCurPos = m_oCurPos;
        dc->m_oClip = m_oClip;
        dc->m_nArcDirection = m_nArcDirection;
        // The saved context keeps the page transform of the one it copies:
        // text drawn in compatible mode right after a save would otherwise
        // lose its mapping until the next window or viewport record.
        dc->m_oPageTransform = m_oPageTransform;
        return dc;
    }

    void CEmfDC::SetMapMode(uint32_t mode)
    {
        m_ulMapMode = mode;
        switch (mode)
        {
            case 1: m_dPixelWidth = m_dPixelHeight = 1.0; break;
            case 2: m_dPixelWidth = m_dPixelHeight = 72.0 / 254.0; break;
            case 3: m_dPixelWidth = m_dPixelHeight = 72.0 / 2540.0; break;
            case 4: m_dPixelWidth = m_dPixelHeight = 0.72; break;
            case 5: m_dPixelWidth = m_dPixelHeight = 0.07200000000000001; break;
            case 6: m_dPixelWidth = m_dPixelHeight = 0.05; break;
            case 7:
            case 8: UpdatePixelMetrics(); return;
            default: break;
        }
        UpdateTransforms();
    }

    void CEmfDC::UpdatePixelMetrics()
    {
        const double wx = m_oWindowExt.X, wy = m_oWindowExt.Y, vx = m_oViewportExt.X, vy = m_oViewportExt.Y;
        if (m_ulMapMode == 7)
        {
            if (wx != 0 && vx != 0) m_dPixelWidth = m_dPixelHeight = vx / wx;
        }
        else if (m_ulMapMode == 8)
        {
            // A zero window extent keeps the previous size on that axis.
            if (wx != 0) m_dPixelWidth = vx / wx;
            if (wy != 0) m_dPixelHeight = vy / wy;
        }
        UpdateTransforms();
    }

    void CEmfDC::SetWindowOrigin(const TPointL& p)
    {
        m_oWindowOrigin = p;
        UpdatePixelMetrics();
    }

    void CEmfDC::SetWindowExtents(const TSizeL& s)
    {
        m_oWindowExt = s;
        UpdatePixelMetrics();
    }

    void CEmfDC::SetViewportOrigin(const TPointL& p)
    {
        m_oViewportOrigin = p;
        UpdatePixelMetrics();
    }

    void CEmfDC::SetViewportExtents(const TSizeL& s)
    {
        m_oViewportExt = s;
        UpdatePixelMetrics();
    }

    void CEmfDC::UpdateTransforms()
    {
        const TXForm& w = m_oWorldTransform;
        const double sx = m_dPixelWidth, sy = m_dPixelHeight;
        const double wx = m_oWindowOrigin.X, wy = m_oWindowOrigin.Y;
        const double vx = m_oViewportOrigin.X, vy = m_oViewportOrigin.Y;
        m_oFullTransform =
            TXForm(w.M11 * sx, w.M12 * sy, w.M21 * sx, w.M22 * sy, (w.Dx - wx * w.M11 - wy * w.M21) * sx + vx,
                   (w.Dy - wx * w.M12 - wy * w.M22) * sy + vy);
        m_oPageTransform = TXForm(sx, 0, 0, sy, vx - wx * sx, vy - wy * sy);
    }

    void CEmfDC::MultiplyWorldTransform(const TXForm& x, int mode)
    {
        TXForm w = m_oWorldTransform;
        CombineTransform(w, x, mode);
        // A transform with values that are no numbers keeps the previous one.
        if (!w.IsFinite()) return;
        m_oWorldTransform = w;
        const double det = w.M11 * w.M22 - w.M21 * w.M12;
        if (det != 0 && std::isfinite(det))
        {
            m_oInverseWorldTransform = TXForm(w.M22 / det, -w.M12 / det, -w.M21 / det, w.M11 / det,
                                              (w.M21 * w.Dy - w.M22 * w.Dx) / det, (w.Dx * w.M12 - w.M11 * w.Dy) / det);
        }
        else
        {
            m_oInverseWorldTransform = TXForm();
        }
        UpdateTransforms();
    }

    void CEmfDC::Unselect(const CEmfObjectBase* object)
    {
        UnselectSlot(m_pBrush, object);
        UnselectSlot(m_pPen, object);
        UnselectSlot(m_pFont, object);
        UnselectSlot(m_pPalette, object);
    }

    CEmfPlayer::CEmfPlayer(CEmfFile* file) : CMetaFilePlayer(file)
    {
        m_arDCs.emplace_back(new CEmfDC(this));
        m_pDC = m_arDCs.back().get();
        InitStockObjects();
    }

    CEmfPlayer::~CEmfPlayer() = default;

    void CEmfPlayer::InitStockObjects()
    {
        auto brush = [this](uint32_t index, uint32_t style, uint8_t v)
        {
            CEmfLogBrushEx* b = new CEmfLogBrushEx();
            b->Style = style;
            b->Color = TColor(v, v, v, 0);
            RegisterObject(index, b);
        };
        auto pen = [this](uint32_t index, uint32_t style, uint8_t v)
        {
            CEmfLogPen* p = new CEmfLogPen();
            p->Style = style;
            p->Width = 1;
            p->Color = TColor(v, v, v, 0);
            RegisterObject(index, p);
        };
        brush(0x80000000, 0, 255);
        brush(0x80000001, 0, 192);
        brush(0x80000002, 0, 128);
        brush(0x80000003, 0, 64);
        brush(0x80000004, 0, 0);
        brush(0x80000005, 1, 255);
        pen(0x80000006, 0, 255);
        pen(0x80000007, 0, 0);
        pen(0x80000008, 5, 0);
    }

    void CEmfPlayer::Clear()
    {
        if (!ResetContexts(new (std::nothrow) CEmfDC(this))) return;
        InitStockObjects();
        SelectObject(0x80000007);
        SelectObject(0x80000000);
    }

    void CEmfPlayer::RegisterObject(uint32_t index, CEmfObjectBase* object) { StoreObject(index, object); }

    void CEmfPlayer::DeleteObject(uint32_t index) { RemoveObject(index); }

    void CEmfPlayer::SelectObject(uint32_t index)
    {
        CEmfObjectBase* o = FindObject(index);
        if (!o || !m_pDC) return;
        switch (o->GetType())
        {
            case c_nObjectBrush: m_pDC->m_pBrush = static_cast<CEmfLogBrushEx*>(o); break;
            case c_nObjectFont: m_pDC->m_pFont = static_cast<CEmfLogFont*>(o); break;
            case c_nObjectPen: m_pDC->m_pPen = static_cast<CEmfLogPen*>(o); break;
            default: break;
        }
    }

    void CEmfPlayer::SelectPalette(uint32_t index)
    {
        if (!m_pDC) return;
        if (index == 0x8000000F) m_pDC->m_pPalette = nullptr;
        CEmfObjectBase* o = FindObject(index);
        if (o && o->GetType() == c_nObjectPalette) m_pDC->m_pPalette = static_cast<CEmfLogPalette*>(o);
    }

}  // namespace MetaFile
