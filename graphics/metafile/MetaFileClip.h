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

    class CEmfClipCommandBase
    {
    public:
        virtual ~CEmfClipCommandBase() = default;
        virtual int GetType() { return 0; }
    };

    class CEmfClipCommandIntersect : public CEmfClipCommandBase
    {
    public:
        explicit CEmfClipCommandIntersect(const TRectD& rect) : Rect(rect) {}
        int GetType() override { return 1; }
        TRectD Rect;
    };

    class CEmfClipCommandPath : public CEmfClipCommandBase
    {
    public:
        CEmfClipCommandPath(const CEmfPath* path, int mode, const TXForm& transform)
            : Transform(transform), Path(path), Mode(mode)
        {
        }
        int GetType() override { return 2; }
        TXForm Transform;
        CEmfPath Path;
        int Mode;
    };

    class CEmfClipCommandExclude : public CEmfClipCommandBase
    {
    public:
        CEmfClipCommandExclude(const TRectD& rect, const TRectD& bounds) : Rect(rect), Bounds(bounds) {}
        int GetType() override { return 3; }
        TRectD Rect;
        TRectD Bounds;
    };

    class CEmfClip : public IClip
    {
    public:
        CEmfClip() = default;
        CEmfClip(const CEmfClip& other) { *this = other; }
        CEmfClip& operator=(const CEmfClip& other);

        // Consecutive intersections merge into one rectangle, so a picture
        // that narrows its clip before every shape keeps a one-command clip.
        bool Intersect(const TRectD& rect);
        bool Exclude(const TRectD& rect, const TRectD& bounds);
        bool SetPath(const CEmfPath* path, int mode, const TXForm& transform);
        void Reset() { m_arCommands.clear(); }
        size_t GetCount() const { return m_arCommands.size(); }
        const std::vector<std::unique_ptr<CEmfClipCommandBase>>& Commands() const { return m_arCommands; }
        void ClipOnDevice(IOutputDevice* device) override;

    private:
        std::vector<std::unique_ptr<CEmfClipCommandBase>> m_arCommands;
    };

    class CWmfClipCommandBase
    {
    public:
        virtual ~CWmfClipCommandBase() = default;
        virtual int GetType() { return 0; }
    };

    class CWmfClipCommandIntersect : public CWmfClipCommandBase
    {
    public:
        explicit CWmfClipCommandIntersect(const TRectD& rect) : Rect(rect) {}
        int GetType() override { return 1; }
        TRectD Rect;
    };

    class CWmfClipCommandExclude : public CWmfClipCommandBase
    {
    public:
        CWmfClipCommandExclude(const TRectD& rect, const TRectD& bounds) : Rect(rect), Bounds(bounds) {}
        int GetType() override { return 2; }
        TRectD Rect;
        TRectD Bounds;
    };

    class CWmfClip : public IClip
    {
    public:
        CWmfClip() = default;
        CWmfClip(const CWmfClip& other) { *this = other; }
        CWmfClip& operator=(const CWmfClip& other);

        bool Intersect(double left, double top, double right, double bottom);
        bool Exclude(double left, double top, double right, double bottom, double bLeft, double bTop, double bRight,
                     double bBottom);
        void Reset() { m_arCommands.clear(); }
        size_t GetCount() const { return m_arCommands.size(); }
        void ClipOnDevice(IOutputDevice* device) override;

    private:
        std::vector<std::unique_ptr<CWmfClipCommandBase>> m_arCommands;
    };

    // The intersection of two rectangles (each taken with its sides in either
    // order); an empty one when they do not overlap.
    TRectD IntersectRects(const TRectD& a, const TRectD& b);

}  // namespace MetaFile
