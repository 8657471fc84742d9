#include "legacy/ppt/shapes/ShapeWriter.h"

#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "legacy/ppt/model/Element.h"
#include "platform/bedrock/Log.h"

namespace PPT_FORMAT
{
    namespace
    {
        ODRAW::CColor FromLong(int c)
        {
            return ODRAW::CColor(static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                                 static_cast<uint8_t>((c >> 16) & 0xFF));
        }
    }

    CShapeWriter::CShapeWriter() : m_converter(new Aggplus::CGraphicsPathSimpleConverter())
    {
        // What the converter reduces (arcs, point lists) comes back here as
        // simple segments, so every drawn command reaches the path text.
        m_converter->SetRenderer(this);
    }

    CShapeWriter::~CShapeWriter()
    {
        delete m_converter;  // gives back its reference to this writer first
    }

    bool CShapeWriter::BindElement(const std::shared_ptr<CElement>& element)
    {
        Element = element;
        m_converter->PathCommandEnd();
        TextEffect = TextBox = 0;
        StoredGeometry.clear();
        StoredWarpedBody.clear();
        StoredGroup.clear();
        ElementText.Clear();
        m_path.Clear();
        m_pathList.Clear();
        return Element != nullptr;
    }

    std::wstring CShapeWriter::FixedPresetName(int32_t t)
    {
        switch (t)
        {
            case 1:
            case 202: return L"rect";
            case 3: return L"ellipse";
            case 20: return L"line";
            case 66: return L"leftArrow";
            case 189: return L"actionButtonBlank";
            case 190: return L"actionButtonHome";
            case 191: return L"actionButtonHelp";
            case 192: return L"actionButtonInformation";
            case 193: return L"actionButtonForwardNext";
            case 194: return L"actionButtonBackPrevious";
            case 195: return L"actionButtonEnd";
            case 196: return L"actionButtonBeginning";
            case 197: return L"actionButtonReturn";
            case 198: return L"actionButtonDocument";
            case 199: return L"actionButtonSound";
            case 200: return L"actionButtonMovie";
            default: return std::wstring();
        }
    }

    void CShapeWriter::ReadStoredShapeXml(const std::wstring&)
    {
        NSLog::Warning("stored DrawingML shape text: the shape tree model is not built yet; the text is not used");
    }

    void CShapeWriter::SetBaseTransform(const Aggplus::CMatrix& m)
    {
        m_base = m;
        ApplyTransform(m_transform);
    }

    int CShapeWriter::get_Type(int* type)
    {
        if (type) *type = 5;
        return 0;
    }

    // Pen, brush and font state.
    int CShapeWriter::get_PenColor(int* c) { return c ? (*c = m_pen.Color.GetLONG(), 0) : 0; }
    int CShapeWriter::put_PenColor(const int& c)
    {
        const uint8_t a = m_pen.Color.A;
        m_pen.Color = FromLong(c);
        m_pen.Color.A = a;
        return 0;
    }
    int CShapeWriter::get_PenAlpha(int* a) { return a ? (*a = m_pen.Alpha, 0) : 0; }
    int CShapeWriter::put_PenAlpha(const int& a)
    {
        m_pen.Alpha = a;
        return 0;
    }
    int CShapeWriter::get_PenSize(double* s) { return s ? (*s = m_pen.Size, 0) : 0; }
    int CShapeWriter::put_PenSize(const double& s)
    {
        m_pen.Size = ODRAW::ToInt32Clamped(s);
        return 0;
    }
    int CShapeWriter::get_PenDashStyle(unsigned char* s) { return s ? (*s = m_pen.DashStyle, 0) : 0; }
    int CShapeWriter::put_PenDashStyle(const unsigned char& s)
    {
        m_pen.DashStyle = s;
        return 0;
    }
    int CShapeWriter::get_PenLineStartCap(unsigned char* c) { return c ? (*c = m_pen.LineStartCap, 0) : 0; }
    int CShapeWriter::put_PenLineStartCap(const unsigned char& c)
    {
        m_pen.LineStartCap = c;
        return 0;
    }
    int CShapeWriter::get_PenLineEndCap(unsigned char* c) { return c ? (*c = m_pen.LineEndCap, 0) : 0; }
    int CShapeWriter::put_PenLineEndCap(const unsigned char& c)
    {
        m_pen.LineEndCap = c;
        return 0;
    }
    int CShapeWriter::get_PenLineJoin(unsigned char* j) { return j ? (*j = m_pen.LineJoin, 0) : 0; }
    int CShapeWriter::put_PenLineJoin(const unsigned char& j)
    {
        m_pen.LineJoin = j;
        return 0;
    }
    int CShapeWriter::get_PenDashOffset(double* o) { return o ? (*o = m_pen.DashOffset, 0) : 0; }
    int CShapeWriter::put_PenDashOffset(const double& o)
    {
        m_pen.DashOffset = o;
        return 0;
    }
    int CShapeWriter::get_PenAlign(int* a) { return a ? (*a = m_pen.Align, 0) : 0; }
    int CShapeWriter::put_PenAlign(const int& a)
    {
        m_pen.Align = a;
        return 0;
    }
    int CShapeWriter::get_PenMiterLimit(double* l) { return l ? (*l = m_pen.MiterLimit, 0) : 0; }
    int CShapeWriter::put_PenMiterLimit(const double& l)
    {
        m_pen.MiterLimit = l;
        return 0;
    }
    int CShapeWriter::PenDashPattern(double* pattern, int count)
    {
        if (pattern == nullptr) return 0;
        m_pen.SetDashPattern(pattern, count);
        return 0;
    }
    int CShapeWriter::get_BrushType(int* t) { return t ? (*t = m_brush.Type, 0) : 0; }
    int CShapeWriter::put_BrushType(const int& t)
    {
        m_brush.Type = t;
        return 0;
    }
    int CShapeWriter::get_BrushColor1(int* c) { return c ? (*c = m_brush.Color1.GetLONG(), 0) : 0; }
    int CShapeWriter::put_BrushColor1(const int& c)
    {
        m_brush.Color1 = FromLong(c);
        return 0;
    }
    int CShapeWriter::get_BrushAlpha1(int* a) { return a ? (*a = m_brush.Alpha1, 0) : 0; }
    int CShapeWriter::put_BrushAlpha1(const int& a)
    {
        m_brush.Alpha1 = a;
        return 0;
    }
    int CShapeWriter::get_BrushColor2(int* c) { return c ? (*c = m_brush.Color2.GetLONG(), 0) : 0; }
    int CShapeWriter::put_BrushColor2(const int& c)
    {
        m_brush.Color2 = FromLong(c);
        return 0;
    }
    int CShapeWriter::get_BrushAlpha2(int* a) { return a ? (*a = m_brush.Alpha2, 0) : 0; }
    int CShapeWriter::put_BrushAlpha2(const int& a)
    {
        m_brush.Alpha2 = a;
        return 0;
    }
    int CShapeWriter::get_BrushTexturePath(std::wstring* p) { return p ? (*p = m_brush.TexturePath, 0) : 0; }
    int CShapeWriter::put_BrushTexturePath(const std::wstring& p)
    {
        m_brush.TexturePath = p;
        return 0;
    }
    int CShapeWriter::get_BrushTextureMode(int* m) { return m ? (*m = m_brush.TextureMode, 0) : 0; }
    int CShapeWriter::put_BrushTextureMode(const int& m)
    {
        m_brush.TextureMode = m;
        return 0;
    }
    int CShapeWriter::get_BrushTextureAlpha(int* a) { return a ? (*a = m_brush.TextureAlpha, 0) : 0; }
    int CShapeWriter::put_BrushTextureAlpha(const int& a)
    {
        m_brush.TextureAlpha = a;
        return 0;
    }
    int CShapeWriter::get_BrushLinearAngle(double* a) { return a ? (*a = m_brush.LinearAngle, 0) : 0; }
    int CShapeWriter::put_BrushLinearAngle(const double& a)
    {
        m_brush.LinearAngle = a;
        return 0;
    }
    int CShapeWriter::BrushRect(const int& enabled, const double& x, const double& y, const double& w, const double& h)
    {
        m_brush.Rectable = enabled != 0;
        m_brush.RectX = ODRAW::ToInt32Clamped(x);
        m_brush.RectY = ODRAW::ToInt32Clamped(y);
        m_brush.RectWidth = ODRAW::ToInt32Clamped(w);
        m_brush.RectHeight = ODRAW::ToInt32Clamped(h);
        return 0;
    }
    int CShapeWriter::get_FontName(std::wstring* n) { return n ? (*n = m_font.Name, 0) : 0; }
    int CShapeWriter::put_FontName(const std::wstring& n)
    {
        m_font.Name = n;
        return 0;
    }
    int CShapeWriter::get_FontPath(std::wstring* p) { return p ? (*p = m_font.Path, 0) : 0; }
    int CShapeWriter::put_FontPath(const std::wstring& p)
    {
        m_font.Path = p;
        return 0;
    }
    int CShapeWriter::get_FontSize(double* s) { return s ? (*s = m_font.Size, 0) : 0; }
    int CShapeWriter::put_FontSize(const double& s)
    {
        m_font.Size = s;
        return 0;
    }
    int CShapeWriter::get_FontStyle(int* s) { return s ? (*s = m_font.GetStyle(), 0) : 0; }
    int CShapeWriter::put_FontStyle(const int& s)
    {
        m_font.Bold = (s & 1) != 0;
        m_font.Italic = (s & 2) != 0;
        m_font.Underline = (s & 4) != 0;
        m_font.Strikeout = (s & 128) != 0;
        return 0;
    }
    int CShapeWriter::get_FontStringGID(int* g) { return g ? (*g = m_font.StringGID ? 1 : 0, 0) : 0; }
    int CShapeWriter::put_FontStringGID(const int& g)
    {
        m_font.StringGID = g != 0;
        return 0;
    }
    int CShapeWriter::get_FontCharSpace(double* s) { return s ? (*s = m_font.CharSpace, 0) : 0; }
    int CShapeWriter::put_FontCharSpace(const double& s)
    {
        m_font.CharSpace = s;
        return 0;
    }
    int CShapeWriter::get_ClipMode(int* m) { return m ? (*m = m_clipMode, 0) : 0; }
    int CShapeWriter::put_ClipMode(const int& m)
    {
        m_clipMode = m;
        return 0;
    }

    int CShapeWriter::CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                                      const double& h)
    {
        PathCommandEnd();
        BeginCommand(c_nPathType);
        PathCommandText(text, x, y, w, h);
        DrawPath(c_nWindingFillMode);
        EndCommand(c_nPathType);
        PathCommandEnd();
        return 0;
    }

    int CShapeWriter::CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                                        const double& x, const double& y, const double& w, const double& h)
    {
        PathCommandEnd();
        BeginCommand(c_nPathType);
        PathCommandTextEx(text, gids, count, x, y, w, h);
        DrawPath(c_nWindingFillMode);
        EndCommand(c_nPathType);
        PathCommandEnd();
        return 0;
    }

    int CShapeWriter::PathCommandText(const std::wstring&, const double&, const double&, const double&, const double&)
    {
        // Text outlines need the font services of the drawing library, which
        // this writer does not load.
        NSLog::Debug("shape writer: text outlines are not drawn");
        return 0;
    }

    int CShapeWriter::PathCommandTextEx(const std::wstring& text, const unsigned int*, const unsigned int,
                                        const double& x, const double& y, const double& w, const double& h)
    {
        const bool saved = m_glyphIndices;
        m_glyphIndices = false;
        PathCommandText(text, x, y, w, h);
        m_glyphIndices = saved;
        return 0;
    }

    int CShapeWriter::BeginCommand(const unsigned int& type)
    {
        if (type == c_nPathType) m_converter->PathCommandEnd();
        m_command = static_cast<int32_t>(type);
        return 0;
    }

    int CShapeWriter::EndCommand(const unsigned int&)
    {
        m_command = -1;
        return 0;
    }

    void CShapeWriter::Print(const wchar_t* open, const wchar_t* close,
                             std::initializer_list<std::pair<double, double>> points)
    {
        m_path.WriteString(open);
        for (auto [x, y] : points)
        {
            m_full.TransformPoint(x, y);
            m_path.WriteString(L"<a:pt x=\"");
            m_path.WriteString(ODRAW::DecimalText(ODRAW::ToInt32Clamped(x)));
            m_path.WriteString(L"\" y=\"");
            m_path.WriteString(ODRAW::DecimalText(ODRAW::ToInt32Clamped(y)));
            m_path.WriteString(L"\"/>");
        }
        m_path.WriteString(close);
    }

    int CShapeWriter::PathCommandMoveTo(const double& x, const double& y)
    {
        if (!Printing()) return m_converter->PathCommandMoveTo(x, y) ? 0 : 0;
        Print(L"<a:moveTo>", L"</a:moveTo>", {{x, y}});
        return 0;
    }

    int CShapeWriter::PathCommandLineTo(const double& x, const double& y)
    {
        if (!Printing()) return m_converter->PathCommandLineTo(x, y) ? 0 : 0;
        Print(L"<a:lnTo>", L"</a:lnTo>", {{x, y}});
        return 0;
    }

    int CShapeWriter::PathCommandLinesTo(double* points, const int& count)
    {
        m_converter->PathCommandLinesTo(points, count);
        return 0;
    }

    int CShapeWriter::PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2,
                                         const double& x3, const double& y3)
    {
        if (!Printing()) return m_converter->PathCommandCurveTo(x1, y1, x2, y2, x3, y3) ? 0 : 0;
        Print(L"<a:cubicBezTo>", L"</a:cubicBezTo>", {{x1, y1}, {x2, y2}, {x3, y3}});
        return 0;
    }

    int CShapeWriter::PathCommandCurvesTo(double* points, const int& count)
    {
        m_converter->PathCommandCurvesTo(points, count);
        return 0;
    }

    int CShapeWriter::PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                                       const double& startAngle, const double& sweepAngle)
    {
        m_converter->PathCommandArcTo(x, y, w, h, startAngle, sweepAngle);
        return 0;
    }

    int CShapeWriter::PathCommandClose()
    {
        if (!Printing()) return m_converter->PathCommandClose() ? 0 : 0;
        m_path.WriteString(L"<a:close/>");
        return 0;
    }

    int CShapeWriter::PathCommandEnd()
    {
        if (!Printing()) return m_converter->PathCommandEnd() ? 0 : 0;
        m_path.Clear();
        return 0;
    }

    int CShapeWriter::PathCommandStart()
    {
        if (!Printing())
        {
            m_converter->PathCommandEnd();
            m_converter->PathCommandStart();
            return 0;
        }
        m_path.Clear();
        return 0;
    }

    int CShapeWriter::PathCommandGetCurrentPoint(double* x, double* y)
    {
        m_converter->PathCommandGetCurrentPoint(x, y);
        return 0;
    }

    int CShapeWriter::DrawPath(const int& type)
    {
        const bool stroke = (type & 1) != 0 && m_pen.Alpha != 0;
        const bool fill = type > 255 && m_brush.Alpha1 != 0;
        // A part with no commands (the empty part after a path's last end
        // command) would be an empty path element: nothing is written.
        if ((!stroke && !fill) || m_path.GetCurSize() == 0) return 0;
        m_pathList.WriteString(stroke && fill ? L"<a:path w=\"43200\" h=\"43200\">"
                               : stroke       ? L"<a:path w=\"43200\" h=\"43200\" fill=\"none\">"
                                              : L"<a:path w=\"43200\" h=\"43200\" stroke=\"0\">");
        m_pathList.WriteBuffer(m_path);
        m_pathList.WriteString(L"</a:path>");
        return 0;
    }

    void CShapeWriter::ApplyTransform(const Aggplus::CMatrix& m)
    {
        m_transform = m;
        m_full = m_base;
        m_full.Multiply(&m_transform, Aggplus::MatrixOrderPrepend);
        Rotation = m_transform.z_Rotation();
    }

    int CShapeWriter::SetRectRotationTransform(const double& angle, const double& left, const double& top,
                                               const double& width, const double& height, int flags)
    {
        if (width <= 1 || height <= 1) flags = 0;
        Aggplus::CMatrix m;
        if (angle != 0 || std::isnan(angle) || flags != 0)
        {
            const double cx = left + width / 2, cy = top + height / 2;
            m.Translate(-cx, -cy, Aggplus::MatrixOrderAppend);
            m.Rotate(angle, Aggplus::MatrixOrderAppend);
            m.Scale((flags & 1) ? -1 : 1, (flags & 2) ? -1 : 1, Aggplus::MatrixOrderAppend);
            m.Translate(cx, cy, Aggplus::MatrixOrderAppend);
        }
        ApplyTransform(m);
        return 0;
    }

    int CShapeWriter::SetTransform(const double& m11, const double& m12, const double& m21, const double& m22,
                                   const double& dx, const double& dy)
    {
        ApplyTransform(Aggplus::CMatrix(m11, m12, m21, m22, dx, dy));
        return 0;
    }

    int CShapeWriter::ResetTransform()
    {
        ApplyTransform(Aggplus::CMatrix());
        return 0;
    }
}
