#include "ooxml/pptx/Logic/Ln.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- line ends ------------------------------------------------------------

    void LineEnd::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"w")
                                          w.SetFromString(v);
                                      else if (local == L"type")
                                          type.SetFromString(v);
                                      else if (local == L"len")
                                          len.SetFromString(v);
                                  });
    }

    void LineEnd::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"type", value)) type.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"w", value)) w.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"len", value)) len.SetFromString(value);
    }

    std::wstring LineEnd::ToXmlText() const
    {
        if (m_name.empty()) return std::wstring();
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"type", type);
        AppendXmlAttributeLimitIfSet(attributes, L"w", w);
        AppendXmlAttributeLimitIfSet(attributes, L"len", len);
        return L"<" + m_name + attributes + L"/>";
    }

    void LineEnd::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.WriteNullableAttributeLimit(L"type", type);
        oWriter.WriteNullableAttributeLimit(L"w", w);
        oWriter.WriteNullableAttributeLimit(L"len", len);
        oWriter.EndAttributes();
        oWriter.EndNode(m_name);
    }

    void LineEnd::Merge(NSCommon::nullable<LineEnd>& target, const std::wstring& slotName) const
    {
        if (!target.IsSet())
        {
            target = LineEnd();
            // A line end made here takes the name of the slot it goes to, so
            // that it can be written.
            target->m_name = slotName;
        }
        if (type.IsSet()) target->type = type;
        if (w.IsSet()) target->w = w;
        if (len.IsSet()) target->len = len;
    }

    // ---- joins ----------------------------------------------------------------

    namespace
    {
        int32_t JoinKindOf(std::wstring_view local)
        {
            if (local == L"round") return LineJoin::JoinRound;
            if (local == L"bevel") return LineJoin::JoinBevel;
            if (local == L"miter") return LineJoin::JoinMiter;
            return LineJoin::JoinEmpty;
        }
    }

    void LineJoin::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        type = JoinKindOf(XmlRead::LocalName(name));
        if (type == JoinMiter)
            XmlRead::ForEachAttribute(oReader,
                                      [this](const std::wstring& n, const std::wstring& v)
                                      {
                                          if (XmlRead::LocalName(n) == L"lim") lim.SetFromString(v);
                                      });
        lim.ClampNonNegative();
    }

    void LineJoin::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        type = JoinKindOf(XmlRead::LocalName(name));
        std::wstring value;
        if (type == JoinMiter && oNode.GetAttributeIfExist(L"lim", value)) lim.SetFromString(value);
        lim.ClampNonNegative();
    }

    void LineJoin::ReadFromLineNode(XmlUtils::CXmlNode& oLineNode)
    {
        type = JoinEmpty;
        if (oLineNode.ReadNodeNoNS(L"round").IsValid())
            type = JoinRound;
        else if (oLineNode.ReadNodeNoNS(L"bevel").IsValid())
            type = JoinBevel;
        else
        {
            XmlUtils::CXmlNode oMiter = oLineNode.ReadNodeNoNS(L"miter");
            if (oMiter.IsValid())
            {
                type = JoinMiter;
                std::wstring value;
                if (oMiter.GetAttributeIfExist(L"lim", value)) lim.SetFromString(value);
            }
        }
        lim.ClampNonNegative();
    }

    OOX::EElementType LineJoin::ElementKind() const
    {
        switch (type)
        {
            case JoinRound: return OOX::et_PPTX_Logic_LineJoinRound;
            case JoinBevel: return static_cast<OOX::EElementType>(27);
            case JoinMiter: return OOX::et_PPTX_Logic_LineJoinMiter;
            default: return OOX::et_Unknown;
        }
    }

    std::wstring LineJoin::ToXmlText() const
    {
        switch (type)
        {
            case JoinRound: return L"<a:round/>";
            case JoinBevel: return L"<a:bevel/>";
            case JoinMiter:
            {
                std::wstring attributes;
                AppendXmlAttributeIntIfSet(attributes, L"lim", lim);
                return L"<a:miter" + attributes + L"/>";
            }
            default: return std::wstring();
        }
    }

    void LineJoin::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring_view prefix = w14 ? L"w14:" : L"a:";
        switch (type)
        {
            case JoinRound:
                oWriter.WriteString(L"<");
                oWriter.WriteString(prefix);
                oWriter.WriteString(L"round/>");
                break;
            case JoinBevel:
                oWriter.WriteString(L"<");
                oWriter.WriteString(prefix);
                oWriter.WriteString(L"bevel/>");
                break;
            case JoinMiter:
            {
                const std::wstring name = std::wstring(prefix) + L"miter";
                oWriter.StartNode(name);
                oWriter.WriteNullableAttributeInt(w14 ? L"w14:lim" : L"lim", lim);
                oWriter.EndAttributes();
                oWriter.EndNode(name);
                break;
            }
            default: break;
        }
    }

    // ---- preset dash ----------------------------------------------------------

    void PrstDash::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (XmlRead::LocalName(n) == L"val") val.SetFromString(v);
                                  });
    }

    void PrstDash::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"val", value)) val.SetFromString(value);
    }

    std::wstring PrstDash::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"val", val);
        return L"<a:prstDash" + attributes + L"/>";
    }

    void PrstDash::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring_view name = w14 ? L"w14:prstDash" : L"a:prstDash";
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeLimit(w14 ? L"w14:val" : L"val", val);
        oWriter.EndAttributes();
        oWriter.EndNode(name);
    }

    // ---- line -------------------------------------------------------------------

    void Ln::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"algn")
                                          algn.SetFromString(v);
                                      else if (local == L"cap")
                                          cap.SetFromString(v);
                                      else if (local == L"cmpd")
                                          cmpd.SetFromString(v);
                                      else if (local == L"w")
                                          w.SetFromString(v);
                                  });
        w.ClampToRange(0, 20116800);
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"round" || local == L"bevel" || local == L"miter")
                                      join.ReadStream(oReader);
                                  else if (local == L"headEnd")
                                      headEnd.AssignFromStream(oReader);
                                  else if (local == L"tailEnd")
                                      tailEnd.AssignFromStream(oReader);
                                  else if (local == L"noFill" || local == L"solidFill" || local == L"gradFill" ||
                                           local == L"pattFill")
                                      Fill.ReadStream(oReader);
                                  else if (local == L"prstDash")
                                      prstDash.AssignFromStream(oReader);
                                  else if (local == L"effectLst" || local == L"effectDag")
                                      Effects.ReadStream(oReader);
                              });
        LinkParents();
    }

    void Ln::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"algn", value)) algn.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"cap", value)) cap.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"cmpd", value)) cmpd.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"w", value)) w.SetFromString(value);
        Fill.ReadFirstFill(oNode);
        XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(L"prstDash");
        prstDash.AssignFromNode(oChild);
        join.ReadFromLineNode(oNode);
        oChild = oNode.ReadNodeNoNS(L"headEnd");
        headEnd.AssignFromNode(oChild);
        oChild = oNode.ReadNodeNoNS(L"tailEnd");
        tailEnd.AssignFromNode(oChild);
        LinkParents();
    }

    void Ln::LinkParents()
    {
        Fill.SetParent(this);
        join.SetParent(this);
        if (prstDash.IsSet()) prstDash->SetParent(this);
        if (headEnd.IsSet()) headEnd->SetParent(this);
        if (tailEnd.IsSet()) tailEnd->SetParent(this);
    }

    std::wstring Ln::ToXmlText() const
    {
        const std::wstring name = m_name.empty() ? std::wstring(L"a:ln") : m_name;
        const std::wstring prefix = name == L"w14:textOutline" ? L"w14:" : L"";
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, prefix + L"w", w);
        AppendXmlAttributeLimitIfSet(attributes, prefix + L"cap", cap);
        AppendXmlAttributeLimitIfSet(attributes, prefix + L"cmpd", cmpd);
        AppendXmlAttributeLimitIfSet(attributes, prefix + L"algn", algn);
        std::wstring content = Fill.ToXmlText();
        AppendXmlTextIfSet(content, prstDash);
        content += join.ToXmlText();
        AppendXmlTextIfSet(content, headEnd);
        AppendXmlTextIfSet(content, tailEnd);
        if (content.empty()) return L"<" + name + attributes + L"/>";
        return L"<" + name + attributes + L">" + content + L"</" + name + L">";
    }

    void Ln::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring name = w14 ? L"w14:textOutline" : (m_name.empty() ? std::wstring(L"a:ln") : m_name);
        const std::wstring prefix = w14 ? L"w14:" : L"";
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(prefix + L"w", w);
        oWriter.WriteNullableAttributeLimit(prefix + L"cap", cap);
        oWriter.WriteNullableAttributeLimit(prefix + L"cmpd", cmpd);
        oWriter.WriteNullableAttributeLimit(prefix + L"algn", algn);
        oWriter.EndAttributes();
        Fill.WriteXmlTo(oWriter);
        oWriter.WriteNullableElement(prstDash);
        join.WriteXmlTo(oWriter);
        oWriter.WriteNullableElement(headEnd);
        oWriter.WriteNullableElement(tailEnd);
        oWriter.EndNode(name);
    }

    void Ln::Merge(Ln& target) const
    {
        if (Fill.IsInit()) target.Fill.AssignCopy(Fill);
        if (prstDash.IsSet()) target.prstDash = prstDash;
        if (join.IsInit()) target.join.AssignCopy(join);
        if (headEnd.IsSet()) headEnd->Merge(target.headEnd, L"a:headEnd");
        if (tailEnd.IsSet()) tailEnd->Merge(target.tailEnd, L"a:tailEnd");
        if (algn.IsSet()) target.algn = algn;
        if (cap.IsSet()) target.cap = cap;
        if (cmpd.IsSet()) target.cmpd = cmpd;
        if (w.IsSet()) target.w = *w;
    }

    void Ln::Merge(NSCommon::nullable<Ln>& target) const
    {
        if (!target.IsSet()) target = Ln();
        Merge(*target);
    }
}
