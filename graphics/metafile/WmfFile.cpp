#include "graphics/metafile/WmfFile.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/fonts/Fonts.h"
#include "graphics/metafile/MetaFileDib.h"
#include "graphics/metafile/OutputDevice.h"
#include "platform/bedrock/StringExt.h"

namespace MetaFile
{

    namespace
    {
        // The size (points, 18 for height 0) and style bits (1 bold, 2
        // italic) a WMF font is measured with.
        double TextHeight(IFont* font)
        {
            const int height = font->GetHeight();
            return height == 0 ? 18.0 : std::fabs(static_cast<double>(height));
        }
        int TextStyle(IFont* font) { return (font->GetWeight() > 550 ? 1 : 0) | (font->IsItalic() ? 2 : 0); }

        constexpr TRecordName kWmfNames[] = {
#define WMF_RECORD(number, name, handler) {number, name},
#include "graphics/metafile/WmfRecords.def"
#undef WMF_RECORD
        };

        int16_t Sum16(int32_t a, int32_t b) { return static_cast<int16_t>(static_cast<uint16_t>(a + b)); }
    }  // namespace

    const char* WmfRecordName(uint16_t function) { return FindRecordName(kWmfNames, function); }

    // ---- device context ------------------------------------------------------------

    CWmfDC::CWmfDC() : m_pBrush(&m_oDefaultBrush), m_pPen(&m_oDefaultPen)
    {
        m_oDefaultBrush.Style = 0;
        m_oDefaultBrush.Color = TColor(255, 255, 255, 0);
        m_oDefaultPen.Style = 0;
        m_oDefaultPen.WidthX = 1;
        m_oDefaultPen.Color = TColor(0, 0, 0, 0);
    }

    CWmfDC* CWmfDC::Copy() const
    {
        CWmfDC* dc = new (std::nothrow) CWmfDC();
        if (!dc) return nullptr;
        dc->m_oDefaultBrush.Style = m_oDefaultBrush.Style;
        dc->m_oDefaultBrush.Color = m_oDefaultBrush.Color;
        dc->m_oDefaultBrush.Hatch = m_oDefaultBrush.Hatch;
        dc->m_oDefaultPen.Style = m_oDefaultPen.Style;
        dc->m_oDefaultPen.WidthX = m_oDefaultPen.WidthX;
        dc->m_oDefaultPen.WidthY = m_oDefaultPen.WidthY;
        dc->m_oDefaultPen.Color = m_oDefaultPen.Color;
        dc->m_pBrush = m_pBrush == &m_oDefaultBrush ? &dc->m_oDefaultBrush : m_pBrush;
        dc->m_pPen = m_pPen == &m_oDefaultPen ? &dc->m_oDefaultPen : m_pPen;
        dc->m_pPalette = m_pPalette;
        dc->m_pFont = m_pFont;
        dc->m_pRegion = m_pRegion;
        dc->m_ushMapMode = m_ushMapMode;
        dc->m_dPixelWidth = m_dPixelWidth;
        dc->m_dPixelHeight = m_dPixelHeight;
        dc->m_oWindowOrigin = m_oWindowOrigin;
        dc->m_oWindowExt = m_oWindowExt;
        dc->m_oViewportOrigin = m_oViewportOrigin;
        dc->m_oViewportExt = m_oViewportExt;
        dc->m_oTextColor = m_oTextColor;
        dc->m_oBgColor = m_oBgColor;
        dc->m_oCurPos = m_oCurPos;
        dc->m_ushBgMode = m_ushBgMode;
        dc->m_ushLayout = m_ushLayout;
        dc->m_ushFillMode = m_ushFillMode;
        dc->m_ushRop2Mode = m_ushRop2Mode;
        dc->m_ushStretchMode = m_ushStretchMode;
        dc->m_ushTextAlign = m_ushTextAlign;
        dc->m_ushCharExtra = m_ushCharExtra;
        dc->m_oClip = m_oClip;
        dc->m_oFullTransform = m_oFullTransform;
        // The page transform is kept too: text (drawn in compatible mode) right
        // after a save must keep its mapping.
        dc->m_oPageTransform = m_oPageTransform;
        return dc;
    }

    void CWmfDC::SetMapMode(uint16_t mode)
    {
        m_ushMapMode = mode;
        // The unit size follows at once, the transforms at the next window or
        // viewport record.
        const double wx = m_oWindowExt.X, wy = m_oWindowExt.Y, vx = m_oViewportExt.X, vy = m_oViewportExt.Y;
        if (m_ushMapMode == 7)
        {
            if (wx != 0 && vx != 0) m_dPixelWidth = m_dPixelHeight = vx / wx;
            return;
        }
        if (wx != 0) m_dPixelWidth = vx / wx;
        if (wy != 0) m_dPixelHeight = vy / wy;
    }

    void CWmfDC::UpdatePixelMetrics()
    {
        const double wx = m_oWindowExt.X, wy = m_oWindowExt.Y, vx = m_oViewportExt.X, vy = m_oViewportExt.Y;
        if (m_ushMapMode == 7)
        {
            if (wx != 0 && vx != 0) m_dPixelWidth = m_dPixelHeight = vx / wx;
        }
        else
        {
            // A zero window extent keeps the previous size on that axis.
            if (wx != 0) m_dPixelWidth = vx / wx;
            if (wy != 0) m_dPixelHeight = vy / wy;
        }
        UpdateTransforms();
    }

    void CWmfDC::UpdateTransforms()
    {
        const double sx = m_dPixelWidth, sy = m_dPixelHeight;
        const double wx = m_oWindowOrigin.X, wy = m_oWindowOrigin.Y;
        const double vx = m_oViewportOrigin.X, vy = m_oViewportOrigin.Y;
        m_oFullTransform = TXForm(sx, 0, 0, sy, vx - wx * sx, vy - wy * sy);
        m_oPageTransform = m_oFullTransform;
    }

    void CWmfDC::SetWindowOrigin(int32_t x, int32_t y)
    {
        m_oWindowOrigin = TPointL{x, y};
        UpdatePixelMetrics();
    }

    void CWmfDC::SetWindowExtents(int32_t x, int32_t y)
    {
        m_oWindowExt = TPointL{x, y};
        UpdatePixelMetrics();
    }

    void CWmfDC::SetViewportOrigin(int32_t x, int32_t y)
    {
        m_oViewportOrigin = TPointL{x, y};
        UpdatePixelMetrics();
    }

    void CWmfDC::SetViewportExtents(int32_t x, int32_t y)
    {
        m_oViewportExt = TPointL{x, y};
        UpdatePixelMetrics();
    }

    void CWmfDC::Unselect(const CWmfObjectBase* object)
    {
        UnselectSlot(m_pBrush, object);
        UnselectSlot(m_pPen, object);
        UnselectSlot(m_pFont, object);
        UnselectSlot(m_pPalette, object);
        UnselectSlot(m_pRegion, object);
    }

    // ---- player -------------------------------------------------------------------------

    CWmfPlayer::CWmfPlayer(CWmfFile* file) : CMetaFilePlayer(file)
    {
        m_arDCs.emplace_back(new CWmfDC());
        m_pDC = m_arDCs.back().get();
    }

    void CWmfPlayer::Clear()
    {
        m_oIndexes.Clear();
        ResetContexts(new (std::nothrow) CWmfDC());
    }

    uint16_t CWmfPlayer::RegisterObject(CWmfObjectBase* object)
    {
        const uint16_t index = m_oIndexes.Take();
        StoreObject(index, object);
        return index;
    }

    void CWmfPlayer::SelectObject(uint16_t index)
    {
        CWmfObjectBase* o = FindObject(index);
        if (!o || !m_pDC) return;
        switch (o->GetType())
        {
            case c_nObjectBrush: m_pDC->m_pBrush = static_cast<CWmfBrush*>(o); break;
            case c_nObjectFont: m_pDC->m_pFont = static_cast<CWmfFont*>(o); break;
            case c_nObjectPen: m_pDC->m_pPen = static_cast<CWmfPen*>(o); break;
            case c_nObjectPalette: m_pDC->m_pPalette = static_cast<CWmfPalette*>(o); break;
            case c_nObjectRegion: m_pDC->m_pRegion = static_cast<CWmfRegion*>(o); break;
            default: break;
        }
    }

    void CWmfPlayer::SelectPalette(uint16_t index)
    {
        CWmfObjectBase* o = FindObject(index);
        if (o && m_pDC && o->GetType() == c_nObjectPalette) m_pDC->m_pPalette = static_cast<CWmfPalette*>(o);
    }

    void CWmfPlayer::DeleteObject(uint16_t index)
    {
        RemoveObject(index);
        m_oIndexes.Free(index);
    }

    // ---- file --------------------------------------------------------------------------

    CWmfFile::CWmfFile() : m_oPlayer(this) {}

    CWmfFile::~CWmfFile() = default;

    void CWmfFile::ClearFile()
    {
        m_oPlayer.Clear();
        m_pDC = m_oPlayer.GetDC();
    }

    TRectL* CWmfFile::GetBounds()
    {
        if (m_pDC)
        {
            m_oBounds.Left = m_pDC->m_oViewportOrigin.X;
            m_oBounds.Top = m_pDC->m_oViewportOrigin.Y;
            m_oBounds.Right = m_pDC->m_oViewportOrigin.X + m_pDC->m_oViewportExt.X;
            m_oBounds.Bottom = m_pDC->m_oViewportOrigin.Y + m_pDC->m_oViewportExt.Y;
        }
        return &m_oBounds;
    }

    TPointD CWmfFile::GetCurPos()
    {
        if (!m_pDC) return TPointD();
        return TPointD{static_cast<double>(m_pDC->m_oCurPos.X), static_cast<double>(m_pDC->m_oCurPos.Y)};
    }

    TXForm* CWmfFile::GetInverseTransform()
    {
        static TXForm identity;
        return m_pDC ? &m_pDC->m_oTransform : &identity;
    }

    TXForm* CWmfFile::GetTransform(int graphicsMode)
    {
        m_oTransformResult = DeviceTransform(m_pDC, graphicsMode, *GetBounds());
        return &m_oTransformResult;
    }

    TRectL CWmfFile::GetPictureBounds() const
    {
        TRectL r{0, 0, 1024, 1024};
        if (IsPlaceable())
        {
            const TWmfRect& b = m_oPlaceable.BoundingBox;
            r = TRectL{b.Left, b.Top, b.Right, b.Bottom};
            if (std::abs(r.Right - r.Left) <= 1)
            {
                r.Left = m_oScanned.Left;
                r.Right = m_oScanned.Right;
            }
            if (std::abs(r.Bottom - r.Top) <= 1)
            {
                r.Top = m_oScanned.Top;
                r.Bottom = m_oScanned.Bottom;
            }
        }
        else
        {
            // A plain file that sets its window frames the picture with it (so
            // a caption drawn around a small icon keeps its place); without
            // one the box of the drawn points frames it.
            r = m_bScanWindow ? m_oScanWindow : m_oScanned;
        }
        if (std::abs(static_cast<int64_t>(r.Right) - r.Left) <= 1) r.Right = r.Left + 1024;
        if (std::abs(static_cast<int64_t>(r.Bottom) - r.Top) <= 1) r.Bottom = r.Top + 1024;
        return r;
    }

    TRectD CWmfFile::GetPictureBoundsScaled() const
    {
        const TRectL r = GetPictureBounds();
        TRectD d = ToRectD(r);
        if (IsPlaceable())
        {
            const double k = 25.4 / (m_oPlaceable.Inch ? m_oPlaceable.Inch : 1440);
            d.Left *= k;
            d.Top *= k;
            d.Right *= k;
            d.Bottom *= k;
        }
        return d;
    }

    void CWmfFile::AddBoundsPoint(int32_t x, int32_t y)
    {
        if (m_bFirstPoint)
        {
            m_oScanned = TRectL{x, y, x, y};
            m_bFirstPoint = false;
            return;
        }
        if (x < m_oScanned.Left)
            m_oScanned.Left = x;
        else if (x > m_oScanned.Right)
            m_oScanned.Right = x;
        if (y < m_oScanned.Top)
            m_oScanned.Top = y;
        else if (y > m_oScanned.Bottom)
            m_oScanned.Bottom = y;
    }

    void CWmfFile::ReadHeaders()
    {
        m_oPlaceable = TWmfPlaceable();
        const uint32_t key = m_oStream.ReadU32();
        if (key == 0x9AC6CDD7)
        {
            m_oPlaceable.Key = key;
            m_oStream >> m_oPlaceable.HWmf >> m_oPlaceable.BoundingBox >> m_oPlaceable.Inch >> m_oPlaceable.Reserved >>
                m_oPlaceable.Checksum;
            const TWmfRect& b = m_oPlaceable.BoundingBox;
            if (m_pDC)
            {
                m_pDC->SetViewportOrigin(b.Left, b.Top);
                m_pDC->SetViewportExtents(static_cast<int32_t>(b.Right) - b.Left,
                                          static_cast<int32_t>(b.Bottom) - b.Top);
            }
        }
        else
        {
            m_oStream.SeekTo(0);
        }
        TWmfHeader& h = m_oHeader;
        m_oStream >> h.Type >> h.HeaderSize >> h.Version >> h.Size >> h.NumberOfObjects >> h.MaxRecord >>
            h.NumberOfMembers;
        if ((h.Type != 1 && h.Type != 2) || h.HeaderSize != 9 || (h.Version != 0x0100 && h.Version != 0x0300))
        {
            SetError();
            return;
        }
        if (m_pOutput)
        {
            m_oDeviceRect = GetPictureBounds();
            if (m_pDC)
            {
                m_pDC->SetWindowOrigin(m_pDC->m_oWindowOrigin.X + m_oDeviceRect.Left,
                                       m_pDC->m_oWindowOrigin.Y + m_oDeviceRect.Top);
                m_pDC->SetWindowExtents(m_oDeviceRect.Right - m_oDeviceRect.Left,
                                        m_oDeviceRect.Bottom - m_oDeviceRect.Top);
            }
        }
        else
        {
            m_bFirstPoint = true;
            m_bScanWindow = false;
        }
    }

    void CWmfFile::PlayMetaFile()
    {
        if (m_oStream.IsEmpty()) SetError();
        if (!m_pDC) m_pDC = m_oPlayer.GetDC();
        ReadHeaders();
        if (m_pOutput) m_pOutput->BeginPlayback();
        const uint64_t total = m_oStream.Size();
        for (;;)
        {
            if (m_oStream.CanRead() < 6)
            {
                SetError();
                return;
            }
            const uint64_t start = m_oStream.Tell();
            const uint32_t words = m_oStream.ReadU32();
            const uint16_t function = m_oStream.ReadU16();
            const uint64_t bytes = static_cast<uint64_t>(words) * 2;
            m_ulRecordSize = static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFu));
            m_ulRecordStart = start;
            if (function == 0) break;
            m_oRecord = m_oStream.SubAt(start, std::min<uint64_t>(bytes, total - start));
            m_oRecord.SeekTo(6);
            switch (function)
            {
#define WMF_RECORD(number, name, handler)                                                                              \
    case number:                                                                                                       \
        Read_##handler();                                                                                              \
        break;
#include "graphics/metafile/WmfRecords.def"
#undef WMF_RECORD
                default: break;
            }
            const uint64_t end = start + bytes;
            if (bytes < 6 || end > total || m_oRecord.Failed()) break;
            m_oStream.SeekTo(end);
            if (CheckError()) break;
        }
        if (!CheckError()) m_oStream.SeekTo(0);
        if (m_pOutput) m_pOutput->EndPlayback();
    }

    void CWmfFile::StateChanged()
    {
        if (m_pOutput) m_pOutput->StateChanged();
    }

    // ---- drawing helpers -----------------------------------------------------------------

    void CWmfFile::MoveTo(int16_t x, int16_t y)
    {
        if (m_pOutput)
            m_pOutput->PathMoveTo(x, y);
        else
            AddBoundsPoint(x, y);
        if (m_pDC) m_pDC->m_oCurPos = TPointS{x, y};
    }

    void CWmfFile::LineTo(int16_t x, int16_t y)
    {
        if (m_pOutput)
            m_pOutput->PathLineTo(x, y);
        else
            AddBoundsPoint(x, y);
        if (m_pDC) m_pDC->m_oCurPos = TPointS{x, y};
    }

    void CWmfFile::ArcTo(int16_t l, int16_t t, int16_t r, int16_t b, double start, double sweep)
    {
        if (m_pOutput)
        {
            m_pOutput->PathArcTo(l, t, r, b, start, sweep);
        }
        else
        {
            AddBoundsPoint(l, t);
            AddBoundsPoint(r, b);
        }
    }

    void CWmfFile::ClosePath()
    {
        if (m_pOutput) m_pOutput->PathClose();
    }

    void CWmfFile::DrawShape(int type)
    {
        if (!m_pOutput) return;
        m_pOutput->PathDraw(type);
        m_pOutput->PathEnd();
    }

    // ---- records --------------------------------------------------------------------------

    void CWmfFile::Read_Eof() {}
    void CWmfFile::Read_Skip() {}
    void CWmfFile::Read_SkipRegion() { m_oRecord.Skip(2); }
    void CWmfFile::Read_StateOnly()
    {
        m_oRecord.Skip(4);
        StateChanged();
    }

    void CWmfFile::Read_SaveDC()
    {
        m_pDC = m_oPlayer.SaveDC();
        StateChanged();
    }

    void CWmfFile::Read_RestoreDC()
    {
        m_pDC = m_oPlayer.RestoreDC();
        StateChanged();
    }

    void CWmfFile::Read_SetBkMode() { ReadStateValue(&CWmfDC::m_ushBgMode); }

    void CWmfFile::Read_SetMapMode()
    {
        if (m_pDC) m_pDC->SetMapMode(m_oRecord.ReadU16());
        StateChanged();
    }

    void CWmfFile::Read_SetRop2() { ReadStateValue(&CWmfDC::m_ushRop2Mode); }

    void CWmfFile::Read_SetPolyFillMode() { ReadStateValue(&CWmfDC::m_ushFillMode); }

    void CWmfFile::Read_SetStretchBltMode() { ReadStateValue(&CWmfDC::m_ushStretchMode); }

    void CWmfFile::Read_SetTextCharExtra() { ReadStateValue(&CWmfDC::m_ushCharExtra); }

    void CWmfFile::Read_SetTextAlign() { ReadStateValue(&CWmfDC::m_ushTextAlign); }

    void CWmfFile::Read_SetLayout()
    {
        if (m_pDC) m_pDC->m_ushLayout = m_oRecord.ReadU16();
        m_oRecord.Skip(2);
        StateChanged();
    }

    template<class T>
    void CWmfFile::ReadStateValue(T CWmfDC::*field)
    {
        if (m_pDC) m_oRecord >> m_pDC->*field;
        StateChanged();
    }

    void CWmfFile::Read_SetBkColor() { ReadStateValue(&CWmfDC::m_oBgColor); }

    void CWmfFile::Read_SetTextColor() { ReadStateValue(&CWmfDC::m_oTextColor); }

    void CWmfFile::Read_SetWindowOrg()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetWindowOrigin(x, y);
        StateChanged();
    }

    void CWmfFile::Read_SetWindowExt()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetWindowExtents(x, y);
        if (!m_pOutput && !m_bScanWindow && !IsPlaceable() && m_pDC && std::abs(x) > 1 && std::abs(y) > 1)
        {
            const int32_t ox = m_pDC->m_oWindowOrigin.X, oy = m_pDC->m_oWindowOrigin.Y;
            m_oScanWindow =
                TRectL{std::min(ox, ox + x), std::min(oy, oy + y), std::max(ox, ox + x), std::max(oy, oy + y)};
            m_bScanWindow = true;
        }
        StateChanged();
    }

    void CWmfFile::Read_SetViewportOrg()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetViewportOrigin(x, y);
        StateChanged();
    }

    void CWmfFile::Read_SetViewportExt()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetViewportExtents(x, y);
        StateChanged();
    }

    void CWmfFile::Read_OffsetWindowOrg()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetWindowOrigin(m_pDC->m_oWindowOrigin.X + x, m_pDC->m_oWindowOrigin.Y + y);
        StateChanged();
    }

    void CWmfFile::Read_OffsetViewportOrg()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->SetViewportOrigin(m_pDC->m_oViewportOrigin.X + x, m_pDC->m_oViewportOrigin.Y + y);
        StateChanged();
    }

    void CWmfFile::ScaleExtentRecord(TPointL CWmfDC::*extent, void (CWmfDC::*set)(int32_t, int32_t))
    {
        const int16_t yDenom = m_oRecord.ReadI16(), yNum = m_oRecord.ReadI16();
        const int16_t xDenom = m_oRecord.ReadI16(), xNum = m_oRecord.ReadI16();
        if (m_pDC)
        {
            // A zero denominator keeps that extent.
            int32_t x = (m_pDC->*extent).X, y = (m_pDC->*extent).Y;
            if (xDenom != 0) x = static_cast<int32_t>(static_cast<double>(xNum) / xDenom * x);
            if (yDenom != 0) y = static_cast<int32_t>(static_cast<double>(yNum) / yDenom * y);
            (m_pDC->*set)(x, y);
        }
        StateChanged();
    }

    void CWmfFile::Read_ScaleWindowExt() { ScaleExtentRecord(&CWmfDC::m_oWindowExt, &CWmfDC::SetWindowExtents); }

    void CWmfFile::Read_ScaleViewportExt() { ScaleExtentRecord(&CWmfDC::m_oViewportExt, &CWmfDC::SetViewportExtents); }

    // ---- objects ------------------------------------------------------------------------

    template<class T>
    void CWmfFile::ReadObject()
    {
        if (T* object = NewObject<T>())
        {
            m_oRecord >> *object;
            m_oPlayer.RegisterObject(object);
        }
    }

    void CWmfFile::Read_CreatePenIndirect() { ReadObject<CWmfPen>(); }

    void CWmfFile::Read_CreateBrushIndirect() { ReadObject<CWmfBrush>(); }

    void CWmfFile::Read_CreatePatternBrush()
    {
        if (CWmfBrush* brush = NewObject<CWmfBrush>()) m_oPlayer.RegisterObject(brush);
    }

    void CWmfFile::Read_DibCreatePatternBrush()
    {
        CWmfBrush* brush = NewObject<CWmfBrush>();
        if (!brush) return;
        if (m_pOutput)
        {
            m_oRecord.Skip(2);
            const uint16_t usage = m_oRecord.ReadU16();
            CDibPixels pixels;
            ReadPackedImage(m_oRecord.Cursor().Current(), m_oRecord.CanRead(), usage, pixels);
            if (!pixels.Empty())
            {
                const int32_t w = static_cast<int32_t>(pixels.Width), h = static_cast<int32_t>(pixels.Height);
                brush->SetDibPattern(pixels.Data.release(), w, h);
            }
        }
        m_oPlayer.RegisterObject(brush);
    }

    void CWmfFile::Read_CreateFontIndirect() { ReadObject<CWmfFont>(); }

    void CWmfFile::Read_CreatePalette() { ReadObject<CWmfPalette>(); }

    void CWmfFile::Read_CreateRegion() { ReadObject<CWmfRegion>(); }

    void CWmfFile::Read_SelectObject()
    {
        m_oPlayer.SelectObject(m_oRecord.ReadU16());
        StateChanged();
    }

    void CWmfFile::Read_SelectPalette()
    {
        m_oPlayer.SelectPalette(m_oRecord.ReadU16());
        StateChanged();
    }

    void CWmfFile::Read_DeleteObject()
    {
        m_oPlayer.DeleteObject(m_oRecord.ReadU16());
        StateChanged();
    }

    // ---- clipping ---------------------------------------------------------------------------

    void CWmfFile::Read_SelectClipRegion()
    {
        m_oRecord.Skip(2);
        if (m_pDC) m_pDC->m_oClip.Reset();
        StateChanged();
    }

    void CWmfFile::Read_IntersectClipRect()
    {
        const int16_t b = m_oRecord.ReadI16(), r = m_oRecord.ReadI16(), t = m_oRecord.ReadI16(),
                      l = m_oRecord.ReadI16();
        if (m_pDC) m_pDC->m_oClip.Intersect(ToRectD(TRectL{l, t, r, b}));
        StateChanged();
    }

    void CWmfFile::Read_ExcludeClipRect()
    {
        const int16_t b0 = m_oRecord.ReadI16(), r0 = m_oRecord.ReadI16(), t0 = m_oRecord.ReadI16(),
                      l0 = m_oRecord.ReadI16();
        if (m_pDC)
        {
            const TPointL& o = m_pDC->m_oWindowOrigin;
            const TPointL& e = m_pDC->m_oWindowExt;
            m_pDC->m_oClip.Exclude(ExcludedClipRect(l0, t0, r0, b0),
                                   TRectD{static_cast<double>(o.X), static_cast<double>(o.Y),
                                          static_cast<double>(o.X) + e.X, static_cast<double>(o.Y) + e.Y});
        }
        StateChanged();
    }

    // ---- shapes ------------------------------------------------------------------------------

    void CWmfFile::Read_MoveTo()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        MoveTo(x, y);
    }

    void CWmfFile::Read_LineTo()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        LineTo(x, y);
        DrawShape(1);
    }

    // kind 0 arc, 1 chord, 2 pie.
    void CWmfFile::ArcRecord(int kind)
    {
        const int16_t ye = m_oRecord.ReadI16(), xe = m_oRecord.ReadI16(), ys = m_oRecord.ReadI16(),
                      xs = m_oRecord.ReadI16(), b = m_oRecord.ReadI16(), r = m_oRecord.ReadI16(),
                      t = m_oRecord.ReadI16(), l = m_oRecord.ReadI16();
        const double a = ArcAngle(l, t, r, b, xs, ys);
        const double e = ArcAngle(l, t, r, b, xe, ye);
        // Counter-clockwise from the start to the end point; equal angles
        // give the whole ellipse.
        double sweep = e - a - 360;
        if (sweep < -360) sweep += 360;
        if (kind == 0)
        {
            if (m_pDC) m_pDC->m_oCurPos = TPointS{xs, ys};
            ArcTo(l, t, r, b, a, sweep);
            DrawShape(1);
            if (m_pDC) m_pDC->m_oCurPos = TPointS{xe, ye};
        }
        else if (kind == 1)
        {
            MoveTo(xs, ys);
            ArcTo(l, t, r, b, a, sweep);
            LineTo(xs, ys);
            DrawShape(3);
            if (m_pDC) m_pDC->m_oCurPos = TPointS{xe, ye};
        }
        else
        {
            const int16_t cx = static_cast<int16_t>((static_cast<int32_t>(l) + r) / 2);
            const int16_t cy = static_cast<int16_t>((static_cast<int32_t>(t) + b) / 2);
            MoveTo(cx, cy);
            LineTo(xs, ys);
            ArcTo(l, t, r, b, a, sweep);
            LineTo(cx, cy);
            DrawShape(3);
        }
    }

    void CWmfFile::Read_Arc() { ArcRecord(0); }
    void CWmfFile::Read_Chord() { ArcRecord(1); }
    void CWmfFile::Read_Pie() { ArcRecord(2); }

    void CWmfFile::Read_Ellipse()
    {
        const int16_t b = m_oRecord.ReadI16(), r = m_oRecord.ReadI16(), t = m_oRecord.ReadI16(),
                      l = m_oRecord.ReadI16();
        ArcTo(l, t, r, b, 0, 360);
        DrawShape(3);
        if (m_pDC)
            m_pDC->m_oCurPos = TPointS{static_cast<int16_t>((static_cast<int32_t>(l) + r) / 2),
                                       static_cast<int16_t>((static_cast<int32_t>(t) + b) / 2)};
    }

    void CWmfFile::Read_Rectangle()
    {
        const int16_t b = m_oRecord.ReadI16(), r = m_oRecord.ReadI16(), t = m_oRecord.ReadI16(),
                      l = m_oRecord.ReadI16();
        MoveTo(l, t);
        LineTo(r, t);
        LineTo(r, b);
        LineTo(l, b);
        ClosePath();
        DrawShape(3);
        if (m_pDC)
            m_pDC->m_oCurPos = TPointS{static_cast<int16_t>((static_cast<int32_t>(l) + r) / 2),
                                       static_cast<int16_t>((static_cast<int32_t>(t) + b) / 2)};
    }

    void CWmfFile::Read_RoundRect()
    {
        const int16_t h = m_oRecord.ReadI16(), w = m_oRecord.ReadI16(), b = m_oRecord.ReadI16(),
                      r = m_oRecord.ReadI16(), t = m_oRecord.ReadI16(), l = m_oRecord.ReadI16();
        MoveTo(Sum16(l, w), t);
        LineTo(Sum16(r, -w), t);
        ArcTo(Sum16(r, -w), t, r, Sum16(t, h), 270, 90);
        LineTo(r, Sum16(b, -h));
        ArcTo(Sum16(r, -w), Sum16(b, -h), r, b, 0, 90);
        LineTo(Sum16(l, w), b);
        ArcTo(l, Sum16(b, -h), Sum16(l, w), b, 90, 90);
        LineTo(l, Sum16(t, h));
        ArcTo(l, t, Sum16(l, w), Sum16(t, h), 180, 90);
        ClosePath();
        DrawShape(3);
        if (m_pDC) m_pDC->m_oCurPos = TPointS{l, Sum16(t, h)};
    }

    void CWmfFile::Read_PatBlt()
    {
        m_oRecord.ReadU32();
        const int16_t h = m_oRecord.ReadI16(), w = m_oRecord.ReadI16(), y = m_oRecord.ReadI16(),
                      x = m_oRecord.ReadI16();
        MoveTo(x, y);
        LineTo(Sum16(x, w), y);
        LineTo(Sum16(x, w), Sum16(y, h));
        LineTo(x, Sum16(y, h));
        ClosePath();
        DrawShape(2);
        if (m_pDC) m_pDC->m_oCurPos = TPointS{x, Sum16(y, h)};
    }

    void CWmfFile::ReadFigure(uint64_t count)
    {
        int16_t x = m_oRecord.ReadI16(), y = m_oRecord.ReadI16();
        MoveTo(x, y);
        for (uint64_t i = 1; i < count; ++i)
        {
            x = m_oRecord.ReadI16();
            y = m_oRecord.ReadI16();
            LineTo(x, y);
        }
    }

    void CWmfFile::Polyline(bool polygon)
    {
        if (m_oRecord.CanRead() < 2) return;
        const int16_t declared = m_oRecord.ReadI16();
        if (declared < 1) return;
        const uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(declared), m_oRecord.CanRead() / 4);
        if (count == 0) return;
        ReadFigure(count);
        if (polygon) ClosePath();
        DrawShape(polygon ? 3 : 1);
    }

    void CWmfFile::Read_Polyline() { Polyline(false); }
    void CWmfFile::Read_Polygon() { Polyline(true); }

    void CWmfFile::Read_PolyPolygon()
    {
        const uint16_t polygons = m_oRecord.ReadU16();
        std::vector<uint16_t> counts;
        m_oRecord.ReadUShorts(polygons, counts);
        for (uint16_t n : counts)
        {
            if (n == 0) continue;
            const uint64_t count = std::min<uint64_t>(n, m_oRecord.CanRead() / 4);
            if (count == 0) break;
            ReadFigure(count);
            ClosePath();
        }
        DrawShape(3);
    }

    void CWmfFile::Read_SetPixel()
    {
        TColor c;
        m_oRecord >> c;
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        if (!m_pOutput)
        {
            AddBoundsPoint(x, y);
            return;
        }
        const uint8_t px[4] = {c.B, c.G, c.R, 255};
        m_pOutput->DrawImageBuffer(x, y, 1, 1, px, 1, 1);
    }

    // ---- text -----------------------------------------------------------------------------------

    void CWmfFile::OutputText(const std::vector<uint8_t>& bytes, int16_t x, int16_t y,
                              const std::vector<int16_t>* spacing)
    {
        if (m_pDC && (m_pDC->m_ushTextAlign & 1))
        {
            x = m_pDC->m_oCurPos.X;
            y = m_pDC->m_oCurPos.Y;
        }
        IFont* font = GetFont();
        const std::wstring text = NSStringExt::CConverter::GetUnicodeFromSingleByteString(
            bytes.data(), static_cast<long>(bytes.size()), SingleByteTextCharset(font));
        if (m_pOutput)
        {
            std::vector<double> advances;
            // One spacing value a byte: usable when every byte gave one character.
            if (spacing && !spacing->empty() && text.size() == bytes.size())
            {
                advances.assign(text.size(), 0);
                for (size_t i = 0; i < text.size() && i < spacing->size(); ++i)
                    advances[i] = (*spacing)[i];
            }
            if (!text.empty())
                m_pOutput->DrawText(text, static_cast<uint32_t>(text.size()), x, y,
                                    advances.empty() ? nullptr : advances.data(), 1);
        }
        else if (font && m_pFontManager && !text.empty() &&
                 m_pFontManager->SelectFontByName(font->GetFaceName(), TextHeight(font), TextStyle(font), 72, 72))
        {
            const double size = TextHeight(font);
            m_pFontManager->SetLetterSpacing(GetCharSpace());
            double L = 0, D = 0;
            if (NSFonts::IFontFile* file = m_pFontManager->GetCurrentFont())
            {
                double upem = file->GetEmSize();
                if (upem == 0) upem = 2048;
                L = file->GetFaceLineSpacing() * size / upem;
                D = std::fabs(file->GetFaceDescent() * size / upem);
            }
            m_pFontManager->LayoutTextMetrics(text, 0, 0);
            const NSFonts::CRunBox box = m_pFontManager->MeasureRun();
            const double E = box.fLeft, F = box.fRight;
            const double angle = -(font->GetEscapement() / 10.0) * 3.14159265358979323846 / 180.0;
            const double c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
            const double B = -(L - D);
            double px = x, py = y;
            const unsigned int align = GetTextAlign();
            if (!(align & 8) && !(align & 16))
            {
                px -= s * (L - D);
                py += c * (L - D);
            }
            const double w = F - E;
            if ((align & 6) == 6)
            {
                px -= c * w / 2;
                py -= s * w / 2;
            }
            else if (align & 2)
            {
                px -= c * w;
                py -= s * w;
            }
            const double cornersX[4] = {px + E, px + F, px + F, px + E};
            const double cornersY[4] = {py + B, py + B, py + B + L, py + B + L};
            for (int i = 0; i < 4; ++i)
            {
                double cx = cornersX[i], cy = cornersY[i];
                if (font->GetEscapement() != 0)
                {
                    const double dx = cx - px, dy = cy - py;
                    cx = px + dx * c - dy * s;
                    cy = py + dx * s + dy * c;
                }
                if (std::isfinite(cx) && std::isfinite(cy) && std::fabs(cx) < 1e9 && std::fabs(cy) < 1e9)
                    AddBoundsPoint(static_cast<int32_t>(cx), static_cast<int32_t>(cy));
            }
        }
        else
        {
            AddBoundsPoint(x, y);
        }
        if (m_pDC)
        {
            int32_t sum = 0;
            if (spacing)
                for (int16_t v : *spacing)
                    sum += v;
            m_pDC->m_oCurPos = TPointS{Sum16(x, sum), y};
        }
    }

    void CWmfFile::Read_TextOut()
    {
        const int16_t length = m_oRecord.ReadI16();
        if (length <= 0) return;
        std::vector<uint8_t> bytes;
        m_oRecord.ReadBytes(static_cast<uint32_t>(length), bytes);
        if (length & 1) m_oRecord.Skip(1);
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        OutputText(bytes, x, y, nullptr);
    }

    void CWmfFile::Read_ExtTextOut()
    {
        const int16_t y = m_oRecord.ReadI16(), x = m_oRecord.ReadI16();
        const int16_t length = m_oRecord.ReadI16();
        const uint16_t options = m_oRecord.ReadU16();
        if (length < 1) return;
        if (options & 0x0006)
        {
            TWmfRect rect;
            m_oRecord >> rect;
        }
        std::vector<uint8_t> bytes;
        m_oRecord.ReadBytes(static_cast<uint32_t>(length), bytes);
        std::vector<int16_t> spacing;
        const uint64_t need = static_cast<uint64_t>(length) * ((options & 0x2000) ? 4 : 2) + (length & 1);
        if (length >= 2 && m_oRecord.CanRead() >= need)
        {
            if (length & 1) m_oRecord.Skip(1);
            spacing.resize(static_cast<size_t>(length));
            for (int16_t& v : spacing)
            {
                v = m_oRecord.ReadI16();
                if (options & 0x2000) m_oRecord.Skip(2);
            }
        }
        OutputText(bytes, x, y, spacing.empty() ? nullptr : &spacing);
    }

    // ---- bitmaps ----------------------------------------------------------------------------------

    void CWmfFile::DrawBitmap(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t colorUsage, uint32_t rop, int16_t sx,
                              int16_t sy, int16_t sw, int16_t sh)
    {
        if (!m_pOutput)
        {
            AddBoundsPoint(x, y);
            AddBoundsPoint(Sum16(x, w), Sum16(y, h));
            return;
        }
        if (m_oRecord.CanRead() == 0) return;
        CDibPixels pixels;
        std::vector<uint8_t> table;
        if (m_pDC && m_pDC->m_pPalette)
            for (const TColor& c : m_pDC->m_pPalette->Entries)
                table.insert(table.end(), {c.B, c.G, c.R, 0});
        ReadPackedImage(m_oRecord.Cursor().Current(), m_oRecord.CanRead(), colorUsage, pixels,
                        table.empty() ? nullptr : table.data(), static_cast<uint32_t>(table.size() / 4));
        if (pixels.Empty()) return;
        CropPixels(pixels, sx, sy, sw, sh);
        ApplyRasterOperation(rop, pixels.Data.get(), pixels.Width, pixels.Height);
        const double dw = std::abs(Sum16(x, w) - x), dh = std::abs(Sum16(y, h) - y);
        m_pOutput->DrawImageBuffer(x, y, dw, dh, pixels.Data.get(), pixels.Width, pixels.Height);
    }

    void CWmfFile::BitBltRecord(bool stretch)
    {
        int16_t xDest, yDest, width, height;
        uint64_t shortForm;
        if (stretch)
        {
            TWmfStretchBlt b;
            m_oRecord >> b;
            xDest = b.XDest;
            yDest = b.YDest;
            width = b.DestWidth;
            height = b.DestHeight;
            shortForm = 28;
        }
        else
        {
            TWmfBitBlt b;
            m_oRecord >> b;
            xDest = b.XDest;
            yDest = b.YDest;
            width = b.Width;
            height = b.Height;
            shortForm = 24;
        }
        if (m_ulRecordSize == shortForm)
        {
            m_oRecord.Skip(2);
            return;
        }
        if (m_pOutput)
        {
            TWmfBitmap16 bitmap;
            m_oRecord >> bitmap;
        }
        else
        {
            AddBoundsPoint(xDest, yDest);
            AddBoundsPoint(Sum16(xDest, width), Sum16(yDest, height));
        }
        if (m_oRecord.Failed()) SetError();
    }

    void CWmfFile::Read_BitBlt() { BitBltRecord(false); }
    void CWmfFile::Read_StretchBlt() { BitBltRecord(true); }

    void CWmfFile::Read_DibBitBlt()
    {
        TWmfBitBlt b;
        m_oRecord >> b;
        if (m_ulRecordSize == 24)
        {
            m_oRecord.Skip(2);
            return;
        }
        DrawBitmap(b.XDest, b.YDest, b.Width, b.Height, 0, b.RasterOperation, b.XSrc, b.YSrc, b.Width, b.Height);
    }

    void CWmfFile::Read_DibStretchBlt()
    {
        TWmfStretchBlt b;
        m_oRecord >> b;
        if (m_ulRecordSize == 28) return;
        DrawBitmap(b.XDest, b.YDest, b.DestWidth, b.DestHeight, 0, b.RasterOperation, b.XSrc, b.YSrc, b.SrcWidth,
                   b.SrcHeight);
    }

    void CWmfFile::Read_SetDibToDev()
    {
        TWmfSetDibToDev b;
        m_oRecord >> b;
        DrawBitmap(b.xDest, b.yDest, b.Width, b.Height, b.ColorUsage, 0);
    }

    void CWmfFile::Read_StretchDib()
    {
        TWmfStretchDib b;
        m_oRecord >> b;
        DrawBitmap(b.xDst, b.yDst, b.DestWidth, b.DestHeight, b.ColorUsage, b.RasterOperation, b.XSrc, b.YSrc,
                   b.SrcWidth, b.SrcHeight);
    }

}  // namespace MetaFile
