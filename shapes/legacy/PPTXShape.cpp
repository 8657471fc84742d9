#include "shapes/legacy/PPTXShape.h"

#include "shapes/legacy/ShapeValues.h"

CPPTXShape::CPPTXShape() : Guides(AdjustValues, GuideValues) {}

CPPTXShape::~CPPTXShape() = default;

bool CPPTXShape::LoadFromXmlText(const std::wstring& xml)
{
    XmlUtils::CXmlNode root;
    if (!root.FromXmlString(xml)) return false;
    return LoadFromXmlNode(root);
}

bool CPPTXShape::LoadFromXmlTextUtf8(const char* xml, size_t length)
{
    XmlUtils::CXmlNode root;
    if (!root.FromXmlStringA(xml, length)) return false;
    return LoadFromXmlNode(root);
}

bool CPPTXShape::LoadFromXmlNode(const XmlUtils::CXmlNode& node)
{
    bool result = true;
    XmlUtils::CXmlNode child;
    if (node.GetNode(L"avLst", child)) result = ReadAdjustNode(child) && result;
    if (node.GetNode(L"gdLst", child)) result = ReadGuideNode(child) && result;
    // Adjust handles ("ahLst") and connection sites ("cxnLst") are not kept.
    if (node.GetNode(L"rect", child)) result = ReadRectNode(child) && result;
    if (node.GetNode(L"pathLst", child)) result = ReadPathNode(child) && result;
    return result;
}

bool CPPTXShape::ReadAdjustNode(const XmlUtils::CXmlNode& avLst)
{
    XmlUtils::CXmlNodes gds;
    avLst.GetNodes(L"gd", gds);
    for (int i = 0; i < gds.GetCount(); ++i)
    {
        XmlUtils::CXmlNode gd = gds.GetAt(i);
        Guides.SetAdjustment(gd.GetAttribute(L"name"), gd.GetAttribute(L"fmla"));
    }
    return true;
}

bool CPPTXShape::ReadGuideNode(const XmlUtils::CXmlNode& gdLst)
{
    XmlUtils::CXmlNodes gds;
    gdLst.GetNodes(L"gd", gds);
    for (int i = 0; i < gds.GetCount(); ++i)
    {
        XmlUtils::CXmlNode gd = gds.GetAt(i);
        Guides.AppendGuide(gd.GetAttribute(L"name"), gd.GetAttribute(L"fmla"));
    }
    return true;
}

bool CPPTXShape::ReadRectNode(const XmlUtils::CXmlNode& rect)
{
    m_rect = rect;
    CTextRectValue r;
    r.Top = ODRAW::ToInt32Clamped(Guides.EvaluateGuideName(rect.GetAttribute(L"t")));
    r.Left = ODRAW::ToInt32Clamped(Guides.EvaluateGuideName(rect.GetAttribute(L"l")));
    r.Right = ODRAW::ToInt32Clamped(Guides.EvaluateGuideName(rect.GetAttribute(L"r")));
    r.Bottom = ODRAW::ToInt32Clamped(Guides.EvaluateGuideName(rect.GetAttribute(L"b")));
    if (TextRectValues.empty())
        TextRectValues.push_back(r);
    else
        TextRectValues[0] = r;
    return true;
}

bool CPPTXShape::ReadPathNode(const XmlUtils::CXmlNode& pathLst)
{
    m_pathLst = pathLst;
    m_pathSource = std::make_shared<const CPathSource>(CShapePathList::ReadPathSource(pathLst));
    Path.EvaluatePathSource(*m_pathSource, Guides);
    return true;
}

bool CPPTXShape::SetAdjustmentsText(const std::wstring& xml)
{
    XmlUtils::CXmlNode node;
    if (!node.FromXmlString(xml)) return false;
    return ReadAdjustNode(node);
}

bool CPPTXShape::LoadFormulasXml(const std::wstring& xml)
{
    XmlUtils::CXmlNode node;
    if (!node.FromXmlString(xml)) return false;
    return ReadGuideNode(node);
}

bool CPPTXShape::LoadHandlesXml(const std::wstring&) { return true; }

bool CPPTXShape::LoadConnectionsXml(const std::wstring&) { return true; }

bool CPPTXShape::SetTextRects(const std::wstring& xml)
{
    XmlUtils::CXmlNode node;
    if (!node.FromXmlString(xml)) return false;
    return ReadRectNode(node);
}

bool CPPTXShape::SetPathText(const std::wstring& xml)
{
    XmlUtils::CXmlNode node;
    if (!node.FromXmlString(xml)) return false;
    return ReadPathNode(node);
}

bool CPPTXShape::SetAdjustValue(int32_t index, int32_t value)
{
    Guides.ResetGuideValues();
    if (index < 0 || static_cast<size_t>(index) >= AdjustValues.size()) return false;
    AdjustValues[static_cast<size_t>(index)] = value;
    Guides.MarkAdjustComputed(static_cast<size_t>(index));
    return true;
}

bool CPPTXShape::Recalculate()
{
    Guides.ResetGuideValues();
    Guides.EvaluateAll();
    if (m_rect.IsValid()) (void)ReadRectNode(XmlUtils::CXmlNode(m_rect));
    if (m_pathSource)
    {
        Path.EvaluatePathSource(*m_pathSource, Guides);
        return true;
    }
    Path.Clear();
    return true;
}

std::wstring CPPTXShape::BuildPathText(const CShapeDrawingRect& rect)
{
    Guides.SetSpace(rect.Width, rect.Height);
    (void)Recalculate();
    return std::wstring();
}

void CPPTXShape::DrawToRenderer(IRenderer* renderer, CShapeDrawingRect& rect, const ODRAW::CPen& pen,
                                const ODRAW::CBrush& brush)
{
    Guides.SetSpace(rect.Width, rect.Height);
    (void)Recalculate();
    Path.Draw(renderer, rect, pen, brush, 1);
}

double CPPTXShape::SetGuideSize(double width, double height) { return Guides.SetSpace(width, height); }

void CPPTXShape::GetGuideSize(double& width, double& height) const
{
    width = Guides.PathWidth;
    height = Guides.PathHeight;
}

void CPPTXShape::AddFormulaText(const std::wstring&) {}

bool CPPTXShape::CopyFrom(const ODRAW::CBaseShape* other)
{
    if (other == nullptr || other->ShapeClassKind() != 1) return false;
    const CPPTXShape* o = static_cast<const CPPTXShape*>(other);
    if (o == this) return true;
    Guides = o->Guides;
    m_rect = o->m_rect;
    m_pathLst = o->m_pathLst;
    m_pathSource = o->m_pathSource;
    return ODRAW::CBaseShape::CopyFrom(other);
}

bool CPPTXShape::CopyTo(ODRAW::CBaseShape* other) const
{
    if (other == nullptr || other->ShapeClassKind() != 1) return false;
    return other->CopyFrom(this);
}
