#include "ooxml/simpletypes/SimpleTypes_TextValued.h"

namespace SimpleTypes
{
    std::wstring CPanose::SetValue(const std::wstring& s)
    {
        m_sValue = s.size() > kLength ? s.substr(0, kLength) : s;
        m_sValue.resize(kLength, L'0');
        return m_sValue;
    }
}
