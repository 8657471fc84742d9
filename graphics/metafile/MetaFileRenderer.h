#pragma once
// The output device of the metafile players over an IRenderer: maps picture
// coordinates into the target rectangle and turns the player's pen, brush,
// font and transform into renderer state.
#include <cstdint>
#include <string>

#include "graphics/metafile/OutputDevice.h"

class IRenderer;

namespace MetaFile
{

    class IMetaFileBase;

    class CMetaFileRenderer : public IOutputDevice
    {
    public:
        CMetaFileRenderer(IMetaFileBase* player, IRenderer* renderer, double x, double y, double width, double height);
        ~CMetaFileRenderer() override = default;
        CMetaFileRenderer(const CMetaFileRenderer&) = delete;
        CMetaFileRenderer& operator=(const CMetaFileRenderer&) = delete;

        void BeginPlayback() override;
        void EndPlayback() override { Flush(); }
        void DrawImageBuffer(double x, double y, double w, double h, const uint8_t* pixels, uint32_t columns,
                             uint32_t rows) override;
        void DrawText(const std::wstring& text, uint32_t count, double x, double y, const double* advances,
                      int graphicsMode) override;
        void PathStart() override;
        void PathMoveTo(double x, double y) override;
        void PathLineTo(double x, double y) override;
        void PathCurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
        void PathArcTo(double left, double top, double right, double bottom, double start, double sweep) override;
        void PathClose() override;
        void PathDraw(int kind) override;
        void PathEnd() override;
        void ClipReset() override;
        void ClipIntersectRect(double left, double top, double right, double bottom) override;
        void ClipPathStart(int combineMode, int fillMode) override;
        void ClipPathEnd() override;
        void StateChanged() override { Flush(); }
        void SetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx, double& dy) override;
        void GetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx, double& dy) override;

        double GetScaleX() const { return m_dScaleX; }
        double GetScaleY() const { return m_dScaleY; }

    private:
        void Flush();
        void UpdateScale();
        void ApplyTransform(int graphicsMode);
        bool ApplyBrush();
        bool ApplyPen();
        void ApplyClip();
        void EnsurePath();
        double MapX(double x) const { return x * m_dScaleX + m_dX; }
        double MapY(double y) const { return y * m_dScaleY + m_dY; }

        IRenderer* m_pRenderer;
        IMetaFileBase* m_pPlayer;
        int m_nDrawMode = -1;
        double m_dX, m_dY, m_dW, m_dH;
        double m_dScaleX = 1.0;
        double m_dScaleY = 1.0;
        bool m_bPathOpen = false;
        // The face last selected for measuring, so that runs in one font do
        // not search the catalogue again.
        std::wstring m_wsMeasureFont;
        double m_dMeasureSize = -1;
        int m_nMeasureStyle = -1;
        bool m_bMeasureFont = false;  // the measuring font was selected
    };

}  // namespace MetaFile
