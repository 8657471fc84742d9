#include "shapes/legacy/BaseShape.h"

#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PPTXShape.h"
#include "shapes/legacy/ShapeValues.h"

namespace ODRAW
{
    void CBaseShape::DrawToRenderer(IRenderer* renderer, CShapeDrawingRect& rect, const CPen& pen, const CBrush& brush)
    {
        Path.Draw(renderer, rect, pen, brush, ShapeClassKind());
    }

    double CBaseShape::SetGuideSize(double, double) { return 0; }

    void CBaseShape::GetGuideSize(double&, double&) const {}

    bool CBaseShape::CopyFrom(const CBaseShape* other)
    {
        if (other == nullptr) return false;
        if (other == this) return true;
        Path = other->Path;
        PathText = other->PathText;
        TextRectXml = other->TextRectXml;
        AdjustLimits = other->AdjustLimits;
        AdjustValues = other->AdjustValues;
        GuideValues = other->GuideValues;
        ConnectionAngles = other->ConnectionAngles;
        TextRectValues = other->TextRectValues;
        Handles = other->Handles;
        return true;
    }

    bool CBaseShape::CopyTo(CBaseShape* other) const
    {
        if (other == nullptr) return false;
        return other->CBaseShape::CopyFrom(this);
    }

    bool CBaseShape::SetType(int32_t kind, uint32_t typeNumber)
    {
        if (kind != ShapeClassKind()) return false;
        const uint16_t type = static_cast<uint16_t>(typeNumber & 0xFFFF);
        CBaseShapePtr source = kind == 1 ? CPPTXShape::NewShapeForType(type) : CPPTShape::NewShapeForType(type);
        if (!source)
        {
            ShapeType = 0x1000;
            return false;
        }
        ShapeType = type;
        CopyFrom(source.get());
        return true;
    }
}
