#include "legacy/ppt/model/Shape.h"

#include <cmath>

#include "platform/bedrock/Xml.h"
#include "shapes/legacy/LegacyPathText.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PPTXShape.h"

CShape::CShape(int32_t kind, int32_t shapeType) : Kind(kind)
{
    if (kind == 1)
    {
        auto preset = std::make_shared<CPPTXShape>();
        preset->ShapeType = 0;
        Definition = preset;
        preset->SetType(1, static_cast<uint32_t>(shapeType));
    }
    else if (kind == 2)
    {
        Definition = CPPTShape::NewShapeForType(static_cast<uint32_t>(shapeType));
        if (!Definition)
        {
            Definition = std::make_shared<CPPTShape>();
            Definition->SetType(2, static_cast<uint32_t>(shapeType));
        }
        InsetLeft = 91440;
        InsetTop = 45720;
        InsetRight = 91440;
        InsetBottom = 45720;
        CoordWidth = CoordHeight = 21600;
    }
}

void CShape::RefreshGeometry()
{
    if (Definition) Definition->Recalculate();
}

void CShape::InsetValues(double& left, double& top, double& right, double& bottom) const
{
    left = InsetLeft;
    top = InsetTop;
    right = InsetRight;
    bottom = InsetBottom;
}

void CShape::InsetBox(double& left, double& top, double& width, double& height) const
{
    left = Left + InsetLeft;
    top = Top + InsetTop;
    width = (Right - Left) - InsetLeft - InsetRight;
    height = (Bottom - Top) - InsetTop - InsetBottom;
}

bool CShape::ReadDefinitionNode(const XmlUtils::CXmlNode& node)
{
    const std::wstring name = node.GetName();
    if (name == L"ooxml-shape")
        Definition = std::make_shared<CPPTXShape>();
    else if (name == L"shape")
    {
        Definition = std::make_shared<CPPTShape>();
        ReadNodeCoordSize(node);
    }
    else
        return false;
    return Definition->LoadFromXmlNode(node);
}

bool CShape::ReadDefinitionText(const std::wstring& xml)
{
    XmlUtils::CXmlNode root;
    if (!root.FromXmlString(xml)) return false;
    return ReadDefinitionNode(root);
}

void CShape::ReadNodeCoordSize(const XmlUtils::CXmlNode& node)
{
    if (node.GetName() != L"shape") return;
    std::wstring size;
    XmlUtils::CXmlNode child;
    if (node.GetNode(L"coordsize", child))
        size = child.GetAttribute(L"val");
    else if (!node.GetAttribute(L"type").empty())
    {
        CoordWidth = CoordHeight = 21600;
        return;
    }
    else if (node.GetNode(L"template", child))
        size = child.GetAttribute(L"coordsize");
    if (size.empty()) return;
    const size_t comma = size.find(L',');
    if (comma == std::wstring::npos) return;
    CoordWidth = StringToInt(std::wstring_view(size).substr(0, comma));
    CoordHeight = StringToInt(std::wstring_view(size).substr(comma + 1));
}

bool CShape::CopyTo(CShape* target) const
{
    if (target == nullptr) return false;
    target->StartTime = StartTime;
    target->EndTime = EndTime;
    target->Left = Left;
    target->Top = Top;
    target->Right = Right;
    target->Bottom = Bottom;
    target->Value1 = Value1;
    target->Value2 = Value2;
    target->Text = Text;
    target->CoordWidth = CoordWidth;
    target->CoordHeight = CoordHeight;
    target->Flags = Flags;
    target->InsetLeft = InsetLeft;
    target->InsetTop = InsetTop;
    target->InsetRight = InsetRight;
    target->InsetBottom = InsetBottom;
    if (!Definition) return true;
    return Definition->CopyTo(target->Definition.get());
}

void CShape::DrawDefinition(IRenderer* renderer, CShapeDrawingRect& rect)
{
    if (!Definition) return;
    rect.Extra1 = Value1;
    rect.Extra2 = Value2;
    // The coordinate size as the paths' size; a size below 1 counts as 1.
    const auto size = [](double v)
    {
        const int32_t n = ODRAW::ToInt32Clamped(v);
        return n < 1 ? 1 : n;
    };
    Definition->Path.SetSizes(size(CoordWidth), size(CoordHeight));
    if ((Flags & 1) == 0) return;
    const ODRAW::CBrush brush;
    const ODRAW::CPen pen;
    Definition->DrawToRenderer(renderer, rect, pen, brush);
}

void CShape::GetRect(double& left, double& top, double& right, double& bottom) const
{
    left = Left;
    top = Top;
    right = Right;
    bottom = Bottom;
}

void CShape::GetBounds(double& left, double& top, double& width, double& height) const
{
    left = Left;
    top = Top;
    width = Right - Left;
    height = Bottom - Top;
}
