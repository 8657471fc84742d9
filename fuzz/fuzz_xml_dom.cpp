// Fuzzes the XML DOM: parse from text (UTF-8 bytes and wide text) and walk the
// whole tree through every getter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

using XmlUtils::CXmlNode;
using XmlUtils::CXmlNodes;

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{

    void Walk(const CXmlNode& node, int nesting, size_t& budget)
    {
        if (!node.IsValid() || budget == 0) return;
        --budget;
        const std::wstring name = node.GetName();
        g_sink += name.size() + node.GetNameA().size() + XmlUtils::GetNameNoNS(name).size() +
                  XmlUtils::GetNamespace(name).size();
        // Whole-subtree texts only near the top: they are quadratic over depth.
        if (nesting < 4)
        {
            g_sink +=
                node.GetText().size() + node.GetTextA().size() + node.GetXml().size() + node.GetTextExt(L"d").size();
            std::wstring t;
            g_sink += node.GetTextIfExist(t) ? t.size() : 0;
        }
        std::vector<std::wstring> names, values;
        node.GetAllAttributes(names, values);
        if (names.size() != values.size() || static_cast<int>(names.size()) != node.GetAttributesCount()) std::abort();
        for (size_t i = 0; i < names.size() && i < 16; ++i)
        {
            std::wstring v;
            std::string a;
            // A name that is not valid UTF-8 does not survive the wide form.
            const bool exact = names[i].find(L'\xFFFD') == std::wstring::npos;
            if ((!node.GetAttributeIfExist(names[i], v) || !node.GetAttributeIfExist(names[i], a)) && exact)
                std::abort();
            g_sink += static_cast<size_t>(node.GetAttributeInt(names[i], 7)) +
                      static_cast<size_t>(node.ReadAttributeInt(names[i])) + node.GetAttributeA(names[i]).size() +
                      node.GetAttributeOrValue(names[i]).size();
        }
        g_sink += node.GetAttribute(L"val").size() + node.GetAttributeBase(L"w:val", L"x").size() +
                  node.ReadAttributeBase(L"r:id").size() + node.ReadAttribute(L"Id").size();
        g_sink += node.GetAttributeOrValue(L"v").size();

        CXmlNodes children;
        if (node.GetChilds(children))
        {
            const int count = children.GetCount();
            for (int i = 0; i < count; ++i)
            {
                CXmlNode child;
                if (!children.GetAt(i, child)) std::abort();
                if (i < 4)
                {
                    const std::wstring cn = child.GetName();
                    CXmlNode found;
                    if (!node.GetNode(cn, found) && cn.find(L'\xFFFD') == std::wstring::npos) std::abort();
                    CXmlNodes same;
                    node.GetNodes(cn, same);
                    g_sink += same.GetCount() + node.ReadNodeNoNS(XmlUtils::GetNameNoNS(cn)).GetName().size();
                    if (nesting < 4)
                        g_sink += node.ReadNodeText(cn).size() + node.ReadValueString(cn, L"x").size() +
                                  node.ReadValueInt(cn, 3) + node.ReadNodeTextBase(cn).size();
                }
                if (nesting < 5000) Walk(child, nesting + 1, budget);
            }
            CXmlNode out;
            if (children.GetAt(count, out) || children.GetAt(-1, out) || out.IsValid()) std::abort();
        }
        g_sink += node.ReadNode(L"*").GetName().size();
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    CXmlNode node;
    if (node.FromXmlStringA(text, size))
    {
        size_t budget = 100000;
        Walk(node, 0, budget);
        // Copies share the document and outlive the original.
        CXmlNode copy = node;
        node.Clear();
        g_sink += copy.GetXml().size();
    }
    CXmlNode wide;
    if (wide.FromXmlString(NSUnicode::Utf8ToWide(text, size)))
    {
        size_t budget = 2000;
        Walk(wide, 0, budget);
    }
    return 0;
}
