#include "ooxml/pptx/Logic/Runs.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Log.h"

namespace PPTX::Logic
{
    namespace
    {
        // <a:t>text</a:t>, the text escaped.
        void WriteText(NSBinPptxRW::CXmlTextWriter& oWriter, const NSCommon::nullable_string& text)
        {
            if (!text.IsSet()) return;
            oWriter.WriteString(L"<a:t>");
            oWriter.WriteStringXml(*text);
            oWriter.WriteString(L"</a:t>");
        }
    }

    // ---- text run ----------------------------------------------------------------

    void Run::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:rPr")
                                      rPr.AssignFromStream(oReader);
                                  else if (name == L"a:t" && !text.IsSet())
                                      text = oReader.GetText3();
                              });
    }

    void Run::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"rPr")
                                          rPr.AssignFromNode(oChild);
                                      else if (local == L"t" && !text.IsSet())
                                          text = oChild.GetTextExt();
                                  });
        LinkParents();
    }

    void Run::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:r>");
        if (rPr.IsSet()) rPr->WriteXmlTo(oWriter, L"a:rPr");
        WriteText(oWriter, text);
        oWriter.WriteString(L"</a:r>");
    }

    // ---- line break ----------------------------------------------------------------

    void Br::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:rPr") rPr.AssignFromStream(oReader);
                              });
    }

    void Br::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild = oNode.ReadNode(L"a:rPr");
        rPr.AssignFromNode(oChild);
        LinkParents();
    }

    void Br::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:br>");
        oWriter.WriteNullableElement(rPr);
        oWriter.WriteString(L"</a:br>");
    }

    // ---- field -----------------------------------------------------------------------

    void Fld::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"id")
                                          id = v;
                                      else if (n == L"type")
                                          type = v;
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"rPr" && !rPr.IsSet())
                                      rPr.AssignFromStream(oReader);
                                  else if (local == L"pPr" && !pPr.IsSet())
                                      pPr.AssignFromStream(oReader);
                                  else if (local == L"t" && !text.IsSet())
                                      text = oReader.GetText3();
                              });
        LinkParents();
    }

    void Fld::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        id = oNode.GetAttribute(L"id");
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"type", value)) type = value;
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"rPr" && !rPr.IsSet())
                                          rPr.AssignFromNode(oChild);
                                      else if (local == L"pPr" && !pPr.IsSet())
                                          pPr.AssignFromNode(oChild);
                                      else if (local == L"t" && !text.IsSet())
                                          text = oChild.GetTextExt();
                                  });
        LinkParents();
    }

    void Fld::LinkParents()
    {
        if (rPr.IsSet()) rPr->SetParent(this);
        if (pPr.IsSet()) pPr->SetParent(this);
    }

    void Fld::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:fld");
        oWriter.WriteAttribute(L"id", id);
        oWriter.WriteNullableAttributeString(L"type", type);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(rPr);
        oWriter.WriteNullableElement(pPr);
        WriteText(oWriter, text);
        oWriter.EndNode(L"a:fld");
    }

    // ---- equation ----------------------------------------------------------------------

    MathParaWrapper::MathParaWrapper() = default;

    void MathParaWrapper::ReadStream(XmlUtils::CXmlLiteReader&)
    {
        NSLog::Info("presentation text: an equation is not kept by the model and is left out");
    }

    void MathParaWrapper::ReadNode(XmlUtils::CXmlNode&)
    {
        NSLog::Info("presentation text: an equation is not kept by the model and is left out");
    }

    // ---- the holder ---------------------------------------------------------------------

    namespace
    {
        template<class Source>
        RunBase* NewRun(std::wstring_view local, Source& source)
        {
            if (local == L"r")
            {
                Run* p = new Run();
                try
                {
                    if constexpr (std::is_same_v<Source, XmlUtils::CXmlNode>)
                        p->ReadNode(source);
                    else
                        p->ReadStream(source);
                }
                catch (...)
                {
                    delete p;
                    throw;
                }
                return p;
            }
            if (local == L"fld") return new Fld(source);
            if (local == L"br") return new Br(source);
            if (local == L"m") return new MathParaWrapper(source);
            return nullptr;
        }
    }

    void RunElem::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        Elem.Reset(NewRun(XmlRead::LocalName(name), oReader));
    }

    void RunElem::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        Elem.Reset(NewRun(XmlRead::LocalName(name), oNode));
    }
}
