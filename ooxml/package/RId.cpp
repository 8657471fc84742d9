#include "ooxml/package/RId.h"

#include <climits>

namespace OOX
{
    void RId::FromString(std::wstring_view text)
    {
        if (text.size() > 3 && text.substr(0, 3) == L"rId" && text[3] >= L'0' && text[3] <= L'9')
        {
            uint64_t value = 0;
            for (size_t i = 3; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
            {
                value = value * 10 + static_cast<uint64_t>(text[i] - L'0');
                if (value > static_cast<uint64_t>(INT_MAX))
                {
                    value = INT_MAX;
                    break;
                }
            }
            m_id = static_cast<uint32_t>(value);
            m_bHasNumber = true;
            m_sText.clear();
            return;
        }
        m_id = 0;
        m_bHasNumber = false;
        m_sText.assign(text);
    }

    std::wstring RId::ToString() const
    {
        if (!m_sText.empty()) return m_sText;
        if (m_bHasNumber) return L"rId" + std::to_wstring(m_id);
        return std::wstring();
    }
}
