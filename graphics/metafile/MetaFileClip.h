#pragma once
// The clip of an EMF or WMF device context: the ordered list of clip
// operations since the clip was last reset, replayed onto the output device
// at the start of every path.
#include <memory>
#include <vector>

#include "graphics/metafile/MetaFilePath.h"
#include "graphics/metafile/MetaFileTypes.h"

namespace MetaFile
{

    class IOutputDevice;

    class IClip
    {
    public:
        virtual ~IClip() = default;
        virtual void ClipOnDevice(IOutputDevice* device) = 0;
    };

    // One clip operation; GetType answers its kind.
    class CClipCommandBase
    {
    public:
        virtual ~CClipCommandBase() = default;
        virtual int GetType() { return 0; }
    };

    class CClipCommandIntersect : public CClipCommandBase
    {
    public:
        explicit CClipCommandIntersect(const TRectD& rect) : Rect(rect) {}
        int GetType() override { return 1; }
        TRectD Rect;
    };

    class CClipCommandPath : public CClipCommandBase
    {
    public:
        CClipCommandPath(const CEmfPath* path, int mode, const TXForm& transform)
            : Transform(transform), Path(path), Mode(mode)
        {
        }
        int GetType() override { return 2; }
        TXForm Transform;
        CEmfPath Path;
        int Mode;
    };

    class CClipCommandExclude : public CClipCommandBase
    {
    public:
        CClipCommandExclude(const TRectD& rect, const TRectD& bounds) : Rect(rect), Bounds(bounds) {}
        int GetType() override { return 3; }
        TRectD Rect;
        TRectD Bounds;
    };

    // The operations both formats record; each replays them its own way.
    class CMetaFileClip : public IClip
    {
    public:
        CMetaFileClip() = default;
        CMetaFileClip(const CMetaFileClip& other) : IClip() { *this = other; }
        CMetaFileClip& operator=(const CMetaFileClip& other);

        // Consecutive intersections merge into one rectangle, so a picture
        // that narrows its clip before every shape keeps a one-command clip.
        bool Intersect(const TRectD& rect);
        bool Exclude(const TRectD& rect, const TRectD& bounds);
        void Reset() { m_arCommands.clear(); }
        size_t GetCount() const { return m_arCommands.size(); }
        const std::vector<std::unique_ptr<CClipCommandBase>>& Commands() const { return m_arCommands; }

    protected:
        std::vector<std::unique_ptr<CClipCommandBase>> m_arCommands;
    };

    class CEmfClip : public CMetaFileClip
    {
    public:
        bool SetPath(const CEmfPath* path, int mode, const TXForm& transform);
        void ClipOnDevice(IOutputDevice* device) override;
    };

    // A WMF clip has no paths; its intersections are replayed as clip paths.
    class CWmfClip : public CMetaFileClip
    {
    public:
        void ClipOnDevice(IOutputDevice* device) override;
    };

    // The rectangle an exclude-clip record takes out: the one it names grown
    // by one unit outward on every side (its sides in either order).
    TRectD ExcludedClipRect(double left, double top, double right, double bottom);

    // The intersection of two rectangles (each taken with its sides in either
    // order); an empty one when they do not overlap.
    TRectD IntersectRects(const TRectD& a, const TRectD& b);

}  // namespace MetaFile
