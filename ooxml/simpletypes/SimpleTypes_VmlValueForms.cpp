#include "ooxml/simpletypes/SimpleTypes_VmlValueForms.h"

namespace SimpleTypes::Vml
{
    void CVml_TextBoxInset::ParseValue(std::wstring_view s)
    {
        m_dLeft = m_dTop = m_dRight = m_dBottom = 0;
        if (s.empty()) return;
        std::wstring text;
        text.reserve(s.size());
        for (wchar_t c : s)
            if (c != L'@') text.push_back(c);

        double* const targets[4] = {&m_dLeft, &m_dTop, &m_dRight, &m_dBottom};
        std::size_t start = 0;
        for (int index = 0; index < 4 && start <= text.size(); ++index)
        {
            std::size_t end = text.find_first_of(L", ", start);
            if (end == std::wstring::npos) end = text.size();
            CPoint point;
            point.ParseValueChars(text.substr(start, end - start).c_str());
            *targets[index] = point.GetValue();
            if (end == text.size()) break;
            start = end + 1;
        }
    }

    void CVml_Vector2D_Position::ParseValue(std::wstring_view s)
    {
        const std::size_t comma = s.find(L',');
        if (comma == std::wstring_view::npos) return;
        ParseComponent(s.substr(0, comma), true);
        ParseComponent(s.substr(comma + 1), false);
    }

    void CVml_Vector2D_Position::ParseComponent(std::wstring_view s, bool bX)
    {
        std::wstring text;
        for (wchar_t c : s)
            if (c != L' ') text.push_back(c);

        int kind = kindNumber;
        std::wstring ref;
        double number = 0;
        if (!text.empty())
        {
            const wchar_t first = text[0];
            if (first == L'#')
                kind = kindAdjust, ref = text.substr(1);
            else if (first == L'@')
                kind = kindFormula, ref = text.substr(1);
            else if (first == L'.' || (first >= L'0' && first <= L'9'))
                number = Num::ReadDouble(text);
            else if (first == L'b' && text == L"bottomright")
                kind = kindBottomRight;
            else if (first == L'c' && text == L"center")
                kind = kindCenter;
            else if (first == L't' && text == L"topleft")
                kind = kindTopLeft;
        }

        (bX ? m_nKindX : m_nKindY) = kind;
        (bX ? m_sRefX : m_sRefY) = ref;
        (bX ? m_dX : m_dY) = number;
    }
}
