#pragma once
// The StarView metafile player ("VCLMTF"): device context, object table, the
// action loop and the action handlers.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/metafile/MetaFileBase.h"
#include "graphics/metafile/MetaFileDib.h"
#include "graphics/metafile/MetaFileObjects.h"
#include "graphics/metafile/MetaFilePlayer.h"

namespace MetaFile
{

    const char* SvmActionName(uint16_t type);

    // Points per logical unit of a StarView map unit (0 when the unit has none).
    double SvmUnitScale(uint16_t unit);

    class CSvmDC
    {
    public:
        // Sets the map mode and its unit scale; with apply the scale comes in force.
        void SetMapMode(const TSvmMapMode& mode, bool apply);
        // Clears every selection that holds the object.
        void Unselect(const CSvmObjectBase* object);

        double m_dPixelWidth = 1.0;
        double m_dPixelHeight = 1.0;
        double m_dScaleX = 1.0;  // the unit scale in force
        double m_dScaleY = 1.0;
        double m_dUnitScale = 1.0;
        TSvmMapMode m_oMapMode;
        CSvmBrush* m_pBrush = nullptr;
        CSvmPen* m_pPen = nullptr;
        CSvmFont* m_pFont = nullptr;
        TXForm m_oTransform;
        TXForm m_oTransform2;
        TColor m_oTextColor;
        TColor m_oTextFillColor;
        TColor m_oBgColor;
        int32_t m_nTextAlign = 0;
        int32_t m_nBgMode = 1;
        int32_t m_nMiterLimit = 0;
        int32_t m_nFillMode = 2;
        int32_t m_nRasterOp = 13;
        TPointL m_oCurPos;
    };

    class CSvmFile;

    class CSvmPlayer : public CMetaFilePlayer<CSvmDC, CSvmObjectBase, uint16_t>
    {
    public:
        explicit CSvmPlayer(CSvmFile* file);
        virtual ~CSvmPlayer();

        void Clear();
        // Stores the object under the lowest free index and selects it.
        void RegisterObject(CSvmObjectBase* object);
        void SelectObject(uint16_t index);
        // The object of that kind with the highest index, or none.
        CSvmObjectBase* FindLastObject(int kind) const;

        uint32_t m_ulPushFlags = 0;
        uint32_t m_ulRasterOp = 0;

    private:
        void InitStockObjects();

        CObjectIndexes m_oIndexes;
    };

    class CSvmFile : public IMetaFileBase
    {
    public:
        CSvmFile();
        ~CSvmFile() override;

        void PlayMetaFile() override;
        void ForgetPicture() override
        {
            m_oHeader = TSvmHeader();
            m_oPicture = TRectL{0, 0, 1024, 1024};
            m_oBoundsResult = TRectL{0, 0, 1024, 1024};
            m_oHeaderRect = TRectL{0, 0, 1024, 1024};
        }
        void ClearFile() override;
        TRectL* GetBounds() override;
        double GetPixelHeight() override { return m_pDC ? m_pDC->m_dPixelHeight : 1.0; }
        double GetPixelWidth() override { return m_pDC ? m_pDC->m_dPixelWidth : 1.0; }
        int GetTextColor() override { return m_pDC ? m_pDC->m_oTextColor.Packed() : 0; }
        IFont* GetFont() override { return m_pDC ? m_pDC->m_pFont : nullptr; }
        IBrush* GetBrush() override { return m_pDC ? m_pDC->m_pBrush : nullptr; }
        IPen* GetPen() override { return m_pDC ? m_pDC->m_pPen : nullptr; }
        unsigned int GetTextAlign() override { return m_pDC ? static_cast<unsigned int>(m_pDC->m_nTextAlign) : 0; }
        unsigned int GetBgMode() override { return m_pDC ? static_cast<unsigned int>(m_pDC->m_nBgMode) : 1; }
        int GetBgColor() override { return m_pDC ? m_pDC->m_oBgColor.Packed() : 0; }
        unsigned int GetFillMode() override { return m_pDC ? static_cast<unsigned int>(m_pDC->m_nFillMode) : 2; }
        TPointD GetCurPos() override;
        TXForm* GetInverseTransform() override;
        TXForm* GetTransform(int graphicsMode = 2) override;
        unsigned int GetMiterLimit() override { return m_pDC ? static_cast<unsigned int>(m_pDC->m_nMiterLimit) : 0; }
        unsigned int GetRop2Mode() override { return m_pDC ? static_cast<unsigned int>(m_pDC->m_nRasterOp) : 13; }
        IClip* GetClip() override { return nullptr; }
        int GetCharSpace() override { return 0; }
        bool IsWindowFlippedY() override { return false; }
        bool IsWindowFlippedX() override { return false; }

        const TRectL& GetPictureBounds() const { return m_oPicture; }
        const TSvmHeader& GetHeader() const { return m_oHeader; }
        CSvmDC* GetDC() const { return m_pDC; }
        CSvmPlayer& GetPlayer() { return m_oPlayer; }

        // Maps a point of the actions into the picture's coordinates.
        void MapPoint(int32_t x, int32_t y, double& ox, double& oy);
        void MoveTo(int32_t x, int32_t y);
        void LineTo(int32_t x, int32_t y);
        void OutputTextArray(const std::wstring& text, int32_t x, int32_t y, const std::vector<int32_t>* offsets);
        void OutputTextSpread(const std::wstring& text, const TSvmRect& rect);

    private:
        // Record handlers, named in SvmActions.def.
        void Read_Skip();
        void Read_Line();
        void Read_Rect();
        void Read_Polyline();
        void Read_Polygon();
        void Read_PolyPolygon();
        void Read_Text();
        void Read_TextArray();
        void Read_StretchText();
        void Read_TextRect();
        void Read_Bmp();
        void Read_BmpScale();
        void Read_BmpEx();
        void Read_BmpExScale();
        void Read_Gradient();
        void Read_RasterOp();
        void Read_IsectRectClipRegion();
        void Read_LineColor();
        void Read_FillColor();
        void Read_TextColor();
        void Read_TextFillColor();
        void Read_TextAlign();
        void Read_MapMode();
        void Read_Font();
        void Read_Push();
        void Read_Pop();
        void Read_Transparent();
        void Read_GradientEx();
        void Read_TextLanguage();
        void ReadHeaderAction();
        double MapScaleX() const;
        double MapScaleY() const;
        void ReadPolyPolygon(std::vector<std::vector<TPointL>>& polygons);
        // The points (at least one), shifted by (ox, oy), as one figure.
        void Figure(const std::vector<TPointL>& points, int32_t ox, int32_t oy);
        // From version 2 on, a text action repeats its text as UTF-16: that
        // text then replaces the 8-bit one.
        void ReadUnicodeText(std::wstring& text);
        void ApplyLineInfo(const TSvmLineInfo& info, bool polyline);
        void DrawPolygons(const std::vector<std::vector<TPointL>>& polygons, int type, bool origin);
        // Reads a bitmap; decodes it when decode is set. Answers the pixel size
        // of the bitmap (from its header) in width and height.
        void ReadBitmap(CDibPixels& pixels, int32_t& width, int32_t& height, bool decode);
        void ReadBitmapExTail();
        // A bitmap action at the origin, or one with its own place and size;
        // ex: with the tail of a bitmap-ex action.
        void BitmapAction(bool ex);
        void ScaledBitmapAction(bool ex);
        void DrawBitmap(const CDibPixels& pixels, int32_t x, int32_t y, int32_t w, int32_t h);
        void ApplyGradient(CSvmBrush* brush, const TSvmGradient& g);
        void StateChanged();
        std::wstring ReadString()
        {
            std::wstring s;
            m_oRecord.ReadSvmString(s, m_ushEncoding);
            return s;
        }

        TSvmHeader m_oHeader;
        bool m_bTakeRect = true;
        uint16_t m_ushVersion = 0;
        uint32_t m_ulLength = 0;
        uint16_t m_ushLastType = 0;
        uint16_t m_ushEncoding = 0;
        uint16_t m_ushLanguage = 0;
        TPointL m_oOrigin;
        CByteReader m_oRecord;
        CSvmDC* m_pDC = nullptr;
        CSvmPlayer m_oPlayer;
        TRectL m_oPicture{0, 0, 1024, 1024};
        TRectL m_oBoundsResult{0, 0, 1024, 1024};
        TRectL m_oHeaderRect{0, 0, 1024, 1024};
        double m_dHeaderUnit = 1.0;  // points per unit x scale of the header's map mode
        double m_dHeaderUnitY = 1.0;
        TXForm m_oTransformResult;
    };

}  // namespace MetaFile
