#include "shapes/legacy/OOXToVMLGeometry.h"

#include <algorithm>
#include <cmath>

#include "graphics/drawing/GraphicsPathSimpleConverter.h"
#include "shapes/legacy/ShapeValues.h"

COOXToVMLGeometry::COOXToVMLGeometry() : m_converter(new Aggplus::CGraphicsPathSimpleConverter())
{
    m_converter->SetRenderer(this);
}

COOXToVMLGeometry::~COOXToVMLGeometry()
{
    // The converter holds a reference to this object: let it go first.
    delete m_converter;
}

void COOXToVMLGeometry::NewPath()
{
    m_converter->PathCommandEnd();
    m_text.clear();
}

void COOXToVMLGeometry::GetPathText(std::wstring& text) const { text = m_text; }

int COOXToVMLGeometry::get_Type(int* type)
{
    if (type) *type = 0;
    return 0;
}

int COOXToVMLGeometry::get_Height(double* value)
{
    if (value) *value = m_heightScale;
    return 0;
}

int COOXToVMLGeometry::put_Height(const double& value)
{
    m_heightScale = value;
    return 0;
}

int COOXToVMLGeometry::get_Width(double* value)
{
    if (value) *value = m_widthScale;
    return 0;
}

int COOXToVMLGeometry::put_Width(const double& value)
{
    m_widthScale = value;
    return 0;
}

int COOXToVMLGeometry::put_PenAlpha(const int& alpha)
{
    m_stroked = alpha != 0;
    return 0;
}

int COOXToVMLGeometry::put_BrushAlpha1(const int& alpha)
{
    m_filled = alpha != 0;
    return 0;
}

int COOXToVMLGeometry::BeginCommand(const unsigned int& type)
{
    m_command = static_cast<int32_t>(type);
    return 0;
}

int COOXToVMLGeometry::EndCommand(const unsigned int& type)
{
    m_command = -1;
    if (type == c_nPathType)
    {
        if (!m_filled) m_text += L"nf";
        if (!m_stroked) m_text += L"ns";
        m_text += L'e';
        m_segments = 0;
    }
    return 0;
}

void COOXToVMLGeometry::AppendSegment(wchar_t code, const double* points, int pairs)
{
    // The command and its numbers gathered first and appended in one step.
    wchar_t text[1 + 3 * 2 * 21];
    wchar_t* p = text;
    *p++ = code;
    for (int i = 0; i < 2 * pairs; ++i)
    {
        if (i > 0) *p++ = L',';
        // Scaled, then rounded half up: adding one half and truncating toward zero.
        const double scaled = points[i] * (i % 2 != 0 ? m_heightScale : m_widthScale) + 0.5;
        p = ODRAW::WriteDecimal(p, ODRAW::ToInt32Clamped(scaled));
    }
    // Room in large steps: a path text grows by many short pieces.
    if (m_text.capacity() - m_text.size() < sizeof(text) / sizeof(text[0]))
        m_text.reserve(std::max<size_t>(1000, m_text.capacity() * 2));
    m_text.append(text, static_cast<size_t>(p - text));
    ++m_segments;
}

int COOXToVMLGeometry::PathCommandMoveTo(const double& x, const double& y)
{
    if (m_command != static_cast<int32_t>(c_nSimpleGraphicType))
    {
        m_converter->PathCommandMoveTo(x, y);
        return 0;
    }
    const double points[2] = {x, y};
    AppendSegment(L'm', points, 1);
    return 0;
}

int COOXToVMLGeometry::PathCommandLineTo(const double& x, const double& y)
{
    if (m_command != static_cast<int32_t>(c_nSimpleGraphicType))
    {
        m_converter->PathCommandLineTo(x, y);
        return 0;
    }
    const double points[2] = {x, y};
    AppendSegment(L'l', points, 1);
    return 0;
}

int COOXToVMLGeometry::PathCommandLinesTo(double* points, const int& count)
{
    m_converter->PathCommandLinesTo(points, count);
    return 0;
}

int COOXToVMLGeometry::PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2,
                                          const double& x3, const double& y3)
{
    if (m_command != static_cast<int32_t>(c_nSimpleGraphicType))
    {
        m_converter->PathCommandCurveTo(x1, y1, x2, y2, x3, y3);
        return 0;
    }
    const double points[6] = {x1, y1, x2, y2, x3, y3};
    AppendSegment(L'c', points, 3);
    return 0;
}

int COOXToVMLGeometry::PathCommandCurvesTo(double* points, const int& count)
{
    m_converter->PathCommandCurvesTo(points, count);
    return 0;
}

int COOXToVMLGeometry::PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                                        const double& startAngle, const double& sweepAngle)
{
    m_converter->PathCommandArcTo(x, y, w, h, startAngle, sweepAngle);
    return 0;
}

int COOXToVMLGeometry::PathCommandClose()
{
    if (m_command != static_cast<int32_t>(c_nSimpleGraphicType))
    {
        m_converter->PathCommandClose();
        return 0;
    }
    if (m_segments >= 2)
    {
        m_text += L'x';
        ++m_segments;
    }
    return 0;
}

int COOXToVMLGeometry::PathCommandGetCurrentPoint(double* x, double* y)
{
    m_converter->PathCommandGetCurrentPoint(x, y);
    return 0;
}
