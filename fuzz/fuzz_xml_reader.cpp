// Fuzzes the streaming XML reader: every reader operation over one input, in
// several walks that mix the operations differently, with consistency checks
// (start and end tags pair up, depths agree, the reader sees as many elements
// as the DOM).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

using XmlUtils::CXmlLiteReader;
using XmlUtils::CXmlNode;
using XmlUtils::CXmlNodes;
using XmlUtils::XmlNodeType;

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{

    void Check(bool ok)
    {
        if (!ok) std::abort();
    }

    void TouchNode(CXmlLiteReader& r)
    {
        g_sink += r.GetName().size() + r.GetText().size() + std::string(r.GetNameChar()).size() +
                  std::string(r.GetTextChar()).size() + r.GetNamespacePrefix().size() + r.GetTextA().size() +
                  r.GetNameA().size();
        g_sink += static_cast<size_t>(r.GetDepth()) + (r.IsEmptyNode() ? 1 : 0) + (r.IsDefaultAttribute() ? 1 : 0);
    }

    void WalkAttributes(CXmlLiteReader& r)
    {
        const int depth = r.GetDepth();
        const int count = r.GetAttributesCount();
        int seen = 0;
        if (r.MoveToFirstAttribute())
        {
            do
            {
                ++seen;
                Check(r.GetNodeType() == XmlUtils::XmlNodeType_Attribute);
                Check(r.GetDepth() == depth + 1);
                TouchNode(r);
                g_sink += r.GetAttributeTextWithHHHH().size();
            } while (r.MoveToNextAttribute());
            Check(r.MoveToElement());
        }
        Check(seen == count);
        Check(r.GetDepth() == depth);
    }

    // Every node in document order; start and end tags must pair up.
    size_t WalkRead(CXmlLiteReader& r)
    {
        struct Open
        {
            std::wstring name;
            int depth;
        };
        std::vector<Open> stack;
        size_t elements = 0;
        XmlNodeType t;
        while (r.Read(t))
        {
            Check(t == r.GetNodeType());
            TouchNode(r);
            if (t == XmlUtils::XmlNodeType_Element)
            {
                ++elements;
                Check(r.GetDepth() == static_cast<int>(stack.size()));
                WalkAttributes(r);
                if (!r.IsEmptyNode()) stack.push_back({r.GetName(), r.GetDepth()});
            }
            else if (t == XmlUtils::XmlNodeType_EndElement)
            {
                Check(!stack.empty());
                Check(stack.back().name == r.GetName());
                Check(stack.back().depth == r.GetDepth());
                stack.pop_back();
            }
            else if (!stack.empty())
                Check(r.GetDepth() == static_cast<int>(stack.size()));
        }
        Check(stack.empty());
        Check(r.GetNodeType() == XmlUtils::XmlNodeType_None);
        return elements;
    }

    // A loop over children as the readers of the document models write it, with
    // an operation per child chosen from a counter.
    void WalkChildren(CXmlLiteReader& r, int depth, unsigned& counter, int nesting)
    {
        while (r.ReadNextSiblingNode(depth))
        {
            Check(r.GetNodeType() == XmlUtils::XmlNodeType_Element);
            Check(r.GetDepth() == depth + 1);
            TouchNode(r);
            const unsigned op = counter++ % 11;
            switch (op)
            {
                case 0:
                case 1:
                case 2:
                    WalkAttributes(r);
                    if (nesting < 256) WalkChildren(r, r.GetDepth(), counter, nesting + 1);
                    break;
                case 3: g_sink += r.GetText2().size(); break;
                case 4: g_sink += r.GetOuterXml().size(); break;
                case 5: g_sink += r.GetInnerXml().size(); break;
                case 6: r.ReadTillEnd(); break;
                case 7: g_sink += r.GetText3().size(); break;
                case 8: g_sink += r.GetTextWithHHHH(counter & 1).size() + r.GetText2A().size(); break;
                case 9:
                {
                    wchar_t* buffer = (counter & 2) ? new wchar_t[3] : nullptr;
                    long capacity = buffer ? 3 : 0;
                    long length = 0;
                    r.GetTextWithHHHH(counter & 1, buffer, capacity, length);
                    Check(length >= 0 && length < capacity && buffer[length] == 0);
                    delete[] buffer;
                    break;
                }
                case 10:
                {
                    // Any node kind inside this child, then back to the loop.
                    const int d = r.GetDepth();
                    int steps = 0;
                    while (steps++ < 64 && r.ReadNextSiblingNode2(d))
                        TouchNode(r);
                    break;
                }
            }
        }
    }

    void WalkStructured(CXmlLiteReader& r, unsigned counter)
    {
        if (!r.ReadNextNode()) return;
        TouchNode(r);
        WalkAttributes(r);
        WalkChildren(r, r.GetDepth(), counter, 0);
        // Past the root's end nothing is left but trailing comments and PIs.
        while (r.Read())
            TouchNode(r);
    }

    // Skips to ancestors' ends at random points.
    void WalkTillEnd(CXmlLiteReader& r, unsigned counter)
    {
        while (r.Read())
        {
            TouchNode(r);
            switch (counter++ % 7)
            {
                case 0: r.ReadTillEnd(); break;
                case 1: r.ReadTillEnd(r.GetDepth() - 1); break;
                case 2: r.ReadTillEnd(0); break;
                case 3: g_sink += r.GetText2().size(); break;
                case 4: r.ReadTillEnd(static_cast<int>(counter % 5) - 2); break;
                default: break;
            }
        }
    }

    size_t CountElements(const CXmlNode& node, int nesting)
    {
        CXmlNodes children;
        size_t n = 1;
        if (nesting > 5000) std::abort();
        if (node.GetChilds(children))
            for (int i = 0; i < children.GetCount(); ++i)
                n += CountElements(children.GetAt(i), nesting + 1);
        return n;
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    unsigned seed = 0;
    for (size_t i = 0; i < size && i < 64; ++i)
        seed = seed * 31 + data[i];

    CXmlLiteReader r;
    if (!r.FromStringA(text, size))
    {
        Check(!r.IsValid());
        Check(!r.Read());
        Check(!r.ReadNextNode());
        Check(!r.ReadNextSiblingNode(0));
        g_sink += r.GetName().size() + r.GetText().size() + r.GetText2().size() + r.GetOuterXml().size();
        CXmlNode node;
        Check(!node.FromXmlStringA(text, size));
        return 0;
    }
    const size_t elements = WalkRead(r);

    CXmlNode dom;
    Check(dom.FromXmlStringA(text, size));
    Check(CountElements(dom, 0) == elements);

    (void)r.FromStringA(text, size);
    WalkStructured(r, seed);
    (void)r.FromStringA(text, size);
    WalkStructured(r, seed + 5);
    (void)r.FromStringA(text, size);
    WalkTillEnd(r, seed);

    // The wide entry point reads the same document.
    const std::wstring wide = NSUnicode::Utf8ToWide(text, size);
    CXmlLiteReader w;
    if (w.FromString(wide)) WalkStructured(w, seed + 1);
    return 0;
}
