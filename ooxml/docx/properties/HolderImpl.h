#pragma once
// What the .cpp files of the attribute holders of the word-processing model
// share: the constructors and operations of a holder driven by its attribute
// table, and the value forms the tables of the simple-type layer do not write
// (on/off as "1"/"0", lengths as whole twips, numbers that may be
// percentages).
//
// Include only from .cpp files: it pulls in the XML reader.
#include <string>
#include <type_traits>

#include "ooxml/simpletypes/ComplexTypes_AttrTable.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"

// The constructors and operations of a table-driven holder: its table,
// whether the attribute walk stops at the first attribute read, and whether
// the last attribute ends with a blank.
#define DOCX_TABLE_HOLDER_IMPL(Name, Table, bSingle, bTrailing)                                                        \
    Name::Name(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }                                                         \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }                                             \
    Name::~Name() = default;                                                                                           \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { ComplexTypes::Attr::ReadNode<Name>(oNode, *this, Table); }        \
    std::wstring Name::ToXmlText() const { return ComplexTypes::Attr::Write<Name>(*this, Table, bTrailing); }          \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        ComplexTypes::Attr::LoadAttributes<Name>(oReader, *this, Table, bSingle);                                      \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        ComplexTypes::Attr::SkipToEnd(oReader);                                                                        \
    }

namespace ComplexTypes::Attr
{
    // An on/off value written "1" or "0".
    template<class H, auto Member>
    bool WriteOnOffDigit(const H& holder, std::wstring& out)
    {
        const auto& member = holder.*Member;
        if (!member.IsSet()) return false;
        out = member->ToBool() ? L"1" : L"0";
        return true;
    }
    template<class H, auto Member>
    constexpr Entry<H> BindOnOffDigit(std::wstring_view name)
    {
        return Entry<H>{name, &ReadMember<H, Member>, &WriteOnOffDigit<H, Member>};
    }

    // A length written as a whole number of twips (its points times 20,
    // truncated toward zero), never with a unit.
    template<class H, auto Member>
    bool WriteWholeTwips(const H& holder, std::wstring& out)
    {
        const auto& member = holder.*Member;
        if (!member.IsSet()) return false;
        out = SimpleTypes::Num::IntToString(SimpleTypes::Num::TruncToInt32(member->GetValue() * 20));
        return true;
    }
    template<class H, auto Member>
    constexpr Entry<H> BindWholeTwips(std::wstring_view name)
    {
        return Entry<H>{name, &ReadMember<H, Member>, &WriteWholeTwips<H, Member>};
    }

    // A number or percentage: an optional member takes a fresh value (the
    // empty text is 0 without the percent flag), a member always present is
    // read in place (the empty text is 0, the flag stays); written as a
    // percentage with "%" or as a whole number.
    template<class H, auto Member>
    void ReadNumberOrPercent(H& holder, const std::wstring& text)
    {
        auto& member = holder.*Member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, SimpleTypes::CDecimalNumberOrPercent>)
            member.ParseValue(std::wstring_view(text.c_str()), 0);
        else
        {
            SimpleTypes::CDecimalNumberOrPercent value;
            value.ParseValue(std::wstring_view(text.c_str()), 0);
            member = value;
        }
    }
    template<class H, auto Member>
    bool WriteNumberOrPercent(const H& holder, std::wstring& out)
    {
        const auto& member = holder.*Member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, SimpleTypes::CDecimalNumberOrPercent>)
            out = member.ToString();
        else
        {
            if (!member.IsSet()) return false;
            out = member->ToString();
        }
        return true;
    }
    template<class H, auto Member>
    constexpr Entry<H> BindNumberOrPercent(std::wstring_view name)
    {
        return Entry<H>{name, &ReadNumberOrPercent<H, Member>, &WriteNumberOrPercent<H, Member>};
    }

    // A name read into a member and never written (an older or alternative
    // attribute name).
    template<class H, auto Member>
    bool WriteNothing(const H&, std::wstring&)
    {
        return false;
    }
    template<class H, auto Member>
    constexpr Entry<H> BindReadOnly(std::wstring_view name)
    {
        return Entry<H>{name, &ReadMember<H, Member>, &WriteNothing<H, Member>};
    }
}
