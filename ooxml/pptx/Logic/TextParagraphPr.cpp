#include "ooxml/pptx/Logic/TextParagraphPr.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    // ---- spacing ---------------------------------------------------------------

    namespace
    {
        // The "val" of the element the reader stands on; unset without one.
        NSCommon::nullable_int ReadVal(XmlUtils::CXmlLiteReader& oReader)
        {
            NSCommon::nullable_int val;
            if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return val;
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"val")
                {
                    val.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
            return val;
        }
    }

    void TextSpacing::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:spcPct")
                                      spcPct = ReadVal(oReader);
                                  else if (name == L"a:spcPts")
                                      spcPts = ReadVal(oReader);
                              });
        spcPts.ClampToRange(0, 158400);
    }

    void TextSpacing::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        XmlUtils::CXmlNode oChild;
        std::wstring value;
        if (oNode.GetNode(L"a:spcPct", oChild) && oChild.GetAttributeIfExist(L"val", value))
            spcPct.SetFromString(value);
        if (oNode.GetNode(L"a:spcPts", oChild) && oChild.GetAttributeIfExist(L"val", value))
            spcPts.SetFromString(value);
        spcPts.ClampToRange(0, 158400);
    }

    void TextSpacing::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.EndAttributes();
        if (spcPct.IsSet())
        {
            oWriter.StartNode(L"a:spcPct");
            oWriter.WriteAttributeInt(L"val", *spcPct);
            oWriter.EndAttributes();
            oWriter.EndNode(L"a:spcPct");
        }
        else
        {
            oWriter.StartNode(L"a:spcPts");
            oWriter.WriteAttributeInt(L"val", spcPts.IsSet() ? *spcPts : 0);
            oWriter.EndAttributes();
            oWriter.EndNode(L"a:spcPts");
        }
        oWriter.EndNode(m_name);
    }

    // ---- tab stops -------------------------------------------------------------

    void Tab::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"pos")
                                          pos.SetFromString(v);
                                      else if (n == L"algn")
                                          algn.SetFromString(v);
                                  });
    }

    void Tab::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"pos", value)) pos.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"algn", value)) algn.SetFromString(value);
    }

    void Tab::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:tab");
        oWriter.WriteNullableAttributeInt(L"pos", pos);
        oWriter.WriteNullableAttributeLimit(L"algn", algn);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:tab");
    }

    // ---- paragraph properties ----------------------------------------------------

    void TextParagraphPr::SetAttribute(std::wstring_view n, const std::wstring& v)
    {
        if (n == L"rtl")
            rtl.SetFromString(v);
        else if (n == L"lvl")
            lvl.SetFromString(v);
        else if (n == L"algn")
            algn.SetFromString(v);
        else if (n == L"fontAlgn")
            fontAlgn.SetFromString(v);
        else if (n == L"marL")
            marL.SetFromString(v);
        else if (n == L"marR")
            marR.SetFromString(v);
        else if (n == L"indent")
            indent.SetFromString(v);
        else if (n == L"defTabSz")
            defTabSz.SetFromString(v);
        else if (n == L"eaLnBrk")
            eaLnBrk.SetFromString(v);
        else if (n == L"latinLnBrk")
            latinLnBrk.SetFromString(v);
        else if (n == L"hangingPunct")
            hangingPunct.SetFromString(v);
    }

    void TextParagraphPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v) { SetAttribute(n, v); });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:lnSpc")
                                      lnSpc.AssignFromStream(oReader);
                                  else if (name == L"a:spcAft")
                                      spcAft.AssignFromStream(oReader);
                                  else if (name == L"a:spcBef")
                                      spcBef.AssignFromStream(oReader);
                                  else if (name == L"a:defRPr")
                                      defRPr.AssignFromStream(oReader);
                                  else if (name == L"a:tabLst")
                                      XmlRead::ForEachChild(oReader,
                                                            [&](const std::wstring& tab)
                                                            {
                                                                if (tab == L"a:tab") tabLst.emplace_back(oReader);
                                                            });
                                  else if (name == L"a:buBlip" || name == L"a:buChar" || name == L"a:buAutoNum" ||
                                           name == L"a:buNone")
                                      ParagraphBullet.ReadStream(oReader);
                                  else if (name == L"a:buClr" || name == L"a:buClrTx")
                                      buColor.ReadStream(oReader);
                                  else if (name == L"a:buFont" || name == L"a:buFontTx")
                                      buTypeface.ReadStream(oReader);
                                  else if (name == L"a:buSzTx" || name == L"a:buSzPct" || name == L"a:buSzPts")
                                      buSize.ReadStream(oReader);
                              });
    }

    void TextParagraphPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        for (const wchar_t* n : {L"algn", L"defTabSz", L"eaLnBrk", L"fontAlgn", L"hangingPunct", L"indent",
                                 L"latinLnBrk", L"lvl", L"marL", L"marR", L"rtl"})
            if (oNode.GetAttributeIfExist(n, value)) SetAttribute(n, value);
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"lnSpc")
                                          lnSpc.AssignFromNode(oChild);
                                      else if (local == L"spcAft")
                                          spcAft.AssignFromNode(oChild);
                                      else if (local == L"spcBef")
                                          spcBef.AssignFromNode(oChild);
                                      else if (local == L"defRPr")
                                          defRPr.AssignFromNode(oChild);
                                      else if (local == L"tabLst")
                                      {
                                          XmlUtils::CXmlNodes oTabs;
                                          if (oChild.GetNodes(L"a:tab", oTabs))
                                              for (int i = 0; i < oTabs.GetCount(); ++i)
                                              {
                                                  XmlUtils::CXmlNode oTab = oTabs.GetAt(i);
                                                  tabLst.emplace_back(oTab);
                                              }
                                      }
                                  });
        buColor.ReadFromParentNode(oNode);
        buSize.ReadFromParentNode(oNode);
        buTypeface.ReadFromParentNode(oNode);
        ParagraphBullet.ReadFromParentNode(oNode);
        indent.ClampToRange(-51206400, 51206400);
        lvl.ClampToRange(0, 8);
        marL.ClampToRange(0, 51206400);
        marR.ClampToRange(0, 51206400);
        LinkParents();
    }

    void TextParagraphPr::LinkParents()
    {
        if (lnSpc.IsSet()) lnSpc->SetParent(this);
        if (spcAft.IsSet()) spcAft->SetParent(this);
        if (spcBef.IsSet()) spcBef->SetParent(this);
        buColor.SetParent(this);
        buSize.SetParent(this);
        buTypeface.SetParent(this);
        ParagraphBullet.SetParent(this);
        if (defRPr.IsSet()) defRPr->SetParent(this);
    }

    void TextParagraphPr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& elementName) const
    {
        const std::wstring& name = elementName.empty() ? std::wstring(L"a:pPr") : elementName;
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(L"marL", marL);
        oWriter.WriteNullableAttributeInt(L"marR", marR);
        oWriter.WriteNullableAttributeInt(L"lvl", lvl);
        oWriter.WriteNullableAttributeInt(L"indent", indent);
        oWriter.WriteNullableAttributeLimit(L"algn", algn);
        oWriter.WriteNullableAttributeInt(L"defTabSz", defTabSz);
        oWriter.WriteNullableAttributeBool(L"rtl", rtl);
        oWriter.WriteNullableAttributeBool(L"eaLnBrk", eaLnBrk);
        oWriter.WriteNullableAttributeLimit(L"fontAlgn", fontAlgn);
        oWriter.WriteNullableAttributeBool(L"latinLnBrk", latinLnBrk);
        oWriter.WriteNullableAttributeBool(L"hangingPunct", hangingPunct);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(lnSpc);
        oWriter.WriteNullableElement(spcBef);
        oWriter.WriteNullableElement(spcAft);
        buColor.WriteXmlTo(oWriter);
        buSize.WriteXmlTo(oWriter);
        buTypeface.WriteXmlTo(oWriter);
        ParagraphBullet.WriteXmlTo(oWriter);
        oWriter.WriteElementList(L"a:tabLst", tabLst);
        oWriter.WriteNullableElement(defRPr);
        oWriter.EndNode(name);
    }

    void TextParagraphPr::Merge(NSCommon::nullable<TextParagraphPr>& target) const
    {
        if (!target.IsSet()) target = TextParagraphPr();
        TextParagraphPr& t = *target;
        if (lnSpc.IsSet()) t.lnSpc = lnSpc;
        if (spcAft.IsSet()) t.spcAft = spcAft;
        if (spcBef.IsSet()) t.spcBef = spcBef;
        if (buColor.IsInit()) t.buColor.AssignShared(buColor);
        if (buSize.IsInit()) t.buSize.AssignShared(buSize);
        if (buTypeface.IsInit()) t.buTypeface.AssignShared(buTypeface);
        if (ParagraphBullet.IsInit()) t.ParagraphBullet.AssignShared(ParagraphBullet);
        if (defRPr.IsSet())
        {
            const bool made = !t.defRPr.IsSet();
            defRPr->Merge(t.defRPr);
            if (made) t.defRPr->m_name = L"a:defRPr";
        }
        if (algn.IsSet()) t.algn = algn;
        if (defTabSz.IsSet()) t.defTabSz = defTabSz;
        if (eaLnBrk.IsSet()) t.eaLnBrk = eaLnBrk;
        if (fontAlgn.IsSet()) t.fontAlgn = fontAlgn;
        if (hangingPunct.IsSet()) t.hangingPunct = hangingPunct;
        if (indent.IsSet()) t.indent = indent;
        if (latinLnBrk.IsSet()) t.latinLnBrk = latinLnBrk;
        if (lvl.IsSet()) t.lvl = lvl;
        if (marL.IsSet()) t.marL = marL;
        if (marR.IsSet()) t.marR = marR;
        if (rtl.IsSet()) t.rtl = rtl;
    }
}
