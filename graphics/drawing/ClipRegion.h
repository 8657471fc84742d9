#pragma once
// Clip of a raster canvas (internal): the first path as a rasterized shape,
// later paths combined with it by scan-line boolean operations into one of
// two alternating scan-line stores.
#include <agg_rasterizer_scanline_aa.h>
#include <agg_scanline_storage_aa.h>

namespace Aggplus
{

    class CGraphicsPath;
    class CMatrix;

    class CClipRegion
    {
    public:
        // Clipping in double precision before the fixed-point conversion keeps far
        // out-of-page coordinates from overflowing.
        typedef agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> Rasterizer;

        void ResetToSize(int width, int height);
        void CombinePath(const CGraphicsPath* path, const CMatrix& transform, int operation);
        void MakeEmpty();

        bool IsSet() const { return m_bIsSet; }
        bool IsCombined() const { return m_bCombined; }
        int CurrentStoreIndex() const { return m_nCurrentStore; }
        Rasterizer& PathRasterizer() { return m_rasterizer; }
        agg::scanline_storage_aa8& CurrentStore() { return m_nCurrentStore == 1 ? m_storage1 : m_storage2; }

        // Rasterizes a path through a transform into a rasterizer (curves flattened
        // by subdivision, fill rule from the path).
        static void RasterizePath(Rasterizer& ras, const CGraphicsPath* path, const CMatrix* transform);

    private:
        Rasterizer m_rasterizer;
        agg::scanline_storage_aa8 m_storage1;
        agg::scanline_storage_aa8 m_storage2;
        int m_nCurrentStore = 1;
        bool m_bIsSet = false;
        bool m_bCombined = false;
        int m_width = 0;
        int m_height = 0;
    };

}  // namespace Aggplus
