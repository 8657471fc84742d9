#include "ooxml/pptx/Logic/Paragraph.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- paragraph ----------------------------------------------------------------------

    void Paragraph::ReadStreamContent(XmlUtils::CXmlLiteReader& oReader, bool clearRuns)
    {
        if (clearRuns) RunElems.clear();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"pPr")
                                      pPr.AssignFromStream(oReader);
                                  else if (local == L"endParaRPr")
                                      endParaRPr.AssignFromStream(oReader);
                                  else if (local == L"r" || local == L"fld" || local == L"br" || local == L"m")
                                  {
                                      RunElems.emplace_back();
                                      RunElems.back().ReadStream(oReader);
                                  }
                                  else if (local == L"AlternateContent")
                                  {
                                      const XmlRead::CDepthGuard guard;
                                      if (!guard.Ok() || oReader.IsEmptyNode()) return;
                                      const int depth = oReader.GetDepth();
                                      while (oReader.ReadNextSiblingNode(depth))
                                      {
                                          const std::wstring& part = oReader.GetName();
                                          if (part == L"mc:Choice")
                                          {
                                              ReadStreamContent(oReader, false);
                                              break;
                                          }
                                          if (part == L"mc:Fallback") ReadStreamContent(oReader, false);
                                      }
                                  }
                              });
    }

    void Paragraph::ReadNodeContent(XmlUtils::CXmlNode& oNode, bool clearRuns)
    {
        if (clearRuns) RunElems.clear();
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"pPr")
                                          pPr.AssignFromNode(oChild);
                                      else if (local == L"endParaRPr")
                                          endParaRPr.AssignFromNode(oChild);
                                      else if (local == L"r" || local == L"fld" || local == L"br" || local == L"m")
                                      {
                                          RunElems.emplace_back();
                                          RunElems.back().ReadNode(oChild);
                                      }
                                      else if (local == L"AlternateContent")
                                      {
                                          const XmlRead::CDepthGuard guard;
                                          XmlUtils::CXmlNode oChoice;
                                          if (!guard.Ok() || !oChild.GetNode(L"mc:Choice", oChoice)) return;
                                          std::wstring required;
                                          if (oChoice.GetAttributeIfExist(L"Requires", required) && required == L"a14")
                                              ReadNodeContent(oChoice, false);
                                          else
                                          {
                                              XmlUtils::CXmlNode oFallback;
                                              if (oChild.GetNode(L"mc:Fallback", oFallback))
                                                  ReadNodeContent(oFallback, false);
                                          }
                                      }
                                  });
        LinkParents();
    }

    void Paragraph::LinkParents()
    {
        if (pPr.IsSet()) pPr->SetParent(this);
        if (endParaRPr.IsSet()) endParaRPr->SetParent(this);
        for (RunElem& run : RunElems)
            run.SetParent(this);
    }

    void Paragraph::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:p>");
        if (pPr.IsSet()) pPr->WriteXmlTo(oWriter, L"a:pPr");
        oWriter.WriteElements(RunElems);
        oWriter.WriteNullableElement(endParaRPr);
        oWriter.WriteString(L"</a:p>");
    }

    std::wstring Paragraph::GetText(bool endWithLineFeed) const
    {
        std::wstring text;
        for (const RunElem& run : RunElems)
            text += run.GetText();
        if (endWithLineFeed) text += L'\n';
        return text;
    }

    // ---- text body ----------------------------------------------------------------------

    void TxBody::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:bodyPr")
                                      bodyPr.AssignFromStream(oReader);
                                  else if (name == L"a:lstStyle")
                                      lstStyle.AssignFromStream(oReader);
                                  else if (name == L"a:p")
                                  {
                                      Paragrs.emplace_back();
                                      Paragrs.back().ReadStream(oReader);
                                  }
                              });
        LinkParents();
    }

    void TxBody::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Paragrs.clear();
        m_name = oNode.GetName();
        XmlUtils::CXmlNode oChild = oNode.ReadNode(L"a:bodyPr");
        bodyPr.AssignFromNode(oChild);
        oChild = oNode.ReadNode(L"a:lstStyle");
        lstStyle.AssignFromNode(oChild);
        XmlUtils::CXmlNodes oParagraphs;
        if (oNode.GetNodes(L"a:p", oParagraphs))
            for (int i = 0; i < oParagraphs.GetCount(); ++i)
            {
                XmlUtils::CXmlNode oParagraph = oParagraphs.GetAt(i);
                Paragrs.emplace_back();
                Paragrs.back().ReadNode(oParagraph);
            }
        LinkParents();
    }

    void TxBody::LinkParents()
    {
        if (bodyPr.IsSet()) bodyPr->SetParent(this);
        if (lstStyle.IsSet()) lstStyle->SetParent(this);
        for (Paragraph& paragraph : Paragrs)
            paragraph.SetParent(this);
    }

    std::wstring TxBody::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, bodyPr);
        AppendXmlTextIfSet(content, lstStyle);
        for (const Paragraph& paragraph : Paragrs)
            content += paragraph.ToXmlText();
        return XmlUtils::CreateNodeWithText(m_name, content);
    }

    void TxBody::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.EndAttributes();
        if (bodyPr.IsSet())
        {
            bodyPr->m_namespace = L"a";
            bodyPr->WriteXmlTo(oWriter);
        }
        if (lstStyle.IsSet()) lstStyle->WriteXmlTo(oWriter, L"a:lstStyle");
        oWriter.WriteElements(Paragrs);
        oWriter.EndNode(m_name);
    }
}
