#include "ooxml/pptx/Logic/ClrMap.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // The twelve roles: presentation attribute name, word-processing
        // attribute name, in the order the DOM reader reads them.
        struct Role
        {
            std::wstring_view name;
            std::wstring_view wordName;
        };
        constexpr Role kRoles[12] = {{L"accent1", L"w:accent1"},
                                     {L"accent2", L"w:accent2"},
                                     {L"accent3", L"w:accent3"},
                                     {L"accent4", L"w:accent4"},
                                     {L"accent5", L"w:accent5"},
                                     {L"accent6", L"w:accent6"},
                                     {L"bg1", L"w:bg1"},
                                     {L"bg2", L"w:bg2"},
                                     {L"tx1", L"w:t1"},
                                     {L"tx2", L"w:t2"},
                                     {L"folHlink", L"w:followedHyperlink"},
                                     {L"hlink", L"w:hyperlink"}};

        // The role of a local attribute name of either form; empty for none.
        std::wstring_view RoleOfLocalName(std::wstring_view local)
        {
            for (const Role& role : kRoles)
            {
                if (local == role.name) return role.name;
                if (local == XmlRead::LocalName(role.wordName)) return role.name;
            }
            return {};
        }

        // The word-processing form of a theme colour value.
        std::wstring_view WordValue(std::wstring_view value)
        {
            if (value == L"lt1") return L"light1";
            if (value == L"lt2") return L"light2";
            if (value == L"dk1") return L"dark1";
            if (value == L"dk2") return L"dark2";
            if (value == L"hlink") return L"hyperlink";
            if (value == L"folHlink") return L"followedHyperlink";
            return value;
        }

        std::wstring_view WordAttribute(std::wstring_view role)
        {
            for (const Role& entry : kRoles)
                if (entry.name == role) return entry.wordName;
            return role;
        }
    }

    void ClrMap::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        ColorMap.clear();
        const bool word = IsWordForm();
        for (const Role& role : kRoles)
        {
            Limit::ColorSchemeIndex value;
            value.SetFromString(oNode.GetAttribute(std::wstring(word ? role.wordName : role.name)));
            ColorMap.emplace(std::wstring(role.name), value);
        }
    }

    void ClrMap::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        ColorMap.clear();
        if (oReader.GetAttributesCount() <= 0) return;
        Limit::ColorSchemeIndex values[12];
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view role = RoleOfLocalName(XmlRead::LocalName(n));
                                      for (int i = 0; i < 12; ++i)
                                          if (!role.empty() && kRoles[i].name == role)
                                          {
                                              values[i].SetFromString(v);
                                              break;
                                          }
                                  });
        for (int i = 0; i < 12; ++i)
            ColorMap.emplace(std::wstring(kRoles[i].name), values[i]);
    }

    std::wstring ClrMap::MapColorName(const std::wstring& name) const
    {
        const auto it = ColorMap.find(name);
        return it == ColorMap.end() ? name : it->second.get();
    }

    std::wstring ClrMap::AttributesText() const
    {
        std::wstring text;
        const bool word = IsWordForm();
        for (const auto& [role, value] : ColorMap)
        {
            if (word)
                AppendXmlAttribute(text, WordAttribute(role), WordValue(value.get()));
            else
                AppendXmlAttribute(text, role, value.get());
        }
        return text;
    }

    std::wstring ClrMap::ToXmlText() const
    {
        if (m_name.empty()) return std::wstring();
        return L"<" + m_name + AttributesText() + L"/>";
    }

    void ClrMap::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(m_name);
        const bool word = IsWordForm();
        for (const auto& [role, value] : ColorMap)
        {
            if (word)
                oWriter.WriteAttribute(WordAttribute(role), WordValue(value.get()));
            else
                oWriter.WriteAttribute(role, value.get());
        }
        oWriter.EndAttributes();
        oWriter.EndNode(m_name);
    }

    void ClrMapOvr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(L"overrideClrMapping");
        overrideClrMapping.AssignFromNode(oChild);
        if (overrideClrMapping.IsSet()) overrideClrMapping->m_name = L"a:overrideClrMapping";
        LinkParents();
    }

    void ClrMapOvr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
        {
            if (XmlRead::LocalName(oReader.GetName()) != L"overrideClrMapping") continue;
            overrideClrMapping.AssignFromStream(oReader);
            break;
        }
        if (overrideClrMapping.IsSet()) overrideClrMapping->m_name = L"a:overrideClrMapping";
        LinkParents();
    }

    std::wstring ClrMapOvr::ToXmlText() const
    {
        if (!overrideClrMapping.IsSet()) return L"<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>";
        return L"<p:clrMapOvr>" + overrideClrMapping->ToXmlText() + L"</p:clrMapOvr>";
    }

    void ClrMapOvr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (!overrideClrMapping.IsSet())
        {
            oWriter.WriteString(L"<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>");
            return;
        }
        oWriter.WriteString(L"<p:clrMapOvr>");
        ClrMap named(*overrideClrMapping);
        named.m_name = L"a:overrideClrMapping";
        named.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</p:clrMapOvr>");
    }

}
