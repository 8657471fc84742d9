#pragma once
// Child tables of the property elements: an element whose content is a set of
// optional children (w:rPr, w:pPr, w:sectPr, w:tblPr, the settings ...) lists
// them once, as data: one entry per child name with the member it fills and
// how the child is read and written. One walk serves every such element for
// the streaming reader, the DOM node and the writer, in the manner of the
// attribute tables of the holders.
//
// The entries are given in the order of writing; an entry with a read name
// only (an older or alternative name) fills the same member and writes
// nothing. The streaming reader dispatches every child by its qualified name
// (a later child replaces an earlier one, list entries append); the DOM reader
// asks the node for each entry's name in table order (the first child of a
// name counts, list entries take every child of their name).
//
// Include only from .cpp files: it pulls in the XML reader.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "ooxml/common/Nullable.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic::Children
{
    enum EFlags : uint8_t
    {
        kNone = 0,
        // Neither read nor written while the element is held by a change
        // mark (m_bInChange).
        kNotInChange = 1,
        // The DOM reader takes the child only while the member is unset.
        kNodeIfUnset = 2,
    };

    template<class H>
    struct Entry
    {
        std::wstring_view name;
        // Reads the child the reader stands on.
        void (*stream)(H&, XmlUtils::CXmlLiteReader&);
        // Reads the child(ren) of that name from the parent node.
        void (*node)(H&, XmlUtils::CXmlNode& parent, std::wstring_view name);
        // Appends the child as written; null for a read-only name.
        void (*write)(const H&, std::wstring_view name, std::wstring&);
        // True when the member holds a value (for kNodeIfUnset).
        bool (*isSet)(const H&);
        uint8_t flags;
    };

    // The lookup of a table by child name: a map for larger tables.
    template<class H>
    class CIndex
    {
    public:
        explicit CIndex(std::span<const Entry<H>> table) : m_table(table)
        {
            if (table.size() > kLinear)
                for (const Entry<H>& e : table)
                    if (e.stream) m_map.emplace(e.name, &e);
        }
        const Entry<H>* Find(std::wstring_view name) const
        {
            if (m_table.size() <= kLinear)
            {
                for (const Entry<H>& e : m_table)
                    if (e.stream && e.name == name) return &e;
                return nullptr;
            }
            const auto it = m_map.find(name);
            return it == m_map.end() ? nullptr : it->second;
        }
        std::span<const Entry<H>> Table() const { return m_table; }

    private:
        static constexpr size_t kLinear = 6;
        std::span<const Entry<H>> m_table;
        std::unordered_map<std::wstring_view, const Entry<H>*> m_map;
    };

    template<class H>
    bool InChange(const H& holder)
    {
        if constexpr (requires { holder.m_bInChange; })
            return holder.m_bInChange;
        else
            return false;
    }

    // ---- the three walks ----

    // The child the reader stands on, by its name; false when the table does
    // not take it (the caller skips it).
    template<class H>
    bool ReadChild(H& holder, XmlUtils::CXmlLiteReader& reader, const CIndex<H>& index)
    {
        const Entry<H>* e = index.Find(reader.GetName());
        if (!e) return false;
        if ((e->flags & kNotInChange) && InChange(holder)) return false;
        e->stream(holder, reader);
        return true;
    }

    // Every child of the element the reader stands on (nothing for an empty
    // element); children the table does not take are passed over.
    template<class H>
    void ReadStream(H& holder, XmlUtils::CXmlLiteReader& reader, const CIndex<H>& index)
    {
        if (reader.IsEmptyNode()) return;
        const int depth = reader.GetDepth();
        while (reader.ReadNextSiblingNode(depth))
            (void)ReadChild(holder, reader, index);  // a child not taken is passed over by the walk
    }

    template<class H>
    void ReadNode(H& holder, XmlUtils::CXmlNode& node, std::span<const Entry<H>> table)
    {
        const bool inChange = InChange(holder);
        for (const Entry<H>& e : table)
        {
            if (!e.node) continue;
            if ((e.flags & kNotInChange) && inChange) continue;
            if ((e.flags & kNodeIfUnset) && e.isSet && e.isSet(holder)) continue;
            e.node(holder, node, e.name);
        }
    }

    template<class H>
    void Write(const H& holder, std::wstring& out, std::span<const Entry<H>> table)
    {
        const bool inChange = InChange(holder);
        for (const Entry<H>& e : table)
        {
            if (!e.write) continue;
            if ((e.flags & kNotInChange) && inChange) continue;
            e.write(holder, e.name, out);
        }
    }

    // ---- element texts ----

    template<class T>
    void AppendElementText(const T& element, std::wstring& out)
    {
        if constexpr (requires { element.AppendXmlText(out); })
            element.AppendXmlText(out);
        else
            out += element.ToXmlText();
    }

    // "<name " + the holder's attribute text + "/>".
    template<class T>
    void AppendHolder(const T& holder, std::wstring_view name, std::wstring& out)
    {
        out += L'<';
        out.append(name);
        out += L' ';
        holder.AppendXmlText(out);
        out += L"/>";
    }

    // ---- binders ----

    template<class H, auto Member>
    void StreamAssign(H& h, XmlUtils::CXmlLiteReader& r)
    {
        (h.*Member).AssignFromStream(r);
    }
    template<class H, auto Member>
    void NodeAssign(H& h, XmlUtils::CXmlNode& parent, std::wstring_view name)
    {
        XmlUtils::CXmlNode child;
        if (parent.GetNode(std::wstring(name), child)) (h.*Member).AssignFromNode(child);
    }
    template<class H, auto Member>
    bool IsSet(const H& h)
    {
        return (h.*Member).IsSet();
    }
    template<class H, auto Member>
    void WriteHolder(const H& h, std::wstring_view name, std::wstring& out)
    {
        if ((h.*Member).IsSet()) AppendHolder(*(h.*Member), name, out);
    }
    template<class H, auto Member>
    void WriteElement(const H& h, std::wstring_view, std::wstring& out)
    {
        if ((h.*Member).IsSet()) AppendElementText(*(h.*Member), out);
    }

    // An attribute holder (a ComplexType) kept in an optional member: written
    // "<name " + its attribute text + "/>".
    template<class H, auto Member>
    constexpr Entry<H> Holder(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{
            name, &StreamAssign<H, Member>, &NodeAssign<H, Member>, &WriteHolder<H, Member>, &IsSet<H, Member>, flags};
    }
    // An element kept in an optional member: written whole by itself.
    template<class H, auto Member>
    constexpr Entry<H> Element(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{
            name, &StreamAssign<H, Member>, &NodeAssign<H, Member>, &WriteElement<H, Member>, &IsSet<H, Member>, flags};
    }
    // Another name read into the member, never written.
    template<class H, auto Member>
    constexpr Entry<H> Alias(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{name, &StreamAssign<H, Member>, &NodeAssign<H, Member>, nullptr, &IsSet<H, Member>, flags};
    }
    // A name the streaming reader takes and the DOM reader does not.
    template<class H, auto Member>
    constexpr Entry<H> StreamAlias(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{name, &StreamAssign<H, Member>, nullptr, nullptr, &IsSet<H, Member>, flags};
    }

    // Owned lists: every child of the name is appended (new T from the
    // reader or the node), every item written in list order.
    template<class H, auto Member>
    void StreamAppend(H& h, XmlUtils::CXmlLiteReader& r)
    {
        using Item = std::remove_pointer_t<typename std::remove_cvref_t<decltype(h.*Member)>::value_type>;
        (h.*Member).push_back(NSCommon::detail::NewFromReader<Item>(r));
    }
    template<class H, auto Member>
    void NodeAppend(H& h, XmlUtils::CXmlNode& parent, std::wstring_view name)
    {
        using Item = std::remove_pointer_t<typename std::remove_cvref_t<decltype(h.*Member)>::value_type>;
        XmlUtils::CXmlNodes children;
        if (!parent.GetNodes(std::wstring(name), children)) return;
        for (int i = 0; i < children.GetCount(); ++i)
        {
            XmlUtils::CXmlNode child;
            if (children.GetAt(i, child)) (h.*Member).push_back(NSCommon::detail::NewFromNode<Item>(child));
        }
    }
    template<class H, auto Member>
    void WriteHolderList(const H& h, std::wstring_view name, std::wstring& out)
    {
        for (const auto* item : h.*Member)
            if (item) AppendHolder(*item, name, out);
    }
    template<class H, auto Member>
    void WriteElementList(const H& h, std::wstring_view, std::wstring& out)
    {
        for (const auto* item : h.*Member)
            if (item) AppendElementText(*item, out);
    }
    template<class H, auto Member>
    constexpr Entry<H> HolderList(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{name, &StreamAppend<H, Member>, &NodeAppend<H, Member>, &WriteHolderList<H, Member>, nullptr,
                        flags};
    }
    template<class H, auto Member>
    constexpr Entry<H> ElementList(std::wstring_view name, uint8_t flags = kNone)
    {
        return Entry<H>{name, &StreamAppend<H, Member>, &NodeAppend<H, Member>, &WriteElementList<H, Member>, nullptr,
                        flags};
    }
}
