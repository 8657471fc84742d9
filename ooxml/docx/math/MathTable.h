#pragma once
// The member tables of the math elements: an element whose children are
// optional single members lists them once, in the order of writing, with the
// member each fills. Both readers take the children in document order and
// dispatch them by qualified name (a later child of a name replaces the
// earlier one); other children are passed over. The writer gives the start
// tag, the set members in table order and the end tag.
//
// Also the walks of the list elements (delimiter, equation array, matrix ...)
// and the counting of their arguments.
//
// Include only from .cpp files: it pulls in the XML reader.
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic::MathTable
{
    // Makes one child element from either reader: the child tables of the
    // zones and of the math settings map a qualified name to one of these.
    struct ChildMaker
    {
        WritingElement* (*stream)(XmlUtils::CXmlLiteReader&);
        WritingElement* (*node)(XmlUtils::CXmlNode&);
    };
    template<class T>
    WritingElement* MakeFromStream(XmlUtils::CXmlLiteReader& oReader)
    {
        return new T(oReader);
    }
    template<class T>
    WritingElement* MakeFromNode(XmlUtils::CXmlNode& oNode)
    {
        return new T(oNode);
    }
    template<class T>
    constexpr ChildMaker MakerOf()
    {
        return ChildMaker{&MakeFromStream<T>, &MakeFromNode<T>};
    }

    template<class H>
    struct Entry
    {
        std::wstring_view name;
        void (*stream)(H&, XmlUtils::CXmlLiteReader&);
        void (*node)(H&, XmlUtils::CXmlNode&);
        void (*write)(const H&, std::wstring&);
    };

    template<class H, auto Field>
    void StreamMember(H& h, XmlUtils::CXmlLiteReader& r)
    {
        (h.*Field).AssignFromStream(r);
    }
    template<class H, auto Field>
    void NodeMember(H& h, XmlUtils::CXmlNode& n)
    {
        (h.*Field).AssignFromNode(n);
    }
    template<class H, auto Field>
    void WriteMember(const H& h, std::wstring& out)
    {
        if ((h.*Field).IsSet()) (h.*Field)->AppendXmlText(out);
    }

    // One table line: the child's qualified name and the member it fills.
    template<class H, auto Field>
    constexpr Entry<H> Member(std::wstring_view name)
    {
        return Entry<H>{name, &StreamMember<H, Field>, &NodeMember<H, Field>, &WriteMember<H, Field>};
    }

    template<class H>
    const Entry<H>* Find(std::span<const Entry<H>> table, std::wstring_view name)
    {
        for (const Entry<H>& e : table)
            if (e.name == name) return &e;
        return nullptr;
    }

    template<class H>
    void ReadStream(H& holder, XmlUtils::CXmlLiteReader& reader, std::span<const Entry<H>> table)
    {
        if (reader.IsEmptyNode()) return;
        const int depth = reader.GetDepth();
        while (reader.ReadNextSiblingNode(depth))
            if (const Entry<H>* e = Find(table, reader.GetName())) e->stream(holder, reader);
    }

    template<class H>
    void ReadNode(H& holder, XmlUtils::CXmlNode& node, std::span<const Entry<H>> table)
    {
        XmlUtils::CXmlNodes children;
        if (!node.GetNodes(L"*", children)) return;
        for (int i = 0; i < children.GetCount(); ++i)
        {
            XmlUtils::CXmlNode child;
            if (!children.GetAt(i, child)) continue;
            if (const Entry<H>* e = Find(table, child.GetName())) e->node(holder, child);
        }
    }

    template<class H>
    void Write(const H& holder, std::wstring& out, std::wstring_view tag, std::span<const Entry<H>> table)
    {
        out += L'<';
        out.append(tag);
        out += L'>';
        for (const Entry<H>& e : table)
            e.write(holder, out);
        out += L"</";
        out.append(tag);
        out += L'>';
    }

    // The children of a list element: fn(name, reader) for each child, which
    // answers whether it took the child (the others are passed over).
    template<class Fn>
    void ReadItems(XmlUtils::CXmlLiteReader& reader, Fn&& fn)
    {
        if (reader.IsEmptyNode()) return;
        const int depth = reader.GetDepth();
        while (reader.ReadNextSiblingNode(depth))
            (void)fn(reader.GetName(), reader);  // a child not taken is passed over by the walk
    }

    // The same over the child nodes: fn(name, child node).
    template<class Fn>
    void ReadItemNodes(XmlUtils::CXmlNode& node, Fn&& fn)
    {
        XmlUtils::CXmlNodes children;
        if (!node.GetNodes(L"*", children)) return;
        for (int i = 0; i < children.GetCount(); ++i)
        {
            XmlUtils::CXmlNode child;
            if (children.GetAt(i, child)) (void)fn(child.GetName(), child);
        }
    }

    // "<tag>", every item, "</tag>".
    template<class Items>
    void WriteItems(std::wstring& out, std::wstring_view tag, const Items& items)
    {
        out += L'<';
        out.append(tag);
        out += L'>';
        for (const WritingElement* item : items)
            if (item) item->AppendXmlText(out);
        out += L"</";
        out.append(tag);
        out += L'>';
    }

    // One more argument, row or column: the count stays within 32 bits.
    inline void CountOne(int& count) noexcept
    {
        if (count < INT_MAX) ++count;
    }

    // The children of a list element (delimiter, equation array, matrix,
    // matrix row), for either reader: its properties (none when Props is
    // void) and its items, each item counted.
    template<class Props, class Item, class Items>
    auto ListChildren(Items& items, int& count, std::wstring_view propsName, std::wstring_view itemName)
    {
        return [&items, &count, propsName, itemName](const std::wstring& sName, auto& oChild) -> bool
        {
            if constexpr (!std::is_void_v<Props>)
            {
                if (sName == propsName)
                {
                    items.push_back(new Props(oChild));
                    return true;
                }
            }
            if (sName != itemName) return false;
            items.push_back(new Item(oChild));
            CountOne(count);
            return true;
        };
    }
}
