// Office Math elements of the model as WordprocessingML.
#include "rtf/docx/DocxWriterHelpers.h"

std::wstring RtfMath::WriteDocxXml(const RtfWriteState& state)
{
    if (m_sOOXName.empty()) return std::wstring();
    const std::wstring name(m_sOOXName.begin(), m_sOOXName.end());
    std::wstring value, inner;
    if (m_bIsVal || m_bIsBool)
    {
        const RtfWriteState plain = state.WithType(RT_FieldInstruction);
        for (const RtfElementPtr& item : m_aArray)
            if (item) value += item->WriteDocxXml(plain);
        if (value.empty()) value = m_oVal.WriteDocxXml(plain);
    }
    else
    {
        const RtfWriteState math = state.WithType(RT_Math);
        for (const RtfElementPtr& item : m_aArray)
            if (item) inner += item->WriteDocxXml(math);
    }
    std::wstring out = L"<" + name;
    if (!value.empty())
    {
        // The reader keeps an on/off value as written: "on" and "1" switch
        // the property on, any other text off.
        if (m_bIsBool) value = value == L"on" || value == L"1" ? L"1" : L"0";
        DocxWrite::Attribute(out, L"m:val", EscapeXmlText(value));
    }
    out += L">" + inner + L"</" + name + L">";
    return out;
}
