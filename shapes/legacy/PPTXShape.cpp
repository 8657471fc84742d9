#include "shapes/legacy/PPTXShape.h"

#include "shapes/legacy/ShapeValues.h"

// The names of a "rect" (t, l, r, b: the order they are evaluated in).
struct CPPTXShape::CRectSource
{
    std::wstring Names[4];
    CGuideOperand Bound[4];
    uint64_t Stamp = 0;
};

// A "pathLst" as read, its operand names resolved against one state of the
// guides.
struct CPPTXShape::CBoundPath
{
    CPathSource Source;
    std::vector<CGuideOperand> Operands;
    uint64_t Stamp = 0;
};

namespace
{
    std::vector<CGuideOperand> BindPathSource(const CPathSource& source, const CGuideFormulaList& guides)
    {
        std::vector<CGuideOperand> operands;
        for (const CPathSourcePart& part : source)
            for (const CPathSourceCommand& command : part.Commands)
                for (const std::wstring& name : command.Operands)
                    operands.push_back(guides.BindGuideName(name));
        return operands;
    }
}

CPPTXShape::CPPTXShape() : Guides(AdjustValues, GuideValues) {}

CPPTXShape::CPPTXShape(const CPPTXShape* prototype)
    : Guides(AdjustValues, GuideValues, prototype->Guides), m_rect(prototype->m_rect), m_path(prototype->m_path)
{
    (void)ODRAW::CBaseShape::CopyFrom(prototype);
}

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
    auto source = std::make_shared<CRectSource>();
    const wchar_t* names[4] = {L"t", L"l", L"r", L"b"};
    for (int i = 0; i < 4; ++i)
    {
        source->Names[i] = rect.GetAttribute(names[i]);
        source->Bound[i] = Guides.BindGuideName(source->Names[i]);
    }
    source->Stamp = Guides.DefinitionStamp();
    m_rect = std::move(source);
    EvaluateRect();
    return true;
}

void CPPTXShape::EvaluateRect()
{
    if (m_rect->Stamp != Guides.DefinitionStamp())
    {
        // The guides changed since the names were resolved.
        auto source = std::make_shared<CRectSource>(*m_rect);
        for (int i = 0; i < 4; ++i)
            source->Bound[i] = Guides.BindGuideName(source->Names[i]);
        source->Stamp = Guides.DefinitionStamp();
        m_rect = std::move(source);
    }
    CTextRectValue r;
    r.Top = ODRAW::ToInt32Clamped(Guides.EvaluateBoundName(m_rect->Bound[0]));
    r.Left = ODRAW::ToInt32Clamped(Guides.EvaluateBoundName(m_rect->Bound[1]));
    r.Right = ODRAW::ToInt32Clamped(Guides.EvaluateBoundName(m_rect->Bound[2]));
    r.Bottom = ODRAW::ToInt32Clamped(Guides.EvaluateBoundName(m_rect->Bound[3]));
    if (TextRectValues.empty())
        TextRectValues.push_back(r);
    else
        TextRectValues[0] = r;
}

bool CPPTXShape::ReadPathNode(const XmlUtils::CXmlNode& pathLst)
{
    auto path = std::make_shared<CBoundPath>();
    path->Source = CShapePathList::ReadPathSource(pathLst);
    path->Operands = BindPathSource(path->Source, Guides);
    path->Stamp = Guides.DefinitionStamp();
    m_path = std::move(path);
    Path.EvaluateBoundPathSource(m_path->Source, m_path->Operands, Guides);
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
    if (m_rect) EvaluateRect();
    if (m_path)
    {
        if (m_path->Stamp != Guides.DefinitionStamp())
        {
            // The guides changed since the path was read: its names are
            // resolved again.
            auto path = std::make_shared<CBoundPath>();
            path->Source = m_path->Source;
            path->Operands = BindPathSource(path->Source, Guides);
            path->Stamp = Guides.DefinitionStamp();
            m_path = std::move(path);
        }
        Path.EvaluateBoundPathSource(m_path->Source, m_path->Operands, Guides);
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
    m_path = o->m_path;
    return ODRAW::CBaseShape::CopyFrom(other);
}

bool CPPTXShape::CopyTo(ODRAW::CBaseShape* other) const
{
    if (other == nullptr || other->ShapeClassKind() != 1) return false;
    return other->CopyFrom(this);
}
