#pragma once
// The presentation writer's shape writer. Shape definitions draw their paths
// onto it as onto any renderer; it prints what is drawn as DrawingML path
// elements ("a:path" with "a:moveTo", "a:lnTo", "a:cubicBezTo", "a:close")
// in a 43200 by 43200 path space.
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/drawing/Matrix.h"
#include "graphics/renderer/NullRenderer.h"
#include "legacy/ppt/writer/TextBuffer.h"
#include "shapes/legacy/ShapeValues.h"

namespace Aggplus
{
    class CGraphicsPathSimpleConverter;
}

namespace PPT_FORMAT
{
    class CElement;
    class CTheme;

    class CShapeWriter : public CNullRenderer
    {
    public:
        CShapeWriter();
        ~CShapeWriter() override;
        CShapeWriter(const CShapeWriter&) = delete;
        CShapeWriter& operator=(const CShapeWriter&) = delete;

        // Makes an element the current one and empties every buffer; true
        // when an element is bound.
        bool BindElement(const std::shared_ptr<CElement>& element);
        // The preset a legacy shape type is written as, or empty text.
        static std::wstring FixedPresetName(int32_t legacyType);
        // Takes a stored DrawingML shape text apart into geometry, warped text
        // body and group texts (not read yet: logged, the texts stay).
        void ReadStoredShapeXml(const std::wstring& xml);
        // The "a:path" elements drawn so far.
        std::wstring GetPathList() const { return m_pathList.GetText(); }
        void SetBaseTransform(const Aggplus::CMatrix& m);

        int get_Type(int* type) override;
        int get_PenColor(int* color) override;
        int put_PenColor(const int& color) override;
        int get_PenAlpha(int* alpha) override;
        int put_PenAlpha(const int& alpha) override;
        int get_PenSize(double* size) override;
        int put_PenSize(const double& size) override;
        int get_PenDashStyle(unsigned char* style) override;
        int put_PenDashStyle(const unsigned char& style) override;
        int get_PenLineStartCap(unsigned char* cap) override;
        int put_PenLineStartCap(const unsigned char& cap) override;
        int get_PenLineEndCap(unsigned char* cap) override;
        int put_PenLineEndCap(const unsigned char& cap) override;
        int get_PenLineJoin(unsigned char* join) override;
        int put_PenLineJoin(const unsigned char& join) override;
        int get_PenDashOffset(double* offset) override;
        int put_PenDashOffset(const double& offset) override;
        int get_PenAlign(int* align) override;
        int put_PenAlign(const int& align) override;
        int get_PenMiterLimit(double* limit) override;
        int put_PenMiterLimit(const double& limit) override;
        int PenDashPattern(double* pattern, int count) override;
        int get_BrushType(int* type) override;
        int put_BrushType(const int& type) override;
        int get_BrushColor1(int* color) override;
        int put_BrushColor1(const int& color) override;
        int get_BrushAlpha1(int* alpha) override;
        int put_BrushAlpha1(const int& alpha) override;
        int get_BrushColor2(int* color) override;
        int put_BrushColor2(const int& color) override;
        int get_BrushAlpha2(int* alpha) override;
        int put_BrushAlpha2(const int& alpha) override;
        int get_BrushTexturePath(std::wstring* path) override;
        int put_BrushTexturePath(const std::wstring& path) override;
        int get_BrushTextureMode(int* mode) override;
        int put_BrushTextureMode(const int& mode) override;
        int get_BrushTextureAlpha(int* alpha) override;
        int put_BrushTextureAlpha(const int& alpha) override;
        int get_BrushLinearAngle(double* angle) override;
        int put_BrushLinearAngle(const double& angle) override;
        int BrushRect(const int& enabled, const double& x, const double& y, const double& w, const double& h) override;
        int get_FontName(std::wstring* name) override;
        int put_FontName(const std::wstring& name) override;
        int get_FontPath(std::wstring* path) override;
        int put_FontPath(const std::wstring& path) override;
        int get_FontSize(double* size) override;
        int put_FontSize(const double& size) override;
        int get_FontStyle(int* style) override;
        int put_FontStyle(const int& style) override;
        int get_FontStringGID(int* gid) override;
        int put_FontStringGID(const int& gid) override;
        int get_FontCharSpace(double* space) override;
        int put_FontCharSpace(const double& space) override;
        int CommandDrawTextCHAR(const int&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                            const double& h) override;
        int CommandDrawTextExCHAR(const int&, const int&, const double&, const double&, const double&,
                                  const double&) override
        {
            return 0;
        }
        int CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                              const double& x, const double& y, const double& w, const double& h) override;
        int BeginCommand(const unsigned int& type) override;
        int EndCommand(const unsigned int& type) override;
        int PathCommandMoveTo(const double& x, const double& y) override;
        int PathCommandLineTo(const double& x, const double& y) override;
        int PathCommandLinesTo(double* points, const int& count) override;
        int PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                               const double& y3) override;
        int PathCommandCurvesTo(double* points, const int& count) override;
        int PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                             const double& startAngle, const double& sweepAngle) override;
        int PathCommandClose() override;
        int PathCommandEnd() override;
        int DrawPath(const int& type) override;
        int PathCommandStart() override;
        int PathCommandGetCurrentPoint(double* x, double* y) override;
        int PathCommandTextCHAR(const int&, const double&, const double&, const double&, const double&) override
        {
            return 0;
        }
        int PathCommandText(const std::wstring& text, const double& x, const double& y, const double& w,
                            const double& h) override;
        int PathCommandTextExCHAR(const int&, const int&, const double&, const double&, const double&,
                                  const double&) override
        {
            return 0;
        }
        int PathCommandTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                              const double& x, const double& y, const double& w, const double& h) override;
        int DrawImageFromFile(const std::wstring&, const double&, const double&, const double&, const double&,
                              const unsigned char&) override
        {
            return 0;
        }
        int SetRectRotationTransform(const double& angle, const double& left, const double& top, const double& width,
                                     const double& height, int flags) override;
        int SetTransform(const double& m11, const double& m12, const double& m21, const double& m22, const double& dx,
                         const double& dy) override;
        int ResetTransform() override;
        int get_ClipMode(int* mode) override;
        int put_ClipMode(const int& mode) override;

        // Writer state (the writing operations read and set it).
        CTextBuffer ElementText;
        std::shared_ptr<CElement> Element;
        CTheme* Theme = nullptr;
        int32_t NextShapeId = 1000;
        uint8_t TextEffect = 0;
        uint8_t TextBox = 0;
        std::wstring StoredGeometry;
        std::wstring StoredWarpedBody;
        std::wstring StoredGroup;
        double Rotation = 0;

    private:
        void ApplyTransform(const Aggplus::CMatrix& m);
        void Print(const wchar_t* open, const wchar_t* close, std::initializer_list<std::pair<double, double>> points);
        bool Printing() const { return m_command == static_cast<int32_t>(c_nSimpleGraphicType); }

        CTextBuffer m_path;
        CTextBuffer m_pathList;
        Aggplus::CGraphicsPathSimpleConverter* m_converter = nullptr;
        Aggplus::CMatrix m_base;
        Aggplus::CMatrix m_transform;
        Aggplus::CMatrix m_full;
        int32_t m_command = -1;
        ODRAW::CPen m_pen;
        ODRAW::CBrush m_brush;
        ODRAW::CFont m_font;
        int32_t m_clipMode = 0;
        bool m_glyphIndices = false;
    };
}
