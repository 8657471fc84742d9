#pragma once
// The attribute tables behind the attribute holders (ComplexTypes).
//
// A holder lists its attributes once, as data: one entry per attribute with
// its qualified name and the member it fills. One loop serves every holder
// for the streaming reader, the DOM node and the attribute text, so the
// holders contain no name-by-name code of their own.
//
// Include only from .cpp files: it pulls in the XML reader.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/Xml.h"

namespace ComplexTypes::Attr
{
    // Value types whose object is their text (language tags, dates ...).
    template<class T>
    concept TextValue = requires(T v, const std::wstring& s)
    {
        {v.SetValue(s)};
        {
            v.GetValue()
            } -> std::convertible_to<const std::wstring&>;
    }
    &&!requires(T v, std::wstring& s) { v.ParseValue(s); };

    // Value types that parse their text (enumerations, numbers, measures).
    template<class T>
    concept ParsedValue = requires(T v, std::wstring& s)
    {
        v.ParseValue(s);
        v.ValueToString();
    };

    // ---- reading one value from its attribute text ----

    // A fresh value of the type (its default), filled from the text.
    template<class T>
    void ParseInto(T& value, const std::wstring& text)
    {
        if constexpr (ParsedValue<T>)
        {
            std::wstring copy(text.c_str());
            value.ParseValue(copy);
        }
        else
            value.SetValue(std::wstring(text.c_str()));
    }

    // An optional member: a new value replaces the one held.
    template<class T>
    void ReadValue(NSCommon::nullable<T>& member, const std::wstring& text)
    {
        if constexpr (std::is_same_v<T, int>)
            member.SetFromString(text);
        else if constexpr (std::is_same_v<T, std::wstring>)
            member = std::wstring(text.c_str());
        else
        {
            T fresh;
            ParseInto(fresh, text);
            member = std::move(fresh);
        }
    }

    // An embedded member (always present): parsed in place (a plain text
    // member takes the text).
    template<class T>
    void ReadValue(T& member, const std::wstring& text)
    {
        if constexpr (std::is_same_v<T, std::wstring>)
            member = std::wstring(text.c_str());
        else
            ParseInto(member, text);
    }

    // ---- the text of one value ----

    // Text members are escaped as attribute values; NUL ends the text.
    inline std::wstring EscapedText(const std::wstring& text)
    {
        return NSCommon::EscapeXmlAttribute(std::wstring_view(text.c_str()));
    }

    template<class T>
    std::wstring ValueText(const T& value)
    {
        if constexpr (std::is_same_v<T, int>)
            return std::to_wstring(value);
        else if constexpr (std::is_same_v<T, std::wstring>)
            return EscapedText(value);
        else if constexpr (TextValue<T>)
            return EscapedText(value.GetValue());
        else if constexpr (requires { value.ValueToHexString(); })
            return value.ValueToHexString();  // colours: "auto" or rrggbb
        else
            return value.ValueToString();
    }

    // False (nothing written) for an unset optional member.
    template<class T>
    bool WriteValue(const NSCommon::nullable<T>& member, std::wstring& out)
    {
        if (!member.IsSet()) return false;
        out = ValueText(*member);
        return true;
    }
    template<class T>
    bool WriteValue(const T& member, std::wstring& out)
    {
        out = ValueText(member);
        return true;
    }

    // ---- the table ----

    template<class H>
    struct Entry
    {
        std::wstring_view name;
        void (*read)(H&, const std::wstring&);
        bool (*write)(const H&, std::wstring&);
    };

    template<class H, auto Member>
    void ReadMember(H& holder, const std::wstring& text)
    {
        ReadValue(holder.*Member, text);
    }
    template<class H, auto Member>
    bool WriteMember(const H& holder, std::wstring& out)
    {
        return WriteValue(holder.*Member, out);
    }

    // One table line: the attribute's qualified name and the member it fills.
    template<class H, auto Member>
    constexpr Entry<H> Bind(std::wstring_view name)
    {
        return Entry<H>{name, &ReadMember<H, Member>, &WriteMember<H, Member>};
    }

    template<class H>
    const Entry<H>* Find(std::span<const Entry<H>> table, std::wstring_view name)
    {
        for (const Entry<H>& e : table)
            if (e.name == name) return &e;
        return nullptr;
    }

    // The streaming reader's attribute walk: attributes in document order;
    // one whose qualified name is in the table fills its member (a later
    // occurrence replaces an earlier one); a holder with a single attribute
    // (stopAtFirst) ends the walk at the first attribute it reads. The
    // reader is moved back to the element.
    template<class H>
    void LoadAttributes(XmlUtils::CXmlLiteReader& reader, H& holder, std::span<const Entry<H>> table, bool stopAtFirst)
    {
        if (reader.GetAttributesCount() <= 0) return;
        if (!reader.MoveToFirstAttribute()) return;
        // The reader's cached name: valid until its next GetName call.
        const std::wstring* name = &reader.GetName();
        while (!name->empty())
        {
            if (const Entry<H>* e = Find(table, *name))
            {
                e->read(holder, reader.GetText());
                if (stopAtFirst) break;
            }
            if (!reader.MoveToNextAttribute()) break;
            name = &reader.GetName();
        }
        reader.MoveToElement();
    }

    // The DOM reading: each attribute of the table, asked by its qualified
    // name; an absent one leaves its member as it was.
    template<class H>
    void ReadNode(XmlUtils::CXmlNode& node, H& holder, std::span<const Entry<H>> table)
    {
        std::wstring text;
        for (const Entry<H>& e : table)
            if (node.GetAttributeIfExist(std::wstring(e.name), text)) e.read(holder, text);
    }

    // The attribute text: name="value" for each set member in table order,
    // each followed by one blank (or, with trailingBlank false, the last one
    // without it).
    template<class H>
    void AppendTo(std::wstring& out, const H& holder, std::span<const Entry<H>> table, bool trailingBlank = true)
    {
        const size_t start = out.size();
        std::wstring value;
        for (const Entry<H>& e : table)
        {
            if (!e.write(holder, value)) continue;
            out.append(e.name);
            out += L"=\"";
            out += value;
            out += L"\" ";
        }
        if (!trailingBlank && out.size() > start) out.pop_back();
    }
    template<class H>
    std::wstring Write(const H& holder, std::span<const Entry<H>> table, bool trailingBlank = true)
    {
        std::wstring out;
        out.reserve(64);
        AppendTo(out, holder, table, trailingBlank);
        return out;
    }

    // Skips the rest of the element unless it is empty.
    inline void SkipToEnd(XmlUtils::CXmlLiteReader& reader)
    {
        if (!reader.IsEmptyNode()) reader.ReadTillEnd();
    }
}
