#include "ooxml/pptx/Logic/Path2D.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    using namespace std::string_view_literals;

    void Path2D::SetAttribute(const std::wstring& name, const std::wstring& value)
    {
        if (name == L"extrusionOk")
            extrusionOk.SetFromString(value);
        else if (name == L"fill")
            fill.SetFromString(value);
        else if (name == L"h")
            h.SetFromString(value);
        else if (name == L"stroke")
            stroke.SetFromString(value);
        else if (name == L"w")
            w.SetFromString(value);
    }

    void Path2D::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v) { SetAttribute(n, v); });
        Paths.clear();
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChildUtf8(oReader,
                                  [&](std::string_view)
                                  {
                                      Paths.emplace_back();
                                      Paths.back().ReadStream(oReader);
                                  });
        LinkParents();
    }

    void Path2D::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        for (const wchar_t* name : {L"extrusionOk", L"fill", L"h", L"stroke", L"w"})
            if (oNode.GetAttributeIfExist(name, value)) SetAttribute(name, value);
        Paths.clear();
        XmlUtils::CXmlNodes oChildren;
        if (oNode.GetNodes(L"*", oChildren))
        {
            const int count = oChildren.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
                Paths.emplace_back();
                Paths.back().ReadNode(oChild);
            }
        }
        LinkParents();
    }

    void Path2D::LinkParents()
    {
        for (UniPath2D& path : Paths)
            path.SetParent(this);
    }

    void Path2D::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:path"sv);
        oWriter.WriteNullableAttributeInt(L"w"sv, w);
        oWriter.WriteNullableAttributeInt(L"h"sv, h);
        oWriter.WriteNullableAttributeLimit(L"fill"sv, fill);
        oWriter.WriteNullableAttributeBool(L"stroke"sv, stroke);
        oWriter.WriteNullableAttributeBool(L"extrusionOk"sv, extrusionOk);
        oWriter.EndAttributes();
        for (const UniPath2D& path : Paths)
            path.WriteXmlTo(oWriter);
        oWriter.EndNode(L"a:path"sv);
    }

    std::wstring Path2D::TextAttributes() const
    {
        std::wstring text;
        AppendXmlAttributeIntIfSet(text, L"w", w);
        AppendXmlAttributeIntIfSet(text, L"h", h);
        AppendXmlAttributeLimitIfSet(text, L"fill", fill);
        AppendXmlAttributeBoolIfSet(text, L"stroke", stroke);
        AppendXmlAttributeBoolIfSet(text, L"extrusionOk", extrusionOk);
        return text;
    }

    std::wstring Path2D::ToXmlText() const
    {
        std::wstring content;
        for (const UniPath2D& path : Paths)
            content += path.ToXmlText();
        return XmlUtils::CreateNodeIfValue(L"a:path", TextAttributes(), content);
    }

    std::wstring Path2D::GetGeometryText() const
    {
        std::wstring content;
        for (const UniPath2D& path : Paths)
            content += path.GetGeometryText();
        return XmlUtils::CreateNodeWithAttributes(L"path", TextAttributes(), content);
    }

}
