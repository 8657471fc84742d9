#pragma once
// The forms of RTF control words that every RTF writer of the model shares.
// Unset values (RtfUndefined) write nothing in every form.
#include "rtf/RtfDocument.h"
#include "rtf/RtfText.h"

#include <initializer_list>
#include <string>

namespace RtfWrite
{
    inline std::wstring Num(int64_t value) { return std::to_wstring(value); }

    // "\word" + decimal value.
    inline void Valued(std::wstring& out, const wchar_t* word, int32_t value)
    {
        if (!IsSet(value)) return;
        out += L"\\";
        out += word;
        out += Num(value);
    }
    // "\word" for a set value other than 0, "\word0" for 0.
    inline void Flag(std::wstring& out, const wchar_t* word, int32_t value)
    {
        if (!IsSet(value)) return;
        out += L"\\";
        out += word;
        if (value == 0) out += L"0";
    }
    // One word of a list chosen by the value, counted from the first value;
    // values outside the list write nothing. The words carry their backslash.
    inline void Choice(std::wstring& out, int32_t value, int32_t first, std::initializer_list<const wchar_t*> words)
    {
        if (!IsSet(value) || value < first) return;
        const int64_t index = int64_t(value) - first;
        if (index >= static_cast<int64_t>(words.size())) return;
        const wchar_t* word = *(words.begin() + index);
        if (word) out += word;
    }
    // "\posx" + value for a value above 0, otherwise "\posnegx" + value.
    inline void Position(std::wstring& out, const wchar_t* positive, const wchar_t* negative, int32_t value)
    {
        if (!IsSet(value)) return;
        out += L"\\";
        out += value > 0 ? positive : negative;
        out += Num(value);
    }

    // Text escaped with the document's code page.
    inline std::wstring Text(const RtfWriteState& state, const std::wstring& text)
    {
        return state.m_pDocument ? EncodeRtfText(text, *state.m_pDocument, -1) : std::wstring();
    }
    // Text escaped with the code page of the font the properties name.
    inline std::wstring RunText(const RtfWriteState& state, const std::wstring& text, const RtfCharProperty* properties)
    {
        return state.m_pDocument ? EncodeRunText(text, *state.m_pDocument, properties) : std::wstring();
    }
}
