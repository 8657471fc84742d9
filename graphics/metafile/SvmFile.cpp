#include "graphics/metafile/SvmFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "graphics/Truncate.h"
#include "graphics/metafile/OutputDevice.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/imagecodecs/ImageCodecs.h"

namespace MetaFile
{

    namespace
    {
        constexpr TRecordName kSvmNames[] = {
#define SVM_ACTION(number, name, handler) {number, name},
#include "graphics/metafile/SvmActions.def"
#undef SVM_ACTION
        };

        double Fraction(int32_t num, int32_t den)
        {
            if (num == 0 || den == 0) return 1.0;
            return static_cast<double>(num) / den;
        }

        int32_t Add(int32_t a, int32_t b)
        {
            return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
        }
    }  // namespace

    const char* SvmActionName(uint16_t type) { return FindRecordName(kSvmNames, type); }

    double SvmUnitScale(uint16_t unit)
    {
        switch (unit)
        {
            case 0: return 72.0 / 2540.0;
            case 1: return 72.0 / 254.0;
            case 2: return 72.0 / 25.4;
            case 3: return 72.0 / 2.54;
            case 4: return 0.072;
            case 5: return 0.72;
            case 6: return 7.2;
            case 7: return 72.0;
            case 8:
            case 13: return 1.0;
            case 9: return 0.05;
            case 10: return 0.5;
            default: return 0;
        }
    }

    void CSvmDC::SetMapMode(const TSvmMapMode& mode, bool apply)
    {
        m_oMapMode = mode;
        const double scale = SvmUnitScale(mode.Unit);
        if (scale > 0) m_dUnitScale = scale;
        if (apply) m_dScaleX = m_dScaleY = m_dUnitScale;
    }

    // ---- player -----------------------------------------------------------------------

    void CSvmDC::Unselect(const CSvmObjectBase* object)
    {
        UnselectSlot(m_pBrush, object);
        UnselectSlot(m_pPen, object);
        UnselectSlot(m_pFont, object);
    }

    CSvmPlayer::CSvmPlayer(CSvmFile* file) : CMetaFilePlayer(file)
    {
        m_arDCs.emplace_back(new CSvmDC());
        m_pDC = m_arDCs.back().get();
        InitStockObjects();
    }

    CSvmPlayer::~CSvmPlayer() = default;

    void CSvmPlayer::InitStockObjects()
    {
        CSvmBrush* brush = new CSvmBrush();
        brush->Style = 0;
        brush->Color.Color = TColor(0, 0, 0, 255);
        brush->Color2.Color = TColor(255, 255, 255, 0);
        RegisterObject(brush);
        CSvmPen* pen = new CSvmPen();
        pen->Style = 0;
        pen->Width = 1;
        pen->Color.Color = TColor(0, 0, 0, 0);
        RegisterObject(pen);
    }

    void CSvmPlayer::Clear()
    {
        m_ulPushFlags = 0;
        m_ulRasterOp = 0;
        m_oIndexes.Clear();
        if (ResetContexts(new (std::nothrow) CSvmDC())) InitStockObjects();
    }

    void CSvmPlayer::RegisterObject(CSvmObjectBase* object)
    {
        const uint16_t index = m_oIndexes.Take();
        StoreObject(index, object);
        SelectObject(index);
    }

    void CSvmPlayer::SelectObject(uint16_t index)
    {
        CSvmObjectBase* o = FindObject(index);
        if (!o || !m_pDC) return;
        switch (o->GetType())
        {
            case c_nObjectBrush: m_pDC->m_pBrush = static_cast<CSvmBrush*>(o); break;
            case c_nObjectFont: m_pDC->m_pFont = static_cast<CSvmFont*>(o); break;
            case c_nObjectPen: m_pDC->m_pPen = static_cast<CSvmPen*>(o); break;
            default: break;
        }
    }

    CSvmObjectBase* CSvmPlayer::FindLastObject(int kind) const
    {
        for (auto it = m_mObjects.rbegin(); it != m_mObjects.rend(); ++it)
            if (it->second->GetType() == kind) return it->second.get();
        return nullptr;
    }

    // ---- file ---------------------------------------------------------------------------

    CSvmFile::CSvmFile() : m_oPlayer(this) { m_pDC = m_oPlayer.GetDC(); }

    CSvmFile::~CSvmFile() = default;

    void CSvmFile::ClearFile()
    {
        m_oPlayer.Clear();
        m_pDC = m_oPlayer.GetDC();
        m_ushVersion = 0;
        m_ulLength = 0;
        m_ushLastType = 0;
        m_ushEncoding = 0;
        m_oOrigin = TPointL();
    }

    TRectL* CSvmFile::GetBounds()
    {
        if (m_pDC && m_pDC->m_oMapMode.IsSimple)
            m_oBoundsResult = m_oPicture;
        else
            m_oBoundsResult = m_oHeaderRect;
        return &m_oBoundsResult;
    }

    TPointD CSvmFile::GetCurPos()
    {
        TPointD p;
        if (m_pDC) MapPoint(m_pDC->m_oCurPos.X, m_pDC->m_oCurPos.Y, p.X, p.Y);
        return p;
    }

    TXForm* CSvmFile::GetInverseTransform()
    {
        static TXForm identity;
        return m_pDC ? &m_pDC->m_oTransform : &identity;
    }

    TXForm* CSvmFile::GetTransform(int)
    {
        m_oTransformResult = m_pDC ? m_pDC->m_oTransform : TXForm();
        return &m_oTransformResult;
    }

    double CSvmFile::MapScaleX() const
    {
        if (!m_pDC) return 1.0;
        const TSvmMapMode& m = m_pDC->m_oMapMode;
        const double cur = m_pDC->m_dScaleX * Fraction(m.ScaleXNum, m.ScaleXDen);
        return m_dHeaderUnit > 0 ? cur / m_dHeaderUnit : 1.0;
    }

    double CSvmFile::MapScaleY() const
    {
        if (!m_pDC) return 1.0;
        const TSvmMapMode& m = m_pDC->m_oMapMode;
        const double cur = m_pDC->m_dScaleY * Fraction(m.ScaleYNum, m.ScaleYDen);
        return m_dHeaderUnitY > 0 ? cur / m_dHeaderUnitY : 1.0;
    }

    void CSvmFile::MapPoint(int32_t x, int32_t y, double& ox, double& oy)
    {
        ox = x;
        oy = y;
        if (!m_pDC || m_pDC->m_oMapMode.IsSimple) return;
        // Logical units of the current map mode into those of the header's,
        // in which the picture's bounds are given.
        ox = x * MapScaleX() - m_oHeaderRect.Left;
        oy = y * MapScaleY() - m_oHeaderRect.Top;
    }

    void CSvmFile::ReadHeaderAction()
    {
        m_oStream >> m_oHeader;
        if (m_pDC) m_pDC->SetMapMode(m_oHeader.MapMode, true);
        const TSvmMapMode& m = m_oHeader.MapMode;
        m_dHeaderUnit = (m_pDC ? m_pDC->m_dScaleX : 1.0) * Fraction(m.ScaleXNum, m.ScaleXDen);
        m_dHeaderUnitY = (m_pDC ? m_pDC->m_dScaleY : 1.0) * Fraction(m.ScaleYNum, m.ScaleYDen);
        m_oHeaderRect = TRectL{0, 0, m_oHeader.Width, m_oHeader.Height};
        m_oOrigin = m.Origin;
        if (m_bTakeRect && m_pDC)
        {
            m_oPicture.Left = 0;
            m_oPicture.Top = 0;
            m_oPicture.Right = NSGraphics::TruncateToInt32(2 * m_pDC->m_dScaleX * m_oHeader.Width);
            m_oPicture.Bottom = NSGraphics::TruncateToInt32(2 * m_pDC->m_dScaleY * m_oHeader.Height);
        }
    }

    void CSvmFile::PlayMetaFile()
    {
        m_oStream.SeekTo(0);
        if (m_oStream.CanRead() < 6 || std::memcmp(m_oStream.GetBuffer(), "VCLMTF", 6) != 0)
        {
            SetError();
            return;
        }
        if (!m_pDC) m_pDC = m_oPlayer.GetDC();
        m_oStream.Skip(6);
        ReadHeaderAction();
        if (m_pOutput) m_pOutput->BeginPlayback();
        const uint64_t total = m_oStream.Size();
        for (uint32_t i = 0; i < m_oHeader.ActionCount && m_oStream.CanRead() >= 8; ++i)
        {
            const uint16_t type = m_oStream.ReadU16();
            m_ushVersion = m_oStream.ReadU16();
            m_ulLength = m_oStream.ReadU32();
            const uint64_t start = m_oStream.Tell();
            m_oRecord = m_oStream.SubAt(start, std::min<uint64_t>(m_ulLength, total - start));
            switch (type)
            {
#define SVM_ACTION(number, name, handler)                                                                              \
    case number:                                                                                                       \
        Read_##handler();                                                                                              \
        break;
#include "graphics/metafile/SvmActions.def"
#undef SVM_ACTION
                default: break;
            }
            m_ushLastType = type;
            const uint64_t end = start + m_ulLength;
            if (end > total || m_oRecord.Failed()) break;
            m_oStream.SeekTo(end);
        }
        if (m_pOutput) m_pOutput->EndPlayback();
    }

    void CSvmFile::StateChanged()
    {
        if (m_pOutput) m_pOutput->StateChanged();
    }

    // ---- drawing ------------------------------------------------------------------------

    void CSvmFile::MoveTo(int32_t x, int32_t y)
    {
        if (m_pOutput)
        {
            double ox, oy;
            MapPoint(x, y, ox, oy);
            m_pOutput->PathMoveTo(ox, oy);
        }
        if (m_pDC) m_pDC->m_oCurPos = TPointL{x, y};
    }

    void CSvmFile::LineTo(int32_t x, int32_t y)
    {
        if (m_pOutput)
        {
            double ox, oy;
            MapPoint(x, y, ox, oy);
            m_pOutput->PathLineTo(ox, oy);
        }
        if (m_pDC) m_pDC->m_oCurPos = TPointL{x, y};
    }

    void CSvmFile::Figure(const std::vector<TPointL>& points, int32_t ox, int32_t oy)
    {
        MoveTo(Add(points[0].X, ox), Add(points[0].Y, oy));
        for (size_t i = 1; i < points.size(); ++i)
            LineTo(Add(points[i].X, ox), Add(points[i].Y, oy));
    }

    void CSvmFile::ReadPolyPolygon(std::vector<std::vector<TPointL>>& polygons)
    {
        const uint16_t count = m_oRecord.ReadU16();
        // Every polygon takes at least its 2-byte count.
        const uint64_t n = std::min<uint64_t>(count, m_oRecord.CanRead() / 2);
        polygons.resize(n);
        for (auto& p : polygons)
            m_oRecord.ReadSvmPolygon(p);
        if (m_ushVersion >= 2)
        {
            const uint16_t complex = m_oRecord.ReadU16();
            for (uint16_t i = 0; i < complex && m_oRecord.CanRead() >= 4; ++i)
            {
                m_oRecord.ReadU16();
                std::vector<TPointL> skipped;
                m_oRecord.ReadSvmPolygon(skipped);
            }
        }
    }

    void CSvmFile::DrawPolygons(const std::vector<std::vector<TPointL>>& polygons, int type, bool origin)
    {
        if (!m_pOutput) return;
        const int32_t ox = origin ? m_oOrigin.X : 0, oy = origin ? m_oOrigin.Y : 0;
        m_pOutput->PathStart();
        for (const auto& p : polygons)
        {
            if (p.empty()) continue;
            Figure(p, ox, oy);
            m_pOutput->PathClose();
        }
        m_pOutput->PathDraw(type);
        m_pOutput->PathEnd();
    }

    void CSvmFile::ApplyLineInfo(const TSvmLineInfo& info, bool polyline)
    {
        CSvmPen* pen = static_cast<CSvmPen*>(m_oPlayer.FindLastObject(c_nObjectPen));
        if (!pen) return;
        // The width is taken into the picture's units like the coordinates.
        int32_t width = NSGraphics::TruncateToInt32(info.Width * MapScaleX());
        if (polyline && width < 1) width = 20;
        pen->Width = width;
        if (info.Style == 1)
            pen->Style = 0;
        else if (info.Style == 2)
            pen->Style = 1;
    }

    void CSvmFile::Read_Skip() {}

    void CSvmFile::Read_Line()
    {
        TPointL s, e;
        m_oRecord >> s >> e;
        if (m_ushVersion >= 2)
        {
            TSvmLineInfo info;
            m_oRecord >> info;
            ApplyLineInfo(info, false);
        }
        MoveTo(Add(s.X, m_oOrigin.X), Add(s.Y, m_oOrigin.Y));
        LineTo(Add(e.X, m_oOrigin.X), Add(e.Y, m_oOrigin.Y));
    }

    void CSvmFile::Read_Rect()
    {
        TSvmRect r;
        m_oRecord >> r;
        if (!m_pOutput) return;
        MoveTo(Add(r.Left, m_oOrigin.X), Add(r.Top, m_oOrigin.Y));
        LineTo(Add(r.Right, m_oOrigin.X), Add(r.Top, m_oOrigin.Y));
        LineTo(Add(r.Right, m_oOrigin.X), Add(r.Bottom, m_oOrigin.Y));
        LineTo(Add(r.Left, m_oOrigin.X), Add(r.Bottom, m_oOrigin.Y));
        m_pOutput->PathClose();
        m_pOutput->PathDraw(3);
        m_pOutput->PathEnd();
    }

    void CSvmFile::Read_Polyline()
    {
        std::vector<TPointL> points;
        m_oRecord.ReadSvmPolygon(points);
        if (m_ushVersion >= 2)
        {
            TSvmLineInfo info;
            m_oRecord >> info;
            ApplyLineInfo(info, true);
        }
        if (m_ushVersion >= 3) m_oRecord.Skip(1);
        if (points.empty() || !m_pOutput) return;
        // A polyline is an open figure: stroked, never closed or filled.
        Figure(points, m_oOrigin.X, m_oOrigin.Y);
        m_pOutput->PathDraw(1);
        m_pOutput->PathEnd();
    }

    void CSvmFile::Read_Polygon()
    {
        std::vector<TPointL> points;
        m_oRecord.ReadSvmPolygon(points);
        if (points.empty() || !m_pOutput) return;
        Figure(points, m_oOrigin.X, m_oOrigin.Y);
        m_pOutput->PathClose();
        m_pOutput->PathDraw(3);
        m_pOutput->PathEnd();
    }

    void CSvmFile::Read_PolyPolygon()
    {
        std::vector<std::vector<TPointL>> polygons;
        ReadPolyPolygon(polygons);
        if (polygons.empty()) return;
        DrawPolygons(polygons, 3, true);
    }

    // ---- text ---------------------------------------------------------------------------------

    void CSvmFile::OutputTextArray(const std::wstring& text, int32_t x, int32_t y, const std::vector<int32_t>* offsets)
    {
        if (m_pDC && (m_pDC->m_nTextAlign & 1))
        {
            x = m_pDC->m_oCurPos.X;
            y = m_pDC->m_oCurPos.Y;
        }
        if (!m_pOutput || text.empty()) return;
        double X, Y;
        MapPoint(x, y, X, Y);
        std::vector<double> advances;
        if (offsets)
        {
            advances.resize(text.size());
            double previous = X;
            for (size_t i = 0; i < text.size(); ++i)
            {
                const int32_t o = i < offsets->size() ? (*offsets)[i] : 0;
                double mx, my;
                MapPoint(Add(x, o), y, mx, my);
                advances[i] = mx - previous;
                previous = mx;
            }
        }
        m_pOutput->DrawText(text, static_cast<uint32_t>(text.size()), X, Y, offsets ? advances.data() : nullptr, 1);
    }

    void CSvmFile::OutputTextSpread(const std::wstring& text, const TSvmRect& rect)
    {
        int32_t sx = rect.Left, sy = rect.Top;
        if (m_pDC && (m_pDC->m_nTextAlign & 1))
        {
            sx = m_pDC->m_oCurPos.X;
            sy = m_pDC->m_oCurPos.Y;
        }
        if (!m_pOutput || text.empty()) return;
        double x1, y1, x2, y2;
        MapPoint(sx, sy, x1, y1);
        MapPoint(rect.Right, rect.Bottom, x2, y2);
        std::vector<double> advances(text.size(), (x2 - x1) / static_cast<double>(text.size()));
        m_pOutput->DrawText(text, static_cast<uint32_t>(text.size()), x1, y1, advances.data(), 1);
    }

    void CSvmFile::ReadUnicodeText(std::wstring& text)
    {
        if (m_ushVersion < 2 || m_oRecord.CanRead() < 2) return;
        const uint16_t units = m_oRecord.ReadU16();
        std::vector<uint16_t> u;
        m_oRecord.ReadUShorts(units, u);
        text = NSFile::CUtf8Converter::GetWStringFromUTF16(u.data(), static_cast<long>(u.size()));
    }

    void CSvmFile::Read_Text()
    {
        TPointL p;
        m_oRecord >> p;
        const std::wstring text = ReadString();
        OutputTextArray(text, Add(p.X, m_oOrigin.X), Add(p.Y, m_oOrigin.Y), nullptr);
    }

    void CSvmFile::Read_TextArray()
    {
        TPointL p;
        m_oRecord >> p;
        std::wstring text = ReadString();
        m_oRecord.ReadU16();
        const uint16_t length = m_oRecord.ReadU16();
        const uint32_t count = m_oRecord.ReadU32();
        std::vector<int32_t> offsets;
        m_oRecord.ReadInts(count, offsets);
        if (offsets.size() < length) offsets.resize(length, 0);
        ReadUnicodeText(text);
        OutputTextArray(text, Add(p.X, m_oOrigin.X), Add(p.Y, m_oOrigin.Y), count ? &offsets : nullptr);
    }

    void CSvmFile::Read_StretchText()
    {
        TPointL p;
        m_oRecord >> p;
        std::wstring text = ReadString();
        m_oRecord.ReadU32();
        m_oRecord.ReadU16();
        m_oRecord.ReadU16();
        ReadUnicodeText(text);
        OutputTextArray(text, Add(p.X, m_oOrigin.X), Add(p.Y, m_oOrigin.Y), nullptr);
    }

    void CSvmFile::Read_TextRect()
    {
        TSvmRect r;
        m_oRecord >> r;
        const std::wstring text = ReadString();
        m_oRecord.ReadU16();
        r.Left = Add(r.Left, m_oOrigin.X);
        r.Right = Add(r.Right, m_oOrigin.X);
        r.Top = Add(r.Top, m_oOrigin.Y);
        r.Bottom = Add(r.Bottom, m_oOrigin.Y);
        OutputTextSpread(text, r);
    }

    // ---- colours, fonts, state -----------------------------------------------------------------

    void CSvmFile::Read_LineColor()
    {
        TSvmColor c;
        m_oRecord >> c;
        const uint8_t set = m_oRecord.ReadU8();
        CSvmPen* pen = new (std::nothrow) CSvmPen();
        if (!pen) return;
        pen->Style = set ? 0 : 5;
        pen->Width = 1;
        pen->Color = c;
        m_oPlayer.RegisterObject(pen);
    }

    void CSvmFile::Read_FillColor()
    {
        if (m_ushLastType == 125 || m_ushLastType == 148) return;
        TSvmColor c;
        m_oRecord >> c;
        const uint8_t set = m_oRecord.ReadU8();
        CSvmBrush* brush = new (std::nothrow) CSvmBrush();
        if (!brush) return;
        brush->Style = set ? 0 : 1;
        brush->Color = c;
        brush->Color2.Color = TColor(255, 255, 255, 0);
        m_oPlayer.RegisterObject(brush);
    }

    void CSvmFile::Read_TextColor()
    {
        TSvmColor c;
        m_oRecord >> c;
        if (m_pDC) m_pDC->m_oTextColor = c.Color;
        StateChanged();
    }

    void CSvmFile::Read_TextFillColor()
    {
        TSvmColor c;
        m_oRecord >> c;
        if (m_pDC) m_pDC->m_oTextFillColor = c.Color;
        StateChanged();
    }

    void CSvmFile::Read_TextAlign()
    {
        const uint16_t a = m_oRecord.ReadU16();
        if (m_pDC) m_pDC->m_nTextAlign = a == 1 ? 24 : (a == 2 ? 8 : 0);
    }

    void CSvmFile::Read_MapMode()
    {
        TSvmMapMode m;
        m_oRecord >> m;
        if (m_pDC) m_pDC->SetMapMode(m, true);
        m_oOrigin = m.Origin;
        StateChanged();
    }

    void CSvmFile::Read_Font()
    {
        CSvmFont* font = new (std::nothrow) CSvmFont();
        if (!font) return;
        m_oRecord >> *font;
        // The size is given in the action's logical units.
        font->Height = NSGraphics::TruncateToInt32(font->Height * MapScaleY());
        font->Width = NSGraphics::TruncateToInt32(font->Width * MapScaleX());
        m_ushEncoding = font->CharSet;
        m_oPlayer.RegisterObject(font);
    }

    void CSvmFile::Read_Push() { m_oPlayer.m_ulPushFlags = m_oRecord.ReadU16(); }
    void CSvmFile::Read_Pop() { m_oPlayer.m_ulPushFlags = 0; }
    void CSvmFile::Read_RasterOp() { m_oPlayer.m_ulRasterOp = m_oRecord.ReadU16(); }
    void CSvmFile::Read_TextLanguage() { m_ushLanguage = m_oRecord.ReadU16(); }

    void CSvmFile::Read_IsectRectClipRegion()
    {
        TSvmRect r;
        m_oRecord >> r;
    }

    // ---- gradients and transparency ----------------------------------------------------------

    void CSvmFile::ApplyGradient(CSvmBrush* brush, const TSvmGradient& g)
    {
        switch (g.Style)
        {
            case 1: brush->Style = 12; break;
            case 2:
            case 3: brush->Style = 11; break;
            case 5: brush->Style = 13; break;
            case 0:
            case 4: brush->Style = 10; break;
            default: brush->Style = 0; break;
        }
        // A colour given by number (no components) counts as black.
        brush->Color.Color = TColor(static_cast<uint8_t>(g.Start.R >> 8), static_cast<uint8_t>(g.Start.G >> 8),
                                    static_cast<uint8_t>(g.Start.B >> 8), 0);
        brush->Color2.Color = TColor(static_cast<uint8_t>(g.End.R >> 8), static_cast<uint8_t>(g.End.G >> 8),
                                     static_cast<uint8_t>(g.End.B >> 8), 0);
        brush->GradientAngle = static_cast<uint16_t>((g.Angle % 3600) + 90);
    }

    void CSvmFile::Read_Gradient()
    {
        TSvmRect r;
        TSvmGradient g;
        m_oRecord >> r >> g;
        CSvmBrush* brush = new (std::nothrow) CSvmBrush();
        if (!brush) return;
        ApplyGradient(brush, g);
        brush->Bounds = r;
        m_oPlayer.RegisterObject(brush);
    }

    void CSvmFile::Read_GradientEx()
    {
        std::vector<std::vector<TPointL>> polygons;
        ReadPolyPolygon(polygons);
        TSvmGradient g;
        m_oRecord >> g;
        CSvmBrush* brush = new (std::nothrow) CSvmBrush();
        if (!brush) return;
        ApplyGradient(brush, g);
        m_oPlayer.RegisterObject(brush);
    }

    void CSvmFile::Read_Transparent()
    {
        std::vector<std::vector<TPointL>> polygons;
        ReadPolyPolygon(polygons);
        const uint16_t percent = m_oRecord.ReadU16();
        if (!m_pOutput) return;
        CSvmBrush* brush = new (std::nothrow) CSvmBrush();
        if (!brush) return;
        brush->Style = 1;
        brush->Color.Color = TColor(255, 255, 255, 0);
        brush->Color2.Color = TColor(255, 255, 255, 0);
        if (CSvmBrush* last = static_cast<CSvmBrush*>(m_oPlayer.FindLastObject(c_nObjectBrush)))
        {
            brush->Style = last->Style;
            brush->Hatch = last->Hatch;
            brush->GradientAngle = last->GradientAngle;
            brush->Bounds = last->Bounds;
            brush->Color = last->Color;
            brush->Color2 = last->Color2;
        }
        const uint8_t t = static_cast<uint8_t>(std::min<uint32_t>(percent, 100) * 255 / 100);
        brush->Color.Color.A = t;
        brush->Color2.Color.A = t;
        m_oPlayer.RegisterObject(brush);
        DrawPolygons(polygons, 2, true);
    }

    // ---- bitmaps ---------------------------------------------------------------------------------

    void CSvmFile::ReadBitmap(CDibPixels& pixels, int32_t& width, int32_t& height, bool decode)
    {
        pixels = CDibPixels();
        width = height = 0;
        const uint16_t type = m_oRecord.ReadU16();
        uint64_t infoSize = 0;
        if (type == 0x4D42)
        {
            m_oRecord.ReadU32();
            m_oRecord.Skip(4);
            const uint32_t offset = m_oRecord.ReadU32();
            infoSize = offset >= 14 ? offset - 14 : 0;
        }
        else if (type == 0x4142)
        {
            m_oRecord.Skip(12);
            m_oRecord.Skip(2);
            m_oRecord.Skip(8);
            const uint32_t size = m_oRecord.ReadU32();
            infoSize = size >= 28 ? size - 28 : 0;
        }
        const uint64_t infoStart = m_oRecord.Tell();
        TBitmapInfoHeader h;
        m_oRecord >> h;
        width = h.Width;
        height = h.Height < 0 ? -h.Height : h.Height;
        if (h.Size <= 12) return;
        const uint32_t realCompression = h.Compression;
        if (h.Compression == 0x01004453)
        {
            const uint32_t coded = m_oRecord.ReadU32();
            const uint32_t uncoded = m_oRecord.ReadU32();
            const uint32_t compression = m_oRecord.ReadU32();
            CByteReader data = m_oRecord.Sub(coded);
            if (!decode || uncoded == 0) return;
            // The inflated data may not exceed what the largest allowed image needs.
            const uint64_t limit = NSImageCodecs::GetMaxPixels() * 4 + (1u << 16);
            if (uncoded > limit) return;
            std::unique_ptr<uint8_t[]> inflated(new (std::nothrow) uint8_t[uncoded]);
            if (!inflated) return;
            size_t produced = 0;
            if (!NSZip::Decompress(data.GetBuffer(), data.Size(), inflated.get(), uncoded, produced)) return;
            // Header fields with the real compression, then the colour table
            // and the bits out of the inflated data.
            uint64_t tableBytes = 0;
            if (h.BitCount <= 8)
                tableBytes = 4ull * (h.ColorUsed ? std::min<uint32_t>(h.ColorUsed, 256) : (1u << h.BitCount));
            else if (compression == 3)
                tableBytes = 12;
            if (tableBytes > produced) return;
            std::vector<uint8_t> area(36 + tableBytes, 0);
            auto put32 = [&](size_t at, uint32_t v) { NSBinary::StoreU32(area.data() + at, v); };
            put32(0, static_cast<uint32_t>(h.Width));
            put32(4, static_cast<uint32_t>(h.Height));
            NSBinary::StoreU16(area.data() + 8, h.Planes);
            NSBinary::StoreU16(area.data() + 10, h.BitCount);
            put32(12, compression);
            put32(16, h.ImageSize);
            put32(28, h.ColorUsed);
            std::memcpy(area.data() + 36, inflated.get(), static_cast<size_t>(tableBytes));
            DecodeDibBits(area.data(), area.size(), 40, inflated.get() + tableBytes, produced - tableBytes, pixels);
            return;
        }
        (void)realCompression;
        // The information part (header and colour table), then the bits.
        if (infoSize < h.Size) infoSize = h.Size;
        CByteReader info = m_oRecord.SubAt(infoStart, std::min<uint64_t>(infoSize, m_oRecord.Size() - infoStart));
        m_oRecord.SeekTo(std::min<uint64_t>(infoStart + infoSize, m_oRecord.Size()));
        uint64_t bitsSize = h.ImageSize;
        if (bitsSize == 0)
        {
            const uint64_t rows = static_cast<uint64_t>(height);
            const uint64_t stride =
                ((static_cast<uint64_t>(h.BitCount) * static_cast<uint32_t>(std::max(0, h.Width)) + 31) / 32) * 4;
            bitsSize = stride * rows;
        }
        bitsSize = std::min<uint64_t>(bitsSize, m_oRecord.CanRead());
        CByteReader bits = m_oRecord.Sub(bitsSize);
        if (!decode || info.IsEmpty()) return;
        DecodeDibBits(info.GetBuffer() + 4, info.Size() - 4, h.Size, bits.GetBuffer(), bits.Size(), pixels);
    }

    void CSvmFile::ReadBitmapExTail()
    {
        const uint32_t magic1 = m_oRecord.ReadU32();
        const uint32_t magic2 = m_oRecord.ReadU32();
        if (magic1 != 0x25091962 || magic2 != 0xACB20201) return;
        const uint8_t kind = m_oRecord.ReadU8();
        if (kind == 1)
        {
            TSvmColor c;
            m_oRecord >> c;
        }
        else if (kind == 2)
        {
            CDibPixels mask;
            int32_t w, h;
            ReadBitmap(mask, w, h, false);
        }
    }

    void CSvmFile::DrawBitmap(const CDibPixels& pixels, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        if (!m_pOutput || pixels.Empty()) return;
        double x1, y1, x2, y2;
        MapPoint(x, y, x1, y1);
        MapPoint(Add(x, w), Add(y, h), x2, y2);
        m_pOutput->DrawImageBuffer(x1, y1, x2 - x1, y2 - y1, pixels.Data.get(), pixels.Width, pixels.Height);
    }

    void CSvmFile::BitmapAction(bool ex)
    {
        CDibPixels pixels;
        int32_t w, h;
        ReadBitmap(pixels, w, h, m_pOutput != nullptr);
        if (ex) ReadBitmapExTail();
        if (!m_pOutput)
        {
            if (w > m_oPicture.Right - m_oPicture.Left && h > m_oPicture.Bottom - m_oPicture.Top)
            {
                m_oPicture.Right = m_oPicture.Left + w;
                m_oPicture.Bottom = m_oPicture.Top + h;
            }
            return;
        }
        DrawBitmap(pixels, m_oOrigin.X, m_oOrigin.Y, static_cast<int32_t>(pixels.Width),
                   static_cast<int32_t>(pixels.Height));
        StateChanged();
    }

    void CSvmFile::ScaledBitmapAction(bool ex)
    {
        CDibPixels pixels;
        int32_t w, h;
        ReadBitmap(pixels, w, h, m_pOutput != nullptr);
        if (ex) ReadBitmapExTail();
        TPointL p, s;
        m_oRecord >> p >> s;
        DrawBitmap(pixels, Add(p.X, m_oOrigin.X), Add(p.Y, m_oOrigin.Y), s.X, s.Y);
    }

    void CSvmFile::Read_Bmp() { BitmapAction(false); }
    void CSvmFile::Read_BmpEx() { BitmapAction(true); }
    void CSvmFile::Read_BmpScale() { ScaledBitmapAction(false); }
    void CSvmFile::Read_BmpExScale() { ScaledBitmapAction(true); }

}  // namespace MetaFile
