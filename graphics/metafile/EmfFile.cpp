#include "graphics/metafile/EmfFile.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "graphics/Truncate.h"
#include "graphics/metafile/MetaFileDib.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/metafile/OutputDevice.h"
#include "platform/bedrock/StringExt.h"

namespace MetaFile
{

    namespace
    {
        constexpr TRecordName kEmfNames[] = {
#define EMF_RECORD(number, name, handler) {number, name},
#include "graphics/metafile/EmfRecords.def"
#undef EMF_RECORD
        };

        constexpr uint32_t kEmfHeader = 1;
        constexpr uint32_t kEmfEof = 14;
        constexpr uint32_t kEmfSignature = 0x464D4520;

        struct CPoint32
        {
            static TPointL Read(CByteReader& r)
            {
                TPointL p;
                r >> p;
                return p;
            }
            static constexpr uint32_t kSize = 8;
        };
        struct CPoint16
        {
            static TPointL Read(CByteReader& r)
            {
                TPointS p;
                r >> p;
                return TPointL{p.X, p.Y};
            }
            static constexpr uint32_t kSize = 4;
        };
    }  // namespace

    const char* EmfRecordName(uint32_t type) { return FindRecordName(kEmfNames, type); }

    CEmfFile::Handler CEmfFile::HandlerOf(uint32_t type)
    {
        static const Handler table[] = {
            &CEmfFile::Read_Skip,
#define EMF_RECORD(number, name, handler) &CEmfFile::Read_##handler,
#include "graphics/metafile/EmfRecords.def"
#undef EMF_RECORD
        };
        return type < sizeof(table) / sizeof(table[0]) ? table[type] : &CEmfFile::Read_Skip;
    }

    CEmfFile::CEmfFile() : m_oPlayer(this) { m_pDC = m_oPlayer.GetDC(); }

    CEmfFile::~CEmfFile() = default;

    void CEmfFile::ClearFile()
    {
        m_pPath.reset();
        m_oPlayer.Clear();
        m_pDC = m_oPlayer.GetDC();
    }

    IFont* CEmfFile::GetFont() { return m_pDC ? m_pDC->m_pFont : nullptr; }
    IBrush* CEmfFile::GetBrush() { return m_pDC ? m_pDC->m_pBrush : nullptr; }
    IPen* CEmfFile::GetPen() { return m_pDC ? m_pDC->m_pPen : nullptr; }
    IClip* CEmfFile::GetClip() { return m_pDC ? &m_pDC->m_oClip : nullptr; }

    TPointD CEmfFile::GetCurPos()
    {
        if (!m_pDC) return TPointD();
        return TPointD{static_cast<double>(m_pDC->m_oCurPos.X), static_cast<double>(m_pDC->m_oCurPos.Y)};
    }

    TXForm* CEmfFile::GetInverseTransform()
    {
        static TXForm identity;
        return m_pDC ? &m_pDC->m_oInverseWorldTransform : &identity;
    }

    TXForm* CEmfFile::GetTransform(int graphicsMode)
    {
        m_oTransform = DeviceTransform(m_pDC, graphicsMode, *GetBounds());
        return &m_oTransform;
    }

    // ---- the record loop -------------------------------------------------------

    void CEmfFile::PlayMetaFile()
    {
        if (m_oStream.IsEmpty()) SetError();
        if (m_pOutput) m_pOutput->BeginPlayback();
        uint32_t counter = 0;
        const uint64_t total = m_oStream.Size();
        for (;;)
        {
            if (m_oStream.CanRead() < 8)
            {
                SetError();
                return;
            }
            const uint64_t start = m_oStream.Tell();
            const uint32_t type = m_oStream.ReadU32();
            const uint32_t size = m_oStream.ReadU32();
            if (size == 0) continue;
            m_ulRecordSize = size >= 8 ? size - 8 : 0;
            m_ulRecordType = type;
            if (type == 0 || type > 122)
            {
                if (counter > 0 && m_oHeader.ulSignature == kEmfSignature && m_oHeader.ulVersion == 0x10000) break;
                SetError();
                return;
            }
            if (counter == 0 && type != kEmfHeader)
            {
                SetError();
                return;
            }
            // The handler sees the record's bytes only (those present when the
            // record runs past the end of the data).
            const uint64_t end = start + size;
            m_oRecord = m_oStream.SubAt(start, std::min<uint64_t>(size, total - start));
            m_oRecord.SeekTo(8);
            (this->*HandlerOf(type))();
            if (type == kEmfEof) break;
            if (size < 8 || end > total || m_oRecord.Failed()) break;
            m_oStream.SeekTo(end);
            ++counter;
            if (CheckError()) break;
        }
        if (!CheckError()) m_oStream.SeekTo(0);
        if (m_pOutput) m_pOutput->EndPlayback();
    }

    // ---- path routing ----------------------------------------------------------

    template<class ToPath, class ToDevice>
    bool CEmfFile::RoutePath(ToPath toPath, ToDevice toDevice)
    {
        if (m_pPath)
        {
            if (toPath(*m_pPath)) return true;
            SetError();
            return false;
        }
        if (m_pOutput) toDevice(*m_pOutput);
        return true;
    }

    void CEmfFile::MoveTo(int32_t x, int32_t y)
    {
        if (!RoutePath([&](CEmfPath& p) { return p.MoveTo(x, y); }, [&](IOutputDevice& d) { d.PathMoveTo(x, y); }))
            return;
        if (m_pDC) m_pDC->m_oCurPos = TPointL{x, y};
    }

    void CEmfFile::LineTo(int32_t x, int32_t y)
    {
        if (!RoutePath([&](CEmfPath& p) { return p.LineTo(x, y); }, [&](IOutputDevice& d) { d.PathLineTo(x, y); }))
            return;
        if (m_pDC) m_pDC->m_oCurPos = TPointL{x, y};
    }

    void CEmfFile::CurveTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xe, int32_t ye)
    {
        if (!RoutePath([&](CEmfPath& p) { return p.CurveTo(x1, y1, x2, y2, xe, ye); },
                       [&](IOutputDevice& d) { d.PathCurveTo(x1, y1, x2, y2, xe, ye); }))
            return;
        if (m_pDC) m_pDC->m_oCurPos = TPointL{xe, ye};
    }

    void CEmfFile::ArcTo(int32_t l, int32_t t, int32_t r, int32_t b, double start, double sweep)
    {
        RoutePath([&](CEmfPath& p) { return p.ArcTo(l, t, r, b, start, sweep); },
                  [&](IOutputDevice& d) { d.PathArcTo(l, t, r, b, start, sweep); });
    }

    void CEmfFile::ClosePath()
    {
        RoutePath([](CEmfPath& p) { return p.Close(); }, [](IOutputDevice& d) { d.PathClose(); });
    }

    void CEmfFile::FinishShape(int type)
    {
        if (m_pPath || !m_pOutput) return;
        m_pOutput->PathDraw(type);
        m_pOutput->PathEnd();
    }

    void CEmfFile::CloseFigure() { ClosePath(); }

    // ---- header, end of file, objects ---------------------------------------------

    void CEmfFile::Read_Skip() {}

    void CEmfFile::Read_Header()
    {
        TEmfHeader& h = m_oHeader;
        m_oRecord >> h.oBounds >> h.oFrame >> h.ulSignature >> h.ulVersion >> h.ulSize >> h.ulRecords >> h.ushObjects >>
            h.ushReserved >> h.ulDescription >> h.ulOffsetDescription >> h.ulPalEntries >> h.oDevice >> h.oMillimeters;
        if (h.ulSignature != kEmfSignature || h.ulVersion != 0x10000)
        {
            SetError();
            return;
        }
        TRectL r;
        if (h.oMillimeters.X != 0 && h.oMillimeters.Y != 0)
        {
            const double kx = static_cast<double>(h.oDevice.X) / h.oMillimeters.X / 100.0;
            const double ky = static_cast<double>(h.oDevice.Y) / h.oMillimeters.Y / 100.0;
            const double l = h.oFrame.Left * kx, t = h.oFrame.Top * ky;
            r.Left = NSGraphics::TruncateToInt32(std::floor(l + 0.5));
            r.Top = NSGraphics::TruncateToInt32(std::floor(t + 0.5));
            r.Right =
                NSGraphics::TruncateToInt32(static_cast<double>(r.Left) + std::floor(h.oFrame.Right * kx - l + 0.5));
            r.Bottom =
                NSGraphics::TruncateToInt32(static_cast<double>(r.Top) + std::floor(h.oFrame.Bottom * ky - t + 0.5));
        }
        else
        {
            // No reference size: the frame cannot be converted; the device
            // bounds of the header stand in.
            r = h.oBounds;
        }
        m_oBounds = r;
        m_oPicture = r;
    }

    void CEmfFile::Read_Eof() {}

    void CEmfFile::Read_SaveDC() { m_pDC = m_oPlayer.SaveDC(); }

    void CEmfFile::Read_RestoreDC()
    {
        const int32_t saved = m_oRecord.ReadI32();
        if (saved >= 0)
        {
            SetError();
            return;
        }
        const int64_t count = -static_cast<int64_t>(saved);
        for (int64_t i = 0; i < count && !CheckError(); ++i)
            m_pDC = m_oPlayer.RestoreDC();
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_CreatePen()
    {
        const uint32_t index = m_oRecord.ReadU32();
        CEmfLogPen* pen = NewObject<CEmfLogPen>();
        if (!pen) return;
        TPointL width;
        m_oRecord >> pen->Style >> width >> pen->Color;
        pen->Width = static_cast<uint32_t>(width.X);
        if (width.X == 0 && m_pDC)
        {
            // A cosmetic pen: one output unit wide. A unit size of zero keeps width 0.
            const double unit = std::fabs(m_pDC->m_dPixelWidth);
            const double w = unit > 0 ? 1.0 / unit : 0;
            pen->Width = (std::isfinite(w) && w < 4294967295.0) ? static_cast<uint32_t>(w) : 0;
        }
        m_oPlayer.RegisterObject(index, pen);
    }

    void CEmfFile::Read_ExtCreatePen()
    {
        const uint32_t index = m_oRecord.ReadU32();
        m_oRecord.Skip(16);
        CEmfLogPen* pen = NewObject<CEmfLogPen>();
        if (!pen) return;
        uint32_t brushStyle = 0, hatch = 0, entries = 0;
        m_oRecord >> pen->Style >> pen->Width >> brushStyle >> pen->Color >> hatch >> entries;
        m_oRecord.ReadUInts(entries, pen->StyleEntries);
        m_oPlayer.RegisterObject(index, pen);
    }

    void CEmfFile::Read_ExtCreateFontIndirectW()
    {
        const uint32_t index = m_oRecord.ReadU32();
        CEmfLogFont* font = NewObject<CEmfLogFont>();
        if (!font) return;
        font->FixedSize = m_ulRecordSize >= 4 && m_ulRecordSize <= 324;
        m_oRecord >> *font;
        m_oPlayer.RegisterObject(index, font);
    }

    template<class T>
    void CEmfFile::ReadObject()
    {
        const uint32_t index = m_oRecord.ReadU32();
        if (T* object = NewObject<T>())
        {
            m_oRecord >> *object;
            m_oPlayer.RegisterObject(index, object);
        }
    }

    void CEmfFile::Read_CreatePalette() { ReadObject<CEmfLogPalette>(); }
    void CEmfFile::Read_CreateBrushIndirect() { ReadObject<CEmfLogBrushEx>(); }

    void CEmfFile::Read_CreateDibPatternBrushPt()
    {
        const uint32_t index = m_oRecord.ReadU32();
        TEmfDibPatternBrush body;
        m_oRecord >> body;
        CByteReader header, bits;
        if (!LocateBitmap(body.offBmi, body.cbBmi, body.offBits, body.cbBits, 32, header, bits)) return;
        CDibPixels pixels;
        ReadImage(header.GetBuffer(), header.Size(), bits.GetBuffer(), bits.Size(), pixels);
        CEmfLogBrushEx* brush = NewObject<CEmfLogBrushEx>();
        if (!brush) return;
        if (!pixels.Empty())
        {
            const int32_t w = static_cast<int32_t>(pixels.Width), h = static_cast<int32_t>(pixels.Height);
            brush->SetDibPattern(pixels.Data.release(), w, h);
        }
        m_oPlayer.RegisterObject(index, brush);
    }

    void CEmfFile::Read_SelectObject()
    {
        m_oPlayer.SelectObject(m_oRecord.ReadU32());
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_DeleteObject()
    {
        m_oPlayer.DeleteObject(m_oRecord.ReadU32());
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_SelectPalette() { m_oPlayer.SelectPalette(m_oRecord.ReadU32()); }

    // ---- state -------------------------------------------------------------------

    template<class T>
    void CEmfFile::ReadStateValue(T CEmfDC::*field)
    {
        if (m_pDC) m_oRecord >> m_pDC->*field;
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_SetTextColor() { ReadStateValue(&CEmfDC::m_oTextColor); }

    void CEmfFile::Read_SetBkColor() { ReadStateValue(&CEmfDC::m_oBgColor); }

    void CEmfFile::Read_SetBkMode() { ReadStateValue(&CEmfDC::m_ulBgMode); }

    void CEmfFile::Read_SetTextAlign() { ReadStateValue(&CEmfDC::m_ulTextAlign); }

    void CEmfFile::Read_SetPolyFillMode() { ReadStateValue(&CEmfDC::m_ulFillMode); }

    void CEmfFile::Read_SetRop2() { ReadStateValue(&CEmfDC::m_ulRop2Mode); }

    void CEmfFile::Read_SetMiterLimit() { ReadStateValue(&CEmfDC::m_ulMiterLimit); }

    void CEmfFile::Read_SetStretchBltMode()
    {
        if (m_pDC) m_pDC->m_ulStretchMode = m_oRecord.ReadU32();
    }

    void CEmfFile::Read_SetArcDirection()
    {
        if (m_pDC) m_pDC->m_nArcDirection = m_oRecord.ReadI32();
    }

    void CEmfFile::Read_SetMapMode()
    {
        if (m_pDC) m_pDC->SetMapMode(m_oRecord.ReadU32());
    }

    void CEmfFile::ReadPointRecord(void (CEmfDC::*set)(const TPointL&))
    {
        TPointL p;
        m_oRecord >> p;
        if (m_pDC) (m_pDC->*set)(p);
    }

    void CEmfFile::Read_SetWindowExtEx() { ReadPointRecord(&CEmfDC::SetWindowExtents); }
    void CEmfFile::Read_SetWindowOrgEx() { ReadPointRecord(&CEmfDC::SetWindowOrigin); }
    void CEmfFile::Read_SetViewportExtEx() { ReadPointRecord(&CEmfDC::SetViewportExtents); }
    void CEmfFile::Read_SetViewportOrgEx() { ReadPointRecord(&CEmfDC::SetViewportOrigin); }

    void CEmfFile::Read_SetWorldTransform()
    {
        TXForm x;
        m_oRecord >> x;
        if (m_pDC) m_pDC->MultiplyWorldTransform(x, 4);
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_ModifyWorldTransform()
    {
        TXForm x;
        m_oRecord >> x;
        const uint32_t mode = m_oRecord.ReadU32();
        if (m_pDC) m_pDC->MultiplyWorldTransform(x, static_cast<int>(mode));
        if (m_pOutput) m_pOutput->StateChanged();
    }

    // ---- clipping ------------------------------------------------------------------

    TRectD CEmfFile::LogicalPictureBounds() const
    {
        // The picture bounds (device pixels) taken back into logical units
        // through the current transform, so that an excluded rectangle is cut
        // out of the whole picture whatever the mapping.
        const TRectL& b = m_oBounds;
        TRectD out = ToRectD(b);
        if (!m_pDC) return out;
        const TXForm& f = m_pDC->m_oFullTransform;
        const double det = f.M11 * f.M22 - f.M21 * f.M12;
        if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return out;
        const TXForm inv(f.M22 / det, -f.M12 / det, -f.M21 / det, f.M11 / det, (f.M21 * f.Dy - f.M22 * f.Dx) / det,
                         (f.Dx * f.M12 - f.M11 * f.Dy) / det);
        double xs[4] = {out.Left, out.Right, out.Right, out.Left};
        double ys[4] = {out.Top, out.Top, out.Bottom, out.Bottom};
        TRectD r{1e300, 1e300, -1e300, -1e300};
        for (int i = 0; i < 4; ++i)
        {
            inv.Apply(xs[i], ys[i]);
            r.Left = std::min(r.Left, xs[i]);
            r.Right = std::max(r.Right, xs[i]);
            r.Top = std::min(r.Top, ys[i]);
            r.Bottom = std::max(r.Bottom, ys[i]);
        }
        return r;
    }

    void CEmfFile::Read_IntersectClipRect()
    {
        TRectL r;
        m_oRecord >> r;
        if (m_pDC) m_pDC->m_oClip.Intersect(ToRectD(r));
    }

    void CEmfFile::Read_ExcludeClipRect()
    {
        TRectL r;
        m_oRecord >> r;
        if (!m_pDC) return;
        m_pDC->m_oClip.Exclude(ExcludedClipRect(r.Left, r.Top, r.Right, r.Bottom), LogicalPictureBounds());
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_ExtSelectClipRgn()
    {
        if (m_pDC) m_pDC->m_oClip.Reset();
    }

    void CEmfFile::Read_SetMetaRgn()
    {
        if (m_pDC) m_pDC->m_oClip.Reset();
        if (m_pOutput) m_pOutput->StateChanged();
    }

    void CEmfFile::Read_SelectClipPath()
    {
        const int32_t mode = m_oRecord.ReadI32();
        if (!m_pPath || !m_pDC) return;
        // The clip path is replayed under the transform the shapes of this
        // moment are drawn with.
        m_pDC->m_oClip.SetPath(m_pPath.get(), mode, *GetTransform(2));
        m_pPath.reset();
        if (m_pOutput) m_pOutput->StateChanged();
    }

    // ---- paths ----------------------------------------------------------------------

    void CEmfFile::Read_BeginPath()
    {
        m_pPath.reset(new (std::nothrow) CEmfPath());
        if (!m_pPath)
        {
            SetError();
            return;
        }
        if (m_pDC && !m_pPath->MoveTo(m_pDC->m_oCurPos.X, m_pDC->m_oCurPos.Y)) SetError();
    }

    void CEmfFile::Read_AbortPath() { m_pPath.reset(); }

    void CEmfFile::Read_CloseFigure()
    {
        if (m_pPath && !m_pPath->Close()) SetError();
    }

    void CEmfFile::DrawPathRecord(bool stroke, bool fill, bool needDevice)
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (!m_pPath) return;
        if (needDevice && !m_pOutput) return;
        m_pPath->DrawOnDevice(m_pOutput, stroke, fill);
        m_pPath.reset();
    }

    void CEmfFile::Read_FillPath() { DrawPathRecord(false, true, false); }
    void CEmfFile::Read_StrokeAndFillPath() { DrawPathRecord(true, true, true); }
    void CEmfFile::Read_StrokePath() { DrawPathRecord(true, false, true); }

    // ---- shapes ----------------------------------------------------------------------

    void CEmfFile::Read_MoveToEx()
    {
        TPointL p;
        m_oRecord >> p;
        MoveTo(p.X, p.Y);
    }

    void CEmfFile::Read_LineTo()
    {
        TPointL p;
        m_oRecord >> p;
        LineTo(p.X, p.Y);
    }

    void CEmfFile::Read_Ellipse()
    {
        TRectL b;
        m_oRecord >> b;
        ArcTo(b.Left, b.Top, b.Right, b.Bottom, 0, 360);
        FinishShape();
    }

    void CEmfFile::Read_Rectangle()
    {
        TRectL b;
        m_oRecord >> b;
        MoveTo(b.Left, b.Top);
        if (!m_pDC || m_pDC->m_nArcDirection == 1)
        {
            LineTo(b.Left, b.Bottom);
            LineTo(b.Right, b.Bottom);
            LineTo(b.Right, b.Top);
        }
        else
        {
            LineTo(b.Right, b.Top);
            LineTo(b.Right, b.Bottom);
            LineTo(b.Left, b.Bottom);
        }
        CloseFigure();
        FinishShape();
    }

    void CEmfFile::Read_RoundRect()
    {
        TRectL b;
        TSizeL c;
        m_oRecord >> b >> c;
        const int32_t l = b.Left, t = b.Top, r = b.Right, bt = b.Bottom;
        const int32_t w = static_cast<int32_t>(std::min<int64_t>((static_cast<int64_t>(r) - l) / 2, c.X));
        const int32_t h = static_cast<int32_t>(std::min<int64_t>((static_cast<int64_t>(bt) - t) / 2, c.Y));
        if (!m_pDC || m_pDC->m_nArcDirection == 1)
        {
            MoveTo(l + w, t);
            ArcTo(l, t, l + w, t + h, 270, -90);
            LineTo(l, bt - h);
            ArcTo(l, bt - h, l + w, bt, 180, -90);
            LineTo(r - w, bt);
            ArcTo(r - w, bt - h, r, bt, 90, -90);
            LineTo(r, t + h);
            ArcTo(r - w, t, r, t + h, 0, -90);
            LineTo(l + w, t);
        }
        else
        {
            MoveTo(l + w, t);
            LineTo(r - w, t);
            ArcTo(r - w, t, r, t + h, -90, 90);
            LineTo(r, bt - h);
            ArcTo(r - w, bt - h, r, bt, 0, 90);
            LineTo(l + w, bt);
            ArcTo(l, bt - h, l + w, bt, 90, 90);
            LineTo(l, t + h);
            ArcTo(l, t, l + w, t + h, 180, 90);
        }
        CloseFigure();
        FinishShape();
    }

    // kind: 0 arc, 1 arc-to, 2 chord, 3 pie.
    void CEmfFile::DrawArcRecord(int kind)
    {
        TRectL b;
        TPointL s, e;
        m_oRecord >> b >> s >> e;
        const double start = ArcAngle(b.Left, b.Top, b.Right, b.Bottom, s.X, s.Y);
        const double end = ArcAngle(b.Left, b.Top, b.Right, b.Bottom, e.X, e.Y);
        double sweep = end - start;
        if (sweep < 0.001) sweep += 360;
        if (m_pDC && m_pDC->m_nArcDirection != 1) sweep -= 360;
        switch (kind)
        {
            case 0:
                MoveTo(s.X, s.Y);
                ArcTo(b.Left, b.Top, b.Right, b.Bottom, start, sweep);
                FinishShape(1);
                break;
            case 1: ArcTo(b.Left, b.Top, b.Right, b.Bottom, start, sweep); break;
            case 2:
                MoveTo(s.X, s.Y);
                ArcTo(b.Left, b.Top, b.Right, b.Bottom, start, sweep);
                LineTo(s.X, s.Y);
                FinishShape();
                break;
            default:
            {
                // The outline starts at the arc's start, not at the current
                // position, which a pie leaves unchanged.
                const TPointL saved = m_pDC ? m_pDC->m_oCurPos : TPointL();
                const int32_t cx = static_cast<int32_t>((static_cast<int64_t>(b.Left) + b.Right) / 2);
                const int32_t cy = static_cast<int32_t>((static_cast<int64_t>(b.Top) + b.Bottom) / 2);
                MoveTo(s.X, s.Y);
                ArcTo(b.Left, b.Top, b.Right, b.Bottom, start, sweep);
                LineTo(cx, cy);
                CloseFigure();
                FinishShape();
                if (m_pDC) m_pDC->m_oCurPos = saved;
                break;
            }
        }
    }

    void CEmfFile::Read_Arc() { DrawArcRecord(0); }
    void CEmfFile::Read_ArcTo() { DrawArcRecord(1); }
    void CEmfFile::Read_Chord() { DrawArcRecord(2); }
    void CEmfFile::Read_Pie() { DrawArcRecord(3); }

    void CEmfFile::Read_AngleArc()
    {
        TPointL c;
        m_oRecord >> c;
        const int32_t r = m_oRecord.ReadI32();
        const double start = m_oRecord.ReadFloat();
        const double sweep = m_oRecord.ReadFloat();
        ArcTo(static_cast<int32_t>(static_cast<int64_t>(c.X) - r), static_cast<int32_t>(static_cast<int64_t>(c.Y) - r),
              static_cast<int32_t>(static_cast<int64_t>(c.X) + r), static_cast<int32_t>(static_cast<int64_t>(c.Y) + r),
              start, sweep);
        FinishShape(1);
    }

    void CEmfFile::DrawPixel(int32_t x, int32_t y, double w, double h, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
    {
        if (!m_pOutput) return;
        const uint8_t px[4] = {b, g, r, a};
        m_pOutput->DrawImageBuffer(x, y, w, h, px, 1, 1);
    }

    void CEmfFile::Read_SetPixelV()
    {
        TPointL p;
        TColor c;
        m_oRecord >> p >> c;
        DrawPixel(p.X, p.Y, 1, 1, c.B, c.G, c.R, 255);
    }

    // ---- point lists -------------------------------------------------------------------

    template<class P>
    void CEmfFile::ReadPolyBezier()
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (m_oRecord.CanRead() < 4) return;
        // Counts never exceed the points the record holds.
        const uint32_t count =
            static_cast<uint32_t>(std::min<uint64_t>(m_oRecord.ReadU32(), m_oRecord.CanRead() / P::kSize));
        if (count == 0) return;
        TPointL p = P::Read(m_oRecord);
        MoveTo(p.X, p.Y);
        if (count > 1)
        {
            const uint32_t groups = (count - 1) / 3;
            for (uint32_t i = 0; i < groups; ++i)
            {
                TPointL a = P::Read(m_oRecord), b = P::Read(m_oRecord), e = P::Read(m_oRecord);
                CurveTo(a.X, a.Y, b.X, b.Y, e.X, e.Y);
            }
        }
        FinishShape(1);
    }

    template<class P>
    void CEmfFile::ReadPolygon(bool close)
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (m_oRecord.CanRead() < 4) return;
        const uint32_t count =
            static_cast<uint32_t>(std::min<uint64_t>(m_oRecord.ReadU32(), m_oRecord.CanRead() / P::kSize));
        if (count == 0) return;
        TPointL p = P::Read(m_oRecord);
        MoveTo(p.X, p.Y);
        for (uint32_t i = 1; i < count; ++i)
        {
            p = P::Read(m_oRecord);
            LineTo(p.X, p.Y);
        }
        if (close) ClosePath();
        FinishShape(close ? 3 : 1);
    }

    template<class P>
    void CEmfFile::ReadPolyBezierTo()
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (m_oRecord.CanRead() < 4) return;
        const uint32_t declared = m_oRecord.ReadU32();
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(declared, m_oRecord.CanRead() / P::kSize));
        for (uint32_t off = 0; off < count; off += 3)
        {
            if (count - off < 3)
            {
                // An incomplete last group is refused.
                SetError();
                return;
            }
            TPointL a = P::Read(m_oRecord), b = P::Read(m_oRecord), e = P::Read(m_oRecord);
            CurveTo(a.X, a.Y, b.X, b.Y, e.X, e.Y);
        }
    }

    template<class P>
    void CEmfFile::ReadPolylineTo()
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (m_oRecord.CanRead() < 4) return;
        const uint32_t count =
            static_cast<uint32_t>(std::min<uint64_t>(m_oRecord.ReadU32(), m_oRecord.CanRead() / P::kSize));
        for (uint32_t i = 0; i < count; ++i)
        {
            TPointL p = P::Read(m_oRecord);
            LineTo(p.X, p.Y);
        }
    }

    template<class P>
    void CEmfFile::ReadPolyPoly(bool polygon)
    {
        TRectL bounds;
        m_oRecord >> bounds;
        const uint32_t figures = m_oRecord.CanRead() >= 4 ? m_oRecord.ReadU32() : 0;
        const uint32_t total = m_oRecord.CanRead() >= 4 ? m_oRecord.ReadU32() : 0;
        if (!polygon)
        {
            if (figures == 0 && total == 0) return;
            if (figures == 0 || total == 0)
            {
                SetError();
                return;
            }
        }
        std::vector<uint32_t> counts;
        m_oRecord.ReadUInts(figures, counts);
        // Points the record holds after the counts.
        const uint64_t available = std::min<uint64_t>(total, m_oRecord.CanRead() / P::kSize);
        uint64_t read = 0;
        for (uint32_t n : counts)
        {
            if (n == 0) continue;
            if (read >= available) break;
            TPointL p = P::Read(m_oRecord);
            ++read;
            MoveTo(p.X, p.Y);
            for (uint32_t j = 1; j < n; ++j)
            {
                if (j >= total)
                {
                    SetError();
                    return;
                }
                if (read >= available) break;
                p = P::Read(m_oRecord);
                ++read;
                LineTo(p.X, p.Y);
            }
            if (polygon) ClosePath();
        }
        FinishShape(polygon ? 3 : 1);
    }

    template<class P>
    void CEmfFile::ReadPolyDraw()
    {
        TRectL bounds;
        m_oRecord >> bounds;
        if (m_oRecord.CanRead() < 4) return;
        const uint32_t count =
            static_cast<uint32_t>(std::min<uint64_t>(m_oRecord.ReadU32(), m_oRecord.CanRead() / (P::kSize + 1)));
        if (count == 0) return;
        std::vector<TPointL> points(count);
        for (TPointL& p : points)
            p = P::Read(m_oRecord);
        std::vector<uint8_t> types;
        m_oRecord.ReadBytes(count, types);
        int pending = 0;
        TPointL control[2];
        for (uint32_t i = 0; i < count && i < types.size(); ++i)
        {
            const uint8_t t = types[i];
            const TPointL& p = points[i];
            if (t == 6)
            {
                MoveTo(p.X, p.Y);
                pending = 0;
            }
            else if (t & 2)
            {
                LineTo(p.X, p.Y);
                if (t & 1) ClosePath();
                pending = 0;
            }
            else if (t & 4)
            {
                if (pending < 2)
                {
                    control[pending++] = p;
                }
                else
                {
                    CurveTo(control[0].X, control[0].Y, control[1].X, control[1].Y, p.X, p.Y);
                    if (t & 1) ClosePath();
                    pending = 0;
                }
            }
        }
    }

    void CEmfFile::Read_PolyBezier() { ReadPolyBezier<CPoint32>(); }
    void CEmfFile::Read_PolyBezier16() { ReadPolyBezier<CPoint16>(); }
    void CEmfFile::Read_Polygon() { ReadPolygon<CPoint32>(true); }
    void CEmfFile::Read_Polygon16() { ReadPolygon<CPoint16>(true); }
    void CEmfFile::Read_Polyline() { ReadPolygon<CPoint32>(false); }
    void CEmfFile::Read_Polyline16() { ReadPolygon<CPoint16>(false); }
    void CEmfFile::Read_PolyBezierTo() { ReadPolyBezierTo<CPoint32>(); }
    void CEmfFile::Read_PolyBezierTo16() { ReadPolyBezierTo<CPoint16>(); }
    void CEmfFile::Read_PolylineTo() { ReadPolylineTo<CPoint32>(); }
    void CEmfFile::Read_PolylineTo16() { ReadPolylineTo<CPoint16>(); }
    void CEmfFile::Read_PolyPolygon() { ReadPolyPoly<CPoint32>(true); }
    void CEmfFile::Read_PolyPolygon16() { ReadPolyPoly<CPoint16>(true); }
    void CEmfFile::Read_PolyPolyline() { ReadPolyPoly<CPoint32>(false); }
    void CEmfFile::Read_PolyPolyline16() { ReadPolyPoly<CPoint16>(false); }
    void CEmfFile::Read_PolyDraw() { ReadPolyDraw<CPoint32>(); }
    void CEmfFile::Read_PolyDraw16() { ReadPolyDraw<CPoint16>(); }

    // ---- text -----------------------------------------------------------------------------

    void CEmfFile::OutputText(const std::wstring& text, uint32_t count, int32_t x, int32_t y, const double* advances,
                              int graphicsMode)
    {
        if (m_pDC && (m_pDC->m_ulTextAlign & 1))
        {
            x = m_pDC->m_oCurPos.X;
            y = m_pDC->m_oCurPos.Y;
        }
        if (!m_pOutput) return;
        m_pOutput->DrawText(text, count, x, y, advances, graphicsMode);
    }

    void CEmfFile::OutputTextA(const TEmfEmrText& t, int graphicsMode)
    {
        if (!t.HasString)
        {
            SetError();
            return;
        }
        if (t.String8.empty()) return;
        const std::wstring text = NSStringExt::CConverter::GetUnicodeFromSingleByteString(
            t.String8.data(), static_cast<long>(t.String8.size()), SingleByteTextCharset(GetFont()));
        if (text.empty()) return;
        std::vector<double> advances;
        // One spacing value a byte: usable when every byte gave one character.
        if (!t.Dx.empty() && text.size() == t.String8.size())
        {
            const bool pairs = (t.Options & 0x2000) != 0;
            advances.resize(text.size(), 0);
            for (size_t i = 0; i < text.size(); ++i)
            {
                const size_t k = pairs ? 2 * i : i;
                if (k < t.Dx.size()) advances[i] = static_cast<int32_t>(t.Dx[k]);
            }
        }
        OutputText(text, static_cast<uint32_t>(text.size()), t.Reference.X, t.Reference.Y,
                   advances.empty() ? nullptr : advances.data(), graphicsMode);
    }

    void CEmfFile::OutputTextW(const TEmfEmrText& t, int graphicsMode)
    {
        if (!t.HasString)
        {
            SetError();
            return;
        }
        // One walk gives every code point with its advance, so the two always
        // agree in number: a pair is one code point with the sum of both
        // spacings, a lone surrogate becomes U+FFFD with its own.
        const bool pairs = (t.Options & 0x2000) != 0;
        const bool withDx = !t.Dx.empty();
        auto spacing = [&](size_t k) -> double
        {
            const size_t idx = pairs ? 2 * k : k;
            return idx < t.Dx.size() ? static_cast<double>(static_cast<int32_t>(t.Dx[idx])) : 0.0;
        };
        std::wstring text;
        std::vector<double> advances;
        const std::vector<uint16_t>& u = t.String16;
        for (size_t k = 0; k < u.size();)
        {
            const uint16_t c = u[k];
            if (c >= 0xD800 && c <= 0xDBFF && k + 1 < u.size() && u[k + 1] >= 0xDC00 && u[k + 1] <= 0xDFFF)
            {
                text.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (u[k + 1] - 0xDC00)));
                if (withDx) advances.push_back(spacing(k) + spacing(k + 1));
                k += 2;
                continue;
            }
            text.push_back((c >= 0xD800 && c <= 0xDFFF) ? static_cast<wchar_t>(0xFFFD) : static_cast<wchar_t>(c));
            if (withDx) advances.push_back(spacing(k));
            ++k;
        }
        if (text.empty()) return;
        OutputText(text, static_cast<uint32_t>(text.size()), t.Reference.X, t.Reference.Y,
                   withDx ? advances.data() : nullptr, graphicsMode);
    }

    void CEmfFile::ReadEmrTextRecord(bool wide)
    {
        TRectL bounds;
        uint32_t graphicsMode = 0;
        double exScale = 0, eyScale = 0;
        m_oRecord >> bounds >> graphicsMode >> exScale >> eyScale;
        TEmfEmrText text;
        m_oRecord.ReadEmrText(text, 36, wide);
        if (wide)
            OutputTextW(text, static_cast<int>(graphicsMode));
        else
            OutputTextA(text, static_cast<int>(graphicsMode));
    }

    void CEmfFile::Read_ExtTextOutA() { ReadEmrTextRecord(false); }
    void CEmfFile::Read_ExtTextOutW() { ReadEmrTextRecord(true); }

    void CEmfFile::ReadPolyTextRecord(bool wide)
    {
        TRectL bounds;
        uint32_t graphicsMode = 0, strings = 0;
        double exScale = 0, eyScale = 0;
        m_oRecord >> bounds >> graphicsMode >> exScale >> eyScale >> strings;
        // Every text structure takes 40 bytes of the record.
        const uint64_t count = std::min<uint64_t>(strings, m_oRecord.CanRead() / 40);
        for (uint64_t i = 0; i < count && !CheckError(); ++i)
        {
            const uint32_t offset = static_cast<uint32_t>(40 + 40 * i);
            m_oRecord.SeekTo(8 + offset);
            TEmfEmrText text;
            m_oRecord.ReadEmrText(text, offset, wide);
            if (m_oRecord.Failed()) break;
            if (wide)
                OutputTextW(text, static_cast<int>(graphicsMode));
            else
                OutputTextA(text, static_cast<int>(graphicsMode));
        }
    }

    void CEmfFile::Read_PolyTextOutA() { ReadPolyTextRecord(false); }
    void CEmfFile::Read_PolyTextOutW() { ReadPolyTextRecord(true); }

    void CEmfFile::Read_SmallTextOut()
    {
        int32_t x = 0, y = 0;
        uint32_t chars = 0, options = 0, graphicsMode = 0;
        double exScale = 0, eyScale = 0;
        m_oRecord >> x >> y >> chars >> options >> graphicsMode >> exScale >> eyScale;
        if (!(options & 0x100))
        {
            TRectL bounds;
            m_oRecord >> bounds;
        }
        TEmfEmrText text;
        text.Reference = TPointL{x, y};
        text.Options = options;
        text.HasString = true;
        if (options & 0x200)
        {
            std::vector<uint8_t> bytes;
            m_oRecord.ReadBytes(chars, bytes);
            text.String16.assign(bytes.begin(), bytes.end());
        }
        else
        {
            m_oRecord.ReadUShorts(chars, text.String16);
        }
        text.Chars = static_cast<uint32_t>(text.String16.size());
        OutputTextW(text, static_cast<int>(graphicsMode));
    }

    // ---- bitmaps ------------------------------------------------------------------------

    bool CEmfFile::LocateBitmap(uint32_t offBmi, uint32_t cbBmi, uint32_t offBits, uint32_t cbBits, uint32_t fixedSize,
                                CByteReader& header, CByteReader& bits)
    {
        // Header and bits must lie inside the record, after its fixed part,
        // the bits not before the end of the header.
        if (cbBmi == 0 || cbBits == 0 || offBmi < fixedSize) return false;
        if (static_cast<uint64_t>(offBits) < static_cast<uint64_t>(offBmi) + cbBmi) return false;
        const uint64_t size = m_oRecord.Size();
        if (static_cast<uint64_t>(offBmi) + cbBmi > size || static_cast<uint64_t>(offBits) + cbBits > size)
            return false;
        header = m_oRecord.SubAt(offBmi, cbBmi);
        bits = m_oRecord.SubAt(offBits, cbBits);
        return !header.IsEmpty() && !bits.IsEmpty();
    }

    void CEmfFile::DrawBitmapRecord(const TRectL& dest, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits,
                                    uint32_t cbBits, uint32_t fixedSize, uint32_t rop, bool applyRop, bool keepAlpha,
                                    int alphaFormat, int constantAlpha, const TRectL& source)
    {
        if (!m_pOutput) return;
        CByteReader header, bits;
        if (!LocateBitmap(offBmi, cbBmi, offBits, cbBits, fixedSize, header, bits)) return;
        CDibPixels pixels;
        ReadImage(header.GetBuffer(), header.Size(), bits.GetBuffer(), bits.Size(), pixels, keepAlpha);
        if (pixels.Empty()) return;
        // The source rectangle (left, top, width, height) counts rows from the
        // top whatever the bitmap's row order.
        CropPixels(pixels, source.Left, source.Top, source.Right, source.Bottom);
        const uint64_t n = static_cast<uint64_t>(pixels.Width) * pixels.Height;
        uint8_t* p = pixels.Data.get();
        if (alphaFormat == 0)
        {
            for (uint64_t i = 0; i < n; ++i)
                p[4 * i + 3] = static_cast<uint8_t>(constantAlpha);
        }
        else if (alphaFormat > 0)
        {
            for (uint64_t i = 0; i < n; ++i)
            {
                uint8_t* px = p + 4 * i;
                const uint32_t a = px[3];
                // The source holds colours premultiplied by their alpha.
                if (a > 0 && a < 255)
                    for (int c = 0; c < 3; ++c)
                        px[c] = static_cast<uint8_t>(std::min<uint32_t>(255, px[c] * 255u / a));
                px[3] = static_cast<uint8_t>(a * static_cast<uint32_t>(constantAlpha) / 255u);
            }
        }
        if (applyRop) ApplyRasterOperation(rop, p, pixels.Width, pixels.Height);
        m_pOutput->DrawImageBuffer(dest.Left, dest.Top, dest.Right, dest.Bottom, p, pixels.Width, pixels.Height);
    }

    void CEmfFile::Read_BitBlt()
    {
        TEmfBitBlt b;
        m_oRecord >> b;
        if (!m_pOutput) return;
        const TRectL dest{b.xDest, b.yDest, b.cxDest, b.cyDest};
        DrawBitmapRecord(dest, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, 100, 0, false, false, -1, 255,
                         TRectL{b.xSrc, b.ySrc, b.cxDest, b.cyDest});
        switch (b.BitBltRasterOperation)
        {
            case 0x00000042: DrawPixel(b.xDest, b.yDest, b.cxDest, b.cyDest, 0, 0, 0, 255); break;
            case 0x00FF0062: DrawPixel(b.xDest, b.yDest, b.cxDest, b.cyDest, 255, 255, 255, 255); break;
            case 0x00F00021:
            case 0x005A0049:
            case 0x00A000C9:
            {
                IBrush* brush = GetBrush();
                if (!brush) break;
                const int c = brush->GetColor();
                const uint8_t alpha = b.BitBltRasterOperation == 0x00F00021 ? 255 : 30;
                DrawPixel(b.xDest, b.yDest, b.cxDest, b.cyDest, static_cast<uint8_t>((c >> 16) & 0xFF),
                          static_cast<uint8_t>((c >> 8) & 0xFF), static_cast<uint8_t>(c & 0xFF), alpha);
                break;
            }
            default: break;
        }
    }

    void CEmfFile::Read_StretchBlt()
    {
        TEmfStretchBlt b;
        m_oRecord >> b;
        DrawBitmapRecord(TRectL{b.xDest, b.yDest, b.cxDest, b.cyDest}, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc,
                         b.cbBitsSrc, 108, b.BitBltRasterOperation, true, false, -1, 255,
                         TRectL{b.xSrc, b.ySrc, b.cxSrc, b.cySrc});
    }

    void CEmfFile::Read_StretchDiBits()
    {
        TEmfStretchDiBits b;
        m_oRecord >> b;
        DrawBitmapRecord(TRectL{b.xDest, b.yDest, b.cxDest, b.cyDest}, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc,
                         b.cbBitsSrc, 80, b.BitBltRasterOperation, true, false, -1, 255,
                         TRectL{b.xSrc, b.ySrc, b.cxSrc, b.cySrc});
    }

    void CEmfFile::Read_SetDiBitsToDevice()
    {
        TEmfSetDiBitsToDevice b;
        m_oRecord >> b;
        const TRectL dest{b.Bounds.Left, b.Bounds.Top,
                          static_cast<int32_t>(static_cast<int64_t>(b.Bounds.Right) - b.Bounds.Left),
                          static_cast<int32_t>(static_cast<int64_t>(b.Bounds.Bottom) - b.Bounds.Top)};
        DrawBitmapRecord(dest, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc, b.cbBitsSrc, 76, 0, false, false, -1, 255);
    }

    void CEmfFile::Read_AlphaBlend()
    {
        TEmfAlphaBlend b;
        m_oRecord >> b;
        DrawBitmapRecord(TRectL{b.xDest, b.yDest, b.cxDest, b.cyDest}, b.offBmiSrc, b.cbBmiSrc, b.offBitsSrc,
                         b.cbBitsSrc, 108, 0, false, b.AlphaFormat != 0, b.AlphaFormat == 0 ? 0 : 1, b.SrcConstantAlpha,
                         TRectL{b.xSrc, b.ySrc, b.cxSrc, b.cySrc});
    }

}  // namespace MetaFile
