#include "ooxml/pptx/Logic/Fills.h"

#include <memory>

#include "ooxml/package/FileContainer.h"
#include "ooxml/package/Media.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/WrapperFile.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        std::wstring Qualified(const std::wstring& ns, const wchar_t* local)
        {
            return ns.empty() ? std::wstring(local) : ns + L":" + local;
        }

        // The fill element of a local name, read from the reader or node; null
        // and notInit for any other name.
        template<class Source>
        WrapperWritingElement* NewFill(std::wstring_view local, Source& source, int32_t& type)
        {
            type = UniFill::notInit;
            if (local == L"solidFill")
            {
                type = UniFill::solidFill;
                return new SolidFill(source);
            }
            if (local == L"noFill")
            {
                type = UniFill::noFill;
                return new NoFill(source);
            }
            if (local == L"gradFill")
            {
                type = UniFill::gradFill;
                return new GradFill(source);
            }
            if (local == L"blipFill")
            {
                type = UniFill::blipFill;
                return new BlipFill(source);
            }
            if (local == L"pattFill")
            {
                type = UniFill::pattFill;
                return new PattFill(source);
            }
            if (local == L"grpFill")
            {
                type = UniFill::grpFill;
                return new GrpFill(source);
            }
            return nullptr;
        }

        // The colour children of a wrapper element (a:fgClr ...): the first
        // colour among them.
        void ReadWrappedColor(UniColor& color, XmlUtils::CXmlLiteReader& oReader) { color.ReadChildColor(oReader); }
    }

    // ---- the union --------------------------------------------------------

    void UniFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::CDepthGuard guard;
        int32_t type = notInit;
        WrapperWritingElement* pFill = nullptr;
        if (guard.Ok())
        {
            const std::wstring name = oReader.GetName();
            pFill = NewFill(XmlRead::LocalName(name), oReader, type);
        }
        Fill.Reset(pFill);
        m_type = type;
    }

    void UniFill::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::CDepthGuard guard;
        int32_t type = notInit;
        WrapperWritingElement* pFill = nullptr;
        if (guard.Ok())
        {
            const std::wstring name = oNode.GetName();
            pFill = NewFill(XmlRead::LocalName(name), oNode, type);
        }
        Fill.Reset(pFill);
        m_type = type;
    }

    void UniFill::ReadFirstFill(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNodes oChildren;
        if (oNode.GetNodes(L"*", oChildren))
        {
            const int count = oChildren.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
                const std::wstring name = oChild.GetName();
                if (XmlRead::IsFillName(XmlRead::LocalName(name)))
                {
                    ReadNode(oChild);
                    return;
                }
            }
        }
        Fill.Reset();
        m_type = notInit;
    }

    std::wstring UniFill::ToXmlText() const { return Fill.IsSet() ? Fill->ToXmlText() : std::wstring(); }

    OOX::EElementType UniFill::ElementKind() const { return Fill.IsSet() ? Fill->ElementKind() : OOX::et_Unknown; }

    void UniFill::LinkParents()
    {
        if (Fill.IsSet()) Fill->SetParent(this);
    }

    void UniFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (Fill.IsSet()) Fill->WriteXmlTo(oWriter);
    }

    void UniFill::AssignCopy(const UniFill& other)
    {
        if (&other == this) return;
        m_pParentElement = other.m_pParentElement;
        m_pParentFile = other.m_pParentFile;
        Fill.Assign(other.Fill);
        m_type = other.m_type;
        m_namespace = other.m_namespace;
    }

    void UniFill::SetFill(WrapperWritingElement* pFill, int32_t type)
    {
        Fill.Reset(pFill);
        m_type = pFill ? type : notInit;
    }

    void UniFill::Merge(UniFill& target) const
    {
        if (!target.IsInit() || target.m_type != m_type)
        {
            target.AssignCopy(*this);
            return;
        }
        if (m_type == solidFill)
        {
            auto* pSource = dynamic_cast<SolidFill*>(Fill.GetPointer());
            auto* pTarget = dynamic_cast<SolidFill*>(target.Fill.GetPointer());
            if (pSource && pTarget) pSource->Merge(*pTarget);
        }
        else if (m_type == gradFill)
        {
            auto* pSource = dynamic_cast<GradFill*>(Fill.GetPointer());
            auto* pTarget = dynamic_cast<GradFill*>(target.Fill.GetPointer());
            if (pSource && pTarget) pSource->Merge(*pTarget);
        }
    }

    // ---- no fill and group fill -------------------------------------------

    void NoFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
    }

    void NoFill::ReadNode(XmlUtils::CXmlNode& oNode) { m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName())); }

    std::wstring NoFill::ToXmlText() const { return L"<" + Qualified(m_namespace, L"noFill") + L"/>"; }

    void NoFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(oWriter.m_lDocType == 4 ? L"<w14:noFill/>" : L"<a:noFill/>");
    }

    void GrpFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
    }

    void GrpFill::ReadNode(XmlUtils::CXmlNode& oNode) { m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName())); }

    std::wstring GrpFill::ToXmlText() const { return L"<" + Qualified(m_namespace, L"grpFill") + L"/>"; }

    void GrpFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(oWriter.m_lDocType == 4 ? L"<w14:grpFill/>" : L"<a:grpFill/>");
    }

    // ---- solid fill -------------------------------------------------------

    void SolidFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
        if (oReader.IsEmptyNode()) return;
        // The colour is the last colour child; other children (extension
        // lists) leave it.
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::IsColorName(XmlRead::LocalName(name))) Color.ReadStream(oReader);
                              });
        LinkParents();
    }

    void SolidFill::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName()));
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }

    std::wstring SolidFill::ToXmlText() const
    {
        return XmlUtils::CreateNodeWithText(Qualified(m_namespace, L"solidFill"), Color.ToXmlText());
    }

    void SolidFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = oWriter.m_lDocType == 4 ? L"w14:solidFill" : Qualified(m_namespace, L"solidFill");
        oWriter.StartNode(name);
        oWriter.EndAttributes();
        Color.WriteXmlTo(oWriter);
        oWriter.EndNode(name);
    }

    void SolidFill::Merge(SolidFill& target) const
    {
        if (Color.IsInit()) target.Color = Color;
    }

    // ---- gradient ---------------------------------------------------------

    void Gs::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        pos = 0;
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (XmlRead::LocalName(n) == L"pos") pos = NSCommon::ParseIntText(v);
                                  });
        color.ReadChildColor(oReader);
        LinkParents();
    }

    void Gs::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        pos = oNode.GetAttributeIfExist(L"pos", value) ? NSCommon::ParseIntText(value) : 0;
        color.ReadChildColorNode(oNode);
        LinkParents();
    }

    std::wstring Gs::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeInt(attributes, L"pos", pos);
        return XmlUtils::CreateNodeIfValue(L"a:gs", attributes, color.ToXmlText());
    }

    void Gs::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring_view name = w14 ? L"w14:gs" : L"a:gs";
        oWriter.StartNode(name);
        oWriter.WriteAttributeInt(w14 ? L"w14:pos" : L"pos", pos);
        oWriter.EndAttributes();
        color.WriteXmlTo(oWriter);
        oWriter.EndNode(name);
    }

    void Lin::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"ang")
                                          ang.SetFromString(v);
                                      else if (local == L"scaled")
                                          scaled.SetFromString(v);
                                  });
        ang.ClampToRange(0, 21600000);
    }

    void Lin::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"ang", value)) ang.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"scaled", value)) scaled.SetFromString(value);
        ang.ClampToRange(0, 21600000);
    }

    std::wstring Lin::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"ang", ang);
        AppendXmlAttributeBoolIfSet(attributes, L"scaled", scaled);
        return XmlUtils::CreateEmptyNode(L"a:lin", attributes);
    }

    void Lin::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring_view name = w14 ? L"w14:lin" : L"a:lin";
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(w14 ? L"w14:ang" : L"ang", ang);
        oWriter.WriteNullableAttributeBool(w14 ? L"w14:scaled" : L"scaled", scaled);
        oWriter.EndAttributes();
        oWriter.EndNode(name);
    }

    void Path::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"path") path.SetFromString(v);
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::LocalName(name) == L"fillToRect") rect.AssignFromStream(oReader);
                              });
        LinkParents();
    }

    void Path::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"path", value)) path.SetFromString(value);
        XmlUtils::CXmlNode oRect = oNode.ReadNodeNoNS(L"fillToRect");
        rect.AssignFromNode(oRect);
        LinkParents();
    }

    void Path::LinkParents()
    {
        if (rect.IsSet()) rect->SetParent(this);
    }

    std::wstring Path::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"path", path);
        std::wstring content;
        AppendXmlTextIfSet(content, rect);
        return XmlUtils::CreateNodeIfValue(L"a:path", attributes, content);
    }

    void Path::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring_view name = w14 ? L"w14:path" : L"a:path";
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeLimit(w14 ? L"w14:path" : L"path", path);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(rect);
        oWriter.EndNode(name);
    }

    void GradFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"rotWithShape")
                                          rotWithShape.SetFromString(v);
                                      else if (local == L"flip")
                                          flip.SetFromString(v);
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"path")
                                      path.AssignFromStream(oReader);
                                  else if (local == L"lin")
                                      lin.AssignFromStream(oReader);
                                  else if (local == L"tileRect")
                                      tileRect.AssignFromStream(oReader);
                                  else if (local == L"gsLst")
                                      XmlRead::ForEachChild(oReader,
                                                            [&](const std::wstring&)
                                                            {
                                                                GsLst.emplace_back();
                                                                GsLst.back().ReadStream(oReader);
                                                            });
                              });
    }

    void GradFill::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName()));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"flip", value)) flip.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"rotWithShape", value)) rotWithShape.SetFromString(value);
        XmlUtils::CXmlNode oList = oNode.ReadNodeNoNS(L"gsLst");
        if (oList.IsValid())
            XmlRead::ForEachChildNode(oList,
                                      [&](XmlUtils::CXmlNode& oStop)
                                      {
                                          GsLst.emplace_back();
                                          GsLst.back().ReadNode(oStop);
                                      });
        bool havePath = false, haveLin = false, haveTile = false;
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"path" && !havePath)
                                      {
                                          havePath = true;
                                          path.AssignFromNode(oChild);
                                      }
                                      else if (local == L"lin" && !haveLin)
                                      {
                                          haveLin = true;
                                          lin.AssignFromNode(oChild);
                                      }
                                      else if (local == L"tileRect" && !haveTile)
                                      {
                                          haveTile = true;
                                          tileRect.AssignFromNode(oChild);
                                      }
                                  });
        LinkParents();
    }

    void GradFill::LinkParents()
    {
        for (Gs& stop : GsLst)
            stop.SetParent(this);
        if (lin.IsSet()) lin->SetParent(this);
        if (path.IsSet()) path->SetParent(this);
        if (tileRect.IsSet()) tileRect->SetParent(this);
    }

    std::wstring GradFill::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"flip", flip);
        AppendXmlAttributeBoolIfSet(attributes, L"rotWithShape", rotWithShape);
        std::wstring content;
        AppendXmlChildList(content, L"a:gsLst", GsLst);
        AppendXmlTextIfSet(content, path);
        AppendXmlTextIfSet(content, lin);
        AppendXmlTextIfSet(content, tileRect);
        return XmlUtils::CreateNodeWithAttributes(Qualified(m_namespace, L"gradFill"), attributes, content);
    }

    void GradFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring name = w14 ? L"w14:gradFill" : Qualified(m_namespace, L"gradFill");
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeLimit(w14 ? L"w14:flip" : L"flip", flip);
        oWriter.WriteNullableAttributeBool(w14 ? L"w14:rotWithShape" : L"rotWithShape", rotWithShape);
        oWriter.EndAttributes();
        oWriter.WriteElementList(w14 ? L"w14:gsLst" : L"a:gsLst", GsLst);
        oWriter.WriteNullableElement(path);
        oWriter.WriteNullableElement(lin);
        oWriter.WriteNullableElement(tileRect);
        oWriter.EndNode(name);
    }

    void GradFill::Merge(GradFill& target) const
    {
        if (flip.IsSet()) target.flip = flip;
        if (rotWithShape.IsSet()) target.rotWithShape = rotWithShape;
        if (tileRect.IsSet()) target.tileRect = tileRect;
        if (!GsLst.empty()) target.GsLst = GsLst;
        if (lin.IsSet())
        {
            target.lin = lin;
            target.path.Reset();
        }
        if (path.IsSet())
        {
            target.path = path;
            target.lin.Reset();
        }
    }

    // ---- pattern ------------------------------------------------------------

    void PattFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (XmlRead::LocalName(n) == L"prst")
                {
                    prst.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:fgClr")
                                      ReadWrappedColor(fgClr, oReader);
                                  else if (name == L"a:bgClr")
                                      ReadWrappedColor(bgClr, oReader);
                              });
        LinkParents();
    }

    void PattFill::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName()));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"prst", value)) prst.SetFromString(value);
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:fgClr", oChild)) fgClr.ReadChildColorNode(oChild);
        if (oNode.GetNode(L"a:bgClr", oChild)) bgClr.ReadChildColorNode(oChild);
        LinkParents();
    }

    void PattFill::LinkParents()
    {
        fgClr.SetParent(this);
        bgClr.SetParent(this);
    }

    std::wstring PattFill::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"prst", prst);
        const std::wstring content =
            L"<a:fgClr>" + fgClr.ToXmlText() + L"</a:fgClr><a:bgClr>" + bgClr.ToXmlText() + L"</a:bgClr>";
        return XmlUtils::CreateNodeWithAttributes(Qualified(m_namespace, L"pattFill"), attributes, content);
    }

    void PattFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = Qualified(m_namespace, L"pattFill");
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeLimit(L"prst", prst);
        oWriter.EndAttributes();
        oWriter.WriteString(L"<a:fgClr>");
        fgClr.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:fgClr><a:bgClr>");
        bgClr.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:bgClr>");
        oWriter.EndNode(name);
    }

    // ---- picture fill -------------------------------------------------------

    void Tile::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"algn")
                                          algn.SetFromString(v);
                                      else if (local == L"flip")
                                          flip.SetFromString(v);
                                      else if (local == L"sx")
                                          sx.SetFromString(v);
                                      else if (local == L"sy")
                                          sy.SetFromString(v);
                                      else if (local == L"tx")
                                          tx.SetFromString(v);
                                      else if (local == L"ty")
                                          ty.SetFromString(v);
                                  });
    }

    void Tile::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"algn", value)) algn.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"flip", value)) flip.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"sx", value)) sx.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"sy", value)) sy.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"tx", value)) tx.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"ty", value)) ty.SetFromString(value);
    }

    std::wstring Tile::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeLimitIfSet(attributes, L"algn", algn);
        AppendXmlAttributeLimitIfSet(attributes, L"flip", flip);
        AppendXmlAttributeIntIfSet(attributes, L"sx", sx);
        AppendXmlAttributeIntIfSet(attributes, L"sy", sy);
        AppendXmlAttributeIntIfSet(attributes, L"tx", tx);
        AppendXmlAttributeIntIfSet(attributes, L"ty", ty);
        return XmlUtils::CreateEmptyNode(L"a:tile", attributes);
    }

    void Tile::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:tile");
        oWriter.WriteNullableAttributeLimit(L"algn", algn);
        oWriter.WriteNullableAttributeLimit(L"flip", flip);
        oWriter.WriteNullableAttributeInt(L"sx", sx);
        oWriter.WriteNullableAttributeInt(L"sy", sy);
        oWriter.WriteNullableAttributeInt(L"tx", tx);
        oWriter.WriteNullableAttributeInt(L"ty", ty);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:tile");
    }

    void Stretch::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::LocalName(name) == L"fillRect") fillRect.AssignFromStream(oReader);
                              });
    }

    void Stretch::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      if (XmlRead::LocalName(name) == L"fillRect") fillRect.AssignFromNode(oChild);
                                  });
        LinkParents();
    }

    void Stretch::LinkParents()
    {
        if (fillRect.IsSet()) fillRect->SetParent(this);
    }

    std::wstring Stretch::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, fillRect);
        return XmlUtils::CreateNodeWithText(L"a:stretch", content);
    }

    void Stretch::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:stretch>");
        oWriter.WriteNullableElement(fillRect);
        oWriter.WriteString(L"</a:stretch>");
    }

    void Blip::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"r:embed")
                                          embed = OOX::RId(v);
                                      else if (n == L"r:link")
                                          link = OOX::RId(v);
                                      else if (n == L"cstate")
                                          cstate.SetFromString(v);
                                  });
        Effects.clear();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring&)
                              {
                                  Effects.emplace_back();
                                  Effects.back().ReadStream(oReader);
                              });
        LinkParents();
    }

    void Blip::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName()));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"r:embed", value)) embed = OOX::RId(value);
        if (oNode.GetAttributeIfExist(L"r:link", value)) link = OOX::RId(value);
        if (oNode.GetAttributeIfExist(L"cstate", value)) cstate.SetFromString(value);
        Effects.clear();
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      Effects.emplace_back();
                                      Effects.back().ReadNode(oChild);
                                  });
        LinkParents();
    }

    void Blip::LinkParents()
    {
        for (UniEffect& effect : Effects)
            effect.SetParent(this);
    }

    std::wstring Blip::ToXmlText() const
    {
        std::wstring attributes;
        if (embed.IsSet()) AppendXmlAttribute(attributes, L"r:embed", embed->ToString());
        if (link.IsSet()) AppendXmlAttribute(attributes, L"r:link", link->ToString());
        AppendXmlAttributeLimitIfSet(attributes, L"cstate", cstate);
        std::wstring content;
        for (const UniEffect& effect : Effects)
            content += effect.ToXmlText();
        return XmlUtils::CreateNodeWithAttributes(Qualified(m_namespace, L"blip"), attributes, content);
    }

    void Blip::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = Qualified(m_namespace, L"blip");
        oWriter.StartNode(name);
        if (embed.IsSet()) oWriter.WriteAttribute(L"r:embed", embed->ToString());
        if (link.IsSet()) oWriter.WriteAttribute(L"r:link", link->ToString());
        oWriter.WriteNullableAttributeLimit(L"cstate", cstate);
        oWriter.EndAttributes();
        oWriter.WriteElements(Effects);
        oWriter.EndNode(name);
    }

    std::wstring Blip::GetPicturePath(OOX::IFileContainer* pContainer) const
    {
        const OOX::RId* pId = embed.IsSet() ? embed.GetPointer() : (link.IsSet() ? link.GetPointer() : nullptr);
        if (!pId) return std::wstring();
        if (pContainer)
        {
            const OOX::FilePtr pFile = pContainer->FindByRelationshipId(*pId);
            if (const auto* pImage = dynamic_cast<const OOX::Image*>(pFile.GetPointer()))
                return pImage->filename().GetPath();
        }
        if (const FileContainer* pParent = GetParentFileContainer()) return pParent->GetPathByRelationshipId(*pId);
        return std::wstring();
    }

    std::wstring Blip::GetLinkedFilePath(const std::wstring& rId, OOX::IFileContainer* pContainer) const
    {
        const OOX::IFileContainer* pLookup = pContainer;
        if (!pLookup) pLookup = GetParentFileContainer();
        if (!pLookup || rId.empty()) return std::wstring();
        const OOX::FilePtr pFile = pLookup->FindByRelationshipId(OOX::RId(rId));
        if (const auto* pMedia = dynamic_cast<const OOX::Media*>(pFile.GetPointer()))
            return pMedia->filename().GetPath();
        if (const auto* pExternal = dynamic_cast<const OOX::External*>(pFile.GetPointer()))
            return pExternal->Target().GetPath();
        return std::wstring();
    }

    BlipFill::BlipFill(const BlipFill&) = default;
    BlipFill& BlipFill::operator=(const BlipFill&) = default;
    BlipFill::~BlipFill() = default;

    void BlipFill::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"dpi")
                                          dpi.SetFromString(v);
                                      else if (local == L"rotWithShape")
                                          rotWithShape.SetFromString(v);
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"blip")
                                      blip.AssignFromStream(oReader);
                                  else if (local == L"srcRect")
                                      srcRect.AssignFromStream(oReader);
                                  else if (local == L"tile")
                                      tile.AssignFromStream(oReader);
                                  else if (local == L"stretch")
                                      stretch.AssignFromStream(oReader);
                              });
    }

    void BlipFill::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_namespace = std::wstring(XmlRead::Prefix(oNode.GetName()));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"dpi", value)) dpi.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"rotWithShape", value)) rotWithShape.SetFromString(value);
        bool haveBlip = false, haveSrc = false, haveTile = false, haveStretch = false;
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"blip" && !haveBlip)
                                      {
                                          haveBlip = true;
                                          blip.AssignFromNode(oChild);
                                      }
                                      else if (local == L"srcRect" && !haveSrc)
                                      {
                                          haveSrc = true;
                                          srcRect.AssignFromNode(oChild);
                                      }
                                      else if (local == L"tile" && !haveTile)
                                      {
                                          haveTile = true;
                                          tile.AssignFromNode(oChild);
                                      }
                                      else if (local == L"stretch" && !haveStretch)
                                      {
                                          haveStretch = true;
                                          stretch.AssignFromNode(oChild);
                                      }
                                  });
        LinkParents();
    }

    void BlipFill::LinkParents()
    {
        if (blip.IsSet()) blip->SetParent(this);
        if (srcRect.IsSet()) srcRect->SetParent(this);
        if (tile.IsSet()) tile->SetParent(this);
        if (stretch.IsSet()) stretch->SetParent(this);
    }

    std::wstring BlipFill::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"dpi", dpi);
        AppendXmlAttributeBoolIfSet(attributes, L"rotWithShape", rotWithShape);
        std::wstring content;
        AppendXmlTextIfSet(content, blip);
        AppendXmlTextIfSet(content, srcRect);
        AppendXmlTextIfSet(content, tile);
        AppendXmlTextIfSet(content, stretch);
        return XmlUtils::CreateNodeWithAttributes(Qualified(m_namespace, L"blipFill"), attributes, content);
    }

    void BlipFill::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = Qualified(m_namespace, L"blipFill");
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(L"dpi", dpi);
        oWriter.WriteNullableAttributeBool(L"rotWithShape", rotWithShape);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(blip);
        if (srcRect.IsSet())
        {
            oWriter.StartNode(L"a:srcRect");
            oWriter.WriteNullableAttributeString(L"l", srcRect->l);
            oWriter.WriteNullableAttributeString(L"t", srcRect->t);
            oWriter.WriteNullableAttributeString(L"r", srcRect->r);
            oWriter.WriteNullableAttributeString(L"b", srcRect->b);
            oWriter.EndAttributes();
            oWriter.EndNode(L"a:srcRect");
        }
        oWriter.WriteNullableElement(tile);
        oWriter.WriteNullableElement(stretch);
        oWriter.EndNode(name);
    }
}
