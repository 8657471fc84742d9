#include "ooxml/pptx/Logic/Sp3d.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- bevel ----------------------------------------------------------

    void Bevel::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = std::wstring(XmlRead::LocalName(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"w")
                                          w.SetFromString(v);
                                      else if (local == L"h")
                                          h.SetFromString(v);
                                      else if (local == L"prst")
                                          prst.SetFromString(v);
                                  });
    }

    void Bevel::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = std::wstring(XmlRead::LocalName(oNode.GetName()));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"w", value)) w.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"h", value)) h.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"prst", value)) prst.SetFromString(value);
    }

    std::wstring Bevel::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"w", w);
        AppendXmlAttributeIntIfSet(attributes, L"h", h);
        AppendXmlAttributeLimitIfSet(attributes, L"prst", prst);
        return XmlUtils::CreateEmptyNode(L"a:" + m_name, attributes);
    }

    void Bevel::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = L"a:" + m_name;
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(L"w", w);
        oWriter.WriteNullableAttributeInt(L"h", h);
        oWriter.WriteNullableAttributeLimit(L"prst", prst);
        oWriter.EndAttributes();
        oWriter.EndNode(name);
    }

    // ---- 3-D shape ------------------------------------------------------

    void Sp3d::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"contourW")
                                          contourW.SetFromString(v);
                                      else if (n == L"extrusionH")
                                          extrusionH.SetFromString(v);
                                      else if (n == L"z")
                                          z.SetFromString(v);
                                      else if (n == L"prstMaterial")
                                          prstMaterial.SetFromString(v);
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"bevelT")
                                      bevelT.AssignFromStream(oReader);
                                  else if (local == L"bevelB")
                                      bevelB.AssignFromStream(oReader);
                                  else if (local == L"extrusionClr")
                                      extrusionClr.ReadChildColor(oReader);
                                  else if (local == L"contourClr")
                                      contourClr.ReadChildColor(oReader);
                              });
    }

    void Sp3d::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"contourW", value)) contourW.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"extrusionH", value)) extrusionH.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"prstMaterial", value)) prstMaterial.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"z", value)) z.SetFromString(value);
        XmlUtils::CXmlNodes oChildren;
        if (oNode.GetNodes(L"*", oChildren))
        {
            const int count = oChildren.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
                const std::wstring name = oChild.GetName();
                const std::wstring_view local = XmlRead::LocalName(name);
                if (local == L"bevelT")
                    bevelT.AssignFromNode(oChild);
                else if (local == L"bevelB")
                    bevelB.AssignFromNode(oChild);
                else if (local == L"extrusionClr")
                    extrusionClr.ReadChildColorNode(oChild);
                else if (local == L"contourClr")
                    contourClr.ReadChildColorNode(oChild);
            }
        }
        LinkParents();
    }

    void Sp3d::LinkParents()
    {
        if (bevelT.IsSet()) bevelT->SetParent(this);
        if (bevelB.IsSet()) bevelB->SetParent(this);
        extrusionClr.SetParent(this);
        contourClr.SetParent(this);
    }

    void Sp3d::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:sp3d");
        oWriter.WriteNullableAttributeInt(L"contourW", contourW);
        oWriter.WriteNullableAttributeInt(L"extrusionH", extrusionH);
        oWriter.WriteNullableAttributeLimit(L"prstMaterial", prstMaterial);
        oWriter.WriteNullableAttributeInt(L"z", z);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(bevelT);
        oWriter.WriteNullableElement(bevelB);
        if (extrusionClr.IsInit())
        {
            oWriter.WriteString(L"<a:extrusionClr>");
            extrusionClr.WriteXmlTo(oWriter);
            oWriter.WriteString(L"</a:extrusionClr>");
        }
        if (contourClr.IsInit())
        {
            oWriter.WriteString(L"<a:contourClr>");
            contourClr.WriteXmlTo(oWriter);
            oWriter.WriteString(L"</a:contourClr>");
        }
        oWriter.WriteString(L"</a:sp3d>");
    }

}
