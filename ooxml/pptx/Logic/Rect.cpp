#include "ooxml/pptx/Logic/Rect.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    void Rect::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"t")
                                          t = v;
                                      else if (local == L"l")
                                          l = v;
                                      else if (local == L"r")
                                          r = v;
                                      else if (local == L"b")
                                          b = v;
                                  });
    }

    void Rect::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"t", value)) t = value;
        if (oNode.GetAttributeIfExist(L"b", value)) b = value;
        if (oNode.GetAttributeIfExist(L"l", value)) l = value;
        if (oNode.GetAttributeIfExist(L"r", value)) r = value;
    }

    std::wstring Rect::AttributeText() const
    {
        std::wstring text;
        AppendXmlAttributeStringIfSet(text, L"l", l);
        AppendXmlAttributeStringIfSet(text, L"t", t);
        AppendXmlAttributeStringIfSet(text, L"r", r);
        AppendXmlAttributeStringIfSet(text, L"b", b);
        return text;
    }

    std::wstring Rect::ToXmlText() const
    {
        if (m_name.empty()) return std::wstring();
        return XmlUtils::CreateEmptyNode(m_name, AttributeText());
    }

    std::wstring Rect::GetGeometryText() const
    {
        if (m_name.empty()) return std::wstring();
        return XmlUtils::CreateEmptyNode(std::wstring(XmlRead::LocalName(m_name)), AttributeText());
    }

    void Rect::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        // An unnamed rectangle is written as the text rectangle.
        const std::wstring& sName = m_name.empty() ? std::wstring(L"a:rect") : m_name;
        std::wstring name = sName;
        std::wstring prefix;
        if (oWriter.m_lDocType == 4)
        {
            name = L"w14:" + std::wstring(XmlRead::LocalName(sName));
            prefix = L"w14:";
        }
        oWriter.StartNode(name);
        if (l.IsSet()) oWriter.WriteAttribute(prefix + L"l", *l);
        if (t.IsSet()) oWriter.WriteAttribute(prefix + L"t", *t);
        if (r.IsSet()) oWriter.WriteAttribute(prefix + L"r", *r);
        if (b.IsSet()) oWriter.WriteAttribute(prefix + L"b", *b);
        oWriter.EndAttributes();
        oWriter.EndNode(name);
    }

}
