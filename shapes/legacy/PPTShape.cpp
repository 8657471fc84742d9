#include "shapes/legacy/PPTShape.h"

#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"
#include "shapes/legacy/LegacyPathText.h"

void CLegacyCustomGeometry::ReadVertices(const uint8_t*, uint32_t, bool)
{
    NSLog::Debug("legacy free-form vertices are not read yet");
}

void CLegacyCustomGeometry::ReadSegments(const uint8_t*, uint32_t, bool)
{
    NSLog::Debug("legacy free-form segments are not read yet");
}

void CLegacyCustomGeometry::ReadGuideEntries(const uint8_t*, uint32_t, bool)
{
    NSLog::Debug("legacy free-form guides are not read yet");
}

CPPTShape::CPPTShape() : TextRects{L"0,0,21600,21600"} { Formulas.AdjustValues = &AdjustValues; }

CPPTShape::CPPTShape(const CPPTShape* prototype)
{
    Formulas.AdjustValues = &AdjustValues;
    (void)CPPTShape::CopyFrom(prototype);
}

CPPTShape::~CPPTShape() = default;

bool CPPTShape::LoadFromXmlText(const std::wstring& xml)
{
    XmlUtils::CXmlNode node;
    if (!node.FromXmlString(xml)) return false;
    return LoadFromXmlNode(node);
}

bool CPPTShape::LoadFromXmlNode(const XmlUtils::CXmlNode& node)
{
    bool pathSet = false;
    const std::wstring type = node.GetAttributeOrValue(L"type");
    if (!type.empty())
        SetType(2, static_cast<uint32_t>(StringToInt(type)));
    else
    {
        XmlUtils::CXmlNode templ;
        if (node.GetNode(L"template", templ))
        {
            (void)SetAdjustmentsText(templ.GetAttributeOrValue(L"adj"));
            XmlUtils::CXmlNode formulas;
            if (templ.GetNode(L"v:formulas", formulas)) (void)LoadFormulasNode(formulas);
            const std::wstring path = templ.GetAttributeOrValue(L"path");
            if (!path.empty())
            {
                (void)SetPathText(path);
                pathSet = true;
            }
        }
    }
    XmlUtils::CXmlNode path;
    if (node.GetNode(L"path", path))
    {
        const std::wstring val = path.GetAttributeOrValue(L"val");
        if (!val.empty())
        {
            (void)SetPathText(val);
            pathSet = true;
        }
    }
    if (!pathSet) (void)Recalculate();
    return true;
}

bool CPPTShape::SetAdjustmentsText(const std::wstring& input)
{
    std::wstring text = input;
    if (!text.empty() && text.front() == L',') text.insert(0, L"defaultAdj");
    if (!text.empty() && text.back() == L',') text += L"defaultAdj";
    for (size_t p = text.find(L",,"); p != std::wstring::npos; p = text.find(L",,", p + 1))
        text.replace(p, 2, L",defaultAdj,");
    const std::vector<int32_t> old = AdjustValues;
    AdjustValues.clear();
    size_t start = 0;
    size_t i = 0;
    while (start <= text.size())
    {
        size_t end = text.find(L',', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring_view item = std::wstring_view(text).substr(start, end - start);
        if (item == L"defaultAdj")
            AdjustValues.push_back(i < old.size() ? old[i] : 0);
        else
        {
            int32_t v = StringToInt(item);
            if (i < AdjustLimits.size())
            {
                const int64_t mag = v < 0 ? -static_cast<int64_t>(v) : v;
                if (mag > AdjustLimits[i]) v = 0;
            }
            AdjustValues.push_back(v);
        }
        ++i;
        if (end == text.size()) break;
        start = end + 1;
    }
    for (size_t k = AdjustValues.size(); k < old.size(); ++k)
        AdjustValues.push_back(old[k]);
    return true;
}

bool CPPTShape::LoadFormulasNode(const XmlUtils::CXmlNode& formulas)
{
    Formulas.Clear();
    XmlUtils::CXmlNodes list;
    formulas.GetNodes(L"v:f", list);
    for (int i = 0; i < list.GetCount(); ++i)
        Formulas.AddFormula(list.GetAt(i).GetAttributeOrValue(L"eqn"));
    Formulas.AdjustValues = &AdjustValues;
    Formulas.ResetResults();
    Formulas.EvaluateAll();
    return true;
}

bool CPPTShape::LoadFormulasXml(const std::wstring& xml)
{
    static const std::wstring kOpen =
        L"<root xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">";
    XmlUtils::CXmlNode root;
    if (!root.FromXmlString(kOpen + xml + L"</root>")) return false;
    XmlUtils::CXmlNode formulas;
    if (!root.GetNode(L"v:formulas", formulas)) return false;
    return LoadFormulasNode(formulas);
}

bool CPPTShape::LoadHandlesXml(const std::wstring&) { return true; }

bool CPPTShape::LoadConnectionsXml(const std::wstring&) { return true; }

bool CPPTShape::SetTextRects(const std::wstring& text)
{
    TextRects.clear();
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(L';', start);
        TextRects.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return true;
}

bool CPPTShape::SetPathText(const std::wstring& text)
{
    if (&text != &PathText) PathText = text;
    if (KeepAsText) return true;
    Path.ParseLegacyPath(ParsedPathText(), Formulas, AdjustValues);
    return true;
}

const CLegacyPath& CPPTShape::ParsedPathText()
{
    if (!m_pathReading || m_pathReading->Text != PathText)
        m_pathReading = std::make_shared<const CLegacyPath>(ReadLegacyPath(PathText));
    return *m_pathReading;
}

bool CPPTShape::SetAdjustValue(int32_t index, int32_t value)
{
    if (index < 0 || static_cast<size_t>(index) >= AdjustValues.size()) return false;
    AdjustValues[static_cast<size_t>(index)] = value;
    return true;
}

bool CPPTShape::Recalculate()
{
    Formulas.AdjustValues = &AdjustValues;
    Formulas.ResetResults();
    if (!KeepAsText) Formulas.EvaluateAll();
    if (!PathText.empty()) (void)SetPathText(PathText);
    return true;
}

std::wstring CPPTShape::BuildPathText(const CShapeDrawingRect& rect)
{
    if (!WidePathText.empty() || !TallPathText.empty())
    {
        PathText = rect.Width >= rect.Height ? WidePathText : TallPathText;
        (void)Recalculate();
        Path.SetSizes(21600, 21600);
    }
    // The parsed path has no text form of its own.
    return std::wstring();
}

void CPPTShape::AddFormulaText(const std::wstring& text) { Formulas.AddFormula(text); }

bool CPPTShape::CopyFrom(const ODRAW::CBaseShape* other)
{
    if (other == nullptr || other->ShapeClassKind() != 2) return false;
    const CPPTShape* o = static_cast<const CPPTShape*>(other);
    if (o == this) return true;
    Formulas = o->Formulas;
    Formulas.AdjustValues = &AdjustValues;
    WidePathText = o->WidePathText;
    TallPathText = o->TallPathText;
    TextRects = o->TextRects;
    m_pathReading = o->m_pathReading;
    return ODRAW::CBaseShape::CopyFrom(other);
}

bool CPPTShape::CopyTo(ODRAW::CBaseShape* other) const
{
    if (other == nullptr || other->ShapeClassKind() != 2) return false;
    CPPTShape* o = static_cast<CPPTShape*>(other);
    if (!o->CopyFrom(this)) return false;
    o->Filled = Filled;
    o->Stroked = Stroked;
    return true;
}

bool CPPTShape::LoadFromVml(const XmlUtils::CXmlNode& element)
{
    std::wstring value;
    if (element.GetAttributeIfExist(L"o:spt", value))
    {
        const int32_t spt = StringToInt(value);
        if (spt > 0)
        {
            SetType(2, static_cast<uint32_t>(spt));
            ShapeType = static_cast<uint16_t>(spt);
        }
    }
    value = element.GetAttribute(L"adj");
    if (!value.empty()) (void)SetAdjustmentsText(value);
    XmlUtils::CXmlNode child;
    if (element.GetNode(L"v:formulas", child)) (void)LoadFormulasNode(child);
    if (element.GetNode(L"v:path", child))
    {
        value = child.GetAttribute(L"textboxrect");
        if (!value.empty()) (void)SetTextRects(value);
    }
    if (element.GetNode(L"v:handles", child))
    {
        Handles.clear();
        XmlUtils::CXmlNodes hs;
        child.GetNodes(L"v:h", hs);
        for (int i = 0; i < hs.GetCount(); ++i)
        {
            XmlUtils::CXmlNode h = hs.GetAt(i);
            CShapeHandle handle;
            handle.Position = h.GetAttribute(L"position");
            handle.XRange = h.GetAttribute(L"xrange");
            handle.YRange = h.GetAttribute(L"yrange");
            handle.Switch = h.GetAttribute(L"switch");
            handle.Polar = h.GetAttribute(L"polar");
            handle.RadiusRange = h.GetAttribute(L"radiusrange");
            Handles.push_back(std::move(handle));
        }
    }
    value = element.GetAttribute(L"path");
    if (!value.empty()) (void)SetPathText(value);
    if (element.GetNode(L"v:textpath", child) && (ShapeType < 136 || ShapeType > 175)) ShapeType = 136;
    value = element.GetAttribute(L"filled");
    if (!value.empty()) Filled = !(value == L"false" || value == L"f");
    value = element.GetAttribute(L"stroked");
    if (!value.empty()) Stroked = !(value == L"false" || value == L"f");
    if (element.GetNode(L"o:signatureline", child)) SignatureLine = OOX::VmlOffice::CSignatureLine(child);
    (void)Recalculate();
    return true;
}
