#pragma once
// The EMF player: the record loop and the record handlers.
#include <cstdint>
#include <memory>

#include "graphics/metafile/EmfState.h"
#include "graphics/metafile/MetaFileBase.h"
#include "graphics/metafile/MetaFilePath.h"

namespace MetaFile
{

    // The name of an EMF record type ("Unknown" outside the table).
    const char* EmfRecordName(uint32_t type);

    struct TEmfHeader
    {
        TRectL oBounds;
        TRectL oFrame;
        uint32_t ulSignature = 0;
        uint32_t ulVersion = 0;
        uint32_t ulSize = 0;
        uint32_t ulRecords = 0;
        uint16_t ushObjects = 0;
        uint16_t ushReserved = 0;
        uint32_t ulDescription = 0;
        uint32_t ulOffsetDescription = 0;
        uint32_t ulPalEntries = 0;
        TSizeL oDevice;
        TSizeL oMillimeters;
    };

    class CEmfFile : public IMetaFileBase
    {
    public:
        CEmfFile();
        ~CEmfFile() override;

        void PlayMetaFile() override;
        void ForgetPicture() override
        {
            m_oHeader = TEmfHeader();
            m_oBounds = TRectL{0, 0, 1024, 1024};
            m_oPicture = TRectL{0, 0, 0, 0};
        }
        void ClearFile() override;
        TRectL* GetBounds() override { return &m_oBounds; }
        double GetPixelHeight() override { return m_pDC ? m_pDC->m_dPixelHeight : 1.0; }
        double GetPixelWidth() override { return m_pDC ? m_pDC->m_dPixelWidth : 1.0; }
        int GetTextColor() override { return m_pDC ? m_pDC->m_oTextColor.Packed() : 0; }
        IFont* GetFont() override;
        IBrush* GetBrush() override;
        IPen* GetPen() override;
        unsigned int GetTextAlign() override { return m_pDC ? m_pDC->m_ulTextAlign : 0; }
        unsigned int GetBgMode() override { return m_pDC ? m_pDC->m_ulBgMode : 1; }
        int GetBgColor() override { return m_pDC ? m_pDC->m_oBgColor.Packed() : 0; }
        unsigned int GetFillMode() override { return m_pDC ? m_pDC->m_ulFillMode : 2; }
        TPointD GetCurPos() override;
        TXForm* GetInverseTransform() override;
        TXForm* GetTransform(int graphicsMode = 2) override;
        unsigned int GetMiterLimit() override { return m_pDC ? m_pDC->m_ulMiterLimit : 0; }
        unsigned int GetRop2Mode() override { return m_pDC ? m_pDC->m_ulRop2Mode : 13; }
        IClip* GetClip() override;
        int GetCharSpace() override { return 0; }
        bool IsWindowFlippedY() override { return m_pDC && m_pDC->m_oWindowExt.Y < 0; }
        bool IsWindowFlippedX() override { return m_pDC && m_pDC->m_oWindowExt.X < 0; }

        const TRectL& GetPictureBounds() const { return m_oPicture; }
        const TEmfHeader& GetHeader() const { return m_oHeader; }
        CEmfDC* GetDC() const { return m_pDC; }
        CEmfPlayer& GetPlayer() { return m_oPlayer; }
        CEmfPath* GetPath() const { return m_pPath.get(); }

        // Path routing: into the recorded path, else to the device.
        void MoveTo(int32_t x, int32_t y);
        void LineTo(int32_t x, int32_t y);
        void CurveTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xe, int32_t ye);
        void ArcTo(int32_t l, int32_t t, int32_t r, int32_t b, double start, double sweep);
        void ClosePath();

        // Text output.
        void OutputText(const std::wstring& text, uint32_t count, int32_t x, int32_t y, const double* advances,
                        int graphicsMode);
        void OutputTextA(const TEmfEmrText& text, int graphicsMode);
        void OutputTextW(const TEmfEmrText& text, int graphicsMode);

    private:
        // Record handlers, named in EmfRecords.def.
        void Read_Header();
        void Read_PolyBezier();
        void Read_Polygon();
        void Read_Polyline();
        void Read_PolyBezierTo();
        void Read_PolylineTo();
        void Read_PolyPolyline();
        void Read_PolyPolygon();
        void Read_SetWindowExtEx();
        void Read_SetWindowOrgEx();
        void Read_SetViewportExtEx();
        void Read_SetViewportOrgEx();
        void Read_Skip();
        void Read_Eof();
        void Read_SetPixelV();
        void Read_SetMapMode();
        void Read_SetBkMode();
        void Read_SetPolyFillMode();
        void Read_SetRop2();
        void Read_SetStretchBltMode();
        void Read_SetTextAlign();
        void Read_SetTextColor();
        void Read_SetBkColor();
        void Read_MoveToEx();
        void Read_SetMetaRgn();
        void Read_ExcludeClipRect();
        void Read_IntersectClipRect();
        void Read_SaveDC();
        void Read_RestoreDC();
        void Read_SetWorldTransform();
        void Read_ModifyWorldTransform();
        void Read_SelectObject();
        void Read_CreatePen();
        void Read_CreateBrushIndirect();
        void Read_DeleteObject();
        void Read_AngleArc();
        void Read_Ellipse();
        void Read_Rectangle();
        void Read_RoundRect();
        void Read_Arc();
        void Read_Chord();
        void Read_Pie();
        void Read_SelectPalette();
        void Read_CreatePalette();
        void Read_LineTo();
        void Read_ArcTo();
        void Read_PolyDraw();
        void Read_SetArcDirection();
        void Read_SetMiterLimit();
        void Read_BeginPath();
        void Read_CloseFigure();
        void Read_FillPath();
        void Read_StrokeAndFillPath();
        void Read_StrokePath();
        void Read_SelectClipPath();
        void Read_AbortPath();
        void Read_ExtSelectClipRgn();
        void Read_BitBlt();
        void Read_StretchBlt();
        void Read_SetDiBitsToDevice();
        void Read_StretchDiBits();
        void Read_ExtCreateFontIndirectW();
        void Read_ExtTextOutA();
        void Read_ExtTextOutW();
        void Read_PolyBezier16();
        void Read_Polygon16();
        void Read_Polyline16();
        void Read_PolyBezierTo16();
        void Read_PolylineTo16();
        void Read_PolyPolyline16();
        void Read_PolyPolygon16();
        void Read_PolyDraw16();
        void Read_CreateDibPatternBrushPt();
        void Read_ExtCreatePen();
        void Read_PolyTextOutA();
        void Read_PolyTextOutW();
        void Read_SmallTextOut();
        void Read_AlphaBlend();
        using Handler = void (CEmfFile::*)();
        static Handler HandlerOf(uint32_t type);

        // Sends one path command into the recorded path (a refusal sets the
        // error flag and answers false), else to the device.
        template<class ToPath, class ToDevice>
        bool RoutePath(ToPath toPath, ToDevice toDevice);
        // Draws the shape just routed to the device (type 1 stroke, 3 fill
        // and stroke); nothing while a path is recorded.
        void FinishShape(int type = 3);
        template<class T>
        void ReadStateValue(T CEmfDC::*field);
        // Reads an object index, then the object into the object table.
        template<class T>
        void ReadObject();
        void ReadPointRecord(void (CEmfDC::*set)(const TPointL&));
        void CloseFigure();
        void DrawArcRecord(int kind);
        template<class P>
        void ReadPolyBezier();
        template<class P>
        void ReadPolygon(bool close);
        template<class P>
        void ReadPolyBezierTo();
        template<class P>
        void ReadPolylineTo();
        template<class P>
        void ReadPolyPoly(bool polygon);
        template<class P>
        void ReadPolyDraw();
        void DrawPathRecord(bool stroke, bool fill, bool needDevice);
        void DrawBitmapRecord(const TRectL& dest, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits, uint32_t cbBits,
                              uint32_t fixedSize, uint32_t rop, bool applyRop, bool keepAlpha, int alphaFormat,
                              int constantAlpha, const TRectL& source = TRectL{});
        bool LocateBitmap(uint32_t offBmi, uint32_t cbBmi, uint32_t offBits, uint32_t cbBits, uint32_t fixedSize,
                          CByteReader& header, CByteReader& bits);
        void DrawPixel(int32_t x, int32_t y, double w, double h, uint8_t b, uint8_t g, uint8_t r, uint8_t a);
        TRectD LogicalPictureBounds() const;
        void ReadEmrTextRecord(bool wide);
        void ReadPolyTextRecord(bool wide);

        TEmfHeader m_oHeader;
        TRectL m_oBounds{0, 0, 1024, 1024};
        TRectL m_oPicture{0, 0, 0, 0};
        uint32_t m_ulRecordSize = 0;
        uint32_t m_ulRecordType = 0;
        CByteReader m_oRecord;  // the current record, offsets from its type field
        CEmfDC* m_pDC = nullptr;
        CEmfPlayer m_oPlayer;
        std::unique_ptr<CEmfPath> m_pPath;
        TXForm m_oTransform;
    };

}  // namespace MetaFile
