#pragma once
// The output device through which the metafile players draw: every drawing
// operation of a record goes here; the one implementation turns it into
// renderer calls (CMetaFileRenderer).
#include <cstdint>
#include <string>

namespace MetaFile
{

    class IOutputDevice
    {
    public:
        virtual ~IOutputDevice() = default;
        virtual void BeginPlayback() = 0;
        virtual void EndPlayback() = 0;
        // Pixels: columns x rows 32-bit pixels (bytes blue, green, red, alpha),
        // top row first; the device copies them.
        virtual void DrawImageBuffer(double x, double y, double w, double h, const uint8_t* pixels, uint32_t columns,
                                     uint32_t rows) = 0;
        // One advance per code point of the text (count of them), or none.
        virtual void DrawText(const std::wstring& text, uint32_t count, double x, double y, const double* advances,
                              int graphicsMode) = 0;
        virtual void PathStart() = 0;
        virtual void PathMoveTo(double x, double y) = 0;
        virtual void PathLineTo(double x, double y) = 0;
        virtual void PathCurveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
        virtual void PathArcTo(double left, double top, double right, double bottom, double start, double sweep) = 0;
        virtual void PathClose() = 0;
        // Bit 0 stroke, bit 1 fill; 0 or less: everything PathStart prepared.
        virtual void PathDraw(int kind) = 0;
        virtual void PathEnd() = 0;
        virtual void ClipReset() = 0;
        virtual void ClipIntersectRect(double left, double top, double right, double bottom) = 0;
        // Combine mode 1 intersect, 2 union, 3 xor, 4 difference, 5 replace;
        // fill mode -1 takes the player's.
        virtual void ClipPathStart(int combineMode, int fillMode) = 0;
        virtual void ClipPathEnd() = 0;
        virtual void StateChanged() = 0;
        virtual void SetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx,
                                         double& dy) = 0;
        virtual void GetPictureTransform(double& m11, double& m12, double& m21, double& m22, double& dx,
                                         double& dy) = 0;
    };

}  // namespace MetaFile
