#pragma once
// Small pieces the WordprocessingML writers of the model share.
#include "rtf/RtfDocument.h"
#include "rtf/RtfText.h"
#include "rtf/docx/OOXWriter.h"

#include <string>

namespace DocxWrite
{
    inline std::wstring Num(int64_t value) { return std::to_wstring(value); }

    // An on/off element: "w:val" "false" for 0, "true" for any other set
    // value; nothing when not set.
    inline void OnOff(std::wstring& out, const wchar_t* name, int32_t value)
    {
        if (!IsSet(value)) return;
        out += L"<";
        out += name;
        out += value == 0 ? L" w:val=\"false\"/>" : L" w:val=\"true\"/>";
    }
    // A value element: "w:val" the decimal value; nothing when not set.
    inline void Value(std::wstring& out, const wchar_t* name, int32_t value)
    {
        if (!IsSet(value)) return;
        out += L"<";
        out += name;
        out += L" w:val=\"" + Num(value) + L"\"/>";
    }
    // An attribute: a blank, the name, "=" and the quoted value.
    inline void Attribute(std::wstring& out, const wchar_t* name, const std::wstring& value)
    {
        out += L" ";
        out += name;
        out += L"=\"";
        out += value;
        out += L"\"";
    }
    inline void AttributeIf(std::wstring& out, const wchar_t* name, int32_t value)
    {
        if (IsSet(value)) Attribute(out, name, Num(value));
    }

    // The attributes of a revision element: "w:date" (when the date is set),
    // "w:author" (escaped) and "w:id" (the writer's running element id).
    std::wstring RevisionAttributes(const RtfWriteState& state, int32_t author, int32_t date);
    // The colour at a position of the colour table, as hexadecimal text; empty
    // when the position is outside the table.
    std::wstring ColorHex(const RtfDocument& document, int32_t index);

    // Opens "w:ins" and "w:del" for the run properties' revision marks and
    // clears the marks; Close writes the end tags for what was opened.
    struct RevisionWrapper
    {
        bool insert = false;
        bool remove = false;
        std::wstring Open(const RtfWriteState& state, RtfCharProperty& properties);
        std::wstring Close();
    };
}
