#include "graphics/metafile/MetaFilePath.h"

#include <new>

#include "graphics/metafile/OutputDevice.h"

namespace MetaFile
{

    namespace
    {
        template<class T, class... A>
        bool Append(std::vector<std::unique_ptr<CEmfPathCommandBase>>& list, A... args)
        {
            T* command = new (std::nothrow) T(args...);
            if (!command) return false;
            list.emplace_back(command);
            return true;
        }
    }  // namespace

    CEmfPath::CEmfPath(const CEmfPath* other)
    {
        if (!other) return;
        m_arCommands.reserve(other->m_arCommands.size());
        for (const auto& c : other->m_arCommands)
        {
            switch (c->GetType())
            {
                case 1:
                {
                    auto* m = static_cast<CEmfPathMoveTo*>(c.get());
                    MoveTo(m->X, m->Y);
                    break;
                }
                case 2:
                {
                    auto* l = static_cast<CEmfPathLineTo*>(c.get());
                    LineTo(l->X, l->Y);
                    break;
                }
                case 3:
                {
                    auto* b = static_cast<CEmfPathCurveTo*>(c.get());
                    CurveTo(b->X1, b->Y1, b->X2, b->Y2, b->XE, b->YE);
                    break;
                }
                case 4:
                {
                    auto* a = static_cast<CEmfPathArcTo*>(c.get());
                    ArcTo(a->Left, a->Top, a->Right, a->Bottom, a->Start, a->Sweep);
                    break;
                }
                case 5: Close(); break;
                default: break;
            }
        }
    }

    bool CEmfPath::MoveTo(double x, double y) { return Append<CEmfPathMoveTo>(m_arCommands, x, y); }
    bool CEmfPath::LineTo(double x, double y) { return Append<CEmfPathLineTo>(m_arCommands, x, y); }
    bool CEmfPath::CurveTo(double x1, double y1, double x2, double y2, double xe, double ye)
    {
        return Append<CEmfPathCurveTo>(m_arCommands, x1, y1, x2, y2, xe, ye);
    }
    bool CEmfPath::ArcTo(double l, double t, double r, double b, double start, double sweep)
    {
        return Append<CEmfPathArcTo>(m_arCommands, l, t, r, b, start, sweep);
    }
    bool CEmfPath::Close() { return Append<CEmfPathClose>(m_arCommands); }

    void CEmfPath::DrawOnDevice(IOutputDevice* device, bool stroke, bool fill, int clipMode)
    {
        if (!device)
        {
            if (clipMode == -1) Clear();
            return;
        }
        if (clipMode == -1)
            device->PathStart();
        else
            device->ClipPathStart(clipMode, -1);
        for (const auto& c : m_arCommands)
        {
            switch (c->GetType())
            {
                case 1:
                {
                    auto* m = static_cast<CEmfPathMoveTo*>(c.get());
                    device->PathMoveTo(m->X, m->Y);
                    break;
                }
                case 2:
                {
                    auto* l = static_cast<CEmfPathLineTo*>(c.get());
                    device->PathLineTo(l->X, l->Y);
                    break;
                }
                case 3:
                {
                    auto* b = static_cast<CEmfPathCurveTo*>(c.get());
                    device->PathCurveTo(b->X1, b->Y1, b->X2, b->Y2, b->XE, b->YE);
                    break;
                }
                case 4:
                {
                    auto* a = static_cast<CEmfPathArcTo*>(c.get());
                    device->PathArcTo(a->Left, a->Top, a->Right, a->Bottom, a->Start, a->Sweep);
                    break;
                }
                case 5: device->PathClose(); break;
                default: break;
            }
        }
        if (clipMode == -1)
        {
            device->PathDraw((fill ? 2 : 0) + (stroke ? 1 : 0));
            device->PathEnd();
            Clear();
        }
        else
        {
            device->ClipPathEnd();
        }
    }

}  // namespace MetaFile
