#pragma once
// EMF paths: the commands recorded between the begin-path and end-path
// records, replayed onto an output device to draw or as a clip path.
#include <memory>
#include <vector>

namespace MetaFile
{

    class IOutputDevice;

    class CEmfPathCommandBase
    {
    public:
        virtual ~CEmfPathCommandBase() = default;
        virtual int GetType() = 0;
    };

    class CEmfPathMoveTo : public CEmfPathCommandBase
    {
    public:
        CEmfPathMoveTo(double x, double y) : X(x), Y(y) {}
        int GetType() override { return 1; }
        double X, Y;
    };

    class CEmfPathLineTo : public CEmfPathCommandBase
    {
    public:
        CEmfPathLineTo(double x, double y) : X(x), Y(y) {}
        int GetType() override { return 2; }
        double X, Y;
    };

    class CEmfPathCurveTo : public CEmfPathCommandBase
    {
    public:
        CEmfPathCurveTo(double x1, double y1, double x2, double y2, double xe, double ye)
            : X1(x1), Y1(y1), X2(x2), Y2(y2), XE(xe), YE(ye)
        {
        }
        int GetType() override { return 3; }
        double X1, Y1, X2, Y2, XE, YE;
    };

    class CEmfPathArcTo : public CEmfPathCommandBase
    {
    public:
        CEmfPathArcTo(double l, double t, double r, double b, double start, double sweep)
            : Left(l), Top(t), Right(r), Bottom(b), Start(start), Sweep(sweep)
        {
        }
        int GetType() override { return 4; }
        double Left, Top, Right, Bottom, Start, Sweep;
    };

    class CEmfPathClose : public CEmfPathCommandBase
    {
    public:
        int GetType() override { return 5; }
    };

    class CEmfPath
    {
    public:
        CEmfPath() = default;
        // A copy of other's commands (none for a null path).
        explicit CEmfPath(const CEmfPath* other);
        CEmfPath(const CEmfPath&) = delete;
        CEmfPath& operator=(const CEmfPath&) = delete;

        bool MoveTo(double x, double y);
        bool LineTo(double x, double y);
        bool CurveTo(double x1, double y1, double x2, double y2, double xe, double ye);
        bool ArcTo(double l, double t, double r, double b, double start, double sweep);
        bool Close();
        void Clear() { m_arCommands.clear(); }
        size_t GetCount() const { return m_arCommands.size(); }
        const std::vector<std::unique_ptr<CEmfPathCommandBase>>& Commands() const { return m_arCommands; }

        // clipMode -1 draws (stroke and/or fill, then the path is used up);
        // otherwise the path becomes a clip path with that combine mode.
        void DrawOnDevice(IOutputDevice* device, bool stroke, bool fill, int clipMode = -1);

    private:
        std::vector<std::unique_ptr<CEmfPathCommandBase>> m_arCommands;
    };

}  // namespace MetaFile
