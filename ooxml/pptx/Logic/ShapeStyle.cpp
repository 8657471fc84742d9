#include "ooxml/pptx/Logic/ShapeStyle.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- style reference ------------------------------------------------------

    void StyleRef::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"idx")
                {
                    idx.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        Color.ReadChildColor(oReader);
        LinkParents();
    }

    void StyleRef::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"idx", value)) idx.SetFromString(value);
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }

    std::wstring StyleRef::ToXmlText() const
    {
        if (m_name.empty()) return std::wstring();
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"idx", idx);
        const std::wstring content = Color.ToXmlText();
        if (content.empty()) return L"<" + m_name + attributes + L"/>";
        return L"<" + m_name + attributes + L">" + content + L"</" + m_name + L">";
    }

    void StyleRef::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.WriteNullableAttributeInt(L"idx", idx);
        oWriter.EndAttributes();
        Color.WriteXmlTo(oWriter);
        oWriter.EndNode(m_name);
    }

    // ---- shape style ------------------------------------------------------------

    void ShapeStyle::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = XmlUtils::GetNamespace(oReader.GetName());
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"lnRef")
                                      lnRef.ReadStream(oReader);
                                  else if (local == L"fillRef")
                                      fillRef.ReadStream(oReader);
                                  else if (local == L"effectRef")
                                      effectRef.ReadStream(oReader);
                                  else if (local == L"fontRef")
                                      fontRef.ReadStream(oReader);
                              });
        LinkParents();
    }

    void ShapeStyle::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = XmlUtils::GetNamespace(oNode.GetName());
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"lnRef")
                                          lnRef.ReadNode(oChild);
                                      else if (local == L"fillRef")
                                          fillRef.ReadNode(oChild);
                                      else if (local == L"effectRef")
                                          effectRef.ReadNode(oChild);
                                      else if (local == L"fontRef")
                                          fontRef.ReadNode(oChild);
                                  });
        LinkParents();
    }

    void ShapeStyle::LinkParents()
    {
        lnRef.SetParent(this);
        fillRef.SetParent(this);
        effectRef.SetParent(this);
        fontRef.SetParent(this);
    }

    std::wstring ShapeStyle::ToXmlText() const
    {
        const std::wstring content =
            lnRef.ToXmlText() + fillRef.ToXmlText() + effectRef.ToXmlText() + fontRef.ToXmlText();
        if (content.empty()) return std::wstring();
        const std::wstring name = m_namespace.empty() ? std::wstring(L"style") : m_namespace + L":style";
        return L"<" + name +
               L" xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\""
               L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">" +
               content + L"</" + name + L">";
    }

    void ShapeStyle::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = m_namespace.empty() ? std::wstring(L"style") : m_namespace + L":style";
        oWriter.StartNode(name);
        oWriter.EndAttributes();
        // A reference the style never read is written under its slot's name.
        auto write = [&](const auto& reference, const wchar_t* slot)
        {
            if (!reference.m_name.empty())
            {
                reference.WriteXmlTo(oWriter);
                return;
            }
            auto named = reference;
            named.m_name = slot;
            named.WriteXmlTo(oWriter);
        };
        write(lnRef, L"a:lnRef");
        write(fillRef, L"a:fillRef");
        write(effectRef, L"a:effectRef");
        write(fontRef, L"a:fontRef");
        oWriter.EndNode(name);
    }

    // ---- table-style line and fill -------------------------------------------------

    void LineStyle::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(L"ln");
        ln.AssignFromNode(oChild);
        oChild = oNode.ReadNodeNoNS(L"lnRef");
        lnRef.AssignFromNode(oChild);
        LinkParents();
    }

    void LineStyle::LinkParents()
    {
        if (ln.IsSet()) ln->SetParent(this);
        if (lnRef.IsSet()) lnRef->SetParent(this);
    }

    std::wstring LineStyle::ToXmlText() const
    {
        std::wstring content;
        if (ln.IsSet())
            content = ln->ToXmlText();
        else if (lnRef.IsSet())
            content = lnRef->ToXmlText();
        return XmlUtils::CreateNodeWithText(m_name, content);
    }

    void LineStyle::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.EndAttributes();
        if (ln.IsSet())
            ln->WriteXmlTo(oWriter);
        else if (lnRef.IsSet())
            lnRef->WriteXmlTo(oWriter);
        oWriter.EndNode(m_name);
    }

    void FillStyle::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Fill.ReadFirstFill(oNode);
        LinkParents();
    }

    std::wstring FillStyle::ToXmlText() const { return L"<a:fill>" + Fill.ToXmlText() + L"</a:fill>"; }

    void FillStyle::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:fill>");
        Fill.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:fill>");
    }
}
