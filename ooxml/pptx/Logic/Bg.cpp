#include "ooxml/pptx/Logic/Bg.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // The streaming readers of the background read what the DOM readers read
    // (the parts read backgrounds from nodes; a stream reader gives the same).
    void BgPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"shadeToTitle") shadeToTitle.SetFromString(v);
                                  });
        bool haveFill = false, haveEffects = false;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (!haveFill && XmlRead::IsFillName(local))
                                  {
                                      haveFill = true;
                                      Fill.ReadStream(oReader);
                                  }
                                  else if (!haveEffects && (local == L"effectLst" || local == L"effectDag"))
                                  {
                                      haveEffects = true;
                                      Effects.ReadStream(oReader);
                                  }
                              });
        LinkParents();
    }

    void BgPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"shadeToTitle", value)) shadeToTitle.SetFromString(value);
        Fill.ReadFirstFill(oNode);
        Effects.ReadFirstContainer(oNode);
        LinkParents();
    }

    void BgPr::LinkParents()
    {
        Fill.SetParent(this);
        Effects.SetParent(this);
    }

    std::wstring BgPr::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeBoolIfSet(attributes, L"shadeToTitle", shadeToTitle);
        return XmlUtils::CreateNodeIfValue(L"p:bgPr", attributes, Fill.ToXmlText() + Effects.ToXmlText());
    }

    void BgPr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"p:bgPr");
        oWriter.WriteNullableAttributeBool(L"shadeToTitle", shadeToTitle);
        oWriter.EndAttributes();
        Fill.WriteXmlTo(oWriter);
        Effects.WriteXmlTo(oWriter);
        oWriter.EndNode(L"p:bgPr");
    }

    void Bg::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"bwMode") bwMode.SetFromString(v);
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"bgPr" && !bgPr.IsSet())
                                      bgPr.AssignFromStream(oReader);
                                  else if (local == L"bgRef" && !bgRef.IsSet())
                                  {
                                      bgRef = StyleRef();
                                      bgRef->ReadStream(oReader);
                                  }
                              });
        LinkParents();
    }

    void Bg::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"bwMode", value)) bwMode.SetFromString(value);
        XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(L"bgPr");
        bgPr.AssignFromNode(oChild);
        oChild = oNode.ReadNodeNoNS(L"bgRef");
        bgRef.AssignFromNode(oChild);
        LinkParents();
    }

    void Bg::LinkParents()
    {
        if (bgPr.IsSet()) bgPr->SetParent(this);
        if (bgRef.IsSet()) bgRef->SetParent(this);
    }

    std::wstring Bg::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, bgPr);
        AppendXmlTextIfSet(content, bgRef);
        if (content.empty()) return std::wstring();
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"bwMode", bwMode);
        return L"<p:bg" + attributes + L">" + content + L"</p:bg>";
    }

    void Bg::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"p:bg");
        oWriter.WriteNullableAttributeLimit(L"bwMode", bwMode);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(bgPr);
        oWriter.WriteNullableElement(bgRef);
        oWriter.EndNode(L"p:bg");
    }

    void Bg::GetBackground(BgPr& target, uint32_t& argb) const
    {
        if (bgPr.IsSet())
        {
            target = *bgPr;
            return;
        }
        if (!bgRef.IsSet()) return;
        argb = bgRef->Color.IsInit() ? const_cast<UniColor&>(bgRef->Color).ResolveArgb(0) : 0;
        NSLog::Debug("background: the theme's background fill styles are not read yet; the fill is left as it was");
    }
}
