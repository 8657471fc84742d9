#include "ooxml/pptx/Logic/TextFont.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        OOX::EElementType FontKindOf(const std::wstring& name)
        {
            if (name == L"a:cs") return OOX::et_PPTX_Logic_TextFontCs;
            if (name == L"a:ea") return OOX::et_PPTX_Logic_TextFontEa;
            if (name == L"a:latin") return OOX::et_PPTX_Logic_TextFontLatin;
            if (name == L"a:sym") return OOX::et_PPTX_Logic_TextFontSym;
            return OOX::et_Unknown;
        }

        std::wstring FontName(const TextFont& font)
        {
            if (!font.m_name.empty()) return font.m_name;
            switch (font.m_eType)
            {
                case OOX::et_PPTX_Logic_TextFontCs: return L"a:cs";
                case OOX::et_PPTX_Logic_TextFontEa: return L"a:ea";
                case OOX::et_PPTX_Logic_TextFontLatin: return L"a:latin";
                case OOX::et_PPTX_Logic_TextFontSym: return L"a:sym";
                default: return std::wstring();
            }
        }

        std::wstring FontAttributes(const TextFont& font)
        {
            std::wstring text;
            AppendXmlAttribute(text, L"typeface", font.typeface);
            AppendXmlAttributeStringIfSet(text, L"pitchFamily", font.pitchFamily);
            AppendXmlAttributeStringIfSet(text, L"charset", font.charset);
            AppendXmlAttributeStringIfSet(text, L"panose", font.panose);
            return text;
        }

        void WriteFont(const TextFont& font, const std::wstring& name, NSBinPptxRW::CXmlTextWriter& oWriter)
        {
            if (name.empty()) return;
            oWriter.StartNode(name);
            oWriter.WriteAttribute(L"typeface", font.typeface);
            oWriter.WriteNullableAttributeString(L"pitchFamily", font.pitchFamily);
            oWriter.WriteNullableAttributeString(L"charset", font.charset);
            oWriter.WriteNullableAttributeString(L"panose", font.panose);
            oWriter.EndAttributes();
            oWriter.EndNode(name);
        }
    }

    // ---- text font ----------------------------------------------------------

    void TextFont::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        m_eType = FontKindOf(m_name);
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"charset")
                                          charset = v;
                                      else if (n == L"panose")
                                          panose = v;
                                      else if (n == L"pitchFamily")
                                          pitchFamily = v;
                                      else if (n == L"typeface")
                                          typeface = v;
                                  });
    }

    void TextFont::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        m_eType = FontKindOf(m_name);
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"charset", value)) charset = value;
        if (oNode.GetAttributeIfExist(L"panose", value)) panose = value;
        if (oNode.GetAttributeIfExist(L"pitchFamily", value)) pitchFamily = value;
        typeface = oNode.GetAttribute(L"typeface");
    }

    std::wstring TextFont::ToXmlText() const
    {
        const std::wstring name = FontName(*this);
        if (name.empty()) return std::wstring();
        return L"<" + name + L" " + FontAttributes(*this) + L"/>";
    }

    void TextFont::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { WriteFont(*this, m_name, oWriter); }

    void TextFont::Merge(NSCommon::nullable<TextFont>& target) const
    {
        if (!target.IsSet()) target = TextFont();
        if (charset.IsSet()) target->charset = charset;
        if (panose.IsSet()) target->panose = panose;
        if (pitchFamily.IsSet()) target->pitchFamily = pitchFamily;
        target->typeface = typeface;
    }

    // ---- supplemental font ----------------------------------------------------

    void SupplementalFont::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"script")
                                          script = v;
                                      else if (n == L"typeface")
                                          typeface = v;
                                  });
    }

    void SupplementalFont::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"script", value)) script = value;
        if (oNode.GetAttributeIfExist(L"typeface", value)) typeface = value;
    }

    void SupplementalFont::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = m_name.empty() ? std::wstring(L"a:font") : m_name;
        oWriter.StartNode(name);
        oWriter.WriteAttribute(L"script", script);
        oWriter.WriteAttribute(L"typeface", typeface);
        oWriter.EndAttributes();
        oWriter.EndNode(name);
    }

    // ---- font collection --------------------------------------------------------

    void FontCollection::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  const std::wstring_view local = XmlRead::LocalName(name);
                                  if (local == L"latin")
                                      latin.ReadStream(oReader);
                                  else if (local == L"ea")
                                      ea.ReadStream(oReader);
                                  else if (local == L"cs")
                                      cs.ReadStream(oReader);
                                  else if (local == L"font")
                                  {
                                      Fonts.emplace_back();
                                      Fonts.back().ReadStream(oReader);
                                  }
                              });
        LinkParents();
    }

    void FontCollection::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      const std::wstring name = oChild.GetName();
                                      const std::wstring_view local = XmlRead::LocalName(name);
                                      if (local == L"latin")
                                          latin.ReadNode(oChild);
                                      else if (local == L"ea")
                                          ea.ReadNode(oChild);
                                      else if (local == L"cs")
                                          cs.ReadNode(oChild);
                                      else if (local == L"font")
                                          Fonts.emplace_back(oChild);
                                  });
        LinkParents();
    }

    void FontCollection::LinkParents()
    {
        latin.SetParent(this);
        ea.SetParent(this);
        cs.SetParent(this);
        for (SupplementalFont& font : Fonts)
            font.SetParent(this);
    }

    std::wstring FontCollection::ToXmlText() const
    {
        std::wstring content = latin.ToXmlText() + ea.ToXmlText() + cs.ToXmlText();
        for (const SupplementalFont& font : Fonts)
            content += font.ToXmlText();
        return XmlUtils::CreateNodeWithText(m_name, content);
    }

    void FontCollection::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.EndAttributes();
        WriteFont(latin, latin.m_name.empty() ? std::wstring(L"a:latin") : latin.m_name, oWriter);
        WriteFont(ea, ea.m_name.empty() ? std::wstring(L"a:ea") : ea.m_name, oWriter);
        WriteFont(cs, cs.m_name.empty() ? std::wstring(L"a:cs") : cs.m_name, oWriter);
        oWriter.WriteElements(Fonts);
        oWriter.EndNode(m_name);
    }

    // ---- font reference -----------------------------------------------------------

    void FontRef::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"idx")
                {
                    idx.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        Color.ReadChildColor(oReader);
        LinkParents();
    }

    void FontRef::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"idx", value)) idx.SetFromString(value);
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }

    void FontRef::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_name.empty()) return;
        oWriter.StartNode(m_name);
        oWriter.WriteNullableAttributeLimit(L"idx", idx);
        oWriter.EndAttributes();
        Color.WriteXmlTo(oWriter);
        oWriter.EndNode(m_name);
    }
}
