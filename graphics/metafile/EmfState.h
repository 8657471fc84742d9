#pragma once
// The EMF device context and its holder: the stack of saved contexts and the
// table of the objects the records create.
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/metafile/MetaFileClip.h"
#include "graphics/metafile/MetaFilePlayer.h"
#include "graphics/metafile/MetaFileTypes.h"

namespace MetaFile
{

    class CEmfObjectBase;
    class CEmfLogBrushEx;
    class CEmfLogPen;
    class CEmfLogFont;
    class CEmfLogPalette;
    class CEmfFile;
    class CEmfPlayer;

    class CEmfDC
    {
    public:
        explicit CEmfDC(CEmfPlayer* owner) : m_pOwner(owner) {}
        // A copy for SaveDC: everything but the page transform (identity).
        CEmfDC* Copy() const;

        void SetMapMode(uint32_t mode);
        void SetWindowOrigin(const TPointL& p);
        void SetWindowExtents(const TSizeL& s);
        void SetViewportOrigin(const TPointL& p);
        void SetViewportExtents(const TSizeL& s);
        // Combines the world transform with x by mode (1 identity, 2 left
        // multiply, 3 right multiply, else set) and recomputes the rest.
        void MultiplyWorldTransform(const TXForm& x, int mode);
        // The pixel size from the extents (map modes 7 and 8), then the transforms.
        void UpdatePixelMetrics();
        void UpdateTransforms();
        // Clears every selection that holds the object.
        void Unselect(const CEmfObjectBase* object);

        CEmfPlayer* m_pOwner;
        uint32_t m_ulMapMode = 1;
        CEmfLogBrushEx* m_pBrush = nullptr;
        CEmfLogPen* m_pPen = nullptr;
        CEmfLogFont* m_pFont = nullptr;
        CEmfLogPalette* m_pPalette = nullptr;
        TXForm m_oWorldTransform;
        TXForm m_oInverseWorldTransform;
        TXForm m_oFullTransform;
        TXForm m_oPageTransform;
        TColor m_oTextColor;
        TColor m_oBgColor;
        uint32_t m_ulTextAlign = 0;
        uint32_t m_ulBgMode = 1;
        uint32_t m_ulMiterLimit = 0;
        uint32_t m_ulFillMode = 2;
        uint32_t m_ulStretchMode = 0;
        uint32_t m_ulRop2Mode = 13;
        double m_dPixelWidth = 1.0;
        double m_dPixelHeight = 1.0;
        TPointL m_oWindowOrigin;
        TSizeL m_oWindowExt{1024, 1024};
        TPointL m_oViewportOrigin;
        TSizeL m_oViewportExt{1024, 1024};
        TPointL m_oCurPos;
        CEmfClip m_oClip;
        int32_t m_nArcDirection = 1;
    };

    class CEmfPlayer : public CMetaFilePlayer<CEmfDC, CEmfObjectBase, uint32_t>
    {
    public:
        explicit CEmfPlayer(CEmfFile* file);
        ~CEmfPlayer();

        void Clear();
        using CMetaFilePlayer::RestoreDC;
        using CMetaFilePlayer::SaveDC;
        const std::vector<std::unique_ptr<CEmfDC>>& Stack() const { return m_arDCs; }
        void RegisterObject(uint32_t index, CEmfObjectBase* object);
        void SelectObject(uint32_t index);
        void SelectPalette(uint32_t index);
        void DeleteObject(uint32_t index);

    private:
        void InitStockObjects();
    };

}  // namespace MetaFile
