#include "ooxml/pptx/Logic/TextListStyle.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // The entry of a level element's local name (defPPr 9, lvlNpPr N-1),
        // -1 for any other name.
        int LevelOf(std::wstring_view local)
        {
            if (local == L"defPPr") return 9;
            if (local.size() == 7 && local.substr(0, 3) == L"lvl" && local.substr(4) == L"pPr" && local[3] >= L'1' &&
                local[3] <= L'9')
                return local[3] - L'1';
            return -1;
        }

        const wchar_t* const kLevelNames[10] = {L"a:lvl1pPr", L"a:lvl2pPr", L"a:lvl3pPr", L"a:lvl4pPr", L"a:lvl5pPr",
                                                L"a:lvl6pPr", L"a:lvl7pPr", L"a:lvl8pPr", L"a:lvl9pPr", L"a:defPPr"};
    }

    // ---- list style ----------------------------------------------------------------

    void TextListStyle::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const int level = LevelOf(XmlRead::LocalName(name));
                                  if (level >= 0) levels[level].AssignFromStream(oReader);
                              });
    }

    void TextListStyle::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        for (int level = 0; level < 10; ++level)
        {
            XmlUtils::CXmlNode oChild = oNode.ReadNode(kLevelNames[level]);
            levels[level].AssignFromNode(oChild);
        }
        LinkParents();
    }

    void TextListStyle::LinkParents()
    {
        for (auto& level : levels)
            if (level.IsSet()) level->SetParent(this);
    }

    std::wstring TextListStyle::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, levels[9]);
        for (int level = 0; level < 9; ++level)
            AppendXmlTextIfSet(content, levels[level]);
        return XmlUtils::CreateNodeWithText(m_name, content);
    }

    void TextListStyle::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& name) const
    {
        if (name.empty()) return;
        oWriter.StartNode(name);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(levels[9]);
        for (int level = 0; level < 9; ++level)
            oWriter.WriteNullableElement(levels[level]);
        oWriter.EndNode(name);
    }

    void TextListStyle::Merge(NSCommon::nullable<TextListStyle>& target) const
    {
        if (!target.IsSet()) target = TextListStyle(L"a:lstStyle");
        for (int level = 0; level < 10; ++level)
            if (levels[level].IsSet())
            {
                const bool made = !target->levels[level].IsSet();
                levels[level]->Merge(target->levels[level]);
                if (made) target->levels[level]->m_name = kLevelNames[level];
            }
    }

    // ---- text styles ---------------------------------------------------------------

    void TxStyles::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"titleStyle")
                                      titleStyle.AssignFromStream(oReader);
                                  else if (local == L"bodyStyle")
                                      bodyStyle.AssignFromStream(oReader);
                                  else if (local == L"otherStyle")
                                      otherStyle.AssignFromStream(oReader);
                              });
        LinkParents();
    }

    void TxStyles::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"titleStyle")
                                          titleStyle.AssignFromNode(oChild);
                                      else if (local == L"bodyStyle")
                                          bodyStyle.AssignFromNode(oChild);
                                      else if (local == L"otherStyle")
                                          otherStyle.AssignFromNode(oChild);
                                  });
        LinkParents();
    }

    void TxStyles::LinkParents()
    {
        if (titleStyle.IsSet()) titleStyle->SetParent(this);
        if (bodyStyle.IsSet()) bodyStyle->SetParent(this);
        if (otherStyle.IsSet()) otherStyle->SetParent(this);
    }

    std::wstring TxStyles::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, titleStyle);
        AppendXmlTextIfSet(content, bodyStyle);
        AppendXmlTextIfSet(content, otherStyle);
        return XmlUtils::CreateNodeWithText(L"p:txStyles", content);
    }

    void TxStyles::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<p:txStyles>");
        oWriter.WriteNullableElement(titleStyle);
        oWriter.WriteNullableElement(bodyStyle);
        oWriter.WriteNullableElement(otherStyle);
        oWriter.WriteString(L"</p:txStyles>");
    }

    // ---- header and footer flags ------------------------------------------------------

    void HF::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"dt")
                                          dt.SetFromString(v);
                                      else if (n == L"ftr")
                                          ftr.SetFromString(v);
                                      else if (n == L"hdr")
                                          hdr.SetFromString(v);
                                      else if (n == L"sldNum")
                                          sldNum.SetFromString(v);
                                  });
    }

    void HF::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"dt", value)) dt.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"ftr", value)) ftr.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"hdr", value)) hdr.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"sldNum", value)) sldNum.SetFromString(value);
    }

    std::wstring HF::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeBoolIfSet(attributes, L"dt", dt);
        AppendXmlAttributeBoolIfSet(attributes, L"ftr", ftr);
        AppendXmlAttributeBoolIfSet(attributes, L"hdr", hdr);
        AppendXmlAttributeBoolIfSet(attributes, L"sldNum", sldNum);
        return XmlUtils::CreateEmptyNode(L"p:hf", attributes);
    }

    void HF::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"p:hf");
        oWriter.WriteNullableAttributeBool(L"dt", dt);
        oWriter.WriteNullableAttributeBool(L"ftr", ftr);
        oWriter.WriteNullableAttributeBool(L"hdr", hdr);
        oWriter.WriteNullableAttributeBool(L"sldNum", sldNum);
        oWriter.EndAttributes();
        oWriter.EndNode(L"p:hf");
    }
}
