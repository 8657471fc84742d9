#pragma once
// The shape of a slide element: its geometry definition (a legacy shape type
// or a DrawingML preset), text, coordinate space and text insets.
#include <cstdint>
#include <memory>
#include <string>

#include "legacy/ppt/model/Declared.h"
#include "shapes/legacy/BaseShape.h"

class IRenderer;
namespace XmlUtils
{
    class CXmlNode;
}

class CShape
{
public:
    // Kind 1 a DrawingML preset of the type, 2 a legacy shape type, other no definition.
    CShape(int32_t kind, int32_t shapeType);
    virtual ~CShape() = default;

    // Recalculates the definition's formulas and path.
    virtual void RefreshGeometry();
    // The four text insets.
    virtual void InsetValues(double& left, double& top, double& right, double& bottom) const;
    // The text box the insets leave of the rectangle (left, top, width, height).
    virtual void InsetBox(double& left, double& top, double& width, double& height) const;
    // A definition from a node named "ooxml-shape" (preset) or "shape" (legacy).
    virtual bool ReadDefinitionNode(const XmlUtils::CXmlNode& node);
    virtual bool ReadDefinitionText(const std::wstring& xml);
    // Copies this shape's values and definition into another shape.
    virtual bool CopyTo(CShape* target) const;

    // Draws the definition with a default pen and brush (drawing flag bit 0).
    void DrawDefinition(IRenderer* renderer, CShapeDrawingRect& rect);
    // The coordinate size of a legacy "shape" node.
    void ReadNodeCoordSize(const XmlUtils::CXmlNode& node);
    void GetRect(double& left, double& top, double& right, double& bottom) const;
    void GetBounds(double& left, double& top, double& width, double& height) const;

    ODRAW::CBaseShapePtr Definition;
    double StartTime = 0, EndTime = 0;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Value1 = 0, Value2 = 0;
    PPT_FORMAT::CShapeText Text;
    double CoordWidth = 43200, CoordHeight = 43200;
    int64_t Reserved1 = 0, Reserved2 = 0;
    double InsetLeft = 0, InsetTop = 0, InsetRight = 0, InsetBottom = 0;
    int32_t Flags = 3;
    std::wstring TextValue;
    std::wstring StoredXml;
    int32_t Kind = 0;
};
