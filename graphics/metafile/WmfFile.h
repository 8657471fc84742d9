#pragma once
// The WMF player: device context, object table, the record loop and the
// record handlers. Played without an output device it collects the box of
// the points the records touch (the bounds of a file without placeable
// header).
#include <cstdint>
#include <vector>

#include "graphics/metafile/MetaFileBase.h"
#include "graphics/metafile/MetaFileClip.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/metafile/MetaFilePlayer.h"

namespace MetaFile
{

    const char* WmfRecordName(uint16_t function);

    class CWmfDC
    {
    public:
        CWmfDC();
        CWmfDC(const CWmfDC&) = delete;
        CWmfDC& operator=(const CWmfDC&) = delete;
        // A copy for SaveDC (selected objects shared; the default brush and
        // pen become the copy's own).
        CWmfDC* Copy() const;

        void SetMapMode(uint16_t mode);
        void SetWindowOrigin(int32_t x, int32_t y);
        void SetWindowExtents(int32_t x, int32_t y);
        void SetViewportOrigin(int32_t x, int32_t y);
        void SetViewportExtents(int32_t x, int32_t y);
        void UpdatePixelMetrics();
        void UpdateTransforms();
        // Clears every selection that holds the object.
        void Unselect(const CWmfObjectBase* object);

        CWmfBrush m_oDefaultBrush;
        CWmfPen m_oDefaultPen;
        CWmfBrush* m_pBrush;
        CWmfPen* m_pPen;
        CWmfPalette* m_pPalette = nullptr;
        CWmfFont* m_pFont = nullptr;
        CWmfRegion* m_pRegion = nullptr;
        uint16_t m_ushMapMode = 1;
        double m_dPixelWidth = 1.0;
        double m_dPixelHeight = 1.0;
        TPointL m_oWindowOrigin;
        TPointL m_oWindowExt{1, 1};
        TPointL m_oViewportOrigin;
        TPointL m_oViewportExt{1, 1};
        TColor m_oTextColor;
        TColor m_oBgColor{255, 255, 255, 0};
        TPointS m_oCurPos;
        uint16_t m_ushBgMode = 2;
        uint16_t m_ushLayout = 0;
        uint16_t m_ushFillMode = 1;
        uint16_t m_ushRop2Mode = 13;
        uint16_t m_ushStretchMode = 3;
        uint16_t m_ushTextAlign = 0;
        uint16_t m_ushCharExtra = 0;
        TXForm m_oTransform;      // first transform (identity)
        TXForm m_oFullTransform;  // second
        TXForm m_oPageTransform;  // third
        CWmfClip m_oClip;
    };

    class CWmfFile;

    class CWmfPlayer : public CMetaFilePlayer<CWmfDC, CWmfObjectBase, uint16_t>
    {
    public:
        explicit CWmfPlayer(CWmfFile* file);

        void Clear();
        using CMetaFilePlayer::RestoreDC;
        using CMetaFilePlayer::SaveDC;
        // Stores the object under the lowest free index and answers the index.
        uint16_t RegisterObject(CWmfObjectBase* object);
        void SelectObject(uint16_t index);
        void SelectPalette(uint16_t index);
        void DeleteObject(uint16_t index);
        uint16_t GetNextIndex() const { return m_oIndexes.Next(); }
        const std::vector<uint16_t>& GetFreeIndexes() const { return m_oIndexes.Freed(); }

    private:
        CObjectIndexes m_oIndexes;
    };

    struct TWmfPlaceable
    {
        uint32_t Key = 0;
        uint16_t HWmf = 0;
        TWmfRect BoundingBox;
        uint16_t Inch = 0;
        uint32_t Reserved = 0;
        uint16_t Checksum = 0;
    };

    struct TWmfHeader
    {
        uint16_t Type = 0, HeaderSize = 0, Version = 0;
        uint32_t Size = 0;
        uint16_t NumberOfObjects = 0;
        uint32_t MaxRecord = 0;
        uint16_t NumberOfMembers = 0;
    };

    class CWmfFile : public IMetaFileBase
    {
    public:
        CWmfFile();
        ~CWmfFile() override;

        void PlayMetaFile() override;
        void ForgetPicture() override
        {
            m_oPlaceable = TWmfPlaceable();
            m_oHeader = TWmfHeader();
            m_oDeviceRect = m_oBounds = m_oScanned = TRectL{0, 0, 1024, 1024};
            m_oScanWindow = TRectL{};
            m_bScanWindow = false;
        }
        void ClearFile() override;
        TRectL* GetBounds() override;
        double GetPixelHeight() override { return m_pDC ? m_pDC->m_dPixelHeight : 1.0; }
        double GetPixelWidth() override { return m_pDC ? m_pDC->m_dPixelWidth : 1.0; }
        int GetTextColor() override { return m_pDC ? m_pDC->m_oTextColor.Packed() : 0; }
        IFont* GetFont() override { return m_pDC ? m_pDC->m_pFont : nullptr; }
        IBrush* GetBrush() override { return m_pDC ? m_pDC->m_pBrush : nullptr; }
        IPen* GetPen() override { return m_pDC ? m_pDC->m_pPen : nullptr; }
        unsigned int GetTextAlign() override { return m_pDC ? m_pDC->m_ushTextAlign : 0; }
        unsigned int GetBgMode() override { return m_pDC ? m_pDC->m_ushBgMode : 2; }
        int GetBgColor() override { return m_pDC ? m_pDC->m_oBgColor.Packed() : 0xFFFFFF; }
        unsigned int GetFillMode() override { return m_pDC ? m_pDC->m_ushFillMode : 1; }
        TPointD GetCurPos() override;
        TXForm* GetInverseTransform() override;
        TXForm* GetTransform(int graphicsMode = 2) override;
        unsigned int GetMiterLimit() override { return 0; }
        unsigned int GetRop2Mode() override { return m_pDC ? m_pDC->m_ushRop2Mode : 13; }
        IClip* GetClip() override { return m_pDC ? &m_pDC->m_oClip : nullptr; }
        int GetCharSpace() override { return m_pDC ? m_pDC->m_ushCharExtra : 0; }
        bool IsWindowFlippedY() override { return m_pDC && m_pDC->m_oWindowExt.Y < 0; }
        bool IsWindowFlippedX() override { return m_pDC && m_pDC->m_oWindowExt.X < 0; }

        // The picture rectangle: the placeable box, or the scanned box where
        // it is degenerate, with 1024 units for a side still degenerate.
        TRectL GetPictureBounds() const;
        // The same in millimetres for a placeable file, logical units otherwise.
        TRectD GetPictureBoundsScaled() const;
        bool IsPlaceable() const { return m_oPlaceable.Key == 0x9AC6CDD7; }
        CWmfDC* GetDC() const { return m_pDC; }
        CWmfPlayer& GetPlayer() { return m_oPlayer; }

        void MoveTo(int16_t x, int16_t y);
        void LineTo(int16_t x, int16_t y);
        void AddBoundsPoint(int32_t x, int32_t y);
        void OutputText(const std::vector<uint8_t>& bytes, int16_t x, int16_t y, const std::vector<int16_t>* spacing);
        // The source rectangle (sx, sy, sw, sh) picks part of the bitmap.
        void DrawBitmap(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t colorUsage, uint32_t rop, int16_t sx = 0,
                        int16_t sy = 0, int16_t sw = 0, int16_t sh = 0);

    private:
        // Record handlers, named in WmfRecords.def.
        void Read_Eof();
        void Read_SaveDC();
        void Read_RestoreDC();
        void Read_SkipRegion();
        void Read_Skip();
        void Read_StateOnly();
        void Read_CreatePalette();
        void Read_SetBkMode();
        void Read_SetMapMode();
        void Read_SetRop2();
        void Read_SetPolyFillMode();
        void Read_SetStretchBltMode();
        void Read_SetTextCharExtra();
        void Read_SelectClipRegion();
        void Read_SelectObject();
        void Read_SetTextAlign();
        void Read_DibCreatePatternBrush();
        void Read_SetLayout();
        void Read_DeleteObject();
        void Read_CreatePatternBrush();
        void Read_SetBkColor();
        void Read_SetTextColor();
        void Read_SetWindowOrg();
        void Read_SetWindowExt();
        void Read_SetViewportOrg();
        void Read_SetViewportExt();
        void Read_OffsetWindowOrg();
        void Read_OffsetViewportOrg();
        void Read_LineTo();
        void Read_MoveTo();
        void Read_SelectPalette();
        void Read_CreatePenIndirect();
        void Read_CreateFontIndirect();
        void Read_CreateBrushIndirect();
        void Read_Polygon();
        void Read_Polyline();
        void Read_ScaleWindowExt();
        void Read_ScaleViewportExt();
        void Read_ExcludeClipRect();
        void Read_IntersectClipRect();
        void Read_Ellipse();
        void Read_Rectangle();
        void Read_SetPixel();
        void Read_TextOut();
        void Read_PolyPolygon();
        void Read_RoundRect();
        void Read_PatBlt();
        void Read_CreateRegion();
        void Read_Arc();
        void Read_Pie();
        void Read_Chord();
        void Read_BitBlt();
        void Read_DibBitBlt();
        void Read_ExtTextOut();
        void Read_StretchBlt();
        void Read_DibStretchBlt();
        void Read_SetDibToDev();
        void Read_StretchDib();
        void ReadHeaders();
        // Reads a value of the device context from the record, then tells
        // the device.
        template<class T>
        void ReadStateValue(T CWmfDC::*field);
        // Reads an object from the record into the object table.
        template<class T>
        void ReadObject();
        void ScaleExtentRecord(TPointL CWmfDC::*extent, void (CWmfDC::*set)(int32_t, int32_t));
        // count points (at least one) as one figure: a move, then lines.
        void ReadFigure(uint64_t count);
        void ArcTo(int16_t l, int16_t t, int16_t r, int16_t b, double start, double sweep);
        void ClosePath();
        void DrawShape(int type);
        void ArcRecord(int kind);
        void Polyline(bool polygon);
        void BitBltRecord(bool stretch);
        void StateChanged();

        TWmfPlaceable m_oPlaceable;
        TWmfHeader m_oHeader;
        uint32_t m_ulRecordSize = 0;
        uint64_t m_ulRecordStart = 0;
        CByteReader m_oRecord;
        TRectL m_oDeviceRect{0, 0, 1024, 1024};
        TRectL m_oBounds{0, 0, 1024, 1024};
        CWmfPlayer m_oPlayer;
        CWmfDC* m_pDC = nullptr;
        TRectL m_oScanned{0, 0, 1024, 1024};
        bool m_bFirstPoint = false;
        // The window a file without placeable header sets during the silent
        // pass: its first extent and the origin at that moment.
        TRectL m_oScanWindow{};
        bool m_bScanWindow = false;
        TXForm m_oTransformResult;
    };

}  // namespace MetaFile
