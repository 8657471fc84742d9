#include "ooxml/pptx/Logic/RunProperties.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    // ---- underline fill and right to left --------------------------------------

    void UFillTx::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        if (oReader.IsEmptyNode()) return;
        // The last fill child; other children leave it.
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::IsFillName(XmlRead::LocalName(name))) Fill.ReadStream(oReader);
                              });
        LinkParents();
    }

    void UFillTx::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        Fill.ReadFirstFill(oNode);
        LinkParents();
    }

    void UFillTx::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.EndAttributes();
        Fill.WriteXmlTo(oWriter);
        oWriter.EndNode(m_name);
    }

    void UFillTx::Merge(NSCommon::nullable<UFillTx>& target) const
    {
        if (!target.IsSet()) target = UFillTx(L"a:uFillTx");
        target->m_name = m_name;
        if (Fill.IsInit()) target->Fill.AssignCopy(Fill);
    }

    void Rtl::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:rtl/>"); }

    // ---- run properties ------------------------------------------------------------

    void RunProperties::SetAttribute(std::wstring_view n, const std::wstring& v)
    {
        if (n == L"altLang")
            altLang = v;
        else if (n == L"b")
            b.SetFromString(v);
        else if (n == L"bmk")
            bmk = v;
        else if (n == L"cap")
            cap.SetFromString(v);
        else if (n == L"dirty")
            dirty.SetFromString(v);
        else if (n == L"err")
            err.SetFromString(v);
        else if (n == L"i")
            i.SetFromString(v);
        else if (n == L"kern")
            kern.SetFromString(v);
        else if (n == L"kumimoji")
            kumimoji.SetFromString(v);
        else if (n == L"lang")
            lang = v;
        else if (n == L"noProof")
            noProof.SetFromString(v);
        else if (n == L"normalizeH")
            normalizeH.SetFromString(v);
        else if (n == L"smtClean")
            smtClean.SetFromString(v);
        else if (n == L"smtId")
            smtId.SetFromString(v);
        else if (n == L"strike")
            strike.SetFromString(v);
        else if (n == L"sz")
            sz.SetFromString(v);
        else if (n == L"u")
            u.SetFromString(v);
        else if (n == L"baseline")
            baseline.SetFromString(v);
        else if (n == L"spc")
            spc.SetFromString(v);
    }

    void RunProperties::Normalize()
    {
        kern.ClampToRange(0, 400000);
        smtId.ClampNonNegative();
        spc.ClampToRange(-400000, 400000);
        sz.ClampToRange(10, 400000);
    }

    void RunProperties::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v) { SetAttribute(n, v); });
        Normalize();
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (XmlRead::IsFillName(local))
                                      Fill.ReadStream(oReader);
                                  else if (local == L"ln")
                                      ln.AssignFromStream(oReader);
                                  else if (local == L"latin")
                                      latin.AssignFromStream(oReader);
                                  else if (local == L"ea")
                                      ea.AssignFromStream(oReader);
                                  else if (local == L"cs")
                                      cs.AssignFromStream(oReader);
                                  else if (local == L"sym")
                                      sym.AssignFromStream(oReader);
                                  else if (local == L"uFill")
                                      uFill.AssignFromStream(oReader);
                                  else if (local == L"uFillTx")
                                      uFillTx.AssignFromStream(oReader);
                                  else if (local == L"hlinkClick")
                                      hlinkClick.AssignFromStream(oReader);
                                  else if (local == L"hlinkMouseOver")
                                      hlinkMouseOver.AssignFromStream(oReader);
                                  else if (local == L"rtl")
                                      rtl.AssignFromStream(oReader);
                                  else if (local == L"effectDag" || local == L"effectLst")
                                      EffectList.ReadStream(oReader);
                                  else if (local == L"highlight")
                                      highlight.AssignFromStream(oReader);
                              });
        LinkParents();
    }

    void RunProperties::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        for (const wchar_t* n :
             {L"altLang", L"b", L"bmk", L"cap", L"dirty", L"err", L"i", L"kern", L"kumimoji", L"lang", L"noProof",
              L"normalizeH", L"smtClean", L"smtId", L"strike", L"sz", L"u", L"baseline", L"spc"})
            if (oNode.GetAttributeIfExist(n, value)) SetAttribute(n, value);
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"ln")
                                          ln.AssignFromNode(oChild);
                                      else if (local == L"latin")
                                          latin.AssignFromNode(oChild);
                                      else if (local == L"ea")
                                          ea.AssignFromNode(oChild);
                                      else if (local == L"cs")
                                          cs.AssignFromNode(oChild);
                                      else if (local == L"sym")
                                          sym.AssignFromNode(oChild);
                                      else if (local == L"hlinkClick")
                                          hlinkClick.AssignFromNode(oChild);
                                      else if (local == L"hlinkMouseOver")
                                          hlinkMouseOver.AssignFromNode(oChild);
                                      else if (local == L"uFill")
                                          uFill.AssignFromNode(oChild);
                                      else if (local == L"uFillTx")
                                          uFillTx.AssignFromNode(oChild);
                                      else if (local == L"highlight")
                                          highlight.AssignFromNode(oChild);
                                      else if (local == L"rtl")
                                          rtl = Rtl();
                                  });
        Fill.ReadFirstFill(oNode);
        EffectList.ReadFirstContainer(oNode);
        Normalize();
        LinkParents();
    }

    void RunProperties::LinkParents()
    {
        if (ln.IsSet()) ln->SetParent(this);
        Fill.SetParent(this);
        EffectList.SetParent(this);
        if (latin.IsSet()) latin->SetParent(this);
        if (ea.IsSet()) ea->SetParent(this);
        if (cs.IsSet()) cs->SetParent(this);
        if (sym.IsSet()) sym->SetParent(this);
        if (hlinkClick.IsSet()) hlinkClick->SetParent(this);
        if (hlinkMouseOver.IsSet()) hlinkMouseOver->SetParent(this);
        if (rtl.IsSet()) rtl->SetParent(this);
        if (uFill.IsSet()) uFill->SetParent(this);
        if (uFillTx.IsSet()) uFillTx->SetParent(this);
        if (highlight.IsSet()) highlight->SetParent(this);
    }

    void RunProperties::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& elementName) const
    {
        const std::wstring& name = elementName.empty() ? std::wstring(L"a:rPr") : elementName;
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeBool(L"kumimoji", kumimoji);
        oWriter.WriteNullableAttributeString(L"lang", lang);
        oWriter.WriteNullableAttributeString(L"altLang", altLang);
        oWriter.WriteNullableAttributeInt(L"sz", sz);
        oWriter.WriteNullableAttributeBool(L"b", b);
        oWriter.WriteNullableAttributeBool(L"i", i);
        oWriter.WriteNullableAttributeLimit(L"u", u);
        oWriter.WriteNullableAttributeLimit(L"strike", strike);
        oWriter.WriteNullableAttributeInt(L"kern", kern);
        oWriter.WriteNullableAttributeLimit(L"cap", cap);
        oWriter.WriteNullableAttributeInt(L"spc", spc);
        oWriter.WriteNullableAttributeBool(L"normalizeH", normalizeH);
        oWriter.WriteNullableAttributeInt(L"baseline", baseline);
        oWriter.WriteNullableAttributeBool(L"noProof", noProof);
        oWriter.WriteNullableAttributeBool(L"dirty", dirty);
        oWriter.WriteNullableAttributeBool(L"err", err);
        oWriter.WriteNullableAttributeBool(L"smtClean", smtClean);
        oWriter.WriteNullableAttributeInt(L"smtId", smtId);
        oWriter.WriteNullableAttributeString(L"bmk", bmk);
        oWriter.EndAttributes();
        // The children in the order the DrawingML schema gives them (readers
        // that check the order reject any other).
        oWriter.WriteNullableElement(ln);
        Fill.WriteXmlTo(oWriter);
        EffectList.WriteXmlTo(oWriter);
        oWriter.WriteNullableElement(highlight);
        oWriter.WriteNullableElement(uFillTx);
        oWriter.WriteNullableElement(uFill);
        oWriter.WriteNullableElement(latin);
        oWriter.WriteNullableElement(ea);
        oWriter.WriteNullableElement(cs);
        oWriter.WriteNullableElement(sym);
        oWriter.WriteNullableElement(hlinkClick);
        oWriter.WriteNullableElement(hlinkMouseOver);
        oWriter.WriteNullableElement(rtl);
        oWriter.EndNode(name);
    }

    void RunProperties::Merge(NSCommon::nullable<RunProperties>& target) const
    {
        if (!target.IsSet()) target = RunProperties();
        RunProperties& t = *target;
        if (ln.IsSet()) ln->Merge(t.ln);
        if (Fill.IsInit()) t.Fill.AssignCopy(Fill);
        if (uFill.IsSet()) uFill->Merge(t.uFill);
        if (uFillTx.IsSet()) uFillTx->Merge(t.uFillTx);
        if (highlight.IsSet()) highlight->Merge(t.highlight);
        // A merged font keeps its slot's name.
        auto mergeFont =
            [](const NSCommon::nullable<TextFont>& source, NSCommon::nullable<TextFont>& target, const wchar_t* slot)
        {
            if (!source.IsSet()) return;
            const bool made = !target.IsSet();
            source->Merge(target);
            if (made) target->m_name = slot;
        };
        mergeFont(latin, t.latin, L"a:latin");
        mergeFont(ea, t.ea, L"a:ea");
        mergeFont(cs, t.cs, L"a:cs");
        mergeFont(sym, t.sym, L"a:sym");
        if (rtl.IsSet()) t.rtl = Rtl();
        if (altLang.IsSet()) t.altLang = altLang;
        if (b.IsSet()) t.b = b;
        if (baseline.IsSet()) t.baseline = baseline;
        if (bmk.IsSet()) t.bmk = bmk;
        if (cap.IsSet()) t.cap = cap;
        if (dirty.IsSet()) t.dirty = dirty;
        if (err.IsSet()) t.err = err;
        if (i.IsSet()) t.i = i;
        if (kern.IsSet()) t.kern = kern;
        if (kumimoji.IsSet()) t.kumimoji = kumimoji;
        if (lang.IsSet()) t.lang = lang;
        if (noProof.IsSet()) t.noProof = noProof;
        if (normalizeH.IsSet()) t.normalizeH = normalizeH;
        if (smtClean.IsSet()) t.smtClean = smtClean;
        if (smtId.IsSet()) t.smtId = smtId;
        if (spc.IsSet()) t.spc = spc;
        if (strike.IsSet()) t.strike = strike;
        if (sz.IsSet()) t.sz = sz;
        if (u.IsSet()) t.u = u;
    }
}
