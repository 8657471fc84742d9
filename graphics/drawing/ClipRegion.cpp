// AGG's scan-line boolean algebra trips a false maybe-uninitialized warning.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "graphics/drawing/ClipRegion.h"

#include <agg_conv_curve.h>
#include <agg_conv_transform.h>
#include <agg_scanline_boolean_algebra.h>
#include <agg_scanline_u.h>

#include "graphics/drawing/GraphicsPath.h"
#include "graphics/drawing/Matrix.h"
#include "graphics/drawing/PathRecord.h"

namespace Aggplus
{

    void CClipRegion::RasterizePath(Rasterizer& ras, const CGraphicsPath* path, const CMatrix* transform)
    {
        agg::path_storage& src = path->Record()->storage;
        agg::trans_affine m;
        if (transform) m = transform->Agg();
        agg::conv_transform<agg::path_storage> tr(src, m);
        agg::conv_curve<agg::conv_transform<agg::path_storage>> curve(tr);
        ras.filling_rule(path->GetRuler() ? agg::fill_even_odd : agg::fill_non_zero);
        ras.add_path(curve);
    }

    void CClipRegion::ResetToSize(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_rasterizer.reset();
        m_rasterizer.clip_box(0, 0, width, height);
        m_bIsSet = false;
        m_bCombined = false;
    }

    void CClipRegion::MakeEmpty()
    {
        m_rasterizer.reset();
        m_bIsSet = false;
        m_bCombined = false;
    }

    void CClipRegion::CombinePath(const CGraphicsPath* path, const CMatrix& transform, int operation)
    {
        if (path == nullptr) return;
        if (operation < 0 || operation > 6) operation = 1;
        agg::sbool_op_e op = static_cast<agg::sbool_op_e>(operation);
        if (!m_bIsSet)
        {
            m_rasterizer.reset();
            RasterizePath(m_rasterizer, path, &transform);
            m_bIsSet = true;
            m_bCombined = false;
            return;
        }
        Rasterizer tmp;
        tmp.clip_box(0, 0, m_width, m_height);
        RasterizePath(tmp, path, &transform);
        agg::scanline_u8 sl1, sl2, sl;
        // The boolean operations return early, without clearing their output,
        // when the shapes cannot meet: empty the target store first.
        if (!m_bCombined)
        {
            m_storage1.prepare();
            agg::sbool_combine_shapes_aa(op, m_rasterizer, tmp, sl1, sl2, sl, m_storage1);
            m_nCurrentStore = 1;
            m_bCombined = true;
            return;
        }
        agg::scanline_storage_aa8& cur = CurrentStore();
        agg::scanline_storage_aa8& other = m_nCurrentStore == 1 ? m_storage2 : m_storage1;
        other.prepare();
        agg::sbool_combine_shapes_aa(op, tmp, cur, sl1, sl2, sl, other);
        m_nCurrentStore = m_nCurrentStore == 1 ? 2 : 1;
    }

}  // namespace Aggplus
